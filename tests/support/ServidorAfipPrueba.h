#pragma once
// Un fisco de prueba en el loopback: el ingreso (LoginCms) y la factura electrónica (FEDummy,
// FEParamGetPtosVenta, FECompUltimoAutorizado, FECAESolicitar, FECompConsultar) sobre
// ServidorWebPrueba con HTTPS y su certificado hecho al vuelo. Las respuestas son las de los
// servicios publicados, escritas a mano. Controla la firma CMS del pedido de ticket con el
// certificado de la empresa (que también arma: Certificado() y Clave()), da un solo ticket vigente
// (un segundo ingreso con uno vigente es "coe.alreadyAuthenticated"), lleva el último número de
// cada tipo y punto de venta y lo que otorgó, rechaza un número que no es el próximo (10016) y
// puede cortar la conexión después de otorgar. También contesta una respuesta grabada en lugar de
// la propia (Reproducir): una respuesta repetida o de otro pedido, un error del servicio.
//
//   ServidorAfipPrueba afip(carpeta());
//   afip.Configurar();                 // valores de la instalación: direcciones, autoridad, certificado
//   ... autorizar ...
//   afip.Otorgados();                  // lo que otorgó, en orden
#include "ServidorWebPrueba.h"
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

class ServidorAfipPrueba {
public:
    struct Otorgado {
        int tipo = 0, punto = 0;
        qint64 numero = 0;
        int tipoDocumento = 0;
        QString documento, fecha, total, cae, condicionIva;
    };
    explicit ServidorAfipPrueba(const QString& carpeta);
    ~ServidorAfipPrueba();
    bool Listo() const;

    /// Escribe los valores de la instalación de la prueba para homologación: AfipEntorno,
    /// AfipUrlWsaaHomologacion, AfipUrlHomologacion, ArchivoCAAfip, AfipCertificado, AfipClavePrivada.
    void Configurar() const;
    QString UrlWsaa() const;
    QString UrlWsfe() const;
    QString Autoridad() const;
    /// Certificado y clave de la empresa (los que el fisco de prueba acepta).
    QString Certificado() const { return certificado_; }
    QString Clave() const { return clave_; }

    // ---- lo que contesta
    void Ultimo(int tipo, int punto, qint64 numero);
    qint64 Ultimo(int tipo, int punto) const;
    void PuntosDeVenta(const QList<int>& puntos);
    /// Los próximos `veces` pedidos de autorización se otorgan y la conexión se corta sin respuesta.
    void CortarTrasOtorgar(int veces);
    /// Las próximas `veces` consultas (FECompConsultar) cortan la conexión.
    void CortarConsultas(int veces);
    /// El próximo pedido de autorización se rechaza con esos errores ("código", "mensaje", ...).
    void Rechazar(const QList<QPair<QString, QString>>& errores);
    /// El próximo pedido de la operación ("FECAESolicitar", ...) recibe `cuerpo`, una respuesta
    /// grabada, en lugar de la propia. Con `atender` el pedido se atiende igual (lo que se otorga
    /// queda otorgado) y solo la respuesta cambia; sin él, el fisco no hizo nada con el pedido.
    void Reproducir(const QString& operacion, const QByteArray& cuerpo, bool atender = false);
    /// Observaciones de la próxima autorización otorgada.
    void Observar(const QList<QPair<QString, QString>>& observaciones);
    /// El próximo ingreso falla con esa falla SOAP.
    void FallarIngreso(const QString& codigo, const QString& texto);
    /// Espera antes de contestar un pedido de autorización (ms).
    void Demorar(int ms);
    /// Espera antes de contestar un ingreso (ms).
    void DemorarIngreso(int ms);
    /// El ticket vigente vence ya (el próximo ingreso se otorga).
    void VencerTicket();
    /// Duración de los tickets que se otorguen desde ahora (por omisión, 12 horas).
    void DuracionTicket(int segundos);
    void Servicio(bool responde);

    // ---- lo que pasó
    std::vector<Otorgado> Otorgados() const;
    /// Ingresos otorgados.
    int Ingresos() const;
    /// Pedidos recibidos de una operación ("loginCms", "FECAESolicitar", ...).
    int Pedidos(const QString& operacion) const;
    /// El cuerpo del último pedido de una operación.
    QByteArray UltimoCuerpo(const QString& operacion) const;
    /// El ticket de acceso (firmado) del último ingreso, ya abierto de su CMS.
    QByteArray UltimoPedidoTicket() const;
    /// Token y firma que se entregaron (las pruebas buscan que no aparezcan en ningún registro).
    QStringList Secretos() const;
    /// El servicio que acepta el ingreso (por omisión "wsfe").
    void ServicioIngreso(const QString& servicio);

private:
    ServidorWebPrueba::Respuesta Atender(const ServidorWebPrueba::Pedido& p);
    ServidorWebPrueba::Respuesta Ingreso(const QByteArray& cuerpo);
    ServidorWebPrueba::Respuesta Factura(const QString& operacion, const QByteArray& cuerpo);
    std::unique_ptr<ServidorWebPrueba> web_;
    QString certificado_, clave_;
    mutable std::mutex m_;
    QMap<QString, qint64> ultimos_;   // "tipo|punto"
    QList<int> puntos_{5, 12};
    int cortarOtorgados_ = 0, cortarConsultas_ = 0, demora_ = 0, demoraIngreso_ = 0;
    QList<QPair<QString, QString>> rechazo_, observaciones_;
    struct Grabada {
        QByteArray cuerpo;
        bool atender = false;
    };
    QMap<QString, Grabada> grabadas_;   // por operación
    QString fallaCodigo_, fallaTexto_;
    bool servicio_ = true;
    QString token_, sign_;
    QDateTime venceTicket_;
    int duracionTicket_ = 12 * 3600;
    int ingresos_ = 0;
    QMap<QString, int> pedidos_;
    QMap<QString, QByteArray> cuerpos_;
    QByteArray pedidoTicket_;
    QStringList secretos_;
    QString servicioIngreso_ = QStringLiteral("wsfe");
    std::vector<Otorgado> otorgados_;
};
