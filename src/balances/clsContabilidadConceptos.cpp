// El balance de conceptos (cantidades de las cuentas de kilos y pesos o de conceptos, vista previa
// del 62) y los saldos de cuentas por períodos de la clase de la contabilidad.
#include "ledger/clsContabilidad.h"
#include "accounts/basLecturasCtaCte.h"
#include "balances/basBalanceConceptos.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include <QTime>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

using basLecturasCtaCte::CampoEnMemoria;

// Una fila del balance armado.
struct FilaConcepto {
    // These amounts are QVariant so that Null (no figure) stays different from zero up to the
    // final Recordset. saldoAcum stays Null until an accumulated row with the same code arrives.
    QString codigo, cuenta, cosecha;
    QVariant debe, haber, saldo, saldoAcum, tipCta;
};

// Null counts as zero here, so a row without figures and one with figures of 0 are treated alike
// when deciding whether to drop it.
bool EnCero(const QVariant& v) { return Importe::Desde(basFunciones::ValorNoNulo(v, QStringLiteral("0"))).EsCero(); }

// La fila del código dado, buscando desde la primera (como una búsqueda por "codigo =").
FilaConcepto* Buscar(std::vector<FilaConcepto>& filas, const QString& codigo) {
    for (FilaConcepto& f : filas)
        if (f.codigo == codigo) return &f;
    // Null tells the caller that no row has that code. A pointer that is returned goes into the
    // vector and stops being valid if a later push_back moves its elements.
    return nullptr;
}

QString Texto(Recordset& r, const char* campo) { return basFunciones::ValorNoNulo(r.Valor(QLatin1String(campo)), QString()).toString(); }

// Las filas del mes de un nivel: todas (nivel 02) o las que no son todas cero (nivel 03).
void AgregarMes(std::vector<FilaConcepto>& filas, Recordset r, bool tambienCeros) {
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        FilaConcepto f;
        f.codigo = r.Valor(QStringLiteral("CODIGO")).toString().trimmed();
        f.cuenta = r.Valor(QStringLiteral("Cuenta")).toString();
        f.cosecha = Texto(r, "Cosecha");
        f.debe = r.Valor(QStringLiteral("Debe"));
        f.haber = r.Valor(QStringLiteral("Haber"));
        f.saldo = r.Valor(QStringLiteral("Saldo"));
        // A level 03 row dropped here can still come back: if its accumulated query brings the
        // code, AgregarAcumulado adds it again with the month in zero.
        if (!tambienCeros && EnCero(f.debe) && EnCero(f.haber) && EnCero(f.saldo)) continue;
        filas.push_back(std::move(f));
    }
}

// El acumulado de un nivel en la fila de su código; `nueva` (nivel 03) agrega la que falta con
// cifras del mes en cero y codifica "0" la que queda toda en cero.
void AgregarAcumulado(std::vector<FilaConcepto>& filas, Recordset r, bool nueva) {
    const QVariant cero = QVariant::fromValue(Importe());
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString codigo = r.Valor(QStringLiteral("CODIGO")).toString().trimmed();
        // The match is by trimmed code against the rows already loaded, which is why the month of
        // a level has to be added before its accumulated.
        FilaConcepto* f = Buscar(filas, codigo);
        if (!f && nueva) {
            FilaConcepto n;
            n.codigo = codigo;
            n.cuenta = r.Valor(QStringLiteral("Cuenta")).toString();
            n.cosecha = Texto(r, "Cosecha");
            n.debe = n.haber = n.saldo = cero;
            filas.push_back(std::move(n));
            // The pointer is taken after the push_back, since the insertion may have moved the
            // whole vector.
            f = &filas.back();
        }
        // Without `nueva`, an accumulated balance whose code has no row from the month is left
        // out.
        if (!f) continue;
        // A Null accumulated becomes "0", so a Null that remains in saldoAcum means that no
        // accumulated row came for that code.
        f->saldoAcum = basFunciones::ValorNoNulo(r.Valor(QStringLiteral("SaldoAcum")), QStringLiteral("0"));
        // The row is not removed, it only changes its code: it stays in the result, and "0" sorts
        // before a code such as "01000000". A later search by its former code no longer finds it.
        if (nueva && EnCero(f->debe) && EnCero(f->haber) && EnCero(f->saldo) && EnCero(f->saldoAcum)) f->codigo = QStringLiteral("0");
    }
}

} // namespace

// Gathers the rows of the seven queries in a vector, completes them by code, sorts them and copies
// them to an in-memory Recordset. Both functions may be empty: without `avance` no progress is
// reported, and without `leer` the reads run directly. `avance` receives the total reached so far,
// from 15 to 100, not the step.
Recordset clsContabilidad::FilasBalanceConceptos(const QDate& dtehasta, const std::function<void(int)>& avance,
                                                 const std::function<Recordset(const std::function<Recordset()>&)>& leer) {
    try {
        auto marca = [&avance](int v) {
            if (avance) avance(v);
        };
        auto correr = [&leer](const std::function<Recordset()>& f) { return leer ? leer(f) : f(); };
        const QDate inicio = basBalanceConceptos::InicioAcumulado(dtehasta);
        const bool servidor = Opcion(QStringLiteral("instConceptosServidor"));
        // Con el procedimiento, una llamada por consulta; si no, las sumas se leen una vez.
        std::optional<basBalanceConceptos::Sumas> sumas;
        // Gives query n by either route, so the steps below do not depend on where the rows come
        // from.
        auto consulta = [&](int n) -> Recordset {
            if (servidor) {
                // The month starts on day 1 of the month of the end date: for 17/05 it is 01/05.
                const QDateTime desde(QDate(dtehasta.year(), dtehasta.month(), 1), QTime(0, 0));
                return correr([&] {
                    return basConexiones::GetRsProcedimiento(QStringLiteral("Balance2"), false, QString(), false, desde,
                                                             QDateTime(dtehasta, QTime(0, 0)), QDateTime(inicio, QTime(0, 0)), n);
                });
            }
            // The first query loads the sums and the later ones are answered from memory.
            // Resetting `sumas` between queries would read the journal again.
            if (!sumas) {
                correr([&] {
                    sumas = basBalanceConceptos::Sumas::Leer(dtehasta, inicio);
                    // `leer` works with functions that return a Recordset, so an empty one is
                    // returned; the real result stays in `sumas`. The read must have finished when
                    // `correr` returns, because it is used straight afterwards.
                    return Recordset();
                });
            }
            return sumas->Consulta(n);
        };

        std::vector<FilaConcepto> filas;
        // 1. El nivel 04 del mes; sus imputaciones son la lista de los niveles de arriba.
        Recordset n04 = consulta(1);
        marca(15);
        // Level 04 rows all enter, even with their figures in zero, unlike those of level 03.
        for (n04.MoveFirst(); !n04.Eof(); n04.MoveNext()) {
            FilaConcepto f;
            f.codigo = n04.Valor(QStringLiteral("CODIGO")).toString().trimmed();
            f.cuenta = n04.Valor(QStringLiteral("Cuenta")).toString();
            f.cosecha = Texto(n04, "Cosecha");
            f.debe = n04.Valor(QStringLiteral("Debe"));
            f.haber = n04.Valor(QStringLiteral("Haber"));
            f.saldo = n04.Valor(QStringLiteral("Saldo"));
            // Only this level fills in the account type, as a number ("04" becomes 4); in the rows
            // of the upper levels and of the total it stays Null.
            f.tipCta = n04.Valor(QStringLiteral("Tip_Cta")).toString().trimmed().toInt();
            filas.push_back(std::move(f));
        }
        // Goes after the loop because it receives the same Recordset by reference and goes through
        // its rows.
        const QStringList lista = basBalanceConceptos::Imputaciones(n04);
        // 2. Su acumulado: las cuentas sin renglones en el rango quedan sin él.
        Recordset a04 = consulta(2);
        marca(30);
        AgregarAcumulado(filas, a04, false);
        // 3 a 6. Los niveles 03 y 02 de las cuentas imputadas (sin lista, ninguno).
        if (!lista.isEmpty()) {
            // The month goes first and the accumulated after it. With `true`, level 03 also takes
            // in the accounts that only have an accumulated balance.
            Recordset m03 = consulta(3);
            marca(45);
            AgregarMes(filas, m03, false);
            Recordset a03 = consulta(4);
            marca(60);
            AgregarAcumulado(filas, a03, true);
            if (basBalanceConceptos::ConNivel02()) {
                Recordset m02 = consulta(5);
                marca(75);
                // Level 02 works the other way round from 03: it keeps the month's rows that are
                // in zero, and its accumulated only completes rows already present, without adding
                // new ones.
                AgregarMes(filas, m02, true);
                Recordset a02 = consulta(6);
                marca(90);
                AgregarAcumulado(filas, a02, false);
            }
        }
        // 7. El TOTAL de todos los renglones, tal como viene.
        Recordset total = consulta(7);
        if (total.RecordCount() > 0) {
            total.MoveFirst();
            FilaConcepto f;
            // The code is read by position, as the first column; the others are read by name. The
            // row does not go through the zero filters, so it enters even without movement.
            f.codigo = total.Valor(0).toString().trimmed();
            f.cuenta = total.Valor(QStringLiteral("Cuenta")).toString();
            f.debe = total.Valor(QStringLiteral("Debe"));
            f.haber = total.Valor(QStringLiteral("Haber"));
            f.saldo = total.Valor(QStringLiteral("Saldo"));
            f.saldoAcum = total.Valor(QStringLiteral("SaldoAcum"));
            filas.push_back(std::move(f));
        }
        // The codes are compared as text, so "01010000" comes before "01010001". Being stable, the
        // sort leaves rows with the same code in the order they were loaded: 04, 03, 02 and total.
        std::stable_sort(filas.begin(), filas.end(), [](const FilaConcepto& a, const FilaConcepto& b) { return a.codigo < b.codigo; });
        marca(100);

        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Codigo"), Ado::adWChar, 12));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adWChar, 100));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cosecha"), Ado::adWChar, 100));
        for (const char* c : {"Debe", "Haber", "Saldo", "SaldoAcum"}) r.AgregarCampo(CampoEnMemoria(QLatin1String(c), Ado::adCurrency));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adInteger));
        // Null goes through as Null instead of becoming 0, and the rest is converted to an amount,
        // including the "0" text that AgregarAcumulado may have left.
        auto importe = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(v)); };
        for (const FilaConcepto& f : filas) {
            r.AddNew();
            r.Fields(0).SetValue(f.codigo);
            r.Fields(1).SetValue(f.cuenta);
            r.Fields(2).SetValue(f.cosecha);
            r.Fields(3).SetValue(importe(f.debe));
            r.Fields(4).SetValue(importe(f.haber));
            r.Fields(5).SetValue(importe(f.saldo));
            r.Fields(6).SetValue(importe(f.saldoAcum));
            r.Fields(7).SetValue(f.tipCta);
        }
        // Returns the cursor to the first row, since adding left it on the last.
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasBalanceConceptos"))
}

void clsContabilidad::GetBalanceConceptos(const QDate& dtehasta, bool blnTodas) {
    try {
        Recordset filas;
        const bool completo = Progreso::Correr(QStringLiteral("Balance de Conceptos"), [&](Progreso& pr) {
            pr.Total(100);
            pr.Texto(QStringLiteral("Sumando las cantidades..."));
            // The marks arrive as running totals but Avanzar takes the step, so the last mark is
            // remembered: after 15, a mark of 30 advances 15.
            int hecho = 0;
            filas = FilasBalanceConceptos(
                dtehasta,
                [&](int v) {
                    pr.Avanzar(v - hecho);
                    hecho = v;
                },
                [&](const std::function<Recordset()>& f) { return pr.Leer(f); });
        });
        // If the progress window did not complete, `filas` may be empty or half done and is not
        // shown.
        if (!completo) return;
        basLibros::Vista(62, filas,
                         {{QStringLiteral("alta"), blnTodas ? 0 : 1},
                          {QStringLiteral("flddesde"), dtehasta},
                          {QStringLiteral("lblBalance"), QStringLiteral("Balance de Conceptos")}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceConceptos"))
}

// Builds a single query with one pair of debit and credit columns per period and one row per
// account with entries in the range. dteDesde is also an output: it returns the day after the end
// of the last period.
Recordset clsContabilidad::GetSaldosPeriodos(QDate& dteDesde, const QDate& dtehasta, int intPeriodo, int intCantidad,
                                             const QString& strCuentaContableid) {
    try {
        // The quantity must be at least 1 because the loop advances by it: with 0 the date would
        // not move, and the loop would not end while it was before dtehasta.
        if (intPeriodo < 0 || intPeriodo > 3 || intCantidad < 1)
            throw ErrorErp(Err::Negocio, QStringLiteral("El período debe ser de días, semanas, meses o años y la cantidad mayor que cero"),
                           QStringLiteral("clsContabilidad.GetSaldosPeriodos"));
        const QList<qint64> cuentas =
            basListaIds::Leer(strCuentaContableid, QStringLiteral("Las cuentas deben ser números enteros separados por comas"));
        // Los períodos: el último corre entero aunque pase el hasta. Cada mes se suma al anterior
        // (del 31/01, el 28/02 y desde ahí el 28).
        struct Periodo {
            QDate desde, hasta;
        };
        std::vector<Periodo> periodos;
        // The loop moves dteDesde, so the original start is kept here for the WHERE.
        const QDate primero = dteDesde;
        // The test comes at the end, so there is at least one period even when the start is not
        // before dtehasta, and the SELECT has its columns.
        do {
            Periodo p;
            p.desde = dteDesde;
            switch (intPeriodo) {
            case 0: dteDesde = dteDesde.addDays(intCantidad); break;
            // The product is done in 64 bits so that a large number of weeks does not overflow an
            // int.
            case 1: dteDesde = dteDesde.addDays(qint64(intCantidad) * 7); break;
            case 2: dteDesde = dteDesde.addMonths(intCantidad); break;
            default: dteDesde = dteDesde.addYears(intCantidad); break;
            }
            // Ends the day before the next one starts, because BETWEEN includes both ends and a
            // shared day would be added twice. One month from 01/01 gives 01/01 to 31/01.
            p.hasta = dteDesde.addDays(-1);
            periodos.push_back(p);
        } while (dteDesde < dtehasta);

        QString sql = QStringLiteral("SELECT PlanCuentas.Codigo, PlanCuentas.Nombre");
        basConexiones::Valores valores;
        for (const Periodo& p : periodos) {
            // The debit column is named after the start of the period and the credit column after
            // its end: January 2024 gives D010124 and H310124.
            const QString d = QStringLiteral("D") + p.desde.toString(QStringLiteral("ddMMyy"));
            const QString h = QStringLiteral("H") + p.hasta.toString(QStringLiteral("ddMMyy"));
            sql += QStringLiteral(", SUM(CASE WHEN Asientos.Fecha BETWEEN ? AND ? THEN Asientos.Debe ELSE 0 END) AS %1"
                                  ", SUM(CASE WHEN Asientos.Fecha BETWEEN ? AND ? THEN Asientos.Haber ELSE 0 END) AS %2")
                       .arg(d, h);
            // Each period has two CASE expressions with two question marks each, so its pair of
            // dates is added twice.
            for (int i = 0; i < 2; ++i) valores << QDateTime(p.desde, QTime(0, 0)) << QDateTime(p.hasta, QTime(0, 0));
        }
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("Asientos.CuentaContableId"), cuentas);
        sql += QStringLiteral(" FROM Asientos INNER JOIN PlanCuentas ON Asientos.CuentaContableId = PlanCuentas.CuentaContableId"
                              " WHERE Asientos.Fecha BETWEEN ? AND ? AND ") +
               en.sql + QStringLiteral(" GROUP BY PlanCuentas.Codigo, PlanCuentas.Nombre");
        // The values must follow the question marks in the text: first the periods, then the
        // overall range and last the accounts. This range also cuts the last period: its columns
        // add no entries later than dtehasta.
        valores << QDateTime(primero, QTime(0, 0)) << QDateTime(dtehasta, QTime(0, 0));
        valores << en.valores;
        return basConexiones::GetRs(sql, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetSaldosPeriodos"))
}
