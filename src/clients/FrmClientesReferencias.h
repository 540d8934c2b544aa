#pragma once
// FrmClientesReferencias ("Referencias Comerciales"): las referencias (subcuentas) de una parte,
// que el padrón abre desde su grilla de subcuentas para agregar una o editar la elegida. La
// ventana de los subregistros (FrmSubregistro) sobre clsClientesReferencias. Lo propio, con la
// opción SubCuentasConTipo:
//  - el cuadro del teléfono se llama "Tipo" y guarda en Tel el tipo de subcuenta (TiposSubCtas):
//    cualquier tecla abre la búsqueda de los tipos con esa letra (la tecla no se escribe); el tipo
//    elegido queda en la fila por su código y el cuadro muestra su nombre; cancelar la búsqueda
//    no cambia nada y dejar el cuadro no escribe su texto. Cada fila que se muestra (navegación,
//    búsqueda, doble clic en la grilla, grabar, cancelar) muestra el nombre de su tipo (un código
//    que no está en la lista se ve tal cual);
//  - la casilla "Baja" (ligada a baja) se ve y se graba con la fila.
// Sin la opción el cuadro es el teléfono, como se escribe, y "Baja" no se ve.
#include "clients/FrmSubregistro.h"

class FrmClientesReferencias : public FrmSubregistro {
    Q_OBJECT
public:
    explicit FrmClientesReferencias(QWidget* padre = nullptr);
    /// La referencia a editar del pedido del padrón (0 = una nueva).
    qint64 lngReferenciaId = 0;

protected:
    qint64& IdPedido() override { return lngReferenciaId; }
    std::unique_ptr<IRegistro> CrearClase() override;
    void AlDejar(const QString& grupo, int indice) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// La búsqueda de los tipos de subcuenta desde el cuadro "Tipo", con la letra tipeada.
    void ElegirTipo(const QString& inicial);
    /// El nombre del tipo de la fila a la vista en el cuadro "Tipo".
    void MostrarTipo();

    bool conTipo_ = false;
};
