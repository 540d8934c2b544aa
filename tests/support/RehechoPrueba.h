#pragma once
// Facturas para el rehecho desde el controlador fiscal (Form1::EdtaImportes) y el proceso hijo que
// las rehace sin parar, alternando dos juegos de totales (121 y 242).
#include <QString>
#include <QStringList>

/// Factura A 98-<numero> del 10/03/2026 de la parte `cliente`: 100 + 21 = 121 en dos líneas al 21, su
/// asiento de tres líneas (<asiento>), una fila de IVA y `cuotas` filas de cuenta corriente.
void crearFacturaRehecho(qint64 cliente, int numero, qint64 asiento, int cuotas = 1);

/// <programa> rehecho <cadena> <primer número> <cantidad>: rehace las facturas 98-<primer número> en
/// adelante con 242 y con 121, una vuelta cada juego, y escribe "ok <vuelta>" después de cada vuelta.
int HijoRehecho(const QStringList& a);

/// Las facturas 98-<primero>... que no están enteras en uno de los dos juegos (total, líneas, asiento,
/// IVA y cuenta corriente del mismo juego), con lo que tienen.
QStringList facturasRehechoAMedias(int primero, int cantidad);
