/*
 * Tracks the progress of a long process, shows it in a modal window with "Cancelar" and lets
 * database reads run without freezing that window. Cancelling only raises a signal in
 * interruptor_; the process stops when it next calls Avanzar, Verificar or Leer. From the window
 * thread, Leer sends the read to another thread and waits in a local event loop, unless a
 * transaction is open. Correr wraps the whole cycle and turns a cancellation into false. A Guion,
 * when installed, records what happens and can trigger the cancellation itself.
 */
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/datos/HilosLectura.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Not owned: whoever installs it must keep it alive until it is replaced or set to null. Null
// means no script.
Progreso::Guion* g_guionProgreso = nullptr;

// Cada cuánto atiende la ventana sus eventos mientras se recorren registros.
constexpr qint64 AtencionMs = 50;
// Cada cuánto se mira, durante una lectura, si terminó (y se cuentan las vueltas del guion).
constexpr int VueltaLecturaMs = 20;

// Starts on first use and is shared by the event throttle and the timing of reads, so both measure
// on the same scale.
QElapsedTimer& relojProgreso() {
    static QElapsedTimer r = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return r;
}

// False in a console program, where the application object isn't a QApplication; Progreso then
// works without a window.
bool hayVentanas() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Widgets may be touched only from the application's thread, so this decides whether a window is
// created and events are attended.
bool enHiloDeVentanas() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

/// La ventana: título, texto, barra y "Cancelar". Cerrarla o Escape es cancelar.
class FrmProgreso : public QDialog {
public:
    FrmProgreso(const QString& titulo, std::function<void()> alCancelar)
        : QDialog(QApplication::activeWindow()), alCancelar_(std::move(alCancelar)) {
        setObjectName(QStringLiteral("FrmProgreso"));
        setWindowTitle(titulo);
        setWindowModality(Qt::ApplicationModal);
        texto_ = new QLabel(this);
        texto_->setObjectName(QStringLiteral("lblTexto"));
        barra_ = new QProgressBar(this);
        barra_->setObjectName(QStringLiteral("barProgreso"));
        barra_->setMinimumWidth(360);
        cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
        cancelar_->setObjectName(QStringLiteral("cmdCancelar"));
        auto* v = new QVBoxLayout(this);
        v->addWidget(texto_);
        v->addWidget(barra_);
        auto* h = new QHBoxLayout;
        h->addStretch();
        h->addWidget(cancelar_);
        v->addLayout(h);
        connect(cancelar_, &QPushButton::clicked, this, [this] { pedirCorte(); });
        Total(0, 0);
    }
    // A total of 0 or less means the amount is unknown. The value is capped: 12 done out of 10
    // shows 10.
    void Total(int total, int hechos) {
        barra_->setRange(0, total > 0 ? total : 0);   // 0..0: barra ocupada
        if (total > 0) barra_->setValue(std::min(hechos, total));
    }
    void Valor(int hechos) {
        if (barra_->maximum() > 0) barra_->setValue(std::min(hechos, barra_->maximum()));
    }
    void Texto(const QString& t) { texto_->setText(t); }
    QPushButton* BotonCancelar() const { return cancelar_; }
    // Escape and the close button both arrive here. The dialog isn't hidden, so it stays visible
    // until the process notices the request and Progreso is destroyed.
    void reject() override { pedirCorte(); }

private:
    // Disabling the button gives immediate feedback and blocks further clicks, since the process
    // may take a while to reach its next check.
    void pedirCorte() {
        cancelar_->setEnabled(false);
        texto_->setText(QStringLiteral("Cancelando..."));
        if (alCancelar_) alCancelar_();
    }
    std::function<void()> alCancelar_;
    QLabel* texto_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};

Progreso::Progreso(const QString& titulo, int total) : total_(total) {
    if (g_guionProgreso) g_guionProgreso->titulos << titulo;
    if (hayVentanas() && enHiloDeVentanas()) {
        ventana_ = std::make_unique<FrmProgreso>(titulo, [this] { Cancelar(); });
        ventana_->Total(total_, 0);
        ventana_->show();
        if (g_guionProgreso) g_guionProgreso->ventanaVisible = ventana_->isVisible();
        // Forced, so the window gets a chance to paint before the work begins.
        atender(true);
    }
}

Progreso::~Progreso() {
    if (ventana_) ventana_->hide();
}

// Starts a new stage: the count returns to 0 along with the new total.
void Progreso::Total(int total) {
    total_ = total;
    hechos_ = 0;
    if (ventana_) ventana_->Total(total_, hechos_);
    atender(true);
}

void Progreso::Texto(const QString& texto) {
    if (ventana_) ventana_->Texto(texto);
    atender(false);
}

bool Progreso::Cancelado() const { return interruptor_.Cancelado(); }

void Progreso::Cancelar() {
    if (g_guionProgreso) g_guionProgreso->cancelado = true;
    interruptor_.Cancelar();
}

void Progreso::Verificar() {
    // Events go first, so a click on "Cancelar" still waiting in the queue is seen by the check
    // that follows.
    atender(false);
    interruptor_.Verificar();
}

void Progreso::Avanzar(int pasos) {
    hechos_ += pasos;
    if (g_guionProgreso) {
        g_guionProgreso->pasos += pasos;
        // The script cancels once the accumulated steps reach its mark: with a mark of 3, two
        // calls of Avanzar(2) give 2 and then 4, and the second cancels. It clicks the real button
        // if there is a window, to follow the same path as a user.
        if (g_guionProgreso->cancelarEnPaso > 0 && g_guionProgreso->pasos >= g_guionProgreso->cancelarEnPaso &&
            !Cancelado()) {
            if (ventana_) ventana_->BotonCancelar()->click();
            else Cancelar();
        }
    }
    atender(false);
    interruptor_.Verificar();
}

// Mueve la barra y atiende los eventos de las ventanas, a lo sumo cada AtencionMs.
void Progreso::atender(bool forzar) {
    if (!enHiloDeVentanas()) return;
    const qint64 ahora = relojProgreso().elapsed();
    // With AtencionMs = 50, after attending at 1000 ms a call at 1030 is skipped and one at 1050
    // goes through. This keeps loops that advance record by record from spending their time on
    // events.
    if (!forzar && ultimaAtencion_ >= 0 && ahora - ultimaAtencion_ < AtencionMs) return;
    ultimaAtencion_ = ahora;
    if (ventana_) ventana_->Valor(hechos_);
    // Slots can run inside this call, so a process that calls Avanzar or Verificar must expect
    // other code to run in between.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

Recordset Progreso::Leer(const std::function<Recordset()>& lectura) {
    interruptor_.Verificar();
    if (g_guionProgreso) ++g_guionProgreso->lecturas;
    // Dentro de una transacción abierta se lee en ella (ve lo que escribió), en este hilo.
    if (!enHiloDeVentanas() || basConexiones::HayTransaccion()) {
        Recordset rs = lectura();
        interruptor_.Verificar();
        return rs;
    }

    // La lectura corre en un hilo de lecturas (que guarda su conexión para la próxima); la ventana
    // sigue atendiendo sus eventos mientras tanto.
    const basConexiones::Interruptor interruptor = interruptor_;
    const int demora = g_guionProgreso ? g_guionProgreso->demorarLecturaMs : 0;
    QEventLoop bucle;
    std::future<Recordset> leyendo;
    // Al terminar, la lectura despierta al bucle enseguida (sin esperar la vuelta siguiente del
    // reloj); si el bucle ya no está, Qt descarta el aviso.
    const auto despertar = [&bucle, &leyendo] {
        // Queued, so this runs in the waiting thread once bucle.exec() is going, when leyendo has
        // already been assigned.
        QMetaObject::invokeMethod(&bucle, [&bucle, &leyendo] {
            leyendo.wait();   // el resultado se entrega apenas la lectura vuelve
            bucle.quit();
        }, Qt::QueuedConnection);
    };
    leyendo = HilosLectura::Lanzar([lectura, interruptor, demora, despertar] {
        // The scripted delay sleeps in 5 ms slices to notice a cancellation soon; 12 ms takes
        // three slices.
        for (int esperado = 0; esperado < demora && !interruptor.Cancelado(); esperado += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        basConexiones::ConInterruptor bajo(interruptor);
        // Wakes the loop from a destructor, so it also happens when lectura throws. At that point
        // the future isn't ready yet, which is why the wake-up call waits on it.
        struct AlSalir {
            const decltype(despertar)& f;
            ~AlSalir() { f(); }
        } alSalir{despertar};
        return lectura();
    });
    const auto listo = [&leyendo] { return leyendo.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };

    const qint64 inicio = relojProgreso().elapsed();
    QTimer vuelta;
    vuelta.setInterval(VueltaLecturaMs);
    // Second way out of the loop besides the wake-up call, and the place where the script counts
    // turns and cancels after its delay. A delay of 0 cancels on the first turn that finds the
    // read unfinished; a negative one never does.
    QObject::connect(&vuelta, &QTimer::timeout, &bucle, [&] {
        if (listo()) {
            bucle.quit();
            return;
        }
        if (g_guionProgreso) {
            ++g_guionProgreso->vueltasEnLectura;
            if (g_guionProgreso->cancelarEnLecturaTrasMs >= 0 && !Cancelado() &&
                relojProgreso().elapsed() - inicio >= g_guionProgreso->cancelarEnLecturaTrasMs) {
                if (ventana_) ventana_->BotonCancelar()->click();
                else Cancelar();
            }
        }
    });
    vuelta.start();
    bucle.exec();
    vuelta.stop();
    // It also keeps bucle and leyendo alive until the thread has finished using them.
    leyendo.wait();   // el bucle pudo terminar por otra causa: la lectura no queda corriendo sola

    // Cancellation wins even if the read had finished: its rows, or the error it ended with, are
    // dropped. Otherwise get() returns the rows or rethrows the read's error here.
    if (Cancelado()) throw basConexiones::ErrorCancelado();
    return leyendo.get();
}

Recordset Progreso::Leer(const QString& sql, const basConexiones::Valores& valores, const QString& base) {
    // Captured by value because the function may run in another thread.
    return Leer([sql, valores, base] { return basConexiones::GetRs(sql, valores, false, base); });
}

// True if the process finished, false if it was cancelled; other errors continue to the caller. p
// lives inside the try, so its window is already gone when the error is examined.
bool Progreso::Correr(const QString& titulo, const std::function<void(Progreso&)>& proceso, int total) {
    try {
        Progreso p(titulo, total);
        proceso(p);
        return true;
    } catch (const ErrorErp& e) {
        if (e.Number == Err::Cancelado) return false;
        throw;
    }
}

void Progreso::Guionar(Guion* guion) { g_guionProgreso = guion; }
