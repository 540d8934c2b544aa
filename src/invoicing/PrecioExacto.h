#pragma once
// Cuentas exactas de los precios y de los impresos de comprobantes: un valor es un entero de 128
// bits con su escala (v / 10^e), así un producto de importes de cuatro decimales se redondea una
// sola vez, al final, igual en cualquier motor de base de datos.
#include "core/base/Importe.h"
#include <algorithm>
#include <utility>

namespace basPrecioExacto {

/// Un valor exacto: v / 10^e.
struct PrecioExacto {
    __int128 v = 0;
    int e = 4;
};

inline __int128 DiezALa(int n) {
    __int128 r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

inline PrecioExacto ExactoDe(const Importe& i) { return {i.Diezmilesimos(), 4}; }

inline PrecioExacto operator+(PrecioExacto a, PrecioExacto b) {
    if (a.e < b.e) std::swap(a, b);
    return {a.v + b.v * DiezALa(a.e - b.e), a.e};
}

inline PrecioExacto operator*(PrecioExacto a, PrecioExacto b) { return {a.v * b.v, a.e + b.e}; }

/// a × (1 + tasa / 100).
inline PrecioExacto ConIvaExacto(const Importe& a, const Importe& tasa) {
    return ExactoDe(a) * PrecioExacto{__int128(1000000) + tasa.Diezmilesimos(), 6};
}

/// a × porcentaje / 100.
inline PrecioExacto PorcentajeExacto(const Importe& a, const Importe& porcentaje) {
    return ExactoDe(a) * PrecioExacto{porcentaje.Diezmilesimos(), 6};
}

enum class Mitades { AlPar, LejosDeCero };

/// Redondeo a `decimales` (0 a 4): las mitades al par (la conversión a moneda) o lejos de cero (el
/// formato "#######0.0000" y los redondeos de los impresos).
inline Importe RedondeoPrecio(const PrecioExacto& x, int decimales, Mitades m) {
    decimales = std::clamp(decimales, 0, 4);
    if (x.e <= decimales) return Importe::DesdeDiezmilesimos(int64_t(x.v * DiezALa(4 - x.e)));
    const __int128 paso = DiezALa(x.e - decimales);
    __int128 q = x.v / paso;
    const __int128 r = x.v % paso;
    const __int128 doble = 2 * (r < 0 ? -r : r);
    const bool sube = doble > paso || (doble == paso && (m == Mitades::LejosDeCero || q % 2 != 0));
    if (sube) q += x.v < 0 ? -1 : 1;
    return Importe::DesdeDiezmilesimos(int64_t(q * DiezALa(4 - decimales)));
}

inline Importe MonedaPrecio(const PrecioExacto& x) { return RedondeoPrecio(x, 4, Mitades::AlPar); }
inline Importe CuatroDecimalesPrecio(const PrecioExacto& x) { return RedondeoPrecio(x, 4, Mitades::LejosDeCero); }

/// a × b redondeado una sola vez a `decimales`, las mitades lejos de cero.
inline Importe ProductoRedondeado(const Importe& a, const Importe& b, int decimales) {
    return RedondeoPrecio(ExactoDe(a) * ExactoDe(b), decimales, Mitades::LejosDeCero);
}

/// a / b redondeado una sola vez a `decimales`, las mitades lejos de cero; b no puede ser 0.
inline Importe CocienteRedondeado(const Importe& a, const Importe& b, int decimales) {
    decimales = std::clamp(decimales, 0, 4);
    __int128 n = __int128(a.Diezmilesimos()) * DiezALa(decimales);
    __int128 d = b.Diezmilesimos();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    const __int128 r = n % d;
    if (2 * (r < 0 ? -r : r) >= d) q += n < 0 ? -1 : 1;
    return Importe::DesdeDiezmilesimos(int64_t(q * DiezALa(4 - decimales)));
}

} // namespace basPrecioExacto
