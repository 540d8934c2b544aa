// clsVentasImpresion: la demanda de los artículos sobre los comprobantes de facturación. Los pedidos
// contra lo facturado (593), los envíos a la vinoteca contra sus ventas (196), la demanda promedio
// mensual de cada artículo (la única que graba), las ventas a futuro (597) y lo pedido para cargar el
// camión (4201). Las lecturas corren en la ventana de progreso ("Cancelar" no imprime nada); todo valor
// va ligado.
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include "sales/clsVentasImpresion.h"
#include <QMap>
#include <optional>

using basLecturasCtaCte::EnPeriodo;
using basLecturasCtaCte::Sql;

namespace {

// Los renglones de los comprobantes de facturación con su encabezado.
const QString DemandaRenglones = QStringLiteral(
    " FROM detfac INNER JOIN cabfac ON detfac.tipooo_d = cabfac.tipooo_c AND detfac.letraa_d = cabfac.letraa_c "
    "AND detfac.sucurs_d = cabfac.sucurs_c AND detfac.numero_d = cabfac.numero_c");
// The COALESCE matters: with a NULL state, a plain <> 'B' would be neither true nor false and the
// voucher would drop out. The text begins with AND, so it can only follow a condition already
// written in the WHERE.
const QString DemandaNoAnulado = QStringLiteral(" AND COALESCE(cabfac.estado_c, '') <> 'B'");
// Lo pedido de un renglón de pedido: la cantidad original si se cargó, si no la cantidad.
const QString DemandaPedido = QStringLiteral("COALESCE(NULLIF(detfac.cantidorig_d, 0), detfac.cantid_d)");
// Los artículos de la demanda promedio: los del catálogo (los de código 999000 o más son otros).
constexpr qint64 DemandaCodigoTope = 999000;
// Artículos que se graban por sentencia.
constexpr int DemandaLote = 400;

// Corre las lecturas en la ventana de progreso; nada si el usuario canceló.
std::optional<Recordset> DemandaLeer(const QString& titulo, const Sql& s) {
    // The lambda fills this local by reference. A cancelled run gives nullopt and a finished run
    // with no rows gives an empty recordset, so callers can stay silent in the first case and
    // report "no data" in the second.
    Recordset rs;
    if (!Progreso::Correr(titulo, [&](Progreso& p) {
            p.Texto(titulo);
            rs = p.Leer(s.texto, s.valores);
        }))
        return std::nullopt;
    return rs;
}

// Returns void so that the void methods can show the message and leave in a single return
// statement.
void DemandaSinDatos() { Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Informacion); }

// " AND columna = ?" cuando el filtro no es 0.
void DemandaFiltro(Sql& s, const QString& columna, qint64 valor) {
    // The column name is spliced into the SQL text, so it must be a constant from the code, while
    // the value is bound. Text and value are appended together, which keeps the placeholders and
    // the value list in the same order.
    if (valor != 0) s(QStringLiteral(" AND %1 = ?").arg(columna), {valor});
}

// Los valores de la vinoteca (opción InstDemandaVinoteca).
struct DemandaVinoteca {
    // Zero means that no client is configured; ComparaDemandaVinoteca then stops before it reads
    // anything.
    qint64 cliente = 0;
    // This account stays in force when the Cuenta value of the option is blank.
    qint64 cuenta = 231;
    // Amounts from the second database are divided by this before they are added: with 1.21, 242
    // becomes 200.
    Importe divisor = Importe::DesdeTexto(QStringLiteral("1.21"));
    // Empty means that there is no second database to read, and the sales then come from the main
    // journal alone.
    QString base;
};

// Starts from the defaults of the struct and replaces them with what the option holds. A bad
// client is tolerated as 0, whereas a bad account or divisor throws, since a wrong figure there
// would silently distort the sales.
DemandaVinoteca DemandaLeerVinoteca() {
    const QString opcion = QStringLiteral("InstDemandaVinoteca");
    DemandaVinoteca v;
    bool ok = false;
    const QString cliente = ValorOpcion(opcion, QStringLiteral("Cliente")).trimmed();
    v.cliente = cliente.toLongLong(&ok);
    // Blank or non-numeric text ends up as 0, which the caller treats as "client missing" and
    // explains to the user.
    if (!ok) v.cliente = 0;
    const QString cuenta = ValorOpcion(opcion, QStringLiteral("Cuenta")).trimmed();
    // Blank keeps the default account; only text that is present and does not parse is an error.
    if (!cuenta.isEmpty()) {
        v.cuenta = cuenta.toLongLong(&ok);
        if (!ok) throw ErrorErp(Err::Negocio, QStringLiteral("La cuenta de la vinoteca no es un número: ") + cuenta);
    }
    const QString divisor = ValorOpcion(opcion, QStringLiteral("Divisor")).trimmed();
    if (!divisor.isEmpty()) {
        v.divisor = Importe::DesdeTexto(divisor, &ok);
        // Rejecting zero and negative values here is what lets ComparaDemandaVinoteca divide by
        // the divisor without checking it again.
        if (!ok || v.divisor <= Importe())
            throw ErrorErp(Err::Negocio, QStringLiteral("El divisor de las ventas de la segunda base no es un número positivo: ") + divisor);
    }
    v.base = ValorOpcion(opcion, QStringLiteral("Base")).trimmed().toLower();
    // With no database named in the option, the companion database takes its place. The result may
    // still be empty, so the caller tests for that as well as for the existence of the database.
    if (v.base.isEmpty()) v.base = basLecturasCtaCte::BaseCompanera(false);
    return v;
}

// Haber menos debe de la cuenta por mes en el diario `asientos`.
Sql DemandaVentasMes(const QString& asientos, qint64 cuenta, const QDate& desde, const QDate& hasta) {
    // The column is qualified with the table name received, because the same query is built for
    // the local journal and for the one in the second database.
    const QString fecha = asientos + QStringLiteral(".Fecha");
    // Credits of 1000 and debits of 200 in a month give sales of 800. Each side has its own
    // COALESCE because one NULL side would make the subtraction NULL and SUM would skip the whole
    // entry. The account is bound first, as its placeholder precedes those of the period.
    Sql s{QStringLiteral("SELECT %1 AS Periodo, SUM(COALESCE(%2.Haber, 0) - COALESCE(%2.Debe, 0)) AS Ventas FROM %2 WHERE %2.CuentaContableId = ? AND ")
              .arg(basConexiones::InicioMes(fecha), asientos),
          {cuenta}};
    // The grouping repeats the month expression of the SELECT; both must change together.
    s(EnPeriodo(fecha, desde, hasta))(QStringLiteral(" GROUP BY %1").arg(basConexiones::InicioMes(fecha)));
    return s;
}

// Turns a monthly reading into a map keyed by the Periodo date, so that readings from different
// sources can be matched month by month. Rows that share a date are added together, and the map
// keeps the dates in ascending order.
QMap<QDate, Importe> DemandaPorMes(const Recordset& leido, const char* columna) {
    QMap<QDate, Importe> m;
    // The loop moves the cursor, which the const parameter does not allow, so it works on a local
    // recordset.
    Recordset r = leido;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        m[r.Valor(QStringLiteral("Periodo")).toDate()] += Importe::Desde(r.Valor(QString::fromLatin1(columna)));
    return m;
}

} // namespace

// Lists ordered against invoiced quantities per article for the period. Zero in a filter means no
// restriction, and the unnamed parameter is ignored. Articulo is compared with ArticuloFacId and
// not with the article code, so callers must convert the code first.
void clsVentasImpresion::ComparaDemanda(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, qint64,
                                        qint64 Articulo, qint64 Cliente) {
    try {
        // One pass over the lines fills both columns: PD lines add only to Pedidos and FC lines
        // only to Facturados. An order line of 10 and an invoice line of 6 for the same article
        // give 10 and 6.
        Sql s{QStringLiteral("SELECT ArticulosFac.CodBarra AS CodBarra, ArticulosFac.Nombre AS Articulo, "
                             "SUM(CASE WHEN detfac.tipooo_d = 'PD' THEN %1 ELSE 0 END) AS Pedidos, "
                             "SUM(CASE WHEN detfac.tipooo_d = 'FC' THEN detfac.cantid_d ELSE 0 END) AS Facturados")
                  .arg(DemandaPedido) +
              DemandaRenglones +
              QStringLiteral(" INNER JOIN ArticulosFac ON ArticulosFac.Codigo = detfac.codart_d WHERE detfac.tipooo_d IN ('PD', 'FC')") +
              DemandaNoAnulado + QStringLiteral(" AND "),
              {}};
        s(EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta));
        DemandaFiltro(s, QStringLiteral("ArticulosFac.seccionid"), Seccion);
        DemandaFiltro(s, QStringLiteral("ArticulosFac.lineaartid"), Linea);
        DemandaFiltro(s, QStringLiteral("ArticulosFac.ArticuloFacId"), Articulo);
        DemandaFiltro(s, QStringLiteral("cabfac.codcli_c"), Cliente);
        // HAVING repeats the Pedidos sum, so an article that was invoiced but has no net ordered
        // quantity in the period is left out. Grouping by ArticuloFacId as well keeps two articles
        // with the same barcode and name on separate rows.
        s(QStringLiteral(" GROUP BY ArticulosFac.ArticuloFacId, ArticulosFac.CodBarra, ArticulosFac.Nombre "
                         "HAVING SUM(CASE WHEN detfac.tipooo_d = 'PD' THEN %1 ELSE 0 END) <> 0 ORDER BY ArticulosFac.CodBarra, ArticulosFac.Nombre")
              .arg(DemandaPedido));
        const std::optional<Recordset> rs = DemandaLeer(QStringLiteral("Pedidos y facturados"), s);
        // A cancelled reading ends here without a message.
        if (!rs) return;
        if (rs->RecordCount() == 0) return DemandaSinDatos();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("flddesde2222"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldhasta2222"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(593, *rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | ComparaDemanda"))
}

// Compares, month by month, what was shipped to the configured client with the sales in the
// accounting journals. Shipments decide which months appear; the sales of both databases are then
// looked up by month and added.
void clsVentasImpresion::ComparaDemandaVinoteca(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const DemandaVinoteca v = DemandaLeerVinoteca();
        if (v.cliente == 0) {
            Dialogos::Mensaje(QStringLiteral("Falta el cliente de la vinoteca (valor Cliente de la opción InstDemandaVinoteca)"),
                              Dialogos::Exclamacion);
            return;
        }
        const QString mes = basConexiones::InicioMes(QStringLiteral("cabfac.fecemi_c"));
        // RS lines add and RE lines subtract, valued at prebase: 10 units shipped and 2 returned
        // at 50 give 500 - 100 = 400. The LEFT JOIN with COALESCE makes a line without a matching
        // article count as 0 instead of disappearing.
        Sql envios{QStringLiteral("SELECT %1 AS Periodo, SUM(CASE WHEN detfac.tipooo_d = 'RE' THEN -1 ELSE 1 END * detfac.cantid_d * "
                                  "COALESCE(ArticulosFac.prebase, 0)) AS Envios")
                       .arg(mes) +
                   DemandaRenglones +
                   QStringLiteral(" LEFT JOIN ArticulosFac ON ArticulosFac.Codigo = detfac.codart_d WHERE cabfac.tipooo_c IN ('RE', 'RS')") +
                   DemandaNoAnulado + QStringLiteral(" AND cabfac.codcli_c = ? AND "),
               {v.cliente}};
        // The client value was bound when the text was created, so the period has to be appended
        // after it to match the order of the placeholders.
        envios(EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta))(QStringLiteral(" GROUP BY %1").arg(mes));
        // La segunda base de la empresa, solo si existe.
        const bool segunda = !v.base.isEmpty() && basConexiones::ExisteBase(v.base);
        // The companion table name is resolved only once the database is known to exist; otherwise
        // it stays empty and is not used.
        const QString asientosSegunda = segunda ? basLecturasCtaCte::TablaCompanera(v.base, QStringLiteral("Asientos")) : QString();
        Recordset leidoEnvios, leidoVentas, leidoSegunda;
        // All the readings share one progress window, so cancelling during any of them abandons
        // the whole report and no partial comparison is printed.
        if (!Progreso::Correr(QStringLiteral("Envíos y ventas de la vinoteca"), [&](Progreso& p) {
                p.Texto(QStringLiteral("Envíos y ventas de la vinoteca"));
                leidoEnvios = p.Leer(envios.texto, envios.valores);
                const Sql ventas = DemandaVentasMes(QStringLiteral("Asientos"), v.cuenta, dteDesde, dtehasta);
                leidoVentas = p.Leer(ventas.texto, ventas.valores);
                if (segunda) {
                    const Sql otra = DemandaVentasMes(asientosSegunda, v.cuenta, dteDesde, dtehasta);
                    leidoSegunda = p.Leer(otra.texto, otra.valores);
                }
            }))
            return;
        // Only the shipments are tested: a period with sales but no shipments counts as having no
        // data.
        if (leidoEnvios.RecordCount() == 0) return DemandaSinDatos();
        const QMap<QDate, Importe> enviado = DemandaPorMes(leidoEnvios, "Envios");
        const QMap<QDate, Importe> vendido = DemandaPorMes(leidoVentas, "Ventas");
        const QMap<QDate, Importe> vendidoSegunda = segunda ? DemandaPorMes(leidoSegunda, "Ventas") : QMap<QDate, Importe>();

        // The report receives a recordset built in memory. Its fields are filled by position
        // below, so the order in which they are added (Periodo, Envios, Ventas, Pje) must match
        // the indexes 0 to 3.
        Recordset rs = Recordset::Nuevo();
        rs.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QStringLiteral("Periodo"), Ado::adDate));
        for (const char* c : {"Envios", "Ventas", "Pje"})
            rs.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QString::fromLatin1(c), Ado::adCurrency));
        // QMap iterates by ascending key, so the rows come out in date order. A month with sales
        // but no shipments gets no row; a month with shipments but no sales takes 0 from value().
        for (auto it = enviado.cbegin(); it != enviado.cend(); ++it) {
            // Both amounts are rounded before the ratio is taken, so Pje agrees with the figures
            // in the row. With shipments of 1000, sales of 1000 and 242 in the second database at
            // 1.21, venta is 1200 and Pje is 1200 / 1000 - 1 = 0.2.
            const Importe envio = it.value().Redondear(2);
            // Lo de la segunda base sin IVA es un importe de cuatro decimales (como el tipo moneda) que
            // se suma a las ventas; el mes se muestra en centavos.
            const Importe venta = (vendido.value(it.key()) + vendidoSegunda.value(it.key()) / v.divisor).Redondear(2);
            rs.AddNew();
            rs.Fields(0).SetValue(it.key());
            rs.Fields(1).SetValue(QVariant::fromValue(envio));
            rs.Fields(2).SetValue(QVariant::fromValue(venta));
            // Sin envíos el mes no tiene porcentaje (nunca una división por cero).
            rs.Fields(3).SetValue(QVariant::fromValue(envio.EsCero() ? Importe() : venta / envio - Importe(1)));
        }
        // Adding rows leaves the cursor on the last one, so it goes back to the start before the
        // report reads it.
        rs.MoveFirst();
        clsReportServer srv;
        // The heading carries today's date, not the period requested.
        srv.AgregarDatosReporte(QStringLiteral("fldfecha"), Formato::Fecha(Entorno::Ahora().date()));
        srv.ShowReportRS(196, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | ComparaDemandaVinoteca"))
}

// Recalculates DemandaPromedio from the orders of the last 365 days: it reads the totals per code,
// sets the catalogue articles to 0 and then writes the non-zero averages in batches. Returns false
// when the progress window does not finish, and the completion message is then not shown.
bool clsVentasImpresion::calculademanda() {
    try {
        const QDate hoy = Entorno::Ahora().date();
        // The cap on the code here must be the same as in the reset below; otherwise articles
        // would be reset without being recalculated, or the other way round.
        Sql s{QStringLiteral("SELECT detfac.codart_d AS Codigo, SUM(%1) AS Pedido").arg(DemandaPedido) + DemandaRenglones +
                  QStringLiteral(" WHERE detfac.tipooo_d = 'PD' AND detfac.codart_d < ?") + DemandaNoAnulado + QStringLiteral(" AND "),
              {DemandaCodigoTope}};
        s(EnPeriodo(QStringLiteral("cabfac.fecemi_c"), hoy.addDays(-365), hoy))(QStringLiteral(" GROUP BY detfac.codart_d"));
        const bool hecho = Progreso::Correr(QStringLiteral("Demanda promedio"), [&](Progreso& p) {
            p.Texto(QStringLiteral("Leyendo los pedidos del último año"));
            Recordset pedidos = p.Leer(s.texto, s.valores);
            // El promedio mensual de cada código pedido, redondeado a unidades.
            std::vector<std::pair<qint64, Importe>> demanda;
            for (pedidos.MoveFirst(); !pedidos.Eof(); pedidos.MoveNext()) {
                // A year's total is divided by 12 and rounded to 0 decimals: 120 ordered gives 10
                // a month, while 5 ordered gives 0.41 and ends as 0.
                const Importe mensual = Importe::Desde(pedidos.Valor(1)).Dividir(Importe(12), 0);
                // Averages of zero need no write, because the reset already leaves those articles
                // at 0.
                if (!mensual.EsCero()) demanda.emplace_back(pedidos.Valor(0).toLongLong(), mensual);
            }
            p.Texto(QStringLiteral("Grabando la demanda promedio"));
            // Rounded-up number of batches plus one step for the reset: 850 articles give (850 +
            // 399) / 400 = 3, plus 1 = 4. It must match the number of Avanzar calls.
            p.Total(int((demanda.size() + DemandaLote - 1) / DemandaLote) + 1);
            // The reset and all the batches belong to one transaction, so the zeros are not
            // committed without the new averages.
            basConexiones::Transaccion t;
            // Clears articles that had demand before and have no orders now. Codes at or above the
            // cap keep their value.
            basConexiones::Ejecutar(QStringLiteral("UPDATE ArticulosFac SET DemandaPromedio = 0 WHERE Codigo < ?"), {DemandaCodigoTope});
            p.Avanzar();
            for (size_t i = 0; i < demanda.size(); i += DemandaLote) {
                // The last batch may be short: with 850 articles it runs from 800 to 850.
                const size_t fin = std::min(demanda.size(), i + DemandaLote);
                QString casos, lista;
                // Two lists are kept because the code of each article is bound twice, once in its
                // WHEN and once in the IN list.
                basConexiones::Valores valores, codigos;
                for (size_t k = i; k < fin; ++k) {
                    // The CAST gives every branch of the CASE a definite numeric type instead of
                    // leaving it to the bound parameter.
                    casos += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC(18,4))");
                    valores << demanda[k].first << QVariant::fromValue(demanda[k].second);
                    lista += k == i ? QStringLiteral("?") : QStringLiteral(", ?");
                    codigos << demanda[k].first;
                }
                // The CASE placeholders come before those of the IN in the text, hence valores +
                // codigos in that order. A full batch binds 400 x 2 + 400 = 1200 values, which is
                // what to look at before raising DemandaLote. The IN holds the same codes as the
                // CASE, so the ELSE is not reached.
                basConexiones::Ejecutar(QStringLiteral("UPDATE ArticulosFac SET DemandaPromedio = CASE Codigo%1 ELSE 0 END WHERE Codigo IN (%2)")
                                            .arg(casos, lista),
                                        valores + codigos);
                p.Avanzar();
            }
            // Last check before the commit; an exception from here or from any earlier step skips
            // Commit.
            p.Verificar();
            t.Commit();
        });
        if (hecho) Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
        return hecho;
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | calculademanda"))
}

// Lists the invoice lines issued up to dteDesde that fall due from dtehasta onwards. The two dates
// are separate limits on different columns and not the ends of one period. The unnamed parameters
// have no effect.
void clsVentasImpresion::ConsultaVentasFuturo(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, const QString&,
                                              qint64 Articulo, qint64 Cliente, bool, int, int, qint64, bool, int) {
    try {
        Sql s{QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Nombre, cabfac.fecemi_c AS fecemi_c, "
                             "cabfac.fecvto_c AS fecvto_c, cabfac.numero_c AS numero_c, ArticulosFac.Codigo AS Codigo, "
                             "ArticulosFac.Nombre AS Articulo, detfac.cantid_d AS cantid_d, detfac.totall_d AS totall_d") +
              DemandaRenglones +
              QStringLiteral(" INNER JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                             " WHERE cabfac.tipooo_c = 'FC'") +
              DemandaNoAnulado + QStringLiteral(" AND "),
              {}};
        // With limits of 31 March and 1 April, an invoice issued on 20 March and due on 10 April
        // is listed; one due on 30 March is not. Both limits include their own day.
        s(basLecturasCtaCte::Fecha(QStringLiteral("cabfac.fecemi_c"), basLecturasCtaCte::Comparacion::HastaInclusive, dteDesde))(QStringLiteral(" AND "));
        s(basLecturasCtaCte::Fecha(QStringLiteral("cabfac.fecvto_c"), basLecturasCtaCte::Comparacion::DesdeInclusive, dtehasta));
        DemandaFiltro(s, QStringLiteral("ArticulosFac.seccionid"), Seccion);
        DemandaFiltro(s, QStringLiteral("ArticulosFac.lineaartid"), Linea);
        DemandaFiltro(s, QStringLiteral("ArticulosFac.ArticuloFacId"), Articulo);
        DemandaFiltro(s, QStringLiteral("Clientes.ClienteId"), Cliente);
        // The numbers are positions in the SELECT: current account, issue date and invoice number.
        // Inserting or moving a column there changes the sort. The line number, which is not
        // selected, keeps the lines of an invoice in order.
        s(QStringLiteral(" ORDER BY 1, 3, 5, detfac.subnum_d"));
        const std::optional<Recordset> rs = DemandaLeer(QStringLiteral("Ventas a futuro"), s);
        if (!rs) return;
        if (rs->RecordCount() == 0) return DemandaSinDatos();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldinicio1"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(597, *rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | ConsultaVentasFuturo"))
}

// Adds up quantity and weight per article over the orders in the period, for loading the truck.
// Unlike the other methods it reads the order tables detped and cabped, not the invoicing ones.
void clsVentasImpresion::GetResumenCamion(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta,
                                          const QString& strzona, const QString& strVendedorid) {
    try {
        // La lista de vendedores viene entre paréntesis: "(1,2)"; vacía o "0" son todos.
        QString texto = strVendedorid.trimmed();
        // The parentheses are removed only as a pair, so "(1,2)" and "1,2" both reach the list
        // reader as "1,2".
        if (texto.startsWith(QLatin1Char('(')) && texto.endsWith(QLatin1Char(')'))) texto = texto.mid(1, texto.size() - 2).trimmed();
        const QList<qint64> vendedores = basListaIds::Leer(texto);
        // The subquery picks a single article row per code, so a code that appears twice in
        // ArticulosFac does not double the quantities. The LEFT JOINs keep lines whose article or
        // client is not found. MAX is needed on the name because the grouping is by code alone.
        Sql s{QStringLiteral("SELECT detped.codart_dp AS Codigo, MAX(ArticulosFac.Nombre) AS Articulo, SUM(detped.cantid_dp) AS Cantidad, "
                             "SUM(detped.peso_dp) AS Kilos FROM detped INNER JOIN cabped ON detped.tipooo_dp = cabped.tipooo_cp "
                             "AND detped.letraa_dp = cabped.letraa_cp AND detped.sucurs_dp = cabped.sucurs_cp AND detped.numero_dp = cabped.numero_cp "
                             "LEFT JOIN ArticulosFac ON ArticulosFac.ArticuloFacId = (SELECT MIN(a.ArticuloFacId) FROM ArticulosFac a "
                             "WHERE a.Codigo = detped.codart_dp) "
                             "LEFT JOIN Clientes ON cabped.codcli_cp = Clientes.ClienteId "
                             "WHERE COALESCE(cabped.estado_cp, '') <> 'B' AND cabped.contro_cp = 1 AND "),
              {}};
        s(EnPeriodo(QStringLiteral("detped.fecemi_dp"), dteDesde, dtehasta));
        // LngDesde decides whether there is a range at all: when it is 0, LngHasta is ignored.
        // With 100 and 150, both ends are included.
        if (LngDesde != 0) s(QStringLiteral(" AND cabped.numero_cp BETWEEN ? AND ?"), {LngDesde, LngHasta});
        // An empty list or a lone 0 adds no condition. A 0 next to other numbers does not mean
        // "all": the list is then applied as it stands.
        if (!(vendedores.isEmpty() || (vendedores.size() == 1 && vendedores.first() == 0))) {
            // The condition falls on the joined client, so once sellers are given, orders without
            // a matching client drop out despite the LEFT JOIN.
            const basListaIds::Condicion c = basListaIds::En(QStringLiteral("Clientes.VendedorId"), vendedores);
            s(QStringLiteral(" AND ") + c.sql, c.valores);
        }
        s(QStringLiteral(" GROUP BY detped.codart_dp ORDER BY detped.codart_dp"));
        const std::optional<Recordset> rs = DemandaLeer(QStringLiteral("Carga del camión"), s);
        if (!rs) return;
        if (rs->RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
            return;
        }
        clsReportServer srv;
        // The zone is only printed in the heading; it does not filter the orders.
        srv.AgregarDatosReporte(QStringLiteral("fldZona"), strzona);
        srv.AgregarDatosReporte(QStringLiteral("flddesde22"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldhasta33"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(4201, *rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | GetResumenCamion"))
}

// Palabras de la caja de comandos de la demanda (derecho de "Herramientas"): los artículos por su
// código y los clientes por su cuenta.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    const auto f = [](const char* p) { return Palabras::Fecha(QString::fromUtf8(p)); };
    Palabras::Registrar(QStringLiteral("COMPARADEMANDA"), item,
                        {f("Desde"), f("Hasta"), e("Sección (0 = todas)"), e("Línea (0 = todas)"), e("Artículo (código, 0 = todos)"),
                         e("Cliente (cuenta, 0 = todos)")},
                        [](const Palabras::Respuestas& r) {
                            // Answers are read by position in the list of prompts above, so adding
                            // or reordering a prompt means renumbering these indexes. A period
                            // that fails the check ends the command before any reading.
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The literal 0 fills the parameter that ComparaDemanda ignores. The
                            // user types an article code and an account number, which are
                            // converted here to the identifiers the filters compare.
                            clsVentasImpresion().ComparaDemanda(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), 0,
                                                                clsFacturador::ArticuloPorCodigo(r.Entero(4)),
                                                                clsFacturador::ClientePorCuenta(r.Entero(5)));
                        });
    Palabras::Registrar(QStringLiteral("COMPARADEMANDAVINOTECA"), item, {f("Desde"), f("Hasta")}, [](const Palabras::Respuestas& r) {
        if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
        clsVentasImpresion().ComparaDemandaVinoteca(r.Fecha(0), r.Fecha(1));
    });
    Palabras::Registrar(QStringLiteral("CALCULADEMANDA"), item, {}, [](const Palabras::Respuestas&) { clsVentasImpresion().calculademanda(); });
    Palabras::Registrar(QStringLiteral("CONSULTAVENTASFUTURO"), item,
                        {f("Emitidas hasta"), f("Que vencen desde"), e("Sección (0 = todas)"), e("Línea (0 = todas)"),
                         e("Artículo (código, 0 = todos)"), e("Cliente (cuenta, 0 = todos)")},
                        [](const Palabras::Respuestas& r) {
                            // The period check is not applied here, since the dates are
                            // independent limits and either may be the earlier one. The fixed
                            // values at the end fill parameters that the method ignores.
                            clsVentasImpresion().ConsultaVentasFuturo(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), QString(),
                                                                      clsFacturador::ArticuloPorCodigo(r.Entero(4)),
                                                                      clsFacturador::ClientePorCuenta(r.Entero(5)), false, 0, 0, 0, false, 0);
                        });
    Palabras::Registrar(QStringLiteral("GETRESUMENCAMION"), item,
                        {f("Desde"), f("Hasta"), e("Desde el pedido número (0 = todos)"), e("Hasta el pedido número"),
                         Palabras::Texto(QStringLiteral("Zona (texto del encabezado)")),
                         Palabras::Texto(QStringLiteral("Vendedores (números separados por comas, vacío = todos)"))},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The sellers are passed on as typed, without parentheses, a form that
                            // GetResumenCamion also accepts.
                            clsVentasImpresion().GetResumenCamion(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Texto(4), r.Texto(5));
                        });
}
