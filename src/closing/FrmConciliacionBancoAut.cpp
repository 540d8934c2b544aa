/*
 * Lists the movements of a bank account for one collection medium and a date range, and marks the
 * ticked ones as reconciled. Choosing or leaving either list runs Cargar, which fills the grid;
 * each recalculation of the grid runs Totales, which adds up the ticked rows. Cerrar sends the ids
 * of those rows to clsCajas and loads again. The grid class is shared with FrmConciliacionBanco
 * but the mark is used the other way round: there Pendiente means a row still to be reconciled,
 * here it means a row selected for reconciling.
 */
#include "closing/FrmConciliacionBancoAut.h"
#include "closing/GrillaConciliacion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basUsuarios.h"
#include "treasury/ArchivosCobranza.h"
#include "treasury/clsCajas.h"
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString NombreConcAut = QStringLiteral("FrmConciliacionBancoAut");

// Una fecha del rango: la de la caja, o `otra` si está vacía, no es fecha o es el 01/01/1900.
QDate FechaRangoAut(const QLineEdit* caja, const QDate& otra) {
    // An empty or unreadable text leaves ok false, so d is used only after a successful reading.
    bool ok = false;
    const QDate d = Formato::LeerFecha(caja->text().trimmed(), &ok);
    return ok && d != QDate(1900, 1, 1) ? d : otra;
}

} // namespace

// The key is also the window's object name and the origin given in its error messages.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(NombreConcAut, [] { return new FrmConciliacionBancoAut(); });
}

// The order matters at the end: the mediums are added before the lists are connected, and the
// accounts after.
FrmConciliacionBancoAut::FrmConciliacionBancoAut(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreConcAut);
    setWindowTitle(QStringLiteral("Conciliación de Bancos"));
    try {
        auto* raiz = new QVBoxLayout(this);
        auto* arriba = new QGridLayout();
        cuenta_ = new QComboBox(this);
        cuenta_->setObjectName(QStringLiteral("cmbCuenta"));
        cuenta_->setMinimumWidth(300);
        cuenta_->installEventFilter(this);
        medio_ = new QComboBox(this);
        medio_->setObjectName(QStringLiteral("cmbMedio"));
        // The blank first item makes the position in the list equal to the number of the medium:
        // position 1 is Nombre(1), and 0 means none chosen. Cargar relies on this, so the items
        // cannot be sorted or moved.
        medio_->addItems({QString(), ArchivosCobranza::Nombre(1), ArchivosCobranza::Nombre(2), ArchivosCobranza::Nombre(3)});
        medio_->installEventFilter(this);
        // Both ends start at today, so until the user changes them a load covers one day.
        const QString hoy = Formato::Fecha(Entorno::Ahora().date());
        desde_ = new QLineEdit(hoy, this);
        desde_->setObjectName(QStringLiteral("txtDesde"));
        desde_->setMaximumWidth(110);
        hasta_ = new QLineEdit(hoy, this);
        hasta_->setObjectName(QStringLiteral("txtHasta"));
        hasta_->setMaximumWidth(110);
        auto etiqueta = [this](const QString& t, QWidget* buddy) {
            auto* l = new QLabel(t, this);
            l->setBuddy(buddy);
            return l;
        };
        arriba->addWidget(etiqueta(QStringLiteral("Cuenta"), cuenta_), 0, 0);
        arriba->addWidget(cuenta_, 0, 1);
        arriba->addWidget(etiqueta(QStringLiteral("Medio"), medio_), 0, 2);
        arriba->addWidget(medio_, 0, 3);
        arriba->addWidget(etiqueta(QStringLiteral("Fecha Desde"), desde_), 1, 0);
        arriba->addWidget(desde_, 1, 1);
        arriba->addWidget(etiqueta(QStringLiteral("Fecha Hasta"), hasta_), 1, 2);
        arriba->addWidget(hasta_, 1, 3);
        arriba->setColumnStretch(4, 1);
        raiz->addLayout(arriba);

        auto* marco = new QGroupBox(QStringLiteral("Movimientos"), this);
        auto* m = new QVBoxLayout(marco);
        grilla_ = new GrillaConciliacion(marco);
        // The client column is reused for the name, so its heading and its key change together.
        grilla_->SetTextMatrix(0, GrillaConciliacion::ColCliente, QStringLiteral("Nombre"));
        grilla_->SetColKey(GrillaConciliacion::ColCliente, QStringLiteral("Nombre"));
        grilla_->SetTextMatrix(0, GrillaConciliacion::ColMarca, QString());
        grilla_->SetColWidth(GrillaConciliacion::ColDebe, 2500);
        // Hidden, not removed: the columns still hold their values, and Totales goes on
        // subtracting Haber.
        for (int c : {GrillaConciliacion::ColHaber, GrillaConciliacion::ColSaldo, GrillaConciliacion::ColSubGrupo, GrillaConciliacion::ColAsiento})
            grilla_->SetColHidden(c, true);
        // El doble clic solo recalcula (no cambia la marca); solo la casilla se edita.
        disconnect(grilla_, &Grilla::DblClick, grilla_, nullptr);
        connect(grilla_, &Grilla::DblClick, this, [this] {
            try {
                // A double click on the heading row is ignored.
                if (grilla_->Row() >= grilla_->FixedRows()) Totales();
            }
            ERP_MANEJAR(NombreConcAut + QStringLiteral(".fgrData_DblClick"))
        });
        // The refusal goes back through the reference cancelar, so the grid knows it as soon as
        // the signal returns.
        connect(grilla_, &Grilla::BeforeEdit, this, [](int, int col, bool& cancelar) {
            if (col != GrillaConciliacion::ColMarca) cancelar = true;
        });
        // Ticking a box has to refresh the amount and the count; Totales only reads the grid and
        // writes to the two boxes below it.
        connect(grilla_, &GrillaConciliacion::Recalculado, this, [this] {
            try { Totales(); }
            ERP_MANEJAR(NombreConcAut + QStringLiteral(".fgrData_Click"))
        });
        m->addWidget(grilla_);
        raiz->addWidget(marco, 1);

        auto* totales = new QHBoxLayout();
        monto_ = new QLineEdit(this);
        monto_->setObjectName(QStringLiteral("txtMonto"));
        monto_->setReadOnly(true);
        monto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cantidad_ = new QLineEdit(this);
        cantidad_->setObjectName(QStringLiteral("txtCantidad"));
        cantidad_->setReadOnly(true);
        cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totales->addStretch(1);
        totales->addWidget(etiqueta(QStringLiteral("Monto Seleccionado"), monto_));
        totales->addWidget(monto_);
        totales->addWidget(etiqueta(QStringLiteral("Cantidad de Registros"), cantidad_));
        totales->addWidget(cantidad_);
        raiz->addLayout(totales);

        auto* fila = new QHBoxLayout();
        // The text is taken by the same index as the button, so this list has to follow the order
        // of the enum.
        const char* textos[] = {"Cerrar Conciliación", "Salir"};
        for (int i = 0; i < Botones; ++i) {
            botones_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
            botones_[i]->setObjectName(QStringLiteral("CmdData"));
            botones_[i]->setProperty("Index", i);
            connect(botones_[i], &QPushButton::clicked, this, [this, i] {
                try { CmdClick(i); }
                ERP_MANEJAR(NombreConcAut + QStringLiteral(".CmdData_Click"))
            });
        }
        fila->addWidget(botones_[CerrarConciliacion]);
        fila->addStretch(1);
        fila->addWidget(botones_[Salir]);
        raiz->addLayout(fila);

        // Elegir en una lista también carga (además de dejarla).
        for (QComboBox* c : {cuenta_, medio_})
            connect(c, &QComboBox::currentIndexChanged, this, [this] {
                // Unlike activated, currentIndexChanged also comes from changes made by code, such
                // as filling the accounts below.
                try { Cargar(); }
                ERP_MANEJAR(NombreConcAut + QStringLiteral(".cmb_Click"))
            });
        // Filling the list and choosing the first account can already trigger Cargar, which
        // returns at once because the medium is still the blank one. The grid stays empty until
        // the user picks a medium.
        basFunciones::Sn_CargarCombo(
            *cuenta_, basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE TrabajaCon = 'BCO' ORDER BY Nombre")));
        if (cuenta_->count() > 0) cuenta_->setCurrentIndex(0);
        resize(1000, 600);
    }
    ERP_MANEJAR(NombreConcAut + QStringLiteral(".Form_Load"))
}

bool FrmConciliacionBancoAut::eventFilter(QObject* o, QEvent* e) {
    // The type is checked before the cast, since only focus events can be read as QFocusEvent. The
    // date boxes have no filter: a new range takes effect at the next load, for instance on
    // leaving one of the lists.
    if ((o == cuenta_ || o == medio_) && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        try { Cargar(); }
        ERP_MANEJAR(NombreConcAut + QStringLiteral(".cmb_LostFocus"))
    }
    return QWidget::eventFilter(o, e);
}

void FrmConciliacionBancoAut::Cargar() {
    const qint64 cuenta = cuenta_->currentIndex() < 0 ? 0 : cuenta_->currentData().toLongLong();
    const int medio = medio_->currentIndex();
    // Without an account or a medium it returns and leaves the grid as it was.
    if (cuenta == 0 || medio < 1) return;
    // A blank start becomes 01/01/2023 and a blank end 01/01/2080, so leaving both empty asks for
    // everything between those days.
    const QDate desde = FechaRangoAut(desde_, QDate(2023, 1, 1));
    const QDate hasta = FechaRangoAut(hasta_, QDate(2080, 1, 1));
    // The opening balance is zero because the running balance column is hidden in this window.
    grilla_->Cargar(clsCajas::getMovimientosBancariosAuto(cuenta, medio, desde, hasta), Importe());
    Totales();
}

// Adds Debe minus Haber over the ticked rows. Example: ticked debits of 100 and 250 and a ticked
// credit of 30 show 320 and 3 records; an unticked row counts in neither.
void FrmConciliacionBancoAut::Totales() {
    Importe t;
    int n = 0;
    for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f) {
        if (!grilla_->Pendiente(f)) continue;
        t += grilla_->Debe(f) - grilla_->Haber(f);
        ++n;
    }
    monto_->setText(t.Formato());
    cantidad_->setText(QString::number(n));
}

void FrmConciliacionBancoAut::Cerrar() {
    // The user's right is checked before the question and before any row is read.
    basUsuarios::ExigirDerecho(QStringLiteral("cerrar la conciliación"), this);
    if (Dialogos::Mensaje(QStringLiteral("Marca estos comprobantes como conciliados?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // Only the ticked rows are sent, with today as the reconciliation date; the others are not
    // touched.
    std::vector<qint64> ids;
    for (int f = grilla_->FixedRows(); f < grilla_->Rows(); ++f)
        if (grilla_->Pendiente(f)) ids.push_back(grilla_->Id(f));
    clsCajas::ActualizaConciliacionAuto(ids, Entorno::Ahora().date());
    // Loads the same account, medium and range again, so the grid and the totals reflect what was
    // stored.
    Cargar();
}

void FrmConciliacionBancoAut::CmdClick(int boton) {
    switch (boton) {
    case CerrarConciliacion: Cerrar(); break;
    case Salir: close(); break;
    default: break;
    }
}
