#pragma once
// Constructores para las pruebas de los archivos de ancho fijo de los organismos: un nombre de parte
// que rompería un registro mal armado y la forma en que ese nombre tiene que quedar en el archivo, y
// los registros de un archivo escrito.
//
//   const qint64 parte = crearCliente(ClientePrueba(NombreConControlesPrueba()));
//   ... exportar ...
//   for (const QByteArray& r : RegistrosArchivo(ruta)) EXPECT_EQ(r.size(), 398);
//   EXPECT_EQ(RegistrosArchivo(ruta)[0].mid(69, 30), NombreConControlesEnArchivo(30));
#include <QByteArray>
#include <QList>
#include <QString>

/// Un nombre de parte con un salto de línea, un tabulador, una eñe y un emoji, como el padrón lo
/// guarda: "PEREZ\nJUAN\tÑANDU 😀 SA".
QString NombreConControlesPrueba();
/// Ese nombre como lo escribe un archivo de los organismos en un campo de `ancho` posiciones: los
/// controles como blancos, el emoji como "?", en bytes de la página 1252, cortado o completado con
/// blancos.
QByteArray NombreConControlesEnArchivo(int ancho);
/// Los registros de un archivo (renglones terminados en CR LF), sin su CR LF.
QList<QByteArray> RegistrosArchivo(const QString& ruta);
