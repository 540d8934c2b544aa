/*
 * Adapts the shared subrecord window to bank accounts by stepping in when the CBU box is left:
 * DeducirDelCbu fills the bank, branch and account from it and hands each to the controller, and
 * only then does the base class process the CBU itself.
 */
#include "clients/FrmClientesCuentasBancarias.h"
#include "clients/clsClientesCuentasBancarias.h"
#include "core/abm/clsTablas.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/sesion/basUsuarios.h"
#include <QLineEdit>

ERP_REGISTRAR {
    FrmSubregistro::Registrar<FrmClientesCuentasBancarias, clsClientesCuentasBancarias>(QStringLiteral("FrmClientesCuentasBancarias"));
}

namespace {
// Cuadros de la ventana: TxtData(1) el CBU, (2) la sucursal, (3) la cuenta; TxtBuscar(2) el banco.
constexpr int TxtCbuBancaria = 1, TxtSucursalBancaria = 2, TxtCuentaBancaria = 3, TxbBancoCuenta = 2;
constexpr int LargoCbuBancaria = 22;
} // namespace

FrmClientesCuentasBancarias::FrmClientesCuentasBancarias(QWidget* padre)
    : FrmSubregistro(clsClientesCuentasBancarias::Definicion(), padre) {}

std::unique_ptr<IRegistro> FrmClientesCuentasBancarias::CrearClase() { return std::make_unique<clsClientesCuentasBancarias>(); }

void FrmClientesCuentasBancarias::AlDejar(const QString& grupo, int indice) {
    // The order of the conditions matters: the deduction runs only for the CBU box, and a false
    // result returns before the base class can store the CBU.
    if (grupo == QLatin1String("txt") && indice == TxtCbuBancaria && !DeducirDelCbu()) return;
    FrmSubregistro::AlDejar(grupo, indice);
}

bool FrmClientesCuentasBancarias::DeducirDelCbu() {
    const QString cbu = form_.TxtData.at(TxtCbuBancaria)->text().trimmed();
    if (cbu.size() != LargoCbuBancaria) return true;
    // El banco por su código de tres caracteres, como texto ("007").
    clsTablas bancos;
    bancos.Parametro(QStringLiteral("Bancos"), QStringLiteral("BancoId"));
    if (!bancos.GetByKey(0, cbu.left(3), QString())) {
        basUsuarios::MostrarMensaje(QStringLiteral("El codigo de banco ingresado no existe"), Dialogos::Informacion);
        return false;
    }
    QLineEdit* banco = form_.TxtBuscar.at(TxbBancoCuenta);
    QLineEdit* sucursal = form_.TxtData.at(TxtSucursalBancaria);
    QLineEdit* cuenta = form_.TxtData.at(TxtCuentaBancaria);
    banco->setProperty("Tag", cbu.left(3));
    banco->setText(bancos.Campos(QStringLiteral("Nombre")).toString().trimmed());
    // Positions count from 0: "0070123400001234567895" gives bank "007", branch "0123" and account
    // "0000123456789", skipping the "4" at position 7 and the final "5".
    sucursal->setText(cbu.mid(3, 4));
    cuenta->setText(cbu.mid(8, 13));
    // Setting text from code does not move the focus, so the controller is told explicitly that
    // each filled box was left; otherwise the deduced values would stay on screen only.
    abm_->DataLostFocus(QStringLiteral("txt"), TxtSucursalBancaria);
    abm_->DataLostFocus(QStringLiteral("txt"), TxtCuentaBancaria);
    abm_->DataLostFocus(QStringLiteral("txb"), TxbBancoCuenta);
    // Los cuadros muestran lo que quedó en la fila.
    sucursal->setText(Formato::Texto(Clase()->Campos(QStringLiteral("Sucursal"))).trimmed());
    cuenta->setText(Formato::Texto(Clase()->Campos(QStringLiteral("NroCuenta"))).trimmed());
    return true;
}
