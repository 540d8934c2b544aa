// El balance del contador: el saldo de cada cuenta en la columna de su categoría, lo que suben los
// tramos de hijos a su cuenta integradora (nivel 04, 03 y 02), los totales de los saldos propios, las
// cuentas en cero, la cuenta sin categoría y las cuentas que faltan en el plan; impreso en el 69.
#include "balances_prueba.h"
#include "ExportadoPrueba.h"
#include "core/base/Entorno.h"

namespace {

class BalanceContador : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        struct C {
            const char* codigo;
            const char* nombre;
            int nivel;
            const char* tipo;
            const char* imputa;
        };
        // Los hijos de VENTAS Y GASTOS están cortados por INTERESES, de otra cuenta integradora: dos tramos.
        const C plan[] = {{"01000000", "ACTIVO", 1, "A", ""},
                          {"01010000", "ACTIVO CORRIENTE", 2, "A", "01000000"},
                          {"01010100", "CAJA Y BANCOS", 3, "A", "01010000"},
                          {"01010101", "CAJA", 4, "A", "01010100"},
                          {"0101010101", "CAJA CHICA", 5, "A", "01010101"},
                          {"01010102", "DIFERENCIAS DE CAJA", 4, "Q", "01010100"},
                          {"02000000", "PASIVO", 1, "P", ""},
                          {"02010000", "PASIVO CORRIENTE", 2, "P", "02000000"},
                          {"02010100", "DEUDAS", 3, "P", "02010000"},
                          {"02010101", "PROVEEDORES", 4, "P", "02010100"},
                          {"02010102", "SIN CATEGORIA", 4, "", "02010100"},
                          {"04000000", "RESULTADOS", 1, "", ""},
                          {"04010000", "RESULTADOS OPERATIVOS", 2, "", "04000000"},
                          {"04010100", "VENTAS Y GASTOS", 3, "", "04010000"},
                          {"04010101", "VENTAS", 4, "E", "04010100"},
                          {"04010102", "INTERESES", 4, "E", "04010200"},
                          {"04010103", "GASTOS", 4, "Q", "04010100"},
                          {"04010104", "BONIFICACIONES", 4, "Q", "04010100"},
                          {"04010200", "OTROS RESULTADOS", 3, "", "04010000"}};
        for (const C& c : plan) {
            CuentaPrueba cuenta(QLatin1String(c.codigo), QLatin1String(c.nombre));
            cuenta.nivel(c.nivel).tipo(QLatin1String(c.tipo));
            if (*c.imputa) cuenta.imputa(QLatin1String(c.imputa));
            ids[QLatin1String(c.codigo)] = crearCuenta(cuenta);
        }
        Asiento("01010101", "04010101", Dia(2024, 2, 10), 1000, 12000001);
        Asiento("04010103", "01010101", Dia(2024, 3, 5), 300, 12000002);
        Asiento("01010101", "04010104", Dia(2024, 3, 6), 50, 12000003);   // bonificaciones con saldo acreedor
        Asiento("02010101", "04010102", Dia(2024, 3, 7), 20, 12000004);
        Asiento("01010102", "01010101", Dia(2024, 3, 8), 5, 12000005);
        Asiento("0101010101", "02010101", Dia(2024, 3, 9), 7, 12000006);
        Asiento("02010102", "01010101", Dia(2024, 3, 10), 3, 12000007);   // una cuenta sin categoría
        Asiento("01010101", "04010101", Dia(2024, 4, 1), 99, 12000008);   // después de la fecha
    }
    static QStringList Texto(const Recordset& rs) {
        return FilasTexto(rs, {"Codigo", "Cuenta", "Activo:N", "Pasivo:N", "Quebranto:N", "Ecxedente:N"});
    }
};

TEST_P(BalanceContador, CadaSaldoEnSuCategoriaYLosTramosSubenASuCuentaIntegradora) {
    clsContabilidad::TotalesContador t;
    const Recordset filas = clsContabilidad().FilasBalanceContador(QDate(2024, 3, 31), false, t);
    const QStringList esperado = {
        "01000000|ACTIVO|747.00|0.00|0.00|0.00",
        "01010000|   ACTIVO CORRIENTE|747.00|0.00|0.00|0.00",
        "01010100|      CAJA Y BANCOS|747.00|0.00|0.00|0.00",   // una cuenta de activo toma a sus hijos como vienen
        "01010101|         CAJA|742.00|0.00|0.00|0.00",
        "0101010101|CAJA CHICA|7.00|0.00|0.00|0.00",   // el nivel 05 no sube
        "01010102|         DIFERENCIAS DE CAJA|0.00|0.00|5.00|0.00",
        "02000000|PASIVO|0.00|13.00|0.00|0.00",
        "02010000|   PASIVO CORRIENTE|0.00|13.00|0.00|0.00",
        "02010100|      DEUDAS|0.00|13.00|0.00|0.00",
        "02010101|         PROVEEDORES|0.00|13.00|0.00|0.00",
        "04000000|RESULTADOS|0.00|0.00|0.00|-770.00",
        "04010000|   RESULTADOS OPERATIVOS|0.00|0.00|0.00|-770.00",
        // -1.000 de ventas y 250 de gastos y bonificaciones, dos tramos neteados en la cuenta que agrupa.
        "04010100|      VENTAS Y GASTOS|0.00|0.00|0.00|-750.00",
        "04010101|         VENTAS|0.00|0.00|0.00|-1000.00",
        "04010102|         INTERESES|0.00|0.00|0.00|-20.00",
        "04010103|         GASTOS|0.00|0.00|300.00|0.00",
        "04010104|         BONIFICACIONES|0.00|0.00|-50.00|0.00",
        "04010200|      OTROS RESULTADOS|0.00|0.00|0.00|-20.00",
    };
    EXPECT_EQ(Texto(filas), esperado);
    // Los totales: solo los saldos propios (la cuenta sin categoría no entra).
    EXPECT_EQ(t.activo, Importe(749));
    EXPECT_EQ(t.pasivo, Importe(13));
    EXPECT_EQ(t.quebranto, Importe(255));
    EXPECT_EQ(t.excedente, Importe(-1020));
    // La cuenta sin categoría con movimientos: el mensaje, una vez.
    EXPECT_EQ(dialogos().Textos(), QStringList({"Hay cuentas sin asignar categoria (A,P,Q,E)"}));
    // Con las cuentas en cero, también la que quedó en cero.
    const QStringList todas = Texto(clsContabilidad().FilasBalanceContador(QDate(2024, 3, 31), true, t));
    EXPECT_EQ(todas.size(), esperado.size() + 1);
    EXPECT_TRUE(todas.contains("02010102|         SIN CATEGORIA|0.00|0.00|0.00|0.00"));
}

TEST_P(BalanceContador, UnCodigoConRenglonesDeVariasCuentasEsUnSoloSaldo) {
    // Renglones con el código de VENTAS y con el de la cuenta sin categoría, bajo el id de la caja.
    Renglon("04010101", Dia(2024, 3, 20), Importe(), Importe(40), 12000010, ids.value("01010101"));
    Renglon("02010102", Dia(2024, 3, 21), Importe(2), Importe(), 12000011, ids.value("01010101"));
    clsContabilidad::TotalesContador t;
    const QStringList filas = Texto(clsContabilidad().FilasBalanceContador(QDate(2024, 3, 31), false, t));
    EXPECT_TRUE(filas.contains("04010101|         VENTAS|0.00|0.00|0.00|-1040.00")) << filas.join('\n').toStdString();
    EXPECT_EQ(t.excedente, Importe(-1060));
    EXPECT_EQ(dialogos().Textos(), QStringList({"Hay cuentas sin asignar categoria (A,P,Q,E)"}));
}

TEST_P(BalanceContador, UnaCuentaQueFaltaEnElPlanDetieneElBalance) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"un renglón con un código que no está en el plan",
         [this] { Renglon("09999999", Dia(2024, 3, 1), 1, Importe(), 12000009, ids.value("01010101")); },
         "La cuenta contable 09999999 no existe en el plan de cuentas."},
        {"una cuenta que imputa en una que no está",
         [] { crearCuenta(CuentaPrueba("03010101", "HUERFANA").nivel(4).tipo("A").imputa("03010100")); },
         "La cuenta 03010101 no tiene cuenta integradora en el plan de cuentas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        QString mensaje;
        EXPECT_TRUE(Pedidos([&] {
                        EXPECT_EQ(NumeroDeError([] { clsContabilidad().GetBalanceContador(QDate(2024, 3, 31), false); }, nullptr, &mensaje), 1);
                    }).empty());
        EXPECT_EQ(mensaje, c.mensaje);
        basConexiones::EjecutarDirecto("DELETE FROM Asientos WHERE NroAsiento = 12000009");
    }
}

TEST_P(BalanceContador, ElImpresoConLosTotales) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    const auto pedidos = Pedidos([] { clsContabilidad().GetBalanceContador(QDate(2024, 3, 31), false); });
    Entorno::SetReloj({});
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Numero, 69);
    std::vector<std::pair<QString, QVariant>> campos;
    for (const char* c : {"fldActivo", "fldPasivo", "fldQuebrantos", "fldEcxedentes", "fldDEsde"}) campos.push_back({c, p.Valor(c).value_or(QVariant())});
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    EXPECT_EQ(ExportadoTxt(carpeta(), 69, p.Filas, campos), PruebaReportes::TextoEsperado(QStringLiteral("tests/balances/esperados/69.txt")));
    Entorno::SetReloj({});
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceContador);
