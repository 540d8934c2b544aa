#pragma once
// Lo que comparten las ventanas de cheques que abren la caja, la cobranza y la forma de pago
// ("Carga de Cheques" de terceros y propios, la elección de la cartera): la búsqueda de la ventana
// que recibe sus cheques entre las abiertas, el ocultarse en vez de cerrarse mientras quien la abrió
// no la suelta, y la fecha que se edita en una celda de la grilla (también la de las otras grillas
// con celdas de fechas).
#include "core/base/Formato.h"
#include "ledger/VentanasDeCaja.h"
#include <QDate>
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

// ---- la fecha escrita en una celda de fechas de una grilla (la de los cheques, las formas de pago
// de la cobranza de la cuenta corriente, la fecha de pago de la carga de cobranzas, el vencimiento
// del comprobante de caja): una sola lectura y un solo aviso.

/// Lo escrito en la celda, leído entero con Formato::LeerFechaEscrita: una fecha que no existe
/// ("31/02/2026") o fuera de las que admite el programa (del 01/01/1900 al 31/12/2099) no está
/// Bien() y trae su motivo. Vacío: ni fecha ni motivo.
Formato::FechaEscrita LeerFechaDeCelda(const QString& texto);
/// Dice por qué no se toma la fecha de una celda y con qué sigue la celda: `queda` es lo que la
/// celda muestra después ("15/12/2026"; vacío: "La celda queda vacía.").
void AvisarFechaDeCelda(const QString& motivo, const QString& queda);
/// La regla de una celda de fechas al terminar de editarla (Grilla::ValidateEdit): lo escrito
/// (EditText) se lee entero; lo que no se toma se dice y la edición se cancela, así la celda sigue
/// con la fecha que tenía; una fecha buena queda escrita "dd/MM/yyyy". Devuelve la fecha tomada
/// (inválida si la celda quedó vacía o si no se tomó).
QDate ValidarFechaDeCelda(Grilla& g, int fila, int col, bool& cancelar);

} // namespace VentanasCheques
