#pragma once
// FrmBalance ("Balance de Sumas y Saldos", ítem del mismo nombre de Contabilidad, mnuBalance): la
// ventana de donde se imprimen los balances de sumas y saldos.
//
// Arriba (FraData 2) "Hasta Fecha" (DTPData 1, hoy) y las casillas "Imprimir cuentas en cero"
// (ChkData 0), "Imprimir balance contador" (1), "Incluir asiento de cierre" (3), "Dolares" (6), "Con
// fecha desde" (5, con la fecha desde DTPData 0 a su lado: deshabilitada mientras no se tilda, empieza
// en el primero del mes), "Excluir Asientos de Ajuste por Inflacion" (7, tildada), "Excluir Asientos
// de Ajuste Impositivo" (8, tildada) y "Presupuestado" (9); abajo (FraData 0) "No Mostrar Acumulado"
// (2), "Unificado" (4; "Costos" con instBalanceCentroCostos) y los botones "Imprimir" (CmdData 1) y
// "Salir" (2).
//
// "Imprimir" lee las casillas de nuevo y toma la primera rama que corresponde: las de los otros
// balances (entre fechas, unificados, del contador, por centros de costos) van primero
// (OtroBalance; antes de cada unificado nombra la segunda base en baseNegro); si ninguna, el balance a la fecha (clsContabilidad::GetBalance con las casillas;
// las de exclusión van invertidas: tildada = no se incluyen esos asientos).
#include "ledger/FrmLibro.h"

class QCheckBox;

class FrmBalance : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmBalance(QWidget* padre = nullptr);

    enum Casilla : int {
        CuentasEnCero = 0,
        BalanceContador = 1,
        NoMostrarAcumulado = 2,
        AsientoCierre = 3,
        Unificado = 4,
        ConFechaDesde = 5,
        Dolares = 6,
        ExcluirAjusteInflacion = 7,
        ExcluirAjusteImpositivo = 8,
        Presupuestado = 9
    };
    QCheckBox* Chk(int i) const { return form_.ChkData.at(size_t(i)); }

protected:
    void Imprimir() override;

private:
    /// Las ramas que imprimen otro balance en lugar del balance a la fecha, en su orden; true si
    /// alguna corresponde (y la atendió).
    bool OtroBalance();
    /// La segunda base del unificado entre fechas: la de la instalación (SegundaBase), salvo la base
    /// propia de instBaseUnificadaPropia, que es solo del unificado a una fecha ("durirodoriruv").
    static QString SegundaBaseEntreFechas();
    /// El balance por centros de costos ("Costos" con instBalanceCentroCostos).
    void ImprimirCentroCostos();
};
