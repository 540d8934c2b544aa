/*
 * Turns ticket text into a list of serial-port steps and sends them to the printer. Line and
 * control calls on a job only gather bytes and reopen marks in memory; nothing reaches the port
 * until the send routine walks the steps in order. The device path comes from a user option that
 * gives a COM number, which then selects an installation value. The remaining helpers clean data
 * text, pad columns, hold the shared pause between lines and show a temporary notice on a label.
 */
#include "invoicing/basDispositivosVenta.h"
#include "core/base/ErrorErp.h"
#include "core/base/basWeb.h"
#include "core/base/Formato.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "platform/CodigoPagina.h"
#include "platform/PuertoSerie.h"
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> g_pausaRenglonDispositivos{700};
}

namespace basDispositivosVenta {

void TrabajoPuerto::Linea(const QString& texto) { Linea(QByteArray(), texto); }

void TrabajoPuerto::Linea(const QByteArray& control, const QString& texto) {
    Control(control + CodigoPagina::Codificar(texto, 1252) + QByteArrayLiteral("\r\n"));
}

void TrabajoPuerto::Control(const QByteArray& bytes) {
    // Joins the bytes to the last step while that step is a write, so only a reopen splits the
    // job. Control(A), Linea(B), Reabrir(0), Linea(C) leaves three steps: A with B and its CR LF,
    // the reopen, then C.
    if (!pasos.empty() && pasos.back().pausaMs < 0) pasos.back().bytes += bytes;
    else pasos.push_back({bytes, -1});
}

// A negative pause is raised to 0 because a negative value marks a write step; left as it came,
// the reopen would be lost.
void TrabajoPuerto::Reabrir(int pausaMs) { pasos.push_back({QByteArray(), pausaMs < 0 ? 0 : pausaMs}); }

QByteArray TrabajoPuerto::Bytes() const {
    QByteArray b;
    for (const Paso& p : pasos) b += p.bytes;
    return b;
}

void Enviar(const QString& dispositivo, const TrabajoPuerto& trabajo) {
    // Carries the port error out of the worker as text, since an exception leaving the thread's
    // function would end the program. It is read only after wait() returns, so it needs no lock.
    QString falla;
    // El puerto se maneja en un hilo de Qt (el puerto serie necesita el despachador de eventos de
    // su hilo); mientras tanto las ventanas se siguen dibujando.
    const auto escribir = [&] {
        PuertoSerie puerto;
        if (!puerto.Abrir(dispositivo)) {
            falla = puerto.Error();
            return;
        }
        for (const TrabajoPuerto::Paso& p : trabajo.pasos) {
            // The first failure ends the job, and later steps are not written.
            if (p.pausaMs >= 0) {
                puerto.Cerrar();
                if (p.pausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(p.pausaMs));
                if (!puerto.Abrir(dispositivo)) {
                    falla = puerto.Error();
                    return;
                }
            } else if (!p.bytes.isEmpty() && !puerto.Escribir(p.bytes)) {
                falla = puerto.Error();
                return;
            }
        }
        puerto.Cerrar();
    };
    basWeb::SinCongelar([&] {
        std::unique_ptr<QThread> hilo(QThread::create(escribir));
        hilo->start();
        // The thread must finish before its unique_ptr destroys it, and before the captured
        // references go out of scope.
        hilo->wait();
    });
    if (!falla.isEmpty()) throw ErrorErp::Negocio(falla);
    // Reported last, once the steps gathered before the assembly failure have been written; a port
    // failure takes precedence.
    if (!trabajo.falla.isEmpty()) throw ErrorErp::Negocio(trabajo.falla);
}

QString PuertoTicket() {
    const QString valor = basFunciones::OpcionUsuario(23) == QLatin1String("X") ? basFunciones::OpcionUsuario(42)
                                                                              : basFunciones::OpcionUsuario(41);
    QString sinBlancos = valor;
    sinBlancos.remove(QLatin1Char(' '));
    // Rounding to whole units first leaves the integer division no fraction to drop.
    const qint64 n = Formato::NumeroInicial(sinBlancos).Redondear(0).Diezmilesimos() / Importe::Escala;
    return QStringLiteral("COM") + QString::number(n);
}

QString RutaPuertoTicket() {
    const QString puerto = PuertoTicket();
    const QString clave = QStringLiteral("Puerto") + puerto;
    // For COM3 the value looked up is PuertoCOM3; one made only of blanks counts as missing.
    const QString ruta = basGeneral::OpcionInstalacion(clave).trimmed();
    if (ruta.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("El puerto %1 no tiene dispositivo: falta el valor %2 en la configuración de la instalación")
                                    .arg(puerto, clave));
    return ruta;
}

int PausaRenglonMs() { return g_pausaRenglonDispositivos.load(); }
void FijarPausaRenglonMs(int ms) { g_pausaRenglonDispositivos.store(ms); }

QString SinControl(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (c.unicode() >= 32) r += c;
    return r;
}

QString Blancos(int n) {
    if (n < 0) throw ErrorErp::Negocio(QStringLiteral("El importe no entra en el renglón del ticket"));
    return QString(n, QLatin1Char(' '));
}

AvisoRotulo::AvisoRotulo(QLabel* rotulo) : rotulo_(rotulo) {
    // A null label makes the object do nothing. Otherwise the label must outlive it, because the
    // destructor writes through the same pointer.
    if (!rotulo_) return;
    anterior_ = rotulo_->text();
    rotulo_->setText(QStringLiteral("Generando Ticket-Factura..."));
    rotulo_->repaint();
}

AvisoRotulo::~AvisoRotulo() {
    if (rotulo_) rotulo_->setText(anterior_);
}

} // namespace basDispositivosVenta
