#pragma once
// FrmIVA ("Carga de Comprobantes de IVA"): el comprobante o los comprobantes de IVA de un
// comprobante de caja. La caja ("Caja y Bancos", FrmMovCajas) la abre por su nombre, "FrmIVA", al
// imputar un renglón a una cuenta de tipo IVA, y la maneja por las interfaces de
// ledger/VentanasDeCaja.h:
//   1. primer renglón de IVA: CargarDatos (con parte) o CargarDatosGasto (sin parte) con la cuenta,
//      el importe, letra, punto de venta, número, alícuota, tipo y fechas del comprobante de caja;
//   2. otro renglón, después de "Carga un nuevo registro de IVA?": nuevo() y otra vez CargarDatos;
//   3. el usuario completa y pulsa "Aceptar Comprobante" (los importes vuelven a la caja por
//      DestinoIva::CargarIva) o "&Salir" (la caja quita los renglones de IVA);
//   4. al grabar la caja: grabar (IvaDeCaja) dentro de su transacción, que lanza su falla en vez de
//      mostrarla y no cierra la ventana (la caja la cierra después del Commit); al abandonarla:
//      Cancelar.
// Las filas quedan en mobjRecurso (clsIVA) hasta grabar o cancelar.
//
// A quién devuelve los importes: el destino fijado con FijarDestino; si no hay, con blnCobranza
// (FijarCobranza) la cobranza abierta (la que registra "FrmMovCajasAplicacion" en Cobranzas()) y
// sin ninguna marca la caja abierta (FrmMovCajas::Instancia()).
//
// Opciones (además de las de FrmIVAComun): OpcionIVAFichaBienesUso (= InstAltaBienUsoDesdeIVA)
// "Aceptar Comprobante" abre la ficha de bienes de uso con "Bienes de Uso" tildado;
// OpcionIVAPorcentajeOperacion (CargarDatos reparte el importe por el porcentaje de la operación);
// OpcionIVARetencionIBCuentasFijas (sus valores, o 32, 45 y 58, son cuentas de retención de
// ingresos brutos); OpcionIVAFechaComprobanteEnBlanco (CargarDatos deja la fecha vacía);
// OpcionIVAMesEnBlancoGastos (CargarDatosGasto muestra el mes vacío).
#include "core/base/Registro.h"
#include "ledger/VentanasDeCaja.h"
#include "vat/FrmIVAComun.h"
#include <functional>

class FrmMovCajas;

/// Quien recibe los importes del comprobante de IVA aceptado, o quita sus renglones.
class DestinoIva {
public:
    virtual ~DestinoIva() = default;
    /// Los importes del comprobante aceptado; con DESCARGAR se quitan sus renglones (y con blnTodos
    /// la ventana de IVA deja de ser parte del comprobante).
    virtual void CargarIva(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos,
                           const Importe& sngPercep) = 0;
    /// Nombre del tipo de comprobante elegido en la ventana de caja (vacío: no agrega nota).
    virtual QString TipoComprobante() const { return QString(); }
    /// La nota del comprobante de caja, y agregarle un texto (en su cuadro y en la fila).
    virtual QString Nota() const { return QString(); }
    virtual void AgregarNota(const QString& texto) { Q_UNUSED(texto) }
};

class FrmIVA : public FrmIVAComun, public IFrmIVA, public IvaDeCaja {
    Q_OBJECT
public:
    explicit FrmIVA(QWidget* padre = nullptr);

    /// Quién maneja la ventana (todas en false: la caja). La de cobranzas fija blnCobranza.
    bool blnCorredor = false;
    bool blnCobranza = false;
    bool blnexportacion = false;
    bool blnCompras = false;

    /// La cobranza como destino de los importes: la registran las cobranzas al cargarse, con el
    /// nombre "FrmMovCajasAplicacion" (están encima del IVA): su ventana abierta (una ventana de caja,
    /// o nullptr) y su CargarIva, que no lleva percepción.
    struct Cobranza {
        std::function<FrmMovCajas*()> ventana;
        std::function<void(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos)> cargarIva;
    };
    static RegistroNombres<Cobranza>& Cobranzas();

    /// A quién devuelve los importes (nullptr: la ventana abierta según las marcas).
    void FijarDestino(DestinoIva* destino) { destino_ = destino; }
    void FijarCobranza(bool valor) override { blnCobranza = valor; }

    // ---- IFrmIVA
    void nuevo() override;
    void CargarDatos(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& sngMontoColectiva, const QString& strLetra,
                     const QString& strPrefijo, const QString& strNumero, const QString& strAlicuota, int intTipoComprobante,
                     const QDate& dteDDJJ, const QDate& dteFechas, double sngPjeOperacion) override;
    void CargarDatosGasto(const QString& strnombre, qint64 lngCuentaContableId, const Importe& sngMontoColectiva,
                          const QString& strLetra, const QString& strPrefijo, const QString& strNumero,
                          const QString& strAlicuota, int intTipoComprobante, const QDate& DteFecha,
                          const QDate& dteDDJJ) override;
    QVariant Campos(const QString& campo) const override;
    QLineEdit* Txta(int indice) override { return FrmIVAComun::Txta(indice); }

    // ---- IvaDeCaja
    QDate PeriodoDDJJ() const override;
    Importe GetMontoGravado() const override;
    void grabar(qint64 lngCajaId, qint64 lngNroASiento, const QDateTime& DteFecha) override;

    /// Una línea de compra: como CargarDatos, con el renglón (queda en MovCajaId), exento e impuesto
    /// interno. No la llama ninguna ventana todavía.
    void CargarDatosCompras(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& sngMontoColectiva,
                            const QString& strLetra, const QString& strPrefijo, const QString& strNumero,
                            const QString& strAlicuota, int intTipoComprobante, const QDate& dteDDJJ, const QDate& dteFechas,
                            double sngPjeOperacion, qint64 Renglon, const Importe& sngexento, const Importe& sngimpinterno);
    /// Suelta las filas sin grabarlas y cierra la ventana (la caja la llama por su nombre).
    Q_INVOKABLE void Cancelar();
    /// Se ubica en la fila de esa línea de compra y la muestra.
    bool Esta(qint64 intLinea);
    Recordset GetReg();

    /// "Aceptar Comprobante" y "&Salir".
    void AceptarComprobante();
    void Salir();

protected:
    void Pulsado(int indice) override;
    void PrimeraActivacion() override;

private:
    /// Con el controlador consultando: liga otra vez y pulsa "&Agregar" (conjunto nuevo).
    void Empezar();
    /// Lo común de CargarDatos y CargarDatosCompras (`compras`: la línea de compra).
    void Cargar(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& monto, const QString& strLetra,
                const QString& strPrefijo, const QString& strNumero, const QString& strAlicuota, int intTipoComprobante,
                const QDate& dteDDJJ, const QDate& dteFechas, double sngPjeOperacion, bool compras);
    /// Letra, punto de venta, número y tipo escritos en la caja.
    void CargarNumeracion(const QString& strLetra, const QString& strPrefijo, const QString& strNumero, int intTipoComprobante);
    /// Gravado e IVA de un total con IVA (letra distinta de "C").
    void RepartirTotal(const Importe& total, const Importe& pje);
    /// Oculta la ventana (y su marco dentro de la ventana principal).
    void Ocultar();
    /// Solo "Aceptar Comprobante" y "&Salir" a la vista.
    void SoloAceptarYSalir();
    /// El comprobante ya está en el libro: aviso (no detiene nada).
    void AvisarDuplicado();
    DestinoIva* Destino();
    /// Un importe en su cuadro y su columna; el cuadro de la columna que no está en la ventana, solo la columna.
    void Poner(int indice, const Importe& valor) { EscribirImporte(indice, valor); }

    DestinoIva* destino_ = nullptr;
    std::unique_ptr<DestinoIva> destinoCaja_;
    std::unique_ptr<DestinoIva> destinoCobranza_;
};
