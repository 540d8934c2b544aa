#pragma once
// Ventana que pide un valor de configuración faltante ("Ubicación de Base de Datos").
// Tag lleva el tipo de valor antes de mostrarse ("SQL", "mdb", "dbf", "img", "pub", "paq",
// "sis") y la respuesta al cerrarse: "1" aceptar, "2" ignorar, vacío cancelar.
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QLineEdit;
class QPushButton;

class FRM_NoBase : public QDialog {
    Q_OBJECT
public:
    explicit FRM_NoBase(QWidget* padre = nullptr);

    QString Tag;
    QPlainTextEdit* LBL_Msg;
    QLineEdit* TXT_Path;
    QPushButton* CMD_Aceptar;
    QPushButton* CMD_Cancelar;
    QPushButton* CMD_Ignorar;
    QPushButton* CMD_Buscar;

    /// Aplica el tipo de Tag (título y filtro de la búsqueda).
    void PrepararTipo();
    QString Filtro() const { return filtro_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CMD_Aceptar_Click();
    void CMD_Cancelar_Click();
    void CMD_Ignorar_Click();
    void CMD_Buscar_Click();
    QString filtro_;
};
