/*
 * Runs the window where a user picks a client or supplier, ticks its open items, sees the
 * withholdings worked out and then saves the application or hands it to the cash window. Ticks and
 * edited amounts in the items grid become lines of aplicacion_, and Recalcular reads those lines
 * back to derive the withholdings and the cash left. Two flags steer almost everything:
 * construyendo_ separates building a new application from browsing stored ones, and llenando_
 * marks grid writes made by code. The order is Agregar, then choosing the party, then ticking
 * rows, then Grabar or EntregarAplicacion. The legado_ flag switches the details that differ for
 * the derived window FrmAplicacionPagos.
 */
#include "collections/FrmAplicacionPagosSQL.h"
#include "core/sesion/basUsuarios.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "clients/clsClientes.h"
#include "treasury/FrmMovCajas.h"
#include "vat/clsRetenciones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <limits>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString NombreAplicaciones = QStringLiteral("FrmAplicacionPagosSQL");

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(NombreAplicaciones, [] { return static_cast<QWidget*>(new FrmAplicacionPagosSQL()); });
}

// Controls of one group share an object name and differ only by the "Index" property, so a search
// by name returns the whole group. The pointer comes back with its own type, which lets callers
// create, name and store a control in one expression.
template <typename W>
W* ControlAplicacion(W* w, const char* grupo, int indice) {
    w->setObjectName(QString::fromLatin1(grupo));
    w->setProperty("Index", indice);
    return w;
}

QString ImporteAplicacion(const Importe& v) { return Formato::Numero(v); }

Importe LeerImporteAplicacion(const QString& t, bool* ok = nullptr) { return Formato::LeerNumero(t, ok); }

// Los períodos de una retención escritos en su cuadro, leídos enteros: vacío o 0 es uno; "1.5", "2x" o
// un negativo no son una cantidad de períodos (antes contaban 1 sin decirlo).
int PeriodosAplicacion(const QLineEdit* t) {
    // An empty box passes Bien() and reads as zero, so the last line turns it into one period. Any
    // failure is thrown as a business error, which stops the recalculation that asked for the
    // figure.
    const Formato::Cifra c = Formato::LeerEntero(t->text());
    const QString sujeto = QStringLiteral("La cantidad de períodos");
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(sujeto));
    // The upper limit also guarantees that the conversion to int below cannot overflow.
    if (c.valor < Importe() || c.valor > Importe(9999))
        throw ErrorErp::Negocio(Formato::Cifra{c.texto, {}, {}, QStringLiteral("no es una cantidad de períodos: va de 1 a 9999")}.Aviso(sujeto));
    // Importe holds a scaled whole number, so dividing by Escala gives back the units: 3 typed in
    // the box returns 3.
    const int n = int(c.valor.Diezmilesimos() / Importe::Escala);
    return n == 0 ? 1 : n;
}

// Un importe escrito en un cuadro, leído entero; uno que no es una cifra es un error de negocio que lo dice.
Importe ImporteExigidoAplicacion(const QLineEdit* t, const QString& sujeto) {
    // An empty box is accepted here and counts as zero. A caller that must tell empty from zero
    // has to look at the text itself, as ImporteManual does with okBase.
    const Formato::Cifra c = Formato::LeerCifra(t->text());
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(sujeto));
    return c.valor;
}

} // namespace

// The ordinary window: the current application class, with legado_ off.
FrmAplicacionPagosSQL::FrmAplicacionPagosSQL(QWidget* padre)
    : FrmAplicacionPagosSQL(NombreAplicaciones, std::make_unique<ClsAplicacionesPagoSQL>(), false, padre) {}

// The derived window comes through here with its own name and application object. Its overrides
// are not reachable while this constructor runs, so only the controls are built now; loading data
// waits for PrimeraActivacion, when the whole object exists.
FrmAplicacionPagosSQL::FrmAplicacionPagosSQL(const QString& nombre, std::unique_ptr<ClsAplicacionesPagoSQL> aplicacion,
                                             bool legado, QWidget* padre)
    : QWidget(padre), aplicacion_(std::move(aplicacion)), clientes_(std::make_unique<clsClientes>()), legado_(legado) {
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Aplicación de Comprobantes "));
    // Closing the window destroys it, so it must be created with new, and whatever has to outlive
    // it must be moved out before close(), as EntregarAplicacion does.
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        Armar();
        controles(false);
    }
    ERP_MANEJAR(nombre + QStringLiteral(".Form_Load"))
}

// Defined here because the classes held by the unique_ptr members are complete in this file, which
// deleting them requires.
FrmAplicacionPagosSQL::~FrmAplicacionPagosSQL() = default;

// ---- disposición

void FrmAplicacionPagosSQL::Armar() {
    // Builds every control by hand. The array positions are the contract with the rest of the
    // class and with FrmAplicacionPagos, which hides or relabels controls by position, so an index
    // cannot change without following its uses in both.
    auto* raiz = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTData"));
    raiz->addWidget(tabs_);

    // Stores the new box in its group under the same number it carries as "Index". The txt_ group
    // gets no control at position 1, so that slot must not be used.
    const auto nuevoTexto = [&](std::size_t i, std::array<QLineEdit*, 9>& grupo, const char* nombre) {
        grupo[i] = ControlAplicacion(new QLineEdit(this), nombre, int(i));
        return grupo[i];
    };
    // Row 0 holds the headings, which is why the loops and range checks over data rows start at 1.
    const auto grilla = [&](const char* nombre, int indice) {
        auto* g = ControlAplicacion(new Grilla(this), nombre, indice);
        g->SetFixedRows(1);
        g->SetRows(1);
        return g;
    };
    // The buddy link is more than keyboard help: FrmAplicacionPagos finds the captions of
    // TxtData(7) and TxtData(8) through it to change their text. A caption added without a buddy
    // would not be found.
    const auto fila = [](QGridLayout* l, int r, const QString& etiqueta, QWidget* w, int c = 0) {
        auto* e = new QLabel(etiqueta);
        e->setBuddy(w);
        l->addWidget(e, r, c);
        l->addWidget(w, r, c + 1);
    };

    // 1 "Pagos"
    auto* t1 = new QWidget;
    auto* l1 = new QVBoxLayout(t1);
    fgrData_[0] = grilla("fgrData", 0);
    fgrData_[0]->SetSelectionMode(Grilla::SeleccionPorFila);
    l1->addWidget(fgrData_[0]);
    tabs_->addTab(t1, QStringLiteral("Pagos"));

    // 2 "Selección de Comprobantes"
    auto* t2 = new QWidget;
    auto* l2 = new QGridLayout(t2);
    txtBuscar_[0] = ControlAplicacion(new QLineEdit(this), "TxtBuscar", 0);
    txtBuscar_[1] = ControlAplicacion(new QLineEdit(this), "TxtBuscar", 1);
    fila(l2, 0, QStringLiteral("Cliente/Proveedor"), txtBuscar_[0]);
    l2->addWidget(txtBuscar_[1], 0, 2, 1, 3);
    nuevoTexto(0, txtData_, "TxtData")->setVisible(false);
    opData_[0] = ControlAplicacion(new QRadioButton(QStringLiteral("Cobranza")), "Opdata", 0);
    opData_[1] = ControlAplicacion(new QRadioButton(QStringLiteral("Pago")), "Opdata", 1);
    l2->addWidget(opData_[0], 1, 0);
    l2->addWidget(opData_[1], 1, 1);
    fila(l2, 1, QStringLiteral("Importe Seleccionado"), nuevoTexto(1, txtData_, "TxtData"), 2);
    const struct { int i; const char* t; } casillas[] = {{2, "Retiene Ganancias"}, {3, "Retiene Ing.Brutos"}, {4, "Retiene IVA"},
                                                          {6, "No tomar base imponible"}};
    int c = 0;
    for (const auto& k : casillas) {
        chk_[size_t(k.i)] = ControlAplicacion(new QCheckBox(QString::fromUtf8(k.t)), "Chk", k.i);
        l2->addWidget(chk_[size_t(k.i)], 2, c++);
    }
    fila(l2, 3, QStringLiteral("Cantidad de Periodos Ganancias"), nuevoTexto(7, txtData_, "TxtData"));
    fila(l2, 3, QStringLiteral("Cantidad de Periodos Ing.Brutos"), nuevoTexto(8, txtData_, "TxtData"), 2);
    auto* saldo = ControlAplicacion(new QLineEdit(this), "TXTSALDO", 0);
    saldo->setVisible(false);
    fgrData_[1] = grilla("fgrData", 1);
    l2->addWidget(fgrData_[1], 4, 0, 1, 5);
    l2->setRowStretch(4, 1);
    tabs_->addTab(t2, QStringLiteral("Selección de Comprobantes"));

    // 3 "Cálculo de Retenciones"
    auto* t3 = new QWidget;
    auto* l3 = new QGridLayout(t3);
    nuevoTexto(3, txt_, "Txt")->setReadOnly(true);
    nuevoTexto(2, txt_, "Txt")->setReadOnly(true);
    l3->addWidget(txt_[3], 0, 0);
    l3->addWidget(txt_[2], 0, 1, 1, 2);
    // This button only opens the tax data panel and button 10 only hides it. The values in the
    // panel count in the calculations whether or not it is visible.
    cmd_[11] = ControlAplicacion(new QPushButton(QStringLiteral("Datos Impositivos")), "CmdABM", 11);
    l3->addWidget(cmd_[11], 0, 3);
    fgrGanancias_ = grilla("fgrGanancias", 0);
    fgrIngBrutos_ = grilla("fgrIngBrutos", 0);
    fgrIVA_ = grilla("fgrIVA", 0);
    l3->addWidget(new QLabel(QStringLiteral("Retención de Ganancias")), 1, 0);
    l3->addWidget(fgrGanancias_, 2, 0, 1, 4);
    l3->addWidget(new QLabel(QStringLiteral("Retención de Ingresos Brutos")), 3, 0);
    l3->addWidget(fgrIngBrutos_, 4, 0, 1, 4);
    l3->addWidget(new QLabel(QStringLiteral("Retención de IVA")), 5, 0);
    l3->addWidget(fgrIVA_, 6, 0, 1, 4);
    fraImpositivos_ = new QGroupBox(QStringLiteral("Datos Impositivos "), this);
    fraImpositivos_->setObjectName(QStringLiteral("FraImpositivos"));
    auto* li = new QGridLayout(fraImpositivos_);
    combo_[0] = ControlAplicacion(new QComboBox(this), "Combo", 0);
    combo_[1] = ControlAplicacion(new QComboBox(this), "Combo", 1);
    fila(li, 0, QStringLiteral("Ganancias"), combo_[0]);
    fila(li, 0, QStringLiteral("Régimen"), nuevoTexto(0, txt_, "Txt"), 2);
    fila(li, 1, QStringLiteral("Ingresos Brutos"), combo_[1]);
    chk_[0] = ControlAplicacion(new QCheckBox(QStringLiteral("Convenio")), "Chk", 0);
    li->addWidget(chk_[0], 1, 2);
    chk_[5] = ControlAplicacion(new QCheckBox(QStringLiteral("Inscripto en Registro Fiscal de Operadores de Granos y Legumbres")), "Chk", 5);
    li->addWidget(chk_[5], 2, 0, 1, 3);
    cmd_[10] = ControlAplicacion(new QPushButton(QStringLiteral("X")), "CmdABM", 10);
    li->addWidget(cmd_[10], 0, 4);
    l3->addWidget(fraImpositivos_, 7, 0, 1, 4);
    fraImpositivos_->setVisible(false);
    tabs_->addTab(t3, QStringLiteral("Cálculo de Retenciones"));

    // 4 "Resúmen de Pago"
    auto* t4 = new QWidget;
    auto* l4 = new QGridLayout(t4);
    nuevoTexto(4, txt_, "Txt")->setReadOnly(true);
    nuevoTexto(5, txt_, "Txt")->setReadOnly(true);
    l4->addWidget(txt_[4], 0, 0);
    l4->addWidget(txt_[5], 0, 1, 1, 2);
    const struct { int i; const char* t; } importes[] = {{2, "Monto Seleccionado"}, {3, "Retención Ganancias"},
                                                         {4, "Retención Ing.Brutos"}, {5, "Retención IVA"},
                                                         {6, "Monto Efectivo/Cheques"}};
    int r = 1;
    for (const auto& k : importes) fila(l4, r++, QString::fromUtf8(k.t), nuevoTexto(size_t(k.i), txtData_, "TxtData"));
    chk_[1] = ControlAplicacion(new QCheckBox(QStringLiteral("Ingreso manual del monto a Pagar")), "Chk", 1);
    l4->addWidget(chk_[1], r++, 0, 1, 2);
    const struct { int i; const char* t; } manual[] = {{6, "Alicuota de la operación"}, {7, "Base Retención Ingresos Brutos"},
                                                       {8, "Nro. Comprobante Aplicado a Ingresos Brutos"}};
    for (const auto& k : manual) {
        auto* e = new QLabel(QString::fromUtf8(k.t));
        // The three captions share this name so that the handler of Chk(1) can show or hide them
        // together with Txt(6), Txt(7) and Txt(8).
        e->setObjectName(QStringLiteral("lblManual"));
        l4->addWidget(e, r, 0);
        l4->addWidget(nuevoTexto(size_t(k.i), txt_, "Txt"), r++, 1);
        e->setVisible(false);
        txt_[size_t(k.i)]->setVisible(false);
    }
    l4->setRowStretch(r, 1);
    tabs_->addTab(t4, QStringLiteral("Resúmen de Pago"));

    // Botones
    auto* botones = new QHBoxLayout;
    const char* titulos[] = {"&Agregar", "&Editar", "&Borrar", "B&uscar", "|<", "<", ">", ">|", "&Salir", "&Consultar"};
    for (int i = 0; i < 10; ++i) {
        cmd_[size_t(i)] = ControlAplicacion(new QPushButton(QString::fromUtf8(titulos[i])), "CmdABM", i);
        botones->addWidget(cmd_[size_t(i)]);
    }
    // Una aplicación no se edita ni se borra: se anula.
    cmd_[1]->setEnabled(false);
    cmd_[2]->setEnabled(false);
    cmd_[12] = ControlAplicacion(new QPushButton(QStringLiteral("A&ceptar Selección")), "CmdABM", 12);
    cmd_[13] = ControlAplicacion(new QPushButton(QStringLiteral("Anular Selección")), "CmdABM", 13);
    cmd_[14] = ControlAplicacion(new QPushButton(QStringLiteral("&Imprimir")), "CmdABM", 14);
    for (int i : {12, 13, 14}) botones->addWidget(cmd_[size_t(i)]);
    cmbOrden_ = new QComboBox(this);
    cmbOrden_->setObjectName(QStringLiteral("cmbOrden"));
    botones->addWidget(cmbOrden_);
    cmd_[12]->setVisible(false);   // solo cuando la abre la caja
    raiz->addLayout(botones);
    // Hidden box through which FindCod and FindNom return the id of the chosen party;
    // txt_KeyPresss reads it after the search.
    txtAux_ = new QLineEdit(this);
    txtAux_->setObjectName(QStringLiteral("TxtAux1"));
    txtAux_->setVisible(false);

    // Condiciones impositivas.
    for (int k = 0; k < 2; ++k) {
        const QString tabla = k == 0 ? QStringLiteral("GanaciasCondiciones") : QStringLiteral("IngBrutosCondiciones");
        const QString id = k == 0 ? QStringLiteral("GanaciasCondicionId") : QStringLiteral("IngBrutosCondicionId");
        // Each entry shows the description in column 1 and carries the id in column 0 as its data.
        // The calculations use that id and not the position in the list.
        for (Recordset rs = basConexiones::GetRsDatos(tabla, id, 1); !rs.Eof(); rs.MoveNext())
            combo_[size_t(k)]->addItem(Formato::Texto(rs.Valor(1)).trimmed(), rs.Valor(0).toLongLong());
        // No condition is chosen at the start. Recalcular tests for this -1 and then falls back to
        // the entry at position 2, if the list has one.
        combo_[size_t(k)]->setCurrentIndex(-1);
    }

    // Eventos.
    for (int i = 0; i < 15; ++i)
        if (cmd_[size_t(i)]) connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, i] {
                // The error is dealt with inside the handler because Qt does not support
                // exceptions that escape from a slot into its event loop. The other handlers here
                // follow the same pattern.
                try {
                    CmdABM_Click(i);
                }
                ERP_MANEJAR(objectName() + QStringLiteral(".CmdABM_Click"))
            });
    for (int i = 0; i < 2; ++i) txtBuscar_[size_t(i)]->installEventFilter(this);
    connect(chk_[1], &QCheckBox::toggled, this, [this](bool on) {
        for (QLabel* e : findChildren<QLabel*>(QStringLiteral("lblManual"))) e->setVisible(on);
        for (int i : {6, 7, 8}) txt_[size_t(i)]->setVisible(on);
    });
    // Fires on Enter or when the box loses focus, in any state of the window. ImporteManual itself
    // decides whether the manual entry applies.
    connect(txtData_[2], &QLineEdit::editingFinished, this, [this] {
        try {
            ImporteManual();
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".TxtData_LostFocus"))
    });
    Grilla* g = fgrData_[1];
    // Keeps the value a cell had before editing. CambiarImporte needs it both as the upper limit
    // and as the text to put back, so this must run before the cell changes.
    connect(g, &Grilla::BeforeEdit, this, [this, g](int f, int col, bool& cancelar) {
        if (!construyendo_ || llenando_) return;
        // Only debit, credit, the selection tick and the cancel tick can be edited; in the legacy
        // window no cell can, and rows are marked by clicking.
        if (legado_ || (col != ColDebe && col != ColHaber && col != ColSeleccion && col != ColCancelado)) cancelar = true;
        importeAnterior_ = g->TextMatrix(f, col);
    });
    // Turns a user's edit into a change of the application. Writes made by the code itself also
    // change cells, and llenando_ keeps them from coming back in here. The cancel tick has no
    // branch because it changes no amount: Grabar reads it from the grid when saving.
    connect(g, &Grilla::CellChanged, this, [this, g](int f, int col) {
        if (llenando_ || !construyendo_ || f < 1 || !g->isEnabled()) return;
        try {
            if (col == ColDebe || col == ColHaber) CambiarImporte(f, col, g->TextMatrix(f, col));
            else if (col == ColSeleccion) MarcarFila(f, g->CellChecked(f, ColSeleccion));
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".fgrData_CellChanged"))
    });
    // A click loads the stored application whose id is in the zero-width column 0, and the double
    // click below then shows whichever application is loaded.
    connect(fgrData_[0], &Grilla::Click, this, [this] {
        try {
            const int f = fgrData_[0]->Row();
            // While one is being built, GetByKey would replace the unsaved application, so clicks
            // on the list are ignored.
            if (construyendo_ || f < 1 || f >= fgrData_[0]->Rows()) return;
            const qint64 id = fgrData_[0]->TextMatrix(f, 0).toLongLong();
            if (id != 0) aplicacion_->GetByKey(id);
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".fgrData_Click"))
    });
    connect(fgrData_[0], &Grilla::DblClick, this, [this] {
        try {
            if (construyendo_) return;
            MostrarDetalle();
            tabs_->setCurrentIndex(1);
        }
        ERP_MANEJAR(objectName() + QStringLiteral(".fgrData_DblClick"))
    });
    resize(900, 600);
}

bool FrmAplicacionPagosSQL::event(QEvent* e) {
    // The first activation or the first show, whichever arrives first, does the initial load. The
    // flag is never reset, so it happens once in the life of the window.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !armando_)) {
        if (!armando_) {
            // Set before the call because centring and filling the window can raise further events
            // that come back through here. It also means that a load that fails is not tried again
            // at each activation.
            armando_ = true;
            try {
                PrimeraActivacion();
            }
            ERP_MANEJAR(objectName() + QStringLiteral(".Form_Activate"))
        }
    }
    return QWidget::event(e);
}

// Las teclas de los cuadros de búsqueda de la parte.
bool FrmAplicacionPagosSQL::eventFilter(QObject* o, QEvent* e) {
    // While building, keys typed in the two search boxes do not write text: each one goes to the
    // party search as its starting text and is then consumed by returning true. While browsing,
    // the boxes behave normally.
    if (e->type() == QEvent::KeyPress && construyendo_) {
        for (int i = 0; i < 2; ++i) {
            if (o != txtBuscar_[size_t(i)]) continue;
            auto* k = static_cast<QKeyEvent*>(e);
            // Escape and Tab keep their usual effect, so the user can leave the box without
            // opening a search.
            if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab) return false;
            // Enter would give a control character as its text, so it is passed as an empty string
            // instead.
            const QString tecla = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? QString() : k->text();
            try {
                txt_KeyPresss(i, tecla);
            }
            ERP_MANEJAR(objectName() + QStringLiteral(".TxtBuscar_KeyPress"))
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Sets up what needs the finished object. The navigation order list must be filled before
// MoveLast, because Orden() reads it.
void FrmAplicacionPagosSQL::PrimeraActivacion() {
    basGeneral::CentrarFormulario(this, 0, 0);
    retenciones_ = std::make_unique<clsRetenciones>();
    fgrData_[1]->SetCols(ColumnasGrilla());
    // El orden de la navegación: la segunda columna de la tabla (el número) o su id.
    cmbOrden_->clear();
    cmbOrden_->addItem(aplicacion_->CampoNombre());
    cmbOrden_->addItem(aplicacion_->campoid());
    cmbOrden_->setCurrentIndex(0);
    // With no stored application there is nothing to browse, so the window goes straight into
    // building a new one. Otherwise it opens on the last one in the chosen order.
    if (aplicacion_->rsEOF()) {
        Agregar();
    } else {
        aplicacion_->MoveLast(Orden());
        MostrarDetalle();
        CargarLibres();
    }
}

// ---- estados

void FrmAplicacionPagosSQL::controles(bool blnEstado) {
    // blnEstado is true while an application is being built: search and navigation are switched
    // off, since they would move aplicacion_ away from the unsaved one, and the items grid is
    // switched on.
    for (int i : {3, 4, 5, 6, 7, 9}) cmd_[size_t(i)]->setEnabled(!blnEstado);
    // Button 9 stays on in both states because it is also the way out: its caption changes to
    // "&Cancelar" while building.
    cmd_[9]->setEnabled(true);
    fgrData_[1]->setEnabled(blnEstado);
    // La del sistema anterior no se edita: un clic marca o desmarca la fila.
    fgrData_[1]->SetEditable(blnEstado && !legado_ ? Grilla::EditaTecladoMouse : Grilla::NoEditable);
    if (blnEstado) {
        // Empties the period boxes too, which then count as one period. The amounts are emptied as
        // well, so Agregar calls ImportesEnCero after this and not before.
        for (QLineEdit* t : txtData_)
            if (t) t->clear();
        txt_[6]->setVisible(false);
    }
}

// Decides the sign of the lines and, in Grabar, the sign of the cash amount. It reads the button
// live, so a line already added keeps the sign it was added with.
bool FrmAplicacionPagosSQL::EsCobranza() const { return opData_[0]->isChecked(); }

// Reads the whole box and throws if it does not hold a number, instead of calculating with another
// régimen. An empty box gives 0. The upper limit makes the conversion to int safe.
int FrmAplicacionPagosSQL::RegimenGanancias() const {
    const Formato::Cifra c = Formato::LeerEntero(txt_[0]->text());
    const QString sujeto = QStringLiteral("El régimen");
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(sujeto), QStringLiteral("Txt(0)"));
    if (c.valor < Importe() || c.valor > Importe(std::numeric_limits<int>::max()))
        throw ErrorErp::Negocio(
            Formato::Cifra{c.texto, {}, {}, QStringLiteral("no es un número de régimen: va de 0 a %1").arg(std::numeric_limits<int>::max())}
                .Aviso(sujeto),
            QStringLiteral("Txt(0)"));
    return int(c.valor.Diezmilesimos() / Importe::Escala);
}

// Gives 0 when there is no application or when ClienteId holds no number, so 0 has to be read as
// "no party chosen".
qint64 FrmAplicacionPagosSQL::ParteId() const {
    return aplicacion_ ? Formato::Texto(aplicacion_->Campos(QStringLiteral("ClienteId"))).toLongLong() : 0;
}

// Column 0 is shrunk to nothing but still filled, because the click handler reads the application
// id from it.
void FrmAplicacionPagosSQL::CargarLibres() {
    Recordset rs = aplicacion_->Cargar_Grilla();
    basFunciones::Sn_CargarGrilla(*fgrData_[0], rs);
    fgrData_[0]->SetColWidth(0, 0);
}

void FrmAplicacionPagosSQL::MostrarDetalle() {
    // The grid belongs to the application being built until it is saved or cancelled. Callers
    // therefore have to clear construyendo_ first, or nothing is refreshed.
    if (!aplicacion_ || construyendo_) return;
    llenando_ = true;
    Grilla& g = *fgrData_[1];
    Recordset rs = aplicacion_->MostrarDetalle();
    basFunciones::Sn_CargarGrilla(g, rs, QStringLiteral("Nro,Gravado,Alicuota,MoCliente,MoNumero,MoComprobante,AplicacionPagoDetalleId"));
    g.SetColDataType(ColSeleccion, Grilla::Booleano);
    for (int c : {ColDebe, ColHaber}) g.SetColData(c, QStringLiteral("N(-15,2)"));   // importes: la edición común
    llenando_ = false;
    // The internal id is written first and is replaced by the account number when the client is
    // found, so the box still identifies the party if the lookup fails.
    txtBuscar_[0]->setText(Formato::Texto(aplicacion_->Campos(QStringLiteral("ClienteId"))));
    if (clientes_->GetByKey(ParteId())) {
        txtBuscar_[0]->setText(Formato::Texto(clientes_->Campos(QStringLiteral("NroCtaCte"))));
        txtBuscar_[1]->setText(Formato::Texto(clientes_->Campos(QStringLiteral("Nombre"))).trimmed());
    }
    MostrarImportes();
}

void FrmAplicacionPagosSQL::MostrarImportes() {
    // Copies the amounts from aplicacion_ to the boxes and never the other way. MontoPago goes to
    // two boxes: TxtData(1) as the selected amount and TxtData(2), which can be overwritten by
    // hand when Chk(1) is ticked. FrmAplicacionPagos rewrites some of these boxes after calling
    // this.
    const auto m = [this](const char* c) { return Importe::Desde(aplicacion_->Campos(QLatin1String(c))); };
    txtData_[1]->setText(ImporteAplicacion(m("MontoPago")));
    txtData_[2]->setText(ImporteAplicacion(m("MontoPago")));
    txtData_[3]->setText(ImporteAplicacion(m("MontoRG")));
    txtData_[4]->setText(ImporteAplicacion(m("MontoRIB")));
    txtData_[5]->setText(ImporteAplicacion(m("MontoRIVA")));
    txtData_[6]->setText(ImporteAplicacion(m("MontoEfectivo")));
}

void FrmAplicacionPagosSQL::ImportesEnCero() {
    // The fields of the application are cleared and not just the boxes, so that no amount from an
    // earlier selection is saved or handed over.
    for (const char* c : {"MontoPago", "MontoRG", "MontoRIB", "MontoRIVA", "MontoEfectivo"})
        aplicacion_->SetCampos(QLatin1String(c), QVariant::fromValue(Importe()));
    MostrarImportes();
}

// ---- botones

void FrmAplicacionPagosSQL::CmdABM_Click(int indice) {
    // Grabar y anular: el derecho del usuario que ingresó ahora.
    if ((indice == 0 && construyendo_) || indice == 13)
        basUsuarios::ExigirDerecho(indice == 13 ? QStringLiteral("anular") : QStringLiteral("grabar"), this);
    // The user's rights are checked above, in this method only. Code that calls Grabar or Anular
    // directly does not go through that check.
    switch (indice) {
    case 0:
        // One button with two jobs: it starts a new application while browsing and saves it while
        // building.
        if (construyendo_) Grabar();
        else Agregar();
        break;
    case 3: {
        // The search asks for two boxes to write its result in, but they are discarded: what
        // counts is the record it leaves loaded in aplicacion_, which MostrarDetalle then shows.
        QLineEdit id, nombre;
        aplicacion_->Find(&id, &nombre);
        MostrarDetalle();
        break;
    }
    case 4: case 5: case 6: case 7: Navegar(indice); break;
    case 8: close(); break;
    case 9: Cancelar(); break;
    case 10: fraImpositivos_->setVisible(false); break;
    case 11: fraImpositivos_->setVisible(true); break;
    case 12: EntregarAplicacion(); break;
    case 13: Anular(); break;
    // The call is made whatever the answer; the answer only travels as its argument.
    case 14: aplicacion_->getAplicacionPendiente(Dialogos::Mensaje(QStringLiteral("Imprime selección?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi); break;
    default: break;
    }
}

QString FrmAplicacionPagosSQL::Orden() const {
    const QString orden = cmbOrden_->currentText().trimmed();
    // The list is empty until PrimeraActivacion fills it, and navigation needs a column name, so
    // the id column serves as the fallback.
    return orden.isEmpty() ? QStringLiteral("AplicacionPagoId") : orden;
}

void FrmAplicacionPagosSQL::Navegar(int indice) {
    // With no stored applications there is no record to move to, and the screen is left as it is.
    if (aplicacion_->rsEOF()) return;
    const QString orden = Orden();
    switch (indice) {
    case 4: aplicacion_->MoveFirst(orden); break;
    case 5: aplicacion_->MovePrevious(orden); break;
    case 6: aplicacion_->MoveNext(orden); break;
    default: aplicacion_->MoveLast(orden); break;
    }
    MostrarDetalle();
}

void FrmAplicacionPagosSQL::Agregar() {
    // Enters the building state. The new record has to exist before ImportesEnCero writes into it,
    // and controles(true) has to run before that too because it empties the amount boxes.
    llenando_ = true;
    Grilla& g = *fgrData_[1];
    g.Clear();
    g.SetCols(ColumnasGrilla());
    // One heading row and 50 blank ones, until a party is chosen and its items replace them.
    g.SetRows(51);
    llenando_ = false;
    // Whoever opens the window can set the dynamic property "blnCobranza" to start in collection
    // mode. If nobody set it, it reads as false and the window starts as a payment.
    const bool cobranza = !legado_ && property("blnCobranza").toBool();
    opData_[0]->setChecked(cobranza);
    opData_[1]->setChecked(!cobranza);
    for (QLineEdit* t : {txtBuscar_[0], txtBuscar_[1], txt_[2], txt_[3], txt_[4], txt_[5]}) t->clear();
    aplicacion_->Agregar();
    retenciones_ = std::make_unique<clsRetenciones>();
    construyendo_ = true;
    controles(true);
    ImportesEnCero();
    cmd_[0]->setText(QStringLiteral("&Grabar"));
    cmd_[9]->setText(QStringLiteral("&Cancelar"));
    // The legacy window keeps these two buttons active while building, because its selection is
    // handed over from this state.
    if (!legado_) {
        cmd_[12]->setEnabled(false);
        cmd_[13]->setEnabled(false);
    }
    tabs_->setCurrentIndex(1);
}

void FrmAplicacionPagosSQL::Cancelar() {
    // Button 9 also reaches this while browsing, where there is nothing to discard.
    if (!construyendo_) return;
    // Cleared before the refresh below, since MostrarDetalle does nothing while it is set.
    construyendo_ = false;
    if (!aplicacion_->rsEOF()) aplicacion_->MoveLast(Orden());
    else aplicacion_->Agregar();
    // Leaves the new-record mode that Agregar started, so the record now on screen is not treated
    // as a new one.
    aplicacion_->mblnAlta = false;
    controles(false);
    cmd_[0]->setText(QStringLiteral("&Agregar"));
    cmd_[9]->setText(QStringLiteral("&Consultar"));
    retenciones_ = std::make_unique<clsRetenciones>();
    MostrarDetalle();
    CargarLibres();
    cmd_[12]->setEnabled(true);
    cmd_[13]->setEnabled(true);
}

// ---- la parte

void FrmAplicacionPagosSQL::txt_KeyPresss(int Index, const QString& tecla, qint64 Clienteid) {
    // Chooses the party: Index 0 searches by account number and 1 by name, starting from the key
    // typed. A non-zero Clienteid with Index 0 loads that client without a search. It then fills
    // the tax data, loads the open items and starts a new withholding calculation.
    if (!construyendo_) return;
    // If the search is closed without a choice, this box stays empty, the id reads as 0 and the
    // method returns with the current party untouched. An id left from an earlier search would
    // otherwise be taken as the new choice.
    txtAux_->clear();
    if (Clienteid != 0 && Index == 0) {
        if (!clientes_->GetByKey(Clienteid)) return;
        txtAux_->setText(QString::number(Clienteid));
    } else if (Index == 0) {
        clientes_->FindCod(txtAux_, txtBuscar_[0], txtBuscar_[1], tecla);
    } else {
        clientes_->FindNom(txtAux_, txtBuscar_[1], txtBuscar_[0], tecla);
    }
    const qint64 parte = txtAux_->text().trimmed().toLongLong();
    if (parte == 0) return;
    const auto campo = [this](const char* c) { return clientes_->Campos(QLatin1String(c)); };

    // Datos impositivos de la parte.
    const auto elegir = [](QComboBox* cb, const QVariant& id) {
        // A null id, or one that is not in the list, leaves the combo with nothing selected.
        cb->setCurrentIndex(id.isNull() ? -1 : cb->findData(id.toLongLong()));
    };
    // The stored ganancias condition is used only when AfipResponsableId is 1; for other parties
    // condition 1 is forced. The legacy window takes the stored one in either case.
    if (legado_ || campo("AfipResponsableId").toLongLong() == 1) elegir(combo_[0], campo("GanaciasCondicionId"));
    else elegir(combo_[0], 1);
    elegir(combo_[1], campo("IngBrutosCondicionId"));
    // Accepts the field as a number or as a boolean, so a value such as -1 ticks the box as well
    // as true does.
    chk_[0]->setChecked(Formato::Texto(campo("IngBrutosConvenio")).toLongLong() != 0 || campo("IngBrutosConvenio").toBool());
    chk_[5]->setChecked(!Formato::Texto(campo("InscriptoRFOGL")).trimmed().isEmpty());
    const QVariant regimen = campo("RGRegimenId");
    // A régimen stored for the party wins. Without one, the legacy window puts 0; the ordinary one
    // puts the default when searching by name and leaves the box empty when searching by number,
    // which later reads as 0.
    if (!regimen.isNull()) txt_[0]->setText(Formato::Texto(regimen));
    else if (legado_) txt_[0]->setText(QStringLiteral("0"));
    else txt_[0]->setText(Index == 1 ? QString::number(clsRetenciones::RegimenPorOmision) : QString());
    if (!legado_ && Opcion(QStringLiteral("OpcionAvisoExencionIngBrutosVencida")) &&
        (campo("IngBrutosCondicionId").toLongLong() == 1 || campo("IngBrutosAlicuota0").toBool())) {
        QDate vence = campo("IBFVtoInscripcion").toDate();
        // A missing expiry date becomes one far in the past, so it counts as expired and the
        // warning appears. An exemption that ends today does not warn, since the comparison is
        // strict.
        if (!vence.isValid()) vence = QDate(1900, 1, 1);
        if (vence < Entorno::Ahora().date())
            Dialogos::Mensaje(QStringLiteral("El proveedor/cliente tiene la excención en Ingresos Brutos Vencida"), Dialogos::Informacion);
    }
    const QString nro = Formato::Texto(campo("NroCtaCte"));
    const QString nombre = Formato::Texto(campo("Nombre")).trimmed();
    // With Clienteid the search boxes are left alone, yet the account number for the open items is
    // read from TxtBuscar(0) further down. A caller that passes an id must have filled that box
    // beforehand.
    if (Clienteid == 0) {
        txtBuscar_[0]->setText(nro);
        txtBuscar_[1]->setText(nombre);
    }
    txt_[3]->setText(nro);
    txt_[2]->setText(nombre);
    txt_[4]->setText(nro);
    txt_[5]->setText(nombre);
    // From here on ParteId() answers with this party, which the withholding calculations depend
    // on.
    aplicacion_->SetCampos(QStringLiteral("ClienteId"), parte);

    CargarPendientes(txtBuscar_[0]->text().trimmed().toLongLong());

    // Starts from a fresh object so that figures of the previous party are not carried over. The
    // payment date is set before the queries that follow.
    retenciones_ = std::make_unique<clsRetenciones>();
    retenciones_->fpago = Entorno::Ahora().date();
    basFunciones::Sn_CargarGrilla(*fgrGanancias_, retenciones_->getRetencionGanancias(parte), QStringLiteral("ClienteId,RgCtaCteId"));
    retenciones_->getRetencionIngBrutos();
    if (!legado_) retenciones_->getRetencionIVA();
}

void FrmAplicacionPagosSQL::CargarPendientes(qint64 nroCtaCte) {
    Grilla& g = *fgrData_[1];
    // Loading and unticking the rows would look like user edits, and each would reach MarcarFila,
    // so the flag stays on until the grid is complete.
    llenando_ = true;
    Recordset rs = aplicacion_->GetComprobantesPendientes(nroCtaCte);
    basFunciones::Sn_CargarGrilla(g, rs, QStringLiteral("Nro,GRAVADO,ALICUOTA,MOCLIENTE,MONUMERO,MOCOMPROBANTE,AplicacionPagoDetalleId"));
    g.SetColDataType(ColSeleccion, Grilla::Booleano);
    for (int c : {ColDebe, ColHaber}) g.SetColData(c, QStringLiteral("N(-15,2)"));   // importes: la edición común
    g.SetColDataType(ColCancelado, Grilla::Booleano);
    for (int f = 1; f < g.Rows(); ++f) {
        g.SetTextMatrix(f, ColSeleccion, QStringLiteral("0"));
        g.SetTextMatrix(f, ColCancelado, QStringLiteral("0"));
    }
    g.SetColWidth(ColComprobante, 1350);
    llenando_ = false;
}

// ---- la grilla de ítems

QString FrmAplicacionPagosSQL::TextoFila(int fila) const {
    const Grilla& g = *fgrData_[1];
    QStringList c;
    // The line travels as tab-separated text where the position is the column number. Adding or
    // moving a grid column changes what SETRenglon receives, and ImporteManual builds the same
    // layout by hand.
    for (int k = 0; k < g.Cols(); ++k) c << g.TextMatrix(fila, k);
    return c.join(QLatin1Char('\t'));
}

void FrmAplicacionPagosSQL::AgregarRenglon(int fila) { aplicacion_->SETRenglon(fila, TextoFila(fila), EsCobranza()); }

// An amount may only be lowered from what the cell held before the edit. Changing 1000 to 600
// leaves 600 in the cell and 400 in the balance column, and ticks the row. A higher amount
// restores the old one with a warning, and an equal amount does nothing, not even tick the row.
void FrmAplicacionPagosSQL::CambiarImporte(int fila, int col, const QString& nuevo) {
    Grilla& g = *fgrData_[1];
    const Importe antes = LeerImporteAplicacion(importeAnterior_);
    const Formato::Cifra escrito = Formato::LeerCifra(nuevo);
    const Importe ahora = escrito.valor;
    if (!escrito.Bien() || ahora == antes) {
        if (!escrito.Bien()) {
            // Un importe que no es una cifra no se toma: la celda vuelve al que tenía y se dice.
            llenando_ = true;
            g.SetTextMatrix(fila, col, importeAnterior_);
            llenando_ = false;
            Dialogos::Mensaje(escrito.Aviso(QStringLiteral("El importe")), Dialogos::Exclamacion);
        }
        return;
    }
    llenando_ = true;
    if (ahora > antes) {
        g.SetTextMatrix(fila, col, importeAnterior_);
        llenando_ = false;
        Dialogos::Mensaje(QStringLiteral("El importe ingresado es mayor que el monto del comprobante"), Dialogos::Exclamacion);
        return;
    }
    g.SetTextMatrix(fila, col, ImporteAplicacion(ahora));
    g.SetTextMatrix(fila, ColSaldo, ImporteAplicacion(antes - ahora));
    llenando_ = false;
    // A ticked row already has a line with the old amount. It is removed before MarcarFila adds
    // the row again with the new one.
    if (g.CellChecked(fila, ColSeleccion)) aplicacion_->DELRenglon(fila);
    MarcarFila(fila, true);
}

// Keeps the tick and the lines of the application in step, then recalculates. Changing one without
// the other would save something different from what is on screen. The tick is written under
// llenando_ so that it does not trigger this method again.
void FrmAplicacionPagosSQL::MarcarFila(int fila, bool marcar) {
    Grilla& g = *fgrData_[1];
    llenando_ = true;
    g.SetTextMatrix(fila, ColSeleccion, marcar ? QStringLiteral("-1") : QStringLiteral("0"));
    llenando_ = false;
    if (marcar) AgregarRenglon(fila);
    else aplicacion_->DELRenglon(fila);
    Recalcular();
}

void FrmAplicacionPagosSQL::Recalcular() {
    ClsAplicacionesPagoSQL& a = *aplicacion_;
    Recordset lineas = a.Lineas();
    // With nothing selected, all the amounts go back to zero, including withholdings from the
    // previous selection.
    if (a.CantidadLineas() == 0) {
        ImportesEnCero();
        return;
    }
    bool liquidacion = false;
    // Unless the option allows it, a single line whose detail starts with "LIQ" turns off the
    // withholdings of the whole application, not only its own.
    if (!Opcion(QStringLiteral("OpcionRetenerConLiquidaciones")))
        for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext())
            if (lineas.Valor(QStringLiteral("Detalle")).toString().trimmed().startsWith(QLatin1String("LIQ"), Qt::CaseInsensitive))
                liquidacion = true;
    Importe rg, rib, riva;
    if (opData_[1]->isChecked() && !liquidacion) {
        const qint64 parte = ParteId();
        const auto periodos = [](QLineEdit* t) { return PeriodosAplicacion(t); };
        const bool noBase = chk_[6]->isChecked();
        if (combo_[0]->currentText() != QLatin1String("EXENTO") && chk_[2]->isChecked()) {
            const int regimen = RegimenGanancias();
            // This is the fallback for a party without a condition: an empty combo does not read
            // as "EXENTO", so the calculation goes ahead and needs some entry selected.
            if (combo_[0]->currentIndex() < 0 && combo_[0]->count() > 2) combo_[0]->setCurrentIndex(2);
            // Passed as a separate variable so that the flag used for ingresos brutos below stays
            // as the user set it.
            bool nb = noBase;
            Recordset r = retenciones_->CalcularGanancias(lineas, regimen, combo_[0]->currentData().toLongLong() == 2,
                                                          parte, rg, periodos(txtData_[7]), nb);
            basFunciones::Sn_CargarGrilla(*fgrGanancias_, r, QStringLiteral("ClienteId,RgCtaCteId"));
        }
        if (combo_[1]->currentText() != QLatin1String("EXENTO") && chk_[3]->isChecked()) {
            if (combo_[1]->currentIndex() < 0 && combo_[1]->count() > 2) combo_[1]->setCurrentIndex(2);
            Recordset r = retenciones_->CalcularIngBrutos(lineas, int(combo_[1]->currentData().toLongLong()), chk_[0]->isChecked(), parte,
                                                          Importe(), periodos(txtData_[8]), noBase);
            basFunciones::Sn_CargarGrilla(*fgrIngBrutos_, r);
            retenciones_->Move(2, 2);
            // Ganancias returns its amount through the rg argument, while this one is read from a
            // field of the result after Move.
            rib = Importe::Desde(retenciones_->CamposIngBrutos(QStringLiteral("montoretpracticada")));
        }
        if (chk_[4]->isChecked()) {
            Recordset r = retenciones_->CalcularIVA(lineas, chk_[5]->isChecked() ? 1 : 0, parte, Importe());
            if (!r.IsNothing()) basFunciones::Sn_CargarGrilla(*fgrIVA_, r);
            riva = retenciones_->TotalRIVA();
        }
    }
    // Sin cálculo (cobranza o liquidación) las retenciones son 0: nada de un cálculo anterior llega a la caja.
    const Importe pago = Importe::Desde(a.Campos(QStringLiteral("MontoPago")));
    a.SetCampos(QStringLiteral("MontoRG"), QVariant::fromValue(rg));
    a.SetCampos(QStringLiteral("MontoRIB"), QVariant::fromValue(rib));
    a.SetCampos(QStringLiteral("MontoRIVA"), QVariant::fromValue(riva));
    // What is left to pay after withholdings: 1000 selected with 20 of ganancias, 30 of ingresos
    // brutos and no IVA leaves 950. MontoPago itself is not reduced.
    a.SetCampos(QStringLiteral("MontoEfectivo"), QVariant::fromValue(pago - rg - rib - riva));
    MostrarImportes();
}

void FrmAplicacionPagosSQL::ImporteManual() {
    // The manual amount applies only while building, with Chk(1) ticked and a rate written in
    // Txt(6). Without a rate the taxable part cannot be worked out, so nothing happens.
    if (!construyendo_ || !chk_[1]->isChecked() || txt_[6]->text().trimmed().isEmpty()) return;
    // Las cifras escritas se leen enteras: una que no lo es se dice (antes el importe no hacía nada y la
    // alícuota o la base se tomaban por vacías).
    const Importe monto = ImporteExigidoAplicacion(txtData_[2], QStringLiteral("El importe"));
    const Importe alicuota = ImporteExigidoAplicacion(txt_[6], QStringLiteral("La alícuota"));
    const Importe baseIB = ImporteExigidoAplicacion(txt_[7], QStringLiteral("La base imponible"));
    // A written base means the payment belongs to a specific document, whose number is taken from
    // Txt(8), and that base is passed to the ingresos brutos calculation. Left empty, the line is
    // a plain payment order numbered "0000" and the base goes as zero.
    const bool okBase = !txt_[7]->text().trimmed().isEmpty();
    const bool ganancias = combo_[0]->currentText() != QLatin1String("EXENTO") && chk_[2]->isChecked();
    // Read before the lines are deleted, like the figures above, so that a régimen that is not a
    // number leaves the current selection intact.
    const int regimen = ganancias ? RegimenGanancias() : 0;
    ClsAplicacionesPagoSQL& a = *aplicacion_;
    // The manual amount replaces the ticked items; it is not added to them.
    a.DELAllRenglon();
    const QDate hoy = Entorno::Ahora().date();
    const QString detalle = okBase ? QStringLiteral("COMPROBANTE") : QStringLiteral("ORDEN DE PAGO");
    const QString comprobante = okBase ? txt_[8]->text().trimmed() : QStringLiteral("0000");
    // Monto / (1 + alícuota / 100) = monto × 100 / (100 + alícuota), redondeado una sola vez.
    const Importe gravado = Importe::Proporcion(monto, Importe(100), Importe(100) + alicuota, 2);
    // La fila de la grilla: la del sistema anterior no tiene la columna "Cancelado".
    const int corrido = legado_ ? 1 : 0;
    // Created at full width so that each column can be assigned by its number. The positions must
    // match what TextoFila would produce for a real row.
    QStringList f(ColumnasGrilla());
    f[ColDetalle] = detalle;
    f[ColComprobante] = comprobante;
    f[ColFecha] = Formato::Fecha(hoy);
    f[ColFVto] = Formato::Fecha(hoy);
    f[ColDebe] = QString();
    f[ColHaber] = monto.Texto(2);
    f[ColSeleccion] = QStringLiteral("-1");
    // The taxable part is the amount without the tax: 1210 at a rate of 21 gives 1210 × 100 / 121
    // = 1000.00. In the legacy layout this and the following columns sit one place to the left.
    f[ColGravado - corrido] = gravado.Texto(2);
    f[ColAlicuota - corrido] = alicuota.Texto(4);
    f[ColCliente - corrido] = QStringLiteral("0");
    f[ColNumero - corrido] = QStringLiteral("0");
    f[ColNroComprobante - corrido] = QStringLiteral("0");
    // Always entered as a payment, whatever the Cobranza/Pago buttons say, with the amount in the
    // credit column.
    a.SETRenglon(1, f.join(QLatin1Char('\t')), false);
    a.SetCampos(QStringLiteral("MontoPago"), QVariant::fromValue(monto));
    Recordset lineas = a.Lineas();
    const qint64 parte = ParteId();
    Importe rg, rib;
    if (ganancias) {
        bool nb = false;
        basFunciones::Sn_CargarGrilla(*fgrGanancias_,
                                      retenciones_->CalcularGanancias(lineas, regimen,
                                                                      combo_[0]->currentData().toLongLong() == 2, parte, rg,
                                                                      legado_ ? 0 : PeriodosAplicacion(txtData_[7]), nb),
                                      QStringLiteral("ClienteId,RgCtaCteId"));
    }
    if (combo_[1]->currentText() != QLatin1String("EXENTO") && chk_[3]->isChecked()) {
        basFunciones::Sn_CargarGrilla(*fgrIngBrutos_,
                                      retenciones_->CalcularIngBrutos(lineas, int(combo_[1]->currentData().toLongLong()), chk_[0]->isChecked(),
                                                                      parte, okBase ? baseIB : Importe(),
                                                                      legado_ ? 0 : PeriodosAplicacion(txtData_[8]), false));
        retenciones_->Move(2, 2);
        rib = Importe::Desde(retenciones_->CamposIngBrutos(QStringLiteral("MontoRetAcum")));
    }
    a.SetCampos(QStringLiteral("MontoRG"), QVariant::fromValue(rg));
    a.SetCampos(QStringLiteral("MontoRIB"), QVariant::fromValue(rib));
    a.SetCampos(QStringLiteral("MontoRIVA"), QVariant::fromValue(Importe()));
    // The same subtraction as in Recalcular, but starting from the typed amount and without IVA,
    // which is not calculated for manual entries.
    a.SetCampos(QStringLiteral("MontoEfectivo"), QVariant::fromValue(monto - rg - rib));
    MostrarImportes();
    txtData_[3]->setText(rg.Texto(2));
}

// ---- grabar, anular, entregar

bool FrmAplicacionPagosSQL::Grabar() {
    // Saves the application, its withholdings and the direct cancellations as one unit: either
    // everything is stored or nothing is. The window leaves the building state only after the
    // commit, so after a failure the user still has the selection and can save again.
    ClsAplicacionesPagoSQL& a = *aplicacion_;
    // Los ítems marcados para cancelar directamente.
    QStringList cancelar;
    if (!legado_) {
        const Grilla& g = *fgrData_[1];
        for (int f = 1; f < g.Rows(); ++f) {
            const QString marca = g.TextMatrix(f, ColCancelado).trimmed();
            // Item numbers may be shown with thousands separators, so "12,345" is read as 12345.
            // Blank rows give 0 and are skipped even if ticked.
            const qint64 item = g.TextMatrix(f, ColNumero).remove(QLatin1Char(',')).trimmed().toLongLong();
            if ((marca == QLatin1String("1") || marca == QLatin1String("-1")) && item != 0) cancelar << QString::number(item);
        }
    }
    // Las preguntas, antes de la transacción.
    const QDate fechaPago = legado_ ? Entorno::Ahora().date() : ClsAplicacionesPagoSQL::PreguntarFechaPago();
    const QDate fechaCancelacion = cancelar.isEmpty() ? QDate() : ClsAplicacionesPagoSQL::LeerFechaPago();
    // Taken before saving, so that the decision to store the withholdings rests on the state the
    // application had at the start.
    const bool alta = a.mblnAlta;
    // Must come before the sign change below. Otherwise restoring after a failure would keep the
    // negated cash amount, and the next attempt would turn it positive again.
    const ClsAplicacionesPagoSQL::Memoria memoria = a.GuardarMemoria();
    if (EsCobranza())
        a.SetCampos(QStringLiteral("MontoEfectivo"), QVariant::fromValue(-Importe::Desde(a.Campos(QStringLiteral("MontoEfectivo")))));
    try {
        basConexiones::Transaccion t;
        a.grabar(fechaPago);
        // The id is read after saving because the withholdings are stored under it.
        const qint64 id = Formato::Texto(a.Campos(QStringLiteral("AplicacionPagoId"))).toLongLong();
        if (alta && id != 0) {
            retenciones_->GrabarGanancias(id);
            retenciones_->GrabarIngBrutos(id);
        }
        if (!cancelar.isEmpty()) a.CancelarComprobantes(cancelar.join(QLatin1Char(',')), fechaCancelacion);
        t.Commit();
    } catch (...) {
        // Lo grabado se deshizo con la transacción: la aplicación vuelve a como estaba antes de
        // grabar (sin número ni id, con sus renglones nuevos), lista para grabar otra vez.
        a.ReponerMemoria(memoria);
        // Passed on so that the button handler reports it. The lines below are skipped and the
        // window stays in the building state.
        throw;
    }
    for (int i : {6, 7, 8}) txt_[size_t(i)]->clear();
    // Unticking also hides the manual boxes through the toggled handler.
    chk_[1]->setChecked(false);
    construyendo_ = false;
    controles(false);
    cmd_[0]->setText(QStringLiteral("&Agregar"));
    cmd_[9]->setText(QStringLiteral("&Consultar"));
    if (!legado_) retenciones_ = std::make_unique<clsRetenciones>();
    MostrarDetalle();
    CargarLibres();
    if (!legado_) {
        cmd_[12]->setEnabled(true);
        cmd_[13]->setEnabled(true);
    }
    return true;
}

// Voids the application currently loaded in aplicacion_ and refreshes the list. Only the legacy
// window asks for confirmation and reports the end here.
void FrmAplicacionPagosSQL::Anular() {
    if (legado_ && Dialogos::Mensaje(QStringLiteral("Anula selección?"), Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi) return;
    aplicacion_->AnulaAplicacion();
    CargarLibres();
    if (legado_) Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
}

// Searches all the widgets of the program, hidden ones included, and returns the first cash window
// with exactly this object name, or null if there is none. The name check leaves out cash windows
// that were given another name.
FrmMovCajas* FrmAplicacionPagosSQL::VentanaCaja() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* caja = qobject_cast<FrmMovCajas*>(w);
        if (caja && caja->objectName() == QLatin1String("FrmMovCajas")) return caja;
    }
    return nullptr;
}

// Ownership of the application passes to the cash window, which must receive it before close()
// destroys this one. A new empty object takes its place because the methods here use aplicacion_
// without checking it. With no cash window open, the selection is discarded on closing.
void FrmAplicacionPagosSQL::EntregarAplicacion() {
    if (FrmMovCajas* caja = VentanaCaja()) {
        caja->mobjAplicacionSQL = std::move(aplicacion_);
        aplicacion_ = std::make_unique<ClsAplicacionesPagoSQL>();
    }
    close();
}
