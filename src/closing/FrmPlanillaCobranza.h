#pragma once
// FrmPlanillaCobranza ("Cobranzas", Tesorería › "Carga de Cobranzas Bancarias", mnuCobranza): los
// archivos de pagos de los entes recaudadores como recibos.
//
// "Ente Recaudador" ("", "BANCO ROELA", "RED LINK", "CONVENIO"): elegir un ente pide su archivo, lo
// importa (clsCobranzasBancarias::Importar; cancelar el diálogo no cambia nada) y muestra la planilla
// de sus pagos sin tomar. "Cuenta Contable": las cuentas de banco (TrabajaCon 'BCO'). "Fecha": hoy.
// La grilla: 0 nroctacte, 1 nombre, 2 FechaPago, 3 FechaVcto, 4 Importe, 5 CompLink, 6 Boleta,
// 7 ReferenciaLink, 8 id de la fila (oculta), 9 idtribexa, 10 Clienteid, 11 asiento y 12 id del ítem
// encontrado, 13 "Verificado" (casilla; solo ella se edita).
//
// Botones: "Verificar" (el ítem de cada fila; habilita "Confirmar"), "Listado de Pagos Aplicados" y
// "Listado de Pagos sin Aplicar" (piden las fechas; 2000), "Resumen a Acreditaciones " (2001),
// "Confirmar" (grabar: recibos, aplicaciones y asientos de toda la planilla; después queda
// deshabilitado y la planilla se vuelve a leer) y "Salir".
#include "treasury/clsCobranzasBancarias.h"
#include <QWidget>

class Grilla;
class QComboBox;
class QLineEdit;
class QPushButton;

class FrmPlanillaCobranza : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlanillaCobranza(QWidget* padre = nullptr);

    enum Boton : int { Verificar = 0, Aplicados, SinAplicar, Resumen, Confirmar, Salir, Botones };
    enum Columna : int { ColCuenta = 0, ColNombre, ColPago, ColVence, ColImporte, ColCompLink, ColBoleta, ColReferencia, ColId,
                         ColTribexa, ColCliente, ColAsiento, ColItem, ColVerificado, Columnas };

    QComboBox* CmbEnte() const { return ente_; }
    QComboBox* CmbCuenta() const { return cuenta_; }
    QLineEdit* TxtFecha() const { return fecha_; }
    Grilla* Grid() const { return grilla_; }
    QPushButton* Cmd(int i) const { return botones_[i]; }
    const std::vector<clsCobranzasBancarias::Fila>& Filas() const { return filas_; }

    /// El ente elegido (0 = ninguno) y la cuenta (0 = ninguna).
    int Ente() const;
    qint64 Cuenta() const;
    /// Elegir el ente: importa su archivo y carga la planilla.
    void ElegirEnte(int ente);
    /// Vuelve a leer la planilla del ente.
    void CargarPlanilla();
    void VerificarPlanilla();
    /// Graba la planilla ("Confirmar").
    void grabar();
    void Listar(bool aplicados);
    void CmdClick(int boton);

private:
    void MostrarFilas();
    void LeerMarcas();

    QComboBox* ente_ = nullptr;
    QComboBox* cuenta_ = nullptr;
    QLineEdit* fecha_ = nullptr;
    Grilla* grilla_ = nullptr;
    QPushButton* botones_[Botones] = {};
    std::vector<clsCobranzasBancarias::Fila> filas_;
    int enteCargado_ = 0;
};
