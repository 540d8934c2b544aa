#pragma once
// Elección de carpeta del sistema (la usan los dos botones de carpeta del diálogo de exportación).
#include <QString>

class QWidget;

namespace modShellBrowse {
/// Carpeta elegida, o vacío si el usuario canceló.
QString BuscarCarpeta(QWidget* duenio, const QString& titulo);
}
