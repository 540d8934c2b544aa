#pragma once
// basSaldosCtaCte: lo común de los listados de saldos de todas las partes (clsCtaCteSaldos*.cpp):
// la lectura de un listado (con la ventana de progreso y su "Cancelar"), los valores de opción con
// los números de siempre por omisión, las listas ligadas y el aviso de un listado vacío.
#include "accounts/basLecturasCtaCte.h"
#include "core/datos/Recordset.h"
#include <QList>
#include <QString>
#include <QVariantList>

namespace basSaldosCtaCte {

using Sql = basLecturasCtaCte::Sql;

/// Lee un listado en la ventana de progreso (la consulta en otro hilo; "Cancelar" la corta en el
/// motor). Un recordset sin abrir (IsNothing) si el usuario canceló: quien llama no imprime nada.
Recordset LeerListado(const Sql& s, const QString& titulo);

/// "No hay registros para mostrar" (Aceptar).
void SinRegistros();

/// El texto de un valor de opción (clave vacía = el principal); sin valor, `porOmision`.
QString TextoOpcion(const QString& opcion, const QString& clave, const QString& porOmision);
/// Los números de un valor de opción ("8,25"); sin valor, los de `porOmision`.
QList<qint64> NumerosOpcion(const QString& opcion, const QString& clave, const QString& porOmision);
/// Un número de un valor de opción; sin valor (o no número), `porOmision`.
qint64 NumeroOpcion(const QString& opcion, const QString& clave, qint64 porOmision);

/// "columna IN (?, ?, ...)" con los números ligados (vacía: "1 = 0").
Sql EnLista(const QString& columna, const QList<qint64>& numeros);
/// ROUND(expresión, 2).
QString Redondo(const QString& expresion);

/// El número entero de un texto guardado (el código de un servicio): 0 si no es un número entero.
qint64 NumeroEscrito(const QString& texto);
/// El mayor número de hoja o de libro que se pide para el encabezado de un listado.
inline constexpr qint64 MayorHojaPedida = 99999999;
/// Pide el número de hoja o de libro del encabezado de un listado (Dialogos::EntradaEntera, de 0 a
/// MayorHojaPedida): "12a", "1.5" o "１２" se avisan y se vuelven a pedir; en blanco o cancelado es 0
/// (un trabajo de la línea de comandos no pregunta: imprime con 0).
qint64 HojaPedida(const QString& pregunta, const QString& sujeto);

} // namespace basSaldosCtaCte
