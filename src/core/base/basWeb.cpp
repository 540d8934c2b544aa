/*
 * Runs HTTP(S) requests and FTP uploads with libcurl on a worker thread, while the calling thread
 * keeps an event loop turning if it has one. Transferir and SubirFtp copy the request into a plain
 * struct, let SinCongelar run the transfer on it, and read the result from that same struct once
 * the worker has been joined, so the struct needs no lock. Both kinds of transfer get their handle
 * from IniciarCurl with arguments and hand it to CorrerCurl, which frees it. Transfer failures
 * come back as text in Respuesta::error. The rest opens links through a replaceable function and
 * builds https addresses.
 */
#include "core/base/basWeb.h"
#include "core/base/Curl.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <curl/curl.h>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace basWeb {

CURL* IniciarCurl(const std::string& url, const char* protocolos, char* detalle, long segundosConexion,
                  const std::string& archivoCA) {
    // The handle belongs to the caller, who must pass it on to CorrerCurl; on null there is
    // nothing to free.
    CURL* c = curl_easy_init();
    if (!c) return nullptr;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolos);
    // Without this libcurl may use signals for its timeouts, which does not work well with
    // transfers that run on a second thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer and writes through it, so the buffer needs CURL_ERROR_SIZE bytes
    // and must outlive the handle.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, segundosConexion);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate name the host; the peer check alone would accept a
    // valid certificate issued for another one.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!archivoCA.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, archivoCA.c_str());
    return c;
}

CURLcode CorrerCurl(CURL* c, long& respuesta, curl_slist* lista) {
    // Consumes both the handle and the list. The list is freed only after the transfer because
    // libcurl uses it without copying it, and the response code has to be read before the cleanup
    // destroys the handle.
    const CURLcode codigo = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &respuesta);
    curl_slist_free_all(lista);
    curl_easy_cleanup(c);
    return codigo;
}

namespace {

// Lo que viaja al hilo de la transferencia: solo datos propios, nada de Qt de ventanas.
struct Transferencia {
    std::string url, archivoCA;
    std::string cuerpo;
    std::vector<std::string> encabezados;
    bool soloHttps = false;
    long segundos = 30;
    qint64 maximo = 0;
    std::string recibido;
    // Tells the size cut apart from other write errors, since libcurl gives the same code for
    // both.
    bool excedido = false;
    std::function<void(qint64, qint64)> progreso;
    // Starting at -1 makes the first report count as a change, even one of 0 bytes out of 0.
    qint64 esperadosAvisados = -1, leidosAvisados = -1;
    CURLcode codigo = CURLE_OK;
    long respuesta = 0;
    char detalle[CURL_ERROR_SIZE] = {};
};

size_t escribir(char* datos, size_t tam, size_t n, void* usuario) {
    auto* t = static_cast<Transferencia*>(usuario);
    const size_t total = tam * n;
    // Checked before appending, so recibido never grows past maximo. With maximo 100 and 90 bytes
    // held, a block of 20 would make 110: none of it is kept. Reaching exactly 100 is accepted.
    if (qint64(t->recibido.size() + total) > t->maximo) {
        t->excedido = true;
        return 0;   // corta la transferencia
    }
    t->recibido.append(datos, total);
    return total;
}

int avanzar(void* usuario, curl_off_t esperados, curl_off_t leidos, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transferencia*>(usuario);
    // libcurl calls this often, even when nothing has moved; only a changed pair of numbers is
    // passed on.
    if (qint64(esperados) != t->esperadosAvisados || qint64(leidos) != t->leidosAvisados) {
        t->esperadosAvisados = qint64(esperados);
        t->leidosAvisados = qint64(leidos);
        t->progreso(t->esperadosAvisados, t->leidosAvisados);
    }
    // Any other value could make libcurl abort the transfer.
    return 0;
}

void transferir(Transferencia& t) {
    const char* protocolos = t.soloHttps ? "https" : "http,https";
    // The connection gets at most 10 seconds, and less if the whole transfer has less: 30 gives
    // 10, 5 gives 5.
    CURL* c = IniciarCurl(t.url, protocolos, t.detalle, std::min(10L, t.segundos), t.archivoCA);
    if (!c) {
        // codigo starts as CURLE_OK, so without this a handle that could not be created would pass
        // for a success.
        t.codigo = CURLE_FAILED_INIT;
        return;
    }
    curl_slist* enc = nullptr;
    for (const auto& e : t.encabezados) enc = curl_slist_append(enc, e.c_str());
    // Redirections have a protocol list of their own; it gets the same value, so with soloHttps a
    // jump to http is refused.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, t.segundos);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "ERP");
    if (enc) curl_easy_setopt(c, CURLOPT_HTTPHEADER, enc);
    if (!t.cuerpo.empty()) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy the body: t.cuerpo must stay unchanged until the transfer ends.
        // The explicit size on the next line lets it contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, t.cuerpo.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.cuerpo.size()));
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &escribir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    if (t.progreso) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &avanzar);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
        // Progress reports are off by default; without this line avanzar would not be called.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    t.codigo = CorrerCurl(c, t.respuesta, enc);
}

// La falla de una transferencia en castellano; `protocolos` los permitidos, para el aviso.
QString describirCodigo(CURLcode codigo, const char* detalle, const char* protocolos) {
    switch (codigo) {
    case CURLE_OK: return QString();
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("La dirección no usa un protocolo permitido (solo %1)").arg(QLatin1String(protocolos));
    case CURLE_LOGIN_DENIED: return QStringLiteral("El servidor no aceptó el usuario y la contraseña");
    case CURLE_REMOTE_ACCESS_DENIED: return QStringLiteral("El servidor no permitió el acceso a la carpeta");
    case CURLE_UPLOAD_FAILED: return QStringLiteral("El servidor no aceptó el archivo");
    case CURLE_URL_MALFORMAT: return QStringLiteral("La dirección del servidor no es válida");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("No se encontró el servidor");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("No se pudo conectar con el servidor");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("El servidor no respondió a tiempo");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return QStringLiteral("No se pudo verificar el certificado del servidor");
    case CURLE_SSL_CONNECT_ERROR: return QStringLiteral("No se pudo establecer la conexión segura con el servidor");
    default: break;
    }
    // Codes without a text of their own get the general one, plus libcurl's detail in parentheses
    // if it left any.
    const QString d = QString::fromUtf8(detalle).trimmed();
    return QStringLiteral("Falló la comunicación con el servidor") + (d.isEmpty() ? QString() : QStringLiteral(" (") + d + ')');
}

QString describir(const Transferencia& t) {
    // Goes first because the cut made by escribir also sets an error code, which would otherwise
    // give the general text.
    if (t.excedido) return QStringLiteral("La respuesta del servidor es demasiado grande");
    return describirCodigo(t.codigo, t.detalle, "https");
}

} // namespace

void IniciarCurl() {
    // If two threads arrive together, the second waits until the first has finished the
    // initialisation.
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SinCongelar(const std::function<void()>& trabajo) {
    QThread* actual = QThread::currentThread();
    const bool conBucle = QCoreApplication::instance() && actual->eventDispatcher();
    // The wait cursor belongs to the windows, so it is changed only from the application's thread
    // and only in a graphical program.
    const bool cursor = conBucle && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
                        actual == QCoreApplication::instance()->thread();
    if (cursor) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!conBucle) {
        trabajo();
    } else {
        // The quit is queued, not called directly: if the worker ends before exec starts, the
        // event waits and closes the loop at once. A direct quit at that moment would be lost and
        // exec would not return.
        QEventLoop bucle;
        std::thread hilo([&trabajo, &bucle] {
            trabajo();
            QMetaObject::invokeMethod(&bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
        });
        // Clicks and keys are held back until later, but timers and other events still run, so
        // code of the calling thread can be entered during the wait.
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
        // The worker uses trabajo and bucle by reference, so it must be finished before this block
        // destroys the loop. After the join the caller can read what trabajo wrote.
        hilo.join();
    }
    if (cursor) QGuiApplication::restoreOverrideCursor();
}

Respuesta Transferir(const Pedido& pedido) {
    IniciarCurl();

    Transferencia t;
    t.url = pedido.url.toStdString();
    // libcurl opens this file by a byte string, so the name is converted to the encoding of the
    // file system.
    t.archivoCA = pedido.archivoCA.isEmpty() ? std::string() : QFile::encodeName(pedido.archivoCA).toStdString();
    t.cuerpo = pedido.cuerpo.toStdString();
    for (const auto& [k, v] : pedido.encabezados) t.encabezados.push_back((k + ": " + v).toStdString());
    t.soloHttps = pedido.soloHttps;
    // For libcurl a limit of 0 means no limit, so 0 or a negative number becomes 1 second.
    t.segundos = std::max(1, pedido.segundos);
    t.maximo = pedido.maximoBytes;
    t.progreso = pedido.progreso;
    SinCongelar([&t] { transferir(t); });

    Respuesta r;
    r.completa = t.codigo == CURLE_OK && !t.excedido;
    r.codigo = t.respuesta;
    // Whatever arrived before a failure is kept too; completa says whether the body is whole.
    r.cuerpo = QByteArray::fromStdString(t.recibido);
    r.error = describir(t);
    // A 404 is a completed transfer: describir left the text empty, and it is filled in here
    // because Ok() is false.
    if (r.completa && !r.Ok()) r.error = QStringLiteral("El servidor respondió con el código %1").arg(r.codigo);
    return r;
}

namespace {

struct Subida {
    std::string url, usuario, password;
    QByteArray datos;
    qint64 enviado = 0;
    long segundos = 60;
    CURLcode codigo = CURLE_OK;
    long respuesta = 0;
    char detalle[CURL_ERROR_SIZE] = {};
};

size_t leerSubida(char* destino, size_t tam, size_t n, void* usuario) {
    auto* s = static_cast<Subida*>(usuario);
    // Hands over the next piece, and 0 once nothing is left, which marks the end for libcurl. For
    // 100000 bytes and a buffer of 65536 the pieces are 65536 and 34464.
    const qint64 resto = s->datos.size() - s->enviado;
    const size_t cuanto = std::min(tam * n, size_t(std::max<qint64>(0, resto)));
    std::memcpy(destino, s->datos.constData() + s->enviado, cuanto);
    s->enviado += qint64(cuanto);
    return cuanto;
}

void subir(Subida& s) {
    CURL* c = IniciarCurl(s.url, "ftp", s.detalle, std::min(10L, s.segundos), std::string());
    if (!c) {
        s.codigo = CURLE_FAILED_INIT;
        return;
    }
    curl_easy_setopt(c, CURLOPT_USERNAME, s.usuario.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // Sends the folder in a single change of directory instead of one for each level.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &leerSubida);
    curl_easy_setopt(c, CURLOPT_READDATA, &s);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(s.datos.size()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, s.segundos);
    s.codigo = CorrerCurl(c, s.respuesta, nullptr);
}

std::function<bool(const QString&)>& abridorEnlaces() {
    static std::function<bool(const QString&)> f;
    return f;
}

} // namespace

Respuesta SubirFtp(const SubidaFtp& subida) {
    Respuesta r;
    QString host = subida.servidor.trimmed();
    const qsizetype p = host.indexOf(QStringLiteral("://"));
    if (p >= 0) {
        if (host.left(p).compare(QStringLiteral("ftp"), Qt::CaseInsensitive) != 0) {
            r.error = QStringLiteral("La dirección no usa un protocolo permitido (solo ftp)");
            return r;
        }
        host = host.mid(p + 3);
    }
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    // What remains must be a host with an optional port: a "/" would add a path to the address and
    // an "@" a user.
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@'))) {
        r.error = QStringLiteral("La dirección del servidor no es válida");
        return r;
    }
    QFile f(subida.archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("No se puede leer el archivo ") + subida.archivo;
        return r;
    }
    IniciarCurl();
    Subida s;
    // La carpeta, desde la raíz del servidor ("%2F"), y el nombre, cada parte codificada.
    QString ruta = QStringLiteral("/%2F");
    // Empty parts are dropped, so leading or doubled slashes do no harm. Folder
    // "/public_html/DocsPDF" and name "a b.pdf" give "/%2Fpublic_html/DocsPDF/a%20b.pdf".
    for (const QString& parte : subida.carpeta.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        ruta += QString::fromLatin1(QUrl::toPercentEncoding(parte)) + QLatin1Char('/');
    ruta += QString::fromLatin1(QUrl::toPercentEncoding(subida.nombre));
    s.url = (QStringLiteral("ftp://") + host + ruta).toStdString();
    s.usuario = subida.usuario.toStdString();
    s.password = subida.password.toStdString();
    s.datos = f.readAll();
    s.segundos = std::max(1, subida.segundos);
    SinCongelar([&s] { subir(s); });
    // Has to wait until SinCongelar returns, because subir reads this copy on the worker.
    std::fill(s.password.begin(), s.password.end(), '\0');
    r.codigo = s.respuesta;
    // The count is checked as well as the code; an empty file is complete with 0 of 0 bytes.
    r.completa = s.codigo == CURLE_OK && s.enviado == s.datos.size();
    if (!r.completa) r.error = s.codigo == CURLE_OK ? QStringLiteral("El servidor no recibió el archivo entero") : describirCodigo(s.codigo, s.detalle, "ftp");
    return r;
}

void SetAbridorEnlaces(std::function<bool(const QString& url)> abridor) { abridorEnlaces() = std::move(abridor); }

bool AbrirEnlace(const QString& url) {
    if (abridorEnlaces()) return abridorEnlaces()(url);
    // Strict mode rejects a malformed address instead of trying to correct it.
    return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

QString UrlHttps(const QString& servidor, const QString& ruta) {
    QString s = servidor.trimmed();
    if (s.isEmpty()) return QString();
    const qsizetype p = s.indexOf(QStringLiteral("://"));
    if (p >= 0) {
        if (s.left(p).compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0) return QString();
    } else {
        s = QStringLiteral("https://") + s;
    }
    while (s.endsWith('/')) s.chop(1);
    return s + (ruta.startsWith('/') ? ruta : '/' + ruta);
}

} // namespace basWeb
