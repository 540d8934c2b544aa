/*
 * Describes the contacts table as plain data and hands it to the generic sub-record class. The
 * constructor calls Definicion and passes the result to clsSubregistro, so no query, check or
 * window logic is written here. What is searched, listed, edited or required changes by editing
 * that one static structure.
 */
#include "clients/clsClientesContactos.h"

// The grid query joins Clientes with INNER JOIN, so a contact whose ClienteId matches no row there
// is left out of it. The search query reads ClientesContactos alone and still returns that
// contact.
const DefinicionSubregistro& clsClientesContactos::Definicion() {
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesContactos"),
                .tabla = QStringLiteral("ClientesContactos"),
                .clave = QStringLiteral("ClienteContactoId"),
                .sqlBusqueda = QStringLiteral("SELECT ClienteContactoId, Nombre FROM ClientesContactos"),
                .tituloBusqueda = QStringLiteral("Contactos"),
                .titulosBusqueda = QStringLiteral("Código,Contacto"),
                .camposBusqueda = QStringLiteral("ClienteContactoId,Nombre"),
                .sqlGrilla = QStringLiteral("SELECT Co.ClienteContactoId, C.Nombre AS Cliente, Co.Nombre AS Contacto, Co.Tel, "
                                            "Co.Email, Co.Cargo FROM ClientesContactos Co "
                                            "INNER JOIN Clientes C ON Co.ClienteId = C.ClienteId"),
                .nombre = QStringLiteral("frmClientesContactos"),
                .objeto = QStringLiteral("FrmClientesContactos"),
                .titulo = QStringLiteral("Contactos"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteContactoId"), QString(), 0, 1905, 240, 1275},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1905, 765, 5715},
                        {QStringLiteral("Nombre Contacto"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1905, 1245, 5715},
                        {QStringLiteral("Teléfono"), Control::Texto, QStringLiteral("Tel"), QString(), 0, 1905, 1725, 3015},
                        {QStringLiteral("Email"), Control::Texto, QStringLiteral("email"), QString(), 0, 1905, 2205, 5715},
                        {QStringLiteral("Cargo"), Control::Texto, QStringLiteral("Cargo"), QString(), 0, 1905, 2685, 3015},
                    },
            },
        .aliasBusqueda = QString(),
        .aliasGrilla = QStringLiteral("Co"),
        .obligatoria = QStringLiteral("Nombre"),
        .rotuloObligatoria = QStringLiteral("Nombre"),
    };
    // The structure is static, so the returned reference stays valid after the call and later
    // calls give the same object.
    return d;
}

// Definicion is a static method, so it can be called here before the base part of the object is
// built.
clsClientesContactos::clsClientesContactos() : clsSubregistro(Definicion()) {}
