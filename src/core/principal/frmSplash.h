#pragma once
// Ventana de ingreso "Inicio de Sesión": usuario y clave, la elección de empresa de una
// instalación multiempresa (base "Empresas") y, con la opción OpcionPersonasUsuario, la persona
// del usuario con la que trabaja.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>

class QComboBox;
class QTimer;
class ucImage;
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
    /// Imágenes de la ventana, con sus propiedades guardadas; 1, 3, 4 y 5 entran deslizándose.
    ucImage* ucImage1;
    ucImage* ucImage2;
    ucImage* ucImage3;
    ucImage* ucImage4;
    ucImage* ucImage5;
    ucImage* ucImage6;
    /// Mueve las imágenes que entran (cada paso, 100 twips cada una hasta su lugar).
    QTimer* Timer1;
    /// Vuelve a poner las imágenes en su lugar de partida (y entran de nuevo).
    QPushButton* Command1;

    /// Archivo de las propiedades guardadas de las imágenes de la ventana.
    static const QString ArchivoPropiedades;
    /// Un paso del deslizamiento. false cuando todas llegaron a su lugar.
    bool Timer1_Timer();
    void Command1_Click();
    /// Posición de cada imagen (1 a 6), en twips.
    QPoint PosicionImagen(int n) const { return posiciones_[size_t(n - 1)]; }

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
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void PosicionesIniciales();
    void ColocarImagenes();
    std::array<ucImage*, 6> imagenes_{};
    std::array<QPoint, 6> posiciones_{};
    void MostrarUsuarioEnPrincipal();
    QPointer<MDIMenu> principal_;
    bool personaPendiente_ = false;
};
