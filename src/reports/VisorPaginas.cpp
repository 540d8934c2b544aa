/*
 * Shows the pages of a report as images, with tools for moving, zooming and searching. The tools
 * are actions in a hidden toolbar; eventFilter notices when one is added or removed, and
 * ArmarRenglones rebuilds the visible buttons in rows that wrap. A click on a tool made by
 * Herramienta goes to Pulsar, which handles the viewer's own titles and passes the others to
 * AlPulsar. Changes of page, zoom or document end in Dibujar, which paints from the shared state
 * pagina_, porPantalla_, modoZoom_ and escala_. The document is held by pointer, so it must
 * outlive its use here.
 */
#include "VisorPaginas.h"
#include "PaginasReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include <algorithm>
#include <cmath>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QFrame>
#include <QVBoxLayout>

namespace {
// The position in this list is also the index in the zoom box, with the two fitting modes right
// after it. FijarZoom and MostrarZoom count from its size, but AgregarNavegacion selects 100% by
// its index, 3, so a value put in before 100 shifts that one.
const int kPorcentajesVisor[] = {25, 50, 75, 100, 150, 200};

// Las herramientas de la barra en renglones: de izquierda a derecha y, cuando no entran en el ancho,
// siguen en el renglón de abajo (ninguna queda escondida tras "»").
class RenglonesHerramientas : public QLayout {
public:
    explicit RenglonesHerramientas(QWidget* padre) : QLayout(padre) {
        setContentsMargins(2, 1, 2, 1);
        setSpacing(2);
    }
    // QLayout does not destroy the items a derived class stores, so they are deleted here; the
    // widgets belong to their parent.
    ~RenglonesHerramientas() override {
        while (QLayoutItem* i = takeAt(0)) delete i;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    // Null for an index out of range is how the loops over takeAt, and Qt's own, know that they
    // are done.
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Measures with the same routine that places the tools, so the height asked for matches the
    // rows laid out.
    int heightForWidth(int ancho) const override { return Ubicar(QRect(0, 0, ancho, 0), false); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Ubicar(r, true);
    }
    /// Todas en un renglón: el ancho y el alto.
    QSize sizeHint() const override {
        int ancho = 0, alto = 0;
        for (QLayoutItem* i : items_) {
            if (i->isEmpty()) continue;
            ancho += i->sizeHint().width() + spacing();
            alto = std::max(alto, i->sizeHint().height());
        }
        const QMargins m = contentsMargins();
        // The last tool adds a gap with nothing after it, which is taken off: tools of 60 and 40
        // with gap 2 and side margins of 2 give 62 + 42 - 2 + 4 = 106.
        return {ancho - spacing() + m.left() + m.right(), alto + m.top() + m.bottom()};
    }
    /// El ancho de la herramienta más ancha: en un ancho menor una herramienta se cortaría.
    QSize minimumSize() const override {
        QSize r;
        for (QLayoutItem* i : items_) r = r.expandedTo(i->minimumSize());
        const QMargins m = contentsMargins();
        return r + QSize(m.left() + m.right(), m.top() + m.bottom());
    }

private:
    // Ubica los elementos (si `poner`) y devuelve el alto que ocupan en ese ancho.
    int Ubicar(const QRect& r, bool poner) const {
        const QMargins m = contentsMargins();
        const QRect util = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
        int x = util.x(), y = util.y(), altoRenglon = 0;
        for (QLayoutItem* i : items_) {
            if (i->isEmpty()) continue;
            const QSize t = i->sizeHint();
            // right() is the last pixel inside, hence the + 1. In a width of 104, tools of 60 and
            // 40 would start at 2 and 64; 64 + 40 passes 102, so the second one drops a row. The
            // check on x keeps a tool wider than the row from leaving an empty row above it.
            if (x + t.width() > util.right() + 1 && x > util.x()) {
                x = util.x();
                y += altoRenglon + spacing();
                altoRenglon = 0;
            }
            if (poner) i->setGeometry(QRect(QPoint(x, y), t));
            x += t.width() + spacing();
            altoRenglon = std::max(altoRenglon, t.height());
        }
        // Two rows of 20 with gap 2 and margins of 1 give 1 + 20 + 2 + 20 + 1 = 44.
        return y + altoRenglon - r.y() + m.bottom();
    }
    QList<QLayoutItem*> items_;
};

// La propiedad de la acción que ocupa el lugar de un cuadro de la barra (el zoom, el número de página).
const char* const kCuadroBarra = "cuadroBarra";
}

VisorPaginas::VisorPaginas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("VisorPaginas"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // La barra guarda las herramientas en su orden (quien usa el visor las agrega en ella); lo que se
    // ve son sus botones en renglones, que siguen abajo cuando no entran a lo ancho.
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("Toolbar"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra_->hide();
    barra_->installEventFilter(this);
    renglones_ = new QWidget(this);
    renglones_->setObjectName(QStringLiteral("Herramientas"));
    renglones_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Given its parent, the layout installs itself in renglones_; the other methods reach it
    // through renglones_->layout().
    new RenglonesHerramientas(renglones_);
    lay->addWidget(renglones_);
    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    hoja_ = new QLabel;
    hoja_->setObjectName(QStringLiteral("Pagina"));
    // The scroll area takes ownership of the label, which is why it is created without a parent.
    area_->setWidget(hoja_);
    // The viewport also changes size when a scroll bar appears or goes, with no resize of this
    // widget.
    area_->viewport()->installEventFilter(this);
    lay->addWidget(area_, 1);
}

int VisorPaginas::Cantidad() const { return doc_ ? doc_->Cantidad() : 0; }

// Adds an action that only holds the box's place in the order of the bar; ArmarRenglones finds the
// box in its property and puts the box itself in the row.
void VisorPaginas::Cuadro(QWidget* w) {
    auto* a = new QAction(barra_);
    a->setProperty(kCuadroBarra, QVariant::fromValue(static_cast<QObject*>(w)));
    barra_->addAction(a);
}

bool VisorPaginas::eventFilter(QObject* objeto, QEvent* e) {
    // "Ancho de página" y "Toda la página" siguen al lugar que queda para la hoja (también cuando la
    // barra pasa a dos renglones y lo achica).
    if (area_ && objeto == area_->viewport() && e->type() == QEvent::Resize && modoZoom_ != 0) Dibujar();
    if (objeto == barra_ && (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved)) {
        // The rebuild is queued, so it runs once the caller has finished with the action
        // (Herramienta sets name and tooltip after adding it). Ten tools added in a row queue ten
        // calls, but the first one sets armado_ and the others return at once.
        armado_ = false;
        QMetaObject::invokeMethod(this, [this] { ArmarRenglones(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objeto, e);
}

void VisorPaginas::ArmarRenglones() {
    if (armado_) return;
    armado_ = true;
    QLayout* lay = renglones_->layout();
    // Los botones y separadores de antes se van; los cuadros quedan (son del visor).
    while (QLayoutItem* i = lay->takeAt(0)) {
        // Deletion is deferred because a click on one of these buttons may be what led here. A
        // further box given to Cuadro would have to be exempted too, or the rebuild would destroy
        // it.
        if (QWidget* w = i->widget(); w && w != zoom_ && w != numero_) w->deleteLater();
        delete i;
    }
    for (QAction* a : barra_->actions()) {
        // The property is looked at first, because the action of a box is not a separator and
        // would otherwise become a button with no text.
        if (QObject* c = a->property(kCuadroBarra).value<QObject*>()) {
            if (auto* w = qobject_cast<QWidget*>(c)) lay->addWidget(w);
        } else if (a->isSeparator()) {
            auto* linea = new QFrame(renglones_);
            linea->setFrameShape(QFrame::VLine);
            linea->setFrameShadow(QFrame::Sunken);
            lay->addWidget(linea);
        } else {
            auto* b = new QToolButton(renglones_);
            // The button takes its text, tooltip and enabled state from the action and triggers it
            // on click.
            b->setDefaultAction(a);
            b->setAutoRaise(true);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setFocusPolicy(Qt::TabFocus);
            lay->addWidget(b);
        }
    }
}

QWidget* VisorPaginas::BotonDe(QAction* a) {
    // Changes in the bar wait for the event loop, so pending ones are applied now. Separators and
    // boxes have no button and give null.
    ArmarRenglones();
    for (QToolButton* b : renglones_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (b->defaultAction() == a) return b;
    return nullptr;
}

int VisorPaginas::AnchoBarraEnUnRenglon() {
    ArmarRenglones();
    return renglones_->layout()->sizeHint().width();
}

QAction* VisorPaginas::Herramienta(const QString& titulo, const QString& ayuda) {
    QAction* a = barra_->addAction(titulo);
    // The name drops ampersands and spaces, so "Zoom -" becomes tool_Zoom-; Pulsar still gets the
    // title as written.
    a->setObjectName(QStringLiteral("tool_") + QString(titulo).remove(QLatin1Char('&')).remove(QLatin1Char(' ')));
    if (!ayuda.isEmpty()) a->setToolTip(ayuda);
    connect(a, &QAction::triggered, this, [this, titulo] { Pulsar(titulo); });
    return a;
}

void VisorPaginas::AgregarNavegacion() {
    Herramienta(QStringLiteral("Buscar"), QStringLiteral("Buscar"));
    barra_->addSeparator();
    Herramienta(QStringLiteral("Una página"), QStringLiteral("Una página"));
    Herramienta(QStringLiteral("Varias páginas"), QStringLiteral("Varias páginas"));
    barra_->addSeparator();
    Herramienta(QStringLiteral("Zoom -"), QStringLiteral("Zoom -"));
    Herramienta(QStringLiteral("Zoom +"), QStringLiteral("Zoom +"));
    zoom_ = new QComboBox(renglones_);
    zoom_->setObjectName(QStringLiteral("Zoom"));
    for (int p : kPorcentajesVisor) zoom_->addItem(QStringLiteral("%1%").arg(p));
    zoom_->addItem(QStringLiteral("Ancho de página"));
    zoom_->addItem(QStringLiteral("Toda la página"));
    // Editable: muestra el zoom en uso aunque no sea uno de la lista ("80%" después de "Zoom -") y
    // toma un porcentaje escrito.
    zoom_->setEditable(true);
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    zoom_->setMinimumContentsLength(14);
    zoom_->setCurrentIndex(3);
    Cuadro(zoom_);
    connect(zoom_, &QComboBox::activated, this, [this](int i) {
        try { FijarZoom(i); } ERP_MANEJAR("VisorPaginas.Zoom")
    });
    connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        try { ZoomEscrito(zoom_->currentText()); } ERP_MANEJAR("VisorPaginas.Zoom")
    });
    barra_->addSeparator();
    Herramienta(QStringLiteral("Página anterior"), QStringLiteral("Página anterior"));
    Herramienta(QStringLiteral("Página siguiente"), QStringLiteral("Página siguiente"));
    numero_ = new QSpinBox(renglones_);
    numero_->setObjectName(QStringLiteral("NumeroPagina"));
    Cuadro(numero_);
    // editingFinished comes with Enter or loss of focus, so typing 12 does not go through page 1
    // first. The box counts from 1 and IrAPagina from 0; leaving the box unchanged does nothing,
    // because IrAPagina ignores the current page.
    connect(numero_, &QSpinBox::editingFinished, this, [this] {
        try { IrAPagina(numero_->value() - 1); } ERP_MANEJAR("VisorPaginas.NumeroPagina")
    });
    barra_->addSeparator();
    Herramienta(QStringLiteral("Atrás"), QStringLiteral("Atrás"));
    Herramienta(QStringLiteral("Adelante"), QStringLiteral("Adelante"));
    // A document may have been set before the number box existed; this gives the box its range,
    // and also goes back to the first page.
    SetDocumento(doc_);
}

void VisorPaginas::SetDocumento(const Reportes::DocumentoPaginas* doc) {
    doc_ = doc;
    pagina_ = 0;
    // The history holds page indexes of the former document, which may not exist in the new one.
    atras_.clear();
    adelante_.clear();
    if (numero_) {
        numero_->blockSignals(true);
        // Without pages the range is still 1 to 1, and the suffix reads " de 0".
        numero_->setRange(1, std::max(1, Cantidad()));
        numero_->setSuffix(QStringLiteral(" de %1").arg(Cantidad()));
        numero_->blockSignals(false);
    }
    Dibujar();
}

// The titles are the commands: they must match those of AgregarNavegacion letter by letter, since
// one that matches none falls through to AlPulsar.
void VisorPaginas::Pulsar(const QString& titulo) {
    try {
        const int n = Cantidad();
        if (titulo == QStringLiteral("Buscar")) {
            Buscar();
        } else if (titulo == QStringLiteral("Una página")) {
            porPantalla_ = 1;
            Dibujar();
        } else if (titulo == QStringLiteral("Varias páginas")) {
            porPantalla_ = 2;
            Dibujar();
        } else if (titulo == QStringLiteral("Zoom -")) {
            modoZoom_ = 0;
            // A step divides or multiplies by 1.25, so 100% goes to 80% and back, within 10% and
            // 800%. It starts from escala_, the last fixed scale, which the fitting modes do not
            // change.
            escala_ = std::max(0.1, escala_ / 1.25);
            Dibujar();
        } else if (titulo == QStringLiteral("Zoom +")) {
            modoZoom_ = 0;
            escala_ = std::min(8.0, escala_ * 1.25);
            Dibujar();
        } else if (titulo == QStringLiteral("Página anterior")) {
            if (pagina_ > 0) IrAPagina(pagina_ - 1);
        } else if (titulo == QStringLiteral("Página siguiente")) {
            if (pagina_ + 1 < n) IrAPagina(pagina_ + 1);
        } else if (titulo == QStringLiteral("Atrás")) {
            if (!atras_.empty()) {
                // The current page moves to the other list and IrAPagina is called without
                // history, so the jump is not recorded again. After going from page 0 to 4, atras_
                // holds 0; stepping back shows 0 and leaves 4 in adelante_.
                adelante_.push_back(pagina_);
                const int p = atras_.back();
                atras_.pop_back();
                IrAPagina(p, false);
            }
        } else if (titulo == QStringLiteral("Adelante")) {
            if (!adelante_.empty()) {
                atras_.push_back(pagina_);
                const int p = adelante_.back();
                adelante_.pop_back();
                IrAPagina(p, false);
            }
        } else if (AlPulsar) {
            AlPulsar(titulo);
        }
    }
    ERP_MANEJAR("VisorPaginas.Toolbar")
}

void VisorPaginas::IrAPagina(int pagina, bool historial) {
    const int n = Cantidad();
    if (n == 0) return;
    // A page out of range goes to the nearest end instead of being refused.
    pagina = std::clamp(pagina, 0, n - 1);
    if (pagina == pagina_) return;
    if (historial) {
        atras_.push_back(pagina_);
        // A new jump starts another branch, so the pages ahead no longer apply.
        adelante_.clear();
    }
    pagina_ = pagina;
    Dibujar();
}

void VisorPaginas::FijarZoom(int i) {
    if (i < int(std::size(kPorcentajesVisor))) {
        modoZoom_ = 0;
        escala_ = kPorcentajesVisor[i] / 100.0;
    } else {
        // With six percentages, index 6 is the page width (mode 1) and 7 the whole page (mode 2).
        modoZoom_ = i == int(std::size(kPorcentajesVisor)) ? 1 : 2;
    }
    Dibujar();
}

void VisorPaginas::ZoomEscrito(const QString& texto) {
    bool ok = false;
    const double p = QString(texto).remove(QLatin1Char('%')).trimmed().toDouble(&ok);
    // Text that is not a number, or is outside 10 to 800, leaves the zoom alone; with pages
    // loaded, Dibujar then puts the current value back in the box.
    if (ok && p >= 10 && p <= 800) {
        modoZoom_ = 0;
        escala_ = p / 100.0;
    }
    Dibujar();
}

int VisorPaginas::PorcentajeZoom() const {
    if (modoZoom_ == 0 || !doc_ || doc_->tamano.width() <= 0) return int(std::lround(escala_ * 100));
    return int(std::lround(EscalaEnUso() * 100));
}

double VisorPaginas::EscalaEnUso() const {
    if (modoZoom_ == 0 || !doc_ || doc_->tamano.width() <= 0 || doc_->tamano.height() <= 0) return escala_;
    const double dpiPantalla = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const QSize vista = area_->viewport()->size();
    // El lugar de la barra vertical, que aparece si la hoja es más alta que lo que se ve.
    const int barra = area_->verticalScrollBar()->isVisible() ? 0 : area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The 20 are the margins of 10 that Dibujar leaves on both sides of a single page, and 1440
    // document units make an inch. Allowing for the bar gives the same width whether it shows or
    // not, so the scale does not flip when it comes or goes: with a bar of 15, 800 - 20 - 15 and
    // 785 - 20 are both 765. For a page 12240 wide at 96 dpi (816 pixels) the scale is 765 / 816 =
    // 0.9375.
    const double ancho = (vista.width() - 20 - barra) / (doc_->tamano.width() / 1440.0 * dpiPantalla) / porPantalla_;
    if (modoZoom_ == 1) return ancho;
    // Height and width both have to fit, so the smaller scale wins.
    return std::min(ancho, (vista.height() - 20) / (doc_->tamano.height() / 1440.0 * dpiPantalla));
}

void VisorPaginas::MostrarZoom() {
    if (!zoom_) return;
    const int fijos = int(std::size(kPorcentajesVisor));
    const QSignalBlocker b(zoom_);
    if (modoZoom_ != 0) {
        // Mode 1 gives 6 + 1 - 1 = 6, the page width entry; mode 2 gives 7.
        zoom_->setCurrentIndex(fijos + modoZoom_ - 1);
        return;
    }
    const int p = PorcentajeZoom();
    const auto* en = std::find(std::begin(kPorcentajesVisor), std::end(kPorcentajesVisor), p);
    if (en != std::end(kPorcentajesVisor)) zoom_->setCurrentIndex(int(en - std::begin(kPorcentajesVisor)));
    else zoom_->setCurrentIndex(-1);
    // Index -1 clears the text, so the percentage is written last; that is how 80% shows without
    // being in the list.
    zoom_->setEditText(QStringLiteral("%1%").arg(p));
}

void VisorPaginas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (modoZoom_ != 0) Dibujar();
}

void VisorPaginas::AjustarAlAncho() {
    modoZoom_ = 1;
    Dibujar();
}

QSize VisorPaginas::TamanoAlCien() const {
    if (!doc_ || Cantidad() == 0) return {};
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const int n = std::min(porPantalla_, Cantidad());
    const int ancho = int(std::ceil(doc_->tamano.width() / 1440.0 * dpi));
    const int alto = int(std::ceil(doc_->tamano.height() / 1440.0 * dpi));
    const int sep = 10;
    const int barra = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int marco = 2 * area_->frameWidth();
    // As in Dibujar, n pages have n + 1 gaps: two of 816 need 1632 + 30. Room for both scroll bars
    // is added, and the tools count as a single row.
    return {n * ancho + (n + 1) * sep + barra + marco, alto + 2 * sep + barra + marco + renglones_->layout()->sizeHint().height()};
}

void VisorPaginas::Buscar() {
    const auto r = Dialogos::Entrada(QStringLiteral("Texto a buscar"), QStringLiteral("Buscar"), buscado_);
    if (!r.aceptado || r.texto.isEmpty() || Cantidad() == 0) return;
    buscado_ = r.texto;
    for (int k = 1; k <= Cantidad(); ++k) {
        // Starts on the page after the current one, wraps round and ends on the current one: with
        // 5 pages and pagina_ at 3 the order is 4, 0, 1, 2, 3. If only the current page has the
        // text, nothing moves and no notice appears.
        const int p = (pagina_ + k) % Cantidad();
        if (doc_->TextoPagina(p).contains(buscado_, Qt::CaseInsensitive)) {
            IrAPagina(p);
            return;
        }
    }
    Dialogos::Mensaje(QStringLiteral("No se encontró \"%1\".").arg(buscado_), Dialogos::Informacion);
}

void VisorPaginas::Dibujar() {
    // Covers both no document and one without pages, so doc_ is not null past this point.
    if (Cantidad() == 0) {
        hoja_->clear();
        hoja_->resize(1, 1);
        return;
    }
    const auto& doc = *doc_;
    const double dpiPantalla = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double esc = EscalaEnUso();
    // A very small viewport can make the fitting scale zero or negative; with a floor of 10 dpi,
    // Imagen is not asked for less.
    const int dpi = std::max(10, int(dpiPantalla * esc));
    // Near the end fewer pages are left: with 5 pages, two per screen and pagina_ at 4, min(2, 1)
    // draws one.
    const int cuantas = std::min(porPantalla_, doc.Cantidad() - pagina_);
    std::vector<QImage> imgs;
    for (int i = 0; i < cuantas; ++i) imgs.push_back(doc.Imagen(pagina_ + i, dpi));
    const int sep = 10;
    // One gap goes before the first image and one after each: two images of 400 give 10 + 410 +
    // 410 = 830.
    int ancho = sep, alto = 0;
    for (const auto& im : imgs) {
        ancho += im.width() + sep;
        alto = std::max(alto, im.height());
    }
    QImage todo(ancho, alto + 2 * sep, QImage::Format_RGB32);
    todo.fill(QColor(128, 128, 128));
    QPainter p(&todo);
    int x = sep;
    for (const auto& im : imgs) {
        p.drawImage(x, sep, im);
        x += im.width() + sep;
    }
    // The painter has to let go of the image before it is converted.
    p.end();
    hoja_->setPixmap(QPixmap::fromImage(todo));
    // The scroll area does not resize its widget by default, so the label is given the size of the
    // picture, and the scroll bars follow from it.
    hoja_->resize(todo.size());
    MostrarZoom();
    if (numero_) {
        numero_->blockSignals(true);
        numero_->setValue(pagina_ + 1);
        numero_->blockSignals(false);
    }
}
