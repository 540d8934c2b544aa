/*
 * Builds and drives the VAT voucher entry screen shared by the menu window and the cash window,
 * told apart by menu_. Ligar creates mobjRecurso, the current row, and binds it to the controller;
 * until it sets ligada_, leaving a field or searching has no effect. A bound field that loses
 * focus goes through AlDejar to the controller and then to ImporteDejado, which recalculates the
 * dependent amounts. Boxes the controller does not bind are handled by eventFilter, which writes
 * to the row itself. In the other direction, the controller's Display signal leads to Mostrada,
 * which refills those unbound boxes from the row.
 */
#include "vat/FrmIVAComun.h"
#include "clients/clsClientes.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "ledger/ClsPlanCuentas.h"
#include "treasury/clsCajas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Positions and sizes in this screen are written in twips and become pixels only here.
int PxIva(int twips) { return FormularioABM::Px(twips); }

constexpr int AnchoMarcoIva = 11280;
constexpr int AltoTotalesIva = 4620;
// The tag text is also read by AlDejar: a leading N means the figure is checked, and the ending
// ",2)" or ",4)" decides how the row's value is written back after a rejection. Changing the
// decimals here therefore changes that path too.
const QString TagImporteIva = QStringLiteral("N(-9,2)");
const QString TagAlicuotaIva = QStringLiteral("N(3,4)");

// Los cuadros de importe (los que recalculan el Total al dejarlos).
bool EsImporteIva(int i) {
    using F = FrmIVAComun;
    // Rate boxes are left out because a rate alone does not alter the total. TxtTotal is in, so a
    // total typed by hand is replaced by the calculated one when the box is left.
    switch (i) {
    case F::TxtRIngBrutos: case F::TxtRGanancias: case F::TxtExento: case F::TxtNoGravado: case F::TxtMonotributo:
    case F::TxtGravado: case F::TxtRIVA: case F::TxtIVAInsc: case F::TxtIVANoInsc: case F::TxtPercepIVA:
    case F::TxtImpInterno: case F::TxtPercepIB: case F::TxtPrecio: case F::TxtTotal: case F::TxtIVADif:
        return true;
    default:
        return false;
    }
}

// Por qué no se toma la cifra escrita en un cuadro numérico (vacío: se toma): la lectura común de
// una cifra escrita, toda ella. Una pegada de otro teclado ("１２３", "١٢٣") no es un número, y sin
// este aviso el cuadro se leería 0 y la fila se grabaría sin importes; tampoco entra un número que
// un importe no puede tener, ni el que quedó corto (veinte cifras escritas en un cuadro de nueve).
QString RechazoCifraIva(const QLineEdit* t, bool importe) {
    // The flag only changes the subject of the message, between an amount and a plain number.
    return basFunciones::RechazoCifraCaja(t, importe ? QStringLiteral("El importe") : QStringLiteral("El número"));
}

void FondoIva(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

} // namespace

// With menu true the window gets the extra header row, an editable point of sale and no
// second-rate subtotals; with false it gets those subtotals and the rate lists. Nothing is bound
// to a row yet: that waits for Ligar, after the first show.
FrmIVAComun::FrmIVAComun(bool menu, QWidget* padre)
    : QWidget(padre), menu_(menu), form_(this, menu ? QStringLiteral("FrmIVAABM") : QStringLiteral("frmIVA")) {
    setObjectName(menu ? QStringLiteral("FrmIVAABM") : QStringLiteral("FrmIVA"));
    setWindowTitle(QStringLiteral("Carga de Comprobantes de IVA"));
    // Closing the window deletes it together with mobjRecurso and any rows still held there, so a
    // pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    form_.Auxiliares();
    // Hidden boxes that the search functions take as places to write their results; BuscarParte
    // uses the first, BuscarCuenta both.
    aux3_ = new QLineEdit(this);
    aux3_->hide();
    aux4_ = new QLineEdit(this);
    aux4_->hide();

    // Orden de navegación y estado.
    form_.Estado(120, 0, AnchoMarcoIva);

    // ---- encabezado
    const int altoEncabezado = menu ? 2640 : 2040;
    // The header is 600 twips taller in the menu window to make room for the row at 1900 that only
    // it has.
    form_.Marco(0, 120, 560, AnchoMarcoIva, altoEncabezado, nullptr, QStringLiteral("Datos del Titular del Comprobante"));
    QWidget* enc = form_.FraData[0];
    // Creates a search box that the controller does not bind. The object name TxtBuscar is how
    // eventFilter recognises it, and the Index property tells TeclaBusqueda which search to start,
    // so both must stay in step with those methods.
    auto busqueda = [&](int indice, QWidget* marco, const QString& rotulo, int izq, int arriba, int ancho) {
        auto* t = new QLineEdit(marco);
        t->setObjectName(QStringLiteral("TxtBuscar"));
        t->setProperty("Index", indice);
        t->setGeometry(PxIva(izq), PxIva(arriba), PxIva(ancho), PxIva(form_.altoControl));
        t->installEventFilter(this);
        if (!rotulo.isEmpty()) {
            auto* l = new QLabel(rotulo, marco);
            l->setObjectName(QStringLiteral("lblData"));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The label ends 60 twips before its box and never starts left of 60. For a box at
            // 1500 it runs from 60 with width 1380, ending at 1440; for one at 2300 it starts at
            // 640 with the full 1600, ending at 2240.
            l->setGeometry(PxIva(std::max(60, izq - 1660)), PxIva(arriba), PxIva(std::min(1600, izq - 120)), PxIva(form_.altoControl));
            l->setBuddy(t);
            form_.lblData.push_back(l);
        }
        // The BusComprobanteCaja slot is filled only in the menu window, which is why
        // LimpiarSueltos tests the pointers before using them.
        buscar_[size_t(indice)] = t;
        return t;
    };
    busqueda(BusParteNro, enc, QStringLiteral("Titular"), 1500, 300, 1000);
    busqueda(BusParteNombre, enc, QString(), 2580, 300, 4400);
    // The second text of an entry is the row column it is bound to; the last number is the index
    // by which Txt finds the box. The letter, point of sale and number share one caption, so the
    // last two have none of their own and Rotulo finds nothing for them.
    form_.Agregar({
        {QStringLiteral("CUIT"), Control::Texto, QStringLiteral("CUIT"), QStringLiteral("C(13)"), 0, 1500, 700, 1500, TxtCuit},
        {QStringLiteral("Ing.Br"), Control::Texto, QStringLiteral("IngBrutos"), QString(), 0, 3900, 700, 1500, TxtIngBrutos},
        {QStringLiteral("Tipo Comprobante"), Control::Combo, QStringLiteral("TipoComprobanteId"), QString(), 0, 7300, 700, 3500},
        {QStringLiteral("Nro"), Control::Texto, QStringLiteral("Letra"), QStringLiteral("C(1)"), 0, 1500, 1100, 400, TxtLetra},
        {QString(), Control::Texto, QStringLiteral("Prefijo"), QStringLiteral("N(4,0)"), 0, 1950, 1100, 700, TxtPrefijo},
        {QString(), Control::Texto, QStringLiteral("Nro"), QStringLiteral("N(8,0)"), 0, 2700, 1100, 1200, TxtNro},
        {QStringLiteral("Fecha"), Control::Fecha, QStringLiteral("Fecha"), QString(), 0, 4800, 1100, 1500},
        {QStringLiteral("Mes IVA"), Control::Fecha, QStringLiteral("DDJJ"), QString(), 0, 7300, 1100, 1300},
    });
    busqueda(BusCuentaCodigo, enc, QStringLiteral("Cuenta"), 1500, 1500, 1500);
    busqueda(BusCuentaNombre, enc, QString(), 3080, 1500, 4400);
    // Only the display is limited to month and year; the control still holds a full date with a
    // day.
    DtpMes()->setDisplayFormat(Formato::MesAnio);
    if (menu) {
        busqueda(BusComprobanteCaja, enc, QStringLiteral("Comprobante Afectado"), 2300, 1900, 3600);
        // F.Carga is the third date field declared and is later reached as DTPData.at(2), so a
        // date field added ahead of it would shift that index.
        form_.Agregar({
            {QStringLiteral("Asiento"), Control::Texto, QStringLiteral("NroAsiento"), QStringLiteral("N(8,0)"), 0, 7300, 1900, 1300, TxtAsiento},
            {QStringLiteral("F.Carga"), Control::Fecha, QStringLiteral("FCarga"), QString(), 0, 9500, 1900, 1400},
        });
    }

    // ---- totales: dos columnas de renglones (rótulo, alícuota, "%", importe)
    const int arribaTotales = 560 + altoEncabezado + 60;
    // The top follows the header height: 560 + 2640 + 60 = 3260 in the menu window and 2660 in the
    // cash window.
    form_.Marco(1, 120, arribaTotales, AnchoMarcoIva, AltoTotalesIva, nullptr, QStringLiteral("Datos de Totales del Comprobante"));
    // Rows are 380 twips apart starting at 300, so row 10 sits at 4100, inside the 4620 of the
    // frame.
    auto fila = [](int n) { return 300 + n * 380; };
    // Adds one line of the left column. When there is a rate, the caption belongs to the rate box
    // and the amount has none, so Rotulo must be asked with the rate box; without a rate, the
    // caption belongs to the amount and indicePje is ignored.
    auto renglon = [&](int n, const QString& rotulo, const QString& columnaPje, int indicePje, const QString& columna, int indice) {
        if (!columnaPje.isEmpty()) {
            form_.Agregar({rotulo, Control::Texto, columnaPje, TagAlicuotaIva, 1, 3000, fila(n), 700, indicePje});
            // The percent label is named after the index of the amount, not of the rate, so that
            // Etiqueta can find it again when an option changes its text.
            form_.Agregar({QStringLiteral("%"), Control::Etiqueta, QStringLiteral("lblPje%1").arg(indice), QString(), 1, 3730, fila(n), 300});
            form_.Agregar({QString(), Control::Texto, columna, TagImporteIva, 1, 4100, fila(n), 1500, indice});
        } else {
            form_.Agregar({rotulo, Control::Texto, columna, TagImporteIva, 1, 4100, fila(n), 1500, indice});
        }
    };
    renglon(0, QStringLiteral("Retención Ingresos Brutos"), QStringLiteral("RIngBrutosPje"), TxtRIngBrutosPje, QStringLiteral("RIngBrutos"), TxtRIngBrutos);
    renglon(1, QStringLiteral("Retención Ganancias"), QStringLiteral("RGananciasPje"), TxtRGananciasPje, QStringLiteral("RGanancias"), TxtRGanancias);
    renglon(2, QStringLiteral("Exento"), QString(), 0, QStringLiteral("Exento"), TxtExento);
    renglon(3, QStringLiteral("No Gravado"), QString(), 0, QStringLiteral("NoGravado"), TxtNoGravado);
    renglon(4, QStringLiteral("Monotributo"), QString(), 0, QStringLiteral("Monotributo"), TxtMonotributo);
    renglon(5, QStringLiteral("Gravado"), QString(), 0, QStringLiteral("Gravado"), TxtGravado);
    renglon(6, QStringLiteral("Retención IVA"), QStringLiteral("RIVAPje"), TxtRIVAPje, QStringLiteral("RIVA"), TxtRIVA);
    renglon(7, QStringLiteral("IVA Inscripto"), QStringLiteral("IVAInscPje"), TxtIVAInscPje, QStringLiteral("IVAInsc"), TxtIVAInsc);
    renglon(8, QStringLiteral("IVA No Inscripto"), QStringLiteral("IVANoInscPje"), TxtIVANoInscPje, QStringLiteral("IVANoInsc"), TxtIVANoInsc);
    const int der = 9600;
    auto derecha = [&](int n, const QString& rotulo, const QString& columna, int indice) {
        form_.Agregar({rotulo, Control::Texto, columna, TagImporteIva, 1, der, fila(n), 1500, indice});
    };
    derecha(0, QStringLiteral("IVA Percep. "), QStringLiteral("PercepIVA"), TxtPercepIVA);
    derecha(1, QStringLiteral("Impuesto Interno"), QStringLiteral("ImpInterno"), TxtImpInterno);
    derecha(2, menu ? QStringLiteral("Ing.Brutos Percep. Córdoba") : QStringLiteral("Ing.Brutos Percep. Córdoba "),
            QStringLiteral("PercepIB"), TxtPercepIB);
    derecha(3, QStringLiteral("Ing.Brutos Percep. Otras Provincias"), QStringLiteral("Precio"), TxtPrecio);
    derecha(4, QStringLiteral("Total"), QStringLiteral("Total"), TxtTotal);
    // La segunda alícuota: en la ventana de caja, base (sin ligar), alícuota, IVA, subtotal y total
    // del comprobante; en la del menú, alícuota e IVA ligados bajo "IVA Diferencial".
    form_.Agregar({menu ? QStringLiteral("IVA Diferencial") : QStringLiteral("%"), Control::Texto, QStringLiteral("IVADifPje"),
                   TagAlicuotaIva, 1, 8700, fila(6), 700, TxtIVADifPje});
    form_.Agregar({QString(), Control::Texto, QStringLiteral("IVADif"), TagImporteIva, 1, der, fila(6), 1500, TxtIVADif});
    form_.Agregar({QStringLiteral("CAI"), Control::Texto, QStringLiteral("CAI"), QString(), 1, 8100, fila(9), 3000, TxtCAI});
    form_.Agregar({QStringLiteral("Litros"), Control::Texto, QStringLiteral("Litros"), QStringLiteral("N(9,4)"), 1, 4100, fila(9), 1500, TxtLitros});
    // Creates a box with no column behind it. Whatever is typed reaches the row only through the
    // focus-out branch of eventFilter, hence the filter installed here.
    auto suelto = [&](QWidget* marco, const QString& rotulo, int izq, int arriba, int ancho) {
        auto* t = new QLineEdit(marco);
        t->setObjectName(QStringLiteral("Txta"));
        t->setGeometry(PxIva(izq), PxIva(arriba), PxIva(ancho), PxIva(form_.altoControl));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->installEventFilter(this);
        if (!rotulo.isEmpty()) {
            auto* l = new QLabel(rotulo, marco);
            l->setObjectName(QStringLiteral("lblData"));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setGeometry(PxIva(izq - 1660), PxIva(arriba), PxIva(1600), PxIva(form_.altoControl));
            l->setBuddy(t);
            form_.lblData.push_back(l);
        }
        return t;
    };
    QWidget* tot = form_.FraData[1];
    txta_[0] = suelto(tot, QStringLiteral("Gravado Otra Alicuota"), der, fila(5), 1500);
    txta_[1] = suelto(tot, QString(), der, fila(7), 1500);
    txta_[2] = suelto(tot, QStringLiteral("Total Comprobante"), der, fila(8), 1500);
    for (int i = 0; i < 3; ++i) txta_[size_t(i)]->setProperty("Index", i);
    // La base de la otra alícuota se escribe por la edición común de las cifras (se lee entera al
    // dejarla); el subtotal y el total los escribe la ventana.
    txta_[0]->setProperty("Tag", TagImporteIva);
    // Installed after the filter set in suelto; eventFilter counts on the common edit having
    // already read the text when focus leaves.
    basFunciones::InstalarEdicion(txta_[0]);
    // RecalcularTotal fills these two, so typing in them would be overwritten.
    for (int i : {1, 2}) txta_[size_t(i)]->setReadOnly(true);
    if (menu)
        for (QLineEdit* t : txta_) {
            // Hidden rather than not created: LimpiarSueltos clears the three boxes in both
            // windows without testing for null.
            t->hide();
            if (QLabel* l = Rotulo(t)) l->hide();
        }
    // One box with a role set by options: it holds the affected voucher's text, or a price per
    // litre that goes to PrecioComb or, in the cash window with its own option, to Comprobante. It
    // is renamed just below so that it does not pass for one of the Txta boxes.
    txtComprobante_ = suelto(tot, QStringLiteral("Comprobante Afectado"), 4100, fila(10), 3000);
    txtComprobante_->setObjectName(QStringLiteral("TxtComprobante"));
    txtComprobante_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form_.Agregar({
        {QStringLiteral("Canje"), Control::Casilla, QStringLiteral("Cereales"), QString(), 1, 8100, fila(10), 1200},
        {QStringLiteral("Bienes de Uso"), Control::Casilla, QStringLiteral("BienUso"), QString(), 1, 9400, fila(10), 1700},
    });

    // ---- botones: la fila del controlador y el propio (10)
    const int arribaBotones = arribaTotales + AltoTotalesIva + 60;
    form_.BotonesABM(120, arribaBotones, 1000);
    // Index 10 is what the derived windows receive in Pulsado for their own button; its meaning
    // depends on the window, deletion in the menu one and acceptance in the cash one.
    form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), 10, menu ? QStringLiteral("Anular") : QStringLiteral("Aceptar Comprobante"),
                form_.fraABM, 0, 0, 0, 0);
    // "&Borrar" y "&Consultar" no se usan; el botón propio va a la derecha de la fila.
    form_.fraABM->setGeometry(PxIva(120), PxIva(arribaBotones), PxIva(AnchoMarcoIva), PxIva(555));
    // Placed from the right edge: it starts at 9030 and ends at 11130, 150 twips short of the
    // frame.
    Boton(10)->setGeometry(PxIva(AnchoMarcoIva - 2250), PxIva(90), PxIva(2100), PxIva(375));
    Boton(2)->hide();
    Boton(9)->hide();

    // ---- rótulos de la instalación
    const bool canje = Opcion(QStringLiteral("OpcionIVACanjeYBienesUso"));
    // Without the option the checkboxes are only hidden; they stay bound, and code that sets them
    // goes on working.
    ChkCanje()->setVisible(canje);
    ChkBienUso()->setVisible(canje);
    if (!Opcion(QStringLiteral("OpcionIVAComprobanteAfectado"))) {
        if (QLabel* l = Rotulo(txtComprobante_)) l->setText(QStringLiteral("Precio x Litro"));
        // "Precio x Litro" es un precio unitario (cuatro decimales, como PrecioComb): lo edita la edición
        // común de las cifras, que lo lee entero al dejarlo.
        txtComprobante_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtComprobante_->setProperty("Tag", QStringLiteral("N(-14,4)"));
        basFunciones::InstalarEdicion(txtComprobante_);
    } else {
        // "Comprobante Afectado" nombra el comprobante ("FACTURA A 3-1200"): un texto de hasta 50 letras
        // (el largo de Comprobante).
        txtComprobante_->setMaxLength(50);
    }
    // Only a caption changes, on a different control in each window; the column behind it stays
    // the same.
    if (Opcion(QStringLiteral("OpcionIVAImpuestoDebitosCreditos"))) {
        if (menu) {
            if (QLabel* l = Rotulo(Txt(TxtIVADifPje))) l->setText(QStringLiteral("Imp.Deb/Cred"));
        } else if (QLabel* l = Etiqueta(QStringLiteral("lblPje%1").arg(TxtRGanancias))) {
            l->setText(QStringLiteral("Imp.Deb/Cred"));
        }
    }
    // The second gross income perception box is hidden with its caption but remains bound, so
    // Mostrada can still go over it.
    if (Opcion(QStringLiteral("OpcionIVAPercepcionIBUnica"))) {
        if (QLabel* l = Rotulo(Txt(TxtPercepIB))) l->setText(QStringLiteral("Ing.Brutos Percep."));
        Txt(TxtPrecio)->hide();
        if (QLabel* l = Rotulo(Txt(TxtPrecio))) l->hide();
    }
    form_.AjustarEtiquetas();
    // In the cash window the point of sale comes from the cash voucher and is not typed here.
    Txt(TxtPrefijo)->setEnabled(menu);

    // Tipos de comprobante por nombre (el dato del ítem es el id).
    basFunciones::Sn_CargarCombo(*CmbTipo(), basConexiones::GetRs(QStringLiteral("SELECT TipoComprobanteId, Nombre FROM TiposComprobantes ORDER BY Nombre")));
    // Leaves no type selected, so the list does not suggest a type that the row does not have.
    CmbTipo()->setCurrentIndex(-1);

    abm_ = std::make_unique<clsABM>();
    // Hooks the focus-out of bound fields to AlDejar, which decides whether the controller gets to
    // store the value.
    form_.alDejar = [this](const QString& grupo, int i) { AlDejar(grupo, i); };
    // Pulsado is virtual, so the click reaches the derived window. Errors are caught here because
    // an exception must not escape into the Qt event loop.
    form_.Conectar(*abm_, [this](int i) {
        try { Pulsado(i); }
        ERP_MANEJAR(form_.nombre + QStringLiteral(".cmdAbm_Click"))
    });
    // Las alícuotas de la ventana de caja abren su lista con cualquier tecla (el filtro propio va
    // después del del controlador: corre primero).
    if (!menu) {
        Txt(TxtIVAInscPje)->installEventFilter(this);
        Txt(TxtIVADifPje)->installEventFilter(this);
    }
    // The same signal serves every row change the controller displays, so the unbound boxes cannot
    // be left showing the previous row.
    connect(abm_.get(), &clsABM::Display, this, [this] {
        try { Mostrada(); }
        ERP_MANEJAR(form_.nombre + QStringLiteral(".Display"))
    });
    // The extra 240 is the 120 margin on each side. The height comes to 8640 twips in the menu
    // window and 8040 in the cash one.
    setFixedSize(PxIva(AnchoMarcoIva + 240), PxIva(arribaBotones + 700));
}

FrmIVAComun::~FrmIVAComun() {
    // El controlador se va antes que la clase que tiene ligada.
    abm_.reset();
}

// Finds a caption through its buddy link, and returns null when the control has none, as with the
// amount boxes that sit beside a rate. Callers have to test the result.
QLabel* FrmIVAComun::Rotulo(QWidget* control) const {
    for (QLabel* l : form_.lblData)
        if (l && l->buddy() == control) return l;
    return nullptr;
}

// Searches by object name. Captions created here share the name lblData, so this is useful only
// for labels given a name of their own, such as the percent ones.
QLabel* FrmIVAComun::Etiqueta(const QString& nombre) const {
    for (QLabel* l : form_.lblData)
        if (l && l->objectName() == nombre) return l;
    return nullptr;
}

void FrmIVAComun::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try {
        if (activada_) return;
        // Set before PrimeraActivacion runs, so showing the window again, or a failure in the
        // middle, does not start the first activation a second time.
        activada_ = true;
        basGeneral::CentrarFormulario(this, 0, 0);
        PrimeraActivacion();
    }
    ERP_MANEJAR(form_.nombre + QStringLiteral(".Form_Activate"))
}

// Can be called more than once: the row object is created only the first time and reused later, so
// binding again does not replace it.
void FrmIVAComun::Ligar() {
    if (!mobjRecurso) mobjRecurso = std::make_unique<clsIVA>();
    QComboBox* orden = form_.cmbOrden;
    // The order list is filled once; on later calls the order chosen by the user is kept and
    // passed to the controller.
    if (orden->count() == 0) {
        orden->addItem(mobjRecurso->CampoNombre());
        orden->addItem(mobjRecurso->campoid());
        orden->setCurrentIndex(0);
    }
    abm_->Parameters(this, mobjRecurso.get(), QStringLiteral("IVA"), form_, true, false, false);
    abm_->KeyFieldsName({orden->currentText()});
    abm_->SetOrden(orden->currentText());
    // From here on, leaving fields and searching take effect. It comes last because those paths
    // use the controller and the row.
    ligada_ = true;
}

// Goes to the controller without passing through Pulsado, so derived windows can call it from
// inside their own handling of the same button. The local copy keeps the caller's index out of the
// controller's reach.
void FrmIVAComun::PulsarControlador(int indice) {
    int i = indice;
    abm_->cmdABMClick(i);
}

// ---- reglas de los campos

Importe FrmIVAComun::NumeroDe(const QLineEdit* t) { return Formato::LeerCifra(t->text()).valor; }

// Also the way back after a rejected price: eventFilter calls it to replace the text with what the
// row holds.
void FrmIVAComun::MostrarPrecioLitro() {
    if (!mobjRecurso) return;
    if (Opcion(QStringLiteral("OpcionIVAComprobanteAfectado")))
        txtComprobante_->setText(mobjRecurso->Campos(QStringLiteral("Comprobante")).toString().trimmed());
    else
        txtComprobante_->setText(Importe::Desde(mobjRecurso->Campos(QStringLiteral("PrecioComb"))).Texto(2));
}

// The box shows the value rounded to two decimals while the row takes it as given: 1234.567 shows
// as 1,234.57 and is stored as 1234.567. Needs mobjRecurso to exist, since there is no check here.
void FrmIVAComun::EscribirImporte(int indice, const Importe& valor) {
    Txt(indice)->setText(valor.Redondear(2).Formato());
    mobjRecurso->SetCampos(Txt(indice)->property("dataField").toString(), QVariant::fromValue(valor));
}

// The steps are ordered so that bad input never reaches the row: first the CUIT, then the numeric
// check, then the checkboxes, and only after that the controller and the recalculation.
void FrmIVAComun::AlDejar(const QString& grupo, int indice) {
    if (!mobjRecurso || !ligada_) return;
    if (grupo == QLatin1String("txt") && indice == TxtCuit) {
        QLineEdit* t = Txt(TxtCuit);
        // A blank CUIT is accepted at this point; an invalid one is cleared before the controller
        // sees the box.
        if (!t->text().trimmed().isEmpty() && !basFunciones::ValidarCuit(t->text().trimmed())) {
            t->clear();
            Dialogos::Mensaje(QStringLiteral("CUIT mal ingresado"), Dialogos::Informacion);
        }
    }
    if (grupo == QLatin1String("txt")) {
        QLineEdit* t = Txt(indice);
        const QString tag = t->property("Tag").toString();
        // Text fields skip this check, as only tags starting with N describe a figure.
        const QString rechazo = tag.startsWith(QLatin1Char('N')) ? RechazoCifraIva(t, tag.endsWith(QLatin1String(",2)"))) : QString();
        if (!rechazo.isEmpty()) {
            // La fila se queda con lo que tenía y el cuadro lo vuelve a mostrar.
            // Como la ventana escribe cada cuadro: importes "1,234.50", alícuotas "21.00", números tal cual.
            const QVariant v = mobjRecurso->Campos(t->property("dataField").toString());
            t->setText(v.isNull()                            ? QString()
                       : tag.endsWith(QLatin1String(",2)")) ? Importe::Desde(v).Redondear(2).Formato()
                       : tag.endsWith(QLatin1String(",4)")) ? Importe::Desde(v).Texto(2)
                                                             : Formato::Texto(v));
            Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
            return;
        }
    }
    // Without the option, ticking this box changes nothing in the row.
    if (grupo == QLatin1String("chk") && indice == 1 && !Opcion(QStringLiteral("OpcionIVAMarcaBienesUso"))) return;
    if (grupo == QLatin1String("chk")) {
        // Casillas de sí/no: true o false, no 1 o 0.
        QCheckBox* k = form_.ChkData.at(size_t(indice));
        mobjRecurso->SetCampos(k->property("dataField").toString(), k->isChecked());
        return;
    }
    // The controller runs before ImporteDejado because the total is calculated from the row, not
    // from the boxes.
    abm_->DataLostFocus(grupo, indice);
    if (grupo == QLatin1String("txt")) ImporteDejado(indice);
}

// Updates what depends on the field just left. The second-rate steps belong to the cash window; in
// the menu window that rate and its VAT are independent figures.
void FrmIVAComun::ImporteDejado(int indice) {
    if (indice == TxtGravado) {
        const Importe pje = NumeroDe(Txt(TxtIVAInscPje));
        // For example, 1000 taxed at 21 gives 210.00. With a zero or blank rate the VAT already in
        // the box is kept.
        if (!pje.EsCero()) EscribirImporte(TxtIVAInsc, Importe::Proporcion(NumeroDe(Txt(TxtGravado)), pje, Importe(100), 2));
    }
    if (!menu_ && indice == TxtIVADifPje) SegundaAlicuota(false);
    // Gives the subtotal and total a starting zero when the second VAT was typed first;
    // RecalcularTotal replaces it once there is also a base.
    if (!menu_ && indice == TxtIVADif && Txta(1)->text().trimmed().isEmpty()) {
        Txta(1)->setText(QStringLiteral("0"));
        Txta(2)->setText(QStringLiteral("0"));
    }
    if (EsImporteIva(indice)) RecalcularTotal();
}

// Calculates the VAT of the second rate from its unbound base: 1000 at 10.5 gives 105.00.
// desdeBase says which box was left, the base or the rate, and that decides whether a VAT amount
// already present may be overwritten.
void FrmIVAComun::SegundaAlicuota(bool desdeBase) {
    const Importe pje = NumeroDe(Txt(TxtIVADifPje));
    const QString base = Txta(0)->text().trimmed();
    // Without a base there is nothing to calculate. A zero rate with a base stops only when coming
    // from the base; when the rate itself was left, the calculation goes on and sets the VAT to
    // zero.
    if (pje.EsCero() || base.isEmpty()) {
        if (desdeBase || base.isEmpty()) return;
    }
    // A changed rate always recalculates the VAT. A changed base does so only if the VAT box is
    // blank; otherwise the amount shown is kept and copied to the row.
    if (!desdeBase || Txt(TxtIVADif)->text().trimmed().isEmpty())
        EscribirImporte(TxtIVADif, Importe::Proporcion(NumeroDe(Txta(0)), pje, Importe(100), 2));
    else
        mobjRecurso->SetCampos(QStringLiteral("IVADif"), QVariant::fromValue(NumeroDe(Txt(TxtIVADif))));
    RecalcularTotal();
}

// Stops at the first failed check, shows its message and returns false, so the user sees one
// problem at a time. conTipo false leaves out the voucher type check.
bool FrmIVAComun::ControlarComprobante(bool conTipo) {
    clsIVA& r = *mobjRecurso;
    // A missing letter becomes empty text and a missing point of sale becomes 0. Neither is a
    // reason to reject, and both stay in the row even if a later check fails.
    if (r.Campos(QStringLiteral("Letra")).isNull()) r.SetCampos(QStringLiteral("Letra"), QString());
    if (clsIVA::EnteroDe(r.Campos(QStringLiteral("Prefijo"))) == 0) r.SetCampos(QStringLiteral("Prefijo"), 0);
    const auto rechazo = [](const QString& texto, int icono = Dialogos::Aceptar) {
        Dialogos::Mensaje(texto, icono);
        return false;
    };
    if (clsIVA::EnteroDe(r.Campos(QStringLiteral("Nro"))) == 0) return rechazo(QStringLiteral("Debe Ingresar el número del comprobante"));
    if (conTipo && clsIVA::EnteroDe(r.Campos(QStringLiteral("TipoComprobanteId"))) == 0)
        return rechazo(QStringLiteral("Debe Ingresar el tipo de comprobante"));
    if (!clsIVA::FechaDe(r.Campos(QStringLiteral("fecha"))).isValid()) return rechazo(QStringLiteral("Debe Ingresar la fecha del comprobante"));
    // The closed-month query needs a valid month, so the missing one is rejected first.
    const QDate ddjj = clsIVA::FechaDe(r.Campos(QStringLiteral("DDJJ")));
    if (!ddjj.isValid()) return rechazo(QStringLiteral("Debe Ingresar el mes de IVA del comprobante"));
    if (clsIVA::MesCerrado(ddjj))
        return rechazo(QStringLiteral("No se puede agregar el comprobante porque la Declaración Jurada de IVA de este mes ya fue cerrada"),
                       Dialogos::Informacion);
    return true;
}

// The party is taken from the row but the CUIT from the box. Unlike AlDejar, which lets a blank
// CUIT go by, this passes the blank to ValidarCuit as well.
bool FrmIVAComun::ControlarCuit() {
    // Solo sin parte elegida (ClienteId vacío) el CUIT escrito es el del comprobante; la parte 0
    // escrita a mano es el comprobante sin parte del padrón, que se graba con lo que tenga.
    if (!mobjRecurso->Campos(QStringLiteral("ClienteId")).isNull() || basFunciones::ValidarCuit(Txt(TxtCuit)->text().trimmed()))
        return true;
    Dialogos::Mensaje(QStringLiteral("CUIT mal ingresado"), Dialogos::Informacion);
    return false;
}

void FrmIVAComun::MostrarTipo(qint64 tipoId) { basFunciones::Sn_PosicionarCombo(*CmbTipo(), tipoId); }

// Refreshes the total box in both windows and, in the cash window, the two figures of the second
// rate. It expects the row to be up to date already.
void FrmIVAComun::RecalcularTotal() {
    const Importe total = mobjRecurso->CalcularTotal();
    Txt(TxtTotal)->setText(total.Redondear(2).Formato());
    if (menu_) return;
    // Both the base and its VAT must be filled in; otherwise the subtotal and voucher total stay
    // as they are.
    if (!Txta(0)->text().trimmed().isEmpty() && !Txt(TxtIVADif)->text().trimmed().isEmpty()) {
        const Importe base = NumeroDe(Txta(0));
        const Importe subtotal = base + NumeroDe(Txt(TxtIVADif));
        Txta(1)->setText(subtotal.Redondear(2).Formato());
        // With a base of 1000, VAT of 105 and a row total of 1210, the subtotal shows 1,105.00 and
        // the voucher total 2,315.00.
        Txta(2)->setText((subtotal + total).Redondear(2).Formato());
        Txta(0)->setText(base.Redondear(2).Formato());
    }
}

// ---- cuadros sin ligar y búsquedas

bool FrmIVAComun::eventFilter(QObject* obj, QEvent* ev) {
    // Serves the search boxes, the unbound boxes and, in the cash window, the two rate boxes.
    // Returning true swallows the event, while false lets the box handle it as usual.
    auto* t = qobject_cast<QLineEdit*>(obj);
    if (!t) return QWidget::eventFilter(obj, ev);
    try {
        const bool esBusqueda = t->objectName() == QLatin1String("TxtBuscar");
        const bool esAlicuota = !menu_ && (t == Txt(TxtIVAInscPje) || t == Txt(TxtIVADifPje));
        if (ev->type() == QEvent::FocusIn && esBusqueda) FondoIva(t, QColor(239, 239, 241));
        if (ev->type() == QEvent::FocusOut) {
            if (esBusqueda) {
                FondoIva(t, Qt::white);
                // La parte sin registrar: el nombre escrito va a la fila.
                if (t == Buscar(BusParteNombre) && Buscar(BusParteNro)->text().trimmed() == QLatin1String("0") && mobjRecurso &&
                    ligada_ && !t->text().trimmed().isEmpty()) {
                    // Name and party 0 are written together, so the row cannot keep the id of a
                    // party chosen earlier beside a name typed by hand.
                    mobjRecurso->SetCampos(QStringLiteral("Nombre"), t->text());
                    mobjRecurso->SetCampos(QStringLiteral("ClienteId"), 0);
                    Buscar(BusParteNro)->setProperty("Tag", QString());
                    t->setProperty("Tag", QString());
                }
            } else if (t == Txta(0) && mobjRecurso && ligada_) {
                // La edición común ya leyó lo escrito (y lo dijo y volvió a lo que tenía si no se tomaba).
                if (RechazoCifraIva(t, true).isEmpty()) SegundaAlicuota(true);
            } else if (t == txtComprobante_ && mobjRecurso && ligada_) {
                const bool afectado = Opcion(QStringLiteral("OpcionIVAComprobanteAfectado"));
                const bool comprobante = afectado || (!menu_ && Opcion(QStringLiteral("OpcionIVAComprobanteEnPrecioLitro")));
                // El precio por litro se lee entero (la edición común ya leyó lo escrito; lo que puso la
                // ventana también): uno que no es una cifra no se escribe como 0, se dice y la fila queda.
                const QString rechazo = afectado ? QString() : basFunciones::RechazoCifraCaja(t, QStringLiteral("El precio por litro"));
                if (!rechazo.isEmpty()) {
                    MostrarPrecioLitro();
                    Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
                } else if (afectado) {
                    mobjRecurso->SetCampos(QStringLiteral("Comprobante"), t->text());
                } else if (comprobante) {
                    // Con OpcionIVAComprobanteEnPrecioLitro el precio va, en su forma llana, a Comprobante.
                    mobjRecurso->SetCampos(QStringLiteral("Comprobante"), t->text().trimmed().isEmpty() ? QString() : NumeroDe(t).Texto(4));
                } else {
                    mobjRecurso->SetCampos(QStringLiteral("PrecioComb"), NumeroDe(t).Texto(4));
                }
            }
            // The box must still get its own focus-out, or it would go on looking active.
            return false;
        }
        if ((esBusqueda || esAlicuota) && (ev->type() == QEvent::KeyPress || ev->type() == QEvent::MouseButtonDblClick)) {
            // A double click has no key, so it opens the search with a space.
            QString tecla = QStringLiteral(" ");
            if (ev->type() == QEvent::KeyPress) {
                auto* k = static_cast<QKeyEvent*>(ev);
                // Swallowed, so Escape neither starts a search nor reaches the box.
                if (k->key() == Qt::Key_Escape) return true;
                const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
                // Tab, arrows and function keys carry no printable text and pass through, which
                // keeps keyboard navigation working. Enter and Backspace are the exceptions: they
                // open the search with an empty text.
                if (!enter && (k->text().isEmpty() || !k->text().at(0).isPrint()) && k->key() != Qt::Key_Backspace) return false;
                tecla = enter || k->key() == Qt::Key_Backspace ? QString() : k->text();
                // Parte sin registrar: el nombre se escribe libremente.
                if (t == Buscar(BusParteNombre) && Buscar(BusParteNro)->text().trimmed() == QLatin1String("0") && !enter)
                    return false;
            }
            // The typed key becomes the start of the search instead of being inserted in the box,
            // which is why the event is then consumed.
            if (esAlicuota) BuscarAlicuota(t, tecla);
            else TeclaBusqueda(t->property("Index").toInt(), tecla);
            return true;
        }
    }
    ERP_MANEJAR(form_.nombre + QStringLiteral(".TxtBuscar_KeyPress"))
    return QWidget::eventFilter(obj, ev);
}

// Routes a key from a search box to its search. The party boxes are emptied first, and BuscarParte
// puts the row's party back if nothing is chosen; the account and voucher boxes are not emptied
// and need no such restoring.
void FrmIVAComun::TeclaBusqueda(int indice, const QString& tecla) {
    if (!mobjRecurso || !ligada_) return;
    switch (indice) {
    case BusParteNro:
        // A 0 is kept because it marks an unregistered party: if the search is cancelled,
        // BuscarParte has no party to restore and the mark must still be there.
        if (Buscar(BusParteNro)->text().trimmed() != QLatin1String("0")) Buscar(BusParteNro)->clear();
        if (tecla == QLatin1String("0")) {
            // Comprobante sin parte registrada: el nombre se escribe.
            Buscar(BusParteNro)->setText(QStringLiteral("0"));
            Buscar(BusParteNombre)->clear();
            Buscar(BusParteNro)->setProperty("Tag", QString());
            Buscar(BusParteNombre)->setProperty("Tag", QString());
            mobjRecurso->SetCampos(QStringLiteral("ClienteId"), 0);
            // El nombre de la parte elegida antes se va con ella, como de su cuadro.
            mobjRecurso->SetCampos(QStringLiteral("Nombre"), QString());
            return;
        }
        BuscarParte(false, tecla);
        break;
    case BusParteNombre:
        // With 0 in the number box the name was typed by hand, so it is not erased before
        // searching.
        if (Buscar(BusParteNro)->text().trimmed() != QLatin1String("0")) Buscar(BusParteNombre)->clear();
        BuscarParte(true, tecla);
        break;
    case BusCuentaCodigo: BuscarCuenta(false, tecla); break;
    case BusCuentaNombre: BuscarCuenta(true, tecla); break;
    case BusComprobanteCaja: BuscarComprobanteCaja(tecla); break;
    default: break;
    }
}

// The search leaves the chosen id as text in TxtAux1. That box is cleared beforehand so that a
// cancelled search reads as 0 and not as the id from the previous one.
void FrmIVAComun::BuscarParte(bool porNombre, const QString& tecla) {
    clsClientes clientes;
    form_.TxtAux1->clear();
    if (porNombre) clientes.FindNom(form_.TxtAux1, form_.TxtAux2, aux3_, tecla, false);
    else clientes.FindCod(form_.TxtAux1, form_.TxtAux2, aux3_, tecla, false);
    const qint64 id = form_.TxtAux1->text().trimmed().toLongLong();
    if (id == 0) {
        // Sin elegir: los cuadros, que la tecla vació, vuelven a mostrar la parte que la fila tiene.
        const qint64 actual = clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("ClienteId")));
        if (actual != 0) MostrarParte(actual);
        return;
    }
    TomarParte(id);
}

// Only fills the two boxes and does not touch the row. The number shown is NroCtaCte, which is not
// the id; the id is kept in the Tag property. An unknown party leaves the boxes as they were.
void FrmIVAComun::MostrarParte(qint64 clienteId) {
    clsClientes clientes;
    if (!clientes.GetByKey(clienteId)) return;
    Buscar(BusParteNro)->setText(Formato::Texto(clientes.Campos(QStringLiteral("NroCtaCte"))).trimmed());
    Buscar(BusParteNombre)->setText(clientes.Campos(QStringLiteral("Nombre")).toString().trimmed());
    Buscar(BusParteNro)->setProperty("Tag", QString::number(clienteId));
    Buscar(BusParteNombre)->setProperty("Tag", QString::number(clienteId));
}

// Makes the party that of the voucher and copies its data into the row. The id is written before
// the lookup, so a false result means the row has the id but not the name, CUIT or gross income
// number.
bool FrmIVAComun::TomarParte(qint64 clienteId) {
    mobjRecurso->SetCampos(QStringLiteral("ClienteId"), clienteId);
    clsClientes clientes;
    if (!clientes.GetByKey(clienteId)) return false;
    // Must come before the name is stored, since that is read from the box filled here.
    MostrarParte(clienteId);
    // Lo que se ve de la parte es lo que la fila graba (la copia del comprobante en el libro): su nombre,
    // su CUIT y su número de ingresos brutos, este como texto, con sus ceros.
    mobjRecurso->SetCampos(QStringLiteral("Nombre"), Buscar(BusParteNombre)->text());
    EscribirTexto(TxtCuit, clientes.Campos(QStringLiteral("CUIT")).toString().trimmed());
    EscribirTexto(TxtIngBrutos, clientes.Campos(QStringLiteral("IngBrutosNro")).toString().trimmed());
    return true;
}

// Keeps the box and the row equal without converting the text to a number, so leading zeros
// survive.
void FrmIVAComun::EscribirTexto(int indice, const QString& texto) {
    Txt(indice)->setText(texto);
    mobjRecurso->SetCampos(Txt(indice)->property("dataField").toString(), texto);
}

// Works like BuscarParte, with the id in TxtAux1 cleared first. When nothing is chosen, both the
// row and the boxes keep the account they had.
void FrmIVAComun::BuscarCuenta(bool porNombre, const QString& tecla) {
    ClsPlanCuentas plan;
    form_.TxtAux1->clear();
    if (porNombre) plan.FindNom(form_.TxtAux1, form_.TxtAux2, aux3_, aux4_, tecla, QStringLiteral("IVA"));
    else plan.FindCod(form_.TxtAux1, form_.TxtAux2, aux3_, aux4_, tecla, QStringLiteral("IVA"));
    const qint64 id = form_.TxtAux1->text().trimmed().toLongLong();
    if (id == 0) return;
    mobjRecurso->SetCampos(QStringLiteral("CuentaContableId"), id);
    MostrarCuenta(id);
}

// Display only; the caller stores CuentaContableId. An account that is not found leaves the boxes
// unchanged.
void FrmIVAComun::MostrarCuenta(qint64 cuentaId) {
    ClsPlanCuentas plan;
    if (!plan.GetByKey(cuentaId)) return;
    Buscar(BusCuentaCodigo)->setText(plan.Campos(QStringLiteral("Codigo")).toString().trimmed());
    Buscar(BusCuentaNombre)->setText(plan.Campos(QStringLiteral("Nombre")).toString().trimmed());
    Buscar(BusCuentaCodigo)->setProperty("Tag", QString::number(cuentaId));
    Buscar(BusCuentaNombre)->setProperty("Tag", QString::number(cuentaId));
}

// The box itself is handed over as the place where the help list writes the chosen rate. The row
// is not written here; the figure is taken up when the box is left.
void FrmIVAComun::BuscarAlicuota(QLineEdit* cuadro, const QString& tecla) {
    basUsuarios::FijarObjetos({cuadro});
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT ivains, nombre FROM AFIPIVA ORDER BY ivains"), QStringLiteral("Alícuotas de IVA"),
                           QStringLiteral("Alícuota*,Nombre"), QStringLiteral("ivains,nombre"), false, tecla);
    const QString elegida = cuadro->text().trimmed();
    // Brings the rate to the form used in this screen, so 21 becomes 21.00; an empty box stays
    // empty.
    if (!elegida.isEmpty()) cuadro->setText(Importe::DesdeTexto(elegida).Texto(2));
}

// Links the row to a cash voucher and copies its entry number and date. If none is chosen, or it
// cannot be read, the method leaves before changing the row.
void FrmIVAComun::BuscarComprobanteCaja(const QString& tecla) {
    clsCajas cajas;
    form_.TxtAux1->clear();
    cajas.FindAll(form_.TxtAux1, form_.TxtAux2, false, tecla, 0, 0);
    const qint64 id = form_.TxtAux1->text().trimmed().toLongLong();
    if (id == 0 || !cajas.GetByKey(id)) return;
    Buscar(BusComprobanteCaja)->setProperty("Tag", QString::number(id));
    // Stored before asking for the description, because PosicionarTxt is given only the table and
    // column names, not the id.
    mobjRecurso->SetCampos(QStringLiteral("MovCajaId"), id);
    Buscar(BusComprobanteCaja)->setText(mobjRecurso->PosicionarTxt(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId")));
    const QVariant asiento = cajas.Campos(QStringLiteral("AsientoId"));
    Txt(TxtAsiento)->setText(Formato::Texto(asiento));
    mobjRecurso->SetCampos(QStringLiteral("NroAsiento"), asiento);
    const QDate fecha = clsIVA::FechaDe(cajas.Campos(QStringLiteral("fecha")));
    // Without a valid date in the voucher, the loading date already in the row is kept.
    if (fecha.isValid()) {
        form_.DTPData.at(2)->setDate(fecha);
        mobjRecurso->SetCampos(QStringLiteral("FCarga"), fecha);
    }
}

// Clears only what is seen; the row is not touched. The Tag goes back to "0", meaning that no
// record is chosen.
void FrmIVAComun::LimpiarSueltos() {
    for (QLineEdit* t : buscar_)
        if (t) {
            t->clear();
            t->setProperty("Tag", QStringLiteral("0"));
        }
    for (QLineEdit* t : txta_) t->clear();
    txtComprobante_->clear();
}

// Rebuilds from the row everything the controller does not fill. It starts by clearing, so a row
// without an account or voucher does not show those of the previous one.
void FrmIVAComun::Mostrada() {
    if (!mobjRecurso) return;
    // Lo que el controlador no liga: la parte, la cuenta, el comprobante de caja y el cuadro de
    // comprobante afectado / precio por litro.
    LimpiarSueltos();
    const qint64 cliente = clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("ClienteId")));
    // For a registered party, the name and CUIT on view are read from the client record; for the
    // rest, they come from the row.
    if (cliente != 0) {
        MostrarParte(cliente);
        clsClientes c;
        if (c.GetByKey(cliente)) Txt(TxtCuit)->setText(c.Campos(QStringLiteral("Cuit")).toString().trimmed());
    } else {
        const QVariant nombre = mobjRecurso->Campos(QStringLiteral("Nombre"));
        // The 0 of an unregistered party is shown only if there is a row or a name; with an empty
        // set the box stays blank.
        if (!nombre.isNull() || mobjRecurso->Filas() > 0) {
            Buscar(BusParteNro)->setText(QStringLiteral("0"));
            Buscar(BusParteNombre)->setText(nombre.toString().trimmed());
        }
        Txt(TxtCuit)->setText(mobjRecurso->Campos(QStringLiteral("cuit")).toString().trimmed());
    }
    const qint64 cuenta = clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("CuentaContableId")));
    if (cuenta != 0) MostrarCuenta(cuenta);
    // The cash voucher box exists only in the menu window, so reaching for it in the other one
    // would use a pointer that was never set.
    if (menu_) {
        const qint64 mov = clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("MovCajaId")));
        if (mov != 0) {
            Buscar(BusComprobanteCaja)->setText(mobjRecurso->PosicionarTxt(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId")));
            Buscar(BusComprobanteCaja)->setProperty("Tag", QString::number(mov));
        }
    }
    MostrarPrecioLitro();
    // Los importes de la fila a la vista, con el formato de importes (como los escribe la carga).
    if (mobjRecurso->Filas() == 0) return;
    for (int i : {TxtRIngBrutos, TxtRGanancias, TxtExento, TxtNoGravado, TxtMonotributo, TxtGravado, TxtRIVA, TxtIVAInsc,
                  TxtIVANoInsc, TxtPercepIVA, TxtImpInterno, TxtPercepIB, TxtPrecio, TxtTotal, TxtIVADif}) {
        QLineEdit* t = Txt(i);
        const QVariant v = mobjRecurso->Campos(t->property("dataField").toString());
        // Null values and blank boxes are skipped, so an amount that was never entered stays blank
        // instead of appearing as 0.00. Only the text changes here; the row keeps its value.
        if (!v.isNull() && !t->text().trimmed().isEmpty()) t->setText(Importe::Desde(v).Redondear(2).Formato());
    }
}
