#pragma once
// La lectura de un importe escrito como texto por otro programa, al lado del servicio de formatos
// (Formato.h), que lee y escribe los del programa ("." decimal y "," de miles).
#include "core/base/Importe.h"
#include <QString>

namespace Formato {
/// Lee un importe escrito como texto por otro programa (una celda de texto de una planilla del banco)
/// en cualquiera de las dos formas: la local, "," decimal y "." de miles ("-170.815,00"), o la del
/// programa, "." decimal y "," de miles ("1,234.56"); también sin miles ("1234,56", "1234.56") o en
/// notación científica ("1.5E+3"). Con los dos signos, el último es el decimal y los grupos de miles
/// son de tres cifras; un signo solo y una vez es el decimal ("170.815" es 170,815: así llegan los
/// números que la planilla guarda como números, con punto decimal); repetido es el de miles
/// ("1.234.567"). Otro texto, y el vacío, no son un importe: ok = false.
Importe LeerImporte(const QString& s, bool* ok = nullptr);
} // namespace Formato
