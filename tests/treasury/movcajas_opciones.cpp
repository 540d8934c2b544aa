// "Caja y Bancos" según la instalación: grillas de costos y de fábrica, columnas de la grilla, la
// casilla "Todos", la lista de secciones de caja o de formas de pago y lo que hace elegir en ella, y
// la cotización del dólar.
#include "movcajas_prueba.h"

using namespace PantallaPrueba;

namespace {

class OpcionesCaja : public PruebaVentanaCaja {
protected:
    /// Cierra la ventana abierta (sin comprobantes se deja cerrar) y abre una nueva.
    FrmMovCajas* Reabrir() {
        menu->Area()->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Abrir();
    }
};

TEST_P(OpcionesCaja, LaInstalacionCambiaLaDisposicion) {
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (3, 'CAMPO NORTE', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (4, 'TAMBO', 1)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (1, 'ALMACEN', 0)");
    const struct {
        const char* opcion;
        std::function<void(FrmMovCajas*)> mirar;
    } casos[] = {
        {"", [](FrmMovCajas* w) {
             EXPECT_TRUE(w->FgrCostos()->isHidden());
             EXPECT_EQ(w->width(), FormularioABM::Px(11710));
             EXPECT_TRUE(w->FlexFabrica()->isHidden());
             EXPECT_TRUE(w->Chk()->isHidden());
             EXPECT_TRUE(w->Cmb(2)->isHidden());
             for (int c = 7; c <= 10; ++c) EXPECT_GT(w->FgrData()->ColWidth(c), 0) << c;
             EXPECT_EQ(w->FgrData()->TextMatrix(0, 11), "Detalle");
             EXPECT_TRUE(w->FgrData()->ColWidth(3) == 0) << "el id del código de detalle no se ve";
         }},
        {"InstContabilidadCostos", [](FrmMovCajas* w) {
             EXPECT_FALSE(w->FgrCostos()->isHidden());
             EXPECT_EQ(w->width(), FormularioABM::Px(15225));
             EXPECT_EQ(w->FgrCostos()->ColComboList(0), "ALMACEN(1)|CAMPO NORTE(3)|");
             EXPECT_EQ(w->FgrCostos()->Rows(), w->FgrData()->Rows()) << "un renglón de costos por renglón";
         }},
        {"InstAsientosFabrica", [](FrmMovCajas* w) {
             EXPECT_FALSE(w->FlexFabrica()->isHidden());
             EXPECT_EQ(w->FlexFabrica()->Cols(), 19);
             EXPECT_EQ(w->FlexFabrica()->Rows(), 1);
         }},
        {"InstGrillaReducida", [](FrmMovCajas* w) {
             for (int c = 7; c <= 10; ++c) EXPECT_EQ(w->FgrData()->ColWidth(c), 0) << c;
         }},
        {"InstGrillaPromotor", [](FrmMovCajas* w) {
             EXPECT_TRUE(w->FgrData()->ColHidden(8));
             EXPECT_TRUE(w->FgrData()->ColHidden(9));
             EXPECT_EQ(w->FgrData()->TextMatrix(0, 11), "Promotor");
             EXPECT_EQ(w->FgrData()->ColKey(11), "Detalle");
         }},
        {"InstBuscarTodosClientes", [](FrmMovCajas* w) { EXPECT_FALSE(w->Chk()->isHidden()); }},
        {"InstSinMinutaMesAnterior", [](FrmMovCajas* w) { EXPECT_TRUE(w->Form().OptData[3]->isHidden()); }},
    };
    for (const auto& c : casos) {
        Opciones::Limpiar();
        if (*c.opcion) Opciones::Activar(c.opcion);
        FrmMovCajas* w = Reabrir();
        ASSERT_NE(w, nullptr) << c.opcion;
        SCOPED_TRACE(c.opcion);
        c.mirar(w);
    }
}

// "Carga de Archivo" (el documento del comprobante) y el recibo de mercadería en consignación, con
// y sin sus opciones.
TEST_P(OpcionesCaja, ElDocumentoElegidoYElReciboEnConsignacion) {
    const QString archivo = carpeta() + QStringLiteral("/facturas/factura 12.pdf");
    struct Caso {
        const char* nombre;
        const char* opcion;
        int respuesta;   // a la pregunta de la consignación (0: no se pregunta)
        std::function<void(FrmMovCajas*)> controlar;
    };
    const std::vector<Caso> casos = {
        {"sin opciones", nullptr, 0,
         [&](FrmMovCajas* w) {
             EXPECT_FALSE(w->Boton(13)->isEnabled());
             EXPECT_TRUE(w->Caja()->strDocumento.isEmpty());
             EXPECT_TRUE(w->Caja()->Campos("MonedaId").isNull());
         }},
        {"el documento elegido", "InstElegirDocumento", 0,
         [&](FrmMovCajas* w) {
             EXPECT_TRUE(w->Boton(13)->isEnabled());
             EXPECT_EQ(w->Caja()->strDocumento, "factura 12.pdf");
             EXPECT_EQ(w->Caja()->strRutaDoc, carpeta() + QStringLiteral("/facturas"));
         }},
        {"recibo en consignación", "InstReciboConsignacion", Dialogos::RespSi,
         [](FrmMovCajas* w) { EXPECT_EQ(w->Caja()->Campos("MonedaId").toInt(), 1); }},
        {"recibo que no es en consignación", "InstReciboConsignacion", Dialogos::RespNo,
         [](FrmMovCajas* w) { EXPECT_EQ(w->Caja()->Campos("MonedaId").toInt(), 2); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        FrmMovCajas* w = Reabrir();
        ASSERT_NE(w, nullptr);
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        dialogos().Limpiar();
        if (c.respuesta) dialogos().ResponderMensaje(c.respuesta);
        ElegirTipo(w, 2);
        EXPECT_EQ(Mostro(dialogos(), "Es un recibo para cancelar mercaderia en cosignacion?"), c.respuesta != 0);
        dialogos().ResponderArchivo(archivo);
        if (w->Boton(13)->isEnabled()) Pulsar(w->Boton(13));
        c.controlar(w);
    }
    Opciones::Limpiar();
}

TEST_P(OpcionesCaja, LaListaDeCajaAplicaSuSeccionOSuFormaDePagoYLaCotizacionEsDeLaEmpresa) {
    const qint64 efectivo2 = crearCuenta(CuentaPrueba("01010103", "CAJA SUCURSAL").caja("0003"));
    crearSeccionCaja(2, "SUCURSAL", efectivo2, banco);
    crearSeccionCaja(1, "CENTRAL", caja, banco);
    basConexiones::EjecutarDirecto("INSERT INTO FormasPago (FormaPagoId, Nombre) VALUES (7, 'CONTADO')");

    // Secciones de caja: el título es el valor de la opción; la elegida pasa a la empresa.
    Opciones::Activar("InstSeccionesCaja", {{QString(), QStringLiteral("Oficina")}});
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ElegirTipo(w, 1);
    QComboBox* lista = w->Cmb(2);
    EXPECT_FALSE(lista->isHidden());
    EXPECT_EQ(lista->count(), 2);
    lista->setFocus();
    lista->setCurrentIndex(lista->findData(2));
    Dejar(TxtData(w, 3));
    EXPECT_EQ(cuantos("SELECT CajaEfectivo FROM Parametros"), efectivo2);
    EXPECT_EQ(w->Caja()->Campos("imputacionid").toInt(), 2);

    // La cotización escrita es la de la empresa y la del comprobante.
    QLineEdit* cotizacion = w->TxtCotizacion();
    cotizacion->setFocus();
    cotizacion->selectAll();
    QTest::keyClicks(cotizacion, "350.5");
    Dejar(TxtData(w, 3));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Cotizacion FROM Parametros")), Importe::DesdeTexto("350.5"));
    EXPECT_EQ(Importe::Desde(w->Caja()->Campos("Cotizacion")), Importe::DesdeTexto("350.5"));
    // Escrita como una planilla o como un usuario de acá se lee entera (antes "1,050.25" y "1.050,25"
    // quedaban 1.0502 y esa era la cotización de la empresa).
    for (const auto& [teclas, leida] : {std::pair{"2.050,25", "2050.25"}, std::pair{"1,050.25", "1050.25"}}) {
        SCOPED_TRACE(teclas);
        cotizacion->setFocus();
        cotizacion->selectAll();
        QTest::keyClicks(cotizacion, teclas);
        Dejar(TxtData(w, 3));
        EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Cotizacion FROM Parametros")), Importe::DesdeTexto(leida));
        EXPECT_EQ(Importe::Desde(w->Caja()->Campos("Cotizacion")), Importe::DesdeTexto(leida));
    }
    // Quince cifras no entran en las catorce del cuadro: se dice, y ni la empresa ni el comprobante
    // toman la cortada.
    dialogos().Limpiar();
    cotizacion->setFocus();
    cotizacion->selectAll();
    QTest::keyClicks(cotizacion, "123456789012345");
    Dejar(TxtData(w, 3));
    EXPECT_TRUE(Mostro(dialogos(), "El número escrito no entra en el cuadro, que admite hasta 14 cifras enteras y 4 decimales: se escribieron "
                                   "más cifras de las que se ven"))
        << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Cotizacion FROM Parametros")), Importe::DesdeTexto("1050.25"));
    EXPECT_EQ(Importe::Desde(w->Caja()->Campos("Cotizacion")), Importe::DesdeTexto("1050.25"));
    EXPECT_EQ(cotizacion->text(), "1050.2500");
    // Con InstCotizacionPorComprobante, "No" la cambia solo en el comprobante.
    Opciones::Activar("InstCotizacionPorComprobante");
    dialogos().ResponderMensaje(Dialogos::RespNo);
    cotizacion->setFocus();
    cotizacion->selectAll();
    QTest::keyClicks(cotizacion, "400");
    Dejar(TxtData(w, 3));
    EXPECT_TRUE(Mostro(dialogos(), "Cambia la cotización del dolar?"));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Cotizacion FROM Parametros")), Importe::DesdeTexto("1050.25"));
    EXPECT_EQ(Importe::Desde(w->Caja()->Campos("Cotizacion")), Importe(400));

    // Formas de pago: "SIN FORMA DE PAGO" al final y elegida; la elegida es la del comprobante.
    Opciones::Limpiar();
    Opciones::Activar("InstFormaPagoCaja");
    menu->Area()->closeAllSubWindows();
    QApplication::processEvents();
    w = Abrir();
    ASSERT_NE(w, nullptr);
    ElegirTipo(w, 3);
    lista = w->Cmb(2);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->currentText(), "SIN FORMA DE PAGO");
    EXPECT_EQ(lista->currentData().toInt(), 0);
    lista->setFocus();
    lista->setCurrentIndex(0);
    Dejar(TxtData(w, 3));
    EXPECT_EQ(w->Caja()->FormaPago(), 7);
}

ERP_INSTANCIAR_MOTORES(OpcionesCaja);

} // namespace
