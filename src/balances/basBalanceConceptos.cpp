/*
 * Builds the concepts balance in memory from three reads: the account plan, the month's sums per
 * code and the accumulated sums per code. Sumas::Leer runs them and then derives the imputation
 * list from its own query 1, so plan and month must be loaded before that step. Consulta serves
 * queries 1 to 7 from those results without reading the entries again: the posting accounts, two
 * upper levels limited to that list, and the total. Balance2 joins both steps for a procedure call
 * and repeats the reads each time.
 */
#include "balances/basBalanceConceptos.h"
#include "accounts/basLecturasCtaCte.h"
#include "balances/basBalance.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Opciones.h"
#include <QTime>
#include <algorithm>

ERP_REGISTRAR { basConexiones::RegistrarProcedimiento(QStringLiteral("Balance2"), basBalanceConceptos::Balance2); }

namespace basBalanceConceptos {

namespace {

using basLecturasCtaCte::CampoEnMemoria;

// Las marcas de los niveles en el nombre de la cuenta (mes y acumulado).
const QString Marca04 = QStringLiteral("* * * *       ");
// Level 03 pads its month and accumulated names differently, while levels 04 and 02 use one mark
// for both.
const QString Marca03Mes = QStringLiteral("* * *    ");
const QString Marca03Acum = QStringLiteral("* * *         ");
const QString Marca02 = QStringLiteral("* *       ");

// Maps a posting code to its upper-level account: 11020304 with prefix 6 and 2 zeros gives
// 11020300. A prefix of 0 leaves the code as it is. A code shorter than the prefix is not padded
// to full length: 1102 gives 110200.
QString Clave(const QString& codigo, int prefijo, int ceros) {
    if (prefijo <= 0) return codigo;
    return codigo.left(prefijo) + QString(ceros, QLatin1Char('0'));
}

// Null amounts are skipped, so the total stays empty until a real amount arrives. This keeps "no
// amount" apart from a sum of zero.
void Sumar(std::optional<Importe>& a, const QVariant& v) {
    if (v.isNull()) return;
    a = a.value_or(Importe()) + Importe::Desde(v);
}

// Valor keeps an empty total as null, as the TOTAL row needs, whereas Cero turns it into zero for
// the account rows.
QVariant Valor(const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); }
QVariant Cero(const std::optional<Importe>& i) { return QVariant::fromValue(i.value_or(Importe())); }

// The column order is a contract: texts, then the three optional columns, then amounts. Callers
// that fill fields by position depend on it; with conImputa the amounts move three places to the
// right.
Recordset Nueva(const QStringList& textos, const QStringList& importes, bool conImputa = false) {
    Recordset r = Recordset::Nuevo();
    for (const QString& t : textos) r.AgregarCampo(CampoEnMemoria(t, Ado::adVarWChar, 100));
    if (conImputa) {
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Imputa"), Ado::adVarWChar, 20));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adVarWChar, 2));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cosecha"), Ado::adVarWChar, 20));
    }
    for (const QString& i : importes) r.AgregarCampo(CampoEnMemoria(i, Ado::adCurrency));
    return r;
}

} // namespace

// With the option off the limit itself is returned. With it on, a blank value means 01/07/2009,
// and a value that is not a date raises an error instead of producing a balance from a wrong
// start.
QDate InicioAcumulado(const QDate& hasta) {
    if (!Opcion(QStringLiteral("instInicioAcumuladoConceptos"))) return hasta;
    const QString valor = ValorOpcion(QStringLiteral("instInicioAcumuladoConceptos")).trimmed();
    const QDate d = Formato::LeerFecha(valor.isEmpty() ? QStringLiteral("01/07/2009") : valor);
    if (!d.isValid())
        throw ErrorErp(Err::Negocio, QStringLiteral("La fecha de inicio del acumulado de conceptos (%1) no es válida").arg(valor),
                       QStringLiteral("basBalanceConceptos.InicioAcumulado"));
    return d;
}

// Callers always add two zeros to this prefix, so 6 produces eight-digit codes and 7 nine-digit
// ones.
int PrefijoNivel03() {
    if (!Opcion(QStringLiteral("instPlanNueveDigitos"))) return 6;
    return basBalance::BaseEnNueveCifras(QStringLiteral("Conceptos03"), "CENTRAL,RAVUDUDOVAZEZAR") ? 7 : 6;
}

// Consulta does not check this: queries 5 and 6 still build 4 + 4 = 8 digit codes when nine digits
// are in force, so the caller has to decide whether to ask for them.
bool ConNivel02() { return !Opcion(QStringLiteral("instPlanNueveDigitos")); }

// Collects the codes that later select the upper-level rows. Repeated values stay in the list,
// which does no harm because enLista walks the plan and only tests membership. The recordset's
// cursor ends past the last row.
QStringList Imputaciones(Recordset& nivel04) {
    QStringList lista;
    if (nivel04.RecordCount() == 0) return lista;
    for (nivel04.MoveFirst(); !nivel04.Eof(); nivel04.MoveNext()) {
        QString imputa = nivel04.Valor(QStringLiteral("Imputa")).toString().trimmed();
        // An empty text would pass the digit test below and be padded into a code made only of
        // zeros.
        if (imputa.isEmpty()) continue;
        const qsizetype largo = nivel04.Valor(QStringLiteral("CODIGO")).toString().trimmed().size();
        bool numero = true;
        for (QChar c : imputa) numero = numero && c.isDigit();
        // Only shorter, all-digit values are padded, on the left and up to the length of the row's
        // own code: 1102 beside 11020304 becomes 00001102. Others are kept as written.
        if (numero && imputa.size() < largo) imputa = imputa.rightJustified(largo, QLatin1Char('0'));
        lista << imputa;
    }
    return lista;
}

// Uses leer for the reads when one is given, else the usual connection. The limit is hasta at
// 00:00, so entries stamped later that day stay out of both sums. The month starts on day 1 of
// hasta, whatever inicio says.
Sumas Sumas::Leer(const QDate& hasta, const QDate& inicio,
                  const std::function<Recordset(const QString&, const basConexiones::Valores&)>& leer) {
    auto correr = [&leer](const QString& sql, const basConexiones::Valores& v) {
        return leer ? leer(sql, v) : basConexiones::GetRs(sql, v);
    };
    Sumas s;
    const QDateTime tope(hasta, QTime(0, 0));
    const QDateTime primero(QDate(hasta.year(), hasta.month(), 1), QTime(0, 0));
    Recordset plan = correr(QStringLiteral("SELECT Codigo, Nombre, Imputa, Tip_Cta, Cosecha, TrabajaCon FROM PlanCuentas ORDER BY Codigo"), {});
    for (plan.MoveFirst(); !plan.Eof(); plan.MoveNext()) {
        Cuenta c;
        c.codigo = plan.Valor(0).toString().trimmed();
        c.nombre = plan.Valor(1).toString();
        c.imputa = plan.Valor(2).toString();
        c.tipCta = plan.Valor(3).toString().trimmed();
        c.cosecha = basFunciones::ValorNoNulo(plan.Valor(4), QString()).toString();
        c.trabajaCon = plan.Valor(5).toString().trimmed().toUpper();
        s.plan_.push_back(std::move(c));
    }
    Recordset mes = correr(QStringLiteral("SELECT Codigo, SUM(DebeEsp), SUM(HaberEsp), SUM(DebeEsp - HaberEsp) FROM Asientos "
                                          "WHERE Fecha >= ? AND Fecha <= ? GROUP BY Codigo"),
                           {primero, tope});
    for (mes.MoveFirst(); !mes.Eof(); mes.MoveNext()) {
        // Codes are trimmed before they become keys, so database groups that differ only in outer
        // blanks land in the same entry. That is why the amounts are added and not assigned.
        Cifras& c = s.mes_[mes.Valor(0).toString().trimmed()];
        Sumar(c.debe, mes.Valor(1));
        Sumar(c.haber, mes.Valor(2));
        Sumar(c.saldo, mes.Valor(3));
        // The totals take in every code read, including those with no account in the plan or the
        // list, so TOTAL need not equal the sum of the rows shown.
        Sumar(s.totalMes_.debe, mes.Valor(1));
        Sumar(s.totalMes_.haber, mes.Valor(2));
        Sumar(s.totalMes_.saldo, mes.Valor(3));
    }
    // COUNT(*) records that a code had entries, which a balance of zero cannot tell.
    Recordset acum = correr(QStringLiteral("SELECT Codigo, SUM(DebeEsp - HaberEsp), COUNT(*) FROM Asientos "
                                           "WHERE Fecha >= ? AND Fecha <= ? GROUP BY Codigo"),
                            {QDateTime(inicio, QTime(0, 0)), tope});
    for (acum.MoveFirst(); !acum.Eof(); acum.MoveNext()) {
        Acumulado& a = s.acumulado_[acum.Valor(0).toString().trimmed()];
        const Importe saldo = Importe::Desde(basFunciones::ValorNoNulo(acum.Valor(1), QStringLiteral("0")));
        a.saldo = a.saldo + saldo;
        a.renglones += acum.Valor(2).toLongLong();
        s.totalAcumulado_ = s.totalAcumulado_ + saldo;
    }
    // Query 1 needs plan_ and mes_ but not lista_, so it can run here; queries 3 to 6 give no rows
    // until lista_ is filled.
    Recordset n04 = s.Consulta(1);
    s.lista_ = Imputaciones(n04);
    return s;
}

// Regroups the month by upper-level code: 11020301 with debit 100 and 11020305 with debit 50
// become 11020300 with 150 for prefix 6 and 2 zeros. A prefix of 0 returns the posting codes
// unchanged.
QHash<QString, Sumas::Cifras> Sumas::mesPor(int prefijo, int ceros) const {
    if (prefijo <= 0) return mes_;
    QHash<QString, Cifras> r;
    for (auto it = mes_.cbegin(); it != mes_.cend(); ++it) {
        Cifras& c = r[Clave(it.key(), prefijo, ceros)];
        // Each amount is added only if present, so a group whose parts are all empty stays empty.
        for (auto [destino, origen] : {std::pair{&c.debe, &it->debe}, std::pair{&c.haber, &it->haber}, std::pair{&c.saldo, &it->saldo}})
            if (*origen) *destino = destino->value_or(Importe()) + **origen;
    }
    return r;
}

QHash<QString, Sumas::Acumulado> Sumas::acumuladoPor(int prefijo, int ceros) const {
    if (prefijo <= 0) return acumulado_;
    QHash<QString, Acumulado> r;
    for (auto it = acumulado_.cbegin(); it != acumulado_.cend(); ++it) {
        Acumulado& a = r[Clave(it.key(), prefijo, ceros)];
        a.saldo = a.saldo + it->saldo;
        // The entry count is carried along so that a group whose balances cancel out still counts
        // as having movements.
        a.renglones += it->renglones;
    }
    return r;
}

// Las cuentas del plan cuyo código está en la lista de imputaciones, una vez cada una, por código.
std::vector<const Sumas::Cuenta*> Sumas::enLista() const {
    // The pointers refer to elements of plan_, so they are valid only while this object lives and
    // plan_ is not modified.
    std::vector<const Cuenta*> r;
    for (const Cuenta& c : plan_)
        if (lista_.contains(c.codigo)) r.push_back(&c);
    return r;
}

// Gives a row to each listed account, with zeros if the month has nothing for it. Accounts are
// matched by the regrouped code, so prefix and zeros must build codes as long as those in the
// plan.
Recordset Sumas::periodo(int prefijo, int ceros, const QString& marca) const {
    const auto mes = mesPor(prefijo, ceros);
    Recordset r = Nueva({QStringLiteral("CODIGO"), QStringLiteral("Cuenta"), QStringLiteral("Cosecha")},
                        {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo")});
    for (const Cuenta* c : enLista()) {
        const Cifras f = mes.value(c->codigo);
        r.AddNew();
        r.Fields(0).SetValue(c->codigo);
        r.Fields(1).SetValue(marca + c->nombre);
        r.Fields(2).SetValue(c->cosecha);
        r.Fields(3).SetValue(Cero(f.debe));
        r.Fields(4).SetValue(Cero(f.haber));
        r.Fields(5).SetValue(Cero(f.saldo));
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

Recordset Sumas::acumulado(int prefijo, int ceros, const QString& marca) const {
    const auto acum = acumuladoPor(prefijo, ceros);
    Recordset r = Nueva({QStringLiteral("CODIGO"), QStringLiteral("Cuenta"), QStringLiteral("Cosecha")}, {QStringLiteral("SaldoAcum")});
    for (const Cuenta* c : enLista()) {
        auto it = acum.constFind(c->codigo);
        // Unlike periodo, accounts without entries get no row, but one with entries that net to
        // zero does.
        if (it == acum.cend() || it->renglones == 0) continue;
        r.AddNew();
        r.Fields(0).SetValue(c->codigo);
        r.Fields(1).SetValue(marca + c->nombre);
        r.Fields(2).SetValue(c->cosecha);
        r.Fields(3).SetValue(QVariant::fromValue(it->saldo));
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

Recordset Sumas::Consulta(int n) const {
    const int p = PrefijoNivel03();
    switch (n) {
    case 1:
    case 2: {
        // El nivel 04 de las cuentas de kilos y pesos o de conceptos.
        Recordset r = n == 1 ? Nueva({QStringLiteral("CODIGO"), QStringLiteral("Cuenta")},
                                     {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo")}, true)
                             : Nueva({QStringLiteral("CODIGO"), QStringLiteral("Cuenta"), QStringLiteral("Cosecha")},
                                     {QStringLiteral("SaldoAcum")});
        for (const Cuenta& c : plan_) {
            // Both posting-level queries share this filter. trabajaCon was put in upper case on
            // loading, so lower-case plan values match too.
            if (c.tipCta != QLatin1String("04") || (c.trabajaCon != QLatin1String("KL$") && c.trabajaCon != QLatin1String("CON"))) continue;
            if (n == 1) {
                const Cifras f = mes_.value(c.codigo);
                r.AddNew();
                // Filled by name because the extra columns of query 1 sit between the account name
                // and the amounts.
                r.Fields(QStringLiteral("CODIGO")).SetValue(c.codigo);
                r.Fields(QStringLiteral("Cuenta")).SetValue(Marca04 + c.nombre);
                r.Fields(QStringLiteral("Imputa")).SetValue(c.imputa);
                r.Fields(QStringLiteral("Tip_Cta")).SetValue(c.tipCta);
                r.Fields(QStringLiteral("Cosecha")).SetValue(c.cosecha);
                r.Fields(QStringLiteral("Debe")).SetValue(Cero(f.debe));
                r.Fields(QStringLiteral("Haber")).SetValue(Cero(f.haber));
                r.Fields(QStringLiteral("Saldo")).SetValue(Cero(f.saldo));
            } else {
                auto it = acumulado_.constFind(c.codigo);
                if (it == acumulado_.cend() || it->renglones == 0) continue;
                r.AddNew();
                r.Fields(0).SetValue(c.codigo);
                r.Fields(1).SetValue(Marca04 + c.nombre);
                r.Fields(2).SetValue(c.cosecha);
                r.Fields(3).SetValue(QVariant::fromValue(it->saldo));
            }
        }
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    case 3: return periodo(p, 2, Marca03Mes);
    case 4: return acumulado(p, 2, Marca03Acum);
    case 5: return periodo(4, 4, Marca02);
    case 6: return acumulado(4, 4, Marca02);
    // Always exactly one row. With no entries in the month its debit, credit and balance are null,
    // while the accumulated balance is zero.
    case 7: {
        Recordset r = Nueva({QStringLiteral("codigo"), QStringLiteral("Cuenta")},
                            {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"), QStringLiteral("SaldoAcum")});
        r.AddNew();
        r.Fields(0).SetValue(QStringLiteral("TOTAL"));
        r.Fields(1).SetValue(QStringLiteral(" "));
        r.Fields(2).SetValue(Valor(totalMes_.debe));
        r.Fields(3).SetValue(Valor(totalMes_.haber));
        r.Fields(4).SetValue(Valor(totalMes_.saldo));
        r.Fields(5).SetValue(QVariant::fromValue(totalAcumulado_));
        r.MoveFirst();
        return r;
    }
    default:
        throw ErrorErp(Err::Negocio, QStringLiteral("El balance de conceptos no tiene la consulta %1").arg(n),
                       QStringLiteral("basBalanceConceptos.Consulta"));
    }
}

// Only the date parts are used; any time of day in the parameters is dropped. Each call answers a
// single query number, and one outside 1 to 7 raises the error of Consulta after the reads have
// been made.
Recordset Balance2(const basConexiones::ParametrosProcedimiento& p) {
    return Sumas::Leer(p.dteHasta.date(), p.dteIni.date()).Consulta(p.intConsulta);
}

} // namespace basBalanceConceptos
