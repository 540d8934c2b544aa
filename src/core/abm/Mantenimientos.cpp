/*
 * Keeps the table definitions and registers a window factory for each under the same object name.
 */
#include "core/abm/Mantenimientos.h"
#include "core/abm/FrmMantenimiento.h"
#include "core/base/Registro.h"

namespace Mantenimientos {
namespace {

RegistroNombres<DefinicionMantenimiento>& Definiciones() {
    // Built on first use, so registrations made from static initialisers work in whatever order
    // they run.
    static RegistroNombres<DefinicionMantenimiento> r;
    return r;
}

} // namespace

void Registrar(const DefinicionMantenimiento& d, std::function<QWidget*()> fabrica) {
    const DefinicionMantenimiento completa = d.Completa();
    Definiciones().Registrar(completa.objeto, completa);
    // The lambda holds its own copy, so the caller's definition need not outlive this call.
    if (!fabrica) fabrica = [completa] { return new FrmMantenimiento(completa); };
    Registro::Ventanas().Registrar(completa.objeto, std::move(fabrica));
}

const DefinicionMantenimiento* Buscar(const QString& objeto) { return Definiciones().Buscar(objeto); }

} // namespace Mantenimientos
