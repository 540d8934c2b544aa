#pragma once
// Un trabajo de impresión en bytes crudos hacia una impresora que lee su propio lenguaje (las
// etiquetas): a un archivo o dispositivo por su ruta, o a "equipo:puerto" por un socket TCP.
//
//   QString error;
//   if (!SalidaCruda::Escribir(QStringLiteral("192.168.0.40:9100"), bytes, &error)) ...
#include <QByteArray>
#include <QString>

namespace SalidaCruda {

/// ¿El destino es "equipo:puerto" (sin barras, puerto numérico)?
bool EsEquipoPuerto(const QString& destino);
/// Escribe los bytes enteros en el destino; false con la descripción en `error` si no pudo.
bool Escribir(const QString& destino, const QByteArray& bytes, QString* error);

} // namespace SalidaCruda
