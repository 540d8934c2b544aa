/*
 * Supplies the table, queries, window controls and required column for a party's additional
 * addresses, all in one static description. The constructor passes it to clsSubregistro, which
 * acts on it; the only logic here is the choice of values.
 */
#include "clients/clsClientesDomicilios.h"

// The search reads the address table alone, without an alias, which is why aliasBusqueda is empty.
// The grid does need Co, since ClienteId is a column of both joined tables. An address whose
// ClienteId is, say, 7 with no party 7 in Clientes comes back from the search query but not from
// the grid query.
const DefinicionSubregistro& clsClientesDomicilios::Definicion() {
    // The members are named in the order in which the structure declares them, as designated
    // initializers require, so a new one must go in its place. Province and country are search
    // controls that name a reference table and keep an id, while the locality is a text control
    // with no table behind it. The required column is given by its column name, calle, and
    // separately by the label Calle.
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesDomicilios"),
                .tabla = QStringLiteral("ClientesDomicilios"),
                .clave = QStringLiteral("ClienteDomicilioId"),
                .sqlBusqueda = QStringLiteral("SELECT ClienteDomicilioId, calle FROM ClientesDomicilios"),
                .tituloBusqueda = QStringLiteral("Domicilios"),
                // El código queda oculto: la búsqueda muestra la calle.
                .titulosBusqueda = QStringLiteral("Código#,Calle"),
                .camposBusqueda = QStringLiteral("ClienteDomicilioId,Calle"),
                .sqlGrilla = QStringLiteral("SELECT Co.ClienteDomicilioId, C.Nombre AS Cliente, Co.calle AS domicilio, Co.nro, "
                                            "Co.piso, Co.Dpto FROM ClientesDomicilios Co "
                                            "INNER JOIN Clientes C ON Co.ClienteId = C.ClienteId"),
                .nombre = QStringLiteral("frmClientesDomicilios"),
                .objeto = QStringLiteral("frmClientesDomicilios"),
                .titulo = QStringLiteral("Domicilios"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteDomicilioId"), QString(), 0, 1620, 240, 1275, 0},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1605, 765, 6015, 0},
                        {QStringLiteral("Calle"), Control::Texto, QStringLiteral("calle"), QString(), 0, 1605, 1200, 6015, 8},
                        {QStringLiteral("Nro"), Control::Texto, QStringLiteral("nro"), QString(), 0, 1605, 1665, 1380, 1},
                        {QStringLiteral("Piso"), Control::Texto, QStringLiteral("piso"), QString(), 0, 3705, 1665, 1680, 5},
                        {QStringLiteral("Depto"), Control::Texto, QStringLiteral("dpto"), QString(), 0, 6150, 1665, 1380, 6},
                        {QStringLiteral("Codigo Postal"), Control::Texto, QStringLiteral("CodPostal"), QString(), 0, 1605, 2145, 1380, 2},
                        {QStringLiteral("CPA"), Control::Texto, QStringLiteral("CPA"), QString(), 0, 3705, 2145, 1680, 7},
                        {QStringLiteral("Lcalidad"), Control::Texto, QStringLiteral("Localidad"), QString(), 0, 1605, 2625, 6015, 9},
                        {QStringLiteral("Provincia"), Control::Busqueda, QStringLiteral("AFIPProvinciaId"),
                         QStringLiteral("AFIPProvincias"), 0, 1605, 3105, 6015, 1},
                        {QStringLiteral("País"), Control::Busqueda, QStringLiteral("AFIPPaisId"), QStringLiteral("AFIPPaises"), 0, 1605,
                         3585, 6015, 2},
                    },
            },
        .aliasBusqueda = QString(),
        .aliasGrilla = QStringLiteral("Co"),
        .obligatoria = QStringLiteral("calle"),
        .rotuloObligatoria = QStringLiteral("Calle"),
    };
    // Initialisation happens on the first call only, and the language guarantees that this holds
    // even if several threads make that call together.
    return d;
}

clsClientesDomicilios::clsClientesDomicilios() : clsSubregistro(Definicion()) {}
