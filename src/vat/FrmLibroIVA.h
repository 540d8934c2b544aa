#pragma once
// FrmLibroIVA ("Impresión Libros  IVA"), ítem "Libro IVA Compras - IVA Ventas": el libro de IVA
// compras o ventas de las cuentas de IVA tildadas, por mes de IVA. La ventana no guarda datos: junta
// lo elegido, decide qué libro corre (Decidir) y se lo pide a un clsIVA nuevo.
//
// Controles con sus números de siempre: DTPData(0), DTPData(1) el período; lstdata(0) las cuentas
// de tipo IVA (con casillas, el dato es el id); TxtData(3) título (el nombre de la primera cuenta
// tildada, o de la pulsada, hasta que el usuario escriba otro), TxtData(0) primer folio,
// TxtData(2) rúbrica, TxtData(4) número de libro; CmbData(0) tipo de comprobante ("-- T O D O S --"
// primero), CmbData(1) filtro de importes; ChkData(0) a ChkData(11) las variantes; CmdData(0)
// "Imprimir", CmdData(1) "Salir".
//
// Después de cada libro imprime el papel de trabajo del período y las cuentas (nada si no hay
// filas; tampoco cuando se pidió un archivo). "Exportar Ventas a Planilla" (ChkData(10) sin el
// filtro de localidad) escribe la planilla de ventas del período (clsIVA::ExportaVentasPlanilla).
//
// "Archivo para Compras" y "Archivo para Ventas" escriben los archivos del régimen de información
// en lugar del libro y muestran sus renglones en fgrdata(0); "Exportar Archivo" escribe además el
// archivo de retenciones o percepciones que nombra el filtro de importes (o la cuenta actual).
#include "vat/clsIVA.h"
#include <QWidget>
#include <vector>

class Grilla;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class FrmLibroIVA : public QWidget {
    Q_OBJECT
public:
    explicit FrmLibroIVA(QWidget* padre = nullptr);
    ~FrmLibroIVA() override;

    QDateEdit* DTPData(int i) const { return dtp_.at(size_t(i)); }
    QListWidget* lstdata(int) const { return lst_; }
    QLineEdit* TxtData(int i) const { return txt_.at(size_t(i)); }
    QComboBox* CmbData(int i) const { return cmb_.at(size_t(i)); }
    QCheckBox* ChkData(int i) const { return chk_.at(size_t(i)); }
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }

    /// Qué corre "Imprimir" y con qué pedido.
    struct Orden {
        enum class Libro { Ninguno, General, Provincia, Sucursal, NoDisponible, PlanillaVentas };
        Libro libro = Libro::Ninguno;
        clsIVA::PedidoLibro pedido;
        bool blnPais = false;              // el libro por provincia ordenado por país
        bool papelTrabajo = false;         // después, el papel de trabajo
        bool papelSoloLocalidad = false;   // el papel de trabajo de la localidad de la instalación
    };
    /// Decide el libro por lo elegido (sin cuentas tildadas: Ninguno).
    Orden Decidir() const;
    /// "Imprimir": decide y corre el libro; una falla llega al informe de errores y la ventana queda.
    void Imprimir();
    void CmdData_Click(int indice);
    /// La lista de cuentas tildadas ("7,9").
    QString Cuentas() const;
    /// La clave del filtro de importes de CmbData(1) (vacía con "Todos").
    QString Filtro() const;

private:
    void ArmarControles();
    void Form_Load();
    /// Pone en el título el nombre de la cuenta elegida, salvo que el usuario haya escrito uno.
    void TituloDeLaCuenta(QListWidgetItem* pulsada);

    std::vector<QDateEdit*> dtp_;
    std::vector<QLineEdit*> txt_;
    std::vector<QComboBox*> cmb_;
    std::vector<QCheckBox*> chk_;
    std::vector<QPushButton*> cmd_;
    QListWidget* lst_ = nullptr;
    bool tituloEscrito_ = false;   // el título lo escribió el usuario

public:
    /// La grilla de muestra de los renglones de los archivos del régimen de información.
    Grilla* fgrdata(int) const { return grilla_; }

private:
    Grilla* grilla_ = nullptr;
};
