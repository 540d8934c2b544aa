// Primer arranque sobre la configuración de demostración: el arranque crea las bases "DEMO" con
// sus datos, ingresa solo como ADMIN y la ventana principal queda lista, sin preguntar nada.
#include "demo_soporte.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/principal/basMain.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/sesion/Globales.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

namespace {


TEST_F(Demostracion, PrimerArranqueIngresaSoloComoAdminSinPreguntar) {
    bool revisada = false;
    Arrancar([&](MDIMenu& m) {
        revisada = true;
        EXPECT_EQ(m.windowTitle(), QString("Software Educativo"));
        EXPECT_EQ(m.Panel(1), QString("Cooperativa de Demostración Ltda."));
        EXPECT_EQ(m.Panel(2), QString("Usuario:ADMIN"));
        for (QAction* a : m.menuBar()->actions()) EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(m.HojaEstilo().isEmpty());
        // Cada ventana toma el aspecto de la principal al cargarse, también las sueltas.
        FrmGrilla grilla;
        EXPECT_EQ(grilla.styleSheet(), m.HojaEstilo());
        for (const char* nombre : {"FrmCategorias", "FrmParametros"}) {
            const auto* fabrica = Registro::Ventanas().Buscar(QString::fromLatin1(nombre));
            ASSERT_NE(fabrica, nullptr) << nombre;
            std::unique_ptr<QWidget> v((*fabrica)());
            ASSERT_NE(v, nullptr) << nombre;
            EXPECT_EQ(v->styleSheet(), m.HojaEstilo()) << nombre;
        }
        // Una ventana de tamaño fijo se abre sin minimizar ni maximizar.
        QWidget* categorias = m.MostrarVentana(QStringLiteral("FrmCategorias"));
        ASSERT_NE(categorias, nullptr);
        auto* marco = qobject_cast<QMdiSubWindow*>(categorias->parentWidget());
        ASSERT_NE(marco, nullptr);
        EXPECT_FALSE(marco->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(marco->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(marco->windowFlags() & Qt::WindowCloseButtonHint);
        marco->close();
        // Una captura para mirarla (ERP_CAPTURA = archivo .png).
        const QString captura = qEnvironmentVariable("ERP_CAPTURA");
        if (!captura.isEmpty()) {
            m.resize(1100, 700);
            m.show();
            m.grab().save(captura);
        }
    });
    EXPECT_TRUE(revisada);
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
    clsSistema& s = Sistema();
    EXPECT_EQ(s.Usuario, QString("ADMIN"));
    EXPECT_FALSE(s.LEYENDA.isEmpty());
    // Los datos de ejemplo: perfiles con sus ítems y el ingreso anotado.
    const QString seg = "DEMOSEGURIDAD";
    EXPECT_GE(basConexiones::GetRs("Select count(*) from Perfiles", {}, false, seg).Valor(0).toInt(), 3);
    EXPECT_EQ(basConexiones::GetRs("Select count(*) from Menu", {}, false, seg).Valor(0).toInt(), int(MDIMenu::Items().size()));
    EXPECT_GT(basConexiones::GetRs("Select count(*) from perfilesmenu where sistemaid = 4", {}, false, seg).Valor(0).toInt(), 0);
    EXPECT_EQ(basConexiones::GetRs("Select AccionId from Auditoria", {}, false, seg).Valor(0).toInt(), 1);
    // Un segundo arranque sobre las mismas bases también entra solo (los datos no se repiten).
    basMain::LiberarInstancia();
    basConexiones::CerrarConexiones();
    Arrancar([&](MDIMenu& m) { EXPECT_EQ(m.windowTitle(), QString("Software Educativo")); });
    EXPECT_EQ(basConexiones::GetRs("Select count(*) from Usuarios where Nombre = 'ADMIN'", {}, false, seg).Valor(0).toInt(), 1);
}

TEST_F(Demostracion, ConOtraClaveDeDemostracionNoHayIngresoAutomatico) {
    clave = "otra";
    SetUp();   // reescribe la configuración con la otra clave
    bool ingresoMostrado = false;
    MDIMenu::SetIngreso([&](MDIMenu*) {
        ingresoMostrado = true;
        ASSERT_EQ(basUsuarios::VrificaUsuario("cajero", "cajero"), 0);
    });
    Arrancar([&](MDIMenu& m) {
        EXPECT_NE(m.windowTitle(), QString("Software Educativo"));
        EXPECT_EQ(m.Panel(2), QString("Usuario:CAJERO"));
    });
    MDIMenu::SetIngreso({});
    EXPECT_TRUE(ingresoMostrado);
}

TEST_F(Demostracion, LosUsuariosDeEjemploVenLoQueDanSusPerfiles) {
    Arrancar([&](MDIMenu& m) {
        ASSERT_EQ(basUsuarios::VrificaUsuario("cajero", "cajero"), 0);
        EXPECT_TRUE(m.Accion("mnuCajas")->isVisible());
        EXPECT_FALSE(m.Accion("mnuContabilidad")->isVisible());
        ASSERT_EQ(basUsuarios::VrificaUsuario("CONTADOR", "contador"), 0);
        EXPECT_TRUE(m.Accion("mnuContabilidad")->isVisible());
        EXPECT_FALSE(m.Accion("MNUServiciosmEdicos")->isVisible());
        EXPECT_TRUE(Sistema().TieneAcceso("mnuPadron"));
        // CONSULTA abre las herramientas solo para consultar.
        ASSERT_EQ(basUsuarios::VrificaUsuario("CONSULTA", "consulta"), 0);
        EXPECT_TRUE(m.Accion("mnuHerramientas")->isVisible());
        EXPECT_FALSE(Sistema().TieneAcceso("mnuHerramientas"));
    });
}

// Lo que cada usuario de ejemplo puede grabar, correr o arreglar, en el momento en que lo hace.
TEST_F(Demostracion, LosUsuariosDeEjemploActuanSoloDondeSusPerfilesLesDejanModificar) {
    Arrancar([&](MDIMenu&) {
        struct Caso {
            const char* item;
            bool admin, cajero, consulta;
        };
        const Caso casos[] = {
            {"mnuMovCaja", true, true, false},     {"mnuResumenCta", true, true, false}, {"mnuSaldos", true, true, false},
            {"mnuPadron", true, false, false},     {"mnuHerramientas", true, false, false}, {"mnuIntereses", true, false, false},
        };
        for (const auto& [usuario, clave, columna] : {std::tuple{"ADMIN", "demo", 0}, std::tuple{"CAJERO", "cajero", 1},
                                                      std::tuple{"CONSULTA", "consulta", 2}}) {
            ASSERT_EQ(basUsuarios::VrificaUsuario(usuario, clave), 0) << usuario;
            for (const Caso& c : casos)
                EXPECT_EQ(basUsuarios::PuedeActuar(c.item), columna == 0 ? c.admin : columna == 1 ? c.cajero : c.consulta)
                    << usuario << " " << c.item;
        }
    });
}

TEST_F(Demostracion, ConsultaAbreElPadronSinAgregarNiEditar) {
    Arrancar([&](MDIMenu& m) {
        ASSERT_EQ(basUsuarios::VrificaUsuario("CONSULTA", "consulta"), 0);
        ASSERT_TRUE(m.Accion("mnuPadron")->isVisible());
        EXPECT_FALSE(Sistema().TieneAcceso("mnuPadron"));
        m.show();
        m.Accion("mnuPadron")->trigger();
        QWidget* padron = m.VentanaAbierta("FrmClientes");
        ASSERT_NE(padron, nullptr);
        // Consulta: "&Agregar" y "&Editar" de la parte no están; "B&uscar" sí.
        int agregarEditar = 0, buscar = 0;
        for (QPushButton* b : padron->findChildren<QPushButton*>(QStringLiteral("CmdABM"))) {
            if (!b->isVisible()) continue;
            if (b->text() == QLatin1String("&Agregar") || b->text() == QLatin1String("&Editar")) ++agregarEditar;
            if (b->text() == QLatin1String("B&uscar")) ++buscar;
        }
        EXPECT_EQ(agregarEditar, 0);
        EXPECT_EQ(buscar, 1);
        m.Area()->closeAllSubWindows();
    });
}

} // namespace
