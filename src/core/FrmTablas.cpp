/*
 * Shows and edits the rows of a table whose name and id column arrive at run time. The constructor
 * builds the controls and the controller, but the table object is created only in Activar, on the
 * first show, so Parametro must be called before that. Button presses go through Pulsar to the
 * controller, and a row chosen in the grid goes through ElegirFila to the table object and then to
 * the boxes. Closing emits the id of the current row.
 */
#include "FrmTablas.h"
#include "Registro.h"
#include "basError.h"
#include "basFunciones.h"
#include "basGeneral.h"
#include "clsTablas.h"
#include "platform/Grilla.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmTablas"), [] { return new FrmTablas(); });
}

FrmTablas::FrmTablas(QWidget* padre) : QWidget(padre), form_(this, QStringLiteral("frmTablas")) {
    try {
        setObjectName(QStringLiteral("FrmTablas"));
        setWindowTitle(QStringLiteral("Tablas"));
        setAttribute(Qt::WA_DeleteOnClose);
        // CustomizeWindowHint with just the title and close hints leaves the window without
        // minimize and maximize buttons.
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        form_.Auxiliares();
        form_.Estado(120, 60, 7800);
        form_.Solapas({QStringLiteral("Selección"), QStringLiteral("Datos")}, 120, 620, 7800, 4100);
        form_.Marco(0, 120, 980, 7800, 3900);
        form_.Agregar({
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("Id"), QString(), 0, 1800, 400, 1500},
            {QStringLiteral("Nombre"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1800, 900, 5700},
        });
        form_.Marco(1, 120, 980, 7800, 3900);
        grilla_ = new Grilla(this);
        form_.Grilla(grilla_, 1);
        form_.BotonesABM(120, 4980);
        // El id con el color de fondo de las ayudas, el nombre en blanco.
        QPalette p = form_.TxtData[0]->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        form_.TxtData[0]->setPalette(p);

        abm_ = std::make_unique<clsABM>();
        form_.Conectar(*abm_, [this](int i) { Pulsar(i); });
        QObject::connect(grilla_, &Grilla::DblClick, this, [this] {
            try { ElegirFila(); }
            ERP_MANEJAR(QStringLiteral("frmTablas.fgrData_DblClick"))
        });
        QObject::connect(grilla_, &Grilla::KeyDown, this, [this](int& tecla, int) {
            try { if (tecla == basFunciones::TeclaEnter) ElegirFila(); }
            ERP_MANEJAR(QStringLiteral("frmTablas.fgrData_KeyDown"))
        });
        // Qt delivers mouse presses to the viewport, not to the grid itself, so the filter has to
        // be installed there.
        grilla_->viewport()->installEventFilter(this);
        basFunciones::SetTabIndex(this, 0, 0, 0, 0, 0);
    }
    ERP_MANEJAR(QStringLiteral("frmTablas.Form_Load"))
}

// Defined here because unique_ptr needs the complete clsTablas, which the header only declares.
// Members are destroyed in reverse order, so the controller goes before the table object it points
// to.
FrmTablas::~FrmTablas() = default;

QVariant FrmTablas::Parametro(const QString& strNombreTabla, const QString& strNombreId,
                              const QString& strPosicion, bool blnIdentity) {
    tabla_ = strNombreTabla;
    id_ = strNombreId;
    posicion_ = strPosicion;
    mblnIdentity = blnIdentity;
    return QVariant();
}

void FrmTablas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can get several show events; loading again on each would return the user to the
    // first row. The flag is set before Activar, so a failed load is not retried by the next show.
    if (activado_) return;
    activado_ = true;
    try { Activar(); }
    ERP_MANEJAR(QStringLiteral("frmTablas.Form_Activate"))
}

// The third column gets width 0 on activation and 1550 after a reload from Pulsar. The column
// count is checked because it depends on what the grid loaded.
void FrmTablas::AnchosGrilla(int tercera) {
    grilla_->SetColWidth(0, 1200);
    if (grilla_->Cols() > 1) grilla_->SetColWidth(1, 6100);
    if (grilla_->Cols() > 2) grilla_->SetColWidth(2, tercera);
}

void FrmTablas::Activar() {
    clase_ = std::make_unique<clsTablas>();
    clase_->Parametro(tabla_, id_);
    QComboBox* orden = form_.cmbOrden;
    orden->clear();
    // The name goes in first, so index 0 makes it the initial order; the same text then feeds
    // KeyFieldsName, MoveFirst and SetOrden, which must agree.
    orden->addItem(clase_->CampoNombre());
    orden->addItem(clase_->campoid());
    orden->setCurrentIndex(0);
    setWindowTitle(tabla_);
    // The real column names are known only after Parametro, so the boxes receive them here, before
    // DisplayFields fills them.
    form_.TxtData[0]->setProperty("dataField", clase_->campoid());
    form_.TxtData[1]->setProperty("dataField", clase_->CampoNombre());
    // The controller gets a plain pointer; this window keeps ownership of the table object.
    abm_->Parameters(this, clase_.get(), QStringLiteral("Tablas"), form_, true, false, !mblnIdentity);
    abm_->KeyFieldsName({orden->currentText()});
    clase_->MoveFirst(orden->currentText());
    abm_->DisplayFields();
    clase_->Cargar_Grilla(*grilla_);
    AnchosGrilla(0);
    abm_->SetOrden(orden->currentText());
    basGeneral::CentrarFormulario(this, 0, 0);
    form_.TxtData[0]->setEnabled(!mblnIdentity);
    form_.CmdABM[0]->setFocus();
}

void FrmTablas::Pulsar(int indice) {
    try {
        int i = indice;
        abm_->cmdABMClick(i);
        if (i == 8) return;
        // The captions are read after the controller has handled the click, because they tell
        // which state it left. With button 0 reading Agregar the grid is reloaded; with Grabar the
        // user is taken to the name box on the second tab.
        const QString boton0 = form_.CmdABM[0]->text();
        if (i == 0 && boton0 == clsABM::Agregar) {
            clase_->Cargar_Grilla(*grilla_);
            AnchosGrilla(1550);
        }
        if (i == 0 && boton0 == clsABM::Grabar) {
            form_.TxtData[1]->setFocus();
            form_.SSTData->setCurrentIndex(1);
            return;
        }
        if (i == 1 && form_.CmdABM[1]->text() != clsABM::Editar) {
            form_.TxtData[1]->setFocus();
            form_.SSTData->setCurrentIndex(1);
        }
    }
    ERP_MANEJAR(QStringLiteral("frmTablas.cmdAbm_Click"))
}

void FrmTablas::ElegirFila() {
    // The id is taken from column 0 of the row. Row 0 or below, or no table object yet, loads
    // nothing, but the tab still changes.
    if (grilla_->Row() > 0 && clase_) {
        clase_->GetByKey(basFunciones::PrefijoNumerico(grilla_->TextMatrix(grilla_->Row(), 0)).toLongLong(), QString(), QString());
        abm_->DisplayFields();
    }
    form_.SSTData->setCurrentIndex(1);
}

bool FrmTablas::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == grilla_->viewport() && ev->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(ev);
        if (m->button() == Qt::RightButton) {
            try {
                // The position is relative to the viewport, as columnAt expects; it gives -1 to
                // the right of the last column, and then nothing is sorted. The press is consumed
                // either way, so the grid never handles a right click.
                const int col = grilla_->columnAt(m->position().toPoint().x());
                if (col >= 0) {
                    grilla_->SetCol(col);
                    grilla_->Sort(col, Grilla::GenericoAscendente);
                }
            }
            ERP_MANEJAR(QStringLiteral("frmTablas.FgrData_MouseDown"))
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmTablas::closeEvent(QCloseEvent* e) {
    try {
        // There may be no table object, if the window was never shown, or no current row; then no
        // signal is sent. It is emitted before the close is accepted, while the object still holds
        // the row.
        if (clase_ && !clase_->rsEOF()) {
            const QVariant v = clase_->Campos(clase_->campoid());
            emit Terminado(qint32(v.toLongLong()), tabla_);
        }
    }
    ERP_MANEJAR(QStringLiteral("frmTablas.Form_Unload"))
    activado_ = false;
    e->accept();
}
