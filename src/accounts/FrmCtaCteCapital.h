#pragma once
// FrmCtaCteCapital: "Capital de Asociados". El libro de capital de un socio (tabla CtaCteCapital)
// con sus dos cuentas (lo suscripto y lo realizado, cada una con su saldo corrido), sus datos de
// ingreso y de baja, y las impresiones del libro del año anterior (190) y de los saldos a un día
// (191 con membrete, 193 sin él).
//
// La abre por su nombre el botón "Libro de Capital Suscripto" del padrón; la gobierna el derecho del
// padrón (mnuPadron) y graba o borra solo con el de modificarlo. El socio se elige tipeando en el
// cuadro de la cuenta (búsqueda por número) o en el del nombre (por nombre), bajas incluidas.
//
// La grilla muestra las columnas de la tabla en su orden (la clave y el socio ocultos) y una fila
// vacía al final. La fecha escrita se lee entera al dejar la celda (CeldasFecha::Validar): una que no
// existe se dice y la celda sigue con la que tenía. Al cambiar un importe se recalcula el saldo de esa cuenta en esa fila (el de la
// fila de arriba más el primero menos el segundo); F3 en el detalle escribe "Suscripción" y F4
// "Retornos Combustible"; Supr borra la fila (de la tabla, en su propia transacción, si ya estaba
// grabada). "Aceptar" controla todas las filas antes de grabar (fecha válida, importes numéricos) y
// graba filas y datos del socio en una sola transacción; una celda mala nombra su fila y no graba
// nada.
#include <QWidget>
#include <array>

class Grilla;
class QLineEdit;
class QPushButton;

class FrmCtaCteCapital : public QWidget {
    Q_OBJECT
public:
    explicit FrmCtaCteCapital(QWidget* padre = nullptr);

    // Columnas de la grilla (las de la tabla, en su orden).
    enum Columna : int {
        ColId = 0, ColCliente, ColFecha, ColDetalle, ColSuscripto, ColRescatado, ColTotal, ColRealizado, ColRescatadoRe, ColTotalRe,
        ColumnasCapital
    };
    // Cuadros: la cuenta, el nombre, el ingreso (fecha y acta), la baja (fecha y acta) y las
    // observaciones.
    enum Cuadro : int { TxtCuenta = 0, TxtNombre, TxtFIngreso, TxtActaIngreso, TxtFBaja, TxtActaBaja, TxtObserva, Cuadros };

    /// Muestra el socio y carga su libro (lo que hace la búsqueda al elegir uno).
    void CargarSocio(qint64 clienteId);
    qint64 ClienteId() const { return clienteId_; }
    /// Recarga la grilla desde la tabla.
    void CargarGrilla();
    /// Recalcula el saldo de la cuenta de la columna en esa fila (después de editar la celda).
    void Recalcular(int fila, int col);
    /// Una tecla en la grilla: F3 (114), F4 (115) y Supr (46).
    void TeclaGrilla(int tecla);
    /// Los botones.
    void Agregar();
    void Aceptar();
    void ImprimirLibro();
    void ImprimirBalancete();

    std::array<QLineEdit*, Cuadros> TxtData{};
    Grilla* fgrData = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdLibro = nullptr;
    QPushButton* cmdBalancete = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void BuscarSocio(bool porCuenta, const QString& tecla);
    void LimpiarGrilla();
    void Encabezados();
    void BorrarFila(int fila);
    /// El derecho de modificar el padrón, del usuario que ingresó ahora.
    void ExigirModificar() const;
    QLineEdit* txtAux_ = nullptr;
    qint64 clienteId_ = 0;
};
