// Las otras vistas impresas de la cuenta: el unificado, pesos y dólares (199), el detalle de
// aplicación (197), la tabla de artículos (150 sobre CtaCte1), los comprobantes de canje y lo que la
// parte tiene a futuro (225).
#include "accounts/clsCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"

using namespace basLecturasCtaCte;

namespace {

// Builds the SQL for several printed views of an account, runs it, and either hands the rows back
// or sends them to a numbered report. Text and bound values grow together in an Sql object, so the
// order in which pieces are appended is also the order of the ? marks. FilasResumenDolarPesos
// feeds getResumenDolarPesos and FilasResumenAplicacion feeds GetResumenAplicacion, while the
// exchange and future listings just return rows. The statements behind the printed views are left
// in strSQL and valoresSQL before they run. Where a view has an opening balance, it travels as a
// column repeated on the rows.
QString FechaLigadaVariantes() {
    return basConexiones::EsPostgres() ? QStringLiteral("CAST(? AS TIMESTAMP)") : QStringLiteral("?");
}

// Only a null letter is replaced here, by an empty text; prefix and number go through Relleno with
// widths 4 and 8. The table alias is a parameter because the callers name the ledger differently
// (m in the unified query, CtaCte in the 199).
QString ComprobanteVariantes(const QString& a) {
    return QStringLiteral("COALESCE(%1.Letra, '') || ' ' || %2 || '-' || %3")
        .arg(a, basConexiones::Relleno(a + QStringLiteral(".Prefijo"), 4), basConexiones::Relleno(a + QStringLiteral(".Nro"), 8));
}

// The fragment ends in a comma and a space, so the caller must follow it with at least one more
// column. Both arguments are aliases that the caller's FROM has to define.
QString ParteVariantes(const QString& clientes, const QString& afip) {
    return QStringLiteral("%1.ClienteId AS Clienteid, %1.NroCtaCte AS NroCtaCte, %1.Nombre AS Cliente, %1.Calle AS Calle, %1.Nro AS NroCalle, "
                          "%1.Localidad AS Localidad, %1.CUIT AS CUIT, %1.IngBrutosNro AS IngBrutosNro, %2.Nombre AS AFIPResponsable, ")
        .arg(clientes, afip);
}

// Gives two sort keys, not one: 0 for nulls and 1 for the rest, then the column itself. Engines
// disagree on where nulls sort, and the first key fixes them at the front. It can follow a comma
// in an ORDER BY, but adding DESC after it would reverse just the second key.
QString NulosPrimeroVariantes(const QString& col) { return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(col); }

// The dates go as formatted text, and the print time is taken when this runs, not when the rows
// were read.
void EncabezadoVariantes(clsReportServer& srv, const QDate& desde, const QDate& hasta) {
    srv.AgregarDatosReporte(QStringLiteral("FLDFecha"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
    srv.AgregarDatosReporte(QStringLiteral("FLDDESDE1"), desde.toString(Formato::FechaCorta));
    srv.AgregarDatosReporte(QStringLiteral("FLDFIN1"), hasta.toString(Formato::FechaCorta));
}

} // namespace

// ---------------------------------------------------------------- unificado

bool clsCtaCte::getResumenCtaImpresoUni(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                        const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid, int Seccion,
                                        bool vencimiento, bool Cancelado, bool, bool, bool, double& sngInteres, bool Carga, bool,
                                        bool Excel) {
    // Here lngClienteid is compared with NroCtaCte, not with ClienteId as in the other methods:
    // the account number is what ties the party in the company's tables to the one in the
    // companion base. The method first sums the opening balance of both bases, then lists both
    // ledgers in one union, and returns false when the union is empty.
    try {
        // The parameter is a reference, so the caller's variable also keeps the divided figure:
        // 3.0 comes back as 0.1.
        if (sngInteres != 0) sngInteres /= 30.0;
        const QString base = BaseCompanera(true);
        // With a document type chosen, the opening sum is skipped and SaldoIni carries the default
        // value of inicial, since a balance over all types would not match rows of one type.
        const bool conTipo = TipoElegido(strFiltro) != 0;
        // El saldo inicial: un número de las dos bases, leído antes.
        Importe inicial;
        if (!conTipo) {
            for (const QString& ctacte : {QStringLiteral("CtaCte"), TablaCompanera(base, QStringLiteral("CtaCte"))}) {
                // The party table must come from the same base as the ledger, because ClienteId
                // joins the two and belongs to its own base.
                const QString clientes = ctacte == QLatin1String("CtaCte") ? QStringLiteral("Clientes") : TablaCompanera(base, QStringLiteral("Clientes"));
                Sql s;
                s(QStringLiteral("SELECT SUM(%1) FROM %2 cc INNER JOIN %3 cl ON cl.ClienteId = cc.ClienteId WHERE cl.NroCtaCte = ? AND ")
                      .arg(SqlImporteFirmado(QStringLiteral("cc"), Moneda::Pesos), ctacte, clientes),
                  {lngClienteid});
                s(CondicionSaldoInicial(QStringLiteral("cc"), dteDesde));
                // The sum of each base is added here, so an account with 100 in one and -30 in the
                // other opens at 70.
                inicial += Importe::Desde(Valor(s));
            }
        }
        Sql s;
        // The union is wrapped as a derived table u so that the outer ORDER BY can use CASE
        // expressions. PostgreSQL accepts just output columns when sorting a bare UNION, and the
        // nulls-first keys are expressions.
        s(QStringLiteral("SELECT * FROM ("));
        bool primera = true;
        // One pass for the company and one for the companion base, with the same column list.
        // UNION ALL matches columns by position and keeps equal rows, so two identical movements
        // in the two bases both appear.
        for (const bool compania : {false, true}) {
            const QString ctacte = compania ? TablaCompanera(base, QStringLiteral("CtaCte")) : QStringLiteral("CtaCte");
            const QString clientes = compania ? TablaCompanera(base, QStringLiteral("Clientes")) : QStringLiteral("Clientes");
            const QString tipos = compania ? TablaCompanera(base, QStringLiteral("TiposComprobantes")) : QStringLiteral("TiposComprobantes");
            const QString afip = compania ? TablaCompanera(base, QStringLiteral("AFIPResponsables")) : QStringLiteral("AFIPResponsables");
            if (!primera) s(QStringLiteral(" UNION ALL "));
            primera = false;
            s(QStringLiteral("SELECT ") + ParteVariantes(QStringLiteral("cl"), QStringLiteral("af")));
            // A movement with a null DH fails the test DH <> 0 and falls to the credit side: an
            // amount of 500 gives Debe 0 and Haber 500. The same CASE decides both columns, so an
            // amount never lands on both sides.
            s(QStringLiteral("m.Fecha AS Fecha, %1 AS Comprobante, m.TipoComprobanteId AS TipoComprobanteId, %2 AS Articulo, "
                             "CASE WHEN m.DH <> 0 THEN m.Importe ELSE 0 END AS Debe, CASE WHEN m.DH <> 0 THEN 0 ELSE m.Importe END AS Haber, ")
                  .arg(ComprobanteVariantes(QStringLiteral("m")), SqlDetalle(QStringLiteral("m"), QStringLiteral("t"))));
            // Vencimiento brings its own text and values. It has to be appended at this exact
            // point, between the columns before it and the bound values that follow, or the ?
            // marks would receive the wrong data.
            s(Vencimiento(QStringLiteral("m"), dtehasta))(QStringLiteral(" AS fvto, "));
            // Six values are bound in the order SaldoAnt, dteHasta, dtedesde, Categoria, Seccion,
            // SaldoIni. Note that the end date goes before the start date. The casts are there
            // because a bare ? in a select list gives the server no type to infer, and both halves
            // of the union must agree on types.
            s(QStringLiteral("CAST(? AS NUMERIC(18,2)) AS SaldoAnt, %1 AS dteHasta, %1 AS dtedesde, CAST(? AS INTEGER) AS Categoria, "
                             "CAST(? AS INTEGER) AS Seccion, CAST(? AS NUMERIC(18,2)) AS SaldoIni, COALESCE(m.Cancelado, 0) AS Cancelado, "
                             "0 AS cance, m.FCarga AS FCARGA, m.CtaCteId AS CTACTEID ")
                  .arg(FechaLigadaVariantes()),
              {QVariant::fromValue(sngSaldoAnterior), QDateTime(dtehasta, QTime(0, 0)), QDateTime(dteDesde, QTime(0, 0)), categoriaid, Seccion,
               QVariant::fromValue(inicial)});
            // The left joins keep a movement whose document type or tax category is missing; the
            // inner join drops one whose party does not exist in that base.
            s(QStringLiteral("FROM %1 m INNER JOIN %2 cl ON cl.ClienteId = m.ClienteId LEFT JOIN %3 t ON t.TipoComprobanteId = m.TipoComprobanteId "
                             "LEFT JOIN %4 af ON af.AFIPResponsableId = cl.AFIPResponsableId WHERE cl.NroCtaCte = ? AND ")
                  .arg(ctacte, clientes, tipos, afip),
              {lngClienteid});
            // Ventana follows an open AND, so it has to give a complete condition. FiltroTipo
            // comes right after it with no connector, so any text it adds must bring its own AND.
            s(Ventana(QStringLiteral("m"), dteDesde, dtehasta));
            s(FiltroTipo(strFiltro, QStringLiteral("m")));
            // A null Cancelado counts as 0, so such a movement is still pending.
            if (blnpendiente) s(QStringLiteral(" AND COALESCE(m.Cancelado, 0) = 0"));
        }
        s(QStringLiteral(") u ORDER BY NroCtaCte, "));
        // The first flag that is set wins: due date, then cancelled, then load date. In the
        // default order, Haber sits before Comprobante so that, on one date, debits (Haber 0) come
        // ahead of positive credits. These are the aliases of the inner select, since m and cl no
        // longer exist out here.
        if (vencimiento) s(NulosPrimeroVariantes(QStringLiteral("fvto")));
        else if (Cancelado) s(QStringLiteral("Cancelado DESC"));
        else if (Carga) s(NulosPrimeroVariantes(QStringLiteral("FCARGA")));
        else s(NulosPrimeroVariantes(QStringLiteral("Fecha")) + QStringLiteral(", Haber, Comprobante"));
        // The id breaks ties, which would otherwise leave equal rows in no fixed order.
        s(QStringLiteral(", CTACTEID"));
        // Saved before the read, so the statement and its values are still on the object if the
        // query throws.
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = basConexiones::GetRs(s.texto, s.valores);
        // The opening balance exists just as a column of the rows. An account with a balance but
        // no movement that passes the filters therefore gives the notice and no report.
        if (rs.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return false;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("Alta"), QVariant(float(sngInteres)));
        EncabezadoVariantes(srv, dteDesde, dtehasta);
        // The same rows serve both outputs, so a column changed in the query affects report 194 as
        // well as 150.
        return srv.ShowReportRS(Excel ? 194 : 150, rs, true);
    }
    // The macro supplies the handler that the try block needs, so it must stay right after the
    // closing brace.
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenCtaImpreso"))
}

// ---------------------------------------------------------------- pesos y dólares (199)

Recordset clsCtaCte::FilasResumenDolarPesos(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                            const QString& strFiltro, bool vencimiento, bool Cancelado) {
    // Reads the movements with a peso amount and a dollar amount side by side, plus both opening
    // balances per party. A lngClienteid of 0 means no restriction by party, and the rows then
    // come out grouped by account number through the sort.
    try {
        // En dólares solo las filas de cotización distinta de 0 y de 1 (vacía = 0).
        const QString enDolares = QStringLiteral("COALESCE(%1.Cotizacion, 0) <> 0 AND COALESCE(%1.Cotizacion, 0) <> 1");
        Sql s;
        s(QStringLiteral("SELECT ") + ParteVariantes(QStringLiteral("Clientes"), QStringLiteral("AFIPResponsables")));
        // ImporteD is 0, not null, for a row whose rate is null, 0 or 1, so it adds nothing to a
        // dollar total. The opening balances need COALESCE because the left join below gives null
        // for a party with nothing before the period.
        s(QStringLiteral("CtaCte.Fecha AS Fecha, %1 AS Comprobante, TiposComprobantes.Nombre AS TipoComp, CtaCte.Fvto AS fvto, "
                         "CtaCte.Cotizacion AS Cotizacion, %2 AS Importe, CASE WHEN %3 THEN %4 ELSE 0 END AS ImporteD, "
                         "COALESCE(si.SaldoIni, 0) AS SaldoIni, COALESCE(si.SaldoIniD, 0) AS SaldoIniD ")
              .arg(ComprobanteVariantes(QStringLiteral("CtaCte")), SqlImporteFirmado(QStringLiteral("CtaCte"), Moneda::Pesos),
                   enDolares.arg(QStringLiteral("CtaCte")), SqlImporteFirmado(QStringLiteral("CtaCte"), Moneda::Dolares)));
        s(QStringLiteral("FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                         "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                         "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "));
        // Los saldos iniciales de cada parte, en pesos y en dólares: una suma agrupada.
        s(QStringLiteral("LEFT JOIN (SELECT cc.ClienteId, SUM(%1) AS SaldoIni, SUM(CASE WHEN %2 THEN %3 ELSE 0 END) AS SaldoIniD "
                         "FROM CtaCte cc WHERE ")
              .arg(SqlImporteFirmado(QStringLiteral("cc"), Moneda::Pesos), enDolares.arg(QStringLiteral("cc")),
                   SqlImporteFirmado(QStringLiteral("cc"), Moneda::Dolares)));
        // The party is bound twice, here and in the outer WHERE, because the subquery's ? comes
        // first in the text. Leaving it out here would give the same rows, but would sum the
        // opening balance of every party to use one.
        if (lngClienteid != 0) s(QStringLiteral("cc.ClienteId = ? AND "), {lngClienteid});
        // Grouping by ClienteId leaves at most one row of si per party, so the join cannot
        // multiply movements. The pending and type filters are not applied inside: they narrow the
        // listed rows, not the opening balances.
        s(CondicionSaldoInicial(QStringLiteral("cc"), dteDesde))(QStringLiteral(" GROUP BY cc.ClienteId) si ON si.ClienteId = CtaCte.ClienteId WHERE "));
        // Left empty when no party was given, and Ventana receives it either way.
        Sql parte;
        if (lngClienteid != 0) parte(QStringLiteral("CtaCte.ClienteId = ?"), {lngClienteid});
        s(Ventana(QStringLiteral("CtaCte"), dteDesde, dtehasta, parte));
        if (blnpendiente) s(QStringLiteral(" AND COALESCE(CtaCte.Cancelado, 0) = 0"));
        s(FiltroTipo(strFiltro, QStringLiteral("CtaCte")));
        s(QStringLiteral(" ORDER BY Clientes.NroCtaCte, "));
        // Due date wins over cancelled. With Cancelado, the settled rows come first and each block
        // then runs by date.
        if (vencimiento) s(NulosPrimeroVariantes(QStringLiteral("CtaCte.Fvto")));
        else if (Cancelado) s(QStringLiteral("COALESCE(CtaCte.Cancelado, 0) DESC, ") + NulosPrimeroVariantes(QStringLiteral("CtaCte.Fecha")));
        else s(NulosPrimeroVariantes(QStringLiteral("CtaCte.Fecha")) + QStringLiteral(", ") + ComprobanteVariantes(QStringLiteral("CtaCte")));
        s(QStringLiteral(", CtaCte.CtaCteId"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenCtaImpreso"))
}

bool clsCtaCte::getResumenDolarPesos(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                     const QString& strFiltro, bool vencimiento, bool Cancelado) {
    // Read outside the try because FilasResumenDolarPesos has its own handler; inside, an error
    // would be rethrown twice.
    Recordset rs = FilasResumenDolarPesos(lngClienteid, dteDesde, dtehasta, blnpendiente, strFiltro, vencimiento, Cancelado);
    try {
        if (rs.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return false;
        }
        clsReportServer srv;
        EncabezadoVariantes(srv, dteDesde, dtehasta);
        return srv.ShowReportRS(199, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenCtaImpreso"))
}

// ---------------------------------------------------------------- detalle de aplicación (197)

Recordset clsCtaCte::FilasResumenAplicacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid) {
    // Two different listings share one set of columns. With the option on, it gives the open
    // documents up to dtehasta and ignores dteDesde; with it off, a union of applied documents,
    // their payments and documents nothing was applied to. Both must keep names and order in step,
    // since report 197 prints either.
    try {
        const QString parteCols = QStringLiteral("Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, Clientes.Calle AS Calle, "
                                                 "Clientes.Nro AS NroCalle, Clientes.Localidad AS Localidad, Clientes.CUIT AS CUIT, "
                                                 "Clientes.IngBrutosNro AS IngBrutosNro");
        if (Opcion(QStringLiteral("optApplicationOpenItems"))) {
            // Lo abierto de la parte agrupado por comprobante: sus débitos, sus créditos y lo que queda
            // abierto (el saldo de la fila o, sin él, su importe; negativo en los créditos).
            const QString detalle = SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes"));
            // Also used in the GROUP BY below. It has to be the same text in both places, or the
            // server rejects the column as not grouped.
            const QString nro = QStringLiteral("COALESCE(CtaCte.Letra, '') || ' ' || CAST(CtaCte.Prefijo AS VARCHAR(10)) || '-' || "
                                               "CAST(CtaCte.Nro AS VARCHAR(10))");
            Sql s;
            // MIN(CtaCteId) stands for the group when several rows share a document. For Saldo, a
            // debit of 1000 with 400 open counts 400, and a credit of 300 with a null or zero
            // balance counts -300, so together they give 100.
            s(QStringLiteral("SELECT MIN(CtaCte.CtaCteId) AS CtaCteid, 1 AS Clase, CtaCte.Fecha AS Fecha, %1 AS Detalle, %2 AS Nro, "
                             "SUM(CASE WHEN CtaCte.DH <> 0 THEN CtaCte.Importe ELSE 0 END) AS Debe, "
                             "SUM(CASE WHEN CtaCte.DH <> 0 THEN 0 ELSE CtaCte.Importe END) AS Haber, MIN(CtaCte.Fvto) AS FVto, "
                             "SUM(CASE WHEN COALESCE(CtaCte.Saldo, 0) <> 0 THEN CtaCte.Saldo ELSE CtaCte.Importe END * "
                             "CASE WHEN CtaCte.DH <> 0 THEN 1 ELSE -1 END) AS Saldo, %3, TiposComprobantes.Nombre AS Tipo FROM CtaCte "
                             "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                             "INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId WHERE CtaCte.ClienteId = ? AND "
                             "COALESCE(CtaCte.Cancelado, 0) = 0 AND ")
                  .arg(detalle, nro, parteCols),
              {lngClienteid});
            s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, dtehasta));
            // The sort is by position: 3 is Fecha and 5 is Nro, so inserting a column before them
            // changes the order. Nro is text here, so 1-10 comes before 1-9.
            s(QStringLiteral(" GROUP BY CtaCte.Fecha, %1, %2, Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre, Clientes.Calle, Clientes.Nro, "
                             "Clientes.Localidad, Clientes.CUIT, Clientes.IngBrutosNro, CtaCte.TipoComprobanteId, TiposComprobantes.Nombre "
                             "ORDER BY 3, 5")
                  .arg(detalle, nro));
            strSQL = s.texto;
            valoresSQL = s.valores;
            return basConexiones::GetRs(s.texto, s.valores);
        }
        // Las líneas no anuladas de aplicaciones de la cuenta de la parte.
        const QString aplicada = QStringLiteral("apd.MoCliente = (SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?) AND "
                                                "COALESCE(apd.Detalle, '') <> 'ANULADO'");
        // Shared by parts 1 and 3 of the union; it holds one ? for the party and ends in an open
        // AND. Saldo falls back to the amount just when it is null, so a settled document with
        // balance 0 shows 0. It carries no sign, unlike the open listing.
        const QString cabeza = QStringLiteral(
            "SELECT CtaCte.CtaCteId AS CtaCteid, 1 AS Clase, CtaCte.Fecha AS Fecha, %1 AS Detalle, "
            "COALESCE(CtaCte.Letra, '') || %2 || '-' || %3 AS Nro, CASE WHEN CtaCte.DH <> 0 THEN CtaCte.Importe ELSE 0 END AS Debe, "
            "CASE WHEN CtaCte.DH <> 0 THEN 0 ELSE CtaCte.Importe END AS Haber, CtaCte.Fvto AS FVto, "
            "COALESCE(CtaCte.Saldo, CtaCte.Importe) AS Saldo, %4, TiposComprobantes.Nombre AS Tipo FROM CtaCte "
            "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
            "INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId WHERE CtaCte.ClienteId = ? AND ")
            .arg(SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes")), QStringLiteral("CAST(CtaCte.Prefijo AS VARCHAR(10))"),
                 QStringLiteral("CAST(CtaCte.Nro AS VARCHAR(10))"), parteCols);
        Sql s;
        // 1. Los comprobantes aplicados.
        s(cabeza, {lngClienteid})(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        // Each use of aplicada needs the party bound once more, after the period's dates. Lines
        // marked ANULADO do not count as applied, so a document with nothing but annulled lines
        // goes to part 3.
        s(QStringLiteral(" AND CtaCte.CtaCteId IN (SELECT apd.MoNumero FROM AplicacionesPagoDetalle apd WHERE %1)").arg(aplicada), {lngClienteid});
        // 2. Los pagos, un renglón por línea de su aplicación.
        s(QStringLiteral(" UNION ALL SELECT apd.MoNumero, 2, MovCaja.Fecha, CASE WHEN RTRIM(COALESCE(MovCaja.Nota, '')) = '' THEN "
                         "TiposComprobantes.Nombre ELSE MovCaja.Nota END, RTRIM(COALESCE(TiposComprobantes.Nombre, '')) || ' ' || "
                         "CAST(MovCaja.Prefijo AS VARCHAR(10)) || '-' || CAST(MovCaja.Nro AS VARCHAR(10)), "
                         "CASE WHEN COALESCE(apd.Debe, 0) = 0 THEN COALESCE(apd.Haber, 0) - COALESCE(apd.Saldo, 0) ELSE 0 END, "
                         "CASE WHEN COALESCE(apd.Haber, 0) = 0 THEN COALESCE(apd.Debe, 0) - COALESCE(apd.Saldo, 0) ELSE 0 END, "
                         "MovCaja.Fvto, 0, %1, TiposComprobantes.Nombre FROM MovCaja "
                         "JOIN AplicacionesPagoDetalle apd ON apd.AplicacionPagoId = MovCaja.AplicacionPagoId "
                         "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = MovCaja.TipoComprobanteId "
                         "LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId WHERE ")
              .arg(parteCols));
        // The sides are crossed on purpose of the sums: a line with Debe 1000, Haber 0 and Saldo
        // 400 shows 600 under Haber, the part that was paid. The period is tested on the payment's
        // own date, so a payment can appear without its document when that one falls outside.
        s(aplicada + QStringLiteral(" AND "), {lngClienteid})(EnPeriodo(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
        // 3. Los comprobantes que nada aplicó (sin recibos ni órdenes de pago).
        s(QStringLiteral(" UNION ALL "))(cabeza, {lngClienteid})(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        // NOT IN against a list holding a null is never true, so without the IS NOT NULL test a
        // single line with no MoNumero would empty this part. IN above and NOT IN here keep parts
        // 1 and 3 from listing the same document twice.
        s(QStringLiteral(" AND CtaCte.TipoComprobanteId NOT IN (1, 2) AND CtaCte.CtaCteId NOT IN (SELECT apd.MoNumero FROM "
                         "AplicacionesPagoDetalle apd WHERE apd.MoNumero IS NOT NULL AND %1)")
              .arg(aplicada),
          {lngClienteid});
        // Column 1 is the document's id in parts 1 and 3, and the applied document's id in the
        // payments. Document 50 with Clase 1 is thus followed at once by its payments, also 50,
        // with Clase 2.
        s(QStringLiteral(" ORDER BY 1, 2"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesModificables"))
}

bool clsCtaCte::GetResumenAplicacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid) {
    Recordset rs = FilasResumenAplicacion(dteDesde, dtehasta, lngClienteid);
    try {
        // An empty result returns false without a notice, so telling the user is left to the
        // caller.
        if (rs.RecordCount() == 0) return false;
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
        // El comienzo en "flddesde1" y el fin en "fldfin1".
        srv.AgregarDatosReporte(QStringLiteral("flddesde1"), dteDesde.toString(Formato::FechaCorta));
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), dtehasta.toString(Formato::FechaCorta));
        return srv.ShowReportRS(197, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesModificables"))
}

// ---------------------------------------------------------------- tabla de artículos (CtaCte1)

bool clsCtaCte::GetResumenCtaFecha99(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta) {
    // Takes a ClienteId. The opening balance is read first by a query of its own, then bound as a
    // constant into the rows of CtaCte1 that report 150 prints.
    try {
        Sql inicial;
        inicial(QStringLiteral("SELECT SUM(%1) FROM CtaCte99 cc WHERE cc.ClienteId = ? AND ").arg(SqlImporteFirmado(QStringLiteral("cc"), Moneda::Pesos)),
                {lngClienteId1});
        inicial(CondicionSaldoInicial(QStringLiteral("cc"), dteDesde));
        const Importe saldo = Importe::Desde(Valor(inicial));
        Sql s;
        // The table is aliased as ctacte, so the shared SQL helpers work on it by just receiving
        // that alias. Saldo is a fixed 0 in each row.
        s(QStringLiteral("SELECT clientes.NroCtaCte AS NroCtaCte, clientes.Nombre AS Cliente, clientes.Calle AS Calle, clientes.Nro AS NroCalle, "
                         "clientes.Localidad AS Localidad, clientes.CUIT AS CUIT, clientes.IngBrutosNro AS IngBrutosNro, ctacte.Fecha AS Fecha, "
                         "CAST(ctacte.Prefijo AS VARCHAR(10)) || '-' || CAST(ctacte.Nro AS VARCHAR(10)) AS Comprobante, %1 AS Articulo, "
                         "ctacte.Letra AS L, ctacte.Prefijo AS Suc, ctacte.Nro AS Numero, %2 AS Debe, %3 AS Haber, CAST(0 AS NUMERIC(18,2)) AS Saldo, ")
              .arg(SqlDetalle(QStringLiteral("ctacte"), QStringLiteral("TiposComprobantes")), SqlDebe(QStringLiteral("ctacte"), Moneda::Pesos),
                   SqlHaber(QStringLiteral("ctacte"), Moneda::Pesos)));
        // Vencimiento and AVencer may carry values of their own, so they go in before the balance
        // and dates of the next piece.
        s(Vencimiento(QStringLiteral("ctacte"), dtehasta))(QStringLiteral(" AS fvto, "))(AVencer(QStringLiteral("ctacte"), dtehasta));
        // Bound in the order SaldoIni, dtehasta, dtedesde; swapping the two dates would raise no
        // error, as both have the same type.
        s(QStringLiteral(" AS AVencer, ctacte.CtaCteId AS ctacteid, ctacte.TipoComprobanteId AS TipoComprobanteId, CAST(? AS NUMERIC(18,2)) AS SaldoIni, "
                         "COALESCE(ctacte.Cancelado, 0) AS Cancelado, ctacte.FCarga AS fcarga, %1 AS dtehasta, %1 AS dtedesde, "
                         "clientes.ClienteId AS clienteid, 0 AS seccion, 0 AS cance FROM CtaCte1 ctacte "
                         "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = ctacte.TipoComprobanteId "
                         "INNER JOIN Clientes clientes ON clientes.ClienteId = ctacte.ClienteId WHERE ")
              .arg(FechaLigadaVariantes()),
          {QVariant::fromValue(saldo), QDateTime(dtehasta, QTime(0, 0)), QDateTime(dteDesde, QTime(0, 0))});
        Sql parte;
        parte(QStringLiteral("ctacte.ClienteId = ?"), {lngClienteId1});
        s(Ventana(QStringLiteral("ctacte"), dteDesde, dtehasta, parte));
        // Position 1 is NroCtaCte. Movements with no date come first, and the id settles what date
        // and number leave tied.
        s(QStringLiteral(" ORDER BY 1, ") + NulosPrimeroVariantes(QStringLiteral("ctacte.Fecha")) + QStringLiteral(", ctacte.Nro, ctacte.CtaCteId"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset rs = basConexiones::GetRs(s.texto, s.valores);
        if (rs.RecordCount() == 0) return false;
        clsReportServer srv;
        return srv.ShowReportRS(150, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenCtaFecha"))
}

// ---------------------------------------------------------------- comprobantes de canje

Recordset clsCtaCte::getResumenComprobanteCanje(qint64 Clienteid, const QDate&, const QDate& dtehasta, int) {
    // The start date and the last parameter are unnamed because they play no part: documents are
    // chosen by being issued up to dtehasta and falling due after it.
    try {
        if (!Opcion(QStringLiteral("optAgreementAccounts"))) {
            // Sin la condición de canje no hay comprobantes que mostrar.
            return basConexiones::GetRs(QStringLiteral("SELECT '' AS MONEDA, '' AS Nro, NULL AS Vencimiento, CAST(0 AS NUMERIC(18,2)) AS Total "
                                                       "FROM TiposComprobantes WHERE 1 = 0"));
        }
        // Works line by line and is rounded once, after the sum. A line of 1000 with codiva_d 3,
        // ivains_t 0 and a rate of 100 gives 1000 * 1.21 / 100 = 12.10, or -12.10 on an NC. A null
        // or zero rate divides by 1, which avoids a division by zero.
        const QString total = QStringLiteral(
            "SUM(CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END * d.tgravad_d * CASE d.codiva_d WHEN 2 THEN 1.105 WHEN 3 THEN 1.21 ELSE 1 END "
            "/ CASE WHEN COALESCE(t.ivains_t, 0) = 0 AND COALESCE(c.cotiza_c, 0) <> 0 THEN c.cotiza_c ELSE 1 END)");
        Sql s;
        // Header, lines and totals are matched on type, letter, branch and number together. A
        // document with no TotFac row stays in through the left join, counts as ivains_t 0 and is
        // labelled U$S.
        s(QStringLiteral("SELECT CASE WHEN COALESCE(t.ivains_t, 0) <> 0 THEN 'PESOS' ELSE 'U$S' END AS MONEDA, "
                         "c.tipooo_c || '-' || CAST(c.sucurs_c AS VARCHAR(10)) || '-' || CAST(c.numero_c AS VARCHAR(10)) AS Nro, "
                         "c.fecvto_c AS Vencimiento, ROUND(%1, 2) AS Total FROM CabFac c JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND "
                         "d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c LEFT JOIN TotFac t ON "
                         "t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c "
                         "WHERE c.codcli_c = ? AND c.tipcom_c IN (24, 25, 37, 151, 90, 91) AND ")
              .arg(total),
          {Clienteid});
        s(Fecha(QStringLiteral("c.fecemi_c"), Comparacion::HastaInclusive, dtehasta))(QStringLiteral(" AND "));
        s(Fecha(QStringLiteral("c.fecvto_c"), Comparacion::Despues, dtehasta));
        // Grouping by the first three columns folds a document's lines into one row. The sort is
        // by currency, then due date, then number.
        s(QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 3, 2"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenTipoComprobante"))
}

// ---------------------------------------------------------------- lo que la parte tiene a futuro (225)

Recordset clsCtaCte::FilasFuturo(qint64 Clienteid, const QDate& dtehasta) {
    // Joins three sources into one list of 14 columns matched by position: invoices, cheques held
    // as guarantee and grain tickets. Invoices are taken by a year counted from FIniBalance,
    // whereas the other two depend on dtehasta.
    try {
        const QDate inicio = Sistema().Campos(QStringLiteral("FIniBalance")).toDate();
        // Used as a divisor, so a null or zero rate becomes 1 and leaves the amount unchanged.
        const QString tasa = QStringLiteral("CASE WHEN COALESCE(c.cotiza_c, 0) = 0 THEN 1 ELSE c.cotiza_c END");
        const QString signo = QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END");
        const QString alicuota = QStringLiteral("CASE d.codiva_d WHEN 2 THEN 10.5 WHEN 3 THEN 21 ELSE 0 END");
        // Gives 1.21 or 1.105 when ivains_t is zero or missing, and 1 otherwise. In PostgreSQL the
        // 10.5 branch makes the whole rate numeric, so 21 / 100 is 0.21; with whole numbers in
        // every branch it would be cut to 0.
        const QString sinIva = QStringLiteral("CASE WHEN COALESCE(t.ivains_t, 0) = 0 THEN 1 + %1 / 100 ELSE 1 END").arg(alicuota);
        Sql s;
        // Las facturas a futuro, renglón por renglón.
        s(QStringLiteral("SELECT 'FC' AS Tipo, c.sucurs_c AS Suc, c.numero_c AS Nro, c.fecemi_c AS Fecha, c.fecvto_c AS Vto, "
                         "CAST(d.codart_d AS VARCHAR(20)) AS Codigo, a.Nombre AS Articulo, d.cantid_d AS Cantidad, d.precde_d AS Precio, "
                         "%1 * d.tgravad_d / %2 AS Gravado, %1 * d.totall_d * %3 / %2 AS TotalLinea, %1 * t.totall_t * %3 / %2 AS Total, "
                         "%4 AS Alicuota, d.remfac_d AS Remito FROM CabFac c JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c "
                         "AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c LEFT JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND "
                         "t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c LEFT JOIN ArticulosFac a ON "
                         "a.Codigo = d.codart_d WHERE c.codcli_c = ? AND c.tipcom_c IN (24, 25, 37, 151, 90, 91) AND "
                         "COALESCE(t.totall_t, 0) = COALESCE(t.gravad_t, 0) AND ")
              .arg(signo, tasa, sinIva, alicuota),
          {Clienteid});
        // Total repeats the invoice's figure on each of its lines, so it must not be added up over
        // the rows; TotalLinea is the one to sum. An invoice without a TotFac row passes the
        // equality as 0 = 0 and shows a null Total.
        s(EnPeriodo(QStringLiteral("c.fecvto_c"), inicio, inicio.addYears(1)));
        // Los cheques en garantía: recibos en garantía con vencimiento a más de 30 días.
        s(QStringLiteral(" UNION ALL SELECT 'REC', m.Prefijo, m.Nro, m.Fecha, md.Fvto, '0', 'GARANTIA-CH' || COALESCE(md.NroCheque, ''), "
                         "NULL, NULL, NULL, -md.Debe, -md.Debe, 0, NULL FROM CtaCte cc JOIN MovCaja m ON m.Nro = cc.Nro AND "
                         "m.TipoComprobanteId = cc.TipoComprobanteId AND m.Fecha = cc.Fecha AND m.ClienteId = cc.ClienteId JOIN "
                         "MovCajaDetalle md ON md.MovCajaId = m.MovCajaId AND md.Debe = cc.Importe WHERE cc.ClienteId = ? AND "
                         "cc.TipoComprobanteId = 2 AND cc.Garantia = 1 AND "),
          {Clienteid});
        // Amounts are negated, so a cheque of 30000 enters as -30000 against the invoices. The
        // cheque's detail line is found by its amount, md.Debe = cc.Importe, within the matching
        // receipt.
        s(Fecha(QStringLiteral("cc.Fecha"), Comparacion::HastaInclusive, dtehasta))(QStringLiteral(" AND "));
        // With dtehasta on 1 March the limit is 31 March, so a cheque due on the 31st stays out.
        s(Fecha(QStringLiteral("cc.Fvto"), Comparacion::Despues, dtehasta.addDays(30)));
        // Los boletos de granos de la parte como productor.
        s(QStringLiteral(" UNION ALL SELECT 'VF', b.Prefijo, b.Nro, b.fecha, b.fecha, CAST(b.onccaespecieid AS VARCHAR(20)), e.Nombre, b.kilos, "
                         "b.pizarra, -b.kilos * b.pizarra, -b.kilos * b.pizarra, -b.kilos * b.pizarra, 0, NULL FROM Boletos b LEFT JOIN "
                         "ONCCAEspecies e ON e.ONCCAEspecieId = b.onccaespecieid WHERE b.ProductorId = ? AND b.Produccion = 1 AND "),
          {Clienteid});
        // Tickets also count negative: 10000 kilos at a pizarra of 200 give -2000000 in the three
        // amount columns. The ticket's single date serves as both Fecha and Vto, and it is what
        // this limit tests.
        s(Fecha(QStringLiteral("b.fecha"), Comparacion::Despues, dtehasta.addDays(30)));
        // Sorting a union by position needs no names. The codes FC, REC and VF happen to sort in
        // the order of the three parts.
        s(QStringLiteral(" ORDER BY 1, 2, 3"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .FilasFuturo"))
}
