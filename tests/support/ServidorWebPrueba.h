#pragma once
// Un servidor HTTP/HTTPS mínimo para las pruebas (utilerías, titulares, imágenes por la web):
// escucha en 127.0.0.1 (puerto libre), atiende una conexión por vez en su propio hilo, responde
// por ruta lo que se le cargó y anota los pedidos. Con TLS usa un certificado propio hecho al vuelo
// para 127.0.0.1 (el archivo sirve de autoridad para el cliente).
#include "ServidorLoopback.h"
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class ServidorWebPrueba : public ServidorLoopback {
public:
    struct Respuesta {
        int codigo = 200;
        QByteArray cuerpo;
        QByteArray tipo = "text/xml; charset=utf-8";
        /// Cierra la conexión sin contestar (después de leer el pedido).
        bool cortar = false;
    };
    struct Pedido {
        QByteArray metodo, ruta, cuerpo;
        QList<QPair<QByteArray, QByteArray>> encabezados;
        QByteArray Encabezado(const QByteArray& nombre) const;
    };

    /// `carpeta`: dónde escribir el certificado (con tls).
    ServidorWebPrueba(const QString& carpeta, bool tls = true);
    ~ServidorWebPrueba();
    bool Listo() const { return Puerto() != 0; }
    /// Archivo PEM del certificado (la autoridad que debe aceptar el cliente).
    QString Certificado() const { return certificado_; }
    /// "https://127.0.0.1:<puerto>" + ruta (o http sin TLS).
    QString Url(const QString& ruta) const;
    /// Respuesta para una ruta (sin cargar: 404).
    void Responder(const QByteArray& ruta, Respuesta r);
    std::vector<Pedido> Pedidos() const;
    /// Contesta cada pedido con lo que devuelva `atencion` (en el hilo del servidor), en lugar de
    /// las respuestas cargadas por ruta.
    void Atender(std::function<Respuesta(const Pedido&)> atencion);

private:
    void conversar(int fd);
    bool tls_;
    QString certificado_, clave_;
    void* ctx_ = nullptr;
    mutable std::mutex m_;
    std::map<QByteArray, Respuesta> respuestas_;
    std::vector<Pedido> pedidos_;
    std::function<Respuesta(const Pedido&)> atencion_;
};
