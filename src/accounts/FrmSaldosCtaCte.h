#pragma once
// FrmSaldosCtaCte ("Saldos Cuentas Corrientes"), ítem "Saldos ": la lista de saldos de todas las
// partes a un día, los tramos de vencimiento y los listados de cada instalación (servicios, reparto,
// lo abierto, los que superan el límite). La ventana no guarda datos: junta lo elegido, decide qué
// listado de clsCtaCte corre (Decidir, una tabla de reglas por opción de instalación, casillas y
// listas) y se lo pasa; cada listado imprime su reporte. "Diferencias de Cambio" abre
// FrmConciliacionCtaCte.
//
// Controles con sus números de siempre: cmbData(0) categoría (o servicio), cmbData(1) vendedor (o
// sección, promotor o zona), cmbData(2) "Seleccion" (estado de las partes, zonas o secciones, según
// la instalación), DTPData(1) "Hasta Fecha", ChkData(0) a ChkData(3), Lstdata(0) la selección de
// clientes (FraData(1)), CmdData(0) "Diferencias de Cambio", CmdData(1) "Imprimir", CmdData(2) "Salir".
//
// Opciones de la ventana (además de las de los listados, ver clsCtaCte.h): optBalanceServices,
// optBalanceServicesMore, optBalanceSellerList, optBalancePromoter, optBalanceZonePick,
// optBalanceDelivery, optDeliveryBalanceList (valor "porCategoria" = "1": la lista de clientes por
// categoría), optDeliveryTaxIdB (valor "abiertos" = "1": también lo abierto con "Detallar
// Movimientos"), optBalanceUnified, optBalanceSummary, optBalanceTownFilter,
// optBalanceUserCategories, optBalanceSupervisorCategories (valor "categorias": "4,5,29"),
// optBalanceSectionFilter (valor "lista": "2" la sección de cmbData(2), "1" la de cmbData(1)).
#include "accounts/clsCtaCte.h"
#include <QWidget>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class FrmSaldosCtaCte : public QWidget {
    Q_OBJECT
public:
    explicit FrmSaldosCtaCte(QWidget* padre = nullptr);
    ~FrmSaldosCtaCte() override;

    QComboBox* cmbData(int i) const { return cmb_.at(size_t(i)); }
    QDateEdit* DTPData(int) const { return dtp_; }
    QCheckBox* ChkData(int i) const { return chk_.at(size_t(i)); }
    QListWidget* Lstdata(int) const { return lst_; }
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }
    QGroupBox* FraData(int i) const { return fra_.at(i); }
    /// La etiqueta lbl(i) (las de las casillas son sus textos: lbl(0), lbl(1), lbl(4), lbl(6)).
    QString lbl(int i) const;

    /// Qué listado corre y con qué argumentos.
    struct Orden {
        enum class Listado { Ninguno, GetSaldos, GetSaldosQuelvar, GetSaldosQuelvarDetallado, GetSaldosVemka, GetSaldosVemkaDetallado,
                             getsaldoccOstrela, SuperaSaldoCC };
        Listado listado = Listado::Ninguno;
        int regla = 0;                       // la regla que decidió (1 a 10)
        bool supervisor = false;             // pide antes la clave de supervisor
        clsCtaCte::PedidoSaldos saldos;
        clsCtaCte::PedidoReparto reparto;
        clsCtaCte::PedidoServicios servicios;
    };
    /// Decide el listado por lo elegido (la primera regla que corresponde). La regla 9 hace su
    /// pregunta ("Imprime solo los Autorizados?").
    Orden Decidir();
    /// "Imprimir": decide y corre el listado (la clave de supervisor rechazada no imprime nada).
    void Imprimir();
    void CmdData_Click(int indice);
    /// Un clic en una de las listas (carga la selección de clientes donde corresponde).
    void CmbData_Click(int indice);

private:
    void ArmarControles();
    void Form_Load();
    void CargarClientes(const QString& condicion, const QVariantList& valores);
    QString Seleccion() const;
    int Dato(int combo) const;

    std::vector<QComboBox*> cmb_;
    std::vector<QCheckBox*> chk_;
    std::vector<QPushButton*> cmd_;
    std::map<int, QGroupBox*> fra_;
    std::map<int, QLabel*> etiquetas_;
    QDateEdit* dtp_ = nullptr;
    QListWidget* lst_ = nullptr;
    clsCtaCte ctacte_;
    QString categoriasUsuario_;
};
