#pragma once
// FrmArchivoPadron: lo que comparten las ventanas de archivos del padrón (FrmImportarPadron,
// FrmExportarPadron): ventana hija de tamaño fijo centrada al mostrarse, sus controles armados en
// twips con el nombre de su grupo y su índice (CmdData(1), PB(0), ...), la barra de avance que
// mueven los procesos de clsClientes y la clase de la parte que la ventana usa mientras vive.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class clsClientes;

class FrmArchivoPadron : public QWidget {
    Q_OBJECT
public:
    ~FrmArchivoPadron() override;

    std::array<QPushButton*, 3> CmdData{};   // 1 la acción, 2 "Salir"
    std::array<QProgressBar*, 1> PB{};

protected:
    /// La ventana con su nombre, su título y su tamaño en twips; `accion` es el título de CmdData(1)
    /// y `ejecutar` lo que hace (sus fallas van al reporte de errores como "<nombre>.CmdData_Click").
    FrmArchivoPadron(const QString& nombre, const QString& titulo, int ancho, int alto, const QString& accion,
                     std::function<void()> ejecutar, QWidget* padre);
    void showEvent(QShowEvent* e) override;

    /// Controles de un grupo con su índice, en twips (izquierda, arriba, ancho, alto).
    QLabel* Etiqueta(const QString& grupo, int indice, const QString& texto, int x, int y, int ancho);
    QDateEdit* Fecha(const QString& grupo, int indice, int x, int y);
    QComboBox* Lista(const QString& grupo, int indice, int x, int y, int ancho);
    QCheckBox* Casilla(const QString& grupo, int indice, const QString& texto, int x, int y, int ancho);
    /// Pone la barra PB(0) y los botones en la fila de arriba `y`.
    void Pie(int y);
    /// El avance de un proceso: mueve la barra y la redibuja en el momento.
    std::function<void(int)> Avance();

    std::unique_ptr<clsClientes> clientes_;

private:
    bool centrada_ = false;
};
