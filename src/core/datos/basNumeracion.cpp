#include "core/datos/basNumeracion.h"
#include "core/base/ErrorErp.h"
#include <QRegularExpression>

namespace basNumeracion {

namespace {
constexpr int FilasPrimeraLecturaNumeracion = 100;

void exigirNombreNumeracion(const QString& nombre) {
    // Un nombre simple o calificado con su base ("base.tabla", el de basConexiones::Tabla).
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]{0,62}\\.)?[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!re.match(nombre).hasMatch())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre inválido para numerar: \"%1\"").arg(nombre));
}
} // namespace

std::optional<qint64> MayorEnRango(const QString& tabla, const QString& columna, qint64 desde, qint64 hasta,
                                   const QString& condicion, const basConexiones::Valores& valores) {
    try {
        exigirNombreNumeracion(tabla);
        exigirNombreNumeracion(columna);
        const bool conCondicion = !condicion.trimmed().isEmpty();
        auto leer = [](const QString& sql, const basConexiones::Valores& v) {
            return basConexiones::HayTransaccion() ? basConexiones::GetRsT(sql, v) : basConexiones::GetRs(sql, v);
        };
        // 1. Las filas más altas del rango, por el índice de la columna: casi siempre la primera
        //    cumple la condición (la secuencia en curso es la más alta).
        QString sql = QStringLiteral("SELECT MAX(%1), COUNT(*) FROM (SELECT %1 FROM %2 WHERE %1 >= ? AND %1 <= ? ORDER BY %1 DESC")
                          .arg(columna, tabla) + basConexiones::Limite(FilasPrimeraLecturaNumeracion) + QStringLiteral(") t");
        basConexiones::Valores v;
        if (conCondicion) {
            // La condición se evalúa sobre esas filas (con sus columnas).
            sql = QStringLiteral("SELECT MAX(CASE WHEN (%3) THEN %1 END), COUNT(*) FROM (SELECT * FROM %2 WHERE %1 >= ? AND %1 <= ? "
                                 "ORDER BY %1 DESC")
                      .arg(columna, tabla, condicion) + basConexiones::Limite(FilasPrimeraLecturaNumeracion) + QStringLiteral(") t");
            v += valores;
        }
        v << desde << hasta;
        Recordset rs = leer(sql, v);
        if (!rs.Eof() && !rs.Valor(0).isNull()) return rs.Valor(0).toLongLong();
        if (!conCondicion || rs.Eof() || rs.Valor(1).toLongLong() < FilasPrimeraLecturaNumeracion) return std::nullopt;
        // 2. Las más altas no la cumplen (una secuencia que volvió a empezar por debajo de las de
        //    períodos cerrados): se lee por la condición, que recorre solo sus filas; "+columna" (también en el MAX)
        //    deja fuera al índice de la columna en los dos motores.
        v = valores;
        v << desde << hasta;
        rs = leer(QStringLiteral("SELECT MAX(+%1) FROM %2 WHERE (%3) AND +%1 >= ? AND +%1 <= ?").arg(columna, tabla, condicion), v);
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
