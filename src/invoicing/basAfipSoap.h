#pragma once
// Los mensajes SOAP de los servicios de la AFIP que usa la autorización electrónica: el ingreso
// (WSAA, LoginCms) y la factura electrónica (WSFEv1: FEParamGetPtosVenta, FECompUltimoAutorizado,
// FECAESolicitar, FECompConsultar). Arma los cuerpos de los pedidos (siempre iguales byte a byte
// para los mismos datos: las pruebas los comparan con los esperados) y lee las respuestas sin
// depender de los prefijos de los espacios de nombres. La consulta del estado del servicio
// (FEDummy) es la de las utilidades (FrmUtilerias::ServidorAfipActivo): un solo cuerpo.
//
// Nada de acá viaja: quien llama manda el cuerpo con basWeb::Transferir.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>
#include <memory>

namespace basAfipSoap {

/// Espacio de nombres de la factura electrónica; la acción SOAP de una operación es este más
/// su nombre.
inline const char* const EspacioFe = "http://ar.gov.afip.dif.FEV1/";
/// Espacio de nombres del servicio de ingreso.
inline const char* const EspacioWsaa = "http://wsaa.view.sua.dvadac.desein.afip.gov";

/// Lo que va en <Auth> de cada pedido de la factura electrónica.
struct Credencial {
    QString token, sign, cuit;
};

struct AlicuotaIva {
    int id = 0;
    QString base, importe;
};
struct Tributo {
    int id = 0;
    QString descripcion, base, alicuota, importe;
};
struct Opcional {
    QString id, valor;
};
struct Asociado {
    int tipo = 0;
    int puntoDeVenta = 0;
    qint64 numero = 0;
    QString cuit;   // vacío: no va
    QDate fecha;    // inválida: no va
};

/// Un comprobante para FECAESolicitar (un solo registro).
struct Solicitud {
    int puntoDeVenta = 0;
    int tipo = 0;
    int concepto = 0;
    int tipoDocumento = 0;
    QString numeroDocumento;
    qint64 numero = 0;
    QDate fecha;
    QString total, noGravado, neto, exento, tributos, iva;
    QDate servicioDesde, servicioHasta;
    QDate vencimientoPago;          // solo si es válida y se informa
    bool informaVencimiento = true;
    QString moneda, cotizacion;
    QString mismaMonedaExtranjera;  // "S"/"N": solo en moneda extranjera
    int condicionIva = 0;           // 0: no va
    QVector<Asociado> asociados;
    QVector<Tributo> tributosDetalle;
    QVector<AlicuotaIva> alicuotas;
    QVector<Opcional> opcionales;
};

QByteArray PedidoPuntosVenta(const Credencial& c);
QByteArray PedidoUltimoAutorizado(const Credencial& c, int puntoDeVenta, int tipo);
QByteArray PedidoSolicitar(const Credencial& c, const Solicitud& s);
QByteArray PedidoConsultar(const Credencial& c, int tipo, int puntoDeVenta, qint64 numero);
/// LoginCms con el ticket de pedido firmado (CMS en base64).
QByteArray PedidoLoginCms(const QByteArray& cmsBase64);

/// Un elemento de una respuesta, por su nombre local (sin prefijo).
struct Nodo {
    QString nombre;
    QString texto;
    QList<std::shared_ptr<Nodo>> hijos;
    /// El primer descendiente (a cualquier profundidad) con ese nombre, o nullptr.
    const Nodo* Buscar(const QString& n) const;
    /// El texto del hijo directo con ese nombre (vacío si no está).
    QString Hijo(const QString& n) const;
    /// Los hijos directos con ese nombre.
    QList<const Nodo*> Hijos(const QString& n) const;
};
/// El árbol de una respuesta de los servicios; nullptr si no es una respuesta válida, con el motivo
/// en `motivo`: mal formada, sin elementos, o rechazada antes de leerla (XmlSeguro::ReglasAfip: otra
/// codificación que UTF-8 o UTF-16, una declaración de tipo de documento, elementos anidados a más de
/// 64 niveles o con más de 64 atributos, que ninguna respuesta trae).
std::shared_ptr<Nodo> Leer(const QByteArray& xml, QString* motivo = nullptr);

/// Código y mensaje de un error o una observación.
struct Aviso {
    QString codigo, mensaje;
};
/// Los avisos de una lista (Errors/Err, Observaciones/Obs) debajo de `nodo`.
QVector<Aviso> Avisos(const Nodo* nodo, const QString& lista, const QString& item);
/// "código: mensaje" unidos por ";".
QString TextoAvisos(const QVector<Aviso>& avisos);
/// La falla SOAP de una respuesta (faultcode sin prefijo, faultstring), si la hay.
bool Falla(const Nodo* raiz, QString* codigo, QString* texto);
/// "20240305" como fecha (inválida si no lo es).
QDate Fecha(const QString& aaaammdd);

/// La respuesta de LoginCms (el ingreso a los servicios): una falla SOAP, o el ticket de acceso
/// (token, firma y vencimiento) del documento que viaja como texto en loginCmsReturn.
struct RespuestaIngreso {
    /// Una respuesta válida (Leer); si no, por qué no lo es.
    bool legible = false;
    QString motivo;
    bool falla = false;
    QString codigo, texto;   // los de la falla
    QString token, sign;
    QDateTime vence;         // inválida si no la trae o no se lee
    bool ConTicket() const { return !token.isEmpty() && !sign.isEmpty() && vence.isValid(); }
};
RespuestaIngreso LeerIngreso(const QByteArray& respuesta);

} // namespace basAfipSoap
