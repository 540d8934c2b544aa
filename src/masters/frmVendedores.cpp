#include "frmVendedores.h"
#include "clsVendedores.h"
#include "core/base/Registro.h"

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("frmVendedores"), [] { return new frmVendedores(); });
}

frmVendedores::frmVendedores(QWidget* padre)
    : FrmSecciones(DefinicionEstado(QStringLiteral("FrmVendedores"), QStringLiteral("frmVendedores"),
                                    QStringLiteral("Vendedores"), QStringLiteral("Selección"),
                                    QStringLiteral("Vendedores"), QStringLiteral("Vendedorid")),
                   padre) {}

std::unique_ptr<IRegistro> frmVendedores::CrearClase() { return std::make_unique<clsVendedores>(); }
