/*
 * Checks a date typed into a grid cell: Validar trims the edit text, Leer parses it and applies
 * the admitted range, and a rejection cancels the edit and is reported through Avisar.
 */
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "platform/Grilla.h"

namespace CeldasFecha {

Formato::FechaEscrita Leer(const QString& texto) {
    const QString t = texto.trimmed();
    Formato::FechaEscrita f = Formato::LeerFechaEscrita(t);
    if (f.fecha.isValid() && !Formato::FechaAdmitida(f.fecha)) {
        // The reason is built from f.fecha, so it must be set before the date is cleared.
        f.motivo = QStringLiteral("La fecha \"%1\" no se toma: %2").arg(t, Formato::FechaNoAdmitida(f.fecha));
        f.fecha = QDate();
    }
    return f;
}

void Avisar(const QString& motivo, const QString& queda) {
    const QString t = queda.trimmed();
    Dialogos::Mensaje(motivo + (t.isEmpty() ? QStringLiteral(". La celda queda vacía.") : QStringLiteral(". La celda sigue con %1.").arg(t)),
                      Dialogos::Exclamacion);
}

QDate Validar(Grilla& g, int fila, int col, bool& cancelar) {
    const QString texto = g.EditText().trimmed();
    // Blank text is accepted: the invalid date returned here matches the one for a rejection, and
    // only cancelar tells them apart.
    if (texto.isEmpty()) {
        g.SetEditText(QString());
        return QDate();
    }
    const Formato::FechaEscrita f = Leer(texto);
    if (!f.Bien()) {
        // Durante la validación la celda muestra todavía lo que tenía: con eso sigue.
        cancelar = true;
        Avisar(f.motivo, g.TextMatrix(fila, col));
        return QDate();
    }
    g.SetEditText(Formato::Fecha(f.fecha));
    return f.fecha;
}

} // namespace CeldasFecha
