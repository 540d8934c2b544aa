// Impresos del comercio exterior: el comprobante de exportación autorizado (en castellano o en
// inglés), la factura de exportación de granos con los importes en dólares y la cotización de
// exportación con su incoterm. El comprobante de exportación sigue aunque un paso falle; la factura
// de granos y la cotización pasan la falla a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionElectronica.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;
using namespace basImpresionElectronica;

namespace {

// Fills a clsReportServer created for each print with fields from the first row of a query, then
// shows a fixed design or a plan. Field names carry the design number as a suffix (463, 464, 562,
// 583), so a field and its design must change together. The authorised export document runs its
// stages through Paso and ends in ImprimirPlan; the other two methods call ShowReportRS directly.
// All three stop with the same message when the query has no rows.
const QString RutinaExportacion = QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica_Exportacion");

// The method that shows this notice returns normally afterwards, so its own caller gets no sign
// that nothing was printed.
void SinDatos() {
    Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
}

} // namespace

void clsFacturador::Imprimir_Facturas_Electronica_Exportacion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO,
                                                              qint16 IdiomaId) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    // Captures clave by reference, which holds because the steps are run only while this method is
    // active.
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaExportacion, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] { rs = basConsultasImpresion::Dolar(Tipooo, LETRAA, SUCURS, NUMERO, true).Leer(); });
    // A failed read step leaves rs unassigned, so IsNothing has to be tested before RecordCount.
    // Both cases end in the same message.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        SinDatos();
        return;
    }
    rs.MoveFirst();
    paso(QStringLiteral("empresa"), [&] {
        const clsSistema& s = Sistema();
        // Loads both designs with the same company data, because IdiomaId is not looked at until
        // PlanExportacion picks what to print.
        for (const char* sufijo : {"463", "464"}) {
            srv.AgregarDatosReporte(QStringLiteral("lblRazon_") + QLatin1String(sufijo), s.Empresa);
            srv.AgregarDatosReporte(QStringLiteral("lblDomicilio_") + QLatin1String(sufijo), s.Direccion);
            srv.AgregarDatosReporte(QStringLiteral("lblCuitEmisor_") + QLatin1String(sufijo), s.cuit);
            srv.AgregarDatosReporte(QStringLiteral("lblIngBruEmisor_") + QLatin1String(sufijo), s.IngBrutos);
        }
    });
    paso(QStringLiteral("código del comprobante"), [&] {
        const QString codigo = CodigoExportacion(Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))));
        // Leaves only this step: the print goes on without the CodFac fields.
        if (codigo.isEmpty()) return;
        srv.AgregarDatosReporte(QStringLiteral("CodFac_463"), QStringLiteral("COD. ") + codigo);
        srv.AgregarDatosReporte(QStringLiteral("CodFac_464"), QStringLiteral("COD. ") + codigo);
    });
    // Los diseños de exportación no llevan el código de barras: sin autorización, el campo queda vacío.
    if (Formato::Texto(rs.Valor(QStringLiteral("nrocae_c"))).size() <= 4) srv.AgregarDatosReporte(QStringLiteral("BarcodeAux_463"), QString());
    ImprimirPlan(srv, rs, PlanExportacion(IdiomaId), QString(), QString(), RutinaExportacion, clave, {QStringLiteral("lblOriginal_591")});
}

void clsFacturador::Imprimir_Exportacion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    clsReportServer srv;
    Recordset rs = basConsultasImpresion::ExportacionGranos(Tipooo, LETRAA, SUCURS, NUMERO).Leer();
    if (rs.RecordCount() == 0) {
        SinDatos();
        return;
    }
    rs.MoveFirst();
    // The words are trimmed first so that ".-" closes up against the last one.
    srv.AgregarDatosReporte(QStringLiteral("lblImporte_583"),
                            ImporteEnLetras(QStringLiteral("Son Dólares: "), ImporteDe(rs, "totall_tdol")).trimmed() + QStringLiteral(".-"));
    // A value that does not convert gives an invalid date, and the label below then shows the
    // column's raw text instead.
    const QDate vto = rs.Valor(QStringLiteral("Ex_VtoCAECAI")).toDate();
    srv.AgregarDatosReporte(QStringLiteral("lblCAE_583"), QStringLiteral("C.A.E.: ") + Formato::Texto(rs.Valor(QStringLiteral("Ex_NroCAECAI"))) +
                                                              QStringLiteral(" VTO.: ") +
                                                              (vto.isValid() ? Formato::Fecha(vto) : Formato::Texto(rs.Valor(QStringLiteral("Ex_VtoCAECAI")))));
    // Shown with preview and a single copy.
    srv.ShowReportRS(583, rs, true, 1);
}

void clsFacturador::Imprimir_ExFacturas(qint32 CotizacionId) {
    // The handler for this try comes from ERP_RELANZAR, which passes the failure on under this
    // method's name.
    try {
        clsReportServer srv;
        Recordset rs = basConsultasImpresion::CotizacionExportacion(CotizacionId).Leer();
        if (rs.RecordCount() == 0) {
            SinDatos();
            return;
        }
        rs.MoveFirst();
        // Rounded to cents before being spelled out, halves away from zero: 1234.565 is worded as
        // 1234.57.
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_562"),
                                ImporteEnLetras(QStringLiteral("Son dólares estadounidenses: "), ImporteDe(rs, "cotizacionfinal").Redondear(2)));
        srv.ShowReportRS(562, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_ExFacturas"))
}
