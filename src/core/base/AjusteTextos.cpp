#include "core/base/AjusteTextos.h"
#include "platform/Grilla.h"
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace AjusteTextos {
namespace {

constexpr int Separacion = 4;
/// El importe más ancho que muestra un cuadro de importes: la cifra más grande de la demostración
/// (los totales del balance, cientos de millones) con margen.
const QString ImporteMasAncho = QStringLiteral("-999,999,999.99");

/// ¿Se ajusta el control? Los que una disposición de Qt ya ubica, las ventanas y los ocultos, no.
bool Ubicado(QWidget* w) {
    QWidget* padre = w->parentWidget();
    if (!padre || padre->layout() || w->isWindow() || !w->isVisibleTo(padre)) return false;
    // El cuadro de texto de una lista, de un selector o de la edición de una grilla es parte de ese
    // control, no un control de la ventana.
    if (qobject_cast<QLineEdit*>(w) &&
        (qobject_cast<QComboBox*>(padre) || qobject_cast<QAbstractSpinBox*>(padre) || qobject_cast<QAbstractScrollArea*>(padre->parentWidget())))
        return false;
    return true;
}

/// El marco de un cuadro de texto de una línea como lo arma el cuadro para dibujarse.
QStyleOptionFrame MarcoCuadro(QLineEdit* t) {
    QStyleOptionFrame o;
    o.initFrom(t);
    o.rect = t->rect();
    o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    o.features = QStyleOptionFrame::None;
    return o;
}

/// El ancho que ocupa el texto de una línea de un cuadro de texto con su marco y sus márgenes.
int AnchoCuadro(QLineEdit* t, int ancho) {
    const QStyleOptionFrame o = MarcoCuadro(t);
    const QMargins m = t->textMargins();
    const int contenido = ancho + 2 * 2 + m.left() + m.right() + 1;   // 2 de margen de cada lado, como el cuadro, y el cursor
    return t->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(contenido, t->height()), t).width();
}

/// ¿Es un cuadro de importes? Uno alineado a la derecha que no se escribe (saldos, totales).
bool EsImporte(QLineEdit* t) { return t->isReadOnly() && (t->alignment() & Qt::AlignRight); }

/// El ancho que el texto del control necesita; 0 si no se ajusta (sin texto, con varios renglones,
/// una imagen o dentro de una disposición de Qt, que ya le da su lugar). Con `muestra`, un cuadro de
/// importes pide además el lugar del importe más ancho (para crecer; la letra se angosta solo por el
/// texto que tiene).
int Necesario(QWidget* w, bool muestra = true) {
    if (!Ubicado(w)) return 0;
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
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        if (t->echoMode() != QLineEdit::Normal) return 0;
        int texto = t->text().isEmpty() ? 0 : t->fontMetrics().horizontalAdvance(t->text());
        if (muestra && EsImporte(t)) texto = std::max(texto, t->fontMetrics().horizontalAdvance(ImporteMasAncho));
        return texto == 0 ? 0 : AnchoCuadro(t, texto);
    }
    if (auto* f = qobject_cast<QAbstractSpinBox*>(w)) {
        // Un selector (de fechas): el lugar de su texto, y de una fecha, el de la más ancha de su
        // formato (cada cifra con el ancho de la más ancha), con sus botones y su marco.
        const QFontMetricsF m(f->font());
        qreal texto = m.horizontalAdvance(f->text());
        if (auto* d = qobject_cast<QDateTimeEdit*>(f)) {
            QChar ancha = QLatin1Char('0');
            for (char c = '1'; c <= '9'; ++c)
                if (m.horizontalAdvance(QLatin1Char(c)) > m.horizontalAdvance(ancha)) ancha = QLatin1Char(c);
            QString muestra = d->displayFormat();
            for (QChar& c : muestra)
                if (QStringLiteral("dMyhHms").contains(c)) c = ancha;
            texto = std::max(texto, m.horizontalAdvance(muestra));
        }
        if (texto <= 0) return 0;
        const QLineEdit* cuadro = f->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        // Sin el cuadro ya ubicado (el selector no se mostró todavía), lo que pide el selector.
        if (!cuadro || cuadro->width() <= 0 || cuadro->width() > f->width()) return f->sizeHint().width();
        return f->width() - cuadro->width() + qRound(texto) + 2 * 2 + 1;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        int texto = 0;
        for (int i = 0; i < c->count(); ++i) texto = std::max(texto, c->fontMetrics().horizontalAdvance(c->itemText(i)));
        if (c->isEditable()) texto = std::max(texto, c->fontMetrics().horizontalAdvance(c->currentText()));
        if (texto == 0) return 0;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        return c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(texto + 4, c->height()), c).width();
    }
    return 0;
}

/// Hacia dónde crece: -1 a la izquierda (texto alineado a la derecha), 1 a la derecha, 0 a los dos lados.
int Sentido(QWidget* w) {
    Qt::Alignment a = Qt::AlignLeft;
    if (auto* l = qobject_cast<QLabel*>(w)) a = l->alignment();
    else if (auto* t = qobject_cast<QLineEdit*>(w)) a = t->alignment();
    else if (qobject_cast<QPushButton*>(w)) return 0;
    if (a & Qt::AlignRight) return -1;
    if (a & Qt::AlignHCenter) return 0;
    return 1;
}

/// Lo que ocupa un vecino en su renglón: de una etiqueta de una línea, solo su texto (el resto de su
/// rectángulo es lugar libre que el control de al lado puede tomar).
QRect Ocupado(QWidget* otro) {
    const QRect g = otro->geometry();
    auto* l = qobject_cast<QLabel*>(otro);
    if (!l || l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText || l->frameWidth() > 0) return g;
    const int texto = std::min(g.width(), l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + l->indent() + 4);
    if (l->alignment() & Qt::AlignRight) return QRect(g.right() - texto + 1, g.top(), texto, g.height());
    if (l->alignment() & Qt::AlignHCenter) return QRect(g.left() + (g.width() - texto) / 2, g.top(), texto, g.height());
    return QRect(g.left(), g.top(), texto, g.height());
}

/// Una etiqueta vecina cuyo rectángulo (no su texto) quedó debajo del control se achica hasta su borde.
void Despejar(QWidget* w) {
    const QRect g = w->geometry();
    QWidget* padre = w->parentWidget();
    for (QWidget* otro : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* l = qobject_cast<QLabel*>(otro);
        if (!l || otro == w || !otro->isVisibleTo(padre) || !l->geometry().intersects(g)) continue;
        QRect e = l->geometry();
        const QRect texto = Ocupado(l);
        if (texto.intersects(g)) continue;
        if (texto.right() < g.left()) e.setRight(g.left() - 1);
        else if (texto.left() > g.right()) e.setLeft(g.right() + 1);
        l->setGeometry(e);
    }
}

/// Sin más lugar en el renglón, la letra se angosta (condensada) hasta que el texto entra.
void Angostar(QWidget* w) {
    for (int ancho : {90, 85, 80, 75}) {
        if (Necesario(w, false) <= w->width()) break;
        QFont f = w->font();
        f.setStretch(ancho);
        w->setFont(f);
    }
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
        const QRect o = qobject_cast<QLabel*>(w) ? otro->geometry() : Ocupado(otro);
        const bool mismoRenglon = o.top() < g.bottom() && o.bottom() > g.top();
        if (!mismoRenglon || o.contains(g.center())) continue;
        if (o.right() <= g.center().x()) limiteIzq = std::max(limiteIzq, o.right() + Separacion);
        else if (o.left() >= g.center().x()) limiteDer = std::min(limiteDer, o.left() - Separacion);
    }
    const int falta = necesario - g.width();
    int izq = g.left(), der = g.right();
    const int sentido = Sentido(w);
    if (sentido == -1) izq = std::max(limiteIzq, g.left() - falta);
    else if (sentido == 1) der = std::min(limiteDer, g.right() + falta);
    else {
        izq = std::max(limiteIzq, g.left() - (falta + 1) / 2);
        der = std::min(limiteDer, g.right() + falta / 2);
    }
    // Lo que un lado no puede, lo toma el otro.
    if (der - izq + 1 < necesario) izq = std::max(limiteIzq, der + 1 - necesario);
    if (der - izq + 1 < necesario) der = std::min(limiteDer, izq - 1 + necesario);
    if (izq < g.left() || der > g.right()) {
        w->setGeometry(std::min(izq, g.left()), g.top(), std::max(der, g.right()) - std::min(izq, g.left()) + 1, g.height());
        if (!qobject_cast<QLabel*>(w)) Despejar(w);
    }
    Angostar(w);
    // Lo que todavía no entra de un texto alineado a la izquierda: su principio a la vista.
    if (auto* t = qobject_cast<QLineEdit*>(w); t && !t->hasFocus() && Sentido(t) == 1) t->setCursorPosition(0);
}

/// Una etiqueta de varios renglones crece hacia abajo hasta el control que tiene debajo (o el borde
/// del marco); si no alcanza, su letra se angosta.
void AjustarAlto(QLabel* l) {
    if (!Ubicado(l) || !l->wordWrap() || l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText) return;
    auto necesario = [l] {
        const QMargins m = l->contentsMargins();
        return l->heightForWidth(l->width()) > 0 ? l->heightForWidth(l->width())
                                                  : l->fontMetrics().boundingRect(QRect(0, 0, l->width() - m.left() - m.right(), 10000),
                                                                                  Qt::TextWordWrap, l->text()).height() + m.top() + m.bottom();
    };
    const QRect g = l->geometry();
    if (necesario() <= g.height()) return;
    QWidget* padre = l->parentWidget();
    int limite = padre->height() - Separacion;
    for (QWidget* otro : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (otro == l || !otro->isVisibleTo(padre) || otro->isWindow()) continue;
        const QRect o = otro->geometry();
        const bool misma = o.left() < g.right() && o.right() > g.left();
        if (misma && o.top() > g.top()) limite = std::min(limite, o.top() - 1);
    }
    l->setGeometry(g.left(), g.top(), g.width(), std::max(g.height(), std::min(limite - g.top() + 1, necesario())));
    for (int ancho : {90, 85, 80, 75}) {
        if (necesario() <= l->height()) break;
        QFont f = l->font();
        f.setStretch(ancho);
        l->setFont(f);
    }
}

bool Ajustable(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

void Ajuste(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) AjustarAlto(l);
    else AjustarUno(w);
}

/// Más tarde, una vez: el ajuste de un control cuyo texto o lista cambió (una lista que se carga
/// de a un elemento se mide una sola vez).
void AjusteDiferido(QWidget* w) {
    if (w->property("AjustePendiente").toBool()) return;
    w->setProperty("AjustePendiente", true);
    QTimer::singleShot(0, w, [w] {
        w->setProperty("AjustePendiente", false);
        Ajuste(w);
    });
}

/// Un marco ubicado a mano: cuando una de sus etiquetas cambia de texto (su pedido de disposición),
/// sus etiquetas se vuelven a ajustar.
class Marco : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest)
            for (QLabel* l : static_cast<QWidget*>(o)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) Ajuste(l);
        return false;
    }
};

/// Sigue los cambios de texto de los cuadros y de las listas de un control ya ajustado una vez.
void Seguir(QWidget* w) {
    if (w->property("AjusteSeguido").toBool()) return;
    w->setProperty("AjusteSeguido", true);
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(t, &QLineEdit::textChanged, t, [t] {
            if (!t->hasFocus()) AjusteDiferido(t);
        });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (auto senal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            QObject::connect(c->model(), senal, c, [c] { AjusteDiferido(c); });
        QObject::connect(c->model(), &QAbstractItemModel::modelReset, c, [c] { AjusteDiferido(c); });
    }
    QWidget* padre = w->parentWidget();
    if (qobject_cast<QLabel*>(w) && padre && !padre->property("AjusteMarco").toBool()) {
        padre->setProperty("AjusteMarco", true);
        padre->installEventFilter(new Marco(padre));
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
        if (!Ajustable(w)) continue;
        w->ensurePolished();
        Ajuste(w);
        if (Ubicado(w)) Seguir(w);
    }
}

void AlMostrar(QWidget* ventana) {
    if (ventana) ventana->installEventFilter(new Primera(ventana));
}

// ---------------------------------------------------------------- textos que no se ven enteros

namespace {

QString Nombre(QWidget* w, const QString& texto) {
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QVariant i = w->property("Index");
    if (i.isValid()) n += QStringLiteral("(%1)").arg(i.toString());
    return n + QStringLiteral(": ") + texto;
}

/// ¿El texto de una línea del cuadro se ve entero? Como lo dibuja el cuadro: el lugar del texto que
/// le deja el estilo dentro del marco, sin los márgenes del texto ni los 2 píxeles de cada lado, y
/// el texto con el lugar del cursor.
bool EntraEnCuadro(QLineEdit* t) {
    const QString texto = t->displayText();
    if (texto.isEmpty()) return true;
    const QStyleOptionFrame o = MarcoCuadro(t);
    const QMargins m = t->textMargins();
    const int lugar = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t).width() - m.left() - m.right() - 2 * 2;
    return qRound(QFontMetricsF(t->font()).horizontalAdvance(texto)) + 1 <= lugar;
}

/// El texto que muestra una etiqueta: con compañero, el "&" marca el atajo y no se ve.
QString TextoEtiqueta(const QLabel* l) {
    QString t = l->text();
    if (!l->buddy()) return t;
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    return t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void DesajustesGrilla(Grilla* g, QStringList& l) {
    QAbstractItemModel* modelo = g->model();
    const int anchoVista = g->viewport()->width(), altoVista = g->viewport()->height();
    if (!modelo || anchoVista <= 0 || altoVista <= 0) return;
    const int primera = std::max(0, g->rowAt(0));
    const int ultima = g->rowAt(altoVista - 1) < 0 ? modelo->rowCount() - 1 : g->rowAt(altoVista - 1);
    for (int col = 0; col < g->Cols(); ++col) {
        // Una columna oculta, fuera de la vista o angosta a propósito (de menos de 150 twips) no se mide.
        const int x = g->columnViewportPosition(col);
        if (g->isColumnHidden(col) || g->ColWidth(col) < 150 || x >= anchoVista || x + g->columnWidth(col) <= 0) continue;
        const QString titulo = g->FixedRows() > 0 ? g->TextMatrix(0, col) : QString();
        if (!g->horizontalHeader()->isHidden() && g->AnchoTitulo(col) > g->columnWidth(col))
            l << Nombre(g, QStringLiteral("título %1").arg(titulo));
        const int lugar = g->columnWidth(col) - g->LineaGrilla();
        const bool descripcion = g->AnchoDado(col);
        // Una vez por columna: el primer texto cortado y cuántas filas a la vista lo están.
        QString primero;
        int cortadas = 0;
        for (int m = primera; m <= ultima && m < modelo->rowCount(); ++m) {
            if (g->isRowHidden(m)) continue;
            const QString texto = modelo->index(m, col).data(Qt::DisplayRole).toString();
            const int fila = m + (g->FixedRows() > 0 ? 1 : 0);
            if (texto.isEmpty() || (descripcion && TextoLibre(texto)) || g->AnchoTexto(fila, col) <= lugar) continue;
            if (cortadas++ == 0) primero = texto;
        }
        if (cortadas > 0)
            l << Nombre(g, QStringLiteral("%1 [%2: %3 %4]").arg(primero, titulo).arg(cortadas).arg(cortadas == 1 ? QStringLiteral("fila") : QStringLiteral("filas")));
    }
}

std::function<void(const QString&, const QStringList&)>& Vigia() {
    static std::function<void(const QString&, const QStringList&)> v;
    return v;
}

} // namespace

bool TextoLibre(const QString& texto) {
    const QString t = texto.trimmed();
    if (!t.contains(QLatin1Char(' ')) || Grilla::SeMuestraEntero(t)) return false;
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

QStringList Desajustes(QWidget* ventana) {
    QStringList l;
    if (!ventana) return l;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || w->isWindow()) continue;
        QWidget* padre = w->parentWidget();
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // El cuadro de una lista o de la edición de una grilla es parte de ese control; el de un
            // selector (fechas) se mide como el selector.
            if (t->echoMode() != QLineEdit::Normal || qobject_cast<QComboBox*>(padre) ||
                (padre && qobject_cast<QAbstractScrollArea*>(padre->parentWidget())))
                continue;
            if (!EntraEnCuadro(t) && !TextoLibre(t->displayText())) l << Nombre(qobject_cast<QAbstractSpinBox*>(padre) ? padre : t, t->displayText());
        } else if (auto* e = qobject_cast<QLabel*>(w)) {
            const QString texto = TextoEtiqueta(e);
            if (texto.trimmed().isEmpty() || !e->pixmap().isNull() || e->textFormat() == Qt::RichText ||
                (padre && qobject_cast<QAbstractScrollArea*>(padre->parentWidget())))
                continue;
            const int lugar = e->contentsRect().width() - 2 * e->margin() - std::max(0, e->indent());
            if (e->wordWrap() ? e->heightForWidth(e->width()) > e->height()
                              : qRound(QFontMetricsF(e->font()).horizontalAdvance(texto)) > lugar)
                l << Nombre(e, texto);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText().isEmpty() || c->isEditable() || TextoLibre(c->currentText())) continue;   // una editable se mide en su cuadro
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            o.frame = c->hasFrame();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            if (qRound(QFontMetricsF(c->font()).horizontalAdvance(c->currentText())) > campo.width()) l << Nombre(c, c->currentText());
        } else if (auto* g = qobject_cast<Grilla*>(w)) {
            DesajustesGrilla(g, l);
        }
    }
    return l;
}

void VigilarImpresos(VigiaImpresos vigia) { Vigia() = std::move(vigia); }

bool HayVigiaImpresos() { return bool(Vigia()); }

void AvisarImpreso(const QString& impreso, const QStringList& desajustes) {
    if (Vigia()) Vigia()(impreso, desajustes);
}

} // namespace AjusteTextos
