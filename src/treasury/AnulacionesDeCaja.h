#pragma once
// Lo que otros módulos deshacen cuando se anula un comprobante de caja y que la tesorería no
// conoce: cada módulo registra su rutina por nombre al cargarse (ERP_REGISTRAR). La anulación la
// llama dentro de su transacción; la rutina escribe en ella y lanza su falla (la anulación entera
// se deshace).
//   "Compras"   CompraId de una compra pagada con el comprobante: su stock vuelve y se borra
//               con sus renglones (la registran los artículos).
#include "core/base/Registro.h"
#include <functional>

namespace AnulacionesDeCaja {
using Rutina = std::function<void(qint64 id)>;
RegistroNombres<Rutina>& Rutinas();
}
