#include "core/base/FrmMsg.h"
#include "core/base/ErrorErp.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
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
    lbl_->setText(mensaje);
    lbl_->setGeometry(px(120), px(TopEtiqueta), px(AnchoVentana - 360), px(d.altoEtiqueta));
    for (int i = 0; i < 3; ++i) {
        auto* b = CmdDatos_[i];
        b->setGeometry(px(d.botones[i].left), px(d.topControles), px(AnchoBoton), px(AltoBoton));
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
        c->setGeometry(px(left), px(d.topControles), px(d.casillas[i].width) + 24, px(AltoBoton));
        c->setVisible(d.casillas[i].visible);
        left += d.casillas[i].width + 600;
    }
    setFixedSize(px(AnchoVentana), px(d.altoVentana));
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
