/*
 * Decides whether an option applies to a given installation number or to the session user. Both
 * functions check the switch first, so the id list is read only for an option that is on.
 */
#include "articles/basOpcionesArticulos.h"
#include "clients/basListaIds.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"

namespace basOpcionesArticulos {

bool PorArgumento(const QString& opcion, qint64 empresaId) {
    if (!Opcion(opcion)) return false;
    const QString empresas = ValorOpcion(opcion, QStringLiteral("empresas"));
    if (empresas.trimmed().isEmpty()) return HaySistema() && empresaId == Sistema().EmpresaId;
    return basListaIds::Leer(empresas).contains(empresaId);
}

bool DelUsuario(const QString& opcion) {
    if (!Opcion(opcion)) return false;
    const QString usuarios = ValorOpcion(opcion, QStringLiteral("usuarios"));
    // A blank list answers before the session is consulted; a filled one gives false without a
    // session.
    if (usuarios.trimmed().isEmpty()) return true;
    return HaySistema() && basListaIds::Leer(usuarios).contains(Sistema().UsuarioId);
}

} // namespace basOpcionesArticulos
