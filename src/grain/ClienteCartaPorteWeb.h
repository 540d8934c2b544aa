#pragma once
// ClienteCartaPorteWeb: el componente real del servicio web de cartas de porte (ver
// platform/CartaPorteWeb.h). El ingreso es el de los servicios de la AFIP (clsAfipAcceso): el pedido
// de ticket del servicio "wscpe" firmado en CMS con el certificado (WSCTGCERTIFICADO) y la clave
// privada de la instalación (valor CartaPorteClavePrivada, abierta con la contraseña que se le da),
// cambiado por LoginCms en la dirección del ingreso que usa la autorización electrónica
// (AfipUrlWsaaHomologacion, AfipUrlWsaaProduccion; solo https, ArchivoCAAfip). El modo 1 es
// producción; cualquier otro, homologación. Cada pedido corre fuera del hilo de las ventanas con su
// tiempo máximo: un servicio que no contesta es un ingreso rechazado.
//
// El ticket es un texto JSON (servicio, CUIT, entorno, token, firma y vencimiento); sirve hasta 5
// minutos antes de vencer, para el mismo CUIT, servicio y entorno. Con la captura encendida, el
// último pedido y la última respuesta se escriben en los dos archivos dados, solo para su dueño. El
// token, la firma y la contraseña no van a ningún mensaje ni registro.
#include "platform/CartaPorteWeb.h"
#include <QDateTime>

class ClienteCartaPorteWeb : public CartaPorteWeb::Componente {
public:
    bool Iniciar(qint32 modo, const QString& cuit, const QString& certificado) override;
    QString UltimoError() const override { return error_; }
    bool CapturarTrafico(bool capturar) override;
    void SeguimientoCaptura(qint32 valor) override { seguimiento_ = valor; }
    void FijarTicket(const QString& ticket) override { ticket_ = ticket; }
    bool TicketValido() override;
    void FijarClave(const QString& clave) override { clave_ = clave; }
    bool Ingresar() override;
    QString Ticket() const override { return ticket_; }
    void ArchivoPedido(const QString& ruta) override { archivoPedido_ = ruta; }
    void ArchivoRespuesta(const QString& ruta) override { archivoRespuesta_ = ruta; }

    /// Segundos de espera de cada pedido (las pruebas lo acortan; 0 vuelve al de la instalación).
    static void SetLimite(int segundos);
    /// El servicio del ticket.
    static QString Servicio() { return QStringLiteral("wscpe"); }

private:
    void Capturar(const QByteArray& pedido, const QByteArray& respuesta) const;

    bool iniciado_ = false, homologacion_ = true, capturar_ = false;
    qint32 seguimiento_ = 0;
    QString cuit_, certificado_, clave_, ticket_, error_, archivoPedido_, archivoRespuesta_;
};
