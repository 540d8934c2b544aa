#pragma once
// Códigos de barras del objeto reporte: el pie de autorización de las facturas electrónicas,
// el código de la orden de trabajo, los cupones de cuotas y las filas de artículos con su foto.
//
// Pies (por clave de diseño, registrados al cargar la biblioteca):
//  - 591, 461, 462, en el pie de cada página: con los dígitos de "BarcodeAux_591" del encabezado
//    de grupo, "Barcode_591" los muestra, "lblInfoCae_591" dice "Comprobante Autorizado" y se
//    ve "Image3"; sin dígitos (vacío o solo blancos) ni código ni imagen y "Comprobante NO
//    Autorizado".
//  - 966: lo mismo con "BarcodeAux_966" y los controles del pie de grupo. Se decide en el pie de
//    página y también en el evento del pie de grupo, que se imprime antes que el pie de su hoja.
//  - 586: "Barcode1" del pie de página lleva "OT.." y el código de la orden en ocho dígitos.
//
// Rutinas públicas (los diseños las nombran en una sección, rutina="..."), sobre la fila actual:
//  - imprimircbarra: cupón de cuota con sus tres partes; baja Globales::SaldoCuotas por el importe.
//  - imprimircbarra21: la otra variante; el saldo sale de NroCupon y no cambia SaldoCuotas.
//  - CARGARFOTO: código de barras y foto del artículo (carpeta "BITMAPS" del programa).
// Los dígitos van tal cual al control: la simbología y el dígito verificador son del diseño y
// de quien arma los dígitos.
#include "DisenoReporte.h"
#include <QString>

class rptReporte;

namespace rptCodigosBarras {

/// Pie de autorización de la factura electrónica: `sufijo` "591" (pie de página) o "966" (pie de grupo).
void PieAutorizacion(rptReporte& r, Reportes::IndiceSeccion pie, const QString& sufijo);
/// Código de barras de la orden de trabajo (diseño 586).
void PieOrdenTrabajo(rptReporte& r);
void imprimircbarra(rptReporte& r);
void imprimircbarra21(rptReporte& r);
void CARGARFOTO(rptReporte& r);

} // namespace rptCodigosBarras
