// clsFacturador: lo pendiente de los comprobantes. Las búsquedas mientras se hace un comprobante
// (renglones de un artículo sin remitir, sin facturar o sin acreditar; pedidos sin remitir;
// comisiones de corretaje sin facturar), el valor de lo pendiente de una parte y los listados de
// pendientes sobre la consulta de quien llama.
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

namespace {

// Un número escrito (el cliente, la hoja): lo que no es un número entero cuenta 0.
qint64 NumeroPendientes(const QString& texto) {
    // Spaces around the number are dropped before parsing, so " 25 " gives 25, while "12a" or an
    // empty text fails the parse and gives 0. The caller therefore binds a number whatever was
    // typed, and 0 is looked up like any other client id.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The leading space matters, because the text is glued straight after a column list. Header and
// line are matched on all five key columns, date included. The inner join to ArticulosFac drops
// lines whose article code is not in that table.
const QString UnionVentasPendientes = QStringLiteral(
    " FROM cabfac INNER JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
    "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d AND cabfac.fecemi_c = detfac.fecemi_d"
    " INNER JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo");
// Purchase counterpart of the sales join, with the same five keys under the names ending in p.
// ComprasPendientes runs arg over this text too, so a literal % followed by a digit added here
// would be taken as a marker.
const QString UnionComprasPendientes = QStringLiteral(
    " FROM cabfacp INNER JOIN detfacp ON cabfacp.tipooo_cp = detfacp.tipooo_dp AND cabfacp.letraa_cp = detfacp.letraa_dp AND "
    "cabfacp.sucurs_cp = detfacp.sucurs_dp AND cabfacp.numero_cp = detfacp.numero_dp AND cabfacp.fecemi_cp = detfacp.fecemi_dp"
    " INNER JOIN ArticulosFac ON detfacp.codart_dp = ArticulosFac.Codigo");

// Una búsqueda de renglones pendientes de un artículo: la consulta, la frase de la pregunta.
struct BusquedaPendientes {
    // Holds one ? for each entry of valores. The placeholders are positional, so a condition added
    // to the text needs its value appended at the same point of the list.
    QString sql;
    Valores valores;
    // Completes the sentence "Este artículo se encuentra ...", so it has to read as the
    // continuation of that question.
    QString frase;
};

// Los renglones de venta del tipo `origen` con la cantidad pendiente `pendiente` mayor que 0.
BusquedaPendientes VentasPendientes(const QString& origen, const QString& columnas, const QString& pendiente, qint32 IdCli, qint32 CODART,
                                    qint16 Seccion, bool seccionComprobante, const QString& frase) {
    BusquedaPendientes b;
    // The arg call binds to the WHERE literal alone, so columnas and the join are added untouched.
    // Origin and pending column go in as text because a column name cannot be bound; both come
    // from constants in this file. COALESCE keeps headers whose estado_c is NULL, since NULL <>
    // 'B' would not be true and would discard them.
    b.sql = QStringLiteral("SELECT ") + columnas + UnionVentasPendientes +
            QStringLiteral(" WHERE cabfac.codcli_c = ? AND ArticulosFac.pendiente = 1 AND cabfac.tipooo_c = '%1' AND "
                           "COALESCE(cabfac.estado_c, '') <> 'B' AND detfac.cantid_d <> 0 AND detfac.%2 > 0 AND ArticulosFac.Codigo = ?")
                .arg(origen, pendiente);
    b.valores = {IdCli, CODART};
    // Section 0 means no section filter. Otherwise the article's section must match and, with
    // seccionComprobante, the header's section as well, which is why the same value is then bound
    // a second time.
    if (Seccion != 0) {
        b.sql += QStringLiteral(" AND ArticulosFac.seccionid = ?");
        b.valores << Seccion;
        if (seccionComprobante) {
            b.sql += QStringLiteral(" AND cabfac.seccio_c = ?");
            b.valores << Seccion;
        }
    }
    // Added last because the section conditions still belong to the WHERE. The oldest document
    // comes first, and the number breaks ties within a day.
    b.sql += QStringLiteral(" ORDER BY cabfac.fecemi_c, cabfac.numero_c");
    b.frase = frase;
    return b;
}

// Ends in a comma and a space on purpose: each caller appends its own quantity columns, and used
// alone the list would leave a dangling comma in the SELECT.
const QString ColumnasVentasPendientes = QStringLiteral(
    "cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, cabfac.fecemi_c, detfac.subnum_d, ArticulosFac.Codigo AS codigo, "
    "ArticulosFac.Nombre AS nombre, ");
const QString FraseRemitado = QStringLiteral("remitado y no tiene una factura aplicada");
const QString FraseReservas = QStringLiteral("facturado en reservas y no tiene un remito aplicado");
const QString FraseEntrada = QStringLiteral("en un remito de entrada y no tiene una nota de credito aplicada");

// Both the sales and the purchases search come here for NC, so a change to this query alters the
// two of them. It reads the sales tables, for type RE with penacr_d above 0, and leaves the
// header's section out of the filter.
BusquedaPendientes EntradasPendientes(qint32 IdCli, qint32 CODART, qint16 Seccion) {
    return VentasPendientes(QStringLiteral("RE"), ColumnasVentasPendientes + QStringLiteral("detfac.penacr_d, detfac.cantid_d, detfac.marca1_d"),
                            QStringLiteral("penacr_d"), IdCli, CODART, Seccion, false, FraseEntrada);
}

BusquedaPendientes ComprasPendientes(const QString& origen, const QString& pendiente, const QString& otra, qint32 IdCli, qint32 CODART,
                                     qint16 Seccion, const QString& frase) {
    // The parentheses make one arg call cover the columns, the join and the WHERE. Markers are
    // replaced by number, not by position: for an FC, %1 becomes RE, %2 penfac_dp and %3
    // penrem_dp. %2 appears twice, as a column shown and as the quantity that must be above 0, so
    // both stay in step.
    BusquedaPendientes b;
    // Las columnas y la condición llevan los nombres de las cantidades pendientes: el texto entero.
    b.sql = (QStringLiteral("SELECT cabfacp.tipooo_cp, cabfacp.letraa_cp, cabfacp.sucurs_cp, cabfacp.numero_cp, cabfacp.fecemi_cp, "
                            "detfacp.subnum_dp, ArticulosFac.Codigo AS codigo, ArticulosFac.Nombre AS nombre, detfacp.%2, detfacp.%3, "
                            "detfacp.cantid_dp, detfacp.marca1_dp") +
             UnionComprasPendientes +
             QStringLiteral(" WHERE cabfacp.codcli_cp = ? AND ArticulosFac.pendiente = 1 AND cabfacp.tipooo_cp = '%1' AND "
                            "COALESCE(cabfacp.estado_cp, '') <> 'B' AND detfacp.cantid_dp <> 0 AND detfacp.%2 > 0 AND ArticulosFac.Codigo = ?"))
                .arg(origen, pendiente, otra);
    b.valores = {IdCli, CODART};
    // As in the sales search, 0 leaves the section out. Here only the article's section is
    // compared, never the one on the header.
    if (Seccion != 0) {
        b.sql += QStringLiteral(" AND ArticulosFac.seccionid = ?");
        b.valores << Seccion;
    }
    b.sql += QStringLiteral(" ORDER BY cabfacp.fecemi_cp, cabfacp.numero_cp");
    b.frase = frase;
    return b;
}

// Corre la búsqueda, deja las filas en RsAuxiliar y, si hay, pregunta si se aplica.
QVariant AplicarPendientes(const BusquedaPendientes& b) {
    // The result replaces whatever the shared RsAuxiliar held, even when it is empty or the user
    // then answers no. Anyone still using an earlier search's rows has to finish with them before
    // calling this.
    Globales::RsAuxiliar = GetRs(b.sql, b.valores);
    if (Globales::RsAuxiliar.RecordCount() == 0) return 0;
    const int r = Dialogos::Mensaje(QStringLiteral("Este artículo se encuentra %1. Desea aplicarlo en el comprobante actual?").arg(b.frase),
                                    Dialogos::SiNo + Dialogos::Pregunta);
    // Only an explicit No stops here; any other answer goes on to the value check.
    if (r == Dialogos::RespNo) return 0;
    bool ok = false;
    // ValorLineaPendiente is read here, not computed from the rows found. The conversion is only a
    // test: a text that is no number, a zero or a negative gives 0, while a positive value is
    // returned as the original QVariant, not as the double.
    const double v = Globales::ValorLineaPendiente.toDouble(&ok);
    return ok && v > 0 ? Globales::ValorLineaPendiente : QVariant(0);
}

// Un listado de pendientes: la consulta de quien llama (nada sin filas, con el aviso) y su reporte.
void ListadoPendientes(const basLibros::Sql& SQL, int reporte, const std::function<void(clsReportServer&)>& campos) {
    // The rows are read before campos runs, so an empty listing ends with the notice and without
    // any question that campos might ask, such as the sheet number. When there are rows, the
    // fields are loaded into srv before ShowReportRS is called with it.
    Recordset rs = GetRs(SQL.texto, SQL.valores);
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    clsReportServer srv;
    campos(srv);
    srv.ShowReportRS(reporte, rs, true);
}

} // namespace

// Looks for the opposite document of the one being made: for an RS it counts FC lines with
// penrem_d above 0, for an FC the RS lines with penfac_d above 0. Any other type returns 0 without
// touching the database.
qint16 clsFacturador::verifica_pendientes(const QString& tipo, const QString& Cliente) {
    QString origen, pendiente;
    if (tipo == QLatin1String("RS")) {
        origen = QStringLiteral("FC");
        pendiente = QStringLiteral("penrem_d");
    } else if (tipo == QLatin1String("FC")) {
        origen = QStringLiteral("RS");
        pendiente = QStringLiteral("penfac_d");
    } else {
        return 0;
    }
    // The COUNT works on lines, not documents: an invoice with three lines still pending adds 3.
    // COUNT over a column skips NULLs, so an article without a name is not counted. The client
    // arrives as text and is bound as a number.
    Recordset rs = GetRs(QStringLiteral("SELECT COUNT(ArticulosFac.Nombre) AS pen") + UnionVentasPendientes +
                             QStringLiteral(" WHERE cabfac.codcli_c = ? AND cabfac.tipooo_c = '%1' AND COALESCE(cabfac.estado_c, '') <> 'B' AND "
                                            "detfac.cantid_d <> 0 AND detfac.%2 > 0")
                                 .arg(origen, pendiente),
                         {NumeroPendientes(Cliente)});
    return rs.Eof() ? qint16(0) : qint16(rs.Valor(QStringLiteral("pen")).toInt());
}

// tipo is the document being made, and the search goes to the type it would settle: FC looks in
// RS, RS in FC, NC in RE. The rows stay in RsAuxiliar for the caller; the return value is 0 or the
// value accepted in AplicarPendientes.
QVariant clsFacturador::Articulo_Pendiente(const QString& tipo, qint32 IdCli, qint32 CODART, qint16 Seccion) {
    if (tipo == QLatin1String("FC"))
        return AplicarPendientes(VentasPendientes(QStringLiteral("RS"),
                                                  ColumnasVentasPendientes + QStringLiteral("detfac.penfac_d, detfac.penrem_d, detfac.cantid_d, detfac.marca1_d"),
                                                  QStringLiteral("penfac_d"), IdCli, CODART, Seccion, false, FraseRemitado));
    // The only search that passes true for seccionComprobante: with a section given, the invoice
    // itself must belong to it, not just the article.
    if (tipo == QLatin1String("RS"))
        return AplicarPendientes(VentasPendientes(QStringLiteral("FC"),
                                                  ColumnasVentasPendientes + QStringLiteral("detfac.penrem_d, detfac.penfac_d, detfac.cantid_d, detfac.marca1_d"),
                                                  QStringLiteral("penrem_d"), IdCli, CODART, Seccion, true, FraseReservas));
    if (tipo == QLatin1String("NC")) return AplicarPendientes(EntradasPendientes(IdCli, CODART, Seccion));
    // An unknown type asks nothing and leaves RsAuxiliar as it was, unlike a search without rows,
    // which also returns 0 but replaces it.
    return 0;
}

// In purchases the delivery note is RE, not RS, so FC and RE search each other. The first quantity
// passed is the one that must be pending; the second is only brought along as a column.
QVariant clsFacturador::Articulo_Pendiente_Compras(const QString& tipo, qint32 IdCli, qint32 CODART, qint16 Seccion) {
    if (tipo == QLatin1String("FC"))
        return AplicarPendientes(ComprasPendientes(QStringLiteral("RE"), QStringLiteral("penfac_dp"), QStringLiteral("penrem_dp"), IdCli, CODART,
                                                   Seccion, FraseRemitado));
    if (tipo == QLatin1String("RE"))
        return AplicarPendientes(ComprasPendientes(QStringLiteral("FC"), QStringLiteral("penrem_dp"), QStringLiteral("penfac_dp"), IdCli, CODART,
                                                   Seccion, FraseReservas));
    if (tipo == QLatin1String("NC")) return AplicarPendientes(EntradasPendientes(IdCli, CODART, Seccion));
    return 0;
}

QStringList clsFacturador::Art_Pedido_Pendiente(qint32 IdCli, qint16 Seccion) {
    // The join yields a row for each pending line, but only header and client columns are
    // selected, so DISTINCT folds them: an order with three pending lines comes out once. Adding a
    // column from detfac would bring the repeats back.
    QString sql = QStringLiteral("SELECT DISTINCT cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, cabfac.fecemi_c, "
                                 "cabfac.fecvto_c, B.NroCtaCte, B.Nombre FROM cabfac INNER JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND "
                                 "cabfac.letraa_c = detfac.letraa_d AND cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d AND "
                                 "cabfac.fecemi_c = detfac.fecemi_d INNER JOIN ArticulosFac A ON detfac.codart_d = A.Codigo "
                                 "INNER JOIN Clientes B ON cabfac.codcli_c = B.ClienteId WHERE cabfac.codcli_c = ? AND A.pendiente = 1 AND "
                                 "cabfac.tipooo_c IN ('PD', 'PR') AND COALESCE(cabfac.estado_c, '') <> 'B' AND detfac.cantid_d <> 0 AND "
                                 "detfac.penrem_d > 0");
    Valores v{IdCli};
    if (Seccion != 0) {
        sql += QStringLiteral(" AND A.seccionid = ?");
        v << Seccion;
    }
    // Both sort columns are in the SELECT list, as many databases demand when DISTINCT is used;
    // keep them there if the list is trimmed.
    sql += QStringLiteral(" ORDER BY cabfac.fecvto_c, cabfac.numero_c");
    Recordset rs = GetRs(sql, v);
    // Un renglón por comprobante, para la pantalla que los muestre.
    QStringList lineas;
    // Each entry is number, due date and a fixed 1, separated by tabs. PD, X, branch 3 and number
    // 125 give "PD-X-03-00125", then the date, then 1. The widths are minimums, so branch 123 is
    // written whole. Without rows the loop does not run and the list is empty.
    for (; !rs.Eof(); rs.MoveNext())
        lineas << QStringLiteral("%1-%2-%3-%4\t%5\t1")
                      .arg(rs.Valor(QStringLiteral("tipooo_c")).toString(), rs.Valor(QStringLiteral("letraa_c")).toString(),
                           QStringLiteral("%1").arg(rs.Valor(QStringLiteral("sucurs_c")).toInt(), 2, 10, QLatin1Char('0')),
                           QStringLiteral("%1").arg(rs.Valor(QStringLiteral("numero_c")).toLongLong(), 5, 10, QLatin1Char('0')),
                           Formato::Fecha(rs.Valor(QStringLiteral("fecvto_c")).toDate()));
    return lineas;
}

void clsFacturador::Pendiente_Corretaje(qint32 Clienteid) {
    // Builds one half of the query for one role of the client. %1 is the commission column, %2 the
    // other party, whose name is shown, %3 the role label, %4 the column that must be NULL or
    // empty to count as pending, and %5 the column compared with the client. Sharing the text
    // keeps the columns of both halves in the same order, which UNION needs.
    const auto mitad = [](const QString& comision, const QString& otra, const QString& estado, const QString& emitida, const QString& parte) {
        return QStringLiteral("SELECT a.contratoid, a.numero AS numcont, a.%1 AS comision, b.ClienteId AS clienteid, b.NroCtaCte AS nroctacte, "
                              "b.Nombre AS nomcli, '%3' AS estado, CASE WHEN a.tipocomi = 1 THEN 'Monto fijo' ELSE 'Porcentaje' END AS tipocomi1, "
                              "a.tipocomi, CASE d.TIPO WHEN 1 THEN 'Liq. Parcial' WHEN 2 THEN 'Liq. Anulación de KG' WHEN 3 THEN "
                              "'Liq. Ampliación de KG' WHEN 5 THEN 'Facturas' WHEN 4 THEN 'Liq. Definitiva de KG' ELSE '' END AS tipo, "
                              "d.comprobanteid, d.letra, d.Prefijo, d.NUMERO, d.FECHA, d.gravado, e.cantidad, e.precio, c.Nombre AS nomesp "
                              "FROM c_contratos a INNER JOIN Clientes b ON a.%2 = b.ClienteId "
                              "INNER JOIN ONCCAEspecies c ON a.onccaespecieid = c.ONCCAEspecieId "
                              "INNER JOIN c_comprobantes d ON a.contratoid = d.contratoid "
                              "INNER JOIN c_comprobdeducciones e ON d.comprobanteid = e.comprobanteid "
                              "WHERE (d.%4 IS NULL OR d.%4 = '') AND a.%5 = ? AND d.gravado > 0 AND e.deducir = 0 AND "
                              "(d.Anulado = 0 OR d.Anulado IS NULL) AND a.%1 > 0")
            .arg(comision, otra, estado, emitida, parte);
    };
    // In the first half the client is the vendedorid, the commission is comisvend and the name
    // shown is the buyer's; the second half swaps the roles. Each half has its own ?, hence the id
    // twice. The estado label differs, so UNION does not merge a row of one half with one of the
    // other. ORDER BY 1 sorts the whole by contratoid.
    Globales::RsAuxiliar =
        GetRs(mitad(QStringLiteral("comisvend"), QStringLiteral("compradorid"), QStringLiteral("VENDEDOR"), QStringLiteral("compvend"),
                    QStringLiteral("vendedorid")) +
                  QStringLiteral(" UNION ") +
                  mitad(QStringLiteral("comiscomp"), QStringLiteral("vendedorid"), QStringLiteral("COMPRADOR"), QStringLiteral("compcomp"),
                        QStringLiteral("compradorid")) +
                  QStringLiteral(" ORDER BY 1"),
              {Clienteid, Clienteid});
    // RsAuxiliar has already been replaced by the empty result at this point, but
    // ParteSeleccionada keeps its earlier value.
    if (Globales::RsAuxiliar.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("Este cliente no tiene comisiones pendientes a facturar"), Dialogos::Aceptar);
        return;
    }
    Globales::ParteSeleccionada = Clienteid;
}

// Returns two amounts in one text, to be cut by position: the pending value at current prices
// first, at the fixed price second, 15 characters each. FacturasPte chooses between invoices still
// to be delivered and delivery notes still to be invoiced. Fijado has no effect on the result.
QString clsFacturador::GetSaldoRemitos(qint32 Clienteid, const QDate& FechaHasta, bool Fijado, bool FacturasPte) {
    Q_UNUSED(Fijado);
    QString resultado(30, QLatin1Char('0'));
    try {
        // This choice and the one passed as %3 below go together: the quantity summed must be the
        // same one the WHERE requires to be above 0. Changing only one would total a different
        // pending quantity from the one filtered.
        const QString p = FacturasPte ? QStringLiteral("detfac.penrem_d") : QStringLiteral("detfac.penfac_d");
        // Unit price taken from the line itself: a total of 300 for 4 units gives 75, so 2 pending
        // units are worth 150. The 1.0 avoids integer division, and the WHERE leaves out lines
        // with quantity 0, which could not be divided.
        const QString precioFijado = QStringLiteral("(detfac.totall_d * 1.0 / detfac.cantid_d)");
        // The current price is the list price plus tax: PreUnitario 100 with ivains 21 gives 121,
        // so 2 pending units add 242. Article codes above 999100000 use the line's own price
        // instead. PreciosFac is an inner join, so a line whose article has no price in its list
        // and sublist adds to neither sum.
        basLecturasCtaCte::Sql q{
            QStringLiteral("SELECT ROUND(SUM(%1 * %2), 2) AS prefijado, ROUND(SUM(%1 * (CASE WHEN A.Codigo > 999100000 THEN %2 ELSE "
                           "P.PreUnitario * ((I.ivains / 100.0) + 1) END)), 2) AS preactual "
                           "FROM detfac INNER JOIN cabfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                           "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d "
                           "INNER JOIN ArticulosFac A ON detfac.articuloid_d = A.ArticuloFacId "
                           "INNER JOIN PreciosFac P ON A.ArticuloFacId = P.ArticuloFacId AND P.ListaId = detfac.codlis_d AND "
                           "P.SubListaId = detfac.codsub_d "
                           "INNER JOIN AFIPIVA I ON A.afipivaid = I.AfipIvaId "
                           "INNER JOIN Clientes ON detfac.codcli_d = Clientes.ClienteId WHERE %3 AND COALESCE(cabfac.estado_c, '') <> 'B' AND "
                           "COALESCE(A.pendiente, 1) = 1 AND detfac.cantid_d <> 0 AND ")
                .arg(p, precioFijado,
                     FacturasPte ? QStringLiteral("detfac.penrem_d > 0 AND cabfac.tipooo_c IN ('FC', 'PS')")
                                 : QStringLiteral("detfac.penfac_d > 0 AND cabfac.tipooo_c IN ('RS', 'XS')")),
            {}};
        // The text so far ends in "AND ", so the date condition has to be the next piece; the
        // client condition brings its own AND. Each call adds text and values together, which
        // keeps the placeholders in order.
        q(basLecturasCtaCte::Fecha(QStringLiteral("cabfac.fecemi_c"), basLecturasCtaCte::Comparacion::HastaInclusive, FechaHasta));
        q(QStringLiteral(" AND Clientes.ClienteId = ?"), {Clienteid});
        Recordset rs = GetRs(q.texto, q.valores);
        // A SUM without GROUP BY returns one row even when no line matches, with both sums NULL.
        // An empty balance therefore normally goes through doce rather than staying with the
        // initial zeros.
        if (!rs.Eof()) {
            // Pads an amount to 15 characters. The sign is taken off first and put back in front
            // of the zeros: a 7-character text such as 1234.50 gets 8 zeros when positive, and a
            // minus plus 7 zeros when negative. rightJustified does not cut, so a longer amount
            // would widen the field and shift the one after it.
            const auto doce = [](const QVariant& v) {
                const Importe i = Importe::Desde(v).Redondear(2);
                const QString t = i.Abs().Texto(2);
                return (i < Importe() ? QStringLiteral("-") : QString()) + t.rightJustified(i < Importe() ? 14 : 15, QLatin1Char('0'));
            };
            resultado = doce(rs.Valor(QStringLiteral("preactual"))) + doce(rs.Valor(QStringLiteral("prefijado")));
        }
    } catch (...) {
        // After a failure the message is shown and the caller receives 30 zeros, so the text can
        // still be cut by position.
        const ErrorErp e = Err::Actual();
        Dialogos::Mensaje(e.Description + QStringLiteral("Se produjo una excepción."), Dialogos::Aceptar);
        return QString(30, QLatin1Char('0'));
    }
    return resultado;
}

void clsFacturador::Imprimir_ListaPedidos(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options) {
    try {
        ListadoPendientes(SQL, 427, [&](clsReportServer& srv) {
            srv.AgregarDatosReporte(QStringLiteral("fldInicio1"), Fecinicio);
            srv.AgregarDatosReporte(QStringLiteral("FldFin1"), Fecfin);
            static const QHash<int, QString> titulos{{1, QStringLiteral("Listado de Pedidos con Control")},
                                                     {2, QStringLiteral("Listado de Pedidos sin Control")},
                                                     {3, QStringLiteral("Listado de Todos los Pedidos")}};
            // Any other option sends no title and the listing is printed all the same. The option
            // changes the heading only: the rows are those of the caller's query.
            if (titulos.contains(Options)) srv.AgregarDatosReporte(QStringLiteral("Label318"), titulos.value(Options));
        });
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_ListaPedidos"))
}

void clsFacturador::Imprimir_Resumen_Pendiente(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options) {
    try {
        ListadoPendientes(SQL, 526, [&](clsReportServer& srv) {
            // Layout 526 takes the period as one sentence in a single field, whereas the other
            // listings send start and end separately.
            srv.AgregarDatosReporte(QStringLiteral("Fldfecha_526"), QStringLiteral("Desde: ") + Fecinicio + QStringLiteral(" hasta: ") + Fecfin);
            static const QHash<int, QString> titulos{
                {1, QStringLiteral("Listado de Artículos Remitados Pendientes a Facturar")},
                {2, QStringLiteral("Listado de Artículos Facturados Pendientes a Remitar (Reservas)")},
                {3, QStringLiteral("Listado de Artículos Remitados Pendientes de Notas de Crédito")},
                {4, QStringLiteral("Listado de Artículos Pedidos Pendientes a Remitar")},
                {5, QStringLiteral("Listado de Articulos Pendientes de O. Compra")}};
            if (titulos.contains(Options)) srv.AgregarDatosReporte(QStringLiteral("Flddet_526"), titulos.value(Options));
        });
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Resumen_Pendiente"))
}

void clsFacturador::Imprimir_Pendiendientes(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options,
                                            bool PrecioActual) {
    // Goes with each option: the heading of the number column, the title of the listing and the
    // layout that prints it.
    struct Titulo {
        QString numero, titulo;
        int reporte;
    };
    // The option decides the layout as well as the texts: 1 to 4 and 9 use 514, 5 to 8 use 535.
    // The numbers match those of ClaseListadoPendientes, which builds the rows for the command
    // box, so a new option must be added in both places.
    static const QHash<int, Titulo> titulos{
        {1, {QStringLiteral("Remito N°"), QStringLiteral("Listado de Remitos Pendientes a Facturar"), 514}},
        {2, {QStringLiteral("Factura N°"), QStringLiteral("Listado de Facturas Pendientes a Remitar (Reservas)"), 514}},
        {3, {QStringLiteral("Remito N°"), QStringLiteral("Listado de Remitos Pendientes de Notas de Crédito"), 514}},
        {4, {QStringLiteral("Pedido N°"), QStringLiteral("Listado de Pedidos Pendientes de Remitar"), 514}},
        {9, {QStringLiteral("Presup. N°"), QStringLiteral("Listado de Presupuestos Pendientes de Pedidos"), 514}},
        {5, {QStringLiteral("O. Pedido N°"), QStringLiteral("Ordenes de Pedido Pendientes de O. Compra"), 535}},
        {6, {QStringLiteral("O. Compra N°"), QStringLiteral("Ordenes de Compras Pendientes de Remitar o Facturar"), 535}},
        {7, {QStringLiteral("Factura N°"), QStringLiteral("Facturas de Proveedores Pendientes de Remitar"), 535}},
        {8, {QStringLiteral("Remito N°"), QStringLiteral("Remitos de Proveedores Pendientes de Facturar"), 535}}};
    try {
        // Checked before the query, so an unknown option returns without reading anything or
        // showing the no-data notice.
        if (!titulos.contains(Options)) return;   // otra opción no imprime nada
        const Titulo t = titulos.value(Options);
        ListadoPendientes(SQL, t.reporte, [&](clsReportServer& srv) {
            srv.AgregarDatosReporte(QStringLiteral("fldInicio1"), Fecinicio);
            srv.AgregarDatosReporte(QStringLiteral("FldFin1"), Fecfin);
            // PrecioActual only picks this label. The prices printed come in the caller's rows, so
            // the query has to be built on the same basis.
            srv.AgregarDatosReporte(QStringLiteral("lblprecioactual_514"),
                                    PrecioActual ? QStringLiteral("Precio Actual") : QStringLiteral("Precio Fijado"));
            if (Opcion(QStringLiteral("instNumeroDeHoja"))) {
                // Entero ("12a" o "1.5" se avisan y se vuelven a pedir); en blanco, el 0 que el cuadro trae;
                // cancelado, 0.
                const qint64 hoja = Dialogos::EntradaEntera(QStringLiteral("Ingrese el número de hoja"), QStringLiteral("El número de hoja"), 0,
                                                            basSaldosCtaCte::MayorHojaPedida, QStringLiteral("Hoja"), QStringLiteral("0"))
                                        .value_or(0);
                // One less than the number entered is sent: 5 gives "4", and a blank or cancelled
                // entry, which counts as 0, gives "-1". With the option off, Pagee is not sent at
                // all.
                srv.AgregarDatosReporte(QStringLiteral("Pagee"), QString::number(hoja - 1));
            }
            // Serves label351 only, which has no suffix in 514. The title label carries a suffix
            // in both layouts, so it is chosen separately below.
            const QString sufijo = t.reporte == 514 ? QString() : QStringLiteral("_535");
            srv.AgregarDatosReporte(QStringLiteral("label351") + sufijo, t.numero);
            srv.AgregarDatosReporte(t.reporte == 514 ? QStringLiteral("Label318_514") : QStringLiteral("Label318_535"), t.titulo);
        });
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Pendiendientes"))
}

void clsFacturador::Imprimir_Salidas(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, bool acumula, const QString& Cliente,
                                     const QString& deposito) {
    try {
        ListadoPendientes(SQL, acumula ? 414 : 415, [&](clsReportServer& srv) {
            srv.AgregarDatosReporte(QStringLiteral("fldInicio1"), Fecinicio);
            srv.AgregarDatosReporte(QStringLiteral("FldFin1"), Fecfin);
            // The client and date labels keep the 414 names for both layouts; only the deposit
            // label changes with acumula. Client and deposit are printed as received and filter
            // nothing here.
            srv.AgregarDatosReporte(QStringLiteral("lblcliente_414"), QStringLiteral("Cliente: ") + Cliente);
            srv.AgregarDatosReporte(QStringLiteral("lblfecemi_414"), QStringLiteral("Fecha Emisión: ") + Formato::Fecha(Entorno::Ahora().date()));
            srv.AgregarDatosReporte(acumula ? QStringLiteral("lblDeposito414") : QStringLiteral("lblDeposito415"),
                                    QStringLiteral("Depósito: ") + deposito);
        });
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Salidas"))
}

namespace {

// Las consultas con que la caja de comandos corre los listados de pendientes (la pantalla que los
// llame arma la suya): los renglones del período con su cantidad pendiente, por tipo de listado.
struct ClasePendientes {
    // Selects the purchase or the sales tables. The pending column next to it is already written
    // in full, with its final p for purchases, so the query builder must not add the suffix again.
    bool compras;
    QString tipo, pendiente;
};
// The default covers 8 and every number not listed. PENDIENTES can bring such a number: the text
// is built, but Imprimir_Pendiendientes rejects the option before running it.
ClasePendientes ClaseListadoPendientes(int Options) {
    switch (Options) {
    case 1: return {false, QStringLiteral("RS"), QStringLiteral("penfac_d")};
    case 2: return {false, QStringLiteral("FC"), QStringLiteral("penrem_d")};
    case 3: return {false, QStringLiteral("RE"), QStringLiteral("penacr_d")};
    case 4: return {false, QStringLiteral("PD"), QStringLiteral("penrem_d")};
    case 9: return {false, QStringLiteral("PR"), QStringLiteral("penrem_d")};
    case 5: return {true, QStringLiteral("PC"), QStringLiteral("penrem_dp")};
    case 6: return {true, QStringLiteral("OC"), QStringLiteral("penrem_dp")};
    case 7: return {true, QStringLiteral("FC"), QStringLiteral("penrem_dp")};
    default: return {true, QStringLiteral("RE"), QStringLiteral("penfac_dp")};
    }
}

// Los renglones pendientes de la clase entre dos fechas; `agrupado`: uno por artículo.
basLibros::Sql ConsultaPalabraPendientes(const ClasePendientes& c, const QDate& desde, const QDate& hasta, bool agrupado) {
    const QString h = c.compras ? QStringLiteral("cabfacp") : QStringLiteral("cabfac");
    const QString d = c.compras ? QStringLiteral("detfacp") : QStringLiteral("detfac");
    const QString x = c.compras ? QStringLiteral("p") : QString();   // sufijo de las columnas de compras
    // Only the first letter of t counts: h is the header table, anything else the lines. col("h",
    // "tipooo_c") gives cabfac.tipooo_c for sales and cabfacp.tipooo_cp for purchases, so one
    // query text serves both.
    const auto col = [&](const char* t, const char* n) { return QStringLiteral("%1.%2%3").arg(t[0] == 'h' ? h : d, QString::fromLatin1(n), x); };
    basLibros::Sql s;
    // Grouped, the quantities are summed per article and no document data can be shown. Ungrouped,
    // each line keeps its document and client, and the amount is pending times price: 3 pending at
    // 50 give 150.
    if (agrupado)
        s(QStringLiteral("SELECT ArticulosFac.Codigo AS codigo, ArticulosFac.Nombre AS articulo, SUM(%1) AS cantidad, SUM(%2.%3) AS pendiente")
              .arg(col("d", "cantid_d"), d, c.pendiente));
    else
        s(QStringLiteral("SELECT %1 AS tipooo, %2 AS letraa, %3 AS sucurs, %4 AS numero, %5 AS fecemi, Clientes.NroCtaCte AS nroctacte, "
                         "Clientes.Nombre AS cliente, ArticulosFac.Codigo AS codigo, ArticulosFac.Nombre AS articulo, %6 AS cantidad, "
                         "%7.%8 AS pendiente, %9 AS precio, %7.%8 * %9 AS importe")
              .arg(col("h", "tipooo_c"), col("h", "letraa_c"), col("h", "sucurs_c"), col("h", "numero_c"), col("h", "fecemi_c"),
                   col("d", "cantid_d"), d, c.pendiente, col("d", "precde_d")));
    // The ten markers are filled in one call, so %10 is read as the tenth and not as %1 followed
    // by a zero.
    s(QStringLiteral(" FROM %1 INNER JOIN %2 ON %3 = %4 AND %5 = %6 AND %7 = %8 AND %9 = %10")
          .arg(h, d, col("h", "tipooo_c"), col("d", "tipooo_d"), col("h", "letraa_c"), col("d", "letraa_d"), col("h", "sucurs_c"),
               col("d", "sucurs_d"), col("h", "numero_c"), col("d", "numero_d")));
    s(QStringLiteral(" INNER JOIN ArticulosFac ON %1 = ArticulosFac.Codigo INNER JOIN Clientes ON %2 = Clientes.ClienteId")
          .arg(col("d", "codart_d"), col("h", "codcli_c")));
    // Only the type is a value and can be bound; table and column names have to go in as text. The
    // trailing AND is completed by the period condition, which must come straight after.
    s(QStringLiteral(" WHERE %1 = ? AND COALESCE(%2, '') <> 'B' AND %3.%4 > 0 AND ArticulosFac.pendiente = 1 AND ")
          .arg(col("h", "tipooo_c"), col("h", "estado_c"), d, c.pendiente),
      {c.tipo});
    s(basLecturasCtaCte::EnPeriodo(col("h", "fecemi_c"), desde, hasta));
    // Has to stay after the period condition, since GROUP BY and ORDER BY close the statement.
    // Articles are grouped by code and name, so two codes sharing a name remain separate rows.
    if (agrupado) s(QStringLiteral(" GROUP BY ArticulosFac.Codigo, ArticulosFac.Nombre ORDER BY ArticulosFac.Nombre"));
    else s(QStringLiteral(" ORDER BY Clientes.Nombre, %1, %2").arg(col("h", "fecemi_c"), col("h", "numero_c")));
    return s;
}

// Las salidas de stock del período (remitos y salidas), de un cliente si se da; `acumula`: por artículo.
basLibros::Sql ConsultaPalabraSalidas(const QDate& desde, const QDate& hasta, qint64 cliente, bool acumula) {
    basLibros::Sql s;
    // acumula also decides the layout in Imprimir_Salidas, so both must receive the same answer:
    // totals per article go to 414, single lines to 415.
    if (acumula)
        s(QStringLiteral("SELECT ArticulosFac.Codigo AS codigo, ArticulosFac.Nombre AS articulo, SUM(detfac.cantid_d) AS cantidad"));
    else
        s(QStringLiteral("SELECT cabfac.tipooo_c AS tipooo, cabfac.letraa_c AS letraa, cabfac.sucurs_c AS sucurs, cabfac.numero_c AS numero, "
                         "cabfac.fecemi_c AS fecemi, Clientes.Nombre AS cliente, ArticulosFac.Codigo AS codigo, ArticulosFac.Nombre AS articulo, "
                         "detfac.cantid_d AS cantidad"));
    s(QStringLiteral(" FROM cabfac INNER JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                     "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d INNER JOIN ArticulosFac ON detfac.codart_d = "
                     "ArticulosFac.Codigo INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId WHERE cabfac.tipooo_c IN ('RS', 'PS') AND "
                     "COALESCE(cabfac.estado_c, '') <> 'B' AND "));
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), desde, hasta));
    // Client 0 means all of them. The condition must be added before the grouping and the order,
    // while the WHERE is still open.
    if (cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {cliente});
    if (acumula) s(QStringLiteral(" GROUP BY ArticulosFac.Codigo, ArticulosFac.Nombre ORDER BY ArticulosFac.Nombre"));
    else s(QStringLiteral(" ORDER BY cabfac.fecemi_c, cabfac.tipooo_c, cabfac.numero_c, detfac.subnum_d"));
    return s;
}

QString NombreClientePendientes(qint64 id) {
    if (id == 0) return QStringLiteral("Todos");
    Recordset r = GetRs(QStringLiteral("SELECT Nombre FROM Clientes WHERE ClienteId = ?"), {id});
    return r.Eof() ? QString() : r.Valor(0).toString().trimmed();
}

} // namespace

ERP_REGISTRAR {
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    const auto t = [](const char* p) { return Palabras::Texto(QString::fromUtf8(p)); };
    const auto f = [](const char* p) { return Palabras::Fecha(QString::fromUtf8(p)); };
    Palabras::Registrar(QStringLiteral("LISTA_PEDIDOS"), QStringLiteral("mnuHerramientas"),
                        {f("Desde"), f("Hasta"), e("Título (1 con control, 2 sin control, 3 todos)")},
                        [](const Palabras::Respuestas& r) {
                            // The answers are read by position: 0 and 1 are the dates and 2 the
                            // title. The rows are always the pending lines of class 4, type PD,
                            // whichever title is chosen.
                            clsFacturador().Imprimir_ListaPedidos(ConsultaPalabraPendientes(ClaseListadoPendientes(4), r.Fecha(0), r.Fecha(1), false),
                                                                  Formato::Fecha(r.Fecha(0)), Formato::Fecha(r.Fecha(1)), r.Entero16(2));
                        });
    Palabras::Registrar(QStringLiteral("RESUMEN_PENDIENTE"), QStringLiteral("mnuHerramientas"),
                        {f("Desde"), f("Hasta"), e("Listado (1 remitados, 2 reservas, 3 notas de crédito, 4 pedidos, 5 órdenes de compra)")},
                        [](const Palabras::Respuestas& r) {
                            // Los listados 1 a 5 son las clases de pendientes de los mismos números.
                            const int o = r.EnteroInt(2);
                            // Outside 1 to 5 the query falls back to class 1, but the option is
                            // passed on as typed, so no title is sent. The final true asks for one
                            // row per article.
                            clsFacturador().Imprimir_Resumen_Pendiente(
                                ConsultaPalabraPendientes(ClaseListadoPendientes(o >= 1 && o <= 5 ? o : 1), r.Fecha(0), r.Fecha(1), true),
                                Formato::Fecha(r.Fecha(0)), Formato::Fecha(r.Fecha(1)), qint16(o));
                        });
    Palabras::Registrar(QStringLiteral("PENDIENTES"), QStringLiteral("mnuHerramientas"),
                        {f("Desde"), f("Hasta"), e("Listado (1 a 4 y 9 ventas, 5 a 8 compras)"),
                         Palabras::SiNo(QStringLiteral("¿A precio actual?"))},
                        [](const Palabras::Respuestas& r) {
                            const int o = r.EnteroInt(2);
                            // The same number picks the rows and, inside the printing method, the
                            // title and layout, so they cannot drift apart. The false asks for
                            // single lines, because this listing shows a document number.
                            clsFacturador().Imprimir_Pendiendientes(ConsultaPalabraPendientes(ClaseListadoPendientes(o), r.Fecha(0), r.Fecha(1), false),
                                                                    Formato::Fecha(r.Fecha(0)), Formato::Fecha(r.Fecha(1)), qint16(o), r.SiNo(3));
                        },
                        {QStringLiteral("Ingrese el número de hoja (si la instalación numera las hojas)")});
    Palabras::Registrar(QStringLiteral("SALIDAS_STOCK"), QStringLiteral("mnuHerramientas"),
                        {f("Desde"), f("Hasta"), Palabras::SiNo(QStringLiteral("¿Acumulado por artículo?")), e("Cliente (cuenta, 0 = todos)"),
                         t("Depósito")},
                        [](const Palabras::Respuestas& r) {
                            // The account typed is turned into a client id both for the filter and
                            // for the name printed, so the heading names the client the rows
                            // belong to. The deposit is only printed: the query has no condition
                            // on it.
                            clsFacturador().Imprimir_Salidas(ConsultaPalabraSalidas(r.Fecha(0), r.Fecha(1), clsFacturador::ClientePorCuenta(r.Entero(3)), r.SiNo(2)),
                                                             Formato::Fecha(r.Fecha(0)), Formato::Fecha(r.Fecha(1)), r.SiNo(2),
                                                             NombreClientePendientes(clsFacturador::ClientePorCuenta(r.Entero(3))), r.Texto(4));
                        });
}

// Accepts a finished query as plain text and passes it on with an empty list of values, so the
// text must not contain ? placeholders.
void clsFacturador::Imprimir_ListaPedidos(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options) {
    Imprimir_ListaPedidos(basLibros::Sql{SQL, {}}, Fecinicio, Fecfin, Options);
}
void clsFacturador::Imprimir_Resumen_Pendiente(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options) {
    Imprimir_Resumen_Pendiente(basLibros::Sql{SQL, {}}, Fecinicio, Fecfin, Options);
}
// The text must already fit the option: 5 to 8 print with layout 535 and the rest with 514, and
// nothing here adapts the columns.
void clsFacturador::Imprimir_Pendiendientes(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options,
                                            bool PrecioActual) {
    Imprimir_Pendiendientes(basLibros::Sql{SQL, {}}, Fecinicio, Fecfin, Options, PrecioActual);
}
// acumula does not alter the query received, it only selects the layout, so the caller has to send
// totals per article or single lines accordingly.
void clsFacturador::Imprimir_Salidas(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, bool acumula, const QString& Cliente,
                                     const QString& deposito) {
    Imprimir_Salidas(basLibros::Sql{SQL, {}}, Fecinicio, Fecfin, acumula, Cliente, deposito);
}
