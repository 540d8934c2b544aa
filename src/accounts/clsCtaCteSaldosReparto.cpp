// Los saldos de las instalaciones que reparten en rutas: el saldo de cada parte con lo facturado el
// día H aparte (179), lo abierto de cada parte comprobante por comprobante (181), la lista de saldos
// de la tabla CtaCte99 (151) y las partes que superan su límite (710). Las filas de la base
// compañera son la segunda mitad (UNION ALL) de la misma consulta.
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;
using namespace basSaldosCtaCte;

namespace {

// Builds four balance listings, each in two steps: a method starting with Filas writes one SQL
// text with its bound values, keeps both in strSQL and valoresSQL and returns the recordset, and
// its partner hands that to a clsReportServer. Two listings are made of halves: MitadVemka or
// MitadDetallado runs once for the company's tables and, if HayCompaneraReparto holds, again with
// a TablasReparto naming the companion base. UNION ALL matches columns by position, so both halves
// must select the same columns in the same order. Installation options choose the columns, joins
// and filters.
constexpr int ReporteRepartoSaldos = 179;
constexpr int ReporteAbiertosSaldos = 181;
constexpr int ReporteListaOstrela = 151;
constexpr int ReporteSuperaSaldo = 710;

bool OpReparto(const char* nombre) { return Opcion(QString::fromLatin1(nombre)); }

// Las tablas de una mitad: las de la empresa, o las de la compañera (todas, o solo CtaCte).
struct TablasReparto {
    QString base;            // vacía = la empresa
    // When true, only the movements come from the companion base and are joined by ClienteId to
    // the company's own Clientes.
    bool soloCtaCte = false;
    // Adds the plain table name as an alias after the companion's qualified name, so expressions
    // such as CtaCte.Fecha work unchanged in both halves. With soloCtaCte set, t("Clientes") gives
    // just "Clientes".
    QString t(const QString& tabla) const {
        if (base.isEmpty() || (soloCtaCte && tabla != QStringLiteral("CtaCte"))) return tabla;
        return TablaCompanera(base, tabla) + QLatin1Char(' ') + tabla;
    }
    bool companera() const { return !base.isEmpty(); }
};

// La mitad de la base compañera va cuando la instalación la tiene.
bool HayCompaneraReparto() { return ExisteBase(BaseCompanera(false)); }

// Los tipos de comprobante de facturación (lo facturado el día H).
QList<qint64> TiposFacturacionReparto() {
    return NumerosOpcion(QStringLiteral("optDeliveryBillingTypes"), QString(), QStringLiteral("12,13,14,15,16,17"));
}

// La selección de partes ("12,15"): ids ligados; un texto que no es número no lista nada.
Sql SeleccionReparto(const QString& seleccion) {
    // A blank selection adds no condition, so it means all parts, which is the opposite of a
    // selection with a bad piece in it.
    if (seleccion.trimmed().isEmpty()) return {};
    QList<qint64> l;
    bool todos = true;
    // Doubled or trailing commas are skipped, so "12,,15" gives 12 and 15. A piece holding only a
    // space is not empty and fails the conversion, so "12, ,15" counts as a bad text.
    for (const QString& p : seleccion.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (ok) l << n;
        todos = todos && ok;
    }
    // One bad piece discards the good ones too: "12,x" must not quietly become a report on part 12
    // alone.
    if (!todos) l.clear();
    return Sql{QStringLiteral(" AND "), {}}(EnLista(QStringLiteral("Clientes.ClienteId"), l));
}

// Las partes con una venta de ese vendedor (facturas o remitos no anulados desde el día de la opción).
Sql VentasVendedorReparto(int vendedor) {
    // The date is option text, so it may not parse; an invalid result is replaced below by 1
    // January 2017, the same day as the default.
    const QDate desde = Formato::LeerFecha(TextoOpcion(QStringLiteral("optBalanceUnified"), QStringLiteral("desdeVentas"), QStringLiteral("01/01/2017")));
    // CabFac has no companion prefix, so both halves choose parts by the company's own sales.
    // COALESCE keeps sales with a null estado_c, which a bare comparison with 'B' would drop.
    Sql s{QStringLiteral(" AND CtaCte.ClienteId IN (SELECT DISTINCT codcli_c FROM CabFac WHERE codven_c = ? AND UPPER(COALESCE(estado_c, '')) <> 'B' "
                         "AND UPPER(tipooo_c) IN ('FC', 'RS') AND "),
          {vendedor}};
    s(Fecha(QStringLiteral("fecemi_c"), Comparacion::Despues, desde.isValid() ? desde : QDate(2017, 1, 1)))(QStringLiteral(")"));
    return s;
}

// El nombre del vendedor elegido ("TODOS" sin vendedor).
QString NombreVendedorReparto(int vendedor) {
    if (vendedor == 0) return QStringLiteral("TODOS");
    const QVariant v = Valor(Sql{QStringLiteral("SELECT Nombre FROM Vendedores WHERE VendedorId = ?"), {vendedor}});
    return v.toString().trimmed();
}

// Returns one row per category, zone and account, summing signed amounts twice: saldo takes the
// rows that do not meet the billed condition, saldoFac those that do. With the default types, a
// signed 1000 from earlier days and a signed 200 of type 12 dated H give saldo 1000 and saldoFac
// 200. A type 12 voucher from the day before still goes to saldo.
Sql MitadVemka(const clsCtaCte::PedidoReparto& p, const TablasReparto& t) {
    const bool unificado = OpReparto("optBalanceUnified");
    const QString f = basCtaCte::SqlFirmado(QStringLiteral("CtaCte"));
    const QDate h = p.dtehasta;
    // Lo facturado el día H: fila de H con tipo de facturación.
    Sql facturado{QStringLiteral("("), {}};
    // The lower bound is enough to mean day H, because the WHERE below already stops at H.
    // Loosening that WHERE would let later vouchers into saldoFac.
    facturado(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::DesdeInclusive, h))(QStringLiteral(" AND "));
    facturado(EnLista(QStringLiteral("CtaCte.TipoComprobanteId"), TiposFacturacionReparto()))(QStringLiteral(")"));

    Sql s{QStringLiteral("SELECT Categorias.Nombre AS Categoria, "), {}};
    if (unificado) s(QStringLiteral("CAST(? AS VARCHAR(100)) AS Zona, "), {NombreVendedorReparto(p.Vendedorid)});
    else s(QStringLiteral("Secciones.Nombre AS Zona, "));
    // The asterisk marks rows of the companion base, since after the UNION ALL nothing else in the
    // row tells the halves apart.
    s(QStringLiteral("Clientes.NroCtaCte AS NroCtaCte, %1 AS Cliente, ROUND(SUM(CASE WHEN NOT ")
          .arg(t.companera() ? QStringLiteral("Clientes.Nombre || '*'") : QStringLiteral("Clientes.Nombre")));
    s(facturado)(QStringLiteral(" THEN %1 ELSE 0 END), 2) AS saldo, ROUND(SUM(CASE WHEN ").arg(f));
    s(facturado)(QStringLiteral(" THEN %1 ELSE 0 END), 2) AS saldoFac").arg(f));
    if (unificado) s(QStringLiteral(", MAX(CtaCte.Fecha) AS Fecha, v.Nombre AS vendedor"));
    // LEFT JOIN keeps parts with no category; an inner join would take their balance out of the
    // report.
    s(QStringLiteral(" FROM %1 JOIN %2 ON Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN %3 ON Categorias.CategoriaId = Clientes.CategoriaId")
          .arg(t.t(QStringLiteral("CtaCte")), t.t(QStringLiteral("Clientes")), t.t(QStringLiteral("Categorias"))));
    if (unificado) s(QStringLiteral(" LEFT JOIN Vendedores v ON v.VendedorId = Clientes.VendedorId"));
    else s(QStringLiteral(" LEFT JOIN %1 ON Secciones.SeccionId = Clientes.SeccionId").arg(t.t(QStringLiteral("Secciones"))));
    s(QStringLiteral(" WHERE "))(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, h));
    if (p.categoriaid != 0) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {p.categoriaid});
    // Vendedorid is a seller only under optBalanceUnified, where parts are picked by their sales.
    // Otherwise the same number is compared with SeccionId.
    if (p.Vendedorid != 0) {
        if (unificado) s(VentasVendedorReparto(p.Vendedorid));
        else s(QStringLiteral(" AND Clientes.SeccionId = ?"), {p.Vendedorid});
    }
    s(SeleccionReparto(p.strSeleccion));
    // Must follow the choice of columns above: v.Nombre or Secciones.Nombre is selected without an
    // aggregate, so it has to be grouped.
    s(QStringLiteral(" GROUP BY Categorias.Nombre, %1, Clientes.NroCtaCte, Clientes.Nombre")
          .arg(unificado ? QStringLiteral("v.Nombre") : QStringLiteral("Secciones.Nombre")));
    return s;
}

// Lo abierto de una fila (el Saldo cuando lo tiene y no es 0, si no el Importe; con `saldoSiempre`
// el Saldo cuando no es Null), con el signo de su lado.
QString AbiertoReparto(bool saldoSiempre) {
    const QString abierto = saldoSiempre ? QStringLiteral("COALESCE(CtaCte.Saldo, CtaCte.Importe)")
                                         : QStringLiteral("CASE WHEN COALESCE(CtaCte.Saldo, 0) <> 0 THEN CtaCte.Saldo ELSE CtaCte.Importe END");
    // A null DH counts as the negative side. For an Importe of 500 and a Saldo of 120, the result
    // is 120 with DH 1 and -120 with DH 0. If the Saldo is 0, saldoSiempre gives 0, and without it
    // the result is the full 500.
    return QStringLiteral("CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN %1 ELSE -(%1) END").arg(abierto);
}

// Variantes de lo abierto.
enum class VarianteAbiertos { FacturadoAparte, Unificado, NombreTipo, Comun };

// The order of the tests is the precedence: with both optOpenItemsBilledApart and
// optBalanceUnified on, the listing is FacturadoAparte.
VarianteAbiertos VarianteReparto() {
    if (OpReparto("optOpenItemsBilledApart")) return VarianteAbiertos::FacturadoAparte;
    if (OpReparto("optBalanceUnified")) return VarianteAbiertos::Unificado;
    if (OpReparto("optOpenItemsVoucherName")) return VarianteAbiertos::NombreTipo;
    return VarianteAbiertos::Comun;
}

// Returns one row per open voucher, with no grouping. The caller works out var and dias once and
// passes them to both halves, because var decides the number and order of the columns.
Sql MitadDetallado(const clsCtaCte::PedidoReparto& p, const TablasReparto& t, VarianteAbiertos var, qint64 dias) {
    const QDate h = p.dtehasta;
    const bool unificado = var == VarianteAbiertos::Unificado;
    Sql s{QStringLiteral("SELECT RTRIM(COALESCE(Categorias.Nombre, '')) AS Categoria, "), {}};
    s(unificado ? QStringLiteral("v.Nombre AS Zona, ") : QStringLiteral("Secciones.Nombre AS Zona, "));
    s(QStringLiteral("Clientes.NroCtaCte AS NroCtaCte, "));
    // NombreTipo leaves this column out here and adds T at the end, which moves Cliente from
    // position 5 to 4. The caller's ORDER BY uses those positions. With the option on, '1' and '2'
    // sort the company's vouchers before the companion's within an account.
    if (var != VarianteAbiertos::NombreTipo) {
        if (OpReparto("optOpenItemsSourceColumn")) s(t.companera() ? QStringLiteral("'2' AS t, ") : QStringLiteral("'1' AS t, "));
        else s(QStringLiteral("0 AS t, "));
    }
    s(unificado ? QStringLiteral("Clientes.Nombre || CASE WHEN Clientes.AutorizaCtaCte = 1 THEN '(Aut)' ELSE '' END AS Cliente, ")
                : QStringLiteral("Clientes.Nombre AS Cliente, "));
    s(QStringLiteral("RTRIM(COALESCE(Clientes.Calle, '')) || ' ' || COALESCE(Clientes.Nro, 0) AS Direccion, Clientes.Localidad AS Localidad, "
                     "Clientes.Tel1 AS tel1, "));
    // El número del comprobante: "FC " / "NC " (o el nombre del tipo), la letra, el prefijo y el número.
    QString tipo = var == VarianteAbiertos::NombreTipo ? QStringLiteral("RTRIM(COALESCE(TC.Nombre, '')) || ' '")
                                                       : QStringLiteral("CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN 'FC ' ELSE 'NC ' END");
    // Each nullable piece is wrapped in COALESCE because one null joined with || would make the
    // whole number null.
    QString nro = QStringLiteral("%1 || COALESCE(CtaCte.Letra, '') || ' ' || %2 || '-' || %3")
                      .arg(tipo, Relleno(QStringLiteral("COALESCE(CtaCte.Prefijo, 0)"), 4), Relleno(QStringLiteral("COALESCE(CtaCte.Nro, 0)"), 8));
    if (t.companera() && var == VarianteAbiertos::NombreTipo) nro = QStringLiteral("'*' || ") + nro;
    else if (t.companera() && var == VarianteAbiertos::FacturadoAparte) nro += QStringLiteral(" || '*'");
    // The second copy of Fecha only creates the fvto field; FilasSaldosVemkaDetallado overwrites
    // it row by row after the read.
    s(nro + QStringLiteral(" AS Nro, CtaCte.Fecha AS Fecha, CtaCte.Fecha AS fvto, "));
    s(DiasEntre(QStringLiteral("CtaCte.Fecha"), QStringLiteral("?")) + QStringLiteral(" AS dias, "), {QDateTime(h, QTime(0, 0))});
    const QString firmado = basCtaCte::SqlFirmado(QStringLiteral("CtaCte"));
    if (var == VarianteAbiertos::FacturadoAparte) {
        // Lo de días anteriores como abierto; lo del día H como facturado.
        Sql delDia = Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::DesdeInclusive, h);
        // Neither CASE has an ELSE, so each row fills one column and leaves the other null. A
        // debit of 300 with a Saldo of 100 shows Importe 100 if dated before H and Facturado 100
        // if dated H, with Monto 300 in both cases.
        s(QStringLiteral("CASE WHEN NOT "))(delDia)(QStringLiteral(" THEN %1 END AS Importe, %2 AS Monto, CASE WHEN ").arg(AbiertoReparto(true), QStringLiteral("CtaCte.Importe")));
        s(delDia)(QStringLiteral(" THEN %1 END AS Facturado, ").arg(AbiertoReparto(true)));
    } else {
        // These variants make no split by day: Facturado repeats the open amount, or in Unificado
        // carries the signed amount of the row.
        s(QStringLiteral("%1 AS Importe, CtaCte.Importe AS Monto, %2 AS Facturado, ").arg(AbiertoReparto(false), unificado ? firmado : AbiertoReparto(false)));
    }
    s(QStringLiteral("%1 AS D").arg(unificado ? dias : 0));
    if (var == VarianteAbiertos::NombreTipo) s(QStringLiteral(", 0 AS T"));
    s(QStringLiteral(" FROM %1 JOIN %2 ON Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN %3 ON Categorias.CategoriaId = Clientes.CategoriaId")
          .arg(t.t(QStringLiteral("CtaCte")), t.t(QStringLiteral("Clientes")), t.t(QStringLiteral("Categorias"))));
    if (unificado) s(QStringLiteral(" LEFT JOIN Vendedores v ON v.VendedorId = Clientes.VendedorId"));
    else s(QStringLiteral(" LEFT JOIN %1 ON Secciones.SeccionId = Clientes.SeccionId").arg(t.t(QStringLiteral("Secciones"))));
    // An inner join, unlike the others: a voucher whose type is not in TiposComprobantes drops out
    // of this variant.
    if (var == VarianteAbiertos::NombreTipo)
        s(QStringLiteral(" JOIN TiposComprobantes TC ON TC.TipoComprobanteId = CtaCte.TipoComprobanteId"));
    // A null Cancelado counts as open and a null Importe as zero. A null TipoComprobanteId does
    // not pass NOT IN, so those rows are left out along with types 1 and 2.
    s(QStringLiteral(" WHERE COALESCE(CtaCte.Cancelado, 0) = 0 AND CtaCte.TipoComprobanteId NOT IN (1, 2) AND COALESCE(CtaCte.Importe, 0) <> 0 AND "));
    // With days given, only vouchers older than that remain: for H 31 March and 30 days the limit
    // is 1 March, so 28 February is listed and 1 March is not. Zero days lists everything up to H.
    if (unificado && dias != 0) s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, h.addDays(-dias)));
    else s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, h));
    if (p.categoriaid != 0) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {p.categoriaid});
    // In Unificado this compares the seller assigned to the part, not the sellers found in its
    // sales as MitadVemka does.
    if (p.Vendedorid != 0) {
        if (unificado) s(QStringLiteral(" AND Clientes.VendedorId = ?"), {p.Vendedorid});
        else s(QStringLiteral(" AND Clientes.SeccionId = ?"), {p.Vendedorid});
    }
    if (unificado && p.zonaid != 0) s(QStringLiteral(" AND Clientes.ClienteId IN (SELECT clienteid FROM rutas WHERE zonaid = ?)"), {p.zonaid});
    s(SeleccionReparto(p.strSeleccion));
    // Unificado asks for AutorizaCtaCte, and for calculaint as well on the companion's rows; the
    // other variants ask for calculaint alone in both halves.
    if (p.Autorizada) {
        if (unificado) {
            s(QStringLiteral(" AND Clientes.AutorizaCtaCte = 1"));
            if (t.companera()) s(QStringLiteral(" AND Clientes.calculaint = 1"));
        } else {
            s(QStringLiteral(" AND Clientes.calculaint = 1"));
        }
    }
    return s;
}

} // namespace

Recordset clsCtaCte::FilasSaldosVemka(const PedidoReparto& p) {
    try {
        const bool unificado = OpReparto("optBalanceUnified");
        Sql s = MitadVemka(p, {});
        // Under optBalanceUnified only CtaCte is taken from the companion, so the seller and sales
        // conditions, which use the company's ids, apply to the same Clientes in both halves.
        if (HayCompaneraReparto()) s(QStringLiteral(" UNION ALL "))(MitadVemka(p, {BaseCompanera(false), unificado}));
        // Written after the last half, so it sorts the whole union, and it can only use the output
        // names. NULLS FIRST puts the parts without a category at the top.
        s(QStringLiteral(" ORDER BY Categoria NULLS FIRST, Cliente, NroCtaCte"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = LeerListado(s, QStringLiteral("Saldos del reparto"));
        if (rs.IsNothing()) return rs;
        // With either option on, blnSoloFacturado is not looked at: a row with saldo 0 and
        // saldoFac 200 is hidden.
        if (OpReparto("optBalanceSummary") || unificado) rs.SetFilter(QStringLiteral("saldo <> 0"));
        else if (p.blnSoloFacturado) rs.SetFilter(QStringLiteral("saldoFac <> 0"));
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosVemka"))
}

void clsCtaCte::GetSaldosVemka(const PedidoReparto& p) {
    try {
        Recordset rs = FilasSaldosVemka(p);
        // A recordset that is Nothing ends quietly, while one with zero rows goes through
        // SinRegistros. This test must come first, since RecordCount needs a recordset.
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return SinRegistros();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Formato::Fecha(p.dtehasta));
        srv.ShowReportRS(ReporteRepartoSaldos, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosVemka"))
}

// In the Unificado variant this opens a dialog before reading, so calling it can wait for the user
// even though it only returns rows.
Recordset clsCtaCte::FilasSaldosVemkaDetallado(const PedidoReparto& p) {
    try {
        const VarianteAbiertos var = VarianteReparto();
        qint64 dias = 0;
        if (var == VarianteAbiertos::Unificado) {
            // Entera, de 0 a 99999 días ("30d" o "1.5" se avisan y se vuelven a pedir); en blanco, el 0 que
            // el cuadro trae; cancelada (también en un trabajo de la línea de comandos), 0.
            dias = Dialogos::EntradaEntera(QStringLiteral("Ingrese la cantidad de dias maxima de mora"), QStringLiteral("La cantidad de días"),
                                           0, 99999, QStringLiteral("Dias"), QStringLiteral("0"))
                       .value_or(0);
        }
        // These two variants join the companion's movements to the company's Clientes; the other
        // two read the companion's own Clientes, Categorias and Secciones.
        const bool soloCtaCte = var == VarianteAbiertos::Unificado || var == VarianteAbiertos::NombreTipo;
        Sql s = MitadDetallado(p, {}, var, dias);
        if (HayCompaneraReparto()) s(QStringLiteral(" UNION ALL "))(MitadDetallado(p, {BaseCompanera(false), soloCtaCte}, var, dias));
        // Positions follow the select list of MitadDetallado. In NombreTipo, 1, 4 and 9 are
        // Categoria, Cliente and Fecha; in the others, the extra t column makes Cliente number 5.
        s(var == VarianteAbiertos::NombreTipo ? QStringLiteral(" ORDER BY 1 NULLS FIRST, 4, 9") : QStringLiteral(" ORDER BY Categoria NULLS FIRST, 5, NroCtaCte, t, Fecha"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = LeerListado(s, QStringLiteral("Saldos abiertos del reparto"));
        if (rs.IsNothing()) return rs;
        // El vencimiento que se muestra: 30 días después del comprobante.
        rs.SetEditable(true);
        // Runs before the filter is set, so the rows the filter later hides have their date filled
        // in too.
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
            const QVariant f = rs.Valor(QStringLiteral("Fecha"));
            // Counts calendar days and drops the time: a voucher of 15 January shows 14 February.
            // A null Fecha leaves fvto null.
            rs.Fields(QStringLiteral("fvto")) = f.isNull() ? QVariant() : QVariant(QDateTime(f.toDateTime().date().addDays(30), QTime(0, 0)));
        }
        if (p.blnSoloFacturado) rs.SetFilter(QStringLiteral("Facturado <> 0"));
        // The loop left the cursor past the last row, so it goes back to the start for the caller.
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosVemka"))
}

void clsCtaCte::GetSaldosVemkaDetallado(const PedidoReparto& p) {
    try {
        Recordset rs = FilasSaldosVemkaDetallado(p);
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return SinRegistros();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldhasta181"), Formato::Fecha(p.dtehasta));
        srv.ShowReportRS(ReporteAbiertosSaldos, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosVemka"))
}

// One grouped query over the company's base alone. CtaCte99 takes the alias CtaCte, so the signed
// amount and date expressions written for that name serve unchanged.
Recordset clsCtaCte::FilasSaldoccOstrela(const QDate& dtehasta, int categoriaid, bool blnSaldoCero) {
    try {
        const QString f = basCtaCte::SqlFirmado(QStringLiteral("CtaCte"));
        // Returns text and bound values together, so the same sum can be used again in the HAVING
        // with its date bound once more, in the order of the marks.
        auto suma = [&f](const Sql& cond) {
            Sql s{QStringLiteral("ROUND(SUM(CASE WHEN "), {}};
            return s(cond)(QStringLiteral(" THEN %1 ELSE 0 END), 2)").arg(f));
        };
        // A row without a due date counts as overdue, so each row falls in exactly one of the two
        // sums. Signed amounts of 100 with no date, 50 due before the day and 30 due after give
        // 150 overdue, 30 to come and a saldo of 180.
        Sql vencido{QStringLiteral("(CtaCte.Fvto IS NULL OR "), {}};
        vencido(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, dtehasta))(QStringLiteral(")"));
        const Sql aVencer = Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, dtehasta);
        Sql s{QStringLiteral("SELECT Categorias.Nombre AS Categoria, Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, Clientes.CUIT AS CUIT, "
                             "ROUND(SUM(%1), 2) AS saldo, ").arg(f), {}};
        s(suma(vencido))(QStringLiteral(" AS saldoVencido, "))(suma(aVencer));
        s(QStringLiteral(" AS saldoAVencer, MAX(CtaCte.Fecha) AS UltimaFecha, Clientes.AntigFirma AS AntigFirma FROM CtaCte99 CtaCte JOIN Clientes ON "
                         "Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN Categorias ON Categorias.CategoriaId = Clientes.CategoriaId LEFT JOIN "
                         "TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId LEFT JOIN Secciones ON "
                         "Secciones.SeccionId = Clientes.SeccionId WHERE "));
        s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, dtehasta));
        if (categoriaid != 0) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoriaid});
        s(QStringLiteral(" GROUP BY Categorias.Nombre, Clientes.NroCtaCte, Clientes.Nombre, Clientes.CUIT, Clientes.AntigFirma"));
        // The three sums are tested because they can cancel out: 100 overdue and -100 to come make
        // a saldo of 0, yet the account is still listed. Rounding first keeps fractions below a
        // cent from counting as a balance.
        if (!blnSaldoCero) {
            s(QStringLiteral(" HAVING ROUND(SUM(%1), 2) <> 0 OR ").arg(f))(suma(vencido))(QStringLiteral(" <> 0 OR "))(suma(aVencer))(QStringLiteral(" <> 0"));
        }
        s(QStringLiteral(" ORDER BY Categoria NULLS FIRST, Cliente"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        return LeerListado(s, QStringLiteral("Saldos de cuentas corrientes"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getsaldoccOstrela"))
}

void clsCtaCte::getsaldoccOstrela(const QDate& dtehasta, int categoriaid, bool blnSaldoCero) {
    try {
        Recordset rs = FilasSaldoccOstrela(dtehasta, categoriaid, blnSaldoCero);
        if (rs.IsNothing()) return;
        clsReportServer srv;
        srv.ShowReportRS(ReporteListaOstrela, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getsaldoccOstrela"))
}

// Groups the rows of SuperaSaldoCtaCte by part and puts '* ' before the name when there is more
// than one. Two rows with saldo 100 and 50 become one line with 150, and their limits are added up
// in the same way.
Recordset clsCtaCte::FilasSuperaSaldoCC() {
    Sql s{QStringLiteral("SELECT clienteid, nroctacte, CASE WHEN COUNT(nroctacte) = 1 THEN '' ELSE '* ' END || nombre AS nombre, SUM(marca3) AS marca3, "
                         "SUM(saldoctacte) AS saldoctacte, SUM(maximosaldoctacte) AS maximosaldoctacte, SUM(saldo) AS saldo FROM SuperaSaldoCtaCte "
                         "GROUP BY clienteid, nroctacte, nombre ORDER BY nombre"), {}};
    strSQL = s.texto;
    valoresSQL = s.valores;
    return LeerListado(s, QStringLiteral("Clientes que superan el límite de saldo"));
}

void clsCtaCte::SuperaSaldoCC() {
    Recordset rs = FilasSuperaSaldoCC();
    if (rs.IsNothing()) return;
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existen clientes que superen el límite de saldo"), Dialogos::Informacion);
        return;
    }
    clsReportServer srv;
    srv.ShowReportRS(ReporteSuperaSaldo, rs, true, 1);
}
