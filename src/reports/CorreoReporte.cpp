/*
 * Sends one message with the company's mail settings. The first Enviar_Mail reads them and hands
 * over to the second, which turns away incomplete settings or a very short recipient and logs
 * whatever EnviarConDatos throws; that one fills a clsCDOmail and sends it. Code that calls
 * EnviarConDatos directly gets neither those checks nor the catch.
 */
#include "CorreoReporte.h"
#include "clsCDOmail.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"

namespace CorreoReporte {

void Enviar_Mail(const QString& baseSistema, const QString& Destino, const QString& Asunto,
                 const QString& Mensaje, const QString& Adjunto) {
    Enviar_Mail(ConfigCorreo::Leer(baseSistema), Destino, Asunto, Mensaje, Adjunto);
}

void Enviar_Mail(const ConfigCorreo& config, const QString& Destino, const QString& Asunto,
                 const QString& Mensaje, const QString& Adjunto) {
    try {
        if (!config.leida || !config.Completa()) {
            Dialogos::Mensaje(QStringLiteral("Existen datos incompletos completar el envío de mail"),
                              Dialogos::Informacion);
            return;
        }
        // Counted after trimming: seven characters or fewer, an empty recipient included, end the
        // send with no message and no log entry.
        if (Destino.trimmed().size() <= 7) return;
        EnviarConDatos(config, Destino, Asunto, Mensaje, Adjunto, true);
    } catch (...) {
        // Como en el resto del envío de correo, una falla no llega a quien pidió el envío;
        // queda en el registro de errores.
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | CorreoReporte.Enviar_Mail"), 0);
    }
}

bool EnviarConDatos(const ConfigCorreo& config, const QString& Destino, const QString& Asunto, const QString& Mensaje,
                    const QString& Adjunto, bool avisar, const QString& de) {
    clsCDOmail oMail;
    // Connected before Enviar, because a signal emitted with no connection in place is lost.
    if (avisar) {
        QObject::connect(&oMail, &clsCDOmail::EnvioCompleto, [] {
            Dialogos::Mensaje(QStringLiteral("Mensaje enviado"), Dialogos::Informacion);
        });
        QObject::connect(&oMail, &clsCDOmail::Error, [](const QString& Descripcion, const QVariant& NUMERO) {
            Dialogos::Mensaje(Descripcion, Dialogos::Critico, NUMERO.toString());
        });
    }
    oMail.servidor = config.smtp;
    oMail.puerto = config.puerto;
    oMail.UseAuntentificacion = true;
    oMail.ssl = true;
    oMail.Usuario = config.email;
    oMail.PassWord = config.PasswordParaEnviar();
    oMail.Asunto = Asunto;
    oMail.Adjunto = Adjunto;
    // Only the sender changes with de; the login in Usuario stays the account from config.
    oMail.de = de.isEmpty() ? config.email : de;
    oMail.para = Destino;
    oMail.Mensaje = Mensaje;
    if (!config.firma.isEmpty()) oMail.Mensaje += QStringLiteral("\r\n\r\n") + config.firma;
    // The argument is the opposite of avisar: a send with notices passes false.
    return oMail.Enviar(!avisar);
}

} // namespace CorreoReporte
