#include "FrmCategorias.h"
#include "clsCategorias.h"
#include "core/base/Registro.h"
#include "ledger/ClsPlanCuentas.h"
#include <QLineEdit>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmCategorias"), [] { return new FrmCategorias(); });
}

namespace {

FrmMantenimiento::Definicion DefinicionCategorias() {
    FrmMantenimiento::Definicion d;
    d.nombre = QStringLiteral("frmCategorias");
    d.objeto = QStringLiteral("FrmCategorias");
    d.titulo = QStringLiteral("Categorías");
    d.nombreClase = QStringLiteral("Categorias");
    d.controles = {
        {QStringLiteral("Código"), Control::Texto, QStringLiteral("CategoriaId"), QString(), 0, 1620, 270, 1275},
        {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 2970, 1710, 4260},
        {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 2955, 1245, 840},
        {QStringLiteral("% Interes Saldo Deudor"), Control::Texto, QStringLiteral("TasaDebito"), QString(), 0, 3000, 2880, 720},
        {QStringLiteral("% Interes Saldo Acreedor"), Control::Texto, QStringLiteral("TasaCredito"), QString(), 0, 6300, 2880, 720},
        {QStringLiteral("Cuenta Contable"), Control::Busqueda, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentas"), 0, 2970, 2145, 2115},
    };
    d.anchos = {800, 4000, 1500, 5000};
    d.columnaGrilla = QStringLiteral("Codigo");
    return d;
}

} // namespace

FrmCategorias::FrmCategorias(QWidget* padre) : FrmMantenimiento(DefinicionCategorias(), padre) {}

std::unique_ptr<IRegistro> FrmCategorias::CrearClase() { return std::make_unique<clsCategorias>(); }

void FrmCategorias::AbrirBusqueda(int indice, const QString& inicial) {
    // Solo las cuentas imputables: clave, nombre (en el cuadro), imputación de caja y código.
    ClsPlanCuentas().FindNom(form_.TxtAux1, form_.TxtBuscar.at(size_t(indice)), form_.TxtAux2, txtAux3_, inicial);
}
