#pragma once
// El componente de factura electrónica del programa: el cliente de la factura electrónica de la
// AFIP (WSFEv1) sobre HTTPS, con el ticket de clsAfipAcceso. Se registra como el componente del
// fisco (FacturaElectronica::Registrar) al cargarse la biblioteca.
//
// Cada pedido va por basWeb::Transferir, fuera del hilo de las ventanas y con su límite: 90
// segundos la autorización (FECAESolicitar), 30 las demás. La respuesta de la autorización se lee
// en tres resultados: concedida (código y vencimiento), rechazada (el fisco contestó sin código:
// el número no se usó) o desconocida (no llegó una respuesta legible: el fisco puede haberla dado).
//
// Cada respuesta se controla contra su pedido: tipo de comprobante, punto de venta y números
// (CbteDesde/CbteHasta de la autorización, CbteNro de la consulta). Una que trae otros (repetida o
// de otro pedido) no se toma: la autorización queda desconocida y la consulta sin saber, con el
// motivo en el registro de errores. Un error 600 (el servicio no acepta el ticket) descarta el
// ticket guardado (clsAfipAcceso::Descartar). Los eventos del servicio (Events) y una respuesta de
// reproceso (Reproceso S) van al registro de errores con el comprobante al que corresponden.
//
// Valores de la instalación: AfipEntorno, AfipUrlHomologacion, AfipUrlProduccion y ArchivoCAAfip
// (los de FrmUtilerias), AfipMismaMonedaExtranjera ("S"/"N", por omisión "N": se informa en los
// comprobantes en moneda extranjera) y los del ingreso (clsAfipAcceso.h).
#include "invoicing/basAfipSoap.h"
#include "platform/FacturaElectronica.h"
#include <QByteArray>

namespace basWeb {
struct Respuesta;
}

class clsAfipFacturacion : public FacturaElectronica::Componente {
public:
    /// Segundos de la autorización.
    static constexpr int LimiteAutorizacion = 90;

    bool Iniciar(const QString& cuit, bool prueba, bool opcion1, bool opcion2) override;
    QString UltimoError() const override { return error_; }
    QString FaltaConfiguracion(bool prueba) const override;
    bool ConsultaServicio() override;
    bool PuntosDeVenta(QStringList& lista) override;
    void FijarPuntoDeVenta(int puntoDeVenta) override { s_.puntoDeVenta = puntoDeVenta; }
    bool UltimoAutorizado(int tipoComprobante, int puntoDeVenta, QString& numero) override;
    void Concepto(int concepto) override { s_.concepto = concepto; }
    void Moneda(const QString& moneda) override { s_.moneda = moneda; }
    void TipoComprobante(int tipo) override { s_.tipo = tipo; }
    void TipoDocumento(int tipo) override { s_.tipoDocumento = tipo; }
    void NumeroDocumento(const QString& numero) override { s_.numeroDocumento = numero; }
    void CondicionIvaReceptor(int condicion) override { s_.condicionIva = condicion; }
    void Cotizacion(const QString& cotizacion) override { s_.cotizacion = cotizacion; }
    void FechaComprobante(const QDate& fecha) override { s_.fecha = fecha; }
    void FechaServicioDesde(const QDate& fecha) override { s_.servicioDesde = fecha; }
    void FechaServicioHasta(const QDate& fecha) override { s_.servicioHasta = fecha; }
    void InformaVencimientoPago(int informa) override { s_.informaVencimiento = informa != 0; }
    void FechaVencimientoPago(const QDate& fecha) override { s_.vencimientoPago = fecha; }
    void ImporteNoGravado(const QString& importe) override { s_.noGravado = importe; }
    void ImporteIva(const QString& importe) override { s_.iva = importe; }
    void ImporteNeto(const QString& importe) override { s_.neto = importe; }
    void ImporteExento(const QString& importe) override { s_.exento = importe; }
    void ImporteOtrosTributos(const QString& importe) override { s_.tributos = importe; }
    void ImporteTotal(const QString& importe) override { s_.total = importe; }
    void NumeroComprobante(qint64 numero) override { s_.numero = numero; }
    bool AgregarIva(int codigoAlicuota, const QString& baseImponible, const QString& importe) override;
    bool AgregarTributo(int id, const QString& descripcion, const QString& baseImponible, const QString& alicuota,
                        const QString& importe) override;
    bool AgregarOpcional(const QString& id, const QString& valor) override;
    bool AgregarComprobanteAsociado(int tipo, int puntoDeVenta, qint64 numero, const QString& cuit, const QDate& fecha) override;
    FacturaElectronica::Autorizacion Autorizar() override;
    FacturaElectronica::Consulta ConsultarComprobante(int tipoComprobante, int puntoDeVenta, qint64 numero) override;
    void NombreComprobante(const QString& nombre) override { nombre_ = nombre; }

private:
    /// Manda una operación de la factura electrónica y devuelve el árbol de su resultado
    /// (`<operación>Result`), o nullptr y el motivo en error_. Los eventos del resultado van al
    /// registro de errores con `comprobante`; un error 600 descarta el ticket.
    std::shared_ptr<basAfipSoap::Nodo> Enviar(const QString& operacion, const QByteArray& cuerpo, int segundos,
                                              const QString& comprobante);
    /// El comprobante para el registro: su nombre en el programa (si lo dieron) y el del fisco.
    QString Comprobante(int tipo, int puntoDeVenta, qint64 numero = -1) const;
    /// Una línea del registro de errores de la factura electrónica.
    void Registrar(const QString& texto, const QString& operacion) const;
    bool iniciado_ = false;
    bool prueba_ = true;
    basAfipSoap::Credencial credencial_;
    basAfipSoap::Solicitud s_;
    QString error_;
    QString nombre_;
};
