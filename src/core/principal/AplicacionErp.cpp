#include "core/principal/AplicacionErp.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include <QFile>
#include <QLocale>
#include <ctime>

AplicacionErp::AplicacionErp(int& argc, char** argv) : QApplication(argc, argv) {
    PrepararEntorno();
}

void AplicacionErp::PrepararEntorno() {
    // Sin TZ, la biblioteca de C vuelve a mirar /etc/localtime en cada conversión de hora
    // local: leer cien mil fechas se vuelve lento. Con TZ apuntando al mismo archivo lo lee una vez.
    if (qEnvironmentVariableIsEmpty("TZ") && QFile::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Solvana"));
    QCoreApplication::setApplicationName(QStringLiteral("ERP"));
    qRegisterMetaType<Importe>("Importe");
    // Los formatos del programa: fecha dd/MM/yyyy, punto decimal y coma de miles.
    Formato::Fijar();
}

bool AplicacionErp::notify(QObject* receptor, QEvent* evento) {
    ++profundidad_;
    basConexiones::SetProfundidadEvento(profundidad_);
    bool r = false;
    try {
        r = QApplication::notify(receptor, evento);
    } catch (...) {
        basError::ManejarError(QStringLiteral("AplicacionErp.notify"), 0);
    }
    --profundidad_;
    basConexiones::SetProfundidadEvento(profundidad_);
    // La transacción abierta por un evento que ya terminó se deshace: si no, se llevaría la
    // próxima grabación con ella.
    if (basConexiones::HayTransaccion()) {
        try {
            basConexiones::CerrarTransaccionHuerfana(QStringLiteral("evento de ventana"));
        } catch (...) {
        }
    }
    return r;
}

AmbitoTrabajo::~AmbitoTrabajo() {
    try {
        basConexiones::CerrarTransaccionHuerfana(nombre_, true);
    } catch (...) {
    }
}
