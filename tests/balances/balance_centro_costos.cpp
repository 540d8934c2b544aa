// El balance por centros de costos: las cuentas de resultado del nivel 04 con su movimiento del
// período repartido por sus porcentajes, por tipo (ingresos, compras, egresos) y código; las que
// dan 0 y las de otros niveles o de los grupos 01 a 03 no están; sin movimientos no se muestra nada.
#include "balances_prueba.h"
#include "ExportadoPrueba.h"
#include "core/base/Entorno.h"

namespace {

class BalanceCentroCostos : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        Cuenta("01010101", "CAJA", 4);
        Cuenta("04010100", "VENTAS", 3);
        Centro("04010101", "VENTAS DE COMBUSTIBLE", 4, {"100", "0", "0", "0"});
        Centro("05010101", "COMPRAS DE MERCADERIA", 5, {"50", "25", "12.5", "12.5"});
        Centro("06010101", "GASTOS GENERALES", 0, {});
        Centro("06010102", "GASTOS QUE SE ANULAN", 1, {"10", "10", "10", "10"});
        Asiento("01010101", "04010101", Dia(2024, 3, 1), 1000, 12000001);
        Asiento("05010101", "01010101", Dia(2024, 3, 6), 400, 12000002);
        Asiento("06010101", "01010101", Dia(2024, 3, 31), Importe::DesdeTexto("33.33"), 12000003);
        Asiento("06010102", "01010101", Dia(2024, 3, 8), 10, 12000004);
        Asiento("01010101", "06010102", Dia(2024, 3, 9), 10, 12000005);
        Asiento("01010101", "04010101", Dia(2024, 2, 29), 50, 12000006);                 // antes del período
        Asiento("01010101", "04010101", Dia(2024, 3, 31, QTime(10, 0)), 7, 12000007);   // el último día, pasada la medianoche
    }
    // Una cuenta de resultado con su tabla (0: ninguna) y sus porcentajes.
    void Centro(const QString& codigo, const QString& nombre, int tabla, const QStringList& porcentajes) {
        CuentaPrueba c(codigo, nombre);
        c.nivel(4);
        if (tabla) c.columna(QStringLiteral("COD_TAB"), tabla);
        const char* columnas[] = {"PJEC", "PJEL", "PJEA", "PJECE"};
        for (int i = 0; i < porcentajes.size(); ++i) c.columna(QLatin1String(columnas[i]), QVariant::fromValue(Importe::DesdeTexto(porcentajes[i])));
        ids[codigo] = crearCuenta(c);
    }
    static QStringList Texto(const Recordset& rs) {
        return FilasTexto(rs, {"TIPO", "CODIGO", "Cuenta", "Combustibles:N", "Lubricantes:N", "Agroquimicos:N", "Cereales:N", "Total:N"});
    }
};

TEST_P(BalanceCentroCostos, CadaCuentaDeResultadoRepartidaPorSusPorcentajes) {
    EXPECT_EQ(Texto(clsContabilidad().FilasBalanceCentroCostos(QDate(2024, 3, 31), QDate(2024, 3, 1))),
              QStringList({"1-INGRESOS|04010101|VENTAS DE COMBUSTIBLE|-1000.00|0.00|0.00|0.00|-1000.00",
                           "2-COMPRAS|05010101|COMPRAS DE MERCADERIA|200.00|100.00|50.00|50.00|400.00",
                           "3-EGRESOS|06010101|GASTOS GENERALES|0.00|0.00|0.00|0.00|33.33"}));
    // Un período sin movimientos de resultado: nada impreso y ningún mensaje.
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetBalanceCentroCostos(QDate(2024, 1, 31), QDate(2024, 1, 1), false, false); }).empty());
    EXPECT_TRUE(dialogos().Textos().isEmpty());
}

TEST_P(BalanceCentroCostos, ElImpresoConElPeriodo) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    const auto pedidos = Pedidos([] { clsContabilidad().GetBalanceCentroCostos(QDate(2024, 3, 31), QDate(2024, 3, 1), false, false); });
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Numero, 132);
    std::vector<std::pair<QString, QVariant>> campos;
    for (const char* c : {"flddesde", "fldh", "fldemi"}) campos.push_back({c, p.Valor(c).value_or(QVariant())});
    EXPECT_EQ(ExportadoTxt(carpeta(), 132, p.Filas, campos), PruebaReportes::TextoEsperado(QStringLiteral("tests/balances/esperados/132.txt")));
    Entorno::SetReloj({});
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceCentroCostos);
