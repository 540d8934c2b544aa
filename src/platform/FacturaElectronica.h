#pragma once
// FacturaElectronica: el componente de factura electrónica del fisco, visto desde el programa. Una
// interfaz propia con las operaciones que el programa llama para autorizar un comprobante, en este
// orden:
//
//   Iniciar(cuit, prueba, ...)  PuntosDeVenta  FijarPuntoDeVenta  UltimoAutorizado
//   Concepto  Moneda  TipoComprobante  TipoDocumento  NumeroDocumento  Cotizacion
//   FechaComprobante  FechaServicioDesde  FechaServicioHasta  FechaVencimientoPago
//   ImporteNoGravado  ImporteIva  ImporteNeto  ImporteExento  ImporteOtrosTributos  ImporteTotal
//   NumeroComprobante  AgregarIva  Autorizar
//
// Los importes pasan como texto con punto decimal ("121.00"). El cliente real (ticket de acceso y
// autorización por HTTPS, con sus credenciales selladas) registra su fábrica con Registrar; mientras
// no haya ninguna, Crear devuelve nullptr y nada se autoriza.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace FacturaElectronica {

/// Lo que devuelve la autorización de un comprobante.
struct Autorizacion {
    bool exito = false;
    QString cae;            // código de autorización
    QDate vencimiento;      // vencimiento del código
    QString observaciones;  // observaciones o motivo del rechazo
};

class Componente {
public:
    virtual ~Componente() = default;
    /// Abre la sesión con el fisco para el CUIT dado (sin guiones).
    virtual bool Iniciar(const QString& cuit, bool prueba, bool opcion1, bool opcion2) = 0;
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
    virtual void Cotizacion(const QString& cotizacion) = 0;
    virtual void FechaComprobante(const QDate& fecha) = 0;
    virtual void FechaServicioDesde(const QDate& fecha) = 0;
    virtual void FechaServicioHasta(const QDate& fecha) = 0;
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
    virtual Autorizacion Autorizar() = 0;
};

using Fabrica = std::function<std::unique_ptr<Componente>()>;

/// Registra el componente que usa el programa (una fábrica vacía lo quita).
void Registrar(Fabrica fabrica);
/// Un componente nuevo; nullptr si no hay ninguno registrado.
std::unique_ptr<Componente> Crear();
/// ¿Hay un componente registrado?
bool Configurado();

} // namespace FacturaElectronica
