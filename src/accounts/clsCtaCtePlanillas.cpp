// Planillas de cobranza: lo abierto que un cobrador sale a cobrar, cargado en la grilla del llamador
// con las columnas que el cobrador completa (cancelado, monto, efectivo, cheque, sobrante). Las
// planillas guardadas (planilla, planillad y sus gemelas de CtaCte1) solo se leen, para no repetir
// en una planilla nueva lo que ya está en una pendiente. Se agregan las partidas de la base compañera
// (con "*"), unidas a la parte de la empresa por el número de cuenta.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basPlanillasCobranza.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "ledger/basCtaCte.h"
#include <QStringList>

using namespace basConexiones;
using namespace basLecturasCtaCte;

// Builds the queries for collection sheets out of shared SQL fragments and loads the result into
// the caller's grid. The fragments expect the open item under the alias cc and the company's party
// as Clientes, and they are chained in text order: columns, FROM and joins, the WHERE of the open
// item, then filters that start with AND. Bound values travel with their fragment, so moving a
// piece moves its markers too. The company and companion halves use one column list, which lets
// them be united by position. The same fragments are offered to other code through
// basPlanillasCobranza.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("instEspacioEnNroCentral"), QStringLiteral("optCompanionNumberLeadingSpace")});
}

namespace {

// Los ids fijos de la instalación: valores de optCollectionSheetIds, con los de siempre por omisión.
QString IdPlanillas(const char* clave, const char* porOmision) {
    // A blank value counts as not set and takes the default.
    const QString v = ValorOpcion(QStringLiteral("optCollectionSheetIds"), QLatin1String(clave)).trimmed();
    return v.isEmpty() ? QLatin1String(porOmision) : v;
}
// The default goes through the same conversion as a configured value. A non-numeric one stops the
// operation with a message naming the key, rather than being used as 0.
qint64 EnteroPlanillas(const char* clave, const char* porOmision) {
    bool ok = false;
    const qint64 n = IdPlanillas(clave, porOmision).toLongLong(&ok);
    if (!ok)
        throw ErrorErp::Negocio(QStringLiteral("El valor %1 de la opción optCollectionSheetIds debe ser un número").arg(QLatin1String(clave)));
    return n;
}
qint64 UsuarioVendedorPlanillas() { return EnteroPlanillas("usuario", "30"); }
qint64 VendedorFueraDeRutaPlanillas() { return EnteroPlanillas("vendedor", "9"); }
qint64 PuntoVentaPlanillas() { return EnteroPlanillas("puntoventa", "20"); }
qint64 PuntoVentaAnexoPlanillas() { return EnteroPlanillas("puntoventaanexo", "25"); }
QList<qint64> CategoriasFueraDeRutaPlanillas() {
    return basListaIds::Leer(IdPlanillas("categorias", "1,12"),
                             QStringLiteral("Las categorías de la opción optCollectionSheetIds deben ser números enteros separados por comas"));
}
QDate DesdePlanillas() {
    const QDate d = QDate::fromString(IdPlanillas("desde", "01/01/2019"), Formato::FechaCorta);
    if (!d.isValid()) throw ErrorErp::Negocio(QStringLiteral("La fecha de la opción optCollectionSheetIds no es válida"));
    return d;
}

// Gives the day a time of 00:00, so the bound value is the start of that day when the days since
// cc.Fecha are worked out.
QVariant DiaPlanillas(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Las columnas de una fila de la planilla sobre la fila `cc` y la parte Clientes (de la empresa).
// `companera`: la marca "*" (y el blanco delante con optCompanionNumberLeadingSpace); `conN`: la
// columna N de la planilla del día.
Sql ColumnasPlanillas(const QDate& hasta, bool companera, bool conN) {
    // Nro is text, so ordering a sheet by document compares characters, not numbers.
    QString nro = QStringLiteral("COALESCE(RTRIM(cc.Letra), '') || ' ' || %1 || '-' || %2")
                      .arg(Relleno(QStringLiteral("COALESCE(cc.Prefijo, 0)"), 4), Relleno(QStringLiteral("COALESCE(cc.Nro, 0)"), 8));
    if (companera) {
        // The mark also keeps the halves apart: a company item and a companion one with the same
        // number have different Nro, so no UNION or DISTINCT can merge them.
        nro += QStringLiteral(" || '*'");
        if (Opcion(QStringLiteral("optCompanionNumberLeadingSpace"))) nro = QStringLiteral("' ' || ") + nro;
    }
    const QString abierto = basCtaCte::SqlAbierto(QStringLiteral("cc"), basCtaCte::SaldoCero::Cero);
    const QString cero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
    Sql s;
    // Column positions matter: the loader and GetPlanillaCobranzaOstrela1 address them by number,
    // counting from 0, with Importe at 8 and Canc at 9. fvto is the item's date plus 30 days, not
    // its stored due date. The amount is the open part, negative when DH is 0 or NULL: 150 open
    // with DH 0 shows -150. The only marker is the day used for dias.
    s(QStringLiteral("SELECT Clientes.ClienteId AS Clienteid, Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, cc.CtaCteId AS "
                     "ctacteid, %1 AS Nro, cc.Fecha AS Fecha, %2 AS fvto, %3 AS dias, CASE WHEN COALESCE(cc.DH, 0) = 0 THEN -(%4) ELSE "
                     "%4 END AS Importe, 0 AS Canc, %5 AS Monto, %5 AS Efectivo, %5 AS Cheque, %5 AS Sobrante")
          .arg(nro, SumarDias(QStringLiteral("cc.Fecha"), 30), DiasEntre(QStringLiteral("cc.Fecha"), QStringLiteral("?")), abierto, cero),
      {DiaPlanillas(hasta)});
    // N goes last so the other positions do not change. It uses unpadded numbers: letter A, prefix
    // 20 and number 125 give "FC-A-20-125", or "NC-A-20-125" when DH is 0 or NULL.
    if (conN)
        s(QStringLiteral(", CASE WHEN COALESCE(cc.DH, 0) = 0 THEN 'NC-' ELSE 'FC-' END || COALESCE(RTRIM(cc.Letra), '') || '-' || "
                         "COALESCE(CAST(cc.Prefijo AS VARCHAR(10)), '') || '-' || COALESCE(CAST(cc.Nro AS VARCHAR(20)), '') AS N"));
    return s;
}

// Una partida abierta fechada hasta el día.
Sql AbiertaPlanillas(const QDate& hasta) {
    Sql s;
    // This fragment opens the WHERE, so every JOIN must be added before it and later conditions
    // must begin with AND. Items whose original amount is 0 or NULL are left out.
    s(QStringLiteral(" WHERE %1 AND COALESCE(cc.Importe, 0) <> 0 AND ").arg(basCtaCte::SqlPendiente(QStringLiteral("cc"))));
    s(Fecha(QStringLiteral("cc.Fecha"), Comparacion::HastaInclusive, hasta));
    return s;
}

// Las partidas de la base compañera con la parte de la empresa del mismo número de cuenta.
QString DesdeCompaneraPlanillas() {
    const QString base = BaseCompanera(false);
    // In this half cc.ClienteId is the companion's own id, so a filter by party has to use
    // Clientes.ClienteId. An item whose account number has no party in the company drops out of
    // the inner joins.
    return QStringLiteral(" FROM %1 cc JOIN %2 k ON k.ClienteId = cc.ClienteId JOIN Clientes ON Clientes.NroCtaCte = k.NroCtaCte")
        .arg(TablaCompanera(base, QStringLiteral("CtaCte")), TablaCompanera(base, QStringLiteral("Clientes")));
}

// Lo que está en una planilla pendiente (sin confirmar): con monto escrito o, `tildada`, cancelado.
QString EnPlanillaPendiente(bool tildada, const QString& planilla = QStringLiteral("planilla"),
                            const QString& detalle = QStringLiteral("planillad")) {
    // Despite the name, the condition keeps what is not in a pending sheet. A sheet with NULL in
    // Confirmada counts as pending. It matches on cc.CtaCteId, so it is used with the company's
    // own tables and not in the companion halves.
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 pd JOIN %2 p ON p.planillaid = pd.planillaid WHERE pd.ctacteid = cc.CtaCteId "
                          "AND COALESCE(p.Confirmada, 0) = 0 AND %3)")
        .arg(detalle, planilla, tildada ? QStringLiteral("COALESCE(pd.Canc, 0) = 1") : QStringLiteral("COALESCE(pd.monto, 0) <> 0"));
}

// El comprobante de la partida (por asiento y número) y su planilla de turno. Dos comprobantes del
// mismo asiento y número repiten la partida: quien une así la lee sin filas repetidas (DISTINCT).
QString ComprobantePlanillas(bool izquierda) {
    // The inner form drops items with no document, the left form keeps them with NULL columns.
    // es_planillas is a left join in both, so a document without a turn sheet remains until a
    // filter on nroplanilla removes it.
    return QStringLiteral(" %1 JOIN CabFac ON CabFac.asient_c = cc.NroAsiento AND CabFac.numero_c = cc.Nro LEFT JOIN es_planillas ON "
                          "es_planillas.planillaid = CabFac.PlanillaId_C")
        .arg(izquierda ? QStringLiteral("LEFT") : QString());
}

// El comprobante de la partida por su clave entera (tipo, letra, punto de venta, número y asiento) y
// su planilla de turno: a lo sumo uno por partida.
QString ComprobanteEnteroPlanillas() {
    // NULL never equals NULL in SQL, so an item with no letter, prefix or entry number finds no
    // document here, yet stays in the result through the left join.
    return QStringLiteral(" LEFT JOIN CabFac ON CabFac.tipcom_c = cc.TipoComprobanteId AND RTRIM(CabFac.letraa_c) = RTRIM(cc.Letra) AND "
                          "CabFac.sucurs_c = cc.Prefijo AND CabFac.numero_c = cc.Nro AND CabFac.asient_c = cc.NroAsiento LEFT JOIN "
                          "es_planillas ON es_planillas.planillaid = CabFac.PlanillaId_C");
}

// Un comprobante de la empresa del mismo asiento que está en la planilla de turno de ese número.
Sql ComprobanteDePlanillaDeTurno(qint64 nroPlanilla) {
    // EXISTS tests for the document without joining it, so several documents of one entry do not
    // repeat the item. That matters because the half using it is added with UNION ALL.
    return Sql{QStringLiteral(" AND EXISTS (SELECT 1 FROM CabFac f JOIN es_planillas ep ON ep.planillaid = f.PlanillaId_C WHERE "
                              "f.asient_c = cc.NroAsiento AND ep.nroplanilla = ?)"),
               {nroPlanilla}};
}

// La zona (sin cliente) o el cliente.
Sql ZonaOClientePlanillas(int zona, qint64 cliente) {
    // The client takes precedence and the zone is then ignored. With both at 0 it returns an empty
    // fragment, which adds no condition.
    if (cliente != 0) return Sql{QStringLiteral(" AND Clientes.ClienteId = ?"), {cliente}};
    if (zona != 0) return Sql{QStringLiteral(" AND Clientes.SeccionId = ?"), {zona}};
    return {};
}

// Carga la grilla con las filas (si hay) en el orden de la planilla y le da sus medidas.
void CargarPlanilla(Grilla& fgr, Recordset rs, bool porComprobante) {
    // With no rows the grid is left untouched, so whatever it held before stays there.
    if (rs.RecordCount() == 0) return;
    // Sorting is done on the recordset because the query unites halves without an ORDER BY.
    // ctacteid breaks the remaining ties.
    rs.SetSort(porComprobante ? QStringLiteral("Nro, Cliente, NroCtaCte, Fecha, ctacteid") : QStringLiteral("Cliente, NroCtaCte, Fecha, ctacteid"));
    // Los importes, "##,###,##0.00" aunque el motor no dé el tipo de una expresión.
    basFunciones::OpcionesCarga o;
    o.ocultas = QStringLiteral("Clienteid,ctacteid");
    o.textoImporte = [](const Importe& i) { return i.Formato(); };
    // Returning nullopt leaves the cell to the loader's normal formatting; that is the answer for
    // other columns and for NULL. Names are compared without case because engines may fold
    // unquoted aliases.
    o.textoPropio = [](const InfoCampo& campo, const QVariant& v) -> std::optional<QString> {
        static const QStringList importes = {QStringLiteral("Importe"), QStringLiteral("Monto"), QStringLiteral("Efectivo"),
                                             QStringLiteral("Cheque"), QStringLiteral("Sobrante")};
        if (!importes.contains(campo.Name, Qt::CaseInsensitive) || v.isNull()) return std::nullopt;
        return Importe::Desde(v).Formato();
    };
    // rs is moved from here on and must not be read again; the steps below work on the grid alone.
    basFunciones::CargarGrilla(fgr, std::move(rs), o);
    for (const auto& [col, ancho] : {std::pair{1, 800}, {2, 2500}, {4, 2000}, {7, 500}, {9, 500}}) fgr.SetColWidth(col, ancho);
    fgr.SetColDataType(9, Grilla::Booleano);
    // Row 0 holds the headings. Each Canc box is set explicitly to unticked.
    for (int f = 1; f < fgr.Rows(); ++f) fgr.SetCellChecked(f, 9, false);
    fgr.SetFixedRows(1);
    // Fixes columns 0 to 8, up to Importe, so the ones the collector fills in start at Canc.
    fgr.SetFixedCols(9);
}

} // namespace

// Narrows the sheet by the first criterion given: turn sheet number, then vendor, then category.
// Vendedorid is compared with Clientes.SeccionId, that is, it acts as the zone; the vendor is
// lngVendedorId.
void clsCtaCte::GetPlanillaCobranza(const QDate& dtehasta, int categoriaid, int Vendedorid, Grilla& fgr, qint64 lngClienteid,
                                    qint64 lngNroPlanilla, qint64 lngVendedorId, int Orden) {
    try {
        Sql s;
        s(QStringLiteral("SELECT DISTINCT * FROM ("));
        s(ColumnasPlanillas(dtehasta, false, false))(QStringLiteral(" FROM CtaCte cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"));
        // Joined just when a filter below names CabFac or es_planillas. Being an inner join,
        // adding it always would lose the items without a document. The repeats it can cause are
        // removed by the outer DISTINCT.
        if (lngNroPlanilla != 0 || lngVendedorId != 0) s(ComprobantePlanillas(false));
        s(AbiertaPlanillas(dtehasta));
        if (lngNroPlanilla != 0) {
            s(QStringLiteral(" AND es_planillas.nroplanilla = ?"), {lngNroPlanilla});
            // ZonaOClientePlanillas drops the zone when a client is given; this line keeps it in
            // force for a turn sheet even then.
            if (Vendedorid != 0) s(QStringLiteral(" AND Clientes.SeccionId = ?"), {Vendedorid});
        } else if (lngVendedorId != 0) {
            s(QStringLiteral(" AND CabFac.codven_c = ? AND CabFac.sucurs_c = ? AND "), {lngVendedorId, PuntoVentaPlanillas()});
            // The same day at both ends limits the period to documents issued on that day.
            s(EnPeriodo(QStringLiteral("CabFac.fecemi_c"), dtehasta, dtehasta));
        } else if (categoriaid != 0) {
            s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoriaid});
        }
        s(EnPlanillaPendiente(false))(ZonaOClientePlanillas(Vendedorid, lngClienteid))(QStringLiteral(") t"));
        // The companion half is added only when no vendor is given, even if there is a turn sheet
        // number.
        if (lngVendedorId == 0) {
            // UNION ALL is enough: the first half is already distinct and the "*" keeps the second
            // from coinciding with it.
            s(QStringLiteral(" UNION ALL "))(ColumnasPlanillas(dtehasta, true, false))(DesdeCompaneraPlanillas())(AbiertaPlanillas(dtehasta));
            if (lngNroPlanilla != 0) {
                s(ComprobanteDePlanillaDeTurno(lngNroPlanilla));
                if (Vendedorid != 0) s(QStringLiteral(" AND Clientes.SeccionId = ?"), {Vendedorid});
            } else if (categoriaid != 0) {
                s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoriaid});
            }
            s(ZonaOClientePlanillas(Vendedorid, lngClienteid));
        }
        CargarPlanilla(fgr, LeerLista(s.texto, s.valores), Orden == 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetPlanillaCobranza"))
}

void clsCtaCte::GetPlanillaCobranzaOstrela(const QDate& dtehasta, int, int Vendedorid, Grilla& fgr, qint64 lngClienteid,
                                           qint64 lngNroPlanilla, qint64 lngVendedorId, int Orden) {
    try {
        // HaySistema is asked first so that Sistema() is not touched when there is no session.
        const bool usuarioVendedor = HaySistema() && Sistema().UsuarioId == UsuarioVendedorPlanillas();
        Sql s;
        s(QStringLiteral("SELECT DISTINCT * FROM ("));
        s(ColumnasPlanillas(dtehasta, false, false))(QStringLiteral(" FROM CtaCte cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"));
        // The left join keeps items without a document. They then disappear only in the branches
        // that compare a column of CabFac or es_planillas.
        s(ComprobantePlanillas(true))(AbiertaPlanillas(dtehasta));
        if (lngNroPlanilla != 0) {
            // The parenthesis must enclose the OR added below. AND binds tighter, so without it
            // the second alternative would skip the open-item and date conditions.
            s(QStringLiteral(" AND (es_planillas.nroplanilla = ?"), {lngNroPlanilla});
            if (lngVendedorId != 0)
                s(QStringLiteral(" OR cc.ClienteId IN (SELECT pz.clienteid FROM planilla pz WHERE pz.zonaid = ?)"), {lngVendedorId});
            s(QStringLiteral(")"));
        } else if (usuarioVendedor) {
            // This user sees documents of one vendor and one point of sale issued up to the day,
            // not just on it as in GetPlanillaCobranza.
            s(QStringLiteral(" AND CabFac.codven_c = ? AND CabFac.sucurs_c = ? AND "), {lngVendedorId, PuntoVentaPlanillas()});
            s(Fecha(QStringLiteral("CabFac.fecemi_c"), Comparacion::HastaInclusive, dtehasta));
        } else if (lngVendedorId != 0 && lngVendedorId == VendedorFueraDeRutaPlanillas()) {
            // One configured vendor id does not look at documents: it gets the parties with no row
            // in rutas that belong to the configured categories, by default 1 and 12.
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("Clientes.CategoriaId"), CategoriasFueraDeRutaPlanillas());
            s(QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM rutas r WHERE r.clienteid = cc.ClienteId) AND ") + en.sql, en.valores);
        } else if (lngVendedorId != 0) {
            s(QStringLiteral(" AND CabFac.codven_c = ?"), {lngVendedorId});
        } else if (lngClienteid != 0) {
            s(QStringLiteral(" AND cc.ClienteId = ?"), {lngClienteid});
        }
        s(EnPlanillaPendiente(true));
        if (!usuarioVendedor) {
            // Plain UNION is needed here: the join below matches by entry alone, so an item
            // repeats once per document of that entry, and UNION removes the copies.
            s(QStringLiteral(" UNION "))(ColumnasPlanillas(dtehasta, true, false))(DesdeCompaneraPlanillas());
            s(QStringLiteral(" LEFT JOIN CabFac ON CabFac.asient_c = cc.NroAsiento LEFT JOIN es_planillas ON es_planillas.planillaid = "
                             "CabFac.PlanillaId_C"));
            s(AbiertaPlanillas(dtehasta));
            if (lngNroPlanilla != 0) {
                s(QStringLiteral(" AND es_planillas.nroplanilla = ?"), {lngNroPlanilla});
                if (Vendedorid != 0) s(QStringLiteral(" AND Clientes.SeccionId = ?"), {Vendedorid});
            } else if (lngClienteid != 0) {
                s(QStringLiteral(" AND Clientes.ClienteId = ?"), {lngClienteid});
            }
        }
        s(QStringLiteral(") t"));
        CargarPlanilla(fgr, LeerLista(s.texto, s.valores), Orden == 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetPlanillaCobranzaOstrela"))
}

// Works on CtaCte1 with its own sheet tables and no companion half, then ticks the rows whose
// delivery reference is already paid. The unnamed parameters have no effect.
void clsCtaCte::GetPlanillaCobranzaOstrela1(const QDate& dtehasta, int, int, Grilla& fgr, qint64 lngClienteid, qint64, qint64,
                                            int Orden) {
    try {
        Sql s;
        s(QStringLiteral("SELECT DISTINCT * FROM ("));
        s(ColumnasPlanillas(dtehasta, false, true))(QStringLiteral(" FROM CtaCte1 cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"));
        s(ComprobantePlanillas(true));
        // AbiertaPlanillas is not used because the limit here is the document's issue date, not
        // the item's date. The text ends in AND, so both branches below must add a condition.
        s(QStringLiteral(" WHERE %1 AND COALESCE(cc.Importe, 0) <> 0 AND COALESCE(CabFac.estado_c, '') <> 'B' AND ")
              .arg(basCtaCte::SqlPendiente(QStringLiteral("cc"))));
        if (lngClienteid == 0) {
            // Without a client, the documents issued on the day; with one, all of that client's
            // from the configured starting date, whatever dtehasta says.
            s(EnPeriodo(QStringLiteral("CabFac.fecemi_c"), dtehasta, dtehasta));
        } else {
            s(QStringLiteral("cc.ClienteId = ? AND "), {lngClienteid});
            s(Fecha(QStringLiteral("CabFac.fecemi_c"), Comparacion::DesdeInclusive, DesdePlanillas()));
        }
        s(EnPlanillaPendiente(true, QStringLiteral("planilla1"), QStringLiteral("planillad1")));
        s(QStringLiteral(") t"));
        Recordset rs = LeerLista(s.texto, s.valores);
        // Leaving here keeps the ticking pass below from running over old rows, since the loader
        // does not clear the grid when there is nothing to load.
        if (rs.RecordCount() == 0) return;
        CargarPlanilla(fgr, rs, Orden == 1);

        // Los remitos pagados: su referencia de facturación, una vez cada una.
        Sql r;
        // The paid side is read from CtaCte, not from CtaCte1, matching prefix, number, letter and
        // client. Blank references are excluded because a blank text would be contained in every
        // N.
        r(QStringLiteral("SELECT DISTINCT DetFac.remfac_d FROM DetFac JOIN CtaCte ON CtaCte.Prefijo = DetFac.sucurs_d AND CtaCte.Nro = "
                         "DetFac.numero_d AND COALESCE(CtaCte.Letra, '') = COALESCE(DetFac.letraa_d, '') AND CtaCte.ClienteId = "
                         "DetFac.codcli_d WHERE DetFac.tipooo_d = 'RS' AND DetFac.sucurs_d = ? AND COALESCE(RTRIM(DetFac.remfac_d), '') "
                         "<> '' AND COALESCE(CtaCte.Cancelado, 0) <> 0 AND "),
          {PuntoVentaPlanillas()});
        if (lngClienteid == 0) r(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dtehasta, dtehasta));
        else r(QStringLiteral("CtaCte.ClienteId = ?"), {lngClienteid});
        // The order of the references decides which one a row takes when its N contains more than
        // one.
        r(QStringLiteral(" ORDER BY 1"));
        QStringList referencias;
        for (Recordset ref = LeerLista(r.texto, r.valores); !ref.Eof(); ref.MoveNext()) referencias << ref.Valor(0).toString().trimmed();

        // Cada fila toma la primera referencia que su N contiene, y la referencia se gasta.
        constexpr int colImporte = 8, colCanc = 9, colMonto = 10, colEfectivo = 11, colN = 14;
        // Stops as soon as the references run out. Rows not reached keep their box unticked and
        // their amounts at zero.
        for (int f = fgr.FixedRows(); f < fgr.Rows() && !referencias.isEmpty(); ++f) {
            if (progreso) progreso->Avanzar();
            const QString n = fgr.TextMatrix(f, colN);
            for (qsizetype i = 0; i < referencias.size(); ++i) {
                if (!n.contains(referencias[i])) continue;
                fgr.SetCellChecked(f, colCanc, true);
                // The full amount is taken as collected in cash, so Monto and Efectivo copy the
                // text of Importe. A row with 1,500.00 gets that in both, while Cheque and
                // Sobrante stay at zero.
                fgr.SetTextMatrix(f, colMonto, fgr.TextMatrix(f, colImporte));
                fgr.SetTextMatrix(f, colEfectivo, fgr.TextMatrix(f, colImporte));
                // Removing the item shifts the later ones, so the loop must end here; this also
                // ensures one reference marks a single row.
                referencias.removeAt(i);
                break;
            }
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetPlanillaCobranzaOstrela1"))
}

// Always limited to one client. With pollos it takes everything outside the annex point of sale
// plus the companion items; without it, only the annex documents. Items already in a pending sheet
// are not excluded.
void clsCtaCte::GetPlanillaCobranzaAnexo(const QDate& dtehasta, qint64 Clienteid, bool pollos, Grilla& fgr) {
    try {
        const qint64 anexo = PuntoVentaAnexoPlanillas();
        Sql s;
        s(QStringLiteral("SELECT DISTINCT * FROM ("));
        s(ColumnasPlanillas(dtehasta, false, false))(QStringLiteral(" FROM CtaCte cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"));
        s(ComprobantePlanillas(false))(AbiertaPlanillas(dtehasta));
        // COALESCE makes a document with a NULL point of sale count as outside the annex; a bare
        // <> would drop it. This piece also closes the subquery, so the UNION must come after it.
        s(QStringLiteral(" AND cc.ClienteId = ? AND %1) t").arg(pollos ? QStringLiteral("COALESCE(CabFac.sucurs_c, 0) <> ?") : QStringLiteral("CabFac.sucurs_c = ?")),
          {Clienteid, anexo});
        if (pollos) {
            s(QStringLiteral(" UNION ALL "))(ColumnasPlanillas(dtehasta, true, false))(DesdeCompaneraPlanillas())(AbiertaPlanillas(dtehasta));
            // A companion item enters only if the company has a document of the same entry with a
            // turn sheet. EXISTS checks this without repeating the item.
            s(QStringLiteral(" AND Clientes.ClienteId = ? AND COALESCE(cc.Prefijo, 0) <> ? AND EXISTS (SELECT 1 FROM CabFac f JOIN "
                             "es_planillas ep ON ep.planillaid = f.PlanillaId_C WHERE f.asient_c = cc.NroAsiento)"),
              {Clienteid, anexo});
        }
        CargarPlanilla(fgr, LeerLista(s.texto, s.valores), false);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetPlanillaCobranzaAnexo"))
}

namespace basPlanillasCobranza {

// Leaves out the N column, so it unites only with another list from this function.
Sql Columnas(const QDate& hasta, bool companera) { return ColumnasPlanillas(hasta, companera, false); }
Sql Abierta(const QDate& hasta) { return AbiertaPlanillas(hasta); }
// Uses the amount rule: an item is held back when a pending sheet has a non-zero monto for it,
// ticked or not.
QString FueraDePlanillaPendiente() { return EnPlanillaPendiente(false); }
QString DesdeCompanera() { return DesdeCompaneraPlanillas(); }
// Lets a caller decide whether to add the companion half before putting its tables into a query.
bool HayCompanera() { return ExisteBase(BaseCompanera(false)); }
QString Comprobante() { return ComprobanteEnteroPlanillas(); }
void Cargar(Grilla& fgr, Recordset rs, bool porComprobante) { CargarPlanilla(fgr, std::move(rs), porComprobante); }

} // namespace basPlanillasCobranza
