/*
 * Adapts the shared subrecord window so that, when conTipo_ is set, one text box works as a
 * picker. The event filter turns a key press into a search, ElegirTipo writes the chosen code to
 * the row and its name to the box, and MostrarTipo turns the code back into a name whenever the
 * controller displays a row. Since the box then holds a name and the row a code, AlDejar must keep
 * the base class from copying one over the other.
 */
#include "clients/FrmClientesReferencias.h"
#include "clients/clsClientesReferencias.h"
#include "core/abm/clsTablas.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

ERP_REGISTRAR {
    FrmSubregistro::Registrar<FrmClientesReferencias, clsClientesReferencias>(QStringLiteral("FrmClientesReferencias"));
}

namespace {
// TxtData(3): el teléfono o, con SubCuentasConTipo, el tipo de subcuenta; ChkData(0): la baja.
constexpr int TxtTipoReferencia = 3, ChkBajaReferencia = 0;
} // namespace

FrmClientesReferencias::FrmClientesReferencias(QWidget* padre)
    : FrmSubregistro(clsClientesReferencias::Definicion(), padre), conTipo_(Opcion(QStringLiteral("SubCuentasConTipo"))) {
    try {
        QLineEdit* tipo = form_.TxtData.at(TxtTipoReferencia);
        form_.ChkData.at(ChkBajaReferencia)->setVisible(conTipo_);
        // Without the option the filter and the Display handler are not installed, so the box
        // keeps the base class behaviour; the check box has to be hidden before this return.
        if (!conTipo_) return;
        for (QLabel* l : form_.lblData)
            if (l->buddy() == tipo) l->setText(QStringLiteral("Tipo"));
        form_.AjustarEtiquetas();
        // El cuadro no se escribe ni se pega: cada tecla abre la búsqueda de los tipos.
        tipo->setReadOnly(true);
        tipo->installEventFilter(this);
        QObject::connect(Controlador(), &clsABM::Display, this, [this] {
            try { MostrarTipo(); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".Display"))
        });
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

std::unique_ptr<IRegistro> FrmClientesReferencias::CrearClase() { return std::make_unique<clsClientesReferencias>(); }

void FrmClientesReferencias::AlDejar(const QString& grupo, int indice) {
    // El cuadro del tipo muestra el nombre; la fila ya tiene el código que se eligió.
    if (conTipo_ && grupo == QLatin1String("txt") && indice == TxtTipoReferencia) return;
    FrmSubregistro::AlDejar(grupo, indice);
}

bool FrmClientesReferencias::eventFilter(QObject* obj, QEvent* ev) {
    if (conTipo_ && ev->type() == QEvent::KeyPress && obj == form_.TxtData.at(TxtTipoReferencia)) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Tab y las teclas solas de mayúsculas, control, ... siguen su camino.
        const bool pasa = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Shift ||
                          k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta ||
                          k->key() == Qt::Key_AltGr;
        if (!pasa) {
            // Only printable text seeds the search: "c" searches with "c", while Enter, Backspace
            // or an arrow key opens it with an empty string.
            const QString letra = !k->text().isEmpty() && k->text().at(0).isPrint() ? k->text() : QString();
            try { ElegirTipo(letra); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".TxtData_KeyPress"))
            return true;
        }
    }
    return FrmSubregistro::eventFilter(obj, ev);
}

void FrmClientesReferencias::ElegirTipo(const QString& inicial) {
    // Both auxiliary boxes start empty because a code in TxtAux1 after the search is what signals
    // a choice; a leftover one would be taken as chosen.
    for (QLineEdit* t : {form_.TxtAux1, form_.TxtAux2}) t->clear();
    clsTablas tipos;
    tipos.Parametro(QStringLiteral("TiposSubCtas"), QStringLiteral("TipoSubCtaId"));
    tipos.Find(form_.TxtAux1, form_.TxtAux2, inicial);
    const QString id = form_.TxtAux1->text().trimmed();
    if (!id.isEmpty()) {
        form_.TxtData.at(TxtTipoReferencia)->setText(form_.TxtAux2->text().trimmed());
        // The code is written to the row here because AlDejar skips this box, so leaving it would
        // not store the choice.
        Clase()->SetCampos(QStringLiteral("Tel"), id);
    }
    for (QLineEdit* t : {form_.TxtAux1, form_.TxtAux2}) t->clear();
}

void FrmClientesReferencias::MostrarTipo() {
    QLineEdit* tipo = form_.TxtData.at(TxtTipoReferencia);
    // El valor numérico del cuadro (el código guardado en Tel).
    const qint64 id = Formato::PrefijoNumerico(tipo->text()).toLongLong();
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT NOMBRE FROM TiposSubCtas WHERE TipoSubCtaId = ?"), {id});
    // With no matching type the text is left alone, so an unknown code stays visible instead of
    // turning blank.
    if (r.RecordCount() > 0) tipo->setText(Formato::Texto(r.Valor(0)).trimmed());
}
