#pragma once
// FrmABMContaCtaCteIVA ("Carga manual de Contabilidad,Cuenta Corriente e IVA"), ítem "Operaciones
// Varias" (con OpcionSupervisorOperacionesVarias, la clave de supervisor primero): la herramienta de
// arreglo de todo lo que se asienta. Muestra crudas, una grilla por tabla, las filas que un asiento
// dejó en el diario, en las cuentas corrientes, en el libro de IVA y, con InstAsientosFabrica, en
// el reparto de costos de fábrica; el usuario cambia celdas, agrega y quita filas, puede mover todas
// las fechas del asiento a la vez y graba todo junto o nada (clsCtaCte, sección de los arreglos).
//
//  - "Buscar" carga el asiento del cuadro "Asiento" o, si se eligió uno, el comprobante de caja
//    (tecla en "Comprobante de Caja": la búsqueda de los comprobantes del asiento, que tiene que
//    ser de la sección de caja). El asiento de caja en curso (CajaPrefijoAsiento) solo se corrige
//    de a un comprobante. Con InstPreguntaEjercicio y el ejercicio anterior sin cerrar pregunta si
//    la corrección es del ejercicio actual.
//  - Enter en una celda de cuenta, parte, tipo de comprobante, lote, unidad o sufijo abre el marco
//    "Ingreso de Datos": una tecla en "Código" o "Nombre" abre la búsqueda de su clase y "Aceptar"
//    escribe el id elegido en la celda (la cuenta del diario, también su código).
//  - "Agregar" agrega una fila con id 0; Supr quita la fila actual. La columna del id y las filas de
//    solo lectura (las de un ejercicio cerrado de un comprobante de caja) no se editan.
//  - "Grabar" graba el asiento (y el comprobante) que cargó el último "Buscar", sea lo que sea que
//    muestren los cuadros; "Cancelar" vacía todo y olvida el comprobante elegido. Cambiar el número
//    del cuadro "Asiento" a mano también olvida el comprobante elegido.
#include "accounts/clsCtaCte.h"
#include "core/abm/FormularioABM.h"
#include <QWidget>
#include <optional>
#include <vector>

class Grilla;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class FrmABMContaCtaCteIVA : public QWidget {
    Q_OBJECT
public:
    explicit FrmABMContaCtaCteIVA(QWidget* padre = nullptr);

    /// Las grillas, en el orden en que las reciben las rutinas de clsCtaCte.
    enum GrillaIndice : int { Diario = 0, CuentaCorriente = 1, Iva = 2, Fabrica = 3 };
    /// Clases de búsqueda del marco "Ingreso de Datos".
    enum class TipoIngreso {
        Ninguno, PlanCuentas, Clientes, TiposComprobantes, SufijosIngEgr1, SufijosIngEgr2,
        Sufijos1, Sufijos2, Sufijos3, Sufijos4, AsientosLotes, AsientosUnidades
    };

    /// 0 "Asiento", 1 "Código" y 2 "Nombre" (del marco de ingreso), 3 "Comprobante de Caja".
    QLineEdit* TxtBuscar(int i) const { return form_.TxtBuscar.at(size_t(i)); }
    /// 0 "Buscar", 1 "Grabar", 2 "Cancelar", 3 "Salir", 4 "Aceptar" (del marco de ingreso), 5 a 8
    /// "Agregar" (diario, IVA, cuenta corriente, fábrica), 9 "Cambiar Fecha de Operación".
    QPushButton* CmdData(int i) const { return cmd_.at(size_t(i)); }
    /// Las grillas por GrillaIndice.
    Grilla* fgrData(int i) const { return grillas_.at(size_t(i)); }
    /// Los marcos: 1, 2, 3 y 6 los de las solapas, 5 "Ingreso de Datos".
    QGroupBox* Fradata(int i) const { return form_.FraData.at(size_t(i)); }
    QTabWidget* sst = nullptr;
    QLineEdit* TxtAux1() const { return form_.TxtAux1; }
    QLineEdit* TxtAux2() const { return form_.TxtAux2; }

    /// Con un id en el Tag del cuadro "Código", muestra su código y su nombre (la consulta de la
    /// clase del cuadro); sin id no hace nada.
    void mostrardatos();
    /// La clase de búsqueda del marco abierto (Ninguno si está oculto).
    TipoIngreso TipoActual() const { return tipo_; }
    /// La clase de búsqueda de una celda (Ninguno: se escribe directo). `titulo` es el de su columna.
    static TipoIngreso TipoDeCelda(int grilla, int col, const QString& titulo);

    /// La grilla como la ven las rutinas de clsCtaCte, y al revés.
    static GrillaArreglo LeerGrilla(const Grilla& g);
    static void LlenarGrilla(Grilla& g, const GrillaArreglo& m);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* e) override;

private:
    void Buscar();
    void ElegirComprobante(const QString& tecla);
    void OlvidarComprobante();
    /// El id que muestra una celda de búsqueda (la cuenta del diario, desde la columna 1).
    QString IdActual(int grilla, int fila, int col) const;
    void AbrirIngreso(int grilla, int fila, int col, const QString& id);
    void BuscarIngreso(bool desdeCodigo, const QString& tecla);
    void AceptarIngreso();
    void OcultarIngreso();
    void AgregarFila(int grilla);
    void QuitarFila(int grilla);
    void CambiarFecha();
    void Grabar();
    void Cancelar();
    void VaciarGrillas();
    /// La ventana de fechas (`Actual`) de un asiento por número, para cargar o grabar.
    int Actual(bool alCargar);
    void ConectarGrilla(int i);

    FormularioABM form_;
    std::vector<QPushButton*> cmd_;
    std::vector<Grilla*> grillas_;
    clsCtaCte ctacte_;
    /// Lo que cargó el último "Buscar": el asiento y el comprobante de caja (0 ninguno).
    struct Carga {
        qint64 asiento = 0;
        qint64 movCajaId = 0;
    };
    std::optional<Carga> cargado_;
    /// InstPreguntaEjercicio: 0 no se preguntó, 1 ejercicio actual, 2 anterior.
    int modo_ = 0;
    TipoIngreso tipo_ = TipoIngreso::Ninguno;
    /// La celda para la que se abrió el marco de ingreso.
    struct Celda {
        int grilla = -1, fila = -1, col = -1;
    } celda_;
    bool centrada_ = false;
};
