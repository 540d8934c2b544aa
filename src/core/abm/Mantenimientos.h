#pragma once
// Mantenimientos: las tablas de mantenimiento registradas por su definición. Una tabla maestra
// sin nada propio cuesta su definición y el paso del esquema que crea la tabla:
//
//   const DefinicionMantenimiento& Maestros::Zonas() {
//       static const DefinicionMantenimiento d{.tabla = "Zonas", .clave = "ZonaId", ...};
//       return d;
//   }
//   ERP_REGISTRAR { Mantenimientos::Registrar(Maestros::Zonas()); }
//   using clsZonas = clsMaestro<Maestros::Zonas>;   // si algún código quiere la clase por nombre
//
// La ventana se abre por su nombre (el objeto de la definición) como cualquier otra ventana
// registrada: la pantalla de la plantilla sobre la clase de registro de la plantilla. Lo que una
// tabla tiene de distinto va en una subclase de FrmMantenimiento (o de clsRegistro) que se
// registra con su propia fábrica.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/clsRegistro.h"
#include <functional>

class QWidget;

namespace Mantenimientos {

/// Registra la definición y su ventana con el nombre del objeto. Sin fábrica, la ventana es la
/// pantalla de la plantilla.
void Registrar(const DefinicionMantenimiento& d, std::function<QWidget*()> fabrica = {});
/// La definición registrada con ese nombre de ventana (sin distinguir mayúsculas); nullptr si no hay.
const DefinicionMantenimiento* Buscar(const QString& objeto);

} // namespace Mantenimientos

/// La clase de registro de una tabla maestra que no tiene nada propio: la plantilla sobre su
/// definición, con un nombre de tipo para el código que la usa.
template <const DefinicionMantenimiento& (*Def)()>
class clsMaestro : public clsRegistro {
public:
    clsMaestro() : clsRegistro(Def()) {}
};
