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
// Los asuntos que faltan agregan sus miembros en su lugar de la lista y su archivo:
//   ClsCartasPorteGrabar.cpp        grabar (la carta con su calidad, las cuentas de kilos y de
//                                   productores, los adelantos)
//   ClsCartasPorteContadores.cpp    GrabarValeAcarreo, GrabarTique, ControlNumero
//   ClsCartasPorteDerivadas.cpp     SetCertificado, FindCPAsociada, FindRetiros, GrabarCambioDestino,
//                                   GrabarTransferencia, GetUnidadAlmacenaje
//   (vales, en ClsCartasPorteVales.cpp) GetTarifa, GetTablaTarifas, GetValeAcarreo, GetPrimerPesada,
//                                   GetPesadas, getCPaLiquidar, grabarAdelantoCaja,
//                                   grabarAdelantolitros, anulaComprobanteGasOil, anulaComprobanteAdelanto
//   ClsCartasPorteDeclaraciones.cpp GetC14, GetC14Tipos, GetC15, getSaldoLibro, GetPosicionGranos, getC17M
//   ClsCartasPorteLibros.cpp        GetLibroMovimientos, VerificaRenglon, GetLibroMovimientosEmpresas,
//                                   GetLibroMovimientosFOX, VerificaRenglonFOX, ExportarSalidasFOX,
//                                   GetLibroPesaje
//   ClsCartasPorteArchivos.cpp      GetCierreEmitidas, GetCierreRecibidas, GetCierreEmitidasAFIP,
//                                   GetCierreRecibidasAFIP, GetCierreEmitidasAFIPMovGra3,
//                                   GetCierreRecibidasAFIPMovGra3, ExportarEntradas, ExportarCP, ImportarCP
//   ClsCartasPorteImpresion.cpp     GetCartaPorte, GetTiqueBalanza, GetTiquePesaje
//   ClsCartasPorteResumenes.cpp     GetResumenCP, GetResumenCPCompleto, GetCoeficiente,
//                                   GetResumenProductor, GetProductores, GetResumenTranporte,
//                                   getResumenOrigenes, GetTransportes, GetResumenEntregador,
//                                   GetResumenEntregadorAp, GetKgEntregador, GrabarFacturaEntregador,
//                                   GetEntregadores, getCorredores, GetResumenPaleo, GetResumenGremio,
//                                   GetResumenGremioPropios, GetResumenUnidadAlmacenaje, GetAnulados,
//                                   GetVencidos, getConsultaAplicaciones
//
// Opciones de la instalación que lee (apagadas por omisión):
//   InstCartaPorteTipo6      una carta nueva es de la clase 6
//   InstBusquedaUltimas      la búsqueda de cartas ofrece las últimas (CantRegCp de los parámetros)
//                            sin kilos aplicados o sin vale impreso; sin valor vale para todos los
//                            usuarios, con valor solo para ese usuario (su id o su nombre)
//   InstCartaPorteReemplazo  el número de la búsqueda lleva la carta reemplazada (basCartasPorte.h)
#include "core/abm/clsRegistro.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariant>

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
    /// La fila de la carta como la graba la plantilla; la grabación completa (calidad, cuentas de
    /// kilos y de productores) llega con su asunto. Al terminar apaga mblnAlta.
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
    /// Controla que `strCampo` sea una columna de imagen de la carta cargada; devuelve su índice.
    int ColumnaImagen(const QString& strCampo, const QString& rutina);
    /// La lista de vales (las filas con el número armado) y su consulta.
    Recordset LeerVales(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 chofer, int estado,
                        bool provincia, bool paraImprimir);
    /// La búsqueda de cartas sobre las filas dadas (ya con el número armado).
    void ElegirCarta(Recordset filas, QWidget* Txt1, QWidget* Txt2, const QString& titulos, const QString& strBuscar);
    /// La búsqueda de contratos.
    void BuscarContrato(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool porNombre);

    Recordset rsCalidad_;     // los renglones de calidad de la carta
    QString strSqlVales_;     // la última consulta de vales
};
