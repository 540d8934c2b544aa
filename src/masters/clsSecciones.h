#pragma once
// clsSecciones: la clase de registro de la tabla Secciones, la plantilla sobre su definición
// (masters/Maestros.h); no tiene nada propio.
#include "core/abm/Mantenimientos.h"
#include "masters/Maestros.h"

using clsSecciones = clsMaestro<Maestros::Secciones>;
