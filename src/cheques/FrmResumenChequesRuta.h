#pragma once
// FrmResumenChequesRuta ("Consulta de Cheques ", menú "Ruta de Cheques"): imprime el recorrido de
// los cheques por los comprobantes de caja (ClsChequesUp::GetListadoChequesRuta, reporte 216). Con
// "-- T O D O S --" en "Estado" lista los cargados entre "Desde" y "Hasta"; con un estado, los de
// terceros en ese estado sin mirar las fechas. "Numero" elige un cheque.
#include "cheques/ClsChequesUp.h"
#include "ledger/FrmLibro.h"

class QComboBox;

class FrmResumenChequesRuta : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmResumenChequesRuta(QWidget* padre = nullptr);
    QComboBox* CmbEstado() const { return form_.CmbData.at(0); }
    QLineEdit* TxtNumero() const { return form_.TxtData.at(0); }

protected:
    void Imprimir() override;

private:
    ClsChequesUp cheques_;
};
