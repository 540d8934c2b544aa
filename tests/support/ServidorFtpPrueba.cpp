/*
 * Plays the server side of an FTP upload and keeps what it received in memory. The constructor
 * hands conversar to the base class, whose thread runs one control connection to its end before
 * taking the next. Canal cuts the control stream into lines and gives up when the base raises its
 * stop flag. To store a file, a client needs an accepted PASS, then EPSV or PASV, then STOR.
 * archivos_ is written by that thread and read by the test, so both go through m_.
 */
#include "ServidorFtpPrueba.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <string>

namespace {

struct Canal {
    int fd = -1;
    std::atomic<bool>* fin = nullptr;
    std::string buf;
    // Serves lines from buf first and reads the socket only when no complete line is left. With
    // "USER a\r\nPASS b\r\n" in buf, i is 7: the call returns "USER a" and leaves "PASS b\r\n" for
    // the next one. False means a closed connection, an error or a stop, and a half-received line
    // is dropped.
    bool leerLinea(std::string& linea) {
        for (;;) {
            const auto i = buf.find('\n');
            if (i != std::string::npos) {
                linea = buf.substr(0, i);
                if (!linea.empty() && linea.back() == '\r') linea.pop_back();
                buf.erase(0, i + 1);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            // The 100 ms limit lets the loop notice the stop flag while the client is silent;
            // without it Detener would wait for the client to speak.
            const int r = ::poll(&p, 1, 100);
            if (r < 0 || (*fin && r == 0)) return false;
            if (r == 0) continue;
            char b[4096];
            const ssize_t n = ::recv(fd, b, sizeof b, 0);
            if (n <= 0) return false;
            buf.append(b, size_t(n));
        }
    }
    void escribir(const std::string& s) {
        // MSG_NOSIGNAL matters when the client has already gone: the default SIGPIPE would end the
        // whole test process.
        const std::string t = s + "\r\n";
        ::send(fd, t.data(), t.size(), MSG_NOSIGNAL);
    }
};

// Un puerto pasivo en el loopback: el descriptor que escucha y su número.
int escucharDatos(int* puerto) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // sin_port stays 0, so bind takes a free port and getsockname reads back which one. The caller
    // owns the returned descriptor.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 1) != 0) {
        ::close(s);
        return -1;
    }
    socklen_t largo = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo);
    *puerto = ntohs(a.sin_port);
    return s;
}

} // namespace

ServidorFtpPrueba::ServidorFtpPrueba(Opciones o) : o_(std::move(o)) {
    Escuchar(0, [this](int fd) { conversar(fd); });
}

ServidorFtpPrueba::~ServidorFtpPrueba() { Detener(); }

std::vector<ServidorFtpPrueba::Archivo> ServidorFtpPrueba::Archivos() const {
    std::lock_guard<std::mutex> l(m_);
    return archivos_;
}

void ServidorFtpPrueba::conversar(int fd) {
    Canal c;
    c.fd = fd;
    c.fin = &fin_;
    std::string linea, usuario, carpeta = "/";
    bool adentro = false;
    // Listening socket of the last EPSV or PASV, -1 when there is none. STOR uses it up, so each
    // upload needs a new one.
    int datos = -1;
    c.escribir("220 prueba FTP");
    while (c.leerLinea(linea)) {
        const auto blanco = linea.find(' ');
        std::string verbo = linea.substr(0, blanco);
        for (char& ch : verbo) ch = char(toupper(static_cast<unsigned char>(ch)));
        // Everything after the first blank is kept, so "STOR a b.pdf" names the file "a b.pdf".
        const std::string resto = blanco == std::string::npos ? std::string() : linea.substr(blanco + 1);
        if (verbo == "USER") {
            usuario = resto;
            c.escribir("331 falta la clave");
        } else if (verbo == "PASS") {
            adentro = (o_.usuario.isEmpty() || o_.usuario.toStdString() == usuario) && (o_.password.isEmpty() || o_.password.toStdString() == resto);
            c.escribir(adentro ? "230 adentro" : "530 ingreso rechazado");
        } else if (!adentro && verbo != "QUIT") {
            c.escribir("530 primero ingrese");
        } else if (verbo == "PWD") {
            c.escribir("257 \"" + carpeta + "\"");
        } else if (verbo == "CWD") {
            carpeta = resto;
            c.escribir("250 carpeta cambiada");
        } else if (verbo == "TYPE") {
            c.escribir("200 tipo fijado");
        } else if (verbo == "EPSV" || verbo == "PASV") {
            if (datos >= 0) ::close(datos);
            int puerto = 0;
            datos = escucharDatos(&puerto);
            // PASV sends the port as two bytes: 40000 goes out as 156,64, since 156 * 256 + 64 =
            // 40000.
            if (verbo == "EPSV") c.escribir("229 Entering Extended Passive Mode (|||" + std::to_string(puerto) + "|)");
            else c.escribir("227 Entering Passive Mode (127,0,0,1," + std::to_string(puerto / 256) + "," + std::to_string(puerto % 256) + ")");
        } else if (verbo == "STOR") {
            if (o_.rechazarArchivos || datos < 0) {
                c.escribir("553 archivo rechazado");
                continue;
            }
            c.escribir("150 enviando");
            // accept runs only once a client is waiting, so a data connection that never comes
            // holds the thread for 5 seconds at most. The client marks the end of the file by
            // closing that connection.
            pollfd p{datos, POLLIN, 0};
            QByteArray contenido;
            if (::poll(&p, 1, 5000) > 0) {
                const int d = ::accept(datos, nullptr, nullptr);
                char b[4096];
                ssize_t n;
                while ((n = ::recv(d, b, sizeof b, 0)) > 0) contenido.append(b, int(n));
                ::close(d);
            }
            ::close(datos);
            datos = -1;
            {
                // Stored before the 226 goes out, so a test whose client has seen the 226 already
                // finds the file in Archivos().
                std::lock_guard<std::mutex> l(m_);
                archivos_.push_back({QString::fromStdString(usuario), QString::fromStdString(carpeta), QString::fromStdString(resto), contenido});
            }
            c.escribir("226 recibido");
        } else if (verbo == "QUIT") {
            c.escribir("221 chau");
            break;
        } else {
            c.escribir("502 no implementado");
        }
    }
    // Still open if the client left after EPSV or PASV without a completed STOR. The control
    // descriptor is closed here too, because the base never closes it.
    if (datos >= 0) ::close(datos);
    ::close(fd);
}
