/*
 * Implements a spreadsheet-like grid on top of QTableView, with its own row numbering, a current
 * cell, twips as the unit of measure and an outline tree. Cell contents and formats live in
 * GrillaModelo; the grid writes there and then brings the view's widths, heights and hidden rows
 * into line with it. Grid rows include the header row, view rows do not, and FilaModelo and
 * FilaGrillaDe convert between them. While SetRedraw(false) is in force many updates are skipped,
 * and SetRedraw(true) applies them together. GrillaDelegado handles editing and reports, while
 * painting, values that need a wider column.
 */
#include "Grilla.h"
#include "GrillaModelo.h"
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>
#include <cmath>

namespace {
// One set of figure-editing hooks shared by all grids of the process. Either hook may be empty, so
// callers test it before use.
Grilla::EdicionCifras& EdicionDeCifras() {
    static Grilla::EdicionCifras e;
    return e;
}
} // namespace

void Grilla::SetEdicionCifras(EdicionCifras edicion) { EdicionDeCifras() = std::move(edicion); }

// A column holds figures when its ColData text starts with "N(" in either case, leading blanks
// aside. Any other use of ColData with that prefix would switch its editor too.
bool Grilla::ColumnaDeCifras(int col) const {
    return ColData(col).toString().trimmed().startsWith(QLatin1String("N("), Qt::CaseInsensitive);
}

// Editor de celdas: cuadro de texto, o lista desplegable cuando la columna tiene ColComboList.
// Cada tecla escrita pasa antes por KeyPressEdit, que puede cambiarla o anularla (0). En una columna de
// cifras el editor es el de las cifras (EdicionCifras): las teclas pasan primero por él, y lo escrito se
// lee entero cuando la celda se toma.
class GrillaDelegado : public QStyledItemDelegate {
public:
    explicit GrillaDelegado(Grilla* g) : QStyledItemDelegate(g), g_(g) {}

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        const int col = indice.column();
        // The choice has an order of precedence: a combo list wins over a mask, and a mask wins
        // over figure editing. Only the last case sets CeldaGrilla, the mark that setEditorData
        // and setModelData look for.
        const QString lista = g_->ColComboList(col);
        QWidget* editor;
        if (!lista.isEmpty()) {
            auto* combo = new QComboBox(padre);
            combo->setEditable(false);
            combo->addItems(lista.split(QLatin1Char('|')));
            editor = combo;
        } else {
            editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
            const QString mascara = g_->ColEditMask(col);
            auto* le = qobject_cast<QLineEdit*>(editor);
            if (le && !mascara.isEmpty()) le->setInputMask(MascaraQt(mascara));
            else if (le && g_->ColumnaDeCifras(col) && EdicionDeCifras().instalar) {
                // The column's specification travels to the editing hooks in the "Tag" property,
                // since they receive only the line edit and know nothing of the grid.
                le->setProperty("Tag", g_->ColData(col).toString().trimmed());
                le->setProperty("CeldaGrilla", true);
            }
        }
        if (editor) {
            // The grid position is stored on the editor because eventFilter receives only the
            // object. It is the grid row, header included, as the handlers of KeyPressEdit expect.
            editor->setProperty("grillaFila", g_->FilaGrillaDe(indice.row()));
            editor->setProperty("grillaCol", col);
            editor->installEventFilter(const_cast<GrillaDelegado*>(this));
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const int i = combo->findText(indice.data(Qt::EditRole).toString());
            combo->setCurrentIndex(i);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, indice);
        // La edición de las cifras se instala después de que la vista puso su filtro en el editor: ve
        // las teclas antes que él (y que KeyPressEdit), como en un cuadro.
        if (auto* le = qobject_cast<QLineEdit*>(editor); le && le->property("CeldaGrilla").toBool() && EdicionDeCifras().instalar)
            EdicionDeCifras().instalar(le);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The combo is not editable, so the text written is one of the list's entries, or
            // empty when nothing is selected.
            modelo->setData(indice, combo->currentText(), Qt::EditRole);
            return;
        }
        // En una columna de cifras lo escrito se lee entero: lo que no se toma no llega a la celda.
        if (auto* le = qobject_cast<QLineEdit*>(editor); le && le->property("CeldaGrilla").toBool() && EdicionDeCifras().tomar &&
                                                         !EdicionDeCifras().tomar(le))
            return;
        // Con máscara, una celda sin ninguna cifra ni letra queda vacía (no "  /  /    ").
        if (auto* le = qobject_cast<QLineEdit*>(editor); le && !le->inputMask().isEmpty()) {
            const QString t = le->text();
            bool conDatos = false;
            for (const QChar c : t) conDatos = conDatos || c.isLetterOrNumber();
            modelo->setData(indice, conDatos ? t : QString(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, modelo, indice);
    }

    /// La máscara de la columna en la forma de Qt: "9" (cifra o nada) es "0", "0" (cifra
    /// obligatoria) es "9", "#" queda; las demás letras de máscara de Qt se escriben literales.
    static QString MascaraQt(const QString& mascara) {
        // For example "99/99/0000" becomes "00/00/9999", and "A-99" becomes "\A-00", where the
        // backslash keeps Qt from reading the A as a mask letter.
        QString r;
        for (const QChar c : mascara) {
            if (c == QLatin1Char('9')) r += QLatin1Char('0');
            else if (c == QLatin1Char('0')) r += QLatin1Char('9');
            else if (c == QLatin1Char('#')) r += c;
            else if (QStringLiteral("AaNnXxDdHhBb><!\\;[]{}").contains(c)) r += QLatin1Char('\\') + c;
            else r += c;
        }
        return r;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Zero means a key that is not reported, such as an arrow; it goes straight to the
            // base class.
            int tecla = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
            else if (k->key() == Qt::Key_Backspace) tecla = 8;
            else if (k->key() == Qt::Key_Escape) tecla = 27;
            else if (!k->text().isEmpty() && k->text().at(0).isPrint()) tecla = k->text().at(0).unicode();
            if (tecla != 0) {
                const int original = tecla;
                // KeyPressEdit takes the key by reference, so a directly connected handler changes
                // this local variable. Zero swallows the key, and an unchanged value lets normal
                // editing continue.
                emit g_->KeyPressEdit(obj->property("grillaFila").toInt(), obj->property("grillaCol").toInt(), tecla);
                if (tecla == 0) return true;
                // A replaced printable key is inserted by hand and the original event is stopped,
                // or both characters would appear: a point (46) changed to a comma (44) enters
                // only the comma. Control codes below 32 are not replaced this way, and neither
                // are keys in a combo.
                if (tecla != original && original >= 32) {
                    if (auto* le = qobject_cast<QLineEdit*>(obj)) {
                        le->insert(QString(QChar(tecla)));
                        return true;
                    }
                }
            }
        }
        return QStyledItemDelegate::eventFilter(obj, e);
    }

    // Un importe o una fecha que no entra en su columna la ensancha (nunca se ve "1,479,…" ni "06/11/2…").
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::paint(p, opcion, indice);
        const QString texto = indice.data(Qt::DisplayRole).toString();
        if (!Grilla::SeMuestraEntero(texto)) return;
        const int necesario = Necesario(opcion, indice);
        // The grid line takes its share of the column but not of the cell rectangle, so it is
        // added to the width asked for. The request only records the figure here; AnchoParaValor
        // resizes later, outside the paint.
        if (necesario > opcion.rect.width()) g_->AnchoParaValor(indice.column(), necesario + g_->LineaGrilla());
    }

public:
    /// El ancho de celda (píxeles) que muestra el texto sin cortarlo: el texto con la letra de la
    /// celda, el margen con que el estilo lo dibuja y lo que ocupan la casilla y la imagen.
    int Necesario(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        if (o.text.isEmpty()) return 0;
        const QStyle* estilo = g_->style();
        // What the checkbox and the picture take is found as the cell width less the width the
        // style leaves for text. The result therefore does not depend on how wide the column is
        // now, as long as the text rectangle is not squeezed to nothing.
        const int resto = o.rect.width() - estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, g_).width();
        const int margen = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g_) + 1);
        return int(std::ceil(QFontMetricsF(o.font).horizontalAdvance(o.text))) + margen + resto;
    }

private:
    Grilla* g_;
};

// A new grid has two rows and two columns with one fixed row, which the horizontal header
// displays. The delegate must stay a GrillaDelegado, because AnchoTexto casts to it without a
// check.
Grilla::Grilla(QWidget* padre) : QTableView(padre), modelo_(new GrillaModelo(this)) {
    modelo_->columnas.resize(2);
    modelo_->filas.resize(2);
    modelo_->filasFijas = 1;
    setModel(modelo_);
    setItemDelegate(new GrillaDelegado(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the style's minimum section size would override small row heights.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(altoFila_ / TwipsPorPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header is a separate widget, so its clicks do not reach mousePressEvent. The mouse
    // position is set before the signals so that a Click handler finds row 0 and the right column.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        mouseFila_ = 0;
        mouseCol_ = col;
        emit ClickEncabezado(col);
        emit Click();
    });
    // Keeps the remembered top row in step with scrolling. When no row lies at the top of the
    // viewport, rowAt gives -1 and the last known value stays.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        const int m = rowAt(0);
        if (m >= 0) topRow_ = FilaGrillaDe(m);
    });
    // A reset makes the header rebuild its sections, so widths, hidden columns and row heights
    // have to be applied again from the model.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { AplicarColumnas(); AplicarVisibilidad(); });
    connect(modelo_, &QAbstractItemModel::layoutChanged, this, [this] { AplicarVisibilidad(); });
    connect(modelo_, &QAbstractItemModel::columnsInserted, this, [this] { AplicarColumnas(); });
    // Un título nuevo puede pedir más ancho.
    connect(modelo_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int primera, int ultima) {
        if (o != Qt::Horizontal) return;
        for (int c = std::max(0, primera); c <= ultima && c < Cols(); ++c) AplicarAncho(c);
    });
    AplicarColumnas();
}

Grilla::~Grilla() = default;

// ---------------------------------------------------------------- filas del modelo
int Grilla::FilaModelo(int fila) const {
    const int m = fila - modelo_->Cabecera();
    return (m < 0 || m >= modelo_->FilasVista()) ? -1 : m;
}

int Grilla::FilaGrillaDe(int filaModelo) const { return filaModelo + modelo_->Cabecera(); }

// ---------------------------------------------------------------- estructura
int Grilla::Rows() const { return int(modelo_->filas.size()); }

void Grilla::SetRows(int n) {
    modelo_->CambiarFilas(n);
    // The current row is pulled back without LeaveCell or EnterCell. With no rows left it becomes
    // -1, which the cell accessors take as out of range.
    if (fila_ >= Rows()) fila_ = Rows() - 1;
    // Sin dibujar, la visibilidad de las filas la aplica SetRedraw(true) (una pasada menos sobre
    // todas las filas de una grilla grande).
    if (redraw_) AplicarVisibilidad();
}

int Grilla::Cols() const { return int(modelo_->columnas.size()); }

void Grilla::SetCols(int n) {
    modelo_->CambiarColumnas(n);
    if (col_ >= Cols()) col_ = std::max(0, Cols() - 1);
}

int Grilla::FixedRows() const { return modelo_->filasFijas; }

void Grilla::SetFixedRows(int n) {
    if (n == modelo_->filasFijas) return;
    // Rows are added first so that the fixed rows always exist: asking for 3 in a grid of 2 rows
    // makes it 3 rows long.
    if (n > Rows()) SetRows(n);
    modelo_->CambiarFijas(n, modelo_->colsFijas);
    horizontalHeader()->setVisible(n > 0);
}

int Grilla::FixedCols() const { return modelo_->colsFijas; }

void Grilla::SetFixedCols(int n) {
    if (n == modelo_->colsFijas) return;
    modelo_->colsFijas = std::max(0, n);
    modelo_->AvisarTodo();
}

// Splits a tab-separated row. Texts beyond the last column are dropped, and fewer texts than
// columns are accepted, since TextMatrix and SetTextMatrix allow for short rows.
QStringList Grilla::PartirTextos(const QString& textos) const {
    QStringList l = textos.split(QLatin1Char('\t'));
    if (l.size() > Cols()) l.erase(l.begin() + Cols(), l.end());
    return l;
}

void Grilla::AddItem(const QString& textos, int indice) { AgregarFila(PartirTextos(textos), indice); }

void Grilla::AgregarFila(const QStringList& textos, int indice) {
    QStringList l = textos;
    // Repeated here because callers may pass a list that did not go through PartirTextos.
    if (l.size() > Cols()) l.erase(l.begin() + Cols(), l.end());
    // A negative index, or one at or past the end, means append. Only an append made while drawing
    // is suspended passes true to InsertarFila; Confirmar, called by SetRedraw(true), settles it.
    // An insertion in the middle shifts later rows, so their heights and visibility are applied
    // again.
    const bool alFinal = indice < 0 || indice >= Rows();
    modelo_->InsertarFila(indice, std::move(l), !redraw_ && alFinal);
    if (!alFinal) AplicarVisibilidad();
}

void Grilla::RemoveItem(int fila) {
    if (fila < 0 || fila >= Rows()) return;
    modelo_->QuitarFila(fila);
    // Rows below the removed one move up by one, so the current row may now name a different
    // record. It is only corrected when it falls past the end.
    if (fila_ >= Rows()) fila_ = Rows() - 1;
    AplicarVisibilidad();
}

void Grilla::Clear() {
    // Only texts are emptied, header titles included. Rows, formats, heights, row data and tree
    // levels stay.
    modelo_->filas.ParaCadaEscrita([](size_t, GrillaFila& f) {
        for (auto& t : f.celdas) t.clear();
    });
    // The columns give back the width they had taken for values that are now gone.
    for (int c = 0; c < Cols(); ++c) OlvidarAnchoValor(c);
    modelo_->AvisarTodo();
}

// ---------------------------------------------------------------- contenido
QString Grilla::TextMatrix(int fila, int col) const {
    if (fila < 0 || fila >= Rows() || col < 0 || col >= Cols()) return QString();
    return modelo_->filas.Leer(size_t(fila)).Texto(col);
}

// Stores the raw text, growing a short row with empty cells up to the column. A position out of
// range is ignored. CellChanged is sent only for non-fixed rows, when the text really differs and
// avisarEscrituras_ is on; suspending the drawing does not silence it.
void Grilla::SetTextMatrix(int fila, int col, const QString& texto) {
    if (fila < 0 || fila >= Rows() || col < 0 || col >= Cols()) return;
    auto& celdas = modelo_->filas.Escribir(size_t(fila)).celdas;
    while (celdas.size() <= col) celdas.append(QString());
    const bool cambia = celdas[col] != texto;
    celdas[col] = texto;
    // El ancho que la columna tomó por un importe dibujado se vuelve a medir: si ese importe ya no
    // está, la columna vuelve a su ancho (una cifra enorme que se corrigió no la deja ancha para siempre).
    if (cambia) OlvidarAnchoValor(col);
    if (redraw_) modelo_->AvisarCelda(fila, col);
    if (avisarEscrituras_ && cambia && fila >= FixedRows()) emit CellChanged(fila, col);
}

QString Grilla::Text() const { return TextMatrix(fila_, col_); }
void Grilla::SetText(const QString& texto) { SetTextMatrix(fila_, col_, texto); }

QVariant Grilla::RowData(int fila) const {
    if (fila < 0 || fila >= Rows()) return {};
    return modelo_->filas.Leer(size_t(fila)).dato;
}

void Grilla::SetRowData(int fila, const QVariant& v) {
    if (fila < 0 || fila >= Rows()) return;
    modelo_->filas.Escribir(size_t(fila)).dato = v;
}

QString Grilla::ColKey(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].clave : QString(); }
void Grilla::SetColKey(int col, const QString& clave) { if (col >= 0 && col < Cols()) modelo_->columnas[size_t(col)].clave = clave; }

// Keys are compared without regard to case and the first match wins, so a duplicate key on a later
// column is not found. Callers must handle -1.
int Grilla::ColIndex(const QString& clave) const {
    for (int c = 0; c < Cols(); ++c)
        if (modelo_->columnas[size_t(c)].clave.compare(clave, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QVariant Grilla::ColData(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].dato : QVariant(); }
void Grilla::SetColData(int col, const QVariant& v) { if (col >= 0 && col < Cols()) modelo_->columnas[size_t(col)].dato = v; }

// ---------------------------------------------------------------- posición
void Grilla::MoverActual(int fila, int col, bool avisar) {
    const bool cambia = fila != fila_ || col != col_;
    if (cambia && avisar) emit LeaveCell();
    fila_ = fila;
    col_ = col;
    filaSel_ = fila;
    colSel_ = col;
    if (cambia && avisar) {
        emit EnterCell();
        emit RowColChange();
    }
}

void Grilla::SetRow(int fila) {
    // Row -1 is accepted and means no current row.
    if (fila < -1 || fila >= Rows()) return;
    const int m = FilaModelo(fila);
    MoverActual(fila, col_, true);
    // While this flag is set, currentChanged does not call MoverActual, which has already run;
    // otherwise the view's own notification would be taken as a user move.
    moviendo_ = true;
    // A header row or -1 has no view index, so the view's current index is cleared while fila_
    // keeps the value asked for.
    if (m >= 0 && col_ < Cols()) setCurrentIndex(modelo_->index(m, col_));
    else if (selectionModel()) selectionModel()->clearCurrentIndex();
    moviendo_ = false;
}

void Grilla::SetCol(int col) {
    if (col < 0 || col >= Cols()) return;
    MoverActual(fila_, col, true);
    const int m = FilaModelo(fila_);
    moviendo_ = true;
    if (m >= 0) {
        // With selection by row, changing the column must not disturb the selected rows, so only
        // the current index moves.
        if (modoSel_ == SeleccionPorFila) selectionModel()->setCurrentIndex(modelo_->index(m, col), QItemSelectionModel::NoUpdate);
        else setCurrentIndex(modelo_->index(m, col));
    }
    moviendo_ = false;
}

// Asks the view for the row really at the top, and falls back on the remembered one when the grid
// is hidden, has no height or shows no row there.
int Grilla::TopRow() const {
    if (isVisible() && viewport()->height() > 0) {
        const int m = rowAt(0);
        if (m >= 0) return FilaGrillaDe(m);
    }
    return topRow_;
}

void Grilla::SetTopRow(int fila) {
    if (fila < 0 || fila >= Rows()) return;
    topRow_ = fila;
    const int m = FilaModelo(fila);
    if (m >= 0 && Cols() > 0) {
        // Scrolling targets the leftmost visible column, since aiming at column 0 would also throw
        // the view back to the left.
        const int c = std::max(0, columnAt(0));
        scrollTo(modelo_->index(m, c), QAbstractItemView::PositionAtTop);
    }
    // Set again because scrollTo can fire the scroll bar's slot, which stores the row really on
    // top. Near the end of the grid that may be an earlier row than the one asked for.
    topRow_ = fila;
}

// Selects a block from the current cell to the opposite corner, whichever way it runs. A negative
// corner falls back on the cell itself.
void Grilla::Select(int fila, int col, int filaSel, int colSel) {
    if (filaSel < 0) filaSel = fila;
    if (colSel < 0) colSel = col;
    SetRow(fila);
    SetCol(col);
    // Assigned after SetRow and SetCol because both collapse the selection to the current cell.
    filaSel_ = filaSel;
    colSel_ = colSel;
    const int m1 = FilaModelo(std::min(fila, filaSel));
    const int m2 = FilaModelo(std::max(fila, filaSel));
    // A block that touches a header row has no view index for that end. The stored corners still
    // change, but the view's selection is left as SetRow and SetCol set it.
    if (m1 >= 0 && m2 >= 0 && selectionModel()) {
        QItemSelection sel(modelo_->index(m1, std::min(col, colSel)), modelo_->index(m2, std::max(col, colSel)));
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    }
    emit SelChange();
}

int Grilla::FilasVisibles() const {
    // Row 1 serves as the sample height when there are fixed rows, so the header's height does not
    // distort the count. An AltoTwips() of 6000 with rows of 300 gives 20; a partial row is not
    // counted.
    const int alto = RowHeight(FixedRows() > 0 ? std::min(1, Rows() - 1) : 0);
    if (alto <= 0) return 0;
    int disponible = AltoTwips();
    return disponible / alto;
}

// Searches the stored text, not the formatted one, and skips fixed rows even if desde points at
// them. Without completo a cell matches when it starts with the text: "12" finds "125" but not
// "312".
int Grilla::FindRow(const QString& texto, int desde, int col, bool mayusculas, bool completo) const {
    if (col < 0 || col >= Cols()) return -1;
    const Qt::CaseSensitivity cs = mayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int f = std::max(desde, FixedRows()); f < Rows(); ++f) {
        const QString t = TextMatrix(f, col);
        if (completo ? t.compare(texto, cs) == 0 : t.startsWith(texto, cs)) return f;
    }
    return -1;
}

// ---------------------------------------------------------------- medidas
int Grilla::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    // The stored width in twips, which may be less than the one drawn: AplicarAncho widens a
    // column for its title, its values or the window.
    return modelo_->columnas[size_t(col)].ancho;
}

void Grilla::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    auto& c = modelo_->columnas[size_t(col)];
    c.ancho = std::max(0, twips);
    // Marks the width as set explicitly, which AnchoDado reports.
    c.anchoDado = true;
    // Width 0 hides the column as well, whatever its own hidden flag says, and a later positive
    // width shows it again unless that flag is set.
    QTableView::setColumnHidden(col, c.oculta || c.ancho == 0);
    AplicarAncho(col);
}

bool Grilla::AnchoDado(int col) const { return col >= 0 && col < Cols() && modelo_->columnas[size_t(col)].anchoDado; }

// The stored height has three meanings: negative is the default height, 0 is a hidden row,
// positive is a height of its own in twips. For a header row at the default, the header's real
// height counts when it is greater.
int Grilla::RowHeight(int fila) const {
    if (fila < 0 || fila >= Rows()) return 0;
    const int a = modelo_->filas.Leer(size_t(fila)).alto;
    if (a >= 0) return a;
    if (fila == 0 && FixedRows() > 0 && horizontalHeader()->isVisible())
        return std::max(altoFila_, horizontalHeader()->height() * TwipsPorPixel);
    return altoFila_;
}

void Grilla::SetRowHeight(int fila, int twips) {
    if (fila < 0 || fila >= Rows()) return;
    // Cleared so that the next AplicarVisibilidad walks the rows instead of assuming they all have
    // the default height.
    if (fila >= modelo_->Cabecera()) vistaUniforme_ = false;
    modelo_->filas.Escribir(size_t(fila)).alto = twips < 0 ? -1 : twips;
    AplicarAltoFila(fila);
}

bool Grilla::ColHidden(int col) const {
    if (col < 0 || col >= Cols()) return false;
    return modelo_->columnas[size_t(col)].oculta;
}

void Grilla::SetColHidden(int col, bool oculta) {
    if (col < 0 || col >= Cols()) return;
    auto& c = modelo_->columnas[size_t(col)];
    // The width is kept while hidden, so showing the column restores it. A column of width 0 stays
    // hidden even with the flag off.
    c.oculta = oculta;
    QTableView::setColumnHidden(col, c.oculta || c.ancho == 0);
    if (!oculta) AplicarAncho(col);
}

bool Grilla::RowHidden(int fila) const {
    if (fila < 0 || fila >= Rows()) return false;
    return modelo_->filas.Leer(size_t(fila)).alto == 0;
}

void Grilla::SetRowHidden(int fila, bool oculta) {
    if (fila < 0 || fila >= Rows()) return;
    if (fila >= modelo_->Cabecera()) vistaUniforme_ = false;
    // Hiding is stored as height 0 and overwrites any height of its own, so a row shown again
    // returns to the default height. Showing a row that was not hidden leaves its height alone.
    if (oculta) modelo_->filas.Escribir(size_t(fila)).alto = 0;
    else if (modelo_->filas.Leer(size_t(fila)).alto == 0) modelo_->filas.Escribir(size_t(fila)).alto = -1;
    AplicarAltoFila(fila);
}

void Grilla::SetAnchoTwips(int twips) { resize(std::max(0, twips / TwipsPorPixel), height()); }
void Grilla::SetAltoTwips(int twips) { resize(width(), std::max(0, twips / TwipsPorPixel)); }

// Looks upwards for a closed ancestor. Each row with a lower level than the threshold is the next
// ancestor and lowers it. From a row of level 3 under an open node of level 2 and a closed one of
// level 1, the threshold goes 3, 2, and the level 1 node hides the row. Siblings and deeper rows
// are passed over.
bool Grilla::FilaVisibleArbol(int fila) const {
    if (!modelo_->hayArbol) return true;
    const int nivel = modelo_->filas.Leer(size_t(fila)).nivel;
    int umbral = nivel;
    for (int f = fila - 1; f >= FixedRows(); --f) {
        const auto& p = modelo_->filas.Leer(size_t(f));
        if (p.nivel < umbral) {
            if (p.nodo && p.cerrada) return false;
            umbral = p.nivel;
            if (umbral <= 0) break;
        }
    }
    return true;
}

void Grilla::AplicarAltoFila(int fila) {
    // Con el dibujo suspendido, la vista se pone al día una sola vez al reanudarlo.
    if (!redraw_) return;
    // Rows up to Cabecera() are drawn by the header widget, not by the view. Their height is
    // applied to that widget, and height 0 hides it.
    if (fila < modelo_->Cabecera()) {
        const int a = modelo_->filas.Leer(size_t(fila)).alto;
        horizontalHeader()->setVisible(a != 0 && FixedRows() > 0);
        if (a > 0) horizontalHeader()->setFixedHeight(a / TwipsPorPixel);
        return;
    }
    const int m = FilaModelo(fila);
    if (m < 0) return;
    const auto& f = modelo_->filas.Leer(size_t(fila));
    const bool oculta = f.alto == 0 || !FilaVisibleArbol(fila);
    // Compared first because hiding or showing a row makes the view lay out again, even when
    // nothing changes.
    if (isRowHidden(m) != oculta) QTableView::setRowHidden(m, oculta);
    if (f.alto > 0) verticalHeader()->resizeSection(m, f.alto / TwipsPorPixel);
}

// Brings row heights and hidden rows of the whole view into line with the model. It walks down
// once, whereas calling FilaVisibleArbol for each row would search upwards again every time.
void Grilla::AplicarVisibilidad() {
    const int cab = modelo_->Cabecera();
    const int n = modelo_->FilasVista();
    if (cab > 0 && !modelo_->filas.empty()) AplicarAltoFila(0);
    // Sin árbol y sin ninguna fila de datos oculta ni con alto propio desde el último recorrido, la
    // vista ya las muestra todas con el alto de omisión (también las que se agregaron después).
    if (vistaUniforme_ && !modelo_->hayArbol) return;
    const int defecto = altoFila_ / TwipsPorPixel;
    bool uniforme = !modelo_->hayArbol;
    // Un solo recorrido: el árbol se resuelve con el nivel del nodo cerrado que tapa las filas.
    int umbral = INT_MAX;
    for (int m = 0; m < n; ++m) {
        const int f = m + cab;
        const auto& fila = modelo_->filas.Leer(size_t(f));
        bool tapada = false;
        if (modelo_->hayArbol && f >= FixedRows()) {
            // After a closed node of level 1, rows of level 2 and 3 are covered; the next row of
            // level 1 lifts the cover and may set a new one if it is a closed node itself. Closed
            // nodes inside a covered branch need no attention.
            if (umbral != INT_MAX && fila.nivel > umbral) tapada = true;
            else {
                umbral = INT_MAX;
                if (fila.nodo && fila.cerrada) umbral = fila.nivel;
            }
        }
        const bool oculta = fila.alto == 0 || tapada;
        // One row that is hidden or has its own height is enough to make the view non-uniform, and
        // then the next call has to walk the rows again.
        uniforme = uniforme && fila.alto < 0;
        if (isRowHidden(m) != oculta) QTableView::setRowHidden(m, oculta);
        if (fila.alto > 0) verticalHeader()->resizeSection(m, fila.alto / TwipsPorPixel);
        else if (!oculta && verticalHeader()->sectionSize(m) != defecto && fila.alto < 0)
            verticalHeader()->resizeSection(m, defecto);
    }
    // Remembered only after a full walk. It stays false while there is a tree, because collapsing
    // changes visibility without changing heights.
    vistaUniforme_ = uniforme;
}

void Grilla::AplicarColumnas() {
    // The header shows only if there are fixed rows and row 0 is not hidden, that is, its height
    // is not 0.
    horizontalHeader()->setVisible(FixedRows() > 0 && !(Rows() > 0 && modelo_->filas.Leer(0).alto == 0));
    for (int c = 0; c < Cols(); ++c) {
        const auto& col = modelo_->columnas[size_t(c)];
        const bool oculta = col.oculta || col.ancho == 0;
        if (isColumnHidden(c) != oculta) QTableView::setColumnHidden(c, oculta);
        AplicarAncho(c);
    }
}

int Grilla::AnchoTitulo(int col) const {
    // Cada renglón de un título de varios.
    if (col < 0 || col >= Cols() || FixedRows() <= 0 || horizontalHeader()->isHidden()) return 0;
    const QString titulo = modelo_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    if (titulo.trimmed().isEmpty()) return 0;
    // The title is measured in the column's own header font when the model gives one, as a bold
    // title needs more room than the header's general font suggests.
    QFont letra = horizontalHeader()->font();
    const QVariant propia = modelo_->headerData(col, Qt::Horizontal, Qt::FontRole);
    if (propia.canConvert<QFont>()) letra = propia.value<QFont>();
    const QFontMetrics m(letra);
    int texto = 0;
    for (const QString& r : titulo.split(QLatin1Char('\n'))) texto = std::max(texto, m.horizontalAdvance(r));
    // Header margins on both sides plus 4 pixels of slack, in pixels and not twips.
    return texto + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
}

int Grilla::AnchoTexto(int fila, int col) const {
    const int m = FilaModelo(fila);
    if (m < 0 || col < 0 || col >= Cols()) return 0;
    QStyleOptionViewItem o;
    initViewItemOption(&o);
    // The option needs a plausible cell rectangle, because Necesario works out the space of the
    // checkbox and picture by subtracting from its width. Both sides are at least 1 pixel.
    o.rect = QRect(0, 0, std::max(1, columnWidth(col) - LineaGrilla()), std::max(1, rowHeight(m)));
    return static_cast<const GrillaDelegado*>(itemDelegate())->Necesario(o, modelo_->index(m, col));
}

bool Grilla::SeMuestraEntero(const QString& texto) {
    // Importes, números, fechas (con su hora) y códigos de cifras ("0001-00000123", "20-12345678-9").
    static const QRegularExpression valor(QStringLiteral(
        "^[-(]?\\$?\\s?-?[0-9][0-9.,/:-]*(?: [0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?)?\\)?%?$"));
    return !texto.isEmpty() && valor.match(texto).hasMatch();
}

// Computes the real width in pixels from the given twips. The given width is a minimum: sharing
// spare room, the title and the drawn values can only increase it.
void Grilla::AplicarAncho(int col) {
    if (col < 0 || col >= Cols()) return;
    const auto& c = modelo_->columnas[size_t(col)];
    // A column of width 0 is hidden, and giving it a pixel width here would serve nothing.
    if (c.ancho <= 0) return;
    int px = std::max(1, c.ancho / TwipsPorPixel);
    if (conLaVentana_ && !c.oculta) {
        // Lo que sobra del ancho visible se reparte en proporción a los anchos dados.
        int dados = 0;
        for (const auto& otra : modelo_->columnas)
            if (!otra.oculta && otra.ancho > 0) dados += std::max(1, otra.ancho / TwipsPorPixel);
        const int visible = viewport()->width();
        // Columns of 100 and 300 pixels in a viewport of 800 become 200 and 600. Nothing shrinks
        // when the columns already exceed the viewport. The 64-bit product avoids overflow, and
        // the division rounds down, so a few pixels may be left over.
        if (dados > 0 && visible > dados) px = int(qint64(px) * visible / dados);
    }
    // Columns given less than 150 twips keep their narrow width: neither a title nor a value
    // widens them.
    if (c.ancho >= 150) {
        px = std::max(px, AnchoTitulo(col));
        if (size_t(col) < anchoValores_.size()) px = std::max(px, anchoValores_[size_t(col)]);
    }
    // Setting an equal width would still cost a call into the header, and this runs for every
    // column on each resize.
    if (columnWidth(col) != px) setColumnWidth(col, px);
}

void Grilla::SetAnchoConLaVentana(bool ensanchar) {
    if (conLaVentana_ == ensanchar) return;
    conLaVentana_ = ensanchar;
    AplicarColumnas();
}

bool Grilla::viewportEvent(QEvent* e) {
    // El ancho visible cambia con la ventana y con la barra de desplazamiento vertical.
    if (e->type() == QEvent::Resize && conLaVentana_) {
        // The base class goes first so that the viewport's new size is in place when the columns
        // are shared out.
        const bool r = QTableView::viewportEvent(e);
        AplicarColumnas();
        return r;
    }
    if (e->type() == QEvent::ToolTip) {
        // La ayuda de una celda cortada: su texto entero.
        auto* ayuda = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(ayuda->pos());
        const int fila = i.isValid() ? FilaGrillaDe(i.row()) : -1;
        const QString texto = i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
        // The tooltip appears only when the text needs more than the column offers, less the grid
        // line. Passing the cell's rectangle makes Qt hide it as soon as the pointer leaves that
        // cell.
        if (!texto.isEmpty() && AnchoTexto(fila, i.column()) > columnWidth(i.column()) - LineaGrilla()) {
            QToolTip::showText(ayuda->globalPos(), texto, viewport(), visualRect(i));
            return true;
        }
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QTableView::viewportEvent(e);
}

// Zero means that no value asks for extra width. The next paint measures the visible values again
// and widens the column if one still needs it.
void Grilla::OlvidarAnchoValor(int col) {
    if (col < 0 || size_t(col) >= anchoValores_.size() || anchoValores_[size_t(col)] == 0) return;
    anchoValores_[size_t(col)] = 0;
    AplicarAncho(col);
}

void Grilla::AnchoParaValor(int col, int pixeles) {
    if (col < 0 || col >= Cols()) return;
    if (anchoValores_.size() < size_t(Cols())) anchoValores_.resize(size_t(Cols()), 0);
    // Only a greater width is recorded, so the column does not shrink and grow as rows scroll
    // past. OlvidarAnchoValor is what lowers it.
    if (pixeles <= anchoValores_[size_t(col)]) return;
    anchoValores_[size_t(col)] = pixeles;
    // Fuera del dibujo: el ancho cambia después de esta pasada.
    if (anchosPendientes_) return;
    anchosPendientes_ = true;
    // The grid is the timer's context, so nothing runs if it is destroyed first. Both limits are
    // tested in the loop because columns may have been removed since the request.
    QTimer::singleShot(0, this, [this] {
        anchosPendientes_ = false;
        for (int c = 0; c < Cols() && size_t(c) < anchoValores_.size(); ++c)
            if (anchoValores_[size_t(c)] > 0) AplicarAncho(c);
    });
}

// ---------------------------------------------------------------- formato de columnas
QString Grilla::ColFormat(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].formato : QString(); }

void Grilla::SetColFormat(int col, const QString& formato) {
    if (col < 0 || col >= Cols()) return;
    modelo_->columnas[size_t(col)].formato = formato;
    // With drawing suspended the notice is left out, as SetRedraw(true) announces the whole model
    // anyway. The setters of alignment and data type below follow the same rule.
    if (redraw_) modelo_->AvisarTodo();
}

int Grilla::ColAlignment(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].alineacion : General; }

void Grilla::SetColAlignment(int col, int alineacion) {
    if (col < 0 || col >= Cols()) return;
    modelo_->columnas[size_t(col)].alineacion = alineacion;
    if (redraw_) modelo_->AvisarTodo();
}

int Grilla::FixedAlignment(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].alineacionFija : -1; }

void Grilla::SetFixedAlignment(int col, int alineacion) {
    if (col < 0 || col >= Cols()) return;
    modelo_->columnas[size_t(col)].alineacionFija = alineacion;
    modelo_->AvisarEncabezado();
}

int Grilla::ColDataType(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].tipo : Texto; }

void Grilla::SetColDataType(int col, int tipo) {
    if (col < 0 || col >= Cols()) return;
    modelo_->columnas[size_t(col)].tipo = tipo;
    if (redraw_) modelo_->AvisarTodo();
}

// The entries are separated by "|", as createEditor splits them. A non-empty list turns the cell
// editor into a drop-down.
QString Grilla::ColComboList(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].combo : QString(); }
void Grilla::SetColComboList(int col, const QString& lista) { if (col >= 0 && col < Cols()) modelo_->columnas[size_t(col)].combo = lista; }

QString Grilla::ColEditMask(int col) const { return col >= 0 && col < Cols() ? modelo_->columnas[size_t(col)].mascara : QString(); }
void Grilla::SetColEditMask(int col, const QString& mascara) { if (col >= 0 && col < Cols()) modelo_->columnas[size_t(col)].mascara = mascara; }

QString Grilla::TextoMostrado(int fila, int col) const {
    // Fixed rows and columns hold titles, so the column format does not apply to them.
    if (fila < FixedRows() || col < FixedCols()) return TextMatrix(fila, col);
    return GrillaModelo::Formatear(TextMatrix(fila, col), ColFormat(col));
}

// ---------------------------------------------------------------- formato de celdas
namespace {
// Read-only access to a cell's own format. It gives null for a position out of range, and the
// readers below then answer with a default value.
const GrillaFormato* FormatoDe(const GrillaModelo* m, int fila, int col) {
    if (fila < 0 || fila >= int(m->filas.size()) || col < 0 || col >= int(m->columnas.size())) return nullptr;
    return m->filas.Leer(size_t(fila)).Formato(col);
}
}

// Opening shared by the cell setters: it leaves the calling method if the position is out of range
// and otherwise declares f, the cell's editable format. Since it expands to two statements with a
// return, it belongs only at the top level of a void method, and once per scope.
#define ERP_GRILLA_CELDA(fila, col) \
    if (fila < 0 || fila >= Rows() || col < 0 || col >= Cols()) return; \
    GrillaFormato& f = modelo_->filas.Escribir(size_t(fila)).FormatoEditable(col)

QColor Grilla::CellBackColor(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f ? f->fondo : QColor(); }
void Grilla::SetCellBackColor(int fila, int col, const QColor& c) { ERP_GRILLA_CELDA(fila, col); f.fondo = c; if (redraw_) modelo_->AvisarCelda(fila, col); }
QColor Grilla::CellForeColor(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f ? f->texto : QColor(); }
void Grilla::SetCellForeColor(int fila, int col, const QColor& c) { ERP_GRILLA_CELDA(fila, col); f.texto = c; if (redraw_) modelo_->AvisarCelda(fila, col); }
bool Grilla::CellFontBold(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f && f->negrita > 0; }
void Grilla::SetCellFontBold(int fila, int col, bool b) { ERP_GRILLA_CELDA(fila, col); f.negrita = b ? 1 : 0; if (redraw_) modelo_->AvisarCelda(fila, col); }
bool Grilla::CellFontItalic(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f && f->cursiva > 0; }
void Grilla::SetCellFontItalic(int fila, int col, bool b) { ERP_GRILLA_CELDA(fila, col); f.cursiva = b ? 1 : 0; if (redraw_) modelo_->AvisarCelda(fila, col); }
bool Grilla::CellFontUnderline(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f && f->subrayado > 0; }
void Grilla::SetCellFontUnderline(int fila, int col, bool b) { ERP_GRILLA_CELDA(fila, col); f.subrayado = b ? 1 : 0; if (redraw_) modelo_->AvisarCelda(fila, col); }
int Grilla::CellAlignment(int fila, int col) const {
    auto* f = FormatoDe(modelo_, fila, col);
    // A negative alignment in the cell means none of its own, and the column's applies.
    return f && f->alineacion >= 0 ? f->alineacion : ColAlignment(col);
}
void Grilla::SetCellAlignment(int fila, int col, int a) { ERP_GRILLA_CELDA(fila, col); f.alineacion = qint8(a); if (redraw_) modelo_->AvisarCelda(fila, col); }
QPixmap Grilla::CellPicture(int fila, int col) const { auto* f = FormatoDe(modelo_, fila, col); return f ? f->imagen : QPixmap(); }
void Grilla::SetCellPicture(int fila, int col, const QPixmap& p) { ERP_GRILLA_CELDA(fila, col); f.imagen = p; if (redraw_) modelo_->AvisarCelda(fila, col); }

bool Grilla::CellChecked(int fila, int col) const {
    auto* f = FormatoDe(modelo_, fila, col);
    // An explicit checkbox state takes precedence. Without one the text decides: "-1", "1" and
    // "true" in any case are checked, anything else is not.
    if (f && f->casilla >= 0) return f->casilla > 0;
    const QString t = TextMatrix(fila, col).trimmed();
    return t == QLatin1String("-1") || t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void Grilla::SetCellChecked(int fila, int col, bool marcada) {
    if (ColDataType(col) == Booleano) {
        // In a boolean column the state is the cell's text, so it goes through SetTextMatrix and
        // can raise CellChanged. In other columns it is only format and raises nothing.
        SetTextMatrix(fila, col, marcada ? QStringLiteral("-1") : QStringLiteral("0"));
        return;
    }
    ERP_GRILLA_CELDA(fila, col);
    f.casilla = marcada ? 1 : 0;
    if (redraw_) modelo_->AvisarCelda(fila, col);
}

#undef ERP_GRILLA_CELDA

// The corners may come in any order and both are included. Cells outside the grid are skipped by
// SetCellBackColor, so a range that is too large does no harm beyond the time spent.
void Grilla::SetRangoBackColor(int f1, int c1, int f2, int c2, const QColor& c) {
    for (int f = std::min(f1, f2); f <= std::max(f1, f2); ++f)
        for (int k = std::min(c1, c2); k <= std::max(c1, c2); ++k) SetCellBackColor(f, k, c);
}
void Grilla::SetRangoForeColor(int f1, int c1, int f2, int c2, const QColor& c) {
    for (int f = std::min(f1, f2); f <= std::max(f1, f2); ++f)
        for (int k = std::min(c1, c2); k <= std::max(c1, c2); ++k) SetCellForeColor(f, k, c);
}
void Grilla::SetRangoFontBold(int f1, int c1, int f2, int c2, bool b) {
    for (int f = std::min(f1, f2); f <= std::max(f1, f2); ++f)
        for (int k = std::min(c1, c2); k <= std::max(c1, c2); ++k) SetCellFontBold(f, k, b);
}

QColor Grilla::BackColorSel() const { return palette().color(QPalette::Highlight); }
void Grilla::SetBackColorSel(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Highlight, c);
    p.setColor(QPalette::Inactive, QPalette::Highlight, c);
    setPalette(p);
}
QColor Grilla::ForeColorSel() const { return palette().color(QPalette::HighlightedText); }
void Grilla::SetForeColorSel(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, c);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, c);
    setPalette(p);
}
QColor Grilla::BackColorFixed() const { return modelo_->colorFijo; }
void Grilla::SetBackColorFixed(const QColor& c) { modelo_->colorFijo = c; modelo_->AvisarTodo(); }

int Grilla::FontSize() const { return font().pointSize(); }

void Grilla::SetFontSize(int puntos) {
    if (puntos <= 0) return;
    QFont f = font();
    f.setPointSize(puntos);
    setFont(f);
    horizontalHeader()->setFont(f);
    // Text height plus 4 pixels: a font 16 pixels high asks for rows of 20.
    const int px = QFontMetrics(f).height() + 4;
    if (px * TwipsPorPixel > altoFila_) vistaUniforme_ = false;   // el próximo recorrido lleva las filas al alto nuevo
    // The default height only grows. Going back to a smaller font leaves the rows as tall as the
    // largest one needed.
    altoFila_ = std::max(altoFila_, px * TwipsPorPixel);
    verticalHeader()->setDefaultSectionSize(altoFila_ / TwipsPorPixel);
    // Los títulos con la letra nueva.
    for (int c = 0; c < Cols(); ++c) AplicarAncho(c);
}

// ---------------------------------------------------------------- árbol
int Grilla::RowOutlineLevel(int fila) const { return fila >= 0 && fila < Rows() ? modelo_->filas.Leer(size_t(fila)).nivel : 0; }

void Grilla::SetRowOutlineLevel(int fila, int nivel) {
    if (fila < 0 || fila >= Rows()) return;
    modelo_->filas.Escribir(size_t(fila)).nivel = qint16(nivel);
    // Any level given, even 0, turns the tree on, and from then on AplicarVisibilidad walks the
    // rows on each call. Suspend the drawing when setting levels on many rows.
    modelo_->hayArbol = true;
    if (redraw_) { modelo_->AvisarFila(fila); AplicarVisibilidad(); }
}

bool Grilla::IsSubtotal(int fila) const { return fila >= 0 && fila < Rows() && modelo_->filas.Leer(size_t(fila)).nodo; }

void Grilla::SetIsSubtotal(int fila, bool nodo) {
    if (fila < 0 || fila >= Rows()) return;
    modelo_->filas.Escribir(size_t(fila)).nodo = nodo;
    modelo_->hayArbol = true;
    if (redraw_) modelo_->AvisarFila(fila);
}

bool Grilla::IsCollapsed(int fila) const { return fila >= 0 && fila < Rows() && modelo_->filas.Leer(size_t(fila)).cerrada; }

void Grilla::SetIsCollapsed(int fila, bool cerrada) {
    if (fila < 0 || fila >= Rows()) return;
    // Without a change nothing is sent, so a handler of AfterCollapse that sets the same state
    // again does not loop. The signal does go out while drawing is suspended.
    if (modelo_->filas.Leer(size_t(fila)).cerrada == cerrada) return;
    auto& f = modelo_->filas.Escribir(size_t(fila));
    f.cerrada = cerrada;
    modelo_->hayArbol = true;
    if (redraw_) { modelo_->AvisarFila(fila); AplicarVisibilidad(); }
    emit AfterCollapse(fila, cerrada);
}

void Grilla::Outline(int nivel) {
    const size_t fijas = size_t(std::max(0, FixedRows()));
    modelo_->filas.ParaCadaEscrita([fijas, nivel](size_t f, GrillaFila& fila) {
        // With nivel 2, nodes of level 1 are opened and nodes of level 2 or deeper are closed.
        // Fixed rows and rows that are not nodes keep their state, and AfterCollapse is not sent.
        if (f >= fijas && fila.nodo) fila.cerrada = fila.nivel >= nivel;
    });
    modelo_->hayArbol = true;
    modelo_->AvisarTodo();
    AplicarVisibilidad();
}

void Grilla::SetOutlineCol(int col) { colArbol_ = col; modelo_->AvisarTodo(); }

// ---------------------------------------------------------------- orden
void Grilla::Sort(int col, int orden) {
    modelo_->Ordenar(col, orden);
}

// ---------------------------------------------------------------- edición
void Grilla::AplicarEditable() {
    if (editable_ == NoEditable) setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (editable_ == EditaTeclado)
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    else
        setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                        | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
}

void Grilla::SetEditable(int modo) {
    editable_ = modo;
    AplicarEditable();
}

void Grilla::SetSelectionMode(int modo) {
    modoSel_ = modo;
    if (modo == SeleccionPorFila) setSelectionBehavior(QAbstractItemView::SelectRows);
    else if (modo == SeleccionPorColumna) setSelectionBehavior(QAbstractItemView::SelectColumns);
    else setSelectionBehavior(QAbstractItemView::SelectItems);
}

void Grilla::SetRedraw(bool dibujar) {
    // The state is a flag, not a counter: one SetRedraw(true) ends the suspension however many
    // times it was requested.
    if (dibujar == redraw_) return;
    // Changed before the calls below, because AplicarAltoFila does nothing while redraw_ is false.
    redraw_ = dibujar;
    if (dibujar) {
        // The model comes first: rows appended during the suspension must be settled before the
        // view can be given their heights and visibility. Painting is enabled last, so the
        // intermediate states are not seen.
        modelo_->Confirmar();
        AplicarColumnas();
        AplicarVisibilidad();
        modelo_->AvisarTodo();
        setUpdatesEnabled(true);
        viewport()->update();
    } else {
        setUpdatesEnabled(false);
    }
}

bool Grilla::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
    // Qt also calls this for triggers that are not enabled, and no editor opens then, so
    // BeforeEdit is sent only when editing could really start. An edit requested from code arrives
    // as AllEditTriggers and skips the signal.
    if (disparo == QAbstractItemView::AllEditTriggers || !(editTriggers() & disparo) || !indice.isValid()
        || !(modelo_->flags(indice) & Qt::ItemIsEditable))
        return QTableView::edit(indice, disparo, evento);
    bool cancelar = false;
    emit BeforeEdit(FilaGrillaDe(indice.row()), indice.column(), cancelar);
    if (cancelar) return false;
    return QTableView::edit(indice, disparo, evento);
}

void Grilla::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    // Only moves made by the user through the view get past this point; those of SetRow and SetCol
    // have already updated the position.
    if (moviendo_ || !actual.isValid()) return;
    MoverActual(FilaGrillaDe(actual.row()), actual.column(), true);
}

namespace {
int CodigoTecla(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Space: return 32;
    default:
        // F1 is 112, so F5 gives 116.
        if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) return 112 + (e->key() - Qt::Key_F1);
        // Qt's letter codes are the capitals, so the A key gives 65 with or without Shift.
        if (e->key() >= 0x20 && e->key() <= 0x7E) return e->key();
        return 0;
    }
}
}

void Grilla::keyPressEvent(QKeyEvent* e) {
    int codigo = CodigoTecla(e);
    if (codigo != 0) {
        // The modifiers are added as bits: Shift 1, Ctrl 2, Alt 4, so Shift with Ctrl is 3.
        int shift = 0;
        if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (e->modifiers() & Qt::ControlModifier) shift |= 2;
        if (e->modifiers() & Qt::AltModifier) shift |= 4;
        emit KeyDown(codigo, shift);
        // The handler receives the code by reference, and setting it to 0 stops the key here:
        // KeyPress is not sent and the view does not move or edit. Any other change is ignored, as
        // the view gets the original event.
        if (codigo == 0) { e->accept(); return; }
    }
    // KeyPress carries the character and KeyDown the key: typing a small "a" sends 65 and then 97.
    // Arrows and function keys have no printable text and send only KeyDown.
    int ascii = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ascii = 13;
    else if (e->key() == Qt::Key_Escape) ascii = 27;
    else if (e->key() == Qt::Key_Backspace) ascii = 8;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint()) ascii = e->text().at(0).unicode();
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) { e->accept(); return; }
    }
    QTableView::keyPressEvent(e);
}

void Grilla::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int m = rowAt(p.y());
    // Stored before the base class runs, so handlers triggered by the change of cell already see
    // where the mouse is. Below the last row it is -1.
    mouseFila_ = m >= 0 ? FilaGrillaDe(m) : -1;
    mouseCol_ = columnAt(p.x());
    // Un clic en la marca de un nodo lo abre o lo cierra.
    if (modelo_->hayArbol && mouseFila_ >= FixedRows() && mouseCol_ == colArbol_ && IsSubtotal(mouseFila_)) {
        const int nivel = std::max(0, RowOutlineLevel(mouseFila_) - 1);
        const int x = p.x() - columnViewportPosition(mouseCol_);
        // The sensitive area runs from the column's left edge to just past the mark, and grows
        // with the indent. For level 3, nivel is 2 and the area is 8 blanks plus 14 pixels wide.
        if (x < (nivel * 3 + 2) * fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 14)
            SetIsCollapsed(mouseFila_, !IsCollapsed(mouseFila_));
    }
    QTableView::mousePressEvent(e);
}

void Grilla::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    // Sent after the base class has finished with the release. In a double click Qt delivers
    // press, release, double click and release, so handlers see Click, DblClick and Click.
    emit Click();
}

void Grilla::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    emit DblClick();
}

// ---------------------------------------------------------------- salida
void Grilla::GuardarTexto(const QString& archivo, QChar separador) const {
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("No se pudo escribir el archivo %1").arg(archivo).toStdString());
    QTextStream s(&f);
    // Writes the stored texts without column formats, fixed and hidden rows and columns included.
    for (int r = 0; r < Rows(); ++r) {
        QStringList celdas;
        for (int c = 0; c < Cols(); ++c) {
            QString t = TextMatrix(r, c);
            if (t.contains(separador) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))) {
                // Inner quotes are doubled before the outer ones are added, otherwise those would
                // be doubled as well. A cell 5" is written as "5""".
                t.replace(QLatin1String("\""), QLatin1String("\"\""));
                t = QLatin1Char('"') + t + QLatin1Char('"');
            }
            celdas << t;
        }
        s << celdas.join(separador) << '\n';
    }
}

void Grilla::Imprimir(QPrinter& impresora) const {
    QPainter p(&impresora);
    if (!p.isActive()) throw std::runtime_error("No se pudo iniciar la impresión");
    p.setFont(font());
    // An inch has 1440 twips, so at 300 dots per inch a column of 1440 twips is 300 dots wide.
    const double escala = impresora.resolution() / 1440.0;   // twips -> puntos de la impresora
    const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    // The printed rows share one height, taken from row 1 or the only row, and never under 240
    // twips, which is 100 dots at 600 per inch.
    const int altoFila = std::max(1, int(std::max(RowHeight(std::min(1, Rows() - 1)), 240) * escala));
    int y = 0;
    auto imprimirFila = [&](int r) {
        int x = 0;
        for (int c = 0; c < Cols(); ++c) {
            if (ColHidden(c) || ColWidth(c) == 0) continue;
            const int ancho = int(ColWidth(c) * escala);
            const QRect celda(x, y, ancho, altoFila);
            p.drawRect(celda);
            // A text counts as a number if the numeric format alters it or if it already looks
            // like a plain amount. Such cells align right, except in fixed rows, which stay on the
            // left.
            const bool numero = GrillaModelo::Formatear(TextMatrix(r, c), QStringLiteral("0.####")) != TextMatrix(r, c)
                                || TextMatrix(r, c).contains(QRegularExpression(QStringLiteral("^-?[0-9,]+(\\.[0-9]+)?$")));
            p.drawText(celda.adjusted(2, 0, -2, 0), Qt::AlignVCenter | (numero && r >= FixedRows() ? Qt::AlignRight : Qt::AlignLeft),
                       TextoMostrado(r, c));
            x += ancho;
        }
        y += altoFila;
    };
    for (int r = 0; r < Rows(); ++r) {
        if (RowHidden(r)) continue;
        // The test on y keeps a row taller than the page from producing blank pages without end.
        if (y + altoFila > pagina.height() && y > 0) {
            impresora.newPage();
            y = 0;
            // The fixed rows are repeated at the top of a new page. The limit f < r keeps a fixed
            // row from being printed twice when the page breaks within the header itself.
            for (int f = 0; f < FixedRows() && f < r; ++f) imprimirFila(f);
        }
        imprimirFila(r);
    }
}
