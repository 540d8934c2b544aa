#pragma once
// FrmChequesUp ("Modicar Cheques", menú "Consulta de Cheques"): la consulta de cualquier cheque de la
// cartera sobre la plantilla (FrmMantenimiento) y ClsChequesUp. En "Selección" la grilla de cheques
// recientes con los filtros "Todos", "Cartera", "Entregados" y "Pendientes"; F1, F2 y F9 en la
// grilla pasan el cheque a cartera, entregado o remitido. Doble clic muestra el cheque en "Datos"
// con su recorrido: "Ingreso" (el recibo con que entró), "Egreso" (la orden de pago con que salió
// o, un cheque propio, la que lo emitió) y "Banco". "&Editar" corrige el cheque y el renglón de
// su comprobante; "&Borrar" no se usa (un cheque sale de la cartera por sus comprobantes o por un
// cambio de estado). El botón "Chequeras" abre las chequeras.
//
// El importe del cheque a la vista se muestra "##,###,##0.00", como en la grilla.
//
// Opción: optChequeDepositKind muestra "Tipo" (para depositar: Financiero, Producción, Retiro, Otros).
#include "core/abm/FrmMantenimiento.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmChequesUp : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmChequesUp(QWidget* padre = nullptr);
    static const DefinicionMantenimiento& Definicion();

    QLineEdit* TxtIngreso() const { return ingreso_; }
    QLineEdit* TxtEgreso() const { return egreso_; }
    QLineEdit* TxtBanco() const { return banco_; }
    QRadioButton* Filtro(int i) const { return filtros_[i]; }
    QPushButton* CmdChequeras() const { return chequeras_; }
    /// F1, F2 o F9 sobre la fila actual de la grilla.
    void CambiarEstadoFila(int tecla);

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void AntesDeLigar() override;
    void DespuesDeActivar() override;
    void AnchosGrilla(bool recarga) override;
    void FilaElegida() override;
    void NuevaFila() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    void DespuesDePulsar(int indice) override;
    bool event(QEvent* e) override;

private:
    void CargarGrilla();
    void AplicarTipo();
    /// "Ingreso", "Egreso" y "Banco" del cheque que muestra la pantalla (vacíos sin cheque).
    void MostrarRecorrido();
    /// El importe del cheque a la vista en su cuadro, "##,###,##0.00".
    void MostrarImporte();
    QLineEdit* ingreso_ = nullptr;
    QLineEdit* egreso_ = nullptr;
    QLineEdit* banco_ = nullptr;
    QRadioButton* filtros_[4] = {};
    QPushButton* chequeras_ = nullptr;
    int estadoGrilla_ = 0;
    qint64 buscado_ = 0;   // el cheque hallado con "B&uscar" (su recorrido, como lo muestra la búsqueda)
};
