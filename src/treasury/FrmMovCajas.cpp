// FrmMovCajas: carga, activación, botones y estados de la ventana de caja; elección del tipo, de la
// sección de devengamiento y de la sección de caja o forma de pago; cotización y fechas.
#include "treasury/FrmMovCajas.h"
#include "core/sesion/basUsuarios.h"
#include "accounts/ClsAplicacionesPago.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "clients/clsClientes.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "ledger/VentanasDeCaja.h"
#include "ledger/basCajas.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

ERP_REGISTRAR {
    // La abren sus dos ítems del menú: "Carga de Movimientos" (mnuMovCaja) y "Devengamiento de
    // Comprobantes" (mnudev), que antes la prepara para minutas.
    Registro::Ventanas().Registrar(QStringLiteral("FrmMovCajas"), [] { return new FrmMovCajas(); });
}

namespace {

const QString NombreMovCajas = QStringLiteral("FrmMovCajas");
// QPointer turns null by itself when the window is destroyed, so Instancia() gives null instead of
// a dangling pointer.
QPointer<FrmMovCajas> g_cajaAbierta;

// Ventanas que abren los botones de la caja.
const QString VentanaAplicaciones = QStringLiteral("FrmAplicacionPagosSQL");
const QString VentanaChequesRecibidos = QStringLiteral("FrmCheques");
const QString VentanaChequesPropios = QStringLiteral("FrmChequesPropios");
const QString VentanaCompras = QStringLiteral("FrmArticulosCompras");
const QString VentanaChequesBusqueda = QStringLiteral("FrmChequesBusqueda");

// An unreadable date becomes FechaNula, the mark for "no date" that DTPData_LostFocus and
// DTP_LostFocus compare against.
QDate FechaDeCaja(const QVariant& v) {
    const QDate d = clsContabilidad::FechaDe(v);
    return d.isValid() ? d : clsABM::FechaNula;
}

void FondoCaja(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// Una ventana de las que abre la caja, por su nombre: la misma si ya está abierta, sin mostrarla
// todavía (recibe sus propiedades antes). Sin ventana principal, suelta.
QWidget* AbrirVentanaCaja(const QString& nombre) {
    if (MDIMenu* principal = MDIMenu::Principal()) return principal->AbrirVentana(nombre);
    return MDIMenu::VentanaSuelta(nombre);
}

// The main window shows it only if it holds this very widget under its objectName, so that name
// must match the one it was opened with. Any other widget is shown and raised on its own.
void MostrarVentanaCaja(QWidget* w) {
    MDIMenu* principal = MDIMenu::Principal();
    if (principal && principal->VentanaAbierta(w->objectName()) == w) {
        principal->MostrarVentana(w->objectName());
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

// El control de un grupo ("Txt", "CmdABM") de otra ventana por su índice.
template <typename W>
W* DeGrupoCaja(QWidget* ventana, const char* grupo, int indice) {
    // Returns the first match, or null, which the callers check. A control without the Index
    // property reads as 0, so searching for index 0 could also match it.
    for (W* w : ventana->findChildren<W*>(QString::fromLatin1(grupo)))
        if (w->property("Index").toInt() == indice) return w;
    return nullptr;
}

// Finds signals, slots and invokable methods, not ordinary member functions. Normalizing the
// signature makes its spacing irrelevant.
bool TieneMetodoCaja(QObject* o, const char* firma) {
    return o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(firma)) >= 0;
}

} // namespace

FrmMovCajas* FrmMovCajas::Instancia() { return g_cajaAbierta.data(); }

FrmMovCajas::FrmMovCajas(QWidget* padre) : FrmMovCajas(padre, NombreMovCajas, false) {}

// Armar comes before Form_Load because the latter already uses the controls. caja_ is still null
// when the constructor ends: it is created on the first activation, which is why many methods
// begin by checking it.
FrmMovCajas::FrmMovCajas(QWidget* padre, const QString& nombre, bool cobranza)
    : QWidget(padre), nombre_(nombre), cobranza_(cobranza), form_(this, nombre) {
    try {
        setObjectName(nombre);
        setWindowTitle(QStringLiteral("Caja y Bancos"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        // A collections window does not take this place, so Instancia() never returns one through
        // this constructor.
        if (!cobranza_) g_cajaAbierta = this;
        abm_ = std::make_unique<clsABM>();
        Armar();
        Form_Load();
    }
    ERP_MANEJAR(nombre + QStringLiteral(".Form_Load"))
}

FrmMovCajas::~FrmMovCajas() {
    // El controlador suelta el comprobante antes de que se vaya.
    abm_.reset();
}

QLineEdit* FrmMovCajas::TxtAux(int indice) const {
    switch (indice) {
    case 1: return form_.TxtAux1;
    case 2: return form_.TxtAux2;
    case 3: return txtAux3_;
    case 4: return txtAux4_;
    default: return nullptr;
    }
}

// 0 means that there is no voucher object yet.
int FrmMovCajas::Tipo() const { return caja_ ? caja_->Campos(QStringLiteral("TipoComprobanteId")).toInt() : 0; }

// An empty optional means "not an accrual" or "no section selected", which is different from a
// section whose number is 0.
std::optional<int> FrmMovCajas::SeccionDevengamiento() const {
    if (!devengamiento_ || cmb_[1]->currentIndex() < 0) return std::nullopt;
    return cmb_[1]->currentData().toInt();
}

// ---- carga

void FrmMovCajas::Form_Load() {
    basFunciones::Sn_CargarCombo(*cmb_[0], basConexiones::GetRsDatos(QStringLiteral("TiposComprobantes"),
                                                                      QStringLiteral("TipoComprobanteId")));
    basFunciones::Sn_CargarCombo(*cmb_[1], basConexiones::GetRsDatos(QStringLiteral("PrefijosSecciones"),
                                                                      QStringLiteral("PrefijoSeccionId")));
    cmb_[0]->setCurrentIndex(-1);
    cmb_[1]->hide();

    // Eventos: los controles ligados por el controlador; los sueltos, aquí.
    form_.alDejar = [this](const QString& grupo, int indice) { AlDejar(grupo, indice); };
    // Button clicks come to CmdABM_Click first, which decides what reaches the controller and what
    // this window resolves itself.
    form_.Conectar(*abm_, [this](int i) { CmdABM_Click(i); });
    for (QRadioButton* o : form_.OptData) {
        const int i = o->property("Index").toInt();
        connect(o, &QRadioButton::clicked, this, [this, i] {
            try { OpData_Click(i); }
            ERP_MANEJAR(nombre_ + QStringLiteral(".OpData_Click"))
        });
    }
    for (QLineEdit* t : form_.TxtBuscar) t->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cmb_[0], cmb_[1], cmb_[2], txtCotizacion_, dtp_, chk_, txt_[3], txt_[10],
                                                      txt_[11], txt_[13]})
        w->installEventFilter(this);
    // textEdited fires only for what the user types, so the setText inside does not call the
    // handler again. setText sends the cursor to the end, hence saving and restoring its position.
    for (int i : {3, 10, 11, 13}) {
        QLineEdit* t = txt_[size_t(i)];
        connect(t, &QLineEdit::textEdited, this, [t](const QString& s) {
            if (s == s.toUpper()) return;
            const int cursor = t->cursorPosition();
            t->setText(s.toUpper());
            t->setCursorPosition(cursor);
        });
    }
    txtCotizacion_->setProperty("Tag", QStringLiteral("N(14,4)"));
    basFunciones::InstalarEdicion(txtCotizacion_);
    connect(fgrData_, &Grilla::CellChanged, this, [this](int fila, int col) {
        try { fgrData_CellChanged(fila, col); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".fgrData_CellChanged"))
    });
    connect(fgrData_, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
        try { fgrData_ValidateEdit(fila, col, cancelar); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".fgrData_ValidateEdit"))
    });
    // Outside editing the signal brings only the key, so the current cell is used; KeyPressEdit
    // below brings its own row and column. The key travels by reference so the handler can change
    // it.
    connect(fgrData_, &Grilla::KeyPress, this, [this](int& tecla) {
        try { fgrData_KeyPress(fgrData_->Row(), fgrData_->Col(), tecla); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".fgrData_KeyPress"))
    });
    connect(fgrData_, &Grilla::KeyPressEdit, this, [this](int fila, int col, int& tecla) {
        try { fgrData_KeyPress(fila, col, tecla); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".fgrData_KeyPress"))
    });
    connect(fgrCostos_, &Grilla::CellChanged, this, [this](int fila, int col) {
        try { fgrCostos_CellChanged(fila, col); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".fgrCostos_CellChanged"))
    });
    fgrCostos_->SetAvisarEscrituras(true);
    // Row f of the costs grid goes with row f of the detail grid, so both must show the same first
    // row.
    connect(fgrData_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        if (costos_) fgrCostos_->SetTopRow(fgrData_->TopRow());
    });
    fgrData_->SetAvisarEscrituras(true);

    // The window starts in browsing state, without "Cancelar"; Agregar shows that button again.
    controles(false);
    Boton(1)->hide();
    txtCotizacion_->setText(Formato::Texto(QVariant::fromValue(Importe::Desde(Sistema().Campos(QStringLiteral("Cotizacion"))))));
    // "Aplicada" holds the last accepted rate. TxtCotizacion_LostFocus compares against it to
    // detect a change and returns to it when the new figure is rejected.
    txtCotizacion_->setProperty("Aplicada", txtCotizacion_->text());

    // Secciones de caja o formas de pago, en el lugar de la cuenta del encabezado.
    cmb_[2]->hide();
    lbl12_->hide();
    if (Opcion(QStringLiteral("InstSeccionesCaja"))) {
        // The option's value is also the caption; when it is blank "Sección" is used.
        const QString titulo = ValorOpcion(QStringLiteral("InstSeccionesCaja")).trimmed();
        lbl12_->setText(titulo.isEmpty() ? QStringLiteral("Sección") : titulo);
        basFunciones::Sn_CargarCombo(*cmb_[2], basConexiones::GetRsDatos(QStringLiteral("ParametrosCaja"), QStringLiteral("SeccionId")));
        cmb_[2]->setCurrentIndex(-1);
        cmb_[2]->show();
        lbl12_->show();
    } else if (Opcion(QStringLiteral("InstFormaPagoCaja"))) {
        lbl12_->setText(QStringLiteral("Forma Pago"));
        basFunciones::Sn_CargarCombo(*cmb_[2], basConexiones::GetRsDatos(QStringLiteral("FormasPago"), QStringLiteral("FormaPagoId")));
        // Value 0 stands for no payment form. It goes last and is left selected, and it is noted
        // as already applied so that merely passing through the combo does not call SetFormaPago.
        cmb_[2]->addItem(QStringLiteral("SIN FORMA DE PAGO"), 0);
        cmb_[2]->setCurrentIndex(cmb_[2]->count() - 1);
        cmbAplicado_[2] = cmb_[2]->currentIndex();
        cmb_[2]->show();
        lbl12_->show();
    }
    // Las cuentas del encabezado (código y nombre) no se ofrecen.
    form_.TxtBuscar[2]->hide();
    form_.TxtBuscar[3]->hide();

    // Costos de fábrica: la botonera crece y muestra su grilla.
    const bool fabrica = Opcion(QStringLiteral("InstAsientosFabrica"));
    flexFabrica_->SetCols(19);
    flexFabrica_->SetRows(1);
    flexFabrica_->setVisible(fabrica);
    // This height also enters the window's total height: 7320 + 1110 + 120 = 8550 without factory
    // costs and 7320 + 2955 + 120 = 10395 with them.
    const int altoBotones = fabrica ? 2955 : 1110;
    form_.fraABM->resize(form_.fraABM->width(), FormularioABM::Px(altoBotones));

    chk_->setVisible(Opcion(QStringLiteral("InstBuscarTodosClientes")));

    // Contabilidad de costos: la grilla de costos a la derecha de la de detalle, con las unidades.
    costos_ = Importe::Desde(Sistema().Campos(QStringLiteral("ContabilidadCostos"))) == Importe(1) ||
              Opcion(QStringLiteral("InstContabilidadCostos"));
    fgrCostos_->SetCols(2);
    fgrCostos_->SetTextMatrix(0, 0, QStringLiteral("Unidad"));
    fgrCostos_->SetTextMatrix(0, 1, QStringLiteral("Lote"));
    fgrCostos_->SetColWidth(0, 1600);
    fgrCostos_->SetColWidth(1, 1600);
    fgrCostos_->setVisible(costos_);
    if (costos_) {
        QString unidades;
        // COALESCE keeps the units whose Baja is null, which would otherwise fail the comparison
        // with 0.
        Recordset r = basConexiones::GetRs(
            QStringLiteral("SELECT Nombre, UnidadId FROM AsientosUnidades WHERE COALESCE(Baja, 0) = 0 ORDER BY Nombre"));
        // Builds the list offered in column 0, with the id in brackets after the name: units
        // "Norte" 3 and "Sur" 5 give "Norte(3)|Sur(5)|".
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            unidades += Formato::Texto(r.Valor(0)).trimmed() + QLatin1Char('(') + Formato::Texto(r.Valor(1)) +
                        QStringLiteral(")|");
        fgrCostos_->SetColComboList(0, unidades);
    }

    basFunciones::SetTabIndex(this, 0, 1, 3, 2);
    const int ancho = costos_ ? 15225 : 11710;
    setFixedSize(FormularioABM::Px(ancho), FormularioABM::Px(7320 + altoBotones + 120));
}

// Has to run before the first activation, since PrimeraActivacion reads devengamiento_ to fix the
// section and to decide whether the last voucher is painted.
void FrmMovCajas::PrepararDevengamiento() {
    try {
        devengamiento_ = true;
        // Option 2 is left in view, which OpData_Click turns into type 3.
        for (int i : {0, 1, 3}) form_.OptData[size_t(i)]->hide();
        Boton(11)->hide();
        Boton(12)->hide();
        // The title is also data: PrimeraActivacion compares it with "Caja y Bancos" before hiding
        // option 3, which is already hidden here.
        setWindowTitle(QStringLiteral("Devengamientos de Comprobantes"));
        cmb_[1]->show();
    }
    ERP_MANEJAR(nombre_ + QStringLiteral(".PrepararDevengamiento"))
}

// ---- activación

void FrmMovCajas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    static const char* const Conectada = "ActivacionConectada";
    // The mark is stored on the subwindow, so showing the window again does not connect the signal
    // twice, while a different subwindow gets its own connection.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->property(Conectada).toBool()) {
        sub->setProperty(Conectada, true);
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
            // Reacts only to the change from inactive to active, not to other state changes such
            // as maximizing an active window.
            if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive)) Form_Activate();
        });
    }
    Form_Activate();
}

bool FrmMovCajas::event(QEvent* e) {
    // Together with showEvent this may call Form_Activate more than once for a single appearance,
    // so that method has to tolerate repeated calls.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

// Runs on each activation and takes one of three paths: collects a pending application of
// payments, receives the freight amount, or prepares the window the first time. Buttons are
// refreshed beforehand in the three cases.
void FrmMovCajas::Form_Activate() {
    try {
        AplicarBotones();
        if (mobjAplicacionSQL && caja_) {
            CargarDatosSQL();
            return;
        }
        // Lo que dejó la ficha de transportes al cerrarse va al Debe del renglón actual.
        if (!cobranza_ && Globales::ImporteFletes != Importe() && caja_) {
            const Importe fletes = Globales::ImporteFletes;
            // Cleared before writing to the grid, because the write raises cell events and a
            // nested or later activation must not enter the same amount twice.
            Globales::ImporteFletes = Importe();
            // Column 5 is the Debe. The max keeps the amount out of row 0, the headings, when no
            // row is selected.
            fgrData_->SetTextMatrix(std::max(1, fgrData_->Row()), 5, fletes.Texto(2));
        }
        // caja_ shows that the first activation has already created the voucher object, and
        // armando_ stops a nested activation while that preparation is still running.
        if (caja_ || armando_) return;
        basGeneral::CentrarFormulario(this, 0, 0);
        armando_ = true;
        try {
            PrimeraActivacion();
        } catch (...) {
            armando_ = false;
            throw;
        }
        armando_ = false;
    }
    ERP_MANEJAR(nombre_ + QStringLiteral(".Form_Activate"))
}

// Creates the voucher and client objects, ties them to the controller and then chooses what to
// show: with no vouchers it starts a new one, otherwise it goes to the last. For accruals it stops
// there, without painting the voucher.
void FrmMovCajas::PrimeraActivacion() {
    MostrarRendicion();
    caja_ = std::make_unique<clsCajas>();
    clientes_ = std::make_unique<clsClientes>();
    QComboBox* orden = form_.cmbOrden;
    orden->clear();
    orden->addItem(caja_->campoid());
    orden->addItem(caja_->CampoNombre());
    orden->setCurrentIndex(0);
    // En devengamiento la primera sección numera los asientos desde ahora (en caja, la grabación).
    if (cmb_[1]->count() > 0) cmb_[1]->setCurrentIndex(0);
    // The section preselected here counts as applied, so leaving the combo unchanged does not
    // renumber the voucher.
    cmbAplicado_[1] = cmb_[1]->currentIndex();
    // Agregar later copies intSeccion to the prefix box of a new accrual.
    if (const auto seccion = SeccionDevengamiento()) Sistema().intSeccion = QString::number(*seccion);
    abm_->Parameters(this, caja_.get(), QStringLiteral("MovCaja"), form_, true, false, false);
    abm_->PrepararEntradas();
    abm_->SetOrden(orden->currentText());
    PrepararGrilla();
    if (!cobranza_ && Opcion(QStringLiteral("InstGrillaPromotor"))) fgrData_->SetTextMatrix(0, 11, QStringLiteral("Promotor"));
    if (Opcion(QStringLiteral("InstSinMinutaMesAnterior")) && windowTitle() == QLatin1String("Caja y Bancos"))
        form_.OptData[3]->hide();
    AlPrepararse();
    // The controller is still browsing at this point, so button 0 means "add" and not "save".
    if (caja_->rsEOF()) {
        Pulsar(0);
        return;
    }
    caja_->MoveLast(orden->currentText());
    if (devengamiento_) return;
    abm_->DisplayFields();
    // El comprobante grabado a la vista queda como al recorrerlos: su encabezado y su detalle no se editan.
    PasosDeCierre();
    Rellenar();
    PintarNumeros(ColorAlMostrar(), false);
}

QColor FrmMovCajas::ColorAlMostrar() const { return basMovCajas::ColorNumeros(Tipo(), false); }

void FrmMovCajas::AplicarBotones() {
    const auto existe = [](const QString& v) { return Registro::Ventanas().Existe(v); };
    Boton(10)->setEnabled(existe(VentanaAplicaciones));
    // Payment orders use the search window and the other types the received cheques window, so
    // outside collections either one enables the button. ChequesTerceros still checks that the one
    // it needs could be opened.
    Boton(11)->setEnabled((!cobranza_ && existe(VentanaChequesBusqueda)) || existe(VentanaChequesRecibidos));
    Boton(12)->setEnabled(existe(VentanaChequesPropios));
    if (cobranza_) return;   // su botón 13, "Carga de Stock", no hace nada
    Boton(13)->setEnabled(Opcion(QStringLiteral("InstElegirDocumento")));
}

// ---- estados

void FrmMovCajas::controles(bool blnEstado) {
    // true means editing: navigation is locked and the data frames open; false does the opposite.
    for (int i : {3, 4, 5, 6, 7, 9}) Boton(i)->setEnabled(!blnEstado);
    for (int m : {0, 1, 3}) form_.FraData[size_t(m)]->setEnabled(blnEstado);
    const int modo = blnEstado ? Grilla::EditaTecladoMouse : Grilla::NoEditable;
    fgrData_->SetEditable(modo);
    fgrCostos_->SetEditable(modo);
    // Only entering the editing state empties the boxes; going back to browsing keeps what is
    // shown.
    if (blnEstado)
        for (QLineEdit* t : form_.TxtData) t->clear();
}

// Brings the controls into line with the controller after a button. While editing it opens the
// grids and takes the dates from the voucher; while browsing it loads the stored detail and locks
// everything that controles governs.
void FrmMovCajas::PasosDeCierre() {
    if (!abm_->Consultando()) {
        fgrData_->SetEditable(Grilla::EditaTecladoMouse);
        fgrCostos_->SetEditable(Grilla::EditaTecladoMouse);
        form_.DTPData[0]->setDate(FechaDeCaja(caja_->Campos(QStringLiteral("Fecha"))));
        form_.DTPData[1]->setDate(FechaDeCaja(caja_->Campos(QStringLiteral("Fvto"))));
        // The combo can keep its selection from the previous voucher, and Cmb_LostFocus ignores an
        // unchanged selection. Passing the section here is what gives it to the current voucher.
        if (Opcion(QStringLiteral("InstSeccionesCaja")) && (cobranza_ || Opcion(QStringLiteral("InstSeccionCajaPorBoton"))) &&
            cmb_[2]->currentIndex() >= 0)
            caja_->SetParametrosCaja(cmb_[2]->currentData().toInt());
    } else {
        MostrarDetalle();
        controles(false);
        Boton(1)->hide();
    }
    form_.TxtData[0]->setEnabled(false);
    // "Compras": solo para el comprobante que se está agregando (una orden de pago).
    if (form_.CmdABM.size() > 15 && Boton(15)) Boton(15)->setEnabled(!abm_->Consultando() && !cobranza_);
}

// Only reformats what the controller has already put in the boxes: the numbers get their leading
// zeros, with width 4 for the prefix in box 6 and 8 for the others.
void FrmMovCajas::Rellenar() {
    MostrarRendicion();
    for (int i : {0, 4, 5, 7, 6}) {
        QLineEdit* t = form_.TxtData[size_t(i)];
        t->setText(basCajas::Ceros(QVariant::fromValue(Formato::NumeroInicial(t->text())), i == 6 ? 4 : 8));
    }
    // Los totales, como los importes de la grilla.
    for (int i : {1, 2}) {
        QLineEdit* t = form_.TxtData[size_t(i)];
        // The commas are thousands separators and are removed before reading, so "1,250.00" is
        // read from "1250.00". An empty total stays empty instead of becoming zero.
        if (!t->text().trimmed().isEmpty()) t->setText(Formato::Numero(Formato::NumeroInicial(t->text().remove(QLatin1Char(',')))));
    }
}

void FrmMovCajas::MostrarRendicion() {
    if (cobranza_) return;   // la cobranza no tiene rendición
    // Sin la fila de parámetros de la empresa no se sabe: se muestra, como siempre (y la ventana
    // sigue armándose; lo que sí necesita los parámetros lo dice al usarlos).
    bool usa = true;
    try {
        // If the query fails with ErrorErp, usa keeps its true value and the box stays visible.
        usa = basCajas::UsaRendiciones();
    } catch (const ErrorErp&) {
    }
    QLineEdit* rendicion = form_.TxtData[7];
    rendicion->setVisible(usa);
    // The caption is found through its buddy, so it is shown or hidden together with the box
    // without depending on its position.
    for (QLabel* l : form_.lblData)
        if (l && l->buddy() == rendicion) l->setVisible(usa);
}

// An invalid colour leaves the backgrounds as they were. The settlement box is coloured only when
// a type is being chosen, not while browsing.
void FrmMovCajas::PintarNumeros(const QColor& color, bool conRendicion) {
    if (!color.isValid()) return;
    for (int i : {4, 0, 5, 6}) FondoCaja(form_.TxtData[size_t(i)], color);
    if (conRendicion) FondoCaja(form_.TxtData[7], color);
}

// The voucher does the sums and this method paints them. The difference goes to the side that
// falls short: Debe 1500 and Haber 1200 leave 0.00 in txt_[0] and 300.00 in txt_[1]. At most one
// of the two is non-zero, and ChequesTerceros relies on that when adding them.
void FrmMovCajas::CalcularTotales() {
    caja_->CalcularTotales();
    const Importe debe = Importe::Desde(caja_->Campos(QStringLiteral("Debe")));
    const Importe haber = Importe::Desde(caja_->Campos(QStringLiteral("Haber")));
    form_.TxtData[1]->setText(Formato::Numero(debe));
    form_.TxtData[2]->setText(Formato::Numero(haber));
    txt_[0]->setText(Formato::Numero(haber > debe ? haber - debe : Importe()));
    txt_[1]->setText(Formato::Numero(debe > haber ? debe - haber : Importe()));
}

void FrmMovCajas::MostrarDetalle() {
    // A voucher being added has no stored detail to read, and loading here would replace the rows
    // being typed.
    if (!caja_ || caja_->mblnAlta) return;
    form_.DTPData[0]->setDate(FechaDeCaja(caja_->Campos(QStringLiteral("Fecha"))));
    const QVariant vence = caja_->Campos(QStringLiteral("Fvto"));
    // A missing due date is shown as today's, while a present but unreadable one becomes
    // FechaNula.
    form_.DTPData[1]->setDate(vence.isNull() ? Entorno::Ahora().date() : FechaDeCaja(vence));
    form_.TxtData[5]->setText(Formato::Texto(caja_->Campos(QStringLiteral("AsientoId"))));
    form_.TxtData[4]->setText(Formato::Texto(caja_->Campos(QStringLiteral("Nro"))));
    caja_->FindDetalle();
    // Marks that the cell writes come from loading and not from the user, since the grid also
    // reports writes made by code. It must be cleared on both exits, hence the catch that throws
    // again.
    cargando_ = true;
    try {
        Grilla& g = *fgrData_;
        basFunciones::Sn_CargarGrilla(g, caja_->MostrarDetalle(), QString(), QStringLiteral("MovCajaDetalleId"), 0, true);
        // Todos los renglones a la vista, con lugar para seguir; la última columna (la cuenta) es el
        // dato de la fila.
        const int renglones = g.Rows() - 1;
        const int cuenta = g.Cols() - 1;
        // The heading counts as a row: 12 lines give 50 rows, 37 of them free, and 80 lines give
        // 81 rows, just enough.
        g.SetRows(std::max(renglones + 1, 50));
        for (int f = 1; f <= renglones; ++f) {
            const QString id = g.TextMatrix(f, cuenta).trimmed();
            // A row without an account gets a null value, not 0.
            g.SetRowData(f, id.isEmpty() ? QVariant() : QVariant(id.toLongLong()));
        }
        PrepararGrilla();
        // Shrinking to the heading first discards the previous voucher's costs; growing directly
        // would keep the old rows.
        fgrCostos_->SetRows(1);
        fgrCostos_->SetRows(g.Rows());
    } catch (...) {
        cargando_ = false;
        throw;
    }
    cargando_ = false;
    if (!cobranza_ && Opcion(QStringLiteral("InstFormaPagoCaja")) && Tipo() > 2) {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT FormaPagoId FROM CtaCte WHERE NroAsiento = ? ORDER BY CtaCteId") +
                                               basConexiones::Limite(1),
                                           {caja_->Campos(QStringLiteral("AsientoId"))});
        // Without a current account entry, or with a null payment form, 0 selects "SIN FORMA DE
        // PAGO".
        const int forma = r.RecordCount() > 0 && !r.Valor(0).isNull() ? r.Valor(0).toInt() : 0;
        basFunciones::Sn_PosicionarCombo(*cmb_[2], forma);
        cmbAplicado_[2] = cmb_[2]->currentIndex();
    }
}

// ---- botones

void FrmMovCajas::CmdABM_Click(int indice) {
    // Errors from a click are handled here. PrimeraActivacion calls Pulsar directly, so its errors
    // go up to Form_Activate.
    try {
        Pulsar(indice);
    }
    ERP_MANEJAR(nombre_ + QStringLiteral(".CmdABM_Click"))
}

// The same button depends on the state: 0 saves a new voucher or, when browsing, starts one; 1
// acts only on a new voucher. The windows and listings in the switch return at once, since they do
// not change the state.
void FrmMovCajas::Pulsar(int indice) {
    if (!caja_) return;
    switch (indice) {
    case 2: return;   // "Imprimir" del marco oculto: no se ofrece
    case 9: caja_->GetComprobante(0, false, false, false); return;
    case 10: Aplicacion(); return;
    case 11: ChequesTerceros(); return;
    case 12: ChequesPropios(); return;
    case 13: CargaArchivo(); return;
    case 14: caja_->GetComprobante(0, false, true, false); return;
    case 15: Compras(); return;
    default: break;
    }
    // Read before acting, because adding, cancelling or saving changes what Consultando() answers.
    const bool nuevo = !abm_->Consultando();
    if (indice == 8) {
        int i = indice;
        abm_->cmdABMClick(i);
        return;
    }
    if (indice == 0 && nuevo) {
        // Graba quien ingresó ahora (la ventana pudo abrirla otro usuario).
        basUsuarios::ExigirDerecho(QStringLiteral("grabar"), this);
        Grabar();
        return;
    }
    if (indice == 0) {
        Agregar();
    } else if (indice == 1 && nuevo) {
        Cancelar();
    } else if (indice >= 3 && indice <= 7) {
        // La búsqueda y la navegación van por el id.
        form_.cmbOrden->setCurrentIndex(0);
        abm_->SetOrden(form_.cmbOrden->currentText());
        int i = indice;
        abm_->cmdABMClick(i);
    } else {
        return;
    }
    // Reached after adding, cancelling and navigating. The state is asked for again below because
    // an add may not have started and a cancel may have been declined.
    PasosDeCierre();
    if (abm_->Consultando()) {
        Rellenar();
        PintarNumeros(ColorAlMostrar(), false);
    }
}

// Empties what the previous voucher left, asks the controller to start a new one and, only if it
// did, proposes the numbers. The voucher's own number waits until a type is chosen.
void FrmMovCajas::Agregar() {
    VaciarGrillas();
    lblSaldo_->clear();
    flexFabrica_->SetRows(1);
    txt_[0]->setText(QStringLiteral("0"));
    txt_[1]->setText(QStringLiteral("0"));
    fraCash_->hide();
    chk_->setChecked(false);
    // With no rate noted as applied, leaving the rate box hands the rate to the new voucher even
    // if its text was not changed.
    txtCotizacion_->setProperty("Aplicada", QString());
    for (QLineEdit* t : form_.TxtBuscar) t->setProperty("Tag", QString());
    tipoElegido_ = false;
    int i = 0;
    abm_->cmdABMClick(i);
    // Still browsing means that the controller did not start a new voucher, so nothing is
    // numbered.
    if (abm_->Consultando()) return;
    DescartarCompras();
    // El encabezado se habilita al elegir el tipo.
    form_.FraData[1]->setEnabled(false);
    OlvidarEntregas();
    for (int t : {10, 11, 13, 3}) txt_[size_t(t)]->clear();
    cmb_[0]->setCurrentIndex(-1);
    MostrarRendicion();
    const auto& T = form_.TxtData;
    if (devengamiento_) {
        // Accruals start with zeros here; their numbers come with the choice of type or section,
        // through MostrarEleccion.
        for (int t : {0, 5, 7}) T[size_t(t)]->setText(QStringLiteral("00000000"));
        T[6]->setText(Sistema().intSeccion);
    } else {
        T[0]->setText(basCajas::Ceros(caja_->GetNroFormulario(), 8));
        T[5]->setText(basCajas::Ceros(caja_->GetNroAsiento(false, 0), 8));
        T[6]->setText(basCajas::Ceros(basCajas::ParametroEntero(QStringLiteral("CajaPrefijo")), 4));
        T[7]->setText(basCajas::Ceros(basCajas::ParametroEntero(QStringLiteral("CajaRendicion")), 8));
    }
    Boton(1)->show();
}

void FrmMovCajas::Cancelar() {
    // El controlador pregunta "Seguro de Cancelar?": solo con "Sí" se sueltan los cheques, la ventana
    // de IVA y la marca de comprobante nuevo; con "No" el comprobante sigue abierto con todo.
    int i = 1;
    abm_->cmdABMClick(i);
    if (!abm_->Consultando()) return;
    txt_[0]->setText(QStringLiteral("0"));
    txt_[1]->setText(QStringLiteral("0"));
    DescargarVentanas();
    OlvidarEntregas();
}

// Must run before OlvidarEntregas, which clears frmIVA: after that the tax window could no longer
// be reached to cancel it.
void FrmMovCajas::DescargarVentanas() {
    for (auto& [nombre, ventana] : ventanasCheques_) {
        Q_UNUSED(nombre)
        if (!ventana) continue;
        // Set before close() so that the window can already read it while closing.
        ventana->setProperty("blnDescargar", true);
        ventana->close();
    }
    ventanasCheques_.clear();
    if (QWidget* iva = frmIVA.data()) {
        // The pointer is let go before the window is cancelled, so code that runs during the
        // cancellation no longer finds it here. Cancelar is looked up by name, and a window
        // without it is simply closed.
        frmIVA = nullptr;
        if (TieneMetodoCaja(iva, "Cancelar()")) QMetaObject::invokeMethod(iva, "Cancelar");
        else iva->close();
    }
    DescartarCompras();
}

void FrmMovCajas::DescartarCompras() {
    QWidget* w = frmCompras.data();
    // Cleared first, as with the tax window, so that the purchases no longer belong to this
    // voucher while they are being cancelled.
    frmCompras = nullptr;
    if (!w) return;
    if (auto* c = dynamic_cast<ComprasDeCaja*>(w)) c->Cancelar();
    else w->close();
}

void FrmMovCajas::Compras() {
    if (abm_->Consultando() || Tipo() != basMovCajas::OrdenDePago) {
        Dialogos::Mensaje(QStringLiteral("Las compras se cargan con una orden de pago nueva"), Dialogos::Informacion);
        return;
    }
    // A window already open for this voucher is shown again as it is, without going through
    // controles(true) a second time.
    if (QWidget* w = frmCompras.data()) {
        MostrarVentanaCaja(w);
        return;
    }
    QWidget* w = AbrirVentanaCaja(VentanaCompras);
    // The cast also covers a window that could not be opened: null gives null and the method
    // leaves.
    auto* c = dynamic_cast<ComprasDeCaja*>(w);
    if (!c) return;
    c->controles(true);
    frmCompras = w;
    MostrarVentanaCaja(w);
}

// Null both when that window was never opened from here and when it has since been destroyed.
QWidget* FrmMovCajas::VentanaCheques(const QString& nombre) const {
    const auto it = ventanasCheques_.find(nombre);
    return it == ventanasCheques_.end() ? nullptr : it->second.data();
}

// Drops the cheques and the reference to the tax window without closing anything; closing is up to
// DescargarVentanas.
void FrmMovCajas::OlvidarEntregas() {
    rsCheques = Recordset();
    rsChequesProp = Recordset();
    rsChequesCartera = Recordset();
    rsChequesDevueltos = Recordset();
    frmIVA = nullptr;
    filasCargadas_.clear();
}

void FrmMovCajas::Aplicacion() {
    QWidget* w = AbrirVentanaCaja(VentanaAplicaciones);
    if (!w) return;
    const QVariant cliente = caja_->Campos(QStringLiteral("ClienteId"));
    w->setProperty("blnCobranza", Tipo() == basMovCajas::Recibo);
    // 0 means that the voucher has no client to filter by.
    w->setProperty("lngFiltro", cliente.isNull() ? qint64(0) : cliente.toLongLong());
    if (QPushButton* aceptar = DeGrupoCaja<QPushButton>(w, "CmdABM", 12)) aceptar->setVisible(true);
    MostrarVentanaCaja(w);
}

QWidget* FrmMovCajas::AbrirSeguimiento(const QString& nombre) { return AbrirVentanaCaja(nombre); }
void FrmMovCajas::MostrarSeguimiento(QWidget* w) { MostrarVentanaCaja(w); }

void FrmMovCajas::ChequesTerceros() {
    const int tipo = Tipo();
    if (tipo == basMovCajas::MinutaMesAnterior) return;
    const QString nombre = tipo == basMovCajas::OrdenDePago ? VentanaChequesBusqueda : VentanaChequesRecibidos;
    QWidget* w = AbrirVentanaCaja(nombre);
    if (!w) return;
    if (tipo == basMovCajas::OrdenDePago) {
        // Lo que falta cubrir: la suma de las dos diferencias.
        const Importe falta = Formato::NumeroInicial(txt_[0]->text().remove(QLatin1Char(','))) +
                              Formato::NumeroInicial(txt_[1]->text().remove(QLatin1Char(',')));
        // One of the two differences is 0, so the sum is the other: "0.00" and "1,300.00" give
        // 1300.
        w->setProperty("sngDiferencia", QVariant::fromValue(falta));
        if (QLineEdit* t = DeGrupoCaja<QLineEdit>(w, "Txt", 5)) t->setText(Formato::Numero(falta));
    }
    // Noted here so that DescargarVentanas and closeEvent can find the window later.
    ventanasCheques_[nombre] = w;
    MostrarVentanaCaja(w);
}

void FrmMovCajas::ChequesPropios() {
    QWidget* w = AbrirVentanaCaja(VentanaChequesPropios);
    if (!w) return;
    // Fuera de las órdenes de pago, la misma ventana carga los cupones de tarjeta.
    w->setProperty("Tag", Tipo() == basMovCajas::OrdenDePago ? QString() : QStringLiteral("Cupon"));
    ventanasCheques_[VentanaChequesPropios] = w;
    MostrarVentanaCaja(w);
}

void FrmMovCajas::CargaArchivo() {
    if (!Opcion(QStringLiteral("InstElegirDocumento"))) return;
    const QString ruta = Dialogos::Archivo(QStringLiteral("Carga de Archivo"));
    if (ruta.isEmpty()) return;
    const QFileInfo f(ruta);
    // Only the location is kept, split in two: "/docs/recibo.pdf" leaves "recibo.pdf" in
    // strDocumento and "/docs" in strRutaDoc.
    caja_->strDocumento = f.fileName();
    caja_->strRutaDoc = f.path();
}

// ---- tipo, secciones, cotización y fechas

void FrmMovCajas::OpData_Click(int indice) {
    if (!caja_ || abm_->Consultando()) return;
    abm_->DataLostFocus(QStringLiteral("opt"), indice);
    // Options count from 0 and voucher types from 1, so option 2 is type 3.
    const int tipo = indice + 1;
    form_.FraData[1]->setEnabled(true);
    tipoElegido_ = true;
    // The section has a value only in accruals; in ordinary cash entry it travels empty.
    const basMovCajas::Eleccion e = basMovCajas::ElegirTipo(*caja_, tipo, SeccionDevengamiento());
    MostrarEleccion(e);
    PintarNumeros(e.color, true);
    Boton(12)->setText(e.tituloCheques);
    if (e.nota) form_.TxtData[3]->setText(*e.nota);
    if (tipo == basMovCajas::Recibo && Opcion(QStringLiteral("InstReciboConsignacion"))) {
        const int r = Dialogos::Mensaje(QStringLiteral("Es un recibo para cancelar mercaderia en cosignacion?"),
                                        Dialogos::SiNo + Dialogos::Pregunta);
        caja_->SetCampos(QStringLiteral("MonedaId"), r == Dialogos::RespSi ? 1 : 2);
    }
    form_.TxtBuscar[0]->setFocus();
}

// Shared by the choice of type and the choice of section, so both paint the numbers in the same
// way. The due date is changed only if the choice brings one.
void FrmMovCajas::MostrarEleccion(const basMovCajas::Eleccion& e) {
    const auto& T = form_.TxtData;
    T[4]->setText(basCajas::Ceros(e.nro, 8));
    T[5]->setText(basCajas::Ceros(e.asiento, 8));
    T[6]->setText(basCajas::Ceros(e.prefijo, 4));
    T[7]->setText(basCajas::Ceros(e.rendicion, 8));
    form_.DTPData[0]->setDate(e.fecha);
    if (e.conVencimiento) form_.DTPData[1]->setDate(e.fecha);
    // FechaNula marks that there is no date, and DTP_LostFocus then leaves the due date alone.
    dtp_->setDate(e.fechaCtaCte.isValid() ? e.fechaCtaCte : clsABM::FechaNula);
    dtp_->setVisible(e.ctaCteVisible);
    lblDtp_->setVisible(e.ctaCteVisible);
}

void FrmMovCajas::Cmb_LostFocus(int indice) {
    QComboBox* c = cmb_[size_t(indice)];
    // Leaving the combo has an effect only if the selection differs from the last one applied;
    // otherwise just passing through it would ask for new numbers or set the value again.
    if (!caja_ || c->currentIndex() < 0 || c->currentIndex() == cmbAplicado_[indice]) return;
    cmbAplicado_[indice] = c->currentIndex();
    if (indice == 1) {
        // The section renumbers only an accrual being added, not one already saved.
        if (!devengamiento_ || abm_->Consultando()) return;
        MostrarEleccion(basMovCajas::ElegirSeccion(*caja_, c->currentData().toInt()));
    } else if (indice == 2) {
        if (Opcion(QStringLiteral("InstFormaPagoCaja"))) caja_->SetFormaPago(c->currentData().toInt());
        else caja_->SetParametrosCaja(c->currentData().toInt());
    }
}

// Validates the typed rate, decides whether it belongs to the company or just to the voucher, and
// stores it. It does nothing if the text is the one last applied.
void FrmMovCajas::TxtCotizacion_LostFocus() {
    if (!caja_) return;
    const QString texto = txtCotizacion_->text().trimmed();
    if (texto == txtCotizacion_->property("Aplicada").toString()) return;
    // Lo escrito se lee entero ("1,050.25" y "1.050,25" son 1050.25): una cotización cortada (más cifras
    // de las que se ven), con más decimales que los del cuadro o que no es una cifra nunca llega a ser la
    // de la empresa ni la del comprobante; el cuadro vuelve a la que se aplicó.
    if (const QString rechazo = basFunciones::RechazoCifraCaja(txtCotizacion_, QStringLiteral("La cotización")); !rechazo.isEmpty()) {
        txtCotizacion_->setText(txtCotizacion_->property("Aplicada").toString());
        throw ErrorErp::Negocio(rechazo);
    }
    bool ok = false;
    const Importe cotizacion = Formato::LeerNumero(texto, &ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("La cotización \"%1\" no es un número válido.").arg(texto));
    // La cotización es de la empresa; con InstCotizacionPorComprobante se puede cambiar solo la del comprobante.
    const bool empresa = !Opcion(QStringLiteral("InstCotizacionPorComprobante")) ||
                         Dialogos::Mensaje(QStringLiteral("Cambia la cotización del dolar?"), Dialogos::SiNo + Dialogos::Pregunta) ==
                             Dialogos::RespSi;
    // Without the per-voucher option the question is not asked and the company's rate changes.
    // With it, answering "No" changes only the voucher.
    if (empresa) {
        Sistema().AbrirRs();
        Sistema().Campos(QStringLiteral("Cotizacion"), QVariant::fromValue(cotizacion));
        Sistema().grabar();
        Sistema().AbrirRs();
    }
    caja_->SetCampos(QStringLiteral("Cotizacion"), QVariant::fromValue(cotizacion));
    // Noted last: if a save fails before this point, the text still differs from "Aplicada" and
    // the next loss of focus tries again.
    txtCotizacion_->setProperty("Aplicada", texto);
}

void FrmMovCajas::DTPData_LostFocus(int indice) {
    QDateEdit* d = form_.DTPData[size_t(indice)];
    // La fecha del comprobante cambiada por el usuario pasa por el control de la clase; si no la
    // confirma, vuelve a la del día.
    // (La cobranza no controla la fecha.)
    if (!cobranza_ && indice == 0 && d->date() != clsABM::FechaNula && d->date() != FechaDeCaja(caja_->Campos(QStringLiteral("Fecha"))) &&
        !caja_->validafecha(QDateTime(d->date(), QTime(0, 0))))
        d->setDate(Entorno::Ahora().date());
    // The controller is told last, so it takes the date already corrected.
    abm_->DataLostFocus(QStringLiteral("dtp"), indice);
}

void FrmMovCajas::DTP_LostFocus() {
    if (dtp_->date() == clsABM::FechaNula) return;
    form_.DTPData[1]->setDate(dtp_->date());
    // Changing the box from code does not go through its loss of focus, so the voucher has to be
    // given the date explicitly.
    caja_->SetCampos(QStringLiteral("Fvto"), QDateTime(dtp_->date(), QTime(0, 0)));
}

void FrmMovCajas::Txt_LostFocus(int indice) {
    // Después de la alícuota se sigue en el Haber del primer renglón.
    if (indice != 10 || fgrData_->Editable() == Grilla::NoEditable) return;
    // Column 6 is the Haber, and row 1 is the first below the headings.
    fgrData_->SetRow(1);
    fgrData_->SetCol(6);
    fgrData_->setFocus();
    static_cast<QAbstractItemView*>(fgrData_)->edit(fgrData_->currentIndex());
}

// Client searches and dates have their own steps in this window; the remaining groups go straight
// to the controller.
void FrmMovCajas::AlDejar(const QString& grupo, int indice) {
    if (!caja_) return;
    if (grupo == QLatin1String("txb")) TxtBuscar_LostFocus(indice);
    else if (grupo == QLatin1String("dtp")) DTPData_LostFocus(indice);
    else abm_->DataLostFocus(grupo, indice);
}

bool FrmMovCajas::eventFilter(QObject* obj, QEvent* ev) {
    auto* w = qobject_cast<QWidget*>(obj);
    // Until the first activation creates caja_, events pass through without special handling.
    if (!w || !caja_) return QWidget::eventFilter(obj, ev);
    if (ev->type() == QEvent::KeyPress && w->objectName() == QLatin1String("TxtBuscar")) {
        auto* k = static_cast<QKeyEvent*>(ev);
        int tecla = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
        else if (k->key() == Qt::Key_Escape) tecla = 27;
        else if (!k->text().isEmpty() && k->text().at(0).isPrint()) tecla = k->text().at(0).unicode();
        // Keys without a printable character, such as arrows or Tab, are left to the box. The
        // others travel as a code: Enter 13, Escape 27, "a" 97.
        if (tecla == 0) return QWidget::eventFilter(obj, ev);
        const int original = tecla;
        try { txt_KeyPresss(w->property("Index").toInt(), tecla); }
        ERP_MANEJAR(nombre_ + QStringLiteral(".txt_KeyPress"))
        // Enter sigue su camino (pasa al control siguiente); una letra buscada no se escribe.
        return tecla == 0 && original != 13;
    }
    if (ev->type() == QEvent::KeyPress) {
        // Enter pasa al control siguiente, como en los cuadros ligados.
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    // The event is not consumed: after the handler, or after its error is reported, the control
    // still receives its loss of focus.
    if (ev->type() == QEvent::FocusOut) {
        try {
            if (w == cmb_[1]) Cmb_LostFocus(1);
            else if (w == cmb_[2]) Cmb_LostFocus(2);
            else if (w == txtCotizacion_) TxtCotizacion_LostFocus();
            else if (w == dtp_) DTP_LostFocus();
            else if (w == txt_[10]) Txt_LostFocus(10);
        }
        ERP_MANEJAR(nombre_ + QStringLiteral(".") + w->objectName() + QStringLiteral("_LostFocus"))
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmMovCajas::closeEvent(QCloseEvent* e) {
    try {
        // Las ventanas de cheques con cheques cargados se van con la caja.
        const std::pair<const Recordset*, QString> conCheques[] = {{&rsCheques, VentanaChequesRecibidos},
                                                                   {&rsChequesProp, VentanaChequesPropios}};
        for (const auto& [rs, nombre] : conCheques) {
            auto it = ventanasCheques_.find(nombre);
            // A window is closed only if it loaded cheques and still exists. IsNothing is asked
            // first so that RecordCount is not called on an empty recordset.
            if (!rs->IsNothing() && rs->RecordCount() > 0 && it != ventanasCheques_.end() && it->second) {
                it->second->setProperty("blnDescargar", true);
                it->second->close();
            }
        }
        mobjAplicacionSQL.reset();
        mobjAplicacion.reset();
    }
    ERP_MANEJAR(nombre_ + QStringLiteral(".Form_Unload"))
    QWidget::closeEvent(e);
}
