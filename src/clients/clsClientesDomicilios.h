#pragma once
// clsClientesDomicilios: la clase de registro de los domicilios de una parte además del suyo
// (tabla ClientesDomicilios, clave ClienteDomicilioId): calle, número, piso, departamento, código
// postal y CPA, localidad, provincia y país. Ninguno es el domicilio fiscal ni el principal. Es la
// plantilla de los subregistros (clsSubregistro): búsqueda "Domicilios" (la calle, por calle),
// grilla de los domicilios de una parte con el nombre de la parte, por código; la calle es
// obligatoria.
#include "clients/clsSubregistro.h"

class clsClientesDomicilios : public clsSubregistro {
public:
    clsClientesDomicilios();
    /// La tabla y la ventana "Domicilios" (frmClientesDomicilios).
    static const DefinicionSubregistro& Definicion();
};
