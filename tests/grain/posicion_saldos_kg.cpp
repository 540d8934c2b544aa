// La posición de granos (43) y los saldos de la cuenta de kilos: por comprador y cereal (11), de los
// contratos con el calendario de exportación (13 y 116), la ficha del comprador y los contratos sin
// movimientos.
#include "cereales_prueba.h"
#include "SumasInexactasPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Formato.h"
#include "grain/clsCtaCteKg.h"
#include "reports/GrabadorReportes.h"

namespace {

// Tests the grain position report (43) and the kilo account reports (11, 13 and 116), the buyer's
// record and the list of contracts without movements. SetUp builds the parties and four contracts,
// and each test adds its own movements with round or odd kilos so that a wrong inclusion shows up
// in the total. The calls to clsCtaCteKg run under a GrabadorReportes guard, which keeps the
// report request; the checks then read its number, fields and rows. Where a full text is compared,
// Exportado turns that same request into text, and it has to come after the recording because it
// removes the recorder.
QDateTime DiaPS(int anio, int mes, int dia) { return QDateTime(QDate(anio, mes, dia), QTime(0, 0)); }

// Fixture whose parties carry the special account numbers that the reports treat apart, next to an
// ordinary buyer, exporter, broker and producer. The base SetUp runs first because the rows
// created here need its database.
class PosicionSaldosKg : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        // The company provider is global to basReportes, so TearDown has to put it back to null or
        // it would stay set for the suites that run afterwards.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        aceitera = crearCliente(ClientePrueba("ACEITERA DEL PARANA").nro(21));
        exportadora = crearCliente(ClientePrueba("EXPORTADORA SUR").nro(22));
        corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(30));
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
        // The contracts of this party (nro 99999) are expected to stay out of F, M and P in the
        // position and out of the balances of report 11, which is why several tests load kilos on
        // the contract propio.
        empresa = crearCliente(ClientePrueba("COOPERATIVA PRUEBA").nro(99999));
        reservada7 = crearCliente(ClientePrueba("CUENTA 99997").nro(99997));
        reservada5 = crearCliente(ClientePrueba("CUENTA 99995").nro(99995));
        anulados = crearCliente(ClientePrueba("ANULADOS").nro(100000));
        // The main contract: 100,000 kilos agreed, with a broker. Its balances are worked out from
        // this figure, for example 100,000 - 30,000 delivered = 70,000 still to deliver.
        maiz = crearContrato(ContratoPrueba("C-100", aceitera, 2).corredor(corredor).cosecha("2023/2024").pactados(100000)
                                 .columna("FConcertacion", DiaPS(2024, 1, 10)).columna("FEntregaH", DiaPS(2024, 4, 30))
                                 .columna("ffijacion1", DiaPS(2024, 5, 31)));
        propio = crearContrato(ContratoPrueba("C-300", empresa, 2).corredor(corredor).cosecha("2023/2024").pactados(20000));
        c99997 = crearContrato(ContratoPrueba("C-997", reservada7, 2).cosecha("2023/2024").pactados(10000));
        c99995 = crearContrato(ContratoPrueba("C-995", reservada5, 2).cosecha("2023/2024").pactados(10000));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
    // Returns a copy, so the request outlives the guard and can still be read after Exportado. It
    // uses EXPECT and an empty request as a way out because the ASSERT macros of GoogleTest can't
    // be used in a function that returns a value.
    static PedidoReporte UnPedido(const GrabadorReportes::Guardia& g) {
        EXPECT_EQ(g->Pedidos.size(), 1u);
        return g->Pedidos.empty() ? PedidoReporte() : g->Pedidos.front();
    }
    QStringList Exportado(const PedidoReporte& p) {
        // Takes the recorder out before exporting. Anything the test prints after this call is no
        // longer caught by the guard that was in force, so record first and export last.
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
    }
    static QString Cifra(const PedidoReporte& p, const char* campo) {
        const auto v = p.Valor(QString::fromLatin1(campo));
        // A field that was not sent gives "<falta>" and not an empty text, since an empty text is
        // a valid expected value: GG is "" when there is nothing to add.
        return v ? v->toString() : QStringLiteral("<falta>");
    }
    // crearBoleto makes the row and the UPDATE then sets the date, kilos and state that the
    // position depends on. State 1 is the one that counts as pending in B; the tests pass 2 for a
    // boleto that must not.
    static qint64 Boleto(qint64 productorId, const QDateTime& fecha, int kilos, int estado = 1) {
        const qint64 b = crearBoleto(2, QStringLiteral("2023/2024"), productorId);
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Boletos SET fecha = ?, kilos = ?, BOLETOESTADOID = ? WHERE BoletoId = ?"),
                                       {fecha, kilos, estado, b});
        return b;
    }
    // The settlement repeats the kilos of its boleto and carries its own date, and that date
    // against the report's end date decides between B and D. The mandante is a client id, not an
    // account number.
    static void Liquidacion(qint64 boleto, const QDateTime& fecha, int kilos, qint64 mandante) {
        crearFila(QStringLiteral("LiquidacionesCereal"), QStringLiteral("boletoid"),
                  {{QStringLiteral("boletoid"), boleto}, {QStringLiteral("fecha"), fecha}, {QStringLiteral("kilos"), kilos},
                   {QStringLiteral("pizarra"), 20000}, {QStringLiteral("factor1"), 100}, {QStringLiteral("mandanteid"), mandante},
                   {QStringLiteral("onccaespecieid"), 2}, {QStringLiteral("cosecha"), QStringLiteral("2023/2024")}});
    }
    /// Los datos de la posición del maíz: cada cifra con lo que cuenta y lo que no.
    void DatosPosicion() {
        // A and L are taken from this row only when the report starts exactly on Finicio: from 1
        // March they are 100,000 and 500, from 2 March both are 0.
        crearFila(QStringLiteral("OnccaSaldosIni"), QStringLiteral("onccaespecieid"),
                  {{QStringLiteral("onccaespecieid"), 2}, {QStringLiteral("Finicio"), DiaPS(2024, 3, 1)},
                   {QStringLiteral("cosecha"), QStringLiteral("2023/2024")}, {QStringLiteral("saldo"), 100000}, {QStringLiteral("Ajuste"), 500}});
        Boleto(productor, DiaPS(2024, 3, 5), 10000);                                        // sin liquidar: B
        // Settled on 20 March, after the end date of the 15th, so at that date it is still
        // pending. B is 10,000 + 4,000 + 111 = 14,111.
        Liquidacion(Boleto(productor, DiaPS(2024, 3, 6), 4000), DiaPS(2024, 3, 20), 4000, productor);  // liquidado después: B
        Liquidacion(Boleto(productor, DiaPS(2024, 3, 7), 3000), DiaPS(2024, 3, 10), 3000, productor);  // liquidado antes: D
        // Its settlement falls inside the period, but the mandante is the ANULADOS party, so D
        // stays at 3,000 and not 3,999. State 2 also keeps it out of B.
        Liquidacion(Boleto(productor, DiaPS(2024, 3, 7), 999, 2), DiaPS(2024, 3, 11), 999, anulados);  // mandante 100000
        Boleto(productor, DiaPS(2024, 3, 8), 5000, 2);                                       // otro estado: nada
        // B has no lower date limit: these 111 kilos from 2009 are in B both at March 2024 and at
        // June 2009.
        Boleto(productor, DiaPS(2009, 5, 1), 111);                                           // viejo, sin liquidar: B
        // The 222 kilos must appear nowhere: the settlement is too old for D, which gives 3,000 in
        // 2024 and 0 in June 2009, and the boleto's state leaves it out of B.
        Liquidacion(Boleto(productor, DiaPS(2009, 5, 1), 222, 2), DiaPS(2009, 5, 2), 222, productor);  // antes del comienzo
        crearMovimientoProductor(MovimientoProductorPrueba(productor, 1, crearCartaPorte(CartaPortePrueba(1, 900).especie(2)
                                                                                             .columna("Cosecha", "2023/2024")),
                                                           QDate(2024, 3, 4))
                                     .debe(20000));                                          // E y O
        // Counts as settled because a class 8 movement further down carries this id in Nro. Its
        // voucher total agrees with the price: 40,000 x 21,500 / 100 = 8,600,000, the value of FF.
        const qint64 f1 = crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 10), 40000).precio(21500));   // liquidada (8)
        const qint64 f2 = crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 11), 15000).precio(21000));   // G
        crearFijacion(FijacionPrueba(c99997, QDate(2024, 3, 11), 7000).precio(21000));                    // I
        // JJ values these kilos at their price per 100: 2,000 x 20,000 / 100 = 400,000.00.
        crearFijacion(FijacionPrueba(c99995, QDate(2024, 3, 11), 2000).precio(20000));                    // J y JJ
        // Linked to a class 110 movement and not to one of class 8, so it is still unsettled and
        // is counted twice on purpose: G is 15,000 + 800 = 15,800, and K takes the same 800.
        const qint64 f5 = crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 9), 800).precio(21000));      // K (y G)
        crearComprobanteCorredor(ComprobanteCorredorPrueba(maiz, 8, QDate(2024, 3, 12)).fijacion(f1).columna("Kilos", 40000)
                                     .columna("Total", 8600000));
        // Class 8 like the previous voucher, but on the company's own contract. If it were
        // counted, F would be 45,000 and FF would end in 01.00.
        crearComprobanteCorredor(ComprobanteCorredorPrueba(propio, 8, QDate(2024, 3, 12)).columna("Kilos", 5000).columna("Total", 1));
        // Class 7 on the fixation that is still pending: its total is what GG prints, as 1,234.50.
        crearComprobanteCorredor(ComprobanteCorredorPrueba(maiz, 7, QDate(2024, 3, 12)).fijacion(f2).columna("Total", 1234.5));
        // H is deliveries less sales on this contract: 30,000 - 40,000 = -10,000. The negative
        // sign must survive the formatting.
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101));
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(40000).fijacion(f1));
        // Nro holds the id of the fixation, and this link is what marks f1 as settled and takes
        // its 40,000 kilos out of G.
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 12)).tipo(2).comprobante(8, QDate(2024, 3, 12), 3, 77).columna("Nro", f1));
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 9)).tipo(2).comprobante(110, QDate(2024, 3, 9), 3, 78).columna("Nro", f5));
        // Un comprobante de clase 8 sin fijación (Nro nulo) no deja a todas las fijaciones como liquidadas.
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 13)).tipo(2).comprobante(8, QDate(2024, 3, 13), 3, 79).columna("Nro", QVariant()));
        crearMovimientoKg(MovimientoKgPrueba(c99997, QDate(2024, 3, 4)).entrega(9000, 1, 102));              // reservado: fuera de H
        // The withdrawal adds to K along with the class 110 fixation: 1,500 + 800 = 2,300.
        crearFila(QStringLiteral("RT"), QStringLiteral("RTId"),
                  {{QStringLiteral("OnccaEspecieId"), 2}, {QStringLiteral("Cosecha"), QStringLiteral("2023/2024")},
                   {QStringLiteral("DepositanteId"), productor}, {QStringLiteral("Retira"), 1}, {QStringLiteral("TotalRetiro"), 1500},
                   {QStringLiteral("FEmision"), DiaPS(2024, 3, 8)}});
        // M is the weight at loading less the weight received, 30,100 - 30,000 = 100, and P is the
        // 150 of TotalMermas.
        crearCartaPorte(CartaPortePrueba(1, 901).especie(2).emision(QDate(2024, 3, 4)).columna("ContratoId", maiz)
                            .columna("DestinatarioId", aceitera).columna("PesoNetoCarga", 30100).kilos(30000).columna("TotalMermas", 150)
                            .columna("Cosecha", "2023/2024"));
        // A waybill of the company's own contract with 9,999 kilos loaded and 0 received: if it
        // got in, M would jump to 10,099 and P to 249.
        crearCartaPorte(CartaPortePrueba(1, 902).especie(2).emision(QDate(2024, 3, 4)).columna("ContratoId", propio)
                            .columna("DestinatarioId", empresa).columna("PesoNetoCarga", 9999).kilos(0).columna("TotalMermas", 99)
                            .columna("Cosecha", "2023/2024"));
    }

    // Row ids filled in by SetUp, not the account numbers given to nro(). The queries and expected
    // texts that need an id must use these.
    qint64 aceitera = 0, exportadora = 0, corredor = 0, productor = 0, empresa = 0, reservada7 = 0, reservada5 = 0, anulados = 0;
    qint64 maiz = 0, propio = 0, c99997 = 0, c99995 = 0;
};

TEST_P(PosicionSaldosKg, LaPosicionCuentaCadaCifraDesdeElComienzoYLosTotalesConsuFormato) {
    DatosPosicion();
    struct Caso {
        const char* que;
        QDate desde, hasta;
        // Pairs of report field and printed text, already with thousands separators and decimals.
        // A case checks just the fields it lists, so the second one looks only at what changes
        // with the start date.
        std::vector<std::pair<const char*, const char*>> cifras;
    };
    // In the first case tote fits A + B + C + D + E: 100,000 + 14,111 + 0 + 3,000 + 20,000 =
    // 137,111, with the 500 of L outside it. Taking off D, F, I, J and K (54,300) gives TOTS,
    // 82,811. TOTG is 30,000 lower, which fits the 20,000 of O and the -10,000 of N. A change in
    // one figure of DatosPosicion therefore moves several expected texts.
    const Caso casos[] = {
        {"al 15 de marzo con el saldo inicial del 1", QDate(2024, 3, 1), QDate(2024, 3, 15),
         {{"A", "100,000"}, {"L", "500"}, {"B", "14,111"}, {"C", "0"}, {"D", "3,000"}, {"E", "20,000"}, {"O", "20,000"},
          {"F", "40,000"}, {"FF", "8,600,000.00"}, {"G", "15,800"}, {"GG", "1,234.50"}, {"H", "-10,000"}, {"N", "-10,000"},
          {"I", "7,000"}, {"J", "2,000"}, {"JJ", "400,000.00"}, {"K", "2,300"}, {"M", "100"}, {"P", "150"},
          {"tote", "137,111"}, {"TOTS", "82,811"}, {"TOTG", "52,811"}}},
        {"sin saldo inicial ese día", QDate(2024, 3, 2), QDate(2024, 3, 15), {{"A", "0"}, {"L", "0"}, {"tote", "37,111"}}},
        {"antes del comienzo: solo B, E y H", QDate(2024, 3, 1), QDate(2009, 6, 30),
         {{"A", "100,000"}, {"B", "111"}, {"D", "0"}, {"E", "0"}, {"F", "0"}, {"FF", "0.00"}, {"G", "0"}, {"GG", ""}, {"H", "0"},
          {"I", "0"}, {"J", "0"}, {"JJ", "0.00"}, {"K", "0"}, {"M", "0"}, {"P", "0"}, {"tote", "100,111"}}},
    };
    // The data is loaded once, before the loop, so the cases differ only in their dates. The third
    // ends in 2009, before its own start date, and still prints A because the opening balance
    // depends on the start date alone.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A new guard for each case: UnPedido demands exactly one request, and the previous case
        // may have removed its recorder by exporting.
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(clsCtaCteKg().GetPosicionCereales(2, QString(), c.desde, c.hasta));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, 43);
        EXPECT_TRUE(p.Preview);
        EXPECT_EQ(Cifra(p, "FLDDESDE"), Formato::Fecha(c.desde));
        EXPECT_EQ(Cifra(p, "FLDFIN111"), Formato::Fecha(c.hasta));
        for (const auto& [campo, valor] : c.cifras) EXPECT_EQ(Cifra(p, campo), QString::fromLatin1(valor)) << campo;
        EXPECT_EQ(FilasTexto(p.Filas, {"Nombre"}), QStringList{"MAIZ"});
        // Only the first case meets both conditions, so it alone is compared with the full
        // expected text.
        if (c.desde == QDate(2024, 3, 1) && c.hasta.year() == 2024) {
            EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/43.txt"));
        }
    }
    // Una especie sin nada imprime ceros; una que no existe es un mensaje.
    GrabadorReportes::Guardia g;
    // Species 3 exists but has no rows in DatosPosicion: the report must still come out, with
    // zeros and not with empty totals.
    ASSERT_TRUE(clsCtaCteKg().GetPosicionCereales(3, QStringLiteral("2023/2024"), QDate(2024, 3, 1), QDate(2024, 3, 15)));
    EXPECT_EQ(Cifra(UnPedido(g), "TOTG"), "0");
    // Clears earlier messages so that the list compared below holds just the one for species 77.
    dialogos().Limpiar();
    EXPECT_FALSE(clsCtaCteKg().GetPosicionCereales(77, QString(), QDate(2024, 3, 1), QDate(2024, 3, 15)));
    EXPECT_EQ(dialogos().Textos(), QStringList{"No existe la especie 77."});
}

TEST_P(PosicionSaldosKg, ElSaldoDeKilosVaPorCompradorYCerealConElCorredorOPorContrato) {
    // Same buyer and cereal as maiz but without a broker. Grouped, the two contracts add up in one
    // row; ungrouped, the broker splits them into two.
    const qint64 maiz2 = crearContrato(ContratoPrueba("C-101", aceitera, 2).cosecha("2023/2024").pactados(50000));
    const qint64 soja = crearContrato(ContratoPrueba("C-200", aceitera, 3).corredor(corredor).cosecha("2023/2024").pactados(60000));
    // A contract marked Cumplido: its 1,000 kilos must not show, and as it is the only one of this
    // buyer here, it also serves for the empty report at the end.
    const qint64 cumplido = crearContrato(ContratoPrueba("C-102", exportadora, 2).cosecha("2023/2024").columna("Cumplido", 1));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(12000));
    crearMovimientoKg(MovimientoKgPrueba(maiz2, QDate(2024, 3, 5)).entrega(8000, 1, 103));
    // With this delivery the balance of maiz2 would be 13,000; at 15 March it has to be 8,000.
    crearMovimientoKg(MovimientoKgPrueba(maiz2, QDate(2024, 3, 20)).entrega(5000, 1, 104));    // después de la fecha
    crearMovimientoKg(MovimientoKgPrueba(soja, QDate(2024, 3, 6)).entrega(25000, 1, 105));
    crearMovimientoKg(MovimientoKgPrueba(cumplido, QDate(2024, 3, 6)).entrega(1000, 1, 106));
    crearMovimientoKg(MovimientoKgPrueba(propio, QDate(2024, 3, 6)).entrega(7000, 1, 107));     // la empresa: fuera
    // Runs report 11 and returns its rows as text. The export is compared only for the ungrouped
    // form.
    const auto saldos = [&](bool agrupado, qint64 contrato) {
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(clsCtaCteKg().GetSaldoKg(QDate(2024, 3, 15), 0, 0, contrato, agrupado, QString()));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, 11);
        EXPECT_EQ(Cifra(p, "FLDDESDE"), "15/03/2024");
        if (!agrupado) {
            EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/11.txt"));
        }
        // Asking for one contract brings the broker column even when grouping is on, so the broker
        // is left out of the text only for the grouped report of all the contracts.
        return agrupado && contrato == 0 ? FilasTexto(p.Filas, {"Comprador", "Cereal", "saldo:N"})
                                         : FilasTexto(p.Filas, {"Comprador", "Cereal", "Corredor", "saldo:N"});
    };
    // Maize joins both contracts: (30,000 - 12,000) + 8,000 = 26,000.
    EXPECT_EQ(saldos(true, 0), (QStringList{"ACEITERA DEL PARANA|MAIZ|26000.00", "ACEITERA DEL PARANA|SOJA|25000.00"}));
    // The same 26,000 kilos split by broker: 8,000 without one, which comes first, and 18,000 with
    // one.
    EXPECT_EQ(saldos(false, 0), (QStringList{"ACEITERA DEL PARANA|MAIZ||8000.00", "ACEITERA DEL PARANA|MAIZ|CORREDORES UNIDOS|18000.00",
                                             "ACEITERA DEL PARANA|SOJA|CORREDORES UNIDOS|25000.00"}));
    EXPECT_EQ(saldos(true, maiz2), QStringList{"ACEITERA DEL PARANA|MAIZ||8000.00"});
    dialogos().Limpiar();
    GrabadorReportes::Guardia g;
    // With no rows to show, the call returns false, sends no report and leaves a message for the
    // user.
    EXPECT_FALSE(clsCtaCteKg().GetSaldoKg(QDate(2024, 3, 15), exportadora, 0, 0, true, QString()));
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

TEST_P(PosicionSaldosKg, LosSaldosDeContratosPorEstadoYElCalendarioDeExportacionDesdeElMesPedido) {
    const qint64 merca = crearFila(QStringLiteral("mn_mercaderias"), QStringLiteral("mercaderiaid"),
                                   {{QStringLiteral("mercaderiaid"), 4}, {QStringLiteral("Nombre"), QStringLiteral("GRADO 2")}});
    // Four delivery dates with their kilos. Counting from November 2024 as month 1, January 2025
    // is month 3, October 2025 is month 12 and November 2025 is month 13, beyond the twelve
    // columns. The first three add up to the 90,000 agreed.
    const qint64 expo = crearContrato(ContratoPrueba("E-500", exportadora, 2).cosecha("2023/2024").pactados(90000).exportacion()
                                          .columna("Mercaderia", merca).columna("precious", 200)
                                          .columna("FEntregaH", DiaPS(2024, 11, 20)).columna("Kgs", 30000)
                                          .columna("FEntregaH1", DiaPS(2025, 1, 15)).columna("kg1", 40000)
                                          .columna("FEntregaH2", DiaPS(2025, 10, 5)).columna("kg2", 20000)
                                          .columna("FEntregaH3", DiaPS(2025, 11, 5)).columna("kg3", 999));   // mes 13: fuera
    const qint64 cumplido = crearContrato(ContratoPrueba("C-102", exportadora, 2).cosecha("2023/2024").pactados(5000).columna("Cumplido", 1));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(12000));
    crearMovimientoKg(MovimientoKgPrueba(cumplido, QDate(2024, 3, 6)).entrega(5000, 1, 106));
    // Sets the stored balances of two contracts to 0 without touching their movements. State 1
    // still lists both with 10,000, worked out from the agreed kilos, while state 2 leaves them
    // out.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Contratos SET SaldoContrato = 0, SaldoFijar = 0 WHERE ContratoId IN (?, ?)"),
                                   {c99997, c99995});
    const auto contratos = [&](int estado) {
        GrabadorReportes::Guardia g;
        clsCtaCteKg().GetSaldoContratos(0, 0, QDate(2024, 11, 30), estado, 2, QString(), 0, QStringLiteral("Saldos"), false, 0, QString());
        // If no report was sent, the empty list makes the caller's comparison fail, instead of
        // reading the front of an empty container.
        if (g->Pedidos.empty()) return QStringList();
        const PedidoReporte p = g->Pedidos.front();
        EXPECT_EQ(p.Numero, 13);
        if (estado == 1) {
            EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/13.txt"));
        }
        return FilasTexto(p.Filas, {"NroContrato", "KilosAFijar:N", "KilosAEntregar:N", "estado"});
    };
    // Por cereal, corredor (sin corredor primero), comprador y fecha de concertación.
    EXPECT_EQ(contratos(1), (QStringList{"C-995|10000.00|10000.00|1", "C-997|10000.00|10000.00|1", "E-500|90000.00|90000.00|1",
                                         "C-100|88000.00|70000.00|1", "C-300|20000.00|20000.00|1"}));
    // Three are left of the five in state 1, once the two contracts with a stored balance of 0 are
    // taken out.
    EXPECT_EQ(contratos(2).size(), 3);      // los de saldo 0 por entregar quedan afuera
    // The fulfilled contract shows up only under state 4: 5,000 agreed less no sales are left to
    // fix, and 5,000 less 5,000 delivered leaves 0 to deliver.
    EXPECT_EQ(contratos(4), QStringList{"C-102|5000.00|0.00|4"});

    GrabadorReportes::Guardia g;
    // The same method with the export flag on sends report 116 and not 13. The 4 is the id of the
    // merchandise created above, and its name travels separately to be printed in fldmerca.
    ASSERT_TRUE(clsCtaCteKg().GetSaldoContratos(0, 0, QDate(2024, 11, 30), 0, 0, QString(), 0, QStringLiteral("Exportación"), true, 4,
                                                QStringLiteral("GRADO 2")));
    const PedidoReporte p = UnPedido(g);
    EXPECT_EQ(p.Numero, 116);
    EXPECT_EQ(Cifra(p, "fldmerca"), "GRADO 2");
    EXPECT_EQ(Cifra(p, "FLDCosecha"), "Todas");
    EXPECT_EQ(Cifra(p, "FLDTitulo"), "Exportación");
    EXPECT_EQ(Cifra(p, "fldFinee"), "30/11/2024");
    // December 2024 has no delivery, so Kg2 is empty and not 0.00. The 18000.00 of promedio agrees
    // with 90 tonnes at the 200 loaded in precious.
    EXPECT_EQ(FilasTexto(p.Filas, {"NroContrato", "Calibre", "promedio:N", "Vto1", "Kg1:N", "Vto3", "Kg3:N", "Vto12", "Kg12:N", "Kg2"}),
              QStringList{"E-500|GRADO 2|18000.00|20/11/2024|30000.00|15/01/2025|40000.00|05/10/2025|20000.00|"});
    EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/116.txt"));
    EXPECT_EQ(FilasTexto(p.Filas, {"NroContrato"}), QStringList{QStringLiteral("E-500")});
    EXPECT_NE(expo, 0);
}

TEST_P(PosicionSaldosKg, LaFichaDelCompradorDaSusOchoConceptos) {
    // A contract of another buyer, needed as the other end of the two transfers.
    const qint64 otro = crearContrato(ContratoPrueba("C-600", exportadora, 2).cosecha("2023/2024").pactados(30000));
    const qint64 f1 = crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 10), 40000));
    crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 11), 15000));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101));
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(12000));
    // Carries f1 in Nro and so moves its 40,000 kilos to concept 6, leaving the 15,000 of the
    // second fixation in concept 5.
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 12)).tipo(2).comprobante(8, QDate(2024, 3, 12), 3, 77).columna("Nro", f1));
    crearCartaPorte(CartaPortePrueba(1, 901).especie(2).emision(QDate(2024, 3, 4)).columna("ContratoId", maiz)
                        .columna("PesoNetoCarga", 30100).kilos(30000).columna("TotalMermas", 150));
    // Maiz is the origin here and the destination in the next row. The different kilos, 2,500 and
    // 700, would reveal the two directions being swapped.
    crearFila(QStringLiteral("Transferencias"), QStringLiteral("TransferenciaId"),
              {{QStringLiteral("Nro"), 1}, {QStringLiteral("Fecha"), DiaPS(2024, 3, 8)}, {QStringLiteral("ContratoOrigenId"), maiz},
               {QStringLiteral("ContratoDestinoId"), otro}, {QStringLiteral("Kg"), 2500}});
    crearFila(QStringLiteral("Transferencias"), QStringLiteral("TransferenciaId"),
              {{QStringLiteral("Nro"), 2}, {QStringLiteral("Fecha"), DiaPS(2024, 3, 9)}, {QStringLiteral("ContratoOrigenId"), otro},
               {QStringLiteral("ContratoDestinoId"), maiz}, {QStringLiteral("Kg"), 700}});
    const auto ficha = [&](qint64 comprador, int especie) {
        return FilasTexto(clsCtaCteKg().GetResumenFichaComprador(QDate(2024, 3, 1), QDate(2024, 3, 15), comprador, 0, 0, especie, 0,
                                                                  QString(), 0),
                          {"Nro", "Concepto", "Kilos:N"});
    };
    // Concept 2 comes from the sale movements (12,000) and not from the fixations, which add up to
    // 55,000 and are shared out between concepts 5 and 6.
    const QStringList seis{"1|Kilos Entregados|30000.00",        "2|Kilos Vendidos |12000.00",
                           "3|Dif.Carga Descarga|100.00",        "4|Mermas|150.00",
                           "5|Ventas Pendientes de Liq.|15000.00", "6|Ventas Liquidadas|40000.00"};
    const QStringList transferencias{"7|Transf.Realiz. a EXPORTADORA SUR|2500.00", "8|Transf.Recibidas de EXPORTADORA SUR|700.00"};
    EXPECT_EQ(ficha(aceitera, 2), seis + transferencias);
    // Without a species, or without a buyer, the two transfer rows are not produced; the other six
    // keep their figures because the rest of the data belongs to one buyer and one species.
    EXPECT_EQ(ficha(aceitera, 0), seis);
    EXPECT_EQ(ficha(0, 2), seis);
    // El comprador que la instalación deja afuera de las ventas pendientes.
    Opciones::Activar(QStringLiteral("InstFichaCompradorExcluido"), {{QString(), QStringLiteral("21")}});
    // The option holds 21, the account number given to this buyer in SetUp. Row 5 stays in the
    // list with 0.00 instead of disappearing, so the position of the others doesn't change.
    EXPECT_EQ(ficha(aceitera, 2).at(4), "5|Ventas Pendientes de Liq.|0.00");
}

TEST_P(PosicionSaldosKg, LosContratosSinMovimientosHastaLaFecha) {
    crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101));
    // Dated after the first cut: at 15 March the contract still counts as having no movements, and
    // at 25 March it no longer does.
    crearMovimientoKg(MovimientoKgPrueba(c99997, QDate(2024, 3, 20)).entrega(9000, 1, 102));
    const auto numeros = [](Recordset r) { return FilasTexto(r, {"NroContrato"}); };
    EXPECT_EQ(numeros(clsCtaCteKg().GetResumenContratos(0, 0, 0, QDate(2024, 3, 15), 0, 0)), (QStringList{"C-300", "C-995", "C-997"}));
    // With 1 as the fifth argument C-300 drops out of the list, and C-995 and C-997 stay.
    EXPECT_EQ(numeros(clsCtaCteKg().GetResumenContratos(0, 0, 0, QDate(2024, 3, 15), 1, 0)), (QStringList{"C-995", "C-997"}));
    EXPECT_EQ(numeros(clsCtaCteKg().GetResumenContratos(0, 0, 0, QDate(2024, 3, 25), 0, 0)), (QStringList{"C-300", "C-995"}));
}

// Kilos que sumados en double dan otra cifra (entregas al debe, ventas al haber): el saldo por
// comprador y cereal es el exacto en los dos motores.
TEST_P(PosicionSaldosKg, LosKilosQueEnDoubleSeCorrenDanElSaldoExacto) {
    for (const SumaInexacta& c : SumasInexactas()) {
        SCOPED_TRACE(c.caso);
        // Empties the account between cases; otherwise each balance would include the kilos of the
        // previous ones.
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM CtaCteKg"));
        qint64 nro = 100;
        for (const Importe& i : c.renglones) {
            // A negative item is loaded as a sale with its sign changed: subtracting it gives back
            // the original sum. The amounts travel as Importe inside the QVariant, since passing
            // through double here would spoil the very thing being tested.
            if (i < Importe()) crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(QVariant::fromValue(-i)));
            else crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(QVariant::fromValue(i), 1, ++nro));
        }
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(clsCtaCteKg().GetSaldoKg(QDate(2024, 3, 15), 0, 0, 0, true, QString()));
        // A single row is expected because all the items go to the same contract, whatever their
        // number.
        EXPECT_EQ(FilasTexto(UnPedido(g).Filas, {"Comprador", "Cereal", "saldo:N"}), QStringList{"ACEITERA DEL PARANA|MAIZ|" + c.saldo});
    }
}

} // namespace

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters, here
// the engines.
ERP_INSTANCIAR_MOTORES(PosicionSaldosKg);
