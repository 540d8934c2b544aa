#pragma once
// ClsCheques: la cartera de cheques (tabla CarteraCheques): cheques de terceros recibidos y cheques
// propios emitidos, con su estado y los comprobantes de caja con que entraron y salieron.
//
// Por ahora la clase da la sección de cheques del comprobante de caja impreso (GetCheques), que
// piden el pie del reporte 200 (por el proveedor "ClsCheques.GetCheques") y la impresión del
// comprobante (clsCajas::GetComprobante):
//
//   ClsCheques::blnChequesAdjuntos = false;          // la impresión la baja al empezar
//   Recordset rs = ClsCheques::GetCheques(movCajaId, 0, false);
//   if (ClsCheques::blnChequesAdjuntos) ...          // se resumieron: el detalle va aparte (223)
//
// Opciones de la instalación que lee:
//   optShortChequeSection   la sección se resume desde 7 cheques (si no, desde 11)
#include "core/datos/Recordset.h"
#include <QtGlobal>

class ClsCheques {
public:
    /// Marca de todo el programa: GetCheques la enciende cuando resume los cheques de un comprobante
    /// en una sola fila; la impresión del comprobante la baja al empezar y, si quedó encendida,
    /// imprime la lista completa aparte.
    static bool blnChequesAdjuntos;

    /// La sección de cheques del comprobante `lngCajaId`: Tipo ("Cheques Propios" o "Cheques de
    /// Terceros"), Banco (el nombre del banco o, en los propios, el de la cuenta), Sucursal,
    /// NroCheque, Vencimiento, Importe (los propios en negativo salvo en una orden de pago), CUITLibrador,
    /// TipoC, Fecha, Prefijo, NroRec y NroFormulario del comprobante con que entró o salió. Son los
    /// propios con vencimiento emitidos con el comprobante, los de terceros recibidos con él y los de
    /// terceros entregados con él, por Tipo (filas iguales van una sola vez). Con `pollos`, de la
    /// segunda cartera y los segundos comprobantes (CarteraCheques1, MovCaja1).
    ///
    /// Con la marca baja, más de 10 cheques (más de 6 con optShortChequeSection) o más de 15 ítems
    /// aplicados (`lngCantRec`) se resumen: enciende la marca y devuelve una sola fila, Tipo "Cheques
    /// Recibidos Segun Detalle", Banco "Cheques Recibidos en Detalle Adjunto" y la suma en Importe.
    /// Con la marca encendida devuelve siempre todos.
    static Recordset GetCheques(qint64 lngCajaId, qint64 lngCantRec, bool pollos);
};
