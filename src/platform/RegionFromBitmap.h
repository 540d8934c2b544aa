#pragma once
// Ventanas con forma: un color de la ventana se vuelve transparente, así una ventana sin borde
// toma el contorno de la imagen que muestra (la presentación se pinta de blanco y recorta el
// blanco). Si el sistema de ventanas sabe volver transparente un color por sí mismo (ventanas
// en capas), se lo pide; si no, se recorta la ventana con la región de los píxeles que muestra.
#include <QColor>
#include <QRegion>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace RegionFromBitmap {

/// Vuelve transparente todo píxel de ese color en la ventana. `color` es un color OLE: 0x00BBGGRR,
/// o con el bit alto prendido (un valor negativo) un color del sistema (0x80000000 + índice).
void TransparentarFormulario(QWidget* ventana, qint64 color);

// De uso interno (y de las pruebas).

/// El color OLE como color real; un color del sistema se toma de la paleta de la ventana.
QColor TraducirColor(const QWidget* ventana, qint64 color);
/// Ancho del mapa de trabajo: el múltiplo de 4 siguiente al ancho (uno que ya es múltiplo gana 4).
int AnchoTrabajo(int ancho);
/// Región de los píxeles del área de la ventana cuyo color difiere del dado, un rectángulo de un
/// píxel de alto por tramo de cada fila. Vacía si toda la ventana es de ese color.
QRegion RegionDesdeImagen(QWidget* ventana, const QColor& color);
/// Lo mismo sobre una imagen de la ventana ya tomada.
QRegion RegionDesdeImagen(const QImage& superficie, const QColor& color);
/// ¿La biblioteca exporta esa función?
bool ExisteFuncionDll(const QString& funcion, const QString& biblioteca);

} // namespace RegionFromBitmap
