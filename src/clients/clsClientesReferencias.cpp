/*
 * Gives a party's commercial references their table definition, their grid query and two
 * subaccount searches. The constructor hands the definition to clsSubregistro, and the methods
 * here read it back through the inherited def_. SelectGrilla replaces the base query only when an
 * option is on. FindNom and FindCod differ just in column order and titles: both go through
 * BuscarSubcuentas, which applies the inherited filter mlngFiltro when it is not zero.
 */
#include "clients/clsClientesReferencias.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid. Being static, it can be called from the constructor's initializer list, before the base
// part of the object exists.
const DefinicionSubregistro& clsClientesReferencias::Definicion() {
    static const DefinicionSubregistro d{
        .tabla =
            {
                .modulo = QStringLiteral("clsClientesReferencias"),
                .tabla = QStringLiteral("ClientesReferencias"),
                .clave = QStringLiteral("ClienteReferenciaId"),
                .sqlBusqueda = QStringLiteral("SELECT ClienteReferenciaId, Nombre, NroCtaCte FROM ClientesReferencias"),
                .tituloBusqueda = QStringLiteral("Sub Cuentas Asociadas"),
                .titulosBusqueda = QStringLiteral("Código#,SubCuenta,NroCtaCte"),
                .camposBusqueda = QStringLiteral("ClienteReferenciaId,Nombre,NroCtaCte"),
                .sqlGrilla = QStringLiteral("SELECT Cr.ClienteReferenciaId, C.Nombre AS Cliente, Cr.Nombre, Cr.NroCtaCte, "
                                            "Cr.Tel AS Telefono FROM ClientesReferencias Cr "
                                            "INNER JOIN Clientes C ON Cr.ClienteId = C.ClienteId"),
                .nombre = QStringLiteral("frmClientesReferencias"),
                .objeto = QStringLiteral("FrmClientesReferencias"),
                .titulo = QStringLiteral("Referencias Comerciales"),
                .controles =
                    {
                        {QStringLiteral("Código"), Control::Texto, QStringLiteral("ClienteReferenciaId"), QString(), 0, 1620, 240, 1275,
                         0},
                        {QStringLiteral("Razón Social"), Control::Busqueda, QStringLiteral("ClienteId"), QStringLiteral("Clientes"), 0,
                         1605, 765, 6060, 0},
                        {QStringLiteral("Empresa"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1605, 1290, 6060, 1},
                        {QStringLiteral("Nro Cta.Cte."), Control::Texto, QStringLiteral("NroCtaCte"), QString(), 0, 1620, 1800, 2520, 2},
                        {QStringLiteral("Teléfono"), Control::Texto, QStringLiteral("Tel"), QString(), 0, 1635, 2280, 4935, 3},
                        {QStringLiteral("Baja"), Control::Casilla, QStringLiteral("baja"), QString(), 0, 6600, 3615, 1100, 0},
                    },
            },
        .aliasBusqueda = QString(),
        .aliasGrilla = QStringLiteral("Cr"),
        .obligatoria = QStringLiteral("Nombre"),
        .rotuloObligatoria = QStringLiteral("Nombre"),
    };
    return d;
}

clsClientesReferencias::clsClientesReferencias() : clsSubregistro(Definicion()) {}

// Both grid queries name the table Cr, the alias declared in aliasGrilla; a change to one has to
// be made in the others. The PadronAfiliados query has no join with Clientes, so it also lists
// references whose ClienteId has no row there.
QString clsClientesReferencias::SelectGrilla() const {
    if (Opcion(QStringLiteral("PadronAfiliados")))
        return QStringLiteral("SELECT Cr.ClienteReferenciaId, Cr.Nombre, Cr.Localidad, Cr.Observaciones FROM ClientesReferencias Cr");
    return clsSubregistro::SelectGrilla();
}

void clsClientesReferencias::BuscarSubcuentas(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& columnas,
                                              const QString& titulosFiltrada, const QString& titulosTodas) {
    // A filter of 0 means no party has been chosen, and the search then covers the whole table.
    const bool conFiltro = mlngFiltro != 0;
    QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ClientesReferencias");
    QVariantList valores;
    if (conFiltro) {
        sql += QStringLiteral(" WHERE ") + ColumnaTitular(QString(), true) + QStringLiteral(" = ?");
        // The value is added together with its placeholder, so the list stays empty when the query
        // has no WHERE.
        valores << mlngFiltro;
    }
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    // ORDER BY 2 sorts by the second name in columnas: Nombre when called from FindNom, NroCtaCte
    // from FindCod. Moving a column therefore also changes the order of the list.
    basUsuarios::PG_Ayudas(sql + QStringLiteral(" ORDER BY 2"), def_.tituloBusqueda, conFiltro ? titulosFiltrada : titulosTodas,
                           columnas, false, QString(), false, false, valores);
}

void clsClientesReferencias::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3) {
    try {
        BuscarSubcuentas(Txt1, Txt2, Txt3, QStringLiteral("ClienteReferenciaId,Nombre,NroCtaCte"),
                         QStringLiteral("Código#,SubCuenta,NroCtaCte"), QStringLiteral("Código,SubCuenta,NroCtaCte"));
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".FindNom"))
}

void clsClientesReferencias::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3) {
    try {
        // The titles follow the same order as the columns, so the three lists must be changed
        // together.
        BuscarSubcuentas(Txt1, Txt2, Txt3, QStringLiteral("ClienteReferenciaId,NroCtaCte,Nombre"),
                         QStringLiteral("Código#,NroCtaCte,SubCuenta"), QStringLiteral("Código,NroCtaCte,Nombre"));
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".FindCod"))
}
