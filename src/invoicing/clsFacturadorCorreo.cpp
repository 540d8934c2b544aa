// El correo de los comprobantes: el envío con los valores de reserva de la instalación (la cuenta
// del proveedor del sistema y su pie), el aviso del estado de una orden de trabajo y los avisos del
// mensaje en curso.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasDocumentos.h"
#include "invoicing/basEnviosComprobantes.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/ConfigCorreo.h"
#include "reports/clsCDOmail.h"
#include <QRegularExpression>

using namespace basEnviosComprobantes;

namespace {

// CR LF is the line ending of mail text. It may appear in a body but not in the subject or the
// recipient, which TieneSaltos checks.
const QString Salto = QStringLiteral("\r\n");
const QString Rutina = QStringLiteral("clsFacturador.Enviar_Mail");

// Un envío que no sale: el aviso en pantalla, o con el envío desatendido, el registro de errores.
bool NoSale(bool desatendido, const QString& motivo, const QString& rutina = Rutina) {
    // With nobody at the screen a dialog would block the process, so the reason goes to the error
    // log under the calling routine's name.
    if (desatendido) basError::GrabarErrores(motivo, 0, rutina, 0);
    else Dialogos::Mensaje(motivo, Dialogos::Exclamacion);
    // The result is false in both cases, so a caller can report and give up in one step with
    // return NoSale(...).
    return false;
}

// Either character alone counts, so a lone LF is caught as well as a full CR LF pair.
bool TieneSaltos(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

// Las direcciones de una lista separada por "," o ";"; la primera que no es una dirección, en `mala`.
bool DireccionesValidas(const QString& lista, QString* mala) {
    const QStringList partes = lista.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    // Stays false when the list holds only separators or blanks, so a text such as " ; " is
    // rejected instead of passing because no piece failed.
    bool alguna = false;
    for (const QString& p : partes) {
        const QString d = p.trimmed();
        // SkipEmptyParts drops only pieces of zero length; one made of spaces reaches this point
        // and is skipped here.
        if (d.isEmpty()) continue;
        if (!EsDireccionCorreo(d)) {
            *mala = d;
            return false;
        }
        alguna = true;
    }
    // No single piece can be blamed when there are no addresses, so the whole trimmed text is
    // handed back for the notice.
    if (!alguna) *mala = lista.trimmed();
    return alguna;
}

// Cancelling the prompt gives the same empty text as accepting it with nothing typed; callers
// can't tell the two apart.
QString Contrasena(const QString& usuario) {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la Contraseña de ") + usuario, QString(), QString(), true);
    return r.aceptado ? r.texto : QString();
}

} // namespace

// Fills `m` from the configuration, using the installation's values where a setting is empty, and
// sends nothing itself. On false the reason has already been reported through NoSale and `m` may
// be half filled, so it must be sent only after a true result.
bool clsFacturador::ArmarMail(clsCDOmail& m, const ConfigCorreo& config, const QString& Destino, const QString& Asunto,
                              const QString& Mensaje, const QString& Adjunto, bool blnNoConfirmar, const QString& EmailOrigen) {
    // Un salto de línea en el destino o el asunto agregaría encabezados al mensaje.
    QString mala;
    // The line break test runs first, and when it hits, the list isn't split and `mala` stays
    // empty. The body isn't tested, as line breaks are normal there.
    if (TieneSaltos(Destino) || !DireccionesValidas(Destino, &mala))
        return NoSale(blnNoConfirmar, QStringLiteral("La dirección de correo no es válida: ") + mala.simplified());
    if (TieneSaltos(Asunto)) return NoSale(blnNoConfirmar, QStringLiteral("El asunto del correo no puede tener saltos de línea"));

    const QString proveedor = Valor("CorreoProveedor");
    m.servidor = config.smtp.isEmpty() ? Valor("CorreoServidorOmision") : config.smtp;
    // Port 465 is the usual one for SMTP with TLS from the first byte, which goes with ssl being
    // set to true below.
    m.puerto = config.puerto.isEmpty() ? QStringLiteral("465") : config.puerto;
    m.UseAuntentificacion = true;
    m.ssl = true;
    // A non-blank EmailOrigen only forces the provider's account. Its text isn't copied into the
    // message.
    if (!EmailOrigen.trimmed().isEmpty()) m.Usuario = proveedor;
    else m.Usuario = config.email.isEmpty() ? proveedor : config.email;
    // The sender equals the login account, since many SMTP servers refuse a sender other than the
    // authenticated user.
    m.de = m.Usuario;
    // Checked after the fallbacks because the installation's values can be empty too.
    if (m.servidor.isEmpty() || m.Usuario.isEmpty())
        return NoSale(blnNoConfirmar, QStringLiteral("Existen datos incompletos completar el envío de mail"));
    // Compares the account finally chosen, not the way it was chosen. If config.email is itself
    // the provider's account, the sealed password and the provider's footer apply, and
    // config.PassWord is ignored.
    const bool porProveedor = m.Usuario == proveedor;
    if (porProveedor) {
        m.PassWord = ValorSellado("ClaveCorreoProveedor");
    } else if (!config.PassWord.isEmpty()) {
        m.PassWord = config.PassWord;
    } else if (blnNoConfirmar) {
        // Un envío desatendido nunca pregunta: sin contraseña no sale.
        return NoSale(true, QStringLiteral("Falta la contraseña de la cuenta de correo ") + m.Usuario);
    } else {
        // Reached only in an attended send with a configured account that has no stored password.
        m.PassWord = Contrasena(m.Usuario);
    }
    m.Asunto = Asunto;
    m.Adjunto = Adjunto;
    m.para = Destino.trimmed();
    m.Mensaje = Mensaje;
    // Two separators leave a blank line between the text and the signature. The provider's footer,
    // if it applies, comes after the signature.
    if (!config.firma.isEmpty()) m.Mensaje += Salto + Salto + config.firma;
    if (porProveedor)
        m.Mensaje += Salto + Salto + Valor("PieCorreoProveedor") + Salto + Valor("WebProveedor") + Salto + Valor("WebSocioProveedor");
    return true;
}

// Returns true only when ArmarMail accepts the data and the mail object reports success. A short
// recipient, rejected data and an exception all give false.
bool clsFacturador::Enviar_Mail(const QString& Destino, const QString& Asunto, const QString& Mensaje, const QString& Adjunto,
                                bool blnNoConfirmar, const QString& EmailOrigen) {
    bool enviado = false;
    try {
        // Seven characters or fewer after trimming count as having no address: the send is skipped
        // with no notice and no log entry.
        if (Destino.trimmed().size() <= 7) return false;
        const ConfigCorreo config = ConfigCorreo::Leer(Sistema().strBaseSistema);
        oMail = std::make_shared<clsCDOmail>();
        // The handlers open dialogs, so they are connected only in attended sends; an unattended
        // caller learns the outcome from the return value. The lambdas capture `this`, and the
        // connections end when the mail object is destroyed.
        if (!blnNoConfirmar) {
            QObject::connect(oMail.get(), &clsCDOmail::Error, [this](const QString& d, const QVariant& n) { oMail_Error(d, n); });
            QObject::connect(oMail.get(), &clsCDOmail::EnvioCompleto, [this] { oMail_EnvioCompleto(); });
        }
        if (ArmarMail(*oMail, config, Destino, Asunto, Mensaje, Adjunto, blnNoConfirmar, EmailOrigen))
            enviado = oMail->Enviar(blnNoConfirmar);
    } catch (...) {
        // The exception stops here: it is logged with its source and this routine's name, and
        // control goes on to the reset below.
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | ") + Rutina, 0);
    }
    oMail.reset();
    return enviado;
}

// Mails a work order's state to the address in its data. It is always attended, so problems are
// shown on screen and a password may be asked for.
void clsFacturador::Enviar_OT_Mail(qint32 ordentrabajoid) {
    const QString rutina = QStringLiteral("clsFacturador.Enviar_OT_Mail");
    try {
        const ConfigCorreo config = ConfigCorreo::Leer(Sistema().strBaseSistema);
        // Unlike ArmarMail, this route has no fallback to the provider's account, so the three
        // settings are required. The password isn't tested because it can still be typed later.
        if (config.email.isEmpty() || config.smtp.isEmpty() || config.puerto.isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("Existen datos incompletos para esta operación"), Dialogos::Informacion);
            return;
        }
        Recordset rs = basConsultasDocumentos::OrdenTrabajo(ordentrabajoid, false).Leer();
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos de la Orden de Trabajo"));
            return;
        }
        rs.MoveFirst();
        auto texto = [&rs](const char* c) { return Formato::Texto(rs.Valor(QLatin1String(c))).trimmed(); };
        // Any nonzero number counts as marked, so 1 and -1 mean the same, and a null reads as 0,
        // unmarked.
        auto marca = [&rs](const char* c) { return rs.Valor(QLatin1String(c)).toInt() != 0; };
        const QString para = texto("email");
        if (para.size() <= 7) return;
        QString mala;
        if (!DireccionesValidas(para, &mala)) {
            NoSale(false, QStringLiteral("La dirección de correo no es válida: ") + mala, rutina);
            return;
        }
        // The discarded mark wins: an order with both descarte1 and final set is reported as
        // DESCARTADA.
        const QString estado = marca("descarte1") ? QStringLiteral("DESCARTADA") : marca("final") ? QStringLiteral("FINALIZADA") : QStringLiteral("PENDIENTE");
        // Pads with zeros to eight digits, so 1234 becomes 00001234; a longer number is kept
        // whole.
        const QString codigo = QStringLiteral("%1").arg(rs.Valor(QStringLiteral("CODIGO")).toLongLong(), 8, 10, QLatin1Char('0'));
        // This option changes only the labels of the three lines below; the columns read are the
        // same.
        const bool sistemas = Opcion(QStringLiteral("OrdenTrabajoSistemas"));

        QString cuerpo = Sistema().Empresa + QStringLiteral(" le informa que su orden de trabajo ya se encuentra ") + estado + Salto + Salto;
        cuerpo += QStringLiteral("Orden de Trabajo N°: ") + codigo + Salto + Salto;
        cuerpo += QStringLiteral("Cliente: ") + texto("nomclie") + Salto;
        if (marca("Pactado")) cuerpo += QStringLiteral("Pactado el: ") + texto("FechaPactado") + Salto;
        cuerpo += QStringLiteral("Segun Cliente: ") + texto("SegunCliente") + Salto + Salto;
        cuerpo += (sistemas ? QStringLiteral("Módulo: ") : QStringLiteral("Equipo: ")) + texto("nomarte") + Salto;
        cuerpo += (sistemas ? QStringLiteral("Utilitario: ") : QStringLiteral("Marca: ")) + texto("nommarc") + Salto;
        cuerpo += (sistemas ? QStringLiteral("Sistema: ") : QStringLiteral("Modelo: ")) + texto("nommode") + Salto;
        cuerpo += QStringLiteral("N° Serie: ") + texto("NroSerie") + Salto + Salto;
        cuerpo += QStringLiteral("ESTADO: ") + texto("nomesta") + Salto + Salto;
        cuerpo += QStringLiteral("Técnico: ") + texto("nomtecn") + Salto;
        cuerpo += QStringLiteral("Según Técnico: ") + texto("SegunTecnico") + Salto + Salto;
        cuerpo += (marca("Garantia") ? QStringLiteral("Garantía: SI") : QStringLiteral("Garantía: NO")) + Salto;
        cuerpo += QStringLiteral("Proveedor: ") + texto("nomprov") + Salto + Salto;
        // The total is rounded before formatting, so the formatter receives an amount that already
        // has two decimals.
        cuerpo += QStringLiteral("TOTAL: $") +
                  basImpresionComprobantes::FormatoImporte(Importe::Desde(rs.Valor(QStringLiteral("Total"))).Redondear(2), QStringLiteral("#########0.00")) +
                  Salto;
        if (!config.firma.isEmpty()) cuerpo += Salto + Salto + config.firma;

        oMail = std::make_shared<clsCDOmail>();
        QObject::connect(oMail.get(), &clsCDOmail::Error, [this](const QString& d, const QVariant& n) { oMail_Error(d, n); });
        QObject::connect(oMail.get(), &clsCDOmail::EnvioCompleto, [this] { oMail_EnvioCompleto(); });
        oMail->servidor = config.smtp;
        oMail->puerto = config.puerto;
        oMail->UseAuntentificacion = true;
        oMail->ssl = true;
        oMail->Usuario = config.email;
        // The password is asked for only now, once the order and the address have passed their
        // checks, so nobody types it for a mail that can't go out.
        oMail->PassWord = config.PassWord.isEmpty() ? Contrasena(config.email) : config.PassWord;
        oMail->Asunto = QStringLiteral("Orden de Trabajo N° ") + codigo + QStringLiteral(" - ") + estado;
        oMail->de = config.email;
        oMail->para = para;
        oMail->Mensaje = cuerpo;
        // The result isn't kept; the user hears of it through the two handlers connected above.
        oMail->Enviar(false);
    } catch (...) {
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | ") + rutina, 0);
    }
    // Reached after success and after a logged exception. The early returns above leave before
    // this call creates its mail object.
    oMail.reset();
}

void clsFacturador::oMail_Error(const QString& Descripcion, const QVariant& NUMERO) {
    Dialogos::Mensaje(Descripcion, Dialogos::Critico, NUMERO.toString());
}

void clsFacturador::oMail_EnvioCompleto() { Dialogos::Mensaje(QStringLiteral("Mensaje enviado"), Dialogos::Informacion); }
