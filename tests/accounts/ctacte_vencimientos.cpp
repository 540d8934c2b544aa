// La cuenta corriente por vencimiento: lo que le queda por vencer a una parte por mes (la fecha de
// corte, los cancelados, las filas sin vencimiento), los vencimientos de una categoría (126: sin
// recibos ni órdenes de pago, el comprobante o el detalle, el comienzo y el fin en su campo) y los
// créditos vencidos de los proveedores de las dos bases (140).
#include "ctacte_prueba.h"
#include "impresos_prueba.h"

using PantallaPrueba::Mostro;

namespace {

const QString CompaneraVencidas = QStringLiteral("durirodoriruv");

class VencimientosCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").columna("CategoriaId", 5));
        otros = crearCategoria(CategoriaPrueba("PROVEEDORES").columna("CategoriaId", 2));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(asociados));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).categoria(otros));
    }
    qint64 asociados = 0, otros = 0, perez = 0, gomez = 0;
};

TEST_P(VencimientosCtaCte, LoQueQuedaPorVencerSeSumaPorMesDeVencimiento) {
    const QDate corte(2024, 6, 30);
    fila(perez, "10/06/2024").vence("05/07/2024").debe(100);
    fila(perez, "15/06/2024").vence("28/07/2024").debe(50).cancelado();     // cancelada: cuenta igual
    fila(perez, "20/06/2024").vence("10/08/2024").haber(30).tipo(12);
    fila(perez, "01/07/2024").vence("15/08/2024").debe(999);                // fechada después del corte
    fila(perez, "05/06/2024").debe(7);                                       // sin vencimiento
    fila(perez, "01/06/2024").vence("30/06/2024").debe(3);                  // vence el día del corte
    fila(gomez, "10/06/2024").vence("05/07/2024").debe(1000);               // otra parte
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.getResumenAVencer(perez, QDate(2020, 1, 1), corte, 3), {"Periodo", "Importe:N"}),
              (QStringList{"01/07/2024|150.00", "01/08/2024|-30.00"}));
    EXPECT_EQ(cc.getResumenAVencer(perez, QDate(), QDate(2024, 8, 31), 0).RecordCount(), 0);
}

TEST_P(VencimientosCtaCte, LosVencimientosDeUnaCategoriaSinRecibosNiOrdenesDePago) {
    fila(perez, "01/02/2024").vence("10/03/2024").debe(100).numero("A", 3, 45);
    fila(perez, "20/02/2024").vence("05/03/2024").haber(20).tipo(12).detalle("AJUSTE DE PRECIO");
    fila(perez, "02/03/2024").vence("15/03/2024").haber(500).tipo(2);       // recibo
    fila(perez, "02/03/2024").vence("16/03/2024").haber(500).tipo(1);       // orden de pago
    fila(perez, "02/03/2024").vence("17/03/2024").debe(40).cancelado();
    fila(perez, "02/03/2024").vence("01/04/2024").debe(60);                 // vence después
    fila(perez, "02/03/2024").debe(70);                                     // sin vencimiento
    fila(gomez, "02/03/2024").vence("10/03/2024").debe(80);                 // otra categoría
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.getDetalleVencimientos(D, H, int(asociados)); });
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Llamada, "ShowReportRS");
    EXPECT_EQ(p.Numero, 126);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Copias, 1);
    EXPECT_EQ(p.Valor("flddesde").value_or(QVariant()).toDate(), D);
    EXPECT_EQ(p.Valor("fldfin").value_or(QVariant()).toDate(), H);
    EXPECT_EQ(Filas(p.Filas, {"NroCtaCte", "Cliente", "FVto", "Comprobante", "Importe:N"}),
              (QStringList{"15|PEREZ JUAN|05/03/2024|AJUSTE DE PRECIO|-20.00", "15|PEREZ JUAN|10/03/2024|FACTURA 45|100.00"}));

    // Una categoría sin vencimientos: el aviso y nada impreso.
    EXPECT_TRUE(Pedidos([&] { cc.getDetalleVencimientos(D, H, int(otros) + 100); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(VencimientosCtaCte, LosCreditosVencidosDeLosProveedoresDeLasDosBases) {
    // Los proveedores son la categoría 2.
    ASSERT_EQ(otros, 2);
    basConexiones::RegistrarBase(CompaneraVencidas, "empresa");
    fila(gomez, "01/02/2024").vence("10/03/2024").haber(100).tipo(10).numero("A", 3, 45);
    fila(gomez, "01/02/2024").vence("31/03/2024").haber(200).tipo(10);     // vence el día pedido: no vencido
    fila(gomez, "10/03/2024").vence("10/03/2024").haber(300).tipo(10);     // vence el día de su fecha
    fila(gomez, "01/02/2024").vence("10/03/2024").debe(400);               // débito
    fila(gomez, "01/02/2024").vence("10/03/2024").haber(500).cancelado();
    fila(perez, "01/02/2024").vence("10/03/2024").haber(600);              // otra categoría
    // La compañera: filas con el ClienteId de una parte de la empresa y con uno que no está.
    fila(gomez, "01/01/2024", nullptr, CompaneraVencidas).vence("01/02/2024").haber(70).tipo(10).numero("B", 1, 7);
    fila(9999, "01/01/2024", nullptr, CompaneraVencidas).vence("01/02/2024").haber(80).tipo(10);
    fila(perez, "01/01/2024", nullptr, CompaneraVencidas).vence("01/02/2024").haber(90).tipo(10);
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.GetFacturasVencidas(H); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 140);
    EXPECT_TRUE(pedidos[0].Valores.empty());
    EXPECT_EQ(Filas(pedidos[0].Filas, {"NroCtaCte", "Cliente", "Comprobante", "Letra", "Prefijo", "Nro", "FVto", "Importe:N"}),
              (QStringList{"16|GOMEZ ANA*|FACTURA PROVEEDOR|B|1|7|01/02/2024|70.00", "16|GOMEZ ANA|FACTURA PROVEEDOR|A|3|45|10/03/2024|100.00"}));
    EXPECT_TRUE(Pedidos([&] { cc.GetFacturasVencidas(QDate(2024, 1, 1)); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(VencimientosCtaCte, ElTextoDeLosImpresos) {
    basConexiones::RegistrarBase(CompaneraVencidas, "empresa");
    fila(perez, "01/02/2024").vence("10/03/2024").debe(100).numero("A", 3, 45);
    fila(perez, "20/02/2024").vence("05/03/2024").haber(20).tipo(12).detalle("AJUSTE DE PRECIO");
    fila(gomez, "01/02/2024").vence("10/03/2024").haber(Importe::DesdeDiezmilesimos(15005000)).tipo(10).numero("A", 3, 45);
    fila(gomez, "01/01/2024", nullptr, CompaneraVencidas).vence("01/02/2024").haber(70).tipo(10).numero("B", 1, 7);
    clsCtaCte cc;
    for (const auto& [numero, imprimir] : std::vector<std::pair<int, std::function<void()>>>{
             {126, [&] { cc.getDetalleVencimientos(D, H, int(asociados)); }}, {140, [&] { cc.GetFacturasVencidas(H); }}}) {
        SCOPED_TRACE(numero);
        const auto pedidos = Pedidos(imprimir);
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(TextoExportado(pedidos[0], carpeta()),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(numero)));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(VencimientosCtaCte);
