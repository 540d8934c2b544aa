#pragma once
// FrmIntereses ("Generación de Intereses en Cuenta Corriente"): el interés del saldo diario de cada
// cliente que calcula intereses en un período, a las tasas de su categoría. "Generar" lo calcula
// (clsCtaCte::getintereses) en la grilla con los totales de intereses a cobrar y a favor; "Grabar"
// lo contabiliza (clsCtaCte::GrabarInterese); "Imprimir" imprime la grilla y "Exportar" la guarda
// en "C:\Intereses.txt" separada por comas. Las dos tareas largas corren con la ventana de
// progreso: cancelar no graba nada. Sin ítem de menú: se abre por nombre con el derecho de
// mnuIntereses (la caja de comandos de las utilidades).
#include <QWidget>
#include <array>

class Grilla;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class FrmIntereses : public QWidget {
    Q_OBJECT
public:
    explicit FrmIntereses(QWidget* padre = nullptr);

    QDateEdit* DTPData(int i) const { return dtp_[size_t(i)]; }
    QComboBox* CmbData(int) const { return cmb_; }
    Grilla* fgrData(int) const { return grilla_; }
    QLineEdit* TxtData(int i) const { return txt_[size_t(i)]; }
    QPushButton* CmdData(int i) const { return cmd_[size_t(i)]; }

    /// La ruta local del archivo que deja "Exportar".
    static QString ArchivoIntereses();

private:
    void ArmarControles();
    void Form_Load();
    void Generar();
    void Grabar();
    void Imprimir();
    void Exportar();

    std::array<QDateEdit*, 2> dtp_{};
    QComboBox* cmb_ = nullptr;
    Grilla* grilla_ = nullptr;
    std::array<QLineEdit*, 2> txt_{};
    std::array<QPushButton*, 5> cmd_{};
};
