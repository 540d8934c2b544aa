#pragma once
// La fecha que una persona escribe en una celda de fechas de una grilla (las de los cheques, las
// formas de pago de la cobranza de la cuenta corriente, la fecha de pago de la carga de cobranzas,
// el vencimiento del comprobante de caja, la fecha del capital de asociados, las fechas de la
// conciliación bancaria): una sola lectura y un solo aviso, como los cuadros de fechas
// (CajasFecha). Lo que cada grilla agrega (un cheque no vence antes de emitirse) lo agrega quien
// llama, después de esta lectura.
#include "core/base/Formato.h"
#include <QDate>
#include <QString>

class Grilla;

namespace CeldasFecha {

/// Lo escrito en la celda, leído entero con Formato::LeerFechaEscrita: una fecha que no existe
/// ("31/02/2026") o fuera de las que admite el programa (del 01/01/1900 al 31/12/2099) no está
/// Bien() y trae su motivo. Vacío: ni fecha ni motivo.
Formato::FechaEscrita Leer(const QString& texto);
/// Dice por qué no se toma la fecha de una celda y con qué sigue la celda: `queda` es lo que la
/// celda muestra después ("15/12/2026"; vacío: "La celda queda vacía.").
void Avisar(const QString& motivo, const QString& queda);
/// La regla de una celda de fechas al terminar de editarla (Grilla::ValidateEdit): lo escrito
/// (EditText) se lee entero; lo que no se toma se dice y la edición se cancela, así la celda sigue
/// con la fecha que tenía; una fecha buena queda escrita "dd/MM/yyyy". Devuelve la fecha tomada
/// (inválida si la celda quedó vacía o si no se tomó).
QDate Validar(Grilla& g, int fila, int col, bool& cancelar);

} // namespace CeldasFecha
