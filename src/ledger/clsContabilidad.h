#pragma once
// clsContabilidad: la clase del libro mayor. Acá, la interfaz de asientos que usan todos los
// módulos que escriben en la contabilidad (tesorería, cheques, IVA, intereses, facturación,
// bienes de uso, ...):
//
//   basConexiones::Transaccion t;                    // la transacción la abre quien graba
//   Sistema().intSeccion = "12";                     // sección que numera el asiento
//   clsContabilidad conta;
//   QString concepto = "RECIBO 0003-00000045";       // puede volver acortado ("REC 0003-...")
//   qint64 caja = 101, deudores = 0;                 // 0: se busca en la tabla dada
//   conta.GrabarAsientos("", "", 0, caja, true, Importe(150), concepto, fecha, 1, "", "", cliente, 0,
//                        nota, 0, 0, clsContabilidad::SinVencimiento(), 9999, 0, 0);
//   conta.GrabarAsientos("Clientes", "ClienteId", cliente, deudores, false, Importe(150), concepto,
//                        fecha, 2, "", "", cliente, 0, nota, 0, 0, clsContabilidad::SinVencimiento(),
//                        9999, 0, 0);
//   t.Commit();
//
// Un asiento se arma renglón por renglón: el primero (marca 1) abre el lote y numera, los del
// medio (0) se agregan en memoria y el último (2) cuadra el asiento y graba todo el lote en la
// transacción de quien llama. Nada llega a la base antes del último renglón; el Commit de quien
// llama lo deja firme, su Rollback no deja ningún renglón.
//
// Cierres: ningún renglón puede tener fecha hasta el cierre de balance (FCierreBalance, ese día
// incluido) ni anterior al cierre de IVA (FechaIVA; ese día pasa) salvo con NoFechaIva. El
// rechazo es un mensaje de negocio (número 1) que la ventana muestra tal cual.
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;
class Progreso;
namespace basLibros { struct Sql; }
namespace basBalance { struct Pedido; }

class clsContabilidad {
public:
    /// Sin el cierre de IVA: el llamador lo enciende (la tesorería lo pide al usuario); la clase
    /// nunca lo apaga.
    bool NoFechaIva = false;
    /// Segunda base de la empresa que unen los mayores y balances unificados (no la usa el asiento).
    QString baseNegro;

    /// Vencimiento "ninguno" (la hora 12:00:00 sola, como lo pasan los llamadores): Fvto queda Null.
    static QDateTime SinVencimiento();
    /// ¿Es la marca de "sin vencimiento" (o una fecha vacía)?
    static bool EsSinVencimiento(const QDateTime& d);
    /// El día de una fecha leída de una fila o de un parámetro (fecha, fecha y hora o texto
    /// "dd/MM/yyyy" o "yyyy-MM-dd..."); inválida si está vacía.
    static QDate FechaDe(const QVariant& v);
    /// Fecha de un parámetro de la empresa (FechaIVA, FCierreBalance, FIniBalance); inválida si
    /// está vacío.
    static QDate FechaParametro(const QString& campo);
    /// Unidad de costos "ninguna": el renglón no lleva datos de costos.
    static constexpr int SinUnidad = 9999;

    /// Agrega un renglón al asiento que se está armando y devuelve su número.
    ///  strTabla, strCampoId, lngCampoId: fila de donde leer la cuenta cuando lngCuentaContableId
    ///    es 0 (columna strCampoCuentaContable, vacía = CuentaContableId; base strBase, vacía = la
    ///    empresa); la cuenta encontrada vuelve en lngCuentaContableId.
    ///  blnDebeHaber: true al Debe, false al Haber. sngImporte se redondea a centavos (mitades al par).
    ///  strConcepto: "ORDEN DE PAGO...", "MINUTA..." y "RECIBO..." se acortan a "OP ", "MTA " y
    ///    "REC " (también en la variable de quien llama).
    ///  intPrincipioFin: 1 primer renglón, 0 del medio, 2 último.
    ///  NroAsiento: 0 = numerar por la sección Sistema().intSeccion; si no, el número a usar.
    ///  strNota: nota explicativa (se guardan sus primeros 50 caracteres).
    ///  dteFvto: vencimiento o SinVencimiento(). EstId, LoteId, sngCotizacion: datos de costos
    ///    (EstId 9999 = ninguno), solo con la contabilidad de costos encendida.
    qint64 GrabarAsientos(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                          qint64& lngCuentaContableId, bool blnDebeHaber, const Importe& sngImporte,
                          QString& strConcepto, const QDateTime& dtFecha, int intPrincipioFin,
                          const QString& strBase, const QString& strCampoCuentaContable, qint64 lngClienteid,
                          qint64 NroAsiento, const QString& strNota, const Importe& sngDebeEsp,
                          const Importe& sngHaberEsp, const QDateTime& dteFvto, int EstId, int LoteId,
                          const Importe& sngCotizacion);

    /// Próximo número de asiento de la sección para un renglón de esa fecha (el mayor posterior al
    /// cierre de balance más uno; con InstNumeracionPorEjercicio, en las secciones 88, 40, 50 y 51,
    /// dentro de la parte del ejercicio partida en FIniBalance). Lee en la transacción abierta.
    qint64 NumerarAsiento(int intSeccion, const QDateTime& dtFecha);

    /// El mayor número de asiento de la sección S (rango S000000 a S999999) entre los renglones
    /// posteriores al cierre de balance; con `partirEnInicio` (y FIniBalance cargado), solo los
    /// de la misma parte del ejercicio que `fecha`: desde FIniBalance, o entre el cierre y
    /// FIniBalance. Sin ninguno, nullopt. Lee en la transacción abierta (sin ella, provisorio).
    static std::optional<qint64> MayorDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio);
    /// El mayor más uno; sin ninguno, S000001.
    static qint64 SiguienteDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio);
    /// Secciones que la numeración de los asientos parte en FIniBalance con InstNumeracionPorEjercicio.
    static bool SeccionPorEjercicio(int seccion);

    /// Los renglones del último asiento armado, en el orden en que se agregaron, en el primero;
    /// después del último renglón traen el AsientoId que les dio la base. El argumento no se usa.
    Recordset getAsiento(qint64 lngNroASiento = 0);

    /// Debe y Haber en 0 en todos los renglones del asiento (quedan, con su número). En su propia
    /// transacción sobre la base de contabilidad del sistema (vacía o "0" = la de la empresa).
    void AnularAsiento(qint64 lngNroASiento);
    /// Cambia el Concepto de todos los renglones del asiento (misma transacción y base).
    void ModificarAsiento(qint64 lngNroASiento, const QString& strConcepto);
    /// Cambia una columna de un renglón (base de la empresa). La columna tiene que ser de
    /// Asientos; el valor se liga como dato. CuentaContableId cambia también el renglón de
    /// tesorería que produjo el renglón (MovCajaDetalle). Un renglón de un período cerrado no se
    /// cambia ni va a uno cerrado (los cierres de GrabarAsientos), y el cambio no puede dejar sin
    /// cuadrar su asiento ni el asiento al que pasa (NoBalancea; nada cambia).
    void ModificaDatos(const QString& strCampo, const QVariant& STRVALOR, qint64 lngAsientoid);

    /// Búsqueda "Plan de Cuentas": la fila elegida llena txt1 (id), txt2 (código) y txt3 (nombre).
    void FindCuentaCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& strTexto);

    /// El rechazo de los cierres para un renglón de esa fecha (nada si la fecha está abierta).
    void ValidarFechaAbierta(const QDateTime& dtFecha) const;

    /// El rechazo de un asiento cuyos renglones no cuadran, con los dos totales: "El asiento no
    /// balancea: Debe 100.00 y Haber 60.00" (un mensaje de negocio).
    static ErrorErp NoBalancea(const Importe& debe, const Importe& haber);

    /// Pone la sección que numera los asientos (`Sistema().intSeccion`) mientras dura y, al salir
    /// (también por una falla), deja la que había.
    class SeccionAsientos {
    public:
        explicit SeccionAsientos(const QString& seccion);
        ~SeccionAsientos();
        SeccionAsientos(const SeccionAsientos&) = delete;
        SeccionAsientos& operator=(const SeccionAsientos&) = delete;
    private:
        QString anterior_;
    };

    // ---- Libro mayor (clsContabilidadMayor.cpp)
    //
    // Cuenta por cuenta, los renglones del período con el saldo de la cuenta anterior al período
    // en cada fila (`Saldo`: todos los renglones anteriores de la cuenta, de toda sección, unidad
    // y lote, sea cual sea el filtro del listado), en pesos o en dólares; vista previa del 61 (o
    // 67/68 ampliado, 243 resumido por establecimiento y lote). Sin filas: "No hay registros
    // para mostrar". Nada se escribe.
    //
    // Las cuentas: un rango de códigos (comparados como números; con un extremo vacío no se lista
    // nada), una lista de ids ("1,5,9") o una cuenta; ninguna = todas. Sección 0 = todas;
    // intEst e intLoteId 9999 = todos.

    /// Los parámetros del mayor, con los nombres de la interfaz de siempre.
    struct PedidoMayor {
        QDate dteDesde, dtehasta;
        qint64 lngCtaContableId = 0;
        bool blnampliado = false;
        bool blnGlobalizado = false;
        int Seccion = 0;
        QString lngCtaContableId1, lngCtaContableId2;   // rango de códigos
        QString STRCtaContableId;                       // lista de ids
        bool blnCliente = false;                        // "Agrupar por cliente"
        bool blncostos = false;                         // no se usa
        bool blnOrdenCliente = false;                   // "Ordenar por cliente"
        bool solocobranza = false;                      // solo renglones de recibos con parte
        int intEst = 9999;
        int intLoteId = 9999;
        bool lbnResumenLote = false;
        bool blnDolar = false;
    };

    /// La última consulta de un libro, con sus valores (lo único que queda entre un pedido y otro).
    QString strSQL;
    QVariantList valoresSQL;

    /// Textos de las listas de establecimiento y de lote de la ventana (los campos "UnidadNeg" y
    /// "Lote" del encabezado con la contabilidad de costos); los pone la ventana antes de pedir.
    QString TextoEstablecimiento;
    QString TextoLote;

    void GetMayorCuentas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId, bool blnampliado,
                         bool blnGlobalizado, int Seccion, const QString& lngCtaContableId1,
                         const QString& lngCtaContableId2, const QString& STRCtaContableId, bool blnCliente,
                         bool blncostos, bool blnOrdenCliente, bool solocobranza, int intEst, int intLoteId,
                         bool lbnResumenLote, bool blnDolar);
    /// El mayor unificado con la segunda base de la empresa (baseNegro, que elige esta llamada):
    /// las filas de esa base llevan un concepto que empieza con "*" y su propio saldo anterior.
    void GetMayorCuentasUni(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId, bool blnampliado,
                            bool blnGlobalizado, int Seccion, const QString& lngCtaContableId1,
                            const QString& lngCtaContableId2, const QString& STRCtaContableId, bool blnCliente,
                            bool blncostos, bool blnOrdenCliente, bool solocobranza);
    /// Las filas del mayor listas para el reporte (sin mostrar nada); `unificado` con la segunda
    /// base (que tiene que estar en baseNegro). Un día sin cotización del dólar en un mayor en
    /// dólares es un mensaje de negocio.
    Recordset FilasMayor(const PedidoMayor& p, bool unificado);
    /// Los renglones de una cuenta en el período (fecha y asiento), con su saldo anterior, para
    /// quien los consulta; no muestra nada.
    Recordset GetConsultaMayor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCtaContableId);
    /// La segunda base del mayor y del diario unificados: el valor de InstSegundaBaseFija
    /// ("centralgarvo") o de InstSegundaBaseDerivada ("rodevizurezuru2") si una está encendida; si
    /// no, "durirodoriruv". Tiene que existir: si no, "No se encuentra la base de datos " y su nombre.
    static QString SegundaBase();
    /// La segunda base tiene que existir (no se crea una base para leerla): si no, "No se encuentra
    /// la base de datos " y su nombre; si existe, queda registrada como base de empresa.
    static void ExigirSegundaBase(const QString& base);

    // ---- Libro diario (clsContabilidadDiario.cpp)

    /// El diario del período asiento por asiento (reporte 63; 70 si el período no tiene renglones).
    /// Ojo con los nombres: acá `lngFolio` es el número del libro y `lngdiario` el de la primera
    /// hoja (en los resúmenes es al revés, como dicen sus nombres). `lngNroASiento` distinto de 0
    /// renumera los asientos impresos desde ese número; `LNGPrefijoAsiento` no se usa.
    void GetLibroDiario(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento, qint64 lngFolio,
                        qint64 lngdiario, qint64 lngNroASiento, const QVariant& lngEjercicio);
    Recordset FilasDiario(const QDate& dteDesde, const QDate& dtehasta);
    /// El diario resumido: una fila por cuenta con las sumas del debe, del haber y de los kilos
    /// (reporte 64; 76 con blnResumido, 65 con InstDiarioResumidoPorFecha). La selección: un
    /// asiento (UnAsiento, dentro del ejercicio abierto), la sección LNGPrefijoAsiento (0 = todas)
    /// en el período, las planillas `lngNroPlanilla` ("12,15") con InstDiarioPorPlanilla (UnAsiento
    /// queda en 1) y el usuario de caja con InstFiltroUsuarioCaja.
    void GetLibroDiarioResumido(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                qint64& UnAsiento, const QString& strSeccion, int intUsuario, bool blnResumido,
                                const QString& lngNroPlanilla, qint64 lngFolio, qint64 lngdiario, qint64 lngEjercicio);
    Recordset FilasDiarioResumido(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                  qint64& UnAsiento, int intUsuario, const QString& lngNroPlanilla);
    /// El resumen mensual de la empresa y de la segunda base (reporte 64), por año y mes.
    void GetLibroDiarioResumidoUni(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                   qint64& UnAsiento, const QString& strSeccion, int intUsuario, bool blnResumido,
                                   const QString& lngNroPlanilla, qint64 lngFolio, qint64 lngdiario,
                                   qint64 lngEjercicio);
    Recordset FilasDiarioResumidoUni(const QDate& dteDesde, const QDate& dtehasta);
    /// El diario de los comprobantes de caja de una rendición (0 = sin rendición; con CajaRendicion
    /// 99999999, los del día FECHA), por cuenta y código de detalle (reporte 65).
    void GetLibroDiarioFianciero(qint64 lngRendicion, const QDate& FECHA);
    Recordset FilasDiarioFinanciero(qint64 lngRendicion, const QDate& FECHA);

    // ---- Conciliación y resúmenes por concepto (clsContabilidadConciliacion.cpp)
    //
    // Nada se escribe: cada uno muestra la vista previa de su reporte o "No hay registros para
    // mostrar". Las filas salen de lecturas agrupadas con sus valores ligados.

    /// Los renglones del diario de la selección de la conciliación (un asiento del ejercicio abierto,
    /// las planillas con InstDiarioPorPlanilla, el usuario con InstFiltroUsuarioCaja, o el período y
    /// la sección), en orden de asiento y de renglón (reporte 66). Con InstConciliacionFabrica cada
    /// renglón trae su reparto de fábrica (`Fabrica`, `DebeF`, `HaberF`). El asiento va por valor:
    /// la selección por planillas no cambia el número de quien llama.
    void GetConciliacionConta(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento, qint64 UnAsiento,
                              const QString& strSeccion, int intUsuario, const QString& lngNroPlanilla);
    Recordset FilasConciliacionConta(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento, qint64 UnAsiento,
                                     int intUsuario, const QString& lngNroPlanilla);
    /// Los ingresos por concepto (los conceptos de los renglones de cuentas "04" del período y la
    /// sección): una fila por parte y comprobante (los últimos ocho caracteres de la nota), una
    /// columna por concepto con el neto absoluto de sus renglones (vacía si no tiene) y `Total`, el
    /// de sus renglones "04" (reporte 72).
    void GetResumenConceptos(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento, const QVariant& strcat);
    Recordset FilasResumenConceptos(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento);
    /// Lo mismo por zona del padrón sobre las secciones de cobranza fijas (10 a 15 y 17), con la
    /// cantidad de renglones "01" (`Grupos`) y de integrantes activos en ellos (`Integ`) (reporte 108).
    /// La sección y su nombre no se usan.
    void GetResumenConceptosPromotor(const QDate& dteDesde, const QDate& dtehasta, qint64 LNGPrefijoAsiento,
                                     const QVariant& strcat);
    Recordset FilasResumenConceptosPromotor(const QDate& dteDesde, const QDate& dtehasta);
    /// Cuentas colectivas contra la cuenta corriente de sus categorías (todas las fechas) y cuentas
    /// de IVA contra el libro de IVA del mes de `dtehasta` (reporte 70).
    void GetConciliacionFinal(const QDate& dtehasta);
    Recordset FilasConciliacionFinal(const QDate& dtehasta);
    /// El nombre de la columna de un concepto en los resúmenes: su texto sin puntos ni blancos.
    static QString ColumnaConcepto(const QString& concepto);

    // ---- Cierre de ejercicio (clsContabilidadCierre.cpp)

    /// Cierra las cuentas de resultado (clase 4 a 8) al día DteFecha en el asiento 99999999 (99999998
    /// con blnAsientoCierre) con la diferencia en la cuenta del resultado positivo (Gs) o negativo
    /// (Ps); con blnAsientoCierre también cierra las patrimoniales (1 a 3) en el 99999999 a las 12:00
    /// y las abre al día siguiente en el 99000001. Todo en una transacción; después muestra los
    /// asientos con el diario resumido. Sin las dos cuentas o con un cierre ya hecho ese día, un
    /// mensaje y nada escrito. Los números son fijos: no pasan por la numeración ni por los cierres.
    void CierreEjercicio(const QDate& DteFecha, qint64 lngCtaContableIdGs, qint64 lngCtaContableIdPs,
                         const QString& strCodigoGs, const QString& strcodigoPs, bool blnAsientoCierre);

    // ---- Importación (clsContabilidadImportacion.cpp)

    /// Copia a Asientos los renglones de un diario de otro sistema (columnas Nro_Asi, FECHA, CODIGO,
    /// debe, haber, detalle, notaexpli, Cliente), con sus números y fechas tal cual: la cuenta por
    /// su código y la parte por su cuenta corriente (0 si no existe). Todo o nada; una falla llega
    /// con el origen "clsContabilidad | .ImportarMovimientosFOX". Deja `rs` al final.
    void ImportarMovimientosFOX(Recordset& rs);

    // ---- Balances de sumas y saldos (src/balances/clsContabilidadBalance.cpp)
    //
    // Cada cuenta de cada nivel del plan con el debe, el haber y el saldo del mes de la fecha (desde
    // el primer asiento con blnNoAcumulado) y el saldo acumulado hasta la fecha, y la fila TOTAL, en
    // la disposición del plan de la instalación (src/balances/basBalance.h); vista previa del 62
    // (1060 con Presupuesto en la disposición general). Las lecturas corren en la ventana de
    // progreso: "Cancelar" no imprime nada. Nada se escribe.

    /// El balance a la fecha. Con blnAsientoCierre hasta las 12:00:00 del día (el asiento de cierre).
    /// blnAjInf / blnAjImpo: se incluyen los asientos de ajuste por inflación / impositivos (false:
    /// se deja afuera su sección, salvo instAjustesIncluidos). blnDolar: el balance en dólares
    /// (GetBalanceDolar, sin exclusiones ni presupuesto).
    void GetBalance(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre, bool blnDolar,
                    bool blnAjInf, bool blnAjImpo, bool Presupuesto);
    /// El balance a la fecha en dólares: cada renglón dividido por la cotización de venta de su día.
    /// Un renglón hasta la fecha de un día sin cotización (o en 0) es el mensaje "No hay cotización
    /// del dólar para el día dd/MM/yyyy" y no se imprime nada.
    void GetBalanceDolar(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre);
    /// El balance entre fechas: el período como el de GetBalance, el saldo acumulado de cada cuenta
    /// con los renglones desde dteDesde (a las 00:00) hasta el tope y el del TOTAL con todos hasta el
    /// tope. Cuentan todos los asientos de ajuste; sin procedimiento del servidor ni presupuesto (en
    /// la disposición general, la cosecha); vista previa del 62.
    void GetBalanceEntreFechas(const QDate& dteDesde, const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado,
                               bool blnAsientoCierre);
    /// El balance a la fecha de la empresa y de su segunda base (baseNegro, que tiene que existir:
    /// si no, "No se encuentra la base de datos " y su nombre) juntas: el diario de la segunda se lee
    /// con el plan de la empresa (sus ids y códigos como los de la empresa) y se suma. Todos los
    /// ajustes cuentan; sin procedimiento ni presupuesto; en la disposición de DisposicionUnificada
    /// (la de cinco niveles da el balance de la empresa sola); vista previa del 62.
    void GetBalanceUnificado(const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado, bool blnAsientoCierre);
    /// Los totales del balance del contador: los saldos propios de las cuentas con movimientos, por
    /// categoría (lo que sube de los hijos no entra).
    struct TotalesContador {
        Importe activo, pasivo, quebranto, excedente;
    };
    /// El balance del contador a la fecha (src/balances/clsContabilidadContador.cpp): cada cuenta del
    /// plan con su saldo hasta dtehasta (todos los asientos) en la columna de su categoría (Tipo A, P,
    /// Q o E; otra es el mensaje "Hay cuentas sin asignar categoria (A,P,Q,E)" por cuenta y su saldo
    /// no cuenta) y, nivel 04, 03 y 02, la suma de cada tramo seguido de cuentas del nivel con el mismo
    /// Imputa sumada a esa cuenta (en Activo o Pasivo si es de esa categoría; si no, en Quebranto o
    /// Ecxedente según su signo, neteados). Un código sin cuenta: "La cuenta contable N no existe en
    /// el plan de cuentas."; un Imputa sin cuenta: "La cuenta N no tiene cuenta integradora en el plan
    /// de cuentas". Sin blnCero, solo las cuentas con alguna columna distinta de 0. Vista previa del
    /// 69 ("No hay registros para mostrar" sin filas).
    void GetBalanceContador(const QDate& dtehasta, bool blnCero);
    Recordset FilasBalanceContador(const QDate& dtehasta, bool blnCero, TotalesContador& totales);
    /// El balance por centros de costos (src/balances/clsContabilidadCentroCostos.cpp): cada cuenta
    /// del nivel 04 cuyo código empieza después del 03 con su movimiento (debe menos haber) de
    /// dteDesde a dtehasta, sin las que dan 0, por TIPO ("1-INGRESOS" COD_TAB 4, "2-COMPRAS" 5,
    /// "3-EGRESOS" los demás) y código, repartido en Combustibles, Lubricantes, Agroquimicos y Cereales
    /// por PJEC, PJEL, PJEA y PJECE. Vista previa del 132; sin filas, nada. blnNoAcumulado y
    /// blnAsientoCierre no se usan.
    void GetBalanceCentroCostos(const QDate& dtehasta, const QDate& dteDesde, bool blnNoAcumulado, bool blnAsientoCierre);
    Recordset FilasBalanceCentroCostos(const QDate& dtehasta, const QDate& dteDesde);
    /// El unificado con el acumulado de las cuentas desde dteDesde, como GetBalanceEntreFechas.
    void GetBalanceUnificadoFechas(const QDate& dteDesde, const QDate& dtehasta, bool blnTodas, bool blnNoAcumulado,
                                   bool blnAsientoCierre);
    /// Las filas del balance listas para el reporte, sin mostrar nada; con `progreso`, cada lectura
    /// corre en su ventana (y se corta con su "Cancelar").
    Recordset FilasBalance(const basBalance::Pedido& p, Progreso* progreso = nullptr);

    // ---- Balance de conceptos y saldos por períodos (src/balances/clsContabilidadConceptos.cpp)

    /// El balance de conceptos al dtehasta (basBalanceConceptos): las cuentas del nivel 04 de
    /// kilos y pesos o de conceptos con sus cantidades del mes y acumuladas, las del nivel 03 y 02
    /// que esas imputan y el TOTAL, ordenadas por código; vista previa del 62 ("alta" 0 con
    /// blnTodas, si no 1; "lblBalance" "Balance de Conceptos"). Las lecturas corren en la ventana de
    /// progreso (15 ... 90 y 100).
    void GetBalanceConceptos(const QDate& dtehasta, bool blnTodas);
    /// Las filas del balance de conceptos sin mostrar nada. `avance` recibe cada marca (15, 30, ...,
    /// 100) y `leer` corre cada lectura (la ventana de progreso la pasa a otro hilo).
    Recordset FilasBalanceConceptos(const QDate& dtehasta, const std::function<void(int)>& avance = {},
                                    const std::function<Recordset(const std::function<Recordset()>&)>& leer = {});
    /// El debe y el haber de las cuentas de la lista (ids separados por comas) en períodos seguidos
    /// de intCantidad días (intPeriodo 0), semanas (1), meses (2) o años (3) desde dteDesde hasta
    /// dtehasta: una fila por cuenta con renglones en el rango, columnas "D" + primer día y "H" +
    /// último día (ddMMyy) por período. Deja en dteDesde el primer día después del último período.
    Recordset GetSaldosPeriodos(QDate& dteDesde, const QDate& dtehasta, int intPeriodo, int intCantidad,
                                const QString& strCuentaContableid);

    // ---- Balances de fábrica (src/balances/clsContabilidadFabrica.cpp)
    //
    // El reparto de los renglones del diario en AsientosFabrica por unidad de negocio, clase de
    // ingreso o egreso, producto y localización: columnas del mes de dtehasta (Debe, haber, saldo) y
    // acumuladas hasta dtehasta (importe y kilos, los kilos una vez por fila de reparto). `un` 0 =
    // todas las unidades. Una sola lectura agrupada; sin filas, "No hay registros para mostrar".

    /// Por unidad, clase, rubro (la cuenta que imputa) y producto: 81 con AgrupaProducto, si no 80.
    void GetBalanceFabricaPrducto(const QDate& dtehasta, int un, bool AgrupaProducto, bool Transitorios, bool NoTransitorios,
                                  const QString& strRubro);
    /// Por unidad y clase, con una fila por rubro: 75; con Ventas o Compras (las cuentas de
    /// instCuentasFabrica), 84 con su título.
    void GetBalanceFabrica(const QDate& dtehasta, int un, bool Ventas, bool Compras);
    /// Las compras o las ventas por unidad según IVA, mercado, fijo/variable o localización: 85.
    void GetBalanceFabricaLocalizacionGeneral(const QDate& dtehasta, int un, bool blnIva, bool blnIntExt, bool blnFijoVar,
                                              bool Compras);
    /// Por unidad, rubro, producto y localización: 82.
    void GetBalanceFabricaLocalizacion(const QDate& dtehasta, int un, bool AgrupaProducto);
    /// Por unidad y producto (la segunda clase del reparto) y cuenta: 83.
    void GetBalanceIngEgrProducto(const QDate& dtehasta, int un, bool AgrupaProducto);

private:
    qint64 GetCuentaContable(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                             const QString& strBase, const QString& strCampoCuentaContable);
    void AgregarRenglon(qint64 cuenta, bool debe, const Importe& importe, QString& concepto,
                        const QDateTime& fecha, qint64 clienteId, const QString& nota, const Importe& debeEsp,
                        const Importe& haberEsp, const QDateTime& fvto, int estId, int loteId,
                        const Importe& cotizacion);
    void CerrarAsiento();
    QString CodigoCuenta(qint64 cuenta);
    /// Corre la consulta de un libro (solo lectura) y la deja en strSQL y valoresSQL.
    Recordset Consultar(const basLibros::Sql& s);
    bool ConCostos() const;

    qint64 nroAsiento_ = 0;
    Recordset lote_;
    bool abierto_ = false;                  // entre el primer renglón y el último
    QHash<qint64, QString> codigos_;        // códigos de cuenta leídos en este asiento
    bool planLeido_ = false;                // codigos_ tiene el plan entero
};
