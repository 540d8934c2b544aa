#pragma once
// FrmPlanCuentas ("Plan de Cuentas", ítem mnuPlanCuentas de Contabilidad, con la clave de
// supervisor que tenga configurada): el árbol de las cuentas a la izquierda, los datos de la
// cuenta a la derecha y la fila de botones del controlador con "Imprimir" (reporte 60) y
// "Listado de Sufijos" (reporte 107). Las cuentas no se borran desde acá ("&Borrar" oculto).
//
// El código se escribe en una caja por segmento (las del diseño vigente, basPlanCuentas.h): al
// dejar una caja, si todas tienen su largo el código de la fila es su unión; si no, queda el que
// tenía. "&Agregar" con una cuenta a la vista propone una hermana: el segmento más profundo que
// no es cero pasa a ceros y esa cuenta es la integradora ("Integra en"). Elegir el nivel
// imputable con "Imputación Caja" vacía la llena con la próxima libre.
//
// El árbol se arma con una sola lectura del plan (al abrirse y después de cada grabación) y cada
// cuenta recibe sus hijas la primera vez que se la toca o se la abre. Con InstSaldoConciliadoEnPlan
// se ve el saldo conciliado del banco y su fecha (que no se escriben en el plan de seis niveles).
//
// Índices de los controles: TxtData 0 a 3, 9 y 10 los segmentos; 4 Nombre, 5 Integra en, 6 Cosecha,
// 7 Imputación Caja, 8 el id (oculto), 11 Saldo, 12 Fecha; CmbData 0 el nivel (dato = número de
// nivel), 1 Trabaja Con, 2 Tipo; ChkData 0 Colectiva; CmdABM 0 a 10.
#include "core/abm/FormularioABM.h"
#include "ledger/basPlanCuentas.h"
#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

class ClsPlanCuentas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class FrmPlanCuentas : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlanCuentas(QWidget* padre = nullptr);
    ~FrmPlanCuentas() override;

    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    ClsPlanCuentas* Clase() const { return clase_.get(); }
    QTreeWidget* Tree() const { return tree_; }
    /// El nombre de la cuenta integradora con su nivel, al lado de "Integra en".
    QLabel* LblPadre() const { return lblPadre_; }
    QGroupBox* MarcoSaldo() const { return fraSaldo_; }
    /// Las cajas de los segmentos del diseño vigente, en orden.
    std::vector<QLineEdit*> CajasCodigo() const;

    /// Quita todos los nodos del árbol.
    void BorrarArbol();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QLineEdit* CajaPropia(int indice, QWidget* marco, const QString& campo, const QString& tag, int x, int y, int ancho);
    void Activar();
    void Pulsar(int indice);
    /// Rearma el árbol con el plan leído de nuevo.
    void MostrarDatos();
    /// Agrega a `nodo` las cuentas cuya integradora es `padre` ("" = las de primer nivel).
    void LoadTree(QTreeWidgetItem* nodo, const QString& padre);
    void NodoElegido(QTreeWidgetItem* nodo);
    void PartirCodigo();
    void UnirCodigo();
    void ElegirNivel();
    void MostrarPadre();
    /// Lo que depende del estado: el árbol solo mientras se consulta, el saldo con los datos.
    void Sincronizar();
    QStringList PartesCajas() const;

    basPlanCuentas::Diseno diseno_;
    FormularioABM form_;
    std::unique_ptr<ClsPlanCuentas> clase_;
    std::unique_ptr<clsABM> abm_;
    QTreeWidget* tree_ = nullptr;
    QLabel* lblPadre_ = nullptr;
    QGroupBox* fraSaldo_ = nullptr;
    bool saldoVisible_ = false;
    bool activado_ = false;

    // El plan de la última lectura, y las hijas de cada código.
    struct CuentaArbol {
        qint64 id;
        QString codigo;
        QString nombre;
        QString tipCta;
    };
    std::vector<CuentaArbol> plan_;
    QHash<QString, std::vector<int>> hijas_;
};
