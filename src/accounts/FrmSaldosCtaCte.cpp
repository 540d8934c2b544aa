/*
 * Builds the balances window in code, fills its lists from the database and turns what the user
 * picked into one clsCtaCte listing. The constructor runs ArmarControles and then Form_Load, which
 * reads the installation options to change texts, fill combos and uncover hidden controls. Those
 * same options are read again in Decidir, so a caption set at load and the rule that later reads
 * its checkbox must be kept in step. "Imprimir" goes from CmdData_Click to Imprimir, which asks
 * Decidir for an Orden and passes its request to ctacte_. Separately, a pick in a combo may refill
 * the client list, whose ticked rows Decidir reads through Seleccion.
 */
#include "accounts/FrmSaldosCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// The factory returns a window with no parent, so nothing owns it through Qt's object tree;
// closing it is what frees it, by way of WA_DeleteOnClose.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmSaldosCtaCte"), [] { return new FrmSaldosCtaCte(); });
}

namespace {

const QString NombreSaldos = QStringLiteral("frmSaldosCtaCte");
const QString TodosSaldos = QStringLiteral("-- T O D O S --");

bool OpSaldos(const char* nombre) { return Opcion(QString::fromLatin1(nombre)); }
// Positions are written in twips throughout the window and converted here. The integer division
// drops the remainder, so close twip values can land on the same pixel.
int PxSaldos(int twips) { return twips / basGeneral::TwipsPorPixel; }

void UbicarSaldos(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    w->setGeometry(PxSaldos(izq), PxSaldos(arriba), PxSaldos(ancho), PxSaldos(alto));
}

} // namespace

// ArmarControles has to run first: Form_Load reaches the combos and checkboxes through vector::at,
// which throws while those vectors are still empty. An exception from either call is dealt with
// inside the constructor, so the window object still exists afterwards, perhaps partly loaded.
FrmSaldosCtaCte::FrmSaldosCtaCte(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmSaldosCtaCte"));
    setWindowTitle(QStringLiteral("Saldos Cuentas Corrientes"));
    // The window must live on the heap, and a pointer to it must not be used once it has been
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        ArmarControles();
        Form_Load();
    }
    ERP_MANEJAR(NombreSaldos + QStringLiteral(".Form_Load"))
}

FrmSaldosCtaCte::~FrmSaldosCtaCte() = default;

// Label numbers and checkbox numbers differ: 0, 1, 4 and 6 stand for checkboxes 0, 1, 2 and 3.
// Other numbers are looked up in etiquetas_, and one that was never created gives an empty string
// instead of an error.
QString FrmSaldosCtaCte::lbl(int i) const {
    switch (i) {
    case 0: return ChkData(0)->text();
    case 1: return ChkData(1)->text();
    case 4: return ChkData(2)->text();
    case 6: return ChkData(3)->text();
    default: {
        auto it = etiquetas_.find(i);
        return it == etiquetas_.end() ? QString() : it->second->text();
    }
    }
}

// ---------------------------------------------------------------- controles

void FrmSaldosCtaCte::ArmarControles() {
    constexpr int ancho = 7200;
    auto marco = [this](int i, int izq, int arriba, int anchoM, int alto, const QString& titulo = QString()) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(QStringLiteral("FraData"));
        g->setProperty("Index", i);
        UbicarSaldos(g, izq, arriba, anchoM, alto);
        fra_[i] = g;
        return g;
    };
    auto etiqueta = [this](int i, const QString& texto, QWidget* padre, int izq, int arriba, int anchoE) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(QStringLiteral("lbl"));
        l->setProperty("Index", i);
        UbicarSaldos(l, izq, arriba, anchoE);
        etiquetas_[i] = l;
        return l;
    };

    // Las listas y el día.
    QGroupBox* f0 = marco(0, 120, 60, ancho - 240, 1650);
    const char* titulos[] = {"Categoría", "Vendedor", "Seleccion"};
    // Label number for the combo in the same position: combo 0 goes with label 2, combo 1 with
    // label 3 and combo 2 with label 8. Form_Load changes the captions through these label
    // numbers. Rows are 390 twips apart from 180, so the combos sit at 180, 570 and 960 and the
    // date takes the fourth row at 1350.
    const int indices[] = {2, 3, 8};
    for (int i = 0; i < 3; ++i) {
        etiqueta(indices[i], QString::fromUtf8(titulos[i]), f0, 120, 180 + i * 390, 1300);
        auto* c = new QComboBox(f0);
        c->setObjectName(QStringLiteral("cmbData"));
        c->setProperty("Index", i);
        UbicarSaldos(c, 1500, 180 + i * 390, 5300);
        etiquetas_[indices[i]]->setBuddy(c);
        cmb_.push_back(c);
    }
    cmb_[0]->setEditable(true);
    // Without NoInsert, a text typed and confirmed with Enter would become a new item with no data
    // behind it, which Dato would read as 0.
    cmb_[0]->setInsertPolicy(QComboBox::NoInsert);
    etiqueta(10, QStringLiteral("Hasta Fecha"), f0, 120, 1170 + 180, 1300);
    dtp_ = new QDateEdit(f0);
    dtp_->setObjectName(QStringLiteral("DTPData"));
    dtp_->setProperty("Index", 1);
    dtp_->setDisplayFormat(Formato::FechaCorta);
    dtp_->setCalendarPopup(true);
    UbicarSaldos(dtp_, 1500, 1350, 1600);
    // Combo 2 and its label stay hidden and empty until Form_Load finds an option that gives them
    // contents; until then Dato(2) is 0.
    cmb_[2]->hide();
    etiquetas_[8]->hide();

    // Las casillas.
    QGroupBox* f2 = marco(2, 120, 1770, ancho - 240, 1050);
    const char* casillas[] = {"Imprimir saldos en cero", "Detallar Movimientos", "Saldos en Dolares", "Saldos Facturas"};
    for (int i = 0; i < 4; ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(casillas[i]), f2);
        k->setObjectName(QStringLiteral("ChkData"));
        k->setProperty("Index", i);
        // Fills two columns from top to bottom: boxes 0 and 1 on the left at heights 180 and 600,
        // boxes 2 and 3 on the right at the same heights.
        UbicarSaldos(k, i < 2 ? 120 : 3500, i % 2 == 0 ? 180 : 600, 3300);
        chk_.push_back(k);
    }
    // While this box is hidden the user can't tick it, so rules 4 and 5 of Decidir stay out of
    // reach. Form_Load shows it under optBalanceSellerList together with optBalanceUnified or
    // optBalanceSummary.
    chk_[3]->hide();

    // La selección de clientes (oculta salvo donde se eligen de a uno).
    QGroupBox* f1 = marco(1, 120, 3780, ancho - 240, 4680, QStringLiteral("Selección de Clientes"));
    // Never seen, since the frame's own title shows the same text; it is kept so that lbl(5) has
    // something to return.
    etiquetas_[5] = new QLabel(QStringLiteral("Selección de Clientes"), f1);
    etiquetas_[5]->hide();
    lst_ = new QListWidget(f1);
    lst_->setObjectName(QStringLiteral("Lstdata"));
    lst_->setProperty("Index", 0);
    UbicarSaldos(lst_, 120, 240, ancho - 480, 4320);
    f1->hide();

    // Los botones.
    QGroupBox* f3 = marco(3, 120, 2880, ancho - 240, 780);
    const char* botones[] = {"Diferencias de Cambio", "Imprimir", "Salir"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), f3);
        b->setObjectName(QStringLiteral("CmdData"));
        b->setProperty("Index", i);
        const int izq[] = {120, 2640, 4740};
        UbicarSaldos(b, izq[i], 240, i == 0 ? 2400 : 2000, 420);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdData_Click(i); });
        cmd_.push_back(b);
    }
    // The activated signal comes from a pick by the user, not from setCurrentIndex, so the default
    // positions set in Form_Load don't load clients.
    for (int i = 0; i < 3; ++i)
        connect(cmb_[size_t(i)], QOverload<int>::of(&QComboBox::activated), this, [this, i](int) { CmbData_Click(i); });
    // The client frame starts at 3780, exactly where this height ends, so the window leaves no gap
    // for it while it is hidden. Form_Load enlarges the window when the frame is shown.
    setFixedSize(PxSaldos(ancho), PxSaldos(3780));
}

// ---------------------------------------------------------------- carga

void FrmSaldosCtaCte::Form_Load() {
    using basConexiones::GetRsDatos;
    // La categoría, o el servicio con sus entradas fijas.
    if (OpSaldos("optBalanceServices")) {
        basFunciones::Sn_CargarCombo(*cmbData(0), GetRsDatos(QStringLiteral("SV_Servicios"), QStringLiteral("ServicioId")), true);
        etiquetas_[2]->setText(QStringLiteral("Servicio"));
        // The leading asterisk is read by Decidir: it sends these entries to GetSaldos instead of
        // GetSaldosQuelvar when "Detallar Movimientos" is off. The exact text "*PROVEEDORES" is
        // compared there too, so rewording an entry changes which listing runs. The number is the
        // item data that Dato(0) returns as the category.
        cmbData(0)->addItem(QStringLiteral("*DEUDORES INCOBRABLES"), 113);
        cmbData(0)->addItem(QStringLiteral("*PROVEEDORES"), 2);
        if (OpSaldos("optBalanceServicesMore")) {
            cmbData(0)->addItem(QStringLiteral("*PROVEEDORES FARMACIA"), 14);
            cmbData(0)->addItem(QStringLiteral("*DEUDORES TERRENOS"), 15);
        }
        cmbData(0)->setCurrentIndex(0);
    } else {
        basFunciones::Sn_CargarCombo(*cmbData(0), GetRsDatos(QStringLiteral("Categorias"), QStringLiteral("CategoriaId")), true);
    }

    // El vendedor, o la sección, con sus títulos y el alto de la ventana.
    bool eleccion = false;
    // The first option that is on decides what combo 1 holds; optBalancePromoter and
    // optBalanceZonePick are looked at only when optBalanceSellerList is off. The captions of the
    // two inner options apply in order, so with both on box 3 ends up as "RESUMEN".
    if (OpSaldos("optBalanceSellerList")) {
        basFunciones::Sn_CargarCombo(*cmbData(1), GetRsDatos(QStringLiteral("Vendedores"), QStringLiteral("VendedorId")), true);
        if (OpSaldos("optBalanceUnified")) {
            ChkData(1)->setText(QStringLiteral("Control Saldo Max"));
            ChkData(3)->show();
            etiquetas_[3]->setText(QStringLiteral("Zona"));
            eleccion = true;
            ChkData(2)->setText(QStringLiteral("Saldos Unificados"));
        }
        if (OpSaldos("optBalanceSummary")) {
            ChkData(3)->show();
            ChkData(3)->setText(QStringLiteral("RESUMEN"));
        }
    } else if (OpSaldos("optBalancePromoter")) {
        basFunciones::Sn_CargarCombo(*cmbData(1), GetRsDatos(QStringLiteral("Secciones"), QStringLiteral("SeccionId")), true);
        etiquetas_[3]->setText(QStringLiteral("Promotor"));
    } else if (OpSaldos("optBalanceZonePick")) {
        basFunciones::Sn_CargarCombo(*cmbData(1), GetRsDatos(QStringLiteral("Secciones"), QStringLiteral("SeccionId")), true);
        etiquetas_[3]->setText(QStringLiteral("Zona"));
        eleccion = true;
    } else {
        basFunciones::Sn_CargarCombo(*cmbData(1), GetRsDatos(QStringLiteral("Vendedores"), QStringLiteral("VendedorId")), true);
        // Added after the loaded sellers, with 0 as its data, the same value Dato gives when
        // nothing is selected.
        cmbData(1)->addItem(QStringLiteral("TODOS"), 0);
    }
    if (eleccion) {
        FraData(1)->show();
        // The client frame runs from 3780 to 8460, so 8640 leaves a margin of 180 twips under it.
        // The size is fixed, hence a new setFixedSize and not a plain resize.
        setFixedSize(width(), PxSaldos(8640));
    }

    // "Seleccion": el estado de las partes (promotor y servicios), las zonas (unificados) o las
    // secciones de las filas (la sección de optBalanceSectionFilter).
    auto mostrarSeleccion = [this] {
        // Call it after the items are added: setCurrentIndex(0) on an empty combo would select
        // nothing.
        cmbData(2)->show();
        etiquetas_[8]->show();
        cmbData(2)->setCurrentIndex(0);
    };
    if (OpSaldos("optBalancePromoter") || OpSaldos("optBalanceServices")) {
        // The number beside each text is what Dato(2) returns, and the services requests carry it
        // as their last value.
        for (const auto& [texto, dato] : std::vector<std::pair<const char*, int>>{{"TODAS", 0}, {"ACTIVOS", 1}, {"DADOS DE BAJA", 2}})
            cmbData(2)->addItem(QString::fromLatin1(texto), dato);
        mostrarSeleccion();
    } else if (OpSaldos("optBalanceSectionFilter") &&
               basSaldosCtaCte::TextoOpcion(QStringLiteral("optBalanceSectionFilter"), QStringLiteral("lista"), QStringLiteral("2")) == QStringLiteral("2")) {
        // Loaded only when "lista" is "2", because with "1" Decidir takes the section from combo
        // 1. The numbers become the section of the request, so picking INSUMOS sends 1.
        for (const auto& [texto, dato] : std::vector<std::pair<const char*, int>>{
                 {"TODAS", 0}, {"INSUMOS", 1}, {"COMPRAS DE GRANOS", 2}, {"PROVEEDORES SERV/BIENES", 3}})
            cmbData(2)->addItem(QString::fromLatin1(texto), dato);
        mostrarSeleccion();
    }
    if (OpSaldos("optBalanceTownFilter"))
        ChkData(2)->setText(QStringLiteral("Clientes de ") +
                            basSaldosCtaCte::TextoOpcion(QStringLiteral("optBalanceTownFilter"), QString(), QStringLiteral("RAFAELA")));
    // These blocks run one after another and the last one to set a text wins: with
    // optBalanceTownFilter and optBalanceDelivery both on, box 2 reads "Saldos Reparto".
    if (OpSaldos("optBalanceDelivery")) {
        ChkData(2)->setText(QStringLiteral("Saldos Reparto"));
        ChkData(0)->setText(QStringLiteral("Imprimir solo los Facturados"));
    }
    if (OpSaldos("optBalanceUnified")) {
        // An earlier block may already have filled this combo with states or sections. They have
        // to go before the zones come in, or their numbers would be taken for zone ids.
        cmbData(2)->clear();
        basFunciones::Sn_CargarCombo(*cmbData(2), GetRsDatos(QStringLiteral("Zonas"), QStringLiteral("ZonaId")), true);
        etiquetas_[8]->setText(QStringLiteral("Zona"));
        mostrarSeleccion();
    }

    DTPData(1)->setDate(Entorno::Ahora().date());
    // Read once as the window opens and then handed to the listing by rules 5 and 10. With the
    // option off it stays empty.
    if (OpSaldos("optBalanceUserCategories")) categoriasUsuario_ = clsClientes::CategoriasDelPerfil();
    // Waits for the event loop, so the centring happens after the constructor has returned and the
    // final size is set. Passing this as context cancels the call if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { basGeneral::CentrarFormulario(this); });
}

// ---------------------------------------------------------------- listas

int FrmSaldosCtaCte::Dato(int combo) const {
    // Gives the id stored behind the selected item, not its position. No selection gives 0, and so
    // does an item whose data can't be read as an integer.
    const QComboBox* c = cmbData(combo);
    if (c->currentIndex() < 0) return 0;
    return c->currentData().toInt();
}

// The condition is pasted into the SQL as it is, so it must be fixed text from the code; whatever
// varies goes in valores, one for each question mark and in the same order. Refilling the list
// discards the ticks made so far.
void FrmSaldosCtaCte::CargarClientes(const QString& condicion, const QVariantList& valores) {
    lst_->clear();
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT ClienteId, NroCtaCte, Nombre FROM Clientes WHERE %1 ORDER BY Nombre, NroCtaCte").arg(condicion), valores);
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        // Giving lst_ as parent both adds the row and hands over its ownership, so clear() frees
        // it.
        auto* item = new QListWidgetItem(Formato::Texto(rs.Valor(1)) + QLatin1Char('-') + rs.Valor(2).toString().trimmed(), lst_);
        // The client id travels hidden in the row, since the visible text holds only the account
        // number and the name; Seleccion reads it back from this role.
        item->setData(Qt::UserRole, rs.Valor(0).toLongLong());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag alone draws no box: Qt shows one once the item has a check state.
        item->setCheckState(Qt::Unchecked);
    }
}

// Does nothing unless optDeliveryBalanceList is on. For combos 0 and 1 the first entry leaves the
// client list as it was, and combo 0 also needs "porCategoria" set to "1".
void FrmSaldosCtaCte::CmbData_Click(int indice) {
    try {
        if (!OpSaldos("optDeliveryBalanceList")) return;
        const int elegido = cmbData(indice)->currentIndex();
        if (indice == 1 && elegido > 0) {
            CargarClientes(QStringLiteral("SeccionId = ?"), {Dato(1)});
        } else if (indice == 2 && elegido >= 0) {
            if (elegido > 0)
                CargarClientes(QStringLiteral("SeccionId = ? AND ClienteId IN (SELECT clienteid FROM rutas WHERE zonaid = ?)"), {Dato(1), Dato(1)});
            else
                CargarClientes(QStringLiteral("SeccionId = ?"), {Dato(1)});
        } else if (indice == 0 && elegido > 0 &&
                   basSaldosCtaCte::TextoOpcion(QStringLiteral("optDeliveryBalanceList"), QStringLiteral("porCategoria"), QString()) == QStringLiteral("1")) {
            CargarClientes(QStringLiteral("CategoriaId = ?"), {Dato(0)});
        }
    }
    ERP_MANEJAR(NombreSaldos + QStringLiteral(".CmdData_Click"))
}

// Joins the ids of the ticked rows in list order: ticks on clients 12 and 45 give "12,45". No
// ticks give an empty string.
QString FrmSaldosCtaCte::Seleccion() const {
    QStringList ids;
    for (int i = 0; i < lst_->count(); ++i)
        if (lst_->item(i)->checkState() == Qt::Checked) ids << QString::number(lst_->item(i)->data(Qt::UserRole).toLongLong());
    return ids.join(QLatin1Char(','));
}

// ---------------------------------------------------------------- impresión

FrmSaldosCtaCte::Orden FrmSaldosCtaCte::Decidir() {
    // Picks the first entry when combo 1 has none selected, so the seller sent is one the user can
    // see. This changes the window, which is why Decidir isn't const.
    if (cmbData(1)->currentIndex() < 0 && cmbData(1)->count() > 0) cmbData(1)->setCurrentIndex(0);
    const QDate h = DTPData(1)->date();
    const bool c0 = ChkData(0)->isChecked(), c1 = ChkData(1)->isChecked(), c2 = ChkData(2)->isChecked(), c3 = ChkData(3)->isChecked();
    const int categoria = Dato(0), vendedor = Dato(1);
    // Stays 0 unless optBalanceSectionFilter is on. Then "lista" = "1" takes the section from
    // combo 1 and other values take it from combo 2.
    int seccion = 0;
    if (OpSaldos("optBalanceSectionFilter"))
        seccion = basSaldosCtaCte::TextoOpcion(QStringLiteral("optBalanceSectionFilter"), QStringLiteral("lista"), QStringLiteral("2")) == QStringLiteral("1")
                      ? Dato(1)
                      : Dato(2);
    const bool reparto = OpSaldos("optBalanceDelivery");
    // The client ticks count only under optBalanceDelivery; otherwise the delivery requests carry
    // an empty selection.
    const QString seleccion = reparto ? Seleccion() : QString();
    const QString textoSeleccion = cmbData(2)->currentIndex() >= 0 ? cmbData(2)->currentText() : QString();

    Orden o;
    // These three helpers fill the request structs by position, so their values must follow the
    // field order declared in clsCtaCte.h. Each sets the listing and its matching request
    // together, which Imprimir relies on.
    auto saldos = [&](bool dolar, int localidad, const QString& strcat, bool resumen) {
        o.listado = Orden::Listado::GetSaldos;
        o.saldos = clsCtaCte::PedidoSaldos{h, c0, c1, categoria, vendedor, seccion, textoSeleccion, dolar, localidad, strcat, resumen, 0};
    };
    auto servicios = [&](Orden::Listado l) {
        o.listado = l;
        o.servicios = clsCtaCte::PedidoServicios{h, c0, c1, categoria, vendedor, cmbData(1)->currentText(), Dato(2)};
    };
    auto repartoPedido = [&](Orden::Listado l, bool autorizada) {
        o.listado = l;
        o.reparto = clsCtaCte::PedidoReparto{h, c0, c1, categoria, vendedor, seccion, seleccion, false, 0, 0, autorizada};
    };

    // With optBalanceServicesMore on, "*PROVEEDORES" skips the services rules and goes on through
    // the later ones, ending at rule 10 if none of them fits.
    const bool proveedores120 = OpSaldos("optBalanceServicesMore") && cmbData(0)->currentText() == QStringLiteral("*PROVEEDORES");
    if (OpSaldos("optBalanceServices") && !proveedores120) {
        // The detail box is tested before the asterisk. With "*DEUDORES INCOBRABLES" chosen, a
        // tick gives rule 1 and the services detail; no tick gives rule 2, which is GetSaldos with
        // category 113.
        if (c1) {
            o.regla = 1;
            servicios(Orden::Listado::GetSaldosQuelvarDetallado);
        } else if (cmbData(0)->currentText().startsWith(QLatin1Char('*'))) {
            o.regla = 2;
            saldos(false, 0, QString(), false);
        } else {
            o.regla = 3;
            servicios(Orden::Listado::GetSaldosQuelvar);
        }
        return o;
    }
    if (OpSaldos("optBalanceUnified") && c3) {
        o.regla = 4;
        o.listado = Orden::Listado::getsaldoccOstrela;
        // Fills just the three fields that Imprimir passes to getsaldoccOstrela; the rest of the
        // request keeps its defaults.
        o.saldos.dtehasta = h;
        o.saldos.blnSaldoCero = c0;
        o.saldos.categoriaid = categoria;
        return o;
    }
    if (OpSaldos("optBalanceSummary") && c3) {
        o.regla = 5;
        saldos(c2, 0, categoriasUsuario_, true);
        return o;
    }
    if (OpSaldos("optBalanceTownFilter") && c2) {
        o.regla = 6;
        // Box 2 means the town filter here, not dollars, so the dollar argument is fixed at false
        // and the town goes as -1.
        saldos(false, -1, QString(), false);
        return o;
    }
    const bool tipoB = OpSaldos("optDeliveryTaxIdB");
    // Tested before rule 8, so with boxes 1 and 2 both ticked this one wins.
    if ((OpSaldos("optDeliveryBalanceList") || tipoB) && c2) {
        o.regla = 7;
        repartoPedido(Orden::Listado::GetSaldosVemka, false);
        return o;
    }
    const bool abiertosB = tipoB && basSaldosCtaCte::TextoOpcion(QStringLiteral("optDeliveryTaxIdB"), QStringLiteral("abiertos"), QString()) == QStringLiteral("1");
    if ((reparto || abiertosB) && c1) {
        o.regla = 8;
        // SuperaSaldoCC takes no arguments, so no request is filled and the date and lists have no
        // effect on it.
        if (OpSaldos("optBalanceUnified")) o.listado = Orden::Listado::SuperaSaldoCC;
        else repartoPedido(Orden::Listado::GetSaldosVemkaDetallado, false);
        return o;
    }
    if (OpSaldos("optBalanceUnified") && c0) {
        o.regla = 9;
        // Either answer goes on to print; it only sets the autorizada value of the request. Each
        // call to Decidir that gets here asks again, so call it once per print.
        const int r = Dialogos::Mensaje(QStringLiteral("Imprime solo los Autorizados?"), Dialogos::SiNo + Dialogos::Pregunta);
        repartoPedido(Orden::Listado::GetSaldosVemkaDetallado, r == Dialogos::RespSi);
        return o;
    }
    o.regla = 10;
    // Rule 10 is the only one that can ask for the supervisor password. With the list "4,5,29",
    // category 5 asks for it and category 7 doesn't.
    if (OpSaldos("optBalanceSupervisorCategories"))
        o.supervisor = basSaldosCtaCte::NumerosOpcion(QStringLiteral("optBalanceSupervisorCategories"), QStringLiteral("categorias"), QStringLiteral("4,5,29"))
                           .contains(categoria);
    saldos(c2, 0, categoriasUsuario_, false);
    return o;
}

// The rule has to be known before the password, since Decidir is what says whether one is needed.
// A rejected password returns before any listing starts.
void FrmSaldosCtaCte::Imprimir() {
    const Orden o = Decidir();
    if (o.supervisor && !basFunciones::PedirClaveSupervisor(this, 0)) return;
    using L = Orden::Listado;
    switch (o.listado) {
    case L::GetSaldos: ctacte_.GetSaldos(o.saldos); break;
    case L::GetSaldosQuelvar: ctacte_.GetSaldosQuelvar(o.servicios); break;
    case L::GetSaldosQuelvarDetallado: ctacte_.GetSaldosQuelvarDetallado(o.servicios); break;
    case L::GetSaldosVemka: ctacte_.GetSaldosVemka(o.reparto); break;
    case L::GetSaldosVemkaDetallado: ctacte_.GetSaldosVemkaDetallado(o.reparto); break;
    case L::getsaldoccOstrela: ctacte_.getsaldoccOstrela(o.saldos.dtehasta, o.saldos.categoriaid, o.saldos.blnSaldoCero); break;
    case L::SuperaSaldoCC: ctacte_.SuperaSaldoCC(); break;
    case L::Ninguno: break;
    }
}

void FrmSaldosCtaCte::CmdData_Click(int indice) {
    try {
        switch (indice) {
        case 0: {
            // Without a main window the form is opened on its own, and then it must be shown here;
            // the null check covers a form that could not be created.
            QWidget* w = MDIMenu::Principal() ? MDIMenu::Principal()->MostrarVentana(QStringLiteral("FrmConciliacionCtaCte"))
                                              : MDIMenu::VentanaSuelta(QStringLiteral("FrmConciliacionCtaCte"));
            if (w && !MDIMenu::Principal()) w->show();
            break;
        }
        case 1: Imprimir(); break;
        // WA_DeleteOnClose deletes the window later, from the event loop, so this click handler
        // can still finish.
        case 2: close(); break;
        default: break;
        }
    }
    ERP_MANEJAR(NombreSaldos + QStringLiteral(".CmdData_Click"))
}
