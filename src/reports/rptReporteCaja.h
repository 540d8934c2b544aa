#pragma once
// Secciones del comprobante de caja impreso (diseño 200: recibo, orden de pago, minuta).
//
// Al cerrar el grupo del comprobante, el pie desglosa el lado de los pagos en los totales del
// pie de página (efectivo, cheques, tarjetas, transferencias, convenios, moneda extranjera,
// diferencia de cambio y retenciones), pone hasta tres subreportes uno debajo del otro (formas
// de pago "202", cheques "201", imputaciones "212"), el total y el total en letras.
//
// Las filas vienen de los proveedores registrados por los módulos de caja y de cheques
// (ProveedoresReporte): CancelacionEfectivo, Cheques y DetalleComprobante. Las cuentas de
// retenciones y de efectivo, de la fila de parámetros de la empresa. Opciones de la instalación:
// OpcionSaltoPieCorto y OpcionSaltoPieLargo (el pie empieza en una hoja nueva en los
// comprobantes largos) y OpcionComprobanteSinDesglose (el pie queda como lo trae el diseño).
class rptReporte;

namespace rptReporteCaja {

/// Pie del grupo del comprobante (registrado para la clave "200").
void GroupFooter1_Format(rptReporte& r);

} // namespace rptReporteCaja
