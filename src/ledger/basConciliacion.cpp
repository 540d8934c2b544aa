/*
 * Keeps report routines registered by name and runs one on request with the caller's Pedido.
 */
#include "ledger/basConciliacion.h"

namespace basConciliacion {

RegistroNombres<Rutina>& Rutinas() {
    // Built on first call, so modules registering at load time find it ready.
    static RegistroNombres<Rutina> r;
    return r;
}

bool Correr(const QString& nombre, const Pedido& p) {
    const Rutina* r = Rutinas().Buscar(nombre);
    if (!r || !*r) return false;
    (*r)(p);
    return true;
}

} // namespace basConciliacion
