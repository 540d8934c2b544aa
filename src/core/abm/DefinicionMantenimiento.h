#pragma once
// DefinicionMantenimiento: todo lo que distingue a una tabla de mantenimiento de otra, en un solo
// lugar. La clase de registro (clsRegistro) lee la tabla, la clave, la búsqueda y la grilla; la
// pantalla (FrmMantenimiento) el título, los controles con su rótulo, columna, posición y ancho, y
// los anchos de la grilla. El tipo de entrada de cada cuadro sale de la columna declarada en el
// esquema cuando el control no trae uno. Una tabla maestra sin nada propio es solo su definición,
// registrada con Mantenimientos::Registrar (core/abm/Mantenimientos.h).
#include "core/abm/FormularioABM.h"
#include <QString>
#include <QStringList>
#include <vector>

struct DefinicionMantenimiento {
    // ---- la clase de registro
    QString modulo{};           // nombre de la clase ("clsCategorias"); vacío = "cls" + tabla
    QString tabla{};            // "Categorias"
    QString clave{};            // "CategoriaId"
    QString sqlBusqueda{};      // consulta de Find: clave y nombre primero
    QString tituloBusqueda{};   // título de la ventana de búsqueda; vacío = el título
    QString titulosBusqueda{};  // "Id#,Categoria"
    QString camposBusqueda{};   // "CategoriaId,Nombre"
    QString sqlGrilla{};        // consulta de Cargar_Grilla (solo lectura)
    QStringList titulosGrilla{};   // títulos de las columnas de la grilla; vacío = los de la consulta
    // ---- la pantalla
    QString nombre{};           // para los errores ("frmCategorias"); vacío = el objeto con minúscula
    QString objeto{};           // nombre del objeto y de la ventana registrada: "FrmCategorias"
    QString titulo{};           // "Categorías"
    QString nombreClase{};      // el que recibe el controlador; vacío = la tabla
    QStringList solapas{QStringLiteral("Selección"), QStringLiteral("Datos")};
    std::vector<DefControl> controles{};   // en orden de índice; el primer TxtData es la clave
    std::vector<int> anchos{};             // anchos de las columnas de la grilla (twips)
    QString columnaGrilla{};    // columna que busca el doble clic (vacía = la clave)
    bool claveVisible = false;           // la clave se ve (tablas que no numera la base)
    bool dobleClicEnTituloMuestraDatos = false;
    /// Un marco de datos dentro de otro (FraData(indice) en FraData(dentroDe)), con su título.
    struct MarcoInterior {
        int indice = 2;
        int dentroDe = 0;
        int izq = 0, arriba = 0, ancho = 0, alto = 0;   // twips, dentro de su marco
        QString titulo{};
    };
    std::vector<MarcoInterior> marcos{};   // se arman antes que los controles
    /// Lo que la ventana crece sobre su medida de siempre (8145 x 6030 twips): las solapas, el
    /// marco de datos y la grilla crecen con ella; la fila de botones baja.
    int anchoExtra = 0;
    int altoExtra = 0;

    /// La misma definición con los nombres que faltan deducidos de la tabla y del objeto.
    DefinicionMantenimiento Completa() const {
        DefinicionMantenimiento d = *this;
        if (d.modulo.isEmpty() && !d.tabla.isEmpty()) d.modulo = QStringLiteral("cls") + d.tabla;
        if (d.titulo.isEmpty()) d.titulo = d.tabla;
        if (d.tituloBusqueda.isEmpty()) d.tituloBusqueda = d.titulo;
        if (d.nombreClase.isEmpty()) d.nombreClase = d.tabla;
        if (d.nombre.isEmpty() && !d.objeto.isEmpty()) d.nombre = d.objeto.left(1).toLower() + d.objeto.mid(1);
        return d;
    }
};
