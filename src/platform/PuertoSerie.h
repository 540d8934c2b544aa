#pragma once
// Un puerto serie (la impresora de tickets): se abre por la ruta del dispositivo ("/dev/ttyS0",
// "/dev/ttyUSB0", un pseudo-terminal), se le escriben bytes tal cual y se cierra. Velocidad,
// paridad y control de flujo quedan los que el sistema da al abrir: el programa no fija ninguno.
// Sin bucle de eventos: cada escritura espera a que los bytes salgan, así puede usarse desde un
// hilo de trabajo.
//
//   PuertoSerie p;
//   if (!p.Abrir(QStringLiteral("/dev/ttyS0")) || !p.Escribir(bytes)) throw ... p.Error() ...;
//   p.Cerrar();
#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

class PuertoSerie {
public:
    PuertoSerie();
    ~PuertoSerie();
    PuertoSerie(const PuertoSerie&) = delete;
    PuertoSerie& operator=(const PuertoSerie&) = delete;

    /// Abre el dispositivo (cierra antes el que estuviera abierto); false si no se pudo.
    bool Abrir(const QString& ruta);
    /// Escribe todos los bytes y espera a que salgan; false si no se pudo.
    bool Escribir(const QByteArray& bytes);
    void Cerrar();
    bool Abierto() const;
    /// La descripción de la última falla.
    QString Error() const { return error_; }

private:
    std::unique_ptr<QSerialPort> puerto_;
    QString ruta_;
    QString error_;
};
