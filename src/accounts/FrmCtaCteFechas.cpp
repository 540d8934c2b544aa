/*
 * Shows the current account of a party: its statement over a period, its balances, cheques, open
 * items, and the edits a user may make on a row. The constructor builds the controls and Form_Load
 * then adapts them to the installation's options. A key in the party boxes travels from
 * eventFilter to TeclaParte, which searches, checks protected accounts and calls Consultar.
 * Consultar copies the screen into consulta_, fills the statement through carga_ and raises flags,
 * so that CompletarConsulta reads cheques and open items later, from that same copy. Statement
 * rows may still be unwritten, so row actions get their id from IdFila, which has the row written
 * first.
 */
#include "accounts/FrmCtaCteFechas.h"
#include "core/sesion/basUsuarios.h"
#include "accounts/CargaGrillaCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

// The factory returns a window without a parent, so whoever opens it may place it in a frame. The
// WA_DeleteOnClose attribute set in the constructor is what frees it when it is closed.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmCtaCteFechas"), [] { return new FrmCtaCteFechas(); });
}

using basSaldosCtaCte::NumerosOpcion;

namespace {

const QString NombreCtaCte = QStringLiteral("frmCtaCte");
// Consultar compares the text of the concept combo with this constant to learn that no concept is
// chosen. It has to match the combo's entry letter for letter; otherwise the initial balance would
// no longer be taken from the rows.
const QString TodosCtaCte = QStringLiteral("-- T O D O S --");
const QColor FondoTotalesCtaCte(239, 239, 241);

// The static lives inside the function so that it exists from the first call, even if another
// module sets the hook while the program's own statics are still being built. It stays empty until
// SetCobranza fills it, and Form_Load reads an empty hook as "no collections module".
FrmCtaCteFechas::EngancheCobranza& EngancheCobranzaCtaCte() {
    static FrmCtaCteFechas::EngancheCobranza e;
    return e;
}

// With a program, the document is passed as one element of an argument list, so a path with spaces
// is not split. A path that is not executable returns false without trying to start it. With a
// blank program the desktop picks the viewer. True means that the start was accepted, not that the
// document was displayed.
bool AbrirConElEscritorioCtaCte(const QString& programa, const QString& documento) {
    if (!programa.trimmed().isEmpty())
        return QFileInfo(programa).isExecutable() && QProcess::startDetached(programa, {documento});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(documento));
}

// Starts out with the desktop opener, and SetAbridorDocumentos puts that one back when it is given
// an empty function. Documentos can therefore call the result without testing it.
FrmCtaCteFechas::AbridorDocumentos& AbridorCtaCte() {
    static FrmCtaCteFechas::AbridorDocumentos a = AbrirConElEscritorioCtaCte;
    return a;
}

// Layout numbers in this window are twips. The form_ helpers receive them as they are, but direct
// calls to Qt such as setGeometry, move or setFixedSize need pixels and must pass through here.
int PxCtaCte(int twips) { return FormularioABM::Px(twips); }

// La columna de una grilla cuyo título es `titulo` (sin distinguir mayúsculas); -1 si no hay.
int ColumnaTituloCtaCte(const Grilla& g, const QString& titulo) {
    // Row 0 holds the titles. Looking a column up by title keeps callers independent of its
    // position, which changes between the layout with agreements and the common one. With repeated
    // titles the leftmost column wins.
    for (int c = 0; c < g.Cols(); ++c)
        if (g.TextMatrix(0, c).compare(titulo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// Un texto de importe de la grilla ("1,234.50") como importe.
Importe ImporteCeldaCtaCte(const QString& texto) {
    QString t = texto;
    // Commas are thousands separators in grid text, so they go before the conversion: "1,234.50"
    // is read as 1234.50. Text typed by the user does not come this way; CotizacionEscritaCtaCte
    // reads it, because there a comma may be the decimal mark.
    t.remove(QLatin1Char(','));
    return Importe::DesdeTexto(t.trimmed());
}

// Una cotización escrita, leída como toda cifra escrita ("12,5", "1,050" es 1050, "1.050,25", "1050.25").
std::optional<Importe> CotizacionEscritaCtaCte(const QString& texto) {
    // Blank and unreadable text both give nullopt, so callers show one message for the two cases.
    // A typed zero is a valid number and comes back as a value, which is why the result is
    // optional instead of using 0 as "nothing".
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const Importe i = Formato::LeerNumero(t, &ok);
    if (!ok) return std::nullopt;
    return i;
}

// Los rangos de cuentas protegidas ("10000-14000,50000-51000").
bool EnRangosCtaCte(qint64 cuenta, const QString& rangos) {
    // Both ends of a range are included. With "10000-14000,50000-51000", account 50500 fails the
    // first piece and matches the second, while 14000 matches the first. A piece without a hyphen,
    // such as "200", stands for that single account.
    for (const QString& r : rangos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList extremos = r.split(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        const qint64 desde = extremos.value(0).trimmed().toLongLong(&ok1);
        const qint64 hasta = extremos.size() > 1 ? extremos.value(1).trimmed().toLongLong(&ok2) : desde;
        // A piece whose numbers cannot be read is skipped and the rest are still tried. ok2 is
        // demanded only when there is a second end, because a single number never sets it.
        if (ok1 && (ok2 || extremos.size() == 1) && cuenta >= desde && cuenta <= hasta) return true;
    }
    return false;
}

// Los importes de una grilla cargada de un resumen, "##,###,##0.00" en los dos motores.
void FormatearImportesCtaCte(Grilla& g) {
    // Columns are picked by their title in row 0, and the rows start at 1 to leave the titles
    // alone. Blank cells stay blank instead of turning into "0.00", so a row keeps showing which
    // side of the account it belongs to.
    for (int c = 0; c < g.Cols(); ++c) {
        if (!CargaGrillaCtaCte::EsImporteCarga(g.TextMatrix(0, c))) continue;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, c).trimmed().isEmpty()) g.SetTextMatrix(r, c, ImporteCeldaCtaCte(g.TextMatrix(r, c)).Formato());
    }
}

} // namespace

// Form_Load reads the hook once while a window is being built. Setting it later affects the
// windows opened afterwards, not those already on screen.
void FrmCtaCteFechas::SetCobranza(EngancheCobranza e) { EngancheCobranzaCtaCte() = std::move(e); }
void FrmCtaCteFechas::SetAbridorDocumentos(AbridorDocumentos a) { AbridorCtaCte() = a ? std::move(a) : AbrirConElEscritorioCtaCte; }

// ArmarControles has to run first, because Form_Load fills, hides and moves the controls it
// creates. clientes_ is created in the initializer list, before either of them, since Form_Load
// may set its categories. A failure in the two steps goes to the handler after the try, under the
// name of Form_Load.
FrmCtaCteFechas::FrmCtaCteFechas(QWidget* padre) : QWidget(padre), form_(this, NombreCtaCte), clientes_(std::make_unique<clsClientes>()) {
    setObjectName(QStringLiteral("FrmCtaCteFechas"));
    setWindowTitle(QStringLiteral("Cuenta Corriente"));
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        ArmarControles();
        Form_Load();
    }
    ERP_MANEJAR(NombreCtaCte + QStringLiteral(".Form_Load"))
}

// Defined here and not in the class because destroying the unique_ptr members needs clsClientes
// and CargaGrillaCtaCte as complete types, and this file includes both.
FrmCtaCteFechas::~FrmCtaCteFechas() = default;

// The party's id travels in the "Tag" property of the account box, apart from the account number
// shown as its text. Without a tag the conversion gives 0, and the rest of the window takes 0 as
// "no party chosen".
qint64 FrmCtaCteFechas::ClienteId() const { return TxtData(0)->property("Tag").toLongLong(); }
qint64 FrmCtaCteFechas::NroCtaCte() const { return TxtData(0)->text().trimmed().toLongLong(); }

// ---------------------------------------------------------------- controles

void FrmCtaCteFechas::ArmarControles() {
    // Width and height of the whole window in twips. The frames below are placed against them by
    // absolute position; Form_Load later shortens the window when the agreement balances are not
    // used.
    constexpr int ancho = 12600, alto = 9300;
    auto boton = [this](int i, const QString& titulo, QWidget* padre, int izq, int arriba, int anchoB, int altoB) {
        return form_.Boton(cmd_, QStringLiteral("CmdData"), i, titulo, padre, izq, arriba, anchoB, altoB);
    };

    // La parte y el período.
    form_.Marco(0, 120, 60, ancho - 240, 1020);
    // In each entry the numbers are the frame, left, top, width and, last, the index. The index
    // counts separately for each kind of control, which is why the account box, the "Desde" date
    // and the concept combo can all be number 0.
    form_.Agregar({{QStringLiteral("Cliente"), Control::Texto, QString(), QString(), 0, 1020, 220, 1100, 0},
                   {QString(), Control::Texto, QString(), QString(), 0, 2180, 220, 4300, 1},
                   {QStringLiteral("Desde"), Control::Fecha, QString(), QString(), 0, 8500, 220, 1550, 0},
                   {QStringLiteral("Hasta"), Control::Fecha, QString(), QString(), 0, 10750, 220, 1550, 1},
                   {QStringLiteral("Filtrar Concepto Por"), Control::Combo, QString(), QString(), 0, 2180, 620, 4300, 0},
                   {QStringLiteral("Sección"), Control::Combo, QString(), QString(), 0, 7800, 620, 3000, 1}});
    boton(5, QStringLiteral("»"), FraData(0), 6540, 200, 420, 345)->setToolTip(QStringLiteral("Cuenta siguiente"));
    boton(11, QStringLiteral("Notas"), FraData(0), 7020, 200, 700, 345)->setToolTip(QStringLiteral("Muestra las observaciones de la parte"));

    // El tipo de resumen y sus opciones.
    form_.Marco(2, 120, 1140, ancho - 240, 1140);
    // This height applies to the controls added from here on: four option rows 240 twips apart
    // need lower controls than the text boxes. It must go back to 315 after the block, or the
    // balance boxes and the later ones would come out squashed.
    form_.altoControl = 240;
    const int filas[] = {150, 390, 630, 870};
    form_.Agregar({{QStringLiteral("Resúmen Completo"), Control::Opcion, QString(), QString(), 2, 120, filas[0], 2700, 2},
                   {QStringLiteral("Resúmen Vencido"), Control::Opcion, QString(), QString(), 2, 120, filas[1], 2700, 3},
                   {QStringLiteral("Resúmen a Vencer"), Control::Opcion, QString(), QString(), 2, 120, filas[2], 2700, 4},
                   {QStringLiteral("Resúmen No Cancelados"), Control::Opcion, QString(), QString(), 2, 120, filas[3], 2700, 0},
                   {QStringLiteral("Fecha de vencimiento"), Control::Casilla, QString(), QString(), 2, 2900, filas[0], 2700, 1},
                   {QStringLiteral("Por Cancelados"), Control::Casilla, QString(), QString(), 2, 2900, filas[1], 2700, 2},
                   {QStringLiteral("Fecha CtaCte"), Control::Casilla, QString(), QString(), 2, 2900, filas[2], 2700, 3},
                   {QStringLiteral("Unificado"), Control::Casilla, QString(), QString(), 2, 2900, filas[3], 2700, 5},
                   {QStringLiteral("Imprimir Cuenta Corriente en dolares"), Control::Casilla, QString(), QString(), 2, 5650, filas[0], 3850, 4},
                   {QStringLiteral("Para Planilla de Cálculo"), Control::Casilla, QString(), QString(), 2, 5650, filas[1], 3850, 6},
                   {QStringLiteral("Detalle Aplicacion"), Control::Casilla, QString(), QString(), 2, 5650, filas[2], 3850, 7},
                   {QStringLiteral("Pesos y Dolares"), Control::Casilla, QString(), QString(), 2, 5650, filas[3], 3850, 8},
                   {QStringLiteral("Detalle de Importe a Vencer"), Control::Casilla, QString(), QString(), 2, 9550, filas[0], 2750, 0}});
    form_.altoControl = 315;
    // The complete statement is the starting choice. It has no flag of its own in Consultar, which
    // asks only about options 3, 4 and 0, so with this one checked the query goes out without
    // those restrictions.
    OpData(2)->setChecked(true);

    // Must come before the signals are connected and before Form_Load: it creates fgrData, the
    // other grids and carga_, which the lambdas below use and which even a change of date needs in
    // order to empty the statement.
    ArmarSolapas(2340, ancho - 240, 4500);

    // Los saldos, en tres columnas (los de las cuentas de convenio en los renglones de abajo).
    form_.Marco(3, 120, 6900, ancho - 240, 1680);
    const int cols[] = {2800, 6900, 11000};
    const int renglones[] = {150, 540, 930, 1320};
    struct Figura {
        const char* etiqueta;
        int indice, col, renglon;
    };
    // indice is the TxtData number, while col and renglon are positions in the two arrays above.
    // "Saldo Vencido" {2, 2, 0} therefore becomes TxtData(2) at left 11000, top 150. Box 12 is 900
    // wide instead of 1250 to leave room for the "..." button: it ends at 6900 + 900 = 7800 and
    // the button starts at 7850.
    for (const Figura& f : {Figura{"Saldo Inicial", 3, 0, 0}, Figura{"Saldo Actual", 5, 1, 0}, Figura{"Saldo Vencido", 2, 2, 0},
                            Figura{"Saldo a Vencer", 4, 0, 1}, Figura{"Saldo Pendiente de Facturar", 8, 1, 1},
                            Figura{"Fletes Pendientes de Facturar", 16, 2, 1}, Figura{"Saldo Pendiente de Cancelar", 9, 0, 2},
                            Figura{"Saldo Convenios", 10, 1, 2}, Figura{"Saldo Fac. Futuro: U$S", 11, 2, 2},
                            Figura{"Saldo Fac. Futuro: $", 15, 0, 3}, Figura{"Vales Pendientes", 12, 1, 3}}) {
        QWidget* w = form_.Agregar({QString::fromUtf8(f.etiqueta), Control::Texto, QString(), QString(), 3, cols[f.col],
                                    renglones[f.renglon], f.indice == 12 ? 900 : 1250, f.indice});
        auto* t = static_cast<QLineEdit*>(w);
        t->setAlignment(Qt::AlignRight);
        if (f.indice != 9) t->setReadOnly(true);   // "Saldo Pendiente de Cancelar" lo escribe el usuario
    }
    boton(6, QStringLiteral("..."), FraData(3), cols[1] + 950, renglones[3], 300, 315);

    // El débito de intereses.
    fraInteres = form_.Marco(4, 120, 8640, 6900, 600);
    form_.Agregar({{QStringLiteral("% Interes Mensual"), Control::Texto, QString(), QString(), 4, 1700, 180, 700, 7},
                   {QStringLiteral("Importe Interes"), Control::Texto, QString(), QString(), 4, 3700, 180, 1300, 6}});
    boton(3, QStringLiteral("Agregar a Cuenta Corriente"), fraInteres, 5100, 150, 1700, 360);

    boton(0, QStringLiteral("Consultar"), this, 7200, 8740, 1250, 420);
    boton(1, QStringLiteral("Imprimir"), this, 8550, 8740, 1250, 420);
    boton(8, QStringLiteral("Imprimir Recibo"), this, 9850, 8740, 1300, 420);
    boton(2, QStringLiteral("Salir"), this, 11250, 8740, 1230, 420);

    // Las observaciones de la parte, sobre las opciones.
    fraNotas = form_.Marco(5, 120, 405, 7200, 640, this, QStringLiteral("Observaciones"));
    form_.Agregar({QString(), Control::Texto, QString(), QString(), 5, 120, 230, 6500, 17});
    TxtData(17)->setReadOnly(true);
    boton(10, QStringLiteral("x"), fraNotas, 6700, 210, 360, 330)->setToolTip(QStringLiteral("Oculta las observaciones"));
    // The frame is laid over the option controls. Qt does not paint the background of a child
    // widget unless told to, so without this the controls underneath would show through.
    fraNotas->setAutoFillBackground(true);
    fraNotas->hide();

    // La aplicación de la cuenta (F12), sobre la grilla.
    fraaplicacion = form_.Marco(6, 600, 2700, 11400, 3800, this, QStringLiteral("Datos de la aplicacion"));
    fgrAplicacion = new Grilla(fraaplicacion);
    fgrAplicacion->setObjectName(QStringLiteral("fgrAplicacion"));
    fgrAplicacion->setProperty("Index", 0);
    fgrAplicacion->setGeometry(PxCtaCte(120), PxCtaCte(240), PxCtaCte(11160), PxCtaCte(3000));
    boton(4, QStringLiteral("Salir"), fraaplicacion, 10080, 3300, 1200, 390);
    fraaplicacion->setAutoFillBackground(true);
    fraaplicacion->hide();

    // Hidden box used to exchange the id with the party search, which works on line edits.
    // TeclaParte writes the current id here, lets the search change it and copies the result to
    // the tag of the account box.
    txtId_ = new QLineEdit(this);
    txtId_->setObjectName(QStringLiteral("txtClienteId"));
    txtId_->hide();
    form_.AjustarEtiquetas();
    setFixedSize(PxCtaCte(ancho), PxCtaCte(alto));

    // Los cuadros de la parte y de los saldos 2 a 4: las teclas van a la búsqueda.
    for (int i = 0; i <= 4; ++i) TxtData(i)->installEventFilter(this);
    for (int i = 2; i <= 5; ++i) TxtData(i)->setReadOnly(true);
    TxtData(3)->setReadOnly(true);

    // A button listed here needs its own case in CmdData_Click. The default branch of that method
    // clicks the button itself, so a listed button without a case would call itself over and over.
    // The index is captured by value because the lambda outlives the loop.
    for (int i : {0, 2, 4, 5, 10, 11}) {
        connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, i] {
            try { CmdData_Click(i); }
            ERP_MANEJAR(NombreCtaCte + QStringLiteral(".CmdData_Click"))
        });
    }
    // Un cambio de fecha vacía el resumen.
    for (int i : {0, 1}) connect(DTPData(i), &QDateEdit::dateChanged, this, [this] { LimpiarGrillaResumen(); });
    // Connected once the tabs exist, so adding them during construction does not run Solapa on a
    // window that is still half built.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int i) {
        try { Solapa(i); }
        ERP_MANEJAR(NombreCtaCte + QStringLiteral(".Tab_Click"))
    });
    connect(fgrData, &Grilla::DblClick, this, [this] {
        try { DobleClicResumen(); }
        ERP_MANEJAR(NombreCtaCte + QStringLiteral(".Fgrdata_DblClick"))
    });
    // The key arrives by reference: TeclaResumen sets it to 0 when it has handled it, and leaves
    // it untouched for the grid otherwise.
    connect(fgrData, &Grilla::KeyDown, this, [this](int& tecla, int shift) {
        try { TeclaResumen(tecla, shift); }
        ERP_MANEJAR(NombreCtaCte + QStringLiteral(".fgrData_KeyDown"))
    });
    connect(fgrChequesRechazados, &Grilla::DblClick, this, [this] {
        try { ReimprimirRechazado(); }
        ERP_MANEJAR(NombreCtaCte + QStringLiteral(".FgrCP_Click"))
    });
    ConectarImpresion();
}

// The order in which the tabs are added is a contract. Form_Load renames tabs 1, 3 and 4 by number
// and Solapa treats 1 to 5 as the ones that need CompletarConsulta, so a new tab in the middle
// means changing both.
void FrmCtaCteFechas::ArmarSolapas(int arriba, int ancho, int alto) {
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setGeometry(PxCtaCte(120), PxCtaCte(arriba), PxCtaCte(ancho), PxCtaCte(alto));
    auto paginaConGrilla = [this](const QString& titulo, const QString& nombre) {
        auto* pagina = new QWidget(SSTab);
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(2, 2, 2, 2);
        auto* g = new Grilla(pagina);
        g->setObjectName(nombre);
        l->addWidget(g);
        SSTab->addTab(pagina, titulo);
        return g;
    };
    fgrData = paginaConGrilla(QStringLiteral("Estado de Cuenta"), QStringLiteral("fgrData"));
    FgrCheques = paginaConGrilla(QStringLiteral("Cheques Recibidos"), QStringLiteral("FgrCheques"));
    fgrChequesProp = paginaConGrilla(QStringLiteral("Cheques Entregados"), QStringLiteral("fgrChequesProp"));
    fgrChequesRechazados = paginaConGrilla(QStringLiteral("Cheques Rechazados"), QStringLiteral("fgrChequesRechazados"));
    auto* rotacion = new QWidget(SSTab);
    SSTab->addTab(rotacion, QStringLiteral("Rotación de Crédito"));
    ArmarRotacion(rotacion, ancho, alto);
    auto* cobranza = new QWidget(SSTab);
    SSTab->addTab(cobranza, QStringLiteral("Cobranzas y Pagos"));
    ArmarCobranza(cobranza, ancho, alto);
    // carga_ works on fgrData from here on, so the grid must already exist. The callback sends
    // balances corrected after the load to MostrarCifras, the same method Consultar uses, and the
    // boxes then follow the grid without a new query.
    carga_ = std::make_unique<CargaGrillaCtaCte>(*fgrData);
    carga_->AlCorregir([this](const CargaGrillaCtaCte::Saldos& s) { MostrarCifras(s); });
}

// The rotation panel and the agenda grid share this page. Form_Load shows one and hides the other
// according to optCreditRotation.
void FrmCtaCteFechas::ArmarRotacion(QWidget* pagina, int ancho, int alto) {
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(2, 2, 2, 2);
    fraRotacion = new QWidget(pagina);
    fraRotacion->setObjectName(QStringLiteral("fraRotacion"));
    const char* const titulos[] = {"Saldo Cuenta Corriente", "Cheques Recibidos", "Total Crédito", "Ventas del Período", "Coeficiente",
                                   "Días de Rotación de Crédito", "Período consultado"};
    // The position in rotacion_ is what the rest of the code uses: CompletarConsulta writes the
    // cheque total in 1, and TeclaParte resets 0 to 4 as amounts and 5 and 6 as whole numbers.
    // Rows are 420 twips apart, so label 2 sits at 300 + 840 = 1140.
    for (int i = 0; i < 7; ++i) {
        auto* t = new QLabel(QString::fromUtf8(titulos[i]), fraRotacion);
        t->setGeometry(PxCtaCte(600), PxCtaCte(300 + i * 420), PxCtaCte(3200), PxCtaCte(315));
        auto* v = new QLabel(QStringLiteral("0.00"), fraRotacion);
        v->setObjectName(QStringLiteral("lblRotacion"));
        v->setProperty("Index", i);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        v->setGeometry(PxCtaCte(3900), PxCtaCte(300 + i * 420), PxCtaCte(1800), PxCtaCte(315));
        rotacion_.push_back(v);
    }
    fraRotacion->setMinimumSize(PxCtaCte(ancho - 300), PxCtaCte(alto - 600));
    l->addWidget(fraRotacion);
    fgrAgenda = new Grilla(pagina);
    fgrAgenda->setObjectName(QStringLiteral("fgrAgenda"));
    l->addWidget(fgrAgenda);
}

void FrmCtaCteFechas::ArmarCobranza(QWidget* pagina, int ancho, int alto) {
    const int anchoMarco = ancho - 120, altoMarco = alto - 480;
    fraCP = form_.Marco(7, 30, 30, anchoMarco, altoMarco, pagina, QStringLiteral("Cobranza/Pago"));
    fraCP->setObjectName(QStringLiteral("fraCP"));
    // The 780 twips left out of the grid hold the row of boxes and buttons below it. With a tab
    // height of 4500 the frame is 4020, the grid 3240, and that row starts at 180 + 3240 + 120 =
    // 3540.
    const int altoGrilla = altoMarco - 780;
    FgrCP = new Grilla(fraCP);
    FgrCP->setObjectName(QStringLiteral("FgrCP"));
    FgrCP->setGeometry(PxCtaCte(75), PxCtaCte(180), PxCtaCte(anchoMarco - 150), PxCtaCte(altoGrilla));
    fgFP = new Grilla(fraCP);
    fgFP->setObjectName(QStringLiteral("fgFP"));
    // Occupies exactly the rectangle of FgrCP, so the two grids must not be visible together.
    // Consultar returns to FgrCP when it runs a statement that is not unified.
    fgFP->setGeometry(PxCtaCte(75), PxCtaCte(180), PxCtaCte(anchoMarco - 150), PxCtaCte(altoGrilla));
    fgFP->hide();
    const int abajo = 180 + altoGrilla + 120;
    chkEfe = new QCheckBox(QStringLiteral("Cancelar en Efectivo"), fraCP);
    chkEfe->setObjectName(QStringLiteral("chkEfe"));
    chkEfe->setGeometry(PxCtaCte(120), PxCtaCte(abajo), PxCtaCte(2100), PxCtaCte(315));
    form_.Agregar({{QStringLiteral("Monto Seleccionado"), Control::Texto, QString(), QString(), 7, 4000, abajo, 1300, 13},
                   {QStringLiteral("Diferencia"), Control::Texto, QString(), QString(), 7, 6300, abajo, 1300, 14},
                   {QStringLiteral("Nota"), Control::Texto, QString(), QString(), 7, 8200, abajo, 1400, 18}});
    // The label can be found only after its box has been added, because Etiqueta goes by the buddy
    // link. From here on it carries index 33, and lbl33_ keeps direct access to it.
    lbl33_ = Etiqueta(13);
    if (lbl33_) lbl33_->setProperty("Index", 33);
    for (int i : {13, 14}) {
        TxtData(i)->setReadOnly(true);
        TxtData(i)->setAlignment(Qt::AlignRight);
    }
    form_.Boton(cmd_, QStringLiteral("CmdData"), 9, QStringLiteral("Cargar Forma de Pago"), fraCP, anchoMarco - 1900, abajo - 30, 1800, 390);
    // Shares its place with button 9, so one of the two is hidden at a time. Consultar shows 9 and
    // hides this one again, which takes the collection back to its first step.
    form_.Boton(cmd_, QStringLiteral("CmdData"), 7, QStringLiteral("Grabar "), fraCP, anchoMarco - 1900, abajo - 30, 1800, 390)->hide();
    for (QLineEdit** t : {&TxtAux1, &TxtAux2, &TxtAux3}) {
        *t = new QLineEdit(fraCP);
        (*t)->hide();
    }
    TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
    TxtAux2->setObjectName(QStringLiteral("TxtAux2"));
    TxtAux3->setObjectName(QStringLiteral("TxtAux3"));
}

// ---------------------------------------------------------------- carga

void FrmCtaCteFechas::Form_Load() {
    // La disposición de convenios es la de la lectura: la común con optAgreementAccounts.
    convenios_ = Opcion(QStringLiteral("optAgreementAccounts")) && !Opcion(QStringLiteral("optStatementDueDatePlacement")) &&
                 !Opcion(QStringLiteral("optStatementExporterMark"));
    LimpiarGrillaResumen();
    FgrCheques->SetRows(1);

    // Las cuentas de convenio muestran sus saldos y sus solapas propias.
    for (int i : {9, 10, 11, 15, 12, 16}) MostrarCuadro(i, convenios_);
    CmdData(6)->setVisible(convenios_);
    if (!convenios_) {
        // Sin los saldos de los convenios, los dos renglones de abajo sobran.
        const int sobra = PxCtaCte(780);
        // The two lower rows of balances are 390 twips each, hence 780. The frame goes from 1680
        // to 900, and the second row still fits: it starts at 540 and its boxes are 315 high,
        // ending at 855.
        FraData(3)->resize(FraData(3)->width(), FraData(3)->height() - sobra);
        // What lies below the balances has to rise by the same amount that the frame lost, and the
        // window shrinks with it: the interest frame moves from 8640 to 7860 and the height from
        // 9300 to 8520, in twips. A control added to that lower strip must join this list.
        for (QWidget* w : {static_cast<QWidget*>(fraInteres), static_cast<QWidget*>(CmdData(0)), static_cast<QWidget*>(CmdData(1)),
                           static_cast<QWidget*>(CmdData(8)), static_cast<QWidget*>(CmdData(2))})
            w->move(w->x(), w->y() - sobra);
        setFixedSize(width(), height() - sobra);
    }
    if (convenios_) {
        // Only the titles change with agreements; CompletarConsulta still loads the grids of these
        // tabs by the same calls.
        SSTab->setTabText(1, QStringLiteral("Autorizaciones Pendientes"));
        SSTab->setTabText(3, QStringLiteral("Facturas a Futuro"));
    }
    if (Opcion(QStringLiteral("optDollarDefault"))) ChkData(4)->setChecked(true);
    // Changes the caption and nothing else: the check box keeps its number, so code that asks for
    // ChkData(8) has to consult the same option to know which of the two meanings applies.
    ChkData(8)->setText(Opcion(QStringLiteral("optApplicationArticles")) ? QStringLiteral("Detalle Articulos") : QStringLiteral("Pesos y Dolares"));
    const bool rotacion = Opcion(QStringLiteral("optCreditRotation"));
    if (!rotacion) SSTab->setTabText(4, QStringLiteral("Agenda"));
    fraRotacion->setVisible(rotacion);
    fgrAgenda->setVisible(!rotacion);
    fraInteres->setVisible(Opcion(QStringLiteral("optInterestDebit")));
    CmdData(8)->setVisible(Opcion(QStringLiteral("optSecondAccountTables")));

    // El período: el mes en curso (seis meses con optSixMonthPeriod) hasta hoy.
    const QDate hoy = Entorno::Ahora().date();
    // Setting a date that differs from the current one fires dateChanged, which empties the
    // statement through carga_. On 17 August the period runs from 1 August to that day; with
    // optSixMonthPeriod it starts on 1 February, because the months are taken off the first of the
    // month.
    DTPData(1)->setDate(hoy);
    QDate desde(hoy.year(), hoy.month(), 1);
    if (Opcion(QStringLiteral("optSixMonthPeriod"))) desde = desde.addMonths(-6);
    DTPData(0)->setDate(desde);

    basFunciones::Sn_CargarCombo(*cmbdata(0), basConexiones::GetRs(QStringLiteral("SELECT TipoComprobanteId, Nombre FROM TiposComprobantes ORDER BY Nombre")),
                                 true);
    for (const auto& [texto, valor] : std::vector<std::pair<const char*, int>>{
             {"TODAS", 0}, {"INSUMOS", 1}, {"COMPRAS DE GRANOS", 2}, {"PROVEEDORES SERV/BIENES", 3}})
        cmbdata(1)->addItem(QString::fromUtf8(texto), valor);
    cmbdata(1)->setCurrentIndex(0);

    if (Opcion(QStringLiteral("optCancelledFirstDefault"))) {
        ChkData(2)->setChecked(true);
        // En la base compañera de esa instalación no se muestran los saldos vencidos.
        if (Sistema().strBase.trimmed().compare(basLecturasCtaCte::BaseCompanera(false), Qt::CaseInsensitive) == 0)
            for (int i : {2, 4, 8}) MostrarCuadro(i, false);
    }
    if (Opcion(QStringLiteral("optProfileCategories"))) clientes_->strCategorias = clsClientes::CategoriasDelPerfil();
    CargarListas();

    // La cobranza de la solapa, si su módulo está.
    const bool cobranza = bool(EngancheCobranzaCtaCte());
    // Without the module the two buttons remain visible but disabled. The hook is called near the
    // end of the load, with the grids, boxes, payment forms and banks already prepared, because it
    // receives the whole window to work on.
    CmdData(7)->setEnabled(cobranza);
    CmdData(9)->setEnabled(cobranza);
    if (cobranza) EngancheCobranzaCtaCte()(*this);
    SSTab->setCurrentIndex(0);
}

void FrmCtaCteFechas::CargarListas() {
    // Las formas de pago y los bancos de la cobranza (las fallas no impiden abrir la ventana).
    try {
        // The recordset is a member and stays available after the load, so it is moved back to its
        // first row once the loop has left it at the end. The names are joined with a bar after
        // each one, "A|B|", the form in which the grid column takes its list.
        rsFormasPago = basConexiones::GetRs(QStringLiteral("SELECT * FROM MovCajaFPago"));
        QString nombres;
        for (rsFormasPago.MoveFirst(); rsFormasPago.RecordCount() > 0 && !rsFormasPago.Eof(); rsFormasPago.MoveNext())
            nombres += Formato::Texto(rsFormasPago.Valor(QStringLiteral("Nombre"))) + QLatin1Char('|');
        if (rsFormasPago.RecordCount() > 0) rsFormasPago.MoveFirst();
        // The column must exist before it can be given a list, and at this point the payment grid
        // may not have one yet.
        if (fgFP->Cols() < 1) fgFP->SetCols(1);
        fgFP->SetColComboList(0, nombres);
        // Each bank is a single text such as "7-Name", number first. The order is that of the text
        // and not of the number, so "10-..." comes before "7-...".
        Recordset bancos = basConexiones::GetRs(QStringLiteral("SELECT BancoId || '-' || Nombre AS Banco FROM Bancos ORDER BY 1"));
        strBancos.clear();
        for (; bancos.RecordCount() > 0 && !bancos.Eof(); bancos.MoveNext()) strBancos += Formato::Texto(bancos.Valor(0)) + QLatin1Char('|');
    } catch (...) {
    }
}

QLabel* FrmCtaCteFechas::Etiqueta(int cuadro) const {
    // A label belongs to the box it has as buddy, not to the one with the same position in the
    // list. The result is null for a box without a label, and callers test for that.
    for (QLabel* l : form_.lblData)
        if (l && l->buddy() == TxtData(cuadro)) return l;
    return nullptr;
}

void FrmCtaCteFechas::MostrarCuadro(int cuadro, bool visible) {
    TxtData(cuadro)->setVisible(visible);
    if (QLabel* l = Etiqueta(cuadro)) l->setVisible(visible);
}

void FrmCtaCteFechas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window receives this event each time it is shown again. The flag limits the centring to
    // the first time, so a position chosen by the user is kept.
    if (centrada_) return;
    centrada_ = true;
    // Waits for the event loop, when the window has finished being shown. Inside an MDI area the
    // parent is the frame that holds the window, so the frame is what must move; a window on its
    // own moves itself.
    QTimer::singleShot(0, this, [this] {
        basGeneral::CentrarFormulario(this);
        QWidget* marco = parentWidget() ? parentWidget() : this;
        marco->move(marco->x(), marco->y() + PxCtaCte(500));
    });
}

void FrmCtaCteFechas::LimpiarGrillaResumen() {
    carga_->Vaciar();
}

// ---------------------------------------------------------------- la parte

bool FrmCtaCteFechas::eventFilter(QObject* obj, QEvent* ev) {
    // The boxes act as search triggers, not as editors: a key pressed in them is consumed here and
    // its character goes to TeclaParte. Tab and Shift+Tab are let through first, since otherwise
    // the keyboard could not leave the box.
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return QWidget::eventFilter(obj, ev);
    for (int i = 0; i <= 4; ++i) {
        if (obj != TxtData(i)) continue;
        // Ninguna tecla llega al cuadro; Escape no hace nada.
        if (k->key() == Qt::Key_Escape) return true;
        // Shortcuts are swallowed as well, so Ctrl+V cannot change the account text while the tag
        // still points at another party.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return true;
        // Enter is turned into an empty string, which tells the search that no first character was
        // typed. The next line discards other keys without text, such as the arrows, so that they
        // are not mistaken for Enter.
        const QString caracter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? QString() : k->text();
        if (caracter.isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return true;
        try { TeclaParte(i, caracter); }
        ERP_MANEJAR(NombreCtaCte + QStringLiteral(".TxtData_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// Boxes 0 and 1 search by number or by name; a key in boxes 2 to 4 skips the search and runs the
// query again for the party already chosen. The statement is emptied first, so it is never left
// showing a party that is no longer the one in the boxes.
void FrmCtaCteFechas::TeclaParte(int indice, const QString& caracter) {
    CursorEspera espera;
    LimpiarGrillaResumen();
    if (indice <= 1) {
        // Las restricciones de cuenta corriente, salvo los usuarios de optLookupAllClientsUsers.
        bool todas = false;
        if (Opcion(QStringLiteral("optLookupAllClientsUsers"))) {
            // The account restrictions are lifted if the user is in the first list, if the real
            // user is in the second, or if there is no real user (0) and the user is in the third.
            // The numbers given in the code are the fallback passed along with each list.
            const qint64 usuario = Sistema().UsuarioId, real = Sistema().UsuarioRealId;
            todas = NumerosOpcion(QStringLiteral("optLookupAllClientsUsers"), QStringLiteral("usuarios"), QStringLiteral("24,25,44")).contains(usuario) ||
                    NumerosOpcion(QStringLiteral("optLookupAllClientsUsers"), QStringLiteral("reales"), QStringLiteral("43,38,29,41,42"))
                        .contains(real) ||
                    (real == 0 && NumerosOpcion(QStringLiteral("optLookupAllClientsUsers"), QStringLiteral("sinUsuarioReal"), QStringLiteral("4"))
                                      .contains(usuario));
        }
        // The current id goes in before the search. An empty box, not "0", stands for no party.
        txtId_->setText(ClienteId() != 0 ? QString::number(ClienteId()) : QString());
        if (indice == 0) clientes_->FindCod(txtId_, TxtData(0), TxtData(1), caracter, true, !todas);
        else clientes_->FindNom(txtId_, TxtData(1), TxtData(0), caracter, true, !todas);
        // The tag is taken from the box even if nothing was chosen; an invalid value then makes
        // ClienteId return 0. It must be set before the next line, which uses that id to load the
        // party's record.
        TxtData(0)->setProperty("Tag", txtId_->text().trimmed().isEmpty() ? QVariant() : QVariant(txtId_->text().trimmed().toLongLong()));
        if (ClienteId() != 0 && clientes_->GetByKey(ClienteId())) MostrarParte();
    }
    // Checked after the party is known and before its figures are read. A refusal has already
    // cleared the boxes, and the statement was emptied at the start, so returning leaves nothing
    // of the account on screen.
    if (!ControlarCuentaProtegida()) return;
    if (TxtData(0)->text().trimmed().isEmpty()) return;
    for (int i = 0; i < 5; ++i) rotacion_[size_t(i)]->setText(QStringLiteral("0.00"));
    for (int i = 5; i < 7; ++i) rotacion_[size_t(i)]->setText(QStringLiteral("0"));
    Consultar();
}

// Shows the record on which clientes_ stands, so the caller must have positioned it with GetByKey
// or MoveNext. The e-mail address is kept out of sight in the tag of the name box, and an invalid
// tag means the party has none.
void FrmCtaCteFechas::MostrarParte() {
    TxtData(0)->setText(Formato::Texto(clientes_->Campos(QStringLiteral("NroCtaCte"))));
    TxtData(0)->setProperty("Tag", clientes_->Campos(QStringLiteral("ClienteId")).toLongLong());
    TxtData(1)->setText(Formato::Texto(clientes_->Campos(QStringLiteral("Nombre"))).trimmed());
    const QString correo = Formato::Texto(clientes_->Campos(QStringLiteral("Email"))).trimmed();
    TxtData(1)->setProperty("Tag", correo.isEmpty() ? QVariant() : QVariant(correo));
    TxtData(17)->setText(Formato::Texto(clientes_->Campos(QStringLiteral("Observaciones"))).trimmed());
}

// Returns true when the account may be shown. Two separate options can protect it, by number range
// or by category; the second is examined only if the first did not already apply, so the
// supervisor's password is asked for once. With no party there is nothing to protect.
bool FrmCtaCteFechas::ControlarCuentaProtegida() {
    if (ClienteId() == 0 && TxtData(0)->text().trimmed().isEmpty()) return true;
    bool protegida = false;
    if (Opcion(QStringLiteral("optGuardedAccountRanges"))) {
        QString rangos = ValorOpcion(QStringLiteral("optGuardedAccountRanges"), QStringLiteral("rangos")).trimmed();
        // An option that is on but has no ranges loaded falls back to these. Account 12500 would
        // then ask for the password and 14001 would not.
        if (rangos.isEmpty()) rangos = QStringLiteral("10000-14000,50000-51000");
        protegida = EnRangosCtaCte(NroCtaCte(), rangos);
    }
    if (!protegida && Opcion(QStringLiteral("optGuardedCategory14"))) {
        const QList<qint64> categorias = NumerosOpcion(QStringLiteral("optGuardedCategory14"), QStringLiteral("categoria"), QStringLiteral("14"));
        protegida = clientes_->GetByKey(ClienteId()) && categorias.contains(clientes_->Campos(QStringLiteral("CategoriaId")).toLongLong());
    }
    if (!protegida || basFunciones::PedirClaveSupervisor(this, 0)) return true;
    // Clearing the boxes also clears the id, so a later query cannot reach the refused account
    // through a tag left behind.
    VaciarParte();
    return false;
}

void FrmCtaCteFechas::VaciarParte() {
    for (int i : {0, 1}) {
        TxtData(i)->clear();
        TxtData(i)->setProperty("Tag", QVariant());
    }
    TxtData(17)->clear();
    txtId_->clear();
}

void FrmCtaCteFechas::CuentaSiguiente() {
    if (ClienteId() == 0) return;
    // clientes_ may stand on another record by now, so it is placed on the party shown before
    // advancing in order of account number. The new party passes the same protection check as a
    // searched one.
    if (!clientes_->GetByKey(ClienteId())) return;
    clientes_->MoveNext(QStringLiteral("nroctacte"));
    MostrarParte();
    if (!ControlarCuentaProtegida()) {
        // Here the statement still holds the previous party, and the boxes have just been cleared,
        // so the rows must go too.
        LimpiarGrillaResumen();
        return;
    }
    Consultar();
}

// ---------------------------------------------------------------- botones y solapas

void FrmCtaCteFechas::CmdData_Click(int indice) {
    switch (indice) {
    case 0: Consultar(); break;
    case 2:
        // In an MDI area the window lives inside a frame, and closing the frame closes both.
        // Closing just the window is for when it was opened on its own.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
        break;
    case 4: fraaplicacion->hide(); break;
    case 5: CuentaSiguiente(); break;
    case 10: fraNotas->hide(); break;
    case 11:
        fraNotas->move(fraNotas->x(), PxCtaCte(405));
        fraNotas->show();
        fraNotas->raise();
        break;
    default:
        // For the buttons connected outside ArmarControles' list. Clicking them runs whatever
        // handler they have, and a disabled one is left alone, just as with the mouse.
        if (QPushButton* b = cmd_.at(size_t(indice)); b && b->isEnabled()) b->click();
        break;
    }
}

void FrmCtaCteFechas::Solapa(int indice) {
    // Las solapas de cheques y de cobranzas leen lo suyo la primera vez que se muestran después de
    // "Consultar".
    if (indice >= 1 && indice <= 5) CompletarConsulta();
    if (indice == 5) {
        fraCP->show();
        return;
    }
    fraaplicacion->hide();
}

// ---------------------------------------------------------------- consultar

int FrmCtaCteFechas::Columna(const QString& titulo) const { return ColumnaTituloCtaCte(*fgrData, titulo); }

// Takes the statement from one of three sources: the unified one, a load by keys for a single
// base, or a full read when that load does not apply or returns nothing. The three end in the same
// Saldos, from which the boxes are filled. Cheques and open items are only marked as pending.
void FrmCtaCteFechas::Consultar() {
    CursorEspera espera;
    CmdData(9)->show();
    CmdData(7)->hide();
    ConsultaCtaCte& c = consulta_;
    // A reference to the member, not a local copy: Figuras and CompletarConsulta read these values
    // afterwards. Tabs completed later thus match the statement on screen even if the user has
    // touched the options in the meantime.
    c.cliente = ClienteId();
    c.cuenta = NroCtaCte();
    c.desde = DTPData(0)->date();
    c.hasta = DTPData(1)->date();
    c.filtro = QLatin1Char(' ') + QString::number(cmbdata(0)->currentData().toLongLong());
    c.seccion = cmbdata(1)->currentData().toInt();
    c.vencido = OpData(3)->isChecked();
    c.aVencer = OpData(4)->isChecked();
    c.vencimiento = ChkData(1)->isChecked();
    c.cancelados = ChkData(2)->isChecked();
    c.carga = ChkData(3)->isChecked();
    c.dolar = ChkData(4)->isChecked();
    const bool unificado = ChkData(5)->isChecked();
    // These columns are hidden but must remain in the grid: IdFila reads "ctacteid" from it to
    // know which row to edit or reprint.
    const QString ocultas = QStringLiteral("ctacteid,TipoComprobanteId,saldoini") + (convenios_ ? QStringLiteral(",saldoconv") : QString());

    // El saldo inicial: 0 con un tipo elegido; si no, el de las filas (sin filas, el de la cuenta).
    CargaGrillaCtaCte::Corrida corrida;
    // The title of the due date column differs between the two layouts, and the same name has to
    // reach both the balance calculation and the sort, which look for it by text.
    corrida.columnaVencimiento = convenios_ ? QStringLiteral("Vto") : QStringLiteral("Vencimiento");
    corrida.convenios = convenios_;
    corrida.inicialDeLasFilas = cmbdata(0)->currentText() == TodosCtaCte;
    const basLecturasCtaCte::Orden pedidoOrden{.vencimiento = c.vencimiento, .cancelados = c.cancelados, .carga = c.carga,
                                               .columnaVencimiento = corrida.columnaVencimiento};

    // El resumen de una base se lee por partes (las claves de todas las filas y las filas completas
    // de las que se ven) y se ordena en memoria, salvo por fecha de carga; el unificado, entero.
    std::optional<CargaGrillaCtaCte::Saldos> saldos;
    Recordset resumen;
    if (unificado) {
        resumen = ctacte_.GetResumenCtaFechaUni(c.cuenta, c.desde, c.hasta, 0, c.vencido, c.aVencer, c.filtro, c.seccion, c.vencimiento,
                                               c.cancelados, c.vencido, c.aVencer, c.carga, c.dolar);
    } else {
        clsCtaCte::PedidoResumen p;
        p.lngClienteId1 = c.cliente;
        p.dteDesde = c.desde;
        p.dtehasta = c.hasta;
        p.blnVencido = p.Vencido = c.vencido;
        p.blnAVencer = p.Avencer = c.aVencer;
        p.strFiltro = c.filtro;
        p.Seccion = c.seccion;
        p.vencimiento = c.vencimiento;
        p.Cancelados = c.cancelados;
        p.carga = c.carga;
        p.blnDolar = c.dolar;
        p.blnNoCancelados = OpData(0)->isChecked();
        // The full read is reserved for ordering by load date alone. With no order checked, carga
        // is false and the condition holds; with load date plus due date it holds too, because the
        // due date is enough.
        if (c.vencimiento || c.cancelados || !c.carga) {
            // With these two flags the call leaves the SQL and its values in members of ctacte_.
            // They are copied right below because porIds calls the same method again and
            // overwrites them.
            p.sinOrden = p.soloConsulta = true;
            ctacte_.ResumenCtaFecha(p);
            const basLecturasCtaCte::Sql todo{ctacte_.strSQL, ctacte_.valoresSQL};
            const CargaGrillaCtaCte::Cifras cifras{{ctacte_.sumasSQL, ctacte_.valoresSumasSQL},
                                                   {ctacte_.cifrasSQL, ctacte_.valoresCifrasSQL},
                                                   {ctacte_.inicialSQL, ctacte_.valoresInicialSQL}};
            // Las filas por su id llevan el mismo saldo inicial, sin volver a leerlo.
            clsCtaCte::PedidoResumen conSaldo = p;
            conSaldo.saldoIni = ctacte_.saldoIniResumen;
            // carga_ may ask for rows long after Consultar has ended, when the user scrolls, so
            // the request is captured by value. A reference to p or conSaldo would point to a
            // variable that no longer exists.
            auto porIds = [this, conSaldo](const QList<qint64>& ids) {
                clsCtaCte::PedidoResumen q = conSaldo;
                q.ids = ids;
                ctacte_.ResumenCtaFecha(q);
                return basLecturasCtaCte::Sql{ctacte_.strSQL, ctacte_.valoresSQL};
            };
            saldos = carga_->CargarPorClaves(todo, cifras, porIds, ocultas, corrida, pedidoOrden);
            // Returned to normal because p may be used again just below: if the load by keys gave
            // no result, the statement is read whole and needs its order and its rows.
            p.sinOrden = p.soloConsulta = false;
        }
        if (!saldos) resumen = ctacte_.ResumenCtaFecha(p);
        // Lo abierto de la solapa de cobranzas se lee cuando se la muestra.
        FgrCP->SetRows(std::min(1, FgrCP->Rows()));
        fgFP->hide();
        FgrCP->show();
        chkEfe->setChecked(false);
    }
    // The unified statement does not load the open items of the collections tab, so they are not
    // left pending. The cheques are, in both cases.
    c.abiertosPendientes = !unificado;
    c.chequesPendientes = true;
    // Keeps the title row if there is one and drops the rest, so cheques of the previous party are
    // not visible before CompletarConsulta runs. The minimum avoids adding a row to a grid that
    // has none.
    for (Grilla* g : {FgrCheques, fgrChequesProp, fgrChequesRechazados}) g->SetRows(std::min(1, g->Rows()));
    if (!saldos) {
        // An account without movements in the period has no row from which to take the initial
        // balance, so it is read on its own. Switching the flag off afterwards tells Cargar to use
        // that figure.
        if (corrida.inicialDeLasFilas && resumen.RecordCount() == 0) {
            // Sin parte elegida no hay saldo inicial (la cuenta 0 sería la de todas las partes).
            if (c.cliente != 0 && c.cuenta != 0) {
                Recordset r = ctacte_.getSaldoInicial(c.cuenta, c.desde, 0, QString(), false);
                corrida.inicial = r.RecordCount() > 0 ? Importe::Desde(r.Valor(1)) : Importe();
            }
            corrida.inicialDeLasFilas = false;
        }
        saldos = carga_->Cargar(resumen, ocultas, corrida);
    }
    const CargaGrillaCtaCte::Saldos& s = *saldos;
    // The agreement layout has one more column at the start, and its 1000 comes out of the detail,
    // which drops from 3480 to 2480. A width of 0 hides the last column. The loop stops at the
    // shorter of the two counts, so a statement with fewer columns is also accepted.
    const std::vector<int> anchos = convenios_ ? std::vector<int>{1000, 1000, 2480, 300, 400, 700, 1350, 1350, 1200, 1000, 0}
                                               : std::vector<int>{1000, 3480, 300, 400, 700, 1150, 1150, 1200, 1000, 0};
    for (size_t k = 0; k < anchos.size() && int(k) < fgrData->Cols(); ++k) fgrData->SetColWidth(int(k), anchos[k]);
    // "Monto Seleccionado" vuelve a cero, escrito como los importes que muestra después ("0.00").
    if (!convenios_) TxtData(13)->setText(Importe().Formato());
    MostrarCifras(s);
    Figuras();
    SSTab->setCurrentIndex(0);
    // La rotación de crédito muestra el total de los cheques recibidos: con su panel, enseguida.
    if (Opcion(QStringLiteral("optCreditRotation"))) CompletarConsulta();
}

// The overdue balance is not read but derived: with a final balance of 1,500.00 and 400.00 yet to
// fall due, it shows 1,100.00. Called by Consultar and also by carga_ when it corrects the figures
// after the load.
void FrmCtaCteFechas::MostrarCifras(const CargaGrillaCtaCte::Saldos& s) {
    TxtData(3)->setText(s.inicial.Formato());
    TxtData(5)->setText(s.final.Formato());
    TxtData(2)->setText((s.final - s.aVencer).Formato());
    TxtData(4)->setText(s.aVencer.Formato());
    TxtData(10)->setText(s.convenios.Formato());
}

// Figures that do not come from the statement rows. They use consulta_, so it must be filled
// first; the start of the period does not affect them.
void FrmCtaCteFechas::Figuras() {
    const ConsultaCtaCte& c = consulta_;
    if (convenios_) {
        const auto [dolares, pesos] = clsCtaCte::GetFacturasFuturo(c.cliente);
        TxtData(11)->setText(dolares.Formato());
        TxtData(15)->setText(pesos.Formato());
        TxtData(16)->setText(clsCtaCte::GetFletesPendientes(c.cliente).Formato());
    }
    if (!Opcion(QStringLiteral("optNoPendingToInvoice")))
        TxtData(8)->setText(clsCtaCte::GetPendienteFacturar(c.cliente, c.hasta).Formato());
}

// Can be called as often as needed: each part runs once per Consultar, guarded by its flag. The
// flag is lowered before reading, so a failed read is not repeated at each change of tab and waits
// for the next query.
void FrmCtaCteFechas::CompletarConsulta() {
    ConsultaCtaCte& c = consulta_;
    if (c.abiertosPendientes) {
        c.abiertosPendientes = false;
        CursorEspera espera;
        // The start date is fixed and not that of the screen, so that items left open before the
        // chosen period also appear for collection. The end date is still the one from the query.
        Recordset abiertos = ctacte_.GetResumenCtaCancela(c.cliente, QDate(2000, 1, 1), c.hasta, 0, c.vencido, c.aVencer, c.filtro, c.seccion,
                                                          c.vencimiento, c.cancelados, c.vencido, c.aVencer, c.carga, c.dolar, true);
        basFunciones::Sn_CargarGrilla(*FgrCP, abiertos, QStringLiteral("ctacteid,TipoComprobanteId,saldoini"));
        FormatearImportesCtaCte(*FgrCP);
        if (!convenios_) {
            const int anchosCP[] = {3000, 300, 400, 700, 1150, 1150, 1200, 1000, 0};
            // The widths start at column 1 and column 0 keeps its own, hence the k - 1. The limit
            // of 9 matches the nine values of the array.
            for (int k = 1; k <= 9 && k < FgrCP->Cols(); ++k) FgrCP->SetColWidth(k, anchosCP[k - 1]);
        }
    }
    if (c.chequesPendientes) {
        c.chequesPendientes = false;
        CursorEspera espera;
        // Los cheques de la parte, cada grilla con sus anchos.
        const std::vector<int> anchos{1000, 2300, 3250, 1000, 1000, 1250, 500};
        CargarCheques(*FgrCheques, ctacte_.GetCheques(c.cuenta, c.desde, c.hasta, true, 0, QString()), anchos,
                      QStringLiteral("Promedio días de cheques"));
        CargarCheques(*fgrChequesProp, ctacte_.GetCheques(c.cuenta, c.desde, c.hasta, false, 0, QString()), anchos,
                      QStringLiteral("Promedio de días cheques"));
        CargarCheques(*fgrChequesRechazados, ctacte_.GetChequesDevueltos(c.cuenta, c.desde, c.hasta, true, 0, QString()),
                      {1000, 2300, 3250, 1000, 1000, 1250}, QString());
        if (Opcion(QStringLiteral("optCreditRotation"))) {
            Importe total;
            // Searched from the bottom because CargarCheques appends the totals last: the row with
            // the average, if present, comes after "Total". With no cheques there is no such row
            // and the amount stays at zero.
            for (int r = FgrCheques->Rows() - 1; r >= 1 && FgrCheques->Cols() > 5; --r)
                if (FgrCheques->TextMatrix(r, 2) == QLatin1String("Total")) {
                    total = ImporteCeldaCtaCte(FgrCheques->TextMatrix(r, 5));
                    break;
                }
            rotacion_[1]->setText(total.Formato());
        }
    }
}

void FrmCtaCteFechas::CargarCheques(Grilla& g, Recordset rs, const std::vector<int>& anchos, const QString& promedio) {
    basFunciones::Sn_CargarGrilla(g, rs, QStringLiteral("MovCajaId"), QString(), 0, false, true);
    for (size_t c = 0; c < anchos.size() && int(c) < g.Cols(); ++c) g.SetColWidth(int(c), anchos[c]);
    // Counted before the total rows are added, because it is the divisor of the average. A grid
    // with only titles leaves on the next line, so there is no division by zero, and the six
    // columns required there cover the title in column 2 and the amount in column 5.
    const int filas = g.Rows() - 1;
    if (filas <= 0 || g.Cols() < 6) return;
    // El total de la grilla y, en recibidos y entregados, el promedio de días (parte entera).
    Importe total;
    qint64 dias = 0;
    for (int r = 1; r <= filas; ++r) {
        const Importe i = ImporteCeldaCtaCte(g.TextMatrix(r, 5));
        g.SetTextMatrix(r, 5, i.Formato());
        total += i;
        if (!promedio.isEmpty() && g.Cols() > 6) dias += g.TextMatrix(r, 6).trimmed().toLongLong();
    }
    // Adds a shaded bold row with a title in column 2 and one value. The cells are sized to the
    // grid, so col must be an existing column; the call for column 6 checks that first.
    auto agregar = [&g](const QString& titulo, int col, const QString& valor) {
        QStringList celdas;
        for (int c = 0; c < g.Cols(); ++c) celdas << QString();
        celdas[2] = titulo;
        celdas[col] = valor;
        g.AgregarFila(celdas);
        const int r = g.Rows() - 1;
        g.SetRangoBackColor(r, 0, r, g.Cols() - 1, FondoTotalesCtaCte);
        g.SetRangoFontBold(r, 1, r, std::min(6, g.Cols() - 1), true);
    };
    agregar(QStringLiteral("Total"), 5, total.Formato());
    // Whole-number division: three cheques of 10, 15 and 21 days add up to 46 and show 15. An
    // empty promedio, as for rejected cheques, leaves this row out.
    if (!promedio.isEmpty() && g.Cols() > 6) agregar(promedio, 6, dias == 0 ? QStringLiteral("0") : QString::number(dias / filas));
}

qint64 FrmCtaCteFechas::IdFila(int fila) {
    // The row may be on the grid with its cells still unwritten, so it is requested before
    // reading. The result is 0 for the title row or a grid without the id column, and the callers
    // that test it take 0 as "nothing to act on".
    carga_->Asegurar(fila, fila);
    const int c = Columna(QStringLiteral("ctacteid"));
    return c < 0 || fila < 1 ? 0 : fgrData->TextMatrix(fila, c).trimmed().toLongLong();
}

// For edits made one after another down the list. The position is noted before Consultar rebuilds
// the grid, and the rows from the top one to the current one are written before returning to them.
// The current row is restored only if it still exists, since the change may have taken rows out of
// the statement.
void FrmCtaCteFechas::RefrescarEnLugar() {
    const int arriba = fgrData->TopRow();
    const int fila = fgrData->Row();
    Consultar();
    carga_->Asegurar(arriba, fila);
    fgrData->SetTopRow(arriba);
    if (fila < fgrData->Rows()) fgrData->SetRow(fila);
}

void FrmCtaCteFechas::CompletarGrilla() { carga_->Completar(); }
int FrmCtaCteFechas::FilasEscritas() const { return carga_->Escritas(); }

// ---------------------------------------------------------------- la grilla del resumen

bool FrmCtaCteFechas::ClaveSupervisor() { return basFunciones::PedirClaveSupervisor(this, 0); }

// Callers go straight on to the change after this call, so they count on it not returning when the
// right is missing.
void FrmCtaCteFechas::ExigirModificar() const { basUsuarios::ExigirDerecho(QStringLiteral("modificar la cuenta corriente"), this); }

// The column decides the action. With agreements there is one more column at the start, so the
// detail is 2 instead of 1 and the due date 9 instead of 8; columns 15 and 16 have an action only
// in that layout. A column without an enabled edit reprints the voucher.
void FrmCtaCteFechas::DobleClicResumen() {
    const int fila = fgrData->Row(), col = fgrData->Col();
    const bool pago = Opcion(QStringLiteral("optPaymentDateEdit")), vence = Opcion(QStringLiteral("optDueDateEdit"));
    const bool descripcion = Opcion(QStringLiteral("optDescriptionEdit")) &&
                             NumerosOpcion(QStringLiteral("optDescriptionEdit"), QStringLiteral("usuario"), QStringLiteral("4"))
                                 .contains(qint64(Sistema().UsuarioId));
    if (fila < 1 || IdFila(fila) == 0) return;
    // Los cambios de la fila piden poder modificar al usuario que ingresó ahora; reimprimir, no.
    const bool cambia = (pago && col == 14) || (vence && col == (convenios_ ? 9 : 8)) || (convenios_ && (col == 15 || col == 16)) ||
                        (descripcion && col == (convenios_ ? 2 : 1)) ||
                        (Opcion(QStringLiteral("optRateEditOnAmount")) && (col == 5 || col == 6));
    // The condition above must list the same cases as the dispatch below. An edit added to one and
    // not to the other would either run without the right being checked or demand it for a
    // reprint.
    if (cambia) ExigirModificar();
    if (pago && col == 14) return CambiarFechaPago(fila);
    if (vence && col == (convenios_ ? 9 : 8)) return CambiarVencimiento(fila);
    if (convenios_ && col == 15) return CambiarCancelacion(fila);
    if (descripcion && convenios_ && col == 2) return CambiarDetalle(fila, true);
    if (descripcion && !convenios_ && col == 1) return CambiarDetalle(fila, false);
    if (convenios_ && col == 16) return CambiarConvenio(fila);
    if (Opcion(QStringLiteral("optRateEditOnAmount")) && (col == 5 || col == 6)) return CambiarCotizacionFila(fila);
    Reimprimir(fila);
}

void FrmCtaCteFechas::CambiarFechaPago(int fila) {
    if (!ClaveSupervisor()) return;
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la nueva fecha de pago"));
    bool ok = false;
    const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
    // Only text that was accepted and cannot be read as a date stops here. An empty answer is not
    // an error in this method: it goes on and removes the payment date.
    if (r.aceptado && !r.texto.trimmed().isEmpty() && !ok) {
        Dialogos::Mensaje(QStringLiteral("Fecha mal ingresada"), Dialogos::Exclamacion);
        return;
    }
    // Sin fecha (también si se cancela la pregunta) la fila deja de estar cancelada.
    clsCtaCte::CambiarFechaPago(IdFila(fila), ok ? std::optional<QDate>(fecha) : std::nullopt);
    Consultar();
}

void FrmCtaCteFechas::CambiarVencimiento(int fila) {
    if (!ClaveSupervisor()) return;
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la nueva fecha de vencimiento"));
    // Unlike the payment date, a due date cannot be removed: cancelling or leaving it empty
    // changes nothing.
    if (!r.aceptado || r.texto.trimmed().isEmpty()) return;
    bool ok = false;
    const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok) {
        Dialogos::Mensaje(QStringLiteral("Fecha mal ingresada"), Dialogos::Exclamacion);
        return;
    }
    clsCtaCte::CambiarVencimiento(IdFila(fila), fecha);
    Consultar();
}

void FrmCtaCteFechas::CambiarCancelacion(int fila) {
    // Blank converts to 0 like a written zero, so a row without a mark counts as pending and the
    // question offers to cancel it.
    const bool cancelar = fgrData->TextMatrix(fila, 15).trimmed().toLongLong() == 0;
    if (Dialogos::Mensaje(QStringLiteral("Cambia el estado del comprobante a ") +
                              (cancelar ? QStringLiteral(" Cancelado") : QStringLiteral(" Pendiente")) + QLatin1Char('?'),
                          Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // Asked once per window and then reused, so a run of vouchers can be marked without typing the
    // date each time. It is stored only after it has been read correctly, so a bad date is asked
    // for again. To use another date the window has to be reopened.
    if (!fechaCancelacion_.isValid()) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la fecha de cancelación"), QStringLiteral("Fecha Cancelación"),
                                                               Formato::Fecha(Entorno::Ahora().date()));
        bool ok = false;
        const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
        if (!r.aceptado || !ok) {
            Dialogos::Mensaje(QStringLiteral("Fecha mal ingresada"), Dialogos::Exclamacion);
            return;
        }
        fechaCancelacion_ = fecha;
    }
    clsCtaCte::CambiarCancelado(IdFila(fila), cancelar, fechaCancelacion_);
    RefrescarEnLugar();
}

void FrmCtaCteFechas::CambiarDetalle(int fila, bool conSupervisor) {
    if (conSupervisor && !ClaveSupervisor()) return;
    const int col = convenios_ ? 2 : 1;
    // Offers the current text for correction. Accepting it empty does write an empty description;
    // only cancelling leaves the row as it was.
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la nueva descripción"), QString(), fgrData->TextMatrix(fila, col));
    if (!r.aceptado) return;
    clsCtaCte::CambiarDetalle(IdFila(fila), r.texto);
    RefrescarEnLugar();
}

void FrmCtaCteFechas::CambiarConvenio(int fila) {
    // The password is remembered for the life of the window, so several rows can be changed with
    // one authorization. The other edits that need it ask each time.
    if (!supervisorConvenio_) {
        if (!ClaveSupervisor()) return;
        supervisorConvenio_ = true;
    }
    // The mark may reach the grid as a number or as the word "True", so both forms are accepted.
    // Blank, 0 and other words count as not assigned.
    const bool convenio = fgrData->TextMatrix(fila, 16).trimmed().toLongLong() != 0 ||
                          fgrData->TextMatrix(fila, 16).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (Dialogos::Mensaje(QStringLiteral("Este comprobante ") + (convenio ? QString() : QStringLiteral("no")) +
                              QStringLiteral(" esta asignado a un Convenio. Modifica?"),
                          Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    clsCtaCte::CambiarConvenio(IdFila(fila), !convenio);
    RefrescarEnLugar();
}

void FrmCtaCteFechas::CambiarCotizacionFila(int fila) {
    const qint64 id = IdFila(fila);
    // Loads the movement so that the question can offer its present rate, and leaves if it no
    // longer exists.
    if (!ctacte_.GetByKey(id)) return;
    const Dialogos::ResultadoEntrada r =
        Dialogos::Entrada(QStringLiteral("Ingrese la cotización para este movimiento"), QStringLiteral("Cotizacion"),
                          Formato::Texto(QVariant::fromValue(Importe::Desde(ctacte_.Campos(QStringLiteral("Cotizacion"))))));
    if (!r.aceptado) return;
    const std::optional<Importe> cotizacion = CotizacionEscritaCtaCte(r.texto);
    if (!cotizacion) {
        Dialogos::Mensaje(QStringLiteral("Debe ingresar un valor numerico"), Dialogos::Exclamacion);
        return;
    }
    // Changes the rate of this row alone; CotizacionComprobante is the one that works on the
    // voucher. The statement is not queried again here.
    clsCtaCte::CambiarCotizacion(id, *cotizacion);
}

void FrmCtaCteFechas::Reimprimir(int fila) {
    const int colDetalle = Columna(QStringLiteral("Detalle"));
    const bool companera = colDetalle >= 0 && fgrData->TextMatrix(fila, colDetalle).contains(QLatin1Char('*')) &&
                           !Opcion(QStringLiteral("optNoCompanionReprint"));
    const qint64 id = IdFila(fila);
    // An asterisk in the detail sends the lookup through GetByKey1 instead of GetByKey, unless
    // optNoCompanionReprint is on. GetComprobante then works on the record just loaded, so it must
    // not be called when the lookup fails.
    if (companera ? ctacte_.GetByKey1(id) : ctacte_.GetByKey(id)) ctacte_.GetComprobante();
}

void FrmCtaCteFechas::ReimprimirRechazado() {
    // La fila del cheque rechazado lleva el comprobante de caja que lo registró (columna oculta).
    Grilla& g = *fgrChequesRechazados;
    const int fila = g.Row(), col = ColumnaTituloCtaCte(g, QStringLiteral("MovCajaId"));
    if (fila < 1 || col < 0) return;
    const qint64 movCajaId = g.TextMatrix(fila, col).trimmed().toLongLong();
    if (movCajaId == 0) return;
    const clsCtaCte::RutinaImpresion* f = clsCtaCte::RutinasImpresion().Buscar(QStringLiteral("clsCajas.GetComprobante"));
    // The routine is found by name, so this window does not depend on the cash module. Both a
    // missing entry and an entry without a function end in the message.
    if (!f || !*f) {
        Dialogos::Mensaje(clsCtaCte::ReimpresionNoDisponible, Dialogos::Informacion);
        return;
    }
    (*f)({movCajaId, false});
}

void FrmCtaCteFechas::TeclaResumen(int& tecla, int) {
    // The codes are the Windows ones, where F1 is 112: F11 is 111 + 11 = 122. The key is set to 0
    // for the handled ones, even if their option is off or there is nothing to search for, so the
    // grid does not act on them as well.
    switch (tecla) {
    case 122: Buscar(true); break;                       // F11
    case 114: if (!textoBuscado_.isEmpty()) Buscar(false); break;   // F3
    case 123: Aplicaciones(); break;                     // F12
    case 118: if (Opcion(QStringLiteral("optRowDocuments"))) Documentos(); break;   // F7
    case 121: CotizacionComprobante(); break;            // F10
    case 119: if (alF8 && fgrData->Row() >= 1) alF8(fgrData->Row()); break;          // F8
    default: return;
    }
    tecla = 0;
}

void FrmCtaCteFechas::Buscar(bool desdeArriba) {
    if (desdeArriba) {
        // Forgotten before asking, so after a cancelled question F3 has nothing to repeat.
        textoBuscado_.clear();
        const int col = std::max(0, fgrData->Col());
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el valor buscado en ") + fgrData->TextMatrix(0, col));
        if (!r.aceptado || r.texto.isEmpty()) return;
        textoBuscado_ = r.texto;
    }
    // Rows are written as they come into view, and the search compares cell text. Without
    // completing the grid first, matches further down would go unnoticed.
    CompletarGrilla();
    const int col = std::max(0, fgrData->Col());
    const QString titulo = fgrData->TextMatrix(0, col);
    const bool importe = titulo.compare(QLatin1String("Debe"), Qt::CaseInsensitive) == 0 || titulo.compare(QLatin1String("Haber"), Qt::CaseInsensitive) == 0;
    auto coincide = [&](int r) {
        QString t = fgrData->TextMatrix(r, col);
        // Amounts are shown with thousands separators but are usually typed without them: "1234"
        // finds "1,234.50" because the cell is compared as "1234.50". Other columns are compared
        // as they are, with upper and lower case told apart.
        if (importe) t.remove(QLatin1Char(','));
        return t.contains(textoBuscado_, Qt::CaseSensitive);
    };
    const int ultima = fgrData->Rows() - 1;
    std::vector<std::pair<int, int>> tramos;
    if (desdeArriba) tramos = {{1, ultima}};
    else tramos = {{fgrData->Row() + 1, ultima}, {1, ultima}};
    for (const auto& [desde, hasta] : tramos)
        for (int r = std::max(1, desde); r <= hasta; ++r)
            if (coincide(r)) {
                fgrData->SetRow(r);
                fgrData->SetTopRow(r);
                return;
            }
    Dialogos::Mensaje(QStringLiteral("No se encuentra el valor ingresado"), Dialogos::Informacion);
}

void FrmCtaCteFechas::Aplicaciones() {
    if (fgrData->Row() < 1 || ClienteId() == 0) return;
    // Uses the dates on screen, not those kept in consulta_; a change of date has already emptied
    // the statement, so both agree while there are rows to stand on.
    Recordset rs = ctacte_.GetAplicacionesCuenta(ClienteId(), NroCtaCte(), DTPData(0)->date(), DTPData(1)->date());
    if (rs.RecordCount() == 0) return;
    basFunciones::Sn_CargarGrilla(*fgrAplicacion, rs);
    FormatearImportesCtaCte(*fgrAplicacion);
    fgrAplicacion->SetColWidth(1, 3500);
    fgrAplicacion->SetColWidth(2, 2000);
    fraaplicacion->show();
    fraaplicacion->raise();
}

void FrmCtaCteFechas::Documentos() {
    const qint64 id = IdFila(fgrData->Row());
    if (id == 0 || !ctacte_.GetByKey(id)) return;
    const QString documento = Formato::Texto(ctacte_.Campos(QStringLiteral("Documento"))).trimmed();
    if (!documento.isEmpty()) {
        // El visor del escritorio o el programa que el usuario eligió; si ninguno abre, se le pide uno.
        QString programa = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("PathAcrobat")).trimmed();
        // The configured program is tried first, then the desktop viewer. With no program
        // configured this first call already goes to the desktop, which is why the next line asks
        // whether there was one before trying again.
        if (AbridorCtaCte()(programa, documento)) return;
        if (!programa.isEmpty() && AbridorCtaCte()(QString(), documento)) return;
        Dialogos::Mensaje(QStringLiteral("Debe buscar la ruta del programa para abrir los archivos pdf."), Dialogos::Informacion);
        programa = Dialogos::Archivo(QStringLiteral("Programa para abrir los archivos pdf"));
        if (programa.trimmed().isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("Debe seleccionar el programa para abrir los archivos pdf."), Dialogos::Exclamacion);
            return;
        }
        // Stored before it is tried, so the next F7 starts from this choice.
        basGeneral::FG_GrabarOpcion(QStringLiteral("Rutas"), QStringLiteral("PathAcrobat"), programa);
        if (!AbridorCtaCte()(programa, documento))
            Dialogos::Mensaje(QStringLiteral("Debe seleccionar el programa para abrir los archivos pdf."), Dialogos::Exclamacion);
        return;
    }
    if (Dialogos::Mensaje(QStringLiteral("No hay documentos asociados. Carga Documento?"), Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // Viewing a document does not need the right to modify; attaching one does, so it is checked
    // only from this point on.
    ExigirModificar();
    const QString origen = Dialogos::Archivo(QStringLiteral("Documento"), QString(), QStringLiteral("Documentos PDF (*.pdf)|*.pdf"));
    if (origen.trimmed().isEmpty()) return;
    const qint64 asiento = ctacte_.Campos(QStringLiteral("NroAsiento")).toLongLong();
    // The file is named after the entry number. With 0 the documents of unrelated movements would
    // share one name and replace each other.
    if (asiento == 0) {
        Dialogos::Mensaje(QStringLiteral("El movimiento no tiene número de asiento"), Dialogos::Exclamacion);
        return;
    }
    // Las filas de un asiento comparten el archivo: se llama como el asiento.
    const QDir carpeta(basGeneral::RutaLocal(Formato::Texto(Sistema().Campos(QStringLiteral("RutaArchivos"))).trimmed()));
    if (!carpeta.exists() && !QDir().mkpath(carpeta.absolutePath()))
        throw ErrorErp::Negocio(QStringLiteral("No se puede crear la carpeta de los documentos %1").arg(carpeta.absolutePath()));
    const QString destino = carpeta.absoluteFilePath(QString::number(asiento) + QStringLiteral(".pdf"));
    // If the user picks the file that is already in place, removing the destination would delete
    // the source as well. Comparing absolute paths avoids it, and then only the path stored in the
    // row is updated.
    if (QFileInfo(origen).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
        // QFile::copy does not overwrite an existing file, so the old one has to go first. A
        // failure in this step or in the copy throws before the row is changed.
        if (QFile::exists(destino) && !QFile::remove(destino))
            throw ErrorErp::Negocio(QStringLiteral("No se puede reemplazar el documento %1").arg(destino));
        if (!QFile::copy(origen, destino)) throw ErrorErp::Negocio(QStringLiteral("No se puede copiar el documento %1 a %2").arg(origen, destino));
    }
    // Comes last, so the row points to the document only once the file is in its folder.
    clsCtaCte::CambiarDocumento(id, QDir::toNativeSeparators(destino));
}

void FrmCtaCteFechas::CotizacionComprobante() {
    const qint64 id = IdFila(fgrData->Row());
    if (id == 0) return;
    ExigirModificar();
    // The user's right is checked before the password, so a supervisor is not called for a user
    // who could not go on anyway.
    if (!ClaveSupervisor()) return;
    if (!ctacte_.GetByKey(id)) return;
    const Dialogos::ResultadoEntrada r =
        Dialogos::Entrada(QStringLiteral("Ingrese la nueva cotizacion"), QStringLiteral("Cotizacion"),
                          Formato::Texto(QVariant::fromValue(Importe::Desde(ctacte_.Campos(QStringLiteral("Cotizacion"))))));
    if (!r.aceptado) return;
    const std::optional<Importe> cotizacion = CotizacionEscritaCtaCte(r.texto);
    if (!cotizacion) {
        Dialogos::Mensaje(QStringLiteral("Debe ingresar un valor numerico"), Dialogos::Exclamacion);
        return;
    }
    // Receives no id: it acts on the movement that GetByKey left loaded in ctacte_, so no other
    // lookup on that object may come in between.
    ctacte_.CambiarCotizacionComprobante(*cotizacion);
    Dialogos::Mensaje(QStringLiteral("Operacion realizada"), Dialogos::Informacion);
}
