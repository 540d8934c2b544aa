// Las cuentas de kilos y de productores de la empresa de demostración: los totales de sus contratos son
// los que calcula la cuenta de kilos, los resúmenes de kilos encuentran sus movimientos y el saldo de
// granos del productor sale de la regla de los saldos.
#include "../demostracion/demostracion_prueba.h"
#include "grain/SaldoProductores.h"
#include "grain/clsCtaCteKg.h"
#include "reports/GrabadorReportes.h"

namespace {

class KilosDemostracion : public PruebaDemostracion {};

TEST_P(KilosDemostracion, LosContratosLasCartasEntregadasYLosResumenesDeKilos) {
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Reportes WHERE ReporteId IN (9, 10, 22, 35)").toInt(), 4);
    const QString totales = QStringLiteral("SELECT NroContrato, KgEntregadosConf, KgFijados, KgAmpliados, KgAnulados, LibreCpoExtranos, "
                                           "SaldoContrato, SaldoFijar FROM Contratos ORDER BY NroContrato");
    const QStringList columnas{"NroContrato", "KgEntregadosConf:N", "KgFijados:N", "KgAmpliados:N", "KgAnulados:N",
                               "LibreCpoExtranos:N", "SaldoContrato:N", "SaldoFijar:N"};
    const QStringList antes = FilasTexto(basConexiones::GetRs(totales), columnas);
    EXPECT_EQ(antes, (QStringList{"C-2026/0101|118130.00|60000.00|0.00|0.00|0.00|31870.00|90000.00",
                                  "C-2026/0102|31040.00|0.00|0.00|0.00|0.00|28960.00|60000.00"}));
    clsCtaCteKg kg;
    Recordset contratos = basConexiones::GetRs("SELECT ContratoId FROM Contratos");
    for (; !contratos.Eof(); contratos.MoveNext()) kg.ActualizarKilos(contratos.Valor(0).toLongLong());
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(totales), columnas), antes);

    // El resumen de diciembre del comprador: el saldo anterior del maíz es la carta de noviembre.
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(kg.GetResumenKg(QDate(2026, 12, 1), Hoy(), Parte(21), 0, 0, 0, QString(), true, false, false, false, false));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Cereal", "FMovimiento", "Movimiento", "NRO", "Debe:N", "Haber:N", "SaldoAnt:N"}),
              (QStringList{"MAIZ|02/12/2026|REMITO|0001-00001201|29850.00|0.00|29400.00",
                           "MAIZ|04/12/2026|REMITO|0001-00001202|30120.00|0.00|29400.00",
                           "MAIZ|09/12/2026|REMITO|0001-00001203|28760.00|0.00|29400.00",
                           "MAIZ|10/12/2026|VENTA|0005-00000231|0.00|60000.00|29400.00",
                           "MAIZ|12/12/2026|LIQUIDACION PRIMARIA|3301-00004512|0.00|0.00|29400.00",
                           "SOJA|11/12/2026|REMITO|0001-00001204|31040.00|0.00|"}));
    ASSERT_TRUE(kg.GetResumenComprobantes(QDate(2026, 12, 1), Hoy(), 0, 0, 0, 0, QString(), false, false));
    ASSERT_TRUE(kg.GetResumenKgSeleccion(QDate(2026, 12, 1), Hoy(), Parte(21), 0, 0, 0, false, 0, "25/26"));
    EXPECT_EQ(g->Pedidos.size(), 3u);

    // El productor de la cuenta 3: sus tres cartas de maíz menos el boleto de venta.
    EXPECT_EQ(SaldoProductores::Cuenta().productor(Parte(3)).especie(2).cosecha("25/26").hasta(Hoy()).Leer(), Importe(39370));
    EXPECT_EQ(SaldoProductores::Cuenta().productor(Parte(3)).especie(3).hasta(Hoy()).Leer(), Importe(31040));
    EXPECT_EQ(SaldoProductores::Cuenta().productor(Parte(1)).especie(2).hasta(Hoy()).Leer(), Importe(28760));
}

} // namespace

ERP_INSTANCIAR_MOTORES(KilosDemostracion);
