// ClsCompras: resumen de compras (95, 550, 5510), planillas de combustible (556) y ficha de stock
// de un artículo (513). Una consulta por resumen, con los valores ligados.
#include "articles/ClsCompras.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basGeneral.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QDateTime>
#include <vector>

using namespace basConexiones;

namespace {

// Builds the purchase summaries, the two fuel sheets and the stock card, and shows them as
// reports. The functions that return data run the query and shape the rows; their Get counterparts
// call them, show a message when there are no rows, and send failures to the error report. SQL
// text and bound values are assembled side by side, so values must be added in the order in which
// their question marks appear. At the end, report 513 gets the routines that carry its running
// balance, and the command words ask for the parameters and call the Get methods.
const QString SinRegistros = QStringLiteral("No hay registros para mostrar");

// Fecha mínima de la ficha cuando el stock inicial no tiene fecha o se pide el historial.
const QDate InicioHistorial(1900, 1, 1);

qint64 EnteroResumen(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// Una lista de enteros de un valor de la instalación ("25,27"); la omisión si el valor no es una
// lista de enteros.
QList<qint64> ListaEnteros(const QString& clave, const QString& omision) {
    const auto leer = [](const QString& texto, QList<qint64>& l) {
        // The list is cleared on entry because a failed first attempt may have left numbers in it:
        // "25,x" stores 25 before it stops at x, and the default is then read into the same list.
        l.clear();
        for (const QString& p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 n = p.trimmed().toLongLong(&ok);
            // One bad item rejects the whole setting, so a half-read list is not used. Blank items
            // are skipped: "25,,27" gives 25 and 27.
            if (!ok) return false;
            l << n;
        }
        return !l.isEmpty();
    };
    QList<qint64> l;
    // A setting with no numbers at all also counts as invalid and falls back to the default.
    if (leer(basGeneral::OpcionInstalacion(clave, omision), l)) return l;
    leer(omision, l);
    return l;
}

// "?, ?, ?" con los valores agregados a `v`.
QString Marcas(const QList<qint64>& lista, Valores& v) {
    // For 25 and 27 it returns "?, ?" and appends both numbers to v. Values whose marks come
    // earlier in the SQL must already be in v. An empty list would give an empty IN, so the caller
    // checks that first.
    QStringList m;
    for (qint64 n : lista) {
        m << QStringLiteral("?");
        v << n;
    }
    return m.join(QStringLiteral(", "));
}

// Gives texts such as "A12-818". It expects the purchases table under the alias c, and missing
// parts count as empty text or 0 so that a NULL does not blank the whole number.
QString NumeroComprobanteCompra() {
    return QStringLiteral("COALESCE(c.Letra, '') || CAST(COALESCE(c.Prefijo, 0) AS VARCHAR(12)) || '-' || "
                          "CAST(COALESCE(c.Nro, 0) AS VARCHAR(12))");
}

// FROM y WHERE comunes de las compras: fechas y los filtros que no son 0.
QString DesdeCompras(const QDate& desde, const QDate& hasta, qint64 articulo, qint64 proveedor, qint64 compra, Valores& v) {
    // The text ends inside the WHERE, so callers can add more conditions with AND, or go on to
    // GROUP BY or ORDER BY. The aliases c, d, a and cl are fixed here and used by the column
    // lists. The inner joins leave out lines without a known article or supplier.
    QString s = QStringLiteral(" FROM Compras c INNER JOIN ComprasDetalle d ON c.CompraId = d.CompraId "
                               "INNER JOIN ArticulosFac a ON d.ArticuloId = a.ArticuloFacId "
                               "INNER JOIN Clientes cl ON c.ProveedorId = cl.ClienteId WHERE %1 >= ? AND %1 <= ?")
                    .arg(SoloFecha(QStringLiteral("c.FComprobante")));
    // The two dates go first because their marks do; the optional filters below add text and value
    // together to keep that match.
    v << desde << hasta;
    if (articulo != 0) {
        s += QStringLiteral(" AND d.ArticuloId = ?");
        v << articulo;
    }
    if (proveedor != 0) {
        s += QStringLiteral(" AND c.ProveedorId = ?");
        v << proveedor;
    }
    if (compra != 0) {
        s += QStringLiteral(" AND c.CompraId = ?");
        v << compra;
    }
    return s;
}

// Quantities of type 3 come out negative, so 5 units returned show as -5, while prices and header
// amounts keep their sign. The header amounts repeat on each line of the same purchase.
QString ColumnasDetalleCompras() {
    return QStringLiteral("cl.Nombre AS Cliente, c.FComprobante, c.Letra, %1 AS NroComprobante, a.Codigo, a.Nombre AS Articulo, "
                          "CASE WHEN c.TipoComprobanteId <> 3 THEN d.Cantidad ELSE -d.Cantidad END AS Cantidad, "
                          "d.Dto1, d.Dto2, d.Dto3, d.Dto4, d.Dto5, d.PrecioCompra, d.Margen, d.PrecioVenta, c.MontoGravado, "
                          "c.MontoExento, c.MontoDto, c.MontoInscripto, c.MontoNoInscripto, c.MontoImpInterno, c.MontoNeto, "
                          "c.MontoPagar, c.CondicionPago, c.NCAplicada")
        .arg(NumeroComprobanteCompra());
}

// Los tres artículos de las planillas de combustible: litros, odómetro y tanque lleno.
struct ArticulosCombustible {
    // Zero means that the article has not been determined.
    qint64 litros = 0, odometro = 0, tanque = 0;
};

ArticulosCombustible ArticulosFijosCombustible() {
    const QList<qint64> ids = ListaEnteros(QStringLiteral("CombustibleArticulos"), QStringLiteral("250,778,779"));
    ArticulosCombustible a;
    // The order of the setting gives each id its role: litres, odometer, full tank. A valid list
    // with fewer than three numbers leaves the three ids at 0.
    if (ids.size() >= 3) a = {ids.at(0), ids.at(1), ids.at(2)};
    return a;
}

// Por código (los de la instalación, 100, 101 y 102), salvo con los artículos fijos.
ArticulosCombustible ArticulosCombustiblePorCodigo() {
    // With the option on, the setting holds article ids and no lookup by code is needed; this is
    // the same source that the first fuel sheet uses.
    if (Opcion(QStringLiteral("OpcionCombustibleArticulosFijos"))) return ArticulosFijosCombustible();
    const QList<qint64> codigos = ListaEnteros(QStringLiteral("CombustibleCodigos"), QStringLiteral("100,101,102"));
    ArticulosCombustible a;
    if (codigos.size() < 3) return a;
    Recordset r = GetRs(QStringLiteral("SELECT ArticuloFacId, Codigo FROM ArticulosFac WHERE Codigo IN (?, ?, ?)"),
                        {codigos.at(0), codigos.at(1), codigos.at(2)});
    // The query has no ORDER BY, so each row is assigned by comparing its code and not by its
    // position.
    for (; !r.Eof(); r.MoveNext()) {
        const qint64 codigo = EnteroResumen(r.Valor(1)), id = EnteroResumen(r.Valor(0));
        if (codigo == codigos.at(0)) a.litros = id;
        else if (codigo == codigos.at(1)) a.odometro = id;
        else if (codigo == codigos.at(2)) a.tanque = id;
    }
    // The sheet needs the three roles, so one code without an article is enough to stop with a
    // message that names the codes to look for.
    if (a.litros == 0 || a.odometro == 0 || a.tanque == 0)
        throw ErrorErp::Negocio(QStringLiteral("Faltan los artículos de combustible (códigos %1, %2 y %3)")
                                    .arg(codigos.at(0))
                                    .arg(codigos.at(1))
                                    .arg(codigos.at(2)));
    return a;
}

// Describes one column of an in-memory recordset. The columns have to be added before the first
// AddNew, and their order matters where the sheet is filled by position.
void CampoPlanilla(Recordset& rs, const char* nombre, int tipo, int largo = 8) {
    InfoCampo i;
    i.Name = QString::fromLatin1(nombre);
    i.Type = tipo;
    i.DefinedSize = largo;
    rs.AgregarCampo(i);
}

void MostrarReporte(int numero, Recordset rs, const QDate& desde, const QDate& hasta, const QString& nombreDesde,
                    const QString& nombreHasta, const QList<std::pair<QString, QString>>& extras = {}) {
    // The names of the two date controls come from the caller because report 513 uses different
    // ones from the others. Extra pairs, such as the averages of the second fuel sheet, are passed
    // the same way, as control name and text.
    clsReportServer srv;
    srv.AgregarDatosReporte(nombreDesde, desde.toString(Formato::FechaCorta));
    srv.AgregarDatosReporte(nombreHasta, hasta.toString(Formato::FechaCorta));
    for (const auto& [n, t] : extras) srv.AgregarDatosReporte(n, t);
    srv.ShowReportRS(numero, rs, true);
}

} // namespace

// ---- resumen de compras

Recordset ClsCompras::ResumenCompras(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                                     qint64 compraid, bool Resumen) {
    Valores v;
    // Must run as its own statement before GetRs, because it fills v while building the text.
    const QString desde = DesdeCompras(dteFechaDesde, dteFechaHasta, lngArticuloId, lngClienteid, compraid, v);
    // The type is part of the grouping, so invoices and type 3 vouchers of one article come out as
    // separate rows: 10 and -2 units at 100 give amounts of 1000 and -200. The average price is
    // per line and not weighted by quantity: 10 units at 100 and 1 at 200 average 150.
    if (Resumen)
        return GetRs(QStringLiteral("SELECT cl.Nombre AS Cliente, a.Codigo, a.Nombre AS Articulo, "
                                    "CASE WHEN c.TipoComprobanteId <> 3 THEN SUM(d.Cantidad) ELSE -SUM(d.Cantidad) END AS Cantidad, "
                                    "SUM(COALESCE(d.PrecioCompra, 0) * CASE WHEN c.TipoComprobanteId <> 3 THEN d.Cantidad "
                                    "ELSE -d.Cantidad END) AS Monto, ROUND(AVG(d.PrecioCompra), 4) AS PrecioPromedio") +
                         desde +
                         QStringLiteral(" GROUP BY cl.Nombre, a.Codigo, a.Nombre, c.TipoComprobanteId ORDER BY cl.Nombre, a.Nombre, "
                                        "c.TipoComprobanteId"),
                     v);
    // Por proveedor y, dentro de él, por fecha y comprobante (letra, punto de venta y número como
    // números: el texto "A12-4471" iría antes que "A12-818").
    return GetRs(QStringLiteral("SELECT ") + ColumnasDetalleCompras() + desde +
                     QStringLiteral(" ORDER BY cl.Nombre, %1, COALESCE(c.Letra, ''), COALESCE(c.Prefijo, 0), COALESCE(c.Nro, 0), "
                                    "d.CompraDetalleId")
                         .arg(SoloFecha(QStringLiteral("c.FComprobante"))),
                 v);
}

void ClsCompras::GetResumenCompras(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                                   qint64 compraid, bool Resumen) {
    try {
        Recordset rs = ResumenCompras(dteFechaDesde, dteFechaHasta, lngArticuloId, lngClienteid, compraid, Resumen);
        // Tested before the letter is read below, since that needs a current row.
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistros, Dialogos::Aceptar);
            return;
        }
        int reporte = 5510;
        // The letter of the first row chooses the report for the whole list. When a single
        // purchase is printed, its rows all share that letter.
        if (!Resumen) reporte = EsOrden(rs.Valor(QStringLiteral("Letra")).toString()) ? 550 : 95;
        MostrarReporte(reporte, rs, dteFechaDesde, dteFechaHasta, QStringLiteral("FLdDesde"), QStringLiteral("FLdHasta"));
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsCompras | GetResumenCompras"), 0);
    }
}

// Spaces and case don't matter, so " oc " is an order as well. Recording, voiding and the choice
// of report all ask here.
bool ClsCompras::EsOrden(const QString& letra) { return letra.trimmed().compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0; }

// ---- combustible, primera forma: por períodos de tanque lleno

Recordset ClsCompras::ResumenCombustible(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid) {
    const ArticulosCombustible art = ArticulosFijosCombustible();
    Valores v;
    const QString desde = DesdeCompras(dteFechaDesde, dteFechaHasta, 0, lngClienteid, compraid, v);
    // Five values for five marks: three for the IN, then full tank and odometer again for the CASE
    // that sorts them.
    v << art.litros << art.odometro << art.tanque << art.tanque << art.odometro;
    // Within a supplier and date the sort puts the full tank first, then the odometer, then the
    // litres. The loop below depends on it: a full tank closes the period before it, and the
    // reading that belongs to it has to be the next row.
    Recordset q = GetRs(QStringLiteral("SELECT cl.Nombre AS Cliente, c.FComprobante, a.Nombre AS Articulo, d.Cantidad, d.ArticuloId") + desde +
                            QStringLiteral(" AND d.ArticuloId IN (?, ?, ?) ORDER BY cl.Nombre, c.FComprobante, "
                                           "CASE WHEN d.ArticuloId = ? THEN 0 WHEN d.ArticuloId = ? THEN 1 ELSE 2 END, c.CompraId, d.Nro"),
                        v);
    // The sheet is built in memory because it mixes stored rows with computed totals.
    Recordset hoja = Recordset::Nuevo();
    CampoPlanilla(hoja, "CLIENTE", Ado::adWChar, 100);
    CampoPlanilla(hoja, "ARTICULO", Ado::adWChar, 100);
    CampoPlanilla(hoja, "CANTIDAD", Ado::adCurrency);
    CampoPlanilla(hoja, "FECHA", Ado::adWChar, 100);
    struct Fila {
        QString cliente, articulo;
        QDate fecha;
        Importe cantidad;
        qint64 id;
    };
    // The rows are copied to a vector because the loop has to look at the next one before deciding
    // what to do with the current one.
    std::vector<Fila> filas;
    for (; !q.Eof(); q.MoveNext())
        filas.push_back({q.Valor(0).toString().trimmed(), q.Valor(2).toString().trimmed(), q.Valor(1).toDate(), Importe::Desde(q.Valor(3)),
                         EnteroResumen(q.Valor(4))});
    // Writes by position, so it depends on the columns being added in the order client, article,
    // quantity, date.
    const auto agregar = [&hoja](const QString& cliente, const QString& articulo, const QVariant& cantidad, const QString& fecha) {
        hoja.AddNew();
        hoja.Fields(0).SetValue(cliente);
        hoja.Fields(1).SetValue(articulo);
        hoja.Fields(2).SetValue(cantidad);
        hoja.Fields(3).SetValue(fecha);
    };
    // Both values live across rows: the litres since the last full tank, and the reading taken at
    // that tank.
    Importe litros, ultimaLectura;
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        // The bound is checked before looking ahead, so a full tank in the last row has no reading
        // after it.
        const bool sigueOdometro = i + 1 < filas.size() && filas[i + 1].id == art.odometro;
        if (f.id == art.tanque) {
            // A full tank that opens the sheet has no period behind it, so it writes no totals.
            if (hoja.RecordCount() > 0) {
                agregar(f.cliente, QStringLiteral(" * * * Total de Consumo"), QVariant::fromValue(litros), QString());
                if (sigueOdometro) {
                    const Fila& o = filas[i + 1];
                    // With a last reading of 10000 and a new one of 10500 the distance is 500. If
                    // 40 litres were loaded in between, the average row shows 40 / 500 = 0.0800,
                    // litres per kilometre, whereas the second sheet works per 100.
                    const Importe distancia = o.cantidad - ultimaLectura;
                    agregar(o.cliente, QStringLiteral(" * * * Total Kilómetros"), QVariant::fromValue(distancia), QString());
                    // Sin distancia no hay promedio (no se divide por cero).
                    if (!distancia.EsCero())
                        agregar(o.cliente, QStringLiteral(" * * * Consumo Promedio"), QVariant::fromValue(litros.Dividir(distancia, 4, Importe::Mitades::AlPar)), QString());
                }
            }
            // Reset after the totals are written, so litres that come after this tank belong to
            // the next period.
            litros = Importe();
            // The full tank row is a marker, so its quantity stays null and not 0.
            agregar(f.cliente, f.articulo, QVariant(), f.fecha.toString(Formato::FechaCorta));
            if (sigueOdometro) {
                // Advancing i here consumes the odometer row, which has now been written. An
                // odometer row that does not follow a full tank matches neither branch of the loop
                // and adds nothing to the sheet.
                const Fila& o = filas[++i];
                agregar(o.cliente, QStringLiteral(" * ") + o.articulo, QVariant::fromValue(o.cantidad), o.fecha.toString(Formato::FechaCorta));
                ultimaLectura = o.cantidad;
            }
        } else if (f.id == art.litros) {
            // Fuel rows are both listed and added up; the sum appears when the next full tank
            // closes the period.
            litros += f.cantidad;
            agregar(f.cliente, QStringLiteral(" * * ") + f.articulo, QVariant::fromValue(f.cantidad), f.fecha.toString(Formato::FechaCorta));
        }
    }
    // Adding rows leaves the cursor at the end, and the report has to start from the first one.
    if (hoja.RecordCount() > 0) hoja.MoveFirst();
    return hoja;
}

void ClsCompras::GetResumenCombustible(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid) {
    try {
        Recordset hoja = ResumenCombustible(dteFechaDesde, dteFechaHasta, lngClienteid, compraid);
        if (hoja.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistros, Dialogos::Aceptar);
            return;
        }
        MostrarReporte(556, hoja, dteFechaDesde, dteFechaHasta, QStringLiteral("FLdDesde"), QStringLiteral("FLdHasta"));
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsCompras | GetResumenCombustible"), 0);
    }
}

// ---- combustible, segunda forma: un renglón por comprobante

ClsCompras::PlanillaCombustible ClsCompras::ResumenCombustibleII(const QDate& dteFechaDesde, const QDate& dteFechaHasta,
                                                                 qint64 lngClienteid, qint64 compraid) {
    const ArticulosCombustible art = ArticulosCombustiblePorCodigo();
    Valores v;
    const QString desde = DesdeCompras(dteFechaDesde, dteFechaHasta, 0, lngClienteid, compraid, v);
    // The order of these three is free, as they all feed the same IN; what counts is that they
    // come after the values added by DesdeCompras.
    v << art.litros << art.odometro << art.tanque;
    // Sorting by purchase id after supplier and date keeps the lines of one voucher together,
    // which the grouping below needs. Line number comes last, so among fuel lines with the same
    // code the highest number is read last.
    Recordset q = GetRs(QStringLiteral("SELECT c.CompraId, c.ProveedorId, cl.Nombre AS Cliente, c.FComprobante, %1 AS NroComprobante, "
                                       "d.ArticuloId, d.Cantidad, d.PrecioCompra")
                                .arg(NumeroComprobanteCompra()) +
                            desde +
                            QStringLiteral(" AND d.ArticuloId IN (?, ?, ?) ORDER BY cl.Nombre, c.FComprobante, c.CompraId, a.Codigo DESC, d.Nro"),
                        v);
    PlanillaCombustible p;
    // A reference to the recordset inside the result, so filling hoja fills what is returned.
    Recordset& hoja = p.filas;
    hoja = Recordset::Nuevo();
    CampoPlanilla(hoja, "CLIENTEID", Ado::adCurrency);
    CampoPlanilla(hoja, "CLIENTE", Ado::adWChar, 100);
    CampoPlanilla(hoja, "TANQUELLENO", Ado::adWChar, 1);
    for (const char* n : {"KM", "LITROS", "PRECIO", "TOTAL", "CONSUMO"}) CampoPlanilla(hoja, n, Ado::adCurrency);
    CampoPlanilla(hoja, "FECHA", Ado::adDate);
    CampoPlanilla(hoja, "KMTOMADO", Ado::adCurrency);
    CampoPlanilla(hoja, "NROTICKET", Ado::adWChar, 50);

    // Los comprobantes con sus renglones, en orden.
    struct Comprobante {
        // The flags conLectura and conPrecio tell a voucher that lacks the line from one whose
        // reading or price is 0.
        qint64 id = 0, cliente = 0;
        QString nombre, numero;
        QDateTime fecha;
        bool tanque = false;
        bool conLectura = false;
        Importe lectura, litros, total, precio;
        bool conPrecio = false;
    };
    std::vector<Comprobante> comprobantes;
    for (; !q.Eof(); q.MoveNext()) {
        const qint64 id = EnteroResumen(q.Valor(0));
        // Comparing with the last voucher alone is enough because the rows of a purchase arrive
        // together. The header data are taken once, from its first row.
        if (comprobantes.empty() || comprobantes.back().id != id) {
            Comprobante c;
            c.id = id;
            c.cliente = EnteroResumen(q.Valor(1));
            c.nombre = q.Valor(2).toString().trimmed();
            c.fecha = q.Valor(3).toDateTime();
            c.numero = q.Valor(4).toString();
            comprobantes.push_back(c);
        }
        Comprobante& c = comprobantes.back();
        const qint64 articulo = EnteroResumen(q.Valor(5));
        const Importe cantidad = Importe::Desde(q.Valor(6));
        // The presence of the line marks the tank as full; its quantity is not looked at.
        if (articulo == art.tanque) c.tanque = true;
        else if (articulo == art.odometro) {
            c.conLectura = true;
            c.lectura = cantidad;
        } else if (articulo == art.litros) {
            const Importe precio = Importe::Desde(q.Valor(7));
            // Litres and total add up over the fuel lines, but the price keeps that of the last
            // one. With 30 litres at 2.50 and 10 at 3.00 the voucher has 40 litres, a total of 75
            // + 30 = 105 and a price of 3.00.
            c.litros += cantidad;
            // Cada renglón de combustible suma su precio por sus propios litros.
            c.total += Importe::Proporcion(precio, cantidad, Importe(1), 4, Importe::Mitades::AlPar);
            c.precio = precio;
            c.conPrecio = true;
        }
    }

    // These carry over from one voucher to the next. The two sums and the counter feed the
    // averages at the end and are not restarted for each supplier.
    Importe sumaConsumos, sumaPrecios, ultimoPrecio, ultimaLectura, distancia;
    int consumos = 0;
    qint64 clienteAnterior = 0;
    const size_t n = comprobantes.size();
    for (size_t i = 0; i < n; ++i) {
        const Comprobante& c = comprobantes[i];
        // Starting over with each supplier keeps readings of different ones from being subtracted
        // from each other.
        if (c.cliente != clienteAnterior) {
            distancia = Importe();
            ultimaLectura = Importe();
        }
        clienteAnterior = c.cliente;
        if (c.conLectura) {
            // The distance has to be taken before the last reading is replaced on the next line;
            // the other way round it would be 0.
            distancia = c.lectura - ultimaLectura;
            ultimaLectura = c.lectura;
        }
        // A voucher without a fuel line keeps the price of an earlier one, and that is the price
        // shown in its row.
        if (c.conPrecio) ultimoPrecio = c.precio;
        hoja.AddNew();
        hoja.Fields(QStringLiteral("FECHA")).SetValue(c.fecha);
        hoja.Fields(QStringLiteral("NROTICKET")).SetValue(c.numero);
        // Without an odometer line the column stays null, so the report does not show a reading of
        // 0.
        if (c.conLectura) hoja.Fields(QStringLiteral("KMTOMADO")).SetValue(QVariant::fromValue(c.lectura));
        hoja.Fields(QStringLiteral("TANQUELLENO")).SetValue(c.tanque ? QStringLiteral("X") : QString());
        hoja.Fields(QStringLiteral("CLIENTEID")).SetValue(QVariant::fromValue(Importe::Desde(c.cliente)));
        hoja.Fields(QStringLiteral("CLIENTE")).SetValue(c.nombre);
        // First and last refer to the whole sheet. The first row leaves the kilometres blank, and
        // the last leaves litres, price and total blank and adds no price to the average. Neither
        // of them has a consumption figure.
        const bool primero = i == 0, ultimo = i + 1 == n;
        if (!primero) hoja.Fields(QStringLiteral("KM")).SetValue(QVariant::fromValue(distancia));
        if (!ultimo) {
            hoja.Fields(QStringLiteral("LITROS")).SetValue(QVariant::fromValue(c.litros));
            hoja.Fields(QStringLiteral("PRECIO")).SetValue(QVariant::fromValue(ultimoPrecio));
            hoja.Fields(QStringLiteral("TOTAL")).SetValue(QVariant::fromValue(c.total));
            sumaPrecios += ultimoPrecio;
        }
        // The distance is the divisor, so zero must be ruled out before the division.
        if (!distancia.EsCero() && !primero && !ultimo) {
            // Litres per 100 kilometres: 40 litres over 500 give 100 x 40 / 500 = 8.0000.
            const Importe consumo = Importe::Proporcion(Importe(100), c.litros, distancia, 4, Importe::Mitades::AlPar);
            hoja.Fields(QStringLiteral("CONSUMO")).SetValue(QVariant::fromValue(consumo));
            sumaConsumos += consumo;
            ++consumos;
        }
    }
    // With no consumption computed the text stays empty, which also avoids dividing by zero.
    if (consumos > 0) p.consumoPromedio = sumaConsumos.Dividir(Importe::Desde(consumos), 2, Importe::Mitades::AlPar).Texto(2);
    // One is added because the first row contributes a price but no consumption. With four
    // vouchers whose middle two have a distance there are three prices and two consumptions, so
    // the divisor is 3. A single voucher gives 0 / 1, and an empty sheet leaves the text blank.
    if (n > 0) p.precioPromedio = sumaPrecios.Dividir(Importe::Desde(consumos + 1), 4, Importe::Mitades::AlPar).Texto(4);
    if (hoja.RecordCount() > 0) hoja.MoveFirst();
    return p;
}

void ClsCompras::GetResumenCombustibleII(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngClienteid, qint64 compraid) {
    try {
        PlanillaCombustible p = ResumenCombustibleII(dteFechaDesde, dteFechaHasta, lngClienteid, compraid);
        if (p.filas.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistros, Dialogos::Aceptar);
            return;
        }
        // The averages travel as texts for two named controls, since they belong to the whole
        // sheet and not to a row.
        MostrarReporte(556, p.filas, dteFechaDesde, dteFechaHasta, QStringLiteral("FLdDesde"), QStringLiteral("FLdHasta"),
                       {{QStringLiteral("lblconsumopromedio"), p.consumoPromedio}, {QStringLiteral("lblpreciopromedio"), p.precioPromedio}});
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsCompras | GetResumenCombustibleII"), 0);
    }
}

// ---- ficha de stock

Recordset ClsCompras::MovimientosStock(QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                                       qint64 DepositoId, int Historial, Importe* saldoAnterior) {
    if (lngArticuloId == 0) throw ErrorErp::Negocio(QStringLiteral("Debe elegir el artículo"));
    // Ventas de la sección uno por punto de venta (opción de la instalación).
    QList<qint64> puntos;
    if (Opcion(QStringLiteral("OpcionVentasSeccionUnoPorPunto"))) {
        Recordset a = GetRs(QStringLiteral("SELECT SeccionId FROM ArticulosFac WHERE ArticuloFacId = ?"), {lngArticuloId});
        // The points of sale apply just to articles of section 1; for the rest the list stays
        // empty and the normal filters are used.
        if (a.RecordCount() > 0 && EnteroResumen(a.Valor(0)) == 1) {
            const QList<qint64> dos = ListaEnteros(QStringLiteral("PuntosVentaDeposito2"), QStringLiteral("24"));
            const QList<qint64> uno = ListaEnteros(QStringLiteral("PuntosVentaDeposito1"), QStringLiteral("25,27"));
            // With the default settings, depot 2 takes point 24, depot 1 takes 25 and 27, and any
            // other depot value takes the three.
            puntos = DepositoId == 2 ? dos : (DepositoId == 1 ? uno : uno + dos);
        }
    }
    const bool porPunto = !puntos.isEmpty();
    // This option adds the types FC, ND and NC to the sales that count as stock movements; the
    // next one does the same for FC, NC, PC and PN in the old purchases.
    const bool facturasMueven = basFunciones::OpcionUsuario(7) == QLatin1String("S");
    const bool comprasViejas = basFunciones::OpcionUsuario(36) == QLatin1String("S");
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();

    // El stock inicial y su fecha.
    Recordset st = DepositoId > 0
                       ? GetRs(QStringLiteral("SELECT StkInicial, FechaStkInicial FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = ?"),
                               {lngArticuloId, DepositoId})
                       : GetRs(QStringLiteral("SELECT SUM(StkInicial), MAX(FechaStkInicial), COUNT(*) FROM StockFac WHERE ArticuloFacId = ?"),
                               {lngArticuloId});
    // The query for all depots returns one row even when the article has none, so its count column
    // is checked instead. The depot is tested first because the query for a single depot has no
    // third column.
    if (st.RecordCount() == 0 || (DepositoId <= 0 && EnteroResumen(st.Valor(2)) == 0))
        throw ErrorErp::Negocio(QStringLiteral("El artículo no tiene stock en ese depósito"));
    const Importe inicial = Importe::Desde(st.Valor(0));
    QDate inicio = st.Valor(1).isNull() ? InicioHistorial : st.Valor(1).toDate();
    // Asking for the history, or having no valid date, moves the start back to the minimum date,
    // so the earlier balance takes in all movements before the first day shown.
    if (!inicio.isValid() || Historial == 1) inicio = InicioHistorial;
    // Changes the caller's date, which is passed by reference. If the card is asked from 1 January
    // and the initial stock is dated 1 March, it begins on 1 March, as the initial stock already
    // stands for what came before.
    if (inicio > dteFechaDesde) dteFechaDesde = inicio;

    const QString tiposVenta = facturasMueven ? QStringLiteral("'RE','RS','PE','PS','XS','XE','OD','FC','ND','NC'")
                                              : QStringLiteral("'RE','RS','PE','PS','XS','XE','OD'");
    // Types of the sales list that are not named here, such as RS or FC, go to the exit column.
    const QString entradaVenta = QStringLiteral("c.tipooo_c IN ('RE','NC','PE','XE','OD')");
    const QString tiposViejas = comprasViejas ? QStringLiteral("'RE','RS','FC','NC','PC','PN'") : QStringLiteral("'RE','RS'");
    const QString entradaVieja = QStringLiteral("c.tipooo_cp IN ('RE','FC','PC')");

    // Condiciones de cada origen (la de ventas con o sin el depósito de la lista).
    const auto condVentas = [&](Valores& v, bool lista) {
        // The COALESCE calls keep rows whose state or stock mark is NULL; comparing a NULL with <>
        // would discard them. Each condition pushes its value right after its text, so the order
        // of these steps must not change.
        QString s = QStringLiteral(" AND a.ArticuloFacId = ? AND c.tipooo_c IN (%1) AND COALESCE(c.estado_c, '') <> 'B' "
                                   "AND COALESCE(d.movstk_d, '') <> 'NO'")
                        .arg(tiposVenta);
        v << lngArticuloId;
        // Marcas adds the points to v while the text is built, which is right here because the
        // article is already in and section and depot come later.
        if (porPunto) s += QStringLiteral(" AND d.sucurs_d IN (%1)").arg(Marcas(puntos, v));
        if (seccion != 0) {
            s += QStringLiteral(" AND c.seccio_c = ?");
            v << seccion;
        }
        if (DepositoId > 0) {
            // In the list a sale without a depot is taken as belonging to the depot asked for, and
            // that form has two marks, which is why the value is added a second time.
            s += lista ? QStringLiteral(" AND COALESCE(c.depositoid_c, ?) = ?") : QStringLiteral(" AND c.depositoid_c = ?");
            v << DepositoId;
            if (lista) v << DepositoId;
        }
        return s;
    };
    const auto condViejas = [&](Valores& v, bool lista) {
        // Follows the same pattern as the sales condition, on the columns of the old purchase
        // tables, and its values likewise go in the order of the text.
        QString s = QStringLiteral(" AND a.ArticuloFacId = ? AND c.tipooo_cp IN (%1) AND COALESCE(c.estado_cp, '') <> 'B' "
                                   "AND COALESCE(d.movstk_dp, '') <> 'NO'")
                        .arg(tiposViejas);
        v << lngArticuloId;
        if (seccion != 0) {
            s += QStringLiteral(" AND c.seccio_cp = ?");
            v << seccion;
        }
        if (lista && DepositoId > 0) {
            s += QStringLiteral(" AND c.depositoid_cp = ?");
            v << DepositoId;
        }
        return s;
    };
    // Header and lines share no single id, so the four parts of the voucher number join them. The
    // article is matched by code, and the left join keeps movements whose client is not in
    // Clientes.
    const QString desdeVentas = QStringLiteral(
        " FROM DetFac d INNER JOIN CabFac c ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
        "AND d.numero_d = c.numero_c INNER JOIN ArticulosFac a ON d.codart_d = a.Codigo LEFT JOIN Clientes cl ON c.codcli_c = cl.ClienteId");
    // The supplier code is part of this join, so vouchers with the same number from two suppliers
    // don't mix.
    const QString desdeViejas = QStringLiteral(
        " FROM detfacp d INNER JOIN cabfacp c ON d.tipooo_dp = c.tipooo_cp AND d.letraa_dp = c.letraa_cp AND d.sucurs_dp = c.sucurs_cp "
        "AND d.numero_dp = c.numero_cp AND d.codcli_dp = c.codcli_cp INNER JOIN ArticulosFac a ON d.codart_dp = a.Codigo "
        "LEFT JOIN Clientes cl ON c.codcli_cp = cl.ClienteId");
    // The supplier is a left join here, unlike in DesdeCompras: a movement must count in the
    // balance even if its supplier is unknown.
    const QString desdeCompras = QStringLiteral(
        " FROM Compras c INNER JOIN ComprasDetalle d ON c.CompraId = d.CompraId INNER JOIN ArticulosFac a ON d.ArticuloId = a.ArticuloFacId "
        "LEFT JOIN Clientes cl ON c.ProveedorId = cl.ClienteId");
    // Una orden de compra no movió stock: no entra en la ficha.
    const QString compraMueve = QStringLiteral(" AND a.ArticuloFacId = ? AND COALESCE(c.Letra, '') <> 'OC'");

    // Saldo anterior: el stock inicial y, en una sola lectura, lo movido después de su fecha y antes de la primera.
    Valores va;
    // Both limits are strict. The lower one skips the day of the initial stock, and the upper one
    // leaves the first day of the card to the list, so a movement is not counted in both.
    const QString entre = QStringLiteral(" AND %1 > ? AND %1 < ?");
    // Signs are set inside the SUM: with types RE 10 and RS 4 this block gives 6. Started from an
    // initial stock of 100, the earlier balance would be 106.
    QString sqlAntes = QStringLiteral("SELECT SUM(q.cantidad) FROM (SELECT SUM(CASE WHEN d.tipooo_d IN ('RE','PE','NC','XE','OD') THEN "
                                      "d.cantid_d ELSE -d.cantid_d END) AS cantidad") +
                       desdeVentas + QStringLiteral(" WHERE 1 = 1") + condVentas(va, false) +
                       entre.arg(SoloFecha(QStringLiteral("c.fecemi_c")));
    // The dates are added after condVentas has put in its own values, since their marks close the
    // condition.
    va << inicio << dteFechaDesde;
    if (!porPunto) {
        // UNION ALL is essential: a plain UNION would merge equal rows, and two blocks that each
        // sum 5 would count as 5 instead of 10. With points of sale in use, the earlier balance is
        // made from the sales block alone.
        sqlAntes += QStringLiteral(" UNION ALL SELECT SUM(CASE WHEN c.TipoComprobanteId = 1 THEN d.Cantidad ELSE -d.Cantidad END)") +
                    desdeCompras + QStringLiteral(" WHERE 1 = 1") + compraMueve + entre.arg(SoloFecha(QStringLiteral("c.FComprobante")));
        va << lngArticuloId << inicio << dteFechaDesde;
        sqlAntes += QStringLiteral(" UNION ALL SELECT SUM(CASE WHEN d.tipooo_dp IN ('RE','FC','PC') THEN d.cantid_dp ELSE -d.cantid_dp END)") +
                    desdeViejas + QStringLiteral(" WHERE 1 = 1") + condViejas(va, false) + entre.arg(SoloFecha(QStringLiteral("d.fecemi_dp")));
        va << inicio << dteFechaDesde;
    }
    sqlAntes += QStringLiteral(") q");
    Recordset antes = GetRs(sqlAntes, va);
    const Importe saldo = inicial + (antes.RecordCount() > 0 ? Importe::Desde(antes.Valor(0)) : Importe());
    // Handed over separately because a period without movements returns no rows from which the
    // balance could be read.
    if (saldoAnterior) *saldoAnterior = saldo;

    // La lista: ventas, compras viejas, compras y órdenes de trabajo, por fecha y letra.
    Valores v;
    // Here both ends are included, which complements the strict limits of the earlier balance.
    const QString periodo = QStringLiteral(" AND %1 >= ? AND %1 <= ?");
    // A bare parameter in a column list has no type of its own; the cast gives it one that the
    // blocks of the union can share.
    const QString saldoCol = QStringLiteral("CAST(? AS NUMERIC(18,4))");
    // Returns the condition and adds its value at the same time, so it has to be called after the
    // dates are in v. With client 0 it adds neither text nor value.
    const auto cliente = [&](const QString& col, Valores& vv) {
        if (lngClienteid == 0) return QString();
        vv << lngClienteid;
        return QStringLiteral(" AND %1 = ?").arg(col);
    };
    // The first block names the columns, and the later ones have to match it by position. ORDEN is
    // the second letter of the type, E for RE, and it sorts movements of the same date. Quantities
    // are absolute: 5 units of RE give entry 5 and exit 0, while RS gives 0 and 5.
    QString sql = QStringLiteral("SELECT SUBSTR(c.tipooo_c, 2, 1) AS ORDEN, a.Codigo, a.Nombre AS Articulo, "
                                 "c.tipooo_c || ' Vta. ' || CAST(c.sucurs_c AS VARCHAR(12)) || '-' || CAST(c.numero_c AS VARCHAR(12)) AS nro, "
                                 "c.fecemi_c AS Fecha, cl.NroCtaCte, cl.Nombre AS Cliente, "
                                 "CASE WHEN %1 THEN ABS(d.cantid_d) ELSE 0 END AS Entrada, "
                                 "CASE WHEN %1 THEN 0 ELSE ABS(d.cantid_d) END AS Salida, %2 AS SaldoAnt, d.remfac_d")
                      .arg(entradaVenta, saldoCol);
    // The balance is the first mark of this block, placed in the column list, so it goes in ahead
    // of the conditions.
    v << QVariant::fromValue(saldo);
    sql += desdeVentas + QStringLiteral(" WHERE 1 = 1") + condVentas(v, true) + periodo.arg(SoloFecha(QStringLiteral("c.fecemi_c")));
    v << dteFechaDesde << dteFechaHasta;
    sql += cliente(QStringLiteral("c.codcli_c"), v);
    if (!porPunto) {
        sql += QStringLiteral(" UNION ALL SELECT SUBSTR(c.tipooo_cp, 2, 1), a.Codigo, a.Nombre, "
                              "c.tipooo_cp || ' Cpra. ' || CAST(c.sucurs_cp AS VARCHAR(12)) || '-' || CAST(c.numero_cp AS VARCHAR(12)), "
                              "c.fecemi_cp, cl.NroCtaCte, cl.Nombre, CASE WHEN %1 THEN ABS(d.cantid_dp) ELSE 0 END, "
                              "CASE WHEN %1 THEN 0 ELSE ABS(d.cantid_dp) END, %2, d.remfac_dp")
                   .arg(entradaVieja, saldoCol);
        // Each block that repeats the balance column needs its own copy of the value.
        v << QVariant::fromValue(saldo);
        sql += desdeViejas + QStringLiteral(" WHERE 1 = 1") + condViejas(v, true) + periodo.arg(SoloFecha(QStringLiteral("c.fecemi_cp")));
        v << dteFechaDesde << dteFechaHasta;
        sql += cliente(QStringLiteral("c.codcli_cp"), v);
    }
    // Purchases have no two-letter type, so the last character of the letter serves for sorting,
    // and the number is shown with RE for type 1 and RS for the rest. The empty text at the end
    // fills the position of remfac_d.
    sql += QStringLiteral(" UNION ALL SELECT SUBSTR(COALESCE(c.Letra, ''), LENGTH(COALESCE(c.Letra, '')), 1), a.Codigo, a.Nombre, "
                          "CASE WHEN c.TipoComprobanteId = 1 THEN 'RE ' ELSE 'RS ' END || CAST(COALESCE(c.Prefijo, 0) AS VARCHAR(12)) || '-' || "
                          "CAST(COALESCE(c.Nro, 0) AS VARCHAR(12)), c.FComprobante, cl.NroCtaCte, cl.Nombre, "
                          "CASE WHEN c.TipoComprobanteId = 1 THEN ABS(d.Cantidad) ELSE 0 END, "
                          "CASE WHEN c.TipoComprobanteId = 3 THEN ABS(d.Cantidad) ELSE 0 END, %1, ''")
               .arg(saldoCol);
    v << QVariant::fromValue(saldo);
    sql += desdeCompras + QStringLiteral(" WHERE 1 = 1") + compraMueve + periodo.arg(SoloFecha(QStringLiteral("c.FComprobante")));
    v << lngArticuloId << dteFechaDesde << dteFechaHasta;
    sql += cliente(QStringLiteral("c.ProveedorId"), v);
    // Work orders always leave stock, so their entry is 0. The ORDER BY after the last block sorts
    // the whole union by column position: date first, then ORDEN.
    sql += QStringLiteral(" UNION ALL SELECT 'O', a.Codigo, a.Nombre, 'OT - ' || CAST(o.CODIGO AS VARCHAR(12)), o.fechaingreso, "
                          "cl.NroCtaCte, cl.Nombre, 0, d.cantidad, 0, '' FROM OT_OrdenesTrabajo o "
                          "INNER JOIN OT_detalle d ON o.ordentrabajoid = d.ordentrabajoid "
                          "INNER JOIN ArticulosFac a ON d.articuloid = a.ArticuloFacId LEFT JOIN Clientes cl ON o.clienteid = cl.ClienteId "
                          "WHERE COALESCE(o.estado, '') <> 'B' AND a.ArticuloFacId = ?") +
           periodo.arg(SoloFecha(QStringLiteral("o.fechaingreso"))) + QStringLiteral(" ORDER BY 5, 1");
    v << lngArticuloId << dteFechaDesde << dteFechaHasta;
    return GetRs(sql, v);
}

void ClsCompras::GetMovimientosStock(QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId, qint64 lngClienteid,
                                     qint64 DepositoId, int Historial, Importe& Sumariza) {
    // Sumariza works both ways: a 1 on entry asks for the total, and on exit it holds the result.
    // It must be read before it is cleared, and clearing it ahead of the query leaves 0 if that
    // fails or is cancelled.
    const bool sumariza = Sumariza == Importe::Desde(1);
    Sumariza = Importe();
    try {
        // MovimientosStock asks for options 7 and 36 and for the user's section, so the user's
        // configuration is loaded first.
        basFunciones::CargarConfigUsuario();
        Recordset rs;
        Importe saldo;
        // The query may move the start date, so it works on a copy; a cancelled run then leaves
        // the caller's date as it was.
        QDate desde = dteFechaDesde;
        const bool completo = Progreso::Correr(QStringLiteral("Consultando Movimientos"), [&](Progreso& p) {
            p.Texto(QStringLiteral("Consultando Movimientos"));
            rs = p.Leer([&] { return MovimientosStock(desde, dteFechaHasta, lngArticuloId, lngClienteid, DepositoId, Historial, &saldo); });
        });
        if (!completo) return;
        dteFechaDesde = desde;
        if (sumariza) {
            // Starts from the earlier balance and applies the rows in turn: 106 with entries of 20
            // and exits of 8 ends in 118. A period without movements returns the earlier balance
            // and shows no message.
            Importe s = saldo;
            for (; !rs.Eof(); rs.MoveNext())
                s += Importe::Desde(rs.Valor(QStringLiteral("Entrada"))) - Importe::Desde(rs.Valor(QStringLiteral("Salida")));
            Sumariza = s;
            return;
        }
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinRegistros, Dialogos::Aceptar);
            return;
        }
        // Uses the date as MovimientosStock left it, so the report shows the period that was
        // really read.
        MostrarReporte(513, rs, dteFechaDesde, dteFechaHasta, QStringLiteral("FLdInicio1"), QStringLiteral("FLdfin1"));
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsCompras | GetMovimientosStock"), 0);
    }
}

// ---- palabras de la caja de comandos

namespace {

// El id del artículo de ese código (0 = ninguno pedido); un código que no existe es un error de negocio.
qint64 ArticuloDeCodigo(qint64 codigo) {
    // A 0 passes through as 0, which the summary takes as no filter and the stock card rejects
    // later. A code that is not found raises an error, because turning it into 0 would list all
    // the articles.
    if (codigo == 0) return 0;
    Recordset r = GetRs(QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?"), {codigo});
    if (r.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No existe el artículo de código %1").arg(codigo));
    return EnteroResumen(r.Valor(0));
}

} // namespace

// La ficha de stock (513): el saldo que deja cada renglón, desde el saldo anterior, y el saldo final.
ERP_REGISTRAR {
    using namespace Reportes;
    const QString clave = QStringLiteral("513");
    const auto mostrar = [](rptReporte& r, IndiceSeccion s, const QString& campo) {
        // One helper serves the line and the footer, so both show the same running value with two
        // decimals.
        rptReporte::SetTexto(r.Ctl(s, campo), Formato::Numero(r.SaldoCorriente, 2));
    };
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), clave, [](rptReporte& r) {
        // A header repeated on a new page must not set the balance again, or the lines after the
        // page break would start over from the earlier balance.
        if (!r.EncabezadoRepetido()) r.SaldoCorriente = r.ImporteCampo(QStringLiteral("SaldoAnt"));
    });
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), clave, [mostrar](rptReporte& r) {
        // The balance is updated before it is shown, so each line displays the stock after its own
        // movement. The footer then shows what the last line left.
        r.SaldoCorriente = r.SaldoCorriente + r.ImporteCampo(QStringLiteral("Entrada")) - r.ImporteCampo(QStringLiteral("Salida"));
        mostrar(r, Detail, QStringLiteral("fldSaldo"));
    });
    rptReporte::RegistrarRutina(QStringLiteral("ReportFooter_Format"), clave,
                                [mostrar](rptReporte& r) { mostrar(r, ReportFooter, QStringLiteral("fldSaldo_R")); });
}

// Registers three command words under the same menu item. The answers are read by position, so the
// indexes in each function depend on the order of the questions above it; adding a question in the
// middle shifts the ones after it.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuMovCaja");
    Palabras::Registrar(QStringLiteral("RESUMEN_COMPRAS"), item,
                        {Palabras::Fecha(QStringLiteral("Desde la fecha")), Palabras::Fecha(QStringLiteral("Hasta la fecha")),
                         Palabras::Entero(QStringLiteral("Código del artículo (0, todos)")),
                         Palabras::Entero(QStringLiteral("Proveedor (0, todos)")), Palabras::SiNo(QStringLiteral("¿Resumido por artículo?"))},
                        [](const Palabras::Respuestas& r) {
                            // The user types an article code, but the query filters by id, hence
                            // the conversion. The 0 before the last argument means no particular
                            // purchase.
                            ClsCompras().GetResumenCompras(r.Fecha(0), r.Fecha(1), ArticuloDeCodigo(r.Entero(2)), r.Entero(3), 0, r.SiNo(4));
                        });
    Palabras::Registrar(QStringLiteral("RESUMEN_COMBUSTIBLE"), item,
                        {Palabras::Fecha(QStringLiteral("Desde la fecha")), Palabras::Fecha(QStringLiteral("Hasta la fecha")),
                         Palabras::Entero(QStringLiteral("Proveedor (0, todos)")),
                         Palabras::SiNo(QStringLiteral("¿Un renglón por comprobante?"))},
                        [](const Palabras::Respuestas& r) {
                            // Yes gives the sheet with one row per voucher, and No the one by full
                            // tank periods. Both end in report 556.
                            if (r.SiNo(3)) ClsCompras().GetResumenCombustibleII(r.Fecha(0), r.Fecha(1), r.Entero(2), 0);
                            else ClsCompras().GetResumenCombustible(r.Fecha(0), r.Fecha(1), r.Entero(2), 0);
                        });
    Palabras::Registrar(QStringLiteral("FICHA_STOCK"), item,
                        {Palabras::Fecha(QStringLiteral("Desde la fecha")), Palabras::Fecha(QStringLiteral("Hasta la fecha")),
                         Palabras::Entero(QStringLiteral("Código del artículo")), Palabras::Entero(QStringLiteral("Depósito (0, todos)")),
                         Palabras::Entero(QStringLiteral("Cliente o proveedor (0, todos)")),
                         Palabras::SiNo(QStringLiteral("¿Saldo desde el comienzo (historial)?"))},
                        [](const Palabras::Respuestas& r) {
                            const qint64 articulo = ArticuloDeCodigo(r.Entero(2));
                            // The card is for a single article, so the 0 that means all in the
                            // summary is refused here.
                            if (articulo == 0) throw ErrorErp::Negocio(QStringLiteral("Debe elegir el artículo"));
                            QDate desde = r.Fecha(0);
                            Importe sumariza;
                            // The depot is asked before the client, but the method takes the
                            // client first, which is why answer 4 goes ahead of answer 3. A
                            // default amount in sumariza is not 1, so the card is printed and not
                            // just totalled.
                            ClsCompras().GetMovimientosStock(desde, r.Fecha(1), articulo, r.Entero(4), r.Entero(3), r.SiNo(5) ? 1 : 0, sumariza);
                        });
}
