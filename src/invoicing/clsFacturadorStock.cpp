// Stock de los artículos con lo comprometido por facturas sin entregar o sin recibir y lo pedido
// por clientes y a proveedores.
#include "invoicing/clsFacturador.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"

using namespace basConexiones;

namespace {

// La suma pendiente de un tipo de comprobante por artículo (los de código menor que 999100000):
// ventas (DetFac/CabFac) o compras (detfacp/cabfacp, el renglón con su proveedor). `extra` son
// las condiciones que se agregan (sección, código, vencimiento) con sus valores.
QString PendienteStock(bool ventas, const QString& tipo, const QString& extra) {
    if (ventas)
        return QStringLiteral("(SELECT b.ArticuloFacId, SUM(d.penrem_d) AS cantidad FROM DetFac d "
                              "INNER JOIN ArticulosFac b ON d.codart_d = b.Codigo "
                              "INNER JOIN CabFac c ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                              "AND d.numero_d = c.numero_c "
                              "WHERE d.tipooo_d = '%1' AND c.estado_c <> 'B' AND b.Codigo < 999100000%2 GROUP BY b.ArticuloFacId)")
            .arg(tipo, extra);
    return QStringLiteral("(SELECT b.ArticuloFacId, SUM(d.penrem_dp) AS cantidad FROM detfacp d "
                          "INNER JOIN ArticulosFac b ON d.codart_dp = b.Codigo "
                          "INNER JOIN cabfacp c ON d.tipooo_dp = c.tipooo_cp AND d.letraa_dp = c.letraa_cp AND d.sucurs_dp = c.sucurs_cp "
                          "AND d.numero_dp = c.numero_cp AND c.codcli_cp = d.codcli_dp "
                          "WHERE d.tipooo_dp = '%1' AND c.estado_cp <> 'B' AND b.Codigo < 999100000%2 GROUP BY b.ArticuloFacId)")
        .arg(tipo, extra);
}

} // namespace

Recordset clsFacturador::FindStock(int Orden, qint64 lngArticulofacid) {
    try {
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        // Condiciones de cada lado: la sección del comprobante y el código del artículo.
        const auto condiciones = [&](const QString& columnaSeccion, Valores& v, bool desdeHoy) {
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
                c += QStringLiteral(" AND b.Codigo = ?");
                v << lngArticulofacid;
            }
            return c;
        };
        Valores v;
        const QString cc = PendienteStock(true, QStringLiteral("FC"), condiciones(QStringLiteral("seccio_c"), v, false));
        const QString cp = PendienteStock(false, QStringLiteral("FC"), condiciones(QStringLiteral("seccio_cp"), v, false));
        const QString pc = PendienteStock(true, QStringLiteral("PD"), condiciones(QStringLiteral("seccio_c"), v, true));
        const QString pp = PendienteStock(false, QStringLiteral("OC"), condiciones(QStringLiteral("seccio_cp"), v, false));
        const QString codigoNombre = Orden == 1 ? QStringLiteral("art.Codigo AS codigo, art.Nombre AS nombre_art")
                                                : QStringLiteral("art.Nombre AS nombre_art, art.Codigo AS codigo");
        QString sql = QStringLiteral(
                          "SELECT art.ArticuloFacId AS articulofacid, %1, COALESCE(s.StkActual, 0) AS stock_actual, "
                          "-COALESCE(cc.cantidad, 0) AS stock_comprometido_clientes, COALESCE(cp.cantidad, 0) AS stock_comprometido_proveedores, "
                          "-COALESCE(pc.cantidad, 0) AS stock_pedido_clientes, COALESCE(pp.cantidad, 0) AS stock_pedido_proveedores, "
                          "COALESCE(s.StkActual, 0) - COALESCE(cc.cantidad, 0) + COALESCE(cp.cantidad, 0) - COALESCE(pc.cantidad, 0) "
                          "+ COALESCE(pp.cantidad, 0) AS stock_Disponible "
                          "FROM StockFac s INNER JOIN ArticulosFac art ON art.ArticuloFacId = s.ArticuloFacId "
                          "LEFT JOIN %2 cc ON cc.ArticuloFacId = art.ArticuloFacId LEFT JOIN %3 cp ON cp.ArticuloFacId = art.ArticuloFacId "
                          "LEFT JOIN %4 pc ON pc.ArticuloFacId = art.ArticuloFacId LEFT JOIN %5 pp ON pp.ArticuloFacId = art.ArticuloFacId "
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
