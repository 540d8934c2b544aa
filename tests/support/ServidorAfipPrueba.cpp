/*
 * Plays the tax service's login and invoice endpoints on a local HTTPS server, so client code can
 * be tested over a real connection. Each request enters Atender, which counts it and sends it by
 * path to Ingreso or Factura. Ingreso checks the CMS signature and issues a token and sign, and
 * Factura wants that pair back for everything except FEDummy. Tests plan rejections, cuts, delays
 * or recorded replies through the setters before the client calls. The handlers and the setters
 * share their state under m_, which is released during the planned delays.
 */
#include "ServidorAfipPrueba.h"
#include "EntornoPrueba.h"
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <csignal>
#include <functional>
#include <optional>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

const char* const RutaWsaaPrueba = "/ws/services/LoginCms";
const char* const RutaWsfePrueba = "/wsfev1/service.asmx";

/// El texto del primer elemento con ese nombre local (vacío si no está).
QString TextoAfipPrueba(const QByteArray& xml, const QString& nombre) {
    // Compares the local name, so a namespace prefix makes no difference. Malformed XML puts the
    // reader in an error state where atEnd() is true, so the loop ends and the result is empty.
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == nombre) return x.readElementText().trimmed();
    return QString();
}
/// El texto del elemento `nombre` dentro del primer `padre`.
QString TextoEnAfipPrueba(const QByteArray& xml, const QString& padre, const QString& nombre) {
    QXmlStreamReader x(xml);
    // Tells whether the reader is between the start and end tags of padre. If one padre closes
    // without nombre, the scan goes on and a later padre can still supply it.
    bool dentro = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement && x.name() == padre) dentro = true;
        else if (t == QXmlStreamReader::EndElement && x.name() == padre) dentro = false;
        else if (dentro && t == QXmlStreamReader::StartElement && x.name() == nombre) return x.readElementText().trimmed();
    }
    return QString();
}
/// El primer elemento del cuerpo SOAP (la operación).
QString OperacionAfipPrueba(const QByteArray& xml) {
    QXmlStreamReader x(xml);
    // Once Body has been seen, the next start element is the operation: Body followed by
    // FECAESolicitar returns "FECAESolicitar". Without a Body the result is empty.
    bool cuerpo = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (cuerpo) return x.name().toString();
        if (x.name() == QLatin1String("Body")) cuerpo = true;
    }
    return QString();
}

// Wraps what cuerpo writes in Envelope and Body. The callback must close every element it opens,
// because the two end calls after it are meant for Body and Envelope.
QByteArray SobreAfipPrueba(const std::function<void(QXmlStreamWriter&)>& cuerpo) {
    QByteArray b;
    QXmlStreamWriter w(&b);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeStartDocument();
    // Namespaces written before a start element go to the next one, so all three prefixes end up
    // on Envelope.
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    cuerpo(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return b;
}

ServidorWebPrueba::Respuesta FallaAfipPrueba(const QString& codigo, const QString& texto) {
    // SOAP 1.1 over HTTP sends faults with status 500. The code gets the ns1 prefix, so "cms.bad"
    // goes out as "ns1:cms.bad".
    return {500, SobreAfipPrueba([&](QXmlStreamWriter& w) {
                w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Fault"));
                w.writeNamespace(QStringLiteral("http://xml.apache.org/axis/"), QStringLiteral("ns1"));
                w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("ns1:") + codigo);
                w.writeTextElement(QStringLiteral("faultstring"), texto);
                w.writeEndElement();
            })};
}

/// La respuesta de una operación de la factura electrónica: <Op>Response/<Op>Result y lo de adentro.
ServidorWebPrueba::Respuesta ResultadoFePrueba(const QString& op, const std::function<void(QXmlStreamWriter&)>& resultado) {
    // Business errors also travel through here with status 200, inside the result element; a
    // client has to read the body to tell them from success.
    return {200, SobreAfipPrueba([&](QXmlStreamWriter& w) {
                const QString ns = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
                w.writeStartElement(op + QStringLiteral("Response"));
                // Written after the start tag, so it applies to the Response element itself, and
                // the elements inside inherit it.
                w.writeDefaultNamespace(ns);
                w.writeStartElement(op + QStringLiteral("Result"));
                resultado(w);
                w.writeEndElement();
                w.writeEndElement();
            })};
}

void ListaAfipPrueba(QXmlStreamWriter& w, const char* lista, const char* item, const QList<QPair<QString, QString>>& avisos) {
    // With no entries the list element is left out altogether, so a client sees no Errors or
    // Observaciones instead of an empty one.
    if (avisos.isEmpty()) return;
    w.writeStartElement(QString::fromLatin1(lista));
    for (const auto& [codigo, mensaje] : avisos) {
        w.writeStartElement(QString::fromLatin1(item));
        w.writeTextElement(QStringLiteral("Code"), codigo);
        w.writeTextElement(QStringLiteral("Msg"), mensaje);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// The argument counts random bytes, not characters: 48 bytes become 64 base64 characters and 32
// become 44.
QString AleatorioAfipPrueba(int bytes) {
    QByteArray b(bytes, '\0');
    for (char& c : b) c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(b.toBase64());
}

} // namespace

ServidorAfipPrueba::ServidorAfipPrueba(const QString& carpeta) {
    // Un cliente que se cierra (o se mata) a mitad de una respuesta TLS no termina la prueba.
    std::signal(SIGPIPE, SIG_IGN);
    // This is the company's own pair, which signs ticket requests. It is separate from the
    // server's TLS certificate, which comes from web_.
    ServidorLoopback::CrearCertificado(carpeta, QStringLiteral("afip_empresa_"), &certificado_, &clave_);
    web_ = std::make_unique<ServidorWebPrueba>(carpeta);
    web_->Atender([this](const ServidorWebPrueba::Pedido& p) { return Atender(p); });
}

// web_ is declared before the other members and would be destroyed after them. Resetting it here
// removes the server while the mutex and maps its handler uses still exist.
ServidorAfipPrueba::~ServidorAfipPrueba() { web_.reset(); }

// Needs both the web server and the company certificate, since Ingreso compares each signer with
// that file.
bool ServidorAfipPrueba::Listo() const { return web_->Listo() && !certificado_.isEmpty(); }
QString ServidorAfipPrueba::UrlWsaa() const { return web_->Url(QString::fromLatin1(RutaWsaaPrueba)); }
QString ServidorAfipPrueba::UrlWsfe() const { return web_->Url(QString::fromLatin1(RutaWsfePrueba)); }
QString ServidorAfipPrueba::Autoridad() const { return web_->Certificado(); }

void ServidorAfipPrueba::Configurar() const {
    FijarInstalacion(QStringLiteral("AfipEntorno"), QStringLiteral("HOMOLOGACION"));
    FijarInstalacion(QStringLiteral("AfipUrlWsaaHomologacion"), UrlWsaa());
    FijarInstalacion(QStringLiteral("AfipUrlHomologacion"), UrlWsfe());
    FijarInstalacion(QStringLiteral("ArchivoCAAfip"), Autoridad());
    FijarInstalacion(QStringLiteral("AfipCertificado"), certificado_);
    FijarInstalacion(QStringLiteral("AfipClavePrivada"), clave_);
}

void ServidorAfipPrueba::Ultimo(int tipo, int punto, qint64 numero) {
    std::lock_guard<std::mutex> l(m_);
    // The key joins type and point, so type 6 at point 5 is "6|5"; Factura builds its keys the
    // same way. Storing 41 makes 42 the next number that FECAESolicitar accepts.
    ultimos_[QStringLiteral("%1|%2").arg(tipo).arg(punto)] = numero;
}
qint64 ServidorAfipPrueba::Ultimo(int tipo, int punto) const {
    std::lock_guard<std::mutex> l(m_);
    // A pair that was never set gives 0, so its first invoice must be number 1.
    return ultimos_.value(QStringLiteral("%1|%2").arg(tipo).arg(punto));
}
void ServidorAfipPrueba::PuntosDeVenta(const QList<int>& puntos) {
    std::lock_guard<std::mutex> l(m_);
    // Changes what FEParamGetPtosVenta lists and nothing else; FECAESolicitar does not compare its
    // point of sale with this list.
    puntos_ = puntos;
}
void ServidorAfipPrueba::CortarTrasOtorgar(int veces) {
    std::lock_guard<std::mutex> l(m_);
    // Sets the counter, it does not add to it. A rejected request does not use up a cut.
    cortarOtorgados_ = veces;
}
void ServidorAfipPrueba::CortarConsultas(int veces) {
    std::lock_guard<std::mutex> l(m_);
    cortarConsultas_ = veces;
}
void ServidorAfipPrueba::Rechazar(const QList<QPair<QString, QString>>& errores) {
    std::lock_guard<std::mutex> l(m_);
    // An empty list means no planned rejection. The list is used up by one authorization request.
    rechazo_ = errores;
}
void ServidorAfipPrueba::Reproducir(const QString& operacion, const QByteArray& cuerpo, bool atender) {
    std::lock_guard<std::mutex> l(m_);
    // There is one slot per operation, so a second call before the first reply is used replaces
    // it. Atender looks here for the invoice path alone, so a login cannot be replayed this way.
    grabadas_[operacion] = {cuerpo, atender};
}
void ServidorAfipPrueba::Observar(const QList<QPair<QString, QString>>& observaciones) {
    std::lock_guard<std::mutex> l(m_);
    // Stays pending through rejected requests until an invoice is granted.
    observaciones_ = observaciones;
}
void ServidorAfipPrueba::FallarIngreso(const QString& codigo, const QString& texto) {
    std::lock_guard<std::mutex> l(m_);
    // The code doubles as the switch: an empty one means no planned fault, whatever the text says.
    fallaCodigo_ = codigo;
    fallaTexto_ = texto;
}
void ServidorAfipPrueba::Demorar(int ms) {
    std::lock_guard<std::mutex> l(m_);
    demora_ = ms;
}
void ServidorAfipPrueba::DemorarIngreso(int ms) {
    std::lock_guard<std::mutex> l(m_);
    demoraIngreso_ = ms;
}
void ServidorAfipPrueba::VencerTicket() {
    std::lock_guard<std::mutex> l(m_);
    // Ingreso and Factura both test for an expiry later than now, so one second back is enough.
    // The old token stays stored, but Factura answers 600 to it until a new login.
    venceTicket_ = QDateTime::currentDateTime().addSecs(-1);
}
void ServidorAfipPrueba::DuracionTicket(int segundos) {
    std::lock_guard<std::mutex> l(m_);
    // Read when a ticket is issued, so one already handed out keeps its expiry. Zero or less gives
    // tickets that Factura refuses at once.
    duracionTicket_ = segundos;
}
void ServidorAfipPrueba::Servicio(bool responde) {
    std::lock_guard<std::mutex> l(m_);
    // Switches the three FEDummy states between OK and ERROR; the other operations go on working.
    servicio_ = responde;
}
std::vector<ServidorAfipPrueba::Otorgado> ServidorAfipPrueba::Otorgados() const {
    std::lock_guard<std::mutex> l(m_);
    // Returns a copy made under the lock, so a test can walk through it while the server goes on
    // granting.
    return otorgados_;
}
void ServidorAfipPrueba::ServicioIngreso(const QString& servicio) {
    std::lock_guard<std::mutex> l(m_);
    servicioIngreso_ = servicio;
}

int ServidorAfipPrueba::Ingresos() const {
    std::lock_guard<std::mutex> l(m_);
    // Goes up once a ticket is issued; refused logins show in Pedidos but not here.
    return ingresos_;
}
int ServidorAfipPrueba::Pedidos(const QString& operacion) const {
    std::lock_guard<std::mutex> l(m_);
    // Gives 0 for an operation that never arrived. Requests that were later refused or cut are
    // included, because Atender counts before it dispatches.
    return pedidos_.value(operacion);
}
QByteArray ServidorAfipPrueba::UltimoCuerpo(const QString& operacion) const {
    std::lock_guard<std::mutex> l(m_);
    return cuerpos_.value(operacion);
}
QByteArray ServidorAfipPrueba::UltimoPedidoTicket() const {
    std::lock_guard<std::mutex> l(m_);
    return pedidoTicket_;
}
QStringList ServidorAfipPrueba::Secretos() const {
    std::lock_guard<std::mutex> l(m_);
    // Token and sign are added in pairs, in order of issue, and stay here after the ticket
    // expires.
    return secretos_;
}

ServidorWebPrueba::Respuesta ServidorAfipPrueba::Atender(const ServidorWebPrueba::Pedido& p) {
    const QString op = OperacionAfipPrueba(p.cuerpo);
    {
        // The block ends the lock before dispatch: Ingreso and Factura take m_ again, and locking
        // a std::mutex twice on one thread is undefined behaviour.
        std::lock_guard<std::mutex> l(m_);
        ++pedidos_[op];
        cuerpos_[op] = p.cuerpo;
    }
    if (p.ruta == RutaWsaaPrueba) return Ingreso(p.cuerpo);
    if (p.ruta == RutaWsfePrueba) {
        std::optional<Grabada> grabada;
        {
            std::lock_guard<std::mutex> l(m_);
            // take() removes the entry, so a recorded reply is used once and the next request gets
            // the normal answer.
            if (grabadas_.contains(op)) grabada = grabadas_.take(op);
        }
        if (!grabada) return Factura(op, p.cuerpo);
        // Runs for its side effects, and its reply is dropped: the invoice is recorded and the
        // last number moves on. Planned delays, rejections and cuts are also spent here, though
        // the client receives the recorded body.
        if (grabada->atender) Factura(op, p.cuerpo);
        return {200, grabada->cuerpo};
    }
    return {404, "no encontrado", "text/plain"};
}

// Checks the signature first, then applies the planned delay and fault, then checks the times, the
// service and the current ticket. The first failure decides the SOAP fault, and token_ and sign_
// change once everything has passed.
ServidorWebPrueba::Respuesta ServidorAfipPrueba::Ingreso(const QByteArray& cuerpo) {
    // La firma: CMS con el pedido adentro, firmado por el certificado de la empresa.
    const QByteArray der = QByteArray::fromBase64(TextoAfipPrueba(cuerpo, QStringLiteral("in0")).toLatin1());
    QByteArray tra;
    bool firmaValida = false;
    // The BIO reads der in place without copying it, so der has to outlive b. Content that is not
    // valid DER leaves cms null and firmaValida false.
    BIO* b = BIO_new_mem_buf(der.constData(), int(der.size()));
    CMS_ContentInfo* cms = b ? d2i_CMS_bio(b, nullptr) : nullptr;
    if (cms) {
        BIO* salida = BIO_new(BIO_s_mem());
        // The flag skips the certificate chain check, as no trust store is passed. The signature
        // itself is still verified, and the signed content is written to salida.
        if (CMS_verify(cms, nullptr, nullptr, nullptr, salida, CMS_NO_SIGNER_CERT_VERIFY) == 1) {
            char* datos = nullptr;
            const long n = BIO_get_mem_data(salida, &datos);
            tra = QByteArray(datos, int(n));
            // The signers are known after a successful CMS_verify. The certificates belong to cms,
            // so the stack alone is freed below, and this must be done before cms is released.
            STACK_OF(X509)* firmantes = CMS_get0_signers(cms);
            BIO* bc = BIO_new_file(QFile::encodeName(certificado_).constData(), "r");
            X509* nuestro = bc ? PEM_read_bio_X509(bc, nullptr, nullptr, nullptr) : nullptr;
            // Requires exactly one signer, identical to the company certificate. A well-formed
            // signature made with another certificate ends in cms.bad.
            firmaValida = firmantes && sk_X509_num(firmantes) == 1 && nuestro && X509_cmp(sk_X509_value(firmantes, 0), nuestro) == 0;
            X509_free(nuestro);
            BIO_free(bc);
            sk_X509_free(firmantes);
        }
        BIO_free(salida);
        CMS_ContentInfo_free(cms);
    }
    BIO_free(b);
    // Failed parsing leaves entries in the thread's OpenSSL error queue, where a later TLS call on
    // the same thread could take them for its own.
    ERR_clear_error();
    if (!firmaValida) return FallaAfipPrueba(QStringLiteral("cms.bad"), QStringLiteral("CMS no es valido"));
    int demora = 0;
    {
        std::lock_guard<std::mutex> l(m_);
        demora = demoraIngreso_;
    }
    // Sleeps without the lock, so the test can still call setters and getters while the client
    // waits.
    if (demora > 0) QThread::msleep(static_cast<unsigned long>(demora));
    // Held to the end, so looking for a live ticket and issuing a new one are a single step; two
    // logins at once cannot both be granted.
    std::lock_guard<std::mutex> l(m_);
    // Stored before the fault and the remaining checks, so UltimoPedidoTicket also shows a
    // correctly signed request that was refused.
    pedidoTicket_ = tra;
    if (!fallaCodigo_.isEmpty()) {
        const auto r = FallaAfipPrueba(fallaCodigo_, fallaTexto_);
        // Clearing the code makes the fault a single one. The reply was built beforehand because
        // it needs that code.
        fallaCodigo_.clear();
        return r;
    }
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDateTime generado = QDateTime::fromString(TextoAfipPrueba(tra, QStringLiteral("generationTime")), Qt::ISODate);
    const QDateTime vence = QDateTime::fromString(TextoAfipPrueba(tra, QStringLiteral("expirationTime")), Qt::ISODate);
    // Allows a client clock up to 60 seconds ahead: at 10:00:00 a generationTime of 10:00:45
    // passes and 10:01:30 does not. There is no limit on how old it may be.
    if (!generado.isValid() || generado > ahora.addSecs(60))
        return FallaAfipPrueba(QStringLiteral("xml.generationTime.invalid"), QStringLiteral("generationTime posee formato o dato inválido"));
    // The expiry may lie up to 60 seconds in the past but must be later than the generation time.
    // It does not set the life of the ticket, which comes from duracionTicket_.
    if (!vence.isValid() || vence < ahora.addSecs(-60) || vence <= generado)
        return FallaAfipPrueba(QStringLiteral("xml.expirationTime.invalid"), QStringLiteral("expirationTime posee formato o dato inválido"));
    if (TextoAfipPrueba(tra, QStringLiteral("service")) != servicioIngreso_)
        return FallaAfipPrueba(QStringLiteral("wsn.unavailable"), QStringLiteral("El servicio solicitado no existe"));
    if (!token_.isEmpty() && venceTicket_ > ahora)
        return FallaAfipPrueba(QStringLiteral("coe.alreadyAuthenticated"),
                               QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));
    // The new pair replaces the old one, so invoice requests that still carry the earlier token
    // get error 600.
    token_ = AleatorioAfipPrueba(48);
    sign_ = AleatorioAfipPrueba(32);
    secretos_ << token_ << sign_;
    venceTicket_ = ahora.addSecs(duracionTicket_);
    ++ingresos_;
    // El ticket va como texto XML dentro de loginCmsReturn.
    QByteArray ticket;
    {
        QXmlStreamWriter w(&ticket);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeStartElement(QStringLiteral("loginTicketResponse"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        w.writeStartElement(QStringLiteral("header"));
        w.writeTextElement(QStringLiteral("source"), QStringLiteral("CN=wsaahomo, O=AFIP, C=AR, SERIALNUMBER=CUIT 33693450239"));
        w.writeTextElement(QStringLiteral("destination"), QStringLiteral("SERIALNUMBER=CUIT 30711111112, CN=empresa"));
        w.writeTextElement(QStringLiteral("uniqueId"), QString::number(QRandomGenerator::global()->bounded(1000000)));
        // Same instant written with a -03:00 offset: 15:00 UTC goes out as 12:00-03:00. Clients
        // must honour the offset when they compare times.
        const QDateTime local = ahora.toOffsetFromUtc(-3 * 3600);
        w.writeTextElement(QStringLiteral("generationTime"), local.toString(Qt::ISODateWithMs));
        w.writeTextElement(QStringLiteral("expirationTime"), venceTicket_.toOffsetFromUtc(-3 * 3600).toString(Qt::ISODateWithMs));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("credentials"));
        w.writeTextElement(QStringLiteral("token"), token_);
        w.writeTextElement(QStringLiteral("sign"), sign_);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
    }
    return {200, SobreAfipPrueba([&](QXmlStreamWriter& w) {
                w.writeStartElement(QStringLiteral("loginCmsResponse"));
                w.writeDefaultNamespace(QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov"));
                // writeTextElement escapes the markup, so the ticket arrives as plain text and the
                // client has to parse it as a second XML document.
                w.writeTextElement(QStringLiteral("loginCmsReturn"), QString::fromUtf8(ticket));
                w.writeEndElement();
            })};
}

ServidorWebPrueba::Respuesta ServidorAfipPrueba::Factura(const QString& op, const QByteArray& cuerpo) {
    // Answered before the credential check, so a client can ask for the service state without
    // logging in.
    if (op == QLatin1String("FEDummy")) {
        std::lock_guard<std::mutex> l(m_);
        const QString estado = servicio_ ? QStringLiteral("OK") : QStringLiteral("ERROR");
        return ResultadoFePrueba(op, [&](QXmlStreamWriter& w) {
            w.writeTextElement(QStringLiteral("AppServer"), estado);
            w.writeTextElement(QStringLiteral("DbServer"), estado);
            w.writeTextElement(QStringLiteral("AuthServer"), estado);
        });
    }
    int demora = 0;
    {
        std::lock_guard<std::mutex> l(m_);
        // The test for an empty token_ matters before the first login: without it, a request with
        // no Token and no Sign would match two empty strings.
        const bool credencial = !token_.isEmpty() && venceTicket_ > QDateTime::currentDateTime() &&
                                TextoEnAfipPrueba(cuerpo, QStringLiteral("Auth"), QStringLiteral("Token")) == token_ &&
                                TextoEnAfipPrueba(cuerpo, QStringLiteral("Auth"), QStringLiteral("Sign")) == sign_;
        if (!credencial)
            return ResultadoFePrueba(op, [](QXmlStreamWriter& w) {
                ListaAfipPrueba(w, "Errors", "Err", {{QStringLiteral("600"), QStringLiteral("ValidacionDeToken: No validaron las credenciales")}});
            });
        // The delay applies to authorizations alone; the other operations get 0 and go straight
        // on.
        demora = op == QLatin1String("FECAESolicitar") ? demora_ : 0;
    }
    if (demora > 0) QThread::msleep(static_cast<unsigned long>(demora));
    // From here one request is handled at a time, so checking the next number and granting it
    // cannot interleave with another authorization. The credential checked before the delay is not
    // checked again.
    std::lock_guard<std::mutex> l(m_);
    if (op == QLatin1String("FEParamGetPtosVenta")) {
        return ResultadoFePrueba(op, [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("ResultGet"));
            for (int pv : puntos_) {
                w.writeStartElement(QStringLiteral("PtoVenta"));
                w.writeTextElement(QStringLiteral("Nro"), QString::number(pv));
                w.writeTextElement(QStringLiteral("EmisionTipo"), QStringLiteral("CAE - Ws"));
                w.writeTextElement(QStringLiteral("Bloqueado"), QStringLiteral("N"));
                // Carries the literal text NULL, not an empty element, so a client has to treat
                // that word as no date.
                w.writeTextElement(QStringLiteral("FchBaja"), QStringLiteral("NULL"));
                w.writeEndElement();
            }
            w.writeEndElement();
        });
    }
    if (op == QLatin1String("FECompUltimoAutorizado")) {
        const QString pv = TextoAfipPrueba(cuerpo, QStringLiteral("PtoVta"));
        const QString tipo = TextoAfipPrueba(cuerpo, QStringLiteral("CbteTipo"));
        // Uses the text of the request as it came, so the values must be written without leading
        // zeros: "05" would not find the key stored for 5.
        const qint64 ultimo = ultimos_.value(tipo + QLatin1Char('|') + pv);
        return ResultadoFePrueba(op, [&](QXmlStreamWriter& w) {
            w.writeTextElement(QStringLiteral("PtoVta"), pv);
            w.writeTextElement(QStringLiteral("CbteTipo"), tipo);
            w.writeTextElement(QStringLiteral("CbteNro"), QString::number(ultimo));
        });
    }
    if (op == QLatin1String("FECompConsultar")) {
        // Spent before the search, so a cut says nothing about whether the invoice exists; the
        // client has to ask again.
        if (cortarConsultas_ > 0) {
            --cortarConsultas_;
            ServidorWebPrueba::Respuesta r;
            r.cortar = true;
            return r;
        }
        const int tipo = TextoAfipPrueba(cuerpo, QStringLiteral("CbteTipo")).toInt();
        const int pv = TextoAfipPrueba(cuerpo, QStringLiteral("PtoVta")).toInt();
        const qint64 nro = TextoAfipPrueba(cuerpo, QStringLiteral("CbteNro")).toLongLong();
        // Type, point and number must all match. The reply is built from the stored grant, so it
        // shows what was authorized and not what the query claims.
        for (const Otorgado& o : otorgados_)
            if (o.tipo == tipo && o.punto == pv && o.numero == nro)
                return ResultadoFePrueba(op, [&](QXmlStreamWriter& w) {
                    w.writeStartElement(QStringLiteral("ResultGet"));
                    w.writeTextElement(QStringLiteral("Concepto"), QStringLiteral("3"));
                    w.writeTextElement(QStringLiteral("DocTipo"), QString::number(o.tipoDocumento));
                    w.writeTextElement(QStringLiteral("DocNro"), o.documento);
                    w.writeTextElement(QStringLiteral("CbteDesde"), QString::number(o.numero));
                    w.writeTextElement(QStringLiteral("CbteHasta"), QString::number(o.numero));
                    w.writeTextElement(QStringLiteral("CbteFch"), o.fecha);
                    w.writeTextElement(QStringLiteral("ImpTotal"), o.total);
                    w.writeTextElement(QStringLiteral("Resultado"), QStringLiteral("A"));
                    w.writeTextElement(QStringLiteral("CodAutorizacion"), o.cae);
                    w.writeTextElement(QStringLiteral("EmisionTipo"), QStringLiteral("CAE"));
                    w.writeTextElement(QStringLiteral("FchVto"),
                                       QDate::fromString(o.fecha, QStringLiteral("yyyyMMdd")).addDays(10).toString(QStringLiteral("yyyyMMdd")));
                    w.writeTextElement(QStringLiteral("PtoVta"), QString::number(o.punto));
                    w.writeTextElement(QStringLiteral("CbteTipo"), QString::number(o.tipo));
                    w.writeEndElement();
                });
        // No match is an ordinary 602 result, which lets a client tell an invoice that was never
        // granted from a lost connection.
        return ResultadoFePrueba(op, [](QXmlStreamWriter& w) {
            ListaAfipPrueba(w, "Errors", "Err",
                            {{QStringLiteral("602"), QStringLiteral("No existen datos en nuestros registros para los parametros ingresados.")}});
        });
    }
    if (op == QLatin1String("FECAESolicitar")) {
        // Reads a single invoice: the text helpers stop at the first match, CantReg is fixed at 1
        // and CbteHasta repeats CbteDesde.
        Otorgado o;
        o.tipo = TextoEnAfipPrueba(cuerpo, QStringLiteral("FeCabReq"), QStringLiteral("CbteTipo")).toInt();
        o.punto = TextoEnAfipPrueba(cuerpo, QStringLiteral("FeCabReq"), QStringLiteral("PtoVta")).toInt();
        o.numero = TextoAfipPrueba(cuerpo, QStringLiteral("CbteDesde")).toLongLong();
        o.tipoDocumento = TextoAfipPrueba(cuerpo, QStringLiteral("DocTipo")).toInt();
        o.documento = TextoAfipPrueba(cuerpo, QStringLiteral("DocNro"));
        o.fecha = TextoAfipPrueba(cuerpo, QStringLiteral("CbteFch"));
        o.total = TextoAfipPrueba(cuerpo, QStringLiteral("ImpTotal"));
        o.condicionIva = TextoAfipPrueba(cuerpo, QStringLiteral("CondicionIVAReceptorId"));
        const QString clave = QStringLiteral("%1|%2").arg(o.tipo).arg(o.punto);
        // Copied and cleared at once, so the rejection hits one request. It takes the place of the
        // number check, even when the number would have been wrong.
        QList<QPair<QString, QString>> errores = rechazo_;
        rechazo_.clear();
        // With 41 as the last number, 42 is accepted while 41 and 43 get 10016.
        if (errores.isEmpty() && o.numero != ultimos_.value(clave) + 1)
            errores = {{QStringLiteral("10016"), QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a autorizar. "
                                                               "Consultar metodo FECompUltimoAutorizado.")}};
        const bool otorga = errores.isEmpty();
        QList<QPair<QString, QString>> obs;
        if (otorga) {
            // Moves on a grant alone, so a rejected number can be sent again.
            ultimos_[clave] = o.numero;
            // The first grant gets 74000000000001, the second 74000000000002. It must be set
            // before push_back, which stores a copy and changes the size used here.
            o.cae = QString::number(74000000000000LL + qint64(otorgados_.size()) + 1);
            otorgados_.push_back(o);
            obs = observaciones_;
            observaciones_.clear();
            // The cut comes after the invoice is recorded: the client gets no reply, yet
            // FECompUltimoAutorizado returns the number and FECompConsultar finds the CAE. This is
            // the case where retrying blindly would ask for a number already used.
            if (cortarOtorgados_ > 0) {
                --cortarOtorgados_;
                ServidorWebPrueba::Respuesta r;
                r.cortar = true;
                return r;
            }
        }
        return ResultadoFePrueba(op, [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("FeCabResp"));
            w.writeTextElement(QStringLiteral("Cuit"), TextoEnAfipPrueba(cuerpo, QStringLiteral("Auth"), QStringLiteral("Cuit")));
            w.writeTextElement(QStringLiteral("PtoVta"), QString::number(o.punto));
            w.writeTextElement(QStringLiteral("CbteTipo"), QString::number(o.tipo));
            w.writeTextElement(QStringLiteral("FchProceso"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
            w.writeTextElement(QStringLiteral("CantReg"), QStringLiteral("1"));
            w.writeTextElement(QStringLiteral("Resultado"), otorga ? QStringLiteral("A") : QStringLiteral("R"));
            w.writeTextElement(QStringLiteral("Reproceso"), QStringLiteral("N"));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("FeDetResp"));
            w.writeStartElement(QStringLiteral("FECAEDetResponse"));
            w.writeTextElement(QStringLiteral("Concepto"), TextoAfipPrueba(cuerpo, QStringLiteral("Concepto")));
            w.writeTextElement(QStringLiteral("DocTipo"), QString::number(o.tipoDocumento));
            w.writeTextElement(QStringLiteral("DocNro"), o.documento);
            w.writeTextElement(QStringLiteral("CbteDesde"), QString::number(o.numero));
            w.writeTextElement(QStringLiteral("CbteHasta"), QString::number(o.numero));
            w.writeTextElement(QStringLiteral("CbteFch"), o.fecha);
            w.writeTextElement(QStringLiteral("Resultado"), otorga ? QStringLiteral("A") : QStringLiteral("R"));
            ListaAfipPrueba(w, "Observaciones", "Obs", obs);
            // On a rejection cae is still empty, so the element is present without text, and
            // CAEFchVto likewise. When granted, the expiry is ten days after the invoice date: day
            // 05 gives day 15.
            w.writeTextElement(QStringLiteral("CAE"), o.cae);
            w.writeTextElement(QStringLiteral("CAEFchVto"), otorga ? QDate::fromString(o.fecha, QStringLiteral("yyyyMMdd")).addDays(10).toString(QStringLiteral("yyyyMMdd"))
                                                                   : QString());
            w.writeEndElement();
            w.writeEndElement();
            ListaAfipPrueba(w, "Errors", "Err", errores);
        });
    }
    // Reached with a valid credential and an unknown operation; without the credential the answer
    // would already have been error 600.
    return FallaAfipPrueba(QStringLiteral("Client"), QStringLiteral("Operación desconocida"));
}
