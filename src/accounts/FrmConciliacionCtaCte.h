#pragma once
// FrmConciliacionCtaCte ("Consiliación de Diferencias de Cambio en Saldos de Cuenta Corriente"): la
// diferencia de cambio de las filas de la cuenta corriente en otra moneda que vencen en un período,
// revaluadas a la cotización que escribe el usuario (clsCtaCte::GetSaldosDifCambio). Solo muestra.
// La abre "Diferencias de Cambio" de la ventana de saldos; su derecho es el del ítem "Saldos ".
// Una tecla escrita en "Cliente" abre la búsqueda de partes por nombre (la parte elegida queda en la
// propiedad "Tag" del cuadro); el cuadro vacío lista todas las partes.
#include "accounts/clsCtaCte.h"
#include <QWidget>
#include <memory>
#include <vector>

class Grilla;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsClientes;

class FrmConciliacionCtaCte : public QWidget {
    Q_OBJECT
public:
    explicit FrmConciliacionCtaCte(QWidget* padre = nullptr);
    ~FrmConciliacionCtaCte() override;

    QDateEdit* DTPData(int i) const { return dtp_.at(size_t(i)); }
    QLineEdit* TxtData(int i) const { return txt_.at(size_t(i)); }
    QRadioButton* Opdata(int i) const { return opt_.at(size_t(i)); }
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }
    Grilla* fgrData = nullptr;   // fgrData(0)
    QLineEdit* TxtAux1 = nullptr;
    QLineEdit* TxtAux2 = nullptr;

    /// "Consultar": las filas del período con la cotización escrita (una que no es número es un
    /// mensaje y la grilla queda como estaba).
    void Consultar();
    void CmdData_Click(int indice);
    /// Una tecla escrita en "Cliente": la búsqueda por nombre con esa letra.
    void TeclaCliente(const QString& caracter);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    std::vector<QDateEdit*> dtp_;
    std::vector<QLineEdit*> txt_;
    std::vector<QRadioButton*> opt_;
    std::vector<QPushButton*> cmd_;
    clsCtaCte ctacte_;
    std::unique_ptr<clsClientes> clientes_;
};
