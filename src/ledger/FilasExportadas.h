#pragma once
// Los nombres con que un aviso de exportación (la rendición de caja, la de ventas) nombra las filas
// escritas: como las conoce el usuario, por su número de asiento, su fecha y lo que son ("Asiento
// 12000001 del 15/03/2024, renglón 2", "Asiento 12000001 del 15/03/2024, comprobante de caja"), nunca
// por su id interno. Una fila que no lleva asiento ni fecha (un renglón de un comprobante de
// caja, un cheque) toma los de su movimiento, si se anotó antes.
#include "core/base/Formato.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <utility>

class FilasExportadas {
public:
    /// Un movimiento de caja escrito: su id, su número de asiento y su fecha.
    void Movimiento(qint64 movCajaId, qint64 asiento, const QDate& fecha);
    /// El nombre de la fila actual de `rs`, que se escribe en el archivo de `tabla` ("MovCaja",
    /// "MovCajaDetalle", "Asientos", "AsientosFabrica", "CarteraCheques", "IVA", "CtaCte"). Se llama
    /// para cada fila escrita, en orden: los renglones de un mismo asiento se numeran desde 1.
    QString Nombre(const Recordset& rs, const QString& tabla);

private:
    static QVariant Valor(const Recordset& rs, const char* columna) {
        const int i = rs.Indice(QString::fromLatin1(columna));
        return i < 0 ? QVariant() : rs.Valor(i);
    }
    std::pair<qint64, QDate> AsientoDe(const Recordset& rs, const QString& tabla) const;
    QHash<qint64, std::pair<qint64, QDate>> movimientos_;   // id del movimiento -> asiento y fecha
    QHash<qint64, QDate> fechas_;                            // asiento -> fecha de su movimiento
    QHash<QString, int> renglones_;                          // filas escritas por tabla y asiento
};

inline void FilasExportadas::Movimiento(qint64 movCajaId, qint64 asiento, const QDate& fecha) {
    movimientos_.insert(movCajaId, {asiento, fecha});
    if (asiento != 0 && !fechas_.contains(asiento)) fechas_.insert(asiento, fecha);
}

inline std::pair<qint64, QDate> FilasExportadas::AsientoDe(const Recordset& rs, const QString& tabla) const {
    qint64 asiento = 0;
    QDate fecha;
    for (const char* mov : {"MovCajaId", "MovCajaIdEgreso"}) {
        const QVariant id = Valor(rs, mov);
        const auto m = movimientos_.constFind(id.toLongLong());
        if (!id.isNull() && m != movimientos_.cend()) {
            asiento = m->first;
            fecha = m->second;
            break;
        }
    }
    // El movimiento de caja lleva su número de asiento en AsientoId; las demás filas, en NroAsiento
    // (el AsientoId de un renglón de comprobante es el id del renglón del diario).
    if (tabla == QLatin1String("MovCaja")) asiento = Valor(rs, "AsientoId").toLongLong();
    else if (const QVariant n = Valor(rs, "NroAsiento"); !n.isNull()) asiento = n.toLongLong();
    // La fecha de un cheque es la suya (su emisión), no la del asiento.
    if (tabla != QLatin1String("CarteraCheques"))
        if (const QVariant f = Valor(rs, "Fecha"); !f.isNull() && f.toDate().isValid()) fecha = f.toDate();
    if (!fecha.isValid() || tabla == QLatin1String("CarteraCheques")) fecha = fechas_.value(asiento, fecha);
    return {asiento, fecha};
}

inline QString FilasExportadas::Nombre(const Recordset& rs, const QString& tabla) {
    const auto [asiento, fecha] = AsientoDe(rs, tabla);
    const QString renglon = QString::number(++renglones_[tabla + QLatin1Char('/') + QString::number(asiento)]);
    const int cheque = rs.Indice(QStringLiteral("NroCheque"));
    const QString parte = tabla == QLatin1String("MovCaja")         ? QStringLiteral("comprobante de caja")
                        : tabla == QLatin1String("MovCajaDetalle")  ? QStringLiteral("renglón %1 del comprobante de caja").arg(renglon)
                        : tabla == QLatin1String("Asientos")        ? QStringLiteral("renglón %1").arg(renglon)
                        : tabla == QLatin1String("AsientosFabrica") ? QStringLiteral("renglón %1 de fábrica").arg(renglon)
                        : tabla == QLatin1String("CarteraCheques")
                            ? QStringLiteral("cheque %1").arg(cheque < 0 ? renglon : rs.Valor(cheque).toString().trimmed())
                        : tabla == QLatin1String("IVA")    ? QStringLiteral("fila %1 de IVA").arg(renglon)
                        : tabla == QLatin1String("CtaCte") ? QStringLiteral("fila %1 de cuenta corriente").arg(renglon)
                                                           : QStringLiteral("fila %1 de %2").arg(renglon, tabla);
    if (asiento == 0) return parte.left(1).toUpper() + parte.mid(1);
    return QStringLiteral("Asiento %1").arg(asiento) +
           (fecha.isValid() ? QStringLiteral(" del ") + Formato::Fecha(fecha) : QString()) + QStringLiteral(", ") + parte;
}
