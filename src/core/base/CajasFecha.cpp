#include "core/base/CajasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

namespace CajasFecha {
namespace {

/// Lo escrito que el cuadro todavía no tomó (el texto que dejó el filtro): una propiedad del cuadro.
const char* const PropiedadEscrito = "CajasFechaEscrito";
/// La fecha que el cuadro tenía antes de que se empezara a escribir (a la que vuelve lo rechazado).
const char* const PropiedadAntes = "CajasFechaAntes";
/// Lo más largo que se escribe en un cuadro de fechas ("31/12/2026").
constexpr int LargoMaximo = 10;

/// El orden de las partes del formato de muestra ('d', 'M', 'y'); vacío si lleva hora, nombres de
/// días o de meses, o una parte dos veces.
QString OrdenDe(const QString& formato) {
    QString orden;
    bool literal = false;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        if (c == QLatin1Char('\'')) {
            literal = !literal;
            continue;
        }
        if (literal) continue;
        if (QStringLiteral("hHmszaAt").contains(c)) return QString();
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y')) continue;
        qsizetype n = 1;
        while (i + n < formato.size() && formato.at(i + n) == c) ++n;
        if ((c != QLatin1Char('y') && n > 2) || orden.contains(c)) return QString();
        orden += c;
        i += n - 1;
    }
    return orden;
}

QLineEdit* TextoDe(const QDateTimeEdit* c) { return c->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

bool Llevado(const QDateTimeEdit* c) {
    return c->isEnabled() && !c->isReadOnly() && FormatoLeido(c->displayFormat()) && TextoDe(c);
}

bool EsSeparador(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'); }
bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

/// Mientras el filtro deja lo escrito en el cuadro.
bool g_escribiendo = false;

/// El validador del texto del cuadro mientras el filtro escribe: deja el texto como está (el de Qt
/// lo "arregla": "31/02/2026" pasaba a ser 28/02/2026 en el cuadro). Fuera de eso, el del cuadro.
class ValidadorDeEscritura : public QValidator {
public:
    ValidadorDeEscritura(const QValidator* propio, QObject* padre) : QValidator(padre), propio_(const_cast<QValidator*>(propio)) {}
    State validate(QString& texto, int& pos) const override {
        if (g_escribiendo) return Intermediate;
        return propio_ ? propio_->validate(texto, pos) : Acceptable;
    }
    void fixup(QString& texto) const override {
        if (!g_escribiendo && propio_) propio_->fixup(texto);
    }

private:
    QPointer<QValidator> propio_;
};

/// Lo escrito, leído entero y dentro de las fechas que admite el cuadro y el programa.
Formato::FechaEscrita LeerEnCuadro(const QDateTimeEdit* c, const QString& escrito) {
    Formato::FechaEscrita f = Leer(escrito, c->displayFormat());
    if (f.Bien() && f.fecha.isValid()) {
        const QDate desde = std::max(c->minimumDate(), Formato::FechaMinimaAdmitida);
        const QDate hasta = std::min(c->maximumDate(), Formato::FechaMaximaAdmitida);
        if (f.fecha < desde || f.fecha > hasta)
            f.motivo = QStringLiteral("La fecha \"%1\" está fuera de las que admite el cuadro (del %2 al %3)")
                           .arg(escrito, Formato::Fecha(desde), Formato::Fecha(hasta));
    }
    return f;
}

/// Pone el texto en el cuadro sin que el cuadro de Qt lo lea por partes (sus señales de texto
/// callan y su validador no lo toca).
void PonerTexto(QLineEdit* t, const QString& texto, int cursor, int seleccion) {
    if (!dynamic_cast<const ValidadorDeEscritura*>(t->validator())) t->setValidator(new ValidadorDeEscritura(t->validator(), t));
    const QSignalBlocker callar(t);
    g_escribiendo = true;
    const auto fin = qScopeGuard([] { g_escribiendo = false; });
    t->setText(texto);
    if (seleccion > 0) t->setSelection(cursor, seleccion);
    else t->setCursorPosition(cursor);
}

/// ¿Lo escrito tiene el año con todas las cifras del formato? ("31/12/20" todavía no es el 2020:
/// se está escribiendo el año.)
bool AnioEntero(const QString& texto, const QString& formato) {
    const QString orden = OrdenDe(formato);
    const qsizetype lugar = orden.indexOf(QLatin1Char('y'));
    static const QRegularExpression separadores(QStringLiteral("[/.-]"));
    const QStringList partes = texto.trimmed().split(separadores);
    return lugar >= 0 && partes.size() == orden.size() && partes.at(lugar).size() == formato.count(QLatin1Char('y'));
}

/// La fecha que el cuadro tenía antes de que se escribiera.
QDate Antes(const QDateTimeEdit* c) {
    const QVariant antes = c->property(PropiedadAntes);
    return antes.isValid() ? antes.toDate() : c->date();
}

/// Deja lo escrito en el cuadro como se escribió. Mientras se escribe, la fecha del cuadro es la
/// escrita cuando ya es una fecha entera que admite, con el año entero (como el de Qt mientras se
/// escribe: quien lo lee sin dejarlo, un menú, ve la fecha escrita), y si no, la que tenía: nunca
/// otra. El texto sigue como se escribe.
void Escribir(QDateTimeEdit* c, QLineEdit* t, const QString& texto, int cursor, int seleccion = 0) {
    if (!Escribiendo(c)) c->setProperty(PropiedadAntes, c->date());
    PonerTexto(t, texto, cursor, seleccion);
    c->setProperty(PropiedadEscrito, texto);
    QDate fecha = Antes(c);
    if (AnioEntero(texto, c->displayFormat())) {
        const Formato::FechaEscrita f = LeerEnCuadro(c, texto.trimmed());
        if (f.Bien() && f.fecha.isValid()) fecha = f.fecha;
    }
    if (fecha != c->date()) {
        c->setDate(fecha);
        PonerTexto(t, texto, cursor, seleccion);
    }
}

/// El cuadro vuelve a mostrar su fecha (`fecha`, o la que tiene).
void Reponer(QDateTimeEdit* c, const QDate& fecha = QDate()) {
    c->setProperty(PropiedadEscrito, QVariant());
    c->setProperty(PropiedadAntes, QVariant());
    c->setDate(fecha.isValid() ? fecha : c->date());
    if (QLineEdit* t = TextoDe(c)) {
        const QString propio = c->date().toString(c->displayFormat());
        if (t->text() != propio) {
            const QSignalBlocker callar(t);
            t->setText(propio);
        }
    }
}

/// La parte de cifras (día, mes o año) donde está el cursor: [desde, hasta).
std::pair<int, int> ParteEn(const QString& t, int pos) {
    int desde = pos, hasta = pos;
    if (pos < t.size() && EsCifra(t.at(pos))) {
        while (desde > 0 && EsCifra(t.at(desde - 1))) --desde;
        while (hasta < t.size() && EsCifra(t.at(hasta))) ++hasta;
    } else if (pos > 0 && EsCifra(t.at(pos - 1))) {
        while (desde > 0 && EsCifra(t.at(desde - 1))) --desde;
    }
    return {desde, hasta};
}

/// Una cifra o un separador escritos (o lo pegado) en el cuadro. Lo elegido se reemplaza; la
/// primera tecla sin nada elegido reemplaza la parte donde está el cursor (el día, el mes o el
/// año, como el cuadro de Qt); un separador escrito sobre el que ya está pasa a la parte siguiente.
void Insertar(QDateTimeEdit* c, QLineEdit* t, const QString& escrito) {
    QString texto = t->text();
    int pos = t->cursorPosition();
    if (t->hasSelectedText()) {
        pos = t->selectionStart();
        texto.remove(pos, t->selectedText().size());
    } else if (!Escribiendo(c) && !(escrito.size() == 1 && EsSeparador(escrito.at(0)))) {
        const auto [desde, hasta] = ParteEn(texto, pos);
        texto.remove(desde, hasta - desde);
        pos = desde;
    }
    if (escrito.size() == 1 && EsSeparador(escrito.at(0)) && pos < texto.size() && EsSeparador(texto.at(pos))) {
        const auto [desde, hasta] = ParteEn(texto, pos + 1);
        Escribir(c, t, texto, desde, hasta - desde);
        return;
    }
    texto.insert(pos, escrito);
    if (texto.size() > LargoMaximo) return;   // no entra: la tecla no escribe
    Escribir(c, t, texto, pos + int(escrito.size()));
}

void Borrar(QDateTimeEdit* c, QLineEdit* t, bool atras) {
    QString texto = t->text();
    int pos = t->cursorPosition();
    if (t->hasSelectedText()) {
        pos = t->selectionStart();
        texto.remove(pos, t->selectedText().size());
    } else if (atras) {
        if (pos == 0) return;
        texto.remove(--pos, 1);
    } else {
        if (pos >= texto.size()) return;
        texto.remove(pos, 1);
    }
    Escribir(c, t, texto, pos);
}

/// Tab después de escribir deja el cuadro, como en un cuadro de texto (el de Qt pasa antes por el
/// mes y el año): el foco va al control siguiente (o al anterior) de la ventana.
void MoverFoco(QDateTimeEdit* c, bool adelante) {
    QWidget* sig = adelante ? c->nextInFocusChain() : c->previousInFocusChain();
    while (sig && sig != c &&
           (c->isAncestorOf(sig) || sig->window() != c->window() || !sig->isEnabled() || !sig->isVisible() ||
            !(sig->focusPolicy() & Qt::TabFocus)))
        sig = adelante ? sig->nextInFocusChain() : sig->previousInFocusChain();
    if (sig && sig != c) sig->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

/// Una tecla en un cuadro de fechas: true si el filtro la tomó.
bool Tecla(QDateTimeEdit* c, QKeyEvent* k) {
    QLineEdit* t = TextoDe(c);
    const bool escribiendo = Escribiendo(c);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->matches(QKeySequence::Paste)) {
        const QString pegado = QApplication::clipboard() ? QApplication::clipboard()->text().trimmed() : QString();
        if (!pegado.isEmpty()) Insertar(c, t, pegado.left(LargoMaximo + 1));
        return true;
    }
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (mods & ~Qt::ShiftModifier) return false;
        Borrar(c, t, k->key() == Qt::Key_Backspace);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Lo escrito se toma antes; rechazado, la tecla no sigue (el cuadro volvió a su fecha).
        return escribiendo && !Tomar(c);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!escribiendo || (mods & (Qt::ControlModifier | Qt::AltModifier))) return false;
        if (Tomar(c)) MoverFoco(c, k->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        if (!escribiendo) return false;
        Reponer(c, Antes(c));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!escribiendo) return false;
        const bool marcar = mods & Qt::ShiftModifier;
        const QSignalBlocker callar(t);
        if (k->key() == Qt::Key_Left) t->cursorBackward(marcar);
        else if (k->key() == Qt::Key_Right) t->cursorForward(marcar);
        else if (k->key() == Qt::Key_Home) t->home(marcar);
        else t->end(marcar);
        return true;
    }
    default:
        break;
    }
    const QString texto = k->text();
    if (texto.isEmpty() || !texto.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    // Solo cifras y separadores escriben; otra tecla no escribe nada.
    if (std::all_of(texto.begin(), texto.end(), [](QChar ch) { return EsCifra(ch) || EsSeparador(ch); })) Insertar(c, t, texto);
    return true;
}

class FiltroFechas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        if (tipo != QEvent::KeyPress && tipo != QEvent::FocusOut && tipo != QEvent::Wheel) return false;
        auto* c = qobject_cast<QDateTimeEdit*>(objeto);
        if (!c) return false;
        try {
            if (!Llevado(c)) return false;
            if (tipo == QEvent::KeyPress) return Tecla(c, static_cast<QKeyEvent*>(e));
            if (tipo == QEvent::Wheel) return Escribiendo(c) && !Tomar(c);
            // El foco sale: lo escrito se toma, salvo que vaya a un menú o al calendario del cuadro
            // (vuelve con lo escrito; una fecha elegida en el calendario lo reemplaza).
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) Tomar(c);
        } catch (...) {
            basError::ManejarError(QStringLiteral("CajasFecha.eventFilter"), 0);
        }
        return false;
    }
};

} // namespace

bool FormatoLeido(const QString& formato) {
    const QString orden = OrdenDe(formato);
    return orden == QLatin1String("dMy") || orden == QLatin1String("yM") || orden == QLatin1String("My");
}

Formato::FechaEscrita Leer(const QString& texto, const QString& formato) {
    const QString t = texto.trimmed();
    const QString orden = OrdenDe(formato);
    if (t.isEmpty() || orden.contains(QLatin1Char('d')) || orden.size() != 2) return Formato::LeerFechaEscrita(t);
    // Un mes: año y mes en el orden del cuadro, leídos como el día 1 de ese mes.
    Formato::FechaEscrita r;
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,4})[/.-]([0-9]{1,4})$"));
    const auto m = re.match(t);
    const bool anioPrimero = orden.startsWith(QLatin1Char('y'));
    const QString anio = m.hasMatch() ? m.captured(anioPrimero ? 1 : 2) : QString();
    const QString mes = m.hasMatch() ? m.captured(anioPrimero ? 2 : 1) : QString();
    if (m.hasMatch() && (anio.size() == 2 || anio.size() == 4) && mes.size() <= 2) {
        if (mes.toInt() < 1 || mes.toInt() > 12) {
            r.motivo = QStringLiteral("El mes \"%1\" no existe: el mes va de 1 a 12").arg(t);
            return r;
        }
        const Formato::FechaEscrita f = Formato::LeerFechaEscrita(QStringLiteral("01/") + mes + QLatin1Char('/') + anio);
        if (f.Bien()) return f;
    }
    r.motivo = QStringLiteral("El mes \"%1\" no es un mes: se escribe %2 (%3)")
                   .arg(t.left(40), anioPrimero ? QStringLiteral("año y mes") : QStringLiteral("mes y año"),
                        QDate(2024, 12, 31).toString(formato));
    return r;
}

void Instalar() {
    static FiltroFechas* filtro = nullptr;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (filtro || !app) return;
    filtro = new FiltroFechas(app);
    app->installEventFilter(filtro);
}

bool Escribiendo(const QDateTimeEdit* caja) {
    if (!caja) return false;
    const QVariant escrito = caja->property(PropiedadEscrito);
    const QLineEdit* t = TextoDe(caja);
    return escrito.isValid() && t && t->text() == escrito.toString();
}

bool Tomar(QDateTimeEdit* caja) {
    if (!Escribiendo(caja)) return true;
    const QString escrito = TextoDe(caja)->text().trimmed();
    const QDate antes = Antes(caja);
    if (escrito.isEmpty()) {
        Reponer(caja, antes);
        return true;
    }
    const Formato::FechaEscrita f = LeerEnCuadro(caja, escrito);
    if (!f.Bien()) {
        Reponer(caja, antes);
        const QString queda = caja->date() == Formato::FechaMinimaAdmitida
                                  ? QStringLiteral("El cuadro queda sin fecha.")
                                  : QStringLiteral("El cuadro sigue con %1.").arg(caja->text());
        Dialogos::Mensaje(f.motivo + QStringLiteral(". ") + queda, Dialogos::Exclamacion);
        return false;
    }
    Reponer(caja, f.fecha);
    return true;
}

} // namespace CajasFecha
