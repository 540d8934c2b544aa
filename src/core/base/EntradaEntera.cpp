/*
 * Asks for a whole number until the answer is acceptable or the dialog is cancelled, and narrows a
 * 64-bit number to int. Formato reads the text and builds the notices; FueraDeLimites supplies the
 * reason when a number is outside its bounds.
 */
#include "core/base/EntradaEntera.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include <limits>

namespace Dialogos {

QString FueraDeLimites(qint64 minimo, qint64 maximo) {
    return QStringLiteral("no está entre %1 y %2").arg(Formato::Numero(minimo), Formato::Numero(maximo));
}

std::optional<qint64> EntradaEntera(const QString& pregunta, const QString& sujeto, qint64 minimo, qint64 maximo,
                                    const QString& titulo, const QString& predeterminado) {
    for (;;) {
        const ResultadoEntrada r = Entrada(pregunta, titulo, predeterminado);
        if (!r.aceptado) return std::nullopt;
        // If the default is blank too, the reading gives 0, which must still pass the limits.
        const QString texto = r.texto.trimmed().isEmpty() ? predeterminado.trimmed() : r.texto.trimmed();
        Formato::Cifra c = Formato::LeerEntero(texto);
        if (c.Bien()) {
            // LeerEntero has refused any nonzero decimal, so dividing the ten-thousandths by the
            // scale loses nothing.
            const qint64 n = c.valor.Diezmilesimos() / Importe::Escala;
            if (n >= minimo && n <= maximo) return n;
            c.motivo = FueraDeLimites(minimo, maximo);
        }
        Mensaje(c.Aviso(sujeto), Exclamacion);
    }
}

std::optional<int> EnteroInt(qint64 n, const QString& sujeto) {
    constexpr qint64 menor = std::numeric_limits<int>::min(), mayor = std::numeric_limits<int>::max();
    if (n >= menor && n <= mayor) return int(n);
    Mensaje(Formato::Cifra{QString::number(n), {}, {}, FueraDeLimites(menor, mayor)}.Aviso(sujeto), Exclamacion);
    return std::nullopt;
}

} // namespace Dialogos
