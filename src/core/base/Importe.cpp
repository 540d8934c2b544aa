#include "core/base/Importe.h"
#include "core/base/ErrorErp.h"
#include <QLocale>
#include <algorithm>
#include <charconv>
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
constexpr __int128 Maximo128 = ~(__int128(1) << 127);

// cifras × 10^exponente (cifras de '0' a '9') en unidades de 10^-decimales, redondeado una sola vez:
// las cifras que sobran a la derecha deciden el redondeo (la primera y si alguna de las demás no es
// cero), así no hace falta armar el número entero. false si el resultado pasa de `tope`.
bool escalarCifras(std::string_view cifras, int64_t exponente, int decimales, Importe::Mitades mitades, __int128 tope,
                   __int128& r) {
    r = 0;
    size_t desde = 0;
    while (desde < cifras.size() && cifras[desde] == '0') ++desde;
    cifras.remove_prefix(desde);
    if (cifras.empty()) return true;
    const int64_t largo = int64_t(cifras.size());
    // Más allá de estos exponentes el resultado ya no cambia (todo sobra, o no cabe): se acotan.
    exponente = std::clamp<int64_t>(exponente, -(largo + 64), 64);
    const int64_t corrimiento = exponente + decimales;   // cifras × 10^corrimiento unidades
    // Las cifras enteras del resultado: más de 39 no caben en 128 bits.
    if (largo + corrimiento > 39) return false;
    const int64_t quedan = corrimiento >= 0 ? largo : largo + corrimiento;   // cifras que quedan
    for (int64_t i = 0; i < quedan; ++i) {
        const int c = cifras[size_t(i)] - '0';
        if (r > (tope - c) / 10) return false;
        r = r * 10 + c;
    }
    for (int64_t i = 0; i < corrimiento; ++i) {
        if (r > tope / 10) return false;
        r *= 10;
    }
    if (corrimiento < 0) {
        // La primera cifra que sobra y las siguientes.
        const int64_t primera = quedan;   // puede ser negativa: todas las cifras sobran y hay ceros antes
        const int siguiente = primera >= 0 ? cifras[size_t(primera)] - '0' : 0;
        bool resto = false;
        for (int64_t i = std::max<int64_t>(primera + 1, 0); i < largo && !resto; ++i) resto = cifras[size_t(i)] != '0';
        if (primera < 0) resto = true;   // hay cifras (no todas cero) más allá de la primera que sobra
        const bool sube = siguiente > 5 || (siguiente == 5 && (mitades == Importe::Mitades::LejosDeCero || resto || r % 2 != 0));
        if (sube) {
            if (r >= tope) return false;
            ++r;
        }
    }
    return true;
}

// d en unidades de 10^-decimales desde su forma decimal más corta, redondeado lejos de cero.
bool escaladoDeDouble(double d, int decimales, __int128 tope, __int128& r) {
    r = 0;
    if (!std::isfinite(d)) return false;
    const double a = std::fabs(d);
    static constexpr double potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    decimales = std::clamp(decimales, 0, 18);
    // El producto por 10^decimales y la forma más corta de d difieren en menos de dos unidades de la
    // última cifra del producto: lejos de una mitad redondean al mismo entero, sin escribir d.
    const double y = a * potencias[decimales];
    if (y < 4503599627370496.0) {   // 2^52: el producto todavía tiene fracción
        const int64_t piso = int64_t(y);
        const double fraccion = y - double(piso);
        // y · 2^-50 es al menos cuatro unidades de la última cifra de y.
        if (std::fabs(fraccion - 0.5) > y * 0x1p-50) {
            r = __int128(fraccion > 0.5 ? piso + 1 : piso);
            if (r > tope) return false;
            if (d < 0) r = -r;
            return true;
        }
    }
    // Cerca de una mitad (o muy grande): las cifras de la forma más corta, exactas.
    char texto[64];
    const std::to_chars_result e = std::to_chars(texto, texto + sizeof texto, a);
    if (e.ec != std::errc()) return false;
    std::string_view t(texto, size_t(e.ptr - texto));
    int64_t exponente = 0;
    if (const size_t p = t.find('e'); p != std::string_view::npos) {
        const std::string_view x = t.substr(p + 1);
        int n = 0;
        std::from_chars(x.data() + (x.front() == '+' ? 1 : 0), x.data() + x.size(), n);
        exponente = n;
        t = t.substr(0, p);
    }
    char cifras[64];
    size_t n = 0;
    for (char c : t) {
        if (c == '.') continue;
        cifras[n++] = c;
    }
    if (const size_t p = t.find('.'); p != std::string_view::npos) exponente -= int64_t(t.size() - p - 1);
    if (!escalarCifras(std::string_view(cifras, n), exponente, decimales, Importe::Mitades::LejosDeCero, tope, r)) return false;
    if (d < 0) r = -r;
    return true;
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
    __int128 r = 0;
    return escaladoDeDouble(d, 4, INT64_MAX, r);
}

bool Importe::EscaladoDeDouble(double d, int decimales, __int128& valor) {
    return escaladoDeDouble(d, decimales, Maximo128, valor);
}

Importe Importe::DesdeDouble(double d) {
    if (std::isnan(d)) return Importe();
    __int128 r = 0;
    if (!escaladoDeDouble(d, 4, INT64_MAX, r)) FueraDeRango();
    return DesdeDiezmilesimos(int64_t(r));
}

Importe::Lectura Importe::DesdeCifras(std::string_view cifras, int64_t exponente, bool negativo, Mitades mitades, Importe& valor) {
    valor = Importe();
    if (cifras.empty() || !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Lectura::NoEsNumero;
    __int128 r = 0;
    if (!escalarCifras(cifras, exponente, 4, mitades, INT64_MAX, r)) return Lectura::FueraDeRango;
    valor = DesdeDiezmilesimos(negativo ? -int64_t(r) : int64_t(r));
    return Lectura::Bien;
}

__int128 Importe::Producto128(__int128 a, __int128 b, const QString& sujeto) {
    __int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) FueraDeRango(sujeto);
    return r;
}

double Importe::DoubleGrande() const {
    // Más allá de 2^53 el entero ya no es exacto en un double: el texto decimal da el más cercano.
    const QByteArray t = Texto(4).toLatin1();
    double d = 0;
    std::from_chars(t.constData(), t.constData() + t.size(), d);
    return d;
}

bool Importe::VuelveDeDouble() const {
    // Quince cifras significativas vuelven siempre de un double.
    if (v_ < 1000000000000000LL && v_ > -1000000000000000LL) return true;
    __int128 r = 0;
    return escaladoDeDouble(ToDouble(), 4, INT64_MAX, r) && r == v_;
}

Importe::Lectura Importe::DesdeCifras(bool negativo, QStringView enteros, QStringView decimales, int exponente, Importe& valor) {
    // Las cifras de los dos lados de la coma, seguidas, con la coma corrida al final.
    std::string cifras;
    cifras.reserve(size_t(enteros.size() + decimales.size()));
    for (QStringView parte : {enteros, decimales})
        for (QChar c : parte) cifras.push_back(c.unicode() < 128 ? char(c.unicode()) : 'x');
    if (cifras.empty()) {
        valor = Importe();
        return Lectura::Bien;
    }
    return DesdeCifras(cifras, int64_t(exponente) - decimales.size(), negativo, Mitades::LejosDeCero, valor);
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
