#pragma once
// clsSecciones: la clase de registro de las secciones o zonas del padrón (tabla Secciones, clave
// SeccionId): nombre, código, estado ("A" activa, "B" de baja) y los datos que leen los listados,
// las planillas de cobranza, las comisiones y el intercambio con las oficinas (Localidad,
// OficinaId, GRUPOSECCION, bajpro, PjeVenta, MaxBomba, MaxOtros). La plantilla tal cual.
#include "core/abm/clsRegistro.h"

class clsSecciones : public clsRegistro {
public:
    clsSecciones();
};
