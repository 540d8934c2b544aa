#pragma once
// FrmArqueo2 ("Arqueo de Caja"): el cajero ve lo que su caja debería tener (clsArqueo), cuenta
// monedas y billetes, deja el cambio, retira el resto y graba el arqueo. La abre el ítem
// Tesorería › "Arqueo de Caja" (mnuArqueo).
//
// Grilla de cifras (FG1): filas 0 título, 1 saldo inicial, 2 ventas en efectivo (cuenta de caja,
// ítem 31: id y código en las columnas 2 y 3), 3 cobros, 4 pagos, 5 saldo de caja, 6 arqueo,
// 7 diferencia (cuenta del ítem 12), 8 cobros con valores y una fila por cuenta de valores, y al
// final "DISTRIBUCION DE VALORES". Tabla de cajas (FG2): filas 1 "CAJA 1" y 2 "CAJA 2"; columnas
// "CAJAS", "INICIAL", "ACTUAL", "SALDO", "RETIRO", "DIFERENCIA".
//
// Con la opción 15 del usuario en "S" el arqueo es de una planilla de turno: se pide su número y
// la clave de su responsable; una planilla que no se puede arquear deshabilita los botones y
// cierra la ventana al activarse.
#include "closing/clsArqueo.h"
#include <QWidget>
#include <array>

class Grilla;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmArqueo2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmArqueo2(QWidget* padre = nullptr);
    ~FrmArqueo2() override;

    // Controles (públicos para las pruebas y la sonda).
    Grilla* FG1 = nullptr;
    Grilla* FG2 = nullptr;
    std::array<QLineEdit*, 14> txtPieza{};
    std::array<QLabel*, 14> lblPieza{};
    QLineEdit* txtTotal = nullptr;      // "IMPORTE TOTAL DE CAJA"
    QLineEdit* txtCambio = nullptr;     // "IMPORTE CAMBIO DE CAJA"
    QLineEdit* txtRetiro = nullptr;     // "IMPORTE RETIRO DE CAJA"
    QPushButton* cmdCalculadora = nullptr;   // "C"
    QComboBox* cmbResponsable = nullptr;
    QLineEdit* txtObservacion = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblPlanilla = nullptr;
    QLabel* lblFecha = nullptr;
    QLabel* lblUltimo = nullptr;
    QLabel* lblCuentaImputar = nullptr;
    QLabel* lblCuentaIntermedia = nullptr;
    QPushButton* cmdGrabar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdDetalle = nullptr;
    QPushButton* cmdCierreZ = nullptr;
    QPushButton* cmdCtrlCajas = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdAyuda = nullptr;

    /// La carga de la ventana (también después de cada grabación).
    void Form_Load();
    /// Cifras, cuentas, encabezado y colores.
    void CargarArqueo();
    /// Reparte el retiro y la diferencia entre las dos cajas.
    void DistribuirRetiro();
    /// Lo escrito en los cuadros sobre las cifras a la vista: el arqueo (el total escrito), la
    /// diferencia y el reparto. Sin nada escrito quedan las del reposo.
    void AplicarConteo();
    void ColorearGrilla();
    /// "Grabar": las preguntas y la grabación.
    void Command2_Click();
    /// La grabación; devuelve el id del arqueo o 0 si no grabó.
    qint64 GrabarArqueo();
    /// "C": la calculadora sobre el total de caja.
    void Calculadora_Click();
    void Imprimir_Click();
    void Detalle_Click();
    void CtrlCajas_Click();
    void CierreZ_Click();
    void Salir_Click();
    void Ayuda_Click();
    static QString TextoAyuda();
    /// Elección de un responsable en la lista.
    void Responsable_Click(int indice);

    qint64 Planilla() const { return planilla_; }
    qint64 ResponsableId() const { return responsableId_; }
    const SaldoArqueo& Saldo() const { return saldo_; }
    /// Importe de una celda con dos decimales.
    static Importe ImporteCelda(const QString& texto);
    /// La primera cifra escrita que no sirve para grabar (un total, un cambio o un retiro que no es un
    /// importe o no entra en uno, o una resta o un reparto que se sale del rango), como se le dice al
    /// usuario; vacío si todas sirven.
    QString FallaCifras() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
    void CargarResponsables();
    bool PedirPlanilla();
    void DeshabilitarBotones(bool tambienCtrlCajas);
    void CambioPiezas();
    /// La planilla que sigue, vacía: piezas, total, cambio, retiro y observación en blanco.
    void VaciarConteo();
    /// Con piezas contadas a la vista, su total vuelve al total de caja y a la grilla.
    void RecontarPiezas();
    void CambioTotal();
    void CambioCambio();
    void PintarFila(int fila, const QColor& fondo, const QColor& letra, bool negrita);
    void PintarImporte(int fila);
    void PintarCajas();
    void SetCelda(int fila, const Importe& importe);
    Importe Celda(int fila) const;

    clsArqueo modelo_;
    SaldoArqueo saldo_;
    CuentaArqueo caja_, diferencia_, retiro_;
    qint64 planilla_ = 0;
    QString responsable_;
    qint64 responsableId_ = 0;
    bool cargando_ = false;
    bool cerrarAlActivar_ = false;
};
