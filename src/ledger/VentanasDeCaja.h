#pragma once
// Lo que las grillas de los comprobantes de caja necesitan de las ventanas que abren por su nombre
// (Registro::Ventanas()) y que viven en otros módulos: la de IVA, las de cheques y la de cartas de
// porte de un cereal. La ventana registrada con ese nombre implementa la interfaz; la caja la busca
// con dynamic_cast y, si la ventana no está registrada o no la implementa, salta el paso (y su
// pregunta) sin mostrar nada.
//
//   QWidget* w = ...;                               // "FrmIVA"
//   if (auto* iva = dynamic_cast<IFrmIVA*>(w)) iva->CargarDatos(...);
//
// Al grabar, la ventana de caja pide a las de cheques ("FrmCheques", "FrmChequesPropios",
// "FrmChequesBusqueda") ChequesDeCaja y a la de IVA IvaDeCaja: escriben dentro de la transacción
// abierta de quien llama (la de la grabación del comprobante), lanzan su falla en vez de mostrarla y
// no se descargan: la ventana de caja las suelta después del Commit.
// Están en contabilidad, debajo de la tesorería y de los módulos cuyas ventanas las implementan.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;

/// El comprobante de IVA que se carga desde un renglón de cuenta de IVA. "Aceptar" y "Cancelar" de
/// la ventana llaman a FrmMovCajas::CargarIva (o, abierta desde la cobranza, a la de la cobranza).
class IFrmIVA {
public:
    virtual ~IFrmIVA() = default;
    /// Un registro de IVA más en la misma ventana.
    virtual void nuevo() = 0;
    /// Con parte: la parte, la cuenta, el importe, la letra, el punto de venta, el número, la alícuota,
    /// el tipo de comprobante, la fecha de la declaración jurada, la del comprobante y el porcentaje de
    /// la operación.
    virtual void CargarDatos(qint64 clienteId, qint64 cuentaContableId, const Importe& monto, const QString& letra,
                             const QString& puntoVenta, const QString& numero, const QString& alicuota,
                             int tipoComprobanteId, const QDate& fechaDDJJ, const QDate& fechaComprobante,
                             double porcentajeOperacion) = 0;
    /// Sin parte: el nombre escrito en lugar de la parte; las mismas fechas y datos.
    virtual void CargarDatosGasto(const QString& nombre, qint64 cuentaContableId, const Importe& monto,
                                  const QString& letra, const QString& puntoVenta, const QString& numero,
                                  const QString& alicuota, int tipoComprobanteId, const QDate& fechaComprobante,
                                  const QDate& fechaDDJJ) = 0;
    /// Un campo del registro de IVA actual ("IVAInsc", "Gravado", "Letra", ...); la misma firma que
    /// IvaDeCaja::Campos, así la ventana de IVA la escribe una vez para las dos interfaces.
    virtual QVariant Campos(const QString& campo) const = 0;
    /// Txta(0): la base del IVA diferencial, con comas de miles.
    virtual QLineEdit* Txta(int indice) = 0;
    /// true: la abrió la ventana de cobranzas, y "Aceptar" y "Cancelar" llaman a
    /// FrmMovCajasAplicacion::CargarIva (FrmMovCajasAplicacion::Instancia()) en vez de la caja.
    virtual void FijarCobranza(bool valor) { Q_UNUSED(valor) }
};

/// Las ventanas de cheques ("FrmCheques", "FrmChequesPropios", "FrmChequesBusqueda"). Las
/// propiedades "Tag", "sngDiferencia" y "blnDescargar" van como propiedades Qt.
class IFrmCheques {
public:
    virtual ~IFrmCheques() = default;
    /// Cmb(0): la cuenta de cartera elegida (el dato del ítem es su CuentaContableId).
    virtual QComboBox* Cmb(int indice) = 0;
    /// El cuadro de la cobranza.
    virtual QLineEdit* TxtCob() = 0;
};

/// Quien recibe los cheques de "Carga de Cheques" ("FrmCheques") con "Aceptar Cheques". La ventana de
/// cheques busca, entre las ventanas abiertas, la del nombre que corresponde al modo que le fijó quien
/// la abrió (su cuadro TxtCob o su propiedad "Tag"): TxtCob vacío, "FrmMovCajas" (CargarCheques);
/// TxtCob o Tag "FP", "FrmFormaPagoNew" (ObtieneValoresCheques); otro TxtCob (la cobranza pone
/// "1"), "FrmMovCajasAplicacion" (CargarCheques). El recordset es el lote de la ventana (columnas
/// de CarteraCheques, una fila por cheque).
class ReceptorCheques {
public:
    virtual ~ReceptorCheques() = default;
    /// Los cheques se convierten en renglones del comprobante (caja y cobranzas).
    virtual void CargarCheques(Recordset rs) { Q_UNUSED(rs) }
    /// Los cheques solo se listan (forma de pago).
    virtual void ObtieneValoresCheques(Recordset rs) { Q_UNUSED(rs) }
    /// Los cheques propios o los cupones de tarjeta de "FrmChequesPropios" se convierten en
    /// renglones (caja: TxtCob vacío; cobranzas: otro TxtCob).
    virtual void CargarChequesPropios(Recordset rs) { Q_UNUSED(rs) }
    /// Los cupones de tarjeta de "FrmChequesPropios" con "Tag" "FP" solo se listan (forma de pago).
    virtual void ObtieneValoresChequesPropios(Recordset rs) { Q_UNUSED(rs) }
    /// Los cheques de terceros elegidos en la cartera ("FrmChequesBusqueda", "Tag" vacío).
    virtual void CargarChequesCartera(Recordset rs) { Q_UNUSED(rs) }
    /// Los cheques entregados que vuelven rechazados ("FrmChequesBusqueda", "Tag" "REC").
    virtual void CargarChequesRechazados(Recordset rs) { Q_UNUSED(rs) }
};

/// Las cartas de porte de un cereal que se aplican al comprobante ("FrmFTransporteOrigen").
class IFrmFTransporteOrigen {
public:
    virtual ~IFrmFTransporteOrigen() = default;
    virtual void camioneroid(qint64 clienteId) = 0;
    virtual void cereal(const QString& trabajaCon) = 0;
    /// Los tres valores propuestos: la fecha de pago, "Solo los pendientes" y la factura del proveedor.
    virtual void FechaPago(const QDate& fecha) = 0;
    virtual void SoloPendientes() = 0;
    virtual void Factura(const QString& texto) = 0;
};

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

/// La ventana de compras de una orden de pago ("FrmArticulosCompras", botón "Compras"). La caja la
/// abre al pedirla, la suelta al cancelar el comprobante (Cancelar) y, al grabar, le pide grabar la
/// compra con el comprobante: escribe dentro de la transacción abierta y lanza su falla; después del
/// Commit la caja le pide Imprimir y la suelta.
class ComprasDeCaja {
public:
    virtual ~ComprasDeCaja() = default;
    /// true para cargar (marcos y grilla habilitados, cuadros vacíos), false para consultar.
    virtual void controles(bool blnEstado) = 0;
    /// ¿Hay una compra cargada (algún renglón con artículo)?
    virtual bool TieneCompra() const = 0;
    /// Graba la compra que muestra con el movimiento de caja.
    virtual void grabar(qint64 lngMovCajaId) = 0;
    /// Descarta lo cargado y se cierra.
    virtual void Cancelar() = 0;
    /// Muestra la compra grabada (después del Commit de quien la grabó).
    virtual void Imprimir() = 0;
};
