#pragma once
// LoteAltasPlanilla: las altas de una carga desde planilla en una tabla, en lotes dentro de la
// transacción abierta (un recordset vacío de la tabla, AddNew por fila y UpdateBatch cada tantas).
// Un texto más largo que su columna, o un número que no cabe en ella (un entero fuera del rango de su
// tipo, un NUMERIC con más cifras enteras), detiene la carga con la fila y la columna de la planilla,
// igual en los dos motores y antes de grabar la fila.
//
//   LoteAltasPlanilla arts(QStringLiteral("ArticulosFac"), libro);
//   arts.Nueva(fila);
//   arts.Poner("Codigo", 12);
//   arts.PonerTexto("Nombre", nombre, 3);   // columna 3 de la planilla
//   ...
//   arts.Grabar();                           // al final (y solo cada `tamanio` filas)
#include "core/datos/Recordset.h"
#include <QString>
#include <QVariant>

class PlanillaImportacion;

class LoteAltasPlanilla {
public:
    LoteAltasPlanilla(const QString& tabla, const PlanillaImportacion& libro, int tamanio = 500);
    /// Una fila nueva (graba el lote cuando llegó a su tamaño).
    void Nueva(int filaPlanilla);
    /// Un valor; `col` es la columna de la planilla de donde vino (0: ninguna, lo arma la carga).
    void Poner(const QString& campo, const QVariant& valor, int col = 0);
    /// ¿Cabe el valor en la columna? Lo mismo que Poner, sin poner nada (para una carga que cambia
    /// filas con una sentencia).
    void Comprobar(const QString& campo, const QVariant& valor, int fila, int col);
    /// Un texto; si pasa del largo de la columna, la falla nombra la columna `col` de la planilla.
    void PonerTexto(const QString& campo, const QString& texto, int col);
    /// Graba las filas pendientes.
    void Grabar();
    /// Un valor de la última fila agregada (la identidad, después de Grabar()).
    QVariant Valor(const QString& campo);
    /// Largo de una columna de texto de la tabla (0 = sin límite conocido).
    int Largo(const QString& campo);

private:
    const PlanillaImportacion& libro_;
    Recordset rs_;
    int tamanio_;
    int pendientes_ = 0;
    int fila_ = 0;
};
