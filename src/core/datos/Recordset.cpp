/*
 * Holds query results in memory as an editable table with a cursor. Rows that were read sit in
 * compact typed columns (ColumnaLeida); the first edit of a row copies it to a live row of
 * QVariant, and that copy wins from then on. The cursor `pos` indexes `vista`, the list of visible
 * physical rows, which is rebuilt by sorting, filtering and cancelling a batch. Each write goes
 * through Convertir and, when a table is set, ExigirQueQuepa, before the row state changes. Row
 * states and saved originals then let UpdateBatch's installed writer, or the Cancel methods, deal
 * with what is pending.
 */
#include "core/datos/Recordset.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/RecordsetDatos.h"
#include "core/datos/GrabadorLote.h"
#include "core/base/Texto.h"
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Null until Instalar is called, which UpdateBatch reports as an error. The pointer is not deleted
// here, so the installed object has to outlive its use.
GrabadorLote* g_grabadorLote = nullptr;
}

void GrabadorLote::Instalar(GrabadorLote* grabador) { g_grabadorLote = grabador; }
GrabadorLote* GrabadorLote::Actual() { return g_grabadorLote; }

namespace Ado {
bool EsTexto(int t) {
    return t == adChar || t == adWChar || t == adVarChar || t == adVarWChar || t == adLongVarChar ||
           t == adLongVarWChar;
}
bool EsNumero(int t) {
    return t == adSmallInt || t == adInteger || t == adSingle || t == adDouble || t == adCurrency ||
           t == adDecimal || t == adTinyInt || t == adBigInt || t == adNumeric;
}
bool EsFecha(int t) { return t == adDate || t == adDBDate || t == adDBTimeStamp; }
}

namespace {
// What d() throws when a Recordset has no data behind it, so methods that go through d() fail with
// this error and not with a null dereference.
ErrorErp noEstablecido() {
    return ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o de bloque With no establecida"));
}
// Raised by the operations that need a current row when FilaFisica gives -1: cursor before the
// first row, after the last, or no visible rows.
ErrorErp sinFilaActual() {
    return ErrorErp(3021, QStringLiteral("BOF o EOF es True, o el registro actual se eliminó; la operación "
                                         "solicitada requiere un registro actual."), QString(), 5003021);
}
// Types whose values are kept as Importe, exact to four decimals. Single and double are left out
// because Convertir stores them as a plain double.
bool esImporte(int t) { return t == Ado::adNumeric || t == Ado::adDecimal || t == Ado::adCurrency; }
bool esEntero(int t) {
    return t == Ado::adSmallInt || t == Ado::adInteger || t == Ado::adTinyInt || t == Ado::adBigInt;
}
} // namespace

namespace RecordsetInterno {

namespace {
// Las partes de "yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]]"; ok = false si el texto no tiene esa forma.
// `digito` lee un dígito (y dice si lo es): el mismo recorrido sirve para la lectura completa y la rápida.
struct PartesFecha {
    // The zeros matter: a text with just the date leaves the time parts untouched, so it reads as
    // midnight.
    int a = 0, m = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    bool ok = false;
};
// Reads by fixed position, without allocating or using a locale. The time is optional and so are
// its seconds and milliseconds: "2024-03-05 14:30" gives h = 14, mi = 30 and se = ms = 0.
template <typename Digito>
PartesFecha partesFecha(const QChar* s, qsizetype n, Digito digito) {
    PartesFecha p;
    // Reads k digits starting at i. The bound is tested before s[j], so a short text clears `ok`
    // without reading past its end, and the calls can be chained without checking each one.
    auto dig = [&](qsizetype i, int k, bool& ok) {
        int v = 0;
        for (qsizetype j = i; j < i + k; ++j) {
            int x = 0;
            if (j >= n || !digito(s[j], x)) { ok = false; return 0; }
            v = v * 10 + x;
        }
        return v;
    };
    // The length goes first because && stops there: s[4] and s[7] are read only when there are at
    // least ten characters.
    bool ok = n >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-');
    p.a = dig(0, 4, ok);
    p.m = dig(5, 2, ok);
    p.d = dig(8, 2, ok);
    if (ok && n >= 16 && (s[10] == QLatin1Char(' ') || s[10] == QLatin1Char('T'))) {
        p.h = dig(11, 2, ok);
        p.mi = dig(14, 2, ok);
        if (n >= 19) p.se = dig(17, 2, ok);
        if (n >= 23 && s[19] == QLatin1Char('.')) p.ms = dig(20, 3, ok);
    }
    p.ok = ok;
    return p;
}

// Una cifra de una fecha: solo '0' a '9' (las arábigo-índicas o las de ancho completo no lo son).
bool cifraAscii(QChar c, int& x) {
    // The subtraction is done in int, so a character below '0' gives a negative number and fails
    // the range test.
    x = c.unicode() - u'0';
    return x >= 0 && x <= 9;
}

// Día juliano del calendario gregoriano (años positivos), el mismo que QDate::toJulianDay.
int64_t diaJuliano(int a, int m, int d) {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the end of the year. For 2000-01-01: x = 1, y = 6799, mm = 10, and the sum is 2451545.
    const int64_t x = (14 - m) / 12, y = int64_t(a) + 4800 - x, mm = m + 12 * x - 3;
    return d + (153 * mm + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}
} // namespace

// Tries the fixed ISO shape first and falls back to Qt's parsers for the rest. The result may be
// an invalid QDateTime, also for a well-formed but impossible date such as "2024-13-01", so
// callers have to test isValid().
QDateTime LeerFechaTexto(const QString& s) {
    const PartesFecha p = partesFecha(s.constData(), s.size(), cifraAscii);
    if (!p.ok) {
        QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!t.isValid()) t = QDateTime::fromString(s, Formato::FechaHoraLarga);
        // The date-only format goes last and gets midnight.
        if (!t.isValid()) t = QDateTime(QDate::fromString(s, Formato::FechaCorta), QTime(0, 0));
        // Un año negativo o cero no es una fecha.
        return t.isValid() && t.date().year() >= 1 ? t : QDateTime();
    }
    return QDateTime(QDate(p.a, p.m, p.d), QTime(p.h, p.mi, p.se, p.ms));
}

// Gives the same day and time as two integers, without building a QDateTime. When it returns false
// the outputs are left as they were, and the caller has to take the slower route.
bool PartesFechaTexto(const QChar* s, qsizetype n, int64_t& juliano, int& msDelDia) {
    // Una fecha u hora imposible va por LeerFechaTexto.
    const PartesFecha p = partesFecha(s, n, cifraAscii);
    // The shape alone does not prove a real date: "2024-02-30" has good digits but is rejected
    // here. The checks must come before diaJuliano, which would turn it into some other day.
    if (!p.ok || p.a < 1 || !QDate::isValid(p.a, p.m, p.d) || !QTime::isValid(p.h, p.mi, p.se, p.ms)) return false;
    juliano = diaJuliano(p.a, p.m, p.d);
    // For 14:30:05.250: (14 * 60 + 30) * 60 + 5 = 52205 seconds, then 52205250 ms.
    msDelDia = ((p.h * 60 + p.mi) * 60 + p.se) * 1000 + p.ms;
    return true;
}

// Parses straight to ten-thousandths in integers, with no double in between. "-12.34567" gives ent
// = 12 and frac = 3456, the fifth decimal (6) raises frac to 3457, and the result is -123457.
// False means the text is not of this shape, and the output is not touched.
bool ImporteTextoSimple(const QChar* s, qsizetype n, int64_t& diezmilesimos) {
    // La forma que escriben los motores: "[-+]enteros[.decimales]" con dígitos ASCII. Las cuentas
    // son las de Importe::DesdeTexto: cuatro decimales y el quinto redondea.
    qsizetype i = 0;
    bool neg = false;
    // The index moves past the sign in the same expression that compares it, so "+5" and "-5" both
    // continue at the digit.
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) neg = s[i++] == QLatin1Char('-');
    int64_t ent = 0;
    const qsizetype iniEnt = i;
    for (; i < n; ++i) {
        const int x = s[i].unicode() - u'0';
        if (x < 0 || x > 9) break;
        ent = ent * 10 + x;
    }
    const qsizetype largoEnt = i - iniEnt;
    // With up to 14 whole digits the scaled result stays around 10^18, inside 64 bits. Longer
    // numbers are refused here and left to the caller.
    if (largoEnt > 14) return false;
    int64_t frac = 0;
    qsizetype largoDec = 0;
    if (i < n) {
        // A comma is taken as the decimal separator too. Anything else after the whole part, a
        // space or an exponent included, rejects the text.
        if (s[i] != QLatin1Char('.') && s[i] != QLatin1Char(',')) return false;
        for (++i; i < n; ++i, ++largoDec) {
            const int x = s[i].unicode() - u'0';
            if (x < 0 || x > 9) return false;
            // Decimals after the fifth are checked to be digits but do not change the value. The
            // rounding may take frac to 10000, as in "0.99995"; since frac is added to the whole
            // part, the carry comes out right as 1.0000.
            if (largoDec < 4) frac = frac * 10 + x;
            else if (largoDec == 4 && x >= 5) frac += 1;
        }
    }
    // Rejects an empty text, a lone sign and a lone separator, while ".5" and "5." pass.
    if (largoEnt == 0 && largoDec == 0) return false;
    // Brings short decimals to four places: "1.5" has frac = 5 and ends as 5000.
    for (qsizetype k = largoDec; k < 4; ++k) frac *= 10;
    const int64_t v = ent * Importe::Escala + frac;
    diezmilesimos = neg ? -v : v;
    return true;
}

namespace {
// Builds the error without throwing it; the field name travels both in the message and as a
// separate argument.
ErrorErp NoCabeEnCampo(const InfoCampo& c, const QString& valor) {
    return ErrorErp(Err::Desborde, QStringLiteral("El número %1 no cabe en el campo %2").arg(valor, c.Name), c.Name);
}

// Un double en una columna entera: redondeado (la mitad lejos de cero) si cabe en 64 bits; uno que
// no cabe (1e30, un infinito, NaN) no se corta a otro entero.
qlonglong EnteroDeDouble(const InfoCampo& c, double d) {
    // The constant is 2^63. The test is written as a negated "less than" because every comparison
    // with NaN is false, so NaN also ends in the error; with `>=` it would reach llround.
    if (!(std::fabs(d) < 9223372036854775808.0)) throw NoCabeEnCampo(c, QString::number(d, 'g', QLocale::FloatingPointShortest));
    return qlonglong(std::llround(d));
}
} // namespace

// Expects a value that Convertir has already given the column's type. It checks integer columns
// narrower than 64 bits and amounts with a declared precision; Null and the other types pass.
void ExigirQueQuepa(const InfoCampo& c, const QVariant& v) {
    if (v.isNull() || !v.isValid()) return;
    const int t = c.Type;
    auto noCabe = [&](const QString& valor) { return NoCabeEnCampo(c, valor); };
    if (esEntero(t) && t != Ado::adBigInt) {
        const qlonglong n = v.toLongLong();
        // The floor follows from the top: smallint runs from -32768 to 32767 and integer from
        // -2147483648 to 2147483647. Tinyint is unsigned here, 0 to 255.
        const qlonglong tope = t == Ado::adSmallInt ? 32767 : t == Ado::adTinyInt ? 255 : 2147483647LL;
        const qlonglong piso = t == Ado::adTinyInt ? 0 : -tope - 1;
        if (n > tope || n < piso) throw noCabe(QString::number(n));
        return;
    }
    // With fewer than 15 whole digits `limite` reaches at most 10^18 and fits in 64 bits. A column
    // whose precision is not greater than its scale is not checked.
    if (esImporte(t) && c.Precision > c.NumericScale && c.Precision - c.NumericScale < 15 && v.metaType() == QMetaType::fromType<Importe>()) {
        // NUMERIC(p, e): el valor redondeado a e decimales tiene a lo sumo p - e cifras enteras.
        const Importe i = v.value<Importe>();
        // For NUMERIC(5,2) three whole digits are allowed, so the limit is 10000 * 10^3 =
        // 10000000, that is 1000.0000. The value is rounded before comparing: 999.996 becomes
        // 1000.00 and is rejected, although its whole part has three digits.
        int64_t limite = Importe::Escala;
        for (int k = 0; k < c.Precision - c.NumericScale; ++k) limite *= 10;
        const int64_t a = i.Redondear(std::min(c.NumericScale, 4)).Abs().Diezmilesimos();
        if (a >= limite) throw noCabe(i.Texto(std::min(c.NumericScale, 4)));
    }
}

// Gives each value the one representation its column type uses: QString, Importe, qlonglong, 0 or
// 1, double, or QDateTime. Null of whatever type comes out as an untyped Null, a value that cannot
// be converted throws 3421, and a column type not listed here returns the value unchanged.
QVariant Convertir(const InfoCampo& c, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QVariant();
    const int t = c.Type;
    auto tipoMal = [&]() {
        return ErrorErp(3421, QStringLiteral("Error en Conversion de Tipo de Datos"), c.Name, 5003421);
    };
    if (Ado::EsTexto(t)) {
        // Amounts and dates are written in the program's own formats, because toString() on the
        // variant would use Qt's.
        QString s = v.metaType() == QMetaType::fromType<Importe>() ? v.value<Importe>().Texto(4)
                  : v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(Formato::FechaHoraLarga)
                  : v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Formato::FechaCorta)
                  : v.toString();
        // The length is counted with Texto::Caracteres and not with size(), which counts UTF-16
        // units. A DefinedSize of zero or less means no limit.
        if (c.DefinedSize > 0 && Texto::Caracteres(s) > c.DefinedSize)
            throw ErrorErp(Err::Desborde,
                           QStringLiteral("El texto es más largo que el campo %1 (%2 caracteres como máximo)")
                               .arg(c.Name).arg(c.DefinedSize),
                           c.Name);
        return s;
    }
    if (esImporte(t)) {
        bool ok = true;
        // `ok` starts as true because only the text branch can clear it.
        Importe i = v.metaType().id() == QMetaType::QString ? Importe::DesdeTexto(v.toString(), &ok) : Importe::Desde(v);
        if (!ok) throw tipoMal();
        // A blank text is a conversion error for an amount, neither 0 nor Null, whatever the
        // parser made of it.
        if (v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty()) throw tipoMal();
        return QVariant::fromValue(i);
    }
    if (esEntero(t)) {
        // Rounds before dividing, since integer division truncates: 12.7 becomes 130000
        // ten-thousandths and then 13, where dividing directly would give 12.
        if (v.metaType() == QMetaType::fromType<Importe>()) return QVariant(qlonglong(v.value<Importe>().Redondear(0).Diezmilesimos() / Importe::Escala));
        bool ok = false;
        if (v.metaType().id() == QMetaType::Double) return QVariant(EnteroDeDouble(c, v.toDouble()));
        // The text is tried first as an integer, which keeps all 64 bits; a double is exact only
        // up to 2^53. What fails, such as "12.5" or "1e3", is then read as a double and rounded,
        // so "12.5" gives 13.
        const qlonglong n = v.metaType().id() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toString().trimmed().toLongLong(&ok);
        // A bool does not set `ok`, hence the second condition; without it, true would go on to be
        // parsed as text.
        if (!ok && v.metaType().id() != QMetaType::Bool) {
            const double d = v.toString().trimmed().toDouble(&ok);
            if (!ok) throw tipoMal();
            return QVariant(EnteroDeDouble(c, d));
        }
        return QVariant(n);
    }
    if (t == Ado::adBoolean) {
        // Text needs its own branch, so that "falso" gives 0 and an unknown word is an error. Any
        // nonzero number is stored as 1.
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("verdadero")) return QVariant(1);
            if (s == QLatin1String("false") || s == QLatin1String("falso")) return QVariant(0);
            bool ok = false;
            const int n = s.toInt(&ok);
            if (!ok) throw tipoMal();
            return QVariant(n != 0 ? 1 : 0);
        }
        return QVariant(v.toBool() ? 1 : 0);
    }
    if (t == Ado::adDouble || t == Ado::adSingle) {
        if (v.metaType() == QMetaType::fromType<Importe>()) return v.value<Importe>().ToDouble();
        bool ok = false;
        // The comma is accepted as a decimal separator. A text with thousands marks, "1.234,5",
        // turns into "1.234.5" and fails with 3421.
        const double d = v.toString().trimmed().replace(',', '.').toDouble(&ok);
        if (!ok) throw tipoMal();
        return d;
    }
    if (Ado::EsFecha(t)) {
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return v;
        case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
        case QMetaType::QString: {
            const QString s = v.toString().trimmed();
            // The program's own formats are tried before the ISO ones of LeerFechaTexto; a date
            // without time gets midnight.
            QDateTime d = QDateTime::fromString(s, Formato::FechaHoraLarga);
            if (!d.isValid()) d = QDateTime(QDate::fromString(s, Formato::FechaCorta), QTime(0, 0));
            if (!d.isValid()) d = LeerFechaTexto(s);
            // "yyyy" lee también un año negativo ("01/01/-2024"): un año negativo o cero no es una fecha.
            if (!d.isValid() || d.date().year() < 1) throw tipoMal();
            return d;
        }
        default: throw tipoMal();
        }
    }
    return v;
}

} // namespace RecordsetInterno

// ---------------------------------------------------------------- columnas leídas

namespace {
// Dates with time are packed as day * MsPorDia + ms. The maximum day below leaves one spare day,
// so that adding the ms cannot pass the 64-bit limit.
constexpr int64_t MsPorDia = 86400000;
// Una fecha cabe en la forma compacta si su día juliano es positivo (del año 4713 a. C. en adelante).
constexpr int64_t JulianoMaximo = std::numeric_limits<int64_t>::max() / MsPorDia - 1;
// The id is obtained at run time, so it cannot be a case label; that is why `agregar` looks for
// amounts in its default branch.
const int metaTipoImporte = qMetaTypeId<Importe>();
} // namespace

// Rebuilds the QVariant that was added at row i, with its original type. Text and variants carry
// their own Null mark and are resolved first; the other forms share the `nulos_` test.
QVariant ColumnaLeida::valor(size_t i) const {
    switch (forma_) {
    case Forma::SinValores: return QVariant();
    case Forma::Variante: return variantes_[i];
    case Forma::Texto: {
        // 0 is Latin-1, one byte per character; 1 is UTF-16; 2 is Null.
        const uint8_t m = marca_[i];
        if (m == 2) return QVariant();
        // The ends of the texts are stored and not the starts: each text begins where the previous
        // one finished.
        size_t ini = i ? fin_[i - 1] : 0;
        const size_t fin = fin_[i];
        if (m == 0) {
            if (fin == ini) return QVariant(QString::fromLatin1("", 0));   // vacío, no Null
            return QVariant(QString::fromLatin1(bytes_.data() + ini, qsizetype(fin - ini)));
        }
        // Skips the padding byte that agregarTexto leaves before UTF-16 when the start is odd:
        // from 5 it reads at 6. Both places must use the same rule.
        ini += ini & 1;
        return QVariant(QString(reinterpret_cast<const QChar*>(bytes_.data() + ini), qsizetype((fin - ini) / 2)));
    }
    default: break;
    }
    // An empty `nulos_` means that no row so far is Null, so columns without Nulls do not pay for
    // the marks.
    if (!nulos_.empty() && nulos_[i]) return QVariant();
    switch (forma_) {
    case Forma::Entero: return valorEntero(enteros_[i], tipoEntero_);
    case Forma::Real: return QVariant(reales_[i]);
    case Forma::Importe: return QVariant::fromValue(Importe::DesdeDiezmilesimos(enteros_[i]));
    case Forma::Fecha: {
        const int64_t p = enteros_[i];
        // Without times in the column the stored number is the Julian day itself; once there is
        // one, all its numbers are milliseconds and have to be split.
        if (!conHora_) return QVariant(QDateTime(QDate::fromJulianDay(p), QTime(0, 0)));
        return QVariant(QDateTime(QDate::fromJulianDay(p / MsPorDia), QTime::fromMSecsSinceStartOfDay(int(p % MsPorDia))));
    }
    default: return QVariant();
    }
}

// Gives a plain integer for comparing values without building a QVariant. Integers are raised to
// ten-thousandths, so 3 becomes 30000 and matches the amount 3.0000; dates are in ms whether or
// not the column has times. False means this form has no such number and the caller has to use
// valor().
bool ColumnaLeida::comparable(size_t i, int64_t& v, bool& nulo) const {
    if (forma_ == Forma::SinValores) {
        nulo = true;
        return true;
    }
    if (forma_ != Forma::Entero && forma_ != Forma::Importe && forma_ != Forma::Fecha) return false;
    nulo = !nulos_.empty() && nulos_[i];
    if (nulo) v = 0;
    else if (forma_ == Forma::Fecha) v = conHora_ ? enteros_[i] : enteros_[i] * MsPorDia;
    else if (forma_ == Forma::Entero) v = enteros_[i] * Importe::Escala;   // comparable con los importes
    else v = enteros_[i];
    return true;
}

bool ColumnaLeida::esNulo(size_t i) const {
    switch (forma_) {
    case Forma::SinValores: return true;
    case Forma::Variante: return variantes_[i].isNull();
    case Forma::Texto: return marca_[i] == 2;
    default: return !nulos_.empty() && nulos_[i];
    }
}

// A new column has no form yet and nothing to reserve, so the count is remembered and
// prepararForma applies it when the first value decides the form.
void ColumnaLeida::reservar(size_t n) {
    switch (forma_) {
    case Forma::Entero: case Forma::Importe: case Forma::Fecha: enteros_.reserve(n); break;
    case Forma::Real: reales_.reserve(n); break;
    case Forma::Texto: fin_.reserve(n); marca_.reserve(n); break;
    case Forma::Variante: variantes_.reserve(n); break;
    case Forma::SinValores: break;
    }
    reserva_ = n;
}

// Readies the column for a value of form f. True means the typed vector can be appended to. False
// means the column mixed forms and has just become QVariant, so the caller must add its value with
// agregarVariante.
bool ColumnaLeida::prepararForma(Forma f, int tipo) {
    if (forma_ == f) {
        // The integer type is kept once per column, so an Int arriving in a LongLong column counts
        // as a mix; otherwise it would read back with the wrong type.
        if (f != Forma::Entero || tipo == tipoEntero_) return true;
    } else if (forma_ == Forma::SinValores) {
        // Las filas anteriores eran todas Null.
        forma_ = f;
        tipoEntero_ = tipo;
        const size_t cap = std::max(reserva_, n_ + 1);
        switch (f) {
        case Forma::Entero: case Forma::Importe: case Forma::Fecha:
            enteros_.reserve(cap);
            // Fillers for the earlier Null rows, so that row i stays at position i.
            for (size_t i = 0; i < n_; ++i) enteros_.push_back(0);
            break;
        case Forma::Real:
            reales_.reserve(cap);
            reales_.assign(n_, 0.0);
            break;
        case Forma::Texto:
            fin_.reserve(cap);
            marca_.reserve(cap);
            fin_.assign(n_, 0);
            // Text marks its own Nulls, and so do variants below; both return before `nulos_` is
            // filled.
            marca_.assign(n_, 2);
            return true;
        case Forma::Variante:
            variantes_.reserve(cap);
            variantes_.assign(n_, QVariant());
            return true;
        case Forma::SinValores: return true;
        }
        // All the rows up to here were Null. With none before, the vector stays empty.
        if (n_) nulos_.assign(n_, 1);
        return true;
    }
    pasarAVariante();
    return false;
}

// Last resort for a column with mixed values. It keeps each row's value and type, at the cost of
// the compact storage.
void ColumnaLeida::pasarAVariante() {
    if (forma_ == Forma::Variante) return;
    std::vector<QVariant> v;
    v.reserve(std::max(reserva_, n_ + 1));
    // valor() depends on the current form and vectors, so every row has to be read before they are
    // emptied below.
    for (size_t i = 0; i < n_; ++i) v.push_back(valor(i));
    enteros_ = EnterosCompactos();
    conHora_ = false;
    reales_ = std::vector<double>();
    nulos_ = std::vector<uint8_t>();
    bytes_ = std::vector<char>();
    fin_ = std::vector<uint32_t>();
    marca_ = std::vector<uint8_t>();
    variantes_ = std::move(v);
    forma_ = Forma::Variante;
}

// Has to be called before n_ goes up. At the first Null it fills in the rows already there: with
// n_ = 3 it leaves 0, 0, 0 and then adds the 1.
void ColumnaLeida::marcarNulo(bool nulo) {
    if (nulo) {
        if (nulos_.empty()) nulos_.assign(n_, 0);
        nulos_.push_back(1);
    } else if (!nulos_.empty()) {
        nulos_.push_back(0);
    }
}

// Each form gets a filler so that its vectors keep one entry per row. A column without a form just
// counts the row.
void ColumnaLeida::agregarNulo() {
    switch (forma_) {
    case Forma::SinValores: break;
    case Forma::Variante: variantes_.emplace_back(); break;
    case Forma::Texto:
        // Repeats the last end, so the Null takes no bytes and the next text starts in the right
        // place.
        fin_.push_back(fin_.empty() ? 0 : fin_.back());
        marca_.push_back(2);
        break;
    case Forma::Real:
        reales_.push_back(0.0);
        marcarNulo(true);
        break;
    default:
        enteros_.push_back(0);
        marcarNulo(true);
        break;
    }
    ++n_;
}

void ColumnaLeida::agregarVariante(const QVariant& v) {
    prepararForma(Forma::Variante);
    variantes_.push_back(v);
    ++n_;
}

// If the column has another form, the value goes in as a QVariant of its own type, the same one
// valor() would have returned.
void ColumnaLeida::agregarEntero(int64_t v, int tipo) {
    if (!prepararForma(Forma::Entero, tipo)) return agregarVariante(valorEntero(v, tipo));
    enteros_.push_back(v);
    marcarNulo(false);
    ++n_;
}

QVariant ColumnaLeida::valorEntero(int64_t v, int tipo) {
    switch (tipo) {
    case QMetaType::Int: return QVariant(int(v));
    case QMetaType::UInt: return QVariant(uint(v));
    case QMetaType::ULongLong: return QVariant(qulonglong(v));
    case QMetaType::Bool: return QVariant(v != 0);
    default: return QVariant(qlonglong(v));
    }
}

void ColumnaLeida::agregarImporte(int64_t d) {
    if (!prepararForma(Forma::Importe)) return agregarVariante(QVariant::fromValue(Importe::DesdeDiezmilesimos(d)));
    enteros_.push_back(d);
    marcarNulo(false);
    ++n_;
}

// A day outside the packed range, or a column of another form, falls back to QVariant. The range
// is tested first, so such a date does not give the column a form.
void ColumnaLeida::agregarFecha(int64_t juliano, int ms) {
    if (juliano < 0 || juliano > JulianoMaximo || !prepararForma(Forma::Fecha))
        return agregarVariante(QVariant(QDateTime(QDate::fromJulianDay(juliano), QTime::fromMSecsSinceStartOfDay(ms))));
    if (ms != 0 && !conHora_) {
        // The first date with a time changes the unit of the whole column from days to ms, so the
        // earlier rows are converted once. The zeros standing for Nulls stay zero.
        enteros_.multiplicar(MsPorDia);
        conHora_ = true;
    }
    enteros_.push_back(conHora_ ? juliano * MsPorDia + ms : juliano);
    marcarNulo(false);
    ++n_;
}

void ColumnaLeida::agregarTexto(const QString& s) {
    if (!prepararForma(Forma::Texto)) return agregarVariante(QVariant(s));
    const size_t ini = bytes_.size();
    const qsizetype n = s.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    // Latin-1 (un byte por carácter) si todos caben; si no, UTF-16 alineado a dos bytes.
    bytes_.resize(ini + size_t(n));
    // One pass copies the low bytes and gathers the bits of all the characters. `altos` passes
    // 0xFF exactly when some character does not fit in a byte, and then the copy is overwritten as
    // UTF-16.
    char* d = bytes_.data() + ini;
    char16_t altos = 0;
    for (qsizetype k = 0; k < n; ++k) {
        d[k] = char(p[k]);
        altos |= p[k];
    }
    uint8_t marca = 0;
    if (altos > 0xFF) {
        // With ini = 3 and two characters, the text takes bytes 4 to 7 and ends at 8. The skipped
        // byte counts as part of its span, and valor() skips it again.
        const size_t inicio = ini + (ini & 1);
        bytes_.resize(inicio + size_t(n) * 2);
        std::memcpy(bytes_.data() + inicio, p, size_t(n) * 2);
        marca = 1;
    }
    // The ends are 32-bit. The check comes before fin_ and marca_ are touched, and the bytes just
    // added are removed, so the conversion sees only whole rows.
    if (bytes_.size() > std::numeric_limits<uint32_t>::max()) {
        // Más de 4 GB de texto en una columna: sigue como QVariant.
        bytes_.resize(ini);
        pasarAVariante();
        return agregarVariante(QVariant(s));
    }
    fin_.push_back(uint32_t(bytes_.size()));
    marca_.push_back(marca);
    ++n_;
}

// Chooses the storage by the value's own type, not by the declared type of the field. An invalid
// QVariant is the plain Null; what a compact form could not give back identically is kept as it
// came.
void ColumnaLeida::agregar(const QVariant& v) {
    if (!v.isValid()) return agregarNulo();
    if (v.isNull()) return agregarVariante(v);   // un Null con tipo queda tal cual
    const int t = v.metaType().id();
    switch (t) {
    case QMetaType::Int: return agregarEntero(v.toInt(), t);
    case QMetaType::UInt: return agregarEntero(v.toUInt(), t);
    case QMetaType::LongLong: return agregarEntero(v.toLongLong(), t);
    // The bits are stored as signed and valorEntero turns them back to unsigned, so values above
    // 2^63 survive.
    case QMetaType::ULongLong: return agregarEntero(int64_t(v.toULongLong()), t);
    case QMetaType::Bool: return agregarEntero(v.toBool() ? 1 : 0, t);
    case QMetaType::Double:
        if (!prepararForma(Forma::Real)) return agregarVariante(v);
        reales_.push_back(v.toDouble());
        marcarNulo(false);
        ++n_;
        return;
    case QMetaType::QString: {
        // Un texto nulo que no es Null (QVariant(QString())) queda tal cual: la columna no lo distingue.
        const QString& texto = *static_cast<const QString*>(v.constData());
        return texto.isNull() ? agregarVariante(v) : agregarTexto(texto);
    }
    case QMetaType::QDateTime: {
        const QDateTime& f = *static_cast<const QDateTime*>(v.constData());
        // The compact form keeps neither time zone nor UTC mark and is read back as local time, so
        // other dates stay as QVariant.
        if (f.isValid() && f.timeSpec() == Qt::LocalTime) return agregarFecha(f.date().toJulianDay(), f.time().msecsSinceStartOfDay());
        return agregarVariante(v);
    }
    default:
        if (t == metaTipoImporte) return agregarImporte(static_cast<const Importe*>(v.constData())->Diezmilesimos());
        return agregarVariante(v);
    }
}

// ---------------------------------------------------------------- Campo

QString Campo::Name() const { return Info().Name; }
int Campo::Type() const { return Info().Type; }
int Campo::DefinedSize() const { return Info().DefinedSize; }
bool Campo::EsIdentidad() const { return Info().Identidad; }
const InfoCampo& Campo::Info() const { return rs_->Info(i_); }
// A Campo is a recordset and a column index: it reads the row that is current at the time of the
// call, not the one at the time it was obtained.
QVariant Campo::Value() const { return rs_->Valor(i_); }

// For a changed row this is the value from before its first change; for an untouched one, the
// current value. A row from AddNew has no original and gives Null.
QVariant Campo::OriginalValue() const {
    auto& d = rs_->d();
    const qint64 f = rs_->FilaFisica();
    if (f < 0) throw sinFilaActual();
    auto it = d.originales.find(f);
    if (d.estados[size_t(f)] == Recordset::Estado::Nueva) return QVariant();
    return it == d.originales.end() ? d.valor(f, i_) : it->second[size_t(i_)];
}

// Conversion and size check come before any state changes, so a rejected value leaves the row as
// it was.
void Campo::SetValue(const QVariant& v) {
    auto& d = rs_->d();
    if (!d.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite cambios"), Name(), 5003251);
    const qint64 f = rs_->FilaFisica();
    if (f < 0) throw sinFilaActual();
    QVariant nuevo = RecordsetInterno::Convertir(Info(), v);
    // Solo las columnas de una tabla: un recordset armado en memoria no va a la base.
    if (!d.tabla.isEmpty()) RecordsetInterno::ExigirQueQuepa(Info(), nuevo);
    // The row is copied only at its first change, and before the cell is written; later changes
    // must not replace that copy. A new row keeps its state and needs no copy.
    if (d.estados[size_t(f)] == Recordset::Estado::SinCambios) {
        d.originales.emplace(f, d.copiaFila(f));
        d.estados[size_t(f)] = Recordset::Estado::Modificada;
    }
    d.celda(f, i_) = std::move(nuevo);
}

// Applies the same test as SetValue without a row or a change. It converts first because the
// internal check expects the column's type.
void Recordset::ExigirQueQuepa(const InfoCampo& campo, const QVariant& valor) {
    RecordsetInterno::ExigirQueQuepa(campo, RecordsetInterno::Convertir(campo, valor));
}

QDate Campo::toDate() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

// ---------------------------------------------------------------- Recordset

qint64 Recordset::Datos::agregarFila() {
    const qint64 f = filas();
    if (viva.empty()) viva.assign(size_t(f), -1);
    viva.push_back(int32_t(vivas.size()));
    vivas.emplace_back(size_t(nc()));
    estados.push_back(Estado::SinCambios);
    enviadas.push_back(false);
    return f;
}

void Recordset::Datos::terminarLectura() {
    // The row count is taken from the first column, so the reader must have added one value to
    // every column for each row.
    nLeidas = leidas.empty() ? 0 : qint64(leidas.front().size());
    viva.clear();
    vivas.clear();
    estados.assign(size_t(nLeidas), Estado::SinCambios);
    enviadas.assign(size_t(nLeidas), false);
    vista.resize(size_t(nLeidas));
    for (qint64 f = 0; f < nLeidas; ++f) vista[size_t(f)] = f;
    pos = 0;
}

std::vector<QVariant> Recordset::Datos::copiaFila(qint64 fila) const {
    std::vector<QVariant> r;
    r.reserve(size_t(nc()));
    for (int c = 0; c < nc(); ++c) r.push_back(valor(fila, c));
    return r;
}

// Copy on first write: brings the row out of the read columns and returns the live copy from then
// on.
std::vector<QVariant>& Recordset::Datos::filaViva(qint64 fila) {
    if (viva.empty()) viva.assign(size_t(filas()), -1);
    int32_t& v = viva[size_t(fila)];
    if (v < 0) {
        std::vector<QVariant> r = copiaFila(fila);
        v = int32_t(vivas.size());
        vivas.push_back(std::move(r));
    }
    return vivas[size_t(v)];
}

// `enviadas` also hides rows that were added and then discarded. Filter and order are not applied
// here; aplicarVista does that afterwards.
void Recordset::Datos::reconstruirVista() {
    vista.clear();
    vista.reserve(size_t(filas()));
    for (qint64 f = 0; f < filas(); ++f)
        if (estados[size_t(f)] != Estado::Borrada && !enviadas[size_t(f)]) vista.push_back(f);
}

Recordset Recordset::Nuevo() {
    auto d = std::make_shared<Datos>();
    d->editable = true;
    return Recordset(d);
}

Recordset::Datos& Recordset::d() const {
    if (!d_) throw noEstablecido();
    return *d_;
}

int Recordset::FieldCount() const { return d().nc(); }

// Also serves as the range check: other methods call it and ignore the result, just for the error
// it throws.
const InfoCampo& Recordset::Info(int i) const {
    auto& dd = d();
    if (i < 0 || i >= dd.nc())
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado."),
                       QString(), 5003265);
    return dd.campos[size_t(i)];
}

// Returns -1 when the name is missing, and each caller decides whether that is an error. The exact
// name is tried first; then the uppercase index makes the search ignore case.
int Recordset::Indice(const QString& nombre) const {
    auto& dd = d();
    // El nombre tal cual se busca recorriendo los campos (más rápido que un hash para las
    // columnas de una consulta); con nombres repetidos vale el último, como en `indice`.
    for (int i = dd.nc() - 1; i >= 0; --i) {
        const QString& n = dd.campos[size_t(i)].Name;
        if (n.size() == nombre.size() && n == nombre) return i;
    }
    return dd.indice.value(nombre.toUpper(), -1);
}

Campo Recordset::Fields(int i) {
    Info(i);
    return Campo(this, i);
}

Campo Recordset::Fields(const QString& nombre) {
    const int i = Indice(nombre);
    if (i < 0)
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado: %1").arg(nombre),
                       QString(), 5003265);
    return Campo(this, i);
}

QVariant Recordset::Valor(int i) const {
    auto& dd = d();
    Info(i);
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    return dd.valor(f, i);
}

// Fast alternative to Valor for comparisons. The read columns do not know about edits, so a row
// with a live copy, or one added later, returns false and has to be read with Valor.
bool Recordset::ValorComparable(int i, qint64& valor, bool& nulo) const {
    auto& dd = d();
    Info(i);
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    if ((!dd.viva.empty() && dd.viva[size_t(f)] >= 0) || f >= dd.nLeidas) return false;
    int64_t v = 0;
    if (!dd.leidas[size_t(i)].comparable(size_t(f), v, nulo)) return false;
    valor = v;
    return true;
}

QVariant Recordset::Valor(const QString& nombre) const {
    const int i = Indice(nombre);
    if (i < 0)
        throw ErrorErp(Err::ItemNoEncontrado,
                       QStringLiteral("No se encontró el elemento en la colección que corresponde al nombre o al ordinal solicitado: %1").arg(nombre),
                       QString(), 5003265);
    return Valor(i);
}

void Recordset::AgregarCampo(const InfoCampo& info) {
    auto& dd = d();
    // Existing rows would have no cell for the new column.
    if (dd.filas() > 0)
        throw ErrorErp(3219, QStringLiteral("No se pueden agregar campos a un recordset con filas"), QString(), 5003219);
    dd.agregarCampo(info);
}

// Translates the cursor to a physical row, the index used by states, originals and columns. -1
// covers both ends and the empty view.
qint64 Recordset::FilaFisica() const {
    auto& dd = d();
    if (dd.pos < 0 || dd.pos >= qint64(dd.vista.size())) return -1;
    return dd.vista[size_t(dd.pos)];
}

bool Recordset::Eof() const {
    auto& dd = d();
    // With no visible rows Eof and Bof are both true, wherever the cursor is.
    return dd.pos >= qint64(dd.vista.size()) || dd.vista.empty();
}
bool Recordset::Bof() const {
    auto& dd = d();
    return dd.pos < 0 || dd.vista.empty();
}

namespace {
// Quita de la vista la fila actual si se borró; devuelve true si la quitó.
bool purgarActual(Recordset::Datos& d) {
    // A deleted row stays in the view while it is current, and the first move takes it out.
    if (d.pos >= 0 && d.pos < qint64(d.vista.size()) &&
        d.estados[size_t(d.vista[size_t(d.pos)])] == Recordset::Estado::Borrada) {
        d.vista.erase(d.vista.begin() + d.pos);
        return true;
    }
    return false;
}
} // namespace

// Moves the cursor: it stays on the first match, or at the end if there is none. A field name that
// does not exist throws when the first row is read.
bool Recordset::IrAFila(const QString& campo, qint64 valor) {
    // IsNothing goes first because RecordCount throws on a recordset without data.
    if (IsNothing() || RecordCount() == 0) return false;
    const int k = Indice(campo);
    for (MoveFirst(); !Eof(); MoveNext()) {
        const QVariant v = Valor(k);
        if (!v.isNull() && v.toLongLong() == valor) return true;
    }
    return false;
}

void Recordset::MoveFirst() {
    auto& dd = d();
    purgarActual(dd);
    dd.pos = 0;
}
void Recordset::MoveLast() {
    auto& dd = d();
    purgarActual(dd);
    dd.pos = qint64(dd.vista.size()) - 1;
    if (dd.vista.empty()) dd.pos = 0;
}
void Recordset::MoveNext() {
    auto& dd = d();
    if (Eof()) throw sinFilaActual();
    // Erasing the deleted row already leaves the next one at the same position; adding one as well
    // would skip a row.
    if (!purgarActual(dd)) ++dd.pos;
}
void Recordset::MovePrevious() {
    auto& dd = d();
    if (Bof()) throw sinFilaActual();
    // Here the step back is needed in both cases: after the erase `pos` points to the following
    // row, and the previous one is still at pos - 1.
    purgarActual(dd);
    --dd.pos;
    if (dd.pos < -1) dd.pos = -1;
}
void Recordset::Move(qint64 n) {
    auto& dd = d();
    // Moving by zero leaves a deleted current row in place.
    if (n == 0) return;
    purgarActual(dd);
    // Stops at before-first or after-last without an error, unlike MoveNext and MovePrevious when
    // they are already there.
    dd.pos = std::clamp<qint64>(dd.pos + n, -1, qint64(dd.vista.size()));
}

qint64 Recordset::RecordCount() const {
    auto& dd = d();
    qint64 n = qint64(dd.vista.size());
    // The deleted row that is still in the view as current does not count: with 5 visible rows,
    // deleting one gives 4 before moving.
    if (dd.pos >= 0 && dd.pos < n && dd.estados[size_t(dd.vista[size_t(dd.pos)])] == Estado::Borrada) --n;
    return n;
}

qint64 Recordset::AbsolutePosition() const {
    auto& dd = d();
    // Positions count from 1, so the two ends and the empty view need the special ADO values.
    if (dd.vista.empty() || dd.pos < 0) return Ado::adPosBOF;
    if (dd.pos >= qint64(dd.vista.size())) return Ado::adPosEOF;
    return dd.pos + 1;
}

void Recordset::SetAbsolutePosition(qint64 p) {
    auto& dd = d();
    purgarActual(dd);
    // The range is checked after removing the deleted row, so it agrees with what RecordCount
    // gives.
    if (p < 1 || p > qint64(dd.vista.size()))
        throw ErrorErp(3001, QStringLiteral("Argumentos incorrectos, fuera del intervalo permitido o en conflicto con otros."),
                       QString(), 50003001);
    dd.pos = p - 1;
}

Recordset::Marcador Recordset::Bookmark() const {
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    // The bookmark is the physical row number, so it still points to the same row after sorting or
    // filtering.
    return f;
}

void Recordset::SetBookmark(Marcador m) {
    auto& dd = d();
    purgarActual(dd);
    // A linear search over the view. A row that is hidden by the filter or deleted is not found,
    // and the error leaves the cursor unassigned to it.
    auto it = std::find(dd.vista.begin(), dd.vista.end(), m);
    if (it == dd.vista.end())
        throw ErrorErp(3001, QStringLiteral("El marcador no corresponde a una fila visible"), QString(), 50003001);
    dd.pos = it - dd.vista.begin();
}

// ---- orden y filtro

namespace {
// Returns -1, 0 or 1. Null goes before any value and equals another Null, so ascending order puts
// Nulls first.
int compararValores(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // If either side is an amount, both are compared as amounts, which lets an integer be measured
    // against a decimal column.
    if (a.metaType() == QMetaType::fromType<Importe>() || b.metaType() == QMetaType::fromType<Importe>()) {
        const Importe x = Importe::Desde(a), y = Importe::Desde(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less) return -1;
    if (o == QPartialOrdering::Greater) return 1;
    if (o == QPartialOrdering::Equivalent) return 0;
    // Values that QVariant cannot order are compared as text, ignoring case.
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

struct Condicion {
    int campo = -1;
    QString op;
    QVariant valor;
};

// "Campo op valor [AND ...]": valores entre comillas simples o #fecha# o números.
std::vector<Condicion> leerCriterio(const Recordset& rs, const QString& criterio) {
    // Matches one condition at the start of the text together with the AND that follows it. "<=",
    // ">=" and "<>" are listed before the single signs, which would otherwise take just the first
    // character.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*\[?(\w+)\]?\s*(<=|>=|<>|=|<|>|\bLIKE\b)\s*('(?:[^']|'')*'|#[^#]*#|[-+]?[\d.]+|NULL)\s*(?:\bAND\b|$))"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<Condicion> res;
    QString resto = criterio;
    while (!resto.trimmed().isEmpty()) {
        auto m = re.match(resto);
        if (!m.hasMatch())
            throw ErrorErp(3001, QStringLiteral("Criterio de búsqueda inválido: %1").arg(criterio), QString(), 50003001);
        Condicion c;
        c.campo = rs.Indice(m.captured(1));
        if (c.campo < 0)
            throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("Campo no encontrado: %1").arg(m.captured(1)), QString(), 5003265);
        c.op = m.captured(2).toUpper();
        QString v = m.captured(3);
        // Removes the outer quotes and turns each doubled quote into one: 'D''A' gives D'A.
        if (v.startsWith('\'')) c.valor = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else if (v.startsWith('#')) c.valor = RecordsetInterno::LeerFechaTexto(v.mid(1, v.size() - 2));
        else if (v.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0) c.valor = QVariant();
        else {
            // Un número mal escrito ("1.2.3") es un criterio inválido, no un 0 que deja pasar todo.
            bool ok = false;
            // A number with a point is read as an exact amount, one without it as an integer.
            if (v.contains('.')) c.valor = QVariant::fromValue(Importe::DesdeTexto(v, &ok));
            else c.valor = QVariant(v.toLongLong(&ok));
            if (!ok)
                throw ErrorErp(3001, QStringLiteral("Criterio de búsqueda inválido: %1 no es un número").arg(v), QString(),
                               50003001);
        }
        res.push_back(c);
        // Drops the condition just read, so the next turn matches at the start again. The match is
        // never empty, so the loop advances.
        resto = resto.mid(m.capturedLength());
    }
    return res;
}

// All the conditions must hold, so the first that fails decides; an empty list accepts every row.
bool cumple(const Recordset::Datos& d, qint64 fila, const std::vector<Condicion>& cs) {
    for (const auto& c : cs) {
        const QVariant v = d.valor(fila, c.campo);
        if (c.op == QLatin1String("LIKE")) {
            // "*" y "%" son comodines de cualquier texto; lo demás se compara tal cual.
            static const QRegularExpression comodin(QStringLiteral("[*%]"));
            // The pattern is cut at the wildcards, and the pieces are escaped and joined with
            // ".*": "AB*1.5" becomes ^AB.*1\.5$, where the point matches just a point.
            const QStringList partes = c.valor.toString().split(comodin);
            QString patron;
            for (qsizetype i = 0; i < partes.size(); ++i) {
                if (i > 0) patron += QStringLiteral(".*");
                patron += QRegularExpression::escape(partes[i]);
            }
            QRegularExpression re(QStringLiteral("^") + patron + QStringLiteral("$"), QRegularExpression::CaseInsensitiveOption);
            if (v.isNull() || !re.match(v.toString()).hasMatch()) return false;
            continue;
        }
        // NULL is compared by presence: "=" asks for an empty cell and "<>" for one with a value.
        if (c.valor.isNull()) {
            const bool igual = v.isNull();
            if ((c.op == QLatin1String("=") && !igual) || (c.op == QLatin1String("<>") && igual)) return false;
            continue;
        }
        // A Null cell does not meet any comparison with a value, "<>" included, as in SQL.
        if (v.isNull()) return false;
        QVariant valor = c.valor;
        if (v.metaType().id() == QMetaType::QString) valor = c.valor.toString();
        // Text cells are compared as text and ignoring case, even when the criterion was written
        // as a number.
        const int r = v.metaType().id() == QMetaType::QString
                          ? QString::compare(v.toString(), valor.toString(), Qt::CaseInsensitive)
                          : compararValores(v, valor);
        if (c.op == QLatin1String("=") && r != 0) return false;
        if (c.op == QLatin1String("<>") && r == 0) return false;
        if (c.op == QLatin1String("<") && r >= 0) return false;
        if (c.op == QLatin1String(">") && r <= 0) return false;
        if (c.op == QLatin1String("<=") && r > 0) return false;
        if (c.op == QLatin1String(">=") && r < 0) return false;
    }
    return true;
}

void aplicarVista(Recordset& rs) {
    auto& d = *rs.datos();
    d.reconstruirVista();
    if (d.filtro) {
        std::vector<qint64> v;
        const qint64 pos = d.pos;
        for (qint64 f : d.vista) {
            d.vista = {f};
            d.pos = 0;
            if (d.filtro(rs)) v.push_back(f);
        }
        d.vista = std::move(v);
        d.pos = pos;
    }
    if (!d.orden.trimmed().isEmpty()) {
        std::vector<std::pair<int, bool>> claves;
        for (const QString& parte : d.orden.split(',', Qt::SkipEmptyParts)) {
            // After simplified() the first word is the field and the second the direction;
            // anything other than DESC, or nothing, sorts ascending.
            const QStringList w = parte.simplified().split(' ');
            const int i = rs.Indice(w.value(0));
            if (i < 0)
                throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("Campo no encontrado: %1").arg(w.value(0)), QString(), 5003265);
            claves.emplace_back(i, w.value(1).compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0);
        }
        // Los valores de cada clave se arman una vez por fila, no en cada comparación.
        std::vector<std::vector<QVariant>> valores(claves.size());
        for (size_t k = 0; k < claves.size(); ++k) {
            // Sized by physical rows, because the comparison below indexes by them; the hidden
            // ones stay empty.
            valores[k].resize(size_t(d.filas()));
            for (qint64 f : d.vista) valores[k][size_t(f)] = d.valor(f, claves[k].first);
        }
        // Being stable, rows with equal keys keep their physical order.
        std::stable_sort(d.vista.begin(), d.vista.end(), [&](qint64 a, qint64 b) {
            for (size_t k = 0; k < claves.size(); ++k) {
                const int r = compararValores(valores[k][size_t(a)], valores[k][size_t(b)]);
                // The descending case asks for r > 0 and does not negate r < 0: a sort comparison
                // must return false for equal elements.
                if (r != 0) return claves[k].second ? r > 0 : r < 0;
            }
            return false;
        });
    }
    d.pos = 0;
}
} // namespace

void Recordset::SetSort(const QString& orden) {
    // The order is kept in the data, so setting a filter later sorts again by it. An empty text
    // goes back to physical order.
    d().orden = orden;
    aplicarVista(*this);
}
QString Recordset::Sort() const { return d().orden; }

void Recordset::SetFilter(std::function<bool(const Recordset&)> pred) {
    d().filtro = std::move(pred);
    aplicarVista(*this);
}

void Recordset::SetFilter(const QString& criterio) {
    if (criterio.trimmed().isEmpty()) {
        // A blank criterion removes the filter. The explicit type selects the overload that takes
        // a function.
        SetFilter(std::function<bool(const Recordset&)>());
        return;
    }
    // The criterion is read before the filter is replaced, so an invalid one throws and the
    // previous filter stays. The conditions are captured by value because the filter outlives this
    // call.
    auto cs = leerCriterio(*this, criterio);
    SetFilter([cs](const Recordset& rs) { return cumple(*rs.datos(), rs.FilaFisica(), cs); });
}

// Starts at the current row moved by `saltear` in the search direction: 0 includes the current
// row, 1 begins at the next. With no match the cursor ends at Eof, or at Bof when searching
// backwards.
void Recordset::Find(const QString& criterio, qint64 saltear, bool haciaAdelante) {
    auto& dd = d();
    const auto cs = leerCriterio(*this, criterio);
    purgarActual(dd);
    qint64 p = dd.pos + (haciaAdelante ? saltear : -saltear);
    if (haciaAdelante) {
        // A start before the first row, as from Bof, begins at the first; the backward search has
        // the matching limit at the last.
        if (p < 0) p = 0;
        for (; p < qint64(dd.vista.size()); ++p)
            if (cumple(dd, dd.vista[size_t(p)], cs)) { dd.pos = p; return; }
        dd.pos = qint64(dd.vista.size());
    } else {
        if (p >= qint64(dd.vista.size())) p = qint64(dd.vista.size()) - 1;
        for (; p >= 0; --p)
            if (cumple(dd, dd.vista[size_t(p)], cs)) { dd.pos = p; return; }
        dd.pos = -1;
    }
}

// ---- edición

bool Recordset::Editable() const { return d().editable; }
void Recordset::SetEditable(bool e) { d().editable = e; }

void Recordset::AddNew() {
    auto& dd = d();
    if (!dd.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite altas"), QString(), 5003251);
    purgarActual(dd);
    const qint64 f = dd.agregarFila();
    dd.estados[size_t(f)] = Estado::Nueva;
    // The new row goes to the end of the view and becomes current, whatever the order or filter;
    // those are applied to it the next time the view is rebuilt.
    dd.vista.push_back(f);
    dd.pos = qint64(dd.vista.size()) - 1;
}

// Marks the row and leaves the cursor on it; nothing reaches the database until the batch is
// written, so CancelUpdate can still bring it back.
void Recordset::Delete() {
    auto& dd = d();
    if (!dd.editable)
        throw ErrorErp(3251, QStringLiteral("El recordset es de solo lectura: no admite bajas"), QString(), 5003251);
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    if (dd.estados[size_t(f)] == Estado::Nueva) {
        // Una fila que nunca llegó a la base simplemente desaparece.
        dd.estados[size_t(f)] = Estado::Borrada;
        // Without this mark HayCambios would count it as a pending deletion of a row the database
        // does not have.
        dd.enviadas[size_t(f)] = true;
        return;
    }
    dd.estados[size_t(f)] = Estado::Borrada;
}

// Undoes the current row alone, whether edited or deleted; a new row disappears. Without a current
// row it does nothing.
void Recordset::CancelUpdate() {
    auto& dd = d();
    const qint64 f = FilaFisica();
    if (f < 0) return;
    if (dd.estados[size_t(f)] == Estado::Nueva) {
        dd.estados[size_t(f)] = Estado::Borrada;
        dd.enviadas[size_t(f)] = true;
        purgarActual(dd);
        // If the discarded row was the last, the cursor goes to the new last one, or to -1 when no
        // rows are left.
        if (dd.pos >= qint64(dd.vista.size())) dd.pos = qint64(dd.vista.size()) - 1;
        return;
    }
    auto it = dd.originales.find(f);
    if (it != dd.originales.end()) {
        // The saved copy is moved out before its entry is erased. A row that was deleted without
        // being edited has no copy and needs just its state restored.
        dd.filaViva(f) = std::move(it->second);
        dd.originales.erase(it);
    }
    dd.estados[size_t(f)] = Estado::SinCambios;
}

void Recordset::CancelBatch() {
    auto& dd = d();
    for (qint64 f = 0; f < dd.filas(); ++f) {
        auto& e = dd.estados[size_t(f)];
        // Rows marked as sent are no longer pending, so they are not undone.
        if (dd.enviadas[size_t(f)]) continue;
        if (e == Estado::Nueva) { e = Estado::Borrada; dd.enviadas[size_t(f)] = true; continue; }
        auto it = dd.originales.find(f);
        if (it != dd.originales.end()) dd.filaViva(f) = std::move(it->second);
        e = Estado::SinCambios;
    }
    dd.originales.clear();
    // Puts the deleted rows back in the view and takes out the discarded new ones, with filter and
    // order applied again and the cursor on the first row.
    aplicarVista(*this);
}

Recordset::Estado Recordset::EstadoFila() const {
    const qint64 f = FilaFisica();
    if (f < 0) throw sinFilaActual();
    return d().estados[size_t(f)];
}

// Looks at all the physical rows, not just the visible ones, so a change hidden by the filter
// counts too.
bool Recordset::HayCambios() const {
    auto& dd = d();
    for (qint64 f = 0; f < dd.filas(); ++f)
        if (!dd.enviadas[size_t(f)] && dd.estados[size_t(f)] != Estado::SinCambios) return true;
    return false;
}

void Recordset::UpdateBatch() {
    if (!g_grabadorLote)
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay conexión para grabar el lote"),
                       QStringLiteral("Recordset.UpdateBatch"));
    g_grabadorLote->GrabarLote(*this);
}

QString Recordset::Tabla() const { return d().tabla; }
// An empty name also turns off the size check in SetValue.
void Recordset::SetTabla(const QString& tabla) { d().tabla = tabla; }
QString Recordset::Base() const { return d().base; }
void Recordset::SetBase(const QString& base) { d().base = base; }
