#pragma once
// ClsCartasPorte: la clase de registro de los documentos de granos (la fila de CartasPorte, ver
// basCartasPorte.h) con los renglones de su análisis de calidad (CartasPorteCalidad) como detalle, y
// el lugar de toda operación sobre las cartas: la grabación, los contadores, las cartas derivadas,
// los vales de acarreo, las declaraciones, los libros, los archivos, las impresiones y los resúmenes.
// La única ventana que la crea es la ficha de transportes (FrmFTransporteOrigen); ninguna la liga al
// controlador de mantenimiento.
//
//   ClsCartasPorte cp;
//   cp.Agregar();                                  // carta nueva y calidad vacía
//   cp.SetCampos("NroVale", 1234);
//   cp.SetCamposA(1, "OnccaCalidadId", 3);         // renglón de calidad 1 (se agrega si no está)
//   Recordset vales = cp.GetValesPendientes(desde, hasta, transportista, 2, 0,
//                                           ClsCartasPorte::ValesPendientes, false);
//
// Los miembros se declaran acá en el orden de la interfaz de la clase; la implementación está en un
// archivo por asunto, todos con el nombre de la clase:
//   ClsCartasPorte.cpp              la fila y la calidad: alta, columnas, navegación, textos de los
//                                   cuadros de búsqueda, la grilla de contratos
//   ClsCartasPorteBusquedas.cpp     las búsquedas de cartas y de contratos
//   ClsCartasPorteImagenes.cpp      las imágenes guardadas en columnas de la carta
//   ClsCartasPorteVales.cpp         los vales de acarreo de un transportista que paga la tesorería
//   ClsCartasPorteGrabar.cpp        grabar (la carta con su calidad, las cuentas de kilos y de
//                                   productores, y lo que sigue a la grabación)
//   ClsCartasPorteContadores.cpp    los contadores de documentos: GrabarValeAcarreo, GrabarTique,
//                                   ControlNumero
//   ClsCartasPorteAdelantos.cpp     los adelantos al transportista: grabarAdelantoCaja,
//                                   grabarAdelantolitros, anulaComprobanteGasOil,
//                                   anulaComprobanteAdelanto
//   ClsCartasPorteDerivadas.cpp     SetCertificado, FindCPAsociada, FindRetiros, GrabarCambioDestino,
//                                   GrabarTransferencia, GetUnidadAlmacenaje
//   (vales, en ClsCartasPorteVales.cpp) GetTarifa, GetTablaTarifas, GetValeAcarreo, GetPrimerPesada,
//                                   GetPesadas, getCPaLiquidar (reportes 7, 37 y 87)
//   ClsCartasPorteResumenes.cpp     (por ahora) GetCoeficiente, GetResumenEntregador (reporte 20),
//                                   GetResumenEntregadorAp, GetKgEntregador, GrabarFacturaEntregador
//   ClsCartasPorteLibros.cpp        GetLibroMovimientos, GetLibroMovimientosEmpresas, ExportarSalidasDbf,
//                                   GetLibroMovimientosDbf, GetLibroPesaje (las líneas del libro y su
//                                   contador de renglones, VerificaRenglon, en LibroMovimientos)
//   ClsCartasPorteComandos.cpp      las palabras de la caja de comandos de estos miembros
//   ClsCartasPorteArchivos.cpp      GetCierreEmitidas, GetCierreRecibidas, GetCierreEmitidasAFIP,
//                                   GetCierreRecibidasAFIP, GetCierreEmitidasAFIPMovGra3,
//                                   GetCierreRecibidasAFIPMovGra3 (lo común en ArchivosCartasPorte.h)
//   ClsCartasPorteSoportes.cpp      GetAnulados, GetVencidos, GetResumenGremio, GetResumenGremioPropios
//   ClsCartasPorteIntercambio.cpp   ExportarCP, ImportarCP
//   ClsCartasPorteEntradas.cpp      ExportarEntradas
//   ClsCartasPorteArchivosComandos.cpp  las palabras de los archivos
// Los asuntos que faltan agregan sus miembros en su lugar de la lista y su archivo:
//   ClsCartasPorteDeclaraciones.cpp GetC14, GetC14Tipos, GetC15, getSaldoLibro, GetPosicionGranos, getC17M
//   ClsCartasPorteImpresion.cpp     GetCartaPorte, GetTiqueBalanza, GetTiquePesaje
//   ClsCartasPorteComandosImpresos.cpp  las palabras de la caja de comandos de los impresos, de los
//                                   resúmenes de cartas y del servicio web de cartas de porte
//   ClsCartasPorteListados.cpp      GetResumenCP, GetResumenCPCompleto,
//                                   GetResumenProductor, GetProductores, GetResumenTranporte,
//                                   getResumenOrigenes, GetTransportes,
//                                   GetEntregadores, getCorredores, GetResumenPaleo,
//                                   GetResumenUnidadAlmacenaje, getConsultaAplicaciones
//
// Opciones de la instalación que lee (apagadas por omisión):
//   InstCartaPorteTipo6      una carta nueva es de la clase 6
//   InstBusquedaUltimas      la búsqueda de cartas ofrece las últimas (CantRegCp de los parámetros)
//                            sin kilos aplicados o sin vale impreso; sin valor vale para todos los
//                            usuarios, con valor solo para ese usuario (su id o su nombre)
//   InstCartaPorteReemplazo  el número de la búsqueda lleva la carta reemplazada (basCartasPorte.h);
//                            la grabación lleva también la subcuenta propia del productor
//   InstRemitosNumeroLibre   los remitos X (90 y 91) nuevos no controlan que su número no exista
//   InstRemitoXEntradaNumeroLibre  ControlNumero no controla los remitos X de entrada (91)
//   InstTransportistaAdelantos     la carta nueva sin vencimiento toma su emisión, no controla el CEE
//                            de 14 cifras ni la tarifa ni los kilómetros, y la grabación registra
//                            los adelantos al transportista
//   InstKilosOrigen          en una carta de clase 6 con productor se pregunta "Aplica kilos de
//                            origen?" (antes de abrir la transacción): Sí lleva al productor los
//                            kilos netos de la carga
//   InstProductorSinDebeEspecie3   el movimiento del productor de la especie 3 no lleva kilos al
//                            Debe (al agregarse: 0; al modificarse queda el que tenía)
//   InstUnidadAlmacenaje     la carta nueva agrega su renglón en UAMovimientos
//   InstNumeracionSerie1     los contadores de la serie 1 de los parámetros
//   InstNumeracionPorPlanta  los contadores de la planta de la carta (o de su planta madre)
//   InstCuentaRetiros        las cartas de retiro son las de los contratos de la cuenta 99998 (si no, 99996)
//   InstValeFormulario       el vale de acarreo es el de la carta cargada, en formulario numerado
//                            (NroForm), con lo descargado por su carta asociada descontado
//   InstValeTresCopias       el vale en formulario sale en 3 copias (si no, 2)
//   InstLibroFechaDescarga   el libro de movimientos fecha las cartas por la descarga
//   InstLibroSinObservaciones      el libro de movimientos no lleva la observación de la carta
//   InstLibroEmpresasObservaciones el libro de varias empresas lleva la observación de las cartas de la empresa
//   InstLibroEmpresasEtiquetas     el rótulo de cada base adicional del libro de varias empresas (clave:
//                            el nombre de la base); sin rótulo va vacío
//   InstSalidasDbfKgAplicados      la tabla de salidas lleva los kilos aplicados (si no, los netos de la carga)
//   InstLibroPesajeTiqueCP   el libro de pesaje sale de las cartas con tique en lugar de las pesadas
//   InstEstablecimientoFijo  (su valor) el número de establecimiento de la planta en los archivos de
//                            cierre cuando la carta no lo tiene; sin la opción, ceros
#include "core/abm/clsRegistro.h"
#include "core/datos/basConexiones.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariant>

#include "core/base/Importe.h"
#include <QList>
#include <vector>

class Grilla;
class QLabel;
class QWidget;

class ClsCartasPorte : public clsRegistro {
public:
    ClsCartasPorte();

    // ---- variables públicas

    /// true mientras la carta cargada es nueva: Agregar la enciende; toda lectura (GetByKey, Move,
    /// Buscar, la navegación) y el fin de una grabación la apagan.
    bool mblnAlta = false;
    /// La guardan quienes llaman; ningún miembro la lee.
    bool mblnNoExportar = false;

    // ---- la fila y la calidad (ClsCartasPorte.cpp)

    // Campos (get y let): la plantilla sobre la fila de la carta (un texto largo se corta al tamaño
    // de la columna).
    /// Columna del renglón de calidad cuyo Nro es `lngNro`; Null si no está (o si la calidad no está
    /// cargada). "NOMBRE" en mayúsculas; sin reemplazo de Null.
    QVariant CamposA(qint64 lngNro, const QString& strCampoNombre);
    /// Escribe una columna del renglón de calidad `lngNro`; si no está, agrega el renglón con ese Nro.
    /// Un número desde su texto, un texto recortado (y cortado al tamaño de la columna), "NOMBRE" en
    /// mayúsculas; lo demás tal cual. Sin calidad cargada (Agregar o FindDetalle) es un error.
    void SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor);
    /// Carta nueva vacía y calidad vacía; con InstCartaPorteTipo6 la carta es de la clase 6.
    /// Devuelve la fila de la carta.
    Recordset Agregar() override;
    /// Graba la carta cargada (nueva con mblnAlta, si no modificada) con sus renglones de calidad,
    /// su movimiento de kilos en el contrato y el de su productor (con InstCartaPorteReemplazo
    /// también la subcuenta propia), todo en una transacción; antes controla la carta en el orden
    /// fijo de sus controles (el primero que falla es un error de negocio, número 1, con la columna a
    /// enfocar como origen). Después, cada paso en su propia transacción: los contadores de una
    /// carta nueva, la unidad de almacenamiento (InstUnidadAlmacenaje), los kilos del contrato y los
    /// adelantos al transportista (InstTransportistaAdelantos). Una falla antes del commit deshace
    /// todo y deja la carta como estaba (nueva si lo era); otra falla que no es de negocio lleva
    /// " | clsCartasPorte | .Grabar" en el origen. Una falla después del commit deja la carta
    /// grabada y llega con su mensaje. Devuelve true.
    bool grabar() override;
    // Borrar (borrado = 1), Buscar, MoveFirst, MoveLast, MoveNext, MovePrevious (descendente),
    // GetByKey ("Select ... where CartaPorteId = id", o por la columna dada) y Move: la plantilla
    // sobre CartasPorte.

    // ---- búsquedas (ClsCartasPorteBusquedas.cpp)

    /// La búsqueda del controlador: Find(Txt1, Txt2, extra como `todos`, strBuscar).
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(), const QVariant& extra = QVariant()) override;
    /// "Cartas de Porte": Txt1 recibe el id y Txt2 el punto; la carta elegida pasa a ser la actual si
    /// hay una fila cargada. Sin InstBusquedaUltimas (o sin ser su usuario): por número, y sin `todos`
    /// solo las emitidas hace menos de 730 días. Con la opción y `todos`: todas, de la última a la
    /// primera. Con la opción sin `todos`: las CantRegCp más nuevas por emisión sin kilos aplicados o
    /// sin vale impreso.
    void Find(QWidget* Txt1, QWidget* Txt2, bool todos, const QString& strBuscar = QString());
    /// "Contratos" por número de contrato: ContratoId, NroContrato y el comprador (Nombre) en los tres
    /// cuadros. No cambia la carta cargada.
    void FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());
    /// "Contratos" por el nombre del comprador: ContratoId, Nombre y NroContrato.
    void FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto = QString());

    // ---- la fila y la calidad (ClsCartasPorte.cpp)

    // CampoNombre, campoid, rsEOF, Parametro: la plantilla.
    QString ModuloName() const override { return QStringLiteral("clsCartasPorte"); }
    QString TablaName() const override { return QStringLiteral("CartasPorte"); }
    /// Texto a mostrar junto al cuadro de la columna `strid` de la carta: vacío si la columna está
    /// vacía o no hay fila. `strTabla` es una tabla de la lista fija de las cartas (partes, lugares,
    /// camiones, contratos, especies, ...) y puede llevar, después de un blanco, la columna a mostrar
    /// en lugar de la primera. Camiones: el dominio; contratos: el id; PlantaId: el número de
    /// establecimiento del lugar; CPAsociadaId: la carta asociada con sus 12 cifras; las demás: el
    /// Nombre. Una tabla o una columna fuera de la lista es un error, antes de leer nada.
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
    // Cargar_Grilla: la plantilla con la lista de contratos (id, número, comprador, corredor, fecha de
    // operación, kilos) por número.
    // GetStructure: la plantilla (la fila de la carta).
    /// Carga los renglones de calidad de la carta actual, editables. true si tiene alguno.
    bool FindDetalle();
    /// Marca borrado el renglón de calidad cuyo Nro es `intNro` (la grabación lo quita).
    void DeleteDetalle(qint64 intNro);
    /// Los renglones de calidad de la carta actual para mostrar: Concepto, Pje, Bonifica, Rebaja,
    /// CartaPorteCalidadId y CartaPorteId, por Nro.
    Recordset MostrarDetalle();

    // ---- contadores de documentos (ClsCartasPorteContadores.cpp)

    /// Guarda el número del vale de acarreo de la carta (NroVale) como el último usado
    /// (Parametros.ValeAcarreoNro), en su propia transacción, y vuelve a leer los parámetros; con
    /// `blnNoActualizaParametros` no cambia el contador. Devuelve true.
    bool GrabarValeAcarreo(bool blnNoActualizaParametros);
    /// Guarda el número del tique de balanza de la carta (NroTique) como el último usado
    /// (Parametros.TiqueBalanzaNro), en su propia transacción. Devuelve true.
    bool GrabarTique();
    /// true si ya hay un documento de la clase, el punto y el número de la carta cargada (la misma
    /// carta cuenta una vez grabada). Sin controlar: los remitos X de salida (90) y, con
    /// InstRemitoXEntradaNumeroLibre, los de entrada (91).
    bool ControlNumero();

    // ---- adelantos al transportista (ClsCartasPorteAdelantos.cpp)

    /// Lo que distingue un adelanto del otro (las columnas de la carta, la clase de comprobante y
    /// los textos); los dos están en ClsCartasPorteAdelantos.cpp.
    struct Adelanto;

    /// El adelanto en efectivo de la carta cargada (AdelantoPesos): una orden de pago (clase 1) del
    /// transportista pagada con la cuenta de caja (CajaEfectivo), sus dos asientos y la fila al debe
    /// del transportista en la cuenta corriente (cancelada); la carta queda pagada (PagoPesos) con el
    /// comprobante en movcaja1id. Todo en una transacción; una falla no deja nada.
    void grabarAdelantoCaja();
    /// El adelanto en combustible de la carta cargada (adelantolitros): una minuta contable (clase 3)
    /// que debita al transportista y acredita al proveedor de combustible, sus dos asientos y las dos
    /// filas de la cuenta corriente; la carta queda pagada (PagoLitros) con el comprobante en
    /// movcaja2id. Todo en una transacción.
    void grabarAdelantolitros();
    /// Anula el comprobante del adelanto en combustible (movcaja2id): comprobante, renglones y
    /// asientos en cero (los asientos "ANULADO"), sus filas de la cuenta corriente borradas, y la carta
    /// cargada sin el adelanto (sin grabarla: la graba quien llama). Sin comprobante no cambia nada.
    void anulaComprobanteGasOil();
    /// Lo mismo con el adelanto en efectivo (movcaja1id).
    void anulaComprobanteAdelanto();

    // ---- vales de acarreo (ClsCartasPorteVales.cpp)

    /// Estado de los vales que lista la ficha de transportes.
    enum EstadoVales : int { ValesTodos = 1, ValesPendientes = 2, ValesCancelados = 3 };
    /// Los vales de acarreo de las cartas (solo lectura), en el orden del número de la carta y del id:
    /// cartaporteid, Transportista, Nro ("0001-00000345"), FEmision, ChasisDominio, NroVale,
    /// Procedencia (provincia del origen), kilos (PesoNetoDescarga), Cereal, tarifa, ImporteVale y
    /// FletePago (CPAsociadaId). El período es el de emisión o, con `provincia`, el de pago (días
    /// enteros); 0 en el transportista, el cereal o el camión no filtra. Pendientes: CPAsociadaId 0 o
    /// vacío; cancelados: 1 (una carta asociada no es ni una cosa ni la otra).
    Recordset GetValesPendientes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                 qint64 lngchofer, int intEstado, bool provincia);
    /// La misma lista impresa (reporte 110, vista previa) con el período en FLDDESDE y FLDFIN y los
    /// argumentos como columnas (detdesde, dtehasta, INTCEREAL, LNGCLIENTE, lngchofer, intEstado,
    /// PROVINCIA); con `provincia` por transportista, cereal y procedencia. Sin filas muestra "No hay
    /// registros para mostrar" y no imprime (false).
    bool GetValesPendientesImp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                               qint64 lngchofer, int intEstado, bool provincia);
    /// La consulta de la última lista de vales (con sus valores ligados).
    QString UltimaConsultaVales() const { return strSqlVales_; }

    /// Los camiones de una parte con su chofer: ClienteCamionId, ChoferNombre (solo lectura).
    Recordset Getchoferes(qint64 lngClienteid);

    // ---- cartas derivadas y vínculos (ClsCartasPorteDerivadas.cpp)

    /// Una copia de la carta cargada (cada columna menos la clave) de la clase 1, para el
    /// destinatario y la planta dados y sin productor, pasa a ser la carta cargada y se graba como
    /// nueva (grabar: sus controles, su movimiento de kilos, sus contadores). Si no se graba, la
    /// carta cargada vuelve a ser la de origen y llega el error de la grabación. Devuelve true.
    bool GrabarTransferencia(qint64 lngClienteid, qint64 lngPlantaId);
    /// Lo mismo con el productor de la carta; en la misma transacción se quitan los movimientos de
    /// kilos y de productor de la carta de origen: si la copia no se graba (una carta de clase 1
    /// repite su número: "El numero de la carta de porte ya existe") el origen queda como estaba.
    bool GrabarCambioDestino(qint64 lngClienteid, qint64 lngPlantaId);
    /// Incluye las cartas en el certificado de depósito (C1116A), en una transacción: su
    /// CertificadoDepositoId y, por cada movimiento de productor de las cartas, el mismo movimiento
    /// con el certificado como segundo movimiento (clase 2) y como origen.
    void SetCertificado(const QList<qint64>& strcp, qint64 lngCertificado, qint64 intPrefijo, qint64 lngNro, const QDate& dteFechas);
    /// "Cartas de Porte": las de clase 1 o 2 del mismo camión y cereal que la cargada, emitidas desde
    /// el día anterior a ella, salvo su número; Txt1 recibe el id y Txt2 el número de 12 cifras.
    void FindCPAsociada(QWidget* Txt1, QWidget* Txt2);
    /// "Cartas de Porte": las de salida (clase 5) del cereal y la cosecha en contratos de la cuenta
    /// de retiros, todavía sin retiro (RTId); id, número, fecha y kilos en los cuatro cuadros.
    void FindRetiros(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, int onccaespecieid, const QString& strCosecha,
                     const QString& strTexto = QString());
    /// La unidad de almacenamiento de la carta cargada (UAMovimientos); 0 si no tiene.
    qint64 GetUnidadAlmacenaje();
    /// Las filas de las dos búsquedas (CartaPorteId, Nro, y en los retiros Femision y Kgnetosaplic).
    Recordset CartasAsociables();
    static Recordset CartasDeRetiro(int onccaespecieid, const QString& strCosecha);

    // ---- vale de acarreo, pesadas y tarifas (ClsCartasPorteVales.cpp)

    /// Imprime el vale de acarreo (reporte 7). Con InstValeFormulario, el de la carta cargada: toma el
    /// número de formulario siguiente (NroForm, el mayor + 1 en su transacción), descuenta de los
    /// kilos lo que descargó la carta que la nombra como asociada, "fldORIGINAL" = "ORIGINAL" y 3
    /// copias con InstValeTresCopias (si no, 2). Si no, el del número de vale, con "FLDFECHAVALE" =
    /// hoy. Sin vale, "Nro de Vale no encontrado" (false).
    bool GetValeAcarreo(qint64 lngNroVale);
    /// Numera la pesada de la carta cargada si no tiene (el mayor + 1, en su transacción) e imprime
    /// su tique de pesada (reporte 37) con los pesos de la descarga (`BLNENTRADA`) o de la carga.
    bool GetPrimerPesada(bool BLNENTRADA);
    /// Las pesadas del período (reporte 87); 0 no filtra. Sin filas, "No existen registros" (false).
    bool GetPesadas(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer);
    /// La tarifa de los kilómetros dados (Tarifas); 0 si no está.
    Importe GetTarifa(qint64 intKM);
    /// Llena la grilla con la tabla de tarifas: un encabezado por clase de tarifa y una línea por
    /// tramo de distancias de igual tarifa ("10-20"). Sin tarifas la grilla queda como estaba.
    void GetTablaTarifas(Grilla* fgrData);
    /// Las cartas con sus facturas de transportista y de productor (solo lectura, por número); con
    /// `blnPendientes` las que todavía no tienen alguna de las dos. 0 no filtra.
    Recordset getCPaLiquidar(bool blnPendientes, qint64 lngTransportistaId, qint64 lngproductorid);

    // ---- entregadores y humedad (ClsCartasPorteResumenes.cpp)

    /// Un renglón de la grilla de la factura del entregador: la carta, si la cubre la factura y su número.
    struct FacturaEntregador {
        qint64 cartaPorteId = 0;
        bool marcada = false;
        QString nrofac;
    };
    /// Las cartas de los entregadores del período (reporte 20, vista previa con FLDDESDE y FLDFIN):
    /// Entregador, Nro, FEmision, kilos (netos de la carga), Cereal, NroContrato, nrofac, Seleccion.
    /// 0 no filtra. Sin filas, "No hay registros para mostrar" (false).
    bool GetResumenEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 Corredorid);
    /// Las mismas cartas para la grilla de la factura, con los kilos de la descarga y cartaporteid.
    Recordset GetResumenEntregadorAp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 Corredorid);
    /// Los kilos netos de la carga de las cartas del entregador (0 sin cartas).
    qint64 GetKgEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal);
    /// Escribe la factura en cada carta de la lista, en una transacción: la marcada la recibe y la
    /// desmarcada queda sin factura.
    void GrabarFacturaEntregador(const std::vector<FacturaEntregador>& fgrData);
    /// El coeficiente de humedad de la especie (0 = la de la carta cargada) y el porcentaje exacto; 0
    /// si no está.
    Importe GetCoeficiente(const Importe& SNGHUMEDAD, int onccaespecieid);
    // ---- resúmenes y listas de cartas (ClsCartasPorteListados.cpp, consultas de ConsultaResumenCP)

    /// El resumen de cartas del período (vista previa): 14, o con `blnampliado` las cuentas de
    /// anuladas y de las demás (fldCPAnul, fldCP) y 55 (transporte o remitente comercial), 86 (mermas,
    /// "Imprime resumido" Sí = Alta 1) o 18 (con `blnexportacion` "MIC DTA" y "DESCARGA"). FLDDESDE1,
    /// FLDFIN2 y Alta (1 por número, 2 por clase y número, 3 por fecha). `blnEntradas` 1 entradas, 2
    /// salidas. 0 no filtra. Sin filas "No hay registros para mostrar" (false).
    bool GetResumenCP(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId, int intcerealid,
                      int blnEntradas, bool blnampliado, const QString& strCosecha, const QString& strTipo, int blnNro, qint64 plantaid,
                      qint64 origenid, bool blnFDescarga, bool blnordenFecha, bool No6, bool RemCom, bool Transporte, qint64 Corredorid,
                      qint64 CtaOrden1Id, qint64 CtaOrden2Id, qint64 DestinoId, bool blnMermas, bool blnexportacion);
    /// El resumen completo (44): las partes con su cuenta, el CTG y el CEE; con `blnNoFicha` solo
    /// las cartas sin movimiento de productor (las cuentas, antes de ese filtro).
    bool GetResumenCPCompleto(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId, int intcerealid,
                              int blnEntradas, bool blnampliado, const QString& strCosecha, const QString& strTipo, int blnNro,
                              qint64 plantaid, qint64 origenid, bool blnNoFicha, bool blnFDescarga, bool blnordenFecha, bool No6,
                              qint64 Corredorid, qint64 CtaOrden1Id, qint64 CtaOrden2Id, qint64 DestinoId);
    /// Las cartas por productor (16, FLDDESDE16 y FLDFIN16); las cartas sin contrato no salen.
    /// `intEstado` (con InstProductorCertificado): 1 sin certificado, 2 con él.
    bool GetResumenProductor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, int intEstado);
    /// Los transportes: el ranking (45) o el detalle por carta (17), con FLDDESDE y FLDFIN.
    bool GetResumenTranporte(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer,
                             bool blnRanquing, int inttipo);
    /// Los movimientos de las unidades de almacenamiento con su saldo inicial (629). Sin filas no
    /// muestra nada.
    bool GetResumenUnidadAlmacenaje(const QDate& dteDesde, const QDate& dtehasta, int intCereal, qint64 lngPlantaId, qint64 intUnidadId);
    /// Las cartas con paleo (39, FLDDESDE1 y FLDFIN1).
    bool GetResumenPaleo(const QDate& dteDesde, const QDate& dtehasta, int intCereal);
    /// Los vales por provincia de origen y especie (con el período como texto en dtedesde y dtehasta).
    Recordset getResumenOrigenes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 lngchofer,
                                 int intEstado, bool provincia);
    /// Las transferencias de cartas entre contratos; vacías, antes "No hay transferencias realizadas
    /// para esta consulta". `dteDesde` 01/01/1900 no filtra fechas.
    Recordset getConsultaAplicaciones(qint64 cpid, const QDate& dteDesde, const QDate& dtehasta, int cereal, const QString& strcosechas,
                                      qint64 contrato);
    /// Las partes de las cartas para los cuadros de elección (id y Nombre, por nombre).
    Recordset GetEntregadores();
    Recordset GetTransportes();
    Recordset getCorredores();
    Recordset GetProductores(int inttipo);
    /// La consulta del último resumen o lista.
    QString UltimaConsultaResumen() const { return strSqlResumen_; }

    // ---- impresos de la carta (ClsCartasPorteImpresion.cpp)

    /// Imprime la carta cargada en el diseño de su clase y de la instalación.
    void GetCartaPorte(bool blnmatrizPunto, bool vistaprevia, bool Mirvane, bool Otroformato);
    /// El tique de balanza (15): con InstRomaneo los romaneos de entrada y de salida numerados la
    /// primera vez; si no, el del número `lngNroVale` ("Nro de Tique no encontrado").
    bool GetTiqueBalanza(qint64 lngNroVale, bool blnEntradas = false, bool blnSalidas = false);
    /// El tique de pesaje de la carta `lngNro` en la balanza (99), numerado por balanza.
    bool GetTiquePesaje(qint64 lngNro, int balanzaid);

    // ---- declaraciones mensuales de granos (ClsCartasPorteDeclaraciones.cpp, motor DeclaracionGranos)

    /// Declaración C14 del período (saldos faltantes con apertura 0, archivo y su compañero de
    /// plantas transitorias, cierre al mes siguiente, reporte 615 dos veces). Sin saldos del mes
    /// vuelve al mes anterior: `dtePeriodo` queda movido y no hay archivo ni cierre. Con `BLNRS` las
    /// filas vuelven en `rsExterno` sin vista previa.
    void GetC14(QDate& dtePeriodo, QDate& dtePeriodoH, bool KgAplicados, bool blnCierraC14, bool blnToneladas,
                const QString& strarchivo, bool blnPantalla, bool blnFDescarga, bool blnNoSaldoFin, Recordset& rsExterno,
                bool BLNRS);
    /// La misma declaración por tipo de grano (OnccaSaldosTipo, reporte 642).
    void GetC14Tipos(QDate& dtePeriodo, QDate& dtePeriodoH, bool KgAplicados, bool blnCierraC14, bool blnToneladas,
                     const QString& strarchivo, bool blnPantalla, bool blnFDescarga, bool blnNoSaldoFin, Recordset& rsExterno,
                     bool BLNRS);
    /// Declaración C15 de un mes calendario (salidas de producción aparte, reporte 640; nunca cierra).
    void GetC15(QDate& dtePeriodo, bool KgAplicados, bool blnCierraC14, bool blnToneladas, const QString& strarchivo,
                bool blnPantalla, bool blnFDescarga);
    /// Posición física de granos contra las cuentas de productores al día (reporte 635).
    void GetPosicionGranos(QDate& dtehasta);
    /// Saldo inicial de libro de la especie en el mes (lista de establecimientos separados por ",").
    Importe getSaldoLibro(int intCereal, const QDate& dtePeriodo, const QString& intEstablecimiento);
    /// Consulta mensual C17: no hace nada.
    void getC17M(const QDate& dtePeriodo);

    // ---- libros de granos (ClsCartasPorteLibros.cpp, líneas en LibroMovimientos)

    /// El libro de movimientos del cereal en el período (reporte 19, vista previa con la especie y el
    /// saldo final que el reporte ofrece arrastrar): las cartas de la empresa con la fecha de emisión
    /// (la de descarga con `blnFDescarga` o InstLibroFechaDescarga), sin las clases 6, 100, 81 y 50,
    /// de la planta (0 = todas; sus plantas transitorias o su campo); las salidas de clase 1 a otros
    /// una vez más como salida; el ajuste `sngMermas` (0 = ninguno) con el número `strComprob`; las
    /// salidas por los kilos aplicados con `blnAplicados`. La lectura corre en la ventana de progreso
    /// ("Cancelar" no muestra nada ni cambia los argumentos). Devuelve el saldo final en
    /// `sngSaldoAnterior` y el renglón de la hoja alcanzado en `intRenglon`.
    void GetLibroMovimientos(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior, bool blnNoCierraMes,
                             int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas, const QString& strcereal,
                             const QString& strComprob, bool blnAplicados, qint64 plantaid, bool blnFDescarga);
    /// El mismo libro sobre la empresa y las primeras `intCantEmpresas` (0 a 4) bases de empresa
    /// configuradas que se nombran (otra base es un error antes de leer): sin excluir clases, las
    /// salidas diferidas por su fecha, el rótulo de cada base (InstLibroEmpresasEtiquetas) en la
    /// observación de sus líneas, las líneas repetidas una vez; termina en el cierre del mes del
    /// último día.
    void GetLibroMovimientosEmpresas(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior,
                                     bool blnNoCierraMes, int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas,
                                     const QString& strcereal, const QString& strComprob, bool blnAplicados, qint64 plantaid,
                                     bool blnFDescarga, const QString& StrBase1, const QString& strBase2, const QString& strBase3,
                                     const QString& strBase4, int intCantEmpresas);
    /// Las cartas emitidas en el período (con cereal y destinatario) como salidas en la tabla MFORLIB
    /// de la carpeta RutaFox + "FORC14": una copia de la tabla con los registros anteriores borrados y
    /// uno por carta toma su lugar solo completa (una falla deja la tabla como estaba). Sin cartas no
    /// hace nada; si no, "Proceso Realizado".
    void ExportarSalidasDbf(const QDate& dteDesde, const QDate& dtehasta);
    /// El libro de movimientos leído de la tabla MFORLIB (reporte 19): "STOCK LIBRO ANTERIOR" y, al
    /// cierre del último mes, el ajuste `sngMermas`.
    void GetLibroMovimientosDbf(const QDate& dteDesde, const QDate& dtehasta, int intCereal, Importe& sngSaldoAnterior,
                                bool blnNoCierraMes, int& intRenglon, bool blnNoSaldoAnterior, const Importe& sngMermas,
                                const QString& strcereal, const QString& strComprob);
    /// El libro de pesaje del período (reporte 89): las pesadas de todas las balanzas (con
    /// InstLibroPesajeTiqueCP, las cartas con tique) con la dirección de la balanza `balanza` en el
    /// encabezado. El encabezado de cada hoja lleva el número del libro `lngNro` ("Libro Nro:",
    /// FLDLIBRO) y la hoja ("Hoja:", FLDNRO): la primera es `primeraHoja` (0 = la 1) y cada hoja
    /// siguiente, una más. Sin pesadas no muestra nada y devuelve false (quien la pidió lo dice).
    bool GetLibroPesaje(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNro, qint64 balanza, qint64 primeraHoja = 0);

    // ---- archivos de cierre, de soporte, de intercambio y de entradas (ClsCartasPorteArchivos.cpp,
    //      ClsCartasPorteSoportes.cpp, ClsCartasPorteIntercambio.cpp, ClsCartasPorteEntradas.cpp)

    /// Los archivos de cierre de las cartas emitidas y recibidas del período en `strarchivo`: los
    /// separados por ";" (GetCierreEmitidas, GetCierreRecibidas) y los de ancho fijo del organismo
    /// (completo y de movimiento de granos). Las filas se muestran antes en la grilla ("Soporte
    /// emitidas" o "Soporte recibidas"); el archivo se escribe después, entero o nada (en la ventana
    /// de progreso: "Cancelar" no lo toca). Sin cartas queda vacío (los de ancho fijo avisan "No hay
    /// registros para exportar"). Un número que no cabe en su campo detiene todo con el mensaje del
    /// campo y la carta.
    void GetCierreEmitidas(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    void GetCierreRecibidas(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    void GetCierreEmitidasAFIP(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    void GetCierreRecibidasAFIP(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    void GetCierreEmitidasAFIPMovGra3(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    void GetCierreRecibidasAFIPMovGra3(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    /// Los formularios anulados del período (la parte de cuenta 100000): cartas, certificados, RT y
    /// liquidaciones, "Soporte anulados" en la grilla y una línea de 15 caracteres por formulario.
    void GetAnulados(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo);
    /// Los números vencidos de `nrodesde` a `nrohasta` (sin leer la base); desde mayor que hasta,
    /// archivo vacío.
    void GetVencidos(const QString& strTipo, qint64 Prefijo, qint64 nrodesde, qint64 nrohasta, int intMotivo, const QString& strarchivo);
    /// Los viajes de los transportistas de afuera ("c:\Transportes.txt") y la planilla de kilometrajes
    /// de los camiones propios ("c:\PlanillaKm.txt"), en la carpeta de la instalación.
    void GetResumenGremio(const QDate& dteDesde, const QDate& dtehasta);
    void GetResumenGremioPropios(const QDate& dteDesde, const QDate& dtehasta);
    /// El par de archivos de intercambio con otra instalación en la carpeta del programa: "CP.txt"
    /// (las cartas emitidas en el período, todas sus columnas) y "CtaCteKg.txt" (las entregas de
    /// la cuenta de kilos del período).
    void ExportarCP(const QDate& dteDesde, const QDate& dtehasta);
    /// Lee el par (`strarchivo` es "CP.txt"; "CtaCteKg.txt" al lado) en una transacción: cartas con
    /// id nuevo, renglones de kilos apuntados a ellas y la fila de la cuenta corriente de cada carta
    /// con cliente y cargo. Una línea mal formada detiene todo ("Archivo <nombre>, línea N: ...") y
    /// no graba nada.
    void ImportarCP(const QString& strarchivo);
    /// Llena "romaneo.dbf" de la carpeta "c:\Entradas" con las entradas no exportadas (desde la
    /// tabla vacía de la carpeta de datos) y, confirmado "Datos bien?", marca exportadas esas cartas.
    void ExportarEntradas();

    // ---- imágenes (ClsCartasPorteImagenes.cpp)

    /// Lee el archivo "<campo>.jpg" de la carpeta "c:\tmp\" de la instalación (basGeneral::RutaLocal) en
    /// la columna de imagen `strCampo` de la carta cargada (la graba la próxima grabación) y borra el
    /// archivo. Una columna que no es de imagen de CartasPorte es un error antes de leer nada; sin el
    /// archivo, "No se encontró el archivo de la imagen" y nada cambia.
    void setImagen(const QString& strCampo);
    /// Muestra en `imagen` la imagen de la columna `strCampo` de la carta cargada; vacía, la borra. Los
    /// bytes pasan por un archivo temporal de la carpeta de datos, que se borra al terminar.
    void showimagen(const QString& strCampo, QLabel* imagen);

protected:
    void AltaTerminada() override { mblnAlta = false; }

private:
    /// true mientras se graba la copia de una transferencia: va sin productor (0) y no mueve la cuenta
    /// de productores, sin que falte el productor.
    bool copiaTransferencia_ = false;
    /// Los controles de la carta antes de grabarla (en la transacción de la grabación).
    void ControlarCarta(bool alta);
    /// El movimiento de kilos de la carta en su contrato (alta o modificación).
    void GrabarKilosCarta(bool alta, qint64 id);
    /// El movimiento del productor de la carta y su subcuenta, o su baja sin productor.
    void GrabarProductorCarta(bool alta, qint64 id, bool kilosOrigen);
    /// Una copia de un conjunto con sus filas y su estado (nueva, cambiada): lo que vuelve a ser el
    /// conjunto si una grabación no termina.
    static Recordset CopiaFila(const Recordset& r);
    /// Sube los contadores de la clase de la carta nueva a su número.
    void SubirContadores();
    /// Un adelanto (efectivo o combustible) y su anulación.
    void GrabarAdelanto(const Adelanto& a);
    void AnularAdelanto(const Adelanto& a);
    /// La copia de la carta cargada para otro destino (cartas derivadas).
    void CopiarCartaCargada(qint64 lngClienteid, qint64 lngPlantaId, bool sinProductor);
    /// Las filas de los listados de entregadores.
    static Recordset LeerEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 Corredorid,
                                    bool paraFactura);
    /// Controla que `strCampo` sea una columna de imagen de la carta cargada; devuelve su índice.
    int ColumnaImagen(const QString& strCampo, const QString& rutina);
    /// La lista de vales (las filas con el número armado) y su consulta.
    Recordset LeerVales(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 chofer, int estado,
                        bool provincia, bool paraImprimir);
    /// La búsqueda de cartas sobre las filas dadas (ya con el número armado).
    void ElegirCarta(Recordset filas, QWidget* Txt1, QWidget* Txt2, const QString& titulos, const QString& strBuscar);
    /// La búsqueda de contratos.
    void BuscarContrato(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool porNombre);

    /// Lee un resumen y guarda su consulta.
    Recordset LeerResumen(const QString& sql, const basConexiones::Valores& valores = {});
    /// El resumen de cartas y su forma completa.
    bool ImprimirResumenCP(bool completo, const QDate& dteDesde, const QDate& dtehasta, qint64 lngCompradorId, qint64 LngContratoId,
                           int intcerealid, int blnEntradas, bool blnampliado, const QString& strCosecha, const QString& strTipo,
                           int blnNro, qint64 plantaid, qint64 origenid, bool blnNoFicha, bool blnFDescarga, bool blnordenFecha, bool No6,
                           bool RemCom, bool Transporte, qint64 Corredorid, qint64 CtaOrden1Id, qint64 CtaOrden2Id, qint64 DestinoId,
                           bool blnMermas, bool blnexportacion);

    Recordset rsCalidad_;     // los renglones de calidad de la carta
    QString strSqlResumen_;   // la última consulta de los resúmenes
    QString strSqlVales_;     // la última consulta de vales
};
