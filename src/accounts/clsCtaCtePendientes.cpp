// clsCtaCte: los ítems de cuenta corriente que lee la ventana de cobranzas: un comprobante por su
// tipo y número (getRegistroCtaCte) y lo abierto de una parte en una grilla (GetComprobantesPendientes).
#include "accounts/clsCtaCte.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"

Recordset clsCtaCte::getRegistroCtaCte(int inttipo, qint64 lngNro, const QString& strLetra, int intPrefijo, qint64 lngClienteid,
                                       int intCancelado, qint64 Clienteid, qint64 CtacteId) {
    Q_UNUSED(Clienteid)
    try {
        QString sql = QStringLiteral("SELECT * FROM CtaCte WHERE 1 <> 0");
        QVariantList valores;
        const auto filtro = [&](const char* columna, const QVariant& valor) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(columna));
            valores << valor;
        };
        if (CtacteId != 0) {
            filtro("CtaCteId", CtacteId);
        } else {
            if (inttipo != 0) filtro("TipoComprobanteId", inttipo);
            if (lngNro != 0) filtro("Nro", lngNro);
            if (!strLetra.isEmpty()) filtro("Letra", strLetra);
            if (intPrefijo != 0) filtro("Prefijo", intPrefijo);
            if (lngClienteid != 0) filtro("ClienteId", lngClienteid);
            if (intCancelado != 0) filtro("Cancelado", intCancelado);
        }
        sql += QStringLiteral(" ORDER BY Fecha, CtaCteId");
        strSQL = sql;
        valoresSQL = valores;
        return basConexiones::GetRs(sql, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getRegistroCtaCte"))
}

void clsCtaCte::GetComprobantesPendientes(Grilla& fgr, qint64 lngClienteid, const QString& StrCliente, const QDate& DteFecha) {
    try {
        // La fecha de cancelación propuesta y el nombre de la parte van ligados, como textos.
        const QString sql = QStringLiteral(
            "SELECT TiposComprobantes.Nombre, CtaCte.TipoComprobanteId, CtaCte.Nro, CtaCte.Importe, 0 AS Vto1, "
            "CAST(? AS VARCHAR(10)) AS Cancelacion, CAST(? AS VARCHAR(100)) AS Cliente, CtaCte.CtaCteId "
            "FROM CtaCte INNER JOIN TiposComprobantes ON CtaCte.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
            "INNER JOIN Clientes ON CtaCte.ClienteId = Clientes.ClienteId "
            "WHERE CtaCte.ClienteId = ? AND CtaCte.TipoComprobanteId NOT IN (1, 2) AND COALESCE(CtaCte.Cancelado, 0) = 0 "
            "ORDER BY CtaCte.Fecha, CtaCte.CtaCteId");
        const QVariantList valores{DteFecha.isValid() ? Formato::Fecha(DteFecha) : QString(), StrCliente.left(100), lngClienteid};
        strSQL = sql;
        valoresSQL = valores;
        basFunciones::Sn_CargarGrilla(fgr, basConexiones::GetRs(sql, valores), QStringLiteral("TipoComprobanteId,CtaCteId"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComprobantesPendientes"))
}
