// El balance en dólares: cada renglón dividido por la cotización de venta de su día, las sumas
// redondeadas una vez a centavos (mitad lejos de cero), un día sin cotización que detiene todo, y
// las casillas de exclusión y el presupuesto que no cambian nada.
#include "balances_prueba.h"

namespace {

class BalanceDolares : public PruebaBalances {
protected:
    // PlanGeneral stores the accounts that the tests name by code, such as 01010101, once the base
    // class has done its own preparation.
    void SetUp() override {
        PruebaBalances::SetUp();
        PlanGeneral();
    }
    static basBalance::Pedido EnDolares(const QDate& hasta) {
        basBalance::Pedido p = Pedido(hasta);
        p.moneda = basBalance::Moneda::Dolares;
        return p;
    }
    // venta travels as text into Importe, so a price such as 1050.0000 does not pass through a
    // double. fecha may carry a time, which some tests use.
    static void Cotizacion(const QDateTime& fecha, const char* venta) {
        basConexiones::EjecutarDirecto("INSERT INTO Cotizaciones (Fecha, Venta) VALUES (?, ?)",
                                       {fecha, QVariant::fromValue(Importe::DesdeTexto(QLatin1String(venta)))});
    }
    // Debe, haber, saldo y acumulado de la fila de un código.
    static QString Importes(const Recordset& filas, const QString& codigo) { return FilaDe(filas, codigo).section('|', 2, 5); }
};

TEST_P(BalanceDolares, CienPesosAUnaCotizacionDeCuatroSonVeinticincoEnLaCuentaSusPadresYElTotal) {
    Cotizacion(Dia(2024, 3, 5), "4");
    // The quote is stored at 00:00 and the entry at 10:30, so the match has to be by day.
    Asiento("01010101", "04010101", Dia(2024, 3, 5, QTime(10, 30)), 100);
    const Recordset filas = Filas(EnDolares(QDate(2024, 3, 31)));
    // From the leaf up: each parent takes the codes that share its first 6, 4 or 2 digits, here
    // the same single entry.
    for (const char* c : {"01010101", "01010100", "01010000", "01000000"}) EXPECT_EQ(Importes(filas, c), "25.00|0.00|25.00|25.00") << c;
    EXPECT_EQ(Importes(filas, "04000000"), "0.00|25.00|-25.00|-25.00");
    EXPECT_EQ(Importes(filas, "TOTAL"), "25.00|25.00|0.00|0.00");
    // La disposición general en dólares lleva Cosecha, no el presupuesto.
    EXPECT_GE(filas.Indice("Cosecha"), 0);
    EXPECT_LT(filas.Indice("Presupuesto"), 0);
}

TEST_P(BalanceDolares, ElSaldoSeRedondeaSoloYLosPadresSalenDeLosRenglones) {
    Cotizacion(Dia(2024, 3, 6), "3");
    Cotizacion(Dia(2024, 3, 7), "4");
    // Caja: 100 / 3 = 33.33 al debe, 50 / 3 = 16.67 al haber; el saldo 16.666... = 16.67 (no 16.66).
    Renglon("01010101", Dia(2024, 3, 6), 100, 0);
    Renglon("01010101", Dia(2024, 3, 6), 0, 50);
    Renglon("04010101", Dia(2024, 3, 6), 0, 50);
    // Dos cuentas de 0,50 / 4 = 0,125: cada una 0,13, su padre 0,25 (no 0,26).
    Renglon("05010101", Dia(2024, 3, 7), Importe::DesdeTexto("0.50"), 0);
    Renglon("05010102", Dia(2024, 3, 7), Importe::DesdeTexto("0.50"), 0);
    // A credit of 1 / 4 = 0.25 balances the two debits of 0.125 and lets TOTAL close at zero.
    Renglon("01010102", Dia(2024, 3, 7), 0, 1);
    const Recordset filas = Filas(EnDolares(QDate(2024, 3, 31)));
    EXPECT_EQ(Importes(filas, "01010101"), "33.33|16.67|16.67|16.67");
    EXPECT_EQ(Importes(filas, "05010101"), "0.13|0.00|0.13|0.13");
    EXPECT_EQ(Importes(filas, "05010102"), "0.13|0.00|0.13|0.13");
    EXPECT_EQ(Importes(filas, "05010100"), "0.25|0.00|0.25|0.25");
    // 100 / 3 + 0.25 = 33.5833, hence 33.58. Adding the rounded accounts, 33.33 + 0.13 + 0.13,
    // would give 33.59.
    EXPECT_EQ(Importes(filas, "TOTAL"), "33.58|33.58|0.00|0.00");
}

TEST_P(BalanceDolares, DosCotizacionesDelMismoDiaCuentanElRenglonDosVecesYUnaConHoraSirveATodoElDia) {
    Cotizacion(Dia(2024, 3, 8), "4");
    Cotizacion(Dia(2024, 3, 8, QTime(15, 0)), "5");
    // This quote of 11:00 also serves the entry posted at 9:00 that day, 100 / 10 = 10.00: its
    // time does not limit it.
    Cotizacion(Dia(2024, 3, 9, QTime(11, 0)), "10");
    Asiento("01010101", "04010101", Dia(2024, 3, 8), 100);
    Asiento("01010102", "04010101", Dia(2024, 3, 9, QTime(9, 0)), 100);
    const Recordset filas = Filas(EnDolares(QDate(2024, 3, 31)));
    EXPECT_EQ(Importes(filas, "01010101"), "45.00|0.00|45.00|45.00");   // 100 / 4 + 100 / 5
    EXPECT_EQ(Importes(filas, "01010102"), "10.00|0.00|10.00|10.00");
}

TEST_P(BalanceDolares, VariasCotizacionesVariosRenglonesPorDiaYUnaCuentaConDosCodigosDanLaSumaDeLosCocientes) {
    Cotizacion(Dia(2024, 2, 28), "3");
    Cotizacion(Dia(2024, 3, 5), "3");
    Cotizacion(Dia(2024, 3, 6), "7");
    Cotizacion(Dia(2024, 3, 7), "6");
    Renglon("01010101", Dia(2024, 2, 28), 1, 0);                                        // antes del período: 1/3
    for (int i = 0; i < 3; ++i) Renglon("01010101", Dia(2024, 3, 5, QTime(9 + i, 0)), 1, 0);   // 3 x 1/3 = 1
    Renglon("01010101", Dia(2024, 3, 6), 0, 1);                                         // 3/7 al haber
    Renglon("01010101", Dia(2024, 3, 6), 0, 2);
    Renglon("01010101", Dia(2024, 3, 7), Importe::DesdeTexto("0.50"), 0);                // 1/12
    Renglon("01010102", Dia(2024, 3, 6), 1, 0);                                         // 2/7
    Renglon("01010102", Dia(2024, 3, 6), 1, 0);
    // The last argument sets the account id apart from the code. The entry counts in the bank's
    // period debit, which goes by id, and in the cash account's accumulated balance, which goes by
    // code.
    Renglon("01010101", Dia(2024, 3, 6), 1, 0, 12000001, ids.value("01010102"));         // el banco con el código de la caja: 1/7
    // For the cash account the debit is 3/3 + 1/12 = 1.0833 and the credit 1/7 + 2/7 = 0.4286, so
    // the balance is 0.6548, shown as 0.65. The accumulated figure adds February's 1/3 and the 1/7
    // of the entry above: 1.1310.
    const Recordset filas = Filas(EnDolares(QDate(2024, 3, 31)));
    // Cada cifra es la suma de los cocientes sin redondear, redondeada una vez (renglón por renglón
    // redondeado daría otra: 0,99 + 0,08 al debe de la caja).
    EXPECT_EQ(Importes(filas, "01010101"), "1.08|0.43|0.65|1.13");
    // By id the bank has 2/7 + 1/7 = 0.4286; by code just 2/7 = 0.2857.
    EXPECT_EQ(Importes(filas, "01010102"), "0.43|0.00|0.43|0.29");
    // The parent works by code for both: its debit is 1.0833 + 3/7 = 1.5119, and its accumulated
    // balance is the period's 1.0833 plus February's 1/3, 1.4167.
    EXPECT_EQ(Importes(filas, "01010100"), "1.51|0.43|1.08|1.42");
    EXPECT_EQ(Importes(filas, "TOTAL"), "1.51|0.43|1.08|1.42");
}

TEST_P(BalanceDolares, UnaMitadJustaDeCentavoDeCocientesDeVariosDiasSubeEnLosDosMotores) {
    // 3.50 al debe de la caja tres días y 5.25 al haber el cuarto, a 1050 cada día: el saldo es
    // exactamente 0.005 dólares (3 × 3.50 / 1050 = 0.01 menos 0.005) y sube a 0.01. Con cada cociente
    // del día redondeado antes de sumarlo, 3 × 0.003333333333 daba 0.009999999999 y el saldo 0.00.
    for (int d = 2; d <= 5; ++d) Cotizacion(Dia(2026, 3, d), "1050.0000");
    for (int d = 2; d <= 4; ++d) Asiento("01010101", "04010101", Dia(2026, 3, d), Importe::DesdeTexto("3.50"));
    // 5.25 / 1050 = 0.005 is itself an exact half cent, so the debit of this account and the
    // credit of the cash account also go up to 0.01.
    Asiento("05010101", "01010101", Dia(2026, 3, 5), Importe::DesdeTexto("5.25"));
    const Recordset filas = Filas(EnDolares(QDate(2026, 3, 31)));
    EXPECT_EQ(Importes(filas, "01010101"), "0.01|0.01|0.01|0.01");
    EXPECT_EQ(Importes(filas, "01010100"), "0.01|0.01|0.01|0.01");
    EXPECT_EQ(Importes(filas, "04010101"), "0.00|0.01|-0.01|-0.01");
    EXPECT_EQ(Importes(filas, "05010101"), "0.01|0.00|0.01|0.01");
    // Each side adds 0.01 and 0.005, and 0.015 goes up to 0.02.
    EXPECT_EQ(Importes(filas, "TOTAL"), "0.02|0.02|0.00|0.00");
}

TEST_P(BalanceDolares, UnDiaSinCotizacionDetieneElBalanceSinImprimirNada) {
    Cotizacion(Dia(2024, 3, 5), "4");
    // A price of 0 counts as no quote, which the second case shows; while nothing is posted on
    // that day it stops nothing.
    Cotizacion(Dia(2024, 2, 20), "0");
    Asiento("01010101", "04010101", Dia(2024, 3, 5), 100);
    Asiento("01010101", "04010101", Dia(2024, 3, 12), 0);             // importe 0: también necesita cotización
    Asiento("01010101", "04010101", Dia(2024, 4, 1), 100);            // después de la fecha: no cuenta
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* dia;
    };
    // The cases build on each other: the second adds an entry on 20 February while 12 March still
    // has no quote, and the earlier day is the one reported. In the opposite order the first
    // message would not be 12/03/2024.
    const Caso casos[] = {
        {"un día sin fila", [] {}, "12/03/2024"},
        {"el primero de los días sin cotización", [this] { Asiento("05010101", "01010101", Dia(2024, 2, 20), 10); }, "20/02/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        QString descripcion;
        std::vector<PedidoReporte> pedidos;
        EXPECT_EQ(NumeroDeError([&] {
                      pedidos = Pedidos([] { clsContabilidad().GetBalance(QDate(2024, 3, 31), true, false, false, true, true, true, false); });
                  },
                  nullptr, &descripcion),
                  1);
        EXPECT_EQ(descripcion, QStringLiteral("No hay cotización del dólar para el día ") + c.dia);
        EXPECT_TRUE(pedidos.empty());
    }
}

TEST_P(BalanceDolares, LasExclusionesYElPresupuestoNoCambianNadaEnDolares) {
    PrefijosAjuste(QStringLiteral("77"), QStringLiteral("78"));
    Cotizacion(Dia(2024, 3, 5), "2");
    // The entry numbers carry the two adjustment prefixes, so both entries would disappear from
    // the second balance if the exclusions had effect in dollars.
    Asiento("01010101", "04010101", Dia(2024, 3, 5), 100, 77000001);
    Asiento("05010101", "01010101", Dia(2024, 3, 5), 40, 78000001);
    const auto imprimir = [](bool excluir, bool presupuesto) {
        const auto p = Pedidos([&] { clsContabilidad().GetBalance(QDate(2024, 3, 31), false, false, false, true, !excluir, !excluir, presupuesto); });
        EXPECT_EQ(p.size(), 1u);
        // An empty request stands in when nothing was printed, so the failure shows in the
        // comparisons instead of reading past the end of the vector.
        return p.empty() ? PedidoReporte() : p[0];
    };
    const PedidoReporte base = imprimir(false, false);
    const PedidoReporte otro = imprimir(true, true);
    EXPECT_EQ(base.Numero, 62);
    EXPECT_EQ(otro.Numero, 62);
    EXPECT_EQ(Texto(otro.Filas), Texto(base.Filas));
    // 100 / 2 in debit and 40 / 2 in credit: both adjustment entries are in.
    EXPECT_EQ(Importes(otro.Filas, "01010101"), "50.00|20.00|30.00|30.00");
}

TEST_P(BalanceDolares, CadaBalanceTomaLasCotizacionesYLosRenglonesComoQuedaronDespuesDeCorregirlos) {
    // Cada paso corrige algo (una cotización, un renglón, varios de una sentencia) y el balance que
    // sigue lo refleja: la caja, los sueldos y el TOTAL (debe, haber, saldo y acumulado).
    Cotizacion(Dia(2024, 3, 5), "4");
    Cotizacion(Dia(2024, 3, 6), "5");
    // The id is kept because later steps correct this same entry.
    const qint64 caja = Renglon("01010101", Dia(2024, 3, 5), 100, 0);
    Renglon("04010101", Dia(2024, 3, 5), 0, 100);
    Renglon("05010101", Dia(2024, 3, 6, QTime(9, 30)), 50, 0);
    Renglon("01010101", Dia(2024, 3, 6), 0, 50);
    using basConexiones::EjecutarDirecto;
    // Each step leaves its change for those that follow, so the order of the table is fixed and a
    // figure is read with the earlier changes applied. The entry corrected to 30 gives 15.00 at
    // the price of 2 set before; moved to the 6th and to salaries, it adds 30 / 5 = 6.00 to their
    // 10.00.
    struct Paso {
        const char* que;
        std::function<void()> hacer;
        const char *caja, *sueldos, *total;
    };
    const Paso pasos[] = {
        {"como se grabaron", [] {}, "25.00|10.00|15.00|15.00", "10.00|0.00|10.00|10.00", "35.00|35.00|0.00|0.00"},
        {"la cotización del 5 corregida a 2",
         [] { EjecutarDirecto("UPDATE Cotizaciones SET Venta = 2 WHERE Fecha = ?", {Dia(2024, 3, 5)}); },
         "50.00|10.00|40.00|40.00", "10.00|0.00|10.00|10.00", "60.00|60.00|0.00|0.00"},
        {"una segunda cotización del 6, con hora: el 6 cuenta dos veces",
         [] { Cotizacion(Dia(2024, 3, 6, QTime(16, 0)), "10"); }, "50.00|15.00|35.00|35.00", "15.00|0.00|15.00|15.00",
         "65.00|65.00|0.00|0.00"},
        {"la segunda borrada", [] { EjecutarDirecto("DELETE FROM Cotizaciones WHERE Fecha = ?", {Dia(2024, 3, 6, QTime(16, 0))}); },
         "50.00|10.00|40.00|40.00", "10.00|0.00|10.00|10.00", "60.00|60.00|0.00|0.00"},
        {"el importe de un renglón corregido",
         [caja] { EjecutarDirecto("UPDATE Asientos SET Debe = 30 WHERE AsientoId = ?", {caja}); }, "15.00|10.00|5.00|5.00",
         "10.00|0.00|10.00|10.00", "25.00|60.00|-35.00|-35.00"},
        {"su fecha y su cuenta corregidas",
         [this, caja] { EjecutarDirecto("UPDATE Asientos SET Fecha = ?, CuentaContableId = ?, Codigo = '05010101' WHERE AsientoId = ?",
                                  {Dia(2024, 3, 6), ids.value("05010101"), caja}); },
         "0.00|10.00|-10.00|-10.00", "16.00|0.00|16.00|16.00", "16.00|60.00|-44.00|-44.00"},
        {"los renglones del 6 borrados de una vez", [] { EjecutarDirecto("DELETE FROM Asientos WHERE Fecha >= ?", {Dia(2024, 3, 6)}); },
         "0.00|0.00|0.00|0.00", "0.00|0.00|0.00|0.00", "0.00|50.00|-50.00|-50.00"},
        {"dos renglones del 5 grabados en una sentencia",
         [this] {
             // 7 / 2 + 3 / 2 = 5.00, with the entry of 18:00 taking the same day's price. The
             // 50.00 credit left in TOTAL is the 100 of 5 March at 2.
             EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Codigo, Debe, Haber, NroAsiento, Fecha) VALUES (?, '01010101', 7, 0, 12000002, ?), "
                             "(?, '01010101', 3, 0, 12000002, ?)",
                             {ids.value("01010101"), Dia(2024, 3, 5), ids.value("01010101"), Dia(2024, 3, 5, QTime(18, 0))});
         },
         "5.00|0.00|5.00|5.00", "0.00|0.00|0.00|0.00", "5.00|50.00|-45.00|-45.00"},
    };
    // A balance runs after each step within one test, so sums or prices kept from the previous one
    // would show up as old figures.
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.hacer();
        const Recordset filas = Filas(EnDolares(QDate(2024, 3, 31)));
        EXPECT_EQ(Importes(filas, "01010101"), p.caja);
        EXPECT_EQ(Importes(filas, "05010101"), p.sueldos);
        EXPECT_EQ(Importes(filas, "TOTAL"), p.total);
    }
    // Un día que se queda sin su cotización detiene el balance.
    EjecutarDirecto("UPDATE Cotizaciones SET Fecha = ? WHERE Fecha = ?", {Dia(2024, 3, 7), Dia(2024, 3, 5)});
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { Filas(EnDolares(QDate(2024, 3, 31))); }, nullptr, &descripcion), 1);
    EXPECT_EQ(descripcion, QStringLiteral("No hay cotización del dólar para el día 05/03/2024"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceDolares);
