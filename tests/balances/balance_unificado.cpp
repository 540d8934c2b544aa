// El balance unificado: el diario de la segunda base se suma al de la empresa con el plan de la
// empresa (su id para el período del imputable, su código para lo demás); una segunda base que no
// existe es un mensaje; la disposición de cinco niveles no la lee; entre fechas, el acumulado desde
// la fecha desde.
#include "balances_prueba.h"

namespace {

const QString Negro = QStringLiteral("durirodoriruv");

class BalanceUnificado : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        PlanGeneral();
        Asiento("01010101", "04010101", Dia(2024, 2, 10), 1000, 12000001);   // cobro de ventas en febrero
        Asiento("05010101", "01010101", Dia(2024, 3, 5), 300, 12000002);     // sueldos pagados en marzo
        basConexiones::RegistrarBase(Negro, "empresa");
    }
    // Un renglón de la segunda base: la cuenta `id` de la empresa con el código dado.
    void RenglonNegro(qint64 id, const QString& codigo, const QDate& dia, int debe, int haber, qint64 nro = 13000001) {
        crearRenglon(RenglonPrueba(id, dia, nro).codigo(codigo).debe(Importe(debe)).haber(Importe(haber)).en(Negro));
    }
    static QStringList Importes(const Recordset& filas, const QStringList& codigos) {
        QStringList r;
        for (const QString& c : codigos) r << c + "=" + FilaDe(filas, c).section('|', 2, 5);
        return r;
    }
    static basBalance::Pedido Unificado(const QDate& hasta, const QString& base = Negro) {
        basBalance::Pedido p = Pedido(hasta);
        p.segundaBase = base;
        return p;
    }
};

TEST_P(BalanceUnificado, LosDosDiariosSeSumanConElPlanDeLaEmpresa) {
    // Seguros solo tiene renglones en la segunda base; uno con el id de la caja y el código del banco;
    // uno de una cuenta que la empresa no tiene.
    RenglonNegro(ids.value("05010102"), "05010102", QDate(2024, 3, 10), 70, 0);
    RenglonNegro(ids.value("01010101"), "01010102", QDate(2024, 3, 11), 11, 0);
    RenglonNegro(999999, "09090909", QDate(2024, 3, 12), 5, 0);
    RenglonNegro(ids.value("02010101"), "02010101", QDate(2024, 1, 15), 0, 86);
    const QStringList codigos = {"05010102", "05000000", "01010101", "01010102", "02010101", "TOTAL"};
    EXPECT_EQ(Importes(Filas(Unificado(QDate(2024, 3, 31))), codigos),
              QStringList({"05010102=70.00|0.00|70.00|70.00", "05000000=370.00|0.00|370.00|370.00",
                           // El período de la caja por su id; el acumulado del banco por el código.
                           "01010101=11.00|300.00|-289.00|700.00", "01010102=0.00|0.00|0.00|11.00",
                           "02010101=0.00|0.00|0.00|-86.00",
                           // La cuenta que no está solo cuenta en el TOTAL.
                           "TOTAL=386.00|300.00|86.00|0.00"}));
    // Entre fechas: el acumulado de las cuentas desde la fecha desde; el del TOTAL, todos.
    basBalance::Pedido p = Unificado(QDate(2024, 3, 31));
    p.desde = QDate(2024, 3, 1);
    EXPECT_EQ(Importes(Filas(p), {"01010101", "02010101", "TOTAL"}),
              QStringList({"01010101=11.00|300.00|-289.00|-300.00", "02010101=0.00|0.00|0.00|0.00", "TOTAL=386.00|300.00|86.00|0.00"}));
    // La disposición general del unificado: ocho cifras, sus marcas y la cosecha.
    const Recordset filas = Filas(Unificado(QDate(2024, 3, 31)));
    EXPECT_EQ(FilaDe(filas, "01010100").section('|', 1, 1), "* * *          CAJA Y BANCOS");
    EXPECT_GE(filas.Indice(QStringLiteral("Cosecha")), 0);
}

TEST_P(BalanceUnificado, UnaSegundaBaseQueNoExisteEsUnMensajeSalvoEnCincoNiveles) {
    clsContabilidad conta;
    conta.baseNegro = QStringLiteral("basequenoesta");
    QString mensaje;
    EXPECT_TRUE(Pedidos([&] {
                    EXPECT_EQ(NumeroDeError([&] { conta.GetBalanceUnificado(QDate(2024, 3, 31), false, false, false); }, nullptr, &mensaje), 1);
                }).empty());
    EXPECT_EQ(mensaje, "No se encuentra la base de datos basequenoesta");
    // Cinco niveles: el balance de la empresa sola, sin buscar la segunda base.
    Opciones::Activar(QStringLiteral("instPlanCincoNiveles"));
    const auto pedidos = Pedidos([&] { conta.GetBalanceUnificado(QDate(2024, 3, 31), true, false, false); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 62);
    EXPECT_EQ(FilaDe(pedidos[0].Filas, "TOTAL").section('|', 2, 5), "300.00|300.00|0.00|0.00");
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceUnificado);
