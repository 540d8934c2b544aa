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
                                           // un recordset sin abrir; quien la lee por partes la envuelve
        QList<qint64> ids;                 // solo las filas de esos CtaCteId (las de un resumen ya leído
                                           // por sus claves), en lugar de la ventana del período
    };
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
    //    quedan, a centavos, no es 0;
    //  - una fecha escrita o cambiada en "FECHA" (diario y cuenta corriente), "FCARGA" (cuenta
    //    corriente e IVA) o "DDJJ" (IVA) anterior a FCierreBalance, o una del IVA anterior a FechaIVA
    //    (los mensajes de ControlarFechaMovimiento).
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

    /// Rechaza (mensaje de negocio) la fecha a la que se lleva un movimiento: anterior a
    /// FCierreBalance "No se puede ingresar este movimiento a un ejercicio ya cerrado"; con IVA
    /// (`conIva`), anterior a FechaIVA "No se puede modificar este movimiento porque la fecha de
    /// cierre de iva es superior". La fecha de cada cierre misma se acepta.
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
    //   "clsCajas.GetComprobante"               MovCajaId, con renglones (la registra este módulo)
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
};
