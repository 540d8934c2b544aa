#pragma once
// RehaceComprobantes: lleva un comprobante de venta guardado a lo que imprimió de verdad el
// controlador fiscal. Sus totales, sus líneas, las líneas de su asiento, sus filas de IVA y de cuenta
// corriente se corrigen a un juego de totales, y el comprobante puede pasar al número fiscal (punto
// de venta 27). "Check Fiscal" (Command22 de Form1) recorre las facturas del punto de venta 98, lee
// el archivo de respuesta de cada una ("C:\rfiscal\FC\" letra número ".ANS") y rehace cada una en
// su propia transacción.
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include <QByteArray>
#include <QString>
#include <optional>

class Form1;

namespace RehaceComprobantes {

/// Los totales de un comprobante tal como los dio el controlador fiscal.
struct TotalesFiscales {
    qint32 T_numero = 0;
    Importe T_iva, T_iva21, T_iva10, T_gravado, T_grav21, T_grav10, T_ImpInt, T_TasaVial, T_Exento, T_total;
};

/// Lee un archivo de respuesta (página de códigos 1252). nullopt cuando una línea empieza con el
/// byte 0x80 (el comprobante queda como está). Un registro sin datos o un campo que no es un número
/// lanza "Archivo <nombre>, línea N: <motivo>".
std::optional<TotalesFiscales> LeerRespuesta(const QByteArray& contenido, const QString& nombre);

/// El archivo de respuesta de un comprobante: "C:\rfiscal\FC\" + letra + número + ".ANS".
QString ArchivoRespuesta(const QString& letra, qint64 numero);

/// Rehace un comprobante (ver arriba). Informa con mensajes; graba en una transacción. T_ImpInt
/// puede bajar (lo ve quien llama).
void EdtaImportes(qint32& T_numero, Importe& T_iva, Importe& T_iva21, Importe& T_iva10, Importe& T_gravado,
                  Importe& T_grav21, Importe& T_grav10, Importe& T_ImpInt, Importe& T_TasaVial, Importe& T_Exento,
                  Importe& T_total, QString& X_TIPOOO, QString& x_LETRAA, qint16& x_Sucurs, qint32& x_Numero);

/// La diferencia de redondeo: 0 cuando el total es IVA + internos + gravado; si no, el total menos
/// los cuatro.
Importe Ajuste_Redondeo(Importe Tic_total, Importe Tic_iva, Importe Tic_ImpInt, Importe Tic_gravado, Importe Tic_Exento);

/// El botón "Check Fiscal": solo para el usuario con la opción 23 en "S".
void CheckFiscal(Form1& f);

} // namespace RehaceComprobantes
