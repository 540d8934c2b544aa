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

void Fijar() { QLocale::setDefault(Local()); }

QString Fecha(const QDate& d) { return d.isValid() ? d.toString(FechaCorta) : QString(); }
QString Fecha(const QDateTime& d) { return d.isValid() ? d.date().toString(FechaCorta) : QString(); }
QString FechaHora(const QDateTime& d) {
    return d.isValid() ? d.toString(FechaHoraLarga) : QString();
}

QString Texto(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    if (v.metaType() == QMetaType::fromType<Importe>()) {
        QString t = v.value<Importe>().Texto(4);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        return t == QLatin1String("-0") ? QStringLiteral("0") : t;
    }
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? Fecha(dt.date()) : FechaHora(dt);
    }
    case QMetaType::QDate:
        return Fecha(v.toDate());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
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

QDate LeerFecha(const QString& s, bool* ok) {
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})(?![0-9])"));
    const auto m = re.match(s);
    QDate d;
    if (m.hasMatch()) {
        int anio = m.captured(3).toInt();
        if (m.captured(3).size() == 2) anio += anio < 30 ? 2000 : 1900;
        d = QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (ok) *ok = d.isValid();
    return d;
}

QDateTime LeerFechaHora(const QString& s, bool* ok) {
    bool okf = false;
    const QDate d = LeerFecha(s, &okf);
    if (!okf) {
        if (ok) *ok = false;
        return {};
    }
    static const QRegularExpression re(QStringLiteral("([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?"));
    const int sp = s.trimmed().indexOf(QLatin1Char(' '));
    QTime t(0, 0, 0);
    if (sp > 0) {
        const auto m = re.match(s.trimmed().mid(sp));
        if (m.hasMatch()) t = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    if (ok) *ok = t.isValid();
    return QDateTime(d, t);
}

static QString Agrupar(const QString& enteros) {
    QString r;
    const int n = enteros.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += QLatin1Char(',');
        r += enteros.at(i);
    }
    return r;
}

QString Numero(const Importe& v, int decimales, bool miles) {
    QString t = v.Texto(decimales);               // "-1234.50"
    const bool neg = t.startsWith(QLatin1Char('-'));
    if (neg) t.remove(0, 1);
    const int p = t.indexOf(QLatin1Char('.'));
    QString ent = p < 0 ? t : t.left(p);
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

Importe LeerNumero(const QString& s, bool* ok) {
    QString t = s.trimmed();
    // Una coma después del punto decimal no es un separador de miles: "1.234,50" no es un número.
    const int punto = t.indexOf(QLatin1Char('.'));
    if (punto >= 0 && t.indexOf(QLatin1Char(','), punto) >= 0) {
        if (ok) *ok = false;
        return Importe();
    }
    t.remove(QLatin1Char(','));
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) {
        if (ok) *ok = true;
        return Importe();
    }
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!re.match(t).hasMatch()) {
        if (ok) *ok = false;
        return Importe();
    }
    return Importe::DesdeTexto(t, ok);
}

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
            if (g.isEmpty() || (i == 0 ? g.size() > 3 : g.size() != 3)) return Importe();
        }
        cifras = grupos.join(QString());
    } else {
        cifras = entera;
    }
    if (cifras.isEmpty() && fraccion.isEmpty()) return Importe();
    static const QRegularExpression soloCifras(QStringLiteral("^[0-9]*$"));
    if (!soloCifras.match(cifras).hasMatch() || !soloCifras.match(fraccion).hasMatch()) return Importe();
    return Importe::DesdeTexto(m.captured(1) + (cifras.isEmpty() ? QStringLiteral("0") : cifras) + QLatin1Char('.') + fraccion, ok);
}

QString PrefijoNumerico(const QString& texto) {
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
    if (Importe::Leer(n, valor) == Importe::Lectura::FueraDeRango)
        Importe::FueraDeRango(QStringLiteral("El número \"%1\"").arg(n));
    return valor;
}

bool NumeroInicialCabe(const QString& texto) {
    Importe valor;
    return Importe::Leer(PrefijoNumerico(texto), valor) != Importe::Lectura::FueraDeRango;
}

bool SoloCifras(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace Formato
