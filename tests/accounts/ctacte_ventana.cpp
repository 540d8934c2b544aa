// La ventana "Cuenta Corriente" manejada como el usuario: "Consultar" con el saldo corrido y las
// cuatro cifras (todos los tipos, un tipo, solo a vencer, sin movimientos), las grillas de cheques con
// su total y su promedio, lo pendiente de facturar, lo abierto de la solapa de cobranzas, las cuentas
// protegidas por la búsqueda y por la cuenta siguiente, una cuenta grande que se escribe al
// desplazarse y la apertura desde el ítem del menú.
#include "ventana_prueba.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "PrincipalPrueba.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/sesion/basUsuarios.h"
#include "ledger/basCtaCte.h"
#include <QElapsedTimer>
#include <QThread>
#include <QAction>
#include <QScrollBar>
#include <tuple>
#include <vector>

using namespace PantallaPrueba;

namespace {

class VentanaCtaCte : public PruebaVentanaCtaCte {
protected:
    void TearDown() override {
        MDIMenu::SetIngreso({});
        principal_.reset();
        basUsuarios::CerrarSesion();
        PruebaVentanaCtaCte::TearDown();
    }
    /// Las filas del ejemplo: un saldo anterior de 1.000, en marzo una factura de 500 que vence en
    /// abril, una nota de crédito de 300 y una factura de 200 vencida.
    void Movimientos() {
        fila(perez, "10/02/2024").debe(1000);
        fila(perez, "05/03/2024").vence("30/04/2024").debe(500);
        fila(perez, "10/03/2024").haber(300).tipo(12);
        fila(perez, "20/03/2024").vence("25/03/2024").debe(200);
    }
    /// La corrida del resumen ordenado por el motor: el saldo de cada fila y las cuatro cifras
    /// (inicial, actual, vencido, a vencer) que la ventana tiene que mostrar.
    struct CorridaEsperada {
        QStringList saldos, cifras;
        int filas = 0;
    };
    static CorridaEsperada CorridaDelMotor(const clsCtaCte::PedidoResumen& p) {
        clsCtaCte cc;
        Recordset r = cc.ResumenCtaFecha(p);
        CorridaEsperada c;
        c.filas = r.RecordCount();
        const Importe inicial = Importe::Desde(r.Valor("SaldoIni"));
        Importe saldo = inicial, aVencer;
        for (; !r.Eof(); r.MoveNext()) {
            const Importe movimiento = Importe::Desde(r.Valor("Debe")) - Importe::Desde(r.Valor("Haber"));
            saldo += movimiento;
            if (!r.Valor("Vencimiento").isNull() && Importe::Desde(r.Valor("AVencer")) == Importe(1)) aVencer += movimiento;
            c.saldos << saldo.Formato();
        }
        c.cifras = {inicial.Formato(), saldo.Formato(), (saldo - aVencer).Formato(), aVencer.Formato()};
        return c;
    }
    std::unique_ptr<MDIMenu> principal_;
};

TEST_P(VentanaCtaCte, ConsultarCorreElSaldoYCalculaLasCuatroCifras) {
    Movimientos();
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    fila(gomez, "10/02/2024").debe(250);
    struct Caso {
        const char* titulo;
        qint64 parte, cuenta;
        int tipo;            // 0: "-- T O D O S --"
        int resumen;         // el OpData elegido
        QStringList detalle, saldo, cifras;   // cifras: inicial, actual, vencido, a vencer
    };
    const std::vector<Caso> casos = {
        {"todos los tipos", perez, 15, 0, 2, {"FACTURA", "NOTA DE CREDITO", "FACTURA"}, {"1,500.00", "1,200.00", "1,400.00"},
         {"1,000.00", "1,400.00", "900.00", "500.00"}},
        // Un tipo elegido empieza el saldo desde 0.
        {"un tipo", perez, 15, 12, 2, {"NOTA DE CREDITO"}, {"-300.00"}, {"0.00", "-300.00", "-300.00", "0.00"}},
        // Solo lo que vence después: sin saldo inicial y todo a vencer.
        {"solo a vencer", perez, 15, 0, 4, {"FACTURA"}, {"500.00"}, {"0.00", "500.00", "0.00", "500.00"}},
        // Sin movimientos: el saldo inicial tres veces y nada a vencer.
        {"sin movimientos", gomez, 16, 0, 2, {"SIN MOVIMIENTOS"}, {"250.00"}, {"250.00", "250.00", "250.00", "0.00"}},
    };
    FrmCtaCteFechas& w = Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Parte(c.parte, c.cuenta);
        basFunciones::Sn_PosicionarCombo(*w.cmbdata(0), c.tipo == 0 ? QVariant(QStringLiteral("-- T O D O S --")) : QVariant(c.tipo));
        w.OpData(c.resumen)->setChecked(true);
        Consultar();
        EXPECT_EQ(Celdas(*w.fgrData, "Detalle"), c.detalle);
        EXPECT_EQ(Celdas(*w.fgrData, "Saldo"), c.saldo);
        EXPECT_EQ(Cifras(), c.cifras);
        EXPECT_EQ(w.SSTab->currentIndex(), 0);
    }
    // Las columnas ocultas y los anchos del resumen.
    const Grilla& g = *w.fgrData;
    for (const char* oculta : {"ctacteid", "TipoComprobanteId", "SaldoIni"}) EXPECT_EQ(g.ColWidth(Columna(g, oculta)), 0) << oculta;
    EXPECT_EQ(g.ColWidth(1), 3480);
    EXPECT_EQ(g.ColWidth(9), 0);
    // Un cambio de fecha deja solo los títulos.
    w.DTPData(0)->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(g.Rows(), 1);
}

TEST_P(VentanaCtaCte, ElOrdenEnMemoriaEsElDelMotor) {
    // Empates de día, débitos y créditos, números vacíos, vencimientos vacíos y cancelados.
    for (const char* dia : {"05/03/2024", "05/03/2024", "01/03/2024", "20/03/2024"}) {
        fila(perez, dia).debe(100).numero("A", 1, 9);
        fila(perez, dia).haber(50).tipo(12);
        fila(perez, dia).haber(20).numero("A", 1, 3).vence("25/04/2024").cancelado();
        fila(perez, dia).debe(70).vence("10/03/2024");
    }
    fila(perez, "20/02/2024").vence("15/03/2024").debe(5);   // anterior que vence en el período
    for (const char* opcion : {"", "optAgreementAccounts"}) {
        Opciones::Limpiar();
        if (*opcion) Opciones::Activar(opcion);
        for (int caso = 0; caso < 3; ++caso) {
            SCOPED_TRACE(std::string(opcion) + " orden " + std::to_string(caso));
            clsCtaCte::PedidoResumen p;
            p.lngClienteId1 = perez;
            p.dteDesde = D;
            p.dtehasta = H;
            p.vencimiento = caso == 1;
            p.Cancelados = caso == 2;
            clsCtaCte cc;
            const QStringList delMotor = Filas(cc.ResumenCtaFecha(p), {"ctacteid"});
            p.sinOrden = true;
            Recordset leido = cc.ResumenCtaFecha(p);
            const auto orden = basLecturasCtaCte::OrdenEnMemoria(
                leido, {.vencimiento = p.vencimiento, .cancelados = p.Cancelados, .columnaVencimiento = *opcion ? "Vto" : "Vencimiento"});
            ASSERT_TRUE(orden.has_value());
            QStringList enMemoria;
            for (int f : *orden) {
                leido.SetAbsolutePosition(f + 1);
                enMemoria << Formato::Texto(leido.Valor("ctacteid"));
            }
            EXPECT_EQ(enMemoria, delMotor);
            EXPECT_EQ(delMotor.size(), 17);
        }
    }
    // Por fecha de carga no se ordena en memoria.
    clsCtaCte cc;
    Recordset r = cc.GetResumenCtaFecha(perez, D, H, 0, false, false, " 0", 0, false, false, false, false, true, false, false);
    EXPECT_FALSE(basLecturasCtaCte::OrdenEnMemoria(r, {.carga = true}).has_value());
}

TEST_P(VentanaCtaCte, LasGrillasDeChequesLlevanSuTotalYElPromedioDeDias) {
    crearFila("Bancos", "BancoId", {{"BancoId", "011"}, {"Nombre", "BANCO DE LA NACION"}});
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    // Diez cheques a 5, 10, 9, 7, 8, 9, 8, 9, 7 y 7 días del 31/03: 79 días, un promedio de 7,9.
    int n = 0;
    for (int dias : {5, 10, 9, 7, 8, 9, 8, 9, 7, 7}) {
        const QByteArray vence = H.addDays(dias).toString("dd/MM/yyyy").toLatin1();
        const QByteArray nro = QByteArray::number(1000 + ++n);
        Alta({.movCaja = recibo, .nro = nro.constData(), .fecha = "05/03/2024", .vence = vence.constData(), .importe = 100, .banco = "011"});
    }
    // Un rechazado: su renglón de caja lleva el número del cheque.
    const qint64 minuta = Caja(3, perez, "20/03/2024", 2, 88);
    Alta({.movCaja = recibo, .nro = "777", .fecha = "05/03/2024", .vence = "15/03/2024", .importe = Importe::DesdeTexto("1234.5"), .banco = "011",
          .estado = 6});
    crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", minuta}, {"Nro", 1}, {"NroCheque", "777"}});
    FrmCtaCteFechas& w = Abrir();
    Parte(perez, 15);
    Consultar();

    const Grilla& recibidos = *w.FgrCheques;
    ASSERT_EQ(recibidos.Rows(), 14);   // títulos, el rechazado, los diez, el total y el promedio
    EXPECT_EQ(recibidos.TextMatrix(1, 3), "777");
    EXPECT_EQ(recibidos.TextMatrix(12, 2), "Total");
    EXPECT_EQ(recibidos.TextMatrix(12, 5), "2,234.50");
    EXPECT_EQ(recibidos.TextMatrix(13, 2), "Promedio días de cheques");
    EXPECT_EQ(recibidos.TextMatrix(13, 6), "5");   // con el rechazado (-16 días): 63 / 11
    EXPECT_EQ(recibidos.CellBackColor(12, 3), QColor(239, 239, 241));
    EXPECT_TRUE(recibidos.CellFontBold(13, 6));
    EXPECT_FALSE(recibidos.CellFontBold(11, 6));
    EXPECT_EQ(recibidos.ColWidth(2), 3250);
    // Sin cheques entregados: ni total ni promedio.
    EXPECT_EQ(w.fgrChequesProp->Rows(), 1);
    // Los rechazados: el total solo, con el comprobante de caja oculto.
    const Grilla& rechazados = *w.fgrChequesRechazados;
    ASSERT_EQ(rechazados.Rows(), 3);
    EXPECT_EQ(rechazados.TextMatrix(1, 5), "1,234.50");
    EXPECT_EQ(rechazados.TextMatrix(2, 2), "Total");
    EXPECT_EQ(rechazados.ColWidth(Columna(rechazados, "MovCajaId")), 0);

    // El doble clic en un rechazado reimprime su comprobante de caja.
    QVariantList pedido;
    EntradaTemporal<clsCtaCte::RutinaImpresion> caja(clsCtaCte::RutinasImpresion(), "clsCajas.GetComprobante", [&](const QVariantList& a) {
        pedido = a;
        return QVariant(true);
    });
    w.fgrChequesRechazados->Select(1, 1);
    emit w.fgrChequesRechazados->DblClick();
    EXPECT_EQ(pedido, (QVariantList{minuta, false}));
    // Sin la rutina de la tesorería, el aviso.
    EntradaTemporal<clsCtaCte::RutinaImpresion> sinCaja(clsCtaCte::RutinasImpresion(), "clsCajas.GetComprobante");
    emit w.fgrChequesRechazados->DblClick();
    EXPECT_TRUE(Mostro(dialogos(), clsCtaCte::ReimpresionNoDisponible));
}

TEST_P(VentanaCtaCte, ElPromedioDeSieteDiasYNueveDecimosMuestraSiete) {
    crearFila("Bancos", "BancoId", {{"BancoId", "011"}, {"Nombre", "BANCO DE LA NACION"}});
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    const qint64 entrada = Caja(2, gomez, "01/03/2024", 1, 44);
    const qint64 orden = Caja(1, perez, "12/03/2024", 1, 12);
    int n = 0;
    for (int dias : {5, 10, 9, 7, 8, 9, 8, 9, 7, 7}) {
        const QByteArray vence = H.addDays(dias).toString("dd/MM/yyyy").toLatin1();
        const QByteArray nro = QByteArray::number(2000 + ++n);
        Alta({.movCaja = entrada, .nro = nro.constData(), .fecha = "12/03/2024", .vence = vence.constData(), .importe = 10, .banco = "011",
              .estado = 2, .egreso = orden});
    }
    FrmCtaCteFechas& w = Abrir();
    Parte(perez, 15);
    Consultar();
    const Grilla& entregados = *w.fgrChequesProp;
    ASSERT_EQ(entregados.Rows(), 13);
    EXPECT_EQ(entregados.TextMatrix(11, 5), "100.00");
    EXPECT_EQ(entregados.TextMatrix(12, 2), "Promedio de días cheques");
    EXPECT_EQ(entregados.TextMatrix(12, 6), "7");
    EXPECT_EQ(w.FgrCheques->Rows(), 1);
}

TEST_P(VentanaCtaCte, LoPendienteDeFacturarSonLosRemitosMenosLasDevoluciones) {
    auto cabecera = [&](const char* tipo, int numero, const char* fecha, const char* estado = "A") {
        crearFila("CabFac", "numero_c",
                  {{"tipooo_c", tipo}, {"letraa_c", "X"}, {"sucurs_c", 1}, {"numero_c", numero}, {"fecemi_c", QDateTime(Dia(fecha), QTime(0, 0))},
                   {"codcli_c", perez}, {"estado_c", estado}});
    };
    auto renglon = [&](const char* tipo, int numero, int sub, const char* cantidad, const char* total, const char* pendiente, const char* acreditar) {
        crearFila("DetFac", "subnum_d",
                  {{"tipooo_d", tipo}, {"letraa_d", "X"}, {"sucurs_d", 1}, {"numero_d", numero}, {"subnum_d", sub}, {"codart_d", 501},
                   {"codlis_d", 1}, {"codsub_d", 1}, {"cantid_d", QVariant::fromValue(Importe::DesdeTexto(cantidad))},
                   {"totall_d", QVariant::fromValue(Importe::DesdeTexto(total))}, {"penfac_d", QVariant::fromValue(Importe::DesdeTexto(pendiente))},
                   {"penacr_d", QVariant::fromValue(Importe::DesdeTexto(acreditar))}, {"codcli_d", perez}});
    };
    const qint64 articulo = crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", 501}, {"Nombre", "SEMILLA"}, {"afipivaid", 3}});
    crearFila("PreciosFac", "ListaId", {{"ListaId", 1}, {"SubListaId", 1}, {"ArticuloFacId", articulo}, {"PreUnitario", 10}});
    // Un remito con 4 de 10 unidades sin facturar (a 30 cada una) y un renglón sin cantidad.
    cabecera("RS", 1, "05/03/2024");
    renglon("RS", 1, 1, "10", "300", "4", "0");
    renglon("RS", 1, 2, "0", "50", "1", "0");
    cabecera("XS", 2, "06/03/2024");
    renglon("XS", 2, 1, "3", "100", "1", "0");    // 33.3333...
    cabecera("RS", 3, "06/03/2024", "B");         // anulado
    renglon("RS", 3, 1, "1", "999", "1", "0");
    cabecera("RS", 4, "05/04/2024");              // después del período
    renglon("RS", 4, 1, "1", "999", "1", "0");
    // Una devolución con cantidad a acreditar y otra ya acreditada.
    cabecera("RE", 5, "07/03/2024");
    renglon("RE", 5, 1, "1", "20", "0", "1");
    renglon("RE", 5, 2, "1", "70", "0", "0");
    FrmCtaCteFechas& w = Abrir();
    Parte(perez, 15);
    Consultar();
    EXPECT_EQ(w.TxtData(8)->text(), "133.33");   // 120 + 33.33 - 20
    EXPECT_EQ(clsCtaCte::GetPendienteFacturar(perez, H), Importe::DesdeTexto("133.33"));
    // La instalación que no lo muestra.
    Opciones::Activar("optNoPendingToInvoice");
    w.TxtData(8)->clear();
    Consultar();
    EXPECT_TRUE(w.TxtData(8)->text().isEmpty());
}

TEST_P(VentanaCtaCte, ConsultarLlenaLoAbiertoDeLaCobranzaYLaCobranzaSeEngancha) {
    Movimientos();
    qint64 cancelada = 0;
    fila(perez, "01/02/2024", &cancelada).debe(70).cancelado();
    FrmCtaCteFechas::SetCobranza({});
    FrmCtaCteFechas& w = Abrir();
    // Sin la cobranza, sus botones no hacen nada.
    EXPECT_FALSE(w.CmdData(9)->isEnabled());
    EXPECT_FALSE(w.CmdData(7)->isEnabled());
    Parte(perez, 15);
    w.chkEfe->setChecked(true);
    w.TxtData(13)->setText("1,500.00");
    // Lo abierto se lee cuando se muestra su solapa, con lo elegido al consultar.
    Pulsar(w.CmdData(0));
    EXPECT_LE(w.FgrCP->Rows(), 1);
    Parte(perez, 15, D, QDate(2024, 3, 6));
    w.SSTab->setCurrentIndex(5);
    EXPECT_EQ(w.FgrCP->Rows(), 5);
    w.SSTab->setCurrentIndex(0);
    Parte(perez, 15);
    Consultar();
    EXPECT_FALSE(w.chkEfe->isChecked());
    EXPECT_EQ(w.TxtData(13)->text(), "0.00");   // un importe, con el formato general
    EXPECT_TRUE(w.CmdData(9)->isVisibleTo(&w) || !w.fraCP->isVisible());
    EXPECT_FALSE(w.CmdData(7)->isVisibleTo(w.fraCP));
    // Lo abierto desde 2000 hasta el fin del período (la cancelada no), con sus anchos.
    EXPECT_EQ(Celdas(*w.FgrCP, "Importe"), (QStringList{"1,000.00", "500.00", "-300.00", "200.00"}));
    EXPECT_EQ(w.FgrCP->ColWidth(1), 3000);
    EXPECT_EQ(w.FgrCP->ColWidth(Columna(*w.FgrCP, "ctacteid")), 0);
    EXPECT_EQ(w.lblData33()->text(), "Monto Seleccionado");
    w.SSTab->setCurrentIndex(5);
    EXPECT_TRUE(w.FgrCP->isVisible());

    // La cobranza de su módulo conecta sus botones en cada ventana nueva y recibe F8.
    int enganchadas = 0, presupuesto = -1;
    FrmCtaCteFechas::SetCobranza([&](FrmCtaCteFechas& v) {
        ++enganchadas;
        v.alF8 = [&](int f) { presupuesto = f; };
    });
    FrmCtaCteFechas& otra = Abrir();
    EXPECT_EQ(enganchadas, 1);
    EXPECT_TRUE(otra.CmdData(9)->isEnabled());
    Parte(perez, 15);
    Consultar();
    otra.fgrData->Select(2, 1);
    Tecla(Qt::Key_F8);
    EXPECT_EQ(presupuesto, 2);
    EXPECT_EQ(otra.rsFormasPago.IsNothing(), false);
}

TEST_P(VentanaCtaCte, LasCuentasProtegidasPidenLaClaveSupervisorPorLaBusquedaYPorLaSiguiente) {
    const qint64 protegida = crearCliente(ClientePrueba("PROTEGIDA SA").nro(10000));
    const qint64 libre = crearCliente(ClientePrueba("LIBRE SRL").nro(9998));
    fila(protegida, "05/03/2024").debe(10);
    fila(libre, "05/03/2024").debe(20);
    Opciones::Activar("optGuardedAccountRanges");
    FrmCtaCteFechas& w = Abrir();
    w.DTPData(0)->setDate(D);
    w.DTPData(1)->setDate(H);
    // La búsqueda por número de cuenta: se elige la fila de la cuenta dada.
    auto buscar = [&](const QString& cuenta) {
        AlAbrir<Ayudas_Gral>([cuenta](Ayudas_Gral& v) {
            Grilla& g = *v.grilla();
            for (int r = 1; r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    if (g.TextMatrix(r, c) == cuenta) {
                        g.SetRow(r);
                        v.botonAceptar()->click();
                        return;
                    }
            v.botonCancelar()->click();
        });
        QTest::keyClick(w.TxtData(0), Qt::Key_Return);
        QApplication::processEvents();
    };
    struct Caso {
        const char* titulo;
        const char* cuenta;      // la que se elige
        const char* clave;       // nullptr: no se pregunta
        bool queda;
    };
    for (const Caso& c : {Caso{"9998 nunca pregunta", "9998", nullptr, true}, Caso{"10000 con la clave", "10000", "sup", true},
                          Caso{"10000 con otra clave", "10000", "otra", false}}) {
        SCOPED_TRACE(c.titulo);
        dialogos().Limpiar();
        if (c.clave) dialogos().ResponderEntrada(QString::fromLatin1(c.clave));
        buscar(QString::fromLatin1(c.cuenta));
        EXPECT_EQ(Mostro(dialogos(), "Ingrese Contraseña del Supervisor"), c.clave != nullptr);
        if (c.queda) {
            EXPECT_EQ(w.TxtData(0)->text(), QString::fromLatin1(c.cuenta));
            EXPECT_EQ(w.fgrData->Rows(), 2);
        } else {
            EXPECT_TRUE(w.TxtData(0)->text().isEmpty());
            EXPECT_TRUE(w.TxtData(1)->text().isEmpty());
            EXPECT_EQ(w.ClienteId(), 0);
            EXPECT_EQ(w.fgrData->Rows(), 1);
        }
    }
    // La cuenta siguiente (botón 5): de 9998 a 10000 también pregunta.
    Parte(libre, 9998);
    dialogos().Limpiar();
    dialogos().ResponderEntrada("otra");
    Pulsar(w.CmdData(5));
    EXPECT_TRUE(Mostro(dialogos(), "Ingrese Contraseña del Supervisor"));
    EXPECT_TRUE(w.TxtData(0)->text().isEmpty());
    Parte(libre, 9998);
    dialogos().Limpiar();
    dialogos().ResponderEntrada("sup");
    Pulsar(w.CmdData(5));
    EXPECT_EQ(w.TxtData(0)->text(), "10000");
    EXPECT_EQ(w.TxtData(1)->text(), "PROTEGIDA SA");
    w.CompletarGrilla();
    EXPECT_EQ(Celdas(*w.fgrData, "Debe"), QStringList{"10.00"});
    // Los rangos son un valor de la opción.
    Opciones::Activar("optGuardedAccountRanges", {{"rangos", "9000-9999"}});
    Parte(perez, 15);
    dialogos().Limpiar();
    dialogos().ResponderEntrada("sup");
    Pulsar(w.CmdData(5));   // de 15 a 9998
    EXPECT_EQ(w.TxtData(0)->text(), "9998");
    EXPECT_TRUE(Mostro(dialogos(), "Ingrese Contraseña del Supervisor"));
}

TEST_P(VentanaCtaCte, LaBusquedaLlenaLaParteConSuCorreoYSusObservaciones) {
    FrmCtaCteFechas& w = Abrir();
    // Escape no hace nada; una letra en el nombre abre la búsqueda por nombre con esa letra.
    QTest::keyClick(w.TxtData(0), Qt::Key_Escape);
    EXPECT_TRUE(w.TxtData(0)->text().isEmpty());
    const BusquedaVista v = ContestarBusqueda(-1, [&] { QTest::keyClick(w.TxtData(1), Qt::Key_P); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(w.TxtData(0)->text(), "15");
    EXPECT_EQ(w.ClienteId(), perez);
    EXPECT_EQ(w.TxtData(1)->text(), "PEREZ JUAN");
    EXPECT_EQ(w.TxtData(1)->property("Tag").toString(), "perez@correo.com");
    EXPECT_EQ(w.TxtData(17)->text(), "PAGA LOS JUEVES");
    // Las observaciones se muestran y se ocultan.
    Pulsar(w.CmdData(11));
    EXPECT_TRUE(w.fraNotas->isVisible());
    Pulsar(w.CmdData(10));
    EXPECT_FALSE(w.fraNotas->isVisible());
}

TEST_P(VentanaCtaCte, UnaCuentaGrandeMuestraLaPrimeraPantallaYElRestoAlDesplazarse) {
    // Muchas filas del período, escritas de una vez.
    {
        basConexiones::Transaccion t;
        Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
        for (int i = 0; i < 5000; ++i) {
            rs.AddNew();
            rs.Fields(QStringLiteral("ClienteId")).SetValue(perez);
            rs.Fields(QStringLiteral("Fecha")).SetValue(QDateTime(D.addDays(i % 30), QTime(0, 0)));
            rs.Fields(QStringLiteral("TipoComprobanteId")).SetValue(5);
            rs.Fields(QStringLiteral("Importe")).SetValue(QVariant::fromValue(Importe(1)));
            rs.Fields(QStringLiteral("DH")).SetValue(1);
        }
        rs.UpdateBatch();
        t.Commit();
    }
    FrmCtaCteFechas& w = Abrir();
    Parte(perez, 15);
    Pulsar(w.CmdData(0));
    Grilla& g = *w.fgrData;
    ASSERT_EQ(g.Rows(), 5001);
    // Las cifras, de una pasada; la grilla, en su última fila con su saldo.
    EXPECT_EQ(Cifras(), (QStringList{"0.00", "5,000.00", "5,000.00", "0.00"}));
    EXPECT_LT(w.FilasEscritas(), 5000);
    g.viewport()->repaint();
    EXPECT_EQ(g.TextMatrix(5000, Columna(g, "Saldo")), "5,000.00");
    // Al desplazarse, las filas a la vista reciben sus textos.
    g.verticalScrollBar()->setValue(0);
    g.viewport()->repaint();
    EXPECT_EQ(g.TextMatrix(1, Columna(g, "Saldo")), "1.00");
    // Libre, el programa termina de escribirla; una búsqueda la completa antes de recorrerla.
    dialogos().ResponderEntrada("2,500.00");
    g.Select(1, Columna(g, "Saldo"));
    Tecla(Qt::Key_F11);
    EXPECT_EQ(w.FilasEscritas(), 5000);
    EXPECT_EQ(g.Row(), 2500);
}

TEST_P(VentanaCtaCte, ElSaldoDeLasUltimasFilasContadoDesdeElFinalEsElDeLaCorridaEntera) {
    // Una cuenta de más filas que las que se escriben de una vez: débitos y créditos de importes
    // distintos, días repetidos, vencimientos después del período, cancelados y un saldo anterior.
    fila(perez, "10/01/2024").debe(Importe::DesdeTexto("1234.56"));
    {
        basConexiones::Transaccion t;
        Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
        for (int i = 0; i < 2600; ++i) {
            rs.AddNew();
            rs.Fields(QStringLiteral("ClienteId")).SetValue(perez);
            rs.Fields(QStringLiteral("Fecha")).SetValue(QDateTime(D.addDays(i % 29), QTime(0, 0)));
            if (i % 7 == 0) rs.Fields(QStringLiteral("Fvto")).SetValue(QDateTime(H.addDays(10 + i % 5), QTime(0, 0)));
            rs.Fields(QStringLiteral("TipoComprobanteId")).SetValue(i % 3 == 0 ? 12 : 5);
            if (i % 5) rs.Fields(QStringLiteral("Nro")).SetValue(1 + (i * 37) % 101);
            rs.Fields(QStringLiteral("Cancelado")).SetValue(i % 11 == 0 ? 1 : 0);
            rs.Fields(QStringLiteral("Importe")).SetValue(QVariant::fromValue(Importe::DesdeDiezmilesimos(100 * (1 + (i * 7919) % 99991))));
            rs.Fields(QStringLiteral("DH")).SetValue(i % 3 == 0 ? 0 : 1);
        }
        rs.UpdateBatch();
        t.Commit();
    }
    FrmCtaCteFechas& w = Abrir();
    Parte(perez, 15);
    for (const bool cancelados : {false, true}) {
        SCOPED_TRACE(cancelados ? "cancelados primero" : "por fecha");
        // La corrida entera, del resumen ordenado por el motor.
        clsCtaCte::PedidoResumen p;
        p.lngClienteId1 = perez;
        p.dteDesde = D;
        p.dtehasta = H;
        p.Cancelados = cancelados;
        const CorridaEsperada esperada = CorridaDelMotor(p);
        ASSERT_EQ(esperada.filas, 2600);
        const QStringList& esperados = esperada.saldos;
        w.ChkData(2)->setChecked(cancelados);
        Pulsar(w.CmdData(0));
        Grilla& g = *w.fgrData;
        ASSERT_EQ(g.Rows(), 2601);
        EXPECT_EQ(Cifras(), esperada.cifras);
        // La primera pantalla: las últimas filas, con su saldo contado hacia atrás desde el final.
        g.viewport()->repaint();
        EXPECT_LT(w.FilasEscritas(), 2600);
        const int col = Columna(g, "Saldo");
        int escritas = 0;
        for (int f = 2600; f >= 1 && !g.TextMatrix(f, col).isEmpty(); --f, ++escritas) ASSERT_EQ(g.TextMatrix(f, col), esperados[f - 1]) << "fila " << f;
        EXPECT_GT(escritas, 20);
        // Entera, la misma corrida.
        w.CompletarGrilla();
        EXPECT_EQ(Celdas(g, "Saldo"), esperados);
    }
}

TEST_P(VentanaCtaCte, SeAbreDesdeSuItemDelMenuConLaClaveDeLaVentanaYConsulta) {
    Movimientos();
    principal_ = VentanaPrincipalPrueba(dialogos());
    ASSERT_NE(principal_->Accion("mnuResumenCta"), nullptr);
    EXPECT_TRUE(principal_->Accion("mnuResumenCta")->isEnabled());
    principal_->Accion("mnuResumenCta")->trigger();
    QApplication::processEvents();
    auto* v = qobject_cast<FrmCtaCteFechas*>(principal_->VentanaAbierta("FrmCtaCteFechas"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Cuenta Corriente");
    // El período de la ventana nueva: el mes del reloj.
    EXPECT_EQ(v->DTPData(0)->date(), QDate(2024, 4, 1));
    EXPECT_EQ(v->DTPData(1)->date(), QDate(2024, 4, 15));
    v->DTPData(0)->setDate(D);
    v->DTPData(1)->setDate(H);
    ContestarBusqueda(1, [&] { QTest::keyClick(v->TxtData(0), Qt::Key_1); });
    v->CompletarGrilla();
    EXPECT_EQ(Celdas(*v->fgrData, "Saldo"), (QStringList{"1,500.00", "1,200.00", "1,400.00"}));
    Pulsar(v->CmdData(2));
    QApplication::processEvents();
    EXPECT_EQ(principal_->VentanaAbierta("FrmCtaCteFechas"), nullptr);
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaCtaCte);

TEST_P(VentanaCtaCte, LasCifrasSonLasDelResumenConYSinFilasAnterioresAlPeriodo) {
    // Las cifras se suman aparte de las filas: con filas antes del período (un saldo anterior y una
    // factura que vence en el período, que entra en el resumen) y sin ninguna.
    Movimientos();
    fila(perez, "20/02/2024").vence("15/03/2024").debe(70);
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    fila(gomez, "02/03/2024").vence("10/04/2024").debe(400);
    fila(gomez, "12/03/2024").haber(150).tipo(12);
    fila(gomez, "31/03/2024").vence("20/03/2024").debe(Importe::DesdeTexto("10.05"));
    FrmCtaCteFechas& w = Abrir();
    for (const auto& [parte, cuenta, filas] : std::vector<std::tuple<qint64, int, int>>{{perez, 15, 4}, {gomez, 16, 3}}) {
        SCOPED_TRACE(cuenta);
        clsCtaCte::PedidoResumen p;
        p.lngClienteId1 = parte;
        p.dteDesde = D;
        p.dtehasta = H;
        const CorridaEsperada esperada = CorridaDelMotor(p);
        ASSERT_EQ(esperada.filas, filas);
        Parte(parte, cuenta);
        Pulsar(w.CmdData(0));
        EXPECT_EQ(Cifras(), esperada.cifras);
        EXPECT_EQ(Celdas(*w.fgrData, "Saldo"), esperada.saldos);
    }
}

namespace {
// Hasta cuántas filas fuera del período se restan de los totales guardados, mientras dure.
struct FilasFueraDeTotalesPrueba {
    explicit FilasFueraDeTotalesPrueba(int k) : antes(clsCtaCte::FilasFueraDeTotales) { clsCtaCte::FilasFueraDeTotales = k; }
    ~FilasFueraDeTotalesPrueba() { clsCtaCte::FilasFueraDeTotales = antes; }
    int antes;
};
} // namespace

TEST_P(VentanaCtaCte, LasCifrasDeLosTotalesGuardadosSonLasDeSumarLasFilas) {
    // Una historia larga de la parte: débitos y créditos con centavos, vencimientos después de cada
    // fila (algunos después del período), cancelados, filas después del período, una fila sin fecha;
    // otra parte con filas, una fila sin parte y una parte sin filas.
    QDate dia(2023, 1, 5);
    for (int i = 0; dia <= QDate(2024, 5, 20); ++i, dia = dia.addDays(7)) {
        const Importe importe = Importe::DesdeDiezmilesimos(100 * (1234 + (i * 977) % 50000));
        FilaPrueba f = fila(perez, qPrintable(dia.toString(QStringLiteral("dd/MM/yyyy"))));
        if (i % 3 == 0) f.haber(importe).tipo(12);
        else f.debe(importe);
        if (i % 4 == 0) f.vence(qPrintable(dia.addDays(45).toString(QStringLiteral("dd/MM/yyyy"))));
        if (i % 5 == 0) f.cancelado();
    }
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, TipoComprobanteId, Importe, DH) VALUES (?, 5, 77, 1)"), {perez});
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, TipoComprobanteId, Importe, DH) VALUES (NULL, ?, 5, 33, 1)"),
                                   {QDateTime(D, QTime(0, 0))});
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    fila(gomez, "05/03/2024").debe(400);
    fila(gomez, "05/01/2024").vence("10/03/2024").haber(90).tipo(12);
    const qint64 sinFilas = crearCliente(ClientePrueba("SOSA LUIS").nro(17));
    struct Caso {
        const char* titulo;
        qint64 parte;
        int cuenta;
        QDate desde, hasta;
    };
    const std::vector<Caso> casos = {
        {"toda la historia", perez, 15, QDate(2020, 1, 1), QDate(2025, 12, 31)},
        {"el mes del reloj", perez, 15, QDate(2024, 4, 1), QDate(2024, 4, 15)},
        {"un período en el medio", perez, 15, QDate(2023, 6, 1), QDate(2023, 8, 31)},
        {"termina antes de las últimas filas", perez, 15, QDate(2022, 1, 1), QDate(2024, 2, 29)},
        {"con filas que vencen después", perez, 15, D, H},
        {"otra parte", gomez, 16, D, H},
        {"una parte sin filas", sinFilas, 17, QDate(2020, 1, 1), QDate(2025, 12, 31)},
    };
    FrmCtaCteFechas& w = Abrir();
    // Sumando las filas, con pocas filas fuera (algunos períodos por el saldo inicial desde el total) y
    // con cualquier cantidad fuera.
    for (const int k : {-1, 10, 1000000}) {
        const FilasFueraDeTotalesPrueba fuera(k);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.titulo) + ", " + std::to_string(k));
            clsCtaCte::PedidoResumen p;
            p.lngClienteId1 = c.parte;
            p.dteDesde = c.desde;
            p.dtehasta = c.hasta;
            const CorridaEsperada esperada = CorridaDelMotor(p);
            Parte(c.parte, c.cuenta, c.desde, c.hasta);
            // La primera pantalla, antes de que lleguen las claves.
            w.CmdData_Click(0);
            EXPECT_EQ(Cifras(), esperada.cifras);
            EXPECT_EQ(Celdas(*w.fgrData, "Saldo"), esperada.saldos);
            // Con las claves, lo mismo.
            w.CompletarGrilla();
            EXPECT_EQ(Cifras(), esperada.cifras);
            EXPECT_EQ(Celdas(*w.fgrData, "Saldo"), esperada.saldos);
        }
    }
    // Con filas fuera de sobra, la toda la historia sale de los totales guardados.
    clsCtaCte cc;
    clsCtaCte::PedidoResumen p;
    p.lngClienteId1 = perez;
    p.dteDesde = casos[0].desde;
    p.dtehasta = casos[0].hasta;
    p.soloConsulta = p.sinOrden = true;
    cc.ResumenCtaFecha(p);
    EXPECT_FALSE(cc.cifrasSQL.isEmpty());
}

TEST_P(VentanaCtaCte, ConTotalesGuardadosFueraDeDiaLaVentanaTerminaConLasCifrasDeLasFilas) {
    // Los totales guardados de la parte no coinciden con sus filas: la primera pantalla los usa, y al
    // llegar las claves de todas las filas la ventana muestra las cifras y los saldos de las filas.
    Movimientos();
    struct Caso {
        const char* titulo;
        int k;
        QDate desde, hasta;
        const char* cambio;
        bool primeraDistinta;   // las cifras de la primera pantalla son las de los totales (la cantidad
                                // que falta se nota ya al escribir las filas)
    };
    const std::vector<Caso> casos = {
        {"la suma, cifras del total", 1000000, D, H, "CtaCteDiezmilesimos = CtaCteDiezmilesimos + 10000", true},
        {"la cantidad, cifras del total", 1000000, D, H, "CtaCteFilas = CtaCteFilas + 3", false},
        {"la suma, saldo inicial del total", 1, QDate(2024, 4, 1), QDate(2024, 4, 15), "CtaCteDiezmilesimos = CtaCteDiezmilesimos - 250000", true},
    };
    FrmCtaCteFechas& w = Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        const FilasFueraDeTotalesPrueba fuera(c.k);
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET %1 WHERE ClienteId = ?").arg(QLatin1String(c.cambio)), {perez});
        clsCtaCte::PedidoResumen p;
        p.lngClienteId1 = perez;
        p.dteDesde = c.desde;
        p.dtehasta = c.hasta;
        const CorridaEsperada esperada = CorridaDelMotor(p);
        Parte(perez, 15, c.desde, c.hasta);
        w.CmdData_Click(0);
        if (c.primeraDistinta) {
            EXPECT_NE(Cifras(), esperada.cifras);
        }
        QElapsedTimer reloj;
        reloj.start();
        while ((Cifras() != esperada.cifras || w.fgrData->Rows() - 1 != esperada.filas) && reloj.elapsed() < 10000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        EXPECT_EQ(Cifras(), esperada.cifras);
        EXPECT_EQ(w.fgrData->Rows() - 1, esperada.filas);
        w.CompletarGrilla();
        EXPECT_EQ(Celdas(*w.fgrData, "Saldo"), esperada.saldos);
        // Los totales, otra vez al día.
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE Clientes SET CtaCteFilas = (SELECT COUNT(*) FROM CtaCte WHERE ClienteId = ?), CtaCteDiezmilesimos = "
                           "(SELECT COALESCE(%1, 0) FROM CtaCte WHERE ClienteId = ?) WHERE ClienteId = ?")
                .arg(basLecturasCtaCte::SqlSumaDiezmilesimos(basCtaCte::SqlFirmado())),
            {perez, perez, perez});
    }
}

TEST_P(VentanaCtaCte, SinParteElegidaElSaldoInicialEsCero) {
    // La primera parte tiene saldo anterior: sin parte elegida no se muestra el suyo.
    Movimientos();
    FrmCtaCteFechas& w = Abrir();
    Parte(0, 0);
    w.TxtData(0)->clear();
    Consultar();
    EXPECT_EQ(Cifras(), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(w.fgrData->Rows(), 1);
}
