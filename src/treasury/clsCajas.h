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
// Las ayudas comunes a todos (ceros a la izquierda, secciones de asiento, escritura de una
// columna por su tipo) están en basCajas.h.
//
// Opciones de la instalación que lee (todas apagadas por omisión):
//   InstUsuarioAlAgregar        el comprobante nuevo lleva el usuario que ingresó
//   InstBusquedaMesCaja         la búsqueda de comprobantes: los del mes de caja y las minutas del anterior
//   InstAsientoUnicoCaja        el número de asiento de caja es el parámetro mismo (uno por rendición)
//   InstDetalleCuenta832        las imputaciones impresas incluyen también los renglones de una cuenta
//                               fija: el valor de la opción o, sin valor, la cuenta 832
//   InstPlanSeisNiveles         las cuentas imputables son las de nivel "06" (si no, "04")
//   InstNumeracionPorEjercicio  la numeración por sección se parte en el inicio del ejercicio
#include "core/abm/clsRegistro.h"
#include "core/datos/Recordset.h"
#include <QDateTime>
#include <QString>
#include <QVariant>

class QWidget;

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
    /// HaberEsp, Fvto, Detalle (el texto), MovCajaDetalleId.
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
