#pragma once
// Importe: cantidad de dinero en diezmilésimos (la precisión del tipo moneda del sistema
// original) sobre un entero de 64 bits. Nunca double: el comprobante, el libro de IVA, el
// archivo para la AFIP y la autorización electrónica tienen que llevar los mismos centavos.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <compare>
#include <string>
#include <string_view>

class Importe {
public:
    static constexpr int64_t Escala = 10000;

    /// A dónde va una mitad justa al redondear: lejos de cero (0.005 da 0.01, la regla general
    /// del programa) o a la cifra par (0.005 da 0.00, 0.015 da 0.02), donde la regla lo pide.
    enum class Mitades { LejosDeCero, AlPar };

    /// Número del ErrorErp de una cifra que un importe no puede tener (el desborde).
    static constexpr int32_t ErrorFueraDeRango = 6;

    constexpr Importe() = default;
    /// Desde un entero de pesos (o unidades). Uno fuera del rango lanza ErrorErp (ErrorFueraDeRango).
    constexpr Importe(int pesos) : v_(int64_t(pesos) * Escala) {}
    constexpr Importe(long long pesos) : v_(PesosEnRango(pesos) * Escala) {}
    static constexpr Importe DesdeDiezmilesimos(int64_t d) { Importe i; i.v_ = d; return i; }
    /// Desde el resultado de una cuenta en 128 bits (diezmilésimos): uno que no cabe en un importe
    /// lanza ErrorErp (ErrorFueraDeRango), nunca se corta a 64 bits.
    static Importe DesdeDiezmilesimos128(__int128 d);
    /// Desde un double (valores de SQLite, cálculos ajenos): su forma decimal más corta (la que
    /// vuelve a dar el mismo double: 45035996273704.97, no 45035996273704.96875) redondeada una sola
    /// vez a cuatro decimales, la mitad lejos de cero. NaN da 0; un infinito o un valor fuera del
    /// rango lanza ErrorErp (ErrorFueraDeRango).
    static Importe DesdeDouble(double d);
    /// Si un double finito cabe en un importe (redondeado a cuatro decimales).
    static bool Cabe(double d);
    /// Un double en unidades de 10^-decimales (0 a 18) desde su forma decimal más corta, redondeado
    /// una sola vez (mitad lejos de cero), en 128 bits: false si es NaN, infinito o no cabe.
    static bool EscaladoDeDouble(double d, int decimales, __int128& valor);
    /// Desde cifras decimales: `cifras` (solo '0' a '9', al menos una) × 10^exponente, con su signo,
    /// redondeado una sola vez a cuatro decimales con la regla de las mitades pedida, por largas que
    /// sean las cifras y el exponente. Bien, NoEsNumero (una cifra que no es de '0' a '9') o
    /// FueraDeRango; fuera de Bien, `valor` queda en 0.
    enum class Lectura;   // (abajo, con Leer)
    static Lectura DesdeCifras(std::string_view cifras, int64_t exponente, bool negativo, Mitades mitades, Importe& valor);
    /// a × b de una cuenta exacta en 128 bits (diezmilésimos por tasas, cantidades, días): un
    /// producto que no cabe en 128 bits, mucho más grande que cualquier importe, lanza ErrorErp
    /// (ErrorFueraDeRango) con `sujeto`, nunca se da vuelta.
    static __int128 Producto128(__int128 a, __int128 b, const QString& sujeto = QStringLiteral("El importe"));
    /// Si el double más cercano a este importe (ToDouble, como guarda SQLite un NUMERIC) se vuelve a
    /// leer como este mismo importe: siempre hasta 549.755.813.887,9999 y, con centavos, hasta
    /// 70.368.744.177.663,99.
    bool VuelveDeDouble() const;
    /// El mayor importe (922.337.203.685.477,5807); el menor es su opuesto.
    static constexpr Importe Maximo() { return DesdeDiezmilesimos(INT64_MAX); }
    /// Lo que da leer un texto: un importe, algo que no es un número, o un número que un importe no
    /// puede tener.
    enum class Lectura { Bien, NoEsNumero, FueraDeRango };
    /// Lee "1234.56", "-0,5" (coma o punto decimal, sin miles; más de cuatro decimales redondean una
    /// vez, la mitad lejos de cero; notación científica "1.5e3", exacta); vacío = 0. Solo '0' a '9' son
    /// cifras y el texto entero es el número (nunca se toma el comienzo). Fuera de Bien, `valor` queda en 0.
    static Lectura Leer(const QString& s, Importe& valor);
    /// El importe exacto de unas cifras ya separadas (solo '0' a '9'): `enteros` y `decimales` con la
    /// coma corrida `exponente` lugares a la derecha; más de cuatro decimales redondean una vez, la
    /// mitad lejos de cero. Fuera de Bien, `valor` queda en 0.
    static Lectura DesdeCifras(bool negativo, QStringView enteros, QStringView decimales, int exponente, Importe& valor);
    /// Leer sin el motivo: ok = false cuando el texto no es un número o queda fuera del rango.
    static Importe DesdeTexto(const QString& s, bool* ok = nullptr);
    /// Desde lo que venga en un QVariant (Importe, entero, double, texto, Null = 0). Un texto que no
    /// es un número da 0; un número que no cabe lanza ErrorErp (ErrorFueraDeRango).
    static Importe Desde(const QVariant& v);
    /// El mensaje de una cifra que no cabe, con su sujeto ("El importe \"1e20\""): "... es demasiado
    /// grande: el mayor importe que admite el programa es 922,337,203,685,477.58, en más o en menos".
    static QString DemasiadoGrande(const QString& sujeto);
    /// Lanza el ErrorErp (ErrorFueraDeRango) con ese mensaje.
    [[noreturn]] static void FueraDeRango(const QString& sujeto = QStringLiteral("El importe"));

    constexpr int64_t Diezmilesimos() const { return v_; }
    /// El double más cercano al importe (exacto en su redondeo también más allá de 2^53 diezmilésimos).
    double ToDouble() const {
        constexpr int64_t exacto = int64_t(1) << 53;   // hasta acá el cociente redondea una sola vez
        return v_ <= exacto && v_ >= -exacto ? double(v_) / double(Escala) : DoubleGrande();
    }

    /// Redondeo a centavos (mitad lejos de cero): la única regla de redondeo del programa
    /// para todo total que se compara, graba, imprime o se envía a la AFIP.
    Importe Centavos() const { return Redondear(2); }
    /// Redondeo a centavos con las mitades al centavo par (0.005 da 0.00, 0.015 da 0.02). Solo
    /// donde una regla pide expresamente las mitades al par.
    Importe CentavosPar() const { return Redondear(2, Mitades::AlPar); }
    /// Redondeo a n decimales (0 a 4), mitad lejos de cero salvo que se pida al par.
    Importe Redondear(int decimales, Mitades mitades = Mitades::LejosDeCero) const;

    /// Texto con punto decimal y n decimales, sin separador de miles ("1234.50").
    QString Texto(int decimales = 2) const;
    /// Texto con el formato de los listados "##,###,##0.00".
    QString Formato() const;

    // Las cuentas que se salen del rango lanzan ErrorErp (ErrorFueraDeRango): una suma no se da
    // vuelta en negativo.
    constexpr Importe operator-() const { return DesdeDiezmilesimos(-EnRango(v_)); }
    constexpr Importe operator+(Importe o) const {
        int64_t r = 0;
        if (__builtin_add_overflow(v_, o.v_, &r) || r == INT64_MIN) FueraDeRango(QStringLiteral("La suma"));
        return DesdeDiezmilesimos(r);
    }
    constexpr Importe operator-(Importe o) const {
        int64_t r = 0;
        if (__builtin_sub_overflow(v_, o.v_, &r) || r == INT64_MIN) FueraDeRango(QStringLiteral("La resta"));
        return DesdeDiezmilesimos(r);
    }
    Importe& operator+=(Importe o) { return *this = *this + o; }
    Importe& operator-=(Importe o) { return *this = *this - o; }
    /// Producto por una cantidad o un porcentaje también en diezmilésimos (redondeado).
    Importe operator*(Importe o) const;
    Importe operator*(int64_t n) const { return DesdeDiezmilesimos128(__int128(v_) * n); }
    /// Cociente redondeado a cuatro decimales; dividir por cero lanza ErrorErp. Donde el cociente
    /// se redondea a centavos, Dividir (un solo redondeo), no este seguido de Centavos().
    Importe operator/(Importe o) const;
    /// Cociente exacto redondeado una sola vez a `decimales` (0 a 4), mitad lejos de cero salvo que
    /// se pida al par: 38 / 1.21 (31.404958...) da 31.40, donde (38 / 1.21).Centavos() pasa por
    /// 31.4050 y da 31.41. Dividir por cero o un resultado fuera del rango de un importe lanzan ErrorErp.
    Importe Dividir(Importe divisor, int decimales, Mitades mitades = Mitades::LejosDeCero) const;
    /// a × b / c exacto, redondeado una sola vez a `decimales` (0 a 4), mitad lejos de cero salvo
    /// que se pida al par: para un importe por una tasa de cuatro decimales sobre un divisor, sin
    /// redondear el producto.
    static Importe Proporcion(Importe a, Importe b, Importe c, int decimales, Mitades mitades = Mitades::LejosDeCero);
    constexpr auto operator<=>(const Importe&) const = default;
    constexpr bool EsCero() const { return v_ == 0; }
    Importe Abs() const { return DesdeDiezmilesimos(v_ < 0 ? -v_ : v_); }

private:
    // Pesos que caben en un importe; los demás lanzan ErrorErp.
    static constexpr int64_t PesosEnRango(long long pesos) {
        if (pesos > INT64_MAX / Escala || pesos < -(INT64_MAX / Escala)) FueraDeRango();
        return pesos;
    }
    // El rango es simétrico: INT64_MIN no es un importe.
    static constexpr int64_t EnRango(int64_t d) {
        if (d == INT64_MIN) FueraDeRango();
        return d;
    }
    double DoubleGrande() const;
    int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Importe)
