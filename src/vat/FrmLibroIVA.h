#pragma once
// FrmLibroIVA ("Impresión Libros  IVA"), ítem "Libro IVA Compras - IVA Ventas": el libro de IVA
// compras o ventas de las cuentas de IVA tildadas, por mes de IVA. La ventana no guarda datos: junta
// lo elegido, decide qué libro corre (Decidir) y se lo pide a un clsIVA nuevo.
//
// Controles con sus números de siempre: DTPData(0), DTPData(1) el período; lstdata(0) las cuentas
// de tipo IVA (con casillas, el dato es el id); TxtData(3) título, TxtData(0) primer folio,
// TxtData(2) rúbrica, TxtData(4) número de libro; CmbData(0) tipo de comprobante ("-- T O D O S --"
// primero), CmbData(1) filtro de importes; ChkData(0) a ChkData(11) las variantes; CmdData(0)
// "Imprimir", CmdData(1) "Salir".
//
// Las variantes cuyos libros y archivos todavía no están (por provincia, país o sucursal, los
// archivos del régimen de información y el de retenciones) avisan "Esta opción todavía no está
// disponible" y no imprimen nada. "Exportar Ventas a Planilla" (ChkData(10) sin el filtro de
// localidad) escribe la planilla de ventas del período (clsIVA::ExportaVentasPlanilla).
#include "vat/clsIVA.h"
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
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

    std::vector<QDateEdit*> dtp_;
    std::vector<QLineEdit*> txt_;
    std::vector<QComboBox*> cmb_;
    std::vector<QCheckBox*> chk_;
    std::vector<QPushButton*> cmd_;
    QListWidget* lst_ = nullptr;
};
