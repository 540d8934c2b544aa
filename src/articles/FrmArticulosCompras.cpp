/*
 * Builds the window where a purchase invoice is typed in and turns what is on screen into a
 * ClsCompras record when grabar is called. Header boxes and totals share one array, txtData_, and
 * a grid row counts as a purchase line only once its row data holds an article id. RechazoCompra
 * is the single gate: both the accept button and grabar consult it before going on. The last
 * purchase saved stays in grabada_, which is what Imprimir prints. Saving leaves the screen as it
 * was, while Cancelar empties it and drops that purchase.
 */
#include "articles/FrmArticulosCompras.h"
#include "articles/ClsCompras.h"
#include "articles/clsArticulosFac.h"
#include "clients/clsClientes.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString NombreCompras = QStringLiteral("FrmArticulosCompras");
// Integer division drops the remainder, so a measure that is not a whole number of pixels comes
// out slightly smaller.
int PxCompras(int twips) { return twips / basGeneral::TwipsPorPixel; }
// Row 0 holds the titles, so every loop over purchase lines starts at row 1.
constexpr int FilasCompras = 31;   // la fila de títulos y 30 renglones

// The label is owned by padre through Qt parenting, and its position is relative to padre, not to
// the window.
QLabel* EtiquetaCompras(QWidget* padre, const QString& texto, int izq, int arriba, int ancho) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(PxCompras(izq), PxCompras(arriba), PxCompras(ancho), PxCompras(285));
    return l;
}

// Los cuadros de importes con su rótulo y su columna, en el orden en que se ven.
struct MontoCompras {
    // Slot in txtData_, also published as the Index property. Slots 0 to 2 belong to the header,
    // so the amounts take 3 to 9 and no slot may repeat.
    int indice;
    const char* rotulo;
    // Read as Latin-1 when it is passed to SetCampos, while rotulo is read as UTF-8, so only the
    // caption may carry accents.
    const char* columna;
};
// ArmarTotales, RechazoCompra and PasarACompra all walk this table, so an amount added here is
// drawn, checked and saved without further changes, provided txtData_ has a slot for it.
const MontoCompras MontosCompras[] = {{5, "Gravado", "MontoGravado"},      {6, "Excento", "MontoExento"},
                                      {9, "Descuento", "MontoDto"},        {7, "IVA Insc.", "MontoInscripto"},
                                      {8, "IVA No Insc.", "MontoNoInscripto"}, {3, "Imp.Interno", "MontoImpInterno"},
                                      {4, "Neto", "MontoNeto"}};

// Las columnas de cifras de la grilla, con el sujeto de su aviso.
QString SujetoColumnaCompras(int col) {
    // Anything that is not quantity or cost falls through to the sale price, so callers must pass
    // one of the three figure columns.
    return col == FrmArticulosCompras::ColCantidad ? QStringLiteral("La cantidad")
         : col == FrmArticulosCompras::ColCosto   ? QStringLiteral("El precio de costo")
                                                  : QStringLiteral("El precio de venta");
}

} // namespace

// Ties the window name to its menu permission, the refusal text and the function that creates the
// window. The window is created without a Qt parent.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(NombreCompras, QStringLiteral("mnuMovCaja"),
                                           QStringLiteral("No tiene permiso para cargar compras"),
                                           [] { return new FrmArticulosCompras(); });
}

// The Armar methods must run first: the header fills txtData_ slots 0 to 2 and the totals fill 3
// to 9, and the loop that installs the typed editing dereferences all ten. The window starts
// locked; controles(true) opens it for input.
FrmArticulosCompras::FrmArticulosCompras(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreCompras);
    setWindowTitle(QStringLiteral("Carga de Facturas de Compra"));
    setFixedSize(PxCompras(11000), PxCompras(8400));
    ArmarEncabezado();
    ArmarTotales();
    ArmarGrilla();
    ArmarBotones();
    // Hidden boxes that receive search results: the id arrives in the first and the visible text
    // in the second. The article search also takes the third.
    for (int i = 0; i < 3; ++i) {
        aux_[size_t(i)] = new QLineEdit(this);
        aux_[size_t(i)]->setObjectName(QStringLiteral("TxtAux%1").arg(i + 1));
        aux_[size_t(i)]->hide();
    }
    cmbOrden_ = new QComboBox(this);
    cmbOrden_->setObjectName(QStringLiteral("cmbOrden"));
    cmbOrden_->setToolTip(QStringLiteral("Seleccione Tipo de Orden de Navegación"));
    cmbOrden_->addItems({QStringLiteral("CompraId"), QStringLiteral("FComprobante")});
    cmbOrden_->setGeometry(PxCompras(120), PxCompras(7800), PxCompras(1800), PxCompras(315));
    lblEstado_ = new QLabel(this);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    lblEstado_->setGeometry(PxCompras(2100), PxCompras(7830), PxCompras(2500), PxCompras(285));
    // Cada cuadro de datos pasa por la edición tipada, con el tipo de entrada de su columna: la letra
    // C(2), la sucursal y el número N(8,0) (INTEGER), los importes N(16,2) (NUMERIC(18,2)).
    for (int i = 0; i < int(txtData_.size()); ++i) {
        txtData_[size_t(i)]->setProperty("Tag", i == 0 ? QStringLiteral("C(2)") : i <= 2 ? QStringLiteral("N(8,0)") : QStringLiteral("N(16,2)"));
        basFunciones::InstalarEdicion(txtData_[size_t(i)]);
    }
    // The type starts on the last entry, "Nota de Crédito" with value 3, so an invoice has to be
    // chosen by hand.
    tipo_->setCurrentIndex(tipo_->count() - 1);
    for (QDateEdit* d : fechas_) d->setDate(Entorno::Ahora().date());
    controles(false);
    basGeneral::CentrarFormulario(this);
}

// Defined here, where ClsCompras is a complete type, because the unique_ptr in grabada_ needs that
// to delete it.
FrmArticulosCompras::~FrmArticulosCompras() = default;

void FrmArticulosCompras::ArmarEncabezado() {
    fraEncabezado_ = new QGroupBox(this);
    fraEncabezado_->setObjectName(QStringLiteral("FraData"));
    fraEncabezado_->setProperty("Index", 0);
    fraEncabezado_->setGeometry(PxCompras(60), PxCompras(60), PxCompras(10860), PxCompras(1500));
    EtiquetaCompras(fraEncabezado_, QStringLiteral("Proveedor"), 120, 240, 1000);
    proveedor_ = new QLineEdit(fraEncabezado_);
    proveedor_->setObjectName(QStringLiteral("TxtBuscar"));
    proveedor_->setProperty("Index", 0);
    // The Tag holds the supplier id as text and "0" means none chosen. The visible name is only
    // for display; saving and validation read the Tag.
    proveedor_->setProperty("Tag", QStringLiteral("0"));
    proveedor_->setGeometry(PxCompras(1200), PxCompras(210), PxCompras(4500), PxCompras(315));
    proveedor_->installEventFilter(this);
    const char* rotulos[] = {"Fecha Comprobante", "Fecha Vencimiento"};
    for (int i = 0; i < 2; ++i) {
        EtiquetaCompras(fraEncabezado_, QString::fromUtf8(rotulos[i]), 7400, 240 + i * 360, 1600);
        auto* d = new QDateEdit(fraEncabezado_);
        d->setObjectName(QStringLiteral("DTPData"));
        d->setProperty("Index", i);
        d->setCalendarPopup(true);
        d->setDisplayFormat(Formato::FechaCorta);
        d->setGeometry(PxCompras(9100), PxCompras(210 + i * 360), PxCompras(1500), PxCompras(315));
        fechas_[size_t(i)] = d;
    }
    tipo_ = new QComboBox(fraEncabezado_);
    tipo_->setObjectName(QStringLiteral("CmbData"));
    tipo_->setProperty("Index", 0);
    // The item data, not the position in the list, is what is saved as TipoComprobanteId: 1 here
    // and 3 for the credit note.
    tipo_->addItem(QStringLiteral("Factura "), 1);
    tipo_->addItem(QStringLiteral("Nota de Crédito"), 3);
    tipo_->setGeometry(PxCompras(1200), PxCompras(570), PxCompras(1800), PxCompras(315));
    EtiquetaCompras(fraEncabezado_, QStringLiteral("Tipo"), 120, 600, 1000);
    const struct {
        int indice;
        const char* rotulo;
        int izq, ancho;
    } cuadros[] = {{0, "Letra", 3100, 400}, {1, "Suc", 4200, 600}, {2, "Número", 5500, 1100}};
    for (const auto& c : cuadros) {
        EtiquetaCompras(fraEncabezado_, QString::fromUtf8(c.rotulo), c.izq, 600, 600);
        auto* t = new QLineEdit(fraEncabezado_);
        t->setObjectName(QStringLiteral("TxtData"));
        t->setProperty("Index", c.indice);
        // Each box starts 620 twips to the right of its label: "Letra" has its label at 3100 and
        // its box at 3720.
        t->setGeometry(PxCompras(c.izq + 620), PxCompras(570), PxCompras(c.ancho), PxCompras(315));
        txtData_[size_t(c.indice)] = t;
    }
    txtData_[0]->setMaxLength(2);
}

void FrmArticulosCompras::ArmarTotales() {
    fraTotales_ = new QGroupBox(this);
    fraTotales_->setObjectName(QStringLiteral("FraData"));
    fraTotales_->setProperty("Index", 1);
    fraTotales_->setGeometry(PxCompras(60), PxCompras(6500), PxCompras(10860), PxCompras(1200));
    int izq = 120;
    // Seven boxes in steps of 1520 from 120: the last one starts at 9240 and ends at 10640, inside
    // the 10860 of the frame. An eighth would not fit at this width.
    for (const MontoCompras& t : MontosCompras) {
        EtiquetaCompras(fraTotales_, QString::fromUtf8(t.rotulo), izq, 200, 1400);
        auto* c = new QLineEdit(fraTotales_);
        c->setObjectName(QStringLiteral("TxtData"));
        c->setProperty("Index", t.indice);
        c->setAlignment(Qt::AlignRight);
        c->setGeometry(PxCompras(izq), PxCompras(500), PxCompras(1400), PxCompras(315));
        txtData_[size_t(t.indice)] = c;
        izq += 1520;
    }
}

void FrmArticulosCompras::ArmarGrilla() {
    grilla_ = new Grilla(this);
    grilla_->setObjectName(QStringLiteral("fgrdata"));
    grilla_->setProperty("Index", 0);
    grilla_->setGeometry(PxCompras(60), PxCompras(1650), PxCompras(10860), PxCompras(4750));
    grilla_->SetCols(5);
    grilla_->SetRows(FilasCompras);
    grilla_->SetFixedRows(1);
    grilla_->SetFixedCols(0);
    // Titles and widths follow the order of the Columna enum, which the rest of the class uses to
    // address cells.
    const char* titulos[] = {"Código", "Artículo", "Cantidad", "Precio Costo", "Precio Venta"};
    const int anchos[] = {1560, 4995, 1095, 1140, 1140};
    for (int c = 0; c < 5; ++c) {
        grilla_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        grilla_->SetColWidth(c, anchos[c]);
    }
    // La cantidad y los precios son columnas de cifras (cuatro decimales, como los guarda la compra).
    for (int c : {ColCantidad, ColCosto, ColVenta}) grilla_->SetColData(c, QStringLiteral("N(-14,4)"));
    // Exceptions are handled inside the lambda, so they do not travel through the grid code that
    // raised the signal. ERP_MANEJAR supplies the handler that closes the try.
    connect(grilla_, &Grilla::KeyPressEdit, this, [this](int fila, int col, int& tecla) {
        try {
            fgrdata_KeyPressEdit(fila, col, tecla);
        }
        ERP_MANEJAR(QStringLiteral("FrmCargaCompras.fgrdata_KeyPressEdit"))
    });
    connect(grilla_, &Grilla::ValidateEdit, this, [this](int fila, int col, bool& cancelar) {
        try {
            fgrdata_ValidateEdit(fila, col, cancelar);
        }
        ERP_MANEJAR(QStringLiteral("FrmCargaCompras.fgrdata_ValidateEdit"))
    });
}

void FrmArticulosCompras::ArmarBotones() {
    const struct {
        int indice;
        const char* titulo;
        int izq;
        bool visible;
    } botones[] = {{0, "&Agregar", 0, false}, {1, "&Editar", 0, false},   {3, "B&uscar", 0, false},
                   {4, "|<", 0, false},       {5, "<", 0, false},         {6, ">", 0, false},
                   {7, ">|", 0, false},       {9, "Imprimir", 0, false},  {2, "Imprimir", 5000, true},
                   {10, "&Aceptar Carga", 6500, true}, {8, "&Salir", 9200, true}};
    for (const auto& b : botones) {
        auto* p = new QPushButton(QString::fromUtf8(b.titulo), this);
        p->setObjectName(QStringLiteral("CmdABM"));
        p->setProperty("Index", b.indice);
        p->setGeometry(PxCompras(b.izq), PxCompras(7780), PxCompras(b.indice == 10 ? 2500 : 1500), PxCompras(420));
        p->setVisible(b.visible);
        // The lambda captures this copy because b no longer exists when the button is pressed.
        const int i = b.indice;
        connect(p, &QPushButton::clicked, this, [this, i] {
            try {
                CmdABM_Click(i);
            }
            ERP_MANEJAR(QStringLiteral("FrmCargaCompras.CmdABM_Click"))
        });
        botones_[size_t(b.indice)] = p;
    }
}

void FrmArticulosCompras::CmdABM_Click(int indice) {
    if (indice == 8) {
        close();
    } else if (indice == 10) {
        // Se acepta una compra que se puede grabar (o ninguna): si no, se dice por qué y la ventana sigue.
        const QString rechazo = RechazoCompra();
        if (!rechazo.isEmpty()) {
            Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
            return;
        }
        // Hiding instead of closing keeps the typed purchase in the controls, where grabar reads
        // it later.
        hide();
    }
}

// Returns the first reason found, in this order: amounts, branch and number, grid figures, then
// missing lines or supplier. An empty string means the purchase can be saved or that there is
// none, so callers that need to tell these apart also ask TieneCompra.
QString FrmArticulosCompras::RechazoCompra() const {
    bool conImportes = false;
    for (const MontoCompras& m : MontosCompras) {
        const QLineEdit* t = txtData_[size_t(m.indice)];
        const QString rechazo = basFunciones::RechazoCifraCaja(t, QStringLiteral("El importe de %1").arg(QString::fromUtf8(m.rotulo)));
        if (!rechazo.isEmpty()) return rechazo;
        // Remembers whether some amount is not zero, to tell an untouched screen from amounts
        // typed without articles.
        conImportes = conImportes || !Formato::LeerCifra(t->text()).valor.EsCero();
    }
    const struct {
        int indice;
        const char* sujeto;
    } numeros[] = {{1, "La sucursal"}, {2, "El número"}};
    for (const auto& n : numeros) {
        const QLineEdit* t = txtData_[size_t(n.indice)];
        if (const QString rechazo = basFunciones::RechazoCifraCaja(t, QString::fromUtf8(n.sujeto)); !rechazo.isEmpty()) return rechazo;
        // Being a figure is not enough here: branch and number must also read as whole numbers,
        // since PasarACompra takes them through LeerEntero.
        if (const Formato::Cifra c = Formato::LeerEntero(t->text()); !c.Bien()) return c.Aviso(QString::fromUtf8(n.sujeto));
    }
    for (int f = 1; f < grilla_->Rows(); ++f) {
        // Rows without an article id are not saved, so figures left in them are not checked
        // either.
        if (grilla_->RowData(f).toLongLong() == 0) continue;
        for (int col : {ColCantidad, ColCosto, ColVenta})
            if (const Formato::Cifra c = Formato::LeerCifra(grilla_->TextMatrix(f, col)); !c.Bien())
                return c.Aviso(SujetoColumnaCompras(col) + QStringLiteral(" del renglón %1").arg(f));
    }
    if (!TieneCompra()) {
        // No lines and no amounts means there is no purchase, which is a valid state and not a
        // rejection.
        if (!conImportes) return {};
        return QStringLiteral("La compra tiene importes y ningún renglón con un artículo: cargue los artículos o borre los importes");
    }
    if (proveedor_->property("Tag").toString().toLongLong() == 0) return QStringLiteral("Debe elegir el proveedor de la compra");
    return {};
}

// Locks or opens the data area. Opening also empties the ten text boxes, but leaves the supplier,
// the dates, the type and the grid as they were; Limpiar is what clears the supplier and the grid.
void FrmArticulosCompras::controles(bool blnEstado) {
    for (int i : {3, 4, 5, 6, 7, 9}) botones_[size_t(i)]->setEnabled(!blnEstado);
    fraEncabezado_->setEnabled(blnEstado);
    fraTotales_->setEnabled(blnEstado);
    grilla_->setEnabled(blnEstado);
    grilla_->SetEditable(blnEstado ? Grilla::EditaTecladoMouse : Grilla::NoEditable);
    if (blnEstado)
        for (QLineEdit* t : txtData_)
            if (t) t->clear();
}

// Takes over each key pressed in the supplier box so that it starts a search instead of editing
// the text. Returning true stops the box from receiving the key.
bool FrmArticulosCompras::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == proveedor_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Tab and Shift+Tab pass through, otherwise the keyboard could not leave this box.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return QWidget::eventFilter(objeto, evento);
        // Turns the Qt key into a character code: "a" gives 97, Escape gives 27 and a key without
        // text, such as F2, gives 0. Enter is set to 0 below, so it opens the search with no
        // initial text.
        int tecla = k->key() == Qt::Key_Escape ? 27 : (k->text().isEmpty() ? 0 : k->text().at(0).unicode());
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 0;
        try {
            txt_KeyPresss(0, tecla);
        }
        ERP_MANEJAR(QStringLiteral("FrmCargaCompras.txt_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmArticulosCompras::txt_KeyPresss(int Index, int KeyAscii) {
    if (Index != 0 || KeyAscii == 27) return;
    // Control codes below 32 open the search with an empty start; printable ones become its first
    // letter.
    const QString inicio = KeyAscii >= 32 ? QString(QChar(KeyAscii)) : QString();
    clsClientes clientes;
    clientes.Find(aux_[0], aux_[1], inicio, false);
    const qint64 id = Formato::PrefijoNumerico(aux_[0]->text()).toLongLong();
    // An id of 0 means nothing was chosen, and the previous supplier stays. Name and Tag change
    // together so that the text shown matches the id that is saved.
    if (id != 0) {
        proveedor_->setText(aux_[1]->text().trimmed());
        proveedor_->setProperty("Tag", QString::number(id));
    }
    aux_[0]->clear();
    aux_[1]->clear();
}

// Sets the supplier by id without opening the search. An id that is not found leaves the current
// supplier untouched.
void FrmArticulosCompras::FijarProveedor(qint64 clienteId) {
    clsClientes clientes;
    if (!clientes.GetByKey(clienteId)) return;
    proveedor_->setText(clientes.Campos(QStringLiteral("Nombre")).toString().trimmed());
    proveedor_->setProperty("Tag", QString::number(clienteId));
}

// Opens the article search from the code or name cell and fills both cells from the chosen
// article. The typed character is the start of the search, and the figure columns keep their
// normal editing.
void FrmArticulosCompras::fgrdata_KeyPressEdit(int fila, int col, int& tecla) {
    if ((col != ColCodigo && col != ColArticulo) || fila < 1) return;
    const QString inicio = tecla >= 32 ? QString(QChar(tecla)) : QString();
    // The key has been used for the search, so it is cleared through the reference.
    tecla = 0;
    clsArticulosFac articulos;
    for (QLineEdit* a : aux_) a->clear();
    if (col == ColCodigo) articulos.FindCod(aux_[0], aux_[1], aux_[2], 0, inicio);
    else articulos.FindNom(aux_[0], aux_[1], aux_[2], 0, inicio);
    const qint64 id = Formato::PrefijoNumerico(aux_[0]->text()).toLongLong();
    if (id != 0 && articulos.GetByKey(id)) {
        grilla_->SetTextMatrix(fila, col, aux_[1]->text().trimmed());
        // The search returned the text for the column where it began; the other cell is completed
        // from the record, so code and name belong to the same article.
        if (col == ColCodigo) grilla_->SetTextMatrix(fila, ColArticulo, articulos.Campos(QStringLiteral("Nombre")).toString().trimmed());
        else grilla_->SetTextMatrix(fila, ColCodigo, Formato::Texto(articulos.Campos(QStringLiteral("Codigo"))));
        // This id is what turns the row into a purchase line for TieneCompra, RechazoCompra and
        // PasarACompra.
        grilla_->SetRowData(fila, id);
    }
    grilla_->setFocus();
}

void FrmArticulosCompras::fgrdata_ValidateEdit(int fila, int col, bool& cancelar) {
    if (fila < 1 || col < ColCantidad) return;
    // La cifra escrita o pegada se lee entera ("1,5" es 1.5): una que no lo es no entra y se dice por qué.
    const Formato::Cifra c = Formato::LeerCifra(grilla_->EditText());
    if (!c.Bien()) {
        cancelar = true;
        Dialogos::Mensaje(c.Aviso(SujetoColumnaCompras(col)), Dialogos::Informacion);
    }
}

void FrmArticulosCompras::CargarRenglon(int fila, qint64 articuloId, const QString& cantidad, const QString& costo, const QString& venta) {
    clsArticulosFac articulos;
    // The lookup comes before any cell is written, so an unknown article throws and leaves the row
    // as it was. The figures are stored as given and checked later by RechazoCompra.
    if (!articulos.GetByKey(articuloId)) throw ErrorErp::Negocio(QStringLiteral("No existe el artículo %1").arg(articuloId));
    grilla_->SetTextMatrix(fila, ColCodigo, Formato::Texto(articulos.Campos(QStringLiteral("Codigo"))));
    grilla_->SetTextMatrix(fila, ColArticulo, articulos.Campos(QStringLiteral("Nombre")).toString().trimmed());
    grilla_->SetTextMatrix(fila, ColCantidad, cantidad);
    grilla_->SetTextMatrix(fila, ColCosto, costo);
    grilla_->SetTextMatrix(fila, ColVenta, venta);
    grilla_->SetRowData(fila, articuloId);
}

bool FrmArticulosCompras::TieneCompra() const {
    for (int f = 1; f < grilla_->Rows(); ++f)
        if (grilla_->RowData(f).toLongLong() != 0) return true;
    return false;
}

// Copies the screen into c without validating it, so RechazoCompra must have accepted the content
// first. Agregar opens the new record before the fields are set.
void FrmArticulosCompras::PasarACompra(ClsCompras& c) const {
    c.Agregar();
    const qint64 proveedor = proveedor_->property("Tag").toString().toLongLong();
    c.SetCampos(QStringLiteral("ProveedorId"), proveedor);
    c.SetCampos(QStringLiteral("FComprobante"), QDateTime(fechas_[0]->date(), QTime(0, 0)));
    c.SetCampos(QStringLiteral("Fvto"), QDateTime(fechas_[1]->date(), QTime(0, 0)));
    c.SetCampos(QStringLiteral("TipoComprobanteId"), tipo_->currentData().toInt());
    c.SetCampos(QStringLiteral("Letra"), txtData_[0]->text().trimmed().toUpper());
    // An empty branch or number stays an empty string instead of being read as a figure.
    const auto entero = [](const QLineEdit* t) {
        const QString s = t->text().trimmed();
        return s.isEmpty() ? s : Formato::LeerEntero(s).decimal;
    };
    c.SetCampos(QStringLiteral("Prefijo"), entero(txtData_[1]));
    c.SetCampos(QStringLiteral("Nro"), entero(txtData_[2]));
    // Las cifras se leen enteras (RechazoCompra ya dijo que lo son): "1,5" es 1.5, no 15.
    const auto cifra = [](const QString& t) { return Formato::LeerCifra(t).valor; };
    for (const MontoCompras& m : MontosCompras)
        c.SetCampos(QLatin1String(m.columna), QVariant::fromValue(cifra(txtData_[size_t(m.indice)]->text())));
    int nro = 0;
    for (int f = 1; f < grilla_->Rows(); ++f) {
        const qint64 articulo = grilla_->RowData(f).toLongLong();
        if (articulo == 0) continue;
        ++nro;
        c.SetCamposA(nro, QStringLiteral("ArticuloId"), articulo);
        c.SetCamposA(nro, QStringLiteral("Cantidad"), QVariant::fromValue(cifra(grilla_->TextMatrix(f, ColCantidad))));
        // A blank price is passed as a null value, which keeps "not given" apart from a price of
        // zero.
        const QString costo = grilla_->TextMatrix(f, ColCosto).trimmed(), venta = grilla_->TextMatrix(f, ColVenta).trimmed();
        c.SetCamposA(nro, QStringLiteral("PrecioCompra"), costo.isEmpty() ? QVariant() : QVariant::fromValue(cifra(costo)));
        c.SetCamposA(nro, QStringLiteral("PrecioVenta"), venta.isEmpty() ? QVariant() : QVariant::fromValue(cifra(venta)));
    }
}

// Saves the purchase under the given cash movement. A rejection throws, so the caller's operation
// fails with it; with no purchase on screen it returns without saving.
void FrmArticulosCompras::grabar(qint64 lngMovCajaId) {
    // Lo que no es una compra que se pueda grabar es un error que deshace el comprobante (no se saltea).
    const QString rechazo = RechazoCompra();
    if (!rechazo.isEmpty()) throw ErrorErp::Negocio(rechazo);
    if (!TieneCompra()) return;
    auto c = std::make_unique<ClsCompras>();
    PasarACompra(*c);
    c->SetCampos(QStringLiteral("MovCajaId"), lngMovCajaId);
    c->grabar();
    // Kept only after grabar has succeeded. If it throws, the new object is discarded and grabada_
    // still holds what it had before.
    grabada_ = std::move(c);
}

// Prints the last purchase saved, not what is on screen. An error is reported here and goes no
// further, so a printing problem does not reach the caller.
void FrmArticulosCompras::Imprimir() {
    if (!grabada_) return;
    try {
        grabada_->Imprimir();
    } catch (...) {
        basError::ManejarError(QStringLiteral("FrmCargaCompras.Imprimir"), 0);
    }
}

void FrmArticulosCompras::Limpiar() {
    for (QLineEdit* t : txtData_)
        if (t) t->clear();
    proveedor_->clear();
    proveedor_->setProperty("Tag", QStringLiteral("0"));
    for (int f = 1; f < grilla_->Rows(); ++f) {
        for (int c = 0; c < grilla_->Cols(); ++c) grilla_->SetTextMatrix(f, c, QString());
        // The row data has to go along with the text, otherwise an empty-looking row would still
        // count as a purchase line.
        grilla_->SetRowData(f, QVariant());
    }
}

// Forgets both the screen and the saved purchase, so a later Imprimir does nothing.
void FrmArticulosCompras::Cancelar() {
    Limpiar();
    grabada_.reset();
    close();
}
