#pragma once
// basLecturasCtaCte: las reglas con que se LEE la cuenta corriente (tabla CtaCte) en todo resumen,
// saldo y conciliación, una sola vez para todos. Las reglas de quien escribe (signo, lo abierto,
// cancelar) son las de basCtaCte (tesorería); estas las usan:
//
//  - Signo y saldo: el importe con su signo (debe +, haber -) es basCtaCte::SqlFirmado; el saldo de
//    una parte a un día son sus filas con Fecha hasta ese día inclusive, venzan cuando venzan.
//  - Días enteros: las fechas se comparan por día (una fila con hora cuenta en su día). "Hasta el
//    día H" es Fecha < H + 1; "después de H" es Fecha >= H + 1. Las variantes de los resúmenes (≤ D
//    contra < D, > D contra ≥ D) se piden con Comparacion, nunca con una copia de la condición.
//  - Saldo inicial de un período D..H: las filas con Fecha < D que vencieron antes de D o no vencen.
//    Una fila anterior a D que vence el día D o después no está en el saldo inicial: el resumen la
//    muestra entre las del período (Ventana). Saldo inicial + filas mostradas = saldo al día H.
//  - Ventana del resumen: Fecha en D..H, o Fecha < D con vencimiento el día D o después.
//  - Dólares: el importe de una fila en dólares es Importe / Cotizacion redondeado a centavos con las
//    mitades al centavo par (una cuenta entera en el motor, exacta en los dos). Las filas del
//    resumen en dólares son las de cotización (vacía = 0) distinta de 0 y de 1; el saldo inicial en
//    dólares suma las de cotización distinta de 0 (las de cotización 1 a su importe en pesos), o
//    también sin las de 1 donde el resumen lo pide.
//  - Sección: por instalación (las listas de tipos de optSectionTypeListsA y optSectionTypeListsB,
//    valores de esas opciones; la sección 3 filtra en toda instalación) o fija (las listas de la
//    primera columna para todas). 0 = sin filtro.
//  - Tipo de comprobante: " 0" (o vacío) = todos; otro valor, ese tipo.
//  - Resumen vacío: una fila 'SIN MOVIMIENTOS' armada con la fila de la parte en Clientes, que lleva
//    el saldo inicial.
//  - Orden: por vencimiento, cancelados primero, por fecha de carga o por fecha con los débitos de
//    cada día primero; el primero pedido gana. Los Null van como los ordena la regla de los resúmenes
//    (primero al subir) y el id de la fila desempata.
//  - Base compañera de los resúmenes unificados: un valor de opción de la instalación (ver
//    BaseCompanera).
//
// Uso:
//   Sql s("SELECT ... FROM CtaCte WHERE CtaCte.ClienteId = ?", {id});
//   s(" AND ")(Ventana("CtaCte", desde, hasta));
//   s(FiltroSeccion(2, FormaSeccion::PorInstalacion, "CtaCte"))(FiltroTipo(" 12", "CtaCte"));
//   s(Orden({.carga = true}));
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "ledger/basLibros.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace basLecturasCtaCte {

/// Texto SQL y sus valores en el orden de los "?".
using Sql = basLibros::Sql;

// ---- fechas por día

/// Cómo se compara una fecha con un día.
enum class Comparacion {
    Antes,            // < d
    HastaInclusive,   // ≤ d (antes del día siguiente)
    DesdeInclusive,   // ≥ d
    Despues,          // > d (desde el día siguiente)
};
/// "columna < ?" (o la que corresponda) con el día ligado.
Sql Fecha(const QString& columna, Comparacion c, const QDate& dia);
/// Fecha en el período D..H, los dos días inclusive.
Sql EnPeriodo(const QString& columna, const QDate& desde, const QDate& hasta);
/// Una columna de las filas: "alias.Columna" (alias vacío: sin calificar).
QString Col(const QString& alias, const QString& columna);

// ---- saldo inicial y ventana

/// Condición del saldo inicial al día D sobre las filas de `alias`.
Sql CondicionSaldoInicial(const QString& alias, const QDate& desde);
/// Condición de las filas que muestra un resumen del período D..H. `parte` (la condición de la
/// parte, si se da) va en cada una de las dos ramas: así cada rama lee su propio índice.
Sql Ventana(const QString& alias, const QDate& desde, const QDate& hasta, const Sql& parte = {});
/// Vencimiento de la fila cuando es posterior a H (Null si no): la columna Vencimiento.
Sql Vencimiento(const QString& alias, const QDate& hasta);
/// 0 cuando la fila venció hasta H, 1 si no (también sin vencimiento): la columna AVencer.
Sql AVencer(const QString& alias, const QDate& hasta);

// ---- importes

/// Qué importe se lee de cada fila.
enum class Moneda {
    Pesos,
    Dolares,   // Importe / Cotizacion, a centavos con las mitades al par
};
/// El importe de la fila sin signo, en pesos o en dólares.
QString SqlImporte(const QString& alias, Moneda m);
/// El importe con su signo (debe +, haber -), en pesos o en dólares.
QString SqlImporteFirmado(const QString& alias, Moneda m);
/// Debe y Haber de un resumen: el importe en la columna de su lado, Null en la otra.
QString SqlDebe(const QString& alias, Moneda m);
QString SqlHaber(const QString& alias, Moneda m);
/// Cociente entero de dos enteros con las mitades al par, en los dos motores. El denominador es
/// positivo; el numerador también, salvo con `conSigno`.
QString SqlDividirPar(const QString& numerador, const QString& denominador, bool conSigno = false);
/// Un importe como número entero de diezmilésimos (para sumarlo exacto en los dos motores).
QString SqlDiezmilesimos(const QString& columna);
/// La suma exacta de una expresión de importes de las filas, en diezmilésimos: un entero (BIGINT) en
/// los dos motores, Null sin filas.
QString SqlSumaDiezmilesimos(const QString& expresion);
/// Un importe leído de SqlSumaDiezmilesimos (Null = 0).
Importe ImporteDeDiezmilesimos(const QVariant& v);
/// Un importe de dos decimales redondeado a un decimal con las mitades al par, como número entero
/// de décimos (para comparar dos importes redondeados).
QString SqlDecimosPar(const QString& columna);
/// Importe / cotización a centavos con las mitades al par, como lo calcula SqlImporte en dólares
/// (para quien lo calcula fuera del motor).
Importe DolaresPar(const Importe& importe, const Importe& cotizacion);

/// Filtro de las filas en otra moneda: cotización (vacía = 0) distinta de 0 y de 1 (las filas de un
/// resumen en dólares) o, con `conTasaUno`, solo distinta de 0 (el saldo inicial en dólares).
Sql FiltroDolares(const QString& alias, bool conTasaUno);

// ---- filtros

/// Forma del filtro por sección.
enum class FormaSeccion {
    PorInstalacion,   // resumen por fechas e impreso: 1 y 2 solo con las opciones de listas
    Fija,             // resumen por tipo e impreso debe y haber: las listas de la primera columna
};
/// " AND (alias.TipoComprobanteId IN (...) OR alias.Seccion = n)"; vacío para la sección 0 (y para 1
/// y 2 sin opción en la forma por instalación).
Sql FiltroSeccion(int seccion, FormaSeccion forma, const QString& alias);
/// Los tipos de comprobante de una sección (vacía: la sección no filtra).
QList<qint64> TiposDeSeccion(int seccion, FormaSeccion forma);

/// El tipo elegido: " 0" (o vacío) = todos; otro texto es el número del tipo (un texto que no es
/// número es un mensaje de negocio). 0 = todos.
int TipoElegido(const QString& strFiltro);
/// " AND alias.TipoComprobanteId = ?" para el tipo elegido; vacío para todos.
Sql FiltroTipo(const QString& strFiltro, const QString& alias);

/// Filtro de cuentas de una parte por su número de cuenta (`columna`, NroCtaCte): las dos no 0, el
/// rango; la primera, esa cuenta; si no, la lista `seleccion` (números enteros separados por comas:
/// otra cosa es el mensaje de basListaIds y no se lee nada); si no, todas (vacío). Con texto, empieza
/// con " AND ".
Sql FiltroCuentas(const QString& columna, qint64 desde, qint64 hasta, const QString& seleccion);

// ---- detalle, fila vacía y orden

/// Cómo se arma el detalle de una fila.
struct FormaDetalle {
    /// Los detalles que empiezan con "NUESTRA ENTREGA" o "SU ENTREGA" muestran el tipo.
    bool sinEntregas = false;
    /// Sin blancos a la derecha.
    bool recortado = true;
};
/// El detalle de la fila cuando no está vacío, si no el nombre del tipo de comprobante (`tipos` es
/// el alias de TiposComprobantes).
QString SqlDetalle(const QString& alias, const QString& tipos, FormaDetalle f = {});

/// La fila 'SIN MOVIMIENTOS' de un resumen sin filas: una sola, de la parte de Clientes que cumple
/// `parte` (sobre el alias Clientes), con `saldoIni` (Null = vacío). `convenios`: las columnas de
/// optAgreementAccounts (FEmision, saldoconv, Convenio, Garantia).
Sql FilaSinMovimientos(const Sql& parte, const QVariant& saldoIni, bool convenios);

/// Columnas que nombra el orden.
struct Orden {
    bool vencimiento = false;   // por vencimiento
    bool cancelados = false;    // cancelados primero, después por fecha
    bool carga = false;         // por fecha de carga
    QString columnaVencimiento = QStringLiteral("Vencimiento");
    QString columnaCarga = QStringLiteral("fcarga");
};
/// " ORDER BY ..." del primer pedido; sin ninguno, por la primera columna (la fecha mostrada) con
/// los débitos de cada día primero y después por número. `alReves`: el mismo orden de atrás para
/// adelante (la última fila primero).
QString SqlOrden(const Orden& o, bool alReves = false);
/// El mismo orden armado en memoria sobre las filas ya leídas (sin ORDER BY): las posiciones
/// 0..n-1 del recordset en el orden en que las daría SqlOrden (las columnas del orden por su nombre
/// entre las leídas: la fecha mostrada es "Fecha"). Sin valor para el orden por fecha de carga (su
/// columna no siempre está entre las leídas). Así un resumen grande no paga el ordenamiento del motor
/// con todas sus columnas.
std::optional<std::vector<int>> OrdenEnMemoria(Recordset& rs, const Orden& o);

// ---- bases

/// La base compañera de los resúmenes unificados (`unificado`) o de la fila de otra base
/// (GetByKey1): el valor de optCompanionDatabase ("durirodoriruv" sin valor); con
/// optCompanionSecondDatabase, su valor ("rodevizurezuru2"); el resumen unificado, con
/// InstSegundaBaseFija, su valor ("centralgarvo"). En minúsculas.
QString BaseCompanera(bool unificado);
/// "base.tabla" de la base compañera. Una base que existe se registra como base de la empresa; una
/// que no existe no se crea: Tabla falla nombrándola.
QString TablaCompanera(const QString& base, const QString& tabla);

/// Una consulta que devuelve un solo valor (Null si no hay filas o si es Null).
QVariant Valor(const Sql& s);

/// Recordset en memoria de importes por número de cuenta: CliCliente (entero grande) y una columna
/// de importe por nombre dado, con las filas de `leido` (la cuenta y los importes en ese orden).
Recordset PorCuenta(const QStringList& importes, Recordset leido);

// ---- recordsets armados en memoria

/// Un campo de un recordset armado en memoria: nombre, tipo y largo (texto; 0 = sin límite).
InfoCampo CampoEnMemoria(const QString& nombre, int tipo, int largo = 0);
/// El mismo campo; un importe (adCurrency) declara además 19 cifras con 4 decimales.
InfoCampo CampoEnMemoriaConEscala(const QString& nombre, int tipo, int largo = 0);

} // namespace basLecturasCtaCte
