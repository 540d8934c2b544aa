#pragma once
// Los filtros de exportación de un reporte ya armado: RTF, PDF, HTML, XLS (contenido .xlsx), TIF
// y TXT. Cada uno escribe exactamente el archivo que se le nombra (el HTML, sus archivos en las
// carpetas que se le dan).
//
// Un `Filtro` lleva lo que los diálogos de exportación entregan (los valores de sus controles);
// cada escritor usa lo que significa algo para él:
//  - HTML: prefijo, carpetas de páginas e imágenes, juego de caracteres, título, hoja de estilo,
//    marcos, archivo MIME y una página o un archivo por página (la versión de HTML y el formato
//    del índice no cambian nada);
//  - XLS: ancho mínimo de columna, alto mínimo de fila, alto automático, saltos de página, varias
//    hojas, margen y recorte de los espacios vacíos (versión, espacio de borde y bordes dobles no
//    cambian nada);
//  - TXT: separador, renglones vacíos y Unicode;
//  - PDF, RTF y TIF: el nombre del archivo (versión, calidad de imágenes y fuentes no incluidas
//    del PDF no cambian nada).
#include "PaginasReporte.h"
#include <QString>

namespace basExportarReporte {

/// Formatos de los diálogos de exportación, en el orden de su lista.
enum class Formato : int { RTF = 0, PDF = 1, HTML = 2, XLS = 3, TIF = 4, TXT = 5 };

struct Filtro {
    Formato formato = Formato::RTF;
    QString archivo;                    // RTF, PDF, XLS, TIF, TXT
    // PDF
    int versionAcrobat = 2;             // 0 "2.1", 1 "3.x", 2 "4.x"; -1 sin elegir
    int calidadImagenes = 100;          // 25, 50, 75, 100
    QString fuentesNoIncluidas;         // cada nombre seguido de ";"
    // HTML
    QString prefijo;                    // nombre del archivo principal (".htm" si no trae extensión)
    QString carpetaHTML;                // vacía = la carpeta del programa
    QString carpetaImagenes;            // vacía = la de las páginas
    QString juegoCaracteres;            // vacío = UTF-8
    QString titulo;
    int versionHTML = 1;                // 0 "HTML 3.2", 1 "Dynamic HTML"; -1 sin elegir
    int formatoIndice = 0;              // 0 ninguno ... 3 XML; -1 sin elegir
    bool hojaEstilo = false;            // los estilos en un .css aparte
    bool marcos = false;                // página de marcos con el índice de páginas
    bool archivoMIME = false;           // un solo .mht con páginas e imágenes
    bool variasPaginas = false;         // un archivo por página
    // XLS
    int versionXLS = 8;                 // 2, 3, 4, 5, 7 u 8
    bool altoAutomatico = true;
    bool bordesDobles = true;
    bool margen = true;                 // el margen izquierdo es parte de la primera columna
    bool recortarVacios = true;         // sin filas vacías por los espacios entre renglones
    int espacioBorde = 159;             // twips
    int anchoMinimoColumna = 1111;      // twips
    int altoMinimoFila = 128;           // twips
    bool saltosPagina = false;          // un salto de página por hoja del reporte
    bool variasHojas = false;           // una hoja de la planilla por hoja del reporte
    // TXT
    QString separador = QStringLiteral(";");
    bool sinRenglonesVacios = true;
    bool unicode = true;                // UTF-8 con marca; si no, Latin-1

    bool operator==(const Filtro&) const = default;
};

/// El filtro con que el servidor de reportes exporta por tipo ("RTF", "PDF", "XLS", "TIF", "TXT").
Filtro FiltroDelServidor(Formato formato, const QString& archivo);

/// Escribe las páginas en el formato dado ("PDF", "TIF", "TXT", "RTF", "XLS", comparado exacto),
/// con los valores del servidor. Devuelve false, sin escribir nada, si el tipo no es uno de esos.
/// Una falla al escribir lanza.
bool Exportar(const Reportes::DocumentoPaginas& doc, const QString& tipo, const QString& archivo);
/// Escribe las páginas con el filtro. Una falla al escribir lanza el error 75 con el archivo.
void Escribir(const Reportes::DocumentoPaginas& doc, const Filtro& filtro);

void PDF(const Reportes::DocumentoPaginas& doc, const QString& archivo);
/// TIFF de varias páginas, gris de 8 bits a 150 puntos por pulgada, sin compresión.
void TIF(const Reportes::DocumentoPaginas& doc, const QString& archivo, int dpi = 150);
/// Un renglón por línea de texto, los textos separados por ";", sin renglones vacíos, UTF-8 con BOM.
void TXT(const Reportes::DocumentoPaginas& doc, const QString& archivo);
void TXT(const Reportes::DocumentoPaginas& doc, const Filtro& filtro);
void RTF(const Reportes::DocumentoPaginas& doc, const QString& archivo);
/// Una hoja: cada renglón de texto una fila; cada texto en la columna de su posición.
void XLS(const Reportes::DocumentoPaginas& doc, const QString& archivo);
void XLS(const Reportes::DocumentoPaginas& doc, const Filtro& filtro);
/// Páginas de internet: textos en su lugar, líneas y cajas dibujadas, imágenes en su carpeta.
/// Devuelve la ruta del archivo principal (el .htm, la página de marcos o el .mht).
QString HTML(const Reportes::DocumentoPaginas& doc, const Filtro& filtro);

} // namespace basExportarReporte
