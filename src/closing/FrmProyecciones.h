#pragma once
// FrmProyecciones ("Proyecto Financiero"): el flujo de fondos proyectado de la tesorería. Para un
// rango de fechas cortado en días, semanas o meses muestra lado a lado lo que vencen las cuentas
// corrientes, lo que las cuentas bancarias todavía tienen que pagar (pendiente de conciliar), los
// cheques de terceros en cartera, los saldos de las cajas al inicio y los ítems proyectados a mano
// (FrmProyectos). Las cinco grillas se exportan a un libro de planilla. Solo lee: nada graba.
//
// La abre el ítem Tesorería › "Proyectos Financieros" (mnuProyectosFinancieros) con el rango de
// hoy al mismo día del mes que viene, por día: se consulta sin tocar nada. "Consultar" lee
// las cinco consultas de basProyecciones fuera del hilo de las ventanas, con la ventana de
// progreso; "Cancelar" deja las grillas como estaban. Doble clic en el marco de las cuentas
// corrientes lo agranda a toda la ventana y lo vuelve a su alto.
#include <QWidget>
#include <array>

class Grilla;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class Recordset;
namespace basProyecciones { struct Consulta; }

class FrmProyecciones : public QWidget {
    Q_OBJECT
public:
    explicit FrmProyecciones(QWidget* padre = nullptr);

    /// Los botones por su índice: 0 "Consultar", 1 "Agregar Proyección", 3 "Exportar".
    void Cmd_Click(int indice);
    /// Doble clic en un marco: el 1 cambia entre su alto normal y el agrandado.
    void fra_DblClick(int indice);

    std::array<QGroupBox*, 4> fra{};
    std::array<QDateEdit*, 3> DtpData{};
    QComboBox* Cmb = nullptr;
    std::array<QPushButton*, 4> Cmd{};   // el 2 no existe
    Grilla* fgrcc = nullptr;
    Grilla* fgrchp = nullptr;
    Grilla* fgrch3 = nullptr;
    Grilla* fgrcaja = nullptr;
    Grilla* fgrProy = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Consultar();
    void Exportar();
    /// Llena la grilla con las filas: las columnas de texto tal cual, los importes "##,###,##0.00"
    /// (una suma sin filas queda vacía).
    static void Cargar(Grilla& g, Recordset& rs, const basProyecciones::Consulta& c);
    void SubtotalesCtaCte();
    void TotalesBancos();
    bool agrandado_ = false;
};
