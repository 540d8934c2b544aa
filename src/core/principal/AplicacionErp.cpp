#include "core/principal/AplicacionErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/CachePaginasSQLite.h"
#include "core/base/CajasFecha.h"
#include "core/base/Entorno.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

AplicacionErp::AplicacionErp(int& argc, char** argv) : QApplication(argc, argv) {
    // Antes de que se abra cualquier base SQLite.
    CachePaginasSQLite::Instalar();
    PrepararEntorno();
    CargarTraducciones();
    // Lo que se escribe en un cuadro de fechas de cualquier ventana se lee entero al dejarlo.
    CajasFecha::Instalar();
}

bool AplicacionErp::CargarTraducciones() {
    // Los diálogos y menús propios de Qt (elegir archivo, el menú del botón derecho de un cuadro de
    // texto, los botones estándar) en castellano: las traducciones de Qt que instala el sistema.
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator(qApp);
    if (!t->load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

void AplicacionErp::PrepararEntorno() {
    Entorno::FijarZonaHoraria();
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
