/*
 * Loads one sheet of a workbook into memory as text and hands out its cells already checked, so
 * that a bad cell stops the load with a message naming file, row and column. The constructor keeps
 * two parallel sheets, one of values and one of formula texts, and lectura_ says which of them a
 * plain Texto call reads. The typed readers start from Texto and turn the text into exact amounts,
 * integers or dates. Recorrer walks the rows and calls back into the importer, which then asks for
 * the cells of that row.
 */
#include "tools/PlanillaImportacion.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Formato.h"
#include "platform/LibroXls.h"
#include "platform/LibroXlsx.h"
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

/// Texto de un valor del lector de .xls, como lo muestra la planilla sin formato.
QString TextoCeldaXls(const QVariant& v) {
    // A null cell gives empty text. Doubles are written with 15 significant digits, so the binary
    // noise of a value such as 0.1 + 0.2 comes out as 0.3.
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return QString::number(v.toLongLong());
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

/// Redondeo de un entero grande dividido por `divisor` con las mitades al par.
__int128 DividirMitadPar(__int128 n, __int128 divisor) {
    if (divisor < 0) { n = -n; divisor = -divisor; }
    __int128 q = n / divisor;
    __int128 r = n % divisor;
    // The sign is taken from the remainder because q may already be 0: with n = -7 and divisor 10,
    // q is 0 and has to go to -1.
    const bool negativo = r < 0;
    if (negativo) r = -r;
    const __int128 doble = 2 * r;
    // An exact half moves only when q is odd. Over a divisor of 10, 25 stays at 2, 35 goes from 3
    // to 4 and -35 from -3 to -4.
    if (doble > divisor || (doble == divisor && (q % 2) != 0)) q += negativo ? -1 : 1;
    return q;
}

__int128 Potencia10Planilla(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

} // namespace

PlanillaImportacion::PlanillaImportacion(const QString& archivo, Lectura lectura) : archivo_(archivo), lectura_(lectura) {
    const QFileInfo info(archivo);
    if (archivo.trimmed().isEmpty() || !info.isFile())
        throw ErrorErp(53, QStringLiteral("No se encuentra el archivo %1").arg(archivo), QStringLiteral("PlanillaImportacion"));
    try {
        bool xlsx = info.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
        if (!xlsx && info.suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) != 0) {
            // Sin una extensión conocida: un .xlsx es un zip ("PK").
            QFile f(archivo);
            xlsx = f.open(QIODevice::ReadOnly) && f.read(2) == "PK";
        }
        if (xlsx) {
            valores_ = LibroXlsx::LeerHojaActiva(archivo, &formulas_);
        } else {
            for (const QVariantList& fila : LibroXls::LeerHoja(archivo, 0)) {
                FilaLeida textos;
                for (int c = 0; c < fila.size(); ++c) textos.Poner(c, TextoCeldaXls(fila.at(c)));
                valores_ << textos;
            }
            formulas_ = valores_;
        }
    } catch (const ErrorXls& e) {
        // Un libro dañado o demasiado grande: el aviso del lector, que nombra el archivo.
        throw ErrorErp::Negocio(e.Mensaje());
    }
    // Sin filas vacías al final: la última fila es la última con algo escrito.
    const auto vacia = [](const FilaLeida& f) {
        // A row with no cells counts as empty too, since all_of is true on an empty range. The
        // trimming touches valores_ alone, so formulas_ may keep more rows, and Texto tests its
        // bounds against the sheet it reads.
        return std::all_of(f.Celdas().begin(), f.Celdas().end(), [](const auto& c) { return c.second.trimmed().isEmpty(); });
    };
    while (!valores_.isEmpty() && vacia(valores_.last())) valores_.removeLast();
}

QString PlanillaImportacion::Texto(int fila, int col, Lectura lectura) const {
    const HojaLeida& hoja = lectura == PorFormula ? formulas_ : valores_;
    if (fila < 1 || col < 1 || fila > hoja.size()) return QString();
    return hoja.at(fila - 1).value(col - 1).trimmed();
}

// The type of the third argument picks the overload: an int is a length limit, a Lectura value
// chooses the sheet. A text that is too long raises the cell error instead of being cut.
QString PlanillaImportacion::Texto(int fila, int col, int largo) const {
    const QString t = Texto(fila, col);
    if (largo > 0 && t.size() > largo)
        throw Falla(fila, col, QStringLiteral("el texto tiene %1 caracteres y la columna admite %2").arg(t.size()).arg(largo));
    return t;
}

// The pattern is anchored at the start and not at the end, so whatever follows the number is
// ignored: "12 kg" reads as 12. On a text that is not a number, valor is left at zero.
Importe::Lectura PlanillaImportacion::LeerNumeroInicial(const QString& texto, Importe& valor) {
    valor = Importe();
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QString t = texto.trimmed();
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch()) return Importe::Lectura::NoEsNumero;
    // Exacto: las cifras de la mantisa y el exponente decimal, a diezmilésimos con las mitades al par,
    // por largas que sean (ni la mantisa ni el exponente se cortan antes de ver si el número cabe).
    const QString mantisa = m.captured(1);
    int64_t exponente = 0;
    if (!m.captured(2).isEmpty()) {
        const QString e = m.captured(2).mid(1);
        bool ok = false;
        // If the exponent overflows 64 bits, its replacement is half the limit, which leaves room
        // to subtract the count of decimals below without overflowing.
        exponente = e.toLongLong(&ok);
        // Un exponente de más de dieciocho cifras: el número es 0 o no cabe, como con uno enorme.
        if (!ok) exponente = e.startsWith(QLatin1Char('-')) ? INT64_MIN / 2 : INT64_MAX / 2;
    }
    const qsizetype punto = mantisa.indexOf(QLatin1Char('.'));
    // Once the point is removed, each decimal digit lowers the exponent by one: "1.25e3" becomes
    // the digits 125 with exponent 3 - 2 = 1, that is 1250.
    if (punto >= 0) exponente -= mantisa.size() - punto - 1;
    QByteArray cifras = mantisa.toLatin1();
    cifras.replace(".", "");
    return Importe::DesdeCifras(std::string_view(cifras.constData(), size_t(cifras.size())), exponente,
                                t.startsWith(QLatin1Char('-')), Importe::Mitades::AlPar, valor);
}

std::optional<Importe> PlanillaImportacion::NumeroInicial(const QString& texto) {
    Importe valor;
    switch (LeerNumeroInicial(texto, valor)) {
    case Importe::Lectura::Bien: return valor;
    case Importe::Lectura::NoEsNumero: return std::nullopt;
    case Importe::Lectura::FueraDeRango: break;
    }
    // Reached just for a number out of range. The call throws, so there is no value to return
    // after it.
    Importe::FueraDeRango(QStringLiteral("El número \"%1\"").arg(texto.trimmed().left(40)));
}

Importe PlanillaImportacion::NumeroDe(int fila, int col, const QString& texto) const {
    Importe valor;
    switch (LeerNumeroInicial(texto, valor)) {
    case Importe::Lectura::Bien: return valor;
    case Importe::Lectura::NoEsNumero: throw Falla(fila, col, QStringLiteral("\"%1\" no es un número").arg(texto.trimmed().left(40)));
    case Importe::Lectura::FueraDeRango: break;
    }
    throw Falla(fila, col, Importe::DemasiadoGrande(QStringLiteral("el número \"%1\"").arg(texto.trimmed().left(40))));
}

Importe PlanillaImportacion::RedondearPar(Importe v, int decimales) {
    // The size of the last decimal kept, in ten-thousandths. With 2 decimals it is 100: 1.2350 is
    // 12350, which gives 123.5, rounds to 124 and comes back as 12400, or 1.24.
    const __int128 paso = Potencia10Planilla(4 - std::clamp(decimales, 0, 4));
    return Importe::DesdeDiezmilesimos128(DividirMitadPar(v.Diezmilesimos(), paso) * paso);
}

Importe PlanillaImportacion::DividirPar(Importe a, Importe b, int decimales) {
    if (b.EsCero()) throw ErrorErp(11, QStringLiteral("División por cero"), QStringLiteral("PlanillaImportacion"));
    const int dec = std::clamp(decimales, 0, 4);
    // a/b en unidades de 10^-dec: a·10^dec / b (los dos en diezmilésimos).
    const __int128 q = DividirMitadPar(__int128(a.Diezmilesimos()) * Potencia10Planilla(dec), b.Diezmilesimos());
    return Importe::DesdeDiezmilesimos128(q * Potencia10Planilla(4 - dec));
}

Importe PlanillaImportacion::Numero(int fila, int col) const {
    const QString t = Texto(fila, col);
    return t.isEmpty() ? Importe() : NumeroDe(fila, col, t);
}

qint64 PlanillaImportacion::Entero(int fila, int col) const { return RedondearEntero(Numero(fila, col)); }

qint64 PlanillaImportacion::RedondearEntero(Importe v) {
    // Sin volver a diezmilésimos: el mayor importe redondeado a pesos ya no es un importe.
    return qint64(DividirMitadPar(v.Diezmilesimos(), Importe::Escala));
}

QDate PlanillaImportacion::Fecha(int fila, int col, bool admiteVacia) const {
    // Dates are read by value whatever lectura_ says, since the text of a formula would not parse
    // as a date.
    const QString t = Texto(fila, col, PorValor);
    if (t.isEmpty()) {
        if (admiteVacia) return QDate();
        throw Falla(fila, col, QStringLiteral("falta la fecha"));
    }
    for (const char* forma : {"d/M/yyyy", "d/M/yy", "yyyy-MM-dd", "d-M-yyyy", "d.M.yyyy"}) {
        QDate d = QDate::fromString(t.section(QLatin1Char(' '), 0, 0), QLatin1String(forma));
        if (d.isValid()) {
            // Qt places a two-digit year in the 1900s, so years before 1950 move on a century:
            // 5/3/24 is read as 1924 and becomes 2024, while 5/3/75 stays in 1975.
            if (QLatin1String(forma) == QLatin1String("d/M/yy") && d.year() < 1950) d = d.addYears(100);
            return Admitida(d, fila, col);
        }
    }
    // Un número de serie de la planilla sin formato de fecha.
    bool ok = false;
    const double serie = t.toDouble(&ok);
    // Days are counted from 30/12/1899, so 45292 is 01/01/2024. The conversion to an integer drops
    // the fraction, which is the time of day.
    if (ok && serie >= 1 && serie < 2958466) return Admitida(QDate(1899, 12, 30).addDays(qint64(serie)), fila, col);
    throw Falla(fila, col, QStringLiteral("\"%1\" no es una fecha").arg(t.left(40)));
}

QDate PlanillaImportacion::Admitida(const QDate& d, int fila, int col) const {
    if (!Formato::FechaAdmitida(d)) throw Falla(fila, col, Formato::FechaNoAdmitida(d));
    return d;
}

Importe PlanillaImportacion::Precio(int fila, int col) const {
    const Importe v = Numero(fila, col);
    if (v < Importe()) throw Falla(fila, col, QStringLiteral("el precio %1 es negativo").arg(Formato::Texto(QVariant::fromValue(v))));
    return v;
}

Importe PlanillaImportacion::Porcentaje(int fila, int col, int factor) const {
    const Importe v = Numero(fila, col) * Importe(factor);
    if (v < Importe() || v > Importe(100))
        throw Falla(fila, col, QStringLiteral("el porcentaje %1 está fuera de 0 a 100").arg(Formato::Texto(QVariant::fromValue(v))));
    return v;
}

void PlanillaImportacion::ExigirPuntoDeVenta(int fila, int col, qint64 valor) const {
    if (valor < 0 || valor > 9999) throw Falla(fila, col, QStringLiteral("el punto de venta %1 no es un número de hasta 4 cifras").arg(valor));
}

void PlanillaImportacion::ExigirNumeroComprobante(int fila, int col, qint64 valor) const {
    if (valor < 0 || valor > 99999999)
        throw Falla(fila, col, QStringLiteral("el número de comprobante %1 no es un número de hasta 8 cifras").arg(valor));
}

qint64 PlanillaImportacion::PuntoDeVenta(int fila, int col) const {
    const qint64 v = Entero(fila, col);
    ExigirPuntoDeVenta(fila, col, v);
    return v;
}

qint64 PlanillaImportacion::NumeroComprobante(int fila, int col) const {
    const qint64 v = Entero(fila, col);
    ExigirNumeroComprobante(fila, col, v);
    return v;
}

QString PlanillaImportacion::FormaCuit(const QString& texto) {
    static const QRegularExpression conGuiones(QStringLiteral("^\\d{2}-\\d{8}-\\d$"));
    static const QRegularExpression once(QStringLiteral("^\\d{11}$"));
    const QString t = texto.trimmed();
    if (conGuiones.match(t).hasMatch()) return t;
    if (once.match(t).hasMatch()) return t.left(2) + QLatin1Char('-') + t.mid(2, 8) + QLatin1Char('-') + t.right(1);
    return QString();
}

QString PlanillaImportacion::Cuit(int fila, int col) const {
    const QString t = Texto(fila, col);
    // An empty cell is accepted. It has to be told apart before calling FormaCuit, which also
    // answers empty for a text that is not a CUIT.
    if (t.isEmpty()) return t;
    const QString c = FormaCuit(t);
    if (c.isEmpty()) throw Falla(fila, col, QStringLiteral("\"%1\" no es un CUIT (NN-NNNNNNNN-N)").arg(t.left(40)));
    return c;
}

QString PlanillaImportacion::NombreArchivo() const { return QFileInfo(archivo_).fileName(); }

// Builds the error and returns it; throwing it is up to the caller.
ErrorErp PlanillaImportacion::Falla(int fila, int col, const QString& motivo) const {
    if (col <= 0) return ErrorErp::Negocio(QStringLiteral("Planilla %1, fila %2: %3").arg(NombreArchivo()).arg(fila).arg(motivo));
    return ErrorErp::Negocio(QStringLiteral("Planilla %1, fila %2, columna %3: %4").arg(NombreArchivo()).arg(fila).arg(col).arg(motivo));
}

void PlanillaImportacion::Recorrer(const Recorrido& r, Progreso& p, const std::function<void(int)>& aviso,
                                   const std::function<void(int)>& fila) const {
    // The walk may pass the last used row by limiteVacias + 1, enough for the empty-row rule to
    // end it: with 40 rows and a limit of 10 it can reach row 51, the eleventh empty one. r.ultima
    // can shorten the range but not extend it.
    const int tope = r.ultima > 0 ? std::min(r.ultima, UltimaFila() + std::max(r.limiteVacias, 0) + 1) : UltimaFila() + std::max(r.limiteVacias, 0) + 1;
    p.Total(std::max(0, std::min(tope, UltimaFila()) - r.primera + 1));
    int vacias = 0;
    for (int f = r.primera; f <= tope; ++f) {
        if (Vacia(f, r.columnaPrueba)) {
            ++vacias;
            // With a limit of 0 or -1 the first empty row ends the walk. The break comes before
            // aviso and the progress step, so neither runs for that row.
            if (vacias > r.limiteVacias) break;
        } else {
            vacias = 0;
            fila(f);
        }
        if (aviso) aviso(f);
        p.Avanzar();
    }
}
