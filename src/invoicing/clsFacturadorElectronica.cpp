// Impresión de un comprobante autorizado por el fisco: la consulta, lo que agrega la autorización
// (código del tipo, código de barras con su dígito, observaciones, textos legales), el número de
// espera, el saldo anterior y el plan de copias por formato, opción del usuario o diseño de la
// instalación. Cada paso corre con su guardia: una falla va al registro de errores y la impresión
// sigue; nada llega a quien llama.
#include "invoicing/clsFacturador.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionElectronica.h"
#include "reports/clsReportServer.h"
#include <optional>

using namespace basImpresionComprobantes;
using namespace basImpresionElectronica;

namespace {

// Prints an authorized voucher, or hands it to the dollar routine when its currency is 2 and
// conversion is not switched off. One recordset and one report server run through all the steps:
// the steps add named fields and collect remarks, PlanElectronica turns the request into a list of
// copies, and ImprimirPlan prints it. The current-account rate, the remarks and the type code are
// filled by early steps and read by later ones, so the order matters. An installation layout ends
// the routine early, before the preview extras. The remaining members count the day's vouchers or
// forward to basImpresionElectronica.
const QString RutinaElectronica = QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica");


// El resumen de descuentos del comprobante autorizado: el primer porcentaje, los descuentos y lo que
// suman los renglones sin descuento (con `lista`, las columnas de la lista de precios).
void DescuentosElectronica(clsReportServer& srv, Recordset& rs, bool lista) {
    Importe primero, descuento, sinDescuento;
    bool hallado = false;
    // Takes one pass over the rows. With percentages 0, 10 and 5, primero ends as 10, descuento
    // adds up the second and third rows, and sinDescuento adds its column from all three.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Importe pordes = ImporteDe(rs, "pordes_d");
        if (!hallado && !pordes.EsCero()) {
            primero = pordes;
            hallado = true;
        }
        sinDescuento += ImporteDe(rs, lista ? "SinDescuento" : "TotalSinDto");
        if (!pordes.EsCero()) descuento += ImporteDe(rs, lista ? "Descuentos" : "descuento");
    }
    // Back to the first row, because the code below and the caller's later steps read header
    // columns from the current row.
    rs.MoveFirst();
    srv.AgregarDatosReporte(QStringLiteral("fdto"), QVariant::fromValue(primero));
    const QString patron = QStringLiteral("##,###,##0.00");
    // primero is nonzero only if some row had a percentage, so this also separates vouchers with
    // discounts from those without.
    if (!primero.EsCero()) {
        srv.AgregarDatosReporte(QStringLiteral("fdtom"), FormatoImporte(descuento, patron));
        srv.AgregarDatosReporte(QStringLiteral("fsindto"), FormatoImporte(sinDescuento, patron));
        return;
    }
    srv.AgregarDatosReporte(QStringLiteral("fdtom"), QStringLiteral("0.00"));
    // Without discounts, the price-list variant ignores the accumulated sum and takes a header
    // amount: gravad_t for letter A, totall_t for other letters. The plain variant keeps the sum
    // of TotalSinDto.
    const bool letraA = TextoColumna(rs, "letraa_c").trimmed().toUpper() == QLatin1String("A");
    srv.AgregarDatosReporte(QStringLiteral("fsindto"),
                            FormatoImporte(!lista ? sinDescuento : ImporteDe(rs, letraA ? "gravad_t" : "totall_t"), patron));
}

// La cotización de la fila de la cuenta corriente del comprobante (asiento, parte, día, número,
// punto de venta y tipo); vacía si no la hay.
std::optional<Importe> CotizacionCuentaCorriente(const Recordset& rs) {
    // The date is matched as a half-open day: for 5 March, from 5 March up to but not including 6
    // March. An entry stored with a time of day is still found, which an equality test would miss.
    // If several rows match, the one with the lowest CtaCteId is used.
    const QDate dia = rs.Valor(QStringLiteral("fecemi_c")).toDate();
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Cotizacion FROM CtaCte WHERE NroAsiento = ? AND ClienteId = ? AND Fecha >= ? "
                                                      "AND Fecha < ? AND Nro = ? AND Prefijo = ? AND TipoComprobanteId = ? ORDER BY CtaCteId") +
                                           basConexiones::Limite(1),
                                       {rs.Valor(QStringLiteral("asient_c")), rs.Valor(QStringLiteral("codcli_c")), dia, dia.addDays(1),
                                        rs.Valor(QStringLiteral("numero_c")), rs.Valor(QStringLiteral("sucurs_c")),
                                        rs.Valor(QStringLiteral("tipcom_c"))});
    // A row whose rate is null counts the same as no row, so callers fall back or skip the text
    // instead of working with a zero rate.
    if (r.RecordCount() == 0 || r.Valor(0).isNull()) return std::nullopt;
    return Importe::Desde(r.Valor(0));
}

// Los dígitos del código de barras del comprobante (el vencimiento de la autorización en "yyyyMMdd").
QString DigitosCodigoBarras(const Recordset& rs, const QString& codigo, qint64 punto) {
    // The raw value is kept beside the parsed date: a valid date is written as 20240305, while a
    // value that does not convert to a date goes into the barcode as its own trimmed text.
    const QVariant vto = rs.Valor(QStringLiteral("vtocae_c"));
    const QDate d = vto.toDate();
    return TextoCodigoBarras(Sistema().cuit, codigo, punto, TextoColumna(rs, "nrocae_c").trimmed(),
                             d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : Formato::Texto(vto).trimmed());
}

} // namespace

// Copies below 1 are raised to 1. Previsualiza does more than go into the copy plan: it also opens
// the way to the waiting number, the previous balance and the loading guide. Those extras are
// reached only when no installation layout is set.
void clsFacturador::Imprimir_Facturas_Electronica(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, bool Previsualiza,
                                                  qint16 Copies, qint16 formato) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaElectronica, nombre, clave, f); };
    const int copias = Copies < 1 ? 1 : Copies;
    clsReportServer srv;
    Recordset rs;
    paso(QStringLiteral("lectura del comprobante"), [&] { rs = basConsultasImpresion::Electronica(Tipooo, LETRAA, SUCURS, NUMERO).Leer(); });
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    const QString tipo = TextoColumna(rs, "tipooo_c").trimmed().toUpper();
    const int moneda = rs.Valor(QStringLiteral("moneda_c")).toInt();

    paso(QStringLiteral("empresa"), [&] {
        CamposEmpresa(srv, QStringLiteral("591"));
        CamposEmpresa(srv, QStringLiteral("966"));
    });
    QString observaciones;
    // Puts a line break only between remarks, so the first has none before it: adding A and then B
    // gives A, break, B.
    auto agregar = [&observaciones](const QString& texto) {
        if (!observaciones.isEmpty()) observaciones += QLatin1Char('\n');
        observaciones += texto;
    };
    // This step assigns instead of appending, so it has to run before the first call to agregar or
    // it would wipe what was collected.
    paso(QStringLiteral("observaciones de la autorización"), [&] { observaciones = TextoColumna(rs, "obscae_c").trimmed(); });
    // La cotización de la cuenta corriente, que usan la leyenda de la moneda 99 y la observación de
    // las otras monedas; sin la fila, la del comprobante.
    std::optional<Importe> cotizacionCtaCte;
    // If the lookup fails or finds nothing, the optional stays empty. The currency 99 legend then
    // uses the voucher's own rate, and the foreign currency remark is left out.
    paso(QStringLiteral("cotización de la cuenta corriente"), [&] { cotizacionCtaCte = CotizacionCuentaCorriente(rs); });
    if (moneda == 99)
        paso(QStringLiteral("leyenda de la moneda"), [&] {
            srv.AgregarDatosReporte(QStringLiteral("leyen1_591"),
                                    LeyendaDolar(cotizacionCtaCte.value_or(ImporteDe(rs, "cotiza_c")), ImporteDe(rs, "totall_t"), false));
        });
    // When both options are on, FacturaDescuentos wins, since the list variant is chosen only if
    // that one is off.
    if (Opcion(QStringLiteral("FacturaDescuentos")) || Opcion(QStringLiteral("FacturaDescuentosLista")))
        paso(QStringLiteral("descuentos"), [&] { DescuentosElectronica(srv, rs, !Opcion(QStringLiteral("FacturaDescuentos"))); });

    if (!Opcion(QStringLiteral("SinConversionMoneda"))) {
        if (moneda == 2) {
            // The dollar routine reads the voucher again and fills its own report server, so the
            // fields gathered so far are dropped. It receives neither the preview flag nor the
            // copies or formato. The return stands outside the step, so a failure there does not
            // lead to a second printing by this routine.
            paso(QStringLiteral("comprobante en dólares"), [&] { Imprimir_Facturas_Electronica_Dolar(Tipooo, LETRAA, SUCURS, NUMERO); });
            return;
        }
        // Currency 99 is also above 2, so with a current-account rate it gets this remark besides
        // its legend.
        if (moneda > 2 && cotizacionCtaCte) agregar(TextoMonedaExtranjera(*cotizacionCtaCte));
    }

    // Declared outside the step because the barcode needs it later; if the step fails before
    // assigning it, it stays empty.
    QString codigo;
    paso(QStringLiteral("código del comprobante"), [&] {
        codigo = CodigoAfip(tipo, TextoColumna(rs, "letraa_c"));
        if (!codigo.isEmpty()) {
            srv.AgregarDatosReporte(QStringLiteral("CodFac_591"), QStringLiteral("COD. ") + codigo);
            srv.AgregarDatosReporte(QStringLiteral("CodFac_966"), QStringLiteral("C.") + codigo);
        }
        if (tipo == QLatin1String("CR")) agregar(TextoAceptacionMiPyme());
    });
    paso(QStringLiteral("identificación del cliente"), [&] {
        const QString id = IdentificacionCliente(rs.Valor(QStringLiteral("afipdocumentoid")).toInt(), TextoColumna(rs, "tipodoc"), TextoColumna(rs, "cuit"),
                                                 TextoColumna(rs, "nrodoc"));
        srv.AgregarDatosReporte(QStringLiteral("lblcuit_591"), id);
        srv.AgregarDatosReporte(QStringLiteral("lblcuit_966"), id);
    });
    paso(QStringLiteral("importe en letras"), [&] {
        const QString letras = ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(rs, "totall_t"));
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_591"), letras);
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_966"), letras);
    });
    srv.AgregarDatosReporte(QStringLiteral("lblOriginal_591"), QStringLiteral("ORIGINAL"));
    srv.AgregarDatosReporte(QStringLiteral("lblOriginal_966"), QStringLiteral("ORIGINAL"));
    // Remarks are written out here, so any new call to agregar must come before this point to be
    // printed.
    srv.AgregarDatosReporte(QStringLiteral("lblinfo_591"), observaciones);
    srv.AgregarDatosReporte(QStringLiteral("lblinfo_566"), observaciones);
    // Los dos diseños leen los dígitos de su propio campo.
    paso(QStringLiteral("código de barras"), [&] {
        const QString digitos = DigitosCodigoBarras(rs, codigo, SUCURS);
        srv.AgregarDatosReporte(QStringLiteral("BarcodeAux_591"), digitos);
        srv.AgregarDatosReporte(QStringLiteral("BarcodeAux_966"), digitos);
    });

    const QString opcion = OpcionDisenoElectronica();
    const qint64 usuario = HaySistema() ? Sistema().UsuarioId : 0;
    // The values are matched to the fields of PedidoCopias by position, so their order here must
    // follow that type's declaration.
    PedidoCopias pedido{Previsualiza, copias, formato, basFunciones::OpcionUsuario(13), opcion, usuario};
    // The plan is computed before the layout-specific fields because the promissory note below
    // depends on the design of its first copy.
    const Plan plan = PlanElectronica(pedido);
    const QString email = TextoColumna(rs, "email"), movil = TextoColumna(rs, "movil");

    if (opcion == QLatin1String("FacturaElectronica461Leyenda"))
        paso(QStringLiteral("leyendas del 461"), [&] {
            srv.AgregarDatosReporte(QStringLiteral("label100"), TextoColumna(rs, "leyend_c"));
            // Unlike the currency 99 legend above, this one has no fallback: without a
            // current-account rate it is not written, even if leyenda has text.
            if (!TextoColumna(rs, "leyenda").trimmed().isEmpty() && moneda == 99 && cotizacionCtaCte)
                srv.AgregarDatosReporte(QStringLiteral("leyen1"), LeyendaDolar(*cotizacionCtaCte, ImporteDe(rs, "totall_t"), true));
        });
    // The empty test has to precede plan.front(), which is undefined on an empty container.
    if (opcion == QLatin1String("FacturaPagare") && !plan.empty() && plan.front().diseno == 591)
        paso(QStringLiteral("pagaré"), [&] {
            srv.AgregarDatosReporte(QStringLiteral("pagare_591"),
                                    tipo == QLatin1String("FC") || tipo == QLatin1String("CR")
                                        ? TextoPagare(qint16(moneda), QString(), TextoColumna(rs, "fecemi_c"), TextoColumna(rs, "fecvto_c"), ImporteDe(rs, "totall_t"),
                                                      NUMERO)
                                        : QString());
        });
    // With an installation layout the plan is printed without email or mobile, and the waiting
    // number, previous balance and loading guide are skipped.
    if (!opcion.isEmpty()) {
        ImprimirPlan(srv, rs, plan, QString(), QString(), RutinaElectronica, clave);
        return;
    }

    if (Previsualiza) {
        if (Opcion(QStringLiteral("NumeroEsperaFactura")) && Tipooo.trimmed().toUpper() == QLatin1String("FC"))
            paso(QStringLiteral("número de espera"), [&] {
                // The spaces around the hyphen are removed to give one compact reference: if
                // NumeroControl returns "0001 - 00000123" for an FC of letter A, the result is
                // FC-A-0001-00000123.
                const QString referencia = TextoColumna(rs, "tipooo_c").trimmed() + QLatin1Char('-') + TextoColumna(rs, "letraa_c").trimmed() + QLatin1Char('-') +
                                           NumeroControl(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), rs.Valor(QStringLiteral("numero_c")).toLongLong())
                                               .replace(QStringLiteral(" - "), QStringLiteral("-"));
                for (const char* c : {"lblReferencia_420", "lblReferencia_591", "lblReferencia_966"}) srv.AgregarDatosReporte(QLatin1String(c), referencia);
                // Padded with zeros to three digits: 7 prints as 007, while 1234 keeps its four.
                // Prefix 0 makes the count cover all points of sale.
                srv.AgregarDatosReporte(QStringLiteral("numero_420"), QStringLiteral("%1").arg(GetNumeroEspera(QStringLiteral("FC,PS"), 0), 3, 10, QLatin1Char('0')));
                // ShowReportRS takes a pointer to the number, so it gets a copy and movil stays as
                // read for the final printing.
                QString celular = movil;
                srv.ShowReportRS(420, rs, true, copias, false, email, &celular);
                // Rewinds after the ticket has used the recordset, so that the balance step and
                // the main report start from the first row.
                rs.MoveFirst();
            });
        if (Opcion(QStringLiteral("SaldoAnteriorFactura")))
            paso(QStringLiteral("saldo anterior"), [&] {
                const Importe saldo = clsCtaCte().getSaldoCC(rs.Valor(QStringLiteral("nroctacte")).toLongLong(), Entorno::Ahora().date(), 0);
                // Takes this voucher's total off the balance unless formaa_c is 1. With a balance
                // of 1500 and a total of 400 the result is 1100, or 1500 when formaa_c is 1. A
                // result of zero or below leaves the field blank.
                const Importe anterior = saldo - (rs.Valor(QStringLiteral("formaa_c")).toInt() == 1 ? Importe() : ImporteDe(rs, "totall_t"));
                srv.AgregarDatosReporte(QStringLiteral("lblSaldoCtaCte_591"), anterior > Importe() ? QStringLiteral("Saldo anterior: ") +
                                                                                                          FormatoImporte(anterior, QStringLiteral("######0.00"))
                                                                                                    : QString());
            });
    }
    ImprimirPlan(srv, rs, plan, email, movil, RutinaElectronica, clave);
    // The guide is launched by name inside the condition itself, so it runs only when both earlier
    // tests pass. A false result is logged without a message to the user.
    if (Previsualiza && Opcion(QStringLiteral("FacturaGuiaCarga")) &&
        !clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_GuiaCarga"), {Tipooo, LETRAA, SUCURS, NUMERO}))
        basError::GrabarErrores(QStringLiteral("La impresión clsFacturador.Imprimir_GuiaCarga no está disponible en esta versión"), 0,
                                RutinaElectronica + QStringLiteral(" (") + clave + QLatin1Char(')'), 0);
}

// Derives the number by counting today's CabFac rows and reserves nothing: two calls with no new
// row between them return the same value.
qint16 clsFacturador::GetNumeroEspera(const QString& Tipo, qint16 Prefijo) {
    (void)Tipo;   // la cuenta es de todos los comprobantes del día, de cualquier tipo
    try {
        const QDate hoy = Entorno::Ahora().date();
        QString sql = QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE fecemi_c >= ? AND fecemi_c < ?");
        QVariantList valores{hoy, hoy.addDays(1)};
        // A prefix of 0 or less applies no filter. The extra condition and its value are appended
        // together, which keeps placeholders and values in the same order.
        if (Prefijo > 0) {
            sql += QStringLiteral(" AND sucurs_c = ?");
            valores << Prefijo;
        }
        Recordset r = basConexiones::GetRs(sql, valores);
        if (r.RecordCount() == 0 || r.Valor(0).isNull()) return 0;
        return qint16(r.Valor(0).toInt());
    } catch (...) {
        // Callers cannot tell a failed query from a day without vouchers, since both give 0.
        return 0;
    }
}

// The namespace is needed: inside the class the bare name finds this member first and would call
// itself. The text travels by non-const reference, so the helper can change the caller's string.
QString clsFacturador::DigitoVerificador(QString& texto) { return basImpresionElectronica::DigitoVerificador(texto); }

// Unqualified six-argument calls in the printing methods resolve to this member, which drops
// sinUso and forwards the other five.
QString clsFacturador::TextoPagare(qint16 moneda, const QString& sinUso, const QString& emision, const QString& vence, const Importe& total,
                                   qint32 numero) {
    (void)sinUso;
    return basImpresionElectronica::TextoPagare(moneda, emision, vence, total, numero);
}
