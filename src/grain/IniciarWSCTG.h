#pragma once
// El inicio del componente del servicio web de cartas de porte (platform/CartaPorteWeb.h) con los
// datos de la empresa (Parametros: WSCTGMODO, WSCTGCUIT, WSCTGCERTIFICADO) y el ticket de acceso
// guardado (WSCTGTIQUECPE, sellado con la ClaveSellado de la instalación): lo reusa mientras el
// componente lo acepte y si no ingresa de nuevo con la contraseña de la clave (valor de la
// instalación ClaveCertificadoCartaPorte) y guarda el ticket nuevo. Los archivos del último pedido y
// de la última respuesta ("aenvio.xml", "arecibo.xml") quedan en la carpeta privada
// "cartaporteweb" de la carpeta de datos (solo su dueño los lee).
//
//   auto componente = CartaPorteWeb::Crear();
//   if (componente && basConexiones::IniciarWSCTG(componente)) { ... }
//
// Los rechazos se muestran con "Fallo iniciar ", "error capturar trafico " y "Fallo acceso " seguidos
// de la explicación del componente; un error de la fila de parámetros llega a quien llama.
#include "platform/CartaPorteWeb.h"
#include <QString>
#include <memory>

namespace basConexiones {

/// true cuando el componente quedó listo para usarse.
bool IniciarWSCTG(std::unique_ptr<CartaPorteWeb::Componente>& componente);
/// La carpeta privada de los archivos de intercambio (se crea con permisos solo del dueño).
QString CarpetaWSCTG();

} // namespace basConexiones
