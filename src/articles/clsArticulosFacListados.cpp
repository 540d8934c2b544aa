// Los listados de precios y de stock de los artículos. Cada uno arma su consulta con las elecciones
// de quien llama (valores ligados) y la lee de una vez.
#include "articles/clsArticulosFac.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/base/Registro.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "reports/ExpresionReporte.h"
#include "reports/clsReportServer.h"
#include <QDateTime>
#include <map>
#include <optional>

using namespace basConexiones;

namespace {

const QString SinDatosListados = QStringLiteral("No se encuentran datos. Verifique datos ingresados");

// Shared exit for a listing with nothing to show: the printing methods call it and return before
// ShowReportRS, so no empty report is opened. The LISTA_CONTADO_CTACTE command also uses it when
// the list number does not exist.
void AvisarSinDatosListados() { Dialogos::Mensaje(SinDatosListados, Dialogos::Informacion, QStringLiteral("Advertencia")); }

// Las condiciones del filtro sobre el artículo `a` (y el stock sumado `st`).
QString CondicionesListados(const FiltroListados& f, Valores& v, bool conStock) {
    // The text opens with WHERE, so callers add further conditions as " AND ..." after it. An
    // article with a null state counts as 'A' and stays in; those marked 'B' and codes from
    // 999000000 up are left out.
    QString w = QStringLiteral(" WHERE a.codigo < 999000000 AND COALESCE(a.estado, 'A') <> 'B'");
    // Text and value are added in the same step because the ? marks are matched by position.
    // Whoever adds more conditions to the result must push the values to v in the same order.
    auto y = [&](const char* cond, const QVariant& valor) {
        w += QLatin1String(cond);
        v << valor;
    };
    // Zero means no condition for these five fields. Both ends of the code range are included: 100
    // and 200 bring articles 100 and 200 too, and giving only one end leaves the other open.
    if (f.seccion) y(" AND a.seccionid = ?", f.seccion);
    if (f.linea) y(" AND a.lineaartid = ?", f.linea);
    if (f.rubro) y(" AND a.rubroartid = ?", f.rubro);
    if (f.codigoDesde) y(" AND a.codigo >= ?", f.codigoDesde);
    if (f.codigoHasta) y(" AND a.codigo <= ?", f.codigoHasta);
    // These conditions name the alias st, so conStock may be true only when the caller's query
    // joins the summed stock under that name; otherwise the SQL does not resolve.
    if (conStock) {
        // An article without rows in stockfac has a null sum, which COALESCE turns into 0. It
        // therefore comes out with signoStock 2 and not with 1 or -1. With signoStock 0 no stock
        // condition is added.
        if (f.signoStock == 1) w += QStringLiteral(" AND COALESCE(st.stkactual, 0) > 0");
        else if (f.signoStock == -1) w += QStringLiteral(" AND COALESCE(st.stkactual, 0) < 0");
        else if (f.signoStock == 2) w += QStringLiteral(" AND COALESCE(st.stkactual, 0) = 0");
    }
    return w;
}

// These columns use the aliases s, l, r, u, i and st, which are defined in
// UnionesArticuloListados. The two constants have to go in the same query, over articulosfac as a.
const QString ColumnasArticuloListados =
    QStringLiteral("a.articulofacid, a.codigo AS codigo_art, a.codbarra, a.lineaartid, a.nombre AS nombre_art, COALESCE(s.nombre, '') AS nombre_sec, "
                   "COALESCE(l.nombre, '') AS nombre_lin, COALESCE(r.nombre, '') AS nombre_rub, COALESCE(u.nombre, '') AS nombre_uni, "
                   "COALESCE(a.prebase, 0) AS prebase, COALESCE(i.ivains, 0) AS ivains, COALESCE(st.stkactual, 0) AS stkactual");
// The LEFT JOINs keep an article that lacks a section, line, rubro, unit, tax rate or stock. Stock
// is summed in a subquery before joining so that it adds one row per article: stock rows of 3 and
// 4 give one row with 7, where a direct join would repeat the article and its prices.
const QString UnionesArticuloListados =
    QStringLiteral(" LEFT JOIN seccion s ON a.seccionid = s.seccionid LEFT JOIN lineaart l ON a.lineaartid = l.lineaartid "
                   "LEFT JOIN rubroart r ON a.rubroartid = r.rubroartid LEFT JOIN unidades u ON a.unidadid = u.unidadid "
                   "LEFT JOIN afipiva i ON a.afipivaid = i.afipivaid "
                   "LEFT JOIN (SELECT articulofacid, SUM(stkactual) AS stkactual FROM stockfac GROUP BY articulofacid) st "
                   "ON a.articulofacid = st.articulofacid");

// Gives one row per price, so an article repeats for each list and sublist it has a price in. The
// INNER JOINs drop articles without prices, and prices whose list or sublist does not exist.
Recordset LeerPreciosListados(const FiltroListados& f) {
    Valores v;
    QString precios = QStringLiteral(" INNER JOIN preciosfac p ON a.articulofacid = p.articulofacid "
                                     "INNER JOIN listas li ON p.listaid = li.listaid "
                                     "INNER JOIN sublistas sl ON p.listaid = sl.listaid AND p.sublistaid = sl.sublistaid");
    // The article conditions go first and the list conditions after them, in the text as in v. The
    // SELECT and the joins hold no ? marks, so the first bound value belongs to the WHERE.
    QString w = CondicionesListados(f, v, true);
    if (f.lista) {
        w += QStringLiteral(" AND p.listaid = ?");
        v << f.lista;
    }
    if (f.sublista) {
        w += QStringLiteral(" AND p.sublistaid = ?");
        v << f.sublista;
    }
    // The price with tax is rounded to cents in the query: 100 with a rate of 21 gives 121.00. A
    // null rate counts as 0, so both prices then match apart from the rounding.
    return GetRs(QStringLiteral("SELECT ") + ColumnasArticuloListados +
                     QStringLiteral(", p.listaid, li.nombre AS nombre_lis, p.sublistaid, sl.nombre AS nombre_sub, p.preunitario AS preventa, "
                                    "ROUND(p.preunitario * (1 + COALESCE(i.ivains, 0) / 100.0), 2) AS preventa_iva FROM articulosfac a") +
                     UnionesArticuloListados + precios + w + QStringLiteral(" ORDER BY a.nombre, a.codigo, p.listaid, p.sublistaid"),
                 v);
}

void EncabezadoComunListados(clsReportServer& srv, const EncabezadoListado& e) {
    srv.AgregarDatosReporte(QStringLiteral("lblDesHasC"), e.DesHasC);
    srv.AgregarDatosReporte(QStringLiteral("lblSecLinRub"), e.SecLinRub);
    srv.AgregarDatosReporte(QStringLiteral("lblArt"), e.Artic);
    srv.AgregarDatosReporte(QStringLiteral("lblValor"), QVariant::fromValue(e.Valor));
    srv.AgregarDatosReporte(QStringLiteral("stkPositivo"), QStringLiteral("1"));
    srv.AgregarDatosReporte(QStringLiteral("stknegativo"), QStringLiteral("0"));
    srv.AgregarDatosReporte(QStringLiteral("stkcero"), QStringLiteral("0"));
    // Only the rpt 3 layout receives the opening totals, page and title. The totals travel as
    // already formatted text, so the report does no arithmetic with them.
    if (e.rpt == 3) {
        const QString f = QStringLiteral("##,###,##0.00");
        srv.AgregarDatosReporte(QStringLiteral("TPreInic"), vbo::Format(QVariant::fromValue(e.TPrecInic), f));
        srv.AgregarDatosReporte(QStringLiteral("TStkInic"), vbo::Format(QVariant::fromValue(e.TStkInic), f));
        srv.AgregarDatosReporte(QStringLiteral("TValTotal"), vbo::Format(QVariant::fromValue(e.TValTotal), f));
        // The page is sent one below Hoja: with Hoja 1 the report receives 0.
        srv.AgregarDatosReporte(QStringLiteral("pagee"), e.Hoja - 1);
        srv.AgregarDatosReporte(QStringLiteral("titulo"), e.Titulo);
    }
}

// Las columnas que dependen de los datos (una por depósito, una por sublista) en un diseño de
// columnas fijas: se reparten en bandas de `porBanda` columnas y cada fila sale una vez por banda,
// las bandas una después de la otra. El diseño agrupa por "banda" y titula cada una con tit1,
// tit2, ...; los valores van en val1, val2, ... (vacíos los lugares que sobran en la última banda).
// Las columnas de `ancho` que no son de valores se copian tal cual.
Recordset EnBandasListados(Recordset ancho, const QStringList& valores, const QStringList& titulos, int porBanda) {
    // The order in which fields are added here is the order in which they are filled by index
    // below: banda, the titles, the fixed columns, then the values. Moving one group means
    // changing the index sums in the loop.
    Recordset r = Recordset::Nuevo();
    const auto agregar = [&r](const QString& nombre, int tipo) {
        InfoCampo i;
        i.Name = nombre;
        i.Type = tipo;
        r.AgregarCampo(i);
    };
    agregar(QStringLiteral("banda"), Ado::adInteger);
    for (int k = 1; k <= porBanda; ++k) agregar(QStringLiteral("tit%1").arg(k), Ado::adVarWChar);
    // Both hold field positions of ancho, found once here so that the row loop does not search by
    // name.
    std::vector<int> fijas, columnas;
    for (int i = 0; i < ancho.FieldCount(); ++i) {
        // The names are compared without regard to case, here and in the search below, so a column
        // is taken either as fixed or as a value and not as both.
        if (valores.contains(ancho.Info(i).Name, Qt::CaseInsensitive)) continue;
        fijas.push_back(i);
        r.AgregarCampo(ancho.Info(i));
    }
    // The outer loop follows valores rather than the field order of ancho, because columnas[c] is
    // paired with titulos[c]. A name that is not in ancho adds no position and would shift the
    // titles after it, so callers must pass names that exist.
    for (const QString& v : valores)
        for (int i = 0; i < ancho.FieldCount(); ++i)
            if (ancho.Info(i).Name.compare(v, Qt::CaseInsensitive) == 0) columnas.push_back(i);
    for (int k = 1; k <= porBanda; ++k) agregar(QStringLiteral("val%1").arg(k), Ado::adCurrency);
    // Division rounded up: 7 columns at 5 per band give (7 + 4) / 5 = 2 bands. With no value
    // columns there is still one band, so the fixed data come out.
    const int bandas = columnas.empty() ? 1 : int((columnas.size() + size_t(porBanda) - 1) / size_t(porBanda));
    for (int b = 0; b < bandas; ++b) {
        // The source is read from the start again for each band, which is why MoveFirst belongs to
        // the inner loop. All rows of band 1 are written before the first row of band 2, as the
        // grouping by banda needs.
        for (ancho.MoveFirst(); ancho.RecordCount() > 0 && !ancho.Eof(); ancho.MoveNext()) {
            r.AddNew();
            r.Fields(0) = b + 1;
            // Position 0 is banda and 1 to porBanda are the titles. With 5 per band and two fixed
            // columns, the fixed ones go to 6 and 7 and campo ends at 8, which is val1.
            int campo = 1 + porBanda;
            for (int i : fijas) r.Fields(campo++) = ancho.Valor(i);
            for (int k = 0; k < porBanda; ++k) {
                // Position within the whole set of value columns: band index 1 and k = 1 with 5
                // per band give 6, the seventh column. Past the last column the loop stops,
                // leaving the remaining titles and values of that row unset.
                const size_t c = size_t(b * porBanda + k);
                if (c >= columnas.size()) break;
                // QStringList::value gives an empty string when the position is out of range, so a
                // short title list leaves a blank title instead of failing.
                r.Fields(1 + k) = titulos.value(int(c));
                const QVariant v = ancho.Valor(columnas[c]);
                // A null stays null and is not turned into an amount, so a price the article does
                // not have prints blank and not as 0.
                r.Fields(campo + k) = v.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(v));
            }
        }
    }
    // Leaves the cursor on the first row for whoever reads it next. An empty result is returned
    // with its fields defined but without moving.
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

// Las columnas por banda de los diseños de la lista cruzada (5150) y de la planilla por depósito (584).
constexpr int PreciosPorBandaCruzada = 5;
// These numbers must agree with the tit and val fields of each design. Here, six deposits plus the
// total make 7 columns, so the total goes alone into a second band.
constexpr int StockPorBandaDepositos = 6;

// The answers are read by position, in the order of PreguntasFiltro. Changing that order, or
// adding a question there, also moves the positions that the commands read after these five.
FiltroListados FiltroDePalabra(const Palabras::Respuestas& r) {
    FiltroListados f;
    f.seccion = r.Entero(0);
    f.linea = r.Entero(1);
    f.rubro = r.Entero(2);
    f.codigoDesde = r.Entero(3);
    f.codigoHasta = r.Entero(4);
    return f;
}

// Las preguntas del filtro: cada una ofrece el 0 (Enter en blanco) para todos; lo que no es número se
// vuelve a pedir.
QList<Palabras::Argumento> PreguntasFiltro() {
    return {Palabras::Entero(QStringLiteral("Sección (0 = todas)")), Palabras::Entero(QStringLiteral("Línea (0 = todas)")),
            Palabras::Entero(QStringLiteral("Rubro (0 = todos)")), Palabras::Entero(QStringLiteral("Desde el código (0 = el primero)")),
            Palabras::Entero(QStringLiteral("Hasta el código (0 = el último)"))};
}

// Lo que dice la lista de precios bajo su título: la lista y la sublista pedidas, o todas.
QString TituloListas(const FiltroListados& f) {
    // Returns the first column of the first row, or an empty text when the number does not exist,
    // so an unknown list leaves the label without a name instead of failing.
    const auto nombre = [](const QString& sql, const QVariantList& v) {
        Recordset r = GetRs(sql, v);
        return r.RecordCount() > 0 ? r.Valor(0).toString().trimmed() : QString();
    };
    QString t = f.lista ? QStringLiteral("Lista: ") + nombre(QStringLiteral("SELECT nombre FROM listas WHERE listaid = ?"), {f.lista})
                        : QStringLiteral("Todas las listas");
    // A sublist is identified together with its list, so its name can be looked up only when a
    // list was chosen. With list 0 and sublist 3 the title reads "Todas las listas - Sublista: 3".
    if (f.sublista)
        t += QStringLiteral(" - Sublista: ") +
             (f.lista ? nombre(QStringLiteral("SELECT nombre FROM sublistas WHERE listaid = ? AND sublistaid = ?"), {f.lista, f.sublista})
                      : QString::number(f.sublista));
    return t;
}

EncabezadoListado EncabezadoDePalabra(const FiltroListados& f, const QString& titulo) {
    EncabezadoListado e;
    e.Titulo = titulo;
    // "Códigos: el primero al último", "Códigos: 100 a 200", "Códigos: 100 al último".
    e.DesHasC = QStringLiteral("Códigos: %1 %2").arg(f.codigoDesde ? QString::number(f.codigoDesde) : QStringLiteral("el primero"),
                                                   f.codigoHasta ? QStringLiteral("a ") + QString::number(f.codigoHasta) : QStringLiteral("al último"));
    e.SecLinRub = QStringLiteral("Sección: %1  Línea: %2  Rubro: %3")
                      .arg(f.seccion ? QString::number(f.seccion) : QStringLiteral("todas"),
                           f.linea ? QString::number(f.linea) : QStringLiteral("todas"),
                           f.rubro ? QString::number(f.rubro) : QStringLiteral("todos"));
    return e;
}

} // namespace

// Registers four command words under the same menu item. Each one declares its questions, and its
// handler reads the answers by position, builds the filter or arguments and calls the matching
// printing method.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    QList<Palabras::Argumento> precios = PreguntasFiltro();
    precios << Palabras::Entero(QStringLiteral("Lista (0 = todas)")) << Palabras::Entero(QStringLiteral("Sublista (0 = todas)"));
    Palabras::Registrar(QStringLiteral("LISTA_PRECIOS"), item, precios, [](const Palabras::Respuestas& r) {
        FiltroListados f = FiltroDePalabra(r);
        // Positions 5 and 6 are the two questions added after the five of PreguntasFiltro.
        f.lista = r.Entero(5);
        f.sublista = r.Entero(6);
        // El título del diseño ya dice "LISTA DE PRECIOS": debajo va la lista y la sublista pedidas.
        clsArticulosFac().Imprimir_Articulos(f, EncabezadoDePalabra(f, TituloListas(f)));
    });
    QList<Palabras::Argumento> stock = PreguntasFiltro();
    stock << Palabras::Texto(QStringLiteral("Stock: + positivo, - negativo, 0 cero (en blanco, todos)"));
    Palabras::Registrar(QStringLiteral("LISTA_STOCK"), item, stock, [](const Palabras::Respuestas& r) {
        FiltroListados f = FiltroDePalabra(r);
        // A blank answer leaves signoStock at its default. The digit 0 means stock equal to zero
        // and becomes 2, since 0 in signoStock stands for no stock condition.
        const QString signo = r.Texto(5).trimmed();
        // The sign becomes the code that CondicionesListados understands. Text other than the
        // three signs is rejected before any query runs, so a typing mistake does not end up as a
        // full listing.
        if (signo == QLatin1String("+")) f.signoStock = 1;
        else if (signo == QLatin1String("-")) f.signoStock = -1;
        else if (signo == QLatin1String("0")) f.signoStock = 2;
        else if (!signo.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("El stock se elige con +, - o 0"));
        clsArticulosFac().Imprimir_List_Stock(f, EncabezadoDePalabra(f, QStringLiteral("LISTADO DE STOCK")));
    },
                        {QStringLiteral("Valoriza Listado...?")});
    Palabras::Registrar(QStringLiteral("STOCK_DEPOSITOS"), item, {Palabras::Entero(QStringLiteral("Sección (0 = todas)"))},
                        [](const Palabras::Respuestas& r) {
                            FiltroListados f;
                            // Only the section is asked for, because StockDepositos looks at no
                            // other field of the filter.
                            f.seccion = r.Entero(0);
                            clsArticulosFac().Imprimir_Stock_Depositos(f);
                        });
    Palabras::Registrar(QStringLiteral("LISTA_CONTADO_CTACTE"), item,
                        {Palabras::Entero(QStringLiteral("Lista")),
                         Palabras::Entero(QStringLiteral("Forma (0 = los dos precios, 1 = sin contado, 2 = sin cuenta corriente)")),
                         Palabras::SiNo(QStringLiteral("Imprime las bonificaciones máximas?"))},
                        [](const Palabras::Respuestas& r) {
                            const qint64 lista = r.Entero(0);
                            const qint64 forma = r.Entero(1);
                            // Checked before any query, and it also makes the later conversion to
                            // int lossless. Imprimir_Listas_Quintara does not check the range
                            // itself.
                            if (forma < 0 || forma > 2) throw ErrorErp::Negocio(QStringLiteral("La forma es 0, 1 o 2"));
                            // This read does two jobs: it confirms that the list exists and it
                            // gets the name for the report header. Unlike in the other commands, 0
                            // does not mean all lists here; it is looked up like any other number.
                            Recordset n = GetRs(QStringLiteral("SELECT nombre FROM listas WHERE listaid = ?"), {lista});
                            if (n.RecordCount() == 0) {
                                AvisarSinDatosListados();
                                return;
                            }
                            clsArticulosFac().Imprimir_Listas_Quintara(lista, n.Valor(0).toString().trimmed(), int(forma), r.SiNo(2));
                        });
}

// Turns the prices from one row each into one row per article with a column per sublist name. It
// first maps each list and sublist to a column, then groups the ordered prices by article in
// memory, and last builds the recordset with just the columns that were used. Fields 0 and 1 are
// code and name, and Imprimir_Articulos relies on the sublists starting at 2.
Recordset clsArticulosFac::ListaCruzada(const FiltroListados& filtro) {
    try {
        // Los nombres de las sublistas (de listas que existen, en orden de lista y sublista; dos
        // sublistas del mismo nombre suman en una). Solo salen como columna los que tienen algún
        // precio entre las filas leídas (las listas pedidas).
        Recordset subs = GetRs(QStringLiteral("SELECT b.listaid, b.sublistaid, b.nombre FROM listas a INNER JOIN sublistas b "
                                              "ON a.listaid = b.listaid ORDER BY b.listaid, b.sublistaid"));
        // The position of a name in this list is its column slot in conPrecio and in each row's
        // precios. Names go in by first appearance, so the columns follow list and sublist order.
        QStringList nombres;
        std::map<std::pair<qint64, qint64>, int> columnaDe;
        for (subs.MoveFirst(); subs.RecordCount() > 0 && !subs.Eof(); subs.MoveNext()) {
            const QString nombre = subs.Valor(2).toString().trimmed();
            if (!nombres.contains(nombre)) nombres << nombre;
            // Sublists with the same trimmed name share a slot: if (1,1) and (2,1) are both
            // "Contado" and (1,2) is "Cta Cte", the slots are 0, 0 and 1. The comparison is
            // case-sensitive.
            columnaDe[{subs.Valor(0).toLongLong(), subs.Valor(1).toLongLong()}] = int(nombres.indexOf(nombre));
        }
        // Los precios de cada artículo, seguidos (una lectura ordenada por artículo).
        Valores v;
        // The stock is joined only when the filter asks for a sign. The same flag governs the
        // conditions and the join below, so the alias st is named only when it exists.
        const bool conStock = filtro.signoStock != 0;
        QString w = CondicionesListados(filtro, v, conStock);
        if (filtro.lista) {
            w += QStringLiteral(" AND p.listaid = ?");
            v << filtro.lista;
        }
        if (filtro.sublista) {
            w += QStringLiteral(" AND p.sublistaid = ?");
            v << filtro.sublista;
        }
        const QString stock = conStock ? QStringLiteral(" LEFT JOIN (SELECT articulofacid, SUM(stkactual) AS stkactual FROM stockfac "
                                                         "GROUP BY articulofacid) st ON a.articulofacid = st.articulofacid")
                                       : QString();
        // Ordering also by articulofacid keeps together the rows of one article when two share
        // name and code. The grouping below depends on it, as it compares each row only with the
        // article just before.
        Recordset rs = GetRs(QStringLiteral("SELECT a.articulofacid, a.codigo, a.nombre, p.listaid, p.sublistaid, p.preunitario "
                                            "FROM articulosfac a INNER JOIN preciosfac p ON a.articulofacid = p.articulofacid") +
                                 stock + w + QStringLiteral(" ORDER BY a.nombre, a.codigo, a.articulofacid"),
                             v);
        // Un precio que el artículo no tiene en una sublista queda en blanco (no es un cero).
        struct FilaCruzada {
            // Code and name are kept as they were read. The vector below has one slot for each
            // entry in nombres, empty until a price arrives.
            QVariant codigo, nombre;
            std::vector<std::optional<Importe>> precios;
        };
        std::vector<FilaCruzada> filas;
        // Marks the slots seen among the rows read; the others get no column in the result.
        std::vector<bool> conPrecio(size_t(nombres.size()), false);
        // Starts at a value that differs from the article ids, so the first usable row opens an
        // entry in filas. Without that, filas.back() would be used on an empty vector.
        qint64 ultimo = -1;
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
            const auto c = columnaDe.find({rs.Valor(3).toLongLong(), rs.Valor(4).toLongLong()});
            // A price whose list and sublist are not in the map is skipped before an entry is
            // opened, so an article with only such prices does not appear as an empty row.
            if (c == columnaDe.end()) continue;
            const qint64 id = rs.Valor(0).toLongLong();
            if (id != ultimo) {
                filas.push_back({rs.Valor(1), rs.Valor(2), std::vector<std::optional<Importe>>(size_t(nombres.size()))});
                ultimo = id;
            }
            const size_t k = size_t(c->second);
            // Set before looking at the price, so a sublist whose prices are all null still gets
            // its column, left blank.
            conPrecio[k] = true;
            if (rs.Valor(5).isNull()) continue;
            std::optional<Importe>& precio = filas.back().precios[k];
            // The first price of a slot starts from zero and the later ones add to it: 100 and 50
            // in two sublists of the same name give 150. The slot stays empty until a price that
            // is not null arrives, which tells a missing price from a price of 0.
            precio = precio.value_or(Importe()) + Importe::Desde(rs.Valor(5));
        }
        Recordset r = Recordset::Nuevo();
        for (const char* c : {"codigo_art", "nombre_art"}) {
            InfoCampo i;
            i.Name = QString::fromLatin1(c);
            r.AgregarCampo(i);
        }
        // Translates result columns to slots: with prices in slots 0 and 2 only, columnas is {0,
        // 2}, and fields 2 and 3 of the result take those slots.
        std::vector<size_t> columnas;
        for (size_t k = 0; k < conPrecio.size(); ++k) {
            if (!conPrecio[k]) continue;
            columnas.push_back(k);
            InfoCampo i;
            i.Name = nombres[qsizetype(k)];
            i.Type = Ado::adCurrency;
            r.AgregarCampo(i);
        }
        // Only slots with a price are written; the rest of the new row is left unset, and
        // EnBandasListados then passes those nulls on as blanks.
        for (const FilaCruzada& f : filas) {
            r.AddNew();
            r.Fields(0) = f.codigo;
            r.Fields(1) = f.nombre;
            for (size_t j = 0; j < columnas.size(); ++j)
                if (const std::optional<Importe>& p = f.precios[columnas[j]]) r.Fields(int(2 + j)) = QVariant::fromValue(*p);
        }
        if (!filas.empty()) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.ListaCruzada"))
}

// Reads the prices once, in long or crossed form according to the option, and then chooses the
// design: 5150 for the crossed list, 521 for rpt 3, 421 for the four-column listing and 515 for
// the rest. An empty read gives the warning and ends before the report server is created.
void clsArticulosFac::Imprimir_Articulos(const FiltroListados& filtro, const EncabezadoListado& e) {
    try {
        // This choice fixes the shape of rs as well as the design. A crossed recordset has no
        // preventa or list columns, so the later branches must test the same flag.
        const bool cruzada = Opcion(QStringLiteral("OpcionListaCruzada"));
        Recordset rs = cruzada ? ListaCruzada(filtro) : LeerPreciosListados(filtro);
        if (rs.RecordCount() == 0) {
            AvisarSinDatosListados();
            return;
        }
        // La lista cruzada tiene su diseño con las columnas de precio de cada sublista (515 y 521 no
        // tienen dónde mostrarlas).
        const auto imprimirCruzada = [&](clsReportServer& srv) {
            QStringList sublistas;
            // Skips code and name and takes the rest as sublists. The names serve both to find the
            // value columns and to title them.
            for (int i = 2; i < rs.FieldCount(); ++i) sublistas << rs.Info(i).Name;
            // Sent from here because the rpt 3 branch prints before label1 is set further down.
            srv.AgregarDatosReporte(QStringLiteral("label1"), e.Titulo);
            srv.ShowReportRS(5150, EnBandasListados(rs, sublistas, sublistas, PreciosPorBandaCruzada), true);
        };
        clsReportServer srv;
        EncabezadoComunListados(srv, e);
        srv.AgregarDatosReporte(QStringLiteral("lblfecha"), QStringLiteral("Fecha: ") + Formato::Fecha(Entorno::Ahora().date()));
        srv.AgregarDatosReporte(QStringLiteral("lblemision_515"),
                                QStringLiteral("Fecha y Hora: ") + Formato::FechaHora(Entorno::Ahora()));
        // With rpt 3 the report is printed directly, without offering the choice of columns.
        if (e.rpt == 3) {
            if (cruzada) imprimirCruzada(srv);
            else srv.ShowReportRS(521, rs, true);
            return;
        }
        srv.AgregarDatosReporte(QStringLiteral("label1"), e.Titulo);
        if (Opcion(QStringLiteral("OpcionListaColumnas"))) {
            const Dialogos::ResultadoEntrada r = Dialogos::Entrada(
                QStringLiteral("Ingrese tipo de Listado (1 - Dos columnas) ó (2 - Cuatro columnas)"), QStringLiteral("Lista de Precios"),
                QStringLiteral("1"));
            // Only an accepted 2 opens the other listing. Cancelling, or typing something else,
            // goes on to the normal design at the end.
            if (r.aceptado && r.texto.trimmed() == QLatin1String("2")) {
                // La lista 1, sublista 1 de la sección y las líneas de la instalación, por código de barras.
                FiltroListados cuatro;
                cuatro.lista = 1;
                cuatro.sublista = 1;
                // A setting that is not a number converts to 0, which the filter takes as every
                // section. Since this filter is a new one, the caller's choices do not narrow this
                // listing.
                cuatro.seccion = basGeneral::OpcionInstalacion(QStringLiteral("ListaCuatroColumnasSeccion"), QStringLiteral("1")).toLongLong();
                Recordset todas = LeerPreciosListados(cuatro);
                const QStringList lineas =
                    basGeneral::OpcionInstalacion(QStringLiteral("ListaCuatroColumnasLineas"), QStringLiteral("1,14")).split(QLatin1Char(','));
                todas.SetFilter([lineas](const Recordset& f) {
                    return Importe::Desde(f.Valor(QStringLiteral("preventa"))) > Importe() &&
                           lineas.contains(QString::number(f.Valor(QStringLiteral("lineaartid")).toLongLong()));
                });
                todas.SetSort(QStringLiteral("codbarra"));
                srv.ShowReportRS(421, todas, true);
                return;
            }
        }
        if (cruzada) imprimirCruzada(srv);
        else srv.ShowReportRS(515, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Imprimir_Articulos"))
}

void clsArticulosFac::Imprimir_List_Stock(const FiltroListados& filtro, const EncabezadoListado& e) {
    try {
        Valores v;
        // The stock conditions can be asked for because UnionesArticuloListados brings st. The
        // value in the query below is cost times stock, so a cost of 10 with 7 units gives 70, and
        // negative stock gives a negative value.
        const QString w = CondicionesListados(filtro, v, true);
        Recordset rs = GetRs(QStringLiteral("SELECT ") + ColumnasArticuloListados +
                                 QStringLiteral(", COALESCE(a.prebase, 0) * COALESCE(st.stkactual, 0) AS valorizado FROM articulosfac a") +
                                 UnionesArticuloListados + w + QStringLiteral(" ORDER BY a.nombre, a.codigo"),
                             v);
        // Replaces the order by name with one by line, rubro and article. It comes before the
        // print branches, so it applies to the three designs.
        if (Opcion(QStringLiteral("OpcionStockPorLinea"))) rs.SetSort(QStringLiteral("nombre_lin,nombre_rub,nombre_art"));
        if (rs.RecordCount() == 0) {
            AvisarSinDatosListados();
            return;
        }
        clsReportServer srv;
        EncabezadoComunListados(srv, e);
        srv.AgregarDatosReporte(QStringLiteral("lblfecha"), QStringLiteral("Emisión: ") + Formato::Fecha(Entorno::Ahora().date()));
        if (e.rpt == 3) {
            srv.ShowReportRS(521, rs, true);
            return;
        }
        // The answer only picks the design, 523 with values or 518 without. The recordset is the
        // same, as valorizado is computed either way.
        const bool valoriza = Dialogos::Mensaje(QStringLiteral("Valoriza Listado...?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi;
        srv.ShowReportRS(valoriza ? 523 : 518, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Imprimir_List_Stock"))
}

// Prints movements the caller has already read, and takes the last row as a special one: its debe
// is the figure used, while haber is added from the rows before it. The caller must therefore keep
// that row at the end.
void clsArticulosFac::Imprimir_Stock(Recordset movimientos) {
    try {
        if (movimientos.IsNothing() || movimientos.RecordCount() == 0) {
            AvisarSinDatosListados();
            return;
        }
        Importe haber, debe;
        // The count is needed to recognise the last row during the pass, since k < n - 1 holds for
        // every row but that one.
        const qint64 n = movimientos.RecordCount();
        qint64 k = 0;
        for (movimientos.MoveFirst(); !movimientos.Eof(); movimientos.MoveNext(), ++k) {
            // With haber 5 and 3 followed by a last row with debe 20, the result is haber 8 and
            // debe 20. With a single row haber stays at zero and debe comes from that row.
            if (k < n - 1) haber += Importe::Desde(movimientos.Valor(QStringLiteral("haber")));
            else debe = Importe::Desde(movimientos.Valor(QStringLiteral("debe")));
        }
        // The loop left the cursor past the end, so it goes back to the first row before the
        // recordset is handed to the report.
        movimientos.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("debe"), QVariant::fromValue(debe));
        srv.AgregarDatosReporte(QStringLiteral("haber"), QVariant::fromValue(haber));
        // The absolute value makes the balance independent of the sign in which haber is stored:
        // debe 20 with haber 8 or -8 gives 12.
        srv.AgregarDatosReporte(QStringLiteral("saldo"), QVariant::fromValue(debe - haber.Abs()));
        srv.AgregarDatosReporte(QStringLiteral("FECHA"), Formato::FechaHora(Entorno::Ahora()));
        srv.ShowReportRS(515, movimientos, true);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Imprimir_Stock"))
}

// Builds one row per article with a column dep1, dep2, ... for each deposit not marked 'B', plus
// one more for the total. If nombres is given it receives the deposit titles in that same order,
// without the total; a null pointer is accepted.
Recordset clsArticulosFac::StockDepositos(const FiltroListados& filtro, QStringList* nombres) {
    try {
        Recordset dep = GetRs(QStringLiteral("SELECT DepositoId, NOMBRE FROM depositos WHERE COALESCE(estado, 'A') <> 'B' ORDER BY DepositoId"));
        // ids and titulos grow together, so position k in both is the deposit of column dep(k +
        // 1).
        std::vector<qint64> ids;
        QStringList titulos;
        for (dep.MoveFirst(); dep.RecordCount() > 0 && !dep.Eof(); dep.MoveNext()) {
            ids.push_back(dep.Valor(0).toLongLong());
            titulos << dep.Valor(1).toString().trimmed();
        }
        if (nombres) *nombres = titulos;
        // El stock de cada depósito es una suma condicional de una sola lectura agrupada; la columna
        // que sigue a la del último depósito repite el total (el título "Total" del reporte).
        QString columnas;
        Valores v;
        // The ids are bound in the SELECT, which comes before the WHERE, so they must be in v
        // before the section is added. Each piece ends in a comma because more columns follow it
        // in the query, and with no deposits the text is simply empty.
        for (size_t k = 0; k < ids.size(); ++k) {
            columnas += QStringLiteral("SUM(CASE WHEN c.depositoid = ? THEN c.stkactual ELSE 0 END) AS dep%1, ").arg(k + 1);
            v << ids[k];
        }
        // The option adds a PRECDE column with 92.5 % of the price with tax: 100 at a rate of 21
        // gives 121, and PRECDE is 111.925. Without the option the column does not exist in the
        // result.
        const bool precde = Opcion(QStringLiteral("OpcionStockDepositoPrecde"));
        const QString ventaIva = QStringLiteral("b.preunitario * (COALESCE(d.ivains, 0) / 100.0 + 1)");
        // Fixing list 1 and sublist 1 keeps an article's other prices from multiplying its stock
        // rows in the sums. The state must be exactly 'A', so a null state does not pass here,
        // unlike in CondicionesListados.
        QString w = QStringLiteral(" WHERE b.listaid = 1 AND b.sublistaid = 1 AND a.estado = 'A' AND a.codigo < 999000000");
        if (filtro.seccion) {
            w += QStringLiteral(" AND a.seccionid = ?");
            v << filtro.seccion;
        }
        // HAVING drops articles without stock rows, whose sum is null, and those whose deposits
        // cancel out, such as 5 and -5. SumStock adds the stock rows directly and not the dep
        // columns. The first arg call fills %1 to %4 and the second fills %5, the number of the
        // total column: with 3 deposits it is dep4.
        Recordset rs = GetRs(
            QStringLiteral("SELECT a.articulofacid AS ARTICULOFACID, a.codbarra, a.codigo, a.nombre, COALESCE(a.prebase, 0) AS costo, b.preunitario AS venta, "
                           "COALESCE(a.prebase, 0) * (COALESCE(d.ivains, 0) / 100.0 + 1) AS COSTOIVA, %1 AS VENTAIVA, %2%3"
                           "SUM(c.stkactual) AS SumStock, SUM(c.stkactual) AS dep%5, COALESCE(a.prebase, 0) * SUM(c.stkactual) AS vlorizadocosto, "
                           "b.preunitario * SUM(c.stkactual) AS vlorizadoventa "
                           "FROM articulosfac a INNER JOIN preciosfac b ON a.articulofacid = b.articulofacid "
                           "LEFT JOIN stockfac c ON a.articulofacid = c.articulofacid "
                           "LEFT JOIN afipiva d ON d.afipivaid = a.afipivaid%4 "
                           "GROUP BY a.articulofacid, a.codbarra, a.codigo, a.nombre, a.prebase, d.ivains, b.preunitario "
                           "HAVING SUM(c.stkactual) <> 0 ORDER BY a.nombre")
                .arg(ventaIva, precde ? QStringLiteral("%1 * 0.925 AS PRECDE, ").arg(ventaIva) : QString(), columnas, w)
                .arg(ids.size() + 1),
            v);
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.StockDepositos"))
}

void clsArticulosFac::Imprimir_Stock_Depositos(const FiltroListados& filtro) {
    try {
        QStringList depositos;
        // The names come from the same call that built the columns, which keeps titles and dep
        // columns in step.
        Recordset rs = StockDepositos(filtro, &depositos);
        if (rs.RecordCount() == 0) {
            AvisarSinDatosListados();
            return;
        }
        clsReportServer srv;
        QStringList columnas, titulos = depositos;
        // The extra title pairs with the extra dep column of the query. With 3 deposits, the loop
        // sends Dep4 as "Total" and adds dep4 to the columns to spread.
        titulos << QStringLiteral("Total");
        for (int k = 0; k < titulos.size(); ++k) {
            srv.AgregarDatosReporte(QStringLiteral("Dep%1").arg(k + 1), titulos[k]);
            columnas << QStringLiteral("dep%1").arg(k + 1);
        }
        // Todos los depósitos y el total, en bandas de las columnas del diseño.
        srv.ShowReportRS(584, EnBandasListados(rs, columnas, titulos, StockPorBandaDepositos), true);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Imprimir_Stock_Depositos"))
}

// Prints the two prices of a list side by side, taking its first two sublists by number as contado
// and ctacte. Prices are read in one query, then rearranged row by row according to Lista and
// Forma into a recordset made for design 439. Forma is expected to be 0, 1 or 2, and the command
// checks that beforehand.
void clsArticulosFac::Imprimir_Listas_Quintara(qint64 Lista, const QString& NOMBRE, int Forma, bool ImprimeBonif) {
    // Asked before anything is read, because the answer decides the price table and whether the
    // header shows a date of validity.
    const bool futuro = Dialogos::Mensaje(QStringLiteral("Imprime precios futuro...?"), Dialogos::Pregunta + Dialogos::SiNo,
                                          QStringLiteral("Lista: ") + NOMBRE) == Dialogos::RespSi;
    // La sección de la lista es un valor de la instalación; no cambia la sección del usuario.
    const qint64 seccion = basGeneral::OpcionInstalacion(QStringLiteral("ListaContadoSeccion"), QStringLiteral("4")).toLongLong();
    Recordset subs = GetRs(QStringLiteral("SELECT b.sublistaid FROM listas a INNER JOIN sublistas b ON a.listaid = b.listaid "
                                          "WHERE a.listaid = ? ORDER BY b.sublistaid"),
                           {Lista});
    // Two sublists are needed to fill both columns. With fewer, the method ends without a message
    // or a report; sublists after the second are not used.
    if (subs.RecordCount() < 2) return;
    subs.MoveFirst();
    const qint64 contado = subs.Valor(0).toLongLong();
    subs.MoveNext();
    const qint64 ctacte = subs.Valor(0).toLongLong();
    // Highest article code that enters the listing, itself included.
    const qint64 tope = basGeneral::OpcionInstalacion(QStringLiteral("ListaContadoCodigoMaximo"), QStringLiteral("130")).toLongLong();
    // Codes left out even when below the limit. They are removed while reading the rows, not in
    // the SQL; spaces around a number and empty pieces between commas do no harm.
    QList<qint64> excluidos;
    for (const QString& c : basGeneral::OpcionInstalacion(QStringLiteral("ListaContadoExcluidos"),
                                                          QStringLiteral("36,37,80,81,106,115,120,123,124,125,129,130"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        excluidos << c.trimmed().toLongLong();
    // A table name cannot be a bound value, so it is picked from two fixed texts. The query has
    // fechavigencia in both cases, null for current prices. A price missing in one sublist adds 0
    // to its column. The values follow the ? marks in order: both sublists for the sums, then the
    // limit, the list, both sublists again and the section.
    const QString tabla = futuro ? QStringLiteral("preciosfacfuturo") : QStringLiteral("preciosfac");
    // Las dos sublistas de cada artículo en una fila: se unen por artículo, no por posición.
    Recordset rs = GetRs(
        QStringLiteral("SELECT e.lineaartid, g.rubroartid, COALESCE(e.nombre, '') || ' ' || COALESCE(g.nombre, '') AS linea, b.codigo, "
                       "b.nombre AS producto, COALESCE(f.nombre, '') AS unidad, COALESCE(c.bonifmax, 0) AS bonifmax, "
                       "COALESCE(i.ivains, 0) AS ivains, "
                       "SUM(CASE WHEN a.sublistaid = ? THEN a.preunitario ELSE 0 END) AS contado, "
                       "SUM(CASE WHEN a.sublistaid = ? THEN a.preunitario ELSE 0 END) AS ctacte, %2 "
                       "FROM %1 a INNER JOIN articulosfac b ON a.articulofacid = b.articulofacid "
                       "LEFT JOIN bonifmax c ON c.listaid = a.listaid AND c.articulofacid = a.articulofacid "
                       "LEFT JOIN afipiva i ON b.afipivaid = i.afipivaid LEFT JOIN lineaart e ON b.lineaartid = e.lineaartid "
                       "LEFT JOIN unidades f ON b.unidadid = f.unidadid "
                       "LEFT JOIN rubroart g ON g.rubroartid = b.rubroartid AND g.lineaartid = b.lineaartid AND g.seccionid = b.seccionid "
                       "WHERE COALESCE(b.estado, 'A') <> 'B' AND b.codigo <= ? AND a.listaid = ? AND a.sublistaid IN (?, ?) AND b.seccionid = ? "
                       "GROUP BY e.lineaartid, g.rubroartid, e.nombre, g.nombre, b.codigo, b.nombre, f.nombre, c.bonifmax, i.ivains "
                       "ORDER BY e.lineaartid, g.rubroartid, b.codigo")
            .arg(tabla, futuro ? QStringLiteral("MIN(a.fechavigencia) AS fechavigencia") : QStringLiteral("NULL AS fechavigencia")),
        {contado, ctacte, tope, Lista, contado, ctacte, seccion});
    // The rows are copied to a new recordset because the meaning of each price column depends on
    // the list and the form, which the query does not know.
    Recordset r = Recordset::Nuevo();
    const struct {
        const char* nombre;
        int tipo;
    } campos[] = {{"LINEA", Ado::adVarWChar},      {"PRODUCTO", Ado::adVarWChar}, {"CODIGO", Ado::adCurrency},
                  {"UNIDAD", Ado::adVarWChar},     {"CONTADO", Ado::adCurrency},  {"CONTADOIVA", Ado::adCurrency},
                  {"CTACTE", Ado::adCurrency},     {"CTACTEIVA", Ado::adCurrency}, {"BONIFMAX", Ado::adCurrency}};
    for (const auto& c : campos) {
        InfoCampo i;
        i.Name = QString::fromLatin1(c.nombre);
        i.Type = c.tipo;
        r.AgregarCampo(i);
    }
    QString vigencia = QStringLiteral("Actual");
    // Stays true until a row passes the exclusion test. It marks the row that gives the date, and
    // after the loop it tells whether anything was kept.
    bool primero = true;
    // p × (t / 100 + 1) = p × (100 + t) / 100, redondeado una sola vez a centavos.
    auto conIva = [](const Importe& p, const Importe& t) { return Importe::Proporcion(p, Importe(100) + t, Importe(100), 2); };
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        // Goes before primero is touched, so an excluded article neither supplies the date nor
        // counts as data.
        if (excluidos.contains(rs.Valor(QStringLiteral("codigo")).toLongLong())) continue;
        // The header has room for one date, so the first printed article gives it. For current
        // prices the text remains "Actual".
        if (primero && futuro) vigencia = Formato::Texto(rs.Valor(QStringLiteral("fechavigencia")));
        primero = false;
        const Importe iva = Importe::Desde(rs.Valor(QStringLiteral("ivains")));
        const Importe cont = Importe::Desde(rs.Valor(QStringLiteral("contado")));
        const Importe cc = Importe::Desde(rs.Valor(QStringLiteral("ctacte")));
        r.AddNew();
        r.Fields(QStringLiteral("LINEA")) = rs.Valor(QStringLiteral("linea"));
        r.Fields(QStringLiteral("PRODUCTO")) = rs.Valor(QStringLiteral("producto"));
        r.Fields(QStringLiteral("CODIGO")) = QVariant::fromValue(Importe::Desde(rs.Valor(QStringLiteral("codigo"))));
        r.Fields(QStringLiteral("UNIDAD")) = rs.Valor(QStringLiteral("unidad"));
        // Sin pedir las bonificaciones la columna queda vacía (Bandera_439 = "1").
        if (ImprimeBonif) r.Fields(QStringLiteral("BONIFMAX")) = QVariant::fromValue(Importe::Desde(rs.Valor(QStringLiteral("bonifmax"))));
        // Qué columna lleva cada precio según la lista (la 2 los invierte; la 1 muestra la cuenta
        // corriente con IVA), y la columna que la forma deja vacía.
        Importe colContado = cont, colContadoIva = conIva(cont, iva), colCtaCte = cc, colCtaCteIva = conIva(cc, iva);
        // With contado 100, ctacte 110 and a rate of 21, the four columns in order are 110,
        // 133.10, 100 and 121 for list 2; 100, 121, 133.10 and 133.10 for list 1; and 100, 121,
        // 110 and 133.10 for the others.
        if (Lista == 2) {
            colContado = cc;
            colContadoIva = conIva(cc, iva);
            colCtaCte = cont;
            colCtaCteIva = conIva(cont, iva);
        } else if (Lista == 1) {
            colCtaCte = conIva(cc, iva);
        }
        // The form blanks only the column without tax: 1 empties CONTADO and 2 empties CTACTE. The
        // two columns with tax are filled in every form.
        r.Fields(QStringLiteral("CONTADO")) = Forma == 1 ? QVariant() : QVariant::fromValue(colContado);
        r.Fields(QStringLiteral("CONTADOIVA")) = QVariant::fromValue(colContadoIva);
        r.Fields(QStringLiteral("CTACTE")) = Forma == 2 ? QVariant() : QVariant::fromValue(colCtaCte);
        r.Fields(QStringLiteral("CTACTEIVA")) = QVariant::fromValue(colCtaCteIva);
    }
    // Covers both an empty query and one whose rows were all excluded. It also protects MoveFirst
    // below, which needs at least one row.
    if (primero) {
        AvisarSinDatosListados();
        return;
    }
    r.MoveFirst();
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("listaID_439"), Lista);
    srv.AgregarDatosReporte(QStringLiteral("lblLista"), NOMBRE);
    srv.AgregarDatosReporte(QStringLiteral("lblFechaV"), vigencia);
    srv.AgregarDatosReporte(QStringLiteral("lblFechaE"), Formato::FechaHora(Entorno::Ahora()));
    // The headings follow the columns left visible: form 1 titles only pre15d, form 2 only ctdo.
    // With form 0 list 1 titles both, and for other lists both texts are sent blank.
    QString ctdo, pre15d;
    if (Forma == 1) pre15d = Lista == 1 ? QStringLiteral("Precio C/IVA") : QStringLiteral("Contado");
    else if (Forma == 2) ctdo = Lista == 1 ? QStringLiteral("Precio S/IVA") : QStringLiteral("Contado");
    else if (Lista == 1) {
        ctdo = QStringLiteral("Precio S/IVA");
        pre15d = QStringLiteral("Precio C/IVA");
    }
    srv.AgregarDatosReporte(QStringLiteral("ctdo"), ctdo);
    srv.AgregarDatosReporte(QStringLiteral("pre15d"), pre15d);
    // The flag is inverted: "0" when the bonuses are printed and "1" when they are not.
    srv.AgregarDatosReporte(QStringLiteral("Bandera_439"), ImprimeBonif ? QStringLiteral("0") : QStringLiteral("1"));
    srv.ShowReportRS(439, r, true);
}

// Returns a count and prints nothing. It counts joined rows, not articles: one with 2 stock rows
// and 3 prices adds 6, and one lacking either adds none.
qint64 clsArticulosFac::Imprimir_Mov_Stock(const FiltroListados& filtro) {
    Valores v;
    // conStock is false because this query reads stockfac directly and has no st alias, so
    // signoStock has no effect on the count.
    const QString w = CondicionesListados(filtro, v, false);
    Recordset rs = GetRs(QStringLiteral("SELECT a.articulofacid, c.stkactual FROM articulosfac a "
                                        "INNER JOIN stockfac c ON c.articulofacid = a.articulofacid "
                                        "INNER JOIN preciosfac i ON i.articulofacid = a.articulofacid") +
                             w,
                         v);
    return rs.RecordCount();
}
