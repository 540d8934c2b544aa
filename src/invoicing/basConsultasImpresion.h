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
#include <functional>
#include <initializer_list>

namespace basConsultasImpresion {

using basImpresionComprobantes::ConsultaImpresion;

// ---- textos armados en la consulta (iguales en los dos motores) y cuentas de un renglón

/// El número de la columna como texto recortado (vacío si es Null).
QString NumeroComoTexto(const QString& columna);
/// Calle, un blanco y el número de la parte (alias `parte`; nada si no tiene).
QString CalleNumero(const QString& parte);
/// Calle, número, " - " y localidad.
QString Direccion(const QString& parte);
/// Piso, un blanco y departamento.
QString PisoDepto(const QString& parte);
/// El nombre de cada tipo de la lista por `nombre` (un CASE con constantes del código).
QString CasoTipo(const QString& columna, const std::function<QString(const QString&)>& nombre, std::initializer_list<const char*> tipos);
/// "Contado" (1), "Cta. Cte." (2).
QString CasoForma(const QString& columna);
/// El factor del IVA del renglón por la columna del código: 1.105 (2), 1.21 (3), 1.
Importe FactorIva(const Recordset& f, const char* codigo);

// ---- grupos de columnas y uniones que comparten los impresos (alias k la parte, a el artículo,
// r su condición frente al IVA, ii el impuesto interno; c, d y t el comprobante de venta)

/// La parte: cuenta, documento y nombre.
void ColumnasParte(ConsultaImpresion& q);
/// La condición frente al IVA, el CUIT y los ingresos brutos de la parte.
void ColumnasImpositivasParte(ConsultaImpresion& q);
/// El impuesto interno del artículo (porcentaje e importe).
void ColumnasImpuestoInterno(ConsultaImpresion& q);
/// Los coeficientes del artículo.
void ColumnasCoeficientes(ConsultaImpresion& q);
/// Fax, correo, web y observaciones de la parte.
void ColumnasContacto(ConsultaImpresion& q);
/// Los renglones (d) y los totales (t) con el encabezado (c) de un comprobante de venta.
extern const char* const UnionRenglonesVenta;
extern const char* const UnionTotalesVenta;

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

// ---- los impresos de los comprobantes autorizados y sus variantes (sin fecha en la clave)

/// El impreso electrónico: todas las columnas de CabFac, DetFac y TotFac con su nombre, la parte, la
/// tercera parte (codemp_c), el depósito, la sección, la línea y la marca del artículo; el rubro de la
/// parte con ClienteRubro. Renglones por id de artículo (por código con DetalleArticuloPorCodigo), en
/// orden de renglón (OrdenPorDescuento, OrdenPorSeccion).
ConsultaImpresion Electronica(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);

/// El impreso en dólares: los importes divididos por la cotización del comprobante (vacíos con
/// cotización 0), `TotallPesos_t` en pesos. Un renglón sin fila de precios no sale; el comprobante
/// sin renglones da una fila. `exportacion`: la variante del comprobante de exportación (sin motivo
/// ni lote, unidad `nombre_uni`, renglones por id, `InfoCaeAfip` y los nombres del tipo en los dos
/// idiomas).
ConsultaImpresion Dolar(const QString& tipo, const QString& letra, qint64 punto, qint64 numero, bool exportacion);

/// La percepción de un comprobante como su único renglón "PERCEPCION" (una fila).
ConsultaImpresion Percepcion(const ClaveComprobante& c);

/// El comprobante de un paciente: la parte que paga (codemp_c) y el paciente (codcli_c).
ConsultaImpresion Pacientes(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);

/// La factura de exportación de granos: los importes en pesos y en dólares, con el contrato.
ConsultaImpresion ExportacionGranos(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);

/// La cotización de exportación: una fila por producto.
ConsultaImpresion CotizacionExportacion(qint64 cotizacionId);

// ---- el remito, el ticket de balanza y los demás documentos de un comprobante

/// El nombre del tipo en los remitos: el de las ventas y "Orden de Devolución" (OD).
QString NombreTipoRemito(const QString& tipo);

/// El remito (con `conFecha`, la fecha de emisión es parte de la clave) o el ticket de balanza (sin
/// fecha; con la nacionalidad del chofer): el encabezado, la parte y su rubro, los renglones, el
/// depósito, el transporte y el camión, el campo de la parte, los pesos y quien lo grabó.
/// `seccion` distinta de 0: solo los renglones de artículos de esa sección. Sin `conFantasia`, sin
/// nombre de fantasía ni antigüedad de la firma. La letra "A" da `presiv` sin el IVA.
ConsultaImpresion Remito(const ClaveComprobante& c, bool conFecha, qint64 seccion, bool conFantasia);

/// Los grupos de columnas y la unión de siempre de los demás documentos de un comprobante (encabezado
/// c, totales t, parte k, renglones d con su artículo a, precio p, unidad u, IVA ai, impuesto interno
/// ii, condición r y vendedor v).
namespace Grupos {
QString UnionRenglones();
QString UnionTotales();
/// La unión de siempre; `unidad` es la columna que elige la unidad ("a.unidadid" o "d.codund_d").
QString Desde(const QString& unidad = QStringLiteral("a.unidadid"));
/// Lo mismo que Desde, con los renglones unidos directo (los listados de un período: el motor llega a
/// los renglones de cada comprobante por su clave).
QString DesdeSinAgrupar(const QString& unidad = QStringLiteral("a.unidadid"));
/// Calle, un blanco y el número (nada si no tiene) de la parte con ese alias.
QString Domicilio(const QString& parte);
/// Cuenta, nombre, dirección, código postal, piso y teléfono; condición frente al IVA, CUIT e IIBB.
void Parte(ConsultaImpresion& q);
/// Los importes del renglón y del comprobante, el impuesto interno y las alícuotas del artículo.
void Importes(ConsultaImpresion& q);
/// Coeficientes, unidad, contacto de la parte, renglón, forma, vendedor y leyenda.
void Extras(ConsultaImpresion& q);
/// `formaa1_c` y `tipooo1_c` (con `provisiones`, también las provisiones internas PE y PS).
void Textos(ConsultaImpresion& q, bool provisiones);
/// El transporte (la parte tr) y el camión cc con su chofer (con su nacionalidad si se pide).
void Transporte(ConsultaImpresion& q, bool nacionalidad);
/// La clave del comprobante; con `emision`, también el día de emisión.
void Clave(ConsultaImpresion& q, const QString& tipo, const QString& letra, qint64 punto, qint64 numero, const QDate* emision = nullptr);
} // namespace Grupos

} // namespace basConsultasImpresion
