#include "core/abm/basFuncionesEdicion.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRegularExpression>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <functional>
#include <QMimeData>
#include <QPointer>
#include <QToolTip>
#include <algorithm>

namespace basFunciones {

namespace {

constexpr int TwipsPorPixel = 15;

int Numero(const QString& s) { return PrefijoNumerico(s).toDouble(); }

// Redondea a `decimales` el número en texto "[-]dígitos[.dígitos]", mitad lejos de cero, sin
// pasar por un tipo de precisión fija (una caja puede pedir más decimales que un importe).
QString RedondearDecimal(const QString& numero, int decimales) {
    QString n = numero;
    const bool negativo = n.startsWith('-');
    if (negativo) n.remove(0, 1);
    const int punto = n.indexOf('.');
    QString enteros = punto >= 0 ? n.left(punto) : n;
    QString fraccion = punto >= 0 ? n.mid(punto + 1) : QString();
    if (enteros.isEmpty()) enteros = QStringLiteral("0");
    fraccion = fraccion.leftJustified(decimales + 1, '0');
    const bool subir = fraccion.at(decimales) >= '5';
    QString digitos = enteros + fraccion.left(decimales);
    if (subir) {
        int i = int(digitos.size()) - 1;
        while (i >= 0 && digitos.at(i) == '9') digitos[i--] = '0';
        if (i >= 0) digitos[i] = QChar(digitos.at(i).unicode() + 1);
        else digitos.prepend('1');
    }
    QString parteEntera = digitos.left(digitos.size() - decimales);
    while (parteEntera.size() > 1 && parteEntera.startsWith('0')) parteEntera.remove(0, 1);
    QString r = parteEntera;
    if (decimales > 0) r += '.' + digitos.right(decimales);
    const bool cero = !r.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negativo && !cero ? QStringLiteral("-") : QString()) + r;
}

// Los separadores mal puestos mientras se escribe una cifra.
const QString MotivoMiles = QStringLiteral("Los miles se separan de a tres cifras (1,234,567.50 o 1.234.567,50) y el decimal va una sola vez");

// ¿Puede `texto` (lo que quedaría escrito en un cuadro de `enteros` cifras enteras y `decimales`
// decimales) ser el comienzo de una cifra que el cuadro admite, con el punto y la coma como los lee
// Formato::LeerCifra? Vacío si puede; "ancho" si lleva más cifras de las que el cuadro toma; si no,
// lo que está mal escrito. Un separador solo puede ser el decimal o el de los miles (el texto sigue);
// con dos o más, los primeros separan los miles de a tres y el último, si es el otro signo, es el decimal.
QString PrefijoDeCifra(const QString& texto, int enteros, int decimales) {
    const QString t = texto.startsWith(QLatin1Char('-')) ? texto.mid(1) : texto;
    std::vector<int> pos;
    QString signos;
    for (int i = 0; i < int(t.size()); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            pos.push_back(i);
            signos += c;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return {};   // otro texto (puesto por la ventana): lo juzga la lectura al dejar el cuadro
        }
    }
    const int cifras = int(t.size()) - int(pos.size());
    // En un cuadro sin decimales se pueden escribir los ceros de la coma ("1500,00"): la lectura al dejarlo
    // rechaza con su motivo una cifra con decimales.
    if (decimales <= 0) decimales = 2;
    if (pos.empty()) return cifras > enteros ? QStringLiteral("ancho") : QString();
    for (size_t j = 1; j < pos.size(); ++j)
        if (pos[j] == pos[j - 1] + 1) return QStringLiteral("Dos separadores seguidos no forman una cifra");
    const int primero = pos.front(), ultimo = int(t.size()) - pos.back() - 1;
    if (pos.size() == 1) {
        const bool comoDecimal = primero <= enteros && ultimo <= decimales;
        const bool comoMiles = primero <= 3 && ultimo <= 3 && cifras <= enteros;
        return comoDecimal || comoMiles ? QString() : QStringLiteral("ancho");
    }
    const QChar miles = signos.at(0);
    for (int j = 1; j + 1 < int(signos.size()); ++j)
        if (signos.at(j) != miles) return MotivoMiles;
    if (primero > 3) return MotivoMiles;
    for (size_t j = 1; j < pos.size(); ++j)
        if (pos[j] - pos[j - 1] - 1 != 3) return MotivoMiles;
    if (signos.back() != miles) return cifras - ultimo <= enteros && ultimo <= decimales ? QString() : QStringLiteral("ancho");
    if (ultimo > 3) return MotivoMiles;
    return cifras <= enteros ? QString() : QStringLiteral("ancho");
}

} // namespace

QString PrefijoNumerico(const QString& texto) { return Formato::PrefijoNumerico(texto); }

QString AnchoCaja(int enteros, int decimales) {
    enteros = std::max(enteros, 1);
    if (decimales <= 0)
        return QStringLiteral("admite hasta %1 %2, sin decimales").arg(enteros).arg(enteros == 1 ? QStringLiteral("cifra") : QStringLiteral("cifras"));
    return QStringLiteral("admite hasta %1 %2 y %3 %4")
        .arg(enteros)
        .arg(enteros == 1 ? QStringLiteral("cifra entera") : QStringLiteral("cifras enteras"))
        .arg(decimales)
        .arg(decimales == 1 ? QStringLiteral("decimal") : QStringLiteral("decimales"));
}

Pegado FormatoPegado(const QString& portapapeles, int enteros, int decimales, bool negativo) {
    const Formato::Cifra c = Formato::LeerCifra(portapapeles);
    if (c.texto.isEmpty()) return {};
    const QString sujeto = QStringLiteral("Lo pegado");
    if (!c.Bien()) return {QString(), c.Aviso(sujeto)};
    const QString r = RedondearDecimal(c.decimal, std::max(decimales, 0));
    const bool esNegativo = r.startsWith('-');
    if (esNegativo && !negativo) return {QString(), Formato::Cifra{c.texto, {}, {}, QStringLiteral("es negativo y el cuadro no admite negativos")}.Aviso(sujeto)};
    QString parteEntera = r.mid(esNegativo ? 1 : 0);
    parteEntera = parteEntera.left(parteEntera.indexOf('.') >= 0 ? parteEntera.indexOf('.') : parteEntera.size());
    if (parteEntera.size() > std::max(enteros, 1))
        return {QString(), Formato::Cifra{c.texto, {}, {}, QStringLiteral("no cabe: el cuadro ") + AnchoCaja(enteros, decimales)}.Aviso(sujeto)};
    return {r, QString()};
}

Pegado CifraEscrita(const QString& escrito, int enteros, int decimales, bool negativo, const QString& sujeto) {
    const Formato::Cifra c = Formato::LeerCifra(escrito);
    if (!c.Bien()) return {QString(), c.Aviso(sujeto)};
    if (c.texto.isEmpty()) return {escrito, QString()};   // vacío es 0
    const auto rechazo = [&](const QString& motivo) { return Pegado{QString(), Formato::Cifra{c.texto, {}, {}, motivo}.Aviso(sujeto)}; };
    const bool menos = c.decimal.startsWith(QLatin1Char('-'));
    const QString cuerpo = menos ? c.decimal.mid(1) : c.decimal;
    const int punto = int(cuerpo.indexOf(QLatin1Char('.')));
    QString parteEntera = punto >= 0 ? cuerpo.left(punto) : cuerpo, fraccion = punto >= 0 ? cuerpo.mid(punto + 1) : QString();
    while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    while (parteEntera.size() > 1 && parteEntera.startsWith(QLatin1Char('0'))) parteEntera.remove(0, 1);
    const bool cero = fraccion.isEmpty() && parteEntera == QLatin1String("0");
    if (menos && !negativo && !cero) return rechazo(QStringLiteral("es negativo y el cuadro no admite negativos"));
    if (parteEntera.size() > std::max(enteros, 1)) return rechazo(QStringLiteral("no cabe: el cuadro ") + AnchoCaja(enteros, decimales));
    if (fraccion.size() > std::max(decimales, 0)) {
        if (decimales <= 0) return rechazo(QStringLiteral("tiene decimales y el cuadro ") + AnchoCaja(enteros, decimales));
        return rechazo(QStringLiteral("tiene %1 decimales y el cuadro %2 (un punto solo es el decimal; los miles se separan con "
                                      "coma: 1,234 o 1.234,00)")
                           .arg(fraccion.size())
                           .arg(AnchoCaja(enteros, decimales)));
    }
    // Lo escrito en la forma llana queda como está; si no, la cifra sin miles con los decimales del cuadro
    // ("1.234,56" queda "1234.56", "1500,00" en un cuadro sin decimales "1500").
    static const QRegularExpression llana(QStringLiteral("^\\s*-?[0-9]*(\\.[0-9]*)?\\s*$"));
    if (decimales > 0 && llana.match(escrito).hasMatch()) return {escrito, QString()};
    return {RedondearDecimal(c.decimal, std::max(decimales, 0)), QString()};
}

void Sn_EdicionTxt(CajaTexto& Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales,
                   bool& blnNegativo, const QString& portapapeles) {
    try {
        if (Txt.Tag.trimmed().isEmpty() && intEnteros == 0) Txt.Tag = QStringLiteral("C(30)");
        const QString tag = Txt.Tag;
        if (intEnteros == 0) {
            if (tag.startsWith(QLatin1String("N("), Qt::CaseInsensitive)) {
                const int a = tag.indexOf('('), c = tag.indexOf(','), z = tag.indexOf(')');
                intEnteros = std::abs(Numero(tag.mid(a + 1, c > a ? c - a - 1 : -1)));
                intDecimales = c >= 0 ? Numero(tag.mid(c + 1, z > c ? z - c - 1 : -1)) : 0;
                blnNegativo = tag.contains('-');
            } else if (tag.startsWith(QLatin1String("C("), Qt::CaseInsensitive)) {
                const int z = tag.indexOf(')');
                const QString n = tag.mid(2, z > 2 ? z - 2 : (z == 2 ? 0 : -1)).trimmed();
                bool ok = false;
                const qint64 largo = n.toLongLong(&ok);
                Txt.MaxLength = (!ok || largo <= 0 || largo > 65535) ? 0 : int(largo);
            }
        }
        const int caret = std::clamp(Txt.SelStart, 0, int(Txt.Text.size()));
        const int largoSel = std::clamp(Txt.SelLength, 0, int(Txt.Text.size()) - caret);
        const QString Sel = Txt.Text.mid(caret, largoSel);
        const QString S = largoSel > 0 ? Txt.Text.left(caret) + Txt.Text.mid(caret + largoSel) : Txt.Text;

        if (intEnteros != 0) {
            if (KeyAscii != 0) {
                Txt.Derecha = true;
                const QChar k(KeyAscii);
                const QString ancho = QStringLiteral("El cuadro ") + AnchoCaja(intEnteros, intDecimales);
                // La tecla entra donde está el cursor (en lugar de la selección): lo que quedaría escrito.
                const QString queda = S.left(caret) + k + S.mid(caret);
                if (KeyAscii == TeclaRetroceso) {
                    // Borra como el cuadro: lo que queda lo lee entero la salida del cuadro.
                } else if (k == '.' || k == ',') {
                    // El punto y la coma entran como se escriben ("1.234,56", "1,234.56", "1500,00"): la
                    // lectura de la cifra decide cuál es el decimal y cuál separa los miles.
                    const QString previo = S.left(caret);
                    if (previo.isEmpty() || previo == QLatin1String("-")) {
                        // Al comienzo va un cero delante: ".5" es "0.5".
                        Txt.Text = previo + QLatin1Char('0') + S.mid(caret);
                        Txt.SelStart = caret + 1;
                        Txt.SelLength = 0;
                    } else if (const QString motivo = PrefijoDeCifra(queda, intEnteros, intDecimales); !motivo.isEmpty()) {
                        // Lo que sigue ya no sería lo escrito: el cuadro queda marcado hasta que se borre.
                        KeyAscii = 0;
                        Txt.Aviso = motivo == QLatin1String("ancho") ? ancho : motivo;
                        Txt.Desborde = true;
                        if (motivo != QLatin1String("ancho")) Txt.MotivoDesborde = motivo;
                    }
                } else if (k == '-') {
                    if (!(blnNegativo && !S.contains('-') && caret == 0)) {
                        KeyAscii = 0;
                        Txt.Aviso = blnNegativo ? QStringLiteral("El signo menos va una sola vez, adelante")
                                                : QStringLiteral("El cuadro no admite negativos");
                    }
                } else if (k.isDigit() && KeyAscii < 128) {
                    if (S.indexOf('-') >= 0 && caret <= S.indexOf('-')) {
                        KeyAscii = 0;
                        Txt.Aviso = QStringLiteral("El signo menos va una sola vez, adelante");
                    } else if (const QString motivo = PrefijoDeCifra(queda, intEnteros, intDecimales); !motivo.isEmpty()) {
                        // La cifra que no entra se ve: el cuadro dice cuántas toma.
                        KeyAscii = 0;
                        Txt.Aviso = motivo == QLatin1String("ancho") ? ancho : motivo;
                        Txt.Desborde = true;
                        if (motivo != QLatin1String("ancho")) Txt.MotivoDesborde = motivo;
                    }
                } else if (KeyAscii == TeclaPegar) {
                    const Pegado pegado = FormatoPegado(portapapeles, intEnteros, intDecimales, blnNegativo);
                    if (!pegado.Bien()) {
                        Txt.Rechazo = pegado.motivo;
                    } else if (!pegado.texto.isEmpty()) {
                        Txt.Text = pegado.texto;
                        Txt.SelStart = Txt.Text.size();
                        Txt.SelLength = 0;
                    }
                    KeyAscii = 0;
                } else if (KeyAscii == TeclaCopiar) {
                    // pasa
                } else {
                    if (KeyAscii >= 32) Txt.Aviso = ancho;
                    KeyAscii = 0;
                }
            }
            // Supr borra como el cuadro.
            return;
        }
        const QString largo = QStringLiteral("El cuadro admite hasta %1 caracteres").arg(Txt.MaxLength);
        if (KeyAscii != 0 && tag.startsWith('C')) {
            if (KeyAscii == TeclaPegar) {
                Txt.Text = portapapeles.toUpper();
                if (Txt.MaxLength > 0 && Txt.Text.size() > Txt.MaxLength) {
                    Txt.Text = Txt.Text.left(Txt.MaxLength);
                    Txt.Aviso = largo;
                }
                Txt.SelStart = Txt.Text.size();
                Txt.SelLength = 0;
                KeyAscii = 0;
            } else if (KeyAscii >= 32) {
                const QString m = QString(QChar(KeyAscii)).toUpper();
                if (m.size() == 1) KeyAscii = m.at(0).unicode();
            }
        }
        // Un carácter de más no entra en el cuadro (lo descarta su largo máximo): se ve.
        if (KeyAscii >= 32 && Txt.MaxLength > 0 && S.size() >= Txt.MaxLength) Txt.Aviso = largo;
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
}

void AplicarTecla(CajaTexto& Txt, int KeyAscii) {
    if (KeyAscii == 0) return;
    const int caret = std::clamp(Txt.SelStart, 0, int(Txt.Text.size()));
    const int sel = std::clamp(Txt.SelLength, 0, int(Txt.Text.size()) - caret);
    if (KeyAscii == TeclaRetroceso) {
        if (sel > 0) {
            Txt.Text.remove(caret, sel);
            Txt.SelStart = caret;
        } else if (caret > 0) {
            Txt.Text.remove(caret - 1, 1);
            Txt.SelStart = caret - 1;
        }
        Txt.SelLength = 0;
        return;
    }
    if (KeyAscii < 32) return;
    QString t = Txt.Text;
    t.remove(caret, sel);
    if (Txt.MaxLength > 0 && t.size() >= Txt.MaxLength) return;
    t.insert(caret, QChar(KeyAscii));
    Txt.Text = t;
    Txt.SelStart = caret + 1;
    Txt.SelLength = 0;
}

namespace {

// El filtro sobre un cuadro real; `pegado` es el texto que pega (el del portapapeles si no se da).
void EditarCaja(QLineEdit* Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales, bool& blnNegativo,
                const QString* pegado) {
    if (!Txt) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Falta el cuadro de texto"));
    CajaTexto c;
    c.Tag = Txt->property("Tag").toString();
    c.Text = Txt->text();
    c.SelStart = Txt->hasSelectedText() ? Txt->selectionStart() : Txt->cursorPosition();
    c.SelLength = Txt->hasSelectedText() ? int(Txt->selectedText().size()) : 0;
    c.MaxLength = Txt->maxLength() >= 32767 ? 0 : Txt->maxLength();
    c.Derecha = Txt->alignment() & Qt::AlignRight;
    const CajaTexto antes = c;
    QString portapapeles;
    if (KeyAscii == TeclaPegar) portapapeles = pegado ? *pegado : QApplication::clipboard() ? QApplication::clipboard()->text() : QString();
    const int tecla = KeyAscii, codigo = KeyCode;
    Sn_EdicionTxt(c, KeyAscii, KeyCode, intEnteros, intDecimales, blnNegativo, portapapeles);
    if (c.Tag != antes.Tag) Txt->setProperty("Tag", c.Tag);
    if (c.MaxLength != antes.MaxLength) Txt->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
    if (c.Derecha && !antes.Derecha) Txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (c.Text != antes.Text || c.SelStart != antes.SelStart || c.SelLength != antes.SelLength) {
        if (c.Text != antes.Text) Txt->setText(c.Text);
        Txt->setCursorPosition(c.SelStart);
        if (c.SelLength > 0) Txt->setSelection(c.SelStart, c.SelLength);
    }
    // Lo que entró por el filtro (una tecla que pasó, un pegado): al dejar el cuadro se lee como escrito.
    if (KeyAscii != 0 || KeyCode != 0 || c.Text != antes.Text) Txt->setProperty("Escrito", true);
    // El cuadro recuerda el texto con que quedó corto: lo que se escriba después tampoco es lo escrito
    // (el filtro lo sigue marcando), hasta que se borre, se pegue o la ventana ponga otro texto.
    if (c.Desborde) {
        Txt->setProperty("Desborde", Txt->text());
        Txt->setProperty("MotivoDesborde", c.MotivoDesborde);
    } else if (tecla == TeclaRetroceso || tecla == TeclaPegar || codigo == TeclaSuprimir || antes.Text != c.Text) {
        Txt->setProperty("Desborde", QVariant());
    }
    if (!c.Aviso.isEmpty()) MostrarAviso(Txt, c.Aviso);
    // Lo pegado que no entra: el cuadro quedó como estaba y el mensaje dice por qué.
    if (!c.Rechazo.isEmpty()) Dialogos::Mensaje(c.Rechazo, Dialogos::Exclamacion);
}

} // namespace

void Sn_EdicionTxt(QLineEdit* Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales,
                   bool& blnNegativo) {
    try {
        EditarCaja(Txt, KeyAscii, KeyCode, intEnteros, intDecimales, blnNegativo, nullptr);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
}

void PegarEnCaja(QLineEdit* Txt, const QString& texto) {
    try {
        int ascii = TeclaPegar, codigo = 0, enteros = 0, decimales = 0;
        bool negativo = true;
        EditarCaja(Txt, ascii, codigo, enteros, decimales, negativo, &texto);
        // Un cuadro sin filtro ("F()", "H()") pega como siempre.
        if (ascii != 0 && Txt) Txt->insert(texto);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.PegarEnCaja"))
}

void MostrarAviso(QWidget* control, const QString& aviso) {
    if (!control) return;
    control->setProperty("AvisoEdicion", aviso);
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), aviso, control, QRect(), 4000);
}

bool CajaDesbordada(const QLineEdit* Txt) {
    const QVariant marca = Txt ? Txt->property("Desborde") : QVariant();
    return marca.isValid() && marca.toString() == Txt->text();
}

namespace {

// Los límites del tipo de un cuadro numérico ("N(9,2)"): false si el cuadro no es numérico.
bool LimitesCaja(const QLineEdit* Txt, int& enteros, int& decimales, bool& negativo) {
    const QString tag = Txt ? Txt->property("Tag").toString().trimmed() : QString();
    if (!tag.startsWith(QLatin1String("N("), Qt::CaseInsensitive)) return false;
    CajaTexto c;
    c.Tag = tag;
    int ascii = 0, codigo = 0;
    enteros = decimales = 0;
    negativo = true;
    Sn_EdicionTxt(c, ascii, codigo, enteros, decimales, negativo, QString());   // solo lee los límites del tipo
    return enteros != 0;
}

// El sujeto con su participio: "La cifra escrita", "El importe escrito".
QString Escrito(const QString& sujeto) {
    return sujeto + (sujeto.startsWith(QLatin1String("La "), Qt::CaseInsensitive) || sujeto.startsWith(QLatin1String("Las "), Qt::CaseInsensitive)
                         ? QStringLiteral(" escrita")
                         : QStringLiteral(" escrito"));
}

// Al dejar un cuadro numérico: lo escrito se lee entero; una cifra que el cuadro admite queda en la
// forma llana ("1.234,56" queda "1234.56") y cualquier otra cosa se dice y el cuadro vuelve a lo
// que tenía al entrar.
// Devuelve true si lo escrito no se tomó (el cuadro volvió a lo que tenía). Con `motivo` el rechazo no se
// dice: queda ahí para quien lo diga.
bool DejarCaja(QLineEdit* Txt, QString* motivo = nullptr) {
    static bool dejando = false;
    if (dejando || !Txt || Txt->isReadOnly() || !Txt->isEnabled()) return false;
    int enteros = 0, decimales = 0;
    bool negativo = true;
    if (!LimitesCaja(Txt, enteros, decimales, negativo)) return false;
    const QVariant entrada = Txt->property("TextoAlEntrar");
    // Lo que no se escribió (el cuadro como estaba, o lo que puso la ventana) no se lee de nuevo: lo lee
    // la ventana.
    if (!entrada.isValid() || !Txt->property("Escrito").toBool() || (entrada.toString() == Txt->text() && !CajaDesbordada(Txt))) {
        Txt->setProperty("TextoAlEntrar", QVariant());
        Txt->setProperty("Escrito", QVariant());
        return false;
    }
    dejando = true;
    // Lo que el cuadro lleva: un importe (dos decimales) u otro número (una cantidad, una tasa).
    const QString sujeto = decimales == 2 ? QStringLiteral("El importe") : QStringLiteral("El número");
    const QString rechazo = RechazoCifraCaja(Txt, sujeto);
    Txt->setProperty("TextoAlEntrar", QVariant());
    Txt->setProperty("Escrito", QVariant());
    const bool rechazada = !rechazo.isEmpty();
    if (rechazada) {
        Txt->setText(entrada.toString());
        Txt->setProperty("Desborde", QVariant());
        if (motivo) *motivo = rechazo;
        else Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
    } else {
        const Pegado p = CifraEscrita(Txt->text(), enteros, decimales, negativo);
        if (p.Bien() && p.texto != Txt->text()) Txt->setText(p.texto);
    }
    dejando = false;
    return rechazada;
}

} // namespace

QString TomarCelda(QLineEdit* editor) {
    QString motivo;
    DejarCaja(editor, &motivo);
    return motivo;
}

QString RechazoCifraCaja(const QLineEdit* Txt, const QString& sujeto) {
    if (!Txt) return {};
    int enteros = 0, decimales = 0;
    bool negativo = true;
    const bool numerico = LimitesCaja(Txt, enteros, decimales, negativo);
    if (CajaDesbordada(Txt)) {
        if (!numerico) enteros = decimales = 0;
        const QString motivo = Txt->property("MotivoDesborde").toString();
        if (!motivo.isEmpty())
            return QStringLiteral("%1 no se toma: %2 (el cuadro no tomó un separador)").arg(Escrito(sujeto), motivo.left(1).toLower() + motivo.mid(1));
        return QStringLiteral("%1 no entra en el cuadro, que %2: se escribieron más cifras de las que se ven")
            .arg(Escrito(sujeto), AnchoCaja(enteros, decimales));
    }
    // Lo que se está escribiendo (el cuadro cambió desde que se entró) se lee con los límites del cuadro;
    // lo que puso la ventana (una cifra calculada), entero y sin ellos.
    const QVariant entrada = Txt->property("TextoAlEntrar");
    if (numerico && entrada.isValid() && Txt->property("Escrito").toBool() && entrada.toString() != Txt->text())
        return CifraEscrita(Txt->text(), enteros, decimales, negativo, sujeto).motivo;
    const Formato::Cifra c = Formato::LeerCifra(Txt->text());
    return c.Bien() ? QString() : c.Aviso(sujeto);
}

bool FiltroEdicion::eventFilter(QObject* obj, QEvent* ev) {
    const QEvent::Type tipo = ev->type();
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        auto* caja = qobject_cast<QLineEdit*>(obj);
        if (!caja || caja->property("EdicionLibre").toBool()) return false;
        if (tipo == QEvent::FocusIn) {
            caja->setProperty("TextoAlEntrar", caja->text());
            caja->setProperty("Escrito", QVariant());
            return false;
        }
        // El editor de una celda de cifras se lee cuando la grilla toma la celda (TomarCelda), que
        // también pasa con Enter, Tab o al ir a otra celda, antes de que el editor deje el foco.
        if (caja->property("CeldaGrilla").toBool()) return false;
        // Se deja el cuadro (no cuando se abre su menú o se va a otra aplicación): se lee lo escrito.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(ev)->reason();
        if (razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason) return false;
        bool rechazada = false;
        try { rechazada = DejarCaja(caja); }
        ERP_MANEJAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
        if (!rechazada) return false;
        // Lo escrito no se tomó y el cuadro volvió a lo que tenía: para la ventana no se escribió nada
        // (sus filtros no ven esta salida ni se avisa editingFinished); el cuadro sale del foco como siempre.
        const QSignalBlocker quieto(caja);
        static_cast<QObject*>(caja)->event(ev);
        return true;
    }
    const bool medio = tipo == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::MiddleButton &&
                       QApplication::clipboard() && QApplication::clipboard()->supportsSelection();
    if (tipo != QEvent::KeyPress && tipo != QEvent::ContextMenu && tipo != QEvent::Drop && tipo != QEvent::InputMethod && !medio)
        return QObject::eventFilter(obj, ev);
    auto* txt = qobject_cast<QLineEdit*>(obj);
    // Un cuadro de edición libre (correo, página web) recibe las teclas como vienen.
    if (!txt || txt->property("EdicionLibre").toBool()) return false;
    try {
        if (tipo == QEvent::ContextMenu) {
            // El menú del cuadro, con "Pegar" por el filtro; en un cuadro numérico "Cortar" y
            // "Eliminar" borran como Supr (sin dejar más cifras enteras que las del cuadro).
            auto* menu = txt->createStandardContextMenu();
            const bool numerico = txt->property("Tag").toString().startsWith(QLatin1String("N("), Qt::CaseInsensitive);
            QPointer<QLineEdit> caja(txt);
            const auto cambiar = [&](QAction* a, std::function<void()> f) {
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                QObject::connect(a, &QAction::triggered, txt, [caja, f] {
                    if (!caja) return;
                    try { f(); }
                    ERP_MANEJAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
                });
            };
            const auto suprimir = [caja] {
                int ascii = 0, codigo = TeclaSuprimir, enteros = 0, decimales = 0;
                bool negativo = true;
                Sn_EdicionTxt(caja, ascii, codigo, enteros, decimales, negativo);
                if (codigo != 0) caja->del();
            };
            // Las acciones del menú estándar, por su nombre o por el texto con que el cuadro las titula.
            const auto es = [](const QAction* a, const char* nombre, const char* titulo) {
                return a->objectName() == QLatin1String(nombre) || a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(titulo);
            };
            for (QAction* a : menu->actions()) {
                if (es(a, "edit-paste", "&Paste"))
                    cambiar(a, [caja] { PegarEnCaja(caja, QApplication::clipboard() ? QApplication::clipboard()->text() : QString()); });
                else if (numerico && es(a, "edit-delete", "Delete"))
                    cambiar(a, suprimir);
                else if (numerico && es(a, "edit-cut", "Cu&t"))
                    cambiar(a, [caja, suprimir] {
                        caja->copy();
                        suprimir();
                    });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(ev)->globalPos());
            return true;
        }
        if (medio) {
            // El botón del medio pega la selección (X11): un pegado.
            if (!txt->isReadOnly()) PegarEnCaja(txt, QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        if (tipo == QEvent::Drop) {
            // Un texto soltado en el cuadro es un pegado.
            auto* d = static_cast<QDropEvent*>(ev);
            if (!d->mimeData() || !d->mimeData()->hasText()) return false;
            d->acceptProposedAction();
            PegarEnCaja(txt, d->mimeData()->text());
            return true;
        }
        if (tipo == QEvent::InputMethod) {
            // Lo que compone un método de entrada entra carácter por carácter, como las teclas.
            auto* im = static_cast<QInputMethodEvent*>(ev);
            if (im->commitString().isEmpty()) return false;
            for (const QChar ch : im->commitString()) {
                int enteros = 0, decimales = 0, codigo = 0, ascii = ch.unicode();
                bool negativo = true;
                Sn_EdicionTxt(txt, ascii, codigo, enteros, decimales, negativo);
                if (ascii == 0) continue;
                const bool corto = CajaDesbordada(txt);
                txt->insert(QString(QChar(ascii)));
                if (corto) txt->setProperty("Desborde", txt->text());
            }
            return true;
        }
    }
    ERP_MANEJAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
    if (tipo != QEvent::KeyPress) return true;
    auto* k = static_cast<QKeyEvent*>(ev);
    // Lo que el cuadro tenía antes de escribir, aunque no se haya entrado a él con el foco.
    if (!txt->property("TextoAlEntrar").isValid()) txt->setProperty("TextoAlEntrar", txt->text());
    // Ctrl+A selecciona todo el cuadro.
    if (k->matches(QKeySequence::SelectAll)) return false;
    int enteros = 0, decimales = 0;
    bool negativo = true;
    if (k->key() == Qt::Key_Delete) {
        int ascii = 0, codigo = TeclaSuprimir;
        Sn_EdicionTxt(txt, ascii, codigo, enteros, decimales, negativo);
        return codigo == 0;
    }
    int ascii = 0;
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    if (k->key() == Qt::Key_Backspace) ascii = TeclaRetroceso;
    else if (k->matches(QKeySequence::Paste)) ascii = TeclaPegar;   // Ctrl+V y Mayús+Insert
    else if (ctrl && k->key() == Qt::Key_C) ascii = TeclaCopiar;
    else if (ctrl && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) ascii = k->key() - Qt::Key_A + 1;
    else if (!k->text().isEmpty() && k->text().at(0).unicode() >= 32) ascii = k->text().at(0).unicode();
    if (ascii == 0) return false; // flechas, inicio, fin: las maneja el cuadro
    const int original = ascii;
    int codigo = 0;
    Sn_EdicionTxt(txt, ascii, codigo, enteros, decimales, negativo);
    if (ascii == 0) return true;
    if (ascii != original || (ascii >= 32 && CajaDesbordada(txt))) {
        // La tecla cambió (mayúsculas): se escribe la nueva. En un cuadro que quedó corto, lo que se
        // escribe después sigue sin ser lo escrito: la marca sigue al texto.
        const bool corto = CajaDesbordada(txt);
        txt->insert(QString(QChar(ascii)));
        if (corto) txt->setProperty("Desborde", txt->text());
        return true;
    }
    return false;
}

void InstalarEdicion(QLineEdit* Txt) {
    if (!Txt || Txt->property("EdicionTipada").toBool()) return;
    Txt->setProperty("EdicionTipada", true);
    Txt->installEventFilter(new FiltroEdicion(Txt));
}

int Sn_CtrlEnabled(const std::vector<QWidget*>& Controles, QString& strMascara) {
    try {
        strMascara = strMascara.trimmed();
        for (int i = 0; i < strMascara.size(); ++i) {
            if (i >= int(Controles.size()) || !Controles[i])
                throw ErrorErp(340, QStringLiteral("El elemento %1 del grupo de controles no existe").arg(i));
            if (strMascara[i] == '1') Controles[i]->setEnabled(true);
            else if (strMascara[i] == '0') Controles[i]->setEnabled(false);
        }
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_CtrlEnabled"))
}

int Sn_CtrlEnabledInt(const std::vector<QWidget*>& Controles, QString& strMascara, int& intDesde, int intHasta) {
    try {
        strMascara = strMascara.trimmed();
        for (int i = 0; i < strMascara.size(); ++i) {
            if (intDesde < 0 || intDesde >= int(Controles.size()) || !Controles[intDesde])
                throw ErrorErp(340, QStringLiteral("El elemento %1 del grupo de controles no existe").arg(intDesde));
            Controles[intDesde]->setEnabled(strMascara[i] == '1');
            ++intDesde;
            if (intHasta != 0 && intDesde > intHasta) break;
        }
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.Sn_CtrlEnabledInt"))
}

void DataGotFocus(QLineEdit* Txt) {
    try {
        if (!Txt) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Falta el cuadro de texto"));
        Txt->setSelection(0, std::min<int>(100, Txt->text().size()));
        QPalette p = Txt->palette();
        p.setColor(QPalette::Base, QColor(0, 255, 255));
        Txt->setPalette(p);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.DataGotFocus"))
}

void SetTabIndex(QWidget* Formulario, int intFrame1, int intFrame2, int intFrame3, int intFrame4, int intFrame5) {
    try {
        if (!Formulario) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Falta la ventana"));
        struct Fila { int frame; QWidget* control; qint64 top, left; int orden; };
        std::vector<Fila> filas;
        qint64 fondo = 0, derecha = 0;
        const int marcos[5] = {intFrame1, intFrame2, intFrame3, intFrame4, intFrame5};
        int n = 0;
        for (QWidget* w : Formulario->findChildren<QWidget*>()) {
            const bool tipoListado = qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                                     qobject_cast<QDateTimeEdit*>(w) || qobject_cast<QPushButton*>(w) ||
                                     qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
            // Los cuadros internos de un control compuesto (la línea de un combo, de un picker)
            // no son controles de la ventana.
            if (tipoListado && qobject_cast<QLineEdit*>(w) &&
                (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
                continue;
            if (tipoListado) {
                QWidget* cont = w->parentWidget();
                if (!cont || cont->objectName().compare(QLatin1String("FRADATA"), Qt::CaseInsensitive) != 0) continue;
                const QVariant idx = w->property("Index");
                if (!idx.isValid())
                    throw ErrorErp(343, QStringLiteral("El control %1 del marco de datos no es parte de un grupo").arg(w->objectName()));
                const int indiceMarco = cont->property("Index").toInt();
                int frame = 6;
                for (int i = 0; i < 5; ++i)
                    if (indiceMarco == marcos[i]) { frame = i + 1; break; }
                filas.push_back({frame, w, qint64(w->y()) * TwipsPorPixel, qint64(w->x()) * TwipsPorPixel, n++});
            } else if (qobject_cast<QGroupBox*>(w)) {
                fondo = std::max<qint64>(fondo, qint64(w->y() + w->height()) * TwipsPorPixel);
                derecha = std::max<qint64>(derecha, qint64(w->x() + w->width()) * TwipsPorPixel);
            }
        }
        std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
            if (a.frame != b.frame) return a.frame < b.frame;
            if (a.top != b.top) return a.top < b.top;
            return a.left < b.left;
        });
        for (size_t i = 0; i + 1 < filas.size(); ++i) QWidget::setTabOrder(filas[i].control, filas[i + 1].control);
        Formulario->resize(int((derecha + 200) / TwipsPorPixel), int((fondo + 750) / TwipsPorPixel));
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.SetTabIndex"))
}

} // namespace basFunciones
