// El archivo de coordenadas (Nombre@Latitud@Longitud, una por línea) como lo importa la ventana de
// herramientas ("Importar desde archivo"): Geodesia::ImportarCoordenadas, que reemplaza las filas de
// Coordenadas en una transacción. Un archivo que no se puede leer es un ErrorErp con su mensaje y deja
// la tabla como estaba; uno que se lee deja en ella una fila por cada línea con "@" (las líneas se
// cuentan acá, cortando los bytes en cada LF: ninguna se pierde ni se junta con otra).
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "tools/Geodesia.h"

ERP_OBJETIVO(coordenadas) {
    Fuzz::PrepararEmpresa();
    const QByteArray bytes = Fuzz::Bytes(datos, largo);
    const QString ruta = Fuzz::Archivo(datos, largo, QStringLiteral("txt"));
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Coordenadas"));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Coordenadas (Nombre, Latitud, Longitud) VALUES ('ANTES', 1, 2)"));
    const auto filas = [] { return basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM Coordenadas")).Valor(0).toLongLong(); };
    try {
        Geodesia::ImportarCoordenadas(ruta);
    } catch (const ErrorErp& e) {
        if (e.Description.isEmpty()) Fuzz::Falla("coordenadas", QStringLiteral("un rechazo sin mensaje"));
        if (basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM Coordenadas")).Valor(0).toString() != QLatin1String("ANTES") || filas() != 1)
            Fuzz::Falla("coordenadas", QStringLiteral("un archivo rechazado cambió la tabla: ") + e.Description);
        return 0;
    }
    qint64 conArroba = 0;
    for (const QByteArray& l : bytes.split('\n'))
        if (l.contains('@')) ++conArroba;
    if (filas() != conArroba)
        Fuzz::Falla("coordenadas", QStringLiteral("%1 líneas con \"@\" dieron %2 filas").arg(conArroba).arg(filas()));
    return 0;
}
