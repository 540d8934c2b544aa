/*
 * Parses comma-separated ids and builds a parameterised SQL IN condition from them.
 */
#include "basListaIds.h"
#include "core/base/ErrorErp.h"
#include <QStringList>

namespace basListaIds {

QString MensajeListaInvalida() {
    return QStringLiteral("Los códigos de la lista deben ser números enteros separados por comas");
}

QList<qint64> Leer(const QString& lista, const QString& mensaje) {
    QList<qint64> ids;
    if (lista.trimmed().isEmpty()) return ids;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 n = parte.trimmed().toLongLong(&ok);
        // An empty piece does not parse either, so 1,,2 or a trailing comma is rejected;
        // duplicates are kept.
        if (!ok) throw ErrorErp::Negocio(mensaje.isEmpty() ? MensajeListaInvalida() : mensaje);
        ids << n;
    }
    return ids;
}

QVariantList Valores(const QList<qint64>& ids) {
    QVariantList v;
    v.reserve(ids.size());
    for (qint64 i : ids) v << i;
    return v;
}

Condicion En(const QString& columna, const QList<qint64>& ids) {
    // IN () is not valid SQL, so an empty list becomes a condition that matches no row.
    if (ids.isEmpty()) return {QStringLiteral("1 = 0"), {}};
    QStringList marcas;
    for (qsizetype i = 0; i < ids.size(); ++i) marcas << QStringLiteral("?");
    // Ids 4 and 7 give IN (?,?) with two bound values in the same order; columna goes into the SQL
    // text as it is.
    return {QStringLiteral("%1 IN (%2)").arg(columna, marcas.join(QLatin1Char(','))), Valores(ids)};
}

} // namespace basListaIds
