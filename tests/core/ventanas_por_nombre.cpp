// Ventanas abiertas por su nombre (la caja de comandos de las utilidades y la apertura por nombre
// de la ventana principal): cada una la gobierna el derecho del ítem que la abre o el que
// registró su módulo; sin ninguno, solo ADMIN. Usuarios como los de la demostración.
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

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

ERP_INSTANCIAR_MOTORES(VentanasPorNombre);

} // namespace
