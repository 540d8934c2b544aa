// CartaPorteWeb: registro del componente del servicio web de cartas de porte.
#include "platform/CartaPorteWeb.h"
#include <QMutex>
#include <QMutexLocker>

namespace CartaPorteWeb {
namespace {
QMutex& CerrojoCpw() {
    static QMutex m;
    return m;
}
Fabrica& FabricaCpw() {
    static Fabrica f;
    return f;
}
} // namespace

void Registrar(Fabrica fabrica) {
    QMutexLocker l(&CerrojoCpw());
    FabricaCpw() = std::move(fabrica);
}

Fabrica Registrada() {
    QMutexLocker l(&CerrojoCpw());
    return FabricaCpw();
}

std::unique_ptr<Componente> Crear() {
    const Fabrica f = Registrada();
    return f ? f() : nullptr;
}

} // namespace CartaPorteWeb
