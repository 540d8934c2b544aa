// FrmMovCajasAplicacion: disposición, tipos, botones, IVA y "&Grabar" de la ventana de cobranzas.
#include "collections/FrmMovCajasAplicacion.h"
#include "accounts/clsCtaCte.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "ledger/FrmSufijos.h"
#include "platform/Grilla.h"
#include "ledger/VentanasDeCaja.h"
#include "ledger/basCajas.h"
#include "vat/FrmIVA.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The same name goes to the window registry, the IVA callbacks, the base constructor and the error
// labels. The IVA window finds its way back to this form by this string, so both registrations
// must use it unchanged.
const QString NombreCobranzas = QStringLiteral("FrmMovCajasAplicacion");
// A QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// clear and Instancia() never returns a dead window. It holds the window constructed last.
QPointer<FrmMovCajasAplicacion> g_cobranzaAbierta;

int PxCobranza(int twips) { return FormularioABM::Px(twips); }
// A null field counts as 0, which the callers below read as "no record": AbrirIvaCobranza takes a
// ClienteId of 0 as an occasional party.
qint64 EnteroCobranza(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// Medidas (twips): la grilla de detalle a la izquierda, la de pendientes a su derecha.
constexpr int ArribaGrillas = 2220, AltoGrillas = 4440, AnchoDetalle = 8400, IzqPendientes = 8520, AnchoPendientes = 7400;
// The width follows from the two grids: 8520 + 7400 + 130 = 16050 twips. The detail grid starts at
// 60 and ends at 8460, which leaves a gap of 60 before the pending grid; changing one grid's width
// means moving IzqPendientes as well.
constexpr int AnchoVentana = IzqPendientes + AnchoPendientes + 130, AltoBotonera = 1110, AltoDeuda = 1800;

} // namespace

// Both registrations store functions rather than a window: the form is built when it is asked for,
// and the IVA callbacks look up the open instance at the moment of each call.
ERP_REGISTRAR {
    // Sin ítem del menú: la gobierna "Carga de Movimientos".
    basUsuarios::RegistrarVentanaGobernada(NombreCobranzas, QStringLiteral("mnuMovCaja"),
                                           QStringLiteral("No tiene permiso para cargar cobranzas"),
                                           [] { return static_cast<QWidget*>(new FrmMovCajasAplicacion()); });
    // La ventana de IVA abierta desde la cobranza le devuelve los importes por este nombre.
    FrmIVA::Cobranzas().Registrar(NombreCobranzas,
                                  {[]() -> FrmMovCajas* { return FrmMovCajasAplicacion::Instancia(); },
                                   [](const Importe& imp, const Importe& grav, bool descargar, bool todos) {
                                       // If the collections window was closed while the IVA window
                                       // stayed open, there is no instance and the amounts are
                                       // dropped.
                                       if (FrmMovCajasAplicacion* c = FrmMovCajasAplicacion::Instancia()) c->CargarIva(imp, grav, descargar, todos);
                                   }});
}

FrmMovCajasAplicacion* FrmMovCajasAplicacion::Instancia() { return g_cobranzaAbierta.data(); }

FrmMovCajasAplicacion::FrmMovCajasAplicacion(QWidget* padre) : FrmMovCajas(padre, NombreCobranzas, true) {
    try {
        g_cobranzaAbierta = this;
        setWindowTitle(QStringLiteral("Carga de Cobranzas"));
        Disponer();
    }
    ERP_MANEJAR(NombreCobranzas + QStringLiteral(".Form_Load"))
}

FrmMovCajasAplicacion::~FrmMovCajasAplicacion() = default;

// Runs once, from the constructor, over controls the base class has already built: it hides or
// moves those and then adds the two grids of its own. The services have not been read at this
// point, so the service list of the pending grid stays empty until AlPrepararse fills it.
void FrmMovCajasAplicacion::Disponer() {
    auto& O = form_.OptData;
    O[0]->hide();
    O[2]->hide();
    O[1]->setText(QStringLiteral("recibo"));
    O[3]->setText(QStringLiteral("recibo contado"));
    O[3]->move(O[2]->pos());
    form_.FraData[0]->resize(form_.FraData[0]->width(), PxCobranza(1260));

    // Lo que la cobranza no tiene: rendición, nota, vencimiento, cuenta corriente, cotización, saldo,
    // "Todos", el comprobante de la parte, secciones de devengamiento, costos y los botones 10 y 14.
    for (QWidget* w : std::initializer_list<QWidget*>{form_.TxtData[7], form_.TxtData[3], form_.DTPData[1], DTP(), TxtCotizacion(),
                                                      LblSaldo(), Chk(), Cmb(1), form_.FraData[3], fgrCostos_, flexFabrica_, Boton(10),
                                                      Boton(14)})
        w->hide();
    // This pass must come after the hiding above, since it looks for labels whose buddy is hidden.
    // It asks isHidden() and not isVisible() because no child is visible while the window is still
    // being built, and the second test would hide every label that has a buddy.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->isHidden()) l->hide();
    costos_ = false;
    // "Oficina": las secciones de caja (InstSeccionesCaja), aplicadas al cambiar.
    Cmb(2)->hide();
    if (Opcion(QStringLiteral("InstSeccionesCaja"))) {
        lbl12_->setText(QStringLiteral("Oficina"));
        lbl12_->show();
        Cmb(2)->show();
        connect(Cmb(2), &QComboBox::currentIndexChanged, this, [this](int i) {
            try {
                // The signal also fires when code fills or clears the list, so the handler ignores
                // a missing clsCajas, the index -1 of an empty list and the index already applied.
                if (!caja_ || i < 0 || i == cmbAplicado_[2]) return;
                cmbAplicado_[2] = i;
                caja_->SetParametrosCaja(Cmb(2)->currentData().toInt());
            }
            ERP_MANEJAR(NombreCobranzas + QStringLiteral(".Cmb_Click"))
        });
    }
    Boton(11)->setText(QStringLiteral("Cheques de Terceros"));
    Boton(12)->setText(QStringLiteral("Cheques Propios"));
    Boton(13)->setText(QStringLiteral("Carga de Stock"));

    // Grillas: la de detalle y, a su derecha, la de pendientes (fila r = renglón r, desplazadas juntas).
    fgrData_->setGeometry(PxCobranza(60), PxCobranza(ArribaGrillas), PxCobranza(AnchoDetalle), PxCobranza(AltoGrillas));
    fgrCtaCte_ = new Grilla(this);
    fgrCtaCte_->setObjectName(QStringLiteral("fgrCtaCte"));
    fgrCtaCte_->setProperty("Index", 0);
    fgrCtaCte_->setGeometry(PxCobranza(IzqPendientes), PxCobranza(ArribaGrillas), PxCobranza(AnchoPendientes),
                            PxCobranza(AltoGrillas));
    fgrCtaCte_->SetEditable(Grilla::EditaTecladoMouse);
    PrepararGrillaCtaCte(500);
    // Each grid drives the other, and the comparison is what ends the exchange: if the detail grid
    // moves to row 40, the pending grid is set to 40, its own signal comes back, finds both at 40
    // and stops.
    const auto seguir = [](Grilla* de, Grilla* a) {
        connect(de->verticalScrollBar(), &QScrollBar::valueChanged, a, [de, a](int) {
            if (a->TopRow() != de->TopRow()) a->SetTopRow(de->TopRow());
        });
    };
    seguir(fgrData_, fgrCtaCte_);
    seguir(fgrCtaCte_, fgrData_);
    // The four handlers are wrapped one by one because an exception must not escape from a slot
    // into the Qt event loop; the label tells which handler failed.
    connect(fgrCtaCte_, &Grilla::AfterEdit, this, [this](int fila, int col) {
        try { fgrCtaCte_AfterEdit(fila, col); }
        ERP_MANEJAR(NombreCobranzas + QStringLiteral(".fgrCtaCte_AfterEdit"))
    });
    connect(fgrCtaCte_, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
        try { fgrCtaCte_ValidateEdit(fila, col, cancelar); }
        ERP_MANEJAR(NombreCobranzas + QStringLiteral(".fgrCtaCte_ValidateEdit"))
    });
    connect(fgrCtaCte_, &Grilla::KeyDown, this, [this](int& tecla, int) {
        try { fgrCtaCte_KeyDown(tecla); }
        ERP_MANEJAR(NombreCobranzas + QStringLiteral(".fgrCtaCte_KeyDown"))
    });
    connect(fgrCtaCte_, &Grilla::EnterCell, this, [this] {
        try { fgrCtaCte_EnterCell(); }
        ERP_MANEJAR(NombreCobranzas + QStringLiteral(".fgrCtaCte_EnterCell"))
    });

    // La botonera sin costos de fábrica y, con InstGrillaDeuda, los comprobantes adeudados debajo.
    form_.fraABM->resize(PxCobranza(11580), PxCobranza(AltoBotonera));
    // Vertical layout in twips: 7320 + 1110 + 120 = 8550, where the debt title goes, with its grid
    // at 8810. When debts are shown the window grows by 260 + 1800 + 200, to 10810; otherwise it
    // ends at 8550.
    int alto = 7320 + AltoBotonera + 120;
    lblDeuda_ = new QLabel(QStringLiteral("Comprobantes Adeudados"), this);
    lblDeuda_->setObjectName(QStringLiteral("Lbl"));
    lblDeuda_->setProperty("Index", 3);
    lblDeuda_->setGeometry(PxCobranza(60), PxCobranza(alto), PxCobranza(4000), PxCobranza(240));
    fgrDeuda_ = new Grilla(this);
    fgrDeuda_->setObjectName(QStringLiteral("fgrDeuda"));
    fgrDeuda_->setProperty("Index", 0);
    fgrDeuda_->setGeometry(PxCobranza(60), PxCobranza(alto + 260), PxCobranza(11580), PxCobranza(AltoDeuda));
    fgrDeuda_->SetEditable(Grilla::NoEditable);
    // The debt grid is shown only with InstGrillaDeuda on and InstSeccionesCaja off. The grid and
    // its title are created in either case, so VaciarDeuda can use them without a null check.
    const bool deuda = Opcion(QStringLiteral("InstGrillaDeuda")) && !Opcion(QStringLiteral("InstSeccionesCaja"));
    lblDeuda_->setVisible(deuda);
    fgrDeuda_->setVisible(deuda);
    VaciarDeuda();
    if (deuda) alto += 260 + AltoDeuda + 200;
    setFixedSize(PxCobranza(AnchoVentana), PxCobranza(alto));
}

// Sets up columns, titles and the service list, and has two uses. A positive count also empties
// the grid and leaves that many rows, the heading included (500 gives 499 for items); 0 keeps the
// rows and their contents, for a grid that has just been filled or whose service list has changed.
void FrmMovCajasAplicacion::PrepararGrillaCtaCte(int filas) {
    Grilla& g = *fgrCtaCte_;
    g.SetCols(8);
    g.SetFixedRows(1);
    if (filas > 0) {
        // Going down to the heading row first discards the old rows; asking directly for the same
        // number of rows would leave their contents in place.
        g.SetRows(1);
        g.SetRows(filas);
    }
    // A width of 0 marks a column that carries data but is hidden: Tipo, Vto2 and CtaCteId. The
    // visible ones add up to 6950 of the grid's 7400 twips. The order is fixed, since the edit
    // handlers and the loading code address columns by number.
    const struct {
        const char* titulo;
        int ancho;
    } columnas[] = {{"Servicio", 1800}, {"Tipo", 0},      {"Numero", 1100},  {"Importe", 1100},
                    {"Vto2", 0},        {"Cancelación", 1150}, {"Cliente", 1800}, {"CtaCteId", 0}};
    for (int c = 0; c < 8; ++c) {
        g.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
        g.SetColWidth(c, columnas[c].ancho);
        g.SetColHidden(c, columnas[c].ancho == 0);
    }
    g.SetColAlignment(3, Grilla::DerechaCentro);
    g.SetColData(3, QStringLiteral("N(-15,2)"));   // el importe: columna de cifras, con la edición común
    g.SetColEditMask(5, QStringLiteral("99/99/9999"));
    // The walk leaves servicios_ at its end, so whoever uses the recordset afterwards must
    // position it first. Before AlPrepararse there is no recordset and the list is left empty.
    QStringList nombres;
    if (!servicios_.IsNothing())
        for (servicios_.MoveFirst(); !servicios_.Eof(); servicios_.MoveNext())
            nombres << Formato::Texto(servicios_.Valor(0)).trimmed();
    g.SetColComboList(0, nombres.join(QLatin1Char('|')));
}

void FrmMovCajasAplicacion::VaciarDeuda() {
    fgrDeuda_->SetRows(0);
    fgrDeuda_->SetCols(0);
}

void FrmMovCajasAplicacion::AlPrepararse() {
    // The inner join keeps just the voucher types tied to a service, sorted by name. Column 0 is
    // the name that the drop-down list offers, and CuentaContableId is the account of that
    // service.
    servicios_ = basConexiones::GetRs(
        QStringLiteral("SELECT TiposComprobantes.Nombre AS Comprobante, TiposComprobantes.TipoComprobanteId, SV_Servicios.CuentaContableId "
                       "FROM TiposComprobantes INNER JOIN SV_Servicios ON TiposComprobantes.ServicioId = SV_Servicios.ServicioId "
                       "ORDER BY 1"));
    PrepararGrillaCtaCte(0);
}

void FrmMovCajasAplicacion::AlVaciarGrillas() {
    // The full reset to 500 rows comes first, as the loop then gives each of those rows the height
    // of the heading row.
    PrepararGrillaCtaCte(500);
    for (int f = 1; f < fgrCtaCte_->Rows(); ++f) fgrCtaCte_->SetRowHeight(f, fgrCtaCte_->RowHeight(0));
    VaciarDeuda();
}

QColor FrmMovCajasAplicacion::ColorAlMostrar() const { return QColor(0, 0, 255); }

const std::vector<basGrillaCaja::Cargador>& FrmMovCajasAplicacion::Cargadores() const { return basGrillaCaja::CargadoresCobranza(); }

// ---- botones

void FrmMovCajasAplicacion::Pulsar(int indice) {
    if (!caja_) return;
    switch (indice) {
    // These buttons end here and never reach the base class, which would otherwise run its own
    // action for them.
    case 2:
    case 10:
    case 13:   // "Carga de Stock"
    case 14: return;
    case 9: {
        const qint64 id = EnteroCobranza(caja_->Campos(QStringLiteral("MovCajaId")));
        caja_->GetComprobante(0, false, false, false);
        caja_->GetDetalleCancelacion(id);
        return;
    }
    case 11: ChequesDeTerceros(); return;
    case 12: Cupones(); return;
    default: break;
    }
    // The remaining buttons keep the base behaviour. The state is looked at after the base has
    // acted, because that action is what may take the form back to viewing; button 8 leaves the
    // pending grid as it is.
    FrmMovCajas::Pulsar(indice);
    // Consultando (después de grabar, cancelar o moverse) la grilla de pendientes queda vacía.
    if (indice != 8 && abm_->Consultando()) AlVaciarGrillas();
}

void FrmMovCajasAplicacion::Agregar() {
    VaciarGrillas();
    Txt(0)->setText(QStringLiteral("0"));
    Txt(1)->setText(QStringLiteral("0"));
    // The mark is set before the controller's add action below, so the new voucher is already a
    // collection when that action runs.
    caja_->blnAplicacion = true;
    tipoElegido_ = false;
    for (QLineEdit* t : form_.TxtBuscar) t->setProperty("Tag", QString());
    int i = 0;
    abm_->cmdABMClick(i);
    // Still viewing after the click means that the add did not start, so no numbers are requested
    // and no type is chosen.
    if (abm_->Consultando()) return;
    form_.FraData[1]->setEnabled(true);
    OlvidarEntregas();
    const auto& T = form_.TxtData;
    T[0]->setText(basCajas::Ceros(caja_->GetNroFormulario(), 8));
    T[5]->setText(basCajas::Ceros(caja_->GetNroAsiento(false, 0), 8));
    T[6]->setText(basCajas::Ceros(basCajas::ParametroEntero(QStringLiteral("CajaPrefijo")), 4));
    Boton(1)->show();
    form_.OptData[1]->setChecked(true);
    int tipo = basMovCajas::Recibo;
    // The question is asked only with the option on. Answer 0, the first choice, selects the cash
    // receipt; any other answer, like the option being off, leaves the normal receipt.
    if (Opcion(QStringLiteral("InstTipoCobranza")) &&
        Dialogos::Mensaje(QStringLiteral("Ingrese el tipo de Cobranza"), Dialogos::Opciones, QString(),
                          QStringLiteral("Recibo en Efectivo,Recibo Normal")) == 0)
        tipo = basMovCajas::MinutaMesAnterior;   // "Recibo en Efectivo": el recibo contado (la opción queda en "recibo")
    ElegirTipo(tipo);
}

void FrmMovCajasAplicacion::OpData_Click(int indice) {
    if (!caja_ || abm_->Consultando()) return;
    // Types are numbered from 1 and option buttons from 0: OptData(1) gives type 2, the receipt,
    // and OptData(3) gives type 4, the cash receipt. While viewing, the guard above keeps a click
    // from renumbering the voucher on screen.
    ElegirTipo(indice + 1);
}

// Common path of Agregar and of a click on the type. basMovCajas::ElegirTipoCobranza works on the
// clsCajas object and returns the numbers, date, colour and cheque button title; this method
// copies them to the screen, replacing what Agregar had put in the same boxes.
void FrmMovCajasAplicacion::ElegirTipo(int tipo) {
    form_.FraData[1]->setEnabled(true);
    tipoElegido_ = true;
    const basMovCajas::Eleccion e = basMovCajas::ElegirTipoCobranza(*caja_, tipo);
    const auto& T = form_.TxtData;
    T[4]->setText(basCajas::Ceros(e.nro, 8));
    T[5]->setText(basCajas::Ceros(e.asiento, 8));
    T[6]->setText(basCajas::Ceros(e.prefijo, 4));
    T[0]->setText(e.formularioCero ? QStringLiteral("0") : basCajas::Ceros(caja_->GetNroFormulario(), 8));
    PintarNumeros(e.color, false);
    Boton(12)->setText(e.tituloCheques);
    form_.DTPData[0]->setDate(e.fecha);
}

void FrmMovCajasAplicacion::ChequesDeTerceros() {
    QWidget* w = AbrirSeguimiento(QStringLiteral("FrmCheques"));
    if (!w) return;
    // The mark is left in two places: in the window's own TxtCob box when it implements
    // IFrmCheques and has one, and as a dynamic property that can be read without that interface.
    // Both are set before the window is shown.
    if (auto* c = dynamic_cast<IFrmCheques*>(w); c && c->TxtCob()) c->TxtCob()->setText(QStringLiteral("1"));
    w->setProperty("TxtCob", QStringLiteral("1"));
    ventanasCheques_[QStringLiteral("FrmCheques")] = w;
    MostrarSeguimiento(w);
}

void FrmMovCajasAplicacion::Cupones() {
    QWidget* w = AbrirSeguimiento(QStringLiteral("FrmChequesPropios"));
    if (!w) return;
    if (auto* c = dynamic_cast<IFrmCheques*>(w); c && c->TxtCob()) c->TxtCob()->setText(QStringLiteral("1"));
    w->setProperty("TxtCob", QStringLiteral("1"));
    w->setProperty("Tag", QStringLiteral("Cupon"));
    ventanasCheques_[QStringLiteral("FrmChequesPropios")] = w;
    MostrarSeguimiento(w);
}

// ---- la parte

void FrmMovCajasAplicacion::txt_KeyPresss(int Index, int& KeyAscii) {
    // Escape and boxes other than 0 and 1 are ignored. Enter becomes 0 and searches with no
    // initial character; any other key is passed to the search as its initial. For example, "G" in
    // the name box opens FindNom with "G".
    if (KeyAscii == 27 || Index > 1) return;
    if (KeyAscii == 13) KeyAscii = 0;
    const QString inicial = KeyAscii == 0 ? QString() : QString(QChar(KeyAscii));
    const auto& B = form_.TxtBuscar;
    QLineEdit* aux1 = form_.TxtAux1;
    // TxtAux1 is the box where the search leaves the chosen id. It is cleared beforehand so that
    // an abandoned search reads as 0 and not as an earlier choice.
    aux1->clear();
    if (Index == 0) {
        // Un "0" es una parte ocasional: sin búsqueda; el nombre se escribe.
        if (inicial == QLatin1String("0") || B[0]->text().trimmed() == QLatin1String("0")) {
            B[0]->setProperty("Tag", QString());
            return;
        }
        clientes_->FindCod(aux1, B[0], B[1], inicial, true, false);
    } else {
        // With "0" as the account number the party is occasional, so the name is plain text and
        // the key goes through without a search.
        if (B[0]->text().trimmed() == QLatin1String("0")) return;
        clientes_->FindNom(aux1, B[1], B[0], inicial, true, false);
    }
    // The search has used up the key; setting it to 0 stops the character from also being typed
    // into the box.
    KeyAscii = 0;
    const qint64 id = aux1->text().trimmed().toLongLong();
    aux1->clear();
    // Nothing was chosen: the previous party, its Tag and the pending grid stay as they were.
    if (id == 0) return;
    B[0]->setProperty("Tag", QString::number(id));
    B[1]->setProperty("Tag", QString::number(id));
    caja_->SetCampos(QStringLiteral("Clienteid"), id);
    clientes_->GetByKey(id);
    clsCtaCte cuentas;
    cuentas.GetComprobantesPendientes(*fgrCtaCte_, id, B[1]->text().trimmed(), caja_->Campos(QStringLiteral("Fecha")).toDate());
    // The titles, widths and service list are set again over the filled grid, with 0 so that its
    // rows survive. The grid is then extended to at least 500 rows, leaving room to type items
    // that were not listed: 12 rows become 500, while 620 stay 620.
    PrepararGrillaCtaCte(0);
    if (fgrCtaCte_->Rows() < 500) fgrCtaCte_->SetRows(500);
}

// ---- grilla de detalle: lo que sigue a la cuenta y el IVA

void FrmMovCajasAplicacion::SeguirCuenta(int fila, int col, qint64 cuenta) {
    Q_UNUSED(fila)
    ClsPlanCuentas plan;
    // An account that is not in the chart has nothing to follow. Otherwise the account's own data
    // decides: TrabajaCon "IVA" opens the IVA window, and the type may ask for suffixes. Both
    // values are trimmed and upper-cased before comparing.
    if (!plan.GetByKey(cuenta)) return;
    const QString trabajaCon = plan.Campos(QStringLiteral("TrabajaCon")).toString().trimmed().toUpper();
    const QString tipoCuenta = plan.Campos(QStringLiteral("Tipo")).toString().trimmed().toUpper();
    if (trabajaCon == QLatin1String("IVA")) AbrirIvaCobranza(cuenta);
    fgrData_->setFocus();
    // Suffixes are requested only from columns 1 and 2, with the option on and an account of type
    // E (section 1) or Q (section 2). The dialog is modal, so this method waits for it to close.
    if ((col == 1 || col == 2) && Opcion(QStringLiteral("InstSufijosCobranza")) &&
        (tipoCuenta == QLatin1String("E") || tipoCuenta == QLatin1String("Q"))) {
        FrmSufijos sufijos(this, this);
        sufijos.intSeccion = tipoCuenta == QLatin1String("E") ? 1 : 2;
        sufijos.exec();
    }
}

void FrmMovCajasAplicacion::AgregarFilaSufijos(const FilaSufijos& fila) { Q_UNUSED(fila) }

void FrmMovCajasAplicacion::AbrirIvaCobranza(qint64 cuenta) {
    bool nueva = false;
    IFrmIVA* iva = VentanaIva(nueva);
    if (!iva) return;
    iva->FijarCobranza(true);
    const QDate fecha = caja_->Campos(QStringLiteral("Fecha")).toDate();
    const qint64 parte = EnteroCobranza(caja_->Campos(QStringLiteral("ClienteId")));
    // A registered party goes to the IVA window by its id. With 0 there is only the typed name, so
    // the data is loaded as an expense; ClienteId is written back as 0 because a null field also
    // arrives here as 0.
    if (parte != 0) {
        iva->CargarDatos(parte, cuenta, Importe(), QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0,
                         fecha, fecha, 0);
    } else {
        caja_->SetCampos(QStringLiteral("ClienteId"), 0);
        iva->CargarDatosGasto(form_.TxtBuscar[1]->text().trimmed(), cuenta, Importe(), QStringLiteral(" "), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0"), 0, fecha, fecha);
    }
    MostrarSeguimiento(frmIVA.data());
}

void FrmMovCajasAplicacion::CargarIva(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos) {
    try {
        // With both flags set the IVA window is only let go: no cell changes, and since frmIVA
        // becomes null, Grabar will not write an IVA record for this voucher.
        if (DESCARGAR && blnTodos) {
            frmIVA = nullptr;
            return;
        }
        if (!caja_) return;
        // Row 0 is the heading, so with no current row the amounts go to the first line.
        const int fila = std::max(1, fgrData_->Row());
        // El lado lo da el Haber del comprobante sin las dos filas que se escriben: así anular el
        // registro de IVA pone los ceros donde quedaron sus importes.
        Importe haber = Importe::Desde(caja_->Campos(QStringLiteral("Haber")));
        // For example, with a total Haber of 1000, 0 in row 3 and 210 in row 4, writing on row 3
        // starts from 1000 - 0 - 210 = 790. Without the subtraction, amounts from an earlier
        // acceptance could change the side chosen now.
        for (int f : {fila, fila + 1}) haber -= Importe::Desde(caja_->CamposA(f, QStringLiteral("Haber")));
        for (const auto& c : basGrillaCaja::CeldasIvaCobranza(haber, fila, sngImporte, sngGravado)) {
            // The amounts may take the row after the current one; on the last row of the grid that
            // cell does not exist, and the loop ends before writing outside it.
            if (c.fila >= fgrData_->Rows()) break;
            if (c.fila == fila) caja_->SetCamposA(fila, c.col == basGrillaCaja::ColDebe ? QStringLiteral("Debe") : QStringLiteral("Haber"),
                                                  QVariant::fromValue(c.importe));
            EscribirImporte(c.fila, c.col, c.importe);
        }
    }
    ERP_MANEJAR(NombreCobranzas + QStringLiteral(".CargarIva"))
}

// ---- "&Grabar"

void FrmMovCajasAplicacion::Grabar() {
    IvaDeCaja* iva = frmIVA ? dynamic_cast<IvaDeCaja*>(frmIVA.data()) : nullptr;
    // Checked before anything is written: an open IVA window that cannot save itself stops the
    // operation with an error, so the receipt is not recorded without its IVA.
    if (frmIVA && !iva)
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La ventana de IVA del comprobante no se puede grabar."));
    if (!ComprobanteCompleto()) return;
    if (!caja_->ValidarCuentasContables()) {
        Dialogos::Mensaje(QStringLiteral("Error en las imputaciones contables"), Dialogos::Informacion);
        return;
    }
    // The marked items and the type are taken from the screen before the transaction, so the
    // writing and the printing work with what was there when the button was pressed.
    const std::vector<clsCajas::ItemCobranza> items = ItemsMarcados();
    const int tipo = Tipo();
    GrabarEnTransaccion(
        [&] {
            // The voucher goes first because MovCajaId and AsientoId, read just below for the IVA
            // record, belong to it. If it returns false, the cheques, the IVA and the current
            // account items are not attempted.
            if (!caja_->grabar()) return false;
            GrabarCheques(false);   // los cupones no se escriben en la cartera
            if (iva)
                iva->grabar(EnteroCobranza(caja_->Campos(QStringLiteral("MovCajaId"))),
                            EnteroCobranza(caja_->Campos(QStringLiteral("AsientoId"))), caja_->Campos(QStringLiteral("Fecha")).toDateTime());
            caja_->GrabarCtaCteCobranza(items);
            return true;
        },
        [&] {
            // El recibo y los ítems que canceló; el recibo contado no se imprime.
            if (tipo != basMovCajas::Recibo) return;
            const qint64 id = EnteroCobranza(caja_->Campos(QStringLiteral("MovCajaId")));
            caja_->GetComprobante(0, false, false, false);
            caja_->GetDetalleCancelacion(id);
        },
        {});
}
