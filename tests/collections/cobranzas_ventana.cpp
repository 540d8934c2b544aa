// "Carga de Cobranzas": apertura por su nombre con el derecho de "Carga de Movimientos", la elección
// del tipo (fecha, números provisorios, cuadros azules, el recibo contado) y la pregunta del tipo de
// cobranza.
#include "cobranzas_prueba.h"
#include "ledger/FrmSufijos.h"
#include <QTimer>
#include "core/principal/FrmUtilerias.h"

using namespace PantallaPrueba;

namespace {

// Drives the collections window as a user would: a test opens it by its name, presses buttons or
// sends keys, then compares its text boxes, radio buttons and voucher fields. The database, the
// main window and the global options belong to the fixture and outlive a window, so tests that
// open it more than once end each round with Cerrar(), which cancels an unfinished voucher and
// deletes the window. An option is switched on before the window is opened, and a dialog answer is
// queued before the click that raises the dialog.
class VentanaCobranzas : public PruebaCobranzas {};

TEST_P(VentanaCobranzas, SeAbrePorSuNombreSoloConElDerechoDeCargaDeMovimientos) {
    using basConexiones::EjecutarDirecto;
    // The profile rows further down are copied from Menu with INSERT ... SELECT, so without these
    // entries they would insert nothing and no user would hold a right.
    for (const char* m : {"mnuCajas", "mnuMovCaja", "mnuPadron"})
        EjecutarDirecto("INSERT INTO Menu (Nombre, sistemaid, borrado) VALUES (?, 4, 0)", {QString::fromLatin1(m)}, S());
    // Both users can log in; what differs is the menu entries of their profile. CAJERO holds
    // mnuMovCaja and gets the window, PADRON holds only mnuPadron and gets none.
    const struct {
        int id;
        const char* nombre;
        QStringList items;
        bool abre;
    } usuarios[] = {{20, "CAJERO", {"mnuCajas", "mnuMovCaja"}, true}, {21, "PADRON", {"mnuPadron"}, false}};
    for (const auto& u : usuarios) {
        SCOPED_TRACE(u.nombre);
        // The table stores the hash of the password, while the login below passes the plain text.
        EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (?, ?, ?, 0)",
                        {u.id, QString::fromLatin1(u.nombre), basFunciones::HashClave("clave")}, S());
        EjecutarDirecto("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (?, ?, 0)", {u.id, QString::fromLatin1(u.nombre)},
                        S());
        for (const QString& i : u.items)
            EjecutarDirecto("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT ?, MenuId, Nombre, 4 FROM Menu "
                            "WHERE Nombre = ?",
                            {u.id, i}, S());
        EjecutarDirecto("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) VALUES (?, ?, 4)", {u.id, u.id}, S());
        // The login has to succeed for PADRON too; otherwise a missing window would prove nothing
        // about the menu right.
        ASSERT_EQ(basUsuarios::VrificaUsuario(u.nombre, "clave"), basUsuarios::IngresoAceptado);
        // Goes through the form that opens a window from a typed name, not through
        // AbrirCobranzas(), so the right is checked on this path as well.
        FrmUtilerias f;
        f.Text1->setText(QStringLiteral("FrmMovCajasAplicacion"));
        f.Command1->click();
        QApplication::processEvents();
        auto* w = qobject_cast<FrmMovCajasAplicacion*>(menu->VentanaAbierta("FrmMovCajasAplicacion"));
        EXPECT_EQ(w != nullptr, u.abre);
        if (w) {
            EXPECT_EQ(w->windowTitle(), "Carga de Cobranzas");
            EXPECT_EQ(FrmMovCajasAplicacion::Instancia(), w);
            EXPECT_EQ(FrmMovCajas::Instancia(), nullptr) << "la cobranza no es la caja";
        }
        Cerrar();
    }
}

// La elección del tipo en una cobranza nueva: fecha, números provisorios de su serie, cuadros azules.
TEST_P(VentanaCobranzas, ElTipoDaFechaYNumerosDeSuSerieEnAzul) {
    struct Caso {
        const char* nombre;
        std::optional<QDate> ultimo;   // el último comprobante de caja
        int opcion;                     // 1 "recibo", 3 "recibo contado"
        QDate fecha;
        int tipo;
        const char* prefijo;
        bool formularioCero;
    };
    // The clock stands at 15/03/2024. A last voucher of 10/03 leaves today as the date, but one of
    // 20/03 moves the new receipt to 20/03, so dates never run backwards. Type 2 takes prefix 0001
    // and type 4 takes 0002.
    const Caso casos[] = {
        {"sin comprobantes, recibo", std::nullopt, 1, Hoy(), 2, "0001", false},
        {"uno anterior, recibo contado", QDate(2024, 3, 10), 3, Hoy(), 4, "0002", true},
        {"uno posterior a hoy", QDate(2024, 3, 20), 1, QDate(2024, 3, 20), 2, "0001", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The date of the last voucher decides the proposed one, so each round must start from
        // empty tables. Detail rows carry the id of their voucher and go first.
        basConexiones::EjecutarDirecto("DELETE FROM MovCajaDetalle");
        basConexiones::EjecutarDirecto("DELETE FROM MovCaja");
        if (c.ultimo) grabado(7, *c.ultimo);
        FrmMovCajasAplicacion* w = AbrirCobranzas();
        ASSERT_NE(w, nullptr);
        // With a saved voucher the window may open showing it, and button 0 then starts a new one;
        // the assertion after this accepts either way of getting there.
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        ASSERT_FALSE(w->Controlador()->Consultando());
        EXPECT_TRUE(w->Form().OptData[1]->isChecked()) << "\"&Agregar\" elige el recibo";
        if (c.opcion == 3) {
            QRadioButton* o = w->Form().OptData[3];
            // Qt accepts a click on a radio button only over its indicator and label, so the click
            // goes near the left edge; the centre of a wide button could miss.
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        }
        EXPECT_EQ(w->Tipo(), c.tipo);
        EXPECT_EQ(Fecha(w, 0), c.fecha);
        // The date box and the voucher field are separate copies, and both must carry the proposed
        // date.
        EXPECT_EQ(w->Caja()->Campos("Fecha").toDate(), c.fecha);
        EXPECT_EQ(TxtData(w, 6)->text(), c.prefijo);
        EXPECT_EQ(TxtData(w, 0)->text() == "0", c.formularioCero);
        EXPECT_EQ(TxtData(w, 4)->text().size(), 8);
        for (int i : {4, 0, 5, 6}) EXPECT_EQ(Fondo(TxtData(w, i)), QColor(0, 0, 255)) << i;
        EXPECT_EQ(w->Boton(12)->text(), "Cupón Tarjeta");
        EXPECT_TRUE(w->Caja()->blnAplicacion);
        Cerrar();
    }
}

TEST_P(VentanaCobranzas, LaPreguntaDelTipoDeCobranzaEligeElReciboContado) {
    Opciones::Activar("InstTipoCobranza");
    // A saved voucher makes the window open in consultation, so the question comes from the button
    // pressed below, once its answer is queued.
    grabado(7, QDate(2024, 3, 1));
    for (int respuesta : {0, 1}) {
        SCOPED_TRACE(respuesta);
        FrmMovCajasAplicacion* w = AbrirCobranzas();
        ASSERT_NE(w, nullptr);
        dialogos().Limpiar();
        dialogos().ResponderMensaje(respuesta);
        Pulsar(w->Boton(0));
        ASSERT_FALSE(dialogos().Mostrados().empty());
        const auto& m = dialogos().Mostrados().back();
        EXPECT_EQ(m.texto, "Ingrese el tipo de Cobranza");
        EXPECT_EQ(m.codigo, 100);
        EXPECT_EQ(m.opciones, "Recibo en Efectivo,Recibo Normal");
        // Answer 0 gives type 4 with prefix 0002, answer 1 gives type 2 with prefix 0001. The
        // radio button stays on "recibo" in both, so the type has to be read from Tipo().
        EXPECT_EQ(w->Tipo(), respuesta == 0 ? 4 : 2);
        EXPECT_EQ(TxtData(w, 6)->text(), respuesta == 0 ? "0002" : "0001");
        EXPECT_TRUE(w->Form().OptData[1]->isChecked()) << "la opción queda en \"recibo\"";
        Cerrar();
    }
}

// Lo que la cobranza no tiene a la vista; "Carga de Stock" no hace nada; un comprobante grabado se ve en azul.
TEST_P(VentanaCobranzas, DisposicionReducidaYComprobanteGrabadoEnAzul) {
    grabado(7, QDate(2024, 3, 1), 2);
    FrmMovCajasAplicacion* w = AbrirCobranzas();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Controlador()->Consultando());
    for (int i : {4, 0, 5, 6}) EXPECT_EQ(Fondo(TxtData(w, i)), QColor(0, 0, 255)) << i;
    EXPECT_EQ(TxtData(w, 4)->text(), "00000007");
    // isHidden() tells whether the control itself was hidden; isVisible() would also be false
    // because of a hidden parent.
    for (QWidget* oculto : std::initializer_list<QWidget*>{w->Form().OptData[0], w->Form().OptData[2], TxtData(w, 7), TxtData(w, 3),
                                                          w->DTP(), w->TxtCotizacion(), w->LblSaldo(), w->Boton(10), w->Boton(14),
                                                          w->FgrCostos(), w->Cmb(2), w->FgrDeuda()})
        EXPECT_TRUE(oculto->isHidden()) << oculto->objectName().toStdString();
    EXPECT_EQ(w->Form().OptData[1]->text(), "recibo");
    EXPECT_EQ(w->Form().OptData[3]->text(), "recibo contado");
    EXPECT_EQ(w->Boton(13)->text(), "Carga de Stock");
    EXPECT_FALSE(w->FgrCtaCte()->isHidden());
    const QStringList titulos = {"Servicio", "Tipo", "Numero", "Importe", "Vto2", "Cancelación", "Cliente", "CtaCteId"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(w->FgrCtaCte()->TextMatrix(0, c), titulos.at(c));
    dialogos().Limpiar();
    Pulsar(w->Boton(13));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_TRUE(w->Controlador()->Consultando());
}

// Con los sufijos de cobranza, una cuenta de egresos ("E") o de ingresos ("Q") elegida en las
// columnas de la cuenta abre la carga de sufijos de su sección (1 o 2); sin la opción no se abre.
TEST_P(VentanaCobranzas, UnaCuentaDeResultadoAbreLaCargaDeSufijos) {
    // Each name starts with the letter that the case types to open the search, and Elegir() then
    // picks the row containing that name.
    crearCuenta(CuentaPrueba("05010109", "ZETA EGRESOS").columna("Tipo", "E"));
    crearCuenta(CuentaPrueba("04010109", "YACARE INGRESOS").columna("Tipo", "Q"));
    const struct {
        const char* nombre;
        bool opcion;
        char tecla;
        const char* cuenta;
        int seccion;   // 0: no se abre
    } casos[] = {{"egresos", true, 'Z', "ZETA", 1}, {"ingresos", true, 'Y', "YACARE", 2}, {"sin la opción", false, 'Z', "ZETA", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Options are global, so the third case would inherit the suffix option from the second
        // without this.
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar("InstSufijosCobranza");
        FrmMovCajasAplicacion* w = ReciboDePerez();
        ASSERT_NE(w, nullptr);
        int seccion = 0;
        QTimer mirar;
        mirar.setInterval(5);
        // The suffix window is modal and keeps control inside Elegir() until it closes. The timer
        // still fires in its event loop, notes the section and rejects the window; otherwise the
        // test would wait forever. The account search is also modal, but the cast skips it.
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            if (auto* s = qobject_cast<FrmSufijos*>(QApplication::activeModalWidget()); s && s->isVisible()) {
                mirar.stop();
                seccion = s->intSeccion;
                s->reject();
            }
        });
        mirar.start();
        Elegir(w, 3, 2, c.tecla, QString::fromLatin1(c.cuenta));
        mirar.stop();
        // The account stays in the row even though the suffix window was rejected.
        EXPECT_FALSE(w->Caja()->CamposA(3, "CuentaContableId").isNull());
        EXPECT_EQ(seccion, c.seccion);
        Cerrar();
    }
    Opciones::Limpiar();
}

TEST_P(VentanaCobranzas, ConGrillaDeDeudaLaVentanaCreceYConSeccionesMuestraOficina) {
    Opciones::Activar("InstGrillaDeuda");
    FrmMovCajasAplicacion* w = AbrirCobranzas();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->FgrDeuda()->isHidden());
    EXPECT_EQ(w->LblDeuda()->text(), "Comprobantes Adeudados");
    const int alto = w->height();
    // The window must be deleted here: the layout is compared on a newly built one, opened under
    // the other options.
    Cerrar();
    Opciones::Limpiar();
    Opciones::Activar("InstSeccionesCaja");
    crearSeccionCaja(4, "CENTRO", caja, banco);
    w = AbrirCobranzas();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->FgrDeuda()->isHidden());
    EXPECT_LT(w->height(), alto);
    EXPECT_FALSE(w->Cmb(2)->isHidden());
    // One section was created, so the list holds exactly that one.
    EXPECT_EQ(w->Cmb(2)->count(), 1);
}

ERP_INSTANCIAR_MOTORES(VentanaCobranzas);

} // namespace
