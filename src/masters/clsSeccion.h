#pragma once
// clsSeccion: la clase de registro de las secciones de artículos (tabla Seccion), la plantilla
// sobre su definición (masters/Maestros.h); no tiene nada propio ni pantalla. La impresión de
// comprobantes lee el nombre de la sección de un artículo:
//
//   clsSeccion s;
//   if (s.GetByKey(seccionid)) mercaderia = "Mercaderia: " + s.Campos("nombre").toString();
//
// Otra tabla que la de las secciones o zonas del padrón (clsSecciones).
#include "core/abm/Mantenimientos.h"
#include "masters/Maestros.h"

using clsSeccion = clsMaestro<Maestros::Seccion>;
