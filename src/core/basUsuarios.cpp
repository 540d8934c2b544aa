/*
 * Shows a message through Dialogos::Mensaje with an empty title, replacing an empty text or a zero
 * code by defaults.
 */
#include "basUsuarios.h"
#include "Dialogos.h"
#include "ErrorErp.h"

namespace basUsuarios {

int MostrarMensaje(const QString& mensaje, int codigo, const QString& opciones) {
    try {
        const QString texto = mensaje.isEmpty() ? QStringLiteral(" ") : mensaje;
        return Dialogos::Mensaje(texto, codigo == 0 ? 32 : codigo, QString(), opciones);
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.MostrarMensaje"))
}

} // namespace basUsuarios
