#pragma once
// Ayudas de la tesorería que usan todos los archivos de clsCajas (y las ventanas de caja): los
// números con ceros a la izquierda, las secciones de los números de asiento y la escritura de un
// valor en una columna del encabezado o de un renglón según su tipo.
// Están en contabilidad, debajo de todos los que las usan (la cuenta corriente, la facturación, el
// IVA, las cobranzas y la tesorería).
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariant>

namespace basCajas {

/// Un número de asiento es la sección (dos cifras) seguida de seis cifras de secuencia.
constexpr qint64 AsientosPorSeccion = 1000000;
/// Primer y último número de asiento de la sección: S000000 y S999999.
constexpr qint64 PrimerAsiento(int seccion) { return qint64(seccion) * AsientosPorSeccion; }
constexpr qint64 UltimoAsiento(int seccion) { return PrimerAsiento(seccion) + AsientosPorSeccion - 1; }

/// El número con ceros a la izquierda hasta `cifras` (Null = 0): los cuadros de número de la caja
/// (formulario, comprobante, asiento y rendición) con 8, el prefijo con 4.
QString Ceros(const QVariant& numero, int cifras);
/// "0003-00000045": el prefijo con 4 cifras, un guion y el número con 8.
QString NumeroComprobante(const QVariant& prefijo, const QVariant& nro);

/// Entero de un parámetro de la empresa (Sistema().Campos); vacío = 0.
qint64 ParametroEntero(const QString& campo);
/// El contador de rendiciones (CajaRendicion) en este número: la caja no usa rendiciones (cada
/// contador y prefijo queda donde está).
constexpr qint64 SinRendiciones = 99999999;
/// ¿La caja usa rendiciones? El parámetro CajaRendicion no es SinRendiciones.
bool UsaRendiciones();
/// Entero de un parámetro que tiene que estar cargado (CajaPrefijoAsiento, ...); vacío es un
/// mensaje que lo nombra.
qint64 ParametroObligatorio(const QString& campo);
/// La sección de un número con forma de asiento (CajaPrefijoAsiento, MinutaPrefijoAsiento): sus dos
/// primeras cifras; 0 si está vacío.
int SeccionDeAsiento(qint64 numeroAsiento);
/// La fecha del último comprobante con movimiento (Debe y Haber distintos de 0) cuyo asiento es de
/// la sección; inválida si no hay ninguno (o la sección es 0).
QDate UltimaFechaDeSeccion(int seccion);
/// La fecha del último comprobante de caja, de cualquier tipo y sección (inválida sin ninguno).
QDate UltimaFechaCaja();

/// Escribe `valor` en la columna según su tipo (la regla de Campos y CamposA): la columna que numera
/// la base no se toca; Null queda Null, salvo en una columna de texto con `nuloEsTextoVacio`, que
/// queda vacía; "NOMBRE" recortado y en mayúsculas; un número desde su texto (con coma de miles)
/// redondeado a los decimales de la columna (un texto que no es número es un mensaje de negocio
/// con la columna como origen); un texto recortado y, si no entra, cortado al largo de la columna;
/// una fecha escrita "dd/MM/yyyy" como fecha (vacía o "01/01/1900" = Null); lo demás tal cual.
void EscribirValor(Campo campo, const QVariant& valor, bool nuloEsTextoVacio);

} // namespace basCajas
