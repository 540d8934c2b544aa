#pragma once
// Constructores de la rendición de sucursales para las pruebas y los benchmarks: una sucursal con
// muchos movimientos pendientes escritos de a lotes (sin pasar por la grabación) y el proceso hijo
// que importa o exporta a la vez que la prueba.
//
//   crearMovimientosPendientes(1000, 3, caja, deudores, perez);   // 1.000 movimientos, 3 renglones cada uno
#include <QStringList>
#include <QtGlobal>

/// `cantidad` movimientos pendientes (Rendicion Null) con `renglones` renglones cada uno y su asiento
/// de `renglones` renglones (el primero al debe de `caja`, los otros al haber de `cuenta` con la parte
/// `cliente`), numerados desde el asiento `primerAsiento`; todo en una transacción, de a lotes.
void crearMovimientosPendientes(int cantidad, int renglones, qint64 caja, qint64 cuenta, qint64 cliente,
                                qint64 primerAsiento = 12000001);

/// Proceso hijo de la rendición (argumentos completos del programa):
///   rendicion <cadena> importar <n> <señal>
///       escribe "listo", espera que exista el archivo <señal> e importa el juego de archivos de la
///       rendición n; escribe "importada" o "repetida"
///   rendicion <cadena> importarsinfin <n>
///       escribe "ok inicio" e importa el juego de archivos (la prueba lo mata en cualquier momento);
///       al terminar escribe "ok fin"
///   rendicion <cadena> exportar
///       exporta el juego de archivos; escribe "ok marcando" antes de marcar y "ok fin" al terminar
int HijoRendicion(const QStringList& argumentos);
