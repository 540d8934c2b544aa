// Saldos por número de cuenta a un día: saldo, vencido y a vencer de todas las partes (también las
// que no tienen filas, en cero), de un rango, una cuenta, una lista, una categoría y los tamberos; los
// filtros de saldo cero, deudor y acreedor; el 170 con los saldos iniciales y los cheques de las mismas
// partes, el 171 con el último crédito, el 172 y el de las partes en cero; el saldo de una cuenta en las
// dos bases y los límites de un rango.
#include "ctacte_prueba.h"
#include "impresos_prueba.h"
#include "core/ayudas/Progreso.h"

using PantallaPrueba::Mostro;

namespace {

const QString CompaneraSaldosCuenta = QStringLiteral("durirodoriruv");

struct PedidoSaldosCuenta {
    qint64 id1 = 0, id2 = 0;
    QString lista = QString(), rango = QString();
    bool noDetalle = false, noSinSaldo = false, cheques = false, deudor = false, acreedor = false, ultima = false, deudores = false,
         tamberos = false, cero = false, acreedores = false;
};

class SaldosCuentaCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        crearFila("Bancos", "BancoId", {{"BancoId", "011"}, {"Nombre", "BANCO DE LA NACION"}});
        zona = crearCategoria(CategoriaPrueba("ZONA NORTE").columna("CategoriaId", 7));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(zona));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).categoria(zona));
        crearCliente(ClientePrueba("LOPEZ LUIS").nro(17));
        diaz = crearCliente(ClientePrueba("DIAZ EVA").nro(18));
        ruiz = crearCliente(ClientePrueba("RUIZ TAMBO").nro(30).columna("RubroId", 2));
        fila(perez, "01/06/1997").debe(1000);                                // antes del saldo inicial
        fila(perez, "01/02/2024").vence("10/03/2024").debe(100);             // vencido
        fila(perez, "05/03/2024").vence("20/04/2024").debe(50);              // a vencer
        fila(perez, "10/03/2024").haber(30).tipo(12);                        // vencido, sin vencimiento
        fila(perez, "05/04/2024").vence("20/03/2024").debe(7);               // fechado después, vence antes
        fila(perez, "05/04/2024").vence("30/04/2024").debe(999);             // fuera
        fila(gomez, "01/03/2024").debe(40);
        fila(gomez, "02/03/2024").haber(65).tipo(12);
        fila(diaz, "01/03/2024").debe(40);
        fila(diaz, "02/03/2024").haber(40).tipo(12);
        fila(ruiz, "01/03/2024").debe(10);
    }
    std::vector<PedidoReporte> Saldos(const PedidoSaldosCuenta& p) {
        return Pedidos([&] {
            clsCtaCte cc;
            cc.GetSaldosFecha(p.id1, p.id2, H, p.lista, p.rango, p.noDetalle, p.noSinSaldo, p.cheques, p.deudor, p.acreedor, p.ultima,
                              p.deudores, p.tamberos, p.cero, p.acreedores);
        });
    }
    static inline const QStringList Columnas3 = {"mocliente", "clinombre", "Saldo:N", "SaldoVencido:N", "SaldoaVencer:N"};
    qint64 zona = 0, perez = 0, gomez = 0, diaz = 0, ruiz = 0;
};

TEST_P(SaldosCuentaCtaCte, LasPartesElegidasConSuSaldoVencidoYAVencer) {
    const QString p15 = "15|PEREZ JUAN|1127.00|1070.00|57.00", p16 = "16|GOMEZ ANA|-25.00|-25.00|0.00",
                  p17 = "17|LOPEZ LUIS|0.00|0.00|0.00", p18 = "18|DIAZ EVA|0.00|0.00|0.00", p30 = "30|RUIZ TAMBO|10.00|10.00|0.00";
    struct Caso {
        const char* nombre;
        PedidoSaldosCuenta pedido;
        QStringList filas;
    };
    const std::vector<Caso> casos = {
        {"todas, con las que no tienen filas en cero", {}, {p15, p16, p17, p18, p30}},
        {"rango", {.id1 = 15, .id2 = 17}, {p15, p16, p17}},
        {"una cuenta", {.id1 = 16}, {p16}},
        {"una cuenta sin filas", {.id1 = 17}, {p17}},
        {"lista", {.lista = "30, 15"}, {p15, p30}},
        {"tamberos: cuentas hasta 9000 del rubro 2, sin las que no tienen filas", {.tamberos = true}, {p30}},
        {"categoría de la zona", {.id1 = 7, .id2 = 99, .rango = "zona norte"}, {p15, p16}},
        {"Cero: sin las de saldo 0 con filas", {.cero = true}, {p15, p16, p17, p30}},
        {"deudores", {.deudor = true}, {p15, p30}},
        {"deudores (el otro pedido)", {.deudores = true}, {p15, p30}},
        {"acreedores", {.acreedores = true}, {p16}},
        {"el acreedor del encabezado no filtra", {.acreedor = true}, {p15, p16, p17, p18, p30}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto pedidos = Saldos(c.pedido);
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, 172);
        EXPECT_EQ(Filas(pedidos[0].Filas, Columnas3), c.filas);
    }
    // Con optAccountRangeIgnoresCategory el rango nombrado sigue siendo de cuentas.
    Opciones::Activar("optAccountRangeIgnoresCategory");
    EXPECT_EQ(Filas(Saldos({.id1 = 16, .id2 = 18, .rango = "zona"}).at(0).Filas, Columnas3), (QStringList{p16, p17, p18}));
}

TEST_P(SaldosCuentaCtaCte, LosImpresosLlevanSusCamposLosSaldosInicialesYLosCheques) {
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    Alta({.movCaja = recibo, .nro = "1001", .fecha = "05/03/2024", .vence = "15/04/2024", .importe = 300, .banco = "011"});
    // 170: los cheques a vencer y los saldos iniciales al 01/01/1998 de las mismas partes.
    auto pedidos = Saldos({.id1 = 15, .id2 = 16, .rango = "", .noDetalle = true, .noSinSaldo = true, .cheques = true, .deudor = true});
    ASSERT_EQ(pedidos.size(), 1u);
    PedidoReporte p = pedidos[0];
    EXPECT_EQ(p.Numero, 170);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Valor("FldInicio").value_or(QVariant()).toString(), "31-03-2024");
    EXPECT_EQ(p.Valor("lblRango").value_or(QVariant()).toString(), "");
    EXPECT_TRUE(p.Valor("FldDetalleVencido").value_or(QVariant()).toBool());
    EXPECT_TRUE(p.Valor("FldSaldoCero").value_or(QVariant()).toBool());
    EXPECT_TRUE(p.Valor("FldSaldoDeudor").value_or(QVariant()).toBool());
    EXPECT_FALSE(p.Valor("FldSaldoAcreedor").value_or(QVariant(true)).toBool());
    EXPECT_EQ(Filas(p.Filas, {"mocliente"}), QStringList{"15"});
    EXPECT_EQ(Filas(p.Datos, {"CliCliente", "Saldo:N"}), QStringList{"15|1000.00"});
    EXPECT_EQ(Filas(p.Cheques, {"CliCliente", "Recibidos:N", "Entregados:N"}), QStringList{"15|300.00|0.00"});

    // 171: el último crédito y lo vencido al fin del mes anterior.
    pedidos = Saldos({.id1 = 7, .id2 = 99, .rango = "Zona", .ultima = true});
    ASSERT_EQ(pedidos.size(), 1u);
    p = pedidos[0];
    EXPECT_EQ(p.Numero, 171);
    EXPECT_EQ(p.Valor("lblRango").value_or(QVariant()).toString(), "ZONA");
    EXPECT_EQ(Filas(p.Filas, {"mocliente", "Saldo:N", "FAcred", "MtoAcreditacion:N", "SaldoVencidoMA:N"}),
              (QStringList{"15|1127.00|10/03/2024|30.00|1000.00", "16|-25.00|02/03/2024|65.00|0.00"}));
    EXPECT_EQ(Filas(p.Datos, {"CliCliente", "Saldo:N"}), QStringList{"15|1000.00"});   // la categoría 7 por su lista de cuentas
    EXPECT_TRUE(p.Cheques.IsNothing() || p.Cheques.RecordCount() == 0);
    // Sin cheques ni último crédito: 172, con los saldos iniciales de todas las partes.
    EXPECT_EQ(Filas(Saldos({}).at(0).Datos, {"CliCliente", "Saldo:N"}), QStringList{"15|1000.00"});
}

TEST_P(SaldosCuentaCtaCte, SinFilasLasPartesPedidasEnCeroOElAviso) {
    // La cuenta 17 no tiene filas y el filtro de deudores la deja afuera: las partes pedidas en cero.
    auto pedidos = Saldos({.id1 = 17, .deudor = true});
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 172);
    EXPECT_EQ(Filas(pedidos[0].Filas, Columnas3), QStringList{"17|LOPEZ LUIS|0.00|0.00|0.00"});
    EXPECT_TRUE(Saldos({.lista = "500", .deudor = true}).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay datos para mostrar"));
    // Una lista mal escrita: el mensaje y nada impreso.
    EXPECT_EQ(NumeroDeError([&] { Saldos({.lista = "15;16"}); }), 1);
}

TEST_P(SaldosCuentaCtaCte, ElSaldoDeUnaCuentaEnUnaBaseOEnLasDos) {
    basConexiones::RegistrarBase(CompaneraSaldosCuenta, "empresa");
    const qint64 otra = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).en(CompaneraSaldosCuenta));
    fila(otra, "01/03/2024", nullptr, CompaneraSaldosCuenta).debe(5);
    fila(otra, "25/03/2024", nullptr, CompaneraSaldosCuenta).debe(8);
    clsCtaCte cc;
    struct Caso {
        qint64 cuenta;
        int t, dias;
        Importe saldo;
    };
    for (const Caso& c : std::vector<Caso>{{30, 0, 0, 10}, {30, 1, 0, 10}, {30, 2, 0, 0},
                                           {15, 1, 10, 1120}, {15, 2, 10, 5}, {15, 2, 0, 13},
                                           {15, 0, 10, 1125}}) {   // las dos cortadas el mismo día
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.cuenta).arg(c.t).arg(c.dias).toStdString());
        EXPECT_EQ(cc.getSaldo12(c.cuenta, H, c.t, c.dias), c.saldo);
    }
}

TEST_P(SaldosCuentaCtaCte, LosLimitesDeUnRango) {
    crearFila("Rangos", "RangoId", {{"RangoId", 3}, {"Nombre", "ZONA SUR"}, {"Desde", 100}, {"Hasta", 200}});
    clsCtaCte cc;
    qint64 desde = 0, hasta = 0;
    cc.GetRangos(3, desde, hasta);
    EXPECT_EQ(desde, 100);
    EXPECT_EQ(hasta, 200);
    QString origen;
    EXPECT_NE(NumeroDeError([&] { cc.GetRangos(4, desde, hasta); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsCtaCte | .GetRangos")) << origen.toStdString();
}

TEST_P(SaldosCuentaCtaCte, BajoLaVentanaDeProgresoDeQuienLlama) {
    Progreso::Guion guion;
    Progreso::Guionar(&guion);
    clsCtaCte cc;
    std::vector<PedidoReporte> pedidos;
    const bool completo = Progreso::Correr("Saldos por cuenta", [&](Progreso& p) {
        cc.progreso = &p;
        pedidos = Pedidos([&] { cc.GetSaldosFecha(0, 0, H, QString(), QString(), false, false, true, false, false, false, false, false,
                                                  false, false); });
    });
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(completo);
    EXPECT_EQ(guion.lecturas, 3);   // los saldos, los saldos iniciales y los cheques
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 170);
    EXPECT_EQ(pedidos[0].Filas.RecordCount(), 5);
}

TEST_P(SaldosCuentaCtaCte, ElTextoDeLosImpresos) {
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    Alta({.movCaja = recibo, .nro = "1001", .fecha = "05/03/2024", .vence = "15/04/2024", .importe = 300, .banco = "011"});
    struct Caso {
        int numero;
        PedidoSaldosCuenta pedido;
    };
    for (const Caso& c : std::vector<Caso>{{170, {.id1 = 15, .id2 = 17, .cheques = true}},
                                           {171, {.id1 = 7, .id2 = 99, .rango = "zona norte", .ultima = true}},
                                           {172, {.noDetalle = true, .noSinSaldo = true}}}) {
        SCOPED_TRACE(c.numero);
        const auto pedidos = Saldos(c.pedido);
        ASSERT_EQ(pedidos.size(), 1u);
        ASSERT_EQ(pedidos[0].Numero, c.numero);
        EXPECT_EQ(TextoExportado(pedidos[0], carpeta()),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(c.numero)));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(SaldosCuentaCtaCte);
