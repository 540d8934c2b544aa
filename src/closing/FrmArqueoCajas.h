#pragma once
// FrmArqueoCajas ("Conulta de Cajas"): los arqueos grabados por fechas, usuario y responsable; la
// impresión de uno, la anulación del último arqueo del cajero y el cierre supervisado
// (FrmArqueoCierreCajas). La abre "Ctrl. Cajas" de FrmArqueo2 (con el responsable elegido allí en
// las propiedades "Responsable" y "ResponsableId") o su nombre, con el derecho de mnuArqueo.
//
// Grilla: 0 id, 1 "FECHA", 2 "USUARIO", 3 "PLANILLA", 4 "4-usuarioid", 5 "5-Pendiente",
// 6 "6-Anulado", 7 "7-Asiento", 8 "8-Asiento2". Anulados en rojo, cerrados en celeste.
#include <QWidget>

class Grilla;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class FrmArqueoCajas : public QWidget {
    Q_OBJECT
public:
    explicit FrmArqueoCajas(QWidget* padre = nullptr);

    Grilla* Grid = nullptr;
    QComboBox* cmbUsuarios = nullptr;
    QComboBox* cmbResponsables = nullptr;
    QPushButton* cmdDesbloquear = nullptr;
    QDateEdit* dtDesde = nullptr;
    QDateEdit* dtHasta = nullptr;
    QCheckBox* chkTodas = nullptr;
    QLabel* lblCantidad = nullptr;
    QLabel* lblResponsable = nullptr;
    QPushButton *cmdConsultar = nullptr, *cmdImprimir = nullptr, *cmdAnular = nullptr, *cmdCerrar = nullptr, *cmdSalir = nullptr;

    static const QColor ColorAnulado, ColorCerrado;

    void Form_Load();
    /// Con un responsable recibido (id > 0) lo elige y traba la lista.
    void Form_Activate();
    /// "Consultar".
    void Command3_Click();
    /// "Imprimir" y el doble clic.
    void Imprimir_Click();
    /// "Anula Caja".
    void Command5_Click();
    /// "Cerrar Caja".
    void Command4_Click();
    /// El botón de la lista de responsables: la clave del supervisor de la sección la destraba.
    void Desbloquear_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Construir();
    int FilaElegida() const;
};
