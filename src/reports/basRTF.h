#pragma once
// Lectura y escritura de texto enriquecido RTF sobre un documento de Qt, con el formato que
// ofrecen las ventanas del programa: fuente, tamaño, negrita, cursiva, subrayado, tachado,
// color de la letra, resaltado, alineación, sangrías y viñetas. Lo demás de un RTF (tablas de
// estilos, imágenes, objetos, información del documento) se salta al leer; los párrafos, los
// saltos de línea y de página y las tabulaciones se conservan.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace basRTF {

/// Texto para poner dentro de un RTF: "\", "{" y "}" escapados, tabulación y salto de línea como
/// sus palabras de control, y todo lo que no es ASCII como \uN? (así ningún dato cambia el formato).
QByteArray Escapar(const QString& texto);
/// ¿Empieza como un RTF ("{\rtf")?
bool EsRTF(const QByteArray& datos);
/// Reemplaza el contenido del documento con el RTF. Falso (y el documento sin tocar) si no es RTF.
bool Leer(const QByteArray& rtf, QTextDocument& documento);
/// El documento como RTF (7 bits).
QByteArray Escribir(const QTextDocument& documento);

} // namespace basRTF
