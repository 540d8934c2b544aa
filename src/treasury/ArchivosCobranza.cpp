/*
 * Turns the fixed-width payment files of three collecting bodies into Pago records, and gives each
 * medium's name, table and id column. Leer walks the rows once, choosing the field positions by
 * medium, and the helpers cut, check and convert each field. A bad field throws Falla, which Leer
 * catches to drop the payments read so far and report the row and field instead.
 */
#include "treasury/ArchivosCobranza.h"

namespace ArchivosCobranza {

namespace {

// El largo de ReferenciaLink en las tablas de los medios.
constexpr int LargoReferencia = 255;

struct Falla {
    QString campo;
};

// El campo de `desde` (desde 1) y `largo` letras; más corto si el renglón termina antes.
QByteArray CampoCobranza(const QByteArray& l, int desde, int largo) { return l.mid(desde - 1, largo); }

// Un número de cifras exactas (ni signo, ni espacios, ni más corto que el campo).
qint64 NumeroCobranza(const QByteArray& l, int desde, int largo, const char* campo) {
    // A row that ends early yields a shorter piece, so the length test catches cut-off rows before
    // the digits are read. The widest field read here has 12 digits, well within qint64.
    const QByteArray t = CampoCobranza(l, desde, largo);
    if (t.size() != largo) throw Falla{QLatin1String(campo)};
    qint64 n = 0;
    for (char x : t) {
        if (x < '0' || x > '9') throw Falla{QLatin1String(campo)};
        n = n * 10 + (x - '0');
    }
    return n;
}

QDate FechaCobranza(const QByteArray& l, int desde, bool dosCifras) {
    const int anchoAnio = dosCifras ? 2 : 4;
    int anio = int(NumeroCobranza(l, desde, anchoAnio, "fecha"));
    // Two digits are taken as years of this century: 25 becomes 2025, and 99 becomes 2099.
    if (dosCifras) anio += 2000;
    const int mes = int(NumeroCobranza(l, desde + anchoAnio, 2, "fecha"));
    const int dia = int(NumeroCobranza(l, desde + anchoAnio + 2, 2, "fecha"));
    const QDate d(anio, mes, dia);
    if (!d.isValid() || anio < 1900) throw Falla{QStringLiteral("fecha")};
    return d;
}

// Goes from cents to ten-thousandths in integers, with no rounding: 12345 cents times 100 is
// 1234500, that is 123.45. The product is made in 128 bits so it cannot overflow.
Importe CentavosCobranza(qint64 centavos) { return Importe::DesdeDiezmilesimos128(__int128(centavos) * (Importe::Escala / 100)); }

QString TextoCobranza(const QByteArray& b) { return QString::fromLatin1(b); }

} // namespace

QString Nombre(int medio) {
    switch (medio) {
    case Roela: return QStringLiteral("BANCO ROELA");
    case Bancor: return QStringLiteral("RED LINK");
    case Convenio: return QStringLiteral("CONVENIO");
    default: return QString();
    }
}

QString Tabla(int medio) {
    switch (medio) {
    case Roela: return QStringLiteral("ArchivoRoela");
    case Bancor: return QStringLiteral("ArchivoBancor");
    case Convenio: return QStringLiteral("ArchivoConvenio");
    default: return QString();
    }
}

QString ColumnaId(int medio) {
    switch (medio) {
    case Roela: return QStringLiteral("IDRoela");
    case Bancor: return QStringLiteral("IDBancor");
    case Convenio: return QStringLiteral("IDConvenio");
    default: return QString();
    }
}

QString Lectura::Mensaje() const {
    return QStringLiteral("Línea %1 del archivo: el campo %2 no es válido. No se importó ningún pago.").arg(lineaError).arg(campoError);
}

Lectura Leer(int medio, const QByteArray& contenido) {
    LectorRenglones renglones(contenido, QString(), true);
    return Leer(medio, renglones);
}

Lectura Leer(int medio, LectorRenglones& renglones) {
    Lectura r;
    int linea = 0;
    int fila = 0;
    QDate cabecera;
    QByteArray l;
    try {
        while (renglones.Siguiente(l)) {
            ++linea;
            if (medio == Roela) {
                // Only the first row loses its three leading characters; after that the same
                // positions serve for every row.
                if (linea == 1) l = l.mid(3, 1000);
                if (l.trimmed().isEmpty()) continue;
                ++fila;
                const qint64 centavos = NumeroCobranza(l, 25, 11, "importe");
                const QDate pago = FechaCobranza(l, 1, false);
                const QDate vence = FechaCobranza(l, 9, false);
                // This comes after the row is counted and its amount and dates are checked, so a
                // zero row still uses up a fila number and a bad date in it still rejects the
                // file. Its account is not looked at.
                if (centavos == 0) continue;
                Pago p;
                p.fila = fila;
                p.linea = linea;
                p.nroCtaCte = NumeroCobranza(l, 36, 8, "afiliado");
                p.cuentaArchivo = TextoCobranza(CampoCobranza(l, 36, 8));
                p.fechaPago = pago;
                p.fechaVcto = vence;
                p.importe = CentavosCobranza(centavos);
                p.referencia = TextoCobranza(CampoCobranza(l, 45, 59));
                r.pagos.push_back(p);
                continue;
            }
            if (medio != Bancor && medio != Convenio) break;
            if (linea == 1) {
                // The header is handled before the blank-row test, so a blank first row fails as
                // "fecha" rather than being skipped.
                cabecera = medio == Bancor ? FechaCobranza(l, 5, false) : FechaCobranza(l, 12, true);
                continue;
            }
            if (l.trimmed().isEmpty()) continue;
            if (l.startsWith(medio == Bancor ? '2' : '3')) continue;
            // Counts payment rows alone, while linea counts every row read; with a header and one
            // payment, that payment has fila 1 and linea 2.
            ++fila;
            Pago p;
            p.fila = fila;
            p.linea = linea;
            p.fechaVcto = cabecera;
            if (medio == Bancor) {
                p.nroCtaCte = NumeroCobranza(l, 7, 8, "afiliado");
                p.cuentaArchivo = TextoCobranza(CampoCobranza(l, 7, 8));
                p.importe = CentavosCobranza(NumeroCobranza(l, 24, 12, "importe"));
                p.fechaPago = FechaCobranza(l, 36, false);
                p.referencia = TextoCobranza(CampoCobranza(l, 1, 67));
            } else {
                const qint64 afiliado = NumeroCobranza(l, 8, 4, "afiliado");
                // Keeps the number in step with the text below: affiliate 0123 gives 1230000 here
                // and "01230000" in cuentaArchivo.
                p.nroCtaCte = afiliado * 10000;
                p.cuentaArchivo = TextoCobranza(CampoCobranza(l, 8, 4)) + QStringLiteral("0000");
                p.importe = CentavosCobranza(NumeroCobranza(l, 18, 9, "importe"));
                p.fechaPago = FechaCobranza(l, 27, true);
                // The whole row serves as reference, cut to the column's length.
                p.referencia = TextoCobranza(l.left(LargoReferencia));
            }
            r.pagos.push_back(p);
        }
    } catch (const Falla& f) {
        // Payments already gathered are dropped, so a caller cannot import half a file.
        r.pagos.clear();
        r.lineaError = linea;
        r.campoError = f.campo;
    }
    // Un archivo vacío no trae ni la fecha del encabezado ni el primer pago.
    if (r.Ok() && linea == 0) {
        r.lineaError = 1;
        r.campoError = QStringLiteral("fecha");
    }
    return r;
}

} // namespace ArchivosCobranza
