#pragma once
// clsVendedores: la clase de registro de los vendedores (tabla Vendedores, clave Vendedorid):
// nombre, código y estado ("A" activo, "B" de baja). Los supervisores (tipo "S") contestan las
// claves de supervisor con su clave (`pass`, guardada como hash), de su sección (seccionid);
// zonaid es la zona del vendedor. Esas cuatro columnas no las cambia ninguna pantalla: como la
// grabación manda solo las columnas cambiadas, quedan como estaban. La plantilla tal cual.
#include "core/abm/clsRegistro.h"

class clsVendedores : public clsRegistro {
public:
    clsVendedores();
};
