#pragma once
// FrmArqueo ("Arqueo de Caja"): las ventas de contado de un día y un punto de venta con los
// totales de contado, cuenta corriente y general; su impresión (reporte 520), la reimpresión de un
// comprobante (Enter o doble clic en la grilla) y los cierres X y Z de la impresora fiscal por el
// spooler. La abre "Cierre Z" de FrmArqueo2 o su nombre, con el derecho de mnuArqueo.
#include <QDate>
#include <QWidget>

class Grilla;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmArqueo : public QWidget {
    Q_OBJECT
public:
    explicit FrmArqueo(QWidget* padre = nullptr);

    QDateEdit* dtFecha = nullptr;         // "Fecha de Arqueo"
    QLineEdit* txtPunto = nullptr;        // "Punto de Vta."
    Grilla* Grid = nullptr;               // "FACTURAS DE CONTADO"
    QLabel *lblContado = nullptr, *lblCtaCte = nullptr, *lblTotal = nullptr, *lblCantidad = nullptr;
    QPushButton *cmdImprimir = nullptr, *cmdCierreX = nullptr, *cmdCierreZ = nullptr, *cmdSalir = nullptr;

    static const QColor ColorCredito;

    /// El listado; con `imprimir`, además el reporte 520.
    void Listar(bool imprimir);
    /// Reimpresión del comprobante de la fila elegida.
    void Reimprimir();
    /// "Cierre X" ('X') y "Cierre Z" ('Z').
    void CmdData_Click(QChar tipo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
};
