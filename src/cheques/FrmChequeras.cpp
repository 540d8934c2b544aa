/*
 * Registers the chequebook window and fills in its template's hooks: the account search feeds the
 * record's name, and a delete reloads the grid.
 */
#include "cheques/FrmChequeras.h"
#include "cheques/clsChequeras.h"
#include "core/abm/Mantenimientos.h"
#include "core/base/Registro.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include <QLineEdit>

ERP_REGISTRAR {
    Mantenimientos::Registrar(clsChequeras::Definicion(), [] { return new FrmChequeras(); });
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmChequeras"), QStringLiteral("mnuChequesConsulta"));
}

FrmChequeras::FrmChequeras(QWidget* padre) : FrmMantenimiento(clsChequeras::Definicion(), padre) {}

std::unique_ptr<IRegistro> FrmChequeras::CrearClase() { return std::make_unique<clsChequeras>(); }

void FrmChequeras::AbrirBusqueda(int indice, const QString& inicial) {
    // Id en TxtAux1, nombre en el cuadro, imputación en TxtAux2 y código en TxtAux3.
    QLineEdit* cuadro = form_.TxtBuscar.at(size_t(indice));
    ClsPlanCuentas().FindNom(form_.TxtAux1, cuadro, form_.TxtAux2, txtAux3_, inicial);
    // No id in TxtAux1 means no account was picked, so the description stays as it was.
    if (form_.TxtAux1->text().trimmed().isEmpty() || !clase_) return;
    // The name has to be read before the last line of this method puts the account code in the
    // same box.
    const QString nombre = cuadro->text().trimmed();
    if (form_.TxtData.size() > 1) form_.TxtData[1]->setText(nombre);
    clase_->SetCampos(QStringLiteral("Nombre"), nombre);
    cuadro->setText(txtAux3_->text().trimmed());
}

void FrmChequeras::DespuesDePulsar(int indice) {
    // Index 2 is the delete button; other buttons need no reload here.
    if (indice != 2 || !clase_) return;
    clase_->Cargar_Grilla(*grilla_);
    AnchosGrilla(true);
}
