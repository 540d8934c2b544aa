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
#include <QRegularExpression>
#include <QContextMenuEvent>
#include <QDropEvent>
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
                // La coma que se escribe es la decimal (la tecla decimal del teclado numérico la da, y
                // los miles no se escriben): entra como el punto, o se traga con él.
                if (KeyAscii == ',') KeyAscii = '.';
                const QChar k(KeyAscii);
                const QString ancho = QStringLiteral("El cuadro ") + AnchoCaja(intEnteros, intDecimales);
                if (KeyAscii == TeclaRetroceso) {
                    if (largoSel == 0) {
                        const int antes = caret > 0 ? caret - 1 : 0;
                        if (Txt.Text.contains('.') && Txt.Text.mid(antes, 1) == QLatin1String(".")) {
                            KeyAscii = 0;
                            Txt.Text = QString(Txt.Text).remove('.').left(intEnteros);
                            Txt.SelStart = std::max(0, caret - 1);
                            Txt.SelLength = 0;
                        }
                    } else if (Sel.contains('.')) {
                        if (S.size() > intEnteros) {
                            KeyAscii = 0;
                            Txt.Text = S.left(intEnteros);
                            Txt.SelStart = Txt.Text.size();
                            Txt.SelLength = 0;
                        }
                    }
                } else if (k == '.') {
                    if (intDecimales == 0 || S.contains('.')) {
                        KeyAscii = 0;
                        Txt.Aviso = intDecimales == 0 ? ancho : QStringLiteral("La cifra ya tiene su punto decimal");
                    } else if (!S.isEmpty()) {
                        KeyAscii = 0;
                        Txt.Text = S.left(caret) + '.' + S.mid(caret).left(intDecimales);
                        Txt.SelStart = caret + 1;
                        Txt.SelLength = 0;
                    } else {
                        Txt.Text = QStringLiteral("0");
                        Txt.SelStart = 1;
                        Txt.SelLength = 0;
                    }
                } else if (k == '-') {
                    if (!(blnNegativo && !S.contains('-') && caret == 0)) {
                        KeyAscii = 0;
                        Txt.Aviso = blnNegativo ? QStringLiteral("El signo menos va una sola vez, adelante")
                                                : QStringLiteral("El cuadro no admite negativos");
                    }
                } else if (k.isDigit() && KeyAscii < 128) {
                    int cuentaEnteros = 0, cuentaDecimales = 0;
                    const int punto = S.indexOf('.'); // base 0
                    if (punto >= 0 && caret <= punto) cuentaEnteros = punto + 1;
                    else if (punto >= 0) cuentaDecimales = int(S.size()) - (punto + 1) + 1;
                    else cuentaEnteros = int(S.size()) + 1;
                    const int menos = S.indexOf('-');
                    if (menos >= 0) {
                        if (caret <= menos) {
                            KeyAscii = 0;
                            Txt.Aviso = QStringLiteral("El signo menos va una sola vez, adelante");
                        } else if (cuentaEnteros > 0) {
                            --cuentaEnteros;
                        }
                    }
                    if (KeyAscii != 0 && (cuentaEnteros > intEnteros || cuentaDecimales > intDecimales)) {
                        // La cifra que no entra se ve: el cuadro dice cuántas toma.
                        KeyAscii = 0;
                        Txt.Aviso = ancho;
                        Txt.Desborde = true;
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
            } else if (KeyCode == TeclaSuprimir) {
                if (largoSel > 0) {
                    if (Sel.contains('.')) {
                        KeyCode = 0;
                        Txt.Text = S.left(intEnteros);
                        Txt.SelStart = std::min(caret, int(Txt.Text.size()));
                        Txt.SelLength = 0;
                    }
                } else if (Txt.Text.mid(caret, 1) == QLatin1String(".")) {
                    KeyCode = 0;
                    Txt.Text = QString(Txt.Text).remove('.').left(intEnteros);
                    Txt.SelStart = std::min(caret, int(Txt.Text.size()));
                    Txt.SelLength = 0;
                }
            }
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
    Sn_EdicionTxt(c, KeyAscii, KeyCode, intEnteros, intDecimales, blnNegativo, portapapeles);
    if (c.Tag != antes.Tag) Txt->setProperty("Tag", c.Tag);
    if (c.MaxLength != antes.MaxLength) Txt->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
    if (c.Derecha && !antes.Derecha) Txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (c.Text != antes.Text || c.SelStart != antes.SelStart || c.SelLength != antes.SelLength) {
        if (c.Text != antes.Text) Txt->setText(c.Text);
        Txt->setCursorPosition(c.SelStart);
        if (c.SelLength > 0) Txt->setSelection(c.SelStart, c.SelLength);
    }
    // El cuadro recuerda el texto con que quedó corto: hasta que se escriba otra cosa, no es lo escrito.
    if (c.Desborde) Txt->setProperty("Desborde", Txt->text());
    else if (KeyAscii != 0 || KeyCode != 0 || c.Text != antes.Text) Txt->setProperty("Desborde", QVariant());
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

QString RechazoCifraCaja(const QLineEdit* Txt, const QString& sujeto) {
    if (!Txt) return {};
    if (CajaDesbordada(Txt)) {
        CajaTexto c;
        c.Tag = Txt->property("Tag").toString();
        int ascii = 0, codigo = 0, enteros = 0, decimales = 0;
        bool negativo = true;
        Sn_EdicionTxt(c, ascii, codigo, enteros, decimales, negativo, QString());   // solo lee los límites del tipo
        return QStringLiteral("%1 escrito no entra en el cuadro, que %2: se escribieron más cifras de las que se ven")
            .arg(sujeto, AnchoCaja(enteros, decimales));
    }
    const Formato::Cifra c = Formato::LeerCifra(Txt->text());
    return c.Bien() ? QString() : c.Aviso(sujeto);
}

bool FiltroEdicion::eventFilter(QObject* obj, QEvent* ev) {
    const QEvent::Type tipo = ev->type();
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
                if (ascii != 0) txt->insert(QString(QChar(ascii)));
            }
            return true;
        }
    }
    ERP_MANEJAR(QStringLiteral("basFunciones.Sn_EdicionTxt"))
    if (tipo != QEvent::KeyPress) return true;
    auto* k = static_cast<QKeyEvent*>(ev);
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
    if (ascii != original) { // la tecla cambió (mayúsculas, la coma decimal): se escribe la nueva
        txt->insert(QString(QChar(ascii)));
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
