#pragma once
// Las ventanas que piden los datos de un archivo para la AFIP:
//
//  - FrmExportarSICORECaja ("Exportar Datos SICORE", ítem "Exportar Retenciones Ganancias" de los
//    procesos de tesorería): el período ("Desde", "Hasta", hoy al abrir); "Exportar" pide la
//    carpeta con el diálogo de archivos ("SICGAN1.TXT") y escribe "SICGAN1.TXT" y "SICGAN2.TXT"
//    (clsRetenciones::GenerarArchivoSICORE); completo, "Proceso Realizado".
//  - FrmExportarCITI ("Exportar CITI", sin ítem del menú: la abre su nombre desde la caja de
//    comandos de las utilidades con el derecho del libro de IVA): el mes, ventas o compras y la
//    cuenta de IVA (las cuentas que trabajan con IVA; propone IVADebito o IVACredito).
//
// Una falla se informa con el nombre de la ventana y no sigue ningún "Proceso Realizado".
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

/// Ventana chica de tamaño fijo, centrada, con "Exportar" (CmdData(0)) y "Salir" (CmdData(1)).
class FrmExportacionFiscal : public QWidget {
    Q_OBJECT
public:
    std::array<QPushButton*, 2> CmdData{};

protected:
    FrmExportacionFiscal(const QString& nombre, const QString& titulo, int ancho, int alto, std::function<void()> exportar,
                         QWidget* padre);
    void showEvent(QShowEvent* e) override;
    /// Controles en twips (izquierda, arriba, ancho).
    QLabel* Etiqueta(const QString& texto, int x, int y, int ancho);
    QDateEdit* Fecha(const QString& nombre, int indice, const QString& formato, int x, int y);

private:
    bool centrada_ = false;
};

class FrmExportarSICORECaja : public FrmExportacionFiscal {
    Q_OBJECT
public:
    explicit FrmExportarSICORECaja(QWidget* padre = nullptr);
    /// "Exportar" (las fallas llegan al llamador).
    void Exportar();
    std::array<QDateEdit*, 2> dtpFecha{};   // 0 "Desde", 1 "Hasta"
};

class FrmExportarCITI : public FrmExportacionFiscal {
    Q_OBJECT
public:
    explicit FrmExportarCITI(QWidget* padre = nullptr);
    /// "Exportar" (las fallas llegan al llamador).
    void Exportar();
    QDateEdit* dtpMes = nullptr;
    QRadioButton* optVentas = nullptr;
    QRadioButton* optCompras = nullptr;
    QComboBox* cboCuenta = nullptr;          // las cuentas de IVA, el id como dato

private:
    void ProponerCuenta();
};
