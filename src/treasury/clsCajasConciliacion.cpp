// clsCajas: la conciliación bancaria. Los renglones de banco que la ventana de conciliación muestra,
// las marcas que guarda (provisorias y de cierre), las de las cobranzas y del presupuesto, y las
// planillas impresas (217 bancos y caja, 2940 un cierre anterior, 271 el presupuesto).
#include "treasury/clsCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

// Las listas de ids van en tandas: ningún motor recibe más parámetros de los que admite.
constexpr size_t IdsPorTandaConc = 500;

/// Corre `sql` (con "%1" donde va la lista "?, ?, ...") sobre los ids en tandas; `antes` son los
/// valores que van delante de la lista.
void PorTandasConc(const QString& sql, const std::vector<qint64>& ids, const basConexiones::Valores& antes = {}) {
    // Each pass takes up to 500 ids, so 1200 ids become three statements of 500, 500 and 200. An
    // empty list runs nothing, which keeps an invalid "IN ()" from being built.
    for (size_t i = 0; i < ids.size(); i += IdsPorTandaConc) {
        const size_t fin = std::min(ids.size(), i + IdsPorTandaConc);
        // The fixed values are copied afresh for each batch and go ahead of the ids, because the
        // SET placeholders come before the WHERE list in the statement text.
        basConexiones::Valores v = antes;
        QStringList marcas;
        for (size_t k = i; k < fin; ++k) {
            v << ids[k];
            marcas << QStringLiteral("?");
        }
        // Each batch is a separate statement, so all-or-nothing across batches depends on the
        // transaction the calling method has open.
        basConexiones::Ejecutar(sql.arg(marcas.join(QStringLiteral(", "))), v);
    }
}

/// El primer instante después del día (las fechas pueden traer hora).
QDateTime DiaSiguienteConc(const QDate& d) { return QDateTime(d.addDays(1), QTime(0, 0)); }
// Start of the day. Paired with DiaSiguienteConc it gives half-open ranges: 10 to 12 March becomes
// >= 10 March 00:00 and < 13 March 00:00, so a movement at 18:30 on the 12th is included.
QDateTime DiaConc(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The LEFT JOIN keeps movements that have no client; the SELECTs handle those with a CASE on
// ClienteId. The trailing space matters because the WHERE is appended directly after this text.
const QString RenglonesConc = QStringLiteral(
    "FROM MovCajaDetalle INNER JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
    "LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId ");
// The outer parentheses are needed because this text is joined to other conditions with AND;
// without them the OR would let in lines of other accounts.
const QString ConImporteConc = QStringLiteral("(COALESCE(MovCajaDetalle.Debe, 0) <> 0 OR COALESCE(MovCajaDetalle.Haber, 0) <> 0)");
// A null state counts as 1, not reconciled. The update methods below write 0 for a closed line and
// 2 for a provisional mark, so "<> 0" picks open and provisional lines, while "= 1" leaves the
// provisional ones out.
const QString EstadoConc = QStringLiteral("COALESCE(MovCajaDetalle.noconciliado, 1)");

/// La parte con su número de cuenta ("10-PEREZ JUAN").
QString ParteConCuentaConc() {
    // The expression names Clientes, so the query that uses it must join that table, as
    // RenglonesConc does.
    return QStringLiteral("TRIM(%1) || '-' || Clientes.Nombre").arg(basConexiones::TextoNumero(QStringLiteral("Clientes.NroCtaCte")));
}

} // namespace

// With a last closing of 31 March, a line of 5 April is listed whatever its state, and one of 20
// March is listed if its state is 1 or 2. An invalid date means there was no closing and lists all
// the account's lines that have an amount. Saldo is a constant 0 here; no running balance is
// computed.
Recordset clsCajas::getMovimientosBancarios(qint64 lngCtaContableId, const QDate& dteFecha) {
    try {
        // The values follow the order of the placeholders: the account comes first because the
        // date condition is appended at the end of the WHERE.
        basConexiones::Valores v{lngCtaContableId};
        QString desde;
        if (dteFecha.isValid()) {
            // Después del último cierre, todos; hasta él, los que no quedaron cerrados.
            desde = QStringLiteral(" AND (MovCaja.Fecha >= ? OR %1 <> 0)").arg(EstadoConc);
            v << DiaSiguienteConc(dteFecha);
        }
        // The five texts go in with a single arg call, so they are replaced in one pass. The date
        // condition had its own %1 resolved earlier, when it was built. Without a due date on the
        // line, the movement date stands in for it.
        return GetRs(QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId AS movcajadetalleid, MovCaja.Fecha, "
                                    "CASE WHEN COALESCE(MovCaja.ClienteId, 0) = 0 THEN MovCaja.Nota ELSE %1 END AS Cliente, "
                                    "MovCajaDetalle.NroCheque AS nrocheque, COALESCE(MovCajaDetalle.Fvto, MovCaja.Fecha) AS Fvto, "
                                    "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber, 0 AS Saldo, "
                                    "%2 AS NoIngreso, MovCajaDetalle.SubGrupo, MovCaja.AsientoId AS NroAsiento %3"
                                    "WHERE MovCajaDetalle.CuentaContableId = ? AND %4%5 "
                                    "ORDER BY MovCaja.Fecha, MovCajaDetalle.MovCajaDetalleId")
                         .arg(ParteConCuentaConc(), EstadoConc, RenglonesConc, ConImporteConc, desde),
                     v);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getMovimientosBancarios"))
}

// Candidates for automatic matching: lines with a Debe, in state 1 exactly, whose movement has the
// given Rendicion. The date range is applied to the due date of the movement header, both days
// included, so a header without a due date is left out.
Recordset clsCajas::getMovimientosBancariosAuto(qint64 lngCtaContableId, int intMetodo, const QDate& dteFecha, const QDate& dteFechaH) {
    try {
        // NoIngreso is a constant 0 here, not the stored state, which is 1 for all the rows that
        // pass the filter. ORDER BY 5 refers to the fifth column, the due date that falls back to
        // the movement date.
        return GetRs(QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId AS movcajadetalleid, MovCaja.Fecha, "
                                    "CASE WHEN COALESCE(MovCaja.ClienteId, 0) = 0 THEN NULL ELSE %1 END AS Nombre, "
                                    "MovCajaDetalle.NroCheque AS nrocheque, COALESCE(MovCajaDetalle.Fvto, MovCaja.Fecha) AS Fvto, "
                                    "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber, 0 AS Saldo, "
                                    "0 AS NoIngreso, MovCajaDetalle.SubGrupo, MovCaja.AsientoId AS NroAsiento %2"
                                    "WHERE COALESCE(MovCajaDetalle.Debe, 0) <> 0 AND %3 = 1 AND MovCajaDetalle.CuentaContableId = ? "
                                    "AND MovCaja.Rendicion = ? AND MovCaja.Fvto >= ? AND MovCaja.Fvto < ? "
                                    "ORDER BY 5, MovCaja.Fecha, MovCajaDetalle.MovCajaDetalleId")
                         .arg(ParteConCuentaConc(), RenglonesConc, EstadoConc),
                     {lngCtaContableId, intMetodo, DiaConc(dteFecha), DiaSiguienteConc(dteFechaH)});
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getMovimientosBancariosAuto"))
}

// Writes the marks for cash lines and cereal vouchers from four id lists. Marking runs before
// unmarking, so an id present in both lists of a pair ends up as not reconciled. The date and
// balance are stored with provisional marks as well as with closing ones.
void clsCajas::ActualizaConciliacion(const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado,
                                     bool cerrar, const std::vector<qint64>& strConCereal,
                                     const std::vector<qint64>& strnoConCereal, const QDate& Fcierre, const Importe& sngSaldo) {
    try {
        // The four updates share one transaction, so cash lines and cereal vouchers change
        // together. CerrarConciliacion calls this method with its own transaction already open.
        basConexiones::Transaccion tr;
        // Mark 0 takes the line out of getMovimientosBancarios once its date falls within a closed
        // period; mark 2 keeps it listed there, because that query asks for a state other than 0.
        const int marca = cerrar ? 0 : 2;
        // All the lines of one call get the same date and balance. FilasConciliacionBancariaCierre
        // finds them again by Fcierre, and the closing report takes its balance from the first of
        // them.
        PorTandasConc(QStringLiteral("UPDATE MovCajaDetalle SET noconciliado = ?, Fcierre = ?, Saldo = ? WHERE MovCajaDetalleId IN (%1)"),
                  strConciliado, {marca, DiaConc(Fcierre), QVariant::fromValue(sngSaldo.Centavos())});
        // The date and balance are cleared along with the state; otherwise the line would still
        // appear in the report of the closing it was removed from.
        PorTandasConc(QStringLiteral("UPDATE MovCajaDetalle SET noconciliado = 1, Fcierre = NULL, Saldo = NULL WHERE MovCajaDetalleId IN (%1)"),
                  strnoConciliado);
        // Cereal vouchers get the state alone, with no closing date or balance, so the report of
        // an earlier closing, which searches by Fcierre in MovCajaDetalle, does not list them.
        PorTandasConc(QStringLiteral("UPDATE ComprobantesAsiento SET NoConciliado = ? WHERE ComprobanteAsientoId IN (%1)"), strConCereal,
                  {marca});
        PorTandasConc(QStringLiteral("UPDATE ComprobantesAsiento SET NoConciliado = 1 WHERE ComprobanteAsientoId IN (%1)"), strnoConCereal);
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ActualizaConciliacion"))
}

// Takes two balances: sngSaldo goes to the account in the chart of accounts, and sngSaldoRenglones
// is stored on the reconciled lines. They are separate arguments and should not be swapped.
void clsCajas::CerrarConciliacion(qint64 lngCtaContableId, const QDate& Fcierre, const Importe& sngSaldo,
                                  const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado,
                                  const std::vector<qint64>& strConCereal, const std::vector<qint64>& strnoConCereal,
                                  const Importe& sngSaldoRenglones) {
    try {
        // This outer transaction joins the account's balance with the marks, so that a failure
        // while marking lines does not leave the account closed on its own.
        basConexiones::Transaccion tr;
        ClsPlanCuentas().ActualizaSaldoConciliacion(DiaConc(Fcierre), sngSaldo, lngCtaContableId);
        // Passing true selects mark 0, the definitive one.
        ActualizaConciliacion(strConciliado, strnoConciliado, true, strConCereal, strnoConCereal, Fcierre, sngSaldoRenglones);
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.CerrarConciliacion"))
}

// Gives matched lines the provisional mark 2, so they are still listed and need a later closing to
// become 0. Saldo is left untouched, unlike in ActualizaConciliacion.
void clsCajas::ActualizaConciliacionAuto(const std::vector<qint64>& strConciliado, const QDate& Fcierre) {
    try {
        basConexiones::Transaccion tr;
        PorTandasConc(QStringLiteral("UPDATE MovCajaDetalle SET noconciliado = 2, Fcierre = ? WHERE MovCajaDetalleId IN (%1)"), strConciliado,
                  {DiaConc(Fcierre)});
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ActualizaConciliacionAuto"))
}

// CashFlow uses the opposite sense to noconciliado: 1 is marked and 0 is not. The second update
// wins if an id appears in both lists.
void clsCajas::ActualizaConciliacionCashFlow(const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado) {
    try {
        basConexiones::Transaccion tr;
        PorTandasConc(QStringLiteral("UPDATE CashFlow SET Estado = 1 WHERE CfId IN (%1)"), strConciliado);
        PorTandasConc(QStringLiteral("UPDATE CashFlow SET Estado = 0 WHERE CfId IN (%1)"), strnoConciliado);
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.ActualizaConciliacionCashFlow"))
}

// ---- planillas

Recordset clsCajas::FilasConciliacionBancaria(qint64 lngCtaContableId, const QDate& dteFecha, const QDate& hasta, bool solocheque,
                                              const QString& strSubGrupo) {
    // Values are added in the order in which their placeholders appear in the final text: account,
    // dates of the later lines, dates of the earlier lines, subgroup, and then those of the cereal
    // part. Moving a condition means moving its values too.
    basConexiones::Valores v{lngCtaContableId};
    // Después del último cierre (hasta el límite, si lo hay) o, hasta él, los que vencen después o no
    // quedaron cerrados. Sin cierre, todos son posteriores.
    QString posteriores = QStringLiteral("1 = 1");
    // With a closing on 31 March and a limit of 30 April, the later part covers >= 1 April and < 1
    // May.
    if (dteFecha.isValid()) {
        posteriores = QStringLiteral("MovCaja.Fecha >= ?");
        v << DiaSiguienteConc(dteFecha);
    }
    if (hasta.isValid()) {
        posteriores += QStringLiteral(" AND MovCaja.Fecha < ?");
        v << DiaSiguienteConc(hasta);
    }
    // "1 = 0" keeps the OR valid while selecting nothing, since without a closing the later part
    // already covers the lines.
    QString anteriores = QStringLiteral("1 = 0");
    if (dteFecha.isValid()) {
        // A line dated 20 March, already closed on 31 March but due on 10 April, is still listed
        // through the Fvto test. A null Fvto fails that test, so the state alone decides. The
        // upper limit date does not apply to this part.
        anteriores = QStringLiteral("MovCaja.Fecha < ? AND (MovCajaDetalle.Fvto >= ? OR %1 <> 0)").arg(EstadoConc);
        v << DiaSiguienteConc(dteFecha) << DiaSiguienteConc(dteFecha);
    }
    QString filtros;
    // Asks for state 1 exactly, so both closed lines and provisional marks are left out.
    if (solocheque) filtros += QStringLiteral(" AND %1 = 1").arg(EstadoConc);
    if (!strSubGrupo.isEmpty()) {
        filtros += QStringLiteral(" AND MovCajaDetalle.SubGrupo = ?");
        v << strSubGrupo;
    }
    // The later and earlier conditions each go in parentheses inside a common pair, so the account
    // condition and the extra filters apply to both.
    QString sql = QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId AS movcajadetalleid, MovCaja.Fecha, "
                                 "CASE WHEN COALESCE(MovCaja.ClienteId, 0) = 0 THEN MovCaja.Nota ELSE Clientes.Nombre END AS Cliente, "
                                 "MovCajaDetalle.NroCheque AS nrocheque, COALESCE(MovCajaDetalle.Fvto, MovCaja.Fecha) AS Fvto, "
                                 "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber, 0 AS Saldo, "
                                 "%1 AS NoIngreso %2"
                                 "WHERE MovCajaDetalle.CuentaContableId = ? AND %3 AND ((%4) OR (%5))%6")
                      .arg(EstadoConc, RenglonesConc, ConImporteConc, posteriores, anteriores, filtros);
    // The second SELECT must keep the same nine columns in the same order, because UNION ALL
    // matches them by position. Its first column holds ids of ComprobantesAsiento, not of
    // MovCajaDetalle; the fixed text in the cheque number column tells them apart. Without a
    // closing date, "1 = 1 OR" makes the last condition true for all rows.
    if (Opcion(QStringLiteral("ConciliacionCereales"))) {
        sql += QStringLiteral(
            " UNION ALL SELECT ComprobantesAsiento.ComprobanteAsientoId, ComprobantesCorredor.Fecha, Clientes.Nombre, '***Cereales', "
            "ComprobantesCorredor.Fecha, COALESCE(ComprobantesAsiento.Debe, 0), COALESCE(ComprobantesAsiento.Haber, 0), 0, "
            "COALESCE(ComprobantesAsiento.NoConciliado, 1) "
            "FROM ComprobantesAsiento INNER JOIN ComprobantesCorredor ON ComprobantesCorredor.ComprobanteCorredorId = ComprobantesAsiento.ComprobanteCorredorId "
            "LEFT JOIN Contratos ON Contratos.ContratoId = ComprobantesCorredor.ContratoId "
            "LEFT JOIN Clientes ON Clientes.ClienteId = Contratos.CompradorId "
            "WHERE ComprobantesAsiento.CuentaContableId = ? "
            "AND (COALESCE(ComprobantesAsiento.Debe, 0) <> 0 OR COALESCE(ComprobantesAsiento.Haber, 0) <> 0) "
            "AND (%1 COALESCE(ComprobantesAsiento.NoConciliado, 1) <> 0)")
                   .arg(dteFecha.isValid() ? QStringLiteral("ComprobantesCorredor.Fecha >= ? OR") : QStringLiteral("1 = 1 OR"));
        // These values go after those of the first SELECT because their placeholders come later in
        // the text.
        v << lngCtaContableId;
        if (dteFecha.isValid()) v << DiaSiguienteConc(dteFecha);
    }
    // Positions are used because the order applies to the whole union: 5 is the due date, 2 the
    // movement date and 1 the id, which breaks ties.
    sql += Opcion(QStringLiteral("ConciliacionPorVencimiento")) ? QStringLiteral(" ORDER BY 5, 2, 1") : QStringLiteral(" ORDER BY 2, 1");
    return GetRs(sql, v);
}

void clsCajas::getConciliacionBancaria(qint64 lngCtaContableId, const QDate& dteFecha, const Importe& sngSaldoInicial,
                                       const Importe& sngSaldoContable, const Importe& sngSaldoTecnico, const QString& strBanco,
                                       bool solocheque, const QString& strSubGrupo) {
    try {
        const Dialogos::ResultadoEntrada r =
            Dialogos::Entrada(QStringLiteral("Ingrese hasta que fecha quiere imprimir"), QString(), Formato::Fecha(dteFecha));
        bool ok = false;
        // Cancelling the dialog or typing something that is not a date leaves ok false, and the
        // sheet is printed without an upper limit. Accepting the offered closing date unchanged
        // makes the later range empty, so just the earlier pending or later-due lines remain.
        const QDate hasta = r.aceptado ? Formato::LeerFecha(r.texto.trimmed(), &ok) : QDate();
        Recordset rs = FilasConciliacionBancaria(lngCtaContableId, dteFecha, ok ? hasta : QDate(), solocheque, strSubGrupo);
        if (rs.RecordCount() == 0) return;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FldFechaSaldo"), Formato::Fecha(dteFecha));
        srv.AgregarDatosReporte(QStringLiteral("fldSaldoInicial"), sngSaldoInicial.Formato());
        srv.AgregarDatosReporte(QStringLiteral("fldSaldoContable"), sngSaldoContable.Formato());
        srv.AgregarDatosReporte(QStringLiteral("fldSaldoTecnico"), sngSaldoTecnico.Formato());
        srv.AgregarDatosReporte(QStringLiteral("fldbanco"), strBanco);
        // getConciliacionCaja prints with this same report 217, so a change to its fields affects
        // both sheets.
        srv.ShowReportRS(217, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getConciliacionBancaria"))
}

// Finds the lines by the day stored in Fcierre, whatever their state, so provisional marks saved
// with that date come out too; NoIngreso shows which is which.
Recordset clsCajas::FilasConciliacionBancariaCierre(qint64 lngCtaContableId, const QDate& dteFecha) {
    return GetRs(QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId AS movcajadetalleid, MovCaja.Fecha, "
                                "CASE WHEN COALESCE(MovCaja.ClienteId, 0) = 0 THEN MovCaja.Nota ELSE Clientes.Nombre END AS Cliente, "
                                "MovCajaDetalle.NroCheque AS nrocheque, COALESCE(MovCajaDetalle.Fvto, MovCaja.Fecha) AS Fvto, "
                                "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber, "
                                "MovCajaDetalle.Saldo, %1 AS NoIngreso %2"
                                "WHERE MovCajaDetalle.CuentaContableId = ? AND MovCajaDetalle.Fcierre >= ? AND MovCajaDetalle.Fcierre < ? "
                                "ORDER BY MovCaja.Fecha, MovCajaDetalle.MovCajaDetalleId")
                     .arg(EstadoConc, RenglonesConc),
                 {lngCtaContableId, DiaConc(dteFecha), DiaSiguienteConc(dteFecha)});
}

void clsCajas::getConciliacionBancariaCierre(qint64 lngCtaContableId, const QDate& dteFecha) {
    try {
        Recordset rs = FilasConciliacionBancariaCierre(lngCtaContableId, dteFecha);
        if (rs.RecordCount() == 0) return;
        // The balance is read from the current row, so the recordset has to be on the first one.
        // One row is enough because ActualizaConciliacion stores the same Saldo on all the lines
        // of a call.
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldSaldo"), Importe::Desde(rs.Valor(QStringLiteral("Saldo"))).Formato());
        srv.ShowReportRS(2940, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getConciliacionBancariaCierre"))
}

// Lists one user's movements in the two cash accounts held in the company settings. Unlike the
// bank sheet, the due date stays null when the line has none, and a movement without a client
// shows Encabezado.
Recordset clsCajas::FilasConciliacionCaja(qint64 UsuarioId, const QDate& dteFecha) {
    clsSistema& s = Sistema();
    // The two accounts fill the IN list and the user follows them; the dates, if there are any, go
    // last.
    basConexiones::Valores v{s.Campos(QStringLiteral("CajaValoresADepositar")), s.Campos(QStringLiteral("CajaEfectivo")), UsuarioId};
    QString periodo;
    if (dteFecha.isValid()) {
        // After a closing, a line is listed if it is later, falls due later or was not closed; any
        // one of the three is enough.
        periodo = QStringLiteral(" AND (MovCaja.Fecha >= ? OR MovCajaDetalle.Fvto >= ? OR %1 <> 0)").arg(EstadoConc);
        v << DiaSiguienteConc(dteFecha) << DiaSiguienteConc(dteFecha);
    }
    return GetRs(QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId AS movcajadetalleid, MovCaja.Fecha, "
                                "CASE WHEN COALESCE(MovCaja.ClienteId, 0) = 0 THEN MovCaja.Encabezado ELSE Clientes.Nombre END AS Cliente, "
                                "MovCajaDetalle.NroCheque AS nrocheque, MovCajaDetalle.Fvto, "
                                "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber, 0 AS Saldo, "
                                "%1 AS NoIngreso %2"
                                "WHERE MovCajaDetalle.CuentaContableId IN (?, ?) AND MovCaja.UsuarioId = ? AND %3%4 "
                                "ORDER BY MovCaja.Fecha, MovCaja.MovCajaId")
                     .arg(EstadoConc, RenglonesConc, ConImporteConc, periodo),
                 v);
}

void clsCajas::getConciliacionCaja(qint64 UsuarioId, const QDate& dteFecha, const Importe& sngSaldoInicial,
                                   const Importe& sngSaldoContable, const Importe& sngSaldoTecnico, const QString& strUsario) {
    // The technical balance is accepted but not sent to the report.
    Q_UNUSED(sngSaldoTecnico)
    try {
        Recordset rs = FilasConciliacionCaja(UsuarioId, dteFecha);
        if (rs.RecordCount() == 0) return;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FldFechaSaldo"), Formato::Fecha(dteFecha));
        srv.AgregarDatosReporte(QStringLiteral("fldSaldoInicial"), sngSaldoInicial.Formato());
        srv.AgregarDatosReporte(QStringLiteral("fldSaldoContable"), sngSaldoContable.Formato());
        // The bank field of the shared report carries the user name here, and the next field
        // replaces the title.
        srv.AgregarDatosReporte(QStringLiteral("fldbanco"), strUsario);
        srv.AgregarDatosReporte(QStringLiteral("lblConciliacion"), QStringLiteral("Conciliación Caja"));
        srv.ShowReportRS(217, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getConciliacionCaja"))
}

// Both end dates are included. The INNER JOIN leaves out budget rows whose account is not in
// PlanCuentas, and a null Estado counts as 0.
Recordset clsCajas::FilasConciliacionCashFlow(const QDate& dteDesde, const QDate& dtehasta) {
    return GetRs(QStringLiteral("SELECT CashFlow.Fecha, PlanCuentas.Codigo AS CODIGO, PlanCuentas.Nombre AS Cuenta, CashFlow.Cliente, "
                                "CashFlow.Concepto, COALESCE(CashFlow.Debe, 0) AS Debe, COALESCE(CashFlow.Haber, 0) AS haber, "
                                "COALESCE(CashFlow.Estado, 0) AS Estado "
                                "FROM CashFlow INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = CashFlow.CuentaContableId "
                                "WHERE CashFlow.Fecha >= ? AND CashFlow.Fecha < ? ORDER BY CashFlow.Fecha, CashFlow.CfId"),
                 {DiaConc(dteDesde), DiaSiguienteConc(dtehasta)});
}

// Returns false when the period has no rows, so the caller can tell that nothing was printed;
// errors are rethrown.
bool clsCajas::getConciliacionCashFlow(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        Recordset rs = FilasConciliacionCashFlow(dteDesde, dtehasta);
        if (rs.RecordCount() == 0) return false;
        Importe debe, haber, debeCan, haberCan;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Importe d = Importe::Desde(rs.Valor(QStringLiteral("Debe"))), h = Importe::Desde(rs.Valor(QStringLiteral("haber")));
            debe += d;
            haber += h;
            // The second pair of totals takes the rows marked by ActualizaConciliacionCashFlow.
            // With a marked Debe of 100 and an unmarked Haber of 40, the general balance is 60 and
            // the marked one is 100.
            if (rs.Valor(QStringLiteral("Estado")).toInt() != 0) {
                debeCan += d;
                haberCan += h;
            }
        }
        // The loop leaves the recordset past its last row, so it goes back to the start before
        // being handed to the report.
        rs.MoveFirst();
        clsReportServer srv;
        // Debe is printed as outgoings and Haber as income, so a positive balance means that
        // outgoings are the larger.
        srv.AgregarDatosReporte(QStringLiteral("FldTotEgresos"), debe.Formato());
        srv.AgregarDatosReporte(QStringLiteral("FldTotIngresos"), haber.Formato());
        srv.AgregarDatosReporte(QStringLiteral("FldSaldo"), (debe - haber).Formato());
        srv.AgregarDatosReporte(QStringLiteral("FldTotEgresosCan"), debeCan.Formato());
        srv.AgregarDatosReporte(QStringLiteral("FldTotIngresosCan"), haberCan.Formato());
        srv.AgregarDatosReporte(QStringLiteral("FldSaldoCan"), (debeCan - haberCan).Formato());
        srv.AgregarDatosReporte(QStringLiteral("Flddesde271"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("Fldhasta271"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(271, rs, true);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.getConciliacionCashFlow"))
}
