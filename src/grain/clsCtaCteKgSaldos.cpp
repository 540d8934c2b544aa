// clsCtaCteKg: los saldos de la cuenta de kilos: por comprador y cereal (reporte 11), los de los
// contratos abiertos con el calendario de entregas de exportación (reportes 13 y 116), la ficha del
// comprador y los contratos sin movimientos. Toda fecha y todo filtro van ligados; las sumas de cada
// contrato son una lectura agrupada unida al contrato.
#include "grain/clsCtaCteKg.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

// Turns a day into its midnight so it can be bound against a timestamp column. The queries use it
// as a half-open range: from this midnight, or up to but not including the midnight of the
// following day.
QVariant DiaSaldosKg(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Returns true when there is nothing to print, after telling the user. Both report methods return
// false right away in that case, so no report is opened on an empty recordset.
bool SinFilasSaldosKg(const Recordset& r) {
    if (r.RecordCount() > 0) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
    return true;
}

// Una columna que puede ser nula, ordenada igual en los dos motores: los nulos primero.
QString NulosPrimeroSaldosKg(const QString& columna) { return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(columna); }

} // namespace

// ---- saldo por comprador y cereal

bool clsCtaCteKg::GetSaldoKg(const QDate& dtehasta, qint64 lngCompradorId, qint64 lngcerealId, qint64 LngContratoId, bool blnAgrupado,
                             const QString& strCosecha) {
    try {
        const bool reemplazo = Opcion(QStringLiteral("InstCartaPorteReemplazo"));
        const bool porContrato = LngContratoId != 0;
        // Asking for one contract brings in the broker column even when blnAgrupado is true. With
        // blnAgrupado true and no contract, the broker is left out and the balances of all brokers
        // add up in one row per buyer and cereal.
        const bool conCorredor = porContrato || !blnAgrupado;
        QString sql = QStringLiteral("SELECT Contratos.CompradorId, Clientes.Nombre AS Comprador, Contratos.ONCCAEspecieId, "
                                     "ONCCAEspecies.Nombre AS Cereal");
        if (conCorredor) sql += QStringLiteral(", Cli.Nombre AS Corredor");
        if (porContrato) sql += QStringLiteral(", Contratos.NroContrato");
        // Each side is coalesced before subtracting because a null Debe or Haber would make the
        // whole difference null and SUM would skip it. A movement with Debe 500 and Haber null
        // therefore counts as 500. The NOT IN list is left open here and closed after the optional
        // second account.
        sql += QStringLiteral(", SUM(COALESCE(CtaCteKg.Debe, 0) - COALESCE(CtaCteKg.Haber, 0)) AS saldo FROM CtaCteKg "
                              "LEFT JOIN Contratos ON CtaCteKg.ContratoId = Contratos.ContratoId "
                              "LEFT JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
                              "INNER JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
                              "LEFT JOIN Clientes Cli ON Contratos.CorredorId = Cli.ClienteId "
                              "WHERE Contratos.Cumplido = 0 AND Clientes.NroCtaCte NOT IN (99999");
        if (!reemplazo) sql += QStringLiteral(", 99998");
        sql += QStringLiteral(") AND CtaCteKg.FMovimiento < ?");
        // Movements of the whole last day count, whatever their time: for 31 March the bound is 1
        // April at 00:00 with a strict less-than. This value goes in first because its mark comes
        // before those of the filters.
        QVariantList v{DiaSaldosKg(dtehasta.addDays(1))};
        // Adds the condition and its value together, or neither. The marks are positional, so the
        // calls must keep the order in which the conditions appear in the text.
        const auto filtro = [&](bool dado, const QString& condicion, const QVariant& valor) {
            if (!dado) return;
            sql += condicion;
            v << valor;
        };
        filtro(lngCompradorId != 0, QStringLiteral(" AND Contratos.CompradorId = ?"), lngCompradorId);
        filtro(porContrato, QStringLiteral(" AND Contratos.ContratoId = ?"), LngContratoId);
        filtro(lngcerealId != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), lngcerealId);
        // Both sides lose trailing blanks, so a harvest stored with padding still matches. A blank
        // harvest means no filter.
        filtro(!strCosecha.trimmed().isEmpty(), QStringLiteral(" AND RTRIM(Contratos.Cosecha) = ?"), strCosecha.trimmed());
        if (Opcion(QStringLiteral("InstExcluyeRecibidos"))) sql += QStringLiteral(" AND Contratos.Recibido <> 1");
        sql += QStringLiteral(" GROUP BY Contratos.CompradorId, Clientes.Nombre, Contratos.ONCCAEspecieId, ONCCAEspecies.Nombre");
        // These two repeat the optional columns of the SELECT, under the same two flags. A column
        // added there without its counterpart here would leave an ungrouped column in an aggregate
        // query.
        if (conCorredor) sql += QStringLiteral(", Cli.Nombre");
        if (porContrato) sql += QStringLiteral(", Contratos.NroContrato");
        // Numbers 1 and 2 are the buyer id and buyer name. Without a contract the cereal leads,
        // then the buyer, and the broker closes the order only when its column was selected, with
        // rows lacking a broker first.
        sql += porContrato ? QStringLiteral(" ORDER BY 1, 2")
                           : QStringLiteral(" ORDER BY Contratos.ONCCAEspecieId, 1, 2") +
                                 (conCorredor ? QStringLiteral(", ") + NulosPrimeroSaldosKg(QStringLiteral("Cli.Nombre")) : QString());
        Recordset filas = GetRs(sql, v);
        if (SinFilasSaldosKg(filas)) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), Formato::Fecha(dtehasta));
        if (!reemplazo) srv.AgregarDatosReporte(QStringLiteral("FLDCosecha"), strCosecha);
        return srv.ShowReportRS(11, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetSaldoKg"))
}

// ---- saldos de los contratos

bool clsCtaCteKg::GetSaldoContratos(qint64 LngContratoId, qint64 lngCorredorId, const QDate& dtehasta, int intEstado, int intCereal,
                                    const QString& strCosecha, qint64 lngCompradorId, const QString& strTitulo, bool blnexportacion,
                                    int intMerca, const QString& strMerca) {
    try {
        // Chooses the base from which the fixed kilos are subtracted. With 30000 agreed, Debe
        // 20000 and Haber 5000, the option gives 20000 - 5000 = 15000 still to fix, and without it
        // 30000 - 5000 = 25000. In both cases the kilos to deliver are 30000 - 20000 = 10000.
        const QString kilosAFijar = Opcion(QStringLiteral("InstFijarSobreEntregado"))
                                        ? QStringLiteral("COALESCE(s.Debe, 0) - COALESCE(s.Haber, 0)")
                                        : QStringLiteral("COALESCE(Contratos.KgPactados, 0) - COALESCE(s.Haber, 0)");
        QString sql = QStringLiteral("SELECT ONCCAEspecies.Nombre AS Cereal, co.Nombre AS Corredor, Contratos.NroContrato, Contratos.KgPactados, "
                                     "%1 AS KilosAFijar, COALESCE(Contratos.ffijacion2, Contratos.ffijacion1) AS FijacionHasta, "
                                     "COALESCE(Contratos.KgPactados, 0) - COALESCE(s.Debe, 0) AS KilosAEntregar, Contratos.FEntregaH, "
                                     "cl1.Nombre AS comprador, CAST(? AS INTEGER) AS estado")
                          .arg(kilosAFijar);
        // The state is bound in the SELECT list, ahead of every filter, so it has to be the first
        // value. The cast gives the bare mark a definite type.
        QVariantList v{intEstado};
        if (blnexportacion) {
            // These columns exist only for the export report. The eleven date and kilo pairs are
            // raw material for CalendarioExportacion, which looks them up by these exact names.
            sql += QStringLiteral(", mn_mercaderias.Nombre AS Calibre, Contratos.precious, "
                                  "COALESCE(Contratos.KgPactados, 0) / 1000 * Contratos.precious AS promedio, Contratos.Kgs");
            for (int i = 1; i <= 11; ++i) sql += QStringLiteral(", Contratos.FEntregaH%1, Contratos.kg%1").arg(i);
        }
        // The movements are summed per contract before the join, so a contract yields one row and
        // its agreed kilos are not repeated for each movement. Being a left join, a contract with
        // no movements stays in the list with null totals, which the coalesces above turn into 0.
        sql += QStringLiteral(" FROM Contratos INNER JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
                              "LEFT JOIN Clientes co ON Contratos.CorredorId = co.ClienteId "
                              "LEFT JOIN Clientes cl1 ON Contratos.CompradorId = cl1.ClienteId "
                              "LEFT JOIN (SELECT ContratoId, SUM(COALESCE(Debe, 0)) AS Debe, SUM(COALESCE(Haber, 0)) AS Haber FROM CtaCteKg "
                              "GROUP BY ContratoId) s ON s.ContratoId = Contratos.ContratoId ");
        if (blnexportacion) sql += QStringLiteral("LEFT JOIN mn_mercaderias ON Contratos.Mercaderia = mn_mercaderias.mercaderiaid ");
        // Los cumplidos (estado 4) no pasan por la condición de los abiertos.
        sql += intEstado == 4 ? QStringLiteral("WHERE Contratos.ContratoId IS NOT NULL AND Contratos.Recibido = 0")
                              : QStringLiteral("WHERE Contratos.ContratoId IS NOT NULL AND (Contratos.Cumplido = 0 AND Contratos.Recibido = 0)");
        const auto filtro = [&](bool dado, const QString& condicion, const QVariant& valor) {
            if (!dado) return;
            sql += condicion;
            v << valor;
        };
        filtro(lngCompradorId != 0, QStringLiteral(" AND Contratos.CompradorId = ?"), lngCompradorId);
        filtro(lngCorredorId != 0, QStringLiteral(" AND Contratos.CorredorId = ?"), lngCorredorId);
        filtro(LngContratoId != 0, QStringLiteral(" AND Contratos.ContratoId = ?"), LngContratoId);
        if (blnexportacion) sql += QStringLiteral(" AND Contratos.Exportacion = 1");
        filtro(intCereal != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), intCereal);
        filtro(!strCosecha.trimmed().isEmpty(), QStringLiteral(" AND RTRIM(Contratos.Cosecha) = ?"), strCosecha.trimmed());
        filtro(intMerca != 0, QStringLiteral(" AND Contratos.Mercaderia = ?"), intMerca);
        // The state narrows the base condition already written. State 1 asks again for what that
        // condition requires, so it gives the same rows as a value without a case. In state 2 a
        // null balance counts as pending, since a plain <> 0 would drop it.
        switch (intEstado) {
        case 1: sql += QStringLiteral(" AND COALESCE(Contratos.Cumplido, 0) = 0"); break;
        case 2: sql += QStringLiteral(" AND (Contratos.SaldoContrato <> 0 OR Contratos.SaldoContrato IS NULL)"); break;
        case 3: sql += QStringLiteral(" AND (Contratos.SaldoFijar <> 0 OR Contratos.SaldoContrato IS NULL)"); break;
        case 4: sql += QStringLiteral(" AND Contratos.Cumplido = 1"); break;
        default: break;
        }
        // The multi-argument arg fills the three marks in one pass: broker, buyer and agreement
        // date, each with its nulls first. The contract id at the end makes the order repeatable
        // when all the others tie.
        sql += QStringLiteral(" ORDER BY 1, %1, %2, %3, Contratos.ContratoId")
                   .arg(NulosPrimeroSaldosKg(QStringLiteral("co.Nombre")), NulosPrimeroSaldosKg(QStringLiteral("cl1.Nombre")),
                        NulosPrimeroSaldosKg(QStringLiteral("Contratos.FConcertacion")));
        Recordset filas = GetRs(sql, v);
        // The calendar replaces the recordset before the check for rows, so CalendarioExportacion
        // may be handed one with no rows.
        if (blnexportacion) filas = CalendarioExportacion(filas, dtehasta);
        if (SinFilasSaldosKg(filas)) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDCosecha"), strCosecha.trimmed().isEmpty() ? QStringLiteral("Todas") : strCosecha);
        srv.AgregarDatosReporte(QStringLiteral("FLDTitulo"), strTitulo);
        srv.AgregarDatosReporte(QStringLiteral("fldFinee"), Formato::Fecha(dtehasta));
        if (blnexportacion) srv.AgregarDatosReporte(QStringLiteral("fldmerca"), strMerca);
        return srv.ShowReportRS(blnexportacion ? 116 : 13, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetSaldoContratos"))
}

// Turns the delivery date and eleven instalments of each contract into twelve month columns, Vto1
// to Vto12 and Kg1 to Kg12. With dtehasta on 20 November 2024, month 1 is November 2024, month 3
// is January 2025 and month 12 is October 2025. Deliveries outside that span get no column.
Recordset clsCtaCteKg::CalendarioExportacion(Recordset leidas, const QDate& dtehasta) {
    // El mes i (1 a 12) es el de dtehasta más i - 1: su vencimiento es FEntregaH si cae en él, si no la
    // primera cuota (1 a 11) que cae en él, con sus kilos.
    QStringList quitar{QStringLiteral("Kgs")};
    // The raw pairs leave the result, as their kg1 to kg11 would differ only in case from the new
    // Kg1 to Kg12. FEntregaH is not in the list and stays as a column.
    for (int i = 1; i <= 11; ++i) quitar << QStringLiteral("FEntregaH%1").arg(i) << QStringLiteral("kg%1").arg(i);
    const QDate primero(dtehasta.year(), dtehasta.month(), 1);
    // La cuota del mes (0 = FEntregaH, 1 a 11 las demás; -1 ninguna).
    const auto cuota = [](const Recordset& r, const QDate& mes) {
        // The search stops at the first date in the month, with FEntregaH tried before the
        // instalments. If FEntregaH2 is 5 March and FEntregaH3 is 20 March, March gives 2, and
        // that index picks both the date and the kilos. Year and month are both compared, so the
        // same month of another year does not match.
        for (int c = 0; c <= 11; ++c) {
            const QVariant f = r.Valor(c == 0 ? QStringLiteral("FEntregaH") : QStringLiteral("FEntregaH%1").arg(c));
            if (f.isNull()) continue;
            const QDate d = f.toDate();
            if (d.year() == mes.year() && d.month() == mes.month()) return c;
        }
        return -1;
    };
    std::vector<basCartasPorte::ColumnaArmada> armadas;
    for (int i = 1; i <= 12; ++i) {
        const QDate mes = primero.addMonths(i - 1);
        // The month is captured by value because the function runs later, when this turn of the
        // loop is over; a reference would be left dangling. A month with no delivery gives a null
        // rather than a date.
        armadas.push_back({QStringLiteral("Vto%1").arg(i), Ado::adDBTimeStamp, [cuota, mes](const Recordset& r) {
                               const int c = cuota(r, mes);
                               return c < 0 ? QVariant()
                                            : r.Valor(c == 0 ? QStringLiteral("FEntregaH") : QStringLiteral("FEntregaH%1").arg(c));
                           }});
    }
    for (int i = 1; i <= 12; ++i) {
        const QDate mes = primero.addMonths(i - 1);
        // Repeats the same search as the date column of that month, so VtoN and KgN come from the
        // same instalment. Index 0 takes its kilos from Kgs, which has no number in its name.
        armadas.push_back({QStringLiteral("Kg%1").arg(i), Ado::adCurrency, [cuota, mes](const Recordset& r) {
                               const int c = cuota(r, mes);
                               return c < 0 ? QVariant() : r.Valor(c == 0 ? QStringLiteral("Kgs") : QStringLiteral("kg%1").arg(c));
                           }});
    }
    return basCartasPorte::ConColumnasArmadas(std::move(leidas), quitar, armadas);
}

// ---- la ficha del comprador

Recordset clsCtaCteKg::GetResumenFichaComprador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                                qint64 lngCorredorId, int intcerealid, int intSoloSalidas, const QString& strCosecha,
                                                int Deshabilitado) {
    try {
        const QVariant desde = DiaSaldosKg(dteDesde), hasta = DiaSaldosKg(dtehasta.addDays(1));
        // Los contratos elegidos: una subconsulta con sus valores, que se repite en cada concepto.
        QString sel = QStringLiteral("SELECT Contratos.ContratoId FROM Contratos INNER JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
                                     "WHERE Contratos.ContratoId <> 0");
        QVariantList vs;
        // Fills the selection's own list, vs, and not the final one. The selection is complete
        // only after the last filter, and conSel must not be called before that.
        const auto filtro = [&](bool dado, const QString& condicion, const QVariant& valor) {
            if (!dado) return;
            sel += condicion;
            vs << valor;
        };
        filtro(lngCompradorId != 0, QStringLiteral(" AND Contratos.CompradorId = ?"), lngCompradorId);
        filtro(lngCorredorId != 0, QStringLiteral(" AND Contratos.CorredorId = ?"), lngCorredorId);
        filtro(intcerealid != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), intcerealid);
        filtro(LngContratoId != 0, QStringLiteral(" AND Contratos.ContratoId = ?"), LngContratoId);
        filtro(intSoloSalidas == 1, QStringLiteral(" AND Clientes.NroCtaCte <> ?"), basCartasPorte::CuentaEmpresa);
        filtro(!strCosecha.isEmpty(), QStringLiteral(" AND Contratos.Cosecha = ?"), strCosecha);
        if (Deshabilitado != 0) sel += QStringLiteral(" AND Contratos.Recibido <> 1");

        QVariantList v;
        // Each call pushes the values of the concept and then a fresh copy of those of the
        // selection, and returns the matching IN text. With only buyer 7 chosen, a call with the
        // two dates adds three values: desde, hasta and 7. Call it once for each time its text is
        // used, and only after any earlier marks have their values.
        const auto conSel = [&](const QVariantList& antes) {
            v << antes << vs;
            return QStringLiteral(" IN (") + sel + QLatin1Char(')');
        };
        // The Nro of these movements is compared with FijacionId. The null check matters because
        // this list is also used with NOT IN, where a single null would make the condition true
        // for no row and concept 5 would always be 0. It has no marks, so it can be repeated
        // without touching the values.
        const QString liquidadas = QStringLiteral("SELECT x.Nro FROM CtaCteKg x WHERE x.ComprobSecId IN (8, 100) AND x.Nro IS NOT NULL");
        QStringList partes;
        // The first part names the columns of the whole union. As an aggregate without GROUP BY it
        // returns one row even when nothing matches, and the outer COALESCE makes that row 0
        // instead of null; concepts 2 to 6 work the same way.
        partes << QStringLiteral("SELECT 1 AS Nro, 'Kilos Entregados' AS Concepto, COALESCE(SUM(Debe), 0) AS Kilos FROM CtaCteKg "
                                 "WHERE TipoMovimientoId = 1 AND FMovimiento >= ? AND FMovimiento < ? AND ContratoId") +
                      conSel({desde, hasta});
        partes << QStringLiteral("SELECT 2, 'Kilos Vendidos ', COALESCE(SUM(Haber), 0) FROM CtaCteKg WHERE TipoMovimientoId = 2 "
                                 "AND ComprobSecId IS NULL AND FMovimiento >= ? AND FMovimiento < ? AND ContratoId") +
                      conSel({desde, hasta});
        // The difference is taken per waybill, with a missing weight counted as 0, and then
        // summed. A load of 30000 and a discharge of 29900 add 100; a discharge above the load
        // subtracts.
        partes << QStringLiteral("SELECT 3, 'Dif.Carga Descarga', COALESCE(SUM(COALESCE(PesoNetoCarga, 0) - COALESCE(PesoNetoDescarga, 0)), 0) "
                                 "FROM CartasPorte WHERE FEmision >= ? AND FEmision < ? AND ContratoId") +
                      conSel({desde, hasta});
        partes << QStringLiteral("SELECT 4, 'Mermas', COALESCE(SUM(TotalMermas), 0) FROM CartasPorte WHERE FEmision >= ? AND FEmision < ? "
                                 "AND ContratoId") +
                      conSel({desde, hasta});
        // Concepts 5 and 6 split the same fixings by whether their id is in the liquidated list,
        // so a fixing never counts in both. Only this one joins the contract as k, needed for the
        // buyer exclusion below.
        QString pendientes = QStringLiteral("SELECT 5, 'Ventas Pendientes de Liq.', COALESCE(SUM(f.Kg), 0) FROM Fijaciones f "
                                            "INNER JOIN Contratos k ON f.ContratoId = k.ContratoId WHERE f.FOperacion >= ? AND f.FOperacion < ? "
                                            "AND f.FijacionId NOT IN (") +
                             liquidadas + QStringLiteral(") AND f.ContratoId") + conSel({desde, hasta});
        // An optional account whose buyers are left out of the pending sales. Its condition is
        // appended after the selection, so its value is pushed after the ones conSel added. Text
        // that is not a number converts to 0.
        const QString excluido = ValorOpcion(QStringLiteral("InstFichaCompradorExcluido")).trimmed();
        if (!excluido.isEmpty()) {
            pendientes += QStringLiteral(" AND k.CompradorId NOT IN (SELECT ClienteId FROM Clientes WHERE NroCtaCte = ?)");
            v << excluido.toLongLong();
        }
        partes << pendientes;
        partes << QStringLiteral("SELECT 6, 'Ventas Liquidadas', COALESCE(SUM(f.Kg), 0) FROM Fijaciones f WHERE f.FOperacion >= ? "
                                 "AND f.FOperacion < ? AND f.FijacionId IN (") +
                      liquidadas + QStringLiteral(") AND f.ContratoId") + conSel({desde, hasta});
        // Las transferencias a otros compradores y de otros compradores (del comprador y la especie pedidos).
        if (lngCompradorId != 0 && intcerealid != 0) {
            const bool excluye = Opcion(QStringLiteral("InstExcluyeRecibidos"));
            // Serves both directions by swapping which end of the transfer is the buyer's
            // contract, kp, and which is the other's, ko. Requiring a different buyer at the other
            // end leaves out transfers between two contracts of the same buyer. Only the number,
            // the label and the column names are pasted into the text, and they come from the two
            // calls below.
            const auto transferencias = [&](int nro, const QString& concepto, const QString& propio, const QString& otro) {
                QString sql = QStringLiteral("SELECT %1, '%2' || TRIM(ot.Nombre), COALESCE(SUM(t.Kg), 0) FROM Transferencias t "
                                             "INNER JOIN Contratos kp ON t.%3 = kp.ContratoId INNER JOIN Contratos ko ON t.%4 = ko.ContratoId "
                                             "INNER JOIN Clientes ot ON ko.CompradorId = ot.ClienteId WHERE t.Fecha >= ? AND t.Fecha < ? "
                                             "AND kp.CompradorId = ? AND ko.CompradorId <> ? AND kp.ONCCAEspecieId = ?")
                                  .arg(QString::number(nro), concepto, propio, otro);
                // Five values for the five marks in the text, with the buyer twice: once for the
                // own end and once to rule it out at the other.
                v << desde << hasta << lngCompradorId << lngCompradorId << intcerealid;
                if (excluye) sql += QStringLiteral(" AND ko.ContratoId") + conSel({});
                // One row per name of the other party. Being grouped, a concept without transfers
                // gives no row at all, unlike the first six, which appear with 0.
                return sql + QStringLiteral(" GROUP BY TRIM(ot.Nombre)");
            };
            // When the buyer's contract is the origin the kilos went out, and when it is the
            // destination they came in.
            partes << transferencias(7, QStringLiteral("Transf.Realiz. a "), QStringLiteral("ContratoOrigenId"), QStringLiteral("ContratoDestinoId"));
            partes << transferencias(8, QStringLiteral("Transf.Recibidas de "), QStringLiteral("ContratoDestinoId"),
                                     QStringLiteral("ContratoOrigenId"));
        }
        // Sorts by concept number and then by label, so the transfers come out by the other
        // party's name within each direction. UNION ALL keeps every row as it is.
        return GetRs(partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2"), v);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenFichaComprador"))
}

// ---- contratos sin movimientos

Recordset clsCtaCteKg::GetResumenContratos(qint64 lngCompradorId, qint64 lngCorredorId, int intcerealid, const QDate& dtehasta,
                                           int intSoloSalidas, int intDeshabilitado) {
    try {
        QVariantList v;
        // Writes the same filters for the outer query and for the subquery, which use different
        // aliases for the contract and the client. Each call also pushes its own values, so it
        // must run at the point where its text is added.
        const auto filtros = [&](const QString& c, const QString& cli) {
            QString sql;
            if (lngCompradorId != 0) {
                sql += QStringLiteral(" AND %1.CompradorId = ?").arg(c);
                v << lngCompradorId;
            }
            if (lngCorredorId != 0) {
                sql += QStringLiteral(" AND %1.CorredorId = ?").arg(c);
                v << lngCorredorId;
            }
            if (intcerealid != 0) {
                sql += QStringLiteral(" AND %1.ONCCAEspecieId = ?").arg(c);
                v << intcerealid;
            }
            if (intSoloSalidas == 1) {
                sql += QStringLiteral(" AND %1.NroCtaCte <> ?").arg(cli);
                v << basCartasPorte::CuentaEmpresa;
            }
            return sql;
        };
        QString sql = QStringLiteral("SELECT Contratos.*, Clientes.Nombre AS Comprador, Clientes.NroCtaCte FROM Contratos "
                                     "INNER JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId WHERE Contratos.Cumplido = 0");
        sql += filtros(QStringLiteral("Contratos"), QStringLiteral("Clientes"));
        // The inner join to the contracts keeps null ids out of the list, which NOT IN could not
        // cope with. Repeating the filters inside only shortens the list, since a contract they
        // leave out is not in the outer query either.
        sql += QStringLiteral(" AND Contratos.ContratoId NOT IN (SELECT DISTINCT CtaCteKg.ContratoId FROM CtaCteKg "
                              "INNER JOIN Contratos c ON CtaCteKg.ContratoId = c.ContratoId INNER JOIN Clientes cc ON c.CompradorId = cc.ClienteId "
                              "WHERE c.Cumplido = 0 AND CtaCteKg.FMovimiento < ?");
        // The date mark stands between the two groups of filters, so its value has to be pushed
        // after the first call to filtros and before the second.
        v << DiaSaldosKg(dtehasta.addDays(1));
        sql += filtros(QStringLiteral("c"), QStringLiteral("cc")) + QLatin1Char(')');
        if (intDeshabilitado == 1) sql += QStringLiteral(" AND Contratos.Recibido <> 1");
        // Contracts without a number come first, and the id settles the order among them and among
        // repeated numbers.
        sql += QStringLiteral(" ORDER BY %1, Contratos.ContratoId").arg(NulosPrimeroSaldosKg(QStringLiteral("Contratos.NroContrato")));
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenContratos"))
}
