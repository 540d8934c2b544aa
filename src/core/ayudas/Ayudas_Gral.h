#pragma once
// La ventana de búsqueda: lista modal de las filas de una consulta, con búsqueda por texto,
// orden por columna y, al aceptar, las columnas de la fila elegida en los controles destino.
#include "core/datos/Recordset.h"
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <vector>

class Grilla;
class QLabel;
class QLineEdit;
class QPushButton;

class Ayudas_Gral : public QDialog {
    Q_OBJECT
public:
    explicit Ayudas_Gral(QWidget* padre = nullptr);

    /// La ventana compartida que usan los lanzadores (se crea en el primer uso).
    static Ayudas_Gral& Compartida();

    // públicos de la ventana
    bool NoOrdenar = false;
    QString strTexto;
    int Columna = 0;

    // propiedades para entregarle a una ventana propia sus datos (se toman al cargar)
    Recordset Rs_Ayuda;
    QStringList vTitulos;
    QStringList vCampoBusq;
    std::vector<QPointer<QWidget>> oObjetos;

    /// Carga la grilla desde el estado de la búsqueda, la dispone y la muestra modal.
    int Mostrar();
    /// Dispone la grilla: anchos, alineación, títulos, columna de búsqueda, orden.
    void ActuGrilla();
    void SetLetraGrande(bool grande);

    Grilla* grilla() const { return Grilla_; }
    QLineEdit* txt() const { return Txt; }
    QLabel* etiqueta() const { return lbl; }
    QPushButton* botonAceptar() const { return Aceptar; }
    QPushButton* botonCancelar() const { return cmd_Salir; }
    /// Columna de búsqueda (índice de título, desde 1).
    int ColumnaBusqueda() const { return colBusqueda_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FormLoad();
    void FormActivate();
    void ActuBusca();
    void CargarTitulos();
    void Buscar();
    void Cancelar();

    Grilla* Grilla_;
    QLabel* lbl;
    QLineEdit* Txt;
    QPushButton* Aceptar;
    QPushButton* cmd_Salir;
    int colBusqueda_ = 0;
    bool activada_ = false;
    /// El texto con que está filtrada (o posicionada, el inicial) la grilla: "Aceptar" con otro
    /// texto escrito filtra antes, como Enter.
    QString filtroAplicado_;
    /// La ventana se está mostrando (hasta volver al bucle de eventos): el foco que le da al cuadro
    /// al abrirse no selecciona el texto inicial.
    bool abriendo_ = false;
};
