// Las cuentas exactas de los importes (Importe) y de los precios (basPrecioExacto) con operandos al
// azar: cada una da el resultado exacto redondeado una vez por su regla (calculado acá en 128 bits,
// donde ningún producto de dos importes se sale) o se rechaza con un ErrorErp, nunca un valor dado
// vuelta.
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "invoicing/PrecioExacto.h"
#include <cstring>
#include <optional>

namespace {

using i128 = __int128;

enum class Mitad { Lejos, Par };

/// n / d redondeado a entero (d != 0).
i128 Cociente(i128 n, i128 d, Mitad m) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    i128 q = n / d;
    const i128 r = n % d;
    const i128 doble = 2 * (r < 0 ? -r : r);
    if (doble > d || (doble == d && (m == Mitad::Lejos || q % 2 != 0))) q += n < 0 ? -1 : 1;
    return q;
}

i128 Potencia(int n) {
    i128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

/// Un resultado en diezmilésimos: nullopt si un importe no lo puede tener.
std::optional<int64_t> Cabe(i128 v) {
    if (v > INT64_MAX || v < -i128(INT64_MAX)) return std::nullopt;
    return int64_t(v);
}

QString Texto(i128 v) {
    const bool neg = v < 0;
    QString s;
    if (v == 0) s = QStringLiteral("0");
    while (v != 0) {
        const int c = int(v % 10);
        s.prepend(QChar('0' + (c < 0 ? -c : c)));
        v /= 10;
    }
    return (neg ? QStringLiteral("-") : QString()) + s;
}

/// Compara la cuenta con lo esperado: el valor, o un rechazo si no cabe.
template <typename F>
void Cuenta(const char* nombre, const QString& operandos, std::optional<int64_t> esperado, F&& cuenta) {
    if (Fuzz::Omitida(QLatin1String(nombre))) return;
    std::optional<int64_t> obtenido;
    QString rechazo;
    try {
        obtenido = cuenta().Diezmilesimos();
    } catch (const ErrorErp& e) {
        rechazo = e.Description;
        if (rechazo.isEmpty()) Fuzz::Falla("aritmetica", QStringLiteral("%1(%2): rechazo sin motivo").arg(QLatin1String(nombre), operandos));
    }
    if (obtenido && !esperado)
        Fuzz::Falla("aritmetica", QStringLiteral("%1(%2) da %3 y el resultado no cabe en un importe").arg(QLatin1String(nombre), operandos, Texto(*obtenido)));
    if (!obtenido && esperado)
        Fuzz::Falla("aritmetica", QStringLiteral("%1(%2) se rechaza (%3) y da %4").arg(QLatin1String(nombre), operandos, rechazo, Texto(*esperado)));
    if (obtenido && *obtenido != *esperado)
        Fuzz::Falla("aritmetica", QStringLiteral("%1(%2) da %3 en lugar de %4").arg(QLatin1String(nombre), operandos, Texto(*obtenido), Texto(*esperado)));
}

/// Un operando de 64 bits de la entrada, de magnitud elegida por su primer byte.
int64_t Operando(const uint8_t*& p, const uint8_t* fin) {
    uint8_t corrimiento = 0;
    int64_t v = 0;
    if (p < fin) corrimiento = *p++;
    const size_t n = std::min<size_t>(sizeof v, size_t(fin - p));
    std::memcpy(&v, p, n);
    p += n;
    return v >> (corrimiento % 64);
}

} // namespace

ERP_OBJETIVO(aritmetica) {
    const uint8_t* p = datos;
    const uint8_t* const fin = datos + largo;
    const uint8_t elige = p < fin ? *p++ : 0;
    int64_t a = Operando(p, fin), b = Operando(p, fin), c = Operando(p, fin);
    // INT64_MIN no es un importe: el programa nunca lo arma (DesdeDiezmilesimos lo toma tal cual).
    if (a == INT64_MIN) a = -INT64_MAX;
    if (b == INT64_MIN) b = -INT64_MAX;
    if (c == INT64_MIN) c = -INT64_MAX;
    const Importe A = Importe::DesdeDiezmilesimos(a), B = Importe::DesdeDiezmilesimos(b), C = Importe::DesdeDiezmilesimos(c);
    const int decimales = elige % 5;
    const Mitad mitad = elige & 0x08 ? Mitad::Par : Mitad::Lejos;
    const Importe::Mitades mitades = mitad == Mitad::Par ? Importe::Mitades::AlPar : Importe::Mitades::LejosDeCero;
    const i128 paso = Potencia(4 - decimales);
    const QString ops = QStringLiteral("%1, %2, %3; %4 decimales%5").arg(Texto(a), Texto(b), Texto(c)).arg(decimales).arg(mitad == Mitad::Par ? QStringLiteral(" al par") : QString());

    // Importe.
    Cuenta("suma", ops, Cabe(i128(a) + b), [&] { return A + B; });
    Cuenta("resta", ops, Cabe(i128(a) - b), [&] { return A - B; });
    Cuenta("opuesto", ops, Cabe(-i128(a)), [&] { return -A; });
    Cuenta("producto", ops, Cabe(Cociente(i128(a) * b, 10000, Mitad::Lejos)), [&] { return A * B; });
    Cuenta("por entero", ops, Cabe(i128(a) * c), [&] { return A * c; });
    Cuenta("redondeo", ops, Cabe(Cociente(a, paso, mitad) * paso), [&] { return A.Redondear(decimales, mitades); });
    if (b != 0) {
        Cuenta("cociente", ops, Cabe(Cociente(i128(a) * 10000, b, Mitad::Lejos)), [&] { return A / B; });
        Cuenta("Dividir", ops, Cabe(Cociente(i128(a) * 10000, i128(b) * paso, mitad) * paso), [&] { return A.Dividir(B, decimales, mitades); });
    }
    if (c != 0)
        Cuenta("Proporcion", ops, Cabe(Cociente(i128(a) * b, i128(c) * paso, mitad) * paso),
               [&] { return Importe::Proporcion(A, B, C, decimales, mitades); });

    // basPrecioExacto: los valores exactos en 128 bits y su redondeo a un importe.
    using namespace basPrecioExacto;
    const Mitades m = mitad == Mitad::Par ? Mitades::AlPar : Mitades::LejosDeCero;
    // a × (1 + b / 100) = a × (10^6 + b) / 10^6, en diezmilésimos.
    const i128 conIva = i128(a) * (i128(1000000) + b);
    Cuenta("basPrecioExacto::ConIvaExacto", ops, Cabe(Cociente(conIva, i128(1000000) * paso, mitad) * paso),
           [&] { return RedondeoPrecio(ConIvaExacto(A, B), decimales, m); });
    Cuenta("basPrecioExacto::PorcentajeExacto", ops, Cabe(Cociente(i128(a) * b, i128(1000000) * paso, mitad) * paso),
           [&] { return RedondeoPrecio(PorcentajeExacto(A, B), decimales, m); });
    Cuenta("basPrecioExacto::suma exacta", ops, Cabe(Cociente(conIva + i128(c) * 1000000, i128(1000000) * paso, mitad) * paso),
           [&] { return RedondeoPrecio(ConIvaExacto(A, B) + ExactoDe(C), decimales, m); });
    Cuenta("basPrecioExacto::ExactoDe", ops, Cabe(Cociente(a, paso, mitad) * paso), [&] { return RedondeoPrecio(ExactoDe(A), decimales, m); });
    Cuenta("basPrecioExacto::ProductoRedondeado", ops, Cabe(Cociente(i128(a) * b, i128(10000) * paso, Mitad::Lejos) * paso),
           [&] { return ProductoRedondeado(A, B, decimales); });
    if (b != 0)
        Cuenta("basPrecioExacto::CocienteRedondeado", ops, Cabe(Cociente(i128(a) * Potencia(decimales), b, mitad) * paso),
               [&] { return CocienteRedondeado(A, B, decimales, m); });
    return 0;
}
