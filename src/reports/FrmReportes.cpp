/*
 * Maintenance window for report definitions: it adapts the generic form with a paper size list, a
 * read-only number and a button that opens the designer, and supplies the record object for the
 * base class.
 */
#include "FrmReportes.h"
#include "clsReportes.h"
#include "frmARDesigner.h"
#include "core/abm/Mantenimientos.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

ERP_REGISTRAR { Mantenimientos::Registrar(DefinicionesReportes::Reportes(), [] { return new FrmReportes(); }); }

// The base constructor must already have created the controls in form_, because the body uses them
// without checking.
FrmReportes::FrmReportes(QWidget* padre) : FrmMantenimiento(DefinicionesReportes::Reportes(), padre) {
    try {
        // Los tamaños de papel por nombre; el dato de cada uno es su código.
        basFunciones::Sn_CargarCombo(*form_.CmbData[0], basConexiones::GetRsDatos(QStringLiteral("ReportesPapel"),
                                                                                   QStringLiteral("ReportePapelId")));
        // Leaves no paper size selected after filling the list, so the user does not start with
        // one by accident.
        form_.CmbData[0]->setCurrentIndex(-1);
        // El número se ve y no se escribe.
        form_.TxtData[0]->setEnabled(false);
        disenador_ = new QPushButton(QStringLiteral("Diseñador de Reportes"), this);
        disenador_->setObjectName(QStringLiteral("CmdABM"));
        disenador_->setProperty("Index", 10);
        disenador_->setGeometry(FormularioABM::Px(3000), FormularioABM::Px(45), FormularioABM::Px(2400), FormularioABM::Px(345));
        // The button has a fixed position outside any layout, so it is raised above sibling
        // widgets that could cover it.
        disenador_->raise();
        connect(disenador_, &QPushButton::clicked, this, [this] {
            try { AbrirDisenador(); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".cmdAbm_Click"))
        });
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

QComboBox* FrmReportes::CmbPapel() const { return form_.CmbData[0]; }

// Ownership of the new record passes to the caller.
std::unique_ptr<IRegistro> FrmReportes::CrearClase() { return std::make_unique<clsReportes>(); }

void FrmReportes::AbrirDisenador() {
    // Una ventana propia, sin esperar: las definiciones siguen en uso mientras se diseña.
    auto* d = new frmARDesigner();
    // show returns at once, and each click opens another designer.
    d->show();
    d->raise();
    d->activateWindow();
}
