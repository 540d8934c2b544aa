#pragma once
// Ventana "Cambio de Clave de Usuario": la clave actual, la nueva y su repetición del usuario
// que ingresó.
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;

class FrmCambioClave : public QWidget {
    Q_OBJECT
public:
    explicit FrmCambioClave(QWidget* padre = nullptr);
    /// 0 "Usuario", 1 "Contraseña Actual", 2 "Contraseña Nueva", 3 "Repetir Contraseña".
    std::vector<QLineEdit*> TxtData;
    /// 0 "&Aceptar", 1 "&Cancelar".
    std::vector<QPushButton*> CmdData;
    void CmdData_Click(int indice);
};
