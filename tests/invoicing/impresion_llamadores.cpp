// Quienes llaman a las impresiones por su nombre llegan a ellas: la reimpresión de la cuenta corriente
// (un presupuesto, un comprobante por sección, una compra y un talón) y la creación de comprobantes y la
// corrida de intereses (Impresiones, con la fecha como fecha y la cotización como número).
#include "impresion_prueba.h"
#include "accounts/clsCtaCte.h"

using namespace basConexiones;

namespace {

class ImpresionLlamadores : public PruebaImpresion {
protected:
    /// Una fila de la cuenta corriente de la parte del 01/03/2026 con su comprobante.
    qint64 Fila(qint64 parte, qint64 asiento, int tipo, const char* letra, int prefijo, qint64 nro) {
        return crearRenglonCtaCte(RenglonCtaCtePrueba(parte).fecha(QDate(2026, 3, 1)).asiento(asiento).tipo(tipo).importe(1452)
                                      .columna("Letra", QString::fromLatin1(letra)).columna("Prefijo", prefijo).columna("Nro", nro));
    }
    PedidoReporte Reimprimir(qint64 id) {
        return UnPedido([&] {
            clsCtaCte cc;
            ASSERT_TRUE(cc.GetByKey(id));
            cc.GetComprobante();
        });
    }
};

TEST_P(ImpresionLlamadores, LaReimpresionDeLaCuentaCorrienteLlegaACadaImpresion) {
    crearComprobanteVenta(FacturaDosRenglones(5, "PR"));
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 2, 50).cliente(perez).cabecera("seccio_c", 10).totales("1200", "252", "1452")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "200", "200", "42", "242")));
    const qint64 proveedor = crearCliente(ClientePrueba(QStringLiteral("AGROINSUMOS DEL SUR S.A.")).nro(201));
    crearComprobanteCompra(ComprobanteCompraPrueba("FC", "A", 3, 44, proveedor).cabecera("tipcom_cp", 11).totales("1500", "315", "1815")
                               .renglon(RenglonVentaPrueba(1, 10).cantidad("3").precio("500").importes("1500", "315", "1815")));

    // El presupuesto, por la impresión de los comprobantes guardados.
    const PedidoReporte presupuesto = Reimprimir(Fila(perez, 30000005, 11, "A", 1, 5));
    EXPECT_EQ(presupuesto.Numero, 500);
    EXPECT_EQ(FilasTexto(presupuesto.Filas, {"tipooo_c", "numero_c", "tipooo1_c"}), (QStringList{"PR|5|Presupuesto", "PR|5|Presupuesto"}));
    // Con FinancieraSecciones, por la sección del comprobante.
    Opciones::Activar(QStringLiteral("FinancieraSecciones"));
    const PedidoReporte seccion = Reimprimir(Fila(perez, 30000050, 11, "A", 2, 50));
    EXPECT_EQ(seccion.Numero, 5001);
    EXPECT_EQ(FilasTexto(seccion.Filas, {"Copia", "codart_d"}), (QStringList{"1|10", "1|11", "2|10", "2|11"}));
    // La compra, por su tipo de comprobante.
    EXPECT_EQ(Reimprimir(Fila(proveedor, 30000044, 11, "A", 3, 44)).Numero, 507);
    // El talón de las secciones de asientos de cuotas.
    Opciones::Activar(QStringLiteral("optReprintPaymentStub"));
    const qint64 cuota = Fila(perez, 10000007, 11, "A", 1, 77);
    const PedidoReporte talon = Reimprimir(cuota);
    EXPECT_EQ(talon.Numero, 5470);
    EXPECT_EQ(FilasTexto(talon.Filas, {"nombre", "numero"}), QStringList{"PEREZ JUAN|77"});
    EXPECT_FALSE(Mensajes().contains(clsCtaCte::ReimpresionNoDisponible));
}

TEST_P(ImpresionLlamadores, LaCorridaDeInteresesYLaCreacionDeComprobantesLaLlamanPorSuNombre) {
    crearComprobanteVenta(Factura(123, "ND").moneda(2, "100").totales("1200", "252", "1452")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "200", "200", "42", "242")));
    // La fecha como fecha y hora, la cotización como número, "sin IVA" como falso.
    const PedidoReporte p = UnPedido([&] {
        EXPECT_TRUE(clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                                            {"ND", "A", 1, 123, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), 1, false, 1, true}));
    });
    EXPECT_EQ(p.Numero, 501);
    EXPECT_EQ(Campo(p, "totall_tt"), "14.52");
    // La fecha como texto y como fecha.
    for (const QVariant& fecha : {QVariant(QStringLiteral("01/03/2026")), QVariant(QDate(2026, 3, 1))})
        EXPECT_EQ(UnPedido([&] { clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                                                         {"ND", "A", 1, 123, fecha, QVariant::fromValue(Importe(1)), 0, 0, true}); })
                      .Numero,
                  501);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionLlamadores);
