#pragma once
// Cuentas exactas de los precios y de los impresos de comprobantes: un valor es un entero de 128
// bits con su escala (v / 10^e), así un producto de importes de cuatro decimales se redondea una
// sola vez, al final, igual en cualquier motor de base de datos.
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include <algorithm>
#include <utility>

namespace basPrecioExacto {

/// Un valor exacto: v / 10^e. Las cuentas de abajo arman a lo sumo e = 14 (un importe de cuatro
/// decimales por una tasa de seis y otro importe); hasta e = 23, un v que no cabe en 128 bits vale
/// más de 1.7e15, más que cualquier importe: una cuenta que se sale de 128 bits es un importe que no
/// cabe y se rechaza (ErrorErp, Importe::ErrorFueraDeRango), nunca se da vuelta.
struct PrecioExacto {
    __int128 v = 0;
    int e = 4;
};

inline __int128 DiezALa(int n) {
    if (n < 0 || n > 38) Importe::FueraDeRango();
    __int128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

inline PrecioExacto ExactoDe(const Importe& i) { return {i.Diezmilesimos(), 4}; }

inline PrecioExacto operator+(PrecioExacto a, PrecioExacto b) {
    if (a.e < b.e) std::swap(a, b);
    __int128 r = 0;
    if (__builtin_add_overflow(a.v, Importe::Producto128(b.v, DiezALa(a.e - b.e)), &r)) Importe::FueraDeRango(QStringLiteral("La suma"));
    return {r, a.e};
}

inline PrecioExacto operator*(PrecioExacto a, PrecioExacto b) { return {Importe::Producto128(a.v, b.v), a.e + b.e}; }

/// a × (1 + tasa / 100).
inline PrecioExacto ConIvaExacto(const Importe& a, const Importe& tasa) {
    return ExactoDe(a) * PrecioExacto{__int128(1000000) + tasa.Diezmilesimos(), 6};
}

/// a × porcentaje / 100.
inline PrecioExacto PorcentajeExacto(const Importe& a, const Importe& porcentaje) {
    return ExactoDe(a) * PrecioExacto{porcentaje.Diezmilesimos(), 6};
}

enum class Mitades { AlPar, LejosDeCero };

/// n / d redondeado al entero (d > 0): las mitades al par o lejos de cero. El resto se compara con
/// lo que le falta al divisor, sin duplicarlo (2 × resto podría no caber).
inline __int128 CocienteEntero(__int128 n, __int128 d, Mitades m) {
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 resto = r < 0 ? -r : r;
    const __int128 falta = d - resto;
    if (resto > falta || (resto == falta && (m == Mitades::LejosDeCero || q % 2 != 0))) q += n < 0 ? -1 : 1;
    return q;
}

/// Redondeo a `decimales` (0 a 4): las mitades al par (la conversión a moneda) o lejos de cero (el
/// formato "#######0.0000" y los redondeos de los impresos). Un resultado que no cabe en un importe
/// lanza ErrorErp (Importe::ErrorFueraDeRango).
inline Importe RedondeoPrecio(const PrecioExacto& x, int decimales, Mitades m) {
    decimales = std::clamp(decimales, 0, 4);
    if (x.e <= decimales) return Importe::DesdeDiezmilesimos128(Importe::Producto128(x.v, DiezALa(4 - x.e)));
    const __int128 q = CocienteEntero(x.v, DiezALa(x.e - decimales), m);
    return Importe::DesdeDiezmilesimos128(Importe::Producto128(q, DiezALa(4 - decimales)));
}

inline Importe MonedaPrecio(const PrecioExacto& x) { return RedondeoPrecio(x, 4, Mitades::AlPar); }
inline Importe CuatroDecimalesPrecio(const PrecioExacto& x) { return RedondeoPrecio(x, 4, Mitades::LejosDeCero); }

/// a × b redondeado una sola vez a `decimales`, las mitades lejos de cero.
inline Importe ProductoRedondeado(const Importe& a, const Importe& b, int decimales) {
    return RedondeoPrecio(ExactoDe(a) * ExactoDe(b), decimales, Mitades::LejosDeCero);
}

/// a / b redondeado una sola vez a `decimales`, las mitades lejos de cero (o al par). Dividir por 0
/// lanza ErrorErp (11) y un cociente que no cabe en un importe, ErrorErp (Importe::ErrorFueraDeRango).
inline Importe CocienteRedondeado(const Importe& a, const Importe& b, int decimales, Mitades m = Mitades::LejosDeCero) {
    if (b.EsCero()) throw ErrorErp(11, QStringLiteral("División por cero"), QStringLiteral("basPrecioExacto"));
    decimales = std::clamp(decimales, 0, 4);
    __int128 n = __int128(a.Diezmilesimos()) * DiezALa(decimales);
    __int128 d = b.Diezmilesimos();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Importe::DesdeDiezmilesimos128(Importe::Producto128(CocienteEntero(n, d, m), DiezALa(4 - decimales)));
}

} // namespace basPrecioExacto
