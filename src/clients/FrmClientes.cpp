/*
 * Runs the window for customer records: it builds tabs, fields, buttons and grids from a layout
 * table and adds the rules of this record to a generic edit controller. form_ holds the controls,
 * clase_ the current row and its checks, and abm_ the state (consulting, adding or editing). The
 * constructor builds and adapts the controls; the first show binds the controller and loads a
 * record. From then on the main buttons go through Pulsar, which compares the state before and
 * after the controller acts and refreshes the header, grids and frames to match. Leaving a field
 * goes through AlDejar, which validates before the controller takes the value.
 */
#include "clients/FrmClientes.h"
#include "clients/VentanaSubregistro.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/abm/clsTablas.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

ERP_REGISTRAR {
    // La abre su ítem del menú ("Padron de Clientes", mnuPadron), que fija el derecho de edición y
    // pide la clave de supervisor.
    Registro::Ventanas().Registrar(QStringLiteral("FrmClientes"), [] { return new FrmClientes(); });
}

namespace {

const QString NombreFrmClientes = QStringLiteral("frmClientes");

int PxClientes(int twips) { return FormularioABM::Px(twips); }

// Índices de los controles con reglas propias.
constexpr int TxtNroCta = 1, TxtNombre = 2, TxtCuit = 16, TxtRamo = 21, TxtAntiguedad = 22, TxtCredito = 27,
              TxtActividadCodigo = 51, TxtObservacionesTransporte = 55;
constexpr int CmbLista = 12, CmbSubLista = 13;
constexpr int ChkBaja = 4;
// DtpBaja is visible only while ChkBaja is ticked. DtpUltimaModif is for display only: Activar and
// Pulsar disable it again once the controller has done its work.
constexpr int DtpBaja = 2, DtpUltimaModif = 1;

// Botones del padrón que abren una ventana o corren una rutina por su nombre.
struct AccionClientes {
    int boton;
    // Each row sets either ventana or rutina and leaves the other null; DisponibleClientes tests
    // ventana first and looks for a routine only when it is null.
    const char* ventana;
    const char* rutina;
};
// This table decides whether a button is enabled, while the switch in Pulsar decides what it runs,
// so a new button needs an entry in both. Button 13 is absent because its search is done by this
// window itself and depends on no registration.
const AccionClientes AccionesClientes[] = {
    {9, nullptr, "GetFicha"},          {10, nullptr, "GetFichaEnBlanco"}, {11, "FrmImprimirPadron", nullptr},
    {12, nullptr, "ImprimirSobre"},    {14, "FrmDtoCategorias", nullptr}, {15, "FrmReproweb", nullptr},
    {16, nullptr, "Reproweb2"},        {17, "FrmCtaCteCapital", nullptr}, {18, "FrmSecciones", nullptr},
};

bool DisponibleClientes(const AccionClientes& a) {
    return a.ventana ? Registro::Ventanas().Existe(QString::fromLatin1(a.ventana))
                     : basPadron::Rutinas().Existe(QString::fromLatin1(a.rutina));
}

// Null, blank and exactly "0" count as not filled in. CmdTabAux_Click relies on this before it
// saves a new record, where an account number of 0 must be refused like an empty one.
bool VacioFormClientes(const QVariant& v) {
    return v.isNull() || Formato::Texto(v).trimmed().isEmpty() || Formato::Texto(v).trimmed() == QLatin1String("0");
}

void FondoClientes(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

} // namespace

FrmClientes::FrmClientes(QWidget* padre) : QWidget(padre), form_(this, NombreFrmClientes) {
    try {
        setObjectName(QStringLiteral("FrmClientes"));
        setWindowTitle(QStringLiteral("Padrones"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        // Both objects must exist before Armar, which connects the form to the controller and
        // listens to its Display signal. Armar in turn must come before the calls below it,
        // because they index the control lists it fills.
        clase_ = std::make_unique<clsClientes>();
        abm_ = std::make_unique<clsABM>();
        Armar();
        LlenarCombos();
        AplicarOpciones();
        AplicarAcceso();
        AplicarBotones();
        // Called by hand because the tab signal is connected after the tabs have been created, so
        // the initial tab is not reported. Without it the frames of the other tabs would not be
        // hidden.
        SSTData_Click(0);
    }
    ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".Form_Load"))
}

// Resetting by hand fixes the order of destruction, which would otherwise follow the order in
// which the members are declared.
FrmClientes::~FrmClientes() {
    // El controlador suelta la clase antes de que ella se vaya.
    abm_.reset();
}

QGroupBox* FrmClientes::Marco(int indice) const {
    return indice >= 0 && indice < int(form_.FraData.size()) ? form_.FraData[size_t(indice)] : nullptr;
}

// A label is found only through its buddy link, so a control without one keeps its label on screen
// when it is hidden. The lists can have gaps, hence the null test.
QLabel* FrmClientes::EtiquetaDe(const QWidget* control) const {
    for (QLabel* l : form_.lblData)
        if (l && l->buddy() == control) return l;
    return nullptr;
}

// Builds everything from DisenoVentana in a fixed order: frames, the controls inside them,
// buttons, grids and unbound boxes, then what starts hidden, and the signals at the end. Frames
// have to come first because the later steps look up their parent by frame number.
void FrmClientes::Armar() {
    const Diseno& d = DisenoVentana();
    form_.altoControl = 300;
    form_.resaltarAlEntrar = false;
    form_.Auxiliares();
    // Orden de navegación y estado: el padrón los usa sin mostrarlos (el orden es el número de cuenta).
    form_.Estado(60, 0, 8085);
    form_.fraOrden->hide();

    encabezado_ = new QLabel(this);
    encabezado_->setObjectName(QStringLiteral("Lbl"));
    encabezado_->setProperty("Index", 43);
    encabezado_->setGeometry(PxClientes(120), PxClientes(60), PxClientes(d.ancho - 240), PxClientes(330));
    QFont letra = encabezado_->font();
    letra.setBold(true);
    // A font set in pixels reports a point size of -1; scaling that would give an invalid size, so
    // it keeps its own.
    if (letra.pointSizeF() > 0) letra.setPointSizeF(letra.pointSizeF() * 1.2);
    encabezado_->setFont(letra);

    form_.Solapas({QStringLiteral("General"), QStringLiteral("Datos Impositivos"), QStringLiteral("Datos ONCCA"),
                   QStringLiteral("Datos Bancarios"), QStringLiteral("Patrimoniales")},
                  60, 420, d.ancho - 120, 360);
    // A parent frame must come before its children in the layout: Marco finds only frames already
    // created and returns null otherwise, which is the same value a tab's own frame gets as
    // parent.
    for (const MarcoDef& m : d.marcos) {
        QGroupBox* f = form_.Marco(m.indice, m.izq, m.arriba, m.ancho, m.alto, m.padre < 0 ? nullptr : Marco(m.padre),
                                   QString::fromUtf8(m.titulo));
        if (m.padre >= 0 && QByteArray(m.titulo).isEmpty()) f->setFlat(true);
    }
    for (const DefControl& c : d.controles) form_.Agregar(c);

    // Botones: los del controlador y los propios del padrón en un solo grupo (CmdABM 0 a 18).
    auto* botonera = new QGroupBox(this);
    botonera->setObjectName(QStringLiteral("FraABM"));
    botonera->setProperty("Index", 6);
    botonera->setGeometry(PxClientes(60), PxClientes(d.alto - 1200), PxClientes(d.ancho - 120), PxClientes(1110));
    form_.fraABM = botonera;
    for (const BotonDef& b : d.botones)
        form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), b.indice, QString::fromUtf8(b.titulo),
                    b.marco < 0 ? botonera : Marco(b.marco), b.izq, b.arriba, b.ancho, b.alto);
    for (const BotonDef& b : d.auxiliares)
        form_.Boton(cmdTabAux_, QStringLiteral("CmdTabAux"), b.indice, QString::fromUtf8(b.titulo), Marco(b.marco), b.izq,
                    b.arriba, b.ancho, b.alto);
    // grillas_ keeps the order of the layout's grids, so one position means the same grid in both.
    // CargarGrilla, AnchosGrilla and CmdTabAux_Click depend on it.
    for (size_t i = 0; i < d.grillas.size(); ++i) {
        const GrillaDef& g = d.grillas[i];
        auto* grilla = new Grilla(Marco(g.marco));
        grilla->setObjectName(QStringLiteral("FgrData"));
        grilla->setProperty("Index", int(i));
        grilla->setGeometry(PxClientes(g.izq), PxClientes(g.arriba), PxClientes(g.ancho), PxClientes(g.alto));
        grilla->SetRows(1);
        grillas_.push_back(grilla);
    }

    // Cuadros que no se ligan: el nombre de la actividad y los responsables de la carga.
    auto sinLigar = [this](const QString& nombre, int indice, int marco, int izq, int arriba, int ancho) {
        auto* t = new QLineEdit(Marco(marco));
        t->setObjectName(nombre);
        t->setProperty("Index", indice);
        t->setGeometry(PxClientes(izq), PxClientes(arriba), PxClientes(ancho), PxClientes(form_.altoControl));
        return t;
    };
    // Rows are 330 twips apart starting at 270, so 270 + 330 * 3 = 1260 is the fourth row of frame
    // 16, and 270 + 330 * 13 = 4560 below is the fourteenth of frame 22.
    txtActividad_ = sinLigar(QStringLiteral("TxtActividad"), 0, 16, 3220, 270 + 330 * 3, 3020);
    txtActividad_->setReadOnly(true);
    txtActividad_->setFocusPolicy(Qt::NoFocus);
    txtUsuario_[0] = sinLigar(QStringLiteral("TxtUsuario"), 0, 22, 2660, 270 + 330 * 13, 1200);
    txtUsuario_[1] = sinLigar(QStringLiteral("TxtUsuario"), 1, 22, 4800, 270 + 330 * 13, 1440);
    // The buddy link is what lets EtiquetaDe find these labels, so it has to be set before the
    // boxes are hidden below; otherwise their labels would stay visible.
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblRegistro"))) l->setBuddy(txtUsuario_[0]);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblAutorizoCarga"))) l->setBuddy(txtUsuario_[1]);
    form_.AjustarEtiquetas();

    // Ocultos: la clave, el segundo cuadro de la baja, "&Borrar", el cuadro de observaciones del
    // transporte, los contactos (bajo los domicilios), el pago adelantado, la ruta y el orden del
    // grupo familiar y los responsables. "B&uscar Todos" (CmdABM 3, con las partes deshabilitadas) se
    // ve: es como se encuentra una parte dada de baja para volver a habilitarla.
    auto ocultar = [this](QWidget* w) {
        if (!w) return;
        w->hide();
        if (QLabel* l = EtiquetaDe(w)) l->hide();
    };
    // Hidden by default; AplicarOpciones shows some of these again according to the program's
    // options, so it has to run after this method.
    ocultar(form_.TxtData[0]);
    ocultar(form_.ChkData[8]);
    ocultar(form_.CmdABM[2]);
    ocultar(form_.TxtData[TxtObservacionesTransporte]);
    Marco(20)->hide();
    Marco(8)->hide();
    ocultar(form_.DTPData[14]);
    ocultar(form_.TxtData[56]);
    ocultar(form_.TxtData[57]);
    for (QLineEdit* t : txtUsuario_) ocultar(t);
    form_.TxtData[0]->setEnabled(false);
    // El correo y la página se escriben como vienen (sin mayúsculas ni filtro).
    form_.TxtData[13]->setProperty("EdicionLibre", true);
    form_.TxtData[15]->setProperty("EdicionLibre", true);
    if (Opcion(QStringLiteral("PlanesDeMensajes"))) form_.TxtData[TxtCredito]->setProperty("EdicionLibre", true);

    form_.alDejar = [this](const QString& grupo, int indice) { AlDejar(grupo, indice); };
    form_.alBuscar = [this](int indice, const QString& caracter) { Txt_KeyPress(indice, caracter); };
    form_.Conectar(*abm_, [this](int i) { CmdABM_Click(i); });
    // Once the controller has put a row on screen, AlMostrarFila replaces the activity id with its
    // code and name.
    connect(abm_.get(), &clsABM::Display, this, [this] {
        try { AlMostrarFila(); }
        ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".TxtData_Change"))
    });
    for (QPushButton* b : cmdTabAux_) {
        const int i = b->property("Index").toInt();
        connect(b, &QPushButton::clicked, this, [this, b, i] {
            // Como cualquier botón: el control que se deja escribe su valor antes.
            b->setFocus(Qt::OtherFocusReason);
            CmdTabAux_Click(i);
        });
    }
    for (size_t i = 0; i < grillas_.size(); ++i)
        connect(grillas_[i], &Grilla::DblClick, this, [this, i] { FgrData_DblClick(int(i)); });
    connect(form_.SSTData, &QTabBar::currentChanged, this, [this](int solapa) {
        try { SSTData_Click(solapa); }
        ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".SSTData_Click"))
    });
    QCheckBox* baja = form_.ChkData[ChkBaja];
    // toggled also fires when code changes the box, so showing a record brings the date in or out.
    // The clicked signal further down comes only from the user, which keeps BajaClick, with its
    // password and its changes to the row, from running while records are merely displayed.
    connect(baja, &QCheckBox::toggled, this, [this](bool marcada) {
        form_.DTPData[DtpBaja]->setVisible(marcada);
        if (QLabel* l = EtiquetaDe(form_.DTPData[DtpBaja])) l->setVisible(marcada);
    });
    // The box starts unticked and toggled reports only changes, so the initial state has to be set
    // by hand.
    form_.DTPData[DtpBaja]->setVisible(false);
    if (QLabel* l = EtiquetaDe(form_.DTPData[DtpBaja])) l->setVisible(false);
    connect(baja, &QCheckBox::clicked, this, [this](bool marcada) {
        try { BajaClick(marcada); }
        ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".ChkData_Click"))
    });
    for (QRadioButton* o : form_.OptData) {
        if (!o) continue;
        const int i = o->property("Index").toInt();
        connect(o, &QRadioButton::clicked, this, [this, i] {
            try { abm_->DataLostFocus(QStringLiteral("opt"), i); }
            ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".OpData_Click"))
        });
    }
    for (QLineEdit* t : form_.TxtBuscar) t->installEventFilter(this);
    form_.TxtData[TxtCredito]->installEventFilter(this);
    // The edit right can change after the constructor has run, so the buttons are adjusted again
    // on this signal as well as on each show.
    connect(this, &FrmClientes::AccesoCambiado, this, [this] {
        try { AplicarAcceso(); }
        ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".mblnAcceso"))
    });

    basFunciones::SetTabIndex(this, 7, 5, 8, 16, 4);
    setFixedSize(PxClientes(d.ancho), PxClientes(d.alto));
}

void FrmClientes::LlenarCombos() {
    for (const ComboDef& c : DisenoVentana().combos) {
        QString tabla = QString::fromLatin1(c.tabla), id = QString::fromLatin1(c.id);
        // Con SubListasComoListas la lista de precios ofrece las sublistas.
        if (c.indice == CmbLista && Opcion(QStringLiteral("SubListasComoListas"))) {
            tabla = QStringLiteral("SubListas");
            id = QStringLiteral("SubListaId");
        }
        basFunciones::Sn_CargarCombo(*form_.CmbData[size_t(c.indice)], basConexiones::GetRsDatos(tabla, id));
    }
    basFunciones::Sn_CargarCombo(*form_.CmbData[14], basConexiones::GetRs(QStringLiteral("SELECT VendedorId, Nombre FROM Vendedores")));
    // Qt selects the first entry when an empty combo is filled; -1 clears that, so no value seems
    // chosen before a record is displayed.
    for (QComboBox* c : form_.CmbData)
        if (c) c->setCurrentIndex(-1);
}

// Adapts the window to the program's options by renaming, moving, hiding or showing controls that
// Armar created; it creates none. The order of the blocks matters because a later caption replaces
// an earlier one: with both VistaBarrio and EtiquetaPrecioGasOil, field 22 is first "Dom.Cobro"
// and ends as "Precio GasOil".
void FrmClientes::AplicarOpciones() {
    auto etiqueta = [this](QWidget* control, const QString& texto) {
        if (QLabel* l = EtiquetaDe(control)) l->setText(texto);
    };
    auto rotulo = [this](const char* nombre) { return findChild<QLabel*>(QString::fromLatin1(nombre)); };
    auto ocultar = [this](QWidget* w) {
        w->hide();
        if (QLabel* l = EtiquetaDe(w)) l->hide();
    };
    auto mostrar = [this](QWidget* w) {
        w->show();
        if (QLabel* l = EtiquetaDe(w)) l->show();
    };
    const auto& T = form_.TxtData;

    if (Opcion(QStringLiteral("VerResponsables")) || Opcion(QStringLiteral("ResponsablesDeCarga")))
        for (QLineEdit* t : txtUsuario_) mostrar(t);
    if (Opcion(QStringLiteral("VistaTransporte"))) {
        etiqueta(form_.CmbData[10], QStringLiteral("Transporte"));
        etiqueta(form_.CmbData[11], QStringLiteral("Zona"));
        form_.ChkData[9]->hide();
        ocultar(T[23]);
        ocultar(form_.DTPData[6]);
        rotulo("lblAlquiler")->setText(QStringLiteral("Observaciones"));
        T[TxtObservacionesTransporte]->show();
    }
    // This option decides only whether the button is seen; AplicarBotones decides whether it is
    // enabled, by the window it opens.
    form_.CmdABM[14]->setVisible(Opcion(QStringLiteral("CargaDeDescuentos")));
    if (Opcion(QStringLiteral("VistaLimitesDeSaldo"))) {
        rotulo("lblRodados")->setText(QStringLiteral("Límites de Saldos"));
        form_.ChkData[7]->hide();
        // The option's own value serves as the first caption, with "Caja" when it is blank.
        const QString primera = ValorOpcion(QStringLiteral("VistaLimitesDeSaldo")).trimmed();
        const QString rubros[3] = {primera.isEmpty() ? QStringLiteral("Caja") : primera, QStringLiteral("Ferretería"),
                                   QStringLiteral("Estacion")};
        // The fields come in threes from 41: 41 to 43, 44 to 46 and 47 to 49. The first of each
        // three stays with the new caption and the other two are hidden.
        for (int fila = 0; fila < 3; ++fila) {
            etiqueta(T[size_t(41 + 3 * fila)], rubros[fila]);
            ocultar(T[size_t(42 + 3 * fila)]);
            ocultar(T[size_t(43 + 3 * fila)]);
        }
    }
    const bool barrio = Opcion(QStringLiteral("VistaBarrio"));
    if (Opcion(QStringLiteral("VistaGrupoFamiliar"))) {
        form_.ChkData[3]->setText(QStringLiteral("Pago Adelantado"));
        Marco(19)->setTitle(QStringLiteral("Grupo Familiar"));
        rotulo("lblSocios")->setText(QStringLiteral("Aderentes"));
        rotulo("lblCalculaInt")->setText(QStringLiteral("Acuerdo de pago"));
        mostrar(form_.DTPData[14]);
        mostrar(T[56]);
        mostrar(T[57]);
    }
    // Runs after the family group block, so with both options on, check box 3 ends hidden even
    // though it was just renamed.
    if (barrio) {
        etiqueta(T[5], QStringLiteral("Barrio"));
        etiqueta(T[6], QStringLiteral("Entre"));
        etiqueta(T[8], QStringLiteral("Y Calle"));
        Marco(19)->setTitle(QStringLiteral("Grupo Familiar"));
        etiqueta(T[20], QStringLiteral("Dia Cobro"));
        etiqueta(T[TxtRamo], QStringLiteral("Hora"));
        etiqueta(T[TxtAntiguedad], QStringLiteral("Dom.Cobro"));
        T[TxtAntiguedad]->resize(T[TxtRamo]->width(), T[TxtAntiguedad]->height());
        Marco(20)->show();
        Marco(4)->hide();
        // The tab is hidden and not removed, so the others keep their positions, which
        // SSTData_Click uses to choose a frame.
        form_.SSTData->setTabVisible(1, false);
        form_.ChkData[3]->hide();
        // Créditos: los datos de la facturación (solo los tres importes).
        Marco(18)->setTitle(QStringLiteral("Datos Para Facturación"));
        // The amounts 27, 29 and 32 move to the left edge of field 28 and keep their own heights
        // on the form, taking the space of the fields hidden next.
        const int izqAutorizo = T[28]->x();
        for (int i : {TxtCredito, 29, 32}) T[size_t(i)]->move(izqAutorizo, T[size_t(i)]->y());
        for (int i : {28, 30, 31}) T[size_t(i)]->hide();
        for (int i : {11, 12, 13}) form_.DTPData[size_t(i)]->hide();
        rotulo("lblCreditoAutorizo")->hide();
        rotulo("lblCreditoFecha")->hide();
        const bool medica = Opcion(QStringLiteral("VistaBarrioMedica"));
        etiqueta(T[TxtCredito], QStringLiteral("Abono"));
        etiqueta(T[29], medica ? QStringLiteral("Cons.Med.") : QStringLiteral("Insumos"));
        etiqueta(T[32], medica ? QStringLiteral("Enfermeria") : QStringLiteral("Consultoria"));
        if (!medica) T[TxtCredito]->resize(PxClientes(3000), T[TxtCredito]->height());
    }
    if (Opcion(QStringLiteral("EtiquetaCuitRut"))) etiqueta(T[TxtCuit], QStringLiteral("CUIT/RUT"));
    if (Opcion(QStringLiteral("EtiquetaPrecioGasOil"))) etiqueta(T[TxtAntiguedad], QStringLiteral("Precio GasOil"));
    if (Opcion(QStringLiteral("SubListasComoListas"))) ocultar(form_.CmbData[CmbSubLista]);
    form_.AjustarEtiquetas();
}

// Buttons 0 and 1 start an edit or finish it, so without the edit right both disappear. The
// auxiliary buttons below BotonesDomicilios go with them.
void FrmClientes::AplicarAcceso() {
    form_.CmdABM[0]->setVisible(mblnAcceso);
    form_.CmdABM[1]->setVisible(mblnAcceso);
    // Los botones de los domicilios quedan también sin derecho de edición.
    for (size_t i = 0; i < cmdTabAux_.size(); ++i)
        if (cmdTabAux_[i]) cmdTabAux_[i]->setVisible(mblnAcceso || int(i) >= BotonesDomicilios);
}

// Sets which frames accept input from the state and marcosAbiertos_. Disabling a group box
// disables all it contains, so a tab's own frame must stay enabled for the frames inside it to be
// usable. Frames without a grid open only while adding or editing.
void FrmClientes::AplicarMarcos() {
    const Diseno& d = DisenoVentana();
    const bool editando = Editando();
    for (const MarcoDef& m : d.marcos) {
        QGroupBox* f = Marco(m.indice);
        const GrillaDef* grilla = nullptr;
        for (const GrillaDef& g : d.grillas)
            if (g.marco == m.indice) grilla = &g;
        // La solapa queda habilitada: sus datos están en marcos que se habilitan al editar, y sus
        // grillas se usan consultando (después de grabar o cancelar, solo la de los domicilios).
        if (m.padre < 0) f->setEnabled(true);
        else if (grilla) f->setEnabled(EsDeDomicilios(*grilla) || editando || marcosAbiertos_);
        else f->setEnabled(editando);
    }
}

// Recognises the address grid by the numbers of its buttons, with the same limit AplicarAcceso
// uses to keep those buttons visible. Renumbering them in the layout affects both.
bool FrmClientes::EsDeDomicilios(const GrillaDef& g) { return g.agregar >= BotonesDomicilios && g.editar >= BotonesDomicilios; }

// Enables a button only if the window or routine it needs is registered, so a click does not end
// in nothing. Pulsar repeats this after the controller has acted.
void FrmClientes::AplicarBotones() {
    for (const AccionClientes& a : AccionesClientes) {
        QPushButton* b = form_.CmdABM[size_t(a.boton)];
        const bool disponible = DisponibleClientes(a);
        // "Imprimir" también lo maneja el controlador (deshabilitado mientras se edita).
        if (!disponible) b->setEnabled(false);
        else if (a.boton != 9) b->setEnabled(true);
    }
    for (const GrillaDef& g : DisenoVentana().grillas) {
        const bool registrada = Registro::Ventanas().Existe(QString::fromLatin1(g.ventana));
        cmdTabAux_[size_t(g.agregar)]->setEnabled(registrada);
        cmdTabAux_[size_t(g.editar)]->setEnabled(registrada);
    }
}

void FrmClientes::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try {
        AplicarAcceso();
        AplicarBotones();
        if (activado_) return;
        basGeneral::CentrarFormulario(this, 0, 0);
        Activar();
        // Set only once Activar has returned, so a failure there leaves the flag down and the next
        // show tries again. Until then Activacion does nothing.
        activado_ = true;
        // Hija de la ventana principal: se activa cuando el área la elige.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                // Only the change from inactive to active counts; otherwise maximising a window
                // that is already active would reload the grid too.
                if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive)) Activacion();
            });
    }
    ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".Form_Activate"))
}

bool FrmClientes::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Activacion();
    return QWidget::event(e);
}

// The focus branch only colours the box and lets the event go on. The key branch returns true and
// swallows the key, because the character becomes the start of the search and must not be typed
// into the box as well. Keys that print nothing, such as Tab or the arrows, pass through.
bool FrmClientes::eventFilter(QObject* obj, QEvent* ev) {
    auto* cuadro = qobject_cast<QLineEdit*>(obj);
    if (cuadro && ev->type() == QEvent::FocusIn && cuadro->objectName() == QLatin1String("TxtBuscar"))
        FondoClientes(cuadro, QColor(239, 239, 241));
    // Con PlanesDeMensajes el crédito inicial es un plan: una tecla abre la búsqueda de planes.
    if (cuadro == form_.TxtData[TxtCredito] && ev->type() == QEvent::KeyPress && Opcion(QStringLiteral("PlanesDeMensajes"))) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
            try { BuscarPlan(k->text()); }
            ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".TxtData_KeyPress"))
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmClientes::Activar() {
    // The entries are field names, not captions: the selected text is handed on as the key field
    // and sort order, and index 0 sorts by name.
    QComboBox* orden = form_.cmbOrden;
    orden->clear();
    orden->addItem(clase_->CampoNombre());
    orden->addItem(clase_->campoid());
    orden->setCurrentIndex(0);
    // "B&uscar Todos" del controlador ofrece también las partes deshabilitadas.
    form_.extraBusqueda = true;
    abm_->Parameters(this, clase_.get(), QStringLiteral("Clientes"), form_, true, false, false);
    abm_->KeyFieldsName({orden->currentText()});
    if (Opcion(QStringLiteral("CategoriasPorPerfil"))) CategoriasDelPerfil();
    if (clase_->rsEOF()) {
        // Padrón vacío: empieza la primera parte (quien no puede agregar ve la ventana vacía).
        if (mblnAcceso) Pulsar(0);
    } else {
        clase_->MoveFirst(orden->currentText());
        abm_->DisplayFields();
        MostrarEncabezado();
        CargarGrillas();
    }
    // Done after AplicarOpciones, so these captions win over those given there to fields 22 and
    // 41.
    if (Opcion(QStringLiteral("EtiquetasAlicuotaIB"))) {
        if (QLabel* l = EtiquetaDe(form_.TxtData[TxtAntiguedad])) l->setText(QStringLiteral("Alic IB"));
        if (QLabel* l = EtiquetaDe(form_.TxtData[41])) l->setText(QStringLiteral("Limite Saldo"));
        form_.AjustarEtiquetas();
    }
    marcosAbiertos_ = true;
    abm_->SetOrden(orden->currentText());
    AplicarMarcos();
    AplicarBotones();
    form_.DTPData[DtpUltimaModif]->setEnabled(false);
}

// Reloads the grid whose table is named in strRecargar, ignoring case, and with the second set of
// column widths. It waits until the first show is complete, since the grids need a current record.
void FrmClientes::Activacion() {
    if (!activado_ || strRecargar.isEmpty()) return;
    try {
        const auto& grillas = DisenoVentana().grillas;
        for (size_t i = 0; i < grillas.size(); ++i)
            if (strRecargar.compare(QString::fromLatin1(grillas[i].tabla), Qt::CaseInsensitive) == 0) CargarGrilla(int(i), true);
    }
    ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".Form_Activate"))
}

void FrmClientes::CategoriasDelPerfil() { clase_->strCategorias = clsClientes::CategoriasDelPerfil(); }

void FrmClientes::MostrarEncabezado() {
    const QVariant nombre = clase_->Campos(QStringLiteral("Nombre"));
    encabezado_->setText(nombre.isNull() ? QString()
                                         : nombre.toString().trimmed() + QStringLiteral(" - ") +
                                               Formato::Texto(clase_->Campos(QStringLiteral("NroCtaCte"))));
}

// Text that is not a whole number gives 0, which CmdTabAux_Click takes to mean a record not yet
// saved.
qint64 FrmClientes::ClienteId() const { return Formato::Texto(clase_->Campos(QStringLiteral("ClienteId"))).toLongLong(); }

// Adding counts as editing here; without a controller the answer is false.
bool FrmClientes::Editando() const { return abm_ && !abm_->Consultando(); }

// ---- Botones

void FrmClientes::CmdABM_Click(int indice) {
    try {
        Pulsar(indice);
    }
    ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".cmdAbm_Click"))
}

// Central path of the main buttons. Those from 9 up are run here, and 0 to 8 go to the controller.
// What follows depends on the state before and after: consulting to adding prepares an empty
// record, consulting to editing moves the focus, a finished save or cancel reloads the record, and
// moving or searching shows another one. If a save is refused the state stays the same and none of
// these branches runs, so the input remains on screen.
void FrmClientes::Pulsar(int indice) {
    switch (indice) {
    case 9: Rutina("GetFicha", qint64(0)); break;
    case 10: Rutina("GetFichaEnBlanco", QVariant()); break;
    case 11: Ventana("FrmImprimirPadron"); break;
    case 12: Rutina("ImprimirSobre", ClienteId()); break;
    case 13:
        // "B&uscar" no ofrece las partes deshabilitadas; "B&uscar Todos" (el 3, del controlador) sí.
        clase_->Find(form_.TxtAux1, form_.TxtAux2, QString(), false);
        // The search works directly on the record class, so the controller has to be told to show
        // the row it found.
        abm_->DisplayFields();
        break;
    case 14: Ventana("FrmDtoCategorias"); break;
    case 15: Ventana("FrmReproweb"); break;
    case 16: Reproweb(); break;
    case 17: Ventana("FrmCtaCteCapital"); break;
    case 18: Ventana("FrmSecciones"); break;
    default: break;
    }
    // These buttons leave the current record in place, so nothing needs refreshing; 13 goes on
    // because it can change the record.
    if (indice > 8 && indice != 13) return;

    // Must be read before cmdABMClick changes the state. Button 0 adds while consulting and saves
    // while editing; button 1 likewise edits or cancels.
    const bool consultando = abm_->Consultando();
    const bool grabar = indice == 0 && !consultando;
    const bool cancelar = indice == 1 && !consultando;
    if ((indice >= 3 && indice <= 7) || indice == 13) txtActividad_->clear();
    // Sin derecho de edición, un padrón vacío no empieza una parte (la navegación la empezaría).
    if (!mblnAcceso && indice <= 7 && clase_->rsEOF()) return;
    if (grabar) {
        // These two boxes are not bound to fields, so the controller does not carry them; the
        // class must have their text before the save below.
        clase_->strResponsableCarga = txtUsuario_[0]->text().trimmed();
        clase_->strResponsableAutorizo = txtUsuario_[1]->text().trimmed();
    }
    if (indice <= 8) {
        int i = indice;
        abm_->cmdABMClick(i);
        if (indice == 8) return;
    }
    const EstadoABM ahora = abm_->Estado();
    if (consultando && ahora == EstadoABM::Agregando) {
        // Parte nueva: grillas vacías, sin encabezado y con el número de cuenta que sigue.
        for (int g = 0; g < 4; ++g)
            if (grillas_[size_t(g)]->Cols() > 0) grillas_[size_t(g)]->SetRows(1);
        encabezado_->clear();
        txtActividad_->clear();
        const qint64 proximo = clase_->getNroCtaProximo();
        // The number goes to both the box and the row, because text set by code does not pass
        // through AlDejar, which hands values to the controller.
        form_.TxtData[TxtNroCta]->setText(QString::number(proximo));
        clase_->SetCampos(QStringLiteral("NroCtaCte"), proximo);
        form_.TxtData[TxtNombre]->setFocus();
    } else if (consultando && ahora == EstadoABM::Editando) {
        form_.TxtData[TxtNombre]->setFocus();
    } else if ((grabar || cancelar) && ahora == EstadoABM::Consultando) {
        // La parte grabada ya no es nueva: la próxima grabación es una modificación.
        if (grabar) clase_->mblnAlta = false;
        // Stays false until one of the buttons 3 to 7 or 13 shows a record again.
        marcosAbiertos_ = false;
        CargarGrillas();
        MostrarEncabezado();
    } else if ((indice >= 3 && indice <= 7) || indice == 13) {
        MostrarEncabezado();
        CargarGrillas();
        marcosAbiertos_ = true;
    }
    AplicarMarcos();
    AplicarBotones();
    form_.DTPData[DtpUltimaModif]->setEnabled(false);
}

// A routine that is not registered is silently skipped. The type of the argument is part of the
// agreement: Pulsar gives GetFicha and ImprimirSobre a 64-bit number and GetFichaEnBlanco a null
// variant, while Reproweb passes a date.
void FrmClientes::Rutina(const char* nombre, const QVariant& argumento) {
    if (const basPadron::Rutina* r = basPadron::Rutinas().Buscar(QString::fromLatin1(nombre))) (*r)(*clase_, argumento);
}

void FrmClientes::Ventana(const char* nombre) {
    QWidget* w = basPadron::AbrirVentana(QString::fromLatin1(nombre));
    if (!w) return;
    // Los descuentos se abren para la parte a la vista.
    if (qstrcmp(nombre, "FrmDtoCategorias") == 0) w->setProperty("lngClienteid", ClienteId());
    basPadron::MostrarVentana(w);
}

void FrmClientes::Reproweb() {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el periodo a consultar (mm/yyyy)"));
    if (!r.aceptado) return;
    bool ok = false;
    // The day is added in front, so an entry of 04/yyyy is read as 01/04/yyyy and the period
    // travels as the first day of its month.
    const QDate periodo = Formato::LeerFecha(QStringLiteral("01/") + r.texto.trimmed(), &ok);
    if (!ok) {
        basUsuarios::MostrarMensaje(QStringLiteral("Periodo mal ingresado"), Dialogos::Exclamacion);
        return;
    }
    Rutina("Reproweb2", periodo);
}

// ---- Subregistros

void FrmClientes::CmdTabAux_Click(int indice) {
    try {
        // Finds the grid that owns the button. The counter stops at the match, so it is also the
        // grid's position in grillas_.
        const GrillaDef* s = nullptr;
        int grilla = 0;
        for (const GrillaDef& g : DisenoVentana().grillas) {
            if (g.agregar == indice || g.editar == indice) {
                s = &g;
                break;
            }
            ++grilla;
        }
        if (!s || !Registro::Ventanas().Existe(QString::fromLatin1(s->ventana))) return;
        if (ClienteId() == 0) {
            // Una parte que todavía no está grabada se graba antes y queda editándose.
            if (!Editando()) return;
            if (VacioFormClientes(clase_->Campos(QStringLiteral("Nombre")))) {
                basUsuarios::MostrarMensaje(QStringLiteral("Debe Ingresar Razón Social"), Dialogos::Informacion);
                return;
            }
            if (VacioFormClientes(clase_->Campos(QStringLiteral("NroCtaCte")))) {
                basUsuarios::MostrarMensaje(QStringLiteral("Debe Ingresar el numero de Cuenta Corriente"), Dialogos::Informacion);
                return;
            }
            // While editing, button 0 saves. If the window is still editing afterwards the save
            // was refused and the subrecord is not opened. Otherwise button 1, now pressed while
            // consulting, reopens the record for editing with its new id.
            Pulsar(0);
            if (Editando()) return;
            clase_->mblnAlta = false;
            Pulsar(1);
        }
        // An id of 0 asks for a new subrecord. The edit button takes it from column 0 of the
        // selected row instead; row 0 is the heading, so it and a cell without a valid number end
        // the request.
        qint64 id = 0;
        if (indice == s->editar) {
            Grilla* g = grillas_[size_t(grilla)];
            if (g->Row() < 1 || g->Row() >= g->Rows()) return;
            bool ok = false;
            id = g->TextMatrix(g->Row(), 0).trimmed().toLongLong(&ok);
            if (!ok || id == 0) return;
        }
        QWidget* w = basPadron::AbrirVentana(QString::fromLatin1(s->ventana));
        if (!w) return;
        // The request carries the owner's id and this window, and is handed over before the window
        // is shown. A window that does not implement VentanaSubregistro is shown without it.
        if (auto* v = dynamic_cast<VentanaSubregistro*>(w)) v->PedidoPadron(ClienteId(), QStringLiteral("ClienteId"), id, this);
        basPadron::MostrarVentana(w);
    }
    ERP_MANEJAR(NombreFrmClientes + QStringLiteral(".CmdTabAux_Click"))
}

// Does the same as the grid's edit button. The address grid is recognised by being last in the
// layout, so a grid added after it would change which one is left out.
void FrmClientes::FgrData_DblClick(int grilla) {
    const auto& grillas = DisenoVentana().grillas;
    // La grilla de los domicilios no abre nada con el doble clic.
    if (grilla < 0 || grilla >= int(grillas.size()) - 1) return;
    if (grillas_[size_t(grilla)]->Row() > 0) CmdTabAux_Click(grillas[size_t(grilla)].editar);
}

void FrmClientes::CargarGrillas() {
    try {
        for (size_t i = 0; i < grillas_.size(); ++i) {
            CargarGrilla(int(i), false);
            FondoClientes(grillas_[i], Qt::white);
        }
        // Con PlanesDeMensajes el crédito inicial muestra el nombre de su plan.
        QLineEdit* credito = form_.TxtData[TxtCredito];
        const QVariant plan = clase_->Campos(QStringLiteral("CreditoInic"));
        if (Opcion(QStringLiteral("PlanesDeMensajes")) && !plan.isNull()) {
            clsTablas planes;
            planes.Parametro(QStringLiteral("PlanesMensaje"), QStringLiteral("PlanMensajeId"));
            // Keeps only the part before the decimal point, so "12.0000" gives plan 12. If that
            // plan does not exist, the box keeps the value it had.
            const qint64 id = Formato::Texto(plan).section(QLatin1Char('.'), 0, 0).toLongLong();
            if (planes.GetByKey(id)) {
                credito->setText(planes.Campos(QStringLiteral("Nombre")).toString().trimmed());
                credito->setProperty("PlanMensajeId", id);
            }
            credito->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    ERP_RELANZAR(NombreFrmClientes + QStringLiteral(".CargarGrillas"))
}

// The loader is looked up by table name; without one the grid keeps its content. Widths come after
// loading because AnchosGrilla stops at the columns the grid then has.
void FrmClientes::CargarGrilla(int indice, bool recarga) {
    const GrillaDef& d = DisenoVentana().grillas.at(size_t(indice));
    if (const basPadron::CargaGrilla* carga = basPadron::Grillas().Buscar(QString::fromLatin1(d.tabla)))
        (*carga)(*grillas_[size_t(indice)], ClienteId());
    AnchosGrilla(indice, recarga);
}

void FrmClientes::AnchosGrilla(int indice, bool recarga) {
    const GrillaDef& d = DisenoVentana().grillas.at(size_t(indice));
    Grilla* g = grillas_[size_t(indice)];
    const std::vector<int>& anchos = recarga ? d.anchosRecarga : d.anchos;
    // En los integrantes: sin la columna 3 en el grupo familiar; la 5 como se cargó en los barrios.
    const bool integrantes = indice == 1;
    // Which option exempts column 5 depends on the kind of load: VistaBarrio on a full one,
    // VistaBarrioMedica on a reload.
    const bool quinta = Opcion(recarga ? QStringLiteral("VistaBarrioMedica") : QStringLiteral("VistaBarrio"));
    for (int c = 0; c < int(anchos.size()) && c < g->Cols(); ++c) {
        if (integrantes && c == 5 && quinta) continue;
        g->SetColWidth(c, integrantes && c == 3 && Opcion(QStringLiteral("VistaGrupoFamiliar")) ? 0 : anchos[size_t(c)]);
    }
}

// ---- Controles

void FrmClientes::SSTData_Click(int solapa) {
    // La solapa elegida muestra su marco; con VistaBarrioMedica la tercera y la cuarta muestran
    // los marcos de la siguiente.
    const bool medica = Opcion(QStringLiteral("VistaBarrio")) && Opcion(QStringLiteral("VistaBarrioMedica"));
    // Maps each tab to its frame: normally 0, 1, 2, 3 and 14, and with both options 0, 1, 3, 14
    // and 14, so frame 2 is not shown. A position outside the table falls back to frame 0.
    const int marcos[5] = {0, 1, medica ? 3 : 2, medica ? 14 : 3, 14};
    const int visible = solapa >= 0 && solapa < 5 ? marcos[solapa] : 0;
    for (int m : {0, 1, 2, 3, 14}) Marco(m)->setVisible(m == visible);
}

// Every rule for leaving a field runs in a set order around DataLostFocus. A refused CUIT returns
// before the value is handed over, and a repeated account number is cleared first, so the
// controller receives the empty box.
void FrmClientes::AlDejar(const QString& grupo, int indice) {
    if (grupo == QLatin1String("txt")) {
        if (indice == TxtCuit && !ValidarCuit()) return;
        if (indice == TxtNroCta) ValidarNroCta();
        // Con PlanesDeMensajes el plan elegido ya está en la fila.
        if (indice == TxtCredito && Opcion(QStringLiteral("PlanesDeMensajes"))) return;
        abm_->DataLostFocus(grupo, indice);
        // Comes after the controller so that the id found for the code is the value that remains
        // in AFIPActividadId.
        if (indice == TxtActividadCodigo) Actividad();
        return;
    }
    // Dejar una opción no hace nada: el clic ya la escribió.
    if (grupo == QLatin1String("opt")) return;
    abm_->DataLostFocus(grupo, indice);
    // CambioLista reads the list from the row, so the controller must have taken the new choice
    // first.
    if (grupo == QLatin1String("cmb") && indice == CmbLista) CambioLista();
}

// Returns true when the value may be stored: an empty box, a responsible type outside the check, a
// valid number nobody else has, or a repeated one the user accepts.
bool FrmClientes::ValidarCuit() {
    QLineEdit* cuadro = form_.TxtData[TxtCuit];
    if (cuadro->text().isEmpty()) return true;
    // Solo los responsables de la AFIP de código menor que 8 (sin responsable no se controla).
    const QVariant responsable = clase_->Campos(QStringLiteral("AFIPResponsableId"));
    if (responsable.isNull() || Formato::Texto(responsable).toLongLong() >= 8) return true;
    if (!basPadron::ValidarCuadroCuit(cuadro, *clase_, QStringLiteral("CUIT"))) return false;
    const QString otra = clase_->valCuitRepetido(cuadro->text());
    if (otra.isEmpty()) return true;
    if (basUsuarios::MostrarMensaje(QStringLiteral("El cuit ingresado corresponde a la cuenta ") + otra +
                                        QStringLiteral(". Ingresa de todos modos?"),
                                    Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi)
        return true;
    Pulsar(1);
    // Si no se abandonó la carga, el CUIT repetido tampoco queda.
    if (Editando()) {
        // Row and box are both cleared here because AlDejar stops on false and would not carry the
        // empty text to the row.
        clase_->SetCampos(QStringLiteral("CUIT"), QString());
        cuadro->clear();
    }
    return false;
}

void FrmClientes::ValidarNroCta() {
    QLineEdit* cuadro = form_.TxtData[TxtNroCta];
    // Vacío o sin un número entero: lo controla la grabación. Lo escrito se lee entero, como toda
    // cifra ("0,2" no es la cuenta 2, "1,500" es la 1500).
    const QString texto = cuadro->text().trimmed();
    if (texto.isEmpty()) return;
    const Formato::Cifra nro = Formato::LeerEntero(texto);
    if (!nro.Bien()) return;
    // The amount is held in ten-thousandths: 1500 is 15000000, and dividing by a scale of 10000
    // gives 1500 back.
    const QString otra = clase_->valNroCta(nro.valor.Diezmilesimos() / Importe::Escala);
    if (otra.isEmpty()) return;
    basUsuarios::MostrarMensaje(QStringLiteral("El numero de cuenta ingresado corresponde a ") + otra, Dialogos::Exclamacion);
    cuadro->clear();
}

void FrmClientes::Actividad() {
    QString codigo = form_.TxtData[TxtActividadCodigo]->text().trimmed();
    if (codigo.isEmpty()) return;
    qint64 id = 0;
    // getActividad takes the code and the id by reference: here the code is known and the id is
    // wanted, while AlMostrarFila passes an empty code and a known id.
    txtActividad_->setText(clase_->getActividad(codigo, id));
    clase_->SetCampos(QStringLiteral("AFIPActividadId"), id);
}

void FrmClientes::AlMostrarFila() {
    // La actividad se guarda por su id y se muestra por su código, con su nombre al lado.
    QLineEdit* cuadro = form_.TxtData[TxtActividadCodigo];
    const QVariant guardada = clase_->Campos(QStringLiteral("AFIPActividadId"));
    // Converts only a box that still shows the stored id; one that holds something else, such as a
    // code already converted, is left as it is.
    if (cuadro->text() != Formato::Texto(guardada).trimmed()) return;
    QString codigo;
    qint64 id = Formato::Texto(guardada).toLongLong();
    txtActividad_->setText(clase_->getActividad(codigo, id));
    cuadro->setText(codigo);
}

void FrmClientes::BajaClick(bool marcada) {
    // Con BajaConSupervisor, deshabilitar o rehabilitar la cuenta pide la clave de la sección 99;
    // sin ella la casilla vuelve a como estaba y no cambia nada.
    if (Opcion(QStringLiteral("BajaConSupervisor")) && Editando() && !basFunciones::PedirClaveSupervisor(this, 99)) {
        // setChecked emits toggled but not clicked, so the date follows the box back without
        // calling this method again.
        form_.ChkData[ChkBaja]->setChecked(!marcada);
        return;
    }
    // Rehabilitada, la fecha de baja queda vacía (01/01/1900).
    if (!marcada) clase_->SetCampos(QStringLiteral("FBaja"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    abm_->DataLostFocus(QStringLiteral("chk"), ChkBaja);
}

void FrmClientes::CambioLista() {
    const qint64 lista = Formato::Texto(clase_->Campos(QStringLiteral("ListaPrecioId"))).toLongLong();
    const qint64 sublista = Formato::Texto(clase_->Campos(QStringLiteral("SubListaPrecioId"))).toLongLong();
    // Without a stored sublist there is nothing to reselect, so refilling the combo is enough.
    // With a sublist but no list, the combo is left alone.
    if (sublista == 0) {
        LlenarSubListas(lista);
        return;
    }
    if (lista == 0) return;
    LlenarSubListas(lista);
    // La sublista de la parte, si es de la lista elegida, vuelve a quedar elegida.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT SubListaId FROM SubListas WHERE SubListaId = ? AND ListaId = ?"),
                                       {sublista, lista});
    if (r.RecordCount() > 0) basFunciones::Sn_PosicionarCombo(*form_.CmbData[CmbSubLista], sublista);
}

void FrmClientes::LlenarSubListas(qint64 lista) {
    basFunciones::Sn_CargarCombo(
        *form_.CmbData[CmbSubLista],
        basConexiones::GetRs(QStringLiteral("SELECT SubListaId, Nombre FROM SubListas WHERE ListaId = ? ORDER BY Nombre"), {lista}));
}

void FrmClientes::Txt_KeyPress(int indice, const QString& caracter) {
    // Provincia y provincia del domicilio legal en AFIPProvincias, país en AFIPPaises.
    const bool pais = indice == 1;
    QLineEdit* cuadro = form_.TxtBuscar[size_t(indice)];
    clsTablas tabla;
    tabla.Parametro(pais ? QStringLiteral("AFIPPaises") : QStringLiteral("AFIPProvincias"),
                    pais ? QStringLiteral("AFIPPaisId") : QStringLiteral("AFIPProvinciaId"));
    // Cleared first so that an id found after the search can only come from a choice; if the user
    // picks nothing, the field keeps its value.
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
    tabla.Find(form_.TxtAux1, form_.TxtAux2, caracter);
    if (!form_.TxtAux1->text().isEmpty()) {
        cuadro->setProperty("Tag", form_.TxtAux1->text());
        cuadro->setText(form_.TxtAux2->text());
        abm_->DataLostFocus(QStringLiteral("txb"), indice);
    }
    // The auxiliary boxes are shared with "B&uscar" and BuscarPlan, so no result is left behind in
    // them.
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
}

void FrmClientes::BuscarPlan(const QString& caracter) {
    clsTablas planes;
    planes.Parametro(QStringLiteral("PlanesMensaje"), QStringLiteral("PlanMensajeId"));
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
    planes.Find(form_.TxtAux1, form_.TxtAux2, caracter);
    if (!form_.TxtAux1->text().isEmpty()) {
        QLineEdit* credito = form_.TxtData[TxtCredito];
        credito->setText(form_.TxtAux2->text());
        credito->setProperty("PlanMensajeId", form_.TxtAux1->text());
        // Stored directly because AlDejar skips this box under the option, and its text is now the
        // plan's name, not the id to keep.
        clase_->SetCampos(QStringLiteral("CreditoInic"), form_.TxtAux1->text());
    }
    form_.TxtAux1->clear();
    form_.TxtAux2->clear();
}
