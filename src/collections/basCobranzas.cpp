/*
 * Splits a text into receipt type and number by fixed positions, and tests that a number is all
 * digits.
 */
#include "collections/basCobranzas.h"

namespace basCobranzas {

Codigo LeerCodigo(const QString& texto, bool corto) {
    Codigo c;
    const QString t = texto.trimmed();
    // Characters 4 to 7 are dropped: "001000200001234" gives type "001" and number "00001234".
    if (!corto && t.size() >= 15) {
        c.escaneado = true;
        c.tipo = t.left(3);
        c.numero = t.mid(7, 8);
    } else if (corto && t.size() == 14) {
        c.escaneado = true;
        c.tipo = t.left(2);
        c.numero = t.mid(6, 8);
    } else {
        c.numero = t;
    }
    return c;
}

bool NumeroValido(const QString& texto) {
    // Eighteen digits always fit in a signed 64-bit integer.
    if (texto.isEmpty() || texto.size() > 18) return false;
    for (const QChar ch : texto)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

} // namespace basCobranzas
