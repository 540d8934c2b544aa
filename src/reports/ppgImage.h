#pragma once
// Página "Picture" del control de imagen: muestra la imagen del control elegido, deja buscar
// otro archivo de imagen y, al aplicar, el control carga ese archivo.
#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class ucImage;

class ppgImage : public QDialog {
    Q_OBJECT
public:
    /// Filtro del cuadro de elección de archivo.
    static const QString FiltroImagenes;

    explicit ppgImage(QWidget* padre = nullptr);

    ucImage* ucImage1;
    QLabel* lblArchivo;
    QLineEdit* txtFile;
    QPushButton* cmdBrowse;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdAplicar;

    /// Los controles elegidos: la página trabaja con el primero.
    void SelectionChanged(const QList<ucImage*>& seleccion);
    /// "Browse...": elige el archivo y lo muestra en la vista previa.
    void cmdBrowse_Click();
    /// El control elegido carga el archivo elegido (nada si no se eligió ninguno).
    void ApplyChanges();
    /// ¿Hay un archivo elegido sin aplicar?
    bool Changed() const { return cambiada_; }

private:
    QPointer<ucImage> control_;
    QString ruta_;
    bool cambiada_ = false;
};
