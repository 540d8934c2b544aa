#pragma once
// El envío de un correo del servidor de reportes (su Enviar_Mail): un mensaje con los datos de
// correo de la empresa (ConfigCorreo), la firma de la cuenta al final del texto y los avisos
// en pantalla ("Mensaje enviado", o el error con su número como título).
//
// clsReportServer::Enviar_Mail(Destino, Asunto, Mensaje, Adjunto) llama:
//   CorreoReporte::Enviar_Mail(clsSistema.strBaseSistema, Destino, Asunto, Mensaje, Adjunto);
#include "ConfigCorreo.h"
#include <QString>

namespace CorreoReporte {

/// Lee los datos de correo de la base de seguridad `baseSistema` y envía. `Adjunto`: rutas
/// separadas por ";" (vacío = sin adjuntos). Ninguna falla sale de acá.
void Enviar_Mail(const QString& baseSistema, const QString& Destino, const QString& Asunto,
                 const QString& Mensaje, const QString& Adjunto);

/// Lo mismo con los datos de correo ya leídos.
void Enviar_Mail(const ConfigCorreo& config, const QString& Destino, const QString& Asunto,
                 const QString& Mensaje, const QString& Adjunto);

/// El envío con los datos de correo ya controlados (completos): el mensaje con la firma de la
/// cuenta al final; `avisar` muestra "Mensaje enviado" o el error, sin él el envío no pregunta ni
/// avisa; `de` vacío = la cuenta de `config`. Devuelve si se envió; las fallas salen tal cual.
bool EnviarConDatos(const ConfigCorreo& config, const QString& Destino, const QString& Asunto, const QString& Mensaje,
                    const QString& Adjunto, bool avisar, const QString& de = QString());

} // namespace CorreoReporte
