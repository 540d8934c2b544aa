#pragma once
// FrmResumenCheques ("Consulta de Cheques", menú "Resúmen Cheques de Terceros"): imprime la cartera
// de cheques recibidos (ClsCheques::GetListadoCheques, reporte 209) por "Cartera", "Estado" y las
// tres fechas "Vencimiento Hasta", "Cartera a Fecha" y "Cartera A Vencer" (01/01/1900 = vacía).
#include "cheques/ClsCheques.h"
#include "ledger/FrmLibro.h"

class QCheckBox;
class QComboBox;

class FrmResumenCheques : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmResumenCheques(QWidget* padre = nullptr);
    QComboBox* CmbCartera() const { return form_.CmbData.at(0); }
    QComboBox* CmbEstado() const { return form_.CmbData.at(1); }
    QCheckBox* ChkCierre() const { return form_.ChkData.at(0); }
    QDateEdit* DtpVencimiento() const { return form_.DTPData.at(0); }
    QDateEdit* DtpAFecha() const { return form_.DTPData.at(1); }
    QDateEdit* DtpAVencer() const { return form_.DTPData.at(2); }

protected:
    void Imprimir() override;

private:
    ClsCheques cheques_;
};
