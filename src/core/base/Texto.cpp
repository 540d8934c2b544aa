/*
 * Counts and cuts UTF-16 text by code point, taking a high surrogate followed by a low one as one
 * character.
 */
#include "core/base/Texto.h"

namespace Texto {

qsizetype Caracteres(QStringView s) {
    qsizetype n = s.size();
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].isLowSurrogate() && s[i - 1].isHighSurrogate()) --n;
    return n;
}

QString Cortar(const QString& s, qsizetype n) {
    if (n <= 0) return QString();
    qsizetype unidades = 0;
    for (qsizetype c = 0; c < n && unidades < s.size(); ++c) {
        // An unpaired surrogate counts as one character, as in Caracteres.
        const bool par = s[unidades].isHighSurrogate() && unidades + 1 < s.size() && s[unidades + 1].isLowSurrogate();
        unidades += par ? 2 : 1;
    }
    return s.left(unidades);
}

} // namespace Texto
