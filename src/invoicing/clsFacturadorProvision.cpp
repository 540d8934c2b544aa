// La provisión interna (PS salida, PE entrada): el período de servicio que se pregunta y se graba en
// el comprobante, el número de espera, el saldo anterior, la distribución y la salida por impresora,
// por vista previa o como PDF por enlace de mensaje. Las fallas suben a quien llama.
#include "invoicing/clsFacturador.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basFuncionesClaves.h"
#include "invoicing/basConsultasDocumentos.h"
#include "invoicing/basEnviosComprobantes.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"
#include <QDir>

using namespace basImpresionComprobantes;

namespace {

// Pregunta una fecha hasta que la respuesta sea una (vacío o Cancelar preguntan de nuevo).
QDate PedirFechaServicio(const QString& pregunta) {
    for (;;) {
        // Today's date is offered as the initial answer, so accepting the box unchanged is enough
        // to go on.
        const Dialogos::ResultadoEntrada r =
            Dialogos::Entrada(pregunta, QStringLiteral("Informe de período"), Formato::Fecha(Entorno::Ahora().date()));
        bool ok = false;
        // On Cancel the text is not parsed and ok stays false, which sends the loop round again; a
        // valid date is the only way out.
        const QDate d = r.aceptado ? Formato::LeerFecha(r.texto.trimmed(), &ok) : QDate();
        if (ok && d.isValid()) return d;
    }
}

QString Texto(const Recordset& rs, const char* columna) {
    const QVariant v = rs.Valor(QLatin1String(columna));
    return v.isNull() ? QString() : Formato::Texto(v).trimmed();
}

} // namespace

// The steps depend on their order: the service period is saved before the document is read, and
// the report fields are loaded into srv before any report is shown. The print settings then choose
// one output for the provision, and the cargo guide comes last.
void clsFacturador::Imprimir_ProvInt(const QString& Tipooo, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi, bool Previsualiza,
                                     qint16 Copies, qint16 formato) {
    try {
        // Zero, one and negative values all become one copy.
        const int copias = Copies < 2 ? 1 : Copies;
        const QDate emision = FechaArgumento(FecEmi);
        // The trimmed uppercase type serves only the comparisons below; the queries receive Tipooo
        // as it came.
        const QString tipo = Tipooo.trimmed().toUpper();

        if (Opcion(QStringLiteral("ProvisionPeriodoServicio"))) {
            // Las dos preguntas antes de la transacción; la fecha se graba solo en el comprobante que se imprime.
            const QDate desde = PedirFechaServicio(QStringLiteral("Ingrese la Fecha de Servicio Desde (dd/MM/yyyy)"));
            const QDate hasta = PedirFechaServicio(QStringLiteral("Ingrese la Fecha de Servicio Hasta (dd/MM/yyyy)"));
            basConexiones::Transaccion t;
            // The issue date is matched as a range from that day up to but not including the next,
            // so a fecemi_c with a time of day is also found.
            basConexiones::Ejecutar(QStringLiteral("UPDATE CabFac SET FechaPerDesde_c = ?, FechaPerHasta_c = ? WHERE tipooo_c = ? AND sucurs_c = ? "
                                                   "AND numero_c = ? AND fecemi_c >= ? AND fecemi_c < ?"),
                                    {desde, hasta, Tipooo, SUCURS, NUMERO, emision, emision.isValid() ? emision.addDays(1) : QDate()});
            // Committed before the Provision query runs, so the period is already stored when the
            // document is read for printing.
            t.Commit();
        }

        // An empty option converts to 0.
        const qint64 seccion = basFunciones::OpcionUsuario(43).trimmed().toLongLong();
        Recordset rs = basConsultasDocumentos::Provision(Tipooo, SUCURS, NUMERO, emision, seccion, Opcion(QStringLiteral("ProvisionPlanillas"))).Leer();
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        rs.MoveFirst();
        clsReportServer srv;
        CamposEmpresa(srv, QStringLiteral("509"));
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_509"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t")));
        srv.AgregarDatosReporte(QStringLiteral("Label44"), tipo == QLatin1String("PE") ? QStringLiteral("Provisión Interna de Entrada N°:")
                                                                                          : QStringLiteral("Provisión Interna de Salida N°:"));
        if (Opcion(QStringLiteral("ProvisionDistribucion")))
            srv.AgregarDatosReporte(QStringLiteral("LblAtoFab"),
                                    QStringLiteral("Dist.: ") + GetNroAsientoFab(rs.Valor(QStringLiteral("asient_c")).toLongLong(), Texto(rs, "tipooo_c"),
                                                                                 rs.Valor(QStringLiteral("fecemi_c")).toDate()));
        if (Opcion(QStringLiteral("SaldoAnteriorFactura"))) {
            // The balance is taken as of today, not as of the issue date of the document.
            const Importe saldo = clsCtaCte().getSaldoCC(rs.Valor(QStringLiteral("nroctacte")).toLongLong(), Entorno::Ahora().date(), 0);
            // The total of this document is taken off to get the balance before it: 500 with a
            // total of 120 gives 380. When formaa_c is 1 nothing is deducted and it stays at 500.
            // Below, a result of zero or less leaves the label blank.
            const Importe anterior = saldo - (rs.Valor(QStringLiteral("formaa_c")).toInt() == 1 ? Importe() : ImporteDe(rs, "totall_t"));
            srv.AgregarDatosReporte(QStringLiteral("lblSaldoCtaCte_509"),
                                    anterior > Importe() ? QStringLiteral("Saldo anterior: ") + FormatoImporte(anterior, QStringLiteral("######0.00")) : QString());
        }
        const QString email = Texto(rs, "email");
        QString movil = Texto(rs, "movil");
        if (Opcion(QStringLiteral("NumeroEsperaFactura")) && tipo == QLatin1String("PS")) {
            // Branch and number are padded with zeros to 4 and 8 digits: type PS, letter X, branch
            // 3 and number 125 give "PS-X-0003-00000125".
            const QString referencia = Texto(rs, "tipooo_c") + QLatin1Char('-') + Texto(rs, "letraa_c") + QLatin1Char('-') +
                                       QStringLiteral("%1").arg(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), 4, 10, QLatin1Char('0')) + QLatin1Char('-') +
                                       QStringLiteral("%1").arg(rs.Valor(QStringLiteral("numero_c")).toLongLong(), 8, 10, QLatin1Char('0'));
            srv.AgregarDatosReporte(QStringLiteral("lblReferencia_420"), referencia);
            srv.AgregarDatosReporte(QStringLiteral("lblReferencia_509"), referencia);
            srv.AgregarDatosReporte(QStringLiteral("numero_420"), QStringLiteral("%1").arg(GetNumeroEspera(QStringLiteral("FC,PS"), 0), 3, 10, QLatin1Char('0')));
            srv.ShowReportRS(420, rs, true, copias, false, email);
            // Report 420 used the same recordset, so it goes back to the first row before the
            // provision itself is printed.
            rs.MoveFirst();
        }

        if (basFunciones::OpcionUsuario(23).trimmed() == QLatin1String("T")) {
            // With option 23 at "T" this is the only output of report 509: the requested preview,
            // copies and format are ignored, and the return also skips the cargo guide.
            srv.ShowReportRS(509, rs, false);
            return;
        }
        if (Opcion(QStringLiteral("ProvisionPlanillas")) && !Previsualiza) {
            // The number of copies is fixed at two here, whatever was asked for. A preview does
            // not enter this branch and goes on to the next ones.
            srv.ShowReportRS(509, rs, false, 2);
        } else if (Opcion(QStringLiteral("ProvisionPedido505")) && Texto(rs, "tipooo_c").toUpper() == QLatin1String("PD")) {
            // This branch looks at the type of the document read, not at the one received as
            // argument.
            srv.ShowReportRS(505, rs, Previsualiza, copias);
        } else if (formato == 2) {
            // The number is normalized on a copy, so movil keeps the value read from the document.
            QString celular = movil;
            const QString telefono = basFunciones::NormalizarCelular(celular);
            const QString nombre = basEnviosComprobantes::NombreArchivoPublico();
            // Folder and file name are joined below without a separator, so the path returned here
            // has to end in one.
            const QString carpeta = basEnviosComprobantes::CarpetaDatos(QStringLiteral("ExportarFTP"));
            QDir().mkpath(carpeta);
            // The link is sent only if the PDF was exported, so that the message does not point to
            // a file that was not created.
            if (srv.ExportReport(509, rs, QStringLiteral("PDF"), carpeta + nombre))
                EnviarEnlaceMensaje(nombre, carpeta + nombre, telefono, QStringLiteral("Movimiento Interno"));
        } else {
            srv.ShowReportRS(509, rs, Previsualiza, copias, false, email, &movil);
        }
        // Imprimir is called only when the option is on. If it returns false the failure is logged
        // and not raised, because the provision has already gone out by then.
        if (Opcion(QStringLiteral("FacturaGuiaCarga")) &&
            !Imprimir(QStringLiteral("clsFacturador.Imprimir_GuiaCarga"), {Tipooo, Texto(rs, "letraa_c"), SUCURS, NUMERO}))
            basError::GrabarErrores(QStringLiteral("La impresión clsFacturador.Imprimir_GuiaCarga no está disponible en esta versión"), 0,
                                    QStringLiteral("clsFacturador.Imprimir_ProvInt"), 0);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_ProvInt"))
}
