/*
 * Delivers a block of bytes whole, either over a TCP connection or into a file or device. The text
 * of the destination decides the route: a match with the host:port pattern connects and sends,
 * anything else is opened as a path. Both routes answer false on failure and put the reason in the
 * error string when the caller passed one.
 */
#include "platform/SalidaCruda.h"
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>

namespace {

// Must run right after the failing call, because a later one such as close can overwrite errno.
QString SalidaCrudaErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Conecta con espera máxima; -1 si no pudo.
int SalidaCrudaConectar(const QString& equipo, const QString& puerto, QString* error) {
    addrinfo pista{};
    pista.ai_family = AF_UNSPEC;
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    const int r = getaddrinfo(equipo.toUtf8().constData(), puerto.toUtf8().constData(), &pista, &lista);
    if (r != 0) {
        if (error) *error = QStringLiteral("No se encuentra el equipo %1: %2").arg(equipo, QString::fromLocal8Bit(gai_strerror(r)));
        return -1;
    }
    int s = -1;
    QString ultimo;
    // Tries the resolved addresses in order until one connects; the message keeps the last
    // failure.
    for (addrinfo* a = lista; a && s < 0; a = a->ai_next) {
        s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0) { ultimo = SalidaCrudaErrno(); continue; }
        // Non-blocking mode lets poll limit the wait to 5 seconds per address. The saved flags
        // come back after connecting, so send blocks normally.
        const int flags = fcntl(s, F_GETFL, 0);
        fcntl(s, F_SETFL, flags | O_NONBLOCK);
        int c = ::connect(s, a->ai_addr, a->ai_addrlen);
        if (c < 0 && errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            if (::poll(&p, 1, 5000) == 1) {
                // A writable socket may also be a refused one, so SO_ERROR gives the real outcome,
                // and errno takes it for the message below.
                int e = 0;
                socklen_t l = sizeof e;
                getsockopt(s, SOL_SOCKET, SO_ERROR, &e, &l);
                c = e == 0 ? 0 : -1;
                errno = e;
            } else {
                errno = ETIMEDOUT;
            }
        }
        if (c < 0) {
            ultimo = SalidaCrudaErrno();
            ::close(s);
            s = -1;
            continue;
        }
        fcntl(s, F_SETFL, flags);
    }
    freeaddrinfo(lista);
    if (s < 0 && error) *error = QStringLiteral("No se pudo conectar con %1:%2: %3").arg(equipo, puerto, ultimo);
    return s;
}

} // namespace

namespace SalidaCruda {

bool EsEquipoPuerto(const QString& destino) {
    // "printer:9100" matches; "C:\out.prn" and "/dev/usb/lp0" do not, because of their slashes.
    static const QRegularExpression re(QStringLiteral("^[^/\\\\:\\s]+:\\d{1,5}$"));
    return re.match(destino.trimmed()).hasMatch();
}

bool Escribir(const QString& destino, const QByteArray& bytes, QString* error) {
    if (EsEquipoPuerto(destino)) {
        const QString d = destino.trimmed();
        const int dos = d.lastIndexOf(QLatin1Char(':'));
        const int s = SalidaCrudaConectar(d.left(dos), d.mid(dos + 1), error);
        if (s < 0) return false;
        qint64 enviados = 0;
        while (enviados < bytes.size()) {
            // send may take part of the data, hence the running offset. MSG_NOSIGNAL turns a
            // closed peer into an error instead of a process-ending signal.
            const ssize_t n = ::send(s, bytes.constData() + enviados, size_t(bytes.size() - enviados), MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (error) *error = QStringLiteral("No se pudo enviar a %1: %2").arg(d, SalidaCrudaErrno());
                ::close(s);
                return false;
            }
            enviados += n;
        }
        ::shutdown(s, SHUT_WR);
        ::close(s);
        return true;
    }
    QFile f(destino);
    // Unbuffered, so a failed write shows in the count checked below and not at close.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error) *error = QStringLiteral("No se pudo abrir %1: %2").arg(destino, f.errorString());
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error) *error = QStringLiteral("No se pudo escribir en %1: %2").arg(destino, f.errorString());
        return false;
    }
    f.close();
    return true;
}

} // namespace SalidaCruda
