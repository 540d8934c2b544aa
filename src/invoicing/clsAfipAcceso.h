#pragma once
// El ingreso a los servicios de la AFIP (WSAA): el ticket de acceso de un CUIT para un servicio
// ("wsfe") en un entorno (homologación o producción).
//
// El pedido de ticket (generado 10 minutos atrás y vencido 10 minutos adelante, por la diferencia
// de relojes) se firma en CMS con el certificado y la clave privada de la empresa (OpenSSL) y va
// por LoginCms. El ticket que llega se guarda sellado (ConfigCorreo::Sellar) en
// Parametros.AfipTickets, compartido por todos los equipos: lo guarda una sola actualización ligada
// en una transacción corta propia al llegar, se lee siempre de la tabla (nunca de la fila que el
// objeto sistema tiene en memoria) y se usa hasta 5 minutos antes de vencer. El servicio no da un
// segundo ticket mientras hay uno vigente: ante ese rechazo se vuelve a leer el guardado (otro
// equipo lo acaba de pedir) hasta el límite del ingreso (30 segundos). Un ticket que el servicio
// rechaza (error 600) se descarta del almacén (Descartar): el próximo pedido ingresa de nuevo en
// lugar de usarlo hasta que venza según el reloj del equipo. El token, la firma y la clave nunca
// van a un mensaje ni a un registro.
//
// Valores de la instalación (basGeneral::OpcionInstalacion):
//   AfipCertificado, AfipClavePrivada   rutas del certificado y de su clave (PEM); con "_" y el
//                                       número de empresa, los de esa empresa.
//   AfipClaveCertificado                contraseña de la clave, sellada (opcional; también con "_N").
//   AfipUrlWsaaHomologacion, AfipUrlWsaaProduccion   direcciones del ingreso (solo https).
//   ArchivoCAAfip                       autoridad propia de los servidores (opcional).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class clsAfipAcceso {
public:
    struct Ticket {
        QString token, sign;
        QDateTime vence;
    };
    /// Los archivos y la dirección del ingreso configurados; el error nombra el valor de la
    /// instalación que falta o está mal (vacío si está todo).
    struct Configuracion {
        QString certificado, clave, contrasena, url;
        QString error;
    };
    static Configuracion Leer(bool homologacion);

    /// El ticket vigente (guardado o pedido ahora). Sin él, nada y el motivo en `error`.
    static std::optional<Ticket> Obtener(const QString& cuit, const QString& servicio, bool homologacion, QString& error);

    /// Saca del almacén el ticket que el servicio rechazó (el de ese token: si otro equipo ya
    /// guardó uno nuevo, queda). Nunca lanza: una falla va al registro de errores.
    static void Descartar(const QString& cuit, const QString& servicio, bool homologacion, const QString& token);

    /// El pedido de ticket (loginTicketRequest) generado a las `ahora` menos 10 minutos.
    static QByteArray PedidoDeTicket(const QString& servicio, const QDateTime& ahora);
    /// El pedido firmado en CMS (DER, contenido incluido), en base64; vacío y el motivo en `error`.
    static QByteArray Firmar(const QByteArray& pedido, const Configuracion& c, QString& error);

    /// Segundos del ingreso (pedido y espera del ticket de otro equipo).
    static int Limite();
    /// Espera entre lecturas del ticket guardado (las pruebas la acortan).
    static void SetEspera(int milisegundos);
};
