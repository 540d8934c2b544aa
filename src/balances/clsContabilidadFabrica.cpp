// Los balances de fábrica de la clase de la contabilidad: el reparto de los renglones del diario en
// AsientosFabrica (unidad de negocio, clase de ingreso o egreso, producto, localización y demás
// códigos de análisis), cada uno en una sola lectura agrupada con las columnas del mes de la fecha y
// las acumuladas hasta ella, y su vista previa (75, 80 a 85). Ninguna pantalla los llama: son
// palabras de la caja de comandos de las utilidades (derecho de "Balance de Sumas y Saldos").
#include "ledger/clsContabilidad.h"
#include "clients/basListaIds.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include <QTime>

namespace {

// Las cuentas fijas de ventas y de compras de los balances de fábrica (valores de instCuentasFabrica).
QList<qint64> CuentasFabrica(const QString& clave, const char* porOmision) {
    // The list comes from the options, so an installation can change its accounts without touching
    // the balances. The lookup runs again each time a balance is built.
    QString lista = ValorOpcion(QStringLiteral("instCuentasFabrica"), clave).trimmed();
    // An option that is missing or only blanks falls back to porOmision, so the list handed on to
    // the reader has text in it. The defaults below are already in the comma-separated form it
    // expects.
    if (lista.isEmpty()) lista = QLatin1String(porOmision);
    return basListaIds::Leer(lista, QStringLiteral("Las cuentas de %1 de instCuentasFabrica deben ser números enteros separados por comas")
                                        .arg(clave.toLower()));
}
// These numbers are matched against PlanCuentas.CuentaContableId, the internal id of the account,
// and not against its Codigo.
QList<qint64> CuentasVentas() { return CuentasFabrica(QStringLiteral("Ventas"), "612,613,614"); }
QList<qint64> CuentasCompras() { return CuentasFabrica(QStringLiteral("Compras"), "691,692,693,694,890"); }

// El último carácter del nombre de la clase (sin blancos a la derecha): "I" es ingreso.
const QString UltimaLetraClase =
    QStringLiteral("SUBSTR(RTRIM(SufijosIngEgr.Nombre), LENGTH(RTRIM(SufijosIngEgr.Nombre)), 1)");
// In unit 1 a product whose Agrupa is not 'OTROS' is shown by its group, so several products share
// one row. Anything else keeps its own: code 15 named Soja in unit 2 gives '15-Soja'. It reads the
// alias SIE, so it only works in a query that takes UnionesFabrica(true).
const QString ExpresionProducto =
    QStringLiteral("CASE WHEN SIE.UnidadNegocio = 1 AND SIE.Agrupa <> 'OTROS' THEN SIE.Agrupa ELSE SIE.Codigo || '-' || SIE.Nombre END");
// The same text goes into the SELECT and the GROUP BY of the balances. Keeping it in one constant
// stops the two from drifting apart, which would break the grouping.
const QString ExpresionCuenta = QStringLiteral("PlanCuentas.Codigo || '-' || PlanCuentas.ImpCaja");

// Una lectura de fábrica: el texto con sus valores en el orden de los "?".
struct LecturaFabrica {
    QString sql;
    // The marks are positional, so each piece of SQL with a "?" must add its value here in the
    // same order in which the pieces are joined to sql.
    basConexiones::Valores valores;
};

// Los repartos hasta la fecha sumados por los códigos que usa la lectura (columnas de AsientosFabrica;
// "CuentaRenglon" es la cuenta del renglón del diario), con el mes (desde su primer día) en columnas
// aparte: una sola pasada por el diario agrupada por números, y el resto de la lectura junta pocas
// filas. Los kilos son los del renglón, una vez por fila de reparto. Va al principio de la lectura
// (sus valores, los primeros) y las uniones lo toman con el nombre AsientosFabrica.
QString RepartosSumados(basConexiones::Valores& v, const QDate& hasta, const QStringList& codigos) {
    // Start of the month of the date: for 15 March it is 1 March at 00:00. A line of 28 February
    // then adds only to Importe and Kilos, while one of 5 March adds to the month columns as well.
    const QDateTime mes(QDate(hasta.year(), hasta.month(), 1), QTime(0, 0));
    // One copy for each of the six CASE columns below. Adding or removing a month column means
    // changing this count, or the later values shift to the wrong mark.
    for (int i = 0; i < 6; ++i) v << mes;
    // The seventh value closes the WHERE. As this is the only date limit, the queries built on top
    // do not filter by date again.
    v << QDateTime(hasta, QTime(0, 0));
    QStringList columnas, grupo;
    for (const QString& c : codigos) {
        // CuentaRenglon is not a real column: it stands for the account of the diary line, which
        // may differ from the account of its distribution. The other codes are taken as they come
        // from AsientosFabrica, so they must be valid column names.
        const QString columna = c == QLatin1String("CuentaRenglon") ? QStringLiteral("Asientos.CuentaContableId") : QStringLiteral("AsientosFabrica.") + c;
        columnas << columna + QStringLiteral(" AS ") + c;
        // The GROUP BY takes the qualified column and not the alias, because both joined tables
        // have a CuentaContableId and the bare name would be ambiguous.
        grupo << columna;
    }
    // Example with a date of 15 March: distributions of 100 on 10 February and 40 on 5 March, both
    // in Debe and with the same codes, become one row with DebeMes 40, SaldoMes 40 and Importe
    // 140. The outer query can use only the columns listed here, so a new join needs its code in
    // `codigos`.
    return QStringLiteral(
               "WITH Repartos AS (SELECT %1, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN AsientosFabrica.Debe ELSE 0 END) AS DebeMes, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN AsientosFabrica.Haber ELSE 0 END) AS HaberMes, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN AsientosFabrica.Debe - AsientosFabrica.Haber ELSE 0 END) AS SaldoMes, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN COALESCE(Asientos.DebeEsp, 0) ELSE 0 END) AS DebeEspMes, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN COALESCE(Asientos.HaberEsp, 0) ELSE 0 END) AS HaberEspMes, "
               "SUM(CASE WHEN Asientos.Fecha >= ? THEN COALESCE(Asientos.DebeEsp, 0) - COALESCE(Asientos.HaberEsp, 0) ELSE 0 END) AS SaldoEspMes, "
               "SUM(AsientosFabrica.Debe - AsientosFabrica.Haber) AS Importe, SUM(Asientos.DebeEsp - Asientos.HaberEsp) AS Kilos "
               "FROM AsientosFabrica INNER JOIN Asientos ON AsientosFabrica.AsientoId = Asientos.AsientoId WHERE Asientos.Fecha <= ? "
               "GROUP BY %2) ")
        .arg(columnas.join(QStringLiteral(", ")), grupo.join(QStringLiteral(", ")));
}

// Los repartos sumados de la lectura.
const QString DeRepartos = QStringLiteral(" FROM Repartos AsientosFabrica");

// Las columnas del mes y las acumuladas sobre los repartos sumados; con `kilosMes`, también los kilos del mes.
QString ColumnasMes(bool kilosMes, const QString& kilos = QStringLiteral("Kilos"), const QString& importe = QStringLiteral("importe")) {
    // The sums are added up a second time because Repartos is grouped by ids, while the balances
    // group by names and units that can gather several of those rows.
    QString s = QStringLiteral("SUM(AsientosFabrica.DebeMes) AS Debe, SUM(AsientosFabrica.HaberMes) AS haber, SUM(AsientosFabrica.SaldoMes) AS saldo, ");
    if (kilosMes)
        s += QStringLiteral("SUM(AsientosFabrica.DebeEspMes) AS DebeEsp, SUM(AsientosFabrica.HaberEspMes) AS haberEsp, "
                            "SUM(AsientosFabrica.SaldoEspMes) AS saldoesp, ");
    // The names of the two accumulated columns are parameters because not every balance uses the
    // same ones; the order, amount first and kilos after, stays fixed.
    return s + QStringLiteral("SUM(AsientosFabrica.Importe) AS %1, SUM(AsientosFabrica.Kilos) AS %2").arg(importe, kilos);
}

// Los códigos de reparto de las uniones de fábrica: la clase y la cuenta; con `productoYRubro`, también
// el producto.
QStringList CodigosFabrica(bool productoYRubro) {
    // These are the keys that UnionesFabrica joins on. Both functions must be called with the same
    // flag, or the join would look for a column that Repartos does not have.
    QStringList c{QStringLiteral("SufijoIngEgr1Id"), QStringLiteral("CuentaContableId")};
    if (productoYRubro) c << QStringLiteral("SufijoIngEgr2Id");
    return c;
}

// Los repartos sumados con su clase, su cuenta y la unidad; con `productoYRubro`, el producto (SIE) y
// la cuenta que imputa (p1).
QString UnionesFabrica(bool productoYRubro) {
    // The unit is that of the class, not of the account. As the joins are inner, a distribution
    // with no matching class, account or unit is left out of the balance.
    QString s = DeRepartos + QStringLiteral(
        " INNER JOIN SufijosIngEgr ON AsientosFabrica.SufijoIngEgr1Id = SufijosIngEgr.SufijoIngEgrId"
        " INNER JOIN PlanCuentas ON AsientosFabrica.CuentaContableId = PlanCuentas.CuentaContableId"
        " INNER JOIN UnidadesNegocio ON SufijosIngEgr.UnidadNegocio = UnidadesNegocio.UnidadNegocioId");
    // SIE is a second reading of the classes table, this time through the product of the
    // distribution. Distributions with no product, and accounts whose Imputa matches no code, drop
    // out with these joins.
    if (productoYRubro)
        s += QStringLiteral(" INNER JOIN SufijosIngEgr SIE ON AsientosFabrica.SufijoIngEgr2Id = SIE.SufijoIngEgrId"
                            " INNER JOIN PlanCuentas p1 ON PlanCuentas.Imputa = p1.Codigo");
    return s;
}

// La unidad (0 = todas); la fecha tope ya está en los repartos sumados.
QString FiltroFabrica(basConexiones::Valores& v, int un) {
    // The always true condition leaves a WHERE in place, so the callers can add their " AND ..."
    // pieces without asking whether there is a filter.
    if (un == 0) return QStringLiteral(" WHERE 1 = 1");
    // It is added after the seven date values because its mark comes after the Repartos block in
    // the text.
    v << un;
    return QStringLiteral(" WHERE SufijosIngEgr.UnidadNegocio = ?");
}

QString CuentasEn(basConexiones::Valores& v, const QList<qint64>& cuentas) {
    // The condition and its values come together from the list. The text returned starts with AND,
    // so this must be called after FiltroFabrica has written the WHERE.
    const basListaIds::Condicion c = basListaIds::En(QStringLiteral("PlanCuentas.CuentaContableId"), cuentas);
    v << c.valores;
    return QStringLiteral(" AND ") + c.sql;
}

void VistaFabrica(int reporte, const LecturaFabrica& l, const QDate& hasta, basLibros::Campos campos = {}) {
    // The date goes first, ahead of the titles given by the caller. `campos` is a copy, so the
    // caller's list does not change.
    campos.insert(campos.begin(), {QStringLiteral("flddesde"), hasta});
    basLibros::Vista(reporte, basConexiones::GetRs(l.sql, l.valores), campos);
}

} // namespace

// Builds the balance by class, parent account, product and account. Each step adds its text and
// its values together, and the optional filters come between the joins and the GROUP BY.
void clsContabilidad::GetBalanceFabricaPrducto(const QDate& dtehasta, int un, bool AgrupaProducto, bool Transitorios, bool NoTransitorios,
                                               const QString& strRubro) {
    try {
        LecturaFabrica l;
        const QString unidad = QStringLiteral("CASE WHEN %1 = 'I' THEN 'Ingresos-' ELSE 'Egresos-' END || UnidadesNegocio.Nombre").arg(UltimaLetraClase);
        // Repartos has to open the statement, and its values have to be the first ones, so this
        // call comes before any other piece that adds values.
        l.sql = RepartosSumados(l.valores, dtehasta, CodigosFabrica(true));
        l.sql += QStringLiteral("SELECT %1 AS UN, p1.Codigo AS rubroc, p1.Nombre AS rubro, %2 AS Producto, %3 AS cuenta, "
                               "'     ' || PlanCuentas.Nombre AS Concepto, ")
                    .arg(unidad, ExpresionProducto, ExpresionCuenta);
        l.sql += ColumnasMes(false);
        // Los kilos del mes van después del importe y los kilos acumulados.
        l.sql += QStringLiteral(", SUM(AsientosFabrica.DebeEspMes) AS DebeEsp, SUM(AsientosFabrica.HaberEspMes) AS haberEsp, "
                                "SUM(AsientosFabrica.SaldoEspMes) AS saldoesp");
        l.sql += UnionesFabrica(true);
        l.sql += FiltroFabrica(l.valores, un);
        // The two filters are independent. With both flags on, the conditions exclude each other
        // and the balance comes out with no rows.
        if (Transitorios) l.sql += QStringLiteral(" AND SIE.Nombre LIKE 'Transitorio%'");
        if (NoTransitorios) l.sql += QStringLiteral(" AND SIE.Nombre NOT LIKE 'Transitorio%'");
        if (!strRubro.isEmpty()) {
            // Imputa is the same value as p1.Codigo because of the join, so the filter leaves a
            // single parent account with its direct accounts.
            l.sql += QStringLiteral(" AND PlanCuentas.Imputa = ?");
            l.valores << strRubro;
        }
        // The text of UN is not repeated here: it depends only on the class name and the unit
        // name, and both are in the grouping. Two classes of the same unit stay in separate rows
        // because the class id is grouped too.
        l.sql += QStringLiteral(" GROUP BY SufijosIngEgr.UnidadNegocio, SufijosIngEgr.SufijoIngEgrId, SufijosIngEgr.Nombre, UnidadesNegocio.Nombre, "
                                "p1.Codigo, p1.Nombre, %1, %2, PlanCuentas.Nombre")
                     .arg(ExpresionProducto, ExpresionCuenta);
        // The numbers are positions in the SELECT: 1 UN, 2 rubroc, 3 rubro, 4 Producto, 5 cuenta.
        // Grouping by product moves column 4 ahead of the parent account; the rows are the same
        // and only their order and the report change.
        l.sql += AgrupaProducto ? QStringLiteral(" ORDER BY SufijosIngEgr.UnidadNegocio, SufijosIngEgr.SufijoIngEgrId, 1, 4, 2, 3, 5")
                                : QStringLiteral(" ORDER BY SufijosIngEgr.UnidadNegocio, SufijosIngEgr.SufijoIngEgrId, 1, 2, 3, 4, 5");
        VistaFabrica(AgrupaProducto ? 81 : 80, l, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceFabricaPrducto"))
}

// Balance by unit, class and account. With Ventas or Compras it is limited to the fixed accounts;
// with neither, it also carries a row for each parent account.
void clsContabilidad::GetBalanceFabrica(const QDate& dtehasta, int un, bool Ventas, bool Compras) {
    try {
        LecturaFabrica l;
        const QString ingreso = QStringLiteral("CASE WHEN %1 = 'I' THEN 'Ingresos' ELSE 'Egresos' END").arg(UltimaLetraClase);
        // The opening columns are shared by the two halves of the UNION ALL, which need the same
        // number of columns in the same order.
        const QString cabeza = QStringLiteral("SELECT SufijosIngEgr.UnidadNegocio AS UNID, UnidadesNegocio.Nombre AS UN, "
                                              "SufijosIngEgr.SufijoIngEgrId AS Codigo, %1 AS UnidadNegocio, ")
                                   .arg(ingreso);
        l.sql = RepartosSumados(l.valores, dtehasta, CodigosFabrica(false));
        // Five blanks indent the account under its parent. The column names of a UNION come from
        // its first half, so importekg and Importe hold for the parent rows too.
        l.sql += cabeza + ExpresionCuenta + QStringLiteral(" AS cuenta, '     ' || PlanCuentas.Nombre AS Concepto, ") +
                ColumnasMes(false, QStringLiteral("importekg"), QStringLiteral("Importe"));
        l.sql += UnionesFabrica(false);
        l.sql += FiltroFabrica(l.valores, un);
        if (Ventas) l.sql += CuentasEn(l.valores, CuentasVentas());
        if (Compras) l.sql += CuentasEn(l.valores, CuentasCompras());
        // The class name is grouped although it is not listed, because the Ingresos or Egresos
        // text is worked out from its last letter.
        const QString grupo = QStringLiteral(" GROUP BY SufijosIngEgr.UnidadNegocio, UnidadesNegocio.Nombre, SufijosIngEgr.SufijoIngEgrId, "
                                             "SufijosIngEgr.Nombre, ");
        l.sql += grupo + ExpresionCuenta + QStringLiteral(", PlanCuentas.Nombre");
        // The parent rows repeat amounts already present in the account rows, so adding up the
        // whole recordset would count them twice.
        if (!Ventas && !Compras) {
            // Una fila más por cuenta que agrupa (la que imputan), con su nombre sin sangría.
            l.sql += QStringLiteral(" UNION ALL ") + cabeza + QStringLiteral("p1.Codigo AS cuenta, p1.Nombre AS Concepto, ") + ColumnasMes(false);
            l.sql += UnionesFabrica(false) + QStringLiteral(" INNER JOIN PlanCuentas p1 ON PlanCuentas.Imputa = p1.Codigo");
            // The second half has its own mark for the unit, so the value is added again. With
            // unit 3 the list ends as six month starts, the date, 3 and 3; the dates are not
            // repeated because both halves read the same Repartos.
            l.sql += FiltroFabrica(l.valores, un);
            l.sql += grupo + QStringLiteral("p1.Codigo, p1.Nombre");
        }
        // Positions 1, 3 and 5 are the unit, the class and the account. The order applies to the
        // joined result, so parent rows and account rows are mixed by their `cuenta` text.
        l.sql += QStringLiteral(" ORDER BY 1, 3, 5");
        // Ventas is looked at first, so it decides the title when both flags are on, although both
        // account filters have been applied.
        if (Ventas) VistaFabrica(84, l, dtehasta, {{QStringLiteral("lblnombrebalance"), QStringLiteral("Ventas por Unidad de Negocio Segun Comprador")}});
        else if (Compras)
            VistaFabrica(84, l, dtehasta, {{QStringLiteral("lblnombrebalance"), QStringLiteral("Compras por Unidad de Negocio Segun Vendedor")}});
        else VistaFabrica(75, l, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceFabrica"))
}

void clsContabilidad::GetBalanceFabricaLocalizacionGeneral(const QDate& dtehasta, int un, bool blnIva, bool blnIntExt, bool blnFijoVar,
                                                           bool Compras) {
    try {
        // El código de análisis que se lista y el título de cada uno (las ventas por localización no tienen).
        const char* columna = blnIva ? "Sufijo2Id" : blnIntExt ? "Sufijo3Id" : blnFijoVar ? "Sufijo4Id" : "Sufijo1Id";
        // The flags are tested in the same order as for the column above, so the title matches the
        // code listed. If several are on, IVA wins, then market, then fixed or variable.
        const QString segun = blnIva ? QStringLiteral("IVA") : blnIntExt ? QStringLiteral("Mercado") : blnFijoVar ? QStringLiteral("Fijo/Variable")
                                                                                                                  : QStringLiteral("Localización");
        LecturaFabrica l;
        // The chosen column is added to the codes so that Repartos keeps it; the join with Sufijos
        // below depends on it.
        l.sql = RepartosSumados(l.valores, dtehasta, CodigosFabrica(true) << QString::fromLatin1(columna));
        l.sql += QStringLiteral("SELECT UnidadesNegocio.UnidadNegocioId, UnidadesNegocio.Nombre AS UN, Sufijos.Nombre AS Localizacion, ") +
                ColumnasMes(false);
        l.sql += UnionesFabrica(true) + QStringLiteral(" INNER JOIN Sufijos ON AsientosFabrica.%1 = Sufijos.SufijoId").arg(QLatin1String(columna));
        l.sql += FiltroFabrica(l.valores, un);
        // There is no mode with all the accounts: without Compras, the balance is that of the
        // sales accounts.
        l.sql += CuentasEn(l.valores, Compras ? CuentasCompras() : CuentasVentas());
        l.sql += QStringLiteral(" GROUP BY UnidadesNegocio.UnidadNegocioId, UnidadesNegocio.Nombre, Sufijos.Nombre ORDER BY 1, 2, 3");
        basLibros::Campos campos;
        const bool porLocalizacion = !blnIva && !blnIntExt && !blnFijoVar;
        // Only sales by location go out without this field, and the report then keeps whatever
        // title it has of its own.
        if (Compras || !porLocalizacion)
            campos.push_back({QStringLiteral("lbltitulobalance"),
                              (Compras ? QStringLiteral("Compras") : QStringLiteral("Ventas")) + QStringLiteral(" por Unidad de Negocio Segun ") + segun});
        VistaFabrica(85, l, dtehasta, campos);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceFabricaLocalizacionGeneral"))
}

void clsContabilidad::GetBalanceFabricaLocalizacion(const QDate& dtehasta, int un, bool /*AgrupaProducto*/) {
    try {
        LecturaFabrica l;
        // The digits 1 and 2 put income ahead of expenses when sorting by this text; by the words
        // alone, Egresos would come first.
        const QString unidad =
            QStringLiteral("CASE WHEN %1 = 'I' THEN '1Ingresos-' ELSE '2Egresos-' END || UnidadesNegocio.Nombre || ' ' || p1.Codigo || '-' || p1.Nombre")
                .arg(UltimaLetraClase);
        l.sql = RepartosSumados(l.valores, dtehasta, CodigosFabrica(true) << QStringLiteral("Sufijo1Id"));
        l.sql += QStringLiteral("SELECT UnidadesNegocio.UnidadNegocioId, %1 AS Un, %2 AS Producto, Sufijos.Nombre AS Localizacion, %3 AS cuenta, "
                               "PlanCuentas.Nombre AS Concepto, ")
                    .arg(unidad, ExpresionProducto, ExpresionCuenta) +
                ColumnasMes(true);
        l.sql += UnionesFabrica(true) + QStringLiteral(" INNER JOIN Sufijos ON AsientosFabrica.Sufijo1Id = Sufijos.SufijoId");
        l.sql += FiltroFabrica(l.valores, un);
        // The whole text of the unit is grouped here, not the class id, so classes of the same
        // unit and kind are added together in one row.
        l.sql += QStringLiteral(" GROUP BY UnidadesNegocio.UnidadNegocioId, %1, %2, Sufijos.Nombre, %3, PlanCuentas.Nombre ORDER BY 1, 2, 3, 4, 5, 6")
                     .arg(unidad, ExpresionProducto, ExpresionCuenta);
        VistaFabrica(82, l, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceFabricaLocalizacion"))
}

void clsContabilidad::GetBalanceIngEgrProducto(const QDate& dtehasta, int un, bool AgrupaProducto) {
    try {
        // When grouping, products marked 'OTROS' keep their own name instead of falling together
        // in one row, and the others are added up under their Agrupa.
        const QString producto = AgrupaProducto
                                     ? QStringLiteral("CASE WHEN SufijosIngEgr.Agrupa = 'OTROS' THEN SufijosIngEgr.Nombre ELSE SufijosIngEgr.Agrupa END")
                                     : QStringLiteral("SufijosIngEgr.Producto");
        // Both forms give three columns, so the ORDER BY positions serve for either. When
        // grouping, Codigo carries the unit and the product name stays blank, since one row may
        // stand for several products.
        const QString columnas = AgrupaProducto ? producto + QStringLiteral(" AS Producto, SufijosIngEgr.UnidadNegocio AS Codigo, '' AS NomProducto")
                                                : QStringLiteral("SufijosIngEgr.Producto, SufijosIngEgr.Codigo AS Codigo, SufijosIngEgr.Nombre AS NomProducto");
        const QString grupo = AgrupaProducto ? producto + QStringLiteral(", SufijosIngEgr.UnidadNegocio")
                                             : QStringLiteral("SufijosIngEgr.Producto, SufijosIngEgr.Codigo, SufijosIngEgr.Nombre");
        LecturaFabrica l;
        // The account asked for is that of the diary line, so this balance can place an amount in
        // a different account from the ones above, which use the account of the distribution.
        l.sql = RepartosSumados(l.valores, dtehasta, {QStringLiteral("SufijoIngEgr2Id"), QStringLiteral("CuentaRenglon")});
        l.sql += QStringLiteral("SELECT UnidadesNegocio.UnidadNegocioId AS UNID, UnidadesNegocio.Nombre AS UN, %1, PlanCuentas.Codigo AS Cuenta, "
                               "PlanCuentas.Nombre AS Concepto, ")
                    .arg(columnas) +
                ColumnasMes(false);
        // La clase es el producto del reparto y la cuenta, la del renglón del diario.
        l.sql += DeRepartos + QStringLiteral(" INNER JOIN SufijosIngEgr ON AsientosFabrica.SufijoIngEgr2Id = SufijosIngEgr.SufijoIngEgrId"
                                " INNER JOIN UnidadesNegocio ON UnidadesNegocio.UnidadNegocioId = SufijosIngEgr.UnidadNegocio"
                                " INNER JOIN PlanCuentas ON AsientosFabrica.CuentaRenglon = PlanCuentas.CuentaContableId");
        // SufijosIngEgr is joined here through the product, so the filter compares the unit of the
        // product and not that of the class.
        l.sql += FiltroFabrica(l.valores, un);
        l.sql += QStringLiteral(" GROUP BY UnidadesNegocio.UnidadNegocioId, UnidadesNegocio.Nombre, %1, PlanCuentas.Codigo, PlanCuentas.Nombre"
                                " ORDER BY 1, 2, 3, 4, 5, 6")
                     .arg(grupo);
        VistaFabrica(83, l, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceIngEgrProducto"))
}

// Registers the five words under the same menu item. The date and the unit are the first two
// questions of each one, so they are answers 0 and 1 in every function below.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuBalance");
    const auto hasta = Palabras::Fecha(QStringLiteral("Hasta fecha"));
    const auto unidad = Palabras::Entero(QStringLiteral("Unidad de negocio (0, todas)"));
    Palabras::Registrar(QStringLiteral("GETBALANCEFABRICAPRDUCTO"), item,
                        {hasta, unidad, Palabras::SiNo(QStringLiteral("¿Agrupa por producto?")),
                         Palabras::SiNo(QStringLiteral("¿Solo los transitorios?")), Palabras::SiNo(QStringLiteral("¿Sin los transitorios?")),
                         Palabras::Texto(QStringLiteral("Rubro (código de la cuenta que imputa; en blanco, todos)"))},
                        [](const Palabras::Respuestas& r) {
                            // The indexes follow the order of the questions above; inserting a
                            // question in the middle means renumbering the ones after it.
                            clsContabilidad().GetBalanceFabricaPrducto(r.Fecha(0), r.EnteroInt(1), r.SiNo(2), r.SiNo(3), r.SiNo(4), r.Texto(5));
                        });
    Palabras::Registrar(QStringLiteral("GETBALANCEFABRICA"), item,
                        {hasta, unidad, Palabras::SiNo(QStringLiteral("¿Ventas?")), Palabras::SiNo(QStringLiteral("¿Compras?"))},
                        [](const Palabras::Respuestas& r) { clsContabilidad().GetBalanceFabrica(r.Fecha(0), r.EnteroInt(1), r.SiNo(2), r.SiNo(3)); });
    Palabras::Registrar(QStringLiteral("GETBALANCEFABRICALOCALIZACIONGENERAL"), item,
                        {hasta, unidad, Palabras::SiNo(QStringLiteral("¿Según IVA?")), Palabras::SiNo(QStringLiteral("¿Según mercado?")),
                         Palabras::SiNo(QStringLiteral("¿Según fijo/variable?")), Palabras::SiNo(QStringLiteral("¿Compras? (No: ventas)"))},
                        [](const Palabras::Respuestas& r) {
                            clsContabilidad().GetBalanceFabricaLocalizacionGeneral(r.Fecha(0), r.EnteroInt(1), r.SiNo(2), r.SiNo(3), r.SiNo(4),
                                                                                    r.SiNo(5));
                        });
    Palabras::Registrar(QStringLiteral("GETBALANCEFABRICALOCALIZACION"), item, {hasta, unidad},
                        [](const Palabras::Respuestas& r) { clsContabilidad().GetBalanceFabricaLocalizacion(r.Fecha(0), r.EnteroInt(1), false); });
    Palabras::Registrar(QStringLiteral("GETBALANCEINGEGRPRODUCTO"), item,
                        {hasta, unidad, Palabras::SiNo(QStringLiteral("¿Agrupa por producto?"))},
                        [](const Palabras::Respuestas& r) { clsContabilidad().GetBalanceIngEgrProducto(r.Fecha(0), r.EnteroInt(1), r.SiNo(2)); });
}
