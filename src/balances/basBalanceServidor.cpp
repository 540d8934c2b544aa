/*
 * Answers one numbered query of the trial balance under a registered name: the call's parameters
 * become a layout and a reading, whose grouped sums give the rows. The currency is not a
 * parameter; it comes from a per-thread flag that a guard object holds up during the call.
 */
#include "balances/basBalanceServidor.h"
#include "balances/SumasBalance.h"
#include "core/base/Registro.h"

ERP_REGISTRAR { basConexiones::RegistrarProcedimiento(QStringLiteral("Balance1"), basBalanceServidor::Balance1); }

namespace basBalanceServidor {

namespace {
thread_local bool t_enDolares = false;
}

EnDolares::EnDolares() : anterior_(t_enDolares) { t_enDolares = true; }
// Puts back the earlier value, not false, so that an inner guard ending does not switch off an
// outer one.
EnDolares::~EnDolares() { t_enDolares = anterior_; }

Recordset Balance1(const basConexiones::ParametrosProcedimiento& p) {
    using namespace basBalance;
    const Moneda moneda = t_enDolares ? Moneda::Dolares : Moneda::Pesos;
    const Disposicion d = DisposicionVigente(moneda);
    Lectura l;
    l.tope = p.dteHasta;
    l.inicioPeriodo = p.blnNoAcumulado ? QDateTime() : p.dtedesde;
    l.moneda = moneda;
    return SumasBalance::Leer(d, l).Consulta(p.intConsulta);
}

} // namespace basBalanceServidor
