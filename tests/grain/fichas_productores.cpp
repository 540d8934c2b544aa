// Las fichas de los productores: el armado de las filas (saldo anterior, movimientos, saldo actual,
// certificados con la diferencia, resumen y total de la especie) sobre movimientos en memoria, y las
// cuatro fichas leídas de la base.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "grain/clsCtaCteProductor.h"
#include "reports/GrabadorReportes.h"
#include <gtest/gtest.h>

namespace {

using Ficha = clsCtaCteProductor;

// Builds one movement in memory for the tests that skip the database. The day does double duty: it
// is the March 2024 date and also the document number, so dia must be a valid day of that month.
Ficha::MovimientoFicha MovimientoFP(int dia, int debe, int haber, const char* tipo = "REMITO") {
    Ficha::MovimientoFicha m;
    m.nroCtaCte = QStringLiteral("1");
    m.cliente = QStringLiteral("GOMEZ JUAN");
    m.fecha = QDate(2024, 3, dia);
    m.tipo = QString::fromLatin1(tipo);
    // The day is padded with zeros to eight digits, so day 4 becomes 0001-00000004, the number the
    // expected rows carry.
    m.nro = QStringLiteral("0001-%1").arg(dia, 8, 10, QLatin1Char('0'));
    m.debe = Importe(debe);
    m.haber = Importe(haber);
    return m;
}

// One species and harvest pair with its opening balance. Only 2 gives MAIZ and every other number
// gives SOJA, so a third species would need its own name here before a test could use it.
Ficha::ParFicha ParFP(int especie, const char* cosecha, int anterior, std::vector<Ficha::MovimientoFicha> movimientos = {}) {
    return {especie, especie == 2 ? QStringLiteral("MAIZ") : QStringLiteral("SOJA"), QString::fromLatin1(cosecha), Importe(anterior),
            std::move(movimientos)};
}

// Runs ArmarFicha for a fixed account and client and flattens the rows to text joined with "|".
// The two forms fill different columns, so each one is read with its own list. Columns marked ":N"
// come out as numbers with two decimals, and a field without a value leaves an empty place between
// bars.
QStringList FilasFP(Ficha::FormaFicha forma, const std::vector<Ficha::ParFicha>& pares, bool resumen = false,
                    const std::vector<Ficha::CertificadoFicha>& certificados = {}) {
    // The switch for certificates is derived from the list: an empty list turns them off, so a
    // test can't ask here for certificates that are enabled but absent.
    Recordset r = Ficha::ArmarFicha(forma, QStringLiteral("1"), QStringLiteral("GOMEZ JUAN"), pares, certificados, !certificados.empty(),
                                    resumen, QDate(2024, 3, 1), false);
    return forma == Ficha::FormaFicha::Impresa
               ? FilasTexto(r, {"OnccaEspecieId", "Cereal", "Cosecha", "k", "Tipo", "Nro", "NroCert", "Debe:N", "Haber:N", "Saldo:N"})
               : FilasTexto(r, {"OnccaEspecieId", "Cereal", "Cosecha", "Comprob_Respald", "Nro", "Ingresos:N", "Egresos:N", "Saldo:N"});
}

// Each case gives the pairs, the summary switch and the certificates, and compares the complete
// list of rows, so an extra row or a change of order fails as much as a wrong balance does.
TEST(FichaProductorArmado, LasFilasDeCadaParConSusSaldosResumenYTotales) {
    const auto impresa = Ficha::FormaFicha::Impresa;
    struct Caso {
        const char* que;
        std::vector<Ficha::ParFicha> pares;
        bool resumen;
        std::vector<Ficha::CertificadoFicha> certificados;
        QStringList filas;
    };
    // The second case runs 1000 + 30000 = 31000, then 31000 - 12000 = 19000. A species total needs
    // more than one harvest and a sum other than zero: 500 + 1000 gives 1500, while 500 - 500
    // gives no total row. In the last case the maize certificates add up to 600 + 400 = 1000
    // against a balance of 1200, so the 200 goes on the second one, and the 99 of species 3 stays
    // out.
    const Caso casos[] = {
        {"sin movimientos ni saldo anterior: nada", {ParFP(2, "2023/2024", 0)}, false, {}, {}},
        {"una cosecha: sin total de la especie",
         {ParFP(2, "2023/2024", 1000, {MovimientoFP(4, 30000, 0), MovimientoFP(9, 0, 12000, "VENTA")})},
         false,
         {},
         {"2|MAIZ|2023/2024||Saldo Anterior|||0.00|0.00|1000.00", "2|MAIZ|2023/2024||REMITO|0001-00000004||30000.00|0.00|31000.00",
          "2|MAIZ|2023/2024||VENTA|0001-00000009||0.00|12000.00|19000.00", "2|MAIZ|2023/2024||Saldo Actual|||0.00|0.00|19000.00",
          "99|TODOS||2-MAIZ 2023/2024|2-MAIZ|2023/2024||0.00|0.00|19000.00"}},
        {"resumen: una línea por cosecha y el total de la especie",
         {ParFP(2, "2022/2023", 500), ParFP(2, "2023/2024", 0, {MovimientoFP(4, 1000, 0)}), ParFP(3, "2023/2024", 700)},
         true,
         {},
         {"99|TODOS||2-MAIZ 2022/2023|2-MAIZ|2022/2023||0.00|0.00|500.00", "99|TODOS||2-MAIZ 2023/2024|2-MAIZ|2023/2024||0.00|0.00|1000.00",
          "99|TODOS||2-MAIZ|Total MAIZ|||||1500.00", "99|TODOS||3-SOJA 2023/2024|3-SOJA|2023/2024||0.00|0.00|700.00"}},
        {"cosechas que se cancelan: sin total", {ParFP(2, "2022/2023", 500), ParFP(2, "2023/2024", -500)}, true, {},
         {"99|TODOS||2-MAIZ 2022/2023|2-MAIZ|2022/2023||0.00|0.00|500.00", "99|TODOS||2-MAIZ 2023/2024|2-MAIZ|2023/2024||0.00|0.00|-500.00"}},
        {"certificados de 1000 contra 1200: la diferencia en el último",
         {ParFP(2, "2023/2024", 200, {MovimientoFP(4, 1000, 0)})},
         false,
         {{QStringLiteral("Saldo C1116A"), 2, QStringLiteral("2023/2024"), Importe(600)},
          {QStringLiteral("Saldo C1116RT"), 2, QStringLiteral("2023/2024"), Importe(400)},
          {QStringLiteral("Saldo C1116A"), 3, QStringLiteral("2023/2024"), Importe(99)}},
         {"2|MAIZ|2023/2024||Saldo Anterior|||0.00|0.00|200.00", "2|MAIZ|2023/2024||REMITO|0001-00000004||1000.00|0.00|1200.00",
          "2|MAIZ|2023/2024||Saldo Actual|||0.00|0.00|1200.00", "2|MAIZ|2023/2024|2023/2024Saldo C1116A|Saldo C1116A|600||0.00|0.00|0.00",
          "2|MAIZ|2023/2024|2023/2024Saldo C1116RT|Saldo C1116RT|400|Diferencia= 200|0.00|0.00|0.00",
          "99|TODOS||2-MAIZ 2023/2024|2-MAIZ|2023/2024||0.00|0.00|1200.00"}},
    };
    for (const Caso& c : casos) {
        // Puts the case's text in any failure message, since all the cases share the same
        // assertion.
        SCOPED_TRACE(c.que);
        EXPECT_EQ(FilasFP(impresa, c.pares, c.resumen, c.certificados), c.filas);
    }
}

// On the screen form a row of asterisks closes each pair, and a pair without movements shows only
// its opening balance. The certificate puts its 300 under Egresos and leaves 1000 - 300 = 700 in
// Saldo, but the species total still adds the real balances: 500 + 1000 = 1500.
TEST(FichaProductorArmado, LaDeLaPantallaSeparaLosParesYLlevaLaDiferenciaEnElSaldo) {
    const std::vector<Ficha::ParFicha> pares{ParFP(2, "2022/2023", 500), ParFP(2, "2023/2024", 0, {MovimientoFP(4, 1000, 0)})};
    EXPECT_EQ(FilasFP(Ficha::FormaFicha::Consulta, pares, false, {{QStringLiteral("Saldo C1116A"), 2, QStringLiteral("2023/2024"), Importe(300)}}),
              (QStringList{"2|MAIZ|2022/2023|Saldo Anterior||0.00|0.00|500.00", "|********************||||||",
                           "2|MAIZ|2023/2024|Saldo Anterior||0.00|0.00|0.00", "2|MAIZ|2023/2024|REMITO|0001-00000004|1000.00|0.00|1000.00",
                           "|||Saldo Actual||0.00|0.00|1000.00", "2|MAIZ|2023/2024|Saldo C1116A||0.00|300.00|700.00",
                           "|********************||||||", "|||Total MAIZ||||1500.00"}));
    // The first place is kept for the sign: a blank for positive numbers and for zero, the minus
    // for negative ones. No zeros are added to the decimals, so -12.5 stays as it is.
    EXPECT_EQ(Ficha::NumeroLlano(Importe(200)), " 200");
    EXPECT_EQ(Ficha::NumeroLlano(Importe::DesdeTexto(QStringLiteral("-12.5"))), "-12.5");
    EXPECT_EQ(Ficha::NumeroLlano(Importe()), " 0");
}

} // namespace

namespace {

// Midnight of a day in 2024, for the date columns that are written straight into the tables.
QDateTime DiaFP(int mes, int dia) { return QDateTime(QDate(2024, mes, dia), QTime(0, 0)); }

// Un productor con remitos, certificados, transferencias, retiros y boletos, y sus subcuentas.
class ProductoresGranos : public PruebaCartasPorte {
protected:
    // Loads the one set of data that all the database tests share, so changing any quantity here
    // moves expected rows in several tests and also the reference files under esperados. Producer
    // p carries nearly all the cases, and q, r and s exist to be the other side of a transfer, to
    // end negative and to end at zero.
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        // The reports get the test company from here, and TearDown removes it.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // The names end up in the Tipo column of the fichas, so the expected texts depend on them.
        // The ids are the ones the movements below pass as their class.
        const std::pair<int, const char*> clases[] = {{1, "REMITO"}, {2, "CERTIFICADO"}, {3, "TRANSFERENCIA"}, {105, "BOLETO"},
                                                      {106, "BOLETO CANJE"}, {900, "TRANSF. SUBCUENTA"}};
        for (const auto& [id, nombre] : clases)
            crearFila(QStringLiteral("TipoMovEntradas"), QStringLiteral("TipoMovEntradaId"),
                      {{QStringLiteral("TipoMovEntradaId"), id}, {QStringLiteral("Nombre"), QString::fromLatin1(nombre)}});
        // The account numbers 1, 2, 5 and 9 are not the ids that crearCliente returns. Calls that
        // take a range of accounts use the former, and those that take a producer use the latter.
        p = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).cuit(QStringLiteral("20-12345678-9")));
        q = crearCliente(ClientePrueba("FERNANDEZ MARIA").nro(2).cuit(QStringLiteral("27-22222222-3")));
        r = crearCliente(ClientePrueba("PEREZ ROBERTO").nro(5).cuit(QStringLiteral("20-33333333-4")));
        s = crearCliente(ClientePrueba("SOSA ANA").nro(9).cuit(QStringLiteral("27-44444444-5")));
        const QString c24 = QStringLiteral("2023/2024");
        const qint64 cd1 = crearCertificadoDeposito(2, c24, p);
        // The certificate is numbered 0002-00000071 while its movement is loaded with prefix 1.
        // The screen ficha must show 0002, which proves that the number comes from the certificate
        // and not from the movement.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CertificadosDeposito SET Prefijo = 2, Nro = 71, Saldo = 1000 WHERE CertificadoDepositoId = ?"),
                                       {cd1});
        // A certificate of 0 is stored as NULL, so the carta is left without a certificate instead
        // of pointing to a row that doesn't exist. The producer is always p, also for the carta of
        // s further down.
        const auto carta = [&](qint64 nro, int especie, qint64 certificado) {
            return crearCartaPorte(CartaPortePrueba(1, nro).especie(especie).columna("Cosecha", c24).columna("ProductorId", p)
                                       .columna("CertificadoDepositoId", certificado ? QVariant(certificado) : QVariant()));
        };
        // Leaves the movement half built, with prefix 1, so that each call adds only its debit,
        // its credit and whatever makes it special.
        const auto mov = [&](qint64 quien, int clase, qint64 origen, int mes, int dia, qint64 nro) {
            return MovimientoProductorPrueba(quien, clase, origen, QDate(2024, mes, dia)).columna("Prefijo", 1).columna("Nro", nro);
        };
        const qint64 cp0 = carta(340, 2, 0), cp1 = carta(345, 2, cd1), cp2 = carta(346, 2, 0), cp3 = carta(347, 3, 0), cp4 = carta(348, 2, 0);
        // Dated in February, before the period the tests ask for, so it is seen only as the
        // opening balance of 5000.
        crearMovimientoProductor(mov(p, 1, cp0, 2, 20, 340).debe(5000));
        crearMovimientoProductor(mov(p, 1, cp1, 3, 4, 345).debe(30000).columna("Neto", 30000).columna("Mermas", 120));
        // A remito with neither debit nor credit: the fichas must still list it, with " P/A" after
        // its number.
        crearMovimientoProductor(mov(p, 1, cp2, 3, 6, 346).debe(0).haber(0));
        crearMovimientoProductor(mov(p, 1, cp3, 3, 7, 347).debe(7000));
        crearMovimientoProductor(mov(p, 1, cp4, 3, 13, 348).debe(600).nroSec(5));              // con número secundario
        crearMovimientoProductor(mov(p, 2, cd1, 3, 5, 71).debe(1000));
        // The two kinds of RT: the first goes from p to q and shows as Transfiere, the second has
        // p on both sides and shows as Retiro. The conciliation counts them apart, 8000
        // transferred and 2000 withdrawn.
        const qint64 rt1 = crearRT(2, c24, p, q), rt2 = crearRT(2, c24, p, p, true);
        // The RT has prefix 5, but the ficha is expected to show 0001-00000081, the movement's own
        // number, unlike what happens with the certificate.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE RT SET Prefijo = 5, Nro = RTId, Saldo = 400 WHERE RTId = ?"), {rt1});
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE RT SET Prefijo = 5, Nro = RTId, Saldo = 0 WHERE RTId = ?"), {rt2});
        // A transfer is two rows with the same origin, a credit for the one who gives and a debit
        // for the one who receives, each naming the other as contraparte. Both must carry the same
        // kilos for the conciliation to balance.
        crearMovimientoProductor(mov(p, 3, rt1, 3, 10, 81).haber(8000).contraparte(q));
        crearMovimientoProductor(mov(q, 3, rt1, 3, 10, 81).debe(8000).contraparte(p));
        crearMovimientoProductor(mov(p, 3, rt2, 3, 11, 82).haber(2000));
        crearMovimientoProductor(mov(q, 3, rt2, 3, 11, 82).debe(100));                         // recibido de un retiro
        const qint64 b1 = crearBoleto(2, c24, p);
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Boletos SET Observaciones = 'PIZARRA ROSARIO', pizarra = 21000, FVenta = ? WHERE BoletoId = ?"),
                                       {DiaFP(3, 12), b1});
        crearFila(QStringLiteral("LiquidacionesCereal"), QStringLiteral("boletoid"),
                  {{QStringLiteral("boletoid"), b1}, {QStringLiteral("mandanteid"), p}, {QStringLiteral("TipoMovimientoId"), 5},
                   {QStringLiteral("Prefijo"), 3}, {QStringLiteral("Nro"), 44}, {QStringLiteral("fecha"), DiaFP(3, 12)},
                   {QStringLiteral("onccaespecieid"), 2}, {QStringLiteral("cosecha"), c24}});
        crearMovimientoProductor(mov(p, 105, b1, 3, 12, 91).haber(12000).columna("Pizarra", 21000).columna("Precio", 2520000));
        // A sale with no deliveries, which leaves r at -500 and checks that negative balances are
        // listed.
        crearMovimientoProductor(mov(r, 105, crearBoleto(2, c24, r), 3, 12, 92).haber(500));
        // Delivers 100 and sells 100, so s ends at zero: the balance lists must leave it out,
        // while the conciliation still shows it because it had movements.
        crearMovimientoProductor(mov(s, 1, carta(349, 2, 0), 3, 2, 349).debe(100));
        crearMovimientoProductor(mov(s, 105, crearBoleto(2, c24, s), 3, 3, 93).haber(100));
        // Las subcuentas: la propia y dos referencias (una sin movimientos).
        ref1 = crearFila(QStringLiteral("ClientesReferencias"), QStringLiteral("ClienteReferenciaId"),
                         {{QStringLiteral("ClienteId"), p}, {QStringLiteral("Nombre"), QStringLiteral("CAMPO NORTE")}, {QStringLiteral("NroCtaCte"), 11}});
        ref2 = crearFila(QStringLiteral("ClientesReferencias"), QStringLiteral("ClienteReferenciaId"),
                         {{QStringLiteral("ClienteId"), p}, {QStringLiteral("Nombre"), QStringLiteral("CAMPO SUR")}, {QStringLiteral("NroCtaCte"), 12}});
        const qint64 tc1 = crearTransfCta(2, c24), tc2 = crearTransfCta(2, c24);
        // Without a WHERE it numbers both transfers at once. As Nro is the generated id, the tests
        // work out the expected number from MAX(TransfCtaId), which is tc2.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE TransfCtas SET Prefijo = 9, Nro = TransfCtaId, observacion = 'A CAMPO NORTE'"));
        // In these calls a reference of 0 means the producer's own subaccount.
        crearMovimientoSubCuenta(p, 0, 1, cp1, QDate(2024, 3, 4), 30000);
        crearMovimientoSubCuenta(p, 0, 1, cp2, QDate(2024, 3, 6), 0);
        // A February transfer, which gives ref1 its opening balance of 5000 for March.
        crearMovimientoSubCuenta(p, ref1, 900, tc1, QDate(2024, 2, 10), 5000);
        // The two sides of tc2: 3000 enter ref1 and, in the next row, leave the own subaccount.
        // That gives 5000 + 3000 = 8000 for ref1 and 30000 - 3000 = 27000 for the own one.
        crearMovimientoSubCuenta(p, ref1, 900, tc2, QDate(2024, 3, 8), 3000);
        crearMovimientoSubCuenta(p, 0, 900, tc2, QDate(2024, 3, 8), QVariant(), 3000);
        // Only two rows have type 1, those of cp1 and cp2, so the ELSE can give 346 without
        // checking the origin. Another remito in a subaccount would also receive 346.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CtaCteSubCta SET Prefijo = 1, Nro = CASE WHEN IdTablaOrigen = ? THEN 345 ELSE 346 END "
                                                      "WHERE TipoMovimientoId = 1"),
                                       {cp1});
    }
    void TearDown() override {
        // The provider is cleared before the base class takes down its part, so that it does not
        // outlive the test.
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
    // The expectation marks the failure but doesn't stop the test, so with no request recorded it
    // returns an empty one instead of reading the front of an empty list.
    static PedidoReporte UnPedido(const GrabadorReportes::Guardia& g) {
        EXPECT_EQ(g->Pedidos.size(), 1u);
        return g->Pedidos.empty() ? PedidoReporte() : g->Pedidos.front();
    }
    // Takes the recorder out and then exports the request to text. From then on nothing is
    // recorded, so a test that prints again after calling this has to open a new Guardia first.
    QStringList Exportado(const PedidoReporte& pedido) {
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), pedido.Numero, pedido.Filas, pedido.Valores);
    }
    static QDate Del(int dia) { return QDate(2024, 3, dia); }

    qint64 p = 0, q = 0, r = 0, s = 0, ref1 = 0, ref2 = 0;
};

TEST_P(ProductoresGranos, LaFichaDeTodasLasEspeciesConCertificadosYSuImpreso) {
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(clsCtaCteProductor().GetFichaProductorTodos(Del(1), Del(15), p, 0, QString(), true, false));
    // The request is copied out of the recorder, so it remains usable once Exportado has removed
    // it.
    const PedidoReporte pedido = UnPedido(g);
    EXPECT_EQ(pedido.Numero, 611);
    EXPECT_EQ(pedido.Valor("fldDesde611")->toString(), "01/03/2024");
    EXPECT_EQ(pedido.Valor("fldHasta611")->toString(), "15/03/2024");
    EXPECT_EQ(Exportado(pedido), PruebaReportes::TextoEsperado("tests/grain/esperados/611.txt"));
}

TEST_P(ProductoresGranos, LasFichasDeUnaEspecieYLasDeLaPantalla) {
    // Sin nada que mostrar: el mensaje y nada impreso.
    {
        GrabadorReportes::Guardia g;
        // Earlier messages are dropped so that the comparison sees only the one from this call.
        dialogos().Limpiar();
        const qint64 nadie = crearCliente(ClientePrueba("SIN GRANOS").nro(40));
        EXPECT_FALSE(clsCtaCteProductor().GetFichaProductorTodos(Del(1), Del(15), nadie, 0, QString(), false, false));
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_EQ(dialogos().Textos(), QStringList{"No existen registros"});
        EXPECT_EQ(clsCtaCteProductor().GetFichaProductorConsultaTodos(Del(1), Del(15), nadie, 0, QString(), false).RecordCount(), 0);
    }
    // La de la pantalla: un separador después de cada par, el remito sin kilos con " P/A".
    const QStringList pantalla = FilasTexto(clsCtaCteProductor().GetFichaProductorConsultaTodos(Del(1), Del(15), p, 2, QString(), false),
                                            {"Cereal", "Comprob_Respald", "Nro", "Ingresos:N", "Egresos:N", "Saldo:N"});
    // The balance runs 5000 + 30000 + 1000 = 36000, stays there with the remito of 0, then 36000 -
    // 8000 - 2000 - 12000 = 14000, and + 600 = 14600. The balance before the 14th, asked for next,
    // is 14000: the 600 of carta 348, the one with a secondary number, appears in the rows but
    // isn't part of it.
    EXPECT_EQ(pantalla, (QStringList{"MAIZ|Saldo Anterior||0.00|0.00|5000.00", "MAIZ|REMITO|0001-00000345|30000.00|0.00|35000.00",
                                     "MAIZ|CERTIFICADO|0002-00000071|1000.00|0.00|36000.00",
                                     "MAIZ|REMITO|0001-00000346 P/A|0.00|0.00|36000.00",
                                     "MAIZ|TRANSFERENCIA-Transfiere|0001-00000081|0.00|8000.00|28000.00",
                                     "MAIZ|TRANSFERENCIA-Retiro|0001-00000082|0.00|2000.00|26000.00",
                                     "MAIZ|BOLETO|0001-00000091|0.00|12000.00|14000.00",
                                     "MAIZ|REMITO|0001-00000348|600.00|0.00|14600.00", "|Saldo Actual||0.00|0.00|14600.00",
                                     "********************|||||"}));
    // Una especie sin movimientos en el período: SIN MOVIMIENTOS con el saldo anterior.
    EXPECT_EQ(FilasTexto(clsCtaCteProductor().GetFichaProductorConsulta(Del(14), Del(15), p, 2, QStringLiteral("2023/2024")),
                         {"NroCtaCte", "Cliente", "SaldoAnt:N", "K", "Tipo", "Debe:N"}),
              QStringList{"1|GOMEZ JUAN|14000.00|1|SIN MOVIMIENTOS|0.00"});
    // K joins three numbers, each aligned to the right in ten places, so that comparing them as
    // text gives the same order as comparing them as numbers.
    EXPECT_EQ(FilasTexto(clsCtaCteProductor().GetFichaProductorConsulta(Del(1), Del(15), p, 3, QString()), {"Tipo", "Nro", "Cosecha", "K"}),
              QStringList{"REMITO|0001-00000347|Todas|         1       347         0"});
    // La impresa de una especie sale aunque no haya movimientos.
    GrabadorReportes::Guardia g;
    // With one species it returns true and sends 611 without rows, while the version for all the
    // species returns false and shows a message when there is nothing.
    EXPECT_TRUE(clsCtaCteProductor().GetFichaProductor(Del(14), Del(15), p, 2, QString()));
    const PedidoReporte pedido = UnPedido(g);
    EXPECT_EQ(pedido.Numero, 611);
    EXPECT_TRUE(FilasTexto(pedido.Filas, {"Tipo"}).isEmpty());
}

TEST_P(ProductoresGranos, LasSubcuentasSinTransferenciasEnElImpresoYConEllasEnLaPantalla) {
    {
        GrabadorReportes::Guardia g;
        // The only March movement of ref1 is a transfer between subaccounts, which the printed
        // form leaves out, so it reads SIN MOVIMIENTOS. The opening 5000 also came from a transfer
        // and is still counted.
        ASSERT_TRUE(clsCtaCteProductor().GetFichaTransferencias(Del(1), Del(15), p, ref1, 2, QString()));
        EXPECT_EQ(FilasTexto(UnPedido(g).Filas, {"NroCtaCte", "Cliente", "Cereal", "Saldo:N", "K", "Tipo"}),
                  QStringList{"11|CAMPO NORTE|0|5000.00|1|SIN MOVIMIENTOS"});
    }
    // The screen form does list the transfer of 3000, over the same opening balance.
    EXPECT_EQ(FilasTexto(clsCtaCteProductor().GetFichaTransferenciaConsulta(Del(1), Del(15), p, ref1, 2, QString()),
                         {"SaldoAnt:N", "Tipo", "Nro", "Ingresos:N", "Observaciones"}),
              QStringList{QStringLiteral("5000.00|TRANSF. SUBCUENTA|0009-%1|3000.00|A CAMPO NORTE").arg(ValorConsulta(QStringLiteral("SELECT MAX(TransfCtaId) FROM TransfCtas")).toLongLong(), 8, 10, QLatin1Char('0'))});
    {
        GrabadorReportes::Guardia g;
        // Reference 0 asks for the own subaccount, not for all of them.
        ASSERT_TRUE(clsCtaCteProductor().GetFichaTransferencias(Del(1), Del(15), p, 0, 2, QString()));
        EXPECT_EQ(Exportado(UnPedido(g)), PruebaReportes::TextoEsperado("tests/grain/esperados/620.txt"));
    }
    EXPECT_EQ(FilasTexto(clsCtaCteProductor().GetFichaTransferenciaConsulta(Del(1), Del(15), p, 0, 2, QString()), {"Tipo", "Nro", "Ingresos:N", "Egresos:N"}),
              (QStringList{"REMITO|0001-00000345|30000.00|0.00", "REMITO|0001-00000346 P/A|0.00|0.00",
                           QStringLiteral("TRANSF. SUBCUENTA|0009-%1|0.00|3000.00").arg(ValorConsulta(QStringLiteral("SELECT MAX(TransfCtaId) FROM TransfCtas")).toLongLong(), 8, 10, QLatin1Char('0'))}));
    clsCtaCteProductor c;
    // Up to the 9th: 5000 + 3000 for ref1, nothing for ref2, which never moved, and 30000 - 3000
    // for the own one.
    EXPECT_EQ(c.getUNsaldoSC(p, ref1, 2, QString(), Del(9)), Importe(8000));
    EXPECT_EQ(c.getUNsaldoSC(p, ref2, 2, QString(), Del(9)), Importe());
    EXPECT_EQ(c.getUNsaldoSC(p, 0, 2, QString(), Del(9)), Importe(27000));
    // El saldo de todas las subcuentas: también la que nunca se movió, con 0.
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(c.GetSaldoTransferencias(Del(15), 0, 2, QString()));
    const PedidoReporte pedido = UnPedido(g);
    // nroc repeats the producer's account in every row, and NroCtaCte is that of each subaccount.
    EXPECT_EQ(FilasTexto(pedido.Filas, {"nroc", "NroCtaCte", "Cliente", "SALDO:N"}),
              (QStringList{"1|1|GOMEZ JUAN|27000.00", "1|11|CAMPO NORTE|8000.00", "1|12|CAMPO SUR|0.00"}));
    EXPECT_EQ(Exportado(pedido), PruebaReportes::TextoEsperado("tests/grain/esperados/614.txt"));
}

TEST_P(ProductoresGranos, LaConciliacionPorProductorYPorEspecie) {
    {
        GrabadorReportes::Guardia g;
        // The last two arguments are account numbers: 1 to 9 takes in the four producers.
        ASSERT_TRUE(clsCtaCteProductor().GetConciliacionCereal(Del(1), Del(15), 2, QString(), 1, 9));
        const PedidoReporte pedido = UnPedido(g);
        // Each row must close: for account 1, 5000 + 31600 - 12000 - 8000 - 2000 = 14600. The
        // 31600 delivered includes the certificate's 1000 and the 600 with a secondary number.
        // Account 2 receives 8000 + 100 = 8100.
        EXPECT_EQ(FilasTexto(pedido.Filas, {"NroCtaCte", "SaldoIni:N", "TotalEntregado:N", "TotalVendido:N", "TotalTransferido:N",
                                            "TotalRetirado:N", "TotalRecibido:N", "SaldoFin:N"}),
                  (QStringList{"1|5000.00|31600.00|12000.00|8000.00|2000.00|0.00|14600.00", "2|0.00|0.00|0.00|0.00|0.00|8100.00|8100.00",
                               "5|0.00|0.00|500.00|0.00|0.00|0.00|-500.00", "9|0.00|100.00|100.00|0.00|0.00|0.00|0.00"}));
        EXPECT_EQ(Exportado(pedido), PruebaReportes::TextoEsperado("tests/grain/esperados/621.txt"));
    }
    // Las cuentas 0 y 0: solo la cuenta 0 por productor (ninguna), todas por especie; al revés, nada.
    for (const auto& [desde, hasta] : {std::pair<qint64, qint64>{0, 0}, {5, 1}}) {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        EXPECT_FALSE(clsCtaCteProductor().GetConciliacionCereal(Del(1), Del(15), 0, QString(), desde, hasta));
        EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    }
    GrabadorReportes::Guardia g;
    // Here 0 and 0 don't limit the accounts, unlike in the conciliation by producer above.
    ASSERT_TRUE(clsCtaCteProductor().GetConciliacionCerealTodos(Del(1), Del(15), 0, QString(), 0, 0));
    const PedidoReporte pedido = UnPedido(g);
    // The maize closes with the sum of the producers: 14600 + 8100 - 500 + 0 = 22200.
    EXPECT_EQ(FilasTexto(pedido.Filas, {"Cereal", "SaldoIni:N", "TotalEntregado:N", "SaldoFin:N"}),
              (QStringList{"MAIZ|5000.00|31700.00|22200.00", "SOJA|0.00|7000.00|7000.00"}));
    EXPECT_EQ(Exportado(pedido), PruebaReportes::TextoEsperado("tests/grain/esperados/634.txt"));
}

TEST_P(ProductoresGranos, LosSaldosDejanAfueraLosCerosYElRequerimientoLlevaLosCuitSinGuiones) {
    clsCtaCteProductor c;
    Recordset lista;
    dialogos().Limpiar();
    GrabadorReportes::Guardia g;
    // With a Recordset and the last argument true, the rows are returned to the caller: nothing is
    // printed and no message appears. Account 9 is missing because its balance is zero.
    ASSERT_TRUE(c.GetSaldoProductor(Del(15), 0, 2, QString(), &lista, true));
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_TRUE(dialogos().Textos().isEmpty());
    EXPECT_EQ(FilasTexto(lista, {"NroCtacte", "Cliente", "Cuit", "Cereal", "SALDO:N"}),
              (QStringList{"1|GOMEZ JUAN|20-12345678-9|MAIZ|14000.00", "2|FERNANDEZ MARIA|27-22222222-3|MAIZ|8100.00",
                           "5|PEREZ ROBERTO|20-33333333-4|MAIZ|-500.00"}));
    // Before any movement the list comes back with no rows, but the call still returns true, so
    // the result alone doesn't tell whether there is data.
    ASSERT_TRUE(c.GetSaldoProductor(QDate(2024, 1, 1), 0, 2, QString(), &lista, true));
    EXPECT_EQ(lista.RecordCount(), 0);
    EXPECT_EQ(c.getUNsaldo(p, 2, QString(), Del(4)), Importe(35000));       // el día mismo cuenta
    EXPECT_EQ(c.getUNsaldo(p, 2, QString(), Del(3)), Importe(5000));
    // The same balances without a Recordset and with false go to the printer as 6140.
    ASSERT_TRUE(c.GetSaldoProductor(Del(15), 0, 2, QString(), nullptr, false));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos.front().Numero, 6140);
    EXPECT_EQ(Exportado(g->Pedidos.front()), PruebaReportes::TextoEsperado("tests/grain/esperados/6140.txt"));

    // Set before asking for the report, which puts it without hyphens in the cuitdepos column of
    // every row.
    Sistema().cuit = QStringLiteral("30-11111111-5");
    GrabadorReportes::Instalar(nullptr);
    // This r hides the fixture's producer r until the end of the test.
    GrabadorReportes::Guardia r;
    ASSERT_TRUE(c.GetRequerimiento(Del(15)));
    const PedidoReporte pedido = UnPedido(r);
    EXPECT_EQ(pedido.Numero, 632);
    // One row per producer and grain, ordered by grain and then by CUIT, negative balances
    // included.
    EXPECT_EQ(FilasTexto(pedido.Filas, {"cuit", "DENOMINAC", "KILOS:N", "grano", "Fecha", "cuitdepos"}),
              (QStringList{"20123456789|GOMEZ JUAN|14000.00|2|15/03/2024|30111111115",
                           "20333333334|PEREZ ROBERTO|-500.00|2|15/03/2024|30111111115",
                           "27222222223|FERNANDEZ MARIA|8100.00|2|15/03/2024|30111111115",
                           "20123456789|GOMEZ JUAN|7000.00|3|15/03/2024|30111111115"}));
    EXPECT_EQ(Exportado(pedido), PruebaReportes::TextoEsperado("tests/grain/esperados/632.txt"));
}

// Los kilos de tierra de la calidad son porcentaje × neto / 100 redondeado una sola vez a kilos:
// 5.6333 % de 7003 = 394.499999 da 394 (antes pasaba por 394.5000 y daba 395).
TEST_P(ProductoresGranos, LosKilosDeLaCalidadSeRedondeanUnaSolaVez) {
    // Carta 347 is the only soybean one, and its number isn't repeated in the data of SetUp.
    const qint64 soja = ValorConsulta(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE Nro = 347")).toLongLong();
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CartasPorte SET PesoNetoDescarga = 7003 WHERE CartaPorteId = ?"), {soja});
    // The percentage is written as text so that the exact decimal 5.6333 is what gets stored,
    // because the test depends on a result just below half a kilo.
    crearFila(QStringLiteral("MN_ANALISIS_DESCARGA"), QStringLiteral("cartaporteid"),
              {{QStringLiteral("cartaporteid"), soja}, {QStringLiteral("porc_tierra_real"), QStringLiteral("5.6333")},
               {QStringLiteral("porc_palos_real"), 0}, {QStringLiteral("porc_granos_desc_real"), 0}});
    Opciones::Activar(QStringLiteral("InstFichaCalidad"));
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(clsCtaCteProductor().GetFichaProductorTodos(Del(1), Del(15), p, 3, QString(), false, false));
    // Row 0 is the opening balance, so the remito is at position 1. The kilos of tierra travel in
    // the Comision column.
    EXPECT_EQ(FilasTexto(UnPedido(g).Filas, {"Tipo", "Comision:N"}).at(1), "REMITO|394.00");
}

TEST_P(ProductoresGranos, LasOpcionesDeLaCalidadYDeLaCuentaComoEmpresa) {
    // Con la calidad: la soja lleva los kilos de tierra, palos y descascarado de su análisis, y la
    // ficha impresa cambia los títulos de esas columnas.
    const qint64 soja = ValorConsulta(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE Nro = 347")).toLongLong();
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CartasPorte SET PesoNetoDescarga = 7000, HumedadPje = 13.5, ZarandeoKg = 40 "
                                                  "WHERE CartaPorteId = ?"),
                                   {soja});
    crearFila(QStringLiteral("MN_ANALISIS_DESCARGA"), QStringLiteral("cartaporteid"),
              {{QStringLiteral("cartaporteid"), soja}, {QStringLiteral("porc_tierra_real"), 2}, {QStringLiteral("porc_palos_real"), 0.5},
               {QStringLiteral("porc_granos_desc_real"), 1.25}});
    Opciones::Activar(QStringLiteral("InstFichaCalidad"));
    GrabadorReportes::Guardia g;
    ASSERT_TRUE(clsCtaCteProductor().GetFichaProductorTodos(Del(1), Del(15), p, 3, QString(), false, false));
    const PedidoReporte pedido = UnPedido(g);
    // With the quality option the printed form reuses the money columns. Over 7000 kilos, 2 % is
    // 140 in Comision, 0.5 % is 35 in Precio and 1.25 % is 87.5, rounded to 88 in Pago. Flete
    // carries the humidity.
    EXPECT_EQ(FilasTexto(pedido.Filas, {"Tipo", "Flete:N", "Comision:N", "Precio:N", "IVACBU:N", "Pago:N"}).at(1),
              "REMITO|13.50|140.00|35.00|0.00|88.00");
    EXPECT_EQ(pedido.Valor("LBLTIERRA")->toString(), "Tierra");
    EXPECT_EQ(pedido.Valor("LBLDESCASCARADO")->toString(), "Descas.");
    EXPECT_EQ(FilasTexto(clsCtaCteProductor().GetFichaProductorConsultaTodos(Del(1), Del(15), p, 3, QString(), false),
                         {"Comprob_Respald", "Humedad:N", "Zarandeo:N"})
                  .at(1),
              "REMITO|13.50|40.00");
    // La cuenta 1001 lleva "-" delante de la especie con la opción de las cartas de reemplazo.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET NroCtaCte = 1001 WHERE ClienteId = ?"), {q});
    Opciones::Activar(QStringLiteral("InstCartaPorteReemplazo"));
    Recordset lista;
    ASSERT_TRUE(clsCtaCteProductor().GetSaldoProductor(Del(15), 0, 2, QString(), &lista, true));
    // The row with the hyphen comes first although its account is the highest, so the species text
    // weighs more in the order than the account.
    EXPECT_EQ(FilasTexto(lista, {"Cliente", "Cereal"}),
              (QStringList{"FERNANDEZ MARIA|-MAIZ", "GOMEZ JUAN|MAIZ", "PEREZ ROBERTO|MAIZ"}));
}

} // namespace

// The TEST_P bodies are only a pattern: the suite needs this instantiation to run them.
ERP_INSTANCIAR_MOTORES(ProductoresGranos);

namespace {

// Adds nothing to the fixture and takes over its data. As a different class it forms its own
// suite, so it needs its own instantiation at the end.
class CantidadesPorEspecie : public ProductoresGranos {};

// Los kilos de especies distintas nunca se suman: sin especie pedida, los saldos de los productores
// (6140) salen en un renglón por productor y especie (el que tiene maíz y soja, en dos) y el total es el
// de cada especie; el requerimiento (632) da un total por grano. Ningún renglón muestra maíz y soja
// juntos (28,600).
TEST_P(CantidadesPorEspecie, LosSaldosYElRequerimientoDanUnTotalPorEspecie) {
    clsCtaCteProductor c;
    Recordset lista;
    // Species 0 asks for all of them, and account 1 then takes two rows, 14000 of maize and 7000
    // of soybean.
    ASSERT_TRUE(c.GetSaldoProductor(Del(15), 0, 0, QString(), &lista, true));
    EXPECT_EQ(FilasTexto(lista, {"NroCtacte", "Cereal", "SALDO:N"}),
              (QStringList{"1|MAIZ|14000.00", "2|MAIZ|8100.00", "5|MAIZ|-500.00", "1|SOJA|7000.00"}));
    Sistema().cuit = QStringLiteral("30-11111111-5");
    // The expected totals are 14000 + 8100 - 500 = 21,600 for maize and 7,000 for soybean. Each
    // report is kept as a function so that it is launched inside the loop, when the recorder is
    // already in place.
    const struct {
        const char* nombre;
        int numero;
        std::function<bool()> imprimir;
        QStringList totales;   // los renglones del pie, en su orden
    } casos[] = {
        {"saldos sin especie", 6140, [&] { return c.GetSaldoProductor(Del(15), 0, 0, QString(), nullptr, false); }, {"Total;MAIZ;21,600", "SOJA;7,000"}},
        {"requerimiento", 632, [&] { return c.GetRequerimiento(Del(15)); }, {"Total;21,600;2", "7,000;3"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new recorder for each case, because Exportado removes the one from the previous round.
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(caso.imprimir());
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos.front().Numero, caso.numero);
        const QStringList texto = Exportado(g->Pedidos.front());
        // Without enough lines the subtraction that follows would give a negative start, so the
        // case is cut here.
        ASSERT_GE(texto.size(), caso.totales.size());
        // Compares just the last lines, as many as there are expected totals, and adds the whole
        // text to the message if it fails.
        EXPECT_EQ(texto.mid(texto.size() - caso.totales.size()), caso.totales) << texto.join('\n').toStdString();
        // 28,600 is 21,600 + 7,000, the figure that would appear if the two grains were added
        // together anywhere in the report, not only in the totals.
        for (const QString& t : texto) EXPECT_FALSE(t.contains(QStringLiteral("28,600"))) << t.toStdString();
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(CantidadesPorEspecie);
