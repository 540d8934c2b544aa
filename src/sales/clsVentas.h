#pragma once
// clsVentas: la carga de los comprobantes de ventas del módulo anterior (estación de servicio,
// cereales y provisiones internas) sobre sus propias tablas: abrir un comprobante, cargar sus
// renglones y totales, numerarlo, grabarlo (con su impresión, su stock, su asiento y, en cereales,
// su cuenta corriente y su IVA) y anularlo. Ninguna pantalla la crea: la maneja quien carga ventas.
//
//   clsVentas v;
//   v.Inicializar();
//   v.Campos("ClienteId", cliente);  v.Campos("ctacte", true);
//   v.GetRenglon(1);  v.CamposR("Numero", 1);  v.CamposR("ArticuloId", gasoil);
//   v.CamposR("Cantidad", 40);  v.CamposR("Precio", 1000);  v.CamposR("PjeIVAInscripto", 21);
//   v.BorrarMontos();  v.CalcularImporte(1);
//   v.grabar(1, 1, false);             // condición de IVA del comprador, tipo, comprador ocasional
//
// Tipos: 1 factura, 2 nota de débito, 3 nota de crédito ("A" o "B" por la condición de IVA),
// 99 provisión interna y 98 su devolución (letra "I"). Con InstVentasCtaCtePorRenglon el tipo se
// guarda recodificado (1 como 10, 2 como 20, 3 como 30, 5 como 110, 7 como 130).
//
// La grabación (grabar) en dos transacciones, cada una entera o ausente:
//   1. número y contador (Sistema().TomarNumero, con la fila de parámetros bloqueada), encabezado,
//      renglones, sus textos y, con InstVentasCtaCtePorRenglon, la cuenta corriente de cada renglón;
//   -  la impresión y sus preguntas ("Se cancelo el comprobante?", "Graba de todas maneras?"),
//      siempre fuera de toda transacción;
//   2. stock, asiento (sección 57 con InstVentasCombustible, en la base de contabilidad; 90 en las
//      demás), la cuenta corriente y el IVA de cereales y el NroAsiento del encabezado. Un
//      comprobante de un período cerrado se graba sin asiento.
#include "sales/RegistroVentas.h"
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

class clsVentasImpresion;

class clsVentas : public RegistroVentas {
public:
    clsVentas() = default;

    /// true cuando el comprobante queda grabado (también sin renglones: no se escribe nada); false
    /// cuando se canceló o descartó en la impresión.
    bool grabar(int intCondicionIVA, int intTipoComprobante, bool blnClienteOcacional);
    /// Abre un comprobante nuevo: fecha y vencimiento de hoy, el usuario, número provisorio (el
    /// mayor de los suspendidos más uno), tipo 1, montos en 0, renglones vacíos.
    void Inicializar();
    /// Suma el renglón a los totales del encabezado y devuelve su neto después de los dos descuentos.
    Importe CalcularImporte(int intRow);
    /// Montos del encabezado en 0 (el porcentaje de descuento general queda si ya tenía uno).
    void BorrarMontos();
    /// Elige letra y número (contador de la letra + 1) y los pone en el encabezado con el tipo y el
    /// punto de venta; no graba ni avanza el contador.
    qint64 GetNroComprobante(int intCondicionIVA, int intTipoComprobante);
    /// Cantidad de renglones (0 sin renglones abiertos).
    int GetNroRenglones();
    /// Precio unitario del renglón con su descuento y sus impuestos.
    Importe GetPrecioUnitario(int intReglon);
    /// Contabiliza el comprobante en memoria; NroAsiento recibe el número (también en el encabezado).
    /// Una falla se informa y devuelve false.
    bool GrabarAsiento(qint64& NroAsiento);
    /// Contabiliza los comprobantes del día que no tienen asiento, en una transacción (todos o
    /// ninguno). Devuelve cuántos contabilizó; -1 si falló (la falla se informa).
    int GenerarConta(const QDate& dteDia);
    /// Primer y último día de los comprobantes sin integrar; false si no hay ninguno.
    bool GetFechaIntegracion(QDate& dtp1, QDate& dtp2);
    /// Carga el comprobante de esa letra, punto de venta, número y tipo; false si no existe.
    bool BuscarComprobante(const QString& strLetra, int intSucursal, qint64 lngNro, int inttipo);
    /// Graba un comprobante anulado para un número salteado (con la fecha del anterior de la serie).
    void GrabarAnulado(const QString& strLetra, int intSucursal, qint64 lngNro);
    /// Anula el comprobante en memoria: montos y renglones en 0, stock devuelto, asiento en 0.
    void ActualizarAnulado();
    /// Renumera un comprobante sin integrar y cambia el concepto de su asiento; true si lo hizo.
    bool ActualizarFac(qint64 lngNro, const QString& strLetra, qint64 lngsucursal, bool blnCtaCte);
    /// Reparte entre los precios de los renglones la diferencia con el total dado y graba; false
    /// (informado) si no pudo.
    bool Recalcular(const Importe& sngMonto, qint64 lngVentaId);
    /// Comprobante cargado por su importe: total = gravado + IVA y la cantidad del primer renglón.
    void CalcularImporteManual();

    // ---- listados (solo leen; los comprobantes suspendidos no salen donde se dice)
    /// Renglones de los comprobantes del período (sin suspendidos), por fecha y artículo o por fecha
    /// y número. Con las dos fechas iguales el período llega al comienzo del día siguiente.
    Recordset GetVentasPorFecha(const QDate& dteDesde, const QDate& dtehasta, bool blnArticulo);
    /// Comprobantes del período (sin suspendidos), de un cliente y un tipo (0 = todos).
    Recordset GetVentasRegistros(const QDate& dteDesde, const QDate& dtehasta, qint64 IdCliente, int idTipoC);
    /// Las últimas 50 compras del cliente (renglones), de la más nueva a la más vieja.
    Recordset GetSeguimiento(qint64 lngClienteid);
    /// Los 100 artículos más vendidos desde ese día (cantidad e importe).
    Recordset GetRanquin(const QDateTime& dteFechaDesde);
    /// Renglones de los comprobantes con la cobranza pendiente (la nota de débito, tipo 2, resta).
    Recordset GetFacturasPendientes();
    /// Resumen de un día (91 sin las provisiones internas con `blnFinanciero`; si no 92): la nota de
    /// crédito resta. Se muestra aunque no haya comprobantes. Una falla se informa.
    void GetResumenVentas(const QDate& DteFecha, bool blnFinanciero);
    /// Ventas (hasta el día siguiente al último) y compras (hasta el último) de un artículo (0 =
    /// todos), en el 94. Una falla se informa.
    void GetResumenCompraVentas(const QDate& dteFechaDesde, const QDate& dteFechaHasta, qint64 lngArticuloId);
    /// Ventas de cereales renglón por renglón (25): artículo (0 = todos), condición (1 cuenta
    /// corriente, 2 contado, otra todas) y rango de números de cuenta (0 y 0 = todos).
    void GetVentasCereal(const QDate& dteDesde, const QDate& dtehasta, qint64 lngArticuloId, int intCondicion, qint64 lngClienteDesde,
                         qint64 lngClienteHasta);
    /// Los totales por condición y artículo de las mismas ventas (condición 3: por artículo).
    Recordset GetVentasCerealTotales(const QDate& dteDesde, const QDate& dtehasta, qint64 lngArticuloId, int intCondicion,
                                     qint64 lngClienteDesde, qint64 lngClienteHasta);
    /// Totales por comprador de las ventas de cereales (29), asociados primero.
    void GetVentasCerealRetornos(const QDate& dteDesde, const QDate& dtehasta);

    // ---- reglas que usan también las pruebas y las palabras
    /// Prefijo del concepto del asiento por tipo e instalación ("FAC.COMB.", "PROV.INTERNA ", ...).
    static QString PrefijoConcepto(int tipo);
    /// Concepto del asiento: prefijo, letra, punto de venta, "-" y número ("FAC.COMB.A29-1532").
    static QString Concepto(int tipo, const QString& letra, qint64 sucursal, qint64 nro);
    /// ¿El tipo devuelve stock al grabarse (y lo vuelve a sacar al anularse)?
    static bool DevuelveStock(int tipo);
    /// Columna del contador de la letra ("VentasNroFacA", "VentasNroFacB", "VentasNroProvInt").
    static QString ContadorDeLetra(const QString& letra);
    /// Sección que numera los asientos del módulo ("57" o "90").
    static QString SeccionAsientos();

protected:
    QString Clase() const override { return QStringLiteral("clsVentas"); }

private:
    /// Lo que el asiento lee de otras tablas: la cuenta del primer renglón y la letra fiscal del comprador.
    struct CuentasAsiento {
        qint64 primera = 0;
        QString letraFiscal = QStringLiteral("F");
    };
    struct RenglonAsiento {
        qint64 articuloId = 0;
        Importe cantidad, precio, pjeIva;
        qint64 cuenta = 0;   // 0: la lee la contabilidad de Articulos
    };
    /// El asiento del comprobante (encabezado en la fila actual de `cab`) en la transacción abierta;
    /// lanza la falla. Devuelve el número.
    static qint64 Asentar(Recordset& cab, const std::vector<RenglonAsiento>& ren, const CuentasAsiento& c);
    /// Las cuentas del encabezado actual (de las columnas CtaCategoria, LetraFiscalCliente y
    /// CtaSeccion si la consulta las trajo; si no, las lee).
    static CuentasAsiento CuentasDe(Recordset& cab);
    static std::vector<RenglonAsiento> RenglonesAsiento(Recordset& ren);
    /// Base de la transacción del asiento: la de contabilidad con InstVentasCombustible (si es otra),
    /// si no la de la empresa (vacía).
    static QString BaseAsiento();
    /// Una tabla de la empresa nombrada desde la transacción abierta (calificada si es de otra base).
    static QString T(const QString& tabla);
    /// ¿Se contabiliza al grabar? (Con InstVentasCtaCtePorRenglon o InstVentasSinAsiento, no.)
    static bool ConAsiento();
    /// Asienta el comprobante en memoria si su fecha está abierta y hay contabilidad; 0 si no.
    qint64 AsentarSiAbierto();
    /// Stock de los renglones: sale (signo 1) o vuelve (-1) según el tipo.
    void MoverStock(int signo);
    /// Montos y renglones en 0; con `devolverStock`, el stock vuelve. En la transacción abierta.
    void AnularEnTransaccion(bool devolverStock);
    /// La cuenta corriente y el IVA de cereales, en la transacción abierta.
    void CtaCteIvaCereal();
    /// La cuenta corriente de cada renglón (InstVentasCtaCtePorRenglon), en la transacción abierta.
    void CtaCtePorRenglon();
    void Releer(qint64 ventaId);
    /// Número, encabezado, renglones y textos (transacción 1). Devuelve el VentaId.
    qint64 GrabarComprobante(int intCondicionIVA, int intTipoComprobante);
    /// Stock, asiento, cereales y NroAsiento (transacción 2).
    void GrabarMovimientos();
    /// Anulado al cancelar la impresión: asiento en 0 y el comprobante vacío, sin tocar stock.
    void GrabarCancelado();
    /// Borra el comprobante descartado y devuelve el número si el contador todavía lo tiene.
    void Descartar();

    Recordset rsT_;            // consultas de trabajo (numeración)
    bool tomoNumero_ = false;  // el contador de la letra avanzó con este comprobante
};
