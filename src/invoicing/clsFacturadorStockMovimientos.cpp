// clsFacturador: el stock rehecho desde el stock inicial con los movimientos de ventas y compras
// (reporte 540).
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <QHash>

using namespace basConexiones;

namespace {

// Las cifras de un artículo: lo movido antes del comienzo del período y las entradas y salidas del
// período.
struct MovimientosArticulo {
    Importe antes, entradas, salidas;
};

// La fila de stock de cada artículo (la del depósito más bajo), con la fecha del stock inicial sin hora.
QString StockInicialArticulos() {
    return QStringLiteral("(SELECT s.ArticuloFacId, s.StkInicial, %1 AS fi, %2 AS fs FROM StockFac s WHERE s.DepositoId = "
                          "(SELECT MIN(x.DepositoId) FROM StockFac x WHERE x.ArticuloFacId = s.ArticuloFacId))")
        .arg(SoloFecha(QStringLiteral("s.FechaStkInicial")), SumarDias(SoloFecha(QStringLiteral("s.FechaStkInicial")), 1));
}

// Los artículos pedidos con el día de su stock inicial (`fi`) y el siguiente (`fs`): una tabla chica
// que cada renglón busca por código o por id, armada una vez (DISTINCT la deja aparte de la lectura
// de los renglones en los dos motores).
QString ArticulosConInicio(const QString& articulos) {
    return QStringLiteral("(SELECT DISTINCT a.ArticuloFacId, a.Codigo, st.fi, st.fs FROM ArticulosFac a LEFT JOIN %1 st "
                          "ON st.ArticuloFacId = a.ArticuloFacId WHERE a.ArticuloFacId IN (SELECT q.articulofacid FROM (%2) q))")
        .arg(StockInicialArticulos(), articulos);
}

// Suma a `cifras` lo de un origen. `desde`: el FROM con los artículos `art` (%1 = ArticulosConInicio);
// `dia` y `diaPeriodo`: la fecha del renglón (para lo anterior) y la del comprobante (para el
// período); `firmada` la cantidad con su signo para lo anterior; `entrada` y `salida` las condiciones
// del período. Las fechas se comparan tal como están contra el comienzo de los días (un día entero es
// ">= día" y "< día siguiente"), sin cortarles la hora renglón por renglón. Un artículo cuya fecha de
// stock inicial es posterior al comienzo empieza ese día: lo anterior queda entre las dos fechas
// (nada) y el período desde esa fecha inclusive.
void SumarOrigen(QHash<qint64, MovimientosArticulo>& cifras, const QString& desde, const QString& dia, const QString& diaPeriodo,
                 const QString& cantidad, const QString& firmada, const QString& entrada, const QString& salida,
                 const QString& condiciones, const Valores& valoresCondiciones, const QString& articulos, const QDate& fdesde,
                 const QDate& fhasta, Progreso* pb) {
    const QString enPeriodo = QStringLiteral("%1 >= ? AND %1 < ? AND (art.fi IS NULL OR %1 >= art.fi)").arg(diaPeriodo);
    const QString sql =
        QStringLiteral("SELECT art.ArticuloFacId, "
                       "SUM(CASE WHEN %1 < ? AND (art.fs IS NULL OR %1 >= art.fs) THEN %2 ELSE 0 END), "
                       "SUM(CASE WHEN %3 AND %4 THEN ABS(%5) ELSE 0 END), "
                       "SUM(CASE WHEN %3 AND %6 THEN ABS(%5) ELSE 0 END) "
                       "%7 WHERE %8 < ?%9 GROUP BY art.ArticuloFacId")
            .arg(dia, firmada, enPeriodo, entrada, cantidad, salida, desde.arg(ArticulosConInicio(articulos)), dia, condiciones);
    const QDate finDelPeriodo = fhasta.addDays(1);
    Valores v{fdesde, fdesde, finDelPeriodo, fdesde, finDelPeriodo};
    v << finDelPeriodo;
    v += valoresCondiciones;
    Recordset r = pb ? pb->Leer(sql, v) : GetRs(sql, v);
    for (; !r.Eof(); r.MoveNext()) {
        MovimientosArticulo& m = cifras[r.Valor(0).toLongLong()];
        m.antes += Importe::Desde(r.Valor(1));
        m.entradas += Importe::Desde(r.Valor(2));
        m.salidas += Importe::Desde(r.Valor(3));
    }
}

Recordset ResultadoVacio() {
    Recordset d = Recordset::Nuevo();
    const auto campo = [&d](const char* nombre, int tipo) {
        InfoCampo i;
        i.Name = QString::fromLatin1(nombre);
        i.Type = tipo;
        i.DefinedSize = tipo == Ado::adWChar ? 100 : 8;
        d.AgregarCampo(i);
    };
    for (const char* n : {"ARTICULOID", "CODIGO", "NOMBRE"}) campo(n, Ado::adWChar);
    for (const char* n : {"STKSALDO", "STKENTRADA", "STKSALIDA", "STKACTUAL", "PRECIO", "VALOR"}) campo(n, Ado::adCurrency);
    return d;
}

} // namespace

Recordset clsFacturador::StockMovimientos(const QDate& dteFechaDesde, const QDate& dteFechaHasta, const QString& sqlArticulos,
                                          Progreso* PB1) {
    try {
        Recordset articulos = PB1 ? PB1->Leer(sqlArticulos) : GetRs(sqlArticulos);
        basFunciones::CargarConfigUsuario();
        Recordset res = ResultadoVacio();
        if (articulos.Eof()) return res;

        const bool facturasMueven = basFunciones::OpcionUsuario(7) == QLatin1String("S");
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const QString tiposVenta = facturasMueven ? QStringLiteral("'RE','RS','PE','PS','XS','XE','FC','NC'")
                                                  : QStringLiteral("'RE','RS','PE','PS','XS','XE'");
        const QString tiposCompra = facturasMueven ? QStringLiteral("'RE','RS','FC','NC'") : QStringLiteral("'RE','RS'");
        const auto condicion = [&](const QString& tipo, const QString& tipos, const QString& estado, const QString& seccio, Valores& v) {
            QString c = QStringLiteral(" AND %1 IN (%2) AND %3 <> 'B'").arg(tipo, tipos, estado);
            if (seccion != 0) {
                c += QStringLiteral(" AND %1 = ?").arg(seccio);
                v << seccion;
            }
            return c;
        };

        // Los renglones se leen comprobante por comprobante (cabecera y después sus renglones por la
        // clave): CROSS JOIN fija ese orden en SQLite, que si no recorre los renglones de cada artículo
        // y busca la cabecera de cada uno (un salto por renglón en cada tabla, mucho más lento sobre
        // el catálogo entero); PostgreSQL lo toma como una unión más. La unión por la clave va en el
        // WHERE.
        QHash<qint64, MovimientosArticulo> cifras;
        Valores vv, vc;
        SumarOrigen(cifras,
                    QStringLiteral("FROM CabFac c CROSS JOIN DetFac d INNER JOIN Clientes cl ON c.codcli_c = cl.ClienteId "
                                   "INNER JOIN %1 art ON d.codart_d = art.Codigo"),
                    QStringLiteral("d.fecemi_d"), QStringLiteral("c.fecemi_c"), QStringLiteral("d.cantid_d"),
                    QStringLiteral("CASE WHEN d.tipooo_d IN ('RE','PE','NC','XE') THEN d.cantid_d ELSE -d.cantid_d END"),
                    QStringLiteral("c.tipooo_c IN ('RE','NC','PE','XE')"), QStringLiteral("c.tipooo_c IN ('RS','FC','PS','XS')"),
                    QStringLiteral(" AND d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c") +
                        condicion(QStringLiteral("d.tipooo_d"), tiposVenta, QStringLiteral("c.estado_c"), QStringLiteral("c.seccio_c"), vv),
                    vv,
                    sqlArticulos, dteFechaDesde, dteFechaHasta, PB1);
        SumarOrigen(cifras,
                    QStringLiteral("FROM cabfacp c CROSS JOIN detfacp d INNER JOIN Clientes cl ON c.codcli_cp = cl.ClienteId "
                                   "INNER JOIN %1 art ON d.codart_dp = art.Codigo"),
                    QStringLiteral("d.fecemi_dp"), QStringLiteral("c.fecemi_cp"), QStringLiteral("d.cantid_dp"),
                    QStringLiteral("CASE WHEN d.tipooo_dp IN ('RE','FC') THEN d.cantid_dp ELSE -d.cantid_dp END"),
                    QStringLiteral("c.tipooo_cp IN ('RE','FC')"), QStringLiteral("c.tipooo_cp IN ('RS','NC')"),
                    QStringLiteral(" AND d.tipooo_dp = c.tipooo_cp AND d.letraa_dp = c.letraa_cp AND d.sucurs_dp = c.sucurs_cp "
                                   "AND d.numero_dp = c.numero_cp AND c.codcli_cp = d.codcli_dp") +
                        condicion(QStringLiteral("d.tipooo_dp"), tiposCompra, QStringLiteral("c.estado_cp"), QStringLiteral("c.seccio_cp"), vc),
                    vc,
                    sqlArticulos, dteFechaDesde, dteFechaHasta, PB1);
        // Las compras no se limitan a la sección del usuario.
        SumarOrigen(cifras,
                    QStringLiteral("FROM Compras c INNER JOIN ComprasDetalle d ON c.CompraId = d.CompraId "
                                   "INNER JOIN %1 art ON d.ArticuloId = art.ArticuloFacId"),
                    QStringLiteral("c.fcomprobante"), QStringLiteral("c.fcomprobante"), QStringLiteral("d.cantidad"),
                    QStringLiteral("CASE WHEN c.TipoComprobanteId = 1 THEN d.cantidad ELSE -d.cantidad END"),
                    QStringLiteral("c.TipoComprobanteId = 1"), QStringLiteral("c.TipoComprobanteId = 3"), QString(), {}, sqlArticulos,
                    dteFechaDesde, dteFechaHasta, PB1);

        // Los datos de cada artículo: su stock inicial y la fila de precios de la primera lista y sublista.
        const QString precio = Opcion(QStringLiteral("instStockPrecioVenta")) ? QStringLiteral("p.PreUnitario") : QStringLiteral("p.prebase");
        const QString sqlDatos =
            QStringLiteral("SELECT a.ArticuloFacId, a.Codigo, a.Nombre, st.StkInicial, %1 FROM ArticulosFac a "
                           "LEFT JOIN %2 st ON st.ArticuloFacId = a.ArticuloFacId "
                           "LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = "
                           "(SELECT MIN(x.ListaId) FROM PreciosFac x WHERE x.ArticuloFacId = a.ArticuloFacId) AND p.SubListaId = "
                           "(SELECT MIN(y.SubListaId) FROM PreciosFac y WHERE y.ArticuloFacId = a.ArticuloFacId AND y.ListaId = p.ListaId) "
                           "WHERE a.ArticuloFacId IN (SELECT q.articulofacid FROM (%3) q)")
                .arg(precio, StockInicialArticulos(), sqlArticulos);
        Recordset datos = PB1 ? PB1->Leer(sqlDatos) : GetRs(sqlDatos);
        struct DatosArticulo {
            QString codigo, nombre;
            Importe inicial, precio;
        };
        QHash<qint64, DatosArticulo> porId;
        for (; !datos.Eof(); datos.MoveNext())
            porId.insert(datos.Valor(0).toLongLong(),
                         {Formato::Texto(datos.Valor(1)), datos.Valor(2).toString().trimmed(), Importe::Desde(datos.Valor(3)),
                          Importe::Desde(datos.Valor(4)).Redondear(3)});

        const qint64 total = articulos.RecordCount();
        if (PB1) PB1->Total(int(total));
        for (; !articulos.Eof(); articulos.MoveNext()) {
            const qint64 id = articulos.Valor(QStringLiteral("articulofacid")).toLongLong();
            const DatosArticulo a = porId.value(id);
            const MovimientosArticulo m = cifras.value(id);
            const Importe saldo = a.inicial + m.antes;
            const Importe actual = saldo + m.entradas - m.salidas;
            res.AddNew();
            res.Fields(0).SetValue(QString::number(id));
            res.Fields(1).SetValue(a.codigo);
            res.Fields(2).SetValue(a.nombre);
            res.Fields(3).SetValue(QVariant::fromValue(saldo));
            res.Fields(4).SetValue(QVariant::fromValue(m.entradas));
            res.Fields(5).SetValue(QVariant::fromValue(m.salidas));
            res.Fields(6).SetValue(QVariant::fromValue(actual));
            res.Fields(7).SetValue(QVariant::fromValue(a.precio));
            res.Fields(8).SetValue(QVariant::fromValue((actual * a.precio).Centavos()));
            if (PB1) PB1->Avanzar();
        }
        if (res.RecordCount() > 0) res.MoveFirst();
        return res;
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | StockPorMovimientos"))
}

void clsFacturador::StockPorMovimientos(const QDate& dteFechaDesde, const QDate& dteFechaHasta, const QString& sqlArticulos,
                                        Progreso* PB1) {
    try {
        Recordset res = StockMovimientos(dteFechaDesde, dteFechaHasta, sqlArticulos, PB1);
        if (res.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen artículos"), Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("Fdesde_540"), dteFechaDesde.toString(Formato::FechaCorta));
        srv.AgregarDatosReporte(QStringLiteral("Fhasta_540"), dteFechaHasta.toString(Formato::FechaCorta));
        srv.ShowReportRS(540, res, true);
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador | StockPorMovimientos"), 0);
    }
}
