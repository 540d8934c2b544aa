/*
 * Lets the user pick VAT accounts, a period and listing options, turns them into one order and
 * hands that order to clsIVA, which produces the book. The constructor creates the controls first
 * and then fills them from the database and the installation options, because the filling writes
 * into controls that must already exist. Pressing the print button runs Imprimir, which asks
 * Decidir for the order and chooses the clsIVA call by the kind of book. The numeric index of each
 * check box, text box and combo is the link between the two halves: what is built under a number
 * is read back under that number. The title box follows the chosen account until the user types a
 * title.
 */
#include "vat/FrmLibroIVA.h"
#include "clients/clsClientes.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmLibroIVA"), [] { return new FrmLibroIVA(); });
}

namespace {

const QString NombreLibroIVA = QStringLiteral("FrmLibroIVA");
const QString NoDisponibleLibro = QStringLiteral("Esta opción todavía no está disponible");

// A twip is 1/1440 of an inch, so at 96 dpi one pixel takes 15. The integer division drops any
// remainder: the default height of 315 gives 21 pixels.
int PxLibroIVA(int twips) { return twips / 15; }
void UbicarLibroIVA(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    w->setGeometry(PxLibroIVA(izq), PxLibroIVA(arriba), PxLibroIVA(ancho), PxLibroIVA(alto));
}
// El folio, la rúbrica y el número de libro, leídos enteros (vacío es 0): "12a" o "１２" no son un
// número y se dice (antes se imprimían como 0).
qint64 NumeroLibroIVA(const QLineEdit* t, const char* nombre) {
    // A text that cannot be read as a whole number is rejected with the field's own name in the
    // message, so the user knows which box to correct. Negative values are refused separately;
    // zero passes. The exception travels through Decidir up to the handler in Imprimir, and
    // nothing is printed.
    const Formato::Cifra c = Formato::LeerEntero(t->text());
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(QString::fromUtf8(nombre)));
    if (c.valor < Importe()) throw ErrorErp::Negocio(QStringLiteral("%1 debe ser un número entero").arg(QString::fromUtf8(nombre)));
    // The amount is held as a scaled integer, so dividing by the scale gives back the whole units.
    return c.valor.Diezmilesimos() / Importe::Escala;
}

} // namespace

FrmLibroIVA::FrmLibroIVA(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreLibroIVA);
    setWindowTitle(QStringLiteral("Impresión Libros  IVA"));
    // The registered factory creates the window without passing a parent, so closing it is what
    // frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        ArmarControles();
        Form_Load();
    }
    ERP_MANEJAR(NombreLibroIVA + QStringLiteral(".Form_Load"))
}

FrmLibroIVA::~FrmLibroIVA() = default;

void FrmLibroIVA::ArmarControles() {
    constexpr int ancho = 9600;
    // Controls of one group share an object name and differ only in the Index property, so a
    // lookup by name alone does not identify one of them.
    auto indexado = [](QWidget* w, const char* nombre, int i) {
        w->setObjectName(QString::fromLatin1(nombre));
        w->setProperty("Index", i);
    };
    auto etiqueta = [this](const QString& texto, QWidget* padre, int izq, int arriba, int anchoE) {
        auto* l = new QLabel(texto, padre);
        UbicarLibroIVA(l, izq, arriba, anchoE);
        return l;
    };

    // Las cuentas y el período.
    auto* f0 = new QGroupBox(QStringLiteral("Cuentas"), this);
    UbicarLibroIVA(f0, 120, 60, 4200, 3480);
    lst_ = new QListWidget(f0);
    indexado(lst_, "lstdata", 0);
    UbicarLibroIVA(lst_, 120, 300, 3960, 3060);
    // El título nombra la cuenta elegida mientras el usuario no escriba otro: la primera tildada (en el
    // orden de la lista) o, sin ninguna tildada, la que se pulsó.
    connect(lst_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { TituloDeLaCuenta(it); });
    // Passes null because a change of tick must not make the changed row the title by itself: when
    // the last tick is removed, the title stays until the click handler supplies the row. This
    // signal also fires while Form_Load fills the list, and with nothing ticked the null leaves
    // the title untouched.
    connect(lst_, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { TituloDeLaCuenta(nullptr); });

    auto* f1 = new QGroupBox(QStringLiteral("Período y Libro"), this);
    UbicarLibroIVA(f1, 4440, 60, ancho - 4560, 3480);
    for (int i = 0; i < 2; ++i) {
        etiqueta(i == 0 ? QStringLiteral("Desde") : QStringLiteral("Hasta"), f1, 120, 300 + i * 390, 1300);
        auto* d = new QDateEdit(f1);
        indexado(d, "DTPData", i);
        d->setDisplayFormat(Formato::FechaCorta);
        d->setCalendarPopup(true);
        UbicarLibroIVA(d, 1500, 300 + i * 390, 1600);
        dtp_.push_back(d);
    }
    // Sized in advance because the boxes are created in the order they appear on screen (3, 0, 2,
    // 4) but stored by index.
    txt_.resize(5, nullptr);
    const std::pair<int, const char*> textos[] = {{3, "Título"}, {0, "Primer Folio"}, {2, "Rúbrica"}, {4, "Nro. Libro"}};
    // The two date rows sit at 300 and 690, so the next one starts at 1080. Four text rows of 390
    // then bring the combos to 2640 and 3030, which still fits in the frame's 3480.
    int arriba = 1080;
    for (const auto& [i, titulo] : textos) {
        etiqueta(QString::fromUtf8(titulo), f1, 120, arriba, 1300);
        auto* t = new QLineEdit(f1);
        indexado(t, "TxtData", i);
        UbicarLibroIVA(t, 1500, arriba, i == 3 ? 3400 : 1600);
        // Los números por la edición tipada: una letra no entra y se ve.
        if (i != 3) {
            t->setProperty("Tag", QStringLiteral("N(8,0)"));
            basFunciones::InstalarEdicion(t);
        }
        txt_[size_t(i)] = t;
        arriba += 390;
        // Un título escrito por el usuario queda; borrado, vuelve a seguir a la cuenta.
        if (i == 3) connect(t, &QLineEdit::textEdited, this, [this](const QString& texto) { tituloEscrito_ = !texto.trimmed().isEmpty(); });
    }
    txt_[1] = new QLineEdit(f1);   // sin uso: conserva la numeración de los cuadros
    txt_[1]->hide();
    const char* combos[] = {"Comprobante", "Importes"};
    for (int i = 0; i < 2; ++i) {
        etiqueta(QString::fromUtf8(combos[i]), f1, 120, arriba, 1300);
        auto* c = new QComboBox(f1);
        indexado(c, "CmbData", i);
        UbicarLibroIVA(c, 1500, arriba, 3400);
        cmb_.push_back(c);
        arriba += 390;
    }

    // Las variantes.
    auto* f2 = new QGroupBox(QStringLiteral("Opciones"), this);
    UbicarLibroIVA(f2, 120, 3600, ancho - 240, 1740);
    const char* casillas[] = {"Por Sucursal", "Solo Totales", "Por Provincia", "Solo con Diferencia", "Retenciones", "Exportar Archivo",
                              "Para Excel", "Unificado", "Archivo para Compras", "Archivo para Ventas", "Exportar Ventas a Planilla", "Por Pais"};
    // Three columns filled row by row: box 7 falls in column 1, row 2, at 3220 by 960. Decidir
    // reads these boxes by number, so reordering the captions would change what each tick does.
    for (int i = 0; i < 12; ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(casillas[i]), f2);
        indexado(k, "ChkData", i);
        UbicarLibroIVA(k, 120 + (i % 3) * 3100, 300 + (i / 3) * 330, 3000);
        chk_.push_back(k);
    }

    // Los botones.
    const char* botones[] = {"Imprimir", "Salir"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
        indexado(b, "CmdData", i);
        UbicarLibroIVA(b, ancho - 4440 + i * 2160, 5460, 2040, 420);
        // The index is captured by value, since the loop variable no longer exists when the button
        // is pressed.
        connect(b, &QPushButton::clicked, this, [this, i] { CmdData_Click(i); });
        cmd_.push_back(b);
    }
    // La muestra de los renglones de los archivos del régimen de información.
    grilla_ = new Grilla(this);
    indexado(grilla_, "fgrdata", 0);
    UbicarLibroIVA(grilla_, 120, 6000, ancho - 240, 2760);
    grilla_->SetRows(0);
    grilla_->SetCols(0);
    setFixedSize(PxLibroIVA(ancho), PxLibroIVA(8880));
}

void FrmLibroIVA::Form_Load() {
    const QDate hoy = Entorno::Ahora().date();
    // The default period runs from the first of the current month to today: opened on 17 May, it
    // proposes 1 May to 17 May.
    DTPData(0)->setDate(QDate(hoy.year(), hoy.month(), 1));
    DTPData(1)->setDate(hoy);
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT CuentaContableId, Nombre FROM PlanCuentas WHERE TrabajaCon = 'IVA' ORDER BY Codigo"));
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        auto* it = new QListWidgetItem(rs.Valor(1).toString().trimmed(), lst_);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        // The account id travels with the row; Cuentas collects it from here, while the visible
        // name serves as title.
        it->setData(Qt::UserRole, rs.Valor(0));
    }
    basFunciones::Sn_CargarCombo(*CmbData(0), basConexiones::GetRs(QStringLiteral("SELECT TipoComprobanteId, Nombre FROM TiposComprobantes ORDER BY Nombre")),
                                 true);
    // Decidir takes position 0 as "no type chosen", so a real voucher type placed there could not
    // be used as a filter.
    CmbData(0)->setCurrentIndex(0);
    // The option widens only the "Todas" entry, whose condition then covers the Precio column as
    // well as PercepIb.
    const bool enPrecio = Opcion(QStringLiteral("OpcionLibroIVAPercepcionEnPrecio"));
    const std::pair<const char*, QString> filtros[] = {
        {"Todos", QString()},
        {"Ret. Ing.Brutos", QStringLiteral("RIngBrutos")},
        {"Ret. Ganancias", QStringLiteral("RGanancias")},
        {"Ret.IVA", QStringLiteral("RIVA")},
        {"Percep.IVA", QStringLiteral("PercepIVA")},
        {"Percep.IIBB Todas", enPrecio ? QStringLiteral("Precio <> 0 or PercepIb") : QStringLiteral("PercepIb")},
        {"Percep.IIBB Cba.", QStringLiteral("PERCEPIB")},
        {"Percep.IIBB Sta.Fe", QStringLiteral("PRECIO")}};
    for (const auto& [texto, clave] : filtros) CmbData(1)->addItem(QString::fromUtf8(texto), clave);
    CmbData(1)->setCurrentIndex(0);
    // La casilla 10: el filtro de la localidad de la instalación, o la exportación de ventas.
    if (Opcion(QStringLiteral("OpcionLibroIVAPorLocalidad")))
        ChkData(10)->setText(QStringLiteral("Solo %1").arg(ValorOpcion(QStringLiteral("OpcionLibroIVAPorLocalidad"), QStringLiteral("localidad"))));
    // El libro unificado necesita la base compañera.
    ChkData(7)->setEnabled(Opcion(QStringLiteral("CopiaCentral")) && !clsClientes::BaseCopiaCentral().isEmpty());
}

// With accounts A, B and C, ticking C titles the book C; ticking A as well changes it to A, the
// first ticked in list order; unticking A returns it to C.
void FrmLibroIVA::TituloDeLaCuenta(QListWidgetItem* pulsada) {
    if (tituloEscrito_) return;
    QListWidgetItem* cuenta = nullptr;
    for (int i = 0; i < lst_->count() && !cuenta; ++i)
        if (lst_->item(i)->checkState() == Qt::Checked) cuenta = lst_->item(i);
    if (!cuenta) cuenta = pulsada;
    // setText does not emit textEdited, so this automatic title is not mistaken for one written by
    // the user.
    if (cuenta) TxtData(3)->setText(cuenta->text());
}

// Gives the ticked ids in list order, such as "3,8", or an empty text when none is ticked, which
// Decidir uses to stop.
QString FrmLibroIVA::Cuentas() const {
    QStringList ids;
    for (int i = 0; i < lst_->count(); ++i)
        if (lst_->item(i)->checkState() == Qt::Checked) ids << lst_->item(i)->data(Qt::UserRole).toString();
    return ids.join(QLatin1Char(','));
}

QString FrmLibroIVA::Filtro() const { return CmbData(1)->currentData().toString(); }

// Only reads the controls and builds the order; running it is left to Imprimir. The checks go from
// the most specific request to the general book, and the first that matches returns, so their
// order sets which option wins when several are ticked.
FrmLibroIVA::Orden FrmLibroIVA::Decidir() const {
    Orden o;
    clsIVA::PedidoLibro& p = o.pedido;
    p.lngCtaContableId = Cuentas();
    // Leaves before the numbers are read, so with no account ticked a badly written folio is not
    // reported.
    if (p.lngCtaContableId.isEmpty()) return o;
    p.strFiltro = Filtro();
    p.dteDesde = DTPData(0)->date();
    p.dtehasta = DTPData(1)->date();
    // The three numbers are read before the kind of book is chosen, so an invalid one stops every
    // kind of order, the spreadsheet included.
    p.lngFolio = NumeroLibroIVA(TxtData(0), "El primer folio");
    p.strTitulo = TxtData(3)->text();
    p.lngRubrica = NumeroLibroIVA(TxtData(2), "La rúbrica");
    p.lngNroLibro = NumeroLibroIVA(TxtData(4), "El número de libro");
    const bool porLocalidad = Opcion(QStringLiteral("OpcionLibroIVAPorLocalidad"));
    auto tilde = [this](int i) { return ChkData(i)->isChecked(); };
    // La planilla de ventas para el programa impositivo (la casilla 10 sin el filtro de localidad).
    if (tilde(10) && !porLocalidad) {
        o.libro = Orden::Libro::PlanillaVentas;
        return o;
    }
    // Después de cada libro, el papel de trabajo (con la localidad si la casilla 10 es su filtro),
    // salvo cuando se pidió un archivo.
    o.papelTrabajo = !tilde(5) && !tilde(8) && !tilde(9);
    o.papelSoloLocalidad = porLocalidad && tilde(10);
    // Type 0 stands for no type; it also covers a combo with nothing selected, whose index is -1.
    const qint64 tipo = CmbData(0)->currentIndex() > 0 ? CmbData(0)->currentData().toLongLong() : 0;
    // Province or country wins over the voucher type, and the type wins over branch. With type 5
    // and "Por Sucursal" ticked, the result is the general book limited to type 5.
    if (tipo != 0 || tilde(0) || tilde(2) || tilde(11)) {
        if (tilde(2) || tilde(11)) {
            o.libro = Orden::Libro::Provincia;
            p.SoloTotales = tilde(1);
            // If both province and country are ticked, the book is by country.
            o.blnPais = tilde(11);
        } else if (tipo != 0) {
            o.libro = Orden::Libro::General;
            p.tipocomprobanteid = tipo;
            p.Diferencia = tilde(3);
            p.blnUnificado = tilde(7);
        } else {
            // Reached only with "Por Sucursal" ticked, as the other conditions have already been
            // ruled out.
            o.libro = Orden::Libro::Sucursal;
        }
        return o;
    }
    o.libro = Orden::Libro::General;
    p.SoloTotales = tilde(1);
    p.Diferencia = tilde(3);
    p.retencion = tilde(4);
    p.ParaExportar = tilde(6);
    p.blnUnificado = tilde(7);
    // Box 10 can be ticked here only when it is the locality filter; in its other role the
    // function has already returned with the spreadsheet.
    p.blnSoloLocalidad = tilde(10);
    // Los archivos: el de retenciones lleva el nombre del filtro o, sin filtro, el de la cuenta actual.
    if (tilde(5)) p.strarchivo = !p.strFiltro.isEmpty() ? p.strFiltro : (lst_->currentItem() ? lst_->currentItem()->text() : QString());
    p.blnCompras = tilde(8);
    p.blnventas = tilde(9);
    return o;
}

// Decidir is called inside the try so that its number errors reach the same handler as those of
// the listing. In the switch, a break goes on to the working paper and a return skips it.
void FrmLibroIVA::Imprimir() {
    try {
        const Orden o = Decidir();
        switch (o.libro) {
        case Orden::Libro::Ninguno:
            Dialogos::Mensaje(QStringLiteral("Debe seleccionar al menos una cuenta para listar"), Dialogos::Exclamacion);
            return;
        case Orden::Libro::General: {
            clsIVA iva;
            // The sample grid must be assigned before the call, which is why this branch uses a
            // named object instead of a temporary.
            iva.fgrdata = fgrdata(0);
            iva.getLibroIVA(o.pedido);
            break;
        }
        case Orden::Libro::Provincia: {
            const clsIVA::PedidoLibro& p = o.pedido;
            clsIVA().getLibroIVAProvincia(p.dteDesde, p.dtehasta, p.lngCtaContableId, p.lngFolio, p.strTitulo, p.lngRubrica, p.lngNroLibro, 0,
                                          p.SoloTotales, o.blnPais);
            break;
        }
        case Orden::Libro::Sucursal: {
            const clsIVA::PedidoLibro& p = o.pedido;
            clsIVA().getLibroIVASucursal(p.dteDesde, p.dtehasta, p.lngCtaContableId, p.lngFolio, p.strTitulo, p.lngRubrica, p.lngNroLibro);
            break;
        }
        case Orden::Libro::PlanillaVentas: {
            clsIVA iva;
            iva.ExportaVentasPlanilla(o.pedido.dteDesde, o.pedido.dtehasta);
            return;
        }
        case Orden::Libro::NoDisponible:
            Dialogos::Mensaje(NoDisponibleLibro, Dialogos::Informacion);
            return;
        }
        // Runs after the book with the same dates, accounts and title; if the book throws, this
        // point is not reached.
        if (o.papelTrabajo)
            clsIVA().GetPapelTrabajo(o.pedido.dteDesde, o.pedido.dtehasta, o.pedido.lngCtaContableId, o.pedido.strTitulo, o.papelSoloLocalidad);
    }
    ERP_MANEJAR(NombreLibroIVA + QStringLiteral(".Imprimir"))
}

void FrmLibroIVA::CmdData_Click(int indice) {
    if (indice == 0) Imprimir();
    else close();
}
