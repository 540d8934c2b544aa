/*
 * Lets a user edit a report design through a section and control tree, a drawn canvas and a
 * property table, all three fed from diseno_. The pair seccion_ and control_ is the shared
 * selection: -1 and -1 mean the report, a section with -1 the section itself. Clicks and tree
 * moves go to Seleccionar; edits go through Aplicar or a command, change diseno_ and then call
 * Cambiado, which marks the design as modified and refreshes the views. PropsDe describes the
 * selection as read and write functions, which the table turns into editors. armando_ stops the
 * signals caused by those rebuilds from being taken as user actions.
 */
#include "DisenadorReporte.h"
#include "ExpresionReporte.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

const QString kTituloDisenador = QStringLiteral("Diseñador de Reportes");
constexpr int kBandaPx = 18;       // alto del rótulo de cada sección en la vista
// 1440 twips become 96 pixels. The canvas uses this one scale for drawing and for finding what was
// clicked, so both agree.
constexpr double kEscala = 1.0 / 15.0;   // píxeles por twip

// Converts text typed for a whole-number property. Surrounding spaces are accepted, while an empty
// text, "12.5" or a number too large for an int is refused. The refusal is an ErrorErp, which
// Aplicar shows to the user before putting the old value back.
int EnteroDiseno(const QString& v, bool negativos = false) {
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El valor \"%1\" no es un número entero.").arg(v.trimmed()));
    if (!negativos && n < 0) throw ErrorErp::Negocio(QStringLiteral("El valor no puede ser negativo."));
    return n;
}

// Reads 1, true, si and sí as true, the words in any case. Any other text, the empty one included,
// counts as false and raises no error.
bool LogicoDiseno(const QString& v) {
    const QString t = v.trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("sí"), Qt::CaseInsensitive) == 0;
}

// Gives the fixed form of a yes/no value. ArmarTabla and RefrescarTabla compare with "1", so both
// texts have to stay as they are.
QString TextoLogico(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Names of the control types, placed so that the position in the list equals the enum value. The
// add menu and the "Tipo" property cast that position straight back to TipoControl, so the order
// must not be changed for display.
const QStringList& TiposControl() {
    // The list is built on the first call and shared after that. The loop ends at Grafico, so a
    // type added behind it in the enum would not appear until this bound moves too.
    static const QStringList l = [] {
        QStringList r;
        for (int i = 0; i <= int(Reportes::TipoControl::Grafico); ++i) r << Reportes::NombreTipo(Reportes::TipoControl(i));
        return r;
    }();
    return l;
}

// The position of each text is cast to Reportes::Suma when written and back when read, so the
// order has to follow that enum.
const QStringList kSumas = {QStringLiteral("Ninguna"), QStringLiteral("Grupo"), QStringLiteral("Página"), QStringLiteral("Reporte")};
// Tied by position to Reportes::Alineacion in the same way.
const QStringList kAlineaciones = {QStringLiteral("Izquierda"), QStringLiteral("Derecha"), QStringLiteral("Centro")};
// The position is stored as the number in NewPage and matches the digit at the start of each text.
const QStringList kNuevaPagina = {QStringLiteral("0 - Ninguna"), QStringLiteral("1 - Antes"), QStringLiteral("2 - Después"),
                                  QStringLiteral("3 - Antes y después")};
// The empty first entry lets the user leave a control without a symbology.
const QStringList kSimbologias = {QString(), QStringLiteral("I25"), QStringLiteral("C128"), QStringLiteral("C39"),
                                  QStringLiteral("EAN"), QStringLiteral("QR")};

// Finds the trimmed text by exact match, letter case included, and throws when it is absent. A
// caller that casts the result to an enum therefore does not receive -1.
int IndiceLista(const QStringList& l, const QString& v) {
    const int i = int(l.indexOf(v.trimmed()));
    if (i < 0) throw ErrorErp::Negocio(QStringLiteral("El valor \"%1\" no es uno de la lista.").arg(v.trimmed()));
    return i;
}

// Tells the two group headers apart because PropsDe offers the grouping field and the repeat
// option for them and not for the footers.
bool EsEncabezadoGrupo(int s) { return s == Reportes::GroupHeader1 || s == Reportes::GroupHeader2; }
bool EsSeccionDeGrupo(int s) { return s == Reportes::GroupHeader1 || s == Reportes::GroupHeader2 || s == Reportes::GroupFooter1 || s == Reportes::GroupFooter2; }

/// Lo que muestra un control en la vista de diseño.
QString TextoEnDiseno(const Reportes::Control& c) {
    switch (c.Tipo) {
    case Reportes::TipoControl::Etiqueta: return c.Caption;
    // A bound field shows its source in brackets, so DataField "Total" appears as [Total]; an
    // unbound one shows its fixed text.
    case Reportes::TipoControl::Campo: return c.DataField.isEmpty() ? c.Text : QStringLiteral("[%1]").arg(c.DataField);
    case Reportes::TipoControl::Casilla: return c.Caption;
    case Reportes::TipoControl::CodigoBarras: return QStringLiteral("||| ") + (c.DataField.isEmpty() ? c.Caption : c.DataField);
    case Reportes::TipoControl::SubReporte: return QStringLiteral("Subreporte ") + c.Subdiseno;
    // Once a picture is loaded the text is empty, because paintEvent writes this text over the
    // image.
    case Reportes::TipoControl::Imagen: return c.Picture.isNull() ? QStringLiteral("Imagen ") + c.ArchivoImagen : QString();
    case Reportes::TipoControl::Grafico: return QStringLiteral("Gráfico");
    default: return QString();
    }
}

} // namespace

// ------------------------------------------------------------------ la vista dibujada

class LienzoDiseno : public QWidget {
public:
    // Created without a parent: the scroll area takes ownership when the constructor of
    // DisenadorReporte calls setWidget. d_ is a plain pointer back to the designer, whose
    // selection and design are read at each paint.
    explicit LienzoDiseno(DisenadorReporte* d) : QWidget(nullptr), d_(d) {
        setObjectName(QStringLiteral("Lienzo"));
        // Needed for keyPressEvent, since a plain QWidget does not take keyboard focus by default.
        setFocusPolicy(Qt::StrongFocus);
        // Fills the part outside the sections with the palette grey set below; paintEvent does not
        // paint there.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(160, 160, 160));
        setPalette(p);
    }

    // Width between the margins in twips: a sheet of 12240 with margins of 1440 leaves 9360. The
    // floor of 1440 keeps a canvas one inch wide even when the margins use up the whole sheet.
    int AnchoUtil() const {
        const auto& r = d_->diseno_;
        return std::max(1440, r.Ancho - r.MargenIzq - r.MargenDer);
    }
    /// Arriba de la banda de cada sección y del área de la sección (píxeles).
    QRect Banda(int s) const { return QRect(0, TopeSeccion(s) - kBandaPx, Px(AnchoUtil()) + 1, kBandaPx); }
    // The area is at least 4 pixels high, so a section of height 0 can still be seen and clicked.
    // TopeSeccion and Ajustar apply the same minimum and must change together with it, or drawing
    // and clicks would drift apart.
    QRect Area(int s) const {
        return QRect(0, TopeSeccion(s), Px(AnchoUtil()) + 1, std::max(4, Px(d_->diseno_.Secciones[size_t(s)].Height)));
    }
    // Adds up the bands and areas of the sections before this one. If the first section is 1000
    // twips high (67 pixels), the second starts at 18 + 67 + 18 = 103, right below its own band.
    int TopeSeccion(int s) const {
        int y = kBandaPx;
        for (int i = 0; i < s; ++i) y += std::max(4, Px(d_->diseno_.Secciones[size_t(i)].Height)) + kBandaPx;
        return y;
    }
    // Rounds to the nearest pixel, so 1000 twips give 67 and not 66.
    static int Px(int twips) { return int(std::lround(twips * kEscala)); }
    // Rectangle of a control on the canvas, where tope is the top of its section. Both paintEvent
    // and mousePressEvent use it, so what is seen is what can be clicked.
    static QRect RectControl(const Reportes::Control& c, int tope) {
        if (c.Tipo == Reportes::TipoControl::Linea) {
            // A line may run leftwards or upwards from its first point; normalizing turns that
            // into a rectangle with positive sides.
            const QRect r = QRect(QPoint(Px(c.Left), tope + Px(c.Top)), QPoint(Px(c.X2), tope + Px(c.Y2))).normalized();
            // Widened by 2 pixels on each side, because a horizontal or vertical line would
            // otherwise be almost impossible to hit.
            return r.adjusted(-2, -2, 2, 2);
        }
        // The 3 pixel minimum keeps a control with no width or height visible and clickable.
        return QRect(Px(c.Left), tope + Px(c.Top), std::max(3, Px(c.Width)), std::max(3, Px(c.Height)));
    }
    // Has to run after any change to section heights, sheet width or margins, because the scroll
    // area follows this fixed size. The 20 extra pixels leave a grey edge at the right and at the
    // bottom.
    void Ajustar() {
        const int alto = TopeSeccion(Reportes::CantidadSecciones - 1) + std::max(4, Px(d_->diseno_.Secciones.back().Height)) + 20;
        setFixedSize(Px(AnchoUtil()) + 20, alto);
        // Asked for explicitly because setting the same size again does not cause a repaint, and
        // the contents may have changed without it.
        update();
    }

protected:
    // Draws the sections from top to bottom and, within each, the controls in vector order, so
    // later controls cover earlier ones. A control that reaches below its section is partly
    // covered by the band and area of the next one, which are painted afterwards.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& dis = d_->diseno_;
        for (int s = 0; s < Reportes::CantidadSecciones; ++s) {
            const Reportes::Seccion& sec = dis.Secciones[size_t(s)];
            const QRect banda = Banda(s);
            // The band is highlighted when the section itself is chosen; with one of its controls
            // chosen, just that control is marked.
            const bool elegida = d_->seccion_ == s && d_->control_ < 0;
            p.fillRect(banda, elegida ? QColor(70, 110, 170) : QColor(200, 200, 200));
            p.setPen(elegida ? Qt::white : Qt::black);
            QString rotulo = sec.Nombre;
            if (!sec.GroupBy.isEmpty()) rotulo += QStringLiteral("  (") + sec.GroupBy + QLatin1Char(')');
            if (!sec.Visible) rotulo += QStringLiteral("  - oculta");
            p.drawText(banda.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, rotulo);
            const QRect area = Area(s);
            // A section of height 0 is shown in light grey inside its 4 pixel strip, to set it
            // apart from one that has space.
            p.fillRect(area, sec.Height > 0 ? Qt::white : QColor(235, 235, 235));
            // Cuadrícula de un cuarto de pulgada.
            p.setPen(QColor(225, 225, 225));
            for (int x = 360; x < AnchoUtil(); x += 360) p.drawLine(Px(x), area.top(), Px(x), area.bottom());
            for (int i = 0; i < int(sec.Controles.size()); ++i) {
                const Reportes::Control& c = sec.Controles[size_t(i)];
                const QRect r = RectControl(c, area.top());
                const bool sel = d_->seccion_ == s && d_->control_ == i;
                QFont f(c.Fuente);
                // A point is 20 twips, so size 10 becomes 200 twips and 13 pixels. The floor of 6
                // pixels keeps tiny text visible on screen.
                f.setPixelSize(std::max(6, int(std::lround(c.Tamano * 20 * kEscala))));
                f.setBold(c.Negrita);
                f.setItalic(c.Cursiva);
                p.setFont(f);
                // Hidden controls are drawn with grey text and can still be selected. Lines and
                // boxes replace this pen with a black one below.
                p.setPen(c.Visible ? Qt::black : Qt::gray);
                switch (c.Tipo) {
                case Reportes::TipoControl::Linea:
                    // A thickness that rounds to 0 pixels is still drawn 1 pixel wide.
                    p.setPen(QPen(Qt::black, std::max(1, Px(c.Grosor))));
                    p.drawLine(Px(c.Left), area.top() + Px(c.Top), Px(c.X2), area.top() + Px(c.Y2));
                    break;
                case Reportes::TipoControl::Caja:
                    p.setPen(QPen(Qt::black, std::max(1, Px(c.Grosor))));
                    p.drawRect(r);
                    break;
                case Reportes::TipoControl::Imagen:
                    if (!c.Picture.isNull()) p.drawImage(r, c.Picture);
                    // Falls through on purpose: an image also gets the dotted frame, and its text
                    // when no picture is loaded.
                    [[fallthrough]];
                default: {
                    const int al = (c.Alinear == Reportes::Alineacion::Derecha ? Qt::AlignRight
                                    : c.Alinear == Reportes::Alineacion::Centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                    p.drawText(r.adjusted(1, 0, -1, 0), al, TextoEnDiseno(c));
                    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
                    // drawRect with a pen covers one pixel more than the rectangle on the right
                    // and at the bottom, hence the reduction by one.
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                    break;
                }
                }
                if (sel) {
                    p.setPen(QPen(QColor(0, 90, 220), 2));
                    // Without this the outline would be filled and hide the control.
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r.adjusted(-1, -1, 0, 0));
                    p.setBrush(QColor(0, 90, 220));
                    // Four small squares mark the corners. They are only a sign of the selection;
                    // mousePressEvent gives them no meaning of their own.
                    for (const QPoint& q : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                        p.drawRect(QRect(q - QPoint(2, 2), QSize(4, 4)));
                    // The brush is cleared again because the boxes and dotted frames drawn
                    // afterwards also use drawRect and would come out filled in blue.
                    p.setBrush(Qt::NoBrush);
                }
            }
        }
    }

    // Turns a click into a selection: first the band of each section, then its area. A control is
    // looked for within the area of its own section, so a part that sticks out below does not
    // respond. A click on the grey surroundings leaves the selection as it was.
    void mousePressEvent(QMouseEvent* e) override {
        // Gives the arrow keys to the canvas. If a property line was being edited, it loses the
        // focus and applies its text to the old selection before Seleccionar replaces the table.
        setFocus(Qt::MouseFocusReason);
        const QPoint q = e->position().toPoint();
        for (int s = 0; s < Reportes::CantidadSecciones; ++s) {
            if (Banda(s).contains(q)) {
                d_->Seleccionar(s, -1);
                return;
            }
            const QRect area = Area(s);
            if (!area.contains(q)) continue;
            const auto& ctls = d_->diseno_.Secciones[size_t(s)].Controles;
            // El de más arriba (el último dibujado) gana.
            for (int i = int(ctls.size()) - 1; i >= 0; --i)
                if (RectControl(ctls[size_t(i)], area.top()).contains(q)) {
                    d_->Seleccionar(s, i);
                    return;
                }
            // Empty space inside an area selects the section, as its band does.
            d_->Seleccionar(s, -1);
            return;
        }
    }

    void keyPressEvent(QKeyEvent* e) override {
        // A key press moves by 15 twips, which is 1 pixel, or by 150 with Shift, which is 10.
        const int paso = (e->modifiers() & Qt::ShiftModifier) ? 150 : 15;
        switch (e->key()) {
        case Qt::Key_Left: d_->Mover(-paso, 0); break;
        case Qt::Key_Right: d_->Mover(paso, 0); break;
        case Qt::Key_Up: d_->Mover(0, -paso); break;
        case Qt::Key_Down: d_->Mover(0, paso); break;
        case Qt::Key_Delete: d_->Quitar(); break;
        // Other keys go to the base class, and the return skips accept so they can pass on to the
        // parent widget.
        default: QWidget::keyPressEvent(e); return;
        }
        // Marks the key as used, so the arrows do not also scroll the area around the canvas.
        e->accept();
    }

private:
    DisenadorReporte* d_;
};

// ------------------------------------------------------------------ el control

DisenadorReporte::DisenadorReporte(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("ard"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("BarraDiseno"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lay->addWidget(barra_);
    // Creates one toolbar command. The function is captured by value, since the parameter is gone
    // when the action fires. An exception from the command is caught here and shown by Falla,
    // because it must not travel back through Qt.
    auto comando = [this](const QString& titulo, const QString& ayuda, std::function<void()> f) {
        QAction* a = barra_->addAction(titulo);
        // Dots and spaces are dropped from a copy of the title, so "Guardar como..." gives the
        // object name cmd_Guardarcomo.
        a->setObjectName(QStringLiteral("cmd_") + QString(titulo).remove(QLatin1Char('.')).remove(QLatin1Char(' ')));
        a->setToolTip(ayuda);
        connect(a, &QAction::triggered, this, [this, f] {
            try { f(); } catch (...) { Falla(); }
        });
        return a;
    };
    comando(QStringLiteral("Nuevo"), QStringLiteral("Diseño nuevo"), [this] {
        // Nuevo replaces the design without asking, so the question about unsaved changes is put
        // here.
        if (ConfirmarCambios()) Nuevo();
    });
    comando(QStringLiteral("Abrir..."), QStringLiteral("Abrir un diseño"), [this] { Abrir(); });
    comando(QStringLiteral("Guardar"), QStringLiteral("Guardar el diseño"), [this] { Guardar(); });
    comando(QStringLiteral("Guardar como..."), QStringLiteral("Guardar el diseño con otro nombre"), [this] { GuardarComo(); });
    barra_->addSeparator();
    auto* agregar = new QToolButton(barra_);
    agregar->setObjectName(QStringLiteral("cmd_AgregarControl"));
    agregar->setText(QStringLiteral("Agregar control"));
    agregar->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(agregar);
    // The menu position is cast back to the enum value, which works because TiposControl follows
    // the enum order.
    for (int i = 0; i < TiposControl().size(); ++i) {
        QAction* a = menu->addAction(TiposControl()[i]);
        connect(a, &QAction::triggered, this, [this, i] {
            try { AgregarControl(Reportes::TipoControl(i)); } catch (...) { Falla(); }
        });
    }
    agregar->setMenu(menu);
    barra_->addWidget(agregar);
    comando(QStringLiteral("Agregar grupo"), QStringLiteral("Agregar un grupo (encabezado y pie)"), [this] { AgregarGrupo(); });
    comando(QStringLiteral("Copiar"), QStringLiteral("Copiar el control elegido"), [this] { CopiarControl(); });
    comando(QStringLiteral("Quitar"), QStringLiteral("Quitar el control o el grupo elegido"), [this] { Quitar(); });

    auto* partes = new QSplitter(Qt::Horizontal, this);
    arbol_ = new QTreeWidget(partes);
    arbol_->setObjectName(QStringLiteral("Arbol"));
    arbol_->setHeaderLabel(QStringLiteral("Reporte"));
    auto* area = new QScrollArea(partes);
    area->setBackgroundRole(QPalette::Dark);
    lienzo_ = new LienzoDiseno(this);
    // The scroll area owns the canvas from here on; lienzo_ remains as a plain pointer.
    area->setWidget(lienzo_);
    tabla_ = new QTableWidget(0, 2, partes);
    tabla_->setObjectName(QStringLiteral("Propiedades"));
    tabla_->setHorizontalHeaderLabels({QStringLiteral("Propiedad"), QStringLiteral("Valor")});
    tabla_->verticalHeader()->hide();
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // Cells are not edited in place. Values are changed in the widgets that ArmarTabla puts in the
    // second column, and the names stay fixed.
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setSelectionMode(QAbstractItemView::NoSelection);
    // The order of these calls gives the positions 0, 1 and 2 used by the stretch factors below.
    partes->addWidget(arbol_);
    partes->addWidget(area);
    partes->addWidget(tabla_);
    partes->setStretchFactor(0, 0);
    // Extra width goes to the canvas, while the tree and the table keep theirs.
    partes->setStretchFactor(1, 1);
    partes->setStretchFactor(2, 0);
    partes->setSizes({200, 600, 280});
    lay->addWidget(partes, 1);

    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
        // Ignores the changes of current item that ArmarArbol and Seleccionar cause themselves,
        // and the null item that comes when the tree is emptied.
        if (armando_ || !it) return;
        Seleccionar(it->data(0, Qt::UserRole).toInt(), it->data(0, Qt::UserRole + 1).toInt());
    });
    // Comes last because it reaches Cambiado, which uses the tree, the canvas and the table.
    Nuevo();
}

QWidget* DisenadorReporte::Lienzo() const { return lienzo_; }

// Replaces the whole design, forgets the file it came from and selects the detail section. Callers
// that know the file must set archivo_ afterwards, as CargarArchivo does.
void DisenadorReporte::SetDiseno(const Reportes::Diseno& d) {
    diseno_ = d;
    archivo_.clear();
    modificado_ = false;
    seccion_ = Reportes::Detail;
    control_ = -1;
    Cambiado(true);
    // Cleared again because Cambiado marks the design as modified, and one just loaded has nothing
    // to save.
    modificado_ = false;
}

// A blank design with a page header of 1000 twips, a detail of 300 and a page footer of 400.
// Unsaved changes are lost here, so callers ask first.
void DisenadorReporte::Nuevo() {
    Reportes::Diseno d;
    d.Sec(Reportes::PageHeader).Height = 1000;
    d.Sec(Reportes::Detail).Height = 300;
    d.Sec(Reportes::PageFooter).Height = 400;
    SetDiseno(d);
}

void DisenadorReporte::CargarArchivo(const QString& ruta) {
    Reportes::Diseno d = Reportes::Diseno::Cargar(ruta);   // si falla, el diseño queda como estaba
    // Las imágenes fijas se ven como en el reporte (desde la carpeta del programa).
    for (auto& s : d.Secciones)
        for (auto& c : s.Controles)
            if (c.Tipo == Reportes::TipoControl::Imagen && !c.ArchivoImagen.isEmpty()) {
                try {
                    // A picture that cannot be loaded does not stop the design from opening: an
                    // ErrorErp leaves the control with an empty image, and the canvas shows the
                    // file name instead. Other exceptions pass on to the caller, before diseno_
                    // has been touched.
                    c.Picture = rptReporte::ImagenDeCarpeta(QString(), c.ArchivoImagen);
                } catch (const ErrorErp&) {
                    c.Picture = QImage();
                }
            }
    SetDiseno(d);
    // Set after SetDiseno, which clears it.
    archivo_ = ruta;
    emit Estado(ruta);
}

void DisenadorReporte::GuardarArchivo(const QString& ruta) {
    // Comes first: if it throws, the file name and the modified mark stay as they were and the
    // changes still count as unsaved.
    diseno_.Guardar(ruta);
    archivo_ = ruta;
    modificado_ = false;
    emit Estado(QStringLiteral("Guardado en ") + ruta);
}

// Returns true when the caller may discard the current design. "No" returns true and "Cancel"
// false; "Yes" gives the result of Guardar, so closing the file dialog without a name also stops
// the caller.
bool DisenadorReporte::ConfirmarCambios() {
    if (!modificado_) return true;
    const int r = Dialogos::Mensaje(QStringLiteral("El diseño tiene cambios sin guardar. ¿Desea guardarlos?"),
                                    Dialogos::SiNoCancelar + Dialogos::Pregunta, kTituloDisenador);
    if (r == Dialogos::RespSi) return Guardar();
    return r == Dialogos::RespNo;
}

void DisenadorReporte::Abrir() {
    // Asked before the file is chosen. If the user then closes the file dialog, the current design
    // stays loaded.
    if (!ConfirmarCambios()) return;
    const QString r = Dialogos::Archivo(QStringLiteral("Abrir diseño"), basReportes::CarpetaRPT(),
                                        QStringLiteral("Diseños de Reporte (*.rpx)|*.rpx"), false);
    if (!r.isEmpty()) CargarArchivo(r);
}

// Saves under the known name. A design without a file, or one whose path begins with a colon, goes
// to GuardarComo: Qt uses that prefix for resources built into the program, which cannot be
// written. Returns false if the user gives up.
bool DisenadorReporte::Guardar() {
    if (archivo_.isEmpty() || archivo_.startsWith(QLatin1Char(':'))) return GuardarComo();
    GuardarArchivo(archivo_);
    return true;
}

bool DisenadorReporte::GuardarComo() {
    QString r = Dialogos::Archivo(QStringLiteral("Guardar diseño"), basReportes::CarpetaRPT(),
                                  QStringLiteral("Diseños de Reporte (*.rpx)|*.rpx"), true);
    if (r.isEmpty()) return false;
    // The extension is added when missing, in any letter case: "ventas" becomes "ventas.rpx",
    // "ventas.RPX" stays, and "ventas.txt" becomes "ventas.txt.rpx".
    if (!r.endsWith(QStringLiteral(".rpx"), Qt::CaseInsensitive)) r += QStringLiteral(".rpx");
    GuardarArchivo(r);
    return true;
}

// ---- elección

void DisenadorReporte::Seleccionar(int seccion, int control) {
    // Values out of range are brought to the nearest valid section, and -1 stands for the whole
    // report.
    seccion_ = std::clamp(seccion, -1, int(Reportes::CantidadSecciones) - 1);
    const int n = seccion_ < 0 ? 0 : int(diseno_.Secciones[size_t(seccion_)].Controles.size());
    // A control index outside the section becomes -1, which selects the section itself. Cambiado
    // relies on this when the selected index no longer exists after a removal.
    control_ = seccion_ < 0 || control < 0 || control >= n ? -1 : control;
    // El árbol sigue a la elección sin volver a elegir.
    armando_ = true;
    for (QTreeWidgetItemIterator it(arbol_); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == seccion_ && (*it)->data(0, Qt::UserRole + 1).toInt() == control_) {
            arbol_->setCurrentItem(*it);
            break;
        }
    armando_ = false;
    // The table is rebuilt at each selection, because its editors hold the section and control
    // positions they were made for.
    ArmarTabla();
    lienzo_->update();
    if (const Reportes::Control* c = ControlActual())
        emit Estado(QStringLiteral("%1 (%2) en %3: %4, %5 twips").arg(c->Nombre, Reportes::NombreTipo(c->Tipo),
                                                                      Reportes::NombreSeccion(Reportes::IndiceSeccion(seccion_)))
                        .arg(c->Left).arg(c->Top));
    else
        emit Estado(seccion_ < 0 ? QStringLiteral("Reporte") : Reportes::NombreSeccion(Reportes::IndiceSeccion(seccion_)));
}

// Selects the first control with that name, going through the sections in order and ignoring
// letter case. If there is none it returns false and leaves the selection alone.
bool DisenadorReporte::Seleccionar(const QString& nombreControl) {
    for (int s = 0; s < Reportes::CantidadSecciones; ++s) {
        const auto& ctls = diseno_.Secciones[size_t(s)].Controles;
        for (int i = 0; i < int(ctls.size()); ++i)
            if (ctls[size_t(i)].Nombre.compare(nombreControl, Qt::CaseInsensitive) == 0) {
                Seleccionar(s, i);
                return true;
            }
    }
    return false;
}

// Returns null when the report or a section is selected. The pointer leads into the vector of the
// section, so it must not be used after adding or removing controls there.
Reportes::Control* DisenadorReporte::ControlActual() {
    if (seccion_ < 0 || control_ < 0) return nullptr;
    auto& ctls = diseno_.Secciones[size_t(seccion_)].Controles;
    return control_ < int(ctls.size()) ? &ctls[size_t(control_)] : nullptr;
}

// ---- comandos

bool DisenadorReporte::NombreUsado(const QString& nombre, const Reportes::Control* salvo) const {
    // The control to skip is recognised by its address, so salvo must point to the element inside
    // diseno_ and not to a copy.
    for (const auto& s : diseno_.Secciones)
        for (const auto& c : s.Controles)
            if (&c != salvo && c.Nombre.compare(nombre, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Tries base1, base2 and so on, and returns the first one unused in the whole design. With Campo1
// and Campo3 present it gives Campo2, so gaps are filled. The loop ends because a design holds a
// finite number of names.
QString DisenadorReporte::NombreLibre(const QString& base) const {
    for (int n = 1;; ++n) {
        const QString nombre = base + QString::number(n);
        if (!NombreUsado(nombre, nullptr)) return nombre;
    }
}

// Adds the control to the selected section, or to the detail when the report is selected, and
// leaves it selected.
void DisenadorReporte::AgregarControl(Reportes::TipoControl tipo) {
    const int s = seccion_ < 0 ? int(Reportes::Detail) : seccion_;
    Reportes::Seccion& sec = diseno_.Secciones[size_t(s)];
    Reportes::Control c;
    c.Tipo = tipo;
    c.Nombre = NombreLibre(Reportes::NombreTipo(tipo));
    c.Width = tipo == Reportes::TipoControl::Casilla ? 1440 : 1800;
    // Images, subreports and charts start 1000 twips high, the rest 250; a line is set to 0
    // further down.
    c.Height = tipo == Reportes::TipoControl::Imagen || tipo == Reportes::TipoControl::SubReporte || tipo == Reportes::TipoControl::Grafico ? 1000 : 250;
    if (tipo == Reportes::TipoControl::Etiqueta || tipo == Reportes::TipoControl::Casilla) c.Caption = c.Nombre;
    // A line is drawn between two points, not from its width and height, so its far end has to be
    // filled in or it would have no length.
    if (tipo == Reportes::TipoControl::Linea) {
        c.Height = 0;
        c.X2 = c.Width;
        c.Y2 = 0;
    }
    if (tipo == Reportes::TipoControl::CodigoBarras) c.Simbologia = QStringLiteral("C128");
    // The section grows to fit the new control: an image of 1000 twips in a detail of 300 raises
    // it to 1000. It is not made smaller here.
    if (sec.Height < c.Height) sec.Height = c.Height;
    sec.Controles.push_back(c);
    // Rebuilds the tree first, so that Seleccionar finds the node of the new control in it.
    Cambiado(true);
    Seleccionar(s, int(sec.Controles.size()) - 1);
}

// A group counts as present if its header or footer has height or controls, or if the header has a
// grouping field. Any number other than 1 is read as group 2.
bool DisenadorReporte::GrupoDefinido(int g) const {
    const Reportes::Seccion& h = diseno_.Sec(g == 1 ? Reportes::GroupHeader1 : Reportes::GroupHeader2);
    const Reportes::Seccion& f = diseno_.Sec(g == 1 ? Reportes::GroupFooter1 : Reportes::GroupFooter2);
    return !h.GroupBy.isEmpty() || h.Height > 0 || !h.Controles.empty() || f.Height > 0 || !f.Controles.empty();
}

void DisenadorReporte::AgregarGrupo() {
    // Takes the first group not in use, and 0 when both are.
    const int g = !GrupoDefinido(1) ? 1 : !GrupoDefinido(2) ? 2 : 0;
    if (g == 0) {
        Dialogos::Mensaje(QStringLiteral("El diseño ya tiene los dos grupos."), Dialogos::Informacion, kTituloDisenador);
        return;
    }
    // Giving the header and footer a height is what makes GrupoDefinido see the group, even before
    // the user has filled in the grouping field.
    diseno_.Sec(g == 1 ? Reportes::GroupHeader1 : Reportes::GroupHeader2).Height = 300;
    diseno_.Sec(g == 1 ? Reportes::GroupFooter1 : Reportes::GroupFooter2).Height = 300;
    Cambiado(true);
    // Selects the header so that "Agrupar por" is at hand in the table.
    Seleccionar(g == 1 ? Reportes::GroupHeader1 : Reportes::GroupHeader2, -1);
}

void DisenadorReporte::CopiarControl() {
    Reportes::Control* c = ControlActual();
    if (!c) return;
    // Copied into a local object before the vector grows, because push_back may move the elements
    // and leave c pointing nowhere.
    Reportes::Control copia = *c;
    // The copy starts without the Reporte of the original.
    copia.Reporte.reset();
    // Trailing digits are cut before a free name is sought, so a copy of Campo12 becomes the first
    // free Campo number and not Campo121. A name made of digits alone leaves nothing, and the type
    // name is used instead.
    QString base = copia.Nombre;
    while (!base.isEmpty() && base.back().isDigit()) base.chop(1);
    copia.Nombre = NombreLibre(base.isEmpty() ? Reportes::NombreTipo(copia.Tipo) : base);
    // Shifted by 120 twips, or 8 pixels, so the copy does not lie exactly over the original.
    copia.Left += 120;
    copia.Top += 120;
    // The far end of a line moves by the same amount, which keeps its length and slope.
    if (copia.Tipo == Reportes::TipoControl::Linea) {
        copia.X2 += 120;
        copia.Y2 += 120;
    }
    auto& ctls = diseno_.Secciones[size_t(seccion_)].Controles;
    ctls.push_back(copia);
    Cambiado(true);
    Seleccionar(seccion_, int(ctls.size()) - 1);
}

// Removes the selected control without asking. With a group header or footer selected, it removes
// the whole group after a question. For the report and the other sections it does nothing.
void DisenadorReporte::Quitar() {
    if (ControlActual()) {
        auto& ctls = diseno_.Secciones[size_t(seccion_)].Controles;
        ctls.erase(ctls.begin() + control_);
        Cambiado(true);
        // Later controls move down one place after the removal, so the old index would now point
        // to a neighbour. The section is selected instead.
        Seleccionar(seccion_, -1);
        return;
    }
    if (seccion_ < 0 || !EsSeccionDeGrupo(seccion_)) return;
    const int g = seccion_ == Reportes::GroupHeader1 || seccion_ == Reportes::GroupFooter1 ? 1 : 2;
    if (Dialogos::Mensaje(QStringLiteral("¿Quita el grupo %1 con todos sus controles?").arg(g),
                          Dialogos::SiNo + Dialogos::Pregunta, kTituloDisenador) != Dialogos::RespSi)
        return;
    // Header and footer are reset together, whichever of the two was selected.
    for (Reportes::IndiceSeccion i : {g == 1 ? Reportes::GroupHeader1 : Reportes::GroupHeader2, g == 1 ? Reportes::GroupFooter1 : Reportes::GroupFooter2}) {
        Reportes::Seccion& s = diseno_.Sec(i);
        // The name is kept because it is the section's label in the tree and on its band;
        // everything else returns to the defaults of Seccion.
        const QString nombre = s.Nombre;
        s = Reportes::Seccion();
        s.Nombre = nombre;
    }
    Cambiado(true);
    Seleccionar(Reportes::Detail, -1);
}

// Moves the selected control by twips and stops at the left and top edges of the section. There is
// no limit on the right or below.
void DisenadorReporte::Mover(int dx, int dy) {
    Reportes::Control* c = ControlActual();
    if (!c) return;
    const int nx = std::max(0, c->Left + dx), ny = std::max(0, c->Top + dy);
    if (c->Tipo == Reportes::TipoControl::Linea) {
        // The far end follows the distance really moved. With Left at 10 and a step of -15 the
        // line stops at 0, and X2 goes down by 10, not 15. This must come before Left and Top are
        // overwritten.
        c->X2 += nx - c->Left;
        c->Y2 += ny - c->Top;
    }
    c->Left = nx;
    c->Top = ny;
    // Position does not appear in the tree, so a light refresh is enough, and the table keeps its
    // editors.
    Cambiado(false);
    RefrescarTabla();
    emit Estado(QStringLiteral("%1: %2, %3 twips").arg(c->Nombre).arg(c->Left).arg(c->Top));
}

// ---- propiedades

std::vector<DisenadorReporte::Prop> DisenadorReporte::PropsDe() const {
    // The method is const for those who read properties, but the write functions it returns must
    // be able to change the design.
    auto* yo = const_cast<DisenadorReporte*>(this);
    std::vector<Prop> r;
    // Builds a whole-number property. campo is called at each read and write, not once, so the
    // reference is fresh even if the vector of controls has moved in memory. The integer
    // properties below leave negativos at false, so they refuse values under zero.
    auto entero = [&](const QString& nombre, std::function<int&()> campo, bool negativos = false) {
        r.push_back({nombre, Prop::Entero, {}, [campo] { return QString::number(campo()); },
                     [campo, negativos](const QString& v) { campo() = EnteroDiseno(v, negativos); }});
    };
    // Builds a free text property, stored exactly as typed, spaces included.
    auto texto = [&](const QString& nombre, std::function<QString&()> campo) {
        r.push_back({nombre, Prop::Texto, {}, [campo] { return campo(); }, [campo](const QString& v) { campo() = v; }});
    };
    auto logico = [&](const QString& nombre, std::function<bool&()> campo) {
        r.push_back({nombre, Prop::Logico, {}, [campo] { return TextoLogico(campo()); },
                     [campo](const QString& v) { campo() = LogicoDiseno(v); }});
    };

    // With the report selected, the list holds the sheet properties and ends here.
    if (seccion_ < 0) {
        Reportes::Diseno* d = &yo->diseno_;
        texto(QStringLiteral("Nombre"), [d]() -> QString& { return d->Nombre; });
        entero(QStringLiteral("Ancho de hoja"), [d]() -> int& { return d->Ancho; });
        entero(QStringLiteral("Alto de hoja"), [d]() -> int& { return d->Alto; });
        entero(QStringLiteral("Margen izquierdo"), [d]() -> int& { return d->MargenIzq; });
        entero(QStringLiteral("Margen derecho"), [d]() -> int& { return d->MargenDer; });
        entero(QStringLiteral("Margen superior"), [d]() -> int& { return d->MargenSup; });
        entero(QStringLiteral("Margen inferior"), [d]() -> int& { return d->MargenInf; });
        entero(QStringLiteral("Papel"), [d]() -> int& { return d->Papel; });
        entero(QStringLiteral("Identificación"), [d]() -> int& { return d->Identificacion; });
        return r;
    }
    // The position is copied into the functions, not read from seccion_ later, so an editor keeps
    // writing to the section it was made for. Once positions shift, the list has to be built
    // again.
    const int si = seccion_;
    auto sec = [yo, si]() -> Reportes::Seccion& { return yo->diseno_.Secciones[size_t(si)]; };
    if (control_ < 0) {
        // The empty write function makes this property read-only: ArmarTabla locks its editor and
        // Aplicar ignores it.
        r.push_back({QStringLiteral("Sección"), Prop::Texto, {}, [sec] { return sec().Nombre; }, {}});
        entero(QStringLiteral("Alto"), [sec]() -> int& { return sec().Height; });
        logico(QStringLiteral("Visible"), [sec]() -> bool& { return sec().Visible; });
        r.push_back({QStringLiteral("Nueva página"), Prop::Lista, kNuevaPagina,
                     [sec] { return kNuevaPagina.value(std::clamp(sec().NewPage, 0, 3)); },
                     [sec](const QString& v) { sec().NewPage = IndiceLista(kNuevaPagina, v); }});
        if (EsEncabezadoGrupo(si)) {
            texto(QStringLiteral("Agrupar por"), [sec]() -> QString& { return sec().GroupBy; });
            logico(QStringLiteral("Repetir"), [sec]() -> bool& { return sec().Repetir; });
        }
        r.push_back({QStringLiteral("Rutinas"), Prop::Texto, {}, [sec] { return sec().Rutinas.join(QLatin1Char(',')); },
                     [sec](const QString& v) {
                         QStringList l;
                         // Blank pieces are dropped and the rest trimmed, so " a, ,b" is stored as
                         // a and b, and shown as "a,b".
                         for (const QString& x : v.split(QLatin1Char(','))) if (!x.trimmed().isEmpty()) l << x.trimmed();
                         sec().Rutinas = l;
                     }});
        return r;
    }
    const int ci = control_;
    // Goes through section and index at each call. The control must still exist at that index when
    // an editor uses it.
    auto ctl = [sec, ci]() -> Reportes::Control& { return sec().Controles[size_t(ci)]; };
    r.push_back({QStringLiteral("Nombre"), Prop::Texto, {}, [ctl] { return ctl().Nombre; }, [yo, ctl](const QString& v) {
                     const QString n = v.trimmed();
                     if (n.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("El control necesita un nombre."));
                     // The control is compared against the others but not against itself, so
                     // changing just the letter case of its own name is allowed.
                     if (yo->NombreUsado(n, &ctl()))
                         throw ErrorErp::Negocio(QStringLiteral("Ya hay un control que se llama %1.").arg(n));
                     ctl().Nombre = n;
                 }});
    // Changes the type alone; the remaining fields keep their values, even those the new type does
    // not draw.
    r.push_back({QStringLiteral("Tipo"), Prop::Lista, TiposControl(), [ctl] { return Reportes::NombreTipo(ctl().Tipo); },
                 [ctl](const QString& v) { ctl().Tipo = Reportes::TipoControl(IndiceLista(TiposControl(), v)); }});
    entero(QStringLiteral("Izquierda"), [ctl]() -> int& { return ctl().Left; });
    entero(QStringLiteral("Arriba"), [ctl]() -> int& { return ctl().Top; });
    entero(QStringLiteral("Ancho"), [ctl]() -> int& { return ctl().Width; });
    entero(QStringLiteral("Alto"), [ctl]() -> int& { return ctl().Height; });
    texto(QStringLiteral("Título"), [ctl]() -> QString& { return ctl().Caption; });
    texto(QStringLiteral("Texto"), [ctl]() -> QString& { return ctl().Text; });
    r.push_back({QStringLiteral("Dato"), Prop::Texto, {}, [ctl] { return ctl().DataField; }, [ctl](const QString& v) {
                     // Una expresión se revisa como al cargar el diseño: si no es de las permitidas, no entra.
                     if (Reportes::Expresion::EsExpresion(v)) Reportes::Expresion::Compilar(v.trimmed());
                     ctl().DataField = v.trimmed();
                 }});
    texto(QStringLiteral("Formato"), [ctl]() -> QString& { return ctl().Formato; });
    // value() gives an empty text if the stored number has no entry, and the combo box then shows
    // no choice.
    r.push_back({QStringLiteral("Suma"), Prop::Lista, kSumas, [ctl] { return kSumas.value(int(ctl().SumaTipo)); },
                 [ctl](const QString& v) { ctl().SumaTipo = Reportes::Suma(IndiceLista(kSumas, v)); }});
    texto(QStringLiteral("Grupo de la suma"), [ctl]() -> QString& { return ctl().SumaGrupo; });
    texto(QStringLiteral("Suma por clase"), [ctl]() -> QString& { return ctl().SumaPor; });
    logico(QStringLiteral("Visible"), [ctl]() -> bool& { return ctl().Visible; });
    texto(QStringLiteral("Fuente"), [ctl]() -> QString& { return ctl().Fuente; });
    r.push_back({QStringLiteral("Tamaño"), Prop::Decimal, {}, [ctl] { return QString::number(ctl().Tamano); },
                 [ctl](const QString& v) {
                     bool ok = false;
                     // Read by LeerNumero and not by toInt, since sizes may have decimals. Zero
                     // and negative sizes are refused before the control is touched.
                     const Importe n = Formato::LeerNumero(v.trimmed(), &ok);
                     if (!ok || n <= Importe()) throw ErrorErp::Negocio(QStringLiteral("El tamaño debe ser un número mayor que cero."));
                     ctl().Tamano = n.ToDouble();
                 }});
    logico(QStringLiteral("Negrita"), [ctl]() -> bool& { return ctl().Negrita; });
    logico(QStringLiteral("Cursiva"), [ctl]() -> bool& { return ctl().Cursiva; });
    r.push_back({QStringLiteral("Alineación"), Prop::Lista, kAlineaciones, [ctl] { return kAlineaciones.value(int(ctl().Alinear)); },
                 [ctl](const QString& v) { ctl().Alinear = Reportes::Alineacion(IndiceLista(kAlineaciones, v)); }});
    texto(QStringLiteral("Tag"), [ctl]() -> QString& { return ctl().Tag; });
    r.push_back({QStringLiteral("Imagen"), Prop::Texto, {}, [ctl] { return ctl().ArchivoImagen; }, [ctl](const QString& v) {
                     // The file name is stored even when the picture cannot be loaded, and the
                     // view then shows that name as text.
                     ctl().ArchivoImagen = v.trimmed();
                     try {
                         ctl().Picture = v.trimmed().isEmpty() ? QImage() : rptReporte::ImagenDeCarpeta(QString(), v.trimmed());
                     } catch (const ErrorErp&) {
                         ctl().Picture = QImage();   // se ve vacía; el reporte tampoco la imprime
                     }
                 }});
    r.push_back({QStringLiteral("Simbología"), Prop::Lista, kSimbologias, [ctl] { return ctl().Simbologia; },
                 [ctl](const QString& v) { ctl().Simbologia = kSimbologias.value(IndiceLista(kSimbologias, v)); }});
    entero(QStringLiteral("Grosor"), [ctl]() -> int& { return ctl().Grosor; });
    entero(QStringLiteral("X2"), [ctl]() -> int& { return ctl().X2; });
    entero(QStringLiteral("Y2"), [ctl]() -> int& { return ctl().Y2; });
    texto(QStringLiteral("Subdiseño"), [ctl]() -> QString& { return ctl().Subdiseno; });
    entero(QStringLiteral("Valor"), [ctl]() -> int& { return ctl().Value; });
    entero(QStringLiteral("Tipo de gráfico"), [ctl]() -> int& { return ctl().TipoGrafico; });
    texto(QStringLiteral("Rótulo de la columna"), [ctl]() -> QString& { return ctl().ColumnaGrafico; });
    logico(QStringLiteral("Leyenda"), [ctl]() -> bool& { return ctl().LeyendaGrafico; });
    // Shows and reads the chart rows as one line, such as "Norte=10.00; Sur=20.50" where the
    // decimal mark is a point. Values are shown with two decimals. A label cannot contain a
    // semicolon or an equals sign, since the text is split at both.
    r.push_back({QStringLiteral("Filas del gráfico"), Prop::Texto, {},
                 [ctl] {
                     QStringList l;
                     for (const auto& f : ctl().Grafico) l << f.etiqueta + QLatin1Char('=') + f.valor.Texto(2);
                     return l.join(QStringLiteral("; "));
                 },
                 [ctl](const QString& v) {
                     // The rows are gathered apart and assigned at the end, so one bad pair throws
                     // and leaves the previous rows whole. An empty text gives no rows and clears
                     // the chart.
                     std::vector<Reportes::FilaGrafico> filas;
                     for (const QString& par : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                         if (par.trimmed().isEmpty()) continue;
                         bool ok = false;
                         // Everything after the first equals sign is taken as the number, while
                         // the label is the part before it.
                         const Importe n = Formato::LeerNumero(par.section(QLatin1Char('='), 1).trimmed(), &ok);
                         if (!par.contains(QLatin1Char('=')) || !ok)
                             throw ErrorErp::Negocio(QStringLiteral("Cada fila del gráfico se escribe rótulo=valor; \"%1\" no.").arg(par.trimmed()));
                         filas.push_back({par.section(QLatin1Char('='), 0, 0).trimmed(), n});
                     }
                     ctl().Grafico = filas;
                 }});
    return r;
}

// Names for the current selection, so the result changes between the report, a section and a
// control.
QStringList DisenadorReporte::Propiedades() const {
    QStringList l;
    for (const auto& p : PropsDe()) l << p.nombre;
    return l;
}

// Finds the property by name in any letter case. An unknown name gives an empty string, which
// looks the same as a property that is empty; Propiedades tells which names exist.
QString DisenadorReporte::Propiedad(const QString& nombre) const {
    for (const auto& p : PropsDe())
        if (p.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return p.leer();
    return QString();
}

// The common end of all the editors: writes the value, then refreshes the views. Returns false
// when the value was refused.
bool DisenadorReporte::Aplicar(const Prop& p, const QString& valor) {
    // Returns early for read-only properties and unchanged values. A text editor reports the end
    // of editing when it loses the focus even if nothing was typed, and that must not mark the
    // design as modified.
    if (!p.escribir || p.leer() == valor) return true;
    try {
        p.escribir(valor);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(e.Description, Dialogos::Exclamacion, kTituloDisenador);
        // Puts the stored value back in the editor, which still shows the refused text.
        RefrescarTabla();
        return false;
    }
    // El nombre y el tipo cambian el árbol; lo demás, la vista.
    const bool estructura = p.nombre == QLatin1String("Nombre") || p.nombre == QLatin1String("Tipo") ||
                            p.nombre == QLatin1String("Agrupar por");
    // A structural change rebuilds the tree and, through Seleccionar, the table. Other changes
    // leave both in place, so the editors are refreshed by the next call.
    Cambiado(estructura);
    RefrescarTabla();
    return true;
}

// Sets a property of the current selection by driving its editor, so the same checks and messages
// apply. Returns true when the property reads back as the requested value, and false for an
// unknown or read-only one.
bool DisenadorReporte::FijarPropiedad(const QString& nombre, const QString& valor) {
    // Como el usuario: el valor va al editor de la fila y de ahí al diseño.
    for (int f = 0; f < tabla_->rowCount(); ++f) {
        if (!tabla_->item(f, 0) || tabla_->item(f, 0)->text().compare(nombre, Qt::CaseInsensitive) != 0) continue;
        QWidget* w = tabla_->cellWidget(f, 1);
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (t->isReadOnly()) return false;
            t->setText(valor);
            // setText does not raise editingFinished, so the signal is sent by hand to start
            // Aplicar.
            emit t->editingFinished();
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            // toggled is sent just when the state changes, so asking for the value already set
            // does nothing.
            k->setChecked(LogicoDiseno(valor));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = c->findText(valor);
            if (i < 0) {
                Dialogos::Mensaje(QStringLiteral("El valor \"%1\" no es uno de la lista.").arg(valor), Dialogos::Exclamacion,
                                  kTituloDisenador);
                return false;
            }
            c->setCurrentIndex(i);
            // activated answers to the user and not to setCurrentIndex, so it too is sent by hand.
            emit c->activated(i);
        }
        // For a check box the request may be "si" or "true" while the stored form is "1", so both
        // are compared in their fixed form.
        return Propiedad(nombre) == valor || (qobject_cast<QCheckBox*>(w) && Propiedad(nombre) == TextoLogico(LogicoDiseno(valor)));
    }
    return false;
}

// Rebuilds the table for the current selection, with one row and one editor for each entry of
// PropsDe, in the same order.
void DisenadorReporte::ArmarTabla() {
    // While this is set, signals from editors being filled or removed are not taken for edits.
    armando_ = true;
    tabla_->setRowCount(0);
    const auto props = PropsDe();
    tabla_->setRowCount(int(props.size()));
    for (int f = 0; f < int(props.size()); ++f) {
        // Copied because the functions connected below outlive the local list and capture their
        // own Prop.
        const Prop p = props[size_t(f)];
        auto* nombre = new QTableWidgetItem(p.nombre);
        tabla_->setItem(f, 0, nombre);
        QWidget* editor = nullptr;
        switch (p.clase) {
        case Prop::Logico: {
            auto* k = new QCheckBox;
            k->setChecked(p.leer() == QLatin1String("1"));
            connect(k, &QCheckBox::toggled, this, [this, p](bool v) {
                if (!armando_) Aplicar(p, TextoLogico(v));
            });
            editor = k;
            break;
        }
        case Prop::Lista: {
            auto* c = new QComboBox;
            c->addItems(p.opciones);
            // A value missing from the options gives -1, and the list shows no choice.
            c->setCurrentIndex(int(p.opciones.indexOf(p.leer())));
            // Uses activated, not currentIndexChanged, so that refreshing the value from code does
            // not look like a choice by the user.
            connect(c, &QComboBox::activated, this, [this, p, c](int i) {
                if (!armando_ && i >= 0) Aplicar(p, c->itemText(i));
            });
            editor = c;
            break;
        }
        // Text, whole-number and decimal properties share a plain line; each write function does
        // its own checking.
        default: {
            auto* t = new QLineEdit(p.leer());
            t->setFrame(false);
            t->setReadOnly(!p.escribir);
            // Applies at Enter or when the focus leaves, not at each key, so a half-typed value is
            // not checked.
            connect(t, &QLineEdit::editingFinished, this, [this, p, t] {
                if (!armando_ && !t->isReadOnly()) Aplicar(p, t->text());
            });
            editor = t;
            break;
        }
        }
        editor->setObjectName(QStringLiteral("prop_") + p.nombre);
        tabla_->setCellWidget(f, 1, editor);
    }
    tabla_->resizeColumnToContents(0);
    armando_ = false;
}

// Updates the values inside the existing editors, which keeps the focus where it was. It counts on
// the rows matching PropsDe in order; a different number of rows leads to a full rebuild.
void DisenadorReporte::RefrescarTabla() {
    const auto props = PropsDe();
    if (int(props.size()) != tabla_->rowCount()) {
        ArmarTabla();
        return;
    }
    armando_ = true;
    for (int f = 0; f < int(props.size()); ++f) {
        const QString v = props[size_t(f)].leer();
        QWidget* w = tabla_->cellWidget(f, 1);
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // Written just when different, because setText moves the cursor and clears the undo
            // history of the line.
            if (t->text() != v) t->setText(v);
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            // This may send toggled, and armando_ keeps it from reaching Aplicar.
            k->setChecked(v == QLatin1String("1"));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(c->findText(v));
        }
    }
    armando_ = false;
}

// Rebuilds the tree from diseno_. Each node stores a section and a control in two data roles: -1
// and -1 for the report, the section and -1 for a section, and both positions for a control.
// Seleccionar looks up those pairs and the tree's own signal reads them back. The selection is not
// restored here; Cambiado does that afterwards.
void DisenadorReporte::ArmarArbol() {
    armando_ = true;
    arbol_->clear();
    auto* raiz = new QTreeWidgetItem(arbol_, {diseno_.Nombre.isEmpty() ? QStringLiteral("Reporte") : diseno_.Nombre});
    raiz->setData(0, Qt::UserRole, -1);
    raiz->setData(0, Qt::UserRole + 1, -1);
    for (int s = 0; s < Reportes::CantidadSecciones; ++s) {
        const Reportes::Seccion& sec = diseno_.Secciones[size_t(s)];
        auto* is = new QTreeWidgetItem(raiz, {sec.Nombre});
        is->setData(0, Qt::UserRole, s);
        is->setData(0, Qt::UserRole + 1, -1);
        for (int i = 0; i < int(sec.Controles.size()); ++i) {
            const Reportes::Control& c = sec.Controles[size_t(i)];
            auto* ic = new QTreeWidgetItem(is, {c.Nombre + QStringLiteral(" (") + Reportes::NombreTipo(c.Tipo) + QLatin1Char(')')});
            ic->setData(0, Qt::UserRole, s);
            ic->setData(0, Qt::UserRole + 1, i);
        }
    }
    arbol_->expandAll();
    armando_ = false;
}

// To be called after a change to diseno_. The parameter says whether names, types or the set of
// controls changed. With false, neither the tree nor the table is touched, so the caller refreshes
// the table itself, as Mover and Aplicar do.
void DisenadorReporte::Cambiado(bool estructura) {
    modificado_ = true;
    if (estructura) ArmarArbol();
    lienzo_->Ajustar();
    // Must follow ArmarArbol, because it looks for the selected node in the new tree. It also
    // rebuilds the table and corrects an index that no longer exists.
    if (estructura) Seleccionar(seccion_, control_);
    emit Cambio();
}

// Used inside catch blocks; the exception in flight is not passed as an argument.
void DisenadorReporte::Falla() { basReportes::MostrarFalla(QStringLiteral("Report Designer Error"), QStringLiteral("-")); }
