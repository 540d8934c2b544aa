#pragma once
#include <QString>

namespace basMain {
/// Arranque del programa con la línea de comandos (una palabra). Devuelve el código de salida.
int Main(const QString& lineaComandos);
}
