// Talón de pago de una fila de la cuenta corriente: el servicio (el nombre del tipo de comprobante),
// la parte, el comprobante, las fechas, el asiento, el promotor y los importes, en el diseño 5470. Una
// falla sube a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"

void clsFacturador::Imprimir_Talon(qint32 CtacteId, const QString& FECHA) {
    Q_UNUSED(FECHA);
    try {
        Recordset fila = basConexiones::GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE CtaCteId = ?"), {CtacteId});
        // Sin la fila, el campo del tipo no se puede leer: la falla va a quien llama.
        const QVariant tipo = fila.Fields(QStringLiteral("TipoComprobanteId")).Value();
        Recordset tipos = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM TiposComprobantes WHERE TipoComprobanteId = ?"), {tipo});
        const QString servicio = tipos.RecordCount() > 0 ? Formato::Texto(tipos.Valor(0)).trimmed() : QString();

        const QString promotor = QStringLiteral("TRIM(CAST(C.SeccionId AS VARCHAR(20))) || ' - ' || C.Localidad");
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("SELECT CAST(? AS VARCHAR(100)) AS Servicio, B.NroCtaCte AS nroctacte, B.Nombre AS nombre, "
                           "LTRIM(COALESCE(TRIM(B.Calle), '') || ' ' || COALESCE(TRIM(CAST(B.Nro AS VARCHAR(20))), '') || ' ' || "
                           "COALESCE(B.Piso, '') || ' ' || COALESCE(B.Dpto, '')) || ' - ' || COALESCE(B.Localidad, '') AS direccion, "
                           "B.Localidad AS localidad, A.Nro AS numero, A.Prefijo AS prefijo, A.Fecha AS fecha, A.Fvto AS fvto, "
                           "A.NroAsiento AS nroasiento, %1 AS promotor, A.AdicionalEdad AS AdicionalEdad, A.Importe - A.Gravado AS importe, "
                           "A.Gravado AS gravado, A.Saldo AS saldo, A.financiado AS financiado, A.CaducaFinanciado AS caducafinanciado, "
                           "A.TipoComprobanteId AS tipocomprobanteid "
                           "FROM CtaCte A INNER JOIN Clientes B ON B.ClienteId = A.ClienteId LEFT JOIN Secciones C ON C.SeccionId = B.SeccionId "
                           "WHERE A.CtaCteId = ? ORDER BY %1, A.Nro")
                .arg(promotor),
            {servicio, CtacteId});
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen datos"));
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(5470, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Talon"))
}
