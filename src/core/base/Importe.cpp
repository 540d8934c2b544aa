#include "core/base/Importe.h"
#include "core/base/ErrorErp.h"
#include <QLocale>
#include <cmath>

namespace {
// Registra las conversiones de QVariant: un Importe en un QVariant se lee como double o texto.
const bool registrado = [] {
    QMetaType::registerConverter<Importe, double>([](const Importe& i) { return i.ToDouble(); });
    QMetaType::registerConverter<Importe, QString>([](const Importe& i) { return i.Texto(4); });
    return true;
}();

// num / den redondeado al entero más cercano; una mitad justa lejos de cero o al entero par.
__int128 cocienteRedondeado(__int128 num, __int128 den, Importe::Mitades mitades = Importe::Mitades::LejosDeCero) {
    if (den < 0) { num = -num; den = -den; }
    __int128 q = num / den, r = num % den;
    const __int128 doble = 2 * (r < 0 ? -r : r);
    const bool arriba = doble > den || (doble == den && (mitades == Importe::Mitades::LejosDeCero || q % 2 != 0));
    if (arriba) q += r < 0 ? -1 : 1;
    return q;
}
} // namespace

Importe Importe::DesdeDiezmilesimos128(__int128 d) {
    if (d > INT64_MAX || d < -__int128(INT64_MAX)) FueraDeRango();
    return DesdeDiezmilesimos(int64_t(d));
}

QString Importe::DemasiadoGrande(const QString& sujeto) {
    // El mayor en centavos, con el formato de los listados.
    static const QString mayor = DesdeDiezmilesimos(INT64_MAX - INT64_MAX % 100).Formato();
    return sujeto + QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es ") + mayor +
           QStringLiteral(", en más o en menos");
}

void Importe::FueraDeRango(const QString& sujeto) {
    throw ErrorErp(ErrorFueraDeRango, DemasiadoGrande(sujeto), QStringLiteral("Importe"));
}

bool Importe::Cabe(double d) {
    // 2^63 diezmilésimos es el primer double que no cabe; los de abajo redondean dentro del rango.
    return std::isfinite(d) && std::fabs(d * double(Escala)) < 9223372036854775808.0;
}

Importe Importe::DesdeDouble(double d) {
    if (std::isnan(d)) return Importe();
    if (!Cabe(d)) FueraDeRango();
    return DesdeDiezmilesimos(EnRango(std::llround(d * double(Escala))));
}

Importe::Lectura Importe::DesdeCifras(bool negativo, QStringView enteros, QStringView decimales, int exponente, Importe& valor) {
    valor = Importe();
    const qsizetype n = enteros.size() + decimales.size();
    const auto cifra = [&](qsizetype k) -> int {
        if (k < 0 || k >= n) return 0;
        const QChar c = k < enteros.size() ? enteros[k] : decimales[k - enteros.size()];
        return c.unicode() - u'0';
    };
    // La primera cifra significativa y su potencia de diez: la cifra k vale 10^(coma - 1 - k).
    qsizetype primera = 0;
    while (primera < n && cifra(primera) == 0) ++primera;
    if (primera == n) return Lectura::Bien;
    const qint64 potencia = qint64(enteros.size()) + exponente - 1 - primera;
    // Quince cifras enteras es el rango de un importe (922.337.203.685.477,5807).
    if (potencia >= 15) return Lectura::FueraDeRango;
    // Diezmilésimos: las cifras de potencia 10^14 a 10^-4; la de 10^-5 redondea.
    __int128 v = 0;
    for (qint64 p = potencia; p >= -4; --p) v = v * 10 + cifra(primera + (potencia - p));
    if (potencia >= -5 && cifra(primera + (potencia + 5)) >= 5) v += 1;
    if (v > INT64_MAX) return Lectura::FueraDeRango;
    valor = DesdeDiezmilesimos(negativo ? -int64_t(v) : int64_t(v));
    return Lectura::Bien;
}

Importe::Lectura Importe::Leer(const QString& texto, Importe& valor) {
    valor = Importe();
    const QString s = texto.trimmed();
    if (s.isEmpty()) return Lectura::Bien;
    const QStringView t(s);
    qsizetype i = 0;
    const bool neg = t[0] == u'-';
    if (neg || t[0] == u'+') ++i;
    // Cifras son solo '0' a '9': las arábigo-índicas o las de ancho completo no son un importe.
    const auto esCifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype desde = i;
    while (i < t.size() && esCifra(t[i])) ++i;
    const QStringView enteros = t.mid(desde, i - desde);
    QStringView decimales;
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        const qsizetype d = ++i;
        while (i < t.size() && esCifra(t[i])) ++i;
        decimales = t.mid(d, i - d);
    }
    if (enteros.isEmpty() && decimales.isEmpty()) return Lectura::NoEsNumero;
    int exponente = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNeg = false;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) expNeg = t[i++] == u'-';
        const qsizetype e = i;
        qint64 x = 0;
        // Un exponente de más de seis cifras ya lleva cualquier cifra fuera del rango o a cero.
        while (i < t.size() && esCifra(t[i])) x = std::min<qint64>(x * 10 + (t[i++].unicode() - u'0'), 1000000);
        if (i == e) return Lectura::NoEsNumero;
        exponente = int(expNeg ? -x : x);
    }
    if (i != t.size()) return Lectura::NoEsNumero;
    return DesdeCifras(neg, enteros, decimales, exponente, valor);
}

Importe Importe::DesdeTexto(const QString& texto, bool* ok) {
    Importe valor;
    const Lectura l = Leer(texto, valor);
    if (ok) *ok = l == Lectura::Bien;
    return valor;
}

Importe Importe::Desde(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return Importe();
    if (v.metaType() == QMetaType::fromType<Importe>()) return v.value<Importe>();
    switch (v.metaType().id()) {
    case QMetaType::ULongLong:
        if (v.toULongLong() > qulonglong(INT64_MAX)) FueraDeRango();
        return Importe(v.toLongLong());
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool: case QMetaType::Char:
        return Importe(v.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return DesdeDouble(v.toDouble());
    default: {
        Importe valor;
        if (Leer(v.toString(), valor) == Lectura::FueraDeRango) FueraDeRango();
        return valor;
    }
    }
}

Importe Importe::Redondear(int decimales, Mitades mitades) const {
    if (decimales >= 4) return *this;
    if (decimales < 0) decimales = 0;
    int64_t paso = 1;
    for (int i = decimales; i < 4; ++i) paso *= 10;
    return DesdeDiezmilesimos128(cocienteRedondeado(v_, paso, mitades) * paso);
}

Importe Importe::operator*(Importe o) const {
    return DesdeDiezmilesimos128(cocienteRedondeado(__int128(v_) * o.v_, Escala));
}

Importe Importe::operator/(Importe o) const {
    if (o.v_ == 0) throw ErrorErp(11, QStringLiteral("División por cero"), QStringLiteral("Importe"));
    return DesdeDiezmilesimos128(cocienteRedondeado(__int128(v_) * Escala, o.v_));
}

Importe Importe::Dividir(Importe divisor, int decimales, Mitades mitades) const {
    return Proporcion(*this, Importe(1), divisor, decimales, mitades);
}

Importe Importe::Proporcion(Importe a, Importe b, Importe c, int decimales, Mitades mitades) {
    if (c.v_ == 0) throw ErrorErp(11, QStringLiteral("División por cero"), QStringLiteral("Importe"));
    if (decimales < 0) decimales = 0;
    if (decimales > 4) decimales = 4;
    int64_t paso = 1;   // diezmilésimos de la última cifra pedida
    for (int i = decimales; i < 4; ++i) paso *= 10;
    // (A/10^4)(B/10^4)/(C/10^4) en pasos de 10^-decimales es A·B / (C·paso): el producto de dos
    // enteros de 64 bits y el divisor (a lo sumo 2^63 · 10^4) caben en 128 bits, sin redondeos.
    const __int128 q = cocienteRedondeado(__int128(a.v_) * b.v_, __int128(c.v_) * paso, mitades);
    const __int128 tope = __int128(INT64_MAX) / paso;
    if (q > tope || q < -tope) FueraDeRango(QStringLiteral("El resultado de la división"));
    return DesdeDiezmilesimos(int64_t(q * paso));
}

QString Importe::Texto(int decimales) const {
    if (decimales < 0) decimales = 0;
    if (decimales > 4) decimales = 4;
    int64_t paso = 1;
    for (int i = decimales; i < 4; ++i) paso *= 10;
    // En 128 bits: redondeado, el mayor importe pasa de 64 (922337203685478 sin decimales).
    const __int128 r = cocienteRedondeado(v_, paso) * paso;
    const __int128 a = r < 0 ? -r : r;
    // Armado a mano (sin arg): los listados y las grillas grandes lo llaman por cada importe.
    QString s;
    s.reserve(24);
    if (r < 0) s += QLatin1Char('-');
    s += QString::number(qulonglong(a / Escala));
    if (decimales > 0) {
        s += QLatin1Char('.');
        int64_t frac = int64_t(a % Escala);
        char cifras[4];
        for (int i = 3; i >= 0; --i) {
            cifras[i] = char('0' + frac % 10);
            frac /= 10;
        }
        s += QLatin1String(cifras, decimales);
    }
    return s;
}

QString Importe::Formato() const {
    // Las cifras de Texto(2) con la coma cada tres, copiadas una vez.
    const QString t = Texto(2);
    const bool neg = t.startsWith('-');
    const qsizetype punto = t.indexOf('.');
    const qsizetype desde = neg ? 1 : 0;
    const qsizetype cifras = punto - desde;
    QString r;
    r.reserve(t.size() + cifras / 3);
    if (neg) r += QLatin1Char('-');
    for (qsizetype i = 0; i < cifras; ++i) {
        if (i > 0 && (cifras - i) % 3 == 0) r += QLatin1Char(',');
        r += t.at(desde + i);
    }
    r += QStringView(t).mid(punto);
    return r;
}
