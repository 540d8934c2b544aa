#pragma once
// Secciones del libro mayor por cuenta (diseños 61, 67 y 68: un grupo por `cuenta`, con el saldo
// inicial de la cuenta en `Saldo` de cada fila) y de los balances (62, 1060, 75, 84, 593).
//
// Mayor:
//  - Encabezado del grupo: en una cuenta nueva (o en la primera hoja) el saldo corre desde el
//    `Saldo` de la fila y el encabezado mide 750; la misma cuenta en otra hoja, 435 y el saldo
//    sigue. Con `Alta` 99 (el mayor unificado de las dos bases: las filas de la segunda base
//    llevan un concepto que empieza con "*" y el saldo inicial de esa base) el saldo inicial
//    suma el de la primera fila de la otra base dentro de la misma cuenta (si no la hay, nada) y
//    se muestra en `Field150`.
//  - Detalle: `fldsaldo` con el saldo corrido (debe − haber).
//  - Pie del grupo (solo el 61): `FLDSALDOFINAL` = saldo inicial + total del debe (`field147`)
//    − total del haber (`field148`), los totales que suma el diseño.
// Balances:
//  - 62: con `ALTA` 1 o 3 una fila con debe, haber, saldo y saldo acumulado en 0 no se imprime
//    (OpcionBalanceSinSaldoAcum deja afuera el acumulado en los datos de nueve columnas; un importe
//    Null no es 0); con 0 y 2 ("Imprimir cuentas en cero") se imprimen todas. Las cuentas imputables
//    miden 220 y las de título 420, con sus controles 100 twips más abajo. Con `ALTA` 2 o 3 ("No
//    Mostrar Acumulado") no se ven las columnas del acumulado (SaldoAcum, SaldoAcumD, SaldoAcumH):
//    los controles del renglón ligados a ellas ni los títulos del encabezado de página cuyo `tag` las
//    nombra; un título cuyo `tag` nombra una columna que los datos no traen tampoco se ve.
//  - Rutinas públicas que los diseños nombran en una sección: getBalancePresupuesto (1060: lo
//    ejecutado y su porcentaje), SUB7584 (75 y 84: las cuentas que agrupan en negrita), calcula593
//    (593: diferencia y porcentaje de lo facturado sobre lo pedido).
class rptReporte;

namespace rptReporteMayor {

void GroupHeader1_Format(rptReporte& r);
void Detail_Format(rptReporte& r);
void GroupFooter1_Format(rptReporte& r);
/// Encabezado de página y renglón del balance (diseño 62).
void EncabezadoBalance(rptReporte& r);
void DetalleBalance(rptReporte& r);
void getBalancePresupuesto(rptReporte& r);
void SUB7584(rptReporte& r);
void calcula593(rptReporte& r);

} // namespace rptReporteMayor
