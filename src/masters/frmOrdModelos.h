#pragma once
// frmOrdModelos: mantenimiento de los modelos del taller ("Modelos"). Es la pantalla de código,
// nombre y estado (FrmSecciones) con la marca del modelo en el cuadro de búsqueda TxtBuscar(0):
//  - una tecla (salvo Esc) o un doble clic en el cuadro abre la búsqueda de las marcas con esa
//    letra; la marca elegida queda en el cuadro (su MarcaId en el Tag y en la fila) y el código
//    del modelo pasa a ser el siguiente de esa marca (el mayor de sus modelos más 1; 1 para su
//    primer modelo); sin elegir, el cuadro queda vacío;
//  - dejar el cuadro con una marca vuelve a proponer el código siguiente de la marca; dejarlo
//    vacío en la solapa "Datos" dice "Debe Seleccionar una Marca" y el cursor vuelve al cuadro
//    (salvo hacia "&Cancelar" o "&Salir", que siempre se pueden pulsar);
//  - al agregar (estado "A", sin código) y al editar el cursor queda en la marca.
// Al abrirse vuelve a leer las opciones del usuario: su sección de artículos limita la grilla,
// la búsqueda y la primera fila (clsOrdModelos).
#include "masters/FrmSecciones.h"

class frmOrdModelos : public FrmSecciones {
    Q_OBJECT
public:
    explicit frmOrdModelos(QWidget* padre = nullptr);

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void NuevaFila() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    QWidget* ControlAlEditar() const override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// El cuadro de la marca, TxtBuscar(0).
    QLineEdit* Marca() const;
    /// El código siguiente de los modelos de la marca, en el cuadro y en la fila.
    void ProponerCodigo(const QVariant& marcaId);
    /// El cuadro de la marca se dejó (el foco pasó a `destino`).
    void DejarMarca(QWidget* destino);
    bool buscando_ = false;   // la búsqueda de marcas tiene el cursor
};
