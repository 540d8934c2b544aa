#pragma once
// Opciones de instalación: el comportamiento que cambia entre instalaciones de clientes es una
// opción con nombre ("OpcionBackupSQL", ...), nunca un número de empresa o un CUIT comparado en
// el código. Las opciones vigentes son datos de la instalación: la tabla OpcionesInstalacion de
// la base de la empresa (Nombre, Clave, Valor). Una fila con el nombre enciende la opción; las
// filas con Clave no vacía le dan valores (la base compañera, una cuenta fija, un usuario).
// Todas apagadas por omisión; las pruebas encienden exactamente las que ejercitan.
//
// Una opción que los módulos nombran de varias formas ("InstAsientosFabrica" y
// "OpcionAsientosFabrica") es una sola: el primer módulo que la lee registra sus nombres
// (Opciones::MismaOpcion) y cualquiera de ellos la enciende, la lee y la apaga.
#include <QMap>
#include <QString>
#include <QStringList>

/// ¿Está encendida la opción?
bool Opcion(const QString& nombre);
/// Valor de la opción (clave vacía = el valor principal); vacío si no lo tiene.
QString ValorOpcion(const QString& nombre, const QString& clave = QString());

namespace Opciones {
/// Lee las opciones de la base de la empresa (reemplaza las cargadas). Sin la tabla: ninguna.
void Cargar();
/// Enciende una opción en memoria con sus valores (pruebas y configuración).
void Activar(const QString& nombre, const QMap<QString, QString>& valores = {});
void Apagar(const QString& nombre);
/// Apaga todas.
void Limpiar();
/// Los nombres dados son una sola opción (se suman a los que ya la nombraban).
void MismaOpcion(const QStringList& nombres);
}
