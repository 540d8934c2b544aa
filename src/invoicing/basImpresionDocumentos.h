#pragma once
// Lo que comparten los impresos del remito, de los demás documentos de un comprobante guardado y de
// las filas de diseño de cada instalación: los puestos de trabajo que nombra una opción, las copias
// que fija una opción y los campos de período y mercadería de los diseños 500 y 505.
#include <QString>

class clsReportServer;
class Recordset;

namespace basImpresionDocumentos {

/// ¿Es el usuario de la sesión uno de los puestos de la opción? El valor `clave` de la opción es una
/// lista de ids ("4,7,24"); sin valor, la lista `omision`. Una lista mal escrita no tiene puestos.
bool EsPuesto(const QString& opcion, const QString& clave, const QString& omision = QString());
/// Las copias que fija una opción de la instalación ("CopiasRemito"): su valor de 1 a 9; sin la
/// opción o con otro valor, 1.
int CopiasDeOpcion(const QString& opcion);
/// "Período: MARZO/2025" del vencimiento, "Son Pesos: " y el total en palabras y "Mercaderia: " con
/// la sección del artículo de la primera fila (sin campo si no se encuentra).
void CamposPeriodoMercaderia(clsReportServer& srv, const Recordset& primeraFila);
/// "Mercaderia: " y el nombre de la sección del artículo; vacío si el artículo o su sección no existen.
QString MercaderiaDelArticulo(qint64 articuloFacId);

} // namespace basImpresionDocumentos
