#pragma once
// ImportacionArticulos: las cargas del catálogo de artículos y de sus maestros (marcas, secciones,
// líneas, códigos de barra y precios) desde una planilla, botones de la ventana de herramientas
// (Form1). Cada una corre dentro de la transacción que abre quien llama (la ventana: toda la
// planilla o nada) y recorre el libro con el marco de PlanillaImportacion.
//
// Las cuentas y valores fijos de los artículos nuevos son de la instalación: la opción
// InstImportacionArticulos, "clave=valor;..." (impvenid, impcomid, impcompraid1, impcompraid2,
// UnidadId, DepositoId), con los valores de siempre cuando falta.
#include "core/base/Importe.h"
#include <QHash>
#include <QString>
#include <functional>

class PlanillaImportacion;
class Progreso;

class ImportacionArticulos {
public:
    /// `aviso`: el texto del renglón de la ventana ("Linea Planilla 12").
    ImportacionArticulos(const PlanillaImportacion& libro, Progreso& p, std::function<void(const QString&)> aviso);

    void CargaArticulos();           // "Carga Articulos"
    void CargaArticulosDosListas();  // dos sublistas de precios
    void Articulos();                // "Articulos": por códigos de sección y de línea
    void SeccionYLinea();            // "Seccion y Línea": con los códigos del sistema anterior
    void Lineas();                   // "Lineas": secciones con su id
    void UpdateArticulos();          // "Update Articulos": códigos de barra y estado
    void CodigosDeBarra();           // "Command17": varios códigos de barra por artículo
    void Precios();                  // "Precios": costo y precio por código de proveedor y nombre

    /// Valores fijos de la instalación.
    struct Constantes {
        qint64 impvenid = 924, impcomid = 1132, impcompraid1 = 944, impcompraid2 = 1133, UnidadId = 3, DepositoId = 1;
        static Constantes DeLaInstalacion();
    };
    /// 100 − 100 × (1 − d1/100) × (1 − d2/100) × (1 − d3/100) × (1 − d4/100).
    static Importe DescuentoCompuesto(Importe d1, Importe d2, Importe d3, Importe d4);

private:
    qint64 Marca(int fila, int col);
    qint64 Seccion(int fila, int col);
    qint64 Linea(int fila, int col, qint64 seccion);
    // Una marca, sección o línea por su nombre (sin mirar mayúsculas), guardada para la corrida; si no
    // está se agrega con el código siguiente.
    struct AltaPorNombre {
        QString tabla, id, estado;
        qint64 seccion = 0;      // la sección de una línea nueva (su código cuenta dentro de ella)
        bool moneda = false;     // una sección nueva lleva la moneda 1
    };
    qint64 BuscarOAgregar(QHash<QString, qint64>& cache, const AltaPorNombre& a, const QString& nombre, int fila, int col);
    void Aviso(int fila);

    const PlanillaImportacion& libro_;
    Progreso& p_;
    std::function<void(const QString&)> aviso_;
    Constantes k_;
    // Búsquedas de la corrida (nombre en mayúsculas -> id); lo creado en la corrida queda acá.
    QHash<QString, qint64> marcas_, secciones_, lineas_;
};
