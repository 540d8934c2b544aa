#pragma once
// Aplicaciones de pagos grabadas por otro programa a la vez (el proceso hijo de las pruebas):
//
//   erp_prueba_hijo aplicaciones <cadena> <veces> <proceso> <clienteId>
//
// graba `veces` aplicaciones de la parte, cada una con dos renglones sobre dos ítems nuevos de su
// cuenta corriente cuyo Nro (y el MoComprobante de los dos renglones) es proceso * 1000 + vuelta.
#include "core/datos/basConexiones.h"
#include <QStringList>

/// Número de comprobante de la vuelta `vuelta` del proceso `proceso`.
inline qint64 ComprobanteAplicacionHijo(int proceso, int vuelta) { return qint64(proceso) * 1000 + vuelta; }

int HijoAplicaciones(const QStringList& a);

/// Quita el rechazo que puso RechazarEnBase (EntornoPrueba.h) sobre `operacion` en `tabla`.
inline void QuitarRechazoEnBase(const QString& operacion, const QString& tabla) {
    const QString nombre = QStringLiteral("rechazo_%1_%2").arg(tabla, operacion).toLower();
    basConexiones::EjecutarDirecto(basConexiones::EsPostgres() ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(nombre, tabla)
                                                               : QStringLiteral("DROP TRIGGER %1").arg(nombre));
}
