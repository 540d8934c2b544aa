// Ventana principal: el árbol del menú con sus nombres de control, los ítems que muestran los
// derechos del usuario, la barra de estado, el título, el modo "Factu" y las entradas cuyas
// ventanas no están en esta versión.
#include "SeguridadPrueba.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

class MenuPrincipal : public SeguridadPrueba {
protected:
    void TearDown() override {
        MDIMenu::SetIngreso({});
        Globales::blnModoFactu = false;
        SeguridadPrueba::TearDown();
    }
    /// Carga la ventana principal con un ingreso de prueba en lugar de la ventana de ingreso.
    std::unique_ptr<MDIMenu> Cargar(const QString& usuario, const QString& clave) {
        MDIMenu::SetIngreso([usuario, clave](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(usuario, clave), 0); });
        Sistema().AbrirRs();
        auto m = std::make_unique<MDIMenu>();
        m->Form_Load();
        return m;
    }
    static QSet<QString> Visibles(const MDIMenu& m) {
        QSet<QString> v;
        for (const auto& it : MDIMenu::Items()) {
            QAction* a = m.Accion(QString::fromUtf8(it.nombre));
            if (a && a->isVisible()) v.insert(QString::fromUtf8(it.nombre));
        }
        return v;
    }
};

TEST_P(MenuPrincipal, ElArbolLlevaLosNombresDeControlComoNombresDeObjeto) {
    MDIMenu m;
    for (const auto& it : MDIMenu::Items()) {
        QAction* a = m.Accion(QString::fromUtf8(it.nombre));
        ASSERT_NE(a, nullptr) << it.nombre;
        EXPECT_EQ(a->objectName(), QString::fromUtf8(it.nombre));
        EXPECT_EQ(a->text(), QString::fromUtf8(it.titulo));
        EXPECT_EQ(a->property("HelpContextID").toInt(), 0);
    }
    // Grupos de la barra en su orden.
    QStringList grupos;
    for (QAction* a : m.menuBar()->actions()) grupos << a->objectName();
    EXPECT_EQ(grupos, (QStringList{"mnuAbm", "mnuContabilidad", "mnuIVA", "mnucuentacorriente", "mnuCajas",
                                   "MNUServiciosmEdicos", "mnuLiquidaciones", "mnuPr", "mnuInformes", "MNUBU", "mnuSistema",
                                   "mnuAyuda"}));
    // Las ventanas de módulos que todavía no están quedan deshabilitadas; las del núcleo no.
    EXPECT_EQ(m.Accion("mnuPlanCuentas")->isEnabled(), Registro::Ventanas().Existe("FrmPlanCuentas"));
    EXPECT_TRUE(m.Accion("mnuSegCambiarClave")->isEnabled());
    EXPECT_TRUE(m.Accion("mnuCerrarCesion")->isEnabled());
    EXPECT_TRUE(m.Accion("mnuSalir")->isEnabled());
}

TEST_P(MenuPrincipal, AdminVeTodoYUnPerfilVeExactamenteSusItems) {
    auto admin = Cargar("admin", "clave");
    EXPECT_EQ(Visibles(*admin).size(), qsizetype(MDIMenu::Items().size()));
    EXPECT_TRUE(basUsuarios::AccesoMenu("mnuPlanCuentas"));

    auto m = Cargar("Perez", "Secreta");
    const QSet<QString> esperados{"mnuCajas", "mnuMovCaja", "mnuSistema", "mnuSalir", "mnuSegCambiarClave", "mnuCerrarCesion",
                                   "mnuPlanCuentas"};
    EXPECT_EQ(Visibles(*m), esperados);
    // "Plan de Cuentas" está en los derechos pero su grupo no: no se puede abrir por ningún camino.
    EXPECT_FALSE(basUsuarios::AccesoMenu("mnuPlanCuentas"));
    EXPECT_TRUE(basUsuarios::AccesoMenu("mnuMovCaja"));
    EXPECT_FALSE(basUsuarios::AccesoMenu("mnuArqueo"));
    EXPECT_EQ(m->Panel(1), QString("Cooperativa del Sur"));
    EXPECT_EQ(m->Panel(2), QString("Usuario:Perez"));
    EXPECT_EQ(m->windowTitle(), MDIMenu::TituloDiseno() + " - Comp: " + MDIMenu::Revision());
}

TEST_P(MenuPrincipal, UsuarioDeFacturacionMuestraElNombrePropio) {
    auto m = Cargar("Gomez", "ocho");
    EXPECT_EQ(Sistema().UsuarioId, 7);
    EXPECT_EQ(m->Panel(2), QString("Usuario:Gomez"));
}

TEST_P(MenuPrincipal, FactuOcultaTesoreriaYCerrarSesionLaVuelveAMostrar) {
    Globales::blnModoFactu = true;
    auto m = Cargar("Perez", "Secreta");
    EXPECT_FALSE(m->Accion("mnuCajas")->isVisible());
    MDIMenu::SetIngreso([](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), 0); });
    m->EjecutarMenu("mnuCerrarCesion");
    EXPECT_TRUE(m->Accion("mnuCajas")->isVisible());
}

TEST_P(MenuPrincipal, CambiarClaveAbreUnaSolaVentanaHija) {
    auto m = Cargar("Perez", "Secreta");
    m->EjecutarMenu("mnuSegCambiarClave");
    m->EjecutarMenu("mnuSegCambiarClave");
    ASSERT_EQ(m->Area()->subWindowList().size(), 1);
    EXPECT_EQ(m->Area()->subWindowList().first()->widget()->objectName(), QString("FrmCambioClave"));
    // Sin derecho no se abre nada.
    auto n = Cargar("Gomez", "ocho");
    n->EjecutarMenu("mnuMovCaja");
    EXPECT_TRUE(n->Area()->subWindowList().isEmpty());
}

TEST_P(MenuPrincipal, UnaVentanaRegistradaSeAbrePorSuEntrada) {
    Registro::Ventanas().Registrar("FrmPruebaMenu", [] { return new QWidget; });
    // El menú no tiene esa ventana: se abre por nombre y se trae al frente si ya está.
    auto m = Cargar("admin", "clave");
    QWidget* w = m->MostrarVentana("FrmPruebaMenu");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(m->MostrarVentana("FrmPruebaMenu"), w);
    EXPECT_EQ(m->Area()->subWindowList().size(), 1);
    EXPECT_EQ(m->MostrarVentana("NoExiste"), nullptr);
}

TEST_P(MenuPrincipal, ProgramaHermanoFaltanteSeInformaYLiquidadoresSinComandoTambien) {
    auto m = Cargar("admin", "clave");
    dialogos().Limpiar();
    m->EjecutarMenu("mnuPracticas");
    EXPECT_EQ(dialogos().Textos(), QStringList{"El programa \"Practicas Medicas\" no está instalado en este equipo."});
    dialogos().Limpiar();
    m->EjecutarMenu("mnuLiquidadoresVs");
    EXPECT_EQ(dialogos().Textos(), QStringList{"No está configurado el comando de los liquidadores de la empresa"});
}

ERP_INSTANCIAR_MOTORES(MenuPrincipal);

} // namespace
