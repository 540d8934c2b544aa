/*
 * Holds the four name registries as function-local statics, so each one exists when a load-time
 * registration first reaches for it.
 */
#include "core/base/Registro.h"

namespace Registro {
RegistroNombres<FabricaVentana>& Ventanas() { static RegistroNombres<FabricaVentana> r; return r; }
RegistroNombres<QString>& DerechosVentanas() { static RegistroNombres<QString> r; return r; }
RegistroNombres<Trabajo>& Trabajos() { static RegistroNombres<Trabajo> r; return r; }
RegistroNombres<TareaIngreso>& TareasIngreso() { static RegistroNombres<TareaIngreso> r; return r; }
}
