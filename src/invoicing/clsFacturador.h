#pragma once
// Facturador: consultas, listados y archivos de intercambio de la facturación. Por ahora, los
// miembros de soporte que usa la ventana de utilerías: el texto de versión y soporte
// ("VERSION") y los comandos de mantenimiento ("SQL_...").
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include "core/base/Registro.h"
#include "core/datos/Recordset.h"
#include "ledger/basLibros.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class Grilla;
class Progreso;
class clsCDOmail;
class ConfigCorreo;
namespace Reportes { struct DocumentoPaginas; }
class QComboBox;
class QLabel;
class QWidget;

/// Pedido de un comprobante de venta de un cliente a la creación de comprobantes: encabezado y
/// renglones (un elemento por renglón, desde el primero).
struct PedidoComprobante {
    qint64 Clienteid = 0;   // 32 bits: todos los clientes se pueden pasar
    bool Contado = false;
    QDate FechaEmision, FechaVencimiento, FechaPerDesde, FechaPerHasta;
    QString TipoFacturaEmitir;   // "FC", "ND", "PS" o "RS"
    QVector<qint64> ArtId;
    QVector<Importe> ArtCant, ArtPeso, ArtPre, ArtDto;   // ArtPre con IVA
    int ListaId = 1, SubListaId = 1, DepositoId = 1;
    QString remfac;
    bool LeyendaLiquidaPeriodo = false;
    qint64 PlanillaId = 0;
    QVector<QString> TipoPte, LetraPte;
    QVector<int> SucursPte, SubNumPte;
    QVector<qint64> NumeroPte;
    QVector<qint64> FPCtaCble;
    QVector<QString> FPCodigo;
    QVector<Importe> FPImporte;
    QString LEYENDA;
    qint64 ArqueoId = 0;
    /// Paso de quien llama que corre dentro de la primera transacción del comprobante, antes de
    /// numerarlo, y puede completar los renglones (los artículos de intereses). Con la autorización
    /// electrónica, si el fisco rechaza el comprobante, `DeshacerPasoInicial` corre en la
    /// transacción que borra el comprobante provisorio.
    std::function<void(PedidoComprobante&)> PasoInicial;
    std::function<void(const PedidoComprobante&)> DeshacerPasoInicial;
};

class clsFacturador {
public:
    /// Muestra el texto de soporte: fechas del programa, bases, servidor, usuario y valores del
    /// equipo. Devuelve 0.
    int GetVersionCls();
    /// El texto de GetVersionCls (sin mostrarlo) y el título que lleva el mensaje.
    static QString TextoVersion(QString* titulo = nullptr);
    /// El texto de soporte sin mensaje: como el de GetVersionCls con la versión del programa en
    /// lugar de las dos fechas de envío, una regla antes de "Terminal Server" y sin la cantidad de
    /// procesadores. Vacío si algo falla.
    QString GetVersionClsStr();
    /// Las fechas del archivo (creación, última modificación y último acceso) según el sistema de
    /// archivos; vacías (fecha inválida) si el sistema no guarda esa fecha. Un archivo que no
    /// existe es un error para quien llama.
    QDateTime FechaCreacionEXE(const QString& strRuta);
    QDateTime FechaModificacionEXE(const QString& strRuta);
    QDateTime FechaUltimoAccesoEXE(const QString& strRuta);
    /// Las novedades del programa: "tipo|dd/MM/yyyy|texto", cada una cerrada por "#" salvo la
    /// última (tipo 0 corrección, 1 agregado o cambio, 2 nota). Primero las notas, después de la
    /// más nueva a la más vieja.
    QString GetActualizacionesSistema();
    /// Las novedades como las lee el usuario: una por renglón, "dd/MM/yyyy - Corrección: texto"
    /// ("Novedad" el tipo 1, "Nota" el 2); una entrada que no tiene esa forma va tal cual.
    static QString NovedadesParaLeer(const QString& novedades);
    /// Recorre las variables del entorno del proceso; no guarda ni muestra nada.
    void ListEnvironVariables();
    /// No hace nada (se conserva por quienes la llaman).
    QVariant Exportador(const QString& Tabla, const QString& ruta);
    /// ¿Hay una fila (desde la 1; la 0 son los títulos) cuyo texto en la columna es `Valor`? La
    /// primera que está queda elegida. Una columna que no se puede leer no coincide.
    bool ExisteEnGrilla(Grilla& Grilla, qint16 Columna, const QVariant& Valor);
    /// Pasa los códigos de barra de codbarratemp a los artículos de la sección 12 (CodBarra,
    /// CodBarra1 a CodBarra10, los once primeros de cada artículo, como texto), en una transacción.
    void pasajecodbarra();
    /// Llena el combo con las secciones de los usuarios (ítem "seccion_user"): sin ninguna,
    /// "ADMINISTRADOR" (0); al usuario de instUsuarioTodasSecciones (4 por omisión) "<< Todos >>" y
    /// todas; a otro, la suya (combo deshabilitado).
    void ObtieneSecciones(QComboBox& combo, qint16 UsuarioId);
    /// El listado de tasa vial: pide las dos fechas, los renglones de ViewTasaVial entre ellas por
    /// parte y el resumen por parte (de la tasa promedio más baja a la más alta); reporte 4160.
    void Imprimir_TasaVial();
    /// Comandos de mantenimiento, comparados exactos (con mayúsculas):
    ///   "SQL_FormaPagoClientes"  todas las partes quedan sin forma de pago;
    ///   "SQL_IniciaStock"        pide la fecha de inicio del stock y reinicia el stock desde ella.
    /// true cuando el comando corrió; otro texto, o una fecha inválida, da false.
    bool EjecutarSQL_(const QString& Comando);
    // ---- Envío de comprobantes por correo, PDF y enlace por mensaje (clsFacturadorCorreo.cpp,
    // clsFacturadorEnvios.cpp; los valores de la instalación en basEnviosComprobantes.h).

    /// Envía un mensaje con sus adjuntos (rutas separadas por ";") por la cuenta de correo de la
    /// empresa (ConfigCorreo de la base de seguridad). Lo que falta en los datos de correo toma su
    /// valor de reserva: el servidor de la instalación, el puerto "465", la cuenta del proveedor del
    /// sistema. `EmailOrigen` no vacío = sale por la cuenta del proveedor. Detrás del texto, la firma
    /// de la cuenta y, por la cuenta del proveedor, su pie. Nada si el destino recortado tiene 7
    /// caracteres o menos, si no es una lista de direcciones o si el asunto tiene un salto de línea.
    /// Sin contraseña guardada la pide (enmascarada); con `blnNoConfirmar` no pregunta ni avisa nada:
    /// sin contraseña no envía y lo anota en el registro de errores. Ninguna falla sale de acá.
    /// Devuelve si el servidor aceptó el mensaje.
    bool Enviar_Mail(const QString& Destino, const QString& Asunto, const QString& Mensaje, const QString& Adjunto,
                     bool blnNoConfirmar, const QString& EmailOrigen);
    /// Llena el mensaje como lo envía Enviar_Mail (sin enviarlo); false si no se debe enviar (el
    /// motivo ya se avisó o se anotó).
    bool ArmarMail(clsCDOmail& m, const ConfigCorreo& config, const QString& Destino, const QString& Asunto, const QString& Mensaje,
                   const QString& Adjunto, bool blnNoConfirmar, const QString& EmailOrigen);
    /// Avisa por correo al cliente el estado de una orden de trabajo, por la cuenta de la empresa (sin
    /// valores de reserva: con datos de correo incompletos, "Existen datos incompletos para esta
    /// operación"). Sin correo del cliente no hace nada.
    void Enviar_OT_Mail(qint32 ordentrabajoid);
    /// Los avisos del envío: el error con su número como título, y "Mensaje enviado".
    void oMail_Error(const QString& Descripcion, const QVariant& NUMERO);
    void oMail_EnvioCompleto();
    /// Escribe las páginas de un reporte armado como PDF en la carpeta `Destino` (terminada en "/")
    /// con el nombre dado. Sin la carpeta: "Rcuerde crear la carpeta FacturasPDF" y false. false
    /// también si no quedó escrito ningún archivo.
    bool ExportarPDF(const Reportes::DocumentoPaginas& Report, const QString& Destino, const QString& NombreArchivo);
    /// Entrega un PDF a un celular: lo sube al servidor de documentos con su nombre y, confirmada la
    /// subida, abre el enlace del servicio de mensajes con el texto (y el enlace de descarga si el
    /// nombre empieza con "Ftp_"). Nada si el número no tiene 10 caracteres. Si la subida falla: "No
    /// se pudo enviar el archivo: " + el motivo, y no se abre nada. Devuelve si se abrió el enlace.
    bool EnviarEnlaceMensaje(const QString& NombreArchivo, const QString& RutaArchivo, const QString& NroCelu,
                             const QString& NombreReporte);

    // ---- Provisiones internas y documentos fuera de los comprobantes (clsFacturadorProvision.cpp,
    // clsFacturadorDocumentos.cpp). Las fallas suben a quien llama.

    /// Provisión interna PS o PE (509): período de servicio (ProvisionPeriodoServicio), número de
    /// espera, saldo anterior, distribución; `Copies` menor que 2 = 1; `formato` 2 = PDF por enlace
    /// de mensaje en lugar de imprimir. La clave no lleva la letra.
    void Imprimir_ProvInt(const QString& Tipooo, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi, bool Previsualiza, qint16 Copies,
                          qint16 formato);
    /// Orden de trabajo: 586 sin renglones, 576 con; con `mensaje` y un celular de 10 caracteres
    /// ofrece avisarle al cliente por mensaje.
    void Imprimir_OT(qint32 ordentrabajoid, bool mensaje);
    /// Presupuesto de un evento (588): cada sección con su título antes de sus artículos.
    void Imprimir_Eventos(qint32 EventoId);
    /// Invitados de un evento con la marca de pago (590).
    void Imprimir_Invitados_Eventos(qint32 EventoId);
    /// Pedido de las tablas de pedidos (426), cualquiera sea su letra.
    void Imprimir_Pedidos(const QString& Tipooo, qint16 SUCURS, qint32 NUMERO);
    /// Cotización de exportación con sus gastos y productos (542).
    void Imprimir_Cotizacion(qint32 CotizacionId);
    /// Contrato de exportación con los gastos y productos de su cotización (546).
    void Imprimir_ExContratos(qint32 NUMERO);
    /// El número de la próxima cotización de exportación (1 si no hay ninguna).
    qint32 UltimoNroCotizacion();

    /// El mensaje en curso (vacío entre envíos).
    std::shared_ptr<clsCDOmail> oMail;

    /// Intereses de los débitos vencidos y abiertos de la cuenta corriente (Cancelado 0 o vacío,
    /// DH distinto de 0) que vencen entre `dteDesde` y `dtehasta` y se emitieron antes del
    /// vencimiento (o el mismo día con `MismaFecha`); de un cliente (`Clienteid` > 0) y de una
    /// categoría (`categoriaid` > 0). Por comprobante: días = del vencimiento a `dtehasta`; abierto =
    /// Saldo si es mayor que 0, si no Importe; interés = días × (tasadebito / 30) × abierto / 100 en
    /// centavos; la grilla lo muestra por el factor de IVA 1 + ivains / 100 de AFIPIVA `IvaId`.
    /// `Resumido`: una fila por cliente (ClienteId, tilde, cuenta, nombre, tasadebito, tasacredito,
    /// abierto, 0, días, interés con IVA, 0) y devuelve ese interés si hay un solo cliente, si no 0.
    /// Detallado: una fila por comprobante (CtaCteId, tilde, Fecha, Fvto, días, tipo, letra, prefijo,
    /// número, importe, abierto, debe, haber, interés con IVA, 0, abierto + interés, asiento) y
    /// devuelve la suma de los intereses sin IVA. La tilde es 1 con `TildaCasilla`.
    /// La creación de comprobantes y sus impresiones llegan por nombre desde el módulo que las tiene:
    ///   "clsFacturador.GetGeneraComprobante"  PedidoComprobante -> "tipo-letra-punto-número"
    ///   (vacío si no grabó nada). Se une a la transacción abierta: quien la llama la confirma o
    ///   la deshace.
    using GeneraComprobante = std::function<QString(const PedidoComprobante&)>;
    static RegistroNombres<GeneraComprobante>& Generadores();
    // ---- Creación y anulación de comprobantes de venta (clsFacturadorGenera.cpp,
    // clsFacturadorAnular.cpp, clsFacturadorCostos.cpp).

    /// Graba el comprobante pedido (FC, ND, PS o RS) con sus renglones, totales, stock, pendientes
    /// de los comprobantes de origen, cuenta corriente, IVA, asiento y contadores, en una
    /// transacción (se une a la abierta). Con la opción 64 en "S" las FC y ND se graban en el 9999
    /// y se autorizan después de confirmar (fuera de toda transacción). Devuelve
    /// "tipo-letra-punto-número", vacío si no quedó nada grabado (el motivo ya se mostró).
    QString GenerarComprobante(const PedidoComprobante& p);
    /// El porcentaje de IVA del artículo; 0 con la opción 11, con la letra "E", con pedidos sin
    /// IVA (el tipo que se carga es "PD"), sin artículo o ante cualquier falla.
    Importe GetPocIva(qint64 ArtId, const QString& LetraComp);
    /// Los diez renglones vigentes más nuevos de facturas de ese artículo a ese cliente (de la
    /// sección si no es 0), para elegir a qué factura va una nota de crédito.
    Recordset Aplica_NC(qint64 CODART, qint64 codcli, qint64 SeccionU);
    /// No hace nada (se conserva por quienes la llaman).
    void GetImpuestoInterno(const Importe& totall_d, const Importe& impint_d, const Importe& IVAINS);
    /// Tipo de comprobante que se está cargando ("PD" con los pedidos sin IVA); vacío si ninguno.
    static QString& TipoEnCarga();

    /// Anula un comprobante guardado, preguntando al usuario (todas las preguntas antes de la
    /// transacción). El comprobante queda en estado "B" con importes 0; nunca se borra.
    void AnularComprobante(const QString& tipo, const QString& letra, int sucurs, qint64 numero, const QDate& fecha);
    /// Dentro de la transacción abierta: anula los renglones del asiento de esa fecha, su IVA y su
    /// cuenta corriente. `cuotas`: qué hacer con las otras cuotas del mismo comprobante (la
    /// respuesta de la pregunta, hecha antes por quien llama).
    void AnularContab(qint64 lngNroASiento, const QDate& FECHA, bool Compras, int Prefijo, bool cuotas = false);
    /// Cartas de porte y fijaciones de un comprobante: cada una se confirma y se borra en su
    /// transacción.
    void DelCartaPorte(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO);
    void DelFijacion(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO);
    /// Trabajando en la segunda base de la empresa: el comprobante X de la base principal que nombra
    /// a este anulado, o el gemelo (la misma clave) de este X sin anular, le devuelve el stock en
    /// todos los depósitos y lo anula; uno que allá ya está anulado no se toca.
    void AnulaX(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, qint64 Seccion);
    /// ¿Hay renglones del asiento en esa fecha? (en la transacción abierta)
    bool Existe_Asiento(qint64 Nro, const QDate& FECHA);
    /// ¿Tiene el renglón de asiento su fila de centros de costo?
    bool Existe_Asiento_Costos(qint64 AtoId);
    /// El asiento más nuevo del prefijo cuyo concepto termina en el comprobante; 0 si no hay.
    qint64 BuscaAsiento(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, int Prefijo);

    // ---- Centros de costo y asiento de lácteos (clsFacturadorCostos.cpp; con InstAsientosFabrica).
    /// Asiento de lácteos de un comprobante guardado (sección 82 por omisión), con una fila de costos
    /// por renglón; el encabezado toma el asiento y la forma solo si el asiento quedó grabado (si no,
    /// lo avisa). `NumAsiento`: el número a usar (0 = el próximo).
    void GenerarContaLacteos(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO, qint64& NumAsiento);
    struct ComprobanteLacteos;
    /// El asiento del comprobante cargado, en su transacción; false si no se grabó nada. Un renglón
    /// cuyo artículo no está en la sección de los artículos de lácteos (4) es un error: se deshace,
    /// se informa y devuelve false.
    bool GrabarAsientoLacteos(ComprobanteLacteos& c, qint64& NroAsiento);
    /// Reparte el importe de una nota de crédito de bonificación entre los centros de costo del
    /// cliente en el mes (o en el anterior que tenga, hasta 100 meses atrás). Una falla se informa
    /// y no sube: el asiento que lo llama sigue sin esas filas.
    void NCF3(qint64 asientoId, qint64 cuenta, qint64 parte, qint64 nroAsiento, QDate fecha, const Importe& importe);
    /// Las filas de costos que faltan en los renglones de asiento de las FC, NC y ND de la sección
    /// emitidas desde la fecha; una lectura y una transacción.
    void GeneraContaCostos(const QDate& FECHA, int Seccion);
    /// Una fila de costos para el último renglón (por AsientoId) del lote dado, después de grabarlo.
    /// Una falla se informa (". Error al generar asiento de Fábrica | ") y no sube.
    void CargaContabildadFabrica(Recordset& rsc, int UNegocio, int Producto, int Localizacion, int Iva, int Mercado, int FijoVariable);
    /// El código de centro de costo de un asiento como lo imprimen las provisiones internas; vacío si no tiene.
    QString GetNroAsientoFab(qint64 NroAsiento, const QString& TipoComp, const QDate& FECHA);
    /// La localización de una parte por su número de cuenta (la tabla de la instalación); `anterior` si no hay tramo.
    static int LocalizacionCostos(qint64 nroCtaCte, int anterior);
    /// Las cuentas fijas de contado de una empresa y usuario (0 para los demás).
    static qint64 Imputacion_Contado(int Empresa, int Usuario, int Linea);
    static qint64 Imputacion_ContadoC(int Empresa, int Usuario, int Linea);

    /// Las impresiones, con los argumentos de cada una en orden:
    ///   "clsFacturador.Imprimir_Facturas"              tipo, letra, punto, número, fecha, cotización, iva, cuotas, vista
    ///   "clsFacturador.Imprimir_Facturas_Electronica"  tipo, letra, punto, número, vista, copias, formato
    ///   "clsFacturador.Imprimir_ProvInt"               tipo, punto, número, fecha, vista, copias, formato
    ///   "clsFacturador.Imprimir_Remitos"               tipo, letra, punto, número, fecha, retira, vista
    ///   "clsFacturador.Imprimir_LiquidoProducto"       los nueve de Imprimir_Facturas
    ///   "clsFacturador.Imprimir012"                    tipo, letra, punto, número, fecha
    ///   "clsFacturador.Imprimir_GuiaCarga"             tipo, letra, punto, número
    ///   "clsFacturador.Imprimir_OT"                    id de la orden de trabajo, 0
    /// (la fecha como texto "dd/MM/yyyy" o como fecha, la cotización como Importe o número).
    using RutinaImpresion = std::function<void(const QVariantList&)>;
    static RegistroNombres<RutinaImpresion>& Impresiones();
    /// ¿Hay creación de comprobantes registrada?
    static bool HayGeneraComprobante();
    /// Crea el comprobante por la rutina registrada; sin ella, error de negocio.
    QString GetGeneraComprobante(const PedidoComprobante& p);

    // ---- Remitos y comprobantes internos X (clsFacturadorRemitos.cpp). Un remito o un X no tiene
    // asiento, cuenta corriente ni IVA: solo mueve stock.
    /// El remito (RS de FC, ND y PS; RE de NC y PE) de los renglones del comprobante que no tienen
    /// remito, con el número de remitos del usuario, en una transacción propia. El stock se mueve en
    /// el depósito del comprobante, salvo en los renglones que ya lo movieron (movstk_d "SI"); los
    /// totales son los de los renglones escritos. Otro tipo: true sin escribir. Un comprobante que
    /// falta o ya remitido entero: el mensaje, nada grabado y false.
    bool GeneraRemito(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, bool ImprimeRemito);
    /// Dentro de la transacción de quien llama: un X de un renglón (XS con SALIDA, si no XE) del
    /// artículo, que mueve su stock en todos sus depósitos. Un artículo que no existe no escribe
    /// nada; la primera sentencia que falla llega a quien llama (que deshace todo).
    void GeneraXArticulo(qint64 ArtId, const Importe& CANT, bool SALIDA, const QString& LEYENDA);
    /// Dentro de la transacción de quien llama: un X con los componentes (de la versión más nueva)
    /// de los artículos compuestos del comprobante, cada uno por la cantidad vendida, que mueve su
    /// stock en el depósito del comprobante. Sin compuestos no escribe nada.
    void GeneraXCombo(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi, qint16 Transac = 1);
    /// La copia X en la base principal ("DataBase" de "Rutas") de un comprobante grabado en la base
    /// en uso (la segunda de la empresa): XS de FC, ND, RS, PS y XS; XE de NC, RE, PE y XE; con el
    /// número X de la base principal (leído en la transacción) y el stock de la base principal en un
    /// solo depósito (el 1 con OpcionCopiaXDepositoUno, si no el del comprobante). En una transacción
    /// propia. Trabajando en la base principal, con "Empresas" o con otro tipo: true sin escribir. Un
    /// comprobante incompleto: el mensaje, nada grabado y false.
    bool GeneraX(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO);

    // ---- La segunda base de la empresa (clsFacturadorSegundaBase.cpp). "DataBase"/"DataBaseSistema"
    // de "Rutas" son el par principal y "Central2"/"Sistemas2" el segundo; "Skin" y "Skin2" sus aspectos.
    /// Pasa el programa al otro par de bases: cierra las conexiones, arma la cadena con la clave de la
    /// instalación (ClaveConexion), vuelve a leer los parámetros y las opciones del usuario y aplica el
    /// aspecto del par. Con "DataBase" = "Empresas" no hace nada. Con una transacción abierta, o si la
    /// otra base no existe o no abre, es un error de negocio y el programa queda en su par.
    void CambiaBaseDatos();
    /// Solo los nombres de las dos bases al otro par (nada con la opción 39 del usuario en "G"); true.
    bool CambioLaBase();
    /// El complemento de los renglones de ventas y compras de un asiento de la base en uso en la otra
    /// base de la empresa, con el número del asiento y su renglón de cuenta corriente, en una sola
    /// transacción allá; vuelve siempre al par en que estaba (también si algo falla). Un renglón
    /// cuyo porcentaje no es mayor que 0 y a lo sumo 100 no lleva complemento.
    void CargaContabilidad2(qint64 NroAsiento, const QDate& FECHA, qint16 TipoComp, const QString& LETRA, qint16 SUCURS, qint32 NUMERO);
    /// Los renglones de un comprobante grabado como un comprobante nuevo de otro tipo (GetGeneraComprobante),
    /// a su precio (el total del renglón por la cantidad, o por el peso de un pesado), con la parte
    /// `OtroClienteId` (0 = la del origen); después lo imprime y, con `AnulaMovAnterior`, anula el
    /// origen. Un pesado sin peso o un renglón sin cantidad lo detienen antes de escribir nada.
    void Factura_Movimientos(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, const QDate& FechaNueva,
                             const QString& TipoNuevo, bool AnulaMovAnterior, qint64 OtroClienteId);
    /// Llama a la impresión registrada con ese nombre; sin ella no hace nada y devuelve false.
    static bool Imprimir(const QString& rutina, const QVariantList& argumentos);

    // ---- Precios de venta (clsFacturadorPrecios.cpp). Los precios se leen de ArticulosFac,
    // PreciosFac (la fila de la lista y sublista más bajas cuando no se da una) y AFIPIVA.
    //
    // Impuesto interno: con la opción 37 del usuario en "S" y una fila de ImpuestoInt para el
    // impuestointid del artículo, su Porcentaje sobre el preunitario de la fila leída (si es mayor
    // que 0) o su IMPORTE; si no, el IMPINT del artículo (PrecioVenta, 1 y 3) o el que se pasa
    // (PrecioVenta2 y 2Trans). CalculaPrecio usa la fila de ImpuestoInt siempre que exista (sin
    // ella, 0). Los importes calculados pasan a moneda con cuatro decimales y las mitades al par; el
    // formato "#######0.0000" (y el de la opción 30) redondea las mitades lejos de cero.
    // Las que leen fuera de una transacción no se llaman dentro de una; las "Trans" y CalculaPrecioT
    // leen en la transacción abierta.

    /// Precio × (1 + IVAINS / 100) + impuesto interno, a cuatro decimales. Un artículo sin fila de
    /// precios o sin alícuota de IVA es un mensaje de negocio.
    Importe PrecioVenta(qint64 ArtId, const Importe& Precio);
    /// El preunitario de la primera fila de precios, con IVA salvo `SinIva`, más el impuesto
    /// interno; redondeado por el formato de la opción 30 del usuario.
    Importe PrecioVenta1(qint64 ArtId, bool SinIva);
    /// Con una oferta vigente hoy (la que empezó primero; las de estado "B" no cuentan), su precio;
    /// si no, Precio × (1 + IVA / 100) + impuesto interno a cuatro decimales; las dos por el
    /// Coeficiente1 del artículo cuando no es 0. IVA = ivanoins con OpcionIVANoInscripto.
    /// Con OpcionOfertasBusqueda: si la búsqueda eligió una oferta (Globales::blnOfertaElegida),
    /// Cotizacion de la moneda de la sección × (impuesto interno + oferta × (1 + IVAINS / 100));
    /// si no, Precio × (1 + IVAINS / 100) + impuesto interno; sin coeficiente.
    Importe PrecioVenta2(qint64 ArtId, const Importe& Precio, const Importe& IMPINT);
    /// Como PrecioVenta2 sin las opciones ni el coeficiente, leído en la transacción: el precio de la
    /// oferta tal cual o Precio × (1 + IVAINS / 100) + impuesto interno a cuatro decimales.
    Importe PrecioVenta2Trans(qint64 ArtId, const Importe& Precio, const Importe& IMPINT);
    /// Como PrecioVenta1 con la fila de esa lista y sublista; 0 si no la tiene.
    Importe PrecioVenta3(qint64 ArtId, qint64 ListId, qint64 SubListId, bool SinIva);
    /// El precio final de esa lista y sublista (sin IVA: el preunitario; con IVA: preunitario ×
    /// (1 + IVAINS / 100) + IMPINT del artículo), redondeado por la opción 30; 0 si no hay fila.
    Importe PrecioVentaVista(qint64 ArtId, qint64 ListId, qint64 SubListId, bool SinIva);
    /// Una cifra de la fila de precios de esa lista y sublista: Modo 1 preunitario, 2 preunitario +
    /// impuesto interno, 3 PreBase, 4 PreBase + impuesto interno, 5 PreBase más su utilidad
    /// (porutilidad) + impuesto interno, otro preunitario + impuesto interno + IVA. Sin la fila
    /// muestra "ERROR DE INTEGRIDAD!!!. No Existe articulo en la tabla ArticulosFac y en PreciosFac"
    /// y da 0.
    Importe CalculaPrecio(qint64 ArtId, qint64 ListaId, qint64 SubLisId, int Modo);
    Importe CalculaPrecioT(qint64 ArtId, qint64 ListaId, qint64 SubLisId, int Modo);
    /// Aplica los precios futuros ya vigentes de la lista y sublista (PreciosFacFuturo, con su fecha
    /// hasta hoy y sin aplicar): pregunta, y con "Sí" cambia cada preunitario, lo anota en
    /// PreciosEstadisticos y marca aplicadas exactamente esas filas, en una transacción.
    void ActualizaListas(qint64 ListaId, qint64 SubListaId);
    /// Menos la bonificación máxima del artículo en la lista (bonifmax); 0 si no tiene.
    Importe Bonificacion_Max(qint64 Lista, qint64 Articulo);
    /// El costo en letras clave para las etiquetas: cada cifra por su letra (LetrasCosto de la
    /// instalación: las de las cifras 1 a 9 y 0, diez letras distintas; por omisión "MURCIELAGO"),
    /// una cifra igual a la anterior "X", el punto ".". 1100 da "MXOX" con las letras por omisión.
    QString CostoLetras(const Importe& Costo);
    /// El ArticuloFacId de un código (en la sección dada, 0 = cualquiera; el de menor id si hay
    /// varios); 0 si no hay. Una falla se informa y da 0.
    qint64 GetArtId(qint64 CODIGO, qint64 Seccion);
    /// ¿Es el artículo una especie de granos (productoid en ONCCAEspecies)? Dentro de la sección del
    /// usuario si tiene una.
    bool EsOnccaEspecie(qint64 ArtId);
    /// true si ningún renglón de la grilla (código en la columna 0, desde la fila 1) es una especie
    /// de granos; también con la grilla sin renglones.
    bool NoHayOnccaEspecie(Grilla& Grid);

    /// El stock de cada fila de StockFac de los artículos no dados de baja con código menor que
    /// 999100000 (de la sección del usuario si tiene una; con `lngArticulofacid` distinto de 0, del
    /// artículo de ese CÓDIGO), con lo comprometido y lo pedido (clsFacturadorStock.cpp). Columnas:
    /// articulofacid, codigo y nombre_art (Orden 1, por código; otro: nombre_art y codigo, por
    /// nombre), stock_actual, stock_comprometido_clientes (menos lo facturado sin entregar),
    /// stock_comprometido_proveedores (lo facturado por proveedores sin recibir),
    /// stock_pedido_clientes (menos los pedidos que vencen desde hoy), stock_pedido_proveedores
    /// (las órdenes de compra sin recibir) y stock_Disponible (la suma de las cinco). Los
    /// comprobantes anulados no cuentan; lo comprometido es por artículo (igual en cada depósito).
    /// Una consulta.
    Recordset FindStock(int Orden, qint64 lngArticulofacid);
    /// Búsqueda sobre una tabla cualquiera: abre la ventana de búsqueda sobre `Campos` ("nombre"
    /// si viene vacío) de `TablaName`, ordenada por la primera columna, con `strBuscar` ya escrito,
    /// y deja la fila elegida en `Txt1` y `Txt2`. La tabla tiene que ser una que crea el esquema y
    /// cada columna una de esa tabla; si no, error de negocio y no se abre nada.
    QVariant FindGenerico(QWidget* Txt1, QWidget* Txt2, const QString& TablaName, const QString& Campos,
                          const QString& strBuscar);

    // ---- Stock por movimientos (clsFacturadorStockMovimientos.cpp; los tanques en clsFacturadorCombustible.cpp).
    /// El stock de los artículos de `sqlArticulos` (texto del programa, con una columna
    /// articulofacid; un renglón por fila, en su orden) rehecho desde el stock inicial: el saldo al
    /// comienzo del período (el inicial más lo movido después de su fecha y antes del comienzo), las
    /// entradas y salidas del período, el stock actual, el precio (base, o de venta con
    /// instStockPrecioVenta, de la primera lista y sublista) y el valor. El período de un artículo
    /// empieza en la fecha de su stock inicial cuando es posterior a `dteFechaDesde`. Con la opción 7
    /// del usuario en "S" también mueven las facturas y notas de crédito; la opción 43 limita los
    /// comprobantes a su sección. Muestra el reporte 540. Una lectura por origen para todos.
    void StockPorMovimientos(const QDate& dteFechaDesde, const QDate& dteFechaHasta, const QString& sqlArticulos,
                             Progreso* PB1 = nullptr);
    /// Las filas del listado anterior sin mostrarlo (ARTICULOID, CODIGO, NOMBRE, STKSALDO,
    /// STKENTRADA, STKSALIDA, STKACTUAL, PRECIO, VALOR).
    Recordset StockMovimientos(const QDate& dteFechaDesde, const QDate& dteFechaHasta, const QString& sqlArticulos,
                               Progreso* PB1 = nullptr);
    /// Lo que dejó el último StockTanques: los pares (artículo combustible, cantidad como texto) de
    /// los renglones de combustible, cerrados por el par ("0", "0"), y los tanques que guardan esos
    /// combustibles (tanqueid, codigo_tanque, nombre_tanque, stock, articulofacid, codigo_art,
    /// nombre_art).
    struct EstadoTanques {
        QVector<QPair<QString, QString>> pares;
        Recordset tanques;
    };
    static EstadoTanques& TanquesCargados();
    /// Toma de la grilla de renglones (fila 0 = títulos) los de combustible (línea de la opción 16
    /// del usuario; 0 = no hace nada): el código en la columna `Ccod`, la cantidad en `Ccan`. Sin
    /// renglones de combustible los tanques quedan vacíos.
    void StockTanques(Grilla& FG, int Ccod, int Ccan);

    // ---- Estación de servicio (clsFacturadorCombustible.cpp). Los números fijos (usuario de las
    // planillas 27, línea de combustibles 281, planilla excluida 3153, sección 12) son valores de
    // instEstacionServicio ("usuario", "linea", "planillaExcluida", "seccion").
    /// Los litros, neto, internos, IVA y total vendidos por combustible (FC menos NC) de la sección
    /// (opción 43) y la línea (opción 16) del usuario entre dos fechas que pregunta; reporte 533.
    /// Cancelar una fecha termina sin listar.
    void Imprimir_Combustible();
    /// Lo que salió de los surtidores en las planillas cerradas del período (lector inicial de la
    /// primera menos final de la última) contra lo facturado, lo salido por stock y lo remitido;
    /// reporte 543.
    void Imprimir_Salidas_Combustible(const QDate& Fdes, const QDate& Fhas);
    /// Lo mismo con los lectores de cada planilla del rango (sin la planilla excluida).
    void Imprimir_Salidas_Combustible1(const QDate& Fdes, const QDate& Fhas);
    /// Las filas de salidas de combustible sin mostrarlas (CODIGO, NOMBRE, SALIDAS, LITROSFAC,
    /// LITROSPRO, LITROSREM, SALDO); `cadaPlanilla` elige la segunda forma.
    Recordset SalidasCombustible(const QDate& Fdes, const QDate& Fhas, bool cadaPlanilla);
    /// El estado de los surtidores de la consulta del programa `strsql`; reporte 528.
    void Imprimir_EstadoSurtidor(const QString& strsql);
    /// El consumo de energía del mes que pregunta por categoría de tarifa y concepto: de las lecturas
    /// (567, un renglón por suministro, "**" desde 2000) o de lo facturado (566). La condición de cada
    /// concepto (Formulalistado, o Formula) la escribe la instalación: corre en una transacción que se
    /// deshace al terminar, una sola sentencia.
    void ImprimirConsumoEnergia();
    /// Las filas del listado anterior sin mostrarlo (CATEGORIA, CONCEPTO, NOMBRE, MARCA, CONSUMO,
    /// SUMINISTROS), solo las de consumo mayor que 0.
    Recordset ConsumoEnergia(bool lecturas, const QDate& mes);

    // ---- Rutas de visita y embalajes (clsFacturadorRutas.cpp).
    /// Las rutas de visita por vendedor de una zona (0 o menos = todas) y un día de la semana (1 lunes a
    /// 7 domingo; 8 o más = todos), de los clientes que no están de baja; reporte 419. `OrdenaOrden`
    /// no cambia nada.
    void Imprimir_Rutas(qint32 zonaid, qint16 DiaId, qint16 OrdenaOrden = 0);
    /// El resumen de un embalaje: `Forma` 1 por artículo y vendedor, 2 además por comprobante, otra
    /// caja por caja; reporte 401.
    void Imprimir_ResumenEmbalaje(qint32 NroEmbalaje, qint16 Forma);
    /// El listado para pesaje de la consulta del programa `strsql` (nroctacte, nomcli, Codigo,
    /// nomart, cantidad, kilos, bultos); reporte 4260.
    void Imprimir_ListadoParaPesaje(const QString& strsql);

    /// Imprime las filas de intereses dadas en el 500 (vista previa, dos copias); sin filas, "No se
    /// encuentran datos". Los dos números no cambian nada.
    void Imprimir_Intereses(Recordset rs, qint32 sinUso, qint16 intSeccion);
    // ---- Carga de camiones (clsFacturadorCamion.cpp). Las listas de repartos y de planillas son
    // números separados por comas ("0" = todos).
    /// Lo que hay que cargar por artículo entre dos fechas de los repartos `Zona` (facturas y salidas
    /// con `ListaFacturas`, si no remitos); reporte 4201. Las opciones instCamionPuntosVentaFijos y
    /// instCamionRestaNotasCredito cambian la consulta.
    void GetResumenCamionFC(const QDate& dteDesde, const QDate& dtehasta, const QString& Zona, const QString& strzona,
                            bool ListaFacturas);
    /// Las hojas de carga de las planillas `Zona` por reparto: artículos por familia (4201), por
    /// vendedor en los pollos (`Seccionid` 1), comprobantes (4210) y pesaje (424).
    void GetResumenCamionPlanilla(const QString& Zona, const QString& strzona, qint16 Seccionid);
    /// Las hojas de carga de las planillas `Zona` de un vendedor y un reparto (0 = todos): artículos
    /// (4201, por marca con `Orden` 1), los entregados al 100 % (4201 y 423), comprobantes (4210) y
    /// pesaje (424).
    void GetResumenCamionPlanilla2(const QString& Zona, const QString& strzona, qint16 Orden, qint16 VendId, qint16 SeccId,
                                   bool SeparaCongelado, bool Dto100);

    Importe getintereses(const QDate& dteDesde, const QDate& dtehasta, bool Resumido, qint64 IvaId, bool MismaFecha,
                         qint64 Clienteid, qint64 categoriaid, Grilla& FG1, bool TildaCasilla);

    // ---- Impresión de los comprobantes guardados (clsFacturadorImprimir.cpp y los archivos de cada
    // impresión; lo común en basImpresionComprobantes.h). Cada una lee el comprobante en una consulta,
    // le da al diseño sus campos con nombre y muestra la vista previa del diseño que le toca. La fecha
    // de emisión va como texto "dd/MM/yyyy" (parte de la clave: otra fecha no encuentra nada). Ninguna
    // graba nada. Sin comprobante: "No se encuentran datos. Verifique datos ingresados".

    /// Factura, nota, presupuesto, pedido o remito guardado sin autorización electrónica (500 y sus
    /// variantes por moneda, artículos generados e instalación). Un comprobante en dólares deja su
    /// cotización en COTIZ. Una falla de un paso va al registro de errores y la impresión sigue.
    void Imprimir_Facturas(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                           Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza);
    /// Los renglones de una sección de artículos (9999: la del punto de venta) en los diseños por sección
    /// (500, 505, 5001 a 5004). Una falla sube a quien llama.
    void Imprimir_Financiera(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                             const Importe& COTIZ, qint32 Seccion);
    /// Comprobante de compra con su asiento (507 facturas y notas, 5060 órdenes y pedidos, 508 remitos).
    /// Clienteid 0: cualquier proveedor. Una falla de un paso va al registro de errores.
    void Imprimir_Compras(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                          qint32 Clienteid, const Importe& COTIZ, const QString& Aprueba, const QString& retira, qint16 Iva);
    /// Talón de pago de una fila de la cuenta corriente (5470). Sin la parte: "No existen datos". Una
    /// falla sube a quien llama.
    void Imprimir_Talon(qint32 CtacteId, const QString& FECHA);
    /// Carta de un comprobante en cuotas: llena los valores de la ventana "Carta" (FrmCartaAdjunta) y la
    /// muestra (no modal), aunque no encuentre el comprobante.
    void Imprimir_Carta(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);

    // ---- El remito y lo que viaja con él; los demás documentos de un comprobante guardado
    // (clsFacturadorRemitos.cpp, clsFacturadorDocumentos.cpp).
    /// Ticket de cada caja de un embalaje (402), con la cantidad de cajas. Sin embalaje: "No existen
    /// datos". Una falla sube a quien llama.
    void Imprimir_TicketCaja(qint32 NroEmbalaje);
    /// Ticket de balanza de un comprobante (4200) por su clave, sea cual sea su fecha. Una falla sube.
    void Imprimir_TicketBalanza(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);
    /// Remito (502 o el diseño del puesto de la instalación) con "Recibió: " y las copias de
    /// CopiasRemito; el ticket de balanza si se pide. Una falla de un paso va al registro de errores.
    void Imprimir_Remitos(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                          const QString& retira, bool Previsualiza);
    /// Remito que viaja como carta de porte (618). Una falla sube a quien llama.
    void Imprimir_Remitos_X(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);
    /// Receta fitosanitaria de un remito con agroquímicos (516, tres copias o una con el número
    /// escrito a mano); el número se toma y avanza en una sola transacción. `Previsualiza`: reimpresión.
    void Imprimir_RecetaFito(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                             bool Previsualiza);
    /// Pedido con su estado de control (505) y, con PedidoExcel (o PedidoPlanilla), su planilla de observaciones.
    void Imprimir_PedidosFac(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& retira);
    /// Guía de carga: los renglones por sección y línea del artículo, con sus pesos (416).
    void Imprimir_GuiaCarga(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);
    /// Las dos hojas del formulario de inscripción del vehículo vendido (451 y 452).
    void Imprimir012(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi);
    /// Factura líquido producto (582). Una falla de un paso va al registro de errores.
    void Imprimir_LiquidoProducto(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                  const Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza);
    /// Trasvase entre secciones: los remitos XS y XE de un número, renglón por renglón (425).
    void Imprimir_Trasvase(qint32 NUMERO);
    /// Facturas entre dos fechas por provincia de origen (522); `Filtra` vacío: todas.
    void Imprimir_Origen(const QDate& Desde, const QDate& Hasta, const QString& Filtra);
    /// Comprobante de turismo con un cupón por cuota (560). Una falla va al informe central de errores.
    void Imprimir_Turismo(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                          qint32 tipocomprobante);
    /// Los renglones de un comprobante (cantidad, artículo, total y precio), sin imprimir.
    Recordset Imprimir_Detalle_Clientes_Liquidacion(const QString& Tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO);

    // ---- Arqueos de caja (clsFacturadorArqueo.cpp).
    /// Muestra el arqueo del usuario con ese número y fecha (reporte 585: piezas, estado y los
    /// asientos de la empresa y de la segunda caja) y, si se pide el detalle, los movimientos de caja
    /// que cubrió (reporte 952). Sin arqueo: "No se encuentran datos". Las fallas van al llamador.
    void Imprimir_Arqueo2(qint32 UsuarioId, qint32 Nro, const QDate& FECHA);
    /// Las ventas de contado de un día (reporte 520) con la consulta dada y sus valores ligados, y los
    /// campos FECHA, CONTADO, CTACTE, TOTAL y CANT. Sin filas: "No se encuentran datos". Las fallas van
    /// al llamador.
    void Imprimir_Arqueo(const QString& sql, const QVariantList& valores, const QString& FECHA, const Importe& Contado,
                         const Importe& ctacte, const Importe& Total, const QString& CANT);
    // ---- Cajón de dinero y cierres de la impresora fiscal (clsFacturadorCajon.cpp, por SpoolerFiscal).
    /// Pide al spooler que abra el cajón; no espera respuesta.
    void AbreCajonDinero();
    /// Pide el estado y espera la respuesta (diez miradas, una por segundo): true si el cajón está cerrado.
    bool CajonCerrado();
    /// Espera `Valor` segundos (reloj monótono) con las ventanas dibujándose y sin tomar entrada.
    static void DELAY(double Valor);
    // ---- Salidas a dispositivos (clsFacturadorDispositivos.cpp, basDispositivosVenta.h): el
    // archivo de comandos de la impresora fiscal, los tickets de 40 columnas y la etiqueta de precio.
    /// El comprobante de hoy (FC, ND o NC; otro tipo va sin apertura ni cierre) como archivo de
    /// comandos para el spooler de la impresora fiscal: se escribe entero en "Back" de la carpeta del
    /// spooler y se copia. Lee por la transacción abierta (corre al grabar, antes de confirmar). La
    /// NC pide el número del comprobante que la origina si no viene dado (quien corre dentro de una
    /// transacción lo pide antes con PedirOrigenNC). Devuelve vacío, "Inconsistencia de Datos!!" o la
    /// descripción de la falla; una falla no deja archivo ni en "Back" ni en el spooler.
    QString GeneraArchivoFiscal(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO,
                                const QString& OrigenNC = QString());
    /// Pide "Ingrese N° Comprobante que Origina NC" (PreguntaOrigenNC) hasta que la respuesta sea numérica.
    static QString PedirOrigenNC();
    static QString PreguntaOrigenNC();
    /// Los caracteres que la impresora fiscal no acepta ("º", "ñ", acentos, "%"), cambiados por los
    /// suyos; el texto cambiado queda también en `xDato`.
    static QString Cambia_Caracteres(QString& xDato);
    /// Ticket de consumidor final por la impresora predeterminada, con lo pagado y el vuelto. `Info`
    /// (puede faltar) muestra "Generando Ticket-Factura..." mientras tanto. Una falla se muestra con
    /// "  - Evento: Imprimir_Ticket".
    void Imprimir_Ticket(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi,
                         const Importe& Pago, QLabel* Info);
    /// Ticket por el puerto serie de la impresora de tickets (COM n de la opción 41, o de RutaFiscal
    /// con ImpresoraFiscal "X"; el dispositivo de cada COM n es el valor "PuertoCOM"n de la
    /// instalación). Con TicketDetalladoPuerto, el ticket detallado. Corre fuera del hilo de las
    /// ventanas; una falla se muestra con "  - Evento: Imprimir_Ticket_Puerto".
    void Imprimir_Ticket_Puerto(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi,
                                const Importe& Pago, QLabel* Info);
    /// El ticket detallado (renglones con base imponible e IVA, los textos v_linea1 a v_linea11 de
    /// la opción TicketDetalladoPuerto) por el mismo puerto.
    void Imprimir_Ticket_Detallado(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi,
                                   const Importe& Pago, QLabel* Info);
    /// Etiqueta de precio con código de barras (una o dos por fila) para una impresora de etiquetas,
    /// escrita en el archivo o dispositivo `ImpresoraRed`, o en "equipo:puerto". Una falla sube.
    struct DatosEtiqueta {
        QString ImpresoraRed, CodigoBarra, NomArticulo, Precio, TextoAdicional;
        qint16 AlturaArticulo = 0, AlturaPrecio = 0, DosRenglones = 0, AnchoArticulo = 0, MargenIzqArt = 0, AlturaCodBar = 0,
               FontSizeArt = 0, FontSizePre = 0, MargenIzqPre = 0, HeightCodBar = 0, MargenIzqCodBar = 0, SizeCodBarra = 0,
               AlturaAdicional = 0, MargenIzqAdic = 0, FontSizeAdic = 0;
        QString TextoExterno;
        qint16 AlturaExterno = 0, MargenIzqExterno = 0, FontSizeExterno = 0;
        QString CodigoBarra2, NomArticulo2, Precio2, TextoAdicional2;
        qint16 MargenIzqArt2 = 0, MargenIzqPre2 = 0, MargenIzqCodBar2 = 0, MargenIzqAdic2 = 0, MargenIzqExterno2 = 0;
    };
    void Imprimir_EtiquetaCodBarra(const DatosEtiqueta& e);
    /// El nombre del mes en mayúsculas ("ENERO" ... "DICIEMBRE"); vacío fuera de 1 a 12.
    static QString NombreMes(qint16 mes);
    // ---- Autorización electrónica (clsFacturadorAutorizacion.cpp, clsFacturadorAutorizacionVariantes.cpp,
    // clsFacturadorRecuperacion.cpp). Un comprobante grabado en el punto de venta 9999 se autoriza
    // siempre fuera de toda transacción: antes de pedir el número se anota el pedido en el
    // comprobante (estado "E", con el código, el punto de venta, el número y la hora), la respuesta
    // se guarda primero ("C" con el código de autorización, o "R") y después una transacción lo
    // renumera en sus seis tablas y borra el estado. Así un comprobante autorizado nunca se pierde ni
    // se pide dos veces: lo pendiente lo termina RecuperarAutorizaciones.

    /// Las preguntas y los controles de una autorización que no necesitan el número: se hacen antes
    /// de grabar el comprobante (la creación la llama antes de su transacción) o, si nadie los hizo,
    /// al empezar la autorización. Entrada: tipo, letra, cliente y total del comprobante; las
    /// respuestas de las notas (punto de venta, número y fecha del comprobante asociado) se pueden
    /// traer dadas.
    struct PreparacionAutorizacion {
        QString tipo, letra;
        qint64 clienteId = 0;
        Importe total;
        // Lo que se preguntó o se trajo:
        int asociadoPuntoVenta = 0;
        qint64 asociadoNumero = 0;
        QString asociadoFecha;        // "dd/MM/yyyy"
        QString opcionTransferencia;  // "SCA" o "ADC" (facturas de crédito MiPyME)
        QString anulacion;            // "S" o "N" (notas MiPyME)
        int puntoVenta = 0;           // el electrónico elegido (0: el del usuario)
        // Lo que resultó:
        int codigo = 0;               // código del comprobante en la AFIP
        QString descripcion;
        bool lista = false;
    };
    /// true si se puede pedir la autorización (cada rechazo con su mensaje; nada se graba).
    bool PrepararAutorizacion(PreparacionAutorizacion& p);

    enum class EstadoAutorizacion {
        Autorizado,   // autorizado y renumerado
        Rechazado,    // no se autorizó: el comprobante sigue en el 9999 y el número no se usó
        Pendiente     // se pidió y no se sabe, o se autorizó y falta renumerarlo: lo termina la recuperación
    };
    /// El resultado con los tres valores que también quedan en Globales (TipoAutorizado,
    /// PuntoVentaAutorizado, NumeroAutorizado).
    struct ResultadoAutorizacion {
        EstadoAutorizacion estado = EstadoAutorizacion::Rechazado;
        QString TipoAutorizado;
        int PuntoVentaAutorizado = 0;
        qint64 NumeroAutorizado = 0;
        explicit operator bool() const { return estado == EstadoAutorizacion::Autorizado; }
    };
    /// Autoriza un FC, ND o NC grabado en el 9999 y lo renumera. `Trans`: lo llama la creación
    /// del comprobante después de confirmar su transacción: no imprime y deja el rechazo a quien
    /// llama; si no, imprime el comprobante autorizado. El período se usa cuando los dos son fechas
    /// ("dd/MM/yyyy"). Los datos de la nota asociada que se preguntan vuelven escritos.
    ResultadoAutorizacion GenerarFacturaElectronica_WsFactElecV1_Trans(const QString& Tipooo, const QString& LETRAA, int SUCURS,
                                                                       qint64 NUMERO, bool Trans, const QString& FecPerDes,
                                                                       const QString& FecPerHas, qint64& CompAsocNumero,
                                                                       int& CompAsocPV, const QString& CompAsocCuit,
                                                                       QString& CompAsocFecha,
                                                                       const PreparacionAutorizacion* preparada = nullptr);
    /// Un FC, ND o NC ya grabado en el 9999: con `CheckFuncionamientos` pregunta antes si el
    /// servicio responde; el período es el del comprobante; con OpcionPuntoVentaElectronicoElegido
    /// se elige el punto de venta; los rechazos 10192 y 10180 se explican. Imprime.
    bool GenerarFacturaElectronica_WsFactElecV1(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO,
                                                bool CheckFuncionamientos, qint64& CompAsocNumero, int& CompAsocPV,
                                                const QString& CompAsocCuit, QString& CompAsocFecha);
    /// Una liquidación de producto ("LP") grabada en el 9999 (códigos 60 y 61). Imprime.
    bool GenerarFacturaElectronica_WsFactElecV1_LP(const QString& Tipooo, const QString& LETRAA, int SUCURS, qint64 NUMERO);
    /// La forma anterior: el comprobante queda con la fecha del día en que se autoriza. Imprime.
    bool GenerarFacturaElectronica_ZENTRIPO(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO);
    /// Sin uso: devuelve false.
    bool GenerarFacturaElectronica_WsFactElecMTXCA(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO);
    /// Sin uso: "En construcción" y false.
    bool ConsultaFacturaElectronica(const QString& tipo, const QString& LETRA, int SUCURS, qint64 NUMERO);
    /// Termina lo pendiente de autorizaciones anteriores (comprobantes y renglones de las
    /// liquidaciones de teléfonos): renumera los autorizados ("C") y pregunta al fisco por los
    /// pedidos sin respuesta ("E") que no están en curso en otro equipo. Corre al ingresar, antes de
    /// cada autorización y con la palabra "AUTORIZAR". No lanza: lo que no pudo terminar queda para
    /// la próxima y se informa.
    static void RecuperarAutorizaciones();
    // ---- Impresión de los comprobantes autorizados por el fisco y de sus variantes
    // (clsFacturadorElectronica.cpp, ...Dolar.cpp, ...Exportacion.cpp, ...Pacientes.cpp; lo común en
    // basImpresionElectronica.h). Ninguna graba nada. Sin comprobante: "No se encuentran datos.
    // Verifique datos ingresados" (título "Advertencia"). Una falla de un paso va al registro de
    // errores y la impresión sigue, salvo en la factura de exportación de granos y la cotización de
    // exportación, que la pasan a quien llama.

    /// Comprobante autorizado (FC, NC, ND y los MiPyME CR, CC, CD): código del fisco, código de barras,
    /// observaciones de la autorización, textos legales; 591 o 966 por `formato` (0 y 3: 591; 1 y 2:
    /// 966; 22: sin diseño; 222: sin original), o el diseño de la opción de la instalación; las copias
    /// por `Copies` (sin vista previa) o por la opción 13 del usuario. Los de dólares van al impreso en
    /// dólares (salvo SinConversionMoneda).
    void Imprimir_Facturas_Electronica(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, bool Previsualiza,
                                       qint16 Copies, qint16 formato);
    /// El comprobante en dólares: los importes divididos por su cotización, "Son U$S: " y la leyenda
    /// impositiva con el total en pesos. Muestra, pregunta e imprime por su cuenta.
    void Imprimir_Facturas_Electronica_Dolar(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);
    /// Comprobante de exportación: `IdiomaId` 2 en castellano (464), otro en inglés (4630).
    void Imprimir_Facturas_Electronica_Exportacion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, qint16 IdiomaId);
    /// Factura de exportación de granos (583), con los importes en dólares. Una falla sube.
    void Imprimir_Exportacion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO);
    /// Cotización de exportación (562). Una falla sube.
    void Imprimir_ExFacturas(qint32 CotizacionId);
    /// La percepción de un comprobante como su único renglón, en el 500 (dos copias, con el correo
    /// de la parte). COTIZ, Iva, CUOTAS y Previsualiza no cambian el impreso.
    void Imprimir_FacturasPercepcion(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                     const Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza);
    /// Comprobante de un paciente a cargo de la parte que paga (codemp_c), en el 505 (dos copias).
    void Imprimir_Facturas_Pacientes(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, bool Previsualiza);
    /// El número de espera: los comprobantes emitidos hoy (del punto de venta `Prefijo` si es mayor
    /// que 0; `Tipo` no limita la cuenta). 0 ante cualquier falla.
    qint16 GetNumeroEspera(const QString& Tipo, qint16 Prefijo);

    // ---- Archivos para otros: afiliados, intercambio de comprobantes, balanzas, XML y proveedor.
    /// Lista de afiliados (559): los afiliados vigentes con SOPAFI = 1 de las partes no dadas de
    /// baja, por parte y afiliado, con la cantidad de grupos. Sin filas: "No existen datos".
    void ListaAfiliados();
    /// Los archivos y libros de afiliados para otros: el de la agencia provincial (sección y CUIT),
    /// el libro de afiliados menores de 80, el libro de los planes con sus franjas de edad y cuotas,
    /// el de la aseguradora (registros de 180) y el de la asistencia al viajero (registros de 156).
    /// Los que piden la fecha del listado la piden ellos; cancelar no hace nada.
    void ExportarAfiliadosAgencia();
    void ExportarAfiliadosPlanilla();
    void ExportarAfiliadosPlanes();
    void ExportarAfiliadosAseguradora();
    void ExportarAfiliadosAsistencia();
    /// Los comprobantes de venta de los tipos dados ("'FC','NC'") emitidos desde FECHA (de la
    /// sección, 0 todas) en los tres archivos de intercambio de C:\Ventas\ con la fecha de hoy.
    /// false si no había qué exportar o se canceló (nada cambia).
    bool ExportarComprobantes(qint16 Seccion, const QDate& FECHA, const QString& tipo);
    /// Agrega los comprobantes de los tres archivos de la fecha que no estén en la base, en una sola
    /// transacción (una falla o "Cancelar" no deja nada). `Seccion` no se usa. false si se canceló.
    bool ImportarComprobantes(qint16 Seccion, const QDate& DteFecha);
    /// La carpeta de donde se importan los archivos de esa fecha.
    static QString CarpetaImportarComprobantes(const QDate& DteFecha);
    /// La lista de PLU de las balanzas (1252, cada renglón entre comillas) y la de UTF-8 (`formato` 1
    /// la de códigos, otro la de secciones). false sin artículos o ante una falla: el archivo
    /// anterior queda como estaba.
    bool ExportarPLU(const QString& PathConArchivo);
    bool ExportarPLU_UTF8(const QString& PathConArchivo, qint16 formato);
    /// Las filas como un XML sin declaración: raíz `NombreXML` (también el nombre del archivo en
    /// `RutaDestino`), un "Registro" por fila y un elemento por columna en minúsculas.
    bool ExportarXML(Recordset& rs, const QString& NombreXML, const QString& RutaDestino);
    /// Las ventas del período de los artículos con código de barras para su proveedor (`FormaAgro`:
    /// todos, sin ubicación; si no, los de la sección del proveedor con la ubicación del comprador).
    void ExportarVentasProveedor(const QDate& Fdesde, const QDate& Fhasta, bool FormaAgro);

    // ---- Consultas de comprobantes (clsFacturadorConsultas.cpp). Cada una relee las opciones del
    // usuario; la sección del usuario (opción 43) vacía cuenta como atado a una sección. Las fechas
    // van ligadas por día; los identificadores en 0 no filtran. Sin filas: "No existen datos".

    /// Los argumentos de ConsultaComprobantes con sus nombres de siempre (Valoriza no cuenta acá).
    struct ConsultaVentas {
        QDate dteDesde, dtehasta;
        qint16 Seccion = 0, Linea = 0;
        QString tipocomprobante;   // "0" a "12": grupos de tipos; otro texto, todos
        qint32 Articulo = 0, Cliente = 0;
        bool blnDetallado = false;
        qint16 TipoId = 0, Sucur = 0;
        qint32 Nro = 0;             // distinto de 0: el impreso de un comprobante (512)
        qint16 Filtro = 0;          // 1 cuentas menores que 6000 sin contado, 2 desde 6000
        qint16 SinIva = 0;          // -1: solo comprobantes sin IVA
        bool Anulados = false;
        qint32 vendedor = 0, TransporteId = 0, Rubroid = 0, proveedor = 0;
        QVariant Orden;             // 1 a 4; otro, por comprobante
        bool SoloDolar = false;     // solo moneda 2, importes divididos por la cotización (0 o vacía = 1)
    };
    /// Los renglones de venta del período (leídos en la ventana de progreso: "Cancelar" no imprime
    /// nada) con sus importes firmados: la lista (510) o un comprobante (512).
    void ConsultaComprobantes(const ConsultaVentas& c);
    void ConsultaComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea, const QString& tipocomprobante,
                              qint32 Articulo, qint32 Cliente, bool blnDetallado, qint16 TipoId, qint16 Sucur, qint32 Nro, bool Valoriza,
                              qint16 Filtro, qint16 SinIva, bool Anulados, qint32 vendedor, qint32 TransporteId, qint32 Rubroid,
                              qint32 proveedor, const QVariant& Orden, bool SoloDolar);
    /// La parte de un número de cuenta (las palabras de la caja de comandos piden cuentas): 0 = 0; una
    /// cuenta que no existe es el mensaje de negocio "No existe la cuenta n".
    static qint64 ClientePorCuenta(qint64 nroCtaCte);
    /// El artículo de un código (0 = 0); uno que no existe, "No existe el artículo n".
    static qint64 ArticuloPorCodigo(qint64 codigo);
    /// La consulta de ConsultaComprobantes (relee las opciones del usuario).
    basLibros::Sql SqlConsultaComprobantes(const ConsultaVentas& c);
    /// Lo mismo sobre los comprobantes de compra (importes solo con Valoriza; 510 o 512).
    void ConsultaComprobantesCompras(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                     const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, bool blnDetallado, qint16 TipoId,
                                     qint16 Sucur, qint32 Nro, bool Valoriza, qint16 Filtro);
    basLibros::Sql SqlConsultaComprobantesCompras(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                                  const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, qint16 TipoId,
                                                  qint16 Sucur, qint32 Nro, bool Valoriza);
    /// Ventas a futuro (597): de la sección, emitidas hasta dteDesde y que vencen el día dtehasta; pregunta
    /// "Incluye notas de credito?" (Sí: las notas de crédito restan).
    void ConsultaVentasFuturo(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea, const QString& tipocomprobante,
                              qint32 Articulo, qint32 Cliente, bool blnDetallado, qint16 TipoId, qint16 Sucur, qint32 Nro, bool Valoriza,
                              qint16 Filtro);

    // ---- Pendientes (clsFacturadorPendientes.cpp): lo que falta remitir, facturar o acreditar.

    /// Cuántos renglones pendientes tiene la parte antes de hacer un "RS" (facturas sin remitir) o
    /// un "FC" (remitos sin facturar); otro tipo, 0 sin consultar. Un cliente que no es número, 0.
    qint16 verifica_pendientes(const QString& tipo, const QString& Cliente);
    /// Los renglones pendientes del artículo de la parte quedan en Globales::RsAuxiliar; si hay,
    /// pregunta si se aplican. Devuelve Globales::ValorLineaPendiente si es un número mayor que 0 y
    /// no se contestó No; si no, 0.
    QVariant Articulo_Pendiente(const QString& tipo, qint32 IdCli, qint32 CODART, qint16 Seccion);
    QVariant Articulo_Pendiente_Compras(const QString& tipo, qint32 IdCli, qint32 CODART, qint16 Seccion);
    /// Los pedidos y presupuestos de la parte con algo sin remitir, un renglón de texto por
    /// comprobante ("PD-X-01-00012", tabulador, vencimiento, tabulador, "1"), por vencimiento y
    /// número; se los devuelve a quien los muestra.
    QStringList Art_Pedido_Pendiente(qint32 IdCli, qint16 Seccion);
    /// Las comisiones de corretaje sin facturar de la parte (vendedora o compradora) en
    /// Globales::RsAuxiliar; la parte queda en Globales::ParteSeleccionada. Sin filas, el aviso.
    void Pendiente_Corretaje(qint32 Clienteid);
    /// Lo pendiente de la parte hasta la fecha: el valor a precio actual y a precio fijado, cada uno
    /// "000000000000.00" (30 caracteres). Ante una falla, el aviso y 30 ceros.
    QString GetSaldoRemitos(qint32 Clienteid, const QDate& FechaHasta, bool Fijado, bool FacturasPte);
    /// Los listados de pendientes sobre la consulta de quien llama (427, 526, 514/535, 414/415).
    void Imprimir_ListaPedidos(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options);
    void Imprimir_Resumen_Pendiente(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options);
    void Imprimir_Pendiendientes(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options, bool PrecioActual);
    void Imprimir_Salidas(const QString& SQL, const QString& Fecinicio, const QString& Fecfin, bool acumula, const QString& Cliente,
                          const QString& deposito);
    /// Los mismos con la consulta y sus valores ligados.
    void Imprimir_ListaPedidos(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options);
    void Imprimir_Resumen_Pendiente(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options);
    void Imprimir_Pendiendientes(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, qint16 Options, bool PrecioActual);
    void Imprimir_Salidas(const basLibros::Sql& SQL, const QString& Fecinicio, const QString& Fecfin, bool acumula, const QString& Cliente,
                          const QString& deposito);

    // ---- Planillas de cobranza y comisiones (clsFacturadorCobranza.cpp).

    /// Los comprobantes abiertos a cobrar en la grilla de quien llama (14 columnas, "Canc" casilla).
    void GetPlanillaCobranzaVM(const QDate& dtehasta, qint16 categoriaid, qint16 SeccionClienteid, Grilla& fgr, qint32 lngClienteid,
                               qint32 lngNroPlanilla, qint32 lngVendedorId, qint16 Orden);
    /// La consulta de GetPlanillaCobranzaVM.
    basLibros::Sql SqlPlanillaCobranza(const QDate& dtehasta, qint16 categoriaid, qint16 SeccionClienteid, qint32 lngClienteid,
                                       qint32 lngNroPlanilla, qint32 lngVendedorId, qint16 Orden);
    /// Lo abierto de la empresa y de la base compañera ("*") para cobrar (4211).
    void GetResumenCobranzaPlanilla(const QString& lngNroPlanilla, qint32 categoriaid, qint32 Vendedorid, qint32 lngClienteid);
    void GetResumenCobranzaPlanilla2(const QString& lngNroPlanilla, qint32 categoriaid, qint32 Vendedorid, qint32 lngClienteid);
    /// La factura de comisión de un contrato de corretaje (524), o la impresión común del comprobante.
    void Imprimir_Comisiones(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi, qint32 COTIZ,
                             bool Iva);

    // ---- Ventas en consignación (clsFacturadorConsignacion.cpp): filas en Globales::RsComprobanteActual.

    void VentasConsignacion(qint32 ProveedorId, const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea, qint32 Articulo,
                            qint32 Cliente, bool Imprime);
    void VentasConsignacionDetalle(qint32 ProveedorId, const QDate& dteDesde, const QDate& dtehasta, qint16 IvaId, qint16 ParMonedaId,
                                   const QDate& dteVto, qint16 PtoVta, qint32 Seccion, qint32 Linea, bool Pesifica, bool Imprime);

    // ---- Saldos por vencimiento (clsFacturadorVencimientos.cpp).

    /// La lista de saldos a la fecha (151) o los tramos de vencimiento (154), por categoría.
    void SaldosCtaCte(const QDate& dtehasta, bool blnSaldoCero, bool blnVencimientos, qint16 categoriaid);
    /// Lo abierto por sección de negocio y mes de vencimiento, que vence después de la fecha (525).
    void ConsultaVtoSecciones(const QDate& dteDesde);
    Recordset FilasVtoSecciones(const QDate& dteDesde);

private:
    /// Agrega al texto de cifras su dígito verificador y lo devuelve (basImpresionElectronica).
    QString DigitoVerificador(QString& texto);
    /// El texto del pagaré (vacío fuera de FacturaPagare). El segundo argumento no se usa.
    QString TextoPagare(qint16 moneda, const QString& sinUso, const QString& emision, const QString& vence, const Importe& total, qint32 numero);
    /// El asiento de lácteos en su transacción (GrabarAsientoLacteos informa sus fallas).
    bool GrabarAsientoLacteosEnTransaccion(ComprobanteLacteos& c, qint64& NroAsiento);
    /// El reparto de NCF3 (NCF3 informa sus fallas).
    void RepartirBonificacion(qint64 asientoId, qint64 cuenta, qint64 parte, qint64 nroAsiento, QDate fecha, const Importe& importe);
};
