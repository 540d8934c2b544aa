#pragma once
// FrmMovCajaAnula ("Anula Movimiento de Caja"): el usuario elige un comprobante de caja (cualquier
// tecla en el cuadro abre la búsqueda), ve su parte, fecha, importe y kilos, y "Anular" lo anula
// (clsCajas::AnulaComprobante). "Proceso realizado" solo cuando quedó anulado.
//
// La abre el ítem "Anula Movimientos de Caja" (mnuAnulamovCaja), que antes llama a OcultarSeccion:
// la lista de secciones Cmb(0) no se usa al anular.
#include "treasury/clsCajas.h"
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmMovCajaAnula : public QWidget {
    Q_OBJECT
public:
    explicit FrmMovCajaAnula(QWidget* padre = nullptr);
    ~FrmMovCajaAnula() override;

    QLineEdit* TxtData(int i) const { return i == 0 ? comprobante_ : nullptr; }
    QLabel* lblData(int i) const { return i >= 0 && i < 4 ? etiquetas_[i] : nullptr; }
    QPushButton* CmdData(int i) const { return i == 1 ? anular_ : i == 2 ? salir_ : nullptr; }
    QComboBox* Cmb(int i) const { return i == 0 ? seccion_ : nullptr; }
    QLineEdit* TxtAux1() const { return aux1_; }
    QLineEdit* TxtAux2() const { return aux2_; }

    /// Elige el comprobante (lo que hace una tecla en TxtData(0)).
    void ElegirComprobante();
    /// Muestra el comprobante `id` (su id queda en la propiedad "Tag" de TxtData(0)).
    void MostrarComprobante(qint64 id, const QString& tipo);
    void CmdData_Click(int indice);

public slots:
    void OcultarSeccion();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    std::unique_ptr<clsCajas> cajas_;
    QLineEdit* comprobante_ = nullptr;
    QLabel* etiquetas_[4] = {};
    QPushButton* anular_ = nullptr;
    QPushButton* salir_ = nullptr;
    QComboBox* seccion_ = nullptr;
    QLineEdit* aux1_ = nullptr;
    QLineEdit* aux2_ = nullptr;
};
