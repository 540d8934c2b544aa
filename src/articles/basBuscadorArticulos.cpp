/*
 * Builds and runs the SQL behind the article search lists. ArmarFiltro turns the text, mode,
 * section, line and opener's conditions into a condition with bound values; Armar wraps it in the
 * SELECT and describes each column for the model; Leer runs the query and sorts the result in
 * memory. PalabrasDeReemplazo and Ensanchar serve to widen a filter with words found in the names
 * already read. Two orders must hold throughout: columns follow the fields of the SELECT, and
 * values follow the question marks in the SQL text.
 */
#include "articles/basBuscadorArticulos.h"
#include "core/abm/basNavegacion.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include <algorithm>
#include <numeric>

using namespace basConexiones;

namespace basBuscadorArticulos {

namespace {

// Tax as a factor: 21 gives 21 / 100.0 + 1 = 1.21, and an article with no tax row gives 1. The
// decimal divisor avoids integer division.
const QString IvaBuscador = QStringLiteral("((COALESCE(d.ivains, 0) / 100.0) + 1)");
// A null or zero coefficient counts as 1, since multiplying by it would blank or zero the sale
// price; BultoBuscador below does the same for CantBulto.
const QString CoeficienteBuscador = QStringLiteral("(CASE WHEN COALESCE(a.coeficiente1, 0) <> 0 THEN a.coeficiente1 ELSE 1 END)");
const QString BultoBuscador = QStringLiteral("(CASE WHEN COALESCE(a.CantBulto, 0) <> 0 THEN a.CantBulto ELSE 1 END)");

// Las uniones de la consulta de la lista (salvo la fila de precios y el stock).
const QString UnionesBuscador = QStringLiteral(
    " LEFT JOIN AFIPIVA d ON d.AfipIvaId = a.afipivaid"
    " LEFT JOIN Clientes e ON e.ClienteId = a.proveedorid"
    " LEFT JOIN Seccion f ON a.seccionid = f.Seccionid"
    " LEFT JOIN monedas mo ON mo.monedaid = f.SeccionMonedaId"
    " LEFT JOIN LineaArt g ON a.seccionid = g.seccionid AND a.lineaartid = g.LineaArtid"
    " LEFT JOIN OT_Marcas h ON a.marcaid = h.MarcaId"
    " LEFT JOIN RubroArt i ON a.seccionid = i.seccionid AND a.lineaartid = i.LineaArtId AND a.rubroartid = i.RubroArtid");
// Kept apart from the other joins because the column that reads alias j is left out when offers
// are listed, and Armar adds both under the same condition.
const QString ModelosBuscador = QStringLiteral(" LEFT JOIN OT_Modelos j ON a.marcaid = j.marcaid AND a.modeloid = j.ModeloId");

// Anchos de las columnas: el de estos textos en la letra de la lista.
const QString AnchoCodigoBuscador = QStringLiteral("200.300.500.500.max.00");
const QString AnchoCortoBuscador = QStringLiteral("100000.00000");
const QString AnchoLargoBuscador = QStringLiteral("100000.000000000");
const QString AnchoProveedoresBuscador = QStringLiteral("100000.000000");

QString ColumnaCampoBuscador(CampoBuscado c) {
    switch (c) {
    case CampoBuscado::CodigoProveedor: return QStringLiteral("a.codpro");
    case CampoBuscado::CodigoInterno: return QStringLiteral("a.Codigo");
    case CampoBuscado::Nombre: return QStringLiteral("a.Nombre");
    }
    return QStringLiteral("a.Nombre");
}

// Columna LIKE patrón, sin distinguir mayúsculas (el código como texto).
QString ParecidoBuscador(const QString& columna) {
    return ParecidoSinMayusculas(columna == QLatin1String("a.Codigo") ? QStringLiteral("CAST(a.Codigo AS VARCHAR(20))") : columna);
}
// El texto dentro de un patrón: "%" y "_" quedan comodines; la barra invertida es una letra.
QString EnPatronBuscador(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return s;
}
QString ContieneBuscador(const QString& t) { return QLatin1Char('%') + EnPatronBuscador(t) + QLatin1Char('%'); }

// Cada palabra en varias columnas, todo unido con OR.
void CualquieraEnBuscador(const QStringList& palabras, const QStringList& columnas, QStringList& o, QVariantList& v) {
    for (const QString& p : palabras)
        for (const QString& c : columnas) {
            // One condition and one value go in together, so question marks and values stay
            // paired: two words over four columns give eight of each.
            o << ParecidoBuscador(c);
            v << ContieneBuscador(p);
        }
}

// Cada columna se titula con el nombre de su campo.
Columna ColBuscador(const QString& campo, Clase clase, bool derecha, const QString& muestra) { return {campo, campo, clase, derecha, muestra}; }

// El SELECT de la lista con sus columnas: lo que se agrega se anota en el mismo orden.
struct ArmadoBuscador {
    QStringList items;
    QList<Columna> columnas;
    QVariantList valores;   // los del SELECT
    void Agregar(const QString& sql, const Columna& c) {
        // Both lists grow together, so position k in columnas describes field k of the SELECT, the
        // pairing the model relies on to read a cell.
        items << sql;
        columnas << c;
    }
};

// El stock de cada depósito en una sola lectura agrupada (una suma por depósito).
QString StockPorDepositoBuscador(const QList<Deposito>& depositos, QVariantList& valores) {
    if (depositos.isEmpty()) return QString();
    QStringList sumas;
    for (int k = 0; k < depositos.size(); ++k) {
        // There is no ELSE, so a depot without a stock row gives null and not 0. The depots of the
        // list become s0, s1 and so on, the names ColumnasDepositoBuscador selects.
        sumas << QStringLiteral("SUM(CASE WHEN DepositoId = ? THEN StkActual END) AS s%1").arg(k);
        valores << depositos[k].id;
    }
    // Grouping gives at most one row per article, so the join does not repeat articles however
    // many depots there are.
    return QStringLiteral(" LEFT JOIN (SELECT ArticuloFacId, %1 FROM StockFac GROUP BY ArticuloFacId) c ON c.ArticuloFacId = a.ArticuloFacId")
        .arg(sumas.join(QStringLiteral(", ")));
}

void ColumnasDepositoBuscador(ArmadoBuscador& s, const QList<Deposito>& depositos, bool proveedores, int& campo) {
    // campo is passed by reference so that the columns added afterwards continue the numbering:
    // starting at 5 with two depots, they are fields 5 and 6, and the next one is 7 and takes the
    // long width.
    for (int k = 0; k < depositos.size(); ++k, ++campo)
        s.Agregar(QStringLiteral("c.s%1").arg(k),
                  ColBuscador(depositos[k].nombre, Clase::Deposito, !proveedores,
                      proveedores ? AnchoProveedoresBuscador : (campo <= 6 ? AnchoCortoBuscador : AnchoLargoBuscador)));
}

// Ancho y alineación de los campos desde el 5 en el buscador completo.
Columna RestoBuscador(const QString& titulo, Clase clase, int campo, bool proveedores) {
    if (proveedores) return ColBuscador(titulo, clase, false, AnchoProveedoresBuscador);
    return ColBuscador(titulo, clase, clase != Clase::MonedaId, campo <= 6 ? AnchoCortoBuscador : AnchoLargoBuscador);
}

QString WhereListaBuscador(bool soloActivos) {
    // Leaves two question marks, list and then sublist, that come before those of the filter, so
    // the caller appends its values in that order. A null estado passes neither test, because
    // comparing it with <> also gives null.
    return QStringLiteral(" WHERE b.ListaId = ? AND b.SubListaId = ? AND ") +
           (soloActivos ? QStringLiteral("a.estado = 'A'") : QStringLiteral("a.estado <> 'B'")) + QStringLiteral(" AND a.Codigo < 999000000");
}

// ---- códigos del proveedor con puntos: partes y orden en el programa

// La parte n (0 a 4) del código partido por puntos; vacía si no la tiene.
QString ParteCodigoBuscador(const QString& codigo, int n) { return codigo.split(QLatin1Char('.')).value(n); }
// El número de una parte: sus cifras (las demás letras no cuentan); 0 sin cifras.
Importe NumeroParteBuscador(const QString& parte) {
    QString cifras;
    for (const QChar c : parte)
        if (c >= u'0' && c <= u'9') cifras += c;
    if (cifras.isEmpty()) return Importe();
    // The last 14 digits are kept, which bounds the number whatever the length of the part; "12A3"
    // reaches this line as 123.
    return Importe::DesdeTexto(cifras.right(14));
}

// Query for codes with dots. It leaves orden empty and sets conPuntos so that Leer hands the rows
// to OrdenarPuntosBuscador, which depends on the exact field positions chosen here: code at 1,
// rate at 7 in the full list and stock last.
Consulta ArmarPuntosBuscador(const Pedido& p, const Filtro& f) {
    Consulta c;
    c.conPuntos = true;
    c.proveedores = p.proveedores;
    const bool prov = p.proveedores;
    QStringList items{QStringLiteral("a.ArticuloFacId AS ARTICULOFACID"), QStringLiteral("a.codpro AS CODIGOPROV"),
                      QStringLiteral("a.Nombre AS NOMBRE"), QStringLiteral("a.prebase * %1 AS COSTO").arg(IvaBuscador)};
    if (prov) {
        // For suppliers the rate is multiplied in SQL, since the model applies none in that mode;
        // the full list returns the rate as a field and the model multiplies by it.
        items << QStringLiteral("b.preunitario * %1 * COALESCE(mo.cotizacion, 1) AS VENTA").arg(IvaBuscador);
    } else {
        items << QStringLiteral("b.preunitario * %1 AS VENTA").arg(IvaBuscador) << QStringLiteral("COALESCE(mo.nombre, 'PESOS') AS nommoneda")
              << QStringLiteral("COALESCE(mo.simbolo, '$') AS simbolo") << QStringLiteral("COALESCE(mo.cotizacion, 1) AS cotizacion");
    }
    items << QStringLiteral("c.StkActual AS STOCK");
    c.sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM ArticulosFac a INNER JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId"
                           " LEFT JOIN StockFac c ON a.ArticuloFacId = c.ArticuloFacId"
                           " LEFT JOIN AFIPIVA d ON d.AfipIvaId = a.afipivaid"
                           " LEFT JOIN Seccion f ON a.seccionid = f.Seccionid"
                           " LEFT JOIN monedas mo ON mo.monedaid = f.SeccionMonedaId") +
            WhereListaBuscador(!prov);
    // Siempre la lista 1 y la sublista 1.
    c.valores << 1 << 1;
    // Parentheses keep an OR inside the filter from escaping the list, sublist and state
    // conditions.
    if (!f.Vacio()) {
        c.sql += QStringLiteral(" AND (") + f.sql + QLatin1Char(')');
        c.valores += f.valores;
    }
    const QString muestraResto = prov ? AnchoProveedoresBuscador : AnchoLargoBuscador;
    c.columnas << ColBuscador(QStringLiteral("ARTICULOFACID"), Clase::Id, false, QString())
               << ColBuscador(QStringLiteral("CODIGOPROV"), Clase::Codigo, false, AnchoCodigoBuscador)
               << ColBuscador(QStringLiteral("NOMBRE"), Clase::Nombre, false, QString(prov ? 63 : 68, QLatin1Char('a')))
               << ColBuscador(QStringLiteral("COSTO"), prov ? Clase::Otra : Clase::Costo, !prov, prov ? muestraResto : QString())
               << ColBuscador(QStringLiteral("VENTA"), Clase::Venta, !prov, muestraResto);
    if (!prov)
        c.columnas << ColBuscador(QStringLiteral("nommoneda"), Clase::Otra, true, AnchoCortoBuscador)
                   << ColBuscador(QStringLiteral("simbolo"), Clase::Otra, true, AnchoCortoBuscador)
                   << ColBuscador(QStringLiteral("cotizacion"), Clase::Cotizacion, true, AnchoLargoBuscador);
    c.columnas << ColBuscador(QStringLiteral("STOCK"), Clase::Otra, !prov, prov ? muestraResto : AnchoLargoBuscador);
    // Six untitled columns for the fields that OrdenarPuntosBuscador appends: the code without
    // dots, the first part and four numeric parts.
    for (int k = 0; k < 6; ++k) c.columnas << ColBuscador(QString(), Clase::Otra, !prov, muestraResto);
    return c;
}

// Las filas de los códigos con puntos: las columnas leídas, el código sin puntos, la primera parte y
// las partes 1 a 4 como número; ordenadas en el programa.
Recordset OrdenarPuntosBuscador(Recordset leido, bool proveedores) {
    const int leidas = leido.FieldCount();
    const int colCodigo = 1, colStock = leidas - 1, colCotizacion = proveedores ? -1 : 7;
    struct Fila {
        QVariantList valores;
        QString sinPuntos, parte0;
        Importe numeros[5];
        Importe cotizacion, stock;
        bool stockNulo = false;
    };
    std::vector<Fila> filas;
    filas.reserve(size_t(std::max<qint64>(0, leido.RecordCount())));
    for (leido.MoveFirst(); leido.RecordCount() > 0 && !leido.Eof(); leido.MoveNext()) {
        Fila f;
        for (int i = 0; i < leidas; ++i) f.valores << leido.Valor(i);
        const QString codigo = leido.Valor(colCodigo).toString();
        f.sinPuntos = QString(codigo).remove(QLatin1Char('.'));
        f.parte0 = ParteCodigoBuscador(codigo, 0);
        for (int n = 1; n <= 4; ++n) f.numeros[n] = NumeroParteBuscador(ParteCodigoBuscador(codigo, n));
        if (colCotizacion >= 0) f.cotizacion = Importe::Desde(leido.Valor(colCotizacion));
        f.stockNulo = leido.Valor(colStock).isNull();
        f.stock = Importe::Desde(leido.Valor(colStock));
        filas.push_back(std::move(f));
    }
    // Suppliers sort by the first part as text, so "10" comes before "9", and then by parts 1 to 4
    // as numbers, so 9 comes before 10. The full list sorts by rate, stock, undotted code and then
    // the first two parts. The stable sort keeps rows that tie in the order they were read.
    std::stable_sort(filas.begin(), filas.end(), [proveedores](const Fila& x, const Fila& y) {
        if (proveedores) {
            if (x.parte0 != y.parte0) return x.parte0 < y.parte0;
            for (int n = 1; n <= 4; ++n)
                if (x.numeros[n] != y.numeros[n]) return x.numeros[n] < y.numeros[n];
            return false;
        }
        if (x.cotizacion != y.cotizacion) return x.cotizacion < y.cotizacion;
        if (x.stockNulo != y.stockNulo) return x.stockNulo;   // Null primero
        if (x.stock != y.stock) return x.stock < y.stock;
        if (x.sinPuntos != y.sinPuntos) return x.sinPuntos < y.sinPuntos;
        if (x.parte0 != y.parte0) return x.parte0 < y.parte0;
        return x.numeros[1] < y.numeros[1];
    });
    Recordset r = Recordset::Nuevo();
    // The new Recordset repeats the fields read and adds six, so index leidas is the undotted
    // code, leidas + 1 the first part and leidas + 2 to leidas + 5 the numeric parts.
    for (int i = 0; i < leidas; ++i) r.AgregarCampo(leido.Info(i));
    const auto campo = [&r](const char* nombre, int tipo) {
        InfoCampo i;
        i.Name = QString::fromLatin1(nombre);
        i.Type = tipo;
        i.Escribible = false;
        r.AgregarCampo(i);
    };
    campo("sin_puntos", Ado::adVarWChar);
    campo("parte0", Ado::adVarWChar);
    for (const char* n : {"parte1", "parte2", "parte3", "parte4"}) campo(n, Ado::adNumeric);
    for (const Fila& f : filas) {
        r.AddNew();
        for (int i = 0; i < leidas; ++i) r.Fields(i).SetValue(f.valores[i]);
        r.Fields(leidas).SetValue(f.sinPuntos);
        r.Fields(leidas + 1).SetValue(f.parte0);
        for (int n = 1; n <= 4; ++n) r.Fields(leidas + 1 + n).SetValue(QVariant::fromValue(f.numeros[n]));
    }
    if (!filas.empty()) r.MoveFirst();
    return r;
}

} // namespace

OpcionesBuscador OpcionesBuscador::Leer() {
    OpcionesBuscador o;
    // Only an exact "N" in option 35 removes the tax; an unset or different value leaves prices
    // with it.
    o.sinIva = basFunciones::OpcionUsuario(35) == QLatin1String("N");
    o.ofertas = Opcion(QStringLiteral("OpcionOfertasBusqueda"));
    o.ubicacion = Opcion(QStringLiteral("OpcionUbicacionBusqueda"));
    o.puntos = Opcion(QStringLiteral("OpcionCodProPuntos"));
    o.precde = Opcion(QStringLiteral("OpcionColumnaPrecde"));
    return o;
}

// Builds the conditions in the order text, opener's conditions, section and line, pushing each
// value as its question mark is written. An empty request gives an empty filter. posicion carries
// the plain text that Armar uses to find where the match starts in a.codpro.
Filtro ArmarFiltro(const Pedido& p) {
    Filtro f;
    QString t = p.texto;
    t.remove(QLatin1Char('\''));
    const QString columna = ColumnaCampoBuscador(p.campo);
    QStringList y;   // condiciones unidas con AND
    if (!t.isEmpty()) {
        const QStringList partes = t.split(QLatin1Char('+'));
        switch (p.modo) {
        case ModoBusqueda::Normal:
            y << ParecidoBuscador(columna);
            // Matches from the start of the column, and a plus sign stays an ordinary character
            // here, unlike in the other two modes.
            f.valores << EnPatronBuscador(t) + QLatin1Char('%');
            f.posicion = t;
            break;
        case ModoBusqueda::Avanzada:
            y << ParecidoBuscador(columna);
            // Words must appear in the order typed: "tornillo+madera" gives the pattern
            // "%tornillo%madera%" and the position text "tornillomadera".
            f.valores << ContieneBuscador(partes.join(QLatin1Char('%')));
            f.posicion = partes.join(QString());
            break;
        case ModoBusqueda::NoLoEncuentro: {
            QStringList o;
            const QStringList columnas = p.proveedores
                                             ? QStringList{columna, QStringLiteral("a.Observacion"), QStringLiteral("a.codpro")}
                                             : (partes.size() == 1 ? QStringList{QStringLiteral("a.codpro"), QStringLiteral("a.codbarra"),
                                                                                 QStringLiteral("a.Observacion"), QStringLiteral("a.Nombre")}
                                                                   : QStringList{QStringLiteral("a.codpro"), QStringLiteral("a.Observacion"),
                                                                                 QStringLiteral("a.codbarra"), QStringLiteral("a.Nombre")});
            // The words are joined with OR, so one word found in one column is enough, and the
            // parentheses below keep that group whole when AND conditions follow.
            CualquieraEnBuscador(partes, columnas, o, f.valores);
            y << QLatin1Char('(') + o.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            // Con varias palabras ninguna sola es la buscada: la posición es la de la primera.
            f.posicion = partes.value(0);
            if (partes.size() == 1) {
                // Una palabra: ni las condiciones de quien abrió, ni la sección, ni la línea.
                f.posicion.remove(QLatin1Char('%'));
                f.sql = y.join(QStringLiteral(" AND "));
                return f;
            }
            break;
        }
        }
    }
    f.posicion.remove(QLatin1Char('%'));
    for (const CondicionArticulos& c : p.condiciones) {
        // The opener's column name goes through ColumnaDe because it becomes part of the SQL text
        // and cannot be a bound value; the value is bound, after ValorParaColumna fits it to the
        // column's type.
        const QString col = basNavegacion::ColumnaDe(QStringLiteral("ArticulosFac"), c.columna);
        y << QStringLiteral("a.%1 = ?").arg(col);
        f.valores << basNavegacion::ValorParaColumna(basNavegacion::TipoColumna(QStringLiteral("ArticulosFac"), col), c.valor);
    }
    // Lines are identified by section and line together, as in the join with LineaArt, so a chosen
    // line needs both values; 0 means nothing chosen.
    if (p.linea != 0) {
        y << QStringLiteral("a.seccionid = ? AND a.lineaartid = ?");
        f.valores << p.seccion << p.linea;
    } else if (p.seccion != 0) {
        y << QStringLiteral("a.seccionid = ?");
        f.valores << p.seccion;
    }
    f.sql = y.join(QStringLiteral(" AND "));
    return f;
}

// An empty filter already lets all rows through, so adding words would restrict it instead; it is
// returned as is. Otherwise the old condition is put in parentheses, each word adds an OR on
// a.codpro, and the new values go after the old ones to match.
Filtro Ensanchar(const Filtro& f, const QStringList& palabras) {
    if (f.Vacio() || palabras.isEmpty()) return f;
    Filtro r = f;
    QStringList o{QLatin1Char('(') + f.sql + QLatin1Char(')')};
    for (const QString& w : palabras) {
        o << ParecidoBuscador(QStringLiteral("a.codpro"));
        r.valores << ContieneBuscador(w);
    }
    r.sql = o.join(QStringLiteral(" OR "));
    return r;
}

// Composes the list query from one select lambda, run once for the articles and, when offers are
// on, a second time for the offers in force. The columns come from the first run, and the values
// of both accumulate in c.valores, so the runs must follow the order of their SQL.
Consulta Armar(const Pedido& p, const Filtro& f, const QList<Deposito>& depositos, const OpcionesBuscador& o) {
    // Codes with dots replace the whole query, so depots and the remaining options have no effect
    // in that mode.
    if (o.puntos) return ArmarPuntosBuscador(p, f);
    const bool prov = p.proveedores;
    const bool ofertas = o.ofertas && !prov;
    const bool sinIva = o.sinIva && !prov;
    const bool precde = o.precde;
    const bool ubicacion = o.ubicacion && !prov;
    const QString codigo = p.campo == CampoBuscado::CodigoProveedor ? QStringLiteral("a.codpro") : QStringLiteral("a.Codigo");
    const QString tituloCodigo = p.campo == CampoBuscado::CodigoProveedor ? QStringLiteral("codpro") : QStringLiteral("codigo");
    const QString iva = sinIva ? QString() : QStringLiteral(" * ") + IvaBuscador;

    // Un SELECT (el de la lista o el de las ofertas vigentes).
    const auto select = [&](bool oferta, QVariantList& valores) {
        // Question marks appear in this order: position text, depots, offer dates, list and
        // sublist, filter. Values must be pushed in the same order. Tests that add or remove a
        // column look at ofertas and not at oferta, so both halves of the UNION ALL have the same
        // number of columns.
        ArmadoBuscador s;
        int campo = 0;
        s.Agregar(QStringLiteral("a.ArticuloFacId AS ARTICULOFACID"), ColBuscador(QStringLiteral("ARTICULOFACID"), Clase::Id, false, QString()));
        s.Agregar(codigo, ColBuscador(tituloCodigo, Clase::Codigo, false, AnchoCodigoBuscador));
        QString nombre = QStringLiteral("a.Nombre");
        // The prefix is what AlAceptar later looks for to recognise an offer. It is left off in a
        // search by name, where this field also sorts the list and a prefix would group the
        // offers.
        if (oferta && p.campo != CampoBuscado::Nombre) nombre = QStringLiteral("'OFERTA!!-' || a.Nombre AS Nombre");
        s.Agregar(nombre, ColBuscador(QStringLiteral("nombre"), Clase::Nombre, false,
                              QString(prov ? 63 : (ubicacion ? 58 : 68), QLatin1Char('a'))));
        campo = 3;
        // Costo.
        QString costo;
        // In the offers case a base of 100 with a 10 % discount, a CantBulto of 6 and tax of 21
        // gives 100 * 0.9 * 6 * 1.21 = 653.40.
        if (prov) costo = QStringLiteral("a.prebase * %1").arg(IvaBuscador);
        else if (ofertas) costo = QStringLiteral("ROUND(a.prebase * (1 - (b.PorBonificacion / 100.0)) * %1%2, 2)").arg(BultoBuscador, iva);
        else costo = QStringLiteral("ROUND(a.prebase%1, 2)").arg(iva);
        s.Agregar(costo + QStringLiteral(" AS COSTO"),
                  prov ? ColBuscador(QStringLiteral("COSTO"), Clase::Otra, false, AnchoProveedoresBuscador)
                       : (ubicacion ? ColBuscador(QStringLiteral("Ubicación"), Clase::Costo, false, AnchoLargoBuscador)
                                    : ColBuscador(QStringLiteral("COSTO"), Clase::Costo, true, QString())));
        campo = 4;
        // Venta.
        if (prov) {
            s.Agregar(QStringLiteral("b.preunitario * %1 AS VENTA").arg(IvaBuscador),
                      ColBuscador(QStringLiteral("VENTA"), Clase::Venta, false, AnchoProveedoresBuscador));
        } else if (ofertas) {
            const QString precio = oferta ? QStringLiteral("od.precio") : QStringLiteral("b.preunitario");
            if (sinIva)
                s.Agregar(QStringLiteral("%1 * %2 AS precio_bulto").arg(precio, BultoBuscador),
                          ColBuscador(QString(), Clase::Otra, false, AnchoLargoBuscador));
            else
                s.Agregar(QStringLiteral("%1 * %2 * %3 AS VENTA").arg(precio, BultoBuscador, IvaBuscador),
                          ColBuscador(QStringLiteral("VENTA"), Clase::Venta, true, AnchoLargoBuscador));
        } else if (sinIva) {
            s.Agregar(QStringLiteral("b.preunitario AS preunitario"), ColBuscador(QStringLiteral("preunitario"), Clase::PrecioLista, true, AnchoLargoBuscador));
        } else {
            s.Agregar(QStringLiteral("b.preunitario * %1 * %2 AS VENTA").arg(IvaBuscador, CoeficienteBuscador),
                      ColBuscador(QStringLiteral("VENTA"), Clase::Venta, true, AnchoLargoBuscador));
        }
        campo = 5;
        if (precde && !ofertas) {
            // Takes 7.5 % off the price with tax: 100 at 21 gives 121 - (130.075 - 121) = 111.925.
            s.Agregar(QStringLiteral("b.preunitario * %1 - (((b.preunitario * %1) * 1.075) - (b.preunitario * %1)) AS PRECDE").arg(IvaBuscador),
                      RestoBuscador(QStringLiteral("PRECDE"), Clase::Precde, campo, prov));
            ++campo;
        }
        ColumnasDepositoBuscador(s, depositos, prov, campo);
        const auto agregar = [&](const QString& sql, const QString& titulo, Clase clase = Clase::Otra) {
            s.Agregar(sql, RestoBuscador(titulo, clase, campo, prov));
            ++campo;
        };
        // Exact opposite of the condition for PRECDE, so one of the two fields is present in each
        // query.
        if (!precde || ofertas) agregar(QStringLiteral("COALESCE(a.codbarra, '') AS codbarra_lista"), QString());
        if (!ofertas && !prov) agregar(QStringLiteral("'' AS vacio_lista"), QString());
        const bool sinNulos = !oferta;
        agregar(sinNulos ? QStringLiteral("COALESCE(f.Nombre, 'SIN SECCION') AS Seccion") : QStringLiteral("f.Nombre AS Seccion"),
                QStringLiteral("Seccion"));
        agregar(sinNulos ? QStringLiteral("COALESCE(g.Nombre, 'SIN LINEA') AS Linea") : QStringLiteral("g.Nombre AS Linea"),
                QStringLiteral("Línea"), Clase::Linea);
        agregar(QStringLiteral("COALESCE(i.Nombre, 'SIN RUBRO') AS Rubro"), QStringLiteral("Rubro"));
        agregar(sinNulos && !prov ? QStringLiteral("COALESCE(e.Nombre, 'SIN PROVEEDOR') AS proveedor") : QStringLiteral("e.Nombre AS proveedor"),
                QStringLiteral("proveedor"));
        agregar(QStringLiteral("a.Observacion"), QStringLiteral("Observacion"));
        agregar(QStringLiteral("h.Nombre AS marca"), QStringLiteral("marca"));
        if (!ofertas) agregar(QStringLiteral("j.Nombre AS modelo"), QStringLiteral("modelo"));
        agregar(QStringLiteral("COALESCE(mo.nombre, 'PESOS') AS nommoneda"), QStringLiteral("nommoneda"));
        agregar(QStringLiteral("COALESCE(mo.monedaid, 1) AS monedaid"), QStringLiteral("monedaid"), Clase::MonedaId);
        agregar(QStringLiteral("COALESCE(mo.simbolo, '$') AS simbolo"), QStringLiteral("simbolo"));
        agregar(QStringLiteral("COALESCE(mo.cotizacion, 1) AS cotizacion"), QStringLiteral("cotizacion"), Clase::Cotizacion);
        if (!ofertas) {
            if (!prov) agregar(QStringLiteral("b.Fmodificado AS fmodificado"), QStringLiteral("fmodificado"));
            agregar(QStringLiteral("COALESCE(LENGTH(a.codpro), 0) AS LenCodPro"), QStringLiteral("LenCodPro"));
            agregar(QStringLiteral("COALESCE(%1, 0) AS PosCodPro").arg(Posicion(QStringLiteral("?"), QStringLiteral("a.codpro"))),
                    QStringLiteral("PosCodPro"));
            // Feeds the sort by supplier code. Suppliers bind a fixed text, as the field is still
            // selected there although their sort does not use it.
            valores << (prov ? QStringLiteral("22") : f.posicion);
        }
        // Desde.
        QString desde = QStringLiteral(" FROM ArticulosFac a INNER JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId");
        desde += StockPorDepositoBuscador(depositos, valores);
        desde += UnionesBuscador;
        if (!oferta) {
            if (!ofertas) desde += ModelosBuscador;
        } else {
            // The inner joins keep just articles with an offer whose dates include the present;
            // one with two such offers appears twice. A null estado counts as valid.
            desde += QStringLiteral(" INNER JOIN OfertasDetalle od ON a.ArticuloFacId = od.articuloid"
                                    " INNER JOIN Ofertas o ON od.OfertaId = o.OfertaId AND o.FECHAINI <= ? AND o.FECHAFIN >= ?"
                                    " AND COALESCE(o.estado, '') <> 'B'");
            const QDateTime ahora = Entorno::Ahora();
            valores << ahora << ahora;
        }
        QString sql = QStringLiteral("SELECT ") + s.items.join(QStringLiteral(", ")) + desde + WhereListaBuscador(false);
        valores << (prov ? 1 : p.lista) << (prov ? 1 : p.sublista);
        if (!f.Vacio()) {
            sql += QStringLiteral(" AND (") + f.sql + QLatin1Char(')');
            valores += f.valores;
        }
        return std::make_pair(sql, s.columnas);
    };

    Consulta c;
    c.proveedores = prov;
    auto [sql, columnas] = select(false, c.valores);
    c.sql = sql;
    c.columnas = columnas;
    // The size check protects index 6. CostoUbicacion makes the model read the cost column, so the
    // field selected at this position lends just its place.
    if (ubicacion && c.columnas.size() > 6) {
        // El campo 6 muestra el costo a dos decimales.
        c.columnas[6].titulo = c.columnas[6].campo = QStringLiteral("Costo");
        c.columnas[6].clase = Clase::CostoUbicacion;
        c.columnas[6].derecha = true;
    }
    // Por nombre; por código del proveedor los más cortos primero y después donde está antes el
    // texto (no en las ofertas ni en el de proveedores); si no, por el código.
    const QString columnaCodigo = p.campo == CampoBuscado::CodigoProveedor ? QStringLiteral("codpro") : QStringLiteral("Codigo");
    // Sort keys refer to field names of the result, since the sort is done on the Recordset and
    // covers both halves of the UNION ALL. ARTICULOFACID at the end fixes the order of ties.
    if (p.campo == CampoBuscado::Nombre) c.orden = QStringLiteral("Nombre, ARTICULOFACID");
    else if (p.campo == CampoBuscado::CodigoProveedor && !prov && !ofertas)
        c.orden = QStringLiteral("LenCodPro, PosCodPro, codpro, Nombre, ARTICULOFACID");
    else c.orden = columnaCodigo + QStringLiteral(", ARTICULOFACID");
    if (ofertas) c.sql += QStringLiteral(" UNION ALL ") + select(true, c.valores).first;
    return c;
}

Recordset Leer(const Consulta& c) {
    Recordset rs = GetRs(c.sql, c.valores);
    if (c.conPuntos) return OrdenarPuntosBuscador(rs, c.proveedores);
    if (!c.orden.isEmpty()) rs.SetSort(c.orden);
    return rs;
}

// Walks the rows read and collects the word after the mark in each name, without repeats and in
// order of appearance. With "USE", the name "FILTRO USE AB12 CHICO" splits into "FILTRO " and "
// AB12 CHICO", and gives "AB12".
QStringList PalabrasDeReemplazo(Recordset rs, int columnaNombre, const QString& marca) {
    QStringList palabras;
    // Every string contains the empty one, so an empty mark has to leave before the loop.
    if (marca.isEmpty() || rs.IsNothing() || rs.RecordCount() == 0) return palabras;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Valor(columnaNombre).toString();
        if (!nombre.toUpper().contains(marca)) continue;
        const QStringList partes = nombre.split(marca);
        if (partes.size() < 2) continue;
        const QString palabra = partes[1].trimmed().split(QLatin1Char(' ')).value(0);
        if (!palabra.isEmpty() && !palabras.contains(palabra)) palabras << palabra;
    }
    rs.MoveFirst();
    return palabras;
}

// Ordered by id so that depots keep the same column order from one search to the next. A null
// estado is left out by the <> test.
QList<Deposito> DepositosActivos() {
    QList<Deposito> l;
    Recordset rs = GetRs(QStringLiteral("SELECT DepositoId, NOMBRE FROM DEPOSITOS WHERE estado <> 'B' ORDER BY DepositoId"));
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) l.push_back({rs.Valor(0).toLongLong(), rs.Valor(1).toString()});
    return l;
}

} // namespace basBuscadorArticulos
