/*
 * Turns a party's ticked open items (grid cp_) and the payment rows typed for them (grid fp_) into
 * one voucher, saved in a single transaction together with its journal entries, account rows,
 * cheques and withholding rows. CargarFormaPago comes first: it builds aplicacion_, works out
 * withholdings when paying and swaps the grids; GRABAR_MOVIMIENTO does nothing until that has
 * succeeded. The sign of the ticked total decides the kind of voucher: negative gives a payment
 * order, zero or positive a receipt. Between events each payment row keeps its state in its
 * RowData map and in two hidden columns. F8 is a separate path that copies an invoice into a quote
 * at current prices.
 */
#include "collections/CobranzaCtaCte.h"
#include "core/abm/basGeneralGrilla.h"
#include "core/sesion/basUsuarios.h"
#include "accounts/FrmCtaCteFechas.h"
#include "cheques/ClsCheques.h"
#include "cheques/ClsChequesUp.h"
#include "clients/clsClientes.h"
#include "core/base/CeldasFecha.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basNumeracion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basNumeracionVentas.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "treasury/clsCajas.h"
#include "vat/clsRetenciones.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Prefix of the handler names given to ERP_MANEJAR, so errors from these handlers are all reported
// under the same form name.
const QString NombreCobranzaCC = QStringLiteral("frmCtaCte");

// A static inside a function is built on the first call, so the setter works whatever order other
// translation units initialise in. Until something is set the holder is empty and tests as false,
// which is how BuscarChequeCartera knows to use ClsChequesUp.
CobranzaCtaCte::BuscadorCartera& BuscadorCobranzaCC() {
    static CobranzaCtaCte::BuscadorCartera b;
    return b;
}
// Same arrangement for the printing hook; while it is empty, GRABAR_MOVIMIENTO prints through
// clsCajas.
CobranzaCtaCte::ImpresorComprobante& ImpresorCobranzaCC() {
    static CobranzaCtaCte::ImpresorComprobante i;
    return i;
}

// Un importe de una celda ("1,234.50"); `ok` en false si el texto no es un número.
Importe ImporteCobranzaCC(const QString& texto, bool* ok = nullptr) { return Formato::LeerNumero(texto, ok); }

// A null column and one full of blanks both come out as an empty string, so callers have one case
// to test, and codes padded with spaces still compare equal.
QString TextoCobranzaCC(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// El número de usuario de las cuentas propias: el real si lo hay.
QString UsuarioCuentasCC() {
    // A UsuarioRealId of 0 means there is none. The number goes out as text because it is bound
    // against the CtaCte column of PlanCuentas.
    const clsSistema& s = Sistema();
    return QString::number(s.UsuarioRealId != 0 ? s.UsuarioRealId : s.UsuarioId);
}

// Una fila nueva de una tabla (nombre del código) en la transacción abierta; devuelve su clave.
qint64 InsertarCobranzaCC(const QString& tabla, const QString& clave, const std::vector<std::pair<const char*, QVariant>>& valores) {
    // The condition is false for every row, so the query brings the columns and no data; the
    // recordset serves just to add one row to it.
    Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    rs.AddNew();
    for (const auto& [columna, valor] : valores) rs.Fields(QLatin1String(columna)) = valor;
    rs.UpdateBatch();
    // The key is read after UpdateBatch, once the row has been written. Callers that have no use
    // for it pass an empty key name and get 0.
    return clave.isEmpty() ? 0 : rs.Valor(clave).toLongLong();
}

// Midnight is stored so that two dates of the same day compare equal in SQL, as the join of
// GENERARPRESUPUESTO on fecemi_c and Fecha does.
QDateTime DiaCobranzaCC(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Una cuenta en la lista de la forma de pago: su nombre y su código ("CAJA EFECTIVO - 01010101").
const QString CuentaEnListaCC = QStringLiteral("Nombre || ' - ' || Codigo AS Nombre");

// El código de la cuenta escrita en la celda: lo que sigue al último " - " de la lista (o a la "@"
// de la forma de antes), a lo sumo 12 caracteres; un código escrito a mano, sus primeros 12.
QString CodigoCuentaCC(const QString& texto) {
    // The last separator counts because an account name may contain one itself: "BANCO - SUC 1 -
    // 01020304" gives "01020304". Taking the first would return part of the name. "CAJA@01010101"
    // gives "01010101" through the other branch.
    const qsizetype guion = texto.lastIndexOf(QLatin1String(" - "));
    const qsizetype arroba = texto.indexOf(QLatin1Char('@'));
    if (guion >= 0) return texto.mid(guion + 3, 12).trimmed();
    return (arroba >= 0 ? texto.mid(arroba + 1, 12) : texto.left(12)).trimmed();
}

} // namespace

ERP_REGISTRAR { CobranzaCtaCte::Instalar(); }

void CobranzaCtaCte::Instalar() {
    // The form receives a factory and knows nothing of this class. The bare new does not leak: the
    // constructor makes the form the parent, and Qt deletes children with their parent.
    FrmCtaCteFechas::SetCobranza([](FrmCtaCteFechas& f) { new CobranzaCtaCte(f); });
}

void CobranzaCtaCte::SetBuscadorCartera(BuscadorCartera b) { BuscadorCobranzaCC() = std::move(b); }
void CobranzaCtaCte::SetImpresorComprobante(ImpresorComprobante i) { ImpresorCobranzaCC() = std::move(i); }

// The two grids are held by reference, so they must exist in the form before this object is
// created. Columns are prepared before the signals are connected, so that the set-up does not set
// off the payment rules. The object name is the key by which De finds the instance again.
CobranzaCtaCte::CobranzaCtaCte(FrmCtaCteFechas& f) : QObject(&f), f_(f), cp_(*f.FgrCP), fp_(*f.fgFP) {
    setObjectName(QStringLiteral("CobranzaCtaCte"));
    PrepararFormas();
    Conectar();
}

CobranzaCtaCte::~CobranzaCtaCte() = default;

// Gives null when the form has no such child. Nested children are not searched, so an object of
// the same name deeper in the form is not picked up.
CobranzaCtaCte* CobranzaCtaCte::De(FrmCtaCteFechas& f) { return f.findChild<CobranzaCtaCte*>(QStringLiteral("CobranzaCtaCte"), Qt::FindDirectChildrenOnly); }

void CobranzaCtaCte::Conectar() {
    connect(f_.CmdData(9), &QPushButton::clicked, this, [this] {
        // The exception is stopped inside the lambda because Qt does not support one leaving a
        // slot.
        try { CargarFormaPago(); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".CmdData_Click"))
    });
    connect(f_.CmdData(7), &QPushButton::clicked, this, [this] {
        try { GRABAR_MOVIMIENTO(); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".CmdData_Click"))
    });
    // A row whose id is 0 has no account movement behind it, and F8 does nothing there.
    f_.alF8 = [this](int fila) {
        try {
            const qint64 id = f_.CtaCteIdFila(fila);
            if (id != 0) GENERARPRESUPUESTO(id);
        }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".fgrData_KeyDown"))
    };
    // Ítems abiertos: la celda que se deja es la actual cuando la grilla avisa.
    connect(&cp_, &Grilla::Click, this, [this] {
        try {
            PrepararAbiertos();
            FgrCP_Click();
        }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".FgrCP_Click"))
    });
    connect(&cp_, &Grilla::EnterCell, this, [this] { PrepararAbiertos(); });
    // Editing is refused everywhere except in the amount and the tick, so the debit and credit
    // cells that FgrCP_LeaveCell uses as limits stay as they were loaded.
    connect(&cp_, &Grilla::BeforeEdit, this, [](int, int col, bool& cancelar) { cancelar = col != cpImporte && col != cpElegido; });
    connect(&cp_, &Grilla::LeaveCell, this, [this] {
        try { FgrCP_LeaveCell(cp_.Row(), cp_.Col()); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".FgrCP_LeaveCell"))
    });
    // An edited amount may pass through the rule twice, here and on leaving the cell. The second
    // pass changes nothing, since the value already has its sign and is within the limit.
    connect(&cp_, &Grilla::AfterEdit, this, [this](int fila, int col) {
        try {
            if (col == cpElegido) FgrCP_Click();
            else FgrCP_LeaveCell(fila, col);
        }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".FgrCP_LeaveCell"))
    });
    // La casilla que el usuario marca o desmarca también cambia el total.
    connect(&cp_, &Grilla::CellChanged, this, [this](int, int col) {
        if (col == cpElegido) FgrCP_Click();
    });
    // Formas de pago.
    connect(&fp_, &Grilla::LeaveCell, this, [this] {
        try { fgFP_LeaveCell(fp_.Row(), fp_.Col()); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".fgFP_LeaveCell"))
    });
    connect(&fp_, &Grilla::AfterEdit, this, [this](int fila, int col) {
        try { fgFP_LeaveCell(fila, col); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".fgFP_LeaveCell"))
    });
    // The columns from fpClase on are filled by the rules and cannot be typed. Drop-down lists and
    // masks belong to a whole column, not to a cell, so they are loaded for this row just before
    // its edit begins.
    connect(&fp_, &Grilla::BeforeEdit, this, [this](int fila, int col, bool& cancelar) {
        cancelar = col >= fpClase;
        if (!cancelar) ListasDelRenglon(fila, col);
    });
    connect(&fp_, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
        try { fgFP_ValidateEdit(fila, col, cancelar); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".fgFP_ValidateEdit"))
    });
    // The key arrives by reference: the handler sets it to 0 for the keys it has dealt with.
    connect(&fp_, &Grilla::KeyDown, this, [this](int& tecla, int shift) {
        try { fgFP_KeyDown(tecla, shift); }
        ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".fgFP_KeyDown"))
    });
}

// Runs on every click and cell entry, as well as from CargarFormaPago. Each setting is tested
// first, so it is applied once and applied again if the columns have lost it. The checks on Cols
// cover a grid that has not been given its columns yet.
void CobranzaCtaCte::PrepararAbiertos() {
    // El importe a cobrar es una columna de cifras: la edición común ("1.234,56", "1,234.56", "1500,00"),
    // leída entera al tomar la celda.
    if (cp_.Cols() > cpImporte && !cp_.ColumnaDeCifras(cpImporte)) cp_.SetColData(cpImporte, QStringLiteral("N(-15,2)"));
    if (cp_.Cols() > cpElegido && cp_.ColDataType(cpElegido) != Grilla::Booleano) {
        cp_.SetColDataType(cpElegido, Grilla::Booleano);
        cp_.SetEditable(Grilla::EditaTecladoMouse);
    }
}

void CobranzaCtaCte::PrepararFormas() {
    // The list of payment forms is already in the column when this object is created; it is read
    // before the columns are redefined and written back at the end, so the redefinition cannot
    // cost it.
    const QString formas = fp_.Cols() > 0 ? fp_.ColComboList(fpForma) : QString();
    fp_.SetCols(fpColumnas);
    fp_.SetFixedRows(1);
    fp_.SetFixedCols(0);
    // Row 0 is the heading, so 50 rows leave 49 to type in. A grid that already has rows keeps its
    // size.
    if (fp_.Rows() < 2) fp_.SetRows(50);
    const char* const titulos[] = {"Forma de Pago", "Cuenta", "Importe", "Número", "Banco", "Sucursal", "Fecha", "Vencimiento",
                                   "CUIT", "Titular", "Clase", "CuentaId"};
    const int anchos[] = {1800, 2600, 1200, 1100, 1800, 800, 1100, 1100, 1200, 1800, 0, 0};
    for (int c = 0; c < fpColumnas; ++c) {
        fp_.SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        fp_.SetColWidth(c, anchos[c]);
    }
    // Hidden but needed: the class decides which rules a row follows, and the account id is what
    // gets saved. The visible account text is just the way to reach that id.
    fp_.SetColHidden(fpClase, true);
    fp_.SetColHidden(fpCuentaId, true);
    fp_.SetColAlignment(fpImporte, Grilla::DerechaCentro);
    fp_.SetColData(fpImporte, QStringLiteral("N(-15,2)"));
    fp_.SetColComboList(fpForma, formas);
    fp_.SetEditable(Grilla::EditaTecladoMouse);
}

// ---------------------------------------------------------------- ítems abiertos

Importe CobranzaCtaCte::TotalACancelar() const {
    // A ticked box reads as "-1". Amounts carry their sign, debits positive and credits negative,
    // so an invoice of 1000 ticked with a credit note of -300 totals 700. That sign later decides
    // between receipt and payment order.
    Importe t;
    for (int r = 1; r < cp_.Rows(); ++r)
        if (cp_.Cols() > cpElegido && cp_.TextMatrix(r, cpElegido).trimmed() == QLatin1String("-1")) t += ImporteCobranzaCC(cp_.TextMatrix(r, cpImporte));
    return t;
}

// Total and difference start out equal because nothing has been paid while items are being chosen.
// Once the payment rows have amounts, RecalcularDiferencia replaces the second box.
void CobranzaCtaCte::FgrCP_Click() {
    const QString t = TotalACancelar().Formato();
    f_.TxtData(13)->setText(t);
    f_.TxtData(14)->setText(t);
}

// Gives the typed amount the sign of its side and caps it at what is open. On a debit of 1000,
// "-300" becomes 300 and ticks the row, while "1500" brings a message and goes back to 1000. On a
// credit of 500, "200" becomes -200 and ticks the row. The total is recalculated whichever column
// was left.
void CobranzaCtaCte::FgrCP_LeaveCell(int fila, int col) {
    if (fila < 1 || fila >= cp_.Rows()) return;
    if (col == cpImporte && cp_.Cols() > cpElegido) {
        bool ok = false;
        Importe v = ImporteCobranzaCC(cp_.TextMatrix(fila, cpImporte), &ok);
        // The side is told by which cell has text, not by its value. The open amount is then taken
        // as a magnitude, so the comparisons below do not depend on how that cell is signed.
        const bool credito = !cp_.TextMatrix(fila, cpHaber).trimmed().isEmpty();
        const bool debito = !cp_.TextMatrix(fila, cpDebe).trimmed().isEmpty();
        const Importe abierto = ImporteCobranzaCC(cp_.TextMatrix(fila, credito ? cpHaber : cpDebe)).Abs();
        // Un texto que no es un importe vuelve a todo lo abierto, y se dice por qué.
        if (!ok) {
            v = credito ? -abierto : abierto;
            // Read before the cell is overwritten, because the notice is built from the text that
            // was rejected.
            const Formato::Cifra c = Formato::LeerCifra(cp_.TextMatrix(fila, cpImporte));
            cp_.SetTextMatrix(fila, cpImporte, v.Formato());
            Dialogos::Mensaje(c.Aviso(QStringLiteral("El importe a cancelar")), Dialogos::Exclamacion);
        }
        if (credito && v > Importe()) v = -v;
        if (debito && v < Importe()) v = v.Abs();
        if (v < Importe()) {
            if (v.Abs() > abierto) {
                Dialogos::Mensaje(QStringLiteral("Ha ingresado un valor mayor al que hay para cancelar"), Dialogos::Exclamacion);
                v = -abierto;
            } else if (v != -abierto) {
                // A partial amount ticks the row by itself, since typing one shows the intention
                // to cancel it. A full or capped amount leaves the tick as the user had it.
                cp_.SetTextMatrix(fila, cpElegido, QStringLiteral("-1"));
            }
        } else {
            if (v > abierto) {
                Dialogos::Mensaje(QStringLiteral("Ha ingresado un valor mayor al que hay para cancelar"), Dialogos::Exclamacion);
                v = abierto;
            } else if (v != abierto) {
                // An amount of 0 on an open item also arrives here and counts as partial, so it
                // ticks the row.
                cp_.SetTextMatrix(fila, cpElegido, QStringLiteral("-1"));
            }
        }
        cp_.SetTextMatrix(fila, cpImporte, v.Formato());
    }
    FgrCP_Click();
}

// ---------------------------------------------------------------- formas de pago

Recordset CobranzaCtaCte::FormaDePago(const QString& nombre) const {
    // The payment row holds the name of the form and no id, so the name is the search key. Callers
    // check RecordCount for a name that does not exist.
    return basConexiones::GetRs(QStringLiteral("SELECT * FROM MovCajaFPago WHERE Nombre = ?"), {nombre.trimmed()});
}

// The length of the group tells which column of the chart of accounts it refers to: two characters
// are matched with cod_ind, any other length with TrabajaCon. ReglaCuenta relies on the same
// convention when it checks an account against the class of its row. An empty group means the
// ordinary accounts, those with neither mark, and these carry no class.
std::vector<CobranzaCtaCte::Cuenta> CobranzaCtaCte::CuentasDeGrupo(const QString& grupoDado) {
    using namespace basConexiones;
    const QString grupo = grupoDado.trimmed();
    std::vector<Cuenta> l;
    auto leer = [&l](Recordset rs, bool conClase) {
        for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext())
            l.push_back({rs.Valor(0).toLongLong(), TextoCobranzaCC(rs.Valor(1)), conClase ? TextoCobranzaCC(rs.Valor(2)) : QString()});
    };
    if (grupo.isEmpty()) {
        leer(GetRs(QStringLiteral("SELECT CuentaContableId, %1 FROM PlanCuentas WHERE COALESCE(cod_ind, '') = '' "
                                  "AND COALESCE(TrabajaCon, '') = '' ORDER BY Nombre").arg(CuentaEnListaCC)),
             false);
        return l;
    }
    const QString columna = grupo.size() == 2 ? QStringLiteral("cod_ind") : QStringLiteral("TrabajaCon");
    // The column name is one of the two literals above and goes into the text of the query; the
    // group, which comes from data, is bound as a parameter.
    const QString sql = QStringLiteral("SELECT CuentaContableId, %1, %2 FROM PlanCuentas WHERE %2 = ?").arg(CuentaEnListaCC, columna);
    // The user's own accounts come first. If there are none the filter is dropped and the whole
    // group is offered, so the list is not left empty just because nobody assigned an account to
    // this user.
    leer(GetRs(sql + QStringLiteral(" AND CtaCte = ? ORDER BY Codigo"), {grupo, UsuarioCuentasCC()}), true);
    if (l.empty()) leer(GetRs(sql + QStringLiteral(" ORDER BY Codigo"), {grupo}), true);
    return l;
}

// Form and account concern just their own row, but the difference depends on all of them, so
// leaving an amount goes over the whole grid. Dates are checked earlier, in fgFP_ValidateEdit,
// where the edit can still be refused.
void CobranzaCtaCte::fgFP_LeaveCell(int fila, int col) {
    if (fila < 1 || fila >= fp_.Rows()) return;
    if (col == fpForma) ReglaForma(fila);
    else if (col == fpCuenta) ReglaCuenta(fila);
    else if (col == fpImporte) ReglaImporte();
}

void CobranzaCtaCte::fgFP_ValidateEdit(int fila, int col, bool& cancelar) {
    if ((col != fpFecha && col != fpVto) || fila < 1 || fila >= fp_.Rows()) return;
    // La fecha escrita se lee entera, como en la carga de cheques: una que no existe ("31/02/2026") o
    // fuera de las que admite el programa se dice y la celda sigue con la que tenía.
    const QDate fecha = CeldasFecha::Validar(fp_, fila, col, cancelar);
    // Past this point there is a valid new date on a cheque row. Other classes have no order to
    // keep between their two dates.
    if (cancelar || !fecha.isValid() || fp_.TextMatrix(fila, fpClase).trimmed() != QLatin1String("CH")) return;
    // Un cheque no vence antes de emitirse: la otra fecha es la de su celda.
    const QDate otra = CeldasFecha::Leer(fp_.TextMatrix(fila, col == fpFecha ? fpVto : fpFecha)).fecha;
    // While the edit is being validated the cell still shows its old text, so the new date comes
    // from fecha and the other one from its cell. The arguments go as issue date and due date,
    // hence the two choices by column.
    if (ClsCheques::VenceAntesDeEmitirse(col == fpFecha ? fecha : otra, col == fpVto ? fecha : otra)) {
        cancelar = true;
        CeldasFecha::Avisar(ClsCheques::VencimientoAntesDeEmision, fp_.TextMatrix(fila, col));
    }
}

// Repeats the date checks for the whole grid before saving, because a date can reach a cell
// without passing fgFP_ValidateEdit: BuscarChequeCartera writes them directly. It stops at the
// first bad row and names its line.
bool CobranzaCtaCte::FechasDeLosRenglones() const {
    for (int r = 1; r < fp_.Rows(); ++r) {
        if (ImporteCobranzaCC(fp_.TextMatrix(r, fpImporte)).EsCero()) continue;   // no se graba
        QDate fechas[2];
        for (int k = 0; k < 2; ++k) {
            const Formato::FechaEscrita f = CeldasFecha::Leer(fp_.TextMatrix(r, k == 0 ? fpFecha : fpVto));
            if (!f.Bien()) {
                Dialogos::Mensaje(QStringLiteral("%1 (línea %2).").arg(f.motivo).arg(r), Dialogos::Exclamacion);
                return false;
            }
            fechas[k] = f.fecha;
        }
        if (fp_.TextMatrix(r, fpClase).trimmed() == QLatin1String("CH") && ClsCheques::VenceAntesDeEmitirse(fechas[0], fechas[1])) {
            Dialogos::Mensaje(QStringLiteral("%1 (línea %2).").arg(ClsCheques::VencimientoAntesDeEmision).arg(r), Dialogos::Exclamacion);
            return false;
        }
    }
    return true;
}

// Adapts a row to its payment form: class, colours of the optional cells and list of accounts. A
// name that is not in MovCajaFPago changes nothing. The name applied is remembered under "forma"
// in RowData.
void CobranzaCtaCte::ReglaForma(int fila) {
    const QString nombre = fp_.TextMatrix(fila, fpForma).trimmed();
    if (nombre.isEmpty()) return;
    // Volver a pasar por la forma sin cambiarla no borra la cuenta ya elegida.
    if (fp_.RowData(fila).toMap().value(QStringLiteral("forma")).toString() == nombre) return;
    Recordset forma = FormaDePago(nombre);
    if (forma.RecordCount() == 0) return;
    const QString grupo = TextoCobranzaCC(forma.Valor(QStringLiteral("GrupoCuentas")));
    const std::vector<Cuenta> cuentas = CuentasDeGrupo(grupo);
    // Taking the first account is enough: CuentasDeGrupo filters by the group, so all the accounts
    // in the list share the same class.
    if (!grupo.isEmpty()) fp_.SetTextMatrix(fila, fpClase, cuentas.empty() ? QString() : cuentas.front().clase);
    // Las celdas 3 a 9 que la forma no pide, pintadas del color del texto (no se traban).
    const char* const pide[] = {"PideNro", "PideBco", "PideSuc", "PideFecha", "PideVto", "PideCuit", "PideNombre"};
    const QColor noPide = fp_.palette().color(QPalette::Text), pidida = fp_.palette().color(QPalette::Base);
    // The seven flags are in the same order as the seven columns that start at fpNumero, so k
    // serves as index to both. Moving a column or a flag means moving its partner.
    for (int k = 0; k < 7; ++k) {
        const QVariant v = forma.Valor(QLatin1String(pide[k]));
        // A null or blank flag counts as requested; it takes an explicit zero or false to black
        // the cell out.
        const bool pedida = v.isNull() || v.toString().trimmed().isEmpty() || v.toInt() != 0 || v.toBool();
        fp_.SetCellBackColor(fila, fpNumero + k, pedida ? pidida : noPide);
        fp_.SetCellForeColor(fila, fpNumero + k, pedida ? noPide : pidida);   // lo escrito igual se lee
    }
    // The account belonged to the previous form and may not be in the new list, so both its text
    // and its id are dropped.
    fp_.SetTextMatrix(fila, fpCuenta, QString());
    fp_.SetTextMatrix(fila, fpCuentaId, QString());
    QVariantList lista;
    for (const Cuenta& c : cuentas) lista.push_back(QVariant(QVariantList{c.id, c.nombre}));
    QVariantMap dato = fp_.RowData(fila).toMap();
    dato[QStringLiteral("cuentas")] = lista;
    dato[QStringLiteral("forma")] = nombre;
    // A portfolio cheque chosen under the previous form is forgotten. If its id stayed here,
    // saving a payment order could mark as delivered a cheque that this row no longer stands for.
    dato.remove(QStringLiteral("cheque"));
    fp_.SetRowData(fila, dato);
    ListasDelRenglon(fila, fpCuenta);
}

void CobranzaCtaCte::ListasDelRenglon(int fila, int col) {
    if (fila < 1 || fila >= fp_.Rows()) return;
    if (col == fpCuenta) {
        QString lista;
        // The grid takes its options as one string separated by bars. Names alone go into it;
        // ReglaCuenta finds the id again by looking the name up in this same RowData list.
        for (const QVariant& c : fp_.RowData(fila).toMap().value(QStringLiteral("cuentas")).toList()) lista += c.toList().value(1).toString() + QLatin1Char('|');
        fp_.SetColComboList(fpCuenta, lista);
    }
    // Un cheque que se recibe: el banco de la lista y las fechas con máscara.
    const bool chequeRecibido = fp_.TextMatrix(fila, fpClase).trimmed() == QLatin1String("CH") && EsCobranza();
    fp_.SetColComboList(fpBanco, chequeRecibido ? f_.strBancos : QString());
    for (int c : {fpFecha, fpVto}) fp_.SetColEditMask(c, chequeRecibido ? QStringLiteral("99/99/9999") : QString());
}

// Turns the account text into the id that is saved, then checks that the account suits the class
// of the row. A row without a form cannot keep an account, because the form decides which accounts
// are valid.
void CobranzaCtaCte::ReglaCuenta(int fila) {
    if (fp_.TextMatrix(fila, fpForma).trimmed().isEmpty()) {
        fp_.SetTextMatrix(fila, fpCuenta, QString());
        fp_.SetTextMatrix(fila, fpCuentaId, QString());
        return;
    }
    const QString texto = fp_.TextMatrix(fila, fpCuenta).trimmed();
    if (texto.isEmpty()) {
        fp_.SetTextMatrix(fila, fpCuentaId, QString());
        return;
    }
    // La cuenta elegida de la lista del renglón trae su id; una escrita a mano se busca por código.
    qint64 id = 0;
    for (const QVariant& c : fp_.RowData(fila).toMap().value(QStringLiteral("cuentas")).toList())
        if (c.toList().value(1).toString().trimmed() == texto) id = c.toList().value(0).toLongLong();
    Recordset cuenta;
    if (id != 0) {
        cuenta = basConexiones::GetRs(QStringLiteral("SELECT * FROM PlanCuentas WHERE CuentaContableId = ?"), {id});
    } else {
        cuenta = basConexiones::GetRs(QStringLiteral("SELECT * FROM PlanCuentas WHERE Codigo = ?"), {CodigoCuentaCC(texto)});
    }
    if (cuenta.RecordCount() == 0) return;
    fp_.SetTextMatrix(fila, fpCuentaId, QString::number(cuenta.Valor(QStringLiteral("CuentaContableId")).toLongLong()));
    const QString clase = fp_.TextMatrix(fila, fpClase).trimmed();
    bool coincide = true;
    // Two-letter classes are compared with cod_ind and three-letter ones with TrabajaCon, as
    // CuentasDeGrupo chose them. A class of another length, the empty one included, accepts any
    // account.
    if (clase.size() == 2) coincide = clase == TextoCobranzaCC(cuenta.Valor(QStringLiteral("cod_ind")));
    else if (clase.size() == 3) coincide = clase == TextoCobranzaCC(cuenta.Valor(QStringLiteral("TrabajaCon")));
    if (!coincide) {
        for (int c : {int(fpForma), int(fpCuenta), int(fpCuentaId)}) fp_.SetTextMatrix(fila, c, QString());
        QVariantMap dato = fp_.RowData(fila).toMap();
        // Without this, choosing the same form again would find its name already remembered and
        // ReglaForma would return without loading anything.
        dato.remove(QStringLiteral("forma"));
        fp_.SetRowData(fila, dato);
    }
}

// Adds magnitudes, because payment rows hold positive amounts for receipts and payment orders
// alike.
Importe CobranzaCtaCte::Pagado() const {
    Importe pagado;
    for (int r = 1; r < fp_.Rows(); ++r) pagado += ImporteCobranzaCC(fp_.TextMatrix(r, fpImporte)).Abs();
    return pagado;
}

// The difference moves towards zero from the side of the total. A receipt of 1000 with 600 paid
// leaves 400; a payment order of -1000 with 600 paid leaves -400. If 1200 is paid the signs turn:
// -200 for the receipt, 200 for the order.
void CobranzaCtaCte::RecalcularDiferencia() {
    bool ok = false;
    const Importe t = ImporteCobranzaCC(f_.TxtData(13)->text(), &ok);
    if (!ok) return;   // el total que no es una cifra no da diferencia (grabar lo dice)
    const Importe pagado = Pagado();
    f_.TxtData(14)->setText((t >= Importe() ? t - pagado : t + pagado).Formato());
}

// Cleans every amount and keeps the last good one of each row in RowData. If "500" was accepted
// and "abc" is typed over it, the row goes back to 500 and the user is told. Returns false if some
// row had to be restored, which stops the save. Signs are dropped.
bool CobranzaCtaCte::ReglaImporte() {
    bool todos = true;
    for (int r = 1; r < fp_.Rows(); ++r) {
        const QString texto = fp_.TextMatrix(r, fpImporte).trimmed();
        QVariantMap dato = fp_.RowData(r).toMap();
        if (texto.isEmpty()) {
            // An emptied cell also forgets its remembered amount; otherwise a later mistake would
            // bring back a value the user had deleted. The map is stored again just when something
            // was removed.
            if (dato.remove(QStringLiteral("importe"))) fp_.SetRowData(r, dato);
            continue;
        }
        const Formato::Cifra c = Formato::LeerCifra(texto);
        if (!c.Bien()) {
            // Un importe que no es una cifra no se toma: el renglón vuelve al que tenía y se dice.
            fp_.SetTextMatrix(r, fpImporte, dato.value(QStringLiteral("importe")).toString());
            Dialogos::Mensaje(c.Aviso(QStringLiteral("El importe de la línea %1").arg(r)), Dialogos::Exclamacion);
            todos = false;
            continue;
        }
        const QString formato = c.valor.Abs().Formato();
        fp_.SetTextMatrix(r, fpImporte, formato);
        dato[QStringLiteral("importe")] = formato;
        fp_.SetRowData(r, dato);
    }
    RecalcularDiferencia();
    return todos;
}

void CobranzaCtaCte::fgFP_KeyDown(int& tecla, int) {
    const int fila = fp_.Row();
    if (tecla == 46 && fila >= 1 && fila < fp_.Rows()) {   // Supr
        fp_.RemoveItem(fila);
        // The deleted row may have had an amount, so the difference is worked out again.
        ReglaImporte();
        tecla = 0;
    } else if (tecla == 112 && fp_.Col() == fpImporte) {     // F1
        BuscarChequeCartera(fila);
        tecla = 0;
    }
}

// Fills a cheque row with one from the portfolio, when the class is CH and the ticked total is
// negative, that is, when paying. In a collection the cheque is new and is typed in.
void CobranzaCtaCte::BuscarChequeCartera(int fila) {
    if (fila < 1 || fila >= fp_.Rows()) return;
    if (fp_.TextMatrix(fila, fpClase).trimmed() != QLatin1String("CH") || TotalACancelar() >= Importe()) return;
    // The id counts only while the account text is there; with no account chosen the search
    // receives 0.
    const qint64 cuenta = fp_.TextMatrix(fila, fpCuenta).trimmed().isEmpty() ? 0 : fp_.TextMatrix(fila, fpCuentaId).toLongLong();
    // Cleared first, so that a search closed without choosing leaves the id empty instead of the
    // one from the previous search.
    for (QLineEdit* t : {f_.TxtAux1, f_.TxtAux2, f_.TxtAux3}) t->clear();
    if (BuscadorCobranzaCC()) {
        BuscadorCobranzaCC()(f_.TxtAux1, f_.TxtAux2, f_.TxtAux3, cuenta);
    } else {
        ClsChequesUp ch;
        ch.FindCartera(f_.TxtAux1, f_.TxtAux2, f_.TxtAux3, cuenta);
    }
    bool ok = false;
    const qint64 id = f_.TxtAux1->text().trimmed().toLongLong(&ok);
    // An empty or non-numeric id means nothing was chosen, and the row stays untouched.
    if (!ok || id == 0) return;
    ClsChequesUp cheque;
    if (!cheque.GetByKey(id)) return;
    fp_.SetTextMatrix(fila, fpImporte, Importe::Desde(cheque.Campos(QStringLiteral("Importe"))).Formato());
    fp_.SetTextMatrix(fila, fpNumero, TextoCobranzaCC(cheque.Campos(QStringLiteral("NroCheque"))));
    // El banco como lo lee el usuario: sin la "@" y el id del cheque de la búsqueda (el renglón lo guarda aparte).
    fp_.SetTextMatrix(fila, fpBanco, f_.TxtAux2->text().section(QLatin1Char('@'), 0, 0));
    fp_.SetTextMatrix(fila, fpSucursal, TextoCobranzaCC(cheque.Campos(QStringLiteral("Sucursal"))));
    const QVariant fecha = cheque.Campos(QStringLiteral("Fecha")), vto = cheque.Campos(QStringLiteral("FVto"));
    fp_.SetTextMatrix(fila, fpFecha, fecha.isNull() ? QString() : Formato::Fecha(fecha.toDate()));
    fp_.SetTextMatrix(fila, fpVto, vto.isNull() ? QString() : Formato::Fecha(vto.toDate()));
    QVariantMap dato = fp_.RowData(fila).toMap();
    // The cheque id travels with the row until GRABAR_MOVIMIENTO uses it to take that cheque out
    // of the portfolio. A number typed by hand leaves no id here.
    dato[QStringLiteral("cheque")] = id;
    fp_.SetRowData(fila, dato);
    ReglaImporte();
}

// A row is free when both form and amount are blank. Gives -1 when none is left, so callers test
// for a positive result.
int CobranzaCtaCte::RenglonLibre() const {
    for (int r = 1; r < fp_.Rows(); ++r)
        if (fp_.TextMatrix(r, fpForma).trimmed().isEmpty() && fp_.TextMatrix(r, fpImporte).trimmed().isEmpty()) return r;
    return -1;
}

// The form goes first because ReglaForma clears the account and sets the class. The difference is
// not updated here; CargarFormaPago does it once at the end through ReglaImporte.
void CobranzaCtaCte::PonerEnRenglon(int fila, const QString& forma, const Importe& importe) {
    fp_.SetTextMatrix(fila, fpForma, forma);
    ReglaForma(fila);
    fp_.SetTextMatrix(fila, fpImporte, importe.Formato());
}

// ---------------------------------------------------------------- "Cargar Forma de Pago"

bool CobranzaCtaCte::ArmarAplicacion() {
    // Builds the application anew on every call, so nothing of an earlier attempt is added twice.
    // It returns false when no row is ticked, but aplicacion_ is already set by then, which is why
    // CargarFormaPago resets it in that case.
    const qint64 parte = f_.ClienteId();
    const bool cobranza = EsCobranza();
    aplicacion_ = std::make_unique<ClsAplicacionesPagoSQL>();
    aplicacion_->Agregar();
    aplicacion_->SetCampos(QStringLiteral("ClienteId"), parte);
    bool alguno = false;
    for (int r = 1; r < cp_.Rows(); ++r) {
        if (cp_.Cols() > cpElegido && cp_.TextMatrix(r, cpElegido).trimmed() == QLatin1String("-1")) {
            QStringList celdas;
            // The line is handed over as all the cells joined by tabs, in grid order, so the
            // position of each column is part of what SETRenglonCC1 receives.
            for (int c = 0; c < cp_.Cols(); ++c) celdas << cp_.TextMatrix(r, c);
            aplicacion_->SETRenglonCC1(r, celdas.join(QLatin1Char('\t')), cobranza);
            alguno = true;
        } else {
            aplicacion_->DELRenglonCC(r);
        }
    }
    // The application is a new object, so the withholdings worked out in CargarFormaPago are
    // copied into it again when the save rebuilds it.
    if (!montoRG_.EsCero()) aplicacion_->SetCampos(QStringLiteral("MontoRG"), QVariant::fromValue(montoRG_));
    if (!montoRIB_.EsCero()) aplicacion_->SetCampos(QStringLiteral("MontoRIB"), QVariant::fromValue(montoRIB_));
    return alguno;
}

// Works out the withholdings of a payment and places each non-zero one as a payment row, so it
// covers part of the total like any other form. Needs retenciones_ created and aplicacion_ with at
// least one line, since the base is read from the first one; CargarFormaPago checks that before
// calling.
void CobranzaCtaCte::CalcularRetenciones() {
    clsClientes parte;
    if (!parte.GetByKey(f_.ClienteId())) return;
    const qint64 id = f_.ClienteId();
    auto entero = [&parte](const char* c) { return parte.Campos(QLatin1String(c)).toInt(); };
    Recordset lineas = aplicacion_->Lineas();
    Importe totalRG;
    bool noBase = false;
    if (entero("GanaciasCondicionId") > 1) {
        const QVariant regimen = parte.Campos(QStringLiteral("RgRegimenId"));
        // A party without a regime uses the default one. The blank text is tested apart from null
        // because converting it to a number would give 0.
        const int r = regimen.isNull() || regimen.toString().trimmed().isEmpty() ? clsRetenciones::RegimenPorOmision : regimen.toInt();
        retenciones_->CalcularGanancias(lineas, r, entero("GanaciasCondicionId") == 2, id, totalRG, 1, noBase);
    }
    if (entero("IngBrutosCondicionId") > 1) {
        Recordset base = aplicacion_->Lineas();
        base.MoveFirst();
        // La base es lo aplicado del primer comprobante, en magnitud: el de un proveedor va al Haber.
        const Importe baseIB = (Importe::Desde(base.Valor(QStringLiteral("Debe"))) - Importe::Desde(base.Valor(QStringLiteral("Haber")))).Abs();
        retenciones_->CalcularIngBrutos(lineas, entero("IngBrutosCondicionId"), parte.Campos(QStringLiteral("IngBrutosConvenio")).toInt() != 0, id,
                                        baseIB, 1, noBase);
    }
    // La retención de IVA se calcula y no se muestra ni se graba en esta pantalla.
    retenciones_->CalcularIVA(lineas, entero("AfipResponsableId") != 1 ? 1 : 0, id, Importe());

    Recordset formas6 = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM MovCajaFPago WHERE MCFPagoId = 6"));
    Recordset formas7 = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM MovCajaFPago WHERE MCFPagoId = 7"));
    retenciones_->Move(1, 2);
    if (!totalRG.EsCero()) {
        const int r = RenglonLibre();
        if (r > 0) {
            PonerEnRenglon(r, formas6.RecordCount() ? TextoCobranzaCC(formas6.Valor(0)) : QString(), totalRG);
            fp_.Select(r + 1, fpForma);
        }
        // Kept in the member as well as in the application, because ArmarAplicacion throws this
        // application away and builds another when saving.
        montoRG_ = totalRG;
        aplicacion_->SetCampos(QStringLiteral("MontoRG"), QVariant::fromValue(totalRG));
    }
    retenciones_->Move(2, 2);
    // This amount is read from the record that Move has just left current, so the two calls must
    // stay together.
    const Importe rib = Importe::Desde(retenciones_->CamposIngBrutos(QStringLiteral("montoretpracticada")));
    if (!rib.EsCero()) {
        const int r = RenglonLibre();
        if (r > 0) {
            PonerEnRenglon(r, formas7.RecordCount() ? TextoCobranzaCC(formas7.Valor(0)) : QString(), rib);
            fp_.Select(r + 1, fpForma);
        }
        montoRIB_ = rib;
        aplicacion_->SetCampos(QStringLiteral("MontoRIB"), QVariant::fromValue(rib));
    }
}

// Tells a total of zero that offsets something from one that is simply empty. An invoice of 500
// ticked with a credit note of -500 totals 0 and still returns true, so GRABAR_MOVIMIENTO lets it
// through without payment rows.
bool CobranzaCtaCte::HayImporteElegido() const {
    for (int r = 1; r < cp_.Rows(); ++r)
        if (cp_.Cols() > cpElegido && cp_.TextMatrix(r, cpElegido).trimmed() == QLatin1String("-1") &&
            !ImporteCobranzaCC(cp_.TextMatrix(r, cpImporte)).EsCero())
            return true;
    return false;
}

// Moves from choosing items to typing payments. Everything from a former attempt is cleared first,
// then the application is built, withholdings take their rows, and cash covers what is left.
// Returns false, with the items grid still in view, when nothing is ticked.
bool CobranzaCtaCte::CargarFormaPago() {
    PrepararAbiertos();
    FgrCP_Click();
    if (QLabel* l = f_.lblData33()) l->setText(QStringLiteral("Importe a Cancelar"));
    // Going down to the heading and up again discards the payment rows of a former attempt and
    // leaves 49 empty ones.
    fp_.SetRows(1);
    fp_.SetRows(50);
    fp_.Select(1, fpForma);
    // Must come before ArmarAplicacion, which would otherwise copy the withholdings of the
    // previous attempt into the new application.
    montoRG_ = montoRIB_ = Importe();
    retenciones_ = std::make_unique<clsRetenciones>();
    if (!ArmarAplicacion()) {
        aplicacion_.reset();
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar algun comprobante"), Dialogos::Exclamacion);
        return false;
    }
    const Importe t = TotalACancelar();
    retenciones_->fpago = Entorno::Ahora().date();
    retenciones_->getRetencionIngBrutos();
    retenciones_->getRetencionGanancias(f_.ClienteId());
    retenciones_->getRetencionIVA();
    // Withholdings are worked out when the total is zero or negative, never on a receipt with
    // money to collect.
    if (t <= Importe() && aplicacion_->CantidadLineas() > 0) CalcularRetenciones();

    // From here on the payments grid and the save button replace the items grid and the button
    // that loaded it.
    cp_.hide();
    f_.CmdData(9)->hide();
    fp_.show();
    f_.CmdData(7)->show();

    if (f_.chkEfe->isChecked()) {
        // El efectivo toma el primer renglón libre por lo que queda sin cubrir.
        const int r = RenglonLibre();
        if (r > 0) {
            // El cursor pasa primero al número del renglón: las reglas de la forma, la cuenta y el
            // importe corren aquí, una vez.
            fp_.Select(r, fpNumero);
            // Withholdings already sit in the grid and count as paid. With a total of -1000 and
            // withholdings of 20 and 30, Pagado gives 50 and cash takes 950.
            const Importe resto = t.Abs() - Pagado();
            fp_.SetTextMatrix(r, fpForma, QStringLiteral("EFECTIVO"));
            // Has to run before the account is written, because it clears that cell.
            ReglaForma(r);
            using namespace basConexiones;
            const QString sql = QStringLiteral("SELECT CuentaContableId, %1, TrabajaCon FROM PlanCuentas WHERE TrabajaCon = 'EFE'").arg(CuentaEnListaCC);
            Recordset caja = GetRs(sql + QStringLiteral(" AND CtaCte = ? ORDER BY Codigo"), {UsuarioCuentasCC()});
            // With no cash account of the user's own, the first one by code is taken.
            if (caja.RecordCount() == 0) caja = GetRs(sql + QStringLiteral(" ORDER BY Codigo"));
            if (caja.RecordCount() > 0) {
                fp_.SetTextMatrix(r, fpCuenta, TextoCobranzaCC(caja.Valor(1)));
                ReglaCuenta(r);
            }
            // If the rows already placed exceed the total, the cash row is set to zero rather than
            // to a negative amount. The save skips rows in zero.
            fp_.SetTextMatrix(r, fpImporte, (resto > Importe() ? resto : Importe()).Formato());
        }
        f_.CmdData(7)->setFocus();
    }
    ReglaImporte();
    return true;
}

// ---------------------------------------------------------------- "Grabar "

qint64 CobranzaCtaCte::SiguienteAsiento() {
    // Los dos lugares donde puede estar un número de la sección 10: los comprobantes de caja y el diario.
    return std::max(basNumeracion::SiguienteEnRango(QStringLiteral("MovCaja"), QStringLiteral("AsientoId"), 10000000, 10999999),
                    basNumeracion::SiguienteEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), 10000000, 10999999));
}

// Works in stages whose order matters: checks and questions, rebuilding of the application, one
// transaction with all the writes, and printing. Up to the transaction every return leaves the
// database untouched and the screen as it was, so the user can correct and press again.
void CobranzaCtaCte::GRABAR_MOVIMIENTO() {
    using namespace basConexiones;
    if (!aplicacion_) return;
    // Graba quien ingresó ahora, con el derecho de modificar en el ítem de la ventana.
    basUsuarios::ExigirDerecho(QStringLiteral("grabar"), &f_);
    // Lo último que se escribió sin dejar la celda: la cuenta se resuelve y los importes se suman.
    for (int r = 1; r < fp_.Rows(); ++r)
        if (!fp_.TextMatrix(r, fpCuenta).trimmed().isEmpty() && fp_.TextMatrix(r, fpCuentaId).trimmed().isEmpty()) ReglaCuenta(r);
    // It also refreshes the difference box, which is read further down to decide between partial,
    // exact and excess.
    if (!ReglaImporte()) return;
    // Las fechas que quedaron en las celdas se leen enteras: una que no es una fecha nunca se graba vacía.
    if (!FechasDeLosRenglones()) return;
    // El total y la diferencia son cifras (uno que no lo es no se toma por 0).
    for (int i : {13, 14})
        if (const Formato::Cifra c = Formato::LeerCifra(f_.TxtData(i)->text()); !c.Bien()) {
            Dialogos::Mensaje(c.Aviso(i == 13 ? QStringLiteral("El total") : QStringLiteral("La diferencia")), Dialogos::Exclamacion);
            return;
        }
    const Importe t = ImporteCobranzaCC(f_.TxtData(13)->text());
    const Importe d = ImporteCobranzaCC(f_.TxtData(14)->text());
    const bool orden = t < Importe();
    const int tipo = orden ? 1 : 2;
    // Puts the difference in the same terms for both vouchers: positive is what is missing,
    // negative what is left over. An order of -1000 with 600 paid has a difference of -400 and so
    // 400 missing; a receipt of 1000 with 1200 paid gives -200, an excess of 200.
    const Importe faltante = orden ? -d : d;

    // Un comprobante en cero que no cancela nada no se graba: sin formas de pago, lo elegido queda sin
    // cancelar (la cancelación parcial lo reduciría todo a cero); un total elegido en cero solo
    // cancela algo cuando compensa ítems con importe (una factura con su nota de crédito).
    if (Pagado().EsCero() && (!t.EsCero() || !HayImporteElegido())) {
        Dialogos::Mensaje(QStringLiteral("No se graba %1 en cero que no cancela nada: ingrese las formas de pago o elija los "
                                         "comprobantes que se compensan.")
                              .arg(orden ? QStringLiteral("una orden de pago") : QStringLiteral("un recibo")),
                          Dialogos::Exclamacion);
        return;
    }
    // Las preguntas y las comprobaciones, antes de escribir nada.
    Importe excedente;
    if (faltante > Importe()) {
        if (Dialogos::Mensaje(QStringLiteral("Ingreso menos importe que el seleccionado en la aplicacion. Confirma cancelacion parcial?"),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
    } else if (faltante < Importe()) {
        if (Dialogos::Mensaje(QStringLiteral("Ingreso mas importe que el seleccionado en la aplicacion. Deja a cuenta el sobrante?"),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        excedente = -faltante;
    }
    // Cada renglón con importe lleva su cuenta.
    for (int r = 1; r < fp_.Rows(); ++r) {
        // Text without an id is an account that could not be resolved, and it counts as missing
        // too. Rows without an amount are let through because they are not saved.
        const bool sinCuenta = fp_.TextMatrix(r, fpCuenta).trimmed().isEmpty() || fp_.TextMatrix(r, fpCuentaId).toLongLong() == 0;
        if (sinCuenta && !ImporteCobranzaCC(fp_.TextMatrix(r, fpImporte)).EsCero()) {
            Dialogos::Mensaje(QStringLiteral("Falta ingresas una cuenta contable en la linea ") + QLatin1Char(' ') + QString::number(r), Dialogos::Exclamacion);
            return;
        }
    }
    // Asked here so that no dialog keeps the transaction open. This date goes to the application
    // alone; the voucher, the entries and the account rows carry today's.
    const QDate fechaPago = ClsAplicacionesPagoSQL::PreguntarFechaPago();

    // La aplicación se rehace con los ítems tildados: un reintento reduce una sola vez.
    if (!ArmarAplicacion()) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar algun comprobante"), Dialogos::Exclamacion);
        return;
    }
    if (faltante > Importe()) {
        // ActualizarSaldo works on a copy, since faltante is needed again below to find what was
        // paid.
        Importe resto = faltante;
        aplicacion_->ActualizarSaldo(resto, orden);
    }
    aplicacion_->SetCampos(QStringLiteral("Tomado"), 1);

    const QDate hoy = Entorno::Ahora().date();
    const qint64 parte = f_.ClienteId();
    // Equals the sum of the payment rows: 1000 less 400 missing is 600, and 1000 with an excess of
    // 200 is 1200. The entry balances because the party's line takes this amount and the payment
    // rows add up to it on the other side.
    const Importe pagado = t.Abs() - faltante;
    const QString nota = f_.TxtData(18)->text().trimmed();
    qint64 movCajaId = 0;
    {
        // The block ends before the final message and the printing, so neither waits with the
        // transaction open. Commit is its last statement, and an exception in any row skips it.
        CursorEspera espera;
        Transaccion tr;
        // Saved first because the voucher header stores its id.
        aplicacion_->grabar(fechaPago);
        const qint64 aplicacionId = aplicacion_->Campos(QStringLiteral("AplicacionPagoId")).toLongLong();

        // Numbering runs separately for each voucher type. MAX over no rows gives null, and then
        // the first number is 1.
        Recordset mayor = GetRsT(QStringLiteral("SELECT MAX(Nro) FROM MovCaja WHERE TipoComprobanteId = ?"), {tipo});
        const qint64 nro = (mayor.RecordCount() > 0 && !mayor.Valor(0).isNull() ? mayor.Valor(0).toLongLong() : 0) + 1;
        // One entry number is shared by all the lines of this voucher. It is the larger of the two
        // next numbers: with 10000005 free in MovCaja and 10000008 in Asientos, it takes 10000008,
        // so neither table repeats one.
        const qint64 asiento = SiguienteAsiento();
        Recordset cat = GetRsT(QStringLiteral("SELECT Categorias.CuentaContableId FROM Clientes INNER JOIN Categorias ON Clientes.CategoriaId = "
                                              "Categorias.CategoriaId WHERE Clientes.ClienteId = ?"),
                               {parte});
        const qint64 cuentaParte = cat.RecordCount() > 0 ? cat.Valor(0).toLongLong() : 0;
        const qint64 prefijo = Sistema().Campos(QStringLiteral("CajaPrefijo")).toLongLong();
        // With prefix 1 and number 25 a receipt reads "RECIBO N°1-25".
        const QString concepto = (orden ? QStringLiteral("ORDEN DE PAGO N°") : QStringLiteral("RECIBO N°")) + QString::number(prefijo) +
                                 QLatin1Char('-') + QString::number(nro);
        const QString notaAsiento = nota.isEmpty() ? concepto : nota;
        const QVariant detalle = nota.isEmpty() ? QVariant() : QVariant(QLatin1Char('"') + nota + QLatin1Char('"'));

        std::vector<std::pair<const char*, QVariant>> encabezado{
            {"Fecha", DiaCobranzaCC(hoy)}, {"TipoComprobanteId", tipo}, {"Prefijo", prefijo}, {"Nro", nro}, {"NroFormulario", nro},
            {"AsientoId", asiento}, {"ClienteId", parte}, {"Debe", QVariant::fromValue(pagado)}, {"Haber", QVariant::fromValue(pagado)},
            {"Fvto", DiaCobranzaCC(hoy)}, {"AplicacionPagoId", aplicacionId}, {"MonedaId", 1}};
        if (!nota.isEmpty()) encabezado.push_back({"Nota", nota});
        // The header goes before its lines because each of them stores this id.
        movCajaId = InsertarCobranzaCC(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"), encabezado);

        // Un renglón del comprobante con su renglón del asiento.
        auto renglon = [&](qint64 cuenta, int nroRenglon, bool alDebe, const Importe& importe,
                           std::vector<std::pair<const char*, QVariant>> mas) {
            Recordset codigo = GetRsT(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
            const QVariant debe = QVariant::fromValue(alDebe ? importe : Importe()), haber = QVariant::fromValue(alDebe ? Importe() : importe);
            // The journal line is written first so that the voucher line can point to it by id.
            const qint64 asientoId = InsertarCobranzaCC(
                QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                {{"CuentaContableId", cuenta}, {"Codigo", codigo.RecordCount() ? codigo.Valor(0) : QVariant()}, {"Concepto", concepto},
                 {"NotaExplicativa", notaAsiento}, {"Debe", debe}, {"Haber", haber}, {"NroAsiento", asiento}, {"Fecha", DiaCobranzaCC(hoy)},
                 {"ClienteId", parte}, {"DebeEsp", 0}, {"HaberEsp", 0}});
            // The extra columns arrive by value, so the common ones are added to a copy and the
            // caller's list stays as it was.
            mas.insert(mas.end(), {{"MovCajaId", movCajaId}, {"CuentaContableId", cuenta}, {"Nro", nroRenglon}, {"Debe", debe}, {"Haber", haber},
                                   {"AsientoId", asientoId}});
            InsertarCobranzaCC(QStringLiteral("MovCajaDetalle"), QString(), mas);
        };
        // One account row of the party. The callers pass dh as 1 in a payment order and 0 in a
        // receipt. The balance is null when the row is cancelled and has an amount when part of it
        // stays on account.
        auto filaCtaCte = [&](int tipoFila, const Importe& importe, int dh, bool cancelado, const QVariant& saldo) {
            Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, "
                                    "Prefijo, Nro, Cancelado, Detalle, Saldo) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, '', ?, ?, ?, ?, ?)"),
                     {parte, DiaCobranzaCC(hoy), asiento, tipoFila, QVariant::fromValue(importe), dh, DiaCobranzaCC(hoy), prefijo, nro,
                      cancelado ? 1 : 0, detalle, saldo});
        };

        // The party's line takes the whole amount, on the debit side for an order and on the
        // credit side for a receipt. The payment lines go to the opposite side: an order of 600
        // debits the party 600 and may credit 500 and 100.
        renglon(cuentaParte, 1, orden, pagado, {});

        // Gathers the payments that do not get an account row of their own, so that they share one
        // after the loop.
        Importe sinDocumento;
        for (int r = 1; r < fp_.Rows(); ++r) {
            const Importe a = ImporteCobranzaCC(fp_.TextMatrix(r, fpImporte)).Abs();
            if (a.EsCero()) continue;
            const qint64 cuenta = fp_.TextMatrix(r, fpCuentaId).toLongLong();
            const QString clase = fp_.TextMatrix(r, fpClase).trimmed();
            const QString numero = fp_.TextMatrix(r, fpNumero).trimmed();
            const QString banco = fp_.TextMatrix(r, fpBanco).trimmed();
            // The bank id is what comes before the first dash: "7-NOMBRE" gives "7". Text without
            // a dash is taken whole.
            const QString bancoId = banco.section(QLatin1Char('-'), 0, 0).trimmed();
            std::vector<std::pair<const char*, QVariant>> mas;
            // Las fechas, leídas como se controlaron (FechasDeLosRenglones); una celda vacía no lleva fecha.
            auto fechaCelda = [this, r](int c) {
                const QDate d = CeldasFecha::Leer(fp_.TextMatrix(r, c)).fecha;
                return d.isValid() ? QVariant(DiaCobranzaCC(d)) : QVariant();
            };
            if (orden) {
                if (!numero.isEmpty()) {
                    filaCtaCte(1, a, 1, true, QVariant());
                    // Zero when the number was typed by hand, and then there is no portfolio
                    // cheque to update.
                    const qint64 cheque = fp_.RowData(r).toMap().value(QStringLiteral("cheque")).toLongLong();
                    if (clase == QLatin1String("CH") && cheque != 0 && !banco.isEmpty() && !fp_.TextMatrix(r, fpVto).trimmed().isEmpty()) {
                        const qint64 n = Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = 2, MovCajaIdEgreso = ?, "
                                                                 "ClienteIdEgreso = ? WHERE CarteraChequeId = ? AND CarteraChequeEstadoId = 1"),
                                                  {movCajaId, parte, cheque});
                        // The UPDATE asks for state 1, so no row changes if the cheque went out
                        // after it was chosen. The exception then gives up the whole voucher
                        // rather than paying with a cheque that is gone.
                        if (n == 0) throw ErrorErp::Negocio(QStringLiteral("El cheque ") + numero + QStringLiteral(" ya no está en cartera"));
                    }
                } else {
                    sinDocumento += a;
                }
            } else if (clase == QLatin1String("CH")) {
                // A received cheque enters with state 1, the same one a later payment order
                // requires in order to deliver it.
                InsertarCobranzaCC(QStringLiteral("CarteraCheques"), QString(),
                                   {{"MovCajaId", movCajaId}, {"BancoId", bancoId}, {"NroCheque", numero},
                                    {"Sucursal", fp_.TextMatrix(r, fpSucursal).trimmed()}, {"FECHA", DiaCobranzaCC(hoy)}, {"FCheque", fechaCelda(fpFecha)},
                                    {"FVto", fechaCelda(fpVto)}, {"Importe", QVariant::fromValue(a)}, {"titular", fp_.TextMatrix(r, fpTitular).trimmed()},
                                    {"CUITLibrador", fp_.TextMatrix(r, fpCuit).trimmed()}, {"CarteraChequeEstadoId", 1}, {"Nro", 1},
                                    {"CtaCarteraId", cuenta}});
                mas = {{"NroCheque", numero}, {"Fvto", fechaCelda(fpFecha)}, {"BancoId", bancoId}};
                // El sobrante que queda a cuenta se reparte en los cheques, en orden.
                if (excedente.EsCero()) {
                    // With no excess left, the cheque's row is born cancelled.
                    filaCtaCte(2, a, 0, true, QVariant());
                } else if (excedente < a) {
                    // An excess of 300 over cheques of 200 and 500 leaves the first fully open
                    // with a balance of 200, through the last branch, and the second open with
                    // 100. Cheques after that are cancelled.
                    filaCtaCte(2, a, 0, false, QVariant::fromValue(excedente));
                    excedente = Importe();
                } else {
                    filaCtaCte(2, a, 0, false, QVariant::fromValue(a));
                    excedente -= a;
                }
            } else {
                if (clase == QLatin1String("BCO") && !numero.isEmpty()) mas = {{"NroCheque", numero}};
                sinDocumento += a;
            }
            // Un certificado de retención: su fila del libro de IVA.
            Recordset plan = GetRsT(QStringLiteral("SELECT TrabajaCon, cod_ind FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
            if (plan.RecordCount() > 0 && TextoCobranzaCC(plan.Valor(0)) == QLatin1String("IVA") && !numero.isEmpty()) {
                const QString ind = TextoCobranzaCC(plan.Valor(1));
                // The mark of the account chooses the column that receives the amount. An account
                // with any other mark gets no row in this table.
                const char* columna = ind == QLatin1String("RG") ? "RGanancias" : ind == QLatin1String("RI") ? "RIngBrutos" : ind == QLatin1String("RV") ? "RIVA" : nullptr;
                if (columna) {
                    Recordset forma = GetRsT(QStringLiteral("SELECT TipoComprobanteId FROM MovCajaFPago WHERE Nombre = ?"), {fp_.TextMatrix(r, fpForma).trimmed()});
                    bool okNro = false;
                    // A certificate number that is not entirely numeric is stored as null, so it
                    // cannot be confused with number 0.
                    const qint64 nroCert = numero.toLongLong(&okNro);
                    InsertarCobranzaCC(QStringLiteral("IVA"), QString(),
                                       {{"CuentaContableId", cuenta}, {"ClienteId", parte},
                                        {"TipoComprobanteId", forma.RecordCount() ? forma.Valor(0) : QVariant()}, {"Fecha", fechaCelda(fpFecha)},
                                        {"DDJJ", DiaCobranzaCC(hoy)}, {"Letra", QString()}, {"Prefijo", 0},
                                        {"Nro", okNro ? QVariant(nroCert) : QVariant()}, {columna, QVariant::fromValue(a)},
                                        {"Total", QVariant::fromValue(a)}, {"NroAsiento", asiento}, {"FCarga", DiaCobranzaCC(hoy)},
                                        {"MovCajaId", movCajaId}});
                }
            }
            // The party's line is number 1 and each payment line is number 2, on the side opposite
            // to the party's.
            renglon(cuenta, 2, !orden, a, mas);
        }
        // Runs after the loop so that the cheques take the excess first, whatever the order of the
        // rows. With an excess of 300, a cheque of 200 and cash of 500, this row is for 500 and
        // stays open with a balance of 100.
        if (!sinDocumento.EsCero())
            filaCtaCte(tipo, sinDocumento, orden ? 1 : 0, excedente.EsCero(), excedente.EsCero() ? QVariant() : QVariant::fromValue(excedente));
        tr.Commit();
    }
    Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
    // The voucher is already saved, so a failure while printing is reported on its own and undoes
    // nothing.
    try {
        if (ImpresorCobranzaCC()) {
            ImpresorCobranzaCC()(movCajaId);
        } else {
            clsCajas caja;
            caja.GetByKey(movCajaId);
            caja.GetComprobante(movCajaId, false, false, false);
        }
    }
    ERP_MANEJAR(NombreCobranzaCC + QStringLiteral(".GRABAR_MOVIMIENTO"))
    f_.CmdData_Click(0);
}

// ---------------------------------------------------------------- F8: presupuesto

void CobranzaCtaCte::GENERARPRESUPUESTO(qint64 ctacteId) {
    using namespace basConexiones;
    // Builds a quote from the invoice behind an account row: finds the invoice, asks for
    // confirmation and an exchange rate, and writes header, lines and totals in one transaction.
    // The invoice itself is read and not changed.
    try {
        Recordset factura = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c FROM CabFac INNER JOIN CtaCte ON asient_c = NroAsiento "
                                                 "AND codcli_c = ClienteId AND fecemi_c = Fecha WHERE CtaCteId = ?"),
                                  {ctacteId});
        // An account row that did not come from an invoice has no match on entry number, client
        // and date, and F8 ends there without a message.
        if (factura.RecordCount() == 0) return;
        basUsuarios::ExigirDerecho(QStringLiteral("generar el presupuesto"), &f_);
        if (Dialogos::Mensaje(QStringLiteral("Genera presupuesto con precios actualizados?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        const QString tipo = TextoCobranzaCC(factura.Valor(0)), letra = TextoCobranzaCC(factura.Valor(1));
        const qint64 punto = factura.Valor(2).toLongLong(), numero = factura.Valor(3).toLongLong();
        Recordset cab = GetRs(QStringLiteral("SELECT * FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
                              {tipo, letra, punto, numero});
        if (cab.RecordCount() == 0) return;
        // La cotización se pide antes de abrir la transacción.
        const Dialogos::ResultadoEntrada entrada = Dialogos::Entrada(QStringLiteral("Ingrese la cotizacion"), QStringLiteral("Cotizacion"), QStringLiteral("0"));
        bool okCot = false;
        const Importe cotizacion = ImporteCobranzaCC(entrada.texto, &okCot);
        // Closing the dialog and typing something that is not a number end the same way, before a
        // quote number has been taken.
        if (!entrada.aceptado || !okCot || entrada.texto.trimmed().isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("El valor debe ser numerico"), Dialogos::Exclamacion);
            return;
        }
        const QDate hoy = Entorno::Ahora().date();
        qint64 q = 0;
        bool hayLineas = false;
        {
            CursorEspera espera;
            Transaccion tr;
            // El número del contador de presupuestos del usuario, con la letra y el punto de venta de la
            // factura; el contador sube en esta misma transacción.
            q = basNumeracionVentas::TomarNumero(QStringLiteral("PR"), letra, false, int(punto)).numero;
            auto entero = [&cab](const char* c) { return cab.Valor(QLatin1String(c)).isNull() ? QVariant(0) : cab.Valor(QLatin1String(c)); };
            // The exchange rate copied here is the invoice's; the one just typed serves to convert
            // prices. The origin is kept in remfac_c: letter A, point 1 and number 250 give
            // "FC-A-1-250".
            InsertarCobranzaCC(QStringLiteral("CabFac"), QString(),
                               {{"tipooo_c", QStringLiteral("PR")}, {"letraa_c", letra}, {"sucurs_c", punto}, {"numero_c", q},
                                {"fecemi_c", DiaCobranzaCC(hoy)}, {"fecvto_c", DiaCobranzaCC(hoy)}, {"codcli_c", cab.Valor(QStringLiteral("codcli_c"))},
                                {"formaa_c", cab.Valor(QStringLiteral("formaa_c"))}, {"moneda_c", cab.Valor(QStringLiteral("moneda_c"))},
                                {"cotiza_c", cab.Valor(QStringLiteral("cotiza_c"))}, {"movstk_c", QStringLiteral("N")}, {"estado_c", QStringLiteral("C")},
                                {"codemp_c", entero("codemp_c")}, {"codven_c", entero("codven_c")}, {"seccio_c", entero("seccio_c")},
                                {"remfac_c", QStringLiteral("FC-%1-%2-%3").arg(letra).arg(punto).arg(numero)}, {"tipcom_c", 0},
                                {"leyend_c", QString()}, {"asient_c", 0}, {"transporteid_c", 0}, {"camionid_c", 0}, {"PlanillaId_C", 0}});
            // Cada renglón de la factura con el precio de hoy de su propia lista y sublista; sin esa fila
            // queda como se facturó, y el artículo sin ningún precio no llega al presupuesto.
            Recordset lineas = GetRsT(
                QStringLiteral("SELECT d.*, ai.IVAINS AS alicuota_pr, s.SeccionMonedaId AS moneda_pr, "
                               "(SELECT pf.PreUnitario FROM PreciosFac pf WHERE pf.ArticuloFacId = d.ArticuloId_d AND pf.ListaId = d.codlis_d "
                               "AND pf.SubListaId = d.codsub_d) AS precio_pr "
                               "FROM DetFac d INNER JOIN AFIPIVA ai ON d.codiva_d = ai.AfipIvaId "
                               "INNER JOIN ArticulosFac af ON d.ArticuloId_d = af.ArticuloFacId LEFT JOIN Seccion s ON af.SeccionId = s.Seccionid "
                               "WHERE d.tipooo_d = ? AND d.letraa_d = ? AND d.sucurs_d = ? AND d.numero_d = ? "
                               "AND EXISTS (SELECT 1 FROM PreciosFac px WHERE px.ArticuloFacId = d.ArticuloId_d) ORDER BY d.subnum_d"),
                {tipo, letra, punto, numero});
            Importe iva, gravado, total;
            for (; lineas.RecordCount() > 0 && !lineas.Eof(); lineas.MoveNext()) {
                auto v = [&lineas](const char* c) { return lineas.Valor(QLatin1String(c)); };
                auto o0 = [&v](const char* c) { return v(c).isNull() ? QVariant(0) : v(c); };
                const Importe p = Importe::Desde(v("precio_pr"));
                const Importe cant = Importe::Desde(v("cantid_d"));
                const Importe tasa = Importe::Desde(v("alicuota_pr"));
                // An article with no section, or whose section has no currency, is treated as
                // priced in local currency and is not converted.
                const bool local = v("moneda_pr").isNull() || v("moneda_pr").toInt() == 1;
                Importe u, tg, te, ti, tt;
                // With no price in its own list the line keeps its billed amounts, so a quote can
                // mix current and old prices.
                if (p.EsCero()) {
                    u = Importe::Desde(v("presde_d"));
                    tg = Importe::Desde(v("tgravad_d"));
                    te = Importe::Desde(v("texento_d"));
                    ti = Importe::Desde(v("tiva21_d"));
                    tt = Importe::Desde(v("totall_d"));
                } else {
                    // A price of 10.5 at a rate of 1000 gives a unit of 10500. Two units are
                    // 21000; with a tax rate of 21 the tax is 4410 and the total 25410.
                    u = (local ? p : p * cotizacion).Redondear(4);
                    tg = te = (cant * u).Centavos();
                    // Un solo redondeo del IVA y del total (sin el cociente de la tasa a cuatro decimales).
                    ti = Importe::Proporcion(cant * u, tasa, Importe(100), 2);
                    tt = Importe::Proporcion(cant * u, Importe(100) + tasa, Importe(100), 2);
                }
                // A repriced line carries the new unit price in both presde_d and precde_d, while
                // one kept as billed keeps its own precde_d.
                InsertarCobranzaCC(QStringLiteral("DetFac"), QString(),
                                   {{"tipooo_d", QStringLiteral("PR")}, {"letraa_d", v("letraa_d")}, {"sucurs_d", punto}, {"numero_d", q},
                                    {"fecemi_d", DiaCobranzaCC(hoy)}, {"subnum_d", v("subnum_d")}, {"codart_d", v("codart_d")},
                                    {"codlis_d", v("codlis_d")}, {"codsub_d", v("codsub_d")}, {"cantid_d", v("cantid_d")},
                                    {"penfac_d", v("penfac_d")}, {"codcli_d", v("codcli_d")}, {"codiva_d", o0("codiva_d")},
                                    {"codimp_d", o0("codimp_d")}, {"codund_d", o0("codund_d")}, {"marca1_d", o0("marca1_d")},
                                    {"marca2_d", o0("marca2_d")}, {"ArticuloId_d", o0("ArticuloId_d")},
                                    {"presde_d", QVariant::fromValue(u)}, {"precde_d", QVariant::fromValue(p.EsCero() ? Importe::Desde(v("precde_d")) : u)},
                                    {"totall_d", QVariant::fromValue(tt)}, {"tgravad_d", QVariant::fromValue(tg)},
                                    {"texento_d", QVariant::fromValue(te)}, {"tiva21_d", QVariant::fromValue(ti)}, {"tiva10_d", 0},
                                    {"pordes_d", 0}, {"impint_d", 0}, {"dtorgo_d", 0}, {"porzin_d", 0}, {"penrem_d", 0}, {"penacr_d", 0},
                                    {"prebas_d", 0}, {"estado_d", QStringLiteral("C")}, {"codemp_d", 1}, {"pidzin_d", 0},
                                    {"movstk_d", QStringLiteral("N")}, {"remfac_d", QString()}, {"acrfac_d", 0}});
                // Adding amounts that are already rounded makes the totals agree with the lines as
                // printed.
                iva += ti;
                gravado += tg;
                total += tt;
                hayLineas = true;
            }
            if (!hayLineas) {
                // The header has been inserted and the counter raised by now, so the rollback
                // removes the empty quote and gives its number back.
                tr.Rollback();
                Dialogos::Mensaje(QStringLiteral("No hay artículos para presupuestar"), Dialogos::Exclamacion);
                return;
            }
            InsertarCobranzaCC(QStringLiteral("TotFac"), QString(),
                               {{"tipooo_t", QStringLiteral("PR")}, {"letraa_t", letra}, {"sucurs_t", punto}, {"numero_t", q},
                                {"fecemi_t", DiaCobranzaCC(hoy)}, {"ivains_t", QVariant::fromValue(iva)}, {"totall_t", QVariant::fromValue(total)},
                                {"gravad_t", QVariant::fromValue(gravado)}, {"estado_t", QStringLiteral("C")},
                                {"codcli_t", cab.Valor(QStringLiteral("codcli_c"))}, {"codemp_t", 1}, {"ivanin_t", 0}, {"exento_t", 0},
                                {"impint_t", 0}, {"saldoo_t", 0}, {"dtorgo_t", 0}, {"ivadif_t", 0}, {"percep_t", 0}, {"perpje_t", 0}});
            tr.Commit();
        }
        // Called after the commit, so printing works on a quote that is already saved.
        clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                                {QStringLiteral("PR"), letra, punto, q, Formato::Fecha(hoy), 0, 0, 0, true});
    } catch (...) {
        // The exception in course is taken here, inside the catch, because it is no longer
        // available once the block ends.
        const ErrorErp e = Err::Actual();
        Dialogos::Mensaje(QStringLiteral("Se produjo una excepción. ") + e.Description, Dialogos::Critico);
    }
}
