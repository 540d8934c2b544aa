/*
 * Runs a modal dialog that searches articles by code or name and leaves the chosen id in
 * Globales::lngArticuloElegido, or 0 if nothing is accepted. PedidoActual gathers the controls
 * into a request, BuscarArticulos turns it into a query and loads modelo_, and MostrarDetalle
 * describes the current row under the list. Showing the dialog already launches a search, so
 * PrepararBusqueda must be called before that. cargando_ silences the detail while rows are
 * replaced, and primeraBusqueda_ silences questions and notices until a search first comes back
 * empty. proveedores_ chooses between two layouts.
 */
#include "articles/BuscadorArticulos.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "reports/cSubclassListView.h"
#include <QComboBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {

// The fraction is dropped: at 15 twips per pixel, for instance, 12885 gives 859 pixels.
int PxBuscador(int twips) { return twips / basGeneral::TwipsPorPixel; }

// Colores de los cuadros (dados como &HBBGGRR: azul, verde, rojo).
const QColor CelesteBuscador(192, 255, 255);      // &HFFFFC0: el cuadro del texto al entrar
const QColor VerdeClaroBuscador(192, 255, 192);   // &HC0FFC0
const QColor VerdeOscuroBuscador(0, 64, 0);       // &H4000
const QColor AmarilloBuscador(255, 255, 192);     // &HC0FFFF: la caja de edición de la lista

// La imagen del encabezado de la lista: nueve partes (borde izquierdo, medio y borde derecho del
// estado normal, del resaltado bajo el mouse y del presionado), degradés azules.
QPixmap ImagenEncabezadoBuscador() {
    // Nine parts of 6 pixels make an image 54 wide and 22 high.
    constexpr int parte = 6, alto = 22;
    QPixmap p(9 * parte, alto);
    QPainter g(&p);
    const QColor arriba[3] = {QColor(70, 110, 170), QColor(95, 140, 205), QColor(40, 75, 130)};
    const QColor abajo[3] = {QColor(30, 60, 110), QColor(50, 90, 150), QColor(20, 45, 90)};
    for (int estado = 0; estado < 3; ++estado)
        for (int k = 0; k < 3; ++k) {
            // Parts run state by state, three to a state: the right border (k = 2) of the
            // highlighted state (estado = 1) starts at 18 + 12 = 30.
            const QRect r(estado * 3 * parte + k * parte, 0, parte, alto);
            QLinearGradient d(r.topLeft(), r.bottomLeft());
            d.setColorAt(0, arriba[estado]);
            d.setColorAt(1, abajo[estado]);
            g.fillRect(r, d);
            // Only the outer parts get a dark line, one pixel wide: the left part on its first
            // column and the right part on its last. The middle stays plain.
            if (k != 1) g.fillRect(QRect(r.x() + (k == 0 ? 0 : parte - 1), 0, 1, alto), abajo[estado].darker(150));
        }
    return p;
}

// The box only displays: it takes no typing and no focus, so tabbing skips it. The parent widget
// owns it and deletes it.
QLineEdit* CuadroDetalleBuscador(QWidget* padre, int numero) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("Text%1").arg(numero));
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    t->setFont(f);
    return t;
}

// Starts from the box's current palette so that only background and letter change.
void ColorearBuscador(QLineEdit* t, const QColor& fondo, const QColor& letra) {
    QPalette p = t->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, letra);
    t->setPalette(p);
}

} // namespace

// Builds the controls by hand and then loads their data. The handlers use members created further
// down, such as txtFind_, which works because they run only after the constructor has finished.
BuscadorArticulos::BuscadorArticulos(bool proveedores, const QString& nombre, const QString& titulo, QWidget* padre)
    : QDialog(padre), proveedores_(proveedores) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setModal(true);
    // The suppliers' layout is 360 twips shorter, exactly the step taken by the one detail box it
    // does not have.
    const int alto = proveedores ? 8560 : 8920;
    setFixedSize(PxBuscador(12885), PxBuscador(alto));

    // Campo buscado y modo.
    auto* campos = new QGroupBox(QStringLiteral("Buscar por"), this);
    campos->setGeometry(PxBuscador(120), PxBuscador(60), PxBuscador(2600), PxBuscador(1230));
    auto* modos = new QGroupBox(QStringLiteral("Tipo de búsqueda"), this);
    modos->setGeometry(PxBuscador(2820), PxBuscador(60), PxBuscador(4200), PxBuscador(proveedores ? 1230 : 720));
    // The index is the button's meaning wherever it is placed: 0, 1 and 5 choose the field, and 2,
    // 3 and 4 the mode. PedidoActual and PrepararBusqueda rely on those numbers. The handler hangs
    // on clicked, which setChecked does not emit, so choosing a button from code does not move the
    // focus.
    const auto opcion = [this](int i, const QString& texto, QWidget* marco, int izq, int arriba, int ancho) {
        opt_[i] = new QRadioButton(texto, marco);
        opt_[i]->setObjectName(QStringLiteral("Opt"));
        opt_[i]->setProperty("Index", i);
        opt_[i]->setGeometry(PxBuscador(izq), PxBuscador(arriba), PxBuscador(ancho), PxBuscador(285));
        connect(opt_[i], &QRadioButton::clicked, this, [this] {
            if (txtFind_->isVisible()) txtFind_->setFocus();
        });
    };
    // The two layouts order the fields differently on screen but keep the same indices.
    if (proveedores) {
        opcion(0, QStringLiteral("Código Prov."), campos, 150, 270, 2300);
        opcion(5, QStringLiteral("Codigo Int."), campos, 150, 570, 2300);
        opcion(1, QStringLiteral("Nombre"), campos, 150, 870, 2300);
        opcion(2, QStringLiteral("Búsqueda Normal"), modos, 150, 270, 3400);
        opcion(3, QStringLiteral("Búsqueda Avanzada"), modos, 150, 570, 3400);
        opcion(4, QStringLiteral("No lo Encuetro"), modos, 150, 870, 3400);
    } else {
        opcion(1, QStringLiteral("Nombre (F1)"), campos, 150, 270, 2300);
        opcion(0, QStringLiteral("Código Prov. (F3)"), campos, 150, 570, 2300);
        opcion(5, QStringLiteral("Codigo Int. (F2)"), campos, 150, 870, 2300);
        opcion(2, QStringLiteral("Normal"), modos, 120, 300, 1100);
        opcion(3, QStringLiteral("Avanzada"), modos, 1220, 300, 1250);
        opcion(4, QStringLiteral("No lo Encuetro"), modos, 2470, 300, 1700);
    }
    // Valores de diseño: código del proveedor, búsqueda avanzada.
    opt_[0]->setChecked(true);
    // This does not switch off the button checked above: radio buttons exclude each other only
    // within the same parent, and field and mode sit in separate boxes.
    opt_[3]->setChecked(true);

    // Sección y línea.
    const auto combo = [this](int i, const QString& rotulo, int arriba) {
        auto* l = new QLabel(rotulo, this);
        l->setGeometry(PxBuscador(7120), PxBuscador(arriba), PxBuscador(1000), PxBuscador(240));
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("CmbData"));
        c->setProperty("Index", i);
        c->setGeometry(PxBuscador(7120), PxBuscador(arriba + 250), PxBuscador(3200), PxBuscador(315));
        l->setBuddy(c);
        return c;
    };
    cmbSeccion_ = combo(0, QStringLiteral("Sección"), 60);
    cmbLinea_ = combo(2, QStringLiteral("Línea"), 660);
    // The activated signal comes only from the user's choice, so filling the combo further down
    // does not trigger ElegirSeccion.
    connect(cmbSeccion_, &QComboBox::activated, this, [this](int) {
        try {
            ElegirSeccion();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".CmbData_Click"))
    });

    buscar_ = new QPushButton(QStringLiteral("Buscar"), this);
    buscar_->setObjectName(QStringLiteral("Command1"));
    buscar_->setGeometry(PxBuscador(10450), PxBuscador(120), PxBuscador(2315), PxBuscador(1150));
    buscar_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Without this, a dialog may treat the button as its default and press it on Enter.
    buscar_->setAutoDefault(false);
    connect(buscar_, &QPushButton::clicked, this, [this] {
        try {
            BuscarDesdeTexto();
            txtFind_->setFocus();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".Command1_Click"))
    });

    // El texto a buscar.
    txtFind_ = new QLineEdit(this);
    txtFind_->setObjectName(QStringLiteral("txtFInd"));
    txtFind_->setGeometry(PxBuscador(120), PxBuscador(1380), PxBuscador(proveedores ? 12645 : 10400), PxBuscador(420));
    QFont grande = txtFind_->font();
    grande.setPointSizeF(grande.pointSizeF() + 3);
    txtFind_->setFont(grande);
    // The filter sees the keys before the box does, which lets eventFilter handle Enter, Escape
    // and the function keys.
    txtFind_->installEventFilter(this);

    // La lista.
    lista_ = new QTreeView(this);
    lista_->setObjectName(QStringLiteral("ListArt"));
    lista_->setGeometry(PxBuscador(120), PxBuscador(1900), PxBuscador(12615), PxBuscador(4695));
    lista_->setRootIsDecorated(false);
    lista_->setItemsExpandable(false);
    lista_->setUniformRowHeights(true);
    lista_->setAllColumnsShowFocus(true);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A minimum of zero lets AnchoColumna hide a column by giving it width 0. Stretching the last
    // section would make a hidden last column visible again, so it is off.
    lista_->header()->setMinimumSectionSize(0);
    lista_->header()->setStretchLastSection(false);
    // The model goes in before the connection below: setModel creates a new selection model, and a
    // connection made to the earlier one would be lost.
    lista_->setModel(&modelo_);
    lista_->installEventFilter(this);
    connect(lista_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex&, const QModelIndex&) {
        try {
            // Loading the list also changes the current row; the flag keeps the detail from being
            // computed halfway through.
            if (!cargando_) MostrarDetalle();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".ListArt_ItemClick"))
    });
    // Clicking the row that is already current does not change the row, so the click refreshes the
    // detail by itself.
    connect(lista_, &QTreeView::clicked, this, [this](const QModelIndex&) {
        try {
            MostrarDetalle();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".ListArt_Click"))
    });

    // Los datos de la fila.
    const int orden[] = {4, 2, 3, 1};
    int arriba = 6660;
    for (int numero : orden) {
        // The box is skipped without moving down, so the others close the gap. text_[4] then stays
        // empty, and the code that goes through text_ checks for null.
        if (proveedores && numero == 4) continue;   // el de proveedores no tiene Text4
        text_[numero] = CuadroDetalleBuscador(this, numero);
        text_[numero]->setGeometry(PxBuscador(120), PxBuscador(arriba), PxBuscador(12615), PxBuscador(330));
        arriba += 360;
    }
    ColorearBuscador(text_[2], QColor(255, 255, 225), QColor(0, 0, 128));
    ColorearBuscador(text_[3], QColor(225, 235, 255), QColor(0, 0, 96));
    ColorearBuscador(text_[1], VerdeClaroBuscador, VerdeOscuroBuscador);
    if (text_[4]) ColorearBuscador(text_[4], QColor(255, 240, 220), QColor(96, 48, 0));

    // From here on everything hangs from arriba, which ends at 8100 with four boxes and at 7740
    // with three.
    progreso_ = new QProgressBar(this);
    progreso_->setObjectName(QStringLiteral("ProgressBar1"));
    progreso_->setGeometry(PxBuscador(120), PxBuscador(arriba + 60), PxBuscador(12615), PxBuscador(180));
    progreso_->setRange(0, 100);
    progreso_->setValue(0);
    progreso_->setTextVisible(false);
    lblCuenta_ = new QLabel(this);
    lblCuenta_->setObjectName(QStringLiteral("lbl"));
    lblCuenta_->setProperty("Index", 0);
    lblCuenta_->setGeometry(PxBuscador(120), PxBuscador(arriba + 330), PxBuscador(6000), PxBuscador(300));
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(i == 0 ? QStringLiteral("Aceptar") : QStringLiteral("Cancelar"), this);
        cmd_[i]->setObjectName(QStringLiteral("Cmd"));
        cmd_[i]->setProperty("Index", i);
        cmd_[i]->setAutoDefault(false);
        cmd_[i]->setGeometry(PxBuscador(i == 0 ? 9600 : 11235), PxBuscador(arriba + 270), PxBuscador(1500), PxBuscador(420));
        // i is captured by value because each button needs its own copy once the loop is over.
        connect(cmd_[i], &QPushButton::clicked, this, [this, i] {
            try {
                if (i == 0) Aceptar();
                else Cancelar();
            }
            ERP_MANEJAR(objectName() + QStringLiteral(".Cmd_Click"))
        });
    }
    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setPixmap(ImagenEncabezadoBuscador());
    picture1_->hide();

    // Carga: la sección (y sus líneas), el centro y la mejora de la lista.
    primeraBusqueda_ = true;
    // Options and depots are read once and reused by each search, so a change to them shows only
    // in a newly created dialog.
    opciones_ = basBuscadorArticulos::OpcionesBuscador::Leer();
    depositos_ = basBuscadorArticulos::DepositosActivos();
    basFunciones::Sn_CargarCombo(*cmbSeccion_,
                                 basConexiones::GetRs(proveedores ? QStringLiteral("SELECT Seccionid, Nombre FROM Seccion ORDER BY Seccionid")
                                                                  : QStringLiteral("SELECT Seccionid, Nombre FROM Seccion ORDER BY Codigo, Seccionid")),
                                 true);
    // Entry 0 must remain the one that does not filter: PedidoActual takes an id only from index 1
    // upwards.
    cmbLinea_->addItem(QStringLiteral("-- T O D O S --"), 0);
    cmbLinea_->setCurrentIndex(0);
    basGeneral::CentrarFormulario(this);
    lblCuenta_->clear();
    // The helper is attached once the list has its model and header settings; setColumnHeader
    // needs it to exist.
    mejora_ = std::make_unique<cSubclassListView>();
    mejora_->SubClassListView(lista_);
    // La lista de resultados no se edita.
    connect(mejora_.get(), &cSubclassListView::BeforeEdit, this, [](int, bool& cancelar) { cancelar = true; });
}

BuscadorArticulos::~BuscadorArticulos() {
    // La mejora se suelta antes que la lista (termina sus enganches).
    mejora_.reset();
}

// Called on each load, so a change in the user's price format takes effect with the next search.
ModeloListaArticulos::Muestra BuscadorArticulos::MuestraLista() const {
    ModeloListaArticulos::Muestra m;
    m.formatoPrecio = basFunciones::OpcionUsuario(30);
    m.proveedores = proveedores_;
    return m;
}

// Only sets the controls; the search runs when the dialog is shown. Codigo0Nombre1 wins over
// CodigoProveedor, which matters only when searching by code. TipoBusqueda 0 is normal, 1 is
// advanced, and other values choose the third mode.
void BuscadorArticulos::PrepararBusqueda(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda) {
    opt_[Codigo0Nombre1 ? 1 : (CodigoProveedor ? 0 : 5)]->setChecked(true);
    opt_[TipoBusqueda == 0 ? 2 : (TipoBusqueda == 1 ? 3 : 4)]->setChecked(true);
    txtFind_->setText(Cadena);
}

// Passes the header's look to the helper; the unnamed first parameter is ignored. The image comes
// from picture1_, a label that is never shown and only holds it.
void BuscadorArticulos::setColumnHeader(const QString&, const QColor& lColorNormal, const QColor& lColorUp, bool bIconAlingmentRight,
                                        bool bTextBold, const QColor& BackColortextBox, const QColor& ForeColorTxtEdit) {
    mejora_->SetSkinPicture(picture1_->pixmap());
    mejora_->SetTextNormalColor(lColorNormal);
    mejora_->SetTextResalteColor(lColorUp);
    mejora_->SetIconAlingmentRight(bIconAlingmentRight);
    mejora_->SetHedersFontBlod(bTextBold);
    mejora_->SetPropertyTextBoxEdit(BackColortextBox, ForeColorTxtEdit);
}

void BuscadorArticulos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; they must not repeat the search.
    if (e->spontaneous()) return;
    try {
        Activar();
    }
    ERP_MANEJAR(objectName() + QStringLiteral(".Form_Activate"))
}

void BuscadorArticulos::Activar() {
    setColumnHeader(QString(), Qt::white, Qt::black, true, false, AmarilloBuscador, Qt::black);
    // Cleared before anything else, so each way of closing without accepting leaves 0.
    Globales::lngArticuloElegido = 0;
    if (BuscarArticulos(txtFind_->text())) {
        // BuscarArticulos selects the first row with the detail silenced, so the caller has to ask
        // for it. With suppliers it waits until the user moves to a row or clicks one.
        if (!proveedores_) MostrarDetalle();
    } else if (primeraBusqueda_) {
        // The first search without results passes silently, as when the dialog opens with no text;
        // later ones give the notice.
        primeraBusqueda_ = false;
    } else {
        Dialogos::Mensaje(QStringLiteral("No existen datos"));
    }
    txtFind_->setFocus();
}

// On success the focus goes to the list, where a second Enter accepts the row. On failure the text
// is left selected, ready to be typed over.
void BuscadorArticulos::BuscarDesdeTexto() {
    if (BuscarArticulos(txtFind_->text())) {
        lista_->setFocus();
        if (!proveedores_) MostrarDetalle();
        return;
    }
    if (primeraBusqueda_) primeraBusqueda_ = false;
    else Dialogos::Mensaje(QStringLiteral("No existen datos"));
    SeleccionarTexto(txtFind_);
}

basBuscadorArticulos::Pedido BuscadorArticulos::PedidoActual() const {
    basBuscadorArticulos::Pedido p;
    p.proveedores = proveedores_;
    using Campo = basBuscadorArticulos::CampoBuscado;
    using Modo = basBuscadorArticulos::ModoBusqueda;
    // Button 0 is the remaining case for the field, and button 4 for the mode, so the request has
    // a valid value in both.
    p.campo = opt_[1]->isChecked() ? Campo::Nombre : (opt_[5]->isChecked() ? Campo::CodigoInterno : Campo::CodigoProveedor);
    p.modo = opt_[2]->isChecked() ? Modo::Normal : (opt_[3]->isChecked() ? Modo::Avanzada : Modo::NoLoEncuentro);
    p.texto = txtFind_->text();
    // Index 0 means all and -1 means no selection; in both cases the request keeps its initial
    // section.
    if (cmbSeccion_->currentIndex() >= 1) p.seccion = cmbSeccion_->currentData().toLongLong();
    if (cmbLinea_->currentIndex() >= 1) p.linea = cmbLinea_->currentData().toLongLong();
    p.condiciones = CondicionesDeQuienAbre();
    p.lista = Lista();
    p.sublista = SubLista();
    return p;
}

// Returns true only when rows were loaded. Declining the question or finding nothing gives false;
// in the first case the list keeps its previous rows.
bool BuscadorArticulos::BuscarArticulos(const QString& texto) {
    basBuscadorArticulos::Pedido p = PedidoActual();
    // The argument prevails over the text that PedidoActual took from the box.
    p.texto = texto;
    basBuscadorArticulos::Filtro f = basBuscadorArticulos::ArmarFiltro(p);
    // With no filter the search would bring every article, so the user confirms it first. While
    // primeraBusqueda_ is set it just gives up, so opening the dialog asks nothing.
    if (f.Vacio()) {
        if (primeraBusqueda_) return false;
        if (Dialogos::Mensaje(QStringLiteral("Busca todos los artículos...?"), Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
            return false;
    }
    lblCuenta_->setText(QStringLiteral("Buscando Artículos"));
    progreso_->setValue(0);
    CursorEspera espera;
    consulta_ = basBuscadorArticulos::Armar(p, f, depositos_, opciones_);
    Recordset rs = basBuscadorArticulos::Leer(consulta_);
    // Los códigos de reemplazo: la palabra que sigue a la marca en los nombres encontrados suma
    // los artículos cuyo código del proveedor la contiene (una sola vez).
    const QString marca = Marca().trimmed();
    // A second query runs only if there was a filter, a mark is configured and the query is not
    // one with conPuntos.
    if (!f.Vacio() && !marca.isEmpty() && !consulta_.conPuntos) {
        const QStringList palabras = basBuscadorArticulos::PalabrasDeReemplazo(rs, 2, marca);
        if (!palabras.isEmpty()) {
            // The widened query replaces the first one, and its results are not examined for
            // further words. consulta_ changes along with rs because the columns and widths below
            // are taken from it.
            consulta_ = basBuscadorArticulos::Armar(p, basBuscadorArticulos::Ensanchar(f, palabras), depositos_, opciones_);
            rs = basBuscadorArticulos::Leer(consulta_);
        }
    }
    cargando_ = true;
    // The destructor lowers the flag on each way out, including the early return and an exception;
    // otherwise the detail would stay silenced.
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{cargando_};
    Cargar_ListView(lista_);
    modelo_.Cargar(rs, consulta_.columnas, MuestraLista());
    // Widths are set after loading, once the header has the sections of this query.
    for (int i = 0; i < consulta_.columnas.size(); ++i) lista_->header()->resizeSection(i, AnchoColumna(i));
    progreso_->setValue(100);
    const int filas = modelo_.rowCount();
    lblCuenta_->setText(QString::number(filas) + QStringLiteral(" Artículos Encontrados"));
    if (filas == 0) {
        // With no rows, the boxes and prices of the previous article must not stay on screen.
        VaciarDetalle();
        VaciarPrecios();
        return false;
    }
    // cargando_ is still set here, so this selection does not call MostrarDetalle.
    lista_->setCurrentIndex(modelo_.index(0, 0));
    return true;
}

void BuscadorArticulos::Cargar_ListView(QTreeView* ListView) {
    // Sets the model only if it is a different one: setting it again would be needless, and
    // replacing the selection model would cut off the constructor's connection.
    if (ListView && ListView->model() != &modelo_) ListView->setModel(&modelo_);
}

// A column without sample text gets width 0: it is hidden, but MostrarDetalle can still read it by
// its title. An index out of range yields an empty column and so 0 too.
int BuscadorArticulos::AnchoColumna(int indice) const {
    const basBuscadorArticulos::Columna c = consulta_.columnas.value(indice);
    if (c.muestra.isEmpty()) return 0;
    // El de su texto de muestra, y al menos el de su título entero (el nombre de un depósito largo).
    const QFontMetrics titulo(lista_->header()->font());
    // With a style margin of 4 this gives 4 * 2 + 8 = 16; a sample of 80 pixels and a title of 95
    // then give a width of 111.
    const int margen = lista_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lista_->header()) * 2 + 8;
    return std::max(lista_->fontMetrics().horizontalAdvance(c.muestra), titulo.horizontalAdvance(c.titulo) + margen);
}

void BuscadorArticulos::VaciarDetalle() {
    for (QLineEdit* t : text_)
        if (t) t->clear();
}

// Fills the boxes from the current row and then shows its prices. With no current row it leaves
// what was there.
void BuscadorArticulos::MostrarDetalle() {
    const QModelIndex actual = lista_->currentIndex();
    if (!actual.isValid() || modelo_.rowCount() == 0) return;
    const int fila = actual.row();
    // Looks the column up by title, because the columns depend on the query; one that is absent
    // gives empty text instead of an error. Renaming a title in the query would blank its data
    // here.
    const auto celda = [&](const QString& titulo) {
        const int c = modelo_.ColumnaTitulada(titulo);
        return c < 0 ? QString() : modelo_.Texto(fila, c);
    };
    const bool extranjera = modelo_.MonedaExtranjera(fila);
    QString moneda = QStringLiteral("Moneda: ") + celda(QStringLiteral("nommoneda")) + QStringLiteral(" Cotización: ") +
                     celda(QStringLiteral("simbolo")) + QLatin1Char(' ') + celda(QStringLiteral("cotizacion"));
    if (proveedores_) {
        moneda += QStringLiteral(" - Observ.: ") + celda(QStringLiteral("Observacion"));
    } else {
        const int colFecha = modelo_.ColumnaTitulada(QStringLiteral("fmodificado"));
        // The raw value is needed here, not the cell's text, to work out the days. A price changed
        // ten days ago ends in "hace 10 días"; without a valid date only the label remains.
        const QVariant fecha = colFecha < 0 ? QVariant() : modelo_.Valor(fila, colFecha);
        moneda += QStringLiteral(" - Precio Modificado el.: ");
        if (!fecha.isNull() && fecha.toDateTime().isValid()) {
            const QDate d = fecha.toDateTime().date();
            moneda += Formato::Fecha(d) + QStringLiteral(" hace ") + QString::number(d.daysTo(Entorno::Ahora().date())) +
                      QStringLiteral(" días");
        }
    }
    text_[1]->setText(moneda);
    // A foreign currency swaps the two greens: light letters on a dark background instead of dark
    // on light.
    ColorearBuscador(text_[1], extranjera ? VerdeOscuroBuscador : VerdeClaroBuscador, extranjera ? VerdeClaroBuscador : VerdeOscuroBuscador);
    text_[2]->setText(QStringLiteral("Proveedor.: ") + celda(QStringLiteral("proveedor")) + QStringLiteral(" / Marca: ") +
                      celda(QStringLiteral("marca")) + QStringLiteral(" / Modelo: ") + celda(QStringLiteral("modelo")));
    text_[3]->setText(QStringLiteral("Sección: ") + celda(QStringLiteral("Seccion")) + QStringLiteral(" / Línea: ") +
                      celda(QStringLiteral("Línea")) + QStringLiteral(" / Rubro: ") + celda(QStringLiteral("Rubro")));
    if (text_[4]) text_[4]->setText(QStringLiteral("Observación: ") + celda(QStringLiteral("Observacion")));
    // setText leaves the cursor at the end, which would scroll a long text out of view; position 0
    // shows its beginning.
    for (QLineEdit* t : text_)
        if (t) t->setCursorPosition(0);
    // The id is the leading number of the first column, the same reading that Aceptar uses.
    MostrarPrecios(Formato::PrefijoNumerico(modelo_.Texto(fila, 0)).toLongLong());
}

void BuscadorArticulos::Aceptar() {
    if (modelo_.rowCount() == 0) {
        txtFind_->setFocus();
        return;
    }
    const QModelIndex actual = lista_->currentIndex();
    // A row can be current without being selected, for instance after Ctrl and click deselect it;
    // accepting requires both.
    if (!actual.isValid() || !lista_->selectionModel()->isRowSelected(actual.row(), QModelIndex())) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar un Artículo"), Dialogos::Exclamacion);
        return;
    }
    // AlAceptar runs before the id is published and while the dialog is still open. If it throws,
    // neither of the two steps below happens.
    AlAceptar(actual.row());
    // Must come before accept, so that the id is ready when the caller regains control.
    Globales::lngArticuloElegido = Formato::PrefijoNumerico(modelo_.Texto(actual.row(), 0)).toLongLong();
    accept();
}

void BuscadorArticulos::Cancelar() {
    Globales::lngArticuloElegido = 0;
    reject();
}

// Rebuilds the lines for the chosen section. With "all" chosen, the only entry left is the one
// that does not filter, so a line of the previous section cannot survive.
void BuscadorArticulos::ElegirSeccion() {
    cmbLinea_->clear();
    cmbLinea_->addItem(QStringLiteral("-- T O D O S --"), 0);
    if (cmbSeccion_->currentIndex() >= 1) {
        cmbLinea_->clear();
        basFunciones::Sn_CargarCombo(*cmbLinea_,
                                     basConexiones::GetRs(QStringLiteral("SELECT LineaArtid, Nombre FROM LineaArt WHERE seccionid = ? ORDER BY Nombre"),
                                                          {cmbSeccion_->currentData()}),
                                     true);
    }
    cmbLinea_->setCurrentIndex(0);
}

// Also used after a failed search, when the box may already have the focus. The colour goes back
// to white in eventFilter when the focus leaves.
void BuscadorArticulos::SeleccionarTexto(QLineEdit* t) {
    t->selectAll();
    QPalette p = t->palette();
    p.setColor(QPalette::Base, CelesteBuscador);
    t->setPalette(p);
}

// Other keys go on to QDialog, where Escape closes the dialog.
void BuscadorArticulos::keyPressEvent(QKeyEvent* e) {
    // Enter no acepta por sí solo: lo atienden el cuadro del texto y la lista.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

// Returning true consumes the key; anything else continues to the control. Focus events are only
// used for the colour and go on their way.
bool BuscadorArticulos::eventFilter(QObject* objeto, QEvent* evento) {
    try {
        if (objeto == txtFind_) {
            if (evento->type() == QEvent::FocusIn) {
                SeleccionarTexto(txtFind_);
            } else if (evento->type() == QEvent::FocusOut) {
                QPalette p = txtFind_->palette();
                p.setColor(QPalette::Base, Qt::white);
                txtFind_->setPalette(p);
            } else if (evento->type() == QEvent::KeyPress) {
                auto* k = static_cast<QKeyEvent*>(evento);
                switch (k->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    BuscarDesdeTexto();
                    return true;
                case Qt::Key_Escape:
                    // Cancelar is not needed here: Activar had already left the chosen id at 0.
                    reject();
                    return true;
                case Qt::Key_F1:
                case Qt::Key_F2:
                case Qt::Key_F3:
                    // The suppliers' layout has no shortcuts, so the key continues to the box.
                    if (proveedores_) break;
                    // F1 chooses the name (1), F2 the internal code (5) and F3 the supplier's code
                    // (0), as the captions announce.
                    opt_[k->key() == Qt::Key_F1 ? 1 : (k->key() == Qt::Key_F2 ? 5 : 0)]->setChecked(true);
                    return true;
                default:
                    break;
                }
            }
        } else if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Aceptar();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                // Escape goes back one step at a time: from the list to the text, and from the
                // text out of the dialog.
                txtFind_->setFocus();
                return true;
            }
        }
    }
    ERP_MANEJAR(objectName() + QStringLiteral(".KeyPress"))
    return QDialog::eventFilter(objeto, evento);
}
