#pragma once
// El servicio de formatos: toda conversión entre texto y números o fechas del programa pasa
// por acá, fija en fecha "dd/MM/yyyy", "." decimal y "," de miles, sea cual sea la
// configuración regional de la máquina.
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace Formato {

inline const QString FechaCorta = QStringLiteral("dd/MM/yyyy");
/// Un mes (año y mes) en un selector de fecha: con separador, así lo que se escribe en el año no
/// pasa al mes (con "yyyyMM" los dígitos de más del año caían en el mes).
inline const QString MesAnio = QStringLiteral("yyyy/MM");
inline const QString FechaVacia = QStringLiteral("01/01/1900");
inline const QString FechaHoraLarga = QStringLiteral("dd/MM/yyyy HH:mm:ss");

/// Locale del programa: castellano con "." decimal y "," de miles (para los controles de Qt).
QLocale Local();
/// Lo instala como locale por omisión del proceso.
void Fijar();

QString Fecha(const QDate& d);
QString Fecha(const QDateTime& d);
QString FechaHora(const QDateTime& d);          // "dd/MM/yyyy HH:mm:ss"
/// Lee "d/M/yyyy" (también con "-" o "."); ok = false si no es una fecha válida.
QDate LeerFecha(const QString& s, bool* ok = nullptr);
QDateTime LeerFechaHora(const QString& s, bool* ok = nullptr);

/// Las fechas que puede traer un dato que llega de afuera (un archivo, una planilla): del 01/01/1900
/// (la fecha vacía del programa) al 31/12/2099. Una fuera de ellas tiene el año mal escrito (0001,
/// 1700, 9999) y se rechaza antes de grabar.
inline const QDate FechaMinimaAdmitida{1900, 1, 1};
inline const QDate FechaMaximaAdmitida{2099, 12, 31};
bool FechaAdmitida(const QDate& d);
/// "la fecha 31/12/9999 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099)".
QString FechaNoAdmitida(const QDate& d);

/// Texto de un valor tal como lo muestran grillas, cuadros y listas: Null vacío, importes sin
/// ceros de más ("-0" es "0"), fechas dd/MM/yyyy (con la hora si la tienen), lógicos
/// "True"/"False", otros números con hasta quince cifras.
QString Texto(const QVariant& v);
/// "1,234.50": separador de miles opcional, siempre punto decimal.
QString Numero(const Importe& v, int decimales = 2, bool miles = true);
QString Numero(qint64 v, bool miles = true);
/// Lee un número escrito con "." decimal y "," de miles ("1,234.50" = 1234.5). Vacío = 0.
Importe LeerNumero(const QString& s, bool* ok = nullptr);

/// El número con que empieza un texto (blancos al comienzo salteados, signo, punto decimal),
/// sin "+" ni punto final; vacío si no empieza con un número ("12.5kg" da "12.5").
QString PrefijoNumerico(const QString& texto);
/// Ese número como importe (más de cuatro decimales se redondean); 0 si no hay. Un número que un
/// importe no puede tener lanza ErrorErp (Importe::ErrorFueraDeRango): nunca se vuelve otro.
Importe NumeroInicial(const QString& texto);
/// Si el número con que empieza el texto cabe en un importe (sin número, también).
bool NumeroInicialCabe(const QString& texto);

/// Un texto de solo cifras '0' a '9', no vacío (un código, un número entero sin signo).
bool SoloCifras(const QString& texto);
} // namespace Formato
