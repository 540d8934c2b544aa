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

    auto pon = [&](int i, const char* cap, int tag) {
        d.botones[i].visible = true;
        d.botones[i].caption = QString::fromUtf8(cap);
        d.botones[i].tag = tag;
    };
    // Un código sin ícono (0 a 5, el de Dialogos::Mensaje por omisión) lleva los botones de su
    // juego; uno que no está en la tabla, "Aceptar": ningún mensaje queda sin botón.
    const int icono = (codigo >= 16 && codigo <= 69) ? (codigo / 16) * 16 : 0;
    const int juego = codigo == 100 ? -1 : codigo - icono;
    if (codigo == 100) {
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
    } else {
        switch (juego) {
        case 1: pon(0, "&Aceptar", 1); pon(1, "&Cancelar", 2); break;
        case 2: pon(0, "&Abortar", 3); pon(1, "&Reintentar", 4); pon(2, "&Ignorar", 5); break;
        case 3: pon(0, "&Si", 6); pon(1, "&No", 7); pon(2, "&Cancelar", 2); break;
        case 4: pon(0, "&Si", 6); pon(1, "&No", 7); break;
        case 5: pon(0, "&Reintentar", 4); pon(1, "&Cancelar", 2); break;
        default: pon(1, "&Aceptar", 1); break;
        }
        if (juego == 1 || juego == 4 || juego == 5)
            for (auto& b : d.botones) b.left += AnchoBoton / 2;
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
    // Enter pulsa el primer botón a la vista (el que toma el foco al mostrarse).
    int primero = -1;
    for (int i = 0; i < 3 && primero < 0; ++i)
        if (d.botones[i].visible) primero = i;
    for (int i = 0; i < 3; ++i) CmdDatos_[i]->setDefault(i == primero);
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
    if (CmdDatos_[0]->isVisible()) CmdDatos_[0]->setFocus();
    else if (CmdDatos_[1]->isVisible()) CmdDatos_[1]->setFocus();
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
