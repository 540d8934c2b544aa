/*
 * Gets the access ticket (token and sign) that the AFIP login service grants for a CUIT, a service
 * and an environment, and keeps it for later calls. Obtener first looks for a valid ticket in the
 * Parametros table; failing that, it reads the settings, builds and signs a request, sends it and
 * stores the reply. The stored tickets share one sealed JSON value, so each change rereads the
 * whole set inside a transaction before writing it back. Descartar removes a ticket that was
 * rejected. Failures reach the caller of Obtener as text in its error argument.
 */
#include "invoicing/clsAfipAcceso.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/base/basWeb.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basAfipSoap.h"
#include "reports/ConfigCorreo.h"
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QXmlStreamWriter>
#include <atomic>
#include <functional>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

const QString UrlWsaaHomologacion = QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms");
const QString UrlWsaaProduccion = QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms");
// Seconds. It limits the web request and also the wait for a ticket that another workstation has
// requested.
constexpr int LimiteIngresoAfip = 30;
// Milliseconds between two looks at the table while waiting for another workstation's ticket. It
// is atomic so that it can be changed while another thread waits.
std::atomic<int> g_esperaTicket{1000};

/// Un valor de la instalación propio de la empresa en uso ("Clave_N") o, sin él, el general.
QString ValorEmpresaAfip(const QString& clave) {
    // The company number comes from the session, so without one only the general value can be
    // used.
    if (HaySistema()) {
        const QString propio =
            basGeneral::OpcionInstalacion(clave + QLatin1Char('_') + QString::number(Sistema().EmpresaId)).trimmed();
        // A blank company value counts as missing. For company 3, "AfipCertificado_3" is tried
        // first and then "AfipCertificado".
        if (!propio.isEmpty()) return propio;
    }
    return basGeneral::OpcionInstalacion(clave).trimmed();
}

// Key of one ticket inside the stored object, for example the CUIT followed by "|wsfe|H". The
// service is put in lower case so that its spelling does not split tickets, and the last letter
// keeps the test and production environments apart.
QString ClaveTicketAfip(const QString& cuit, const QString& servicio, bool homologacion) {
    return cuit + QLatin1Char('|') + servicio.toLower() + QLatin1Char('|') + (homologacion ? QLatin1Char('H') : QLatin1Char('P'));
}

/// Los tickets guardados (abiertos), como objeto; vacío si no hay o no se pueden abrir.
QJsonObject TicketsGuardadosAfip(bool enTransaccion) {
    // Picks the row with the lowest ParametroId, the same one that CambiarTicketsAfip updates.
    // Both must keep the same choice, or saved tickets would not be found.
    const QString sql = QStringLiteral("SELECT AfipTickets FROM Parametros ORDER BY ParametroId") + basConexiones::Limite(1);
    Recordset rs = enTransaccion ? basConexiones::GetRsT(sql) : basConexiones::GetRs(sql);
    if (rs.Eof()) return {};
    const QString sellado = rs.Valor(0).toString();
    if (sellado.isEmpty()) return {};
    const std::optional<QString> claro = ConfigCorreo::Abrir(sellado);
    // A value that cannot be opened counts as no tickets: Obtener then asks for a new one, and the
    // next save replaces the whole value.
    if (!claro) return {};
    return QJsonDocument::fromJson(claro->toUtf8()).object();
}

// An unknown key gives an empty object and so an empty token, which the check below turns into
// nullopt like an expired ticket.
std::optional<clsAfipAcceso::Ticket> TicketDeAfip(const QJsonObject& todos, const QString& clave) {
    const QJsonObject o = todos.value(clave).toObject();
    clsAfipAcceso::Ticket t;
    t.token = o.value(QStringLiteral("token")).toString();
    t.sign = o.value(QStringLiteral("sign")).toString();
    t.vence = QDateTime::fromString(o.value(QStringLiteral("vence")).toString(), Qt::ISODate);
    // Vigente hasta 5 minutos antes de vencer.
    if (t.token.isEmpty() || t.sign.isEmpty() || !t.vence.isValid() || t.vence.addSecs(-300) <= Entorno::Ahora()) return std::nullopt;
    return t;
}

/// Cambia los tickets guardados (los de otros CUIT, servicios y entornos quedan): una transacción
/// corta propia, una sola actualización ligada. `cambiar` devuelve false si no hay nada que
/// escribir. Sin la fila de parámetros no guarda nada.
void CambiarTicketsAfip(const std::function<bool(QJsonObject&)>& cambiar) {
    basConexiones::Transaccion tr;
    // Read inside the transaction, so that a ticket saved meanwhile by another workstation is not
    // lost when the whole set is written back.
    QJsonObject todos = TicketsGuardadosAfip(true);
    // Los vencidos no se guardan más.
    for (const QString& k : todos.keys()) {
        const QDateTime v = QDateTime::fromString(todos.value(k).toObject().value(QStringLiteral("vence")).toString(), Qt::ISODate);
        // Here a ticket goes only once it has really expired, without the five-minute margin of
        // TicketDeAfip. keys() returns a separate list, so removing entries during the loop is
        // valid.
        if (!v.isValid() || v <= Entorno::Ahora()) todos.remove(k);
    }
    // When the callback returns false, the removal of expired tickets above is not written either;
    // it waits for the next real change.
    if (!cambiar(todos)) {
        // Nada que escribir: se cierra sin deshacer (dentro de la transacción de quien llama, un
        // deshacer la anularía entera).
        tr.Commit();
        return;
    }
    const QString sellado = ConfigCorreo::Sellar(QString::fromUtf8(QJsonDocument(todos).toJson(QJsonDocument::Compact)));
    basConexiones::Ejecutar(QStringLiteral("UPDATE Parametros SET AfipTickets = ? WHERE ParametroId = (SELECT MIN(ParametroId) FROM "
                                           "Parametros)"),
                            {sellado});
    tr.Commit();
}

// Replaces any earlier ticket under the same key. The field names and the ISO date must match what
// TicketDeAfip reads.
void GuardarTicketAfip(const QString& clave, const clsAfipAcceso::Ticket& t) {
    CambiarTicketsAfip([&](QJsonObject& todos) {
        QJsonObject o;
        o.insert(QStringLiteral("token"), t.token);
        o.insert(QStringLiteral("sign"), t.sign);
        o.insert(QStringLiteral("vence"), t.vence.toString(Qt::ISODate));
        todos.insert(clave, o);
        return true;
    });
}

/// Espera sin congelar las ventanas.
void EsperarAfip(int ms) {
    basWeb::SinCongelar([ms] { QThread::msleep(static_cast<unsigned long>(ms)); });
}

// Returns the oldest queued OpenSSL error, or an empty text, and empties the queue. Firmar also
// calls it just for that second effect.
QString ErrorOpenSsl() {
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e) return QString();
    char b[256];
    ERR_error_string_n(e, b, sizeof b);
    return QString::fromLatin1(b);
}

int ContrasenaVaciaAfip(char*, int, int, void*) { return 0; }   // sin contraseña: nunca pregunta en la consola

} // namespace

int clsAfipAcceso::Limite() { return LimiteIngresoAfip; }
// Zero or a negative value restores the one-second wait, so the waiting loop cannot spin without a
// pause.
void clsAfipAcceso::SetEspera(int milisegundos) { g_esperaTicket = milisegundos > 0 ? milisegundos : 1000; }

// Collects the settings and reports the first problem found in the error field. The caller must
// look at that field before using the rest.
clsAfipAcceso::Configuracion clsAfipAcceso::Leer(bool homologacion) {
    Configuracion c;
    const QString nombreUrl = homologacion ? QStringLiteral("AfipUrlWsaaHomologacion") : QStringLiteral("AfipUrlWsaaProduccion");
    // The built-in address is only a default; the installation can set its own for each
    // environment.
    c.url = basGeneral::OpcionInstalacion(nombreUrl, homologacion ? UrlWsaaHomologacion : UrlWsaaProduccion).trimmed();
    c.certificado = ValorEmpresaAfip(QStringLiteral("AfipCertificado"));
    c.clave = ValorEmpresaAfip(QStringLiteral("AfipClavePrivada"));
    const QString contrasena = ValorEmpresaAfip(QStringLiteral("AfipClaveCertificado"));
    // The password is optional: an empty value means that the key file has none. A value that is
    // present must be sealed.
    if (!contrasena.isEmpty()) {
        const std::optional<QString> abierta = ConfigCorreo::Abrir(contrasena);
        if (!abierta) {
            c.error = QStringLiteral("La contraseña de la clave de la AFIP (valor de la instalación AfipClaveCertificado) no está "
                                     "sellada con la clave de esta instalación");
            // Returns at once so that the checks below do not replace this message with another.
            return c;
        }
        c.contrasena = *abierta;
    }
    if (c.certificado.isEmpty())
        c.error = QStringLiteral("Falta el certificado de la AFIP: el valor de la instalación AfipCertificado no está configurado");
    else if (c.clave.isEmpty())
        c.error = QStringLiteral("Falta la clave privada del certificado de la AFIP: el valor de la instalación AfipClavePrivada no está "
                                 "configurado");
    else if (!QFile::exists(c.certificado))
        c.error = QStringLiteral("No se encuentra el certificado de la AFIP \"%1\" (valor de la instalación AfipCertificado)").arg(c.certificado);
    else if (!QFile::exists(c.clave))
        c.error = QStringLiteral("No se encuentra la clave privada de la AFIP \"%1\" (valor de la instalación AfipClavePrivada)").arg(c.clave);
    else if (!c.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        c.error = QStringLiteral("La dirección del ingreso a la AFIP (valor de la instalación %1) debe ser https").arg(nombreUrl);
    return c;
}

// Failures are logged and not thrown, so a caller already handling a rejected ticket does not get
// a second error. The ticket then stays stored.
void clsAfipAcceso::Descartar(const QString& cuit, const QString& servicio, bool homologacion, const QString& token) {
    const QString clave = ClaveTicketAfip(cuit, servicio, homologacion);
    try {
        CambiarTicketsAfip([&](QJsonObject& todos) {
            // Removes the ticket only if it is still the rejected one. If another workstation has
            // already renewed it, the stored token differs and the new ticket is kept.
            if (token.isEmpty() || todos.value(clave).toObject().value(QStringLiteral("token")).toString() != token) return false;
            todos.remove(clave);
            return true;
        });
    } catch (const ErrorErp& e) {
        basError::GrabarErrores(QStringLiteral("No se pudo descartar el ticket de acceso de la AFIP rechazado: ") + e.Description, e.Number,
                                QStringLiteral("clsAfipAcceso.Descartar"), 0);
    }
}

QByteArray clsAfipAcceso::PedidoDeTicket(const QString& servicio, const QDateTime& ahora) {
    // Con la zona del equipo escrita en las horas: el servicio compara contra su propio reloj.
    const QDateTime local = ahora.toOffsetFromUtc(ahora.offsetFromUtc());
    QByteArray salida;
    QXmlStreamWriter w(&salida);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("loginTicketRequest"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("header"));
    // The remainder keeps the identifier within 32 unsigned bits. It counts seconds, so two
    // requests made in the same second carry the same one.
    w.writeTextElement(QStringLiteral("uniqueId"), QString::number(local.toSecsSinceEpoch() % 4294967295LL));
    // The request is valid for ten minutes on either side of the local time: at 12:00 it covers
    // 11:50 to 12:10. This leaves room for clocks that differ a little. The life of the ticket
    // itself comes in the reply.
    w.writeTextElement(QStringLiteral("generationTime"), local.addSecs(-600).toString(Qt::ISODate));
    w.writeTextElement(QStringLiteral("expirationTime"), local.addSecs(600).toString(Qt::ISODate));
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("service"), servicio);
    w.writeEndElement();
    w.writeEndDocument();
    return salida;
}

// Returns the request signed as a CMS message in base64, or an empty array with the reason in
// error. The OpenSSL objects created here are released here, on the early return as well as at the
// end.
QByteArray clsAfipAcceso::Firmar(const QByteArray& pedido, const Configuracion& c, QString& error) {
    // Drops errors left by earlier OpenSSL calls, so that a failure reported below belongs to this
    // signature.
    ERR_clear_error();
    X509* cert = nullptr;
    EVP_PKEY* clave = nullptr;
    // A file that cannot be opened gives a null BIO; the read is then skipped and BIO_free accepts
    // the null.
    BIO* bc = BIO_new_file(QFile::encodeName(c.certificado).constData(), "r");
    if (bc) cert = PEM_read_bio_X509(bc, nullptr, nullptr, nullptr);
    BIO_free(bc);
    if (!cert) {
        error = QStringLiteral("No se puede leer el certificado de la AFIP \"%1\" (valor de la instalación AfipCertificado)").arg(c.certificado);
        // Called only to empty the error queue; the message already names the file and the setting
        // to look at.
        ErrorOpenSsl();
        return {};
    }
    BIO* bk = BIO_new_file(QFile::encodeName(c.clave).constData(), "r");
    // A separate copy of the password, because OpenSSL takes it as a plain character buffer and it
    // is overwritten with zeros once the key has been read.
    QByteArray contrasena = c.contrasena.toUtf8();
    // With a null callback, OpenSSL takes the last argument as the password text. Without a
    // password, the callback that returns length 0 stands in, so an encrypted key fails to load
    // instead of waiting for someone to type.
    if (bk) clave = contrasena.isEmpty() ? PEM_read_bio_PrivateKey(bk, nullptr, ContrasenaVaciaAfip, nullptr)
                                         : PEM_read_bio_PrivateKey(bk, nullptr, nullptr, contrasena.data());
    BIO_free(bk);
    contrasena.fill('\0');
    QByteArray salida;
    if (!clave) {
        error = QStringLiteral("No se puede leer la clave privada de la AFIP \"%1\" (valor de la instalación AfipClavePrivada; si tiene "
                               "contraseña, AfipClaveCertificado)")
                    .arg(c.clave);
    } else if (X509_check_private_key(cert, clave) != 1) {
        // Found before signing, so the message can name the two settings that do not match.
        error = QStringLiteral("La clave privada (AfipClavePrivada) no corresponde al certificado de la AFIP (AfipCertificado)");
    } else {
        BIO* entrada = BIO_new_mem_buf(pedido.constData(), int(pedido.size()));
        // CMS_BINARY keeps the bytes of the XML as they are, without line-end translation. Since
        // no detached flag is given, the request travels inside the signed message.
        CMS_ContentInfo* cms = CMS_sign(cert, clave, nullptr, entrada, CMS_BINARY);
        BIO* der = BIO_new(BIO_s_mem());
        if (cms && i2d_CMS_bio(der, cms) == 1) {
            char* datos = nullptr;
            const long n = BIO_get_mem_data(der, &datos);
            // The data pointer belongs to the memory BIO, so the bytes are copied and encoded
            // before that BIO is freed. Base64 lets the binary signature travel inside the XML
            // request.
            salida = QByteArray(datos, int(n)).toBase64();
        } else {
            // The OpenSSL error has to be read here, before the final call empties the queue.
            error = QStringLiteral("No se pudo firmar el pedido de ingreso a la AFIP: ") + ErrorOpenSsl();
        }
        BIO_free(der);
        CMS_ContentInfo_free(cms);
        BIO_free(entrada);
    }
    // The key may be null here if it could not be read; the release function accepts that.
    EVP_PKEY_free(clave);
    X509_free(cert);
    // Leaves the queue empty, so a later OpenSSL user on this thread does not take these errors
    // for its own.
    ErrorOpenSsl();
    return salida;
}

std::optional<clsAfipAcceso::Ticket> clsAfipAcceso::Obtener(const QString& cuit, const QString& servicio, bool homologacion,
                                                            QString& error) {
    error.clear();
    const QString clave = ClaveTicketAfip(cuit, servicio, homologacion);
    try {
        // The stored ticket comes before the settings, so a workstation without a certificate can
        // still work while a valid ticket is in the table.
        if (std::optional<Ticket> t = TicketDeAfip(TicketsGuardadosAfip(false), clave)) return t;
        const Configuracion c = Leer(homologacion);
        if (!c.error.isEmpty()) {
            error = c.error;
            return std::nullopt;
        }
        QElapsedTimer reloj;
        // Started before signing and sending, so the time spent on the request counts towards the
        // wait further down.
        reloj.start();
        const QByteArray firmado = Firmar(PedidoDeTicket(servicio, Entorno::Ahora()), c, error);
        // Firmar has already put the reason in error.
        if (firmado.isEmpty()) return std::nullopt;
        basWeb::Pedido p;
        p.url = c.url;
        p.soloHttps = true;
        p.segundos = LimiteIngresoAfip;
        p.maximoBytes = 256 * 1024;
        p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAAfip")).trimmed();
        p.encabezados = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}};
        p.cuerpo = basAfipSoap::PedidoLoginCms(firmado);
        const basWeb::Respuesta r = basWeb::Transferir(p);
        // Only a complete reply is parsed; a body cut short is not read as a ticket.
        const basAfipSoap::RespuestaIngreso ingreso = r.completa ? basAfipSoap::LeerIngreso(r.cuerpo) : basAfipSoap::RespuestaIngreso();
        // Checked before the general result of the request, because SOAP services usually send a
        // fault with an HTTP error status, and the test below would then hide its code and text.
        if (ingreso.falla) {
            const QString &codigo = ingreso.codigo, &texto = ingreso.texto;
            if (codigo.contains(QLatin1String("alreadyAuthenticated"), Qt::CaseInsensitive)) {
                // Otro equipo acaba de pedirlo: se guarda en la tabla en cuanto le llega.
                while (reloj.elapsed() < qint64(LimiteIngresoAfip) * 1000) {
                    // Reads the table again on each round, since the ticket arrives there from
                    // another workstation. If the request took 4 seconds, about 26 rounds of one
                    // second remain.
                    if (std::optional<Ticket> t = TicketDeAfip(TicketsGuardadosAfip(false), clave)) return t;
                    EsperarAfip(g_esperaTicket);
                }
                // Reached when the time runs out and no valid ticket has appeared in the table.
                error = QStringLiteral("La AFIP ya entregó un ticket de acceso para el CUIT %1 que este sistema no tiene guardado. Podrá "
                                       "ingresar cuando ese ticket venza.")
                            .arg(cuit);
                return std::nullopt;
            }
            // Fault codes that contain "Time" are treated as a clock problem, since the times in
            // the request come from this computer.
            if (codigo.contains(QLatin1String("Time"), Qt::CaseInsensitive)) {
                error = QStringLiteral("Revise la fecha y hora del equipo");
                return std::nullopt;
            }
            error = QStringLiteral("La AFIP rechazó el ingreso: ") + texto + QStringLiteral(" (") + codigo + QLatin1Char(')');
            return std::nullopt;
        }
        if (!r.Ok() || !ingreso.legible) {
            // Picks the most specific reason available: the transfer error, then why the reply
            // could not be read, then a general text.
            error = QStringLiteral("No se pudo ingresar al servicio de la AFIP: ") + (!r.error.isEmpty() ? r.error
                                                                                      : !ingreso.legible ? QStringLiteral("su respuesta no es una respuesta válida: ") + ingreso.motivo
                                                                                                         : QStringLiteral("respuesta ilegible"));
            return std::nullopt;
        }
        // A reply can be well formed and still lack the ticket, so this is checked apart from
        // legibility.
        if (!ingreso.ConTicket()) {
            error = QStringLiteral("La respuesta del ingreso a la AFIP no trae el ticket de acceso");
            return std::nullopt;
        }
        Ticket t;
        t.token = ingreso.token;
        t.sign = ingreso.sign;
        // The expiry sent by the service decides how long TicketDeAfip will reuse the ticket.
        t.vence = ingreso.vence;
        try {
            // Has its own try because a failed save must not reach the outer catch, which would
            // return an error and lose a ticket already granted.
            GuardarTicketAfip(clave, t);
        } catch (const ErrorErp& e) {
            // Sin guardarlo se usa igual; el próximo ingreso lo vuelve a pedir.
            basError::GrabarErrores(QStringLiteral("No se pudo guardar el ticket de acceso de la AFIP: ") + e.Description, e.Number,
                                    QStringLiteral("clsAfipAcceso.Obtener"), 0);
        }
        return t;
    } catch (const ErrorErp& e) {
        // Database and other ErrorErp failures become text here, so the caller handles them like a
        // rejected login.
        error = e.Description;
        return std::nullopt;
    }
}
