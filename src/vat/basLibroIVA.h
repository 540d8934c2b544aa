#pragma once
// Lo que comparten los libros de IVA (general, por provincia, por sucursal), el papel de trabajo y
// la conciliación: las columnas de la fila de IVA con o sin parte registrada, el número del
// comprobante, el encabezado de los libros, la hoja 'SIN MOVIMIENTOS' del libro vacío y la
// localidad de la instalación (OpcionLibroIVAPorLocalidad).
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "ledger/basLibros.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <utility>

class clsReportServer;

namespace basLibroIVA {

/// "COALESCE(IVA.col, 0)".
QString N0(const QString& columna);
/// La condición "sin parte registrada" (Clientes unida por LEFT JOIN).
QString SinParte();
/// La parte: el nombre de la fila de IVA sin parte registrada, si no el del padrón.
QString Cliente();
/// El CUIT y el número de ingresos brutos: los de la fila sin parte, si no los del padrón.
QString Cuit();
QString IngBrutos();
/// "A 0003-00001542": la letra sin blancos al final, el punto de venta en 4 cifras y el número en 8.
QString Numero();
/// El comprobante: el detalle de la fila o, sin él, el nombre del tipo (TiposComprobantes unida).
QString Comprobante();
/// La letra fiscal: la abreviatura del responsable (AFIPResponsables unida) o, sin ella, "CF." sin
/// CUIT, "RIN" con IVA inscripto, "MON" con monotributo.
QString LetraFiscal();
/// Los importes de la fila, cada uno con su nombre ("COALESCE(IVA.Gravado, 0) AS Gravado", ...).
QStringList Importes(std::initializer_list<const char*> columnas);
/// Los importes que hacen el Total de una fila de IVA, en el orden en que el registro los suma.
const QStringList& ImportesDelTotal();
/// La diferencia del comprobante (`tot` de los libros): la suma de todos los importes del Total menos
/// el Total, con cualquier opción; un comprobante cuadrado no tiene diferencia.
QString Diferencia();

/// Qué suma la columna NoGravado del libro además del no gravado de la fila: nada, el exento
/// (OpcionLibroIVANoGravadoConExento) o los impuestos internos (OpcionLibroIVANoGravadoConImpInterno).
enum class NoGravadoDelLibro { Solo, ConExento, ConImpInterno };
NoGravadoDelLibro NoGravadoSegunOpciones();
/// La columna NoGravado del libro según lo que suma.
QString NoGravado(NoGravadoDelLibro suma);
/// Qué percepciones muestra la columna PercepIVA del libro: la de IVA, la de IVA y la de ingresos
/// brutos (OpcionLibroIVAPercepcionesSumadas) o solo la de ingresos brutos (filtro "PercepIb").
enum class PercepcionesEnPercepIVA { IVA, IVAeIngresosBrutos, IngresosBrutos };

/// Las columnas en que los libros y el papel de trabajo imprimen los importes del Total. Cada diseño
/// imprime todas, solas o juntas en una columna suya (Impresas), y así cada renglón suma su total.
enum class Columna { Gravado, NoGravado, Exento, IVA, IVANoInsc, ImpInterno, RetIVA, RetGanancias, RetIngBrutos, PercepIVA, PercepOtras };
/// Lo que mueve importes de una columna a otra: la suma de NoGravado y las percepciones de PercepIVA.
struct Reparto {
    NoGravadoDelLibro noGravado = NoGravadoDelLibro::Solo;
    PercepcionesEnPercepIVA percepIva = PercepcionesEnPercepIVA::IVA;
};
/// El reparto de las opciones de la instalación con la clave del filtro de importes del libro; el
/// libro de OpcionLibroIVALiquidacionesGranos lleva el no gravado y las percepciones de la fila.
Reparto RepartoSegunOpciones(const QString& filtro = QString());
/// La regla de todos los libros: la única columna de un importe del Total (un nombre de
/// ImportesDelTotal). El no gravado y el monotributo van en NoGravado, el exento y los impuestos
/// internos también cuando la opción los suma ahí; la percepción de ingresos brutos va en PercepIVA
/// con OpcionLibroIVAPercepcionesSumadas o el filtro "PercepIb" (y la de IVA, con ese filtro, en
/// PercepOtras); Precio (las percepciones de otras provincias) siempre en PercepOtras.
Columna ColumnaDe(const QString& importe, const Reparto& r);
/// La suma de los importes de la fila que van en las columnas dadas ("0" si ninguno).
QString Suma(std::initializer_list<Columna> columnas, const Reparto& r);
/// Las columnas impresas de la selección de un libro, cada una con su nombre ("... AS GravadoImpreso"):
/// una por Columna (GravadoImpreso, NoGravadoImpreso, ExentoImpreso, IVAImpreso, IVANoInscImpreso,
/// ImpInternoImpreso, RetIVAImpreso, RetGananciasImpreso, RetIngBrutosImpreso, PercepIVAImpreso,
/// PercepOtrasImpreso), las juntas de los diseños ("Ret/Perc." RetPercImpreso, "No Grav/Ex."
/// NoGravExeImpreso) y las partidas: el gravado de bienes y servicios y el de bienes de uso
/// (GravadoSImpreso, GravadoBUImpreso) y el IVA por alícuota (IVA105Impreso, IVA21Impreso con las
/// filas sin alícuota, IVA27Impreso, IVAOtrasImpreso con las demás: 2,5, 5, ...).
QStringList ColumnasImpresas(const Reparto& r);
/// Las mismas como sumas de un grupo ("SUM(...) AS GravadoImpreso"; el papel de trabajo).
QStringList SumasImpresas(const Reparto& r);
/// Los nombres de esas columnas, en su orden (la hoja vacía las lleva en 0).
QStringList NombresImpresas();
/// Los rótulos de las dos columnas de percepciones del diseño (PercepIVAImpreso, PercepOtrasImpreso)
/// según lo que llevan: "Perc. IVA" y "Perc. IIBB"; con las de ingresos brutos sumadas "Perc. IVA+IIBB"
/// y "Perc. IIBB Otras" (Precio); con el filtro "PercepIb" "Perc. IIBB" y "Perc. IVA y Otras".
std::pair<QString, QString> RotulosPercepciones(const Reparto& r);

/// El rótulo de la columna de la parte: "Proveedor" en el libro de compras (la cuenta IVACredito sin
/// la IVADebito), "Cliente" en el de ventas, "Cliente/Proveedor" en otro.
QString RotuloParte(const QList<qint64>& cuentas);
/// Lo que se dio para el encabezado de un libro: el primer folio, la rúbrica y el número de libro
/// (0 = no se dio: la caja vacía de la ventana llega como 0).
struct DadosLibro {
    qint64 folio = 0;
    qint64 rubrica = 0;
    qint64 libro = 0;
};
/// Lo del encabezado de un libro que depende de lo pedido: el rótulo de la parte (`lblParte`), los
/// de las columnas de percepciones (`lblPercepIVA`, `lblPercepOtras`), cada diseño usa los que
/// tiene; y el folio, la rúbrica y el número de libro que no se dieron, con su rótulo, quedan sin
/// imprimir en todas las hojas (la lista de controles a ocultar del servidor), aunque el folio y la
/// rúbrica avancen una por hoja.
void Encabezado(clsReportServer& srv, const QList<qint64>& cuentas, const Reparto& r, const DadosLibro& dados);
/// La base compañera del libro unificado (CopiaCentral); sin ella, un error de negocio.
QString BaseCompanera();
/// Un mes "marzo-2024" (en mayúsculas si se pide), con los nombres de la configuración argentina.
QString Mes(const QDate& d, bool mayusculas);
/// La rúbrica en 8 cifras con ceros a la izquierda.
QString Rubrica(qint64 n);
/// La condición de la localidad de la instalación sobre Clientes (nombre o código postal) y sus
/// valores; el nombre corto que se agrega al título.
QString CondicionLocalidad(QVariantList& valores);
QString NombreCortoLocalidad();
/// La hoja del libro vacío: una fila con `cliente` ('SIN MOVIMIENTOS' o vacío), textos vacíos,
/// importes y alícuotas en 0 (también Monotributo y las columnas impresas, que imprimen los libros),
/// ddjj el comienzo del período; con `nroDoc` la columna Nrodoc y con `litros` la columna
/// litros en 0.
Recordset SinMovimientos(qint64 cuenta, const QDate& ddjj, const QString& cliente, bool nroDoc, bool litros);
/// La expresión de una clave del filtro de importes de la ventana ("RIngBrutos", "PercepIb",
/// "Precio <> 0 or PercepIb", ...): la columna distinta de 0; vacía sin clave. Otra clave es un error
/// de negocio (nunca llega texto de afuera al SQL).
QString ExpresionFiltro(const QString& clave);
/// El período de días enteros sobre una columna de fecha (" AND col >= ? AND col < ?").
basLibros::Sql Periodo(const QString& columna, const QDate& desde, const QDate& hasta);
/// La sección de la caja: las dos primeras cifras del parámetro CajaPrefijoAsiento.
qint64 SeccionCaja();
/// Los números de asiento de una sección sobre una columna (nada con la sección 0: todas).
basLibros::Sql Seccion(const QString& columna, qint64 seccion);
/// Los comprobantes de caja (MovCajaId) del usuario: los de los asientos dados o, sin ellos, los
/// del período en la sección.
QList<qint64> MovimientosUsuario(int usuario, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta, qint64 seccion);
/// ¿Se restringe al usuario? Con OpcionConciliacionIVAPorUsuario, un usuario y la sección de la caja.
bool PorUsuario(int usuario, qint64 seccion);
/// Con la restricción del usuario y ningún comprobante suyo: avisa "No hay registros para
/// mostrar" (nunca se muestran los de todos) y devuelve true.
bool UsuarioSinMovimientos(int usuario, qint64 seccion, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta);

} // namespace basLibroIVA
