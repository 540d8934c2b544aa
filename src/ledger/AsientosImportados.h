#pragma once
// Los renglones de asiento que llegan en un archivo (la rendición de una sucursal) entran al diario
// por la interfaz de asientos, como cualquier asiento del programa: se revisan todos antes de grabar
// el primero y después se graban asiento por asiento con clsContabilidad::GrabarAsientos, dentro de la
// transacción de quien importa.
//
// Se rechaza (con la línea del archivo, por la falla que arma quien importa):
//  - una fecha que la empresa no puede registrar: en un ejercicio cerrado (el cierre de balance, el
//    de IVA), como los rechaza la interfaz, o fuera de los ejercicios posibles (antes de 1900 o
//    después del año que sigue al de hoy);
//  - un renglón sin cuenta, sin número de asiento o con importe en el Debe y en el Haber;
//  - un asiento de un solo renglón, uno que no balancea o cuyas sumas pasan del mayor importe;
//  - lo que rechace la interfaz al grabar (una cuenta que no está en el plan).
// Las columnas que la interfaz no escribe tal cual (el concepto entero, la nota de más de 50
// caracteres, el código de la cuenta y los datos de costos del archivo) se copian después a los
// renglones grabados, así el renglón queda como vino.
//
//   QVector<AsientosImportados::Origen> origen;      // por fila: línea del archivo y asiento
//   ... rs.AddNew(); llenar la fila; origen << {lector.Linea(), nroAsiento} ...
//   const QVector<qint64> ids = AsientosImportados::Grabar(rs, origen, falla);
#include "core/base/ErrorErp.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace AsientosImportados {

/// De dónde vino una fila: la línea del archivo y el asiento al que pertenece (la clave que junta
/// sus renglones; la del archivo aunque la fila se grabe con otro número).
struct Origen {
    int linea = 0;
    QString asiento;
};

/// El error de una fila, con el archivo y la línea que arma quien importa.
using Falla = std::function<ErrorErp(int linea, const QString& texto)>;

/// Vacío si la empresa puede registrar un asiento con esa fecha; si no, por qué.
QString FechaNoRegistrable(const QDate& fecha);

/// Graba por la interfaz de asientos las filas nuevas, sin grabar, de `rs` (un recordset de la tabla
/// Asientos armado con AddNew, una fila por renglón, en el orden de `origen`). Devuelve el AsientoId
/// que recibió cada fila, en su orden. No graba nada si alguna fila no pasa la revisión.
QVector<qint64> Grabar(Recordset& rs, const QVector<Origen>& origen, const Falla& falla);

} // namespace AsientosImportados
