#pragma once
// Opciones de instalación: el comportamiento que cambia de una instalación a otra tiene un
// nombre ("OpcionBackupSQL", "OpcionSinLogoLogin", ...) y se pregunta con Opcion(nombre).
// Las opciones encendidas son datos de la instalación: los nombres de la tabla
// OpcionesInstalacion de la base de la empresa. Todas apagadas por omisión.
#include <QString>
#include <QStringList>

namespace Opciones {

/// true si la opción está encendida (el nombre no distingue mayúsculas).
bool Opcion(const QString& nombre);
/// Lee las opciones encendidas de la tabla OpcionesInstalacion de la empresa (reemplaza las
/// que hubiera). Si la tabla no se puede leer, todas quedan apagadas y la falla se relanza.
void Cargar();
/// Enciende o apaga una opción en memoria (las pruebas encienden justo lo que ejercitan).
void Activar(const QString& nombre, bool activa = true);
/// Apaga todas.
void Limpiar();
/// Los nombres de las opciones encendidas, en orden alfabético.
QStringList Activas();

} // namespace Opciones

/// Atajo: Opcion("OpcionBackupSQL").
inline bool Opcion(const QString& nombre) { return Opciones::Opcion(nombre); }
