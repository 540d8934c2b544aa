// clsCtaCteKg: los resúmenes de la cuenta de kilos (el de los contratos, el de una selección y el de
// los comprobantes de corredores), las sumas de un contrato antes de una fecha, las listas de partes,
// el saldo corrido de sus reportes (9, 35 y 10) y las palabras de la caja de comandos que los imprimen.
//
// Los números de los documentos los escribe el programa ("0001-00000345", basCartasPorte): las
// consultas traen el punto y el número. Toda fecha y todo valor de los filtros van ligados.
#include "grain/clsCtaCteKg.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"

using basConexiones::GetRs;

// Carries the choices of GetResumenKg to LeerResumenKg and CondicionesContrato, so the movements,
// the contracts without movements and the previous balance are all filtered from the same values.
struct clsCtaCteKg::SeleccionKg {
    // Both days belong to the period: PeriodoKg moves the upper limit to the start of the day
    // after `hasta`.
    QDate desde, hasta;
    // A 0 in these ids, or in `cereal`, means no filter on that column.
    qint64 comprador = 0, contrato = 0, corredor = 0;
    int cereal = 0;
    QString cosecha;              // tal como llegó (el filtro la compara sin blancos)
    bool porFecha = false, soloSalidas = false, todos = false, retiros = false, exportacion = false;
};

namespace {

// Midnight of the day as a date and time, so that it compares cleanly with columns that also hold
// an hour.
QVariant DiaResumenKg(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// El período en días enteros: del primer momento de `desde` a antes del día siguiente a `hasta`.
QString PeriodoKg(const QString& columna, const QDate& desde, const QDate& hasta, QVariantList& valores) {
    // Adds exactly two values, in the order of the two placeholders returned. The caller must
    // append the text at this same point of its SQL, or the later values shift.
    valores << DiaResumenKg(desde) << DiaResumenKg(hasta.addDays(1));
    // The upper limit is exclusive. For March 1 to March 31 the limits are March 1 00:00 and April
    // 1 00:00, so a movement of March 31 at 18:30 is in and one of April 1 at 00:00 is out.
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(columna);
}

// El número de un documento a partir de las dos columnas que trae la consulta (vacío si no hay).
basCartasPorte::ColumnaArmada NumeroArmadoKg(const QString& nombre, const QString& prefijo, const QString& nro) {
    // The column names are captured by value because the function is called later, row by row,
    // when the parameters of this one no longer exist.
    return {nombre, Ado::adVarWChar, [prefijo, nro](const Recordset& r) {
                // The text is empty just when both parts are null; with one of them present,
                // NumeroTexto still writes the number.
                const QVariant p = r.Valor(prefijo), n = r.Valor(nro);
                return p.isNull() && n.isNull() ? QVariant(QString()) : QVariant(basCartasPorte::NumeroTexto(p, n));
            }};
}

// Swaps the prefix and number columns for a single text column called `nombre`. The reports of a
// selection and of the broker vouchers use it; LeerResumenKg calls ConColumnasArmadas itself
// because it also builds a date.
Recordset ConNumeroKg(Recordset leidas, const QString& nombre, const QString& prefijo, const QString& nro) {
    return basCartasPorte::ConColumnasArmadas(std::move(leidas), {prefijo, nro}, {NumeroArmadoKg(nombre, prefijo, nro)});
}

// Una columna que puede ser nula, ordenada igual en los dos motores: los nulos primero.
QString NulosPrimeroKg(const QString& columna) { return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(columna); }

// True means there is nothing to print and the user has already been told, so the caller just
// returns false without showing a second message.
bool SinFilasKg(const Recordset& r) {
    if (r.RecordCount() > 0) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
    return true;
}

// Las listas de partes de los combos: cada parte una vez, por nombre.
Recordset PartesKg(const QString& tabla, const QString& columna, const QString& condicion = QString()) {
    // The inner join leaves out clients that the given column never mentions, and DISTINCT folds
    // those mentioned many times. ClienteId settles the order of two clients with the same name.
    // `condicion` is glued right after the join, so it must bring its own leading space and WHERE.
    return GetRs(QStringLiteral("SELECT DISTINCT Clientes.ClienteId, Clientes.Nombre FROM Clientes INNER JOIN %1 ON Clientes.ClienteId = %2%3 "
                                "ORDER BY Clientes.Nombre, Clientes.ClienteId")
                     .arg(tabla, columna, condicion));
}

} // namespace

// ---- el resumen de kilos de los contratos

QString clsCtaCteKg::CondicionesContrato(const SeleccionKg& s, const QString& c, const QString& cli, bool movimientos,
                                         QVariantList& valores) {
    // Each piece begins with AND, so the caller's SQL must already have a condition after WHERE. A
    // value is added right after its placeholder, which keeps text and values in step. An empty
    // `cli` marks the subquery of the previous balance, which has no join to Clientes.
    QString sql;
    if (s.comprador != 0) {
        sql += QStringLiteral(" AND %1.CompradorId = ?").arg(c);
        valores << s.comprador;
    }
    if (s.corredor != 0) {
        sql += QStringLiteral(" AND %1.CorredorId = ?").arg(c);
        valores << s.corredor;
    }
    // The subquery skips the species filter because it groups by species and is then joined to the
    // row's own species. The outer query has already narrowed the rows, so the result is the same.
    if (s.cereal != 0 && !cli.isEmpty()) {
        sql += QStringLiteral(" AND %1.ONCCAEspecieId = ?").arg(c);
        valores << s.cereal;
    }
    if (s.contrato != 0) {
        sql += QStringLiteral(" AND %1.ContratoId = ?").arg(c);
        valores << s.contrato;
    }
    // Blanks are removed on both sides: a harvest typed with a trailing space still matches, and
    // one made up of blanks alone counts as no filter.
    if (!s.cosecha.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND RTRIM(%1.Cosecha) = ?").arg(c);
        valores << s.cosecha.trimmed();
    }
    // Withdrawals are recognised by the text of the contract number: RET followed further on by
    // PROD, in upper or lower case, as in "Ret. Prod. 12". The percent signs survive arg() because
    // it replaces only those followed by a digit.
    if (movimientos && s.retiros) sql += QStringLiteral(" AND UPPER(%1.NroContrato) LIKE '%RET%PROD%'").arg(c);
    // Needs the client's account number, hence the check on `cli`. A contract whose buyer has no
    // client row is left out as well, since a comparison with null is not true in SQL.
    if (s.soloSalidas && !cli.isEmpty()) {
        sql += QStringLiteral(" AND %1.NroCtaCte <> ?").arg(cli);
        valores << basCartasPorte::CuentaEmpresa;
    }
    if (movimientos && s.exportacion) sql += QStringLiteral(" AND %1.Exportacion = 1").arg(c);
    if (!s.todos) sql += QStringLiteral(" AND %1.Recibido <> 1").arg(c);
    return sql;
}

// Builds one SQL text in two variants with a single lambda. Both must give the same column names
// in the same order, because either result goes to the same report: a column added to one branch
// has to be added to the other.
Recordset clsCtaCteKg::LeerResumenKg(const SeleccionKg& s) {
    const bool reemplazo = Opcion(QStringLiteral("InstCartaPorteReemplazo"));
    // Las columnas de las dos consultas (los movimientos y, si no hay, los contratos sin movimientos),
    // con el saldo anterior del cereal de cada renglón y los argumentos como columnas.
    const auto armar = [&](bool sinMovimientos) {
        // The values must be added in the order in which the placeholders appear in the text: the
        // eight argument columns, the date and filters of the previous balance, the period, and
        // last the outer filters. Moving a block of SQL means moving its values too.
        QVariantList valores;
        // Without a chosen buyer the column holds a fixed text instead of a name, so all the rows
        // share one heading.
        const QString comprador = s.comprador != 0 ? QStringLiteral("Clientes.Nombre") : QStringLiteral("'TODOS '");
        QString sql = QStringLiteral("SELECT ") + comprador + QStringLiteral(" AS Comprador, ");
        // These contracts have no movement to read from, so the columns are constants. The nulls
        // carry a CAST to give them a type, and the amounts are 0 so that the running balance does
        // not change.
        if (sinMovimientos) {
            sql += QStringLiteral(
                "0 AS TipoMovimientoId, CAST(NULL AS INTEGER) AS ComprobSecId, 'SIN MOVIMIENTOS' AS NombreP, "
                "CAST(NULL AS VARCHAR(10)) AS FechaSec, CAST(NULL AS VARCHAR(10)) AS FMovimiento2, "
                "CAST(NULL AS VARCHAR(30)) AS NroContrato, 0 AS Numero, Corredor.Nombre AS Corredor, '' AS Movimiento, "
                "CAST(NULL AS INTEGER) AS NroPrefijo, CAST(NULL AS INTEGER) AS NroNumero, ONCCAEspecies.Nombre AS Cereal, "
                "0 AS precioquintal, 0 AS montototal, 0 AS kilos, 0 AS Debe, 0 AS Haber, ");
        } else {
            // In the export listing, types 1 and 2 get fixed names and the rest keep the name from
            // their table.
            const QString nombreP = s.exportacion ? QStringLiteral("CASE WHEN CtaCteKg.TipoMovimientoId = 1 THEN 'REMITO' "
                                                                   "WHEN CtaCteKg.TipoMovimientoId = 2 THEN 'VENTA' "
                                                                   "ELSE TiposMovimientos.Nombre END")
                                                  : QStringLiteral("TiposMovimientos.Nombre");
            // Decides which document a row shows: its own number for type 1 or when there is no
            // broker voucher, and the voucher's number otherwise. A row of type 2 with
            // ComprobSecId 8 shows PrefijoSec and NroSec. Prefix and number share this condition
            // so that they never come from different documents.
            const QString propio = QStringLiteral("CtaCteKg.TipoMovimientoId = 1 OR CtaCteKg.ComprobSecId IS NULL");
            // For type 1 the columns precioquintal and montototal do not hold money: they carry
            // the net loading and unloading weights of the waybill. Whoever adds or formats them
            // must look at TipoMovimientoId first.
            sql += QStringLiteral(
                       "CtaCteKg.TipoMovimientoId, CtaCteKg.ComprobSecId, %1 AS NombreP, CtaCteKg.FComprobSec AS FechaSec, "
                       "CtaCteKg.FMovimiento AS FMovimiento2, Contratos.NroContrato, CtaCteKg.Nro AS Numero, "
                       "Corredor.Nombre AS Corredor, "
                       "CASE WHEN CtaCteKg.ComprobSecId IS NULL THEN TiposMovimientos.Nombre ELSE TM.Nombre END AS Movimiento, "
                       "CASE WHEN %2 THEN CtaCteKg.Prefijo ELSE CtaCteKg.PrefijoSec END AS NroPrefijo, "
                       "CASE WHEN %2 THEN CtaCteKg.Nro ELSE CtaCteKg.NroSec END AS NroNumero, ONCCAEspecies.Nombre AS Cereal, "
                       "CASE WHEN CtaCteKg.TipoMovimientoId = 1 THEN CartasPorte.PesoNetoCarga ELSE CtaCteKg.PrecioQuintal END AS precioquintal, "
                       "CASE WHEN CtaCteKg.TipoMovimientoId = 1 THEN CartasPorte.PesoNetoDescarga ELSE CtaCteKg.MontoTotal END AS montototal, "
                       "CtaCteKg.Kilos AS kilos, CtaCteKg.Debe, CtaCteKg.Haber, ")
                       .arg(nombreP, propio);
        }
        sql += QStringLiteral("Contratos.KgPactados, Contratos.ObservFij, Contratos.Porcentaje, Contratos.NroConvenio, "
                              "Contratos.ContratoId, Contratos.ffijacion1, ");
        if (sinMovimientos) {
            sql += QStringLiteral("CAST(NULL AS INTEGER) AS fijacionid, Contratos.ContratoId AS contrato, Contratos.Cosecha AS COCECHAS, "
                                  "'' AS Observaciones, ");
        } else {
            // The CASE is left open here on purpose: the replacement branch may be added next, and
            // the text that follows closes it with END.
            sql += QStringLiteral("CtaCteKg.FijacionId AS fijacionid, CtaCteKg.ContratoId AS contrato, Contratos.Cosecha AS COCECHAS, CASE ");
            if (reemplazo)
                sql += QStringLiteral("WHEN COALESCE(CartasPorte.NroR, 0) <> 0 THEN 'Reemp.' || CAST(CartasPorte.NroR AS VARCHAR(20)) ");
            // A row without a broker voucher takes its remarks from the fixation, joined with the
            // sale condition; one with a voucher takes the voucher's. The replacement branch goes
            // before these because CASE stops at the first match: with NroR 45 the remark is
            // "Reemp.45" in either case.
            sql += QStringLiteral("WHEN CtaCteKg.ComprobSecId IS NULL THEN TRIM(Fijaciones.Observaciones) || ' ' || TRIM(Fijaciones.CondicionVenta) "
                                  "ELSE ComprobantesCorredor.Observaciones END AS Observaciones, ");
        }
        // Los nombres repetidos (Deshabilitado, Corredor y el contrato pedido junto al ContratoId del
        // renglón): el segundo de cada uno con su propio nombre.
        sql += s.todos ? QStringLiteral("0 AS Deshabilitado, ") : QStringLiteral("CAST(NULL AS INTEGER) AS Deshabilitado, ");
        // The filters travel as columns of each row so that the report can print them. The CAST
        // gives a type to a parameter that has no column beside it to take one from.
        sql += QStringLiteral("ant.SaldoAnt, CAST(? AS VARCHAR(10)) AS dtedesde, CAST(? AS VARCHAR(10)) AS dtehasta, "
                              "CAST(? AS INTEGER) AS compradorid, CAST(? AS INTEGER) AS corredorid, CAST(? AS INTEGER) AS contratoid2, "
                              "CAST(? AS INTEGER) AS cerealid, CAST(? AS INTEGER) AS solosalidas, CAST(? AS VARCHAR(255)) AS Cosecha, ");
        // Eight values for the eight placeholders just written, in the same order. The dates go as
        // formatted text because here they are for printing, not for comparing.
        valores << Formato::Fecha(s.desde) << Formato::Fecha(s.hasta) << s.comprador << s.corredor << s.contrato << s.cereal
                << (s.soloSalidas ? 1 : 0) << (s.cosecha.isNull() ? QStringLiteral("") : s.cosecha);
        sql += s.todos ? QStringLiteral("0 AS Deshabilitado2, ") : QStringLiteral("1 AS Deshabilitado2, ");
        sql += QStringLiteral("COALESCE(Corredor.Nombre, '') AS Corredor2, ");
        sql += s.exportacion ? QStringLiteral("Contratos.Exportacion AS exportacion") : QStringLiteral("0 AS exportacion");

        sql += QStringLiteral(" FROM Contratos ");
        // This join turns the result from one row per contract into one row per movement. Without
        // it, each contract appears once.
        if (!sinMovimientos) sql += QStringLiteral("INNER JOIN CtaCteKg ON Contratos.ContratoId = CtaCteKg.ContratoId ");
        sql += QStringLiteral("INNER JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId ");
        // The table of types is joined twice: once for the type of the movement and once, as TM,
        // for the class of the broker voucher. Both are left joins, so a movement without a
        // voucher stays in.
        if (!sinMovimientos)
            sql += QStringLiteral("LEFT JOIN TiposMovimientos ON CtaCteKg.TipoMovimientoId = TiposMovimientos.TipoMovimientoId "
                                  "LEFT JOIN TiposMovimientos TM ON CtaCteKg.ComprobSecId = TM.TipoMovimientoId ");
        sql += QStringLiteral("LEFT JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId ");
        // Left joins again: a movement may have no voucher or no fixation, and an inner join would
        // drop it and break the running balance.
        if (!sinMovimientos)
            sql += QStringLiteral("LEFT JOIN ComprobantesCorredor ON CtaCteKg.ComprobanteCorredorId = ComprobantesCorredor.ComprobanteCorredorId "
                                  "LEFT JOIN Fijaciones ON CtaCteKg.FijacionId = Fijaciones.FijacionId ");
        sql += QStringLiteral("LEFT JOIN Clientes Corredor ON Contratos.CorredorId = Corredor.ClienteId ");
        if (!sinMovimientos) sql += QStringLiteral("LEFT JOIN CartasPorte ON CtaCteKg.CartaPorteId = CartasPorte.CartaPorteId ");
        // El saldo anterior de cada cereal: una sola lectura agrupada con la misma selección de
        // contratos (sin la de la empresa; los contratos sin movimientos, tampoco retiros ni
        // exportación).
        sql += QStringLiteral("LEFT JOIN (SELECT c.ONCCAEspecieId AS EspecieAnt, SUM(cc.Debe - cc.Haber) AS SaldoAnt FROM CtaCteKg cc "
                              "INNER JOIN Contratos c ON cc.ContratoId = c.ContratoId WHERE cc.FMovimiento < ?");
        // Strictly before the first day, while the period starts at that same instant. A movement
        // of `desde` therefore counts in the rows and not in the previous balance, and none is
        // added twice.
        valores << DiaResumenKg(s.desde);
        // The empty client alias switches off the conditions that need Clientes. These values go
        // in before those of the period because the subquery comes earlier in the text.
        sql += CondicionesContrato(s, QStringLiteral("c"), QString(), !sinMovimientos, valores);
        // A species with no earlier movements has no row in `ant`, so SaldoAnt arrives null; the
        // group header of the report turns it into 0.
        sql += QStringLiteral(" GROUP BY c.ONCCAEspecieId) ant ON ant.EspecieAnt = Contratos.ONCCAEspecieId WHERE ");
        if (sinMovimientos) {
            // Gives the WHERE a first condition, which the filters need because they all start
            // with AND. There is no period in this variant: the dates do not choose contracts.
            sql += QStringLiteral("Contratos.ContratoId <> 0");
        } else {
            sql += PeriodoKg(QStringLiteral("CtaCteKg.FMovimiento"), s.desde, s.hasta, valores);
            // A movement with zero in both Debe and Haber is shown if it has a broker voucher: it
            // does not change the balance, but it does document a price and an amount.
            sql += QStringLiteral(" AND ((CtaCteKg.Debe <> 0 OR CtaCteKg.Haber <> 0) OR CtaCteKg.ComprobSecId IS NOT NULL)");
        }
        // The same filters as in the previous balance, now with the Clientes alias, which switches
        // on the species and the company account conditions.
        sql += CondicionesContrato(s, QStringLiteral("Contratos"), QStringLiteral("Clientes"), !sinMovimientos, valores);
        // The species comes first in the three orders because the running balance restarts with
        // each group: rows of one species must come together. The last key is unique to the row,
        // so ties come out in the same order on each run.
        if (sinMovimientos)
            sql += QStringLiteral(" ORDER BY ONCCAEspecies.Nombre, Contratos.ContratoId");
        else if (s.porFecha)
            sql += QStringLiteral(" ORDER BY ONCCAEspecies.Nombre, CtaCteKg.FMovimiento, CtaCteKg.CtaCteKgId");
        else
            sql += QStringLiteral(" ORDER BY ONCCAEspecies.Nombre, %1%2, CtaCteKg.TipoMovimientoId, %3, CtaCteKg.CtaCteKgId")
                       .arg(Opcion(QStringLiteral("InstOrdenPorContrato")) ? QStringLiteral("Contratos.ContratoId, ") : QString(),
                            NulosPrimeroKg(QStringLiteral("Contratos.NroContrato")), NulosPrimeroKg(QStringLiteral("CtaCteKg.Nro")));
        // La fecha del renglón (la del comprobante de corredor en los suyos) y el número los pone el
        // programa, en el lugar de las columnas que los traen.
        return basCartasPorte::ConColumnasArmadas(
            GetRs(sql, valores), {QStringLiteral("FechaSec"), QStringLiteral("NroPrefijo"), QStringLiteral("NroNumero")},
            {{QStringLiteral("FMovimiento"), Ado::adDBTimeStamp,
              [](const Recordset& r) {
                  // A row with a broker voucher is dated by the voucher, but the period and the
                  // date order in the SQL go by the movement. A printed date may therefore fall
                  // outside the requested period or look out of sequence.
                  return r.Valor(QStringLiteral("ComprobSecId")).isNull() ? r.Valor(QStringLiteral("FMovimiento2"))
                                                                            : r.Valor(QStringLiteral("FechaSec"));
              }},
             NumeroArmadoKg(QStringLiteral("NRO"), QStringLiteral("NroPrefijo"), QStringLiteral("NroNumero"))});
    };
    Recordset filas = armar(false);
    // The second query runs only when no movement at all passes the filters. If a single contract
    // has movements, those without any are not listed.
    if (filas.RecordCount() == 0) filas = armar(true);
    return filas;
}

// Gathers the arguments, reads the rows and picks the report. It returns false when there is
// nothing to print, and otherwise what the report server answers.
bool clsCtaCteKg::GetResumenKg(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                               qint64 lngCorredorId, int intcerealid, const QString& strCosecha, bool blnFecha, bool blnSoloSalidas,
                               bool HabilitadosDeshabilitados, bool blnRetiros, bool blnexportacion) {
    try {
        SeleccionKg s;
        s.desde = dteDesde;
        s.hasta = dtehasta;
        s.comprador = lngCompradorId;
        s.contrato = LngContratoId;
        s.corredor = lngCorredorId;
        s.cereal = intcerealid;
        s.cosecha = strCosecha;
        s.porFecha = blnFecha;
        s.soloSalidas = blnSoloSalidas;
        // True brings in the received contracts too; false keeps those with Recibido other than 1.
        s.todos = HabilitadosDeshabilitados;
        s.retiros = blnRetiros;
        s.exportacion = blnexportacion;
        Recordset filas = LeerResumenKg(s);
        // Reaching this point empty means that both queries failed to find rows: neither movements
        // nor contracts match the filters.
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen datos para mostrar"), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLD3"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLD4"), Formato::Fecha(dtehasta));
        // The same flag set the order of the rows in LeerResumenKg, so the report and the order
        // have to change together: 35 goes by date, 9 by contract.
        return srv.ShowReportRS(blnFecha ? 35 : 9, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenKg"))
}

// Returns the two sums apart, through the reference arguments, instead of their difference. The
// limit is the midnight at which dteDesde begins, so that day's movements are left for the period
// that follows.
void clsCtaCteKg::getMovimientosAnteriores(const QDate& dteDesde, qint64 LngContratoId, Importe& sngDebe, Importe& sngHaber) {
    try {
        Recordset r = GetRs(QStringLiteral("SELECT SUM(Debe) AS debe, SUM(Haber) AS haber FROM CtaCteKg WHERE ContratoId = ? AND FMovimiento < ?"),
                            {LngContratoId, DiaResumenKg(dteDesde)});
        sngDebe = r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
        sngHaber = r.RecordCount() > 0 ? Importe::Desde(r.Valor(1)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getMovimientosAnteriores"))
}

// ---- los movimientos de una selección

bool clsCtaCteKg::GetResumenKgSeleccion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                        int intcerealid, int intTipoMovimientoId, bool blnDetallado, qint64 lngCorredorId,
                                        const QString& strCosecha) {
    // Reads the previous balance first and then the movements, with that balance repeated as a
    // column, because the report takes its starting figure from the first row of the group.
    try {
        // El saldo anterior es el del comprador pedido (0 sin comprador): el mismo en cada renglón.
        Recordset ant = GetRs(QStringLiteral("SELECT COALESCE(SUM(cc.Debe - cc.Haber), 0) FROM CtaCteKg cc "
                                             "INNER JOIN Contratos c ON cc.ContratoId = c.ContratoId "
                                             "WHERE c.CompradorId = ? AND cc.FMovimiento < ?"),
                              {lngCompradorId, DiaResumenKg(dteDesde)});
        const Importe saldoAnt = ant.RecordCount() > 0 ? Importe::Desde(ant.Valor(0)) : Importe();
        // Goes first in the list because its placeholder is in the SELECT, before those of the
        // period and the filters.
        QVariantList valores{QVariant::fromValue(saldoAnt)};
        // The inner joins leave out movements whose type or buyer is not in its table. The species
        // is a left join, so a contract without one still appears, with an empty name.
        QString sql = QStringLiteral("SELECT %1 AS Comprador, CtaCteKg.FMovimiento, Contratos.NroContrato, ONCCAEspecies.Nombre AS Cereal, "
                                     "TiposMovimientos.Nombre AS Movimiento, CtaCteKg.Prefijo, CtaCteKg.Nro, CtaCteKg.Debe, CtaCteKg.Haber, "
                                     "CAST(? AS NUMERIC(18,4)) AS saldoAnt FROM CtaCteKg "
                                     "INNER JOIN Contratos ON CtaCteKg.ContratoId = Contratos.ContratoId "
                                     "INNER JOIN TiposMovimientos ON CtaCteKg.TipoMovimientoId = TiposMovimientos.TipoMovimientoId "
                                     "INNER JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
                                     "LEFT JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId WHERE ")
                          .arg(lngCompradorId != 0 ? QStringLiteral("Clientes.Nombre") : QStringLiteral("'TODOS '"));
        sql += PeriodoKg(QStringLiteral("CtaCteKg.FMovimiento"), dteDesde, dtehasta, valores);
        // Adds the condition and its value together or not at all, so an unused filter leaves no
        // loose value behind.
        const auto filtro = [&](bool dado, const QString& condicion, const QVariant& valor) {
            if (!dado) return;
            sql += condicion;
            valores << valor;
        };
        filtro(lngCompradorId != 0, QStringLiteral(" AND Contratos.CompradorId = ?"), lngCompradorId);
        filtro(lngCorredorId != 0, QStringLiteral(" AND Contratos.CorredorId = ?"), lngCorredorId);
        filtro(LngContratoId != 0, QStringLiteral(" AND Contratos.ContratoId = ?"), LngContratoId);
        filtro(intcerealid != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), intcerealid);
        filtro(intTipoMovimientoId != 0, QStringLiteral(" AND CtaCteKg.TipoMovimientoId = ?"), intTipoMovimientoId);
        filtro(!strCosecha.trimmed().isEmpty(), QStringLiteral(" AND RTRIM(Contratos.Cosecha) = ?"), strCosecha.trimmed());
        // Column 1 is the buyer's name, the group over which report 10 carries its balance; within
        // it the movements go by date. Columns that may be null go through NulosPrimeroKg, and the
        // row id settles the remaining ties.
        sql += QStringLiteral(" ORDER BY 1, CtaCteKg.FMovimiento, %1, %2, %3, CtaCteKg.CtaCteKgId")
                   .arg(NulosPrimeroKg(QStringLiteral("ONCCAEspecies.Nombre")), NulosPrimeroKg(QStringLiteral("CtaCteKg.Prefijo")),
                        NulosPrimeroKg(QStringLiteral("CtaCteKg.Nro")));
        Recordset filas = ConNumeroKg(GetRs(sql, valores), QStringLiteral("NRO"), QStringLiteral("Prefijo"), QStringLiteral("Nro"));
        if (SinFilasKg(filas)) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), Formato::Fecha(dtehasta));
        // The printed text follows the same test as the filter: a harvest of blanks filters
        // nothing and is shown as "Todas".
        srv.AgregarDatosReporte(QStringLiteral("FLDCosecha"), strCosecha.trimmed().isEmpty() ? QStringLiteral("Todas") : strCosecha);
        // Sent only when the detail is not wanted. Detail_Format looks for this value and hides
        // the rows when it is 1; if it is absent, the detail is printed.
        if (!blnDetallado) srv.AgregarDatosReporte(QStringLiteral("ALTA"), 1);
        return srv.ShowReportRS(10, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenKgSeleccion"))
}

// ---- listas de partes

Recordset clsCtaCteKg::getCompradores() {
    try {
        return PartesKg(QStringLiteral("Contratos"), QStringLiteral("Contratos.CompradorId"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCompradores"))
}

// The same list limited to export contracts: a buyer with one export contract among many others is
// included.
Recordset clsCtaCteKg::getCompradoresE() {
    try {
        return PartesKg(QStringLiteral("Contratos"), QStringLiteral("Contratos.CompradorId"), QStringLiteral(" WHERE Contratos.Exportacion = 1"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCompradoresE"))
}

// As getCompradores, but through the contract's broker; a contract without a broker adds nothing
// to the list.
Recordset clsCtaCteKg::getCorredores() {
    try {
        return PartesKg(QStringLiteral("Contratos"), QStringLiteral("Contratos.CorredorId"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCorredores"))
}

Recordset clsCtaCteKg::getCorredoresE() {
    try {
        return PartesKg(QStringLiteral("Contratos"), QStringLiteral("Contratos.CorredorId"), QStringLiteral(" WHERE Contratos.Exportacion = 1"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCorredoresE"))
}

// This list comes from the waybills and not from the contracts. The alias `pc` goes inside the
// table name because PartesKg pastes that text straight into the join.
Recordset clsCtaCteKg::getIntermediarios() {
    try {
        return PartesKg(QStringLiteral("CartasPorte pc"), QStringLiteral("pc.CtaOrden1Id"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getIntermediarios"))
}

// Twin of getIntermediarios over the second column, so one client may appear in both lists.
Recordset clsCtaCteKg::getResComercial() {
    try {
        return PartesKg(QStringLiteral("CartasPorte pc"), QStringLiteral("pc.CtaOrden2Id"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getResComercial"))
}

// ---- los comprobantes de corredores

bool clsCtaCteKg::GetResumenComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                         int intComprobanteId, int intCereal, const QString& strCosecha, bool blnVtaEjercicio,
                                         bool blnVtaMes) {
    // Lists only movements that have a broker voucher. The two flags choose which date the period
    // applies to, and the remaining filters are the same in the three cases.
    try {
        // The harvest is bound twice: here for the printed column, as it arrived, and later,
        // without blanks, for the filter. This one goes first because its placeholder is in the
        // SELECT.
        QVariantList valores{strCosecha.isNull() ? QStringLiteral("") : strCosecha};
        // Total treats a missing amount as 0: 1000 with a null BonifDto gives 1000, and with -50
        // gives 950. The text ends in AND, so one of the period branches must always follow.
        QString sql = QStringLiteral(
            "SELECT ONCCAEspecies.Nombre AS Cereal, Clientes.Nombre AS Comprador, Contratos.NroContrato, CtaCteKg.Nro, "
            "TM.Nombre AS Comprobante, CtaCteKg.PrefijoSec, CtaCteKg.NroSec, CtaCteKg.FComprobSec, CtaCteKg.PrecioQuintal, "
            "CtaCteKg.MontoTotal, CtaCteKg.Kilos, CtaCteKg.BonifDto, "
            "COALESCE(CtaCteKg.MontoTotal, 0) + COALESCE(CtaCteKg.BonifDto, 0) AS Total, CAST(? AS VARCHAR(255)) AS Cosecha "
            "FROM CtaCteKg INNER JOIN Contratos ON CtaCteKg.ContratoId = Contratos.ContratoId "
            "LEFT JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
            "LEFT JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
            "LEFT JOIN TiposMovimientos TM ON CtaCteKg.ComprobSecId = TM.TipoMovimientoId "
            "LEFT JOIN ComprobantesCorredor ON CtaCteKg.ComprobanteCorredorId = ComprobantesCorredor.ComprobanteCorredorId "
            "LEFT JOIN Fijaciones ON ComprobantesCorredor.FijacionId = Fijaciones.FijacionId "
            "WHERE CtaCteKg.ComprobSecId IS NOT NULL AND ");
        // With both flags set this branch wins. It asks for the fixation and the movement to fall
        // in the period, so a fixation of the period whose movement came later is left out.
        if (blnVtaEjercicio) {
            // Two calls in one expression, and C++ does not fix which runs first. It makes no
            // difference because both add the same pair of dates; with different periods they
            // would have to be separate statements.
            sql += QLatin1Char('(') + PeriodoKg(QStringLiteral("Fijaciones.FOperacion"), dteDesde, dtehasta, valores) +
                   QStringLiteral(" AND ") + PeriodoKg(QStringLiteral("CtaCteKg.FMovimiento"), dteDesde, dtehasta, valores) +
                   QLatin1Char(')');
        } else if (blnVtaMes) {
            // The date is the fixation's, reached through the voucher. A voucher without a
            // fixation has a null date and does not pass, despite the left join.
            sql += PeriodoKg(QStringLiteral("Fijaciones.FOperacion"), dteDesde, dtehasta, valores);
        } else {
            // With neither flag the period goes by the date of the movement, and vouchers without
            // a fixation are included.
            sql += PeriodoKg(QStringLiteral("CtaCteKg.FMovimiento"), dteDesde, dtehasta, valores);
        }
        const auto filtro = [&](bool dado, const QString& condicion, const QVariant& valor) {
            if (!dado) return;
            sql += condicion;
            valores << valor;
        };
        filtro(lngCompradorId != 0, QStringLiteral(" AND Contratos.CompradorId = ?"), lngCompradorId);
        filtro(LngContratoId != 0, QStringLiteral(" AND Contratos.ContratoId = ?"), LngContratoId);
        filtro(intComprobanteId != 0, QStringLiteral(" AND CtaCteKg.ComprobSecId = ?"), intComprobanteId);
        filtro(intCereal != 0, QStringLiteral(" AND Contratos.ONCCAEspecieId = ?"), intCereal);
        filtro(!strCosecha.trimmed().isEmpty(), QStringLiteral(" AND RTRIM(Contratos.Cosecha) = ?"), strCosecha.trimmed());
        // By species and then by voucher date, which need not be the date used for the period.
        sql += QStringLiteral(" ORDER BY %1, CtaCteKg.FComprobSec, %2, CtaCteKg.CtaCteKgId")
                   .arg(NulosPrimeroKg(QStringLiteral("ONCCAEspecies.Nombre")), NulosPrimeroKg(QStringLiteral("CtaCteKg.Nro")));
        Recordset filas = ConNumeroKg(GetRs(sql, valores), QStringLiteral("NROSEC"), QStringLiteral("PrefijoSec"), QStringLiteral("NroSec"));
        if (SinFilasKg(filas)) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN111"), Formato::Fecha(dtehasta));
        // Goes back to the first row before reading the voucher name for the heading. There is
        // certainly one, because SinFilasKg has already returned in the empty case.
        filas.MoveFirst();
        srv.AgregarDatosReporte(QStringLiteral("FLDTIPO"), filas.Valor(QStringLiteral("Comprobante")));
        return srv.ShowReportRS(22, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenComprobantes"))
}

// ---- el saldo corrido de los reportes 9, 35 y 10

namespace {

// El saldo corre por el grupo de afuera (el cereal; en el 10, el comprador) desde su saldo anterior.
void SaldoCorridoKg(const QString& clave) {
    using namespace Reportes;
    // The balance lives in SaldoCorriente, shared by the three routines. The header loads it at
    // the start of a group; when it is merely repeated, it must not load it again, or the balance
    // accumulated so far would be lost.
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), clave, [](rptReporte& r) {
        if (!r.EncabezadoRepetido()) r.SaldoCorriente = r.ImporteCampo(QStringLiteral("SaldoAnt"));
        // Sin renglones anteriores el saldo anterior es 0 (la consulta lo trae nulo).
        rptReporte::SetTexto(r.Ctl(GroupHeader1, QStringLiteral("fldSaldoAnt")), Formato::Numero(r.SaldoCorriente, 0));
    });
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), clave, [](rptReporte& r) {
        // Starting from 1000, a row with Debe 300 leaves 1300 and the next with Haber 500 leaves
        // 800. The sum depends on the order of the rows, which the SQL fixes.
        r.SaldoCorriente = r.SaldoCorriente + r.ImporteCampo(QStringLiteral("Debe")) - r.ImporteCampo(QStringLiteral("Haber"));
        rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("fldSaldo")), Formato::Numero(r.SaldoCorriente, 0));
        // Sin el detalle (ALTA = 1) quedan los encabezados y los totales.
        const auto alta = r.ValorNombrado(QStringLiteral("ALTA"));
        // The section is hidden after the row has been added, so the balance in the group footer
        // also counts what is not printed.
        if (alta && alta->toInt() == 1) r.Sections(Detail).Visible = false;
    });
    // Prints the balance left by the last row of the group, before the next header loads its own.
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), clave, [](rptReporte& r) {
        rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("fldSaldo_G1")), Formato::Numero(r.SaldoCorriente, 0));
    });
}

} // namespace

// First attaches the balance routines to the three reports and then registers the words. The
// answers are read by position, and the order of the prompts differs from one word to another.
ERP_REGISTRAR {
    for (const char* clave : {"9", "35", "10"}) SaldoCorridoKg(QString::fromLatin1(clave));

    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto desde = Fecha(QStringLiteral("Desde")), hasta = Fecha(QStringLiteral("Hasta"));
    const auto comprador = Entero(QStringLiteral("Cuenta del comprador (0 = todos)"));
    const auto contrato = Texto(QStringLiteral("Número de contrato (vacío = todos)"));
    const auto corredor = Entero(QStringLiteral("Cuenta del corredor (0 = todos)"));
    const auto cereal = Entero(QStringLiteral("Especie (0 = todas)"));
    const auto cosecha = Texto(QStringLiteral("Cosecha (vacía = todas)"));
    Registrar(QStringLiteral("GETRESUMENKG"), item,
              {desde, hasta, comprador, contrato, corredor, cereal, cosecha, SiNo(QStringLiteral("¿Ordenado por fecha?")),
               SiNo(QStringLiteral("¿Solo contratos de salida (sin los de la empresa)?")),
               SiNo(QStringLiteral("¿Incluye los contratos recibidos?")), SiNo(QStringLiteral("¿Solo retiros de productores?")),
               SiNo(QStringLiteral("¿Solo contratos de exportación?"))},
              [](const Respuestas& r) {
                  // Answer 9, about including received contracts, arrives as
                  // HabilitadosDeshabilitados. The last five answers are all yes or no, so the
                  // compiler would not notice two of them swapped.
                  clsCtaCteKg().GetResumenKg(r.Fecha(0), r.Fecha(1), basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("comprador")),
                                             basCartasPorte::ContratoDeNumero(r.Texto(3)), basCartasPorte::ParteDeCuenta(r.Entero(4), QStringLiteral("corredor")),
                                             r.EnteroInt(5), r.Texto(6), r.SiNo(7), r.SiNo(8), r.SiNo(9), r.SiNo(10), r.SiNo(11));
              });
    Registrar(QStringLiteral("GETRESUMENKGSELECCION"), item,
              {desde, hasta, comprador, contrato, cereal, Entero(QStringLiteral("Clase de movimiento (1 remito, 2 venta, 0 = todas)")),
               SiNo(QStringLiteral("¿Detallado?")), corredor, cosecha},
              [](const Respuestas& r) {
                  // In this word the species is answer 4 and the broker answer 7, unlike
                  // GETRESUMENKG, where they are 5 and 4.
                  clsCtaCteKg().GetResumenKgSeleccion(r.Fecha(0), r.Fecha(1), basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("comprador")),
                                                      basCartasPorte::ContratoDeNumero(r.Texto(3)), r.EnteroInt(4), r.EnteroInt(5), r.SiNo(6),
                                                      basCartasPorte::ParteDeCuenta(r.Entero(7), QStringLiteral("corredor")), r.Texto(8));
              });
    Registrar(QStringLiteral("GETRESUMENCOMPROBANTES"), item,
              {desde, hasta, comprador, contrato, Entero(QStringLiteral("Clase del comprobante de corredor (0 = todos)")), cereal,
               cosecha, SiNo(QStringLiteral("¿Por fecha de la fijación y del movimiento?")),
               SiNo(QStringLiteral("¿Por fecha de la fijación?"))},
              [](const Respuestas& r) {
                  // Answer 4 is the voucher class and 5 the species, both integers: the order must
                  // follow the parameters of GetResumenComprobantes. If 7 and 8 are both yes, 7
                  // decides.
                  clsCtaCteKg().GetResumenComprobantes(r.Fecha(0), r.Fecha(1), basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("comprador")),
                                                       basCartasPorte::ContratoDeNumero(r.Texto(3)), r.EnteroInt(4), r.EnteroInt(5), r.Texto(6),
                                                       r.SiNo(7), r.SiNo(8));
              });
}
