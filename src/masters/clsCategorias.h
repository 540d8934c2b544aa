#pragma once
// clsCategorias: la clase de registro de las categorías de los clientes (tabla Categorias,
// clave CategoriaId): nombre, código, la cuenta contable de las cuentas corrientes de sus
// clientes (CuentaContableId, y CuentaContableAId que lee tesorería) y las tasas de interés
// mensuales en por ciento (TasaDebito para los saldos deudores vencidos, TasaCredito para los
// acreedores). Es la plantilla tal cual: nada propio.
#include "core/abm/clsRegistro.h"

class clsCategorias : public clsRegistro {
public:
    clsCategorias();
};
