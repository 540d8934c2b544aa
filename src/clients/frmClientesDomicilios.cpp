/*
 * Connects the address window with clsClientesDomicilios, supplying its registration, definition,
 * record object and required control.
 */
#include "clients/frmClientesDomicilios.h"
#include "clients/clsClientesDomicilios.h"
#include <QLineEdit>

ERP_REGISTRAR { FrmSubregistro::Registrar<frmClientesDomicilios, clsClientesDomicilios>(QStringLiteral("frmClientesDomicilios")); }

frmClientesDomicilios::frmClientesDomicilios(QWidget* padre) : FrmSubregistro(clsClientesDomicilios::Definicion(), padre) {}

// Each call creates a new record object, owned by the caller.
std::unique_ptr<IRegistro> frmClientesDomicilios::CrearClase() { return std::make_unique<clsClientesDomicilios>(); }

QWidget* frmClientesDomicilios::ControlNombre() const { return form_.TxtData.at(8); }
