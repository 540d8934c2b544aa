#include "ServidorLoopback.h"
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <utility>

ServidorLoopback::~ServidorLoopback() { Detener(); }

// On failure no thread is started and puerto_ keeps its 0, which is how Puerto() tells that there
// is no server.
bool ServidorLoopback::Escuchar(int puerto, std::function<void(int fd)> conversar) {
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int uno = 1;
    ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(puerto));
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(escucha_, 8) != 0) {
        ::close(escucha_);
        escucha_ = -1;
        return false;
    }
    socklen_t largo = sizeof a;
    ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &largo);
    // Read back from the socket because the requested port may be 0, and set before the thread
    // starts.
    puerto_ = ntohs(a.sin_port);
    hilo_ = std::thread([this, conversar = std::move(conversar)] {
        while (!fin_) {
            pollfd p{escucha_, POLLIN, 0};
            // A bare accept would block Detener until some client connected; with this wait an
            // idle thread sees fin_ within about 100 ms.
            if (::poll(&p, 1, 100) <= 0) continue;
            const int fd = ::accept(escucha_, nullptr, nullptr);
            // Runs on this same thread, so further clients wait in the listen queue until the
            // conversation returns.
            if (fd >= 0) conversar(fd);
        }
    });
    return true;
}

// The thread is joined before the socket is closed, so it never polls a descriptor number that has
// been released. A second call does nothing: the thread is no longer joinable and escucha_ is -1.
// That lets the derived destructor and the base one both call it.
void ServidorLoopback::Detener() {
    fin_ = true;
    if (hilo_.joinable()) hilo_.join();
    if (escucha_ >= 0) ::close(escucha_);
    escucha_ = -1;
}

int ServidorLoopback::PuertoCerrado() {
    // Un puerto que se abrió y se cerró recién: nadie lo escucha.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 makes bind pick a free one. As listen is never called, connecting to it is refused.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t largo = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo);
    ::close(s);
    return ntohs(a.sin_port);
}

bool ServidorLoopback::CrearCertificado(const QString& carpeta, const QString& prefijo, QString* certificado,
                                        QString* clave) {
    EVP_PKEY* k = EVP_EC_gen("P-256");
    X509* x = X509_new();
    bool ok = k && x;
    if (ok) {
        // The version field counts from zero: 2 means X.509 v3, the one that admits extensions.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 30L * 86400);
        X509_set_pubkey(x, k);
        X509_NAME* n = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer equal to subject, signed below with its own key: this makes it self-signed.
        X509_set_issuer_name(x, n);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        // The "hash" extension is computed from the public key of the subject given here, so the
        // key must be set earlier.
        X509V3_set_ctx(&v3, x, x, nullptr, nullptr, 0);
        const std::pair<int, const char*> extensiones[] = {
            {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
            {NID_basic_constraints, "critical,CA:TRUE"},
            {NID_key_usage, "critical,digitalSignature,keyCertSign"},
            {NID_subject_key_identifier, "hash"},
        };
        for (const auto& [nid, v] : extensiones) {
            X509_EXTENSION* e = X509V3_EXT_nconf_nid(nullptr, &v3, nid, v);
            if (!e) { ok = false; break; }
            // X509_add_ext stores a copy, so e is still ours to free.
            X509_add_ext(x, e, -1);
            X509_EXTENSION_free(e);
        }
        // The signature covers dates, names and extensions, so it comes after all of them.
        ok = ok && X509_sign(x, k, EVP_sha256());
    }
    if (ok) {
        *certificado = carpeta + QLatin1Char('/') + prefijo + QStringLiteral("cert.pem");
        *clave = carpeta + QLatin1Char('/') + prefijo + QStringLiteral("clave.pem");
        FILE* fc = std::fopen(QFile::encodeName(*certificado).constData(), "w");
        FILE* fk = std::fopen(QFile::encodeName(*clave).constData(), "w");
        // With no cipher given, the key is written unencrypted and loads without a password.
        ok = fc && fk && PEM_write_X509(fc, x) == 1 && PEM_write_PrivateKey(fk, k, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (fc) std::fclose(fc);
        if (fk) std::fclose(fk);
    }
    if (x) X509_free(x);
    if (k) EVP_PKEY_free(k);
    return ok;
}
