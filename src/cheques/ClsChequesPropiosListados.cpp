// Los listados de los cheques propios de ClsCheques: los que vencen desde una fecha, los registrados
// un día, los agrupados por período de vencimiento y la planilla de saldos de las cuentas bancarias.
#include "cheques/ClsCheques.h"
#include "core/abm/clsABM.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include <QMutex>
#include <QSet>

using namespace basConexiones;

namespace {

// A date on or before FechaNula counts as not entered, just like an invalid QDate, so callers can
// pass either one to mean "no date".
bool VaciaPropios(const QDate& d) { return !d.isValid() || d <= clsABM::FechaNula; }

// Midnight at the start of the day. Used as a lower bound it takes in the whole day; an upper
// bound that must include the day needs the next day or a later time.
QVariant DiaPropios(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// "0001-00000045": punto de venta y número del comprobante que registró el cheque.
QString NroCompPropios() {
    // The text refers to MovCaja by its table name, so a query that uses it must join MovCaja
    // without an alias.
    return Relleno(QStringLiteral("MovCaja.Prefijo"), 4) + QStringLiteral(" || '-' || ") + Relleno(QStringLiteral("MovCaja.Nro"), 8);
}

// The two parts are joined with no separator, and COALESCE keeps a null in one of them from
// turning the whole name null. It needs PlanCuentas unaliased in the FROM. The queries that use it
// put it first in the SELECT, which is what lets their ORDER BY refer to the bank as 1.
const QString BancoPropios = QStringLiteral("COALESCE(PlanCuentas.ImpCaja, '') || COALESCE(PlanCuentas.Nombre, '')");

// Los listados 207 y 211: la consulta común con la parte (`cliente`), la unión con el comprobante y
// la condición dada; por banco y número (resumen) o por banco, vencimiento y número.
bool ListadoPropios(const QString& columnas, const QString& union_, const QString& condicion, QVariantList valores,
                    qint64 cuenta, bool resumen) {
    // `columnas` must start with its own comma, and neither it nor `union_` may contain a
    // placeholder, because `valores` arrives holding just the values of `condicion`. The
    // SaldoContable subquery has no date limit: it adds up all the Asientos of the account, so
    // cheques of the same account repeat the same figure.
    QString sql = QStringLiteral("SELECT ") + BancoPropios +
                  QStringLiteral(" AS Banco, CarteraCheques.NroCheque, CarteraCheques.FVto, CarteraCheques.Importe") + columnas +
                  QStringLiteral(", ") + NroCompPropios() +
                  QStringLiteral(" AS nrocomp, (SELECT COALESCE(SUM(COALESCE(a.Debe, 0) - COALESCE(a.Haber, 0)), 0) FROM Asientos a "
                                 "WHERE a.CuentaContableId = CarteraCheques.CuentaContableId) AS SaldoContable "
                                 "FROM CarteraCheques INNER JOIN PlanCuentas ON CarteraCheques.CuentaContableId = PlanCuentas.CuentaContableId ") +
                  union_ + QStringLiteral(" WHERE ") + condicion;
    // Account 0 means all accounts. The value is appended after those of `condicion` because its
    // placeholder also comes later in the text; `valores` is a by-value copy, so the caller's list
    // is not touched.
    if (cuenta != 0) {
        sql += QStringLiteral(" AND CarteraCheques.CuentaContableId = ?");
        valores << cuenta;
    }
    // The CarteraChequeId at the end settles ties, so cheques that share bank, date and number
    // come out in the same order on each run.
    sql += QStringLiteral(" ORDER BY 1") +
           (resumen ? QStringLiteral(", CarteraCheques.NroCheque") : QStringLiteral(", CarteraCheques.FVto, CarteraCheques.NroCheque")) +
           QStringLiteral(", CarteraCheques.CarteraChequeId");
    Recordset rs = GetRs(sql, valores);
    // With no rows it returns false without opening the report or showing a message; telling the
    // user is left to the caller.
    if (rs.RecordCount() == 0) return false;
    clsReportServer srv;
    srv.ShowReportRS(resumen ? 207 : 211, rs, true);
    return true;
}

// El fin del período que empieza en `inicio` según el corte (1 día ... 8 año).
QDate FinPeriodo(const QDate& inicio, int corte) {
    // Cuts 4 to 7 count whole months from the first day of the month of `inicio`, not from
    // `inicio` itself. From 10/03/2024, cut 4 ends on 31/03, cut 5 on 30/04, cut 6 on 31/05 and
    // cut 7 on 31/08. Going to the first of a later month and back one day gives the right month
    // end whatever its length. The end is never before `inicio`, which PeriodosChequesPropios
    // needs in order to move forward.
    const QDate primero(inicio.year(), inicio.month(), 1);
    switch (corte) {
    case 2: return inicio.addDays(6);
    case 3: return inicio.addDays(14);
    case 4: return primero.addMonths(1).addDays(-1);
    case 5: return primero.addMonths(2).addDays(-1);
    case 6: return primero.addMonths(3).addDays(-1);
    case 7: return primero.addMonths(6).addDays(-1);
    case 8: return QDate(inicio.year(), 12, 31);
    // Cut 1 and any value outside 2 to 8 give one-day periods.
    default: return inicio;
    }
}

// `largo` matters for the text columns; dates and amounts leave it at 0.
void CampoPropios(Recordset& rs, const char* nombre, int tipo, int largo = 0) {
    InfoCampo i;
    i.Name = QLatin1String(nombre);
    i.Type = tipo;
    i.DefinedSize = largo;
    rs.AgregarCampo(i);
}

QString TextoPropios(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// La base central de la planilla de bancos y las del grupo con su etiqueta, registradas.
QList<std::pair<QString, QString>> BasesPlanilla() {
    // Lower case here and in the group list, so the comparison that looks for the central database
    // does not depend on how the option was typed.
    QString central = ValorOpcion(QStringLiteral("optCentralDatabase")).trimmed().toLower();
    if (central.isEmpty()) central = QStringLiteral("central");
    QList<std::pair<QString, QString>> bases;
    if (Opcion(QStringLiteral("optBankSheetCompanyGroup"))) {
        // For example, "Norte=Zona Norte,sur" gives {norte, Zona Norte} and {sur, SUR}. Empty
        // pieces between commas are skipped, and the label is everything after the first '=', so
        // it may contain another '='.
        for (const QString& par : ValorOpcion(QStringLiteral("optBankSheetCompanyGroup")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString base = par.section(QLatin1Char('='), 0, 0).trimmed().toLower();
            const QString etiqueta = par.section(QLatin1Char('='), 1).trimmed();
            // A piece such as "=Zona" or one made of blanks has no database name, and it stops the
            // whole sheet instead of being skipped.
            if (base.isEmpty())
                throw ErrorErp::Negocio(QStringLiteral("El valor de la opción optBankSheetCompanyGroup no es una lista de base=etiqueta."));
            bases << std::pair{base, etiqueta.isEmpty() ? base.toUpper() : etiqueta};
        }
        // The central database takes part even when the list leaves it out, and then goes first.
        // It is added just when missing, because a repeated database would show its accounts twice
        // in the UNION ALL of GetPlanillaBancos.
        bool conCentral = false;
        for (const auto& b : bases) conCentral = conCentral || b.first == central;
        if (!conCentral) bases.prepend({central, central.toUpper()});
    } else {
        // Without a group the label stays empty; GetPlanillaBancos does not add the Empresa column
        // in that case.
        bases << std::pair{central, QString()};
    }
    // The set lives as long as the process, so a database is registered here once and not on each
    // sheet. The mutex covers both the check and the registration, so two threads cannot register
    // the same database at once.
    static QMutex mutex;
    static QSet<QString> registradas;
    QMutexLocker l(&mutex);
    for (const auto& b : bases)
        if (!registradas.contains(b.first)) {
            // The name is noted after registering: if RegistrarBase throws, the next call tries
            // again.
            RegistrarBase(b.first, QStringLiteral("empresa"));
            registradas.insert(b.first);
        }
    return bases;
}

} // namespace

// Despite its name, `dtphasta` is the lower limit of the due date and there is no upper one; when
// empty, the list starts at FechaNula. The LEFT JOINs keep cheques with no voucher or no client,
// and those show CUITLibrador in place of the client's number and name.
bool ClsCheques::GetListadoChequesPropiosVto(qint64 lngCtaContableId, const QDate& dtphasta, bool blnResumen) {
    try {
        return ListadoPropios(QStringLiteral(", CarteraCheques.FECHA AS Fecha, CASE WHEN Clientes.ClienteId IS NULL THEN CarteraCheques.CUITLibrador "
                                             "ELSE CAST(Clientes.NroCtaCte AS VARCHAR(20)) || '-' || COALESCE(Clientes.Nombre, '') END AS Cliente"),
                              QStringLiteral("LEFT JOIN MovCaja ON CarteraCheques.MovCajaId = MovCaja.MovCajaId "
                                             "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId"),
                              QStringLiteral("CarteraCheques.FVto >= ?"), {DiaPropios(VaciaPropios(dtphasta) ? clsABM::FechaNula : dtphasta)},
                              lngCtaContableId, blnResumen);
    }
    // The macro supplies the handler that the try block needs, with the class and method as its
    // text.
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetListadoChequesPropiosVto"))
}

// Lists one day by the cheque's FECHA, not by its due date. The INNER JOINs leave out cheques
// whose voucher or client does not exist, unlike GetListadoChequesPropiosVto.
bool ClsCheques::GetListadoChequesPropios(qint64 lngCtaContableId, const QDate& dtphasta, bool blnResumen) {
    try {
        // The range is closed at the start and open at the end: for 10/05 it goes from 10/05 00:00
        // up to, but not including, 11/05 00:00, so a cheque registered at 23:59 on the 10th is
        // included.
        const QDate dia = VaciaPropios(dtphasta) ? clsABM::FechaNula : dtphasta;
        return ListadoPropios(QStringLiteral(", ") + Relleno(QStringLiteral("Clientes.NroCtaCte"), 10, QLatin1Char(' ')) +
                                  QStringLiteral(" || '-' || COALESCE(Clientes.Nombre, '') AS Cliente"),
                              QStringLiteral("INNER JOIN MovCaja ON CarteraCheques.MovCajaId = MovCaja.MovCajaId "
                                             "INNER JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId"),
                              QStringLiteral("CarteraCheques.FECHA >= ? AND CarteraCheques.FECHA < ?"),
                              {DiaPropios(dia), DiaPropios(dia.addDays(1))}, lngCtaContableId, blnResumen);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetListadoChequesPropios"))
}

// Splits the cheques into periods in a single pass, so they must arrive in ascending FVto order:
// the period moves forward and never goes back.
Recordset ClsCheques::PeriodosChequesPropios(Recordset cheques, const QDate& dtpvto, const QDate& dtpvtoh, int intCorte) {
    // The columns are defined before looking at the input, so an empty result still has its full
    // structure and the caller can simply ask for RecordCount.
    Recordset salida = Recordset::Nuevo();
    CampoPropios(salida, "Periodo", Ado::adVarWChar, 100);
    CampoPropios(salida, "Per", Ado::adDate);
    CampoPropios(salida, "Banco", Ado::adVarWChar, 100);
    CampoPropios(salida, "NroCheque", Ado::adVarWChar, 20);
    CampoPropios(salida, "FVto", Ado::adDate);
    CampoPropios(salida, "Importe", Ado::adCurrency);
    CampoPropios(salida, "Clientes", Ado::adVarWChar, 100);
    CampoPropios(salida, "nrocomp", Ado::adVarWChar, 100);
    CampoPropios(salida, "Nota", Ado::adVarWChar, 200);
    CampoPropios(salida, "Tipo", Ado::adVarWChar, 200);
    CampoPropios(salida, "Fecha", Ado::adDate);
    if (cheques.IsNothing() || cheques.RecordCount() == 0) return salida;
    cheques.MoveFirst();
    // The first period starts at `dtpvto`, or earlier if the first cheque falls due before it, as
    // can happen with the unreconciled ones that GetListadoChequesPropiosDH adds.
    QDate inicio = dtpvto;
    const QDate primero = cheques.Fields(QStringLiteral("FVto")).toDate();
    if (primero.isValid() && primero < inicio) inicio = primero;
    // Qt numbers Monday as 1 and Sunday as 7, so Saturday gives 0 days back, Sunday 1 and Friday
    // 6. Wednesday 15/05/2024 goes back 4 days to Saturday 11/05, and the week ends on Friday
    // 17/05.
    if (intCorte == 2) inicio = inicio.addDays(-((inicio.dayOfWeek() + 1) % 7));   // el sábado anterior (o el mismo)
    QDate fin = FinPeriodo(inicio, intCorte);
    for (; !cheques.Eof(); cheques.MoveNext()) {
        const QDate vence = cheques.Fields(QStringLiteral("FVto")).toDate();
        // Moves on as many periods as needed; those without cheques produce no rows. With a
        // monthly cut starting on 10/03, the first period is 10/03 to 31/03 and the next 01/04 to
        // 30/04.
        while (vence > fin) {
            inicio = fin.addDays(1);
            fin = FinPeriodo(inicio, intCorte);
            if (inicio > dtpvtoh) break;
        }
        // The break above leaves just the while; this one ends the pass. Since the input is
        // ordered by due date, the remaining cheques would fall even later.
        if (inicio > dtpvtoh) break;
        // A cheque without a due date gives an invalid QDate, which Qt orders before any valid
        // one, so it is skipped here.
        if (vence < inicio) continue;
        salida.AddNew();
        salida(QStringLiteral("Periodo")) =
            QStringLiteral("Vto desde %1 hasta %2").arg(Formato::Fecha(inicio), Formato::Fecha(fin));
        // The start as a real date, used for sorting: the Periodo text would be ordered by its
        // characters and not by time.
        salida(QStringLiteral("Per")) = QDateTime(inicio, QTime(0, 0));
        for (const char* c : {"Banco", "NroCheque", "nrocomp", "Nota", "Tipo"})
            salida(QLatin1String(c)) = TextoPropios(cheques.Valor(QLatin1String(c)));
        salida(QStringLiteral("Clientes")) = TextoPropios(cheques.Valor(QStringLiteral("Cliente")));
        salida(QStringLiteral("FVto")) = cheques.Valor(QStringLiteral("FVto"));
        salida(QStringLiteral("Importe")) = cheques.Valor(QStringLiteral("Importe"));
        salida(QStringLiteral("Fecha")) = cheques.Valor(QStringLiteral("Fecha"));
    }
    // The sort groups the rows by period and bank; the cursor then goes back to the first row,
    // since AddNew left it on the last one added.
    salida.SetSort(QStringLiteral("Per, Banco"));
    if (salida.RecordCount() > 0) salida.MoveFirst();
    return salida;
}

// Both due dates are required; the issue range, the account and the kind are optional. The query
// brings the cheques in due date order, PeriodosChequesPropios groups them and report 224 shows
// the result.
bool ClsCheques::GetListadoChequesPropiosDH(qint64 lngCtaContableId, const QDate& dtpdesde, const QDate& dtphasta, const QDate& dtpvto,
                                            const QDate& dtpvtoh, int intCorte, bool blnNoConciliados, int inttipo) {
    try {
        if (VaciaPropios(dtpvto) || VaciaPropios(dtpvtoh)) {
            Dialogos::Mensaje(QStringLiteral("Ingrese las fechas de vencimiento"), Dialogos::Exclamacion);
            return false;
        }
        // With the option off, the Tipo column is a blank and `inttipo` is ignored, both in the
        // text and in the values.
        const bool conTipo = Opcion(QStringLiteral("optChequeDepositKind"));
        const bool emision = !VaciaPropios(dtpdesde);
        const QDate desde = emision ? dtpdesde : clsABM::FechaNula;
        // An issue start without an end means that single day. Without a start there is no issue
        // filter, and `desde` stays at FechaNula as the lower limit for the unreconciled cheques.
        const QDate hasta = emision && !VaciaPropios(dtphasta) ? dtphasta : desde;
        // The detail line is found by voucher, cheque number and account together. As it is an
        // INNER JOIN, a cheque with no matching line is left out, and one with several would
        // appear once for each.
        QString sql =
            QStringLiteral("SELECT ") + BancoPropios +
            QStringLiteral(" AS Banco, CarteraCheques.NroCheque, CarteraCheques.FVto, CarteraCheques.Importe, CarteraCheques.FECHA AS Fecha, "
                           "CASE WHEN Clientes.ClienteId IS NULL THEN CarteraCheques.CUITLibrador "
                           "ELSE CAST(Clientes.NroCtaCte AS VARCHAR(20)) || '-' || COALESCE(Clientes.Nombre, '') END AS Cliente, ") +
            NroCompPropios() + QStringLiteral(" AS nrocomp, MovCaja.Nota, ") +
            (conTipo ? QStringLiteral("CASE CarteraCheques.ParaDepositar WHEN 1 THEN 'Financiero' WHEN 2 THEN 'Produccion' WHEN 3 THEN 'Retiro' "
                                      "ELSE 'Otros' END")
                     : QStringLiteral("' '")) +
            QStringLiteral(" AS Tipo FROM CarteraCheques "
                           "INNER JOIN PlanCuentas ON CarteraCheques.CuentaContableId = PlanCuentas.CuentaContableId "
                           "INNER JOIN MovCajaDetalle ON MovCajaDetalle.MovCajaId = CarteraCheques.MovCajaId "
                           "AND MovCajaDetalle.NroCheque = CarteraCheques.NroCheque AND MovCajaDetalle.CuentaContableId = CarteraCheques.CuentaContableId "
                           "INNER JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                           "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId WHERE ");
        // Los no rechazados del rango de vencimientos (y de emisión) o, con "Solo sin conciliar", además
        // los no conciliados que vencen entre la emisión y el primer vencimiento: el AND antes que el OR.
        QVariantList valores;
        // The parenthesis opened here is closed after the optional conditions, so `rango` is a
        // complete expression before `resto` or the OR is added.
        QString rango = QStringLiteral("CarteraCheques.CarteraChequeEstadoId <> 6 AND (CarteraCheques.FVto BETWEEN ? AND ?");
        valores << DiaPropios(dtpvto) << DiaPropios(dtpvtoh);
        if (lngCtaContableId != 0) {
            rango += QStringLiteral(" AND CarteraCheques.CuentaContableId = ?");
            valores << lngCtaContableId;
        }
        if (emision) {
            rango += QStringLiteral(" AND MovCaja.Fecha BETWEEN ? AND ?");
            // The upper limit goes to 23:59:59 because MovCaja.Fecha is compared with BETWEEN and
            // must take in the whole last day.
            valores << DiaPropios(desde) << QDateTime(hasta, QTime(23, 59, 59));
        }
        rango += QLatin1Char(')');
        QString resto;
        if (lngCtaContableId != 0) {
            resto += QStringLiteral(" AND CarteraCheques.CuentaContableId = ?");
        }
        if (blnNoConciliados) resto += QStringLiteral(" AND MovCajaDetalle.noconciliado = 1");
        if (inttipo != 0 && conTipo) resto += QStringLiteral(" AND CarteraCheques.ParaDepositar = ?");
        // Must repeat the conditions and order of the placeholders in `resto`; the noconciliado
        // condition has none. With account 12, kind 2, no issue dates and no unreconciled ones,
        // the list is dtpvto, dtpvtoh, 12 (from `rango`), 12 and 2 (from `resto`).
        auto valoresResto = [&](QVariantList& v) {
            if (lngCtaContableId != 0) v << lngCtaContableId;
            if (inttipo != 0 && conTipo) v << inttipo;
        };
        if (blnNoConciliados) {
            sql += QStringLiteral("(") + rango +
                   QStringLiteral(") OR (CarteraCheques.FVto BETWEEN ? AND ? AND MovCajaDetalle.noconciliado = 1") + resto +
                   QStringLiteral(")");
            // These two belong to the BETWEEN after the OR, so they go in after the values of
            // `rango` and before those of `resto`.
            valores << DiaPropios(desde) << DiaPropios(dtpvto);
        } else {
            sql += rango + resto;
        }
        valoresResto(valores);
        // FVto has to come first: PeriodosChequesPropios relies on this order.
        sql += QStringLiteral(" ORDER BY CarteraCheques.FVto, 1, CarteraCheques.NroCheque, CarteraCheques.CarteraChequeId");
        Recordset salida = PeriodosChequesPropios(GetRs(sql, valores), dtpvto, dtpvtoh, intCorte);
        if (salida.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"));
            return false;
        }
        clsReportServer srv;
        srv.ShowReportRS(224, salida, true);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetListadoChequesPropiosDH"))
}

// Builds one SELECT per database and joins them in a single query. It returns an empty Recordset
// when optNoBankSheet is on.
Recordset ClsCheques::GetPlanillaBancos() {
    try {
        if (Opcion(QStringLiteral("optNoBankSheet"))) return Recordset();
        // Goes before any call to Tabla, since it is what registers the databases named there.
        const QList<std::pair<QString, QString>> bases = BasesPlanilla();
        const bool grupo = Opcion(QStringLiteral("optBankSheetCompanyGroup"));
        const QDate hoy = Entorno::Ahora().date();
        QStringList partes;
        QVariantList valores;
        for (const auto& [base, etiqueta] : bases) {
            const QString detalle = Tabla(base, QStringLiteral("MovCajaDetalle"));
            const QString caja = Tabla(base, QStringLiteral("MovCaja"));
            // La suma (Debe suma, Haber resta) de los renglones de la cuenta en la condición dada.
            auto suma = [&](const QString& condicion) {
                return QStringLiteral("(SELECT SUM(COALESCE(d.Debe, 0) - COALESCE(d.Haber, 0)) FROM %1 d INNER JOIN %2 m ON m.MovCajaId = d.MovCajaId "
                                      "WHERE d.CuentaContableId = p.CuentaContableId AND (%3))")
                    .arg(detalle, caja, condicion);
            };
            // SaldoHoy starts from the account balance and adds its unreconciled lines dated up to
            // today; a line without Fvto is placed by the date of its voucher.
            QString sel = QStringLiteral("SELECT p.Nombre AS Banco, 0 AS SaldoBco, p.saldo AS Saldo, p.saldo + ") +
                          suma(QStringLiteral("d.noconciliado = 1 AND (d.Fvto < ? OR (d.Fvto IS NULL AND m.Fecha < ?))")) +
                          QStringLiteral(" AS SaldoHoy");
            const QDateTime manana(hoy.addDays(1), QTime(0, 0));
            valores << manana << manana;
            // Days counted from today, both ends included. With today 01/01, the first range runs
            // from 02/01 00:00 up to but not including 17/01 00:00, and the second starts exactly
            // there. The columns take the upper end as their name: Saldo15, Saldo30 and so on up
            // to Saldo365.
            const std::pair<int, int> tramos[] = {{1, 15}, {16, 30}, {31, 60}, {61, 180}, {181, 365}};
            for (const auto& [de, a] : tramos) {
                sel += QStringLiteral(", ") +
                       suma(QStringLiteral("(d.Fvto >= ? AND d.Fvto < ? AND d.Fvto > p.fechasaldo) OR "
                                           "(d.Fvto IS NULL AND m.Fecha >= ? AND m.Fecha < ? AND m.Fecha > p.fechasaldo)")) +
                       QStringLiteral(" AS Saldo%1").arg(a);
                const QDateTime d0(hoy.addDays(de), QTime(0, 0)), d1(hoy.addDays(a + 1), QTime(0, 0));
                // The pair goes twice, once for the Fvto branch and once for the voucher date
                // branch, in the order of the text.
                valores << d0 << d1 << d0 << d1;
            }
            // All the SELECTs of the union carry this column or none does, so their columns match.
            // The CAST gives the parameter a definite type and width.
            if (grupo) {
                sel += QStringLiteral(", CAST(? AS VARCHAR(100)) AS Empresa");
                valores << etiqueta;
            }
            sel += QStringLiteral(" FROM %1 p WHERE UPPER(p.TrabajaCon) = 'BCO' AND p.saldo IS NOT NULL").arg(Tabla(base, QStringLiteral("PlanCuentas")));
            partes << sel;
        }
        // Values were added database by database in the order of the text: 2 for today and 4 for
        // each of the 5 ranges make 22, or 23 with the label. UNION ALL keeps equal rows from
        // different companies, and the ORDER BY applies to the whole union.
        return GetRs(partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"), valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetPlanillaBancos"))
}
