#include "ServiciosImagen.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/base/basWeb.h"
#include <QCoreApplication>
#include <QThreadPool>

namespace ServiciosImagen {

namespace {
/// Tiempo máximo de la descarga de una imagen, en segundos.
constexpr int SegundosDescargaImagen = 60;

/// Corre `f` en el hilo de las ventanas (si la aplicación sigue viva).
void EnVentanasImagen(std::function<void()> f) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}
} // namespace

bool Descargar(const QString& url, bool usarCache, ucImage::FuncionProgreso progreso, ucImage::FuncionFin fin) {
    if (!QCoreApplication::instance()) return false;
    basWeb::Pedido pedido;
    pedido.url = url;
    pedido.segundos = SegundosDescargaImagen;
    if (!usarCache)
        pedido.encabezados = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
    pedido.progreso = [progreso](qint64 esperados, qint64 leidos) {
        if (progreso) EnVentanasImagen([progreso, esperados, leidos] { progreso(esperados, leidos); });
    };
    // El hilo del conjunto global: la aplicación lo espera al terminar, así ninguna descarga
    // queda escribiendo sobre una aplicación que ya no está.
    QThreadPool::globalInstance()->start([pedido, fin] {
        const basWeb::Respuesta r = basWeb::Transferir(pedido);
        EnVentanasImagen([fin, ok = r.Ok(), cuerpo = r.cuerpo] {
            if (fin) fin(ok, cuerpo);
        });
    });
    return true;
}

} // namespace ServiciosImagen

ERP_REGISTRAR {
    ucImage::SetDescargador(&ServiciosImagen::Descargar);
    ucImage::SetAviso([](const QString& texto, const QString& titulo) {
        Dialogos::Mensaje(texto, Dialogos::Aceptar | Dialogos::Informacion, titulo);
    });
}
