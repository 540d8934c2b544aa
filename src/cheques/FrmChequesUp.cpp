/*
 * Shows and corrects one cheque of the portfolio on the general maintenance template, which binds
 * the boxes to the row and calls back the hooks overridden here. Each row the controller displays
 * raises Display, and its handler reads the cheque's movements and formats its amount. The grid
 * has its own path: a filter sets estadoGrilla_, CargarGrilla reloads with it, and a function key
 * writes a new state straight to the cheque. buscado_ keeps the id of the cheque found with the
 * search button and decides which wording of the movements is shown, so it has to be set or reset
 * before MostrarRecorrido runs.
 */
#include "cheques/FrmChequesUp.h"
#include "cheques/ClsCheques.h"
#include "cheques/ClsChequesUp.h"
#include "core/abm/Mantenimientos.h"
#include "core/abm/clsABM.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The definition is handed over apart from the factory, so it has to be obtainable without
// creating a window. The constructor asks for the same static object, so the registered definition
// and the one the window is built with agree.
ERP_REGISTRAR {
    Mantenimientos::Registrar(FrmChequesUp::Definicion(), [] { return new FrmChequesUp(); });
}

namespace {

// Positions in form_.CmbData, which follow the order of the Combo entries in Definicion: "Estado"
// comes first and "Tipo" second. A combo inserted before either of them shifts these numbers, and
// AntesDeLigar would then fill the wrong list.
constexpr int CmbEstadoUp = 0, CmbTipoUp = 1;
constexpr int EstadosFiltroUp[4] = {0, 1, 2, 9};
constexpr int TeclaF1Up = 112, TeclaF2Up = 113, TeclaF9Up = 120;   // códigos de tecla de la grilla

// Takes the same units as the coordinates in Definicion and converts each one with Px, so controls
// added by hand line up with those the template places.
void UbicarUp(QWidget* w, int izq, int arriba, int ancho, int alto) {
    w->setGeometry(FormularioABM::Px(izq), FormularioABM::Px(arriba), FormularioABM::Px(ancho), FormularioABM::Px(alto));
}

// Makes a read-only box with no data field, which is why MostrarRecorrido has to fill and clear it
// itself. The label starts 1560 units to the left and is 1500 wide, leaving a gap of 60: a box at
// 1620 has its label from 60 to 1560. An izq below 1560 would push the label out of the frame. The
// frame owns both widgets.
QLineEdit* CuadroSuelto(QWidget* marco, const QString& rotulo, int izq, int arriba, int ancho) {
    auto* t = new QLineEdit(marco);
    t->setReadOnly(true);
    UbicarUp(t, izq, arriba, ancho, 315);
    auto* l = new QLabel(rotulo, marco);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UbicarUp(l, izq - 1560, arriba, 1500, 315);
    l->setBuddy(t);
    return t;
}

} // namespace

// Built once, on the first call, so the returned reference stays valid for the rest of the run. It
// starts from the definition of ClsChequesUp and replaces the controls, the column widths and the
// extra size; whatever else the class defines is kept.
const DefinicionMantenimiento& FrmChequesUp::Definicion() {
    static const DefinicionMantenimiento d = [] {
        DefinicionMantenimiento x = ClsChequesUp::Definicion();
        x.controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("CarteraChequeId"), QString(), 0, 1620, 150, 1275},
            {QStringLiteral("Nro. de Cheque"), Control::Texto, QStringLiteral("NroCheque"), QString(), 0, 1620, 540, 2000},
            {QStringLiteral("Fecha Carga"), Control::Fecha, QStringLiteral("Fecha"), QString(), 0, 1620, 930, 1400},
            {QStringLiteral("Fecha Emisón"), Control::Fecha, QStringLiteral("FCheque"), QString(), 0, 1620, 1320, 1400},
            {QStringLiteral("Fecha Vencimiento"), Control::Fecha, QStringLiteral("FVto"), QString(), 0, 1620, 1710, 1400},
            {QStringLiteral("Importe"), Control::Texto, QStringLiteral("Importe"), QString(), 0, 1620, 2100, 1500},
            {QStringLiteral("Estado"), Control::Combo, QStringLiteral("CarteraChequeEstadoId"), QString(), 0, 1620, 2490, 2500},
            {QStringLiteral("Cuenta Bancaria"), Control::Busqueda, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentas"), 0, 1620, 2880, 3000},
            {QStringLiteral("Titular"), Control::Texto, QStringLiteral("titular"), QString(), 0, 5400, 150, 2300},
            {QStringLiteral("Cuit"), Control::Texto, QStringLiteral("CUITLibrador"), QString(), 0, 5400, 540, 1500},
            {QStringLiteral("Tipo"), Control::Combo, QStringLiteral("ParaDepositar"), QString(), 0, 5400, 930, 1500},
        };
        x.anchos = {825, 1100, 2000, 2000};
        x.anchoExtra = 1200;
        x.altoExtra = 300;
        return x;
    }();
    return d;
}

// The base constructor must have built the frames, the grid and the controller already, since the
// body hangs its own controls on them. Frame 0 receives the movement boxes and frame 1 the
// filters.
FrmChequesUp::FrmChequesUp(QWidget* padre) : FrmMantenimiento(Definicion(), padre) {
    try {
        const int dx = def_.anchoExtra, dy = def_.altoExtra;
        QGroupBox* datos = form_.FraData[0];
        ingreso_ = CuadroSuelto(datos, QStringLiteral("Ingreso"), 1620, 3270, 7000);
        egreso_ = CuadroSuelto(datos, QStringLiteral("Egreso"), 1620, 3660, 7000);
        banco_ = CuadroSuelto(datos, QStringLiteral("Banco"), 5400, 1320, 3000);
        ingreso_->setObjectName(QStringLiteral("TxtIngreso"));
        egreso_->setObjectName(QStringLiteral("TxtEgreso"));
        banco_->setObjectName(QStringLiteral("TxtBanco"));
        // La selección: los filtros arriba y la grilla debajo.
        QGroupBox* seleccion = form_.FraData[1];
        const QString nombres[4] = {QStringLiteral("Todos"), QStringLiteral("Cartera"), QStringLiteral("Entregados"), QStringLiteral("Pendientes")};
        for (int i = 0; i < 4; ++i) {
            filtros_[i] = new QRadioButton(nombres[i], seleccion);
            filtros_[i]->setObjectName(QStringLiteral("optFiltro"));
            filtros_[i]->setProperty("Index", i);
            UbicarUp(filtros_[i], 90 + i * 1500, 150, 1400, 300);
            connect(filtros_[i], &QRadioButton::clicked, this, [this, i] {
                try {
                    estadoGrilla_ = EstadosFiltroUp[i];
                    CargarGrilla();
                }
                ERP_MANEJAR(QStringLiteral("frmChequesUp.optFiltro_Click"))
            });
        }
        filtros_[0]->setChecked(true);
        // The grid moves down to 510 to leave room for the filters, which end at 450. It grows by
        // the extra size from the definition: 7605 + 1200 = 8805 wide and 3390 + 300 = 3690 high.
        UbicarUp(grilla_, 90, 510, 7605 + dx, 3390 + dy);
        // "&Borrar" no se usa aquí; "Chequeras" en el hueco de la fila de botones.
        form_.CmdABM[2]->setEnabled(false);
        chequeras_ = new QPushButton(QStringLiteral("Chequeras"), form_.fraABM);
        chequeras_->setObjectName(QStringLiteral("cmdChequeras"));
        UbicarUp(chequeras_, 3360, 135, 1050, 555);
        // With a main window the chequebooks open through it; without one, the loose window of
        // that name is shown, if there is one.
        connect(chequeras_, &QPushButton::clicked, this, [] {
            try {
                if (MDIMenu* principal = MDIMenu::Principal()) {
                    principal->MostrarVentana(QStringLiteral("FrmChequeras"));
                } else if (QWidget* w = MDIMenu::VentanaSuelta(QStringLiteral("FrmChequeras"))) {
                    w->show();
                }
            }
            ERP_MANEJAR(QStringLiteral("frmChequesUp.cmdChequeras_Click"))
        });
        // Cada fila que el controlador muestra (la primera, la elegida en la grilla, la hallada, la de
        // las flechas, la que vuelve al cancelar o al grabar) trae su propio recorrido, nunca el de
        // otro cheque, y su importe con el formato de las cifras ("1,500.00", el de la grilla; el
        // controlador lo muestra tal cual, "1500").
        connect(abm_.get(), &clsABM::Display, this, [this] {
            try {
                MostrarRecorrido();
                MostrarImporte();
            }
            ERP_MANEJAR(QStringLiteral("frmChequesUp.Display"))
        });
        connect(grilla_, &Grilla::KeyDown, this, [this](int& tecla, int) {
            try {
                // La grilla da el código de tecla (F1 = 112, F2 = 113, F9 = 120), no el de Qt.
                if (tecla == TeclaF1Up) CambiarEstadoFila(Qt::Key_F1);
                else if (tecla == TeclaF2Up) CambiarEstadoFila(Qt::Key_F2);
                else if (tecla == TeclaF9Up) CambiarEstadoFila(Qt::Key_F9);
            }
            ERP_MANEJAR(QStringLiteral("frmChequesUp.fgrData_KeyDown"))
        });
    }
    ERP_MANEJAR(QStringLiteral("frmChequesUp.Form_Load"))
}

// CargarGrilla and CambiarEstadoFila cast clase_ to ClsChequesUp without checking, which holds
// because this is the type created here. Returning another class would break both.
std::unique_ptr<IRegistro> FrmChequesUp::CrearClase() { return std::make_unique<ClsChequesUp>(); }

// The lists are filled before the fields are bound, so that a row's value can find its item.
// Clearing first keeps a second call from duplicating the items. Each "Tipo" item carries its
// number as data, so "Otros" can be 0 and still come last.
void FrmChequesUp::AntesDeLigar() {
    QComboBox* estado = form_.CmbData.at(CmbEstadoUp);
    estado->clear();
    basFunciones::Sn_CargarCombo(*estado, basConexiones::GetRsDatos(QStringLiteral("CarteraChequesEstados"),
                                                                     QStringLiteral("CarteraChequeEstadoId"), 1));
    QComboBox* tipo = form_.CmbData.at(CmbTipoUp);
    tipo->clear();
    tipo->addItem(QStringLiteral("Financiero"), 1);
    tipo->addItem(QStringLiteral("Producción"), 2);
    tipo->addItem(QStringLiteral("Retiro"), 3);
    tipo->addItem(QStringLiteral("Otros"), 0);
}

// Goes through FilaElegida and not directly to MostrarRecorrido, so a cheque found earlier is
// forgotten when the window is activated.
void FrmChequesUp::DespuesDeActivar() {
    AplicarTipo();
    if (clase_) FilaElegida();
}

void FrmChequesUp::NuevaFila() {
    // Un cheque nuevo no tiene recorrido todavía.
    buscado_ = 0;
    for (QLineEdit* t : {ingreso_, egreso_, banco_}) t->clear();
}

// The option is read on every call, so a change shows the next time the window comes to the front.
// The label is found by its buddy, not by position, and is hidden together with the combo; the
// combo keeps its items while hidden.
void FrmChequesUp::AplicarTipo() {
    const bool visible = Opcion(QStringLiteral("optChequeDepositKind"));
    QComboBox* tipo = form_.CmbData.at(CmbTipoUp);
    tipo->setVisible(visible);
    for (QLabel* l : form_.lblData)
        if (l->buddy() == tipo) l->setVisible(visible);
}

bool FrmChequesUp::event(QEvent* e) {
    const bool r = FrmMantenimiento::event(e);
    // The refresh is limited to consultation: during an edit, DisplayFields would write the row's
    // values over what the user has typed. The base handles the event first, and its result is
    // returned unchanged.
    if (e->type() == QEvent::WindowActivate && clase_ && abm_ && abm_->Consultando()) {
        try {
            // Cada vez que vuelve al frente muestra la fila actual con sus propias fechas.
            AplicarTipo();
            abm_->DisplayFields();
        }
        ERP_MANEJAR(QStringLiteral("frmChequesUp.Form_Activate"))
    }
    return r;
}

// Does nothing while clase_ is null. The widths are set after loading, since the load is what
// fills the grid.
void FrmChequesUp::CargarGrilla() {
    if (!clase_) return;
    static_cast<ClsChequesUp*>(clase_.get())->Cargar_Grilla(*grilla_, estadoGrilla_);
    AnchosGrilla(true);
}

void FrmChequesUp::AnchosGrilla(bool recarga) {
    FrmMantenimiento::AnchosGrilla(recarga);
    // The definition gives four widths, so the sixth column gets its own here, and just when the
    // grid has it.
    if (grilla_->Cols() > 5) grilla_->SetColWidth(5, 300);
}

// Resetting buscado_ first makes a row picked in the grid show its receipt and payment order, even
// if it is the cheque that was searched for before.
void FrmChequesUp::FilaElegida() {
    buscado_ = 0;
    MostrarRecorrido();
}

void FrmChequesUp::MostrarRecorrido() {
    // Clearing before the checks means that each early return, with no row or with a null or zero
    // id, leaves the boxes blank and not with the previous cheque's data.
    for (QLineEdit* t : {ingreso_, egreso_, banco_}) t->clear();
    if (!clase_ || clase_->rsEOF()) return;
    const QVariant id = clase_->Campos(QStringLiteral("CarteraChequeId"));
    if (id.isNull() || id.toLongLong() == 0) return;
    const ClsChequesUp::Recorrido r = ClsChequesUp::LeerRecorrido(id.toLongLong());
    // El hallado con "B&uscar" se muestra como lo muestra la búsqueda (la parte o, sin parte, el
    // encabezado del comprobante); los demás, el recibo con que entró y la orden con que salió.
    const bool hallado = buscado_ != 0 && buscado_ == id.toLongLong();
    ingreso_->setText(hallado ? r.ingreso : r.ingresoRecibo);
    egreso_->setText(hallado ? r.egreso : r.egresoOrden);
    banco_->setText(r.banco);
}

// The box is located by its field name, so moving "Importe" within the definition does not affect
// it. A null amount leaves the text the controller wrote.
void FrmChequesUp::MostrarImporte() {
    if (!clase_) return;
    for (QLineEdit* t : form_.TxtData)
        if (t && t->property("dataField").toString().compare(QLatin1String("Importe"), Qt::CaseInsensitive) == 0) {
            const QVariant v = clase_->Campos(QStringLiteral("Importe"));
            if (!v.isNull()) t->setText(Formato::Numero(Importe::Desde(v)));
        }
}

// The right is demanded before anything is read or written. Row 0 is the heading, and a row whose
// first column is not a nonzero number is ignored.
void FrmChequesUp::CambiarEstadoFila(int tecla) {
    basUsuarios::ExigirDerecho(QStringLiteral("cambiar el estado del cheque"), this);
    const int fila = grilla_->Row();
    if (fila <= 0 || fila >= grilla_->Rows() || !clase_) return;
    bool ok = false;
    const qint64 id = grilla_->TextMatrix(fila, 0).trimmed().toLongLong(&ok);
    if (!ok || id == 0) return;
    // F1 gives 1 and F2 gives 2; any other key gives 9, so callers must pass just the three keys,
    // as Qt codes.
    const int estado = tecla == Qt::Key_F1 ? 1 : tecla == Qt::Key_F2 ? 2 : 9;
    // The last column is rewritten only when the update reports success. The grid is not reloaded,
    // so the row keeps its place until the next load, whatever filter is set.
    if (static_cast<ClsChequesUp*>(clase_.get())->ActualizarEstado(id, estado))
        grilla_->SetTextMatrix(fila, grilla_->Cols() - 1, QString::number(estado));
}

void FrmChequesUp::AbrirBusqueda(int indice, const QString&) {
    // La cuenta bancaria de un cheque propio: id en TxtAux1, imputación en TxtAux2, nombre en el
    // cuadro, próximo número en TxtAux3. La tecla no se escribe.
    QLineEdit* cuadro = form_.TxtBuscar.at(size_t(indice));
    ClsCheques().FindCuentaBancaria(form_.TxtAux1, form_.TxtAux2, cuadro, txtAux3_, QStringLiteral(" "));
    // A zero or non-numeric id becomes an empty box, so that no account chosen reads as no value.
    // TxtAux1 is shared: DespuesDePulsar reads the id of the found cheque from it.
    if (form_.TxtAux1->text().trimmed().toLongLong() == 0) form_.TxtAux1->clear();
}

void FrmChequesUp::DespuesDePulsar(int indice) {
    // "B&uscar": el cheque hallado con su recorrido como lo muestra la búsqueda (la parte o, sin
    // parte, el encabezado del comprobante); una grabación buena recarga la grilla.
    if (indice == 3 && clase_ && !form_.TxtAux1->text().trimmed().isEmpty()) {
        // Stored before the call because MostrarRecorrido compares the row's id with it to choose
        // the wording.
        buscado_ = form_.TxtAux1->text().trimmed().toLongLong();
        MostrarRecorrido();
    }
    // Being back in consultation after button 0 is how a completed save is recognised; while still
    // editing, the grid is left as it was.
    if (indice == 0 && abm_->Consultando()) CargarGrilla();
}
