#pragma once
// Listas de ids escritas como texto: "1,3,7" (las categorías que un perfil puede ver, los clientes
// que ofrece una búsqueda, las listas de las opciones de la instalación). Cada elemento tiene que
// ser un número entero: la lista nunca entra al texto SQL, se lee a números y se liga.
//
//   const basListaIds::Condicion c = basListaIds::En("Clientes.CategoriaId", basListaIds::Leer(strCategorias));
//   GetRs("SELECT ... WHERE " + c.sql, c.valores);
#include <QList>
#include <QString>
#include <QVariant>

namespace basListaIds {

/// Texto del mensaje con que se rechaza una lista mal escrita.
QString MensajeListaInvalida();

/// Lee "1, 3,7" como {1, 3, 7}; una lista vacía (o solo blancos) da una lista vacía. Un elemento
/// que no es un número entero (también uno vacío, como en "1,,3") rechaza la lista entera con un
/// mensaje de negocio (número 1): `mensaje`, o el de MensajeListaInvalida() si no se da.
QList<qint64> Leer(const QString& lista, const QString& mensaje = QString());

/// Los mismos números como valores para ligar.
QVariantList Valores(const QList<qint64>& ids);

/// "columna IN (?,?,?)" con sus valores; con la lista vacía, una condición que ninguna fila cumple.
struct Condicion {
    QString sql;
    QVariantList valores;
};
Condicion En(const QString& columna, const QList<qint64>& ids);

} // namespace basListaIds
