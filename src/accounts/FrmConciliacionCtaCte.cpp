/*
 * Builds the window's controls in code and runs its single query. Consultar gathers the two dates,
 * the rate, the Compras or Ventas choice and the client's id, passes them to clsCtaCte and loads
 * the rows returned into the grid. The id does not come from the visible name: eventFilter catches
 * a printable key in the client box, TeclaCliente runs the search and leaves the id in the box's
 * Tag property, where Consultar reads it. The buttons reach Consultar through CmdData_Click, which
 * handles its errors.
 */
#include "accounts/FrmConciliacionCtaCte.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <optional>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmConciliacionCtaCte"), [] { return new FrmConciliacionCtaCte(); });
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmConciliacionCtaCte"), QStringLiteral("mnuSaldos"));
}

namespace {

const QString NombreDifCambio = QStringLiteral("FrmConciliacionCtaCte");

// Positions are written in twips and turned into pixels by integer division, so any fraction of a
// pixel is dropped.
void UbicarDifCambio(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    constexpr int t = basGeneral::TwipsPorPixel;
    w->setGeometry(izq / t, arriba / t, ancho / t, alto / t);
}

// La cotización escrita, leída como toda cifra escrita ("25", "25.5", "1,050" es 1050, "25,5"); sin
// valor si no es un número.
std::optional<Importe> CotizacionDifCambio(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const Importe i = Formato::LeerNumero(t, &ok);
    if (!ok) return std::nullopt;
    return i;
}

} // namespace

FrmConciliacionCtaCte::FrmConciliacionCtaCte(QWidget* padre) : QWidget(padre), clientes_(std::make_unique<clsClientes>()) {
    setObjectName(QStringLiteral("FrmConciliacionCtaCte"));
    setWindowTitle(QStringLiteral("Consiliación de Diferencias de Cambio en Saldos de Cuenta Corriente"));
    setAttribute(Qt::WA_DeleteOnClose);
    try {
        constexpr int ancho = 11400;
        auto* f = new QGroupBox(this);
        UbicarDifCambio(f, 120, 60, ancho - 240, 1200);
        auto etiqueta = [f](const QString& texto, int izq, int arriba, int anchoE) {
            auto* l = new QLabel(texto, f);
            UbicarDifCambio(l, izq, arriba, anchoE);
            return l;
        };
        // The controls of each group share an object name and differ by the Index property. That
        // index is also their position in the vector, which is what DTPData(i), TxtData(i) and the
        // other accessors use, so the creation order matters.
        for (int i = 0; i < 2; ++i) {
            auto* d = new QDateEdit(f);
            d->setObjectName(QStringLiteral("DTPData"));
            d->setProperty("Index", i);
            d->setDisplayFormat(Formato::FechaCorta);
            d->setCalendarPopup(true);
            UbicarDifCambio(d, i == 0 ? 1000 : 3700, 240, 1600);
            dtp_.push_back(d);
        }
        etiqueta(QStringLiteral("Fecha"), 120, 240, 850);
        etiqueta(QStringLiteral("Hasta"), 2800, 240, 850);
        for (int i = 0; i < 2; ++i) {
            auto* t = new QLineEdit(f);
            t->setObjectName(QStringLiteral("TxtData"));
            t->setProperty("Index", i);
            txt_.push_back(t);
        }
        etiqueta(QStringLiteral("Cotización"), 5500, 240, 1000);
        UbicarDifCambio(TxtData(0), 6550, 240, 1100);
        TxtData(0)->setAlignment(Qt::AlignRight);
        etiqueta(QStringLiteral("Cliente"), 120, 700, 850);
        UbicarDifCambio(TxtData(1), 1000, 700, 6550);
        TxtData(1)->installEventFilter(this);
        for (int i = 0; i < 2; ++i) {
            auto* o = new QRadioButton(i == 0 ? QStringLiteral("Compras") : QStringLiteral("Ventas"), f);
            o->setObjectName(QStringLiteral("Opdata"));
            o->setProperty("Index", i);
            UbicarDifCambio(o, 7900 + i * 1500, 240, 1400);
            opt_.push_back(o);
        }
        Opdata(1)->setChecked(true);
        // These two are never shown: they are the places where FindNom leaves its results, and
        // TeclaCliente takes the client's id from the first.
        for (QLineEdit** t : {&TxtAux1, &TxtAux2}) {
            *t = new QLineEdit(f);
            (*t)->hide();
        }
        TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
        TxtAux2->setObjectName(QStringLiteral("TxtAux2"));

        auto* l = new QLabel(QStringLiteral("Saldos"), this);
        UbicarDifCambio(l, 120, 1320, 1500);
        fgrData = new Grilla(this);
        fgrData->setObjectName(QStringLiteral("fgrData"));
        fgrData->setProperty("Index", 0);
        UbicarDifCambio(fgrData, 120, 1600, ancho - 240, 5400);
        for (int i = 0; i < 2; ++i) {
            auto* b = new QPushButton(i == 0 ? QStringLiteral("Consultar") : QStringLiteral("Salir"), this);
            b->setObjectName(QStringLiteral("CmdData"));
            b->setProperty("Index", i);
            UbicarDifCambio(b, ancho - 2900 + i * 1400, 7100, 1300, 420);
            // i is captured by value because the loop variable is gone by the time the button is
            // clicked.
            connect(b, &QPushButton::clicked, this, [this, i] { CmdData_Click(i); });
            cmd_.push_back(b);
        }
        setFixedSize(ancho / basGeneral::TwipsPorPixel, 7700 / basGeneral::TwipsPorPixel);

        const QDate hoy = Entorno::Ahora().date();
        // The period starts out as the first day of the current month up to today.
        DTPData(0)->setDate(QDate(hoy.year(), hoy.month(), 1));
        DTPData(1)->setDate(hoy);
        TxtData(0)->setText(Importe::Desde(Sistema().Campos(QStringLiteral("Cotizacion"))).Texto(2));
        // A zero timer runs when control is back in the event loop, so the centring happens after
        // the constructor has finished.
        QTimer::singleShot(0, this, [this] { basGeneral::CentrarFormulario(this); });
    }
    ERP_MANEJAR(NombreDifCambio + QStringLiteral(".CmdData_Click"))
}

// Defined here, where clsClientes is a complete type: the header only declares it, and unique_ptr
// needs the full type to destroy it.
FrmConciliacionCtaCte::~FrmConciliacionCtaCte() = default;

bool FrmConciliacionCtaCte::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == TxtData(1) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const QString texto = k->text();
        // Only printable characters start a search. Backspace, Delete, Tab and the arrows reach
        // the box as usual, which is how the user can empty it.
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            TeclaCliente(texto);
            return true;   // la tecla no se escribe: la búsqueda escribe el nombre
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmConciliacionCtaCte::TeclaCliente(const QString& caracter) {
    try {
        // Cleared first so that an id left by an earlier search is not taken for a new choice. If
        // the search brings nothing, Tag keeps its previous value.
        TxtAux1->clear();
        clientes_->FindNom(TxtAux1, TxtData(1), TxtAux2, caracter, false, false);
        if (!TxtAux1->text().trimmed().isEmpty()) TxtData(1)->setProperty("Tag", TxtAux1->text().trimmed());
    }
    ERP_MANEJAR(NombreDifCambio + QStringLiteral(".Form_Unload"))
}

void FrmConciliacionCtaCte::Consultar() {
    const std::optional<Importe> cotizacion = CotizacionDifCambio(TxtData(0)->text());
    if (!cotizacion) {
        Dialogos::Mensaje(QStringLiteral("La cotización debe ser un número"), Dialogos::Exclamacion);
        TxtData(0)->setFocus();
        return;
    }
    // Emptying the visible name does not change Tag by itself, so the previous client's id is
    // dropped here before the query reads it.
    if (TxtData(1)->text().trimmed().isEmpty()) TxtData(1)->setProperty("Tag", QString());
    Recordset rs = ctacte_.GetSaldosDifCambio(DTPData(0)->date(), DTPData(1)->date(), *cotizacion, TxtData(1)->property("Tag").toString(),
                                              Opdata(0)->isChecked());
    basFunciones::Sn_CargarGrilla(*fgrData, rs);
    basFunciones::TitulosEnPalabras(*fgrData);
    const int anchos[] = {800, 3000, 1000, 1000, 1700, 800, 1200, 700, 1200, 800, 800};
    // The second limit keeps the loop inside the grid when it has fewer than eleven columns.
    for (int c = 0; c < 11 && c < fgrData->Cols(); ++c) fgrData->SetColWidth(c, anchos[c]);
}

void FrmConciliacionCtaCte::CmdData_Click(int indice) {
    try {
        if (indice == 0) Consultar();
        else if (indice == 1) close();
    }
    ERP_MANEJAR(NombreDifCambio + QStringLiteral(".CmdData_Click"))
}
