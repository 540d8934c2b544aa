/*
 * Provides a grid of 30 lines for entering own cheques, or card coupons when Tag is "Cupon" or
 * "FP". Keystrokes in the account and number cells open searches, and AfterEdit copies finished
 * edits from the cells to the matching line of the ClsCheques object, which is what gets accepted
 * and saved. Form_Activate adapts columns and titles to the mode at each show, so Tag must be set
 * beforehand. Aceptar gives the lot to the window named by NombreReceptor and hides this one. The
 * object has to outlive that step, because grabar later reads the lines and the e-cheq box.
 */
#include "cheques/FrmChequesPropios.h"
#include "cheques/VentanasCheques.h"
#include "cheques/clsChequeras.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString NombrePropios = QStringLiteral("FrmChequesPropios");
constexpr int PxPropios(int twips) { return twips / 15; }

// The order is shared with claves, titulos and AnchosPropios, which are indexed by these values. A
// new column has to be added at the same place in all four.
enum ColumnaPropio : int { ColCuenta = 0, ColNro, ColEmisionPropio, ColPagoPropio, ColImportePropio, ColCuitPropio, ColDepositarPropio, ColTipo };
constexpr int FilasPropios = 31;   // la de títulos y 30 renglones
// Passed to SetColWidth as they stand, without PxPropios. Form_Activate also takes from here the
// widths to restore after the coupon mode.
const int AnchosPropios[] = {3000, 1300, 1200, 1200, 1400, 1500, 1000, 1100};

// Los tipos de cheque propio (optChequeDepositKind) y su valor.
int ValorTipoCheque(const QString& texto) {
    // Anything that is neither of these two texts gives 3, so an empty cell counts the same as
    // "Retiro".
    if (texto.compare(QLatin1String("Financiero"), Qt::CaseInsensitive) == 0) return 1;
    if (texto.compare(QStringLiteral("Producción"), Qt::CaseInsensitive) == 0) return 2;
    return 3;
}

// Un cupón "5/12" se muestra "005/0012": la parte de antes de la barra con ceros a la izquierda hasta 3
// (más larga queda como está) y las cuatro primeras de después hasta 4.
QString CuponConCeros(const QString& texto) {
    // Text without a slash comes back unchanged, and so does text already padded, so repeated
    // calls do no harm. "1234/567890" becomes "1234/5678".
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    if (barra < 0) return texto;
    return texto.left(barra).rightJustified(3, QLatin1Char('0')) + QLatin1Char('/') +
           texto.mid(barra + 1, 4).rightJustified(4, QLatin1Char('0'));
}
} // namespace

ERP_REGISTRAR {
    VentanasCheques::RegistrarVentana(NombrePropios, [] { return new FrmChequesPropios(); });
}

FrmChequesPropios::FrmChequesPropios(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombrePropios);
        setWindowTitle(QStringLiteral("Carga de Cheques"));
        setProperty("blnDescargar", false);
        setProperty("Tag", QString());
        // Read once, because it decides how the last column is built below; a later change of the
        // option takes effect in a new window.
        tipoDeposito_ = Opcion(QStringLiteral("optChequeDepositKind"));

        echeq_ = new QCheckBox(QStringLiteral("e-cheqs"), this);
        echeq_->setObjectName(QStringLiteral("chk"));
        echeq_->setProperty("Index", 0);
        echeq_->setGeometry(PxPropios(120), PxPropios(150), PxPropios(2000), PxPropios(285));

        grilla_ = new Grilla(this);
        grilla_->setObjectName(QStringLiteral("fgrData"));
        grilla_->setProperty("Index", 0);
        grilla_->setGeometry(PxPropios(120), PxPropios(600), PxPropios(12000), PxPropios(4800));
        grilla_->SetCols(8);
        grilla_->SetRows(FilasPropios);
        grilla_->SetFixedRows(1);
        // One key and one title per column, in the order of ColumnaPropio.
        const char* claves[] = {"CuentaContableId", "NroCheque", "FCheque", "FVto", "Importe", "CUITLibrador", "ParaDepositar", "ClienteCtaBancariaId"};
        const char* titulos[] = {"Cuenta Bancaria", "Nro. Cheque", "F. Emisión", "F. Pago", "Importe", "CUIT", "A Depositar", "Cta. Bancaria"};
        for (int c = 0; c < 8; ++c) {
            grilla_->SetColKey(c, QLatin1String(claves[c]));
            grilla_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
            grilla_->SetColWidth(c, AnchosPropios[c]);
        }
        grilla_->SetColAlignment(ColImportePropio, Grilla::DerechaCentro);
        grilla_->SetColData(ColImportePropio, QStringLiteral("N(-15,2)"));   // columna de cifras: la edición común
        grilla_->SetColDataType(ColDepositarPropio, Grilla::Booleano);
        if (tipoDeposito_) {
            grilla_->SetTextMatrix(0, ColTipo, QStringLiteral("Tipo"));
            // These texts must match the ones ValorTipoCheque compares. A reworded entry would
            // fall into its default, 3.
            grilla_->SetColComboList(ColTipo, QStringLiteral("Financiero|Producción|Retiro"));
        }
        grilla_->SetEditable(Grilla::EditaTecladoMouse);
        connect(grilla_, &Grilla::KeyPressEdit, this, [this](int fila, int col, int& tecla) {
            try { fgrData_KeyPressEdit(fila, col, tecla); }
            ERP_MANEJAR(NombrePropios + QStringLiteral(".fgrData_KeyPressEdit"))
        });
        // Uses the same handler as KeyPressEdit with the current cell, so a key starts the search
        // whether or not the cell is already being edited.
        connect(grilla_, &Grilla::KeyPress, this, [this](int& tecla) {
            try { fgrData_KeyPressEdit(grilla_->Row(), grilla_->Col(), tecla); }
            ERP_MANEJAR(NombrePropios + QStringLiteral(".fgrData_KeyPressEdit"))
        });
        connect(grilla_, &Grilla::AfterEdit, this, [this](int fila, int col) {
            try { fgrData_AfterEdit(fila, col); }
            ERP_MANEJAR(NombrePropios + QStringLiteral(".fgrData_AfterEdit"))
        });
        connect(grilla_, &Grilla::LeaveCell, this, [this] {
            try { fgrData_LeaveCell(); }
            ERP_MANEJAR(NombrePropios + QStringLiteral(".Form_Activate"))
        });

        aceptar_ = new QPushButton(QStringLiteral("Aceptar Cheques"), this);
        aceptar_->setObjectName(QStringLiteral("CmdABM"));
        // CmdABM_Click acts on this index and ignores the others.
        aceptar_->setProperty("Index", 10);
        aceptar_->setGeometry(PxPropios(9900), PxPropios(5550), PxPropios(2100), PxPropios(420));
        connect(aceptar_, &QPushButton::clicked, this, [this] {
            try { CmdABM_Click(10); }
            ERP_MANEJAR(NombrePropios + QStringLiteral(".CmdABM_Click"))
        });
        // The array runs from 0 to 3 but the names from TxtAux1 to TxtAux4; TxtAux(int) takes the
        // number used in the name.
        for (int i = 0; i < 4; ++i) {
            aux_[i] = new QLineEdit(this);
            aux_[i]->setObjectName(QStringLiteral("TxtAux%1").arg(i + 1));
            aux_[i]->hide();
        }
        // Never shown: its text tells NombreReceptor which window receives the lot.
        txtCob_ = new QLineEdit(this);
        txtCob_->setObjectName(QStringLiteral("TxtCob"));
        txtCob_->hide();

        setTabOrder(echeq_, grilla_);
        setTabOrder(grilla_, aceptar_);
        setFixedSize(PxPropios(12240), PxPropios(6150));
        basGeneral::CentrarFormulario(this);

        // Created before the window can be shown or edited, since the grid handlers write to it
        // without checking.
        cheques_ = std::make_unique<ClsCheques>();
        cheques_->Agregar();
    }
    ERP_MANEJAR(NombrePropios + QStringLiteral(".CmdData_Click"))
}

FrmChequesPropios::~FrmChequesPropios() = default;

QLineEdit* FrmChequesPropios::TxtAux(int indice) const { return indice >= 1 && indice <= 4 ? aux_[indice - 1] : nullptr; }

// Both Tags share the coupon layout; they differ in the receiver, where "FP" has its own branch in
// NombreReceptor.
bool FrmChequesPropios::Cupones() const {
    const QString tag = property("Tag").toString().trimmed();
    return tag.compare(QLatin1String("Cupon"), Qt::CaseInsensitive) == 0 || tag.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0;
}

// Saves just in the own-cheque mode: with a Tag of any kind it returns without writing. The party
// number is not passed on, and a failure goes up to the caller because there is no try here.
void FrmChequesPropios::grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) {
    Q_UNUSED(Clienteid)
    if (!property("Tag").toString().trimmed().isEmpty()) return;
    cheques_->grabar(lngMovCajaId, 0, DteFecha, 0, echeq_->isChecked());
}

void FrmChequesPropios::ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) {
    Q_UNUSED(lngMovCajaId)
    Q_UNUSED(Clienteid)
}

// ---- activación: el modo

void FrmChequesPropios::showEvent(QShowEvent* e) {
    // The mode is worked out here and not in the constructor, where Tag is still blank.
    QWidget::showEvent(e);
    try { Form_Activate(); }
    ERP_MANEJAR(NombrePropios + QStringLiteral(".Form_Activate"))
}

void FrmChequesPropios::Form_Activate() {
    const bool cupones = Cupones();
    grilla_->SetTextMatrix(0, ColNro, cupones ? QStringLiteral("Nro Cupón") : QStringLiteral("Nro. Cheque"));
    // Coupons do not use these four columns, so they are hidden with width 0. fgrData_LeaveCell
    // relies on that width to recognise the coupon mode.
    for (int c : {int(ColEmisionPropio), int(ColPagoPropio), int(ColCuitPropio), int(ColDepositarPropio)})
        grilla_->SetColWidth(c, cupones ? 0 : AnchosPropios[c]);
    aceptar_->setText(cupones ? QStringLiteral("Aceptar Cupones") : QStringLiteral("Aceptar Cheques"));
    setWindowTitle(cupones ? QStringLiteral("Cupones de Tarjeta de Crédito") : QStringLiteral("Carga de Cheques"));
}

// ---- grilla

void FrmChequesPropios::fgrData_KeyPressEdit(int fila, int col, int& tecla) {
    // Ignores the title row, and lets control keys such as Enter or Backspace keep their normal
    // effect.
    if (fila < 1 || tecla < 32) return;
    if (col == ColCuenta) {
        // Copied before the key is cancelled, because it is the first character of the account
        // search.
        const int t = tecla;
        tecla = 0;
        ElegirCuenta(fila, t);
    } else if (col == ColNro) {
        // The key is cancelled only if the list of free numbers was offered; otherwise the number
        // is typed by hand.
        if (ElegirNumeroDeChequera(fila)) tecla = 0;
    }
}

// FindCuentaBancaria answers through the hidden boxes: the account id in aux_[0], the text for the
// cell in aux_[2] and the next cheque number in aux_[3]. From them the line gets its account,
// number, issue date and CUIT, each written to cheques_ as well as shown where the mode calls for
// it.
void FrmChequesPropios::ElegirCuenta(int fila, int tecla) {
    cheques_->FindCuentaBancaria(aux_[0], aux_[1], aux_[2], aux_[3], QString(QChar(tecla)));
    const QString cuenta = aux_[0]->text().trimmed();
    if (!cuenta.isEmpty()) {
        const bool propios = property("Tag").toString().trimmed().isEmpty();
        const bool echeq = echeq_->isChecked();
        grilla_->SetTextMatrix(fila, ColCuenta, aux_[2]->text().trimmed());
        cheques_->SetCamposA(fila, QStringLiteral("CuentaContableId"), cuenta);
        // Neither e-cheqs nor coupons take the account's next number.
        if (propios && !echeq) {
            const QString proximo = aux_[3]->text().trimmed();
            cheques_->SetCamposA(fila, QStringLiteral("NroCheque"), proximo);
            grilla_->SetTextMatrix(fila, ColNro, proximo);
        }
        // El segundo cheque de la misma cuenta sigue al de arriba.
        if (!echeq && fila >= 2 && grilla_->TextMatrix(fila, ColCuenta) == grilla_->TextMatrix(fila - 1, ColCuenta)) {
            bool ok = false;
            // Row 1 is left out because above it are the titles. If the line above has 1050 this
            // one gets 1051, which replaces the number proposed by the account. A number that
            // cannot be read as an integer leaves that proposal in place.
            const qint64 arriba = cheques_->CamposA(fila - 1, QStringLiteral("NroCheque")).toString().trimmed().toLongLong(&ok);
            if (ok) {
                const QString siguiente = QString::number(arriba + 1);
                cheques_->SetCamposA(fila, QStringLiteral("NroCheque"), siguiente);
                if (propios) grilla_->SetTextMatrix(fila, ColNro, siguiente);
            }
        }
        const QDate hoy = Entorno::Ahora().date();
        // With the option on, the issue date is today; without it, the day before, so on 10 March
        // it gives 9 March.
        const QDate emision = Opcion(QStringLiteral("optOwnChequeToday")) ? hoy : hoy.addDays(-1);
        grilla_->SetTextMatrix(fila, ColEmisionPropio, Formato::Fecha(emision));
        cheques_->SetCamposA(fila, QStringLiteral("FCheque"), emision);
        // El CUIT del beneficiario: el de la parte elegida en la caja (su cuadro TxtBuscar(1) muestra el
        // nombre y guarda el número de la parte). Va a la celda y al renglón, como se ve; una parte
        // ocasional (sin número) no tiene CUIT que poner.
        if (propios && grilla_->TextMatrix(fila, ColCuitPropio).trimmed().isEmpty()) {
            // Asked for only when the cell is blank, so a CUIT already entered is kept.
            const QString cuit = CuitDeLaParte();
            if (!cuit.isEmpty()) {
                grilla_->SetTextMatrix(fila, ColCuitPropio, cuit);
                cheques_->SetCamposA(fila, QStringLiteral("CUITLibrador"), cuit);
            }
        }
    }
    // Outside the block above, so the focus returns to the grid even when no account was chosen.
    grilla_->setFocus();
    if (Opcion(QStringLiteral("optOwnChequeFlagYes"))) grilla_->SetTextMatrix(fila, ColTipo, QStringLiteral("SI"));
}

// Returns an empty string whenever there is nothing to offer: the cash window is closed, no party
// is chosen, or the party has no row. The caller then leaves the CUIT untouched.
QString FrmChequesPropios::CuitDeLaParte() const {
    QWidget* caja = VentanasCheques::VentanaAbierta(this, VentanasCheques::Caja);
    if (!caja) return QString();
    for (auto* t : caja->findChildren<QLineEdit*>(QStringLiteral("TxtBuscar"))) {
        // Several boxes may share the name TxtBuscar, so the Index property singles out number 1.
        // With blank text it does not count, even if its Tag still has a number.
        if (t->property("Index").toInt() != 1 || t->text().trimmed().isEmpty()) continue;
        bool ok = false;
        const qint64 parte = t->property("Tag").toString().trimmed().toLongLong(&ok);
        if (!ok || parte == 0) return QString();
        const Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT CUIT FROM Clientes WHERE ClienteId = ?"), {parte});
        return rs.RecordCount() > 0 ? rs.Valor(0).toString().trimmed() : QString();
    }
    return QString();
}

// Returns false when there is no list to offer, either for lack of an account or of free numbers.
// Once the list has been shown it returns true, even if nothing was picked, so the key that opened
// it is not typed into the cell.
bool FrmChequesPropios::ElegirNumeroDeChequera(int fila) {
    // A line without an account gives 0 here, and without an account there is no chequebook to
    // look in.
    const qint64 cuenta = cheques_->CamposA(fila, QStringLiteral("CuentaContableId")).toLongLong();
    if (cuenta == 0) return false;
    const QStringList libres = clsChequeras::NumerosLibres(cuenta);
    if (libres.isEmpty()) return false;
    // The help works on a recordset, so the plain list of numbers is turned into one in memory.
    // Both columns carry the same number.
    Recordset rs = Recordset::Nuevo();
    for (const char* nombre : {"Nrocheque", "Nrocheque1"}) {
        InfoCampo i;
        i.Name = QLatin1String(nombre);
        i.Type = Ado::adVarWChar;
        i.DefinedSize = 15;
        rs.AgregarCampo(i);
    }
    for (const QString& n : libres) {
        rs.AddNew();
        rs(QStringLiteral("Nrocheque")) = n;
        rs(QStringLiteral("Nrocheque1")) = n;
    }
    rs.MoveFirst();
    // This box is borrowed to receive the chosen number. It is emptied first so that blank
    // afterwards means the user picked nothing.
    aux_[0]->clear();
    basUsuarios::FijarObjetos({aux_[0]});
    basUsuarios::PG_AyudasRs(rs, QStringLiteral("Nro Cheques"), QStringLiteral("NroCheque,#n"), QStringLiteral("NroCheque,NroCheque1"));
    const QString elegido = aux_[0]->text().trimmed();
    // TxtAux1 vuelve a tener la cuenta de la fila para la próxima celda de cuenta.
    aux_[0]->setText(QString::number(cuenta));
    // Without a choice the line keeps the number it had.
    if (!elegido.isEmpty()) {
        cheques_->SetCamposA(fila, QStringLiteral("Nrocheque"), elegido);
        grilla_->SetTextMatrix(fila, ColNro, elegido);
    }
    grilla_->setFocus();
    return true;
}

void FrmChequesPropios::fgrData_AfterEdit(int fila, int col) {
    if (!grilla_->isEnabled() || fila < 1) return;
    switch (col) {
    case ColCuenta: {
        // The id comes from the hidden box because the cell shows the account's text, not its id.
        // This is why ElegirNumeroDeChequera has to put the account back there.
        const QString cuenta = aux_[0]->text().trimmed();
        if (!cuenta.isEmpty()) cheques_->SetCamposA(fila, QStringLiteral("CuentaContableId"), cuenta);
        break;
    }
    // A ticked box is stored as 1 and an unticked one as 2, not 0.
    case ColDepositarPropio:
        // Con los tipos de cheque la columna 7 da ParaDepositar: la casilla no escribe.
        if (!tipoDeposito_)
            cheques_->SetCamposA(fila, QStringLiteral("ParaDepositar"), grilla_->CellChecked(fila, ColDepositarPropio) ? 1 : 2);
        break;
    case ColEmisionPropio:
    // Both date columns go to the helper along with the edited one, so it can tell issue from
    // payment.
    case ColPagoPropio: VentanasCheques::EditarFecha(*grilla_, *cheques_, fila, col, ColEmisionPropio, ColPagoPropio); break;
    case ColTipo: EditadoTipo(fila); break;
    // Reached by the number, amount and CUIT columns; the amount column is named so the helper can
    // tell it from the text ones.
    default: VentanasCheques::EditarTexto(*grilla_, *cheques_, fila, col, ColImportePropio); break;
    }
}

// With the cheque types active, one choice fills two fields: "Producción" stores 2 in both
// ClienteCtaBancariaId and ParaDepositar. Without them the cell is a yes or no, where "SI" gives 1
// and any other text 0.
void FrmChequesPropios::EditadoTipo(int fila) {
    const QString texto = grilla_->TextMatrix(fila, ColTipo).trimmed();
    if (tipoDeposito_) {
        const int tipo = ValorTipoCheque(texto);
        cheques_->SetCamposA(fila, QStringLiteral("ClienteCtaBancariaId"), tipo);
        cheques_->SetCamposA(fila, QStringLiteral("ParaDepositar"), tipo);
        return;
    }
    cheques_->SetCamposA(fila, QStringLiteral("ClienteCtaBancariaId"), texto.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0 ? 1 : 0);
}

void FrmChequesPropios::fgrData_LeaveCell() {
    if (grilla_->ColWidth(ColEmisionPropio) != 0) return;   // solo con cupones
    // At this point the row and column are used as those of the cell being left, and just the
    // coupon number is padded.
    const int fila = grilla_->Row(), col = grilla_->Col();
    if (fila < 1 || col != ColNro) return;
    const QString texto = grilla_->TextMatrix(fila, col);
    if (texto.contains(QLatin1Char('/'))) grilla_->SetTextMatrix(fila, col, CuponConCeros(texto));
}

// ---- botones

void FrmChequesPropios::CmdABM_Click(int indice) {
    if (indice == 10) Aceptar();
}

// The order of the checks matters: Tag "FP" wins over whatever the hidden box says. Otherwise a
// blank box means the cash window, "FP" gives an empty name, and any other text means collections.
QString FrmChequesPropios::NombreReceptor() const {
    if (property("Tag").toString().trimmed().compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0) return VentanasCheques::FormaPago;
    const QString cob = txtCob_->text().trimmed();
    if (cob.isEmpty()) return VentanasCheques::Caja;
    if (cob.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0) return QString();
    return VentanasCheques::Cobranzas;
}

void FrmChequesPropios::Aceptar() {
    Recordset rs = cheques_->GetRsCheques();
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        // With no cheques there is nothing to hand over. The property is set before close()
        // because closeEvent runs inside that call.
        setProperty("blnDescargar", true);
        close();
        return;
    }
    const QString nombre = NombreReceptor();
    // An empty name means no window is to be notified: the lot stays in cheques_ and the window is
    // simply hidden.
    if (!nombre.isEmpty()) {
        ReceptorCheques* receptor = VentanasCheques::Receptor(this, nombre);
        if (!receptor)
            throw ErrorErp::Negocio(QStringLiteral("La ventana que abrió la carga de cheques (%1) ya no está abierta").arg(nombre));
        // The payment-method window takes the lot through its own method; the cash and collections
        // windows share the other.
        if (nombre == VentanasCheques::FormaPago) receptor->ObtieneValoresChequesPropios(rs);
        else receptor->CargarChequesPropios(rs);
    }
    // Reached only if the receiver took the lot without throwing; otherwise the window stays
    // visible with its lines.
    VentanasCheques::Ocultar(this);
}

// ---- cierre

bool FrmChequesPropios::TieneCheques() const { return VentanasCheques::TieneCheques(*cheques_, *grilla_); }

void FrmChequesPropios::closeEvent(QCloseEvent* e) {
    try {
        const QString nombre = NombreReceptor();
        // The name is checked first, so no window is looked up under an empty one. If the helper
        // returns true the event is settled and the base class must not handle it too.
        if (VentanasCheques::SoloOcultar(this, e, TieneCheques(), !nombre.isEmpty() && VentanasCheques::Receptor(this, nombre))) return;
    }
    ERP_MANEJAR(NombrePropios + QStringLiteral(".Form_QueryUnload"))
    QWidget::closeEvent(e);
}
