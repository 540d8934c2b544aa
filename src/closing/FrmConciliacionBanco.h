#pragma once
// FrmConciliacionBanco ("Conciliación de Bancos", Tesorería › Procesos › "Conciliación Bancaria",
// mnuConciliacionBancaria): la conciliación de una cuenta bancaria contra el extracto del banco.
//
// "Cuenta" (las cuentas con TrabajaCon 'BCO'; la primera se carga al abrir y cada vez que el foco
// deja la lista, descartando las marcas sin guardar), "Fecha" y "Saldo" del último cierre, la grilla
// (GrillaConciliacion) con la marca de lo que todavía no está en el extracto y el saldo corrido,
// "Saldo Técnico" (el corrido al último renglón conciliado) y "Saldo Contable" (el de la contabilidad
// hasta hoy), "Ordenar por Fecha" y "Ordenar por Conciliado".
//
// Botones:
//   "Aceptar"                   guarda las marcas (conciliados en 2 con la fecha de hoy, pendientes en
//                               1) y los subgrupos, todo en una transacción, y vuelve a cargar;
//   "Cerrar Conciliación"       pide la fecha de cierre C (posterior a "Fecha"); los renglones hasta C
//                               (por fecha, o por vencimiento con ConciliacionPorVencimiento) quedan
//                               cerrados (0, con C y el saldo a C) o pendientes; la cuenta guarda el
//                               saldo a C y la fecha C. Los posteriores a C quedan como estaban. Todo
//                               en una transacción;
//   "Imprimir", "Imprimir SubGrupo"  guardan y muestran la planilla 217 (solo pendientes o un subgrupo);
//   "Imprimir Cierre Anterior"  elige un día de la lista "Cierres" y muestra sus renglones (2940);
//   "Conciliar Planilla"        cruza un extracto .xls o .xlsx (ConciliarPlanilla) y deja la copia
//                               "<extracto>_Conciliado.xlsx" con el resultado de cada fila;
//   "Salir".
#include "closing/GrillaConciliacion.h"
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmConciliacionBanco : public QWidget {
    Q_OBJECT
public:
    explicit FrmConciliacionBanco(QWidget* padre = nullptr);

    enum Boton : int { Aceptar = 0, Salir, CerrarConciliacion, Imprimir, ImprimirSubGrupo, ConciliarPlanillaBoton, ImprimirCierreAnterior, Botones };

    QComboBox* CmbCuenta() const { return cuenta_; }
    QLineEdit* TxtFecha() const { return fecha_; }
    QLineEdit* TxtSaldo() const { return saldo_; }
    QLineEdit* TxtSaldoTecnico() const { return saldoTecnico_; }
    QLineEdit* TxtSaldoContable() const { return saldoContable_; }
    QLineEdit* TxtCierre() const { return cierre_; }
    QRadioButton* OptFecha() const { return porFecha_; }
    QRadioButton* OptConciliado() const { return porConciliado_; }
    GrillaConciliacion* Grid() const { return grilla_; }
    QPushButton* Cmd(int i) const { return botones_[i]; }

    /// La cuenta elegida (0 si ninguna).
    qint64 CuentaElegida() const;
    /// Carga la cuenta elegida: fecha y saldo del último cierre, renglones y saldos.
    void CargarCuenta();
    /// El guardado provisorio ("Aceptar").
    void GuardarMarcas();
    /// "Cerrar Conciliación".
    void Cerrar();
    /// El cruce del extracto ("Conciliar Planilla").
    void ConciliarPlanilla();
    void CmdClick(int boton);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostrarSaldoTecnico();
    QDate FechaUltimoCierre() const;
    Importe SaldoCaja(QLineEdit* caja) const;

    QComboBox* cuenta_ = nullptr;
    QLineEdit* fecha_ = nullptr;
    QLineEdit* saldo_ = nullptr;
    QLineEdit* saldoTecnico_ = nullptr;
    QLineEdit* saldoContable_ = nullptr;
    QLineEdit* cierre_ = nullptr;
    QRadioButton* porFecha_ = nullptr;
    QRadioButton* porConciliado_ = nullptr;
    GrillaConciliacion* grilla_ = nullptr;
    QPushButton* botones_[Botones] = {};
};
