#pragma once
// FacturaElectronica: el componente de factura electrónica del fisco, visto desde el programa. Una
// interfaz propia con las operaciones que el programa llama para autorizar un comprobante, en este
// orden:
//
//   Iniciar(cuit, prueba, ...)  PuntosDeVenta  FijarPuntoDeVenta  UltimoAutorizado
//   Concepto  Moneda  TipoComprobante  TipoDocumento  NumeroDocumento  CondicionIvaReceptor
//   Cotizacion  FechaComprobante  FechaServicioDesde  FechaServicioHasta
//   [InformaVencimientoPago]  FechaVencimientoPago
//   ImporteNoGravado  ImporteIva  ImporteNeto  ImporteExento  ImporteOtrosTributos  ImporteTotal
//   NumeroComprobante  AgregarIva...  AgregarTributo...  AgregarOpcional...
//   AgregarComprobanteAsociado...  Autorizar
//
// ConsultaServicio no necesita Iniciar; ConsultarComprobante (lo que el fisco tiene de un número
// ya pedido) necesita Iniciar. Los importes pasan como texto con punto decimal ("121.00"). El
// cliente real (ticket de acceso y autorización por HTTPS, con sus credenciales selladas) registra
// su fábrica con Registrar al cargarse; una fábrica vacía deja el programa sin componente.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace FacturaElectronica {

/// Cómo terminó un pedido de autorización.
enum class Resultado {
    Concedida,     // el fisco dio el código
    Rechazada,     // el fisco lo rechazó (o no llegó a pedirse): el número no se usó
    Desconocida    // se envió y no llegó la respuesta: el fisco puede haberlo autorizado
};

/// Lo que devuelve la autorización de un comprobante.
struct Autorizacion {
    Resultado resultado = Resultado::Rechazada;
    QString cae;            // código de autorización
    QDate vencimiento;      // vencimiento del código
    QString observaciones;  // observaciones o motivos del rechazo: "código: mensaje;código: mensaje"
    bool Exito() const { return resultado == Resultado::Concedida; }
};

/// Lo que el fisco tiene autorizado con un tipo, punto de venta y número.
struct Consulta {
    enum Estado {
        Encontrado,    // autorizado: los datos de abajo
        NoExiste,      // el fisco no tiene ese número
        Desconocido    // no se pudo saber (sin comunicación)
    } estado = Desconocido;
    int tipoDocumento = 0;
    QString numeroDocumento;
    QDate fecha;
    QString total;          // ImpTotal como lo devuelve el fisco
    QString cae;
    QDate vencimiento;
    QString observaciones;
    QString error;          // la falla, cuando es Desconocido
};

class Componente {
public:
    virtual ~Componente() = default;
    /// Abre la sesión con el fisco para el CUIT dado (sin guiones); `prueba`: el servicio de
    /// homologación.
    virtual bool Iniciar(const QString& cuit, bool prueba, bool opcion1, bool opcion2) = 0;
    /// El motivo de la última falla, para mostrarlo (vacío si el componente no lo explica).
    virtual QString UltimoError() const { return QString(); }
    /// Lo que le falta a la instalación para poder autorizar en ese entorno (certificado, clave,
    /// dirección), nombrando el valor; vacío si está todo. No se comunica con nadie.
    virtual QString FaltaConfiguracion(bool prueba) const { (void)prueba; return QString(); }
    /// ¿Responde el servicio? No necesita Iniciar.
    virtual bool ConsultaServicio() = 0;
    /// Los puntos de venta habilitados de la empresa.
    virtual bool PuntosDeVenta(QStringList& lista) = 0;
    virtual void FijarPuntoDeVenta(int puntoDeVenta) = 0;
    /// Último número autorizado del tipo de comprobante en el punto de venta (como texto).
    virtual bool UltimoAutorizado(int tipoComprobante, int puntoDeVenta, QString& numero) = 0;
    virtual void Concepto(int concepto) = 0;
    virtual void Moneda(const QString& moneda) = 0;
    virtual void TipoComprobante(int tipo) = 0;
    virtual void TipoDocumento(int tipo) = 0;
    virtual void NumeroDocumento(const QString& numero) = 0;
    /// Condición frente al IVA del comprador (código del fisco).
    virtual void CondicionIvaReceptor(int condicion) = 0;
    virtual void Cotizacion(const QString& cotizacion) = 0;
    virtual void FechaComprobante(const QDate& fecha) = 0;
    virtual void FechaServicioDesde(const QDate& fecha) = 0;
    virtual void FechaServicioHasta(const QDate& fecha) = 0;
    /// 0: el comprobante no informa vencimiento de pago (aunque se haya dado una fecha).
    virtual void InformaVencimientoPago(int informa) = 0;
    virtual void FechaVencimientoPago(const QDate& fecha) = 0;
    virtual void ImporteNoGravado(const QString& importe) = 0;
    virtual void ImporteIva(const QString& importe) = 0;
    virtual void ImporteNeto(const QString& importe) = 0;
    virtual void ImporteExento(const QString& importe) = 0;
    virtual void ImporteOtrosTributos(const QString& importe) = 0;
    virtual void ImporteTotal(const QString& importe) = 0;
    virtual void NumeroComprobante(qint64 numero) = 0;
    /// Agrega una alícuota de IVA (código, base imponible, importe).
    virtual bool AgregarIva(int codigoAlicuota, const QString& baseImponible, const QString& importe) = 0;
    /// Agrega un tributo (código, descripción, base imponible, alícuota, importe).
    virtual bool AgregarTributo(int id, const QString& descripcion, const QString& baseImponible, const QString& alicuota,
                                const QString& importe) = 0;
    /// Agrega un dato opcional (código y valor).
    virtual bool AgregarOpcional(const QString& id, const QString& valor) = 0;
    /// Agrega el comprobante asociado de una nota (CUIT y fecha solo si se dan).
    virtual bool AgregarComprobanteAsociado(int tipo, int puntoDeVenta, qint64 numero, const QString& cuit,
                                            const QDate& fecha) = 0;
    virtual Autorizacion Autorizar() = 0;
    /// Lo que el fisco tiene con ese tipo, punto de venta y número.
    virtual Consulta ConsultarComprobante(int tipoComprobante, int puntoDeVenta, qint64 numero) = 0;
    /// El nombre en el programa del comprobante de los próximos pedidos ("El comprobante
    /// FC-A-9999-7"), para lo que el componente anota en el registro de errores.
    virtual void NombreComprobante(const QString& nombre) { (void)nombre; }
};

using Fabrica = std::function<std::unique_ptr<Componente>()>;

/// Registra el componente que usa el programa (una fábrica vacía lo quita).
void Registrar(Fabrica fabrica);
/// La fábrica registrada (vacía si no hay): quien la reemplaza por un rato la vuelve a poner.
Fabrica Registrada();
/// Un componente nuevo; nullptr si no hay ninguno registrado.
std::unique_ptr<Componente> Crear();
/// ¿Hay un componente registrado?
bool Configurado();

} // namespace FacturaElectronica
