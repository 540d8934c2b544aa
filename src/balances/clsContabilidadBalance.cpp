// Los balances de sumas y saldos de la clase de la contabilidad: el balance a una fecha en pesos y en
// dólares, el balance entre fechas y los unificados con la segunda base (a una fecha y entre fechas). Las filas salen de una sola pasada agrupada por el diario (SumasBalance) o, con
// instBalanceServidor, del procedimiento "Balance1" consulta por consulta; las arma ArmadoBalance y
// las muestra el 62 (el 1060 con presupuesto).
#include "ledger/clsContabilidad.h"
#include "balances/ArmadoBalance.h"
#include "balances/SumasBalance.h"
#include "balances/basBalance.h"
#include "balances/basBalanceServidor.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "ledger/basLibros.h"
#include <functional>
#include <optional>

using namespace basBalance;

namespace {

// El pedido común de los balances: hasta, todas las cuentas, sin acumulado y con el asiento de cierre.
Pedido PedidoBalance(const QDate& hasta, bool todas, bool noAcumulado, bool cierre) {
    Pedido p;
    p.hasta = hasta;
    p.todas = todas;
    p.noAcumulado = noAcumulado;
    p.cierre = cierre;
    return p;
}

// Las filas del balance del pedido en la ventana de progreso y, si nadie canceló, su vista previa.
void ImprimirBalance(clsContabilidad& conta, const Pedido& p) {
    Recordset filas;
    const bool completo = Progreso::Correr(QStringLiteral("Balance de Sumas y Saldos"), [&](Progreso& pr) {
        pr.Texto(QStringLiteral("Sumando los asientos..."));
        filas = conta.FilasBalance(p, &pr);
    });
    if (!completo) return;
    const Diseno diseno = DisenoVigente();
    basLibros::Campos campos = {{QStringLiteral("alta"), Alta(p.todas, p.noAcumulado)}, {QStringLiteral("flddesde"), p.TextoHasta()}};
    if (diseno == Diseno::AcumuladoDebeHaber || diseno == Diseno::General)
        campos.push_back({QStringLiteral("fldemi"), Formato::FechaHora(Entorno::Ahora())});
    const bool presupuesto = p.presupuesto && p.moneda == Moneda::Pesos && diseno == Diseno::General;
    basLibros::Vista(presupuesto ? 1060 : 62, filas, campos);
}

} // namespace

Recordset clsContabilidad::FilasBalance(const Pedido& p, Progreso* progreso) {
    try {
        Disposicion d = p.Unificado() ? DisposicionUnificada() : DisposicionVigente(p.moneda);
        d.conPresupuesto = !p.EntreFechas() && !p.Unificado();
        auto leer = [progreso](const std::function<Recordset()>& f) { return progreso ? progreso->Leer(f) : f(); };
        ArmadoBalance armado(d);
        if (PorServidor(d.diseno) && !p.EntreFechas() && !p.Unificado()) {
            // Una llamada por consulta, en su orden; el procedimiento no deja afuera ningún ajuste.
            const QDateTime desde(QDate(p.hasta.year(), p.hasta.month(), 1), QTime(0, 0));
            const QDate inicio = InicioEjercicio(basLibros::FechaParametro(QStringLiteral("FIniBalance")), p.hasta);
            const QDateTime ini = inicio.isValid() ? QDateTime(inicio, QTime(0, 0)) : QDateTime();
            const QDateTime tope = p.Tope();
            const bool dolares = p.moneda == Moneda::Dolares, noAcumulado = p.noAcumulado;
            for (int n = 1; n <= d.Consultas(); ++n)
                armado.Agregar(n, leer([=] {
                    std::optional<basBalanceServidor::EnDolares> enDolares;
                    if (dolares) enDolares.emplace();
                    return basConexiones::GetRsProcedimiento(QStringLiteral("Balance1"), false, QString(), noAcumulado, desde, tope, ini, n);
                }));
        } else {
            Lectura l = LecturaDe(p);
            // La disposición de cinco niveles no lee la segunda base; las demás la exigen.
            if (d.diseno == Diseno::CincoNiveles) l.segundaBase.clear();
            if (!l.segundaBase.isEmpty()) ExigirSegundaBase(l.segundaBase);
            const basLibros::Sql s = SumasBalance::SqlCuentas(l);
            strSQL = s.texto;
            valoresSQL = s.valores;
            const SumasBalance sumas = SumasBalance::Leer(d, l, [&leer](const basLibros::Sql& q) {
                return leer([q] { return basConexiones::GetRs(q.texto, q.valores); });
            });
            for (int n = 1; n <= d.Consultas(); ++n) armado.Agregar(n, sumas.Consulta(n));
        }
        return armado.Resultado(p.presupuesto && p.moneda == Moneda::Pesos && d.diseno == Diseno::General);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasBalance"))
}

void clsContabilidad::GetBalance(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre, bool blnDolar,
                                 bool blnAjInf, bool blnAjImpo, bool Presupuesto) {
    try {
        if (blnDolar) {
            GetBalanceDolar(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
            return;
        }
        Pedido p = PedidoBalance(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
        p.ajInf = blnAjInf;
        p.ajImpo = blnAjImpo;
        p.presupuesto = Presupuesto;
        ImprimirBalance(*this, p);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalance"))
}

void clsContabilidad::GetBalanceDolar(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre) {
    try {
        Pedido p = PedidoBalance(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
        p.moneda = Moneda::Dolares;
        ImprimirBalance(*this, p);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceDolar"))
}

void clsContabilidad::GetBalanceEntreFechas(const QDate& dteDesde, const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado,
                                            bool blnAsientoCierre) {
    try {
        Pedido p = PedidoBalance(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
        p.desde = dteDesde;
        ImprimirBalance(*this, p);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceEntreFechas"))
}

void clsContabilidad::GetBalanceUnificado(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre) {
    try {
        Pedido p = PedidoBalance(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
        p.segundaBase = baseNegro.trimmed();
        ImprimirBalance(*this, p);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceUnificado"))
}

void clsContabilidad::GetBalanceUnificadoFechas(const QDate& dteDesde, const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado,
                                                bool blnAsientoCierre) {
    try {
        Pedido p = PedidoBalance(dtehasta, blnTodas, blnNoAcumulado, blnAsientoCierre);
        p.desde = dteDesde;
        p.segundaBase = baseNegro.trimmed();
        ImprimirBalance(*this, p);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceUnificadoFechas"))
}
