// Los granos de los productores de la empresa de demostración: la posición del maíz, la ficha del
// productor de la cuenta 3 con su certificado, sus subcuentas y la conciliación de diciembre; el C14
// de diciembre con la cosecha en el código de los archivos.
#include "../demostracion/demostracion_prueba.h"
#include "grain/clsCtaCteKg.h"
#include "grain/clsCtaCteProductor.h"
#include "grain/DeclaracionGranos.h"
#include "reports/GrabadorReportes.h"
#include <QFile>

namespace {

// Adds nothing to PruebaDemostracion; the class gives the tests below a suite name of their own,
// which the macro on the last line needs to instantiate them.
class SaldosGranosDemostracion : public PruebaDemostracion {};

TEST_P(SaldosGranosDemostracion, LaPosicionLasFichasYLaConciliacionDeDiciembre) {
    // Eleven ids are listed, so the count reaches 11 only if none of those reports is missing.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Reportes WHERE ReporteId IN (11, 13, 43, 116, 611, 614, 6140, 620, 621, 632, 634)").toInt(), 11);
    const QDate desde(2026, 12, 1), fin(2026, 12, 31);
    // The guard collects report requests in g->Pedidos, and nothing clears the list between calls.
    // Indexes 0 to 3 below therefore follow the order of the calls: moving or adding one shifts
    // the later indexes.
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(clsCtaCteKg().GetPosicionCereales(2, QString(), desde, fin));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    // This reference is read before the next report is requested, because that request adds to the
    // same list and may move its elements.
    const PedidoReporte& posicion = g->Pedidos[0];
    EXPECT_EQ(posicion.Valor("A")->toString(), "420,000");
    EXPECT_EQ(posicion.Valor("L")->toString(), "1,500");
    EXPECT_EQ(posicion.Valor("D")->toString(), "50,000");
    EXPECT_EQ(posicion.Valor("F")->toString(), "60,000");
    EXPECT_EQ(posicion.Valor("K")->toString(), "5,000");

    clsCtaCteProductor p;
    ASSERT_TRUE(p.GetFichaProductorTodos(desde, fin, Parte(3), 0, QString(), true, false));
    ASSERT_EQ(g->Pedidos.size(), 2u);
    // FilasTexto joins the named columns with a bar. Those marked ":N" are compared as numbers
    // with two decimals, such as 29370.00.
    const QStringList ficha = FilasTexto(g->Pedidos[1].Filas, {"Cereal", "Tipo", "Nro", "NroCert", "Saldo:N"});
    EXPECT_TRUE(ficha.contains("MAIZ|TRANSFERENCIA C1116RT-Transfiere|0001-00000701|GOMEZ JUAN CARLOS|29370.00")) << ficha.join('\n').toStdString();
    // The difference is the running balance less the C1116A balance: 29370 - 40000 = -10630.
    EXPECT_TRUE(ficha.contains("MAIZ|Saldo C1116A|40000|Diferencia=-10630|0.00")) << ficha.join('\n').toStdString();

    ASSERT_TRUE(p.GetSaldoTransferencias(fin, 0, 2, QString()));
    EXPECT_EQ(FilasTexto(g->Pedidos[2].Filas, {"NroCtaCte", "SALDO:N"}), (QStringList{"3|69370.00", "31|20000.00", "32|0.00"}));
    ASSERT_TRUE(p.GetConciliacionCereal(desde, fin, 2, QString(), 1, 3));
    // Each row must close: account 3 has 29400 + 59970 - 50000 - 10000 = 29370, the balance
    // already seen in its ficha, and account 1 has 28760 - 5000 + 10000 = 33760.
    EXPECT_EQ(FilasTexto(g->Pedidos[3].Filas, {"NroCtaCte", "SaldoIni:N", "TotalEntregado:N", "TotalVendido:N", "TotalTransferido:N",
                                                  "TotalRetirado:N", "TotalRecibido:N", "SaldoFin:N"}),
              (QStringList{"1|0.00|28760.00|0.00|0.00|5000.00|10000.00|33760.00", "3|29400.00|59970.00|50000.00|10000.00|0.00|0.00|29370.00"}));
}

TEST_P(SaldosGranosDemostracion, ElC14DeDiciembreLlevaLaCosechaConElCodigoDeLosArchivos) {
    // La cosecha de la demostración es "25/26" (el campo de 5 caracteres del archivo), no "2025/2026".
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CartasPorte WHERE Cosecha = '2025/2026'").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT cosecha FROM Parametros").toString(), "25/26");
    DeclaracionGranos::Pedido p;
    p.desde = QDate(2026, 12, 1);
    p.hasta = QDate(2026, 12, 31);
    p.archivo = carpeta() + QStringLiteral("/C14.txt");
    p.sinPantalla = true;
    ASSERT_TRUE(DeclaracionGranos::Correr(p).hecho);
    QFile f(p.archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenido = f.readAll();
    EXPECT_TRUE(contenido.startsWith("214050;002;\"25/26\";")) << contenido.toStdString();
    // startsWith looks at the first record alone; this search covers the rest of the file for a
    // harvest written with four-digit years.
    EXPECT_FALSE(contenido.contains("2025/")) << contenido.toStdString();
}

} // namespace

ERP_INSTANCIAR_MOTORES(SaldosGranosDemostracion);
