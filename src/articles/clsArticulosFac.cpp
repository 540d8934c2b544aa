/*
 * Specialises the generic record class for the ArticulosFac table: it restricts navigation to the
 * user's section, loads an article with its prices, validates the table and column names that
 * callers pass, fills the article grid and reads stock. Names from callers are matched against
 * fixed lists before the base class receives them, while ids travel as bound values. The section
 * restriction hangs on one flag, sinSeccion_, which Move raises for the length of a single call
 * and FiltroActivo reads.
 */
#include "articles/clsArticulosFac.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include <QHash>

namespace {

DefinicionMantenimiento DefinicionArticulosFac() {
    DefinicionMantenimiento d;
    d.modulo = QStringLiteral("clsArticulosFac");
    d.tabla = QStringLiteral("ArticulosFac");
    d.clave = QStringLiteral("ArticuloFacId");
    return d;
}

// Los pares tabla -> columnas del artículo que PosicionarTxt puede nombrar (en minúsculas).
const QHash<QString, QStringList>& TablasPosicionables() {
    // Keys and columns must stay in lower case, because PosicionarTxt lowers both names before
    // comparing. A table may accept several columns: plancuentas takes impvenid or impcomid, and
    // any other column is refused.
    static const QHash<QString, QStringList> t{
        {QStringLiteral("seccion"), {QStringLiteral("seccionid")}},
        {QStringLiteral("lineaart"), {QStringLiteral("lineaartid")}},
        {QStringLiteral("rubroart"), {QStringLiteral("rubroartid")}},
        {QStringLiteral("plancuentas"), {QStringLiteral("impvenid"), QStringLiteral("impcomid")}},
        {QStringLiteral("unidades"), {QStringLiteral("unidadid"), QStringLiteral("unidadaltid")}},
        {QStringLiteral("clientes"), {QStringLiteral("proveedorid")}},
        {QStringLiteral("afipiva"), {QStringLiteral("afipivaid")}},
        {QStringLiteral("impuestoint"), {QStringLiteral("impuestointid")}},
        {QStringLiteral("ot_marcas"), {QStringLiteral("marcaid")}},
        {QStringLiteral("ot_modelos"), {QStringLiteral("modeloid")}},
    };
    return t;
}

} // namespace

clsArticulosFac::clsArticulosFac() : clsRegistro(DefinicionArticulosFac()) {}

// An empty filter means the whole catalogue. That happens while Move holds sinSeccion_ up, or when
// the user's section number is 0; otherwise navigation is limited to rows whose seccionid equals
// that number.
basNavegacion::Filtro clsArticulosFac::FiltroActivo() const {
    if (sinSeccion_) return {};
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    if (seccion == 0) return {};
    return {QStringLiteral("seccionid"), seccion, {}};
}

void clsArticulosFac::Move(const QString& strorden, const QVariant& vntcampovalor) {
    // The guard keeps a reference to the flag and lowers it on leaving the scope, even if the base
    // Move throws. Without it, a failed move would leave later calls to FiltroActivo unrestricted.
    struct TodoElCatalogo {
        bool& marca;
        ~TodoElCatalogo() { marca = false; }
    } todo{sinSeccion_};
    sinSeccion_ = true;
    clsRegistro::Move(strorden, vntcampovalor);
}

bool clsArticulosFac::GetByKeyPrecios(qint64 lngId, qint64 ListaId, qint64 SubListaId) {
    try {
        // La plantilla deja el conjunto como el actual (Campos lo lee) y termina un alta en curso.
        CargarActual(basConexiones::GetRs(QStringLiteral("SELECT a.prebase, a.impint, p.porbonificacion, p.porutilidad, p.preunitario "
                                                         "FROM ArticulosFac a INNER JOIN PreciosFac p ON a.ArticuloFacId = p.ArticuloFacId "
                                                         "WHERE a.ArticuloFacId = ? AND p.ListaId = ? AND p.SubListaId = ?"),
                                          {lngId, ListaId, SubListaId}),
                     QString());
        // The inner join yields no row when the article lacks a price for that list and sublist,
        // so false covers that case as well as an unknown article. The result set has already been
        // loaded by then.
        return rs_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.GetByKeyPrecios"))
}

void clsArticulosFac::Parametro(const QString& strNombreTabla, const QString& strNombreId, const QVariant& vntPosicion) {
    const QString tabla = strNombreTabla.trimmed().toLower();
    const QString id = strNombreId.trimmed().toLower();
    QString t, c;
    // Only two table and column pairs are accepted, ignoring case and outer spaces. What goes on
    // to the base class is the literal spelling chosen here, not the caller's text; anything else
    // throws.
    if (tabla == QLatin1String("lineaart") && id == QLatin1String("lineaartid")) {
        t = QStringLiteral("LineaArt");
        c = QStringLiteral("LineaArtId");
    } else if (tabla == QLatin1String("rubroart") && id == QLatin1String("rubroartid")) {
        t = QStringLiteral("RubroArt");
        c = QStringLiteral("RubroArtId");
    } else {
        throw ErrorErp(Err::OperacionInvalida,
                       QStringLiteral("La búsqueda por sección no se hace sobre %1 (%2)").arg(strNombreTabla, strNombreId),
                       QStringLiteral("clsArticulosFac.Parametro"));
    }
    // The base call comes first so that, if it throws, the three members below keep the values of
    // the previous parameter.
    clsRegistro::Parametro(t, c, vntPosicion);
    mstrTablaParametro = t;
    mstrIdParametro = c;
    mvntPosicionParametro = vntPosicion;
}

// Translates an article column into the key name used in the table it points to, for columns where
// the two differ: impcomid becomes cuentacontableid. Other names come back exactly as received,
// with their case and spaces.
QString clsArticulosFac::ColumnaReferida(const QString& strid) const {
    const QString c = strid.trimmed().toLower();
    if (c == QLatin1String("impvenid") || c == QLatin1String("impcomid")) return QStringLiteral("cuentacontableid");
    if (c == QLatin1String("unidadaltid")) return QStringLiteral("unidadid");
    if (c == QLatin1String("proveedorid")) return QStringLiteral("clienteid");
    return strid;
}

QString clsArticulosFac::PosicionarTxt(const QString& strTabla, QString& strid) {
    // Only the first word is looked up, so "PlanCuentas p" is checked as plancuentas. An unknown
    // table, or a column not listed for it, returns an empty string and leaves strid untouched.
    const QStringList partes = strTabla.simplified().split(QLatin1Char(' '));
    const auto it = TablasPosicionables().constFind(partes.value(0).toLower());
    if (it == TablasPosicionables().constEnd() || !it->contains(strid.trimmed().toLower())) return QString();
    const QString nombre = clsRegistro::PosicionarTxt(strTabla, strid);
    // strid is an in-out argument. It is rewritten only after the base lookup has used the
    // article's own column: a caller passing proveedorid gets clienteid back.
    strid = ColumnaReferida(strid);
    return nombre;
}

// Works on a copy, for callers that must not have their column name changed.
QString clsArticulosFac::PosicionarTxt(const QString& strTabla, const QString& strid) {
    QString columna = strid;
    return PosicionarTxt(strTabla, columna);
}

void clsArticulosFac::Cargar_Grilla(Grilla& fgrGrilla) {
    try {
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const bool espejo = Opcion(QStringLiteral("OpcionCatalogoEspejo"));
        // The mirror option changes the column shown, not the rows chosen: both queries still
        // filter on Codigo.
        const QString codigo = espejo ? QStringLiteral("CodBarra") : QStringLiteral("Codigo");
        if (seccion != 0) {
            rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT ArticuloFacId, %1, Nombre FROM ArticulosFac "
                                                         "WHERE Codigo < 999000000 AND seccionid = ? ORDER BY Nombre, ArticuloFacId")
                                              .arg(codigo),
                                          {seccion});
        } else {
            // Los 300 más nuevos, ordenados por nombre (espejo: por CodBarra) en la misma consulta.
            const QString orden = espejo ? QStringLiteral("CodBarra, Nombre") : QStringLiteral("Nombre, Codigo");
            // The inner query must sort by descending id before the limit is applied, since that
            // picks the newest rows; the outer one then reorders just those for display. The
            // section branch above has no limit.
            rsAux_ = basConexiones::GetRs(QStringLiteral("SELECT ArticuloFacId, %1, Nombre FROM (SELECT ArticuloFacId, %1, Nombre "
                                                         "FROM ArticulosFac WHERE Codigo < 999000000 ORDER BY ArticuloFacId DESC%2) t "
                                                         "ORDER BY %3, ArticuloFacId")
                                              .arg(codigo, basConexiones::Limite(300), orden));
        }
        CargarGrillaRegistro(fgrGrilla, rsAux_);
        rsAux_ = Recordset();
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Cargar_Grilla"))
}

Importe clsArticulosFac::GetStock(qint64 lngArticulofacid) {
    try {
        // Takes the row with the lowest DepositoId rather than a sum: with 5 units in deposit 2
        // and 9 in deposit 7, the result is 5.
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? ORDER BY DepositoId") +
                                                basConexiones::Limite(1),
                                            {lngArticulofacid});
        return rs.RecordCount() > 0 ? Importe::Desde(rs.Valor(0)) : Importe();
    } catch (...) {
        // A failed query gives the same zero as an article without stock rows, so callers cannot
        // tell them apart.
        return Importe();
    }
}
