#pragma once
// Textos enteros en las ventanas dispuestas en twips: las etiquetas, botones y casillas que una
// ventana ubica a mano (sin disposición de Qt) se agrandan, al mostrarse la ventana por primera vez,
// lo que su texto necesita con la letra y el aspecto que tienen, sin tapar al vecino de su renglón.
// Así "Fecha Vencimiento" no se ve "cha Vencimiento" ni "Cargar Forma de Pago", "argar Forma de Pag".
class QWidget;

namespace AjusteTextos {

/// Agranda los textos recortados de la ventana y de todos sus controles ubicados a mano.
void Ajustar(QWidget* ventana);

/// Instala en la ventana el ajuste a su primera aparición (lo hace la ventana principal con cada hija).
void AlMostrar(QWidget* ventana);

} // namespace AjusteTextos
