/*
 * Merges the balance queries, handed over one at a time, into a single in-memory table. Agregar
 * copies rows into filas_, while primera_ maps each code to the position of its first row, so that
 * an accumulated query can complete the row a period query left. Calls must therefore follow the
 * query numbering: accumulated figures arriving first would get a row of their own, and the period
 * would then add another. Resultado leaves this state untouched and writes a fresh Recordset.
 */
#include "balances/ArmadoBalance.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/datos/basFunciones.h"
#include <algorithm>

using namespace basBalance;
using basLecturasCtaCte::CampoEnMemoria;

namespace {

// Los anchos de los textos del resultado: el código con "-" y la imputación de caja (20 + 1 + 10)
// y la cuenta con las marcas más largas (22) delante del nombre (100); nada se corta.
constexpr int AnchoCodigoArmado = 31;
constexpr int AnchoCuentaArmado = 122;
constexpr int AnchoCosechaArmado = 100;

// Un importe de la fila actual (columna -1: la consulta no la trae, 0).
Importe ImporteArmado(const Recordset& r, int columna) { return columna < 0 ? Importe() : Importe::Desde(r.Valor(columna)); }

} // namespace

ArmadoBalance::ArmadoBalance(const Disposicion& d) : d_(d) {}

// The returned reference points into filas_ and holds only until the next call, because push_back
// may move the rows. Callers finish with it before reading the next record.
ArmadoBalance::Fila& ArmadoBalance::FilaNueva(const QString& codigo, const Recordset& r, int cuenta, int extra) {
    Fila f;
    f.codigo = codigo;
    f.cuenta = r.Valor(cuenta);
    // A negative index means the query lacks the column, so a null goes in its place. The fallback
    // is empty text for Cosecha and "0" for a budget.
    f.extra = basFunciones::ValorNoNulo(extra < 0 ? QVariant() : r.Valor(extra),
                                        d_.Extra() == QLatin1String("Cosecha") ? QString() : QStringLiteral("0"));
    if (d_.Extra() != QLatin1String("Cosecha")) f.extra = QVariant::fromValue(Importe::Desde(f.extra));
    // The size before the push is the position of the new row: with 3 rows stored, the code maps
    // to 3. A repeated code keeps its first position, and accumulated figures go to that row
    // alone.
    if (!primera_.contains(codigo)) primera_.insert(codigo, filas_.size());
    filas_.push_back(std::move(f));
    return filas_.back();
}

void ArmadoBalance::Agregar(int n, Recordset filas) {
    // An empty query returns before the column lookup, so its missing columns raise no error.
    if (filas.IsNothing() || filas.RecordCount() == 0) return;
    const bool debeHaber = d_.DebeHaberAcumulados();
    const bool total = n == d_.Consultas();
    // Las columnas se buscan una vez por consulta; sin una de las que no pueden faltar, el error del
    // campo que no está.
    auto exigida = [&filas](const QString& nombre) {
        const int i = filas.Indice(nombre);
        if (i < 0) filas.Valor(nombre);
        return i;
    };
    const int iCuenta = exigida(QStringLiteral("Cuenta")), iCodigo = total ? -1 : exigida(QStringLiteral("CODIGO")),
              iCaja = total ? -1 : exigida(QStringLiteral("ImpCaja")), iExtra = filas.Indice(d_.Extra()),
              iTip = filas.Indice(QStringLiteral("Tip_Cta")), iDebe = filas.Indice(QStringLiteral("Debe")),
              iHaber = filas.Indice(QStringLiteral("Haber")), iSaldo = filas.Indice(QStringLiteral("Saldo")),
              iSaldoAcum = filas.Indice(QStringLiteral("SaldoAcum")), iAcumDebe = filas.Indice(QStringLiteral("saldoacumd")),
              iAcumHaber = filas.Indice(QStringLiteral("saldoacumh"));
    if (total) {
        for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
            Fila& f = FilaNueva(QStringLiteral("TOTAL"), filas, iCuenta, -1);
            f.cuenta = QStringLiteral(" ");
            // Clears the default set by FilaNueva, so the TOTAL carries a null here and
            // soloPresupuesto drops it.
            f.extra = QVariant();
            f.debe = ImporteArmado(filas, iDebe);
            f.haber = ImporteArmado(filas, iHaber);
            f.saldo = ImporteArmado(filas, iSaldo);
            if (debeHaber) {
                f.acumDebe = ImporteArmado(filas, iAcumDebe);
                f.acumHaber = ImporteArmado(filas, iAcumHaber);
            } else {
                f.saldoAcum = ImporteArmado(filas, iSaldoAcum);
            }
        }
        return;
    }
    const Consulta c = d_.ConsultaNumero(n);
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        const QString codigo = CodigoFila(d_, filas.Valor(iCodigo).toString(), basFunciones::ValorNoNulo(filas.Valor(iCaja), QString()).toString());
        if (c.clase == Clase::Periodo) {
            Fila& f = FilaNueva(codigo, filas, iCuenta, iExtra);
            f.debe = ImporteArmado(filas, iDebe);
            f.haber = ImporteArmado(filas, iHaber);
            // With accumulated debit and credit, Saldo comes from the accumulated query. A period
            // balance stored here would remain on accounts that have no accumulated row.
            if (!debeHaber) f.saldo = ImporteArmado(filas, iSaldo);
            if (iTip >= 0 && !filas.Valor(iTip).isNull()) f.tipCta = filas.Valor(iTip).toString().trimmed().toInt();
            continue;
        }
        auto it = primera_.find(codigo);
        // A row already there keeps its account text and extra column. The amounts are assigned,
        // not added: a second accumulated row with the same code replaces the first one's figures.
        Fila& f = it != primera_.end() ? filas_[*it] : FilaNueva(codigo, filas, iCuenta, iExtra);
        if (debeHaber) {
            f.saldo = ImporteArmado(filas, iSaldo);
            f.acumDebe = ImporteArmado(filas, iAcumDebe);
            f.acumHaber = ImporteArmado(filas, iAcumHaber);
        } else {
            f.saldoAcum = ImporteArmado(filas, iSaldoAcum);
        }
    }
}

Recordset ArmadoBalance::Resultado(bool soloPresupuesto) const {
    const bool cosecha = d_.Extra() == QLatin1String("Cosecha");
    const bool debeHaber = d_.DebeHaberAcumulados();
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("Codigo"), Ado::adVarWChar, AnchoCodigoArmado));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adVarWChar, AnchoCuentaArmado));
    r.AgregarCampo(cosecha ? CampoEnMemoria(QStringLiteral("Cosecha"), Ado::adVarWChar, AnchoCosechaArmado)
                           : CampoEnMemoria(QStringLiteral("Presupuesto"), Ado::adCurrency));
    // These names must stay in step with the positional writes below: Saldo comes last among the
    // amounts with accumulated debit and credit, but before SaldoAcum otherwise.
    const QStringList importes = debeHaber ? QStringList{QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("SaldoAcumD"),
                                                         QStringLiteral("SaldoAcumH"), QStringLiteral("Saldo")}
                                           : QStringList{QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("Saldo"),
                                                         QStringLiteral("SaldoAcum")};
    for (const QString& c : importes) r.AgregarCampo(CampoEnMemoria(c, Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adInteger));

    std::vector<const Fila*> orden;
    orden.reserve(filas_.size());
    for (const Fila& f : filas_) {
        if (soloPresupuesto && (f.extra.isNull() || Importe::Desde(f.extra).EsCero())) continue;
        orden.push_back(&f);
    }
    // Codes compare as text, so "10" comes before "2", and digits before "TOTAL". Stability keeps
    // rows that share a code in the order Agregar added them.
    std::stable_sort(orden.begin(), orden.end(), [](const Fila* a, const Fila* b) { return a->codigo < b->codigo; });
    for (const Fila* f : orden) {
        r.AddNew();
        int i = 0;
        r.Fields(i++).SetValue(f->codigo);
        r.Fields(i++).SetValue(f->cuenta);
        r.Fields(i++).SetValue(f->extra);
        r.Fields(i++).SetValue(QVariant::fromValue(f->debe));
        r.Fields(i++).SetValue(QVariant::fromValue(f->haber));
        if (debeHaber) {
            r.Fields(i++).SetValue(QVariant::fromValue(f->acumDebe));
            r.Fields(i++).SetValue(QVariant::fromValue(f->acumHaber));
            r.Fields(i++).SetValue(QVariant::fromValue(f->saldo));
        } else {
            r.Fields(i++).SetValue(QVariant::fromValue(f->saldo));
            r.Fields(i++).SetValue(QVariant::fromValue(f->saldoAcum));
        }
        r.Fields(i++).SetValue(f->tipCta);
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}
