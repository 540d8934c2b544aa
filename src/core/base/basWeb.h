#pragma once
#include <functional>
// Pedidos HTTP y HTTPS del programa (titulares, documento de actualización, estado del servicio
// de la AFIP). Cada transferencia corre con libcurl en un hilo aparte y con tiempo máximo;
// mientras tanto las ventanas se siguen dibujando. Los certificados del servidor se verifican
// siempre (con las autoridades del sistema o con el archivo que nombre la configuración).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace basWeb {

struct Pedido {
    QString url;
    /// Cuerpo de un POST; vacío = GET.
    QByteArray cuerpo;
    /// Encabezados extra ("Content-Type", "SOAPAction", ...).
    QList<QPair<QByteArray, QByteArray>> encabezados;
    /// Tiempo máximo de toda la transferencia, en segundos (la conexión, a lo sumo 10).
    int segundos = 30;
    /// Autoridad propia (archivo PEM) para un servidor con certificado propio; vacío = las del sistema.
    QString archivoCA;
    /// Solo se acepta https (nunca se baja a http, ni siquiera por una redirección).
    bool soloHttps = false;
    /// Tamaño máximo de la respuesta: lo que pase se corta y la transferencia falla.
    qint64 maximoBytes = 16 * 1024 * 1024;
    /// Avance de la respuesta: bytes esperados (0 mientras el servidor no los diga) y bytes
    /// leídos, cada vez que cambian. Se llama desde el hilo de la transferencia.
    std::function<void(qint64 esperados, qint64 leidos)> progreso;
};

struct Respuesta {
    /// La transferencia se completó (con cualquier código HTTP).
    bool completa = false;
    /// Código HTTP de la respuesta (0 si no hubo).
    long codigo = 0;
    QByteArray cuerpo;
    /// Descripción de la falla de la transferencia, en castellano.
    QString error;
    /// true cuando la transferencia se completó con un código 2xx.
    bool Ok() const { return completa && codigo >= 200 && codigo < 300; }
};

/// Hace el pedido fuera del hilo de las ventanas y espera su resultado sin congelarlas.
/// Inicia libcurl una sola vez por proceso.
void IniciarCurl();
/// Corre `trabajo` en otro hilo; mientras tanto, si hay bucle de eventos, las ventanas se
/// siguen dibujando (sin entrada del usuario, con el cursor de espera). Sin bucle, lo corre acá.
void SinCongelar(const std::function<void()>& trabajo);
Respuesta Transferir(const Pedido& pedido);

/// Una subida de un archivo por FTP (solo "ftp"): el archivo local `archivo` queda como `nombre` en la
/// carpeta `carpeta` del servidor (un solo cambio de carpeta, desde la raíz). Corre en otro hilo con
/// tiempo máximo, como Transferir, y se espera su fin: completa es que el servidor confirmó el archivo.
struct SubidaFtp {
    QString servidor;   // "host", "host:puerto" o "ftp://host[:puerto]"
    QString usuario, password;
    QString carpeta;    // "/public_html/DocsPDF"
    QString archivo;    // ruta local
    QString nombre;     // nombre en el servidor
    int segundos = 60;
};
Respuesta SubirFtp(const SubidaFtp& subida);

/// Abre una dirección con el programa del escritorio (el navegador). Las pruebas ponen uno propio
/// con SetAbridorEnlaces (vacío = el del escritorio). Devuelve si se pudo abrir.
bool AbrirEnlace(const QString& url);
void SetAbridorEnlaces(std::function<bool(const QString& url)> abridor);

/// "https://" + host (si no trae protocolo) + ruta. Vacío cuando el servidor trae un
/// protocolo distinto de https.
QString UrlHttps(const QString& servidor, const QString& ruta);

} // namespace basWeb
