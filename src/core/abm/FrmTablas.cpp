/*
 * Adapts the maintenance screen template to a table chosen at run time: the table name and id
 * column kept by Parametro feed the record class, the window title and the column bindings.
 * Parametro has to run before the first show, because CrearClase and AntesDeLigar read those
 * fields during the first activation. On closing, the id of the current row goes out through
 * Terminado. Shown without a table name, the window skips the template's activation, warns once
 * and closes itself.
 */
#include "core/abm/FrmTablas.h"
#include "core/base/Registro.h"
#include "core/abm/clsTablas.h"
#include "core/base/Dialogos.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmTablas"), [] { return new FrmTablas(); });
    // Tablas de códigos de la instalación: las gobierna el derecho de la configuración del sistema.
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmTablas"), QStringLiteral("mnuSegParametrosGenerales"));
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

// The cast holds because CrearClase builds a clsTablas; the result is null until the first
// activation.
clsTablas* FrmTablas::Clase() const { return static_cast<clsTablas*>(clase_.get()); }

std::unique_ptr<IRegistro> FrmTablas::CrearClase() {
    auto c = std::make_unique<clsTablas>();
    c->Parametro(tabla_, id_);
    return c;
}

void FrmTablas::AntesDeLigar() {
    setWindowTitle(tabla_);
    // Replaces the Id and Nombre columns of the fixed definition with the table's own before the
    // controller binds the boxes.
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
    // clase_ is still null if the window closes without having been activated; an empty table has
    // no id to report.
    if (clase_ && !clase_->rsEOF()) {
        const QVariant v = clase_->Campos(clase_->campoid());
        emit Terminado(qint32(v.toLongLong()), tabla_);
    }
}

void FrmTablas::showEvent(QShowEvent* e) {
    if (!tabla_.trimmed().isEmpty()) {
        FrmMantenimiento::showEvent(e);
        return;
    }
    QWidget::showEvent(e);
    if (sinTablaAvisado_) return;
    sinTablaAvisado_ = true;
    Dialogos::Mensaje(QStringLiteral("La ventana de tablas se abre con la tabla que se quiere mantener, y no se indicó "
                                     "ninguna: no hay nada que mostrar."),
                      Dialogos::Exclamacion);
    // Inside an MDI area the subwindow is what must close, not just its content.
    QPointer<QWidget> marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : static_cast<QWidget*>(this);
    // The close waits for the event loop because the show event is still running; the QPointer
    // covers a frame destroyed meanwhile.
    QTimer::singleShot(0, marco, [marco] {
        if (marco) marco->close();
    });
}
