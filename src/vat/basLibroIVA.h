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
/// La diferencia del comprobante (`tot` de los libros): la suma de sus partes menos el Total; con
/// `conPrecio` y OpcionLibroIVAPercepcionEnPrecio las partes incluyen Precio. Las partes son las del
/// Total de la fila, también el IVA de no inscriptos: un comprobante cuyas columnas impresas suman su
/// total no tiene diferencia.
QString Diferencia(bool conPrecio);
/// Qué suma la columna NoGravado del libro además del no gravado de la fila: nada, el exento
/// (OpcionLibroIVANoGravadoConExento) o los impuestos internos (OpcionLibroIVANoGravadoConImpInterno).
enum class NoGravadoDelLibro { Solo, ConExento, ConImpInterno };
NoGravadoDelLibro NoGravadoSegunOpciones();
/// La columna NoGravado del libro según lo que suma.
QString NoGravado(NoGravadoDelLibro suma);
/// Las columnas que imprimen los libros 250 y 261 además de las de la fila, para que cada importe del
/// Total esté impreso una vez, en una columna: "Exento" (`ExentoImpreso`) e "Imp.Int."
/// (`ImpInternoImpreso`) en 0 cuando la columna NoGravado ya los suma, e "IVA No Insc."
/// (`IVANoInscImpreso`) el IVA de no inscriptos de la fila (la columna `IVANoInsc` del libro general
/// lleva los impuestos internos).
QStringList ColumnasImpresas(NoGravadoDelLibro suma);
/// Qué percepciones muestra la columna PercepIVA del libro: la de IVA, la de IVA y la de ingresos
/// brutos (OpcionLibroIVAPercepcionesSumadas) o solo la de ingresos brutos (filtro "PercepIb").
enum class PercepcionesEnPercepIVA { IVA, IVAeIngresosBrutos, IngresosBrutos };
/// La columna "Ret/Perc." del libro (`RetPercep`): las retenciones de IVA, de ganancias y de ingresos
/// brutos y las percepciones que la columna PercepIVA no muestra (la de ingresos brutos, o la de IVA
/// cuando esa columna lleva la de ingresos brutos), más Precio cuando la diferencia del comprobante lo
/// cuenta (`conPrecio` y OpcionLibroIVAPercepcionEnPrecio): con ella, cada importe que hace el total de
/// una fila está en una columna del libro.
QString RetPercep(PercepcionesEnPercepIVA percepIva, bool conPrecio);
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
/// importes y alícuotas en 0 (también Monotributo, RetPercep y las columnas impresas, que imprime el
/// libro 250), ddjj el comienzo del período; con `nroDoc` la columna Nrodoc y con `litros` la columna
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
