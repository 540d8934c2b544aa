// Los totales de los promotores (175) y sus facturas cobradas (178): lo facturado con los débitos de la
// cuenta de tesorería, lo cobrado de facturas del período y de anteriores, la zona sin facturas del
// período que solo aparece en la lista, el aviso sin zonas y el texto exportado de los dos diseños.
#include "comisiones_prueba.h"

using PantallaPrueba::Mostro;

namespace {

class PromotoresComisiones : public PruebaComisiones {
protected:
    void SetUp() override {
        PruebaComisiones::SetUp();
        norte = Zona("NORTE", "0", "0", QString(), "RAFAELA");
        sur = Zona("SUR", "0", "0", QString(), "ESPERANZA");
        oeste = Zona("OESTE", "0", "0", QString(), "SUNCHALES");
        a = crearCliente(ClientePrueba("ALVAREZ").nro(11).seccion(norte));
        b = crearCliente(ClientePrueba("BENITEZ").nro(12).seccion(sur));
        c = crearCliente(ClientePrueba("CASTRO").nro(13).seccion(oeste));
    }
    void Marzo() {
        fila(a, "05/03/2024").tipo(10).numero("A", 1, 1).debe(Importe(100)).columna("FPago", Momento("20/03/2024"));
        fila(a, "10/02/2024").tipo(10).numero("A", 1, 2).debe(Importe(50)).columna("FPago", Momento("15/03/2024"));    // de antes
        fila(a, "12/03/2024").tipo(10).numero("A", 1, 3).haber(Importe(30)).columna("FPago", Momento("25/03/2024"));   // un crédito
        fila(a, "15/03/2024").tipo(10).numero("A", 1, 4).debe(Importe(70)).columna("FPago", Momento("10/04/2024"));    // cobrada después
        fila(a, "16/03/2024").tipo(5).numero("A", 1, 5).debe(Importe(900)).columna("FPago", Momento("17/03/2024"));    // otro tipo
        fila(b, "06/03/2024").tipo(10).numero("A", 1, 6).debe(Importe(200));
        fila(c, "10/02/2024").tipo(10).numero("A", 1, 7).debe(Importe(40)).columna("FPago", Momento("12/03/2024"));
        // Un débito de tesorería a la cuenta 24 de un cliente de NORTE (y otro a otra cuenta).
        const qint64 mc = crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", 3}, {"ClienteId", a}, {"Fecha", Momento("08/03/2024")}});
        crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", mc}, {"CuentaContableId", 24}, {"Debe", Imp("25")}});
        crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", mc}, {"CuentaContableId", 25}, {"Debe", Imp("1000")}});
    }
    qint64 norte = 0, sur = 0, oeste = 0, a = 0, b = 0, c = 0;
};

TEST_P(PromotoresComisiones, LosTotalesPorZonaYDespuesLasFacturasCobradas) {
    Marzo();
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.getCobranzasParaComision(D, H); });
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Numero, 175);
    EXPECT_EQ(pedidos[1].Numero, 178);
    EXPECT_TRUE(pedidos[0].Preview && pedidos[1].Preview);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"Promotorid", "PromotorNombre", "TotFac:2", "TotCob:2", "TotCobMA:2"}),
              (QStringList{QString::number(sur) + "|ESPERANZA|200.00|0.00|0.00", QString::number(norte) + "|RAFAELA|195.00|130.00|50.00"}));
    // SUNCHALES no tiene facturas del período: solo su factura cobrada en la lista.
    EXPECT_EQ(Celdas(pedidos[1].Filas, {"Promotor", "nroctacte", "Nombre", "Nro", "Fecha", "fpago", "Importe:2"}),
              (QStringList{"RAFAELA|11|ALVAREZ|2|10/02/2024|15/03/2024|50.00", "RAFAELA|11|ALVAREZ|1|05/03/2024|20/03/2024|100.00",
                           "RAFAELA|11|ALVAREZ|3|12/03/2024|25/03/2024|30.00", "SUNCHALES|13|CASTRO|7|10/02/2024|12/03/2024|40.00"}));
    for (const PedidoReporte& p : pedidos) {
        EXPECT_EQ(p.Valor("FLDDESDE1").value_or(QVariant()).toString(), "01/03/2024");
        EXPECT_EQ(p.Valor("FLDFIN1").value_or(QVariant()).toString(), "31/03/2024");
    }
    CompararExportado(175, pedidos[0].Filas, pedidos[0].Valores);
    CompararExportado(178, pedidos[1].Filas, pedidos[1].Valores);
}

TEST_P(PromotoresComisiones, SinFacturasDelPeriodoAvisaYNoImprimeNada) {
    fila(c, "10/02/2024").tipo(10).numero("A", 1, 7).debe(Importe(40)).columna("FPago", Momento("12/03/2024"));
    clsCtaCte cc;
    EXPECT_TRUE(Pedidos([&] { cc.getCobranzasParaComision(D, H); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(PromotoresComisiones);
