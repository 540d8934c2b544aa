#pragma once
// Los datos de las pruebas de los resúmenes y de los impresos de las cartas: las partes (la empresa,
// la de las anuladas, un productor, un transportista con su camión, un comprador, un corredor, un
// entregador y un intermediario), el campo del productor en Casilda, la planta del comprador en
// Rosario (establecimiento 12345, también su domicilio fiscal), el domicilio fiscal del productor, un contrato de maíz y cuatro cartas de marzo de 2024: dos
// entradas (345 del productor, 346 de la empresa por cuenta del intermediario), una salida (347) y
// una anulada (348). Lo impreso se compara con el texto exportado escrito a mano en
// tests/grain/esperados.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "grain/basCartasPorte.h"
#include "reports/GrabadorReportes.h"
#include <functional>

class PruebaListadosCartas : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'SANTA FE')");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (7, 'CASEROS')");
        basConexiones::EjecutarDirecto(
            "INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (21405, 'CASILDA', 12, 7)");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId) VALUES (21500, 'ROSARIO', 12)");
        empresa = crearCliente(ClientePrueba("COOPERATIVA PRUEBA").nro(basCartasPorte::CuentaEmpresa).cuit("30-11111111-5"));
        anulados = crearCliente(ClientePrueba("ANULADO").nro(basCartasPorte::CuentaAnulados));
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(3).cuit("20-11111111-2"));
        transportista = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20).cuit("30-22222222-3")
                                         .columna("Calle", "RUTA 33").columna("Nro", 120).columna("Localidad", "CASILDA"));
        comprador = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(40).cuit("30-44444444-5"));
        corredor = crearCliente(ClientePrueba("CORREDORES UNIDOS").nro(42).cuit("30-42424242-4"));
        entregador = crearCliente(ClientePrueba("ENTREGAS SA").nro(60));
        intermediario = crearCliente(ClientePrueba("CANJE SRL").nro(70).cuit("30-70707070-7"));
        camion = crearCamion(CamionPrueba(transportista, "AE512RT").acoplado("AF100ZZ").chofer("RIVAS HECTOR").columna("CUIL", "20-33333333-3"));
        campo = crearFila("ClientesCampos", "ClienteCampoId",
                          {{"ClienteId", productor}, {"Nombre", "LA ESPERANZA"}, {"CalleRuta", "RUTA 33 KM 5"}, {"CodPostal", "2170"},
                           {"ONCCALocalidadId", 21405}, {"KmaPlanta", 80}});
        planta = crearFila("ClientesCampos", "ClienteCampoId",
                           {{"ClienteId", comprador}, {"Nombre", "PUERTO"}, {"CalleRuta", "AV. COSTANERA"}, {"Nro", 500},
                            {"NroEstablecimiento", "12345"}, {"ONCCALocalidadId", 21500}, {"cuit", "30-44444444-5"}});
        crearFila("ClientesCampos", "ClienteCampoId",
                  {{"ClienteId", productor}, {"Nombre", "DOMICILIO FISCAL"}, {"CalleRuta", "BELGRANO"}, {"Nro", 1450},
                   {"ONCCALocalidadId", 21405}, {"EsDomicilioFiscal", 1}});
        contrato = crearContrato(ContratoPrueba("C-15", comprador, 2).corredor(corredor).cosecha("2023/2024").pactados(500000));
        a = Carta(2, 345, QDate(2024, 3, 12), 30000).remitente(productor).columna("ProductorId", productor).id();
        b = Carta(1, 346, QDate(2024, 3, 14), 28000).remitente(empresa).columna("CtaOrden1Id", intermediario).id();
        c = Carta(5, 347, QDate(2024, 3, 13), 20000).remitente(empresa).columna("CompradorId", comprador).id();
        d = Carta(2, 348, QDate(2024, 3, 14), 0).remitente(anulados).columna("DestinatarioId", anulados).id();
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }

    /// Una carta del camión del transportista, del campo del productor a la planta del comprador,
    /// con el contrato, su corredor y el entregador; sus pesos llevan `neto` descargado.
    struct NuevaCarta {
        PruebaListadosCartas* p;
        CartaPortePrueba c;
        NuevaCarta& remitente(qint64 id) { c.remitente(id); return *this; }
        NuevaCarta& columna(const QString& n, const QVariant& v) { c.columna(n, v); return *this; }
        qint64 id() { return crearCartaPorte(c); }
    };
    NuevaCarta Carta(int tipo, qint64 nro, const QDate& emision, qint64 neto) {
        CartaPortePrueba c(1, nro);
        c.tipo(tipo).emision(emision).especie(2).transportista(transportista).camion(camion).origen(campo)
            .columna("DestCampoId", planta).columna("DestDomFiscalId", planta).columna("PlantaId", planta).columna("DestinatarioId", comprador).columna("ContratoId", contrato)
            .columna("CorredorId", corredor).columna("EntregadorId", entregador).columna("Cosecha", "2023/2024").columna("CTG", "10100200300")
            .columna("CEE", "30711111112345").columna("PesoBrutoDescarga", neto + 15000).columna("PesoTaraDescarga", 15000).kilos(neto)
            .columna("PesoBrutoCarga", neto + 15200).columna("PesoTaraCarga", 15000).columna("PesoNetoCarga", neto + 200)
            .columna("Kgnetosaplic", neto).columna("TotalMermas", 200).columna("HumedadPje", 14.5).columna("HumedadKg", 120)
            .columna("ZarandeoKg", 80).columna("Observaciones", "SIN NOVEDAD");
        return {this, c};
    }

    /// Lo que pidieron imprimir (todos los pedidos, en orden).
    std::vector<PedidoReporte> Pedidos(const std::function<void()>& imprimir) {
        GrabadorReportes::Guardia reportes;
        imprimir();
        std::vector<PedidoReporte> p = reportes->Pedidos;
        GrabadorReportes::Instalar(nullptr);
        return p;
    }
    /// Un pedido exportado a texto.
    QStringList Exportado(const PedidoReporte& p) { return ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores); }
    /// Lo que imprimió `imprimir` (un solo pedido del número dado), exportado a texto.
    QStringList Impreso(int numero, const std::function<void()>& imprimir) {
        const std::vector<PedidoReporte> p = Pedidos(imprimir);
        EXPECT_EQ(p.size(), 1u);
        if (p.size() != 1) return {};
        EXPECT_EQ(p.at(0).Numero, numero);
        return Exportado(p.at(0));
    }
    /// El texto esperado del diseño (con ERP_ESCRIBIR_ESPERADOS lo escribe: para revisarlo a mano).
    static QStringList Esperado(int numero, const QStringList& obtenido) {
        const QString ruta = QStringLiteral("tests/grain/esperados/%1.txt").arg(numero);
        if (qEnvironmentVariableIsSet("ERP_ESCRIBIR_ESPERADOS")) {
            QFile f(QStringLiteral(ERP_FUENTES "/") + ruta);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(obtenido.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        return PruebaReportes::TextoEsperado(ruta);
    }
    static QVariant Valor(const PedidoReporte& p, const QString& nombre) {
        for (const auto& [n, v] : p.Valores)
            if (n == nombre) return v;
        return QVariant();
    }

    qint64 empresa = 0, anulados = 0, productor = 0, transportista = 0, comprador = 0, corredor = 0, entregador = 0, intermediario = 0,
           camion = 0, campo = 0, planta = 0, contrato = 0, a = 0, b = 0, c = 0, d = 0;
};
