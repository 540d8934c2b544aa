/*
 * Turns installation options and a print request into the rules that shape a trial balance: plan
 * levels, query numbers, date limits and excluded entry ranges. DisenoVigente picks the plan
 * design and DisposicionVigente expands it into levels ordered from the posting account upwards.
 * That order matters, because ConsultaNumero derives the level index from the query number alone.
 * The functions keep no state of their own; they consult the options and the company data again
 * when called.
 */
#include "balances/basBalance.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include <QStringList>

namespace basBalance {

namespace {

// Las marcas de un nivel: `estrellas` asteriscos separados por un blanco y `blancos` blancos.
QString MarcasBalance(int estrellas, int blancos) {
    QStringList s;
    for (int i = 0; i < estrellas; ++i) s << QStringLiteral("*");
    return s.join(QLatin1Char(' ')) + QString(blancos, QLatin1Char(' '));
}

// Un nivel con sus marcas (estrellas, blancos del período y del acumulado) y su unión (prefijo y
// ceros, la misma en las dos consultas; 0 = el imputable).
Nivel NivelBalance(const char* tipCta, int estrellas, int blancosPeriodo, int blancosAcumulado, int prefijo, int ceros) {
    Nivel n;
    n.tipCta = QLatin1String(tipCta);
    n.sangriaPeriodo = MarcasBalance(estrellas, blancosPeriodo);
    n.sangriaAcumulado = MarcasBalance(estrellas, blancosAcumulado);
    // Both queries start with the same join; DisposicionVigente may later change the zeros of just
    // one of them.
    n.prefijoPeriodo = n.prefijoAcumulado = prefijo;
    n.cerosPeriodo = n.cerosAcumulado = ceros;
    return n;
}

} // namespace

// A blank option value falls back to porOmision. Names are compared whole, trimmed and in upper
// case, so a list written as "central, otra" matches the base CENTRAL.
bool BaseEnNueveCifras(const QString& clave, const char* porOmision) {
    QString nombres = ValorOpcion(QStringLiteral("instPlanNueveDigitos"), clave).trimmed();
    if (nombres.isEmpty()) nombres = QLatin1String(porOmision);
    const QString base = Sistema().strBase.trimmed().toUpper();
    for (const QString& n : nombres.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (n.trimmed().toUpper() == base) return true;
    return false;
}

QString Disposicion::Extra() const {
    return diseno == Diseno::General && moneda == Moneda::Pesos && conPresupuesto ? QStringLiteral("Presupuesto")
                                                                                   : QStringLiteral("Cosecha");
}

// Odd numbers give the period and even ones the accumulated: 3 gives level (3 - 1) / 2 = 1 with
// its period, 4 the same level with its accumulated. Any number outside the levels, not just the
// last one, returns the default Consulta, which is the TOTAL.
Consulta Disposicion::ConsultaNumero(int n) const {
    const int niveles2 = int(niveles.size()) * 2;
    if (n < 1 || n > niveles2) return Consulta{};
    return Consulta{(n - 1) / 2, n % 2 == 1 ? Clase::Periodo : Clase::Acumulado};
}

Diseno DisenoVigente() {
    if (Opcion(QStringLiteral("instPlanSeisNiveles"))) return Diseno::SeisNiveles;
    if (Opcion(QStringLiteral("instPlanCincoNiveles"))) return Diseno::CincoNiveles;
    if (Opcion(QStringLiteral("instBalanceAcumuladoDebeHaber"))) return Diseno::AcumuladoDebeHaber;
    return Diseno::General;
}

Disposicion DisposicionVigente(Moneda moneda) {
    Disposicion d;
    d.diseno = DisenoVigente();
    d.moneda = moneda;
    switch (d.diseno) {
    case Diseno::SeisNiveles:
        // Prefix plus zeros must equal the code length, 12 here (10 + 2, 8 + 4 and so on), or the
        // cut code could not match an account. The 0, 0 of the first entry marks the posting
        // level.
        d.niveles = {NivelBalance("06", 6, 11, 5, 0, 0), NivelBalance("05", 5, 6, 6, 10, 2), NivelBalance("04", 4, 7, 8, 8, 4),
                     NivelBalance("03", 3, 10, 10, 6, 6), NivelBalance("02", 2, 11, 11, 4, 8), NivelBalance("01", 1, 12, 12, 2, 10)};
        break;
    case Diseno::CincoNiveles:
        // The pairs add up to 10 digits here. Level 05 sits above the posting level 04, so the
        // position in the list gives the hierarchy, not the level code.
        d.niveles = {NivelBalance("04", 5, 10, 6, 0, 0), NivelBalance("05", 4, 7, 7, 8, 2), NivelBalance("03", 3, 8, 9, 6, 4),
                     NivelBalance("02", 2, 11, 11, 4, 6), NivelBalance("01", 1, 12, 12, 2, 8)};
        break;
    case Diseno::AcumuladoDebeHaber:
    case Diseno::General:
        d.niveles = {NivelBalance("04", 4, 11, 7, 0, 0), NivelBalance("03", 3, 8, 8, 6, 2), NivelBalance("02", 2, 9, 10, 4, 4),
                     NivelBalance("01", 1, 12, 12, 2, 6)};
        if (d.diseno == Diseno::General && Opcion(QStringLiteral("instPlanNueveDigitos"))) {
            // Nueve cifras (2-2-3-2): el nivel 03 siempre; el 02 y el 01 según la base de la empresa.
            Nivel& n3 = d.niveles[1];
            // Seven digits plus the two zeros already set make nine: 110203045 becomes 1102030 +
            // 00 = 110203000.
            n3.prefijoPeriodo = n3.prefijoAcumulado = 7;
            Nivel& n2 = d.niveles[2];
            // Period and accumulated have separate keys, so level 02 can use nine digits (4 + 5)
            // in one query and eight (4 + 4) in the other.
            if (BaseEnNueveCifras(QStringLiteral("Nivel02Periodo"), "CENTRAL,RAVUDUDOVAZEZAR")) n2.cerosPeriodo = 5;
            if (BaseEnNueveCifras(QStringLiteral("Nivel02Acumulado"), "CENTRAL,CENTRALCOSTOS")) n2.cerosAcumulado = 5;
            if (BaseEnNueveCifras(QStringLiteral("Nivel01"), "CENTRAL,CENTRALCOSTOS")) {
                Nivel& n1 = d.niveles[3];
                n1.cerosPeriodo = n1.cerosAcumulado = 7;
            }
        }
        // The case is shared with the debit and credit design, which keeps the plain code.
        d.codigoConCaja = d.diseno == Diseno::General && Opcion(QStringLiteral("instCodigoConCaja"));
        break;
    }
    return d;
}

Disposicion DisposicionUnificada() {
    Disposicion d;
    d.conPresupuesto = false;
    if (Opcion(QStringLiteral("instPlanSeisNiveles")) || Opcion(QStringLiteral("instPlanCincoNiveles"))) {
        d = DisposicionVigente(Moneda::Pesos);
        // The assignment above replaced the whole object, which brought conPresupuesto back to its
        // default of true.
        d.conPresupuesto = false;
        return d;
    }
    d.diseno = Diseno::General;
    d.niveles = {NivelBalance("04", 4, 11, 5, 0, 0), NivelBalance("03", 3, 10, 10, 6, 2), NivelBalance("02", 2, 11, 11, 4, 4),
                 NivelBalance("01", 1, 12, 12, 2, 6)};
    return d;
}

bool PorServidor(Diseno d) {
    return (d == Diseno::CincoNiveles || d == Diseno::General) && Opcion(QStringLiteral("instBalanceServidor"));
}

QDateTime Pedido::Tope() const { return QDateTime(hasta, cierre ? QTime(12, 0) : QTime(0, 0)); }

QDateTime Pedido::InicioPeriodo() const {
    if (noAcumulado) return QDateTime();
    return QDateTime(QDate(hasta.year(), hasta.month(), 1), QTime(0, 0));
}

QString Pedido::TextoHasta() const { return Formato::Fecha(hasta) + (cierre ? QStringLiteral(" 12:00:00") : QString()); }

std::vector<Excluidos> SeccionesExcluidas(const Pedido& p) {
    std::vector<Excluidos> r;
    if (p.moneda == Moneda::Dolares || p.EntreFechas() || p.Unificado() || Opcion(QStringLiteral("instAjustesIncluidos"))) return r;
    auto excluir = [&r](const char* campo) {
        // El prefijo es la sección (dos cifras) de los números de asiento de esos ajustes.
        QString prefijo;
        try {
            prefijo = Sistema().Campos(QLatin1String(campo)).toString().trimmed();
        } catch (const ErrorErp&) {
            return;   // sin la fila de parámetros: ningún prefijo
        }
        bool ok = false;
        const qint64 seccion = prefijo.toLongLong(&ok);
        // An empty or non-numeric prefix fails the conversion, while "00" converts to 0 and needs
        // the second check.
        if (!ok || seccion <= 0) return;
        const basLibros::Rango rango = basLibros::RangoSeccion(seccion);
        r.push_back({rango.desde, rango.hasta});
    };
    if (!p.ajInf) excluir("PrefAjInflacion");
    if (!p.ajImpo) excluir("PrefAjImpositivo");
    return r;
}

// Leaving out zero accounts adds 1 and hiding the accumulated adds 2, so each combination has its
// own number.
int Alta(bool todas, bool noAcumulado) {
    if (todas) return noAcumulado ? 2 : 0;
    return noAcumulado ? 3 : 1;
}

QDate InicioEjercicio(const QDate& inicio, const QDate& hasta) {
    if (!inicio.isValid()) return QDate();
    QDate d = inicio;
    // The comparison is strict, so a start equal to the limit also moves back. With start
    // 01/07/2024 and limit 31/03/2023 the loop passes 01/07/2023 and stops at 01/07/2022.
    while (!(d < hasta)) {
        d = d.addYears(-1);
        // Guarantees that the loop ends, even with an invalid limit, which no date precedes. The
        // date that falls before 2011 is returned although it may not be earlier than the limit.
        if (d.year() < 2011) break;
    }
    return d;
}

// Without the cash option the code comes back exactly as received, blanks included. With it both
// parts are trimmed: "1101 " and " 25" give 1101-25.
QString CodigoFila(const Disposicion& d, const QString& codigo, const QString& impCaja) {
    if (!d.codigoConCaja) return codigo;
    const QString caja = impCaja.trimmed();
    return caja.isEmpty() ? codigo.trimmed() : codigo.trimmed() + QLatin1Char('-') + caja;
}

} // namespace basBalance
