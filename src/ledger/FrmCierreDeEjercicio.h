#pragma once
// FrmCierreDeEjercicio ("Cierre de Ejercicio Contable", ítem "Cierre de Ejercicio" de Contabilidad,
// mnuCierreEjercicio).
//
// "Fecha de Cierre" (DTPData 1, hoy al abrir), las cuentas que reciben el resultado positivo
// (TxtData 0) y el negativo (TxtData 1) y la casilla "Generar asiento de cierre de cuentas
// patrimoniales" (Chkdata 0). Toda tecla en un cuadro de cuenta abre la búsqueda del plan por nombre
// con esa tecla (la tecla no se escribe); la cuenta elegida muestra su nombre, guarda su id en el Tag
// y la ventana guarda su código. "Generar" (CmdData 1) pide clsContabilidad::CierreEjercicio, sin
// preguntar: los diarios que muestra son la respuesta. "Salir" (CmdData 2) cierra.
#include "ledger/FrmLibro.h"

class QCheckBox;
class QLineEdit;

class FrmCierreDeEjercicio : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmCierreDeEjercicio(QWidget* padre = nullptr);

    enum Cuadro : int { ResultadoPositivo = 0, ResultadoNegativo = 1 };
    QDateEdit* Fecha() const { return form_.DTPData.at(1); }
    QLineEdit* Cuenta(int i) const { return form_.TxtData.at(size_t(i)); }
    QCheckBox* Chk(int i) const { return form_.ChkData.at(size_t(i)); }
    /// El código de la cuenta elegida en el cuadro `i`.
    QString Codigo(int i) const { return codigos_[i]; }

protected:
    void Imprimir() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QString codigos_[2];
};
