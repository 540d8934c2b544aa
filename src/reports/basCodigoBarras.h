#pragma once
// Códigos de barras de los reportes, dibujados con zint.
#include <QImage>
#include <QString>

namespace basCodigoBarras {
/// Simbología por nombre: "I25" (intercalado 2 de 5, la de los comprobantes autorizados),
/// "C128" (por omisión), "C39", "EAN", "QR". Devuelve una imagen sin texto legible, o una
/// imagen nula si los dígitos no sirven para la simbología.
QImage Imagen(const QString& simbologia, const QString& texto);
}
