#pragma once
// LibroXls: lectura de libros de planilla de cálculo .xls (formato binario 97-2003) con FreeXL, sin
// programas de planillas ni controladores ODBC.
//
//   const QList<QVariantList> filas = LibroXls::LeerHoja("/ruta/cheques.xls");   // la primera hoja
//   for (const QVariantList& fila : filas) ... fila.value(0) ...
//
// Cada fila es la lista de sus celdas desde la columna A: un número entero como qint64, uno con
// decimales como double, un texto como QString (UTF-8 de la planilla), una fecha como QDate, una
// fecha con hora como QDateTime, una hora como QTime y una celda vacía como QVariant() nulo. Las
// filas van todas, las vacías también, hasta la última de la hoja. Las fallas (archivo que no es
// .xls, protegido con clave, hoja inexistente) son ErrorXls con el mensaje en castellano.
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
/// Las filas de la hoja `hoja` (0 = la primera).
QList<QVariantList> LeerHoja(const QString& archivo, int hoja = 0);
}
