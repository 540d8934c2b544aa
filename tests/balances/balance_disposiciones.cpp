// Las cuatro disposiciones del plan (seis niveles, cinco niveles, debe y haber acumulados, general
// y general en nueve cifras con la caja en el código): sus campos, el orden de los niveles y las
// marcas con su cantidad de caracteres; sobre diarios al azar (renglones cuyo id y código nombran
// cuentas distintas, secciones de ajuste, el primer día del mes, el cierre de las 12:00) la pasada
// agrupada da lo mismo que las consultas de siempre, escritas una por cuenta y nivel, y que la suma
// de los renglones cuenta por cuenta; el procedimiento "Balance1" da las filas de las consultas.
#include "balances_prueba.h"
#include "balances/ArmadoBalance.h"
#include "balances/SumasBalance.h"
#include "balances/basBalanceServidor.h"
#include "ledger/basLibros.h"
#include <numeric>
#include <random>

namespace {

// Un nivel como lo dice la tabla de las disposiciones: marcas del período y del acumulado (con su
// cantidad de caracteres) y la unión de los renglones (0 = el imputable: por id y por código igual).
struct NivelTabla {
    const char* tipCta;
    const char* periodo;
    // Counted by hand next to the text, so that a trailing space gained or lost shows up: "*
    // " is one asterisk and twelve spaces, 13.
    int largoPeriodo;
    const char* acumulado;
    int largoAcumulado;
    // An entry belongs to the account whose code equals the first prefijo characters of its own
    // code followed by ceros zeros. With 6 and 2, an entry coded 01010203 goes to 01010200. The
    // period and the accumulated figures have separate pairs because they can differ.
    int prefijoP, cerosP, prefijoA, cerosA;
};

struct DisposicionTabla {
    const char* nombre;
    QStringList opciones;
    QMap<QString, QString> valoresNueve;   // valores de instPlanNueveDigitos
    // Their sum is the length of a full code, 9 for {2, 2, 3, 2}. Each position pairs with the
    // same position of nivelesRaiz, so both lists need the same size.
    std::vector<int> segmentos;            // anchos de los segmentos del código, de la raíz a la hoja
    std::vector<const char*> nivelesRaiz;  // Tip_Cta de cada profundidad, de la raíz a la hoja
    std::vector<NivelTabla> niveles;       // del imputable hacia arriba
    // Position matters: the third name is the extra column the queries select (Cosecha or
    // Presupuesto), and the presence of SaldoAcumD switches them to separate accumulated debit and
    // credit.
    QStringList campos;
    // When true, Codigo comes with a dash and the cash box after the code, and the row check cuts
    // it at the first dash before looking up the account.
    bool conCaja = false;
};

// Built once, on the first call, and read by position: CompararConConsultas takes 0 to 4 and the
// procedure test takes 1 and 3. A new layout goes at the end, or those numbers have to move with
// it.
const std::vector<DisposicionTabla>& Disposiciones() {
    static const std::vector<DisposicionTabla> d = {
        {"seis niveles",
         {"instPlanSeisNiveles"},
         {},
         {2, 2, 2, 2, 2, 2},
         {"01", "02", "03", "04", "05", "06"},
         {{"06", "* * * * * *           ", 22, "* * * * * *     ", 16, 0, 0, 0, 0},
          {"05", "* * * * *      ", 15, "* * * * *      ", 15, 10, 2, 10, 2},
          {"04", "* * * *       ", 14, "* * * *        ", 15, 8, 4, 8, 4},
          {"03", "* * *          ", 15, "* * *          ", 15, 6, 6, 6, 6},
          {"02", "* *           ", 14, "* *           ", 14, 4, 8, 4, 8},
          {"01", "*            ", 13, "*            ", 13, 2, 10, 2, 10}},
         {"Codigo", "Cuenta", "Cosecha", "Debe", "Haber", "Saldo", "SaldoAcum", "Tip_Cta"}},
        {"cinco niveles",
         {"InstPlanSubrubros"},
         {},
         {2, 2, 2, 2, 2},
         {"01", "02", "03", "05", "04"},
         {{"04", "* * * * *          ", 19, "* * * * *      ", 15, 0, 0, 0, 0},
          {"05", "* * * *       ", 14, "* * * *       ", 14, 8, 2, 8, 2},
          {"03", "* * *        ", 13, "* * *         ", 14, 6, 4, 6, 4},
          {"02", "* *           ", 14, "* *           ", 14, 4, 6, 4, 6},
          {"01", "*            ", 13, "*            ", 13, 2, 8, 2, 8}},
         {"Codigo", "Cuenta", "Cosecha", "Debe", "Haber", "Saldo", "SaldoAcum", "Tip_Cta"}},
        {"debe y haber acumulados",
         {"instBalanceAcumuladoDebeHaber"},
         {},
         {2, 2, 2, 2},
         {"01", "02", "03", "04"},
         {{"04", "* * * *           ", 18, "* * * *       ", 14, 0, 0, 0, 0},
          {"03", "* * *        ", 13, "* * *        ", 13, 6, 2, 6, 2},
          {"02", "* *         ", 12, "* *          ", 13, 4, 4, 4, 4},
          {"01", "*            ", 13, "*            ", 13, 2, 6, 2, 6}},
         {"Codigo", "Cuenta", "Cosecha", "Debe", "Haber", "SaldoAcumD", "SaldoAcumH", "Saldo", "Tip_Cta"}},
        {"general",
         {},
         {},
         {2, 2, 2, 2},
         {"01", "02", "03", "04"},
         {{"04", "* * * *           ", 18, "* * * *       ", 14, 0, 0, 0, 0},
          {"03", "* * *        ", 13, "* * *        ", 13, 6, 2, 6, 2},
          {"02", "* *         ", 12, "* *          ", 13, 4, 4, 4, 4},
          {"01", "*            ", 13, "*            ", 13, 2, 6, 2, 6}},
         {"Codigo", "Cuenta", "Presupuesto", "Debe", "Haber", "Saldo", "SaldoAcum", "Tip_Cta"}},
        // Nueve cifras: el 02 del período queda en ocho (la base no es de las nombradas para él) y el
        // acumulado y el 01 en nueve; el código lleva la caja.
        {"general en nueve cifras con la caja",
         {"instPlanNueveDigitos", "instCodigoConCaja"},
         {{"Nivel02Periodo", "CENTRAL"}, {"Nivel02Acumulado", "central, empresa"}, {"Nivel01", "EMPRESA"}},
         {2, 2, 3, 2},
         {"01", "02", "03", "04"},
         {{"04", "* * * *           ", 18, "* * * *       ", 14, 0, 0, 0, 0},
          {"03", "* * *        ", 13, "* * *        ", 13, 7, 2, 7, 2},
          {"02", "* *         ", 12, "* *          ", 13, 4, 4, 4, 5},
          {"01", "*            ", 13, "*            ", 13, 2, 7, 2, 7}},
         {"Codigo", "Cuenta", "Presupuesto", "Debe", "Haber", "Saldo", "SaldoAcum", "Tip_Cta"},
         true},
    };
    return d;
}

struct CuentaAzar {
    qint64 id;
    QString codigo, tipCta, caja;
    bool imputable;
};
// Copy in memory of one Asientos row. id and codigo may point to different accounts, and a codigo
// without value is stored as NULL; both matter because the period of a leaf goes by id and its
// accumulated balance by code.
struct RenglonAzar {
    qint64 id;
    QVariant codigo;
    QDateTime fecha;
    Importe debe, haber;
    qint64 nro;
};

// Three results are set against one another: the grouped reading, literal SQL with one subquery
// per account, and a plain C++ sum over renglones. cuentas and renglones must mirror the tables,
// since the C++ sum reads nothing else.
class BalanceDisposiciones : public PruebaBalances {
protected:
    // Options outlive a layout, so what an earlier one switched on is cleared first. Only
    // instPlanNueveDigitos receives values; the others get an empty map.
    void Encender(const DisposicionTabla& t) {
        Opciones::Limpiar();
        for (const QString& o : t.opciones) Opciones::Activar(o, o == QLatin1String("instPlanNueveDigitos") ? t.valoresNueve : QMap<QString, QString>());
    }

    // Un plan de dos ramas por nivel con los segmentos de la disposición, cosecha, caja y presupuesto
    // al azar (una cuenta sin nombre), grabado en un solo lote.
    void PlanAzar(const DisposicionTabla& t, std::mt19937& azar) {
        const int largo = std::accumulate(t.segmentos.begin(), t.segmentos.end(), 0);
        std::vector<CuentaPrueba> plan;
        // Recursive walk, parent first and then its children; it is a std::function because a
        // lambda held in auto could not name itself. plan and cuentas grow together and keep the
        // same order, and cuentas.front() is a root account, which DiarioAzar relies on.
        std::function<void(const QString&, size_t)> rama = [&](const QString& prefijo, size_t profundidad) {
            for (int h = 1; h <= 2; ++h) {
                // The added 0, 3 or 6 varies the number without collisions: the first sibling gets
                // 1, 4 or 7 and the second 2, 5 or 8. The padding then fills the segment, as in 04
                // or 004.
                const QString propio = prefijo + QStringLiteral("%1").arg(h + int(azar() % 3) * 3, t.segmentos[profundidad], 10, QLatin1Char('0'));
                // Upper levels are completed with zeros on the right: with a length of 8, 0104
                // becomes 01040000, the form that Union rebuilds from an entry's code.
                const QString codigo = propio + QString(largo - propio.size(), QLatin1Char('0'));
                CuentaPrueba c(codigo);
                // The sixth account has no name. In SQL the marks joined to NULL give NULL, so the
                // grouped reading has to yield the same for it.
                if (cuentas.size() == 5) c.columna(QStringLiteral("Nombre"), QVariant());
                c.nivel(QLatin1String(t.nivelesRaiz[profundidad]));
                const bool imputable = profundidad + 1 == t.segmentos.size();
                QString caja;
                // Just the leaves may have a cash box, about three in four, numbered 100 to 999.
                // The second draw happens only when the first allows it, so changing this
                // condition shifts the random data that follows.
                if (imputable && azar() % 4 != 0) caja = QStringLiteral("%1").arg(azar() % 900 + 100);
                if (!caja.isEmpty()) c.caja(caja);
                if (azar() % 3 == 0) c.columna(QStringLiteral("Cosecha"), QStringLiteral("C%1").arg(azar() % 10));
                if (azar() % 3 == 0) c.columna(QStringLiteral("Presupuesto"), QVariant::fromValue(Importe(int(azar() % 5000))));
                plan.push_back(c);
                cuentas.push_back({0, codigo, QLatin1String(t.nivelesRaiz[profundidad]), caja, imputable});
                if (!imputable) rama(propio, profundidad + 1);
            }
        };
        rama(QString(), 0);
        // The ids are matched by position, so cuentas has to be empty when PlanAzar starts;
        // accounts left from an earlier plan would take the new ids.
        const std::vector<qint64> creadas = crearCuentas(plan);
        for (size_t i = 0; i < cuentas.size(); ++i) {
            cuentas[i].id = creadas[i];
            ids[cuentas[i].codigo] = creadas[i];
        }
    }

    // Renglones al azar de marzo (y antes), con códigos que a veces no son los de su cuenta.
    void DiarioAzar(std::mt19937& azar, int cantidad) {
        std::vector<const CuentaAzar*> imputables;
        for (const CuentaAzar& c : cuentas)
            if (c.imputable) imputables.push_back(&c);
        // Chosen around the limits: the last minute before March, its first midnight, noon on the
        // 31st and one second later, and the following day. With a closing at 12:00 the noon entry
        // counts and the one at 12:00:01 does not.
        const QDateTime fechas[] = {Dia(2024, 1, 15), Dia(2024, 2, 29, QTime(23, 59)), Dia(2024, 3, 1), Dia(2024, 3, 1, QTime(8, 0)),
                                    Dia(2024, 3, 17), Dia(2024, 3, 31), Dia(2024, 3, 31, QTime(12, 0)), Dia(2024, 3, 31, QTime(12, 0, 1)),
                                    Dia(2024, 4, 1)};
        const qint64 numeros[] = {12000001, 12000002, 77000001, 78000001, 99999999, 5000001};
        for (int i = 0; i < cantidad; ++i) {
            const CuentaAzar* cuenta = imputables[azar() % imputables.size()];
            QVariant codigo = cuenta->codigo;
            // Of 20 values, 0 to 2 take the code of a random leaf, 3 leaves it NULL, 4 drops the
            // last two characters and the other fifteen keep the account's own. A short code such
            // as 010101 matches no leaf of eight digits but still counts in 01010100, whose prefix
            // is six characters.
            const int u = int(azar() % 20);
            if (u < 3) codigo = imputables[azar() % imputables.size()]->codigo;   // código de otra cuenta
            else if (u == 3) codigo = QVariant();
            else if (u == 4) codigo = cuenta->codigo.left(cuenta->codigo.size() - 2);   // código corto
            // Amounts go from 0.00 to 999.99: 12345 times 100 ten-thousandths is 123.45. Inside
            // braces the language evaluates left to right, so date, amount and number are drawn in
            // a fixed order.
            RenglonAzar r{cuenta->id, codigo, fechas[azar() % std::size(fechas)], Importe::DesdeDiezmilesimos(qint64(azar() % 100000) * 100),
                          Importe(), numeros[azar() % std::size(numeros)]};
            if (azar() % 2) std::swap(r.debe, r.haber);
            // No query looks for the root account by id, so these entries are missing from the
            // period of the leaves, yet they count by code in the upper levels and also in TOTAL.
            if (azar() % 15 == 0) r.id = cuentas.front().id;   // el id de una cuenta que no es imputable
            renglones.push_back(r);
        }
        // Todos en una sentencia.
        QStringList filas;
        QVariantList valores;
        for (const RenglonAzar& r : renglones) {
            filas << QStringLiteral("(?, ?, ?, ?, ?, ?)");
            valores << r.id << r.codigo << QVariant::fromValue(r.debe) << QVariant::fromValue(r.haber) << r.nro << r.fecha;
        }
        // Six values per entry, 900 for 150 entries, pushed in the order of the column list.
        // cantidad must be above zero, since VALUES with nothing after it is not valid SQL.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Debe, Haber, NroAsiento, Fecha) VALUES ") +
                                           filas.join(QStringLiteral(", ")),
                                       valores);
    }

    // ---- las consultas de siempre, una subconsulta por cuenta, en SQL de los dos motores

    struct Condiciones {
        QDateTime tope, inicio;   // inicio nulo: sin filtro del mes
        QStringList excluidos;    // prefijos de dos cifras
    };
    // Adds conditions that begin with AND, so the caller must have a WHERE open; hence the 1 = 1
    // in the totals. Text and values are appended together, which keeps question marks and values
    // in step when Cota is used several times in one query.
    static basLibros::Sql Cota(const Condiciones& c, bool conMes) {
        basLibros::Sql s;
        s(QStringLiteral(" AND Asientos.Fecha <= ?"), {c.tope});
        for (const QString& p : c.excluidos) s(QStringLiteral(" AND SUBSTR(CAST(Asientos.NroAsiento AS VARCHAR(20)), 1, 2) <> ?"), {p});
        if (conMes && c.inicio.isValid()) s(QStringLiteral(" AND Asientos.Fecha >= ?"), {c.inicio});
        return s;
    }
    // For 6 and 2 it gives SUBSTR(Asientos.Codigo, 1, 6) || '00'. An entry with a NULL code gives
    // NULL, which equals no account.
    static QString Union(const NivelTabla& n, bool acumulado) {
        const int prefijo = acumulado ? n.prefijoA : n.prefijoP, ceros = acumulado ? n.cerosA : n.cerosP;
        return QStringLiteral("SUBSTR(Asientos.Codigo, 1, %1) || '%2'").arg(prefijo).arg(QString(ceros, QLatin1Char('0')));
    }
    // Queries are numbered from 1: odd ones give the period and even ones the accumulated figures
    // of a level, from the leaf up, and the last is the total. Four levels make 9 queries, six
    // make 13. Columns and aliases must agree with ColumnasConsulta.
    static basLibros::Sql ConsultaLiteral(const DisposicionTabla& t, int n, const Condiciones& c) {
        const int niveles = int(t.niveles.size());
        const bool debeHaber = t.campos.contains(QStringLiteral("SaldoAcumD"));
        const QString extra = t.campos[2];
        basLibros::Sql s;
        if (n == 2 * niveles + 1) {
            s(QStringLiteral("SELECT 'TOTAL' AS codigo, ' ' AS Cuenta, SUM(Asientos.Debe) AS Debe, SUM(Asientos.Haber) AS Haber, "));
            const QStringList sub = debeHaber ? QStringList{"SUM(Debe - Haber)|Saldo", "SUM(Debe)|Saldoacumd", "SUM(Haber)|Saldoacumh"}
                                              : QStringList{"SUM(Asientos.Debe - Asientos.Haber)|Saldo"};
            // With accumulated debit and credit, Saldo is itself an accumulated figure and comes
            // from a subquery; otherwise it belongs to the period and SaldoAcum alone looks back
            // before the month.
            if (!debeHaber) s(QStringLiteral("SUM(Asientos.Debe - Asientos.Haber) AS Saldo, "));
            const QStringList acum = debeHaber ? sub : QStringList{"SUM(Debe - Haber)|SaldoAcum"};
            for (int i = 0; i < acum.size(); ++i) {
                // The subquery's own Asientos hides the outer one, so the conditions of Cota apply
                // to the inner rows and the month start of the outer query does not reach them.
                s(QStringLiteral("%1COALESCE((SELECT %2 FROM Asientos WHERE 1 = 1").arg(i ? ", " : "", acum[i].section('|', 0, 0)));
                s(Cota(c, false));
                s(QStringLiteral("), 0) AS %1").arg(acum[i].section('|', 1)));
            }
            s(QStringLiteral(" FROM Asientos WHERE 1 = 1"));
            s(Cota(c, true));
            return s;
        }
        const NivelTabla& nv = t.niveles[size_t((n - 1) / 2)];
        const bool imputable = nv.prefijoP == 0;
        if (n % 2 == 1) {
            s(QStringLiteral("SELECT CODIGO, '%1' || NOMBRE AS Cuenta, %2%3, ImpCaja").arg(QLatin1String(nv.periodo), imputable ? "Tip_Cta, " : "", extra));
            // A leaf takes its period by account id, while its accumulated query below joins by
            // code. An entry with the id of one account and the code of another is thus split:
            // Debe and Haber in the first, SaldoAcum in the second.
            const QString donde = imputable ? QStringLiteral("Asientos.CuentaContableId = PlanCuentas.CuentaContableId")
                                            : Union(nv, false) + QStringLiteral(" = PlanCuentas.Codigo");
            QStringList columnas = {"Debe|Asientos.Debe", "Haber|Asientos.Haber"};
            if (!debeHaber) columnas << "Saldo|Asientos.Debe - Asientos.Haber";
            for (const QString& col : columnas) {
                s(QStringLiteral(", COALESCE((SELECT SUM(%1) FROM Asientos WHERE %2").arg(col.section('|', 1), donde));
                s(Cota(c, true));
                s(QStringLiteral("), 0) AS %1").arg(col.section('|', 0, 0)));
            }
            s(QStringLiteral(" FROM PlanCuentas WHERE Tip_Cta = '%1'").arg(QLatin1String(nv.tipCta)));
            return s;
        }
        const QString cuenta = QStringLiteral("'%1' || NOMBRE").arg(QLatin1String(nv.acumulado));
        s(QStringLiteral("SELECT PlanCuentas.CODIGO, %1 AS Cuenta, %2, IMPCAJA, ").arg(cuenta, extra));
        s(debeHaber ? QStringLiteral("COALESCE(SUM(Debe - Haber), 0) AS Saldo, COALESCE(SUM(Debe), 0) AS saldoacumd, "
                                     "COALESCE(SUM(Haber), 0) AS saldoacumh")
                    : QStringLiteral("COALESCE(SUM(Debe - Haber), 0) AS SaldoAcum"));
        // The date condition falls in the WHERE and not in the ON, so an account without matching
        // entries, whose Fecha is NULL after the LEFT JOIN, drops out. An even query can therefore
        // return fewer rows than the odd one of its level, and the grouped reading must leave out
        // the same accounts.
        s(QStringLiteral(" FROM PlanCuentas LEFT JOIN Asientos ON PlanCuentas.Codigo = %1 WHERE Tip_Cta = '%2'")
              .arg(imputable ? QStringLiteral("Asientos.Codigo") : Union(nv, true), QLatin1String(nv.tipCta)));
        s(Cota(c, false));
        s(QStringLiteral(" GROUP BY PlanCuentas.CODIGO, %1, %2, IMPCAJA").arg(cuenta, extra));
        return s;
    }

    // Las filas de una consulta como texto, en orden de código, con las columnas dadas.
    static QStringList Ordenadas(const Recordset& rs, const QStringList& columnas) {
        // The literal queries have no ORDER BY, so their rows may come in any order; the code is
        // the first column and leads the sort.
        QStringList f = FilasTexto(rs, columnas);
        std::sort(f.begin(), f.end());
        return f;
    }
    static QStringList ColumnasConsulta(const DisposicionTabla& t, int n) {
        const int niveles = int(t.niveles.size());
        const bool debeHaber = t.campos.contains(QStringLiteral("SaldoAcumD"));
        const bool presupuesto = t.campos[2] == QLatin1String("Presupuesto");
        const QString extra = presupuesto ? QStringLiteral("Presupuesto:N") : QStringLiteral("Cosecha");
        if (n == 2 * niveles + 1)
            return debeHaber ? QStringList{"codigo", "Cuenta", "Debe:N", "Haber:N", "Saldo:N", "Saldoacumd:N", "Saldoacumh:N"}
                             : QStringList{"codigo", "Cuenta", "Debe:N", "Haber:N", "Saldo:N", "SaldoAcum:N"};
        const bool imputable = n <= 2;
        if (n % 2 == 1) {
            QStringList c = {"CODIGO", "Cuenta"};
            if (imputable) c << "Tip_Cta";
            c << extra << "ImpCaja" << "Debe:N" << "Haber:N";
            if (!debeHaber) c << "Saldo:N";
            return c;
        }
        return debeHaber ? QStringList{"CODIGO", "Cuenta", extra, "IMPCAJA", "Saldo:N", "saldoacumd:N", "saldoacumh:N"}
                         : QStringList{"CODIGO", "Cuenta", extra, "IMPCAJA", "SaldoAcum:N"};
    }

    // ---- la suma renglón por renglón de cada fila del resultado

    struct Suma {
        Importe debe, haber, saldo;
    };
    // The conditions of Cota written over the copies in memory; a change in one has to be made in
    // the other. conMes is false for accumulated figures, which ignore the start of the month.
    Suma Sumar(const std::function<bool(const RenglonAzar&)>& cuenta, const Condiciones& c, bool conMes) const {
        Suma s;
        for (const RenglonAzar& r : renglones) {
            if (r.fecha > c.tope || (conMes && c.inicio.isValid() && r.fecha < c.inicio)) continue;
            if (c.excluidos.contains(QString::number(r.nro).left(2))) continue;
            if (!cuenta(r)) continue;
            s.debe += r.debe;
            s.haber += r.haber;
            s.saldo += r.debe - r.haber;
        }
        return s;
    }
    void ControlarContraRenglones(const DisposicionTabla& t, Recordset filas, const Condiciones& c) const {
        const bool debeHaber = t.campos.contains(QStringLiteral("SaldoAcumD"));
        for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
            const QString codigoFila = filas.Valor("Codigo").toString();
            SCOPED_TRACE(codigoFila.toStdString());
            // Both filters start by accepting everything, which is what TOTAL needs: entries
            // without a code or with a root account's id also add to it.
            std::function<bool(const RenglonAzar&)> periodo = [](const RenglonAzar&) { return true; }, acumulado = periodo;
            if (codigoFila != QLatin1String("TOTAL")) {
                const QString codigo = t.conCaja ? codigoFila.section('-', 0, 0) : codigoFila;
                const auto cuenta = std::find_if(cuentas.begin(), cuentas.end(), [&](const CuentaAzar& x) { return x.codigo == codigo; });
                ASSERT_NE(cuenta, cuentas.end());
                const NivelTabla& nv = *std::find_if(t.niveles.begin(), t.niveles.end(),
                                                     [&](const NivelTabla& n) { return QLatin1String(n.tipCta) == cuenta->tipCta; });
                const qint64 id = cuenta->id;
                if (nv.prefijoP == 0) {
                    periodo = [id](const RenglonAzar& r) { return r.id == id; };
                    acumulado = [codigo](const RenglonAzar& r) { return !r.codigo.isNull() && r.codigo.toString() == codigo; };
                } else {
                    // Same rule as Union: left, like SUBSTR, returns a shorter code whole, so
                    // short codes behave alike on both sides. The inner lambda copies its captures
                    // because it is used after une has returned.
                    auto une = [codigo](int prefijo, int ceros) {
                        return [=](const RenglonAzar& r) {
                            return !r.codigo.isNull() && r.codigo.toString().left(prefijo) + QString(ceros, QLatin1Char('0')) == codigo;
                        };
                    };
                    // In nine digits the period of level 02 takes 4 characters and 4 zeros, which
                    // makes 8 and equals no nine-digit code: its Debe and Haber are expected to be
                    // zero, while SaldoAcum, with 4 and 5, does add up.
                    periodo = une(nv.prefijoP, nv.cerosP);
                    acumulado = une(nv.prefijoA, nv.cerosA);
                }
            }
            const Suma p = Sumar(periodo, c, true), a = Sumar(acumulado, c, false);
            EXPECT_EQ(Importe::Desde(filas.Valor("Debe")), p.debe);
            EXPECT_EQ(Importe::Desde(filas.Valor("Haber")), p.haber);
            // Saldo is checked against the accumulated sum in this layout and against the period
            // sum in the others, in line with where ConsultaLiteral takes it from.
            if (debeHaber) {
                EXPECT_EQ(Importe::Desde(filas.Valor("Saldo")), a.saldo);
                EXPECT_EQ(Importe::Desde(filas.Valor("SaldoAcumD")), a.debe);
                EXPECT_EQ(Importe::Desde(filas.Valor("SaldoAcumH")), a.haber);
            } else {
                EXPECT_EQ(Importe::Desde(filas.Valor("Saldo")), p.saldo);
                EXPECT_EQ(Importe::Desde(filas.Valor("SaldoAcum")), a.saldo);
            }
        }
    }

    void CompararConConsultas(int cual);

    std::vector<CuentaAzar> cuentas;
    std::vector<RenglonAzar> renglones;
};

TEST_P(BalanceDisposiciones, CadaDisposicionConSusCamposSusNivelesYSusMarcas) {
    for (const DisposicionTabla& t : Disposiciones()) {
        SCOPED_TRACE(t.nombre);
        Encender(t);
        const basBalance::Disposicion d = basBalance::DisposicionVigente(basBalance::Moneda::Pesos);
        // An ASSERT, because the loop reads d.niveles with the positions of t.niveles.
        ASSERT_EQ(d.niveles.size(), t.niveles.size());
        for (size_t i = 0; i < t.niveles.size(); ++i) {
            const NivelTabla& e = t.niveles[i];
            const basBalance::Nivel& n = d.niveles[i];
            SCOPED_TRACE(e.tipCta);
            EXPECT_EQ(n.tipCta, QLatin1String(e.tipCta));
            EXPECT_EQ(n.sangriaPeriodo, QLatin1String(e.periodo));
            EXPECT_EQ(n.sangriaPeriodo.size(), e.largoPeriodo);
            EXPECT_EQ(n.sangriaAcumulado, QLatin1String(e.acumulado));
            EXPECT_EQ(n.sangriaAcumulado.size(), e.largoAcumulado);
            EXPECT_EQ(QList<int>({n.prefijoPeriodo, n.cerosPeriodo, n.prefijoAcumulado, n.cerosAcumulado}),
                      QList<int>({e.prefijoP, e.cerosP, e.prefijoA, e.cerosA}));
        }
        Recordset filas = Filas(Pedido(QDate(2024, 3, 31)));
        QStringList campos;
        for (int i = 0; i < filas.FieldCount(); ++i) campos << filas.Fields(i).Name();
        EXPECT_EQ(campos, t.campos);
    }
}

// Sobre un diario al azar de la disposición `cual`, la pasada agrupada da lo mismo que las consultas
// de siempre (cada una y el balance armado con ellas) y que la suma de los renglones cuenta por cuenta.
void BalanceDisposiciones::CompararConConsultas(int cual) {
    // A fixed seed, different for each layout, makes a failure repeat with the same plan and
    // entries.
    std::mt19937 azar(20240331 + cual);
    {
        const DisposicionTabla& t = Disposiciones()[size_t(cual)];
        SCOPED_TRACE(t.nombre);
        Encender(t);
        PrefijosAjuste(QStringLiteral("77"), QStringLiteral("78"));
        PlanAzar(t, azar);
        DiarioAzar(azar, 150);
        const basBalance::Disposicion d = basBalance::DisposicionVigente(basBalance::Moneda::Pesos);
        for (int caso = 0; caso < 3; ++caso) {
            basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
            // Case 0 keeps both adjustment sections and has no closing; case 1 asks for
            // noAcumulado, closes and leaves out 78; case 2 closes and leaves out 77 and 78.
            p.noAcumulado = caso == 1;
            p.cierre = caso != 0;
            p.ajInf = caso != 2;
            p.ajImpo = caso == 0;
            SCOPED_TRACE(caso);
            Condiciones c{p.Tope(), p.InicioPeriodo(), {}};
            if (!p.ajInf) c.excluidos << "77";
            if (!p.ajImpo) c.excluidos << "78";
            const SumasBalance sumas = SumasBalance::Leer(d, basBalance::LecturaDe(p));
            ArmadoBalance literal(d);
            for (int n = 1; n <= d.Consultas(); ++n) {
                SCOPED_TRACE(n);
                const basLibros::Sql s = ConsultaLiteral(t, n, c);
                const Recordset consulta = basConexiones::GetRs(s.texto, s.valores);
                EXPECT_EQ(Ordenadas(sumas.Consulta(n), ColumnasConsulta(t, n)), Ordenadas(consulta, ColumnasConsulta(t, n)));
                // The same literal rows also feed the assembler, so the comparison after the loop
                // sets the whole balance against one built without SumasBalance.
                literal.Agregar(n, consulta);
            }
            const Recordset filas = Filas(p);
            QStringList columnas;
            for (const QString& campo : t.campos) columnas << (campo == "Cuenta" || campo == "Codigo" || campo == "Cosecha" || campo == "Tip_Cta" ? campo : campo + ":N");
            // No sorting here, so the order of the finished rows is compared as well.
            EXPECT_EQ(FilasTexto(filas, columnas), FilasTexto(literal.Resultado(false), columnas));
            ControlarContraRenglones(t, filas, c);
        }
    }
}

// Each test gets a new fixture object, so cuentas and renglones start empty as PlanAzar requires.
// The number is the position in Disposiciones().
TEST_P(BalanceDisposiciones, SeisNivelesComoLasConsultasYLosRenglones) { CompararConConsultas(0); }
TEST_P(BalanceDisposiciones, CincoNivelesComoLasConsultasYLosRenglones) { CompararConConsultas(1); }
TEST_P(BalanceDisposiciones, DebeYHaberAcumuladosComoLasConsultasYLosRenglones) { CompararConConsultas(2); }
TEST_P(BalanceDisposiciones, GeneralComoLasConsultasYLosRenglones) { CompararConConsultas(3); }
TEST_P(BalanceDisposiciones, NueveCifrasConCajaComoLasConsultasYLosRenglones) { CompararConConsultas(4); }

TEST_P(BalanceDisposiciones, ElProcedimientoDelServidorDaLasFilasDeLasConsultas) {
    for (const int cual : {1, 3}) {   // cinco niveles y general
        const DisposicionTabla& t = Disposiciones()[size_t(cual)];
        SCOPED_TRACE(t.nombre);
        basConexiones::EjecutarDirecto("DELETE FROM Asientos");
        basConexiones::EjecutarDirecto("DELETE FROM PlanCuentas");
        ids.clear();
        cuentas.clear();
        renglones.clear();
        std::mt19937 azar(7);
        Encender(t);
        PlanAzar(t, azar);
        DiarioAzar(azar, 60);
        // El procedimiento no deja afuera los ajustes: se comparan con todos incluidos.
        PrefijosAjuste(QString(), QString());
        for (const bool noAcumulado : {false, true}) {
            basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
            p.noAcumulado = noAcumulado;
            p.cierre = true;
            const QStringList porConsultas = Texto(Filas(p));
            Opciones::Activar(QStringLiteral("instBalanceServidor"));
            const QStringList porServidor = Texto(Filas(p));
            // Switched off again so that the next round's first balance comes from the queries;
            // left on, the procedure would be compared with itself.
            Opciones::Apagar(QStringLiteral("instBalanceServidor"));
            EXPECT_EQ(porServidor, porConsultas);
            // Two empty balances would also be equal, so a minimum of rows is asked for.
            EXPECT_GT(porServidor.size(), 10);
        }
    }
    // En dólares el procedimiento da dólares.
    Opciones::Limpiar();
    basConexiones::EjecutarDirecto("DELETE FROM Asientos");
    basConexiones::EjecutarDirecto("DELETE FROM PlanCuentas");
    ids.clear();
    PlanGeneral();
    crearCotizacion(QDate(2024, 3, 5), Importe(4));
    Asiento("01010101", "04010101", Dia(2024, 3, 5), 100);
    basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
    p.moneda = basBalance::Moneda::Dolares;
    Opciones::Activar(QStringLiteral("instBalanceServidor"));
    EXPECT_EQ(FilaDe(Filas(p), "01010101").section('|', 2, 5), "25.00|0.00|25.00|25.00");
    EXPECT_EQ(FilaDe(Filas(p), "TOTAL").section('|', 2, 5), "25.00|25.00|0.00|0.00");
}

TEST_P(BalanceDisposiciones, ElInicioDelEjercicioDelProcedimiento) {
    struct Caso {
        QDate inicio, hasta, esperado;
    };
    // A start later than the balance date moves back by whole years, as 2024-07-01 does to
    // 2023-07-01 for March 2024; one already before it stays, and a null date stays null.
    const Caso casos[] = {{QDate(2024, 7, 1), QDate(2024, 3, 31), QDate(2023, 7, 1)},
                          {QDate(2012, 7, 1), QDate(2009, 3, 15), QDate(2010, 7, 1)},
                          {QDate(2024, 1, 1), QDate(2024, 3, 31), QDate(2024, 1, 1)},
                          {QDate(), QDate(2024, 3, 31), QDate()}};
    for (const Caso& c : casos) EXPECT_EQ(basBalance::InicioEjercicio(c.inicio, c.hasta), c.esperado) << c.hasta.toString().toStdString();
    // La llamada lleva el inicio, el primero del mes y el tope con la hora del cierre.
    fijarCierres({.inicio = QDate(2024, 7, 1)});
    Opciones::Activar(QStringLiteral("instBalanceServidor"));
    std::vector<basConexiones::ParametrosProcedimiento> llamadas;
    // Wraps the real procedure: it notes the parameters and then delegates, so the balance still
    // gets its rows.
    basConexiones::RegistrarProcedimiento(QStringLiteral("Balance1"), [&llamadas](const basConexiones::ParametrosProcedimiento& p) {
        llamadas.push_back(p);
        return basBalanceServidor::Balance1(p);
    });
    basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
    p.cierre = true;
    Filas(p);
    // The wrapper holds a reference to the local llamadas, so the real procedure has to be put
    // back before the test ends.
    basConexiones::RegistrarProcedimiento(QStringLiteral("Balance1"), basBalanceServidor::Balance1);
    // The general layout has four levels: two queries for each and the total, 2 * 4 + 1.
    ASSERT_EQ(llamadas.size(), 9u);
    for (size_t i = 0; i < llamadas.size(); ++i) {
        EXPECT_EQ(llamadas[i].intConsulta, int(i + 1));
        EXPECT_EQ(llamadas[i].dtedesde, Dia(2024, 3, 1));
        EXPECT_EQ(llamadas[i].dteHasta, Dia(2024, 3, 31, QTime(12, 0)));
        EXPECT_EQ(llamadas[i].dteIni, Dia(2023, 7, 1));
        EXPECT_FALSE(llamadas[i].blnNoAcumulado);
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceDisposiciones);
