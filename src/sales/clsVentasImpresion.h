#pragma once
// clsVentasImpresion: los impresos del módulo anterior de ventas: el ticket o la factura de un
// comprobante grabado (Impresion, con la rutina del ticket Imprimir), la provisión interna
// (ImprimirProvicionInterna: reporte 90, o 24 en dos copias con InstVentasCereal; también la usan
// para todo comprobante las instalaciones de cereales y de cuenta corriente por renglón) y el remito
// interno de un comprobante de facturación (ImprimirRemitoInterno, reporte 519). Además el próximo
// número de una serie de formularios (GetNroComprobante).
//
// La crea solo la grabación de clsVentas; el remito interno es una palabra de la caja de comandos.
#include "sales/RegistroVentas.h"
#include "core/base/Importe.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

class clsVentasImpresion : public RegistroVentas {
public:
    /// Total del último ticket impreso (lo compara la grabación con el total del comprobante).
    Importe SNGMONTOTIQUET;

    /// Próximo número de la serie del encabezado cargado: por formulario y punto de venta (tipos
    /// menores que 4) o por tipo, sin los suspendidos; el primero es 1.
    void GetNroComprobante();
    /// Imprime el comprobante grabado con los datos del comprador; true si salió el ticket. Nunca
    /// lanza: una falla es false.
    bool Impresion(qint64 lngVentaId, bool blnClienteOcacional, bool blnCtaCte);
    /// La rutina del ticket del comprobante cargado. Sin impresora de tickets instalada no imprime
    /// nada y devuelve false (la grabación pregunta entonces si el comprobante se canceló); con una,
    /// devuelve lo que ella: true si el ticket salió, con su total en SNGMONTOTIQUET.
    bool Imprimir(bool blnCtaCte);
    /// La impresora de tickets del puesto: recibe la impresión (encabezado cargado con los datos del
    /// comprador) y la forma de pago. Vacía = ninguna.
    using Ticketera = std::function<bool(clsVentasImpresion&, bool blnCtaCte)>;
    static void InstalarTicketera(Ticketera t);
    /// No hace nada; false.
    bool ImprimirDetalle();
    /// Vista previa de la provisión interna del comprobante (90; 24 en dos copias con InstVentasCereal).
    void ImprimirProvicionInterna(qint64 lngVentaId, int intComprobantetipoid);
    /// No hace nada; vacío.
    QVariant ImprimirNotaCredito(qint64 lngVentaId);
    /// Imprime el remito interno (519) de un comprobante de facturación; sin filas, lo avisa.
    void ImprimirRemitoInterno(const QString& Tipooo, const QString& LETRAA, qint64 SUCURS, qint64 NUMERO, const QDate& FecEmi);
    /// No hacen nada.
    void GenerarConta(const QDate& dteDia);
    void GenerarArchivoIntegracion(const QDate& dteDesde, const QDate& dtehasta);

    /// La consulta de la provisión interna del comprobante (la que imprimen 90 y 24).
    static QString ConsultaProvisionInterna();

protected:
    QString Clase() const override { return QStringLiteral("clsVentasImpresion"); }
};
