// Ventanas abiertas por su nombre (la caja de comandos de las utilidades y la apertura por nombre
// de la ventana principal): cada una la gobierna el derecho del ítem que la abre o el que
// registró su módulo; sin ninguno, solo ADMIN. Usuarios como los de la demostración.
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/Palabras.h"
#include "core/base/Registro.h"
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using basConexiones::EjecutarDirecto;

namespace {

class VentanasPorNombre : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        for (const char* m : {"mnuCategorias", "mnuSegParametrosGenerales", "mnuHerramientas", "mnuAyuda"})
            EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, sistemaid, borrado) values (?, 4, 0)"),
                            {QString::fromLatin1(m)}, S());
        Usuario(20, "CAJERO", "cajero");
        Usuario(21, "CONSULTA", "consulta");
        Usuario(22, "CONTADOR", "contador");
        Perfil(10, "Tesorería", 0, {"mnuCajas", "mnuMovCaja", "mnuArqueo", "mnuSistema", "mnuSalir", "mnuCerrarCesion"});
        Perfil(11, "Consultas", 0, {"mnuAbm", "mnuPadron", "mnuSistema", "mnuSalir", "mnuCerrarCesion"});
        Perfil(12, "Administración", 0,
               {"mnuAbm", "mnuPadron", "mnuCategorias", "mnuSistema", "mnuSalir", "mnuSegParametrosGenerales", "mnuHerramientas"});
        Asignar(10, 20);
        Asignar(11, 21);
        Asignar(12, 22);
        // Una ventana de un módulo que no registró su derecho.
        Registro::Ventanas().Registrar("FrmPruebaSinDerecho", [] { return new QWidget; });
        Sistema().AbrirRs();
    }
    int Mensajes(const QString& texto) const {
        int n = 0;
        for (const QString& t : const_cast<VentanasPorNombre*>(this)->dialogos().Textos())
            if (t.contains(texto)) ++n;
        return n;
    }
};

TEST_P(VentanasPorNombre, CadaVentanaConSuDerechoPorLosDosCaminos) {
    MDIMenu m;
    struct Caso {
        const char* ventana;
        const char* puedenAbrirla;   // usuarios (iniciales) que la abren: A(DMIN) C(AJERO) O (CONSULTA) T (CONTADOR)
    };
    const Caso casos[] = {
        {"FrmSecciones", "AOT"},          // derecho del padrón de clientes
        {"frmVendedores", "AOT"},         // derecho del padrón de clientes
        {"FrmDtoCategorias", "AOT"},      // derecho del padrón de clientes
        {"frmOrdMarcas", "AT"},           // derecho de las herramientas
        {"frmOrdModelos", "AT"},          // derecho de las herramientas
        {"FrmTablas", "AT"},              // configuración del sistema
        {"FrmMenu", "AT"},                // configuración del sistema
        {"FrmCategorias", "AT"},          // su propio ítem
        {"FrmUtilerias", "AT"},           // su propio ítem
        {"FrmPruebaSinDerecho", "A"},     // sin ítem ni derecho registrado: solo ADMIN
    };
    const std::pair<char, std::pair<const char*, const char*>> usuarios[] = {
        {'A', {"admin", "clave"}}, {'C', {"CAJERO", "cajero"}}, {'O', {"CONSULTA", "consulta"}}, {'T', {"CONTADOR", "contador"}}};
    for (const auto& [inicial, u] : usuarios) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(u.first, u.second), basUsuarios::IngresoAceptado);
        for (const Caso& c : casos) {
            for (const char* camino : {"utilidades", "principal"}) {
                SCOPED_TRACE(std::string(u.first) + " " + c.ventana + " por " + camino);
                dialogos().Limpiar();
                const QString nombre = QString::fromLatin1(c.ventana);
                if (QByteArray(camino) == "utilidades") {
                    FrmUtilerias f;
                    f.Text1->setText(nombre.toLower());   // escrito de cualquier manera
                    f.Command1->click();
                } else {
                    m.AbrirPorNombre(nombre);
                }
                const bool puede = QByteArray(c.puedenAbrirla).contains(inicial);
                const bool rechazada = Mensajes(QStringLiteral("El usuario no tiene permiso para abrir la ventana \"%1\".").arg(nombre)) == 1;
                EXPECT_EQ(rechazada, !puede);
                if (!puede) {
                    EXPECT_EQ(m.VentanaAbierta(nombre), nullptr);
                } else if (nombre != QLatin1String("FrmTablas")) {
                    EXPECT_NE(m.VentanaAbierta(nombre), nullptr);
                }
                m.Area()->closeAllSubWindows();
                QApplication::processEvents();
            }
        }
    }
}

TEST_P(VentanasPorNombre, LaVentanaPrincipalNoSeAbreDentroDeSiMisma) {
    MDIMenu m;
    ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), basUsuarios::IngresoAceptado);
    EXPECT_EQ(m.AbrirPorNombre("mdimenu"), &m);
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

TEST_P(VentanasPorNombre, TablasSinSuTablaLoDiceUnaVezYSeCierra) {
    MDIMenu m;
    m.show();
    ASSERT_EQ(basUsuarios::VrificaUsuario("CONTADOR", "contador"), basUsuarios::IngresoAceptado);
    FrmUtilerias f;
    f.Text1->setText(QStringLiteral("FrmTablas"));
    f.Command1->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"La ventana de tablas se abre con la tabla que se quiere mantener, y no se indicó ninguna: no "
                          "hay nada que mostrar."});
    EXPECT_EQ(m.VentanaAbierta("FrmTablas"), nullptr);
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

// Una palabra de la caja de comandos que abre una ventana después de un diálogo (la búsqueda de
// "BUSCADOR_ARTICULOS" y la ficha del artículo elegido) la deja delante de las utilidades, abierta
// recién o ya abierta: cuando la principal vuelve a estar activa (el diálogo se cerró), la ventana
// activa del área es la pedida y el foco está en ella, no en el botón "Ejecutar".
TEST_P(VentanasPorNombre, LaVentanaQueAbreUnaPalabraTrasUnDialogoQuedaDelanteDeLasUtilidades) {
    // Como la ficha de un artículo que se consulta: su primer cuadro no se escribe, el botón de
    // abajo sí toma el foco.
    Registro::Ventanas().Registrar("FrmPruebaFicha", [] {
        auto* w = new QWidget;
        (new QLineEdit(w))->setEnabled(false);
        new QPushButton(QStringLiteral("&Salir"), w);
        return w;
    });
    Palabras::Registrar(QStringLiteral("PRUEBA_FICHA"), QStringLiteral("mnuHerramientas"), {}, [](const Palabras::Respuestas&) {
        QDialog busqueda;
        QTimer::singleShot(0, &busqueda, &QDialog::accept);
        busqueda.exec();
        // Cerrado el diálogo, el sistema de ventanas devuelve la activación a la principal más tarde,
        // cuando la ventana pedida ya se abrió.
        QApplication::setActiveWindow(nullptr);
        FrmUtilerias::MuestraForma(QStringLiteral("FrmPruebaFicha"), true, QStringLiteral("F"));
    });
    MDIMenu m;
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), basUsuarios::IngresoAceptado);
    auto* utilidades = qobject_cast<FrmUtilerias*>(m.MostrarVentana(QStringLiteral("FrmUtilerias")));
    ASSERT_NE(utilidades, nullptr);
    for (const char* vez : {"abierta recién", "ya abierta"}) {
        SCOPED_TRACE(vez);
        m.MostrarVentana(QStringLiteral("FrmUtilerias"));
        utilidades->Text1->setText(QStringLiteral("PRUEBA_FICHA"));
        utilidades->Command1->setFocus();
        ASSERT_EQ(m.Area()->activeSubWindow()->widget(), utilidades);
        utilidades->Command1->click();
        // La activación vuelve a la principal.
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        QApplication::processEvents();
        QWidget* ficha = m.VentanaAbierta(QStringLiteral("FrmPruebaFicha"));
        ASSERT_NE(ficha, nullptr);
        ASSERT_NE(m.Area()->activeSubWindow(), nullptr);
        EXPECT_EQ(m.Area()->activeSubWindow()->widget(), ficha);
        EXPECT_TRUE(ficha->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();
    Palabras::Quitar(QStringLiteral("PRUEBA_FICHA"));
}

ERP_INSTANCIAR_MOTORES(VentanasPorNombre);

} // namespace
