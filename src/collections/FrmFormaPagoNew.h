#pragma once
// FrmFormaPagoNew ("Forma de Pago"): el diálogo modal en que el cajero reúne, contra un importe a
// pagar, efectivo, cheques de terceros y cupones de tarjeta; muestra lo que falta o el vuelto y deja
// a quien lo abrió el vuelto, el detalle del pago y lo que toma cada cuenta. Las cuentas son las de
// basFormaPago.
//
// Quien lo abre pone el importe en vntFormaPagoValor y el título en vntFormaPagoTitulo, lo muestra
// modal y después lee vntFormaPagoValor: "Cancel" si se canceló; si no, el saldo ("0" o el vuelto).
// "&Aceptar" solo lo oculta: quien lo abrió lee TxtDetalle() y GetCuentasSaldos() y lo cierra. Ningún
// ítem del menú lo abre: se abre por su nombre (derecho de mnuMovCaja).
//
// Las ventanas de cheques ("FrmCheques" con TxtCob "FP", "FrmChequesPropios" con Tag "FP") lo llaman
// por FrmFormaPagoNew::Instancia() con ObtieneValoresCheques / ObtieneValoresChequesPropios.
//
// Opciones del usuario: 31 la cuenta de caja, 30 el formato de los importes, 23 "S" = cheques sin el
// nombre del banco en el detalle.
#include "collections/basFormaPago.h"
#include "core/datos/Recordset.h"
#include "ledger/VentanasDeCaja.h"
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <array>

class Grilla;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmFormaPagoNew : public QDialog, public ReceptorCheques {
    Q_OBJECT
public:
    explicit FrmFormaPagoNew(QWidget* padre = nullptr);
    ~FrmFormaPagoNew() override;

    /// Entrada: el importe a pagar (número o texto). Salida: "Cancel" o el texto del saldo.
    static inline QVariant vntFormaPagoValor;
    /// Entrada: el título que muestra Label(1).
    static inline QVariant vntFormaPagoTitulo;
    /// El diálogo abierto, o nullptr.
    static FrmFormaPagoNew* Instancia();

    /// Los cheques de terceros aceptados en la ventana de cheques (IMPORTE, bancoId, nroCheque).
    void ObtieneValoresCheques(Recordset rs) override;
    /// Los cupones aceptados en la ventana de cheques propios (IMPORTE, cuentacontableid, nroCheque).
    void ObtieneValoresChequesPropios(Recordset rs) override;
    /// Una fila por línea de pago: CuentaContableId e Importe.
    Recordset GetCuentasSaldos() const;

    /// El detalle del pago (un renglón por ítem).
    QString TxtDetalle() const;
    QLineEdit* DbEfectivo() const { return dbEfectivo_; }
    QLabel* LblValor(int i) const { return lblValor_.at(size_t(i)); }
    QLabel* Label(int i) const { return i == 1 ? label1_ : label2_; }
    Grilla* FG1() const { return fg1_; }
    QPushButton* Cmd(int i) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Armar();
    void CargarGrilla();
    void MostrarSaldo();
    void Cheques();
    void Tarjetas();
    void Aceptar();
    void Cancelar();
    void DescargarCheques();
    void AgregarDetalle(const QString& renglon);
    Importe Efectivo() const;
    QString FormatoImporte() const;

    QLineEdit* dbEfectivo_ = nullptr;
    std::array<QLabel*, 4> lblValor_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    Grilla* fg1_ = nullptr;
    Grilla* fgTarjetas_ = nullptr;
    QPlainTextEdit* txtDetalle_ = nullptr;
    std::array<QPushButton*, 9> cmd_{};
    Recordset rsCheques_, rsCupones_;
    Importe aPagar_, cheques_, cupones_, saldo_;
    bool armando_ = false;
};
