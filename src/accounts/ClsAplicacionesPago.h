#pragma once
// ClsAplicacionesPago: la aplicación de pagos sobre la cuenta corriente del sistema anterior. Las
// mismas tablas AplicacionesPago y AplicacionesPagoDetalle que ClsAplicacionesPagoSQL, pero los
// ítems abiertos son los movimientos MMOVIM de la base de cuentas corrientes (la de
// "DataBaseCtaCte", clase "ctacte") y un ítem aplicado queda marcado con su fila de MMOVIMAPLIC
// (cliente, número y comprobante): mientras la tiene no se ofrece más.
//
//   ClsAplicacionesPago a;
//   a.Agregar();
//   a.SetCampos("ClienteId", perez);
//   Recordset p = a.GetComprobantesPendientes(15);   // 14 columnas: las 13 de la grilla y el id del renglón
//   a.SETRenglon(1, filaDeLaGrilla);                  // siempre en el sentido de un pago
//   a.grabar();                                       // la aplicación; después, las marcas
//
// Diferencias con la aplicación de la cuenta corriente: solo los movimientos posteriores al
// 01/01/2004; cada SETRenglon agrega un renglón (la ventana no lo llama dos veces por la misma
// fila); la grabación no pregunta la fecha ni redondea, graba el encabezado aunque no haya
// renglones y marca los ítems en una segunda transacción; la anulación borra las marcas y después
// las retenciones de la parte por comprobante (sin mirar la base imponible), los renglones y la
// aplicación, sin tocar CtaCte. Una aplicación tomada por un comprobante de caja no se anula.
#include "accounts/ClsAplicacionesPagoSQL.h"

class ClsAplicacionesPago : public ClsAplicacionesPagoSQL {
public:
    ClsAplicacionesPago();

    /// La base de cuentas corrientes del sistema anterior; sin ella, un mensaje de negocio.
    static QString BaseCuentaCorriente();

    /// Los movimientos de MMOVIM del cliente `lngclteId` posteriores al 01/01/2004 y sin marca en
    /// MMOVIMAPLIC, por fecha: MODETALLE, Comprobante, Nro (0), MOFECHA, MOFECHAVTO,
    /// MOIMPORTEDEBE, MOIMPORTEHABER, Seleccion (0), GRAVADO, ALICUOTA, MOCLIENTE, MONUMERO,
    /// MOCOMPROBANTE, AplicacionPagoDetalleId (0), tal como se leen.
    Recordset GetComprobantesPendientes(qint64 lngclteId);

    /// Agrega el renglón Nro = intRenglon de una fila de la grilla (13 campos separados por
    /// tabuladores): Gravado, el de la fila o, si es 0, el importe sin el 21 % (negativo al Debe);
    /// Alicuota, la de la fila o 21. Recalcula los totales en el sentido de un pago.
    Recordset SETRenglon(int intRenglon, const QString& strComprobante);
    Recordset SETRenglon(int intRenglon, const QString& strComprobante, bool blnCobranza) override;
    using ClsAplicacionesPagoSQL::CalcularMonto;
    /// MontoPago = Haber − Debe de los renglones; MontoGravado como en la otra aplicación.
    void CalcularMonto() { ClsAplicacionesPagoSQL::CalcularMonto(false); }

    /// Graba sin preguntar la fecha.
    bool grabar() override;
    /// Numera y graba el encabezado y los renglones (una transacción); después marca cada ítem en
    /// MMOVIMAPLIC con lo aplicado (Haber, o −Debe) en otra. Si la primera falla la aplicación en
    /// memoria vuelve a como estaba; si falla la segunda, la aplicación ya quedó grabada sin las marcas.
    bool grabar(const QDate& fechaPago) override;
    /// Borra las marcas de los ítems de la aplicación cargada y después sus retenciones, renglones
    /// y encabezado. Sin renglones no hace nada; tomada, avisa y no cambia nada.
    void AnulaAplicacion() override;
    /// Los renglones para mostrar (sin la columna Cancelado), por fecha.
    Recordset MostrarDetalle() override;
};
