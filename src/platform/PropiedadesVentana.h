#pragma once
// Propiedades guardadas de los controles de una ventana (las imágenes de la ventana de ingreso,
// por ejemplo): un juego de propiedades por nombre de control, en un archivo JSON que la ventana
// lee al cargarse. Los bytes van en base64 ({"base64": "..."}), así el archivo lleva las
// imágenes y no depende de archivos aparte.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace PropiedadesVentana {

/// Nombre del control -> sus propiedades guardadas.
using Juegos = QMap<QString, QVariantMap>;

QByteArray ATexto(const Juegos& juegos);
/// Vacío si el texto no es un juego de propiedades.
Juegos DeTexto(const QByteArray& texto);
/// Lee el archivo (también de los recursos, ":/..."); vacío si no se pudo.
Juegos Leer(const QString& archivo);
bool Guardar(const QString& archivo, const Juegos& juegos);

/// Las propiedades de cada control de imagen de la ventana, por su nombre.
Juegos Tomar(const QWidget* ventana);
/// Entrega a cada control de imagen de la ventana sus propiedades guardadas. Devuelve cuántos
/// controles las recibieron.
int Aplicar(QWidget* ventana, const Juegos& juegos);

} // namespace PropiedadesVentana
