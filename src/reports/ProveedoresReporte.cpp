/*
 * Looks up a data provider by name in one shared registry and runs it with the caller's arguments,
 * failing when none is usable.
 */
#include "ProveedoresReporte.h"
#include "core/base/ErrorErp.h"

namespace ProveedoresReporte {

RegistroNombres<Proveedor>& Proveedores() {
    // Built on first call, so modules that register while the program loads don't depend on the
    // initialization order of other files.
    static RegistroNombres<Proveedor> r;
    return r;
}

bool Hay(const QString& nombre) {
    const Proveedor* p = Proveedores().Buscar(nombre);
    return p && *p;
}

Recordset Pedir(const QString& nombre, const QVariantList& argumentos) {
    const Proveedor* p = Proveedores().Buscar(nombre);
    if (!p || !*p)
        throw ErrorErp(Err::ObjetoNoEstablecido,
                       QStringLiteral("Falta el proveedor de datos del reporte (") + nombre + QLatin1Char(')'),
                       QStringLiteral("ProveedoresReporte.Pedir"));
    try {
        return (*p)(argumentos);
    }
    ERP_RELANZAR(QStringLiteral("ProveedoresReporte.Pedir"))
}

} // namespace ProveedoresReporte
