#pragma once
// Navegación de las clases de registro por una columna de orden: primera, última, siguiente,
// anterior e igual a un valor. Compara el valor exacto y desempata por el id, así toda fila es
// alcanzable aunque haya valores repetidos, prefijos ("ABC" y "ABC DEF") o comillas. Los
// valores van siempre ligados; la tabla, el id y la columna de orden son nombres del código y se
// verifican contra las columnas de la tabla.
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>

namespace basNavegacion {

enum class Direccion { Primera, Ultima, Siguiente, Anterior };

/// Condición fija de la navegación: columna = valor (las filas de un titular en las clases de
/// subregistros) o, con `valores`, columna en esa lista (las categorías que un usuario puede ver).
/// Sin columna no filtra.
struct Filtro {
    QString columna;
    QVariant valor;
    QVariantList valores;
};

/// Fila vecina de la actual (o la primera / última) en el orden de `orden`, id como desempate.
/// `valorOrden` e `id` son los de la fila actual (no se usan para Primera y Ultima).
/// Devuelve el recordset editable con la fila, vacío (RecordCount 0) cuando no hay.
/// Con `filtro` solo recorre las filas de esa condición.
Recordset Navegar(const QString& tabla, const QString& campoId, const QString& orden, Direccion d,
                  const QVariant& valorOrden = QVariant(), const QVariant& id = QVariant(),
                  const QString& base = QString(), const Filtro& filtro = {});
/// Primera fila (por orden e id) cuya columna de orden es igual al valor; los textos se comparan
/// sin los blancos de la derecha. Con `filtro`, solo entre las filas de esa condición.
Recordset Igual(const QString& tabla, const QString& campoId, const QString& orden, const QVariant& valor,
                const QString& base = QString(), const Filtro& filtro = {});
/// La fila de un id (para volver a mostrar la fila después de cancelar).
Recordset PorId(const QString& tabla, const QString& campoId, const QVariant& id, const QString& base = QString());

/// Verifica que `nombre` sea una columna de la tabla (sin distinguir mayúsculas) y devuelve el
/// nombre tal como lo tiene la tabla; si no, lanza un error de elemento no encontrado.
QString ColumnaDe(const QString& tabla, const QString& nombre, const QString& base = QString());
/// Tipo (Ado) de una columna de la tabla.
int TipoColumna(const QString& tabla, const QString& columna, const QString& base = QString());
/// Convierte un valor al tipo de la columna para ligarlo (texto, entero, número o sin cambio).
QVariant ValorParaColumna(int tipo, const QVariant& valor);
/// Verifica que un nombre de tabla sea un identificador simple.
QString TablaValida(const QString& tabla);

} // namespace basNavegacion
