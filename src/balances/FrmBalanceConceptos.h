#pragma once
// FrmBalanceConceptos ("Balance de Conceptos"): la ventana del balance de conceptos. Ningún ítem del
// menú la abre: se abre por su nombre desde la caja de comandos de las utilidades y la gobierna el
// derecho de "Balance de Sumas y Saldos" (mnuBalance).
//
// Arriba (FraData 2) "Hasta Fecha" (DTPData 1, hoy) y "Imprimir cuentas en cero" (ChkData 0); abajo
// (FraData 0) "Imprimir" (CmdData 1: clsContabilidad::GetBalanceConceptos, con su avance en la
// ventana de progreso del programa) y "Salir" (CmdData 2).
#include "ledger/FrmLibro.h"

class QCheckBox;

class FrmBalanceConceptos : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmBalanceConceptos(QWidget* padre = nullptr);
    QCheckBox* CuentasEnCero() const { return form_.ChkData.at(0); }

protected:
    void Imprimir() override;
};
