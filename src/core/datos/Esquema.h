#pragma once
// Cargador del esquema: aplica a una base los pasos de schema/*.sql de sus clases que todavía
// no se aplicaron, y los datos de referencia de data/. Cada paso corre una vez por base.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Esquema {

struct Paso {
    QString archivo;     // nombre del archivo sin carpeta
    int numero = 0;
    QString clase;       // clase de base a la que se aplica
    QString texto;       // sentencias y líneas @datos
};

/// Lee los pasos de un texto de esquema (para las pruebas y para el cargador).
QList<Paso> LeerPasos(const QString& archivo, const QString& texto);
/// Todos los pasos del programa, en orden (archivo, número).
QList<Paso> Pasos();
/// Nombre con sus mayúsculas tal como lo declara el esquema ("numero" -> "Numero"); vacío si
/// no aparece. PostgreSQL devuelve los nombres en minúsculas y el programa los compara como
/// los declaró.
QString NombreDeclarado(const QString& nombre);
/// Reemplaza las palabras por motor ({IDENTIDAD}, {FECHA}, {LOGICO}, {TEXTO}, {BLOB}).
QString Traducir(const QString& sql, bool postgres);
/// Divide un texto en sentencias (terminadas en ';' al final de una línea).
QStringList Sentencias(const QString& texto);

/// Aplica los pasos pendientes de las clases dadas a la base abierta en `db`
/// (en PostgreSQL, al esquema `esquema`). Corre con el candado de escritura tomado, así dos
/// programas que abren una base nueva a la vez no aplican dos veces el mismo paso.
void Aplicar(QSqlDatabase& db, bool postgres, const QString& esquema, const QStringList& clases);
/// Lo mismo con una lista de pasos dada (pruebas del cargador).
void Aplicar(QSqlDatabase& db, bool postgres, const QString& esquema, const QStringList& clases,
            const QList<Paso>& pasos);

} // namespace Esquema
