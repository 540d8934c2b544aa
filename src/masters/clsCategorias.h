#pragma once
// clsCategorias: la clase de registro de la tabla Categorias, la plantilla sobre su definición
// (masters/Maestros.h); no tiene nada propio.
#include "core/abm/Mantenimientos.h"
#include "masters/Maestros.h"

using clsCategorias = clsMaestro<Maestros::Categorias>;
