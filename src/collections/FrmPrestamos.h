#pragma once
// Las dos ventanas de préstamos del menú "Prestamos": FrmPrestamosCalc ("Calculador de cuotas":
// cuota francesa y cuadro de marcha de un monto, una tasa anual y una cantidad de cuotas) y
// frmPrestamosLiq ("Liquidacion de Prestamos": la cuota siguiente de cada préstamo con saldo en la
// última liquidación, exportable, y su grabación como una liquidación nueva con fecha de pago).
#include <QWidget>

class Grilla;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPrestamosCalc : public QWidget {
    Q_OBJECT
public:
    explicit FrmPrestamosCalc(QWidget* padre = nullptr);
    /// Cuota francesa (tasa vuelve mensual); la muestra y llena el cuadro de marcha.
    double CalcularCuotaFrances(double monto, double& tasa, int CUOTAS);

    QLineEdit* TxtMonto() const { return txt_[0]; }
    QLineEdit* TxtTasa() const { return txt_[1]; }
    QLineEdit* TxtCuotas() const { return txt_[2]; }
    QPushButton* CmdCalcular() const { return calcular_; }
    QLabel* LblCuota() const { return cuota_; }
    Grilla* Grid() const { return grilla_; }

private:
    void Calcular();
    QLineEdit* txt_[3] = {};
    QPushButton* calcular_ = nullptr;
    QLabel* cuota_ = nullptr;
    Grilla* grilla_ = nullptr;
};

class frmPrestamosLiq : public QWidget {
    Q_OBJECT
public:
    explicit frmPrestamosLiq(QWidget* padre = nullptr);
    /// Cuota francesa y la cuota `cuotaC` del cuadro: su interés, su capital y el saldo después.
    double CalcularCuotaFrances(double monto, double& tasa, int CUOTAS, int cuotaC, double& interes, double& capital,
                                double& saldo);

    QPushButton* Command(const QString& texto) const;
    Grilla* Grid() const { return grilla_; }

private:
    void Calcular();
    void Grabar();
    void Exportar();
    Grilla* grilla_ = nullptr;
};
