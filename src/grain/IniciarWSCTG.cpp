/*
 * Brings a waybill service component from created to ready in a fixed order: start, traffic
 * capture, access ticket, file paths. Failures are shown to the user along the way, and the
 * returned flag tells the caller whether to go on. Only a failed start or a failed login turns
 * that flag false.
 */
#include "grain/IniciarWSCTG.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "reports/ConfigCorreo.h"
#include <QDir>
#include <QFile>

namespace basConexiones {

QString CarpetaWSCTG() {
    const QString carpeta = QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("cartaporteweb"));
    QDir().mkpath(carpeta);
    // The execute bit lets the owner enter the folder on Unix systems. Permissions are applied on
    // each call, so a folder that already existed is covered too.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return carpeta;
}

bool IniciarWSCTG(std::unique_ptr<CartaPorteWeb::Componente>& componente) {
    if (!componente) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay un componente del servicio de cartas de porte."));
    CartaPorteWeb::Componente& c = *componente;
    clsSistema& s = Sistema();
    bool listo = c.Iniciar(qint32(s.Campos(QStringLiteral("WSCTGMODO")).toLongLong()), s.Campos(QStringLiteral("WSCTGCUIT")).toString().trimmed(),
                           s.Campos(QStringLiteral("WSCTGCERTIFICADO")).toString());
    if (!listo) {
        Dialogos::Mensaje(QStringLiteral("Fallo iniciar ") + c.UltimoError());
    } else {
        // A failed capture only shows a message: listo stays true and the ticket step still runs.
        if (c.CapturarTrafico(true))
            c.SeguimientoCaptura(0);
        else
            Dialogos::Mensaje(QStringLiteral("error capturar trafico ") + c.UltimoError());
        // El ticket guardado va sellado; uno que no abre con la clave de esta instalación no sirve.
        const QString guardado = s.Campos(QStringLiteral("WSCTGTIQUECPE")).toString();
        // Stays false for an empty field, a ticket that does not open, one that opens empty or one
        // the component rejects; each of these leads to the login below.
        bool valido = false;
        if (!guardado.isEmpty()) {
            const std::optional<QString> ticket = ConfigCorreo::Abrir(guardado);
            if (ticket && !ticket->isEmpty()) {
                c.FijarTicket(*ticket);
                valido = c.TicketValido();
            }
        }
        if (!valido) {
            c.FijarClave(basGeneral::OpcionInstalacion(QStringLiteral("ClaveCertificadoCartaPorte")));
            if (c.Ingresar()) {
                s.Campos(QStringLiteral("WSCTGTIQUECPE"), ConfigCorreo::Sellar(c.Ticket()));
                s.grabar();
            } else {
                Dialogos::Mensaje(QStringLiteral("Fallo acceso ") + c.UltimoError());
                listo = false;
            }
        }
    }
    // Runs after a failure too, so the component gets its file paths whatever the result.
    const QDir carpeta(CarpetaWSCTG());
    c.ArchivoPedido(carpeta.filePath(QStringLiteral("aenvio.xml")));
    c.ArchivoRespuesta(carpeta.filePath(QStringLiteral("arecibo.xml")));
    return listo;
}

} // namespace basConexiones
