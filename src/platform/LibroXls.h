#pragma once
// LibroXls: lectura de libros de planilla de cálculo .xls (formato binario: BIFF8 de Excel 97 a 2003 y
// BIFF5 de Excel 5 y 95), sin programas de planillas, controladores ODBC ni bibliotecas de afuera.
//
//   const QList<QVariantList> filas = LibroXls::LeerHoja("/ruta/cheques.xls");   // la primera hoja
//   for (const QVariantList& fila : filas) ... fila.value(0) ...
//
// Cada fila es la lista de sus celdas desde la columna A hasta la última con valor: un número entero como qint64, uno con
// decimales como double, un texto como QString, una fecha como QDate, una fecha con hora como
// QDateTime, una hora como QTime (según el formato de la celda), un lógico como 1 o 0, una fórmula como
// el valor que el libro guardó de su último cálculo (lo que muestra al abrirlo), y una celda vacía o
// con un error (#N/A, #DIV/0!, ...) como QVariant() nulo. Las filas van todas, las
// vacías también, hasta la última de la hoja (la de su DIMENSION). Las fallas (archivo que no es .xls,
// protegido con clave, hoja inexistente, planilla que pasa de los límites) son ErrorXls con el mensaje
// en castellano, que nombra el archivo.
//
// El archivo se lee entero y se revisa antes de tomar nada más: el contenedor compuesto (cabecera,
// tabla de sectores, directorio, cadenas y largos de las secuencias), una sola secuencia del libro en
// su raíz ("Workbook", o "Book" de Excel 5 y 95; las dos en un libro guardado para los dos: se lee
// "Workbook"), cada registro dentro de ella y cada texto dentro de su registro. Las celdas se leen de
// esa misma secuencia, y la hoja se mide (su DIMENSION, una sola, o sus celdas) antes de tomar la
// memoria de sus celdas: un archivo dañado o cortado es "está dañado o cortado (...)".
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

class ErrorXls : public std::runtime_error {
public:
    explicit ErrorXls(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}
    QString Mensaje() const { return QString::fromStdString(what()); }
};

namespace LibroXls {
/// Lo más que se lee. Un .xls no está comprimido (su tamaño es el de sus datos) y su hoja tiene a lo
/// sumo 65.536 filas por 256 columnas; ningún extracto de banco (unos miles de filas de menos de
/// diez columnas) ni lista de precios (decenas de miles de artículos de unas decenas de columnas)
/// pasa de 50 millones de bytes ni de 4 millones de celdas de extensión (filas × columnas de la
/// hoja) ni de un millón de textos distintos: con ellos leer una planilla toma unos cientos de
/// megabytes a lo sumo.
constexpr qint64 BytesMaximos = 50'000'000;
constexpr qint64 CeldasMaximas = 4'000'000;
/// Las filas de la hoja `hoja` (0 = la primera).
QList<QVariantList> LeerHoja(const QString& archivo, int hoja = 0);
}
