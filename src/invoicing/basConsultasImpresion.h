#pragma once
// Las consultas de los impresos de comprobantes guardados: una fila por renglón del comprobante, con
// el encabezado, los totales, la parte y las tablas de referencia en cada fila. Las usan las
// impresiones de clsFacturador (ventas, por sección y compras) y las que se arman sobre ellas, que
// agregan sus columnas a la consulta antes de leerla.
//
// Un renglón cuyo artículo no tiene fila de precios en su lista y sublista se imprime igual (el
// precio de la fila queda vacío): si se dejara afuera, el papel no sumaría su propio total. Todo
// valor va ligado; las fechas de emisión se comparan por día.
#include "invoicing/basImpresionComprobantes.h"
#include <QDate>
#include <QString>

namespace basConsultasImpresion {

using basImpresionComprobantes::ConsultaImpresion;

/// La clave de un comprobante con su fecha de emisión (inválida: no encuentra nada).
struct ClaveComprobante {
    QString tipo, letra;
    qint64 punto = 0, numero = 0;
    QDate emision;
};

/// El impreso de un comprobante de venta (CabFac, DetFac, TotFac) en el orden de sus renglones.
/// `seccion` distinta de 0: solo los renglones de artículos de esa sección (sin ninguno, ninguna
/// fila). `iva` 0 con la letra "A": `presiv` es el total del renglón sin su IVA.
/// Opciones de la instalación: CodigoBarraComoCodigo (codart_d es el código de barras del
/// artículo) y CodigosBarraAdicionales (CodBarra1 a CodBarra6).
ConsultaImpresion Venta(const ClaveComprobante& c, qint64 seccion, int iva);

/// El impreso por sección de un comprobante de venta: la unión de los renglones pide además la
/// sección del punto de venta (`seccionPunto`, 0 = cualquiera) y, con `seccionUsuario` distinta de
/// 0, la condición la sección pedida (`seccion`). En el orden de los renglones.
ConsultaImpresion Seccion(const ClaveComprobante& c, qint64 seccionPunto, qint64 seccion, bool seccionUsuario);

/// El impreso de un comprobante de compra (cabfacp, detfacp, totfacp) con los precios de la lista 1
/// y la sublista 1; `proveedor` mayor que 0 lo limita a esa parte; `seccion` distinta de 0, a los
/// artículos de esa sección. `iva` 0 con una letra que no es "B": `presiv` sin el IVA. En el orden de los
/// renglones.
ConsultaImpresion Compra(const ClaveComprobante& c, qint64 proveedor, qint64 seccion, int iva);

} // namespace basConsultasImpresion
