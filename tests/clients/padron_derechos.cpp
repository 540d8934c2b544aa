// Derechos de la ventana del padrón desde la ventana principal, en los dos motores: el derecho de
// edición por la barra de menú y por el menú árbol, la clave de supervisor de "FrmClientes", el
// usuario que entra después de "Cerrar Cesión" y las ventanas del padrón abiertas por su nombre.
#include "padron_prueba.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/basMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

class DerechosPadron : public PruebaVentanaPadron {
protected:
    void SetUp() override {
        PruebaVentanaPadron::SetUp();
        // VENTAS ve el padrón sin poder editarlo (la función de mnuPadron en 0); PADRON lo edita;
        // Perez (tesorería) no tiene el padrón.
        Usuario(30, "VENTAS", "ventas");
        Usuario(31, "PADRON", "padron");
        Perfil(30, "Ventas", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuCerrarCesion"});
        Perfil(31, "Padrón", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuCerrarCesion"});
        Asignar(30, 30);
        Asignar(31, 31);
        EjecutarDirecto(QStringLiteral("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                                       "SELECT 30, MenuId, 0, 4 FROM Menu WHERE Nombre = 'mnuPadron'"),
                        {}, S());
    }
    void TearDown() override {
        MDIMenu::SetIngreso({});
        principal.reset();
        PruebaVentanaPadron::TearDown();
    }
    MDIMenu& Cargar(const QString& usuario, const QString& clave) {
        MDIMenu::SetIngreso([usuario, clave](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(usuario, clave), 0); });
        principal.reset();
        principal = std::make_unique<MDIMenu>();
        principal->Form_Load();
        principal->show();
        (void)QTest::qWaitForWindowExposed(principal.get(), 2000);
        dialogos().Limpiar();
        return *principal;
    }
    /// Abre el padrón por la barra de menú o por el menú árbol.
    static void AbrirPadron(MDIMenu& m, bool arbol) {
        if (arbol) basMenu::EjecutarMenu(QStringLiteral("mnuPadron"));
        else m.Accion(QStringLiteral("mnuPadron"))->trigger();
        QApplication::processEvents();
    }
    static FrmClientes* Padron(MDIMenu& m) { return qobject_cast<FrmClientes*>(m.VentanaAbierta(QStringLiteral("FrmClientes"))); }
    /// ¿Se ven "&Agregar", "&Editar" y los botones de los subregistros (los de los domicilios también)?
    static QString BotonesDeEdicion(FrmClientes* w) {
        QString r;
        r += w->Form().CmdABM[0]->isHidden() ? '-' : 'A';
        r += w->Form().CmdABM[1]->isHidden() ? '-' : 'E';
        for (int i = 0; i < 12; ++i) r += w->CmdTabAux(i)->isHidden() ? '-' : 's';
        return r;
    }

    std::unique_ptr<MDIMenu> principal;
};

TEST_P(DerechosPadron, ElDerechoDeEdicionPorLaBarraYPorElArbol) {
    // Sin derecho de edición quedan solo los botones de los domicilios (10 y 11).
    const QString todos = QStringLiteral("AEssssssssssss"), ninguno = QStringLiteral("------------ss");
    struct Caso {
        const char* usuario;
        const char* clave;
        const QString* botones;
    };
    const Caso casos[] = {{"VENTAS", "ventas", &ninguno}, {"PADRON", "padron", &todos}, {"admin", "clave", &todos}};
    for (const Caso& c : casos) {
        for (bool arbol : {false, true}) {
            SCOPED_TRACE(std::string(c.usuario) + (arbol ? " por el árbol" : " por la barra"));
            MDIMenu& m = Cargar(c.usuario, c.clave);
            AbrirPadron(m, arbol);
            FrmClientes* w = Padron(m);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(BotonesDeEdicion(w), *c.botones);
        }
    }
}

TEST_P(DerechosPadron, UnaClaveDeSupervisorRechazadaNoAbreNadaPorNingunCamino) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass) VALUES ('JEFE', 1, 'A', 'S', ?)"),
                    {basFunciones::HashClave(QStringLiteral("sup"))});
    EjecutarDirecto(QStringLiteral("INSERT INTO ClavesSupervisor (NombreFormulario, accesousuarios) VALUES ('FrmClientes', 0)"));
    for (bool arbol : {false, true}) {
        SCOPED_TRACE(arbol ? "por el árbol" : "por la barra");
        MDIMenu& m = Cargar("PADRON", "padron");
        dialogos().ResponderEntrada(QStringLiteral("otra"));
        AbrirPadron(m, arbol);
        EXPECT_TRUE(Mostro(dialogos(), "Contraseña Incorrecta!!!"));
        EXPECT_EQ(Padron(m), nullptr);
        dialogos().ResponderEntrada(QStringLiteral("sup"));
        AbrirPadron(m, arbol);
        EXPECT_NE(Padron(m), nullptr);
    }
}

TEST_P(DerechosPadron, DespuesDeCerrarCesionElOtroUsuarioTieneSuDerecho) {
    MDIMenu& m = Cargar("PADRON", "padron");
    AbrirPadron(m, false);
    FrmClientes* w = Padron(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(BotonesDeEdicion(w), "AEssssssssssss");
    // Entra VENTAS con la ventana abierta: al pedirla otra vez toma su derecho, por los dos caminos.
    MDIMenu::SetIngreso([](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario("VENTAS", "ventas"), 0); });
    m.Accion(QStringLiteral("mnuCerrarCesion"))->trigger();
    AbrirPadron(m, true);
    ASSERT_EQ(Padron(m), w);
    EXPECT_EQ(BotonesDeEdicion(w), "------------ss");
    MDIMenu::SetIngreso([](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario("PADRON", "padron"), 0); });
    m.Accion(QStringLiteral("mnuCerrarCesion"))->trigger();
    AbrirPadron(m, false);
    EXPECT_EQ(BotonesDeEdicion(w), "AEssssssssssss");
}

TEST_P(DerechosPadron, LasVentanasDelPadronPorSuNombreExigenElPadron) {
    // Una ventana del padrón registrada como la registra su módulo (gobernada por mnuPadron).
    static bool registrada = false;
    if (!registrada) {
        basPadron::RegistrarVentana(QStringLiteral("FrmSubregistroDePrueba"), [] { return new QWidget; });
        registrada = true;
    }
    struct Caso {
        const char* usuario;
        const char* clave;
        bool abre;
    };
    for (const Caso& c : {Caso{"Perez", "Secreta", false}, Caso{"VENTAS", "ventas", true}}) {
        SCOPED_TRACE(c.usuario);
        MDIMenu& m = Cargar(c.usuario, c.clave);
        // Por su nombre (la caja de comandos de las utilidades) y por su fábrica (el padrón).
        m.AbrirPorNombre(QStringLiteral("FrmSubregistroDePrueba"));
        EXPECT_EQ(m.VentanaAbierta(QStringLiteral("FrmSubregistroDePrueba")) != nullptr, c.abre);
        EXPECT_EQ(Mostro(dialogos(), "El usuario no tiene permiso para abrir la ventana \"FrmSubregistroDePrueba\"."), !c.abre);
        m.Area()->closeAllSubWindows();
        QApplication::processEvents();
        dialogos().Limpiar();
        QWidget* w = basPadron::AbrirVentana(QStringLiteral("FrmSubregistroDePrueba"));
        EXPECT_EQ(w != nullptr, c.abre);
        EXPECT_EQ(Mostro(dialogos(), "No tiene permiso para abrir el Padrón de Clientes"), !c.abre);
        m.Area()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

ERP_INSTANCIAR_MOTORES(DerechosPadron);

} // namespace
