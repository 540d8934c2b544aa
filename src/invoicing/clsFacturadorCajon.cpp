// clsFacturador: el cajón de dinero por el spooler de la impresora fiscal.
#include "core/base/basWeb.h"
#include "invoicing/SpoolerFiscal.h"
#include "invoicing/clsFacturador.h"
#include <chrono>
#include <thread>

void clsFacturador::AbreCajonDinero() { SpoolerFiscal::DelUsuario().AbrirCajon(); }

bool clsFacturador::CajonCerrado() { return SpoolerFiscal::DelUsuario().CajonCerrado(); }

void clsFacturador::DELAY(double Valor) {
    if (!(Valor > 0)) return;
    // Reloj monótono: la espera termina también si pasa la medianoche.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(Valor);
    basWeb::SinCongelar([fin] { std::this_thread::sleep_until(fin); });
}
