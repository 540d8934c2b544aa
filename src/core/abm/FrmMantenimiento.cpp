/*
 * Runs a complete maintenance window described by a Definicion. The constructor builds the screen
 * and connects it, but the data is loaded on first showing, when Activar creates the record
 * object, gives it to the controller and fills the grid. From then on buttons, grid picks and
 * searches all act on that same clase_, and the controller carries values between it and the
 * controls. Tab 0 shows the list and tab 1 the data beneath it, so code that starts an edit or
 * picks a row also switches to tab 1.
 */
#include "core/abm/FrmMantenimiento.h"
#include "core/abm/clsRegistro.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include "core/abm/basFuncionesEdicion.h"
#include <QCloseEvent>
#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

namespace {

int Px(int twips) { return FormularioABM::Px(twips); }

void Ubicar(QWidget* w, int izq, int arriba, int ancho, int alto) {
    w->setGeometry(Px(izq), Px(arriba), Px(ancho), Px(alto));
}

} // namespace

// Members are initialised in the order they are declared, and form_ reads def_.nombre, so def_ has
// to be declared before form_.
FrmMantenimiento::FrmMantenimiento(Definicion d, QWidget* padre)
    : QWidget(padre), def_(d.Completa()), form_(this, def_.nombre) {
    try {
        setObjectName(def_.objeto);
        setWindowTitle(def_.titulo);
        // Closing deletes the object, so the window must be created with new and not kept by
        // pointer after it closes.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        form_.Auxiliares();
        txtAux3_ = new QLineEdit(this);
        txtAux3_->setObjectName(QStringLiteral("TxtAux3"));
        txtAux3_->hide();

        // Una ventana con más controles crece: las solapas, los marcos y la grilla con ella.
        const int dx = def_.anchoExtra, dy = def_.altoExtra;
        // Marco de orden: lista de orden a la izquierda, estado a la derecha.
        form_.Estado(60, -60, 8085 + dx);
        // Estado has already placed these widgets in its own layout; the calls from here on move
        // them to the tighter one of this window.
        Ubicar(form_.fraOrden, 60, -60, 8085 + dx, 525);
        if (auto* l = form_.fraOrden->findChild<QLabel*>(QStringLiteral("lblData"))) {
            l->setText(QStringLiteral("Orden"));
            Ubicar(l, 15, 195, 540, 285);
        }
        Ubicar(form_.cmbOrden, 600, 150, 1170, 315);
        Ubicar(form_.lblEstado, 6480 + dx, 195, 1500, 285);

        // Solapas y, encima, los dos marcos: los datos y la grilla.
        form_.Solapas(def_.solapas, 15, 480, 8130 + dx, 4710 + dy);
        // The order of the next steps matters: the data frame, frames nested in it, the controls,
        // the label adjustment that measures them, and then frame 1. Being created last, frame 1
        // lies above the data and can cover it.
        form_.Marco(0, 150, 960, 7830 + dx, 4035 + dy);
        // A nested frame has to come after the one that holds it: at() throws if dentroDe is
        // beyond the frames created so far.
        for (const auto& m : def_.marcos)
            form_.Marco(m.indice, m.izq, m.arriba, m.ancho, m.alto, form_.FraData.at(size_t(m.dentroDe)), m.titulo);
        for (const auto& c : def_.controles) form_.Agregar(c);
        form_.AjustarEtiquetas();
        form_.Marco(1, 150, 960, 7830 + dx, 4035 + dy);
        grilla_ = new Grilla(this);
        form_.Grilla(grilla_, 1);
        // form_.Grilla made the grid fill the frame; this shrinks it to leave a border of 90 twips
        // on the left and 7830 - 90 - 7605 = 135 on the right.
        Ubicar(grilla_, 90, 180, 7605 + dx, 3720 + dy);

        // La clave: fondo de ayuda, oculta salvo en las tablas que no numera la base.
        if (!form_.TxtData.empty()) {
            QLineEdit* clave = form_.TxtData[0];
            QPalette p = clave->palette();
            p.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
            clave->setPalette(p);
            if (!def_.claveVisible) {
                clave->hide();
                // The label of the key is found through its buddy, since its place in lblData
                // depends on which controls have captions.
                for (QLabel* l : form_.lblData)
                    if (l->buddy() == clave) l->hide();
            }
        }

        // Fila de botones: "&Borrar" arriba, en el marco de orden; "&Consultar" no hace nada.
        form_.BotonesABM(15, 5130 + dy);
        Ubicar(form_.fraABM, 15, 5130 + dy, 8100 + dx, 765);
        // Pairs of button number and left position. Only button 8 adds dx, so it stays by the
        // right edge when the window is widened.
        const int grandes[][2] = {{0, 90}, {1, 1173}, {3, 2265}, {8, 6960 + dx}};
        for (const auto& [i, izq] : grandes) Ubicar(form_.CmdABM[size_t(i)], izq, 135, 1050, 555);
        // The four browsing buttons form a square, with "<" and ">" above "|<" and ">|".
        Ubicar(form_.CmdABM[4], 4515, 420, 390, 300);
        Ubicar(form_.CmdABM[5], 4515, 120, 390, 300);
        Ubicar(form_.CmdABM[6], 4905, 120, 390, 300);
        Ubicar(form_.CmdABM[7], 4905, 420, 390, 300);
        // "&Borrar" va en el marco de orden, vecino de la lista "Orden" y a su derecha: la lista
        // crece hasta su texto más largo al mostrarse (AjusteTextos) sin pasar por debajo del botón,
        // que deja lugar para la leyenda de una clave ("Nº de Cartera Cheque").
        form_.CmdABM[2]->setParent(form_.fraOrden);
        Ubicar(form_.CmdABM[2], 3300, 105, 1050, 345);
        form_.CmdABM[9]->setParent(this);
        Ubicar(form_.CmdABM[9], 6660 + dx, 75, 1050, 345);
        // The button is hidden but keeps its place, so CmdABM still has ten entries and the
        // numbers match those of the controller.
        form_.CmdABM[9]->hide();

        abm_ = std::make_unique<clsABM>();
        // Both callbacks must be set before Conectar, which copies them into the event filter.
        form_.alBuscar = [this](int i, const QString& caracter) { Txt_KeyPress(i, caracter); };
        form_.alDejar = [this](const QString& grupo, int i) { AlDejar(grupo, i); };
        form_.Conectar(*abm_, [this](int i) { Pulsar(i); });
        QObject::connect(grilla_, &Grilla::DblClick, this, [this] {
            try { ElegirFila(); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".fgrData_DblClick"))
        });
        // Enter on the grid picks the row just as a double click does.
        QObject::connect(grilla_, &Grilla::KeyDown, this, [this](int& tecla, int) {
            try { if (tecla == basFunciones::TeclaEnter) ElegirFila(); }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".fgrData_KeyDown"))
        });
        // Mouse presses over the cells go to the viewport and not to the grid widget, so the
        // filter for the right button is installed there.
        grilla_->viewport()->installEventFilter(this);
        basFunciones::SetTabIndex(this, 0, 0, 0, 0, 0);
        // Without extras the window measures 8145 / 15 = 543 by 6030 / 15 = 402 pixels.
        setFixedSize(Px(8145 + dx), Px(6030 + dy));
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Load"))
}

FrmMantenimiento::~FrmMantenimiento() = default;

// Gives the column name, not the legend seen on screen, so it can be passed on as an order to the
// record object and the controller.
QString FrmMantenimiento::Orden() const { return form_.cmbOrden->currentText(); }

void FrmMantenimiento::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try {
        basGeneral::CentrarFormulario(this, 0, 0);
        if (!activado_) {
            // Set before the call so that a load that fails, or shows the window again, is not
            // started a second time.
            activado_ = true;
            Activar();
        }
        form_.CmdABM[0]->setFocus();
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Activate"))
}

// Loads the window in a fixed order: record object, order list, controller, first record, grid.
// The name column is added first and selected, so records start out ordered by name.
void FrmMantenimiento::Activar() {
    clase_ = CrearClase();
    QComboBox* orden = form_.cmbOrden;
    // Emptying the combo keeps the two columns from appearing twice if the window is activated
    // again.
    orden->clear();
    orden->addItem(clase_->CampoNombre());
    orden->addItem(clase_->campoid());
    orden->setCurrentIndex(0);
    AntesDeLigar();
    // The controller receives a plain pointer. clase_ remains the owner, so it must stay alive
    // while the controller uses it.
    abm_->Parameters(this, clase_.get(), def_.nombreClase, form_, true, false, true);
    abm_->KeyFieldsName({Orden()});
    clase_->MoveFirst(Orden());
    MostrarPrimeraFila();
    clase_->Cargar_Grilla(*grilla_);
    AnchosGrilla(false);
    abm_->SetOrden(Orden());
    DespuesDeActivar();
}

std::unique_ptr<IRegistro> FrmMantenimiento::CrearClase() { return std::make_unique<clsRegistro>(def_); }

void FrmMantenimiento::AnchosGrilla(bool) {
    // Stops at the shorter of the two: with 3 widths and 5 columns, columns 3 and 4 keep the width
    // they had. It runs after loading the grid, when its columns are there.
    for (size_t i = 0; i < def_.anchos.size() && int(i) < grilla_->Cols(); ++i)
        grilla_->SetColWidth(int(i), def_.anchos[i]);
}

void FrmMantenimiento::MostrarPrimeraFila() { abm_->DisplayFields(); }

void FrmMantenimiento::AlDejar(const QString& grupo, int indice) { abm_->DataLostFocus(grupo, indice); }

// The name is taken to be TxtData(1), next to the key in 0. The result is null when there are
// fewer than two text boxes or that place is a gap, so callers have to check it.
QWidget* FrmMantenimiento::ControlNombre() const { return form_.TxtData.size() > 1 ? form_.TxtData[1] : nullptr; }

QWidget* FrmMantenimiento::ControlAlEditar() const { return ControlNombre(); }

// A null control means the name box; if that is missing too, only the tab changes. Selecting tab 1
// hides the list that covers the data.
void FrmMantenimiento::EnfocarNombre(QWidget* control) {
    if (!control) control = ControlNombre();
    if (control) control->setFocus();
    form_.SSTData->setCurrentIndex(1);
}

// If AntesDePulsar refuses, nothing else runs. Once it accepts, DespuesDePulsar runs whether the
// button succeeds or fails, and the error is then passed on to the handler.
void FrmMantenimiento::Pulsar(int indice) {
    try {
        if (!AntesDePulsar(indice)) return;
        try {
            PulsarBoton(indice);
        } catch (...) {
            DespuesDePulsar(indice);
            throw;
        }
        DespuesDePulsar(indice);
    }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".cmdAbm_Click"))
}

// cmdABMClick can change i, so the result is read by comparing i with the button pressed and
// asking Consultando(). Button 0 coming back as 1 while editing calls NuevaFila and focuses
// ControlAlEditar(); coming back as 0 while consulting reloads the grid.
void FrmMantenimiento::PulsarBoton(int indice) {
    int i = indice;
    try {
        abm_->cmdABMClick(i);
    } catch (...) {
        // Una grabación que falla deja la pantalla editando, con el foco en el nombre; el
        // manejador de errores muestra el motivo.
        if (indice == 0 && !abm_->Consultando()) EnfocarNombre();
        throw;
    }
    if (i == 8) return;
    if (i == 0 && !abm_->Consultando()) {
        EnfocarNombre();
        return;
    }
    if (i == 1 && !abm_->Consultando()) {
        if (indice == 0) NuevaFila();
        EnfocarNombre(ControlAlEditar());
        return;
    }
    // The reload empties out stale rows, and the widths are applied again after it.
    if (i == 0 && abm_->Consultando()) {
        clase_->Cargar_Grilla(*grilla_);
        AnchosGrilla(true);
    }
}

void FrmMantenimiento::ElegirFila() {
    // Row 0 holds the titles, so it picks no record; clase_ is null until Activar has run.
    if (grilla_->Row() > 0 && clase_) {
        const QString texto = grilla_->TextMatrix(grilla_->Row(), 0).trimmed();
        bool ok = false;
        // Column 0 must hold the key as a whole number: " 12 " is trimmed and gives 12, while an
        // empty cell or "A1" raises error 13 before the current record is touched.
        const qint64 n = texto.toLongLong(&ok);
        if (!ok) throw ErrorErp(13, QStringLiteral("No coinciden los tipos: \"%1\" no es un número entero").arg(texto));
        clase_->GetByKey(n, def_.columnaGrilla);
        abm_->DisplayFields();
        form_.SSTData->setCurrentIndex(1);
        FilaElegida();
    } else if (def_.dobleClicEnTituloMuestraDatos) {
        form_.SSTData->setCurrentIndex(1);
    }
}

void FrmMantenimiento::AbrirBusqueda(int, const QString&) {}

// TxtAux1 is the way back from the search: AbrirBusqueda has to leave the chosen key there before
// it returns. An empty box means nothing was chosen, and the record's field is then not set here.
void FrmMantenimiento::Txt_KeyPress(int indice, const QString& caracter) {
    QLineEdit* cuadro = form_.TxtBuscar.at(size_t(indice));
    // Cleared first so that a key left from an earlier search is not taken for a new choice.
    form_.TxtAux1->clear();
    AbrirBusqueda(indice, caracter);
    const QString elegido = form_.TxtAux1->text();
    if (!elegido.isEmpty() && clase_) {
        cuadro->setProperty("Tag", elegido);
        clase_->SetCampos(cuadro->property("dataField").toString(), elegido);
    }
    // Runs with or without a choice and goes straight to the controller, without passing through
    // AlDejar.
    abm_->DataLostFocus(QStringLiteral("txb"), indice);
    // Los cuadros auxiliares también reciben la búsqueda de la pantalla ("B&uscar"): no les
    // queda la clave de otra tabla.
    for (QLineEdit* t : {form_.TxtAux1, form_.TxtAux2, txtAux3_}) t->clear();
}

bool FrmMantenimiento::eventFilter(QObject* obj, QEvent* ev) {
    if (grilla_ && obj == grilla_->viewport() && ev->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(ev);
        if (m->button() == Qt::RightButton) {
            // La columna bajo el puntero pasa a ser la actual y la grilla se ordena por ella;
            // la fila actual sigue sirviendo para un doble clic.
            try {
                const int col = grilla_->columnAt(m->position().toPoint().x());
                // columnAt gives -1 to the right of the last column; the click is then swallowed
                // without sorting.
                if (col >= 0) {
                    grilla_->SetCol(col);
                    grilla_->Sort(col, Grilla::GenericoAscendente);
                }
            }
            ERP_MANEJAR(def_.nombre + QStringLiteral(".FgrData_MouseDown"))
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmMantenimiento::closeEvent(QCloseEvent* e) {
    try { AlCerrar(); }
    ERP_MANEJAR(def_.nombre + QStringLiteral(".Form_Unload"))
    activado_ = false;
    // Accepting lets the close go on, and with WA_DeleteOnClose that also deletes the window.
    e->accept();
}
