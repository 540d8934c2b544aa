// La diferencia de cambio de las filas de la cuenta corriente en otra moneda: cada fila con
// cotización mayor que 1 que vence en el período, en pesos, en dólares a su cotización, revaluada a
// la cotización del día y la diferencia con y sin IVA. Solo lee.
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

// Builds one SQL text from nested fragments and runs it once. A debit row of 1000 pesos at a rate
// of 10 is 100 dollars; revalued at 12 it gives 1200, so the difference is 200, or 165.29 without
// 21% tax. Credit rows give the same figures with a minus sign.
Recordset clsCtaCte::GetSaldosDifCambio(const QDate& dteDesde, const QDate& dtehasta, const Importe& sngCotizacion, const QString& Clienteid,
                                        bool blnCompras) {
    try {
        const QString signo = QStringLiteral("CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN 1 ELSE -1 END");
        const QString dolares = QStringLiteral("(%1 * CtaCte.Importe / CtaCte.Cotizacion)").arg(signo);
        // Carries one placeholder, so each later use of this fragment in the text needs its own
        // copy of the rate among the bound values.
        const QString revaluado = QStringLiteral("(%1 * CAST(? AS NUMERIC(18,4)))").arg(dolares);
        const QString diferencia = QStringLiteral("ROUND(%1 - %2 * CtaCte.Importe, 2)").arg(revaluado, signo);
        const QVariant r = QVariant::fromValue(sngCotizacion);
        Sql s;
        s(QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Cliente, CtaCte.Fecha AS Fecha, CtaCte.Fvto AS Fvto, %1 AS Tipo, "
                         "CtaCte.Nro AS Nro, %2 * CtaCte.Importe AS Importe, CtaCte.Cotizacion AS cotizacion, %3 AS ImporteUS, ")
              .arg(SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes")), signo, dolares));
        // Two values, because the revalued amount and the difference each embed the placeholder
        // once.
        s(QStringLiteral("ROUND(%1, 2) AS ImporteAct, %2 AS Diferencia, ").arg(revaluado, diferencia), {r, r});
        s(QStringLiteral("ROUND(%1 / (1 + COALESCE(CtaCte.Alicuota, 0) / 100.0), 2) AS Dif_S_IVA").arg(diferencia), {r});
        s(QStringLiteral(" FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId LEFT JOIN Categorias ON Categorias.CategoriaId = "
                         "Clientes.CategoriaId LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId WHERE "));
        // The rate filter also keeps zero and null rates away from the division above.
        s(EnPeriodo(QStringLiteral("CtaCte.Fvto"), dteDesde, dtehasta))(QStringLiteral(" AND CtaCte.Cotizacion > 1"));
        if (!Clienteid.trimmed().isEmpty()) {
            bool ok = false;
            const qint64 id = Clienteid.trimmed().toLongLong(&ok);
            // An id that is not a number is bound as -1 instead of dropping the filter, which
            // would list every client.
            s(QStringLiteral(" AND Clientes.ClienteId = ?"), {ok ? id : qint64(-1)});
        }
        // The section is the leading part of the entry number: 50 covers 50000000 to 50999999.
        const qint64 seccion = blnCompras ? 55 : 50;
        s(QStringLiteral(" AND CtaCte.NroAsiento BETWEEN ? AND ?"), {seccion * 1000000, seccion * 1000000 + 999999});
        s(QStringLiteral(" ORDER BY NroCtaCte, Fvto, CtaCte.CtaCteId"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        return GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosDifCambio"))
}
