/*
 * Gives the record classes of a holder's rows their shared saving, search and grid. mlngFiltro
 * decides the path: nonzero limits the search and the grid to that holder, while zero leaves the
 * search open and makes the grid use the id it is given. Subclasses change the SQL through
 * SqlGrilla, SelectGrilla and CondicionFiltrada.
 */
#include "clients/clsSubregistro.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/base/Formato.h"
#include "platform/Grilla.h"

// sub_ keeps its own copy of the definition, so d need not outlive the constructor.
clsSubregistro::clsSubregistro(const DefinicionSubregistro& d) : clsRegistro(d.tabla), sub_(d) {
    mstrCampoFiltro = QStringLiteral("ClienteId");
}

QString clsSubregistro::ColumnaTitular(const QString& alias, bool conFiltro) const {
    // Without a filter the column is fixed to ClienteId, whatever mstrCampoFiltro holds.
    const QString columna = basNavegacion::ColumnaDe(def_.tabla, conFiltro ? mstrCampoFiltro : QStringLiteral("ClienteId"));
    return alias.isEmpty() ? columna : alias + QLatin1Char('.') + columna;
}

bool clsSubregistro::grabar() {
    try {
        GrabarFila();
        return true;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(" | .Grabar"))
}

void clsSubregistro::AntesDeGrabar() {
    if (sub_.obligatoria.isEmpty()) return;
    const QVariant v = rs_.Fields(sub_.obligatoria).Value();
    if (v.isNull() || Formato::Texto(v).trimmed().isEmpty())
        throw ErrorErp::Negocio(basError::Mensajes(7) + QLatin1Char(' ') + sub_.rotuloObligatoria, sub_.rotuloObligatoria);
}

void clsSubregistro::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        const bool conFiltro = mlngFiltro != 0;
        QString sql = def_.sqlBusqueda;
        QVariantList valores;
        if (conFiltro) {
            // CondicionFiltrada may add only literal conditions: a further "?" would have no value
            // in the list.
            sql += QStringLiteral(" WHERE ") + ColumnaTitular(sub_.aliasBusqueda, true) + QStringLiteral(" = ?") +
                   CondicionFiltrada(sub_.aliasBusqueda);
            valores << mlngFiltro;
        }
        AbrirBusqueda(sql + QStringLiteral(" ORDER BY 2"), valores, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

QString clsSubregistro::SqlGrilla(bool conFiltro) const {
    return SelectGrilla() + QStringLiteral(" WHERE ") + ColumnaTitular(sub_.aliasGrilla, conFiltro) + QStringLiteral(" = ?") +
           (conFiltro ? CondicionFiltrada(sub_.aliasGrilla) : QString()) + QStringLiteral(" ORDER BY 1");
}

void clsSubregistro::Cargar_Grilla(Grilla& fgrGrilla) { Cargar_Grilla(&fgrGrilla, 0); }

Recordset clsSubregistro::Cargar_Grilla(Grilla* fgrGrilla, qint64 lngClienteid) {
    try {
        const bool conFiltro = mlngFiltro != 0;
        // The same conFiltro picks both the column and the value: with mlngFiltro 7 and
        // lngClienteid 3 it binds 7; with mlngFiltro 0 it binds 3.
        Recordset rs = basConexiones::GetRs(SqlGrilla(conFiltro), {conFiltro ? mlngFiltro : lngClienteid});
        if (fgrGrilla) CargarGrillaRegistro(*fgrGrilla, rs);
        return rs;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Cargar_Grilla"))
}
