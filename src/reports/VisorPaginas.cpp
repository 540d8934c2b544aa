#include "VisorPaginas.h"
#include "PaginasReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include <algorithm>
#include <cmath>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const int kPorcentajesVisor[] = {25, 50, 75, 100, 150, 200};
}

VisorPaginas::VisorPaginas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("VisorPaginas"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("Toolbar"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lay->addWidget(barra_);
    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    hoja_ = new QLabel;
    hoja_->setObjectName(QStringLiteral("Pagina"));
    area_->setWidget(hoja_);
    lay->addWidget(area_, 1);
}

int VisorPaginas::Cantidad() const { return doc_ ? doc_->Cantidad() : 0; }

QAction* VisorPaginas::Herramienta(const QString& titulo, const QString& ayuda) {
    QAction* a = barra_->addAction(titulo);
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
    zoom_ = new QComboBox(barra_);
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
    barra_->addWidget(zoom_);
    connect(zoom_, &QComboBox::activated, this, [this](int i) {
        try { FijarZoom(i); } ERP_MANEJAR("VisorPaginas.Zoom")
    });
    connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        try { ZoomEscrito(zoom_->currentText()); } ERP_MANEJAR("VisorPaginas.Zoom")
    });
    barra_->addSeparator();
    Herramienta(QStringLiteral("Página anterior"), QStringLiteral("Página anterior"));
    Herramienta(QStringLiteral("Página siguiente"), QStringLiteral("Página siguiente"));
    numero_ = new QSpinBox(barra_);
    numero_->setObjectName(QStringLiteral("NumeroPagina"));
    barra_->addWidget(numero_);
    connect(numero_, &QSpinBox::editingFinished, this, [this] {
        try { IrAPagina(numero_->value() - 1); } ERP_MANEJAR("VisorPaginas.NumeroPagina")
    });
    barra_->addSeparator();
    Herramienta(QStringLiteral("Atrás"), QStringLiteral("Atrás"));
    Herramienta(QStringLiteral("Adelante"), QStringLiteral("Adelante"));
    SetDocumento(doc_);
}

void VisorPaginas::SetDocumento(const Reportes::DocumentoPaginas* doc) {
    doc_ = doc;
    pagina_ = 0;
    atras_.clear();
    adelante_.clear();
    if (numero_) {
        numero_->blockSignals(true);
        numero_->setRange(1, std::max(1, Cantidad()));
        numero_->setSuffix(QStringLiteral(" de %1").arg(Cantidad()));
        numero_->blockSignals(false);
    }
    Dibujar();
}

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
    pagina = std::clamp(pagina, 0, n - 1);
    if (pagina == pagina_) return;
    if (historial) {
        atras_.push_back(pagina_);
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
        modoZoom_ = i == int(std::size(kPorcentajesVisor)) ? 1 : 2;
    }
    Dibujar();
}

void VisorPaginas::ZoomEscrito(const QString& texto) {
    bool ok = false;
    const double p = QString(texto).remove(QLatin1Char('%')).trimmed().toDouble(&ok);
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
    const double ancho = (vista.width() - 20 - barra) / (doc_->tamano.width() / 1440.0 * dpiPantalla) / porPantalla_;
    if (modoZoom_ == 1) return ancho;
    return std::min(ancho, (vista.height() - 20) / (doc_->tamano.height() / 1440.0 * dpiPantalla));
}

void VisorPaginas::MostrarZoom() {
    if (!zoom_) return;
    const int fijos = int(std::size(kPorcentajesVisor));
    const QSignalBlocker b(zoom_);
    if (modoZoom_ != 0) {
        zoom_->setCurrentIndex(fijos + modoZoom_ - 1);
        return;
    }
    const int p = PorcentajeZoom();
    const auto* en = std::find(std::begin(kPorcentajesVisor), std::end(kPorcentajesVisor), p);
    if (en != std::end(kPorcentajesVisor)) zoom_->setCurrentIndex(int(en - std::begin(kPorcentajesVisor)));
    else zoom_->setCurrentIndex(-1);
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
    return {n * ancho + (n + 1) * sep + barra + marco, alto + 2 * sep + barra + marco + barra_->sizeHint().height()};
}

void VisorPaginas::Buscar() {
    const auto r = Dialogos::Entrada(QStringLiteral("Texto a buscar"), QStringLiteral("Buscar"), buscado_);
    if (!r.aceptado || r.texto.isEmpty() || Cantidad() == 0) return;
    buscado_ = r.texto;
    for (int k = 1; k <= Cantidad(); ++k) {
        const int p = (pagina_ + k) % Cantidad();
        if (doc_->TextoPagina(p).contains(buscado_, Qt::CaseInsensitive)) {
            IrAPagina(p);
            return;
        }
    }
    Dialogos::Mensaje(QStringLiteral("No se encontró \"%1\".").arg(buscado_), Dialogos::Informacion);
}

void VisorPaginas::Dibujar() {
    if (Cantidad() == 0) {
        hoja_->clear();
        hoja_->resize(1, 1);
        return;
    }
    const auto& doc = *doc_;
    const double dpiPantalla = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double esc = EscalaEnUso();
    const int dpi = std::max(10, int(dpiPantalla * esc));
    const int cuantas = std::min(porPantalla_, doc.Cantidad() - pagina_);
    std::vector<QImage> imgs;
    for (int i = 0; i < cuantas; ++i) imgs.push_back(doc.Imagen(pagina_ + i, dpi));
    const int sep = 10;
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
    p.end();
    hoja_->setPixmap(QPixmap::fromImage(todo));
    hoja_->resize(todo.size());
    MostrarZoom();
    if (numero_) {
        numero_->blockSignals(true);
        numero_->setValue(pagina_ + 1);
        numero_->blockSignals(false);
    }
}
