/*
 * Builds the queries with which a record class walks a table one row at a time along an order
 * column. Names are joined into the SQL as text, so Navegar, Igual and PorId first pass the table
 * through TablaValida and take the columns' spelling from the table itself through ColumnaDe;
 * values travel apart, bound to question marks. Expresion and ValorOrden form a pair, one for the
 * column and one for the bound value, and must treat Null alike. Nothing is cached here: each name
 * or type lookup reads the table's structure again.
 */
#include "core/abm/basNavegacion.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QHash>
#include <QRegularExpression>

namespace basNavegacion {

namespace {

// Two parallel lists: position i in both is the same column.
struct Columnas {
    QStringList nombres;
    QList<int> tipos;
};

Columnas LeerColumnas(const QString& tabla, const QString& base) {
    // The condition 1 = 0 brings no rows, but the recordset still describes its fields, so this
    // also works on an empty table. The table name goes in as text and must have passed
    // TablaValida before.
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(basConexiones::Tabla(base, tabla)),
                                        {}, false, base);
    Columnas c;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        c.nombres << rs.Info(i).Name;
        c.tipos << rs.Info(i).Type;
    }
    return c;
}

int TipoDe(const QString& tabla, const QString& columna, const QString& base) {
    const Columnas c = LeerColumnas(tabla, base);
    for (int i = 0; i < c.nombres.size(); ++i)
        if (c.nombres[i].compare(columna, Qt::CaseInsensitive) == 0) return c.tipos[i];
    // An unknown column throws instead of giving a default type, since the type decides how values
    // are bound and compared.
    throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se encontró el elemento %1 en la colección").arg(columna));
}

// Expresión de orden: un Null cuenta como texto vacío (o cero) para que la fila sea alcanzable.
QString Expresion(const QString& columna, int tipo) {
    if (Ado::EsTexto(tipo)) return QStringLiteral("COALESCE(%1, '')").arg(columna);
    if (Ado::EsNumero(tipo) || tipo == Ado::adBoolean) return QStringLiteral("COALESCE(%1, 0)").arg(columna);
    return columna;
}

// Gives the current row's value the same form that Expresion gives the column: Null text becomes
// '', a Null number or boolean becomes 0, and true becomes 1. If the two drifted apart, stepping
// on from a row with Null would compare against something the column expression does not produce.
// "ABC  " is bound as "ABC".
QVariant ValorOrden(const QVariant& v, int tipo) {
    if (Ado::EsTexto(tipo)) {
        QString s = v.isNull() ? QString() : v.toString();
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        // Un texto vacío se liga como texto, nunca como Null.
        if (s.isNull()) s = QStringLiteral("");
        return s;
    }
    if ((Ado::EsNumero(tipo) || tipo == Ado::adBoolean) && v.isNull()) return 0;
    if (tipo == Ado::adBoolean) return v.toBool() ? 1 : 0;
    return v;
}

// La condición del filtro fijo, con sus valores ligados.
void CondicionFiltroNavegacion(const QString& tabla, const QString& base, const Filtro& filtro, QStringList& condiciones,
                     basConexiones::Valores& valores) {
    // Conditions and values are appended together and in the same order, because the question
    // marks are matched by position. A caller that already has entries in both lists must keep
    // them paired.
    if (filtro.columna.isEmpty()) return;
    const QString fc = ColumnaDe(tabla, filtro.columna, base);
    const int tipo = TipoDe(tabla, fc, base);
    // An empty list selects the single comparison with filtro.valor; it does not by itself mean
    // that no row is allowed.
    if (filtro.valores.isEmpty()) {
        condiciones << QStringLiteral("%1 = ?").arg(fc);
        valores << ValorParaColumna(tipo, filtro.valor);
        return;
    }
    QStringList marcas;
    for (const QVariant& v : filtro.valores) {
        marcas << QStringLiteral("?");
        valores << ValorParaColumna(tipo, v);
    }
    // Three values give "columna IN (?,?,?)", one mark for each bound value.
    condiciones << QStringLiteral("%1 IN (%2)").arg(fc, marcas.join(QLatin1Char(',')));
}

} // namespace

int TipoColumna(const QString& tabla, const QString& columna, const QString& base) {
    try {
        return TipoDe(TablaValida(tabla), columna, base);
    }
    ERP_RELANZAR(QStringLiteral("basNavegacion.TipoColumna"))
}

QVariant ValorParaColumna(int tipo, const QVariant& valor) {
    if (valor.isNull()) return valor;
    if (Ado::EsTexto(tipo)) return valor.toString();
    // " 12 " is bound as the integer 12. "12.50" is not a whole number, so it goes on as its
    // trimmed text and keeps its decimals.
    if (Ado::EsNumero(tipo)) {
        bool ok = false;
        const qint64 n = valor.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
        return valor.toString().trimmed();
    }
    return valor;
}

QString TablaValida(const QString& tabla) {
    // A letter or underscore first, then letters, digits and underscores. A name that already
    // carries its base, such as "base.tabla", is refused; basConexiones::Tabla adds the base
    // afterwards.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(tabla).hasMatch())
        throw ErrorErp(Err::Sintaxis, QStringLiteral("Nombre de tabla no válido: %1").arg(tabla));
    return tabla;
}

QString ColumnaDe(const QString& tabla, const QString& nombre, const QString& base) {
    try {
        const Columnas c = LeerColumnas(TablaValida(tabla), base);
        const QString buscado = nombre.trimmed();
        // What is returned is the table's own spelling, so the SQL is built with a name read from
        // the table and not with the caller's text.
        for (const auto& n : c.nombres)
            if (n.compare(buscado, Qt::CaseInsensitive) == 0) return n;
        throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No se encontró el elemento %1 en la colección").arg(nombre));
    }
    ERP_RELANZAR(QStringLiteral("basNavegacion.ColumnaDe"))
}

Recordset Navegar(const QString& tabla, const QString& campoId, const QString& orden, Direccion d,
                  const QVariant& valorOrden, const QVariant& id, const QString& base, const Filtro& filtro) {
    try {
        const QString t = basConexiones::Tabla(base, TablaValida(tabla));
        const QString col = ColumnaDe(tabla, orden, base);
        const QString idc = ColumnaDe(tabla, campoId, base);
        const int tipo = TipoDe(tabla, col, base);
        const QString e = Expresion(col, tipo);
        // The direction of the sort and the comparison operator both hang on this flag. Anterior
        // looks for smaller rows in descending order, so the first one is the nearest; with
        // ascending order it would be the first row of the table.
        const bool adelante = d == Direccion::Primera || d == Direccion::Siguiente;
        const QString dir = adelante ? QStringLiteral("ASC") : QStringLiteral("DESC");
        QStringList condiciones;
        basConexiones::Valores valores;
        CondicionFiltroNavegacion(tabla, base, filtro, condiciones, valores);
        if (d == Direccion::Siguiente || d == Direccion::Anterior) {
            const QString op = adelante ? QStringLiteral(">") : QStringLiteral("<");
            const QVariant v = ValorOrden(valorOrden, tipo);
            // When the order column is the id itself there are no ties to break, so one comparison
            // and one value are enough.
            if (col.compare(idc, Qt::CaseInsensitive) == 0) {
                condiciones << QStringLiteral("%1 %2 ?").arg(e, op);
                valores << v;
            } else {
                // From the row ('ABC', 7), Siguiente asks for a text greater than 'ABC', or equal
                // to 'ABC' with an id above 7. A second 'ABC' with id 9 therefore comes before
                // 'ABD'. The value is bound twice and then the id, in the order of the three
                // marks.
                condiciones << QStringLiteral("(%1 %2 ? OR (%1 = ? AND %3 %2 ?))").arg(e, op, idc);
                valores << v << v << id;
            }
        }
        QString sql = QStringLiteral("SELECT * FROM %1").arg(t);
        if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
        // The id follows the same direction as the order column; otherwise rows with equal values
        // would be skipped or repeated when stepping through them.
        sql += QStringLiteral(" ORDER BY %1 %2, %3 %2").arg(e, dir, idc) + basConexiones::Limite(1);
        return basConexiones::GetRs(sql, valores, true, base);
    }
    ERP_RELANZAR(QStringLiteral("basNavegacion.Navegar"))
}

Recordset Igual(const QString& tabla, const QString& campoId, const QString& orden, const QVariant& valor,
                const QString& base, const Filtro& filtro) {
    try {
        const QString t = basConexiones::Tabla(base, TablaValida(tabla));
        const QString col = ColumnaDe(tabla, orden, base);
        const QString idc = ColumnaDe(tabla, campoId, base);
        const int tipo = TipoDe(tabla, col, base);
        QVariant v = valor;
        if (Ado::EsTexto(tipo)) {
            QString s = valor.toString();
            // Un valor que llega ya entre comillas (costumbre de las pantallas) se toma sin ellas.
            if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\''))) s = s.mid(1, s.size() - 2);
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
            if (s.isNull()) s = QStringLiteral("");
            v = s;
        }
        // The bare column is compared here, without the COALESCE of Navegar, so an empty text does
        // not find a row whose column is Null. The value opens both lists and the filter adds its
        // own behind it.
        QStringList condiciones{QStringLiteral("%1 = ?").arg(col)};
        basConexiones::Valores valores{v};
        CondicionFiltroNavegacion(tabla, base, filtro, condiciones, valores);
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3, %4")
                                .arg(t, condiciones.join(QStringLiteral(" AND ")), col, idc)
                            + basConexiones::Limite(1);
        return basConexiones::GetRs(sql, valores, true, base);
    }
    ERP_RELANZAR(QStringLiteral("basNavegacion.Igual"))
}

Recordset PorId(const QString& tabla, const QString& campoId, const QVariant& id, const QString& base) {
    try {
        const QString t = basConexiones::Tabla(base, TablaValida(tabla));
        const QString idc = ColumnaDe(tabla, campoId, base);
        // There is no order or limit, so the id column is taken to identify a single row. The id
        // is bound just as it arrives.
        return basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t, idc), {id}, true, base);
    }
    ERP_RELANZAR(QStringLiteral("basNavegacion.PorId"))
}

} // namespace basNavegacion
