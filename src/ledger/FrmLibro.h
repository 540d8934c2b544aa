#pragma once
// Lo común de las ventanas de los libros ("Libro Mayor", "Libro Diario"): una ventana hija de
// tamaño fijo, centrada en el área de la ventana principal, armada con el constructor de pantallas
// (FormularioABM, sin controlador: no hay registro que editar), el período "Desde"/"Hasta" (hasta
// hoy, desde el primero del mes), los botones "Imprimir" (CmdData 1) y "Salir" (CmdData 2) y el
// objeto de la contabilidad que imprime, vivo mientras la ventana está abierta. Una falla al
// imprimir va al manejador de errores con el nombre de la ventana y "CmdData_Click".
#include "core/abm/FormularioABM.h"
#include "ledger/clsContabilidad.h"
#include <QWidget>
#include <vector>

class QDateEdit;
class QPushButton;

class FrmLibro : public QWidget {
    Q_OBJECT
public:
    /// Botones de la ventana: 0 el que tenga (el "Agregar" del mayor), 1 "Imprimir", 2 "Salir".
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
    /// "Imprimir" y "Salir" abajo a la derecha; fija el tamaño de la ventana.
    void Botones(int ancho, int arriba);
    /// Lo que hace "Imprimir".
    virtual void Imprimir() = 0;
    void showEvent(QShowEvent* e) override;

    FormularioABM form_;
    clsContabilidad conta_;

private:
    QString nombreErrores_;
    bool centrada_ = false;
};
