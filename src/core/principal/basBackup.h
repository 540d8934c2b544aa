#pragma once
// Copia de seguridad de las bases de la empresa y de seguridad (palabra "BACKUP" + unidad).
#include <QString>
#include <QStringList>

namespace basGeneral {
/// Copia la base de la empresa y la de seguridad a "<unidad>:\BackUp\Back_<base>_<ddMMyyyy>.BAK".
/// La unidad es el último carácter de la línea de comandos. Devuelve 0 si las dos copias
/// quedaron hechas; si no, avisa, anota el error y devuelve 1.
int BackupBaseDatos(const QString& lineaComandos);
/// Archivo de copia de una base para una unidad y una fecha.
QString ArchivoBackup(const QString& unidad, const QString& base, const QDate& fecha);
/// true si el servidor tiene una base lógica con ese nombre (sin distinguir mayúsculas).
bool FB_BuscarBasesDatos(const QString& base);
}
