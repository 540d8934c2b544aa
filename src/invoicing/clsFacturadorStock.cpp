// Stock de los artículos con lo comprometido por facturas sin entregar o sin recibir y lo pedido
// por clientes y a proveedores.
#include "invoicing/clsFacturador.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"

using namespace basConexiones;

namespace {

// La suma pendiente de un tipo de comprobante por código de artículo (los menores que 999100000):
// ventas (CabFac/DetFac) o compras (cabfacp/detfacp, el renglón con su proveedor). `extra` son las
// condiciones que se agregan (sección, código, vencimiento) con sus valores. Con todos los
// artículos se recorren las cabeceras del tipo y de cada una sus renglones (CROSS JOIN fija ese
// orden en SQLite; recorrer los renglones por código y buscar cada cabecera es varias veces más
// lento); con un artículo, el motor elige (los renglones de ese código primero).
QString PendienteStock(bool ventas, const QString& tipo, const QString& extra, bool todos) {
    const QString junta = todos ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(", ");
    if (ventas)
        return QStringLiteral("(SELECT d.codart_d AS codigo, SUM(d.penrem_d) AS cantidad FROM CabFac c%3DetFac d "
                              "WHERE d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                              "AND d.numero_d = c.numero_c AND c.tipooo_c = '%1' AND d.tipooo_d = '%1' AND c.estado_c <> 'B' "
                              "AND d.codart_d < 999100000%2 GROUP BY d.codart_d)")
            .arg(tipo, extra, junta);
    return QStringLiteral("(SELECT d.codart_dp AS codigo, SUM(d.penrem_dp) AS cantidad FROM cabfacp c%3detfacp d "
                          "WHERE d.tipooo_dp = c.tipooo_cp AND d.letraa_dp = c.letraa_cp AND d.sucurs_dp = c.sucurs_cp "
                          "AND d.numero_dp = c.numero_cp AND c.codcli_cp = d.codcli_dp AND c.tipooo_cp = '%1' AND d.tipooo_dp = '%1' "
                          "AND c.estado_cp <> 'B' AND d.codart_dp < 999100000%2 GROUP BY d.codart_dp)")
        .arg(tipo, extra, junta);
}

} // namespace

Recordset clsFacturador::FindStock(int Orden, qint64 lngArticulofacid) {
    try {
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        // Condiciones de cada lado: la sección del comprobante y el código del artículo.
        const bool todos = lngArticulofacid == 0;
        const auto condiciones = [&](const QString& columnaSeccion, const QString& columnaCodigo, Valores& v, bool desdeHoy) {
            QString c;
            if (desdeHoy) {
                c += QStringLiteral(" AND ") + SoloFecha(QStringLiteral("c.fecvto_c")) + QStringLiteral(" >= ?");
                v << Entorno::Ahora().date();
            }
            if (seccion > 0) {
                c += QStringLiteral(" AND c.%1 = ?").arg(columnaSeccion);
                v << seccion;
            }
            if (lngArticulofacid != 0) {
                c += QStringLiteral(" AND d.%1 = ?").arg(columnaCodigo);
                v << lngArticulofacid;
            }
            return c;
        };
        Valores v;
        const QString cc = PendienteStock(true, QStringLiteral("FC"), condiciones(QStringLiteral("seccio_c"), QStringLiteral("codart_d"), v, false), todos);
        const QString cp = PendienteStock(false, QStringLiteral("FC"), condiciones(QStringLiteral("seccio_cp"), QStringLiteral("codart_dp"), v, false), todos);
        const QString pc = PendienteStock(true, QStringLiteral("PD"), condiciones(QStringLiteral("seccio_c"), QStringLiteral("codart_d"), v, true), todos);
        const QString pp = PendienteStock(false, QStringLiteral("OC"), condiciones(QStringLiteral("seccio_cp"), QStringLiteral("codart_dp"), v, false), todos);
        const QString codigoNombre = Orden == 1 ? QStringLiteral("art.Codigo AS codigo, art.Nombre AS nombre_art")
                                                : QStringLiteral("art.Nombre AS nombre_art, art.Codigo AS codigo");
        QString sql = QStringLiteral(
                          "SELECT art.ArticuloFacId AS articulofacid, %1, COALESCE(s.StkActual, 0) AS stock_actual, "
                          "-COALESCE(cc.cantidad, 0) AS stock_comprometido_clientes, COALESCE(cp.cantidad, 0) AS stock_comprometido_proveedores, "
                          "-COALESCE(pc.cantidad, 0) AS stock_pedido_clientes, COALESCE(pp.cantidad, 0) AS stock_pedido_proveedores, "
                          "COALESCE(s.StkActual, 0) - COALESCE(cc.cantidad, 0) + COALESCE(cp.cantidad, 0) - COALESCE(pc.cantidad, 0) "
                          "+ COALESCE(pp.cantidad, 0) AS stock_Disponible "
                          "FROM StockFac s INNER JOIN ArticulosFac art ON art.ArticuloFacId = s.ArticuloFacId "
                          "LEFT JOIN %2 cc ON cc.codigo = art.Codigo LEFT JOIN %3 cp ON cp.codigo = art.Codigo "
                          "LEFT JOIN %4 pc ON pc.codigo = art.Codigo LEFT JOIN %5 pp ON pp.codigo = art.Codigo "
                          "WHERE art.estado <> 'B' AND art.Codigo < 999100000")
                          .arg(codigoNombre, cc, cp, pc, pp);
        if (seccion > 0) {
            sql += QStringLiteral(" AND art.seccionid = ?");
            v << seccion;
        }
        if (lngArticulofacid != 0) {
            sql += QStringLiteral(" AND art.Codigo = ?");
            v << lngArticulofacid;
        }
        // El depósito desempata: cada artículo sale en el orden de sus filas de stock.
        sql += Orden == 1 ? QStringLiteral(" ORDER BY art.Codigo, art.ArticuloFacId, s.DepositoId")
                          : QStringLiteral(" ORDER BY art.Nombre, art.ArticuloFacId, s.DepositoId");
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.FindStock"))
}
