#pragma once
// clsClientesCuentasBancarias: la clase de registro de las cuentas bancarias de una parte (tabla
// ClientesCtasBancarias, clave ClienteCtaBancariaId): CBU, banco (su código de tres dígitos, el
// que abre el CBU), sucursal, número de cuenta, tipo de cuenta y la marca de la cuenta para operar
// con cereal. Es la plantilla de los subregistros (clsSubregistro): búsqueda "Cuentas Bancarias"
// (CBU y banco, por CBU), grilla de las cuentas de una parte con el nombre de la parte, del banco
// y del tipo (una cuenta sin banco o sin tipo se lista igual), por código. No controla ninguna
// columna: el CBU se guarda como se escribe (sin dígitos verificadores) y nada impide dos cuentas
// para cereal.
#include "clients/clsSubregistro.h"

class clsClientesCuentasBancarias : public clsSubregistro {
public:
    clsClientesCuentasBancarias();
    /// La tabla y la ventana "Cuentas Bancarias" (FrmClientesCuentasBancarias).
    static const DefinicionSubregistro& Definicion();
};
