/*
 * Connects the partners' record class and definition to the shared subrecord window, adding no
 * event handling of its own.
 */
#include "clients/FrmClientesSocios.h"
#include "clients/clsClientesSocios.h"

ERP_REGISTRAR { FrmSubregistro::Registrar<FrmClientesSocios, clsClientesSocios>(QStringLiteral("FrmClientesSocios")); }

FrmClientesSocios::FrmClientesSocios(QWidget* padre) : FrmSubregistro(clsClientesSocios::Definicion(), padre) {}

std::unique_ptr<IRegistro> FrmClientesSocios::CrearClase() { return std::make_unique<clsClientesSocios>(); }
