#pragma once
// FrmConciliacionBancoAut ("Conciliación de Bancos", Tesorería › Procesos › "Conciliación Bancaria
// Cobranzas", mnuConciliacionBancariaCobranzas): la conciliación de los recibos de las planillas de
// cobranzas de un ente recaudador contra lo que el banco acreditó.
//
// "Cuenta" (las de banco), "Medio" ("", "BANCO ROELA", "RED LINK", "CONVENIO"), "Fecha Desde" y
// "Fecha Hasta" (hoy al abrir; vacías o no fechas: del 01/01/2023 al 01/01/2080). Al dejar (o elegir)
// una de las dos listas, con cuenta y medio elegidos, la grilla (GrillaConciliacion) muestra los
// renglones pendientes al debe de los recibos del medio (MovCaja.rendicion) que vencen en el rango,
// todos sin marcar; con el medio vacío queda la lista anterior. Cada marca suma "Monto Seleccionado"
// (Debe - Haber de las marcadas) y "Cantidad de Registros". "Cerrar Conciliación", respondido que sí,
// deja las marcadas conciliadas (estado 2 con la fecha de hoy) y vuelve a cargar; "Salir".
#include "core/base/Importe.h"
#include <QWidget>

class GrillaConciliacion;
class QComboBox;
class QLineEdit;
class QPushButton;

class FrmConciliacionBancoAut : public QWidget {
    Q_OBJECT
public:
    explicit FrmConciliacionBancoAut(QWidget* padre = nullptr);

    enum Boton : int { CerrarConciliacion = 0, Salir, Botones };

    QComboBox* CmbCuenta() const { return cuenta_; }
    QComboBox* CmbMedio() const { return medio_; }
    QLineEdit* TxtDesde() const { return desde_; }
    QLineEdit* TxtHasta() const { return hasta_; }
    QLineEdit* TxtMonto() const { return monto_; }
    QLineEdit* TxtCantidad() const { return cantidad_; }
    GrillaConciliacion* Grid() const { return grilla_; }
    QPushButton* Cmd(int i) const { return botones_[i]; }

    /// Carga la lista (cuenta y medio elegidos; si no, deja la que había).
    void Cargar();
    /// Recalcula "Monto Seleccionado" y "Cantidad de Registros".
    void Totales();
    /// "Cerrar Conciliación".
    void Cerrar();
    void CmdClick(int boton);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* cuenta_ = nullptr;
    QComboBox* medio_ = nullptr;
    QLineEdit* desde_ = nullptr;
    QLineEdit* hasta_ = nullptr;
    QLineEdit* monto_ = nullptr;
    QLineEdit* cantidad_ = nullptr;
    GrillaConciliacion* grilla_ = nullptr;
    QPushButton* botones_[Botones] = {};
};
