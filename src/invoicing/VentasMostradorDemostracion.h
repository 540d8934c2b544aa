#pragma once
// La venta del día del mostrador de la empresa de demostración (tarea de ingreso de sus bases): el
// archivo de la impresora fiscal solo sale de un comprobante de hoy.

namespace VentasMostradorDemostracion {
/// Si el mostrador (punto de venta 7) no tiene comprobante de hoy, emite la copia de su venta de
/// contado FC B 0007-00000001 con el número siguiente y la fecha de hoy. Devuelve el número emitido
/// (0 = ya había venta del día, o falta el comprobante modelo).
int EmitirVentaDelDia();
}
