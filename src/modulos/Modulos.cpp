/*
 * Loads the business modules by delegating to the reports module.
 */
#include "Modulos.h"
#include "reports/ModuloReportes.h"

namespace Modulos {
void Cargar() { ModuloReportes::Cargar(); }
}
