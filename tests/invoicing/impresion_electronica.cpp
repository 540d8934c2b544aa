// La impresión de los comprobantes autorizados: lo que agrega la autorización, la moneda extranjera,
// el número de espera, el saldo anterior, el comprobante en dólares, los de exportación, la percepción
// y el paciente, las palabras de la caja de comandos y quienes llaman por el nombre.
#include "impresion_prueba.h"
#include "core/principal/Palabras.h"
#include "SeguridadPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/principal/FrmUtilerias.h"
#include "invoicing/basImpresionElectronica.h"
#include <QLineEdit>
#include <QPushButton>

using namespace basConexiones;

namespace {

// Shared by Autorizado, which stores it in the voucher, and by Barras, which builds the expected
// bar code from it. The two must use the same value or the comparisons fail.
const char* const Cae = "74123456789012";

// Fixture for the printing of authorised vouchers. Autorizado prepares a voucher that each test
// adjusts and stores, Imprimir runs the electronic print on it, and Barras, Letras and Leyendas
// build or condense what the captured requests are compared with.
class ImpresionElectronica : public PruebaImpresion {
protected:
    // Document type 80 makes the print identify the customer by CUIT. One test later changes it to
    // 96 and to NULL to see the other outcomes.
    void SetUp() override {
        PruebaImpresion::SetUp();
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPDocumentoId = 80 WHERE ClienteId = %1").arg(perez));
    }
    /// Un comprobante autorizado de PEREZ del 01/03/2026 en el punto 5, con un renglón de 2 TORNILLO.
    ComprobanteVentaPrueba Autorizado(qint64 numero, const QString& tipo = QStringLiteral("FC"), const QString& letra = QStringLiteral("A"),
                                      const char* cae = Cae) const {
        // Several values are tied to others in this file: the entry number is 30000000 plus the
        // voucher number, which the current account rows repeat, and the expiry of 11/03/2026 is
        // the "20260311" used in Barras. The blank observation keeps lblinfo free for what each
        // test expects. Header values and totals can be set again by the caller, while renglon
        // adds another line.
        return ComprobanteVentaPrueba(tipo, letra, 5, numero)
            .cliente(perez)
            .asiento(30000000 + numero)
            .cabecera("tipcom_c", 11)
            .cabecera("formaa_c", 2)
            .cabecera("NroCae_c", QString::fromLatin1(cae))
            .cabecera("VtoCae_c", QDateTime(QDate(2026, 3, 11), QTime(0, 0)))
            .cabecera("obscae_c", QStringLiteral("  "))
            .totales("1000", "210", "1210")
            .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210").columna("ArticuloId", tornillo).columna("codlis", 1).columna("codsub", 1));
    }
    // The defaults ask for a preview of a letter A voucher at point of sale 5, the one Autorizado
    // uses. Vouchers stored at point 1 must pass it as the last argument.
    void Imprimir(const QString& tipo, qint64 numero, bool vista = true, int copias = 0, int formato = 0, const QString& letra = QStringLiteral("A"),
                  int punto = 5) {
        clsFacturador().Imprimir_Facturas_Electronica(tipo, letra, qint16(punto), qint32(numero), vista, qint16(copias), qint16(formato));
    }
    // The expected text comes from the program's own bar code function, so these comparisons check
    // that the print hands it the right voucher code, point, authorisation and expiry. The length
    // of the result is checked apart in the first test.
    static QString Barras(const char* codigo) { return basImpresionElectronica::TextoCodigoBarras("30-11111111-1", codigo, 5, Cae, "20260311"); }
    // Only the prefix changes between currencies; the amount is always put into words with the
    // same "pesos" argument, also by the callers that pass a dollar prefix.
    static QString Letras(const char* prefijo, const char* importe) {
        return QString::fromUtf8(prefijo) + basGeneral::BuscarNumeros(Importe::DesdeTexto(QString::fromLatin1(importe)), QStringLiteral("pesos"));
    }
    // Condenses each request to one string so that number, mode, wording and order are compared at
    // once: "591 v ORIGINAL" is report 591 in preview and "591 p DUPLICADO" is the same report
    // sent to print.
    static QStringList Leyendas(const std::vector<PedidoReporte>& pedidos, const char* campo) {
        QStringList r;
        for (const PedidoReporte& p : pedidos) r << QString::number(p.Numero) + (p.Preview ? " v " : " p ") + Campo(p, campo);
        return r;
    }
};

TEST_P(ImpresionElectronica, ElComprobanteAutorizadoLlevaSuCodigoSuIdentificacionYSuCodigoDeBarras) {
    crearComprobanteVenta(Autorizado(1).cabecera("obscae_c", QStringLiteral("  Observación del fisco ")));
    const PedidoReporte p = UnPedido([&] { Imprimir("FC", 1); });
    EXPECT_EQ(p.Numero, 591);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Emails, "perez@example.com");
    // The request for report 591 also carries values named for 966 and 566, so the same set of
    // values serves more than one layout. The code is written differently in each: "COD. 01" for
    // 591 and "C.01" for 966.
    const std::vector<std::pair<const char*, QString>> campos{
        {"CodFac_591", "COD. 01"},
        {"CodFac_966", "C.01"},
        {"lblcuit_591", "CUIT: 20-12345678-6"},
        {"lblcuit_966", "CUIT: 20-12345678-6"},
        {"LblImporteLetra_591", Letras("Son Pesos: ", "1210")},
        {"lblOriginal_591", "ORIGINAL"},
        {"lblinfo_591", "Observación del fisco"},
        {"lblinfo_566", "Observación del fisco"},
        {"BarcodeAux_591", Barras("01")},
        {"lblRazon_966", "COOPERATIVA DE PRUEBA LTDA."},
        {"lblAfipResponsable_591", "RESPONSABLE INSCRIPTO"},
    };
    for (const auto& [nombre, valor] : campos) EXPECT_EQ(Campo(p, nombre), valor) << nombre;
    EXPECT_EQ(Barras("01").size(), 40);
    EXPECT_EQ(FilasTexto(p.Filas, {"tipooo1_c", "nrocae_c", "nombre_art", "PrecioConDto:N", "Subtotal:N", "netooo_t:N", "formaa1_c"}),
              QStringList{"Factura|74123456789012|TORNILLO|500.00|1000.00|1210.00|Cta. Cte."});

    // Un CR de letra A: 201, la aceptación en las observaciones y 41 cifras.
    crearComprobanteVenta(Autorizado(2, "CR"));
    const PedidoReporte cr = UnPedido([&] { Imprimir("CR", 2); });
    EXPECT_EQ(Campo(cr, "CodFac_591"), "COD. 201");
    EXPECT_TRUE(Campo(cr, "lblinfo_591").startsWith("Esta Factura de Crédito Electrónica se considerará aceptada si, al vencimiento"));
    EXPECT_EQ(Campo(cr, "BarcodeAux_591"), Barras("201"));
    // The bar code opens with the 11 digits of the CUIT, so the voucher code starts at position
    // 11. A three-digit code such as 201 is what makes this text one digit longer than the 40 of
    // code 01.
    EXPECT_EQ(Campo(cr, "BarcodeAux_591").mid(11, 3), "201");
    // Sin autorización (4 caracteres): sin código de barras, el resto se imprime.
    crearComprobanteVenta(Autorizado(3, "FC", "B", "1234"));
    const PedidoReporte b = UnPedido([&] { Imprimir("FC", 3, true, 0, 0, "B"); });
    EXPECT_EQ(Campo(b, "CodFac_591"), "COD. 06");
    EXPECT_EQ(Campo(b, "BarcodeAux_591"), "");
    // DNI: el número de documento; sin tipo de documento, nada.
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPDocumentoId = 96, NroDoc = '23456789' WHERE ClienteId = %1").arg(perez));
    // Voucher 1 was stored before the customer was changed and now prints the DNI, so the
    // identification is read from the customer at the time of printing and is not kept in the
    // voucher.
    EXPECT_EQ(Campo(UnPedido([&] { Imprimir("FC", 1); }), "lblcuit_591"), "DNI: 23456789");
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPDocumentoId = NULL WHERE ClienteId = %1").arg(perez));
    EXPECT_EQ(Campo(UnPedido([&] { Imprimir("FC", 1); }), "lblcuit_591"), "");
    // Un comprobante que no existe.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { Imprimir("FC", 99); }).empty());
    // Asserted before front() is used, since an empty list would make that access undefined
    // behaviour.
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados().front().texto, SinDatos());
    EXPECT_EQ(dialogos().Mostrados().front().titulo, "Advertencia");
}

TEST_P(ImpresionElectronica, LasCopiasSalenDelPlanYLaPreguntaDelDuplicado) {
    crearComprobanteVenta(Autorizado(1));
    // With the preview off, the third argument sets how many copies are printed: 3 gives three
    // separate requests. The first is marked "*ORIGINAL*" with asterisks, unlike the plain
    // ORIGINAL of the preview.
    EXPECT_EQ(Leyendas(Pedidos([&] { Imprimir("FC", 1, false, 3); }), "lblOriginal_591"),
              (QStringList{"591 p *ORIGINAL*", "591 p DUPLICADO", "591 p TRIPLICADO"}));
    // Format 2 switches to report 966 and its own label. value(0) gives an empty string if nothing
    // was printed, so a failure shows up as a mismatch instead of an out-of-range access.
    EXPECT_EQ(Leyendas(Pedidos([&] { Imprimir("FC", 1, false, 2, 2); }), "lblOriginal_966").value(0), "966 p *ORIGINAL*");
    // La opción 13 "P": la pregunta; con "No", solo la vista previa; con "Sí", el duplicado.
    fijarOpcionUsuario(13, "P");
    EXPECT_EQ(Pedidos([&] { Imprimir("FC", 1); }).size(), 1u);
    // The answer is queued before printing because the question is raised inside the call. The
    // call just above queued none, and so it got the preview alone.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(Leyendas(Pedidos([&] { Imprimir("FC", 1); }), "lblOriginal_591"), (QStringList{"591 v ORIGINAL", "591 p DUPLICADO"}));
    EXPECT_TRUE(Mensajes().contains("Desea Imprimir el Duplicado...?"));
    // Una opción de diseño de la instalación con el puesto del usuario.
    Opciones::Activar(QStringLiteral("FacturaElectronicaPorPuesto"));
    Sistema().UsuarioId = 24;
    const auto puesto = Pedidos([&] { Imprimir("FC", 1); });
    // For user 24 this option replaces the preview: report 461 is printed twice straight away,
    // original and duplicate, and no mail address goes with it.
    EXPECT_EQ(Leyendas(puesto, "lblOriginal_591"), (QStringList{"461 p ORIGINAL", "461 p DUPLICADO"}));
    EXPECT_EQ(puesto.front().Emails, "");
    Opciones::Apagar(QStringLiteral("FacturaElectronicaPorPuesto"));
    Opciones::Activar(QStringLiteral("FacturaElectronicaSinImpresion"));
    // This option stops the print altogether. The previous one is switched off first so that the
    // empty result can only come from this one.
    EXPECT_TRUE(Pedidos([&] { Imprimir("FC", 1); }).empty());
}

TEST_P(ImpresionElectronica, LaMonedaExtranjeraElNumeroDeEsperaYElSaldoAnterior) {
    // Moneda 3: la observación con la cotización de su fila de la cuenta corriente.
    crearComprobanteVenta(Autorizado(1).moneda(3, "240"));
    // The rate here is 250 while the voucher says 240. The text expects 250, which shows that the
    // rate is taken from the account row matching the voucher's entry, point and number.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2026, 3, 1)).asiento(30000001).tipo(11).importe(Importe(1210))
                           .columna("Nro", 1).columna("Prefijo", 5).columna("Cotizacion", QVariant::fromValue(Importe(250))));
    const PedidoReporte euros = UnPedido([&] { Imprimir("FC", 1); });
    EXPECT_TRUE(Campo(euros, "lblinfo_591").startsWith("A LOS EFECTOS IMPOSITIVOS U$S 1 = $ 250\nEste comprobante debe cancelarse"))
        << Campo(euros, "lblinfo_591").toStdString();

    // Dos comprobantes de hoy más este: 003, y la referencia en el ticket 420.
    Opciones::Activar(QStringLiteral("NumeroEsperaFactura"));
    // The vouchers 121 and 122 are of type PS and 123 is FC, all at point 1 and on the same date.
    // The waiting number counts them together, so the invoice gets 003.
    for (qint64 n : {121, 122, 123})
        crearComprobanteVenta(ComprobanteVentaPrueba(n == 123 ? "FC" : "PS", "A", 1, n).fecha(QDate(2026, 3, 2)).cliente(perez).totales("0", "0", "0")
                                  .cabecera("NroCae_c", QString::fromLatin1(Cae)));
    const auto espera = Pedidos([&] { Imprimir("FC", 123, true, 0, 0, "A", 1); });
    // The waiting ticket must come out before the invoice: 420 at index 0 and 591 at index 1.
    ASSERT_EQ(espera.size(), 2u);
    EXPECT_EQ(espera[0].Numero, 420);
    EXPECT_EQ(Campo(espera[0], "numero_420"), "003");
    EXPECT_EQ(Campo(espera[0], "lblReferencia_420"), "FC-A-0001-00000123");
    EXPECT_EQ(espera[1].Numero, 591);
    EXPECT_EQ(clsFacturador().GetNumeroEspera("FC", 1), 3);
    // Point 5 already holds voucher 1, but it is dated 01/03/2026, the day before. The zero shows
    // that the count is limited to the day as well as to the point of sale.
    EXPECT_EQ(clsFacturador().GetNumeroEspera("FC", 5), 0);
    Opciones::Apagar(QStringLiteral("NumeroEsperaFactura"));

    // El saldo anterior: de contado, el saldo; en cuenta corriente, menos el comprobante.
    Opciones::Activar(QStringLiteral("SaldoAnteriorFactura"));
    // The 1210 row added for the foreign currency case would otherwise enter the balance, and the
    // expected 500.00 would not come out.
    EjecutarDirecto(QStringLiteral("DELETE FROM CtaCte"));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2026, 2, 1)).asiento(1).tipo(11).importe(Importe(500)));
    crearComprobanteVenta(Autorizado(10).cabecera("formaa_c", 1));
    EXPECT_EQ(Campo(UnPedido([&] { Imprimir("FC", 10); }), "lblSaldoCtaCte_591"), "Saldo anterior: 500.00");
    // On account the voucher is taken off the balance: 500 - 800 = -300. With no positive previous
    // balance the label stays empty.
    crearComprobanteVenta(Autorizado(11).totales("661.16", "138.84", "800"));
    EXPECT_EQ(Campo(UnPedido([&] { Imprimir("FC", 11); }), "lblSaldoCtaCte_591"), "");
}

TEST_P(ImpresionElectronica, ElComprobanteEnDolaresSeImprimeConvertido) {
    crearComprobanteVenta(Autorizado(1).moneda(2, "200").totales("20000", "4200", "24200")
                              .renglon(Renglon(2, 12, "1", "2000", "2000", "420", "2420").columna("ArticuloId", arandela).columna("codlis", 1).columna("codsub", 1)));
    const PedidoReporte p = UnPedido([&] { Imprimir("FC", 1); });
    EXPECT_EQ(p.Numero, 591);
    EXPECT_EQ(p.Emails, "");
    EXPECT_EQ(FilasTexto(p.Filas, {"totall_t:N", "TotallPesos_t:N", "totall_d:N", "tipooo1_c"}),
              (QStringList{"121.00|24200.00|6.05|Factura", "121.00|24200.00|12.10|Factura"}));
    // The whole sentence is compared character by character, including the rate with four
    // decimals, the total in pesos and the double space before "acreditación".
    EXPECT_EQ(Campo(p, "lblinfo_591"),
              "A los efectos impositivos, el total de este comprobante expresado en moneda de curso legal - Pesos Argentinos - considerándose un "
              "tipo de cambio consignado de 200.0000 asciende a $ 24200.00. El mismo debe cancelarse mediante dólar EEUU o en su defecto en pesos a "
              "la cotización del dólar libre tipo vendedor al momento del pago o de la efectiva  acreditación de los fondos.");
    EXPECT_EQ(Campo(p, "LblImporteLetra_591"), Letras("Son U$S: ", "121"));
    EXPECT_EQ(Campo(p, "BarcodeAux_591"), Barras("01"));
    // Cuatro copias con el período del vencimiento.
    Opciones::Activar(QStringLiteral("FacturaDolarCuatroCopias"));
    // Issued in March and due on 30 April: the expected period ABRIL/2026 can only come from the
    // due date.
    crearComprobanteVenta(Autorizado(2, "CR").moneda(2, "200").vence(QDate(2026, 4, 30)));
    const auto cuatro = Pedidos([&] { Imprimir("CR", 2); });
    // Imprimir asks for a preview by default, yet with this option the four copies go straight to
    // print.
    EXPECT_EQ(Leyendas(cuatro, "lblOriginal_591"), (QStringList{"591 p ORIGINAL", "591 p DUPLICADO", "591 p TRIPLICADO", "591 p CUADRUPLICADO"}));
    EXPECT_EQ(Campo(cuatro.front(), "LblPeriodo_591"), "Período: ABRIL/2026");
    EXPECT_EQ(Campo(cuatro.front(), "CodFac_591"), "COD. 201");
    EXPECT_EQ(Campo(cuatro.front(), "BarcodeAux_591"), Barras("201"));
    Opciones::Apagar(QStringLiteral("FacturaDolarCuatroCopias"));
    // Sin conversión: en pesos en el 591, sin la observación de la moneda.
    Opciones::Activar(QStringLiteral("SinConversionMoneda"));
    // The same voucher 1 as above, now left in pesos: the words are those of 24200 and not of 121,
    // and the currency note disappears.
    const PedidoReporte pesos = UnPedido([&] { Imprimir("FC", 1); });
    EXPECT_EQ(Campo(pesos, "lblinfo_591"), "");
    EXPECT_EQ(Campo(pesos, "LblImporteLetra_591"), Letras("Son Pesos: ", "24200"));
}

TEST_P(ImpresionElectronica, LosImpresosDeExportacion) {
    crearComprobanteVenta(Autorizado(1).moneda(2, "1000").totales("100000", "0", "100000"));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // Language 2 selects the Spanish layout 464. One affirmative answer covers both extra copies,
    // so the duplicate and the triplicate come out after the preview.
    const auto castellano = Pedidos([&] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("FC", "A", 5, 1, 2); });
    EXPECT_EQ(Leyendas(castellano, "lblOriginal_464"), (QStringList{"464 v ORIGINAL", "464 p DUPLICADO", "464 p TRIPLICADO"}));
    // The copy legend is also sent under the name used by 591, and it has to change with each copy
    // there too.
    EXPECT_EQ(Campo(castellano.back(), "lblOriginal_591"), "TRIPLICADO");
    EXPECT_EQ(Campo(castellano.front(), "CodFac_464"), "COD. 19");
    EXPECT_TRUE(Mensajes().contains("Desea Imprimir el Duplicado y Triplicado...?"));
    // Both 0 and 1 lead to the English layout; only 2 gives Spanish. The report is requested as
    // 4630 although its fields end in _463. The answer is queued again on each pass because every
    // print asks the question.
    for (int idioma : {0, 1}) {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        EXPECT_EQ(Leyendas(Pedidos([&] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("FC", "A", 5, 1, qint16(idioma)); }),
                           "lblOriginal_463"),
                  (QStringList{"4630 v ORIGINAL", "4630 p DUPLICATE COPY", "4630 p TRIPLICATE COPY"}));
    }
    crearComprobanteVenta(Autorizado(2, "ND", "E", "").moneda(2, "1000"));
    const PedidoReporte sin = UnPedido([&] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("ND", "E", 5, 2, 1); });
    // With an empty authorisation the voucher is still printed, but the row says that it is not
    // authorised and the bar code stays blank. The type is given in both languages, in tipooo1_c
    // and tipooo2_c.
    EXPECT_EQ(FilasTexto(sin.Filas, {"InfoCaeAfip", "tipooo1_c", "tipooo2_c", "nombre_uni"}),
              QStringList{"Comprobante NO Autorizado|Nota de Débito de Exportación|DEBIT NOTE EXPORT|"});
    EXPECT_EQ(Campo(sin, "BarcodeAux_463"), "");

    // La factura de exportación de granos: los importes en dólares, las letras y la autorización.
    crearComprobanteVenta(Autorizado(3).moneda(2, "1000").totales("121000", "0", "121000").cabecera("Ex_NroCAECAI", QStringLiteral("61234567890123"))
                              .cabecera("Ex_VtoCAECAI", QDateTime(QDate(2026, 3, 10), QTime(0, 0))));
    // At a rate of 1000 the 121000 pesos become 121.00 dollars. The authorisation printed is the
    // one in the Ex_ header columns, with its own expiry of 10/03/2026, and not the one Autorizado
    // stores.
    const PedidoReporte granos = UnPedido([&] { clsFacturador().Imprimir_Exportacion("FC", "A", 5, 3); });
    EXPECT_EQ(granos.Numero, 583);
    EXPECT_EQ(Campo(granos, "lblImporte_583"), Letras("Son Dólares: ", "121").trimmed() + ".-");
    EXPECT_EQ(Campo(granos, "lblCAE_583"), "C.A.E.: 61234567890123 VTO.: 10/03/2026");
    EXPECT_EQ(FilasTexto(granos.Filas, {"totall_tdol:N", "nomart", "NomCli"}), QStringList{"121.00|TORNILLO|PEREZ JUAN"});
    // Su falla llega a quien llama.
    EjecutarDirecto(QStringLiteral("DROP TABLE Fijaciones"));
    // Dropping a table makes the query fail, and the exception must reach the caller instead of
    // turning into a message. It has to come after the successful print above, which runs the same
    // method.
    EXPECT_ANY_THROW(clsFacturador().Imprimir_Exportacion("FC", "A", 5, 3));

    // La cotización de exportación: toneladas en kilos, FOB sin incoterm, precios en dólares.
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_Cotizacion (numero, fecha, compradorid, cotizacion, cotizacionfinal) VALUES (7, '2026-03-01', %1, 200, 412.5)")
                        .arg(perez));
    // The key is generated on insertion, so it is read back as the highest one in order to hang
    // the goods and the products from it.
    const qint64 id = ValorConsulta(QStringLiteral("SELECT MAX(CotizacionId) FROM Ex_Cotizacion")).toLongLong();
    EjecutarDirecto(QStringLiteral("INSERT INTO ex_mercaderia (CotizacionId, codmerca, nommerca, cantidad) VALUES (%1, 'SOJ', 'SOJA', 25)").arg(id));
    // With the rate of 200 set in the quotation, price 1000 gives 5.00, net 800 gives 4.00 and
    // total 2000 gives 10.00. The mark S and the discount 5 are joined as "S 5".
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_CotizacionProductos (CotizacionId, productoid, precio, sdto, dto, neto, total) "
                                   "VALUES (%1, %2, 1000, 'S', 5, 800, 2000)")
                        .arg(id)
                        .arg(tornillo));
    const PedidoReporte cot = UnPedido([&] { clsFacturador().Imprimir_ExFacturas(qint32(id)); });
    EXPECT_EQ(cot.Numero, 562);
    EXPECT_EQ(FilasTexto(cot.Filas, {"cantidadkg:N", "intercoms", "precio:N", "neto:N", "total:N", "dto", "cliente"}),
              QStringList{"25000.00|FOB|5.00|4.00|10.00|S 5|PEREZ JUAN"});
    // The words use the final amount 412.5 of the quotation as it stands, without dividing it by
    // the rate and without relating it to the product total.
    EXPECT_EQ(Campo(cot, "LblImporteLetra_562"), Letras("Son dólares estadounidenses: ", "412.5"));
}

TEST_P(ImpresionElectronica, LaPercepcionYElPaciente) {
    crearComprobanteVenta(Factura(5).totales("1000", "210", "1210"));
    const PedidoReporte p = UnPedido([&] {
        clsFacturador().Imprimir_FacturasPercepcion("FC", "A", 1, 5, "01/03/2026", Importe(1), 1, 0, false);
    });
    EXPECT_EQ(p.Numero, 500);
    EXPECT_EQ(p.Copias, 2);
    EXPECT_EQ(p.Emails, "perez@example.com");
    // The voucher was stored with no lines and a total of 1210, yet the print has one row named
    // PERCEPCION with amounts of 0.00, and the words are those of zero as well.
    EXPECT_EQ(FilasTexto(p.Filas, {"nombre_art", "totall_d:N", "totall_t:N", "cantid_d", "nombre_cli", "tipooo1_c"}),
              QStringList{"PERCEPCION|0.00|0.00|1|PEREZ JUAN|Factura"});
    EXPECT_EQ(Campo(p, "LblImporteLetra_500"), Letras("Son Pesos: ", "0"));
    EXPECT_EQ(Campo(p, "lblnumero"), "Control: 0001 - 00000005");
    // Otra fecha: no hay comprobante.
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_FacturasPercepcion("FC", "A", 1, 5, "02/03/2026", Importe(1), 1, 0, true); }).empty());
    EXPECT_TRUE(Mensajes().contains(SinDatos()));

    // El paciente: PEREZ es el paciente y GOMEZ paga; el módulo sin cantidad.
    const qint64 modulos = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral("MODULOS")}});
    const qint64 consulta = crearArticulo(ArticuloPrueba(20, QStringLiteral("MODULO QUIRURGICO")).seccion(modulos).precio(1, 1, 3000));
    // The customer of the voucher is the patient, and codemp_c points to the party that pays. The
    // two lines, 1000 and 3000, add up to the 4000 put into words.
    crearComprobanteVenta(Factura(6).cabecera("codemp_c", gomez).totales("4000", "0", "4000")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "0", "1000").columna("ArticuloId", tornillo).columna("codlis", 1).columna("codsub", 1))
                              .renglon(Renglon(2, 20, "1", "3000", "3000", "0", "3000").columna("ArticuloId", consulta).columna("codlis", 1).columna("codsub", 1)));
    const PedidoReporte pa = UnPedido([&] { clsFacturador().Imprimir_Facturas_Pacientes("FC", "A", 1, 6, false); });
    EXPECT_EQ(pa.Numero, 505);
    EXPECT_FALSE(pa.Preview);
    EXPECT_EQ(pa.Copias, 2);
    // The article in the section MODULOS comes out with a blank quantity although its line stores
    // 1, while the ordinary article keeps its 2.00.
    EXPECT_EQ(FilasTexto(pa.Filas, {"nombre_cli", "nombre_pac", "nroctapaciente", "nombre_art", "cantid_d:N"}),
              (QStringList{"GOMEZ ANA|PEREZ JUAN|101|TORNILLO|2.00", "GOMEZ ANA|PEREZ JUAN|101|MODULO QUIRURGICO|"}));
    EXPECT_EQ(Campo(pa, "LblImporteLetra_505"), Letras("Son Pesos: ", "4000"));
    // La hoja impresa: la parte que paga, el paciente con sus datos y el importe en letras.
    const QString hoja = Exportado(pa).join(QLatin1Char('\n'));
    for (const QString& t : {QStringLiteral("GOMEZ ANA"), QStringLiteral("Paciente:"), QStringLiteral("PEREZ JUAN"),
                             QStringLiteral("BELGRANO 450 - ROSARIO"), Letras("Son Pesos: ", "4000")})
        EXPECT_TRUE(hoja.contains(t)) << t.toStdString() << "\n" << hoja.toStdString();
    // El pedido, en el mismo diseño, no tiene paciente: sin sus renglones.
    crearComprobanteVenta(Factura(8, "PD").totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    // Both prints ask for report 505, but the order brings no patient data. The exported sheet
    // must then leave out the "Paciente:" label and not merely show it without a name.
    const QString pedido = Exportado(UnPedido([&] { clsFacturador().Imprimir_PedidosFac("PD", "A", 1, 8, QString()); })).join(QLatin1Char('\n'));
    EXPECT_TRUE(pedido.contains(QStringLiteral("PEREZ JUAN"))) << pedido.toStdString();
    EXPECT_FALSE(pedido.contains(QStringLiteral("Paciente:"))) << pedido.toStdString();
    // Sin la parte que paga: no hay datos.
    crearComprobanteVenta(Factura(7).totales("1000", "0", "1000").renglon(
        Renglon(1, 10, "2", "500", "1000", "0", "1000").columna("ArticuloId", tornillo).columna("codlis", 1).columna("codsub", 1)));
    dialogos().Limpiar();
    // Voucher 7 exists and has a line, but codemp_c is not set. It is treated as if there were no
    // data, with the usual message and no report.
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Facturas_Pacientes("FC", "A", 1, 7, true); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
}

TEST_P(ImpresionElectronica, QuienesLlamanPorElNombreLleganAlImpresoAutorizado) {
    crearComprobanteVenta(Autorizado(1));
    // The returned key is what the reprint starts from. Letter, point and number in this row lead
    // back to the voucher stored above.
    const qint64 fila = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2026, 3, 1)).asiento(30000001).tipo(11).importe(Importe(1210))
                                               .columna("Letra", QStringLiteral("A")).columna("Prefijo", 5).columna("Nro", 1));
    // Reprints from the current account row, as the account screens would through clsCtaCte. The
    // inner lambda returns nothing, which ASSERT_TRUE requires, while the outer one returns the
    // captured request.
    auto reimprimir = [&] {
        return UnPedido([&] {
            clsCtaCte cc;
            ASSERT_TRUE(cc.GetByKey(fila));
            cc.GetComprobante();
        });
    };
    fijarOpcionUsuario(64, "S");
    const PedidoReporte cuenta = reimprimir();
    EXPECT_EQ(cuenta.Numero, 591);
    EXPECT_EQ(Campo(cuenta, "lblOriginal_591"), "ORIGINAL");
    EXPECT_EQ(Campo(cuenta, "BarcodeAux_591"), Barras("01"));
    EXPECT_FALSE(Mensajes().contains(clsCtaCte::ReimpresionNoDisponible));
    Opciones::Activar(QStringLiteral("optReprintInvoiceBySection"));
    // With this option the legend gains the asterisks, the same mark that a direct print without
    // preview gives in the copies test.
    EXPECT_EQ(Campo(reimprimir(), "lblOriginal_591"), "*ORIGINAL*");
    Opciones::Apagar(QStringLiteral("optReprintInvoiceBySection"));
    // La corrida de intereses y la autorización: por clsFacturador::Imprimir.
    const PedidoReporte intereses = UnPedido([&] {
        // The print is looked up by its text name and the arguments travel as a list, so their
        // order must match Imprimir_Facturas_Electronica: type, letter, point, number, preview,
        // copies and format. Here that means a preview, 1 copy and format 0.
        EXPECT_TRUE(clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"), {"FC", "A", 5, 1, true, 1, 0}));
    });
    EXPECT_EQ(intereses.Numero, 591);
}

TEST_P(ImpresionElectronica, LosDisenosImpresosContraSusTextosEsperados) {
    // Exports the request to text and compares it with a stored file, naming that file on failure.
    // Any change in a layout or in the sample data below must be matched in the expected texts.
    const auto comparar = [&](const PedidoReporte& p, const char* esperado) {
        EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/%1.txt").arg(QLatin1String(esperado))))
            << esperado;
    };
    crearComprobanteVenta(Autorizado(1).cabecera("obscae_c", QStringLiteral("Sin observaciones")).vence(QDate(2026, 3, 31)));
    comparar(UnPedido([&] { Imprimir("FC", 1); }), "591");
    crearComprobanteVenta(Autorizado(2, "CR").vence(QDate(2026, 3, 31)));
    comparar(UnPedido([&] { Imprimir("CR", 2); }), "591_mipyme");
    // Format 1 also gives the 966 layout, as format 2 does in the copies test.
    comparar(UnPedido([&] { Imprimir("FC", 1, true, 0, 1); }), "966");
    Opciones::Activar(QStringLiteral("NumeroEsperaFactura"));
    // Dated 2 March, not the default 1 March, so that the waiting number counts it. front() picks
    // the ticket, which is requested before the invoice.
    crearComprobanteVenta(Autorizado(4).fecha(QDate(2026, 3, 2)));
    comparar(Pedidos([&] { Imprimir("FC", 4); }).front(), "420");
    Opciones::Apagar(QStringLiteral("NumeroEsperaFactura"));
    crearComprobanteVenta(Autorizado(3).moneda(2, "1000").totales("100000", "0", "100000"));
    comparar(UnPedido([&] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("FC", "A", 5, 3, 2); }), "464");
    // Los demás diseños del impreso también se arman con sus datos.
    for (const char* opcion : {"FacturaElectronica461", "FacturaElectronica462", "FacturaElectronica463", "FacturaElectronica491"}) {
        // One layout option is active at a time and is switched off at the end of each pass, so
        // each print shows the layout of its own option. Only the customer's name is sought, as
        // proof that the data reached the sheet.
        Opciones::Activar(QString::fromLatin1(opcion));
        const PedidoReporte p = UnPedido([&] { Imprimir("FC", 1); });
        EXPECT_TRUE(Exportado(p).join('\n').contains("PEREZ JUAN")) << opcion;
        Opciones::Apagar(QString::fromLatin1(opcion));
    }
    const PedidoReporte ingles = UnPedido([&] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("FC", "A", 5, 3, 1); });
    EXPECT_TRUE(Exportado(ingles).join('\n').contains("EXPORT INVOCE")) << Exportado(ingles).join('\n').toStdString();
}

// Las palabras de la caja de comandos, con los derechos de la base de seguridad de prueba.
class ImpresosDesdeLaCaja : public SeguridadPrueba {
protected:
    // Logs in, types the word and presses the button, as a user would. The dialogs shown are
    // cleared after the login so that the list holds only what the word itself raises; answers
    // queued before the call are still used.
    void Ejecutar(const char* usuario, const char* clave, const QString& palabra) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
        FrmUtilerias caja;
        caja.Text1->setText(palabra);
        caja.Command1->click();
    }
};

TEST_P(ImpresosDesdeLaCaja, SeRechazanSinElDerechoYLaClaveSePideHastaQueSeaUnNumero) {
    for (const char* palabra : {"EXPORTACION", "EXPORTACION_CEREAL", "COTIZACION_EXPORTACION", "PERCEPCION", "PACIENTE"}) {
        // The word is typed in lower case and the message is expected with the upper case one, so
        // the lookup ignores case. The single dialog shows that the refusal comes before any
        // question is asked.
        Ejecutar("Perez", "Secreta", QString::fromLatin1(palabra).toLower());
        ASSERT_EQ(dialogos().Mostrados().size(), 1u) << palabra;
        EXPECT_EQ(dialogos().Mostrados().front().texto, Palabras::MensajeSinDerecho(palabra));
    }
    // ADMIN: una clave que no es numérica se pide otra vez; sin la cotización, no hay datos.
    dialogos().ResponderEntrada("siete");
    dialogos().ResponderEntrada("7");
    GrabadorReportes::Guardia g;
    Ejecutar("ADMIN", "clave", QStringLiteral("COTIZACION_EXPORTACION"));
    QStringList textos;
    for (const auto& m : dialogos().Mostrados()) textos << m.texto;
    // The order matters: question, rejection of "siete", the same question again, and only then
    // the search with 7, which finds no quotation.
    EXPECT_EQ(textos, (QStringList{"Número de la cotización de exportación",
                                   "El número \"siete\" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)",
                                   "Número de la cotización de exportación",
                                   "No se encuentran datos. Verifique datos ingresados"}));
    // The third part of the key is the point of sale, and "uno" is not a number. No second answer
    // is queued, so the repeated question ends as cancelled.
    dialogos().ResponderEntrada("FC-A-uno-1");
    Ejecutar("ADMIN", "clave", QStringLiteral("PACIENTE"));
    EXPECT_EQ(dialogos().Mostrados().size(), 3u);   // la clave, el aviso y la clave otra vez (cancelada)
    EXPECT_TRUE(g->Pedidos.empty());
}

// "Comandos para Ejecutar" dice todo lo que pide cada palabra de un comprobante, en el orden en que lo
// pregunta: sus argumentos, la clave del comprobante y lo que el impreso pregunta después.
TEST_P(ImpresosDesdeLaCaja, LaListaDeComandosDiceLoQuePideCadaPalabraDeComprobante) {
    const QString clave = QStringLiteral("Comprobante (tipo-letra-punto de venta-número)");
    // pide lists all that the word asks for, while argumentos holds only the answers given before
    // cancelling. ARCHIVO_FISCAL, for example, declares two questions but answers none, so only
    // the first is reached.
    const struct {
        const char* palabra;
        QStringList argumentos;   // las respuestas a sus argumentos (después se cancela)
        QStringList pide;
    } casos[] = {
        {"ARCHIVO_FISCAL", {}, {clave, "Ingrese N° Comprobante que Origina NC"}},
        {"TICKET_PUERTO", {}, {clave}},
        {"TICKET", {"0"}, {"Importe pagado", clave}},
        {"EXPORTACION_CEREAL", {}, {clave}},
        {"EXPORTACION", {"2"}, {"Idioma (2 castellano, otro inglés)", clave}},
        {"PERCEPCION", {"01/03/2026"}, {"Fecha de emisión del comprobante", clave}},
        {"PACIENTE", {}, {clave}},
        {"CARTA_CUOTAS", {}, {clave}},
        {"COTIZACION_EXPORTACION", {}, {"Número de la cotización de exportación"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        const Palabras::Palabra* p = Palabras::Buscar(QLatin1String(c.palabra));
        ASSERT_NE(p, nullptr);
        // The text shown to the user is built from the word's own definition; the questions
        // actually asked are compared below with the same list, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(p->Preguntas(), c.pide.join(QStringLiteral(", ")));
        for (const QString& r : c.argumentos) dialogos().ResponderEntrada(r);
        GrabadorReportes::Guardia g;
        Ejecutar("ADMIN", "clave", QLatin1String(c.palabra));   // la primera pregunta que no es un argumento se cancela
        QStringList preguntas;
        for (const auto& m : dialogos().Mostrados()) preguntas << m.texto;
        // One more question than the answers given is expected, because the first unanswered one
        // is shown and cancelled. TICKET answers "0" and so shows two: the amount paid and the
        // voucher key.
        EXPECT_EQ(preguntas, c.pide.mid(0, c.argumentos.size() + 1));
        EXPECT_TRUE(g->Pedidos.empty());
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionElectronica);
// Each fixture needs its own instantiation; the one above covers only the tests of
// ImpresionElectronica.
ERP_INSTANCIAR_MOTORES(ImpresosDesdeLaCaja);
