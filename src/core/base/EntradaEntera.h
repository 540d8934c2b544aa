#pragma once
// Un número entero pedido en un cuadro de entrada (un número de hoja o de libro, una cantidad de
// copias o de días): lo escrito se lee entero, nunca su comienzo.
//
//   const std::optional<qint64> hoja = Dialogos::EntradaEntera(QStringLiteral("Ingrese el número de hoja"),
//                                                              QStringLiteral("El número de hoja"), 0, 999999);
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Dialogos {

/// Pide un número entero entre `minimo` y `maximo`. Lo escrito se lee con Formato::LeerEntero:
/// "12a", "1.5" o "１２" no son un número entero y uno fuera de los límites tampoco sirve; se avisa
/// con `sujeto` ("El número de hoja \"12a\" no es un número: ...") y se vuelve a pedir, con lo que el
/// cuadro traía. En blanco vale `predeterminado` (lo que el cuadro trae escrito), o 0 si no trae
/// nada. Cancelar da nada: un trabajo de la línea de comandos no pregunta y la entrada le vuelve
/// cancelada, así que nunca espera.
std::optional<qint64> EntradaEntera(const QString& pregunta, const QString& sujeto, qint64 minimo, qint64 maximo,
                                    const QString& titulo = QString(), const QString& predeterminado = QString());

/// El motivo de un número entero fuera de sus límites: "no está entre 1 y 99".
QString FueraDeLimites(qint64 minimo, qint64 maximo);

/// Un número entero ya leído (la respuesta de una palabra de la caja de comandos) que se pasa como
/// int: uno que no cabe se avisa con `sujeto` ("La condición \"4294967297\" no está entre
/// -2,147,483,648 y 2,147,483,647") y da nada, nunca otro número.
std::optional<int> EnteroInt(qint64 n, const QString& sujeto);

} // namespace Dialogos
