#pragma once
// clsOrdMarcas: la clase de registro de las marcas del taller (tabla OT_Marcas), la plantilla
// sobre su definición (masters/Maestros.h); no tiene nada propio. Su pantalla es "frmOrdMarcas".
#include "core/abm/Mantenimientos.h"
#include "masters/Maestros.h"

using clsOrdMarcas = clsMaestro<Maestros::OrdMarcas>;
