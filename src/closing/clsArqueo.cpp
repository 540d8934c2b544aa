/*
 * Works out from the ledger what a cashier's till should hold, and supplies helpers to split a
 * withdrawal, number an entry and build the detail. CalcularSaldo drives the work: RangoSeccion
 * turns the prefix into a number range, CifrasDeBase adds the sums of one base to shared totals,
 * and a union query lists the lines behind them. Cambios repeats the sums to see whether the
 * figures on screen are out of date. The public fields choose the lines, so set them before either
 * call and keep them unchanged in between. SQL text and bound values grow side by side and must
 * keep the same order.
 */
#include "closing/clsArqueo.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include <QMutex>
#include <QSet>

using namespace basConexiones;

namespace {

// Un renglón sin arquear: ArqueoId Null o 0 (escrito así para que el índice sirva).
const QString SinArquear = QStringLiteral("(a.ArqueoId IS NULL OR a.ArqueoId = 0)");

// Condición de la planilla de turno (vacía sin planilla) y su valor.
QString CondicionPlanilla(qint64 planilla, Valores& v) {
    // Zero or a negative number means no shift sheet: no text and no value, so the placeholders
    // and the list stay in step. The caller must append the values of later placeholders after
    // this call.
    if (planilla <= 0) return QString();
    v << planilla;
    return QStringLiteral(" AND a.NroPlanilla = ?");
}

// Las cuatro cifras de una base con una sola consulta agrupada sobre los renglones de la cuenta.
CajaArqueo CifrasDeBase(const QString& base, qint64 cuenta, std::pair<qint64, qint64> rango, qint64 planilla,
                        Importe& inicial, Importe& ventas, Importe& cobros, Importe& haberes) {
    // The four reference parameters are running totals: the caller starts them at zero and passes
    // the same ones for the second base. The returned box holds the share of this base alone.
    Valores v;
    // COALESCE turns a missing entry number into 0. Without it the NOT (...) used below would be
    // unknown for such a line, and its amounts would drop out of both collections and payments.
    const QString propio = QStringLiteral("COALESCE(a.NroAsiento, 0) >= ? AND COALESCE(a.NroAsiento, 0) < ?");
    const QString abierto = QStringLiteral("COALESCE(a.ArqueoId, 0) = 0") +
                            (planilla > 0 ? QStringLiteral(" AND COALESCE(a.NroPlanilla, 0) = ?") : QString());
    // Must run once for every use of the open-line condition in the text, just before the two
    // range limits, because that is the order of the placeholders.
    const auto abiertoValores = [&v, planilla] {
        if (planilla > 0) v << planilla;
    };
    // The carried balance takes lines already covered by a count, whatever their sheet; the sheet
    // number narrows only the three open sums.
    QString sql = QStringLiteral("SELECT SUM(CASE WHEN a.ArqueoId > 0 THEN a.Debe - a.Haber ELSE 0 END), ");
    // Own lines count by their net, lines of other sections by each side. An own line with debit
    // 100 and credit 30 adds 70 to sales; the same line from another section adds 100 to
    // collections and 30 to payments.
    sql += QStringLiteral("SUM(CASE WHEN %1 AND %2 THEN a.Debe - a.Haber ELSE 0 END), ").arg(abierto, propio);
    abiertoValores();
    v << rango.first << rango.second;
    sql += QStringLiteral("SUM(CASE WHEN %1 AND NOT (%2) THEN a.Debe ELSE 0 END), ").arg(abierto, propio);
    abiertoValores();
    v << rango.first << rango.second;
    sql += QStringLiteral("SUM(CASE WHEN %1 AND NOT (%2) THEN a.Haber ELSE 0 END) ").arg(abierto, propio);
    abiertoValores();
    v << rango.first << rango.second;
    // The account is the last placeholder, so its value goes in after those of the sums.
    sql += QStringLiteral("FROM %1 a WHERE a.CuentaContableId = ?").arg(Tabla(base, QStringLiteral("Asientos")));
    v << cuenta;
    Recordset r = GetRs(sql, v);
    CajaArqueo caja;
    if (r.Eof()) return caja;
    // Rounded to cents before adding, so the totals equal the sum of the per-box figures shown
    // beside them.
    const Importe i = Importe::Desde(r.Valor(0)).Centavos(), ve = Importe::Desde(r.Valor(1)).Centavos(),
                  co = Importe::Desde(r.Valor(2)).Centavos(), pa = Importe::Desde(r.Valor(3)).Centavos();
    inicial += i;
    ventas += ve;
    cobros += co;
    haberes += pa;
    caja.inicial = i;
    // Payments are still positive here and are subtracted; CalcularSaldo turns their sign for the
    // overall figure. With sales 500, collections 200 and payments 300, the box moves by 400.
    caja.actual = ve + co - pa;
    return caja;
}

// Las partes del detalle, cada una con las columnas del detalle más su orden: "orden" (la parte),
// "fecha", "id" (el renglón) y "lado" (cobro antes que pago de un mismo renglón).
QString ColumnasDetalle(const QString& forma, const QString& concepto, const QString& nota, const QString& importe, const QString& orden,
                        const QString& lado) {
    // The amount expression goes to income when positive and otherwise to EGRESO with its sign
    // kept, so a payment of 30 shows as EGRESO -30 and IMPORTE -30. The arguments are pasted in as
    // SQL, not bound, so they must be fixed text or column expressions.
    return QStringLiteral("SELECT '%1' AS FORMA, %2 AS CONCEPTO, %3 AS NOTAEXPL, COALESCE(c.Nombre, '') AS CLIENTE, "
                          "COALESCE(CAST(c.NroCtaCte AS VARCHAR(20)), '') AS NROCTACTE, a.Fecha AS FECHA, "
                          "CASE WHEN %4 > 0 THEN %4 ELSE 0 END AS INGRESO, CASE WHEN %4 > 0 THEN 0 ELSE %4 END AS EGRESO, "
                          "%4 AS IMPORTE, %5 AS orden, a.AsientoId AS id, %6 AS lado")
        .arg(forma, concepto, nota, importe, orden, lado);
}

// Los renglones sin arquear de la caja de una base: ventas (propios, por su neto), cobros (debe de
// los ajenos) y pagos (haber de los ajenos), con su parte.
QString DetalleDeBase(const QString& base, qint64 cuenta, std::pair<qint64, qint64> rango, qint64 planilla, const QString& marca,
                      int orden, Valores& v) {
    // The left join keeps lines that have no customer. This tail is repeated in the three parts of
    // the union, so its placeholders come up three times.
    const QString desde = QStringLiteral(" FROM %1 a LEFT JOIN %2 c ON a.ClienteId = c.ClienteId WHERE a.CuentaContableId = ? AND %3%4")
                              .arg(Tabla(base, QStringLiteral("Asientos")), Tabla(base, QStringLiteral("Clientes")), SinArquear,
                                   planilla > 0 ? QStringLiteral(" AND a.NroPlanilla = ?") : QString());
    const QString propio = QStringLiteral(" AND a.NroAsiento >= ? AND a.NroAsiento < ?");
    // COALESCE keeps lines without an entry number: comparing NULL would leave NOT unknown and the
    // line would be missing from the detail.
    const QString ajeno = QStringLiteral(" AND NOT (COALESCE(a.NroAsiento, 0) >= ? AND COALESCE(a.NroAsiento, 0) < ?)");
    // Appends the values of one part in the order of its text: account, sheet if there is one,
    // then the two range limits. Call it once per part.
    const auto filtro = [&] {
        v << cuenta;
        if (planilla > 0) v << planilla;
        v << rango.first << rango.second;
    };
    const QString concepto = QStringLiteral("'%1' || TRIM(COALESCE(a.Concepto, '')) || '%2'");
    const QString nota = QStringLiteral("TRIM(COALESCE(a.NotaExplicativa, ''))");
    QString sql = ColumnasDetalle(QStringLiteral("EFECTIVO"), concepto.arg(marca, QStringLiteral(" - (ventas)")), nota,
                                  QStringLiteral("(a.Debe - a.Haber)"), QString::number(orden), QStringLiteral("0")) +
                  desde + propio + QStringLiteral(" AND (a.Debe <> 0 OR a.Haber <> 0)");
    filtro();
    // A line of another section with both sides filled appears twice, once here and once among the
    // payments; lado 1 and 2 keep the collection first.
    sql += QStringLiteral(" UNION ALL ") +
           ColumnasDetalle(QStringLiteral("EFECTIVO"), concepto.arg(marca, QStringLiteral(" - (cobros)")), nota, QStringLiteral("a.Debe"),
                           QString::number(orden), QStringLiteral("1")) +
           desde + ajeno + QStringLiteral(" AND a.Debe > 0");
    filtro();
    sql += QStringLiteral(" UNION ALL ") +
           ColumnasDetalle(QStringLiteral("EFECTIVO"), concepto.arg(marca, QStringLiteral(" - (pagos)")), nota, QStringLiteral("(0 - a.Haber)"),
                           QString::number(orden), QStringLiteral("2")) +
           desde + ajeno + QStringLiteral(" AND a.Haber > 0");
    filtro();
    return sql;
}

} // namespace

// ---- cifras esperadas

SaldoArqueo clsArqueo::CalcularSaldo(bool conDetalle) const {
    try {
        SaldoArqueo s;
        // Gives callers that skip the detail a recordset with the usual columns and no rows.
        s.detalle = DetalleVacio();
        const auto rango = RangoSeccion(Prefijo);
        Importe haberes;
        s.caja1 = CifrasDeBase(QString(), CuentaCaja, rango, Planilla, s.inicial, s.ventas, s.cobros, haberes);
        if (!Base2.isEmpty()) s.caja2 = CifrasDeBase(Base2, CuentaCaja, rango, Planilla, s.inicial, s.ventas, s.cobros, haberes);
        // Stored negative so that Saldo() can simply add the four figures: 1000 + 500 + 200 - 300
        // gives 1400.
        s.pagos = -haberes;
        // Valores cobrados (solo la base de la empresa): bancos y valores a depositar de los renglones propios.
        Valores v{rango.first, rango.second};
        // Order matters: the range is already in the list, the sheet follows if there is one, and
        // the deposit account comes last, as in the text below.
        const QString planillaSql = CondicionPlanilla(Planilla, v);
        v << CuentaValores;
        // LIKE has no wildcard here, so TrabajaCon must be BCO as a whole. The same tail and the
        // same values serve both the grouped query and the detail.
        const QString desde = QStringLiteral(" FROM Asientos a INNER JOIN PlanCuentas p ON a.CuentaContableId = p.CuentaContableId "
                                             "LEFT JOIN Clientes c ON a.ClienteId = c.ClienteId WHERE a.NroAsiento >= ? AND a.NroAsiento < ? "
                                             "AND %1%2 AND (p.TrabajaCon LIKE 'BCO' OR p.CuentaContableId = ?)")
                                  .arg(SinArquear, planillaSql);
        Recordset g = GetRs(QStringLiteral("SELECT p.Nombre, p.Codigo, SUM(a.Debe - a.Haber)") + desde +
                                QStringLiteral(" GROUP BY p.Nombre, p.Codigo ORDER BY p.Nombre"),
                            v);
        for (; !g.Eof(); g.MoveNext()) {
            ValorArqueo f{g.Valor(0).toString().trimmed(), g.Valor(1).toString().trimmed(), Importe::Desde(g.Valor(2)).Centavos()};
            s.totalValores += f.saldo;
            s.valores.push_back(f);
        }

        // El detalle, en una sola lectura ordenada: el saldo inicial, los renglones de la caja de cada
        // base y los de los valores.
        if (conDetalle) {
            // A zero or negative opening balance goes to EGRESO with its sign, the same rule the
            // other detail rows follow.
            const bool ingreso = s.inicial > Importe();
            Valores d{QVariant::fromValue(ingreso ? s.inicial : Importe()), QVariant::fromValue(ingreso ? Importe() : s.inicial),
                      QVariant::fromValue(s.inicial)};
            // The first SELECT of a union names the columns, so these aliases are the ones the
            // outer query reads. Its orden 0 puts the opening balance ahead of the other rows.
            QString sql = QStringLiteral("SELECT 'EFECTIVO' AS FORMA, 'SALDO INICIAL' AS CONCEPTO, '' AS NOTAEXPL, '' AS CLIENTE, "
                                         "'' AS NROCTACTE, CAST(NULL AS TIMESTAMP) AS FECHA, CAST(? AS NUMERIC(18,2)) AS INGRESO, "
                                         "CAST(? AS NUMERIC(18,2)) AS EGRESO, CAST(? AS NUMERIC(18,2)) AS IMPORTE, 0 AS orden, 0 AS id, "
                                         "0 AS lado");
            sql += QStringLiteral(" UNION ALL ") + DetalleDeBase(QString(), CuentaCaja, rango, Planilla, QString(), 1, d);
            if (!Base2.isEmpty()) sql += QStringLiteral(" UNION ALL ") + DetalleDeBase(Base2, CuentaCaja, rango, Planilla, QStringLiteral("* "), 2, d);
            // No group above means no line for this part either, so it is left out together with
            // its values.
            if (!s.valores.empty()) {
                sql += QStringLiteral(" UNION ALL ") +
                       ColumnasDetalle(QStringLiteral("OTROS COBROS"), QStringLiteral("TRIM(COALESCE(a.Concepto, ''))"),
                                       QStringLiteral("TRIM(COALESCE(p.Nombre, ''))"), QStringLiteral("(a.Debe - a.Haber)"),
                                       QStringLiteral("3"), QStringLiteral("0")) +
                       desde;
                d += v;
            }
            // The outer query drops orden, id and lado, which serve only for sorting, and leaves
            // the nine columns in the order of DetalleVacio.
            s.detalle = GetRs(QStringLiteral("SELECT FORMA, CONCEPTO, NOTAEXPL, CLIENTE, NROCTACTE, FECHA, INGRESO, EGRESO, IMPORTE FROM (") +
                                  sql + QStringLiteral(") u ORDER BY u.orden, u.FECHA, u.id, u.lado"),
                              d);
        }
        if (s.detalle.RecordCount() > 0) s.detalle.MoveFirst();
        return s;
    }
    // This macro has to supply the handler for the try block, so nothing may come between them.
    ERP_RELANZAR(QStringLiteral("clsArqueo.CalcularSaldo"))
}

// An empty list means the four figures still match. Comparing text with two decimals ignores
// differences below a cent.
QStringList clsArqueo::Cambios(const SaldoArqueo& pantalla) const {
    const SaldoArqueo ahora = CalcularSaldo(false);
    QStringList nombres;
    const auto comparar = [&nombres](const Importe& a, const Importe& b, const char* nombre) {
        if (a.Centavos().Texto(2) != b.Centavos().Texto(2)) nombres << QString::fromUtf8(nombre);
    };
    comparar(ahora.inicial, pantalla.inicial, "Saldo Inicial");
    comparar(ahora.ventas, pantalla.ventas, "Saldo Actual");
    comparar(ahora.cobros, pantalla.cobros, "Cobros por Caja");
    comparar(ahora.pagos, pantalla.pagos, "Pagos y/o retiros de caja");
    return nombres;
}

// ---- ayudantes

RepartoArqueo clsArqueo::Repartir(const Importe& t1, const Importe& t2, const Importe& r, const Importe& d) {
    // With t2 = 500 and r = 300 the second box pays it all and keeps 200. With t2 = 200 and r =
    // 500 it gives 200 and the first box the other 300.
    const Importe cero;
    RepartoArqueo x;
    if (t2 > cero && t2 - r >= cero) {
        x.retiro2 = r;
        x.saldo2 = (t2 - r).Centavos();
    } else if (t2 > cero) {
        x.retiro2 = t2;
        x.retiro1 = (t2 - r).Abs();
    } else {
        x.retiro1 = r;
    }
    x.diferencia1 = d;
    x.saldo1 = (t1 + d - x.retiro1).Centavos();
    // The shortfall moves to the second box through the differences, whose sum stays d. With t1 =
    // 100, t2 = 500, r = 300 and d = -150, saldo1 would be -50; the differences become -100 and
    // -50, saldo2 falls from 200 to 150 and saldo1 ends at 0. diferencia1 and saldo2 must be set
    // before saldo1 is cleared.
    if (x.saldo1 < cero) {
        x.diferencia1 = d - x.saldo1;
        x.diferencia2 = x.saldo1;
        x.saldo2 = x.saldo2 + x.saldo1;
        x.saldo1 = cero;
    }
    return x;
}

// Text that is not a number, or 0, returns an empty account without a query; Existe() tells the
// caller.
CuentaArqueo clsArqueo::LeerCuenta(const QString& id) {
    CuentaArqueo c;
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    if (!ok || n == 0) return c;
    Recordset r = GetRs(QStringLiteral("SELECT CuentaContableId, Codigo, Nombre FROM PlanCuentas WHERE CuentaContableId = ?"), {n});
    if (r.Eof()) return c;
    c.id = r.Valor(0).toLongLong();
    c.codigo = r.Valor(1).toString().trimmed();
    c.nombre = r.Valor(2).toString().trimmed();
    return c;
}

// Prefix 30 gives 30000000 up to, but not including, 31000000. Blank, negative or non-numeric text
// falls into section 0.
std::pair<qint64, qint64> clsArqueo::RangoSeccion(const QString& prefijo) {
    bool ok = false;
    qint64 p = prefijo.trimmed().toLongLong(&ok);
    if (!ok || p < 0) p = 0;
    return {p * 1000000, (p + 1) * 1000000};
}

// Prefix 30 and counter 125 give 30000125, inside the range of RangoSeccion. Six digits is a
// minimum width, so the counter must stay at or below 999999 for the number to remain in its
// section.
qint64 clsArqueo::NumeroAsiento(const QString& prefijo, qint64 contador) {
    const QString texto = prefijo.trimmed() + QStringLiteral("%1").arg(contador, 6, 10, QLatin1Char('0'));
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El prefijo de asientos del usuario (%1) no es un número").arg(prefijo.trimmed()));
    return n;
}

QString clsArqueo::Concepto(const QString& usuario, qint64 nro, const QDate& fecha) {
    return QStringLiteral("ARQUEO CAJA (") + usuario + QStringLiteral(") N° ") + QString::number(nro) + QStringLiteral(" - ") +
           Formato::Fecha(fecha);
}

// The lock is held through the registration, so two threads cannot register the same pair at once.
// The key ignores case in the base name but not in the class.
void clsArqueo::RegistrarBaseSegunda(const QString& base, const QString& clase) {
    if (base.trimmed().isEmpty()) return;
    static QMutex mutex;
    static QSet<QString> registradas;
    QMutexLocker l(&mutex);
    const QString clave = base.trimmed().toLower() + QLatin1Char('|') + clase;
    if (registradas.contains(clave)) return;
    RegistrarBase(base.trimmed(), clase);
    // Remembered only after RegistrarBase returns; if it throws, the next call tries again.
    registradas.insert(clave);
}

Recordset clsArqueo::DetalleVacio() {
    Recordset d = Recordset::Nuevo();
    const auto campo = [&d](const char* nombre, int tipo, int largo) {
        d.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QString::fromLatin1(nombre), tipo, largo));
    };
    campo("FORMA", Ado::adVarWChar, 20);
    campo("CONCEPTO", Ado::adVarWChar, 200);
    campo("NOTAEXPL", Ado::adVarWChar, 200);
    campo("CLIENTE", Ado::adVarWChar, 200);
    campo("NROCTACTE", Ado::adVarWChar, 200);
    campo("FECHA", Ado::adDate, 0);
    campo("INGRESO", Ado::adCurrency, 0);
    campo("EGRESO", Ado::adCurrency, 0);
    campo("IMPORTE", Ado::adCurrency, 0);
    return d;
}

// Fills fields by position, so the indexes must follow the column order of DetalleVacio.
void clsArqueo::AgregarDetalle(Recordset& detalle, const QString& forma, const QString& concepto, const QString& notaExpl,
                               const QString& cliente, const QString& nroCtaCte, const QVariant& fecha, const Importe& importe) {
    detalle.AddNew();
    detalle.Fields(0).SetValue(forma);
    detalle.Fields(1).SetValue(concepto);
    detalle.Fields(2).SetValue(notaExpl);
    detalle.Fields(3).SetValue(cliente);
    detalle.Fields(4).SetValue(nroCtaCte);
    detalle.Fields(5).SetValue(fecha);
    const bool ingreso = importe > Importe();
    detalle.Fields(6).SetValue(QVariant::fromValue(ingreso ? importe : Importe()));
    detalle.Fields(7).SetValue(QVariant::fromValue(ingreso ? Importe() : importe));
    detalle.Fields(8).SetValue(QVariant::fromValue(importe));
}

// The index is shared with ColumnasPiezas: position 0 is 0.05 (500 ten-thousandths) and goes with
// mon05, position 13 is 1000 and goes with bill1000. Change both lists together.
const std::array<Importe, 14>& clsArqueo::ValoresPiezas() {
    static const std::array<Importe, 14> v = {Importe::DesdeDiezmilesimos(500),  Importe::DesdeDiezmilesimos(1000),
                                              Importe::DesdeDiezmilesimos(2500), Importe::DesdeDiezmilesimos(5000),
                                              Importe(1),   Importe(2),   Importe(5),   Importe(10),  Importe(20),
                                              Importe(50),  Importe(100), Importe(200), Importe(500), Importe(1000)};
    return v;
}

const std::array<const char*, 14>& clsArqueo::ColumnasPiezas() {
    static const std::array<const char*, 14> c = {"mon05", "mon10", "mon25", "mon50", "mon1", "bill2", "bill5",
                                                  "bill10", "bill20", "bill50", "bill100", "bill200", "bill500", "bill1000"};
    return c;
}
