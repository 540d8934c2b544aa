#pragma once
// FrmIntereses1 ("Cálculo de Intereses"): cobra intereses sobre los débitos vencidos de la cuenta
// corriente. "Consultar" lista en FG1 los clientes con comprobantes vencidos en el rango y su
// interés; el doble clic en un cliente trae a FG2 sus comprobantes (todos tildados) con un renglón
// de totales; se destilda o se cambia el interés de un comprobante y "Genera " crea un artículo de
// interés por comprobante tildado (códigos desde 999100000, con su precio por sublista y su stock
// por depósito) y el comprobante del cliente (mov. interno "PS", nota de débito "ND" o factura
// "FC"), todo en una transacción: si la creación del comprobante lo rechaza no queda nada.
// La creación de comprobantes y las impresiones llegan por nombre (clsFacturador::Generadores,
// clsFacturador::Impresiones); sin la primera, "Genera " queda deshabilitado.
#include <QWidget>
#include <array>

class Grilla;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmIntereses1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmIntereses1(QWidget* padre = nullptr);
    ~FrmIntereses1() override;

    QComboBox* CmbCatgorias() const { return cmbCategorias_; }
    QComboBox* Cmbiva() const { return cmbIva_; }
    QDateEdit* DTPData(int i) const { return dtp_[size_t(i)]; }
    QLineEdit* TxtData(int i) const { return txt_[size_t(i)]; }
    QRadioButton* Option(int i) const { return opt_[size_t(i - 1)]; }
    QCheckBox* ChkMismaFecha() const { return chkMisma_; }
    QPushButton* Command(int i) const { return cmd_[size_t(i - 1)]; }
    Grilla* FG1() const { return fg1_; }
    Grilla* FG2() const { return fg2_; }
    QLabel* lblInfo2() const { return lblInfo2_; }
    /// La ventana de espera mientras se genera (nula fuera de la generación).
    QDialog* VentanaEspera() const { return espera_; }

    static QString TextoAyuda();

private:
    void ArmarControles();
    void Form_Load();
    void Consultar();
    void FG1_Click();
    void FG1_DblClick();
    void FG2_Click();
    void FG2_DblClick();
    void Buscar(int indice, const QString& tecla);
    void Generar();
    void LimpiarGrillas();
    void MostrarEspera(const QString& texto);
    void CerrarEspera();
    int UltimaFilaItem() const;   // la fila anterior a la de totales (0: sin comprobantes)
    bool eventFilter(QObject* o, QEvent* e) override;

    QComboBox* cmbCategorias_ = nullptr;
    QComboBox* cmbIva_ = nullptr;
    std::array<QDateEdit*, 2> dtp_{};
    std::array<QLineEdit*, 2> txt_{};
    std::array<QLineEdit*, 4> aux_{};
    std::array<QRadioButton*, 3> opt_{};
    QCheckBox* chkMisma_ = nullptr;
    std::array<QPushButton*, 4> cmd_{};
    Grilla* fg1_ = nullptr;
    Grilla* fg2_ = nullptr;
    QLabel* lblInfo1_ = nullptr;
    QLabel* lblInfo2_ = nullptr;
    QDialog* espera_ = nullptr;
    int filaFG1_ = -1;   // el Tag de FG1: la última fila actual
};
