/*
 * Writes dates, amounts and integers as text in one fixed format and reads them back. LeerCifra
 * does the reading for LeerEntero, LeerCifraDbf and LeerNumero, and LeerFechaEscrita does it for
 * LeerFecha. A refusal travels as a reason in motivo, which Cifra::Aviso turns into the notice for
 * the user. LeerFechaInicial, PrefijoNumerico and NumeroInicial read just the start of a text,
 * while LeerImporte has separator rules of its own. Nothing is kept between calls except
 * constants, compiled patterns and the default locale set by Fijar.
 */
#include "core/base/Formato.h"
#include "core/base/FormatoImporte.h"
#include <QRegularExpression>

namespace Formato {

QLocale Local() {
    // El castellano de México usa punto decimal y coma de miles.
    QLocale l(QLocale::Spanish, QLocale::Mexico);
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

// QString::number and toInt ignore this default and stay in the C locale, so the readers and
// writers below do not depend on it.
void Fijar() { QLocale::setDefault(Local()); }

QString Fecha(const QDate& d) { return d.isValid() ? d.toString(FechaCorta) : QString(); }
QString Fecha(const QDateTime& d) { return d.isValid() ? d.date().toString(FechaCorta) : QString(); }
QString FechaHora(const QDateTime& d) {
    return d.isValid() ? d.toString(FechaHoraLarga) : QString();
}

QString Texto(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    if (v.metaType() == QMetaType::fromType<Importe>()) {
        // Four decimals are asked for and the spare zeros cut: "1234.5000" becomes "1234.5". The
        // loop stops at the point, so "100.0000" becomes "100." and keeps the zeros of its integer
        // part.
        QString t = v.value<Importe>().Texto(4);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        return t == QLatin1String("-0") ? QStringLiteral("0") : t;
    }
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight counts as "no time", so a value stamped exactly 00:00:00 shows its date alone.
        return dt.time() == QTime(0, 0) ? Fecha(dt.date()) : FechaHora(dt);
    }
    case QMetaType::QDate:
        return Fecha(v.toDate());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3. From 1e15 upwards
        // this format switches to an exponent, "1e+15".
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

bool FechaAdmitida(const QDate& d) { return d.isValid() && d >= FechaMinimaAdmitida && d <= FechaMaximaAdmitida; }

QString FechaNoAdmitida(const QDate& d) {
    return QStringLiteral("la fecha %1 está fuera de las que admite el programa (del %2 al %3)")
        .arg(d.toString(FechaCorta), FechaMinimaAdmitida.toString(FechaCorta), FechaMaximaAdmitida.toString(FechaCorta));
}

QDate LeerFechaInicial(const QString& s, bool* ok) {
    // Los blancos de adelante son los que saltea trimmed() (también el espacio duro de una celda).
    qsizetype desde = 0;
    while (desde < s.size() && s[desde].isSpace()) ++desde;
    // The lookahead refuses a three-digit year: in "1/2/202" the two-digit branch matches "20",
    // but another digit follows. The two separators may differ here, unlike in LeerFechaEscrita.
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})(?![0-9])"));
    const auto m = re.match(QStringView(s).mid(desde));
    QDate d;
    if (m.hasMatch()) {
        int anio = m.captured(3).toInt();
        // Two-digit years turn at 30: "29" is 2029 and "30" is 1930. LeerFechaEscrita uses the
        // same limit, and both must change together or the same text would give two dates.
        if (m.captured(3).size() == 2) anio += anio < 30 ? 2000 : 1900;
        d = QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (ok) *ok = d.isValid();
    return d;
}

QDate LeerFecha(const QString& s, bool* ok) {
    const QDate d = LeerFechaEscrita(s).fecha;
    // Validity is taken from the date, not from Bien(): a blank text has no motivo, so Bien() is
    // true, yet it must give ok = false here.
    if (ok) *ok = d.isValid();
    return d;
}

FechaEscrita LeerFechaEscrita(const QString& texto) {
    FechaEscrita r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    // The \2 demands the same separator twice, so "31/12-2024" is refused, and the closing $
    // refuses anything after the year.
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{4}|[0-9]{2})$"));
    const auto m = re.match(t);
    if (m.hasMatch()) {
        int anio = m.captured(4).toInt();
        if (m.captured(4).size() == 2) anio += anio < 30 ? 2000 : 1900;
        const int mes = m.captured(3).toInt(), dia = m.captured(1).toInt();
        // Year "0000" skips this block and the next, and ends with the general reason at the
        // bottom instead of one about days or months.
        if (anio >= 1) r.fecha = QDate(anio, mes, dia);
        // Escrita como fecha, con un día o un mes que no existen ("31/02/2026"): se dice cuál.
        if (anio >= 1 && !r.fecha.isValid()) {
            static const char* const meses[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                                "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
            // The month is checked first because the other branch uses it to index meses and to
            // build the first day of that month. For "31/02/2026" that branch reports that febrero
            // de 2026 has 28 days; a day 0 gets the same kind of reason.
            if (mes < 1 || mes > 12)
                r.motivo = QStringLiteral("La fecha \"%1\" no existe: el mes va de 1 a 12").arg(t);
            else
                r.motivo = QStringLiteral("La fecha \"%1\" no existe: %2 de %3 tiene %4 días")
                               .arg(t, QString::fromUtf8(meses[mes - 1]), QString::number(anio), QString::number(QDate(anio, mes, 1).daysInMonth()));
            return r;
        }
    }
    if (!r.fecha.isValid())
        r.motivo = QStringLiteral("La fecha \"%1\" no es una fecha: se escribe día, mes y año (31/12/2024)").arg(t.left(40));
    return r;
}

QDateTime LeerFechaHora(const QString& s, bool* ok) {
    // Failure is set at the start, so each early return below reports it without repeating the
    // assignment.
    if (ok) *ok = false;
    // La fecha, y después nada o la hora ("14:07", "14:07:09") separada por blancos.
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{1,2}[/.-][0-9]{1,2}[/.-](?:[0-9]{4}|[0-9]{2}))(?:\\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch()) return {};
    bool okf = false;
    const QDate d = LeerFechaInicial(m.captured(1), &okf);
    if (!okf) return {};
    // A missing seconds group is an empty string, which toInt reads as 0, so "14:07" is 14:07:00.
    // A time such as "25:00" fits the pattern but gives an invalid QTime and is refused just
    // below.
    const QTime t = m.capturedLength(2) ? QTime(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()) : QTime(0, 0, 0);
    if (!t.isValid()) return {};
    if (ok) *ok = true;
    return QDateTime(d, t);
}

static QString Agrupar(const QString& enteros) {
    QString r;
    const int n = enteros.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234567" gets one at i = 1 (six left) and at i = 4 (three left). The text must
        // be digits alone.
        if (i > 0 && (n - i) % 3 == 0) r += QLatin1Char(',');
        r += enteros.at(i);
    }
    return r;
}

QString Numero(const Importe& v, int decimales, bool miles) {
    QString t = v.Texto(decimales);               // "-1234.50"
    const bool neg = t.startsWith(QLatin1Char('-'));
    // The sign must be off before grouping, because Agrupar counts characters: "-123" would come
    // out as "-,123".
    if (neg) t.remove(0, 1);
    const int p = t.indexOf(QLatin1Char('.'));
    QString ent = p < 0 ? t : t.left(p);
    // The decimal part keeps its point, so joining it to the integer part needs no separator.
    const QString dec = p < 0 ? QString() : t.mid(p);
    if (miles) ent = Agrupar(ent);
    QString r = ent + dec;
    // Sin "-" cuando lo que se muestra es cero ("-0.001" con dos decimales es "0.00").
    const bool cero = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    if (neg && !cero) r.prepend(QLatin1Char('-'));
    return r;
}

QString Numero(qint64 v, bool miles) {
    QString ent = QString::number(v < 0 ? -v : v);
    if (miles) ent = Agrupar(ent);
    return v < 0 ? QLatin1Char('-') + ent : ent;
}

namespace {

// These reasons are the tail of a sentence: Aviso puts the subject and the quoted text in front,
// hence the lower case start and no final period.
const QString MotivoNoEsNumero = QStringLiteral("no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)");
const QString MotivoCifrasAjenas = QStringLiteral("no es un número: lleva cifras que no son de 0 a 9");
const QString MotivoSeparadores = QStringLiteral(
    "no es un número: los miles se separan de a tres cifras (1,234,567.50) y el decimal va una sola vez (1234.50 o 1234,50)");

// QChar::isDigit also accepts the digits of other scripts; this test takes '0' to '9' alone.
// LeerCifra uses the difference between the two to give a more precise reason.
bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Cifras con `sep` de miles: el primer grupo de una a tres cifras (sin un cero adelante), los demás
// de tres ("1,234,567"; no "1,23", "12,3456" ni "0,500").
bool GruposDeMiles(QStringView entera, QChar sep) {
    qsizetype inicio = 0;
    for (bool primero = true;; primero = false) {
        qsizetype fin = entera.indexOf(sep, inicio);
        if (fin < 0) fin = entera.size();
        const qsizetype largo = fin - inicio;
        // The length is tested before the first character is read, so an empty first group, as in
        // ",500", is never indexed.
        if (primero ? (largo < 1 || largo > 3 || entera[inicio] == QLatin1Char('0')) : largo != 3) return false;
        if (fin == entera.size()) return true;
        inicio = fin + 1;
    }
}

// "[-]cifras[.cifras]" exacto de las cifras con la coma corrida `exponente` lugares (hasta 40 decimales:
// el redondeo a menos decimales mira solo la cifra que sigue al último).
QString DecimalExacto(bool negativo, const QString& cifras, qint64 coma) {
    // `coma` is the position of the point counted from the first digit, and may fall outside the
    // digits. "1.5e3" arrives as "15" with coma 4 and gives "1500"; "0.5e-2" arrives as "05" with
    // coma -1 and gives "0.005".
    QString entera, fraccion;
    if (coma <= 0) {
        // At most 41 zeros are added, since only 40 decimals are kept; a very negative exponent
        // therefore does not build a huge text.
        fraccion = QString(int(std::min<qint64>(-coma, 41)), QLatin1Char('0')) + cifras;
    } else if (coma >= cifras.size()) {
        entera = cifras + QString(int(coma - cifras.size()), QLatin1Char('0'));
    } else {
        entera = cifras.left(coma);
        fraccion = cifras.mid(coma);
    }
    fraccion.truncate(40);
    while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    qsizetype ceros = 0;
    while (ceros < entera.size() && entera[ceros] == QLatin1Char('0')) ++ceros;
    entera.remove(0, ceros);
    if (entera.isEmpty()) entera = QStringLiteral("0");
    QString r = entera;
    if (!fraccion.isEmpty()) r += QLatin1Char('.') + fraccion;
    // A negative number whose digits were all cut off by the 40-decimal limit is left as "0",
    // without a sign.
    if (negativo && r != QLatin1String("0")) r.prepend(QLatin1Char('-'));
    return r;
}

// Works on a copy that keeps texto and the flags but clears the value, so a refused text cannot
// leave a half-read number behind. A flag such as demasiadoGrande has to be set before the call.
Cifra Rechazo(Cifra c, const QString& motivo) {
    c.valor = Importe();
    c.decimal.clear();
    c.motivo = motivo;
    return c;
}

} // namespace

QString Cifra::Aviso(const QString& sujeto) const {
    // Un texto pegado puede ser largo: el aviso muestra su comienzo.
    const QString escrito = texto.size() > 40 ? texto.left(40) + QChar(0x2026) : texto;
    // The arg call with several texts replaces all the marks in one pass, so a "%3" typed by the
    // user is shown as it is and not filled in.
    return QStringLiteral("%1 \"%2\" %3").arg(sujeto, escrito, motivo);
}

Cifra LeerCifra(const QString& s) {
    Cifra c;
    c.texto = s.trimmed();
    if (c.texto.isEmpty()) {
        c.decimal = QStringLiteral("0");
        return c;
    }
    const QStringView t(c.texto);
    // Checked before anything else so that "１２" gets its own reason; further on it would be
    // refused as leftover text with the general one.
    if (std::any_of(t.begin(), t.end(), [](QChar q) { return q.isDigit() && !EsCifra(q); })) return Rechazo(c, MotivoCifrasAjenas);
    qsizetype i = 0;
    const bool negativo = t[0] == QLatin1Char('-');
    if (negativo || t[0] == QLatin1Char('+')) ++i;
    // La mantisa (cifras, puntos y comas) y el exponente.
    const qsizetype desde = i;
    while (i < t.size() && (EsCifra(t[i]) || t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) ++i;
    const QStringView mantisa = t.mid(desde, i - desde);
    qint64 exponente = 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E')) && i > desde) {
        ++i;
        bool negExp = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negExp = t[i++] == QLatin1Char('-');
        const qsizetype e = i;
        // Más de seis cifras de exponente llevan cualquier cifra fuera del rango o a cero.
        while (i < t.size() && EsCifra(t[i])) exponente = std::min<qint64>(exponente * 10 + (t[i++].unicode() - u'0'), 1000000);
        // An "e" with no digits after it, as in "12e" or "12e+", is refused instead of being taken
        // as exponent 0.
        if (i == e) return Rechazo(c, MotivoNoEsNumero);
        if (negExp) exponente = -exponente;
    }
    // The whole text must have been consumed: "12a" stops at i = 2 of 3. At least one digit is
    // also required, which refuses "-", "." and ",".
    if (i != t.size() || !std::any_of(mantisa.begin(), mantisa.end(), EsCifra)) return Rechazo(c, MotivoNoEsNumero);

    // El decimal y el separador de miles.
    const qsizetype puntos = mantisa.count(QLatin1Char('.')), comas = mantisa.count(QLatin1Char(','));
    QChar decimal, miles;
    if (puntos && comas) {
        decimal = mantisa.lastIndexOf(QLatin1Char('.')) > mantisa.lastIndexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
        miles = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        // The last separator is the decimal one and may appear once: "1.234,567.8" ends in a point
        // but has two of them, so it is refused.
        if (mantisa.count(decimal) != 1) return Rechazo(c, MotivoSeparadores);
    } else if (comas) {
        // Una coma sola es de miles si separa tres cifras ("1,500"); si no, es la decimal ("1500,00").
        if (comas == 1 && !GruposDeMiles(mantisa, QLatin1Char(','))) decimal = QLatin1Char(',');
        else miles = QLatin1Char(',');
    } else if (puntos) {
        // A single point is never for thousands: "1.500" is 1.5, whereas "1,500" is 1500.
        if (puntos == 1) decimal = QLatin1Char('.');
        else miles = QLatin1Char('.');
    }
    const qsizetype posDecimal = decimal.isNull() ? mantisa.size() : mantisa.indexOf(decimal);
    const QStringView entera = mantisa.left(posDecimal);
    const QStringView fraccion = posDecimal < mantisa.size() ? mantisa.mid(posDecimal + 1) : QStringView();
    QString enteros = entera.toString();
    if (!miles.isNull() && entera.contains(miles)) {
        if (!GruposDeMiles(entera, miles)) return Rechazo(c, MotivoSeparadores);
        enteros.remove(miles);
    }
    if (!miles.isNull() && fraccion.contains(miles)) return Rechazo(c, MotivoSeparadores);
    // The value is rounded to the amount's four decimals here, while c.decimal is built separately
    // below from the digits as written. The exponent was capped at 1000000, so it fits in an int.
    if (Importe::DesdeCifras(negativo, enteros, fraccion, int(exponente), c.valor) != Importe::Lectura::Bien) {
        c.demasiadoGrande = true;
        return Rechazo(c, Importe::DemasiadoGrande(QString()).trimmed());
    }
    const QString cifras = enteros + fraccion.toString();
    // The exponent just moves the point: "12.5e1" has the digits "125" and coma 2 + 1 = 3, so no
    // decimals remain and LeerEntero accepts it as 125.
    const qint64 coma = qint64(enteros.size()) + exponente;
    // Zero leaves here as a plain "0", without sign or decimals, so "-0.00" is not "-0" and a zero
    // with a large exponent is not padded by DecimalExacto.
    if (std::all_of(cifras.cbegin(), cifras.cend(), [](QChar q) { return q == QLatin1Char('0'); })) {
        c.decimal = QStringLiteral("0");
        return c;
    }
    c.decimal = DecimalExacto(negativo, cifras, coma);
    // Con decimales: una cifra distinta de cero después de la coma (también más allá de los 40).
    for (qsizetype k = std::max<qint64>(coma, 0); k < cifras.size() && !c.conDecimales; ++k) c.conDecimales = cifras[k] != QLatin1Char('0');
    return c;
}

Cifra LeerEntero(const QString& texto) {
    Cifra c = LeerCifra(texto);
    // The flag is used and not the value, which is already rounded: "1.00001" has a value of 1 but
    // is not a whole number.
    if (c.Bien() && c.conDecimales) return Rechazo(c, QStringLiteral("no es un número entero"));
    return c;
}

Cifra LeerCifraDbf(const QString& texto, char tipo) {
    const QString t = texto.trimmed();
    // This pattern is stricter than LeerCifra, which would read "1,500" as 1500; here the comma is
    // refused. "1e3" passes in an 'F' field and not in an 'N' one. What passes goes on to
    // LeerCifra, where its single point is decimal.
    if (tipo == 'N' || tipo == 'F') {
        static const QRegularExpression numerico(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
        static const QRegularExpression flotante(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
        if (!t.isEmpty() && !(tipo == 'F' ? flotante : numerico).match(t).hasMatch()) {
            Cifra c;
            c.texto = t;
            return Rechazo(c, QStringLiteral("no es un número: un campo numérico de una tabla .dbf lleva cifras de 0 a 9 y el punto "
                                             "decimal, sin separador de miles (1234.56)"));
        }
    }
    return LeerCifra(t);
}

Importe LeerNumero(const QString& s, bool* ok) {
    const Cifra c = LeerCifra(s);
    if (ok) *ok = c.Bien();
    return c.valor;
}

// Differs from LeerCifra in three ways: inner spaces are removed ("1 234.50" is 1234.50), a blank
// text gives ok = false, and a single comma is always decimal, so "1,500" is 1.5 here and 1500
// there. Swapping one reader for the other changes amounts.
Importe LeerImporte(const QString& s, bool* ok) {
    if (ok) *ok = false;
    QString t = s.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));   // el blanco que no corta, que algunas planillas ponen entre los miles
    static const QRegularExpression cientifica(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?[eE][+-]?[0-9]+$"));
    if (cientifica.match(t).hasMatch()) return Importe::DesdeTexto(t, ok);
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9.,]+)$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch()) return Importe();
    const QString cuerpo = m.captured(2);
    const qsizetype puntos = cuerpo.count(QLatin1Char('.')), comas = cuerpo.count(QLatin1Char(','));
    // El separador decimal: el último de los dos cuando están los dos; el único cuando aparece una vez.
    QChar decimal, miles;
    if (puntos && comas) {
        decimal = cuerpo.lastIndexOf(QLatin1Char('.')) > cuerpo.lastIndexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
        miles = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        if (cuerpo.count(decimal) != 1) return Importe();
    } else if (puntos == 1 || comas == 1) {
        decimal = puntos ? QLatin1Char('.') : QLatin1Char(',');
    } else if (puntos || comas) {
        // Repeated separators of one kind can only be for thousands: "1.234.567" is 1234567.
        miles = puntos ? QLatin1Char('.') : QLatin1Char(',');
    }
    const qsizetype posDecimal = decimal.isNull() ? -1 : cuerpo.indexOf(decimal);
    const QString entera = posDecimal < 0 ? cuerpo : cuerpo.left(posDecimal);
    const QString fraccion = posDecimal < 0 ? QString() : cuerpo.mid(posDecimal + 1);
    QString cifras;
    if (!miles.isNull() && entera.contains(miles)) {
        // Grupos de miles: el primero de una a tres cifras, los demás de tres.
        const QStringList grupos = entera.split(miles);
        for (qsizetype i = 0; i < grupos.size(); ++i) {
            const QString& g = grupos.at(i);
            // "1.23.456" fails on its second group and a text starting with the separator fails on
            // its empty first one; ok is still false from the start.
            if (g.isEmpty() || (i == 0 ? g.size() > 3 : g.size() != 3)) return Importe();
        }
        cifras = grupos.join(QString());
    } else {
        cifras = entera;
    }
    if (cifras.isEmpty() && fraccion.isEmpty()) return Importe();
    static const QRegularExpression soloCifras(QStringLiteral("^[0-9]*$"));
    if (!soloCifras.match(cifras).hasMatch() || !soloCifras.match(fraccion).hasMatch()) return Importe();
    // A missing integer part is filled with a zero, so "-,5" goes on as "-0.5". From here on
    // DesdeTexto decides ok.
    return Importe::DesdeTexto(m.captured(1) + (cifras.isEmpty() ? QStringLiteral("0") : cifras) + QLatin1Char('.') + fraccion, ok);
}

QString PrefijoNumerico(const QString& texto) {
    // Commas and exponents end the number: "1,234" gives "1" and "1e5" also gives "1".
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return QString();
    QString s = m.captured(1);
    if (s.startsWith(QLatin1Char('+'))) s.remove(0, 1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

Importe NumeroInicial(const QString& texto) {
    const QString n = PrefijoNumerico(texto);
    if (n.isEmpty()) return Importe();
    // Exacto: más de cuatro decimales se redondean a los diezmilésimos del importe.
    Importe valor;
    // No number at all gives 0 quietly, but one that is too large throws. A caller that cannot
    // take the exception can ask NumeroInicialCabe first, which reads the same prefix.
    if (Importe::Leer(n, valor) == Importe::Lectura::FueraDeRango)
        Importe::FueraDeRango(QStringLiteral("El número \"%1\"").arg(n));
    return valor;
}

bool NumeroInicialCabe(const QString& texto) {
    Importe valor;
    return Importe::Leer(PrefijoNumerico(texto), valor) != Importe::Lectura::FueraDeRango;
}

bool SoloCifras(const QString& texto) {
    // The empty test is needed because all_of is true for an empty range.
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace Formato
