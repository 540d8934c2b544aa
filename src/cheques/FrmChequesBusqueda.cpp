/*
 * Lets the user filter third-party cheques, tick the ones wanted and hand them over as one lot to
 * the cash window. Buscar turns the filled boxes into a condition with bound values and Cargar
 * fills the upper grid with the result. A tick runs Elegir, which passes the new ids to the
 * ClsCheques object, and MostrarElegidos shows that selection below with the amount still
 * uncovered. The dynamic property Tag sets the mode, so the opener has to set it before showing
 * the window. Accepting hides the window, which keeps the selection alive for ActualizarCartera.
 */
#include "cheques/FrmChequesBusqueda.h"
#include "cheques/VentanasCheques.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/Grilla.h"
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Serves as registration key, object name and prefix of the error sources, so the three stay
// equal.
const QString NombreBusqueda = QStringLiteral("FrmChequesBusqueda");
// 1440 twips per inch over 96 pixels per inch gives 15. The integer division truncates: 500
// becomes 33.
constexpr int PxBusqueda(int twips) { return twips / 15; }

// Columnas de la grilla de elección (las de la lista de cartera) y de la de elegidos.
constexpr int ColBancoElegir = 0, ColSeleccion = 7, ColIdElegir = 8;
// Here the id sits at 7, which in the other grid is the tick column, with the id at 8. The two
// sets of constants are not interchangeable.
constexpr int ColBancoElegido = 0, ColIdElegido = 7;
constexpr int EstadoEnCarteraBusqueda = 1, EstadoEntregadoBusqueda = 2;
constexpr int TeclaSuprimirBusqueda = 46;   // el código de Supr que da la grilla

// Stands for "no date", because a QDateEdit cannot be left blank. It is also the editors' minimum,
// so no earlier date can be entered.
const QDate SinFechaBusqueda(1900, 1, 1);

// "*BANCO" (lista) o "BANCO*" (elegidos): un cheque de la base hermana.
bool DeLaHermanaBusqueda(const QString& banco, bool alPrincipio) {
    return alPrincipio ? banco.startsWith(QLatin1Char('*')) : banco.endsWith(QLatin1Char('*'));
}
} // namespace

ERP_REGISTRAR {
    VentanasCheques::RegistrarVentana(NombreBusqueda, [] { return new FrmChequesBusqueda(); });
}

FrmChequesBusqueda::FrmChequesBusqueda(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreBusqueda);
        setWindowTitle(QStringLiteral("Carga de Cehques"));
        setProperty("blnDescargar", false);
        setProperty("Tag", QString());
        // Starts at zero so that MostrarElegidos can always read an amount, even when the opener
        // sets none.
        setProperty("sngDiferencia", QVariant::fromValue(Importe()));

        // Búsqueda
        auto* marco = new QGroupBox(QStringLiteral("Búsqueda"), this);
        marco->setGeometry(PxBusqueda(120), PxBusqueda(60), PxBusqueda(11400), PxBusqueda(1200));
        // Builds a label and its box as a pair: the box goes 260 twips below the label, so 240
        // puts it at 500, level with the date editors placed below.
        const auto cuadro = [this, marco](int i, const char* etiqueta, int izq, int arriba, int ancho) {
            auto* l = new QLabel(QString::fromUtf8(etiqueta), marco);
            l->setGeometry(PxBusqueda(izq), PxBusqueda(arriba), PxBusqueda(ancho), PxBusqueda(240));
            txt_[i] = new QLineEdit(marco);
            txt_[i]->setObjectName(QStringLiteral("Txt"));
            txt_[i]->setProperty("Index", i);
            txt_[i]->setGeometry(PxBusqueda(izq), PxBusqueda(arriba + 260), PxBusqueda(ancho), PxBusqueda(315));
            l->setBuddy(txt_[i]);
        };
        cuadro(0, "Banco", 120, 240, 900);
        cuadro(1, "Sucursal", 1140, 240, 900);
        cuadro(2, "Nro. Cheque", 2160, 240, 1400);
        cuadro(3, "Importe", 6800, 240, 1300);
        cuadro(4, "CUIT Librador", 8220, 240, 1500);
        for (int i = 0; i < 2; ++i) {
            auto* l = new QLabel(i == 0 ? QStringLiteral("F. Emisión") : QStringLiteral("F. Pago"), marco);
            l->setGeometry(PxBusqueda(3680 + i * 1560), PxBusqueda(240), PxBusqueda(1500), PxBusqueda(240));
            dtp_[i] = new QDateEdit(marco);
            dtp_[i]->setObjectName(QStringLiteral("DTP"));
            dtp_[i]->setProperty("Index", i);
            dtp_[i]->setDisplayFormat(Formato::FechaCorta);
            dtp_[i]->setMinimumDate(SinFechaBusqueda);
            dtp_[i]->setDate(SinFechaBusqueda);
            dtp_[i]->setCalendarPopup(true);
            dtp_[i]->setGeometry(PxBusqueda(3680 + i * 1560), PxBusqueda(500), PxBusqueda(1500), PxBusqueda(315));
        }
        // The bank box is not typed into: eventFilter takes its printable keys and opens the bank
        // search with them.
        txt_[0]->installEventFilter(this);
        txt_[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        // Grillas
        const auto grilla = [this](int i, int arriba, int alto) {
            grilla_[i] = new Grilla(this);
            grilla_[i]->setObjectName(QStringLiteral("fgrData"));
            grilla_[i]->setProperty("Index", i);
            grilla_[i]->setGeometry(PxBusqueda(120), PxBusqueda(arriba), PxBusqueda(11400), PxBusqueda(alto));
            grilla_[i]->SetRows(1);
            grilla_[i]->SetFixedRows(1);
            connect(grilla_[i], &Grilla::KeyPressEdit, this, [this, i](int fila, int col, int& tecla) {
                try { fgrData_KeyPressEdit(i, fila, col, tecla); }
                ERP_MANEJAR(NombreBusqueda + QStringLiteral(".fgrData_KeyPressEdit"))
            });
            connect(grilla_[i], &Grilla::AfterEdit, this, [this, i](int fila, int col) {
                try { fgrData_AfterEdit(i, fila, col); }
                ERP_MANEJAR(NombreBusqueda + QStringLiteral(".fgrData_AfterEdit"))
            });
            connect(grilla_[i], &Grilla::KeyDown, this, [this, i](int& tecla, int) {
                try { fgrData_KeyDown(i, tecla); }
                ERP_MANEJAR(NombreBusqueda + QStringLiteral(".fgrData_KeyDown"))
            });
        };
        grilla(0, 1800, 3000);
        grilla(1, 5400, 2200);
        grilla_[0]->SetEditable(Grilla::EditaTecladoMouse);
        // The grid as a whole is editable, so each edit outside the tick column has to be
        // cancelled here.
        connect(grilla_[0], &Grilla::BeforeEdit, this, [](int, int col, bool& cancelar) { cancelar = col != ColSeleccion; });
        grilla_[1]->SetEditable(Grilla::NoEditable);

        txt_[5] = new QLineEdit(this);
        txt_[5]->setObjectName(QStringLiteral("Txt"));
        txt_[5]->setProperty("Index", 5);
        txt_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txt_[5]->setReadOnly(true);
        txt_[5]->setGeometry(PxBusqueda(7200), PxBusqueda(7700), PxBusqueda(1800), PxBusqueda(315));
        auto* falta = new QLabel(QStringLiteral("Diferencia"), this);
        falta->setGeometry(PxBusqueda(6000), PxBusqueda(7740), PxBusqueda(1150), PxBusqueda(240));

        const char* titulos[] = {"Buscar Cheques", "Aceptar Cheques", "Aceptar Búsqueda"};
        // Ordered by button index, not by place on screen: index 2 sits between the two grids and
        // index 1 under the lower one.
        const int posiciones[][2] = {{9650, 1320}, {9400, 7650}, {9400, 4860}};
        for (int i = 0; i < 3; ++i) {
            boton_[i] = new QPushButton(QString::fromUtf8(titulos[i]), this);
            boton_[i]->setObjectName(QStringLiteral("CmdABM"));
            boton_[i]->setProperty("Index", i);
            boton_[i]->setGeometry(PxBusqueda(posiciones[i][0]), PxBusqueda(posiciones[i][1]), PxBusqueda(2100), PxBusqueda(420));
            connect(boton_[i], &QPushButton::clicked, this, [this, i] {
                try { CmdABM_Click(i); }
                ERP_MANEJAR(NombreBusqueda + QStringLiteral(".CmdABM_Click"))
            });
        }
        // Hidden boxes through which FindBanco returns its result: the bank id in the first, the
        // text to show in the second.
        aux1_ = new QLineEdit(this);
        aux1_->setObjectName(QStringLiteral("TxtAux1"));
        aux1_->hide();
        aux2_ = new QLineEdit(this);
        aux2_->setObjectName(QStringLiteral("TxtAux2"));
        aux2_->hide();

        // Follows the boxes from left to right, which is why both dates come between boxes 2 and
        // 3.
        setTabOrder(txt_[0], txt_[1]);
        setTabOrder(txt_[1], txt_[2]);
        setTabOrder(txt_[2], dtp_[0]);
        setTabOrder(dtp_[0], dtp_[1]);
        setTabOrder(dtp_[1], txt_[3]);
        setTabOrder(txt_[3], txt_[4]);
        setTabOrder(txt_[4], boton_[0]);
        setTabOrder(boton_[0], grilla_[0]);
        setTabOrder(grilla_[0], boton_[2]);
        setTabOrder(boton_[2], grilla_[1]);
        setTabOrder(grilla_[1], boton_[1]);
        setFixedSize(PxBusqueda(11640), PxBusqueda(8300));
        basGeneral::CentrarFormulario(this);

        // Must exist before the window is first shown, since showEvent leads to Cargar, which uses
        // it at once.
        cheques_ = std::make_unique<ClsCheques>();
        cheques_->Agregar();
    }
    ERP_MANEJAR(NombreBusqueda + QStringLiteral(".CmdData_Click"))
}

FrmChequesBusqueda::~FrmChequesBusqueda() = default;

void FrmChequesBusqueda::grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) {
    Q_UNUSED(lngMovCajaId)
    Q_UNUSED(Clienteid)
    Q_UNUSED(DteFecha)
}

// Has no try of its own, unlike the event handlers, so a failure reaches the caller and its
// transaction. The third argument is true just for "REC".
void FrmChequesBusqueda::ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) {
    const QString tag = property("Tag").toString().trimmed();
    if (tag.isEmpty()) cheques_->ActualizarCartera(lngMovCajaId, Clienteid, false, 0);
    else if (tag.compare(QLatin1String("REC"), Qt::CaseInsensitive) == 0) cheques_->ActualizarCartera(lngMovCajaId, Clienteid, true, 0);
}

int FrmChequesBusqueda::EstadoDelModo() const {
    return property("Tag").toString().trimmed().isEmpty() ? EstadoEnCarteraBusqueda : EstadoEntregadoBusqueda;
}

// ---- activación y búsqueda

void FrmChequesBusqueda::showEvent(QShowEvent* e) {
    // Runs at each show, so a window that was hidden and is shown again reads the portfolio
    // afresh.
    QWidget::showEvent(e);
    try { Form_Activate(); }
    ERP_MANEJAR(NombreBusqueda + QStringLiteral(".Form_Activate"))
}

// Loads without criteria, whatever the search boxes still contain. A Tag other than blank or "REC"
// leaves the grid as it is.
void FrmChequesBusqueda::Form_Activate() {
    const QString tag = property("Tag").toString().trimmed();
    if (!tag.isEmpty() && tag.compare(QLatin1String("REC"), Qt::CaseInsensitive) != 0) return;
    Cargar(QString(), {});
}

// The condition is either empty or starts with " AND ", since it is appended to an existing
// filter. The values must come in the order of its question marks.
void FrmChequesBusqueda::Cargar(const QString& condicion, const QVariantList& valores) {
    Grilla& g = *grilla_[0];
    // Las claves del cheque y de la parte las usa la ventana y no se muestran.
    basFunciones::Sn_CargarGrilla(g, cheques_->GetChequesCartera(condicion, EstadoDelModo(), 0, valores),
                                  QStringLiteral("CarteraChequeId,Clienteid"));
    basFunciones::TitulosEnPalabras(g);
    g.SetColDataType(ColSeleccion, Grilla::Booleano);
    // Row 0 holds the titles. Clearing the ticks does not touch the ids already chosen, which live
    // in cheques_.
    for (int f = 1; f < g.Rows(); ++f) g.SetCellChecked(f, ColSeleccion, false);
}

// Each filled box adds one condition and one value together, which keeps both lists aligned.
// Branch "12" with an issue date gives " AND RTRIM(CarteraCheques.Sucursal) = ? AND
// CarteraCheques.FCheque = ?" and two values.
void FrmChequesBusqueda::Buscar() {
    QStringList partes;
    QVariantList valores;
    const auto texto = [this](int i) { return txt_[i]->text().trimmed(); };
    // The bank counts when the box has text and its Tag has an id. Text without an id is erased,
    // so the box does not show a filter that was not applied.
    const QString bancoId = txt_[0]->property("Tag").toString().trimmed();
    if (!texto(0).isEmpty() && !bancoId.isEmpty()) {
        partes << QStringLiteral("Bancos.BancoId = ?");
        valores << bancoId;
    } else {
        txt_[0]->clear();
    }
    // The column name is a literal from the calls below, while the typed text travels as a bound
    // value. RTRIM drops the column's trailing blanks, because the typed text is already trimmed.
    const auto igual = [&](int i, const char* columna) {
        if (texto(i).isEmpty()) return;
        partes << QStringLiteral("RTRIM(CarteraCheques.%1) = ?").arg(QLatin1String(columna));
        valores << texto(i);
    };
    igual(1, "Sucursal");
    igual(2, "NroCheque");
    // The date is compared for equality, as midnight of the chosen day.
    const auto fecha = [&](int i, const char* columna) {
        const QDate d = dtp_[i]->date();
        if (!d.isValid() || d == SinFechaBusqueda) return;
        partes << QStringLiteral("CarteraCheques.%1 = ?").arg(QLatin1String(columna));
        valores << QDateTime(d, QTime(0, 0));
    };
    fecha(0, "FCheque");
    fecha(1, "FVto");
    if (!texto(3).isEmpty()) {
        bool ok = false;
        // Leído entero, con su coma de miles o decimal ("1,5" es 1.5, no 15).
        const Importe importe = Formato::LeerNumero(texto(3), &ok);
        if (ok) {
            partes << QStringLiteral("CarteraCheques.Importe = ?");
            valores << QVariant::fromValue(importe);
        } else {
            // The message does not stop the search, which goes on with the other criteria and
            // without the amount.
            Dialogos::Mensaje(QStringLiteral("Debe ingresar un valor numerico"), Dialogos::Exclamacion);
        }
    }
    igual(4, "CUITLibrador");
    Cargar(partes.isEmpty() ? QString() : QStringLiteral(" AND ") + partes.join(QStringLiteral(" AND ")), valores);
}

bool FrmChequesBusqueda::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txt_[0] && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Characters from 32 up open the search and are swallowed, so they never appear in the
        // box. Control characters such as Tab or Enter fall through to normal handling.
        if (!k->text().isEmpty() && k->text().at(0).unicode() >= 32) {
            int tecla = k->text().at(0).unicode();
            try { Txt_KeyPress(0, tecla); }
            ERP_MANEJAR(NombreBusqueda + QStringLiteral(".Txt_KeyPress"))
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmChequesBusqueda::Txt_KeyPress(int indice, int& tecla) {
    if (indice != 0 || tecla < 32) return;
    const QString inicial = QString(QChar(tecla));
    tecla = 0;
    // Emptied first, so that an empty id after the search means nothing was chosen; the previous
    // bank then stays.
    aux1_->clear();
    aux2_->clear();
    cheques_->FindBanco(aux1_, aux2_, inicial);
    if (!aux1_->text().trimmed().isEmpty()) {
        txt_[0]->setProperty("Tag", aux1_->text().trimmed());
        txt_[0]->setText(aux2_->text().trimmed());
    }
    grilla_[0]->setFocus();
}

// ---- grillas

void FrmChequesBusqueda::fgrData_KeyPressEdit(int indice, int fila, int col, int& tecla) {
    Q_UNUSED(fila)
    if (indice != 0 || col != ColSeleccion) tecla = 0;
}

void FrmChequesBusqueda::fgrData_AfterEdit(int indice, int fila, int col) {
    // The tick is the sole edit that changes the selection. The row number is just checked,
    // because Elegir goes through the whole grid.
    if (indice != 0 || col != ColSeleccion || fila < 1 || !grilla_[0]->isEnabled()) return;
    Elegir();
}

void FrmChequesBusqueda::Elegir() {
    // Todas las filas marcadas que todavía no están elegidas; desmarcar no saca ninguna.
    const Grilla& g = *grilla_[0];
    // Ids are kept apart by database, because the same number can belong to a different cheque in
    // each.
    QList<qint64> propios, hermanos;
    for (int f = 1; f < g.Rows(); ++f) {
        if (!g.CellChecked(f, ColSeleccion)) continue;
        bool ok = false;
        const qint64 id = g.TextMatrix(f, ColIdElegir).trimmed().toLongLong(&ok);
        // Zero is not a valid id: it is the mark Quitar leaves in the lists for a removed cheque.
        if (!ok || id == 0) continue;
        const bool hermana = DeLaHermanaBusqueda(g.TextMatrix(f, ColBancoElegir).trimmed(), true);
        const QList<qint64>& elegidos = hermana ? cheques_->mstrCarteraId2 : cheques_->mstrCarteraId;
        QList<qint64>& nuevos = hermana ? hermanos : propios;
        // Only ids not yet known are passed on. With 10 already chosen and 10 and 11 ticked,
        // propios ends up as just 11.
        if (!elegidos.contains(id) && !nuevos.contains(id)) nuevos << id;
    }
    cheques_->ActualizaSeleccion(propios, hermanos);
}

void FrmChequesBusqueda::MostrarElegidos() {
    Importe total;
    basFunciones::Sn_CargarGrilla(*grilla_[1], cheques_->MostrarChequesSeleccionados(total), QStringLiteral("CarteraChequeid"));
    basFunciones::TitulosEnPalabras(*grilla_[1]);
    // The total must be filled by the call above before this subtraction. With 1000 to cover and
    // 750 chosen it shows 250; a larger selection gives a negative figure.
    const Importe diferencia = Importe::Desde(property("sngDiferencia")) - total;
    txt_[5]->setText(Formato::Numero(diferencia));
}

void FrmChequesBusqueda::fgrData_KeyDown(int indice, int& tecla) {
    if (indice != 1 || tecla != TeclaSuprimirBusqueda) return;
    Quitar(grilla_[1]->Row());
}

void FrmChequesBusqueda::Quitar(int fila) {
    Grilla& g = *grilla_[1];
    if (fila < 1 || fila >= g.Rows()) return;
    bool ok = false;
    const qint64 id = g.TextMatrix(fila, ColIdElegido).trimmed().toLongLong(&ok);
    if (ok && id != 0) {
        // A reference, not a copy, so the loop below changes the list held by cheques_. In this
        // grid the asterisk comes after the bank.
        QList<qint64>& elegidos =
            DeLaHermanaBusqueda(g.TextMatrix(fila, ColBancoElegido).trimmed(), false) ? cheques_->mstrCarteraId2 : cheques_->mstrCarteraId;
        // The entry is set to zero and stays in place, so the list keeps its length.
        for (qint64& e : elegidos)
            if (e == id) e = 0;
        cheques_->ActualizaSeleccion({}, {});
    }
    // The row goes even when its id could not be read, since then there is nothing to take out of
    // the lists.
    g.RemoveItem(fila);
}

// ---- botones

void FrmChequesBusqueda::CmdABM_Click(int indice) {
    switch (indice) {
    case 0: Buscar(); break;
    case 1: Aceptar(); break;
    case 2: MostrarElegidos(); break;
    default: break;
    }
}

void FrmChequesBusqueda::Aceptar() {
    Recordset rs = cheques_->GetRsCheques();
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        // Set before close(), because closeEvent runs inside that call.
        setProperty("blnDescargar", true);
        close();
        return;
    }
    // Looked up at the moment of accepting, since the opener may have been closed meanwhile. The
    // throw comes before anything is handed over, so the window stays open with its selection.
    ReceptorCheques* caja = VentanasCheques::Receptor(this, VentanasCheques::Caja);
    if (!caja)
        throw ErrorErp::Negocio(QStringLiteral("La ventana que abrió la carga de cheques (%1) ya no está abierta").arg(VentanasCheques::Caja));
    if (property("Tag").toString().trimmed().isEmpty()) caja->CargarChequesCartera(rs);
    else caja->CargarChequesRechazados(rs);
    // Comes after the hand-over, so if the receiver throws, the window remains visible.
    VentanasCheques::Ocultar(this);
}

// ---- cierre

bool FrmChequesBusqueda::TieneCheques() const {
    Recordset lote = cheques_->GetRsCheques();
    return !lote.IsNothing() && lote.RecordCount() > 0;
}

void FrmChequesBusqueda::closeEvent(QCloseEvent* e) {
    try {
        // A true result means the helper has dealt with the event, so the base class must not
        // process it as well.
        if (VentanasCheques::SoloOcultar(this, e, TieneCheques(), VentanasCheques::Receptor(this, VentanasCheques::Caja))) return;
    }
    ERP_MANEJAR(NombreBusqueda + QStringLiteral(".Form_QueryUnload"))
    QWidget::closeEvent(e);
}
