// El resumen unificado (la base de la empresa y la compañera, con un saldo inicial de las dos) y la
// lista de los comprobantes de una parte con lo que tienen abierto (la pestaña de cobranzas).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

// "CtaCte" en la empresa; "base.CtaCte CtaCte" en la compañera (el alias es siempre el nombre).
QString TablaUnificado(const QString& base, const QString& tabla) {
    // Builds two current account listings for one party: a summary that joins the movements of two
    // databases, and a list of vouchers with their open amount. The summary first reads one
    // opening balance summed over both databases, then reads the rows of both in a UNION ALL that
    // carries this balance as a column. The same fragment builders serve both databases because
    // each table keeps its plain name as alias. The two public methods identify the party
    // differently: the summary by account number, the voucher list by ClienteId.
    return base.isEmpty() ? tabla : TablaCompanera(base, tabla) + QLatin1Char(' ') + tabla;
}

// La parte por su número de cuenta, en las filas de la base dada.
Sql CuentaUnificado(qint64 cuenta) { return Sql{QStringLiteral("Clientes.NroCtaCte = ?"), {cuenta}}; }

// El saldo inicial de la cuenta en una base (vacía = la empresa), sin filtros: una suma.
Sql SaldoInicialUnificado(const QString& base, qint64 cuenta, const QDate& desde) {
    // The result is a scalar in parentheses, so it can be a term of a sum. The COALESCE is needed
    // for that: if one database has no earlier rows its SUM is null, and null plus 1500 would be
    // null instead of 1500.
    Sql s;
    s(QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 JOIN %3 ON Clientes.ClienteId = CtaCte.ClienteId WHERE ")
          .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte")), TablaUnificado(base, QStringLiteral("CtaCte")),
               TablaUnificado(base, QStringLiteral("Clientes"))));
    s(CuentaUnificado(cuenta))(QStringLiteral(" AND "))(CondicionSaldoInicial(QStringLiteral("CtaCte"), desde))(QStringLiteral("), 0)"));
    return s;
}

// Las filas de la cuenta en una base: las columnas del resumen por fechas.
Sql FilasUnificado(const QString& base, qint64 cuenta, const QDate& desde, const QDate& hasta, const Sql& tipo,
                   const QVariant& saldoIni, bool marcar) {
    const QString ct = QStringLiteral("CtaCte");
    QString detalle = SqlDetalle(ct, QStringLiteral("TiposComprobantes"));
    // The asterisk goes into the detail text itself, so marked rows need no extra column.
    if (marcar) detalle = QStringLiteral("%1 || '*'").arg(detalle);
    Sql s;
    // Saldo leaves here as a typed zero. Both halves of the union come from this function, which
    // keeps their columns equal in number and order.
    s(QStringLiteral("SELECT CtaCte.Fecha AS Fecha, %1 AS Detalle, CtaCte.Letra AS L, CtaCte.Prefijo AS Suc, CtaCte.Nro AS Numero, "
                     "%2 AS Debe, %3 AS Haber, CAST(0 AS NUMERIC(18,2)) AS Saldo, ")
          .arg(detalle, SqlDebe(ct, Moneda::Pesos), SqlHaber(ct, Moneda::Pesos)));
    s(Vencimiento(ct, hasta))(QStringLiteral(" AS Vencimiento, "))(AVencer(ct, hasta))(QStringLiteral(" AS AVencer, "));
    // The opening balance is bound here, after the values of the due date columns and before those
    // of the window, following the order of the placeholders. The LEFT JOIN keeps movements whose
    // voucher type is not found.
    s(QStringLiteral("CtaCte.CtaCteId AS ctacteid, CtaCte.TipoComprobanteId AS TipoComprobanteId, CAST(? AS NUMERIC(18,2)) AS SaldoIni, "
                     "CtaCte.Cancelado AS Cancelado, CtaCte.FCarga AS fcarga FROM %1 LEFT JOIN %2 ON "
                     "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId JOIN %3 ON Clientes.ClienteId = CtaCte.ClienteId WHERE ")
          .arg(TablaUnificado(base, ct), TablaUnificado(base, QStringLiteral("TiposComprobantes")),
               TablaUnificado(base, QStringLiteral("Clientes"))),
      {saldoIni});
    s(Ventana(ct, desde, hasta, CuentaUnificado(cuenta)))(tipo);
    return s;
}

} // namespace

// Despite its name, lngClienteId1 is compared with Clientes.NroCtaCte in both databases; passing a
// ClienteId would pick another party or none. The unnamed parameters have no effect here.
Recordset clsCtaCte::GetResumenCtaFechaUni(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, qint64,
                                           bool, bool, const QString& strFiltro, int, bool vencimiento, bool Cancelados, bool,
                                           bool, bool Carga, bool) {
    try {
        const QString companera = BaseCompanera(true);
        const Sql tipo = FiltroTipo(strFiltro, QStringLiteral("CtaCte"));
        // El saldo inicial de las dos bases, leído antes que las filas.
        Sql inicial;
        inicial(QStringLiteral("SELECT "));
        // For example, 300 in one database and -120 in the other give an opening balance of 180,
        // and the rows of both halves carry that same 180.
        inicial(SaldoInicialUnificado(companera, lngClienteId1, dteDesde))(QStringLiteral(" + "));
        inicial(SaldoInicialUnificado(QString(), lngClienteId1, dteDesde));
        const QVariant saldoIni = QVariant::fromValue(Importe::Desde(Valor(inicial)));

        Sql s = FilasUnificado(QString(), lngClienteId1, dteDesde, dtehasta, tipo, saldoIni, false);
        s(QStringLiteral(" UNION ALL "));
        s(FilasUnificado(companera, lngClienteId1, dteDesde, dtehasta, tipo, saldoIni, Opcion(QStringLiteral("optMarkCompanionRows"))));
        // Added after both halves, so it sorts the merged rows and not one database at a time.
        s(SqlOrden({.vencimiento = vencimiento, .cancelados = Cancelados, .carga = Carga}));
        Recordset r = Leer(s.texto, s.valores);
        // With no movements in the window, a substitute query receives the opening balance, which
        // would otherwise be lost because it travels on the rows.
        if (r.RecordCount() > 0) return r;
        const Sql vacia = FilaSinMovimientos(CuentaUnificado(lngClienteId1), saldoIni, false);
        return Leer(vacia.texto, vacia.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenCtaFechaUni"))
}

// Works on the company's own tables alone, and here lngClienteId1 really is the ClienteId.
Recordset clsCtaCte::GetResumenCtaCancela(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, qint64, bool, bool,
                                          const QString& strFiltro, int, bool vencimiento, bool Cancelados, bool, bool, bool Carga,
                                          bool blnDolar, bool blnNoCancelados) {
    try {
        const QString ct = QStringLiteral("CtaCte");
        const QString abierto = basCtaCte::SqlAbierto(ct, basCtaCte::SaldoCero::Cero);
        const Sql tipo = FiltroTipo(strFiltro, ct);
        Sql s;
        // DH decides the side. An open amount of 80 with DH not zero gives Debe 80, Haber null and
        // Importe 80; with DH zero or null it gives Debe null, Haber 80 and Importe -80.
        s(QStringLiteral("SELECT CtaCte.Fecha AS Fecha, %1 AS Detalle, CtaCte.Letra AS L, CtaCte.Prefijo AS Suc, CtaCte.Nro AS Numero, "
                         "CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN %2 END AS Debe, CASE WHEN COALESCE(CtaCte.DH, 0) = 0 THEN %2 END "
                         "AS Haber, CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN %2 ELSE -(%2) END AS Importe, ")
              .arg(SqlDetalle(ct, QStringLiteral("TiposComprobantes")), abierto));
        s(Vencimiento(ct, dtehasta))(QStringLiteral(" AS Vencimiento, "))(AVencer(ct, dtehasta))(QStringLiteral(" AS AVencer, "));
        // This list has no opening balance; SaldoIni is a constant zero.
        s(QStringLiteral("CtaCte.CtaCteId AS ctacteid, CtaCte.TipoComprobanteId AS TipoComprobanteId, CAST(0 AS NUMERIC(18,2)) AS SaldoIni, "
                         "CtaCte.Cancelado AS Cancelado FROM CtaCte LEFT JOIN TiposComprobantes ON "
                         "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId JOIN Clientes ON "
                         "Clientes.ClienteId = CtaCte.ClienteId WHERE "));
        s(Ventana(ct, dteDesde, dtehasta, Sql{QStringLiteral("CtaCte.ClienteId = ?"), {lngClienteId1}}));
        // Without this flag, vouchers that are already settled are listed too.
        if (blnNoCancelados) s(QStringLiteral(" AND ") + basCtaCte::SqlPendiente(ct));
        s(tipo);
        if (blnDolar) s(FiltroDolares(ct, false));
        // This SELECT does not return the load date, so the order is given the table column. The
        // unified summary sorts a union, which can go only by returned columns, and so it selects
        // fcarga.
        s(SqlOrden({.vencimiento = vencimiento, .cancelados = Cancelados, .carga = Carga, .columnaCarga = QStringLiteral("CtaCte.FCarga")}));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenCtaCancela"))
}
