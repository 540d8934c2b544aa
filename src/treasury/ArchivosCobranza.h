#pragma once
// Los archivos de pagos de los entes recaudadores: texto de ancho fijo, un registro por renglón
// (fin de renglón CR LF, LF o CR solo). Posiciones desde 1.
//
//   1 "BANCO ROELA" (ArchivoRoela): sin encabezado; el primer renglón trae tres letras de más al
//     frente (se sacan y se leen las 1000 siguientes). Pago 1-8, vencimiento 9-16 (AAAAMMDD),
//     importe en centavos 25-35 ("00000000000": renglón que se saltea pero cuenta como fila),
//     cuenta 36-43, referencia 45-103.
//   2 "RED LINK" (ArchivoBancor): encabezado con la fecha en 5-12 (AAAAMMDD), que es el vencimiento
//     de todos; los renglones que empiezan con "2" se saltean. Referencia 1-67, cuenta 7-14, importe
//     24-35, pago 36-43.
//   3 "CONVENIO" (ArchivoConvenio): encabezado con la fecha en 12-17 (AAMMDD); los renglones que
//     empiezan con "3" se saltean. Afiliado 8-11 (la cuenta es ese número seguido de "0000"),
//     importe 18-26, pago 27-32 (AAMMDD), referencia el renglón entero. Los años de dos cifras son
//     del 2000.
//
// La lectura es todo o nada: el primer renglón mal formado da su número y el campo, y ningún pago.
#include "core/base/Importe.h"
#include "core/base/LectorRenglones.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace ArchivosCobranza {

enum Medio : int { Ninguno = 0, Roela = 1, Bancor = 2, Convenio = 3 };

/// "BANCO ROELA", "RED LINK", "CONVENIO" (vacío para otro).
QString Nombre(int medio);
/// La tabla del medio y su columna de id ("ArchivoRoela"/"IDRoela", ...); vacías para otro.
QString Tabla(int medio);
QString ColumnaId(int medio);

struct Pago {
    int fila = 0;              // el número de fila de los mensajes (los pagos contados)
    int linea = 0;             // renglón del archivo
    QString cuentaArchivo;     // la cuenta como viene ("CONVENIO": las cuatro cifras y "0000")
    qint64 nroCtaCte = 0;      // la cuenta como número
    QDate fechaPago;
    QDate fechaVcto;
    Importe importe;
    QString referencia;
};

struct Lectura {
    std::vector<Pago> pagos;
    int lineaError = 0;        // 0 = sin error
    QString campoError;        // "fecha", "importe", "afiliado"
    bool Ok() const { return lineaError == 0; }
    /// "Línea N del archivo: el campo X no es válido. No se importó ningún pago."
    QString Mensaje() const;
};

/// Los pagos del archivo del medio (1 a 3).
Lectura Leer(int medio, const QByteArray& contenido);
/// Lo mismo de a un renglón (el archivo, sin tenerlo entero en memoria): `renglones` corta en CR LF, LF
/// o CR solo (LectorRenglones con `crSolo`).
Lectura Leer(int medio, LectorRenglones& renglones);

} // namespace ArchivosCobranza
