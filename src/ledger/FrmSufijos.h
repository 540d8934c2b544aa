#pragma once
// FrmSufijos ("Carga de Sufijos"): reparte un renglón de un comprobante de caja sobre los sufijos
// de costos (con InstAsientosFabrica, en las cuentas de Tipo "E", sección 1, y "Q", sección 2).
// El usuario escribe el código de 14 dígitos:
//
//   dígitos  1-3 unidad de negocio   4-6 producto        7-8 localización
//            9-10 IVA                11-12 mercado       13-14 fijo o variable
//
// Al dejar el cuadro se controla cada parte contra SufijosIngEgr y Sufijos de la sección (las
// partes se comparan como números: "001" encuentra un código guardado "1") y las listas, que no
// se pueden tocar, muestran lo elegido. "Validar" habilita "Aceptar"; "Aceptar" entrega la fila
// del reparto a la ventana que la abrió (IReceptorSufijos) y cierra. Sin un código que pasó los
// seis controles no entrega nada ("Código Incorrecto"). Cerrar sin aceptar no entrega nada.
#include "ledger/IReceptorSufijos.h"
#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class FrmSufijos : public QDialog {
    Q_OBJECT
public:
    /// `receptor` recibe la fila al aceptar (suele ser `padre` mismo).
    explicit FrmSufijos(IReceptorSufijos* receptor, QWidget* padre = nullptr);

    /// La sección de los sufijos: 1 para una cuenta de Tipo "E", 2 para "Q". Se fija antes de mostrarla.
    int intSeccion = 1;

    /// Las seis partes del código como números; nada si no son exactamente 14 dígitos.
    static std::optional<std::array<qint64, 6>> PartesCodigo(const QString& codigo);

    QLineEdit* TxtData() const { return txtCodigo_; }
    /// 0 "Aceptar", 1 "Validar".
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }
    /// 0 unidad de negocio, 1 producto, 2 localización, 3 IVA, 4 mercado, 5 fijo o variable.
    QComboBox* Cmb(int i) const { return cmb_.at(size_t(i)); }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void CargarListas();
    /// Controla el código del cuadro (una vez por texto); true si pasó los seis controles.
    bool ChequearCodigo();
    void CargarProductos(const QVariant& unidad);
    void Aceptar();

    QPointer<QObject> guardaReceptor_;   // si el receptor es una ventana: se sabe si ya se cerró
    bool receptorEsObjeto_;
    IReceptorSufijos* receptor_;
    QLineEdit* txtCodigo_ = nullptr;
    std::vector<QPushButton*> cmd_;
    std::vector<QComboBox*> cmb_;
    bool cargado_ = false;
    bool chequeando_ = false;
    QString chequeado_;          // el texto del último control
    bool valido_ = false;        // si pasó los seis pasos
    QString unidad_;             // número de la unidad del código controlado
    qint64 ids_[6] = {0, 0, 0, 0, 0, 0};   // producto y clasificadores hallados (0 la unidad)
};
