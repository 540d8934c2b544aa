#pragma once
// Las consultas de la provisión interna y de los documentos que no viven en los comprobantes
// (órdenes de trabajo, eventos, pedidos, cotizaciones y contratos de exportación): una fila por
// renglón, con el encabezado y las tablas de referencia repetidos en cada fila. Todo valor va ligado.
#include "invoicing/basImpresionComprobantes.h"
#include <QDate>
#include <QString>

namespace basConsultasDocumentos {

using basImpresionComprobantes::ConsultaImpresion;

/// La provisión interna por tipo, punto de venta, número y día de emisión (sin la letra); con
/// `seccion` distinta de 0, solo los renglones de artículos de esa sección. `planillas` agrega
/// `nomplanillas`. Orden: renglón, o sección, marca, línea y artículo (OrdenPorSeccion), con el
/// descuento delante (OrdenPorDescuento).
ConsultaImpresion Provision(const QString& tipo, qint64 punto, qint64 numero, const QDate& emision, qint64 seccion, bool planillas);

/// La orden de trabajo con su artefacto, tipo, estado, cliente, responsable, técnico, proveedor,
/// marca, modelo y renglones. `impresion`: las columnas del impreso (`articulofacid`, 0 sin
/// renglones, y `codprovi`); si no, las del correo (`email` del cliente).
ConsultaImpresion OrdenTrabajo(qint64 ordentrabajoid, bool impresion);

/// El presupuesto de un evento: sus artículos y una fila de título por sección con artículos
/// (`codsec` -1), por nombre de sección, código de sección y artículo.
basLibros::Sql Evento(qint64 eventoId);

/// Los invitados de un evento, por nombre, con `pagado` "SI" o "NO" y `nomeve`.
ConsultaImpresion Invitados(qint64 eventoId);

/// El pedido por tipo, punto de venta y número (cualquier letra), en el orden de sus renglones.
ConsultaImpresion Pedido(const QString& tipo, qint64 punto, qint64 numero);

/// La cotización de exportación (`contrato` falso, por id) o el contrato (por número) con los
/// gastos y los productos de su cotización: una fila por gasto y producto.
ConsultaImpresion Exportacion(qint64 clave, bool contrato);

} // namespace basConsultasDocumentos
