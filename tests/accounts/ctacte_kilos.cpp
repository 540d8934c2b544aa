// Saldos en kilos del diario: la lista de ids de cuentas ("12,15") y el código de la cuenta a la que
// imputan (doce cifras, con su título fijo), las partes en cero del 162 (afuera salvo que todas lo
// estén), los movimientos del 163 con el saldo anterior y las partes sin movimientos, una sola parte
// con todos sus renglones, y la lista mal escrita.
#include "ctacte_prueba.h"
#include "impresos_prueba.h"
#include "PlanPrueba.h"

using PantallaPrueba::Mostro;

namespace {

class KilosCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        crearCuenta(CuentaPrueba(Convenios, "CONVENIOS").columna("CuentaContableId", 20));
        crearCuenta(CuentaPrueba("000001020401", "KILOS SOJA").imputa(Convenios).columna("CuentaContableId", 12));
        crearCuenta(CuentaPrueba("000001020402", "KILOS MAIZ").imputa(Convenios).columna("CuentaContableId", 15));
        crearCuenta(CuentaPrueba("000009000001", "OTRA").imputa("000009000000").columna("CuentaContableId", 16));
        crearCuenta(CuentaPrueba("000009000002", "KILOS TRIGO").imputa("000009000000").columna("CuentaContableId", 17));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
        lopez = crearCliente(ClientePrueba("LOPEZ LUIS").nro(17));
        diaz = crearCliente(ClientePrueba("DIAZ EVA").nro(18));
        Linea(perez, 12, "01/02/2024", 1000, 0);
        Linea(gomez, 12, "05/02/2024", 300, 0);
        Linea(gomez, 12, "06/02/2024", 0, 300);
        Linea(diaz, 12, "15/02/2024", 20, 0);
        Linea(lopez, 16, "01/03/2024", 70, 0);                 // otra cuenta
        Linea(gomez, 17, "01/03/2024", 5, 0);
        Linea(gomez, 17, "02/03/2024", 0, 5);
        Linea(perez, 12, "05/04/2024", 9, 0);                  // después del día
        // Los movimientos del período, con su comprobante de caja y su renglón.
        Movimiento(perez, 15, "01/03/2024", 50, 0, 50, 0);
        Movimiento(perez, 12, "10/03/2024", 0, 400, 0, 400);
        Movimiento(gomez, 12, "20/03/2024", 8, 0, 0, 0);       // el renglón de caja sin cantidades
    }
    static qint64 Linea(qint64 parte, qint64 cuenta, const char* fecha, int debe, int haber) {
        return crearFila("Asientos", "AsientoId",
                         {{"ClienteId", parte}, {"CuentaContableId", cuenta}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))},
                          {"DebeEsp", debe}, {"HaberEsp", haber}, {"Concepto", "ENTREGA"}, {"NotaExplicativa", "CP 1"}, {"NroAsiento", 1}});
    }
    static void Movimiento(qint64 parte, qint64 cuenta, const char* fecha, int debe, int haber, int debeCaja, int haberCaja) {
        const qint64 asiento = Linea(parte, cuenta, fecha, debe, haber);
        const qint64 caja = Caja(3, parte, fecha, 1, int(asiento));
        crearFila("MovCajaDetalle", "MovCajaDetalleId",
                  {{"MovCajaId", caja}, {"Nro", 1}, {"CuentaContableId", cuenta}, {"AsientoId", asiento}, {"DebeEsp", debeCaja},
                   {"HaberEsp", haberCaja}});
    }
    static inline const QString Convenios = QStringLiteral("000001020400");
    qint64 perez = 0, gomez = 0, lopez = 0, diaz = 0;
};

TEST_P(KilosCtaCte, ElSaldoPorCuentaYParteSinLasPartesEnCero) {
    clsCtaCte cc;
    struct Caso {
        const char* cuentas;
        QStringList filas;
        QDate dia = H;
    };
    const std::vector<Caso> casos = {
        // Una lista de ids: el nombre de cada cuenta, por cuenta y nombre de la parte.
        {"12,15", {"KILOS MAIZ|15|PEREZ JUAN|50.00", "KILOS SOJA|18|DIAZ EVA|20.00", "KILOS SOJA|16|GOMEZ ANA|8.00",
                   "KILOS SOJA|15|PEREZ JUAN|600.00"}},
        // Al 10/02 GOMEZ está en cero y se va.
        {"12", {"KILOS SOJA|15|PEREZ JUAN|1000.00"}, QDate(2024, 2, 10)},
        // El código de doce cifras: las cuentas que imputan a él, con el título fijo de su número.
        {"000001020400", {"CONVENIOS JUDICIALES|18|DIAZ EVA|20.00", "CONVENIOS JUDICIALES|16|GOMEZ ANA|8.00",
                          "CONVENIOS JUDICIALES|15|PEREZ JUAN|650.00"}},
        // Todas en cero: se imprimen todas.
        {"17", {"KILOS TRIGO|16|GOMEZ ANA|0.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuentas);
        const auto pedidos = Pedidos([&] { cc.GetSaldoKilos(c.dia, c.cuentas); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, 162);
        EXPECT_EQ(pedidos[0].Valor("FLDfecha1").value_or(QVariant()).toDate(), c.dia);
        EXPECT_EQ(Filas(pedidos[0].Filas, {"Cuenta", "NroCtaCte", "cliente", "Saldo:N"}), c.filas);
    }
}

TEST_P(KilosCtaCte, LosTitulosFijosPorCodigo) {
    clsCtaCte cc;
    for (const auto& [codigo, titulo] : std::vector<std::pair<QString, QString>>{{"000001020800", "CONVENIOS HIPOTECARIOS"},
                                                                                {"000001020400", "CONVENIOS JUDICIALES"},
                                                                                {"000001022000", "CONVENIOS DOLAR BILLETE"},
                                                                                {"000009000000", "CONVENIOS PRENDARIOS"}}) {
        SCOPED_TRACE(codigo.toStdString());
        // Cada código tiene una cuenta que imputa a él con un renglón de PEREZ.
        if (codigo != Convenios && codigo != "000009000000") {
            const qint64 id = crearCuenta(CuentaPrueba(codigo.left(11) + "9").imputa(codigo));
            Linea(perez, id, "01/03/2024", 1, 0);
        }
        const auto pedidos = Pedidos([&] { cc.GetSaldoKilos(H, codigo); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(Filas(pedidos[0].Filas, {"Cuenta"}).value(0), titulo);
    }
}

TEST_P(KilosCtaCte, SinRenglonesOConLaListaMalEscrita) {
    clsCtaCte cc;
    EXPECT_TRUE(Pedidos([&] { cc.GetSaldoKilos(H, "99"); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    for (const char* mal : {"12;15", "12,a", "1.5"}) {
        SCOPED_TRACE(mal);
        QString descripcion;
        std::vector<PedidoReporte> pedidos;
        EXPECT_EQ(NumeroDeError([&] { pedidos = Pedidos([&] { cc.GetSaldoKilos(H, mal); }); }, nullptr, &descripcion), 1);
        EXPECT_EQ(descripcion, "Los códigos de la lista deben ser números enteros separados por comas");
        EXPECT_EQ(NumeroDeError([&] { pedidos = Pedidos([&] { cc.GetResumenSaldoKilos(D, H, mal, 0); }); }), 1);
        EXPECT_TRUE(pedidos.empty());
    }
}

TEST_P(KilosCtaCte, LosMovimientosDelPeriodoConElSaldoAnterior) {
    clsCtaCte cc;
    const QStringList columnas = {"Cuenta", "NroCtaCte", "cliente", "Fecha", "detalle", "DebeEsp:N", "HaberEsp:N", "SaldoAnt:N", "dtehasta"};
    auto pedidos = Pedidos([&] { cc.GetResumenSaldoKilos(D, H, "12,15", 0); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 163);
    EXPECT_EQ(pedidos[0].Valor("FLDdesde1").value_or(QVariant()).toDate(), D);
    EXPECT_EQ(pedidos[0].Valor("FLDfin1").value_or(QVariant()).toDate(), H);
    // GOMEZ (saldo anterior 0 y su renglón de caja sin cantidades) no sale; DIAZ, sin movimientos.
    EXPECT_EQ(Filas(pedidos[0].Filas, columnas),
              (QStringList{"KILOS MAIZ|15|PEREZ JUAN|01/03/2024|CP 1 ENTREGA|50.00|0.00|1000.00|31/03/2024",
                           "KILOS SOJA|15|PEREZ JUAN|10/03/2024|CP 1 ENTREGA|0.00|400.00|1000.00|31/03/2024",
                           "KILOS SOJA|18|DIAZ EVA||SIN MOVIMIENTOS|0.00|0.00|20.00|31/03/2024"}));
    // Una sola parte: todos sus renglones, aunque no tengan cantidades ni saldo anterior.
    pedidos = Pedidos([&] { cc.GetResumenSaldoKilos(D, H, "12,15", gomez); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Filas(pedidos[0].Filas, columnas), QStringList{"KILOS SOJA|16|GOMEZ ANA|20/03/2024|CP 1 ENTREGA|0.00|0.00|0.00|31/03/2024"});
    EXPECT_EQ(Filas(pedidos[0].Filas, {"ClienteId"}), QStringList{QString::number(gomez)});
    // Sin nada que mostrar.
    EXPECT_TRUE(Pedidos([&] { cc.GetResumenSaldoKilos(D, H, "17", 0); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(KilosCtaCte, PorCodigoLosRenglonesDeLasCuentasQueImputan) {
    clsCtaCte cc;
    auto pedidos = Pedidos([&] { cc.GetResumenSaldoKilos(D, H, Convenios, perez); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 163);
    EXPECT_EQ(Filas(pedidos[0].Filas, {"Cuenta", "NroCtaCte", "cliente", "Fecha", "DebeEsp:N", "HaberEsp:N", "SaldoAnt:N"}),
              (QStringList{"CONVENIOS|000001020401|KILOS SOJA|01/02/2024|1000.00|0.00|0.00",
                           "CONVENIOS|000001020401|KILOS SOJA|10/03/2024|0.00|400.00|0.00",
                           "CONVENIOS|000001020402|KILOS MAIZ|01/03/2024|50.00|0.00|0.00"}));
    EXPECT_EQ(Pedidos([&] { cc.GetResumenSaldoKilos(D, H, Convenios, 0); }).at(0).Filas.RecordCount(), 7);
    EXPECT_EQ(NumeroDeError([&] { cc.GetResumenSaldoKilos(D, H, "000007777777", 0); }), 1);   // un código que no está
}

TEST_P(KilosCtaCte, ElTextoDeLosImpresos) {
    clsCtaCte cc;
    for (const auto& [numero, imprimir] : std::vector<std::pair<int, std::function<void()>>>{
             {162, [&] { cc.GetSaldoKilos(H, "12,15"); }}, {163, [&] { cc.GetResumenSaldoKilos(D, H, "12,15", 0); }}}) {
        SCOPED_TRACE(numero);
        const auto pedidos = Pedidos(imprimir);
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(TextoExportado(pedidos[0], carpeta()),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(numero)));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(KilosCtaCte);
