#pragma once
// Lo que comparten las ventanas de cheques que abren la caja, la cobranza y la forma de pago
// ("Carga de Cheques" de terceros y propios, la elección de la cartera): la búsqueda de la ventana
// que recibe sus cheques entre las abiertas, el ocultarse en vez de cerrarse mientras quien la abrió
// no la suelta, y la fecha que se edita en una celda de la grilla (leída con CeldasFecha, la lectura
// de toda celda de fechas, más la regla de los cheques: no vencen antes de emitirse).
#include "ledger/VentanasDeCaja.h"
#include <QString>
#include <functional>

class ClsCheques;
class Grilla;
class QCloseEvent;
class QWidget;

namespace VentanasCheques {

/// Las ventanas que reciben los cheques.
inline const QString Caja = QStringLiteral("FrmMovCajas");
inline const QString Cobranzas = QStringLiteral("FrmMovCajasAplicacion");
inline const QString FormaPago = QStringLiteral("FrmFormaPagoNew");

/// La ventana abierta con ese nombre que no es `yo`: la que está a la vista primero; si no hay, una
/// oculta. nullptr si no hay ninguna.
QWidget* VentanaAbierta(const QWidget* yo, const QString& nombre);
/// La misma ventana como receptora de cheques (nullptr si no está o no recibe cheques).
ReceptorCheques* Receptor(const QWidget* yo, const QString& nombre);
/// Oculta la ventana y, si vive en el área de la ventana principal, su marco.
void Ocultar(QWidget* w);
/// El cierre de una ventana de cheques: mientras "blnDescargar" sea false, haya cheques cargados y
/// siga abierta la ventana que la abrió, solo se oculta (los cheques quedan para la próxima vez) y
/// devuelve true; si no, deja que se cierre.
bool SoloOcultar(QWidget* w, QCloseEvent* e, bool tieneCheques, bool quienLaAbrioSigue);
/// Una fecha que el usuario dejó en la celda (columnas de emisión y de pago), leída entera: una que no
/// existe, fuera de las que admite el programa, o un pago anterior a la emisión no se toma, se dice
/// por qué y la celda vuelve a la fecha que el renglón tenía; la celda vaciada deja el renglón sin
/// esa fecha.
void EditarFecha(Grilla& g, ClsCheques& ch, int fila, int col, int colEmision, int colPago);
/// ¿Hay cheques en el lote o algo escrito en la grilla (desde la fila 1)?
bool TieneCheques(ClsCheques& ch, const Grilla& g);
/// Registra una ventana de cheques por su nombre (Registro::Ventanas): la abren la caja, la cobranza
/// y la forma de pago; la gobierna "Carga de Movimientos" (mnuMovCaja) y también la deja abrir
/// "Resúmen de Cuenta" (mnuResumenCta, las cobranzas de la cuenta).
void RegistrarVentana(const QString& nombre, std::function<QWidget*()> fabrica);
/// El texto de una celda sin las comas de miles, recortado.
QString CeldaSinComas(const Grilla& g, int fila, int col);
/// Una celda de texto o de importe que el usuario dejó: va al lote por la clave de su columna; el
/// importe (columna `colImporte`) vuelve a la celda con su formato.
void EditarTexto(Grilla& g, ClsCheques& ch, int fila, int col, int colImporte);

} // namespace VentanasCheques
