#include "core/base/AjusteTextos.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace AjusteTextos {
namespace {

constexpr int Separacion = 4;

/// El ancho que el texto del control necesita; 0 si no se ajusta (sin texto, con varios renglones,
/// una imagen o dentro de una disposición de Qt, que ya le da su lugar).
int Necesario(QWidget* w) {
    QWidget* padre = w->parentWidget();
    if (!padre || padre->layout() || w->isWindow() || !w->isVisibleTo(padre)) return 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            return 0;
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + l->indent() + 2 * l->frameWidth() + 4;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().trimmed().isEmpty()) return 0;
        if (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            return b->sizeHint().width();
    }
    return 0;
}

/// Hacia dónde crece: -1 a la izquierda (etiqueta alineada a la derecha), 1 a la derecha, 0 a los dos lados.
int Sentido(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->alignment() & Qt::AlignRight) return -1;
        if (l->alignment() & Qt::AlignHCenter) return 0;
        return 1;
    }
    return qobject_cast<QPushButton*>(w) ? 0 : 1;
}

void AjustarUno(QWidget* w) {
    const int necesario = Necesario(w);
    const QRect g = w->geometry();
    if (necesario <= g.width()) return;
    QWidget* padre = w->parentWidget();
    // Los vecinos del renglón ponen el límite de cada lado (y el borde del marco).
    int limiteIzq = Separacion, limiteDer = padre->width() - Separacion;
    for (QWidget* otro : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (otro == w || !otro->isVisibleTo(padre) || otro->isWindow()) continue;
        const QRect o = otro->geometry();
        const bool mismoRenglon = o.top() < g.bottom() && o.bottom() > g.top();
        if (!mismoRenglon || o.contains(g.center())) continue;
        if (o.right() <= g.center().x()) limiteIzq = std::max(limiteIzq, o.right() + Separacion);
        else if (o.left() >= g.center().x()) limiteDer = std::min(limiteDer, o.left() - Separacion);
    }
    const int falta = necesario - g.width();
    int izq = g.left(), der = g.right();
    switch (Sentido(w)) {
    case -1: izq = std::max(limiteIzq, g.left() - falta); break;
    case 1: der = std::min(limiteDer, g.right() + falta); break;
    default:
        izq = std::max(limiteIzq, g.left() - (falta + 1) / 2);
        der = std::min(limiteDer, g.right() + falta / 2);
        // Lo que un lado no puede, lo toma el otro.
        if (der - izq + 1 < necesario) izq = std::max(limiteIzq, der + 1 - necesario);
        if (der - izq + 1 < necesario) der = std::min(limiteDer, izq - 1 + necesario);
        break;
    }
    if (izq < g.left() || der > g.right())
        w->setGeometry(std::min(izq, g.left()), g.top(), std::max(der, g.right()) - std::min(izq, g.left()) + 1, g.height());
    // Sin más lugar en el renglón, la letra se angosta (condensada) hasta que el texto entra.
    for (int ancho : {90, 85, 80, 75}) {
        if (Necesario(w) <= w->width()) break;
        QFont f = w->font();
        f.setStretch(ancho);
        w->setFont(f);
    }
}

class Primera : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            o->removeEventFilter(this);
            Ajustar(static_cast<QWidget*>(o));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void Ajustar(QWidget* ventana) {
    if (!ventana) return;
    ventana->ensurePolished();
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        w->ensurePolished();
        AjustarUno(w);
    }
}

void AlMostrar(QWidget* ventana) {
    if (ventana) ventana->installEventFilter(new Primera(ventana));
}

} // namespace AjusteTextos
