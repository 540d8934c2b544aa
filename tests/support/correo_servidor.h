#pragma once
// Un servidor SMTP mínimo para las pruebas del correo: escucha en 127.0.0.1 (puerto libre),
// atiende una conexión por vez en su propio hilo y anota lo que recibió. Habla EHLO, STARTTLS
// (con un certificado propio hecho al vuelo), AUTH PLAIN / LOGIN, MAIL, RCPT, DATA, RSET,
// NOOP y QUIT.
#include "ServidorLoopback.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct MensajeRecibido {
    QString ehlo;
    bool tls = false;
    QString mecanismo;       // "PLAIN" / "LOGIN" / vacío
    QString usuario, password;
    QString remitente;
    QStringList destinos;
    QByteArray datos;        // el mensaje tal como llegó (sin el punto final)
};

/// Parte de un mensaje MIME ya decodificada.
struct ParteMime {
    QString tipo;            // Content-Type sin parámetros
    QString nombreArchivo;   // de Content-Disposition (filename* o filename)
    QByteArray contenido;    // decodificado
};

/// Lectura de un mensaje recibido: encabezados (desdoblados y decodificados) y partes.
struct MensajeLeido {
    QString De, Para, Asunto;
    QString texto;                   // la parte de texto, decodificada
    std::vector<ParteMime> adjuntos;
    static MensajeLeido Leer(const QByteArray& crudo);
};

class ServidorSmtpPrueba : public ServidorLoopback {
public:
    enum class Modo {
        Normal,         // atiende la conversación
        Mudo,           // acepta la conexión y no dice nada
    };
    struct Opciones {
        Modo modo = Modo::Normal;
        QStringList mecanismos{QStringLiteral("PLAIN"), QStringLiteral("LOGIN")};
        QString usuario, password;   // vacío = acepta cualquier login
        bool ofrecerStartTls = false;
        bool exigirTls = false;      // rechaza MAIL sin TLS
        bool tlsImplicito = false;   // TLS desde el inicio de la conexión (puerto 465)
        int puerto = 0;              // 0 = uno libre
        QString certificado, clave;  // archivos PEM (para STARTTLS)
    };

    explicit ServidorSmtpPrueba(Opciones o);
    /// Las opciones de un servidor que exige STARTTLS con un certificado propio hecho en la carpeta,
    /// cuya autoridad queda en la instalación (ArchivoCACorreo). false si no se pudo crear.
    static bool OpcionesSeguras(const QString& carpeta, Opciones* o);
    ~ServidorSmtpPrueba();
    std::vector<MensajeRecibido> Mensajes() const;
    int LoginsRechazados() const { return rechazados_; }


private:
    void conversar(int fd);

    Opciones o_;
    std::atomic<int> rechazados_{0};
    mutable std::mutex m_;
    std::vector<MensajeRecibido> mensajes_;
};
