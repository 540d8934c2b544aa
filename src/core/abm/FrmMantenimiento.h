#pragma once
// FrmMantenimiento: la plantilla de las pantallas de mantenimiento de una tabla. Una pantalla
// concreta es la definición de su tabla (DefinicionMantenimiento: título, controles de datos con
// sus columnas, anchos de la grilla, y la tabla, la clave, la búsqueda y la grilla de la clase de
// registro); sin nada propio se registra con Mantenimientos::Registrar y no tiene clase. Una
// subclase solo agrega lo que tiene de distinto, por los ganchos de abajo:
//
//   FrmCategorias::FrmCategorias(QWidget* padre) : FrmMantenimiento(Maestros::Categorias(), padre) {}
//   void FrmCategorias::AbrirBusqueda(int indice, const QString& inicial) { ... }
//
// Lo que arma (medidas en twips, 8145 por 6030): arriba el marco de orden con la lista de orden
// de navegación (cmbOrden: la columna del nombre y la de la clave) y el estado (lblEstado); las
// solapas "Selección" (la grilla de todas las filas, FraData(1)) y "Datos" (los controles de la
// fila, FraData(0)); abajo la fila de botones CmdABM 0 a 9 del controlador ("&Borrar" queda
// arriba, en el marco de orden, a la derecha de la lista de orden; "&Consultar", que no hace nada,
// oculto); los cuadros ocultos TxtAux1 a TxtAux3 que reciben las búsquedas. TxtData(0) es la clave: oculta y sin edición.
//
// Secuencia: al mostrarse por primera vez llena la lista de orden, liga el controlador
// (clsABM::Parameters), va a la primera fila por nombre (en una tabla vacía empieza un alta),
// carga la grilla y enfoca "&Agregar". Los botones pasan por clsABM; después de agregar o editar
// el foco va al nombre (TxtData(1)); una grabación que falla deja la pantalla editando (el
// motivo lo muestra el manejador de errores); una grabación buena recarga la grilla. Doble clic
// o Enter en una fila de la grilla la muestra en "Datos"; el botón derecho ordena la grilla por
// la columna. En un cuadro de búsqueda (TxtBuscar) una tecla lo vacía y abre la búsqueda de su
// tabla con esa letra; doble clic la abre con un blanco.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/FormularioABM.h"
#include <QWidget>
#include <memory>
#include <vector>

class Grilla;
class QLineEdit;

class FrmMantenimiento : public QWidget {
    Q_OBJECT
public:
    /// La definición de la tabla (la pantalla lee su parte; la clase de registro, la suya).
    using Definicion = DefinicionMantenimiento;

    FrmMantenimiento(Definicion d, QWidget* padre = nullptr);
    ~FrmMantenimiento() override;

    const FormularioABM& Form() const { return form_; }
    clsABM* Controlador() const { return abm_.get(); }
    IRegistro* Clase() const { return clase_.get(); }
    Grilla* FgrData() const { return grilla_; }
    QLineEdit* TxtAux3() const { return txtAux3_; }

protected:
    /// La clase de registro de la pantalla (se crea en la primera activación); por omisión la
    /// plantilla sobre la definición.
    virtual std::unique_ptr<IRegistro> CrearClase();
    /// Primera activación, antes de ligar el controlador.
    virtual void AntesDeLigar() {}
    /// Primera activación, al final.
    virtual void DespuesDeActivar() {}
    /// Anchos de la grilla después de cargarla (`recarga`: después de grabar).
    virtual void AnchosGrilla(bool recarga);
    /// "&Agregar" pulsado: el controlador ya abrió la fila nueva (valores propuestos).
    virtual void NuevaFila() {}
    /// Doble clic en la grilla: la fila ya se mostró.
    virtual void FilaElegida() {}
    /// Búsqueda del cuadro TxtBuscar(indice) con el texto inicial: deja la clave elegida en
    /// TxtAux1 y el nombre en el cuadro.
    virtual void AbrirBusqueda(int indice, const QString& inicial);
    /// Al cerrarse, antes de soltar la clase.
    virtual void AlCerrar() {}
    /// El control donde queda el cursor después de "&Agregar" o "&Editar"; por omisión el
    /// nombre (ControlNombre). Una grabación que falla vuelve siempre al nombre.
    virtual QWidget* ControlAlEditar() const;
    /// El cuadro del nombre de la fila (el que exige la grabación); por omisión TxtData(1).
    virtual QWidget* ControlNombre() const;
    /// Primera activación: muestra la primera fila (por omisión DisplayFields del controlador,
    /// que en una tabla vacía empieza un alta).
    virtual void MostrarPrimeraFila();
    /// Salida de un control ligado ("txt", "cmb", "txb", ... y su índice): por omisión el
    /// controlador escribe su valor en la fila.
    virtual void AlDejar(const QString& grupo, int indice);
    /// Un botón de la fila CmdABM pulsado, antes de que actúe (el control que se dejó ya escribió
    /// su valor): false lo detiene (la ventana ya dijo por qué).
    virtual bool AntesDePulsar(int indice) { Q_UNUSED(indice) return true; }
    /// Después de que el botón actuó, también cuando falló (antes de mostrar la falla).
    virtual void DespuesDePulsar(int indice) { Q_UNUSED(indice) }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

    /// Procedimiento de búsqueda de un cuadro TxtBuscar con la tecla pulsada (vacía: Enter).
    void Txt_KeyPress(int indice, const QString& caracter);
    /// La columna elegida en la lista de orden.
    QString Orden() const;
    /// Un botón de la fila CmdABM como si el usuario lo pulsara (con el manejo de errores de la
    /// pantalla).
    void Pulsar(int indice);

    Definicion def_;
    FormularioABM form_;
    Grilla* grilla_ = nullptr;
    QLineEdit* txtAux3_ = nullptr;
    std::unique_ptr<IRegistro> clase_;
    std::unique_ptr<clsABM> abm_;

private:
    void Activar();
    /// Lo que hace el botón: el controlador y lo que la pantalla hace después.
    void PulsarBoton(int indice);
    void ElegirFila();
    /// Pone el cursor en el control (nullptr: el nombre) y muestra la solapa "Datos".
    void EnfocarNombre(QWidget* control = nullptr);
    void AjustarEtiquetas();
    bool activado_ = false;
};
