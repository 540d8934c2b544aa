/*
 * Sends raw bytes to a write-only serial port, blocking until Qt's buffer drains. Abrir must
 * succeed before Escribir; Cerrar can be repeated and also runs on destruction. Failures return
 * false and leave their text in error_, which a later success does not clear.
 */
#include "platform/PuertoSerie.h"
#include <QSerialPort>

PuertoSerie::PuertoSerie() = default;

PuertoSerie::~PuertoSerie() { Cerrar(); }

bool PuertoSerie::Abrir(const QString& ruta) {
    Cerrar();
    ruta_ = ruta;
    puerto_ = std::make_unique<QSerialPort>();
    puerto_->setPortName(ruta);
    if (!puerto_->open(QIODevice::WriteOnly)) {
        // The message is built before reset because errorString belongs to the port object.
        error_ = QStringLiteral("No se pudo abrir el puerto %1: %2").arg(ruta, puerto_->errorString());
        puerto_.reset();
        return false;
    }
    return true;
}

bool PuertoSerie::Escribir(const QByteArray& bytes) {
    if (!puerto_) {
        error_ = QStringLiteral("El puerto %1 no está abierto").arg(ruta_);
        return false;
    }
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 n = puerto_->write(bytes.constData() + escritos, bytes.size() - escritos);
        if (n < 0) break;
        escritos += n;
    }
    // The 5000 ms limit applies to each wait, so a long transfer may take more in total.
    bool ok = escritos == bytes.size();
    // Sin bucle de eventos: se espera a que el dispositivo tome lo escrito.
    while (ok && puerto_->bytesToWrite() > 0)
        if (!puerto_->waitForBytesWritten(5000)) ok = false;
    if (!ok) error_ = QStringLiteral("No se pudo escribir en el puerto %1: %2").arg(ruta_, puerto_->errorString());
    return ok;
}

void PuertoSerie::Cerrar() {
    if (!puerto_) return;
    if (puerto_->isOpen()) puerto_->close();
    puerto_.reset();
}

bool PuertoSerie::Abierto() const { return puerto_ && puerto_->isOpen(); }
