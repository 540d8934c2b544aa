#pragma once
// "FrmCodBarra": los quince códigos de barras de más de un artículo (codbarra1 a codbarra15; el
// principal, CodBarra, se ve y no se toca). La abre sin modo el "..." del código de barras de la
// pantalla de artículos y, por su nombre, la caja de comandos de las utilidades, con el derecho de
// "Herramientas" (mnuHerramientas).
//
// El artículo se elige en la ventana: cada letra que se escribe en el cuadro del código
// (TxtBuscar(0)) o del nombre (TxtBuscar(1)) abre la búsqueda (FindCod1, o FindCodProv con
// OpcionCodBarraBusquedaCodigo para los usuarios de su valor "usuarios" o para todos sin él;
// FindNom1 en el nombre) empezando por esa letra, que no llega al cuadro; el id elegido queda en el
// "Tag" de los dos cuadros. Al dejar un cuadro del artículo se muestran sus códigos (Null vacío);
// un artículo dado de baja o de otra sección que la del usuario (opción 43) muestra los cuadros
// vacíos. "Guardar" escribe los quince códigos tal como se ven en una sola sentencia dentro de una
// transacción; sin artículo (o con los códigos de otro artículo a la vista) dice "Verifique el
// artículo que se va a modificar..." y no escribe nada. "Limpiar" vacía los quince cuadros.
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class clsArticulosFac;
class Recordset;

class FrmCodBarra : public QWidget {
    Q_OBJECT
public:
    explicit FrmCodBarra(QWidget* padre = nullptr);
    ~FrmCodBarra() override;

    QLineEdit* TxtBuscar(int i) const { return buscar_[i]; }
    QLineEdit* TxtAux1() const { return aux1_; }
    QLabel* lblCodbarra() const { return principal_; }
    /// Los cuadros de los códigos, 1 a 15.
    QLineEdit* TexBarra(int k) const { return barras_[k]; }
    QPushButton* Command(int i) const { return botones_[i]; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    void Elegir(int cuadro, const QString& inicial);
    void Validar();
    void MostrarCodigosBarra(Recordset rs);
    void Guardar();
    void Limpiar();
    qint64 Elegido() const;
    clsArticulosFac& Articulo();

    std::array<QLineEdit*, 2> buscar_{};
    QLineEdit* aux1_ = nullptr;
    QLabel* principal_ = nullptr;
    std::array<QLineEdit*, 16> barras_{};
    std::array<QPushButton*, 4> botones_{};   // 1 "Salir", 2 "Limpiar", 3 "Guardar"
    std::unique_ptr<clsArticulosFac> articulo_;
    /// El artículo cuyos códigos están a la vista (0 = ninguno).
    qint64 mostrado_ = 0;
    bool centrada_ = false;
};
