/*
 * Turns the amounts of a payment into lines per account, a balance and a state, and formats
 * amounts as text. Calcular runs ArmarFormaPago once with the cash entered and again if that pass
 * returns a different cash figure. The balance and state come from the final cash, not from the
 * lines.
 */
#include "collections/basFormaPago.h"
#include "core/base/Formato.h"
#include <QStringList>

namespace basFormaPago {

QString TextoEstado(Estado e) {
    switch (e) {
    case Estado::Vuelto: return QStringLiteral("SU VUELTO");
    case Estado::Resta: return QStringLiteral("RESTA DE PAGAR");
    case Estado::Completo: break;
    }
    return QStringLiteral("PAGO COMPLETADO");
}

namespace {

// Un armado de las líneas con el efectivo dado; devuelve el efectivo que resulta.
Importe ArmarFormaPago(const Entrada& e, const Importe& efectivo, Resultado& r) {
    // Both passes fill the same Resultado, so the second must drop the lines of the first.
    r.lineas.clear();
    r.faltaCaja = false;
    if (!efectivo.EsCero()) {
        if (!e.caja) {
            r.faltaCaja = true;
            return efectivo;
        }
        const Importe falta = e.aPagar - e.cupones - e.cheques;
        // Cash covers at most what cheques and coupons leave unpaid; the excess shows up only in
        // the balance.
        const Importe queda = efectivo > falta ? falta : efectivo;
        if (!queda.EsCero()) r.lineas.push_back({e.caja->cuenta, e.caja->nombre, queda});
    }
    if (e.cheques > Importe() && e.valores) r.lineas.push_back({e.valores->cuenta, e.valores->nombre, e.cheques});
    for (const Linea& c : e.cupones_) r.lineas.push_back(c);
    if (e.aPagar < e.cheques + e.cupones) return e.aPagar - e.cheques - e.cupones;
    return efectivo;
}

} // namespace

Resultado Calcular(const Entrada& e) {
    Resultado r;
    // To pay 100 with a cheque of 120 and no cash, the first pass returns -20; the second adds a
    // cash line of -20, so the lines total 100, saldo is 0 and 20 is shown as change.
    Importe efectivo = ArmarFormaPago(e, e.efectivo, r);
    // El efectivo cambió (lo que se devuelve): el diálogo arma de nuevo con él.
    if (!r.faltaCaja && efectivo != e.efectivo) efectivo = ArmarFormaPago(e, efectivo, r);
    r.efectivo = efectivo;
    // Here saldo is still zero and estado still Completo, so callers must check faltaCaja first.
    if (r.faltaCaja) return r;
    r.saldo = efectivo + e.cupones + e.cheques - e.aPagar;
    r.saldoMostrado = efectivo < Importe() && r.saldo.EsCero() ? efectivo.Abs() : r.saldo;
    r.estado = r.saldoMostrado > Importe() ? Estado::Vuelto : r.saldoMostrado < Importe() ? Estado::Resta : Estado::Completo;
    return r;
}

QString TextoImporte(const Importe& i, const QString& formato) {
    const QString f = formato.trimmed();
    if (f.isEmpty()) return Formato::Numero(i);
    const int punto = f.indexOf(QLatin1Char('.'));
    // "#,##0.00" has its point at 5 and size 8, giving 2 decimals.
    const int decimales = punto < 0 ? 0 : int(f.size() - punto - 1);
    return Formato::Numero(i, decimales, f.contains(QLatin1Char(',')));
}

QString TextoDetalle(const Importe& i) {
    QString t = i.Texto(4);
    // Without a point the zeros are significant: "150" must not become "15".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

QStringList RenglonesAlAceptar(const Importe& efectivo, const Importe& saldo) {
    QStringList r;
    if (efectivo > Importe()) r << QStringLiteral("Efectivo: ") + TextoDetalle(efectivo);
    if (saldo > Importe()) r << QStringLiteral("Su vuelto: ") + TextoDetalle(saldo);
    return r;
}

} // namespace basFormaPago
