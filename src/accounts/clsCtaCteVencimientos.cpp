// La cuenta corriente leída por vencimiento: lo que le queda por vencer a una parte por mes, los
// vencimientos de una categoría (reporte 126) y los créditos vencidos de los proveedores de la
// empresa y de la base compañera (reporte 140).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

// Reads the ledger by due date for three listings: amounts by month for one party, the due dates
// of a category, and overdue supplier credits. The three build their query in an Sql object and
// run it through LeerLista, which shows progress when the object has a progress helper. The
// monthly one returns its rows, while the other two print a report or tell the user there is
// nothing to show. CreditosVencidos writes one half of the overdue query, so the company's ledger
// and the companion base go through the same conditions.
constexpr int ReporteVencimientos = 126;
constexpr int ReporteFacturasVencidas = 140;
// Las partes cuyos créditos vencidos lista el 140.
constexpr int CategoriaProveedoresVencidas = 2;

const QString SinRegistrosVencimientos = QStringLiteral("No hay registros para mostrar");

// Los créditos abiertos de `tabla` (alias cc) vencidos antes del día y que vencen después de su
// fecha, de las partes de la categoría de los proveedores de la empresa; `marca` va después del nombre.
Sql CreditosVencidos(const QString& tabla, const QDate& dia, const QString& marca) {
    // Just the ledger table changes with the argument: Clientes and TiposComprobantes are the
    // company's own in both cases. The mark is written straight into a quoted SQL literal, so it
    // must not contain a single quote.
    Sql s;
    s(QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre || '%1' AS Cliente, TiposComprobantes.Nombre AS "
                     "Comprobante, cc.Letra AS Letra, cc.Prefijo AS Prefijo, cc.Nro AS Nro, cc.Fvto AS FVto, cc.Importe AS Importe "
                     "FROM %2 cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId LEFT JOIN TiposComprobantes ON "
                     "TiposComprobantes.TipoComprobanteId = cc.TipoComprobanteId WHERE ")
          .arg(marca, tabla));
    s(Fecha(QStringLiteral("cc.Fvto"), Comparacion::Antes, dia));
    // A null DH counts as a credit. The strict comparison leaves out documents due on the day they
    // were issued. The category is bound after the date of the previous line, in the order of the
    // ? marks.
    s(QStringLiteral(" AND %1 AND COALESCE(cc.DH, 0) = 0 AND Clientes.CategoriaId = ? AND %2 < %3")
          .arg(basCtaCte::SqlPendiente(QStringLiteral("cc")), SoloFecha(QStringLiteral("cc.Fecha")), SoloFecha(QStringLiteral("cc.Fvto"))),
      {CategoriaProveedoresVencidas});
    // Returned without an ORDER BY, so the caller can join two of these and sort the whole.
    return s;
}

} // namespace

// The path with progress does not go through Leer, so it records the statement and its values
// itself. The lambda captures both by reference, which holds because the result is needed before
// this method returns.
Recordset clsCtaCte::LeerLista(const QString& sql, const QVariantList& valores) {
    if (!progreso) return Leer(sql, valores);
    strSQL = sql;
    valoresSQL = valores;
    return progreso->Leer([&] { return GetRs(sql, valores); });
}

// Gives one row per month that has something due; empty months give no row. With dtehasta on 15
// March, an amount due on the 10th is left out, and one due on the 20th makes up the March row.
// The start date and last parameter are not used.
Recordset clsCtaCte::getResumenAVencer(qint64 Clienteid, const QDate&, const QDate& dtehasta, int) {
    try {
        const QString mes = InicioMes(QStringLiteral("CtaCte.Fvto"));
        Sql s;
        s(QStringLiteral("SELECT %1 AS Periodo, SUM(%2) AS Importe FROM CtaCte WHERE CtaCte.ClienteId = ? AND ")
              .arg(mes, basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))),
          {Clienteid});
        s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, dtehasta))(QStringLiteral(" AND "));
        s(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::Despues, dtehasta));
        // The month expression is the same text in the select and in the grouping, as the server
        // requires.
        s(QStringLiteral(" GROUP BY %1 ORDER BY 1").arg(mes));
        return LeerLista(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenAVencer"))
}

void clsCtaCte::getDetalleVencimientos(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId) {
    try {
        Sql s;
        // Just a null Detalle is replaced by type and number; an empty one is printed as it is.
        s(QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, CtaCte.Fvto AS FVto, CASE WHEN "
                         "CtaCte.Detalle IS NULL THEN RTRIM(COALESCE(TiposComprobantes.Nombre, '')) || ' ' || "
                         "COALESCE(CAST(CtaCte.Nro AS VARCHAR(20)), '') ELSE CtaCte.Detalle END AS Comprobante, %1 AS Importe "
                         "FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN TiposComprobantes ON "
                         "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId WHERE ")
              .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
        // In the condition that follows, a movement with no document type counts as 0, so it stays
        // in the list instead of being lost to a null comparison.
        s(EnPeriodo(QStringLiteral("CtaCte.Fvto"), dteDesde, dtehasta));
        // Ni órdenes de pago (1) ni recibos (2).
        s(QStringLiteral(" AND Clientes.CategoriaId = ? AND COALESCE(CtaCte.TipoComprobanteId, 0) NOT IN (1, 2) AND %1")
              .arg(basCtaCte::SqlPendiente(QStringLiteral("CtaCte"))),
          {intCategoriaId});
        s(QStringLiteral(" ORDER BY CtaCte.Fvto, Clientes.NroCtaCte, CtaCte.CtaCteId"));
        Recordset rs = LeerLista(s.texto, s.valores);
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistrosVencimientos, Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        // The dates are passed as QDate values, not as formatted text.
        srv.AgregarDatosReporte(QStringLiteral("flddesde"), dteDesde);
        srv.AgregarDatosReporte(QStringLiteral("fldfin"), dtehasta);
        srv.ShowReportRS(ReporteVencimientos, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getDetalleVencimientos"))
}

void clsCtaCte::GetFacturasVencidas(const QDate& DteFecha) {
    try {
        Sql s;
        s(CreditosVencidos(QStringLiteral("CtaCte"), DteFecha, QString()));
        s(QStringLiteral(" UNION ALL "));
        // The asterisk after the name tells rows of the companion base from the company's own,
        // since both are mixed in one list.
        s(CreditosVencidos(TablaCompanera(BaseCompanera(false), QStringLiteral("CtaCte")), DteFecha, QStringLiteral("*")));
        // The sort uses the output names shared by both halves, because the alias cc does not
        // exist outside each select.
        s(QStringLiteral(" ORDER BY NroCtaCte, FVto, Prefijo, Nro"));
        Recordset rs = LeerLista(s.texto, s.valores);
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistrosVencimientos, Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(ReporteFacturasVencidas, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetFacturasVencidas"))
}
