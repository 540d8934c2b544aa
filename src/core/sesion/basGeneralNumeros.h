#pragma once
// Importes en letras y verificación de valores repetidos al grabar (rutinas de basGeneral).
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QString>

namespace basGeneral {

/// El importe en letras con las palabras de la moneda y los centavos, como lo llevan los
/// comprobantes después de su prefijo ("Son Pesos: "). Monedas: "pesos" (sin palabra propia:
/// un blanco), "euro", "peseta", "libra", "dolar". Un importe negativo se escribe como su
/// positivo; 0 da texto vacío. El importe se redondea a centavos antes de escribirlo.
/// Desde 1.000.000.000 lanza un error (no hay palabras para miles de millones).
/// Ejemplo: 1234.56 en "pesos" = "mil doscientos treinta y cuatro  con cincuenta y seis centavos".
QString BuscarNumeros(const Importe& importe, const QString& moneda);

/// Las palabras de un número entero de 0 a 999 en el género dado ("o" o "a"): 1 es "un" o
/// "una", 200 "doscientos" o "doscientas". Fuera de ese rango devuelve texto vacío.
QString NumeroLetras(qint64 numero, const QString& genero);

/// Explica una grabación rechazada por un valor repetido: si otro registro de `tabla` tiene el
/// mismo `NOMBRE` (sin distinguir mayúsculas ni blancos de los extremos) muestra el mensaje 12
/// del catálogo; si no, y hay columna de CUIT, un CUIT ya usado lanza el error de negocio 1 con
/// origen "Cuit". `rs` es el registro que no se pudo grabar: su primer campo es el id (Null si
/// es nuevo). Tabla y columnas vienen del código.
void ValidarCamposDuplicados(const QString& tabla, const QString& campoNombre, const QString& campoId,
                             Recordset rs, const QString& campoCuit);

} // namespace basGeneral
