/*
 * Lists freight vouchers in a grid, lets the user mark or unmark them, and writes the payment of
 * the marked ones to CartasPorte. The filter controls go through LeerFiltros to Consultar, which
 * fills the grid and restarts the count. Double clicks then move total_ and note in contados_ what
 * a row contributed, without touching the payment fields. AplicarCambios reads the check boxes,
 * saves them in one transaction and enables "Salir". That button's enabled state doubles as the
 * flag closeEvent uses to decide whether total_ or zero reaches Globales::ImporteFletes.
 */
#include "grain/FrmFTransporteOrigen.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

const QString NombreTransportes = QStringLiteral("FrmFTransporteOrigen");

// Columnas de la grilla de vales.
constexpr int ColIdFT = 0, ColCartaFT = 2, ColImporteFT = 10, ColPagadoFT = 11;
// Índices de los botones.
constexpr int BtnConsultarFT = 0, BtnImprimirFT = 1, BtnSalirFT = 2, BtnAplicarFT = 3;

// Sets ok to false for an empty or non-integer cell, so callers must test it before using the
// result; a failed conversion returns 0.
qint64 EnteroCeldaTransportes(const Grilla& g, int fila, int col, bool* ok) {
    return g.TextMatrix(fila, col).trimmed().toLongLong(ok);
}

} // namespace

ERP_REGISTRAR {
    // Solo la abre la caja ("Carga de Movimientos"), o por su nombre con el mismo derecho.
    basUsuarios::RegistrarVentanaGobernada(NombreTransportes, QStringLiteral("mnuMovCaja"),
                                           QStringLiteral("No tiene permiso para aplicar cartas de porte a un comprobante"),
                                           [] { return new FrmFTransporteOrigen(); });
}

// The order matters: frames come before the controls and buttons placed in them, and every control
// exists before it is wired, put in the tab order or given its initial value.
FrmFTransporteOrigen::FrmFTransporteOrigen(QWidget* padre) : QWidget(padre), form_(this, QStringLiteral("FrmFTransporteOrigen")) {
    try {
        setObjectName(NombreTransportes);
        setWindowTitle(QStringLiteral("Ficha de Tranportes"));

        // Filtros: transportista, camión, cereal y período; el estado de los vales y "Consultar".
        form_.Marco(0, 120, 60, 8640, 1560);
        form_.Marco(1, 8880, 60, 3090, 1560);
        // The last number of an entry is its index in the vector for that kind of control, and the
        // fifth argument is its frame. "Camión" ends in 2 and is read as CmbData(2), while
        // "Cereal" ends in 1 and is CmbData(1). Changing one of these numbers means changing the
        // accessor calls too.
        form_.Agregar({{QStringLiteral("Transportista"), Control::Texto, QString(), QString(), 0, 1320, 240, 4200, 0},
                       {QStringLiteral("Camión"), Control::Combo, QString(), QString(), 0, 1320, 640, 4200, 2},
                       {QStringLiteral("Cereal"), Control::Combo, QString(), QString(), 0, 1320, 1040, 4200, 1},
                       {QStringLiteral("Desde"), Control::Fecha, QString(), QString(), 0, 6900, 240, 1500, 0},
                       {QStringLiteral("Hasta"), Control::Fecha, QString(), QString(), 0, 6900, 640, 1500, 1},
                       {QStringLiteral("Todos los vales"), Control::Opcion, QString(), QString(), 1, 180, 240, 2700, 0},
                       {QStringLiteral("Solo los pendientes"), Control::Opcion, QString(), QString(), 1, 180, 600, 2700, 1},
                       {QStringLiteral("Solo los cancelados"), Control::Opcion, QString(), QString(), 1, 180, 960, 2700, 2}});
        form_.Boton(cmdData_, QStringLiteral("CmdData"), BtnConsultarFT, QStringLiteral("Consultar"), form_.FraData[0], 6900, 1040,
                    1500, 360);

        grilla_ = new Grilla(this);
        grilla_->setObjectName(QStringLiteral("fgr"));
        grilla_->setProperty("Index", 0);
        // The grid is placed directly and not through form_, so its measures have to be converted
        // with Px here.
        grilla_->setGeometry(FormularioABM::Px(120), FormularioABM::Px(1700), FormularioABM::Px(11850), FormularioABM::Px(4260));
        grilla_->SetEditable(Grilla::NoEditable);
        grilla_->SetSelectionMode(Grilla::SeleccionPorFila);

        // Lo que se graba en los vales que se aplican.
        form_.Marco(2, 120, 6040, 11850, 620);
        form_.Agregar({{QStringLiteral("Fecha de pago"), Control::Fecha, QString(), QString(), 2, 1560, 160, 1500, 2},
                       {QStringLiteral("Comprobante"), Control::Texto, QString(), QString(), 2, 4620, 160, 2280, 1}});
        form_.Boton(cmdData_, QStringLiteral("CmdData"), BtnAplicarFT, QStringLiteral("Aplicar Cambios"), form_.FraData[2], 7020, 140,
                    1600, 360);
        form_.Boton(cmdData_, QStringLiteral("CmdData"), BtnImprimirFT, QStringLiteral("Imprimir"), form_.FraData[2], 8820, 140, 1400,
                    360);
        form_.Boton(cmdData_, QStringLiteral("CmdData"), BtnSalirFT, QStringLiteral("Salir"), form_.FraData[2], 10320, 140, 1400, 360);
        form_.Auxiliares();
        form_.AjustarEtiquetas();
        txtData(1)->setMaxLength(30);   // NroFacVale

        // The index is captured by value because the loop variable no longer exists when a click
        // arrives.
        for (int i : {BtnConsultarFT, BtnImprimirFT, BtnSalirFT, BtnAplicarFT})
            connect(CmdData(i), &QPushButton::clicked, this, [this, i] { CmdData_Click(i); });
        connect(grilla_, &Grilla::DblClick, this, [this] { fgr_DblClick(); });
        // The filter sees the keys before the line edit does, which lets a typed letter open the
        // search instead of being written.
        txtData(0)->installEventFilter(this);

        // The calls run from first to last control because Qt places the second widget right after
        // the first; reordering them breaks the chain.
        setTabOrder(txtData(0), CmbData(2));
        setTabOrder(CmbData(2), CmbData(1));
        setTabOrder(CmbData(1), DTPData(0));
        setTabOrder(DTPData(0), DTPData(1));
        setTabOrder(DTPData(1), OpData(0));
        setTabOrder(OpData(0), CmdData(BtnConsultarFT));
        setTabOrder(CmdData(BtnConsultarFT), grilla_);
        setTabOrder(grilla_, DTPData(2));
        setTabOrder(DTPData(2), txtData(1));
        setTabOrder(txtData(1), CmdData(BtnAplicarFT));
        setTabOrder(CmdData(BtnAplicarFT), CmdData(BtnImprimirFT));
        setTabOrder(CmdData(BtnImprimirFT), CmdData(BtnSalirFT));
        setFixedSize(FormularioABM::Px(12090), FormularioABM::Px(6780));

        cp_ = std::make_unique<ClsCartasPorte>();
        const QDate hoy = Entorno::Ahora().date();
        // The default period runs from the first of the current month to today: opened on 17 May,
        // it covers 1 May to 17 May.
        DTPData(0)->setDate(QDate(hoy.year(), hoy.month(), 1));
        DTPData(1)->setDate(hoy);
        DTPData(2)->setDate(hoy);
        basFunciones::Sn_CargarCombo(*CmbData(1), basConexiones::GetRs(QStringLiteral("SELECT ONCCAEspecieId, Nombre FROM ONCCAEspecies "
                                                                                     "ORDER BY 2, 1")),
                                     true);
        CmbData(1)->setCurrentIndex(0);
        // The item carries 0 as its data, which LeerFiltros passes on as the driver filter until a
        // transportista is picked from the search.
        CmbData(2)->addItem(QStringLiteral("-- T O D O S --"), 0);
        CmbData(2)->setCurrentIndex(0);
        OpData(0)->setChecked(true);
    }
    ERP_MANEJAR(QStringLiteral("FrmFTransporteOrigen.Form_Load"))
}

FrmFTransporteOrigen::~FrmFTransporteOrigen() = default;

// ---- lo que fija quien la abre

void FrmFTransporteOrigen::FechaPago(const QDate& fecha) {
    // An invalid date leaves the one already in the control, which the constructor set to today.
    if (fecha.isValid()) DTPData(2)->setDate(fecha);
}

void FrmFTransporteOrigen::SoloPendientes() { OpData(1)->setChecked(true); }

void FrmFTransporteOrigen::Factura(const QString& texto) { txtData(1)->setText(texto); }

// ---- activación

void FrmFTransporteOrigen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A widget can be shown many times. Without this guard a second connection would run
    // Form_Activate, and so the query, twice per activation.
    if (conectada_) return;
    conectada_ = true;
    basGeneral::CentrarFormulario(this);
    // Hija de la ventana principal: se activa cuando su marco pasa a ser el activo (no cuando la
    // ventana principal vuelve de un mensaje).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The signal also comes with other state changes, such as maximizing a frame that is
        // already active. Comparing before and after lets through just the step from inactive to
        // active.
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
            if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive)) Form_Activate();
        });
        // If the frame is already active at the first show, its change of state came before the
        // connection, so the activation is run by hand.
        if (sub->windowState() & Qt::WindowActive) Form_Activate();
    }
}

// Inside an MDI frame isWindow() is false, so this path and the one connected in showEvent don't
// both run the query.
bool FrmFTransporteOrigen::event(QEvent* e) {
    // Suelta (sin ventana principal), la activación es la de su propia ventana.
    if (e->type() == QEvent::WindowActivate && isWindow()) Form_Activate();
    return QWidget::event(e);
}

// Each activation with a transportista ends in Consultar, which clears total_ and contados_ and
// disables "Salir"; the count starts again from zero.
void FrmFTransporteOrigen::Form_Activate() {
    try {
        if (camioneroid_ == 0) return;
        clsClientes partes;
        // The name is just for display; the Tag holds the ClienteId that LeerFiltros reads. If the
        // key isn't found, both stay as they were.
        if (partes.GetByKey(camioneroid_)) {
            txtData(0)->setText(partes.Campos(QStringLiteral("NOMBRE")).toString().trimmed());
            txtData(0)->setProperty("Tag", partes.Campos(QStringLiteral("ClienteId")));
        }
        // El cereal: las cifras 2 y 3 del TrabajaCon de la cuenta ("F02" es la especie 2).
        bool esNumero = false;
        // A text too short to hold the digits, such as "F", gives an empty piece that fails to
        // convert, and the cereal combo keeps its selection. The same happens when the species
        // isn't in the list.
        const int especie = cereal_.mid(1, 2).toInt(&esNumero);
        if (esNumero) {
            const int i = CmbData(1)->findData(especie);
            if (i >= 0) CmbData(1)->setCurrentIndex(i);
        }
        // The option must be set before Consultar, which takes its filters from the controls.
        OpData(1)->setChecked(true);
        Consultar();
    }
    ERP_MANEJAR(QStringLiteral("FrmFTransporteOrigen.Form_Activate"))
}

// ---- el transportista

bool FrmFTransporteOrigen::eventFilter(QObject* o, QEvent* e) {
    // Returning true here stops the key from reaching the line edit; false lets Qt handle it as
    // usual.
    if (o == txtData(0) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        return txtData_KeyPress(k->key(), k->text());
    }
    return QWidget::eventFilter(o, e);
}

bool FrmFTransporteOrigen::txtData_KeyPress(int tecla, const QString& texto) {
    try {
        // Either key empties the whole box rather than one character, since a partial name would
        // no longer match the id in the Tag.
        if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete) {
            // Sin transportista la consulta trae los vales de todos.
            txtData(0)->clear();
            txtData(0)->setProperty("Tag", QVariant());
            return true;
        }
        // Arrows bring no text, and Tab and Enter bring control characters that aren't printable,
        // so both tests are needed to leave navigation working.
        if (texto.isEmpty() || !texto.at(0).isPrint()) return false;   // Tab, Enter, flechas: lo de siempre
        // La tecla abre la búsqueda de los dueños de camiones y no se escribe.
        form_.TxtAux1->clear();
        // The auxiliary boxes are emptied before the search so that an id from an earlier one
        // can't be taken for a new choice. Still empty afterwards means nobody was chosen, and the
        // current transportista stays.
        form_.TxtAux2->clear();
        clsClientes partes;
        partes.FindNomT(form_.TxtAux1, txtData(0), form_.TxtAux2, texto);
        const QString id = form_.TxtAux1->text().trimmed();
        if (id.isEmpty()) return true;
        const qint64 cliente = id.toLongLong();
        txtData(0)->setProperty("Tag", cliente);
        // The driver list depends on the transportista, so it is replaced as soon as the new one
        // is set and goes back to its first entry.
        basFunciones::Sn_CargarCombo(*CmbData(2), cp_->Getchoferes(cliente), true);
        CmbData(2)->setCurrentIndex(0);
    }
    ERP_MANEJAR(QStringLiteral("FrmFTransporteOrigen.txtData_KeyPress"))
    return true;
}

// ---- botones

void FrmFTransporteOrigen::CmdData_Click(int indice) {
    // The button actions have no handler of their own; an error raised in one of them ends up
    // here.
    try {
        switch (indice) {
        case BtnConsultarFT: Consultar(); break;
        case BtnImprimirFT: Imprimir(); break;
        case BtnSalirFT: Salir(); break;
        case BtnAplicarFT: AplicarCambios(); break;
        default: break;
        }
    }
    ERP_MANEJAR(QStringLiteral("FrmFTransporteOrigen.CmdData_Click"))
}

// The query and the print share these values, so both work on the same selection. A combo with
// nothing selected counts as 0, and provincia, despite its name, tells the query to use the
// payment date.
FrmFTransporteOrigen::Filtros FrmFTransporteOrigen::LeerFiltros() const {
    Filtros f;
    // An empty box wins over whatever the Tag still holds, giving 0, which stands for every
    // transportista.
    f.cliente = txtData(0)->text().trimmed().isEmpty() ? 0 : txtData(0)->property("Tag").toLongLong();
    f.cereal = CmbData(1)->currentIndex() >= 0 ? CmbData(1)->currentData().toInt() : 0;
    f.chofer = CmbData(2)->currentIndex() >= 0 ? CmbData(2)->currentData().toLongLong() : 0;
    f.estado = OpData(1)->isChecked()   ? ClsCartasPorte::ValesPendientes
               : OpData(2)->isChecked() ? ClsCartasPorte::ValesCancelados
                                        : ClsCartasPorte::ValesTodos;
    // Los cancelados se buscan por la fecha de pago; los demás por la de emisión.
    f.provincia = OpData(2)->isChecked();
    return f;
}

void FrmFTransporteOrigen::Consultar() {
    const Filtros f = LeerFiltros();
    Recordset vales = cp_->GetValesPendientes(DTPData(0)->date(), DTPData(1)->date(), f.cliente, f.cereal, f.chofer, f.estado, f.provincia);
    grilla_->SetRedraw(false);
    basFunciones::Sn_CargarGrilla(*grilla_, vales, QString(), QString(), 0, false, true, false);
    // The column formats are applied just when the result has at least the 12 columns they refer
    // to (0 to 11).
    if (grilla_->Cols() > ColPagadoFT) {
        grilla_->SetColWidth(ColIdFT, 0);
        // La carta entera a la vista (1500 twips como mínimo).
        grilla_->SetColWidth(ColCartaFT, std::max(1500, (grilla_->fontMetrics().horizontalAdvance(QStringLiteral("0000-00000000")) + 12) *
                                                          Grilla::TwipsPorPixel));
        // The paid column is shown as check boxes, the state that fgr_DblClick and AplicarCambios
        // read through CellChecked.
        grilla_->SetColDataType(ColPagadoFT, Grilla::Booleano);
        grilla_->SetColWidth(ColPagadoFT, 500);
    }
    grilla_->SetRedraw(true);
    // contados_ is keyed by row number, and after a reload the same row may hold another voucher,
    // so the map and the total are cleared together.
    total_ = Importe();
    contados_.clear();
    // From here until AplicarCambios commits, closing the window reports zero to the cash desk.
    CmdData(BtnSalirFT)->setEnabled(false);
}

void FrmFTransporteOrigen::Imprimir() {
    const Filtros f = LeerFiltros();
    cp_->GetValesPendientesImp(DTPData(0)->date(), DTPData(1)->date(), f.cliente, f.cereal, f.chofer, f.estado, f.provincia);
}

void FrmFTransporteOrigen::Salir() {
    // Hija de la ventana principal: se cierra su marco (y con él la ficha).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void FrmFTransporteOrigen::closeEvent(QCloseEvent* e) {
    // Lo marcado va a la caja solo si se aplicó (o si no hubo consulta); antes de aplicar, nada.
    const QPushButton* salir = cmdData_.size() > size_t(BtnSalirFT) ? cmdData_[size_t(BtnSalirFT)] : nullptr;
    // The total is published on every close, even when it is zero, so an amount from an earlier
    // opening doesn't linger. The pointer is null if the buttons were never built, and that also
    // gives zero.
    Globales::ImporteFletes = salir && salir->isEnabled() ? total_ : Importe();
    QWidget::closeEvent(e);
}

// ---- la grilla

bool FrmFTransporteOrigen::ImporteDeFila(int fila, Importe& importe) const {
    // The amount is assigned even when the text can't be read as a number, so callers may use it
    // only if the result is true.
    const QString texto = grilla_->TextMatrix(fila, ColImporteFT).trimmed();
    if (texto.isEmpty()) return false;
    bool ok = false;
    importe = Formato::LeerNumero(texto, &ok);
    return ok;
}

void FrmFTransporteOrigen::fgr_DblClick() {
    try {
        const int fila = grilla_->Row(), col = grilla_->Col();
        // Row 0 is the header, and a grid with fewer columns than expected has no check box to
        // toggle.
        if (fila < 1 || fila >= grilla_->Rows() || grilla_->Cols() <= ColPagadoFT) return;
        if (col == ColImporteFT) CorregirImporte(fila);
        else if (grilla_->CellChecked(fila, ColPagadoFT)) Desmarcar(fila);
        else Marcar(fila);
    }
    ERP_MANEJAR(QStringLiteral("FrmFTransporteOrigen.fgr_DblClick"))
}

void FrmFTransporteOrigen::CorregirImporte(int fila) {
    basUsuarios::ExigirDerecho(QStringLiteral("corregir el importe del flete"), this);
    const QString actual = grilla_->TextMatrix(fila, ColImporteFT).trimmed();
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el importe del flete"), QString(), actual);
    if (!r.aceptado || r.texto.trimmed().isEmpty()) return;
    bool ok = false;
    const Importe nuevo = Formato::LeerNumero(r.texto.trimmed(), &ok).Centavos();
    if (!ok) return;
    bool idValido = false;
    const qint64 id = EnteroCeldaTransportes(*grilla_, fila, ColIdFT, &idValido);
    if (!idValido) return;
    // The database is updated first; the cell and the total change after Commit, so a failed
    // update leaves the screen as it was.
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET ImporteVale = ? WHERE CartaPorteId = ?"),
                            {QVariant::fromValue(nuevo), id});
    t.Commit();
    grilla_->SetTextMatrix(fila, ColImporteFT, Formato::Numero(nuevo));
    // Un vale marcado en esta consulta lleva al total su importe nuevo.
    auto it = contados_.find(fila);
    // A positive entry means the voucher was marked since the query. Correcting 1000 to 1200 adds
    // 200 to the total and leaves 1200 in the entry, the amount Desmarcar would later subtract.
    if (it != contados_.end() && it->second > Importe()) {
        total_ += nuevo - it->second;
        it->second = nuevo;
    }
}

// The check box is set before the amount is read, so a voucher without a readable amount stays
// marked and will be applied, though it adds nothing to the total.
void FrmFTransporteOrigen::Marcar(int fila) {
    grilla_->SetCellChecked(fila, ColPagadoFT, true);
    Importe importe;
    if (!ImporteDeFila(fila, importe)) return;
    total_ += importe;
    // Un vale cancelado que se desmarcó y se vuelve a marcar queda como estaba.
    auto it = contados_.find(fila);
    // A negative entry comes from unmarking a voucher that was already cancelled. With 800,
    // unmarking left -800 in both total and entry; marking again brings the total back to 0 and
    // removes the entry.
    if (it != contados_.end() && it->second < Importe()) contados_.erase(it);
    else contados_[fila] = importe;
}

void FrmFTransporteOrigen::Desmarcar(int fila) {
    bool idValido = false;
    const qint64 id = EnteroCeldaTransportes(*grilla_, fila, ColIdFT, &idValido);
    if (idValido) {
        // Un vale cancelado antes de este mes se libera solo con la clave de un supervisor.
        Recordset carta = basConexiones::GetRs(QStringLiteral("SELECT FPagoVale FROM CartasPorte WHERE CartaPorteId = ?"), {id});
        const QDate pago = carta.RecordCount() > 0 ? carta.Valor(0).toDateTime().date() : QDate();
        const QDate hoy = Entorno::Ahora().date();
        // On 10 March a payment of 28 February asks for the password and one of 1 March doesn't. A
        // voucher with no payment date gives an invalid date and skips the question.
        if (pago.isValid() && pago < QDate(hoy.year(), hoy.month(), 1)) {
            Dialogos::Mensaje(QStringLiteral("Este vale tiene fecha de cancelacion anterior a este mes"), Dialogos::Exclamacion);
            // Leaving before the box is cleared keeps the voucher marked and the total unchanged.
            if (!basFunciones::PedirClaveSupervisor(this, 0)) return;
        }
    }
    grilla_->SetCellChecked(fila, ColPagadoFT, false);
    auto it = contados_.find(fila);
    // A voucher marked since the query takes back exactly what it added, read from its entry and
    // not from the cell, and is then forgotten.
    if (it != contados_.end() && it->second > Importe()) {
        total_ -= it->second;
        contados_.erase(it);
        return;
    }
    Importe importe;
    if (!ImporteDeFila(fila, importe)) return;
    // The voucher came already cancelled from the query and had added nothing, so its amount is
    // subtracted and kept as a negative entry. Marcar recognises it by that sign.
    total_ -= importe;
    contados_[fila] = -importe;
}

// ---- aplicar

void FrmFTransporteOrigen::AplicarCambios() {
    basUsuarios::ExigirDerecho(QStringLiteral("aplicar los pagos"), this);
    QStringList aplicar, liberar;
    // Rows are sorted by their check box, not by contados_, so vouchers that weren't touched are
    // included too; the conditions in the two updates decide which ones really change. Rows
    // without a numeric id are skipped.
    for (int fila = 1; fila < grilla_->Rows(); ++fila) {
        bool ok = false;
        const qint64 id = EnteroCeldaTransportes(*grilla_, fila, ColIdFT, &ok);
        if (!ok) continue;
        (grilla_->CellChecked(fila, ColPagadoFT) ? aplicar : liberar) << QString::number(id);
    }
    {
        // Both updates share the transaction, so payments and releases are saved together or not
        // at all. An empty list skips its update because "IN ()" isn't valid SQL.
        basConexiones::Transaccion t;
        // Los marcados quedan cancelados con la fecha de pago y el comprobante; los que ya tenían
        // fecha la conservan.
        if (!aplicar.isEmpty())
            basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET CPAsociadaId = 1, FPagoVale = ?, NroFacVale = ? "
                                                   "WHERE CartaPorteId IN (%1) AND FPagoVale IS NULL")
                                        .arg(aplicar.join(QLatin1Char(','))),
                                    {QDateTime(DTPData(2)->date(), QTime(0, 0)), txtData(1)->text()});
        // Los desmarcados que estaban cancelados se liberan; una carta asociada (otro id) queda.
        if (!liberar.isEmpty())
            basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET CPAsociadaId = NULL, FPagoVale = NULL, NroFacVale = NULL "
                                                   "WHERE CartaPorteId IN (%1) AND CPAsociadaId = 1")
                                        .arg(liberar.join(QLatin1Char(','))));
        t.Commit();
    }
    // Enabled after Commit, so that a failed save still makes closeEvent report zero. total_ is
    // kept, since closeEvent hands it over.
    CmdData(BtnSalirFT)->setEnabled(true);
    Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
}
