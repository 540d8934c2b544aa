/*
 * Signs in to the AFIP for the waybill service and keeps the access ticket as text that can be
 * handed back later through FijarTicket. Iniciar must succeed first: it checks the CUIT and both
 * key files. Ingresar then signs a ticket request with the password given to FijarClave, sends it
 * and stores the answer as JSON, which TicketValido reads to decide whether the ticket still
 * serves. Iniciar and Ingresar return false with the reason in error_. The time limit is shared by
 * all instances; the other state belongs to each object.
 */
#include "grain/ClienteCartaPorteWeb.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basWeb.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/basAfipSoap.h"
#include "invoicing/clsAfipAcceso.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <atomic>

namespace {

// Seconds for the whole process; 0 means that Ingresar takes clsAfipAcceso::Limite(). Atomic
// because it is shared by all instances.
std::atomic<int> g_limiteCpw{0};

// The letter is stored inside the ticket and compared by TicketValido, so changing it invalidates
// the tickets already issued.
QString EntornoCpw(bool homologacion) { return homologacion ? QStringLiteral("H") : QStringLiteral("P"); }

// Escribe un archivo que solo lee su dueño.
void EscribirPrivadoCpw(const QString& ruta, const QByteArray& datos) {
    if (ruta.isEmpty()) return;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    // The permissions are narrowed while the file is still empty, before the data goes in.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(datos);
}

} // namespace

ERP_REGISTRAR { CartaPorteWeb::Registrar([] { return std::make_unique<ClienteCartaPorteWeb>(); }); }

void ClienteCartaPorteWeb::SetLimite(int segundos) { g_limiteCpw = segundos > 0 ? segundos : 0; }

// Starts by clearing iniciado_, so a failed restart also disables a component that was working.
// ticket_ is left alone: TicketValido compares its CUIT and environment with the new ones.
bool ClienteCartaPorteWeb::Iniciar(qint32 modo, const QString& cuit, const QString& certificado) {
    error_.clear();
    iniciado_ = false;
    homologacion_ = modo != 1;
    // "20-12345678-9" becomes "20123456789", the 11 digits that the check below demands.
    cuit_ = QString(cuit).remove(QLatin1Char('-')).trimmed();
    certificado_ = certificado.trimmed();
    if (cuit_.size() != 11 || !std::all_of(cuit_.cbegin(), cuit_.cend(), [](QChar c) { return c.isDigit(); })) {
        error_ = QStringLiteral("El CUIT del servicio de cartas de porte (WSCTGCUIT) no es válido");
        return false;
    }
    // El certificado y su clave solo los tiene una instalación real (los entrega la AFIP): el mensaje
    // dice qué valor fijar.
    if (certificado_.isEmpty()) {
        error_ = QStringLiteral("Falta el certificado del servicio de cartas de porte: fije su ruta en el parámetro WSCTGCERTIFICADO "
                                "de la empresa (el certificado lo entrega la AFIP)");
        return false;
    }
    if (!QFile::exists(certificado_)) {
        error_ = QStringLiteral("No se encuentra el certificado del servicio de cartas de porte \"%1\": fije la ruta del certificado "
                                "que entrega la AFIP en el parámetro WSCTGCERTIFICADO de la empresa")
                     .arg(certificado_);
        return false;
    }
    const QString clave = basGeneral::OpcionInstalacion(QStringLiteral("CartaPorteClavePrivada")).trimmed();
    if (clave.isEmpty() || !QFile::exists(clave)) {
        error_ = QStringLiteral("No se encuentra la clave privada del servicio de cartas de porte: fije su ruta en el valor de la "
                                "instalación CartaPorteClavePrivada");
        return false;
    }
    iniciado_ = true;
    return true;
}

bool ClienteCartaPorteWeb::CapturarTrafico(bool capturar) {
    // Only switching on needs a started component; switching off is accepted at any time.
    if (capturar && !iniciado_) {
        error_ = QStringLiteral("El componente no está iniciado");
        return false;
    }
    capturar_ = capturar;
    return true;
}

bool ClienteCartaPorteWeb::TicketValido() {
    // Text that is empty or not JSON gives an empty object, whose missing fields make the result
    // false.
    const QJsonObject t = QJsonDocument::fromJson(ticket_.toUtf8()).object();
    const QDateTime vence = QDateTime::fromString(t.value(QStringLiteral("vence")).toString(), Qt::ISODate);
    // The 300 seconds leave room to use the ticket before it expires: one that expires at 12:00:00
    // serves until just before 11:55:00.
    return iniciado_ && t.value(QStringLiteral("servicio")).toString() == Servicio() && t.value(QStringLiteral("cuit")).toString() == cuit_ &&
           t.value(QStringLiteral("entorno")).toString() == EntornoCpw(homologacion_) && !t.value(QStringLiteral("token")).toString().isEmpty() &&
           !t.value(QStringLiteral("sign")).toString().isEmpty() && vence.isValid() && vence.addSecs(-300) > Entorno::Ahora();
}

void ClienteCartaPorteWeb::Capturar(const QByteArray& pedido, const QByteArray& respuesta) const {
    if (!capturar_) return;
    EscribirPrivadoCpw(archivoPedido_, pedido);
    EscribirPrivadoCpw(archivoRespuesta_, respuesta);
}

bool ClienteCartaPorteWeb::Ingresar() {
    error_.clear();
    if (!iniciado_) {
        error_ = QStringLiteral("El componente no está iniciado");
        return false;
    }
    clsAfipAcceso::Configuracion c = clsAfipAcceso::Leer(homologacion_);
    // Leer gives the settings of the environment; the certificate, key and password of this
    // service replace whatever it brought.
    c.certificado = certificado_;
    c.clave = basGeneral::OpcionInstalacion(QStringLiteral("CartaPorteClavePrivada")).trimmed();
    c.contrasena = clave_;
    if (!c.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        error_ = QStringLiteral("La dirección del ingreso a la AFIP debe ser https");
        return false;
    }
    const QByteArray firmado = clsAfipAcceso::Firmar(clsAfipAcceso::PedidoDeTicket(Servicio(), Entorno::Ahora()), c, error_);
    if (firmado.isEmpty()) return false;
    basWeb::Pedido p;
    p.url = c.url;
    p.soloHttps = true;
    // A limit set through SetLimite wins over the installation's.
    p.segundos = g_limiteCpw > 0 ? g_limiteCpw.load() : clsAfipAcceso::Limite();
    p.maximoBytes = 256 * 1024;
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAAfip")).trimmed();
    p.encabezados = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}};
    p.cuerpo = basAfipSoap::PedidoLoginCms(firmado);
    const basWeb::Respuesta r = basWeb::Transferir(p);
    // Captured before the answer is judged, so rejected sign-ins are recorded too.
    Capturar(p.cuerpo, r.cuerpo);
    const basAfipSoap::RespuestaIngreso ingreso = r.completa ? basAfipSoap::LeerIngreso(r.cuerpo) : basAfipSoap::RespuestaIngreso();
    // Looked at before r.Ok(), so that the AFIP's own code and text are reported instead of a
    // general transfer error.
    if (ingreso.falla) {
        error_ = QStringLiteral("la AFIP rechazó el ingreso: ") + ingreso.texto + QStringLiteral(" (") + ingreso.codigo + QLatin1Char(')');
        return false;
    }
    if (!r.Ok() || !ingreso.legible) {
        error_ = QStringLiteral("no se pudo ingresar al servicio de la AFIP: ") + (!r.error.isEmpty() ? r.error
                                                                                : !ingreso.legible ? QStringLiteral("su respuesta no es una respuesta válida: ") + ingreso.motivo
                                                                                                   : QStringLiteral("respuesta ilegible"));
        return false;
    }
    if (!ingreso.ConTicket()) {
        error_ = QStringLiteral("la respuesta del ingreso a la AFIP no trae el ticket de acceso");
        return false;
    }
    const QString token = ingreso.token, sign = ingreso.sign;
    const QDateTime vence = ingreso.vence;
    // These keys and formats must match what TicketValido reads. ticket_ is replaced only here, so
    // a failed sign-in keeps the previous ticket.
    QJsonObject o;
    o.insert(QStringLiteral("servicio"), Servicio());
    o.insert(QStringLiteral("cuit"), cuit_);
    o.insert(QStringLiteral("entorno"), EntornoCpw(homologacion_));
    o.insert(QStringLiteral("token"), token);
    o.insert(QStringLiteral("sign"), sign);
    o.insert(QStringLiteral("vence"), vence.toString(Qt::ISODate));
    ticket_ = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return true;
}
