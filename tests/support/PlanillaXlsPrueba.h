#pragma once
// Un libro .xls chico escrito por la prueba misma (formato binario 97-2003: el contenedor compuesto con
// la secuencia "Workbook"), para probar las lecturas de planillas sin traer archivos de afuera:
//
//   EscribirXlsPrueba(ruta, {{"Banco", "Sucursal", "Numero"}, {11, "045", "12345678"}, {7, QDate(2024, 4, 10), 1500.5}});
//
// Una hoja "Hoja1"; cada valor es una celda: un texto (QString), un número (entero o double) o una
// fecha (QDate, con el formato de fecha corta incorporado); un QVariant nulo deja la celda vacía.
//
// Por partes, para armar libros dañados: la secuencia del libro (sus registros BIFF8, con registros
// de más en la hoja después de su DIMENSION) y el contenedor con una o más secuencias en su raíz.
//
//   const QByteArray libro = LibroXlsPrueba({{"Banco"}}, RegistroXlsPrueba(0x0200, dimension));
//   EscribirArchivoPrueba(ruta, ContenedorXlsPrueba({{"Workbook", libro}, {"Workbook", LibroXlsPrueba({{"Banco"}})}}));
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

void EscribirXlsPrueba(const QString& ruta, const QList<QVariantList>& filas);
/// Los registros BIFF8 del libro (el bloque del libro y la hoja), con `masEnLaHoja` después de la
/// DIMENSION de la hoja; los textos compartidos en registros de a lo sumo `tramoSst` bytes.
QByteArray LibroXlsPrueba(const QList<QVariantList>& filas, const QByteArray& masEnLaHoja = {}, int tramoSst = 8224);
/// Un registro BIFF: su tipo, su largo y sus datos.
QByteArray RegistroXlsPrueba(quint16 tipo, const QByteArray& datos);
/// El contenedor compuesto con esas secuencias (nombre y bytes) en su raíz, en ese orden; cada una de
/// 4096 bytes o más (completada con ceros), así ninguna va al mini contenedor.
QByteArray ContenedorXlsPrueba(const QList<QPair<QString, QByteArray>>& secuencias);
