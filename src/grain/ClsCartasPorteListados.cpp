// ClsCartasPorte: los resúmenes de cartas de porte (de cartas, completo, por productor, de transportes,
// de unidades de almacenamiento, de paleo), los vales por origen, las transferencias de cartas entre
// contratos y las listas de partes para los cuadros de elección. Ninguno escribe nada; las consultas
// las arma ConsultaResumenCP y la última queda en UltimaConsultaResumen().
#include "grain/ClsCartasPorte.h"
#include "grain/ConsultaResumenCP.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

namespace {

// Shared by PeriodoListados and ImprimirResumenCP, which also shows it when a filter removes all
// the rows it had read.
const QString SinRegistrosListados = QStringLiteral("No hay registros para mostrar");

// IsNothing is tested first, so the row count is only asked of a recordset that exists. A missing
// recordset and one with zero rows are the same case for the callers.
bool VacioListados(const Recordset& r) { return r.IsNothing() || r.RecordCount() == 0; }

// Un listado del período: sin filas "No hay registros para mostrar" (false); si no, la vista previa
// con el período en los dos campos dados.
bool PeriodoListados(int diseno, const Recordset& filas, const QString& campoDesde, const QString& campoHasta, const QDate& desde,
                     const QDate& hasta) {
    if (VacioListados(filas)) {
        Dialogos::Mensaje(SinRegistrosListados, Dialogos::Informacion);
        return false;
    }
    clsReportServer srv;
    // The caller supplies the field names because each design has its own: design 16 uses
    // FLDDESDE16 and FLDFIN16, while design 39 uses FLDDESDE1 and FLDFIN1.
    srv.AgregarDatosReporte(campoDesde, Formato::Fecha(desde));
    srv.AgregarDatosReporte(campoHasta, Formato::Fecha(hasta));
    return srv.ShowReportRS(diseno, filas, true);
}

// Looks up the account number of a client. It returns 0 for client 0 without querying, and also
// when the client does not exist or has no account, so the caller cannot tell these cases apart.
// It reads through GetRs directly, which leaves the stored summary query untouched.
qint64 CuentaDeParteListados(qint64 clienteId) {
    if (clienteId == 0) return 0;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?"), {clienteId});
    // The whole "or" is the condition of the conditional operator. The empty test comes first so
    // that no value is read from a recordset without rows.
    return r.RecordCount() == 0 || r.Valor(0).isNull() ? 0 : r.Valor(0).toLongLong();
}

} // namespace

// Common path for the summary and list queries. The text is stored before it runs, so it is
// already the current one if GetRs throws. Only the text is kept: the bound values are not, and
// any ? markers stay in it.
Recordset ClsCartasPorte::LeerResumen(const QString& sql, const basConexiones::Valores& valores) {
    strSqlResumen_ = sql;
    return basConexiones::GetRs(sql, valores);
}

// Shared body of GetResumenCP and GetResumenCPCompleto: it fills the query arguments, reads the
// rows, sends the header fields and picks the design. blnampliado, strTipo, blnNoFicha and
// blnexportacion never reach the query; they only act on the printing stage. Returns false when
// there is nothing to show, otherwise what the report server returns.
bool ClsCartasPorte::ImprimirResumenCP(bool completo, const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId,
                                       qint64 LngContratoId, int intcerealid, int blnEntradas, bool blnampliado,
                                       const QString& strCosecha, const QString& strTipo, int blnNro, qint64 plantaid, qint64 origenid,
                                       bool blnNoFicha, bool blnFDescarga, bool blnordenFecha, bool No6, bool RemCom, bool Transporte,
                                       qint64 Corredorid, qint64 CtaOrden1Id, qint64 CtaOrden2Id, qint64 DestinoId, bool blnMermas,
                                       bool blnexportacion) {
    ConsultaResumenCP::ArgumentosCP a;
    a.desde = dteDesde;
    a.hasta = dtehasta;
    a.comprador = lngCompradorId;
    a.contrato = LngContratoId;
    a.cereal = intcerealid;
    a.entradas = blnEntradas;
    a.cosecha = strCosecha;
    a.nro = blnNro;
    a.planta = plantaid;
    a.origen = origenid;
    a.fDescarga = blnFDescarga;
    a.ordenFecha = blnordenFecha;
    a.no6 = No6;
    a.remCom = RemCom;
    a.transporte = Transporte;
    a.corredor = Corredorid;
    a.ctaOrden1 = CtaOrden1Id;
    a.ctaOrden2 = CtaOrden2Id;
    a.destino = DestinoId;
    a.mermas = blnMermas;
    a.completo = completo;
    // The option is consulted only for the complete summary; for the others the flag stays false
    // whatever the installation has set.
    a.reemplazo = completo && Opcion(QStringLiteral("InstCartaPorteReemplazo"));
    const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenCP(a);
    Recordset filas = LeerResumen(c.sql, c.valores);
    if (VacioListados(filas)) {
        Dialogos::Mensaje(SinRegistrosListados, Dialogos::Informacion);
        return false;
    }
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FLDDESDE1"), Formato::Fecha(dteDesde));
    srv.AgregarDatosReporte(QStringLiteral("FLDFIN2"), Formato::Fecha(dtehasta));
    // Zero means there is no Alta value to send, so the field is left out of the report altogether
    // instead of being sent as 0.
    const int alta = ConsultaResumenCP::AltaResumenCP(blnNro, blnordenFecha);
    if (alta != 0) srv.AgregarDatosReporte(QStringLiteral("Alta"), alta);
    // The plain summary leaves here, before the counts, so design 14 does not receive the
    // fldCPAnul, fldCP, fldCosecha and fldSalidas fields. The complete one goes on whatever
    // blnampliado says.
    if (!completo && !blnampliado) return srv.ShowReportRS(14, filas, true);

    // Las cartas anuladas (destinatario de la cuenta 100000) y las demás.
    qint64 anuladas = 0;
    // The null test comes before the conversion, so a row without an account counts as not
    // cancelled. With 12 rows, 2 of them on the cancelled account, fldCPAnul is 2 and fldCP is 10.
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext())
        if (!filas.Valor(QStringLiteral("NroCtaCte")).isNull() && filas.Valor(QStringLiteral("NroCtaCte")).toLongLong() == basCartasPorte::CuentaAnulados)
            ++anuladas;
    srv.AgregarDatosReporte(QStringLiteral("fldCPAnul"), anuladas);
    srv.AgregarDatosReporte(QStringLiteral("fldCP"), filas.RecordCount() - anuladas);
    srv.AgregarDatosReporte(QStringLiteral("fldCosecha"), strCosecha);
    srv.AgregarDatosReporte(QStringLiteral("fldSalidas"), strTipo);
    // The counting loop ends past the last row, so the cursor goes back to the start before the
    // rows are filtered or handed to the report.
    filas.MoveFirst();
    if (completo) {
        if (blnNoFicha) {
            // Keeps just the rows without Ficha. The counts above were taken before this filter
            // and refer to all the rows read. Since the filter may leave none, the empty test is
            // repeated.
            filas.SetFilter([](const Recordset& r) { return r.Valor(QStringLiteral("Ficha")).isNull(); });
            if (VacioListados(filas)) {
                Dialogos::Mensaje(SinRegistrosListados, Dialogos::Informacion);
                return false;
            }
        }
        return srv.ShowReportRS(44, filas, true);
    }
    // The order of these tests sets the priority: with Transporte or RemCom the design is 55, and
    // blnMermas and blnexportacion are not looked at.
    if (Transporte || RemCom) return srv.ShowReportRS(55, filas, true);
    if (blnMermas) {
        // The answer does not cancel the report. Yes adds Alta = 1, any other reply skips that,
        // and design 86 is shown in both cases.
        if (Dialogos::Mensaje(QStringLiteral("Imprime resumido"), Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi)
            srv.AgregarDatosReporte(QStringLiteral("Alta"), 1);
        return srv.ShowReportRS(86, filas, true);
    }
    // Only design 18 gets here, so the export captions for these two labels apply to it alone.
    if (blnexportacion) {
        srv.AgregarDatosReporte(QStringLiteral("label348"), QStringLiteral("MIC DTA"));
        srv.AgregarDatosReporte(QStringLiteral("label343"), QStringLiteral("DESCARGA"));
    }
    return srv.ShowReportRS(18, filas, true);
}

// Entry for the plain and extended summaries. It passes false for completo and for blnNoFicha,
// since the Ficha filter belongs to the complete summary.
bool ClsCartasPorte::GetResumenCP(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                  int intcerealid, int blnEntradas, bool blnampliado, const QString& strCosecha, const QString& strTipo,
                                  int blnNro, qint64 plantaid, qint64 origenid, bool blnFDescarga, bool blnordenFecha, bool No6,
                                  bool RemCom, bool Transporte, qint64 Corredorid, qint64 CtaOrden1Id, qint64 CtaOrden2Id,
                                  qint64 DestinoId, bool blnMermas, bool blnexportacion) {
    try {
        return ImprimirResumenCP(false, dteDesde, dtehasta, lngCompradorId, LngContratoId, intcerealid, blnEntradas, blnampliado, strCosecha,
                                 strTipo, blnNro, plantaid, origenid, false, blnFDescarga, blnordenFecha, No6, RemCom, Transporte, Corredorid,
                                 CtaOrden1Id, CtaOrden2Id, DestinoId, blnMermas, blnexportacion);
    }
    // The macro supplies the handler that the try block needs, and receives the method name to
    // identify where the error came up. The name is a literal, so it has to be changed by hand if
    // the method is renamed.
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenCP"))
}

bool ClsCartasPorte::GetResumenCPCompleto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                                          int intcerealid, int blnEntradas, bool blnampliado, const QString& strCosecha,
                                          const QString& strTipo, int blnNro, qint64 plantaid, qint64 origenid, bool blnNoFicha,
                                          bool blnFDescarga, bool blnordenFecha, bool No6, qint64 Corredorid, qint64 CtaOrden1Id,
                                          qint64 CtaOrden2Id, qint64 DestinoId) {
    try {
        // The fixed false values are RemCom, Transporte, blnMermas and blnexportacion. With
        // completo set to true, any rows left to print go to design 44.
        return ImprimirResumenCP(true, dteDesde, dtehasta, lngCompradorId, LngContratoId, intcerealid, blnEntradas, blnampliado, strCosecha,
                                 strTipo, blnNro, plantaid, origenid, blnNoFicha, blnFDescarga, blnordenFecha, No6, false, false, Corredorid,
                                 CtaOrden1Id, CtaOrden2Id, DestinoId, false, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenCPCompleto"))
}

bool ClsCartasPorte::GetResumenProductor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, int intEstado) {
    try {
        // The query takes both the client id and its account number. The account is looked up
        // first and is 0 when no client was given.
        const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenProductor(
            dteDesde, dtehasta, lngCliente, CuentaDeParteListados(lngCliente), intCereal, intEstado, Opcion(QStringLiteral("InstProductorCertificado")));
        return PeriodoListados(16, LeerResumen(c.sql, c.valores), QStringLiteral("FLDDESDE16"), QStringLiteral("FLDFIN16"),
                               dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenProductor"))
}

bool ClsCartasPorte::GetResumenTranporte(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer,
                                         bool blnRanquing, int inttipo) {
    try {
        const ConsultaResumenCP::Consulta c =
            ConsultaResumenCP::ResumenTransporte(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, blnRanquing, inttipo);
        // blnRanquing goes to the query and also chooses the design, 45 or 17, so the two must
        // change together.
        return PeriodoListados(blnRanquing ? 45 : 17, LeerResumen(c.sql, c.valores), QStringLiteral("FLDDESDE"), QStringLiteral("FLDFIN"), dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenTranporte"))
}

bool ClsCartasPorte::GetResumenUnidadAlmacenaje(const QDate& dteDesde, const QDate& dtehasta, int intCereal, qint64 lngPlantaId,
                                                qint64 intUnidadId) {
    try {
        const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenUnidadAlmacenaje(dteDesde, dtehasta, intCereal, lngPlantaId, intUnidadId);
        // El renglón del saldo inicial va con la fecha del día anterior al período.
        const QVariant anterior = QDateTime(dteDesde.addDays(-1), QTime(0, 0));
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            LeerResumen(c.sql, c.valores), {QStringLiteral("FEmision")},
            {{QStringLiteral("FEmision"), Ado::adDBTimeStamp, [anterior](const Recordset& r) {
                  const QVariant f = r.Valor(QStringLiteral("FEmision"));
                  return f.isNull() ? anterior : f;
              }}});
        // Unlike the other printed summaries, this one shows no message when empty; the caller
        // only gets false. Nor does it send the period to the report.
        if (VacioListados(filas)) return false;
        return clsReportServer().ShowReportRS(629, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenUnidadAlmacenaje"))
}

bool ClsCartasPorte::GetResumenPaleo(const QDate& dteDesde, const QDate& dtehasta, int intCereal) {
    try {
        const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenPaleo(dteDesde, dtehasta, intCereal);
        return PeriodoListados(39, LeerResumen(c.sql, c.valores), QStringLiteral("FLDDESDE1"), QStringLiteral("FLDFIN1"),
                               dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenPaleo"))
}

// Returns the rows instead of printing them, and gives no message when there are none. The period
// travels as two text columns, dtedesde and dtehasta, with the same value on every row.
Recordset ClsCartasPorte::getResumenOrigenes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer,
                                             int intEstado, bool provincia) {
    try {
        const ConsultaResumenCP::Consulta c =
            ConsultaResumenCP::ResumenOrigenes(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, intEstado, provincia);
        const QVariant d = Formato::Fecha(dteDesde), h = Formato::Fecha(dtehasta);
        return basCartasPorte::ConColumnasArmadas(LeerResumen(c.sql, c.valores), {},
                                                  {{QStringLiteral("dtedesde"), Ado::adVarWChar, [d](const Recordset&) { return d; }},
                                                   {QStringLiteral("dtehasta"), Ado::adVarWChar, [h](const Recordset&) { return h; }}});
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.getResumenOrigenes"))
}

Recordset ClsCartasPorte::getConsultaAplicaciones(qint64 cpid, const QDate& dteDesde, const QDate& dtehasta, int cereal,
                                                  const QString& strcosechas, qint64 contrato) {
    try {
        const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ConsultaAplicaciones(cpid, dteDesde, dtehasta, cereal, strcosechas, contrato);
        Recordset filas = LeerResumen(c.sql, c.valores);
        // The message does not stop the method: the recordset is returned even when empty, so the
        // caller must still check it.
        if (VacioListados(filas))
            Dialogos::Mensaje(QStringLiteral("No hay transferencias realizadas para esta consulta"), Dialogos::Informacion);
        return filas;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.getConsultaAplicaciones"))
}

Recordset ClsCartasPorte::GetEntregadores() {
    try {
        // Only the SQL text of the query is passed on, so the list queries cannot depend on bound
        // values. Loading a list also replaces the last stored summary query.
        return LeerResumen(ConsultaResumenCP::ListaPartes(ConsultaResumenCP::Partes::Entregadores).sql);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetEntregadores"))
}

Recordset ClsCartasPorte::GetTransportes() {
    try {
        return LeerResumen(ConsultaResumenCP::ListaPartes(ConsultaResumenCP::Partes::Transportes).sql);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetTransportes"))
}

Recordset ClsCartasPorte::getCorredores() {
    try {
        return LeerResumen(ConsultaResumenCP::ListaPartes(ConsultaResumenCP::Partes::Corredores).sql);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.getCorredores"))
}

Recordset ClsCartasPorte::GetProductores(int inttipo) {
    try {
        // Uses the same installation option as GetResumenProductor, so the list of producers and
        // their summary follow one setting.
        return LeerResumen(ConsultaResumenCP::ListaProductores(inttipo, Opcion(QStringLiteral("InstProductorCertificado"))).sql);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetProductores"))
}
