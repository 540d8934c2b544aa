#pragma once
// Secciones de los resúmenes de cuenta corriente impresos (diseños 150, 156 y 194: un grupo por
// cuenta, `nroctacte`, y un renglón por comprobante) y de los saldos a una fecha (170, 171, 172).
//
// La aritmética la hace el reporte, no el diseño:
//  - El encabezado del grupo trae el saldo inicial de la cuenta (`SaldoIni`, que cuenta como
//    vencido) en `Field4` y fija el alto del encabezado: cuenta nueva 2115 (1250 en el 156), la
//    misma cuenta en otra hoja 1800 (900 en el 156), fin de los datos 1800. Con la opción
//    OpcionResumenCabeceraFija no hace nada: el alto es el del diseño y cada cuenta empieza en 0.
//  - Cada renglón (rutina pública sub150156) lleva el saldo en `mosaldo` y lo reparte en vencido
//    y a vencer según `fvto` contra `dtehasta` (vence el mismo día = a vencer; sin vencimiento =
//    vencido), con la imagen de estado en `Img` (ImgLst: 1 vencido, 2 con parte cancelada,
//    3 a vencer, 4 cancelado; ninguna en el envío desatendido de resúmenes) y tilda las casillas
//    del renglón ligadas a una columna.
//  - El pie del grupo muestra saldo, vencido y a vencer (`fldsaldov`, `FLDSALDOVENCIDO`,
//    `FLDSALDOAVENCER`); en el 150 y el 156 pone además en `SubReportTipos` el subreporte "161"
//    con los totales por tipo de comprobante del período, que da el proveedor
//    ProveedoresReporte::ResumenTipoComprobante (sin él la corrida se detiene).
//  - El pie de página de los saldos a una fecha sale vacío.
class rptReporte;

namespace rptReporteCtaCte {

void GroupHeader1_Format(rptReporte& r);
/// El renglón del resumen (rutina pública; la llama el detalle de 150, 156 y 194).
void sub150156(rptReporte& r);
void GroupFooter1_Format(rptReporte& r);
/// Pie de página de los saldos a una fecha (170, 171, 172): se le quitan todos los controles.
void PageFooter_Format(rptReporte& r);
/// ¿Corre el envío desatendido de los resúmenes por correo ("RESUMEN_EMAIL", "RESUMEN_EMAIL_1")?
bool EnvioDesatendido();

} // namespace rptReporteCtaCte
