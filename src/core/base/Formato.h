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
/// Lee un texto que es una fecha entera, como LeerFechaEscrita; ok = false si no lo es (una fecha
/// con algo después, "1/1/2026 x" o "1/2/26 10:30", no es una fecha).
QDate LeerFecha(const QString& s, bool* ok = nullptr);
/// La fecha "d/M/yyyy" (también con "-" o ".") del comienzo de un texto que escribió el programa u
/// otro (una celda de un extracto, un campo de un archivo): blancos adelante salteados, y después del
/// año nada o algo que no es una cifra; ok = false si no empieza con una fecha válida. Lo que escribe
/// una persona se lee con LeerFecha o LeerFechaEscrita, nunca así.
QDate LeerFechaInicial(const QString& s, bool* ok = nullptr);
/// Una fecha y, después de blancos, su hora ("05/03/2024 14:07:09", "05/03/2024 14:07"); sin hora,
/// las 00:00. ok = false si el texto no es entero eso.
QDateTime LeerFechaHora(const QString& s, bool* ok = nullptr);
/// Lo que da leer una fecha escrita en un cuadro: la fecha, o por qué no lo es.
struct FechaEscrita {
    QDate fecha;      ///< inválida si no se leyó (y si el texto está vacío)
    QString motivo;   ///< por qué no es una fecha; vacío si se leyó o si el texto está vacío
    bool Bien() const { return motivo.isEmpty(); }
};
/// Lee una fecha escrita, toda ella: día, mes y año con "/", "-" o "." ("31/12/2024", "1/2/24": el
/// año de dos cifras es 2000 a 2029 o 1930 a 1999). Cifras '0' a '9' solamente; un año negativo o
/// cero, un día o un mes que no existen, o algo más después del año, no son una fecha.
FechaEscrita LeerFechaEscrita(const QString& texto);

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
/// Lo que da leer una cifra escrita o pegada en un cuadro o una celda: el importe, o por qué no lo es.
struct Cifra {
    QString texto;     ///< lo escrito, sin los blancos de los extremos
    Importe valor;     ///< el importe (cuatro decimales, el quinto redondea); 0 si no se leyó
    QString decimal;   ///< el número exacto "[-]cifras[.cifras]", sin miles ni exponente, hasta 40 decimales
    QString motivo;    ///< por qué no es una cifra ("no es un número: ..."); vacío si se leyó
    bool conDecimales = false;  ///< lleva una cifra distinta de cero después de la coma
    bool demasiadoGrande = false;  ///< es un número, pero uno que un importe no puede tener
    bool Bien() const { return motivo.isEmpty(); }
    /// El aviso al usuario: el sujeto, lo escrito entre comillas y el motivo
    /// ("El importe \"12abc\" no es un número: ...").
    QString Aviso(const QString& sujeto = QStringLiteral("El importe")) const;
};
/// Lee una cifra escrita o pegada, toda ella (nunca su comienzo): signo adelante, cifras '0' a '9'
/// (otras no son cifras), "." decimal y "," de miles, como fija la instalación. La coma es de miles
/// solo entre grupos de tres cifras ("1,500" = 1500, "1,234,567.5"); una sola coma que no separa
/// así es la coma decimal ("1500,00" = 1500, "150,50", "1,5"); con punto y coma, el último es el
/// decimal y el otro separa los miles de a tres ("1.234,56" = 1234.56); varios puntos solos separan
/// los miles ("1.234.567"); un punto solo es el decimal ("1.500" = 1.5). Admite la notación
/// científica ("1.5e3"). Vacío = 0. Otro texto, o un número que un importe no puede tener, no se lee
/// y `motivo` dice por qué.
Cifra LeerCifra(const QString& texto);
/// Una cifra entera (una cantidad de cuotas, un número de libro o de folio): como LeerCifra, y una
/// con decimales ("1.5") no es un número entero.
Cifra LeerEntero(const QString& texto);
/// Un número de un campo de una tabla .dbf, todo él: en un campo numérico (tipo 'N' o 'F') solo
/// cifras de 0 a 9, signo y punto decimal (en 'F' también el exponente), sin separador de miles;
/// en uno de texto, como LeerCifra. Vacío = 0 (quien lee sabe si el campo puede faltar).
Cifra LeerCifraDbf(const QString& texto, char tipo);
/// LeerCifra sin el motivo: ok = false cuando el texto no es una cifra (y da 0). Vacío = 0.
Importe LeerNumero(const QString& s, bool* ok = nullptr);

/// El número con que empieza un texto (blancos al comienzo salteados, signo, punto decimal),
/// sin "+" ni punto final; vacío si no empieza con un número ("12.5kg" da "12.5"). Es la lectura de
/// una celda de una planilla que da su número del comienzo; un cuadro o una celda que se escribe
/// lee con LeerCifra, que nunca toma el comienzo de un texto.
QString PrefijoNumerico(const QString& texto);
/// Ese número como importe (más de cuatro decimales se redondean); 0 si no hay. Un número que un
/// importe no puede tener lanza ErrorErp (Importe::ErrorFueraDeRango): nunca se vuelve otro.
Importe NumeroInicial(const QString& texto);
/// Si el número con que empieza el texto cabe en un importe (sin número, también).
bool NumeroInicialCabe(const QString& texto);

/// Un texto de solo cifras '0' a '9', no vacío (un código, un número entero sin signo).
bool SoloCifras(const QString& texto);
} // namespace Formato
