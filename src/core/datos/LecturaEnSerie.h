#pragma once
// Una consulta que el servidor corre en un solo proceso. PostgreSQL reparte entre varios procesos
// las lecturas que cree grandes; para una lectura de unas decenas de miles de filas agrupadas, el
// arranque de esos procesos y la unión de sus sumas parciales cuestan más de lo que ahorran.
// En SQLite (y dentro de una transacción abierta) es GetRs.
#include "core/datos/basConexiones.h"

namespace basConexiones {

Recordset GetRsEnSerie(const QString& sql, const Valores& valores = {});

} // namespace basConexiones
