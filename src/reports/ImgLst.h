#pragma once
// La lista de imágenes del programa: las imágenes que las ventanas y los reportes toman por
// número (desde 1) o por clave. Viajan dentro del programa (recursos ":/imagenes/"), así que se
// usan con la ventana principal abierta o sin ella (los trabajos desatendidos).
//
//   1 "abajo"   comprobante vencido
//   2 "hoy"     comprobante con una parte cancelada
//   3 "arriba"  comprobante a vencer
//   4 "lt"      comprobante cancelado
#include <QImage>
#include <QString>
#include <QStringList>

namespace ImgLst {

/// Las claves en el orden de los números.
const QStringList& Claves();
/// Imagen por número (1 a la cantidad de claves); otro número lanza el error de elemento inexistente.
QImage ListImages(int indice);
/// Imagen por clave (sin distinguir mayúsculas); una clave que no está lanza el mismo error.
QImage ListImages(const QString& clave);

} // namespace ImgLst
