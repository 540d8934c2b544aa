// Los impresos del vale de acarreo (7), el tique de pesada (37), las pesadas (87), las cartas por
// entregador (20), las transferencias entre contratos (38) y las aplicaciones a fijaciones (112): el
// texto exportado, comparado con el escrito a mano.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Importe.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "reports/GrabadorReportes.h"
#include <functional>

namespace {

// Builds its own small set of parties, fields and contracts instead of sharing the one of the
// listing tests. The expected texts depend on these names, numbers and weights, so changing one
// here means changing the text files too.
class ImpresosCartas : public PruebaCartasPorte {
protected:
    // The order follows the ids: the provinces come before their towns, the clients before the
    // truck, the fields and the contracts, because the later rows store the ids returned by the
    // earlier ones.
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        // The company data provider is set for the whole process, not for one test. TearDown puts
        // it back to null so that it does not reach later tests.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'SANTA FE')");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId) VALUES (21405, 'CASILDA', 12)");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId) VALUES (21500, 'ROSARIO', 12)");
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(3));
        transportista = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
        comprador = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(40));
        corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(42));
        entregador = crearCliente(ClientePrueba("ENTREGAS SA").nro(60));
        camion = crearCamion(CamionPrueba(transportista, "AE512RT").chofer("RIVAS HECTOR"));
        campo = crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", productor}, {"Nombre", "LA ESPERANZA"}, {"ONCCALocalidadId", 21405}});
        planta = crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", comprador}, {"Nombre", "PUERTO"}, {"ONCCALocalidadId", 21500}});
        contrato = crearContrato(ContratoPrueba("C-15", comprador, 2).corredor(corredor).pactados(500000));
        otro = crearContrato(ContratoPrueba("C-22", comprador, 2).corredor(corredor).pactados(300000));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
    /// Una carta del camión del transportista, del campo del productor a la planta del comprador.
    qint64 Carta(qint64 nro, const QDate& emision, qint64 neto) {
        // All the weights derive from neto. For 30000 the unloading is 45000 gross less 15000
        // tare, and the loading is 45200 less 15000, that is 30200 net. The fixed difference of
        // 200 kg lets an expected text show which of the two was printed.
        return crearCartaPorte(CartaPortePrueba(1, nro).emision(emision).especie(2).transportista(transportista).camion(camion)
                                   .origen(campo).columna("DestCampoId", planta).columna("DestinatarioId", comprador)
                                   .columna("ContratoId", contrato).columna("EntregadorId", entregador)
                                   .columna("PesoBrutoDescarga", neto + 15000).columna("PesoTaraDescarga", 15000).kilos(neto)
                                   .columna("PesoBrutoCarga", neto + 15200).columna("PesoTaraCarga", 15000).columna("PesoNetoCarga", neto + 200)
                                   .columna("Kgnetosaplic", neto));
    }
    /// Lo que imprimió `imprimir` (un solo pedido del número dado), exportado a texto.
    QStringList Impreso(int numero, const std::function<void()>& imprimir) {
        // The guard records report requests while it is in scope, so it must exist before imprimir
        // runs.
        GrabadorReportes::Guardia reportes;
        imprimir();
        EXPECT_EQ(reportes->Pedidos.size(), 1u);
        // EXPECT lets the function go on, so this return avoids at(0) on an empty list. The caller
        // then compares an empty text and fails as well.
        if (reportes->Pedidos.size() != 1) return {};
        const PedidoReporte p = reportes->Pedidos.at(0);
        EXPECT_EQ(p.Numero, numero);
        // The recorder is removed before exporting. The request was copied into p above, so its
        // rows and values remain available.
        GrabadorReportes::Instalar(nullptr);
        return ExportadoTxt(carpeta(), numero, p.Filas, p.Valores);
    }
    static QStringList Esperado(int numero) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/grain/esperados/%1.txt").arg(numero));
    }
    qint64 productor = 0, transportista = 0, comprador = 0, corredor = 0, entregador = 0, camion = 0, campo = 0, planta = 0, contrato = 0,
           otro = 0;
};

TEST_P(ImpresosCartas, ElValeDeAcarreoYLasPesadas) {
    const qint64 a = Carta(345, QDate(2024, 3, 12), 30000);
    // The waybill fields are written straight to the row because the card builder does not set
    // them. The first print then finds the card by its NroVale, 5101.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET NroVale = 5101, FVale = ?, KM = 120, TarifaVale = 12.5, ImporteVale = 3750, "
                                   "ObservacionVale = 'SIN DEMORAS' WHERE CartaPorteId = ?",
                                   {QDateTime(QDate(2024, 3, 12), QTime(0, 0)), a});
    Carta(346, QDate(2024, 3, 14), 28000);
    EXPECT_EQ(Impreso(7, [] { ClsCartasPorte().GetValeAcarreo(5101); }), Esperado(7));
    EXPECT_EQ(Impreso(87, [] { ClsCartasPorte().GetPesadas(QDate(2024, 3, 1), QDate(2024, 3, 15), 0, 2, 0); }), Esperado(87));
    ClsCartasPorte cp;
    // Report 37 prints the card loaded in the object, unlike 7 and 87, which select by ticket
    // number or by period.
    ASSERT_TRUE(cp.GetByKey(a));
    EXPECT_EQ(Impreso(37, [&] { cp.GetPrimerPesada(false); }), Esperado(37));
}

TEST_P(ImpresosCartas, LasCartasPorEntregadorLasTransferenciasYLasAplicaciones) {
    const qint64 a = Carta(345, QDate(2024, 3, 12), 30000), b = Carta(346, QDate(2024, 3, 14), 28000);
    // Card a alone receives an invoice number, so the data for report 20 holds one invoiced card
    // and one without an invoice.
    ClsCartasPorte().GrabarFacturaEntregador({{a, true, "A 0001-00000077"}});
    EXPECT_EQ(Impreso(20, [] { ClsCartasPorte().GetResumenEntregador(QDate(2024, 3, 1), QDate(2024, 3, 15), 0, 0, 0); }), Esperado(20));

    // Los renglones de entrega de las dos cartas, y una transferencia parcial de cada una.
    crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 12)).entrega(30000, 1, 345, a));
    crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 14)).entrega(28000, 1, 346, b));
    clsCtaCteKg kg;
    // The two amounts of a row add up to what its card delivered: 10000 + 20000 = 30000 for a, and
    // 28000 with nothing left for b. The deliveries above have to exist before they can be
    // transferred.
    kg.GrabarTransferencias({{QDate(2024, 3, 15), contrato, otro, Importe(10000), Importe(20000), a},
                             {QDate(2024, 3, 15), contrato, otro, Importe(28000), Importe(), b}},
                            contrato, otro);
    EXPECT_EQ(Impreso(38, [&] { kg.GetResumenTransferenciasImp(QDate(2024, 3, 1), QDate(2024, 3, 15), 0, 0, 0); }), Esperado(38));

    const qint64 fijacion = crearFijacion(FijacionPrueba(contrato, QDate(2024, 3, 15), 60000).precio(180));
    // Uses the 20000 kg of card a that stayed in the contract after the transfer: 15000 are
    // applied to the fixation and 5000 remain. Running it before the transfer would change those
    // figures.
    kg.GrabarAplicacionFijacion({{QDate(2024, 3, 15), contrato, fijacion, Importe(15000), Importe(5000), a}}, contrato, fijacion);
    EXPECT_EQ(Impreso(112, [&] { kg.GetAplicacionesFijacion(contrato, 0); }), Esperado(112));
}

} // namespace

// Registers the suite for the engines; without an instantiation the TEST_P cases above would not
// run.
ERP_INSTANCIAR_MOTORES(ImpresosCartas);
