/*
 * Keeps one process-wide recorder slot, null until something is installed, and lets a recorded
 * request be searched by name.
 */
#include "GrabadorReportes.h"

namespace {
std::shared_ptr<GrabadorReportes>& Instalado() {
    static std::shared_ptr<GrabadorReportes> g;
    return g;
}
}

std::optional<QVariant> PedidoReporte::Valor(const QString& nombre) const {
    std::optional<QVariant> r;
    // The last match wins when a name repeats.
    for (const auto& [n, v] : Valores)
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) r = v;
    return r;
}

std::shared_ptr<GrabadorReportes> GrabadorReportes::Actual() { return Instalado(); }
void GrabadorReportes::Instalar(std::shared_ptr<GrabadorReportes> g) { Instalado() = std::move(g); }
