#pragma once
// basPlanillasCobranza: las piezas de las planillas de cobranza (clsCtaCtePlanillas.cpp) que usan
// otras planillas del programa: la fila de lo abierto (cuenta, comprobante, días, importe abierto con
// su signo y las celdas que completa el cobrador), lo abierto hasta un día, lo que ya está en una
// planilla sin confirmar, las partidas de la base compañera y la carga de la grilla.
#include "accounts/basLecturasCtaCte.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>

class Grilla;

namespace basPlanillasCobranza {

using Sql = basLecturasCtaCte::Sql;

/// "SELECT Clienteid, NroCtaCte, Cliente, ctacteid, Nro, Fecha, fvto, dias, Importe, Canc, Monto,
/// Efectivo, Cheque, Sobrante" sobre la fila `cc` y la parte `Clientes`; los días hasta `hasta`;
/// `companera`: "*" detrás del número (y el blanco delante con instEspacioEnNroCentral).
Sql Columnas(const QDate& hasta, bool companera);
/// " WHERE" de una partida abierta, de importe distinto de 0, fechada hasta el día.
Sql Abierta(const QDate& hasta);
/// " AND" de una partida que no está con monto en una planilla sin confirmar.
QString FueraDePlanillaPendiente();
/// " FROM" de las partidas de la base compañera con la parte de la empresa del mismo número de
/// cuenta (una base compañera que no existe es un error que la nombra).
QString DesdeCompanera();
/// ¿La instalación tiene la base compañera? Sin ella, un listado lee solo las partidas de la empresa.
bool HayCompanera();
/// " LEFT JOIN" del comprobante de la partida (CabFac, por tipo, letra, punto de venta, número y
/// asiento: a lo sumo uno) y su planilla de turno (es_planillas).
QString Comprobante();
/// Carga la grilla (Clienteid y ctacteid ocultas, anchos, "Canc" casilla, 9 columnas fijas) en el
/// orden de la planilla: por comprobante o por cliente.
void Cargar(Grilla& fgr, Recordset rs, bool porComprobante);

} // namespace basPlanillasCobranza
