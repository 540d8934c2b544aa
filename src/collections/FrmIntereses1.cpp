/*
 * Finds clients with overdue documents, shows the interest on each document and turns the chosen
 * interest into one new debit document. Consultar fills the upper grid with clients, a double
 * click there fills the lower grid with that client's documents and a totals row, and Generar
 * bills the ticked ones. The two grids are the working state: Generar takes the client and rate
 * from the current upper row and the amounts from the lower grid, so both must belong to the same
 * client. clsFacturador does the calculation and creates the document, while this code supplies
 * the request and the callbacks that create and remove its articles.
 */
#include "collections/FrmIntereses1.h"
#include "core/sesion/basUsuarios.h"
#include "accounts/clsCtaCte.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmIntereses1"), [] { return new FrmIntereses1(); });
}

namespace {

const QString NombreIntereses1 = QStringLiteral("FrmIntereses1");
// Interest articles are numbered upwards from here, and Generar refuses to reach
// CodigoInteresAgotado. That leaves 999100000 to 999999998, or 899,999 codes.
constexpr qint64 PrimerCodigoInteres = 999100000;
constexpr qint64 CodigoInteresAgotado = 999999999;
// These counts drive the loops over the title arrays, so a column added to a grid needs both a
// title and a new count. ColsFG2Interes also sizes the totals row.
constexpr int ColsFG1Interes = 11;
constexpr int ColsFG2Interes = 17;

// Twips to whole pixels at 15 to one, remainder dropped: 11850 gives 790.
int PxInt(int twips) { return twips / 15; }
void UbicarInt(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    w->setGeometry(PxInt(izq), PxInt(arriba), PxInt(ancho), PxInt(alto));
}

// Un importe de la grilla como número ("," de miles fuera); `ok` falso si no lo es.
Importe CeldaImporte(const QString& texto, bool* ok = nullptr) {
    bool bien = false;
    const Importe i = Formato::LeerNumero(texto, &bien);
    // Blank text is refused here whatever LeerNumero makes of it. Callers that only add up ignore
    // `ok` and get zero, which leaves their sum unchanged; Generar and FG2_DblClick ask for it, to
    // tell a real 0 from a cell that is not a number.
    bien = bien && !texto.trimmed().isEmpty();
    if (ok) *ok = bien;
    return bien ? i : Importe();
}

// Un total de la fila de totales al armarla: en centavos, "#######0.00" (sin separador de miles).
QString TotalInteres(const Importe& i) { return i.Centavos().Texto(2); }
// El total después de tildar o destildar: el número llano, sin separador de miles ni ceros de más.
QString TotalInteresLlano(const Importe& i) { return Formato::Texto(QVariant::fromValue(i)); }

// The text box shows a name while its "Tag" property carries the id as text. A missing or
// non-numeric tag reads as 0, which means nothing chosen.
qint64 Tag(const QLineEdit* t) { return t->property("Tag").toString().trimmed().toLongLong(); }

} // namespace

// Form_Load fills the controls that ArmarControles creates, so the order is fixed. The window
// deletes itself when closed.
FrmIntereses1::FrmIntereses1(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreIntereses1);
    setWindowTitle(QStringLiteral("Cálculo de Intereses"));
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        ArmarControles();
        Form_Load();
    }
    ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".Form_Load"))
}

FrmIntereses1::~FrmIntereses1() { CerrarEspera(); }

QString FrmIntereses1::TextoAyuda() {
    return QStringLiteral(
        "1- Presione Consultar para ver y calcular los intereses de los Clientes cuyo comprobantes vencen en el rango de fechas indicado\n\n"
        "2- Una vez visualizados en la grilla de la derecha, haga doble click sobre el cliente que quiere generar el débito\n\n"
        "3- Los datos de los comprobantes vencidos se mostrarán en la grilla de abajo\n\n"
        "4- Seleccione que tipo de comprobante quiere generar (Nota Débito o Mov. de Salida)\n\n"
        "5- Presione Generar para que el sistema confeccione el débito correspondiente\n\n"
        "6- Consulte en la cuenta corriente del cliente el comprobante generado\n\n"
        "Nota 1: Antes de Consultar, debe seccionar el tipo de alícuota de Iva. (21% por defecto)\n"
        "Nota 2: Antes de Generar, debe seccionar la cuenta contable de intereses para hacer el asiento\n"
        "Nota 3: Antes de Generar, puede destildar cualquier comprobante de la grilla de abajo para no generarle intereses\n");
}

// ---------------------------------------------------------------- controles

void FrmIntereses1::ArmarControles() {
    resize(PxInt(11850), PxInt(7515));
    auto* marco = new QGroupBox(this);
    UbicarInt(marco, 120, 60, 4800, 4200);
    auto etiqueta = [marco](const QString& texto, int arriba) {
        auto* l = new QLabel(texto, marco);
        UbicarInt(l, 120, arriba, 1300);
        return l;
    };
    etiqueta(QStringLiteral("Categoría"), 200);
    cmbCategorias_ = new QComboBox(marco);
    cmbCategorias_->setObjectName(QStringLiteral("CmbCatgorias"));
    UbicarInt(cmbCategorias_, 1450, 200, 3200);
    for (int i = 0; i < 2; ++i) {
        etiqueta(i == 0 ? QStringLiteral("Vence desde") : QStringLiteral("Vence hasta"), 600 + i * 400);
        dtp_[size_t(i)] = new QDateEdit(marco);
        dtp_[size_t(i)]->setObjectName(QStringLiteral("DTPData"));
        dtp_[size_t(i)]->setProperty("Index", i);
        dtp_[size_t(i)]->setDisplayFormat(Formato::FechaCorta);
        dtp_[size_t(i)]->setCalendarPopup(true);
        UbicarInt(dtp_[size_t(i)], 1450, 600 + i * 400, 1600);
    }
    // Index 0 is the client and index 1 the interest account. The event filter turns typing in
    // either box into a search, so the id in Tag comes from a picked record and not from typed
    // text.
    for (int i = 0; i < 2; ++i) {
        etiqueta(i == 0 ? QStringLiteral("Cliente") : QStringLiteral("Cta. Intereses"), 1400 + i * 400);
        txt_[size_t(i)] = new QLineEdit(marco);
        txt_[size_t(i)]->setObjectName(QStringLiteral("TxtData"));
        txt_[size_t(i)]->setProperty("Index", i);
        txt_[size_t(i)]->setProperty("Tag", QStringLiteral("0"));
        txt_[size_t(i)]->installEventFilter(this);
        UbicarInt(txt_[size_t(i)], 1450, 1400 + i * 400, 3200);
        // Emptying the box must also drop the id behind it; otherwise a client whose name was
        // wiped would still limit the query.
        connect(txt_[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            if (txt_[size_t(i)]->text().trimmed().isEmpty()) txt_[size_t(i)]->setProperty("Tag", QStringLiteral("0"));
        });
    }
    // Hidden boxes that receive the results of the searches. Both searches share them, which is
    // why Buscar clears them first.
    for (int i = 0; i < 4; ++i) {
        aux_[size_t(i)] = new QLineEdit(this);
        aux_[size_t(i)]->setObjectName(QStringLiteral("TxtAux%1").arg(i + 1));
        aux_[size_t(i)]->hide();
    }
    etiqueta(QStringLiteral("Alícuota IVA"), 2200);
    cmbIva_ = new QComboBox(marco);
    cmbIva_->setObjectName(QStringLiteral("Cmbiva"));
    UbicarInt(cmbIva_, 1450, 2200, 3200);
    const char* opciones[] = {"N. Débito", "Mov. Int", "Factura"};
    for (int i = 0; i < 3; ++i) {
        opt_[size_t(i)] = new QRadioButton(QString::fromUtf8(opciones[i]), marco);
        opt_[size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        UbicarInt(opt_[size_t(i)], 120 + i * 1500, 2650, 1450);
    }
    chkMisma_ = new QCheckBox(QStringLiteral("Calcula comp. S/Vencimientos"), marco);
    chkMisma_->setObjectName(QStringLiteral("ChkMismaFecha"));
    UbicarInt(chkMisma_, 120, 3050, 4400);
    const char* botones[] = {"Consultar", "Salir", "Genera ", "?"};
    // Slot of each button from left to right: Consultar 0, Genera 1, "?" 2 and Salir 3.
    const int posiciones[] = {0, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        cmd_[size_t(i)] = new QPushButton(QString::fromUtf8(botones[i]), marco);
        cmd_[size_t(i)]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        UbicarInt(cmd_[size_t(i)], 120 + posiciones[i] * 1150, 3550, 1100, 450);
    }
    lblInfo1_ = new QLabel(QStringLiteral("Obteniendo datos del XML..."), this);
    lblInfo2_ = new QLabel(QStringLiteral("Obteniendo datos del XML..."), this);
    lblInfo1_->setObjectName(QStringLiteral("lblInfo1"));
    lblInfo2_->setObjectName(QStringLiteral("lblInfo2"));
    UbicarInt(lblInfo1_, 120, 4300, 4800);
    UbicarInt(lblInfo2_, 5100, 4300, 6500);

    fg1_ = new Grilla(this);
    fg1_->setObjectName(QStringLiteral("FG1"));
    UbicarInt(fg1_, 5040, 120, 6690, 4100);
    // Other methods read this grid by column number: 0 is the client id and 4 the debit rate that
    // goes into the article names.
    fg1_->SetCols(ColsFG1Interes);
    fg1_->SetRows(1);
    const char* t1[] = {"Id", "Tilde", "Cuenta", "Cliente", "Tasa Déb.", "Tasa Créd.", "Saldo", "Crédito", "Días",
                        "Interés", "A favor"};
    for (int c = 0; c < ColsFG1Interes; ++c) fg1_->SetTextMatrix(0, c, QString::fromUtf8(t1[c]));
    fg1_->SetColHidden(0, true);
    fg1_->SetColHidden(1, true);
    // El nombre del cliente deja a la vista, al abrirse, la cuenta, las tasas y el saldo entero.
    fg1_->SetColWidth(3, 2100);

    fg2_ = new Grilla(this);
    fg2_->setObjectName(QStringLiteral("FG2"));
    UbicarInt(fg2_, 120, 4650, 11610, 2700);
    // Column positions matter beyond display: 0 is the document id, 1 the tick, 4, 5, 7 and 8
    // build the article name, and 10, 13 and 15 are totalled. Moving a column means changing
    // FG1_DblClick, FG2_Click, FG2_DblClick and Generar too.
    fg2_->SetCols(ColsFG2Interes);
    fg2_->SetRows(1);
    const char* t2[] = {"Id", "Tilde", "Fecha", "Vence", "Días", "Comprobante", "Letra", "Pto.", "Número", "Importe",
                        "Saldo", "Debe", "Haber", "Interés", "A favor", "Saldo + Int.", "Asiento"};
    for (int c = 0; c < ColsFG2Interes; ++c) fg2_->SetTextMatrix(0, c, QString::fromUtf8(t2[c]));
    fg2_->SetColHidden(0, true);
    fg2_->SetColWidth(1, 500);
    fg2_->SetColWidth(5, 1800);

    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        try { Consultar(); }
        ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".Command1_Click"))
    });
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    // The wait window is closed after the error handler, so an exception halfway through Generar
    // does not leave it on screen.
    connect(cmd_[2], &QPushButton::clicked, this, [this] {
        try { Generar(); }
        ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".Command3_Click"))
        CerrarEspera();
    });
    connect(cmd_[3], &QPushButton::clicked, this, [] { Dialogos::Mensaje(TextoAyuda(), Dialogos::Exclamacion); });
    connect(fg1_, &Grilla::Click, this, [this] { FG1_Click(); });
    connect(fg1_, &Grilla::DblClick, this, [this] {
        try { FG1_DblClick(); }
        ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".FG1_DblClick"))
    });
    connect(fg2_, &Grilla::Click, this, [this] { FG2_Click(); });
    connect(fg2_, &Grilla::DblClick, this, [this] {
        try { FG2_DblClick(); }
        ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".FG2_DblClick"))
    });
    // The interest was computed with the previous VAT rate, so the grids are emptied and the user
    // has to query again. The activated signal comes only from a user's choice, so setting the
    // index in Form_Load does not trigger it.
    connect(cmbIva_, qOverload<int>(&QComboBox::activated), this, [this] { LimpiarGrillas(); });
}

void FrmIntereses1::Form_Load() {
    basGeneral::CentrarFormulario(this);
    lblInfo1_->hide();
    lblInfo2_->hide();
    // Such an early start takes in every old due date, so the default query covers what fell due
    // up to today.
    dtp_[0]->setDate(QDate(1900, 1, 1));
    dtp_[1]->setDate(Entorno::Ahora().date());
    basFunciones::CargarConfigUsuario();
    basFunciones::Sn_CargarCombo(*cmbIva_, basConexiones::GetRsDatos(QStringLiteral("AFIPIVA"), QStringLiteral("AfipIvaId")));
    // Sorting the model orders the rates by their visible text, and the first one is then
    // selected. An empty list selects nothing.
    cmbIva_->model()->sort(0);
    cmbIva_->setCurrentIndex(cmbIva_->count() > 0 ? 0 : -1);
    txt_[0]->setProperty("Tag", QStringLiteral("0"));
    // Account 525 is offered as the interest account when the chart of accounts has it. If not,
    // the tag stays at 0 and Generar stops until the user picks one.
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM PlanCuentas WHERE CuentaContableId = 525"));
    if (!rs.Eof()) {
        txt_[1]->setProperty("Tag", QStringLiteral("525"));
        txt_[1]->setText(Formato::Texto(rs.Valor(0)));
    } else {
        txt_[1]->setProperty("Tag", QStringLiteral("0"));
        txt_[1]->clear();
    }
    basFunciones::Sn_CargarCombo(*cmbCategorias_, basConexiones::GetRsDatos(QStringLiteral("Categorias"), QStringLiteral("CategoriaId")), true);
    cmbCategorias_->setCurrentIndex(0);
    // "Mov. Int" is the default, which Generar turns into type "PS".
    opt_[1]->setChecked(true);
    // Sin la creación de comprobantes no hay con qué generar.
    cmd_[2]->setEnabled(clsFacturador::HayGeneraComprobante());
}

// ---------------------------------------------------------------- consulta

void FrmIntereses1::LimpiarGrillas() {
    // One row is the title row alone. The -1 matches no real row, so the next click on a client
    // counts as a change.
    fg1_->SetRows(1);
    fg2_->SetRows(1);
    filaFG1_ = -1;
}

void FrmIntereses1::Consultar() {
    LimpiarGrillas();
    // With no client chosen the tag gives 0, and a negative tag is raised to 0 as well.
    const qint64 cliente = std::max<qint64>(0, Tag(txt_[0]));
    const qint64 categoria = cmbCategorias_->currentData().toLongLong();
    clsFacturador f;
    // The third argument separates the two uses of this call: true here for the list of clients,
    // false in FG1_DblClick for the documents of one client.
    f.getintereses(dtp_[0]->date(), dtp_[1]->date(), true, cmbIva_->currentData().toLongLong(), chkMisma_->isChecked(),
                   cliente, categoria, *fg1_, false);
    if (fg1_->Rows() <= fg1_->FixedRows())
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
}

// Clicking a different client empties the lower grid, because Generar would otherwise pair the new
// client with the previous one's documents. Clicking the same row again keeps the documents and
// their ticks.
void FrmIntereses1::FG1_Click() {
    if (fg1_->Row() != filaFG1_) fg2_->SetRows(1);
    filaFG1_ = fg1_->Row();
}

void FrmIntereses1::FG1_DblClick() {
    const int fila = fg1_->Row();
    if (fila < 1 || fila >= fg1_->Rows()) return;
    // Recorded so that a later click on this same row does not wipe the detail loaded below.
    filaFG1_ = fila;
    clsFacturador f;
    f.getintereses(dtp_[0]->date(), dtp_[1]->date(), false, cmbIva_->currentData().toLongLong(), chkMisma_->isChecked(),
                   fg1_->TextMatrix(fila, 0).toLongLong(), 0, *fg2_, true);
    // With no documents there is no totals row either, so the grid holds just the titles or at
    // least three rows: titles, one item and the totals.
    if (fg2_->Rows() < 2) return;
    Importe t10, t13, t15;
    for (int r = 1; r < fg2_->Rows(); ++r) {
        t10 += CeldaImporte(fg2_->TextMatrix(r, 10));
        t13 += CeldaImporte(fg2_->TextMatrix(r, 13));
        t15 += CeldaImporte(fg2_->TextMatrix(r, 15));
    }
    // Cells outside the three totals stay blank. The blank id reads as 0, which makes FG2_DblClick
    // ignore this row.
    QStringList totales;
    for (int c = 0; c < ColsFG2Interes; ++c) totales << QString();
    totales[10] = TotalInteres(t10);
    totales[13] = TotalInteres(t13);
    totales[15] = TotalInteres(t15);
    fg2_->AgregarFila(totales);
    basFunciones::ColorearFila(*fg2_, QColor(64, 64, 64), QColor(255, 255, 255), true, fg2_->Rows() - 1);
}

// The last row is the totals, so items end one row before it: titles, four items and totals make 6
// rows and give 4. With fewer than three rows it gives 0, and a loop starting at 1 does not run.
int FrmIntereses1::UltimaFilaItem() const { return fg2_->Rows() >= 3 ? fg2_->Rows() - 2 : 0; }

// Only a click in the tick column of an item row counts; the titles and the totals row are left
// alone.
void FrmIntereses1::FG2_Click() {
    const int fila = fg2_->Row();
    if (fg2_->Col() != 1 || fila < 1 || fila > UltimaFilaItem()) return;
    const int tot = fg2_->Rows() - 1;
    const bool tildado = fg2_->TextMatrix(fila, 1).trimmed() != QStringLiteral("0");
    fg2_->SetTextMatrix(fila, 1, tildado ? QStringLiteral("0") : QStringLiteral("1"));
    // The totals are adjusted by the clicked row and not added up again. Unticking an item of
    // 25.50 under a total of 150.00 leaves 124.5, and ticking it again adds the same amount back.
    for (int c : {10, 13, 15}) {
        const Importe item = CeldaImporte(fg2_->TextMatrix(fila, c));
        const Importe total = CeldaImporte(fg2_->TextMatrix(tot, c));
        fg2_->SetTextMatrix(tot, c, TotalInteresLlano(tildado ? total - item : total + item));
    }
}

// A double click on the interest column edits the amount; on another column it opens the document.
// Rows without a positive id, such as the totals row, do nothing.
void FrmIntereses1::FG2_DblClick() {
    const int fila = fg2_->Row();
    if (fila < 1 || fila >= fg2_->Rows() || fg2_->TextMatrix(fila, 0).toLongLong() <= 0) return;
    if (fg2_->Col() == 13) {
        QString actual = fg2_->TextMatrix(fila, 13);
        // Asks again until the answer is a number of zero or more or the user cancels. A rejected
        // text is offered again, so it can be corrected without retyping it.
        for (;;) {
            const Dialogos::ResultadoEntrada r =
                Dialogos::Entrada(QStringLiteral("Ingrese el importe del interés"), QStringLiteral("Cambio de Interés"), actual);
            // Cancelar deja el interés como estaba.
            if (!r.aceptado) return;
            bool ok = false;
            const Importe i = CeldaImporte(r.texto, &ok);
            // Importe() is zero, so an interest of 0 is accepted while blank text, words and
            // negative numbers are not.
            if (ok && i >= Importe()) {
                fg2_->SetTextMatrix(fila, 13, i.Texto(2));
                return;
            }
            actual = r.texto;
        }
    }
    const qint64 id = fg2_->TextMatrix(fila, 0).toLongLong();
    // The routines are looked up by name in a registry and may be absent, in which case nothing
    // opens. GetComprobante runs only if GetByKey returned true for the same id.
    const auto& rutinas = clsCtaCte::RutinasImpresion();
    const auto* porClave = rutinas.Buscar(QStringLiteral("clsCtaCte.GetByKey"));
    const auto* comprobante = rutinas.Buscar(QStringLiteral("clsCtaCte.GetComprobante"));
    if (porClave && comprobante && (*porClave)({id}).toBool()) (*comprobante)({id});
}

// ---------------------------------------------------------------- búsquedas

bool FrmIntereses1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        for (int i = 0; i < 2; ++i) {
            if (o != txt_[size_t(i)]) continue;
            const QString tecla = static_cast<QKeyEvent*>(e)->text();
            // Keys without a printable character, such as Tab, Backspace or the arrows, keep their
            // normal effect. That lets the user empty the box, which resets its id.
            if (tecla.isEmpty() || !tecla.at(0).isPrint()) return false;
            try { Buscar(i, tecla); }
            ERP_MANEJAR(NombreIntereses1 + QStringLiteral(".TxtData_KeyPress"))
            return true;   // la tecla va a la búsqueda, no al cuadro
        }
    }
    return QWidget::eventFilter(o, e);
}

// Opens the search with the key just typed and stores the id picked in the box's tag. If no id
// comes back, the earlier tag stays.
void FrmIntereses1::Buscar(int indice, const QString& tecla) {
    // An id left from the previous search would look like a pick if the user leaves this one
    // without choosing.
    for (QLineEdit* a : aux_) a->clear();
    if (indice == 0) {
        clsClientes c;
        // The client search is given the visible box itself. The account search below writes to
        // hidden boxes, and its name is copied across only once an id has come back.
        c.FindNom(aux_[0], txt_[0], aux_[1], tecla, false, false);
        if (!aux_[0]->text().trimmed().isEmpty()) {
            txt_[0]->setProperty("Tag", aux_[0]->text().trimmed());
            c.GetByKey(aux_[0]->text().trimmed().toLongLong());
        }
        return;
    }
    ClsPlanCuentas pc;
    pc.Parametro(QStringLiteral("plancuentas"), QStringLiteral("cuentacontableid"));
    pc.FindNom(aux_[0], aux_[1], aux_[2], aux_[3], tecla);
    if (aux_[0]->text().trimmed().isEmpty()) return;
    txt_[1]->setProperty("Tag", aux_[0]->text().trimmed());
    txt_[1]->setText(aux_[1]->text());
}

// ---------------------------------------------------------------- generación

void FrmIntereses1::MostrarEspera(const QString& texto) {
    // At most one wait window exists: an earlier one is closed before espera_ is overwritten.
    CerrarEspera();
    espera_ = new QDialog(this, Qt::Tool | Qt::FramelessWindowHint);
    espera_->setObjectName(QStringLiteral("Espera"));
    auto* l = new QLabel(texto, espera_);
    (new QVBoxLayout(espera_))->addWidget(l);
    espera_->setModal(false);
    espera_->show();
    // The work that follows blocks the event loop, so pending events are processed now to let the
    // window be painted.
    QApplication::processEvents();
}

// May be called at any time and more than once, since clearing the pointer turns the next call
// into a no-op. Generar, its click handler and the destructor rely on that.
void FrmIntereses1::CerrarEspera() {
    if (!espera_) return;
    espera_->close();
    espera_->deleteLater();
    espera_ = nullptr;
}

// Checks the account and asks for confirmation, collects the ticked amounts, prepares the request
// with its article callbacks, creates the document and prints it. Up to the creation call nothing
// is written to the database, so the early returns have nothing to undo.
void FrmIntereses1::Generar() {
    basUsuarios::ExigirDerecho(QStringLiteral("generar intereses"), this);
    const qint64 cuenta = Tag(txt_[1]);
    if (txt_[1]->text().trimmed().isEmpty() || cuenta == 0) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar una cuenta contable de intereses para armar el asiento"), Dialogos::Critico);
        return;
    }
    if (Dialogos::Mensaje(QStringLiteral("Esta por generar un débito por intereses en cuenta corriente, continúa...?"),
                          Dialogos::SiNo | Dialogos::Pregunta | 256) != Dialogos::RespSi)
        return;
    // From here on each return has to close the wait window first.
    MostrarEspera(opt_[2]->isChecked() ? QStringLiteral("Generando Factura") : QStringLiteral("Generando Nota de Débito"));

    // Client and rate come from the current row of the upper grid. With no valid row the rate is
    // blank and the client id becomes 0.
    const int filaCliente = fg1_->Row();
    const bool hayCliente = filaCliente >= 1 && filaCliente < fg1_->Rows();
    const QString tasa = hayCliente ? fg1_->TextMatrix(filaCliente, 4).trimmed() : QString();
    const qint64 afipIva = cmbIva_->currentData().toLongLong();

    // Los montos se leen antes de escribir: un interés que no es número detiene todo.
    PedidoComprobante p;
    std::vector<int> filas;
    // Stops before the totals row and takes only ticked items. An empty lower grid yields no rows
    // and ends in the "No existen datos" message.
    for (int r = 1; r <= UltimaFilaItem(); ++r) {
        if (fg2_->TextMatrix(r, 1).trimmed() != QStringLiteral("1")) continue;
        bool ok = false;
        const Importe precio = CeldaImporte(fg2_->TextMatrix(r, 13), &ok);
        if (!ok) {
            CerrarEspera();
            Dialogos::Mensaje(QStringLiteral("El interés de la fila %1 no es un número").arg(r), Dialogos::Critico);
            return;
        }
        filas.push_back(r);
        // Prices are added in row order, and PasoInicial adds the article ids in the same order.
        // The lists are matched by position, so an article must not be skipped or moved in one of
        // them alone.
        p.ArtPre << precio;
    }
    if (filas.empty()) {
        CerrarEspera();
        Dialogos::Mensaje(QStringLiteral("No existen datos a liquidar"), Dialogos::Informacion);
        return;
    }

    // Los artículos de intereses son el primer paso de la transacción del comprobante: si el
    // comprobante no se graba (o el fisco lo rechaza) no queda ninguno.
    QStringList nombres;
    // Document type, point of sale, number, days and rate make the name: "Factura", "0003",
    // "00001204", 45 and 5 give "Interes Factura 3-1204 45DV 5%TM". Going through toLongLong drops
    // the leading zeros.
    for (int r : filas)
        nombres << QStringLiteral("Interes %1 %2-%3 %4DV %5%TM")
                       .arg(fg2_->TextMatrix(r, 5).trimmed(), QString::number(fg2_->TextMatrix(r, 7).toLongLong()),
                            QString::number(fg2_->TextMatrix(r, 8).toLongLong()), fg2_->TextMatrix(r, 4).trimmed(), tasa);
    // Captures copies, so it does not depend on Generar's locals when the creation of the document
    // calls it. For each name it inserts an article with its price and stock rows and adds one
    // entry to each article list of the request.
    p.PasoInicial = [nombres, afipIva, cuenta](PedidoComprobante& q) {
        const QDateTime corte(QDate(1999, 1, 1), QTime(0, 0));
        for (const QString& nombre : nombres) {
            // The highest code is read again for each article because the previous insert has
            // raised it. With none yet, MAX is null, reads as 0 and the first code is used; after
            // 999100007 comes 999100008.
            Recordset rs = basConexiones::GetRsT(
                QStringLiteral("SELECT MAX(Codigo) AS cod FROM ArticulosFac WHERE Codigo >= ?"), {PrimerCodigoInteres});
            const qint64 maximo = rs.Eof() ? 0 : rs.Valor(0).toLongLong();
            const qint64 codigo = maximo > 0 ? maximo + 1 : PrimerCodigoInteres;
            // Throwing, rather than returning, stops the document as well as the article.
            if (codigo >= CodigoInteresAgotado)
                throw ErrorErp::Negocio(QStringLiteral("No existen mas códigos disponeibles, cierre el facturador. Informe a su Proveedor de Sistema"));
            // The chosen interest account is set as both the sales and the purchase account of the
            // article, and the name is cut to 100 characters.
            basConexiones::Ejecutar(
                QStringLiteral("INSERT INTO ArticulosFac (Codigo, Nombre, afipivaid, seccionid, unidadid, impvenid, impcomid, movstock, "
                               "pideprecio, prebase, estado, formato, impuestointid, pendiente, CatalogoWEB) "
                               "VALUES (?, ?, ?, 0, 0, ?, ?, 'NO', 'SI', 0, 'N', '######0.00', 0, 0, 0)"),
                {codigo, nombre.left(100), afipIva, cuenta, cuenta});
            // The insert does not hand back the new id, so it is looked up by the code just
            // assigned.
            Recordset art = basConexiones::GetRsT(QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = ?"), {codigo});
            const qint64 id = art.Valor(0).toLongLong();
            // One price row for each sublist, all at zero: the amount to charge travels in ArtPre
            // and not in the price list.
            for (Recordset sl = basConexiones::GetRsT(QStringLiteral("SELECT ListaId, SubListaId FROM SubListas")); !sl.Eof(); sl.MoveNext())
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, "
                                                       "PorUtilidad, PreUnitario) VALUES (?, ?, ?, 0, 0, 0)"),
                                        {sl.Valor(0), sl.Valor(1), id});
            // One stock row for each warehouse, also at zero; the article is inserted with
            // movstock 'NO'.
            for (Recordset dp = basConexiones::GetRsT(QStringLiteral("SELECT DepositoId FROM DEPOSITOS")); !dp.Eof(); dp.MoveNext())
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkAnterior, StkActual, "
                                                       "StkPedido, FechaCorte) VALUES (?, ?, 0, 0, 0, ?)"),
                                        {id, dp.Valor(0), corte});
            // Every list gets exactly one entry per article to stay aligned with ArtPre. A
            // quantity of 1 makes the line amount equal to the interest, and the blank and zero
            // values mean that no pending document is referenced.
            q.ArtId << id;
            q.ArtCant << Importe(1);
            q.ArtPeso << Importe();
            q.ArtDto << Importe();
            q.TipoPte << QString();
            q.LetraPte << QString();
            q.SucursPte << 0;
            q.SubNumPte << 0;
            q.NumeroPte << 0;
        }
    };
    // Removes what PasoInicial inserted, using the ids it left in ArtId. Stock and price rows go
    // before the article they point to.
    p.DeshacerPasoInicial = [](const PedidoComprobante& q) {
        for (qint64 id : q.ArtId) {
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM StockFac WHERE ArticuloFacId = ?"), {id});
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM PreciosFac WHERE ArticuloFacId = ?"), {id});
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM ArticulosFac WHERE ArticuloFacId = ?"), {id});
        }
    };
    p.FPCtaCble << 0;
    p.FPCodigo << QString();
    p.FPImporte << Importe();
    // Anything other than debit note or invoice falls to "PS", the internal movement.
    const QString tipo = opt_[0]->isChecked() ? QStringLiteral("ND") : opt_[2]->isChecked() ? QStringLiteral("FC") : QStringLiteral("PS");
    const QDate hoy = Entorno::Ahora().date();
    p.Clienteid = hayCliente ? fg1_->TextMatrix(filaCliente, 0).toLongLong() : 0;
    p.FechaEmision = p.FechaVencimiento = p.FechaPerDesde = p.FechaPerHasta = hoy;
    p.TipoFacturaEmitir = tipo;
    clsFacturador f;
    // Con la autorización electrónica el comprobante maneja sus transacciones (la del fisco no
    // puede quedar dentro de una); si no, artículos y comprobante van en esta.
    const bool electronica = basFunciones::OpcionUsuario(64).trimmed() == QStringLiteral("S") && tipo != QStringLiteral("PS");
    QString resultado;
    QStringList partes;
    if (electronica) {
        resultado = f.GetGeneraComprobante(p);
        // A created document comes back as type, letter, point of sale and number joined by
        // hyphens, such as "ND-A-3-1204". Fewer than four parts is treated as a rejection.
        partes = resultado.trimmed().split(QLatin1Char('-'));
    } else {
        basConexiones::Transaccion t;
        resultado = f.GetGeneraComprobante(p);
        partes = resultado.trimmed().split(QLatin1Char('-'));
        // On a rejection the rollback discards the new articles together with whatever was written
        // of the document.
        if (partes.size() < 4) t.Rollback();
        else t.Commit();
    }
    lblInfo2_->setText(resultado);
    if (partes.size() < 4) {
        // Rechazado: no queda ningún artículo de esta corrida (la creación ya avisó por qué).
        CerrarEspera();
        return;
    }
    CerrarEspera();

    // Printing follows the type in the result and not the option button, so it matches the
    // document that was really created.
    const QString tp = partes[0].trimmed(), letra = partes[1].trimmed();
    const qint64 punto = partes[2].trimmed().toLongLong(), numero = partes[3].trimmed().toLongLong();
    const QDateTime ahora(hoy, QTime(0, 0));
    if (tp == QStringLiteral("FC") || tp == QStringLiteral("NC") || tp == QStringLiteral("ND")) {
        // Option 64 is checked again to choose the print routine, because invoices, credit notes
        // and debit notes have an electronic layout and an ordinary one.
        if (basFunciones::OpcionUsuario(64).trimmed() == QStringLiteral("S"))
            clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"), {tp, letra, punto, numero, true, 1, 0});
        else
            clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"), {tp, letra, punto, numero, ahora, 1, false, 1, true});
    } else if (tp == QStringLiteral("PS")) {
        clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_ProvInt"), {tp, punto, numero, ahora, true, 1, 0});
    } else if (tp == QStringLiteral("RS")) {
        clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Remitos"), {tp, letra, punto, numero, ahora, QString(), true});
    }
    Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
}
