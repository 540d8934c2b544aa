#include "core/base/FrmMsg.h"
#include "core/base/ErrorErp.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QScreen>

namespace {
constexpr int AnchoVentana = 5775;
constexpr int AnchoBoton = 1395;
constexpr int AltoBoton = 315;
constexpr int LeftBotones[3] = {720, 2295, 3840};
constexpr int TopEtiqueta = 120;
int px(int twips) { return (twips + 7) / 15; }   // 15 twips por píxel a 96 ppp
QString g_empresa;
}

QString FrmMsg::PartirPalabrasLargas(const QString& texto, const QFontMetrics& letra, int ancho) {
    // Un espacio de ancho cero deja cortar el renglón sin mostrarse ni cambiar el texto que se lee.
    const QChar corte(0x200B);
    QString r;
    r.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto.at(i).isSpace()) {
            r += texto.at(i++);
            continue;
        }
        qsizetype fin = i;
        while (fin < texto.size() && !texto.at(fin).isSpace()) ++fin;
        const QString palabra = texto.mid(i, fin - i);
        i = fin;
        if (letra.horizontalAdvance(palabra) <= ancho) {
            r += palabra;
            continue;
        }
        // Se corta primero después de un separador de ruta o de nombre; un tramo que igual no entra,
        // donde se llena el renglón.
        QString tramo;
        auto cerrarTramo = [&](bool separador) {
            if (tramo.isEmpty()) return;
            if (letra.horizontalAdvance(tramo) > ancho) {
                QString parte;
                for (QChar c : tramo) {
                    if (!parte.isEmpty() && letra.horizontalAdvance(parte + c) > ancho) {
                        r += parte + corte;
                        parte.clear();
                    }
                    parte += c;
                }
                r += parte;
            } else {
                r += tramo;
            }
            if (separador) r += corte;
            tramo.clear();
        };
        for (QChar c : palabra) {
            tramo += c;
            if (QStringLiteral("/\\_-.,;:").contains(c)) cerrarTramo(true);
        }
        cerrarTramo(false);
    }
    return r;
}

// Los mensajes del proveedor de ventanas reales se muestran en esta ventana.
ERP_REGISTRAR { Dialogos::SetVentanaMensajes(&FrmMsg::Mostrar); }

void FrmMsg::SetEmpresa(const QString& empresa) { g_empresa = empresa; }
QString FrmMsg::Empresa() { return g_empresa; }

FrmMsg::Disposicion FrmMsg::Disponer(const QString& mensaje, int codigo, const QString& opciones) {
    Disposicion d;
    d.lineas = int(mensaje.size() / 32) + 2;
    d.altoEtiqueta = 260 * d.lineas;
    d.topControles = 960;
    if (d.lineas > 2) d.topControles = TopEtiqueta + d.altoEtiqueta + 100;
    d.altoVentana = d.topControles + AltoBoton + 800;
    for (int i = 0; i < 3; ++i) d.botones[i].left = LeftBotones[i];

    // Los botones, el predeterminado y el ícono salen cada uno de sus propios bits del código.
    const Dialogos::FormaMensaje forma = Dialogos::Forma(codigo);
    d.icono = forma.icono;
    if (forma.opciones) {
        const qsizetype coma = opciones.indexOf(',');
        if (coma < 0)
            throw ErrorErp(5, QStringLiteral("Argumento o llamada a procedimiento no válida"),
                           QStringLiteral("frmMsg.mostrar"));
        d.casillas[0].caption = opciones.left(coma).trimmed();
        d.casillas[1].caption = opciones.mid(coma + 1, 30).trimmed();
        for (auto& c : d.casillas) {
            c.visible = true;
            c.width = 100 * int(c.caption.size()) + 150;
        }
        d.predeterminado = -1;
    } else {
        // Un botón solo va en el lugar del medio; dos se corren medio botón a la derecha y quedan
        // centrados; tres ocupan los tres lugares.
        const int n = int(forma.botones.size());
        const int primero = n == 1 ? 1 : 0;
        for (int k = 0; k < n; ++k) {
            auto& b = d.botones[size_t(primero + k)];
            b.visible = true;
            b.caption = forma.botones[size_t(k)].titulo;
            b.tag = forma.botones[size_t(k)].respuesta;
        }
        if (n == 2)
            for (auto& b : d.botones) b.left += AnchoBoton / 2;
        d.predeterminado = primero + forma.predeterminado;
    }
    return d;
}

FrmMsg::FrmMsg(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmMsg"));
    setModal(true);
    lbl_ = new QLabel(this);
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setWordWrap(true);
    lbl_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = lbl_->font();
    f.setPointSize(10);
    f.setBold(true);
    lbl_->setFont(f);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("CmdDatos_%1").arg(i));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, b] {
            respuesta = b->property("Tag").toInt();
            hide();
            done(respuesta);
        });
        CmdDatos_[i] = b;
    }
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("Chk_%1").arg(i));
        c->hide();
        connect(c, &QCheckBox::clicked, this, [this, i] {
            respuesta = i;
            hide();
            done(QDialog::Accepted);
        });
        Chk_[i] = c;
    }
}

void FrmMsg::mostrar(const QString& mensaje, int codigo, const QString& titulo, const QString& opciones) {
    const Disposicion d = Disponer(mensaje, codigo, opciones);
    setWindowTitle(titulo.isEmpty() ? g_empresa : titulo);
    // Una palabra más ancha que la ventana (la ruta de un archivo) se corta en renglones, y la
    // ventana crece hasta que el texto entra entero: nada queda afuera por los costados ni abajo.
    const int ancho = px(AnchoVentana - 360);
    lbl_->setText(PartirPalabrasLargas(mensaje, QFontMetrics(lbl_->font()), ancho - 4));
    const int extra = std::max(0, lbl_->heightForWidth(ancho) - px(d.altoEtiqueta));
    lbl_->setGeometry(px(120), px(TopEtiqueta), ancho, px(d.altoEtiqueta) + extra);
    for (int i = 0; i < 3; ++i) {
        auto* b = CmdDatos_[i];
        b->setGeometry(px(d.botones[i].left), px(d.topControles) + extra, px(AnchoBoton), px(AltoBoton));
        b->setText(d.botones[i].caption);
        b->setProperty("Tag", d.botones[i].tag);
        b->setVisible(d.botones[i].visible);
    }
    // Enter pulsa el botón predeterminado (el que toma el foco al mostrarse).
    predeterminado_ = d.predeterminado;
    for (int i = 0; i < 3; ++i) CmdDatos_[i]->setDefault(i == predeterminado_);
    int left = 720;
    for (int i = 0; i < 2; ++i) {
        auto* c = Chk_[i];
        c->setText(d.casillas[i].caption);
        c->setGeometry(px(left), px(d.topControles) + extra, px(d.casillas[i].width) + 24, px(AltoBoton));
        c->setVisible(d.casillas[i].visible);
        left += d.casillas[i].width + 600;
    }
    setFixedSize(px(AnchoVentana), px(d.altoVentana) + extra);
    // Centrada en la pantalla, 1100 twips por encima del centro vertical.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center().x() - width() / 2, r.center().y() - height() / 2 - px(1100));
    }
}

void FrmMsg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (predeterminado_ >= 0 && CmdDatos_[size_t(predeterminado_)]->isVisible()) CmdDatos_[size_t(predeterminado_)]->setFocus();
    else if (Chk_[0]->isVisible()) Chk_[0]->setFocus();
}

int FrmMsg::Mostrar(const QString& mensaje, int codigo, const QString& titulo, const QString& opciones) {
    try {
        FrmMsg w(QApplication::activeWindow());
        w.mostrar(mensaje, codigo, titulo, opciones);
        w.exec();
        return w.respuesta;
    } catch (...) {
        basError::ManejarError(QStringLiteral("frmMsg.mostrar"), 0);
        return 0;
    }
}
