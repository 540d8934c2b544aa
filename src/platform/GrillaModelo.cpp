/*
 * Holds the grid's rows and columns and answers the view's queries from them, turning stored text
 * into what is shown: number and date formats, tree marks, checkboxes, colours. Two row numberings
 * meet here: grid rows count the title row, view rows start after the Cabecera() rows, and the
 * code converts between them whenever it notifies the view. User edits arrive through setData,
 * where ValidateEdit handlers can change or cancel them before they are stored. Rows appended in
 * batch are stored first and announced later by Confirmar, so structural changes and sorting call
 * it before touching anything.
 */
#include "GrillaModelo.h"
#include "Grilla.h"
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QRegularExpression>
#include <algorithm>

// The null result means the cell has no format of its own, and callers then fall back to the
// column or the fixed-cell settings.
const GrillaFormato* GrillaFila::Formato(int col) const {
    if (!formatos) return nullptr;
    auto it = formatos->find(col);
    return it == formatos->end() ? nullptr : &it->second;
}

// Creates the map and the cell's entry on demand. Use Formato for reading, since merely calling
// this one leaves an entry behind.
GrillaFormato& GrillaFila::FormatoEditable(int col) {
    if (!formatos) formatos = std::make_unique<std::map<int, GrillaFormato>>();
    return (*formatos)[col];
}

GrillaModelo::GrillaModelo(Grilla* grilla) : QAbstractTableModel(grilla), g_(grilla) {}

// Zero under a valid parent because the table is flat. The count covers announced rows, so it can
// lag behind filas.size() while a batch is pending.
int GrillaModelo::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : std::max(0, FilasVista());
}

int GrillaModelo::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : int(columnas.size());
}

namespace {

// La letra de una celda con formato propio (negrita, cursiva, subrayado); nada sin formato.
QVariant FuenteCelda(const QFont& base, const GrillaFormato* fmt) {
    // A negative attribute means "not set". With none set, the empty QVariant leaves the view on
    // its own font.
    if (!fmt || (fmt->negrita < 0 && fmt->cursiva < 0 && fmt->subrayado < 0)) return {};
    QFont fuente = base;
    if (fmt->negrita >= 0) fuente.setBold(fmt->negrita);
    if (fmt->cursiva >= 0) fuente.setItalic(fmt->cursiva);
    if (fmt->subrayado >= 0) fuente.setUnderline(fmt->subrayado);
    return fuente;
}

// Codes 0 to 8 run top, centre, bottom within left, centre, right. Any other value, such as 9
// (General), is centred vertically and goes right for numbers, left for text.
Qt::Alignment AlineacionQt(int a, bool esNumero) {
    switch (a) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: return (esNumero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// Used for general alignment. It must end in a digit: "1,234.50" and ".5" match, "5." and
// "12/05/2024" do not.
bool PareceNumero(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?[0-9,]*\\.?[0-9]+\\s*$"));
    return !t.isEmpty() && re.match(t).hasMatch();
}

// Anything else, an empty text included, counts as unchecked. setData writes "-1" and "0", which
// this reads back.
bool TextoMarcado(const QString& t) {
    const QString s = t.trimmed();
    return s == QLatin1String("-1") || s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || s.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0;
}

// Redondea un número escrito en decimal (sin signo) a `dec` decimales, mitad hacia arriba.
void RedondearTexto(QString& entera, QString& fraccion, int dec) {
    // Nothing to round: zeros are added up to the requested length, so "5" with dec 2 becomes
    // "50".
    if (fraccion.size() <= dec) {
        fraccion = fraccion.leftJustified(dec, QLatin1Char('0'));
        return;
    }
    // The first dropped digit alone decides. Working on the digits as text keeps binary floating
    // point out of amounts; the sign is added later by the caller, so halves move away from zero.
    const bool sube = fraccion.at(dec) >= QLatin1Char('5');
    QString digitos = entera + fraccion.left(dec);
    if (sube) {
        // The carry runs leftwards through the nines. "9" and "996" with dec 2 give "999", then
        // "000", and the 1 put in front makes "1000", split below into "10" and "00".
        int i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == QLatin1Char('9')) digitos[i] = QLatin1Char('0');
            else { digitos[i] = QChar(digitos[i].unicode() + 1); break; }
        }
        if (i < 0) digitos.prepend(QLatin1Char('1'));
    }
    entera = digitos.left(digitos.size() - dec);
    fraccion = digitos.right(dec);
}

} // namespace

// Text that can't be read as the format expects comes back unchanged, so a badly typed value stays
// visible instead of disappearing.
QString GrillaModelo::Formatear(const QString& texto, const QString& formato) {
    if (formato.isEmpty() || texto.isEmpty()) return texto;
    if (formato.contains(QLatin1String("dd")) || formato.contains(QLatin1String("yy"))) {
        // Attempts go from date with time to date alone, which is taken as midnight.
        QDateTime dt = QDateTime::fromString(texto, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!dt.isValid()) {
            QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) d = QDate::fromString(texto, Qt::ISODate);
            // Keeps the date when an ISO date is followed by something the earlier attempts could
            // not read.
            if (!d.isValid()) d = QDate::fromString(texto.left(10), Qt::ISODate);
            if (!d.isValid()) return texto;
            dt = QDateTime(d, QTime(0, 0));
        }
        return dt.toString(formato);
    }
    if (!formato.contains(QLatin1Char('#')) && !formato.contains(QLatin1Char('0'))) return texto;
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)([0-9]*)(?:\\.([0-9]*))?\\s*$"));
    QString limpio = texto;
    // Thousands commas go before matching, so "1,234.5" is read as 1234.5.
    limpio.remove(QLatin1Char(','));
    const auto m = re.match(limpio);
    // The pattern also accepts a lone sign or point; without any digit the text is returned as it
    // is.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return texto;
    // With "#,##0.00", the text "-1234.565" gets two mandatory decimals, is rounded to "1234" and
    // "57", grouped as "1,234" and finally returned as "-1,234.57".
    const int punto = formato.indexOf(QLatin1Char('.'));
    const QString parteEntera = punto < 0 ? formato : formato.left(punto);
    const QString parteDecimal = punto < 0 ? QString() : formato.mid(punto + 1);
    const int obligatorios = int(parteDecimal.count(QLatin1Char('0')));
    // A "#" decimal is optional: it counts for rounding, but its trailing zeros are cut. "2.50"
    // with "0.0#" shows "2.5".
    const int decimales = obligatorios + int(parteDecimal.count(QLatin1Char('#')));
    QString entera = m.captured(2);
    QString fraccion = m.captured(3);
    RedondearTexto(entera, fraccion, decimales);
    while (entera.size() > 1 && entera.startsWith(QLatin1Char('0'))) entera.remove(0, 1);
    while (fraccion.size() > obligatorios && fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    // Evaluated after rounding, so "-0.004" with "0.00" shows "0.00" without a minus sign.
    const bool cero = QString(entera + fraccion).count(QLatin1Char('0')) == entera.size() + fraccion.size()
                      || (entera.isEmpty() && fraccion.isEmpty());
    // A zero integer part is written only if the format has a 0 there: "0.5" with "#.00" shows
    // ".50".
    if (entera.isEmpty() || entera == QLatin1String("0")) {
        entera = parteEntera.contains(QLatin1Char('0')) ? QStringLiteral("0") : QString();
    }
    // A format made only of "#" shows zero as an empty cell.
    if (cero && !formato.contains(QLatin1Char('0'))) return QString();
    if (parteEntera.contains(QLatin1Char(',')) && entera.size() > 3) {
        QString conMiles;
        const int n = int(entera.size());
        for (int i = 0; i < n; ++i) {
            // A comma goes where the digits left are a multiple of three: with 7 digits, before
            // positions 1 and 4, as in "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) conMiles += QLatin1Char(',');
            conMiles += entera.at(i);
        }
        entera = conMiles;
    }
    QString r = entera;
    if (!fraccion.isEmpty()) r += QLatin1Char('.') + fraccion;
    if (m.captured(1) == QLatin1String("-") && !cero) r.prepend(QLatin1Char('-'));
    return r;
}

QVariant GrillaModelo::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    const int f = FilaGrilla(indice);
    const int c = indice.column();
    if (f < 0 || f >= int(filas.size()) || c >= int(columnas.size())) return {};
    const GrillaFila& fila = filas.Leer(size_t(f));
    const GrillaColumna& col = columnas[size_t(c)];
    const GrillaFormato* fmt = fila.Formato(c);
    // Fixed cells show their text without the column's format and don't turn into checkboxes in
    // Booleano columns.
    const bool fija = f < filasFijas || c < colsFijas;
    switch (rol) {
    case Qt::DisplayRole: {
        // The checkbox replaces the text, which would otherwise show -1 or 0 beside it.
        if (col.tipo == Grilla::Booleano && !fija) return {};
        QString t = fija ? fila.Texto(c) : Formatear(fila.Texto(c), col.formato);
        // Indentation is three spaces per level beyond the first: level 3 gets six, then the open
        // or closed arrow, or blanks if the row is not a node.
        if (hayArbol && c == g_->colArbol_ && (fila.nivel > 0 || fila.nodo)) {
            QString marca = fila.nodo ? (fila.cerrada ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE "))
                                      : QStringLiteral("  ");
            t = QString(std::max(0, int(fila.nivel) - 1) * 3, QLatin1Char(' ')) + marca + t;
        }
        return t;
    }
    case Qt::EditRole:
        // The editor gets the stored text, not the formatted one, so editing doesn't lose decimals
        // that the format rounded away.
        return fila.Texto(c);
    case Qt::CheckStateRole:
        // A checkbox belonging to the cell takes precedence over the column type, even in fixed
        // cells.
        if (fmt && fmt->casilla >= 0) return fmt->casilla ? Qt::Checked : Qt::Unchecked;
        if (col.tipo == Grilla::Booleano && !fija)
            return TextoMarcado(fila.Texto(c)) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole: {
        // Precedence is the cell's own alignment, then the fixed alignment in fixed cells, then
        // the column's.
        int a = fmt && fmt->alineacion >= 0 ? fmt->alineacion : col.alineacion;
        if (fija && col.alineacionFija >= 0 && !(fmt && fmt->alineacion >= 0)) a = col.alineacionFija;
        return QVariant::fromValue(AlineacionQt(a, a == 9 && PareceNumero(fila.Texto(c))));
    }
    case Qt::BackgroundRole:
        if (fmt && fmt->fondo.isValid()) return fmt->fondo;
        if (fija) return colorFijo;
        return {};
    case Qt::ForegroundRole:
        if (fmt && fmt->texto.isValid()) return fmt->texto;
        return {};
    case Qt::FontRole:
        return FuenteCelda(g_->font(), fmt);
    case Qt::DecorationRole:
        if (fmt && !fmt->imagen.isNull()) return fmt->imagen;
        return {};
    default:
        return {};
    }
}

// Entry point for what the user types or checks. Returning false leaves the cell as it was.
bool GrillaModelo::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
    if (!indice.isValid()) return false;
    const int f = FilaGrilla(indice);
    const int c = indice.column();
    if (f < 0 || f >= int(filas.size())) return false;
    GrillaFila& fila = filas.Escribir(size_t(f));
    QString nuevo;
    if (rol == Qt::CheckStateRole) {
        const bool marcada = Qt::CheckState(valor.toInt()) == Qt::Checked;
        // Looks before indexing, because operator[] would create a format for a cell that has
        // none.
        GrillaFormato* fmt = fila.formatos ? (fila.formatos->count(c) ? &(*fila.formatos)[c] : nullptr) : nullptr;
        if (fmt && fmt->casilla >= 0) {
            bool cancelar = false;
            emit g_->ValidateEdit(f, c, cancelar);
            if (cancelar) return false;
            // This state lives in the format and the cell's text is not touched. CellChanged goes
            // out without comparing against the previous state.
            fmt->casilla = marcada ? 1 : 0;
            emit dataChanged(indice, indice);
            emit g_->CellChanged(f, c);
            emit g_->AfterEdit(f, c);
            return true;
        }
        // In a Booleano column the check is the cell's text, so from here on it follows the same
        // path as a typed edit.
        nuevo = marcada ? QStringLiteral("-1") : QStringLiteral("0");
    } else if (rol == Qt::EditRole) {
        nuevo = valor.toString();
    } else {
        return false;
    }
    bool cancelar = false;
    const QString anterior = fila.Texto(c);
    // Durante ValidateEdit la celda muestra todavía el texto anterior; el nuevo se lee con EditText.
    g_->SetEditText(nuevo);
    emit g_->ValidateEdit(f, c, cancelar);
    if (cancelar) return false;
    // Read back because a ValidateEdit handler may have replaced the text through SetEditText. A
    // row can hold fewer texts than there are columns, hence the padding before storing.
    nuevo = g_->EditText();
    while (fila.celdas.size() <= c) fila.celdas.append(QString());
    fila.celdas[c] = nuevo;
    emit dataChanged(indice, indice);
    // CellChanged needs a real difference; AfterEdit follows every accepted edit, even one that
    // leaves the same text.
    if (anterior != nuevo) emit g_->CellChanged(f, c);
    emit g_->AfterEdit(f, c);
    return true;
}

QVariant GrillaModelo::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion == Qt::Vertical) {
        // Shows grid numbering: with one row in the header, the first view row is numbered 1.
        if (rol == Qt::DisplayRole) return seccion + Cabecera();
        return {};
    }
    if (seccion < 0 || seccion >= int(columnas.size())) return {};
    // Titles come from grid row 0, so without fixed rows the header has no text.
    if (filasFijas <= 0 || filas.empty()) return {};
    const GrillaFila& fila = filas.Leer(0);
    const GrillaFormato* fmt = fila.Formato(seccion);
    switch (rol) {
    case Qt::DisplayRole:
        return fila.Texto(seccion);
    case Qt::TextAlignmentRole: {
        int a = columnas[size_t(seccion)].alineacionFija;
        if (fmt && fmt->alineacion >= 0) a = fmt->alineacion;
        // A negative value means no fixed alignment was given, and the title is centred.
        return QVariant::fromValue(AlineacionQt(a < 0 ? 4 : a, false));
    }
    case Qt::FontRole:
        return FuenteCelda(g_->font(), fmt);
    case Qt::ForegroundRole:
        if (fmt && fmt->texto.isValid()) return fmt->texto;
        return {};
    case Qt::BackgroundRole:
        if (fmt && fmt->fondo.isValid()) return fmt->fondo;
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags GrillaModelo::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    const int f = FilaGrilla(indice);
    const int c = indice.column();
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Fixed cells can be selected but not edited, whatever the edit mode.
    if (f < filasFijas || c < colsFijas) return fl;
    if (g_->editable_ != Grilla::NoEditable) {
        const GrillaFormato* fmt = filas.Leer(size_t(f)).Formato(c);
        // Checkbox cells are made checkable instead of editable, so no text editor opens on them.
        if (columnas[size_t(c)].tipo == Grilla::Booleano || (fmt && fmt->casilla >= 0))
            fl |= Qt::ItemIsUserCheckable;
        else
            fl |= Qt::ItemIsEditable;
    }
    return fl;
}

void GrillaModelo::CambiarFilas(int n) {
    // Pending rows have to be announced first; otherwise the ranges below would not match the row
    // count the view knows.
    Confirmar();
    n = std::max(0, n);
    const int actual = int(filas.size());
    if (n == actual) return;
    const int cab = Cabecera();
    if (n > actual) {
        // Range in view rows. Going from 1 to 4 rows with cab 1 announces 0 to 2. If the range is
        // empty, only header rows were added and the header alone is notified.
        const int desde = std::max(actual - cab, 0);
        const int hasta = n - cab - 1;
        if (hasta >= desde) beginInsertRows({}, desde, hasta);
        filas.resize(size_t(n));
        if (hasta >= desde) endInsertRows();
        else AvisarEncabezado();
    } else {
        // Going from 5 to 2 rows with cab 1 removes view rows 1 to 3.
        const int desde = std::max(n - cab, 0);
        const int hasta = actual - cab - 1;
        if (hasta >= desde) beginRemoveRows({}, desde, hasta);
        filas.resize(size_t(n));
        if (hasta >= desde) endRemoveRows();
        if (n < cab) AvisarEncabezado();
    }
}

void GrillaModelo::CambiarColumnas(int n) {
    Confirmar();
    n = std::max(0, n);
    const int actual = int(columnas.size());
    if (n == actual) return;
    if (n > actual) {
        beginInsertColumns({}, actual, n - 1);
        columnas.resize(size_t(n));
        endInsertColumns();
    } else {
        beginRemoveColumns({}, n, actual - 1);
        columnas.resize(size_t(n));
        // Texts and formats beyond the new width are dropped, so widening the grid later doesn't
        // bring old contents back.
        filas.ParaCadaEscrita([n](size_t, GrillaFila& f) {
            if (f.celdas.size() > n) f.celdas.resize(n);
            if (f.formatos) f.formatos->erase(f.formatos->lower_bound(n), f.formatos->end());
        });
        endRemoveColumns();
    }
}

void GrillaModelo::CambiarFijas(int filasF, int colsF) {
    Confirmar();
    // Changing the fixed rows can shift which grid row each view row stands for, so a full reset
    // is used. The view loses its selection and current cell with it.
    beginResetModel();
    filasFijas = std::max(0, filasF);
    colsFijas = std::max(0, colsF);
    endResetModel();
}

void GrillaModelo::InsertarFila(int fila, QStringList textos, bool enLote) {
    const int n = int(filas.size());
    // Any position out of range, such as -1, means append at the end.
    if (fila < 0 || fila > n) fila = n;
    GrillaFila nueva;
    nueva.celdas = std::move(textos);
    // Only appends below the header can wait: they don't move any row the view already knows. The
    // row is stored at once and counted in pendientes_ until Confirmar.
    if (enLote && fila == n && fila >= Cabecera()) {
        filas.Agregar(std::move(nueva));
        ++pendientes_;
        return;
    }
    Confirmar();
    const int cab = Cabecera();
    if (fila < cab) {
        // Una fila nueva en el lugar del título: todo corre una posición.
        beginResetModel();
        filas.Insertar(size_t(fila), std::move(nueva));
        endResetModel();
        return;
    }
    // Grid row 3 with cab 1 is view row 2.
    beginInsertRows({}, fila - cab, fila - cab);
    filas.Insertar(size_t(fila), std::move(nueva));
    endInsertRows();
}

void GrillaModelo::QuitarFila(int fila) {
    Confirmar();
    if (fila < 0 || fila >= int(filas.size())) return;
    const int cab = Cabecera();
    if (fila < cab) {
        // The next row moves up into the header, which a plain row removal could not express to
        // the view.
        beginResetModel();
        filas.Quitar(size_t(fila), size_t(fila) + 1);
        endResetModel();
        return;
    }
    beginRemoveRows({}, fila - cab, fila - cab);
    filas.Quitar(size_t(fila), size_t(fila) + 1);
    endRemoveRows();
}

// The rows are already in filas; this only tells the view. With 10 announced and 5 pending it
// inserts 10 to 14. The counter is cleared between begin and end so that the row count grows
// exactly there.
void GrillaModelo::Confirmar() {
    if (pendientes_ == 0) return;
    const int desde = FilasVista();
    const int hasta = desde + pendientes_ - 1;
    beginInsertRows({}, desde, hasta);
    pendientes_ = 0;
    endInsertRows();
}

void GrillaModelo::AvisarCelda(int fila, int col) {
    if (fila < Cabecera()) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const int m = fila - Cabecera();
    // A row still pending is unknown to the view; it will be drawn with its current contents once
    // confirmed.
    if (m >= FilasVista()) return;
    emit dataChanged(index(m, col), index(m, col));
}

void GrillaModelo::AvisarFila(int fila) {
    // Without columns the last index would be -1, which is not a valid cell.
    if (columnas.empty()) return;
    if (fila < Cabecera()) {
        AvisarEncabezado();
        return;
    }
    const int m = fila - Cabecera();
    if (m >= FilasVista()) return;
    emit dataChanged(index(m, 0), index(m, int(columnas.size()) - 1));
}

void GrillaModelo::AvisarTodo() {
    AvisarEncabezado();
    if (FilasVista() > 0 && !columnas.empty())
        emit dataChanged(index(0, 0), index(FilasVista() - 1, int(columnas.size()) - 1));
}

void GrillaModelo::AvisarEncabezado() {
    if (!columnas.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(columnas.size()) - 1);
}

namespace {

// Clave de orden: número, fecha dd/MM/yyyy o texto.
struct ClaveOrden {
    int clase = 2;          // 0 número, 1 fecha, 2 texto
    double numero = 0;      // solo para comparar, nunca como importe
    qint64 fecha = 0;
    QString texto;
};

// Commas are ignored when reading numbers. In numeric order, text that isn't a number, empty cells
// included, sorts as 0. In generic order a date is recognised by its first ten characters, so any
// time after it is ignored.
ClaveOrden Clave(const QString& t, bool soloNumero, bool soloTexto) {
    ClaveOrden k;
    k.texto = t;
    if (!soloTexto) {
        QString s = t;
        s.remove(QLatin1Char(','));
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (ok) { k.clase = 0; k.numero = d; return k; }
        if (soloNumero) { k.clase = 0; k.numero = 0; return k; }
        const QDate f = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
        if (f.isValid()) { k.clase = 1; k.fecha = f.toJulianDay(); return k; }
    }
    return k;
}

int Comparar(const ClaveOrden& a, const ClaveOrden& b) {
    // Mixed columns in ascending order put numbers first, then dates, then texts.
    if (a.clase != b.clase) return a.clase < b.clase ? -1 : 1;
    if (a.clase == 0) return a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0);
    if (a.clase == 1) return a.fecha < b.fecha ? -1 : (a.fecha > b.fecha ? 1 : 0);
    return QString::compare(a.texto, b.texto, Qt::CaseInsensitive);
}

} // namespace

void GrillaModelo::Ordenar(int col, int orden) {
    Confirmar();
    if (orden == Grilla::SinOrden || col < 0 || col >= int(columnas.size())) return;
    const int desde = std::max(filasFijas, 0);
    if (int(filas.size()) - desde < 2) return;
    const bool desc = orden == Grilla::GenericoDescendente || orden == Grilla::NumericoDescendente
                      || orden == Grilla::TextoDescendente;
    const bool soloNumero = orden == Grilla::NumericoAscendente || orden == Grilla::NumericoDescendente;
    const bool soloTexto = orden == Grilla::TextoAscendente || orden == Grilla::TextoDescendente;
    // Las claves se calculan una vez por fila, no en cada comparación.
    std::vector<std::pair<ClaveOrden, int>> claves;
    claves.reserve(filas.size() - size_t(desde));
    for (int i = desde; i < int(filas.size()); ++i)
        claves.push_back({Clave(filas.Leer(size_t(i)).Texto(col), soloNumero, soloTexto), i});
    // Stable, so rows with equal keys keep their previous order and sorting by one column and then
    // another combines both. Descending reverses the comparison, not the result, to keep that
    // true.
    std::stable_sort(claves.begin(), claves.end(), [desc](const auto& a, const auto& b) {
        const int r = Comparar(a.first, b.first);
        return desc ? r > 0 : r < 0;
    });
    emit layoutAboutToBeChanged();
    // Each position holds the old index of the row that goes there, with fixed rows staying in
    // place. Below one fixed row, "b" and "a" in ascending order give 0, 2, 1.
    std::vector<int> nuevoOrden;
    nuevoOrden.reserve(filas.size());
    for (int i = 0; i < desde; ++i) nuevoOrden.push_back(i);
    for (auto& k : claves) nuevoOrden.push_back(k.second);
    filas.Reordenar(nuevoOrden);
    emit layoutChanged();
}
