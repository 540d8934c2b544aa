#pragma once
// Lo que una persona escribe en un cuadro de fechas (QDateEdit, y QDateTimeEdit sin hora) de
// cualquier ventana del programa. El cuadro de Qt toma cada tecla por partes (día, mes, año): un
// "31" en el día de febrero no se toma, una fecha escrita sobre el texto entero elegido cae en el
// año, y al dejarlo queda otra fecha sin decir nada (31/02/2026 quedaba 20/02/2026). Por eso
// las teclas que escriben (cifras, "/", "-", ".", borrar, pegar) las lleva este filtro, que el
// programa instala una vez en la aplicación (AplicacionErp): lo escrito queda en el cuadro como
// texto, sin que el cuadro de Qt lo lea por partes, y al dejarlo (el foco que sale, Tab, Enter, las
// flechas de subir y bajar) se lee entero con Formato::LeerFechaEscrita. Una fecha que no existe, o
// fuera de las que admite el cuadro y el programa (del 01/01/1900 al 31/12/2099), se dice con su
// motivo y el cuadro vuelve a la fecha que tenía antes de escribir; una buena pasa a ser la fecha
// del cuadro. Mientras se escribe, la fecha del cuadro es la escrita si ya es una entera con el año
// entero, y si no la que tenía: nunca otra. Elegir en el calendario y las flechas siguen como en Qt
// (dan una fecha que existe).
//
// Cuadros que lee: los de formato con día, mes y año en ese orden ("dd/MM/yyyy", "dd/MM/yy") y
// los de un mes ("yyyy/MM", "MM/yyyy": el día 1). Uno con hora, o con otro orden, queda como en Qt.
#include "core/base/Formato.h"
#include <QString>

class QDateTimeEdit;

namespace CajasFecha {

/// Lee lo escrito en un cuadro con ese formato de muestra: el texto entero, por
/// Formato::LeerFechaEscrita. Un formato de mes ("yyyy/MM", "MM/yyyy") lee año y mes y da el día 1.
/// Vacío: ni fecha ni motivo.
Formato::FechaEscrita Leer(const QString& texto, const QString& formato);
/// ¿Lleva este filtro lo que se escribe en un cuadro con ese formato?
bool FormatoLeido(const QString& formato);

/// Instala el filtro en la aplicación (una vez; lo hace AplicacionErp al crearse).
void Instalar();

/// ¿El cuadro tiene escrito algo que todavía no tomó?
bool Escribiendo(const QDateTimeEdit* caja);
/// Toma lo escrito como al dejar el cuadro: una fecha buena pasa a ser la del cuadro; una que no
/// lo es se dice (Dialogos) y el cuadro vuelve a la que tenía. true si no quedó nada rechazado.
bool Tomar(QDateTimeEdit* caja);

} // namespace CajasFecha
