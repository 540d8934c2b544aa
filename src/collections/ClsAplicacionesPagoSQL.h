#pragma once
// ClsAplicacionesPagoSQL: la aplicación de pagos (AplicacionesPago) que prepara la ventana
// "Aplicación de Comprobantes" y que la ventana de caja convierte en los renglones de un
// comprobante. Por ahora, lo que lee la caja: la fila de una aplicación por su id y sus columnas
// (ClienteId, AplicacionPagoId, MontoPago, MontoEfectivo, MontoRG, MontoRIB, MontoRIVA, ...).
//
//   ClsAplicacionesPagoSQL a;
//   if (a.GetByKey(id)) pago = Importe::Desde(a.Campos("MontoPago"));
//
// Escribir una columna (SetCampos) la cambia solo en memoria. La anulación de una aplicación la usa
// la anulación de un comprobante de caja; el resto de la clase (la grabación) llega con la pantalla
// de aplicaciones.
#include "core/abm/clsRegistro.h"

class ClsAplicacionesPagoSQL : public clsRegistro {
public:
    ClsAplicacionesPagoSQL();
    // GetByKey(id, columna vacía) carga la fila de AplicacionesPago de ese AplicacionPagoId (true si
    // la encontró); Campos lee una columna de esa fila: la plantilla.

    /// Anula la aplicación cargada. Sin renglones no hace nada. Tomada (Tomado en memoria) muestra
    /// "Imposible anular, aplicacion ya tomada en una pago" y no cambia nada. Si no, en una
    /// transacción (o en la abierta de quien llama): cada ítem aplicado (CtaCte de MoNumero) vuelve a
    /// quedar abierto por lo aplicado (en una aplicación en moneda extranjera, convertido por la
    /// cotización del ítem, a 2 decimales), se quitan las retenciones de ganancias e ingresos brutos
    /// de la parte por el comprobante de cada renglón (con OpcionConservarRetencionesAnuladas las de
    /// ganancias quedan en 0 y pasan a la parte 8796) y se borran renglones y aplicación. Una falla
    /// deshace todo y llega a quien llama.
    void AnulaAplicacion();
};
