#pragma once
// FrmIVAABM ("Carga de Comprobantes de IVA", ítem "Carga Movimientos " del menú IVA, mnuCargaIVA):
// cargar, recorrer, corregir y borrar filas del libro de IVA sin comprobante de caja. Es la
// pantalla del controlador sobre clsIVA con la disposición y las reglas de FrmIVAComun, más:
//  - "Comprobante Afectado" (un comprobante de caja de los últimos 180 días: su asiento va a
//    "Asiento" y su fecha a "F.Carga"), "Asiento" y "F.Carga" en el encabezado;
//  - el punto de venta habilitado; la segunda alícuota son dos cuadros ligados ("IVA Diferencial");
//  - "&Agregar" propone tipo, cuenta, mes de IVA y alícuota de la fila más nueva (asiento con
//    prefijo hasta 20) y hoy como fecha y fecha de carga;
//  - "&Grabar" de una fila nueva controla, en este orden, número, tipo, fecha, mes de IVA, mes
//    cerrado y cuenta; pregunta si el comprobante ya está en el libro; controla el CUIT de una parte
//    sin registrar. Una fila existente editada se graba sin esos controles;
//  - "Anular" borra la fila a la vista (no en un mes cerrado) y muestra la última.
// Con una tabla vacía abre agregando. Opción OpcionIVAMuestraCanje: "Canje" muestra el Cereales de
// cada fila que se muestra.
#include "vat/FrmIVAComun.h"

class FrmIVAABM : public FrmIVAComun {
    Q_OBJECT
public:
    explicit FrmIVAABM(QWidget* padre = nullptr);

protected:
    void Pulsado(int indice) override;
    void PrimeraActivacion() override;
    void Mostrada() override;

private:
    void Agregar();
    void Grabar();
    void Anular();
    /// Los dos marcos de datos habilitados solo mientras se agrega o edita.
    void Marcos();
};
