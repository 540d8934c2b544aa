/*
 * Answers a single HTTP request per connection, with or without TLS, and records it. The
 * constructor prepares the TLS context before listening; if that fails it never listens and
 * Listo() stays false. conversar reads the headers up to the blank line, then the body by its
 * Content-Length, chooses a reply and ends. The test may load replies and read requests while the
 * server thread works, so respuestas_, pedidos_ and atencion_ are guarded by m_.
 */
#include "ServidorWebPrueba.h"
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <cstdio>

// Ignores case, as HTTP header names do, and returns the first match. A missing header and an
// empty one both give an empty value.
QByteArray ServidorWebPrueba::Pedido::Encabezado(const QByteArray& nombre) const {
    for (const auto& [k, v] : encabezados)
        if (k.toLower() == nombre.toLower()) return v;
    return {};
}

ServidorWebPrueba::ServidorWebPrueba(const QString& carpeta, bool tls) : tls_(tls) {
    if (tls_) {
        if (!CrearCertificado(carpeta, QStringLiteral("web_"), &certificado_, &clave_)) return;
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx || SSL_CTX_use_certificate_file(ctx, QFile::encodeName(certificado_).constData(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(clave_).constData(), SSL_FILETYPE_PEM) != 1) {
            if (ctx) SSL_CTX_free(ctx);
            return;
        }
        ctx_ = ctx;
    }
    Escuchar(0, [this](int fd) {
        // A silent client makes the read fail after 5 seconds, during the TLS handshake too;
        // otherwise Detener could wait on the join forever.
        timeval espera{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        // conversar has several exits and none closes fd; SSL_free leaves it open as well, so it
        // is closed once, after the call.
        conversar(fd);
        ::close(fd);
    });
}

ServidorWebPrueba::~ServidorWebPrueba() {
    // The thread must be over before ctx_ is freed, since conversations create their SSL objects
    // from it.
    Detener();
    if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

QString ServidorWebPrueba::Url(const QString& ruta) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? "https" : "http").arg(Puerto()).arg(ruta);
}

// The key is the whole target of the request line, so "/a?x=1" does not match a reply loaded for
// "/a". Loading a route again replaces its reply.
void ServidorWebPrueba::Responder(const QByteArray& ruta, Respuesta r) {
    std::lock_guard<std::mutex> l(m_);
    respuestas_[ruta] = std::move(r);
}

void ServidorWebPrueba::Atender(std::function<Respuesta(const Pedido&)> atencion) {
    std::lock_guard<std::mutex> l(m_);
    atencion_ = std::move(atencion);
}

std::vector<ServidorWebPrueba::Pedido> ServidorWebPrueba::Pedidos() const {
    std::lock_guard<std::mutex> l(m_);
    return pedidos_;
}

void ServidorWebPrueba::conversar(int fd) {
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            // OpenSSL keeps its error queue per thread, and this thread goes on to serve the next
            // connection.
            ERR_clear_error();
            SSL_free(ssl);
            return;
        }
    }
    auto leer = [&](char* b, int n) { return ssl ? SSL_read(ssl, b, n) : int(::recv(fd, b, size_t(n), 0)); };
    auto escribir = [&](const QByteArray& d) {
        if (ssl) SSL_write(ssl, d.constData(), int(d.size()));
        else ::send(fd, d.constData(), size_t(d.size()), MSG_NOSIGNAL);
    };
    QByteArray datos;
    char b[4096];
    qsizetype fin = -1;
    // If the client stops before the blank line, fin stays -1 and nothing is recorded or answered.
    while ((fin = datos.indexOf("\r\n\r\n")) < 0) {
        const int n = leer(b, sizeof b);
        if (n <= 0) break;
        datos.append(b, n);
    }
    if (fin >= 0) {
        Pedido p;
        const QList<QByteArray> lineas = datos.left(fin).split('\n');
        const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
        p.metodo = primera.value(0);
        p.ruta = primera.value(1);
        qsizetype largo = 0;
        for (int i = 1; i < lineas.size(); ++i) {
            const qsizetype dos = lineas[i].indexOf(':');
            if (dos < 0) continue;
            const QByteArray k = lineas[i].left(dos).trimmed(), v = lineas[i].mid(dos + 1).trimmed();
            p.encabezados.append({k, v});
            if (k.toLower() == "content-length") largo = v.toLongLong();
        }
        // Part of the body may have arrived with the headers; the loop reads only what is lacking.
        // Without Content-Length, largo is 0 and nothing more is read.
        p.cuerpo = datos.mid(fin + 4);
        while (p.cuerpo.size() < largo) {
            const int n = leer(b, sizeof b);
            if (n <= 0) break;
            p.cuerpo.append(b, n);
        }
        Respuesta r{404, "no encontrado", "text/plain"};
        std::function<Respuesta(const Pedido&)> atencion;
        {
            std::lock_guard<std::mutex> l(m_);
            // Recorded before replying, so a client that has its answer is already in Pedidos(),
            // even when the connection is then cut.
            pedidos_.push_back(p);
            auto it = respuestas_.find(p.ruta);
            if (it != respuestas_.end()) r = it->second;
            atencion = atencion_;
        }
        // Called on a copy and with m_ released, so the function may itself call Responder or
        // Pedidos without deadlock.
        if (atencion) r = atencion(p);
        if (r.cortar) {
            // No SSL_shutdown here: the client sees the connection drop without a TLS closing
            // notice.
            if (ssl) SSL_free(ssl);
            return;
        }
        QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.codigo) + (r.codigo == 200 ? " OK" : " Error") + "\r\n";
        salida += "Content-Type: " + r.tipo + "\r\nContent-Length: " + QByteArray::number(r.cuerpo.size()) +
                  "\r\nConnection: close\r\n\r\n" + r.cuerpo;
        escribir(salida);
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}
