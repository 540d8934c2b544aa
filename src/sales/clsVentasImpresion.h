#pragma once
// clsVentasImpresion: los impresos del módulo anterior de ventas: el ticket o la factura de un
// comprobante grabado (Impresion, con la rutina del ticket Imprimir), la provisión interna
// (ImprimirProvicionInterna: reporte 90, o 24 en dos copias con InstVentasCereal; también la usan
// para todo comprobante las instalaciones de cereales y de cuenta corriente por renglón) y el remito
// interno de un comprobante de facturación (ImprimirRemitoInterno, reporte 519). Además el próximo
// número de una serie de formularios (GetNroComprobante).
//
// La crea solo la grabación de clsVentas; el remito interno es una palabra de la caja de comandos.
//
// Además lo que el módulo manda a otros: la rendición de una sucursal a la casa central (cuatro
// archivos separados por tabulaciones con los asientos, el IVA, la cuenta corriente y los costos,
// clsVentasRendicion.cpp), el archivo de ventas de chatarra (clsVentasChatarra.cpp) y el asiento de
// los comprobantes de facturación de la sección lácteos (clsVentasLacteos.cpp).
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

    // ---- rendición de la sucursal
    /// Escribe en "C:\Cierre\" los archivos de la rendición del día (AsientosVta, IVAVta, CtaCteVta
    /// y, con InstVentasCombustible, AsientosFabricaVTA + ddmmyyyy + ".txt") con los asientos de la
    /// sección de `AsientoVentas` posteriores a él y al cierre de balance, y sube `AsientoVentas` al
    /// último asiento escrito. Sin asientos nuevos lo avisa y no escribe nada. false si el usuario
    /// canceló (no quedó ningún archivo nuevo).
    bool ExportarRendicion();
    /// Lee la rendición del día `dteFecha` de la carpeta de la instalación, en una transacción: los
    /// asientos con identidades nuevas (los costos las siguen), la cuenta corriente y el IVA. true si
    /// quedó grabada; false si ya estaba importada (lo avisa) o se canceló. Un archivo mal formado es
    /// un error que nombra el archivo y la línea, y no graba nada.
    bool ImportarRendicion(const QDate& dteFecha);
    /// Carpeta de la que ImportarRendicion lee la rendición de ese día (ya local).
    static QString CarpetaRendicion(const QDate& dteFecha);

    // ---- archivo de ventas de chatarra
    /// Escribe "c:\CHATARRA.TXT": un registro de ancho fijo por renglón de los comprobantes de
    /// facturación emitidos en el período, sin los anulados; vacío si no hay ninguno. false si se
    /// canceló (el archivo quedó como estaba).
    bool ExportarChatarra(const QDate& dteDesde, const QDate& dtehasta);

    // ---- asientos de la sección lácteos (comprobantes de facturación)
    /// Carga el comprobante de facturación (encabezado, totales y renglones) para GrabarAsiento;
    /// false si no existe.
    bool CargarComprobanteFac(const QString& tipo, const QString& letra, qint64 sucursal, qint64 numero);
    /// Asienta el comprobante cargado en la sección 82 (ventas FC, ND, NC; provisiones PS, PE) y
    /// anota el asiento en su encabezado. true y el número en `NroAsiento` si quedó grabado.
    bool GrabarAsiento(qint64& NroAsiento);
    /// Asienta las provisiones internas de salida de lácteos todavía sin asiento (una transacción por
    /// comprobante). Devuelve cuántas quedaron asentadas.
    int Carga_Contabilidad();
    /// La cuenta contable que representa la cuenta interna `ctacte`; 0 si no representa ninguna.
    qint64 ObtenerCuenta(qint64 ctacte);

    // ---- facturas adeudadas y detalle de vencimientos (clsVentasAdeudadas.cpp)
    /// Las partes con comprobantes sin pagar al corte `dtehasta` (fechados ese día o antes, sin fecha
    /// de pago o pagados después): cuenta, nombre, cantidad e importe. Antes preguntan la cantidad
    /// mínima de comprobantes (un texto que no es un entero = sin mínimo; cancelada no imprime nada).
    /// Sin filas: "No existen datos". Teléfonos (580, una fila por línea con su estado), servicios
    /// sociales (580), libros (594, servicio 11), equipos celulares (594, servicio 7), útiles (594,
    /// servicio 17) y deudores varios (594, servicio 5; sin fecha de pago, cuenta la fecha de la
    /// aplicación que lo canceló).
    void ImprimirFCadeudadas(const QDate& dtehasta);
    void ImprimirFCadeudadasSS(const QDate& dtehasta);
    void ImprimirFCadeudadasLibros(const QDate& dtehasta);
    void ImprimirFCadeudadasEqCel(const QDate& dtehasta);
    void ImprimirFCadeudadasUtiles(const QDate& dtehasta);
    void ImprimirFCadeudadasDsVs(const QDate& dtehasta);
    /// Los renglones de cuenta corriente que vencen desde `dteDesde` cuyo asiento es de la sección
    /// `intSeccion` (el prefijo del asiento por PrefijosSecciones); con `dteVto` distinta de
    /// 01/01/1900, solo los que vencen ese día. Reporte 245 por vencimiento; sin filas, "No hay
    /// registros para mostrar".
    void getDetalleVencimientos(const QDate& dteDesde, int intSeccion, const QDate& dteVto);

protected:
    QString Clase() const override { return QStringLiteral("clsVentasImpresion"); }

private:
    // El comprobante de facturación cargado (CargarComprobanteFac).
    Recordset cabFac_, totFac_, detFac_;
};
