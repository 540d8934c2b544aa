// La ventana "Aplicación de Comprobantes": abierta desde su ítem del menú o desde la caja, la parte y
// sus datos impositivos, las marcas y los cinco importes, el importe manual, la grabación en una sola
// transacción, la entrega a la caja y la impresión de las aplicaciones libres.
#include "../treasury/movcajas_prueba.h"
#include "AplicacionesPrueba.h"
#include "ConstructoresRetenciones.h"
#include "IvaPrueba.h"
#include "PantallaPrueba.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "collections/FrmAplicacionPagosSQL.h"
#include "core/base/Registro.h"
#include "reports/GrabadorReportes.h"

using namespace PantallaPrueba;

namespace {

class VentanaAplicaciones : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        crearTipoComprobante(305, "FACTURA PROVEEDOR");
        crearCondicionIB(3, "0", "2.5");
        acme = crearCliente(ClientePrueba("ACME SA").nro(15).columna("IngBrutosCondicionId", 3).columna("RGRegimenId", 119)
                                .columna("IngBrutosConvenio", 1).columna("InscriptoRFOGL", 1));
        zeta = crearCliente(ClientePrueba("ZETA SRL").nro(16));
        for (int k = 0; k < 2; ++k)
            facturas[k] = crearFila("CtaCte", "CtaCteId",
                                    {{"ClienteId", acme}, {"Fecha", QDateTime(QDate(2024, 3, 1 + k), QTime(0, 0))}, {"TipoComprobanteId", 305},
                                     {"Importe", 1000 / (k + 1)}, {"Gravado", 1000 / (k + 1)}, {"Alicuota", 21}, {"DH", 0},
                                     {"Letra", "A"}, {"Prefijo", 1}, {"Nro", 500 + k}, {"Cancelado", 0}});
    }

    FrmAplicacionPagosSQL* AbrirAplicaciones() {
        menu->EjecutarMenu("mnuAplicacion");
        QMdiSubWindow* sub = menu->Area()->activeSubWindow();
        auto* w = sub ? qobject_cast<FrmAplicacionPagosSQL*>(sub->widget()) : nullptr;
        if (w) Activar(w);
        return w;
    }
    /// La ventana con ACME elegida por su número.
    FrmAplicacionPagosSQL* ConAcme() {
        FrmAplicacionPagosSQL* w = AbrirAplicaciones();
        if (!w) return nullptr;
        w->TxtBuscar(0)->setText("15");
        w->txt_KeyPresss(0, QString(), acme);
        return w;
    }
    static Importe Monto(FrmAplicacionPagosSQL* w, const char* c) { return Importe::Desde(w->Aplicacion()->Campos(QLatin1String(c))); }

    qint64 acme = 0, zeta = 0;
    qint64 facturas[2] = {};
};

TEST_P(VentanaAplicaciones, DesdeElMenuSinAceptarSeleccion) {
    FrmAplicacionPagosSQL* w = AbrirAplicaciones();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Aplicación de Comprobantes ");
    EXPECT_TRUE(w->CmdABM(12)->isHidden());
    EXPECT_EQ(w->CmdABM(0)->text(), "&Grabar");   // tabla vacía: una aplicación nueva
    EXPECT_TRUE(w->Opdata(1)->isChecked());       // sin la caja, un pago
    EXPECT_TRUE(menu->findChild<QAction*>("mnuAplicacion")->isEnabled());
}

// La parte por su número toma sus datos impositivos; por su nombre y sin régimen, el 78.
TEST_P(VentanaAplicaciones, LaParteLlenaSusDatosImpositivos) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Txt(0)->text(), "119");
    EXPECT_EQ(w->Combo(1)->currentData().toLongLong(), 3);
    EXPECT_TRUE(w->Chk(0)->isChecked());
    EXPECT_TRUE(w->Chk(5)->isChecked());
    EXPECT_EQ(w->Txt(2)->text(), "ACME SA");
    EXPECT_EQ(w->Txt(5)->text(), "ACME SA");
    EXPECT_EQ(w->Aplicacion()->Campos("ClienteId").toLongLong(), acme);
    EXPECT_EQ(w->FgrData(1)->TextMatrix(1, FrmAplicacionPagosSQL::ColComprobante), "A 1-500");
    EXPECT_EQ(w->FgrData(1)->TextMatrix(2, FrmAplicacionPagosSQL::ColHaber), "500.00");
    EXPECT_EQ(w->FgrData(1)->ColWidth(FrmAplicacionPagosSQL::ColNumero), 0);

    // La letra tipeada marca la primera parte que empieza con ella.
    const BusquedaVista vista = ContestarBusqueda(-1, [&] { w->txt_KeyPresss(1, "Z"); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(w->TxtBuscar(1)->text(), "ZETA SRL");
    EXPECT_EQ(w->Txt(0)->text(), "78");
    EXPECT_FALSE(w->Chk(0)->isChecked());
    EXPECT_FALSE(w->Chk(5)->isChecked());
}

// Las marcas en "Pago" llenan los cinco importes; en "Cobranza" no hay retenciones, aunque antes se
// hayan calculado; sin marcas todo vuelve a 0.
TEST_P(VentanaAplicaciones, MarcasYLosCincoImportes) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(3)->setChecked(true);
    w->MarcarFila(1, true);
    w->MarcarFila(2, true);
    EXPECT_EQ(Monto(w, "MontoPago"), Importe(1500));
    const Importe rib = Monto(w, "MontoRIB");
    EXPECT_GT(rib, Importe());
    EXPECT_EQ(Monto(w, "MontoRG"), Importe());
    EXPECT_EQ(Monto(w, "MontoEfectivo"), Importe(1500) - rib);
    EXPECT_EQ(w->TxtData(6)->text(), Formato::Numero(Importe(1500) - rib));
    EXPECT_EQ(w->TxtData(2)->text(), "1,500.00");

    w->Opdata(0)->setChecked(true);
    w->MarcarFila(2, false);
    EXPECT_EQ(Monto(w, "MontoRIB"), Importe());
    EXPECT_EQ(Monto(w, "MontoRIVA"), Importe());
    EXPECT_EQ(Monto(w, "MontoEfectivo"), Monto(w, "MontoPago"));

    w->MarcarFila(1, false);
    for (const char* c : {"MontoPago", "MontoRG", "MontoRIB", "MontoRIVA", "MontoEfectivo"}) EXPECT_EQ(Monto(w, c), Importe()) << c;
}

// Los períodos de una retención se leen enteros: "1.5" o "2x" no son una cantidad de períodos (antes
// contaban uno sin decirlo) y no se calcula; vacío es uno.
TEST_P(VentanaAplicaciones, UnaCantidadDePeriodosQueNoEsEnteraNoSeCalcula) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(3)->setChecked(true);
    for (const char* texto : {"1.5", "2x", "-2"}) {
        SCOPED_TRACE(texto);
        w->TxtData(8)->setText(QLatin1String(texto));
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { w->MarcarFila(1, true); }, nullptr, &descripcion), Err::Negocio);
        EXPECT_TRUE(descripcion.startsWith(QStringLiteral("La cantidad de períodos \"%1\" no es").arg(QLatin1String(texto))))
            << descripcion.toStdString();
        w->MarcarFila(1, false);
    }
    w->TxtData(8)->setText("");
    w->MarcarFila(1, true);
    EXPECT_GT(Monto(w, "MontoRIB"), Importe());
}

// El régimen escrito se lee entero: "12abc", "1.5", uno que no cabe o un negativo no son un régimen
// y no se calcula nada (antes daban 0 y se retenía con el de omisión sin un aviso); vacío sí es el de
// omisión.
TEST_P(VentanaAplicaciones, UnRegimenQueNoEsUnNumeroEnteroNoSeCalculaConOtro) {
    crearRegimen({.id = 78, .codigo = 78, .base = "0", .pjeInscripto = "2", .pjeNoInscripto = "2"});
    crearRegimen({.id = 119, .codigo = 119, .base = "0", .pjeInscripto = "5", .pjeNoInscripto = "5"});
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(2)->setChecked(true);
    const auto retenido = [&](const char* regimen) {
        w->Txt(0)->setText(QString::fromUtf8(regimen));
        w->MarcarFila(1, true);
        const Importe rg = Monto(w, "MontoRG");
        w->MarcarFila(1, false);
        return rg;
    };
    const Importe del119 = retenido("119"), deOmision = retenido("");
    EXPECT_GT(deOmision, Importe());
    EXPECT_GT(del119, deOmision);
    for (const char* texto : {"12abc", "1.5", "99999999999", "-119", "１１９"}) {
        SCOPED_TRACE(texto);
        w->Txt(0)->setText(QString::fromUtf8(texto));
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { w->MarcarFila(1, true); }, nullptr, &descripcion), Err::Negocio);
        EXPECT_TRUE(descripcion.startsWith(QStringLiteral("El régimen \"%1\" no es").arg(QString::fromUtf8(texto)))) << descripcion.toStdString();
        EXPECT_EQ(Monto(w, "MontoRG"), Importe());
        w->MarcarFila(1, false);
    }
}

// Una línea "LIQ" deja las retenciones en 0 (sin la opción que las calcula igual).
TEST_P(VentanaAplicaciones, UnaLiquidacionNoRetiene) {
    basConexiones::EjecutarDirecto("UPDATE CtaCte SET Detalle = 'LIQ MARZO' WHERE CtaCteId = ?", {facturas[0]});
    for (bool opcion : {false, true}) {
        SCOPED_TRACE(opcion);
        if (opcion) Opciones::Activar("OpcionRetenerConLiquidaciones");
        FrmAplicacionPagosSQL* w = ConAcme();
        ASSERT_NE(w, nullptr);
        w->Chk(3)->setChecked(true);
        w->MarcarFila(1, true);
        EXPECT_EQ(Monto(w, "MontoRIB") > Importe(), opcion);
        w->close();
        QApplication::processEvents();
    }
}

TEST_P(VentanaAplicaciones, ImportesDeLaGrilla) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    Grilla* g = w->FgrData(1);
    // Más que lo abierto: vuelve el importe de antes, con el mensaje.
    TipearCelda(g, 1, FrmAplicacionPagosSQL::ColHaber, "1200");
    EXPECT_EQ(g->TextMatrix(1, FrmAplicacionPagosSQL::ColHaber), "1,000.00");
    EXPECT_TRUE(Mostro(dialogos(), "El importe ingresado es mayor que el monto del comprobante"));
    EXPECT_EQ(w->Aplicacion()->CantidadLineas(), 0);
    // Menos: el resto queda en el saldo y la fila marcada.
    TipearCelda(g, 1, FrmAplicacionPagosSQL::ColHaber, "400");
    EXPECT_EQ(Importe::Desde(w->Aplicacion()->CamposA(1, "Haber")), Importe(400));
    EXPECT_EQ(Importe::Desde(w->Aplicacion()->CamposA(1, "Saldo")), Importe(600));
    EXPECT_TRUE(g->CellChecked(1, FrmAplicacionPagosSQL::ColSeleccion));
    EXPECT_EQ(Monto(w, "MontoPago"), Importe(400));
}

TEST_P(VentanaAplicaciones, ImporteManualDejaUnaOrdenDePago) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->MarcarFila(1, true);
    w->MarcarFila(2, true);
    w->Chk(1)->setChecked(true);
    w->Txt(6)->setText("21");
    w->TxtData(2)->setText("242");
    w->ImporteManual();
    ClsAplicacionesPagoSQL* a = w->Aplicacion();
    ASSERT_EQ(a->CantidadLineas(), 1);
    EXPECT_EQ(a->CamposA(1, "Detalle").toString(), "ORDEN DE PAGO");
    EXPECT_EQ(a->CamposA(1, "NroComprob").toString(), "0000");
    EXPECT_EQ(Importe::Desde(a->CamposA(1, "Haber")), Importe(242));
    EXPECT_EQ(Importe::Desde(a->CamposA(1, "Gravado")), Importe(200));
    EXPECT_EQ(Monto(w, "MontoPago"), Importe(242));
    EXPECT_EQ(Monto(w, "MontoRIVA"), Importe());
}

// El gravado del importe manual es monto ÷ (1 + alícuota ÷ 100) redondeado una sola vez: 38 al 21 %
// da 31.404958... → 31.40 (antes pasaba por 31.4050 y daba 31.41).
TEST_P(VentanaAplicaciones, ElGravadoDelImporteManualSeRedondeaUnaSolaVez) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(1)->setChecked(true);
    struct Caso { const char *monto, *alicuota, *gravado; };
    for (const Caso& c : {Caso{"38", "21", "31.40"}, Caso{"0.87", "27", "0.69"}, Caso{"100.92", "21", "83.40"}}) {
        SCOPED_TRACE(c.monto);
        w->Txt(6)->setText(QLatin1String(c.alicuota));
        w->TxtData(2)->setText(QLatin1String(c.monto));
        w->ImporteManual();
        ASSERT_EQ(w->Aplicacion()->CantidadLineas(), 1);
        EXPECT_EQ(Importe::Desde(w->Aplicacion()->CamposA(1, "Gravado")).Texto(4), Importe::DesdeTexto(QLatin1String(c.gravado)).Texto(4));
    }
}

// Grabar: la fecha se pregunta antes; los ítems marcados en "Cancelado" se cancelan con la suya.
TEST_P(VentanaAplicaciones, GrabarCancelaLosItemsYRecargaLasLibres) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(3)->setChecked(true);
    w->MarcarFila(1, true);
    w->FgrData(1)->SetTextMatrix(2, FrmAplicacionPagosSQL::ColCancelado, "-1");
    dialogos().ResponderEntrada("10/03/2024");
    dialogos().ResponderEntrada("11/03/2024");
    Pulsar(w->CmdABM(0));
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 1);
    EXPECT_EQ(ValorConsulta("SELECT FPago FROM CtaCte WHERE CtaCteId = ?", {facturas[0]}).toDate(), QDate(2024, 3, 10));
    EXPECT_EQ(ValorConsulta("SELECT FPago FROM CtaCte WHERE CtaCteId = ?", {facturas[1]}).toDate(), QDate(2024, 3, 11));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM RIBCtaCte WHERE AplicacionPagoId IS NOT NULL"), 1);
    EXPECT_EQ(w->CmdABM(0)->text(), "&Agregar");
    EXPECT_EQ(w->FgrData(0)->TextMatrix(1, 1), "ACME SA");
    EXPECT_TRUE(w->CmdABM(13)->isEnabled());
}

// Una falla al grabar las retenciones de ingresos brutos no deja aplicación, retención ni ítem cancelado.
TEST_P(VentanaAplicaciones, UnaFallaEnLasRetencionesNoDejaNada) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->Chk(3)->setChecked(true);
    w->MarcarFila(1, true);
    w->FgrData(1)->SetTextMatrix(2, FrmAplicacionPagosSQL::ColCancelado, "-1");
    rechazarEnBase("INSERT", "RIBCtaCte", "1 = 1");
    dialogos().ResponderEntrada("10/03/2024");
    dialogos().ResponderEntrada("11/03/2024");
    Pulsar(w->CmdABM(0));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM RIBCtaCte"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 0);
    EXPECT_EQ(w->CmdABM(0)->text(), "&Grabar");   // sigue armando
    EXPECT_EQ(Monto(w, "MontoEfectivo"), Importe(1000) - Monto(w, "MontoRIB"));   // el signo de antes de grabar

    // Sin la falla, la misma aplicación se graba entera.
    QuitarRechazoEnBase("INSERT", "RIBCtaCte");
    dialogos().ResponderEntrada("10/03/2024");
    dialogos().ResponderEntrada("11/03/2024");
    Pulsar(w->CmdABM(0));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 1);
    EXPECT_EQ(cuantos("SELECT Nro FROM AplicacionesPago"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM RIBCtaCte WHERE AplicacionPagoId IS NOT NULL"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 2);
    EXPECT_EQ(w->CmdABM(0)->text(), "&Agregar");
}

// El orden de la navegación: el número o el id de la aplicación.
TEST_P(VentanaAplicaciones, ElOrdenDeLaNavegacion) {
    const qint64 primera = crearFila("AplicacionesPago", "AplicacionPagoId", {{"Nro", 7}, {"ClienteId", acme}, {"Tomado", 0}});
    const qint64 segunda = crearFila("AplicacionesPago", "AplicacionPagoId", {{"Nro", 3}, {"ClienteId", zeta}, {"Tomado", 0}});
    FrmAplicacionPagosSQL* w = AbrirAplicaciones();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->CmbOrden()->count(), 2);
    EXPECT_EQ(w->CmbOrden()->itemText(0), "Nro");
    EXPECT_EQ(w->CmbOrden()->itemText(1), "AplicacionPagoId");
    // Por número, la última es la 7 (la primera grabada).
    EXPECT_EQ(w->Aplicacion()->Campos("AplicacionPagoId").toLongLong(), primera);
    Pulsar(w->CmdABM(5));
    EXPECT_EQ(w->Aplicacion()->Campos("AplicacionPagoId").toLongLong(), segunda);
    w->CmbOrden()->setCurrentIndex(1);
    Pulsar(w->CmdABM(7));
    EXPECT_EQ(w->Aplicacion()->Campos("AplicacionPagoId").toLongLong(), segunda);
    Pulsar(w->CmdABM(4));
    EXPECT_EQ(w->Aplicacion()->Campos("AplicacionPagoId").toLongLong(), primera);
}

// Abierta por la caja: "A&ceptar Selección" a la vista le da la aplicación y cierra.
TEST_P(VentanaAplicaciones, AceptarSeleccionLaEntregaALaCaja) {
    FrmMovCajas* caja = Abrir();
    ASSERT_NE(caja, nullptr);
    if (caja->Controlador()->Consultando()) Pulsar(caja->Boton(0));
    ElegirTipo(caja, 1);
    ASSERT_TRUE(caja->Boton(10)->isEnabled());
    Pulsar(caja->Boton(10));
    QMdiSubWindow* sub = menu->Area()->activeSubWindow();
    auto* w = sub ? qobject_cast<FrmAplicacionPagosSQL*>(sub->widget()) : nullptr;
    ASSERT_NE(w, nullptr);
    Activar(w);
    EXPECT_FALSE(w->CmdABM(12)->isHidden());
    w->TxtBuscar(0)->setText("15");
    w->txt_KeyPresss(0, QString(), acme);
    w->MarcarFila(2, true);
    dialogos().ResponderEntrada("10/03/2024");
    Pulsar(w->CmdABM(0));
    ASSERT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 1);
    const qint64 id = cuantos("SELECT AplicacionPagoId FROM AplicacionesPago");
    Pulsar(w->CmdABM(12));
    QApplication::processEvents();
    // La próxima activación de la caja carga lo entregado.
    ASSERT_TRUE(caja->mobjAplicacionSQL);
    caja->Form_Activate();
    EXPECT_EQ(caja->Caja()->Campos("AplicacionPagoId").toLongLong(), id);
    EXPECT_EQ(caja->Caja()->Campos("ClienteId").toLongLong(), acme);
}

TEST_P(VentanaAplicaciones, AnularEImprimir) {
    FrmAplicacionPagosSQL* w = ConAcme();
    ASSERT_NE(w, nullptr);
    w->MarcarFila(1, true);
    dialogos().ResponderEntrada("10/03/2024");
    Pulsar(w->CmdABM(0));
    ASSERT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 1);
    {
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespSi);
        Pulsar(w->CmdABM(14));
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 109);
        EXPECT_TRUE(g->Pedidos[0].Preview);
        EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), 1);
    }
    Pulsar(w->CmdABM(13));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 0);
}

ERP_INSTANCIAR_MOTORES(VentanaAplicaciones);

} // namespace
