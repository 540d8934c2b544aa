// FacturaElectronica: registro del componente del fisco.
#include "platform/FacturaElectronica.h"
#include <QMutex>
#include <QMutexLocker>

namespace FacturaElectronica {
namespace {
// A function-local static is built on first use, so a factory can be registered during static
// initialisation.
QMutex& CerrojoFe() {
    static QMutex m;
    return m;
}
Fabrica& FabricaFe() {
    static Fabrica f;
    return f;
}
} // namespace

void Registrar(Fabrica fabrica) {
    QMutexLocker l(&CerrojoFe());
    FabricaFe() = std::move(fabrica);
}

Fabrica Registrada() {
    QMutexLocker l(&CerrojoFe());
    return FabricaFe();
}

std::unique_ptr<Componente> Crear() {
    // The factory is copied under the lock and run outside it; QMutex is not recursive, so a
    // factory that called Registrar would otherwise deadlock.
    Fabrica f;
    {
        QMutexLocker l(&CerrojoFe());
        f = FabricaFe();
    }
    return f ? f() : nullptr;
}

bool Configurado() {
    QMutexLocker l(&CerrojoFe());
    return bool(FabricaFe());
}

} // namespace FacturaElectronica
