/*
 * Lets the user pick a cash voucher, look at its data and cancel it. A key typed in the voucher
 * box goes through the event filter to the search, which hands back an id and a type in two hidden
 * boxes; the voucher is then loaded into cajas_ and painted on the labels. The id kept in the
 * box's Tag property links choosing with cancelling: the button reads that id, not the visible
 * text. After a cancellation the same voucher is loaded and painted again.
 */
#include "treasury/FrmMovCajaAnula.h"
#include "ledger/basCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ERP_REGISTRAR {
    // La abre "Anula Movimientos de Caja" (mnuAnulamovCaja).
    Registro::Ventanas().Registrar(QStringLiteral("FrmMovCajaAnula"), [] { return new FrmMovCajaAnula(); });
}

namespace {
// Integer division, so fractions of a pixel are dropped: 1500 gives 100 and 160 gives 10.
constexpr int Px(int twips) { return twips / 15; }
const QString NombreAnula = QStringLiteral("FrmMovCajaAnula");
} // namespace

FrmMovCajaAnula::FrmMovCajaAnula(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreAnula);
        setWindowTitle(QStringLiteral("Anula Movimiento de Caja"));
        // close() therefore also destroys the window, together with cajas_ and the child controls.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        const auto etiqueta = [this](const QString& texto, int x, int y, int ancho) {
            auto* l = new QLabel(texto, this);
            l->setGeometry(Px(x), Px(y), Px(ancho), Px(285));
        };
        // The index is the position in etiquetas_, so it must stay between 0 and 3. It does not
        // follow the order on screen: the date is 3 although it is painted second.
        const auto dato = [this](int indice, int x, int y, int ancho, Qt::Alignment al) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("lblData"));
            l->setProperty("Index", indice);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAlignment(al | Qt::AlignVCenter);
            l->setGeometry(Px(x), Px(y), Px(ancho), Px(285));
            etiquetas_[indice] = l;
        };
        etiqueta(QStringLiteral("Comprobante"), 120, 160, 1300);
        comprobante_ = new QLineEdit(this);
        comprobante_->setObjectName(QStringLiteral("TxtData"));
        comprobante_->setProperty("Index", 0);
        comprobante_->setGeometry(Px(1500), Px(120), Px(3300), Px(315));
        comprobante_->setToolTip(QStringLiteral("Pulse una tecla para buscar el comprobante"));
        seccion_ = new QComboBox(this);
        seccion_->setObjectName(QStringLiteral("Cmb"));
        seccion_->setProperty("Index", 0);
        seccion_->setGeometry(Px(4900), Px(120), Px(1800), Px(315));
        etiqueta(QStringLiteral("Cliente"), 120, 560, 1300);
        dato(0, 1500, 540, 5200, Qt::AlignLeft);
        etiqueta(QStringLiteral("Fecha"), 120, 920, 1300);
        dato(3, 1500, 900, 1500, Qt::AlignLeft);
        etiqueta(QStringLiteral("Importe"), 120, 1280, 1300);
        dato(1, 1500, 1260, 1500, Qt::AlignRight);
        etiqueta(QStringLiteral("Kilos"), 3300, 1280, 1300);
        dato(2, 4500, 1260, 1500, Qt::AlignRight);
        anular_ = new QPushButton(QStringLiteral("Anular"), this);
        salir_ = new QPushButton(QStringLiteral("Salir"), this);
        int x = 3300;
        // Leaves "Anular" with index 1 and "Salir" with index 2, the numbers CmdData_Click
        // expects. The left edges are 3300 and 5000, that is 220 and 333 pixels.
        for (auto [b, i] : {std::pair{anular_, 1}, std::pair{salir_, 2}}) {
            b->setObjectName(QStringLiteral("CmdData"));
            b->setProperty("Index", i);
            b->setGeometry(Px(x), Px(1800), Px(1500), Px(420));
            x += 1700;
            connect(b, &QPushButton::clicked, this, [this, i = i] { CmdData_Click(i); });
        }
        aux1_ = new QLineEdit(this);
        aux1_->setObjectName(QStringLiteral("TxtAux1"));
        aux1_->hide();
        aux2_ = new QLineEdit(this);
        aux2_->setObjectName(QStringLiteral("TxtAux2"));
        aux2_->hide();
        comprobante_->installEventFilter(this);
        setTabOrder(comprobante_, anular_);
        setTabOrder(anular_, salir_);
        setFixedSize(Px(6900), Px(2760));
        basGeneral::CentrarFormulario(this);
        cajas_ = std::make_unique<clsCajas>();
    }
    ERP_MANEJAR(NombreAnula + QStringLiteral(".Form_Load"))
}

FrmMovCajaAnula::~FrmMovCajaAnula() = default;

void FrmMovCajaAnula::OcultarSeccion() { seccion_->hide(); }

bool FrmMovCajaAnula::eventFilter(QObject* obj, QEvent* ev) {
    // Keys that produce no text, such as arrows or Shift, pass through as well. Enter does carry
    // text, so it opens the search too.
    if (obj == comprobante_ && ev->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        // Tab y Escape siguen su camino; cualquier otra tecla abre la búsqueda y no se escribe.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape || k->text().isEmpty())
            return QWidget::eventFilter(obj, ev);
        try { ElegirComprobante(); }
        ERP_MANEJAR(NombreAnula + QStringLiteral(".TxtData_KeyPress"))
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmMovCajaAnula::ElegirComprobante() {
    // Both boxes are emptied first so that a search that writes nothing cannot leave the previous
    // choice in them.
    aux1_->clear();
    aux2_->clear();
    cajas_->Find(aux1_, aux2_, false, 0);
    // Empty or non-numeric text converts to 0, and then the voucher on screen and its Tag stay as
    // they were.
    const qint64 id = aux1_->text().trimmed().toLongLong();
    if (id == 0) return;
    MostrarComprobante(id, aux2_->text());
}

void FrmMovCajaAnula::MostrarComprobante(qint64 id, const QString& tipo) {
    // If the key is not found nothing is touched, so Tag and the labels keep describing the same
    // voucher.
    if (!cajas_->GetByKey(id)) return;
    comprobante_->setProperty("Tag", id);
    comprobante_->setText(tipo + QLatin1Char('-') + basCajas::Ceros(cajas_->Campos(QStringLiteral("Nro")), 8));
    const QVariant cliente = cajas_->Campos(QStringLiteral("ClienteId"));
    QString parte = cajas_->Campos(QStringLiteral("Encabezado")).toString();
    // The client's account and name replace Encabezado only when there is a non-zero ClienteId and
    // its row exists; otherwise Encabezado stays as the party shown.
    if (!cliente.isNull() && cliente.toLongLong() != 0) {
        Recordset c = basConexiones::GetRs(QStringLiteral("SELECT NroCtaCte, Nombre FROM Clientes WHERE ClienteId = ?"),
                                           {cliente.toLongLong()});
        if (c.RecordCount() > 0) parte = c.Valor(0).toString().trimmed() + QLatin1Char('-') + c.Valor(1).toString();
    }
    etiquetas_[0]->setText(parte);
    const QDate fecha = cajas_->Campos(QStringLiteral("Fecha")).toDate();
    etiquetas_[3]->setText(fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    const QVariant debe = cajas_->Campos(QStringLiteral("Debe"));
    etiquetas_[1]->setText((debe.isNull() ? Importe() : Importe::Desde(debe)).Formato());
    etiquetas_[2]->setText(cajas_->GetKilos().Formato());
}

void FrmMovCajaAnula::CmdData_Click(int indice) {
    try {
        if (indice == 2) {
            close();
            return;
        }
        if (indice != 1) return;
        // No result is checked here, so only an exception can stop the cancellation when the right
        // is missing.
        basUsuarios::ExigirDerecho(QStringLiteral("anular"), this);
        // Before a voucher has been chosen the property does not exist and converts to 0.
        const qint64 id = comprobante_->property("Tag").toLongLong();
        if (id == 0) {
            Dialogos::Mensaje(QStringLiteral("Elija el comprobante a anular."), Dialogos::Exclamacion);
            comprobante_->setFocus();
            return;
        }
        // With any other outcome the method leaves without the final message and without
        // repainting.
        if (cajas_->AnulaComprobante(id) != clsCajas::Anulacion::Anulado) return;
        Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
        // Lo que quedó del comprobante (los importes en 0).
        const QString texto = comprobante_->text();
        // MostrarComprobante adds the dash and the number again, so only the type is passed:
        // "OP-00000123" has its last dash at 2 and gives "OP". Searching from the end keeps dashes
        // that belong to the type.
        const qint64 guion = texto.lastIndexOf(QLatin1Char('-'));
        MostrarComprobante(id, guion > 0 ? texto.left(guion) : texto);
    }
    ERP_MANEJAR(NombreAnula + QStringLiteral(".CmdData_Click"))
}
