// La aplicación de pagos sobre la cuenta corriente del sistema anterior (MMOVIM y sus marcas
// MMOVIMAPLIC en la base de cuentas corrientes): los movimientos que se ofrecen, los renglones, la
// grabación con sus marcas, la anulación, y su ventana (clic, descuento, entrega a la caja).
#include "../treasury/movcajas_prueba.h"
#include "aplicaciones_prueba.h"
#include "AplicacionesPrueba.h"
#include "ConstructoresRetenciones.h"
#include "PantallaPrueba.h"
#include "accounts/ClsAplicacionesPago.h"
#include "collections/FrmAplicacionPagos.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsRetenciones.h"

using namespace PantallaPrueba;

namespace {

const QString BaseAnterior = QString::fromLatin1(BasesPrueba::CtaCte);

/// Un movimiento de MMOVIM en la base de cuentas corrientes.
struct MovimientoAnterior {
    qint64 cliente = 15, numero = 1, comprobante = 1, suc = 3;
    QString letra = QStringLiteral("A"), detalle = QStringLiteral("FACTURA");
    QDateTime fecha = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    Importe debe, haber, gravado, alicuota;
};

void crearMovimientoAnterior(const MovimientoAnterior& m) {
    basConexiones::Transaccion t(BaseAnterior);
    basConexiones::Ejecutar(QStringLiteral("INSERT INTO MMOVIM (MOCLIENTE, MONUMERO, MOCOMPROBANTE, MOSUC, MOLETRA, MODETALLE, MOFECHA, "
                                           "MOFECHAVTO, MOIMPORTEDEBE, MOIMPORTEHABER, GRAVADO, ALICUOTA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {m.cliente, m.numero, m.comprobante, m.suc, m.letra, m.detalle, m.fecha, m.fecha.addDays(30),
                             QVariant::fromValue(m.debe), QVariant::fromValue(m.haber), QVariant::fromValue(m.gravado),
                             QVariant::fromValue(m.alicuota)});
    t.Commit();
}

void marcarAnterior(qint64 cliente, qint64 numero, qint64 comprobante) {
    basConexiones::Transaccion t(BaseAnterior);
    basConexiones::Ejecutar(QStringLiteral("INSERT INTO MMOVIMAPLIC (MOCLIENTE, MONUMERO, MOCOMPROBANTE, SALDO, CANCELADO) VALUES (?, ?, ?, 0, 1)"),
                            {cliente, numero, comprobante});
    t.Commit();
}

/// Las marcas: "cliente/número/comprobante saldo", en orden.
QStringList MarcasAnteriores() {
    QStringList r;
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT MOCLIENTE, MONUMERO, MOCOMPROBANTE, SALDO FROM %1 ORDER BY MONUMERO, MOCOMPROBANTE")
                                            .arg(basConexiones::Tabla(BaseAnterior, QStringLiteral("MMOVIMAPLIC"))));
    for (; !rs.Eof(); rs.MoveNext())
        r << QStringLiteral("%1/%2/%3 %4").arg(Formato::Texto(rs.Valor(0)), Formato::Texto(rs.Valor(1)), Formato::Texto(rs.Valor(2)),
                                                Importe::Desde(rs.Valor(3)).Texto(2));
    return r;
}

class AplicacionAnterior : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        Sistema().strBaseCtaCte = BaseAnterior;
        acme = crearCliente(ClientePrueba("ACME SA").nro(15));
    }
    static Importe Monto(ClsAplicacionesPagoSQL& a, const char* c) { return Importe::Desde(a.Campos(QLatin1String(c))); }
    qint64 acme = 0;
};

// Solo lo posterior al 01/01/2004, del cliente y sin marca; la marca se compara columna por columna
// (la del comprobante 2 número 34 no tapa al comprobante 23 número 4).
TEST_P(AplicacionAnterior, LosMovimientosQueSeOfrecen) {
    const auto mov = [](qint64 numero, qint64 comprobante, const QDate& fecha, qint64 suc = 3, qint64 cliente = 15) {
        MovimientoAnterior m;
        m.numero = numero;
        m.comprobante = comprobante;
        m.suc = suc;
        m.cliente = cliente;
        m.fecha = QDateTime(fecha, QTime(9, 30));
        m.debe = Importe(100);
        crearMovimientoAnterior(m);
    };
    mov(4, 23, QDate(2024, 3, 5));
    mov(5, 77, QDate(2004, 1, 2), 0);
    mov(6, 10, QDate(2004, 1, 1));            // ese día: no
    mov(7, 11, QDate(2003, 12, 31));          // antes: no
    mov(8, 12, QDate(2024, 3, 1));            // marcado: no
    mov(9, 13, QDate(2024, 3, 1), 3, 16);     // otro cliente: no
    marcarAnterior(15, 8, 12);
    marcarAnterior(15, 34, 2);

    ClsAplicacionesPago a;
    Recordset p = a.GetComprobantesPendientes(15);
    ASSERT_EQ(p.FieldCount(), 14);
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.Valor("Comprobante").toString(), "   77");
    EXPECT_EQ(p.Valor("MONUMERO").toLongLong(), 5);
    p.MoveNext();
    EXPECT_EQ(p.Valor("Comprobante").toString(), "A 3-23");
    EXPECT_EQ(p.Valor("MONUMERO").toLongLong(), 4);
    EXPECT_EQ(p.Valor("Seleccion").toLongLong(), 0);

    // Sin la base de cuentas corrientes configurada: un mensaje, no una consulta a otra base.
    Sistema().strBaseCtaCte.clear();
    EXPECT_TRUE(a.GetComprobantesPendientes(15).IsNothing());
}

// Cada llamada agrega un renglón; el gravado y la alícuota que faltan salen del importe y del 21 %.
TEST_P(AplicacionAnterior, RenglonesYTotales) {
    struct Caso { const char* debe; const char* haber; const char* gravado; const char* alicuota; Importe gravadoEsperado, alicuotaEsperada; };
    const Caso casos[] = {
        {"", "1,210.00", "0.00", "0", Importe(1000), Importe(21)},
        {"121.00", "", "0.00", "10.5", Importe(-100), Importe::DesdeTexto("10.5")},
        {"", "500.00", "300.00", "21", Importe(300), Importe(21)},
    };
    ClsAplicacionesPago a;
    a.Agregar();
    int r = 0;
    for (const Caso& c : casos) {
        ++r;
        const QStringList f{"FACTURA", "A 3-1", "0", "01/03/2024", "31/03/2024", c.debe, c.haber, "-1", c.gravado, c.alicuota,
                            "15", QString::number(r), "1", "0"};
        a.SETRenglon(r, f.join('\t'));
        EXPECT_EQ(Importe::Desde(a.CamposA(r, "Gravado")), c.gravadoEsperado) << r;
        EXPECT_EQ(Importe::Desde(a.CamposA(r, "Alicuota")), c.alicuotaEsperada) << r;
        EXPECT_EQ(a.CamposA(r, "MoNumero").toLongLong(), r);
    }
    // Siempre el sentido de un pago: Haber − Debe.
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(1210 - 121 + 500));
    // La misma fila otra vez es otro renglón.
    a.SETRenglon(4, QStringList{"X", "1", "0", "01/03/2024", "", "", "10", "-1", "0", "0", "15", "9", "1", "0"}.join('\t'));
    a.SETRenglon(4, QStringList{"X", "1", "0", "01/03/2024", "", "", "10", "-1", "0", "0", "15", "9", "1", "0"}.join('\t'));
    EXPECT_EQ(a.CantidadLineas(), 5);
    a.DELRenglon(1);
    EXPECT_EQ(a.CantidadLineas(), 4);
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(-121 + 500 + 10 + 10));
}

// Grabar: la aplicación y las marcas (Haber, o −Debe); lo marcado no se ofrece más hasta anular, que
// borra las marcas, las retenciones de la parte por comprobante, los renglones y la aplicación.
TEST_P(AplicacionAnterior, GrabarMarcaYAnularDesmarca) {
    MovimientoAnterior m;
    m.numero = 1;
    m.comprobante = 500;
    m.haber = Importe(1000);
    crearMovimientoAnterior(m);
    m.numero = 2;
    m.comprobante = 501;
    m.haber = Importe();
    m.debe = Importe(200);
    crearMovimientoAnterior(m);

    ClsAplicacionesPago a;
    a.Agregar();
    a.SetCampos("ClienteId", acme);
    Recordset p = a.GetComprobantesPendientes(15);
    ASSERT_EQ(p.RecordCount(), 2);
    a.SETRenglon(1, FilaComoGrilla(p, 1));
    a.SETRenglon(2, FilaComoGrilla(p, 2));
    ASSERT_TRUE(a.grabar());
    EXPECT_TRUE(dialogos().Mostrados().empty());   // no pregunta la fecha
    EXPECT_EQ(cuantos("SELECT Nro FROM AplicacionesPago"), 1);
    const qint64 id = cuantos("SELECT AplicacionPagoId FROM AplicacionesPago");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?", {id}), 2);
    EXPECT_EQ(MarcasAnteriores(), (QStringList{"15/1/500 1000.00", "15/2/501 -200.00"}));
    EXPECT_EQ(a.GetComprobantesPendientes(15).RecordCount(), 0);

    // Retenciones de la parte por esos comprobantes (cualquiera sea su base) y una de otro comprobante.
    for (const char* comprobante : {"A 3-500", "A 3-501", "A 3-999"}) {
        crearFila("RGCtaCte", "RgCtaCteId", {{"ClienteId", acme}, {"NroComprobante", comprobante}, {"MontoGravado", 12345}});
        crearFila("RIBCtaCte", "RIBCtaCteId", {{"ClienteId", acme}, {"NroComprobante", comprobante}});
    }
    // Tomada: no se anula.
    ClsAplicacionesPago b;
    ASSERT_TRUE(b.GetByKey(id));
    b.SetCampos("Tomado", 1);
    b.AnulaAplicacion();
    EXPECT_TRUE(Mostro(dialogos(), "Imposible anular, aplicacion ya tomada en una pago"));
    EXPECT_EQ(MarcasAnteriores().size(), 2);
    b.SetCampos("Tomado", 0);
    b.AnulaAplicacion();
    EXPECT_TRUE(MarcasAnteriores().isEmpty());
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 0);
    EXPECT_EQ(ValorConsulta("SELECT NroComprobante FROM RGCtaCte").toString(), "A 3-999");
    EXPECT_EQ(ValorConsulta("SELECT NroComprobante FROM RIBCtaCte").toString(), "A 3-999");
    EXPECT_EQ(a.GetComprobantesPendientes(15).RecordCount(), 2);
}

// Una falla en los renglones no deja nada y la aplicación en memoria vuelve a como estaba: grabada
// otra vez, queda con el número 1 y sus renglones.
TEST_P(AplicacionAnterior, UnaGrabacionFallidaSePuedeRepetir) {
    MovimientoAnterior m;
    m.haber = Importe(300);
    crearMovimientoAnterior(m);
    ClsAplicacionesPago a;
    a.Agregar();
    a.SetCampos("ClienteId", acme);
    Recordset p = a.GetComprobantesPendientes(15);
    a.SETRenglon(1, FilaComoGrilla(p, 1));
    rechazarEnBase("INSERT", "AplicacionesPagoDetalle", "1 = 1");
    EXPECT_NE(NumeroDeError([&] { a.grabar(); }), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_TRUE(MarcasAnteriores().isEmpty());
    EXPECT_TRUE(a.mblnAlta);
    EXPECT_TRUE(a.Campos("AplicacionPagoId").isNull());

    QuitarRechazoEnBase("INSERT", "AplicacionesPagoDetalle");
    ASSERT_TRUE(a.grabar());
    EXPECT_EQ(cuantos("SELECT Nro FROM AplicacionesPago"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 1);
    EXPECT_EQ(MarcasAnteriores(), (QStringList{"15/1/1 300.00"}));
}

// ---- la ventana

class VentanaAnterior : public AplicacionAnterior {
protected:
    void SetUp() override {
        AplicacionAnterior::SetUp();
        for (int k = 0; k < 2; ++k) {
            MovimientoAnterior m;
            m.numero = k + 1;
            m.comprobante = 600 + k;
            m.fecha = QDateTime(QDate(2024, 3, 1 + k), QTime(0, 0));
            m.haber = k == 0 ? Importe(1000) : Importe(500);
            crearMovimientoAnterior(m);
        }
    }
    FrmAplicacionPagos* Abrir() {
        auto* w = qobject_cast<FrmAplicacionPagos*>(menu->AbrirPorNombre("FrmAplicacionPagos"));
        if (w) Activar(w);
        return w;
    }
    FrmAplicacionPagos* ConAcme() {
        FrmAplicacionPagos* w = Abrir();
        if (!w) return nullptr;
        w->TxtBuscar(0)->setText("15");
        w->txt_KeyPresss(0, QString(), acme);
        return w;
    }
};

TEST_P(VentanaAnterior, SeAbrePorSuNombreConSusDiferencias) {
    FrmAplicacionPagos* w = Abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Aplicación de Comprobantes ");
    EXPECT_EQ(w->CmdABM(0)->text(), "&Grabar");
    for (QWidget* oculto : std::initializer_list<QWidget*>{w->Opdata(0), w->Opdata(1), w->CmdABM(14), w->Chk(5), w->Chk(6)})
        EXPECT_TRUE(oculto->isHidden()) << oculto->objectName().toStdString();
    EXPECT_FALSE(w->CmdABM(12)->isHidden());
    const auto etiqueta = [w](QWidget* cuadro) {
        for (QLabel* e : w->findChildren<QLabel*>())
            if (e->buddy() == cuadro) return e->text();
        return QString();
    };
    EXPECT_EQ(etiqueta(w->TxtData(7)), "% Descuento");
    EXPECT_TRUE(MDIMenu::PuedeAbrirPorNombre("FrmAplicacionPagos"));
}

// Un clic marca la fila y otro la desmarca; el descuento del 10 % sobre 1.000,00 paga 900,00.
TEST_P(VentanaAnterior, ClicYDescuento) {
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData(1);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, FrmAplicacionPagosSQL::ColComprobante), "A 3-600");
    EXPECT_EQ(g->ColWidth(FrmAplicacionPagos::ColNumeroAnterior), 0);
    ClsAplicacionesPagoSQL& a = *w->Aplicacion();
    w->ClicEnFila(2);
    EXPECT_EQ(a.CantidadLineas(), 1);
    EXPECT_TRUE(g->CellChecked(2, FrmAplicacionPagosSQL::ColSeleccion));
    w->ClicEnFila(2);
    EXPECT_EQ(a.CantidadLineas(), 0);
    EXPECT_FALSE(g->CellChecked(2, FrmAplicacionPagosSQL::ColSeleccion));
    EXPECT_EQ(Monto(a, "MontoPago"), Importe());

    w->TxtData(7)->setText("10");
    w->ClicEnFila(1);
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(900));
    EXPECT_EQ(Monto(a, "MontoEfectivo"), Importe(900));
    EXPECT_EQ(w->TxtData(1)->text(), "1,000.00");
    EXPECT_EQ(w->TxtData(2)->text(), "900.00");
    EXPECT_EQ(w->TxtData(8)->text(), "900.00");
    // Otro recálculo no descuenta dos veces.
    emit w->TxtData(7)->editingFinished();
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(900));
}

// Un descuento que no es una cifra no se toma por "sin descuento" (antes se pagaba todo lo elegido sin
// decirlo): se dice, y "A&ceptar Selección" no entrega la aplicación; "10,5" es el 10.5 %.
TEST_P(VentanaAnterior, UnDescuentoQueNoEsUnaCifraNoPagaTodo) {
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    ClsAplicacionesPagoSQL& a = *w->Aplicacion();
    w->TxtData(7)->setText("１０");
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { w->ClicEnFila(1); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, Formato::LeerCifra(QStringLiteral("１０")).Aviso(QStringLiteral("El descuento")));
    dialogos().Limpiar();
    w->CmdABM(12)->click();
    EXPECT_TRUE(Mostro(dialogos(), descripcion)) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(w->Aplicacion(), &a) << "la aplicación no se entregó";
    w->TxtData(7)->setText("10,5");
    emit w->TxtData(7)->editingFinished();
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(895));
}

// Lo que se paga con el descuento es M − M × P ÷ 100 redondeado una sola vez: 851.56 al 3.3333 %
// es 823.17495... → 823.17 (antes pasaba por 28.3850 y daba 823.18).
TEST_P(VentanaAnterior, ElDescuentoSeRedondeaUnaSolaVez) {
    basConexiones::EjecutarDirecto("UPDATE MMOVIM SET MOIMPORTEHABER = 851.56 WHERE MONUMERO = 1", {}, BaseAnterior);
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->TxtData(7)->setText("3.3333");
    w->ClicEnFila(1);
    EXPECT_EQ(Monto(*w->Aplicacion(), "MontoPago").Texto(4), "823.1700");
    EXPECT_EQ(w->TxtData(2)->text(), "823.17");
}

// Las retenciones de ingresos brutos se calculan aun con una liquidación; sin IVA.
TEST_P(VentanaAnterior, RetieneIngresosBrutosSinIva) {
    basConexiones::EjecutarDirecto("UPDATE MMOVIM SET MODETALLE = 'LIQ MARZO' WHERE MONUMERO = 1", {}, BaseAnterior);
    crearCondicionIB(3, "0", "2.5");
    basConexiones::EjecutarDirecto("UPDATE Clientes SET IngBrutosCondicionId = 3 WHERE ClienteId = ?", {acme});
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(3)->setChecked(true);
    w->Chk(4)->setChecked(true);
    w->ClicEnFila(1);
    ClsAplicacionesPagoSQL& a = *w->Aplicacion();
    const Importe rib = Monto(a, "MontoRIB");
    EXPECT_GT(rib, Importe());
    EXPECT_EQ(Monto(a, "MontoRIVA"), Importe());
    EXPECT_EQ(w->TxtData(5)->text(), "0");
    EXPECT_EQ(Monto(a, "MontoEfectivo"), Importe(1000) - rib);
}

// Grabar no pregunta la fecha; las marcas quedan y "A&ceptar Selección" deja la aplicación en la caja.
TEST_P(VentanaAnterior, GrabarYEntregarALaCaja) {
    FrmMovCajas* caja = PruebaVentanaCaja::Abrir();
    ASSERT_NE(caja, nullptr);
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->ClicEnFila(1);
    Pulsar(w->CmdABM(0));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    ASSERT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 1);
    EXPECT_EQ(MarcasAnteriores(), (QStringList{"15/1/600 1000.00"}));
    EXPECT_EQ(w->CmdABM(0)->text(), "&Agregar");
    EXPECT_EQ(w->FgrData(0)->TextMatrix(1, 1), "ACME SA");
    const qint64 id = cuantos("SELECT AplicacionPagoId FROM AplicacionesPago");
    Pulsar(w->CmdABM(12));
    QApplication::processEvents();
    ASSERT_TRUE(caja->mobjAplicacion);
    EXPECT_EQ(caja->mobjAplicacion->Campos("AplicacionPagoId").toLongLong(), id);
    EXPECT_FALSE(caja->mobjAplicacionSQL);
    // La caja no la convierte en renglones: la suelta al cerrarse.
    caja->Form_Activate();
    EXPECT_TRUE(caja->mobjAplicacion);
}

// "Anular Selección" pregunta; con Sí borra las marcas y avisa.
TEST_P(VentanaAnterior, AnularPregunta) {
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->ClicEnFila(1);
    w->ClicEnFila(2);
    Pulsar(w->CmdABM(0));
    ASSERT_EQ(MarcasAnteriores().size(), 2);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(w->CmdABM(13));
    EXPECT_EQ(MarcasAnteriores().size(), 2);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->CmdABM(13));
    EXPECT_TRUE(MarcasAnteriores().isEmpty());
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_TRUE(Mostro(dialogos(), "Proceso Realizado"));
}

// Sin ninguna aplicación cargada, "Anular Selección" contestado que sí no tiene nada que anular: ni
// error ni cambios.
TEST_P(VentanaAnterior, AnularSinAplicacionCargadaNoFalla) {
    FrmAplicacionPagos* w = Abrir();
    ASSERT_NE(w, nullptr);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->CmdABM(13));
    EXPECT_FALSE(Mostro(dialogos(), "With no establecida"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
}

// El importe manual deja un renglón "ORDEN DE PAGO" en la forma de 13 campos.
TEST_P(VentanaAnterior, ImporteManual) {
    FrmAplicacionPagos* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->ClicEnFila(1);
    w->Chk(1)->setChecked(true);
    w->Txt(6)->setText("21");
    w->TxtData(2)->setText("242");
    w->ImporteManual();
    ClsAplicacionesPagoSQL& a = *w->Aplicacion();
    ASSERT_EQ(a.CantidadLineas(), 1);
    EXPECT_EQ(a.CamposA(1, "Detalle").toString(), "ORDEN DE PAGO");
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Haber")), Importe(242));
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Gravado")), Importe(200));
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Alicuota")), Importe(21));
    EXPECT_EQ(Monto(a, "MontoPago"), Importe(242));
}

ERP_INSTANCIAR_MOTORES(AplicacionAnterior);
ERP_INSTANCIAR_MOTORES(VentanaAnterior);

} // namespace
