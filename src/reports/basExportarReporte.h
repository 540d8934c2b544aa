#pragma once
// Los filtros de exportación de un reporte ya armado: PDF, TIF, TXT, RTF y XLS (contenido .xlsx).
// Cada uno escribe exactamente el archivo que se le nombra.
#include "PaginasReporte.h"
#include <QString>

namespace basExportarReporte {

/// Escribe las páginas en el formato dado ("PDF", "TIF", "TXT", "RTF", "XLS", comparado exacto).
/// Devuelve false, sin escribir nada, si el tipo no es uno de esos. Una falla al escribir lanza.
bool Exportar(const Reportes::DocumentoPaginas& doc, const QString& tipo, const QString& archivo);

void PDF(const Reportes::DocumentoPaginas& doc, const QString& archivo);
/// TIFF de varias páginas, gris de 8 bits a 150 puntos por pulgada, sin compresión.
void TIF(const Reportes::DocumentoPaginas& doc, const QString& archivo, int dpi = 150);
/// Un renglón por línea de texto, los textos separados por ";", sin renglones vacíos, UTF-8 con BOM.
void TXT(const Reportes::DocumentoPaginas& doc, const QString& archivo);
void RTF(const Reportes::DocumentoPaginas& doc, const QString& archivo);
/// Una hoja: cada renglón de texto una fila; cada texto en la columna de su posición.
void XLS(const Reportes::DocumentoPaginas& doc, const QString& archivo);

} // namespace basExportarReporte
