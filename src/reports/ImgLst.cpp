/*
 * Resolves a number or a key to one of the fixed keys, then loads that key's PNG from the program
 * resources and keeps it in memory for later calls.
 */
#include "ImgLst.h"
#include "core/base/ErrorErp.h"
#include <map>

namespace {

QImage ImgLst_Leer(const QString& clave) {
    // Una sola lectura por imagen: los reportes la piden en cada renglón.
    static std::map<QString, QImage> leidas;
    auto it = leidas.find(clave);
    if (it != leidas.end()) return it->second;
    QImage img(QStringLiteral(":/imagenes/") + clave + QStringLiteral(".png"));
    // Throwing before the emplace keeps a failed read out of the cache.
    if (img.isNull())
        throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se pudo leer la imagen %1 del programa").arg(clave),
                       QStringLiteral("ImgLst"));
    return leidas.emplace(clave, img).first->second;
}

} // namespace

namespace ImgLst {

const QStringList& Claves() {
    static const QStringList claves = {QStringLiteral("abajo"), QStringLiteral("hoy"), QStringLiteral("arriba"),
                                       QStringLiteral("lt")};
    return claves;
}

QImage ListImages(int indice) {
    if (indice < 1 || indice > Claves().size())
        throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("La lista de imágenes no tiene la imagen %1").arg(indice),
                       QStringLiteral("ImgLst.ListImages"));
    // Numbers start at 1 and the list at 0, so 4 reads position 3, "lt".
    return ImgLst_Leer(Claves()[indice - 1]);
}

QImage ListImages(const QString& clave) {
    // The list's own spelling is passed on, so " HOY " and "hoy" share one cache entry.
    for (const QString& c : Claves())
        if (c.compare(clave.trimmed(), Qt::CaseInsensitive) == 0) return ImgLst_Leer(c);
    throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("La lista de imágenes no tiene la imagen %1").arg(clave),
                   QStringLiteral("ImgLst.ListImages"));
}

} // namespace ImgLst
