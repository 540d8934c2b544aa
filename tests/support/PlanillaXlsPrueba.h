#pragma once
// Un libro .xls chico escrito por la prueba misma (formato binario 97-2003: el contenedor compuesto con
// la secuencia "Workbook"), para probar las lecturas de planillas sin traer archivos de afuera:
//
//   EscribirXlsPrueba(ruta, {{"Banco", "Sucursal", "Numero"}, {11, "045", "12345678"}, {7, QDate(2024, 4, 10), 1500.5}});
//
// Una hoja "Hoja1"; cada valor es una celda: un texto (QString), un número (entero o double) o una
// fecha (QDate, con el formato de fecha corta incorporado); un QVariant nulo deja la celda vacía.
#include <QList>
#include <QString>
#include <QVariant>

void EscribirXlsPrueba(const QString& ruta, const QList<QVariantList>& filas);
