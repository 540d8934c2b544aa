// clsVentas: los listados del módulo anterior de ventas. Cinco devuelven las filas para una pantalla
// y cinco muestran un reporte (25, 29, 91/92 y 94). Solo leen; todo valor va ligado.
#include "sales/clsVentas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"
#include <QTime>

using basConexiones::GetRs;

namespace {

// Un día a una hora dada (los listados de cereales cierran el día a las 23:59:59 en los renglones y a
// las 23:59:00 en los totales).
QDateTime ListadoVentasMomento(const QDate& d, int h, int m, int s) { return QDateTime(d, QTime(h, m, s)); }

// Las fechas de un período a día cerrado: con las dos iguales, el período llega al día siguiente.
std::pair<QDateTime, QDateTime> ListadoVentasPeriodo(const QDate& desde, QDate hasta) {
    // Same-day requests would otherwise run from midnight to midnight of one date and match only
    // rows stamped exactly 00:00. Asking for 5 March to 5 March gives 5 March 00:00 to 6 March
    // 00:00. hasta is taken by value, so the caller's date stays as it was.
    if (desde == hasta) hasta = hasta.addDays(1);
    return {ListadoVentasMomento(desde, 0, 0, 0), ListadoVentasMomento(hasta, 0, 0, 0)};
}

// Texto de un número entero de una columna (en ambos motores).
QString ListadoVentasTexto(const QString& columna) { return QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(columna); }

// El comprobante como "A33-1532".
QString ListadoVentasNumero(const QString& tabla, const QString& sucursal, const QString& nro) {
    // Builds SQL text, not a value: for Compras, Prefijo and Nro it yields Compras.Letra ||
    // CAST(Compras.Prefijo AS VARCHAR(20)) || '-' || CAST(Compras.Nro AS VARCHAR(20)). Table and
    // column names are pasted in as they come, so pass only fixed names from the code. A null in
    // one of the three columns makes the whole number null.
    return QStringLiteral("%1.Letra || %2 || '-' || %3")
        .arg(tabla, ListadoVentasTexto(tabla + QLatin1Char('.') + sucursal), ListadoVentasTexto(tabla + QLatin1Char('.') + nro));
}

// Los filtros de las ventas de cereales: artículo, condición y rango de cuentas.
QString ListadoVentasFiltroCereal(qint64 articulo, int condicion, qint64 cliDesde, qint64 cliHasta, basConexiones::Valores& valores) {
    // Returns the conditions to paste after an existing WHERE condition (each starts with AND) and
    // appends their values to valores. The placeholders are positional, so the caller must already
    // have put in valores every value whose mark comes earlier in the statement, and must paste
    // the text after those marks.
    QString w;
    // Zero means every article, so neither the condition nor its value is added; text and value
    // must go in together or the later marks shift.
    if (articulo != 0) {
        w += QStringLiteral(" AND VentasRenglones.ArticuloId = ?");
        valores << articulo;
    }
    // Any condition other than 1 or 2 adds nothing and leaves both kinds of sale in.
    // GetVentasCerealTotales relies on this for its condition 3.
    if (condicion == 1) w += QStringLiteral(" AND Ventas.ctacte = 1");
    else if (condicion == 2) w += QStringLiteral(" AND Ventas.ctacte = 0");
    // The account range is dropped only when both ends are zero. From 0 to 500 is still applied as
    // a range, while from 500 to 0 matches no row, because BETWEEN needs the lower end first.
    if (!(cliDesde == 0 && cliHasta == 0)) {
        w += QStringLiteral(" AND Clientes.NroCtaCte BETWEEN ? AND ?");
        valores << cliDesde << cliHasta;
    }
    return w;
}

// Shared by the cereal detail and the cereal totals, so both show the same wording. It reads
// Ventas.ctacte, so the query that uses it must have Ventas under that name, and a grouped query
// must group by that column.
const QString ListadoVentasCondicion =
    QStringLiteral("CASE WHEN Ventas.ctacte = 0 THEN 'CONTADO' ELSE 'CUENTA CORRIENTE' END");

// Sin filas, "No hay registros para mostrar"; si no, la vista previa del listado con el período
// ("FLdDesde" y el campo del fin que usa cada diseño).
void ListadoVentasVista(int reporte, Recordset& rs, const QDate& desde, const QString& campoHasta, const QDate& hasta) {
    // Stops before any report object is created, so an empty result gives only the message.
    // GetResumenVentas does not come through here and opens its report even without rows.
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
        return;
    }
    clsReportServer srv;
    // The dates are handed over before ShowReportRS, since the report is shown by that call. The
    // name of the end field must match the design: the callers here pass FLdHasta for report 94
    // and FLdfin for 25 and 29.
    srv.AgregarDatosReporte(QStringLiteral("FLdDesde"), desde);
    srv.AgregarDatosReporte(campoHasta, hasta);
    srv.ShowReportRS(reporte, rs, true);
}

} // namespace

// Gives one row per sale line, not per sale. MontoCliente belongs to the whole sale and repeats on
// each of its lines, so adding up that column counts a sale of three lines three times.
// blnArticulo changes only the order within the same FComprobante: by article name, or by voucher
// number.
Recordset clsVentas::GetVentasPorFecha(const QDate& dteDesde, const QDate& dtehasta, bool blnArticulo) {
    try {
        const auto [desde, hasta] = ListadoVentasPeriodo(dteDesde, dtehasta);
        // The LEFT JOIN keeps sales whose client has no row in Clientes; cliente is then null and
        // clientenombre still comes from the sale. A line whose article is not in Articulos is
        // left out by the INNER JOIN. The %1 receives one of two fixed column names, because a
        // column to sort by cannot be bound as a value.
        return GetRs(QStringLiteral("SELECT Ventas.FComprobante, Ventas.clientenombre, Ventas.NroComprobante, Clientes.Nombre AS cliente, "
                                    "Articulos.Nombre AS Articulo, VentasRenglones.Cantidad, VentasRenglones.Precio, Ventas.MontoCliente "
                                    "FROM Ventas INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                                    "LEFT JOIN Clientes ON Clientes.ClienteId = Ventas.ClienteId "
                                    "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
                                    "WHERE Ventas.Suspendida = 0 AND Ventas.FComprobante BETWEEN ? AND ? ORDER BY Ventas.FComprobante, %1")
                         .arg(blnArticulo ? QStringLiteral("Articulos.Nombre") : QStringLiteral("Ventas.NroComprobante")),
                     {desde, hasta});
    }
    // The macro supplies the handler that closes the try block, so it must stay right after the
    // brace. The text it receives is written by hand in each method; change it along with the
    // method's name.
    ERP_RELANZAR(QStringLiteral("clsVentas.GetVentasPorFecha"))
}

// Gives one row per sale, with VentaId as the last column to identify it. Zero in IdCliente or
// idTipoC means no filter, so this method cannot be asked for only the sales with ClienteId 0.
Recordset clsVentas::GetVentasRegistros(const QDate& dteDesde, const QDate& dtehasta, qint64 IdCliente, int idTipoC) {
    try {
        const auto [desde, hasta] = ListadoVentasPeriodo(dteDesde, dtehasta);
        // The two dates go first because their marks come before %2, where the optional filters
        // are pasted. Client and then type are added to both text and values in that same order.
        basConexiones::Valores valores{desde, hasta};
        QString w;
        if (IdCliente != 0) {
            w += QStringLiteral(" AND Ventas.ClienteId = ?");
            valores << IdCliente;
        }
        if (idTipoC != 0) {
            w += QStringLiteral(" AND Ventas.ComprobanteTipoId = ?");
            valores << idTipoC;
        }
        // El número como lo escribía el listado: el formulario, un blanco y el número con su blanco de signo.
        return GetRs(QStringLiteral("SELECT Ventas.FComprobante AS Fecha, ComprobantesTipos.Nombre AS Comprobante, "
                                    "Ventas.Formulario || '  ' || %1 AS Nro, "
                                    "CASE WHEN Ventas.ClienteId = 0 THEN Ventas.clientenombre ELSE Clientes.Nombre END AS Cliente, "
                                    "Ventas.MontoCliente AS Monto, Ventas.MontoDtoRecGral AS \"Bonificación\", Ventas.VentaId "
                                    "FROM Ventas LEFT JOIN Clientes ON Clientes.ClienteId = Ventas.ClienteId "
                                    "INNER JOIN ComprobantesTipos ON Ventas.ComprobanteTipoId = ComprobantesTipos.ComprobanteTipoId "
                                    "WHERE Ventas.Suspendida = 0 AND Ventas.FComprobante BETWEEN ? AND ?%2 "
                                    "ORDER BY Ventas.FComprobante, Ventas.NroComprobante")
                         .arg(ListadoVentasTexto(QStringLiteral("Ventas.NroComprobante")), w),
                     valores);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetVentasRegistros"))
}

// One row per article line of the client's sales, newest first. The limit of 50 therefore counts
// lines, not sales, and may cut the oldest sale shown in the middle.
Recordset clsVentas::GetSeguimiento(qint64 lngClienteid) {
    try {
        // The limit text is joined after ORDER BY and must stay at the end. Without the descending
        // date, the 50 rows kept would not be the latest ones.
        return GetRs(QStringLiteral("SELECT Ventas.FComprobante AS Fecha, Articulos.Nombre AS Articulo, VentasRenglones.Cantidad, "
                                    "VentasRenglones.Precio, VentasRenglones.PjeDtoFac AS Descuento "
                                    "FROM Ventas INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                                    "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
                                    "WHERE Ventas.Suspendida = 0 AND Ventas.ClienteId = ? ORDER BY Ventas.FComprobante DESC, Articulos.Nombre") +
                         basConexiones::Limite(50),
                     {lngClienteid});
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetSeguimiento"))
}

// Ranks articles by quantity sold since a date, with no end date. The time in dteFechaDesde is
// discarded: 10 May 15:30 counts from 10 May 00:00.
Recordset clsVentas::GetRanquin(const QDateTime& dteFechaDesde) {
    try {
        // ORDER BY 2 DESC, 1 points to the column positions, Cantidad and then Articulo for ties,
        // so moving the SELECT columns changes the ranking and which 100 rows survive. Grouping is
        // by name: two articles with the same name add up in one row.
        return GetRs(QStringLiteral("SELECT Articulos.Nombre AS Articulo, SUM(VentasRenglones.Cantidad) AS Cantidad, "
                                    "SUM(VentasRenglones.Cantidad * VentasRenglones.Precio) AS Importe "
                                    "FROM Ventas INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                                    "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
                                    "WHERE Ventas.Suspendida = 0 AND Ventas.FComprobante >= ? GROUP BY Articulos.Nombre ORDER BY 2 DESC, 1") +
                         basConexiones::Limite(100),
                     {ListadoVentasMomento(dteFechaDesde.date(), 0, 0, 0)});
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetRanquin"))
}

// Lists the sales with PendienteCobro other than zero, one row per line. Importe is the amount of
// the whole sale and repeats on every line, while MontoFinal belongs to the line; a total per sale
// must take Importe once for each VentaId.
Recordset clsVentas::GetFacturasPendientes() {
    try {
        // The line's text has three sources: with ArticuloId other than 0, the article's name;
        // otherwise the name in VentasRenglonesNombre when its CuentaId is 0, or else the name of
        // that account. The three LEFT JOINs are needed because a line normally matches only some
        // of those tables; if nothing matches, Articulo is null but the line stays. Lines come
        // together by sale thanks to VentaId in the ORDER BY, even when two sales share a number.
        return GetRs(QStringLiteral(
                         "SELECT ComprobantesTipos.Nombre || ' ' || Ventas.Formulario || '  ' || %1 || ' ' || "
                         "CASE WHEN Ventas.ctacte = 0 THEN '' ELSE 'CC' END AS Comprobante, Ventas.VentaId, Ventas.ComprobanteTipoId, "
                         "Ventas.ClienteId, CASE WHEN Ventas.ComprobanteTipoId = 2 THEN -Ventas.MontoCliente ELSE Ventas.MontoCliente END AS Importe, "
                         "CASE WHEN VentasRenglones.ArticuloId <> 0 THEN Articulos.Nombre WHEN VentasRenglonesNombre.CuentaId = 0 "
                         "THEN VentasRenglonesNombre.Nombre ELSE Cuentas.Nombre END AS Articulo, VentasRenglones.Cantidad, "
                         "VentasRenglones.MontoFinal, Ventas.Formulario, Ventas.NroComprobante "
                         "FROM Ventas INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                         "INNER JOIN ComprobantesTipos ON ComprobantesTipos.ComprobanteTipoId = Ventas.ComprobanteTipoId "
                         "LEFT JOIN Articulos ON Articulos.ArticuloId = VentasRenglones.ArticuloId "
                         "LEFT JOIN VentasRenglonesNombre ON VentasRenglones.Numero = VentasRenglonesNombre.VentaRenglonNumero "
                         "AND VentasRenglones.VentaId = VentasRenglonesNombre.VentaId "
                         "LEFT JOIN Cuentas ON VentasRenglonesNombre.CuentaId = Cuentas.CuentaId "
                         "WHERE Ventas.Suspendida = 0 AND Ventas.PendienteCobro <> 0 ORDER BY Ventas.NroComprobante, Ventas.VentaId, VentasRenglones.Numero")
                         .arg(ListadoVentasTexto(QStringLiteral("Ventas.NroComprobante"))));
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetFacturasPendientes"))
}

// Shows one day's vouchers, one row each. blnFinanciero picks both the rows and the design: true
// leaves out types 98 and 99 and opens report 91, false keeps them and opens 92.
void clsVentas::GetResumenVentas(const QDate& DteFecha, bool blnFinanciero) {
    try {
        // Las cantidades de gas oil (6464), nafta (7699) y las demás de cada comprobante del día.
        const QString cantidad = QStringLiteral("(SELECT SUM(R.Cantidad) FROM VentasRenglones R WHERE R.VentaId = Ventas.VentaId AND %1)");
        // All the arg texts go in a single call, so the six marks are replaced in one pass. The
        // quantities are subqueries per sale, not a join to the lines, which would repeat the
        // sale's amount; a sale without lines of a kind gives null there, not zero. A sale with
        // ctacte 0 reads CONTADO, or PROVISION INTERNA if its type is 98 or 99; any other ctacte
        // reads CUENTA CORRIENTE whatever the type. Sorting by Contado keeps each group together.
        // The day ends before 00:00 of the next one, so that instant belongs only to the next day.
        Recordset rs = GetRs(
            QStringLiteral("SELECT %1 AS nrocomprobante, "
                           "CASE WHEN Ventas.ClienteId = 0 THEN Ventas.Nombre ELSE %2 || '-' || Clientes.Nombre END AS Cliente, "
                           "CASE WHEN Ventas.ComprobanteTipoId = 3 THEN -Ventas.MontoCliente ELSE Ventas.MontoCliente END AS montocliente, "
                           "CASE WHEN Ventas.ctacte = 0 AND Ventas.ComprobanteTipoId <> 99 AND Ventas.ComprobanteTipoId <> 98 THEN 'CONTADO' "
                           "WHEN Ventas.ctacte <> 0 THEN 'CUENTA CORRIENTE' ELSE 'PROVISION INTERNA' END AS Contado, "
                           "%3 AS GasOil, %4 AS Nafta, %5 AS Lubricantes "
                           "FROM Ventas LEFT JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
                           "WHERE %6Ventas.FComprobante >= ? AND Ventas.FComprobante < ? ORDER BY Contado, Ventas.VentaId")
                .arg(ListadoVentasNumero(QStringLiteral("Ventas"), QStringLiteral("Sucursal"), QStringLiteral("NroComprobante")),
                     ListadoVentasTexto(QStringLiteral("Clientes.NroCtaCte")), cantidad.arg(QStringLiteral("R.ArticuloId = 6464")),
                     cantidad.arg(QStringLiteral("R.ArticuloId = 7699")), cantidad.arg(QStringLiteral("R.ArticuloId NOT IN (6464, 7699)")),
                     blnFinanciero ? QStringLiteral("Ventas.ComprobanteTipoId <> 99 AND Ventas.ComprobanteTipoId <> 98 AND ") : QString()),
            {ListadoVentasMomento(DteFecha, 0, 0, 0), ListadoVentasMomento(DteFecha.addDays(1), 0, 0, 0)});
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLdDesde"), DteFecha);
        srv.ShowReportRS(blnFinanciero ? 91 : 92, rs, true);
    }
    ERP_MANEJAR(QStringLiteral("clsVentas.GetResumenVentas"))
}

// Joins sales and purchases in one list for report 94: each row fills the amount and quantity of
// its own side and leaves the other side's at 0, so the report can add both. Article 0 means all
// of them.
void clsVentas::GetResumenCompraVentas(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId) {
    try {
        basConexiones::Valores valores{ListadoVentasMomento(dteFechaDesde, 0, 0, 0), ListadoVentasMomento(dteFechaHasta.addDays(1), 0, 0, 0)};
        // ImpVenta adds the internal tax percentage to the price before multiplying. With quantity
        // 10, price 100 and PjeImpuestoInt 5 it gives 10 * (100 * 5 / 100 + 100) = 1050; with
        // voucher type 3 it becomes -1050, and Ventas becomes -10. Lines with quantity zero are
        // left out.
        QString ventas = QStringLiteral(
            "SELECT CASE WHEN Ventas.ClienteId = 0 THEN Ventas.Nombre ELSE Clientes.Nombre END AS Cliente, Ventas.FComprobante, "
            "%1 AS nrocomprobante, VentasRenglones.Cantidad * (CASE WHEN Ventas.ComprobanteTipoId = 3 THEN -1 ELSE 1 END) * "
            "(CASE WHEN VentasRenglones.PjeImpuestoInt <> 0 THEN VentasRenglones.Precio * VentasRenglones.PjeImpuestoInt / 100 + "
            "VentasRenglones.Precio ELSE VentasRenglones.Precio END) AS ImpVenta, 0 AS ImpCompra, Articulos.Nombre AS Articulo, 0 AS Compras, "
            "CASE WHEN Ventas.ComprobanteTipoId <> 3 THEN VentasRenglones.Cantidad ELSE -VentasRenglones.Cantidad END AS Ventas "
            "FROM Ventas INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
            "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
            "LEFT JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
            "WHERE VentasRenglones.Cantidad <> 0 AND Ventas.FComprobante BETWEEN ? AND ?")
                             .arg(ListadoVentasNumero(QStringLiteral("Ventas"), QStringLiteral("Sucursal"), QStringLiteral("NroComprobante")));
        if (lngArticuloId != 0) {
            ventas += QStringLiteral(" AND VentasRenglones.ArticuloId = ?");
            valores << lngArticuloId;
        }
        // The columns must keep the number and order of the sales half, because UNION pairs them
        // by position and takes the names from the first SELECT. Adding a column here means adding
        // it there too.
        QString compras = QStringLiteral(
            "SELECT Clientes.Nombre AS Cliente, Compras.FComprobante, %1 AS nrocomprobante, 0 AS ImpVenta, "
            "ComprasDetalle.PrecioCompra * ComprasDetalle.Cantidad AS ImpCompra, Articulos.Nombre AS Articulo, "
            "CASE WHEN Compras.TipoComprobanteId <> 3 THEN ComprasDetalle.Cantidad ELSE -ComprasDetalle.Cantidad END AS Compras, 0 AS Ventas "
            "FROM Compras INNER JOIN ComprasDetalle ON Compras.CompraId = ComprasDetalle.CompraId "
            "INNER JOIN Articulos ON ComprasDetalle.ArticuloId = Articulos.ArticuloId "
            "INNER JOIN Clientes ON Compras.ProveedorId = Clientes.ClienteId "
            "WHERE Compras.FComprobante BETWEEN ? AND ?")
                              .arg(ListadoVentasNumero(QStringLiteral("Compras"), QStringLiteral("Prefijo"), QStringLiteral("Nro")));
        // The purchase values go after all the sales ones, the article included, because its half
        // comes second in the statement. With an article the order is sales dates, article,
        // purchase dates, article again.
        valores << ListadoVentasMomento(dteFechaDesde, 0, 0, 0) << ListadoVentasMomento(dteFechaHasta, 0, 0, 0);
        if (lngArticuloId != 0) {
            compras += QStringLiteral(" AND ComprasDetalle.ArticuloId = ?");
            valores << lngArticuloId;
        }
        // After a UNION the order is given by position: 6 is Articulo and 2 is FComprobante, so
        // each article's purchases and sales come mixed by date.
        Recordset rs = GetRs(ventas + QStringLiteral(" UNION ") + compras + QStringLiteral(" ORDER BY 6, 2"), valores);
        ListadoVentasVista(94, rs, dteFechaDesde, QStringLiteral("FLdHasta"), dteFechaHasta);
    }
    ERP_MANEJAR(QStringLiteral("clsVentas.GetResumenCompraVentas"))
}

// Shows the cereal sales line by line in report 25, with amounts worked out from each line:
// quantity 30 at price 200 with PjeIVAInscripto 10 gives MontoGravado 6000, MontoInscripto 600 and
// MontoCliente 6600. MontoExcento, by contrast, is the sale's own and repeats on each line.
void clsVentas::GetVentasCereal(const QDate& dteDesde, const QDate& dtehasta, qint64 lngArticuloId, int intCondicion, qint64 lngClienteDesde,
                                qint64 lngClienteHasta) {
    try {
        // Los datos del pedido van también como columnas (el reporte los muestra en el encabezado).
        basConexiones::Valores valores{Formato::Fecha(dteDesde), Formato::Fecha(dtehasta), lngArticuloId, intCondicion, lngClienteDesde,
                                       lngClienteHasta, ListadoVentasMomento(dteDesde, 0, 0, 0), ListadoVentasMomento(dtehasta, 23, 59, 59)};
        // Must run before GetRs, since it also completes valores. The final order is the six
        // header values, whose marks are in the SELECT list, then the two dates, then the filter's
        // values.
        const QString filtro = ListadoVentasFiltroCereal(lngArticuloId, intCondicion, lngClienteDesde, lngClienteHasta, valores);
        // The CAST around each header mark gives the value a type, as there is no column beside it
        // from which the engine could take one. The order by ctacte puts the cash sales ahead of
        // the account ones.
        Recordset rs = GetRs(
            QStringLiteral("SELECT Ventas.FComprobante, Ventas.Letra, Ventas.Sucursal, Ventas.NroComprobante, Clientes.Nombre AS Cliente, "
                           "VentasRenglones.Cantidad * VentasRenglones.Precio AS MontoGravado, Ventas.MontoExcento, "
                           "VentasRenglones.Cantidad * VentasRenglones.Precio * VentasRenglones.PjeIVAInscripto / 100 AS MontoInscripto, "
                           "VentasRenglones.Cantidad * VentasRenglones.Precio + VentasRenglones.Cantidad * VentasRenglones.Precio * "
                           "VentasRenglones.PjeIVAInscripto / 100 AS MontoCliente, Articulos.Codigo, Articulos.Nombre AS Articulo, "
                           "VentasRenglones.Cantidad, VentasRenglones.Precio, Clientes.NroCtaCte, %1 AS CtaCte, "
                           "CAST(? AS VARCHAR(10)) AS Desde, CAST(? AS VARCHAR(10)) AS hasta, CAST(? AS INTEGER) AS articuloid, "
                           "CAST(? AS INTEGER) AS condicion, CAST(? AS INTEGER) AS cliDesde, CAST(? AS INTEGER) AS cliHasta "
                           "FROM Ventas INNER JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
                           "INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                           "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
                           "WHERE Ventas.FComprobante BETWEEN ? AND ?%2 ORDER BY Ventas.ctacte, Ventas.NroComprobante, VentasRenglones.Numero")
                .arg(ListadoVentasCondicion, filtro),
            valores);
        ListadoVentasVista(25, rs, dteDesde, QStringLiteral("FLdfin"), dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetVentasCereal"))
}

// Totals the same sales by article and condition and returns them to the caller without opening a
// report. It shares the filter with GetVentasCereal, so a change there moves both detail and
// totals.
Recordset clsVentas::GetVentasCerealTotales(const QDate& dteDesde, const QDate& dtehasta, qint64 lngArticuloId, int intCondicion,
                                            qint64 lngClienteDesde, qint64 lngClienteHasta) {
    try {
        basConexiones::Valores valores{ListadoVentasMomento(dteDesde, 0, 0, 0), ListadoVentasMomento(dtehasta, 23, 59, 0)};
        // Here the dates are the first marks, so valores starts with them alone and the filter
        // adds the rest.
        const QString filtro = ListadoVentasFiltroCereal(lngArticuloId, intCondicion, lngClienteDesde, lngClienteHasta, valores);
        // Con la condición 3 la columna CtaCte lleva el artículo (un total por artículo y condición).
        return GetRs(QStringLiteral("SELECT Articulos.Codigo, Articulos.Nombre AS Articulo, %1 AS CtaCte, "
                                    "SUM(VentasRenglones.Cantidad * VentasRenglones.Precio) AS MontoGravado, SUM(VentasRenglones.Cantidad) AS Cantidad "
                                    "FROM Ventas INNER JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
                                    "INNER JOIN VentasRenglones ON Ventas.VentaId = VentasRenglones.VentaId "
                                    "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
                                    "WHERE Ventas.FComprobante BETWEEN ? AND ?%2 GROUP BY Ventas.ctacte, Articulos.Codigo, Articulos.Nombre "
                                    "ORDER BY 1, 3")
                         .arg(intCondicion == 3 ? QStringLiteral("Articulos.Nombre") : ListadoVentasCondicion, filtro),
                     valores);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetVentasCerealTotales"))
}

// Sums cereal sales per client for report 29. Accounts below 1000 are ASOCIADO and the rest, 1000
// included, NO ASOCIADO; sorting by the first column puts the associates first.
void clsVentas::GetVentasCerealRetornos(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        // NOT IN discards the whole sale if even one of its lines has an article of a line other
        // than '000', since the amounts summed belong to the sale and cannot be split. TNC adds
        // type 3 as a positive figure, while TG subtracts it and adds every other type: 1000 of
        // type 1, 200 of type 3 and 50 of another type give TFac 1000, TNC 200 and TG 850. TND is
        // a fixed 0.
        Recordset rs = GetRs(
            QStringLiteral("SELECT CASE WHEN Clientes.NroCtaCte < 1000 THEN 'ASOCIADO' ELSE 'NO ASOCIADO' END AS TIPO, Clientes.NroCtaCte, "
                           "Clientes.Nombre AS Cliente, SUM(CASE WHEN Ventas.ComprobanteTipoId = 1 THEN Ventas.MontoGravado ELSE 0 END) AS TFac, "
                           "0 AS TND, SUM(CASE WHEN Ventas.ComprobanteTipoId = 3 THEN Ventas.MontoGravado ELSE 0 END) AS TNC, "
                           "SUM(CASE WHEN Ventas.ComprobanteTipoId = 3 THEN -Ventas.MontoGravado ELSE Ventas.MontoGravado END) AS TG "
                           "FROM Ventas INNER JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
                           "WHERE Ventas.FComprobante BETWEEN ? AND ? AND Ventas.VentaId NOT IN (SELECT R.VentaId FROM VentasRenglones R "
                           "INNER JOIN Articulos A ON R.ArticuloId = A.ArticuloId WHERE A.articulolineaid <> '000') "
                           "GROUP BY Clientes.NroCtaCte, Clientes.Nombre ORDER BY 1, Clientes.Nombre"),
            {ListadoVentasMomento(dteDesde, 0, 0, 0), ListadoVentasMomento(dtehasta, 23, 59, 59)});
        ListadoVentasVista(29, rs, dteDesde, QStringLiteral("FLdfin"), dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.GetVentasCerealRetornos"))
}
