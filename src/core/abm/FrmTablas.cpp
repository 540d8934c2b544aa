#include "core/abm/FrmTablas.h"
#include "core/base/Registro.h"
#include "core/abm/clsTablas.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QLineEdit>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmTablas"), [] { return new FrmTablas(); });
}

namespace {

// La tabla y su id llegan por Parametro: la definición solo fija la pantalla.
DefinicionMantenimiento DefinicionTablas() {
    return {
        .objeto = QStringLiteral("FrmTablas"),
        .titulo = QStringLiteral("Tablas"),
        .nombreClase = QStringLiteral("Tablas"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("Id"), QString(), 0, 1800, 400, 1500},
            {QStringLiteral("Nombre"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1800, 900, 5700},
        },
        .claveVisible = true,
        .dobleClicEnTituloMuestraDatos = true,
    };
}

} // namespace

FrmTablas::FrmTablas(QWidget* padre) : FrmMantenimiento(DefinicionTablas(), padre) {}

QVariant FrmTablas::Parametro(const QString& strNombreTabla, const QString& strNombreId,
                              const QString& strPosicion, bool blnIdentity) {
    tabla_ = strNombreTabla;
    id_ = strNombreId;
    posicion_ = strPosicion;
    mblnIdentity = blnIdentity;
    return QVariant();
}

clsTablas* FrmTablas::Clase() const { return static_cast<clsTablas*>(clase_.get()); }

std::unique_ptr<IRegistro> FrmTablas::CrearClase() {
    auto c = std::make_unique<clsTablas>();
    c->Parametro(tabla_, id_);
    return c;
}

void FrmTablas::AntesDeLigar() {
    setWindowTitle(tabla_);
    form_.TxtData[0]->setProperty("dataField", clase_->campoid());
    form_.TxtData[1]->setProperty("dataField", clase_->CampoNombre());
}

void FrmTablas::DespuesDeActivar() {
    // El id se tipea solo cuando la base no lo numera.
    form_.TxtData[0]->setEnabled(!mblnIdentity);
}

void FrmTablas::AnchosGrilla(bool recarga) {
    grilla_->SetColWidth(0, 1200);
    if (grilla_->Cols() > 1) grilla_->SetColWidth(1, 6100);
    // La tercera columna se oculta al abrir y se muestra después de grabar.
    if (grilla_->Cols() > 2) grilla_->SetColWidth(2, recarga ? 1550 : 0);
}

void FrmTablas::AlCerrar() {
    if (clase_ && !clase_->rsEOF()) {
        const QVariant v = clase_->Campos(clase_->campoid());
        emit Terminado(qint32(v.toLongLong()), tabla_);
    }
}
