#pragma once
// FrmChequesBusqueda ("Carga de Cehques"): la elección de cheques de terceros de la cartera para
// entregarlos con un comprobante. La abre la caja por su nombre: con "Tag" vacío desde "Cheques de
// Terceros" en una orden de pago (los cheques en cartera, estado 1, después de fijarle
// "sngDiferencia", lo que falta cubrir, y el texto de Txt(5)); con "Tag" "REC" al tipear un renglón
// en la cuenta de cheques rechazados (los entregados, estado 2, que vuelven rechazados). Con
// optSiblingPortfolio la lista suma los de la base hermana, con "*" antes del banco.
//
// Marco de búsqueda: Txt(0) banco (una tecla abre la búsqueda de bancos: "Tag" del cuadro el id,
// texto el código), Txt(1) sucursal, Txt(2) número, DTP(0) emisión y DTP(1) pago ("01/01/1900" = sin
// filtro), Txt(3) importe, Txt(4) CUIT del librador, "Buscar Cheques" (CmdABM(0)). Grilla de elección
// fgrData(0): banco, sucursal, número, emisión, pago, importe, CUIT, Seleccion (casilla, la única
// columna que se edita), CarteraChequeId, Clienteid. Cada casilla marcada suma su cheque a la
// elección (que solo crece: desmarcar no lo saca). "Aceptar Búsqueda" (CmdABM(2)) muestra los
// elegidos en fgrData(1) y en Txt(5) lo que falta cubrir; Suprimir en una fila de fgrData(1) saca
// ese cheque. "Aceptar Cheques" (CmdABM(1)) entrega el lote a la caja (ReceptorCheques:
// CargarChequesCartera, o CargarChequesRechazados con "REC") y la oculta. Después de grabar su
// comprobante, la caja llama a ActualizarCartera dentro de su transacción.
#include "cheques/ClsCheques.h"
#include "ledger/VentanasDeCaja.h"
#include <QWidget>
#include <memory>

class Grilla;
class QDateEdit;
class QLineEdit;
class QPushButton;

class FrmChequesBusqueda : public QWidget, public IFrmCheques, public ChequesDeCaja {
    Q_OBJECT
public:
    explicit FrmChequesBusqueda(QWidget* padre = nullptr);
    ~FrmChequesBusqueda() override;

    // ---- IFrmCheques
    QComboBox* Cmb(int) override { return nullptr; }
    QLineEdit* TxtCob() override { return nullptr; }

    // ---- ChequesDeCaja
    /// Nada: esta ventana no carga cheques nuevos.
    void grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) override;
    /// Los elegidos salen de la cartera con el comprobante y su parte: "Tag" vacío, a 2 (los devueltos
    /// a 6); "REC", a 6; otro "Tag", nada. Dentro de la transacción de quien llama; lanza su falla.
    void ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) override;

    // ---- controles
    QLineEdit* Txt(int indice) const { return indice >= 0 && indice <= 5 ? txt_[indice] : nullptr; }
    QDateEdit* DTP(int indice) const { return indice == 0 || indice == 1 ? dtp_[indice] : nullptr; }
    Grilla* fgrData(int indice) const { return indice == 0 || indice == 1 ? grilla_[indice] : nullptr; }
    QPushButton* CmdABM(int indice) const { return indice >= 0 && indice <= 2 ? boton_[indice] : nullptr; }
    ClsCheques& Cheques() { return *cheques_; }

    // ---- manejadores (los eventos de las grillas, del banco y los botones; las pruebas los llaman igual)
    /// Carga la grilla de elección con la cartera del modo.
    void Form_Activate();
    void Txt_KeyPress(int indice, int& tecla);
    void fgrData_KeyPressEdit(int indice, int fila, int col, int& tecla);
    void fgrData_AfterEdit(int indice, int fila, int col);
    void fgrData_KeyDown(int indice, int& tecla);
    void CmdABM_Click(int indice);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// El estado que lista el modo: 1 con "Tag" vacío, 2 con cualquier otro.
    int EstadoDelModo() const;
    void Cargar(const QString& condicion, const QVariantList& valores);
    void Buscar();
    void Elegir();
    void MostrarElegidos();
    void Quitar(int fila);
    void Aceptar();
    bool TieneCheques() const;

    std::unique_ptr<ClsCheques> cheques_;
    QLineEdit* txt_[6] = {};
    QDateEdit* dtp_[2] = {};
    Grilla* grilla_[2] = {};
    QPushButton* boton_[3] = {};
    QLineEdit* aux1_ = nullptr;
    QLineEdit* aux2_ = nullptr;
};
