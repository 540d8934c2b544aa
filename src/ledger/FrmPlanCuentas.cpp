/*
 * Builds and runs the window that browses and edits the chart of accounts. The constructor creates
 * the controls in index order and wires the signals; the first show then binds the controller,
 * positions the first record and reads the whole plan into memory for the tree. Button clicks go
 * through Pulsar to the controller, and its Display signal comes back to split the code into the
 * segment boxes and show the parent's name. While editing, the segment boxes reach the row only
 * through UnirCodigo, when one of them loses the focus. Sincronizar must follow each change
 * between browsing and editing, because the tree and the extra frame depend on it.
 */
#include "ledger/FrmPlanCuentas.h"
#include "ledger/ClsPlanCuentas.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

int PxPlan(int twips) { return FormularioABM::Px(twips); }

// Coordinates are given in twips and each of the four values is converted separately, so layouts
// can be added up in twips before calling.
void UbicarPlan(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(PxPlan(x), PxPlan(y), PxPlan(ancho), PxPlan(alto));
}

// Datos de cada nodo del árbol: su clave ("<id>ID", "Todos" la raíz), su código y su imagen.
constexpr int RolClavePlan = Qt::UserRole;
// The code kept here is also the key into hijas_, so a node can find its children without going
// back to the database.
constexpr int RolTagPlan = Qt::UserRole + 1;
constexpr int RolImagenPlan = Qt::UserRole + 2;

// Índices de los controles (los que usan los diseños y las pruebas de la ventana).
constexpr int CajaPadrePlan = 5;
constexpr int CajaImpCajaPlan = 7;
constexpr int CajaIdPlan = 8;
constexpr int CajaSaldoPlan = 11;
constexpr int CajaFechaPlan = 12;
constexpr int BotonImprimirPlan = 9;
constexpr int BotonSufijosPlan = 10;

} // namespace

// diseno_ is fixed here for the life of the window: boxes, levels and code splitting all follow
// it, so it must be set before any control is built.
FrmPlanCuentas::FrmPlanCuentas(QWidget* padre)
    : QWidget(padre), diseno_(basPlanCuentas::DisenoVigente()), form_(this, QStringLiteral("FrmPlanCuentas")),
      clase_(std::make_unique<ClsPlanCuentas>()), abm_(std::make_unique<clsABM>()) {
    try {
        setObjectName(QStringLiteral("FrmPlanCuentas"));
        setWindowTitle(QStringLiteral("Plan de Cuentas"));
        // Closing destroys the window, so nothing kept in its members outlives a close.
        setAttribute(Qt::WA_DeleteOnClose);
        form_.Auxiliares();

        // Arriba el estado y la lista de orden; a la izquierda el árbol; a la derecha los datos y,
        // debajo, el saldo conciliado; abajo los botones.
        form_.Estado(60, 0, 11460);
        form_.Marco(0, 4560, 600, 6960, 3640);
        form_.Marco(1, 60, 600, 4440, 4880);
        fraSaldo_ = form_.Marco(2, 4560, 4300, 6960, 1180);
        fraSaldo_->setTitle(QStringLiteral("Saldo Conciliado"));
        tree_ = new QTreeWidget(form_.FraData[1]);
        tree_->setObjectName(QStringLiteral("Tree"));
        tree_->setProperty("Index", 0);
        tree_->setHeaderHidden(true);
        tree_->setGeometry(PxPlan(60), PxPlan(120), form_.FraData[1]->width() - PxPlan(120),
                           form_.FraData[1]->height() - PxPlan(180));

        // Controles en orden de índice: los segmentos y el saldo son cajas propias (la ventana
        // escribe el código y el saldo); los demás los escribe el controlador.
        QWidget* datos = form_.FraData[0];
        // TxtData is addressed by position, so these calls cannot be reordered: boxes 0 to 3 here,
        // 4 to 8 from the five text fields that follow, then 9 and 10, and last the balance (11)
        // and its date (12).
        for (int i = 0; i < 4; ++i) CajaPropia(i, datos, QStringLiteral("Codigo"), QString(), 0, 240, 420);
        form_.Agregar({QStringLiteral("Nombre"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1560, 660, 5220});
        form_.Agregar({QStringLiteral("Integra en"), Control::Texto, QStringLiteral("Imputa"), QStringLiteral("C(20)"), 0,
                       1560, 1500, 1500});
        form_.Agregar({QStringLiteral("Cosecha"), Control::Texto, QStringLiteral("Cosecha"), QString(), 0, 1560, 2340, 1500});
        form_.Agregar({QStringLiteral("Imputación Caja"), Control::Texto, QStringLiteral("ImpCaja"), QString(), 0, 4860,
                       2340, 1100});
        form_.Agregar({QString(), Control::Texto, QStringLiteral("CuentaContableId"), QString(), 0, 6100, 2340, 600});
        for (int i = 9; i <= 10; ++i) CajaPropia(i, datos, QStringLiteral("Codigo"), QString(), 0, 240, 420);
        CajaPropia(CajaSaldoPlan, fraSaldo_, QStringLiteral("Saldo"), QStringLiteral("N(16,2)"), 1560, 420, 1800);
        CajaPropia(CajaFechaPlan, fraSaldo_, QStringLiteral("FechaSaldo"), QStringLiteral("F()"), 4860, 420, 1300);
        // Combos and the check box go to lists of their own, so they do not shift the text box
        // indices; among the combos the order still counts: level 0, TrabajaCon 1, TIPO 2.
        form_.Agregar({QStringLiteral("Tipo"), Control::Combo, QStringLiteral("Tip_Cta"), QString(), 0, 1560, 1080, 1900});
        form_.Agregar({QStringLiteral("Trabaja Con"), Control::Combo, QStringLiteral("TrabajaCon"), QString(), 0, 1560, 1920,
                       1200});
        form_.Agregar({QStringLiteral("Colectiva"), Control::Casilla, QStringLiteral("Colectiva"), QString(), 0, 3300, 1920,
                       1500});
        form_.Agregar({QStringLiteral("Tipo"), Control::Combo, QStringLiteral("TIPO"), QString(), 0, 1560, 2760, 900});
        form_.TxtData[CajaIdPlan]->hide();

        // Los segmentos del diseño, uno al lado del otro; los que el diseño no tiene, ocultos.
        for (QLineEdit* t : {form_.TxtData[0], form_.TxtData[1], form_.TxtData[2], form_.TxtData[3], form_.TxtData[9],
                             form_.TxtData[10]})
            t->hide();
        // Running left edge in twips. A three-digit segment takes 560 and the others 420, plus a
        // gap of 60: if the first has three digits, the second starts at 1560 + 560 + 60 = 2180.
        int x = 1560;
        for (const basPlanCuentas::Segmento& s : basPlanCuentas::Segmentos(diseno_)) {
            QLineEdit* t = form_.TxtData[size_t(s.caja)];
            // The tag and the maximum length both come from the segment, e.g. "N(3,0)" and 3
            // characters, so the box cannot hold more digits than its part of the code.
            t->setProperty("Tag", QStringLiteral("N(%1,0)").arg(s.largo));
            t->setMaxLength(s.largo);
            const int ancho = s.largo == 3 ? 560 : 420;
            UbicarPlan(t, x, 240, ancho, 315);
            t->show();
            x += ancho + 60;
        }
        // Returns the label so that a caller can move it; the default place is the left column, at
        // x 60.
        auto etiqueta = [](const QString& texto, QWidget* marco, int y, QWidget* de) {
            auto* l = new QLabel(texto, marco);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            UbicarPlan(l, 60, y, 1440, 315);
            l->setBuddy(de);
            return l;
        };
        etiqueta(QStringLiteral("Cuenta"), datos, 240, form_.TxtData[0]);
        etiqueta(QStringLiteral("Saldo"), fraSaldo_, 420, form_.TxtData[CajaSaldoPlan]);
        QLabel* fecha = etiqueta(QStringLiteral("Fecha"), fraSaldo_, 420, form_.TxtData[CajaFechaPlan]);
        // Both labels of this frame start at x 60 on the same row, so this one is moved to 3400;
        // it ends at 4800, just before its box at 4860.
        UbicarPlan(fecha, 3400, 420, 1400, 315);
        lblPadre_ = new QLabel(datos);
        lblPadre_->setObjectName(QStringLiteral("lblData"));
        lblPadre_->setProperty("Index", 9);
        UbicarPlan(lblPadre_, 3160, 1500, 3700, 315);

        // Listas: niveles del diseño (dato = número de nivel), tipos de cuenta y clases.
        for (const basPlanCuentas::Nivel& n : basPlanCuentas::NivelesVentana(diseno_))
            form_.CmbData[0]->addItem(n.nombre, n.numero);
        // The blank first entry lets the field be left empty.
        for (const char* t : {"", "IVA", "BCO", "CON", "KL$"}) form_.CmbData[1]->addItem(QString::fromLatin1(t), QString::fromLatin1(t));
        for (const char* t : {"", "A", "P", "Q", "E"}) form_.CmbData[2]->addItem(QString::fromLatin1(t), QString::fromLatin1(t));

        // Botones: los del controlador, "Imprimir" (9) y "Listado de Sufijos" (10); sin "&Borrar".
        form_.BotonesABM(60, 5520, 1000);
        form_.CmdABM[BotonImprimirPlan]->setText(QStringLiteral("Imprimir"));
        auto* sufijos = new QPushButton(QStringLiteral("Listado de Sufijos"), form_.fraABM);
        sufijos->setObjectName(QStringLiteral("CmdABM"));
        sufijos->setProperty("Index", BotonSufijosPlan);
        // The new button must land in slot 10, the position that BotonSufijosPlan and the layout
        // table use, so it has to be pushed after BotonesABM has filled 0 to 9.
        form_.CmdABM.push_back(sufijos);
        form_.CmdABM[2]->hide();
        UbicarPlan(form_.fraABM, 60, 5520, 11460, 600);
        // Positions in twips inside the button frame. Button 2 is hidden and has no entry; button
        // 3 closes the gap, since 1170 + 1050 + 30 = 2250.
        const struct {
            int boton;
            int x;
            int ancho;
        } botones[] = {{0, 90, 1050},   {1, 1170, 1050},  {3, 2250, 1050},  {4, 3420, 450},    {5, 3900, 450},
                       {6, 4380, 450},  {7, 4860, 450},   {8, 5460, 1050},  {9, 7740, 1350},   {10, 9120, 2250}};
        for (const auto& b : botones) UbicarPlan(form_.CmdABM[size_t(b.boton)], b.x, 120, b.ancho, 375);

        form_.Conectar(*abm_, [this](int i) { Pulsar(i); });
        // Only the boxes of the current design get the filter; eventFilter relies on this to treat
        // any box other than 5, 11 and 12 as a segment.
        for (const basPlanCuentas::Segmento& s : basPlanCuentas::Segmentos(diseno_))
            form_.TxtData[size_t(s.caja)]->installEventFilter(this);
        for (int i : {CajaPadrePlan, CajaSaldoPlan, CajaFechaPlan}) form_.TxtData[size_t(i)]->installEventFilter(this);
        basFunciones::InstalarEdicion(form_.TxtData[CajaSaldoPlan]);

        // The controller does not know the segment boxes or the parent's label, so they are
        // refilled each time it shows a record.
        connect(abm_.get(), &clsABM::Display, this, [this] {
            try {
                PartirCodigo();
                MostrarPadre();
            }
            ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.DisplayFields"))
        });
        // The activated signal comes only from a choice made by the user, so showing a record does
        // not write the level back to the row.
        connect(form_.CmbData[0], &QComboBox::activated, this, [this] {
            try { ElegirNivel(); }
            ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.CmbData_Click"))
        });
        // These two lists store the chosen text in the column named by their dataField. The level
        // list has a handler of its own because it stores a number and may also fill another box.
        for (int i : {1, 2}) {
            QComboBox* c = form_.CmbData[size_t(i)];
            connect(c, &QComboBox::activated, this, [this, c] {
                try {
                    if (c->currentIndex() >= 0) clase_->SetCampos(c->property("dataField").toString(), c->currentText());
                }
                ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.CmbData_Click"))
            });
        }
        connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) {
            try { NodoElegido(nodo); }
            ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.Tree_NodeClick"))
        });
        connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* nodo) {
            try {
                // The child count keeps a second opening from adding the same accounts twice. The
                // root is left out because its tag is not an account code; MostrarDatos fills it.
                if (nodo->childCount() == 0 && nodo->data(0, RolClavePlan).toString() != QLatin1String("Todos"))
                    LoadTree(nodo, nodo->data(0, RolTagPlan).toString());
            }
            ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.Tree_Expand"))
        });

        basFunciones::SetTabIndex(this, 0, 2, 0, 0, 0);
        setFixedSize(PxPlan(11640), PxPlan(6300));
    }
    ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.Form_Load"))
}

// The reset fixes the order whatever the member order is; today abm_ is declared after clase_ and
// would go first anyway.
FrmPlanCuentas::~FrmPlanCuentas() {
    // El controlador suelta la clase antes que ella se vaya.
    abm_.reset();
}

// Creates a box that the window itself manages and appends it to TxtData, with the frame as its Qt
// parent and owner.
QLineEdit* FrmPlanCuentas::CajaPropia(int indice, QWidget* marco, const QString& campo, const QString& tag, int x, int y,
                                      int ancho) {
    // The position in the list must equal the index asked for. Asking for box 9 when only 0 to 3
    // exist finds a size of 4 and throws, naming box 4 as the missing one, instead of letting
    // later code write into the wrong field.
    if (int(form_.TxtData.size()) != indice)
        throw ErrorErp(340, QStringLiteral("Falta la caja de datos %1").arg(form_.TxtData.size()),
                       QStringLiteral("FrmPlanCuentas.Form_Load"));
    auto* t = new QLineEdit(marco);
    t->setObjectName(QStringLiteral("TxtData"));
    t->setProperty("Index", indice);
    t->setProperty("dataField", campo);
    // The segment boxes come without a tag and receive it later, once the length of their segment
    // is known.
    if (!tag.isEmpty()) t->setProperty("Tag", tag);
    UbicarPlan(t, x, y, ancho, 315);
    form_.TxtData.push_back(t);
    return t;
}

// Follows the order of the segments, not that of the indices, since a design may use boxes 0 to 3
// and also 9 and 10.
std::vector<QLineEdit*> FrmPlanCuentas::CajasCodigo() const {
    std::vector<QLineEdit*> cajas;
    for (const basPlanCuentas::Segmento& s : basPlanCuentas::Segmentos(diseno_)) cajas.push_back(form_.TxtData[size_t(s.caja)]);
    return cajas;
}

// Gives one entry per segment, keeping empty ones, so that each position still matches its segment
// when the code is joined.
QStringList FrmPlanCuentas::PartesCajas() const {
    QStringList partes;
    for (QLineEdit* t : CajasCodigo()) partes << t->text().trimmed();
    return partes;
}

// ---- apertura

void FrmPlanCuentas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try {
        // A window can be shown more than once, for example when it is restored; only the first
        // time loads the data, so the record and the tree stay as they were.
        if (!activado_) {
            activado_ = true;
            Activar();
        }
        form_.CmdABM[0]->setFocus();
    }
    ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.Form_Activate"))
}

// Prepares the first view. The order list must be filled before its text is used, and the class
// must stand on a record before DisplayFields shows it.
void FrmPlanCuentas::Activar() {
    basGeneral::CentrarFormulario(this, 0, 0);
    // The option hides the frame and is also remembered, because eventFilter asks for it before
    // storing the balance or its date.
    saldoVisible_ = Opcion(QStringLiteral("InstSaldoConciliadoEnPlan"));
    fraSaldo_->setVisible(saldoVisible_);
    QComboBox* orden = form_.cmbOrden;
    orden->clear();
    orden->addItem(clase_->CampoNombre());
    orden->addItem(clase_->campoid());
    orden->setCurrentIndex(0);
    abm_->Parameters(this, clase_.get(), QStringLiteral("PlanCuentas"), form_, true, false, false);
    // The entries of the list are column names, so the same text serves as key field, as order and
    // as the order for finding the first record; the three must agree.
    abm_->KeyFieldsName({orden->currentText()});
    abm_->SetOrden(orden->currentText());
    clase_->MoveFirst(orden->currentText());
    abm_->DisplayFields();
    MostrarDatos();
    Sincronizar();
}

void FrmPlanCuentas::closeEvent(QCloseEvent* e) {
    activado_ = false;
    e->accept();
}

// ---- árbol

void FrmPlanCuentas::BorrarArbol() { tree_->clear(); }

// Reads the plan once and indexes it by parent code; the nodes are then created from memory, one
// level at a time.
void FrmPlanCuentas::MostrarDatos() {
    BorrarArbol();
    // Both are emptied together because hijas_ holds positions in plan_, which would point at
    // other accounts after a new reading.
    plan_.clear();
    hijas_.clear();
    Recordset rs = clase_->GetPlanCuentas();
    // With no accounts the tree stays empty, without even the root node.
    if (rs.RecordCount() == 0) return;
    const int iId = rs.Indice(QStringLiteral("CuentaContableId"));
    const int iCodigo = rs.Indice(QStringLiteral("Codigo"));
    const int iNombre = rs.Indice(QStringLiteral("Nombre"));
    const int iNivel = rs.Indice(QStringLiteral("Tip_Cta"));
    const int iPadre = rs.Indice(QStringLiteral("Imputa"));
    plan_.reserve(size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Codes are trimmed here and parents below, since the lookup in hijas_ is exact and
        // padding would separate children from their parent.
        plan_.push_back({rs.Valor(iId).toLongLong(), rs.Valor(iCodigo).toString().trimmed(),
                         rs.Valor(iNombre).toString().trimmed(), rs.Valor(iNivel).toString().trimmed()});
        // Stores the position of the account just added under its parent. If the third row has a
        // blank parent, position 2 goes under the empty key, the one used for the first level.
        hijas_[rs.Valor(iPadre).toString().trimmed()].push_back(int(plan_.size()) - 1);
    }
    auto* raiz = new QTreeWidgetItem(tree_, {QStringLiteral("Plan de Cuentas")});
    raiz->setData(0, RolClavePlan, QStringLiteral("Todos"));
    raiz->setData(0, RolTagPlan, QStringLiteral("Todos"));
    raiz->setData(0, RolImagenPlan, QStringLiteral("Carpeta"));
    raiz->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    // Fills the first level before the root is expanded; the expansion handler skips the root.
    LoadTree(raiz, QString());
    raiz->setExpanded(true);
}

// Adds a single level and does not look at what the node already holds, so callers must make sure
// it has no children.
void FrmPlanCuentas::LoadTree(QTreeWidgetItem* nodo, const QString& padre) {
    const QString imputable = basPlanCuentas::TipCtaImputable(diseno_);
    const auto it = hijas_.constFind(padre.trimmed());
    // An account that no other one names as parent has no entry, and its node is left as it is.
    if (it == hijas_.constEnd()) return;
    for (int i : *it) {
        const CuentaArbol& c = plan_[size_t(i)];
        auto* n = new QTreeWidgetItem(nodo, {c.codigo + QLatin1Char('-') + c.nombre});
        const bool cuenta = c.tipCta == imputable;
        // The id is stored as text with a suffix, e.g. 57 as "57ID"; NodoElegido takes the leading
        // number back to find the record.
        n->setData(0, RolClavePlan, QString::number(c.id) + QStringLiteral("ID"));
        n->setData(0, RolTagPlan, c.codigo);
        n->setData(0, RolImagenPlan, cuenta ? QStringLiteral("Cuenta") : QStringLiteral("Carpeta"));
        n->setIcon(0, style()->standardIcon(cuenta ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
        // Las hijas llegan la primera vez que se la toca o se la abre.
        n->setChildIndicatorPolicy(hijas_.contains(c.codigo) ? QTreeWidgetItem::ShowIndicator
                                                             : QTreeWidgetItem::DontShowIndicator);
    }
}

// Shows the clicked account. The root stands for no record, so clicking it changes nothing.
void FrmPlanCuentas::NodoElegido(QTreeWidgetItem* nodo) {
    if (!nodo || nodo->data(0, RolClavePlan).toString() == QLatin1String("Todos")) return;
    if (nodo->childCount() == 0) LoadTree(nodo, nodo->data(0, RolTagPlan).toString());
    const qint64 id = basFunciones::PrefijoNumerico(nodo->data(0, RolClavePlan).toString()).toLongLong();
    // The class moves first and the controller displays afterwards; its Display signal then
    // refreshes the segments and the parent's name.
    clase_->GetByKey(id);
    abm_->DisplayFields();
}

// ---- botones

void FrmPlanCuentas::Pulsar(int indice) {
    try {
        // The two reports do not go through the controller, so they leave the record and the
        // editing state alone.
        if (indice == BotonImprimirPlan) {
            clase_->GetImpresionPlanCuentas();
            return;
        }
        if (indice == BotonSufijosPlan) {
            clase_->GetListadoSufijos();
            return;
        }
        // Button 0 adds while browsing and saves while editing. Both cases are noted before the
        // click, because the click itself changes the state.
        const bool agregar = indice == 0 && abm_->Consultando();
        const bool grabar = indice == 0 && !abm_->Consultando();
        // La cuenta a la vista antes de que el controlador vacíe las cajas.
        const QStringList vista = agregar ? PartesCajas() : QStringList();
        int i = indice;
        try {
            abm_->cmdABMClick(i);
        } catch (...) {
            // La cuenta quedó grabada aunque no llegó a la base compañera: se la muestra grabada.
            if (grabar && clase_->CopiaFallida()) {
                abm_->ReponerBoton();
                form_.cmbOrden->setEnabled(true);
                MostrarDatos();
            }
            // The frames must match the controller's state also after a failure; the error then
            // goes on to the handler at the end.
            Sincronizar();
            throw;
        }
        if (indice == 8) return;
        // The proposal is made only if the controller really entered editing; otherwise the boxes
        // still show a record.
        if (agregar && !abm_->Consultando()) {
            const basPlanCuentas::Propuesta p = basPlanCuentas::ProponerHermana(diseno_, vista);
            // Without a complete code on view there is nothing to base a sister account on, so the
            // segment boxes are not touched.
            if (!basPlanCuentas::Unir(diseno_, vista).isEmpty()) {
                const auto cajas = CajasCodigo();
                for (size_t k = 0; k < cajas.size(); ++k) cajas[k]->setText(p.partes.value(qsizetype(k)));
            }
            if (!p.padre.isEmpty()) {
                // Setting the text by program causes no loss of focus, so the row and the parent's
                // name have to be updated by hand.
                form_.TxtData[CajaPadrePlan]->setText(p.padre);
                clase_->SetCampos(QStringLiteral("Imputa"), p.padre);
                MostrarPadre();
            }
            form_.TxtData[0]->setFocus();
        } else if (indice == 1 && !abm_->Consultando()) {
            // When editing, the cursor goes to the second segment; at() throws if the design had
            // fewer than two.
            CajasCodigo().at(1)->setFocus();
        } else if (grabar && abm_->Consultando()) {
            // A save may have added, renamed or moved an account, so the plan is read again; the
            // tree comes back showing only its first level.
            MostrarDatos();
        }
        Sincronizar();
    }
    ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.cmdABM_Click"))
}

void FrmPlanCuentas::Sincronizar() {
    const bool consultando = abm_->Consultando();
    // Choosing a node loads another record, which must not happen over one being edited.
    form_.FraData[1]->setEnabled(consultando);
    // The balance frame is not inside the data frame, so it does not inherit its enabled state and
    // copies it here.
    fraSaldo_->setEnabled(form_.FraData[0]->isEnabled());
    form_.CmdABM[BotonSufijosPlan]->setEnabled(consultando);
}

// ---- cajas y listas

void FrmPlanCuentas::PartirCodigo() {
    const QStringList partes = basPlanCuentas::Partir(diseno_, clase_->Campos(QStringLiteral("Codigo")).toString());
    const auto cajas = CajasCodigo();
    // A missing part gives an empty text, so a record without a code clears the boxes left from
    // the previous one.
    for (size_t k = 0; k < cajas.size(); ++k) cajas[k]->setText(partes.value(qsizetype(k)));
}

// Does nothing while browsing, so moving through the boxes does not alter the row.
void FrmPlanCuentas::UnirCodigo() {
    if (abm_->Consultando()) return;
    // Con una caja incompleta la fila conserva el código que tenía.
    const QString codigo = basPlanCuentas::Unir(diseno_, PartesCajas());
    if (!codigo.isEmpty()) clase_->SetCampos(QStringLiteral("Codigo"), codigo);
}

// Works from the text in the box, not from the row, so it also serves for a parent that was just
// typed; an empty box clears the label without a query.
void FrmPlanCuentas::MostrarPadre() {
    const QString padre = form_.TxtData[CajaPadrePlan]->text().trimmed();
    lblPadre_->setText(padre.isEmpty() ? QString() : clase_->GetNombre(padre));
}

// Stores the level by its number, not by the name shown in the list.
void FrmPlanCuentas::ElegirNivel() {
    QComboBox* c = form_.CmbData[0];
    if (c->currentIndex() < 0) return;
    const int nivel = c->currentData().toInt();
    clase_->SetCampos(QStringLiteral("Tip_Cta"), nivel);
    QLineEdit* caja = form_.TxtData[CajaImpCajaPlan];
    // A number already present in the box is kept; only an empty one on an account of the
    // imputable level gets the next proposal, written to both the box and the row.
    if (nivel == basPlanCuentas::NivelImputable(diseno_) && caja->text().trimmed().isEmpty()) {
        const QString proxima = clase_->GetImputacion();
        caja->setText(proxima);
        clase_->SetCampos(QStringLiteral("ImpCaja"), proxima);
    }
}

bool FrmPlanCuentas::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut) {
        auto* caja = qobject_cast<QLineEdit*>(obj);
        // An object that is not a line edit gives -1 and a null box, so no branch below applies to
        // it.
        const int indice = caja ? caja->property("Index").toInt() : -1;
        try {
            if (indice == CajaPadrePlan) {
                MostrarPadre();
            } else if (indice == CajaSaldoPlan || indice == CajaFechaPlan) {
                // El saldo conciliado se escribe solo donde se ve, y nunca en el plan de seis niveles.
                if (saldoVisible_ && diseno_ != basPlanCuentas::Diseno::SeisNiveles && !abm_->Consultando())
                    abm_->DataLostFocus(QStringLiteral("txt"), indice);
            } else if (caja) {
                UnirCodigo();
            }
        }
        ERP_MANEJAR(QStringLiteral("FrmPlanCuentas.txtData_Validate"))
    }
    // The event goes on in every case, so the box still does its own work on losing the focus.
    return QWidget::eventFilter(obj, ev);
}

// Makes the window available by its name; each request creates a new one, which suits a window
// that is destroyed on closing.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmPlanCuentas"), [] { return new FrmPlanCuentas(); });
}
