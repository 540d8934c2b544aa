#pragma once
// clsCajas: la clase de registro de los comprobantes de caja y bancos (órdenes de pago, recibos y
// minutas contables). Un comprobante es una fila de MovCaja (el encabezado) y sus renglones de
// MovCajaDetalle; cada renglón lleva una cuenta y un importe al Debe o al Haber, así el
// comprobante es a la vez el origen de un asiento. Cada ventana que carga comprobantes tiene su
// propio objeto:
//
//   clsCajas caja;
//   caja.Agregar();                                   // comprobante nuevo (tipo 1, fecha del día)
//   caja.SetCampos("ClienteId", clienteId);
//   caja.SetCamposA(1, "CuentaContableId", cajaId);   // renglón 1 (se agrega si no está)
//   caja.SetCamposA(1, "Debe", "1,500.00");
//   caja.CalcularTotales();
//   caja.GetNroFormulario();  caja.GetNro(false, 0);  caja.GetNroAsiento(false, 0);   // provisorios
//
// Encabezado y renglones quedan en memoria (desconectados) hasta que el comprobante se graba.
//
// Los números (comprobante por tipo y prefijo, formulario por CajaPrefijo, asiento por sección)
// son el mayor existente más uno. Fuera de una transacción son solo para mostrar: no reservan
// nada. Dentro de la transacción abierta de la grabación se leen en ella, con el candado de
// escritura que toma BeginT: dos programas nunca reciben el mismo número.
//
// La clase está repartida en archivos por asunto, todos con el nombre de la clase; cada miembro
// se declara acá, en la sección de su archivo:
//   clsCajas.cpp            encabezado y renglones, alta, lectura por clave, navegación, totales
//   clsCajasBusquedas.cpp   búsquedas de comprobantes, cuentas y códigos de detalle
//   clsCajasLecturas.cpp    lecturas de solo lectura (renglones a mostrar, imputaciones del
//                           comprobante impreso, usuarios con movimientos) y el proveedor del reporte
//   clsCajasNumeracion.cpp  números de comprobante, formulario y asiento; parámetros de la sección
//                           de caja; forma de pago; controles de fecha y de imputaciones
//   clsCajasGrabar.cpp      la grabación del comprobante con su asiento, la planilla de bancos, la
//                           marca de la aplicación y el reparto de costos de fábrica
//   clsCajasCtaCte.cpp      las filas de cuenta corriente del comprobante (con y sin comprobante de IVA,
//                           y las de una cobranza con los ítems que cancela)
//   clsCajasCobranzas.cpp   consultas de la cobranza y del comprobante impreso (formas de pago,
//                           ítems cancelados, nota de débito de un cheque rechazado, importe de la
//                           parte, kilos) y el proveedor de las formas de pago del reporte
//   clsCajasImpresion.cpp   el comprobante impreso (o en PDF por correo) con sus certificados de
//                           retención, cheques propios, nota de envío y copias de las minutas
//   clsCajasConciliacion.cpp  la conciliación bancaria: los renglones a conciliar, sus marcas y las
//                           planillas de conciliación (bancos, caja, presupuesto)
// Las ayudas comunes a todos (ceros a la izquierda, secciones de asiento, escritura de una
// columna por su tipo) están en basCajas.h; las reglas de la cuenta corriente, en basCtaCte.h.
//
// Grabar un comprobante es una cadena (la ventana la corre en este orden):
//   caja.ControlarExtraccion()        la pregunta del límite de extracción, antes de toda transacción
//   caja.grabar()                     encabezado, renglones, asiento, planilla de bancos, aplicación tomada
//   caja.GrabarCtaCte(...)            o GrabarCtaCteIVA(...) con comprobante de IVA: la cuenta corriente
// Cada paso abre su transacción o se une a la que esté abierta (la de la ventana, que entonces
// graba todo junto o nada).
//
// Opciones de la instalación que lee (todas apagadas por omisión):
//   InstUsuarioAlAgregar        el comprobante nuevo lleva el usuario que ingresó
//   InstBusquedaMesCaja         la búsqueda de comprobantes: los del mes de caja y las minutas del anterior
//   InstAsientoUnicoCaja        el número de asiento de caja es el parámetro mismo (uno por rendición)
//   InstDetalleCuenta832        las imputaciones impresas incluyen también los renglones de una cuenta
//                               fija: el valor de la opción o, sin valor, la cuenta 832
//   InstPlanSeisNiveles         las cuentas imputables son las de nivel "06" (si no, "04")
//   InstNumeracionPorEjercicio  la numeración por sección se parte en el inicio del ejercicio
// Las de la grabación y de la cuenta corriente están en la sección de cada una, abajo.
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "ledger/IReceptorSufijos.h"
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class QWidget;
class Progreso;

class clsCajas : public clsRegistro {
public:
    clsCajas();

    // ---- variables públicas

    /// true mientras se carga un comprobante nuevo (desde Agregar hasta que se carga otro).
    bool mblnAlta = false;
    /// La grabación no controla el cierre de IVA (lo fija la ventana antes de grabar).
    bool NoFechaIva = false;
    /// El comprobante viene de la ventana de cobranzas.
    bool blnAplicacion = false;
    /// Documento elegido para el comprobante y su carpeta (los usa la cuenta corriente).
    QString strDocumento;
    QString strRutaDoc;

    // ---- encabezado y renglones (clsCajas.cpp)

    // Campos (get): la plantilla: la columna del encabezado; Null sin encabezado actual; "NOMBRE"
    // en mayúsculas.
    /// Escribe una columna del encabezado; sin encabezado actual no hace nada. Null queda Null;
    /// "NOMBRE" recortado y en mayúsculas; un número desde su texto ("1,234.50" = 1234.5; un texto
    /// que no es número es un mensaje); un texto recortado y, si no entra, cortado al tamaño de la
    /// columna; una fecha escrita "dd/MM/yyyy" como fecha ("01/01/1900" o vacía = Null).
    void SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) override;
    /// Columna del renglón cuyo Nro es `lngNro`; Null si no hay ese renglón.
    QVariant CamposA(qint64 lngNro, const QString& strCampoNombre);
    /// Escribe una columna del renglón cuyo Nro es `lngNro`; si no está, agrega el renglón con ese
    /// Nro. Las reglas de SetCampos, salvo que Null en una columna de texto deja texto vacío.
    void SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor);
    // GetStructure: la plantilla (el encabezado).
    /// Comprobante nuevo: encabezado vacío y sin renglones, tipo 1, fecha y vencimiento del día (o
    /// la del último comprobante de la sección de caja si es posterior), cotización de la empresa
    /// (0 si no tiene) y, con InstUsuarioAlAgregar, el usuario que ingresó. Devuelve el encabezado.
    Recordset Agregar() override;
    // GetByKey: la plantilla: el encabezado de ese id (o cuya columna `strCampo` vale `lngId`),
    // editable; los renglones no se leen (FindDetalle).
    /// Lee los renglones del encabezado actual, editables, en el orden en que se grabaron. true si
    /// tiene alguno; una falla da false.
    bool FindDetalle();
    // Navegación (MoveFirst, MoveLast, MoveNext, Move): la plantilla, por la columna de orden con
    // el valor exacto y el id como desempate. Toda lectura (también GetByKey y Buscar) termina el
    // alta (mblnAlta = false).
    /// Sin encabezado actual va al último por MovCajaId.
    void MovePrevious(const QString& strorden) override;
    // Borrar (`borrado` = 1, las ventanas no lo ofrecen: los comprobantes se anulan), Buscar,
    // CampoNombre, campoid, rsEOF, ModuloName ("clsMovCajas"), TablaName ("MovCaja") y Parametro:
    // la plantilla.
    /// Texto a mostrar de una columna del encabezado en un cuadro de búsqueda: "ClientesNro" el
    /// número de cuenta de la parte, "PlanCuentasNro" el código de la cuenta; si no, el Nombre de
    /// la tabla `strTabla` por esa columna ("ProveedorId" se busca por ClienteId). Vacío si la
    /// columna es Null, si no hay fila o si falla.
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    /// Debe y Haber del encabezado = las sumas de los Debe y Haber de los renglones.
    void CalcularTotales();
    /// Quita el renglón cuyo Nro es `lngRenglon`, si está; no falla nunca.
    void BorrarRenglon(qint64 lngRenglon);

    // ---- búsquedas (clsCajasBusquedas.cpp)
    // Cada una abre la ventana de búsqueda y llena los cuadros dados con la fila elegida, en el
    // orden de sus columnas; las de comprobantes cargan el elegido (GetByKey).

    /// La búsqueda del controlador: Find(Txt1, Txt2, false, 0).
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    /// "Comprobantes" por número: con `intSeccion` los de esa sección posteriores al cierre de
    /// balance; si no, con `blnCumplido` los que no están rendidos; si no, con InstBusquedaMesCaja
    /// los del asiento de caja en el mes del último comprobante y las minutas del mes anterior; si
    /// no, los posteriores al cierre de balance.
    void Find(QWidget* Txt1, QWidget* Txt2, bool blnCumplido, int intSeccion);
    /// "Comprobantes" de los últimos 180 días por número de asiento (el mayor primero); con
    /// `intSeccion` solo los de esa sección, con `lngNroASiento` solo los de ese asiento.
    /// `strTexto` es el texto con que abre la búsqueda; `blnCumplido` no se usa.
    void FindAll(QWidget* Txt1, QWidget* Txt2, bool blnCumplido, const QString& strTexto, int intSeccion,
                 qint64 lngNroASiento);
    /// "Plan de Cuentas": las cuentas imputables; `intCampos` elige el orden de las columnas:
    /// 1 id, imputación, código, nombre; 2 id, código, imputación, nombre; 3 id, nombre,
    /// imputación, código (la última siempre TrabajaCon).
    void FindCtaContable(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* Txt4, const QString& strTexto,
                         int intCampos);
    /// "Codigos de Detalle": id, código y nombre, por código.
    void FindCodigosDetalle(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto);
    /// Escribe imputación de caja, código y nombre de la cuenta en los tres cuadros (vacíos si la
    /// cuenta no existe); no falla nunca.
    void GetCtaContable(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 lngCtaContable);

    // ---- lecturas (clsCajasLecturas.cpp)

    /// Los renglones del comprobante actual para mostrar, por Nro: ImpCaja, Codigo, Nombre,
    /// CodDetalleId, Detalle (el código de detalle), Debe, Haber, Nombre (de la parte), DebeEsp,
    /// HaberEsp, Fvto, Detalle (el texto), MovCajaDetalleId y, al final, CuentaContableId (la ventana
    /// de caja lo pasa al dato de la fila de su grilla).
    Recordset MostrarDetalle();
    /// Las imputaciones del comprobante impreso: Cuenta (imputación-nombre), Codigo (código y
    /// nombre de detalle), Debe, Haber. Una orden de pago muestra los renglones al Debe, los demás
    /// tipos los del Haber (con InstDetalleCuenta832 también los de esa cuenta), por Haber. Es el
    /// proveedor "clsCajas.GetDetalleComprobante" del pie del reporte 200.
    static Recordset GetDetalleComprobante(qint64 lngCajaId, int tipocomprobanteid);
    /// true si la parte del comprobante ya tiene una orden de pago en el mismo asiento de caja y
    /// el mismo día.
    bool getmovimientosdiarios();
    /// Los usuarios que tienen comprobantes de caja: usuarioid y nombre (de la base de seguridad).
    static Recordset GetUsuarios();

    // ---- listados de tesorería (clsCajasListados.cpp)
    //
    // Solo leen. Los que imprimen muestran su reporte en vista previa con el período en "FldDesde"
    // y "FldFin" y devuelven true; sin filas no muestran nada y devuelven false (salvo las
    // cancelaciones del día, que se muestran vacías). Las filas de cada uno salen de su Filas...
    // (las pruebas y el reporte leen lo mismo). Ninguna pantalla los llama: las palabras
    // LISTADO_CODIGOS, LISTADO_PAGOS_COBRANZAS, DETALLE_PAGOS_COBRANZAS,
    // ARQUEO_CAJA, PAGOS_PROVEEDORES y CANCELACION_DIARIA de la caja de comandos (ítem mnuMovCaja).
    // Opciones que leen:
    //   TesoreriaTodasLasCuentas    pagos y cobranzas toman todos los renglones (no solo los de la
    //                               cuenta de la categoría, o los demás en el detalle); el arqueo toma
    //                               también valores a depositar y todas las cuentas de banco y de caja
    //   CuentaCategoriaAlternativa  el resumen de pagos y cobranzas toma también la segunda cuenta
    //                               de la categoría
    //   PagosCobranzasCentral       el resumen suma las mismas filas de la base central (el valor de
    //                               la opción es su nombre), con "*" delante del nombre de la parte
    //   ArqueoSaldoContable         el arqueo toma el saldo anterior del diario también con el
    //                               contador de rendiciones en marcha
    // Valores de la instalación (basGeneral::OpcionInstalacion) del listado de códigos financieros:
    // CodigosFinancierosCuentaCobranza (61), CodigosFinancierosCuentaCheques (4),
    // CodigosFinancierosSeccion ("01"), CodigosFinancierosNombreSeccion ("LACTEOS") y
    // CodigosFinancierosCodigo3..7 / CodigosFinancierosDetalle3..7 (las filas fijas de la cobranza).

    /// Egresos e ingresos del período por sección y código de detalle (reporte 215): TITULO,
    /// SeccionId, Seccion, Codigo, Detalle, Debe, Haber, Saldo; la cobranza de los recibos con un
    /// renglón en la cuenta de cobranza, en cinco filas fijas (efectivo, cheques al día, a 30, 60 y
    /// más días después del fin).
    static Recordset FilasCodigosFinancieros(const QDate& dteDesde, const QDate& dtehasta);
    bool GetListadoCodigosFinancieros(const QDate& dteDesde, const QDate& dtehasta);
    /// Pagos y cobranzas por categoría y parte (reporte 215): CategoriaId, Categoria, NroCtaCte,
    /// Cliente, Pago, Cobro, Saldo. `intCategoriaId` 999 = todas; sin marcas, órdenes de pago; con
    /// las dos, órdenes y recibos. Un renglón con parte propia cuenta para las dos partes.
    static Recordset FilasPagoyCobranzas(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                         bool blnPagos);
    bool getListadoPagoyCobranzas(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas, bool blnPagos);
    /// Los renglones de esos comprobantes fuera de la cuenta de la categoría (reporte 279): los
    /// medios de pago y las imputaciones; `lngClienteId` 0 = todas las partes.
    static Recordset FilasPagoyCobranzasDetalle(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                                bool blnPagos, qint64 lngClienteId);
    bool getListadoPagoyCobranzasDetalle(const QDate& dteDesde, const QDate& dtehasta, int intCategoriaId, bool blnCobranzas,
                                         bool blnPagos, qint64 lngClienteId);
    /// La planilla de caja (reporte 208): los renglones de la cuenta de efectivo del período abierto
    /// (contador de rendiciones en marcha) o del día; `saldoAnterior` recibe el saldo del diario
    /// antes del día con el contador congelado (99999999) o con ArqueoSaldoContable, si no 0.
    static Recordset FilasArqueoCaja(const QDate& dteDesde, Importe* saldoAnterior = nullptr);
    /// `lngRendicion` no se usa.
    bool GetArqueoCaja(qint64 lngRendicion, const QDate& dteDesde);
    /// Pagos a proveedores del período (reporte 219): los renglones de órdenes de pago de los
    /// códigos 29 a 38.
    static Recordset FilasPagosProveedores(const QDate& dteDesde, const QDate& dtehasta);
    bool getPagosProveedores(const QDate& dteDesde, const QDate& dtehasta);
    /// Los ítems de cuenta corriente que cancelaron las cobranzas del día (reporte 221, se
    /// muestra también vacío).
    void GetDetalleCancelacionDiaria(const QDate& DteFecha);
    /// Los renglones de efectivo y de valores a depositar del usuario posteriores al día, del día o
    /// antes con vencimiento posterior, o todavía sin conciliar.
    static Recordset getMovimientosCaja(qint64 lngUsuarioId, const QDate& DteFecha);
    /// La planilla de bancos posterior a `fechaSaldo` (de la cuenta, o de todas con 0) por
    /// vencimiento, y en `sngSaldoAnt` su saldo hasta ese día.
    static Recordset getPlanillaBancos(qint64 lngCtaContableId, const QDate& fechaSaldo, Importe& sngSaldoAnt);

    // ---- numeración, parámetros de caja y controles (clsCajasNumeracion.cpp)

    /// Próximo número de comprobante; también queda en el Nro del encabezado. Sin sección: dentro
    /// del tipo del encabezado y del prefijo (MinutaPrefijo con `blnMesAnterior`, si no
    /// CajaPrefijo). Con sección: sigue a los asientos de la sección posteriores al cierre (con
    /// InstNumeracionPorEjercicio, de la parte del ejercicio de la fecha del comprobante); el
    /// primero después del cierre es 1.
    qint64 GetNro(bool blnMesAnterior, int intSeccion);
    /// Próximo número de formulario del prefijo CajaPrefijo (todos los tipos); no toca el encabezado.
    qint64 GetNroFormulario();
    /// Próximo número de asiento; también queda en el AsientoId del encabezado. Con sección: el
    /// siguiente de la sección (S000001 el primero después del cierre; con
    /// InstNumeracionPorEjercicio, partido en FIniBalance para las secciones 88, 51, 20 y 25). Sin
    /// sección, con InstAsientoUnicoCaja: el parámetro MinutaPrefijoAsiento (con `blnMinuta`; el
    /// formulario pasa a 0) o CajaPrefijoAsiento mismo. Sin sección: el siguiente de la sección de
    /// las dos primeras cifras de esos parámetros. Vuelve a leer los parámetros de la empresa.
    qint64 GetNroAsiento(bool blnMinuta, int intSeccion);
    /// No tiene comportamiento propio: siempre falla.
    qint64 GetAsientoNro();
    /// Aplica las dos cuentas de la sección de caja (ParametrosCaja) a los parámetros de la
    /// empresa, los graba (valen para todos los puestos desde ahora) y anota la sección en el
    /// imputacionid del encabezado. Una sección sin fila es un mensaje y no cambia nada.
    void SetParametrosCaja(int intSeccion);
    /// Forma de pago del comprobante (la cuenta corriente la anota cuando no es 0).
    void SetFormaPago(int intFPago);
    int FormaPago() const { return intFPago_; }
    /// false cuando el usuario no confirma una fecha posterior a la del último comprobante.
    bool validafecha(const QDateTime& dteFecha);
    /// false cuando un renglón con importe no tiene cuenta.
    bool ValidarCuentasContables();
    /// Lo que le falta al comprobante para grabarse, como el mensaje para el usuario (vacío si no le
    /// falta nada): algún renglón con importe (o la aplicación de pagos que salda) y, con `conParte`,
    /// una parte: la del encabezado, la ocasional (su nombre en Encabezado) o la de un renglón con
    /// importe. No lee la base.
    QString FaltaParaGrabar(bool conParte);

    // ---- grabación (clsCajasGrabar.cpp)
    //
    // Opciones que lee:
    //   InstLimiteExtraccionEfectivo  límite mensual de extracción de la parte (Clientes.Marca1)
    //   InstPcEnMovimiento            el encabezado anota el equipo y el día (PC)
    //   InstAsientoUnicoCaja          el asiento es el parámetro mismo; sin numerar antes del 29/03/2010
    //   InstUsuarioEnMovimiento       el encabezado anota el nombre del usuario (Usuario)
    //   InstUsuarioRealEnMovimiento   el encabezado anota el usuario real (UsuarioId)
    //   InstRenglonSinCuenta          un renglón sin cuenta va a la cuenta del valor de la opción (sin
    //                                 valor, la 4), salvo el último, que se quita; los renglones en 0 quedan
    //   InstContabilidadCostos        (o el parámetro ContabilidadCostos = 1) unidad y lote por renglón
    //   InstAsientosFabrica           el reparto de costos de fábrica (AsientosFabrica)

    /// Un renglón de la grilla de costos de la ventana de caja: las celdas de la unidad de negocio y
    /// del lote tal como se muestran (el nombre y el id entre paréntesis: "CAMPO NORTE (12)").
    struct CostoRenglon {
        QString unidad;
        QString lote;
    };
    /// Lo que la grabación lee de la ventana que carga el comprobante: la ventana lo llena antes de
    /// grabar y las pruebas lo arman. Vacío: un comprobante de caja sin costos ni reparto.
    struct ContextoGrabacion {
        /// Devengamiento: la sección elegida en la lista de secciones de numeración
        /// (PrefijosSecciones). Vacía: la lista no está a la vista y se numera como caja.
        std::optional<int> seccion;
        /// Grilla de costos de la ventana de caja, por Nro de renglón (solo con la contabilidad de
        /// costos; la ventana de cobranzas no la tiene).
        QMap<qint64, CostoRenglon> costos;
        /// Grilla del reparto de costos de fábrica (InstAsientosFabrica): una fila por reparto, con
        /// el renglón del comprobante que reparte (una cobranza no escribe reparto).
        std::vector<FilaSufijos> fabrica;
    };
    ContextoGrabacion contextoGrabacion;

    /// Límite de extracción de efectivo (InstLimiteExtraccionEfectivo) de la parte del encabezado:
    /// con lo extraído en el mes (sus órdenes de pago hasta la fecha del comprobante) dentro del
    /// límite, avisa cuánto le queda; pasado el límite, pregunta si sigue. false: el usuario no
    /// sigue. Muestra diálogos: se llama fuera de toda transacción.
    bool ControlarExtraccion();
    /// Graba el comprobante nuevo: lo numera (comprobante, formulario y asiento, leídos en la
    /// transacción con su candado de escritura: dos puestos nunca reciben el mismo número), escribe
    /// el encabezado y los renglones (sin los renglones en 0), marca tomada la aplicación de pago
    /// (AplicacionesPago.Tomado = 1), graba el asiento por clsContabilidad::GrabarAsientos (cada
    /// renglón con el AsientoId de su renglón del asiento; sin asiento si los dos totales son 0),
    /// la planilla de bancos de los renglones de cuentas de banco y, con InstAsientosFabrica, el
    /// reparto de costos. Todo en una transacción: la propia, o la abierta de quien llama.
    ///  - false: el usuario no siguió en la pregunta del límite de extracción (solo se pregunta sin
    ///    transacción abierta; dentro de una, quien llama ya llamó a ControlarExtraccion). Nada grabado.
    ///  - Errores de negocio (número 1, nada grabado): "El asiento no balancea" (totales distintos,
    ///    o un asiento que no cuadraría), "Error en las imputaciones contables" (renglón con importe y
    ///    sin cuenta), el cierre de la contabilidad ("Contabilidad Cerrada"), un comprobante ya grabado.
    ///  - Cualquier otra falla deshace todo y llega con " | clsMovCajas.Grabar" en el origen.
    /// Después, el objeto tiene el encabezado y los renglones grabados (MovCajaId, AsientoId) para la
    /// cuenta corriente; mblnAlta queda como estaba (la ventana sigue mostrando lo que se cargó).
    /// Si falla, el encabezado y los renglones en memoria quedan como estaban (salvo los números
    /// provisorios), listos para corregir y volver a grabar. Si la transacción de quien llama se
    /// deshace después, el comprobante no quedó y grabar lo vuelve a grabar como nuevo.
    bool grabar() override;
    /// El encabezado y los renglones en memoria tal como están antes de grabar, para volver a ellos si
    /// la transacción de quien llama se deshace después (sin id, asiento ni números finales).
    struct Memoria {
        Recordset encabezado, renglones;
    };
    Memoria GuardarMemoria() const { return {rs_, rsDetalle_}; }
    void ReponerMemoria(const Memoria& m) {
        rs_ = m.encabezado;
        rsDetalle_ = m.renglones;
    }

    // ---- cuenta corriente (clsCajasCtaCte.cpp)
    //
    // Términos: el importe de un renglón es su Debe si no es 0, si no su Haber (al debe o al haber);
    // la nota es la Nota recortada y la nota corta sus primeros 100 caracteres; la cuenta propia es la
    // CuentaContableId del encabezado (con InstCuentaCategoriaCliente, también la cuentacontableaid
    // de la categoría de la parte); un renglón es del comprobante cuando va a la cuenta propia con la
    // parte del encabezado o sin parte; el neto es la suma de los renglones del comprobante (+Debe,
    // −Haber). Las filas de un comprobante sin parte en el encabezado no se escriben (solo las de
    // otras partes). Opciones que leen, con sus valores (sin valor, el indicado):
    //   InstSeccionPorCodigoDetalle  Seccion por el código de detalle de los renglones (el último
    //                                gana); valor "147=1,148=2,151=3" (CodDetalleId=sección)
    //   InstSeccionPorImputacion     Seccion = imputacionid del encabezado
    //   InstCanceladoSiAplicado      cheques y comprobante cancelados si hay aplicación; clave "tipos"
    //                                ("1,2"; "todos" = todo tipo), clave "ceroEsAplicacion" ("1": una
    //                                aplicación 0 también cuenta)
    //   InstSaldoNoAplicado          lo no aplicado de la aplicación queda abierto; clave
    //                                "recibosAplicados" ("1": todo recibo cuenta aplicado)
    //   InstCuentaCategoriaCliente   la cuenta de la categoría también es propia
    //   InstCtaCtePorRenglon         una fila por renglón con parte; clave "cuenta" (411) con el tipo
    //                                de la clave "tipo" (1500)
    //   InstCtaCteBasica             fecha dada y nota corta; clave "soloRenglones" ("1": solo los renglones
    //                                de GrabarCtaCte)
    //   InstRangosCuentaCheque       por número de cuenta de la parte: clave "vencimientoDelMovimiento"
    //                                ("6453,6587,14000-18999") cheques propios y de cartera vencen el día
    //                                del comprobante; clave "sinCheques" ("19000-28999") sin filas de cheques
    //   InstRetencionesFijasCtaCte   renglones de retención sin parte: claves "ganancias" ("391,389,337"),
    //                                "ingresosBrutos" ("329"), "iva" ("330")
    //   InstImporteRenglonSinCliente un renglón sin parte suma al neto si el neto hasta él es 0
    //   InstSinFilasCheque           sin filas de cheques; clave "soloRecibos" ("1": solo en recibos)
    //   InstDetalleNumeroCheque      cheques propios de órdenes de pago y minutas: "CH " y el número
    //   InstFechaDadaEnCtaCte        minutas con la fecha dada; clave "soloComprobante" ("1": con IVA,
    //                                solo la fila del comprobante)
    //   InstFechaCargaDada           FCarga = la fecha dada
    //   InstOrdenReciboCancelado     con IVA: la fila de una orden de pago o recibo, cancelada
    //   InstDocumentoAdjunto         con IVA: el documento adjunto se copia a RutaArchivos

    /// Las filas de cuenta corriente del comprobante grabado (sin comprobante de IVA): los renglones
    /// de otras partes, las retenciones (InstRetencionesFijasCtaCte), una fila por cheque recibido,
    /// propio y de cartera entregado (vencen en su fecha; IMPORTE, Fvto, nroCheque,
    /// carterachequeestadoid; un recordset vacío o Nothing no escribe nada) y la del comprobante con
    /// lo que el neto deja después de los cheques (si los cheques pasan el neto, la diferencia al
    /// otro lado). `DteFecha` vacía o "01/01/1900" pasa a ser la fecha del comprobante (también en la
    /// variable de quien llama). `nroCtaCteParte` (InstRangosCuentaCheque): el número de cuenta de la
    /// parte; 0 = el de la parte del encabezado. Una transacción: la propia o la abierta. Una falla
    /// la deshace y llega tal cual; lo que grabar ya confirmó queda.
    void GrabarCtaCte(const Recordset& rsCheques, const Recordset& rsChequesPropios, const Recordset& rsChequesCartera,
                      const Importe& sngCotizacion, QDateTime& DteFecha, qint64 nroCtaCteParte = 0);
    /// Las filas de cuenta corriente del comprobante grabado con un comprobante de IVA (tipo, letra,
    /// punto de venta y número, gravado y alícuota): los renglones de partes (con la identidad del
    /// comprobante de IVA) y la del comprobante por el neto (una orden de pago o recibo con su
    /// propia identidad y letra vacía; una minuta con la del comprobante de IVA). Un renglón en
    /// moneda extranjera con código de detalle da la cotización de su fila y de las siguientes
    /// (Debe / DebeEsp, a centavos con las mitades al par); la fila del comprobante lleva la de
    /// quien llama. Con InstDocumentoAdjunto copia antes strRutaDoc/strDocumento a RutaArchivos
    /// como "<asiento>.pdf" (strDocumento queda con la ruta nueva; una copia que falla es un error y
    /// no se escribe nada). Transacción, fecha y fallas como GrabarCtaCte.
    void GrabarCtaCteIVA(const Importe& sngGravado, const Importe& sngAlicuota, int intTipoComprobante,
                         const QString& strLetra, qint64 intSuc, qint64 lngNro, const Importe& sngCotizacion,
                         QDateTime& DteFecha);

    /// Un ítem de cuenta corriente que cancela una cobranza: su CtaCteId y la fecha de pago como la
    /// muestra la grilla de la ventana de cobranzas ("dd/MM/yyyy"; vacía = hoy).
    struct ItemCobranza {
        qint64 ctaCteId = 0;
        QString fechaPago;
    };
    /// Las filas de cuenta corriente de una cobranza grabada y la cancelación de los ítems que paga
    /// (la ventana de cobranzas arma `items` con las filas marcadas de su grilla de pendientes). Una
    /// fila por renglón con parte y con importe: el importe y el lado del renglón, vence el día del
    /// renglón (o el del comprobante), letra " ", la identidad del comprobante (su propio Nro en todo
    /// tipo), la nota corta, cotización 0 y cancelada. Cada ítem queda cancelado (Cancelado 1, Saldo
    /// 0) con su fecha de pago y el MovCajaId de la cobranza. Una transacción: la propia o la abierta;
    /// cualquier falla la deshace entera (ni filas ni cancelaciones) y llega a quien llama. Una fecha
    /// de pago que no es fecha es un mensaje, antes de escribir nada.
    void GrabarCtaCteCobranza(const std::vector<ItemCobranza>& items);

    // ---- cobranzas y consultas del comprobante impreso (clsCajasCobranzas.cpp)
    //
    // Opciones que leen:
    //   InstDescuentoProntoPago   la cuenta CajaCtaContableRContPatS es "Descuento pronto pago"
    //   InstConceptoSinNumero     las formas de pago sin el número de cheque o cupón

    /// Muestra (reporte 220) los ítems de cuenta corriente que canceló la cobranza `lngMovCajaId`:
    /// Prefijo, NroRec y NroFormulario de la cobranza, Fecha, NroCtaCte, Cliente, Comprobante (el
    /// tipo del ítem), NroComprob, Importe, Fpago y TIPO "RECIBO". Sin ítems, "No hay registros para
    /// mostrar".
    void GetDetalleCancelacion(qint64 lngMovCajaId);
    /// Las filas de los ítems cancelados (las de GetDetalleCancelacion, con el ServicioId del tipo)
    /// de los comprobantes de caja que cumplen la condición, en ese orden.
    static Recordset FilasCancelacion(const QString& condicion, const QVariantList& valores, const QString& orden);
    /// Las formas de pago del comprobante por cuenta y concepto: CuentaContableId, Concepto, Importe,
    /// TrabajaCon, cod_ind y Kilos. Una orden de pago toma los renglones al Haber y un recibo los
    /// del Debe, y de ellos las retenciones y el efectivo sin número de cheque, los movimientos de
    /// banco sin vencimiento y las cuentas de convenio, efectivo, moneda extranjera, diferencia de
    /// cambio y tarjetas (los cheques propios, con vencimiento, van en la sección de cheques); los
    /// demás tipos toman todos los renglones. Con `blnPollos`, de MovCaja1 y MovCajaDetalle1. Es el
    /// proveedor "clsCajas.GetCancelacionEfectivo" del pie del reporte 200.
    static Recordset GetCancelacionEfectivo(qint64 lngCajaId, int tipocomprobanteid, bool blnPollos);
    /// Nota de débito del cheque rechazado del comprobante actual (el que lleva un comprobante de
    /// IVA): pregunta "Imprime la Nota de Bebito Nro ..." y muestra el reporte 214 (dos copias). Sin
    /// comprobante de IVA no pregunta nada.
    void GetNDChequeRechazado();
    /// El importe del renglón de la parte, para el comprobante de IVA: el del primer renglón en la
    /// cuenta propia (con Encabezado) o en la de la categoría de la parte; si ninguno va a esa
    /// cuenta, o el comprobante no tiene parte ni encabezado, el del primer renglón. Una parte sin
    /// categoría es un mensaje.
    Importe GetMontoColectiva();
    /// Los kilos netos del comprobante actual: DebeEsp menos HaberEsp de los renglones de su asiento
    /// (carga sus renglones, como FindDetalle).
    Importe GetKilos();

    // ---- impresión (clsCajasImpresion.cpp)
    //
    // Opciones que lee (con sus valores, sin valor el indicado):
    //   InstCajaPorImputacion          antes de imprimir, los parámetros de la sección de caja del comprobante
    //   InstUsuarioEnMovimiento        "USUARIO:" y el usuario del comprobante (lblUsuario1)
    //   InstUsuarioRealEnMovimiento    el nombre del usuario que lo cargó (lblUsuario)
    //   InstComprobanteDuplicado       el comprobante sale dos veces (columna Orden 1 y 2)
    //   InstConfirmaNroCertificado     se confirma o se escribe el número del certificado de ganancias
    //   InstCertificadoMontoOrden      el certificado muestra la diferencia y el importe de la orden
    //   InstCertificadoImpresionDirecta  certificados impresos sin vista previa (uno)
    //   InstCertificadoUnaCopia        el de ganancias en una sola copia (si no, dos)
    //   InstChequesPorBancoDirecto     cheques propios al formulario del banco de la primera cuenta, sin
    //                                  vista previa: "MACRO=210,GALICIA=288,PATAGONIA=290,SANTANDER=291"
    //   InstChequesMacroCbaNacion      cheques propios por banco: "MACRO=210,CBA=289,NACION=288"
    //   InstChequesMacroGaliciaFrances "MACRO=210,GALICIA=289,FRANCES=288"
    //   InstChequesMacroGalicia        "MACRO=210,GALICIA=288"
    //   InstChequesSuperCba            "SUPER=288,CBA=210"
    //   InstChequesNacionMacro         "NACION=210,MACRO=289"
    //   InstChequesPorCuentaBancaria   las dos cuentas de la instalación: "<texto>=210,<texto>=289" (sin
    //                                  valor no imprime y lo dice)
    //   (sin ninguna de estas, todos los cheques propios al 210)
    //   InstMinutaDosCopias, InstMinutaUnaCopia, InstMinutaCopiasNumeradas   copias de las minutas
    //   InstMinutaFechasCtaCteIVA      la minuta trae las fechas de cuenta corriente y de IVA del asiento
    //   InstNotaEnvioPago              nota de envío de las órdenes de pago (595)

    /// Imprime el comprobante `lngCajaId` (0 = el actual; con un id distinto del actual lo carga
    /// antes). Orden de pago o recibo: el comprobante (200; por id, "COMPROBANTE NO VALIDO PARA USO
    /// OFICIAL" salvo `blnSueldos`), la lista de cheques si se resumieron (223), los certificados de
    /// ganancias e IVA (203) y de ingresos brutos (204), y los cheques propios en el formulario de su
    /// banco (210, 288-291; solo sin id y sin correo). Minuta: el 205 con sus copias y, en una nueva
    /// con un renglón en CajaChequesRechazados, la nota de débito. Orden de pago con
    /// InstNotaEnvioPago: la nota de envío (595).
    ///
    /// El certificado sin número recibe el siguiente de su año (prefijo2) en una transacción corta,
    /// con el candado de escritura: dos puestos nunca reciben el mismo. Las preguntas van antes de la
    /// transacción; cancelar el número escrito deja el certificado sin número y sin imprimir.
    ///
    /// `blnMail` (órdenes de pago y recibos): en vez de imprimir escribe los PDF en la carpeta del
    /// programa ("1-3-45.pdf", "-RG.pdf", "-RIV.pdf", "-RIB.pdf", "-CHEQUES.pdf") y ofrece mandarlos
    /// a la parte (su correo de más de 7 caracteres); se adjuntan solo los que se escribieron.
    /// `blnReciboPollo`: el comprobante de los segundos comprobantes (MovCaja1). Cualquier falla llega
    /// a quien llama; un número de certificado queda escrito entero o no queda.
    void GetComprobante(qint64 lngCajaId, bool blnSueldos, bool blnMail, bool blnReciboPollo);

    // ---- anulación (clsCajasAnula.cpp)
    //
    // Un comprobante grabado no se borra: se anula. Quedan su encabezado y sus renglones con sus
    // números y los importes en 0, y sus renglones del asiento en 0 con la nota "ANULADO".
    // Opciones que lee:
    //   InstAsientosFabrica           el reparto de costos de los renglones del asiento, también en 0
    //   InstAnulaRetencionGanancias   borra la fila de cuenta corriente de la retención de ganancias
    //                                 (y, en una orden de pago, la del certificado de la aplicación)
    //   InstAnulaSinBuscarPorNota     no busca las filas de cuenta corriente por la nota
    //   InstCtaCtePorRenglon          los ítems que canceló el comprobante vuelven a quedar abiertos
    //   InstCashFlowMinutas           borra las filas del presupuesto (CashFlow) del comprobante
    /// Cómo terminó una anulación.
    enum class Anulacion {
        Anulado,     // el comprobante quedó anulado (también la segunda vez: no había más que cambiar)
        Rechazado,   // un cierre o un cheque entregado lo impide: se mostró el motivo, nada cambió
        NoExiste,    // no hay comprobante con ese id: nada cambió
    };
    /// Anula el comprobante `lngMovCajaId` en una transacción: sus renglones del asiento (y el
    /// reparto de fábrica) en 0 y "ANULADO"; los cheques que recibió salen de la cartera y los que
    /// entregó vuelven a ella (estado 1, sin comprobante ni parte de egreso); sus filas de IVA, de
    /// cuenta corriente y de compras se borran; sus renglones de la planilla de bancos y los del
    /// comprobante con asiento quedan en 0; la aplicación de pago deja de estar tomada; el encabezado
    /// queda en 0 sin aplicación. Rechaza (deshace primero y después muestra el motivo) un comprobante
    /// anterior al cierre de balance, uno con IVA anterior al cierre de IVA y uno cuyos cheques
    /// recibidos ya se entregaron. Las filas de cuenta corriente buscadas por nota o por la retención
    /// son solo las del asiento del comprobante: nunca las de otro comprobante de la parte y el día.
    /// Después de grabar, si tenía aplicación, pregunta "Anula aplicacion de comprobantes?" y con Sí
    /// la anula en su propia transacción. Una falla antes de grabar deshace todo y llega a quien
    /// llama; una de la aplicación deja la anulación hecha. El objeto queda con el comprobante anulado.
    Anulacion AnulaComprobante(qint64 lngMovCajaId);

    // ---- conciliación bancaria (clsCajasConciliacion.cpp)
    //
    // Estado de un renglón de banco (MovCajaDetalle.noconciliado): 1 pendiente (el de todo renglón
    // nuevo), 2 conciliado sin cerrar (Fcierre = el día de la marca), 0 conciliado y cerrado (Fcierre
    // = la fecha del cierre y Saldo = el saldo del banco a esa fecha). La cuenta guarda el saldo y la
    // fecha de su último cierre (PlanCuentas.saldo y fechasaldo). Las listas de ids van ligadas.
    //
    // Opciones que leen:
    //   ConciliacionCereales        la planilla de bancos suma los importes de los comprobantes de
    //                               corredores de la cuenta (ComprobantesAsiento, "***Cereales")
    //   ConciliacionPorVencimiento  la planilla de bancos va por vencimiento primero

    /// Los renglones de la conciliación manual de una cuenta: movcajadetalleid, Fecha, Cliente (la nota
    /// sin parte; si no, número de cuenta "-" nombre), nrocheque, Fvto (la del comprobante si el
    /// renglón no tiene), Debe, Haber, Saldo (0), NoIngreso (el estado), SubGrupo, NroAsiento. Los de
    /// importe, posteriores al último cierre `dteFecha` o, hasta él, no cerrados; sin fecha (cuenta
    /// nunca cerrada), todos. Por fecha y renglón.
    static Recordset getMovimientosBancarios(qint64 lngCtaContableId, const QDate& dteFecha);
    /// Los renglones pendientes al Debe de las cobranzas de un medio (MovCaja.rendicion) cuyo
    /// vencimiento de comprobante está entre las dos fechas: las mismas columnas, Nombre en vez de
    /// Cliente y NoIngreso 0. Por vencimiento, fecha y renglón.
    static Recordset getMovimientosBancariosAuto(qint64 lngCtaContableId, int intMetodo, const QDate& dteFecha,
                                                 const QDate& dteFechaH);
    /// Guarda las marcas en una transacción (la propia o la abierta): conciliados en 0 (`cerrar`) o 2
    /// con la fecha y el saldo, pendientes en 1 sin fecha ni saldo, y los importes de corredores en 0/2
    /// y 1. Listas vacías no escriben nada.
    static void ActualizaConciliacion(const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado,
                                      bool cerrar, const std::vector<qint64>& strConCereal,
                                      const std::vector<qint64>& strnoConCereal, const QDate& Fcierre, const Importe& sngSaldo);
    /// El cierre de una conciliación, en una transacción (la propia o la abierta): la cuenta guarda el
    /// saldo `sngSaldo` a la fecha `Fcierre` y los renglones sus marcas (ActualizaConciliacion con
    /// `cerrar`; los conciliados con `sngSaldoRenglones`). Una falla no deja nada escrito.
    static void CerrarConciliacion(qint64 lngCtaContableId, const QDate& Fcierre, const Importe& sngSaldo,
                                   const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado,
                                   const std::vector<qint64>& strConCereal, const std::vector<qint64>& strnoConCereal,
                                   const Importe& sngSaldoRenglones);
    /// Marca conciliados (2, con la fecha) los renglones de las cobranzas; el saldo no se toca.
    static void ActualizaConciliacionAuto(const std::vector<qint64>& strConciliado, const QDate& Fcierre);
    /// Marca las filas del presupuesto (CashFlow.Estado 1 las conciliadas, 0 las otras).
    static void ActualizaConciliacionCashFlow(const std::vector<qint64>& strConciliado, const std::vector<qint64>& strnoConciliado);
    /// Planilla de conciliación de una cuenta (reporte 217). Pregunta hasta qué fecha imprimir (una
    /// respuesta que no es fecha no limita); `solocheque` solo los pendientes; `strSubGrupo` no vacío
    /// solo los de ese subgrupo. Sin filas no muestra nada.
    static void getConciliacionBancaria(qint64 lngCtaContableId, const QDate& dteFecha, const Importe& sngSaldoInicial,
                                        const Importe& sngSaldoContable, const Importe& sngSaldoTecnico, const QString& strBanco,
                                        bool solocheque, const QString& strSubGrupo);
    /// Las filas de la planilla 217 (la pregunta de la fecha ya contestada: `hasta` inválida no limita).
    static Recordset FilasConciliacionBancaria(qint64 lngCtaContableId, const QDate& dteFecha, const QDate& hasta,
                                               bool solocheque, const QString& strSubGrupo);
    /// Los renglones marcados el día `dteFecha` (un cierre o un guardado provisorio), reporte 2940.
    static void getConciliacionBancariaCierre(qint64 lngCtaContableId, const QDate& dteFecha);
    static Recordset FilasConciliacionBancariaCierre(qint64 lngCtaContableId, const QDate& dteFecha);
    /// La misma planilla (217, "Conciliación Caja") de las dos cuentas de caja (CajaValoresADepositar y
    /// CajaEfectivo) en los comprobantes del usuario. `sngSaldoTecnico` no se imprime.
    static void getConciliacionCaja(qint64 UsuarioId, const QDate& dteFecha, const Importe& sngSaldoInicial,
                                    const Importe& sngSaldoContable, const Importe& sngSaldoTecnico, const QString& strUsario);
    static Recordset FilasConciliacionCaja(qint64 UsuarioId, const QDate& dteFecha);
    /// Totales conciliados y abiertos del presupuesto entre dos fechas (reporte 271); sin filas no
    /// muestra nada y devuelve false.
    static bool getConciliacionCashFlow(const QDate& dteDesde, const QDate& dtehasta);
    static Recordset FilasConciliacionCashFlow(const QDate& dteDesde, const QDate& dtehasta);

    // ---- Rendición de la sucursal (clsCajasRendicion.cpp; el formato en treasury/RendicionArchivos.h).
    // En la sucursal, las exportaciones escriben los movimientos sin rendir en la carpeta de cierre
    // y los marcan con el número de rendición; en la casa central, las importaciones los leen una vez.
    struct InformeRendicion {
        qint64 numero = 0;
        qint64 movimientos = 0;       // movimientos escritos o importados
        QStringList archivos;         // rutas escritas o leídas
        // La exportación: los campos que cambiaron para entrar en el renglón (un tabulador o un salto
        // de línea es un blanco, un carácter que la página 1252 no tiene, "?"), uno por fila escrita
        // con sus columnas: "MovCaja 12: Observaciones, Detalle".
        qint64 camposCambiados = 0;
        QStringList filasCambiadas;
    };
    InformeRendicion informeRendicion;   // lo que hizo la última exportación o importación
    /// El número de la próxima rendición (Parametros.CajaRendicion).
    static qint64 GetNroRendicion();
    /// El juego de archivos por tabla. false (con el aviso) si no hay movimientos pendientes.
    bool ExportarRendicion(Progreso* progreso = nullptr);
    /// El archivo por secciones del segundo grupo de sucursales.
    bool ExportarRendicionCentro(Progreso* progreso = nullptr);
    /// Lee el juego de archivos por tabla de la rendición. false si ya estaba importada (con el aviso);
    /// un archivo malo o que falta es un error (nada queda grabado). `fecharendicion`: la fecha de
    /// las filas (con RendicionFabrica se reemplaza por la usada).
    bool ImportarRendicion(qint64& lngNroRendicion, QDate& fecharendicion, Progreso* progreso = nullptr);
    /// Lee el archivo por secciones; `fecharendicion` queda en la fecha de hoy.
    bool ImportarRendicionCentro(qint64& lngNroRendicion, QDate& fecharendicion, Progreso* progreso = nullptr);

    // ---- el período de tesorería hacia afuera y hacia adentro (clsCajasIntegracion.cpp,
    //      clsCajasSueldos.cpp, clsCajasCopiaAsiento.cpp)
    //
    // Ninguna pantalla los llama: las palabras INTEGRACION, SUELDOS y COPIA_ASIENTO de la caja de
    // comandos (ítem mnuMovCaja). Las opciones y los valores de la instalación que leen están en
    // cada archivo y en docs/CONFIGURACION.md.

    /// Exporta el asiento de caja `lngNroASiento` a las tres tablas .dbf de la contabilidad de
    /// afuera (zcodia el diario, zivareg el libro de IVA, zctamov las cuentas corrientes), en el
    /// mes del último comprobante del asiento. Con IntegracionDetallada o IntegracionResumida (sin
    /// ninguna, un mensaje). Las tres se arman sobre copias nuevas de las plantillas en una carpeta
    /// aparte y pasan juntas a la carpeta de trabajo solo cuando están completas: una falla (una
    /// plantilla que falta, un campo de un tipo que no se escribe, un valor que no entra) no cambia
    /// la carpeta de trabajo y la dice nombrando tabla, campo y valor. `dteDesde` es la fecha de
    /// carga (FECCAR); `dtehasta` no se usa. Al terminar anota CajaFechaRendicion = hoy en la fila
    /// de parámetros cargada (sin grabarla). Con `progreso`, avanza por renglón.
    void GenerarArchivoIntegracion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento,
                                   Progreso* progreso = nullptr);
    /// Importe del comprobante sobre su propia cuenta (la del encabezado): el primer renglón en esa
    /// cuenta da su Debe ("D" en `blnDH`) o, con Debe 0, su Haber ("H"). Sin parte o sin ese renglón
    /// devuelve 0 y no toca `blnDH`.
    static Importe GetMontoCtaCte(qint64 lngMovCajaId, QString& blnDH);
    /// Convierte la lista de sueldos de MOVIMIEN (importe distinto de 0) en órdenes de pago, una por
    /// renglón, pagadas desde la cuenta `strctaid`: números de orden y de formulario seguidos y un
    /// solo asiento, leídos en la transacción con su candado; cada orden con sus dos renglones del
    /// asiento, sus dos renglones de caja y su débito abierto en la cuenta corriente. Las filas
    /// importadas salen de MOVIMIEN en la misma transacción. Una parte o un concepto que no están
    /// son un mensaje que nombra el renglón y no graban nada. Después imprime cada orden como recibo
    /// de sueldo (GetComprobante con `blnSueldos`; sin `imprimir`, quien llama las imprime después,
    /// fuera de la ventana de progreso). Devuelve los MovCajaId grabados.
    std::vector<qint64> IncorporaSueldos(qint64 strctaid, Progreso* progreso = nullptr, bool imprimir = true);
    /// Copia al segundo servidor los renglones del diario, de la cuenta corriente y del IVA del
    /// asiento `lngNroASiento` posteriores al cierre de balance, en una transacción allá, y después
    /// sube en uno CajaPrefijoAsiento. Se niega (mensaje, nada cambia) si el segundo servidor es el
    /// mismo de origen, si ya tiene renglones del diario de ese asiento posteriores al cierre o si
    /// sus tablas no tienen las mismas columnas en el mismo orden.
    void ExportarCajaZevor(qint64 lngNroASiento, Progreso* progreso = nullptr);

protected:
    QString ColumnaReferida(const QString& strid) const override;
    void AltaTerminada() override { mblnAlta = false; }

    /// Escribe una columna del encabezado cuando hay uno cargado (si no, nada).
    void EscribirEncabezado(const QString& campo, const QVariant& valor);
    /// Deja los renglones en el de ese Nro; false si no está.
    bool IrARenglon(qint64 lngNro);
    /// La fecha del comprobante (la del día si no tiene).
    QDate FechaComprobante();
    /// Abre la búsqueda de comprobantes sobre las filas dadas y carga el elegido.
    void ElegirComprobante(Recordset filas, QWidget* Txt1, QWidget* Txt2, const QString& titulos,
                           const QString& campos, const QString& strTexto);

    Recordset rsDetalle_;          // los renglones (MovCajaDetalle), desconectados
    int intFPago_ = 0;             // forma de pago (SetFormaPago)
    QString strSqlBusqueda_;       // la consulta de la última búsqueda
};
