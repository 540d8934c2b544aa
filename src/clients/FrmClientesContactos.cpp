/*
 * Supplies the contact record class and its definition to the shared subrecord window, and sets
 * EdicionLibre on TxtData(3) during construction; the remaining behaviour is inherited from
 * FrmSubregistro.
 */
#include "clients/FrmClientesContactos.h"
#include "clients/clsClientesContactos.h"
#include <QLineEdit>

ERP_REGISTRAR { FrmSubregistro::Registrar<FrmClientesContactos, clsClientesContactos>(QStringLiteral("FrmClientesContactos")); }

FrmClientesContactos::FrmClientesContactos(QWidget* padre) : FrmSubregistro(clsClientesContactos::Definicion(), padre) {
    // El correo conserva las minúsculas.
    form_.TxtData.at(3)->setProperty("EdicionLibre", true);
}

std::unique_ptr<IRegistro> FrmClientesContactos::CrearClase() { return std::make_unique<clsClientesContactos>(); }
