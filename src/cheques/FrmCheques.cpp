/*
 * Builds the cheque entry window, copies each edited cell into the batch held by cheques_, and
 * hands that batch to the window that opened it. The grid is only the view: an edit reaches
 * fgrData_AfterEdit, which picks an Editado method by column, and that method writes the field in
 * the batch. Aceptar then resolves the receiver from TxtCob or Tag, passes it the recordset and
 * hides the window, since grabar is called later and still needs the batch. Importar is the
 * exception, as it fills grid rows without writing their fields to the batch. aux1_ carries the
 * last chosen bank between the search and the edit handler.
 */
#include "cheques/FrmCheques.h"
#include "cheques/VentanasCheques.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "platform/Grilla.h"
#include "platform/LibroXls.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// One name serves for the registry, the objectName and the prefix of the error locations, so they
// change together.
const QString NombreCheques = QStringLiteral("FrmCheques");
// Integer division drops the remainder: 120 twips give 8 pixels, and 160 give 10.
constexpr int PxCheques(int twips) { return twips / 15; }

// The order must match the claves, titulos and anchos arrays in the constructor, which are indexed
// by these same numbers.
enum ColumnaCheque : int { ColBanco = 0, ColSucursal, ColNumero, ColEmision, ColPago, ColImporte, ColCuit, ColDepositar };
// Row 0 holds the titles, so the handlers treat a row below 1 as not being a cheque.
constexpr int FilasCheques = 31;          // la de títulos y 30 renglones
constexpr int LargoLineaCodigo = 29;      // la línea de código impresa en el cheque
constexpr int EstadoGarantiaCheque = 11, EstadoDevueltoCheque = 10;

// Las ventanas que reciben los cheques, por el modo en que abrieron la carga.
const QString& ReceptorCaja = VentanasCheques::Caja;
const QString& ReceptorCobranzas = VentanasCheques::Cobranzas;
const QString& ReceptorFormaPago = VentanasCheques::FormaPago;

} // namespace

ERP_REGISTRAR {
    VentanasCheques::RegistrarVentana(NombreCheques, [] { return new FrmCheques(); });
}

// The order matters in places: oficina_ is read before the grid columns are set up, and the hidden
// boxes exist before any search can write to them.
FrmCheques::FrmCheques(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreCheques);
        setWindowTitle(QStringLiteral("Carga de Cheques"));
        setProperty("blnDescargar", false);
        // Read once and kept, so the last column's layout and the way EditadoDepositar reads it
        // stay in step while the window lives.
        oficina_ = Opcion(QStringLiteral("optChequeOffice"));

        auto* etiqueta = new QLabel(QStringLiteral("Cuenta de Cartera"), this);
        etiqueta->setGeometry(PxCheques(120), PxCheques(160), PxCheques(1780), PxCheques(285));
        cmb_ = new QComboBox(this);
        cmb_->setObjectName(QStringLiteral("Cmb"));
        cmb_->setProperty("Index", 0);
        cmb_->setGeometry(PxCheques(1950), PxCheques(120), PxCheques(4200), PxCheques(315));
        garantia_ = new QCheckBox(QStringLiteral("Cheque en Garantía"), this);
        garantia_->setObjectName(QStringLiteral("Chk"));
        garantia_->setProperty("Index", 0);
        garantia_->setGeometry(PxCheques(6300), PxCheques(150), PxCheques(2400), PxCheques(285));

        grilla_ = new Grilla(this);
        grilla_->setObjectName(QStringLiteral("fgrData"));
        grilla_->setProperty("Index", 0);
        grilla_->setGeometry(PxCheques(120), PxCheques(600), PxCheques(11400), PxCheques(4800));
        grilla_->SetCols(8);
        grilla_->SetRows(FilasCheques);
        grilla_->SetFixedRows(1);
        const char* claves[] = {"BancoId", "Sucursal", "NroCheque", "FCheque", "FVto", "Importe", "CUITLibrador", "ParaDepositar"};
        const char* titulos[] = {"Banco", "Sucursal", "Nro. Cheque", "F. Emisión", "F. Pago", "Importe", "CUIT Librador", "A Depositar"};
        const int anchos[] = {900, 1000, 1500, 1300, 1300, 1500, 1700, 1200};
        for (int c = 0; c < 8; ++c) {
            grilla_->SetColKey(c, QLatin1String(claves[c]));
            grilla_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
            grilla_->SetColWidth(c, anchos[c]);
        }
        grilla_->SetColAlignment(ColImporte, Grilla::DerechaCentro);
        grilla_->SetColData(ColImporte, QStringLiteral("N(-15,2)"));   // columna de cifras: la edición común
        // The last column has two forms. With offices it becomes a list of localities under the
        // key ZonaId; otherwise it is a check box under ParaDepositar.
        if (oficina_) {
            grilla_->SetColKey(ColDepositar, QStringLiteral("ZonaId"));
            grilla_->SetTextMatrix(0, ColDepositar, QStringLiteral("Oficina"));
            Recordset loc = basConexiones::GetRs(QStringLiteral("SELECT Localidad FROM Secciones WHERE bajpro <> 1 ORDER BY Localidad"));
            QStringList lista;
            for (; !loc.Eof(); loc.MoveNext()) lista << loc.Valor(0).toString().trimmed();
            grilla_->SetColComboList(ColDepositar, lista.join(QLatin1Char('|')));
        } else {
            grilla_->SetColDataType(ColDepositar, Grilla::Booleano);
        }
        grilla_->SetEditable(Grilla::EditaTecladoMouse);
        // tecla arrives by reference, so the handler can change the key that the grid goes on to
        // use.
        connect(grilla_, &Grilla::KeyPressEdit, this, [this](int fila, int col, int& tecla) {
            try { fgrData_KeyPressEdit(fila, col, tecla); }
            ERP_MANEJAR(NombreCheques + QStringLiteral(".fgrData_KeyPressEdit"))
        });
        // A key pressed on a cell that is not being edited goes through the same handler, with the
        // current row and column, so the bank search opens from there too.
        connect(grilla_, &Grilla::KeyPress, this, [this](int& tecla) {
            try { fgrData_KeyPressEdit(grilla_->Row(), grilla_->Col(), tecla); }
            ERP_MANEJAR(NombreCheques + QStringLiteral(".fgrData_KeyPressEdit"))
        });
        connect(grilla_, &Grilla::AfterEdit, this, [this](int fila, int col) {
            try { fgrData_AfterEdit(fila, col); }
            ERP_MANEJAR(NombreCheques + QStringLiteral(".fgrData_AfterEdit"))
        });

        importar_ = new QPushButton(QStringLiteral("Importar Planilla"), this);
        aceptar_ = new QPushButton(QStringLiteral("Aceptar Cheques"), this);
        int x = 7100;
        // The second number of each pair is the index that CmdABM_Click receives. The left edge
        // starts at 7100 twips and moves by 2300, giving pixels 473 and 626.
        for (auto [b, i] : {std::pair{importar_, 0}, std::pair{aceptar_, 10}}) {
            b->setObjectName(QStringLiteral("CmdABM"));
            b->setProperty("Index", i);
            b->setGeometry(PxCheques(x), PxCheques(5550), PxCheques(2100), PxCheques(420));
            x += 2300;
            // The init capture i = i copies the index into the lambda; a structured binding cannot
            // be captured by its plain name before C++20.
            connect(b, &QPushButton::clicked, this, [this, i = i] {
                try { CmdABM_Click(i); }
                ERP_MANEJAR(NombreCheques + QStringLiteral(".CmdABM_Click"))
            });
        }
        // These boxes are never shown. Two receive what the bank search returns, and the third,
        // TxtCob, tells which kind of window opened the entry.
        const auto oculto = [this](const char* nombre) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QLatin1String(nombre));
            t->hide();
            return t;
        };
        aux1_ = oculto("TxtAux1");
        aux2_ = oculto("TxtAux2");
        txtCob_ = oculto("TxtCob");

        setTabOrder(cmb_, garantia_);
        setTabOrder(garantia_, grilla_);
        setTabOrder(grilla_, importar_);
        setTabOrder(importar_, aceptar_);
        setFixedSize(PxCheques(11640), PxCheques(6150));
        basGeneral::CentrarFormulario(this);

        cheques_ = std::make_unique<ClsCheques>();
        cheques_->Agregar();
        // Offers the accounts whose cod_ind is CH, plus the one configured as
        // CajaValoresADepositar even if it lacks that mark. The selected item's data is the
        // account id that grabar passes on.
        basFunciones::Sn_CargarCombo(
            *cmb_, basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE cod_ind = 'CH' "
                                                       "OR CuentaContableId = ? ORDER BY Nombre"),
                                        {Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong()}));
        if (cmb_->count() > 0) cmb_->setCurrentIndex(0);
        garantia_->setVisible(Opcion(QStringLiteral("optGuaranteeCheques")));
    }
    ERP_MANEJAR(NombreCheques + QStringLiteral(".CmdData_Click"))
}

FrmCheques::~FrmCheques() = default;

// The account is read from the combo at the moment of saving, not when the cheques were accepted;
// with no selection it is 0. Nothing is caught here, so a failure reaches the caller's
// transaction.
void FrmCheques::grabar(qint64 lngMovCajaId, qint64 Clienteid, const QDateTime& DteFecha) {
    Q_UNUSED(Clienteid)
    const qint64 cuenta = cmb_->currentIndex() >= 0 ? cmb_->currentData().toLongLong() : 0;
    cheques_->grabar(lngMovCajaId, 0, DteFecha, cuenta, false);
}

void FrmCheques::ActualizarCartera(qint64 lngMovCajaId, qint64 Clienteid) {
    Q_UNUSED(lngMovCajaId)
    Q_UNUSED(Clienteid)
}

// ---- grilla

void FrmCheques::fgrData_KeyPressEdit(int fila, int col, int& tecla) {
    // Control keys (below 32), the title row and other columns keep their normal behaviour, and
    // optNoBankLookup turns the search off for the bank column as well.
    if (col != ColBanco || fila < 1 || tecla < 32 || Opcion(QStringLiteral("optNoBankLookup"))) return;
    // Las cifras escriben en la celda el código del banco (o la línea de código del cheque), que se
    // toma al dejarla si el banco existe; otra tecla busca el banco por su nombre.
    if (tecla >= '0' && tecla <= '9') return;
    // The typed character becomes the initial search text. It is taken before tecla is set to
    // zero, which keeps the same letter from also being written in the cell.
    const QString texto = QString(QChar(tecla));
    tecla = 0;
    cheques_->FindBanco(aux1_, aux2_, texto);
    const QString banco = aux1_->text().trimmed();
    // A chosen bank is written to the cell and to the batch together, so both agree without
    // waiting for an edit to end.
    if (!banco.isEmpty()) {
        grilla_->SetTextMatrix(fila, ColBanco, banco);
        cheques_->SetCamposA(fila, QStringLiteral("BancoId"), banco);
    }
    grilla_->setFocus();
}

void FrmCheques::fgrData_AfterEdit(int fila, int col) {
    // Edits in the title row, or while the grid is disabled, must not touch the batch.
    if (!grilla_->isEnabled() || fila < 1) return;
    switch (col) {
    case ColBanco: EditadoBanco(fila); break;
    case ColSucursal: EditadoSucursal(fila); break;
    case ColNumero: EditadoNumero(fila); break;
    case ColEmision:
    case ColPago: EditadoFecha(fila, col); break;
    case ColDepositar: EditadoDepositar(fila); break;
    // Amount and CUIT fall here; ColImporte is passed so that the shared routine can tell the
    // amount from plain text.
    default: VentanasCheques::EditarTexto(*grilla_, *cheques_, fila, col, ColImporte); break;
    }
}

// Three cases are tried in order: a full code line, the bank picked in the search, and a code
// typed by hand. The first that fits ends the method.
void FrmCheques::EditadoBanco(int fila) {
    const QString celda = grilla_->TextMatrix(fila, ColBanco).trimmed();
    // mid counts from 0, so positions 7 to 10 and 19 to 29 are ignored. A line starting
    // 007123456700012346 gives bank 007, branch 123 and number 00012346.
    if (celda.size() == LargoLineaCodigo) {
        // La línea de código del cheque: banco (1-3), sucursal (4-6) y número (11-18).
        const QString banco = celda.mid(0, 3), sucursal = celda.mid(3, 3), numero = celda.mid(10, 8);
        cheques_->SetCamposA(fila, QStringLiteral("BancoId"), banco);
        cheques_->SetCamposA(fila, QStringLiteral("Sucursal"), sucursal);
        cheques_->SetCamposA(fila, QStringLiteral("NroCheque"), numero);
        grilla_->SetTextMatrix(fila, ColBanco, banco);
        grilla_->SetTextMatrix(fila, ColSucursal, sucursal);
        grilla_->SetTextMatrix(fila, ColNumero, numero);
        // Bank, branch and number are already filled, so the cursor jumps to the issue date, the
        // first column still to be typed.
        grilla_->Select(fila, ColEmision);
        return;
    }
    // El banco elegido en la búsqueda (queda en TxtAux1 hasta la próxima); un código escrito a mano,
    // distinto de ese, se controla contra los bancos.
    const QString elegido = aux1_->text().trimmed();
    // An empty cell also takes the chosen bank. If the search left 007 and the cell says 011,
    // neither condition holds and the code goes on to be checked.
    if (!elegido.isEmpty() && (celda.isEmpty() || celda == elegido)) {
        cheques_->SetCamposA(fila, QStringLiteral("BancoId"), elegido);
        if (celda.isEmpty()) grilla_->SetTextMatrix(fila, ColBanco, elegido);
        return;
    }
    if (celda.isEmpty()) return;
    // El código escrito se toma como está guardado ("7" es el "007"): con él se lo encuentra después.
    if (const QString codigo = cheques_->CodigoBanco(celda); !codigo.isEmpty()) {
        cheques_->SetCamposA(fila, QStringLiteral("BancoId"), codigo);
        grilla_->SetTextMatrix(fila, ColBanco, codigo);
        return;
    }
    Dialogos::Mensaje(QStringLiteral("Banco Inexistente"), Dialogos::Exclamacion);
    // The rejected code is removed from both the cell and the batch, so no earlier bank stays
    // behind a blank cell.
    grilla_->SetTextMatrix(fila, ColBanco, QString());
    cheques_->SetCamposA(fila, QStringLiteral("BancoId"), QVariant());
}

void FrmCheques::EditadoSucursal(int fila) {
    const QString sucursal = VentanasCheques::CeldaSinComas(*grilla_, fila, ColSucursal);
    // The bank comes from the batch, so it has to be entered before the branch; without it the
    // branch is stored with no lookup.
    const QString banco = cheques_->CamposA(fila, QStringLiteral("BancoId")).toString().trimmed();
    // Una plaza que el banco no tiene se agrega con el nombre que da el usuario (vacío: ninguna).
    if (!sucursal.isEmpty() && !banco.isEmpty() && !cheques_->FindPlaza(grilla_->TextMatrix(fila, ColBanco), sucursal)) {
        const Dialogos::ResultadoEntrada r =
            Dialogos::Entrada(QStringLiteral("Ingrese el Nombre de la plaza"), QStringLiteral("Plaza Inexistente"));
        // Cancelling or leaving the name blank adds no branch to the bank, yet the cheque still
        // keeps the number typed.
        if (r.aceptado && !r.texto.trimmed().isEmpty()) cheques_->SetPlaza(banco, sucursal, r.texto);
    }
    cheques_->SetCamposA(fila, QStringLiteral("Sucursal"), sucursal);
}

// The checks here only warn or ask: whatever the answers, the number is stored at the end.
void FrmCheques::EditadoNumero(int fila) {
    const QString numero = VentanasCheques::CeldaSinComas(*grilla_, fila, ColNumero);
    const bool avisar = Opcion(QStringLiteral("optDuplicateChequeWarning"));
    const bool devuelto = Opcion(QStringLiteral("optReturnedChequeState"));
    if ((avisar || devuelto) && !numero.isEmpty()) {
        // A cheque counts as already entered when number and bank both match. The bank is the one
        // in the batch, so it must be set before the number for this comparison to work.
        const bool existe = basConexiones::GetRs(QStringLiteral("SELECT CarteraChequeId FROM CarteraCheques WHERE TRIM(NroCheque) = ? "
                                                                "AND BancoId = ?"),
                                                 {numero, cheques_->CamposA(fila, QStringLiteral("BancoId")).toString()})
                                .RecordCount() > 0;
        if (existe && avisar) Dialogos::Mensaje(QStringLiteral("Cheque ya ingresado"), Dialogos::Informacion);
        // Independent of the plain warning, so with both options on the user sees two messages.
        // Only a yes changes the cheque's state, to 10.
        if (existe && devuelto &&
            Dialogos::Mensaje(QStringLiteral("Cheque ya ingresado. Es un cheque devuelto?"), Dialogos::SiNo + Dialogos::Pregunta) ==
                Dialogos::RespSi)
            cheques_->SetCamposA(fila, QStringLiteral("CarteraChequeEstadoId"), EstadoDevueltoCheque);
    }
    // Counts characters, not value: 12346 has five and triggers the message, while 00012346 has
    // eight and passes. An empty cell triggers it too.
    if (numero.size() < 8) Dialogos::Mensaje(QStringLiteral("Número de cheque mal ingresado"), Dialogos::Informacion);
    cheques_->SetCamposA(fila, QStringLiteral("NroCheque"), numero);
}

// Both date columns share one routine, which gets their positions so it can tell which date was
// edited.
void FrmCheques::EditadoFecha(int fila, int col) { VentanasCheques::EditarFecha(*grilla_, *cheques_, fila, col, ColEmision, ColPago); }

void FrmCheques::EditadoDepositar(int fila) {
    if (!oficina_) {
        // The check box is stored as 1 when ticked and 2 when not, never as 0.
        cheques_->SetCamposA(fila, QStringLiteral("ParaDepositar"), grilla_->CellChecked(fila, ColDepositar) ? 1 : 2);
        return;
    }
    const QString localidad = grilla_->TextMatrix(fila, ColDepositar).trimmed();
    if (localidad.isEmpty()) return;
    // The list shows trimmed localities, so the column is trimmed here as well to match. The batch
    // receives the section's id, not the text, and an unmatched locality leaves ZonaId unchanged.
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT SeccionId FROM Secciones WHERE TRIM(Localidad) = ?"), {localidad});
    if (rs.RecordCount() > 0) cheques_->SetCamposA(fila, QStringLiteral("ZonaId"), rs.Valor(0));
}

// ---- botones

void FrmCheques::CmdABM_Click(int indice) {
    if (indice == 0) Importar();
    else if (indice == 10) Aceptar();
}

// FP is tested first because it is also a non-empty TxtCob: fp in any case gives the payment
// window, 1 gives collections, and an empty box without the FP tag gives the cash window. The name
// is filled in even when the result is null, and Aceptar uses it in its error.
ReceptorCheques* FrmCheques::Receptor(QString* nombre) const {
    const QString cob = txtCob_->text().trimmed();
    *nombre = cob.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0 ||
                      property("Tag").toString().trimmed().compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0
                  ? ReceptorFormaPago
                  : !cob.isEmpty() ? ReceptorCobranzas : ReceptorCaja;
    return VentanasCheques::Receptor(this, *nombre);
}

void FrmCheques::Aceptar() {
    Recordset rs = cheques_->GetRsCheques();
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        // With nothing to deliver the window is really closed; blnDescargar has to be true before
        // close, because closeEvent may otherwise only hide it.
        setProperty("blnDescargar", true);
        close();
        return;
    }
    QString nombre;
    ReceptorCheques* receptor = Receptor(&nombre);
    // Thrown before anything is delivered or hidden, so the cheques stay on screen.
    if (!receptor)
        throw ErrorErp::Negocio(QStringLiteral("La ventana que abrió la carga de cheques (%1) ya no está abierta").arg(nombre));
    if (nombre == ReceptorFormaPago) {
        receptor->ObtieneValoresCheques(rs);
    } else if (nombre == ReceptorCobranzas) {
        receptor->CargarCheques(rs);
    } else {
        // The guarantee box applies only when the cash window receives the batch. Every row is set
        // to state 11 before delivery, whatever state it had.
        if (Opcion(QStringLiteral("optGuaranteeCheques")) && garantia_->isChecked())
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) rs(QStringLiteral("CarteraChequeEstadoId")) = EstadoGarantiaCheque;
        receptor->CargarCheques(rs);
    }
    VentanasCheques::Ocultar(this);
}

void FrmCheques::Importar() {
    const QString archivo = Dialogos::Archivo(QStringLiteral("Importar Planilla"), QString(),
                                              QStringLiteral("Planilla de Cálculo (*.xls)|*.xls|Todos los archivos (*.*)|*.*"));
    if (archivo.isEmpty()) return;
    // The dialog also offers all files, so the ending is checked again. Case does not matter, and
    // an .xlsx name is refused because it does not end in xls.
    if (!archivo.endsWith(QLatin1String("xls"), Qt::CaseInsensitive)) {
        Dialogos::Mensaje(QStringLiteral("Seleccione un archivo de planilla de cálculo (.xls)."), Dialogos::Exclamacion);
        return;
    }
    QList<QVariantList> filas;
    try {
        // The sheet is read in full before the grid is touched, so an unreadable or empty one
        // leaves the current cheques in place.
        filas = LibroXls::LeerHoja(archivo);
    } catch (const ErrorXls& e) {
        throw ErrorErp::Negocio(e.Mensaje());
    }
    if (filas.isEmpty()) return;
    // La grilla se vacía y el lote con ella: no queda un cheque que no se ve.
    grilla_->SetRows(1);
    cheques_->Agregar();
    for (const QVariantList& fila : filas) {
        // Only rows whose first cell is a number, by type or by its text, are taken; a title row
        // such as Banco is skipped, and so is a blank first cell.
        const QVariant primera = fila.value(0);
        bool numero = false;
        if (primera.typeId() == QMetaType::LongLong || primera.typeId() == QMetaType::Double) numero = true;
        else Formato::LeerNumero(primera.toString().trimmed(), &numero);
        if (!numero || primera.toString().trimmed().isEmpty()) continue;
        aux1_->setText(Formato::Texto(primera));
        QStringList celdas;
        // value returns an empty QVariant past the end of the row, so a short row gives blank
        // cells instead of failing.
        for (int c = 0; c < 7; ++c) celdas << Formato::Texto(fila.value(c));
        // El importe se ve como el de los cheques escritos ("##,###,##0.00"); lo que no es una cifra,
        // como vino.
        const Formato::Cifra importe = Formato::LeerCifra(celdas[ColImporte]);
        // An amount of 1234.5 is shown as 1,234.50.
        if (!celdas[ColImporte].trimmed().isEmpty() && importe.Bien()) celdas[ColImporte] = Formato::Numero(importe.valor);
        // Tabs separate the columns; with seven values the last column stays blank for the user to
        // fill.
        grilla_->AddItem(celdas.join(QLatin1Char('\t')));
    }
    // Ten blank rows follow the imported ones so that more cheques can be typed by hand.
    for (int i = 0; i < 10; ++i) grilla_->AddItem(QString());
}

// ---- cierre

bool FrmCheques::TieneCheques() const { return VentanasCheques::TieneCheques(*cheques_, *grilla_); }

void FrmCheques::closeEvent(QCloseEvent* e) {
    try {
        // Mientras la caja no la suelta, cerrar solo la oculta: los cheques quedan para la próxima vez.
        // Sin nada cargado, o si ya no está abierta la ventana que la abrió, se va.
        QString nombre;
        // The name is not needed here, only whether the receiver is still open, which together
        // with TieneCheques decides between hiding and closing.
        if (VentanasCheques::SoloOcultar(this, e, TieneCheques(), Receptor(&nombre))) return;
    }
    ERP_MANEJAR(NombreCheques + QStringLiteral(".Form_QueryUnload"))
    QWidget::closeEvent(e);
}
