#pragma once
// clsCtaCte: la clase de las cuentas corrientes (tabla CtaCte): las lecturas que muestran la ventana
// "Cuenta Corriente", los resúmenes, los saldos y las conciliaciones, y las rutinas que corrigen a
// mano las filas de un asiento. Todos los miembros están en
// este archivo, en una sección por archivo de implementación (clsCtaCte<Asunto>.cpp); los que
// siguen agregan su sección y su archivo. Las reglas de lectura comunes (saldo inicial, ventana del
// período, filtros, dólares, fila vacía, orden, base compañera) son las de basLecturasCtaCte: todo
// resumen nuevo se arma con ellas.
//
// El objeto no guarda más que su última consulta (strSQL, valoresSQL) y la fila que cargan GetByKey
// y GetByKey1. Cada lectura corre en una conexión propia y devuelve un recordset desconectado de
// solo lectura (o uno armado en memoria donde se dice). Una falla sube con el nombre del miembro en el
// origen ("clsCtaCte | .GetResumenCtaFecha"); una lista de cuentas mal escrita es el mensaje de
// negocio de basListaIds y no se lee ni imprime nada.
//
//   clsCtaCte cc;
//   const Importe saldo = cc.getSaldoCC(nroCtaCte, hoy);
//   Recordset rs = cc.GetResumenCtaFecha(perez, desde, hasta, 0, false, false, " 0", 0, false, false,
//                                        false, false, false, false, false);
//   const Importe inicial = Importe::Desde(rs.Valor("SaldoIni"));
#include "accounts/GrillaArreglo.h"
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

class Grilla;
class Progreso;

class clsCtaCte {
public:
    // ---- lecturas básicas (clsCtaCte.cpp)

    /// Saldo de una parte al día `dtehasta` inclusive (todas sus filas hasta ese día, venzan cuando
    /// venzan): la parte `Clienteid` si no es 0; si no, la de número de cuenta `lngClienteid`. Sin
    /// filas, 0.
    Importe getSaldoCC(qint64 lngClienteid, const QDate& dtehasta, qint64 Clienteid = 0);
    /// Saldos iniciales al día `dteDesde` por número de cuenta, en un recordset en memoria
    /// (CliCliente entero grande, Saldo importe) en orden de cuenta. Las cuentas, por el primer caso
    /// que corresponde: las dos primeras no 0, el rango; `lngclteId`, esa cuenta; la lista
    /// `strSeleccion`; `lngClteId2`, la parte de ese ClienteId; `Tamberos`, las cuentas 1 a 10000;
    /// si no, todas. Sin filas: una fila con `lngclteId` y 0.
    Recordset getSaldoInicial(qint64 lngclteId, const QDate& dteDesde, qint64 lngClteId2, const QString& strSeleccion,
                              bool Tamberos);
    /// Carga la fila de CtaCte de ese id como fila actual (true si existe).
    bool GetByKey(qint64 lngId);
    /// Lo mismo, de la CtaCte de la base compañera.
    bool GetByKey1(qint64 lngId);
    /// Una columna de la fila actual (Null sin fila o sin esa columna).
    QVariant Campos(const QString& columna) const;
    /// Los pendientes (Cancelado 0) de una parte hasta `dtehasta`: Fecha, Detalle, L, Suc, Numero,
    /// Debe o Haber (lo abierto, en su lado), Importe (el importe con signo), Vencimiento, AVencer,
    /// ctacteid, TipoComprobanteId, SaldoIni (0), Cancelado.
    Recordset GetResumenCtaFP(qint64 lngClienteId1, const QDate& dtehasta);
    /// Los movimientos no cerrados de la cuenta anterior (MMOVIM) de la cuenta `lngclteId`, por fecha
    /// y comprobante: MOFECHA, MODETALLE, Comprobante, MOIMPORTEDEBE, MOIMPORTEHABER, MOFECHAVTO,
    /// Seleccion (0). GetResumen lee la base de cuentas corrientes (la de "DataBaseCtaCte");
    /// GetResumenSQL, la de la empresa.
    Recordset GetResumen(qint64 lngclteId);
    Recordset GetResumenSQL(qint64 lngclteId);

    // ---- resumen por fechas (clsCtaCteResumen.cpp)

    /// Los parámetros del resumen por fechas, con los nombres de siempre.
    struct PedidoResumen {
        qint64 lngClienteId1 = 0;          // la parte (ClienteId)
        QDate dteDesde, dtehasta;          // el período D..H
        qint64 lngClienteId2 = 0;          // no se usa
        bool blnVencido = false;           // solo lo vencido hasta H
        bool blnAVencer = false;           // solo lo que vence después de H; saldo inicial 0
        QString strFiltro = QStringLiteral(" 0");   // tipo de comprobante (" 0" = todos)
        int Seccion = 0;                   // 0 a 3, filtro por instalación
        bool vencimiento = false;          // orden por vencimiento
        bool Cancelados = false;           // cancelados primero
        bool Vencido = false, Avencer = false;   // ventana de optStatementDueDatePlacement
        bool carga = false;                // orden por fecha de carga
        bool blnDolar = false;             // en dólares
        bool blnNoCancelados = false;      // solo Cancelado = 0
        bool sinOrden = false;             // sin ORDER BY: quien lee ordena en memoria (OrdenEnMemoria)
        bool soloConsulta = false;         // arma la consulta (strSQL, valoresSQL) sin leerla: devuelve
                                           // un recordset sin abrir; quien la lee por partes la envuelve;
                                           // en sumasSQL, las mismas filas con solo lo que se suma
        QList<qint64> ids;                 // solo las filas de esos CtaCteId (las de un resumen ya leído
                                           // por sus claves), en lugar de la ventana del período
        std::optional<QVariant> saldoIni;  // el saldo inicial que ya dio una consulta igual (saldoIniResumen)
    };
    /// Con soloConsulta, el resumen común (en pesos, sin convenios, sin filtros de tipo, sección,
    /// cancelados ni vencimiento) toma el saldo inicial y las cifras de los totales guardados de la
    /// parte (Clientes.CtaCteFilas y CtaCteDiezmilesimos) menos las filas que quedan fuera, cuando esas
    /// son a lo sumo estas; si no, suma las filas como siempre. Negativo: nunca.
    static int FilasFueraDeTotales;
    /// El resumen de una parte en el período: una fila por fila de la cuenta mostrada, con el saldo
    /// inicial en cada una (SaldoIni). Columnas: Fecha, Detalle, L, Suc, Numero, Debe, Haber, Saldo
    /// (0), Vencimiento, AVencer, ctacteid, TipoComprobanteId, SaldoIni, Cancelado, FCtaCte (la fecha
    /// de carga; con optPaymentDateColumn, fpago). Con optAgreementAccounts además FEmision, Vto en
    /// lugar de Vencimiento, SaldoConv, Convenio y Garantia; optStatementDueDatePlacement y
    /// optStatementExporterMark tienen sus disposiciones. Sin filas: la fila 'SIN MOVIMIENTOS'.
    Recordset GetResumenCtaFecha(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteId2,
                                 bool blnVencido, bool blnAVencer, const QString& strFiltro, int Seccion, bool vencimiento,
                                 bool Cancelados, bool Vencido, bool Avencer, bool carga, bool blnDolar,
                                 bool blnNoCancelados);
    Recordset ResumenCtaFecha(const PedidoResumen& p);

    // ---- unificado y pendientes (clsCtaCteUnificado.cpp)

    /// El resumen de un número de cuenta en la base de la empresa y en la compañera, con un saldo
    /// inicial de las dos. Valen la cuenta, el período, el tipo y los órdenes `vencimiento`,
    /// `Cancelados` y `Carga`; los demás se aceptan y no cambian nada. Con optMarkCompanionRows las
    /// filas de la compañera llevan "*" después del detalle. Sin filas: la fila 'SIN MOVIMIENTOS'
    /// de la parte con ese número (ninguna si no hay).
    Recordset GetResumenCtaFechaUni(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta,
                                    qint64 lngClienteId2, bool blnVencido, bool blnAVencer, const QString& strFiltro,
                                    int Seccion, bool vencimiento, bool Cancelados, bool Vencido, bool Avencer, bool Carga,
                                    bool blnDolar);
    /// Los comprobantes de una parte (ClienteId) con lo que tienen abierto: Debe o Haber lo abierto en
    /// su lado, Importe lo abierto con signo; SaldoIni 0. Valen la parte, el período, el tipo,
    /// `blnDolar` (solo filas en otra moneda, en pesos), `blnNoCancelados` y los tres órdenes.
    Recordset GetResumenCtaCancela(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta,
                                   qint64 lngClienteId2, bool blnVencido, bool blnAVencer, const QString& strFiltro,
                                   int Seccion, bool vencimiento, bool Cancelados, bool Vencido, bool Avencer, bool Carga,
                                   bool blnDolar, bool blnNoCancelados);

    // ---- cheques de la cuenta (clsCtaCteCheques.cpp)
    //
    // Las partes, por su número de cuenta: las dos no 0, el rango; la primera, esa cuenta; si no, la
    // lista `strSeleccion`; si no, todas. Recibidos: los que entraron con un recibo; entregados: los
    // de terceros que salieron con una orden de pago y los propios que emitió una orden de pago.

    /// Imprime el reporte 169 (vista previa) de los cheques recibidos (`blnIngresos`) o entregados
    /// con número cuyo comprobante es del período (con `Rechazados`, solo los rechazados); nada si no
    /// hay ninguno. `email` son las direcciones que ofrece la vista previa. Devuelve 0.
    int GetChequesImpresion(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                            qint64 lngClienteId2, const QString& strSeleccion, bool Rechazados, const QString& email);
    /// Las filas del 169 (sin imprimir).
    Recordset FilasChequesImpresion(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                    qint64 lngClienteId2, const QString& strSeleccion, bool Rechazados);
    /// Los cheques recibidos o entregados con vencimiento cuyo comprobante es del período: Fecha_Op,
    /// Operacion, Banco, NroCheque, FVto, Importe, Dias (de `dtehasta` al vencimiento).
    Recordset GetCheques(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                         qint64 lngClienteId2, const QString& strSeleccion);
    /// Los cheques rechazados (estados 6 y 9) del período, uno por renglón de caja con su número:
    /// Fecha_Op, Operacion, Nombre (el banco), NroCheque, FVto, Importe, Estado ("RECHAZADO",
    /// "REPUESTO") y, última, MovCajaId (el comprobante de caja del renglón, que se reimprime).
    Recordset GetChequesDevueltos(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                  qint64 lngClienteId2, const QString& strSeleccion);
    /// Por cuenta, los cheques grabados hasta `dtehasta` que vencen después: CliCliente, Recibidos y
    /// Entregados, en un recordset en memoria en orden de cuenta.
    Recordset GetChequesSaldos(qint64 lngClienteId1, const QDate& dtehasta, qint64 lngClienteId2, const QString& strSeleccion);
    /// Imprime el reporte 169 de todos los cheques rechazados de las partes (sin período), cada uno con
    /// la nota de débito que lo cargó; nada si no hay ninguno. Devuelve 0.
    int GetChequesRechazadosImpresion(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                      qint64 lngClienteId2, const QString& strSeleccion);
    /// Las filas de ese 169 (sin imprimir).
    Recordset FilasChequesRechazados(qint64 lngClienteId1, const QDate& dtehasta, qint64 lngClienteId2,
                                     const QString& strSeleccion);

    // ---- resúmenes impresos (clsCtaCteResumenes.cpp)
    //
    // El resumen de cuenta impreso de una parte (150), de todas (156, con la ventana de progreso:
    // cancelar no imprime nada), para planilla de cálculo (194) o exportado en PDF para el envío
    // por correo (150). Una sola consulta agrupada: el saldo inicial de cada parte es una suma
    // agrupada unida a las filas; los valores van ligados. Las partes sin movimientos llevan su
    // fila 'SIN MOVIMIENTOS' solo cuando son todo el resultado.

    /// Los argumentos del resumen impreso, con los nombres de siempre.
    struct PedidoImpreso {
        qint64 lngClienteid = 0;           // ClienteId; 0 = todas las partes
        QDate dteDesde, dtehasta;
        bool blnpendiente = false;         // solo Cancelado = 0
        QString strFiltro = QStringLiteral(" 0");
        Importe sngSaldoAnterior;          // va en SaldoAnt
        int categoriaid = 999;             // 999 = todas
        int Seccion = 0;
        bool vencimiento = false, Cancelado = false, Tamberos = false, Vencido = false, Avencer = false;
        double sngInteres = 0;             // % mensual; al volver, el diario
        bool Carga = false, blnDolar = false, blnNoCancelado = false;
        Importe sngpen;                    // va en pend
        bool Excel = false;
        int Vendedorid = 0;                // Clientes.SeccionId
        bool blnAplicacion = false;
        QDate dtedesdeA, dtehastaA;
        QString email;
        bool blnEnviar = false;            // exportar el 150 en PDF (envío por correo)
        QString textoInteres;              // "Importe Interes" de la ventana (FLDINTeres)
        // El resumen por números de cuenta (getResumenCtaImpresoDH): sin dólares ni fecha de carga
        // mostrada, sin CTACTEID ni pend; las partes sin movimientos con saldo inicial llevan su fila
        // 'SIN MOVIMIENTOS' entre las demás.
        bool porCuentas = false;
        qint64 lngcliente1id = 0;          // no 0: las cuentas de lngClienteid a esta (si no, la parte
                                           // ClienteId lngClienteid si no es 0)
        QString strSeleccion;              // y, si no está vacía, las cuentas de esta lista
    };
    /// Las filas del resumen impreso (sin imprimir): Clienteid, NroCtaCte, Cliente, Calle, NroCalle,
    /// Localidad, CUIT, IngBrutosNro, AFIPResponsable, Fecha, Comprobante, TipoComprobanteId,
    /// Articulo, Debe, Haber, fvto, SaldoAnt, dteHasta, dtedesde, Categoria, Seccion, CTACTEID,
    /// SaldoIni, Cancelado, Interes, fcarga, pend, cance. Con optOpenHistoryStatement y todas las
    /// partes, lo abierto de cada una (ver RehacerHistoriaAbierta).
    Recordset FilasResumenImpreso(PedidoImpreso& p);
    /// Imprime (o exporta) el resumen; devuelve si se mostró o escribió algo. Sin filas: "No hay
    /// registros para mostrar" (nada al exportar).
    bool ResumenImpreso(PedidoImpreso& p);
    void getResumenCtaImpreso(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                              const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid, int Seccion,
                              bool vencimiento, bool Cancelado, bool Tamberos, bool Vencido, bool Avencer, double& sngInteres,
                              bool Carga, bool blnDolar, bool blnNoCancelado, const Importe& sngpen, bool Excel,
                              int Vendedorid, bool blnAplicacion, const QDate& dtedesdeA, const QDate& dtehastaA,
                              const QString& email, bool blnEnviar);
    /// El archivo del resumen exportado de una cuenta: <datos>/ExportarPDF/<cuenta>_<mes anterior a
    /// `hoy`><año>.pdf ("1234_marzo2025.pdf" en abril de 2025).
    static QString ArchivoResumenPDF(qint64 nroCtaCte, const QDate& hoy);
    /// Lo abierto de cada parte: de cada cuenta (filas en orden de cuenta) quedan las filas después
    /// de la última en que la suma de Debe - Haber llega a 0 (ninguna si es la última; todas si
    /// nunca llega), en un recordset en memoria ordenado por Cliente, con SaldoAnt y SaldoIni 0.
    static Recordset RehacerHistoriaAbierta(Recordset rs);
    /// El resumen de una parte con los remitos vistos como facturas (optStatementInvoicedView, solo
    /// pendientes), sobre las filas de FilasResumenImpreso: cada remito (tipo 99) facturado da una
    /// fila "FACTURA" (tipo 10) por factura, una sola vez aunque varios renglones o remitos la
    /// nombren; un remito facturado a otra parte, o cuyos renglones no nombran factura, no sale; uno
    /// cuya primera referencia no es de factura sale como está. Cada recibo (tipo 2) del período sale
    /// una vez, como tipo 10, con lo que cancelaron sus líneas de aplicación (de las facturas de sus
    /// remitos, lo facturado menos el saldo de la línea), o sin líneas con su haber por la proporción
    /// facturada del período (a enteros); los anteriores al período y las demás filas pasan como
    /// están. Campos: clienteid, nroctacte, cliente, calle, nrocalle, localidad, cuit, IngBrutosNro,
    /// AFIPResponsable, Fecha, FVto, Debe, Haber, SandoIni, saldoant, dtehasta, dteDesde, Categoria,
    /// Seccion, SaldoIni, Cancelado, TipoComprobanteId, Articulo, Comprobante, Cance. No graba nada.
    Recordset FilasReporteCambiado(Recordset rs);
    /// Vista previa del 150 con esas filas (con un servidor de reportes propio, sin encabezado).
    QVariant ReporteCambiado(Recordset& rs);
    /// Los importes del período por detalle (o nombre del tipo): Detalle, Importe (con signo). Sin
    /// filas, una con '' y 0. Es el proveedor del subreporte 161 de los resúmenes 150 y 156.
    Recordset getResumenTipoComprobante(qint64 Clienteid, const QDate& dteDesde, const QDate& dtehasta, int Seccion);
    /// El resumen impreso de un rango o una lista de números de cuenta (ver PedidoImpreso::porCuentas):
    /// vista previa del 150 para una parte (o con optStatementDueDatePlacement), si no del 156.
    bool getResumenCtaImpresoDH(qint64 lngClienteid, qint64 lngcliente1id, const QDate& dteDesde, const QDate& dtehasta,
                                bool blnpendiente, const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid,
                                int Seccion, bool vencimiento, bool Cancelado, bool Tamberos, bool Vencido, bool Avencer,
                                double& sngInteres, bool Carga, const QString& strSeleccion);
    /// El resumen unificado impreso (la empresa y la base compañera) de un número de cuenta: 194 con
    /// `Excel`, si no 150.
    bool getResumenCtaImpresoUni(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                 const QString& strFiltro, const Importe& sngSaldoAnterior, int categoriaid, int Seccion,
                                 bool vencimiento, bool Cancelado, bool Tamberos, bool Vencido, bool Avencer,
                                 double& sngInteres, bool Carga, bool blnDolar, bool Excel);
    /// El resumen en pesos y en dólares (199): Importe con signo, ImporteD (Importe / Cotizacion con
    /// signo si la cotización no es 0 ni 1, si no 0), SaldoIni y SaldoIniD.
    Recordset FilasResumenDolarPesos(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                                     const QString& strFiltro, bool vencimiento, bool Cancelado);
    bool getResumenDolarPesos(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta, bool blnpendiente,
                              const QString& strFiltro, bool vencimiento, bool Cancelado);
    /// El detalle de aplicación (197): cada comprobante del período seguido de los pagos que lo
    /// aplicaron, y los no aplicados (sin recibos ni órdenes de pago).
    Recordset FilasResumenAplicacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid);
    bool GetResumenAplicacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid);
    /// El resumen sobre la tabla de artículos CtaCte1 (150), saldo inicial de CtaCte99.
    bool GetResumenCtaFecha99(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta);
    /// Los comprobantes de canje a vencer (optAgreementAccounts): MONEDA, Nro, Vencimiento, Total;
    /// en otras instalaciones un recordset vacío.
    Recordset getResumenComprobanteCanje(qint64 Clienteid, const QDate& dteDesde, const QDate& dtehasta, int Seccion);
    /// Lo que la parte tiene a futuro (225, botón "..." de las cuentas de convenio): Tipo ("FC",
    /// "REC", "VF"), Suc, Nro, Fecha, Vto, Codigo, Articulo, Cantidad, Precio, Gravado, TotalLinea,
    /// Total, Alicuota, Remito; en orden de las tres primeras columnas.
    Recordset FilasFuturo(qint64 Clienteid, const QDate& dtehasta);
    /// El envío mensual de resúmenes por correo ("RESUMEN_EMAIL"; `prueba`: "RESUMEN_EMAIL_1", todo
    /// al destinatario de prueba de la instalación). Devuelve los mensajes enviados.
    int SendMail(bool prueba = false);

    // ---- corrección manual de un asiento (clsCtaCteArreglos.cpp)
    //
    // Las filas que un asiento dejó en el diario (Asientos), en las cuentas corrientes (CtaCte), en el
    // libro de IVA (IVA) y, con InstAsientosFabrica (= OpcionAsientosFabrica), en el reparto de
    // costos de fábrica (AsientosFabrica), en cuatro grillas crudas (GrillaArreglo): todas las
    // columnas de la tabla, en su orden, con su nombre como título; la columna 0 es el id. Las grillas
    // van siempre en ese orden: fgr1 diario, fgr2 cuenta corriente, fgr3 IVA, fgr4 fábrica.
    //
    // Ventana de fechas de un asiento elegido por número (`Actual`): 1 toma lo fechado desde
    // FIniBalance; cualquier otro valor, lo posterior a FCierreBalance (el IVA por DDJJ, lo demás por
    // Fecha; el reparto de fábrica, el de los renglones del diario posteriores a FCierreBalance).
    //
    // Grabar una grilla en su tabla (las dos grabaciones, las cuatro grillas), dentro de una sola
    // transacción para todo: cada fila se busca entre las filas de la selección por su id (columna
    // 0): la que está se actualiza, una fila con id 0 o vacío es un alta y una con un id que no está
    // en la selección no se graba. Cada celda con texto (sin contar los blancos) se escribe en la
    // columna de su título, ligada como valor de esa columna; una celda vacía deja el valor guardado.
    // La columna 0 no se escribe nunca. Una fila de la selección que ninguna fila de la grilla nombra
    // se borra. Una grilla sin columnas (sin cargar) no toca su tabla. Las filas de solo lectura no
    // se graban.
    //
    // Se rechaza todo (mensaje de negocio, nada grabado, las grillas como estaban):
    //  - un título que no es una columna de la tabla, o un texto que la columna no admite;
    //  - "El asiento no balancea" (origen "Asientos"): la suma de Debe - Haber de los renglones que
    //    quedan con el número del asiento, a centavos, no es 0; un renglón que pasa a otro número (o
    //    se agrega con otro) tiene que dejar cuadrado ese asiento del ejercicio abierto, y un renglón
    //    sin número no se graba;
    //  - una fecha escrita o cambiada en "FECHA" (diario y cuenta corriente), "FCARGA" (cuenta
    //    corriente e IVA) o "DDJJ" (IVA) hasta FCierreBalance (ese día incluido), o una del IVA
    //    anterior a FechaIVA (los mensajes de ControlarFechaMovimiento).
    //
    // Opciones que lee: InstAsientosFabrica (= OpcionAsientosFabrica) la cuarta grilla;
    // InstArreglosCorredor (= OpcionComprobantesCorredor) el comprobante de corretaje de un asiento 88.

    /// Carga las filas del asiento dentro de la ventana de fechas de `Actual`, por id. Anchos: las
    /// columnas 3 y 4 del diario 2000; los ids de la cuenta corriente, del IVA y de la fábrica y los
    /// Codigo1 a Codigo6 de la fábrica, ocultos. Sin InstAsientosFabrica la cuarta queda vacía.
    void getRegistrosAsiento(qint64 lngNroASiento, GrillaArreglo& fgr1, GrillaArreglo& fgr2, GrillaArreglo& fgr3,
                             GrillaArreglo& fgr4, int Actual);
    /// Carga las filas de un comprobante de caja (sin ventana de fechas) y guarda los ids para
    /// GrabarArreglosCaja: los renglones del diario de sus renglones de tesorería; su IVA (por
    /// MovCajaId); sus filas de cuenta corriente (una orden de pago o recibo: las del asiento con su
    /// día, tipo y número; una minuta: las de la identidad de su primer IVA o, si no hay, la suya); el
    /// reparto de fábrica de esos renglones. Lo que su grabación no va a escribir (lo anterior a
    /// FCierreBalance, o de otro asiento) queda de solo lectura. Una cuenta corriente, un IVA o un
    /// reparto sin filas quedan sin columnas (no se agregan filas que no se grabarían). Sin renglones,
    /// las cuatro vacías.
    void getRegistrosAsientoCaja(qint64 lngNroASiento, qint64 lngMovCajaId, GrillaArreglo& fgr1, GrillaArreglo& fgr2,
                                 GrillaArreglo& fgr3, GrillaArreglo& fgr4);
    /// Graba las grillas de un asiento elegido por número, sobre las filas de la ventana de fechas de
    /// `Actual`. Cada renglón de tesorería de un renglón guardado que queda toma su cuenta, Debe,
    /// Haber y parte (un renglón agregado no agrega renglón de tesorería; el de uno borrado queda).
    /// Con InstArreglosCorredor, un asiento que empieza con 88 corrige las líneas de su comprobante de
    /// corretaje (mismo asiento y día) en el orden de los renglones: cuenta, Debe, Haber y KILOS (los
    /// kilos al Debe o, si son 0, al Haber); los renglones que sobran agregan líneas.
    void GrabarArreglos(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                        const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, int Actual);
    /// Graba las grillas del comprobante de caja de la última getRegistrosAsientoCaja (otro
    /// comprobante es un mensaje): solo las filas que cargó, fechadas desde FCierreBalance (el IVA
    /// por FCarga). Cada renglón del diario que queda lleva su renglón de tesorería con su cuenta,
    /// Debe, Haber, kilos y parte; uno sin renglón de tesorería recibe uno nuevo cuyo Nro es su lugar
    /// entre los renglones del comprobante.
    void GrabarArreglosCaja(qint64 lngNroASiento, const GrillaArreglo& fgr1, const GrillaArreglo& fgr2,
                            const GrillaArreglo& fgr3, const GrillaArreglo& fgr4, qint64 movcajaid);

    /// Rechaza (mensaje de negocio) la fecha a la que se lleva un movimiento: hasta FCierreBalance,
    /// ese día incluido (es del ejercicio cerrado, como en la interfaz de asientos: la numeración
    /// no lo ve y un asiento de ese día repetiría el número siguiente), "No se puede ingresar este
    /// movimiento a un ejercicio ya cerrado"; con IVA (`conIva`), anterior a FechaIVA "No se puede
    /// modificar este movimiento porque la fecha de cierre de iva es superior" (el día del cierre
    /// del IVA se acepta).
    static void ControlarFechaMovimiento(const QDate& fecha, bool conIva);

    // ---- reimpresión del comprobante de una fila (clsCtaCteReimpresion.cpp)
    //
    // Una fila de CtaCte no guarda la clave del comprobante que la escribió: solo el asiento, el tipo,
    // la letra, el prefijo, el número, la fecha, la parte y el detalle que comparte con él. La
    // reimpresión busca el comprobante por esos datos en un orden fijo y lo imprime con la rutina de
    // su módulo; la primera búsqueda que encuentra algo decide (los casos de instalación imprimen lo
    // suyo y siguen con las búsquedas de respaldo). Si ninguna encuentra nada no imprime ni dice nada.
    // Cada búsqueda liga sus valores; las fechas se comparan por día.
    //
    //  1. Fila de caja (la sección del asiento, NroAsiento / 1000000, es la de CajaPrefijoAsiento o el
    //     valor de MinutaPrefijo, leídos de nuevo de Parametros): el MovCaja del tipo, prefijo, número
    //     y día (con renglones); el del primer IVA de ese tipo, prefijo, número y FCarga del día; el del
    //     asiento, la parte y la nota igual al detalle. Si no, el respaldo.
    //  2. Otras filas, por instalación: optReprintPaymentStub (secciones 10 a 21, 56 y 60) el talón de
    //     pago; optReprintEnergyBill (sección 20) la factura de energía (ImprimirEnergia) y (sección
    //     80) directo al respaldo; optReprintPhoneLiquidation (= OpcionLiquidacionTelefonos, sección
    //     50) la liquidación de teléfonos; después de cada uno, el respaldo.
    //  3. Si no: la primera CabFac del día, letra, prefijo, número y parte (sin mirar el tipo); la
    //     primera cabfacp de letra, prefijo, número, parte y tipo (tipcom_cp); el MovCaja del asiento,
    //     el día y la parte (con renglones); si no, el respaldo. Una CabFac se imprime: con
    //     optReprintInvoiceBySection (= FinancieraSecciones) electrónica en el formato 3 si tiene CAE,
    //     si no por su sección; si no, "PS"/"PE" como provisión interna, electrónica si el usuario
    //     factura en forma electrónica (su ítem 64 "S": el del usuario de la sección de la factura,
    //     la fila "SECCION_USER" de configuser con Estado = seccio_c, leído solo para esta decisión;
    //     sin esa fila, el del usuario que ingresó), si no la común.
    //  4. Respaldo: salvo optReprintNoBookSearch, el primer IVA del tipo, prefijo, número y parte:
    //     con MovCajaId imprime ese comprobante de caja, sin él sigue en el paso de corretaje; sin IVA,
    //     el MovCaja del asiento, el día, la parte y la nota; con optReprintPaymentStub y prefijo 40 o
    //     más, el del asiento, el día, el prefijo y el número. Corretaje (sección 88): sin un
    //     ComprobantesCorredor del asiento y el día, el MovCaja del asiento y el día (con renglones).
    //
    // Las rutinas de impresión de los otros módulos se buscan por nombre en RutinasImpresion(); una
    // que no está registrada muestra "La reimpresión de este comprobante todavía no está disponible"
    // y no imprime nada. Nombres y argumentos, en orden:
    //   "clsCajas.GetComprobante"               MovCajaId, con renglones (la registra la tesorería)
    //   "clsCajas.ImprimirRecibo"               MovCajaId: el recibo de la segunda tesorería
    //   "clsFacturador.Imprimir_Talon"          CtaCteId, Fecha (texto dd/MM/yyyy)
    //   "ClsLiquidacionTelefonos.ImprimirLiquidacion"  Letra, Prefijo, Nro, Nro
    //   "clsFacturador.Imprimir_Compras"        tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp,
    //                                           codcli_cp, cotiza_cp, Aprueba "0", retira "0", Iva false
    //   "clsFacturador.Imprimir_ProvInt"        tipooo_c, sucurs_c, numero_c, fecemi_c, true, 0, 0
    //   "clsFacturador.Imprimir_Facturas"       tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c,
    //                                           Cotiza_c, Iva 1, CUOTAS 0, true
    //   "clsFacturador.Imprimir_Facturas_Electronica"  tipooo_c, letraa_c, sucurs_c, numero_c, true, 0,
    //                                           formato (0, o 3 por sección)
    //   "clsFacturador.Imprimir_Financiera"     tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c,
    //                                           Cotiza_c, seccio_c
    // Y las que este módulo ofrece a los demás:
    //   "clsCtaCte.GetByKey"                    CtaCteId -> true si la fila existe
    //   "clsCtaCte.GetComprobante"              CtaCteId [, de la compañera] -> true si la fila
    //                                           existe (y reimprime su comprobante)

    /// Rutina de impresión registrada por nombre: recibe sus argumentos en orden.
    using RutinaImpresion = std::function<QVariant(const QVariantList& argumentos)>;
    static RegistroNombres<RutinaImpresion>& RutinasImpresion();
    /// Texto que se muestra cuando la rutina de impresión del comprobante no está registrada.
    static const QString ReimpresionNoDisponible;
    /// Reimprime el comprobante de la fila actual (cargada por GetByKey o GetByKey1; sin fila no
    /// hace nada). Una falla sube con "clsCtaCte | .GetComprobante".
    void GetComprobante();
    /// Las filas de la factura de energía de la fila `CtacteId` (la lectura de su suministro del mes
    /// de `DteFecha`): nroasiento, suministroid, nroctacte, cliente, direccion, direccion_sum,
    /// localidad, cuit, afipresponsable, nroFac, prefijo, tipocomprobanteid, LETRA, periodo ("MARZO/
    /// 2024"), periodo1, ruta, codigo, orden, medidorid, fvto, fecha, categoria, Categoriaid, importe,
    /// consumo, lecanterior, lecactual, consumominimo, fechalectura, fechalecturaanterior,
    /// KWHBonificados, coeficientem, KWHFact (los kWh facturables por el coeficiente: el mínimo de la
    /// categoría si se consumió menos, menos los bonificados, nunca negativos).
    Recordset FilasEnergia(qint64 CtacteId, const QDate& DteFecha);
    /// Imprime la factura de energía: "Imprime con membrete?" Sí el 551, No el 547 (vista previa); sin
    /// lectura del mes, "No se encuentran datos" y nada.
    void ImprimirEnergia(qint64 CtacteId, const QDate& DteFecha);

    // ---- resumen de lo abierto con los artículos de los remitos (clsCtaCteArticulos.cpp)
    //
    // Lo abierto de una parte (o de las partes de una categoría, `lngClienteid` 0) en la empresa y en
    // la base compañera (la de optCompanionDatabase, "durirodoriruv"): un remito (tipo 99) de las
    // dos bases va en una sola fila (Importe de la empresa, Importew de la compañera, Saldo y Pagos
    // de las dos), con los renglones de artículos de los remitos y de las facturas de la compañera
    // detrás de cada comprobante (el primero en la fila del comprobante, los demás en filas propias)
    // y las cobranzas (tipo 2) del período sumadas por parte y día ("COBRANZA"). Con `blnUni` también
    // lo cancelado desde `dteDesde` (salvo recibos). Una consulta por clase de lectura, nunca una por
    // fila. Columnas: Fecha, Detalle, Nro, Importe, Importew, Pagos, Saldo, Nroctacte, Cliente, calle,
    // NroCalle, localidad, cuit, ingbrutosnro, ctacteid, codigo, articulo, cantidad, kilos, precio,
    // preciow, preciot, TOTLIN, Detalle1, COBRANZA; en orden de cuenta, fecha, número, importe e
    // importe de la compañera.

    /// Las filas del resumen (sin imprimir).
    Recordset FilasResumenAplicacionArticulos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid, bool blnUni,
                                              int categoriaid);
    /// Vista previa del 188 ("fldFecha" ahora, "flddesde1" el comienzo y "fldfin1" el fin); sin filas
    /// "No se encontraron datos", salvo `todos` (la lista de saldos, que no avisa por cada parte).
    void GetResumenAplicacionArticulos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngClienteid, bool blnUni,
                                       int categoriaid, bool todos);

    // ---- comisiones de vendedores, cobradores y promotores (clsCtaCteComisiones*.cpp)
    //
    // Ninguna ventana las abre: quien llama pasa el vendedor (o la zona) y el período. Las tasas de una
    // tabla se leen una vez por listado (una consulta por tabla, buscadas en memoria) y las filas de
    // origen en una consulta por clase; los importes se redondean con las mitades al par. Los números
    // que comparan (vendedor, proveedor, artículo, zonas, secciones de asiento, cuentas) son valores de
    // la instalación (basComisiones). Sin filas no se imprime nada (salvo donde se dice). Una falla
    // sube con "clsCtaCte | .Miembro". La sección de asiento de una fila es NroAsiento / 1000000.
    // Con `progreso` (la ventana de progreso de quien llama) las lecturas corren bajo ella y se pueden
    // cortar con "Cancelar" (Err::Cancelado, sin imprimir ni grabar nada).
    //
    // Los listados de vendedores (clsCtaCteComisiones.cpp), filas del 164 (SECCION, CtaCte, Cliente,
    // Modetalle, Comprobante, MoFecha, Importe, Base, ComisionVta, ComisionCobranza, PJEVENTA,
    // PJECOBRANZA) con los encabezados FldInicio11, FldFIN11 ("dd-MM-yyyy"), FldFecImp, LBLZONA y
    // LBLVENDEDOR:
    //  - por omisión: las filas de los clientes del vendedor (Clientes.VendedorId) del período, tipo > 3,
    //    "LACTEOS", a las tasas del vendedor en fracción;
    //  - optCommissionByZone: los clientes de la zona del vendedor, fechadas en el período y que no
    //    vencen antes (o sin vencimiento), sin el IVA (/ 1.21), "ZONAS";
    //  - optCommissionOnInvoices: las facturas y notas de crédito del vendedor en la facturación, de
    //    contado al emitirse y en cuenta corriente cuando su fila está cancelada; tasa en porcentaje;
    //    LBLPJEVTA;
    //  - optCommissionAgroGrain: renglones de facturas por artículo (tasa objetivo para el proveedor de
    //    la instalación) y liquidaciones de granos, reporte 131; sin vendedor (rs al final), el
    //    vendedor de la instalación y las filas de agroquímicos de la sección de asiento 60.
    void GetConsultaComisiones(const QDate& dteDesde, const QDate& dtehasta, Recordset& rs, const QString& strzona,
                               Progreso* progreso = nullptr);
    /// Ventas (sección de asiento 50) del vendedor y cobranzas (sección 10) de la misma persona como
    /// cobrador, sumadas por comprobante; tasas en porcentaje; reporte 164. Sin filas, nada.
    void GetComisionesTaliven(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona,
                               Progreso* progreso = nullptr);
    /// Las filas de la zona (Seccionid de `rs`) con los renglones de sus facturas en la base central, a
    /// la tasa de la zona achicada por el precio cobrado sobre el de lista (debajo de 0.95). Columnas:
    /// SECCION (strzona), CtaCte, Cliente, Detalle, Comprobante, Fecha, Articulo, Importe, Base,
    /// ComisionVta, ComisionCobranza, PJEVENTA, PJECOBRANZA. No imprime.
    Recordset GetComisionesModificables(const QDate& dteDesde, const QDate& dtehasta, Recordset& rs, const QString& strzona,
                               Progreso* progreso = nullptr);

    // Comisiones por renglón con las tablas de tasas (clsCtaCteComisionesLineas.cpp), reporte 131 con
    // FldInicio11, FldFIN11, FldFecImp y LBLZONA. Un renglón sin tasa (sección 0, sin fila de tasa,
    // tasa 0, clase de cliente fuera de la tabla) tiene comisión 0. Columnas comunes: NroCtaCte,
    // Cliente, Comp ("FC-A-1-123"), Linea, tgravad (negativo en "NC"), LineaArtId, Comision.
    /// Renglones de las facturas del vendedor cobradas en el período: por recibo que no deja saldo, por
    /// aplicación sin recibo, o con percepción por cualquier aplicación; tasa comisionseccion.Pje de la
    /// sección de la línea y la lista del renglón.
    void GetComisionesFontivo(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona,
                               Progreso* progreso = nullptr);
    /// Renglones de las facturas de los clientes del vendedor canceladas por recibo en el período, más
    /// los comprobantes de la base compañera ("FRIGORIFICO"); tasa comisiones.Pje por línea (PjeW para
    /// la compañera). Filas iguales, una vez.
    void GetComisionesBrisadel(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona,
                               Progreso* progreso = nullptr);
    /// Renglones de las facturas del vendedor emitidas en el período; tasa por la clasificación de
    /// granos del cliente (Productor, Comercio, CtaDirecta).
    void GetComisionesLumerta(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona,
                               Progreso* progreso = nullptr);
    /// Renglones de los comprobantes de venta (FC, PS; PE y NC restan) del vendedor emitidos en el
    /// período; tasa por el rubro del cliente (Kiosco, autoservicio, supermercado).
    void GetComisionesNorvale(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona,
                               Progreso* progreso = nullptr);

    /// Totales de los promotores (clsCtaCteComisionesPromotores.cpp): por zona con facturas (tipo 10)
    /// del período, lo facturado (más los débitos de la cuenta de la instalación), lo cobrado de
    /// facturas del período y de anteriores (reporte 175); después las facturas cobradas (178).
    void getCobranzasParaComision(const QDate& dteDesde, const QDate& dtehasta, Progreso* progreso = nullptr);

    /// Liquidación de comisiones sobre lo aplicado (clsCtaCteComisionesLiquidacion.cpp): los renglones
    /// de las facturas alcanzados por las aplicaciones del período aún no liquidadas (empresa y base
    /// compañera), cada uno en lo que la aplicación cubre, a la tasa de su línea, del cliente o tipeada
    /// (reporte 184); con dos Sí, el cierre marca las aplicaciones y los renglones cubiertos y guarda
    /// lo que queda por liquidar, una transacción por comprobante. `Clienteid` 0 todos; `zonaid` 0
    /// todas, el de ZonaLineas las líneas de la cuenta CuentaLineas, otro esa zona. `lngPjeGasto`: el
    /// porcentaje de gastos que se descuenta de cada renglón.
    void GetComisionPelzano(const QDate& dteDesde, const QDate& dtehasta, qint64 Clienteid, qint64 zonaid,
                            const Importe& lngPjeGasto, Progreso* progreso = nullptr);

    // ---- cambios de una fila desde la ventana "Cuenta Corriente" (clsCtaCteCambios.cpp)
    //
    // Cada cambio es una sola sentencia ligada sobre CtaCte en una transacción propia (o en la
    // abierta); la fila se elige por su CtaCteId.

    /// Fecha de pago: con fecha FPago y Cancelado 1; sin ella, FPago Null y Cancelado 0.
    static void CambiarFechaPago(qint64 ctacteId, const std::optional<QDate>& fecha);
    /// Vencimiento (Fvto).
    static void CambiarVencimiento(qint64 ctacteId, const QDate& fecha);
    /// Cancelado 1 con FAplica = la fecha dada, o Cancelado 0 con FAplica 01/01/1900.
    static void CambiarCancelado(qint64 ctacteId, bool cancelado, const QDate& fechaAplica);
    /// Detalle (vacío = vacío; cortado al largo de la columna).
    static void CambiarDetalle(qint64 ctacteId, const QString& detalle);
    /// Marca de convenio.
    static void CambiarConvenio(qint64 ctacteId, bool convenio);
    /// Cotización de la fila.
    static void CambiarCotizacion(qint64 ctacteId, const Importe& cotizacion);
    /// Cotización de todas las filas del comprobante de la fila actual (mismo asiento, parte, número,
    /// prefijo, fecha y tipo); devuelve las filas cambiadas (0 sin fila actual).
    qint64 CambiarCotizacionComprobante(const Importe& cotizacion);
    /// Documento adjunto de la fila.
    static void CambiarDocumento(qint64 ctacteId, const QString& documento);

    // ---- lecturas de la ventana "Cuenta Corriente" (clsCtaCteVentana.cpp)

    /// Las aplicaciones de la cuenta en el período: las filas de la parte que alguna aplicación no
    /// anulada de su número de cuenta aplica (CtaCteid, 1, Fecha, Detalle, Nro, Debe, Haber, FVto,
    /// Saldo) y los comprobantes de caja del período de esas aplicaciones, un renglón por renglón de
    /// la aplicación (Monumero, 2, ...), en orden de las dos primeras columnas.
    Recordset GetAplicacionesCuenta(qint64 clienteId, qint64 nroCtaCte, const QDate& dteDesde, const QDate& dtehasta);
    /// Lo pendiente de facturar de una parte hasta un día: los remitos (RS, XS) no anulados por lo
    /// que falta facturar de cada renglón, menos los renglones de las devoluciones (RE) con cantidad
    /// a acreditar; a centavos.
    static Importe GetPendienteFacturar(qint64 clienteId, const QDate& dtehasta);
    /// Las facturas a futuro (tipos 24, 25, 37, 151, 90, 91) de una parte que vencen entre
    /// FIniBalance y un año después, y después de hoy: el total en dólares ("D") y en pesos ("P").
    static std::pair<Importe, Importe> GetFacturasFuturo(qint64 clienteId);
    /// Los fletes de las cartas de porte desde 2019 sin carta asociada cuyo transportista es la
    /// parte (y cuyo remitente no es la parte que nombra optAgreementAccounts "remitenteExcluido").
    static Importe GetFletesPendientes(qint64 clienteId);

    // ---- ítems de la ventana de cobranzas (clsCtaCtePendientes.cpp)

    /// Las filas de CtaCte de un comprobante (Fecha, CtaCteId en orden): con `CtacteId` no 0 solo esa
    /// fila; si no, por tipo, número, letra, punto de venta, parte y cancelado, cada filtro solo si su
    /// valor no es 0 ni vacío (un cancelado 0 no se puede pedir). `Clienteid` no interviene.
    Recordset getRegistroCtaCte(int inttipo, qint64 lngNro, const QString& strLetra, int intPrefijo, qint64 lngClienteid,
                                int intCancelado, qint64 Clienteid, qint64 CtacteId);
    /// Llena `fgr` con lo abierto de la parte (Cancelado 0, tipos que no son 1 ni 2) por fecha: nombre
    /// del tipo, tipo (oculta), número, importe entero, 0 como segundo vencimiento, `DteFecha` como
    /// fecha de cancelación ("dd/MM/yyyy"), `StrCliente` y el CtaCteId (oculta).
    void GetComprobantesPendientes(Grilla& fgr, qint64 lngClienteid, const QString& StrCliente, const QDate& DteFecha);
    // ---- conciliación con el diario (clsCtaCteConciliacion.cpp) y libro de capital (clsCtaCteCapital.cpp)
    //
    // La cuenta corriente de una cuenta contable son las filas de las partes cuya categoría la nombra
    // (Categorias.CuentaContableId); el diario, sus renglones. La sección de un asiento es
    // NroAsiento / 1000000; la sección elegida, las dos primeras cifras del número dado. Cada lado se
    // lee agrupado una sola vez y se une en el programa. Con optLoadDateSections las filas de las
    // secciones 50, 60, 70, 63, 64, 74, 65, 91, 68 y 67 (sin la 67 en el detalle por cuenta) se ubican
    // por FCarga. Lo que imprime corre con la ventana de progreso: un corte no imprime nada. Una falla
    // sube con "clsCtaCte | .getResumenGeneral" (los dos resúmenes), ".GetConciliacion",
    // ".GetDetalleConsiliacion" o ".getRegistroCtaCte" (las cobranzas de una zona).

    /// Las filas del 166 (sin imprimir) del mes que termina en `dtehasta`: Codigo, Cuenta, fecha (por
    /// día) o nroasiento (por asiento), Debe, Haber (la cuenta corriente), Debecon, Habercon (el
    /// diario; Null sin renglones), DifDebe, DifHaber. Por día y por asiento solo las diferencias y
    /// los renglones del diario de partes menores que 10000 sin fila de cuenta corriente en su día o
    /// asiento; sin ninguna, la fila "00000000" "SIN DIFERENCIAS". Mensual: una fila por cuenta (con
    /// optServiceAccountReconciliation, la cuenta del servicio del tipo de comprobante). `UnAsiento`
    /// deja de lado el período y la sección. Sin filas leídas, un recordset vacío. La lectura de la
    /// cuenta corriente queda en strSQL y valoresSQL.
    Recordset FilasResumenGeneral(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, bool blnFecha, bool blnAsiento,
                                  qint64 cuentacontableid);
    /// Vista previa del 166 ("alta", "FLDINICIO1", "FLDFIN2", "FLDFECHA1", "FLDSeccion"); sin filas
    /// "No hay registros para mostrar".
    void getResumenGeneral(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, const QString& strSeccion, bool blnFecha,
                           bool blnAsiento, qint64 cuentacontableid);
    /// Las filas del 167: por cuenta, Codigo, Cuenta, Saldo (la cuenta corriente con signo hasta el
    /// día) y SaldoCon (el diario hasta el día; 0 sin renglones).
    Recordset FilasResumenGeneralGlobal(const QDate& dtehasta);
    /// Vista previa del 167; la sección y el asiento no cambian nada.
    void getResumenGeneralGlobal(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, const QString& strSeccion);

    /// Las filas del 152 y lo que las acompaña.
    struct Listado {
        Recordset filas;           // vacío (sin columnas) cuando no hay nada que leer
        QString alta;              // la restricción del usuario como texto (solo se muestra)
        QList<qint64> usuario;     // las filas del usuario (vacía = sin restricción)
        QString filtroAsiento;     // los asientos de las planillas
    };
    /// Las filas de cuenta corriente de la sección y el período (por FCarga en las secciones de fecha
    /// de carga), de un asiento desde FCierreBalance o, con optSheetReconciliation, de los asientos de
    /// las facturas de las planillas (también del período); con optUserReconciliation en la sección
    /// de la caja, solo las de los comprobantes de caja del usuario (ninguna: nada). Columnas:
    /// NroAsiento, NroCtaCte, Cliente, Comprobante, Fvto, Debe, Haber, NroAsiento1, Fecha,
    /// FiltroAsiento, dtedesde, dtehasta; por fecha y comprobante o, con optReconciliationEntryOrder,
    /// por asiento.
    Listado FilasConciliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, int intUsuario,
                              const QList<qint64>& lngNroPlanilla);
    /// Vista previa del 152 ("FLDINICIO1", "FLDFIN2", "FLDFECHA1", "FLDSeccion", "alta").
    void GetConciliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, const QString& strSeccion,
                         int intUsuario, const QList<qint64>& lngNroPlanilla);
    /// Debe y Haber por cuenta de categoría (Codigo, Cuenta, debe, Haber) de la sección y el período o
    /// de la lista de asientos (desde FCierreBalance; con optSheetReconciliation también del
    /// período), solo las filas `strCtaCteId` si no está vacía. Con optServiceAccountReconciliation,
    /// los renglones de caja en las cuentas de los servicios (sin la lista de filas).
    Recordset GetDetalleConsiliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento,
                                     const QList<qint64>& lngFiltroAsiento, const QList<qint64>& strCtaCteId);
    /// Las cobranzas de una zona (Secciones): `sngcobrado` lo facturado (tipo 10 desde el comienzo
    /// del mes y los débitos de caja de la cuenta de optPromoterLedgerAccount, 24 sin valor); `rs` un
    /// renglón por día (Asiento, Fecha, Importe) de los créditos de caja de esa cuenta con su fila de
    /// cuenta corriente del mes, cada fila sumada una vez. Sin cobranzas, el mensaje y `rs` vacío.
    void getConciliacionPromotor(const QDate& dteDesde, const QDate& dtehasta, qint64 intPromotor, Recordset& rs, Importe& sngcobrado);
    /// Las filas del 155: NroCtaCte (6 cifras), Cliente, Fecha, Detalle (el nombre del tipo si no hay
    /// o empieza con "NUESTRA ENTREGA" o "SU ENTREGA"), Nro (8 cifras), DEBE, haber; por fecha.
    static Recordset FilasSubDiario(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCategoria);
    /// Vista previa del 155 (sin filas, el mensaje).
    static void GetSubDiario(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCategoria);

    /// Las cuentas del libro de capital que se imprimen juntas: la del titular lleva también la del
    /// cotitular (número y nombre unidos por "-") y la del cotitular no se imprime sola. Valores
    /// "Titular" y "Cotitular" de optCapitalJointAccounts; 153 y 49 sin ellos.
    struct CuentasCapital {
        qint64 titular = 153;
        qint64 cotitular = 49;
    };
    static CuentasCapital CuentasUnidasCapital();
    /// Las filas del libro (190) del año `inicio`..`fin`: las de capital del año y, por socio con
    /// filas anteriores, el "Transporte" fechado `inicio` (clave 0, Total y TotalRe los saldos
    /// arrastrados), con NroCtaCte, Nombre, Domicilio, Documento, FIngreso, ActaIngreso, FBajaSocio,
    /// ActaBaja y ObservaSocio; por nombre, fecha y clave. Sin las de Total 0.
    static Recordset FilasLibroCapital(const QDate& inicio, const QDate& fin, bool* hayFilas = nullptr);
    /// Las filas del 191 y 193 al día `fecha`: NroCtacte, Cliente, Total, TotalRe por socio (sin los
    /// que quedan en 0 en los dos).
    static Recordset FilasBalanceteCapital(const QDate& fecha, bool* hayFilas = nullptr);

    // ---- listas sin ventana: vencimientos, saldos por número de cuenta, kilos, planillas de cobranza
    // ---- y cartas de cuotas impagas (clsCtaCteVencimientos.cpp, clsCtaCteSaldosCuenta.cpp,
    // ---- clsCtaCteKilos.cpp, clsCtaCtePlanillas.cpp, clsCtaCteCartas.cpp)
    //
    // Miembros públicos que ninguna ventana llama: los corre quien los necesita (un trabajo, una
    // utilidad) y, si tiene la ventana de progreso abierta, corren bajo ella. Los impresos van en
    // vista previa, una copia; sin filas muestran "No hay registros para mostrar" (o "No hay datos
    // para mostrar" donde se dice) y no imprimen nada.

    /// La ventana de progreso de quien llama (nula: sin ventana). Con ella las lecturas de estas
    /// listas corren fuera del hilo de las ventanas ("Cancelar" las corta con Err::Cancelado y no se
    /// imprime ni se carga nada) y sus recorridas avanzan la barra.
    Progreso* progreso = nullptr;
    /// La lectura de estas listas: bajo `progreso` cuando hay.
    Recordset LeerLista(const QString& sql, const QVariantList& valores);

    /// Lo que a la parte (ClienteId) le queda por vencer al día `dtehasta`: sus filas fechadas hasta
    /// ese día que vencen después, canceladas o no, sumadas con su signo por mes de vencimiento
    /// (Periodo, el primer día del mes; Importe), en orden de mes. `dteDesde` y `Seccion` no cambian
    /// nada.
    Recordset getResumenAVencer(qint64 Clienteid, const QDate& dteDesde, const QDate& dtehasta, int Seccion);
    /// Reporte 126: lo abierto de las partes de la categoría que vence entre los dos días (sin recibos
    /// ni órdenes de pago), por vencimiento y cuenta. "flddesde" el comienzo, "fldfin" el fin.
    void getDetalleVencimientos(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId);
    /// Reporte 140: los créditos abiertos vencidos antes de `DteFecha` (y que vencen después de su
    /// fecha) de las partes de la categoría 2, de la empresa y de la base compañera (con "*" después
    /// del nombre; la parte de la empresa con ese ClienteId).
    void GetFacturasVencidas(const QDate& DteFecha);

    /// Reportes 170, 171 y 172: saldo, vencido y a vencer por número de cuenta al día `dtphasta`. Las
    /// partes: las dos no 0, el rango (o, con `strRango` y sin optAccountRangeIgnoresCategory, la
    /// categoría `lngClteId1`); la primera, esa cuenta; la lista `strSeleccion`; `blnTamberos`, las
    /// cuentas 1 a 9000 del rubro 2; si no, todas. Salvo `blUltimaAcreditacion` o `blnTamberos`,
    /// también las partes sin filas, en cero. `Cero`: solo las de saldo distinto de 0;
    /// `saldosdeudores`/`blnSaldoDeudor`: vencido > 0; si no, `saldosacreedores`: vencido < 0. Los
    /// saldos iniciales al 01/01/1998 van como rsDatos; con `blnCheques` (170) los cheques a vencer
    /// de las mismas partes como rsCheques; `blUltimaAcreditacion` 171 (fecha e importe del último
    /// crédito y el vencido al fin del mes anterior); si no, 172.
    void GetSaldosFecha(qint64 lngClteId1, qint64 lngClteId2, const QDate& dtphasta, const QString& strSeleccion,
                        const QString& strRango, bool blnNoDetalle, bool blnNoSinSaldo, bool blnCheques, bool blnSaldoDeudor,
                        bool blnSaldoAcreedor, bool blUltimaAcreditacion, bool saldosdeudores, bool blnTamberos, bool Cero,
                        bool saldosacreedores);
    /// Saldo de un número de cuenta al día `dtehasta` menos `dias`: `intT` 1 la empresa, 2 la base
    /// compañera, 0 las dos (las dos cortadas el mismo día).
    Importe getSaldo12(qint64 lngClienteid, const QDate& dtehasta, int intT, int dias);
    /// Los límites Desde y Hasta de la fila de Rangos; una fila que no está es el error de leer un
    /// campo sin fila actual.
    void GetRangos(int intRangoId, qint64& lngRango1, qint64& lngRango2);

    /// Reporte 162: saldo de kilos (DebeEsp - HaberEsp del diario) por cuenta y parte al día
    /// `dtehasta`. `strCuentaContableid` de menos de 8 letras es una lista de ids de cuentas (otra cosa
    /// es el mensaje "Los códigos de la lista deben ser números enteros separados por comas"); de 8 o
    /// más, el código de la cuenta a la que imputan las cuentas, con el título fijo del código. Sin
    /// las partes en cero, salvo que todas lo estén.
    void GetSaldoKilos(const QDate& dtehasta, const QString& strCuentaContableid);
    /// Reporte 163: los movimientos de kilos del período con el saldo anterior (las partes sin
    /// movimientos con saldo anterior, "SIN MOVIMIENTOS"); `lngClienteid` (no 0) solo esa parte, con
    /// todos sus renglones.
    void GetResumenSaldoKilos(const QDate& dteDesde, const QDate& dtehasta, const QString& strCuentaContableid,
                              qint64 lngClienteid);

    /// Planillas de cobranza: cargan en la grilla del llamador lo abierto (Clienteid y ctacteid ocultas,
    /// NroCtaCte, Cliente, Nro, Fecha, fvto, dias, Importe, y para escribir Canc, Monto, Efectivo,
    /// Cheque, Sobrante; una fila fija y nueve columnas fijas). Sin filas la grilla queda como estaba.
    /// Los ids fijos de la instalación (usuario, vendedor fuera de recorrido, categorías, puntos de
    /// venta, fecha de comienzo) son valores de optCollectionSheetIds.
    void GetPlanillaCobranza(const QDate& dtehasta, int categoriaid, int Vendedorid, Grilla& fgr, qint64 lngClienteid,
                             qint64 lngNroPlanilla, qint64 lngVendedorId, int Orden);
    void GetPlanillaCobranzaOstrela(const QDate& dtehasta, int categoriaid, int Vendedorid, Grilla& fgr, qint64 lngClienteid,
                                    qint64 lngNroPlanilla, qint64 lngVendedorId, int Orden);
    /// La del día de CtaCte1, con la columna N; tilda las facturas de los remitos pagados del día.
    void GetPlanillaCobranzaOstrela1(const QDate& dtehasta, int categoriaid, int Vendedorid, Grilla& fgr, qint64 lngClienteid,
                                     qint64 lngNroPlanilla, qint64 lngVendedorId, int Orden);
    void GetPlanillaCobranzaAnexo(const QDate& dtehasta, qint64 Clienteid, bool pollos, Grilla& fgr);

    /// Los socios con una o dos cuotas impagas del servicio al día `dtehasta` (y los dados de baja por
    /// falta de pago ese mes), de la sección `Vendedorid` (0 = todas): un recordset en memoria
    /// (Codigo, Cuenta, CodSeccion, Seccion, NroCtacte, Cliente, Saldo, UnaCuota, DosCuotas, Una, Dos,
    /// Baja). Sin filas: el mensaje y un recordset nulo (IsNothing).
    Recordset GetCartaCuotasImpagas(const QDate& dtehasta, qint64 Vendedorid, int servicio);
    /// La misma lista del servicio 2 sin Baja, solo saldos distintos de 0 (los dados de baja con
    /// " (BAJA)").
    Recordset GetCartaBajas(const QDate& dtehasta, qint64 Vendedorid);

    // ---- saldos de todas las partes (clsCtaCteSaldos.cpp, clsCtaCteSaldosReparto.cpp,
    //      clsCtaCteSaldosServicios.cpp, clsCtaCteDifCambio.cpp; reglas comunes en basSaldosCtaCte)
    //
    // Cada listado es una sola consulta agrupada sobre las filas hasta el día H (saldo, vencido, a
    // vencer y los tramos de vencimiento como sumas condicionales en una pasada; nunca una consulta
    // por parte). Las filas de la base compañera (basLecturasCtaCte::BaseCompanera(false)) van en una
    // mitad UNION ALL propia. Los números fijos de las instalaciones (servicios, categoría, cuenta,
    // parte, la fecha de las ventas del vendedor, la localidad, los tipos de facturación) son valores
    // de sus opciones con los de siempre por omisión. Cada miembro Filas... devuelve lo que imprime
    // el miembro del mismo nombre sin "Filas" (las preguntas que deciden la consulta las hace el
    // Filas...); el que imprime avisa "No hay registros para mostrar" sin filas. Las lecturas largas
    // corren con la ventana de progreso (basSaldosCtaCte::LeerListado): "Cancelar" no imprime nada.
    // Una falla sube con "clsCtaCte | .GetSaldos" (o el miembro que la Part nombra).
    //
    // Opciones (todas apagadas por omisión): optCategoryZeroReal, optSellerIsSection,
    // optSectionZoneColumn, optBalanceUnified (valor "desdeVentas", el día desde el que cuentan las
    // ventas del vendedor: 01/01/2017), optSellerByInvoices, optBalanceSummary,
    // optBalanceTownFilter (valor: la localidad, "RAFAELA"), optBalanceSectionFilter (valor
    // "soloDolares" = "1": solo en la lista en dólares), optLocalityOrder, optPreviousMonthBalance,
    // optPendingDeliveryNotes, optFixedNameOrder, optZeroBalanceFilterAfter, optBookPageHeader,
    // optLastDebitDate, optAgeingDeliveryNotes; del reparto optDeliveryBillingTypes (valor: los tipos,
    // "12,13,14,15,16,17"), optOpenItemsBilledApart, optOpenItemsVoucherName,
    // optOpenItemsSourceColumn; de los servicios optBalanceServices (valores "servicios" 8,25,
    // "serviciosCaja" 8, "categoria" 108, "cuentaEntera" 15521, "parteExcluida" 14656).

    /// Los argumentos de GetSaldos, con sus nombres de siempre.
    struct PedidoSaldos {
        QDate dtehasta;                 // H
        bool blnSaldoCero = false;      // también las partes con saldos en cero
        bool blnVencimientos = false;   // los tramos de vencimiento (154) en lugar de la lista (151)
        int categoriaid = 0;            // 0 = todas (con optCategoryZeroReal, la categoría 0)
        int Vendedorid = 0;             // vendedor (o sección, o vendedor de la ruta), 0 = todos
        int Seccion = 0;                // sección de las filas (optBalanceSectionFilter), 0 = ninguna
        QString strSeccion;             // al encabezado "lblseccion"
        bool blnDolar = false;          // la lista en dólares
        int Localidad = 0;              // no 0: solo la localidad de optBalanceTownFilter
        QString strcat;                 // lista de categorías ("4,5"); vacía = sin límite
        bool blnResumen = false;        // optBalanceSummary: los resúmenes por parte
        int Dias = 0;                   // optBalanceSummary: solo Mora > Dias (0 = sin límite)
        bool ordenPorCuenta = false;    // sin la pregunta del orden: por cuenta (o fijo por nombre)
    };
    /// La lista de saldos (151: Categoria, NroCtaCte, Cliente, CUIT, saldo, saldoVencido,
    /// saldoAVencer, Clienteid, Categoriaid, [Localidad], Vendedor, [SaldoMesAnterior], [Zona],
    /// UltimaFecha, AntigFirma, [Mora]), la de dólares (Categoria, NroCtaCte, Cliente, cuit, saldo,
    /// vendedor, saldoVencido, saldoAVencer, UltimaFecha, [Localidad]) o los tramos (154: Categoria,
    /// NroCtaCte, Cliente, saldo, Saldo30, Saldo60, Saldo90, SaldoLejos), con los filtros de después
    /// de leer. Hace la pregunta del orden ("Por_Nombre,Por_Cuenta") y la de "Imprime solo B?".
    /// Recordset sin abrir si se canceló la lectura.
    Recordset FilasSaldos(const PedidoSaldos& p);
    /// Imprime la lista (151) o los tramos (154), o con blnResumen el resumen de aplicaciones con
    /// artículos de cada parte (188, del primer día del mes de H a H).
    void GetSaldos(const QDate& dtehasta, bool blnSaldoCero, bool blnVencimientos, int categoriaid, int Vendedorid, int Seccion,
                   const QString& strSeccion, bool blnDolar, int Localidad, const QString& strcat, bool blnResumen, int Dias);
    void GetSaldos(const PedidoSaldos& p);

    /// Los argumentos del reparto (GetSaldosVemka y GetSaldosVemkaDetallado).
    struct PedidoReparto {
        QDate dtehasta;
        bool blnSoloFacturado = false;   // solo lo facturado en H (lo detallado: Facturado <> 0)
        bool blnVencimientos = false;    // no se usa
        int categoriaid = 0;
        int Vendedorid = 0;              // sección (optBalanceUnified: vendedor), 0 = todos
        int Seccion = 0;                 // no se usa
        QString strSeleccion;            // ClienteId separados por comas; vacía = todas
        bool blnDolar = false;           // no se usa
        int Localidad = 0;               // no se usa
        int zonaid = 0;                  // lo detallado con optBalanceUnified: la zona de la ruta
        bool Autorizada = false;         // lo detallado: solo las autorizadas
    };
    /// Saldos del reparto (179): Categoria, Zona, NroCtaCte, Cliente ("*" en la compañera), saldo,
    /// saldoFac (lo facturado en H con los tipos de facturación) [, Fecha, vendedor].
    Recordset FilasSaldosVemka(const PedidoReparto& p);
    void GetSaldosVemka(const PedidoReparto& p);
    /// Lo abierto de cada parte (181), una fila por comprobante abierto. Con optBalanceUnified
    /// pregunta antes "Ingrese la cantidad de dias maxima de mora".
    Recordset FilasSaldosVemkaDetallado(const PedidoReparto& p);
    void GetSaldosVemkaDetallado(const PedidoReparto& p);
    /// La lista de saldos de CtaCte99 (151 sin encabezado, también vacía).
    Recordset FilasSaldoccOstrela(const QDate& dtehasta, int categoriaid, bool blnSaldoCero);
    void getsaldoccOstrela(const QDate& dtehasta, int categoriaid, bool blnSaldoCero);
    /// Las partes que superan su límite (la vista SuperaSaldoCtaCte, una fila por parte: "* " y el
    /// nombre si la vista la trae más de una vez), al 710.
    Recordset FilasSuperaSaldoCC();
    void SuperaSaldoCC();

    /// Los argumentos de los saldos por servicio.
    struct PedidoServicios {
        QDate dtehasta;
        bool blnSaldoCero = false;
        bool blnVencimientos = false;   // no se usa
        int categoriaid = 0;            // el servicio (ServicioId), 0 = todos
        int Vendedorid = 0;             // la sección de la parte ("Promotor"), 0 = todas
        QString strPromotor;            // al encabezado "lblseccion"
        int intsel = 0;                 // 1 activas, 2 dadas de baja, otro todas
    };
    /// Saldos por cuenta y servicio (173): Codigo, Cuenta, CodSeccion, Seccion, NroCtacte, Cliente,
    /// Saldo; una fila por parte y cuenta.
    Recordset FilasSaldosQuelvar(const PedidoServicios& p);
    void GetSaldosQuelvar(const PedidoServicios& p);
    /// Con los tres últimos movimientos de cada parte y el "SALDO ANTERIOR" (174).
    Recordset FilasSaldosQuelvarDetallado(const PedidoServicios& p);
    void GetSaldosQuelvarDetallado(const PedidoServicios& p);

    /// Diferencia de cambio de las filas en otra moneda (cotización mayor que 1) que vencen de
    /// `dteDesde` a `dtehasta`, ventas (asientos de la sección 50) o compras (55), revaluadas a
    /// `sngCotizacion`: NroCtaCte, Cliente, Fecha, Fvto, Tipo, Nro, Importe, cotizacion, ImporteUS,
    /// ImporteAct, Diferencia, Dif_S_IVA. `Clienteid` vacío = todas las partes.
    Recordset GetSaldosDifCambio(const QDate& dteDesde, const QDate& dtehasta, const Importe& sngCotizacion, const QString& Clienteid,
                                 bool blnCompras);

private:
    Importe totalDetalleServicios_;   // el total general del último detallado por servicio (FieldSalDet)

public:
    /// Consulta (texto y valores, sin correrla) de lo abierto de la parte por fecha: CtaCteId, Tipo,
    /// numero ("B 0003-00001542"), Importe (el haber negativo; con `intMoneda` 2 dividido por la
    /// Cotizacion de la fila, a 2 decimales), Fecha y FVto. La deja también en strSQL y valoresSQL.
    struct ConsultaPendientes {
        QString sql;
        QVariantList valores;
    };
    ConsultaPendientes GetComprobantesPendientesRs(qint64 lngClienteid, int intMoneda);
    /// Importa movimientos del sistema anterior (Cliente, FECHACARGA, nroasi, CODDETALLE, IMPORTE,
    /// DH, fechavto, CUOTAS, LETCOMPROB, DIGCOMPROB, nrocomprob, ALIINTACR) como filas abiertas de
    /// CtaCte, todas o ninguna: una parte o un código desconocido, o un valor que no se convierte,
    /// para la importación con un mensaje que nombra la fila y el campo.
    void ImportarMovimientosFOX(Recordset rs);

    /// La última consulta, con sus valores.
    QString strSQL;
    QVariantList valoresSQL;
    /// Con ResumenCtaFecha y soloConsulta: la de las mismas filas con solo lo que se suma.
    QString sumasSQL;
    QVariantList valoresSumasSQL;
    /// Con ResumenCtaFecha y soloConsulta: el saldo inicial de las filas; cuando las cifras salen de
    /// los totales guardados, su consulta (Filas, Movimiento y AVencer en diezmilésimos, SaldoIni; si
    /// no, vacía) y, cuando el saldo inicial sale de ellos, la que lo suma de las filas en diezmilésimos
    /// (si no, vacía).
    QVariant saldoIniResumen;
    QString cifrasSQL;
    QVariantList valoresCifrasSQL;
    QString inicialSQL;
    QVariantList valoresInicialSQL;

private:
    bool CargarFila(const QString& tabla, qint64 lngId);
    Recordset Leer(const QString& sql, const QVariantList& valores);

    Recordset fila_;   // la fila de GetByKey / GetByKey1

    /// Los ids que cargó getRegistrosAsientoCaja, para su grabación.
    struct CargaCaja {
        qint64 movCajaId = 0;
        QList<qint64> asientos, ctacte, iva, fabrica;
    };
    CargaCaja cajaCargada_;

public:
    // ---- intereses sobre saldos diarios (clsCtaCteIntereses.cpp)

    /// El interés de un cliente en el período: con signo (negativo: a favor del cliente).
    struct InteresCliente {
        qint64 ClienteId = 0;
        qint64 NroCtaCte = 0;
        QString Nombre;
        Importe Interes;   // a cuatro decimales
    };
    struct ResultadoIntereses {
        QList<InteresCliente> filas;         // los que tienen |interés| ≥ 1, por número de cuenta
        Importe positivos, negativos;        // los dos totales
        bool conMovimientos = false;         // algún cliente tuvo filas en el período
    };
    /// Interés de un saldo por `dias` días a la tasa mensual `tasa` (%): saldo × tasa/30 × días/100,
    /// a cuatro decimales.
    static Importe InteresSaldo(const Importe& saldo, const Importe& tasa, qint64 dias);
    /// Interés día por día del saldo de cada cliente que calcula intereses (calculaint) de `dteDesde`
    /// a `dtehasta`, a las tasas de su categoría (débito sobre saldo deudor, crédito sobre saldo
    /// acreedor). `intCategoria` 0 = todas. Una lectura de las filas del período y una de los saldos
    /// iniciales (agrupados), las dos en el hilo de lectura de `p` si se da.
    ResultadoIntereses CalcularIntereses(const QDate& dteDesde, const QDate& dtehasta, int intCategoria, Progreso* p = nullptr);
    /// Lo mismo en la grilla de la ventana "Generación de Intereses en Cuenta Corriente": ClienteId
    /// (oculto), cuenta, nombre, interés a 2 decimales; sin filas del período avisa "No existen
    /// registros".
    ResultadoIntereses getintereses(const QDate& dteDesde, const QDate& dtehasta, int intCategoria, Grilla& grilla,
                                    Progreso* p = nullptr);
    /// Contabiliza la grilla al día `dtehasta`: por cliente un asiento de la sección 62, su fila de
    /// CtaCte y, con OpcionInteresNotasConIVA, su fila de IVA y sus filas de costos; los contadores de
    /// notas suben en la misma transacción. Todo o nada; una celda que no es número lo detiene antes
    /// de grabar, nombrando la fila.
    void GrabarInterese(const Grilla& grilla, const QDate& dtehasta, Progreso* p = nullptr);
};
