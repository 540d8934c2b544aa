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
    QString clase;       // primera clase del encabezado
    QStringList clases;  // clases de base a las que se aplica ("-- paso 2 empresa contabilidad")
    QString texto;       // sentencias y líneas @datos / @tipo

    /// Se aplica a una base de esas clases (una sola vez aunque la base tenga varias de ellas).
    bool AplicaA(const QStringList& clasesDeBase) const;
};

/// Lee los pasos de un texto de esquema (para las pruebas y para el cargador).
QList<Paso> LeerPasos(const QString& archivo, const QString& texto);
/// Todos los pasos del programa, en orden (archivo, número). Se leen una vez; la lista no cambia
/// (recorrerla por la referencia constante no la copia).
const QList<Paso>& Pasos();
/// Tablas de las bases de los sistemas hermanos (declaraciones juradas, sueldos): schema/hermanos.
/// El cargador no las aplica solo (el programa no crea tablas allá); sirven para armar esas bases
/// con las columnas que el programa lee y escribe (pruebas, demostración).
const QList<Paso>& PasosHermanos();
/// Nombre con sus mayúsculas tal como lo declara el esquema ("numero" -> "Numero"); vacío si
/// no aparece. PostgreSQL devuelve los nombres en minúsculas y el programa los compara como
/// los declaró.
QString NombreDeclarado(const QString& nombre);
/// Nombre declarado de una tabla que crea algún paso de las bases de esa clase ("empresa",
/// "sistema", ...), sin distinguir mayúsculas; vacío si ningún paso la crea. Sirve para aceptar un
/// nombre de tabla que viene de afuera (una tabla de configuración) antes de ponerlo en el SQL.
QString TablaDeclarada(const QString& nombre, const QString& clase = QStringLiteral("empresa"));
/// Reemplaza las palabras por motor ({IDENTIDAD}, {FECHA}, {LOGICO}, {TEXTO}, {BLOB}).
/// Órdenes del cargador dentro de un paso (una línea cada una):
///   @datos Tabla archivo.csv        carga data/archivo.csv (';', encabezado con columnas de la tabla)
///   @tipo Tabla Columna TIPO         cambia el tipo de una columna conservando su posición y las filas
///                                    (PostgreSQL: ALTER COLUMN ... TYPE; SQLite: rearma la tabla con
///                                    sus índices y disparadores)
///   @motor sqlite|postgres|todos     las sentencias que siguen en el paso, solo en ese motor
QString Traducir(const QString& sql, bool postgres);
/// Divide un texto en sentencias (terminadas en ';' al final de una línea). Un cuerpo queda entero:
/// el de un CREATE TRIGGER ... BEGIN de SQLite hasta la línea "END;", y el que va entre $$.
QStringList Sentencias(const QString& texto);

/// Aplica los pasos pendientes de las clases dadas a la base abierta en `db`
/// (en PostgreSQL, al esquema `esquema`). Corre con el candado de escritura tomado, así dos
/// programas que abren una base nueva a la vez no aplican dos veces el mismo paso. Todo en una
/// transacción: si un paso falla no queda nada de la corrida (ni tablas ni filas de EsquemaPasos)
/// y el error nombra el archivo, el paso y la sentencia.
void Aplicar(QSqlDatabase& db, bool postgres, const QString& esquema, const QStringList& clases);
/// Lo mismo con una lista de pasos dada (pruebas del cargador).
void Aplicar(QSqlDatabase& db, bool postgres, const QString& esquema, const QStringList& clases,
            const QList<Paso>& pasos);
/// ¿Tiene ya la base todos los pasos de esas clases? Una sola lectura de su tabla de pasos
/// (`nombre`: el esquema en PostgreSQL, el nombre adjunto o "main" en SQLite), sin candado ni
/// transacción: un paso anotado ya está confirmado. Falso si falta alguno o la tabla no está
/// (entonces se aplican con Aplicar). En PostgreSQL, solo fuera de una transacción: una lectura
/// que falla la dejaría abortada.
bool Completa(QSqlDatabase& db, const QString& nombre, const QStringList& clases);

} // namespace Esquema
