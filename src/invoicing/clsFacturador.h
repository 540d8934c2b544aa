#pragma once
// Facturador: consultas, listados y archivos de intercambio de la facturación. Por ahora, los
// miembros de soporte que usa la ventana de utilerías: el texto de versión y soporte
// ("VERSION") y los comandos de mantenimiento ("SQL_...").
#include <QString>

class clsFacturador {
public:
    /// Muestra el texto de soporte: fechas del programa, bases, servidor, usuario y valores del
    /// equipo. Devuelve 0.
    int GetVersionCls();
    /// El texto de GetVersionCls (sin mostrarlo) y el título que lleva el mensaje.
    static QString TextoVersion(QString* titulo = nullptr);
    /// Comandos de mantenimiento, comparados exactos (con mayúsculas):
    ///   "SQL_FormaPagoClientes"  todas las partes quedan sin forma de pago;
    ///   "SQL_IniciaStock"        pide la fecha de inicio del stock y reinicia el stock desde ella.
    /// true cuando el comando corrió; otro texto, o una fecha inválida, da false.
    bool EjecutarSQL_(const QString& Comando);
    /// Envía un mensaje con un adjunto por la cuenta de correo de la empresa (ConfigCorreo de la base
    /// de seguridad), con la firma de la cuenta al final. Nada si el destino recortado tiene 7
    /// caracteres o menos. Sin contraseña guardada la pide (enmascarada). `blnNoConfirmar`: sin avisos.
    /// `EmailOrigen` vacío = la cuenta de la configuración. Ninguna falla sale de acá (queda en el
    /// registro de errores). Devuelve si el servidor aceptó el mensaje.
    bool Enviar_Mail(const QString& Destino, const QString& Asunto, const QString& Mensaje, const QString& Adjunto,
                     bool blnNoConfirmar, const QString& EmailOrigen);
};
