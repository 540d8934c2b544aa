#include "ModuloReportes.h"

namespace ModuloReportes {
// Los registros de la biblioteca corren al cargarse (ERP_REGISTRAR); llamar aquí basta para que
// el enlazador no la descarte del programa.
void Cargar() {}
}
