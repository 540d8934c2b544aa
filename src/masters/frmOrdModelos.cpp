#include "masters/frmOrdModelos.h"
#include "core/abm/clsTablas.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basFuncionesClaves.h"
#include "masters/Maestros.h"
#include "masters/clsOrdModelos.h"
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

frmOrdModelos::frmOrdModelos(QWidget* padre) : FrmSecciones(Maestros::OrdModelos(), padre, 2400, 2280) {
    try {
        // La sección de artículos del usuario puede haber cambiado desde el ingreso.
        basFunciones::CargarConfigUsuario();
        // Al dejar el cuadro de la marca se propone el código o se pide la marca.
        Marca()->installEventFilter(this);
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

std::unique_ptr<IRegistro> frmOrdModelos::CrearClase() { return std::make_unique<clsOrdModelos>(); }

QLineEdit* frmOrdModelos::Marca() const { return form_.TxtBuscar.at(0); }

QWidget* frmOrdModelos::ControlAlEditar() const { return Marca(); }

void frmOrdModelos::NuevaFila() {
    // Sin código: el código se numera dentro de la marca, cuando se la elige.
    PonerActivo();
}

void frmOrdModelos::AbrirBusqueda(int, const QString& inicial) {
    buscando_ = true;
    try {
        clsTablas marcas;
        marcas.Parametro(QStringLiteral("OT_Marcas"), QStringLiteral("MarcaId"));
        marcas.Find(form_.TxtAux1, Marca(), inicial);
    } catch (...) {
        buscando_ = false;
        throw;
    }
    buscando_ = false;
    const QString elegida = form_.TxtAux1->text().trimmed();
    if (!elegida.isEmpty()) ProponerCodigo(elegida);
}

void frmOrdModelos::ProponerCodigo(const QVariant& marcaId) {
    const Importe siguiente = basFunciones::MaxCodigoI(marcaId, QStringLiteral("marcaid"), clase_->TablaName());
    form_.TxtData[2]->setText(QString::number(siguiente.Redondear(0).Diezmilesimos() / Importe::Escala));
    abm_->DataLostFocus(QStringLiteral("txt"), 2);
}

void frmOrdModelos::DejarMarca(QWidget* destino) {
    if (buscando_ || !clase_ || abm_->Consultando()) return;
    QLineEdit* marca = Marca();
    if (!marca->text().trimmed().isEmpty()) {
        const QString id = marca->property("Tag").toString().trimmed();
        if (!id.isEmpty()) ProponerCodigo(id);
        return;
    }
    // Cancelar y salir no exigen la marca.
    if (destino == form_.CmdABM[1] || destino == form_.CmdABM[8]) return;
    if (form_.SSTData->currentIndex() != 1) return;
    Dialogos::Mensaje(QStringLiteral("Debe Seleccionar una Marca"), Dialogos::Aceptar);
    marca->setFocus(Qt::OtherFocusReason);
}

bool frmOrdModelos::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut && !form_.TxtBuscar.empty() && obj == Marca()) {
        // Solo cuando el cursor pasa a otro control de la ventana: no al abrirse la búsqueda o un
        // mensaje, ni al pasar a otra ventana.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(ev)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            try { DejarMarca(QApplication::focusWidget()); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".txtBuscar_Validate"))
        }
    }
    return FrmSecciones::eventFilter(obj, ev);
}
