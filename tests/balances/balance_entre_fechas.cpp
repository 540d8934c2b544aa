// El balance entre fechas: el período es el del balance a la fecha (el mes de la fecha hasta), el
// saldo acumulado de cada cuenta solo con los renglones desde la fecha desde y el del TOTAL con todos
// hasta el tope; todos los ajustes cuentan; nada del servidor ni del presupuesto.
#include "balances_prueba.h"

namespace {

class BalanceEntreFechas : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        PlanGeneral();
        Asiento("01010101", "04010101", Dia(2024, 2, 10), 1000, 12000001);   // cobro de ventas en febrero
        Asiento("05010101", "01010101", Dia(2024, 3, 5), 300, 12000002);     // sueldos pagados en marzo
        Asiento("01010102", "01010101", Dia(2024, 3, 20), 500, 12000003);    // depósito en el banco
        Renglon("05010102", Dia(2024, 1, 10), 7, Importe(), 12000004);        // un renglón suelto de enero
    }
    static basBalance::Pedido EntreFechas(const QDate& desde, const QDate& hasta) {
        basBalance::Pedido p = Pedido(hasta);
        p.desde = desde;
        return p;
    }
    // Debe, haber, saldo y acumulado de cada código pedido.
    static QStringList Importes(const Recordset& filas, const QStringList& codigos) {
        QStringList r;
        for (const QString& c : codigos) r << c + "=" + FilaDe(filas, c).section('|', 2, 5);
        return r;
    }
};

TEST_P(BalanceEntreFechas, ElAcumuladoDeLasCuentasVaDesdeLaFechaDesdeYElDelTotalDesdeElPrimero) {
    const QStringList codigos = {"01010101", "01000000", "04010101", "05010102", "TOTAL"};
    struct Caso {
        QDate desde;
        QStringList esperado;
    };
    const Caso casos[] = {
        // Desde el primero del mes: el acumulado es el movimiento de marzo.
        {QDate(2024, 3, 1),
         {"01010101=0.00|800.00|-800.00|-800.00", "01000000=500.00|800.00|-300.00|-300.00", "04010101=0.00|0.00|0.00|0.00",
          "05010102=0.00|0.00|0.00|0.00", "TOTAL=800.00|800.00|0.00|7.00"}},
        // Desde enero: lo mismo que el balance a la fecha.
        {QDate(2024, 1, 1),
         {"01010101=0.00|800.00|-800.00|200.00", "01000000=500.00|800.00|-300.00|700.00", "04010101=0.00|0.00|0.00|-1000.00",
          "05010102=0.00|0.00|0.00|7.00", "TOTAL=800.00|800.00|0.00|7.00"}},
        // Una fecha desde posterior a la fecha hasta: ningún acumulado de cuenta, el período y el TOTAL llenos.
        {QDate(2024, 4, 1),
         {"01010101=0.00|800.00|-800.00|0.00", "01000000=500.00|800.00|-300.00|0.00", "04010101=0.00|0.00|0.00|0.00",
          "05010102=0.00|0.00|0.00|0.00", "TOTAL=800.00|800.00|0.00|7.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Importes(Filas(EntreFechas(c.desde, QDate(2024, 3, 31))), codigos), c.esperado);
    }
    // Con "No Mostrar Acumulado" el período va desde el primer asiento, sea cual sea la fecha desde.
    basBalance::Pedido p = EntreFechas(QDate(2024, 3, 1), QDate(2024, 3, 31));
    p.noAcumulado = true;
    EXPECT_EQ(Importes(Filas(p), {"04010101", "05010102", "TOTAL"}),
              QStringList({"04010101=0.00|1000.00|-1000.00|0.00", "05010102=7.00|0.00|7.00|0.00", "TOTAL=1807.00|1800.00|7.00|7.00"}));
    // Sin renglones: todas las cuentas en cero y el TOTAL en cero.
    EXPECT_EQ(Importes(Filas(EntreFechas(QDate(2023, 1, 1), QDate(2023, 12, 31))), {"01010101", "TOTAL"}),
              QStringList({"01010101=0.00|0.00|0.00|0.00", "TOTAL=0.00|0.00|0.00|0.00"}));
}

TEST_P(BalanceEntreFechas, LaHoraDeLosRenglonesEnLasDosPuntasYElAsientoDeCierre) {
    Asiento("01010102", "02010101", Dia(2024, 3, 10, QTime(18, 0)), 40, 12000005);   // el día desde a las 18
    Asiento("01010102", "04010101", Dia(2024, 3, 31, QTime(12, 0)), 50, 99999999);   // cierre de las 12:00:00
    Asiento("01010102", "04010101", Dia(2024, 3, 31, QTime(12, 0, 1)), 9, 12000006); // después del cierre
    basBalance::Pedido p = EntreFechas(QDate(2024, 3, 10), QDate(2024, 3, 31));
    EXPECT_EQ(FilaDe(Filas(p), "01010102").section('|', 5, 5), "540.00");
    p.cierre = true;
    EXPECT_EQ(FilaDe(Filas(p), "01010102").section('|', 5, 5), "590.00");
    // Desde y hasta el mismo día: solo ese día (con el cierre, hasta las 12:00:00).
    p.desde = QDate(2024, 3, 31);
    EXPECT_EQ(FilaDe(Filas(p), "01010102").section('|', 5, 5), "50.00");
    p.cierre = false;
    EXPECT_EQ(FilaDe(Filas(p), "01010102").section('|', 5, 5), "0.00");
}

TEST_P(BalanceEntreFechas, LosAjustesCuentanSiempreYNiElServidorNiElPresupuestoEntran) {
    PrefijosAjuste(QStringLiteral("77"), QStringLiteral("78"));
    Asiento("01010101", "04010101", Dia(2024, 3, 25), 10, 77000001);   // ajuste por inflación
    Asiento("01010101", "04010101", Dia(2024, 3, 26), 20, 78000001);   // ajuste impositivo
    for (const char* opcion : {"", "instBalanceServidor"}) {
        SCOPED_TRACE(opcion);
        Opciones::Limpiar();
        if (*opcion) Opciones::Activar(QLatin1String(opcion));
        const Recordset filas = Filas(EntreFechas(QDate(2024, 3, 1), QDate(2024, 3, 31)));
        EXPECT_EQ(Importes(filas, {"01010101", "TOTAL"}),
                  QStringList({"01010101=30.00|800.00|-770.00|-770.00", "TOTAL=830.00|830.00|0.00|7.00"}));
        // La disposición general lleva la cosecha, no el presupuesto.
        EXPECT_GE(filas.Indice(QStringLiteral("Cosecha")), 0);
        EXPECT_LT(filas.Indice(QStringLiteral("Presupuesto")), 0);
    }
    // En la de debe y haber acumulados también el saldo, el debe y el haber acumulados van desde la fecha.
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("instBalanceAcumuladoDebeHaber"));
    const QStringList columnas = {"Codigo", "SaldoAcumD:N", "SaldoAcumH:N", "Saldo:N"};
    const QStringList caja = FilasTexto(Filas(EntreFechas(QDate(2024, 3, 6), QDate(2024, 3, 31))), columnas).filter("01010101|");
    EXPECT_EQ(caja, QStringList({"01010101|30.00|500.00|-470.00"}));
    const QStringList total = FilasTexto(Filas(EntreFechas(QDate(2024, 4, 1), QDate(2024, 3, 31))), columnas).filter("TOTAL|");
    EXPECT_EQ(total, QStringList({"TOTAL|1837.00|1830.00|7.00"}));
}

TEST_P(BalanceEntreFechas, SeImprimeEnEl62ConLaFechaHasta) {
    const auto pedidos = Pedidos([] { clsContabilidad().GetBalanceEntreFechas(QDate(2024, 3, 1), QDate(2024, 3, 31), true, false, true); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 62);
    EXPECT_EQ(pedidos[0].Valor("alta").value_or(QVariant()).toInt(), 0);
    EXPECT_EQ(pedidos[0].Valor("flddesde").value_or(QVariant()).toString(), "31/03/2024 12:00:00");
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceEntreFechas);
