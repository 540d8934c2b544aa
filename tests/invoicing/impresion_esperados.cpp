// Los impresos de los comprobantes guardados exportados como texto por el servidor de reportes, con
// sus diseños de RPT: los de 500, 501, 506, 5001, 507, 5060 y 5470 contra los textos esperados
// (tests/invoicing/esperados/), y cada uno de los demás diseños que imprimen, armado de verdad.
#include "impresion_prueba.h"
#include "core/base/Dialogos.h"

using namespace basConexiones;

namespace {

// Adds a supplier and a seller to what PruebaImpresion prepares. The tests save documents, trigger
// their printing inside UnPedido to catch the resulting PedidoReporte, and then judge the text
// that Exportado gets from it.
class ImpresionEsperados : public PruebaImpresion {
protected:
    void SetUp() override {
        PruebaImpresion::SetUp();
        // The supplier is made with the same helper as a customer; the id it returns is what
        // Compra stores and what Imprimir_Compras receives as qint32.
        proveedor = crearCliente(ClientePrueba(QStringLiteral("AGROINSUMOS DEL SUR S.A.")).nro(201).cuit(QStringLiteral("30-71555444-1"))
                                     .columna("AFIPResponsableId", 1).columna("Calle", QStringLiteral("SAN JUAN")).columna("Nro", 1200)
                                     .columna("Localidad", QStringLiteral("ROSARIO")));
        vendedor = crearVendedor(QStringLiteral("MARTINEZ LUCIA"));
    }
    // The second argument is only the name of the file: "500" is compared with
    // tests/invoicing/esperados/500.txt. The whole exported text has to match, so a change to a
    // total, a caption or the test data means updating that file too.
    void Comparar(const PedidoReporte& p, const char* esperado) {
        EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/%1.txt").arg(QLatin1String(esperado))));
    }
    // Saves a purchase document of one line, 3 x 500 = 1500 plus 315 of tax = 1815. The entry
    // number derives from the document number, so 44 gives 12000044, and entry rows made by a test
    // must carry that same number.
    void Compra(const char* tipo, qint64 numero, int moneda) {
        crearComprobanteCompra(ComprobanteCompraPrueba(QString::fromLatin1(tipo), "A", 3, numero, proveedor)
                                   .totales("1500", "315", "1815")
                                   .cabecera("asient_cp", 12000000 + numero)
                                   .cabecera("codven_cp", vendedor)
                                   .cabecera("moneda_cp", moneda)
                                   .cabecera("leyend_cp", QStringLiteral("ENTREGA EN PLANTA"))
                                   .renglon(RenglonVentaPrueba(1, 10).cantidad("3").precio("500").importes("1500", "315", "1815")));
    }
    qint64 proveedor = 0, vendedor = 0;
};

TEST_P(ImpresionEsperados, LosComprobantesDeVentaEnPesosEnDolaresYElPresupuesto) {
    crearComprobanteVenta(FacturaDosRenglones(123).cabecera("leyend_c", QStringLiteral("ENTREGA EN DEPOSITO")).cabecera("codven_c", vendedor)
                              .vence(QDate(2026, 5, 10)));
    // Three instalments of 484 add up to the 1452 of the invoice. They belong to it through entry
    // 30000123 and the date of 1 March.
    for (const QDate& vence : {QDate(2026, 3, 10), QDate(2026, 4, 10), QDate(2026, 5, 10)})
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(30000123).fecha(QDate(2026, 3, 1)).vence(vence).importe(484));
    Comparar(UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); }), "500");

    // At a rate of 200 the stored pesos are 20000 / 200 = 100, 4200 / 200 = 21 and 24200 / 200 =
    // 121 dollars; the line is 40 x 500 = 20000.
    crearComprobanteVenta(Factura(124).moneda(2, "200").totales("20000", "4200", "24200").cabecera("leyend_c", QStringLiteral("PAGO A 30 DIAS"))
                              .renglon(Renglon(1, 10, "40", "500", "20000", "4200", "24200")));
    Comparar(UnPedido([&] { ImprimirFactura("FC", "A", 1, 124); }), "501");

    crearComprobanteVenta(FacturaDosRenglones(5, "PR"));
    Opciones::Activar(QStringLiteral("PresupuestoPreguntaPrecio"));
    // The answer must be queued before printing, because the question about prices comes up inside
    // the call. Answering No leads to the text of 506, the budget without prices.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Comparar(UnPedido([&] { ImprimirFactura("PR", "A", 1, 5); }), "506");
}

TEST_P(ImpresionEsperados, ElComprobantePorSeccionLaCompraLaOrdenYElTalon) {
    // Three lines with different articles: 1000 + 200 + 100 = 1300 net, 273 of tax, 1573 in total.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 2, 50).cliente(perez).cabecera("codven_c", vendedor).totales("1300", "273", "1573")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "200", "200", "42", "242"))
                              .renglon(Renglon(3, 12, "1", "100", "100", "21", "121")));
    Opciones::Activar(QStringLiteral("FinancieraSecciones"));
    // The last argument takes part in choosing the design: 9999 gives 5001 here, while the values
    // 10 and 11 used further down give others for the same option.
    Comparar(UnPedido([&] { clsFacturador().Imprimir_Financiera("FC", "A", 2, 50, "01/03/2026", Importe(1), 9999); }), "5001");

    Compra("FC", 44, 1);
    // The entry balances: 1500 + 315 on the debit side against 1815 on the credit side.
    for (const auto& [codigo, nombre, debe, haber] : std::vector<std::tuple<const char*, const char*, int, int>>{
             {"05010101", "COMPRAS", 1500, 0}, {"01010202", "IVA CREDITO FISCAL", 315, 0}, {"02010101", "PROVEEDORES", 0, 1815}}) {
        // The account is created first because the entry row below stores its id besides its code.
        const qint64 cuenta = crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
                                        {{"Codigo", QString::fromLatin1(codigo)}, {"Nombre", QString::fromLatin1(nombre)}});
        // 12000044 is the entry number that Compra gave to purchase 44; with another number these
        // rows would not belong to the purchase.
        crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                  {{"NroAsiento", 12000044}, {"CuentaContableId", cuenta}, {"Codigo", QString::fromLatin1(codigo)}, {"Debe", debe}, {"Haber", haber}});
    }
    Comparar(UnPedido([&] { clsFacturador().Imprimir_Compras("FC", "A", 3, 44, "01/03/2026", qint32(proveedor), Importe(1), "0", "0", 0); }),
             "507");

    Compra("OC", 47, 2);
    // The earlier option stays active, since nothing clears the options within this test. The
    // order was saved with currency 2, which this option concerns.
    Opciones::Activar(QStringLiteral("CompraMonedaDolar"));
    Comparar(UnPedido([&] {
                 clsFacturador().Imprimir_Compras("OC", "A", 3, 47, "01/03/2026", qint32(proveedor), Importe(1), "", "PEDRO SOSA", 0);
             }),
             "5060");

    EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (51, 'CUOTA SOCIAL')"));
    // The id of this account row is kept because the stub is requested by row and date, not by
    // type, letter and number.
    const qint64 fila = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(51).fecha(QDate(2026, 3, 1)).vence(QDate(2026, 3, 10)).importe(1000)
                                               .asiento(10000007).columna("Gravado", 210).columna("Prefijo", 1).columna("Nro", 77));
    Comparar(UnPedido([&] { clsFacturador().Imprimir_Talon(qint32(fila), "01/03/2026"); }), "5470");
}

// Here the designs are not compared line by line: it is enough that each request has its number
// and that its exported text contains one piece of data from the document.
TEST_P(ImpresionEsperados, LosDemasDisenosSeArmanConSusDatos) {
    // Two lines of the generated article against the single line of 201: with
    // InteresDolarVariasLineas that difference separates 5041 from 504.
    crearComprobanteVenta(Factura(200, "ND").moneda(2, "100").totales("200", "42", "242")
                              .renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121"))
                              .renglon(Renglon(2, 999100001, "1", "100", "100", "21", "121")));
    // Una nota de intereses en dólares de un renglón y una en pesos.
    crearComprobanteVenta(Factura(201, "ND").moneda(2, "100").totales("100", "21", "121")
                              .renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121")));
    crearComprobanteVenta(Factura(202, "ND").totales("100", "21", "121").renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121")));
    crearComprobanteVenta(FacturaDosRenglones(123).cabecera("sucurs_c", 7));
    // The point of sale is stored in the header and in the totals, so both have to say 7 for the
    // invoice to be found as 7-123.
    EjecutarDirecto(QStringLiteral("UPDATE TotFac SET sucurs_t = 7 WHERE numero_t = 123"));
    crearComprobanteVenta(Factura(124, "FC", "A", 21).totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    // The three types share point of sale and number, so only the type tells them apart when they
    // are printed.
    for (const auto& [tipo, numero] : std::vector<std::pair<const char*, int>>{{"FC", 50}, {"RS", 50}, {"PR", 50}})
        crearComprobanteVenta(ComprobanteVentaPrueba(QString::fromLatin1(tipo), "A", 2, numero).cliente(perez).totales("1000", "210", "1210")
                                  .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    Compra("RE", 49, 1);

    Opciones::Activar(QStringLiteral("InteresDolarVariasLineas"));
    Opciones::Activar(QStringLiteral("FacturaPuntoVentaEspecial"));
    Opciones::Activar(QStringLiteral("FinancieraSecciones"));
    // The order of this list is the order of the expected pairs below. The requests are exported
    // only at the end, when the options active now have already been cleared.
    std::vector<PedidoReporte> pedidos{
        UnPedido([&] { ImprimirFactura("ND", "A", 1, 200); }),
        UnPedido([&] { ImprimirFactura("ND", "A", 1, 201); }),
        UnPedido([&] { ImprimirFactura("FC", "A", 7, 123); }),
        UnPedido([&] { ImprimirFactura("FC", "A", 21, 124); }),
        UnPedido([&] { clsFacturador().Imprimir_Financiera("RS", "A", 2, 50, "01/03/2026", Importe(1), 10); }),
        UnPedido([&] { clsFacturador().Imprimir_Financiera("RS", "A", 2, 50, "01/03/2026", Importe(1), 11); }),
        UnPedido([&] { clsFacturador().Imprimir_Financiera("FC", "A", 2, 50, "01/03/2026", Importe(1), 11); }),
        UnPedido([&] { clsFacturador().Imprimir_Financiera("PR", "A", 2, 50, "01/03/2026", Importe(1), 10); }),
        UnPedido([&] { clsFacturador().Imprimir_Compras("RE", "A", 3, 49, "01/03/2026", 0, Importe(1), "0", "0", 0); }),
    };
    // La nota en pesos de artículos generados, con la fila de diseño del código de barras como código.
    Opciones::Limpiar();
    // Must come after clearing, so that this is the only active option; note 202 is in pesos and
    // then goes to 503.
    Opciones::Activar(QStringLiteral("CodigoBarraComoCodigo"));
    pedidos.push_back(UnPedido([&] { ImprimirFactura("ND", "A", 1, 202); }));
    // Each pair holds the design number and a text to find, matched with the requests by position:
    // the first, note 200, must be 5041.
    const std::vector<std::pair<int, QString>> buscado{{5041, "INTERESES POR MORA"}, {504, "INTERESES POR MORA"}, {5030, "TORNILLO"},
                                                       {5051, "TORNILLO"},           {5002, "PEREZ JUAN"},        {5004, "PEREZ JUAN"},
                                                       {5003, "F A C T U R A"},      {505, "Presupuesto"},        {508, "Remito de Entrada por Compras"},
                                                       {503, "INTERESES POR MORA"}};
    // Stops the test if the lists differ in length, because the loop uses one index for both.
    ASSERT_EQ(pedidos.size(), buscado.size());
    for (size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(buscado[i].first);
        EXPECT_EQ(pedidos[i].Numero, buscado[i].first);
        // The exported pieces are joined so that the text can be found wherever it was printed; on
        // failure the whole text is shown.
        const QString texto = Exportado(pedidos[i]).join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(buscado[i].second)) << texto.toStdString();
    }
}

} // namespace

// TEST_P only defines bodies that take a parameter; they need an instantiation to run, so a new
// suite in this file needs its own line.
ERP_INSTANCIAR_MOTORES(ImpresionEsperados);
