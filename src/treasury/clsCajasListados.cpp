// clsCajas: los listados de tesorería (solo lectura). Seis imprimen un reporte en vista previa
// (códigos financieros 215, pagos y cobranzas 215 y 279, arqueo 208, pagos a proveedores 219,
// cancelaciones del día 221) y dos devuelven sus filas a quien llama (renglones de caja de un
// usuario, planilla de bancos con su saldo anterior). Ninguna pantalla los llama: se alcanzan con
// las palabras de la caja de comandos registradas al final. Un listado sin filas no muestra nada y
// devuelve false; la palabra dice entonces "No hay registros para mostrar".
#include "treasury/clsCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "reports/clsReportServer.h"
#include <QRegularExpression>

using basConexiones::GetRs;
using basConexiones::Relleno;
using basLibros::Sql;

namespace {

// Special value of CajaRendicion. In FilasArqueoCaja it forces the opening balance to be worked
// out and makes the listing go by day instead of by open period.
constexpr qint64 RendicionCongelada = 99999999;
constexpr int ReporteCodigosFinancieros = 215, ReportePagosCobranzasDetalle = 279, ReporteArqueo = 208,
              ReportePagosProveedores = 219, ReporteCancelacionDiaria = 221;

// Un día entero de una columna de fecha (puede traer hora): [desde, hasta + 1).
Sql EntreFechas(const QString& columna, const QDate& desde, const QDate& hasta) {
    Sql s;
    // For 1 to 31 March the values are 1 March and 1 April, with the second excluded, so a voucher
    // of 31 March at 18:30 still enters. Text and values travel together in the Sql, which keeps
    // each question mark matched with its date.
    s(QStringLiteral("%1 >= ? AND %1 < ?").arg(columna), {desde, hasta.addDays(1)});
    return s;
}

// Un parámetro numérico de la instalación (las cuentas del listado de códigos financieros).
qint64 NumeroInstalacion(const QString& clave, qint64 predeterminado) {
    bool ok = false;
    // The default is handed over as text and parsed like any stored value; if what comes back is
    // not a whole number, ok is false and the default is returned directly.
    const qint64 n = basGeneral::OpcionInstalacion(clave, QString::number(predeterminado)).trimmed().toLongLong(&ok);
    return ok ? n : predeterminado;
}

// Muestra el reporte con el período en "FldDesde" y "FldFin" si hay filas; sin filas no muestra nada
// y devuelve false.
bool MostrarPeriodo(int reporte, Recordset rs, const QDate& desde, const QDate& hasta) {
    // The count has to be read before the rows are moved into the report below, since rs must not
    // be used after that.
    if (rs.RecordCount() == 0) return false;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FldDesde"), Formato::Fecha(desde));
    srv.AgregarDatosReporte(QStringLiteral("FldFin"), Formato::Fecha(hasta));
    srv.ShowReportRS(reporte, std::move(rs), true);
    return true;
}

// El nombre de la base central de PagosCobranzasCentral: solo letras, números y "_".
QString BaseCentral() {
    // A database name cannot be a bound value, so it is written into the SQL text and must be a
    // plain identifier. An empty name, or one with a space, dot or quote or a leading digit,
    // throws a business error before any SQL is built.
    const QString base = ValorOpcion(QStringLiteral("PagosCobranzasCentral")).trimmed();
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(base).hasMatch())
        throw ErrorErp::Negocio(QStringLiteral("El nombre de la base central de PagosCobranzasCentral no es válido: \"%1\"").arg(base));
    return base;
}

// El tipo de comprobante de los pagos y cobranzas: los dos con las dos marcas; si no, recibos con
// la de cobranzas y órdenes de pago sin ella.
QString CondicionTipo(bool cobranzas, bool pagos, const QString& columna) {
    // An empty condition leaves both types in, relying on the caller's own IN (1, 2). With only
    // collections it gives type 2; with only payments, or with neither mark, type 1.
    if (cobranzas && pagos) return QString();
    return QStringLiteral(" AND %1 = %2").arg(columna).arg(cobranzas ? 2 : 1);
}

} // namespace

// Adds up lines per category and party by joining two or three SELECTs: vouchers by their own
// party, the same from the central database if that option is on, and lines by the party they
// carry themselves. The members are not merged, so one party can come out in several rows.
Recordset clsCajas::FilasPagoyCobranzas(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                         bool blnPagos) {
    try {
        const bool todas = Opcion(QStringLiteral("TesoreriaTodasLasCuentas"));
        const bool alternativa = Opcion(QStringLiteral("CuentaCategoriaAlternativa"));
        // Debe is read as payment and Haber as collection. A party with 100 in Debe and 30 in
        // Haber shows Pago 100, Cobro 30 and Saldo 70. COALESCE keeps a null on one side from
        // turning the whole difference into null.
        const QString sumas = QStringLiteral("SUM(COALESCE(MovCajaDetalle.Debe, 0)) AS Pago, SUM(COALESCE(MovCajaDetalle.Haber, 0)) AS Cobro, "
                                             "SUM(COALESCE(MovCajaDetalle.Debe, 0) - COALESCE(MovCajaDetalle.Haber, 0)) AS Saldo ");
        // Un miembro: las tablas de movimientos (de esta base o de la central), la parte (la del
        // comprobante o la del renglón) y las condiciones comunes.
        auto miembro = [&](const QString& base, const QString& parte, bool central) {
            // A table of the central database gets its plain name as alias, so that the joins and
            // conditions written with MovCaja, MovCajaDetalle and Clientes serve both databases
            // unchanged. Categorias is not passed through here and is read from the local database
            // in every member.
            auto tabla = [&base](const char* t) {
                const QString nombre = QString::fromLatin1(t);
                return base.isEmpty() ? nombre : basConexiones::Tabla(base, nombre) + QLatin1Char(' ') + nombre;
            };
            Sql s;
            // The asterisk before the name marks the rows that come from the central database.
            s(QStringLiteral("SELECT Categorias.CategoriaId, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, %1 AS Cliente, ")
                  .arg(central ? QStringLiteral("'*' || Clientes.Nombre") : QStringLiteral("Clientes.Nombre")));
            s(sumas);
            // The party column chosen by the caller decides who gets the amount. With
            // MovCajaDetalle.ClienteId, a line without a party of its own finds no match in this
            // inner join and drops out of that member.
            s(QStringLiteral("FROM %1 INNER JOIN %2 ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                             "INNER JOIN %3 ON %4 = Clientes.ClienteId "
                             "INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId WHERE ")
                  .arg(tabla("MovCaja"), tabla("MovCajaDetalle"), tabla("Clientes"), parte));
            s(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
            // El "+" de las columnas con índice deja que el motor entre por la fecha del período
            // (con el índice de la cuenta o del tipo recorrería todos los renglones de la cuenta).
            s(QStringLiteral(" AND +MovCaja.TipoComprobanteId IN (1, 2)"));
            // Without TesoreriaTodasLasCuentas only the lines on the account of the party's
            // category count. The central member keeps that limit whatever the option says, and
            // does not use the alternative account.
            if (central || !todas) {
                s(QStringLiteral(" AND (+MovCajaDetalle.CuentaContableId = Categorias.CuentaContableId"));
                // This OR is why the condition opens a parenthesis above and closes it below:
                // otherwise the category and type conditions that follow would apply to the
                // alternative account only.
                if (alternativa && !central) s(QStringLiteral(" OR +MovCajaDetalle.CuentaContableId = Categorias.CuentaContableAId"));
                s(QStringLiteral(")"));
            }
            // 999 stands for all categories, as the command word tells the user, so no condition
            // is added.
            if (intCategoriaId != 999) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {intCategoriaId});
            s(CondicionTipo(blnCobranzas, blnPagos, QStringLiteral("+MovCaja.TipoComprobanteId")));
            // The grouping uses the plain name even in the central member, because the asterisk is
            // a constant added to it.
            s(QStringLiteral(" GROUP BY Categorias.CategoriaId, Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre"));
            return s;
        };
        Sql q;
        q(miembro(QString(), QStringLiteral("MovCaja.ClienteId"), false));
        // BaseCentral is called only when the option is on, so an unsuitable name raises its error
        // only then. UNION ALL keeps rows that happen to be equal in two members, which a plain
        // UNION would merge and so lose an amount.
        if (Opcion(QStringLiteral("PagosCobranzasCentral"))) {
            q(QStringLiteral(" UNION ALL "));
            q(miembro(BaseCentral(), QStringLiteral("MovCaja.ClienteId"), true));
        }
        // Un renglón con parte propia cuenta también para esa parte.
        q(QStringLiteral(" UNION ALL "));
        q(miembro(QString(), QStringLiteral("MovCajaDetalle.ClienteId"), false));
        // The order applies to the whole union and is given by column position: category, current
        // account number, name. Adding or moving a column in the member's SELECT means revising
        // these numbers.
        q(QStringLiteral(" ORDER BY 1, 3, 4"));
        return GetRs(q.texto, q.valores);
    }
    // The macro supplies the handler that the try block needs, so it must come right after it. The
    // row method and the method that prints it pass the same name.
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getListadoPagoyCobranzas"))
}

bool clsCajas::getListadoPagoyCobranzas(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                        bool blnPagos) {
    try {
        // The rows come from a separate method that shows nothing, so they can be obtained without
        // printing. MostrarPeriodo decides whether there is anything to print.
        return MostrarPeriodo(ReporteCodigosFinancieros, FilasPagoyCobranzas(dteDesde, dtehasta, intCategoriaId, blnCobranzas, blnPagos),
                       dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getListadoPagoyCobranzas"))
}

// Gives one row per voucher line, without sums. Unlike the summary, it reads only this database
// and goes by the party of the voucher, not by the one on the line.
Recordset clsCajas::FilasPagoyCobranzasDetalle(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                                bool blnPagos, qint64 lngClienteId) {
    try {
        Sql q;
        // NroCheque has four outcomes: on a 'BCO' account, the cheque number or 'MOV.BANCARIO' if
        // there is none; on other accounts, bank name and number if the line has a bank, and null
        // if not. A party without a category survives the LEFT JOIN, but the account condition
        // below compares with that missing category and drops it, unless TesoreriaTodasLasCuentas
        // is on.
        q(QStringLiteral(
            "SELECT Categorias.CategoriaId, Categorias.Nombre AS Categoria, Clientes.NroCtaCte, Clientes.Nombre AS Cliente, "
            "MovCaja.MovCajaId, MovCaja.Cotizacion, MovCaja.Debe AS Total, PlanCuentas.Nombre AS Concepto, MovCajaDetalle.Fvto, "
            "MovCajaDetalle.Debe, MovCajaDetalle.Haber, MovCaja.Prefijo, MovCaja.Nro, MovCaja.Fecha, TiposComprobantes.Nombre AS Tipo, "
            "CASE WHEN PlanCuentas.TrabajaCon = 'BCO' AND COALESCE(MovCajaDetalle.NroCheque, '') = '' THEN 'MOV.BANCARIO' "
            "WHEN PlanCuentas.TrabajaCon = 'BCO' THEN MovCajaDetalle.NroCheque "
            "WHEN TRIM(COALESCE(MovCajaDetalle.BancoId, '')) <> '' THEN Bancos.Nombre || ' ' || COALESCE(MovCajaDetalle.NroCheque, '') "
            "END AS NroCheque "
            "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
            "INNER JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
            "INNER JOIN PlanCuentas ON MovCajaDetalle.CuentaContableId = PlanCuentas.CuentaContableId "
            "LEFT JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
            "INNER JOIN TiposComprobantes ON MovCaja.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
            "LEFT JOIN Bancos ON MovCajaDetalle.BancoId = Bancos.BancoId WHERE "));
        q(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
        q(QStringLiteral(" AND +MovCaja.TipoComprobanteId IN (1, 2)"));
        // El resumen cuenta los renglones de la cuenta de la categoría; el detalle, los demás.
        if (!Opcion(QStringLiteral("TesoreriaTodasLasCuentas")))
            q(QStringLiteral(" AND MovCajaDetalle.CuentaContableId <> Categorias.CuentaContableId"));
        // As in the summary, 999 adds no condition, so both listings can be asked for with the
        // same arguments.
        if (intCategoriaId != 999) q(QStringLiteral(" AND Clientes.CategoriaId = ?"), {intCategoriaId});
        q(CondicionTipo(blnCobranzas, blnPagos, QStringLiteral("+MovCaja.TipoComprobanteId")));
        // Zero means all parties; any other value limits the listing to the vouchers of that one.
        if (lngClienteId != 0) q(QStringLiteral(" AND MovCaja.ClienteId = ?"), {lngClienteId});
        // MovCajaId comes before Nro so that the lines of two vouchers of the same party and date
        // do not mix.
        q(QStringLiteral(" ORDER BY Categorias.CategoriaId, Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre, MovCaja.Fecha, "
                         "MovCaja.MovCajaId, MovCajaDetalle.Nro"));
        return GetRs(q.texto, q.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getListadoPagoyCobranzasDetalle"))
}

bool clsCajas::getListadoPagoyCobranzasDetalle(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                               bool blnPagos, qint64 lngClienteId) {
    try {
        return MostrarPeriodo(ReportePagosCobranzasDetalle,
                       FilasPagoyCobranzasDetalle(dteDesde, dtehasta, intCategoriaId, blnCobranzas, blnPagos, lngClienteId), dteDesde,
                       dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getListadoPagoyCobranzasDetalle"))
}

// Builds the whole listing as one union of nine members with the same eight columns: expenses by
// code, five fixed collection rows and income by code, with section 99 in members of its own. A
// column added to one kind of member must be added to the other, in the same position.
Recordset clsCajas::FilasCodigosFinancieros(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        // Las cuentas y los textos de la cobranza de una instalación (valores de la instalación).
        const qint64 cuentaCobranza = NumeroInstalacion(QStringLiteral("CodigosFinancierosCuentaCobranza"), 61);
        const qint64 cuentaCheques = NumeroInstalacion(QStringLiteral("CodigosFinancierosCuentaCheques"), 4);
        const QString seccion = basGeneral::OpcionInstalacion(QStringLiteral("CodigosFinancierosSeccion"), QStringLiteral("01"));
        const QString nombreSeccion = basGeneral::OpcionInstalacion(QStringLiteral("CodigosFinancierosNombreSeccion"), QStringLiteral("LACTEOS"));
        struct Texto {
            const char* codigo;
            const char* detalle;
        };
        // The position in this table is the index passed to cobranza: 0 is the row of lines
        // without a bank and 1 to 4 are the cheque rows by due date. Reordering the entries would
        // put the wrong code and text on the amounts.
        const Texto porOmision[] = {{"0070", "COBRANZA LACTEO CTE,EFVO,TICK."},
                                    {"0071", "COBRANZA LACTEO CTE CHEQUES"},
                                    {"0072", "COBRANZA LAC. NO CTE CH/ A 30D"},
                                    {"0073", "COBRANZA LAC. NO CTE CH/A 60 D"},
                                    {"0074", "COBRANZA LAC.NO CTE CH/A 90 D."}};

        const QString sumas = QStringLiteral("SUM(COALESCE(MovCajaDetalle.Debe, 0)) AS Debe, SUM(COALESCE(MovCajaDetalle.Haber, 0)) AS Haber, "
                                             "SUM(COALESCE(MovCajaDetalle.Debe, 0) - COALESCE(MovCajaDetalle.Haber, 0)) AS Saldo ");
        // The LEFT JOINs keep lines with no detail code or section; they come out with empty texts
        // instead of vanishing from the totals.
        const QString porSeccion = QStringLiteral(
            "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
            "LEFT JOIN CodigosDetalle ON MovCajaDetalle.CodDetalleId = CodigosDetalle.CodigoDetalleId "
            "LEFT JOIN Secciones ON CodigosDetalle.SeccionId = Secciones.SeccionId WHERE ");
        const QString agrupar = QStringLiteral(" GROUP BY Secciones.SeccionId, Secciones.Nombre, CodigosDetalle.Codigo, CodigosDetalle.Nombre");
        // Sin código ni sección, textos vacíos: el orden es el mismo en los dos motores.
        const QString columnas = QStringLiteral("COALESCE(%1, '') AS SeccionId, COALESCE(Secciones.Nombre, '') AS Seccion, "
                                                "COALESCE(CodigosDetalle.Codigo, '') AS Codigo, COALESCE(CodigosDetalle.Nombre, '') AS Detalle, ")
                                     .arg(Relleno(QStringLiteral("Secciones.SeccionId"), 2));
        // Egresos o ingresos por sección y código: `tipo` 1 o 2, la sección 99 aparte.
        auto porCodigo = [&](const char* titulo, int tipo, bool seccion99, bool sinCobranzaLacteos) {
            Sql s;
            s(QStringLiteral("SELECT '%1' AS TITULO, ").arg(QLatin1String(titulo)) + columnas + sumas + porSeccion);
            s(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
            s(QStringLiteral(" AND +MovCaja.TipoComprobanteId = %1").arg(tipo));
            // The IS NULL part is needed because a comparison with null is not true: with "<> 99"
            // alone, lines without a section would appear in neither of the two members.
            s(seccion99 ? QStringLiteral(" AND CodigosDetalle.SeccionId = 99")
                        : QStringLiteral(" AND (CodigosDetalle.SeccionId <> 99 OR CodigosDetalle.SeccionId IS NULL)"));
            // Takes out of the income by code the receipts whose own account is the collection
            // account and whose prefix is not 1, since collections have their fixed rows. COALESCE
            // matters here: with a null account the comparison would be unknown, NOT would leave
            // it unknown, and the receipt would be lost.
            if (sinCobranzaLacteos)
                s(QStringLiteral(" AND NOT (MovCaja.Prefijo <> 1 AND COALESCE(MovCaja.CuentaContableId, 0) = ?)"), {cuentaCobranza});
            s(agrupar);
            return s;
        };
        // Los renglones de los recibos del período (prefijo distinto de 1) que tienen uno en la
        // cuenta de cobranza, con su condición: una fila fija de sección y código.
        const QString sinBanco = QStringLiteral("TRIM(COALESCE(MovCajaDetalle.BancoId, '')) = ''");
        // Works in two steps: the subquery picks the receipts that have a line on the collection
        // account, and the outer query adds up the lines of those receipts that meet the given
        // condition. The condition therefore looks at the other lines of the receipt, not at the
        // one that selected it.
        auto cobranza = [&](int i, const Sql& condicion) {
            // Option names are numbered from 3, so index 0 reads CodigosFinancierosCodigo3 and
            // CodigosFinancierosDetalle3, and index 4 reads those ending in 7.
            const QString clave = QString::number(i + 3);
            Sql s;
            // Debe and Haber are deliberately crossed: a line of 500 in Debe comes out as Haber
            // 500 and Saldo -500, the same side as a 500 Haber line in the income by code. The
            // casts give the four bound texts a definite type and length, as a bare question mark
            // in a SELECT list has none.
            s(QStringLiteral("SELECT '2-RESUMEN DE INGRESOS POR SECCION' AS TITULO, CAST(? AS VARCHAR(10)) AS SeccionId, "
                             "CAST(? AS VARCHAR(50)) AS Seccion, CAST(? AS VARCHAR(4)) AS Codigo, CAST(? AS VARCHAR(100)) AS Detalle, "
                             "SUM(COALESCE(MovCajaDetalle.Haber, 0)) AS Debe, SUM(COALESCE(MovCajaDetalle.Debe, 0)) AS Haber, "
                             "SUM(COALESCE(MovCajaDetalle.Haber, 0) - COALESCE(MovCajaDetalle.Debe, 0)) AS Saldo "
                             "FROM MovCajaDetalle WHERE MovCajaDetalle.MovCajaId IN (SELECT d.MovCajaId FROM MovCajaDetalle d "
                             "INNER JOIN MovCaja ON d.MovCajaId = MovCaja.MovCajaId WHERE "),
              {seccion, nombreSeccion,
               basGeneral::OpcionInstalacion(QStringLiteral("CodigosFinancierosCodigo") + clave, QString::fromLatin1(porOmision[i].codigo)),
               basGeneral::OpcionInstalacion(QStringLiteral("CodigosFinancierosDetalle") + clave, QString::fromLatin1(porOmision[i].detalle))});
            s(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
            // The parenthesis that closes the subquery is in this text, so what is appended
            // afterwards filters the outer lines. The alias d keeps the inner lines apart from the
            // outer MovCajaDetalle.
            s(QStringLiteral(" AND MovCaja.TipoComprobanteId = 2 AND d.CuentaContableId = ? AND MovCaja.Prefijo <> 1) AND "), {cuentaCobranza});
            s(condicion);
            // Sin renglones la fila fija no sale (una suma sin filas daría una fila vacía).
            s(QStringLiteral(" HAVING COUNT(*) > 0"));
            return s;
        };
        // Both limits are counted from the end date, not one from the other, because addMonths
        // shortens to the last day of a short month. From 31 January of a common year they are 28
        // February and 31 March; chaining them would give 28 March.
        const QDate mes1 = dtehasta.addMonths(1), mes2 = dtehasta.addMonths(2);
        // Takes cheques due after the first date and up to the second, inclusive. With an end date
        // of 10 April the four rows cover up to 10 April, 11 April to 10 May, 11 May to 10 June,
        // and from 11 June on, with no gap or overlap. An empty date leaves that end open. A
        // cheque without a due date enters none of them, as each row has at least one limit.
        auto cheques = [&](const QDate& desde, const QDate& hasta) {
            Sql c;
            // A line on the cheque account counts only if it names a bank; the text without NOT is
            // the one used for the cash row, so a line cannot be in both.
            c(QStringLiteral("MovCajaDetalle.CuentaContableId = ? AND NOT %1").arg(sinBanco), {cuentaCheques});
            if (desde.isValid()) c(QStringLiteral(" AND MovCajaDetalle.Fvto >= ?"), {desde.addDays(1)});
            if (hasta.isValid()) c(QStringLiteral(" AND MovCajaDetalle.Fvto < ?"), {hasta.addDays(1)});
            return c;
        };
        Sql efectivo;
        // Leaves out the collection account itself, which is the line that identified the receipt,
        // and keeps the rest of its lines that have no bank.
        efectivo(QStringLiteral("MovCajaDetalle.CuentaContableId <> ? AND %1").arg(sinBanco), {cuentaCobranza});

        // The order of the members does not decide the order of the listing, which the final ORDER
        // BY sets. What must be kept is the pairing of each index with its condition.
        const Sql miembros[] = {
            porCodigo("1-RESUMEN DE EGRESOS POR SECCION", 1, false, false),
            porCodigo("1-RESUMEN DE EGRESOS POR SECCION", 1, true, false),
            cobranza(0, efectivo),
            cobranza(1, cheques({}, dtehasta)),
            cobranza(2, cheques(dtehasta, mes1)),
            cobranza(3, cheques(mes1, mes2)),
            cobranza(4, cheques(mes2, {})),
            porCodigo("2-RESUMEN DE INGRESOS POR SECCION", 2, false, true),
            porCodigo("2-RESUMEN DE INGRESOS POR SECCION", 2, true, false),
        };
        Sql q;
        for (const Sql& m : miembros) {
            // The separator goes before every member but the first. It is a plain UNION, so two
            // rows equal in all eight columns would become one.
            if (!q.texto.isEmpty()) q(QStringLiteral(" UNION "));
            q(m);
        }
        // Sorts by title, section and code. The titles begin with "1-" and "2-", which puts
        // expenses before income, and the fixed collection rows fall among the income codes of
        // their section.
        q(QStringLiteral(" ORDER BY 1, 2, 4"));
        return GetRs(q.texto, q.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetListadoCodigosFinancieros"))
}

bool clsCajas::GetListadoCodigosFinancieros(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        return MostrarPeriodo(ReporteCodigosFinancieros, FilasCodigosFinancieros(dteDesde, dtehasta), dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetListadoCodigosFinancieros"))
}

// Returns the cash lines and, if the caller gives a pointer, leaves the opening balance in it.
Recordset clsCajas::FilasArqueoCaja(const QDate& dteDesde, Importe* saldoAnterior) {
    try {
        // This number sets the mode. With 0 the listing covers the day dteDesde; with the frozen
        // value, also the day, plus an opening balance; with any other, such as 57, it covers the
        // vouchers whose AsientoId is CajaPrefijoAsiento, whatever their date.
        const qint64 rendicion = basLibros::NumeroParametro(QStringLiteral("CajaRendicion"));
        const qint64 efectivo = basLibros::NumeroParametro(QStringLiteral("CajaEfectivo"));
        Importe saldo;
        // The balance is Debe minus Haber of the cash account in the ledger entries before
        // dteDesde, so the day itself is left out and not counted twice with the lines. When
        // neither condition holds, saldo keeps its initial value.
        if (rendicion == RendicionCongelada || Opcion(QStringLiteral("ArqueoSaldoContable"))) {
            Recordset r = GetRs(QStringLiteral("SELECT SUM(COALESCE(Debe, 0) - COALESCE(Haber, 0)) FROM Asientos WHERE Fecha < ? "
                                               "AND CuentaContableId = ?"),
                                {dteDesde, efectivo});
            if (r.RecordCount() > 0) saldo = Importe::Desde(r.Valor(0));
        }
        // The pointer may be null, for a caller that wants only the rows.
        if (saldoAnterior) *saldoAnterior = saldo;
        Sql q;
        // Debe is shown as money in and Haber as money out. A voucher without a party shows its
        // note in the Cliente column. The WHERE opens a parenthesis that stays open until the
        // optional accounts have been added.
        q(QStringLiteral("SELECT MovCaja.Fecha, MovCaja.NroFormulario, CodigosDetalle.Nombre AS Concepto, Bancos.Nombre AS Banco, "
                         "MovCajaDetalle.NroCheque, COALESCE(MovCajaDetalle.Debe, 0) AS Ingreso, COALESCE(MovCajaDetalle.Haber, 0) AS Egreso, "
                         "CASE WHEN Clientes.Nombre IS NULL THEN MovCaja.Nota ELSE Clientes.Nombre END AS Cliente, MovCaja.Nro AS nrocomp, "
                         "TiposComprobantes.Nombre AS Comprobante "
                         "FROM MovCajaDetalle INNER JOIN MovCaja ON MovCajaDetalle.MovCajaId = MovCaja.MovCajaId "
                         "LEFT JOIN CodigosDetalle ON MovCajaDetalle.CodDetalleId = CodigosDetalle.CodigoDetalleId "
                         "LEFT JOIN Bancos ON MovCajaDetalle.BancoId = Bancos.BancoId "
                         "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
                         "INNER JOIN TiposComprobantes ON MovCaja.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
                         "WHERE (MovCajaDetalle.CuentaContableId = ?"),
          {efectivo});
        // With the option on, the account for values to deposit and all accounts marked 'BCO' or
        // 'EFE' are added to the cash account.
        if (Opcion(QStringLiteral("TesoreriaTodasLasCuentas")))
            q(QStringLiteral(" OR MovCajaDetalle.CuentaContableId = ? OR MovCajaDetalle.CuentaContableId IN "
                             "(SELECT CuentaContableId FROM PlanCuentas WHERE TrabajaCon IN ('BCO', 'EFE'))"),
              {basLibros::NumeroParametro(QStringLiteral("CajaValoresADepositar"))});
        // Closes the group of accounts before the period is added; without it the AND would bind
        // only to the last OR, and the cash account would come out for every date.
        q(QStringLiteral(")"));
        // Con el contador de rendiciones en marcha, todo el período abierto; si no, el día.
        if (rendicion != 0 && rendicion != RendicionCongelada)
            q(QStringLiteral(" AND MovCaja.AsientoId = ?"), {basLibros::NumeroParametro(QStringLiteral("CajaPrefijoAsiento"))});
        else q(QStringLiteral(" AND ")), q(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dteDesde));
        // Follows the order of the voucher ids, not of their dates, and keeps the lines of each
        // voucher together.
        q(QStringLiteral(" ORDER BY MovCaja.MovCajaId, MovCajaDetalle.Nro"));
        return GetRs(q.texto, q.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetArqueoCaja"))
}

bool clsCajas::GetArqueoCaja(qint64 lngRendicion, const QDate& dteDesde) {
    Q_UNUSED(lngRendicion)
    try {
        Importe saldo;
        // The call fills saldo as well as the rows, so it has to come before the report data are
        // prepared.
        Recordset rs = FilasArqueoCaja(dteDesde, &saldo);
        // Without lines nothing is printed, even if there is an opening balance.
        if (rs.RecordCount() == 0) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FldSaldoAnt"), Formato::Numero(saldo));
        // The number printed is the one in the CajaRendicion parameter, the same that
        // FilasArqueoCaja used to choose its period.
        srv.AgregarDatosReporte(QStringLiteral("FldRendicion"), QString::number(basLibros::NumeroParametro(QStringLiteral("CajaRendicion"))));
        // This is the current date at printing time, not the dteDesde of the count.
        srv.AgregarDatosReporte(QStringLiteral("FldFechaRendicion"), Formato::Fecha(Entorno::Ahora().date()));
        srv.ShowReportRS(ReporteArqueo, std::move(rs), true);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetArqueoCaja"))
}

Recordset clsCajas::FilasPagosProveedores(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        // Los códigos de los pagos a proveedores (29 a 38), en el renglón o en su código de detalle.
        const QString codigos = QStringLiteral("29, 30, 31, 32, 33, 34, 35, 36, 37, 38");
        // The same ten codes are needed twice because the column on the line is compared with
        // numbers and the one in CodigosDetalle with text. A change in one list must be repeated
        // in the other.
        const QString codigosTexto = QStringLiteral("'29', '30', '31', '32', '33', '34', '35', '36', '37', '38'");
        Sql q;
        q(QStringLiteral("SELECT '1-RESUMEN DE PAGOS A PROVEEDORES' AS TITULO, CodigosDetalle.Codigo, CodigosDetalle.Nombre AS Detalle, "
                         "Clientes.NroCtaCte, Clientes.Nombre AS Cliente, MovCaja.Fecha, MovCaja.Nro AS OP, MovCajaDetalle.Debe, "
                         "MovCajaDetalle.Haber "
                         "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                         "LEFT JOIN CodigosDetalle ON MovCajaDetalle.CodDetalleId = CodigosDetalle.CodigoDetalleId "
                         "INNER JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId WHERE "));
        q(EntreFechas(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
        // A line enters by its own code, or by its detail code if the voucher also has both totals
        // different from zero. Leading zeros are stripped before comparing, so "0031" matches
        // '31'. A line without a detail code can enter only by the first way.
        q(QStringLiteral(" AND +MovCaja.TipoComprobanteId = 1 AND (MovCajaDetalle.Codigo IN (%1) OR "
                         "(LTRIM(TRIM(CodigosDetalle.Codigo), '0') IN (%2) AND MovCaja.Debe <> 0 AND MovCaja.Haber <> 0))")
              .arg(codigos, codigosTexto));
        // Sorted by the name of the detail code, not by its number, then by party and payment
        // order, with the lines of each order in sequence.
        q(QStringLiteral(" ORDER BY CodigosDetalle.Nombre, Clientes.NroCtaCte, MovCaja.Nro, MovCajaDetalle.Nro"));
        return GetRs(q.texto, q.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getPagosProveedores"))
}

bool clsCajas::getPagosProveedores(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        return MostrarPeriodo(ReportePagosProveedores, FilasPagosProveedores(dteDesde, dtehasta), dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getPagosProveedores"))
}

void clsCajas::GetDetalleCancelacionDiaria(const QDate& DteFecha) {
    try {
        // The same date at both ends gives one whole day. The condition is handed over in two
        // parts, text and values, which must stay together: its two question marks expect those
        // two dates.
        Sql dia = EntreFechas(QStringLiteral("MovCaja.Fecha"), DteFecha, DteFecha);
        Recordset rs = FilasCancelacion(dia.texto, dia.valores,
                                        QStringLiteral("TiposComprobantes.ServicioId, TiposComprobantes.Nombre, NroComprob"));
        // Se muestra también vacío.
        clsReportServer srv;
        // There is no count check and no result to return, which is why the word
        // CANCELACION_DIARIA does not use the notice for empty listings.
        srv.ShowReportRS(ReporteCancelacionDiaria, std::move(rs), true);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetDetalleCancelacionDiaria"))
}

Recordset clsCajas::getMovimientosCaja(qint64 lngUsuarioId, const QDate& DteFecha) {
    try {
        // All three date conditions use the next day. With DteFecha the 10th, the value is the
        // 11th: a movement of the 12th enters, and so does one of the 8th due on the 20th; one of
        // the 8th due on the 9th enters only if NoConciliado is not zero.
        const QDate siguiente = DteFecha.addDays(1);
        // Covers the cash account and the one for values to deposit, and skips lines with no
        // amount. The voucher heading replaces the name when there is no party. Saldo comes as a
        // constant 0, so this query does not accumulate any balance. The six values follow the
        // question marks: two accounts, the user and three times the next day.
        return GetRs(QStringLiteral(
                         "SELECT MovCajaDetalle.MovCajaDetalleId, MovCaja.Fecha, "
                         "CASE WHEN Clientes.ClienteId IS NULL THEN MovCaja.Encabezado ELSE Clientes.Nombre END AS Cliente, "
                         "MovCajaDetalle.NroCheque, MovCajaDetalle.Fvto, COALESCE(MovCajaDetalle.Debe, 0) AS Debe, "
                         "COALESCE(MovCajaDetalle.Haber, 0) AS Haber, 0 AS Saldo, MovCajaDetalle.NoConciliado AS NoIngreso "
                         "FROM MovCajaDetalle INNER JOIN MovCaja ON MovCajaDetalle.MovCajaId = MovCaja.MovCajaId "
                         "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
                         "WHERE (MovCajaDetalle.Debe <> 0 OR MovCajaDetalle.Haber <> 0) AND MovCajaDetalle.CuentaContableId IN (?, ?) "
                         "AND MovCaja.UsuarioId = ? AND (MovCaja.Fecha >= ? OR (MovCaja.Fecha < ? AND MovCajaDetalle.Fvto >= ?) "
                         "OR MovCajaDetalle.NoConciliado <> 0) ORDER BY MovCaja.Fecha, MovCaja.MovCajaId, MovCajaDetalle.Nro"),
                     {basLibros::NumeroParametro(QStringLiteral("CajaValoresADepositar")),
                      basLibros::NumeroParametro(QStringLiteral("CajaEfectivo")), lngUsuarioId, siguiente, siguiente, siguiente});
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getMovimientosCaja"))
}

Recordset clsCajas::getPlanillaBancos(qint64 lngCtaContableId, const QDate& fechaSaldo, Importe& sngSaldoAnt) {
    try {
        // Despite its name, the argument is compared with ImpCaja, a text column converted to a
        // number, so "0112" matches 112. NULLIF turns a blank into null, which matches no account
        // and avoids converting an empty text. With 0 the condition is left out and all accounts
        // enter.
        const QString cuenta = lngCtaContableId != 0 ? QStringLiteral(" AND CAST(NULLIF(TRIM(ImpCaja), '') AS INTEGER) = ?") : QString();
        // Both queries share this list, so each must have the date first and the account second.
        // The cut is the day after fechaSaldo: for the 10th, what is due up to the 10th goes into
        // the balance and what is due from the 11th on comes out as rows, so no amount is in both.
        basConexiones::Valores valores{fechaSaldo.addDays(1)};
        if (lngCtaContableId != 0) valores << lngCtaContableId;
        Recordset saldo = GetRs(QStringLiteral("SELECT SUM(COALESCE(Debe, 0) - COALESCE(Haber, 0)) FROM PlanillaBanco WHERE Fvto < ?") + cuenta,
                                valores);
        // The caller's variable is overwritten on every successful call, and it is set before the
        // rows are read.
        sngSaldoAnt = saldo.RecordCount() > 0 ? Importe::Desde(saldo.Valor(0)) : Importe();
        // The two constant columns complete the row with a balance and a mark that the table does
        // not supply; the balance is not accumulated here.
        return GetRs(QStringLiteral("SELECT PlanillaBanco.*, 0 AS saldo, 0 AS NoIngreso FROM PlanillaBanco WHERE Fvto >= ?") + cuenta +
                         QStringLiteral(" ORDER BY Fvto"),
                     valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.getPlanillaBancos"))
}

// Las palabras de la caja de comandos: piden sus fechas y marcas e imprimen; un listado sin filas lo dice.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuMovCaja");
    const auto avisar = [](bool mostro) {
        // The words below keep their own copy of this function, because they run long after this
        // block has finished and its local variables are gone.
        if (!mostro) Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
    };
    const Palabras::Argumento desde = Palabras::Fecha(QStringLiteral("Fecha desde")), hasta = Palabras::Fecha(QStringLiteral("Fecha hasta"));
    Palabras::Registrar(QStringLiteral("LISTADO_CODIGOS"), item, {desde, hasta},
                        [avisar](const Palabras::Respuestas& r) { avisar(clsCajas().GetListadoCodigosFinancieros(r.Fecha(0), r.Fecha(1))); });
    const QList<Palabras::Argumento> pagos{desde, hasta, Palabras::Entero(QStringLiteral("Categoría (999 = todas)")),
                                           Palabras::SiNo(QStringLiteral("¿Incluye cobranzas?")), Palabras::SiNo(QStringLiteral("¿Incluye pagos?"))};
    Palabras::Registrar(QStringLiteral("LISTADO_PAGOS_COBRANZAS"), item, pagos, [avisar](const Palabras::Respuestas& r) {
        // Answers are read by position, in the order of the list of arguments above: two dates,
        // category, collections and payments. Changing that list means changing these indexes,
        // here and in the detail word, which shares it.
        avisar(clsCajas().getListadoPagoyCobranzas(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), r.SiNo(3), r.SiNo(4)));
    });
    Palabras::Registrar(QStringLiteral("DETALLE_PAGOS_COBRANZAS"), item, pagos + QList<Palabras::Argumento>{Palabras::Entero(QStringLiteral("Cliente (0 = todos)"))},
                        [avisar](const Palabras::Respuestas& r) {
                            // The party is answer 5 because this word adds it after the five
                            // shared questions; answering 0 lists all parties.
                            avisar(clsCajas().getListadoPagoyCobranzasDetalle(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), r.SiNo(3), r.SiNo(4),
                                                                              r.Entero(5)));
                        });
    Palabras::Registrar(QStringLiteral("ARQUEO_CAJA"), item, {Palabras::Fecha(QStringLiteral("Fecha del arqueo"))},
                        [avisar](const Palabras::Respuestas& r) { avisar(clsCajas().GetArqueoCaja(0, r.Fecha(0))); });
    Palabras::Registrar(QStringLiteral("PAGOS_PROVEEDORES"), item, {desde, hasta},
                        [avisar](const Palabras::Respuestas& r) { avisar(clsCajas().getPagosProveedores(r.Fecha(0), r.Fecha(1))); });
    Palabras::Registrar(QStringLiteral("CANCELACION_DIARIA"), item, {Palabras::Fecha(QStringLiteral("Fecha de las cobranzas"))},
                        [](const Palabras::Respuestas& r) { clsCajas().GetDetalleCancelacionDiaria(r.Fecha(0)); });
}
