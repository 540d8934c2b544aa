#pragma once
// clsVendedores: la clase de registro de la tabla Vendedores, la plantilla sobre su definición
// (masters/Maestros.h); no tiene nada propio.
#include "core/abm/Mantenimientos.h"
#include "masters/Maestros.h"

using clsVendedores = clsMaestro<Maestros::Vendedores>;
