// Los resúmenes de la cuenta de kilos: el de los contratos (35 por fecha, 9 por contrato, los
// contratos sin movimientos), el de una selección (10), el de los comprobantes de corredores (22), las
// sumas de un contrato antes de una fecha y las listas de partes; cada impreso contra su texto.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "grain/clsCtaCteKg.h"
#include "reports/GrabadorReportes.h"

namespace {

// Checks the printed kilo summaries, the sums before a date and the party lists, all over one set
// of data built in SetUp. That set has three contracts with movements in February and March 2024,
// waybills, a price fixing and a broker's voucher. Each report is called under a recorder;
// UnPedido takes the request out and Exportado turns it into text to compare with a file, or the
// test reads its rows directly. The expected figures depend on the amounts and dates in SetUp, so
// changing one of them changes several tests.
class ResumenesKilos : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        crearTipoMovimiento(8, "LIQUIDACION PRIMARIA");
        aceitera = crearCliente(ClientePrueba("ACEITERA DEL PARANA").nro(21));
        // A buyer with no contract in this set. It serves to check the "no data" message and to
        // see that the buyers list leaves out clients without contracts.
        exportadora = crearCliente(ClientePrueba("EXPORTADORA SUR").nro(22));
        empresa = crearCliente(ClientePrueba("COOPERATIVA PRUEBA").nro(99999));
        corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(30));
        intermediario = crearCliente(ClientePrueba("INTERMEDIARIO NORTE").nro(31));
        maiz = crearContrato(ContratoPrueba("C-100", aceitera, 2).corredor(corredor).cosecha("2023/2024").pactados(100000)
                                 .columna("ObservFij", "A FIJAR EN MARZO"));
        soja = crearContrato(ContratoPrueba("C-200", aceitera, 3).corredor(corredor).cosecha("2023/2024").pactados(60000).exportacion());
        propio = crearContrato(ContratoPrueba("C-300", empresa, 2).corredor(corredor).cosecha("2023/2024").pactados(20000));
        // The order accounts of the waybills feed the last two lists: the intermediary is first in
        // both waybills, and the oil mill is second in this one.
        const qint64 cp101 = crearCartaPorte(CartaPortePrueba(1, 101).especie(2).columna("PesoNetoCarga", 30100).kilos(30000)
                                                 .columna("CtaOrden1Id", intermediario).columna("CtaOrden2Id", aceitera));
        const qint64 cp102 = crearCartaPorte(CartaPortePrueba(1, 102).especie(2).columna("PesoNetoCarga", 29600).kilos(29500)
                                                 .columna("CtaOrden1Id", intermediario).columna("NroR", 95).columna("prefijor", 1));
        // The two observations come out joined by a space in the sale row, as "FC-A-0003-00000512
        // CONTADO".
        const qint64 fijacion = crearFijacion(FijacionPrueba(maiz, QDate(2024, 3, 10), 40000).precio(21500)
                                                  .observaciones("FC-A-0003-00000512", "CONTADO"));
        const qint64 liquidacion = crearComprobanteCorredor(ComprobanteCorredorPrueba(maiz, 8, QDate(2024, 3, 12)).fijacion(fijacion)
                                                                .observaciones("LIQ. PRIMARIA 3-77"));
        // The only movement before 1 March. Its 20000 kilos are the earlier balance expected in
        // the summaries of the period.
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 2, 20)).entrega(20000, 1, 90));
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 4)).entrega(30000, 1, 101, cp101));
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 8)).entrega(29500, 1, 102, cp102));
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 9)).entrega(0, 1, 103));   // en cero: no sale
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).venta(40000).fijacion(fijacion));
        // Dated 10 March like the fixing, although its voucher is of 12 March. Its Debe and Haber
        // come out as zero, so the 40000 kilos settled here do not count a second time after the
        // sale.
        crearMovimientoKg(MovimientoKgPrueba(maiz, QDate(2024, 3, 10)).tipo(2).comprobante(8, QDate(2024, 3, 12), 3, 77)
                              .liquidacion(40000, 21500, 8600000, -43000).fijacion(fijacion).deCorredor(liquidacion)
                              .columna("Nro", fijacion));
        crearMovimientoKg(MovimientoKgPrueba(soja, QDate(2024, 3, 11)).entrega(31040, 1, 104));
        crearMovimientoKg(MovimientoKgPrueba(propio, QDate(2024, 3, 5)).entrega(15000, 1, 105));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
    /// Lo que pidió imprimir el miembro: el único pedido del grabador.
    static PedidoReporte UnPedido(const GrabadorReportes::Guardia& g) {
        // EXPECT notes the failure and goes on, so the empty case is handled next; an empty
        // request is returned instead of reading a front that does not exist.
        EXPECT_EQ(g->Pedidos.size(), 1u);
        return g->Pedidos.empty() ? PedidoReporte() : g->Pedidos.front();
    }
    QStringList Exportado(const PedidoReporte& p) {
        // Uninstalls the recorder, so it has to be called after UnPedido, with the copy that one
        // returned.
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
    }
    static QDate Del(int dia) { return QDate(2024, 3, dia); }

    qint64 aceitera = 0, exportadora = 0, empresa = 0, corredor = 0, intermediario = 0, maiz = 0, soja = 0, propio = 0;
};

// The same call prints report 35 or report 9, and the flag porFecha alone decides which; the
// limits of the period travel as FLD3 and FLD4.
TEST_P(ResumenesKilos, ElResumenPorFechaYPorContratoConElSaldoAnteriorDeCadaCereal) {
    for (const bool porFecha : {true, false}) {
        GrabadorReportes::Guardia g;
        clsCtaCteKg kg;
        ASSERT_TRUE(kg.GetResumenKg(Del(1), Del(15), aceitera, 0, 0, 0, QString(), porFecha, false, false, false, false));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, porFecha ? 35 : 9);
        EXPECT_TRUE(p.Preview);
        EXPECT_EQ(p.Valor("FLD3")->toString(), "01/03/2024");
        EXPECT_EQ(p.Valor("FLD4")->toString(), "15/03/2024");
        EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado(porFecha ? "tests/grain/esperados/35.txt" : "tests/grain/esperados/9.txt"));
    }
}

TEST_P(ResumenesKilos, LosRenglonesEnCeroSalenSoloConComprobanteYLaCartaReemplazadaConLaOpcion) {
    clsCtaCteKg kg;
    // Sets the option on or off in each call, so neither result depends on the call before it.
    const auto filas = [&](bool reemplazo) {
        if (reemplazo) Opciones::Activar("InstCartaPorteReemplazo");
        else Opciones::Apagar("InstCartaPorteReemplazo");
        GrabadorReportes::Guardia g;
        // The trailing blank in the harvest is deliberate: it still has to match contracts stored
        // as "2023/2024".
        kg.GetResumenKg(Del(1), Del(15), aceitera, maiz, 0, 2, "2023/2024 ", false, false, false, false, false);
        return FilasTexto(UnPedido(g).Filas, {"NombreP", "Movimiento", "NRO", "Debe:N", "Haber:N", "Observaciones", "SaldoAnt:N"});
    };
    // Waybill 103 has zero kilos and no voucher and is missing; the settlement has zero kilos too
    // but does have a voucher, so it stays.
    EXPECT_EQ(filas(false), (QStringList{"REMITO|REMITO|0001-00000101|30000.00|0.00||20000.00",
                                         "REMITO|REMITO|0001-00000102|29500.00|0.00||20000.00",
                                         "VENTA|VENTA||0.00|40000.00|FC-A-0003-00000512 CONTADO|20000.00",
                                         "VENTA|LIQUIDACION PRIMARIA|0003-00000077|0.00|0.00|LIQ. PRIMARIA 3-77|20000.00"}));
    // Waybill 102 is the one with NroR 95, and with the option on that number appears as its
    // observation.
    EXPECT_EQ(filas(true).at(1), "REMITO|REMITO|0001-00000102|29500.00|0.00|Reemp.95|20000.00");
}

TEST_P(ResumenesKilos, SinMovimientosListaLosContratosConSuSaldoYSinContratosLoDice) {
    {
        GrabadorReportes::Guardia g;
        // April has no movements, so each contract comes as one row with its balance: for maize
        // 20000 + 30000 + 29500 - 40000 = 39500, for soy 31040.
        ASSERT_TRUE(clsCtaCteKg().GetResumenKg(QDate(2024, 4, 1), QDate(2024, 4, 30), aceitera, 0, 0, 0, QString(), false, false, false,
                                               false, false));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, 9);
        EXPECT_EQ(FilasTexto(p.Filas, {"NombreP", "ContratoId", "Cereal", "Corredor", "Debe:N", "Haber:N", "SaldoAnt:N", "NRO", "FMovimiento"}),
                  (QStringList{QStringLiteral("SIN MOVIMIENTOS|%1|MAIZ|CORREDORES UNIDOS|0.00|0.00|39500.00||").arg(maiz),
                               QStringLiteral("SIN MOVIMIENTOS|%1|SOJA|CORREDORES UNIDOS|0.00|0.00|31040.00||").arg(soja)}));
    }
    // Solo salidas deja afuera los contratos de la empresa; recibidos, solo si se piden todos.
    basConexiones::EjecutarDirecto("UPDATE Contratos SET Recibido = 1 WHERE ContratoId = ?", {soja});
    for (const bool todos : {false, true}) {
        GrabadorReportes::Guardia g;
        clsCtaCteKg().GetResumenKg(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 0, 0, 0, QString(), false, true, todos, false, false);
        // A single MAIZ row means that C-300, also maize but with the company itself as buyer, was
        // left out. The soy contract, marked as received above, returns only when all are asked
        // for.
        EXPECT_EQ(FilasTexto(UnPedido(g).Filas, {"Comprador", "Cereal"}),
                  todos ? (QStringList{"TODOS |MAIZ", "TODOS |SOJA"}) : QStringList{"TODOS |MAIZ"});
    }
    // Ningún contrato: el mensaje, y nada impreso.
    GrabadorReportes::Guardia g;
    dialogos().Limpiar();
    EXPECT_FALSE(clsCtaCteKg().GetResumenKg(Del(1), Del(15), exportadora, 0, 0, 0, QString(), true, false, false, false, false));
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos para mostrar"));
}

TEST_P(ResumenesKilos, ElOrdenPorContratoEsElDeLaOpcion) {
    // Created last but with the lowest number, so that order by number and order of creation give
    // different lists.
    const qint64 otro = crearContrato(ContratoPrueba("C-050", exportadora, 2).corredor(corredor));
    crearMovimientoKg(MovimientoKgPrueba(otro, Del(6)).entrega(1000, 1, 106));
    const auto contratos = [&] {
        GrabadorReportes::Guardia g;
        clsCtaCteKg().GetResumenKg(Del(1), Del(15), 0, 0, 0, 2, QString(), false, false, false, false, false);
        QStringList l = FilasTexto(UnPedido(g).Filas, {"NroContrato"});
        // There is one row per movement; removing repeats keeps the first appearance of each
        // contract, and so the order of the report.
        l.removeDuplicates();
        return l;
    };
    EXPECT_EQ(contratos(), (QStringList{"C-050", "C-100", "C-300"}));
    Opciones::Activar("InstOrdenPorContrato");
    // With the option on, the list no longer follows the contract number: C-050 moves from first
    // to last.
    EXPECT_EQ(contratos(), (QStringList{"C-100", "C-300", "C-050"}));
}

TEST_P(ResumenesKilos, LaSeleccionYLosComprobantesDeCorredores) {
    {
        GrabadorReportes::Guardia g;
        // With the detail asked for, the report must not receive ALTA at all; the test looks for
        // its absence, not for a 0.
        ASSERT_TRUE(clsCtaCteKg().GetResumenKgSeleccion(Del(1), Del(15), aceitera, 0, 0, 0, true, 0, "2023/2024"));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, 10);
        EXPECT_FALSE(p.Valor("ALTA").has_value());
        EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/10.txt"));
    }
    {
        // Sin el detalle, ALTA = 1 y solo los totales; sin cosecha, "Todas".
        GrabadorReportes::Guardia g;
        clsCtaCteKg().GetResumenKgSeleccion(Del(1), Del(15), aceitera, 0, 3, 1, false, corredor, QString());
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Valor("ALTA")->toInt(), 1);
        EXPECT_EQ(p.Valor("FLDCosecha")->toString(), "Todas");
        // Only the soy delivery of the period is listed. The 20000.00 can come only from the
        // February delivery, which belongs to the maize contract, so this earlier balance is not
        // taken by cereal.
        EXPECT_EQ(FilasTexto(p.Filas, {"Cereal", "NRO", "Debe:N", "saldoAnt:N"}), QStringList{"SOJA|0001-00000104|31040.00|20000.00"});
    }
    {
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(clsCtaCteKg().GetResumenComprobantes(Del(1), Del(15), aceitera, 0, 0, 0, QString(), false, false));
        const PedidoReporte p = UnPedido(g);
        EXPECT_EQ(p.Numero, 22);
        EXPECT_EQ(p.Valor("FLDTIPO")->toString(), "LIQUIDACION PRIMARIA");
        EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado("tests/grain/esperados/22.txt"));
    }
    // Por la fecha de la fijación (la del 10/03): con un período que no la toma, nada.
    GrabadorReportes::Guardia g;
    // Clears earlier messages, so that the one looked for at the end comes from these two calls.
    dialogos().Limpiar();
    EXPECT_TRUE(clsCtaCteKg().GetResumenComprobantes(Del(10), Del(10), 0, maiz, 8, 2, "2023/2024", false, true));
    // The voucher is dated 12 March, inside this period, while its fixing of 10 March is outside.
    // Returning false shows that the date of the fixing decides. The single request counted below
    // is that of the previous call.
    EXPECT_FALSE(clsCtaCteKg().GetResumenComprobantes(Del(11), Del(15), 0, maiz, 8, 2, "2023/2024", true, false));
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(ResumenesKilos, LasSumasAnterioresYLasListasDePartes) {
    clsCtaCteKg kg;
    Importe debe, haber;
    // The limit is strict: 20000 + 30000 + 29500 = 79500 received before the 10th, and the sale
    // made on the 10th itself is not in yet.
    kg.getMovimientosAnteriores(Del(10), maiz, debe, haber);
    EXPECT_EQ(debe, Importe(79500));
    EXPECT_EQ(haber, Importe());
    kg.getMovimientosAnteriores(Del(13), maiz, debe, haber);
    EXPECT_EQ(haber, Importe(40000));
    // debe and haber still hold 79500 and 40000 from the call before. An unknown contract has to
    // set both to zero, not leave them as they were.
    kg.getMovimientosAnteriores(Del(13), 987654, debe, haber);
    EXPECT_EQ(debe, Importe());
    EXPECT_EQ(haber, Importe());

    const auto nombres = [](Recordset r) { return FilasTexto(r, {"Nombre"}); };
    // The names come in alphabetical order, without EXPORTADORA SUR, which has no contracts.
    EXPECT_EQ(nombres(kg.getCompradores()), (QStringList{"ACEITERA DEL PARANA", "COOPERATIVA PRUEBA"}));
    EXPECT_EQ(FilasTexto(kg.getCompradores(), {"ClienteId"}), (QStringList{QString::number(aceitera), QString::number(empresa)}));
    // Of the two buyers only the oil mill has an export contract, C-200.
    EXPECT_EQ(nombres(kg.getCompradoresE()), QStringList{"ACEITERA DEL PARANA"});
    EXPECT_EQ(nombres(kg.getCorredores()), QStringList{"CORREDORES UNIDOS"});
    EXPECT_EQ(nombres(kg.getCorredoresE()), QStringList{"CORREDORES UNIDOS"});
    // Two waybills name this intermediary, and the list shows it once.
    EXPECT_EQ(nombres(kg.getIntermediarios()), QStringList{"INTERMEDIARIO NORTE"});
    EXPECT_EQ(nombres(kg.getResComercial()), QStringList{"ACEITERA DEL PARANA"});
}

} // namespace

ERP_INSTANCIAR_MOTORES(ResumenesKilos);
