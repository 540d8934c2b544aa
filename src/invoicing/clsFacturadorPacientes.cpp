// Dos variantes del impreso de un comprobante guardado con su propia consulta: la percepción cobrada
// en un comprobante como su único renglón (500) y el comprobante de un paciente a cargo de la parte
// que paga (505). Cada paso con su guardia: nada llega a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;

namespace {

bool SinFilas(const Recordset& rs) {
    if (!rs.IsNothing() && rs.RecordCount() > 0) return false;
    Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
    return true;
}

} // namespace

void clsFacturador::Imprimir_FacturasPercepcion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                                const Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza) {
    (void)COTIZ, (void)Iva, (void)CUOTAS, (void)Previsualiza;   // no cambian el impreso
    const QString rutina = QStringLiteral("clsFacturador.Imprimir_FacturasPercepcion"), clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&](const QString& nombre, const std::function<void()>& f) { return Paso(rutina, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] {
        rs = basConsultasImpresion::Percepcion({Tipooo, LETRAA, SUCURS, NUMERO, FechaArgumento(FecEmi)}).Leer();
    });
    if (SinFilas(rs)) return;
    rs.MoveFirst();
    paso(QStringLiteral("encabezado"), [&] {
        CamposEncabezado(srv, rs, Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper());
        srv.AgregarDatosReporte(QStringLiteral("label100"), Formato::Texto(rs.Valor(QStringLiteral("leyend_c"))));
        CamposEmpresa(srv);
    });
    paso(QStringLiteral("importe en letras"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t")));
    });
    paso(QStringLiteral("diseño 500"), [&] { srv.ShowReportRS(500, rs, true, 2, false, Formato::Texto(rs.Valor(QStringLiteral("email")))); });
}

void clsFacturador::Imprimir_Facturas_Pacientes(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, bool Previsualiza) {
    const QString rutina = QStringLiteral("clsFacturador.Imprimir_Facturas_Pacientes"), clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&](const QString& nombre, const std::function<void()>& f) { return Paso(rutina, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] { rs = basConsultasImpresion::Pacientes(Tipooo, LETRAA, SUCURS, NUMERO).Leer(); });
    if (SinFilas(rs)) return;
    rs.MoveFirst();
    paso(QStringLiteral("encabezado"), [&] { CamposEncabezado(srv, rs, Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper()); });
    paso(QStringLiteral("importe en letras"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_505"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t")));
    });
    paso(QStringLiteral("diseño 505"), [&] { srv.ShowReportRS(505, rs, Previsualiza, 2); });
}
