#pragma once
// Copia de seguridad de las bases de la empresa y de seguridad (palabra "BACKUP" + unidad).
#include <QDate>
#include <QString>
#include <QStringList>

class Progreso;

namespace basGeneral {
/// Copia la base de la empresa y la de seguridad a "<unidad>:\BackUp\Back_<base>_<ddMMyyyy>.BAK".
/// La unidad es el último carácter de la línea de comandos. Devuelve 0 si las dos copias
/// quedaron hechas; si no, avisa, anota el error y devuelve 1.
int BackupBaseDatos(const QString& lineaComandos);
/// Archivo de copia de una base para una unidad y una fecha.
QString ArchivoBackup(const QString& unidad, const QString& base, const QDate& fecha);
/// Copia la base de la empresa y la de seguridad a la carpeta (que crea si falta) como
/// "Back_<base>_<ddMMyyyy>.BAK" y devuelve los archivos escritos. Cada base va primero a un
/// temporal y las copias reemplazan a las del mismo día solo cuando todas terminaron: una falla o
/// un corte no deja ningún archivo a medias ni toca las copias anteriores. Con `progreso`, la
/// ventana avanza por tramos de la copia y "Cancelar" la corta (Err::Cancelado).
QStringList CopiarBases(const QString& carpeta, const QDate& fecha, Progreso* progreso = nullptr);
/// true si el servidor tiene una base lógica con ese nombre (sin distinguir mayúsculas).
bool FB_BuscarBasesDatos(const QString& base);
}
