#pragma once
// Constructores de la corrección manual de asientos: un asiento con sus filas en el diario (un
// renglón al debe y otro al haber), en la cuenta corriente y en el libro de IVA, escritas como las
// dejan la caja y la facturación (directo, sin los controles de la interfaz de asientos):
//
//   const FilasArregloPrueba f = crearAsientoArreglo(AsientoArregloPrueba(12000045, QDate(2024, 3, 1))
//                                                        .cuentas(caja, ventas).cliente(perez).iva(ivaDebito));
//
// y el proceso hijo de la prueba de corte, que corrige asientos así sin parar.
#include "core/base/Importe.h"
#include <QDate>
#include <QString>
#include <QStringList>

struct AsientoArregloPrueba {
    AsientoArregloPrueba(qint64 nro, const QDate& fecha) : nro(nro), fecha(fecha) {}
    AsientoArregloPrueba& cuentas(qint64 debe, qint64 haber) { cuentaDebe = debe; cuentaHaber = haber; return *this; }
    AsientoArregloPrueba& cliente(qint64 id) { clienteId = id; return *this; }
    /// La cuenta de la fila de IVA (sin ella no hay fila de IVA).
    AsientoArregloPrueba& iva(qint64 cuenta) { cuentaIva = cuenta; return *this; }
    AsientoArregloPrueba& monto(const Importe& i) { importe = i; return *this; }
    /// Sin fila de cuenta corriente.
    AsientoArregloPrueba& sinCtaCte() { ctacte = false; return *this; }
    qint64 nro;
    QDate fecha;
    qint64 cuentaDebe = 0, cuentaHaber = 0, clienteId = 0, cuentaIva = 0;
    Importe importe = Importe(1500);
    bool ctacte = true;
};
/// Los ids de lo que escribió crearAsientoArreglo (0 lo que no escribió).
struct FilasArregloPrueba {
    qint64 debe = 0, haber = 0, ctacte = 0, iva = 0;
};
/// El renglón al debe (con la parte), el del haber, la fila de cuenta corriente de la parte (al
/// debe, tipo 1, número = la secuencia del asiento) y la de IVA (DDJJ el primero del mes, FCarga
/// la fecha, Total el importe), todo con el número y la fecha del asiento.
FilasArregloPrueba crearAsientoArreglo(const AsientoArregloPrueba& a);

/// Proceso hijo: arreglos <cadena> <primer asiento> <cantidad>. Corrige sin parar, uno por vez,
/// los asientos creados con crearAsientoArreglo (de números seguidos): cada vuelta lleva el importe
/// de los dos renglones, de la cuenta corriente y del IVA a 2.700 o lo devuelve a 1.500, en una
/// grabación; escribe "ok <vuelta>" después de cada una (la prueba lo mata en cualquier momento).
int HijoArreglos(const QStringList& argumentos);
/// Lo que quedó a medias en esos asientos (vacía: todo entero): cada uno cuadrado, con sus dos
/// renglones, y su cuenta corriente y su IVA con el mismo importe que el asiento (1.500 o 2.700).
QStringList asientosArregloIncompletos(qint64 primero, int cantidad);
