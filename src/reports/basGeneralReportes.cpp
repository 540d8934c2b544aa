/*
 * Writes a report's pages to an RTF file named after its design file, building the pages first if
 * needed; exceptions go through ERP_RELANZAR.
 */
#include "basGeneralReportes.h"
#include "basExportarReporte.h"
#include "rptReporte.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basGeneral.h"
#include <QDir>
#include <QFileInfo>

namespace basGeneral {

QString ExportaReporte(rptReporte& reporte) {
    try {
        // El diseño puede venir con una ruta con letra de unidad ("c:\Sistema\RPT\x.rpx").
        QString nombre = reporte.ArchivoReporte.trimmed();
        // Backslashes become slashes first because QFileInfo splits on them only on Windows;
        // "c:\Sistema\RPT\x.rpx" gives "x".
        nombre = QFileInfo(nombre.replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
        if (nombre.isEmpty()) nombre = QStringLiteral("Reporte");
        const QString archivo = RutaLocalParaEscribir(QStringLiteral("C:\\") + nombre + QStringLiteral(".rtf"));
        const Reportes::DocumentoPaginas& paginas = reporte.Corrido() ? reporte.Pages() : reporte.Run();
        basExportarReporte::RTF(paginas, archivo);
        return archivo;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.ExportaReporte"))
}

} // namespace basGeneral
