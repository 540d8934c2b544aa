#pragma once
// ClsAplicacionesPagoSQL: la aplicación de pagos (AplicacionesPago y sus renglones
// AplicacionesPagoDetalle): qué ítems abiertos de la cuenta corriente de una parte salda un recibo
// o una orden de pago, por cuánto y con qué retenciones. La arma la ventana "Aplicación de
// Comprobantes" (o la solapa de cobranzas de la cuenta corriente), se graba con su número y
// después la toma un comprobante de caja, que copia sus importes.
//
//   ClsAplicacionesPagoSQL a;
//   a.Agregar();
//   a.SetCampos("ClienteId", perez);
//   Recordset p = a.GetComprobantesPendientes(nroCtaCte);      // lo abierto de la parte
//   a.SETRenglon(1, filaDeLaGrilla, false);                     // 16 campos separados por tabuladores, modo pago
//   a.grabar(fechaPago);                                        // número, renglones e ítems, en una transacción
//
// Los renglones viven en memoria (Lineas()) hasta grabar; cada renglón es la fila Nro de la grilla
// de la ventana. Los importes de la grilla vienen como texto "##,###,##0.00".
//
// La aplicación sobre la cuenta corriente del sistema anterior (ClsAplicacionesPago) es una
// subclase: cambia los pendientes, el armado de un renglón, la grabación y la anulación.
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include <QDate>
#include <optional>

class Grilla;

class ClsAplicacionesPagoSQL : public clsRegistro {
public:
    ClsAplicacionesPagoSQL();

    /// true desde Agregar hasta que se carga o se navega a otra aplicación (o quien llama la baja).
    bool mblnAlta = false;
    /// Cotización de la aplicación: la de la última consulta de pendientes (0 = sin conversión).
    Importe MSNGCOTIZACION;

    /// Encabezado nuevo en memoria (Fecha = hoy), sin renglones.
    Recordset Agregar() override;
    /// Carga la aplicación (y baja mblnAlta); los renglones se leen con FindDetalle.
    bool GetByKey(const QVariant& lngId, const QString& strCampo = QString()) override;

    /// Lo abierto de la parte de número de cuenta `lngclteId` (NroCtaCte), en las 16 columnas de la
    /// grilla de la ventana (MODETALLE, Comprobante, Nro, MOFECHA, MOFECHAVTO, MOIMPORTEDEBE,
    /// MOIMPORTEHABER, SELECCION, CANCELADO, GRAVADO, ALICUOTA, MOCLIENTE, MONUMERO, MOCOMPROBANTE,
    /// AplicacionPagoDetalleId, SALDO). Un ítem con Saldo 0 o vacío va por todo su Importe; con una
    /// fila del libro de IVA igual, con la fecha de esa fila. Con `sngCotizacion` los importes se
    /// convierten por la cotización de cada ítem (0 para el que no tiene).
    Recordset GetComprobantesPendientes(qint64 lngclteId, const Importe& sngCotizacion = Importe());

    /// Renglón de una fila de la grilla de la ventana (16 campos separados por tabuladores); la
    /// misma fila dos veces agrega un renglón solo. `blnCobranza`: el sentido de los totales.
    virtual Recordset SETRenglon(int intRenglon, const QString& strComprobante, bool blnCobranza);
    /// Renglón de una fila de la grilla de la cuenta corriente, con lo que se aplica (campo 7).
    Recordset SETRenglonCC1(int intRenglon, const QString& strComprobante, bool blnCobranza);
    /// Renglón de la grilla de la cuenta corriente por los importes tal como están.
    Recordset SETRenglonCC(int intRenglon, const QString& strComprobante, bool blnCobranza);
    /// Saca el renglón Nro = intRenglon (si está) y recalcula en el modo en que se arma.
    Recordset DELRenglon(int intRenglon);
    Recordset DELRenglonCC(int intRenglon) { return DELRenglon(intRenglon); }
    /// Saca todos los renglones (los totales quedan).
    Recordset DELAllRenglon();
    /// MontoPago (cobranza: Debe − Haber; pago: Haber − Debe) y MontoGravado.
    void CalcularMonto(bool blnCobranza);
    /// Reparte un sobrante `sngSaldo` desde el último renglón hacia el primero (Haber con blnOP,
    /// Debe si no); lo que no alcanza a repartir queda en `sngSaldo`.
    void ActualizarSaldo(Importe& sngSaldo, bool blnOP);

    /// Pregunta la fecha de pago ("Ingrese la fecha de pago", hoy de omisión); inválida si lo
    /// escrito no es una fecha.
    static QDate LeerFechaPago();
    /// LeerFechaPago; una que no es fecha avisa y da hoy.
    static QDate PreguntarFechaPago();
    /// Pregunta la fecha y graba.
    bool grabar() override;
    /// Graba encabezado (con su Nro) y renglones y cancela o deja abiertos los ítems, en la
    /// transacción abierta o en una propia. Sin renglones no escribe nada y devuelve true. Si falla,
    /// el encabezado y los renglones en memoria vuelven a como estaban (listos para grabar de nuevo).
    virtual bool grabar(const QDate& fechaPago);

    /// El encabezado y los renglones en memoria tal como están (copias), para volver a ellos si la
    /// transacción de quien llama se deshace después de grabar.
    struct Memoria {
        Recordset encabezado, lineas;
        bool alta = false;
    };
    Memoria GuardarMemoria() const;
    void ReponerMemoria(const Memoria& m);

    /// Anula la aplicación cargada. Sin renglones no hace nada. Tomada (Tomado en memoria) muestra
    /// "Imposible anular, aplicacion ya tomada en una pago" y no cambia nada. Si no, en una
    /// transacción (o en la abierta de quien llama): cada ítem aplicado (CtaCte de MoNumero) vuelve a
    /// quedar abierto por lo aplicado (en una aplicación en moneda extranjera, convertido por la
    /// cotización del ítem, a 2 decimales), se quitan las retenciones de ganancias e ingresos brutos
    /// de la parte por el comprobante de cada renglón (con OpcionConservarRetencionesAnuladas las de
    /// ganancias quedan en 0 y pasan a la parte de la opción, 8796 por omisión) y se borran renglones
    /// y aplicación. Una falla deshace todo y llega a quien llama.
    virtual void AnulaAplicacion();

    /// Cancela del todo los ítems de la lista "12,15,..." (ids enteros) con la fecha de pago que
    /// pregunta; una fecha inválida avisa "Fecha invalida. No se realizaran cambios" y no escribe.
    void CancelarComprobantes(const QString& strCtaCteId);
    /// Lo mismo con la fecha ya preguntada (nula = inválida).
    void CancelarComprobantes(const QString& strCtaCteId, const QDate& fechaPago);

    /// Las aplicaciones libres (Tomado = 0), o solo la cargada, por el reporte 109.
    void getAplicacionPendiente(bool blnseleccion);
    /// Consulta del reporte 109 (vacía = ninguna).
    Recordset AplicacionesLibres(bool blnseleccion);

    /// Lee los renglones de la aplicación cargada; true si tiene alguno.
    bool FindDetalle();
    /// Los renglones para mostrar, con Seleccion y Cancelado en 1, por fecha.
    virtual Recordset MostrarDetalle();
    /// Las aplicaciones libres: id, parte, fecha y monto (y a la grilla, si se da).
    Recordset Cargar_Grilla();
    void Cargar_Grilla(Grilla& fgrGrilla) override;
    /// Agrega a `strDetalle` "detalle comprobante" de cada renglón, separados por ", ".
    void getDetalleliquidacion(QString& strDetalle);

    /// Columna del renglón Nro = lngNro; escribir en uno que no está lo agrega.
    QVariant CamposA(int lngNro, const QString& strCampoNombre);
    void SetCamposA(int lngNro, const QString& strCampoNombre, const QVariant& valor);
    /// Los renglones en memoria.
    Recordset Lineas() const { return lineas_; }
    int CantidadLineas() const;

protected:
    /// Constructor de las variantes: el nombre de la clase (ModuloName).
    explicit ClsAplicacionesPagoSQL(const QString& modulo);
    void AltaTerminada() override { mblnAlta = false; }
    /// El número siguiente (máximo + 1), el encabezado y el id que le dio la base a los renglones,
    /// dentro de la transacción abierta. `redondear`: los seis importes a 2 decimales. Devuelve el id.
    qint64 GrabarEncabezado(bool redondear);
    /// Lectura de las celdas de una fila de la grilla: un importe sin las comas de miles (vacío = 0),
    /// una fecha (Null si no es fecha), un entero, y los campos separados por tabuladores (al menos
    /// `cuantos`).
    static Importe ImporteGrilla(const QString& texto);
    static QVariant FechaGrilla(const QString& texto);
    static qint64 EnteroGrilla(const QString& texto);
    static QStringList CamposGrilla(const QString& fila, int cuantos);
    /// Agrega el renglón `nro` armado de una fila de la grilla de la cuenta (fecha, detalle, letra,
    /// prefijo, número) y del ítem de CtaCte que nombra (alícuota y claves), con sus importes, y
    /// rehace los totales.
    void AgregarRenglonCC(int nro, const QStringList& f, Recordset item, const Importe& debe, const Importe& haber,
                          const Importe& gravado, const Importe& saldo);
    /// Los renglones vacíos de la tabla, en memoria.
    void LineasVacias();
    /// Va al renglón Nro = nro; false si no está.
    bool IrALinea(int nro);
    /// El modo de los totales del armado en curso (el del último SETRenglon).
    bool cobranza_ = false;
    Recordset lineas_;
    Recordset pendientes_;
};
