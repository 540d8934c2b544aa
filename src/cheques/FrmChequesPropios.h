#pragma once
// FrmChequesPropios ("Carga de Cheques"): los cheques propios y las transferencias que un comprobante
// libra sobre las cuentas bancarias de la institución, o los cupones de tarjeta de crédito que recibe.
// La abren por su nombre la caja (botón "Ch.Propios/Transf."; en un recibo también "Carga un cheque
// propio?" sobre un renglón de banco), la cobranza (TxtCob "1", "Tag" "Cupon") y la forma de pago
// ("Tag" "FP"). El modo lo da la propiedad Qt "Tag": vacía, cheques propios; "Cupon" o "FP", cupones
// (título "Cupones de Tarjeta de Crédito", columna "Nro Cupón", sin las fechas, el CUIT ni la casilla;
// nada va a la cartera).
//
// Grilla fgrData(0), un cheque por renglón desde la fila 1: 0 CuentaContableId (cualquier tecla abre
// la búsqueda de cuentas bancarias: la celda muestra el nombre, el lote guarda el id, y se proponen
// el próximo número de la cuenta o el de arriba más uno en la misma cuenta, la emisión de ayer, o de
// hoy con optOwnChequeToday, y el beneficiario de la caja), 1 NroCheque (una tecla ofrece los números
// libres de las chequeras en uso de la cuenta, "Nro Cheques"), 2 FCheque, 3 FVto, 4 Importe,
// 5 CUITLibrador, 6 ParaDepositar (casilla), 7 ClienteCtaBancariaId ("SI"; con optChequeDepositKind
// "Tipo": Financiero, Producción o Retiro, que también va a ParaDepositar). "e-cheqs" (Chk(0)): no se
// propone número y la cuenta no avanza su próximo número al grabar.
//
// "Aceptar Cheques" entrega el lote a quien la abrió (ReceptorCheques: la caja o la cobranza,
// CargarChequesPropios; la forma de pago, ObtieneValoresChequesPropios; TxtCob "FP", a nadie) y la
// oculta. Después de grabar su comprobante, la caja llama a grabar dentro de su transacción.
//
// Opciones de la instalación que lee (todas apagadas por omisión): optOwnChequeToday,
// optOwnChequeFlagYes (la columna 7 propone "SI"), optChequeDepositKind.
#include "cheques/ClsCheques.h"
#include "ledger/VentanasDeCaja.h"
#include <QWidget>
#include <memory>

class Grilla;
class QCheckBox;
class QLineEdit;
class QPushButton;

class FrmChequesPropios : public QWidget, public IFrmCheques, public ChequesDeCaja {
    Q_OBJECT
public:
    explicit FrmChequesPropios(QWidget* padre = nullptr);
    ~FrmChequesPropios() override;

    // ---- IFrmCheques
    QComboBox* Cmb(int) override { return nullptr; }
    QLineEdit* TxtCob() override { return txtCob_; }

    // ---- ChequesDeCaja
    /// Cheques propios: el lote entra a la cartera con el comprobante y su fecha (parte 0, sin cuenta
    /// de cartera; con "e-cheqs" la cuenta no avanza su número). Cupones: nada. Dentro de la
    /// transacción de quien llama; lanza su falla.
    void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) override;
    /// Nada: esta ventana no entrega cheques de cartera.
    void ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) override;

    // ---- controles
    Grilla* fgrData(int indice) const { return indice == 0 ? grilla_ : nullptr; }
    QCheckBox* Chk(int indice) const { return indice == 0 ? echeq_ : nullptr; }
    QPushButton* CmdABM(int indice) const { return indice == 10 ? aceptar_ : nullptr; }
    QLineEdit* TxtAux(int indice) const;
    ClsCheques& Cheques() { return *cheques_; }
    /// ¿Carga cupones ("Tag" "Cupon" o "FP")?
    bool Cupones() const;

    // ---- manejadores (los eventos de la grilla y los botones; las pruebas los llaman igual)
    /// Aplica el modo del "Tag" (lo fija quien la abre antes de mostrarla).
    void Form_Activate();
    void fgrData_KeyPressEdit(int fila, int col, int& tecla);
    void fgrData_AfterEdit(int fila, int col);
    /// La celda que se deja (la actual de la grilla).
    void fgrData_LeaveCell();
    void CmdABM_Click(int indice);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ElegirCuenta(int fila, int tecla);
    /// true si ofreció la lista de números libres.
    bool ElegirNumeroDeChequera(int fila);
    /// El CUIT de la parte elegida en la caja que abrió la ventana; vacío sin parte del padrón.
    QString CuitDeLaParte() const;
    void EditadoTipo(int fila);
    void Aceptar();
    bool TieneCheques() const;
    /// La ventana que recibe los cheques según Tag/TxtCob; vacío = ninguna (TxtCob "FP").
    QString NombreReceptor() const;

    std::unique_ptr<ClsCheques> cheques_;
    Grilla* grilla_ = nullptr;
    QCheckBox* echeq_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QLineEdit* aux_[4] = {};
    QLineEdit* txtCob_ = nullptr;
    bool tipoDeposito_ = false;
};
