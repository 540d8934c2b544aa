#pragma once
// Presentación de imagen: ventana sin borde, centrada, fuera de la barra de tareas, recortada al
// contorno de su imagen, que hace la primera consulta al servidor y se cierra sola a los cuatro
// pasos de su reloj de 300 ms.
#include <QDialog>

class QTimer;
class ucImage;

class frmSplash1 : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash1(QWidget* padre = nullptr);
    /// La imagen de la instalación ("splash.png" en la carpeta del programa) o la propia.
    ucImage* ucImage1;
    QTimer* Timer1;
    double Contador() const { return contador_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void Timer1_Timer();
    double contador_ = 0;
    double limite_ = 2;
    bool cargado_ = false;
};
