#pragma once
// FrmIVAComun: lo que comparten las dos ventanas "Carga de Comprobantes de IVA" (la que abre la
// caja en un renglón de IVA, FrmIVA, y la del menú IVA, FrmIVAABM): la disposición de los controles,
// la liga con el controlador (clsABM sobre clsIVA), las reglas de los campos y las búsquedas.
//
// Controles (índices de los grupos del controlador):
//   marco FraData(0) "Datos del Titular del Comprobante": la parte (número de cuenta y nombre,
//   cuadros de búsqueda propios: el id queda en su "Tag"), TxtData CUIT, Ing.Br, letra, punto de
//   venta y número, el combo CmbData(0) del tipo de comprobante, DTPData(0) "Fecha" y DTPData(1)
//   "Mes IVA" (yyyyMM), la cuenta (código y nombre, cuadros de búsqueda de cuentas de tipo "IVA");
//   en la ventana del menú además "Comprobante Afectado" (un comprobante de caja), "Asiento" y
//   DTPData(2) "F.Carga".
//   marco FraData(1) "Datos de Totales del Comprobante": retenciones, exento, no gravado,
//   monotributo, gravado, IVA inscripto y no inscripto, percepciones, impuesto interno, total, la
//   segunda alícuota, CAI, litros, el cuadro "Comprobante Afectado"/"Precio x Litro" (sin ligar: se
//   escribe al dejarlo) y las casillas "Canje" y "Bienes de Uso".
//   Botones CmdABM 0 a 9 del controlador y el 10 propio de cada ventana.
//
// La parte: la elegida en la búsqueda (o la que carga la caja) deja en la fila su id, su nombre, su CUIT
// y su número de ingresos brutos, los mismos que muestran los cuadros (TomarParte); el número se
// guarda como texto, con sus ceros. Una búsqueda cancelada deja a la vista la parte que la fila tiene.
//
// Reglas de los campos (las dos ventanas): dejar el CUIT controla su dígito verificador ("CUIT mal
// ingresado" y el cuadro vacío); dejar "Gravado" con alícuota calcula el IVA; dejar cualquier
// importe recalcula el Total (clsIVA::CalcularTotal). La ventana de caja agrega la aritmética de la
// segunda alícuota (base, IVA, subtotal y total del comprobante) y la lista de alícuotas en los
// cuadros de alícuota.
//
// Opciones de la instalación (apagadas por omisión): OpcionIVACanjeYBienesUso (las casillas a la
// vista), OpcionIVAMarcaBienesUso ("Bienes de Uso" escribe BienUso), OpcionIVAComprobanteAfectado
// (el cuadro se llama "Comprobante Afectado" y escribe Comprobante; si no, "Precio x Litro" y
// PrecioComb), OpcionIVAComprobanteEnPrecioLitro ("Precio x Litro" que escribe Comprobante),
// OpcionIVAImpuestoDebitosCreditos, OpcionIVAPercepcionIBUnica (los rótulos de cada ventana).
#include "core/abm/FormularioABM.h"
#include "core/base/Importe.h"
#include "vat/clsIVA.h"
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmIVAComun : public QWidget {
    Q_OBJECT
public:
    /// Los cuadros ligados TxtData, por su índice.
    enum Cuadro {
        TxtCuit, TxtIngBrutos, TxtLetra, TxtPrefijo, TxtNro,
        TxtRIngBrutosPje, TxtRIngBrutos, TxtRGananciasPje, TxtRGanancias,
        TxtExento, TxtNoGravado, TxtMonotributo, TxtGravado,
        TxtRIVAPje, TxtRIVA, TxtIVAInscPje, TxtIVAInsc, TxtIVANoInscPje, TxtIVANoInsc,
        TxtPercepIVA, TxtImpInterno, TxtPercepIB, TxtPrecio, TxtTotal,
        TxtIVADifPje, TxtIVADif, TxtCAI, TxtLitros,
        TxtAsiento   // solo la ventana del menú
    };
    /// Los cuadros de búsqueda propios.
    enum Busqueda { BusParteNro, BusParteNombre, BusCuentaCodigo, BusCuentaNombre, BusComprobanteCaja };

    ~FrmIVAComun() override;

    /// El conjunto de filas que se está cargando (lo leen las ventanas de caja).
    std::unique_ptr<clsIVA> mobjRecurso;

    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    QLineEdit* Txt(int indice) const { return form_.TxtData.at(size_t(indice)); }
    QLineEdit* Buscar(int indice) const { return buscar_.at(size_t(indice)); }
    /// Txta(0) base de la segunda alícuota, Txta(1) su subtotal, Txta(2) total del comprobante.
    QLineEdit* Txta(int indice) { return txta_.at(size_t(indice)); }
    /// El cuadro "Comprobante Afectado" / "Precio x Litro" de los totales.
    QLineEdit* TxtComprobante() const { return txtComprobante_; }
    QComboBox* CmbTipo() const { return form_.CmbData.at(0); }
    QDateEdit* DtpFecha() const { return form_.DTPData.at(0); }
    QDateEdit* DtpMes() const { return form_.DTPData.at(1); }
    QCheckBox* ChkCanje() const { return form_.ChkData.at(0); }
    QCheckBox* ChkBienUso() const { return form_.ChkData.at(1); }
    QPushButton* Boton(int indice) const { return form_.CmdABM.at(size_t(indice)); }
    /// Rótulo de un control (el de su izquierda) o de una etiqueta suelta por su nombre de objeto.
    QLabel* Rotulo(QWidget* control) const;
    QLabel* Etiqueta(const QString& nombre) const;

protected:
    /// `menu`: la ventana del menú (FrmIVAABM); si no, la de caja.
    FrmIVAComun(bool menu, QWidget* padre);

    /// Crea la clase si falta, llena el combo de orden y liga el controlador (la primera vez y cada
    /// vez que la caja vuelve a llenar la ventana).
    void Ligar();
    /// Un botón de la fila: cada ventana decide.
    virtual void Pulsado(int indice) = 0;
    /// Muestra en los cuadros sin ligar la fila que el controlador acaba de mostrar.
    virtual void Mostrada();
    /// Un botón como lo atiende el controlador.
    void PulsarControlador(int indice);

    // ---- reglas de los campos
    /// Dejar un control ligado.
    void AlDejar(const QString& grupo, int indice);
    /// Dejar un cuadro de importe: IVA de "Gravado", aritmética de la segunda alícuota, Total.
    void ImporteDejado(int indice);
    /// Total de la fila a la vista (y, en la de caja, subtotal y total del comprobante).
    void RecalcularTotal();
    /// Escribe un importe en su cuadro ("##,###,##0.00") y en su columna.
    void EscribirImporte(int indice, const Importe& valor);
    /// El número escrito en un cuadro (sin separadores de miles; vacío = 0).
    /// El cuadro "Comprobante Afectado" / "Precio x Litro" con lo que la fila tiene.
    void MostrarPrecioLitro();
    static Importe NumeroDe(const QLineEdit* t);
    /// La segunda alícuota (solo la ventana de caja): base, IVA, subtotal y total del comprobante.
    void SegundaAlicuota(bool desdeBase);
    /// Los controles de una fila nueva que hacen las dos ventanas: letra vacía y punto de venta 0 si
    /// faltan; número, tipo (con `conTipo`), fecha, mes de IVA y mes abierto. false con el mensaje.
    bool ControlarComprobante(bool conTipo);
    /// Una parte sin registrar necesita un CUIT válido; false con el mensaje.
    bool ControlarCuit();
    /// El tipo de comprobante en el combo (por su id).
    void MostrarTipo(qint64 tipoId);

    // ---- búsquedas
    void TeclaBusqueda(int indice, const QString& tecla);
    void BuscarParte(bool porNombre, const QString& tecla);
    void BuscarCuenta(bool porNombre, const QString& tecla);
    void BuscarAlicuota(QLineEdit* cuadro, const QString& tecla);
    /// Comprobante de caja elegido en "Comprobante Afectado" (ventana del menú).
    void BuscarComprobanteCaja(const QString& tecla);
    /// El número y el nombre de una parte registrada en sus cuadros (el id en sus "Tag"); la fila no
    /// cambia.
    void MostrarParte(qint64 clienteId);
    /// La parte elegida (por su búsqueda o por quien carga la ventana): la fila toma su id y, si está
    /// en el padrón, lo que los cuadros muestran de ella, el nombre, el CUIT y el número de ingresos
    /// brutos, tal como se ven. true si la parte está en el padrón.
    bool TomarParte(qint64 clienteId);
    /// Escribe un texto en un cuadro ligado y en su columna: la fila graba lo que el cuadro muestra.
    void EscribirTexto(int indice, const QString& texto);
    /// La cuenta en sus dos cuadros (tags = id).
    void MostrarCuenta(qint64 cuentaId);
    /// Limpia los cuadros sin ligar (búsquedas, segunda alícuota, comprobante afectado).
    void LimpiarSueltos();

    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* e) override;
    /// Primera vez que se muestra.
    virtual void PrimeraActivacion() = 0;

    const bool menu_;
    FormularioABM form_;
    std::unique_ptr<clsABM> abm_;
    std::array<QLineEdit*, 5> buscar_{};
    std::array<QLineEdit*, 3> txta_{};
    QLineEdit* txtComprobante_ = nullptr;
    QLineEdit* aux3_ = nullptr;
    QLineEdit* aux4_ = nullptr;
    bool activada_ = false;
    bool ligada_ = false;
};
