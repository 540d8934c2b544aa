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
#include "platform/ArchivoSeparado.h"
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
    /// canceló (no quedó ningún archivo nuevo). Los campos que no llegan tal cual (un tabulador, un
    /// salto de línea, un carácter fuera de la página del archivo) quedan en `cambiosRendicion`.
    bool ExportarRendicion();
    ArchivoSeparado::Cambios cambiosRendicion;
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
    /// La cuenta contable que representa la cuenta interna `ctacte`; 0 si no es una cuenta interna.
    /// Una cuenta interna cuyo código no está en el plan lanza el error (la carga se detiene ahí).
    qint64 ObtenerCuenta(qint64 ctacte);

    // ---- consultas de comprobantes, salida de productos, cobranza y notas de crédito
    // (clsVentasConsultas.cpp: solo leen, todo valor ligado; las lecturas largas en la ventana de
    // progreso, y "Cancelar" no imprime nada)
    /// Los renglones de los comprobantes de facturación del período con sus filtros (0 = ninguno):
    /// la lista (510) o, con `Nro`, un comprobante (512). `tipocomprobante` "0" a "8" (otro texto =
    /// todos); las notas de crédito restan; un comprobante anulado va con cantidad y kilos 0 y sus
    /// importes. `Filtro` 1 = cuentas menores que 6000 sin contado, 2 = desde 6000. `Valoriza` no
    /// cuenta. Sin filas: "No existen datos".
    void ConsultaComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, const QString& tipocomprobante,
                              qint64 Articulo, qint64 Cliente, bool blnDetallado, qint64 TipoId, qint64 Sucur, qint64 Nro, bool Valoriza,
                              int Filtro, bool SinIva, qint64 VendedorId);
    /// La salida de productos del período: agrupada por cuenta de ventas (760) o renglón por renglón
    /// de las facturas (418); `LngDesde`/`LngHasta` el rango de cuentas (desde 0 = todas), `strzona`
    /// el rótulo de la zona.
    void GetSalidaProductos(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta, const QString& strzona,
                            bool agrupado);
    /// Las facturas en cuenta corriente del punto de venta de la cobranza (4211), letra A y letra B
    /// con su rango de números cada una (los dos mayores que 0, si no todos); `strVendedorid` la
    /// lista de vendedores de los clientes ("(1,4)"; vacía = todos).
    void GetResumenCobranza(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesdeA, qint64 LngHastaA, qint64 LngDesdeB,
                            qint64 LngHastaB, const QString& strzona, const QString& strVendedorid);
    /// Lo mismo de los puntos de venta 33 y 39 juntos, todas las letras.
    void GetResumenCobranza_old(const QDate& dteDesde, const QDate& dtehasta, const QString& strzona, const QString& strVendedorid);
    /// Las notas de crédito del período por motivo (953): cantidad y total; con `Filtracli` también
    /// por vendedor ("SIN VENDEDOR"). Vendedor y motivo mayores que 0 filtran.
    void GetResumenNC(const QDate& dteDesde, const QDate& dtehasta, qint64 VendedorId, qint64 MotivoId, bool Filtracli);
    // ---- demanda de los artículos, ventas a futuro y carga del camión (clsVentasDemanda.cpp)
    /// Pedidos contra facturado de un período por artículo (593): lo pedido (PD, la cantidad
    /// original si la tiene) y lo facturado (FC), sin anulados, de los artículos con pedidos; por
    /// sección, línea, artículo (ArticuloFacId) y cliente (ClienteId), 0 = todos. `Rubroid` no se usa.
    /// Sin filas: "No existen datos".
    void ComparaDemanda(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, qint64 Rubroid, qint64 Articulo,
                        qint64 Cliente);
    /// Envíos a la vinoteca contra sus ventas por mes (196): los remitos al cliente de la vinoteca a
    /// precio base (RE resta, RS suma), las ventas del mes en la cuenta de la vinoteca (haber menos
    /// debe del diario, más los de la segunda base de la empresa divididos por el divisor) y el
    /// porcentaje de lo vendido sobre lo enviado. Valores de la opción InstDemandaVinoteca.
    void ComparaDemandaVinoteca(const QDate& dteDesde, const QDate& dtehasta);
    /// La demanda promedio mensual (DemandaPromedio) de cada artículo de código menor que 999000: lo
    /// pedido en los últimos 365 días hasta hoy dividido por 12, redondeado a unidades (0 sin
    /// pedidos), en una transacción bajo la ventana de progreso. true y "Proceso Realizado" si quedó
    /// grabada; false si se canceló (no cambió nada).
    bool calculademanda();
    /// Las facturas emitidas hasta `dteDesde` que vencen el `dtehasta` o después, renglón por renglón
    /// (597), de una sección (0 = todas), línea, artículo y cliente. Los demás argumentos no se usan.
    void ConsultaVentasFuturo(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, const QString& tipocomprobante,
                              qint64 Articulo, qint64 Cliente, bool blnDetallado, int TipoId, int Sucur, qint64 Nro, bool Valoriza, int Filtro);
    /// Lo pedido por artículo para cargar el camión (4201): cantidad y kilos de los renglones de los
    /// pedidos controlados y no anulados del período, de los números `LngDesde` a `LngHasta` (0 =
    /// todos) y de los clientes de los vendedores de la lista `strVendedorid` ("(1,2)"; vacía = todos).
    /// `strzona` es el texto del encabezado.
    void GetResumenCamion(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta, const QString& strzona,
                          const QString& strVendedorid);
    // ---- estadísticas y ranquin de ventas (comprobantes de facturación; clsVentasEstadisticas.cpp)
    // Leen las facturas y notas del período (sin las anuladas). Vendedor 99 = todos; línea, artículo
    // o cliente 0 = sin filtro. La zona es el número de una zona de `Rangos` (sus tramos de cuentas;
    // 0 = todas) salvo donde se dice que es una sección. Los impresos sin filas lo avisan ("No hay
    // registros para mostrar") y no imprimen nada; con filas muestran la vista previa.

    /// Renglón por renglón de las facturas y notas de crédito de los artículos de la sección 2 (422),
    /// con las notas de valor y el total general de cada línea. `strTitulo` es el vendedor con 99.
    void EstadisticaVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid, qint64 lngClienteid,
                           qint64 lngZona, int intlocalizacion, const QString& strTitulo);
    /// Una fila por línea de artículos de la sección 2: hormas, kilos, venta neta y precio promedio.
    Recordset ResumenEstadistica(const QDate& dteDesde, const QDate& dtehasta, qint64 lngZona, qint64 lngVendedorId, qint64 lngClienteid,
                                 qint64 intLineaArtId);
    /// Ranquin de clientes (180) por kilos (1), importe (2) o precio promedio (3); otro orden = 1.
    /// Sin `InstRanquingPorPeso` la zona es la sección del cliente (0 = todas).
    void RanquingVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid, qint64 lngArticuloId,
                        qint64 lngClienteid, qint64 lngZona, int intlocalizacion, const QString& strTitulo, int intOrden);
    /// Ranquin de productos (182); el orden 5 agrupa por sección. Sin `InstRanquingPorPeso` la zona es
    /// la sección del comprobante (la del artículo con `InstSeccionDelArticulo`; 0 = todas).
    void RanquingVentasProducto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid, qint64 lngArticuloId,
                                qint64 lngClienteid, qint64 lngZona, int intlocalizacion, const QString& strTitulo, int intOrden);
    /// Los artículos de la sección 4 de una línea (0 = todas) repartidos en las doce zonas de
    /// `ZonasEstadistica`, con las notas de valor y los costos de cada línea prorrateados (438).
    void ResumenEstadisticaZonas(const QDate& dteDesde, const QDate& dtehasta, qint64 intLineaArtId);
    /// Las filas que imprime ResumenEstadisticaZonas (vacío si no hay ventas).
    Recordset ResumenZonas(const QDate& dteDesde, const QDate& dtehasta, qint64 intLineaArtId);
    /// Una consulta de las estadísticas (texto y valores ligados) con, en los ranquin, los datos del
    /// encabezado de 180 y 182 ("alta" y el rótulo del orden).
    struct Ranquin {
        QString sql;
        QVariantList valores;
        int alta = 0;
        QString orden;
    };
    static Ranquin ConsultaRanquingVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                          qint64 lngArticuloId, qint64 lngZona, int intOrden);
    static Ranquin ConsultaRanquingProducto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                            qint64 lngClienteid, qint64 lngZona, int intOrden);
    /// La consulta de EstadisticaVentas.
    static Ranquin ConsultaEstadisticaVentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngVendedorId, qint64 lngLineaid,
                                             qint64 lngClienteid, qint64 lngZona, const QString& strTitulo);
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
