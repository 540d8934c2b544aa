#include "closing/FrmProyectos.h"
#include "closing/clsProyectos.h"
#include "core/abm/clsTablas.h"
#include "core/base/basError.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmProyectos"), QStringLiteral("mnuProyectosFinancieros"),
                                           QStringLiteral("No tiene permiso para abrir los Proyectos Financieros"),
                                           [] { return new FrmProyectos(); });
}

FrmProyectos::FrmProyectos(QWidget* padre) : FrmMantenimiento(clsProyectos::Definicion(), padre) {
    try {
        // "..." a la derecha del cuadro del grupo.
        QPushButton* b = form_.Boton(CmdAux, QStringLiteral("CmdAux"), 0, QStringLiteral("..."), form_.FraData.at(0), 5700, 1170, 400, 315);
        b->setToolTip(QStringLiteral("Agregar un grupo nuevo"));
        connect(b, &QPushButton::clicked, this, [this] {
            try { NuevoConcepto(); }
            ERP_MANEJAR(QStringLiteral("frmProyectos.CmdAux_Click"))
        });
    }
    ERP_MANEJAR(QStringLiteral("frmProyectos.Form_Load"))
}

std::unique_ptr<IRegistro> FrmProyectos::CrearClase() { return std::make_unique<clsProyectos>(); }

void FrmProyectos::AbrirBusqueda(int indice, const QString& inicial) {
    QLineEdit* cuadro = form_.TxtBuscar.at(size_t(indice));
    clsTablas conceptos;
    conceptos.Parametro(QStringLiteral("PConceptos"), QStringLiteral("PConceptoId"));
    conceptos.Find(form_.TxtAux1, cuadro, inicial);
}

void FrmProyectos::NuevoConcepto() {
    basUsuarios::ExigirDerecho(QStringLiteral("agregar un concepto"), this);
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el nuevo concepto para proyectar"));
    if (!r.aceptado || r.texto.trimmed().isEmpty()) return;
    clsProyectos::AgregarConcepto(r.texto);
}

void FrmProyectos::DespuesDePulsar(int indice) {
    if (indice != 2 || !clase_) return;
    clase_->Cargar_Grilla(*grilla_);
    AnchosGrilla(true);
}
