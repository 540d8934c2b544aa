#pragma once
// FrmConcilia ("Conciliación", ítem "Conciliación de Movimientos" de Contabilidad, mnuConciliacion).
//
// El período ("Desde" y "Hasta", los dos hoy al abrir), "Prefijo Asiento" (cmbdata 0: "-- T O D O S
// --" y las secciones de PrefijosSecciones), "Nro Asiento" (TxtData 1), "Nro Planilla" (TxtData 0),
// "Categoria" (cmbdata 2: la cuenta contable de cada categoría), "Usuario" (cmbdata 1: los usuarios
// con comprobantes de caja con InstFiltroUsuarioCaja; si no, oculto en "Todos"), las casillas
// "Imprimir Resúmen Global" (chkData 0) e "Imprimir Resumido" (1) y las opciones "Resúmen Mensual",
// "Por Fecha" y "Por Número de Asiento" (OpDATA 0 a 2). "Imprimir" (CmdData 0) muestra en orden:
//  1. con una sección elegida: el diario resumido en una línea por cuenta (76, 65 por fecha) con
//     "Imprimir Resumido"; si no, el diario resumido (64), los renglones del diario (66), la cuenta
//     corriente (152) y el IVA (252) de la misma selección;
//  2. siempre, la cuenta corriente contra el diario por cuenta de categoría (166);
//  3. con "Imprimir Resúmen Global": los ingresos por zona (108) con InstResumenConceptos, si no los
//     saldos de cuenta corriente contra los contables (167);
//  4. con InstResumenConceptos y una sección menor que 20: los ingresos por concepto (72).
// Cada reporte recibe lo leído de la ventana (el diario que pasa a 1 el asiento de las planillas lo
// hace en su copia). Una lista de planillas mal escrita es su mensaje y no se imprime nada; un
// reporte sin filas lo dice y la serie sigue; los de cuenta corriente e IVA son rutinas de sus
// módulos (basConciliacion) y se saltean mientras no estén.
#include "ledger/FrmLibro.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class FrmConcilia : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmConcilia(QWidget* padre = nullptr);

    enum Lista : int { Prefijo = 0, Usuario = 1, Categoria = 2 };
    enum Cuadro : int { NroPlanilla = 0, NroAsiento = 1 };
    enum Casilla : int { ResumenGlobal = 0, Resumido = 1 };
    enum Agrupado : int { ResumenMensual = 0, PorFecha = 1, PorNumeroAsiento = 2 };

    QComboBox* Cmb(int i) const { return form_.CmbData.at(size_t(i)); }
    QLineEdit* Txt(int i) const { return form_.TxtData.at(size_t(i)); }
    QCheckBox* Chk(int i) const { return form_.ChkData.at(size_t(i)); }
    QRadioButton* Op(int i) const { return form_.OptData.at(size_t(i)); }

protected:
    void Imprimir() override;
};
