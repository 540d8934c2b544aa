#pragma once
// Los comprobantes de venta (CabFac, DetFac y TotFac): sus tipos con el nombre que imprimen y el
// sentido en que mueven el stock, la letra que corresponde a un cliente y los textos de la clave.
//
// Un comprobante se identifica por tipo ("FC"), letra ("A"), punto de venta (3) y número (125):
//   referencia      "FC-A-3-125"     (sin ceros; remfac_c / remfac_d del comprobante que deriva de
//                                     él, Concepto de sus asientos, observaciones de los granos)
//   número impreso  "0003-00000125"
// El punto de venta 9999 es el de los comprobantes que esperan la autorización electrónica.
#include <QString>
#include <QStringList>

namespace basComprobantesVenta {

/// Punto de venta de un comprobante que todavía no autorizó la AFIP.
inline constexpr int PuntoVentaProvisorio = 9999;

/// Un tipo de comprobante de venta.
struct TipoVenta {
    QString codigo;    // "FC"
    QString nombre;    // "Factura": el de los impresos
    int signoStock;    // -1 sale del stock al grabarse, +1 entra
};

/// Todos los tipos, en el orden de la tabla: FC, ND, NC, PS, PE, RS, RE, PR, PD, XS, XE, LP.
const QList<TipoVenta>& Tipos();
/// El tipo de ese código (sin distinguir mayúsculas ni blancos); nullptr si no es un tipo de venta.
const TipoVenta* Tipo(const QString& codigo);
/// El nombre del tipo ("Nota de Débito"); vacío si no es un tipo de venta.
QString NombreTipo(const QString& codigo);
/// -1 si el tipo saca stock al grabarse, +1 si lo entra, 0 si no es un tipo de venta.
int SignoStock(const QString& codigo);

/// La letra de un comprobante: "R" en los remitos RS; "C" a todos con la opción 11 del usuario en
/// "S"; si no, "A" a los clientes de afipresponsableid 1 o 6 y "B" a los demás.
QString Letra(const QString& tipo, qint64 afipResponsableId);

/// "FC-A-3-125": tipo, letra, punto de venta y número sin ceros a la izquierda.
QString Referencia(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);
/// Las cuatro partes de una referencia (tipo y letra sin blancos); vacía si no tiene cuatro partes
/// o el punto o el número no son enteros.
QStringList PartesReferencia(const QString& referencia);
/// "0003-00000125": el punto de venta con 4 cifras y el número con 8.
QString NumeroImpreso(qint64 punto, qint64 numero);

} // namespace basComprobantesVenta
