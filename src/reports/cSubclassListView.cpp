/*
 * Adds to a QTreeView a header drawn from a picture, in-place cell editing with its own text box,
 * and a help balloon. SubClassListView must come first: it creates the box and hooks the header,
 * the list, its container and the form, whose events then arrive at WindowProc. A press there sets
 * fila_, columna_ and punto_, which editing and the balloon use later. Mouse moves over the header
 * set hot_ and start a timer that notices when the pointer leaves. Scrolling or refreshing sends a
 * private event to the list, which closes an open box without saving.
 */
#include "cSubclassListView.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// Ventanas enganchadas, por el valor de usuario de su enganche.
enum : int { LvEncabezado = 1, LvVentana = 2, LvContenedor = 3, LvLista = 4 };
// Métodos que se ofrecen al servicio de enganche.
constexpr int LvMetodoEventos = 1;
constexpr int LvMetodoReloj = 2;
// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
constexpr int LvTwipsPorPixel = 15;

/// La ventana (formulario) que tiene al control: la de arriba o la hija del marco de ventanas.
QWidget* FormularioDeLista(QWidget* w) {
    // Stops at a top-level window or at the widget placed directly inside a QMdiSubWindow, so the
    // result is the form itself and not the frame around it.
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

/// ¿Hay en la ventana (o es ella) un control con ese nombre?
bool LvNombreOcupado(QWidget* ventana, const QString& nombre) {
    if (ventana->objectName() == nombre) return true;
    // findChildren goes down through the whole tree, so the name is checked against nested
    // controls too, not just the list's siblings.
    for (QObject* o : ventana->findChildren<QObject*>())
        if (o->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A decoration may be an icon or a pixmap; other values give a null icon, which the callers read
// as "no image".
QIcon LvIconoDeColumna(const QVariant& v) {
    if (v.canConvert<QIcon>()) return v.value<QIcon>();
    if (v.canConvert<QPixmap>()) return QIcon(v.value<QPixmap>());
    return QIcon();
}

} // namespace

// ---------------------------------------------------------------- el globo de ayuda

class GloboListaColumnas : public QWidget {
public:
    // The size is worked out here, before the balloon is shown, because SowToolTipText needs the
    // width to centre it. Styles and colours are also settled now; an invalid colour means the
    // palette's tooltip colour.
    GloboListaColumnas(const QString& titulo, const QString& texto, int icono, bool globo, const QColor& letra,
                       const QColor& fondo)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          titulo_(titulo), texto_(texto), globo_(globo) {
        setObjectName(QStringLiteral("GloboLista"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Without a translucent background the corners outside the rounded outline would be
        // painted as a solid rectangle.
        if (globo_) setAttribute(Qt::WA_TranslucentBackground);
        letra_ = letra.isValid() ? letra : palette().color(QPalette::ToolTipText);
        fondo_ = fondo.isValid() ? fondo : palette().color(QPalette::ToolTipBase);
        const QStyle::StandardPixmap iconos[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                 QStyle::SP_MessageBoxCritical};
        // Values 1, 2 and 3 pick information, warning and critical; other values leave the balloon
        // without an icon.
        if (icono >= 1 && icono <= 3) icono_ = style()->standardIcon(iconos[icono - 1]).pixmap(16, 16);
        QFont negrita = font();
        negrita.setBold(true);
        const QFontMetrics fmT(negrita), fm(font());
        // Text wraps at 400 pixels. A 120 x 16 text with an icon and an 80 wide title of height 16
        // keeps width max(120, 20 + 80) = 120 and gets height 16 + 16 + 4 = 36; the margins make
        // it 132 x 48.
        int ancho = fm.boundingRect(QRect(0, 0, 400, 2000), Qt::TextWordWrap, texto_).width();
        int alto = fm.boundingRect(QRect(0, 0, 400, 2000), Qt::TextWordWrap, texto_).height();
        if (!titulo_.isEmpty() || !icono_.isNull()) {
            ancho = std::max(ancho, (icono_.isNull() ? 0 : 20) + fmT.horizontalAdvance(titulo_));
            alto += std::max(fmT.height(), icono_.isNull() ? 0 : 16) + 4;
        }
        resize(ancho + 2 * Margen, alto + 2 * Margen);
    }
    QString Titulo() const { return titulo_; }
    QString Texto() const { return texto_; }
    QColor Letra() const { return letra_; }
    QColor Fondo() const { return fondo_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, globo_);
        p.setPen(letra_);
        p.setBrush(fondo_);
        // The half-pixel inset centres the one-pixel outline on the pixels and keeps it inside the
        // widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (globo_) p.drawRoundedRect(r, 6, 6);
        else p.drawRect(r);
        int y = Margen;
        if (!titulo_.isEmpty() || !icono_.isNull()) {
            int x = Margen;
            if (!icono_.isNull()) {
                p.drawPixmap(x, y, icono_);
                x += 20;
            }
            QFont negrita = font();
            negrita.setBold(true);
            p.setFont(negrita);
            // Must follow the same height rule as the constructor, or the text below would no
            // longer fit in the size reserved for it.
            const int alto = std::max(QFontMetrics(negrita).height(), icono_.isNull() ? 0 : 16);
            p.drawText(QRect(x, y, width() - x, alto), Qt::AlignLeft | Qt::AlignVCenter, titulo_);
            y += alto + 4;
            p.setFont(font());
        }
        p.drawText(QRect(Margen, y, width() - 2 * Margen, height() - y), Qt::TextWordWrap, texto_);
    }

private:
    static constexpr int Margen = 6;
    QString titulo_, texto_;
    bool globo_;
    QPixmap icono_;
    QColor letra_, fondo_;
};

// ---------------------------------------------------------------- la clase

cSubclassListView::cSubclassListView(QObject* padre)
    : QObject(padre), sub_(*this, QStringLiteral("cSubclassListView")) {
    // The timer stays stopped until the mouse moves over the header; WindowProc starts it and
    // TimerProc stops it.
    reloj_ = new QTimer(this);
    reloj_->setInterval(10);
    rutinaReloj_ = sub_.scb_SetCallbackAddr(4, LvMetodoReloj);
    connect(reloj_, &QTimer::timeout, this, [this] {
        if (rutinaReloj_) rutinaReloj_({0, 0, 0, 0});
    });
}

// The balloon and the editor go first, while the hooks and this object still work; then the hooks
// are ended, the timer is stopped, and its callback is released last so that no tick can reach it.
cSubclassListView::~cSubclassListView() {
    Destroy();
    // El editor sale del filtro antes de destruirse: sus últimos eventos (los de ~QWidget) llegarían
    // cuando ya no es un QLineEdit, y el filtro lo compara con txtEdit_.
    if (txtEdit_) txtEdit_->removeEventFilter(this);
    delete txtEdit_.data();
    sub_.ssc_Terminate();
    reloj_->stop();
    sub_.scb_Terminate();
}

// The static keeps one registered number for the whole run, so sender and receiver compare the
// same type and instances share it.
int cSubclassListView::EventoBorrarFondo() {
    static const int tipo = QEvent::registerEventType();
    return tipo;
}

// The hook service asks for its handler by ordinal. An unknown ordinal gets an empty function; the
// valid one forwards to WindowProc and captures this, so the hooks must end before the object
// does.
SubclaseVentanas::Manejador cSubclassListView::MetodoManejador(int ordinal) {
    if (ordinal != LvMetodoEventos) return {};
    return [this](bool antes, bool& atendido, bool& retorno, QWidget* v, QEvent* e, qintptr& u) {
        WindowProc(antes, atendido, retorno, v, e, u);
    };
}

SubclaseVentanas::Retrollamada cSubclassListView::MetodoRetrollamada(int ordinal, int) {
    if (ordinal != LvMetodoReloj) return {};
    return [this](const std::vector<qintptr>&) -> qintptr {
        TimerProc();
        return 0;
    };
}

// ---------------------------------------------------------------- enganche

bool cSubclassListView::SubClassListView(QTreeView* ListView) {
    if (!ListView) return false;
    // The first list received is the one kept; a later call with another list does not replace it.
    if (!lista_) {
        lista_ = ListView;
        lista_->setFrameShape(QFrame::NoFrame);
        // La edición es la caja propia; la de la vista queda apagada.
        lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ventana_ = FormularioDeLista(lista_);
    // The text box becomes a child of the list's parent, so it can be placed with the same
    // coordinates as the list's geometry.
    contenedor_ = lista_->parentWidget() ? lista_->parentWidget() : ventana_.data();

    if (!txtEdit_) {
        // Tries txtEdit0, txtEdit1 and so on until the form has no control with that name.
        for (int n = 0;; ++n) {
            const QString nombre = QStringLiteral("txtEdit") + QString::number(n);
            if (LvNombreOcupado(ventana_, nombre)) continue;
            auto* caja = new QLineEdit(contenedor_);
            caja->setObjectName(nombre);
            caja->setFrame(false);
            QPalette pal = caja->palette();
            pal.setColor(QPalette::Base, Qt::white);
            caja->setPalette(pal);
            caja->setFont(lista_->font());
            caja->hide();
            caja->installEventFilter(this);
            // Also fires when AbrirEdicion loads a cell whose text differs from what the box held,
            // so Change does not always mean the user typed.
            connect(caja, &QLineEdit::textChanged, this, [this](const QString& t) {
                if (columna_ >= 0) emit Change(columna_, t);
            });
            txtEdit_ = caja;
            break;
        }
    }

    encabezado_ = lista_->header();
    FuenteEncabezado();
    hot_ = -1;

    // Los movimientos del mouse sin botón llegan solo a las ventanas que los siguen.
    encabezado_->viewport()->setMouseTracking(true);
    lista_->viewport()->setMouseTracking(true);
    ventana_->setMouseTracking(true);
    contenedor_->setMouseTracking(true);

    bool ok = true;
    // One failed hook makes the result false but the others are still attempted. ssc_AddMsg stands
    // before "&& ok" so that an earlier failure does not skip the call.
    const auto enganchar = [&](QWidget* w, int usuario, const std::vector<int>& eventos) {
        if (sub_.ssc_Subclass(w, usuario, LvMetodoEventos)) ok = sub_.ssc_AddMsg(w, SubclaseVentanas::MSG_BEFORE, eventos) && ok;
        else ok = false;
    };
    // In a scroll area the mouse and paint events go to the viewport, so that is what gets hooked,
    // not the header or list widget itself.
    enganchar(encabezado_->viewport(), LvEncabezado,
              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove, QEvent::Paint});
    enganchar(ventana_, LvVentana, {QEvent::MouseMove});
    // When the list sits directly on the form, container and form are the same widget and one hook
    // is enough.
    if (contenedor_ != ventana_) enganchar(contenedor_, LvContenedor, {QEvent::MouseMove});
    enganchar(lista_->viewport(), LvLista,
              {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseMove, EventoBorrarFondo()});

    // Desplazar la lista la redibuja entera: la caja de edición abierta se cierra sin grabar.
    connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AvisarBorrarFondo(); });
    connect(lista_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AvisarBorrarFondo(); });
    return ok;
}

// sendEvent delivers at once: the event passes through the list's hook into WindowProc, and the
// box is already closed when this returns. That is why the event can live on the stack.
void cSubclassListView::AvisarBorrarFondo() {
    if (!lista_) return;
    QEvent e{static_cast<QEvent::Type>(EventoBorrarFondo())};
    QCoreApplication::sendEvent(lista_->viewport(), &e);
}

void cSubclassListView::WindowProc(bool, bool& atendido, bool& retorno, QWidget* ventana, QEvent* evento,
                                   qintptr& usuario) {
    const int tipo = int(evento->type());
    // The user value given when hooking tells which window the event came from.
    switch (usuario) {
    case LvVentana:
    case LvContenedor:
        // Remembers that the pointer left the list; the next move over the list then closes the
        // balloon.
        if (tipo == QEvent::MouseMove) afuera_ = true;
        break;

    case LvLista:
        if (!lista_) break;
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) {
            const QPoint p = static_cast<QMouseEvent*>(evento)->position().toPoint();
            // The pending edit must be confirmed before fila_ and columna_ change, because
            // ConfirmarEdicion writes to the cell they name.
            if (tipo == QEvent::MouseButtonPress) {
                Destroy();
                ConfirmarEdicion();
            }
            punto_ = p;
            const QModelIndex i = lista_->indexAt(p);
            fila_ = i.isValid() ? i.row() : -1;
            // This is the logical column, so it stays right after the user reorders sections; it
            // is -1 past the last one.
            columna_ = lista_->header()->logicalIndexAt(p.x());
            if (tipo == QEvent::MouseButtonDblClick) {
                bool cancelar = false;
                // The signal is sent even when the double click falls below the last row; the row
                // is checked afterwards, and without one no box opens.
                emit BeforeEdit(columna_, cancelar);
                if (!cancelar) {
                    if (fila_ < 0) OcultarEdicion();
                    else AbrirEdicion();
                }
            }
        } else if (tipo == QEvent::MouseMove) {
            if (afuera_) {
                Destroy();
                afuera_ = false;
            }
        } else if (tipo == EventoBorrarFondo()) {
            // The order matters: RefreshColData sends this same event again, and the nested call
            // ends here because the box is already hidden. Refreshing before hiding would recurse
            // without end.
            if (txtEdit_ && txtEdit_->isVisible()) {
                OcultarEdicion();
                Destroy();
                RefreshColData();
            }
        }
        break;

    case LvEncabezado:
        if (!encabezado_) break;
        if (tipo == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            presionado_ = true;
        } else if (tipo == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            presionado_ = false;
            arrastrando_ = false;
            // A release may end a change of width or order, so everything is redrawn and an open
            // box, now possibly misplaced, is closed.
            RefreshColData();
        } else if (tipo == QEvent::MouseMove) {
            // Con el botón abajo el encabezado se está arrastrando (cambio de ancho o de orden).
            if (presionado_) arrastrando_ = true;
            if (!reloj_->isActive()) reloj_->start();
            const int col = encabezado_->logicalIndexAt(static_cast<QMouseEvent*>(evento)->position().toPoint().x());
            // Repaints when the column under the pointer changes, not on each mouse move.
            if (col != hot_) {
                hot_ = col;
                encabezado_->viewport()->update();
                if (lista_) lista_->viewport()->update();
            }
        } else if (tipo == QEvent::Paint && !skin_.isNull() && anchoParte_ > 0) {
            PintarEncabezado(ventana);
            atendido = true;
            retorno = true;
        }
        break;
    default:
        break;
    }
}

// Runs about every 10 ms while the pointer is over the header. Once it has left, this clears the
// highlight and the drag state, closes the balloon and stops the timer.
void cSubclassListView::TimerProc() {
    if (!encabezado_) {
        reloj_->stop();
        return;
    }
    // Gives null when the pointer is outside the application, which counts as having left the
    // header.
    QWidget* bajo = QApplication::widgetAt(QCursor::pos());
    if (bajo == encabezado_->viewport() || bajo == encabezado_.data()) return;
    hot_ = -1;
    arrastrando_ = false;
    encabezado_->viewport()->update();
    if (lista_) lista_->viewport()->update();
    reloj_->stop();
    Destroy();
}

// ---------------------------------------------------------------- aspecto del encabezado

void cSubclassListView::SetSkinPicture(const QPixmap& imagen) {
    skin_ = imagen;
    altoSkin_ = skin_.height();
    anchoSkin_ = skin_.width();
    // The picture is a strip of nine equal parts: left edge, middle and right edge for the normal
    // state (0 to 2), highlighted (3 to 5) and pressed (6 to 8). A strip 90 pixels wide gives
    // parts of 10.
    anchoParte_ = qRound(anchoSkin_ / 9.0);
    if (encabezado_) {
        FuenteEncabezado();
        RefreshColData();
    }
}

// The header takes its height from its font, so a 24 pixel picture sets a 20 pixel font. Heights
// of 4 or less are skipped because a pixel size must be above zero. PintarEncabezado draws the
// titles with another size.
void cSubclassListView::FuenteEncabezado() {
    if (!encabezado_ || altoSkin_ <= 4) return;
    QFont f = encabezado_->font();
    f.setPixelSize(altoSkin_ - 4);
    encabezado_->setFont(f);
}

void cSubclassListView::SetIconAlingmentRight(bool v) {
    iconosDerecha_ = v;
    RefreshColData();
}
void cSubclassListView::SetTextNormalColor(const QColor& c) {
    colorNormal_ = c;
    RefreshColData();
}
void cSubclassListView::SetTextResalteColor(const QColor& c) {
    colorResalte_ = c;
    RefreshColData();
}
void cSubclassListView::SetHedersFontBlod(bool v) {
    negrita_ = v;
    RefreshColData();
}

// Redraws list and header, then announces the refresh. As a result, changing the picture, a colour
// or the bold setting during an edit discards the text being typed.
void cSubclassListView::RefreshColData() {
    if (!lista_) return;
    lista_->setUpdatesEnabled(false);
    lista_->viewport()->update();
    if (encabezado_) encabezado_->viewport()->update();
    lista_->setUpdatesEnabled(true);
    AvisarBorrarFondo();
}

// Returns the title and leaves the alignment in formato_ and the presence of an icon in
// conImagen_, so the caller must copy both before asking for another column. The title is cut at
// the first null character and at 32 characters.
QString cSubclassListView::GetListviewColumn(QHeaderView* hWnd, int pColumn) {
    titulo_.clear();
    formato_ = Qt::AlignLeft;
    conImagen_ = false;
    if (!hWnd || !hWnd->model()) return titulo_;
    const QAbstractItemModel* m = hWnd->model();
    QString t = m->headerData(pColumn, hWnd->orientation(), Qt::DisplayRole).toString();
    const qsizetype nulo = t.indexOf(QChar(0));
    if (nulo >= 0) t.truncate(nulo);
    titulo_ = t.left(32);
    const QVariant a = m->headerData(pColumn, hWnd->orientation(), Qt::TextAlignmentRole);
    // The mask drops the vertical flags, leaving the horizontal ones that PosicionesColumna tests.
    if (a.isValid()) formato_ = a.toInt() & Qt::AlignHorizontal_Mask;
    conImagen_ = !LvIconoDeColumna(m->headerData(pColumn, hWnd->orientation(), Qt::DecorationRole)).isNull();
    return titulo_;
}

// The result is not a point: x() is where the text starts and y() where the icon starts, 0 without
// an image. For a left-aligned column from 0 to 100 with a 16 pixel icon on the left, the icon
// goes at 9 and the text at 0 + 16 + 18 = 34. Right-aligned with a 30 pixel text and the icon on
// the right, they go at 75 and 45.
QPoint cSubclassListView::PosicionesColumna(int formato, bool imagen, bool iconosDerecha, int L, int R, int tw, int iw) {
    const double medio = L + (R - L) / 2.0;
    double x = 0, ix = 0;
    if (formato & Qt::AlignRight) {
        if (!imagen) x = R - tw - 9;
        else if (iconosDerecha) { x = R - tw - iw - 9; ix = R - iw - 9; }
        else { x = R - tw - 9; ix = x - iw - 9; }
    } else if (formato & Qt::AlignHCenter) {
        if (!imagen) x = medio - tw / 2.0;
        else if (iconosDerecha) { x = medio - tw / 2.0 - 9; ix = medio + tw / 2.0 - 9; }
        else { x = medio - tw / 2.0 + iw - 9; ix = x - iw - 9; }
    } else {
        if (!imagen) x = L + 9;
        else if (iconosDerecha) { x = L + 9; ix = L + tw + 9; }
        else { x = L + iw + 18; ix = L + 9; }
    }
    return QPoint(qRound(x), qRound(ix));
}

QString cSubclassListView::TituloAcortado(const QString& titulo, const QFontMetrics& metricas, int disponible) {
    // Removes characters from the end until the text plus "..." fits. If not even one character
    // fits with the dots, the result is empty rather than the dots alone.
    if (metricas.horizontalAdvance(titulo) <= disponible) return titulo;
    QString t = titulo;
    while (!t.isEmpty() && metricas.horizontalAdvance(t + QStringLiteral("...")) > disponible) t.chop(1);
    return t.isEmpty() ? QString() : t + QStringLiteral("...");
}

void cSubclassListView::PintarEncabezado(QWidget* area) {
    QHeaderView* h = encabezado_;
    const int alto = area->height();
    // The buffer is created in physical pixels and given the screen's ratio, so the drawing below
    // uses widget coordinates and stays sharp on scaled screens.
    const qreal escala = area->devicePixelRatioF();
    QPixmap buffer(area->size() * escala);
    buffer.setDevicePixelRatio(escala);
    const auto parte = [this](int i) { return QRect(i * anchoParte_, 0, anchoParte_, altoSkin_); };
    const int sw = anchoParte_;
    {
        // This painter lives in its own block so that it is finished before the buffer is copied
        // to the header.
        QPainter p(&buffer);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The normal middle part is stretched over the whole width, which also covers the area
        // after the last column.
        p.drawPixmap(area->rect(), skin_, parte(1));

        QFont fuente;
        if (negrita_) {
            fuente = QApplication::font();
            fuente.setBold(true);
        } else {
            fuente = h->font();
            fuente.setPixelSize(14);
            fuente.setWeight(QFont::Normal);
        }
        p.setFont(fuente);
        const QFontMetrics fm(fuente);
        QSize tamIcono = h->iconSize();
        if (!tamIcono.isValid()) {
            const int s = h->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, h);
            tamIcono = QSize(s, s);
        }
        const int iw = tamIcono.width();

        // Goes by visual position and converts to the logical index, so moved columns are drawn
        // where they are seen but with their own data.
        for (int visual = 0; visual < h->count(); ++visual) {
            const int col = h->logicalIndex(visual);
            if (col < 0 || h->isSectionHidden(col)) continue;
            // Already takes horizontal scrolling into account, so L can be negative for a column
            // partly out of view.
            const int L = h->sectionViewportPosition(col);
            const int R = L + h->sectionSize(col);
            QString titulo = GetListviewColumn(h, col);
            const int formato = formato_;
            const bool imagen = conImagen_;

            // The 18 is a 9 pixel margin on each side: a 100 pixel column with a 16 pixel icon
            // leaves 66 for the title.
            titulo = TituloAcortado(titulo, fm, (R - L) - 18 - (imagen ? iw : 0));
            const int tw = fm.horizontalAdvance(titulo);
            const QPoint x = PosicionesColumna(formato, imagen, iconosDerecha_, L, R, tw, iw);
            const int tx = x.x(), icx = x.y();
            // The icon is left out when it would start before the column or the column is less
            // than 5 pixels wider than it.
            const bool dibujarIcono = imagen && icx >= L && (R - L) >= iw + 5;
            const QPixmap icono = dibujarIcono
                ? LvIconoDeColumna(h->model()->headerData(col, h->orientation(), Qt::DecorationRole)).pixmap(tamIcono)
                : QPixmap();
            const int iy = (alto - tamIcono.height()) / 2;

            const bool resaltada = col == hot_ && !arrastrando_;
            const int d = resaltada && presionado_ ? 1 : 0;   // presionada: todo un píxel a la derecha y abajo
            if (resaltada) p.drawPixmap(QRect(L + sw, 0, R - L - 2 * sw, alto), skin_, parte(presionado_ ? 7 : 4));
            if (dibujarIcono) {
                // Saving and restoring keeps the reduced opacity of a pressed icon from reaching
                // the title and edges drawn next.
                p.save();
                if (d) p.setOpacity(0.25);
                p.drawPixmap(icx + d, iy + d, icono);
                p.restore();
            }
            p.setPen(resaltada ? colorResalte_ : colorNormal_);
            p.drawText(QRect(tx + d, d, tw + 1, alto), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, titulo);
            // First part of the state: 0 normal, 3 highlighted, 6 pressed. The edges are base and
            // base + 2, and they go last so that they cover whatever runs into them.
            const int base = resaltada ? (presionado_ ? 6 : 3) : 0;
            p.drawPixmap(QRect(L, 0, sw, alto), skin_, parte(base));
            p.drawPixmap(QRect(R - sw, 0, sw, alto), skin_, parte(base + 2));
        }
    }
    // Copying the finished image in one step avoids flicker.
    QPainter(area).drawPixmap(0, 0, buffer);
}

// ---------------------------------------------------------------- edición en el lugar

void cSubclassListView::SetPropertyTextBoxEdit(const QColor& pBackColor, const QColor& pForeColor) {
    // The box exists after SubClassListView; colours set earlier are not kept for later.
    if (!txtEdit_) return;
    QPalette pal = txtEdit_->palette();
    pal.setColor(QPalette::Base, pBackColor);
    pal.setColor(QPalette::Text, pForeColor);
    txtEdit_->setPalette(pal);
}

int cSubclassListView::GetScrollListViewWidth(QAbstractScrollArea* hWnd) const {
    if (!hWnd) return 0;
    const QScrollBar* sb = hWnd->verticalScrollBar();
    // An empty range means everything fits and no width is taken up. Otherwise the bar's real
    // width is used, or the style's when the bar is not visible.
    if (sb->maximum() <= sb->minimum()) return 0;
    return sb->isVisible() ? sb->width() : hWnd->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sb);
}

void cSubclassListView::AbrirEdicion() {
    if (!lista_ || !txtEdit_ || !lista_->model()) return;
    const QModelIndex celda = lista_->model()->index(fila_, columna_, lista_->rootIndex());
    // Covers a click beyond the last column, where columna_ is -1.
    if (!celda.isValid()) return;
    // Medidas en twips de la ventana, como las de los controles del formulario.
    const QRect r = lista_->visualRect(celda).translated(lista_->viewport()->mapTo(lista_, QPoint(0, 0)));
    const QRect l = lista_->geometry();
    const int tp = LvTwipsPorPixel;
    const int izquierdaLista = l.left() * tp;
    // Adding the list's position and the cell's gives container coordinates. With the list at 10
    // and a cell at 100 that is 80 wide, left is 150 + 1500 + 50 = 1700 twips, or pixel 113, and
    // width is 79 * 15 = 1185, or 79 pixels.
    int top = (l.top() + r.top()) * tp + 50;
    int left = izquierdaLista + r.left() * tp + 50;
    int width = (r.width() - 1) * tp;
    const int height = r.height() * tp;
    // The box may not pass the list's right edge or cover the vertical scroll bar.
    const int limite = (l.left() + l.width() - GetScrollListViewWidth(lista_)) * tp;
    if (left + width > limite) width = limite - left;
    if (left < izquierdaLista) {
        // Columna corrida a la izquierda de la vista.
        width -= (izquierdaLista - left) + 2 * tp;
        left = izquierdaLista + 2 * tp;
    } else if (columna_ == 0) {
        left = izquierdaLista + 50;
        width += 25;
    }
    // The cuts above can make the width negative when little of the cell is in view, hence the
    // floor of 0.
    txtEdit_->setGeometry(qRound(left / double(tp)), qRound(top / double(tp)), std::max(0, qRound(width / double(tp))),
                          qRound(height / double(tp)));
    txtEdit_->raise();
    const QString texto = celda.data(Qt::DisplayRole).toString();
    txtEdit_->setText(texto);
    txtEdit_->show();
    txtEdit_->setFocus(Qt::OtherFocusReason);
    txtEdit_->selectAll();
    // ConfirmarEdicion compares against this text, so leaving the box unchanged sends no AfterEdit
    // and writes nothing.
    textoAnterior_ = texto;
}

void cSubclassListView::ConfirmarEdicion() {
    // Hiding a focused box raises FocusOut, which leads back here through eventFilter; ocultando_
    // stops that from saving text that was being discarded.
    if (ocultando_ || !txtEdit_) return;
    if (fila_ >= 0 && txtEdit_->isVisible() && lista_ && lista_->model()) {
        const QString nuevo = txtEdit_->text();
        if (nuevo != textoAnterior_) {
            bool cancelar = false;
            emit AfterEdit(columna_, cancelar, nuevo);
            // The index is taken after the signal because a handler may have changed the model,
            // which would leave an earlier index stale.
            const QModelIndex celda = lista_->model()->index(fila_, columna_, lista_->rootIndex());
            if (!cancelar && celda.isValid()) lista_->model()->setData(celda, nuevo, Qt::EditRole);
        }
    }
    OcultarEdicion();
}

void cSubclassListView::OcultarEdicion() {
    if (!txtEdit_ || !txtEdit_->isVisible()) return;
    ocultando_ = true;
    // Must be read before hide(), which takes the focus away. The focus returns to the list only
    // if the box had it.
    const bool conFoco = txtEdit_->hasFocus();
    txtEdit_->hide();
    if (conFoco && lista_) lista_->setFocus(Qt::OtherFocusReason);
    ocultando_ = false;
}

bool cSubclassListView::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != txtEdit_.data()) return QObject::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Escape) {
            OcultarEdicion();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ConfirmarEdicion();
            return true;
        }
        // Backspace and keys without text, such as the arrows, go straight to the box without
        // asking through EditKeyPress.
        if (k->key() == Qt::Key_Backspace || k->text().isEmpty() || columna_ < 0) return false;
        const int original = k->text().at(0).unicode();
        int codigo = original;
        bool cancelar = false;
        emit EditKeyPress(columna_, cancelar, codigo);
        // The handler may block the key by cancelling or setting the code to 0, or swap it:
        // changing 97 to 65 inserts "A" instead of "a". An unchanged code returns false, so the
        // box handles the key itself.
        if (cancelar || codigo == 0) return true;
        if (codigo != original) {
            txtEdit_->insert(QString(QChar(codigo)));
            return true;
        }
        return false;
    }
    if (evento->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Cambiar de aplicación o abrir un menú no es dejar la caja.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) ConfirmarEdicion();
    }
    return false;
}

// ---------------------------------------------------------------- globo de ayuda

QWidget* cSubclassListView::Globo() const { return globo_.get(); }

void cSubclassListView::SowToolTipText(const QString& Title, const QString& TipText, int Icon, int Style, bool Centered,
                                       const QColor& ForeColor, const QColor& BackColor, int VisibleTime,
                                       int DelayTime) {
    if (!lista_) return;
    Destroy();
    globo_ = std::make_unique<GloboListaColumnas>(Title, TipText, Icon, Style == 1, ForeColor, BackColor);
    // punto_ is the last place pressed in the list, so the balloon appears there and not where the
    // pointer is now.
    QPoint p = lista_->viewport()->mapToGlobal(punto_);
    if (Centered) p.rx() -= globo_->width() / 2;
    globo_->move(p);
    // Forgets earlier moves over the form; otherwise the next move in the list would close the new
    // balloon.
    afuera_ = false;
    GloboListaColumnas* g = globo_.get();
    // The balloon is the timers' context object, so destroying it cancels both and g is not used
    // after its end. VisibleTime starts counting when the balloon is shown, and afterwards it is
    // hidden but still returned by Globo().
    QTimer::singleShot(std::max(0, DelayTime), g, [g, VisibleTime] {
        g->show();
        QTimer::singleShot(std::max(0, VisibleTime), g, [g] { g->hide(); });
    });
}

// Can be called with no balloon, which is why presses, scrolling and the timer call it without
// checking.
void cSubclassListView::Destroy() { globo_.reset(); }
