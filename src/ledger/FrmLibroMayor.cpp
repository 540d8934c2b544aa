/*
 * Lets the user choose accounts in one of three ways, along with a period, section, cost filters
 * and options, and prints the ledger for them. The boxes are filled through the account search,
 * which keeps the key of the chosen account in the Tag property: that is what Imprimir passes on,
 * not the visible text. Imprimir takes the accounts from the tab in front alone and leaves the
 * other two ways at their empty values. Two settings read at the start, costos_ and
 * soloCobranzas_, change which controls are shown and what one of the check boxes means.
 */
#include "ledger/FrmLibroMayor.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Marks the entry for all establishments or all lots. As the data of row 0, it is the number the
// report gets when nothing narrower is chosen.
constexpr int TodosLibroMayor = 9999;
const char* const TodosTextoMayor = "-- T O D O S --";

int PxMayor(int twips) { return FormularioABM::Px(twips); }

// Una lista de establecimientos o de lotes con "todos" (9999) primero y las filas dadas.
void CargarCostosMayor(QComboBox* combo, const Recordset& filas) {
    if (filas.IsNothing()) {
        combo->clear();
        combo->addItem(QLatin1String(TodosTextoMayor), TodosLibroMayor);
    } else {
        basFunciones::Sn_CargarCombo(*combo, filas, true);
        // The value of the first row is replaced so that both ways of filling the list give 9999
        // in row 0.
        combo->setItemData(0, TodosLibroMayor);
    }
    combo->setCurrentIndex(0);
}

} // namespace

FrmLibroMayor::FrmLibroMayor(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmLibroMayor"), QStringLiteral("frmLibroMayor"), QStringLiteral("Libro Mayor"), padre) {
    try {
        costos_ = basLibros::NumeroParametro(QStringLiteral("ContabilidadCostos")) == 1 || Opcion(QStringLiteral("InstContabilidadCostos"));
        soloCobranzas_ = Opcion(QStringLiteral("InstMayorSoloCobranzas"));

        // Período, sección y costos.
        form_.Marco(0, 120, 60, 8160, 1560);
        Periodo(0, 1500, 240);
        form_.Agregar({{QStringLiteral("Sección"), Control::Combo, QString(), QString(), 0, 1500, 660, 4620},
                       {QStringLiteral("Establecimiento"), Control::Combo, QString(), QString(), 0, 1500, 1080, 2600},
                       {QStringLiteral("Lote"), Control::Combo, QString(), QString(), 0, 4800, 1080, 2700}});
        for (QComboBox* c : form_.CmbData) c->setEditable(false);
        basFunciones::Sn_CargarCombo(*Cmb(0), basConexiones::GetRsDatos(QStringLiteral("PrefijosSecciones"), QStringLiteral("PrefijoSeccionId")), true);
        Cmb(0)->setCurrentIndex(0);
        CargarCostosMayor(Cmb(1), costos_ ? basConexiones::GetRs(QStringLiteral("SELECT UnidadId, Nombre FROM AsientosUnidades ORDER BY Nombre"))
                                          : Recordset());
        CargarCostosMayor(Cmb(2), Recordset());
        // The activated signal comes only from a choice by the user, so filling or resetting the
        // list in code does not reload the lots.
        connect(Cmb(1), qOverload<int>(&QComboBox::activated), this, [this](int) {
            try { ElegirEstablecimiento(); }
            ERP_MANEJAR(QStringLiteral("frmLibroMayor.cmbdata_Click"))
        });

        // Las cuentas, en tres solapas.
        SSTab1 = new QTabWidget(this);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        SSTab1->setGeometry(PxMayor(120), PxMayor(1680), PxMayor(8160), PxMayor(2160));
        const QStringList solapas = {QStringLiteral("Una Cuenta"), QStringLiteral("Rango de Cuentas"), QStringLiteral("Varias Cuentas")};
        // The pages take frames 1 to 3, because frame 0 holds the period and frame 4 the options.
        for (int i = 0; i < solapas.size(); ++i) {
            auto* pagina = new QWidget(SSTab1);
            SSTab1->addTab(pagina, solapas[i]);
            form_.Marco(i + 1, 60, 60, 7980, 1680, pagina);
        }
        // The order here sets the TxtData index that the rest of the class relies on: 0 for the
        // single account, 1 and 2 for the range, 3 for the box that feeds the list.
        form_.Agregar({{QStringLiteral("Cuenta"), Control::Texto, QString(), QString(), 1, 1500, 300, 6000},
                       {QStringLiteral("Cuenta Desde"), Control::Texto, QString(), QString(), 2, 1500, 300, 6000},
                       {QStringLiteral("Cuenta Hasta"), Control::Texto, QString(), QString(), 2, 1500, 720, 6000},
                       {QStringLiteral("Cuenta"), Control::Texto, QString(), QString(), 3, 1500, 180, 4560}});
        for (QLineEdit* t : form_.TxtData) {
            t->setReadOnly(true);   // lo que muestran lo pone la búsqueda
            t->installEventFilter(this);
        }
        form_.Boton(CmdData, QStringLiteral("CmdData"), 0, QStringLiteral("Agregar"), form_.FraData[3], 6180, 150, 1200, 375);
        connect(CmdData[0], &QPushButton::clicked, this, [this] {
            try { AgregarCuenta(); }
            ERP_MANEJAR(QStringLiteral("frmLibroMayor.CmdData_Click"))
        });
        form_.Agregar({QStringLiteral("Selección"), Control::Etiqueta, QString(), QStringLiteral(">"), 3, 120, 600, 1320});
        lstdata = new QListWidget(form_.FraData[3]);
        lstdata->setObjectName(QStringLiteral("lstdata"));
        lstdata->setProperty("Index", 0);
        lstdata->setGeometry(PxMayor(1500), PxMayor(600), PxMayor(5880), PxMayor(960));
        lstdata->installEventFilter(this);

        // Opciones.
        form_.Marco(4, 120, 3900, 8160, 1500);
        // The boxes get their index from this order, and Chk looks them up by it, so a box
        // inserted in the middle would shift those after it.
        const struct {
            const char* titulo;
            int izq, arriba, ancho;
        } casillas[] = {{"Ampliado", 240, 240, 2400},
                        {"Globalizado", 240, 600, 2400},
                        {"Agrupar por cliente", 2900, 240, 2600},
                        {"Ordenar por cliente", 2900, 600, 2600},
                        {"Unificado", 5700, 240, 2300},
                        {"Dolares", 5700, 600, 2300},
                        {"Resumen por Establecimiento y Lote", 240, 960, 5000}};
        for (const auto& c : casillas)
            form_.Agregar({QString::fromUtf8(c.titulo), Control::Casilla, QString(), QString(), 4, c.izq, c.arriba, c.ancho});
        if (soloCobranzas_) Chk(AgruparCliente)->setText(QStringLiteral("Solo Cobranzas"));

        // Sin contabilidad de costos, el establecimiento, el lote y el resumen no se ven.
        for (int i : {1, 2}) {
            // The hidden lists still hold 9999 in their only row, so without cost accounting
            // Imprimir passes all establishments and all lots.
            Cmb(i)->setVisible(costos_);
            Cmb(i)->setEnabled(costos_);
        }
        for (QLabel* l : form_.lblData)
            if (l->buddy() == Cmb(1) || l->buddy() == Cmb(2)) l->setVisible(costos_);
        Chk(ResumenLote)->setVisible(costos_);
        form_.AjustarEtiquetas();

        Botones(8400, 5520);
        setTabOrder(Desde(), Hasta());
        setTabOrder(Hasta(), Cmb(0));
        setTabOrder(Cmb(0), SSTab1);
    }
    ERP_MANEJAR(QStringLiteral("frmLibroMayor.Form_Load"))
}

bool FrmLibroMayor::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    if (obj == lstdata) {
        if (k->key() == Qt::Key_Delete) {
            // takeItem hands the item over to the caller, hence the delete; with no current row it
            // returns null and the delete does nothing.
            delete lstdata->takeItem(lstdata->currentRow());
            return true;
        }
        return false;
    }
    for (int i = 0; i < int(form_.TxtData.size()); ++i) {
        if (obj == form_.TxtData[size_t(i)]) return TeclaEnCuenta(Cuenta(i), k, [this, i](const QString& t) { BuscarCuenta(i, t); });
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmLibroMayor::BuscarCuenta(int i, const QString& tecla) {
    const std::optional<CuentaElegida> c = ElegirCuenta(tecla);
    if (!c) return;   // sin elegir: queda lo que había
    // The range works by account code and the other boxes by id. Code 1101 with name Caja shows
    // 1101-Caja and keeps 1101 as the Tag.
    if (i == 1 || i == 2) {
        Cuenta(i)->setText(c->codigo + QLatin1Char('-') + c->nombre);
        Cuenta(i)->setProperty("Tag", c->codigo);
    } else {
        Cuenta(i)->setText(c->nombre);
        Cuenta(i)->setProperty("Tag", c->id);
    }
}

void FrmLibroMayor::AgregarCuenta() {
    QLineEdit* t = Cuenta(3);
    if (t->text().trimmed().isEmpty()) return;
    // Creating the item with the list as parent adds it and gives the list its ownership.
    // Duplicates are not filtered, so an account added twice appears twice in the ids sent to
    // print.
    auto* item = new QListWidgetItem(t->text(), lstdata);
    item->setData(Qt::UserRole, t->property("Tag").toString().toLongLong());
    t->clear();
    t->setProperty("Tag", QString());
}

void FrmLibroMayor::ElegirEstablecimiento() {
    if (!costos_) return;
    const int unidad = Cmb(1)->currentData().toInt();
    if (Cmb(1)->currentIndex() <= 0 || unidad == TodosLibroMayor) {
        CargarCostosMayor(Cmb(2), Recordset());
        return;
    }
    // A null Baja counts as 0, so lots that never had the mark set are listed too.
    CargarCostosMayor(Cmb(2), basConexiones::GetRs(QStringLiteral("SELECT LoteId, Nombre FROM AsientosLotes "
                                                                  "WHERE COALESCE(Baja, 0) = 0 AND UnidadId = ? ORDER BY Nombre"),
                                                   {unidad}));
}

void FrmLibroMayor::Imprimir() {
    // Un cuadro que se vació pierde su cuenta; una lista sin elección queda en "todos".
    for (QLineEdit* t : form_.TxtData)
        if (t->text().trimmed().isEmpty()) t->setProperty("Tag", QString());
    for (int i : {1, 2})
        if (Cmb(i)->currentIndex() < 0) Cmb(i)->setCurrentIndex(0);

    const int solapa = SSTab1->currentIndex();
    qint64 cuenta = 0;
    QString desde, hasta, lista;
    if (solapa == UnaCuenta) {
        cuenta = Cuenta(0)->property("Tag").toString().toLongLong();
    } else if (solapa == RangoCuentas) {
        desde = Cuenta(1)->property("Tag").toString();
        hasta = Cuenta(2)->property("Tag").toString();
    } else {
        QStringList ids;
        for (int i = 0; i < lstdata->count(); ++i) ids << QString::number(lstdata->item(i)->data(Qt::UserRole).toLongLong());
        // An account still in the box but not added to the list does not count; with an empty list
        // nothing is printed and no message appears.
        if (ids.isEmpty()) return;
        lista = ids.join(QLatin1Char(','));
    }
    // One check box serves two purposes: with soloCobranzas_ it asks for collections only,
    // otherwise for grouping by client, never both. On the range tab it is ignored.
    const bool agrupar = solapa != RangoCuentas && Chk(AgruparCliente)->isChecked();
    const bool cliente = agrupar && !soloCobranzas_;
    const bool soloCobranza = agrupar && soloCobranzas_;
    const int seccion = Cmb(0)->currentIndex() < 0 ? 0 : Cmb(0)->currentData().toInt();
    const QDate d = Desde()->date(), h = Hasta()->date();
    // The unified ledger takes no establishment, lot, lot summary or dollar option, so those
    // choices have no effect with this box ticked.
    if (Chk(Unificado)->isChecked()) {
        conta_.GetMayorCuentasUni(d, h, cuenta, Chk(Ampliado)->isChecked(), Chk(Globalizado)->isChecked(), seccion, desde, hasta,
                                  lista, cliente, false, Chk(OrdenarCliente)->isChecked(), soloCobranza);
        return;
    }
    // conta_ lives as long as the window, so the texts are set again before each print of this
    // kind; otherwise those of the previous one would remain.
    conta_.TextoEstablecimiento = Cmb(1)->currentText();
    conta_.TextoLote = Cmb(2)->currentText();
    conta_.GetMayorCuentas(d, h, cuenta, Chk(Ampliado)->isChecked(), Chk(Globalizado)->isChecked(), seccion, desde, hasta, lista,
                           cliente, false, Chk(OrdenarCliente)->isChecked(), soloCobranza, Cmb(1)->currentData().toInt(),
                           Cmb(2)->currentData().toInt(), Chk(ResumenLote)->isChecked(), Chk(Dolares)->isChecked());
}

// Makes a new window at each call; it is freed on closing, through the delete-on-close attribute
// set in FrmLibro.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmLibroMayor"), [] { return new FrmLibroMayor(); });
}
