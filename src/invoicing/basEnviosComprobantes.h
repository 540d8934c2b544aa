#pragma once
// Lo que comparten los envíos de comprobantes (correo, PDF y enlace por mensaje): los valores de
// la instalación que los gobiernan, el nombre público de un archivo subido y el enlace del mensaje.
//
// Valores de la instalación (basGeneral::OpcionInstalacion; ninguno tiene valor en el programa):
//   CorreoServidorOmision       servidor SMTP cuando los datos de correo no traen uno
//   CorreoProveedor             la cuenta de correo del proveedor del sistema (remitente de reserva)
//   ClaveCorreoProveedor        su contraseña, sellada con ConfigCorreo::Sellar
//   PieCorreoProveedor          el texto del pie de los mensajes que salen por esa cuenta
//   WebProveedor, WebSocioProveedor   las dos direcciones web del final de ese pie
//   ServidorFtpDocumentos, UsuarioFtpDocumentos, ClaveFtpDocumentos (sellada)   la subida de los PDF
//   ServidorDescargaDocumentos  el servidor web de donde se bajan ("http://" + él + "/DocsPDF/" + nombre)
//   DireccionEnvioMensajes      la dirección de envío del servicio de mensajes ("https://.../send")
#include <QString>

namespace basEnviosComprobantes {

/// Un valor de la instalación, recortado.
QString Valor(const char* clave);
/// Un valor sellado de la instalación, abierto; vacío si falta o no se puede abrir con la clave de
/// esta instalación (nunca se usa un valor en claro).
QString ValorSellado(const char* clave);

/// La carpeta de la carpeta de datos (Entorno::CarpetaDatos) con ese nombre, terminada en "/".
QString CarpetaDatos(const QString& nombre);

/// "Ftp_" + 32 cifras hexadecimales del generador del sistema + ".pdf": el nombre con que un
/// archivo queda en el servidor público (no se puede adivinar).
QString NombreArchivoPublico();

/// El enlace del servicio de mensajes: la dirección de envío + "?phone=54" + el celular +
/// "&text=" + el texto, cada valor codificado; vacío si la dirección falta o no es https.
QString EnlaceMensaje(const QString& celular, const QString& texto);

/// ¿Es una dirección de correo (una sola, sin nombre, sin blancos ni saltos)?
bool EsDireccionCorreo(const QString& direccion);

} // namespace basEnviosComprobantes
