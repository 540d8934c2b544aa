#pragma once
// Proveedores de datos de las rutinas de sección. La biblioteca de reportes está debajo de los
// módulos de negocio: cuando una rutina necesita filas que arma un módulo (las formas de pago
// de un comprobante de caja, sus cheques, sus imputaciones, el resumen de una cuenta), las pide
// por el nombre del miembro que las da, y el módulo registra ese miembro al cargarse:
//
//   ERP_REGISTRAR {
//       ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::DetalleComprobante,
//           [](const QVariantList& a) { return clsCajas::GetDetalleComprobante(a[0].toInt(), a[1].toInt()); });
//   }
//
// Los argumentos llegan en el orden del miembro (ver cada nombre). Un nombre sin proveedor hace
// fallar la rutina que lo pide con "Falta el proveedor de datos del reporte (<nombre>)": la
// corrida se detiene y no se imprime nada a medias.
#include "core/datos/Recordset.h"
#include "core/base/Registro.h"
#include <QString>
#include <QVariantList>
#include <functional>

namespace ProveedoresReporte {

/// Recibe los argumentos del miembro, en su orden, y devuelve sus filas (solo lectura).
using Proveedor = std::function<Recordset(const QVariantList& argumentos)>;

/// El registro por nombre (sin distinguir mayúsculas). Registrar un proveedor vacío lo quita.
RegistroNombres<Proveedor>& Proveedores();

/// ¿Hay un proveedor (no vacío) con ese nombre?
bool Hay(const QString& nombre);

/// Las filas del proveedor `nombre`; lanza el error de proveedor faltante si no hay ninguno.
Recordset Pedir(const QString& nombre, const QVariantList& argumentos);

// ---- nombres conocidos, con sus argumentos

/// (lngCajaId: id del movimiento, TipoComprobanteId, blnPollos): el lado de los pagos del
/// comprobante por cuenta y concepto: CuentaContableId, Concepto, Importe, TrabajaCon, cod_ind, Kilos.
inline const QString CancelacionEfectivo = QStringLiteral("clsCajas.GetCancelacionEfectivo");
/// (lngCajaId, TipoComprobanteId): las líneas de imputación del comprobante: Cuenta, Codigo, Debe, Haber.
inline const QString DetalleComprobante = QStringLiteral("clsCajas.GetDetalleComprobante");
/// (lngCajaId, lngCantRec, Pollos): los cheques del movimiento: Tipo, Banco, Sucursal, NroCheque,
/// Vencimiento, Importe, CUITLibrador (o una sola fila de resumen cuando son muchos).
inline const QString Cheques = QStringLiteral("ClsCheques.GetCheques");
/// (ClienteId, dteDesde, dtehasta, Seccion): el resumen de la cuenta por detalle: Detalle, Importe.
inline const QString ResumenTipoComprobante = QStringLiteral("clsCtaCte.getResumenTipoComprobante");

} // namespace ProveedoresReporte
