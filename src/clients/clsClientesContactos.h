#pragma once
// clsClientesContactos: la clase de registro de los contactos de una parte (tabla
// ClientesContactos, clave ClienteContactoId): las personas con quienes se trata en un cliente o
// proveedor, con su teléfono, su correo y su cargo. Es la plantilla de los subregistros
// (clsSubregistro): búsqueda "Contactos" (código y nombre, por nombre), grilla de los contactos de
// una parte con el nombre de la parte, por código; el nombre es obligatorio.
#include "clients/clsSubregistro.h"

class clsClientesContactos : public clsSubregistro {
public:
    clsClientesContactos();
    /// La tabla y la ventana "Contactos" (FrmClientesContactos).
    static const DefinicionSubregistro& Definicion();
};
