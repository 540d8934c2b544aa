#pragma once
// El segundo servidor de la empresa (la copia de los asientos de tesorería): una cadena de conexión
// propia, al lado de la de la empresa (strConexion) y la de declaraciones
// (strConexionDeclaraciones). GetRsSegundoServidor y BeginTSegundoServidor la usan como GetRs y
// BeginT usan las otras: la transacción abierta es la del segundo servidor (GetRsT, CommitT,
// RoolbackT y los lotes van allá) y las tablas se nombran como en el catálogo. La conexión de la
// empresa no cambia: la consulta siguiente del programa lee su base.
#include "core/datos/basConexiones.h"

namespace basConexiones {

/// La cadena del segundo servidor; vacía sin segundo servidor (las dos rutinas lo dicen).
extern QString strConexionSegundoServidor;
Recordset GetRsSegundoServidor(const QString& sql, const Valores& valores = {}, bool editable = false);
void BeginTSegundoServidor();

} // namespace basConexiones
