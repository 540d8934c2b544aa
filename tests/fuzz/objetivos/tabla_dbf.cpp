// Una tabla .dbf de otro programa (dBASE, FoxBASE, FoxPro, Visual FoxPro) abierta entera: cada campo
// de cada registro leído, una búsqueda, un registro agregado y escrito, y la tabla grabada y
// abierta otra vez. Una tabla dañada, un campo o un valor que no se admiten son ErrorDbf.
#include "Objetivo.h"
#include "platform/TablaDbf.h"

ERP_OBJETIVO(tabla_dbf) {
    const QString ruta = Fuzz::Archivo(datos, largo, QStringLiteral("dbf"));
    try {
        TablaDbf t = TablaDbf::Abrir(ruta);
        const qint64 registros = std::min<qint64>(t.Registros(), 2000);
        for (qint64 r = 0; r < registros; ++r) {
            t.Borrado(r);
            for (int c = 0; c < t.Campos().size(); ++c) t.Valor(r, c);
        }
        if (t.Campos().isEmpty()) return 0;
        const QString primero = t.Campos().first().nombre;
        t.Buscar(primero, QStringLiteral("1"));
        const qint64 nuevo = t.Agregar();
        for (const TablaDbf::Campo& c : t.Campos()) {
            try {
                t.Escribir(nuevo, c.nombre, c.tipo == 'D' ? QVariant(QDate(2026, 12, 14)) : QVariant(QStringLiteral("12.5")));
            } catch (const ErrorDbf&) {
            }
        }
        t.Grabar();
        const TablaDbf otra = TablaDbf::Abrir(ruta);
        if (otra.Registros() != t.Registros())
            Fuzz::Falla("tabla_dbf", QStringLiteral("grabada con %1 registros, se abre con %2").arg(t.Registros()).arg(otra.Registros()));
    } catch (const ErrorDbf&) {
    }
    return 0;
}
