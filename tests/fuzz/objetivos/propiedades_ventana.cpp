// Las propiedades guardadas de una ventana (un archivo JSON con las imágenes en base64) leídas y
// entregadas a sus controles de imagen, como al cargar la ventana: las imágenes se decodifican y se
// les aplican escala, contraste, brillo, transparencia, giro, espejo y región.
#include "Objetivo.h"
#include "platform/PropiedadesVentana.h"
#include "platform/ucImage.h"
#include <QWidget>

ERP_OBJETIVO(propiedades_ventana) {
    Fuzz::PrepararQt();
    const PropiedadesVentana::Juegos juegos = PropiedadesVentana::DeTexto(Fuzz::Bytes(datos, largo));
    QWidget ventana;
    int controles = 0;
    for (auto it = juegos.cbegin(); it != juegos.cend() && controles < 4; ++it, ++controles) {
        auto* c = new ucImage(&ventana);
        c->setObjectName(it.key());
    }
    const int aplicados = PropiedadesVentana::Aplicar(&ventana, juegos);
    if (aplicados != controles) Fuzz::Falla("propiedades_ventana", QStringLiteral("%1 controles recibieron %2 juegos").arg(controles).arg(aplicados));
    // Lo que la ventana guardaría otra vez se lee igual.
    const PropiedadesVentana::Juegos tomados = PropiedadesVentana::Tomar(&ventana);
    if (PropiedadesVentana::DeTexto(PropiedadesVentana::ATexto(tomados)).size() != tomados.size())
        Fuzz::Falla("propiedades_ventana", QStringLiteral("las propiedades tomadas no se leen otra vez"));
    return 0;
}
