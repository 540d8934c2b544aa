// Las ventanas de los subregistros de una parte (contactos, integrantes, cuentas bancarias,
// domicilios y, en lo que comparten, establecimientos y referencias) abiertas desde la ventana del
// padrón, fuera de pantalla y en los dos motores: el alta y la edición para la parte, la búsqueda
// limitada a ella, la recarga de una sola grilla del padrón, los campos obligatorios, la
// activación que no pulsa nada, los derechos, los movimientos del padrón de afiliados y el CBU.
#include "padron_prueba.h"
#include "clients/FrmSubregistro.h"
#include "clients/clsClientesContactos.h"
#include "clients/clsClientesCuentasBancarias.h"
#include "clients/clsClientesSocios.h"
#include "core/abm/clsABM.h"
#include "core/base/Formato.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

/// Las cargas de las grillas del padrón por tabla, con los cargadores del programa.
struct CargasContadas {
    // Counts loads by table name since the last clear(); a table that was not loaded has no key,
    // so comparing the whole map also proves that no other grid was touched.
    QMap<QString, int> cargas;
    std::vector<std::unique_ptr<EntradaTemporal<basPadron::CargaGrilla>>> entradas;
    // Puts a counting wrapper over the loader of each grid in the window's design. The wrappers
    // capture this, so the object has to stay where it was built for as long as the entries are
    // registered.
    CargasContadas() {
        for (const auto& g : FrmClientes::DisenoVentana().grillas) {
            const QString tabla = QString::fromLatin1(g.tabla);
            // The real loader is looked up and copied before the temporary entry takes its name;
            // looking it up inside the wrapper would find the wrapper itself. A table with no
            // loader gives an empty function, which is counted but not called.
            const basPadron::CargaGrilla* real = basPadron::Grillas().Buscar(tabla);
            basPadron::CargaGrilla cargar = real ? *real : basPadron::CargaGrilla{};
            entradas.push_back(std::make_unique<EntradaTemporal<basPadron::CargaGrilla>>(
                basPadron::Grillas(), tabla, [this, tabla, cargar](Grilla& grilla, qint64 clienteId) {
                    ++cargas[tabla];
                    if (cargar) cargar(grilla, clienteId);
                }));
        }
    }
};

// Adds to the common fixture the banks and account types that the bank account window relies on.
// The bank codes are text with their leading zeros, because they are matched against the first
// three digits of a CBU.
class SubregistrosPadron : public PruebaSubregistros {
protected:
    void SetUp() override {
        PruebaSubregistros::SetUp();
        EjecutarDirecto("INSERT INTO Bancos (BancoId, Nombre) VALUES ('007', 'BANCO DE GALICIA'), ('011', 'BANCO DE LA NACION')");
        EjecutarDirecto("INSERT INTO TipoCtasBancarias (TipoCtaBancariaId, Nombre) VALUES (1, 'CUENTA CORRIENTE'), "
                        "(2, 'CAJA DE AHORRO')");
    }
};

// Takes each subrecord window through a full round: add, save, search, close, reload in the
// padrón, and edit. Each round opens its own padrón and starts with a row of another party in the
// table, so a missing party filter shows up as an extra row in the grid or in the search.
TEST_P(SubregistrosPadron, CadaVentanaAgregaYEditaLasFilasDeLaParteDelPadron) {
    struct Caso {
        const Sub* s;
        std::vector<std::pair<int, QString>> tipeado;   // TxtData(indice) y texto
        QString columna, guardado;                      // lo que queda en la fila
        QMap<QString, QVariant> ajena;                  // una fila de otra parte
    };
    // Text is typed in lower case and expected in upper case. For the bank account only the CBU is
    // typed and the account number is deduced: 0110555120000098765432 splits into bank 011, branch
    // 0555, a digit 1, account 2000009876543 and a final digit 2.
    const Caso casos[] = {
        {&Contactos, {{1, "lopez maria"}, {2, "4440001"}, {4, "gerente"}}, "Nombre", "LOPEZ MARIA", {{"Nombre", "AJENO"}}},
        {&Socios, {{1, "lopez maria"}, {3, "20111222"}}, "Nombre", "LOPEZ MARIA", {{"Nombre", "AJENO"}}},
        {&CuentasBancarias, {{1, "0110555120000098765432"}}, "NroCuenta", "2000009876543", {{"CBU", "0070000000000000000000"}}},
        {&Domicilios, {{8, "san martin"}, {1, "1234"}}, "calle", "SAN MARTIN", {{"calle", "AJENA"}}},
        {&Referencias, {{1, "lopez maria"}, {2, "15"}, {3, "4440001"}}, "Nombre", "LOPEZ MARIA", {{"Nombre", "AJENA"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.s->ventana);
        const qint64 ajena = Fila(*c.s, perez, c.ajena);
        // Built before the padrón opens, so the wrappers are already registered when the window
        // loads its grids, and rebuilt in each round so that counts do not carry over.
        CargasContadas contadas;
        FrmClientes* w = Abrir();
        ASSERT_EQ(w->Encabezado()->text(), "GOMEZ JUAN - 1");
        Grilla* delPadron = w->FgrData(c.s->grilla);
        ASSERT_TRUE(w->CmdTabAux(c.s->agregar)->isEnabled());

        // Agregar: la parte a la vista, deshabilitada; la grilla ya es la de la parte (vacía).
        w->CmdTabAux(c.s->agregar)->click();
        FrmSubregistro* v = Abierta(c.s->ventana);
        ASSERT_NE(v, nullptr);
        const FormularioABM& f = v->Form();
        EXPECT_EQ(v->windowTitle(), c.s->titulo);
        EXPECT_EQ(f.lblEstado->text(), "Agregando...");
        EXPECT_EQ(f.TxtBuscar[0]->text(), "GOMEZ JUAN");
        EXPECT_FALSE(f.TxtBuscar[0]->isEnabled());
        // Rows() includes the heading row, so 1 means an empty grid and the first data row is row
        // 1.
        EXPECT_EQ(v->FgrData()->Rows(), 1) << "las filas de otra parte no se ven";
        for (const auto& [i, texto] : c.tipeado) Tipear(f.TxtData[size_t(i)], texto);
        // CmdABM[0] has two roles: it starts a new row while consulting and saves while writing.
        // Its text going back to "&Agregar" is what shows that the save finished.
        Pulsar(f.CmdABM[0]);
        EXPECT_EQ(f.CmdABM[0]->text(), "&Agregar");
        // This has to be exactly one row: the next query takes the new key by ClienteId alone and
        // would be ambiguous with more.
        ASSERT_EQ(Filas(*c.s, QStringLiteral("ClienteId = %1").arg(gomez)), 1);
        const qint64 id = ValorConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE ClienteId = ?").arg(c.s->clave, c.s->tabla), {gomez})
                              .toLongLong();
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(c.columna, c.s->tabla, c.s->clave), {id})
                      .toString(),
                  c.guardado);
        ASSERT_EQ(v->FgrData()->Rows(), 2);
        EXPECT_EQ(v->FgrData()->TextMatrix(1, 0).toLongLong(), id);
        EXPECT_EQ(v->FgrData()->ColWidth(1), 2000) << "anchos después de grabar";

        // "B&uscar" ofrece solo las filas de la parte y va a la elegida.
        const BusquedaVista vista = ContestarBusqueda(1, [&] { Pulsar(f.CmdABM[3]); });
        ASSERT_TRUE(vista.abrio);
        EXPECT_EQ(vista.filas.size(), 1);
        EXPECT_EQ(vista.Columna(0), QStringList{QString::number(id)});
        EXPECT_EQ(v->Clase()->Campos(c.s->clave).toLongLong(), id);
        // Tab 1 is "Datos": choosing a result leaves the list and shows the row.
        EXPECT_EQ(f.SSTData->currentIndex(), 1);

        // Al cerrarla el padrón recarga solo esa grilla, con la fila nueva.
        contadas.cargas.clear();
        v->close();
        QApplication::processEvents();
        // Closing only leaves the table name noted in strRecargar. The reload itself comes with
        // the next activation of the padrón, which is why the counts are checked after Activar.
        EXPECT_EQ(w->strRecargar, c.s->tabla);
        Activar(w);
        EXPECT_EQ(contadas.cargas, (QMap<QString, int>{{c.s->tabla, 1}}));
        ASSERT_EQ(delPadron->Rows(), 2);
        EXPECT_EQ(delPadron->TextMatrix(1, 0).toLongLong(), id);

        // Editar la fila elegida en el padrón: en "Datos", editando.
        delPadron->SetRow(1);
        w->CmdTabAux(c.s->editar)->click();
        // The window is looked up again by name because the one v pointed to has been closed.
        v = Abierta(c.s->ventana);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Form().lblEstado->text(), "Editando...");
        EXPECT_EQ(v->Form().SSTData->currentIndex(), 1);
        EXPECT_EQ(v->Clase()->Campos(c.s->clave).toLongLong(), id);
        EXPECT_EQ(v->FgrData()->Rows(), 2) << "la grilla lista desde el principio las filas de la parte";
        EXPECT_EQ(v->Form().TxtBuscar[0]->text(), "GOMEZ JUAN");
        EXPECT_FALSE(v->Form().TxtBuscar[0]->isEnabled());
        // The other party's row must still exist under its own key and owner after the add and the
        // edit.
        EXPECT_EQ(Filas(*c.s, QStringLiteral("%1 = %2 AND ClienteId = %3").arg(c.s->clave).arg(ajena).arg(perez)), 1);
        // Both windows go before the next round, which looks windows up by name. Deleting w first
        // is valid only while v is not its Qt child; otherwise v would be deleted twice.
        delete w;
        delete v;
    }
}

// An empty text and one made only of spaces both count as missing. The rejection must leave the
// window writing, with the focus on the required box, the other box untouched and nothing in the
// table.
TEST_P(SubregistrosPadron, SinNombreOSinCalleNoSeGrabaYSigueEscribiendo) {
    struct Caso {
        const Sub* s;
        int obligatorio;   // TxtData del nombre o la calle
        int otro;          // un cuadro que sí se llena
        const char* mensaje;
    };
    const Caso casos[] = {
        {&Contactos, 1, 2, "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
        {&Socios, 1, 3, "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
        {&Domicilios, 8, 1, "Ingrese Datos, es Obligatorio el Campo:  Calle"},
        {&Campos, 1, 2, "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
        {&Referencias, 1, 2, "Ingrese Datos, es Obligatorio el Campo:  Nombre"},
    };
    FrmClientes* w = Abrir();
    for (const Caso& c : casos) {
        for (const char* nombre : {"", "   "}) {
            SCOPED_TRACE(std::string(c.s->ventana) + " '" + nombre + "'");
            w->CmdTabAux(c.s->agregar)->click();
            FrmSubregistro* v = Abierta(c.s->ventana);
            ASSERT_NE(v, nullptr);
            const FormularioABM& f = v->Form();
            Tipear(f.TxtData[size_t(c.obligatorio)], nombre);
            // Digits suit the text boxes as well as the numeric ones and are not altered by the
            // change to upper case, so one value serves all the cases.
            Tipear(f.TxtData[size_t(c.otro)], "12");
            dialogos().Limpiar();
            Pulsar(f.CmdABM[0]);
            EXPECT_TRUE(Mostro(dialogos(), c.mensaje)) << dialogos().Mostrados().size();
            // focusWidget() gives the child that last took the focus inside this window even if
            // the window is not the active one, so the check does not depend on activation off
            // screen.
            EXPECT_EQ(v->focusWidget(), f.TxtData[size_t(c.obligatorio)]);
            EXPECT_EQ(f.lblEstado->text(), "Agregando...");
            EXPECT_EQ(f.TxtData[size_t(c.otro)]->text(), "12") << "lo tipeado queda";
            EXPECT_EQ(Filas(*c.s), 0);
            // The padrón is shared by all the rounds, so the unfinished window is removed here;
            // otherwise the next request to add would bring this one to the front with its old
            // text.
            delete v;
        }
    }
}

// Separates three cases: activation alone changes nothing, a repeated request reuses the window,
// and a request for another row has to settle the unfinished one first.
TEST_P(SubregistrosPadron, VolverAActivarLaVentanaNoPulsaNadaYUnPedidoNuevoLaMueve) {
    // This row is the target of the later edit request, and it also sets the count at 1: any other
    // count means that the half-written contact was saved.
    const qint64 otro = Fila(Contactos, gomez, {{"Nombre", "RIVAS LUIS"}});
    FrmClientes* w = Abrir();
    w->CmdTabAux(Contactos.agregar)->click();
    FrmSubregistro* v = Abierta(Contactos.ventana);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    Tipear(f.TxtData[1], "a medias");

    // Pasar al padrón y volver: ni graba ni cancela.
    dialogos().Limpiar();
    Activar(w);
    Activar(v);
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.TxtData[1]->text(), "A MEDIAS");
    EXPECT_EQ(Filas(Contactos), 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());

    // El mismo pedido (agregar para la parte) solo la trae al frente.
    Activar(w);
    w->CmdTabAux(Contactos.agregar)->click();
    // The same pointer proves that no second window was created, and the text below proves that
    // the add was not restarted.
    EXPECT_EQ(Abierta(Contactos.ventana), v);
    EXPECT_EQ(f.TxtData[1]->text(), "A MEDIAS");
    EXPECT_TRUE(dialogos().Mostrados().empty());

    // Otra fila: pregunta si cancela lo que se escribe; con No sigue escribiendo, con Sí va a la fila.
    Activar(w);
    w->FgrData(Contactos.grilla)->SetRow(1);
    // The answer is queued before the click because the question is raised while the click is
    // being handled. Message 8 is the confirmation for discarding what is being written.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    w->CmdTabAux(Contactos.editar)->click();
    EXPECT_TRUE(Mostro(dialogos(), 8));
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.TxtData[1]->text(), "A MEDIAS");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The same request is repeated with the padrón's selection unchanged; only the answer differs.
    // Yes discards the draft, so the count stays at 1 and the boxes show the stored row.
    w->CmdTabAux(Contactos.editar)->click();
    EXPECT_EQ(f.lblEstado->text(), "Editando...");
    EXPECT_EQ(v->Clase()->Campos("ClienteContactoId").toLongLong(), otro);
    EXPECT_EQ(f.TxtData[1]->text(), "RIVAS LUIS");
    EXPECT_EQ(Filas(Contactos), 1);
}

// Repeats the passage between windows inside the real main window, where activation goes through
// the QMdiArea, and then follows the new row back to the padrón's grid.
TEST_P(SubregistrosPadron, EnLaVentanaPrincipalEsUnaHijaMasYPasarDeUnaAOtraNoPulsaNada) {
    // Replaces the login for the main window built below. A failed ASSERT inside the lambda leaves
    // only the lambda: the test is marked as failed but goes on.
    MDIMenu::SetIngreso([](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), 0); });
    auto m = std::make_unique<MDIMenu>();
    m->Form_Load();
    m->show();
    (void)QTest::qWaitForWindowExposed(m.get(), 2000);
    m->Accion(QStringLiteral("mnuPadron"))->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<FrmClientes*>(m->VentanaAbierta(QStringLiteral("FrmClientes")));
    ASSERT_NE(w, nullptr);
    w->CmdTabAux(Socios.agregar)->click();
    QApplication::processEvents();
    auto* v = qobject_cast<FrmSubregistro*>(m->VentanaAbierta(Socios.ventana));
    ASSERT_NE(v, nullptr);
    ASSERT_NE(m->Area()->activeSubWindow(), nullptr);
    EXPECT_EQ(m->Area()->activeSubWindow()->widget(), v);
    const FormularioABM& f = v->Form();
    EXPECT_EQ(f.TxtBuscar[0]->text(), "GOMEZ JUAN");
    Tipear(f.TxtData[1], "gomez hijo");

    // Al padrón y de vuelta: la fila sigue a medio escribir.
    m->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QApplication::processEvents();
    m->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
    QApplication::processEvents();
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.TxtData[1]->text(), "GOMEZ HIJO");
    EXPECT_EQ(Filas(Socios), 0);

    // Grabar y salir: el padrón, otra vez activo, muestra el integrante nuevo.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(Filas(Socios, QStringLiteral("ClienteId = %1").arg(gomez)), 1);
    Pulsar(f.CmdABM[8]);
    // processEvents() does not deliver deferred deletions, so they are sent explicitly before
    // checking that the window has gone. From here on neither v nor f, which refers to its form,
    // may be used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->VentanaAbierta(Socios.ventana), nullptr);
    EXPECT_EQ(w->strRecargar, "ClientesSocios");
    m->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QApplication::processEvents();
    ASSERT_EQ(w->FgrData(Socios.grilla)->Rows(), 2);
    EXPECT_EQ(w->FgrData(Socios.grilla)->TextMatrix(1, 2), "GOMEZ HIJO");
    // The main window is destroyed while the test login is still in place; the login is static and
    // has to be emptied afterwards so that it does not reach other tests.
    m.reset();
    MDIMenu::SetIngreso({});
}

// Goes through three situations in order, each with its own login: a user without the padrón, one
// who can see but not edit, and the administrator opening windows with no party behind them.
TEST_P(SubregistrosPadron, DerechosDelPadronYVentanaSinParte) {
    // One member for each party: the window opened from the padrón must show only the first, while
    // the one opened by name must move through both.
    Fila(Socios, gomez, {{"Nombre", "GOMEZ HIJO"}});
    Fila(Socios, perez, {{"Nombre", "PEREZ HIJA"}});
    {
        SCOPED_TRACE("sin el padrón");
        ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("Perez"), QStringLiteral("Secreta")), basUsuarios::IngresoAceptado);
        for (const Sub* s : {&Contactos, &Socios, &CuentasBancarias, &Domicilios, &Campos, &Referencias}) {
            dialogos().Limpiar();
            EXPECT_EQ(basPadron::AbrirVentana(s->ventana), nullptr) << s->ventana;
            EXPECT_TRUE(Mostro(dialogos(), "No tiene permiso para abrir el Padrón de Clientes")) << s->ventana;
        }
    }
    {
        SCOPED_TRACE("con el padrón, sin el derecho de edición");
        IngresarSinEdicion();
        FrmClientes* w = Abrir(false);
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // merely because the button sits on a tab that is not in front.
        EXPECT_TRUE(w->CmdTabAux(Socios.editar)->isHidden());
        // El doble clic en la grilla del padrón abre la fila: se ve, sin agregar ni editar.
        w->FgrData(Socios.grilla)->SetRow(1);
        // The signal is emitted directly, without a mouse position, so the row it opens is the one
        // set by SetRow just before.
        emit w->FgrData(Socios.grilla)->DblClick();
        FrmSubregistro* v = Abierta(Socios.ventana);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(BotonesDeEdicion(v), "---");
        EXPECT_EQ(v->Form().lblEstado->text(), "Consultando...");
        EXPECT_EQ(v->Form().TxtData[1]->text(), "GOMEZ HIJO");
        EXPECT_EQ(v->Form().SSTData->currentIndex(), 1);
        ASSERT_EQ(v->FgrData()->Rows(), 2) << "solo los de la parte";
        EXPECT_EQ(v->FgrData()->TextMatrix(1, 2), "GOMEZ HIJO");
        // Un pedido para agregar tampoco empieza nada.
        v->PedidoPadron(gomez, "ClienteId", 0, w);
        EXPECT_EQ(v->Form().lblEstado->text(), "Consultando...");
        delete v;
    }
    {
        SCOPED_TRACE("sin parte (por su nombre)");
        ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("admin"), QStringLiteral("clave")), basUsuarios::IngresoAceptado);
        // Socios has rows and Domicilios has none, so both starting states are covered.
        for (const Sub* s : {&Socios, &Domicilios}) {
            QWidget* a = basPadron::AbrirVentana(s->ventana);
            ASSERT_NE(a, nullptr);
            basPadron::MostrarVentana(a);
            auto* v = qobject_cast<FrmSubregistro*>(a);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(BotonesDeEdicion(v), "---") << s->ventana;
            // Una tabla vacía no empieza un alta; con filas se navega.
            EXPECT_EQ(v->Form().lblEstado->text(), "Consultando...") << s->ventana;
            EXPECT_TRUE(v->Form().CmdABM[6]->isEnabled());
            if (s == &Socios) {
                EXPECT_EQ(v->Form().TxtData[1]->text(), "GOMEZ HIJO");
                // With no party there is no filter: moving forward goes from GOMEZ HIJO to PEREZ
                // HIJA, although they belong to different parties.
                Pulsar(v->Form().CmdABM[6]);
                EXPECT_EQ(v->Form().TxtData[1]->text(), "PEREZ HIJA");
            }
            v->close();
            QApplication::processEvents();
        }
    }
}

// Presses the four navigation buttons over a list with nothing in it, first with the whole table
// empty and then with rows that belong only to another party; the second case would fail if
// navigation ignored the filter.
TEST_P(SubregistrosPadron, LaNavegacionEnUnaListaVaciaNoHaceNada) {
    // Por su nombre, sin parte y sin ninguna fila en la tabla.
    for (const Sub* s : {&Contactos, &CuentasBancarias, &Domicilios}) {
        SCOPED_TRACE(s->ventana);
        QWidget* a = basPadron::AbrirVentana(s->ventana);
        ASSERT_NE(a, nullptr);
        basPadron::MostrarVentana(a);
        auto* v = qobject_cast<FrmSubregistro*>(a);
        ASSERT_NE(v, nullptr);
        dialogos().Limpiar();
        for (int b : {7, 4, 5, 6}) Pulsar(v->Form().CmdABM[size_t(b)]);
        EXPECT_EQ(dialogos().Textos(), QStringList());
        EXPECT_EQ(v->Form().lblEstado->text(), "Consultando...");
        v->close();
        QApplication::processEvents();
    }
    // Desde el padrón, para una parte sin filas cuando otra parte sí tiene: después de cancelar el alta.
    Fila(Contactos, perez, {{"Nombre", "AJENO"}});
    FrmClientes* w = Abrir();
    ASSERT_EQ(w->Encabezado()->text(), "GOMEZ JUAN - 1");
    w->CmdTabAux(Contactos.agregar)->click();
    FrmSubregistro* v = Abierta(Contactos.ventana);
    ASSERT_NE(v, nullptr);
    // Cancelling the add asks for confirmation, so Yes is queued before CmdABM[1] is pressed. The
    // party has no rows, so cancelling leaves the window consulting an empty list.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(v->Form().CmdABM[1]);
    ASSERT_EQ(v->Form().lblEstado->text(), "Consultando...");
    dialogos().Limpiar();
    for (int b : {7, 4, 5, 6}) Pulsar(v->Form().CmdABM[size_t(b)]);
    EXPECT_EQ(dialogos().Textos(), QStringList());
    EXPECT_NE(v->Form().TxtData[1]->text(), "AJENO") << "la fila de la otra parte no se muestra";
}

// Checks when saving a member also writes to clientesmovimiento: on a new member with an entry
// date, and on an existing one when the pending operation differs from the last movement.
TEST_P(SubregistrosPadron, MovimientosDeLosIntegrantesEnElPadronDeAfiliados) {
    Opciones::Activar("PadronAfiliados");
    const QDate ingreso(2025, 5, 2);
    // Saves a new member through the class and returns its key. After saving, mintOperacion must
    // be 1 with or without an entry date; the date decides only whether a movement is written.
    auto nuevo = [&](const QString& nombre, const QVariant& finafi) {
        clsClientesSocios s;
        s.mlngFiltro = gomez;
        s.Agregar();
        s.SetCampos("ClienteId", gomez);
        s.SetCampos("Nombre", nombre);
        if (!finafi.isNull()) s.SetCampos("finafi", finafi);
        EXPECT_TRUE(s.grabar());
        EXPECT_EQ(s.mintOperacion.toInt(), 1);
        return s.Campos("ClienteSocioId").toLongLong();
    };
    // Lists a member's movements as "type@date" in the order they were written, for example
    // "1@20250502", so that an expected result is the earlier list plus the new entries.
    auto movimientos = [](qint64 socio) {
        QStringList l;
        Recordset r = basConexiones::GetRs("SELECT movimiento, FECHA FROM clientesmovimiento WHERE ClienteSocioId = ? "
                                           "ORDER BY ClienteMovimientoId",
                                           {socio});
        for (; !r.Eof(); r.MoveNext()) l << Formato::Texto(r.Valor(0)) + "@" + r.Valor(1).toDate().toString("yyyyMMdd");
        return l;
    };

    // Alta con fecha de ingreso: un movimiento 1 con esa fecha; sin fecha, ninguno.
    const qint64 ana = nuevo("ana", QDateTime(ingreso, QTime(0, 0)));
    EXPECT_EQ(movimientos(ana), QStringList{"1@20250502"});
    EXPECT_EQ(ValorConsulta("SELECT obsafi FROM ClientesSocios WHERE ClienteSocioId = ?", {ana}).toString(), "PC-CAJA1   14/03/2026");
    EXPECT_TRUE(movimientos(nuevo("sin fecha", QVariant())).isEmpty());

    // La operación pendiente contra el último movimiento (a igual fecha, el de id más alto).
    const QDateTime dia(QDate(2025, 8, 1), QTime(0, 0));
    struct Caso {
        const char* nombre;
        QList<int> antes;      // movimientos ya anotados, todos del mismo día
        QVariant operacion;
        QVariant fegafi;
        QStringList nuevos;    // movimientos que se agregan
        const char* error;     // mensaje que impide grabar
    };
    // With the dates equal, the order of writing decides: {2, 1} ends in 1, so operation 1 adds
    // nothing, while {1, 2} ends in 2 and operation 1 adds a movement with the entry date.
    // Operation 2 takes its date from fegafi, and without that date the save is refused.
    const Caso casos[] = {
        {"sin operación", {1}, QVariant(), QVariant(), {}, nullptr},
        {"igual al último", {2, 1}, 1, QVariant(), {}, nullptr},
        {"distinta del último", {1, 2}, 1, QVariant(), {"1@20250502"}, nullptr},
        {"baja con fecha", {1}, 2, dia, {"2@20250801"}, nullptr},
        {"baja sin fecha", {1}, 2, QVariant(), {}, "Debe ingresar la fecha de baja"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qint64 socio = crearSocio(SocioPrueba(gomez, c.nombre).ingreso(ingreso));
        {
            basConexiones::Transaccion tr;
            for (int m : c.antes) clsClientesSocios::AnotarMovimiento(gomez, socio, dia, m);
            tr.Commit();
        }
        const QStringList antes = movimientos(socio);
        clsClientesSocios s;
        ASSERT_TRUE(s.GetByKey(socio));
        s.mintOperacion = c.operacion;
        // Cargo works as a witness: if the save is refused, the column must still be null, which
        // proves that the row was not written before the check.
        s.SetCampos("Cargo", "tesorero");
        if (!c.fegafi.isNull()) s.SetCampos("fegafi", c.fegafi);
        QString origen;
        // NumeroDeError gives 0 when the call raises nothing, so the accepted and the refused
        // cases go through the same line.
        const int numero = NumeroDeError([&] { s.grabar(); }, &origen);
        if (c.error) {
            EXPECT_EQ(numero, 1);
            EXPECT_EQ(origen, "Fecha Baja");
            EXPECT_TRUE(ValorConsulta("SELECT Cargo FROM ClientesSocios WHERE ClienteSocioId = ?", {socio}).isNull());
        } else {
            EXPECT_EQ(numero, 0);
        }
        EXPECT_EQ(movimientos(socio), antes + c.nuevos);
    }

    // La grilla: "Si"/"No" bajo "Baja"; la ventana primero los de baja, el padrón primero los que siguen.
    crearSocio(SocioPrueba(gomez, "ZAPATA DE BAJA").baja(QDate(2025, 1, 1)));
    clsClientesSocios filtrada;
    // The two listings differ in how the party is given: through mlngFiltro with id 0, as the
    // window does, those who have left come first; with no filter and the party as argument, as
    // the padrón does, they come last.
    filtrada.mlngFiltro = gomez;
    Grilla g;
    filtrada.Cargar_Grilla(&g, 0);
    EXPECT_EQ(g.TextMatrix(0, 4), "Baja");
    EXPECT_EQ(g.TextMatrix(1, 4), "Si");
    EXPECT_EQ(g.TextMatrix(1, 2), "ZAPATA DE BAJA");
    EXPECT_EQ(g.TextMatrix(2, 4), "No");
    clsClientesSocios().Cargar_Grilla(&g, gomez);
    EXPECT_EQ(g.TextMatrix(1, 4), "No");
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 4), "Si");

    // Un movimiento que no se puede anotar deja al integrante grabado.
    EjecutarDirecto("DROP TABLE clientesmovimiento");
    clsClientesSocios s;
    s.Agregar();
    s.SetCampos("ClienteId", gomez);
    s.SetCampos("Nombre", "sin registro");
    s.SetCampos("finafi", QDateTime(ingreso, QTime(0, 0)));
    EXPECT_EQ(NumeroDeError([&] { s.grabar(); }), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ClientesSocios WHERE Nombre = 'SIN REGISTRO'").toInt(), 1);
}

// Leaving the CBU box fills in bank, branch and account; saving then stores them. Each case checks
// the boxes before saving and the row afterwards, because the two can differ.
TEST_P(SubregistrosPadron, ElCbuDeduceElBancoLaSucursalYLaCuenta) {
    const qint64 cuenta = Fila(CuentasBancarias, gomez, {{"CBU", "ANTERIOR"}});
    struct Caso {
        const char* cbu;
        const char* banco, *sucursal, *nro;   // lo que muestran los cuadros y queda en la fila
        const char* guardado;                 // el CBU de la fila después de grabar
        bool mensaje;
    };
    // 0070999020000012345678 gives bank 007, branch 0999 and account 2000001234567, skipping the
    // eighth and last digits. With 22 digits but unknown bank 999 there is a message and the row
    // keeps its former CBU, while texts of 21 and 11 digits are stored as typed with nothing
    // deduced.
    const Caso casos[] = {
        {"0070999020000012345678", "BANCO DE GALICIA", "0999", "2000001234567", "0070999020000012345678", false},
        {"0110555120000098765432", "BANCO DE LA NACION", "0555", "2000009876543", "0110555120000098765432", false},
        {"9990999020000012345678", "", "", "", "ANTERIOR", true},
        {"007099902000001234567", "", "", "", "007099902000001234567", false},
        {"00709990200", "", "", "", "00709990200", false},
    };
    FrmClientes* w = Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cbu);
        // Puts the row back to the same start in each round; otherwise a bank or account deduced
        // in one case could pass for the result of the next.
        EjecutarDirecto("UPDATE ClientesCtasBancarias SET CBU = 'ANTERIOR', BancoId = NULL, Sucursal = NULL, NroCuenta = NULL");
        w->CargarGrillas();
        w->FgrData(CuentasBancarias.grilla)->SetRow(1);
        w->CmdTabAux(CuentasBancarias.editar)->click();
        FrmSubregistro* v = Abierta(CuentasBancarias.ventana);
        ASSERT_NE(v, nullptr);
        const FormularioABM& f = v->Form();
        // The box already shows ANTERIOR when editing starts, so it is emptied to leave only the
        // case's text.
        f.TxtData[1]->clear();
        Tipear(f.TxtData[1], c.cbu);
        dialogos().Limpiar();
        // The deduction runs when the focus leaves the box, so this step has to come before the
        // checks on the boxes and before saving.
        Dejar(f.TxtData[2]);
        EXPECT_EQ(Mostro(dialogos(), "El codigo de banco ingresado no existe"), c.mensaje);
        EXPECT_EQ(f.TxtData[1]->text(), c.cbu) << "el cuadro queda con lo tipeado";
        EXPECT_EQ(f.TxtBuscar[2]->text(), c.banco);
        EXPECT_EQ(f.TxtData[2]->text(), c.sucursal);
        EXPECT_EQ(f.TxtData[3]->text(), c.nro);
        Pulsar(f.CmdABM[0]);
        // The save must be accepted in all the cases, including the unknown bank, which only gives
        // a warning on leaving the box.
        ASSERT_EQ(f.lblEstado->text(), "Consultando...");
        Recordset r = basConexiones::GetRs("SELECT CBU, BancoId, Sucursal, NroCuenta FROM ClientesCtasBancarias WHERE "
                                           "ClienteCtaBancariaId = ?",
                                           {cuenta});
        EXPECT_EQ(r.Valor(0).toString(), c.guardado);
        EXPECT_EQ(Formato::Texto(r.Valor(2)), c.sucursal);
        EXPECT_EQ(Formato::Texto(r.Valor(3)), c.nro);
        if (*c.banco) {
            // BancoId is compared as text so that the zeros count: the first case must store
            // "007", not 7.
            EXPECT_EQ(r.Valor(1).toString(), QString(c.cbu).left(3));
        }
        delete v;
    }
    // El CBU es de 22 caracteres: el cuadro no admite más y la clase rechaza lo que no entra.
    clsClientesCuentasBancarias clase;
    ASSERT_TRUE(clase.GetByKey(cuenta));
    const QString antes = ValorConsulta("SELECT CBU FROM ClientesCtasBancarias WHERE ClienteCtaBancariaId = ?", {cuenta}).toString();
    // This text has 23 characters, one too many. The refusal happens on assignment, so the save
    // that follows still succeeds and leaves the stored CBU as it was.
    EXPECT_EQ(NumeroDeError([&] { clase.SetCampos("CBU", "00709990200000123456789"); }), Err::Negocio);
    EXPECT_TRUE(clase.grabar());
    EXPECT_EQ(ValorConsulta("SELECT CBU FROM ClientesCtasBancarias WHERE ClienteCtaBancariaId = ?", {cuenta}).toString(), antes);
}

// Checks how text is treated by column: the e-mail keeps its case while other texts go to upper
// case, and texts over the column's length are refused instead of being cut.
TEST_P(SubregistrosPadron, ElCorreoConservaLasMinusculasYUnTextoLargoSeRechaza) {
    FrmClientes* w = Abrir();
    w->CmdTabAux(Contactos.agregar)->click();
    FrmSubregistro* v = Abierta(Contactos.ventana);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    Tipear(f.TxtData[1], "rivas");
    Tipear(f.TxtData[3], "Ana.Rivas@example.com");
    // The same kind of address is typed in Cargo as a contrast: it comes out in upper case, so
    // what keeps the case is the column and not the look of the text.
    Tipear(f.TxtData[4], "ana.rivas@example.com");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT email FROM ClientesContactos").toString(), "Ana.Rivas@example.com");
    EXPECT_EQ(ValorConsulta("SELECT Cargo FROM ClientesContactos").toString(), "ANA.RIVAS@EXAMPLE.COM");

    // La clase rechaza lo que no entra en su columna (Cargo y Tel, 50 caracteres; Nombre, 100) con
    // un mensaje que nombra la columna, y no escribe nada de eso.
    clsClientesContactos c;
    c.Agregar();
    c.SetCampos("ClienteId", gomez);
    for (const auto& [columna, texto] : {std::pair{"Nombre", QString(120, 'N')}, std::pair{"Cargo", QString(60, 'C')},
                                         std::pair{"Tel", QString(60, '4')}}) {
        QString origen;
        // The lengths 120, 60 and 60 exceed the limits of 100, 50 and 50. The class instance goes
        // on being used afterwards, so a refused value must not spoil the row under construction.
        EXPECT_EQ(NumeroDeError([&] { c.SetCampos(columna, texto); }, &origen), Err::Negocio) << columna;
        EXPECT_EQ(origen.toLower(), QString::fromLatin1(columna).toLower());
    }
    // Exactly 100 characters is the longest accepted name, so this also checks that the limit is
    // inclusive.
    c.SetCampos("Nombre", QString(100, 'N'));
    EXPECT_TRUE(c.grabar());
    const qint64 id = c.Campos("ClienteContactoId").toLongLong();
    EXPECT_TRUE(ValorConsulta("SELECT Cargo FROM ClientesContactos WHERE ClienteContactoId = ?", {id}).toString().isEmpty());
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM ClientesContactos WHERE ClienteContactoId = ?", {id}).toString(), QString(100, 'N'));
}

ERP_INSTANCIAR_MOTORES(SubregistrosPadron);

// A separate fixture built on the plain database one, so the banks inserted by the suite above
// cannot be mistaken for those of the demonstration company.
class DemostracionSubregistros : public PruebaConBase {};

// Registers a company database and then the demonstration data under the same name, and checks
// that it brings what the bank account window needs: banks that a CBU can find and the account
// types.
TEST_P(DemostracionSubregistros, LaEmpresaDeDemostracionTraeBancosYTiposDeCuenta) {
    basConexiones::RegistrarBase("demosub", "empresa");
    basConexiones::RegistrarBase("demosub", "demostracion");
    Recordset bancos = basConexiones::GetRs(QStringLiteral("SELECT BancoId FROM %1").arg(basConexiones::Tabla("demosub", "Bancos")));
    EXPECT_GE(bancos.RecordCount(), 3);
    // Cada banco con el código de tres dígitos con que empieza un CBU.
    for (; !bancos.Eof(); bancos.MoveNext()) {
        const QString codigo = bancos.Valor(0).toString();
        // Three characters are required because the bank is looked up with the first three digits
        // of the CBU: a code stored as "7" would never match "007". The next check refuses
        // letters, which toInt() turns into 0, and also "000".
        EXPECT_EQ(codigo.size(), 3) << codigo.toStdString();
        EXPECT_TRUE(codigo.toInt() > 0) << codigo.toStdString();
    }
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM %1 WHERE TipoCtaBancariaId = 1")
                                .arg(basConexiones::Tabla("demosub", "TipoCtasBancarias")))
                  .toString(),
              "CUENTA CORRIENTE");
}

ERP_INSTANCIAR_MOTORES(DemostracionSubregistros);

} // namespace
