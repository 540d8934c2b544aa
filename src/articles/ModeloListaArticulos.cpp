/*
 * Turns the rows of a search into cell texts on demand for a Qt view. Cargar stores the Recordset,
 * the columns and the display settings and looks up the positions of the special columns; data
 * then asks Texto, which reads through Valor and formats by column class. The stored positions are
 * valid only for the columns of the last Cargar, so both are replaced together inside a model
 * reset.
 */
#include "articles/ModeloListaArticulos.h"
#include "core/base/Formato.h"
#include "invoicing/clsFacturador.h"
#include "reports/ExpresionReporte.h"
#include <QColor>

ModeloListaArticulos::ModeloListaArticulos(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloListaArticulos::Cargar(Recordset rs, const QList<basBuscadorArticulos::Columna>& columnas, const Muestra& m) {
    beginResetModel();
    rs_ = std::move(rs);
    filas_ = rs_.IsNothing() ? 0 : std::max<qint64>(0, rs_.RecordCount());
    columnas_ = columnas;
    m_ = m;
    // For suppliers both positions stay at -1, which turns off the exchange rate and the foreign
    // currency colouring in the methods below.
    colMoneda_ = m_.proveedores ? -1 : ColumnaDe(basBuscadorArticulos::Clase::MonedaId);
    colCotizacion_ = m_.proveedores ? -1 : ColumnaDe(basBuscadorArticulos::Clase::Cotizacion);
    colLinea_ = ColumnaDe(basBuscadorArticulos::Clase::Linea);
    colCosto_ = ColumnaDe(basBuscadorArticulos::Clase::Costo);
    endResetModel();
}

void ModeloListaArticulos::Vaciar() {
    beginResetModel();
    rs_ = Recordset();
    filas_ = 0;
    endResetModel();
}

int ModeloListaArticulos::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(filas_); }

int ModeloListaArticulos::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(columnas_.size()); }

int ModeloListaArticulos::ColumnaDe(basBuscadorArticulos::Clase c) const {
    for (int i = 0; i < columnas_.size(); ++i)
        if (columnas_[i].clase == c) return i;
    return -1;
}

int ModeloListaArticulos::ColumnaTitulada(const QString& titulo) const {
    for (int i = 0; i < columnas_.size(); ++i)
        if (columnas_[i].campo.compare(titulo, Qt::CaseInsensitive) == 0 || columnas_[i].titulo.compare(titulo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ModeloListaArticulos::Valor(int fila, int col) const {
    // Columns are bounded by the fields read, so a position of -1 or a column without a field
    // gives a null value instead of moving the cursor.
    if (fila < 0 || fila >= filas_ || col < 0 || col >= rs_.FieldCount()) return QVariant();
    // Rows count from 0 and Recordset positions from 1: row 0 is position 1. Each read moves the
    // cursor, which is why rs_ is mutable.
    rs_.SetAbsolutePosition(fila + 1);
    return rs_.Valor(col);
}

Importe ModeloListaArticulos::Cotizacion(int fila) const {
    if (colCotizacion_ < 0) return Importe(1);
    const Importe c = Importe::Desde(Valor(fila, colCotizacion_));
    // A zero or negative rate would wipe out or invert the price, so it counts as 1.
    return c > Importe() ? c : Importe(1);
}

bool ModeloListaArticulos::MonedaExtranjera(int fila) const {
    return colMoneda_ >= 0 && Importe::Desde(Valor(fila, colMoneda_)) > Importe(1);
}

QString ModeloListaArticulos::Precio(const Importe& v) const {
    // Sin formato propio del usuario, un importe como los demás: dos decimales y separador de miles.
    if (m_.formatoPrecio.isEmpty()) return v.Formato();
    return vbo::Format(QVariant::fromValue(v), m_.formatoPrecio);
}

QString ModeloListaArticulos::Texto(int fila, int col) const {
    if (col < 0 || col >= columnas_.size()) return QString();
    const QVariant v = Valor(fila, col);
    switch (columnas_[col].clase) {
    case basBuscadorArticulos::Clase::Costo: {
        // In location mode the cost column shows the product line, and the cost moves to the
        // CostoUbicacion column, which reads it through colCosto_.
        if (m_.ubicacion) return colLinea_ >= 0 ? Formato::Texto(Valor(fila, colLinea_)) : QString();
        const Importe costo = Importe::Desde(v) * Cotizacion(fila);
        return m_.costoEnLetras ? clsFacturador().CostoLetras(costo) : Formato::Texto(QVariant::fromValue(costo));
    }
    case basBuscadorArticulos::Clase::CostoUbicacion:
        return vbo::Format(QVariant::fromValue(Importe::Desde(Valor(fila, colCosto_)).Redondear(2, Importe::Mitades::AlPar)), QStringLiteral("#######0.00"));
    case basBuscadorArticulos::Clase::Venta:
    case basBuscadorArticulos::Clase::Precde:
        return Precio(Importe::Desde(v) * (m_.proveedores ? Importe(1) : Cotizacion(fila)));
    case basBuscadorArticulos::Clase::PrecioLista:
        // With a margin of 10, a rate of 2 and a price of 50: (10 / 100 + 1) * 2 * 50 = 110.
        return Precio((m_.margen / Importe(100) + Importe(1)) * Cotizacion(fila) * Importe::Desde(v));
    default:
        break;
    }
    // A null in a text field stays blank; in another type it prints 0, as does a column with no
    // field behind it.
    if (v.isNull()) return col < rs_.FieldCount() && Ado::EsTexto(rs_.Info(col).Type) ? QString() : QStringLiteral("0");
    return Formato::Texto(v);
}

QVariant ModeloListaArticulos::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return QVariant();
    const int fila = indice.row(), col = indice.column();
    switch (rol) {
    case Qt::DisplayRole:
        return Texto(fila, col);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment((columnas_.value(col).derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        // Columns 1 to 4 are the code, name, cost and price in the lists that basBuscadorArticulos
        // builds.
        if (col >= 1 && col <= 4 && MonedaExtranjera(fila)) return QColor(128, 0, 0);
        return QVariant();
    case Qt::ToolTipRole:
        if (col >= 1 && col <= 4 && MonedaExtranjera(fila)) return AyudaCotizacion;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ModeloListaArticulos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnas_.size()) return QVariant();
    if (rol == Qt::DisplayRole) return columnas_[seccion].titulo;
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((columnas_[seccion].derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return QVariant();
}
