#pragma once
// Textos enteros en las ventanas dispuestas en twips: las etiquetas, botones y casillas que una
// ventana ubica a mano (sin disposición de Qt) se agrandan, al mostrarse la ventana por primera vez,
// lo que su texto necesita con la letra y el aspecto que tienen, sin tapar al vecino de su renglón.
// Así "Fecha Vencimiento" no se ve "cha Vencimiento" ni "Cargar Forma de Pago", "argar Forma de Pag".
#include <QStringList>
#include <functional>

class QWidget;

namespace AjusteTextos {

/// Agranda los textos recortados de la ventana y de todos sus controles ubicados a mano.
void Ajustar(QWidget* ventana);

/// Instala en la ventana el ajuste a su primera aparición (lo hace la ventana principal con cada hija).
void AlMostrar(QWidget* ventana);

/// ¿Texto libre? Palabras separadas por espacios, con letras: un nombre, un concepto, una descripción;
/// no un importe, un número, una fecha ni un código.
bool TextoLibre(const QString& texto);
/// Un campo de un impreso de al menos tantas letras (del ancho medio de su letra) es el de una
/// descripción: el diseño le da esa medida y su texto libre se corta con "…" donde termina. Un valor
/// (importe, número, fecha, código) nunca se corta.
constexpr int LetrasDescripcion = 20;

/// Los textos de la ventana que no se ven enteros, uno por renglón ("control(índice): texto"): cuadros
/// de texto (también los de importes), cuadros de fechas, etiquetas (de un renglón o de varios),
/// listas, y títulos y celdas a la vista de las grillas (una vez por columna, con cuántas filas a la
/// vista están cortadas). El texto libre de una columna a la que la pantalla le dio su ancho
/// (Grilla::AnchoDado: el de su descripción) se corta con "…" y no cuenta; en una de ancho de omisión,
/// sí. Tampoco el texto libre de un cuadro o de una lista: su ancho es el de la ventana (un valor en un
/// cuadro, sí: un importe, una fecha, un CUIT). La ventana tiene que estar dibujada (las grillas
/// ensanchan al dibujarse las columnas de valores).
QStringList Desajustes(QWidget* ventana);

/// Quien vigila los impresos (la sonda del programa entregado) recibe, por cada impreso armado, su
/// nombre y los textos que no caben en su lugar de la hoja. Sin vigía, los impresos no se miden.
using VigiaImpresos = std::function<void(const QString& impreso, const QStringList& desajustes)>;
void VigilarImpresos(VigiaImpresos vigia);
bool HayVigiaImpresos();
/// Lo llama el motor de reportes con cada impreso armado (cuando hay vigía).
void AvisarImpreso(const QString& impreso, const QStringList& desajustes);

} // namespace AjusteTextos
