#pragma once
// La parte de basGeneral que necesita el motor de reportes: exportar un reporte a RTF.
#include <QString>

class rptReporte;

namespace basGeneral {
/// Arma el reporte (si no está armado) y escribe sus páginas en RTF en "C:\<nombre>.rtf" (la
/// unidad C de la instalación, ver RutaLocal), donde el nombre es el del archivo de diseño sin
/// carpeta ni extensión ("Reporte" si no tiene). Devuelve el archivo escrito.
QString ExportaReporte(rptReporte& reporte);
}
