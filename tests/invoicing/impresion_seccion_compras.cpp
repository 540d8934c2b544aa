// La impresión por sección de un comprobante de venta y la de un comprobante de compra con su asiento.
#include "impresion_prueba.h"

using namespace basConexiones;

namespace {

// Checks what the sales print by section and the purchase print put into a report request: the
// design number, the rows with their copies, and the named fields. SetUp stores four sales
// vouchers; the helpers Financiera and Compra fix the arguments that do not vary and return the
// captured request, which the tests read directly without exporting it to text. Options, user
// options and shown dialogs persist from one call to the next, so the tests clear or set them just
// before the calls that depend on them.
class ImpresionSeccionCompras : public PruebaImpresion {
protected:
    // The four vouchers share letter A and number 50 and differ in type and point of sale, so a
    // case picks one by those two values. Totals follow from the lines: 1000 + 200 + 100 = 1300,
    // 210 + 42 + 21 = 273, and 1573 in all.
    void SetUp() override {
        PruebaImpresion::SetUp();
        // Tres renglones: dos de la sección 10 y uno de la 11; el punto de venta 2 vende la sección 10.
        for (const auto& [tipo, punto] : std::vector<std::pair<const char*, int>>{{"FC", 2}, {"FC", 4}, {"RS", 2}, {"PR", 2}})
            crearComprobanteVenta(ComprobanteVentaPrueba(tipo, "A", punto, 50)
                                      .cliente(perez)
                                      .cabecera("leyend_c", QStringLiteral("SIN CARGO DE FLETE"))
                                      .totales("1300", "273", "1573")
                                      .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                                      .renglon(Renglon(2, 11, "1", "200", "200", "42", "242"))
                                      .renglon(Renglon(3, 12, "1", "100", "100", "21", "121")));
    }
    // Number, letter, date and rate are fixed here. It goes through UnPedido, so it suits calls
    // that print; the case without a voucher uses Pedidos and expects an empty list.
    PedidoReporte Financiera(const char* tipo, int punto, qint32 seccion) {
        return UnPedido([&] {
            clsFacturador().Imprimir_Financiera(QString::fromLatin1(tipo), "A", qint16(punto), 50, "01/03/2026", Importe(1), seccion);
        });
    }
    /// Un asiento con sus renglones (código de cuenta, nombre, debe y haber).
    void Asiento(qint64 nro, const std::vector<std::tuple<const char*, const char*, const char*, const char*>>& renglones) {
        // The account goes in before its entry, which stores the new CuentaContableId. A new
        // account is inserted for each line passed, which is why the two entries of the purchase
        // test use different codes.
        for (const auto& [codigo, nombre, debe, haber] : renglones) {
            const qint64 cuenta = crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
                                            {{"Codigo", QString::fromLatin1(codigo)}, {"Nombre", QString::fromLatin1(nombre)}});
            crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                      {{"NroAsiento", nro}, {"CuentaContableId", cuenta}, {"Codigo", QString::fromLatin1(codigo)},
                       {"Debe", QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(debe)))},
                       {"Haber", QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(haber)))},
                       {"Fecha", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
        }
    }
    // When nothing was printed it returns a default request, so a missing print shows up as a
    // wrong Numero and front() is not called on an empty vector.
    PedidoReporte Compra(const char* tipo, qint64 numero, qint64 proveedor, const QString& aprueba = QString(),
                         const QString& retira = QString()) {
        const auto p = Pedidos([&] {
            clsFacturador().Imprimir_Compras(QString::fromLatin1(tipo), "A", 3, qint32(numero), "01/03/2026", qint32(proveedor), Importe(1),
                                             aprueba, retira, 0);
        });
        return p.empty() ? PedidoReporte() : p.front();
    }
};

TEST_P(ImpresionSeccionCompras, LaSeccionDelPuntoDeVentaYLasOpcionesEligenRenglonesDisenoYCopias) {
    const QString guiones(31, QLatin1Char('-'));
    struct Caso {
        // nullptr means that no option is switched on for the case.
        const char* opcion;
        const char* tipo;
        int punto;
        qint32 seccion;
        int diseno;
        QStringList filas;   // Copia|artículo
    };
    const QStringList todas{"1|10", "1|11", "1|12", "2|10", "2|11", "2|12"};
    // Both option names run through the same table: either one alone must give these results.
    for (const char* secciones : {"FinancieraSecciones", "optReprintInvoiceBySection"}) {
        // For FC with section 9999 the point of sale decides: point 2 keeps articles 10 and 12,
        // point 4 keeps all three. With no option the filter still applies, but there is one copy
        // and design 500. For RS and PR the section changes the design and not the rows: RS gives
        // 5004 with 11 and 5002 with 10, PR gives 5003 and 505. FinancieraFormulario5001 leaves
        // point 2 unfiltered and takes RS with section 11 to 5002.
        const std::vector<Caso> casos{
            {secciones, "FC", 2, 9999, 5001, {"1|10", "1|12", "2|10", "2|12"}},
            {secciones, "FC", 4, 9999, 5001, todas},
            {nullptr, "FC", 2, 9999, 500, {"1|10", "1|12"}},
            {secciones, "RS", 2, 11, 5004, todas},
            {secciones, "PR", 2, 11, 5003, todas},
            {secciones, "PR", 2, 10, 505, todas},
            {secciones, "RS", 2, 10, 5002, todas},
            {"FinancieraFormulario5001", "RS", 2, 11, 5002, todas},
            {"FinancieraFormulario5001", "FC", 2, 11, 5001, todas},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(c.opcion ? c.opcion : "-"), QLatin1String(c.tipo)).arg(c.punto).arg(c.seccion).toStdString());
            // Clears the option of the case before; otherwise the nullptr case would run with one
            // still active.
            Opciones::Limpiar();
            if (c.opcion) Opciones::Activar(QString::fromLatin1(c.opcion));
            const PedidoReporte p = Financiera(c.tipo, c.punto, c.seccion);
            EXPECT_EQ(p.Numero, c.diseno);
            // Copies are repeated rows inside a single request, so "2|10" is article 10 in the
            // second copy.
            EXPECT_EQ(FilasTexto(p.Filas, {"Copia", "codart_d"}), c.filas);
            // The point of sale is padded to four digits: 2 gives "Control: 0002 - 00000050".
            EXPECT_EQ(Campo(p, "lblnumero"), QStringLiteral("Control: %1 - 00000050").arg(c.punto, 4, 10, QLatin1Char('0')));
            EXPECT_EQ(Campo(p, "label100"), "SIN CARGO DE FLETE");
            // The title fields belong to the invoice alone. For RS and PR they must be absent,
            // which Campo reports as "<sin campo>", and not merely empty.
            const bool factura = QLatin1String(c.tipo) == QLatin1String("FC");
            EXPECT_EQ(Campo(p, "xfc"), factura ? "X" : "<sin campo>");
            EXPECT_EQ(Campo(p, "tipo"), factura ? "F A C T U R A" : "<sin campo>");
            EXPECT_EQ(Campo(p, "label44"), factura ? "F A C T U R A" : "<sin campo>");
            EXPECT_EQ(Campo(p, "lblnc2"), factura ? guiones : QStringLiteral("<sin campo>"));
        }
    }
    // Con la sección del usuario, la condición pide la sección que se pasa.
    Opciones::Limpiar();
    // Point 2 would have kept articles 10 and 12; with this user option the section passed, 11,
    // leaves article 11 and its 200.00.
    fijarOpcionUsuario(43, "11");
    EXPECT_EQ(FilasTexto(Financiera("FC", 2, 11).Filas, {"Copia", "codart_d", "presiv:N"}), QStringList{"1|11|200.00"});
    // Ningún renglón de la sección y sin sección del usuario: el encabezado solo.
    fijarOpcionUsuario(43, "0");
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 60).cliente(perez).totales("100", "21", "121")
                              .renglon(Renglon(1, 11, "1", "100", "100", "21", "121")));
    // In "1|60||PEREZ JUAN" the gap between the bars is the article: the header row survives with
    // no line attached.
    EXPECT_EQ(FilasTexto(UnPedido([&] {
                             clsFacturador().Imprimir_Financiera("FC", "A", 1, 60, "01/03/2026", Importe(1), 9999);
                         }).Filas,
                         {"Copia", "numero_c", "codart_d", "nombre_cli"}),
              QStringList{"1|60||PEREZ JUAN"});
}

TEST_P(ImpresionSeccionCompras, SinComprobanteAvisaYUnaFallaLlegaAQuienLlama) {
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Financiera("FC", "A", 2, 51, "01/03/2026", Importe(1), 10); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
    // Voucher 50 exists, so the call gets past the no-data case and fails on the missing column.
    // It comes last because the schema stays changed for the rest of the test.
    EjecutarDirecto(QStringLiteral("ALTER TABLE ClientesCamiones RENAME COLUMN ChoferNombre TO ChoferNombreViejo"));
    QString origen;
    EXPECT_NE(NumeroDeError([&] { clsFacturador().Imprimir_Financiera("FC", "A", 2, 50, "01/03/2026", Importe(1), 10); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsFacturador.Imprimir_Financiera")) << origen.toStdString();
}

TEST_P(ImpresionSeccionCompras, LaCompraMuestraSuAsientoSalvoElUltimoRenglonYSuDisenoPorTipo) {
    const qint64 proveedor = crearCliente(ClientePrueba(QStringLiteral("AGROINSUMOS DEL SUR S.A.")).nro(201).columna("AFIPResponsableId", 1));
    const qint64 vendedor = crearVendedor(QStringLiteral("MARTINEZ LUCIA"));
    // The entry number is derived from the voucher number, 44 giving 12000044, and must match the
    // one passed to Asiento below. Currency is 1 unless given.
    auto compra = [&](const char* tipo, qint64 numero, int moneda = 1) {
        crearComprobanteCompra(ComprobanteCompraPrueba(QString::fromLatin1(tipo), "A", 3, numero, proveedor)
                                   .totales("1500", "315", "1815")
                                   .cabecera("asient_cp", 12000000 + numero)
                                   .cabecera("codven_cp", vendedor)
                                   .cabecera("moneda_cp", moneda)
                                   .renglon(RenglonVentaPrueba(1, 10).cantidad("3").precio("500").importes("1500", "315", "1815"))
                                   .renglon(RenglonVentaPrueba(2, 11).cantidad("1").precio("0").importes("0", "0", "0")));
    };
    compra("FC", 44);
    compra("FC", 45);
    compra("OC", 46);
    compra("OC", 47, 2);
    compra("OP", 48);
    compra("RE", 49);
    compra("PR", 50);
    // The entry balances, 1500 + 315 = 1815. Its last line, the supplier, is the one left out,
    // hence no asiento_nom3 in the invoice.
    Asiento(12000044, {{"05010101", "COMPRAS", "1500", "0"}, {"01010202", "IVA CREDITO FISCAL", "315", "0"},
                       {"02010101", "PROVEEDORES", "0", "1815"}});
    // A single line is also the last one, so this purchase shows no entry at all.
    Asiento(12000045, {{"02010102", "PROVEEDORES VARIOS", "0", "1815"}});

    const PedidoReporte factura = Compra("FC", 44, proveedor);
    EXPECT_EQ(factura.Numero, 507);
    EXPECT_EQ(Campo(factura, "asiento_nom1"), "05010101 - COMPRAS");
    // The trailing space is part of the value.
    EXPECT_EQ(Campo(factura, "asiento_imp1"), "1500.00 ");
    EXPECT_EQ(Campo(factura, "asiento_nom2"), "01010202 - IVA CREDITO FISCAL");
    EXPECT_EQ(Campo(factura, "asiento_imp2"), "315.00 ");
    EXPECT_EQ(Campo(factura, "asiento_nom3"), "<sin campo>");
    // Las dos líneas, también la del artículo sin fila de precios en la lista 1; sin IVA para la letra A.
    EXPECT_EQ(FilasTexto(factura.Filas, {"subnum_dp", "codart_dp", "preunitario:N", "presiv:N", "tipooo1_cp", "formaa1_cp"}),
              (QStringList{"1|10|500.00|1500.00|Factura de Compras|Cta. Cte.", "2|11||0.00|Factura de Compras|Cta. Cte."}));
    // Supplier 0 still finds the voucher, whereas the id of another party, tried at the end, does
    // not.
    const PedidoReporte unRenglon = Compra("FC", 45, 0);
    EXPECT_EQ(unRenglon.Numero, 507);
    EXPECT_EQ(Campo(unRenglon, "asiento_nom1"), "<sin campo>");

    // An approver made of blanks counts as not given and the seller of the voucher takes its
    // place; the next call shows that a real name wins over the seller.
    const PedidoReporte orden = Compra("OC", 46, proveedor, QStringLiteral("  "), QStringLiteral("PEDRO SOSA"));
    EXPECT_EQ(orden.Numero, 5060);
    EXPECT_EQ(Campo(orden, "aprueba_506"), "MARTINEZ LUCIA");
    EXPECT_EQ(Campo(orden, "retira_506"), "Sr. autorizado para retirar mercadería: PEDRO SOSA");
    EXPECT_EQ(Campo(orden, "lblemision_506"), "Emitida : 02/03/2026 10:30:00");
    EXPECT_EQ(Campo(orden, "SIMB1_506"), "<sin campo>");
    EXPECT_EQ(Campo(Compra("OC", 46, proveedor, QStringLiteral("GERENCIA")), "aprueba_506"), "GERENCIA");
    // Stays on for the rest of the test. The currency symbols were absent before it; now order 46,
    // currency 1, shows "$" with an empty legend, and 47, currency 2, shows "U$S" with the legend.
    Opciones::Activar(QStringLiteral("CompraMonedaDolar"));
    for (const auto& [numero, simbolo, leyenda] : std::vector<std::tuple<qint64, const char*, const char*>>{
             {46, "$", ""}, {47, "U$S", "** Los precios son expresados en dólares estadounidenses **"}}) {
        const PedidoReporte p = Compra("OC", numero, proveedor);
        EXPECT_EQ(p.Numero, 5060);
        for (const char* s : {"SIMB1_506", "SIMB2_506", "SIMB3_506"}) EXPECT_EQ(Campo(p, s), simbolo) << s;
        EXPECT_EQ(Campo(p, "leyendadolar_506"), QString::fromUtf8(leyenda));
    }
    // Shares design 5060 with the order above but has no approver field, although the voucher
    // carries the same seller.
    const PedidoReporte pedido = Compra("OP", 48, proveedor);
    EXPECT_EQ(pedido.Numero, 5060);
    EXPECT_EQ(Campo(pedido, "aprueba_506"), "<sin campo>");
    EXPECT_EQ(Compra("RE", 49, proveedor).Numero, 508);
    // Un presupuesto de compra se lee y no se imprime; otro proveedor no encuentra nada.
    dialogos().Limpiar();
    // Uses Pedidos directly because Compra would turn an empty list into a default request. The
    // dialogs were cleared just before, so the check that follows covers this call alone.
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Compras("PR", "A", 3, 50, "01/03/2026", 0, Importe(1), "0", "0", 0); }).empty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Compras("FC", "A", 3, 44, "01/03/2026", qint32(perez), Importe(1), "0", "0", 0); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionSeccionCompras);
