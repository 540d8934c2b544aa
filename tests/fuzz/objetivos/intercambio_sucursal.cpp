// Los tres archivos de comprobantes que una sucursal pasa a la casa central (cabeceras, renglones y
// totales: un registro por línea con los valores de todas las columnas de la tabla separados por un
// tabulador), como los importa el programa: clsFacturador::ImportarComprobantes del día, que los busca
// en la carpeta de importación y agrega lo que falta en una transacción. En la entrada, los tres
// archivos van separados por un byte 0 (sin el tercero no hay totales; sin el segundo, falta el
// archivo). Un juego que no se lee es un ErrorErp con su mensaje y no graba nada; cada entrada empieza
// con las tres tablas vacías.
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include <QDir>
#include <QFile>

namespace {

const char* const TablasSucursal[] = {"CabFac", "DetFac", "TotFac"};

qint64 FilasSucursal() {
    qint64 n = 0;
    for (const char* t : TablasSucursal)
        n += basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).Valor(0).toLongLong();
    return n;
}

} // namespace

ERP_OBJETIVO(intercambio_sucursal) {
    Fuzz::PrepararEmpresa();
    const QDate dia(2024, 3, 5);
    const QString carpeta = clsFacturador::CarpetaImportarComprobantes(dia);
    QDir().mkpath(carpeta);
    const QList<QByteArray> partes = Fuzz::Bytes(datos, largo).split('\0');
    const char* const nombres[] = {"Cabfac_05032024.txt", "DetFac_05032024.txt", "TotFac_05032024.txt"};
    for (int i = 0; i < 3; ++i) {
        QFile f(QDir(carpeta).filePath(QLatin1String(nombres[i])));
        f.remove();
        if (i >= partes.size()) continue;
        if (!f.open(QIODevice::WriteOnly) || f.write(partes[i]) != partes[i].size()) Fuzz::Falla("intercambio_sucursal", f.fileName());
    }
    for (const char* t : TablasSucursal) basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    try {
        clsFacturador().ImportarComprobantes(0, dia);
    } catch (const ErrorErp& e) {
        if (e.Description.isEmpty()) Fuzz::Falla("intercambio_sucursal", QStringLiteral("un rechazo sin mensaje"));
        if (FilasSucursal() != 0) Fuzz::Falla("intercambio_sucursal", QStringLiteral("un juego rechazado grabó filas: ") + e.Description);
        return 0;
    }
    // Cada fila agregada viene de una línea de los archivos.
    qint64 lineas = 0;
    for (int i = 0; i < 3 && i < partes.size(); ++i) lineas += partes[i].count('\n') + 1;
    if (FilasSucursal() > lineas) Fuzz::Falla("intercambio_sucursal", QStringLiteral("%1 filas de %2 líneas").arg(FilasSucursal()).arg(lineas));
    return 0;
}
