/*
 * Searches, lists and saves the ONCCALocalidades rows. Both queries start from a base SELECT
 * without WHERE or ORDER BY; CondicionFiltro supplies the filter text together with its bound
 * value, and Find or Cargar_Grilla appends the order. Find falls back to a name prefix when there
 * is no filter, while the grid then lists every row.
 */
#include "clients/clsONCCALocalidades.h"
#include "core/abm/basNavegacion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"

namespace {

// Both SELECTs must keep the alias L and end at the ON clause, since the WHERE is concatenated
// directly after it.
const DefinicionMantenimiento& DefinicionLocalidadesOncca() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsONCCALocalidades"),
        .tabla = QStringLiteral("ONCCALocalidades"),
        .clave = QStringLiteral("ONCCALocalidadId"),
        .sqlBusqueda = QStringLiteral("SELECT L.ONCCALocalidadId, L.Nombre AS Localidad, OP.Nombre AS Provincia "
                                      "FROM ONCCALocalidades L INNER JOIN ONCCAProvincias OP "
                                      "ON L.ONCCAProvinciaId = OP.ONCCAProvinciaId"),
        .tituloBusqueda = QStringLiteral("Localidades"),
        .titulosBusqueda = QStringLiteral("Código,Localidad,Provincia"),
        .camposBusqueda = QStringLiteral("ONCCALocalidadId,Localidad,Provincia"),
        // Una localidad sin provincia se lista igual (la grilla es para revisar la lista).
        .sqlGrilla = QStringLiteral("SELECT L.ONCCALocalidadId AS Codigo, L.Nombre AS Localidad, OP.Nombre AS Provincia "
                                    "FROM ONCCALocalidades L LEFT JOIN ONCCAProvincias OP "
                                    "ON L.ONCCAProvinciaId = OP.ONCCAProvinciaId"),
        .titulo = QStringLiteral("Localidades"),
    };
    return d;
}

} // namespace

clsONCCALocalidades::clsONCCALocalidades() : clsRegistro(DefinicionLocalidadesOncca()) {}

QString clsONCCALocalidades::CondicionFiltro(const QString& alias, QVariantList& valores) const {
    // Both parts are needed: an id without a column, or a column without an id, counts as no
    // filter and leaves valores untouched.
    if (mlngFiltro == 0 || mstrCampoFiltro.isEmpty()) return QString();
    // The value is added together with its "?", so text and list stay paired. With 5 and
    // ONCCAProvinciaId, the condition compares that column of L with a bound 5.
    valores << mlngFiltro;
    return QStringLiteral(" WHERE ") + alias + QLatin1Char('.') + basNavegacion::ColumnaDe(def_.tabla, mstrCampoFiltro) +
           QStringLiteral(" = ?");
}

void clsONCCALocalidades::Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, const QVariant&) {
    try {
        QVariantList valores;
        QString condicion = CondicionFiltro(QStringLiteral("L"), valores);
        // The filter and the prefix are alternatives: with a filter set, the typed text doesn't
        // enter the WHERE and is only handed to PG_Ayudas.
        if (condicion.isEmpty()) {
            // El texto tipeado es el comienzo del nombre; sus "%" y "_" siguen siendo comodines.
            condicion = QStringLiteral(" WHERE ") + basConexiones::ParecidoSinMayusculas(QStringLiteral("L.Nombre"));
            // "S" becomes "S%", and an empty text becomes "%", which matches any non-null name.
            // Backslashes are doubled because LIKE would take a single one as its escape
            // character. The copy is needed because replace changes the string in place.
            valores << QString(strTexto).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) + QLatin1Char('%');
        }
        basUsuarios::FijarObjetos({Txt1, Txt2});
        // Ordered by locality name, with the code breaking ties between equal names.
        basUsuarios::PG_Ayudas(def_.sqlBusqueda + condicion + QStringLiteral(" ORDER BY 2, 1"), def_.tituloBusqueda,
                               def_.titulosBusqueda, def_.camposBusqueda, false, strTexto, false, false, valores);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

void clsONCCALocalidades::AntesDeGrabar() {
    const QVariant nombre = rs_.Fields(QStringLiteral("Nombre")).Value();
    // A name made only of blanks counts as missing, the same as null.
    if (nombre.isNull() || Formato::Texto(nombre).trimmed().isEmpty())
        throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral(" Nombre"), QStringLiteral("Nombre"));
}

bool clsONCCALocalidades::grabar() {
    try {
        GrabarFila();
        return true;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(" | .Grabar"))
}

void clsONCCALocalidades::Cargar_Grilla(Grilla& fgrGrilla) { Cargar_Grilla(&fgrGrilla, 0); }

Recordset clsONCCALocalidades::Cargar_Grilla(Grilla* fgrGrilla, qint64) {
    try {
        QVariantList valores;
        const QString condicion = CondicionFiltro(QStringLiteral("L"), valores);
        // Without a filter both condicion and valores are empty, so the query has no "?" and
        // returns all localities by code.
        Recordset rs = basConexiones::GetRs(def_.sqlGrilla + condicion + QStringLiteral(" ORDER BY 1"), valores);
        if (fgrGrilla) CargarGrillaRegistro(*fgrGrilla, rs);
        return rs;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Cargar_Grilla"))
}
