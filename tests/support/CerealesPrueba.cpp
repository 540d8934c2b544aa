#include "CerealesPrueba.h"
#include "PadronPrueba.h"

void crearEspecie(int especieId, const QString& nombre) {
    crearFila(QStringLiteral("ONCCAEspecies"), QStringLiteral("ONCCAEspecieId"),
              {{QStringLiteral("ONCCAEspecieId"), especieId}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearCartaPorte(const CartaPortePrueba& c) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(QStringLiteral("CartasPorte"), QStringLiteral("CartaPorteId"), m);
}
