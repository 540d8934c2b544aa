// La ventana de herramientas por su nombre: ADMIN la abre; un usuario cuyos perfiles no dan
// "Herramientas" (mnuHerramientas), como el cajero de tesorería, recibe el rechazo y ninguna ventana.
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/base/Registro.h"
#include "tools/Form1.h"

using namespace PantallaPrueba;

namespace {

class DerechosHerramientas : public SeguridadPrueba {};

TEST_P(DerechosHerramientas, AdminLaAbreYElCajeroNo) {
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("Form1"));
    ASSERT_NE(fabrica, nullptr);
    ASSERT_EQ(basUsuarios::VrificaUsuario("ADMIN", "clave"), 0);
    QWidget* w = (*fabrica)();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Form1");
    delete w;
    basUsuarios::CerrarSesion();

    ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), 0);   // perfil de tesorería, sin herramientas
    dialogos().Limpiar();
    EXPECT_EQ((*fabrica)(), nullptr);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El usuario no tiene permiso para abrir la ventana \"Form1\"."});
}

ERP_INSTANCIAR_MOTORES(DerechosHerramientas);

} // namespace
