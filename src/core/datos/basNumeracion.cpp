#include "core/datos/basNumeracion.h"
#include "core/base/ErrorErp.h"
#include <QRegularExpression>

namespace basNumeracion {

namespace {
void exigirNombreNumeracion(const QString& nombre) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!re.match(nombre).hasMatch())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre inválido para numerar: \"%1\"").arg(nombre));
}
} // namespace

std::optional<qint64> MayorEnRango(const QString& tabla, const QString& columna, qint64 desde, qint64 hasta,
                                   const QString& condicion, const basConexiones::Valores& valores) {
    try {
        exigirNombreNumeracion(tabla);
        exigirNombreNumeracion(columna);
        // El rango sobre la columna misma (nunca funciones de texto): el motor baja por el índice
        // de la columna desde `hasta` y se detiene en la primera fila que cumple la condición.
        QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? AND %1 <= ?").arg(columna, tabla);
        if (!condicion.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + condicion + QLatin1Char(')');
        sql += QStringLiteral(" ORDER BY %1 DESC").arg(columna) + basConexiones::Limite(1);
        basConexiones::Valores v{desde, hasta};
        v += valores;
        Recordset rs = basConexiones::HayTransaccion() ? basConexiones::GetRsT(sql, v) : basConexiones::GetRs(sql, v);
        if (rs.Eof() || rs.Valor(0).isNull()) return std::nullopt;
        return rs.Valor(0).toLongLong();
    }
    ERP_RELANZAR(QStringLiteral("basNumeracion.MayorEnRango"))
}

qint64 SiguienteEnRango(const QString& tabla, const QString& columna, qint64 desde, qint64 hasta,
                        const QString& condicion, const basConexiones::Valores& valores) {
    const std::optional<qint64> mayor = MayorEnRango(tabla, columna, desde, hasta, condicion, valores);
    return (mayor ? *mayor : desde) + 1;
}

} // namespace basNumeracion
