#pragma once
// FrmResumenChequesPropios ("Consulta de Cheques Propios", menú "Resúmen Cheques Propios"): imprime
// los cheques propios de una cuenta bancaria o de todas. Con "Listado Para Cierre" los que vencen
// desde el primer vencimiento (ClsCheques::GetListadoChequesPropiosVto, reporte 207); si no, por
// período de vencimiento ("Totalizar por", ClsCheques::GetListadoChequesPropiosDH, reporte 224).
// "Planilla Bancos" (oculto) muestra los saldos de las cuentas bancarias en la ventana de grilla.
// Opción: optChequeDepositKind muestra "Tipo de Cheque".
#include "cheques/ClsCheques.h"
#include "ledger/FrmLibro.h"

class QCheckBox;
class QComboBox;

class FrmResumenChequesPropios : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmResumenChequesPropios(QWidget* padre = nullptr);
    QComboBox* CmbCuenta() const { return form_.CmbData.at(0); }
    QComboBox* CmbCorte() const { return form_.CmbData.at(1); }
    QComboBox* CmbTipo() const { return form_.CmbData.at(2); }
    QCheckBox* ChkCierre() const { return form_.ChkData.at(0); }
    QCheckBox* ChkNoConciliados() const { return form_.ChkData.at(1); }
    QDateEdit* DtpEmisionDesde() const { return form_.DTPData.at(0); }
    QDateEdit* DtpEmisionHasta() const { return form_.DTPData.at(1); }
    QDateEdit* DtpVtoDesde() const { return form_.DTPData.at(2); }
    QDateEdit* DtpVtoHasta() const { return form_.DTPData.at(3); }
    /// "Detalle de Vencimientos" (0), "Impresion Masiva" (3, oculto), "Planilla Bancos" (4, oculto).
    QPushButton* CmdPlanillaBancos() const { return CmdData.at(4); }

protected:
    void Imprimir() override;

private:
    void PlanillaBancos();
    ClsCheques cheques_;
};
