#pragma once
// FrmExportarPadron ("Exportar Padrón de Clientes"): el padrón a un archivo de texto para otra
// oficina. No tiene ítem del menú: la abre su nombre desde la caja de comandos de las utilidades,
// con el derecho de mnuHerramientas y el de abrir el padrón.
//
//   Con PadronAfiliados  la lista es la de las oficinas ("Oficina"), con el período ("Desde",
//                        "Hasta") y "Exportar Movimientos de Cuenta Corriente": el archivo de
//                        intercambio de la oficina (clsClientes::ExportarDatosLiquidacion).
//   Sin la opción        solo la lista de las zonas ("Zona"): las partes de su rango de cuentas
//                        a "Clientes.txt" (clsClientes::ExportarPadronZonas); una zona sin rango
//                        no escribe nada.
// Al terminar, "Proceso realizado". Sin oficina o zona elegida, un mensaje; una falla se informa y
// la ventana queda abierta.
#include "clients/FrmArchivoPadron.h"
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;

class FrmExportarPadron : public FrmArchivoPadron {
    Q_OBJECT
public:
    explicit FrmExportarPadron(QWidget* padre = nullptr);

    /// "Exportar" (sin el manejo de errores: una falla llega al llamador).
    void Exportar();

    std::array<QComboBox*, 1> Cmb{};         // oficinas o zonas (el id como dato)
    std::array<QLabel*, 10> lbl{};           // 0 "Desde", 1 "Hasta", 9 "Zona" u "Oficina"
    std::array<QDateEdit*, 2> dtpData{};     // el período
    std::array<QCheckBox*, 1> Chk{};         // "Exportar Movimientos de Cuenta Corriente"
    // CmdData(1) "Exportar", CmdData(2) "Salir" y la barra PB(0): FrmArchivoPadron.

private:
    bool afiliados_ = false;
};
