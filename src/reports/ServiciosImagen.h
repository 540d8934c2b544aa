#pragma once
// Lo que el control de imagen (platform/ucImage) pide al programa: las descargas de imágenes por
// la web (con basWeb, en segundo plano) y su cuadro "About" por la ventana de mensajes. Se
// instalan al cargarse la biblioteca.
#include "platform/ucImage.h"

namespace ServiciosImagen {

/// Descarga la dirección en un hilo aparte con basWeb::Transferir; el avance y el final llegan
/// en el hilo de las ventanas. false si no hay aplicación que los reciba.
bool Descargar(const QString& url, bool usarCache, ucImage::FuncionProgreso progreso, ucImage::FuncionFin fin);

} // namespace ServiciosImagen
