#pragma once
// FrmAplicacionPagos ("Aplicación de Comprobantes "): la ventana de aplicaciones sobre la cuenta
// corriente del sistema anterior (ClsAplicacionesPago). Es FrmAplicacionPagosSQL con estas
// diferencias:
//  - sin "Cobranza"/"Pago" (siempre un pago), sin "&Imprimir", sin "No tomar base imponible", sin
//    retención de IVA ni la casilla del registro de granos; TxtData(7) es "% Descuento" y
//    TxtData(8) muestra el importe con el descuento;
//  - la grilla de ítems tiene 13 columnas (sin "Cancelado") y los movimientos MMOVIM del cliente;
//    un clic en una fila la marca o la desmarca (los importes no se cambian);
//  - cada clic recalcula ganancias e ingresos brutos (sin períodos ni IVA, aunque haya
//    liquidaciones): MontoPago es lo elegido menos el descuento y MontoEfectivo lo que queda sin las
//    retenciones;
//  - la grabación no pregunta la fecha ni cancela ítems directamente; "Anular Selección" pregunta;
//  - "A&ceptar Selección" deja la aplicación en FrmMovCajas::mobjAplicacion.
// Ningún ítem del menú la abre: se abre por su nombre con el derecho de "Aplicacion de Comprobantes".
#include "collections/FrmAplicacionPagosSQL.h"

class ClsAplicacionesPago;

class FrmAplicacionPagos : public FrmAplicacionPagosSQL {
    Q_OBJECT
public:
    explicit FrmAplicacionPagos(QWidget* padre = nullptr);

    /// Columnas de su grilla de ítems (las de FrmAplicacionPagosSQL hasta "Selección").
    enum ColumnaAnterior : int {
        ColGravadoAnterior = 8, ColAlicuotaAnterior = 9, ColClienteAnterior = 10, ColNumeroAnterior = 11,
        ColComprobanteAnterior = 12, ColIdAnterior = 13
    };

    ClsAplicacionesPago* AplicacionAnterior() const;
    /// Un clic en la fila: marcada la desmarca, si no la marca.
    void ClicEnFila(int fila);

protected:
    void CargarPendientes(qint64 nroCtaCte) override;
    void AgregarRenglon(int fila) override;
    void EntregarAplicacion() override;
    void Recalcular() override;
};
