#pragma once
// Lo que la ventana de caja pide, al grabar, a las ventanas que completan el comprobante. Una ventana
// de cheques ("FrmCheques", "FrmChequesPropios", "FrmChequesBusqueda") o la de IVA hereda, además
// de QWidget, la interfaz que le toca; la ventana de caja la encuentra con dynamic_cast.
//
// Todas escriben dentro de la transacción abierta de quien llama (la de la grabación del
// comprobante), lanzan su falla en vez de mostrarla y no se descargan: la ventana de caja las suelta
// después del Commit.
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class ChequesDeCaja {
public:
    virtual ~ChequesDeCaja() = default;
    /// Los cheques cargados entran a la cartera con el comprobante (FrmCheques: recibidos;
    /// FrmChequesPropios: propios, nada para los cupones).
    virtual void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) = 0;
    /// Los cheques elegidos (de cartera o rechazados) quedan entregados con el comprobante y la parte
    /// (FrmChequesBusqueda).
    virtual void ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) = 0;
};

class IvaDeCaja {
public:
    virtual ~IvaDeCaja() = default;
    /// El período de la declaración (DDJJ) del comprobante de IVA.
    virtual QDate PeriodoDDJJ() const = 0;
    /// La suma del Gravado de sus filas.
    virtual Importe GetMontoGravado() const = 0;
    /// Una columna de la fila actual ("IVAInscPje", "TipoComprobanteId", "Letra", "Prefijo", "Nro",
    /// "Gravado", "fecha").
    virtual QVariant Campos(const QString& campo) const = 0;
    /// Graba las filas de IVA con el comprobante, su asiento y su fecha.
    virtual void grabar(qint64 lngCajaId, qint64 lngNroAsiento, const QDateTime& dteFecha) = 0;
};
