#pragma once
// Ventana de ingreso "Inicio de Sesión": usuario y clave, la elección de empresa de una
// instalación multiempresa (base "Empresas") y, con la opción OpcionPersonasUsuario, la persona
// del usuario con la que trabaja.
#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class MDIMenu;

namespace Globales {
/// Imagen de encabezado y de fondo de los reportes de la empresa elegida en la lista de empresas.
extern QString strEncabezado;
extern QString strFondo;
}

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(MDIMenu* principal = nullptr, QWidget* padre = nullptr);

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QComboBox* cmbempresa;
    QLabel* lblempresa;
    QPlainTextEdit* Text1;
    QLabel* Picture2;
    QLabel* lblPersona;
    QComboBox* cmbPersona;

    /// Ingreso ("Aceptar" o Enter en la clave). true cuando el ingreso quedó completo.
    bool cmdOk_Click();
    /// Elección de empresa al dejar la lista.
    void cmbempresa_LostFocus();
    /// "Salir": termina el programa.
    void cmdCancel_Click();
    /// ¿Falta elegir la persona del usuario?
    bool PersonaPendiente() const { return personaPendiente_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void Form_Load();
    void MostrarUsuarioEnPrincipal();
    QPointer<MDIMenu> principal_;
    bool personaPendiente_ = false;
};
