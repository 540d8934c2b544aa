#pragma once
// Las plantillas de las tres tablas de la exportación a la contabilidad de afuera (zcodia, zivareg,
// zctamov), como las da una instalación: dBASE con los campos que el programa escribe.
//
//   crearPlantillasIntegracion(carpeta);          // zcodia.dbf, zivareg.dbf y zctamov.dbf
//   crearPlantillasIntegracion(carpeta, {"zcodia"});
#include <QString>
#include <QStringList>

void crearPlantillasIntegracion(const QString& carpeta,
                                const QStringList& tablas = {QStringLiteral("zcodia"), QStringLiteral("zivareg"), QStringLiteral("zctamov")});

/// Proceso hijo del período de tesorería (argumentos completos del programa):
///   periodocaja <cadena> sueldos <cuenta>
///       sin parar: tres sueldos en MOVIMIEN (cuentas 10, 11 y 12, concepto "05", 100 cada uno; se
///       graban y escribe "lista") y su incorporación pagados desde <cuenta> ("ok 1" después del Commit)
///   periodocaja <cadena> copia <destino> <asiento>
///       registra la base "segunda" (clase empresa), escribe "lista", copia el asiento al segundo
///       servidor <destino> y escribe "ok 1"
int HijoPeriodoCaja(const QStringList& argumentos);
