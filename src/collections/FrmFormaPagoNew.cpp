// FrmFormaPagoNew: el diálogo "Forma de Pago" (ver FrmFormaPagoNew.h y basFormaPago.h).
#include "collections/FrmFormaPagoNew.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString NombreFormaPago = QStringLiteral("FrmFormaPagoNew");
// Being a QPointer, this turns null by itself when the dialog is destroyed, so Instancia() never
// gives a dangling pointer. After "Aceptar" the dialog is only hidden, so Instancia() still finds
// it and its result can be read.
QPointer<FrmFormaPagoNew> g_formaPago;

// Positions are written in twips and 15 of them make one pixel, by integer division: a height of
// 420 becomes 28 pixels and the width of 8400 becomes 560.
int PxFormaPago(int twips) { return twips / 15; }

// Un campo por nombre, sin importar mayúsculas (Null si no está).
QVariant CampoFormaPago(const Recordset& rs, const QString& nombre) {
    // The Null given for an absent field reads as 0 through toLongLong(), so callers need no
    // separate check for it.
    const int i = rs.Indice(nombre);
    return i < 0 ? QVariant() : rs.Valor(i);
}

// La cuenta del plan (con su nombre), si existe.
std::optional<basFormaPago::Linea> CuentaFormaPago(qint64 id) {
    // Id 0 stands for "no account". Callers convert text with toLongLong(), which gives 0 for
    // empty or non-numeric text, so an unset option ends here without a query. The line comes back
    // with its amount at zero, for the caller to fill in.
    if (id == 0) return std::nullopt;
    ClsPlanCuentas plan;
    if (!plan.GetByKey(id)) return std::nullopt;
    return basFormaPago::Linea{id, Formato::Texto(plan.Campos(QStringLiteral("Nombre"))).trimmed(), Importe()};
}

// El efectivo escrito, leído entero (nunca su comienzo): "1500,00" es 1500 y "1.234,56" 1234.56;
// "１５００", "12abc" o "1,23,4" no son una cifra y el diálogo lo dice.
Formato::Cifra CifraEfectivo(const QLineEdit* t) { return Formato::LeerCifra(t->text()); }
const QString SujetoEfectivo = QStringLiteral("El efectivo");

void ColoresFormaPago(QLabel* l, const QColor& fondo, const QColor& texto) {
    // A QLabel does not paint its Window colour unless it fills its own background; without this
    // line only the text colour would change.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    l->setPalette(p);
}

} // namespace

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(NombreFormaPago, QStringLiteral("mnuMovCaja"),
                                           QStringLiteral("No tiene permiso para cargar formas de pago"),
                                           [] { return static_cast<QWidget*>(new FrmFormaPagoNew()); });
}

FrmFormaPagoNew* FrmFormaPagoNew::Instancia() { return g_formaPago.data(); }

// Armar() has to run before anything else touches the widgets. The amount to pay and the title
// arrive in the globals vntFormaPagoValor and vntFormaPagoTitulo, and the first of these later
// carries the result back: the displayed balance on acceptance, or "Cancel".
FrmFormaPagoNew::FrmFormaPagoNew(QWidget* padre) : QDialog(padre) {
    try {
        setObjectName(NombreFormaPago);
        setWindowTitle(QStringLiteral("Forma de Pago"));
        setModal(true);
        g_formaPago = this;
        Armar();
        // Las ventanas de cheques empiezan vacías.
        DescargarCheques();
        bool ok = false;
        aPagar_ = Formato::LeerNumero(Formato::Texto(vntFormaPagoValor), &ok);
        if (!ok) aPagar_ = Importe();
        // The amount is written in the user's format and read back, so that the calculation uses
        // exactly the figure shown on screen and not decimals the format hides.
        aPagar_ = Formato::LeerNumero(basFormaPago::TextoImporte(aPagar_, FormatoImporte()));
        lblValor_[3]->setText(basFormaPago::TextoImporte(aPagar_, FormatoImporte()));
        label1_->setText(Formato::Texto(vntFormaPagoTitulo));
        // setText() fires textChanged, which would call CargarGrilla(). The flag silences that
        // signal, and the explicit call below does the first calculation once. Cash starts out as
        // the whole amount to pay.
        armando_ = true;
        dbEfectivo_->setText(basFormaPago::TextoImporte(aPagar_, FormatoImporte()));
        armando_ = false;
        CargarGrilla();
        dbEfectivo_->setFocus();
    }
    ERP_MANEJAR(NombreFormaPago + QStringLiteral(".Form_Load"))
}

FrmFormaPagoNew::~FrmFormaPagoNew() = default;

// The index is the button's "Index" property, not its position on screen. Armar() fills 0, 1, 2,
// 4, 5 and 8, and at() throws if the index falls outside the array.
QPushButton* FrmFormaPagoNew::Cmd(int i) const { return cmd_.at(size_t(i)); }

// User option 30 is the display format. It shapes the figures on screen and also the precision of
// what GetCuentasSaldos() returns, since that method reads the grid's text.
QString FrmFormaPagoNew::FormatoImporte() const { return basFunciones::OpcionUsuario(30); }

void FrmFormaPagoNew::Armar() {
    setFixedSize(PxFormaPago(8400), PxFormaPago(6600));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(PxFormaPago(120), PxFormaPago(120), PxFormaPago(8160), PxFormaPago(360));
    const struct {
        int indice;
        const char* titulo;
        int izq, arriba;
    } botones[] = {{4, "EFECTIVO", 120, 600}, {0, "CHEQUES DE TERCEROS (C)", 120, 1080}, {1, "TARJETAS - CUPONES (T)", 120, 1560}};
    for (const auto& b : botones) {
        auto* c = new QPushButton(QString::fromUtf8(b.titulo), this);
        c->setObjectName(QStringLiteral("Cmd"));
        c->setProperty("Index", b.indice);
        c->setGeometry(PxFormaPago(b.izq), PxFormaPago(b.arriba), PxFormaPago(3000), PxFormaPago(420));
        cmd_[size_t(b.indice)] = c;
    }
    dbEfectivo_ = new QLineEdit(this);
    dbEfectivo_->setObjectName(QStringLiteral("DbEfectivo"));
    dbEfectivo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dbEfectivo_->setGeometry(PxFormaPago(3240), PxFormaPago(600), PxFormaPago(2000), PxFormaPago(420));
    // The four labels are 0 for the cheque total, 1 for the coupon total, 2 for the balance and 3
    // for the amount to pay. The last two get their text later, from CargarGrilla() and the
    // constructor.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblValor"));
        l->setProperty("Index", i);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblValor_[size_t(i)] = l;
    }
    // El importe a pagar en verde oscuro: su fondo es el del pago completo.
    ColoresFormaPago(lblValor_[3], QColor(0, 100, 0), Qt::white);
    for (int i : {0, 1}) lblValor_[size_t(i)]->setText(QStringLiteral("0.00"));
    lblValor_[0]->setGeometry(PxFormaPago(3240), PxFormaPago(1080), PxFormaPago(2000), PxFormaPago(420));
    lblValor_[1]->setGeometry(PxFormaPago(3240), PxFormaPago(1560), PxFormaPago(2000), PxFormaPago(420));
    lblValor_[3]->setGeometry(PxFormaPago(5400), PxFormaPago(600), PxFormaPago(2880), PxFormaPago(420));
    lblValor_[2]->setGeometry(PxFormaPago(5400), PxFormaPago(1560), PxFormaPago(2880), PxFormaPago(420));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setGeometry(PxFormaPago(5400), PxFormaPago(1080), PxFormaPago(2880), PxFormaPago(420));
    // QLabel has no clicked signal, so eventFilter() turns a mouse release on either total into
    // the same action as its button.
    for (QLabel* l : {lblValor_[0], lblValor_[1]}) l->installEventFilter(this);

    fg1_ = new Grilla(this);
    fg1_->setObjectName(QStringLiteral("FG1"));
    fg1_->setGeometry(PxFormaPago(120), PxFormaPago(2160), PxFormaPago(8160), PxFormaPago(3600));
    fg1_->SetCols(4);
    // Row 0 holds the headings and payment lines start at row 1. Other methods rely on this:
    // Rows() > 1 means there is at least one line.
    fg1_->SetRows(1);
    fg1_->SetFixedRows(1);
    const char* titulos[] = {"Cuenta", "Nombre", "", "Importe"};
    const int anchos[] = {900, 4500, 300, 1800};
    for (int c = 0; c < 4; ++c) {
        fg1_->SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        fg1_->SetColWidth(c, anchos[c]);
    }
    fg1_->SetColAlignment(3, Grilla::DerechaCentro);
    fg1_->SetEditable(Grilla::NoEditable);
    // This hidden grid is storage, not display. ObtieneValoresChequesPropios() writes one row per
    // coupon with account and amount, and CargarGrilla() reads them at each recalculation.
    fgTarjetas_ = new Grilla(this);
    fgTarjetas_->setObjectName(QStringLiteral("FGTarjetas"));
    fgTarjetas_->SetCols(2);
    fgTarjetas_->SetRows(1);
    fgTarjetas_->SetTextMatrix(0, 0, QStringLiteral("Cuenta"));
    fgTarjetas_->SetTextMatrix(0, 1, QStringLiteral("Importe"));
    fgTarjetas_->hide();
    txtDetalle_ = new QPlainTextEdit(this);
    txtDetalle_->setObjectName(QStringLiteral("TxtDetalle"));
    txtDetalle_->hide();

    const struct {
        int indice;
        const char* titulo;
        int izq;
    } abajo[] = {{5, "&Aceptar", 3960}, {2, "Cancelar", 5400}, {8, "Calculadora", 6840}};
    for (const auto& b : abajo) {
        auto* c = new QPushButton(QString::fromUtf8(b.titulo), this);
        c->setObjectName(QStringLiteral("Cmd"));
        c->setProperty("Index", b.indice);
        c->setGeometry(PxFormaPago(b.izq), PxFormaPago(5880), PxFormaPago(1320), PxFormaPago(420));
        // Keeps these buttons from becoming the dialog's automatic default, which Enter would
        // press while the focus is on another widget.
        c->setAutoDefault(false);
        cmd_[size_t(b.indice)] = c;
    }
    // Wraps a member function as a click handler with its own error handling, because an exception
    // must not escape from a slot into Qt's event loop. The index goes into the error's origin, as
    // in "FrmFormaPagoNew.Cmd_Click(5)".
    const auto manejar = [this](int i, auto f) {
        connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, f, i] {
            try { (this->*f)(); }
            ERP_MANEJAR(NombreFormaPago + QStringLiteral(".Cmd_Click(%1)").arg(i))
        });
    };
    connect(cmd_[4], &QPushButton::clicked, this, [this] { dbEfectivo_->setFocus(); });
    manejar(0, &FrmFormaPagoNew::Cheques);
    manejar(1, &FrmFormaPagoNew::Tarjetas);
    manejar(5, &FrmFormaPagoNew::Aceptar);
    manejar(2, &FrmFormaPagoNew::Cancelar);
    // textChanged also fires when the code itself writes the box. armando_ tells those writes
    // apart from the user's typing.
    connect(dbEfectivo_, &QLineEdit::textChanged, this, [this] {
        if (armando_) return;
        try { CargarGrilla(); }
        ERP_MANEJAR(NombreFormaPago + QStringLiteral(".DbEfectivo_Change"))
    });
    // Enter in the cash box only moves the focus to "Aceptar"; this connection does not accept the
    // payment.
    connect(dbEfectivo_, &QLineEdit::returnPressed, this, [this] { cmd_[5]->setFocus(); });
}

// Returns the value without telling whether the text was a valid figure, so Tarjetas() and
// Aceptar() check Bien() first.
Importe FrmFormaPagoNew::Efectivo() const { return CifraEfectivo(dbEfectivo_).valor; }

// The single point of recalculation: it gathers cash, cheque and coupon totals and the accounts,
// lets basFormaPago::Calcular() decide the lines and the balance, and repaints. Whoever changes
// one of those inputs must store it before calling here, as both ObtieneValores methods do.
void FrmFormaPagoNew::CargarGrilla() {
    // Mientras el efectivo no es una cifra, las líneas y el saldo quedan como estaban y el cuadro
    // dice por qué ("Aceptar" no sigue).
    const Formato::Cifra efectivo = CifraEfectivo(dbEfectivo_);
    if (!efectivo.Bien()) {
        basFunciones::MostrarAviso(dbEfectivo_, efectivo.Aviso(SujetoEfectivo));
        return;
    }
    basFormaPago::Entrada e;
    e.aPagar = aPagar_;
    e.efectivo = efectivo.valor;
    e.cheques = cheques_;
    e.cupones = cupones_;
    e.caja = CuentaFormaPago(basFunciones::OpcionUsuario(31).trimmed().toLongLong());
    e.valores = CuentaFormaPago(Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong());
    // Rebuilds the coupon lines from the hidden grid, skipping its heading row. e.cupones is the
    // coupon total, while e.cupones_ is the list of lines by account.
    for (int f = 1; f < fgTarjetas_->Rows(); ++f)
        if (auto c = CuentaFormaPago(fgTarjetas_->TextMatrix(f, 0).trimmed().toLongLong())) {
            c->importe = Formato::LeerCifra(fgTarjetas_->TextMatrix(f, 1)).valor;
            e.cupones_.push_back(*c);
        }
    const basFormaPago::Resultado r = basFormaPago::Calcular(e);
    // Drops the lines of the previous calculation and leaves the headings, so the new ones are not
    // added below the old.
    fg1_->SetRows(1);
    if (r.faltaCaja) {
        Dialogos::Mensaje(QStringLiteral("Debe configurar la cuenta caja en los parámetros del facturador...!!!"), Dialogos::Exclamacion);
        return;
    }
    for (const basFormaPago::Linea& l : r.lineas) {
        const int f = fg1_->Rows();
        fg1_->SetRows(f + 1);
        fg1_->SetTextMatrix(f, 0, QString::number(l.cuenta));
        fg1_->SetTextMatrix(f, 1, l.nombre);
        fg1_->SetTextMatrix(f, 3, basFormaPago::TextoImporte(l.importe, FormatoImporte()));
    }
    // The calculation may settle on a different cash amount. The box is rewritten only then, so
    // that ordinary typing is not reformatted at each key, and under armando_, so that the write
    // does not start CargarGrilla() again from within itself.
    if (r.efectivo != e.efectivo) {
        armando_ = true;
        dbEfectivo_->setText(basFormaPago::TextoImporte(r.efectivo, FormatoImporte()));
        armando_ = false;
    }
    // Aceptar() decides on this stored balance: zero or more lets the payment through, a negative
    // one means money is still missing.
    saldo_ = r.saldoMostrado;
    lblValor_[2]->setText(basFormaPago::TextoImporte(r.saldoMostrado, FormatoImporte()));
    label2_->setText(basFormaPago::TextoEstado(r.estado));
    MostrarSaldo();
}

void FrmFormaPagoNew::MostrarSaldo() {
    // The background of the amount to pay is the colour for an exact payment. A balance of 50
    // shows blue, one of -200 red, and 0 keeps that dark green.
    QColor fondo = lblValor_[3]->palette().color(QPalette::Window);
    if (saldo_ > Importe()) fondo = Qt::blue;
    else if (saldo_ < Importe()) fondo = Qt::red;
    ColoresFormaPago(lblValor_[2], fondo, Qt::white);
    ColoresFormaPago(label2_, fondo, Qt::white);
}

void FrmFormaPagoNew::AgregarDetalle(const QString& renglon) {
    const QString t = txtDetalle_->toPlainText();
    txtDetalle_->setPlainText(t.isEmpty() ? renglon : t + QLatin1Char('\n') + renglon);
}

QString FrmFormaPagoNew::TxtDetalle() const { return txtDetalle_->toPlainText(); }

void FrmFormaPagoNew::ObtieneValoresCheques(Recordset rs) {
    try {
        rsCheques_ = rs;
        Importe suma;
        // User option 23 set to "S", in either case, selects the short detail text, which leaves
        // out the bank's name.
        const bool corto = basFunciones::OpcionUsuario(23).trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Importe importe = Importe::Desde(CampoFormaPago(rs, QStringLiteral("IMPORTE")));
            // Added before the bank is looked up, so a cheque whose bank is not found still counts
            // in the total even though it gets no detail line.
            suma += importe;
            // The bank is searched by its code padded with zeros to three digits: 7 is looked up
            // as "007".
            const QString banco = QStringLiteral("%1").arg(CampoFormaPago(rs, QStringLiteral("bancoId")).toLongLong(), 3, 10, QLatin1Char('0'));
            Recordset b = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM Bancos WHERE BancoId = ?"), {banco});
            if (b.RecordCount() == 0) continue;
            const QString nro = Formato::Texto(CampoFormaPago(rs, QStringLiteral("nroCheque"))).trimmed();
            AgregarDetalle(corto ? QStringLiteral("Cheque Nro:") + nro + QStringLiteral(" $ ") + basFormaPago::TextoDetalle(importe)
                                 : QStringLiteral("Cheque: ") + Formato::Texto(b.Valor(0)).trimmed() + QStringLiteral(" Nro:") + nro +
                                       QStringLiteral(" $ ") + basFormaPago::TextoDetalle(importe));
        }
        // The total replaces the previous one instead of adding to it, and must be stored before
        // CargarGrilla(), which reads it.
        cheques_ = suma;
        lblValor_[0]->setText(basFormaPago::TextoImporte(suma, FormatoImporte()));
        CargarGrilla();
    }
    ERP_MANEJAR(NombreFormaPago + QStringLiteral(".ObtieneValoresCheques"))
}

void FrmFormaPagoNew::ObtieneValoresChequesPropios(Recordset rs) {
    try {
        rsCupones_ = rs;
        // Each delivery of coupons starts the hidden grid afresh, so rows from an earlier one are
        // not counted twice.
        fgTarjetas_->SetRows(1);
        Importe suma;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Importe importe = Importe::Desde(CampoFormaPago(rs, QStringLiteral("IMPORTE")));
            // Rows with a zero, negative or absent amount are left out of the total, the detail
            // and the hidden grid.
            if (!(importe > Importe())) continue;
            suma += importe;
            const qint64 cuenta = CampoFormaPago(rs, QStringLiteral("cuentacontableid")).toLongLong();
            if (const auto c = CuentaFormaPago(cuenta))
                AgregarDetalle(QStringLiteral("Cupon: ") + c->nombre + QStringLiteral(" Nro:") +
                               Formato::Texto(CampoFormaPago(rs, QStringLiteral("nroCheque"))).trimmed() + QStringLiteral(" $ ") +
                               basFormaPago::TextoDetalle(importe));
            const int f = fgTarjetas_->Rows();
            fgTarjetas_->SetRows(f + 1);
            fgTarjetas_->SetTextMatrix(f, 0, QString::number(cuenta));
            // Stored with two fixed decimals whatever the user's display format is; CargarGrilla()
            // reads this text back as a number.
            fgTarjetas_->SetTextMatrix(f, 1, importe.Texto(2));
        }
        cupones_ = suma;
        lblValor_[1]->setText(basFormaPago::TextoImporte(suma, FormatoImporte()));
        CargarGrilla();
    }
    ERP_MANEJAR(NombreFormaPago + QStringLiteral(".ObtieneValoresChequesPropios"))
}

// Builds a new recordset from the lines shown in the grid, one row per account. Both fields are of
// currency type, so the account number also travels as an Importe. With no lines it returns an
// empty recordset; otherwise the cursor is left on the first row.
Recordset FrmFormaPagoNew::GetCuentasSaldos() const {
    Recordset rs = Recordset::Nuevo();
    for (const char* nombre : {"CuentaContableId", "Importe"}) {
        InfoCampo i;
        i.Name = QLatin1String(nombre);
        i.Type = Ado::adCurrency;
        rs.AgregarCampo(i);
    }
    for (int f = 1; f < fg1_->Rows(); ++f) {
        rs.AddNew();
        rs(QStringLiteral("CuentaContableId")) = QVariant::fromValue(Importe(fg1_->TextMatrix(f, 0).trimmed().toLongLong()));
        rs(QStringLiteral("Importe")) = QVariant::fromValue(Formato::LeerCifra(fg1_->TextMatrix(f, 3)).valor);
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Abre una ventana de cheques por su nombre, modal, con sus propiedades de forma de pago.
void FrmFormaPagoNew::Cheques() {
    QWidget* w = MDIMenu::VentanaSuelta(QStringLiteral("FrmCheques"));
    if (!w) return;
    // "FP" is set both as a window property and, if the window has such a box, in its TxtCob edit,
    // and before show(), so it is in place when the window appears.
    w->setProperty("TxtCob", QStringLiteral("FP"));
    if (auto* t = w->findChild<QLineEdit*>(QStringLiteral("TxtCob"))) t->setText(QStringLiteral("FP"));
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void FrmFormaPagoNew::Tarjetas() {
    QWidget* w = MDIMenu::VentanaSuelta(QStringLiteral("FrmChequesPropios"));
    if (!w) return;
    w->setProperty("Tag", QStringLiteral("FP"));
    // Sin importe en su primer renglón, el cupón toma el efectivo (que queda en 0).
    Grilla* g = nullptr;
    // Several grids can share the name "fgrData"; the "Index" property picks out the one numbered
    // 0.
    for (Grilla* c : w->findChildren<Grilla*>(QStringLiteral("fgrData")))
        if (c->property("Index").toInt() == 0) g = c;
    if (g && g->Rows() > 1 && g->Cols() > 4 && g->TextMatrix(1, 4).trimmed().isEmpty() && CifraEfectivo(dbEfectivo_).Bien()) {
        // The cash must be copied before the box is cleared. With 1500 in cash and an empty cell,
        // the coupon takes 1500 and the box drops to 0; that write is not silenced, so the lines
        // and balance are recalculated at once.
        g->SetTextMatrix(1, 4, Efectivo().Texto(2));
        dbEfectivo_->setText(QStringLiteral("0"));
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

// Runs on opening, accepting, cancelling and closing, so cheque windows do not carry data from one
// payment to the next. The property is set before close() so that it can already be read during
// the close event. Without a main window it does nothing.
void FrmFormaPagoNew::DescargarCheques() {
    MDIMenu* principal = MDIMenu::Principal();
    if (!principal) return;
    for (const char* nombre : {"FrmCheques", "FrmChequesPropios"})
        if (QWidget* w = principal->VentanaAbierta(QLatin1String(nombre))) {
            w->setProperty("blnDescargar", true);
            w->close();
        }
}

void FrmFormaPagoNew::Aceptar() {
    // The text is checked again because CargarGrilla() leaves the old balance in place while the
    // cash is not a figure: "12abc" typed after a balance of 0 would otherwise be accepted with
    // that stale balance.
    const Formato::Cifra efectivo = CifraEfectivo(dbEfectivo_);
    if (!efectivo.Bien()) {
        Dialogos::Mensaje(efectivo.Aviso(SujetoEfectivo), Dialogos::Exclamacion);
        dbEfectivo_->setFocus();
        return;
    }
    if (saldo_ >= Importe()) {
        // El efectivo y el vuelto van al detalle solo cuando se acepta (una vez).
        for (const QString& r : basFormaPago::RenglonesAlAceptar(Efectivo(), saldo_)) AgregarDetalle(r);
        vntFormaPagoValor = lblValor_[2]->text();
        // Hiding ends the modal dialog but keeps the object, so its detail, recordsets and account
        // lines remain available to whoever opened it.
        hide();
        DescargarCheques();
        return;
    }
    // A negative balance with lines in the grid is an incomplete payment, and the dialog stays
    // open. With no lines at all nothing was entered, and accepting amounts to cancelling.
    if (fg1_->Rows() > 1) {
        Dialogos::Mensaje(QStringLiteral("Debe completar la forma de pago. ") + label2_->text() + QStringLiteral(" $") + lblValor_[2]->text(),
                          Dialogos::Critico);
        dbEfectivo_->setFocus();
        return;
    }
    Cancelar();
}

void FrmFormaPagoNew::Cancelar() {
    vntFormaPagoValor = QStringLiteral("Cancel");
    hide();
    DescargarCheques();
    // Unlike acceptance, cancelling destroys the dialog, once control returns to the event loop.
    // The outcome should be read from vntFormaPagoValor, not from the object.
    deleteLater();
}

void FrmFormaPagoNew::keyPressEvent(QKeyEvent* e) {
    try {
        // C and T work as shortcuts for cheques and coupons, as the button captions announce,
        // except while the cash box has the focus, where letters belong to the text being typed.
        if (e->key() == Qt::Key_C && focusWidget() != dbEfectivo_) return Cheques();
        if (e->key() == Qt::Key_T && focusWidget() != dbEfectivo_) return Tarjetas();
    }
    ERP_MANEJAR(NombreFormaPago + QStringLiteral(".Form_KeyPress"))
    QDialog::keyPressEvent(e);
}

bool FrmFormaPagoNew::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonRelease) {
        try {
            if (obj == lblValor_[0]) Cheques();
            else if (obj == lblValor_[1]) Tarjetas();
        }
        ERP_MANEJAR(NombreFormaPago + QStringLiteral(".lblValor_Click"))
    }
    // The event is passed on to the base class after the click is handled, so the label still
    // receives it.
    return QDialog::eventFilter(obj, ev);
}

// "Cancel" is written only if the dialog is still visible. After "Aceptar" it is already hidden,
// so a later close does not overwrite the accepted result.
void FrmFormaPagoNew::closeEvent(QCloseEvent* e) {
    // Cerrar con la cruz es cancelar.
    if (isVisible()) vntFormaPagoValor = QStringLiteral("Cancel");
    DescargarCheques();
    QDialog::closeEvent(e);
}
