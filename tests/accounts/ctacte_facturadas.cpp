// El resumen impreso con los remitos vistos como facturas: los remitos facturados, los recibos
// rehechos con lo que cancelaron y la proporción facturada del período.
#include "ctacte_prueba.h"
#include "IvaPrueba.h"
#include "core/base/Dialogos.h"
#include "reports/clsReportServer.h"
#include <QDir>

namespace {

class FacturadasCtaCte : public PruebaCtaCte {
protected:
    qint64 perez = 0, gomez = 0;
    void SetUp() override {
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
        crearTipoComprobante(99, "REMITO");
        crearTipoComprobante(2, "RECIBO");
        Opciones::Activar("optStatementInvoicedView");
    }
    /// Un renglón de DetFac: tipo, letra, punto de venta, número, renglón, referencia, total, cantidad, parte.
    void Renglon(const char* tipo, const char* letra, int suc, int numero, int sub, const char* referencia, const char* total,
                 const char* cantidad, qint64 parte, const char* fecha = "10/03/2024") {
        crearFila("DetFac", "subnum_d",
                  {{"tipooo_d", tipo}, {"letraa_d", letra}, {"sucurs_d", suc}, {"numero_d", numero}, {"subnum_d", sub},
                   {"remfac_d", QString::fromLatin1(referencia)}, {"totall_d", QVariant::fromValue(Importe::DesdeTexto(total))},
                   {"cantid_d", QVariant::fromValue(Importe::DesdeTexto(cantidad))}, {"codcli_d", parte},
                   {"fecemi_d", QDateTime(Dia(fecha), QTime(0, 0))}});
    }
    /// Una factura de TotFac.
    void Factura(int numero, qint64 parte, const char* total) {
        crearFila("TotFac", "numero_t",
                  {{"tipooo_t", "FC"}, {"letraa_t", "A"}, {"sucurs_t", 20}, {"numero_t", numero}, {"codcli_t", parte},
                   {"totall_t", QVariant::fromValue(Importe::DesdeTexto(total))}});
    }
    /// Una línea de aplicación del recibo `nro` sobre la fila `ctacte`.
    void Aplicacion(int nro, qint64 ctacte, const char* debe, const char* haber, const char* saldo) {
        const qint64 ap = crearFila("AplicacionesPago", "AplicacionPagoId", {{"ClienteId", perez}});
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", ap}, {"MoNumero", ctacte}, {"MoCliente", 15}, {"Debe", QVariant::fromValue(Importe::DesdeTexto(debe))},
                   {"Haber", QVariant::fromValue(Importe::DesdeTexto(haber))}, {"Saldo", QVariant::fromValue(Importe::DesdeTexto(saldo))}});
        const qint64 caja = Caja(2, perez, "20/03/2024", 1, nro);
        basConexiones::EjecutarDirecto("UPDATE MovCaja SET AplicacionPagoId = ? WHERE MovCajaId = ?", {ap, caja});
    }
    /// Las filas del resumen pendiente de la parte (con la opción, también las canceladas).
    Recordset Resumen(qint64 parte) {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p;
        p.lngClienteid = parte;
        p.dteDesde = D;
        p.dtehasta = H;
        p.blnpendiente = true;
        return cc.FilasResumenImpreso(p);
    }
};

TEST_P(FacturadasCtaCte, LosRemitosPasanASerSusFacturasYLosRecibosLoQueCancelaron) {
    qint64 remito101 = 0;
    // Remitos: 101 y 102 facturados por la misma factura 7 (101 con dos renglones que la nombran),
    // 103 facturado a otra parte, 104 sin referencias, 105 con una referencia que no es factura,
    // 106 sin renglones, 107 con una factura que no existe. Sus renglones no son de la parte (la
    // proporción del período queda en 1).
    fila(perez, "02/03/2024", &remito101).tipo(99).numero("R", 20, 101).debe(500).cancelado();
    Renglon("RS", "R", 20, 101, 1, "FC-A-20-7", "250", "5", 0);
    Renglon("RS", "R", 20, 101, 2, "FC-A-20-7", "250", "5", 0);
    fila(perez, "03/03/2024").tipo(99).numero("R", 20, 102).debe(300);
    Renglon("RS", "R", 20, 102, 1, "FC-A-20-7", "300", "6", 0);
    fila(perez, "04/03/2024").tipo(99).numero("R", 20, 103).debe(200);
    Renglon("RS", "R", 20, 103, 1, "FC-A-20-8", "200", "2", 0);
    fila(perez, "05/03/2024").tipo(99).numero("R", 20, 104).debe(150);
    Renglon("RS", "R", 20, 104, 1, "", "150", "1", 0);
    fila(perez, "06/03/2024").tipo(99).numero("R", 20, 105).debe(90);
    Renglon("RS", "R", 20, 105, 1, "X-55", "90", "1", 0);
    Renglon("RS", "R", 20, 105, 2, "FC-A-20-7", "90", "1", 0);
    fila(perez, "07/03/2024").tipo(99).numero("R", 20, 106).debe(60);
    fila(perez, "07/03/2024").tipo(99).numero("R", 20, 108).debe(40);
    Renglon("RS", "R", 20, 108, 1, "FC-A-20-99", "40", "1", 0);
    Factura(7, perez, "780");
    Factura(8, gomez, "200");
    // Un recibo anterior al período que vence en él pasa como está; uno sin aplicaciones vale su
    // haber por la proporción (1), a enteros con las mitades al par; uno en dos filas con
    // aplicaciones se rehace una vez: del remito 101 (punto de venta 20) lo facturado menos el saldo
    // de la línea, y de una nota de débito (otro punto de venta) su debe menos su haber.
    fila(perez, "10/02/2024").vence("05/03/2024").tipo(2).numero("X", 1, 50).haber(120);
    fila(perez, "12/03/2024").tipo(2).numero("X", 1, 60).haber(Importe::DesdeTexto("1000.50"));
    fila(perez, "14/03/2024").tipo(2).numero("X", 1, 61).haber(300);
    fila(perez, "14/03/2024").tipo(2).numero("X", 1, 61).haber(200);
    qint64 debito = 0;
    fila(perez, "01/03/2024", &debito).tipo(6).numero("A", 3, 9).debe(25).cancelado();
    Aplicacion(61, remito101, "500", "0", "30");
    Aplicacion(61, debito, "25", "0", "0");
    // Las demás filas pasan como están (comprobante y artículo recortados).
    fila(perez, "15/03/2024").tipo(5).numero("A", 1, 70).debe(70).detalle("FLETE   ");

    clsCtaCte cc;
    Recordset rs = cc.FilasReporteCambiado(Resumen(perez));
    EXPECT_EQ(Filas(rs, {"Comprobante", "Articulo", "TipoComprobanteId:N", "Debe:N", "Haber:N"}),
              (QStringList{"X 0001-00000050|RECIBO|2.00|0.00|120.00",
                           "A 0003-00000009|NOTA DE DEBITO|6.00|25.00|0.00",
                           "A 0020-00000007|FACTURA|10.00|780.00|0.00",
                           "R 0020-00000105|REMITO|99.00|90.00|0.00",
                           "X 0001-00000060|RECIBO|10.00|0.00|1000.00",
                           "X 0001-00000061|RECIBO|10.00|0.00|775.00",
                           "A 0001-00000070|FLETE|5.00|70.00|0.00"}));
    // Los datos de la parte y el período en cada fila (los lee el 150).
    rs.MoveFirst();
    EXPECT_EQ(Importe::Desde(rs.Valor("clienteid")), Importe(perez));
    EXPECT_EQ(Importe::Desde(rs.Valor("nroctacte")), Importe(15));
    EXPECT_EQ(rs.Valor("cliente").toString(), "PEREZ JUAN");
    EXPECT_EQ(rs.Valor("dteDesde").toDateTime().date(), D);
    EXPECT_EQ(rs.Valor("dtehasta").toDateTime().date(), H);
    EXPECT_TRUE(rs.Valor("SandoIni").isNull());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) EXPECT_FALSE(rs.Valor("Cance").toBool());
    // El 150 (con sus rutinas de saldos y el subreporte por detalle) se imprime con estas filas.
    clsReportServer srv;
    EXPECT_TRUE(srv.ExportReport(150, rs, "TXT", QDir(carpeta()).filePath("facturadas.txt")));
}

TEST_P(FacturadasCtaCte, UnReciboSinAplicacionesValeSuHaberPorLaProporcionFacturada) {
    struct Caso {
        const char* nombre;
        std::function<void()> renglones;
        const char* haber;
    };
    const std::vector<Caso> casos = {
        {"sin renglones con referencia: proporción 1", [] {}, "1001.50|1002.00"},
        {"remitos con referencia y ninguna factura: 0",
         [this] { Renglon("RS", "R", 20, 201, 1, "FC-A-20-1", "400", "4", perez); }, "1001.50|0.00"},
        {"facturado 500 de 1000 y 4 de 10 unidades: 0,4 × 0,5",
         [this] {
             Renglon("RS", "R", 20, 202, 1, "FC-A-20-2", "1000", "10", perez);
             Renglon("FC", "A", 20, 2, 1, "RS-R-20-202", "500", "4", perez);
             // No cuentan: otro punto de venta, anulado, sin referencia o fuera del período.
             Renglon("RS", "R", 30, 203, 1, "FC-A-20-3", "900", "9", perez);
             crearFila("DetFac", "subnum_d", {{"tipooo_d", "RS"}, {"letraa_d", "R"}, {"sucurs_d", 20}, {"numero_d", 204}, {"subnum_d", 1},
                                              {"remfac_d", "FC-A-20-4"}, {"totall_d", 900}, {"cantid_d", 9}, {"codcli_d", perez},
                                              {"estado_d", "B"}, {"fecemi_d", QDateTime(Dia("10/03/2024"), QTime(0, 0))}});
             Renglon("RS", "R", 20, 205, 1, "", "900", "9", perez);
             Renglon("RS", "R", 20, 206, 1, "FC-A-20-6", "900", "9", perez, "10/04/2024");
         },
         "1001.50|200.00"},
    };
    int nro = 300;
    for (const Caso& c : casos) {
        basConexiones::EjecutarDirecto("DELETE FROM DetFac");
        basConexiones::EjecutarDirecto("DELETE FROM CtaCte");
        c.renglones();
        fila(perez, "12/03/2024").tipo(2).numero("X", 1, ++nro).haber(Importe::DesdeTexto("1001.50"));
        Recordset entrada = Resumen(perez);
        clsCtaCte cc;
        Recordset rs = cc.FilasReporteCambiado(entrada);
        ASSERT_EQ(rs.RecordCount(), 1) << c.nombre;
        rs.MoveFirst();
        entrada.MoveFirst();
        EXPECT_EQ(Importe::Desde(entrada.Valor("Haber")).Texto() + "|" + Importe::Desde(rs.Valor("Haber")).Texto(), QString(c.haber)) << c.nombre;
    }
}

TEST_P(FacturadasCtaCte, ElResumenPendienteDeUnaParteImprimeLaVistaFacturada) {
    fila(perez, "02/03/2024").tipo(99).numero("R", 20, 101).debe(500).cancelado();
    Renglon("RS", "R", 20, 101, 1, "FC-A-20-7", "500", "5", 0);
    Factura(7, perez, "480");
    struct Caso {
        const char* nombre;
        bool pendiente, excel, opcion;
        int reporte;
        QString primera;   // el comprobante de la primera fila impresa
    };
    for (const Caso& c : {Caso{"pendientes: la vista facturada", true, false, true, 150, "A 0020-00000007"},
                          Caso{"todo: el 150 común", false, false, true, 150, "R 0020-00000101"},
                          Caso{"planilla: el 194", true, true, true, 194, "R 0020-00000101"},
                          Caso{"sin la opción: solo lo pendiente", true, false, false, -1, ""}}) {
        if (!c.opcion) Opciones::Limpiar();
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            clsCtaCte::PedidoImpreso p;
            p.lngClienteid = perez;
            p.dteDesde = D;
            p.dtehasta = H;
            p.blnpendiente = c.pendiente;
            p.Excel = c.excel;
            p.sngInteres = 3;
            cc.ResumenImpreso(p);
        });
        if (c.reporte < 0) {
            // Sin la opción lo pendiente deja afuera el remito cancelado: no hay nada que imprimir.
            EXPECT_TRUE(pedidos.empty()) << c.nombre;
            EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"}) << c.nombre;
            continue;
        }
        ASSERT_EQ(pedidos.size(), 1u) << c.nombre;
        EXPECT_EQ(pedidos[0].Numero, c.reporte) << c.nombre;
        EXPECT_TRUE(pedidos[0].Preview);
        EXPECT_EQ(Filas(pedidos[0].Filas, {"Comprobante"}).value(0), c.primera) << c.nombre;
        // La vista facturada tiene su propio servidor de reportes: sin los datos de encabezado.
        EXPECT_EQ(pedidos[0].Valor("Alta").has_value(), c.primera != "A 0020-00000007") << c.nombre;
    }
}

ERP_INSTANCIAR_MOTORES(FacturadasCtaCte);

} // namespace
