#pragma once
// La pregunta de la configuración que falta instalada ahora (la cambia un trabajo de la línea de
// comandos mientras corre, que no pregunta nada, y la devuelve al terminar).
#include "core/sesion/basGeneral.h"

namespace basGeneral {
PreguntaConfiguracion GetPreguntaConfiguracion();
}
