/*
 * Runs a small HTTP/1.1 server on the loopback address, in plain text or over TLS with a freshly
 * made self-signed certificate, so a test can fix replies by path and later inspect the requests
 * that came in. The constructor prepares the certificate, binds a port and starts one thread,
 * which takes connections one after another: accept, read one request, record it, answer, close.
 * That thread and the test share the replies and the recorded requests, both guarded by m_. The
 * destructor raises fin_, joins the thread and only then releases the socket and the TLS context.
 */
#include "utilerias_servidor.h"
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

namespace {

bool CrearCertificado(const QString& carpeta, QString* certificado, QString* clave) {
    EVP_PKEY* k = EVP_EC_gen("P-256");
    X509* x = X509_new();
    if (!k || !x) return false;
    // X.509 counts versions from zero: 2 means v3, the version that admits the extensions added
    // below.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 30L * 86400);
    X509_set_pubkey(x, k);
    X509_NAME* n = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer and subject are the same name, so the certificate signs itself and its PEM file can
    // also serve a client as the authority to verify against.
    X509_set_issuer_name(x, n);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, x, x, nullptr, nullptr, 0);
    const std::pair<int, const char*> extensiones[] = {
        {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign"},
        {NID_subject_key_identifier, "hash"},
    };
    for (const auto& [nid, v] : extensiones) {
        X509_EXTENSION* e = X509V3_EXT_nconf_nid(nullptr, &v3, nid, v);
        if (!e) return false;
        X509_add_ext(x, e, -1);
        X509_EXTENSION_free(e);
    }
    // Signing comes last because the signature covers the dates, the key and the extensions set
    // above.
    if (!X509_sign(x, k, EVP_sha256())) return false;
    *certificado = carpeta + QStringLiteral("/web_cert.pem");
    *clave = carpeta + QStringLiteral("/web_clave.pem");
    FILE* fc = std::fopen(QFile::encodeName(*certificado).constData(), "w");
    FILE* fk = std::fopen(QFile::encodeName(*clave).constData(), "w");
    const bool ok = fc && fk && PEM_write_X509(fc, x) == 1 &&
                    PEM_write_PrivateKey(fk, k, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closing also flushes the PEM text, which the constructor reads back by path right after this
    // function returns.
    if (fc) std::fclose(fc);
    if (fk) std::fclose(fk);
    X509_free(x);
    EVP_PKEY_free(k);
    return ok;
}

} // namespace

// Names compare without regard to case and the first match wins. A header that is absent gives the
// same empty array as one with no value.
QByteArray ServidorWebPrueba::Pedido::Encabezado(const QByteArray& nombre) const {
    for (const auto& [k, v] : encabezados)
        if (k.toLower() == nombre.toLower()) return v;
    return {};
}

ServidorWebPrueba::ServidorWebPrueba(const QString& carpeta, bool tls) : tls_(tls) {
    if (tls_) {
        if (!CrearCertificado(carpeta, &certificado_, &clave_)) return;
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx || SSL_CTX_use_certificate_file(ctx, QFile::encodeName(certificado_).constData(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(clave_).constData(), SSL_FILETYPE_PEM) != 1) {
            if (ctx) SSL_CTX_free(ctx);
            return;
        }
        ctx_ = ctx;
    }
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int uno = 1;
    ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
    // The port stays at zero, so the system picks a free one; getsockname reads it back below for
    // Url and the tests.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 8) != 0) {
        ::close(escucha_);
        escucha_ = -1;
        return;
    }
    socklen_t largo = sizeof a;
    ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &largo);
    puerto_ = ntohs(a.sin_port);
    // The thread starts last because atender and conversar use escucha_ and ctx_ without a lock.
    hilo_ = std::thread([this] { atender(); });
}

ServidorWebPrueba::~ServidorWebPrueba() {
    fin_ = true;
    if (hilo_.joinable()) hilo_.join();
    if (escucha_ >= 0) ::close(escucha_);
    if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

QString ServidorWebPrueba::Url(const QString& ruta) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? "https" : "http").arg(puerto_).arg(ruta);
}

void ServidorWebPrueba::Responder(const QByteArray& ruta, Respuesta r) {
    std::lock_guard<std::mutex> l(m_);
    respuestas_[ruta] = std::move(r);
}

std::vector<ServidorWebPrueba::Pedido> ServidorWebPrueba::Pedidos() const {
    std::lock_guard<std::mutex> l(m_);
    return pedidos_;
}

void ServidorWebPrueba::atender() {
    while (!fin_) {
        pollfd p{escucha_, POLLIN, 0};
        // The 100 ms limit lets an idle loop look at fin_ again, so the destructor's join does not
        // wait for another connection.
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept(escucha_, nullptr, nullptr);
        if (fd < 0) continue;
        // There is a single thread, so a client that connects and stays silent must not hold it:
        // each read gives up after 5 seconds.
        timeval espera{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        conversar(fd);
        ::close(fd);
    }
}

void ServidorWebPrueba::conversar(int fd) {
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
        SSL_set_fd(ssl, fd);
        // A client that rejects the certificate ends here, before any Pedido is recorded.
        if (SSL_accept(ssl) != 1) {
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
        // The reads above may already have brought part of the body. What follows the four bytes
        // of the blank line is kept, and the loop reads on until Content-Length is met.
        p.cuerpo = datos.mid(fin + 4);
        while (p.cuerpo.size() < largo) {
            const int n = leer(b, sizeof b);
            if (n <= 0) break;
            p.cuerpo.append(b, n);
        }
        Respuesta r{404, "no encontrado", "text/plain"};
        {
            // The request is recorded before the answer is written, so a client that has its reply
            // will find it in Pedidos().
            std::lock_guard<std::mutex> l(m_);
            pedidos_.push_back(p);
            auto it = respuestas_.find(p.ruta);
            if (it != respuestas_.end()) r = it->second;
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
