#pragma once
// Base de los servidores de prueba (web, SMTP): escucha en 127.0.0.1, atiende una conexión por
// vez en su propio hilo y entrega cada conexión a la conversación de la clase. También arma el
// certificado autofirmado para 127.0.0.1 / localhost con que hablan TLS.
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class ServidorLoopback {
public:
    ServidorLoopback() = default;
    ServidorLoopback(const ServidorLoopback&) = delete;
    ServidorLoopback& operator=(const ServidorLoopback&) = delete;
    /// Puerto en que escucha; 0 si no pudo tomarlo.
    int Puerto() const { return puerto_; }

    /// Un certificado autofirmado en la carpeta: <prefijo>cert.pem y <prefijo>clave.pem.
    /// Devuelve false si no se pudo crear.
    static bool CrearCertificado(const QString& carpeta, const QString& prefijo, QString* certificado, QString* clave);
    /// Un puerto del loopback en el que nadie escucha.
    static int PuertoCerrado();

protected:
    ~ServidorLoopback();
    /// Toma el puerto (0 = uno libre) y arranca el hilo que acepta conexiones y llama a
    /// `conversar` con cada una (la conversación cierra el descriptor).
    bool Escuchar(int puerto, std::function<void(int fd)> conversar);
    /// Detiene el hilo y suelta el puerto; la clase derivada la llama en su destructor, antes
    /// de que desaparezca lo que usa la conversación.
    void Detener();
    std::atomic<bool> fin_{false};

private:
    int escucha_ = -1;
    int puerto_ = 0;
    std::thread hilo_;
};
