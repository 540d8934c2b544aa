#pragma once
// FrmCheques ("Carga de Cheques"): los cheques de terceros que recibe un comprobante. La abren por su
// nombre la ventana de caja (recibos y minutas), la de cobranzas (TxtCob "1") y la forma de pago
// (TxtCob o "Tag" "FP"). Los cheques se cargan en la grilla, uno por renglón desde la fila 1, y cada
// celda que el usuario deja pasa al lote de su ClsCheques por la clave de su columna. "Aceptar
// Cheques" entrega el lote a quien la abrió (ReceptorCheques de VentanasDeCaja.h, buscado por el
// nombre que corresponde a TxtCob/Tag) y la oculta; cerrarla con la cruz también la oculta mientras
// "blnDescargar" (propiedad Qt) sea false y haya algo cargado con la ventana que la abrió todavía
// abierta: los cheques quedan para la próxima vez hasta que se graba el comprobante. Después de grabar su comprobante, la caja llama a grabar (ChequesDeCaja) dentro de
// su transacción y la suelta después del Commit.
//
// Grilla fgrData(0): 0 BancoId (cualquier tecla abre la búsqueda de bancos; una línea de código de 29
// caracteres llena banco, sucursal y número), 1 Sucursal, 2 NroCheque, 3 FCheque, 4 FVto, 5 Importe,
// 6 CUITLibrador, 7 ParaDepositar (casilla) u "Oficina" (ZonaId) con optChequeOffice.
// "Importar Planilla" lee la primera hoja de un .xls: cada fila cuya primera columna es un número va a
// la grilla con sus siete primeras columnas (llegan al lote cuando se editan sus celdas).
//
// Opciones de la instalación que lee (todas apagadas por omisión): optGuaranteeCheques (la casilla
// "Cheque en Garantía"), optChequeOffice (la columna "Oficina"), optNoBankLookup (sin búsqueda de
// bancos al tipear), optDuplicateChequeWarning (aviso de cheque ya ingresado), optReturnedChequeState
// (pregunta si es un cheque devuelto: estado 10), optDepositAccountOnly (la cuenta de cartera de la
// caja es la de valores a depositar).
#include "cheques/ClsCheques.h"
#include "ledger/VentanasDeCaja.h"
#include <QWidget>
#include <memory>

class Grilla;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCheques : public QWidget, public IFrmCheques, public ChequesDeCaja {
    Q_OBJECT
public:
    explicit FrmCheques(QWidget* padre = nullptr);
    ~FrmCheques() override;

    // ---- IFrmCheques
    QComboBox* Cmb(int indice) override { return indice == 0 ? cmb_ : nullptr; }
    QLineEdit* TxtCob() override { return txtCob_; }

    // ---- ChequesDeCaja
    /// Graba el lote con el comprobante, su fecha y la cuenta elegida en Cmb(0) (la parte no pasa: los
    /// cheques recibidos van con Clienteid 0). Dentro de la transacción de la caja; lanza su falla.
    void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) override;
    /// Nada: esta ventana no entrega cheques de cartera.
    void ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) override;

    // ---- controles
    Grilla* fgrData(int indice) const { return indice == 0 ? grilla_ : nullptr; }
    QCheckBox* Chk(int indice) const { return indice == 0 ? garantia_ : nullptr; }
    QPushButton* CmdABM(int indice) const { return indice == 0 ? importar_ : indice == 10 ? aceptar_ : nullptr; }
    QLineEdit* TxtAux1() const { return aux1_; }
    QLineEdit* TxtAux2() const { return aux2_; }
    ClsCheques& Cheques() { return *cheques_; }

    // ---- manejadores (los eventos de la grilla y los botones; las pruebas los llaman igual)
    void fgrData_KeyPressEdit(int fila, int col, int& tecla);
    void fgrData_AfterEdit(int fila, int col);
    void CmdABM_Click(int indice);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Aceptar();
    void Importar();
    void EditadoBanco(int fila);
    void EditadoSucursal(int fila);
    void EditadoNumero(int fila);
    void EditadoFecha(int fila, int col);
    void EditadoDepositar(int fila);
    /// ¿Hay cheques en el lote o algo escrito en la grilla?
    bool TieneCheques() const;
    /// La ventana abierta que recibe los cheques según TxtCob/Tag (nullptr si no está).
    ReceptorCheques* Receptor(QString* nombre) const;

    std::unique_ptr<ClsCheques> cheques_;
    Grilla* grilla_ = nullptr;
    QComboBox* cmb_ = nullptr;
    QCheckBox* garantia_ = nullptr;
    QPushButton* importar_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QLineEdit* aux1_ = nullptr;
    QLineEdit* aux2_ = nullptr;
    QLineEdit* txtCob_ = nullptr;
    bool oficina_ = false;
};
