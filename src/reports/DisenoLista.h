#pragma once
// DisenoLista: arma el diseño de un listado común (el de casi todos los resúmenes y listas): los
// rótulos de la empresa, el título, una línea de datos del pedido (período, filtros), los títulos de
// las columnas con su raya, hasta dos grupos con su encabezado y sus totales, el renglón de detalle y
// los totales del reporte. Las medidas salen solas (twips, de izquierda a derecha con una separación
// fija); una columna que no entra en el ancho útil del papel es un error al armar. Una columna o un
// dato de formato de fecha toma al menos el ancho de la fecha entera con su letra.
//
// El diseño armado se guarda en RPT/ como cualquier otro (el programa lee el archivo, nunca esta
// descripción); una prueba vuelve a armarlo y lo compara con el archivo.
//
//   Reportes::Lista l;
//   l.titulo = QStringLiteral("Vales de Acarreo");
//   l.apaisado = true;
//   l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE")}, {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN")}};
//   l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
//                QStringLiteral("Totales del cereal")}};
//   l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FEmision"), 850, QStringLiteral("dd/MM/yyyy")},
//                 {QStringLiteral("Kilos"), QStringLiteral("kilos"), 1100, QStringLiteral("##,###,##0"), Reportes::Alineacion::Derecha,
//                  Reportes::PieColumna::Total}};
//   l.rotuloTotal = QStringLiteral("Totales");
//   QByteArray xml = l.Xml();        // el contenido de RPT/<número>.rpx
//
// Nombres de los controles (los que leen las rutinas y AgregarDatosReporte):
//   - dato suelto: el `nombre` dado (un Campo) y su rótulo "lbl" + nombre;
//   - columna: el `nombre` dado o "fld" + la columna de los datos; su título "lbl" + ese nombre;
//   - pie de una columna: ese nombre + "_G1", "_G2" (pies de los grupos) o "_R" (pie del reporte);
//   - rótulos de los pies: "lblTotalesG1", "lblTotalesG2", "lblTotales";
//   - la clase de los totales por clase de un pie: "fld" + la columna de la clase + el sufijo del pie.
// Controles fijos: "lblEmpresa", "LblDireccion", "LblCUIT", "lblIngBrutos" (los llena el reporte en
// toda hoja), "lblTitulo", y si se piden "Page" (la hoja, o el campo `campoHoja`) y "fldfecha" (la
// fecha de impresión).
#include "DisenoReporte.h"
#include <QByteArray>
#include <QString>
#include <vector>

namespace Reportes {

/// Lo que una columna muestra en los pies de grupo y del reporte.
enum class PieColumna {
    Nada,
    Total,    // la suma de la columna en el grupo (o en el reporte)
    Rutina    // un campo vacío que llena una rutina del reporte (un saldo final)
};

struct ColumnaLista {
    QString titulo{};                        // título de la columna (dos renglones si no entra)
    QString campo{};                         // columna de los datos o expresión ("=IIf(...)"); vacío = la llena una rutina
    int ancho = 1200;                        // twips
    QString formato{};                       // "##,###,##0.00", "dd/MM/yyyy", ...
    Alineacion alinear = Alineacion::Izquierda;
    PieColumna pie = PieColumna::Nada;
    QString nombre{};                        // nombre del control; vacío = "fld" + campo
    /// Una cantidad (kilos, unidades): la columna que nombra su clase (la especie, el artículo). Los
    /// pies dan un total por clase, cada uno con el nombre de la clase ("fld" + esa columna + el
    /// sufijo del pie, bajo la columna de la clase si el listado la muestra, si no después del
    /// rótulo), nunca uno que sume clases distintas. Vacío = un importe, un total.
    QString por{};
};

/// Un dato suelto de una línea: un rótulo y un campo.
struct DatoLista {
    QString rotulo{};                        // "Desde:" (vacío = sin rótulo)
    QString nombre{};                        // nombre del campo ("FLD3")
    QString campo{};                         // columna o expresión; vacío = lo da quien imprime (AgregarDatosReporte)
    int ancho = 1200;                        // el del valor, twips
    QString formato{};
    bool visible = true;                     // uno invisible lleva un valor que leen las rutinas
};

struct GrupoLista {
    QString agrupar{};                       // columna que corta el grupo
    std::vector<DatoLista> encabezado{};     // la línea del encabezado del grupo
    QString rotuloTotales{};                 // el pie del grupo con los pies de las columnas; vacío = sin pie
};

struct Lista {
    QString titulo{};
    QString descripcion{};                   // comentario al principio del archivo
    bool apaisado = false;                   // A4 apaisado (si no, vertical)
    std::vector<DatoLista> encabezado{};     // la línea de datos bajo el título
    bool hoja = false;                       // "Hoja:" y el número de la hoja (Page)
    QString campoHoja = QStringLiteral("Page");   // el campo del número de la hoja: el de un libro de
                                             // hojas numeradas es su contador (el que da quien imprime)
    bool fecha = false;                      // "Fecha:" y la fecha de impresión (fldfecha)
    std::vector<GrupoLista> grupos{};        // hasta dos, el de afuera primero
    std::vector<ColumnaLista> columnas{};
    QString rotuloTotal{};                   // el pie del reporte con los pies de las columnas; vacío = sin pie

    /// El diseño; lanza un error de negocio si las columnas no entran en el papel, si hay más de
    /// dos grupos o si un control queda sin nombre.
    Diseno Armar() const;
    /// El XML del diseño con la descripción como comentario (el contenido del archivo de RPT/).
    QByteArray Xml() const;
};

} // namespace Reportes
