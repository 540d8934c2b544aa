#include "core/principal/basMenu.h"
#include "core/principal/MDIMenu.h"

namespace basMenu {

void EjecutarMenu(const QString& nombreMenu) {
    const QString nombre = nombreMenu.trimmed();
    if (nombre.isEmpty()) return;
    // Sin la ventana principal no hay a quién pedirle la apertura con derechos: nada se abre.
    if (MDIMenu* m = MDIMenu::Principal()) m->EjecutarMenu(nombre);
}

} // namespace basMenu
