/*
 * Builds a modal calculator window entirely in code and turns clicks and key presses into calls on
 * one Calculadora object, cuenta_, which holds the arithmetic state. Push buttons, drawn key
 * images and the keyboard are three ways into the same operations, and Mostrar then copies the
 * result from cuenta_ to the two labels. The value for the caller travels through
 * Globales::ValorCalculadora, which is emptied when the window is constructed and written only
 * when Insert is pressed. A caller therefore constructs the window, sets the starting amount, runs
 * it and only then reads the global.
 */
#include "FrmCalculadora.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Globales.h"
#include "core/base/basError.h"
#include "platform/ucImage.h"
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Medidas de la ventana, en píxeles.
constexpr int MargenCalc = 8, AnchoTeclaCalc = 58, AltoTeclaCalc = 44, SeparacionCalc = 4;
// The function row ends at y = 114 (88 + 26) and the plate starts 4 pixels above this value, at
// 116. A value under 118 would make them overlap.
constexpr int ArribaTecladoCalc = 120;

/// Dibujo de una tecla (o de la placa del teclado) como PNG, para el teclado de imágenes.
QByteArray DibujoTeclaCalc(QSize tam, const QString& rotulo, bool placa) {
    QImage img(tam, QImage::Format_ARGB32_Premultiplied);
    // A QImage created by size has undefined pixels, so the corners outside the rounded shape must
    // be cleared explicitly.
    img.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is saved, so that all painting has
        // finished by then.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath forma;
        // The half-pixel inset centres the 1-pixel outline on whole pixels, which keeps the
        // straight edges sharp under antialiasing and inside the image.
        forma.addRoundedRect(QRectF(0.5, 0.5, tam.width() - 1, tam.height() - 1), placa ? 8 : 6, placa ? 8 : 6);
        QLinearGradient g(0, 0, 0, tam.height());
        if (placa) {
            g.setColorAt(0, QColor(58, 70, 84));
            g.setColorAt(1, QColor(34, 42, 52));
        } else {
            g.setColorAt(0, QColor(250, 251, 253));
            g.setColorAt(1, QColor(214, 220, 228));
        }
        p.fillPath(forma, g);
        p.setPen(QPen(placa ? QColor(20, 26, 32) : QColor(132, 144, 158), 1));
        p.drawPath(forma);
        if (!rotulo.isEmpty()) {
            QFont f = QApplication::font();
            // The text scales with the key using integer division: a 44-pixel key gives 17 pixels,
            // the 26-pixel CE key gives 10.
            f.setPixelSize(tam.height() * 2 / 5);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(30, 44, 60));
            p.drawText(QRect(QPoint(0, 0), tam), Qt::AlignCenter, rotulo);
        }
    }
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// The object name given here matters beyond lookup, because the constructor builds the handler
// name for error reports from it. Buttons of one group share a name, so a report does not tell
// which of them failed.
QPushButton* BotonCalc(QWidget* padre, const QString& titulo, const char* nombre, const QRect& lugar) {
    auto* b = new QPushButton(titulo, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Buttons never take the keyboard focus, so clicking one does not make a later Space press
    // click it again.
    b->setFocusPolicy(Qt::NoFocus);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
    // click one of them; here Enter means equals.
    b->setAutoDefault(false);
    b->setGeometry(lugar);
    return b;
}

// Rows count from the top and columns from the left, both from 0. Row 3, column 2 gives x = 8 + 2
// * 62 = 132 and y = 120 + 3 * 48 = 264.
QRect TeclaCalc(int fila, int columna) {
    return {MargenCalc + columna * (AnchoTeclaCalc + SeparacionCalc),
            ArribaTecladoCalc + fila * (AltoTeclaCalc + SeparacionCalc), AnchoTeclaCalc, AltoTeclaCalc};
}

} // namespace

// Creation order matters: the buttons come first because the images copy their geometry and must
// be stacked above them, the event filters need every child to exist, and Form_Load writes to the
// labels.
FrmCalculadora::FrmCalculadora(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCalculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    const int ancho = 2 * MargenCalc + 4 * AnchoTeclaCalc + 3 * SeparacionCalc;
    // Each of the four rows counts a gap after it, so the last one is subtracted: 120 + 4 * 48 + 8
    // - 4 = 316 pixels. The width is 260.
    setFixedSize(ancho, ArribaTecladoCalc + 4 * (AltoTeclaCalc + SeparacionCalc) + MargenCalc - SeparacionCalc);
    const int util = ancho - 2 * MargenCalc;

    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDisplay->setFrameShape(QFrame::Panel);
    lblDisplay->setFrameShadow(QFrame::Sunken);
    lblDisplay->setAutoFillBackground(true);
    lblDisplay->setBackgroundRole(QPalette::Base);
    lblDisplay->setGeometry(MargenCalc, MargenCalc, util, 44);
    lblDisplay->setIndent(6);
    lblDisplay->setTextInteractionFlags(Qt::NoTextInteraction);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(MargenCalc, 58, 36, 24);

    // Memoria.
    const char* memorias[] = {"MR", "MC", "M-", "M+"};
    // The 40 pixels set aside are Label1 (36) and a gap of 4; with util = 244 each memory button
    // is 48 wide.
    const int anchoMemoria = (util - 40 - 3 * SeparacionCalc) / 4;
    for (int i = 0; i < 4; ++i)
        cmdMemory.push_back(BotonCalc(this, QString::fromLatin1(memorias[i]), "cmdMemory",
                                      {MargenCalc + 40 + i * (anchoMemoria + SeparacionCalc), 58, anchoMemoria, 26}));

    // Funciones.
    const int anchoFuncion = (util - 4 * SeparacionCalc) / 5;
    auto funcion = [&](int i) { return QRect(MargenCalc + i * (anchoFuncion + SeparacionCalc), 88, anchoFuncion, 26); };
    cmdCE = BotonCalc(this, QStringLiteral("CE"), "cmdCE", funcion(0));
    Command1 = BotonCalc(this, QStringLiteral("Back"), "Command1", funcion(1));
    cmdPlusOrMinus = BotonCalc(this, QStringLiteral("+/-"), "cmdPlusOrMinus", funcion(2));
    cmdSqrt = BotonCalc(this, QStringLiteral("Raiz²"), "cmdSqrt", funcion(3));
    Command2 = BotonCalc(this, QStringLiteral("?"), "Command2", funcion(4));
    Command2->setToolTip(QStringLiteral("Teclas de funcionamiento"));

    // Teclado: dígitos, punto, operadores e igual.
    const int filaDigito[] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    // Read together with filaDigito, using the digit as index: 7 lands at row 0, column 0, and 0
    // at row 3, column 0. That leaves columns 1 and 2 of the bottom row for the point and equals.
    const int columnaDigito[] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int d = 0; d < 10; ++d)
        cmdNumber.push_back(BotonCalc(this, QString::number(d), "cmdNumber", TeclaCalc(filaDigito[d], columnaDigito[d])));
    const char* operadores[] = {"+", "-", "x", "/"};
    const int filaOperador[] = {3, 2, 1, 0};
    for (int i = 0; i < 4; ++i)
        cmdOperator.push_back(
            BotonCalc(this, QString::fromLatin1(operadores[i]), "cmdOperator", TeclaCalc(filaOperador[i], 3)));
    cmdDot = BotonCalc(this, QStringLiteral("."), "cmdDot", TeclaCalc(3, 1));
    cmdIsEqualTo = BotonCalc(this, QStringLiteral("="), "cmdIsEqualTo", TeclaCalc(3, 2));

    // Teclado de imágenes, sobre los botones que repite; la placa (17) va debajo de todas.
    const QString rotulos[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "x", "/", "CE", "="};
    // The order must match rotulos and the index ranges in Img_Click: 0 to 9 digits, 10 point, 11
    // to 14 operators, 15 CE, 16 equals. Changing one means changing all three.
    std::vector<QPushButton*> debajo(cmdNumber);
    debajo.push_back(cmdDot);
    debajo.insert(debajo.end(), cmdOperator.begin(), cmdOperator.end());
    debajo.push_back(cmdCE);
    debajo.push_back(cmdIsEqualTo);
    // Extends 4 pixels beyond the keys on each side, from (4, 116) with a size of 252 by 196.
    const QRect placa(MargenCalc - 4, ArribaTecladoCalc - 4, util + 8, 4 * (AltoTeclaCalc + SeparacionCalc) + 4);
    for (int i = 0; i < 18; ++i) {
        auto* img = new ucImage(this);
        img->setObjectName(QStringLiteral("Img%1").arg(i));
        img->SetScaleMode(ucImage::Estirar);
        const QRect lugar = i < 17 ? debajo[size_t(i)]->geometry() : placa;
        img->setGeometry(lugar);
        img->LoadImageFromStream(DibujoTeclaCalc(lugar.size(), i < 17 ? rotulos[i] : QString(), i == 17));
        img->setCursor(i < 17 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        connect(img, &ucImage::Click, this, [this, i](int) { Img_Click(i); });
        Img.push_back(img);
    }
    // Being created last, the plate would cover the keys; lowering it puts it beneath every
    // sibling, buttons included.
    Img[17]->lower();

    // Wraps an operation so that the display refreshes after it and an exception is handled inside
    // the slot, since Qt does not support exceptions escaping from one. If the operation throws,
    // Mostrar is skipped and the labels keep their previous text.
    auto conectar = [this](QPushButton* b, auto paso) {
        const QString manejador = QStringLiteral("FrmCalculadora.") + b->objectName() + QStringLiteral("_Click");
        // The step and the name are captured by value because the slot runs long after this
        // constructor's locals are gone.
        connect(b, &QPushButton::clicked, this, [this, paso, manejador] {
            try {
                paso();
                Mostrar();
            }
            ERP_MANEJAR(manejador)
        });
    };
    for (int d = 0; d < 10; ++d) conectar(cmdNumber[size_t(d)], [this, d] { cuenta_.Digito(d); });
    for (int i = 0; i < 4; ++i) {
        const QChar o = QLatin1Char(operadores[i][0]);
        conectar(cmdOperator[size_t(i)], [this, o] { cuenta_.Operador(o); });
    }
    conectar(cmdDot, [this] { cuenta_.Punto(); });
    conectar(cmdIsEqualTo, [this] { Igual(); });
    conectar(cmdCE, [this] { cuenta_.Borrar(); });
    conectar(Command1, [this] { Retroceso(); });
    conectar(cmdPlusOrMinus, [this] { cuenta_.CambiarSigno(); });
    conectar(cmdSqrt, [this] { cuenta_.Raiz(); });
    conectar(cmdMemory[0], [this] { cuenta_.MemoriaLeer(); });
    conectar(cmdMemory[1], [this] { cuenta_.MemoriaBorrar(); });
    conectar(cmdMemory[2], [this] { cuenta_.MemoriaRestar(); });
    conectar(cmdMemory[3], [this] { cuenta_.MemoriaSumar(); });
    conectar(Command2, [this] { Ayuda(); });

    // La ventana ve cada tecla antes que sus controles.
    installEventFilter(this);
    // Covers only widgets that exist at this point; a control added later would need its own
    // filter installed.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Form_Load();
}

// Runs once per constructed window. Clearing the global here is what lets a null result mean that
// nothing was delivered, and it also discards the value left by an earlier calculator.
void FrmCalculadora::Form_Load() {
    // Cada apertura empieza de cero: nada para el llamador, memoria "0", escribiendo, y CE.
    Globales::ValorCalculadora = QVariant();
    cuenta_ = Calculadora();
    cuenta_.Borrar();
    QFont f = lblDisplay->font();
    f.setPointSize(15);
    lblDisplay->setFont(f);
    Mostrar();
}

// exec blocks until the window closes, and its return code is not needed: closing without Insert
// leaves the global null from construction.
QVariant FrmCalculadora::Calcular(QWidget* padre, const QString& importe) {
    FrmCalculadora f(padre);
    f.SetDisplay(importe);
    f.exec();
    return Globales::ValorCalculadora;
}

void FrmCalculadora::SetDisplay(const QString& texto) {
    cuenta_.SetPantalla(texto);
    Mostrar();
}

QString FrmCalculadora::Display() const { return lblDisplay->text(); }

void FrmCalculadora::Mostrar() {
    lblDisplay->setText(cuenta_.Pantalla());
    Label1->setText(cuenta_.Indicador());
}

void FrmCalculadora::Igual() {
    cuenta_.Igual();
    QFont f = lblDisplay->font();
    // A result of 20 characters or more drops to 10 points; one of 19 stays at 15.
    f.setPointSize(cuenta_.Pantalla().size() >= 20 ? 10 : 15);
    lblDisplay->setFont(f);
}

void FrmCalculadora::Retroceso() {
    if (!cuenta_.Retroceso()) QApplication::beep();
}

void FrmCalculadora::Llevar() {
    // The value is stored before accept ends the modal loop, so the caller finds it once exec
    // returns. It comes from cuenta_, not from the label's text.
    Globales::ValorCalculadora = cuenta_.Valor();
    accept();
}

QString FrmCalculadora::TextoAyuda() {
    return QStringList{
        QStringLiteral("Teclas de funcionamiento"),
        QString(),
        QStringLiteral("Suprimir\tPara cerrar la calculadora"),
        QStringLiteral("Escape\tPoner en cero"),
        QStringLiteral("Enter\tTecla '=' de la calculadora"),
        QStringLiteral("Insert\tLleva el valor a la columna precio (esto es si se habre con la tecla 'C')"),
        QString(),
        QStringLiteral("0..9\tNúmeros para operar"),
        QString(),
        QStringLiteral("Operadores"),
        QString(),
        QStringLiteral("+\tSuma"),
        QStringLiteral("-\tResta"),
        QStringLiteral("*\tMultiplica"),
        QStringLiteral("/\tDivide"),
        QString(),
        QStringLiteral("Nota: Si presiona la tecla 'C' cuando está posicionado en la columna precio del facturador, "
                       "puede calcular un valor"),
        QStringLiteral("y llevarlo a esta columna con la tecla Insert."),
    }.join(QLatin1Char('\n'));
}

void FrmCalculadora::Ayuda() { Dialogos::Mensaje(TextoAyuda(), Dialogos::Aceptar); }

// The images lie over their buttons and receive the mouse click instead, so this repeats the
// button operations by index. Index 13, for example, picks position 2 of the operator text, the x.
// Index 17, the plate, matches no branch.
void FrmCalculadora::Img_Click(int indice) {
    try {
        if (indice < 10) cuenta_.Digito(indice);
        else if (indice == 10) cuenta_.Punto();
        else if (indice <= 14) cuenta_.Operador(QLatin1Char("+-x/"[indice - 11]));
        else if (indice == 15) cuenta_.Borrar();
        else if (indice == 16) Igual();
        Mostrar();
    }
    ERP_MANEJAR(QStringLiteral("FrmCalculadora.Img_Click"))
}

// Returning true consumes the key, while false lets normal Qt handling continue. Insert and Delete
// return at once because they close the window; the other accepted keys leave the switch and
// refresh the display.
bool FrmCalculadora::Tecla(QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Insert: Llevar(); return true;
    case Qt::Key_Delete: reject(); return true;
    // Handling Escape here keeps it from reaching QDialog, whose default response is to close the
    // window.
    case Qt::Key_Escape: cuenta_.Borrar(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Igual(); break;
    case Qt::Key_Backspace: Retroceso(); break;
    default: {
        // Las demás teclas valen por lo que escriben (las del teclado numérico igual).
        const QString t = k->text();
        // Keys that write nothing, such as Shift or the arrows, have empty text and are left to
        // Qt.
        if (t.size() != 1) return false;
        const QChar c = t.at(0);
        // The limit of 128 admits only ASCII digits, as isDigit also accepts those of other
        // scripts. A comma counts as the decimal point only when it comes from the numeric keypad.
        if (c.isDigit() && c.unicode() < 128) cuenta_.Digito(c.digitValue());
        else if (c == QLatin1Char('.') || (c == QLatin1Char(',') && (k->modifiers() & Qt::KeypadModifier)))
            cuenta_.Punto();
        else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/')) cuenta_.Operador(c);
        else if (c == QLatin1Char('x') || c == QLatin1Char('X') || c == QLatin1Char('*')) cuenta_.Operador(QLatin1Char('x'));
        else return false;
    }
    }
    Mostrar();
    return true;
}

bool FrmCalculadora::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        try {
            // A consumed key stops here, so it does not travel from a child to the window and get
            // applied twice.
            if (Tecla(static_cast<QKeyEvent*>(e))) return true;
        } catch (...) {
            basError::ManejarError(QStringLiteral("FrmCalculadora.Form_KeyDown"), __LINE__);
            // A key that failed still counts as consumed; otherwise a failed Escape would go on to
            // QDialog and close the window.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
