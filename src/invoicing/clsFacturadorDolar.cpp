// Impresión de un comprobante autorizado emitido en dólares: los importes divididos por la
// cotización del comprobante, el importe en letras en dólares, la leyenda impositiva con el total en
// pesos y el diseño y las copias por la opción de la instalación. Muestra, pregunta e imprime por su
// cuenta. Cada paso con su guardia: nada llega a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionElectronica.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;
using namespace basImpresionElectronica;

namespace {
// Prints an authorized voucher issued in dollars from one read of its data. The first row feeds
// header, tax legend, customer identity, amount in words and barcode into a report server as named
// fields, and that server then goes to ImprimirPlan with the copies PlanDolar chooses for the
// installation's layout option. Work that may fail runs through the paso lambda, which tags each
// step with this routine's name and the voucher key. The type code worked out midway is shared by
// the printed code and the barcode, so it has to come before both.
const QString RutinaDolar = QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica_Dolar");
} // namespace

void clsFacturador::Imprimir_Facturas_Electronica_Dolar(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaDolar, nombre, clave, f); };
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] { rs = basConsultasImpresion::Dolar(Tipooo, LETRAA, SUCURS, NUMERO, false).Leer(); });
    // The read runs inside a guarded step, so rs may still be unassigned here; that case and a
    // query without rows end in the same message.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    // Trimmed and upper-cased so that the comparisons with FC and CR also hold for padded or
    // lower-case values, such as "fc ".
    const QString tipo = TextoColumna(rs, "tipooo_c").trimmed().toUpper();
    paso(QStringLiteral("empresa"), [&] {
        const clsSistema& s = Sistema();
        srv.AgregarDatosReporte(QStringLiteral("lblRazon_591"), s.Empresa);
        srv.AgregarDatosReporte(QStringLiteral("lblDomicilio_591"), s.Direccion);
        srv.AgregarDatosReporte(QStringLiteral("lblCuitEmisor_591"), s.cuit);
        srv.AgregarDatosReporte(QStringLiteral("lblIngBruEmisor_591"), s.IngBrutos);
    });
    if (Opcion(QStringLiteral("FacturaDescuentos"))) paso(QStringLiteral("descuentos"), [&] { ResumenDescuentos(srv, rs); });
    // Read once because it serves twice: as an argument of the legend and as the condition for
    // filling the promissory note field. With the option on, types other than FC and CR still get
    // the field, but empty.
    const bool pagare = Opcion(QStringLiteral("FacturaPagare"));
    paso(QStringLiteral("leyenda impositiva"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("lblinfo_591"), LeyendaImpositivaDolar(ImporteDe(rs, "cotiza_c"), ImporteDe(rs, "TotallPesos_t"), pagare));
        if (pagare)
            srv.AgregarDatosReporte(QStringLiteral("pagare_591"),
                                    tipo == QLatin1String("FC") || tipo == QLatin1String("CR")
                                        ? TextoPagare(qint16(rs.Valor(QStringLiteral("moneda_c")).toInt()), QString(), TextoColumna(rs, "fecemi_c"),
                                                      TextoColumna(rs, "fecvto_c"), ImporteDe(rs, "totall_t"), NUMERO)
                                        : QString());
    });
    // Los tipos MiPyME llevan su código como en el comprobante en pesos (sin él, el código de barras
    // de un comprobante autorizado quedaría mal).
    const QString codigo = CodigoAfip(tipo, TextoColumna(rs, "letraa_c"));
    // An empty code leaves the printed field out, yet the same empty value still goes on to the
    // barcode step below.
    if (!codigo.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("CodFac_591"), QStringLiteral("COD. ") + codigo);
    paso(QStringLiteral("identificación del cliente"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("lblcuit_591"), IdentificacionCliente(rs.Valor(QStringLiteral("afipdocumentoid")).toInt(),
                                                                                     TextoColumna(rs, "tipodoc"), TextoColumna(rs, "cuit"), TextoColumna(rs, "nrodoc")));
    });
    paso(QStringLiteral("importe en letras"), [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_591"), ImporteEnLetras(QStringLiteral("Son U$S: "), ImporteDe(rs, "totall_t")));
    });
    srv.AgregarDatosReporte(QStringLiteral("lblOriginal_591"), QStringLiteral("ORIGINAL"));
    paso(QStringLiteral("código de barras"), [&] {
        // The expiry goes in as eight digits, so 5 March 2024 becomes 20240305; a missing or
        // unreadable date becomes an empty string.
        const QDate vto = rs.Valor(QStringLiteral("vtocae_c")).toDate();
        srv.AgregarDatosReporte(QStringLiteral("BarcodeAux_591"), TextoCodigoBarras(Sistema().cuit, codigo, SUCURS, TextoColumna(rs, "nrocae_c").trimmed(),
                                                                                    vto.isValid() ? vto.toString(QStringLiteral("yyyyMMdd")) : QString()));
    });
    const QString opcion = OpcionDisenoDolar();
    if (opcion == QLatin1String("FacturaDolarCuatroCopias"))
        paso(QStringLiteral("período"), [&] {
            // Only the four-copy layout gets this field. A due date of 15 March 2024 gives the
            // name of month 3 followed by /2024.
            const QDate vence = rs.Valor(QStringLiteral("fecvto_c")).toDate();
            srv.AgregarDatosReporte(QStringLiteral("LblPeriodo_591"),
                                    QStringLiteral("Período: ") + NombreMes(qint16(vence.month())) + QLatin1Char('/') + QString::number(vence.year()));
        });
    // User id 0 stands for having no system object loaded. The two empty strings are the places
    // where the general routine passes email and mobile.
    ImprimirPlan(srv, rs, PlanDolar(opcion, HaySistema() ? Sistema().UsuarioId : 0, SUCURS), QString(), QString(), RutinaDolar, clave);
}
