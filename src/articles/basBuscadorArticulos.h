#pragma once
// Las consultas de los dos buscadores de artículos ("Buscador de Artículos" y "Buscador de
// Artículos de Proveedores"), sin ventanas: la condición que arman los controles, la consulta
// con sus columnas y el ensanche por códigos de reemplazo.
//
// Todo valor de afuera va ligado: el texto tipeado (sin apóstrofos; "+" separa palabras, "%" y
// "_" son comodines), la palabra de reemplazo tomada de los nombres, las condiciones de quien
// abre el buscador (columna verificada contra la tabla, valor ligado) y los depósitos (el nombre
// de un depósito solo titula su columna, nunca entra al SQL). El stock de cada depósito sale de
// una lectura agrupada (una suma por depósito) unida a los artículos.
#include "articles/clsArticulosFac.h"
#include "core/datos/Recordset.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace basBuscadorArticulos {

/// El campo buscado: Opt(0) código del proveedor, Opt(5) código interno, Opt(1) nombre.
enum class CampoBuscado { CodigoProveedor, CodigoInterno, Nombre };
/// El modo: Opt(2) "Normal" (empieza con), Opt(3) "Avanzada" (contiene las palabras en orden),
/// Opt(4) "No lo Encuetro" (cualquier palabra en varias columnas).
enum class ModoBusqueda { Normal, Avanzada, NoLoEncuentro };

/// Un depósito activo: su id (ligado) y su nombre (el título de su columna).
struct Deposito {
    qint64 id = 0;
    QString nombre;
};

/// Lo que piden los controles de un buscador.
struct Pedido {
    bool proveedores = false;   // el buscador de artículos de proveedores
    CampoBuscado campo = CampoBuscado::CodigoProveedor;
    ModoBusqueda modo = ModoBusqueda::Avanzada;
    QString texto;                            // tal como se tipeó
    qint64 seccion = 0;                       // 0 = todas
    qint64 linea = 0;                         // 0 = todas
    QList<CondicionArticulos> condiciones;    // las de quien abrió el buscador
    qint64 lista = 1;
    qint64 sublista = 1;
};

/// La condición de una búsqueda (sin el "AND" del comienzo): vacía cuando no hay nada que buscar.
struct Filtro {
    QString sql;
    QVariantList valores;
    /// El texto cuya posición en el código del proveedor ordena la búsqueda por ese código.
    QString posicion;
    bool Vacio() const { return sql.isEmpty(); }
};
/// La condición de los controles: el texto según el campo y el modo y, salvo "No lo Encuetro" con
/// una sola palabra, las condiciones de quien abrió, la línea (con su sección) o la sección. Una
/// columna de quien abrió que no es de ArticulosFac es un error.
Filtro ArmarFiltro(const Pedido& p);
/// La misma condición ensanchada por los códigos de reemplazo: (condición) OR el código del
/// proveedor contiene alguna de las palabras.
Filtro Ensanchar(const Filtro& f, const QStringList& palabras);

/// Cómo se muestra una columna de la lista.
enum class Clase {
    Id,           // la clave del artículo (columna oculta)
    Codigo,
    Nombre,
    Costo,        // el costo: no se ve (salvo con las columnas de ubicación: la línea)
    CostoUbicacion, // con las columnas de ubicación, el costo a dos decimales
    Venta,        // precio de venta con el formato de la opción 30 del usuario
    Precde,       // venta menos el 7,5 % con el formato de la opción 30
    PrecioLista,  // el precio de la lista sin IVA con el margen de quien abrió
    Deposito,     // stock de un depósito
    Linea,
    MonedaId,     // mayor que 1: moneda extranjera (fila marcada)
    Cotizacion,
    Otra
};
struct Columna {
    /// El título que se ve, en palabras ("Código", "Sección"); el nombre del campo es `campo`.
    QString titulo;
    /// El nombre del campo de la consulta ("codigo", "Seccion", "nommoneda"): lo que buscan las
    /// reglas por nombre y ColumnaTitulada (también por el título).
    QString campo;
    Clase clase = Clase::Otra;
    bool derecha = false;   // alineada a la derecha
    QString muestra;        // texto cuyo ancho es el de la columna (vacío = 0, oculta)
};

/// Las opciones de la instalación y del usuario que cambian la consulta (se leen una vez).
struct OpcionesBuscador {
    bool sinIva = false;        // opción 35 del usuario "N": costo y venta sin IVA
    bool ofertas = false;       // OpcionOfertasBusqueda
    bool ubicacion = false;     // OpcionUbicacionBusqueda
    bool puntos = false;        // OpcionCodProPuntos
    bool precde = false;        // OpcionColumnaPrecde
    static OpcionesBuscador Leer();
};

/// Una consulta armada con sus columnas en el orden del SELECT.
struct Consulta {
    QString sql;
    QVariantList valores;
    QList<Columna> columnas;
    /// Códigos del proveedor con puntos: las filas se leen y se ordenan en el programa.
    bool conPuntos = false;
    /// La del buscador de artículos de proveedores (sin cotización ni marcas).
    bool proveedores = false;
    /// El orden de las filas, que se aplica al leerlas ("Nombre, ARTICULOFACID"): el motor no
    /// ordena (ordenar filas tan anchas le cuesta más que al programa), y los dos motores dan el
    /// mismo orden (los textos por sus letras, Null primero).
    QString orden;
};
Consulta Armar(const Pedido& p, const Filtro& f, const QList<Deposito>& depositos, const OpcionesBuscador& o);

/// Corre la consulta y devuelve las filas en el orden de la lista (la de códigos con puntos se
/// parte y ordena acá: cotización, stock, código sin puntos, primera parte, segunda parte como número;
/// las demás, por su `orden`).
Recordset Leer(const Consulta& c);

/// Las palabras de reemplazo: de cada fila cuyo nombre en mayúsculas contiene la marca (tal como
/// se escribió), la primera palabra que sigue a la marca en el nombre guardado.
QStringList PalabrasDeReemplazo(Recordset rs, int columnaNombre, const QString& marca);

/// Los depósitos activos por id.
QList<Deposito> DepositosActivos();

} // namespace basBuscadorArticulos
