/*
 * Shows a picture at startup for a little over a second and uses that time to open a first, empty
 * query. The first show event runs the load, which queries, chooses the picture, crops and centres
 * the window and then starts the timer. Each tick adds to a counter, and the dialog accepts itself
 * once the counter reaches the limit.
 */
#include "core/principal/frmSplash1.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "platform/RegionFromBitmap.h"
#include "platform/ucImage.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
/// Blanco, como color OLE (0x00BBGGRR).
constexpr qint64 BlancoPresentacion = 0xFFFFFF;
}

frmSplash1::frmSplash1(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool);
    setModal(true);
    setFixedSize(5835 / basGeneral::TwipsPorPixel, 3210 / basGeneral::TwipsPorPixel);
    ucImage1 = new ucImage(this);
    ucImage1->setObjectName(QStringLiteral("ucImage1"));
    ucImage1->SetScaleMode(ucImage::AchicarSiNoEntra);
    ucImage1->setGeometry(rect());
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmSplash1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown; the flag keeps a later one from repeating
    // the query and restarting the count.
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
    }
}

void frmSplash1::Form_Load() {
    // Toda falla de la carga se pasa por alto: la presentación no detiene el arranque.
    try {
        limite_ = 2;
        try {
            const QString base = HaySistema() ? Sistema().strBaseSistema : QString();
            // The condition 0=1 gives no rows. A failure here stays in the inner try, so the
            // picture still loads.
            Globales::rsInicial = basConexiones::GetRs(QStringLiteral("Select * from Usuarios where 0=1"), {}, false, base);
        } catch (...) {
        }
        contador_ = 0;
        setStyleSheet(QStringLiteral("QDialog#frmSplash1 { background-color: white; }"));
        // La imagen de la instalación, al lado del programa; sin ella (o si no es una imagen), la
        // del programa.
        const QString imagen = basGeneral::AppPath() + QStringLiteral("/splash.png");
        const bool propia = QFileInfo::exists(imagen) && ucImage1->LoadImageFromFile(imagen) && ucImage1->PictureWidth() > 0;
        if (!propia) ucImage1->LoadImageFromRes(QStringLiteral("frmSplash1.png"), QStringLiteral("data/ventanas"));
        // Fondo blanco recortado: en pantalla queda solo la imagen.
        RegionFromBitmap::TransparentarFormulario(this, BlancoPresentacion);
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect g = s->geometry();
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
    } catch (...) {
    }
    // Being outside the try, the timer starts even after a failed load; without it the modal
    // window would not close by itself.
    Timer1->start();
}

void frmSplash1::Timer1_Timer() {
    try {
        contador_ += 0.5;
        // Steps of 0.5 against a limit of 2 give 0.5, 1, 1.5 and 2, so the fourth tick closes the
        // window.
        if (contador_ >= limite_) {
            Timer1->stop();
            accept();
        }
    }
    ERP_MANEJAR("frmSplash1.Timer1_Timer")
}
