/*
 * Prints fixed-pitch lines through a QPainter on the default printer, or delegates the whole
 * document to an installed factory. Predeterminada returns the Qt printer only once painting has
 * begun, so Renglon can draw straight away. Each line moves y_ down, in printer pixels, until a
 * page break resets it. Terminar, or else the destructor, closes the document.
 */
#include "platform/ImpresoraTexto.h"
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

ImpresoraTexto::Fabrica& ImpresoraTextoFabrica() {
    static ImpresoraTexto::Fabrica f;
    return f;
}

// El documento sobre la impresora del equipo: rollo de 80 mm, renglones uno debajo del otro y
// una hoja nueva cuando no entran.
class ImpresoraTextoQt : public ImpresoraTexto {
public:
    explicit ImpresoraTextoQt(const QString& nombreImpresora, const QString& documento) : printer_(QPrinter::HighResolution) {
        printer_.setPrinterName(nombreImpresora);
        printer_.setDocName(documento);
        printer_.setPageSize(QPageSize(QSizeF(80, 297), QPageSize::Millimeter));
        printer_.setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
    }
    bool Empezar(QString* error) {
        if (!painter_.begin(&printer_)) {
            if (error) *error = QStringLiteral("No se pudo empezar la impresión en %1").arg(printer_.printerName());
            return false;
        }
        return true;
    }
    void Renglon(const QString& texto, Letra letra) override {
        const QFont f = Fuente(letra);
        painter_.setFont(f);
        const QFontMetricsF m(f, &printer_);
        // Without the y_ > 0 test, a line taller than the page would leave a blank sheet before
        // it.
        if (y_ + m.height() > printer_.pageLayout().paintRectPixels(printer_.resolution()).height() && y_ > 0) {
            printer_.newPage();
            y_ = 0;
        }
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter_.drawText(QPointF(0, y_ + m.ascent()), texto);
        y_ += m.lineSpacing();
    }
    void Terminar() override {
        // The check lets the destructor call this again after an explicit Terminar.
        if (painter_.isActive()) painter_.end();
    }
    ~ImpresoraTextoQt() override { Terminar(); }

private:
    // Paso fijo: el ancho de un carácter es 1/8 o 1/16 de pulgada.
    QFont Fuente(Letra letra) const {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        const double cpi = letra == Letra::Normal ? 8.0 : 16.0;
        f.setPointSizeF(10);
        const double ancho = QFontMetricsF(f, const_cast<QPrinter*>(&printer_)).horizontalAdvance(QLatin1Char('0'));
        const double buscado = printer_.resolution() / cpi;
        // Scales the 10-point size by wanted over measured width. At 600 dpi the normal letter
        // wants 600 / 8 = 75 pixels; if '0' measures 50, the size becomes 15 points.
        if (ancho > 0) f.setPointSizeF(10 * buscado / ancho);
        return f;
    }
    // Declared before painter_ so that it is destroyed after it: a painter must not outlive its
    // device.
    QPrinter printer_;
    QPainter painter_;
    double y_ = 0;
};

} // namespace

std::unique_ptr<ImpresoraTexto> ImpresoraTexto::Predeterminada(const QString& documento, QString* error) {
    if (ImpresoraTextoFabrica()) {
        auto p = ImpresoraTextoFabrica()(documento);
        if (!p && error) *error = QStringLiteral("No hay una impresora predeterminada");
        return p;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error) *error = QStringLiteral("No hay una impresora predeterminada");
        return nullptr;
    }
    auto p = std::make_unique<ImpresoraTextoQt>(info.printerName(), documento);
    // Empezar has already filled in the error, and destroying the object here ends nothing because
    // the painter never became active.
    if (!p->Empezar(error)) return nullptr;
    return p;
}

void ImpresoraTexto::Instalar(Fabrica fabrica) { ImpresoraTextoFabrica() = std::move(fabrica); }
