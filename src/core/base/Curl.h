#pragma once
// Lo común a toda transferencia de libcurl del programa (la web de basWeb y el correo de
// clsCDOmail): un solo lugar donde se fijan los protocolos permitidos, la verificación del
// certificado y del nombre del servidor, la autoridad propia y el tiempo para conectar.
#include <curl/curl.h>
#include <string>

namespace basWeb {

/// Un manejador de libcurl para `url` con solo los `protocolos` dados ("https", "smtp,smtps"),
/// sin señales (corre en un hilo propio), el detalle de la falla en `detalle`
/// (CURL_ERROR_SIZE), certificado y nombre del servidor verificados, la autoridad de
/// `archivoCA` si se da y `segundosConexion` para conectar. El llamador agrega lo suyo y lo
/// libera con curl_easy_cleanup. nullptr si libcurl no pudo crearlo.
CURL* IniciarCurl(const std::string& url, const char* protocolos, char* detalle, long segundosConexion,
                  const std::string& archivoCA);

/// Corre la transferencia, deja el código de respuesta del servidor en `respuesta`, libera la
/// lista (encabezados, destinatarios) y el manejador.
CURLcode CorrerCurl(CURL* c, long& respuesta, curl_slist* lista);

} // namespace basWeb
