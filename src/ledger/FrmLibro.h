#pragma once
// Lo común de las ventanas de los libros ("Libro Mayor", "Libro Diario"): una ventana hija de
// tamaño fijo, centrada en el área de la ventana principal, armada con el constructor de pantallas
// (FormularioABM, sin controlador: no hay registro que editar), el período "Desde"/"Hasta" (hasta
// hoy, desde el primero del mes), los botones "Imprimir" (CmdData 1, u otra acción en otro lugar)
// y "Salir" (el siguiente) y el objeto de la contabilidad que imprime, vivo mientras la ventana
// está abierta. Una falla al imprimir va al manejador de errores con el nombre de la ventana y
// "CmdData_Click". Los cuadros de cuenta de las ventanas abren la búsqueda del plan con la tecla.
#include "core/abm/FormularioABM.h"
#include "ledger/clsContabilidad.h"
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class FrmLibro : public QWidget {
    Q_OBJECT
public:
    /// Botones de la ventana: la acción ("Imprimir", en 1 salvo que la ventana diga otro lugar),
    /// "Salir" en el siguiente y los propios de cada ventana (el "Agregar" del mayor en 0).
    std::vector<QPushButton*> CmdData;
    const FormularioABM& Form() const { return form_; }
    QDateEdit* Desde() const { return form_.DTPData.at(0); }
    QDateEdit* Hasta() const { return form_.DTPData.at(1); }
    clsContabilidad& Contabilidad() { return conta_; }

protected:
    /// `nombre` es el objeto registrado ("FrmLibroMayor") y el de los errores ("frmLibroMayor").
    FrmLibro(const QString& nombre, const QString& nombreErrores, const QString& titulo, QWidget* padre);
    /// El período en el marco dado, con sus etiquetas a la izquierda (twips).
    void Periodo(int marco, int izq, int arriba);
    /// La acción (CmdData `indice`, "Imprimir" salvo otro título) y "Salir" (CmdData `indice` + 1)
    /// abajo a la derecha; fija el tamaño de la ventana.
    void Botones(int ancho, int arriba, int indice = 1, const QString& titulo = QStringLiteral("Imprimir"));
    /// Lo que hace la acción.
    virtual void Imprimir() = 0;
    /// El ejercicio escrito en un cuadro, como número: un año entero ("2024"), o el primero de dos
    /// seguidos ("2024/25", "2024-2025"); vacío es 0. Otro texto ("2O26", "abc", "20.5") es un error de
    /// negocio que lo dice con `nombre` ("El Ejercicio"): nunca se toma su comienzo.
    static qint64 EjercicioCuadro(const QLineEdit* t, const QString& nombre);
    /// Un cuadro de número entero (un libro, un folio, un asiento), leído entero: "12abc", "１２" o
    /// "1.5" no lo son y es un error de negocio que lo dice con `nombre` ("El Folio"); vacío es 0 con
    /// `vacioEsCero`, y si no "`nombre` debe ser un número entero", como un negativo.
    static qint64 EnteroCuadro(const QLineEdit* t, const QString& nombre, bool vacioEsCero);

    /// Una tecla en un cuadro de cuenta: la que escribe abre la búsqueda (`buscar` con ella; la tecla
    /// no se escribe) y Retroceso o Supr vacían el cuadro y su Tag. Devuelve si la atendió.
    bool TeclaEnCuenta(QLineEdit* cuadro, QKeyEvent* k, const std::function<void(const QString& tecla)>& buscar);
    /// La búsqueda del plan por nombre (cuentas de todas las clases) abierta con `tecla`; sin elegir,
    /// nada.
    struct CuentaElegida {
        QString id, nombre, codigo;
    };
    static std::optional<CuentaElegida> ElegirCuenta(const QString& tecla);
    void showEvent(QShowEvent* e) override;

    FormularioABM form_;
    clsContabilidad conta_;

private:
    QString nombreErrores_;
    bool centrada_ = false;
};
