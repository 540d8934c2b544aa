#pragma once
// La lectura exacta de un número decimal escrito, para comparar con ella lo que leen los lectores
// del programa: cifras y exponente enteros, sin double, con el redondeo a diezmilésimos hecho
// cifra por cifra.
#include <QString>
#include <cstdint>
#include <optional>

namespace Fuzz {

/// Un número escrito: (-1 si negativo) × cifras × 10^exponente.
struct Decimal {
    bool negativo = false;
    QString cifras;        // sin ceros a la izquierda; vacío = 0
    qint64 exponente = 0;
};

enum class Mitades { LejosDeCero, AlPar };

/// `texto` entero (sin blancos alrededor) como número: signo opcional, cifras '0' a '9' con un
/// separador decimal (uno de `separadores`) opcional y al menos una cifra, y con `exponente` una
/// "e" o "E" con signo opcional y cifras. nullopt si el texto no es exactamente eso.
std::optional<Decimal> LeerDecimal(const QString& texto, const QString& separadores, bool exponente);
/// El número en diezmilésimos, redondeado una vez; nullopt si no cabe en un importe (de
/// -INT64_MAX a INT64_MAX).
std::optional<int64_t> Diezmilesimos(const Decimal& d, Mitades m = Mitades::LejosDeCero);

} // namespace Fuzz
