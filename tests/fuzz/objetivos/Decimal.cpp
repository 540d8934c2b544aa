/*
 * Reads decimal text into a sign, a digit string and a power of ten, then turns that into a whole
 * number of ten-thousandths. Nothing passes through floating point, so the only rounding is the
 * one the caller picks with Mitades. Text that is not entirely a number, or a result that does not
 * fit, gives nullopt.
 */
#include "Decimal.h"

namespace Fuzz {

namespace {
bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

std::optional<Decimal> LeerDecimal(const QString& t, const QString& separadores, bool conExponente) {
    Decimal d;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) d.negativo = t[i++] == QLatin1Char('-');
    QString cifras;
    qint64 decimales = 0;
    bool separador = false;
    for (; i < n; ++i) {
        if (EsCifra(t[i])) {
            cifras += t[i];
            if (separador) ++decimales;
        } else if (!separador && separadores.contains(t[i])) {
            separador = true;
        } else {
            break;
        }
    }
    if (cifras.isEmpty()) return std::nullopt;
    qint64 exponente = 0;
    if (i < n && conExponente && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool negativo = false;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) negativo = t[i++] == QLatin1Char('-');
        const qsizetype desde = i;
        // Past a thousand million the exponent stops growing but its digits are still consumed, so
        // a very long one cannot overflow.
        for (; i < n && EsCifra(t[i]); ++i)
            if (exponente < 1'000'000'000) exponente = exponente * 10 + (t[i].unicode() - '0');
        if (i == desde) return std::nullopt;
        if (negativo) exponente = -exponente;
    }
    if (i != n) return std::nullopt;
    qsizetype ceros = 0;
    while (ceros < cifras.size() && cifras[ceros] == QLatin1Char('0')) ++ceros;
    // Without leading zeros, zero is an empty string and the length gives the magnitude: "0.050"
    // becomes "50" with exponent -3.
    d.cifras = cifras.mid(ceros);
    d.exponente = exponente - decimales;
    return d;
}

std::optional<int64_t> Diezmilesimos(const Decimal& d, Mitades m) {
    // Zero leaves here whatever its sign or exponent, so "0e999" is not taken as too large.
    if (d.cifras.isEmpty()) return 0;
    const qint64 corrimiento = d.exponente + 4;
    const qint64 largo = d.cifras.size();
    __int128 q = 0;
    if (corrimiento >= 0) {
        // The first digit is not zero, so 20 places already exceed int64; this also bounds the
        // loops below.
        if (largo + corrimiento > 19) return std::nullopt;
        for (QChar c : d.cifras) q = q * 10 + (c.unicode() - '0');
        for (qint64 k = 0; k < corrimiento; ++k) q *= 10;
    } else {
        const qint64 quedan = largo + corrimiento;   // cifras que quedan enteras
        if (quedan > 19) return std::nullopt;
        for (qint64 k = 0; k < quedan; ++k) q = q * 10 + (d.cifras[k].unicode() - '0');
        // La parte que se corta, comparada con la mitad.
        int primera = 0;
        bool restoNoCero = false;
        if (quedan >= 0) {
            if (quedan < largo) primera = d.cifras[quedan].unicode() - '0';
            for (qint64 k = quedan + 1; k < largo; ++k) restoNoCero |= d.cifras[k] != QLatin1Char('0');
        } else {
            restoNoCero = true;   // menos de una décima del último lugar: ni la mitad
        }
        bool sube = false;
        if (m == Mitades::LejosDeCero) sube = primera >= 5;
        else sube = primera > 5 || (primera == 5 && (restoNoCero || q % 2 != 0));
        if (quedan < 0) sube = false;
        if (sube) ++q;
    }
    // Nineteen digits, or the rounding, can still pass the limit.
    if (q > INT64_MAX) return std::nullopt;
    return int64_t(d.negativo ? -q : q);
}

} // namespace Fuzz
