// Una tabla .dbf de otro programa (dBASE, FoxBASE, FoxPro, Visual FoxPro) abierta entera: cada campo
// de cada registro leído, una búsqueda, un registro agregado y escrito, y la tabla grabada y
// abierta otra vez, con cada fecha, lógico y texto escritos leídos de vuelta como se escribieron. Una
// tabla dañada, un campo o un valor que no se admiten son ErrorDbf.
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
        // Lo que se escribió y se lee de vuelta: una fecha es esa fecha, un lógico es verdadero (12,5),
        // un texto es el escrito hasta el largo del campo.
        std::vector<std::pair<int, QVariant>> escritos;
        for (int i = 0; i < t.Campos().size(); ++i) {
            const TablaDbf::Campo c = t.Campos().at(i);
            if (t.IndiceCampo(c.nombre) != i) continue;   // su nombre lleva a un campo anterior
            try {
                t.Escribir(nuevo, c.nombre, c.tipo == 'D' ? QVariant(QDate(2026, 12, 14)) : QVariant(QStringLiteral("12.5")));
                if (c.tipo == 'D') escritos.emplace_back(i, QDate(2026, 12, 14));
                else if (c.tipo == 'L' && c.largo > 0) escritos.emplace_back(i, true);
                else if (c.tipo == 'C' && c.largo > 0 && !c.anulable) escritos.emplace_back(i, QStringLiteral("12.5").left(c.largo));
            } catch (const ErrorDbf&) {
            }
        }
        t.Grabar();
        const TablaDbf otra = TablaDbf::Abrir(ruta);
        if (otra.Registros() != t.Registros())
            Fuzz::Falla("tabla_dbf", QStringLiteral("grabada con %1 registros, se abre con %2").arg(t.Registros()).arg(otra.Registros()));
        for (const auto& [i, valor] : escritos)
            if (otra.Valor(nuevo, i) != valor)
                Fuzz::Falla("tabla_dbf", QStringLiteral("el campo %1 (%2 de %3 bytes) se grabó con \"%4\" y se lee \"%5\"")
                                             .arg(otra.Campos().at(i).nombre, QString(QLatin1Char(otra.Campos().at(i).tipo)))
                                             .arg(otra.Campos().at(i).largo)
                                             .arg(valor.toString(), otra.Valor(nuevo, i).toString()));
    } catch (const ErrorDbf&) {
    }
    return 0;
}
