/*
 * Keeps the cost analysis of a compound article: its components by version, its labour and
 * percentages, and the sale price that follows from them. The chosen article lives in the Tag of
 * the search boxes and the version in the text of the combo; ElegirArticulo leads to
 * CargarVersiones, then CargarVersion, then Recalcular. Edits to rows and boxes are saved as they
 * are made and followed by a new calculation, while the article's price changes when Grabar is
 * confirmed. Two flags tie this together: cargando_ silences the version combo while it is filled,
 * and calculado_ tells Grabar that the figures on screen are complete.
 */
#include "articles/FrmCombo.h"
#include "articles/clsArticulosFac.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "invoicing/PrecioExacto.h"
#include "platform/Grilla.h"
#include "reports/ExpresionReporte.h"
#include "reports/clsReportServer.h"
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace basConexiones;

namespace {

const QString NombreCombo = QStringLiteral("FrmCombo");
// Whole-number division: a fraction of a pixel is dropped.
int PxCombo(int twips) { return twips / basGeneral::TwipsPorPixel; }

// Columnas de la grilla de renglones.
enum ColCombo { ColClaveCombo, ColItemCombo, ColNombreCombo, ColUnidadCombo, ColCantidadCombo, ColPrecioCombo,
                ColImporteCombo, ColObservacionCombo };

// Columna de CombosManoObra de cada casilla, en el orden de FrmCombo::Casilla.
const char* const ColumnasManoObra[] = {"costoMo", "cantidadMo", "gastosgrales", "cargassociales",
                                        "flete",   "impuestos",  "descuento",    "utilidad"};
// Same order as ColumnasManoObra and Casilla. One index k picks the box, its column and the name
// used in its error report, so an entry added or moved here must be added or moved in the others.
const char* const NombresCasillas[] = {"DblPrecioManoObra", "DblCantManoObra", "DblGastosGrales", "DblCargasSociales",
                                       "DblFlete",          "DblImpuestos",    "DblDto",          "DblUtilidad"};

const QString FormatoCantidadCombo = QStringLiteral("##,###,##0.00");

// x redondeado a dos decimales (las mitades al par), como lo muestra la casilla y se vuelve a leer.
Importe DosDecimalesCombo(const basPrecioExacto::PrecioExacto& x) {
    // Halves go to the even digit: 2.345 becomes 2.34 and 2.355 becomes 2.36.
    return basPrecioExacto::RedondeoPrecio(x, 2, basPrecioExacto::Mitades::AlPar);
}

// a × (1 + p / 100) − a, exacto: a × p / 100.
basPrecioExacto::PrecioExacto RecargoCombo(const Importe& a, const Importe& p) {
    // With a = 200 and p = 10 the result is 20, still unrounded. Recalcular passes a negative base
    // to obtain a discount.
    return basPrecioExacto::PorcentajeExacto(a, p);
}

QString TextoCombo(const Importe& v, const QString& formato) { return vbo::Format(QVariant::fromValue(v), formato); }

// Cantidad × precio de un renglón redondeado a centavos; nada si no cabe en un importe.
std::optional<Importe> ImporteRenglonCombo(const Importe& cantidad, const Importe& precio) {
    try {
        return basPrecioExacto::ProductoRedondeado(cantidad, precio, 2);
    } catch (const ErrorErp& e) {
        // Just the out-of-range error becomes an empty result, which callers turn into a message
        // naming the component; any other error goes on up.
        if (e.Number != Importe::ErrorFueraDeRango) throw;
        return std::nullopt;
    }
}

QString RenglonDemasiadoGrande(const QString& componente) {
    return Importe::DemasiadoGrande(QStringLiteral("El importe del renglón de %1").arg(componente));
}

} // namespace

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(NombreCombo, QStringLiteral("mnuHerramientas"),
                                           QStringLiteral("No tiene permiso para el análisis de costos de los artículos"),
                                           [] { return new FrmCombo(); });
}

FrmCombo::FrmCombo(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreCombo);
        setWindowTitle(QStringLiteral("ANALISIS DE COSTOS"));
        // Closing the window destroys it, so a pointer to it must not be used after the close.
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(PxCombo(11700), PxCombo(8400));

        auto etiqueta = [this](const QString& texto, int x, int y, int ancho, bool derecha = false) {
            auto* l = new QLabel(texto, this);
            l->setGeometry(PxCombo(x), PxCombo(y), PxCombo(ancho), PxCombo(285));
            if (derecha) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return l;
        };
        auto caja = [this](const QString& nombre, int x, int y, int ancho, bool lectura) {
            auto* t = new QLineEdit(this);
            t->setObjectName(nombre);
            t->setGeometry(PxCombo(x), PxCombo(y), PxCombo(ancho), PxCombo(300));
            t->setReadOnly(lectura);
            // Calculated boxes take no focus or typing. Their starting text is replaced as soon as
            // Recalcular runs.
            if (lectura) {
                t->setAlignment(Qt::AlignRight);
                t->setText(QStringLiteral("00000.00"));
                t->setFocusPolicy(Qt::NoFocus);
            }
            return t;
        };

        // Arriba el artículo, la versión y su fecha.
        etiqueta(QStringLiteral("Articulo"), 120, 150, 900);
        buscar_[0] = caja(QStringLiteral("TxtBuscar"), 1020, 150, 1500, false);
        buscar_[1] = caja(QStringLiteral("TxtBuscar"), 2580, 150, 5400, false);
        for (int i = 0; i < 2; ++i) {
            buscar_[size_t(i)]->setProperty("Index", i);
            // Articulo() reads this Tag as the id of the chosen article; "0" means none.
            buscar_[size_t(i)]->setProperty("Tag", QStringLiteral("0"));
            // Both boxes send F1 and the loss of focus to eventFilter, where the article is
            // searched or checked.
            buscar_[size_t(i)]->installEventFilter(this);
        }
        etiqueta(QStringLiteral("Version"), 120, 570, 900);
        version_ = new QComboBox(this);
        version_->setObjectName(QStringLiteral("CmbVersion"));
        version_->setGeometry(PxCombo(1020), PxCombo(570), PxCombo(1100), PxCombo(300));
        etiqueta(QStringLiteral("Fecha Versión"), 2300, 570, 1300);
        fecha_ = new QDateEdit(Entorno::Ahora().date(), this);
        fecha_->setObjectName(QStringLiteral("FechaVersion"));
        fecha_->setDisplayFormat(Formato::FechaCorta);
        fecha_->setGeometry(PxCombo(3600), PxCombo(570), PxCombo(1500), PxCombo(300));

        // La grilla de renglones: solo la cantidad y la observación se editan.
        fg1_ = new Grilla(this);
        fg1_->setObjectName(QStringLiteral("Fg1"));
        fg1_->setGeometry(PxCombo(120), PxCombo(1020), PxCombo(11460), PxCombo(3000));
        fg1_->SetCols(8);
        fg1_->SetRows(1);
        fg1_->SetFixedRows(1);
        fg1_->SetFixedCols(0);
        const char* titulos[] = {"MateriaPrimaId", "Item", "Nombre", "Unidad", "Cantidad", "Precio", "Importe", "Observacion"};
        const int anchos[] = {0, 500, 3800, 1000, 1200, 1200, 1300, 2300};
        for (int c = 0; c < 8; ++c) {
            fg1_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
            fg1_->SetColWidth(c, anchos[c]);
        }
        // The hidden column holds the comboid of the row, which DespuesDeEditar and Eliminar use
        // as the key of what they change. It must be filled even though nobody sees it.
        fg1_->SetColHidden(ColClaveCombo, true);
        for (int c : {ColCantidadCombo, ColPrecioCombo, ColImporteCombo}) fg1_->SetColAlignment(c, Grilla::DerechaCentro);
        fg1_->SetColData(ColCantidadCombo, QStringLiteral("N(-14,4)"));   // la cantidad, con la edición común de las cifras
        fg1_->SetEditable(Grilla::EditaTeclado);
        // The grid is editable as a whole, so the other columns are closed here by cancelling the
        // edit before it starts.
        connect(fg1_, &Grilla::BeforeEdit, this, [](int, int col, bool& cancelar) {
            cancelar = col != ColCantidadCombo && col != ColObservacionCombo;
        });
        connect(fg1_, &Grilla::AfterEdit, this, [this](int fila, int col) {
            try { DespuesDeEditar(fila, col); }
            ERP_MANEJAR(NombreCombo + QStringLiteral(".Fg1_AfterEdit"))
        });

        // Mano de obra y porcentajes a la izquierda; los importes calculados a la derecha.
        const struct {
            const char* texto;
            int y;
        } casillas[] = {{"COSTO DE MANO DE OBRA", 4200}, {"Horas de Mano Obra", 4560}, {"Gastos Generales (%)", 4920},
                        {"Cargas Sociales (%)", 5280},   {"Costo de Flete (%)", 5640},  {"IMPUESTOS", 6720},
                        {"Descuento (%)", 6000},         {"Utilidad (%)", 6360}};
        // k is the Casilla value, so the entries above must follow that order and not the order on
        // screen: IMPUESTOS is sixth in the table but its y of 6720 draws it below the other
        // seven.
        for (int k = 0; k < CantidadCasillas; ++k) {
            etiqueta(QString::fromUtf8(casillas[k].texto), 120, casillas[k].y, 2500);
            QLineEdit* t = caja(QString::fromLatin1(NombresCasillas[k]), 2700, casillas[k].y, 1400, false);
            t->setAlignment(Qt::AlignRight);
            t->setProperty("Tag", QStringLiteral("N(10,2)"));
            t->setText(QStringLiteral("0.00"));
            basFunciones::InstalarEdicion(t);
            // Losing the focus is what saves a box: eventFilter calls DejarCasilla for it.
            t->installEventFilter(this);
            dbl_[size_t(k)] = t;
        }
        etiqueta(QStringLiteral("Precio de Venta"), 120, 7080, 2500);
        dblPrecioVenta_ = caja(QStringLiteral("DblPrecioVenta"), 2700, 7080, 1400, false);
        dblPrecioVenta_->setAlignment(Qt::AlignRight);
        dblPrecioVenta_->setProperty("Tag", QStringLiteral("N(10,2)"));
        dblPrecioVenta_->setText(QStringLiteral("0.00"));
        basFunciones::InstalarEdicion(dblPrecioVenta_);

        etiqueta(QStringLiteral("COSTO DE MATERIALES"), 4500, 4200, 2600, true);
        costoMaterial_ = caja(QStringLiteral("TxtCostoMaterial"), 7200, 4200, 1600, true);
        etiqueta(QStringLiteral("$"), 4500, 4560, 2600, true);
        costoManoObra_ = caja(QStringLiteral("TxtCostoManoObra"), 7200, 4560, 1600, true);
        etiqueta(QStringLiteral("$"), 4500, 4920, 2600, true);
        gastos_ = caja(QStringLiteral("TxtGastosGrales"), 7200, 4920, 1600, true);
        etiqueta(QStringLiteral("$"), 4500, 5280, 2600, true);
        cargas_ = caja(QStringLiteral("TxtCargasSociales"), 7200, 5280, 1600, true);
        etiqueta(QStringLiteral("Costo de Fabricación"), 4500, 5640, 2600, true);
        costoFabrica_ = caja(QStringLiteral("TxtCostoFabrica"), 7200, 5640, 1600, true);
        etiqueta(QStringLiteral("Costo Final"), 4500, 6000, 2600, true);
        costoFinal_ = caja(QStringLiteral("TxtCostoFabricaFinal"), 7200, 6000, 1600, true);
        etiqueta(QStringLiteral("Precio sin IVA"), 4500, 6360, 2600, true);
        precioVenta_ = caja(QStringLiteral("TxtPrecioVenta"), 7200, 6360, 1600, true);

        // Botones.
        const struct {
            int indice;
            const char* titulo;
            int x;
            int y;
        } botones[] = {{4, "Nueva Vers.", 5300, 540}, {7, "Grabar", 120, 7700},   {6, "Actualizar", 1500, 7700},
                       {1, "Agregar", 2880, 7700},    {2, "Eliminar", 4260, 7700}, {3, "Imprimir", 5640, 7700},
                       {5, "Salir", 10200, 7700}};
        // The position in botones_ is the number in the CommandN name, not the order on screen,
        // and Command(i) relies on that.
        for (const auto& b : botones) {
            auto* p = new QPushButton(QString::fromUtf8(b.titulo), this);
            p->setObjectName(QStringLiteral("Command%1").arg(b.indice));
            p->setGeometry(PxCombo(b.x), PxCombo(b.y), PxCombo(1300), PxCombo(400));
            botones_[size_t(b.indice)] = p;
        }
        // Ties a button to a member function and wraps it in the error handler. Button methods can
        // therefore throw, as ExigirDerecho or a business error may do, and the error is reported
        // under the name of the event.
        auto atender = [this](int indice, const char* evento, auto accion) {
            connect(botones_[size_t(indice)], &QPushButton::clicked, this, [this, evento, accion] {
                try { (this->*accion)(); }
                ERP_MANEJAR(NombreCombo + QLatin1Char('.') + QLatin1String(evento))
            });
        };
        atender(4, "Command4_Click", &FrmCombo::NuevaVersion);
        atender(7, "Command7_Click", &FrmCombo::Grabar);
        atender(6, "Command6_Click", &FrmCombo::CargarVersiones);
        atender(1, "Command1_Click", &FrmCombo::Agregar);
        atender(2, "Command2_Click", &FrmCombo::Eliminar);
        atender(3, "Command3_Click", &FrmCombo::Imprimir);
        atender(5, "Command5_Click", &FrmCombo::Salir);
        connect(version_, &QComboBox::currentIndexChanged, this, [this] {
            try {
                // Filling or clearing the combo also changes its index. Without this check each
                // such change would load a version in the middle of the work, so code that fills
                // the combo raises cargando_ and calls CargarVersion itself when it is done.
                if (!cargando_) CargarVersion();
            }
            ERP_MANEJAR(NombreCombo + QStringLiteral(".CmbVersion_Click"))
        });
    }
    ERP_MANEJAR(QStringLiteral("FrmCombo.Form_Load"))
}

FrmCombo::~FrmCombo() = default;

// at() checks the range: a number outside the array throws instead of reading past its end.
QPushButton* FrmCombo::Command(int i) const { return botones_.at(size_t(i)); }

// Asks without raising an error, unlike ExigirDerecho. It lets a user without the right look at
// versions and try figures while the automatic saves are skipped.
bool FrmCombo::PuedeModificar() const { return basUsuarios::PuedeActuar(basUsuarios::ItemQueGobierna(this)); }

clsArticulosFac& FrmCombo::Articulos() {
    // Created the first time an article is searched or read, and then kept for the life of the
    // window.
    if (!articulos_) articulos_ = std::make_unique<clsArticulosFac>();
    return *articulos_;
}

void FrmCombo::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Centred on the first show alone, so that showing the window again does not undo a move by
    // the user.
    if (!centrada_) {
        centrada_ = true;
        basGeneral::CentrarFormulario(this);
    }
}

Importe FrmCombo::GetIva(qint64 IvaId, int Trans) {
    try {
        const QString sql = QStringLiteral("SELECT ivains FROM afipiva WHERE afipivaid = ?");
        // Trans equal to 99 reads through GetRsT, any other value through GetRs. When the id has
        // no row in afipiva the rate returned is 21.
        Recordset rs = Trans == 99 ? GetRsT(sql, {IvaId}) : GetRs(sql, {IvaId});
        if (rs.RecordCount() == 0) return Importe(21);
        return Importe::Desde(rs.Valor(0));
    }
    ERP_RELANZAR(QStringLiteral("FrmCombo.GetIva"))
}

// 0 means that no article is chosen, and the methods that load or save test for it first.
qint64 FrmCombo::Articulo() const { return Formato::PrefijoNumerico(buscar_[0]->property("Tag").toString()).toLongLong(); }

// The version is taken from the visible text, so the combo items must be plain numbers. Callers
// treat 0 as no version.
qint64 FrmCombo::Version() const { return Formato::PrefijoNumerico(version_->currentText()).toLongLong(); }

// Two decimals and no thousands separator. Recalcular reads this text back as the input of its
// next step, so a change of format here also changes the calculation.
QString FrmCombo::Mostrar(const Importe& v) { return TextoCombo(v, QStringLiteral("######0.00")); }

// ---- el artículo compuesto

bool FrmCombo::eventFilter(QObject* objeto, QEvent* evento) {
    const int cuadro = objeto == buscar_[0] ? 0 : objeto == buscar_[1] ? 1 : -1;
    if (cuadro >= 0) {
        try {
            // F1 takes the text before clearing both boxes, since that text is what the search
            // starts from. If nothing is chosen the boxes stay blank with the old Tag, and
            // ValidarArticulo clears the article when the focus leaves. Returning true keeps the
            // key from the box.
            if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1) {
                const QString texto = buscar_[size_t(cuadro)]->text();
                for (QLineEdit* t : buscar_) t->clear();
                ElegirArticulo(Articulos().FindNewP(texto, cuadro == 1, false, 1));
                return true;
            }
            if (evento->type() == QEvent::FocusOut) {
                const auto razon = static_cast<QFocusEvent*>(evento)->reason();
                // A window being activated or a popup opening also takes the focus away, for
                // instance the search itself. Those cases are left out so that the article is not
                // checked halfway through a choice.
                if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) ValidarArticulo(cuadro);
            }
        }
        ERP_MANEJAR(NombreCombo + (evento->type() == QEvent::KeyPress ? QStringLiteral(".TxtBuscar_KeyDown")
                                                                       : QStringLiteral(".TxtBuscar_Validate")))
        return QWidget::eventFilter(objeto, evento);
    }
    for (int k = 0; k < CantidadCasillas; ++k) {
        // The event is not consumed: after the save it continues to the box, which still has to
        // finish its own loss of focus.
        if (objeto != dbl_[size_t(k)] || evento->type() != QEvent::FocusOut) continue;
        try { DejarCasilla(Casilla(k)); }
        ERP_MANEJAR(NombreCombo + QLatin1Char('.') + QLatin1String(NombresCasillas[k]) + QStringLiteral("_LostFocus"))
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmCombo::ElegirArticulo(qint64 id) {
    // An id of 0 or less, or one that GetByKey does not find, leaves the screen and the Tag as
    // they were.
    if (id <= 0 || !Articulos().GetByKey(id)) return;
    clsArticulosFac& a = Articulos();
    buscar_[0]->setText(basFunciones::ValorNoNulo(a.Campos(QStringLiteral("codigo"))).toString());
    buscar_[1]->setText(basFunciones::ValorNoNulo(a.Campos(QStringLiteral("nombre"))).toString());
    // The Tags have to be set before CargarVersiones, which asks Articulo() for the id. A retired
    // article is announced but is loaded all the same.
    for (QLineEdit* t : buscar_) t->setProperty("Tag", QString::number(id));
    if (a.Campos(QStringLiteral("estado")).toString().trimmed() == QLatin1String("B"))
        Dialogos::Mensaje(QStringLiteral("Articulo dado de baja"));
    CargarVersiones();
}

void FrmCombo::ValidarArticulo(int cuadro) {
    const QString texto = buscar_[size_t(cuadro)]->text().trimmed();
    // El código y el nombre del artículo elegido (vacíos sin ninguno), como los muestran los cuadros.
    QString codigo, nombre;
    // The code and name are read again from the table instead of being remembered, so the typed
    // text is compared with what is stored now. Both sides are trimmed; otherwise trailing blanks
    // would look like a change.
    if (Articulo() != 0) {
        Recordset rs = GetRs(QStringLiteral("SELECT codigo, nombre FROM ArticulosFac WHERE ArticuloFacId = ?"), {Articulo()});
        if (rs.RecordCount() > 0) {
            codigo = basFunciones::ValorNoNulo(rs.Valor(0)).toString().trimmed();
            nombre = basFunciones::ValorNoNulo(rs.Valor(1)).toString().trimmed();
        }
    }
    const auto reponer = [this, &codigo, &nombre] {
        buscar_[0]->setText(codigo);
        buscar_[1]->setText(nombre);
    };
    if (cuadro == 0 && !texto.isEmpty() && texto != codigo) {
        // Un código escrito: el artículo de ese código se toma; uno que no es un número entero o que
        // no existe se dice, y los cuadros vuelven al artículo elegido (o quedan vacíos).
        const Formato::Cifra c = Formato::LeerEntero(texto);
        QString motivo = c.Bien() ? QString() : c.Aviso(QStringLiteral("El código del artículo"));
        if (motivo.isEmpty()) {
            // The figure is held in ten-thousandths: code 125 is 1,250,000, and dividing by the
            // scale gives 125 back. LeerEntero has already turned away anything that is not a
            // whole number.
            const qint64 numero = c.valor.Diezmilesimos() / Importe::Escala;
            // When several articles share the code, the one with the lowest id is taken. MIN
            // returns a row even without matches, with Null in it, which reads as 0 and ends in
            // the "No existe" message.
            Recordset rs = GetRs(QStringLiteral("SELECT MIN(ArticuloFacId) FROM ArticulosFac WHERE Codigo = ?"), {numero});
            const qint64 id = rs.RecordCount() > 0 ? rs.Valor(0).toLongLong() : 0;
            if (id > 0) {
                ElegirArticulo(id);
                return;
            }
            motivo = QStringLiteral("No existe el artículo de código %1").arg(numero);
        }
        // The boxes are put back before the message opens, so text and Tag already agree while the
        // dialog is on screen.
        reponer();
        Dialogos::Mensaje(motivo, Dialogos::Exclamacion);
        return;
    }
    if (cuadro == 1 && !texto.isEmpty() && texto != nombre) {
        // Un nombre escrito no elige el artículo (los nombres se repiten): lo elige la búsqueda.
        reponer();
        Dialogos::Mensaje(QStringLiteral("Para elegir el artículo por su nombre, escríbalo y pulse F1"), Dialogos::Exclamacion);
        return;
    }
    // With an article chosen and its code still in place there is nothing to do. Blanking the code
    // is what drops the article; blanking the name alone does not.
    if (Articulo() != 0 && !buscar_[0]->text().trimmed().isEmpty()) return;
    for (QLineEdit* t : buscar_) {
        t->clear();
        t->setProperty("Tag", QStringLiteral("0"));
    }
    // Clearing a combo that has items changes its index, which would start CargarVersion; the flag
    // prevents that.
    cargando_ = true;
    version_->clear();
    cargando_ = false;
    LimpiarPantalla();
}

// ---- versiones

void FrmCombo::LimpiarPantalla() {
    // One row remains because row 0 holds the headings.
    fg1_->SetRows(1);
    cargando_ = true;
    version_->clear();
    cargando_ = false;
    // Written here because CalcularCostoMateriales returns without touching this box when the grid
    // has no component rows, so the amount of the previous article would otherwise stay and enter
    // the sum.
    costoMaterial_->setText(QStringLiteral("0.00"));
    for (QLineEdit* t : dbl_) t->setText(QStringLiteral("0.00"));
    // Runs with the version combo already empty, so this pass refreshes the screen and saves no
    // cost.
    Recalcular();
}

void FrmCombo::CargarVersiones() {
    LimpiarPantalla();
    const qint64 id = Articulo();
    if (id == 0) return;
    // Versions are not stored on their own: the list comes from the component rows, so a version
    // with no rows does not appear. The descending order puts the highest first, and that is the
    // one selected.
    Recordset rs = GetRs(QStringLiteral("SELECT DISTINCT nroversion FROM combos WHERE articulofacid = ? ORDER BY nroversion DESC"), {id});
    if (rs.RecordCount() == 0) return;
    cargando_ = true;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) version_->addItem(QString::number(rs.Valor(0).toLongLong()));
    version_->setCurrentIndex(0);
    cargando_ = false;
    // Called once, by hand, because the combo's own signal was silenced while it was being filled.
    CargarVersion();
}

void FrmCombo::NuevaVersion() {
    const qint64 id = Articulo();
    if (id == 0) return;
    LimpiarPantalla();
    // Nothing is written here. The new number exists in the combo alone until AgregarComponente
    // inserts the first row for it; choosing the article again before that makes it disappear.
    Recordset rs = GetRs(QStringLiteral("SELECT DISTINCT nroversion FROM combos WHERE articulofacid = ? ORDER BY nroversion DESC"), {id});
    cargando_ = true;
    if (rs.RecordCount() == 0) {
        version_->addItem(QStringLiteral("1"));
    } else {
        rs.MoveFirst();
        // With versions 3, 2 and 1 stored, the combo gets 4, 3, 2, 1 and 4 is selected. The loop
        // below starts without advancing, so the highest stored version is listed too.
        version_->addItem(QString::number(rs.Valor(0).toLongLong() + 1));
        for (; !rs.Eof(); rs.MoveNext()) version_->addItem(QString::number(rs.Valor(0).toLongLong()));
    }
    version_->setCurrentIndex(0);
    cargando_ = false;
    CargarVersion();
}

void FrmCombo::CargarVersion() {
    const qint64 id = Articulo();
    const qint64 version = Version();
    // Lowered before anything is read: if the load fails halfway, Grabar finds the flag down and
    // refuses to store figures from a half-loaded version.
    calculado_ = false;
    fg1_->SetRows(1);
    if (id == 0 || version == 0) {
        Recalcular();
        return;
    }
    // Los renglones con su componente, su precio de la lista 1, sublista 1 y su unidad, en el
    // orden en que se agregaron. Un componente sin esa fila de precios o sin su IVA no se ve.
    Recordset rs = GetRs(QStringLiteral("SELECT B.comboid, A.nombre, COALESCE(C.nombre, '') AS nomuni, B.cantidad, D.preunitario, "
                                        "B.Observacion, B.FechaVersion FROM articulosfac A "
                                        "INNER JOIN preciosfac D ON A.articulofacid = D.articulofacid "
                                        "INNER JOIN AfipIVA E ON A.afipivaid = E.afipivaid "
                                        "INNER JOIN combos B ON B.artcomboid = A.articulofacid "
                                        "LEFT JOIN unidades C ON A.unidadid = C.unidadid "
                                        "WHERE D.listaid = 1 AND D.sublistaid = 1 AND B.nroversion = ? AND B.articulofacid = ? "
                                        "ORDER BY B.comboid"),
                         {version, id});
    // User option 30 gives the price format. DespuesDeEditar later reads the price back from this
    // text, so the format also decides which decimals take part when a quantity is edited.
    QString formatoPrecio = basFunciones::OpcionUsuario(30).trimmed();
    if (formatoPrecio.isEmpty()) formatoPrecio = QStringLiteral("#######0.00");
    int item = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // The date on screen is that of the first row of the version; the dates of later rows are
        // not looked at.
        if (item == 0) {
            const QDate f = rs.Valor(QStringLiteral("FechaVersion")).toDate();
            if (f.isValid()) fecha_->setDate(f);
        }
        ++item;
        const Importe cantidad = Importe::Desde(rs.Valor(QStringLiteral("cantidad")));
        const Importe precio = Importe::Desde(rs.Valor(QStringLiteral("preunitario")));
        const QString nombre = rs.Valor(QStringLiteral("nombre")).toString();
        const std::optional<Importe> importe = ImporteRenglonCombo(cantidad, precio);
        // One row that does not fit stops the load. The calculated boxes are emptied so that no
        // earlier total is left on screen, and the reason stays in rechazo_ for Grabar to repeat,
        // since calculado_ is still false.
        if (!importe) {
            for (QLineEdit* t : {costoMaterial_, costoManoObra_, gastos_, cargas_, costoFabrica_, costoFinal_, precioVenta_}) t->clear();
            rechazo_ = RenglonDemasiadoGrande(nombre);
            throw ErrorErp::Negocio(rechazo_);
        }
        // The values follow the order of ColCombo, starting with the comboid for the hidden key
        // column.
        fg1_->AgregarFila({QString::number(rs.Valor(QStringLiteral("comboid")).toLongLong()), QString::number(item), nombre,
                           rs.Valor(QStringLiteral("nomuni")).toString(), TextoCombo(cantidad, FormatoCantidadCombo),
                           TextoCombo(precio, formatoPrecio), TextoCombo(*importe, FormatoCantidadCombo),
                           basFunciones::ValorNoNulo(rs.Valor(QStringLiteral("Observacion"))).toString()});
    }
    Recordset mo = GetRs(QStringLiteral("SELECT * FROM CombosManoObra WHERE articulofacid = ? AND nroversion = ?"), {id, version});
    for (int k = 0; k < CantidadCasillas; ++k) {
        // A version without its row in CombosManoObra shows zeros in the eight boxes.
        const Importe v = mo.RecordCount() > 0 ? Importe::Desde(mo.Valor(QString::fromLatin1(ColumnasManoObra[k]))) : Importe();
        dbl_[size_t(k)]->setText(v.Texto(2));
    }
    // Goes last because it reads the grid and the boxes just filled.
    Recalcular();
}

// ---- cálculo

Importe FrmCombo::Valor(Casilla c) const { return Formato::LeerNumero(dbl_[size_t(c)]->text()); }

void FrmCombo::CalcularCostoMateriales() {
    if (fg1_->Rows() <= 1) return;
    Importe suma;
    // Adds the row amounts as shown, already rounded to cents, so the total matches what the user
    // would add up from the grid. Row 0 is skipped because it holds the headings.
    for (int f = 1; f < fg1_->Rows(); ++f)
        suma = (suma + Formato::LeerNumero(fg1_->TextMatrix(f, ColImporteCombo))).Redondear(2, Importe::Mitades::AlPar);
    costoMaterial_->setText(Mostrar(suma));
    const qint64 id = Articulo();
    const qint64 version = Version();
    // El costo se guarda al calcularlo (también al mostrar la versión), solo si quien mira puede modificar.
    if (id == 0 || version == 0 || !PuedeModificar()) return;
    Transaccion t;
    // The same total goes into every row of the version. Imprimir takes B.costo from each row as
    // the cost of all the materials, not of that component.
    Ejecutar(QStringLiteral("UPDATE combos SET costo = ? WHERE articulofacid = ? AND nroversion = ?"),
             {QVariant::fromValue(suma), id, version});
    t.Commit();
}

// Runs the whole chain from materials to price. Labour of 100.00 for 8 hours gives 800.00;
// expenses of 10% add 80.00 and charges of 20% add 160.00; with materials of 500.00, fabrication
// is 1540.00. Freight of 5% makes the final cost 1617.00, a discount of 10% leaves 1455.30, a
// profit of 30% gives 1891.89, and taxes of 50.00 end in 1941.89. Editing any input must be
// followed by this call.
void FrmCombo::Recalcular() {
    using basPrecioExacto::ExactoDe;
    calculado_ = false;
    // Cada paso lee de nuevo el texto que mostró el anterior. Uno que no cabe en un importe deja
    // vacíos su cuadro y los que siguen (el precio de venta se escribe en tres pasos) y se avisa.
    const struct {
        QLineEdit* cuadro;
        const char* sujeto;
    } pasos[] = {{costoMaterial_, "El costo de materiales"},
                 {costoManoObra_, "El costo de mano de obra"},
                 {gastos_, "El importe de los gastos generales"},
                 {cargas_, "El importe de las cargas sociales"},
                 {costoFabrica_, "El costo de fabricación"},
                 {costoFinal_, "El costo final"},
                 {precioVenta_, "El precio sin IVA"},
                 {precioVenta_, "El precio sin IVA"},
                 {precioVenta_, "El precio sin IVA"}};
    size_t paso = 0;
    // The value is worked out before mostrar is entered, so when a step overflows paso still
    // points at it and the right box and message are used. The table above must keep one entry for
    // each step, in the order of the calls below.
    auto mostrar = [&](const Importe& v) { pasos[paso++].cuadro->setText(Mostrar(v)); };
    auto leer = [](QLineEdit* t) { return Formato::LeerNumero(t->text()); };
    try {
        CalcularCostoMateriales();
        // CalcularCostoMateriales writes its own box, so its step is counted by hand.
        ++paso;
        mostrar(DosDecimalesCombo(ExactoDe(Valor(PrecioManoObra)) * ExactoDe(Valor(CantManoObra))));
        // Read back from the box, so expenses and charges are taken on the labour cost rounded to
        // cents, as the user sees it.
        const Importe manoObra = leer(costoManoObra_);
        mostrar(DosDecimalesCombo(RecargoCombo(manoObra, Valor(GastosGrales))));
        mostrar(DosDecimalesCombo(RecargoCombo(manoObra, Valor(CargasSociales))));
        const Importe material = leer(costoMaterial_);
        mostrar((manoObra + material + leer(gastos_) + leer(cargas_)).Redondear(2, Importe::Mitades::AlPar));
        const Importe fabrica = leer(costoFabrica_);
        mostrar(DosDecimalesCombo(ExactoDe(fabrica) + RecargoCombo(fabrica, Valor(Flete))));
        const Importe final_ = leer(costoFinal_);
        // The negative base turns the surcharge into a discount: 1617.00 at 10% adds -161.70 and
        // leaves 1455.30.
        mostrar(DosDecimalesCombo(ExactoDe(final_) + RecargoCombo(-final_, Valor(Dto))));
        Importe precio = leer(precioVenta_);
        mostrar(DosDecimalesCombo(ExactoDe(precio) + RecargoCombo(precio, Valor(Utilidad))));
        precio = leer(precioVenta_);
        // Impuestos is an amount added as it is, not a percentage like freight, discount and
        // profit.
        mostrar(precio + Valor(Impuestos));
    } catch (const ErrorErp& e) {
        if (e.Number != Importe::ErrorFueraDeRango) throw;
        // Boxes before the failed step keep their values, which are good; from that step on they
        // would belong to an earlier calculation, so they are emptied. The flag stays down and
        // Grabar refuses.
        for (size_t i = paso; i < std::size(pasos); ++i) pasos[i].cuadro->clear();
        rechazo_ = Importe::DemasiadoGrande(QString::fromUtf8(pasos[paso].sujeto));
        Dialogos::Mensaje(rechazo_, Dialogos::Exclamacion);
        return;
    }
    // The one place where the flag goes up, after the last step has been written. The old reason
    // for a refusal is dropped at the same time.
    calculado_ = true;
    rechazo_.clear();
}

void FrmCombo::DejarCasilla(Casilla c) {
    const qint64 id = Articulo();
    const qint64 version = Version();
    // La cifra escrita se lee entera: una que no lo es ("２０", una que no cabe) no se guarda y el
    // cuadro vuelve a lo guardado.
    const QString rechazo = basFunciones::RechazoCifraCaja(dbl_[size_t(c)], QStringLiteral("La cifra"));
    if (!rechazo.isEmpty()) {
        // The stored value is read again for this one column. Without an article, a version or a
        // stored row there is nothing to restore and the box goes to 0.00. Recalcular then runs
        // before the message, so the totals already match the restored figure.
        Recordset g = id != 0 && version != 0 ? GetRs(QStringLiteral("SELECT %1 FROM CombosManoObra WHERE articulofacid = ? AND nroversion = ?")
                                                          .arg(QLatin1String(ColumnasManoObra[c])),
                                                      {id, version})
                                              : Recordset();
        dbl_[size_t(c)]->setText((!g.IsNothing() && g.RecordCount() > 0 ? Importe::Desde(g.Valor(0)) : Importe()).Texto(2));
        Recalcular();
        Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
        return;
    }
    // Al dejar el cuadro se guarda lo que muestra: sin el derecho de modificar, solo se recalcula.
    if (id != 0 && version != 0 && PuedeModificar()) {
        // The row in CombosManoObra is created by AgregarComponente. Until it exists this UPDATE
        // finds nothing to change, and the figure is on screen alone.
        Transaccion t;
        Ejecutar(QStringLiteral("UPDATE CombosManoObra SET %1 = ? WHERE articulofacid = ? AND nroversion = ?")
                     .arg(QLatin1String(ColumnasManoObra[c])),
                 {QVariant::fromValue(Valor(c)), id, version});
        t.Commit();
    }
    // Called after the commit because Recalcular may open a transaction of its own to save the
    // materials cost.
    Recalcular();
}

void FrmCombo::DespuesDeEditar(int fila, int col) {
    // Row 0 is the heading and has no comboid, so an edit there, or on a row that is gone, is
    // ignored.
    if (fila < 1 || fila >= fg1_->Rows()) return;
    if (col == ColCantidadCombo || col == ColObservacionCombo) basUsuarios::ExigirDerecho(QStringLiteral("modificar el análisis de costos"), this);
    const qint64 clave = fg1_->TextMatrix(fila, ColClaveCombo).toLongLong();
    if (col == ColCantidadCombo) {
        const Formato::Cifra escrita = Formato::LeerCifra(fg1_->TextMatrix(fila, col));
        if (!escrita.Bien()) {
            // Una cantidad que no es una cifra no se guarda: la celda vuelve a la guardada.
            Recordset g = GetRs(QStringLiteral("SELECT cantidad FROM combos WHERE comboid = ?"), {clave});
            fg1_->SetTextMatrix(fila, col, TextoCombo(g.RecordCount() > 0 ? Importe::Desde(g.Valor(0)) : Importe(), FormatoCantidadCombo));
            Dialogos::Mensaje(escrita.Aviso(QStringLiteral("La cantidad")), Dialogos::Exclamacion);
            return;
        }
        // The column accepts four decimals while typing, but two are kept: 1.125 becomes 1.12. The
        // rounded value is the one multiplied, shown and stored, so the three agree.
        const Importe cantidad = escrita.valor.Redondear(2, Importe::Mitades::AlPar);
        const Importe precio = Formato::LeerNumero(fg1_->TextMatrix(fila, ColPrecioCombo));
        const std::optional<Importe> importe = ImporteRenglonCombo(cantidad, precio);
        if (!importe) {
            // La cantidad no se toma: la celda vuelve a la guardada y el cálculo a la vista sigue igual.
            Recordset guardada = GetRs(QStringLiteral("SELECT cantidad FROM combos WHERE comboid = ?"), {clave});
            fg1_->SetTextMatrix(fila, col, TextoCombo(guardada.RecordCount() > 0 ? Importe::Desde(guardada.Valor(0)) : Importe(),
                                                      FormatoCantidadCombo));
            throw ErrorErp::Negocio(RenglonDemasiadoGrande(fg1_->TextMatrix(fila, ColNombreCombo)));
        }
        fg1_->SetTextMatrix(fila, col, TextoCombo(cantidad, FormatoCantidadCombo));
        // The row amount has to be in the grid before Recalcular, which adds up this column and
        // does not multiply again. For 2.50 units at 40.00 it becomes 100.00.
        fg1_->SetTextMatrix(fila, ColImporteCombo, TextoCombo(*importe, FormatoCantidadCombo));
        Transaccion t;
        Ejecutar(QStringLiteral("UPDATE combos SET cantidad = ? WHERE comboid = ?"), {QVariant::fromValue(cantidad), clave});
        t.Commit();
        Recalcular();
    } else if (col == ColObservacionCombo) {
        // Cut to 50 characters first, then trimmed and stripped of apostrophes, so the result can
        // be shorter: "O'Ring" is kept as "ORing". The cell is rewritten to show exactly what is
        // stored.
        QString obs = fg1_->TextMatrix(fila, col).left(50).trimmed();
        obs.remove(QLatin1Char('\''));
        fg1_->SetTextMatrix(fila, col, obs);
        Transaccion t;
        Ejecutar(QStringLiteral("UPDATE combos SET observacion = ? WHERE comboid = ?"), {obs, clave});
        t.Commit();
    }
}

// ---- botones

void FrmCombo::Agregar() {
    basUsuarios::ExigirDerecho(QStringLiteral("agregar un componente"), this);
    // Asked before the search opens, so that the user does not pick a component that has no
    // version to go into.
    if (Version() == 0) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar una versión"));
        return;
    }
    AgregarComponente(Articulos().FindNewP(QString(), false, false, 1));
}

void FrmCombo::AgregarComponente(qint64 componente) {
    const qint64 id = Articulo();
    const qint64 version = Version();
    // Asked again here, so that the rule also holds when the method is called directly with a
    // component id.
    if (id == 0 || version == 0) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar una versión"));
        return;
    }
    if (componente <= 0) return;
    Recordset art = GetRs(QStringLiteral("SELECT nombre FROM articulosfac WHERE articulofacid = ?"), {componente});
    if (art.RecordCount() == 0) return;
    if (Dialogos::Mensaje(QStringLiteral("Está seguro que desea agregar ") + art.Valor(0).toString() +
                              QStringLiteral(" al análisis de costos...?"),
                          Dialogos::SiNo) != Dialogos::RespSi)
        return;
    {
        // The row and the mark escombo = 1 go together: if either fails, the article is not left
        // marked without components, nor with components and no mark.
        Transaccion t;
        // The component enters with quantity 0 and adds nothing to the cost until its quantity is
        // typed in the grid. Nothing here looks for an existing row, so the same component can be
        // added twice, each time with its own comboid.
        Ejecutar(QStringLiteral("INSERT INTO combos (articulofacid, artcomboid, cantidad, FechaVersion, NroVersion, Observacion) "
                                "VALUES (?, ?, 0, ?, ?, '')"),
                 {id, componente, QDateTime(Entorno::Ahora().date(), QTime(0, 0)), version});
        Ejecutar(QStringLiteral("UPDATE articulosfac SET escombo = 1 WHERE articulofacid = ?"), {id});
        t.Commit();
    }
    // La fila de mano de obra de la versión elegida; después se vuelven a leer las versiones (queda
    // la más alta) y, si faltaba, se crea para la que quedó a la vista.
    const bool habia = GetRs(QStringLiteral("SELECT 1 FROM CombosManoObra WHERE articulofacid = ? AND nroversion = ?"), {id, version})
                           .RecordCount() > 0;
    CargarVersiones();
    if (habia) return;
    const qint64 vista = Version();
    Transaccion t;
    // The figures start at zero. From now on DejarCasilla has a row to update for this version.
    Ejecutar(QStringLiteral("INSERT INTO CombosManoObra (Articulofacid, NroVersion, CostoMo, CantidadMo, GastosGrales, "
                            "CargasSociales, Flete, Impuestos, Descuento, Utilidad) VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, 0)"),
             {id, vista});
    t.Commit();
}

void FrmCombo::Eliminar() {
    basUsuarios::ExigirDerecho(QStringLiteral("eliminar un componente"), this);
    const qint64 id = Articulo();
    const int fila = fg1_->Row();
    // Guards against the heading row and against a grid with no component selected.
    if (id == 0 || fila < 1 || fila >= fg1_->Rows()) return;
    if (Dialogos::Mensaje(QStringLiteral("Está seguro que desea eliminar '") + fg1_->TextMatrix(fila, ColNombreCombo) +
                              QStringLiteral("'...?"),
                          Dialogos::SiNo + 256) != Dialogos::RespSi)
        return;
    {
        Transaccion t;
        // Deletes by comboid, so if the component appears twice in the version the other row
        // stays.
        Ejecutar(QStringLiteral("DELETE FROM combos WHERE comboid = ?"), {fg1_->TextMatrix(fila, ColClaveCombo).toLongLong()});
        t.Commit();
    }
    // The versions are read again because they come from the component rows: deleting the last row
    // of a version removes it from the combo, and the highest one left is shown.
    CargarVersiones();
    // El artículo deja de ser compuesto solo cuando ninguna versión conserva renglones.
    if (GetRs(QStringLiteral("SELECT 1 FROM combos WHERE articulofacid = ?"), {id}).RecordCount() == 0) {
        Transaccion t;
        Ejecutar(QStringLiteral("UPDATE articulosfac SET escombo = 0 WHERE articulofacid = ?"), {id});
        t.Commit();
    }
}

void FrmCombo::Grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("actualizar el precio"), this);
    const qint64 id = Articulo();
    if (id == 0) return;
    // Cada cuadro tiene una cifra (al dejarlo se controla; acá también, antes de preguntar).
    for (int k = 0; k < CantidadCasillas; ++k)
        if (const QString rechazo = basFunciones::RechazoCifraCaja(dbl_[size_t(k)], QStringLiteral("La cifra")); !rechazo.isEmpty()) {
            // The focus goes to the box at fault before the message, so the user returns to the
            // figure that has to be corrected.
            dbl_[size_t(k)]->setFocus();
            Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
            return;
        }
    // Un costo o un precio que no cupo no se graba (ni el que quedó de antes en otro cuadro).
    if (!calculado_)
        throw ErrorErp::Negocio(rechazo_.isEmpty() ? QStringLiteral("El análisis de costos no terminó de calcularse: vuelva a elegir la versión")
                                                   : rechazo_);
    if (Dialogos::Mensaje(QStringLiteral("Desea actualizar el precios de venta de '") + buscar_[1]->text() + QStringLiteral("'"),
                          Dialogos::Pregunta + Dialogos::SiNo) != Dialogos::RespSi)
        return;
    {
        // The base cost and the list price change together or not at all, so one is never stored
        // with the other from an earlier analysis.
        Transaccion t;
        // PreBase takes the final cost, before discount, profit and taxes. In the example given at
        // Recalcular that is 1617.00, while PreUnitario takes the last price, 1941.89.
        Ejecutar(QStringLiteral("UPDATE articulosfac SET escombo = 1, PreBase = ? WHERE articulofacid = ?"),
                 {QVariant::fromValue(Formato::LeerNumero(costoFinal_->text())), id});
        // Writes to list 1, sublist 1, the same row from which CargarVersion reads component
        // prices. An article used as a component elsewhere therefore shows its new price there the
        // next time that version is loaded.
        Ejecutar(QStringLiteral("UPDATE preciosfac SET PorBonificacion = ?, PorUtilidad = ?, PreUnitario = ?, Fmodificado = ? "
                                "WHERE articulofacid = ? AND listaid = 1 AND sublistaid = 1"),
                 {QVariant::fromValue(Valor(Dto)), QVariant::fromValue(Valor(Utilidad)),
                  QVariant::fromValue(Formato::LeerNumero(precioVenta_->text())), QDateTime(Entorno::Ahora().date(), QTime(0, 0)), id});
        t.Commit();
    }
    Dialogos::Mensaje(QStringLiteral("El precio se guardó Correctamente"), Dialogos::Informacion);
}

void FrmCombo::Imprimir() {
    const qint64 id = Articulo();
    const qint64 version = Version();
    // Los importes del análisis: se redondea solo el costo final y el precio final, y el precio no
    // suma los impuestos.
    const QString mo = QStringLiteral("(E.CostoMo * E.CantidadMo)");
    // arg() replaces every %1, so the labour expression is repeated in full in each term. B.costo,
    // the stored total of the materials, enters once.
    const QString fabrica = QStringLiteral("(%1 + %1 * (E.GastosGrales / 100.0) + %1 * (E.CargasSociales / 100.0) + B.costo)").arg(mo);
    const QString costoFinal = QStringLiteral("ROUND(%1 * ((E.Flete / 100.0) + 1), 2)").arg(fabrica);
    // Works on what is stored, not on the screen, so a figure tried by a user who cannot modify is
    // not printed. With the Recalcular example the printed price is 1891.89, without the 50.00 of
    // taxes. The LEFT JOIN on CombosManoObra keeps the components of a version that has no labour
    // row; the amounts that depend on it are then Null. The three texts are passed in one arg()
    // call, which does not look for markers inside the text it has just inserted.
    Recordset rs = GetRs(
        QStringLiteral("SELECT A.articulofacid, A.codigo, A.nombre, C.codigo AS codmat, C.nombre AS nommat, C.prebase, "
                       "D.nombre AS nomuni, B.comboid, B.artcomboid, B.cantidad, B.FechaVersion, B.NroVersion, B.Observacion, B.costo, "
                       "E.CostoMo, E.CantidadMo, E.GastosGrales, E.CargasSociales, E.Flete, E.Impuestos, E.Descuento, E.Utilidad, "
                       "(B.cantidad * C.prebase) AS ImpPreBase, %1 AS ImpManoObra, %1 * (E.GastosGrales / 100.0) AS ImpGastosGrales, "
                       "%1 * (E.CargasSociales / 100.0) AS ImpCargasSociales, %2 AS impCostoFabri, %3 AS CostoFinal, "
                       "ROUND((%3 - %3 * (E.Descuento / 100.0)) * ((E.Utilidad / 100.0) + 1), 2) AS PrecioFinal "
                       "FROM articulosfac A INNER JOIN combos B ON A.articulofacid = B.articulofacid "
                       "INNER JOIN articulosfac C ON B.artcomboid = C.articulofacid "
                       "LEFT JOIN Unidades D ON C.unidadid = D.unidadid "
                       "LEFT JOIN CombosManoObra E ON B.articulofacid = E.articulofacid AND B.nroversion = E.nroversion "
                       "WHERE B.articulofacid = ? AND B.NroVersion = ? ORDER BY B.comboid")
            .arg(mo, fabrica, costoFinal),
        {id, version});
    // A new version without components has no rows to print, so it ends here with a message
    // instead of opening an empty report.
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"));
        return;
    }
    clsReportServer srv;
    srv.ShowReportRS(5950, rs, true);
}

// Closing also destroys the window, because of the WA_DeleteOnClose attribute set in the
// constructor.
void FrmCombo::Salir() { close(); }
