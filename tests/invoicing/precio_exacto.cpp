// Las cuentas exactas de los precios (invoicing/PrecioExacto.h): cada resultado es el exacto,
// redondeado una sola vez, o se rechaza con el mensaje del programa; nunca un valor dado vuelta.
#include "EntornoPrueba.h"
#include "invoicing/PrecioExacto.h"
#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <string>

using namespace basPrecioExacto;

namespace {

const QString MayorImporte = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, "
                                            "en más o en menos");

/// Cifras decimales de un entero sin signo.
std::string CifrasDe(unsigned __int128 v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

/// a × b de dos enteros decimales sin signo, a mano (sin límite de cifras).
std::string Multiplicar(const std::string& a, const std::string& b) {
    std::string r(a.size() + b.size(), '0');
    for (size_t i = a.size(); i-- > 0;) {
        int lleva = 0;
        for (size_t j = b.size(); j-- > 0;) {
            const int x = (r[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + lleva;
            r[i + j + 1] = char('0' + x % 10);
            lleva = x / 10;
        }
        r[i] = char(r[i] + lleva);
    }
    return r;
}

/// El producto exacto de los factores (diezmilésimos, escala 4 cada uno) redondeado a `decimales`,
/// como texto de cuatro decimales, o "no cabe": con cifras de cualquier largo, sin 128 bits.
QString ProductoEsperado(const std::vector<Importe>& factores, int decimales, Importe::Mitades m) {
    std::string cifras = "1";
    bool negativo = false;
    for (const Importe& f : factores) {
        const int64_t d = f.Diezmilesimos();
        negativo = negativo != (d < 0);
        cifras = Multiplicar(cifras, CifrasDe(d < 0 ? (unsigned __int128)(-__int128(d)) : (unsigned __int128)d));
    }
    // El valor es cifras / 10^(4 n); redondeado a `decimales` son (cifras / 10^(4 n - decimales)) unidades.
    const int64_t exponente = -4 * int64_t(factores.size()) - (4 - decimales);
    Importe unidades;
    if (Importe::DesdeCifras(cifras, exponente, negativo, m, unidades) != Importe::Lectura::Bien) return QStringLiteral("no cabe");
    __int128 paso = 1;
    for (int i = decimales; i < 4; ++i) paso *= 10;
    const __int128 d = __int128(unidades.Diezmilesimos()) * paso;
    if (d > INT64_MAX || d < -__int128(INT64_MAX)) return QStringLiteral("no cabe");
    return Importe::DesdeDiezmilesimos(int64_t(d)).Texto(4);
}

QString Resultado(const std::function<Importe()>& cuenta, QString* descripcion = nullptr) {
    try {
        return cuenta().Texto(4);
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Importe::ErrorFueraDeRango) << e.Description.toStdString();
        if (descripcion) *descripcion = e.Description;
        return QStringLiteral("no cabe");
    }
}

Importe I(const char* t) { return Importe::DesdeTexto(QLatin1String(t)); }

} // namespace

// Las cifras de la pantalla de artículos, del análisis de costos y de los impresos: antes se daban
// vuelta al cortar 128 bits a 64 (-755,674,407,370,955.16, -844,674,407,370,955.16).
TEST(PrecioExacto, UnResultadoQueNoCabeSeRechazaNuncaSeDaVuelta) {
    const Importe maximo = Importe::Maximo();
    const struct {
        const char* cuenta;
        std::function<Importe()> hacer;
        const char* cuatro;
    } casos[] = {
        {"900000000000000 con IVA 21 %", [] { return MonedaPrecio(ConIvaExacto(I("900000000000000"), I("21"))); }, "no cabe"},
        {"762000000000000 con IVA 21 %", [] { return MonedaPrecio(ConIvaExacto(I("762000000000000"), I("21"))); },
         "922020000000000.0000"},
        {"mano de obra 1000000000000 × 1000", [] { return RedondeoPrecio(ExactoDe(I("1000000000000")) * ExactoDe(I("1000")), 2, Mitades::AlPar); },
         "no cabe"},
        {"mano de obra 922337203685 × 1000", [] { return RedondeoPrecio(ExactoDe(I("922337203685")) * ExactoDe(I("1000")), 2, Mitades::AlPar); },
         "922337203685000.0000"},
        {"máximo × 1 a centavos", [&] { return ProductoRedondeado(maximo, Importe(1), 2); }, "922337203685477.5800"},
        {"máximo × 1 a pesos", [&] { return ProductoRedondeado(maximo, Importe(1), 0); }, "no cabe"},
        {"máximo × máximo × máximo", [&] { return RedondeoPrecio(ExactoDe(maximo) * ExactoDe(maximo) * ExactoDe(maximo), 2, Mitades::LejosDeCero); },
         "no cabe"},
        {"-máximo × máximo × 0.0001", [&] { return RedondeoPrecio(ExactoDe(-maximo) * ExactoDe(maximo) * ExactoDe(I("0.0001")), 2, Mitades::LejosDeCero); },
         "no cabe"},
        {"máximo + máximo con IVA 0", [&] { return MonedaPrecio(ExactoDe(maximo) + ConIvaExacto(maximo, Importe())); }, "no cabe"},
        {"máximo / 0.0001", [&] { return CocienteRedondeado(maximo, I("0.0001"), 2); }, "no cabe"},
        {"máximo / -1", [&] { return CocienteRedondeado(maximo, Importe(-1), 4); }, "-922337203685477.5807"},
        {"1 / 3 a tres decimales", [] { return CocienteRedondeado(Importe(1), Importe(3), 3); }, "0.3330"},
        {"-2.5 / 1 a pesos, al par", [] { return CocienteRedondeado(I("-2.5"), Importe(1), 0, Mitades::AlPar); }, "-2.0000"},
        {"-2.5 / 1 a pesos", [] { return CocienteRedondeado(I("-2.5"), Importe(1), 0); }, "-3.0000"},
    };
    for (const auto& c : casos) EXPECT_EQ(Resultado(c.hacer), QLatin1String(c.cuatro)) << c.cuenta;
    QString descripcion;
    Resultado([] { return MonedaPrecio(ConIvaExacto(I("900000000000000"), I("21"))); }, &descripcion);
    EXPECT_EQ(descripcion, "El importe" + MayorImporte);
    EXPECT_EQ(NumeroDeError([] { CocienteRedondeado(Importe(1), Importe(), 2); }), 11);
}

// Al azar, de los centavos al borde del rango: cada cuenta da el producto exacto (calculado a mano,
// con todas sus cifras) redondeado una sola vez, o el rechazo.
TEST(PrecioExacto, LasCuentasAlAzarDanElExactoRedondeadoOElRechazo) {
    QRandomGenerator azar(157);
    auto importe = [&] {
        // Magnitudes parejas en cifras: de un diezmilésimo a todo el rango.
        const int cifras = 1 + int(azar.bounded(19));
        qint64 tope = 1;
        for (int i = 0; i < cifras && tope < INT64_MAX / 10; ++i) tope *= 10;
        const qint64 v = azar.bounded(std::min<qint64>(tope, INT64_MAX));
        return Importe::DesdeDiezmilesimos(azar.bounded(2) ? v : -v);
    };
    for (int i = 0; i < 4000; ++i) {
        const Importe a = importe(), b = importe(), c = importe();
        const int decimales = int(azar.bounded(5));
        const auto m = azar.bounded(2) ? Mitades::AlPar : Mitades::LejosDeCero;
        const auto mi = m == Mitades::AlPar ? Importe::Mitades::AlPar : Importe::Mitades::LejosDeCero;
        const std::string traza = (a.Texto(4) + " × " + b.Texto(4) + " × " + c.Texto(4) + " a " + QString::number(decimales)).toStdString();
        ASSERT_EQ(Resultado([&] { return RedondeoPrecio(ExactoDe(a) * ExactoDe(b), decimales, m); }),
                  ProductoEsperado({a, b}, decimales, mi))
            << traza;
        ASSERT_EQ(Resultado([&] { return RedondeoPrecio(ExactoDe(a) * ExactoDe(b) * ExactoDe(c), decimales, m); }),
                  ProductoEsperado({a, b, c}, decimales, mi))
            << traza;
        ASSERT_EQ(Resultado([&] { return ProductoRedondeado(a, b, decimales); }),
                  ProductoEsperado({a, b}, decimales, Importe::Mitades::LejosDeCero))
            << traza;
    }
}
