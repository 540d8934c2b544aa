// Retornos a los asociados: la base de cada sección de negocio por parte y mes (lo facturado, lo
// acreditado, lo debitado y la base TG = facturas + débitos − créditos), y el resumen por asociado
// de las siete secciones con su capital, que se escribe en "c:\RETORNOS.Txt" y se muestra en una
// grilla. De dónde sale cada sección (tablas, códigos de comprobante, líneas de artículos, prefijos
// de asiento, cuentas, exclusiones y los números de cuenta de los asociados) es la tabla de
// referencia RetornosReglas: acá solo están las formas de leer cada fuente.
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "ledger/clsContabilidad.h"
#include "platform/ArchivoFijo.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include "vat/clsIVA.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <map>
#include <tuple>

using basConexiones::GetRs;

namespace {

// The Windows path is a fixed name: GetResumenRetornos passes it through RutaLocalParaEscribir and
// opens the path that comes back.
const QString ArchivoRetornos = QStringLiteral("c:\\RETORNOS.Txt");

/// Una regla de la tabla RetornosReglas.
struct ReglaRetorno {
    // fuente picks the query that ConsultaRetorno builds and clase the total that GetRetornos adds
    // to. importe and importeTG are keys of the table in ImporteRetorno, not SQL.
    QString fuente, clase, importe, importeTG, tabla, porFecha, excluirCuentas;
    // The three lists come from comma-separated text. An empty lineas or prefijos means that the
    // rule does not filter by it.
    QStringList codigos, lineas, prefijos;
    // Multiplies ImporteTG when the base is added up: 1 adds, -1 subtracts and 0 leaves the rule
    // out of TG.
    int signoTG = 0;
    // These stay as QVariant because Null has a meaning: an open end in socioDesde and socioHasta,
    // or no filter in cuenta and the excluir fields. Turning them into numbers would make Null
    // look like 0.
    QVariant cuenta, socioDesde, socioHasta, excluirNro, excluirAsientoDesde, excluirAsientoHasta, excluirSeccionArt, seccionArt;
    QString columna;
};

// Splits by commas and trims each piece, so "1, 6" gives "1" and "6". Null or empty text gives an
// empty list, which the callers read as no filter.
QStringList ListaRetorno(const QVariant& v) {
    QStringList r;
    for (const QString& p : v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) r << p.trimmed();
    return r;
}

// Reads the rules of a section in their Orden. With a fuente it returns just the rules of that
// source, which must be given in capitals; without one it returns those that ConsultaRetorno can
// turn into a query.
QList<ReglaRetorno> ReglasRetorno(const QString& seccion, const QString& fuente = QString()) {
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM RetornosReglas WHERE Seccion = ? ORDER BY Orden, RetornosReglaId"), {seccion});
    QList<ReglaRetorno> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        ReglaRetorno g;
        g.fuente = rs.Valor(QStringLiteral("Fuente")).toString().trimmed().toUpper();
        // The RESUMEN rows describe the summary and have no query of their own, so they are
        // skipped unless asked for by name. Letting one through would make ConsultaRetorno throw.
        if (!fuente.isEmpty() ? g.fuente != fuente : g.fuente == QLatin1String("RESUMEN")) continue;
        g.clase = rs.Valor(QStringLiteral("Clase")).toString().trimmed().toUpper();
        g.codigos = ListaRetorno(rs.Valor(QStringLiteral("Codigos")));
        g.importe = rs.Valor(QStringLiteral("Importe")).toString().trimmed();
        g.signoTG = rs.Valor(QStringLiteral("SignoTG")).toInt();
        g.importeTG = rs.Valor(QStringLiteral("ImporteTG")).toString().trimmed();
        g.tabla = rs.Valor(QStringLiteral("Tabla")).toString().trimmed();
        g.lineas = ListaRetorno(rs.Valor(QStringLiteral("Lineas")));
        g.prefijos = ListaRetorno(rs.Valor(QStringLiteral("Prefijos")));
        g.cuenta = rs.Valor(QStringLiteral("Cuenta"));
        // Lower case, because ConsultaRetorno compares it with "ddjj"; the source and the class go
        // to capitals for the same reason.
        g.porFecha = rs.Valor(QStringLiteral("PorFecha")).toString().trimmed().toLower();
        g.socioDesde = rs.Valor(QStringLiteral("SocioDesde"));
        g.socioHasta = rs.Valor(QStringLiteral("SocioHasta"));
        g.excluirNro = rs.Valor(QStringLiteral("ExcluirNroCtaCte"));
        g.excluirAsientoDesde = rs.Valor(QStringLiteral("ExcluirAsientoDesde"));
        g.excluirAsientoHasta = rs.Valor(QStringLiteral("ExcluirAsientoHasta"));
        g.excluirSeccionArt = rs.Valor(QStringLiteral("ExcluirSeccionArt"));
        g.excluirCuentas = rs.Valor(QStringLiteral("ExcluirCuentas")).toString();
        g.seccionArt = rs.Valor(QStringLiteral("SeccionArt"));
        g.columna = rs.Valor(QStringLiteral("Columna")).toString().trimmed();
        r << g;
    }
    return r;
}

// Builds the error and leaves the throw to the caller, so the compiler can see that the path ends
// there.
ErrorErp ReglaMalaRetorno(const QString& que) {
    return ErrorErp::Negocio(QStringLiteral("Regla de retornos inválida: %1").arg(que));
}

/// La expresión de un importe de la regla para su fuente (solo las claves conocidas).
QString ImporteRetorno(const QString& fuente, const QString& clave) {
    // The key joins source and amount, as in "IVA:gravado", so an amount of one source cannot be
    // used in another. COALESCE makes a Null column count as 0; without it one Null would turn the
    // whole sum or product into Null. With pizarra 150 and kilos 2000, pizarra_kilos gives 150 *
    // 2000 / 100 = 3000.
    static const QHash<QString, QString> expresiones = {
        {QStringLiteral("VENTAS:total"), QStringLiteral("COALESCE(v.total, 0)")},
        {QStringLiteral("VENTAS:abs_total"), QStringLiteral("ABS(COALESCE(v.total, 0))")},
        {QStringLiteral("FACTURAS:tgravad"), QStringLiteral("COALESCE(d.tgravad_d, 0)")},
        {QStringLiteral("IVA:gravado"), QStringLiteral("COALESCE(i.Gravado, 0)")},
        {QStringLiteral("IVA:gravado_nogravado"), QStringLiteral("COALESCE(i.Gravado, 0) + COALESCE(i.NoGravado, 0)")},
        {QStringLiteral("IVA:gravado_exento"), QStringLiteral("COALESCE(i.Gravado, 0) + COALESCE(i.Exento, 0)")},
        {QStringLiteral("LIQUIDACIONES:pizarra_kilos"), QStringLiteral("COALESCE(l.pizarra, 0) * COALESCE(l.kilos, 0) / 100")}};
    // A rule may fill just one of its two amounts; the other becomes the constant 0 and the query
    // keeps its five columns.
    if (clave.isEmpty()) return QStringLiteral("0");
    // An unknown key comes back as empty text and stops the query. The result is pasted into the
    // SQL, so the text in the rule itself must not get there.
    const QString e = expresiones.value(fuente + QLatin1Char(':') + clave);
    if (e.isEmpty()) throw ReglaMalaRetorno(fuente + QLatin1Char(' ') + clave);
    return e;
}

// Returns the marks for an IN and adds their values to v in the same order: "1" and "6" give "?,
// ?" and two more values. Marks are matched by position, so call it when its text is about to be
// added, after the values of the marks further left. An empty list returns empty text, which is
// why the line filters check the list first.
QString MarcasRetorno(const QStringList& valores, basConexiones::Valores& v, bool numeros) {
    QStringList m;
    for (const QString& x : valores) {
        m << QStringLiteral("?");
        if (!numeros) {
            v << x;
            continue;
        }
        // With numeros each value must read as an integer; one that does not stops the rule
        // instead of being bound as 0.
        bool ok = false;
        const qint64 n = x.toLongLong(&ok);
        if (!ok) throw ReglaMalaRetorno(x);
        v << n;
    }
    return m.join(QStringLiteral(", "));
}

/// La consulta de una regla: NroCtaCte, Cliente, Fecha, Importe e ImporteTG de cada fila de la fuente.
QString ConsultaRetorno(const ReglaRetorno& g, const QDate& desde, const QDate& hasta, basConexiones::Valores& v) {
    // The upper limit is midnight of the day after hasta and is compared with <. For a period that
    // ends on 31/03 it is 01/04 at 00:00, so rows of the 31st that carry a time still count.
    const QVariant d0 = QDateTime(desde, QTime(0, 0)), d1 = QDateTime(hasta.addDays(1), QTime(0, 0));
    // The sources share these five names and the alias c for Clientes. GetRetornos can then read
    // any rule the same way, and the exclusion by account number at the end works for each source.
    const QString columnas = QStringLiteral("c.NroCtaCte AS NroCtaCte, c.Nombre AS Cliente, %1 AS Fecha, %2 AS Importe, %3 AS ImporteTG");
    QString s;
    if (g.fuente == QLatin1String("VENTAS")) {
        // A table name cannot be bound with a mark and has to be pasted into the text, so only the
        // names in this list are accepted.
        static const QStringList tablas = {QStringLiteral("mgevtad_ferreteria"), QStringLiteral("mgevtad_agroquimicos")};
        if (!tablas.contains(g.tabla, Qt::CaseInsensitive)) throw ReglaMalaRetorno(g.tabla);
        s = QStringLiteral("SELECT ") + columnas.arg(QStringLiteral("v.fecha"), ImporteRetorno(g.fuente, g.importe), ImporteRetorno(g.fuente, g.importeTG)) +
            QStringLiteral(" FROM %1 v INNER JOIN Clientes c ON c.NroCtaCte = v.codcli WHERE COALESCE(v.anulado, '') <> 'ANULADA' "
                           "AND v.fecha >= ? AND v.fecha < ?").arg(g.tabla.toLower());
        // The dates go in first because their marks come first in the text. Each filter added
        // below must keep the text and v in step.
        v << d0 << d1;
        s += QStringLiteral(" AND v.tipfac IN (%1)").arg(MarcasRetorno(g.codigos, v, true));
        if (!g.lineas.isEmpty()) {
            // Las líneas se comparan por su número ("007" es la 7).
            QStringList sinCeros;
            // Removes leading zeros but keeps the last character: "007" becomes "7" and "000"
            // becomes "0".
            for (const QString& l : g.lineas) {
                QString t = l;
                while (t.size() > 1 && t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
                sinCeros << t;
            }
            s += QStringLiteral(" AND (CASE WHEN LTRIM(TRIM(v.linea), '0') = '' THEN '0' ELSE LTRIM(TRIM(v.linea), '0') END) IN (%1)")
                     .arg(MarcasRetorno(sinCeros, v, false));
        }
    } else if (g.fuente == QLatin1String("FACTURAS")) {
        // One row per invoice detail line, joined to its header by type, letter, branch and
        // number. The amounts of several lines of one invoice are added up later in GetRetornos.
        s = QStringLiteral("SELECT ") + columnas.arg(QStringLiteral("f.fecemi_c"), ImporteRetorno(g.fuente, g.importe), ImporteRetorno(g.fuente, g.importeTG)) +
            QStringLiteral(" FROM DetFac d INNER JOIN CabFac f ON f.tipooo_c = d.tipooo_d AND f.letraa_c = d.letraa_d AND f.sucurs_c = d.sucurs_d "
                           "AND f.numero_c = d.numero_d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d INNER JOIN Clientes c ON "
                           "c.ClienteId = f.codcli_c WHERE COALESCE(f.estado_c, '') <> 'B' AND f.fecemi_c >= ? AND f.fecemi_c < ? "
                           "AND a.seccionid = ? AND f.seccio_c = ?");
        // The section goes in twice, for the article and for the invoice header, and both must
        // match. A rule of this source needs SeccionArt: in SQL nothing equals Null, so without it
        // no row would come out.
        v << d0 << d1 << g.seccionArt << g.seccionArt;
        // The type codes are text here, while VENTAS and IVA compare theirs as numbers.
        s += QStringLiteral(" AND d.tipooo_d IN (%1)").arg(MarcasRetorno(g.codigos, v, false));
        if (!g.lineas.isEmpty()) s += QStringLiteral(" AND a.lineaartid IN (%1)").arg(MarcasRetorno(g.lineas, v, true));
    } else if (g.fuente == QLatin1String("IVA")) {
        // The chosen date both limits the period and goes out as Fecha, so a row is grouped in the
        // month of the same date that let it in. Any value other than "ddjj" uses the voucher
        // date.
        const QString fecha = g.porFecha == QLatin1String("ddjj") ? QStringLiteral("i.DDJJ") : QStringLiteral("i.Fecha");
        s = QStringLiteral("SELECT ") + columnas.arg(fecha, ImporteRetorno(g.fuente, g.importe), ImporteRetorno(g.fuente, g.importeTG)) +
            QStringLiteral(" FROM IVA i INNER JOIN Clientes c ON c.ClienteId = i.ClienteId WHERE %1 >= ? AND %1 < ?").arg(fecha);
        v << d0 << d1;
        s += QStringLiteral(" AND i.TipoComprobanteId IN (%1)").arg(MarcasRetorno(g.codigos, v, true));
        // An entry passes if its number begins with any of the prefixes: "12" accepts 12, 120 and
        // 12045. The number is cast to text because LIKE works on text.
        if (!g.prefijos.isEmpty()) {
            QStringList p;
            for (const QString& x : g.prefijos) {
                p << QStringLiteral("CAST(i.NroAsiento AS VARCHAR(12)) LIKE ?");
                // The conversion is just a check: the prefix has to be a number, so no LIKE
                // wildcard can come in from the rule. The text itself is what gets bound.
                bool ok = false;
                x.toLongLong(&ok);
                if (!ok) throw ReglaMalaRetorno(x);
                v << x + QLatin1Char('%');
            }
            // The parentheses hold the OR together; AND binds tighter, and without them the second
            // prefix would skip the date and code filters.
            s += QStringLiteral(" AND (") + p.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        if (!g.cuenta.isNull()) {
            s += QStringLiteral(" AND i.CuentaContableId = ?");
            v << g.cuenta;
        }
        // The range applies only with both ends given, and both are included. COALESCE matters
        // because a Null number would make the NOT give Null and drop the row; as 0 it stays,
        // unless the range covers 0.
        if (!g.excluirAsientoDesde.isNull() && !g.excluirAsientoHasta.isNull()) {
            s += QStringLiteral(" AND NOT (COALESCE(i.NroAsiento, 0) BETWEEN ? AND ?)");
            v << g.excluirAsientoDesde << g.excluirAsientoHasta;
        }
        if (!g.excluirSeccionArt.isNull()) {
            // Los asientos de las facturas del período con artículos de esa sección cuya cuenta de
            // ventas empieza con uno de los códigos dados.
            QStringList cuentas;
            // One mark per code, from the same ListaRetorno call that later supplies the values,
            // so the two counts agree.
            for (int k = 0; k < ListaRetorno(g.excluirCuentas).size(); ++k) cuentas << QStringLiteral("p.Codigo LIKE ?");
            // The subquery leaves out invoices without an entry number: a single Null in the list
            // would keep NOT IN from ever being true and the rule would return nothing. The
            // COALESCE outside keeps the IVA rows that have no entry.
            s += QStringLiteral(" AND COALESCE(i.NroAsiento, 0) NOT IN (SELECT f.asient_c FROM CabFac f INNER JOIN DetFac d ON "
                                "f.tipooo_c = d.tipooo_d AND f.letraa_c = d.letraa_d AND f.sucurs_c = d.sucurs_d AND f.numero_c = d.numero_d "
                                "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d INNER JOIN PlanCuentas p ON p.CuentaContableId = a.impvenid "
                                "WHERE f.asient_c IS NOT NULL AND a.seccionid = ? AND f.fecemi_c >= ? AND f.fecemi_c < ?");
            v << g.excluirSeccionArt << d0 << d1;
            // Without codes the account is not looked at, and the entries of every invoice of the
            // period with articles of that section are excluded.
            if (!cuentas.isEmpty()) {
                s += QStringLiteral(" AND (") + cuentas.join(QStringLiteral(" OR ")) + QLatin1Char(')');
                for (const QString& c : ListaRetorno(g.excluirCuentas)) v << c + QLatin1Char('%');
            }
            // Closes the subquery, with or without the account filter.
            s += QLatin1Char(')');
        }
    } else if (g.fuente == QLatin1String("LIQUIDACIONES")) {
        // This source has no filter by code or line: the settlements of the period count for the
        // client in mandanteid.
        s = QStringLiteral("SELECT ") + columnas.arg(QStringLiteral("l.fecha"), ImporteRetorno(g.fuente, g.importe), ImporteRetorno(g.fuente, g.importeTG)) +
            QStringLiteral(" FROM LiquidacionesCereal l INNER JOIN Clientes c ON c.ClienteId = l.mandanteid WHERE l.fecha >= ? AND l.fecha < ?");
        v << d0 << d1;
    } else {
        throw ReglaMalaRetorno(g.fuente);
    }
    // Added last, and so bound last, for any source. COALESCE keeps the clients without an account
    // number, since Null <> ? would not be true and would drop them.
    if (!g.excluirNro.isNull()) {
        s += QStringLiteral(" AND COALESCE(c.NroCtaCte, 0) <> ?");
        v << g.excluirNro;
    }
    return s;
}

// Describes a column for a recordset built in memory. Amounts get four decimals, the same
// ten-thousandths that Importe works with; largo matters for the text columns.
InfoCampo CampoRetorno(const QString& nombre, int tipo, int largo = 0) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = tipo;
    i.DefinedSize = largo;
    if (tipo == Ado::adCurrency || tipo == Ado::adNumeric) {
        i.Precision = 18;
        i.NumericScale = 4;
    }
    return i;
}

/// Las columnas del resumen por asociado, en orden.
const QStringList& ColumnasResumenRetorno() {
    // This one list sets the columns of the recordset, the heading of the file and the order of
    // the values in each line. A section can only add to a column named here, and moving a name
    // changes the layout of the file.
    static const QStringList c = {QStringLiteral("nroctacte"), QStringLiteral("cliente"), QStringLiteral("capital"), QStringLiteral("zevor"),
                                  QStringLiteral("ferrepje"), QStringLiteral("agroq"), QStringLiteral("agroqpje"), QStringLiteral("semilla"),
                                  QStringLiteral("semillapje"), QStringLiteral("bolsa"), QStringLiteral("bolsapje"), QStringLiteral("estacion"),
                                  QStringLiteral("estacionpje"), QStringLiteral("cereal"), QStringLiteral("cerealconsumo"),
                                  QStringLiteral("cerealpje"), QStringLiteral("total")};
    return c;
}

} // namespace

// Runs one query per rule of the section and adds the rows up in memory by client and month, then
// turns the totals into a recordset that stays in rs_. The voucher codes come from the rules, not
// from strFac, strND or strNC. Depending on the last two flags it shows the report, returns the
// rows, or does both.
Recordset clsIVA::GetRetornos(const QDate& dteDesde, const QDate& dtehasta, const QString& strFac, const QString& strND,
                              const QString& strNC, bool blnSocios, const QString& strSeccion, bool blnnoimprimir, bool blnnosocios) {
    Q_UNUSED(strFac);
    Q_UNUSED(strND);
    Q_UNUSED(strNC);
    Q_UNUSED(blnSocios);
    try {
        const QList<ReglaRetorno> reglas = ReglasRetorno(strSeccion.trimmed());
        // A section without rules is an error rather than an empty result, so a mistyped name does
        // not pass for a period without sales.
        if (reglas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Sección de retornos desconocida: ") + strSeccion);

        // Parte y mes: categoría, nombre, número, año, mes -> TotFac, TotNC, TotND, TG.
        using Clave = std::tuple<QString, QString, qint64, int, int>;
        // The amounts start at zero, so the first row of a client and month can be added without
        // preparing the entry.
        struct Montos { Importe fac, nc, nd, tg; };
        std::map<Clave, Montos> base;
        for (const ReglaRetorno& g : reglas) {
            basConexiones::Valores v;
            Recordset rs = GetRs(ConsultaRetorno(g, dteDesde, dtehasta, v), v);
            for (; !rs.Eof(); rs.MoveNext()) {
                const QVariant nro = rs.Valor(QStringLiteral("NroCtaCte"));
                // Both limits are included and a Null one is open; a client without a number is
                // never an associate. The range belongs to each rule, so two rules with different
                // ranges can place the same client in both categories, on separate rows.
                const bool socio = !nro.isNull() && (g.socioDesde.isNull() || nro.toLongLong() >= g.socioDesde.toLongLong()) &&
                                   (g.socioHasta.isNull() || nro.toLongLong() <= g.socioHasta.toLongLong());
                const QDate fecha = clsIVA::FechaDe(rs.Valor(QStringLiteral("Fecha")));
                // Rules that reach the same client and month share one entry. The map sorts by
                // this key, which sets the order of the result: category, name, number, and the
                // year before the month, so 12/2023 comes ahead of 1/2024.
                Montos& m = base[{socio ? QStringLiteral(" ASOCIADOS") : QStringLiteral("NO ASOCIADOS"),
                                  rs.Valor(QStringLiteral("Cliente")).toString(), nro.toLongLong(), fecha.year(), fecha.month()}];
                const Importe importe = Importe::Desde(rs.Valor(QStringLiteral("Importe")));
                // A class other than these three adds to none of the totals, but its amount can
                // still go into TG below.
                if (g.clase == QLatin1String("FC")) m.fac += importe;
                else if (g.clase == QLatin1String("NC")) m.nc += importe;
                else if (g.clase == QLatin1String("ND")) m.nd += importe;
                // TG takes its own amount and sign, apart from the class. Invoices of 1000 with
                // sign 1, credits of 200 with -1 and debits of 50 with 1 give 1000 - 200 + 50 =
                // 850.
                m.tg += Importe::Desde(rs.Valor(QStringLiteral("ImporteTG"))) * int64_t(g.signoTG);
            }
        }

        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoRetorno(QStringLiteral("Categoria"), Ado::adVarWChar, 20));
        r.AgregarCampo(CampoRetorno(QStringLiteral("NroCtaCte"), Ado::adInteger));
        r.AgregarCampo(CampoRetorno(QStringLiteral("Cliente"), Ado::adVarWChar, 100));
        r.AgregarCampo(CampoRetorno(QStringLiteral("Fecha"), Ado::adVarWChar, 10));
        for (const char* c : {"TotFac", "TotNC", "TotND", "TG"}) r.AgregarCampo(CampoRetorno(QLatin1String(c), Ado::adCurrency));
        for (const auto& [k, m] : base) {
            r.AddNew();
            r("Categoria") = std::get<0>(k);
            r("NroCtaCte") = std::get<2>(k);
            r("Cliente") = std::get<1>(k);
            // Month and year as text without a leading zero, as in "3/2024". Sorting by this
            // column would not follow the calendar; the rows already come in order.
            r("Fecha") = QStringLiteral("%1/%2").arg(std::get<4>(k)).arg(std::get<3>(k));
            r("TotFac") = QVariant::fromValue(m.fac);
            r("TotNC") = QVariant::fromValue(m.nc);
            r("TotND") = QVariant::fromValue(m.nd);
            r("TG") = QVariant::fromValue(m.tg);
        }
        if (r.RecordCount() > 0) r.MoveFirst();
        rs_ = r;

        // With blnnoimprimir false the report is shown and the rows are returned. With it true and
        // blnnosocios false there is no report, just the rows. With both true the report is shown
        // with the "alta" value and an empty recordset is returned.
        const bool imprimir = !blnnoimprimir || blnnosocios;
        if (imprimir) {
            clsReportServer srv;
            srv.AgregarDatosReporte(QStringLiteral("FldSeccion"), strSeccion);
            srv.AgregarDatosReporte(QStringLiteral("Flddesde"), dteDesde);
            srv.AgregarDatosReporte(QStringLiteral("FldFin11"), dtehasta);
            if (blnnoimprimir) srv.AgregarDatosReporte(QStringLiteral("alta"), 1);
            // Without rows no report is opened, though the call still ends normally.
            if (r.RecordCount() > 0) srv.ShowReportRS(260, r, true);
            if (blnnoimprimir) rs_ = Recordset();
        }
        return rs_;
    } catch (...) {
        ErrorErp e = Err::Actual();
        // Business errors go up as they are, and the rest add this method to their source so the
        // path of calls can be followed.
        if (e.Number != Err::Negocio) e.Source += QStringLiteral(" | clsIVA | .GetRetornos");
        throw e;
    }
}

// Builds one row per associate with the capital, then calls GetRetornos for each section and adds
// its TG to the column named by the rules. The rows must exist before the sections are read,
// because amounts are placed through filaDe. The file is written before the grid opens.
Recordset clsIVA::GetResumenRetornos(const QDate& dteDesde, const QDate& dtehasta, const Importe& SNGFERRE, const Importe& SNGAGRO,
                                     const Importe& SNGSEMILLA, const Importe& SNGBOLSA, const Importe& SNGESTACION, const Importe& SNGCEREAL) {
    // Los porcentajes quedan para la liquidación de los retornos: el resumen no los usa.
    Q_UNUSED(SNGFERRE);
    Q_UNUSED(SNGAGRO);
    Q_UNUSED(SNGSEMILLA);
    Q_UNUSED(SNGBOLSA);
    Q_UNUSED(SNGESTACION);
    Q_UNUSED(SNGCEREAL);
    try {
        const QList<ReglaRetorno> generales = ReglasRetorno(QStringLiteral("*"), QStringLiteral("RESUMEN"));
        if (generales.isEmpty()) throw ReglaMalaRetorno(QStringLiteral("falta la fila del resumen"));
        // The general row, under section "*", lends its fields to other uses: Cuenta holds the
        // account left out, the first of Codigos the one shown joined to it, and SocioHasta the
        // highest associate number.
        const ReglaRetorno& gen = generales.first();
        const qint64 omitida = gen.cuenta.toLongLong();                 // 49
        const qint64 unida = gen.codigos.value(0).toLongLong();         // 153
        const qint64 limite = gen.socioHasta.toLongLong();              // 999 (los asociados, debajo de 1000)
        const QString claveUnida = QStringLiteral("%1-%2").arg(unida).arg(omitida);
        const QDate inicio = clsContabilidad::FechaParametro(QStringLiteral("FIniBalance"));
        // Without a valid start date the limit goes to the end of 9999, so the movements are not
        // cut off by date. With one, movements of that very day stay out, because the comparison
        // is <.
        const QVariant antes = QDateTime(inicio.isValid() ? inicio : QDate(9999, 12, 31), QTime(0, 0));

        // 1. El capital por número de cuenta (153 como "153-49", con los dos nombres).
        QString nombreOmitida;
        {
            Recordset n = GetRs(QStringLiteral("SELECT Nombre FROM Clientes WHERE NroCtaCte = ? ORDER BY ClienteId"), {omitida});
            if (!n.Eof()) nombreOmitida = n.Valor(0).toString();
        }
        QHash<QString, Importe> capitales;
        {
            // The loop keeps running totals, so it needs the movements of an account together and
            // from oldest to newest. The omitted account is left out here and takes no part in the
            // capital.
            Recordset m = GetRs(QStringLiteral("SELECT c.NroCtaCte, c.Nombre, k.Suscripto, k.Rescatado, k.Total, k.Realizado, k.RescatadoRe, k.TotalRe "
                                               "FROM CtaCteCapital k INNER JOIN Clientes c ON c.ClienteId = k.Clienteid WHERE k.Fecha < ? AND "
                                               "COALESCE(c.NroCtaCte, 0) <> ? ORDER BY c.Nombre, k.Fecha, k.CtaCteCapId"),
                                {antes, omitida});
            QString actual;
            Importe total, totalRe;
            auto monto = [&](const char* c) { return Importe::Desde(m.Valor(QLatin1String(c))); };
            // Null and zero both count as no movement.
            auto vacio = [&](const char* c) { return m.Valor(QLatin1String(c)).isNull() || monto(c) == Importe(); };
            for (; !m.Eof(); m.MoveNext()) {
                const qint64 nro = m.Valor(0).toLongLong();
                const QString clave = nro == unida ? claveUnida : QString::number(nro);
                // A new account starts from zero; otherwise it would carry on from the capital of
                // the one before.
                if (clave != actual) {
                    actual = clave;
                    total = Importe();
                    totalRe = Importe();
                }
                // Una fila sin movimiento trae el saldo; una fila sin saldo (Null) no borra lo sumado.
                if (vacio("Suscripto") && vacio("Rescatado") && !m.Valor(QStringLiteral("Total")).isNull()) total = monto("Total");
                else total += monto("Suscripto") - monto("Rescatado");
                // Realizado 1000 gives 1000, and a later RescatadoRe of 200 leaves 800. If the
                // next row has neither but brings TotalRe 5000, the sum is replaced by 5000 and
                // goes on from there.
                if (vacio("Realizado") && vacio("RescatadoRe") && !m.Valor(QStringLiteral("TotalRe")).isNull()) totalRe = monto("TotalRe");
                else totalRe += monto("Realizado") - monto("RescatadoRe");
                // Each movement overwrites the one before, so what remains is the total after the
                // last row of the account.
                capitales.insert(clave, totalRe);
            }
        }

        // 2. Los asociados: categoría 0, sin baja, número de cuenta debajo del límite, con capital.
        Recordset r = Recordset::Nuevo();
        // The account number is text because the joined account is shown as "153-49"; apart from
        // the name, the other columns are amounts.
        for (const QString& c : ColumnasResumenRetorno()) {
            if (c == QLatin1String("nroctacte")) r.AgregarCampo(CampoRetorno(c, Ado::adVarWChar, 10));
            else if (c == QLatin1String("cliente")) r.AgregarCampo(CampoRetorno(c, Ado::adVarWChar, 100));
            else r.AgregarCampo(CampoRetorno(c, Ado::adCurrency));
        }
        // Rows are only appended to r and not sorted afterwards, so a stored position keeps
        // pointing to the same associate. Sorting or deleting rows before the sections are added
        // would send amounts to the wrong person.
        QHash<qint64, int> filaDe;   // número de cuenta -> posición en el resumen
        {
            // The join with the capital yields a row per movement, and DISTINCT reduces them to
            // one per number and name. A client without an account number fails the <= and stays
            // out.
            Recordset a = GetRs(QStringLiteral("SELECT DISTINCT c.NroCtaCte, c.Nombre FROM Clientes c INNER JOIN CtaCteCapital k ON "
                                               "k.Clienteid = c.ClienteId WHERE k.Fecha < ? AND COALESCE(c.CategoriaId, 0) = 0 AND "
                                               "COALESCE(c.Baja, 0) = 0 AND c.NroCtaCte <= ? ORDER BY c.Nombre, c.NroCtaCte"),
                                {antes, limite});
            for (; !a.Eof(); a.MoveNext()) {
                const qint64 nro = a.Valor(0).toLongLong();
                r.AddNew();
                r("nroctacte") = nro == unida ? claveUnida : QString::number(nro);
                r("cliente") = nro == unida && !nombreOmitida.isEmpty() ? a.Valor(1).toString() + QLatin1Char('-') + nombreOmitida
                                                                       : a.Valor(1).toString();
                // The lookup must build the same key as the capital loop, "153-49" for the joined
                // account. A key that is not found gives zero.
                r("capital") = QVariant::fromValue(capitales.value(nro == unida ? claveUnida : QString::number(nro)));
                filaDe.insert(nro, int(r.AbsolutePosition()));
            }
        }

        // 3. La base de cada sección en su columna.
        Recordset secciones = GetRs(QStringLiteral("SELECT Seccion, Columna FROM RetornosReglas WHERE Fuente = 'RESUMEN' AND Seccion <> '*' "
                                                   "ORDER BY Orden, RetornosReglaId"));
        for (; !secciones.Eof(); secciones.MoveNext()) {
            const QString seccion = secciones.Valor(0).toString().trimmed(), columna = secciones.Valor(1).toString().trimmed();
            // The column name comes from the rules, so it is checked before use. The two text
            // columns are refused because an amount would overwrite the number or name of the
            // associate.
            if (!ColumnasResumenRetorno().contains(columna) || columna == QLatin1String("nroctacte") || columna == QLatin1String("cliente"))
                throw ReglaMalaRetorno(columna);
            // A separate object, because GetRetornos leaves its result in rs_ and would replace
            // the one held by this object.
            clsIVA iva;
            Recordset b = iva.GetRetornos(dteDesde, dtehasta, QString(), QString(), QString(), false, seccion, true);
            for (b.MoveFirst(); !b.Eof(); b.MoveNext()) {
                const auto it = filaDe.constFind(b.Valor(QStringLiteral("NroCtaCte")).toLongLong());
                // The section also returns non-associates and associates without capital; those
                // with no row in the summary are passed over.
                if (it == filaDe.constEnd()) continue;
                r.SetAbsolutePosition(*it);
                // The section comes with one row per month, so the amounts are added: 1000 in
                // January and 500 in February leave 1500. Two sections that name the same column
                // are added together as well.
                r(columna) = QVariant::fromValue(Importe::Desde(r.Valor(columna)) + Importe::Desde(b.Valor(QStringLiteral("TG"))));
            }
        }
        if (r.RecordCount() > 0) r.MoveFirst();

        // 4. El archivo: los nombres de las columnas y cada fila, cada valor seguido de un tabulador.
        try {
            ArchivoFijo::Exportacion exp;
            const QString ruta = basGeneral::RutaLocalParaEscribir(ArchivoRetornos);
            const int a = exp.Archivo(ruta);
            exp.EscribirCampos(a, ColumnasResumenRetorno(), QLatin1Char('\t'), true);
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
                QStringList valores;
                for (const QString& c : ColumnasResumenRetorno()) valores << Formato::Texto(r.Valor(c));
                exp.EscribirCampos(a, valores, QLatin1Char('\t'), true);
            }
            // Confirms once the heading and all the rows have been written; an error on the way
            // jumps to the catch and this call is not reached.
            exp.Confirmar();
        } catch (const ArchivoFijo::Error& e) {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        // Writing the file left the recordset past its last row, so it goes back to the first for
        // the grid and the caller.
        if (r.RecordCount() > 0) r.MoveFirst();

        // 5. La grilla, modal.
        {
            FrmGrilla f;
            f.setWindowTitle(QStringLiteral("Retornos"));
            basFunciones::Sn_CargarGrilla(*f.fgrdata, r);
            // Waits here until the window is closed; the caller receives the summary after that.
            f.exec();
        }
        return r;
    } catch (...) {
        ErrorErp e = Err::Actual();
        if (e.Number != Err::Negocio) e.Source += QStringLiteral(" | clsIVA | .GetResumenRetornos");
        throw e;
    }
}
