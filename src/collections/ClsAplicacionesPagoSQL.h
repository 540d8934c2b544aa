#pragma once
// ClsAplicacionesPagoSQL: la aplicación de pagos (AplicacionesPago) que prepara la ventana
// "Aplicación de Comprobantes" y que la ventana de caja convierte en los renglones de un
// comprobante. Por ahora, lo que lee la caja: la fila de una aplicación por su id y sus columnas
// (ClienteId, AplicacionPagoId, MontoPago, MontoEfectivo, MontoRG, MontoRIB, MontoRIVA, ...).
//
//   ClsAplicacionesPagoSQL a;
//   if (a.GetByKey(id)) pago = Importe::Desde(a.Campos("MontoPago"));
//
// Escribir una columna (SetCampos) la cambia solo en memoria. El resto de la clase (la grabación y
// la anulación de una aplicación) llega con la pantalla de aplicaciones.
#include "core/abm/clsRegistro.h"

class ClsAplicacionesPagoSQL : public clsRegistro {
public:
    ClsAplicacionesPagoSQL();
    // GetByKey(id, columna vacía) carga la fila de AplicacionesPago de ese AplicacionPagoId (true si
    // la encontró); Campos lee una columna de esa fila: la plantilla.
};
