/*
 * Runs the article catalogue window: it builds the tabs and their fields, shows a record, and
 * passes edits to one clsArticulosFac object through the clsABM controller. Armar creates the
 * controls and connects their signals, and the first showEvent calls Activar, which loads the
 * first record and the grid. Buttons go through Pulsar and changes of record end in the
 * controller's display, after which letter combos, cost centres, photo and heights are
 * repositioned from the record. The sale prices are a chain calculated from the base price and the
 * tax rates. Several defaults are written twice, to the control and to the record.
 */
#include "articles/FrmArticulosFac.h"
#include "articles/clsArticulosFac.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/abm/clsTablas.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "invoicing/PrecioExacto.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include "reports/rptReporte.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <optional>

using namespace basConexiones;

namespace {

// Uses the same conversion as FormularioABM, so controls placed by hand line up with those the
// form helper places.
int PxArt(int twips) { return FormularioABM::Px(twips); }
void UbicarArt(QWidget* w, int x, int y, int ancho, int alto = 315) { w->setGeometry(PxArt(x), PxArt(y), PxArt(ancho), PxArt(alto)); }

// Índices de los controles.
constexpr int TxtCodigoArt = 1;
// These constants are slots in form_.TxtData, form_'s button array and cmb_; they must match the
// last value of the corresponding Agregar, combo or Boton call in Armar.
constexpr int TxtDescripcionArt = 2;
constexpr int TxtCodBarraArt = 3;
constexpr int TxtCargaArt = 6;
constexpr int TxtStkMinimoArt = 9;
constexpr int TxtStkMaximoArt = 10;
constexpr int TxtPrecioBaseArt = 11;
constexpr int TxtFormatoArt = 14;
constexpr int TxtClaseArt = 15;
constexpr int TxtEstadoArt = 17;
constexpr int TxtPesajeArt = 18;
constexpr int TxtBusquedaArt = 20;
constexpr int CmbEstadoArt = 0;
constexpr int CmbCargaArt = 1;
constexpr int CmbPidePrecioArt = 2;
constexpr int CmbMueveStockArt = 3;
constexpr int CmbPesajeArt = 4;
constexpr int CmbClaseArt = 5;
// Buttons 0 to 9 are passed to the controller; from 10 on they belong to this window, and Pulsar
// separates them by that limit.
constexpr int BotonComboArt = 10;
constexpr int BotonEstructuraArt = 11;
constexpr int BotonFotoArt = 12;

// Las columnas de los diez combos de centros de costo que se guardan (los de "Localizacion", 2 y 8,
// no se guardan).
const char* const ColumnasCostoArt[12] = {"CNegocio",  "CProducto",  nullptr, "CIva",  "CMercado",  "CFijoVariable",
                                          "CNegocioC", "CProductoC", nullptr, "CIvaC", "CMercadoC", "CFijoVariableC"};

// Las alturas de armado: su columna (la cuarta es un número).
const char* const ColumnasAlturasArt[10] = {"BC_FM", "BC_PAT", "BC_FP", "BC_CP", "DEMANDAPROMEDIO",
                                            "Est3",  "Est2",   "Est1",  "TiempoReposicion", "PuntoPedido"};
// Runs parallel to ColumnasAlturasArt: position i names the same height in both, and position 4 is
// the numeric demand.
const char* const TitulosAlturasArt[10] = {"BC-FM", "BC-PAT", "BC-FP", "BC-CP", "Demanda Promedio",
                                           "Est 3", "Est 2",  "Est 1", "Tiempo Reposicion", "Punto de Pedido"};

// Gives the amount as plain text that the price boxes can hold and CifraArt can read back.
QString PlanoArt(const Importe& v) { return Formato::Texto(QVariant::fromValue(v)); }

// La cifra de un cuadro de precio, leída entera: nada si no es una cifra ("１２３", una que no cabe
// en un importe), y los precios no se calculan con un 0 que nadie escribió.
std::optional<Importe> CifraArt(const QLineEdit* t) {
    // The subject is empty because only the existence of a rejection matters here; callers that
    // must explain it ask again with a subject of their own.
    if (!basFunciones::RechazoCifraCaja(t, QString()).isEmpty()) return std::nullopt;
    return Formato::LeerCifra(t->text()).valor;
}

} // namespace

// The registered factory creates the main variant, with segunda at its default, and without a Qt
// parent.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmArticulosFac"), QStringLiteral("mnuHerramientas"),
                                           QStringLiteral("No tiene permiso para el catálogo de artículos"),
                                           [] { return new FrmArticulosFac(); });
}

// One class serves two windows: segunda changes the object name, the prefix used when reporting
// errors, and which fields Armar creates or hides. An exception while building is reported here
// and does not leave the constructor.
FrmArticulosFac::FrmArticulosFac(bool segunda, QWidget* padre)
    : QWidget(padre), segunda_(segunda), nombre_(segunda ? QStringLiteral("frmArticulosFac2") : QStringLiteral("frmArticulosFac")),
      form_(this, nombre_), clase_(std::make_unique<clsArticulosFac>()), abm_(std::make_unique<clsABM>()) {
    try {
        setObjectName(segunda ? QStringLiteral("FrmArticulosFac2") : QStringLiteral("FrmArticulosFac"));
        setWindowTitle(QStringLiteral("Artículos"));
        // Closing deletes the object, so nobody may keep a pointer to the window and use it after
        // it has been closed.
        setAttribute(Qt::WA_DeleteOnClose);
        basFunciones::CargarConfigUsuario();
        Armar();
    }
    ERP_MANEJAR(Nombre(QStringLiteral("Form_Load")))
}

FrmArticulosFac::~FrmArticulosFac() {
    // El controlador suelta la clase antes que ella se vaya.
    abm_.reset();
}

QString FrmArticulosFac::Nombre(const QString& evento) const { return nombre_ + QLatin1Char('.') + evento; }

// Builds the whole window in a fixed order: frames, fields, combos, grid and buttons, then
// installation options, list contents, and only then the signals. Filling the lists before
// connecting them keeps the price chain from running on a half-built window.
void FrmArticulosFac::Armar() {
    form_.Auxiliares();
    aux3_ = new QLineEdit(this);
    aux3_->setObjectName(QStringLiteral("TxtAux3"));
    aux3_->hide();
    aux4_ = new QLineEdit(this);
    aux4_->setObjectName(QStringLiteral("TxtAux4"));
    aux4_->hide();
    form_.Estado(60, 0, 9480);
    form_.Solapas({QStringLiteral("Seleccion"), QStringLiteral("General"), QStringLiteral("Impuestos"), QStringLiteral("Imputaciones"),
                   QStringLiteral("Unidades"), QStringLiteral("Carga"), QStringLiteral("Precio"), QStringLiteral("Estado")},
                  60, 560, 9480, 360);
    const char* const marcos[8] = {"General", "Selección", "Impuestos", "Imputaciones", "Unidades", "Carga", "Precio", "Estado"};
    for (int m = 0; m < 8; ++m) form_.Marco(m, 60, 940, 9480, 4860, nullptr, QString::fromUtf8(marcos[m]));
    // Frames 8 to 10 are children of frames 7 and 3, so they appear and disappear with their tab
    // and Solapa does not handle them.
    form_.Marco(8, 5400, 1500, 3900, 3200, form_.FraData[7], QStringLiteral("Alturas de Armado"));
    form_.Marco(9, 120, 1200, 4560, 2900, form_.FraData[3], QStringLiteral("Contabilidad de Costos Ventas"));
    form_.Marco(10, 4800, 1200, 4560, 2900, form_.FraData[3], QStringLiteral("Contabilidad de Compras"));

    using C = ::Control;
    // General.
    form_.Agregar({QString(), C::Texto, QStringLiteral("ArticuloFacId"), QString(), 0, 8400, 300, 800, 0});
    // The last value is the slot within the array of that kind of control, so slot 1 of TxtBuscar
    // is the section while slot 1 of TxtData is the code. The TxtBuscar slots are also the cases
    // of Buscar, and both must change together.
    form_.Agregar({QStringLiteral("Seccion"), C::Busqueda, QStringLiteral("seccionid"), QStringLiteral("Seccion"), 0, 1800, 300, 3600, 1});
    form_.Agregar({QStringLiteral("Codigo"), C::Texto, QStringLiteral("Codigo"), QString(), 0, 1800, 700, 1500, TxtCodigoArt});
    form_.Agregar({QStringLiteral("Descripción"), C::Texto, QStringLiteral("Nombre"), QString(), 0, 1800, 1100, 6000, TxtDescripcionArt});
    form_.Agregar({QStringLiteral("Linea"), C::Busqueda, QStringLiteral("lineaartid"), QStringLiteral("LineaArt"), 0, 1800, 1500, 3600, 2});
    form_.Agregar({QStringLiteral("Rubro"), C::Busqueda, QStringLiteral("rubroartid"), QStringLiteral("RubroArt"), 0, 1800, 1900, 3600, 3});
    form_.Agregar({QStringLiteral("Código de Barra"), C::Texto, QStringLiteral("CodBarra"), QString(), 0, 1800, 2300, 2500, TxtCodBarraArt});
    // Impuestos.
    form_.Agregar({QStringLiteral("Tipo Iva"), C::Combo, QStringLiteral("afipivaid"), QString(), 2, 1800, 400, 3600, 0});
    form_.Agregar({QStringLiteral("Imp. Interno"), C::Combo, QStringLiteral("impuestointid"), QString(), 2, 1800, 800, 3600, 1});
    // Imputaciones.
    form_.Agregar({QStringLiteral("Imputación Ventas"), C::Busqueda, QStringLiteral("impvenid"), QStringLiteral("PlanCuentas"), 3, 2200, 300, 5000, 4});
    form_.Agregar({QStringLiteral("Imputación Provisiones"), C::Busqueda, QStringLiteral("impcomid"), QStringLiteral("PlanCuentas"), 3, 2200, 700, 5000, 5});
    // Unidades.
    form_.Agregar({QStringLiteral("Unidad"), C::Busqueda, QStringLiteral("unidadid"), QStringLiteral("Unidades"), 4, 2200, 400, 3600, 6});
    form_.Agregar({QStringLiteral("Unidad Alternativa"), C::Busqueda, QStringLiteral("unidadaltid"), QStringLiteral("Unidades"), 4, 2200, 800, 3600, 7});
    form_.Agregar({QStringLiteral("Coef. de Conversión"), C::Texto, QStringLiteral("coeficiente1"), QString(), 4, 2200, 1200, 1200, 4});
    form_.Agregar({QString(), C::Texto, QStringLiteral("coeficiente2"), QString(), 4, 3500, 1200, 1200, 5});
    // Carga.
    form_.Agregar({QString(), C::Texto, QStringLiteral("Carga"), QStringLiteral("C(1)"), 5, 4900, 300, 400, TxtCargaArt});
    form_.Agregar({QStringLiteral("Cant x bulto"), C::Texto, QStringLiteral("CantBulto"), QString(), 5, 2000, 700, 1400, 7});
    form_.Agregar({QStringLiteral("Peso"), C::Texto, QStringLiteral("Peso"), QString(), 5, 2000, 1100, 1400, 8});
    form_.Agregar({QStringLiteral("Stock Mínimo"), C::Texto, QStringLiteral("StkMinimo"), QString(), 5, 2000, 2300, 1400, TxtStkMinimoArt});
    form_.Agregar({QStringLiteral("Stock Máximo"), C::Texto, QStringLiteral("StkMaximo"), QString(), 5, 2000, 2700, 1400, TxtStkMaximoArt});
    // Precio.
    form_.Agregar({QStringLiteral("Precio Base"), C::Texto, QStringLiteral("prebase"), QString(), 6, 2200, 700, 1600, TxtPrecioBaseArt});
    form_.Agregar({QStringLiteral("Pesaje Máximo"), C::Texto, QStringLiteral("PjeMaximo"), QString(), 5, 6800, 2300, 1400, 12});
    form_.Agregar({QStringLiteral("Pesaje Mínimo"), C::Texto, QStringLiteral("PjeMinimo"), QString(), 5, 6800, 1900, 1400, 13});
    form_.Agregar({QStringLiteral("Formato de Unidad"), C::Texto, QStringLiteral("formato"), QStringLiteral("C(20)"), 6, 2200, 3100, 1600, TxtFormatoArt});
    form_.Agregar({QString(), C::Texto, QStringLiteral("clasefito"), QString(), 7, 5000, 1100, 300, TxtClaseArt});
    // The typed internal tax of the article is a field of its own. CadenaPrecios does not read it;
    // it uses the rates of the tax chosen in CmbData slot 1.
    form_.Agregar({QStringLiteral("Imp. Interno"), C::Texto, QStringLiteral("impint"), QString(), 6, 6800, 700, 1600, 16});
    form_.Agregar({QString(), C::Texto, QStringLiteral("estado"), QStringLiteral("C(1)"), 7, 5000, 700, 300, TxtEstadoArt});
    form_.Agregar({QString(), C::Texto, QStringLiteral("TomaPesaje"), QString(), 5, 8000, 1500, 700, TxtPesajeArt});
    form_.Agregar({QStringLiteral("ONCCA Especie"), C::Texto, QStringLiteral("productoid"), QString(), 7, 2000, 2000, 1200, 19});
    form_.Agregar({QStringLiteral("Código de Búsqueda"), C::Texto, QStringLiteral("CodBarra"), QString(), 0, 1800, 2700, 2500, TxtBusquedaArt});
    // The second window has five extra boxes, in slots 21 to 25, bound to CodBarra1 to CodBarra5.
    // They start at the height of the ordinary barcode box, which is hidden further down for this
    // variant.
    if (segunda_) {
        const char* const vehiculo[5] = {"MOTOR N°", "CHASIS N°", "INTERNO", "CERT. DE FAB.", "ORIGEN"};
        for (int k = 0; k < 5; ++k)
            form_.Agregar({QString::fromUtf8(vehiculo[k]), C::Texto, QStringLiteral("CodBarra%1").arg(k + 1), QString(), 0, 1800,
                           2300 + 400 * k, 3600, 21 + k});
        // El nombre del propio artículo, sin búsqueda (la ventana lo escribe al mostrar la fila).
        proveedor2_ = new QLineEdit(form_.FraData[6]);
        proveedor2_->setObjectName(QStringLiteral("TxtBuscar"));
        proveedor2_->setProperty("Index", 8);
        proveedor2_->setEnabled(false);
        UbicarArt(proveedor2_, 2200, 300, 5000);
        auto* l = new QLabel(QStringLiteral("Proveedor Base"), form_.FraData[6]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, 100, 300, 2000);
    } else {
        // Only this variant has a supplier search in slot 8; in the other, proveedor2_ takes its
        // place on the screen.
        form_.Agregar({QStringLiteral("Proveedor Base"), C::Busqueda, QStringLiteral("proveedorid"), QStringLiteral("Clientes"), 6, 2200, 300, 5000, 8});
    }
    form_.Agregar({QStringLiteral("Integra Planilla de Pendientes"), C::Casilla, QStringLiteral("pendiente"), QString(), 7, 2000, 1500, 3200, 0});

    // Combos de letras y precios calculados (la ventana los escribe).
    auto combo = [this](int i, int marco, const QString& etiqueta, const QStringList& items, int x, int y, int ancho) {
        auto* c = new QComboBox(form_.FraData[size_t(marco)]);
        c->setObjectName(QStringLiteral("Cmb"));
        c->setProperty("Index", i);
        c->addItems(items);
        UbicarArt(c, x, y, ancho);
        auto* l = new QLabel(etiqueta, form_.FraData[size_t(marco)]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, x - 1900, y, 1800);
        // The buddy link ties the label to its control and gives keyboard access through it.
        l->setBuddy(c);
        cmb_[size_t(i)] = c;
    };
    // The first letter of each entry is the code kept in the record, and PosicionarCombos relies
    // on this order: A is 0, B is 1 and C is 2.
    combo(CmbEstadoArt, 7, QStringLiteral("Estado"), {QStringLiteral("A - Activo"), QStringLiteral("B - Baja"), QStringLiteral("C - Consignación")},
          2000, 700, 2900);
    combo(CmbCargaArt, 5, QStringLiteral("Tipo de Carga"), {QStringLiteral("U - Unidades"), QStringLiteral("B - Bultos")}, 2000, 300, 2800);
    combo(CmbPidePrecioArt, 5, QStringLiteral("Pide Precio"), {QStringLiteral("SI"), QStringLiteral("NO")}, 2000, 1500, 1400);
    combo(CmbMueveStockArt, 5, QStringLiteral("Mueve Stock"), {QStringLiteral("SI"), QStringLiteral("NO")}, 2000, 1900, 1400);
    combo(CmbPesajeArt, 5, QStringLiteral("Toma Pesaje"), {QStringLiteral("SI"), QStringLiteral("NO")}, 6800, 1500, 1100);
    // Each entry begins with its class number and sits at the position of that number, so "3 -
    // CLASE 3" is index 3. PosicionarCombos uses the digit directly as an index.
    combo(CmbClaseArt, 7, QStringLiteral("Clase Fitosanitaria"),
          {QStringLiteral("0 - SIN CLASIFICAR"), QStringLiteral("1 - CLASE 1"), QStringLiteral("2 - CLASE 2"), QStringLiteral("3 - CLASE 3"),
           QStringLiteral("4 - CLASE 4")},
          2000, 1100, 2900);
    // These boxes show the stored code and are filled from the combos, so the user cannot type
    // into them.
    for (int i : {TxtCargaArt, TxtEstadoArt, TxtClaseArt, TxtPesajeArt}) form_.TxtData[size_t(i)]->setEnabled(false);
    // Creates one of the boxes of the price chain in txt_, slots 12 to 16. Only slot 15, the price
    // without IVA, is open for typing; the others show results or fixed percentages.
    auto precio = [this](int i, const QString& etiqueta, int x, int y, bool editable) {
        auto* t = new QLineEdit(form_.FraData[6]);
        t->setObjectName(QStringLiteral("Txt"));
        t->setProperty("Index", i);
        t->setAlignment(Qt::AlignRight);
        t->setEnabled(editable);
        UbicarArt(t, x, y, 1600);
        auto* l = new QLabel(etiqueta, form_.FraData[6]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, x - 2100, y, 2000);
        l->setBuddy(t);
        txt_[size_t(i)] = t;
    };
    precio(12, QStringLiteral("% Bonificación"), 2200, 1100, false);
    precio(13, QStringLiteral("Precio de Costo"), 2200, 1500, false);
    precio(14, QStringLiteral("% Utilidad"), 2200, 1900, false);
    precio(15, QStringLiteral("Precio sin IVA"), 2200, 2300, true);
    precio(16, QStringLiteral("Precio con IVA"), 2200, 2700, false);
    // Discount and markup start at 0 because CadenaPrecios reads both as figures each time it
    // runs.
    txt_[12]->setText(QStringLiteral("0"));
    txt_[14]->setText(QStringLiteral("0"));
    txt_[15]->setProperty("Tag", QStringLiteral("N(12,4)"));
    basFunciones::InstalarEdicion(txt_[15]);
    // Leaving this box is caught by eventFilter, which works the markup back from the typed price.
    txt_[15]->installEventFilter(this);

    // Fechas (la ventana las escribe al agregar).
    for (int i = 0; i < 2; ++i) {
        auto* f = new QDateEdit(Entorno::Ahora().date(), form_.FraData[7]);
        f->setObjectName(QStringLiteral("DTPData"));
        f->setProperty("Index", i);
        f->setDisplayFormat(Formato::FechaCorta);
        UbicarArt(f, 2000, 300 + 0 * i, 1500);
        if (i == 1) UbicarArt(f, 5800, 300, 1500);
        auto* l = new QLabel(i == 0 ? QStringLiteral("Fecha Alta") : QStringLiteral("Fecha Modificación"), form_.FraData[7]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, i == 0 ? 100 : 3700, 300, i == 0 ? 1800 : 2000);
        fechas_[size_t(i)] = f;
    }
    // Alturas de armado.
    for (int i = 0; i < 10; ++i) {
        auto* t = new QLineEdit(form_.FraData[8]);
        t->setObjectName(QStringLiteral("Txtx"));
        t->setProperty("Index", i);
        UbicarArt(t, 2000, 250 + 290 * i, 1700, 270);
        auto* l = new QLabel(QString::fromLatin1(TitulosAlturasArt[i]), form_.FraData[8]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, 60, 250 + 290 * i, 1880, 270);
        // The ten heights are not bound by the form helper; leaving a box reaches DejarAltura
        // through eventFilter, which writes it to the record.
        t->installEventFilter(this);
        txtx_[size_t(i)] = t;
    }
    // Centros de costo.
    const char* const titulosCosto[6] = {"U. de Negocio", "Producto", "Localizacion", "Iva", "Mercado", "Fijo/Variable"};
    // Combos 0 to 5 are the sales cost centres and 6 to 11 the purchase ones, in the same order.
    // For example, i = 7 goes to frame 10, second row, "Producto".
    for (int i = 0; i < 12; ++i) {
        QGroupBox* marco = form_.FraData[i < 6 ? 9 : 10];
        auto* c = new QComboBox(marco);
        c->setObjectName(QStringLiteral("CmbCosto"));
        c->setProperty("Index", i);
        UbicarArt(c, 1700, 300 + 400 * (i % 6), 2700);
        auto* l = new QLabel(QString::fromLatin1(titulosCosto[i % 6]), marco);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UbicarArt(l, 60, 300 + 400 * (i % 6), 1560);
        // Positions 2 and 8 are the ones with no column in ColumnasCostoArt, so they exist to keep
        // the numbering but are not shown.
        if (i % 6 == 2) {
            c->hide();
            l->hide();
        }
        c->installEventFilter(this);
        cmbCosto_[size_t(i)] = c;
    }

    // "GenCod", su progreso, "..." y la foto.
    genCod_ = new QPushButton(QStringLiteral("GenCod"), form_.FraData[0]);
    genCod_->setObjectName(QStringLiteral("Command1"));
    genCod_->setProperty("Index", 0);
    UbicarArt(genCod_, 3400, 700, 900);
    progreso_ = new QProgressBar(form_.FraData[0]);
    progreso_->setObjectName(QStringLiteral("ProgressBar1"));
    progreso_->setRange(0, 100);
    progreso_->setValue(0);
    UbicarArt(progreso_, 4400, 700, 2000);
    puntos_ = new QPushButton(QStringLiteral("..."), form_.FraData[0]);
    puntos_->setObjectName(QStringLiteral("Command2"));
    puntos_->setProperty("Index", 0);
    UbicarArt(puntos_, 4350, 2300, 450);
    fraFoto_ = new QGroupBox(form_.FraData[0]);
    fraFoto_->setObjectName(QStringLiteral("FOTOS"));
    fraFoto_->setProperty("Index", 0);
    UbicarArt(fraFoto_, 5600, 1500, 3700, 3000);
    foto_ = new QLabel(fraFoto_);
    foto_->setObjectName(QStringLiteral("FOTO"));
    foto_->setAlignment(Qt::AlignCenter);
    foto_->setScaledContents(false);
    foto_->setGeometry(4, 4, fraFoto_->width() - 8, fraFoto_->height() - 8);

    // La grilla de selección y los botones.
    grilla_ = new Grilla(this);
    form_.Grilla(grilla_, 1);
    form_.BotonesABM(60, 5900, 780);
    // Buttons 10 and 11 get a provisional size here; the table below sets their final place along
    // with the others.
    form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), BotonComboArt, QStringLiteral("Combo"), form_.fraABM, 0, 0, 10, 10);
    form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), BotonEstructuraArt, QStringLiteral("Ver Estructura"), form_.fraABM, 0, 0, 10, 10);
    form_.Boton(form_.CmdABM, QStringLiteral("CmdABM"), BotonFotoArt, QStringLiteral("Foto"), form_.FraData[0], 5600, 4550, 1200, 315);
    UbicarArt(form_.fraABM, 60, 5900, 9480, 555);
    // Los visibles de izquierda a derecha: los de texto más anchos que los de navegación.
    const struct {
        int boton;
        int x;
        int ancho;
    } botones[] = {{0, 90, 1000},   {1, 1120, 1000}, {3, 2150, 1000}, {4, 3230, 480},    {5, 3740, 480},
                   {6, 4250, 480},  {7, 4760, 480},  {8, 5330, 1000}, {10, 6420, 1000},  {11, 7450, 1650}};
    for (const auto& b : botones) UbicarArt(form_.CmdABM[size_t(b.boton)], b.x, 90, b.ancho, 375);
    form_.CmdABM[2]->setText(QStringLiteral("B&uscar"));
    form_.CmdABM[2]->hide();
    form_.CmdABM[9]->setText(QStringLiteral("&Salir"));
    form_.CmdABM[9]->hide();
    form_.TxtData[0]->hide();
    form_.TxtData[0]->setEnabled(false);
    // El formato se escribe como viene (lleva "#" y ".").
    form_.TxtData[TxtFormatoArt]->setProperty("EdicionLibre", true);
    form_.AjustarEtiquetas();

    // Opciones de la instalación.
    auto ocultarConEtiqueta = [](QWidget* w) {
        w->hide();
        if (auto* p = w->parentWidget())
            for (QLabel* l : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->buddy() == w) l->hide();
    };
    if (!segunda_ && Opcion(QStringLiteral("OpcionCodigoBusqueda"))) {
        // This box is created on the same column as the barcode, CodBarra. With the option on it
        // is bound to CodBarra1 instead; without it, the box is hidden.
        form_.TxtData[TxtBusquedaArt]->setProperty("dataField", QStringLiteral("CodBarra1"));
    } else {
        ocultarConEtiqueta(form_.TxtData[TxtBusquedaArt]);
    }
    const bool fotos = !segunda_ && Opcion(QStringLiteral("OpcionFotosArticulos"));
    // The photo option also brings the structure button, but not the other way round. The second
    // window has neither.
    const bool estructura = !segunda_ && (fotos || Opcion(QStringLiteral("OpcionBotonEstructura")));
    form_.CmdABM[BotonEstructuraArt]->setVisible(estructura);
    fraFoto_->setVisible(fotos);
    form_.FraData[8]->setVisible(fotos);
    if (segunda_) {
        ocultarConEtiqueta(form_.TxtData[TxtCodBarraArt]);
        puntos_->hide();
        form_.CmdABM[BotonFotoArt]->hide();
        fraFoto_->hide();
        form_.FraData[8]->hide();
    }

    // Listas de IVA e impuestos internos (por nombre).
    QComboBox& iva = *form_.CmbData[0];
    // Both lists carry the id as first column and the name as second. LeerTasas later finds the
    // rates by the visible name.
    basFunciones::Sn_CargarCombo(iva, GetRs(QStringLiteral("SELECT AfipIvaId, Nombre FROM AFIPIVA ORDER BY Nombre")));
    basFunciones::Sn_CargarCombo(*form_.CmbData[1], GetRs(QStringLiteral("SELECT ImpuestoIntId, Nombre FROM ImpuestoInt ORDER BY Nombre")));
    cmb_[CmbCargaArt]->setCurrentIndex(0);
    comboQuieto_ = true;
    // Must come after the twelve cost combos exist; it also decides whether their two frames are
    // visible.
    CargarCostos();

    // Eventos.
    form_.alDejar = [this](const QString& grupo, int indice) { AlDejar(grupo, indice); };
    form_.alBuscar = [this](int indice, const QString& caracter) { Buscar(indice, caracter); };
    // The controller's buttons all end in Pulsar, which handles the exceptions of the whole
    // operation.
    form_.Conectar(*abm_, [this](int i) { Pulsar(i); });
    // Each time the controller shows a record, the second window refreshes the article's name and
    // the calculated prices are worked out again from the new base price.
    connect(abm_.get(), &clsABM::Display, this, [this] {
        try {
            if (proveedor2_) proveedor2_->setText(basFunciones::ValorNoNulo(clase_->Campos(QStringLiteral("Nombre"))).toString());
            CadenaPrecios();
        }
        ERP_MANEJAR(Nombre(QStringLiteral("TxtData_Change")))
    });
    connect(form_.SSTData, &QTabBar::currentChanged, this, [this](int s) {
        try { Solapa(s); }
        ERP_MANEJAR(Nombre(QStringLiteral("SSTData_Click")))
    });
    connect(genCod_, &QPushButton::clicked, this, [this] {
        try { GenCod(); }
        ERP_MANEJAR(Nombre(QStringLiteral("Command1_Click")))
    });
    genCod_->installEventFilter(this);
    connect(puntos_, &QPushButton::clicked, this, [this] {
        try { FrmUtilerias::MuestraForma(QStringLiteral("FrmCodBarra"), true, QStringLiteral("F")); }
        ERP_MANEJAR(Nombre(QStringLiteral("Command2_Click")))
    });
    grilla_->viewport()->installEventFilter(this);
    connect(grilla_, &Grilla::DblClick, this, [this] {
        try { MostrarFila(grilla_->Row()); }
        ERP_MANEJAR(Nombre(QStringLiteral("fgrData_DblClick")))
    });
    // Enter on a row does the same as a double click. The key may arrive as a Qt code or as
    // character 13, so both are accepted.
    connect(grilla_, &Grilla::KeyDown, this, [this](int& tecla, int) {
        try {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == 13) MostrarFila(grilla_->Row());
        }
        ERP_MANEJAR(Nombre(QStringLiteral("fgrData_KeyDown")))
    });
    // The activated signal fires only when the user picks an entry, so repositioning a combo from
    // the record does not write back to it.
    connect(cmb_[CmbEstadoArt], &QComboBox::activated, this, [this] {
        try { ClickEstado(); }
        ERP_MANEJAR(Nombre(QStringLiteral("Cmb_Click")))
    });
    connect(cmb_[CmbClaseArt], &QComboBox::activated, this, [this] {
        try { ClickClase(); }
        ERP_MANEJAR(Nombre(QStringLiteral("Cmb_Click")))
    });
    connect(cmb_[CmbCargaArt], &QComboBox::activated, this, [this] {
        try { ClickCarga(); }
        ERP_MANEJAR(Nombre(QStringLiteral("Cmb_Click")))
    });
    connect(cmb_[CmbPesajeArt], &QComboBox::activated, this, [this] {
        try { ClickPesaje(); }
        ERP_MANEJAR(Nombre(QStringLiteral("Cmb_Click")))
    });
    // Unlike the letter combos, these use currentIndexChanged, which also fires when the program
    // changes the selection. Showing another article therefore reloads the rates before the prices
    // are recalculated.
    for (int i : {0, 1})
        connect(form_.CmbData[size_t(i)], &QComboBox::currentIndexChanged, this, [this] {
            try {
                LeerTasas();
                CadenaPrecios();
            }
            ERP_MANEJAR(Nombre(QStringLiteral("cmbData_Click")))
        });
    // Recalculates on each change of the text, whether typed or set when a record is shown.
    connect(form_.TxtData[TxtPrecioBaseArt], &QLineEdit::textChanged, this, [this] {
        try { CadenaPrecios(); }
        ERP_MANEJAR(Nombre(QStringLiteral("TxtData_Change")))
    });
    connect(form_.CmdABM[BotonFotoArt], &QPushButton::clicked, this, [] {});

    // Shows the frame of the first tab explicitly, since the tab signal is emitted only when the
    // current tab changes.
    Solapa(0);
    basFunciones::SetTabIndex(this, 0, 0, 0, 0, 0);
    setFixedSize(PxArt(9600), PxArt(6600));
    agregando_ = 0;
    progreso_->setValue(0);
    // The lists were filled before their signals were connected, so the rates of the initial
    // selection have to be read once here.
    LeerTasas();
}

// ---- apertura

void FrmArticulosFac::showEvent(QShowEvent* e) {
    // The first showing triggers the load; later ones, such as after being hidden or restored,
    // find activado_ set and keep the record and the position.
    QWidget::showEvent(e);
    try {
        if (activado_) return;
        // Set before the work begins, so a show event that arrives during Activar does not start
        // it again.
        activado_ = true;
        Activar();
    }
    ERP_MANEJAR(Nombre(QStringLiteral("Form_Activate")))
}

// Connects the record object with the controller and shows the first article. DisplayFields has to
// run before PosicionarCombos, because the combos take their position from the text boxes it
// fills.
void FrmArticulosFac::Activar() {
    basGeneral::CentrarFormulario(this, 0, 0);
    QComboBox* orden = form_.cmbOrden;
    // Rebuilt on each activation, with the name first, so the initial order is by name and the id
    // is the alternative.
    orden->clear();
    orden->addItem(clase_->CampoNombre());
    orden->addItem(clase_->campoid());
    orden->setCurrentIndex(0);
    abm_->Parameters(this, clase_.get(), QStringLiteral("ArticulosFac"), form_, true, false, true);
    // The key, the first record and the final SetOrden all use the selected text of this combo, so
    // the three agree on the same column.
    abm_->KeyFieldsName({orden->currentText()});
    clase_->MoveFirst(orden->currentText());
    abm_->DisplayFields();
    CargarGrilla();
    abm_->SetOrden(orden->currentText());
    PosicionarCombos();
    MostrarFotoYAlturas();
}

void FrmArticulosFac::closeEvent(QCloseEvent* e) {
    if (e->isAccepted()) activado_ = false;
    QWidget::closeEvent(e);
}

// ---- botones

void FrmArticulosFac::Pulsar(int indice) {
    // Runs a button and then brings the window in line with the state the controller is left in.
    // Own buttons skip the controller; buttons 0 to 9 go through it first, and what follows
    // depends on the captions it leaves on buttons 0 and 1.
    try {
        if (indice == BotonComboArt) {
            FrmUtilerias::MuestraForma(QStringLiteral("FrmCombo"), true, QStringLiteral("F"));
            return;
        }
        // i and indice are kept apart on purpose: the new-article branch needs i equal to 1 while
        // indice is still 0, which can only come from the call to cmdABMClick.
        int i = indice;
        if (indice <= 9) {
            // Un código repetido no se graba: el controlador muestra el mensaje y sigue agregando.
            if (indice == 0 && !abm_->Consultando()) clase_->VerificarCodigoAlGrabar(agregando_ == 1, basFunciones::NumeroSeccionUsuario());
            abm_->cmdABMClick(i);
        }
        // Button 8 ends here, once the controller has handled it, without touching any more
        // controls.
        if (indice == 8) return;
        if (indice == BotonFotoArt && Opcion(QStringLiteral("OpcionFotosArticulos")) && !segunda_) ElegirFoto();
        // The code and its generator are locked after each button, and only PrepararAlta opens
        // them again. An existing article therefore keeps its code while it is edited.
        form_.TxtData[TxtCodigoArt]->setEnabled(false);
        genCod_->setEnabled(false);
        // Entering the editing state: the defaults are written only when it was button 0 that was
        // pressed, that is, for a new article. The focus then goes to the section, and the combos
        // are not repositioned.
        if (i == 1 && form_.CmdABM[1]->text() != clsABM::Editar) {
            agregando_ = 0;
            if (indice == 0) PrepararAlta();
            if (form_.TxtBuscar[1]) form_.TxtBuscar[1]->setFocus();
            return;
        }
        // Button 0 still offering to save means the record is still being edited, so the focus
        // returns to the section and the grid is not reloaded.
        if (indice == 0 && form_.CmdABM[0]->text() == clsABM::Grabar) {
            if (form_.TxtBuscar[1]) form_.TxtBuscar[1]->setFocus();
        } else if (indice == 0) {
            // The record has left the editing state, so the new-article mark is cleared and the
            // grid is read again to reflect the change.
            agregando_ = 0;
            CargarGrilla();
        }
        // Buttons 3 to 7 may change the record in view, and the controller does not know about the
        // photo or the heights.
        if (indice >= 3 && indice <= 7) MostrarFotoYAlturas();
        PosicionarCombos();
    }
    ERP_MANEJAR(Nombre(QStringLiteral("cmdAbm_Click")))
}

void FrmArticulosFac::PrepararAlta() {
    // Fills a new article with its defaults. Values go to the control and, in most cases, also to
    // clase_, because setting a control from code is not the same as the user leaving it. A
    // default added here has to be set in both places.
    form_.TxtData[TxtCodigoArt]->setEnabled(true);
    genCod_->setEnabled(true);
    agregando_ = 1;
    if (Opcion(QStringLiteral("OpcionImputacionesCosto"))) {
        // The cost centres left selected on screen become those of the new article. Positions
        // without a column and combos with no selection are skipped.
        for (int i = 0; i < 12; ++i)
            if (ColumnasCostoArt[i] && cmbCosto_[size_t(i)]->currentIndex() >= 0)
                clase_->SetCampos(QLatin1String(ColumnasCostoArt[i]), cmbCosto_[size_t(i)]->currentData());
    }
    cmb_[CmbEstadoArt]->setCurrentIndex(0);
    form_.TxtData[TxtEstadoArt]->setText(QStringLiteral("A"));
    form_.TxtData[TxtClaseArt]->setText(QStringLiteral("0"));
    clase_->SetCampos(QStringLiteral("estado"), QStringLiteral("A"));
    clase_->SetCampos(QStringLiteral("clasefito"), 0);
    for (QDateEdit* f : fechas_) f->setDate(Entorno::Ahora().date());
    // Both dates are stored at midnight, as only the day matters in these boxes.
    clase_->SetCampos(QStringLiteral("fecalta"), QDateTime(fechas_[0]->date(), QTime(0, 0)));
    clase_->SetCampos(QStringLiteral("fecmod"), QDateTime(fechas_[1]->date(), QTime(0, 0)));
    cmb_[CmbCargaArt]->setCurrentIndex(0);
    form_.TxtData[TxtCargaArt]->setText(QStringLiteral("U"));
    clase_->SetCampos(QStringLiteral("Carga"), QStringLiteral("U"));
    form_.TxtData[TxtStkMinimoArt]->setText(QStringLiteral("0"));
    clase_->SetCampos(QStringLiteral("StkMinimo"), 0);
    form_.TxtData[TxtStkMaximoArt]->setText(QStringLiteral("99999"));
    clase_->SetCampos(QStringLiteral("StkMaximo"), 99999);
    cmb_[CmbPidePrecioArt]->setCurrentIndex(0);
    cmb_[CmbMueveStockArt]->setCurrentIndex(0);
    clase_->SetCampos(QStringLiteral("pideprecio"), QStringLiteral("SI"));
    clase_->SetCampos(QStringLiteral("movstock"), QStringLiteral("SI"));
    cmb_[CmbPesajeArt]->setCurrentIndex(1);
    form_.TxtData[TxtPesajeArt]->setText(QStringLiteral("NO"));
    clase_->SetCampos(QStringLiteral("TomaPesaje"), QStringLiteral("NO"));
    QComboBox* iva = form_.CmbData[0];
    // Picks the third rate of the list, which is ordered by name, only if there are at least
    // three. Changing the selection also reloads the rates and recalculates the prices.
    if (iva->count() >= 3) iva->setCurrentIndex(2);
    form_.TxtData[TxtFormatoArt]->setText(QStringLiteral("#######0.00"));
    clase_->SetCampos(QStringLiteral("formato"), QStringLiteral("#######0.00"));
    // Setting the text runs the price chain, so the calculated boxes do not keep the figures of
    // the previous article.
    form_.TxtData[TxtPrecioBaseArt]->setText(QStringLiteral("0"));
    clase_->SetCampos(QStringLiteral("prebase"), 0);
    form_.ChkData[0]->setChecked(true);
    clase_->SetCampos(QStringLiteral("pendiente"), 1);
    if (Opcion(QStringLiteral("OpcionCuentaRepuestos"))) {
        const QString cuenta = basGeneral::OpcionInstalacion(QStringLiteral("CuentaVentasRepuestos"), QStringLiteral("809"));
        form_.TxtBuscar[4]->setText(QStringLiteral("VENTAS REPUESTOS"));
        // The box shows a fixed text while its Tag carries the account; the record receives the
        // same account as a number.
        form_.TxtBuscar[4]->setProperty("Tag", cuenta);
        clase_->SetCampos(QStringLiteral("impvenid"), cuenta.toLongLong());
    }
    // La alícuota elegida, por su nombre.
    if (iva->currentIndex() >= 0) {
        Recordset r = GetRs(QStringLiteral("SELECT AfipIvaId FROM afipiva WHERE nombre = ?"), {iva->currentText()});
        if (r.RecordCount() > 0) {
            // The Tag and the record both take the id found by name, so the default rate is saved
            // even if the user never touches the combo.
            iva->setProperty("Tag", r.Valor(0));
            clase_->SetCampos(QStringLiteral("afipivaid"), r.Valor(0));
        }
    }
    // The flag makes this call of ClickEstado write nothing and only lower the flag, so the next
    // choice by the user is taken.
    comboQuieto_ = true;
    ClickEstado();
    if (form_.TxtBuscar[1]) form_.TxtBuscar[1]->setFocus();
}

// ---- código

void FrmArticulosFac::GenCod() {
    // Proposes the first free code at or above the one typed, and writes it in the box without
    // storing it in the record. ControlarCodigo stores it later, when the description is left.
    QLineEdit* codigo = form_.TxtData[TxtCodigoArt];
    bool ok = false;
    qint64 candidato = codigo->text().trimmed().toLongLong(&ok);
    // An empty box is not a number either, so the user has to type a starting point; 0 is accepted
    // and means start from 1.
    if (!ok) {
        Dialogos::Mensaje(QStringLiteral("El Código que ingresó no es numerico"));
        return;
    }
    if (candidato == 0) candidato = 1;
    basFunciones::CargarConfigUsuario();
    // When the user has a section, codes only need to be unique within it, so the three subqueries
    // are limited to the section chosen on screen.
    const bool porSeccion = basFunciones::NumeroSeccionUsuario() != 0;
    const qint64 seccion = Formato::PrefijoNumerico(form_.TxtBuscar[1]->property("Tag").toString()).toLongLong();
    const QString enSeccionA = porSeccion ? QStringLiteral(" AND a.seccionid = ?") : QString();
    const QString enSeccionB = porSeccion ? QStringLiteral(" AND b.seccionid = ?") : QString();
    // El primer código libre desde el candidato: él mismo, o el siguiente de un código tomado desde
    // él cuyo siguiente está libre. Una consulta.
    Valores v{candidato, candidato};
    // The values must follow the question marks in the text: candidate, candidate, section,
    // candidate, section, section. Without a section only the three candidates remain, since the
    // conditions with the other marks are not added.
    if (porSeccion) v << seccion;
    v << candidato;
    if (porSeccion) v << seccion;
    if (porSeccion) v << seccion;
    // With codes 10, 11 and 13 taken and 10 typed, the first part gives nothing and the second
    // gives 12 and 14, so the result is 12. With 10 free, the first part gives 10, which is below
    // anything the second can give.
    Recordset rs = GetRs(QStringLiteral("SELECT MIN(c) FROM (SELECT CAST(? AS INTEGER) AS c WHERE NOT EXISTS "
                                        "(SELECT 1 FROM articulosfac a WHERE a.codigo = ?%1) "
                                        "UNION ALL SELECT a.codigo + 1 AS c FROM articulosfac a WHERE a.codigo >= ? AND a.codigo < 999000000%1 "
                                        "AND NOT EXISTS (SELECT 1 FROM articulosfac b WHERE b.codigo = a.codigo + 1%2)) t")
                             .arg(enSeccionA, enSeccionB),
                         v);
    // With no row or a null minimum, the typed number itself is proposed.
    const qint64 libre = rs.RecordCount() > 0 && !rs.Valor(0).isNull() ? rs.Valor(0).toLongLong() : candidato;
    progreso_->setValue(100);
    // Shows the result and leaves the cursor at the end, ready for correction.
    codigo->setText(QString::number(libre));
    codigo->setCursorPosition(int(codigo->text().size()));
}

// Checks that the typed code is not in use and, if it is free, stores it in the record. A taken
// code is reported with the article that holds it and the focus returns to the box. Text that is
// not a number returns false without a message.
bool FrmArticulosFac::ControlarCodigo() {
    QLineEdit* codigo = form_.TxtData[TxtCodigoArt];
    bool ok = false;
    const qint64 n = codigo->text().trimmed().toLongLong(&ok);
    if (!ok) return false;
    basFunciones::CargarConfigUsuario();
    QString sql = QStringLiteral("SELECT codigo, nombre FROM articulosfac WHERE codigo = ?");
    Valores v{n};
    // Applies the same rule as GenCod: with a user section, the same code may exist in another
    // section.
    if (basFunciones::NumeroSeccionUsuario() != 0) {
        sql += QStringLiteral(" AND seccionid = ?");
        v << Formato::PrefijoNumerico(form_.TxtBuscar[1]->property("Tag").toString()).toLongLong();
    }
    Recordset rs = GetRs(sql, v);
    if (rs.RecordCount() == 0) {
        clase_->SetCampos(QStringLiteral("Codigo"), n);
        return true;
    }
    Dialogos::Mensaje(QStringLiteral("El Código '") + Formato::Texto(rs.Valor(0)) + QStringLiteral("' ya lo tiene asignado el artículo ") +
                          rs.Valor(1).toString(),
                      Dialogos::Critico);
    codigo->setFocus();
    return false;
}

// ---- precios

void FrmArticulosFac::LeerTasas() {
    // Clears the three rates before reading, so an empty selection or a name that is not found
    // leaves zero and not the rates of the previous article. It only reads; callers that need new
    // prices call CadenaPrecios afterwards.
    ivains_ = Importe();
    impuestoFijo_ = Importe();
    impuestoPorcentaje_ = Importe();
    const QString iva = form_.CmbData[0]->currentText();
    if (!iva.isEmpty()) {
        Recordset r = GetRs(QStringLiteral("SELECT ivains FROM afipiva WHERE nombre = ?"), {iva});
        if (r.RecordCount() > 0) ivains_ = Importe::Desde(r.Valor(0));
    }
    const QString imp = form_.CmbData[1]->currentText();
    if (!imp.isEmpty()) {
        Recordset r = GetRs(QStringLiteral("SELECT importe, porcentaje FROM ImpuestoInt WHERE nombre = ?"), {imp});
        if (r.RecordCount() > 0) {
            // The tax has a fixed amount and a percentage; CadenaPrecios uses the percentage only
            // when the fixed amount is zero.
            impuestoFijo_ = Importe::Desde(r.Valor(0));
            impuestoPorcentaje_ = Importe::Desde(r.Valor(1));
        }
    }
}

void FrmArticulosFac::CadenaPrecios() {
    using namespace basPrecioExacto;
    // Recalculates cost, price without IVA and price with IVA from the base price, each step
    // starting from the rounded result of the one before. With base 100, discount 10 and markup
    // 50, the cost is 90 and the price without IVA is 135.
    const std::optional<Importe> base = CifraArt(form_.TxtData[TxtPrecioBaseArt]), bonif = CifraArt(txt_[12]),
                                 utilidad = CifraArt(txt_[14]);
    if (!base || !bonif || !utilidad) {
        // Sin una cifra no hay precios que mostrar (al dejar "Precio Base" se dice por qué).
        for (int i : {13, 15, 16}) txt_[size_t(i)]->clear();
        return;
    }
    const Importe b = *base, p = *bonif, u = *utilidad;
    // Un precio que no cabe en un importe no se muestra dado vuelta: su cuadro y los que siguen
    // quedan vacíos y se avisa con el mayor importe que admite el programa.
    const struct {
        QLineEdit* cuadro;
        const char* sujeto;
    } pasos[] = {{txt_[13], "El precio de costo"}, {txt_[15], "El precio sin IVA"}, {txt_[16], "El precio con IVA"}};
    // Counts the finished steps, so the handler knows which price overflowed. If it fails at 1,
    // the cost stays, the other two boxes are cleared and the message names the price without IVA.
    size_t paso = 0;
    try {
        // With no discount the base passes through unchanged, without the rounding that
        // MonedaPrecio would apply to it.
        const Importe costo = p.EsCero() ? b : MonedaPrecio(ExactoDe(b) + PorcentajeExacto(-b, p));
        txt_[13]->setText(PlanoArt(costo));
        ++paso;
        // The base is kept as typed only if discount and markup are both zero; otherwise the
        // markup is applied over the cost.
        const Importe sinIva = p.EsCero() && u.EsCero() ? b : MonedaPrecio(ConIvaExacto(costo, u));
        txt_[15]->setText(PlanoArt(sinIva));
        ++paso;
        // A fixed internal tax takes precedence over the percentage, which is applied to the price
        // without IVA. For a price of 100, no fixed amount and 5 percent, it gives 5; with IVA at
        // 21 the final price is 121 + 5 = 126, so IVA is not charged on the internal tax.
        const Importe interno = !impuestoFijo_.EsCero() ? impuestoFijo_
                                                        : RedondeoPrecio(PorcentajeExacto(sinIva, impuestoPorcentaje_), 4, Mitades::AlPar);
        txt_[16]->setText(PlanoArt(MonedaPrecio(ConIvaExacto(sinIva, ivains_)) + interno));
    } catch (const ErrorErp& e) {
        // Only the out-of-range error is handled here; any other goes on to the caller.
        if (e.Number != Importe::ErrorFueraDeRango) throw;
        // Later prices depend on the failed one, so they are emptied too and no stale figure stays
        // beside the new ones.
        for (size_t i = paso; i < std::size(pasos); ++i) pasos[i].cuadro->clear();
        Dialogos::Mensaje(Importe::DemasiadoGrande(QString::fromUtf8(pasos[paso].sujeto)), Dialogos::Exclamacion);
    }
}

void FrmArticulosFac::CalcularUtilidad() {
    // Works the chain backwards: from the price the user typed and the cost it finds the markup.
    // With cost 120 and price 150, 150 × 100 / 120 is 125, and the markup is 25.
    const std::optional<Importe> costoLeido = CifraArt(txt_[13]);
    const QString aviso = basFunciones::RechazoCifraCaja(txt_[15], QStringLiteral("El precio sin IVA"));
    if (!costoLeido || !aviso.isEmpty()) {
        // El precio escrito que no es una cifra no da utilidad: los precios vuelven a los del precio base.
        CadenaPrecios();
        if (!aviso.isEmpty()) Dialogos::Mensaje(aviso, Dialogos::Exclamacion);
        return;
    }
    const Importe costo = *costoLeido;
    const Importe sinIva = Formato::LeerCifra(txt_[15]->text()).valor;
    // A cost of zero gives a markup of zero, which avoids dividing by it.
    try {
        // sinIva × 100 / costo exacto, redondeado una sola vez a cuatro decimales.
        const Importe u = costo.EsCero() ? Importe() : Importe::Proporcion(sinIva, Importe(100), costo, 4) - Importe(100);
        txt_[14]->setText(PlanoArt(u));
    } catch (const ErrorErp& e) {
        if (e.Number != Importe::ErrorFueraDeRango) throw;
        // The markup is left empty instead of keeping the old one, which would not match the typed
        // price.
        txt_[14]->clear();
        Dialogos::Mensaje(Importe::DemasiadoGrande(QStringLiteral("El % Utilidad")), Dialogos::Exclamacion);
    }
}

// ---- grilla, solapas, combos

void FrmArticulosFac::MostrarFila(int fila) {
    // Ignores the title row and any position outside the grid. The article id is read from the
    // first column, so that column has to stay first in the grid's query.
    if (fila < grilla_->FixedRows() || fila >= grilla_->Rows()) return;
    MostrarArticulo(Formato::PrefijoNumerico(grilla_->TextMatrix(fila, 0)).toLongLong());
}

// Loads an article by id and brings each part of the window up to it. An id of 0, as an empty row
// gives, does nothing.
void FrmArticulosFac::MostrarArticulo(qint64 id) {
    if (id == 0) return;
    clase_->GetByKey(id);
    // Fills the bound boxes first; the combos, the photo and the heights are then positioned from
    // the boxes and the record.
    abm_->DisplayFields();
    PosicionarCostos();
    // Moves to the "General" tab, whose signal calls Solapa to show the matching frame.
    form_.SSTData->setCurrentIndex(1);
    comboQuieto_ = true;
    PosicionarCombos();
    MostrarFotoYAlturas();
}

void FrmArticulosFac::CargarGrilla() {
    clase_->Cargar_Grilla(*grilla_);
    // The widths are set only if the grid came with the three columns they are meant for.
    if (grilla_->Cols() < 3) return;
    grilla_->SetColWidth(0, 900);
    grilla_->SetColWidth(1, 1300);
    grilla_->SetColWidth(2, 6600);
}

void FrmArticulosFac::Solapa(int solapa) {
    // Tabs and frames are numbered differently: tab 0, the selection, is frame 1, and tab 1, the
    // general data, is frame 0. From there on the tab number equals the frame number, so a new tab
    // needs its entry here.
    const int marcos[8] = {1, 0, 2, 3, 4, 5, 6, 7};
    for (int k = 0; k < 8; ++k) form_.FraData[size_t(marcos[k])]->setVisible(k == solapa);
}

// Places the state and class combos according to the text boxes the controller has filled, then
// the cost centres according to the record. It does not modify the record.
void FrmArticulosFac::PosicionarCombos() {
    const QString estado = form_.TxtData[TxtEstadoArt]->text().trimmed();
    // Anything other than A or C, including an empty box, is shown as B.
    cmb_[CmbEstadoArt]->setCurrentIndex(estado == QLatin1String("A") ? 0 : estado == QLatin1String("C") ? 2 : 1);
    const QString clase = form_.TxtData[TxtClaseArt]->text().trimmed();
    const int k = clase.isEmpty() ? 0 : clase.left(1).toInt();
    // Only the first character counts, and a value outside the list shows class 0: "3" selects
    // entry 3, while "7" goes to entry 0 because there are five.
    cmb_[CmbClaseArt]->setCurrentIndex(k >= 0 && k < cmb_[CmbClaseArt]->count() ? k : 0);
    PosicionarCostos();
}

// Copies the chosen letter to the box and the record. With comboQuieto_ raised, the call writes
// nothing and only lowers the flag, so the flag covers a single call.
void FrmArticulosFac::ClickEstado() {
    if (!comboQuieto_) {
        const QString letra = cmb_[CmbEstadoArt]->currentText().left(1);
        form_.TxtData[TxtEstadoArt]->setText(letra);
        clase_->SetCampos(QStringLiteral("estado"), letra);
        form_.TxtData[TxtEstadoArt]->setEnabled(false);
    }
    comboQuieto_ = false;
}

void FrmArticulosFac::ClickClase() {
    // This handler respects the flag but does not lower it; only ClickEstado does.
    if (comboQuieto_) return;
    const QString digito = cmb_[CmbClaseArt]->currentText().left(1);
    form_.TxtData[TxtClaseArt]->setText(digito);
    // The box receives the digit as text and the record receives it as a number.
    clase_->SetCampos(QStringLiteral("clasefito"), digito.toInt());
    form_.TxtData[TxtClaseArt]->setEnabled(false);
}

void FrmArticulosFac::ClickCarga() {
    // The first letter is the load code: "B - Bultos" leaves "B" in the box.
    form_.TxtData[TxtCargaArt]->setText(cmb_[CmbCargaArt]->currentText().left(1));
    form_.TxtData[TxtCargaArt]->setEnabled(false);
}

void FrmArticulosFac::ClickPesaje() {
    const QString t = cmb_[CmbPesajeArt]->currentText();
    form_.TxtData[TxtPesajeArt]->setText(t);
    // Here the whole text, SI or NO, is the stored value, with no code to extract.
    clase_->SetCampos(QStringLiteral("TomaPesaje"), t);
    form_.TxtData[TxtPesajeArt]->setEnabled(false);
}

// ---- búsquedas y salidas

void FrmArticulosFac::Buscar(int indice, const QString& caracter) {
    // Opens the search that corresponds to a TxtBuscar slot and passes the result to the box and
    // the record. The hidden boxes act as the channel: the id comes back in a1 and the text in a2,
    // so both are emptied before starting.
    QLineEdit* a1 = form_.TxtAux1;
    QLineEdit* a2 = form_.TxtAux2;
    a1->clear();
    a2->clear();
    // Covers the plain tables, which need only a table name and its id column.
    auto tabla = [&](const QString& t, const QString& id) {
        clsTablas c;
        c.Parametro(t, id);
        c.Find(a1, a2, caracter);
    };
    // Lines and rubros are searched within the section on screen, so the section should be chosen
    // before them.
    const qint64 seccion = Formato::PrefijoNumerico(form_.TxtBuscar[1]->property("Tag").toString()).toLongLong();
    switch (indice) {
    case 1: tabla(QStringLiteral("seccion"), QStringLiteral("seccionid")); break;
    case 2:
    case 3: {
        // Un objeto nuevo: la búsqueda no mueve el artículo a la vista.
        clsArticulosFac c;
        c.Parametro(indice == 2 ? QStringLiteral("lineaart") : QStringLiteral("rubroart"),
                    indice == 2 ? QStringLiteral("lineaartid") : QStringLiteral("rubroartid"));
        c.FindSecc(a1, a2, seccion, caracter);
        break;
    }
    case 4:
    case 5: {
        ClsPlanCuentas p;
        // The accounts search needs four receiving boxes, although only the first two are used
        // afterwards.
        p.FindNom(a1, a2, aux3_, aux4_, caracter, QString());
        break;
    }
    case 6:
    case 7: tabla(QStringLiteral("unidades"), QStringLiteral("unidadid")); break;
    case 8: tabla(QStringLiteral("Clientes"), QStringLiteral("Clienteid")); break;
    default: return;
    }
    QLineEdit* caja = form_.TxtBuscar[size_t(indice)];
    // An empty id means nothing was chosen, and the box keeps its previous value and Tag.
    if (!a1->text().trimmed().isEmpty()) {
        caja->setProperty("Tag", a1->text().trimmed());
        caja->setText(a2->text());
        // Reports the change as if the box had been left, so the controller takes the new value at
        // once. The Tag has to be set before this call.
        abm_->DataLostFocus(QStringLiteral("txb"), indice);
    }
    for (QLineEdit* t : {a1, a2, aux3_, aux4_}) t->clear();
}

// Runs when a field is left: the controller takes the value first and then the checks of this
// window follow. Only the text boxes have such checks.
void FrmArticulosFac::AlDejar(const QString& grupo, int indice) {
    try {
        abm_->DataLostFocus(grupo, indice);
    } catch (...) {
        // El precio base que no se tomó volvió al del registro: los precios lo siguen.
        if (grupo == QLatin1String("txt") && indice == TxtPrecioBaseArt) CadenaPrecios();
        // Rethrown after the prices are recalculated, so the caller still learns that the value
        // was refused.
        throw;
    }
    if (grupo != QLatin1String("txt")) return;
    // For a new article, leaving the description is the moment when the code is checked and
    // stored. The result is not used here because ControlarCodigo itself warns and moves the
    // focus.
    if (indice == TxtDescripcionArt && agregando_ == 1) ControlarCodigo();
    if (indice == TxtPrecioBaseArt) CadenaPrecios();
}

// Gathers events of controls that have no signal of their own for them: right click on the grid,
// Enter and leaving on the typed price, and leaving the generator, cost combos and heights. An
// error is reported here and the event then continues its normal course.
bool FrmArticulosFac::eventFilter(QObject* objeto, QEvent* evento) {
    try {
        // The grid may still be null: the filter is installed on the price box before the grid is
        // created.
        if (grilla_ && objeto == grilla_->viewport() && evento->type() == QEvent::MouseButtonPress) {
            // El botón derecho ordena las filas por la columna que está bajo el puntero.
            auto* m = static_cast<QMouseEvent*>(evento);
            if (m->button() == Qt::RightButton) {
                const int col = grilla_->columnAt(int(m->position().x()));
                // columnAt gives a negative value when the pointer is not over a column, and then
                // nothing is sorted. The click is consumed either way.
                if (col >= 0) grilla_->Sort(col, Grilla::GenericoAscendente);
                return true;
            }
        } else if (objeto == txt_[15]) {
            if (evento->type() == QEvent::KeyPress) {
                // Enter no hace nada en los precios; la utilidad se calcula al dejar el cuadro.
                const int k = static_cast<QKeyEvent*>(evento)->key();
                if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
            } else if (evento->type() == QEvent::FocusOut) {
                // The event is not consumed, so the box completes its own handling of the focus
                // loss afterwards.
                CalcularUtilidad();
            }
        } else if (objeto == genCod_ && evento->type() == QEvent::FocusOut) {
            // The bar stays full after a code is generated and returns to zero when the button
            // loses the focus.
            progreso_->setValue(0);
        } else if (evento->type() == QEvent::FocusOut) {
            for (int i = 0; i < 12; ++i)
                if (objeto == cmbCosto_[size_t(i)]) {
                    // Combos 0 and 6 are the business units, and their products depend on them.
                    // The product list is reloaded before saving, so GrabarCostos stores a product
                    // taken from the new list.
                    if (i == 0 || i == 6) RecargarProductos(i == 0 ? 1 : 2);
                    GrabarCostos();
                }
            for (int i = 0; i < 10; ++i)
                if (objeto == txtx_[size_t(i)]) DejarAltura(i);
        }
    }
    ERP_MANEJAR(Nombre(grilla_ && objeto == grilla_->viewport() ? QStringLiteral("FgrData_MouseDown") : QStringLiteral("Txt_KeyPress")))
    return QWidget::eventFilter(objeto, evento);
}

// ---- centros de costo

void FrmArticulosFac::CargarCostos() {
    // Fills the twelve cost combos, or hides both frames and leaves the combos empty when the
    // option is off. The first six read section 1 of the tables and the other six section 2.
    const bool con = Opcion(QStringLiteral("OpcionImputacionesCosto"));
    form_.FraData[9]->setVisible(con);
    form_.FraData[10]->setVisible(con);
    if (!con) return;
    for (int i = 0; i < 12; ++i) {
        const int s = i < 6 ? 1 : 2;
        QString sql;
        // The position within the group decides the query: 0 takes the units, with code '000', and
        // 1 the products, with any other code. The rest read a rubro equal to the position minus
        // one, so i = 9 is position 3, rubro 2, in section 2.
        switch (i % 6) {
        case 0: sql = QStringLiteral("SELECT integracion, nombre FROM sufijosingegr WHERE codigo = '000' AND seccion = ? ORDER BY 2"); break;
        case 1: sql = QStringLiteral("SELECT sufijoingegrid, nombre FROM sufijosingegr WHERE codigo <> '000' AND seccion = ? ORDER BY 2"); break;
        default:
            sql = QStringLiteral("SELECT sufijoid, nombre FROM sufijos WHERE rubro = %1 AND seccion = ? ORDER BY 2").arg(i % 6 - 1);
        }
        basFunciones::Sn_CargarCombo(*cmbCosto_[size_t(i)], GetRs(sql, {s}));
    }
}

// Limits the product combo to the chosen unit. The frame number, 1 for sales and 2 for purchases,
// picks the pair of combos and is also the section value of the query.
void FrmArticulosFac::RecargarProductos(int frame) {
    QComboBox* unidad = cmbCosto_[frame == 1 ? 0 : 6];
    QComboBox* producto = cmbCosto_[frame == 1 ? 1 : 7];
    // Without a unit selected the list stays as it was, with the products of the whole section
    // after CargarCostos.
    if (unidad->currentIndex() < 0) return;
    basFunciones::Sn_CargarCombo(*producto,
                                 GetRs(QStringLiteral("SELECT sufijoingegrid, nombre FROM sufijosingegr WHERE codigo <> '000' "
                                                      "AND integracion = ? AND seccion = ? ORDER BY 2"),
                                       {unidad->currentData(), frame}));
}

// Writes all the cost centres with a column at once, not just the one that was left, because
// changing a unit can change its product too. Nothing is written while the record is only being
// consulted.
void FrmArticulosFac::GrabarCostos() {
    if (!Opcion(QStringLiteral("OpcionImputacionesCosto")) || abm_->Consultando()) return;
    for (int i = 0; i < 12; ++i)
        if (ColumnasCostoArt[i] && cmbCosto_[size_t(i)]->currentIndex() >= 0)
            clase_->SetCampos(QLatin1String(ColumnasCostoArt[i]), cmbCosto_[size_t(i)]->currentData());
}

// Moves the cost combos to the values of the record, the reverse of GrabarCostos, using the same
// column table so that both agree.
void FrmArticulosFac::PosicionarCostos() {
    if (!Opcion(QStringLiteral("OpcionImputacionesCosto"))) return;
    for (int i = 0; i < 12; ++i) {
        if (!ColumnasCostoArt[i]) continue;
        QVariant v = clase_->Campos(QLatin1String(ColumnasCostoArt[i]));
        // A null column is searched as 0, so the combo does not simply keep the value of the
        // previous article.
        basFunciones::Sn_PosicionarCombo(*cmbCosto_[size_t(i)], v.isNull() ? QVariant(0) : QVariant(v.toLongLong()));
    }
}

// ---- fotos y alturas

void FrmArticulosFac::MostrarFoto(const QString& nombre) {
    // Cleared first, so each early return leaves the frame empty and not showing the photo of
    // another article.
    foto_->clear();
    if (nombre.trimmed().isEmpty()) return;
    // Solo un nombre de archivo de la carpeta de imágenes: con separadores o ".." no se muestra.
    if (nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) || nombre.contains(QStringLiteral(".."))) return;
    const QImage img = rptReporte::ImagenDeCarpeta(QStringLiteral("BITMAPS"), nombre.trimmed());
    if (img.isNull()) return;
    // Scaled to fit the label without distortion, since the label itself does not scale its
    // contents.
    foto_->setPixmap(QPixmap::fromImage(img).scaled(foto_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FrmArticulosFac::MostrarFotoYAlturas() {
    // Refreshes from the record what the controller does not manage. It does nothing when the
    // photo option is off or in the second window, where these controls are hidden.
    if (segunda_ || !Opcion(QStringLiteral("OpcionFotosArticulos"))) return;
    MostrarFoto(basFunciones::ValorNoNulo(clase_->Campos(QStringLiteral("foto"))).toString());
    for (int i = 0; i < 10; ++i) {
        const QVariant v = clase_->Campos(QLatin1String(ColumnasAlturasArt[i]));
        // The demand, position 4, is a number and shows 0 when null; the other nine are free text.
        txtx_[size_t(i)]->setText(i == 4 ? Formato::Texto(v.isNull() ? QVariant(0) : v) : basFunciones::ValorNoNulo(v).toString());
    }
}

void FrmArticulosFac::ElegirFoto() {
    const QString archivo = Dialogos::Archivo(QStringLiteral("Foto del artículo"), QString(), QStringLiteral("Imágenes (*.jpg)|*.jpg"));
    if (archivo.isEmpty()) return;
    const QString nombre = QFileInfo(archivo).fileName();
    // Only the file name is stored, without its path. MostrarFoto looks for it in the BITMAPS
    // folder, so the image has to be there under that name to be shown.
    clase_->SetCampos(QStringLiteral("foto"), nombre);
    MostrarFoto(nombre);
    MostrarFotoYAlturas();
}

// Passes one height to the record when its box is left, and does nothing while consulting.
void FrmArticulosFac::DejarAltura(int i) {
    if (abm_->Consultando()) return;
    const QString t = txtx_[size_t(i)]->text();
    if (i == 4) {
        // La demanda promedio es un número: uno mal escrito no se toma y el cuadro vuelve al del registro.
        const Formato::Cifra c = Formato::LeerCifra(t);
        if (!c.Bien()) {
            const QVariant v = clase_->Campos(QLatin1String(ColumnasAlturasArt[i]));
            // Shows the stored value again before the warning, so screen and record match when the
            // user returns to the box.
            txtx_[size_t(i)]->setText(Formato::Texto(v.isNull() ? QVariant(0) : v));
            Dialogos::Mensaje(c.Aviso(QStringLiteral("La demanda promedio")), Dialogos::Exclamacion);
            return;
        }
        clase_->SetCampos(QLatin1String(ColumnasAlturasArt[i]), QVariant::fromValue(c.valor));
    } else {
        clase_->SetCampos(QLatin1String(ColumnasAlturasArt[i]), t);
    }
}
