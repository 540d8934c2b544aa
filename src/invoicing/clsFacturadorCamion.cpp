// clsFacturador: la carga de los camiones de reparto. El resumen por artículo de un período (4201) y
// las hojas de carga de las planillas de los comprobantes: artículos por familia o por vendedor (4201),
// entregados al 100 % (423), comprobantes con los totales por tipo (4210) y pesaje (424).
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

namespace {

// Las notas de crédito y las entradas de stock restan.
const QString Signo = QStringLiteral("CASE WHEN cabfac.tipooo_c = 'NC' OR cabfac.tipooo_c = 'PE' THEN -1 ELSE 1 END");
// Must stay below Signo: constants of one source file are initialised from top to bottom, and this
// one copies its text. A line of 5 units gives 5 on an FC and -5 on an NC or PE.
const QString CantidadFirmada = QStringLiteral("(detfac.cantid_d * ") + Signo + QStringLiteral(")");
// Kilos come from the line's own canti2_d, not from the article's Peso, so they are the figure
// entered on the voucher line rather than a calculated weight.
const QString KilosFirmados = QStringLiteral("(detfac.canti2_d * ") + Signo + QStringLiteral(")");
// El tamaño del bulto y el peso de un artículo; 0 o menos no dan cifra (nunca una división por cero).
const QString Bulto = QStringLiteral("CASE WHEN ArticulosFac.CantBulto > 0 THEN ArticulosFac.CantBulto END");
// With no ELSE the expression yields NULL when the weight is 0, negative or NULL. NULL then runs
// through the products, and SUM skips those rows instead of failing.
const QString Peso = QStringLiteral("CASE WHEN ArticulosFac.Peso > 0 THEN ArticulosFac.Peso END");

// Los renglones con su comprobante y su cliente (con los totales si `totales`), el reparto del cliente
// (`reparto`: "INNER" o "LEFT") y la sección, la marca y la línea del artículo.
QString Renglones(bool totales, const QString& reparto, bool familias = true) {
    // Starts with a space because callers glue it straight onto their SELECT list. A voucher is
    // identified by four columns together (type, letter, branch and number), so a join on fewer of
    // them would mix lines of different vouchers.
    QString s = QStringLiteral(" FROM ArticulosFac INNER JOIN detfac ON ArticulosFac.Codigo = detfac.codart_d "
                               "INNER JOIN cabfac ON detfac.tipooo_d = cabfac.tipooo_c AND detfac.letraa_d = cabfac.letraa_c "
                               "AND detfac.sucurs_d = cabfac.sucurs_c AND detfac.numero_d = cabfac.numero_c");
    // This is an inner join, so with totales on, a voucher that has no row in totfac drops out of
    // the result along with its lines.
    if (totales)
        s += QStringLiteral(" INNER JOIN totfac ON totfac.tipooo_t = cabfac.tipooo_c AND totfac.letraa_t = cabfac.letraa_c "
                            "AND totfac.sucurs_t = cabfac.sucurs_c AND totfac.numero_t = cabfac.numero_c");
    // Clientes has to be joined before Secciones, whose condition reads Clientes.SeccionId.
    s += QStringLiteral(" INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId");
    // INNER drops the clients whose route has no row in Secciones, LEFT keeps them, and an empty
    // text leaves the join out. Queries that look for clients without a route must therefore pass
    // LEFT.
    if (!reparto.isEmpty()) s += QStringLiteral(" %1 JOIN Secciones ON Clientes.SeccionId = Secciones.SeccionId").arg(reparto);
    // GetResumenCamionFC passes false and adds its own join to Seccion where it needs one; with
    // true there, Seccion would be joined twice under the same name. LineaArt is matched by
    // section and line together.
    if (familias)
        s += QStringLiteral(" LEFT JOIN Seccion ON ArticulosFac.seccionid = Seccion.Seccionid"
                            " LEFT JOIN OT_Marcas ON OT_Marcas.MarcaId = ArticulosFac.marcaid"
                            " LEFT JOIN LineaArt ON ArticulosFac.seccionid = LineaArt.seccionid AND ArticulosFac.lineaartid = LineaArt.LineaArtid");
    // The text ends without a WHERE, so callers can still add joins of their own, such as
    // Vendedores, before their conditions.
    return s;
}

// Una lista de repartos o de planillas leída a números: "0" son todos (sin condición).
struct Lista {
    QList<qint64> ids;
    // Only an empty list or a lone 0 means all: {0} is all, while {0, 7} is treated as an ordinary
    // list of ids.
    bool todos() const { return ids.isEmpty() || (ids.size() == 1 && ids.first() == 0); }
    // " AND columna IN (?, ...)" con sus valores, o nada para todos.
    QString condicion(const QString& columna, Valores& v) const {
        // Neither text nor values are added here, so the placeholders and the value list stay in
        // step.
        if (todos()) return QString();
        const basListaIds::Condicion c = basListaIds::En(columna, ids);
        // Values are appended at the end of v and the placeholders are positional. The caller must
        // therefore call this in the same order in which the conditions appear in its SQL.
        v += c.valores;
        return QStringLiteral(" AND ") + c.sql;
    }
};
// Blank text is read as "0", so leaving the answer empty selects everything, not nothing.
Lista LeerLista(const QString& texto) { return {basListaIds::Leer(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto)}; }

// The time is taken again on each call, so the sheets of one long run can carry slightly different
// times.
QString FechaHora() { return Entorno::Ahora().toString(Formato::FechaHoraLarga); }

// Una vista de las filas (filtro en memoria), sin filas = nada que mostrar.
bool Filtrar(Recordset& rs, std::function<bool(const Recordset&)> filtro) {
    // The filter stays on the recordset after the return. Callers count on that: they hand the
    // same recordset to the report right after a true result, and the next call replaces the
    // filter.
    rs.SetFilter(std::move(filtro));
    return rs.RecordCount() > 0;
}
// QVariant::toInt gives 0 for a NULL or non-numeric value, so such a flag behaves like a 0 in the
// filters.
int Entero(const Recordset& rs, const char* campo) { return rs.Valor(QString::fromLatin1(campo)).toInt(); }

// Los totales por tipo de comprobante del 4210: la fila i del tipo i (desde 1) lleva su leyenda en
// "lbldato<i>_1_4210" y, si el tipo tiene comprobantes, la suma de cada columna (cada valor
// redondeado a 2 decimales) en la celda de su número; `contar` pone en la celda 2 la cantidad de
// comprobantes (uno más cada vez que cambia el número de un renglón al siguiente).
void TotalesPorTipo(clsReportServer& srv, Recordset& rs, const QStringList& tipos, bool contar,
                    const std::vector<std::pair<int, QString>>& columnas) {
    // Built once, on the first call. A type missing from this table would get an empty legend, so
    // a new type in a caller's list also needs an entry here.
    static const QHash<QString, QString> leyendas{{QStringLiteral("FC"), QStringLiteral("Facturas")},
                                                  {QStringLiteral("NC"), QStringLiteral("Notas de Crédito")},
                                                  {QStringLiteral("PS"), QStringLiteral("Movimiento Salida")},
                                                  {QStringLiteral("PE"), QStringLiteral("Movimiento Entrada")},
                                                  {QStringLiteral("RS"), QStringLiteral("Remito de Salida")},
                                                  {QStringLiteral("ND"), QStringLiteral("Nota de Débito")}};
    // Row and column both count from 1: celda(2, 5) gives "lbldato2_5_4210". The names have to
    // match the fields of report 4210.
    const auto celda = [](int fila, int columna) { return QStringLiteral("lbldato%1_%2_4210").arg(fila).arg(columna); };
    for (int i = 0; i < tipos.size(); ++i) {
        const QString tipo = tipos[i];
        // Narrows the view to one type, replacing the filter of the previous turn. The type is
        // captured by value because the recordset keeps the function after this statement.
        const bool hay = Filtrar(rs, [tipo](const Recordset& r) { return r.Valor(QStringLiteral("tipooo_c")).toString() == tipo; });
        // The legend is written before checking for rows, so a type without vouchers still shows
        // its name next to empty cells. NC has a separate spelling for that case.
        srv.AgregarDatosReporte(celda(i + 1, 1), tipo == QLatin1String("NC") && !hay ? QStringLiteral("Notas de Credito") : leyendas.value(tipo));
        if (!hay) continue;
        // One running sum per entry of columnas, in the same order; the cell number is only used
        // when writing.
        std::vector<Importe> sumas(columnas.size());
        qint64 comprobantes = 0;
        QVariant anterior;
        // Goes back to the first row of the filtered view, since the earlier passes leave the
        // cursor at the end.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QVariant numero = rs.Valor(QStringLiteral("numero_c"));
            // Numbers 10, 10, 11 count as 2. This relies on the rows of a voucher being next to
            // each other, which the query's ORDER BY provides. The test for 0 makes the first row
            // count even when its number is 0, as the empty previous value also converts to 0.
            if (comprobantes == 0 || numero.toLongLong() != anterior.toLongLong()) ++comprobantes;
            anterior = numero;
            // Rounding before adding makes the total match the sum of the rounded rows: 1.004 +
            // 1.004 gives 2.00 here, while rounding at the end would give 2.01.
            for (size_t c = 0; c < columnas.size(); ++c) sumas[c] += Importe::Desde(rs.Valor(columnas[c].second)).Redondear(2);
        }
        // The count takes cell 2, so a caller that passes contar must not give column 2 to a sum
        // as well.
        if (contar) srv.AgregarDatosReporte(celda(i + 1, 2), Importe(comprobantes).Texto(2));
        for (size_t c = 0; c < columnas.size(); ++c) srv.AgregarDatosReporte(celda(i + 1, columnas[c].first), sumas[c].Texto(2));
    }
    // An empty function removes the filter. Without this the caller would go on to print only the
    // rows of the last type in the list.
    rs.SetFilter(std::function<bool(const Recordset&)>());
}

// Una hoja de artículos (4201) con su título y el encabezado de la corrida.
void HojaArticulos(Recordset& rs, const QString& titulo, const QString& strzona, const QString& reparto) {
    // A new report object for each sheet, so no title or route label is carried over from the
    // previous one.
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblTitle_4201"), titulo);
    srv.AgregarDatosReporte(QStringLiteral("fldZona_4201"), strzona);
    srv.AgregarDatosReporte(QStringLiteral("fecha_4201"), FechaHora());
    // Runs that are not split by route or vendor pass an empty text, and the label is then left
    // unset.
    if (!reparto.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("lblreparto_4201"), reparto);
    // The recordset goes in with whatever filter the caller has just applied; that is how one
    // query feeds several sheets.
    srv.ShowReportRS(4201, rs, true);
}

// El encabezado de una hoja de comprobantes (4210) o de pesaje (424).
void Encabezado(clsReportServer& srv, int numero, const QString& strzona, const QString& reparto) {
    // The report number is part of each field name, as in "fldZona_4210", which lets several
    // reports share this code. The 423 sheet uses it too and sets its title separately.
    srv.AgregarDatosReporte(QStringLiteral("fldZona_%1").arg(numero), strzona);
    srv.AgregarDatosReporte(QStringLiteral("fecha_%1").arg(numero), FechaHora());
    if (!reparto.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("lblreparto_%1").arg(numero), reparto);
}

// El listado de pesaje (424): los renglones de los artículos que se pesan al cargar.
void HojaPesaje(const QString& tipos, const QString& condiciones, const Valores& v, const QString& strzona, const QString& reparto) {
    // Bultos is the signed quantity over the pack size: 24 units in packs of 12 give 2, or -2 on a
    // credit note, and NULL when the article has no pack size. The multi-argument arg fills every
    // repeated %1 in a single pass.
    const QString sql = QStringLiteral("SELECT Clientes.NroCtaCte AS nroctacte, Clientes.Nombre AS nomcli, ArticulosFac.Codigo AS Codigo, "
                                       "ArticulosFac.Nombre AS nomart, %1 AS cantidad, %2 AS kilos, (%1 / %3) AS bultos")
                            .arg(CantidadFirmada, KilosFirmados, Bulto) +
                        Renglones(false, QStringLiteral("LEFT")) +
                        QStringLiteral(" WHERE Clientes.NroCtaCte <> 99999") + tipos +
                        QStringLiteral(" AND ArticulosFac.TomaPesaje = 'SI' AND cabfac.estado_c <> 'B'") + condiciones +
                        QStringLiteral(" ORDER BY Clientes.Nombre, ArticulosFac.Nombre");
    // Only condiciones may contain placeholders, and v must hold exactly their values in the same
    // order; tipos has to be plain text.
    Recordset rs = GetRs(sql, v);
    // With nothing to weigh no sheet is made and no message is shown, so callers can call this
    // without checking first.
    if (rs.Eof()) return;
    clsReportServer srv;
    Encabezado(srv, 424, strzona, reparto);
    srv.ShowReportRS(424, rs, true);
}

} // namespace

// Adds up quantities per article between two dates and prints them as one 4201 sheet. An
// installation option picks between two queries that return the same five columns, so the report
// code below serves both. ListaFacturas only matters in the second query, and there only when
// credit notes are not subtracted.
void clsFacturador::GetResumenCamionFC(const QDate& dteDesde, const QDate& dtehasta, const QString& Zona, const QString& strzona,
                                       bool ListaFacturas) {
    try {
        const Lista repartos = LeerLista(Zona);
        // The two dates go first because both queries open their WHERE with the BETWEEN; all later
        // values are appended behind them.
        Valores v{dteDesde, dtehasta};
        QString sql;
        if (Opcion(QStringLiteral("instCamionPuntosVentaFijos"))) {
            // Solo los puntos de venta de la instalación (2, 3 y 8 si no da otros), por la fecha del renglón.
            QString puntos = ValorOpcion(QStringLiteral("instCamionPuntosVentaFijos"));
            if (puntos.trimmed().isEmpty()) puntos = QStringLiteral("2,3,8");
            const basListaIds::Condicion pv = basListaIds::En(QStringLiteral("cabfac.sucurs_c"), basListaIds::Leer(puntos));
            // Kilos and nomsec are filled with constants so that the report finds the same columns
            // as in the other query. Quantities are added without a sign, since the types listed
            // here include no credit notes.
            sql = QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, SUM(detfac.cantid_d) AS Cantidad, "
                                 "0 AS Kilos, '' AS nomsec") +
                  Renglones(false, QString(), false) +
                  QStringLiteral(" WHERE %1 BETWEEN ? AND ? AND Clientes.NroCtaCte <> 99999 AND cabfac.tipooo_c IN ('FC','XS','PS') "
                                 "AND cabfac.estado_c <> 'B' AND ")
                      .arg(SoloFecha(QStringLiteral("detfac.fecemi_d"))) +
                  pv.sql;
            // This has to run before the next statement: the route condition follows the branch
            // condition in the SQL and appends its own values to v. The final order is dates,
            // branches, routes.
            v += pv.valores;
            sql += repartos.condicion(QStringLiteral("Clientes.SeccionId"), v) +
                   QStringLiteral(" GROUP BY detfac.codart_d, ArticulosFac.Nombre ORDER BY ArticulosFac.Nombre");
        } else {
            // Con instCamionRestaNotasCredito las notas de crédito restan cantidad y kilos.
            const bool restaNC = Opcion(QStringLiteral("instCamionRestaNotasCredito"));
            // Not the same as the file-level Signo: only NC subtracts here, and multiplying by the
            // text 1 leaves the figures as they are.
            const QString signo = restaNC ? QStringLiteral("CASE WHEN detfac.tipooo_d = 'NC' THEN -1 ELSE 1 END") : QStringLiteral("1");
            // Kilos are calculated from the article's weight, with 0 for a missing one: 10 units
            // of 2 kg on a subtracted NC give -10 and -20. When credit notes subtract, the types
            // are FC, NC and PS and the line date counts; otherwise the voucher date counts and
            // ListaFacturas chooses between FC with PS and RS.
            sql = QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, SUM(detfac.cantid_d * %1) AS Cantidad, "
                                 "SUM(detfac.cantid_d * COALESCE(ArticulosFac.Peso, 0) * %1) AS Kilos, Seccion.Nombre AS nomsec")
                      .arg(signo) +
                  Renglones(false, QString(), false) +
                  QStringLiteral(" LEFT JOIN Seccion ON ArticulosFac.seccionid = Seccion.Seccionid WHERE %1 BETWEEN ? AND ? "
                                 "AND Clientes.NroCtaCte <> 99999 AND cabfac.tipooo_c IN %2 AND cabfac.estado_c <> 'B'")
                      .arg(SoloFecha(restaNC ? QStringLiteral("detfac.fecemi_d") : QStringLiteral("cabfac.fecemi_c")),
                           restaNC ? QStringLiteral("('FC','NC','PS')")
                                   : (ListaFacturas ? QStringLiteral("('FC','PS')") : QStringLiteral("('RS')"))) +
                  repartos.condicion(QStringLiteral("Clientes.SeccionId"), v) +
                  QStringLiteral(" GROUP BY detfac.codart_d, ArticulosFac.Nombre, Seccion.Nombre ORDER BY Seccion.Nombre, ArticulosFac.Nombre");
        }
        Recordset rs = GetRs(sql, v);
        // An empty result ends in a message and no report, unlike the per-route sheets, which are
        // simply skipped.
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
            return;
        }
        clsReportServer srv;
        // These field names carry no report number, unlike the ones HojaArticulos sets for the
        // same report 4201.
        srv.AgregarDatosReporte(QStringLiteral("fldZona"), strzona);
        srv.AgregarDatosReporte(QStringLiteral("flddesde22"), dteDesde.toString(Formato::FechaCorta));
        srv.AgregarDatosReporte(QStringLiteral("fldhasta33"), dtehasta.toString(Formato::FechaCorta));
        srv.ShowReportRS(4201, rs, true);
    }
    // Takes the place of the catch that the try block above needs, and passes the class and method
    // name as context.
    ERP_RELANZAR(QStringLiteral("clsFacturador | GetResumenCamionFC"))
}

// Prints a full set of sheets for each active route: articles by family, by vendor for pollos,
// vouchers with totals, and weighing. The SQL texts are built once before the loop and run again
// for each route, changing only the last bound value. Zona holds planilla ids here, not routes.
void clsFacturador::GetResumenCamionPlanilla(const QString& Zona, const QString& strzona, qint16 Seccionid) {
    try {
        const bool pollos = Seccionid == 1;
        const QString sufijo = pollos ? QStringLiteral("(POLLOS)") : QStringLiteral("(PREVENTA)");
        // Los pollos son los remitos del punto de venta 20; la preventa, facturas y salidas (control y
        // pesaje) o todos los tipos (artículos y comprobantes).
        const QString tiposControl = pollos ? QStringLiteral(" AND cabfac.tipooo_c = 'RS' AND cabfac.sucurs_c = 20")
                                            : QStringLiteral(" AND cabfac.tipooo_c IN ('FC','PS')");
        // For pollos both lists are the same; for preventa the sheets also take in NC, PE and ND,
        // which the weighing list and the missing-route check leave out.
        const QString tiposHojas = pollos ? tiposControl : QStringLiteral(" AND cabfac.tipooo_c IN ('FC','PS','NC','PE','ND')");
        Valores vp;
        // The planilla values are kept apart in vp because the missing-route query uses them
        // alone, while the other queries add the route behind them.
        const QString planillas = LeerLista(Zona).condicion(QStringLiteral("cabfac.PlanillaId_C"), vp);
        // Ends with the route placeholder, so the bound values must be those of vp followed by the
        // route. It opens with WHERE, so extra joins have to be placed before it.
        const QString base = QStringLiteral(" WHERE Clientes.NroCtaCte <> 99999") + tiposHojas + QStringLiteral(" AND cabfac.estado_c <> 'B'") +
                             planillas + QStringLiteral(" AND COALESCE(Clientes.SeccionId, 0) = ?");

        // Los clientes sin reparto no salen en ninguna hoja: se avisa y la corrida sigue.
        Recordset sinRuta = GetRs(QStringLiteral("SELECT DISTINCT Clientes.NroCtaCte, Clientes.Nombre") + Renglones(false, QStringLiteral("LEFT")) +
                                      QStringLiteral(" WHERE Clientes.NroCtaCte <> 99999") + tiposControl +
                                      QStringLiteral(" AND cabfac.estado_c <> 'B'") + planillas +
                                      QStringLiteral(" AND COALESCE(Clientes.SeccionId, 0) = 0 ORDER BY Clientes.Nombre"),
                                  vp);
        // Shown before the loop because these clients match no route in it: their COALESCE gives
        // 0. The query above needs the LEFT join, since INNER would drop the very clients it looks
        // for.
        if (!sinRuta.Eof()) {
            QString texto = QStringLiteral("Los siguientes clientes no tienen asignada una ruta, puede que su carga de camión esté incompleta\n\n");
            for (; !sinRuta.Eof(); sinRuta.MoveNext())
                texto += Formato::Texto(sinRuta.Valor(0)) + QStringLiteral(" - ") + sinRuta.Valor(1).toString().trimmed() + QLatin1Char('\n');
            Dialogos::Mensaje(texto, Dialogos::Critico);
        }

        // Pack size is not in the GROUP BY, so it needs an aggregate; with one size in the group
        // AVG returns that size, and 30 units in packs of 12 give 2.5. Cereal and artvence are
        // selected and grouped because the family filters below read them.
        const QString articulos =
            QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, COALESCE(ArticulosFac.cereal, 0) AS Cereal, "
                           "COALESCE(ArticulosFac.artvence, 0) AS Artvence, SUM(%1) AS Cantidad, ROUND(SUM(%1) / AVG(%2), 1) AS bultos, "
                           "SUM(%3) AS Kilos, OT_Marcas.Nombre AS nommarc, Seccion.Nombre AS nomsecion, LineaArt.Nombre AS nomlinea")
                .arg(CantidadFirmada, Bulto, KilosFirmados) +
            Renglones(false, QStringLiteral("INNER")) + base +
            QStringLiteral(" GROUP BY detfac.codart_d, ArticulosFac.Nombre, COALESCE(ArticulosFac.cereal, 0), COALESCE(ArticulosFac.artvence, 0), "
                           "OT_Marcas.Nombre, Seccion.Nombre, LineaArt.Nombre ORDER BY OT_Marcas.Nombre, ArticulosFac.Nombre");
        // The same figures split by vendor. Vouchers without a vendor get code 0, which the extra
        // row of the vendor list matches later. The Vendedores join sits between Renglones and
        // base because base starts with the WHERE.
        const QString porVendedor =
            QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, COALESCE(ArticulosFac.cereal, 0) AS Cereal, "
                           "SUM(%1) AS Cantidad, ROUND(SUM(%1) / AVG(%2), 1) AS bultos, SUM(%3) AS Kilos, OT_Marcas.Nombre AS nommarc, "
                           "Seccion.Nombre AS nomsecion, LineaArt.Nombre AS nomlinea, COALESCE(Vendedores.Codigo, 0) AS CODVEN, "
                           "COALESCE(Vendedores.Nombre, 'SIN VENDEDOR') AS NOMVEN")
                .arg(CantidadFirmada, Bulto, KilosFirmados) +
            Renglones(false, QStringLiteral("INNER")) + QStringLiteral(" LEFT JOIN Vendedores ON cabfac.codven_c = Vendedores.Vendedorid") + base +
            QStringLiteral(" GROUP BY detfac.codart_d, ArticulosFac.Nombre, COALESCE(ArticulosFac.cereal, 0), OT_Marcas.Nombre, Seccion.Nombre, "
                           "LineaArt.Nombre, COALESCE(Vendedores.Codigo, 0), COALESCE(Vendedores.Nombre, 'SIN VENDEDOR') "
                           "ORDER BY COALESCE(Vendedores.Codigo, 0), OT_Marcas.Nombre, ArticulosFac.Nombre");
        // One row per voucher. The amount is a voucher total, so it is grouped and not summed;
        // adding it up would count it once per line. For bultos the unsigned units are divided
        // first and the sign is applied after rounding.
        const QString comprobantes =
            QStringLiteral("SELECT Clientes.NroCtaCte AS nroctacte, Clientes.Nombre AS nomcli, COALESCE(Clientes.NombreFantasia, '') AS direntr, "
                           "cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, SUM(%1) AS cantidad, SUM(%2) AS kilos, "
                           "ROUND(SUM(detfac.cantid_d) / AVG(%3), 1) * %4 AS bultos, totfac.totall_t * %4 AS importe, cabfac.leyend_c")
                .arg(CantidadFirmada, KilosFirmados, Bulto, Signo) +
            Renglones(true, QStringLiteral("INNER")) + base +
            QStringLiteral(" GROUP BY Clientes.NroCtaCte, Clientes.Nombre, Clientes.NombreFantasia, cabfac.tipooo_c, cabfac.letraa_c, "
                           "cabfac.sucurs_c, cabfac.numero_c, totfac.totall_t, cabfac.leyend_c "
                           "ORDER BY Clientes.Nombre, cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c");
        // Each title ends in a space because the suffix is appended directly to it. The second
        // text is the key the filter compares with.
        static const std::vector<std::pair<QString, QString>> familias{
            {QStringLiteral("SALIDA DE PRODUCTOS POR REPARTO PARA EL CAMION - PRODUCTOS NO CONGELADOS "), QStringLiteral("comun")},
            {QStringLiteral("SALIDA DE PRODUCTOS POR REPARTO PARA EL CAMION - PRODUCTOS CONGELADOS "), QStringLiteral("congelado")},
            {QStringLiteral("SALIDA DE PRODUCTOS POR REPARTO PARA EL CAMION - PRODUCTOS SECOS "), QStringLiteral("seco")}};

        Recordset repartos = GetRs(QStringLiteral("SELECT SeccionId FROM Secciones WHERE estado <> 'B' ORDER BY SeccionId"));
        // Left empty here and loaded the first time a route needs it, then kept for the rest of
        // the routes.
        Recordset vendedores;
        for (; !repartos.Eof(); repartos.MoveNext()) {
            const qint64 reparto = repartos.Valor(0).toLongLong();
            const QString leyenda = QStringLiteral("Reparto: ") + QString::number(reparto);
            // Starts from a fresh copy on each turn, so routes do not pile up: planillas 5 and 7
            // with route 3 bind 5, 7, 3.
            Valores v = vp;
            v << reparto;

            Recordset rs = GetRs(articulos, v);
            // Read before any filter is applied, because afterwards the end-of-rows state would
            // describe the filtered view and not the whole route.
            const bool hayArticulos = !rs.Eof();
            for (const auto& [titulo, clase] : familias) {
                // Plain bool copies are made because C++17 does not let a lambda capture the names
                // of a structured binding.
                const bool congelado = clase == QLatin1String("congelado"), seco = clase == QLatin1String("seco");
                const bool hay = Filtrar(rs, [congelado, seco](const Recordset& r) {
                    const int cereal = Entero(r, "Cereal"), vence = Entero(r, "Artvence");
                    // With flags of 0 and 1 an article lands in exactly one family. Cereal 1 is
                    // frozen whatever artvence says; cereal 0 goes to dry when artvence is 1 and
                    // to common when it is 0.
                    return congelado ? cereal == 1 : seco ? vence == 1 && cereal == 0 : cereal == 0 && vence == 0;
                });
                if (hay) HojaArticulos(rs, titulo + sufijo, strzona, leyenda);
            }

            // The split by vendor is made only for pollos, and a route without articles avoids the
            // extra query.
            if (pollos && hayArticulos) {
                Recordset rv = GetRs(porVendedor, v);
                // The UNION adds one row with code 0 for vouchers without a vendor, provided a
                // vendor with code 1 exists to select it from; duplicates are merged by the UNION.
                // The final order is by Vendedorid.
                if (vendedores.IsNothing())
                    vendedores = GetRs(QStringLiteral("SELECT Vendedorid, Codigo, Nombre FROM Vendedores "
                                                      "UNION SELECT 0, 0, 'SIN VENDEDORES' FROM Vendedores WHERE Codigo = 1 ORDER BY 1"));
                // The list is shared between routes and the previous one left it at the end, so it
                // must be rewound.
                for (vendedores.MoveFirst(); !vendedores.Eof(); vendedores.MoveNext()) {
                    // Matching goes by Codigo, the column the article query returns as CODVEN, and
                    // not by Vendedorid.
                    const qint64 codigo = vendedores.Valor(1).toLongLong();
                    const QString nombre = vendedores.Valor(2).toString().trimmed();
                    if (Filtrar(rv, [codigo](const Recordset& r) { return r.Valor(QStringLiteral("CODVEN")).toLongLong() == codigo; }))
                        HojaArticulos(rv, QStringLiteral("SALIDA DE PRODUCTOS POR VENDEDOR PARA EL CAMION - VENDEDOR ") + nombre +
                                              QStringLiteral(" - ") + sufijo,
                                      strzona, QStringLiteral("Vendedor: ") + nombre);
                }
            }

            Recordset rc = GetRs(comprobantes, v);
            if (!rc.Eof()) {
                clsReportServer srv;
                // Must run before the report is shown: it fills cells of the same report object
                // and removes its filters from rc. For pollos the query returns only RS vouchers,
                // so only row 5 gets figures while the other rows keep just their legend.
                TotalesPorTipo(srv, rc, {QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("PS"), QStringLiteral("PE"),
                                         QStringLiteral("RS"), QStringLiteral("ND")},
                               true, {{3, QStringLiteral("Bultos")}, {4, QStringLiteral("KILOS")}, {5, QStringLiteral("IMPORTE")}});
                Encabezado(srv, 4210, strzona, leyenda + QLatin1Char(' ') + sufijo);
                srv.ShowReportRS(4210, rc, true);
            }

            // The added route condition comes after the planilla condition, the same order as the
            // values in v. It runs even when the route had no vouchers above, as HojaPesaje checks
            // for rows by itself.
            HojaPesaje(tiposControl, planillas + QStringLiteral(" AND COALESCE(Clientes.SeccionId, 0) = ?"), v, strzona,
                       leyenda + QLatin1Char(' ') + sufijo);
        }
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | GetResumenCamionPlanilla"))
}

// Prints one set of sheets for all the chosen planillas together, optionally narrowed to a vendor
// or a route. Sheets without rows are skipped. It uses LEFT joins to the routes, so clients
// without one are included unless SeccId filters them out.
void clsFacturador::GetResumenCamionPlanilla2(const QString& Zona, const QString& strzona, qint16 Orden, qint16 VendId, qint16 SeccId,
                                              bool SeparaCongelado, bool Dto100) {
    try {
        Valores v;
        const QString planillas = LeerLista(Zona).condicion(QStringLiteral("cabfac.PlanillaId_C"), v);
        QString condiciones = QStringLiteral(" WHERE Clientes.NroCtaCte <> 99999 AND cabfac.tipooo_c IN ('FC','PS','NC','PE') "
                                             "AND cabfac.estado_c <> 'B'") +
                              planillas;
        // Zero or a negative number means no filter. The text and its value are added together
        // here and below, which keeps v in the order of the placeholders.
        if (VendId > 0) {
            condiciones += QStringLiteral(" AND cabfac.codven_c = ?");
            v << VendId;
        }
        if (SeccId > 0) {
            condiciones += QStringLiteral(" AND Clientes.SeccionId = ?");
            v << SeccId;
        }
        // A column name cannot be a bound value, so it goes into the SQL as text; it can only be
        // one of these two constants.
        const QString orden = Orden == 1 ? QStringLiteral("OT_Marcas.Nombre") : QStringLiteral("Seccion.Nombre");
        // Builds the article query with an extra condition placed just before the GROUP BY. That
        // condition must not hold placeholders, because every use runs with the same v.
        const auto articulos = [&](const QString& mas) {
            // Kilos2 is the theoretical weight, signed units times the article's Peso (10 units of
            // 1.5 give 15.00), next to Kilos, which adds up canti2_d. MAX picks the single pack
            // size and weight of the article, as the grouping is by article id.
            return QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, COALESCE(ArticulosFac.cereal, 0) AS Cereal, "
                                  "SUM(%1) AS Cantidad, ROUND(SUM(%1) / MAX(%2), 1) AS bultos, ROUND(SUM(%1) * MAX(%3), 2) AS Kilos2, "
                                  "SUM(%4) AS Kilos, OT_Marcas.Nombre AS nommarc, Seccion.Nombre AS nomsecion, LineaArt.Nombre AS nomlinea")
                       .arg(CantidadFirmada, Bulto, Peso, KilosFirmados) +
                   Renglones(false, QStringLiteral("LEFT")) + condiciones + mas +
                   QStringLiteral(" GROUP BY ArticulosFac.ArticuloFacId, detfac.codart_d, ArticulosFac.Nombre, COALESCE(ArticulosFac.cereal, 0), "
                                  "OT_Marcas.Nombre, Seccion.Nombre, LineaArt.Nombre ORDER BY %1, LineaArt.Nombre, ArticulosFac.Nombre")
                       .arg(orden);
        };
        const QString todas = QStringLiteral("SALIDA DE PRODUCTOS POR REPARTO PARA EL CAMION - ");

        Recordset rs = GetRs(articulos(QString()), v);
        if (SeparaCongelado) {
            // One query feeds both sheets: the second filter replaces the first, so the recordset
            // is not read from the database again.
            if (Filtrar(rs, [](const Recordset& r) { return Entero(r, "Cereal") == 0; }))
                HojaArticulos(rs, todas + QStringLiteral("PRODUCTOS COMUNES"), strzona, QString());
            if (Filtrar(rs, [](const Recordset& r) { return Entero(r, "Cereal") == 1; }))
                HojaArticulos(rs, todas + QStringLiteral("PRODUCTOS FRIO/CONGELADOS"), strzona, QString());
        } else if (!rs.Eof()) {
            HojaArticulos(rs, todas + QStringLiteral("TODOS LOS PRODUCTOS"), strzona, QString());
        }

        if (Dto100) {
            // Fixed text without placeholders, so both the grouped and the detailed query can run
            // with v as it stands.
            const QString alCien = QStringLiteral(" AND detfac.dtorgo_d = -100");
            Recordset r100 = GetRs(articulos(alCien), v);
            if (!r100.Eof()) HojaArticulos(r100, QStringLiteral("SALIDA DE PRODUCTOS AL 100%"), strzona, QString());
            // One row per voucher line with no grouping, so the same article can appear several
            // times. The voucher reference joins type, letter, branch and number with hyphens.
            const QString detalle =
                QStringLiteral("SELECT Clientes.NroCtaCte AS nroctacte, Clientes.Nombre AS nomcli, cabfac.tipooo_c, cabfac.letraa_c, "
                               "cabfac.sucurs_c, cabfac.numero_c, cabfac.fecemi_c, detfac.dtorgo_d, "
                               "cabfac.tipooo_c || '-' || cabfac.letraa_c || '-' || %1 || '-' || %2 AS comprobante, "
                               "detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, COALESCE(ArticulosFac.cereal, 0) AS Cereal, "
                               "%3 AS Cantidad, ROUND(%3, 1) AS bultos, %4 AS Kilos, OT_Marcas.Nombre AS nommarc, "
                               "Seccion.Nombre AS nomsecion, LineaArt.Nombre AS nomlinea")
                    .arg(Relleno(QStringLiteral("cabfac.sucurs_c"), 4), Relleno(QStringLiteral("cabfac.numero_c"), 8), CantidadFirmada,
                         KilosFirmados) +
                Renglones(false, QStringLiteral("LEFT")) + condiciones + alCien +
                QStringLiteral(" ORDER BY Clientes.Nombre, cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, "
                               "cabfac.fecemi_c, ArticulosFac.Nombre");
            Recordset rd = GetRs(detalle, v);
            if (!rd.Eof()) {
                clsReportServer srv;
                // Encabezado sets no title, so it is given here before the shared fields.
                srv.AgregarDatosReporte(QStringLiteral("lblTitle_423"), QStringLiteral("SALIDA DE PRODUCTOS AL 100% DETALLADO"));
                Encabezado(srv, 423, strzona, QString());
                srv.ShowReportRS(423, rd, true);
            }
        }

        // Here bultos are worked out line by line and then added: 24 units in packs of 12 plus 10
        // in packs of 10 give 3. Lines without a pack size or weight give NULL, which SUM skips,
        // so they add nothing to bultos or kilos2.
        const QString comprobantes =
            QStringLiteral("SELECT Clientes.NroCtaCte AS nroctacte, Clientes.Nombre AS nomcli, COALESCE(Clientes.NombreFantasia, '') AS direntr, "
                           "cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, Vendedores.Nombre AS nomven, "
                           "SUM(%1) AS cantidad, SUM(%2) AS kilos, SUM(detfac.cantid_d / %3 * %4) AS bultos, "
                           "SUM(detfac.cantid_d * %5 * %4) AS kilos2, totfac.totall_t * %4 AS importe")
                .arg(CantidadFirmada, KilosFirmados, Bulto, Signo, Peso) +
            Renglones(true, QStringLiteral("LEFT")) + QStringLiteral(" LEFT JOIN Vendedores ON cabfac.codven_c = Vendedores.Vendedorid") +
            condiciones +
            QStringLiteral(" GROUP BY Clientes.NroCtaCte, Clientes.Nombre, Clientes.NombreFantasia, cabfac.tipooo_c, cabfac.letraa_c, "
                           "cabfac.sucurs_c, cabfac.numero_c, Vendedores.Nombre, totfac.totall_t ORDER BY Clientes.Nombre, cabfac.tipooo_c, "
                           "cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c");
        Recordset rc = GetRs(comprobantes, v);
        if (!rc.Eof()) {
            clsReportServer srv;
            // With contar off, cell 2 is free and takes the sum of Cantidad instead of a voucher
            // count. The four types match the ones the conditions let through.
            TotalesPorTipo(srv, rc, {QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("PS"), QStringLiteral("PE")}, false,
                           {{2, QStringLiteral("Cantidad")},
                            {3, QStringLiteral("Bultos")},
                            {4, QStringLiteral("KILOS")},
                            {5, QStringLiteral("IMPORTE")},
                            {6, QStringLiteral("kilos2")}});
            Encabezado(srv, 4210, strzona, QString());
            srv.ShowReportRS(4210, rc, true);
        }

        Valores vp;
        // The planilla condition is built again with its own values because v may also hold the
        // vendor and route, which have no placeholder in this SQL. The weighing sheet thus depends
        // on the planillas alone.
        const QString soloPlanillas = LeerLista(Zona).condicion(QStringLiteral("cabfac.PlanillaId_C"), vp);
        HojaPesaje(QStringLiteral(" AND cabfac.tipooo_c IN ('FC','PS')"), soloPlanillas, vp, strzona, QString());
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | GetResumenCamionPlanilla2"))
}

// Registers three commands under the tools menu, each with its list of questions and the call that
// uses the answers. Answers are read by position from 0, so inserting or moving a question means
// changing the indexes in its handler.
ERP_REGISTRAR {
    const auto lista = [](const char* pregunta) { return Palabras::Texto(QString::fromUtf8(pregunta)); };
    Palabras::Registrar(QStringLiteral("RESUMEN_CAMION"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta")),
                         lista("Repartos separados por comas (0 = todos)"), Palabras::Texto(QStringLiteral("Título de los repartos")),
                         Palabras::SiNo(QStringLiteral("¿Facturas y salidas? (No = remitos)"))},
                        [](const Palabras::Respuestas& r) {
                            // Positions 0 and 1 are dates, 2 and 3 texts and 4 the yes/no answer;
                            // each getter has to fit the kind of question at that position.
                            clsFacturador().GetResumenCamionFC(r.Fecha(0), r.Fecha(1), r.Texto(2), r.Texto(3), r.SiNo(4));
                        });
    Palabras::Registrar(QStringLiteral("CAMION_PLANILLAS"), QStringLiteral("mnuHerramientas"),
                        {lista("Planillas separadas por comas (0 = todas)"), Palabras::Texto(QStringLiteral("Título de las planillas")),
                         Palabras::Entero(QStringLiteral("Sección (1 = pollos, otra = preventa)"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().GetResumenCamionPlanilla(r.Texto(0), r.Texto(1), r.Entero16(2)); });
    Palabras::Registrar(QStringLiteral("CAMION_PLANILLAS2"), QStringLiteral("mnuHerramientas"),
                        {lista("Planillas separadas por comas (0 = todas)"), Palabras::Texto(QStringLiteral("Título de las planillas")),
                         Palabras::Entero(QStringLiteral("Orden (1 = por marca, otro = por sección)")),
                         Palabras::Entero(QStringLiteral("Vendedor (0 = todos)")), Palabras::Entero(QStringLiteral("Reparto (0 = todos)")),
                         Palabras::SiNo(QStringLiteral("¿Separar los congelados?")), Palabras::SiNo(QStringLiteral("¿Listar los entregados al 100 %?"))},
                        [](const Palabras::Respuestas& r) {
                            // The three numbers are read as 16-bit values to fit the qint16
                            // parameters, in the order sort, vendor, route.
                            clsFacturador().GetResumenCamionPlanilla2(r.Texto(0), r.Texto(1), r.Entero16(2), r.Entero16(3),
                                                                      r.Entero16(4), r.SiNo(5), r.SiNo(6));
                        });
}
