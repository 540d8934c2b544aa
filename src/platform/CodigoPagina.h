#pragma once
// Páginas de códigos de un byte de los archivos que intercambia el sistema con otros programas
// (archivos de texto de las oficinas, tablas .dbf): 1252 (Windows, Europa occidental, la del
// sistema), 850 y 437 (DOS, las de las tablas FoxPro viejas). Un byte es siempre un carácter.
//
//   const QByteArray linea = CodigoPagina::Codificar(QStringLiteral("PEÑA"));      // 1252
//   const QString nombre = CodigoPagina::Decodificar(bytes, 850);
#include <QByteArray>
#include <QChar>
#include <QString>

namespace CodigoPagina {

/// ¿Se lee y escribe esa página? (1252, 850 y 437).
bool Soportada(int pagina);
/// El carácter de un byte en la página (una página que no se lee, como 1252).
QChar Caracter(uchar byte, int pagina = 1252);
QString Decodificar(const QByteArray& bytes, int pagina = 1252);
/// Un carácter que la página no tiene se escribe "?" (uno por carácter, aunque ocupe dos
/// unidades UTF-16).
QByteArray Codificar(const QString& texto, int pagina = 1252);

} // namespace CodigoPagina
