#pragma once
// "FrmArticulosCompras" ("Carga de Facturas de Compra"): el encabezado y los renglones de una compra
// que paga una orden de pago. La abre el botón "Compras" de la ventana de caja (una orden de pago
// que se está agregando) y, por su nombre, la caja de comandos (derecho de `mnuMovCaja`).
//
// Encabezado: proveedor (cada tecla en su cuadro abre la búsqueda de partes), fechas del
// comprobante y de vencimiento, tipo ("Factura " 1, "Nota de Crédito" 3), letra, sucursal y
// número; totales (gravado, exento, descuento, IVA inscripto y no inscripto, impuesto interno y
// neto). Renglones: código, artículo, cantidad, precio de costo y precio de venta; una tecla en el
// código o en el artículo abre la búsqueda de artículos por código o por nombre y el renglón guarda
// el id del artículo. Una cantidad o un precio que no es número se rechaza en su celda.
//
// "&Aceptar Carga" oculta la ventana con lo cargado (la caja la graba con el comprobante); "&Salir"
// la cierra. La compra se graba tal como se ve (ClsCompras) cada vez que la caja la pide: una
// grabación de caja fallida deja todo en pantalla para volver a grabar.
#include "ledger/VentanasDeCaja.h"
#include <QWidget>
#include <array>
#include <memory>

class ClsCompras;
class Grilla;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmArticulosCompras : public QWidget, public ComprasDeCaja {
    Q_OBJECT
public:
    explicit FrmArticulosCompras(QWidget* padre = nullptr);
    ~FrmArticulosCompras() override;

    // Columnas de la grilla.
    enum Columna { ColCodigo = 0, ColArticulo = 1, ColCantidad = 2, ColCosto = 3, ColVenta = 4 };

    /// La tecla escrita en el cuadro del proveedor (Index 0): Escape nada; otra abre la búsqueda.
    void txt_KeyPresss(int Index, int KeyAscii);
    void controles(bool blnEstado) override;
    bool TieneCompra() const override;
    void grabar(qint64 lngMovCajaId) override;
    void Cancelar() override;
    void Imprimir() override;

    /// Un renglón escrito desde afuera (pruebas y la caja): artículo, cantidad, costo y venta.
    void CargarRenglon(int fila, qint64 articuloId, const QString& cantidad, const QString& costo, const QString& venta);
    /// El proveedor elegido.
    void FijarProveedor(qint64 clienteId);
    Grilla* fgrdata() const { return grilla_; }
    QLineEdit* TxtData(int i) const { return txtData_.at(size_t(i)); }
    QPushButton* CmdABM(int i) const { return botones_.at(size_t(i)); }
    /// Por qué lo que se ve no es una compra que se pueda aceptar ni grabar (vacío: se puede, o no hay
    /// compra): un importe o un valor de un renglón que no es una cifra, importes sin ningún renglón
    /// con artículo, una compra sin proveedor.
    QString RechazoCompra() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmarEncabezado();
    void ArmarTotales();
    void ArmarGrilla();
    void ArmarBotones();
    void CmdABM_Click(int indice);
    void fgrdata_KeyPressEdit(int fila, int col, int& tecla);
    void fgrdata_ValidateEdit(int fila, int col, bool& cancelar);
    /// Escribe lo que se ve en una compra nueva.
    void PasarACompra(ClsCompras& c) const;
    void Limpiar();

    QGroupBox* fraEncabezado_ = nullptr;
    QGroupBox* fraTotales_ = nullptr;
    QLineEdit* proveedor_ = nullptr;
    std::array<QDateEdit*, 2> fechas_{};
    QComboBox* tipo_ = nullptr;
    std::array<QLineEdit*, 10> txtData_{};
    std::array<QLineEdit*, 3> aux_{};
    QComboBox* cmbOrden_ = nullptr;
    QLabel* lblEstado_ = nullptr;
    Grilla* grilla_ = nullptr;
    std::array<QPushButton*, 11> botones_{};
    std::unique_ptr<ClsCompras> grabada_;
};
