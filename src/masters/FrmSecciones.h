#pragma once
// FrmSecciones: mantenimiento de las secciones o zonas ("Secciones - Zonas"); la abre el padrón
// de clientes y se abre por su nombre. La plantilla de mantenimiento con código, descripción y
// estado: el cuadro de una letra del estado no se tipea, se elige en la lista "A - Activo" /
// "B - Baja". Al agregar propone el código siguiente (el mayor más 1) y el estado "A". El doble
// clic en la grilla abre la fila por su clave y pone la lista según el estado.
//
// La pantalla de vendedores (frmVendedores) es esta misma con las palabras de los vendedores.
#include "core/abm/FrmMantenimiento.h"

class QComboBox;

class FrmSecciones : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmSecciones(QWidget* padre = nullptr);

    /// La lista de estados Cmb(0).
    QComboBox* Cmb() const { return cmb_; }

protected:
    /// La pantalla de otra tabla de código, nombre y estado (la de vendedores).
    FrmSecciones(const Definicion& d, QWidget* padre);

    void AntesDeLigar() override;
    void NuevaFila() override;
    void FilaElegida() override;

private:
    /// La lista según el cuadro de estado, sin escribir nada.
    void PonerLista();
    /// Elección del usuario en la lista: la letra va al cuadro y a la fila.
    void ElegirEstado(int indice);
    QComboBox* cmb_ = nullptr;
};
