#include "masters/FrmCategorias.h"
#include "ledger/ClsPlanCuentas.h"
#include "masters/Maestros.h"
#include <QLineEdit>

FrmCategorias::FrmCategorias(QWidget* padre) : FrmMantenimiento(Maestros::Categorias(), padre) {}

void FrmCategorias::AbrirBusqueda(int indice, const QString& inicial) {
    // Solo las cuentas imputables: clave, nombre (en el cuadro), imputación de caja y código.
    ClsPlanCuentas().FindNom(form_.TxtAux1, form_.TxtBuscar.at(size_t(indice)), form_.TxtAux2, txtAux3_, inicial);
}
