/*
 * Turns the text of a report expression into a tree, evaluates that tree on the current row of a
 * Recordset and formats values with Visual Basic style patterns. LectorExpresion reads the text
 * one piece ahead and builds NodoExpresion nodes; Expresion::Compilar keeps the finished trees in
 * a table shared between threads, and ExpEvaluar walks them recursively. ValorLigado is the entry
 * for a bound control and takes either an expression or a plain column name. The vbo functions
 * serve the Format and chart calls inside expressions and leave plain value formatting to
 * Reportes::Formatear.
 */
#include "ExpresionReporte.h"
#include "MotorReporte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <optional>
#include <vector>

namespace Reportes {

// Nodes are handed out as pointers to const, so a tree does not change once built and several
// evaluations can share it. Menos and No have one child, Operador has two, and Llamada has one per
// argument. A Constante with an invalid valor is the literal Null.
struct NodoExpresion {
    enum Clase { Constante, Columna, Menos, No, Operador, Llamada } clase = Constante;
    QVariant valor;         // constantes
    QString nombre;         // columna, operador o función (en mayúsculas)
    std::vector<std::shared_ptr<const NodoExpresion>> hijos;
    int altura = 1;         // niveles del árbol desde este nodo (una hoja: 1)
};

namespace {

using NodoExp = std::shared_ptr<const NodoExpresion>;

// ------------------------------------------------------------------ lectura

struct PiezaExp {
    // Fin is the default, so a freshly reset piece already means the end of the text.
    enum Tipo { Fin, Numero, Texto, Fecha, Nombre, Simbolo } tipo = Fin;
    QString texto;
    QVariant valor;
};

/// Falla de la lectura: la expresión no es de las permitidas.
struct ExpNoPermitida {};

/// Lo más hondo que es el árbol de una expresión (paréntesis, llamadas, signos y Not seguidos, y las
/// cadenas de operadores, que anidan a la izquierda: "1+1+1" tiene tres niveles). Las de los diseños
/// llegan a unos pocos; una más honda no es de las permitidas. Así ni la lectura, ni la evaluación,
/// ni la destrucción del árbol, todas recursivas, pasan de ese número de llamadas.
constexpr int AlturaMaximaExpresion = 200;

// Recursive descent reader with one method per precedence level, loosest first: O, Y, Negacion,
// Comparacion, Union, Suma, Producto, Unario, Primario. Each method expects p_ to hold the first
// unread piece and leaves it on the first piece it did not use.
class LectorExpresion {
public:
    // Keeps a reference to the text, not a copy, so the string must outlive the reader. The first
    // piece is read here because the grammar methods look at p_ before they advance.
    explicit LectorExpresion(const QString& t) : t_(t) { Avanzar(); }

    NodoExp Todo() {
        NodoExp n = O();
        // Anything left over rejects the whole text, for example the second name in "a b" or the
        // second "=" in "a = b = c".
        if (p_.tipo != PiezaExp::Fin) throw ExpNoPermitida{};
        return n;
    }

private:
    static NodoExp Hacer(NodoExpresion::Clase c, const QString& nombre = QString(), std::vector<NodoExp> hijos = {},
                      const QVariant& valor = QVariant()) {
        auto n = std::make_shared<NodoExpresion>();
        n->clase = c;
        n->nombre = nombre;
        // The height comes from the children before they are moved into the node. In a left-nested
        // chain each operator adds one level: "1+1" has height 2 and "1+1+1" has height 3.
        for (const NodoExp& h : hijos) n->altura = std::max(n->altura, h->altura + 1);
        if (n->altura > AlturaMaximaExpresion) throw ExpNoPermitida{};
        n->hijos = std::move(hijos);
        n->valor = valor;
        return n;
    }
    // The type check matters because a quoted text keeps its content in texto too: the literal ","
    // must not pass for an argument separator.
    bool EsSimbolo(const char* s) const { return p_.tipo == PiezaExp::Simbolo && p_.texto == QLatin1String(s); }
    bool EsPalabra(const char* s) const {
        return p_.tipo == PiezaExp::Nombre && p_.texto.compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
    }
    void Exigir(const char* s) {
        if (!EsSimbolo(s)) throw ExpNoPermitida{};
        Avanzar();
    }

    /// Un nivel más de la lectura (paréntesis, argumentos, signos y Not): antes de armar los nodos.
    struct Nivel {
        // Throws before counting, and a destructor does not run for an object whose constructor
        // threw, so every increment has its matching decrement. One parenthesis passes through O,
        // Negacion and Unario and costs three levels: with a limit of 200, 65 nested parentheses
        // still fit (66 x 3 = 198) and one more is rejected.
        explicit Nivel(int& n) : n_(n) {
            if (n_ >= AlturaMaximaExpresion) throw ExpNoPermitida{};
            ++n_;
        }
        ~Nivel() { --n_; }
        int& n_;
    };

    // Left associative, like the other binary loops: "a Or b Or c" becomes (a Or b) Or c. Since O
    // is also the entry for parentheses and arguments, any full expression may appear there.
    NodoExp O() {
        const Nivel nivel(nivel_);
        NodoExp n = Y();
        while (EsPalabra("Or")) {
            Avanzar();
            n = Hacer(NodoExpresion::Operador, QStringLiteral("OR"), {n, Y()});
        }
        return n;
    }
    NodoExp Y() {
        NodoExp n = Negacion();
        while (EsPalabra("And")) {
            Avanzar();
            n = Hacer(NodoExpresion::Operador, QStringLiteral("AND"), {n, Negacion()});
        }
        return n;
    }
    // Not binds looser than a comparison, so "Not a = b" is read as Not (a = b). The recursion
    // accepts repeated Not and each one takes a level.
    NodoExp Negacion() {
        const Nivel nivel(nivel_);
        if (EsPalabra("Not")) {
            Avanzar();
            return Hacer(NodoExpresion::No, QString(), {Negacion()});
        }
        return Comparacion();
    }
    // Takes at most one comparison and does not loop, so a chained one needs parentheses. Both
    // sides are read by Union, which makes 1 + 2 & "a" = "3a" compare ((1 + 2) & "a") with "3a".
    NodoExp Comparacion() {
        NodoExp n = Union();
        for (const char* op : {"=", "<>", "<", ">", "<=", ">="})
            if (EsSimbolo(op)) {
                Avanzar();
                return Hacer(NodoExpresion::Operador, QLatin1String(op), {n, Union()});
            }
        return n;
    }
    NodoExp Union() {
        NodoExp n = Suma();
        while (EsSimbolo("&")) {
            Avanzar();
            n = Hacer(NodoExpresion::Operador, QStringLiteral("&"), {n, Suma()});
        }
        return n;
    }
    NodoExp Suma() {
        NodoExp n = Producto();
        while (EsSimbolo("+") || EsSimbolo("-")) {
            const QString op = p_.texto;
            Avanzar();
            n = Hacer(NodoExpresion::Operador, op, {n, Producto()});
        }
        return n;
    }
    NodoExp Producto() {
        NodoExp n = Unario();
        while (EsSimbolo("*") || EsSimbolo("/")) {
            const QString op = p_.texto;
            Avanzar();
            n = Hacer(NodoExpresion::Operador, op, {n, Unario()});
        }
        return n;
    }
    // A sign binds tighter than "*" and "/", so "-2*3" is (-2)*3 and "2*-3" is accepted. A plus
    // sign leaves no node in the tree, yet it still takes a reading level, which bounds a long run
    // of signs.
    NodoExp Unario() {
        const Nivel nivel(nivel_);
        if (EsSimbolo("-")) {
            Avanzar();
            return Hacer(NodoExpresion::Menos, QString(), {Unario()});
        }
        if (EsSimbolo("+")) {
            Avanzar();
            return Unario();
        }
        return Primario();
    }
    NodoExp Primario() {
        // A copy is needed because Avanzar overwrites p_ while the value and the text of this
        // piece are still in use.
        const PiezaExp p = p_;
        switch (p.tipo) {
        case PiezaExp::Numero:
        case PiezaExp::Texto:
        case PiezaExp::Fecha:
            Avanzar();
            return Hacer(NodoExpresion::Constante, QString(), {}, p.valor);
        case PiezaExp::Simbolo:
            if (p.texto == QLatin1String("(")) {
                Avanzar();
                NodoExp n = O();
                Exigir(")");
                return n;
            }
            // Avanzar has already passed the "[", so i_ points at the first character of the name.
            // The name is taken straight from the text, because splitting it into pieces would
            // lose its blanks and reject characters that are not part of the grammar.
            if (p.texto == QLatin1String("[")) {
                // Nombre de columna entre corchetes (puede llevar blancos).
                const qsizetype fin = t_.indexOf(QLatin1Char(']'), i_);
                if (fin < 0) throw ExpNoPermitida{};
                const QString nombre = t_.mid(i_, fin - i_).trimmed();
                if (nombre.isEmpty() || nombre.contains(QLatin1Char('['))) throw ExpNoPermitida{};
                // Continues after the "]", which Avanzar does not know as a symbol. Names in
                // brackets skip the reserved word checks below, so [And] or [True] can name a
                // column.
                i_ = fin + 1;
                Avanzar();
                return Hacer(NodoExpresion::Columna, nombre);
            }
            throw ExpNoPermitida{};
        case PiezaExp::Nombre: {
            Avanzar();
            const QString n = p.texto;
            // The literals are tested before the column case, so a column called True, False or
            // Null can be reached only through brackets.
            if (n.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return Hacer(NodoExpresion::Constante, QString(), {}, true);
            if (n.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return Hacer(NodoExpresion::Constante, QString(), {}, false);
            if (n.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0)
                return Hacer(NodoExpresion::Constante);
            for (const char* reservada : {"And", "Or", "Not"})
                if (n.compare(QLatin1String(reservada), Qt::CaseInsensitive) == 0) throw ExpNoPermitida{};
            // A name is a function only when a parenthesis follows. Without one it is a column,
            // even if it reads Format or IIf.
            if (!EsSimbolo("(")) return Hacer(NodoExpresion::Columna, n);
            // Solo las tres funciones del objeto de apoyo, con su cantidad de argumentos.
            const QString f = n.toUpper();
            int minimo = 0, maximo = 0;
            if (f == QLatin1String("IIF")) minimo = maximo = 3;
            else if (f == QLatin1String("FORMAT")) { minimo = 1; maximo = 2; }
            else if (f == QLatin1String("GETCHARTDATAFROMRECORDSET")) minimo = maximo = 1;
            else throw ExpNoPermitida{};
            Avanzar();
            std::vector<NodoExp> args;
            if (!EsSimbolo(")")) {
                args.push_back(O());
                while (EsSimbolo(",")) {
                    Avanzar();
                    args.push_back(O());
                }
            }
            Exigir(")");
            // The argument count is settled here, so ExpEvaluar can index hijos without checking:
            // IIF has exactly three, FORMAT has one or two.
            if (int(args.size()) < minimo || int(args.size()) > maximo) throw ExpNoPermitida{};
            // Los datos del gráfico se nombran, no se calculan.
            if (f == QLatin1String("GETCHARTDATAFROMRECORDSET") && args[0]->clase != NodoExpresion::Columna)
                throw ExpNoPermitida{};
            return Hacer(NodoExpresion::Llamada, f, std::move(args));
        }
        case PiezaExp::Fin:
            break;
        }
        throw ExpNoPermitida{};
    }

    // Puts the next piece in p_ and leaves i_ just after it. Leading blanks are skipped, and at
    // the end of the text p_ stays as Fin however many times this is called.
    void Avanzar() {
        while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
        p_ = PiezaExp();
        if (i_ >= t_.size()) return;
        const QChar c = t_[i_];
        // A point starts a number only when a digit follows it, so ".5" is a number and a lone "."
        // is rejected at the end of this method.
        if (c.isDigit() || (c == QLatin1Char('.') && i_ + 1 < t_.size() && t_[i_ + 1].isDigit())) {
            qsizetype j = i_;
            while (j < t_.size() && (t_[j].isDigit() || t_[j] == QLatin1Char('.'))) ++j;
            bool ok = false;
            const Importe v = Importe::DesdeTexto(t_.mid(i_, j - i_), &ok);
            // A letter or underscore glued to the digits rejects the text instead of splitting it
            // in two pieces: "12abc" is not 12 followed by a column, and "1e5" is not an exponent.
            if (!ok || (j < t_.size() && (t_[j].isLetter() || t_[j] == QLatin1Char('_')))) throw ExpNoPermitida{};
            p_ = {PiezaExp::Numero, t_.mid(i_, j - i_), QVariant::fromValue(v)};
            i_ = j;
            return;
        }
        if (c == QLatin1Char('"')) {
            QString s;
            qsizetype j = i_ + 1;
            for (;;) {
                if (j >= t_.size()) throw ExpNoPermitida{};
                // A doubled quote inside a text stands for one quote: "a""b" gives a"b. A single
                // quote closes the text, and reaching the end without one rejects the expression.
                if (t_[j] == QLatin1Char('"')) {
                    if (j + 1 < t_.size() && t_[j + 1] == QLatin1Char('"')) {
                        s += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    break;
                }
                s += t_[j++];
            }
            p_ = {PiezaExp::Texto, s, s};
            i_ = j + 1;
            return;
        }
        // A date literal is whatever lies between two "#". It is converted while reading, so a
        // wrong date stops the design from compiling instead of failing on some row.
        if (c == QLatin1Char('#')) {
            const qsizetype fin = t_.indexOf(QLatin1Char('#'), i_ + 1);
            if (fin < 0) throw ExpNoPermitida{};
            bool ok = false;
            const QDate f = Formato::LeerFecha(t_.mid(i_ + 1, fin - i_ - 1).trimmed(), &ok);
            if (!ok) throw ExpNoPermitida{};
            p_ = {PiezaExp::Fecha, QString(), f};
            i_ = fin + 1;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i_;
            while (j < t_.size() && (t_[j].isLetterOrNumber() || t_[j] == QLatin1Char('_'))) ++j;
            p_ = {PiezaExp::Nombre, t_.mid(i_, j - i_), QVariant()};
            i_ = j;
            return;
        }
        // The two-character symbols go first; otherwise "<=" would come out as "<" followed by
        // "=", and Comparacion would find no operand after the first one.
        for (const char* s : {"<>", "<=", ">="})
            if (t_.mid(i_, 2) == QLatin1String(s)) {
                p_ = {PiezaExp::Simbolo, QLatin1String(s), QVariant()};
                i_ += 2;
                return;
            }
        // Closed list of symbols. A character outside it, such as ";" or a stray "]", ends in the
        // throw below.
        if (QStringLiteral("+-*/&=<>(),[").contains(c)) {
            p_ = {PiezaExp::Simbolo, QString(c), QVariant()};
            ++i_;
            return;
        }
        throw ExpNoPermitida{};
    }

    const QString& t_;
    qsizetype i_ = 0;
    PiezaExp p_;
    int nivel_ = 0;
};

// ------------------------------------------------------------------ valores

bool ExpNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Dates and dates with time are treated as one kind of value; ExpFecha brings both to QDateTime so
// that they can be compared.
bool ExpEsFecha(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A plain date counts as the start of its day, so it equals a date with time at midnight and comes
// before any later hour of that day.
QDateTime ExpFecha(const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

/// El número de un valor: números, lógicos (verdadero -1, falso 0) y textos que
/// son números.
std::optional<Importe> ExpNumero(const QVariant& v) {
    if (ExpNulo(v)) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Importe>()) return v.value<Importe>();
    switch (v.typeId()) {
    case QMetaType::Bool: return Importe(v.toBool() ? -1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return Importe(static_cast<long long>(v.toLongLong()));
    case QMetaType::Double: case QMetaType::Float:
        return Importe::DesdeDouble(v.toDouble());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return std::nullopt;
        bool ok = false;
        const Importe n = Formato::LeerNumero(s, &ok);
        if (ok) return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// True for values stored as numbers. Texts holding digits and booleans are left out, although
// ExpNumero can convert both, because ExpComparar has to tell the stored type from the possible
// conversion.
bool ExpNumeroNativo(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Importe>()) return true;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString ExpTexto(const QVariant& v) {
    if (ExpNulo(v)) return QString();
    if (EsTabla(v)) return TextoTabla(v);
    return Formatear(v);
}

// Null is false. The words True and Verdadero count as true in any case; other values are true
// when they convert to a number different from zero, so the text "0", an empty text and a date are
// all false.
bool ExpVerdad(const QVariant& v) {
    if (ExpNulo(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
            return true;
    }
    const auto n = ExpNumero(v);
    return n && !n->EsCero();
}

[[noreturn]] void ExpTiposDistintos(const QString& expresion) {
    throw ErrorErp(13, QStringLiteral("No coinciden los tipos en la expresión del reporte: %1").arg(expresion),
                   QStringLiteral("Expresion.Evaluar"));
}

/// -1, 0, 1; nullopt si alguno es Null.
std::optional<int> ExpComparar(const QVariant& a, const QVariant& b, const QString& expresion) {
    if (ExpNulo(a) || ExpNulo(b)) return std::nullopt;
    // Needs only "<", so the same lambda orders dates, numbers and texts.
    auto signo = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // One date is enough to compare both sides as dates. The other side is read from its text, and
    // if that is not a date the result is error 13, not a comparison of texts.
    if (ExpEsFecha(a) || ExpEsFecha(b)) {
        auto fecha = [&](const QVariant& v) {
            if (ExpEsFecha(v)) return ExpFecha(v);
            bool ok = false;
            const QDateTime f = Formato::LeerFechaHora(v.toString(), &ok);
            if (!ok) ExpTiposDistintos(expresion);
            return f;
        };
        return signo(fecha(a), fecha(b));
    }
    // Números con números (o con un texto que es número); si no, textos.
    if (ExpNumeroNativo(a) || ExpNumeroNativo(b) || a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) {
        // True compares as -1, so True = -1 holds. When one side is a text that is not a number,
        // as in 5 = "abc", control drops to the text comparison below.
        const auto x = ExpNumero(a), y = ExpNumero(b);
        if (x && y) return signo(*x, *y);
        if (ExpNumeroNativo(a) && ExpNumeroNativo(b)) ExpTiposDistintos(expresion);
    }
    // Two texts come straight here even if both hold digits. QString orders by character code, so
    // upper and lower case are different.
    return signo(ExpTexto(a), ExpTexto(b));
}

QVariant ExpValorNumero(Importe n) { return QVariant::fromValue(n); }

// Walks the tree from the root, evaluating the children on the same row. The expresion argument is
// the original text and serves only for error messages. Type mismatches and divisions by zero
// leave as ErrorErp, while a missing value travels up as an invalid QVariant, which plays the part
// of Null.
QVariant ExpEvaluar(const NodoExpresion& n, Recordset& rs, const QString& expresion) {
    switch (n.clase) {
    case NodoExpresion::Constante:
        return n.valor;
    case NodoExpresion::Columna: {
        // With no current row a column gives Null, and so does a column that the data do not have.
        // An expression over an empty report therefore still evaluates, whereas ValorLigado
        // reports a plain missing column by returning false.
        if (rs.IsNothing() || rs.Eof() || rs.Bof()) return QVariant();
        const int i = rs.Indice(n.nombre);
        return i < 0 ? QVariant() : rs.Valor(i);
    }
    case NodoExpresion::Menos: {
        const QVariant v = ExpEvaluar(*n.hijos[0], rs, expresion);
        if (ExpNulo(v)) return QVariant();
        const auto x = ExpNumero(v);
        if (!x) ExpTiposDistintos(expresion);
        return ExpValorNumero(-*x);
    }
    case NodoExpresion::No: {
        const QVariant v = ExpEvaluar(*n.hijos[0], rs, expresion);
        // Not of Null stays Null. Without this line ExpVerdad would take Null as false and Not
        // would turn it into true.
        if (ExpNulo(v)) return QVariant();
        return !ExpVerdad(v);
    }
    case NodoExpresion::Llamada: {
        if (n.nombre == QLatin1String("IIF")) {
            // Solo se calcula la parte elegida: la otra puede no tener sentido en esa fila
            // (una división por una columna en cero).
            const bool c = ExpVerdad(ExpEvaluar(*n.hijos[0], rs, expresion));
            // A Null condition counts as false and selects the third argument.
            return ExpEvaluar(*n.hijos[c ? 1 : 2], rs, expresion);
        }
        if (n.nombre == QLatin1String("FORMAT")) {
            const QVariant v = ExpEvaluar(*n.hijos[0], rs, expresion);
            // With a single argument the pattern is empty, and vbo::Format then uses the plain
            // form of the value.
            const QString f = n.hijos.size() > 1 ? ExpTexto(ExpEvaluar(*n.hijos[1], rs, expresion)) : QString();
            return vbo::Format(v, f);
        }
        // getChartDataFromRecordset(datos): las filas de los datos del reporte; el cursor vuelve
        // a la fila que se está imprimiendo.
        if (rs.IsNothing()) return QVariantList();
        // Position and end flag are saved first because vbo::getChartDataFromRecordset runs
        // through all the rows and leaves the cursor on the first. The column named in the
        // argument is not consulted: the table is built from rs as a whole.
        const qint64 pos = rs.AbsolutePosition();
        const bool eof = rs.Eof();
        QVariantList tabla = vbo::getChartDataFromRecordset(rs);
        if (rs.RecordCount() > 0) {
            // Past the last row there is no position to go back to, so the end state is rebuilt by
            // moving to the last row and one step further.
            if (eof || pos < 1) {
                rs.MoveLast();
                rs.MoveNext();
            } else {
                rs.SetAbsolutePosition(pos);
            }
        }
        return tabla;
    }
    case NodoExpresion::Operador:
        break;
    }
    const QString& op = n.nombre;
    if (op == QLatin1String("AND") || op == QLatin1String("OR")) {
        // Both sides are computed before being combined, so a test on the left does not protect
        // the right: "x <> 0 And 1 / x > 2" raises the division error when x is 0. IIf is the form
        // that skips a part. Null counts as false here, so the result is a plain boolean.
        const QVariant a = ExpEvaluar(*n.hijos[0], rs, expresion);
        const QVariant b = ExpEvaluar(*n.hijos[1], rs, expresion);
        return op == QLatin1String("AND") ? (ExpVerdad(a) && ExpVerdad(b)) : (ExpVerdad(a) || ExpVerdad(b));
    }
    const QVariant a = ExpEvaluar(*n.hijos[0], rs, expresion);
    const QVariant b = ExpEvaluar(*n.hijos[1], rs, expresion);
    // Handled before the Null check because "&" takes Null as an empty text: Null & "a" gives "a",
    // while Null + "a" gives Null.
    if (op == QLatin1String("&")) return ExpTexto(a) + ExpTexto(b);
    if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") ||
        op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
        const auto c = ExpComparar(a, b, expresion);
        // A comparison with Null is Null, not false. IIf, And and Or later read it as false, but
        // Not leaves it Null.
        if (!c) return QVariant();
        if (op == QLatin1String("=")) return *c == 0;
        if (op == QLatin1String("<>")) return *c != 0;
        if (op == QLatin1String("<")) return *c < 0;
        if (op == QLatin1String(">")) return *c > 0;
        if (op == QLatin1String("<=")) return *c <= 0;
        return *c >= 0;
    }
    // Null wins over the later checks, so Null / 0 gives Null and not the division error.
    if (ExpNulo(a) || ExpNulo(b)) return QVariant();
    // "+" de dos textos los une; si no, suma como números.
    if (op == QLatin1String("+") && a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString() + b.toString();
    // Mixed operands are converted: "3" + 4 is 7 although "3" + "4" was joined above as "34", and
    // "3" - "1" is 2. Dates have no number here, so arithmetic with them ends in error 13.
    const auto x = ExpNumero(a), y = ExpNumero(b);
    if (!x || !y) ExpTiposDistintos(expresion);
    if (op == QLatin1String("+")) return ExpValorNumero(*x + *y);
    if (op == QLatin1String("-")) return ExpValorNumero(*x - *y);
    if (op == QLatin1String("*")) return ExpValorNumero(*x * *y);
    if (y->EsCero())
        throw ErrorErp(11, QStringLiteral("División por cero en la expresión del reporte: %1").arg(expresion),
                       QStringLiteral("Expresion.Evaluar"));
    return ExpValorNumero(*x / *y);
}

} // namespace

// ------------------------------------------------------------------ Expresion

Expresion::Expresion(QString texto, std::shared_ptr<const NodoExpresion> raiz)
    : texto_(std::move(texto)), raiz_(std::move(raiz)) {}

// Leading blanks are ignored, the same as in Compilar, so both agree on what an expression is.
bool Expresion::EsExpresion(const QString& dato) { return dato.trimmed().startsWith(QLatin1Char('=')); }

const QString& Expresion::MensajeNoPermitida() {
    static const QString m = QStringLiteral("El diseño tiene una expresión no permitida: ");
    return m;
}

// Returns the compiled form of a text, from the table if it is there. The key is the text exactly
// as received, so two spellings that differ only in blanks are compiled apart. A rejected text
// throws ErrorErp and is not stored, so it is read again on the next call.
std::shared_ptr<const Expresion> Expresion::Compilar(const QString& texto) {
    static QMutex candado;
    static QHash<QString, std::shared_ptr<const Expresion>> compiladas;
    {
        // The lock covers the lookup but not the reading. Two threads may compile the same text at
        // once; the later insert replaces the earlier one with an equivalent tree.
        QMutexLocker l(&candado);
        if (auto it = compiladas.constFind(texto); it != compiladas.constEnd()) return it.value();
    }
    QString cuerpo = texto.trimmed();
    // Removes a single "=", and a text without it compiles as well. With "==x" the second sign
    // remains and the reader rejects it, since no operand starts that way.
    if (cuerpo.startsWith(QLatin1Char('='))) cuerpo.remove(0, 1);
    std::shared_ptr<const Expresion> e;
    try {
        if (cuerpo.trimmed().isEmpty()) throw ExpNoPermitida{};
        // The reader keeps a reference to cuerpo, which is why the text lives in a local variable
        // that outlasts it.
        LectorExpresion lector(cuerpo);
        e = std::make_shared<const Expresion>(texto, lector.Todo());
    } catch (const ExpNoPermitida&) {
        throw ErrorErp::Negocio(MensajeNoPermitida() + texto.trimmed());
    }
    QMutexLocker l(&candado);
    // Los diseños de una instalación tienen unos cientos de expresiones: con más, el que lee
    // diseños sin fin (de otro lado, o generados) no junta memoria sin fin.
    if (compiladas.size() >= 4096) compiladas.clear();
    compiladas.insert(texto, e);
    return e;
}

QVariant Expresion::Evaluar(Recordset& datos) const { return ExpEvaluar(*raiz_, datos, texto_); }

// Returns false only for a plain name that is not a column of the data, and then leaves valor
// untouched. An expression returns true even when its result is Null, and its compile or
// evaluation errors pass on to the caller.
bool ValorLigado(Recordset& datos, const QString& dato, QVariant& valor) {
    if (Expresion::EsExpresion(dato)) {
        valor = Expresion::Compilar(dato)->Evaluar(datos);
        return true;
    }
    const int i = datos.IsNothing() ? -1 : datos.Indice(dato);
    if (i < 0) return false;
    valor = datos.Valor(i);
    return true;
}

bool EsTabla(const QVariant& v) { return v.typeId() == QMetaType::QVariantList; }

QString TextoTabla(const QVariant& tabla) {
    // The table is stored by columns but read by rows: columns (a1, a2) and (b1, b2) give "a1 b1;
    // a2 b2". The first column sets the number of rows, and value(f) supplies an empty QVariant
    // where another column is shorter.
    const QVariantList cols = tabla.toList();
    const qsizetype filas = cols.isEmpty() ? 0 : cols.first().toList().size();
    QStringList renglones;
    for (qsizetype f = 0; f < filas; ++f) {
        QStringList r;
        for (const QVariant& c : cols) r << Formatear(c.toList().value(f));
        renglones << r.join(QLatin1Char(' '));
    }
    return renglones.join(QStringLiteral("; "));
}

} // namespace Reportes

// ------------------------------------------------------------------ vbo

namespace vbo {

namespace {

// Fixed locale, so day and month names come out in Spanish whatever the language of the system.
const QLocale& VboCastellano() {
    static const QLocale l(QLocale::Spanish, QLocale::Argentina);
    return l;
}

// Short day and month names may carry a final point in the locale data; removing it keeps patterns
// such as "dd-mmm-yy" free of extra points.
QString VboSinPunto(QString s) {
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

/// Semana del año: empiezan el domingo y la primera es la del 1 de enero.
int VboSemana(const QDate& d) {
    // Qt numbers Sunday as 7 and the remainder turns it into 0. If 1 January is a Wednesday,
    // primerDia is 3: the 4th gives (3 + 3) / 7 + 1 = 1, and Sunday the 5th gives (4 + 3) / 7 + 1
    // = 2.
    const int primerDia = QDate(d.year(), 1, 1).dayOfWeek() % 7;   // domingo = 0
    return (d.dayOfYear() - 1 + primerDia) / 7 + 1;
}

QString VboDos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString VboFechaLarga(const QDate& d) {
    return VboCastellano().dayName(d.dayOfWeek()) + QStringLiteral(", ") + QString::number(d.day()) +
           QStringLiteral(" de ") + VboCastellano().monthName(d.month()) + QStringLiteral(" de ") +
           QString::number(d.year());
}

bool VboLetraFecha(QChar c) {
    return QStringLiteral("dwmnqyhsc").contains(c.toLower());
}

/// Formato de fecha y hora de los diseños (letras d w m n q y h s c, AM/PM, literales).
QString FormatoFechaVB(const QDateTime& dt, const QString& f) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    // The whole pattern is searched beforehand because the AM/PM mark usually comes after the
    // hour, which must already be written on the 12-hour clock.
    const bool doce = f.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive) ||
                      f.contains(QLatin1String("A/P"), Qt::CaseInsensitive) ||
                      f.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    QString out;
    // True while the last date letter seen was an hour and only ":" or blanks, quoted or escaped
    // text or an AM/PM mark came after it. It decides whether an "m" means minutes.
    bool trasHora = false;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        if (c == QLatin1Char('"')) {
            qsizetype j = f.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (j < 0) j = f.size();
            out += f.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        }
        // The three marks are recognised before single letters; otherwise the M in "AM/PM" would
        // be replaced by the month.
        if (f.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool mayus = f[i].isUpper();
            const QString s = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += mayus ? s : s.toLower();
            i += 5;
            continue;
        }
        if (f.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("a.m.") : QStringLiteral("p.m.");
            i += 4;
            continue;
        }
        if (f.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            const QString s = t.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += f[i].isUpper() ? s : s.toLower();
            i += 3;
            continue;
        }
        const QChar l = c.toLower();
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n].toLower() == l && VboLetraFecha(l)) ++n;
        if (!VboLetraFecha(l)) {
            out += c;
            ++i;
            // A separator such as "/" or "-" breaks the link with the hour, so in "hh/mm" the
            // second part is the month, while in "hh:mm" it is the minutes.
            if (c != QLatin1Char(':') && !c.isSpace()) trasHora = false;
            continue;
        }
        // Una "m" es minutos detrás de la hora o delante de los segundos.
        bool minutos = false;
        if (l == QLatin1Char('m')) {
            qsizetype k = i + n;
            while (k < f.size() && (f[k] == QLatin1Char(':') || f[k].isSpace())) ++k;
            // In "mm:ss" there is no hour before, and the "s" that follows is what turns "mm" into
            // minutes.
            minutos = trasHora || (k < f.size() && f[k].toLower() == QLatin1Char('s'));
        }
        switch (l.unicode()) {
        case 'd':
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += VboDos(d.day());
            else if (n == 3) out += VboSinPunto(VboCastellano().dayName(d.dayOfWeek(), QLocale::ShortFormat));
            else if (n == 4) out += VboCastellano().dayName(d.dayOfWeek());
            else if (n == 5) out += d.toString(Formato::FechaCorta);
            else out += VboFechaLarga(d);
            break;
        case 'w':
            // Sunday is 1 and Saturday 7: Qt gives 7 for Sunday and 7 % 7 + 1 = 1. Two or more
            // letters give the week of the year.
            out += QString::number(n == 1 ? d.dayOfWeek() % 7 + 1 : VboSemana(d));
            break;
        case 'm':
            if (minutos) out += n == 1 ? QString::number(t.minute()) : VboDos(t.minute());
            else if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += VboDos(d.month());
            else if (n == 3) out += VboSinPunto(VboCastellano().monthName(d.month(), QLocale::ShortFormat));
            else out += VboCastellano().monthName(d.month());
            break;
        case 'n':
            out += n == 1 ? QString::number(t.minute()) : VboDos(t.minute());
            break;
        case 'q':
            out += QString::number((d.month() - 1) / 3 + 1);
            break;
        case 'y':
            if (n == 1) out += QString::number(d.dayOfYear());
            else if (n == 2) out += VboDos(d.year() % 100);
            else out += QString::number(d.year());
            break;
        case 'h': {
            int h = t.hour();
            // On the 12-hour clock 0 and 12 are both written 12, and 13 becomes 1.
            if (doce) h = h % 12 == 0 ? 12 : h % 12;
            out += n == 1 ? QString::number(h) : VboDos(h);
            break;
        }
        case 's':
            out += n == 1 ? QString::number(t.second()) : VboDos(t.second());
            break;
        case 'c':
            // At midnight exactly the time is left out and the value is shown as a plain date.
            out += t == QTime(0, 0) ? d.toString(Formato::FechaCorta) : dt.toString(Formato::FechaHoraLarga);
            break;
        default:
            break;
        }
        // Each letter group renews the state, so the hour reaches only the group right after it:
        // in "hh:mm dd/mm" the first "mm" is minutes and the second is the month.
        trasHora = l == QLatin1Char('h');
        i += n;
    }
    return out;
}

/// Partes de un formato separadas por ";" fuera de las comillas.
QStringList VboSecciones(const QString& f) {
    QStringList r;
    QString actual;
    bool comillas = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('"')) comillas = !comillas;
        // An escaped character is copied together with its backslash, so "\;" does not split.
        // Quotes and backslashes stay in the parts because NumeroVB still has to interpret them.
        if (c == QLatin1Char('\\') && i + 1 < f.size()) {
            actual += c;
            actual += f[++i];
            continue;
        }
        if (c == QLatin1Char(';') && !comillas) {
            r << actual;
            actual.clear();
            continue;
        }
        actual += c;
    }
    // The last part is added even when empty, so the list has at least one element and Format can
    // use partes[0] without checking.
    r << actual;
    return r;
}

/// Un patrón de número con sus literales ("$ #,##0.00", "0.0 \%", "\"Nro \"000").
QString NumeroVB(Importe x, const QString& seccion) {
    // Los literales entre comillas o escapados pasan tal cual, fuera del patrón.
    QString prefijo, patron, sufijo;
    // The section splits in three: literals before the digits, the digit pattern, and literals
    // after it. Comma and point belong to the pattern only once it has begun. The first literal
    // after it closes it, so a later "0" or "#" is printed as it is.
    bool enPatron = false, terminado = false;
    for (qsizetype i = 0; i < seccion.size(); ++i) {
        const QChar c = seccion[i];
        QString literal;
        if (c == QLatin1Char('"')) {
            const qsizetype j = seccion.indexOf(QLatin1Char('"'), i + 1);
            literal = seccion.mid(i + 1, (j < 0 ? seccion.size() : j) - i - 1);
            i = j < 0 ? seccion.size() : j;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < seccion.size()) literal = seccion[++i];
        } else if (!terminado && (c == QLatin1Char('#') || c == QLatin1Char('0') ||
                                  (enPatron && (c == QLatin1Char(',') || c == QLatin1Char('.'))))) {
            enPatron = true;
            patron += c;
            continue;
        } else {
            literal = c;
        }
        if (enPatron) terminado = true;
        (enPatron ? sufijo : prefijo) += literal;
    }
    // A section without digit positions prints its literals alone; a third part of "-" in quotes
    // shows a dash for zero.
    if (patron.isEmpty()) return prefijo + sufijo;
    QString t = Reportes::Formatear(QVariant::fromValue(x), patron + (sufijo.contains(QLatin1Char('%')) ? QStringLiteral("%") : QString()));
    // The percent sign travelled with the pattern so that Formatear would see it. The last
    // character of the result is dropped because sufijo already prints the sign.
    if (sufijo.contains(QLatin1Char('%'))) t.chop(1);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // The minus is taken off the digits and put before the prefix, so -5 with "$ 0" gives "-$ 5"
    // and not "$ -5".
    if (negativo) t.remove(0, 1);
    return (negativo ? QStringLiteral("-") : QString()) + prefijo + t + sufijo;
}

// One date letter outside quotes is enough. This only makes the pattern a candidate: Format uses
// it as a date if the value can be read as one.
bool VboPareceFecha(const QString& f) {
    bool comillas = false;
    for (QChar c : f) {
        if (c == QLatin1Char('"')) comillas = !comillas;
        else if (!comillas && QStringLiteral("dwmqyhnsc").contains(c.toLower())) return true;
    }
    return false;
}

} // namespace

// Both parts arrive already computed, unlike IIF inside an expression, where ExpEvaluar evaluates
// just the chosen one.
QVariant IIf(bool Expression, const QVariant& TruePart, const QVariant& FalsePart) {
    return Expression ? TruePart : FalsePart;
}

QString Format(const QVariant& v, const QString& sFormat) {
    if (!v.isValid() || v.isNull()) return QString();
    const QString f = sFormat;
    if (f.isEmpty()) return Reportes::Formatear(v);
    // Named formats are resolved before the pattern is examined, since names such as "standard" or
    // "short date" contain date letters and would be taken for date patterns.
    const QString nombre = f.trimmed().toLower();
    // Formatos con nombre.
    const auto numero = [&]() -> std::optional<Importe> {
        // A date gives no number, which keeps it away from the numeric patterns below. A text
        // gives one only if it is not blank and can be read in full as a number by Formato.
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return std::nullopt;
        if (v.typeId() == QMetaType::Bool) return Importe(v.toBool() ? -1 : 0);
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const Importe n = Formato::LeerNumero(v.toString().trimmed(), &ok);
            if (ok && !v.toString().trimmed().isEmpty()) return n;
            return std::nullopt;
        }
        return Importe::Desde(v);
    };
    const auto fecha = [&]() -> std::optional<QDateTime> {
        if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const QDateTime d = Formato::LeerFechaHora(v.toString().trimmed(), &ok);
            if (ok) return d;
            // The ISO form is a second chance for texts that Formato does not read as a date.
            const QDateTime iso = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
            if (iso.isValid()) return iso;
        }
        return std::nullopt;
    };
    if (nombre == QLatin1String("general number")) return Reportes::Formatear(v);
    // The negative part writes its own minus, and that works because the value reaches it without
    // a sign.
    if (nombre == QLatin1String("currency")) return Format(v, QStringLiteral("$#,##0.00;-$#,##0.00"));
    if (nombre == QLatin1String("fixed")) return Format(v, QStringLiteral("0.00"));
    if (nombre == QLatin1String("standard")) return Format(v, QStringLiteral("#,##0.00"));
    if (nombre == QLatin1String("percent")) return Format(v, QStringLiteral("0.00%"));
    if (nombre == QLatin1String("yes/no") || nombre == QLatin1String("true/false") || nombre == QLatin1String("on/off")) {
        const auto n = numero();
        const bool si = n ? !n->EsCero() : false;
        if (nombre == QLatin1String("yes/no")) return si ? QStringLiteral("Sí") : QStringLiteral("No");
        if (nombre == QLatin1String("true/false")) return si ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
        return si ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
    }
    static const std::pair<const char*, const char*> fechas[] = {
        {"general date", "c"}, {"long date", "dddddd"}, {"medium date", "dd-mmm-yy"}, {"short date", "ddddd"},
        {"long time", "hh:nn:ss"}, {"medium time", "hh:nn AM/PM"}, {"short time", "hh:nn"}};
    for (const auto& [n, patron] : fechas)
        if (nombre == QLatin1String(n)) {
            const auto d = fecha();
            // A value that is not a date falls back to its plain form instead of raising an error.
            return d ? FormatoFechaVB(*d, QLatin1String(patron)) : Reportes::Formatear(v);
        }

    if (VboPareceFecha(f)) {
        // When the value is not a date the pattern goes on as a number or text: 5 with "0 hs" has
        // date letters but ends up as "5 hs".
        if (const auto d = fecha()) return FormatoFechaVB(*d, f);
    }
    const auto x = numero();
    const bool patronNumero = f.contains(QLatin1Char('#')) || f.contains(QLatin1Char('0'));
    // A text that looks like a number is treated as one only if the pattern has digit positions.
    // The code "0015" with ">" stays a text and keeps its zeros.
    if (x && (v.typeId() != QMetaType::QString || patronNumero)) {
        // Partes: positivos; negativos (sin signo, la parte pone el suyo); cero.
        const QStringList partes = VboSecciones(f);
        if (x->EsCero() && partes.size() > 2 && !partes[2].isEmpty()) return NumeroVB(Importe(), partes[2]);
        // An empty or absent part falls back to the first one, which then receives the value with
        // its sign. With "0;(0)", -5 reaches the second part as 5 and prints "(5)".
        if (*x < Importe() && partes.size() > 1 && !partes[1].isEmpty()) return NumeroVB(x->Abs(), partes[1]);
        return NumeroVB(*x, partes[0]);
    }
    // Textos: ">" en mayúsculas, "<" en minúsculas.
    QString s = Reportes::Formatear(v);
    // The sign may be anywhere in the pattern, and ">" wins if both appear.
    if (f.contains(QLatin1Char('>'))) s = s.toUpper();
    else if (f.contains(QLatin1Char('<'))) s = s.toLower();
    return s;
}

// Copies all the rows into one list per column and leaves the cursor on the first row, so a caller
// in the middle of the data must restore its own position. Without rows the result still has one
// empty list per column, and with no recordset it is empty.
QVariantList getChartDataFromRecordset(Recordset& rsData) {
    const int campos = rsData.IsNothing() ? 0 : rsData.FieldCount();
    std::vector<QVariantList> cols(static_cast<size_t>(campos));
    if (campos > 0 && rsData.RecordCount() > 0) {
        rsData.MoveFirst();
        while (!rsData.Eof()) {
            for (int c = 0; c < campos; ++c) cols[size_t(c)].append(rsData.Valor(c));
            rsData.MoveNext();
        }
        rsData.MoveFirst();
    }
    QVariantList columnas;
    // The explicit QVariant makes each column a single element; appending the QVariantList itself
    // would pick the overload that joins lists and flatten the table.
    for (const QVariantList& c : cols) columnas.append(QVariant(c));   // una lista por columna
    return columnas;
}

} // namespace vbo
