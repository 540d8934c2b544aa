#pragma once
// Constructores de las pruebas de contabilidad (y de los generadores de datos): cuentas del plan,
// fechas de cierre de la empresa y asientos grabados por la interfaz de asientos.
//
//   const qint64 caja = crearCuenta(CuentaPrueba("11010001", "CAJA"));
//   fijarCierres({.iva = QDate(2024, 6, 30), .balance = QDate(2023, 12, 31)});
//   const qint64 nro = grabarAsientoPrueba({{caja, true, Importe(100)}, {ventas, false, Importe(100)}},
//                                          QDate(2024, 7, 1));
#include "PlanPrueba.h"
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class clsContabilidad;

/// Fechas de la fila de parámetros de la empresa que gobiernan los asientos (inválida = vacía).
struct CierresPrueba {
    QDate iva = QDate();
    QDate balance = QDate();
    QDate inicio = QDate();
    int costos = 0;   // ContabilidadCostos
};
/// Las graba en Parametros y recarga la fila del objeto sistema.
void fijarCierres(const CierresPrueba& c);

/// Un renglón para grabarAsientoPrueba.
struct RenglonAsientoPrueba {
    qint64 cuenta;
    bool debe;
    Importe importe;
    QString concepto = QStringLiteral("ASIENTO DE PRUEBA");
    qint64 cliente = 0;
};
/// Graba un asiento completo por clsContabilidad::GrabarAsientos en una transacción propia
/// (numerado por Sistema().intSeccion cuando `nro` es 0) y devuelve su número. Con `conta`, usa
/// ese objeto (y deja en él el asiento para getAsiento).
qint64 grabarAsientoPrueba(const std::vector<RenglonAsientoPrueba>& renglones, const QDate& fecha, qint64 nro = 0,
                           clsContabilidad* conta = nullptr);
/// Lo mismo dentro de la transacción abierta de quien llama (sin abrir ni cerrar otra).
qint64 agregarAsientoPrueba(clsContabilidad& conta, const std::vector<RenglonAsientoPrueba>& renglones,
                            const QDateTime& fecha, qint64 nro = 0);

/// Proceso hijo: graba `veces` asientos de dos renglones en la sección dada, cada uno en su
/// transacción. Argumentos: asientos <cadena> <veces> <seccion> <cuenta debe> <cuenta haber> <fecha aaaa-mm-dd>.
int HijoAsientos(const QStringList& argumentos);
