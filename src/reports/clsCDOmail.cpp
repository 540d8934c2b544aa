/*
 * Composes a MIME message and sends it through libcurl over SMTP, and also loads images, draws QR
 * codes and works out voucher and client document codes. Enviar is the main path: it checks
 * network, port, line breaks, recipients and attachments in that order, and the first failure ends
 * the call before anything is sent. It then copies what the send needs into a Transferencia, whose
 * data armarMensaje builds and transferirSinCongelar runs away from the calling thread. The
 * libcurl code left in that struct decides the return value and the signal. The document methods
 * share one client query and one test of whether the client is identified.
 */
#include "clsCDOmail.h"
#include "core/base/Curl.h"
#include "core/base/basWeb.h"
#include "ConfigCorreo.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QThread>
#include <QUuid>
#include <curl/curl.h>
#include <zint.h>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#ifdef Q_OS_UNIX
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace {

// Process-wide, so one function serves every instance. When set it replaces both the local server
// test and the interface scan in Enviar; when empty, those two decide.
std::function<bool()> g_verificador;

const QString TextoSinConexion = QStringLiteral("No se puede enviar el correo. ") +
                                 QStringLiteral("Verificar la conexión a internet si está disponible");
const QString TextoSinPuerto = QStringLiteral("No se ha indicado el puerto del servidor");
const QString TextoSinArchivo = QStringLiteral("No se ha encontrado el archivo en la siguiente ruta: ");
const QString TextoServidor = QStringLiteral("Posible error : nombre del Servidor ") +
                              QStringLiteral("incorrecto o número de puerto incorrecto");
const QString TextoUsuario = QStringLiteral("Posible error : error en la el nombre de usuario, ") +
                             QStringLiteral("o en el password ");

bool esLocal(const QString& servidor) {
    const QString s = servidor.trimmed().toLower();
    return s == QLatin1String("localhost") || s.startsWith(QLatin1String("127.")) || s == QLatin1String("::1") ||
           s == QLatin1String("[::1]");
}

/// La máquina tiene al menos una interfaz de red activa que no es la local.
bool hayRed() {
#ifdef Q_OS_UNIX
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0) return true;   // sin saberlo, se deja intentar
    bool hay = false;
    for (ifaddrs* i = lista; i && !hay; i = i->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if (!i->ifa_addr) continue;
        const int familia = i->ifa_addr->sa_family;
        // Being enabled is not enough: IFF_UP with no IFF_RUNNING is what an unplugged card
        // usually shows, so both flags are required.
        if ((familia == AF_INET || familia == AF_INET6) && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
            !(i->ifa_flags & IFF_LOOPBACK))
            hay = true;
    }
    // The loop ends through its flag and not with a return, so the list from getifaddrs is freed
    // on every path that obtained it.
    freeifaddrs(lista);
    return hay;
#else
    // Without an interface scan on this platform, the connection attempt itself reveals a missing
    // network.
    return true;
#endif
}

/// Un nombre de servidor o una dirección IP: letras, dígitos, ".", "-" y, para IPv6, ":" y corchetes.
bool servidorValido(const QString& servidor) {
    // The name is pasted into the URL, where a "/", "@" or space would change how the rest is
    // read. Enviar turns a false here, which includes an empty name, into CURLE_URL_MALFORMAT
    // without calling libcurl.
    const QString s = servidor.trimmed();
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isLetterOrNumber() && !QStringLiteral(".-:[]").contains(c)) return false;
    return true;
}

bool tieneSaltos(const QString& t) { return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')); }

// True when the text can go into a header as it stands. "=?" is refused because it opens an
// encoded word, and a mail reader could decode what was meant literally. Control characters, tabs
// included, also fail; an empty text passes.
bool asciiSimple(const QString& t) {
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return !t.contains(QLatin1String("=?"));
}

/// Base64 en renglones de 76 caracteres terminados en CRLF.
QByteArray base64Renglones(const QByteArray& datos) {
    const QByteArray b = datos.toBase64();
    QByteArray r;
    // Two extra bytes per line for the CRLF. 58 input bytes give 80 characters, split as 76 and 4,
    // so the result takes 84 bytes and the reserve is 80 + 2 + 2.
    r.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) {
        r += b.mid(i, 76);
        r += "\r\n";
    }
    return r;
}

// Converts to Latin-1, which would lose other characters, so callers first check the text with
// asciiSimple. Quotes and backslashes get a backslash in front: a"b becomes "a\"b".
QByteArray entreComillas(const QString& t) {
    QByteArray r = "\"";
    for (char c : t.toLatin1()) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}

/// Un elemento de una lista de direcciones, para el encabezado: "Nombre <dir>" o "dir".
QByteArray encabezadoDireccion(const QString& item) {
    const QString t = item.trimmed();
    // The last brackets are used, so a "<" inside the display name does not cut the address short.
    const int a = t.lastIndexOf(QLatin1Char('<'));
    const int b = t.lastIndexOf(QLatin1Char('>'));
    // Covers both a missing "<" and a missing or misplaced ">", since a missing one gives -1. The
    // item then goes out unchanged.
    if (a < 0 || b < a) return t.toUtf8();
    QString nombre = t.left(a).trimmed();
    // The outer quotes come off before the name is encoded again; otherwise entreComillas would
    // escape them and they would show as part of the name.
    if (nombre.size() >= 2 && nombre.startsWith(QLatin1Char('"')) && nombre.endsWith(QLatin1Char('"')))
        nombre = nombre.mid(1, nombre.size() - 2);
    const QByteArray dir = t.mid(a + 1, b - a - 1).trimmed().toUtf8();
    if (nombre.isEmpty()) return "<" + dir + ">";
    const QByteArray n = asciiSimple(nombre) ? entreComillas(nombre) : clsCDOmail::CodificarEncabezado(nombre);
    return n + " <" + dir + ">";
}

/// Parte una lista de direcciones en "," o ";" fuera de comillas.
QStringList partirLista(const QString& lista) {
    // Quotes stay in the item and empty pieces are dropped, so the list a;"x, y" <b>,,c gives
    // three items: a, "x, y" <b> and c. After an unclosed quote the rest of the list is a single
    // item.
    QStringList r;
    QString actual;
    bool comillas = false;
    for (QChar c : lista) {
        if (c == QLatin1Char('"')) comillas = !comillas;
        if (!comillas && (c == QLatin1Char(',') || c == QLatin1Char(';'))) {
            if (!actual.trimmed().isEmpty()) r << actual.trimmed();
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.trimmed().isEmpty()) r << actual.trimmed();
    return r;
}

// Qt already leaves letters, digits and -._~ alone, and the listed symbols are kept as well.
// Spaces, percent signs and apostrophes are encoded, the last because they delimit the charset in
// filename*. An "é" becomes %C3%A9.
QByteArray porcientoUtf8(const QString& t) {
    return t.toUtf8().toPercentEncoding(QByteArray(), QByteArray("!#$&+^`{}|~"));
}

struct ArchivoAdjunto {
    QString ruta;
    QString nombre;
    // The whole file, read before the send starts, so later changes on disk do not reach the
    // message.
    QByteArray datos;
};

// The raw items in para keep their display names for the To header. Line breaks in addresses,
// subject and file names must have been rejected before, because the pieces are joined without
// checking them again.
QByteArray armarMensaje(const clsCDOmail& m, const QStringList& para, const std::vector<ArchivoAdjunto>& adjuntos) {
    QByteArray r;
    const QByteArray crlf = "\r\n";
    // The domain of the first sender address completes the Message-ID; without one, "localhost"
    // keeps the identifier well formed.
    QString dominio = clsCDOmail::Direcciones(m.de).value(0).section(QLatin1Char('@'), 1);
    if (dominio.isEmpty()) dominio = QStringLiteral("localhost");
    r += "Date: " + Entorno::Ahora().toString(Qt::RFC2822Date).toLatin1() + crlf;
    r += "From: " + encabezadoDireccion(m.de) + crlf;
    QByteArrayList destinos;
    for (const QString& d : para) destinos << encabezadoDireccion(d);
    // A CRLF followed by a space continues the same header, so each recipient gets its own line
    // and a long list does not make one huge line.
    r += "To: " + destinos.join(",\r\n ") + crlf;
    r += "Subject: " + clsCDOmail::CodificarEncabezado(m.Asunto) + crlf;
    r += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" + dominio.toUtf8() + ">" + crlf;
    r += "MIME-Version: 1.0" + crlf;

    QString texto = m.Mensaje;
    // The order matters: everything is reduced to LF first and expanded afterwards. "a\r\nb\rc"
    // becomes "a\nb\nc" and then "a\r\nb\r\nc"; expanding directly would double the CR of lines
    // that already had one.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray cuerpo = "Content-Type: text/plain; charset=UTF-8" + crlf +
                              "Content-Transfer-Encoding: base64" + crlf + crlf + base64Renglones(texto.toUtf8());
    // The text part carries its own content headers, so with no attachments it directly follows
    // the message headers and needs no multipart wrapper.
    if (adjuntos.empty()) return r + cuerpo;

    // The underscore is not in the Base64 alphabet, so the boundary cannot appear inside any
    // encoded part. Its "=" is why the header must quote it.
    const QByteArray limite = "=_Parte_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    r += "Content-Type: multipart/mixed; boundary=\"" + limite + "\"" + crlf + crlf;
    r += "--" + limite + crlf + cuerpo;
    QMimeDatabase tipos;
    for (const ArchivoAdjunto& a : adjuntos) {
        const QByteArray tipo = tipos.mimeTypeForFileNameAndData(a.nombre, a.datos).name().toLatin1();
        QByteArray nombre, disposicion;
        if (asciiSimple(a.nombre)) {
            nombre = entreComillas(a.nombre);
            disposicion = "attachment; filename=" + nombre;
        } else {
            // CodificarEncabezado folds long names, and a line break must not fall inside a quoted
            // value, so the folds become spaces. The filename* parameter repeats the name in
            // percent form for readers that support it.
            nombre = "\"" + clsCDOmail::CodificarEncabezado(a.nombre).replace("\r\n ", " ") + "\"";
            disposicion = "attachment; filename=" + nombre + ";" + crlf + " filename*=UTF-8''" + porcientoUtf8(a.nombre);
        }
        r += "--" + limite + crlf;
        r += "Content-Type: " + tipo + "; name=" + nombre + crlf;
        r += "Content-Disposition: " + disposicion + crlf;
        r += "Content-Transfer-Encoding: base64" + crlf + crlf;
        r += base64Renglones(a.datos);
    }
    // The two final hyphens mark the end of the last part; without them a reader may take the
    // message as truncated.
    r += "--" + limite + "--" + crlf;
    return r;
}

// ---- la transferencia (corre en otro hilo: solo datos propios, nada de Qt de ventanas)

struct Transferencia {
    std::string url, usuario, password, remitente, archivoCA;
    std::vector<std::string> destinos;
    bool autenticar = false, exigirTls = false;
    long tiempoConexion = 10, tiempoRespuesta = 60;
    QByteArray datos;
    // Bytes already handed to libcurl. It never exceeds the size of datos, which keeps the
    // remainder in leer from going negative.
    qsizetype leido = 0;
    CURLcode codigo = CURLE_OK;
    // Stays at 0 when the server never answered; Enviar uses that to tell a wrong server or port
    // from a refusal.
    long respuesta = 0;
    // Error text buffer for libcurl, which writes into it during the transfer, so the struct must
    // outlive the handle.
    char detalle[CURL_ERROR_SIZE] = {};
};

// Read callback for libcurl. It copies what fits and advances leido; returning 0 signals the end
// of the message. With 100000 bytes and a 65536 byte buffer it returns 65536, then 34464, then 0.
size_t leer(char* destino, size_t tam, size_t n, void* usuario) {
    auto* t = static_cast<Transferencia*>(usuario);
    const qsizetype quedan = t->datos.size() - t->leido;
    const qsizetype cuanto = std::min<qsizetype>(quedan, qsizetype(tam * n));
    std::memcpy(destino, t->datos.constData() + t->leido, size_t(cuanto));
    t->leido += cuanto;
    return size_t(cuanto);
}

void transferir(Transferencia& t) {
    CURL* c = basWeb::IniciarCurl(t.url, "smtp,smtps", t.detalle, t.tiempoConexion, t.archivoCA);
    if (!c) {
        // A handle that could not be created is reported like any other libcurl failure, so Enviar
        // has a single result to examine.
        t.codigo = CURLE_FAILED_INIT;
        return;
    }
    curl_slist* rcpt = nullptr;
    // curl_slist_append copies the string, so the list does not depend on destinos afterwards.
    for (const auto& d : t.destinos) rcpt = curl_slist_append(rcpt, d.c_str());
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, t.tiempoRespuesta);
    // Together with the next option, this aborts when less than one byte per second moves during
    // tiempoRespuesta seconds. A large attachment on a slow line may take longer than that as long
    // as it keeps moving.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, t.tiempoRespuesta);
    // Makes the transfer fail with CURLE_USE_SSL_FAILED when the server does not offer TLS, rather
    // than go on in plain text with the password.
    if (t.exigirTls) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (t.autenticar) {
        curl_easy_setopt(c, CURLOPT_USERNAME, t.usuario.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, t.password.c_str());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, t.remitente.c_str());
    // libcurl keeps this pointer and not a copy, so the list must live until the transfer ends.
    // That is why it is passed to CorrerCurl along with the handle.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    // Upload mode is what makes libcurl send a message over an SMTP URL, drawing its bytes from
    // leer.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &leer);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
    t.codigo = basWeb::CorrerCurl(c, t.respuesta, rcpt);
    // La contraseña no queda en la memoria del hilo más de lo necesario.
    std::fill(t.password.begin(), t.password.end(), '\0');
}

/// Corre la transferencia en otro hilo; mientras tanto, si hay bucle de eventos, las
/// ventanas se siguen repintando (sin entrada del usuario).
void transferirSinCongelar(Transferencia& t) {
    basWeb::IniciarCurl();
    // The lambda holds t by reference and Enviar reads the result straight after, so this call
    // must not return before the transfer has finished.
    basWeb::SinCongelar([&t] { transferir(t); });
}

// Picks a sentence for each group of codes and adds libcurl's own detail in parentheses when there
// is one. Enviar handles bad server names, failed connections and login errors before reaching
// this.
QString describir(const Transferencia& t) {
    QString texto;
    switch (t.codigo) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        texto = QStringLiteral("No se pudo verificar el certificado del servidor de correo");
        break;
    case CURLE_SSL_CONNECT_ERROR:
        texto = QStringLiteral("No se pudo establecer la conexión segura con el servidor de correo");
        break;
    case CURLE_USE_SSL_FAILED:
        texto = QStringLiteral("El servidor de correo no ofrece conexión segura");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        texto = QStringLiteral("El servidor de correo no respondió a tiempo");
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        texto = QStringLiteral("El servidor de correo rechazó el mensaje");
        break;
    default:
        texto = QStringLiteral("No se pudo enviar el correo");
        break;
    }
    const QString detalle = QString::fromUtf8(t.detalle).trimmed();
    return detalle.isEmpty() ? texto : texto + QStringLiteral(" (") + detalle + QLatin1Char(')');
}

} // namespace

clsCDOmail::clsCDOmail(QObject* padre) : QObject(padre) {}

// Passing an empty function brings back the built-in network checks.
void clsCDOmail::SetVerificadorConexion(std::function<bool()> f) { g_verificador = std::move(f); }

// Bare addresses for the SMTP envelope, without display names. An item with nothing between its
// brackets is dropped, so the result can be shorter than the list partirLista gives.
QStringList clsCDOmail::Direcciones(const QString& lista) {
    QStringList r;
    for (const QString& item : partirLista(lista)) {
        const int a = item.lastIndexOf(QLatin1Char('<'));
        const int b = item.lastIndexOf(QLatin1Char('>'));
        const QString dir = (a >= 0 && b > a) ? item.mid(a + 1, b - a - 1).trimmed() : item.trimmed();
        if (!dir.isEmpty()) r << dir;
    }
    return r;
}

clsCDOmail::Conexion clsCDOmail::ArmarConexion(const QString& servidor, int puerto, bool autenticar, bool ssl) {
    // ssl counts only together with autenticar. With both, port 465 gives smtps, encrypted from
    // the first byte, while another port such as 587 starts as smtp and must upgrade to TLS.
    // Without both, it is smtp with no TLS demanded.
    const bool seguro = autenticar && ssl;
    QString host = servidor.trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) host = QLatin1Char('[') + host + QLatin1Char(']');
    QString equipo;
    // libcurl sends the path of an SMTP URL as the client name in its greeting, so characters
    // unfit for a host name are removed: "PC_Añil 1" becomes "PCAil1". If nothing is left,
    // "localhost" is used.
    for (QChar c : Entorno::NombreEquipo())
        if (c.isLetterOrNumber() && c.unicode() < 0x80) equipo += c;
        else if (c == QLatin1Char('-') || c == QLatin1Char('.')) equipo += c;
    Conexion r;
    r.url = QString::fromLatin1(seguro && puerto == 465 ? "smtps://" : "smtp://") + host + QLatin1Char(':') +
            QString::number(puerto) + QLatin1Char('/') + (equipo.isEmpty() ? QStringLiteral("localhost") : equipo);
    r.exigirTls = seguro && puerto != 465;
    return r;
}

QByteArray clsCDOmail::CodificarEncabezado(const QString& texto) {
    // Long ASCII text is encoded as well, because encoded words can be folded and a single header
    // line has a limit of 998 characters.
    if (asciiSimple(texto) && texto.size() < 900) return texto.toLatin1();
    // Palabras codificadas de hasta 45 bytes (75 caracteres), sin cortar un carácter.
    QByteArrayList palabras;
    QByteArray actual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A surrogate pair is taken as one character; converting its halves separately would give
        // invalid UTF-8.
        qsizetype largo = (texto.at(i).isHighSurrogate() && i + 1 < texto.size()) ? 2 : 1;
        const QByteArray c = texto.mid(i, largo).toUtf8();
        i += largo - 1;
        // 45 bytes make 60 Base64 characters, 72 with the wrapper, within the 75 allowed for an
        // encoded word. With 30 "ñ" of two bytes each, 22 fill the first word with 44 bytes and
        // the other 8 go into a second.
        if (actual.size() + c.size() > 45) {
            palabras << "=?UTF-8?B?" + actual.toBase64() + "?=";
            actual.clear();
        }
        actual += c;
    }
    if (!actual.isEmpty() || palabras.isEmpty()) palabras << "=?UTF-8?B?" + actual.toBase64() + "?=";
    // Readers drop the white space between adjacent encoded words, so folding here adds no spaces
    // to the decoded text.
    return palabras.join("\r\n ");
}

// Ends a send refused before the transfer: the signal carries code 0, and returning false lets the
// caller return this call directly.
bool clsCDOmail::rechazar(bool NoConfirmar, const QString& descripcion) {
    if (!NoConfirmar) emit Error(descripcion, QVariant(0));
    return false;
}

// With NoConfirmar no signal is emitted, for success or failure, and the return value is the sole
// result.
bool clsCDOmail::Enviar(bool NoConfirmar) {
    // 1. conexión de red
    const bool conectado = g_verificador ? g_verificador() : (esLocal(servidor) || hayRed());
    if (!conectado) return rechazar(NoConfirmar, TextoSinConexion);

    // 2. puerto numérico
    bool ok = false;
    // Read as a decimal number so that fractions are noticed: "587" passes, while "587.5" differs
    // from its integer part and is refused. A null value or plain text leaves ok false.
    const double p = puerto.isValid() && !puerto.isNull() ? puerto.toString().trimmed().toDouble(&ok) : 0.0;
    const int nPuerto = int(p);
    if (!ok || double(nPuerto) != p || nPuerto < 1 || nPuerto > 65535) return rechazar(NoConfirmar, TextoSinPuerto);

    // Un salto de línea en una dirección, el asunto o el nombre de un adjunto agregaría
    // encabezados o comandos al mensaje.
    if (tieneSaltos(para) || tieneSaltos(de))
        return rechazar(NoConfirmar, QStringLiteral("Las direcciones de correo no pueden contener saltos de línea"));
    if (tieneSaltos(Asunto))
        return rechazar(NoConfirmar, QStringLiteral("El asunto no puede contener saltos de línea"));
    // Two views of the same list: destinos keeps the names for the To header, direcciones has the
    // bare addresses for the envelope.
    const QStringList destinos = partirLista(para);
    const QStringList direcciones = Direcciones(para);
    if (direcciones.isEmpty())
        return rechazar(NoConfirmar, QStringLiteral("No se ha indicado el destinatario del correo"));

    // 5. adjuntos: todos deben existir, si no, no se envía nada
    std::vector<ArchivoAdjunto> adjuntos;
    if (!Adjunto.isEmpty()) {
        // Only ";" separates paths, so a comma may be part of a file name. Blank pieces are
        // skipped, which allows a trailing ";".
        for (const QString& pieza : Adjunto.split(QLatin1Char(';'))) {
            const QString ruta = pieza.trimmed();
            if (ruta.isEmpty()) continue;
            if (tieneSaltos(ruta))
                return rechazar(NoConfirmar,
                                QStringLiteral("El nombre del archivo adjunto no puede contener saltos de línea"));
            QFile f(ruta);
            // The isFile test comes first because a directory is not an attachment. One bad path
            // cancels the whole send.
            if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly))
                return rechazar(NoConfirmar, TextoSinArchivo + ruta);
            adjuntos.push_back({ruta, QFileInfo(ruta).fileName(), f.readAll()});
        }
    }

    Transferencia t;
    const Conexion cx = ArmarConexion(servidor, nPuerto, UseAuntentificacion, ssl);
    t.url = cx.url.toStdString();
    t.exigirTls = cx.exigirTls;
    t.autenticar = UseAuntentificacion;
    t.usuario = Usuario.toStdString();
    t.password = PassWord.toStdString();
    // Only the first address in de is used as the envelope sender.
    t.remitente = "<" + Direcciones(de).value(0).toStdString() + ">";
    for (const QString& d : direcciones) t.destinos.push_back("<" + d.toStdString() + ">");
    // The instance's own certificate file takes precedence over the configured one.
    const QString ca = ArchivoCA.isEmpty() ? ConfigCorreo::ArchivoCA() : ArchivoCA;
    t.archivoCA = QFile::encodeName(ca).toStdString();
    t.tiempoConexion = std::max(1, TiempoConexion);
    // At least one second, because libcurl reads a low speed time of zero as no limit.
    t.tiempoRespuesta = std::max(1, TiempoRespuesta);
    // Built on the calling thread, so the transfer works from t alone and does not touch this
    // object.
    t.datos = armarMensaje(*this, destinos, adjuntos);

    // 7. el envío: desde acá ninguna falla sale de Enviar
    try {
        if (servidorValido(servidor)) transferirSinCongelar(t);
        else t.codigo = CURLE_URL_MALFORMAT;
    } catch (...) {
        t.codigo = CURLE_FAILED_INIT;
    }
    // Repeats the wipe for paths that do not reach the one in transferir: a server name refused, a
    // handle not created or an exception.
    std::fill(t.password.begin(), t.password.end(), '\0');

    // 8. resultado
    const bool enviado = t.codigo == CURLE_OK;
    if (NoConfirmar) return enviado;
    if (enviado) {
        emit EnvioCompleto();
        return true;
    }
    switch (t.codigo) {
    case CURLE_URL_MALFORMAT:   // servidor vacío o con caracteres que no van en un nombre
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        emit Error(TextoServidor, QVariant(ErrorServidor));
        break;
    // These codes can arise before or after the server speaks. With respuesta at 0 the server or
    // port is blamed; with a reply such as 421 the libcurl code and its description are reported.
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        // Sin ninguna respuesta del servidor: no es un servidor de correo (o el puerto no es ese).
        if (t.respuesta == 0) emit Error(TextoServidor, QVariant(ErrorServidor));
        else emit Error(describir(t), QVariant(int(t.codigo)));
        break;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        emit Error(TextoUsuario, QVariant(ErrorUsuario));
        break;
    default:
        emit Error(describir(t), QVariant(int(t.codigo)));
        break;
    }
    return false;
}

// ---- ayudas

QImage clsCDOmail::LoadPictureGDI(const QString& sFileName) {
    QImageReader r(sFileName);
    // The format comes from the content, so an image with the wrong extension still loads. A
    // failed read returns a null image.
    r.setDecideFormatFromContent(true);
    return r.read();
}

int32_t clsCDOmail::GoogleQR(QString& pDato, const QString& pImagen, const QString& Dimension) {
    // The symbol encodes this untouched copy, while the caller's pDato comes back escaped:
    // "a=1&b=2" is what the QR holds, and pDato ends as "a%3D1%26b%3D2".
    const QString original = pDato;
    QString tam = Dimension.trimmed().isEmpty() ? QStringLiteral("300x300") : Dimension.trimmed();
    pDato.replace(QLatin1String("&"), QLatin1String("%26"));
    pDato.replace(QLatin1String("="), QLatin1String("%3D"));

    int32_t resultado = 0;
    const QStringList partes = tam.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    bool okAncho = false, okAlto = false;
    // The "x" may be in either case. "300" alone gives one part, leaves both flags false and is
    // rejected as an invalid size, as is a side outside 1 to 10000.
    const int ancho = partes.size() == 2 ? partes[0].trimmed().toInt(&okAncho) : 0;
    const int alto = partes.size() == 2 ? partes[1].trimmed().toInt(&okAlto) : 0;
    if (!okAncho || !okAlto || ancho < 1 || alto < 1 || ancho > 10000 || alto > 10000) {
        resultado = int32_t(0x80070057);   // argumento inválido
    } else {
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        s->option_1 = 3;   // corrección de errores Q
        s->output_options |= BARCODE_QUIET_ZONES;
        s->scale = 0.5f;   // un píxel por módulo
        const QByteArray utf8 = original.toUtf8();
        const int r = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                                 int(utf8.size()), 0);
        // zint codes below ZINT_ERROR are warnings and still yield a usable symbol. A missing
        // bitmap with no error is reported as a memory error.
        if (r >= ZINT_ERROR || !s->bitmap) {
            resultado = r >= ZINT_ERROR ? r : ZINT_ERROR_MEMORY;
        } else {
            // The pixels belong to the zint symbol, so copy() detaches the image before the symbol
            // is deleted. The line length is explicit because zint packs rows with no padding: 37
            // pixels take 111 bytes, where QImage would assume 112.
            const QImage codigo = QImage(reinterpret_cast<const uchar*>(s->bitmap), s->bitmap_width, s->bitmap_height,
                                         s->bitmap_width * 3, QImage::Format_RGB888).copy();
            // Módulos enteros siempre que entren (bordes nítidos), centrado en blanco.
            const int lado = std::min(ancho, alto);
            // For a code 37 pixels wide in 300x300 the factor is 8, giving 296 pixels and a margin
            // of 2 on each side. If the code is wider than the canvas the factor is 0, and it is
            // shrunk to lado instead.
            const int factor = lado / std::max(1, codigo.width());
            const QImage escalado = codigo.scaled(factor >= 1 ? codigo.width() * factor : lado,
                                                  factor >= 1 ? codigo.height() * factor : lado,
                                                  Qt::KeepAspectRatio, Qt::FastTransformation);
            QImage lienzo(ancho, alto, QImage::Format_RGB32);
            lienzo.fill(Qt::white);
            {
                // The inner block finishes the painter before the canvas is saved.
                QPainter pintor(&lienzo);
                pintor.drawImage((ancho - escalado.width()) / 2, (alto - escalado.height()) / 2, escalado);
            }
            // The first attempt takes the format from the file extension; if that fails, for
            // example with an unknown extension, the same path is written as PNG.
            if (!lienzo.save(pImagen) && !lienzo.save(pImagen, "PNG")) resultado = Err::FallaGeneral;
        }
        ZBarcode_Delete(s);
    }
    if (resultado != 0)
        Dialogos::Mensaje(QStringLiteral("No pudo Descargar QR. Valor devuelto ") + QString::number(resultado) +
                              QStringLiteral("\r\n") + QStringLiteral("Archivo: ") + pImagen,
                          Dialogos::Aceptar);
    return resultado;
}

// The base values are those for letter B; A subtracts 5 and C adds 5. "FC" gives 1, 6 or 11 for A,
// B or C, and "CR" gives 201, 206 or 211. Any other letter keeps the B value, and an unknown type
// gives "99". Comparison is case sensitive.
QString clsCDOmail::GetTipoCompAfip(const QString& tipo, const QString& LETRA) {
    int base = 0;
    if (tipo == QLatin1String("FC")) base = 6;
    else if (tipo == QLatin1String("ND")) base = 7;
    else if (tipo == QLatin1String("NC")) base = 8;
    else if (tipo == QLatin1String("CR")) base = 206;
    else if (tipo == QLatin1String("CD")) base = 207;
    else if (tipo == QLatin1String("CC")) base = 208;
    else return QStringLiteral("99");
    if (LETRA == QLatin1String("A")) base -= 5;
    else if (LETRA == QLatin1String("C")) base += 5;
    return QString::number(base);
}

namespace {
/// Vacío o cero; un texto que no es número (un CUIT con guiones) no es cero.
bool vacioOCero(const QString& t) {
    // "00" and blanks count as zero; "1-2" does not, because the conversion fails and ok stays
    // false.
    const QString s = t.trimmed();
    if (s.isEmpty()) return true;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && v == 0.0;
}

struct DocumentoCliente {
    bool hallado = false;
    int tipo = 0;
    QString cuit, nroDoc;
    // One nonzero number is enough, so a client with nrodoc "0" and a filled cuit counts as
    // identified.
    bool identificado() const { return hallado && !(vacioOCero(nroDoc) && vacioOCero(cuit)); }
};

DocumentoCliente leerDocumento(int32_t clienteId) {
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("select afipdocumentoid,cuit,nrodoc from clientes where clienteid=?"), {clienteId});
    DocumentoCliente d;
    // With no row, hallado stays false and the client is treated as unidentified. Null columns
    // become 0 or empty text further down.
    if (rs.Eof()) return d;
    d.hallado = true;
    const QVariant tipo = rs.Valor(QStringLiteral("afipdocumentoid"));
    d.tipo = tipo.isNull() ? 0 : tipo.toInt();
    const QVariant cuit = rs.Valor(QStringLiteral("cuit"));
    const QVariant doc = rs.Valor(QStringLiteral("nrodoc"));
    d.cuit = cuit.isNull() ? QString() : cuit.toString();
    d.nroDoc = doc.isNull() ? QString() : doc.toString();
    return d;
}
} // namespace

// Goes with GetDocumentoAfip, since both apply identificado to the same columns: an unidentified
// client gets 99 here and "0" there. An identified client whose type is null or not positive also
// gets 99.
int16_t clsCDOmail::GetTipoDocumentoAfip(int32_t ClienteId) {
    try {
        const DocumentoCliente d = leerDocumento(ClienteId);
        if (!d.identificado()) return 99;
        return int16_t(d.tipo > 0 ? d.tipo : 99);
    }
    ERP_RELANZAR("clsCDOmail.GetTipoDocumentoAfip")
}

QString clsCDOmail::GetDocumentoAfip(int32_t ClienteId) {
    try {
        const DocumentoCliente d = leerDocumento(ClienteId);
        if (!d.identificado()) return QStringLiteral("0");
        // Types 80 and 86 take their number from cuit, with hyphens removed so "1-2-3" becomes
        // "123". The other types use nrodoc, trimmed but otherwise unchanged.
        if (d.tipo == 80 || d.tipo == 86) return QString(d.cuit).remove(QLatin1Char('-')).trimmed();
        return d.nroDoc.trimmed();
    }
    ERP_RELANZAR("clsCDOmail.GetDocumentoAfip")
}
