/*
 * Builds a grain stock ledger as a flat list of lines from movements already in order. Armar walks
 * the rows with a current day, fills the gaps and closes days and months; what follows the last
 * movement depends on the origin. Ledger lines go through Escribir, which counts them against the
 * sheet and may add the carry-over pair, so balance and totals must be updated before a line is
 * written. The two Contraparte functions use none of that state and pick a party from account
 * numbers alone.
 */
#include "grain/LibroMovimientos.h"
#include "grain/basCartasPorte.h"
#include <QDateTime>
#include <initializer_list>

namespace {

const QString CierreDiarioTxt = QStringLiteral("CIERRE DIARIO");
const QString CierreMensualTxt = QStringLiteral("CIERRE MENSUAL");
const QString Excedente = QStringLiteral("AJUSTE POR EXCEDENTE");
const QString Mermas = QStringLiteral("AJUSTE POR MERMAS");

QDate FinDeMes(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }
bool EsFinDeMes(const QDate& d) { return d == FinDeMes(d); }
bool MismoMes(const QDate& a, const QDate& b) { return a.year() == b.year() && a.month() == b.month(); }
Importe Val(const std::optional<Importe>& i) { return i.value_or(Importe()); }
std::optional<Importe> SiNoEsCero(const Importe& i) {
    if (i.EsCero()) return std::nullopt;
    return i;
}

// Comparaciones de una cuenta que puede faltar: con una parte que falta ninguna se cumple.
using Cuenta = std::optional<qint64>;
bool Es(const Cuenta& c, qint64 v) { return c && *c == v; }
// Not the negation of Es: for a missing account both are false, so a rule built on either one is
// skipped.
bool NoEs(const Cuenta& c, qint64 v) { return c && *c != v; }
bool EnLista(const Cuenta& c, std::initializer_list<qint64> l) {
    if (!c) return false;
    for (qint64 v : l)
        if (*c == v) return true;
    return false;
}
bool FueraDeLista(const Cuenta& c, std::initializer_list<qint64> l) { return c && !EnLista(c, l); }
// Una cuenta de orden con una parte de verdad: 0 y 1 son "sin intermediario".
bool ConParte(const Cuenta& c) { return FueraDeLista(c, {0, 1}); }

constexpr qint64 Empresa = basCartasPorte::CuentaEmpresa;
constexpr qint64 Anulados = basCartasPorte::CuentaAnulados;

} // namespace

LibroMovimientos::LibroMovimientos(const Pedido& p) : p_(p), saldo_(p.saldoAnterior), renglon_(p.renglon) {}

LibroMovimientos::Linea LibroMovimientos::Base() const {
    Linea l;
    l.especie = especie_;
    l.cereal = cereal_;
    return l;
}

void LibroMovimientos::Escribir(Linea l, bool contar) {
    lineas_.push_back(std::move(l));
    if (contar) VerificaRenglon();
}

// Tests the value before the increment. Starting at 0, the opening line moves it to 1 and the next
// 23 lines use 1 to 23; the last of them triggers the pair, giving 1 + 23 + 1 = 25 lines on the
// sheet. The pair is pushed directly, so it does not count itself.
void LibroMovimientos::VerificaRenglon() {
    const int antes = renglon_++;
    if (antes != 23) return;
    // El que cierra la hoja y el que abre la siguiente, iguales.
    Linea l = Base();
    l.remitente = QStringLiteral("TRANSPORTE");
    l.bruto = SiNoEsCero(brutoD_);
    l.netoE = SiNoEsCero(netoED_);
    l.netoS = SiNoEsCero(netoSD_);
    l.saldo = saldo_;
    lineas_.push_back(l);
    lineas_.push_back(l);
    renglon_ = 1;
}

void LibroMovimientos::CierreDiario(const QDate& dia, bool conCeros) {
    Linea l = Base();
    l.fecha = dia;
    l.remitente = CierreDiarioTxt;
    l.bruto = conCeros ? std::optional<Importe>(brutoD_) : SiNoEsCero(brutoD_);
    l.netoE = conCeros ? std::optional<Importe>(netoED_) : SiNoEsCero(netoED_);
    l.netoS = conCeros ? std::optional<Importe>(netoSD_) : SiNoEsCero(netoSD_);
    l.saldo = saldo_;
    // Written before the reset: if this closing is the last line of the sheet, the carry-over pair
    // still needs the day's totals.
    Escribir(l);
    brutoD_ = netoED_ = netoSD_ = Importe();
}

void LibroMovimientos::SinMovimientos(const QDate& dia) {
    Linea l = Base();
    l.fecha = dia;
    l.remitente = CierreDiarioTxt;
    l.observaciones = QStringLiteral("SIN MOVIMIENTOS");
    l.saldo = saldo_;
    Escribir(l);
}

void LibroMovimientos::CierreMensual(const QDate& dia) {
    Linea l = Base();
    l.fecha = dia;
    l.remitente = CierreMensualTxt;
    l.bruto = brutoM_;
    l.netoE = netoEM_;
    l.netoS = netoSM_;
    l.saldo = saldo_;
    Escribir(l);
    brutoM_ = netoEM_ = netoSM_ = Importe();
}

// A negative value is an excess: mermas = -300 shows -300 as net out and raises the balance by
// 300. It adds only to the month's totals, so it must run before CierreMensual to be included.
void LibroMovimientos::AjusteMermas(const QDate& dia) {
    Linea l = Base();
    l.fecha = dia;
    l.remitente = p_.mermas < Importe() ? Excedente : Mermas;
    l.bruto = Importe();
    l.netoE = Importe();
    l.netoS = p_.mermas;
    saldo_ -= p_.mermas;
    netoSM_ += p_.mermas;
    l.saldo = saldo_;
    Escribir(l);
}

void LibroMovimientos::Sumar(const Movimiento& m) {
    brutoD_ += Val(m.bruto);
    netoED_ += Val(m.netoE);
    netoSD_ += Val(m.netoS);
    brutoM_ += Val(m.bruto);
    netoEM_ += Val(m.netoE);
    netoSM_ += Val(m.netoS);
}

// Expects rows sorted by date, since c only moves forward. With no rows nothing is written, and
// balance and line number stay as requested. Lines and totals are not cleared here, so each ledger
// needs its own object.
void LibroMovimientos::Armar(const std::vector<Movimiento>& filas) {
    if (filas.empty()) return;
    const bool dbf = p_.origen == Origen::Dbf;
    especie_ = filas.front().especie;
    cereal_ = filas.front().cereal;

    // Los renglones ya usados de la hoja en que sigue el libro.
    if (renglon_ != 0) {
        // With renglon 5 this adds 4 blank lines and the counter drops to 4; the next counted line
        // brings it back to 5. The blanks skip Escribir because they are already counted.
        for (int i = 1; i < renglon_; ++i) lineas_.push_back(Base());
        --renglon_;
    }

    // La apertura.
    size_t i = 0;
    bool soloAnterior = false;   // Dbf: la única fila leída es anterior al período
    if (!p_.noSaldoAnterior) {
        Linea l = Base();
        l.fecha = p_.desde.addDays(-1);
        // Outside Dbf the opening amount comes in netoS of the first row and is only displayed.
        // The running balance starts from p_.saldoAnterior, so the caller must supply both
        // consistently.
        l.saldo = dbf ? p_.saldoAnterior : Val(filas.front().netoS);
        l.observaciones = dbf ? QStringLiteral("STOCK LIBRO ANTERIOR") : QStringLiteral("SALDO ANTERIOR");
        Escribir(l);
    }
    if (!dbf) {
        // The first row is the opening, not a movement: in the loop its netoS would be subtracted
        // from the balance.
        i = 1;
    } else if (filas.front().fecha < p_.desde) {
        i = 1;
        soloAnterior = filas.size() == 1;
    }

    QDate c = p_.desde;   // el día en curso
    for (; i < filas.size(); ++i) {
        const Movimiento& m = filas[i];
        // Set before the gap is filled, so the empty days carry the cereal of the movement that
        // follows them.
        especie_ = m.especie;
        cereal_ = m.cereal;
        // Los días sin movimientos hasta el del movimiento; el último de cada mes, su cierre.
        while (m.fecha > c && c <= p_.hasta) {
            // With desde on 1 December and a first movement on the 4th, this writes the 1st, 2nd
            // and 3rd as days without movements. A month end gets the monthly closing instead of
            // that line.
            if (EsFinDeMes(c)) CierreMensual(c);
            else SinMovimientos(c);
            c = c.addDays(1);
        }

        Linea l = Base();
        l.fecha = m.fecha;
        l.tipo = m.tipo;
        l.nro = m.nro;
        l.cuit = dbf ? m.cuit : m.cuit.trimmed();
        l.remitente = m.nombre;
        l.bruto = m.bruto;
        l.netoE = m.netoE;
        l.netoS = m.netoS;
        saldo_ += Val(m.netoE) - Val(m.netoS);
        l.saldo = saldo_;
        if (m.tipo == QLatin1String("04")) l.observaciones = Val(m.netoS) < Importe() ? Excedente : Mermas;
        else if (!dbf) l.observaciones = m.observacion.left(100);
        Sumar(m);
        Escribir(l);

        if (i + 1 >= filas.size()) break;
        const QDate sig = filas[i + 1].fecha;
        if (sig == c) continue;
        CierreDiario(c, false);
        // When a movement on 10 December is followed by one on 15 January, this writes 11 to 30
        // December and closes the month on the 31st; c then moves to 1 January and the next pass
        // fills up to the 14th.
        if (!MismoMes(sig, c)) {
            const QDate fin = FinDeMes(c);
            for (QDate d = c.addDays(1); d < fin; d = d.addDays(1)) SinMovimientos(d);
            CierreMensual(fin);
            c = fin;
        }
        c = c.addDays(1);
    }

    // El final del libro: el cierre del último día con todos sus totales.
    const QDate x = c;
    CierreDiario(x, true);
    // Hasta el cierre del mes del último día (y de ahí no sigue).
    const auto cerrarMes = [&](bool conMermas) {
        const QDate fin = FinDeMes(x);
        for (QDate d = x.addDays(1); d < fin; d = d.addDays(1)) SinMovimientos(d);
        if (conMermas && !p_.mermas.EsCero()) AjusteMermas(fin);
        CierreMensual(fin);
    };
    switch (p_.origen) {
    case Origen::Cartas: {
        // Día por día hasta el fin del mes de `hasta` (o hasta `hasta` sin cerrar su mes); cada mes
        // se cierra una vez, en su último día, también el del último movimiento.
        const QDate finHasta = FinDeMes(p_.hasta);
        const bool mesFinal = MismoMes(x, p_.hasta);
        // The day loop below starts at x + 1, so when x is itself a month end it must be closed
        // here.
        if (EsFinDeMes(x) && !(p_.noCierraMes && mesFinal)) CierreMensual(x);
        const QDate ultimo = p_.noCierraMes ? p_.hasta : finHasta;
        for (QDate d = x.addDays(1); d <= ultimo; d = d.addDays(1)) {
            // The final month end gets a day line and then the closing, while earlier ones get
            // only the closing. With noCierraMes it is reached only if hasta is that day, and just
            // the day line is written.
            if (d == finHasta) {
                SinMovimientos(d);
                if (!p_.noCierraMes) CierreMensual(d);
            } else if (EsFinDeMes(d)) {
                CierreMensual(d);
            } else {
                SinMovimientos(d);
            }
        }
        break;
    }
    case Origen::Empresas:
        if (!p_.noCierraMes) cerrarMes(false);
        break;
    case Origen::Dbf: {
        // A lone row from before the period can close the month despite noCierraMes. With desde 1
        // December, a row from 30 November closes December; with desde 10 December, a row from 5
        // December does not, as both fall in the same month.
        const bool cierra = !p_.noCierraMes || (soloAnterior && !MismoMes(filas.front().fecha, p_.desde.addDays(1)));
        if (cierra) cerrarMes(true);
        break;
    }
    }
}

Recordset LibroMovimientos::Filas(const std::vector<Linea>& lineas) {
    Recordset rs = Recordset::Nuevo();
    const auto texto = [&](const char* n, int largo) { rs.AgregarCampo({QString::fromLatin1(n), Ado::adVarWChar, largo}); };
    const auto kilos = [&](const char* n) { rs.AgregarCampo({QString::fromLatin1(n), Ado::adCurrency}); };
    rs.AgregarCampo({QStringLiteral("ONCCAEspecieId"), Ado::adInteger});
    texto("Cereal", 50);
    rs.AgregarCampo({QStringLiteral("FEmision"), Ado::adDate});
    texto("Tipo", 2);
    texto("Nro", 13);
    texto("CUIT", 13);
    texto("Remitente", 100);
    for (const char* n : {"Bruto", "NetoE", "NetoS", "Saldo"}) kilos(n);
    texto("Observaciones", 100);
    const auto importe = [](const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); };
    // Por el índice del campo, en el orden de arriba (un libro de un año son cien mil líneas).
    for (const Linea& l : lineas) {
        rs.AddNew();
        rs.Fields(0).SetValue(l.especie);
        rs.Fields(1).SetValue(l.cereal.left(50));
        if (l.fecha.isValid()) rs.Fields(2).SetValue(QDateTime(l.fecha, QTime(0, 0)));
        rs.Fields(3).SetValue(l.tipo.left(2));
        rs.Fields(4).SetValue(l.nro.left(13));
        rs.Fields(5).SetValue(l.cuit.left(13));
        rs.Fields(6).SetValue(l.remitente.left(100));
        rs.Fields(7).SetValue(importe(l.bruto));
        rs.Fields(8).SetValue(importe(l.netoE));
        rs.Fields(9).SetValue(importe(l.netoS));
        rs.Fields(10).SetValue(importe(l.saldo));
        rs.Fields(11).SetValue(l.observaciones.left(100));
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// ---------------------------------------------------------------- la contraparte

LibroMovimientos::Parte LibroMovimientos::ContraparteCarta(int tipo, const Cuentas& c) {
    const Cuenta& r = c.remitente;
    const Cuenta& d = c.destinatario;
    const Cuenta& o1 = c.orden1;
    const Cuenta& o2 = c.orden2;
    // Order decides where rules overlap. Rule 1 must precede 11: both match a company sender with
    // the company as orden1, but they name different parties. With the company on both ends and
    // outside accounts 500 and 700, orden1 = 500 and orden2 = 0 gives Orden1 by rule 4, while
    // orden2 = 700 wins earlier by rule 3.
    if (NoEs(d, Empresa) && Es(r, Empresa) && Es(o1, Empresa)) return Parte::Remitente;                       // 1
    if (Es(d, Empresa) && Es(r, Empresa) && Es(o2, 0) && Es(o1, 0)) return Parte::Remitente;                   // 2
    if (Es(d, Empresa) && Es(r, Empresa) && FueraDeLista(o2, {0, Empresa, 1})) return Parte::Orden2;          // 3
    if (Es(d, Empresa) && Es(r, Empresa) && NoEs(o1, 0)) return Parte::Orden1;                                 // 4
    if (Es(d, Empresa) && Es(r, Empresa) && Es(o1, 0)) return Parte::Remitente;                                // 5
    if (Es(d, Empresa) && NoEs(r, Empresa)) return Parte::Remitente;                                           // 6
    const bool o1Parte = FueraDeLista(o1, {Empresa, 0, 1});
    // The card type matters only in 8 and 9. With a company sender, another recipient and a third
    // party as orden1, an exit gives Destinatario, unless orden2 is the company, which rule 7 has
    // already sent to Orden1.
    if (NoEs(d, Empresa) && Es(r, Empresa) && o1Parte && Es(o2, Empresa)) return Parte::Orden1;               // 7
    if (NoEs(d, Empresa) && Es(r, Empresa) && o1Parte && tipo != basCartasPorte::CPSalida) return Parte::Orden1;   // 8
    if (NoEs(d, Empresa) && Es(r, Empresa) && o1Parte && tipo == basCartasPorte::CPSalida) return Parte::Destinatario;   // 9
    if (NoEs(d, Empresa) && NoEs(r, Empresa) && Es(o1, Empresa)) return Parte::Remitente;                      // 10
    if (NoEs(d, Empresa) && Es(r, Empresa) && EnLista(o1, {Empresa, 0, 1})) return Parte::Destinatario;        // 11
    if (NoEs(d, Empresa) && NoEs(r, Empresa) && EnLista(o2, {Empresa, 0, 1})) return Parte::Remitente;         // 12
    // Each rule above needs a sender account, so a voided card without one is decided here.
    if (Es(d, Anulados)) return Parte::Destinatario;                                                            // 13
    return Parte::Ninguna;
}

// Differs from ContraparteCarta when the company is on both ends: missing orders still give
// Remitente, and 0 or 1 is passed over. With orden1 = 1 and orden2 = 0 this returns Remitente,
// where the other returns Orden1.
LibroMovimientos::Parte LibroMovimientos::ContraparteSalida(const Cuentas& c) {
    const Cuenta& r = c.remitente;
    const Cuenta& d = c.destinatario;
    if (Es(d, Empresa) && Es(r, Empresa)) {
        if (ConParte(c.orden2)) return Parte::Orden2;
        if (ConParte(c.orden1)) return Parte::Orden1;
        return Parte::Remitente;
    }
    if (Es(d, Empresa) && NoEs(r, Empresa)) return Parte::Remitente;
    if (NoEs(d, Empresa) && Es(r, Empresa)) return Parte::Destinatario;
    if (NoEs(d, Empresa) && NoEs(r, Empresa) && EnLista(c.orden2, {Empresa, 0, 1})) return Parte::Destinatario;
    if (NoEs(d, Empresa) && NoEs(r, Empresa) && Es(c.orden1, Empresa)) return Parte::Destinatario;
    return Parte::Ninguna;
}
