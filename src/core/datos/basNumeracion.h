#pragma once
// Números que se dan como "el mayor existente más uno" dentro de un rango (asientos por sección,
// comprobantes de tesorería por prefijo, ...).
//
// Dentro de una transacción la lectura corre en ella (GetRsT): BeginT ya tomó el candado de
// escritura (SQLite BEGIN IMMEDIATE, PostgreSQL un candado de la transacción), así que ningún
// otro programa lee el mismo máximo hasta que esta transacción termina, y el número leído se
// graba en ella sin repetirse. Fuera de una transacción la lectura es solo un número provisorio
// para mostrar (no reserva nada).
//
//   // próximo asiento de la sección 12 posterior al cierre
//   const qint64 nro = basNumeracion::SiguienteEnRango("Asientos", "NroAsiento", 12000000, 12999999,
//                                                      "Fecha > ?", {cierre});
#include "core/datos/basConexiones.h"
#include <QString>
#include <optional>

namespace basNumeracion {

/// El mayor valor de `columna` de `tabla` entre `desde` y `hasta` (inclusive) entre las filas que
/// cumplen `condicion` (texto del programa con "?" y sus `valores`; vacía = todas). Sin ninguna,
/// nullopt. Tabla y columna son nombres simples que da el código (la tabla puede venir calificada
/// con su base, como la devuelve basConexiones::Tabla).
/// Lee primero las filas más altas del rango por el índice de la columna; si ninguna de ellas
/// cumple la condición, la busca por la condición misma, que tiene que poder leerse por un índice
/// propio (una fecha: "Fecha > ?"). Así el costo no crece con las filas de períodos cerrados que
/// quedan por encima de una secuencia que volvió a empezar.
std::optional<qint64> MayorEnRango(const QString& tabla, const QString& columna, qint64 desde, qint64 hasta,
                                   const QString& condicion = QString(), const basConexiones::Valores& valores = {});

/// El mayor más uno; sin ninguno, `desde` + 1 (la sección 12 empieza en 12000001).
qint64 SiguienteEnRango(const QString& tabla, const QString& columna, qint64 desde, qint64 hasta,
                        const QString& condicion = QString(), const basConexiones::Valores& valores = {});

} // namespace basNumeracion
