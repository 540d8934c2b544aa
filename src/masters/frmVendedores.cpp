/*
 * Sets up FrmSecciones with the Vendedores definition and default window size.
 */
#include "masters/frmVendedores.h"
#include "masters/Maestros.h"

frmVendedores::frmVendedores(QWidget* padre) : FrmSecciones(Maestros::Vendedores(), padre) {}
