// El balance a una fecha en la disposición general sobre un diario que balancea: cada cuenta de
// cada nivel con su TOTAL, en orden; el período es el mes de la fecha; el asiento de cierre de las
// 12:00:00; las secciones de ajuste; la opción "alta" y el presupuestado (1060).
#include "balances_prueba.h"
#include "SumasInexactasPrueba.h"
#include "balances/SumasBalance.h"
#include "core/base/Entorno.h"

namespace {

class BalanceGeneral : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        PlanGeneral();
        Asiento("01010101", "04010101", Dia(2024, 2, 10), 1000, 12000001);   // cobro de ventas en febrero
        Asiento("05010101", "01010101", Dia(2024, 3, 5), 300, 12000002);     // sueldos pagados en marzo
        Asiento("01010102", "01010101", Dia(2024, 3, 20), 500, 12000003);    // depósito en el banco
    }
};

TEST_P(BalanceGeneral, CadaCuentaDeCadaNivelConSuPeriodoSuAcumuladoYElTotalEnOrden) {
    const Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
    // Marcas del período por nivel: 04 18 caracteres, 03 13, 02 12, 01 13.
    const QString n4 = QStringLiteral("* * * *           "), n3 = QStringLiteral("* * *        "), n2 = QStringLiteral("* *         "),
                  n1 = QStringLiteral("*            ");
    const QStringList esperado = {
        "01000000|" + n1 + "ACTIVO|500.00|800.00|-300.00|700.00|",
        "01010000|" + n2 + "ACTIVO CORRIENTE|500.00|800.00|-300.00|700.00|",
        "01010100|" + n3 + "CAJA Y BANCOS|500.00|800.00|-300.00|700.00|",
        "01010101|" + n4 + "CAJA|0.00|800.00|-800.00|200.00|4",
        "01010102|" + n4 + "BANCO|500.00|0.00|500.00|500.00|4",
        "02000000|" + n1 + "PASIVO|0.00|0.00|0.00|0.00|",
        "02010000|" + n2 + "PASIVO CORRIENTE|0.00|0.00|0.00|0.00|",
        "02010100|" + n3 + "DEUDAS|0.00|0.00|0.00|0.00|",
        "02010101|" + n4 + "PROVEEDORES|0.00|0.00|0.00|0.00|4",
        "04000000|" + n1 + "INGRESOS|0.00|0.00|0.00|-1000.00|",   // las ventas de febrero: solo en el acumulado
        "04010000|" + n2 + "INGRESOS OPERATIVOS|0.00|0.00|0.00|-1000.00|",
        "04010100|" + n3 + "SERVICIOS|0.00|0.00|0.00|-1000.00|",
        "04010101|" + n4 + "VENTAS|0.00|0.00|0.00|-1000.00|4",
        "05000000|" + n1 + "EGRESOS|300.00|0.00|300.00|300.00|",
        "05010000|" + n2 + "GASTOS OPERATIVOS|300.00|0.00|300.00|300.00|",
        "05010100|" + n3 + "GASTOS GENERALES|300.00|0.00|300.00|300.00|",
        "05010101|" + n4 + "SUELDOS|300.00|0.00|300.00|300.00|4",
        "05010102|" + n4 + "SEGUROS|0.00|0.00|0.00|0.00|4",
        "TOTAL| |800.00|800.00|0.00|0.00|",
    };
    EXPECT_EQ(Texto(filas), esperado);
    // Sin "No Mostrar Acumulado" el período es el mes; con él, desde el primer asiento.
    basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
    p.noAcumulado = true;
    const Recordset desdeElPrimero = Filas(p);
    EXPECT_EQ(FilaDe(desdeElPrimero, "04010101"), "04010101|" + n4 + "VENTAS|0.00|1000.00|-1000.00|-1000.00|4");
    EXPECT_EQ(FilaDe(desdeElPrimero, "TOTAL"), "TOTAL| |1800.00|1800.00|0.00|0.00|");
}

TEST_P(BalanceGeneral, ElAsientoDeCierreDeLasDoceCuentaSoloConSuCasillaYUnoPosteriorNunca) {
    Asiento("01010101", "04010101", Dia(2024, 3, 31, QTime(12, 0)), 50, 99999999);
    Asiento("05010102", "01010101", Dia(2024, 3, 31, QTime(12, 0, 1)), 7, 12000004);
    basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
    EXPECT_EQ(FilaDe(Filas(p), "01010101").section('|', 2), "0.00|800.00|-800.00|200.00|4");
    p.cierre = true;
    EXPECT_EQ(FilaDe(Filas(p), "01010101").section('|', 2), "50.00|800.00|-750.00|250.00|4");
    EXPECT_EQ(FilaDe(Filas(p), "05010102").section('|', 2), "0.00|0.00|0.00|0.00|4");
    EXPECT_EQ(FilaDe(Filas(p), "TOTAL"), "TOTAL| |850.00|850.00|0.00|0.00|");
}

TEST_P(BalanceGeneral, LosAsientosDeAjusteSiguenLasCasillasYLaOpcionDeLaInstalacion) {
    PrefijosAjuste(QStringLiteral("77"), QStringLiteral("78"));
    Asiento("01010101", "04010101", Dia(2024, 3, 25), 10, 77000001);   // ajuste por inflación
    Asiento("01010101", "04010101", Dia(2024, 3, 26), 20, 78000001);   // ajuste impositivo
    Asiento("01010101", "04010101", Dia(2024, 1, 26), 40, 78000002);   // ajuste impositivo de enero: solo acumulado
    struct Caso {
        const char* nombre;
        bool ajInf, ajImpo, incluidos;
        const char* caja;    // debe del período y acumulado de la caja
        const char* total;   // debe del período y acumulado del total
    };
    const Caso casos[] = {
        {"las dos casillas de exclusión tildadas", false, false, false, "0.00|200.00", "800.00|0.00"},
        {"sin excluir el ajuste por inflación", true, false, false, "10.00|210.00", "810.00|0.00"},
        {"sin excluir el ajuste impositivo", false, true, false, "20.00|260.00", "820.00|0.00"},
        {"sin excluir ninguno", true, true, false, "30.00|270.00", "830.00|0.00"},
        {"instAjustesIncluidos cuenta todos", false, false, true, "30.00|270.00", "830.00|0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.incluidos) Opciones::Activar(QStringLiteral("instAjustesIncluidos"));
        basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
        p.ajInf = c.ajInf;
        p.ajImpo = c.ajImpo;
        const Recordset filas = Filas(p);
        const QStringList caja = FilaDe(filas, "01010101").split('|');
        EXPECT_EQ(caja[2] + "|" + caja[5], c.caja);
        const QStringList total = FilaDe(filas, "TOTAL").split('|');
        EXPECT_EQ(total[2] + "|" + total[5], c.total);
        EXPECT_EQ(total[2], total[3]);
    }
    // Un prefijo vacío no deja afuera nada.
    Opciones::Limpiar();
    PrefijosAjuste(QString(), QString());
    const QStringList caja = FilaDe(Filas(Pedido(QDate(2024, 3, 31))), "01010101").split('|');
    EXPECT_EQ(caja[2] + "|" + caja[5], "30.00|270.00");
}

TEST_P(BalanceGeneral, LosRenglonesSinCuentaOSinCodigoVanAlTotalYSoloADondeLosLlevaLoQueTienen) {
    // Renglones escritos a mano (una importación): sin cuenta con dos códigos, de la caja sin código
    // junto a los que lo traen, y de seguros solo sin código.
    struct Sin {
        QVariant cuenta, codigo;
        int debe, haber;
    };
    const Sin renglones[] = {{QVariant(), "01010102", 40, 0}, {QVariant(), "02010101", 0, 40}, {ids.value("01010101"), QVariant(), 7, 0},
                             {ids.value("05010102"), QVariant(), 0, 7}};
    for (const Sin& r : renglones)
        basConexiones::EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Codigo, Debe, Haber, NroAsiento, Fecha) VALUES (?, ?, ?, ?, ?, ?)",
                                       {r.cuenta, r.codigo, QVariant::fromValue(Importe(r.debe)), QVariant::fromValue(Importe(r.haber)),
                                        12000009, Dia(2024, 3, 10)});
    const Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
    // El período del imputable va por la cuenta del renglón; el acumulado y los padres, por su código.
    const std::pair<const char*, const char*> esperado[] = {
        {"01010101", "7.00|800.00|-793.00|200.00"},   {"01010102", "500.00|0.00|500.00|540.00"},
        {"01010100", "540.00|800.00|-260.00|740.00"}, {"02010101", "0.00|0.00|0.00|-40.00"},
        {"02010100", "0.00|40.00|-40.00|-40.00"},     {"05010102", "0.00|7.00|-7.00|0.00"},
        {"TOTAL", "847.00|847.00|0.00|0.00"}};
    for (const auto& [codigo, importes] : esperado) EXPECT_EQ(FilaDe(filas, codigo).section('|', 2, 5), importes) << codigo;
}

TEST_P(BalanceGeneral, UnaCuentaCuyosRenglonesTraenOtroCodigoQueElDelPlanVaPorElCodigoDeSusRenglones) {
    // Todos los renglones de seguros traen el código del proveedor (una importación): el período del
    // imputable va por la cuenta del renglón; su acumulado y los padres, por el código que trae.
    for (const auto& [debe, haber] : {std::pair{25, 0}, std::pair{0, 5}})
        basConexiones::EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Codigo, Debe, Haber, NroAsiento, Fecha) VALUES (?, ?, ?, ?, ?, ?)",
                                       {ids.value("05010102"), "02010101", QVariant::fromValue(Importe(debe)), QVariant::fromValue(Importe(haber)),
                                        12000010, Dia(2024, 3, 12)});
    const Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
    const std::pair<const char*, const char*> esperado[] = {
        {"05010102", "25.00|5.00|20.00|0.00"},  {"05010100", "300.00|0.00|300.00|300.00"}, {"02010101", "0.00|0.00|0.00|20.00"},
        {"02010100", "25.00|5.00|20.00|20.00"}, {"TOTAL", "825.00|805.00|20.00|20.00"}};
    for (const auto& [codigo, importes] : esperado) EXPECT_EQ(FilaDe(filas, codigo).section('|', 2, 5), importes) << codigo;
}

TEST_P(BalanceGeneral, CadaPadreEsLaSumaDeSusHijosYElTotalBalancea) {
    Asiento("02010101", "01010102", Dia(2024, 1, 15), Importe::DesdeTexto("123.45"), 13000001);
    Asiento("01010101", "02010101", Dia(2024, 3, 31), Importe::DesdeTexto("99.99"), 13000002);
    Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
    QMap<QString, QList<Importe>> porCodigo;
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext())
        porCodigo[filas.Valor("Codigo").toString()] = {Importe::Desde(filas.Valor("Debe")), Importe::Desde(filas.Valor("Haber")),
                                                       Importe::Desde(filas.Valor("Saldo")), Importe::Desde(filas.Valor("SaldoAcum"))};
    // El padre de un nivel: el código con el último par que no es cero en ceros.
    for (const auto& [prefijo, ceros] : std::vector<std::pair<int, int>>{{6, 2}, {4, 4}, {2, 6}}) {
        QMap<QString, QList<Importe>> sumas;
        for (auto it = porCodigo.cbegin(); it != porCodigo.cend(); ++it) {
            const QString& c = it.key();
            if (c == "TOTAL" || c.mid(prefijo) == QString(8 - prefijo, '0') || c.mid(prefijo + 2) != QString(ceros - 2, '0')) continue;
            QList<Importe>& s = sumas[c.left(prefijo) + QString(ceros, '0')];
            s.resize(4);
            for (int i = 0; i < 4; ++i) s[i] += it.value()[i];
        }
        for (auto it = sumas.cbegin(); it != sumas.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(porCodigo.value(it.key()), it.value());
        }
    }
    const QList<Importe> total = porCodigo.value("TOTAL");
    EXPECT_EQ(total[0], total[1]);
    EXPECT_EQ(total[3], Importe());
    EXPECT_EQ(total[0], Importe::DesdeTexto("899.99"));
}

// Una suma que no cabe en un importe se rechaza con el mensaje del programa: antes un renglón de 1e27
// (un double en SQLite) sumaba 0.00, y el texto "1e27" se daba vuelta en 128 bits.
TEST_P(BalanceGeneral, UnaSumaQueNoCabeSeRechazaYNoDaCero) {
    const QString mayor = QStringLiteral("La suma del balance es demasiado grande: el mayor importe que admite el programa es "
                                         "922,337,203,685,477.58, en más o en menos");
    // Las sumas como las dan los motores: el texto exacto de PostgreSQL, un double o un texto con exponente.
    for (const QVariant& v : {QVariant(1e27), QVariant(-1e27), QVariant(QStringLiteral("1e27")), QVariant(QStringLiteral("1e999999")),
                              QVariant(QStringLiteral("1000000000000000000000000000.5")), QVariant(QStringLiteral("922337203685477.59"))}) {
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { SumasBalance::Suma::Desde(v); }, nullptr, &descripcion), Importe::ErrorFueraDeRango) << v.toString().toStdString();
        EXPECT_EQ(descripcion, mayor) << v.toString().toStdString();
    }
    EXPECT_EQ(SumasBalance::Suma::Desde(QVariant(45035996273704.97)).Centavos().Texto(2), "45035996273704.97");
    EXPECT_EQ(SumasBalance::Suma::Desde(QVariant(QStringLiteral("922337203685477.58"))).Centavos().Texto(2), "922337203685477.58");
    EXPECT_EQ(SumasBalance::Suma::Desde(QVariant(QStringLiteral("1e-40"))).Centavos().Texto(2), "0.00");
    // En la base: PostgreSQL no guarda 1e27 en la columna del debe; SQLite lo guarda como double.
    if (esPostgres()) return;
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Asientos SET Debe = 1e27 WHERE Debe = 300"));
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { Filas(Pedido(QDate(2024, 3, 31))); }, nullptr, &descripcion), Importe::ErrorFueraDeRango);
    EXPECT_EQ(descripcion, mayor);
}

TEST_P(BalanceGeneral, LaVistaPreviaLlevaAltaLaFechaYLaEmisionYElPresupuestadoEsEl1060) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    struct Caso {
        bool todas, noAcumulado, cierre;
        int alta;
        const char* desde;
    };
    const Caso casos[] = {{true, false, false, 0, "31/03/2024"},
                          {false, false, true, 1, "31/03/2024 12:00:00"},
                          {true, true, false, 2, "31/03/2024"},
                          {false, true, false, 3, "31/03/2024"}};
    for (const Caso& c : casos) {
        const auto pedidos = Pedidos([&] { clsContabilidad().GetBalance(QDate(2024, 3, 31), c.todas, c.noAcumulado, c.cierre, false, false, false, false); });
        ASSERT_EQ(pedidos.size(), 1u);
        const PedidoReporte& r = pedidos[0];
        EXPECT_EQ(r.Numero, 62);
        EXPECT_TRUE(r.Preview);
        EXPECT_EQ(r.Valor("alta").value_or(QVariant()).toInt(), c.alta);
        EXPECT_EQ(r.Valor("flddesde").value_or(QVariant()).toString(), QLatin1String(c.desde));
        EXPECT_EQ(r.Valor("fldemi").value_or(QVariant()).toString(), "02/04/2024 09:15:00");
        EXPECT_EQ(r.Filas.RecordCount(), 19);
    }
    // Presupuestado: solo las cuentas con presupuesto, en el 1060.
    const auto pedidos = Pedidos([] { clsContabilidad().GetBalance(QDate(2024, 3, 31), false, false, false, false, false, false, true); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 1060);
    EXPECT_EQ(FilasTexto(pedidos[0].Filas, {"Codigo", "Presupuesto:N", "SaldoAcum:N"}),
              (QStringList{"04010101|2000.00|-1000.00", "05010101|1000.00|300.00"}));
    // Sin cuentas con presupuesto no hay nada que mostrar.
    basConexiones::EjecutarDirecto("UPDATE PlanCuentas SET Presupuesto = NULL");
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetBalance(QDate(2024, 3, 31), false, false, false, false, false, false, true); }).empty());
    EXPECT_EQ(dialogos().Textos().join('|'), "No hay registros para mostrar");
    Entorno::SetReloj({});
}

// Renglones que sumados en double dan otra cifra: el balance da las sumas exactas en los dos motores.
TEST_P(BalanceGeneral, LasSumasQueEnDoubleSeCorrenDanLaCifraExacta) {
    for (const SumaInexacta& c : SumasInexactas()) {
        SCOPED_TRACE(c.caso);
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        for (const Importe& i : c.renglones) Renglon("01010101", Dia(2024, 3, 5), i > Importe() ? i : Importe(), i < Importe() ? -i : Importe());
        const Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
        EXPECT_EQ(FilaDe(filas, "01010101").section('|', 2, 4), c.debe + '|' + c.haber + '|' + c.saldo);
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceGeneral);
