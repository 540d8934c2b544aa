/*
 * Narrows the grid, the search and the first row to the user's section. Cargar_Grilla and Find get
 * their SQL and bound values from ConSeccion, while MoveFirst gives the same condition to the
 * navigation as a filter. The section is asked for on each of these calls and not kept here.
 * BuscarDonde bypasses it and takes its condition from the caller.
 */
#include "masters/clsLimitadoPorSeccion.h"
#include "core/base/ErrorErp.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include <QRegularExpression>

std::pair<QString, QVariantList> clsLimitadoPorSeccion::ConSeccion(const QString& sql) const {
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    if (seccion == 0) return {sql, {}};
    static const QRegularExpression orden(QStringLiteral("\\s+order\\s+by\\s"), QRegularExpression::CaseInsensitiveOption);
    // The match begins at the blank before ORDER BY. With section 7, "Select Nombre from T order
    // by 1" becomes "Select Nombre from T WHERE seccionid = ? order by 1" with {7}; without an
    // ORDER BY the condition goes at the end.
    const qsizetype i = sql.lastIndexOf(orden);
    const QString condicion = QStringLiteral(" WHERE seccionid = ?");
    return {i < 0 ? sql + condicion : QString(sql).insert(i, condicion), {seccion}};
}

void clsLimitadoPorSeccion::Cargar_Grilla(Grilla& fgrGrilla) {
    try {
        const auto [sql, valores] = ConSeccion(def_.sqlGrilla);
        rsAux_ = basConexiones::GetRs(sql, valores);
        CargarGrillaRegistro(fgrGrilla, rsAux_);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Cargar_Grilla"))
}

void clsLimitadoPorSeccion::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        const auto [sql, valores] = ConSeccion(def_.sqlBusqueda);
        AbrirBusqueda(sql, valores, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

void clsLimitadoPorSeccion::MoveFirst(const QString& strorden) {
    try {
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const basNavegacion::Filtro filtro =
            seccion == 0 ? basNavegacion::Filtro{} : basNavegacion::Filtro{QStringLiteral("seccionid"), seccion, {}};
        CargarActual(basNavegacion::Navegar(T(), def_.clave, strorden, basNavegacion::Direccion::Primera, {}, {}, {}, filtro),
                     strorden);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".MoveFirst"))
}

void clsLimitadoPorSeccion::BuscarDonde(const QString& condicion, const QVariantList& valores, QWidget* Txt1,
                                        QWidget* Txt2, const QString& strBuscar) {
    const QString clave = basNavegacion::ColumnaDe(def_.tabla, def_.clave);
    // The condition enters the SQL as text, so callers write a ? for each value and pass the
    // values in the same order.
    AbrirBusqueda(QStringLiteral("Select %1,Nombre,codigo from %2 where %3 order by 2").arg(clave, T(), condicion), valores,
                  Txt1, Txt2, strBuscar, QStringLiteral("Id#,Nombre,codigo"), clave + QStringLiteral(",Nombre,codigo"));
}
