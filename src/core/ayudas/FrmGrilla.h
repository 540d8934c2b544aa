#pragma once
// Ventana que muestra una grilla preparada por quien la abre, numera las filas y puede
// guardarlas e imprimirlas ("Imprimir") antes de cerrarse ("Salir").
//
// Quien la usa: fija el título, llena fgrdata (basFunciones::Sn_CargarGrilla, fila 0 con los
// títulos), opcionalmente ajusta anchos, y la muestra modal (exec()).
#include <QDialog>
#include <array>

class Grilla;
class QPrinter;
class QPushButton;

class FrmGrilla : public QDialog {
    Q_OBJECT
public:
    explicit FrmGrilla(QWidget* padre = nullptr);

    Grilla* fgrdata;
    /// Cmddata[0] "Salir", Cmddata[1] "Imprimir".
    std::array<QPushButton*, 2> Cmddata{};

    /// Archivo de texto que deja "Imprimir" (en la carpeta de exportación del programa).
    static QString ArchivoTexto();
    /// Impresora que usa "Imprimir" (vacía = la predeterminada del sistema). Las pruebas la
    /// dirigen a un PDF.
    static void SetImpresora(std::function<void(QPrinter&)> preparar);
    /// Imprime una grilla apaisada en esa impresora (sin impresora instalada, avisa y no imprime).
    static void ImprimirGrilla(const Grilla& g);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void Imprimir();
};
