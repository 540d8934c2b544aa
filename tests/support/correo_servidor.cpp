// Servidor SMTP de prueba (ver correo_servidor.h).
#include "correo_servidor.h"
#include "EntornoPrueba.h"
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>

namespace {

/// Una conexión, en claro o (después de STARTTLS) cifrada.
struct Canal {
    int fd = -1;
    SSL* ssl = nullptr;
    // Bytes received but not yet consumed; it can hold several lines, or a piece of one, between
    // calls.
    std::string buf;
    // Stop flag of the server. It must be set before the first read, because leerMas dereferences
    // it without checking.
    const std::atomic<bool>* fin = nullptr;

    // Owns both the descriptor and the TLS session. The TLS shutdown goes first because it still
    // needs the socket open.
    ~Canal() {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        if (fd >= 0) ::close(fd);
    }
    // Adds at least one byte to buf or returns false. It waits in slices of 100 ms so that a stop
    // request is noticed soon, and gives up after 30 seconds without data.
    bool leerMas() {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fin->load() && std::chrono::steady_clock::now() < limite) {
            // Bytes that OpenSSL has already decrypted no longer make the socket readable, so
            // polling for them would wait in vain.
            if (!(ssl && SSL_pending(ssl) > 0)) {
                pollfd p{fd, POLLIN, 0};
                const int r = ::poll(&p, 1, 100);
                if (r < 0) return false;
                if (r == 0) continue;
            }
            char b[4096];
            const int n = ssl ? SSL_read(ssl, b, sizeof b) : int(::recv(fd, b, sizeof b, 0));
            if (n <= 0) {
                // No application data came out yet, so it goes back to waiting; other results, a
                // close included, end the read.
                if (ssl && SSL_get_error(ssl, n) == SSL_ERROR_WANT_READ) continue;
                return false;
            }
            buf.append(b, size_t(n));
            return true;
        }
        return false;
    }
    // Takes one line out of buf, reading more as needed. With "EHLO a\r\nNOOP\r\n" it returns
    // "EHLO a" and leaves "NOOP\r\n" for the next call. A last line without its line feed is not
    // delivered.
    bool leerLinea(std::string& linea) {
        for (;;) {
            const auto i = buf.find('\n');
            if (i != std::string::npos) {
                linea = buf.substr(0, i);
                if (!linea.empty() && linea.back() == '\r') linea.pop_back();
                buf.erase(0, i + 1);
                return true;
            }
            if (!leerMas()) return false;
        }
    }
    void escribir(const std::string& s) {
        const std::string t = s + "\r\n";
        if (ssl) SSL_write(ssl, t.data(), int(t.size()));
        else ::send(fd, t.data(), t.size(), MSG_NOSIGNAL);
    }
};

// Envelope address of a MAIL or RCPT line: "MAIL FROM:<ana> SIZE=10" gives "ana". Without a pair
// of angle brackets the result is empty, as it is for "<>".
QString direccionEntre(const std::string& linea) {
    const auto a = linea.find('<');
    const auto b = linea.find('>', a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos) return {};
    return QString::fromStdString(linea.substr(a + 1, b - a - 1));
}

// Decodes the base64 words (=?charset?B?...?=) of a header and reads their bytes as UTF-8. Words
// in Q encoding stay as written.
QString decodificarPalabras(QString t) {
    // The blanks between two adjacent encoded words are only a separator and not part of the text,
    // so they go before decoding.
    static const QRegularExpression entre(QStringLiteral(R"((\?=)\s+(=\?))"));
    t.replace(entre, QStringLiteral("\\1\\2"));
    static const QRegularExpression palabra(QStringLiteral(R"(=\?([^?]+)\?([Bb])\?([^?]*)\?=)"));
    QString r;
    qsizetype desde = 0;
    auto it = palabra.globalMatch(t);
    QByteArray pendiente;   // bytes de palabras seguidas (un carácter puede quedar partido)
    while (it.hasNext()) {
        const auto m = it.next();
        const QString antes = t.mid(desde, m.capturedStart() - desde);
        // Only text between two words closes a run. Until then the bytes pile up, and converting
        // them word by word would spoil a character split across two.
        if (!antes.isEmpty()) {
            r += QString::fromUtf8(pendiente) + antes;
            pendiente.clear();
        }
        pendiente += QByteArray::fromBase64(m.captured(3).toLatin1());
        desde = m.capturedEnd();
    }
    return r + QString::fromUtf8(pendiente) + t.mid(desde);
}

/// Encabezados desdoblados: nombre en minúsculas -> valor crudo.
std::vector<std::pair<QString, QString>> encabezados(const QByteArray& bloque) {
    std::vector<std::pair<QString, QString>> r;
    for (const QByteArray& l : bloque.split('\n')) {
        QString linea = QString::fromUtf8(l);
        if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
        if (linea.isEmpty()) continue;
        // A line that starts with a blank continues the previous header and is joined with a
        // single space. On the first line there is nothing to continue, hence the check on r.
        if ((linea.startsWith(QLatin1Char(' ')) || linea.startsWith(QLatin1Char('\t'))) && !r.empty()) {
            r.back().second += QLatin1Char(' ') + linea.trimmed();
            continue;
        }
        const int dp = linea.indexOf(QLatin1Char(':'));
        if (dp > 0) r.push_back({linea.left(dp).trimmed().toLower(), linea.mid(dp + 1).trimmed()});
    }
    return r;
}

// The first header of that name wins. The name must come in lowercase, as encabezados stores it,
// and a missing header looks the same as an empty one.
QString valor(const std::vector<std::pair<QString, QString>>& h, const char* nombre) {
    for (const auto& [n, v] : h)
        if (n == QLatin1String(nombre)) return v;
    return {};
}

// Value of a parameter such as boundary, quoted or bare. Anchoring to the start or a ";" keeps
// "name" from matching inside "filename", and the escape is needed for the asterisk of
// "filename*".
QString parametro(const QString& encabezado, const QString& nombre) {
    const QRegularExpression re(QStringLiteral(R"((?:^|;)\s*)") + QRegularExpression::escape(nombre) +
                                    QStringLiteral(R"re(\s*=\s*(?:"((?:[^"\\]|\\.)*)"|([^;\s]+)))re"),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(encabezado);
    if (!m.hasMatch()) return {};
    // The first group is null only when the value came without quotes; a quoted empty value is
    // empty but not null, and is respected.
    QString v = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
    v.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return v;
}

// Cuts at the first blank line, trying CRLF endings and then bare LF; salto is the length of the
// separator to skip. Without a blank line everything counts as headers and the body is empty.
void separar(const QByteArray& crudo, QByteArray& cab, QByteArray& cuerpo) {
    qsizetype i = crudo.indexOf("\r\n\r\n");
    qsizetype salto = 4;
    if (i < 0) {
        i = crudo.indexOf("\n\n");
        salto = 2;
    }
    if (i < 0) {
        cab = crudo;
        cuerpo.clear();
        return;
    }
    cab = crudo.left(i);
    cuerpo = crudo.mid(i + salto);
}

// Only base64 is undone; a body with any other transfer encoding is returned unchanged.
QByteArray decodificar(const QByteArray& cuerpo, const QString& cte) {
    if (cte.trimmed().compare(QLatin1String("base64"), Qt::CaseInsensitive) == 0) {
        QByteArray limpio = cuerpo;
        limpio.replace("\r", "").replace("\n", "");
        return QByteArray::fromBase64(limpio);
    }
    return cuerpo;
}

} // namespace

// A message that isn't multipart, or lacks a boundary, becomes texto whole. Otherwise the body is
// cut into parts and each is read like a small message with separar and encabezados. Only one
// level is opened: a nested multipart ends up in adjuntos with its body undivided.
MensajeLeido MensajeLeido::Leer(const QByteArray& crudo) {
    MensajeLeido m;
    QByteArray cab, cuerpo;
    separar(crudo, cab, cuerpo);
    const auto h = encabezados(cab);
    m.De = decodificarPalabras(valor(h, "from"));
    m.Para = decodificarPalabras(valor(h, "to"));
    m.Asunto = decodificarPalabras(valor(h, "subject"));
    const QString tipo = valor(h, "content-type");
    const QString limite = parametro(tipo, QStringLiteral("boundary"));
    if (!tipo.startsWith(QLatin1String("multipart/"), Qt::CaseInsensitive) || limite.isEmpty()) {
        m.texto = QString::fromUtf8(decodificar(cuerpo, valor(h, "content-transfer-encoding")));
        return m;
    }
    const QByteArray sep = "--" + limite.toLatin1();
    const QList<QByteArray> trozos = cuerpo.split('\n');
    std::vector<QByteArray> partes;
    QByteArray actual;
    bool dentro = false;
    for (QByteArray l : trozos) {
        if (l.endsWith('\r')) l.chop(1);
        // Each delimiter closes the part in progress, and the final one also leaves dentro false,
        // so whatever precedes the first or follows the last is dropped. With boundary b, the
        // lines "--b", "X", "--b--" give a single part, "X\r\n". A part with no delimiter after it
        // is not kept.
        if (l == sep || l == sep + "--") {
            if (dentro) partes.push_back(actual);
            actual.clear();
            dentro = l == sep;
            continue;
        }
        if (dentro) actual += l + "\r\n";
    }
    for (const QByteArray& p : partes) {
        QByteArray pc, pb;
        separar(p, pc, pb);
        const auto ph = encabezados(pc);
        ParteMime parte;
        parte.tipo = valor(ph, "content-type").section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        parte.contenido = decodificar(pb, valor(ph, "content-transfer-encoding"));
        const QString disp = valor(ph, "content-disposition");
        // The extended form has priority over filename. Its prefix UTF-8'' takes 7 characters, so
        // "UTF-8''a%C3%B1o.pdf" gives "año.pdf".
        const QString extendido = parametro(disp, QStringLiteral("filename*"));
        if (extendido.startsWith(QLatin1String("UTF-8''"), Qt::CaseInsensitive))
            parte.nombreArchivo = QUrl::fromPercentEncoding(extendido.mid(7).toLatin1());
        else parte.nombreArchivo = decodificarPalabras(parametro(disp, QStringLiteral("filename")));
        // Plain text without a disposition is the message text, and if there are several the last
        // one stays. Everything else, text/html included, goes to adjuntos.
        if (disp.isEmpty() && parte.tipo == QLatin1String("text/plain")) m.texto = QString::fromUtf8(parte.contenido);
        else m.adjuntos.push_back(parte);
    }
    return m;
}

// Listening starts in the body, once o_, m_ and mensajes_ are built, because the callback uses
// them from the server's thread.
ServidorSmtpPrueba::ServidorSmtpPrueba(Opciones o) : o_(std::move(o)) {
    Escuchar(o_.puerto, [this](int fd) { conversar(fd); });
}

// It has to stop here and not in the base class, whose destructor runs when the members that
// conversar uses are already gone.
ServidorSmtpPrueba::~ServidorSmtpPrueba() { Detener(); }

std::vector<MensajeRecibido> ServidorSmtpPrueba::Mensajes() const {
    std::lock_guard<std::mutex> l(m_);
    return mensajes_;
}

// Serves one connection from the greeting to QUIT, a disconnection or a stop; returning is enough
// to close it, through Canal. What the session learns (ehlo, tls, login) builds up in actual, and
// each finished DATA stores a copy of it.
void ServidorSmtpPrueba::conversar(int fd) {
    Canal c;
    c.fd = fd;
    c.fin = &fin_;
    std::string linea;
    // Reads and discards without even greeting, until the client leaves, the server stops or 30
    // seconds pass without data.
    if (o_.modo == Modo::Mudo) {
        while (c.leerLinea(linea)) {
        }
        return;
    }
    SSL_CTX* ctx = nullptr;
    // Keeps a reference to ctx, which is still null here, so it frees whatever prepararTls assigns
    // later, on any return. It runs before Canal's destructor, which is fine because each SSL
    // holds its own reference to the context.
    struct Liberar {
        SSL_CTX*& ctx;
        ~Liberar() { if (ctx) SSL_CTX_free(ctx); }
    } liberar{ctx};

    auto prepararTls = [&] {
        ctx = SSL_CTX_new(TLS_server_method());
        return ctx &&
               SSL_CTX_use_certificate_file(ctx, QFile::encodeName(o_.certificado).constData(), SSL_FILETYPE_PEM) == 1 &&
               SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(o_.clave).constData(), SSL_FILETYPE_PEM) == 1;
    };
    auto iniciarTls = [&] {
        c.ssl = SSL_new(ctx);
        SSL_set_fd(c.ssl, c.fd);
        // Anything the client sent in clear right behind STARTTLS is dropped; otherwise it would
        // be read as if it had arrived encrypted.
        c.buf.clear();
        return SSL_accept(c.ssl) == 1;
    };
    MensajeRecibido actual;
    bool autenticado = false;
    // In this mode the handshake comes before the 220 greeting, which already travels encrypted.
    if (o_.tlsImplicito) {
        if (!prepararTls() || !iniciarTls()) return;
        actual.tls = true;
    }
    c.escribir("220 prueba ESMTP");
    while (c.leerLinea(linea)) {
        // The verb is compared in uppercase, so "mail FROM:<x>" gives "MAIL" and resto keeps
        // "FROM:<x>".
        const std::string verbo = QString::fromStdString(linea.substr(0, linea.find(' '))).toUpper().toStdString();
        const std::string resto = linea.find(' ') == std::string::npos ? std::string() : linea.substr(linea.find(' ') + 1);
        if (verbo == "EHLO" || verbo == "HELO") {
            actual.ehlo = QString::fromStdString(resto);
            std::vector<std::string> l{"prueba"};
            if (o_.ofrecerStartTls && !actual.tls) l.push_back("STARTTLS");
            if (!o_.mecanismos.isEmpty()) l.push_back("AUTH " + o_.mecanismos.join(QLatin1Char(' ')).toStdString());
            l.push_back("8BITMIME");
            // In a reply of several lines all but the last carry a hyphen after the code:
            // "250-prueba", then "250 8BITMIME". The client waits for the one with the space.
            for (size_t i = 0; i < l.size(); ++i) c.escribir("250" + std::string(i + 1 < l.size() ? "-" : " ") + l[i]);
        } else if (verbo == "STARTTLS") {
            if (!o_.ofrecerStartTls || actual.tls) {
                c.escribir("502 5.5.1 no");
                continue;
            }
            if (!prepararTls()) {
                c.escribir("454 4.7.0 TLS no disponible");
                continue;
            }
            // This reply must leave in clear, before the handshake, because the client starts TLS
            // on receiving it.
            c.escribir("220 2.0.0 Listo para TLS");
            if (!iniciarTls()) return;   // el cliente no confió en el certificado
            // What was said before TLS is forgotten, ehlo and login included, so the client has to
            // introduce itself and authenticate again.
            actual = MensajeRecibido{};
            actual.tls = true;
            autenticado = false;
        } else if (verbo == "AUTH") {
            QString mec = QString::fromStdString(resto.substr(0, resto.find(' '))).toUpper();
            std::string inicial = resto.find(' ') == std::string::npos ? std::string() : resto.substr(resto.find(' ') + 1);
            if (!o_.mecanismos.contains(mec)) {
                c.escribir("504 5.5.4 mecanismo no soportado");
                continue;
            }
            QString u, p;
            if (mec == QLatin1String("PLAIN")) {
                // The credentials may come on the AUTH line itself or after an empty 334 prompt.
                if (inicial.empty()) {
                    c.escribir("334 ");
                    if (!c.leerLinea(inicial)) return;
                }
                // PLAIN packs three fields separated by NUL: an identity, ignored here, the user
                // and the password. With another number of fields u and p stay empty, which fails
                // if a user is configured.
                const QList<QByteArray> campos = QByteArray::fromBase64(QByteArray::fromStdString(inicial)).split('\0');
                if (campos.size() == 3) {
                    u = QString::fromUtf8(campos[1]);
                    p = QString::fromUtf8(campos[2]);
                }
            } else {
                // LOGIN asks for user and password separately, each in base64; the user may
                // already come on the AUTH line, which saves the first prompt.
                std::string l1 = inicial, l2;
                if (l1.empty()) {
                    c.escribir("334 VXNlcm5hbWU6");
                    if (!c.leerLinea(l1)) return;
                }
                c.escribir("334 UGFzc3dvcmQ6");
                if (!c.leerLinea(l2)) return;
                u = QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(l1)));
                p = QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(l2)));
            }
            // A rejection is counted but leaves the connection open, so the client can try again
            // or with another mechanism.
            if (!o_.usuario.isEmpty() && (u != o_.usuario || p != o_.password)) {
                ++rechazados_;
                c.escribir("535 5.7.8 Authentication credentials invalid");
                continue;
            }
            autenticado = true;
            actual.mecanismo = mec;
            actual.usuario = u;
            actual.password = p;
            c.escribir("235 2.7.0 Authentication successful");
        } else if (verbo == "MAIL") {
            // TLS is checked before the login, so a client lacking both is told about TLS first.
            if (o_.exigirTls && !actual.tls) {
                c.escribir("530 5.7.0 Must issue a STARTTLS command first");
                continue;
            }
            if (!o_.usuario.isEmpty() && !autenticado) {
                c.escribir("530 5.7.0 Authentication required");
                continue;
            }
            actual.remitente = direccionEntre(linea);
            // A new MAIL starts another envelope, without recipients left from an earlier one.
            actual.destinos.clear();
            c.escribir("250 2.1.0 OK");
        } else if (verbo == "RCPT") {
            actual.destinos << direccionEntre(linea);
            c.escribir("250 2.1.5 OK");
        } else if (verbo == "DATA") {
            c.escribir("354 End data with <CR><LF>.<CR><LF>");
            QByteArray datos;
            std::string l;
            bool completo = false;
            while (c.leerLinea(l)) {
                if (l == ".") {
                    completo = true;
                    break;
                }
                // The client doubles a dot that begins a line so it isn't taken for the end; here
                // the extra one is removed, and "..fin" becomes ".fin".
                if (l.rfind("..", 0) == 0) l.erase(0, 1);
                datos += QByteArray::fromStdString(l) + "\r\n";
            }
            // If the connection is cut before the final dot, the message is not recorded.
            if (!completo) return;
            actual.datos = datos;
            {
                // It is stored before answering 250, so once the client sees its message accepted,
                // Mensajes() already includes it. The lock is needed because the test reads from
                // another thread.
                std::lock_guard<std::mutex> g(m_);
                mensajes_.push_back(actual);
            }
            // Only the envelope and the data are cleared; tls, ehlo and login still hold for the
            // next message on this connection.
            actual.remitente.clear();
            actual.destinos.clear();
            actual.datos.clear();
            c.escribir("250 2.0.0 OK queued");
        } else if (verbo == "RSET") {
            actual.remitente.clear();
            actual.destinos.clear();
            c.escribir("250 2.0.0 OK");
        } else if (verbo == "NOOP") {
            c.escribir("250 2.0.0 OK");
        } else if (verbo == "QUIT") {
            c.escribir("221 2.0.0 Bye");
            return;
        } else {
            c.escribir("500 5.5.2 comando desconocido");
        }
    }
}


// On failure neither the options nor the installation is touched. On success only the TLS fields
// change, so mode, mechanisms and credentials remain as the caller set them. The setting must be
// in place before the client under test connects.
bool ServidorSmtpPrueba::OpcionesSeguras(const QString& carpeta, Opciones* o) {
    QString cert, clave;
    if (!CrearCertificado(carpeta, QString(), &cert, &clave)) return false;
    FijarInstalacion(QStringLiteral("ArchivoCACorreo"), cert);
    o->ofrecerStartTls = true;
    o->exigirTls = true;
    o->certificado = cert;
    o->clave = clave;
    return true;
}
