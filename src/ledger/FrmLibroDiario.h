#pragma once
// FrmLibroDiario ("Libro Diario", ítem "Diario General" de Contabilidad, mnuLibroDiario).
//
// El período, "Libro" (TxtData 0), "Folio" (1), "Renumerar Asiento desde" (2), "Ejercicio" (3) y
// las casillas "Resumido" (ChkData 0) y "Unificado" (1). "Imprimir" sin "Resumido" pide el diario
// (clsContabilidad::GetLibroDiario con el libro como lngFolio y el folio como lngdiario; los
// cuadros vacíos valen 0); con "Resumido", el resumen (o el unificado) con el folio como lngFolio
// y el libro como lngdiario, que tienen que ser números enteros.
#include "ledger/FrmLibro.h"

class QCheckBox;
class QLineEdit;

class FrmLibroDiario : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmLibroDiario(QWidget* padre = nullptr);

    enum Cuadro : int { Libro = 0, Folio, Renumerar, Ejercicio };
    QLineEdit* Txt(int i) const { return form_.TxtData.at(size_t(i)); }
    QCheckBox* Chk(int i) const { return form_.ChkData.at(size_t(i)); }

protected:
    void Imprimir() override;
};
