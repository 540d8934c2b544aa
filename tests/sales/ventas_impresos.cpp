// Los impresos del módulo anterior de ventas por el texto que exportan, comparado con el escrito a
// mano: la provisión interna (90; el importe de la letra B lleva su IVA), sus dos copias (24) y el
// remito interno de un comprobante de facturación (519, con su número de control).
#include "ventas_prueba.h"
#include "ExportadoPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "reports/basReportes.h"

namespace {

// Saves sales or inserts rows, asks for their prints, and checks the requests that the recorder in
// reportes collects. The 90, 24 and 519 layouts are also exported to text and compared with an
// expected file. Texto replaces the recorder, so checks on Pedidos, and references into it, belong
// before that call. The last two tests swap the ticket printer for a lambda to see whether it is
// reached and which number it gets.
class ImpresosVentas : public PruebaVentas {
protected:
    void SetUp() override {
        PruebaVentas::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        // The provider is set through a static call and would outlive the test, so it is cleared
        // here before the base class tears down.
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaVentas::TearDown();
    }
    /// El texto del pedido `i` exportado con su diseño.
    QStringList Texto(std::size_t i) {
        // Taken by value because the recorder that holds the request is replaced below.
        const PedidoReporte p = (*reportes)->Pedidos.at(i);
        GrabadorReportes::Instalar(nullptr);
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);

        // Starts a fresh recorder with no requests, so a second Texto(0) in the same test would
        // find nothing unless something was printed in between.
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        return t;
    }
};

TEST_P(ImpresosVentas, LaProvisionInternaYLaLetraBConSuIva) {
    Opciones::Activar("InstVentasContado", {{"Cuenta", QString::number(caja)}});
    const qint64 aceite = Articulo("7", "ACEITE 15W40", 40);
    clsVentas b;
    Cargar(b, cliente, true, {{gasoil, 2, 100}, {aceite, 1, 50, Importe::DesdeTexto("10.5")}});
    ASSERT_TRUE(b.grabar(5, 2, false));   // B 5-201, no se imprime al grabarse
    clsVentas a;
    Cargar(a, cliente, false, {{gasoil, 2, 100}});
    ASSERT_TRUE(a.grabar(1, 2, false));   // A 5-1532
    // Type 2 prints nothing on saving, so the two requests made below get positions 0 and 1.
    ASSERT_TRUE((*reportes)->Pedidos.empty());
    clsVentasImpresion imp;
    imp.ImprimirProvicionInterna(b.Campos("VentaId").toLongLong(), 2);
    imp.ImprimirProvicionInterna(a.Campos("VentaId").toLongLong(), 2);
    ASSERT_EQ((*reportes)->Pedidos.size(), 2u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 90);
    // Letter B adds each line's own rate: 2 x 100 at 21% gives 242.00, and 1 x 50 at 10.5% gives
    // 55.25.
    EXPECT_EQ(FilasTexto((*reportes)->Pedidos.at(0).Filas, {"Importe:N"}), QStringList({"242.00", "55.25"}));
    // Letter A shows the net amount, 2 x 100 = 200.00.
    EXPECT_EQ(FilasTexto((*reportes)->Pedidos.at(1).Filas, {"Importe:N", "ESTADO"}), QStringList({"200.00|Contado"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/90.txt"));
}

TEST_P(ImpresosVentas, LasDosCopiasDeCereales) {
    Opciones::Activar("InstVentasCereal");
    clsVentas v;
    Cargar(v, 0, false, {{gasoil, 5, 100, Importe()}});
    v.Campos("SeccionGastoId", taller);
    ASSERT_TRUE(v.grabar(1, 99, false));
    // Both copies travel as rows of a single request, not as two requests.
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 24);
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/24.txt"));
}

TEST_P(ImpresosVentas, ElRemitoInternoConSuNumeroDeControl) {
    crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", 2811}, {"Nombre", "GAS OIL GRADO 2"}});
    crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", 2810}, {"Nombre", "NAFTA SUPER"}});
    const QDateTime dia(QDate(2024, 3, 12), QTime(0, 0));
    basConexiones::EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c) VALUES ('RS', 'X', 33, 1234, ?, ?, ?)",
                                   {dia, dia, cliente});
    // Type, letter, branch, number and date repeat those of the CabFac row, and codart_d matches
    // the Codigo values loaded above.
    basConexiones::EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, marca1_d) VALUES "
                                   "('RS', 'X', 33, 1234, 1, ?, 2811, 1800, 1530), ('RS', 'X', 33, 1234, 2, ?, 2810, 200, 150)",
                                   {dia, dia});
    clsVentasImpresion imp;
    imp.ImprimirRemitoInterno("RS", "X", 33, 1234, QDate(2024, 3, 12));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    const PedidoReporte& p = (*reportes)->Pedidos.at(0);
    EXPECT_EQ(p.Numero, 519);
    EXPECT_FALSE(p.Preview);
    // The branch is padded to four digits and the number to eight: 33 and 1234 become 0033 and
    // 00001234.
    EXPECT_EQ(p.Valor("lblnumero")->toString(), "Control: 0033 - 00001234");
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/519.txt"));

    // Otro día: nada que imprimir.
    dialogos().Limpiar();
    imp.ImprimirRemitoInterno("RS", "X", 33, 1234, QDate(2024, 3, 13));
    // This holds because Texto renewed the recorder; the request for the 12th would still be
    // listed otherwise.
    EXPECT_TRUE((*reportes)->Pedidos.empty());
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados().at(0).texto, "No se encuentran datos. Verifique datos ingresados");
    EXPECT_EQ(dialogos().Mostrados().at(0).titulo, "Advertencia");
}

TEST_P(ImpresosVentas, ImpresionDeUnComprobanteQueNoExisteNoImprime) {
    bool llamada = false;
    // The assignment is also the return value, so the lambda reports success and leaves a mark
    // that it ran.
    clsVentasImpresion::InstalarTicketera([&](clsVentasImpresion&, bool) { return llamada = true; });
    clsVentasImpresion imp;
    EXPECT_FALSE(imp.Impresion(999, false, true));
    EXPECT_FALSE(llamada);
    EXPECT_FALSE(imp.ImprimirDetalle());
    EXPECT_TRUE(imp.ImprimirNotaCredito(1).isNull());
}

TEST_P(ImpresosVentas, LaSerieDelFormularioEmpiezaEnUnoYSigueASuMayor) {
    // El ticket numera su formulario con el comprobante cargado para imprimirlo: por formulario y
    // punto de venta, sin los suspendidos.
    std::vector<qint64> numeros;
    clsVentasImpresion::InstalarTicketera([&](clsVentasImpresion& i, bool) {
        i.GetNroComprobante();
        numeros.push_back(i.Campos("NroComprobante").toLongLong());
        // Returns the sale's own amount as the ticket total, so there is no difference to settle.
        i.SNGMONTOTIQUET = Importe::Desde(i.Campos("MontoCliente"));
        return true;
    });
    clsVentasImpresion imp;
    const qint64 primero = crearFila("Ventas", "VentaId", {{"ComprobanteTipoId", 1}, {"Formulario", "T-0001"}, {"Sucursal", 5}, {"Suspendida", 0},
                                                           {"NroComprobante", 0}, {"MontoCliente", 10}});
    ASSERT_TRUE(imp.Impresion(primero, true, false));
    // Has no WHERE, so it must run before the next two inserts or it would overwrite their 40 and
    // 70.
    basConexiones::EjecutarDirecto("UPDATE Ventas SET NroComprobante = 1");
    crearFila("Ventas", "VentaId", {{"ComprobanteTipoId", 1}, {"Formulario", "T-0001"}, {"Sucursal", 5}, {"Suspendida", 1}, {"NroComprobante", 40}});
    crearFila("Ventas", "VentaId", {{"ComprobanteTipoId", 1}, {"Formulario", "T-0002"}, {"Sucursal", 5}, {"Suspendida", 0}, {"NroComprobante", 70}});
    ASSERT_TRUE(imp.Impresion(primero, true, false));
    // The first print finds 0 as the highest number and gets 1; the second finds 1 and gets 2.
    // Counting the suspended sale would give 41, and counting form T-0002 would give 71.
    EXPECT_EQ(numeros, std::vector<qint64>({1, 2}));
}

} // namespace

// TEST_P only defines the cases; googletest runs them once the suite is instantiated.
ERP_INSTANCIAR_MOTORES(ImpresosVentas);
