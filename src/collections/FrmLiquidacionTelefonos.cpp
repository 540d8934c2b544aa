/*
 * Runs one settlement of telephone lines at a time: it loads the lines, lets the user fill in
 * their figures, saves them, posts and authorises the invoices and prints them. The grid holds
 * what the user types, while liq_ holds the record and its detail; figures pass from the grid to
 * liq_ only in Grabar and come back through Abrir and MostrarRenglones. The two sides are joined
 * by the row data of each grid row, which in a saved settlement is the line's Nro. IdActual tells
 * a new settlement (0) from a saved one and so decides which buttons may act: lines are loaded
 * only before saving, while posting and authorising need a saved key.
 */
#include "collections/FrmLiquidacionTelefonos.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "ledger/clsContabilidad.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

// The window is created by name through this factory, and the same name ties it to the menu right,
// so both entries must use the same text.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmLiquidacionTelefonos"), [] { return new FrmLiquidacionTelefonos(); });
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmLiquidacionTelefonos"), QStringLiteral("mnuAplicacion"));
}

namespace {

const QString NombreLiqTel = QStringLiteral("FrmLiquidacionTelefonos");

// Columna de la grilla → columna del renglón (vacía: solo se muestra).
const char* const CamposLiqTel[FrmLiquidacionTelefonos::CantColumnas] = {
    "ClienteTelefonoId", "", "", "", "Abono", "Consumo", "MinLibres", "PrecioEcxendete", "Datos", "MontoPlan", "SMS",
    "SMSLibres", "PrecioEcxendeteSMS", "Internet", "Intereses", "Excedente", "Subtotal", "Total", "Prefijo", "NroFac"};
// Same order as CamposLiqTel, one title per column; moving a column means changing both tables.
// Grabar also quotes these titles when a cell can't be read.
const char* const TitulosLiqTel[FrmLiquidacionTelefonos::CantColumnas] = {
    "Línea", "Teléfono", "Usuario", "Letra", "Abono", "Consumo", "Min.Libres", "Precio", "Datos", "Paquete", "SMS",
    "SMS Libres", "Precio SMS", "Internet", "Intereses", "Excedente", "Subtotal", "Total", "Pto.Vta.", "Nro.Fac."};

// A null amount stays blank instead of showing as a zero amount.
QString ImpLiqTel(const QVariant& v) { return v.isNull() ? QString() : Importe::Desde(v).Texto(2); }

// The class receives date and time, so the picked day goes in at midnight.
QDateTime DiaLiqTel(const QDateEdit* d) { return QDateTime(d->date(), QTime(0, 0)); }

} // namespace

// ArmarControles must run before Nueva, which already writes to the dates, the grid and the totals
// label.
FrmLiquidacionTelefonos::FrmLiquidacionTelefonos(QWidget* padre)
    : QWidget(padre), liq_(std::make_unique<ClsLiquidacionTelefonos>()) {
    setObjectName(NombreLiqTel);
    setWindowTitle(QStringLiteral("Liquidación de Teléfonos"));
    ArmarControles();
    Nueva();
}

// Defined here, where ClsLiquidacionTelefonos is a complete type, because the unique_ptr needs
// that to destroy it.
FrmLiquidacionTelefonos::~FrmLiquidacionTelefonos() = default;

void FrmLiquidacionTelefonos::ArmarControles() {
    auto* raiz = new QVBoxLayout(this);
    auto* enc = new QGridLayout();
    const char* const etiquetas[4] = {"Período", "Emisión", "Vencimiento", "Cierre"};
    for (int i = 0; i < 4; ++i) {
        dtp_[size_t(i)] = new QDateEdit(this);
        dtp_[size_t(i)]->setObjectName(QStringLiteral("DTPData(%1)").arg(i));
        dtp_[size_t(i)]->setCalendarPopup(true);
        // The period shows only month and year, but the control still holds a full date; Nueva
        // sets its day to 1 and Grabar stores whatever day it holds.
        dtp_[size_t(i)]->setDisplayFormat(i == 0 ? QStringLiteral("MM/yyyy") : Formato::FechaCorta);
        enc->addWidget(new QLabel(QString::fromUtf8(etiquetas[i]), this), 0, i);
        enc->addWidget(dtp_[size_t(i)], 1, i);
    }
    raiz->addLayout(enc);
    fg_ = new Grilla(this);
    fg_->setObjectName(QStringLiteral("FG"));
    fg_->SetCols(CantColumnas);
    fg_->SetRows(1);
    fg_->SetFixedRows(1);
    fg_->SetFixedCols(0);
    for (int c = 0; c < CantColumnas; ++c) fg_->SetTextMatrix(0, c, QString::fromUtf8(TitulosLiqTel[c]));
    // Hidden but needed: it carries the ClienteTelefonoId that Grabar writes to each line of a new
    // settlement.
    fg_->SetColHidden(ColLinea, true);
    // Los importes del renglón son columnas de cifras: la edición común, leída entera al tomar la celda.
    // (los importes con dos decimales; las cantidades y los precios unitarios con cuatro, como se guardan).
    for (int c = ColAbono; c <= ColTotal; ++c) {
        // The loop runs up to ColTotal, but Grabar reads only up to ColIntereses; Excedente,
        // Subtotal and Total are filled again from the class when the settlement is reopened.
        const bool cuatro = c == ColConsumo || c == ColMinLibres || c == ColPrecio || c == ColSMS || c == ColSMSLibres ||
                            c == ColPrecioSMS || c == ColExcedente;
        fg_->SetColData(c, cuatro ? QStringLiteral("N(-14,4)") : QStringLiteral("N(-15,2)"));
    }
    fg_->SetEditable(Grilla::EditaTecladoMouse);
    raiz->addWidget(fg_, 1);
    lblTotales_ = new QLabel(this);
    lblTotales_->setObjectName(QStringLiteral("lblTotales"));
    raiz->addWidget(lblTotales_);
    auto* botones = new QHBoxLayout();
    const char* const textos[CantBotones] = {"Cargar &Líneas", "&Grabar", "&Contabilizar", "&Autorizar", "&Imprimir", "&Nueva",
                                             "&Buscar", "&Quitar Línea"};
    // The texts are placed by position and the clicks below are connected by the Btn constants, so
    // the order of the texts must follow that of the constants.
    for (int b = 0; b < CantBotones; ++b) {
        cmd_[size_t(b)] = new QPushButton(QString::fromUtf8(textos[b]), this);
        cmd_[size_t(b)]->setObjectName(QStringLiteral("Command(%1)").arg(b));
        botones->addWidget(cmd_[size_t(b)]);
    }
    raiz->addLayout(botones);
    connect(cmd_[BtnCargar], &QPushButton::clicked, this, [this] { CargarLineas(); });
    connect(cmd_[BtnGrabar], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmd_[BtnContabilizar], &QPushButton::clicked, this, [this] { Contabilizar(); });
    connect(cmd_[BtnAutorizar], &QPushButton::clicked, this, [this] { Autorizar(); });
    connect(cmd_[BtnImprimir], &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(cmd_[BtnNueva], &QPushButton::clicked, this, [this] { Nueva(); });
    connect(cmd_[BtnBuscar], &QPushButton::clicked, this, [this] { Buscar(); });
    connect(cmd_[BtnQuitar], &QPushButton::clicked, this, [this] { QuitarLinea(); });
    // These boxes are never shown: Find writes the chosen record into them, and Buscar looks at
    // the first one to know whether something was chosen.
    for (size_t i = 0; i < busqueda_.size(); ++i) {
        busqueda_[i] = new QLineEdit(this);
        busqueda_[i]->setObjectName(QStringLiteral("TxtBusqueda(%1)").arg(i));
        busqueda_[i]->hide();
    }
}

// Key of the settlement in liq_, or 0 when there is none. Callers use it as a yes or no, so a
// failure to read the field also counts as not saved instead of reaching them as an error.
qint64 FrmLiquidacionTelefonos::IdActual() const {
    // La clase queda en la liquidación grabada o leída; una nueva sin grabar no tiene clave.
    if (liq_->mblnAlta) return 0;
    try {
        return liq_->Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
    } catch (const ErrorErp&) {
        return 0;
    }
}

// One line with an entry number is enough to close the whole settlement to changes. With
// NroAsiento null, 0 and 1520 in three lines the count is 1, and the answer is true.
bool FrmLiquidacionTelefonos::Contabilizada() const {
    return basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ? "
                                               "AND COALESCE(NroAsiento, 0) <> 0"),
                                {IdActual()})
               .Valor(0)
               .toLongLong() > 0;
}

// Fills the window from the database, dropping whatever was typed in the grid. Returns false
// without a message for id 0 or a key that isn't found; errors are reported here.
bool FrmLiquidacionTelefonos::Abrir(qint64 id) {
    try {
        if (id == 0 || !liq_->GetByKey(id)) return false;
        for (int i = 0; i < 4; ++i) {
            const char* const campos[4] = {"Periodo", "FEmision", "FVto", "FCierre"};
            const QDate d = clsContabilidad::FechaDe(liq_->Campos(QLatin1String(campos[i])));
            // setDate ignores an invalid date, so without the minimum date a blank field would
            // keep showing the date of the settlement opened before.
            dtp_[size_t(i)]->setDate(d.isValid() ? d : dtp_[size_t(i)]->minimumDate());
        }
        // The detail is requested before the grid is filled because MostrarRenglones reads each
        // figure from it by Nro.
        liq_->FindDetalle();
        // Las líneas con su teléfono, su usuario y la letra de su plan, en orden de renglón.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("SELECT d.Nro, d.ClienteTelefonoId, t.NroTelefono, t.Nombre, p.BOLETA FROM LiquidacionesTelefonoDetalle d "
                           "LEFT JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
                           "LEFT JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId "
                           "WHERE d.LiquidacionTelefonoId = ? ORDER BY d.Nro"),
            {id});
        // Back to the title row alone, so that reopening doesn't add to the old rows. The LEFT
        // JOINs above keep a line in the grid even if its telephone or plan no longer exists.
        fg_->SetRows(1);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int f = fg_->Rows();
            fg_->SetRows(f + 1);
            // The Nro is the key of the row from here on: MostrarRenglones, Grabar and QuitarLinea
            // reach the line through it, not through its position.
            fg_->SetRowData(f, rs.Valor(0).toLongLong());
            fg_->SetTextMatrix(f, ColLinea, QString::number(rs.Valor(1).toLongLong()));
            fg_->SetTextMatrix(f, ColTelefono, rs.Valor(2).toString());
            fg_->SetTextMatrix(f, ColUsuario, rs.Valor(3).toString());
            fg_->SetTextMatrix(f, ColLetra, rs.Valor(4).toString());
        }
        MostrarRenglones();
        return true;
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
        return false;
    }
}

void FrmLiquidacionTelefonos::Buscar() {
    try {
        // Kept before the search because Find works on the same liq_ and may leave it on another
        // record.
        const qint64 antes = IdActual();
        for (QLineEdit* t : busqueda_) t->clear();
        liq_->Find(busqueda_[0], busqueda_[1]);
        // An empty box means nothing was chosen. Then the earlier settlement, if there was one, is
        // read again; choosing the one already open leaves the grid as it is, with its unsaved
        // edits.
        const qint64 elegida = busqueda_[0]->text().trimmed().isEmpty() ? 0 : IdActual();
        if (elegida != 0 && elegida != antes) Abrir(elegida);
        else if (elegida == 0 && antes != 0) liq_->GetByKey(antes);
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}

void FrmLiquidacionTelefonos::QuitarLinea() {
    const int f = fg_->Row();
    // Row 0 holds the titles and can't be removed.
    if (f < 1 || f >= fg_->Rows()) return;
    if (IdActual() && Contabilizada()) {
        Dialogos::Mensaje(QStringLiteral("La liquidación ya fue contabilizada"), Dialogos::Exclamacion);
        return;
    }
    // En una liquidación grabada el renglón se borra al volver a grabar.
    if (IdActual()) liq_->DeleteDetalle(fg_->RowData(f).toLongLong());
    fg_->RemoveItem(f);
}

// Leaves the window ready for a new settlement, with no lines. On 20 March it proposes 1 March as
// period, 20 March as issue, 4 April as due date and the last day of February as closing.
void FrmLiquidacionTelefonos::Nueva() {
    try {
        // Goes first because MostrarTotales asks IdActual, which must already see the new
        // settlement and not the previous one.
        liq_->Agregar();
        const QDate hoy = Entorno::Ahora().date();
        dtp_[0]->setDate(QDate(hoy.year(), hoy.month(), 1));
        dtp_[1]->setDate(hoy);
        dtp_[2]->setDate(hoy.addDays(15));
        dtp_[3]->setDate(QDate(hoy.year(), hoy.month(), 1).addDays(-1));
        fg_->SetRows(1);
        MostrarTotales();
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}

// Replaces the grid with one row per telephone that has a plan. Only the interest comes
// calculated; the other figures stay blank for the user to fill in.
void FrmLiquidacionTelefonos::CargarLineas() {
    if (IdActual()) {
        Dialogos::Mensaje(QStringLiteral("La liquidación ya fue grabada"), Dialogos::Exclamacion);
        return;
    }
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT ClienteTelefonoId FROM ClientesTelefonos ORDER BY ClienteTelefonoId"));
        fg_->SetRows(1);
        while (!rs.Eof()) {
            const qint64 linea = rs.Valor(QStringLiteral("ClienteTelefonoId")).toLongLong();
            Recordset plan = liq_->getplan(linea);
            // A telephone for which getplan finds nothing is skipped, so the row number advances
            // only with the rows added.
            if (!plan.Eof()) {
                const int f = fg_->Rows();
                fg_->SetRows(f + 1);
                fg_->SetRowData(f, f);
                fg_->SetTextMatrix(f, ColLinea, QString::number(linea));
                fg_->SetTextMatrix(f, ColTelefono, plan.Valor(QStringLiteral("NroTelefono")).toString());
                fg_->SetTextMatrix(f, ColUsuario, plan.Valor(QStringLiteral("Nombre")).toString());
                fg_->SetTextMatrix(f, ColLetra, plan.Valor(QStringLiteral("BOLETA")).toString());
                fg_->SetTextMatrix(f, ColIntereses, liq_->getintereses(linea).Texto(2));
            }
            rs.MoveNext();
        }
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}

// Returns true only if the settlement was saved and could be read back. The right, the posting and
// the presence of lines are checked before any figure, and nothing in liq_ changes until all of
// them pass.
bool FrmLiquidacionTelefonos::Grabar() {
    if (!Exigir(QStringLiteral("grabar la liquidación"))) return false;
    const qint64 id = IdActual();
    if (id && Contabilizada()) {
        Dialogos::Mensaje(QStringLiteral("La liquidación ya fue contabilizada"), Dialogos::Exclamacion);
        return false;
    }
    if (fg_->Rows() <= 1) {
        Dialogos::Mensaje(QStringLiteral("No hay líneas para liquidar"), Dialogos::Exclamacion);
        return false;
    }
    // Cada cifra de la grilla se lee entera antes de tocar la liquidación: una que no lo es se dice y no
    // se graba nada (antes iba el texto tal cual).
    for (int f = 1; f < fg_->Rows(); ++f)
        for (int c = ColAbono; c <= ColIntereses; ++c) {
            const Formato::Cifra cifra = Formato::LeerCifra(fg_->TextMatrix(f, c));
            if (cifra.Bien()) continue;
            // The notice names the cell by title and row, for example "Consumo de la fila 3", and
            // the first bad one stops the check.
            Dialogos::Mensaje(cifra.Aviso(QStringLiteral("%1 de la fila %2").arg(QString::fromUtf8(TitulosLiqTel[c])).arg(f)),
                              Dialogos::Exclamacion);
            return false;
        }
    try {
        // Una nueva se arma con la grilla; una grabada se corrige sobre sus renglones (los quitados
        // ya se marcaron) y se renumera al grabar.
        if (!id) liq_->Agregar();
        liq_->SetCampos(QStringLiteral("Periodo"), DiaLiqTel(dtp_[0]));
        liq_->SetCampos(QStringLiteral("FEmision"), DiaLiqTel(dtp_[1]));
        liq_->SetCampos(QStringLiteral("FVto"), DiaLiqTel(dtp_[2]));
        liq_->SetCampos(QStringLiteral("FCierre"), DiaLiqTel(dtp_[3]));
        for (int f = 1; f < fg_->Rows(); ++f) {
            const qint64 nro = id ? fg_->RowData(f).toLongLong() : f;
            // A saved line already belongs to its telephone, so only its figures are written.
            if (!id) liq_->SetCamposA(nro, QStringLiteral("ClienteTelefonoId"), fg_->TextMatrix(f, ColLinea).toLongLong());
            for (int c = ColAbono; c <= ColIntereses; ++c)
                liq_->SetCamposA(nro, QLatin1String(CamposLiqTel[c]), QVariant::fromValue(Formato::LeerCifra(fg_->TextMatrix(f, c)).valor));
        }
        if (!liq_->grabar()) return false;
        // Reading it again brings the new numbering of the lines and the calculated columns;
        // keeping the old row data would point the next save at the wrong lines.
        return Abrir(IdActual());
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
        return false;
    }
}

// Expects the row data to hold each Nro, and starts at ColAbono because the columns before it were
// filled by Abrir and three of them have no field in the line.
void FrmLiquidacionTelefonos::MostrarRenglones() {
    for (int f = 1; f < fg_->Rows(); ++f) {
        const qint64 nro = fg_->RowData(f).toLongLong();
        for (int c = ColAbono; c < CantColumnas; ++c) {
            const QVariant v = liq_->CamposA(nro, QLatin1String(CamposLiqTel[c]));
            // Point of sale and invoice number are shown as whole numbers. A null stays blank, and
            // Imprimir relies on that blank to skip lines without an invoice.
            fg_->SetTextMatrix(f, c, c >= ColPrefijo ? (v.isNull() ? QString() : QString::number(v.toLongLong())) : ImpLiqTel(v));
        }
    }
    MostrarTotales();
}

// Turns the exception of a refused right into a false, so callers only have to leave.
bool FrmLiquidacionTelefonos::Exigir(const QString& accion) {
    // Lo que graba lo pide el derecho del usuario que ingresó ahora; el rechazo se informa aquí.
    try {
        basUsuarios::ExigirDerecho(accion, this);
        return true;
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
        return false;
    }
}

// The totals come from the class and not from the cells, so a figure just typed doesn't change
// them until it is saved. A new settlement skips the calculation and shows the amounts at their
// initial value.
void FrmLiquidacionTelefonos::MostrarTotales() {
    Importe consumo, excedente, subtotal, datos, paquete, intereses, total, sinInteres, internet, excSms, totSms;
    if (IdActual())
        liq_->gettotales(consumo, excedente, subtotal, datos, paquete, intereses, total, sinInteres, internet, excSms, totSms);
    QString t = QStringLiteral("Consumo %1  Excedente %2  Subtotal %3  Datos %4  Paquete %5  Intereses %6")
                    .arg(consumo.Texto(2), excedente.Texto(2), subtotal.Texto(2), datos.Texto(2), paquete.Texto(2), intereses.Texto(2));
    if (Opcion(QStringLiteral("OpcionTelefoniaMovil")))
        t += QStringLiteral("  SMS %1  Internet %2").arg(totSms.Texto(2), internet.Texto(2));
    t += QStringLiteral("  Total %1  Total sin intereses %2").arg(total.Texto(2), sinInteres.Texto(2));
    lblTotales_->setText(t);
}

// Works on what is saved: only the key is passed, and figures typed after the last Grabar are not
// included and are replaced when Abrir reloads the grid.
void FrmLiquidacionTelefonos::Contabilizar() {
    if (!Exigir(QStringLiteral("contabilizar la liquidación"))) return;
    const qint64 id = IdActual();
    if (!id) {
        Dialogos::Mensaje(QStringLiteral("Grabe la liquidación antes de contabilizarla"), Dialogos::Exclamacion);
        return;
    }
    try {
        if (!liq_->GrabarLiquidacion(id)) return;
        // Reloaded so that the grid shows the point of sale and number of the invoices, which
        // Imprimir takes from there.
        Abrir(id);
        Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}

// Like posting, it needs a saved settlement and then reloads the grid to show the result.
void FrmLiquidacionTelefonos::Autorizar() {
    if (!Exigir(QStringLiteral("autorizar las facturas"))) return;
    const qint64 id = IdActual();
    if (!id) {
        Dialogos::Mensaje(QStringLiteral("Grabe la liquidación antes de autorizarla"), Dialogos::Exclamacion);
        return;
    }
    try {
        liq_->autorizarfacturas(id);
        Abrir(id);
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}

// Reads the grid, not the database, and sends one print call per group with its lowest and highest
// number. Invoices 12, 10 and 15 of letter A and point of sale 1 give a single call from 10 to 15.
void FrmLiquidacionTelefonos::Imprimir() {
    // Las facturas contabilizadas de la liquidación, agrupadas por letra y punto de venta.
    QMap<QPair<QString, int>, QPair<qint64, qint64>> rangos;
    for (int f = 1; f < fg_->Rows(); ++f) {
        const QString nro = fg_->TextMatrix(f, ColNroFac).trimmed();
        if (nro.isEmpty()) continue;
        const auto clave = qMakePair(fg_->TextMatrix(f, ColLetra).trimmed(), fg_->TextMatrix(f, ColPrefijo).toInt());
        const qint64 n = nro.toLongLong();
        auto it = rangos.find(clave);
        // The first invoice of a group opens the range with both ends equal; the next ones only
        // widen it, so the order of the rows doesn't matter.
        if (it == rangos.end()) rangos.insert(clave, qMakePair(n, n));
        else it.value() = qMakePair(qMin(it->first, n), qMax(it->second, n));
    }
    if (rangos.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para imprimir"), Dialogos::Exclamacion);
        return;
    }
    try {
        // The map is walked by letter and then by point of sale. An error in one group stops the
        // ones after it.
        for (auto it = rangos.cbegin(); it != rangos.cend(); ++it)
            liq_->ImprimirLiquidacion(it.key().first, it.key().second, it.value().first, it.value().second);
    } catch (const ErrorErp& e) {
        basError::ManejarError(e, NombreLiqTel);
    }
}
