#pragma once
// ReparacionesDatos: los arreglos puntuales de datos de la ventana de herramientas. Cada uno lee sus
// candidatos de una vez, graba por clave y devuelve los mensajes para el usuario; quien lo llama lo
// corre en una sola transacción dentro de la ventana de progreso ("Cancelar" deshace todo).
//
// Los períodos, puntos de venta y cuentas de cada arreglo son los de la instalación para la que se
// escribió: constantes con nombre al comienzo de cada uno.
#include <QStringList>
#include <functional>

class Form1;
class Progreso;
class PlanillaImportacion;

namespace ReparacionesDatos {

/// "Arregla Iva exento": la parte exenta de las filas de IVA de las facturas de un período.
QStringList ArreglaIvaExento(Form1& f, Progreso& p);
/// "Arregla Numeradores desde Excel": renumera facturas de un período desde un libro (viejo, nuevo).
void ArreglaNumeradores(Form1& f, const PlanillaImportacion& libro, Progreso& p, const std::function<void(const QString&)>& aviso);
/// "Ato. Negativo": los haberes negativos de los asientos de un período.
QStringList AsientoNegativo(Form1& f, Progreso& p);
/// "Command18": las líneas de la cuenta 913 pasan a la cuenta 55 de la línea anterior.
QStringList LineasCuenta913(Form1& f, Progreso& p);
/// "Elimina Duplicados": artículos que repiten el código del proveedor (queda el de menor id).
QStringList EliminaDuplicados(Form1& f, Progreso& p);
/// "Actualiza costos Articulos": el costo que falta, desde el precio.
QStringList ActualizaCostos(Form1& f, Progreso& p);
/// "PREBAS2": el precio de costo de las líneas de venta desde la última compra.
QStringList PrecioCostoVentas(Form1& f, Progreso& p);
/// "Command21": de cada par de clientes con la misma cuenta corriente, el primero queda de baja.
QStringList BajaCuentasRepetidas(Form1& f, Progreso& p);
/// "Command20": el proveedor de los artículos desde el nombre guardado en codbarra6.
QStringList ProveedorDeArticulos(Form1& f, Progreso& p);
/// "Comprobante Liquid": separa el texto del comprobante de los servicios liquidados en su clave.
QStringList ComprobanteLiquidados(Form1& f, Progreso& p);
/// "Lineas de Articulos": la línea de los artículos de la sección 2 desde su texto de Rubro.
QStringList LineasDeArticulos(Form1& f, Progreso& p);

} // namespace ReparacionesDatos
