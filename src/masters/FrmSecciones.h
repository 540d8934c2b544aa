#pragma once
// FrmSecciones: mantenimiento de las secciones o zonas ("Secciones - Zonas"); la abre el padrón
// de clientes y se abre por su nombre. La plantilla de mantenimiento con código, descripción y
// estado: el cuadro de una letra del estado no se tipea, se elige en la lista "A - Activo" /
// "B - Baja". Al agregar propone el código siguiente (el mayor más 1) y el estado "A". El doble
// clic en la grilla abre la fila por su clave y pone la lista según el estado.
//
// Es la pantalla de toda tabla de código, nombre y estado: la de vendedores (frmVendedores) y la
// de marcas del taller ("frmOrdMarcas") son esta misma sobre su definición; la de modelos del
// taller (frmOrdModelos) agrega la marca.
#include "core/abm/FrmMantenimiento.h"

class QComboBox;

class FrmSecciones : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmSecciones(QWidget* padre = nullptr);
    /// La pantalla de otra tabla de código, nombre y estado; la lista de estados va en la
    /// posición dada (twips, dentro del marco de datos).
    explicit FrmSecciones(const Definicion& d, QWidget* padre = nullptr, int listaIzq = 3120, int listaArriba = 2160);

    /// La lista de estados Cmb(0).
    QComboBox* Cmb() const { return cmb_; }

protected:
    void AntesDeLigar() override;
    void NuevaFila() override;
    void FilaElegida() override;

    /// Fila nueva: el estado "A" en el cuadro, en la lista y en la fila.
    void PonerActivo();

private:
    /// La lista según el cuadro de estado, sin escribir nada.
    void PonerLista();
    /// Elección del usuario en la lista: la letra va al cuadro y a la fila.
    void ElegirEstado(int indice);
    QComboBox* cmb_ = nullptr;
};
