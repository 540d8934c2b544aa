#pragma once
// Apertura de una pantalla por el nombre de control de su entrada del menú (el menú árbol y sus
// accesos directos la usan).
#include <QString>

namespace basMenu {
/// Abre la pantalla de la entrada del menú con ese nombre (sin distinguir mayúsculas) por la
/// misma rutina de la barra de menús: el control de derechos del usuario, las preguntas de
/// supervisor y la preparación de la ventana. Un nombre vacío, de grupo o desconocido no hace
/// nada. "mnuSalir" cierra la ventana principal, que antes cierra las hijas (una con trabajo sin
/// grabar puede negarse).
void EjecutarMenu(const QString& nombreMenu);
}
