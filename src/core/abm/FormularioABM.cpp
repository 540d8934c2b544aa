/*
 * Builds a maintenance window from positions given in twips and ties its widgets to a clsABM
 * controller. Widgets go into one vector per kind and carry their group, index, column and tag as
 * dynamic properties, which the event filter reads back to tell which control an event belongs to.
 * A frame has to exist before controls are placed in it, and Conectar comes last because it hooks
 * up what exists at that moment. Leaving a bound control is what hands its value over, so a button
 * press first moves the focus to the button.
 */
#include "core/abm/FormularioABM.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Formato.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QTabBar>

namespace {

// Name of the dynamic property with the group code: txt, txb, cmb, opt, chk, dtp or orden. A
// widget without it reads as an empty string, and the filter then ignores its loss of focus.
const char* const Grupo = "GrupoABM";

// Entrada y salida de los controles ligados, y Enter como Tab.
class EventosABM : public QObject {
public:
    // The name, the highlight flag and both callbacks are copied out of the form, so changing them
    // on the form after Conectar has no effect on this filter.
    EventosABM(QObject* padre, clsABM& abm, const FormularioABM& form)
        : QObject(padre), abm_(&abm), nombre_(form.nombre), resaltar_(form.resaltarAlEntrar), alDejar_(form.alDejar),
          alBuscar_(form.alBuscar) {}
protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = qobject_cast<QWidget*>(obj);
        // El controlador se va antes que los controles cuando la ventana se destruye.
        if (!w || !abm_) return false;
        const QString grupo = w->property(Grupo).toString();
        const int idx = w->property("Index").toInt();
        // Search boxes get the first look at the event. When Busqueda takes it, the Enter-as-Tab
        // code below is skipped and the box never sees the key; focus events come back false and
        // go on.
        if (grupo == QLatin1String("txb") && alBuscar_ && Busqueda(w, idx, ev)) return true;
        if (ev->type() == QEvent::FocusIn && grupo == QLatin1String("txt") && resaltar_) {
            try { abm_->DataGotFocus(grupo, idx); }
            // The macro supplies the handler of the try before it, here and below. Qt does not
            // support exceptions leaving an event filter, so each call out to the controller or a
            // callback is wrapped.
            ERP_MANEJAR(nombre_ + QStringLiteral(".txtData_GotFocus"))
        } else if (ev->type() == QEvent::FocusOut) {
            // The order combo is not a data field: its item text is the column name itself, so it
            // goes to SetOrden instead of being written to the record.
            if (grupo == QLatin1String("orden")) {
                try { abm_->SetOrden(static_cast<QComboBox*>(w)->currentText()); }
                ERP_MANEJAR(nombre_ + QStringLiteral(".cmbOrden_LostFocus"))
            } else if (!grupo.isEmpty()) {
                try {
                    // The callback replaces the controller's DataLostFocus. A window that sets
                    // alDejar has to call the controller itself, or the value typed is not
                    // written.
                    if (alDejar_) alDejar_(grupo, idx);
                    else abm_->DataLostFocus(grupo, idx);
                }
                // The group code completes the place named in the error: group txt in window
                // frmTablas gives frmTablas.txtData_Validate.
                ERP_MANEJAR(nombre_ + QStringLiteral(".") + grupo + QStringLiteral("Data_Validate"))
            }
        } else if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(w) &&
                !qobject_cast<QAbstractItemView*>(w)) {
                if (QWidget* v = w->window()) {
                    QWidget* sig = w->nextInFocusChain();
                    // The focus chain is a ring, so the search stops on coming back to w.
                    // Disabled, hidden and non-Tab widgets are passed over; if no other widget
                    // qualifies, sig ends up equal to w and the focus stays put.
                    while (sig && sig != w && (!sig->isEnabled() || !sig->isVisible() || !(sig->focusPolicy() & Qt::TabFocus)))
                        sig = sig->nextInFocusChain();
                    if (sig && sig != w) sig->setFocus(Qt::TabFocusReason);
                    Q_UNUSED(v)
                }
            }
        }
        // Returning false lets the widget process the event as well; swallowing FocusIn or
        // FocusOut would break its own cursor and repaint handling.
        return false;
    }
private:
    // Teclas y doble clic de un cuadro de búsqueda: true si el evento queda atendido.
    bool Busqueda(QWidget* w, int idx, QEvent* ev) {
        auto* cuadro = qobject_cast<QLineEdit*>(w);
        if (!cuadro) return false;
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Backspace is named apart because its text is a control character, not a printable
            // one. Arrow keys have no text and Ctrl combinations give control characters, so
            // neither counts as a letter and both keep their normal effect.
            const bool letra = !k->text().isEmpty() && (k->text().at(0).isPrint() || k->key() == Qt::Key_Backspace);
            if (k->key() == Qt::Key_Escape || (!enter && !letra)) return false;
            try {
                // The box is emptied before the callback runs, so whatever the callback writes
                // into it stays.
                cuadro->clear();
                // Typing "a" passes "a", while Enter and Backspace pass an empty string.
                alBuscar_(idx, enter || k->key() == Qt::Key_Backspace ? QString() : k->text());
            }
            ERP_MANEJAR(nombre_ + QStringLiteral(".TxtBuscar_KeyPress"))
            // Enter sigue su camino (pasa al control siguiente); la letra no se escribe.
            return !enter;
        }
        if (ev->type() == QEvent::MouseButtonDblClick) {
            // A double click passes one blank, which the callback can tell from the empty string
            // of Enter, and it leaves the text in the box alone.
            try { alBuscar_(idx, QStringLiteral(" ")); }
            ERP_MANEJAR(nombre_ + QStringLiteral(".TxtBuscar_DblClick"))
            return true;
        }
        return false;
    }

    QPointer<clsABM> abm_;
    QString nombre_;
    bool resaltar_;
    std::function<void(const QString&, int)> alDejar_;
    std::function<void(int, const QString&)> alBuscar_;
};

// Pone el control en su lugar del grupo (el siguiente, o el pedido: los lugares salteados quedan
// nulos) y devuelve el índice.
template <typename T>
int Lugar(std::vector<T*>& grupo, T* w, int indice) {
    if (indice < 0) indice = int(grupo.size());
    // With 3 controls in the group, asking for place 5 grows it to 6 and leaves 3 and 4 null; the
    // next control added with -1 then gets 6. Code that walks a group must therefore expect null
    // entries.
    if (int(grupo.size()) <= indice) grupo.resize(size_t(indice) + 1, nullptr);
    // A place is never taken over: a repeated index stops the construction with error 340 instead
    // of silently dropping the earlier control from the group.
    if (grupo[size_t(indice)])
        throw ErrorErp(340, QStringLiteral("El lugar %1 del grupo %2 ya tiene un control").arg(indice).arg(w->objectName()),
                       QStringLiteral("FormularioABM.Agregar"));
    grupo[size_t(indice)] = w;
    return indice;
}

// El combo de orden: cada elemento es el nombre de la columna (lo que leen el controlador y las
// ventanas); a la vista, su leyenda legible.
class LeyendasOrden : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valor, const QLocale&) const override {
        return FormularioABM::LeyendaOrden(valor.toString());
    }
};

// Shows the legend in two separate places, the drop-down list through the delegate and the closed
// box through paintEvent. The items themselves are untouched, so currentText() still returns the
// column name that SetOrden needs.
class ComboOrden : public QComboBox {
public:
    using QComboBox::QComboBox;

    // La lista se arma recién al desplegarse (antes no hay ventana de la lista que crear).
    void showPopup() override {
        // LeyendasOrden has no Q_OBJECT, hence dynamic_cast and not qobject_cast. The check keeps
        // later openings from creating another delegate.
        if (!dynamic_cast<LeyendasOrden*>(itemDelegate())) setItemDelegate(new LeyendasOrden(this));
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Only the text in the style option is swapped, for this one painting. The frame and arrow
        // are drawn first and the label on top of them.
        opt.currentText = FormularioABM::LeyendaOrden(opt.currentText);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
};

// Stores what the filter and the controller look up later. An empty column or tag leaves its
// property unset, so reading it gives an invalid QVariant rather than an empty text.
template <typename T>
void Ubicar(T* w, const QString& nombre, int indice, const QString& campo, const QString& tag) {
    w->setObjectName(nombre);
    w->setProperty("Index", indice);
    if (!campo.isEmpty()) w->setProperty("dataField", campo);
    if (!tag.isEmpty()) w->setProperty("Tag", tag);
}

} // namespace

FormularioABM::FormularioABM(QWidget* v, QString n) : ventana(v), nombre(std::move(n)) {}

// Missing places before the index are filled with null, so frames may be created in any order. A
// new child is stacked above its earlier siblings, which makes the order of creation decide which
// of two overlapping frames is seen.
QGroupBox* FormularioABM::Marco(int indice, int izq, int arriba, int ancho, int alto, QWidget* padre,
                                const QString& titulo) {
    while (int(FraData.size()) <= indice) FraData.push_back(nullptr);
    auto* f = new QGroupBox(titulo, padre ? padre : ventana);
    f->setObjectName(QStringLiteral("FraData"));
    f->setProperty("Index", indice);
    // Px divides by 15 and drops the remainder for each value on its own: 1000 twips become 66
    // pixels, 100 become 6.
    f->setGeometry(Px(izq), Px(arriba), Px(ancho), Px(alto));
    FraData[indice] = f;
    return f;
}

// Creates the widget inside its frame, registers it in its group through Lugar, tags it for the
// event filter and, when it has a caption it does not draw itself, adds a label on its left. The
// returned widget belongs to the frame.
QWidget* FormularioABM::Agregar(const DefControl& d) {
    if (d.marco >= int(FraData.size()) || !FraData[d.marco])
        throw ErrorErp(340, QStringLiteral("Falta el marco de datos %1").arg(d.marco), QStringLiteral("FormularioABM.Agregar"));
    QWidget* padre = FraData[d.marco];
    QWidget* w = nullptr;
    const int alto = altoControl;
    switch (d.tipo) {
    case Control::Texto: {
        auto* t = new QLineEdit(padre);
        // The object name is set before Ubicar because Lugar runs first, as its argument, and
        // quotes the name in the error for a place already taken.
        t->setObjectName(QStringLiteral("TxtData"));
        Ubicar(t, QStringLiteral("TxtData"), Lugar(TxtData, t, d.indice), d.campo, d.tipoEntrada);
        t->setProperty(Grupo, QStringLiteral("txt"));
        w = t;
        break;
    }
    case Control::Busqueda: {
        auto* t = new QLineEdit(padre);
        t->setObjectName(QStringLiteral("TxtBuscar"));
        Ubicar(t, QStringLiteral("TxtBuscar"), Lugar(TxtBuscar, t, d.indice), d.campo, QString());
        // For a search box tipoEntrada names a table, so it goes to dataMember. Tag stays free,
        // and FrmMantenimiento stores the chosen key there.
        t->setProperty("dataMember", d.tipoEntrada);
        t->setProperty(Grupo, QStringLiteral("txb"));
        w = t;
        break;
    }
    case Control::Combo: {
        auto* c = new QComboBox(padre);
        c->setObjectName(QStringLiteral("CmbData"));
        Ubicar(c, QStringLiteral("CmbData"), Lugar(CmbData, c, d.indice), d.campo, d.tipoEntrada);
        c->setProperty(Grupo, QStringLiteral("cmb"));
        w = c;
        break;
    }
    case Control::Opcion: {
        auto* o = new QRadioButton(d.etiqueta, padre);
        o->setObjectName(QStringLiteral("OptData"));
        // An option has no dataField; column and value travel together in Tag. With campo "Tipo"
        // and tipoEntrada "C" the Tag is "Tipo,C", which lets several buttons share one column.
        Ubicar(o, QStringLiteral("OptData"), Lugar(OptData, o, d.indice), QString(), d.campo + QLatin1Char(',') + d.tipoEntrada);
        o->setProperty(Grupo, QStringLiteral("opt"));
        w = o;
        break;
    }
    case Control::Casilla: {
        auto* k = new QCheckBox(d.etiqueta, padre);
        k->setObjectName(QStringLiteral("ChkData"));
        Ubicar(k, QStringLiteral("ChkData"), Lugar(ChkData, k, d.indice), d.campo, QString());
        k->setProperty(Grupo, QStringLiteral("chk"));
        w = k;
        break;
    }
    case Control::Fecha: {
        auto* f = new QDateEdit(padre);
        f->setObjectName(QStringLiteral("DTPData"));
        f->setDisplayFormat(Formato::FechaCorta);
        // A QDateEdit cannot be empty and does not go below its minimum, so the minimum is set to
        // FechaNula itself to keep that value reachable.
        f->setMinimumDate(clsABM::FechaNula);
        f->setCalendarPopup(true);
        Ubicar(f, QStringLiteral("DTPData"), Lugar(DTPData, f, d.indice), d.campo, QString());
        f->setProperty(Grupo, QStringLiteral("dtp"));
        w = f;
        break;
    }
    case Control::Etiqueta: {
        auto* l = new QLabel(d.etiqueta, padre);
        l->setObjectName(d.campo.isEmpty() ? QStringLiteral("lblData") : d.campo);
        if (d.tipoEntrada == QLatin1String(">")) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setProperty("Index", int(lblData.size()));
        l->setGeometry(Px(d.izq), Px(d.arriba), Px(d.ancho), Px(alto));
        lblData.push_back(l);
        // A free label leaves here: it gets no group code, so no events are handled for it, and no
        // buddy, so AjustarEtiquetas does not move it.
        return l;
    }
    }
    w->setGeometry(Px(d.izq), Px(d.arriba), Px(d.ancho), Px(alto));
    const bool conEtiquetaPropia = d.tipo == Control::Opcion || d.tipo == Control::Casilla;
    if (!d.etiqueta.isEmpty() && !conEtiquetaPropia) {
        auto* l = new QLabel(d.etiqueta, padre);
        l->setObjectName(QStringLiteral("lblData"));
        l->setProperty("Index", int(lblData.size()));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label ends 60 twips before the control and is at most 1600 wide. A control at 1800
        // gets min(1600, 1740) = 1600, starting at 140; one at 300 gets 240, starting at 0; one at
        // 50 gets a label of width 0.
        const int anchoEtiqueta = std::min(1600, std::max(0, d.izq - 60));
        l->setGeometry(Px(d.izq - 60 - anchoEtiqueta), Px(d.arriba), Px(anchoEtiqueta), Px(alto));
        // The buddy link is how other code finds the control of a label: AjustarEtiquetas measures
        // against it, and FrmMantenimiento uses it to hide the label of a hidden key.
        l->setBuddy(w);
        lblData.push_back(l);
    }
    return w;
}

// The order of the list matters: controls with indice -1 take the next free place one after
// another. An error stops the loop and leaves the earlier controls in place.
void FormularioABM::Agregar(std::initializer_list<DefControl> defs) {
    for (const auto& d : defs) Agregar(d);
}

void FormularioABM::BotonesABM(int izq, int arriba, int anchoBoton) {
    // The position in this table is the button number that cmdABMClick and alPulsar receive, so
    // reordering the titles would change what the buttons do.
    static const char* const titulos[10] = {"&Agregar", "&Editar", "&Borrar", "B&uscar", "|<",
                                            "<", ">", ">|", "&Salir", "&Consultar"};
    // Without emptying the group, a second call would find places 0 to 9 taken and Lugar would
    // throw.
    CmdABM.clear();
    auto* marco = new QGroupBox(ventana);
    marco->setObjectName(QStringLiteral("fraABM"));
    // With the default width of 780 the frame is 10 * 780 + 150 = 7950 twips, or 530 pixels;
    // button 3 starts at 90 + 2340 = 2430 and is 750 wide, leaving a gap of 30.
    marco->setGeometry(Px(izq), Px(arriba), Px(10 * anchoBoton + 150), Px(555));
    fraABM = marco;
    for (int i = 0; i < 10; ++i)
        Boton(CmdABM, QStringLiteral("CmdABM"), i, QString::fromUtf8(titulos[i]), marco, 90 + i * anchoBoton, 90,
              anchoBoton - 30, 375);
}

QPushButton* FormularioABM::Boton(std::vector<QPushButton*>& grupo, const QString& nombre, int indice,
                                  const QString& titulo, QWidget* padre, int izq, int arriba, int ancho, int alto) {
    auto* b = new QPushButton(titulo, padre ? padre : ventana);
    b->setObjectName(nombre);
    b->setProperty("Index", Lugar(grupo, b, indice));
    b->setGeometry(Px(izq), Px(arriba), Px(ancho), Px(alto));
    return b;
}

// Keeps the right edge of a label fixed and moves its left edge. All positions are relative to the
// shared parent, so it has to run once the controls have their final places.
void FormularioABM::AjustarEtiquetas() {
    for (QLabel* l : lblData) {
        QWidget* propio = l ? l->buddy() : nullptr;
        if (!propio || !l->parentWidget()) continue;
        // Los controles del renglón que quedan a la izquierda del propio: la etiqueta no los tapa.
        int limite = 4;
        for (QWidget* otro : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (otro == l || otro == propio || qobject_cast<QLabel*>(otro)) continue;
            const QRect g = otro->geometry();
            // Two widgets share a row when their vertical spans overlap. For a label from 20 to
            // 40, a control starting at 39 is on the same row and one starting at 40 is not.
            const bool mismoRenglon = g.top() < l->geometry().bottom() && g.bottom() > l->geometry().top();
            if (mismoRenglon && g.right() < propio->x()) limite = std::max(limite, g.right() + 8);
        }
        const int derecha = l->geometry().right();
        const int necesario = l->fontMetrics().horizontalAdvance(l->text()) + 4;
        // Example: a label from x 100 to 159 whose text needs 80 pixels moves to 159 - 80 + 1 =
        // 80. If a control to its left ends at 90, limite is 98 and the label gets 62 pixels. Text
        // that already fits leaves x as it is, unless limite pushes it right.
        const int izq = std::max(limite, std::min(l->x(), derecha - necesario + 1));
        l->setGeometry(izq, l->y(), derecha - izq + 1, l->height());
    }
}

QString FormularioABM::LeyendaOrden(const QString& campo) {
    QString c = campo.trimmed();
    if (c.isEmpty()) return c;
    // "CuentaContableId" -> "Nº de Cuenta Contable"; "Codigo" -> "Código"; "NroCtaCte" -> "Nro Cta Cte".
    const bool id = c.size() > 2 && c.endsWith(QLatin1String("Id")) && c.at(c.size() - 3).isLower();
    if (id) c.chop(2);
    QString r;
    for (qsizetype i = 0; i < c.size(); ++i) {
        // A space goes in only where a lower-case letter meets a capital, so runs of capitals stay
        // together: "SaldoUSD" becomes "Saldo USD".
        if (i > 0 && c.at(i).isUpper() && c.at(i - 1).isLower()) r += QLatin1Char(' ');
        r += c.at(i);
    }
    // Capitalising comes before the accents because the replacements are case-sensitive: "codigo"
    // has to become "Codigo" before it can turn into "Código".
    r[0] = r.at(0).toUpper();
    r.replace(QStringLiteral("Codigo"), QStringLiteral("Código"));
    r.replace(QStringLiteral("Numero"), QStringLiteral("Número"));
    return id ? QStringLiteral("Nº de ") + r : r;
}

void FormularioABM::Estado(int izq, int arriba, int ancho) {
    auto* f = new QGroupBox(ventana);
    f->setObjectName(QStringLiteral("fraOrden"));
    f->setProperty("Index", 2);
    f->setGeometry(Px(izq), Px(arriba), Px(ancho), Px(500));
    fraOrden = f;
    lblEstado = new QLabel(f);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setGeometry(Px(120), Px(120), Px(2400), Px(300));
    // This label is not added to lblData, so AjustarEtiquetas ignores it; a window that wants to
    // change it finds it by object name inside fraOrden.
    auto* l = new QLabel(QStringLiteral("Orden:"), f);
    l->setObjectName(QStringLiteral("lblData"));
    l->setProperty("Index", 2);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(Px(ancho - 4200), Px(120), Px(1000), Px(300));
    cmbOrden = new ComboOrden(f);
    cmbOrden->setObjectName(QStringLiteral("cmbOrden"));
    cmbOrden->setToolTip(QStringLiteral("Seleccione Tipo de Orden de Navegación"));
    cmbOrden->setProperty(Grupo, QStringLiteral("orden"));
    // Label and combo are placed from the right edge. With ancho 7800 the combo runs from 4680 to
    // 7680, 120 twips short of the frame's end.
    cmbOrden->setGeometry(Px(ancho - 3120), Px(100), Px(3000), Px(315));
}

// A bare tab bar without pages: it only reports the tab chosen. Conectar turns that into showing
// or hiding the list frame.
QTabBar* FormularioABM::Solapas(const QStringList& titulos, int izq, int arriba, int ancho, int alto) {
    Q_UNUSED(alto)
    SSTData = new QTabBar(ventana);
    SSTData->setObjectName(QStringLiteral("SSTData"));
    for (const auto& t : titulos) SSTData->addTab(t);
    SSTData->setGeometry(Px(izq), Px(arriba), Px(ancho), Px(360));
    return SSTData;
}

void FormularioABM::Grilla(QWidget* grilla, int marco) {
    if (marco >= int(FraData.size()) || !FraData[marco])
        throw ErrorErp(340, QStringLiteral("Falta el marco de datos %1").arg(marco), QStringLiteral("FormularioABM.Grilla"));
    grilla->setParent(FraData[marco]);
    grilla->setObjectName(QStringLiteral("FgrData"));
    grilla->setProperty("Index", 0);
    grilla->setGeometry(0, 0, FraData[marco]->width(), FraData[marco]->height());
    // El marco de la lista va encima del de los datos, en el mismo lugar (las solapas muestran u
    // ocultan la lista): con su fondo propio los tapa enteros. Sin él, un control de los datos se
    // vería entre los de la lista (el "Titular" de un cheque sobre el filtro "Pendientes").
    FraData[marco]->setAutoFillBackground(true);
    // Conectar links the tabs to the list only if fgrData is set, so the grid has to be placed
    // before it is called.
    fgrData = grilla;
}

// These boxes stay out of TxtData on purpose of use: Conectar installs no filter on them, so no
// value of theirs reaches the record on loss of focus.
void FormularioABM::Auxiliares() {
    TxtAux1 = new QLineEdit(ventana);
    TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
    TxtAux1->hide();
    TxtAux2 = new QLineEdit(ventana);
    TxtAux2->setObjectName(QStringLiteral("TxtAux2"));
    TxtAux2->hide();
}

// Call it once the controls, grid, tabs and buttons exist and the callbacks are set. The filter is
// a child of the window and lives as long as it does.
void FormularioABM::Conectar(clsABM& abm, std::function<void(int)> alPulsar) {
    auto* eventos = new EventosABM(ventana, abm, *this);
    auto filtrar = [&](QWidget* w) { if (w) w->installEventFilter(eventos); };
    for (auto* t : TxtData) {
        filtrar(t);
        // The EdicionLibre property is read here and not again, so it must be set on the box
        // before connecting.
        if (t && !t->property("EdicionLibre").toBool()) basFunciones::InstalarEdicion(t);
    }
    for (auto* w : TxtBuscar) filtrar(w);
    for (auto* w : CmbData) filtrar(w);
    for (auto* w : OptData) filtrar(w);
    for (auto* w : ChkData) filtrar(w);
    for (auto* w : DTPData) filtrar(w);
    filtrar(cmbOrden);
    const QString n = nombre;
    // The lambdas hold this weak pointer rather than the reference, so a signal arriving after the
    // controller is gone is ignored.
    QPointer<clsABM> pa(&abm);
    if (cmbOrden)
        QObject::connect(cmbOrden, &QComboBox::currentTextChanged, ventana, [pa, n](const QString& t) {
            if (!pa) return;
            try { pa->SetOrden(t); }
            ERP_MANEJAR(n + QStringLiteral(".cmbOrden_Validate"))
        });
    if (SSTData && fgrData && FraData.size() > 1 && FraData[1]) {
        QGroupBox* lista = FraData[1];
        QObject::connect(SSTData, &QTabBar::currentChanged, ventana, [lista, n](int i) {
            try { lista->setVisible(i == 0); }
            ERP_MANEJAR(n + QStringLiteral(".SSTData_Click"))
        });
        // currentChanged fires only on a change, so the state for the tab selected now has to be
        // applied by hand.
        lista->setVisible(SSTData->currentIndex() == 0);
    }
    for (int i = 0; i < int(CmdABM.size()); ++i) {
        if (!CmdABM[i]) continue;
        QObject::connect(CmdABM[i], &QPushButton::clicked, ventana, [pa, alPulsar, n, i] {
            if (!pa) return;
            clsABM& abm = *pa;
            // Como en cualquier ventana, el botón pulsado toma el foco: el control que se deja
            // escribe su valor antes de que el botón actúe (también con su tecla de acceso).
            if (abm.Controles().CmdABM.size() > size_t(i) && abm.Controles().CmdABM[i])
                abm.Controles().CmdABM[i]->setFocus(Qt::OtherFocusReason);
            // alPulsar takes the place of cmdABMClick and runs outside the try, so it has to deal
            // with its own errors, as FrmMantenimiento::Pulsar does.
            if (alPulsar) {
                alPulsar(i);
                return;
            }
            try {
                // cmdABMClick gets a variable of its own because it can change the number it
                // receives, and the captured i is const.
                int idx = i;
                abm.cmdABMClick(idx);
            }
            ERP_MANEJAR(n + QStringLiteral(".cmdAbm_Click"))
        });
    }
}
