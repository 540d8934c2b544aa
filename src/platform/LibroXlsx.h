#pragma once
// LibroXlsx: lectura de la primera hoja de un libro .xlsx (el zip con QuaZip y el XML de la planilla),
// sin programas de planillas, y la copia de un libro con textos puestos en celdas de su hoja activa.
// Al lado de LibroXls, que lee los .xls viejos.
//
//   const QList<QStringList> filas = LibroXlsx::LeerPrimeraHoja("/ruta/extracto.xlsx");
//
// Cada fila es la lista de los textos de sus celdas desde la columna A: un texto tal cual, un número
// como lo guarda la planilla ("1500.5", "-3"), una celda con formato de fecha como "dd/MM/yyyy" y una
// vacía como texto vacío. Las filas van todas, las vacías también, hasta la última con celdas. Las
// fallas (archivo que no es un .xlsx, libro sin hojas) son ErrorXls con el mensaje en castellano.
#include "platform/LibroXls.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace LibroXlsx {
QList<QStringList> LeerPrimeraHoja(const QString& archivo);
/// La hoja que estaba a la vista al guardar el libro (la primera si el libro no lo dice), igual que
/// LeerPrimeraHoja. Con `formulas`, además el texto de cada celda tal como se escribió: "=" y la
/// fórmula en una celda calculada, el valor en una constante (mismas filas y columnas).
QList<QStringList> LeerHojaActiva(const QString& archivo, QList<QStringList>* formulas = nullptr);
/// Escribe en `copia` el mismo libro con cada texto de `textos` ((fila, columna) desde 0) como texto
/// de esa celda de la hoja activa (la que lee LeerHojaActiva); las demás hojas y celdas, los estilos
/// (la celda reemplazada conserva el suyo), los anchos y todo lo demás del libro quedan como estaban.
/// Una celda reemplazada que tenía fórmula la pierde; las que compartían su fórmula quedan con su
/// valor. Un libro que no se puede leer es ErrorXls; una copia que no se puede escribir,
/// std::runtime_error.
void GuardarCopiaConTextos(const QString& archivo, const QString& copia, const std::map<std::pair<int, int>, QString>& textos);
}
