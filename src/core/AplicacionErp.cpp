#include "AplicacionErp.h"
#include "basConexiones.h"
#include "basError.h"
#include "Importe.h"
#include <QLocale>

AplicacionErp::AplicacionErp(int& argc, char** argv) : QApplication(argc, argv) {
    PrepararEntorno();
}

void AplicacionErp::PrepararEntorno() {
    QCoreApplication::setOrganizationName(QStringLiteral("Solvana"));
    QCoreApplication::setApplicationName(QStringLiteral("ERP"));
    qRegisterMetaType<Importe>("Importe");
    // Los formatos del programa: fecha dd/MM/yyyy, punto decimal y coma de miles.
    QLocale loc(QLocale::Spanish, QLocale::Argentina);
    QLocale::setDefault(loc);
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
