#pragma once
// El modelo de la lista de los buscadores de artículos: las filas de la consulta (un Recordset,
// sin copiarlas) con el texto de cada celda armado al mostrarse, según la clase de su columna:
//  - costo: por la cotización de la fila (oculto; con OpcionCostoEnLetras en letras clave; con las
//    columnas de ubicación, la línea);
//  - venta y PRECDE: por la cotización, con el formato de precios del usuario (opción 30);
//  - precio de lista (sin IVA): por el margen de quien abrió y la cotización, con la opción 30;
//  - moneda distinta de pesos (monedaid mayor que 1): las columnas 1 a 4 en rojo oscuro con la
//    ayuda "Precio con cotización (ver observación)";
//  - lo demás, su valor (Null: vacío en un texto, 0 en otro tipo).
// En el buscador de proveedores no hay cotización ni marcas: el costo se ve como se leyó.
// La columna k es el campo k de la consulta (la 0, la clave del artículo, es el texto del ítem).
#include "articles/basBuscadorArticulos.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QAbstractTableModel>
#include <QList>

class ModeloListaArticulos : public QAbstractTableModel {
    Q_OBJECT
public:
    /// Lo que cambia cómo se muestran las celdas.
    struct Muestra {
        Importe margen;            // % del margen de quien abrió
        QString formatoPrecio;     // opción 30 del usuario (vacía = el número tal cual)
        bool costoEnLetras = false;
        bool ubicacion = false;
        bool proveedores = false;
    };

    explicit ModeloListaArticulos(QObject* padre = nullptr);

    /// Las filas de una búsqueda con sus columnas (reemplaza las anteriores).
    void Cargar(Recordset rs, const QList<basBuscadorArticulos::Columna>& columnas, const Muestra& m);
    /// Sin filas; las columnas quedan.
    void Vaciar();

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    const QList<basBuscadorArticulos::Columna>& Columnas() const { return columnas_; }
    /// La primera columna de esa clase (-1 si no hay).
    int ColumnaDe(basBuscadorArticulos::Clase c) const;
    /// La columna de ese título (sin distinguir mayúsculas; -1 si no hay).
    int ColumnaTitulada(const QString& titulo) const;
    /// El valor leído de una celda.
    QVariant Valor(int fila, int col) const;
    /// El texto que muestra una celda.
    QString Texto(int fila, int col) const;
    /// La cotización de la fila: la de su moneda si es mayor que 0, si no 1.
    Importe Cotizacion(int fila) const;
    /// ¿Es de una moneda que no es la de la empresa (monedaid mayor que 1)?
    bool MonedaExtranjera(int fila) const;

    static inline const QString AyudaCotizacion = QStringLiteral("Precio con cotización (ver observación)");

private:
    QString Precio(const Importe& v) const;

    mutable Recordset rs_;
    qint64 filas_ = 0;
    QList<basBuscadorArticulos::Columna> columnas_;
    Muestra m_;
    int colMoneda_ = -1, colCotizacion_ = -1, colLinea_ = -1, colCosto_ = -1;
};
