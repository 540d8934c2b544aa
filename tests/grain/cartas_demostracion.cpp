// Lo que la empresa de demostración trae alrededor de sus cartas de porte: las tarifas, la humedad, el
// entregador de las cartas de diciembre con su factura, las cartas aplicadas a la fijación del contrato
// de maíz, y los impresos que las palabras de la caja de comandos muestran.
#include "../demostracion/demostracion_prueba.h"
#include "grain/ClsCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"

namespace {

class CartasDemostracion : public PruebaDemostracion {};

TEST_P(CartasDemostracion, TarifasEntregadorFijacionYSusImpresos) {
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Reportes WHERE ReporteId IN (7, 20, 37, 38, 87, 112)").toInt(), 6);
    ClsCartasPorte cp;
    EXPECT_EQ(cp.GetTarifa(35), Importe(38500));
    EXPECT_EQ(cp.GetCoeficiente(Importe(16), 2), Importe::DesdeTexto("2.07"));
    Grilla g;
    cp.GetTablaTarifas(&g);
    EXPECT_EQ(g.TextMatrix(3, 0), "10-20");
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), "ROSARIO");

    const qint64 entregador = Parte(22);
    const QDate diciembre(2026, 12, 1);
    EXPECT_EQ(cp.GetKgEntregador(diciembre, Hoy(), entregador, 2), 89030);
    Recordset r = cp.GetResumenEntregadorAp(diciembre, Hoy(), entregador, 0, 0);
    EXPECT_EQ(FilasTexto(r, {"Nro", "nrofac", "Seleccion"}),
              (QStringList{"0001-00001201|A 0004-00001187|1", "0001-00001202|A 0004-00001187|1", "0001-00001203||0",
                           "0001-00001204||0"}));

    clsCtaCteKg kg;
    const qint64 contrato = ValorConsulta("SELECT ContratoId FROM Contratos WHERE NroContrato = 'C-2026/0101'").toLongLong();
    EXPECT_EQ(FilasTexto(kg.getCartasPorteAAplicar(contrato), {"CartaPorte", "KGNetosAplic:N"}),
              (QStringList{"0001-00001188|29400.00", "0001-00001202|10120.00", "0001-00001203|28760.00"}));

    GrabadorReportes::Guardia impresos;
    EXPECT_TRUE(cp.GetValeAcarreo(5001));
    EXPECT_TRUE(cp.GetPesadas(diciembre, Hoy(), Parte(20), 0, 0));
    EXPECT_TRUE(cp.GetResumenEntregador(diciembre, Hoy(), entregador, 0, 0));
    EXPECT_TRUE(kg.GetAplicacionesFijacion(contrato, 0));
    ASSERT_EQ(impresos->Pedidos.size(), 4u);
    EXPECT_EQ(impresos->Pedidos[1].Filas.RecordCount(), 4);
    EXPECT_EQ(impresos->Pedidos[3].Filas.RecordCount(), 2);
}

} // namespace

ERP_INSTANCIAR_MOTORES(CartasDemostracion);
