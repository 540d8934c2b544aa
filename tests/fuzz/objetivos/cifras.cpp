// Los lectores de cifras y fechas escritas o pegadas, con una propiedad como oráculo: cada texto
// aceptado se lee como el número decimal que escribe (comparado con una lectura exacta hecha acá),
// cada rechazo trae su motivo y ningún texto se lee por un prefijo suyo. Así la cifra de un cuadro o
// de una celda (Formato::LeerCifra, LeerEntero, LeerNumero), lo que se pega en un cuadro numérico
// (basFunciones::FormatoPegado, y Ctrl+V por Sn_EdicionTxt), la fecha escrita (LeerFechaEscrita, y la
// de una celda de fechas de una grilla, CeldasFecha::Leer) y el texto de un importe
// (Importe::Leer). Los lectores de lo que empieza un texto (el número de una
// celda de una planilla, de un archivo de rendición; la fecha de un texto guardado, con su hora)
// leen exactamente ese comienzo: su propiedad es la de su contrato.
#include "Decimal.h"
#include "Objetivo.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/base/CeldasFecha.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "tools/PlanillaImportacion.h"
#include "treasury/RendicionArchivos.h"
#include <QRegularExpression>

using Fuzz::Decimal;
using Fuzz::Diezmilesimos;
using Fuzz::LeerDecimal;

namespace {

QString Mostrar(int64_t d) { return Importe::DesdeDiezmilesimos(d).Texto(4); }

/// Termina el proceso con el lector, el texto y el motivo, salvo que el lector sea una propiedad
/// omitida (Fuzz::Omitida).
void Falla(const char* lector, const QString& texto, const QString& motivo) {
    if (Fuzz::Omitida(QLatin1String(lector))) return;
    Fuzz::Falla("cifras", QStringLiteral("%1(\"%2\"): %3").arg(QLatin1String(lector), texto, motivo));
}

/// La propiedad de Importe::Leer para un texto: la notación científica es una falla anotada aparte.
const char* Cientifica(const QString& t) {
    return t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E')) ? "Importe::Leer:cientifica" : "Importe::Leer";
}

/// Importe::Leer: punto o coma decimal, sin miles, con notación científica; vacío = 0.
void ImporteLeer(const QString& s) {
    Importe v;
    const Importe::Lectura l = Importe::Leer(s, v);
    const QString t = s.trimmed();
    std::optional<Decimal> d = t.isEmpty() ? std::optional<Decimal>(Decimal{}) : LeerDecimal(t, QStringLiteral(".,"), true);
    const std::optional<int64_t> exacto = d ? Diezmilesimos(*d) : std::nullopt;
    switch (l) {
    case Importe::Lectura::Bien:
        if (!d) return Falla("Importe::Leer", s, QStringLiteral("aceptado, y no es un número (¿leído por un prefijo?)"));
        if (!exacto) return Falla("Importe::Leer", s, QStringLiteral("aceptado como %1, y no cabe en un importe").arg(Mostrar(v.Diezmilesimos())));
        if (*exacto != v.Diezmilesimos())
            return Falla(Cientifica(t), s, QStringLiteral("leído %1, escribe %2").arg(Mostrar(v.Diezmilesimos()), Mostrar(*exacto)));
        break;
    case Importe::Lectura::FueraDeRango:
        if (!v.EsCero()) return Falla("Importe::Leer", s, QStringLiteral("rechazado con un valor"));
        if (!d) return Falla("Importe::Leer", s, QStringLiteral("rechazado por grande, y no es un número"));
        if (exacto) return Falla("Importe::Leer", s, QStringLiteral("rechazado por grande, y cabe: %1").arg(Mostrar(*exacto)));
        break;
    case Importe::Lectura::NoEsNumero:
        if (!v.EsCero()) return Falla("Importe::Leer", s, QStringLiteral("rechazado con un valor"));
        if (d) return Falla(Cientifica(t), s, QStringLiteral("rechazado como no número, y es un número"));
        break;
    }
}

/// La cifra que escribe un texto según la regla de lo que se escribe o se pega (docs/ARCHITECTURE.md,
/// "Una cifra escrita o pegada"), leída acá por otro camino que Formato::LeerCifra: signo, cifras con
/// sus separadores y exponente; la coma de miles solo entre grupos de tres (el primero de una a tres
/// cifras sin un cero adelante); una sola coma que no separa así es la decimal; con punto y coma el
/// último es el decimal y el otro separa los miles; un punto solo es el decimal y varios separan los
/// miles. nullopt si no es una cifra. `t` sin blancos en los extremos y no vacío.
std::optional<Decimal> CifraEscrita(const QString& t) {
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9.,]+)(?:[eE]([+-]?[0-9]+))?$"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch() || t.endsWith(QLatin1Char('\n'))) return std::nullopt;
    const QString mantisa = m.captured(2);
    if (!mantisa.contains(QRegularExpression(QStringLiteral("[0-9]")))) return std::nullopt;
    const auto miles = [](QChar sep) {
        return QRegularExpression(QStringLiteral("^[1-9][0-9]{0,2}(?:%1[0-9]{3})+").arg(QRegularExpression::escape(QString(sep))));
    };
    const auto entera = [](const QRegularExpression& re, const QString& s) { return re.match(s).capturedLength() == s.size(); };
    const qsizetype puntos = mantisa.count(QLatin1Char('.')), comas = mantisa.count(QLatin1Char(','));
    QString enteros, fraccion;
    if (!puntos && !comas) {
        enteros = mantisa;
    } else if (!puntos) {
        if (entera(miles(QLatin1Char(',')), mantisa)) enteros = QString(mantisa).remove(QLatin1Char(','));
        else if (comas == 1) enteros = mantisa.section(QLatin1Char(','), 0, 0), fraccion = mantisa.section(QLatin1Char(','), 1);
        else return std::nullopt;
    } else if (!comas) {
        if (puntos == 1) enteros = mantisa.section(QLatin1Char('.'), 0, 0), fraccion = mantisa.section(QLatin1Char('.'), 1);
        else if (entera(miles(QLatin1Char('.')), mantisa)) enteros = QString(mantisa).remove(QLatin1Char('.'));
        else return std::nullopt;
    } else {
        // El decimal es el último de los dos; antes de él los miles, después solo cifras.
        const QChar decimal = mantisa.lastIndexOf(QLatin1Char('.')) > mantisa.lastIndexOf(QLatin1Char(',')) ? QLatin1Char('.') : QLatin1Char(',');
        const QChar sep = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        const qsizetype d = mantisa.lastIndexOf(decimal);
        const QString antes = mantisa.left(d);
        fraccion = mantisa.mid(d + 1);
        if (antes.contains(decimal) || fraccion.contains(sep) || !entera(miles(sep), antes)) return std::nullopt;
        enteros = QString(antes).remove(sep);
    }
    return LeerDecimal((m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + enteros + QLatin1Char('.') + fraccion +
                           (m.captured(3).isEmpty() ? QString() : QLatin1Char('e') + m.captured(3)),
                       QStringLiteral("."), true);
}

/// El número exacto como lo da Formato::Cifra::decimal: "[-]cifras[.cifras]", sin ceros de más, hasta
/// 40 decimales (cortado); "0" sin signo.
QString TextoDecimal(const Decimal& d) {
    if (d.cifras.isEmpty()) return QStringLiteral("0");
    QString entera, fraccion;
    const qint64 largo = d.cifras.size();
    if (d.exponente >= 0) {
        entera = d.cifras + QString(int(d.exponente), QLatin1Char('0'));
    } else if (-d.exponente >= largo) {
        const qint64 ceros = -d.exponente - largo;
        if (ceros < 40) fraccion = QString(int(ceros), QLatin1Char('0')) + d.cifras;
    } else {
        entera = d.cifras.left(largo + d.exponente);
        fraccion = d.cifras.mid(largo + d.exponente);
    }
    fraccion.truncate(40);
    while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    if (entera.isEmpty()) entera = QStringLiteral("0");
    QString r = entera + (fraccion.isEmpty() ? QString() : QLatin1Char('.') + fraccion);
    if (d.negativo && r != QLatin1String("0")) r.prepend(QLatin1Char('-'));
    return r;
}

/// ¿Tiene el número una cifra distinta de cero después de la coma?
bool ConDecimales(const Decimal& d) {
    if (d.exponente >= 0) return false;
    const qint64 largo = d.cifras.size(), desde = std::max<qint64>(0, largo + d.exponente);
    for (qint64 k = desde; k < largo; ++k)
        if (d.cifras[k] != QLatin1Char('0')) return true;
    return false;
}

/// Formato::LeerCifra y las que la usan (LeerEntero, LeerNumero): el texto entero es la cifra que
/// escribe (su importe a cuatro decimales, su número exacto) o se rechaza con el motivo, y un importe
/// leído se vuelve a leer igual de su texto con miles.
void LeerCifra(const QString& s) {
    const Formato::Cifra c = Formato::LeerCifra(s);
    const QString t = s.trimmed();
    if (c.texto != t) return Falla("Formato::LeerCifra", s, QStringLiteral("su texto es \"%1\"").arg(c.texto));
    const std::optional<Decimal> d = t.isEmpty() ? std::optional<Decimal>(Decimal{}) : CifraEscrita(t);
    const std::optional<int64_t> exacto = d ? Diezmilesimos(*d) : std::nullopt;
    if (c.Bien()) {
        if (!d) return Falla("Formato::LeerCifra", s, QStringLiteral("aceptada como %1, y no es una cifra (¿leída por un prefijo?)").arg(c.decimal));
        if (!exacto) return Falla("Formato::LeerCifra", s, QStringLiteral("aceptada como %1, y no cabe en un importe").arg(c.decimal));
        if (*exacto != c.valor.Diezmilesimos())
            return Falla("Formato::LeerCifra", s, QStringLiteral("leída %1, escribe %2").arg(Mostrar(c.valor.Diezmilesimos()), Mostrar(*exacto)));
        if (c.decimal != TextoDecimal(*d)) return Falla("Formato::LeerCifra", s, QStringLiteral("su número es %1, escribe %2").arg(c.decimal, TextoDecimal(*d)));
        if (c.conDecimales != ConDecimales(*d)) return Falla("Formato::LeerCifra", s, QStringLiteral("dice mal si lleva decimales"));
        const Formato::Cifra otra = Formato::LeerCifra(Formato::Numero(c.valor, 4));
        if (!otra.Bien() || otra.valor != c.valor) return Falla("Formato::LeerCifra", s, QStringLiteral("su importe escrito no se lee igual"));
    } else {
        if (!c.valor.EsCero() || !c.decimal.isEmpty()) return Falla("Formato::LeerCifra", s, QStringLiteral("rechazada con un valor"));
        if (c.Aviso().isEmpty() || !c.Aviso().contains(c.motivo)) return Falla("Formato::LeerCifra", s, QStringLiteral("rechazada sin aviso"));
        if (exacto) return Falla("Formato::LeerCifra", s, QStringLiteral("rechazada (%1), y es la cifra %2").arg(c.motivo, Mostrar(*exacto)));
        if (c.demasiadoGrande != d.has_value())
            return Falla("Formato::LeerCifra", s, c.demasiadoGrande ? QStringLiteral("demasiado grande, y no es una cifra") : QStringLiteral("no dice que es demasiado grande"));
    }
    const Formato::Cifra e = Formato::LeerEntero(s);
    const bool entera = c.Bien() && !c.conDecimales;
    if (e.Bien() != entera) return Falla("Formato::LeerEntero", s, e.Bien() ? QStringLiteral("aceptado con decimales") : QStringLiteral("rechazado: ") + e.motivo);
    if (e.Bien() && e.valor != c.valor) return Falla("Formato::LeerEntero", s, QStringLiteral("otro valor"));
    if (!e.Bien() && (e.motivo.isEmpty() || !e.valor.EsCero())) return Falla("Formato::LeerEntero", s, QStringLiteral("rechazado sin motivo o con un valor"));
    bool ok = false;
    const Importe n = Formato::LeerNumero(s, &ok);
    if (ok != c.Bien() || n != c.valor) return Falla("Formato::LeerNumero", s, QStringLiteral("no es la lectura de LeerCifra"));
    // El número de un campo .dbf: en uno de texto, la lectura de LeerCifra; en uno numérico, esa misma
    // o un rechazo, y nunca algo que no sea cifras, signo, punto (y exponente en 'F').
    static const QRegularExpression ajenoN(QStringLiteral("[^0-9+.\\-]")), ajenoF(QStringLiteral("[^0-9+.eE\\-]"));
    for (const char tipo : {'C', 'N', 'F'}) {
        const Formato::Cifra b = Formato::LeerCifraDbf(s, tipo);
        if (!b.Bien() && b.motivo.isEmpty()) return Falla("Formato::LeerCifraDbf", s, QStringLiteral("rechazado sin motivo"));
        if (tipo == 'C' && (b.Bien() != c.Bien() || b.valor != c.valor))
            return Falla("Formato::LeerCifraDbf", s, QStringLiteral("un campo de texto no se lee como LeerCifra"));
        if (tipo != 'C' && b.Bien() && (b.valor != c.valor || !c.Bien()))
            return Falla("Formato::LeerCifraDbf", s, QStringLiteral("un campo numérico da otra cifra que LeerCifra"));
        if (tipo != 'C' && b.Bien() && s.trimmed().contains(tipo == 'F' ? ajenoF : ajenoN))
            return Falla("Formato::LeerCifraDbf", s, QStringLiteral("un campo numérico acepta lo que no es un número de .dbf"));
    }
}

/// Lo que queda en un cuadro numérico de `enteros` cifras enteras y `decimales` decimales al pegar:
/// la cifra entera redondeada a los decimales del cuadro (la mitad lejos de cero), o nada y el motivo
/// si no es una cifra, no cabe o es negativa donde no se admite. Lo mismo por Ctrl+V en el cuadro.
void Pegar(const QString& s, int enteros, int decimales, bool negativo) {
    const basFunciones::Pegado p = basFunciones::FormatoPegado(s, enteros, decimales, negativo);
    const QString t = s.trimmed();
    const QString lector = QStringLiteral("basFunciones::FormatoPegado(%1, %2, %3)").arg(enteros).arg(decimales).arg(negativo);
    const auto falla = [&](const QString& motivo) { Falla("basFunciones::FormatoPegado", s, lector + QStringLiteral(": ") + motivo); };
    if (t.isEmpty()) {
        if (!p.texto.isEmpty() || !p.motivo.isEmpty()) falla(QStringLiteral("un portapapeles vacío pegó algo"));
        return;
    }
    std::optional<QString> esperado;
    if (const std::optional<Decimal> d = CifraEscrita(t); d && Diezmilesimos(*d)) {
        // Redondeado a `decimales` sobre sus cifras exactas, la mitad lejos de cero: las cifras de
        // cifras × 10^(exponente + decimales) hasta la coma, y una más si la primera que queda es 5 o más.
        const qint64 corrida = d->exponente + decimales;
        QString unidades = d->cifras;
        bool sube = false;
        if (corrida >= 0) {
            if (!unidades.isEmpty()) unidades += QString(int(std::min<qint64>(corrida, 64)), QLatin1Char('0'));
        } else {
            const qint64 quedan = qint64(unidades.size()) + corrida;
            sube = quedan >= 0 && quedan < unidades.size() && unidades[quedan] >= QLatin1Char('5');
            unidades = quedan > 0 ? unidades.left(quedan) : QString();
        }
        if (sube) {   // suma 1 a las cifras, con su acarreo
            qsizetype k = unidades.size() - 1;
            while (k >= 0 && unidades[k] == QLatin1Char('9')) unidades[k--] = QLatin1Char('0');
            if (k >= 0) unidades[k] = QChar(unidades[k].unicode() + 1);
            else unidades.prepend(QLatin1Char('1'));
        }
        while (unidades.size() > 1 && unidades.startsWith(QLatin1Char('0'))) unidades.remove(0, 1);
        const bool cero = !unidades.contains(QRegularExpression(QStringLiteral("[1-9]")));
        const QString digitos = (unidades.isEmpty() ? QStringLiteral("0") : unidades).rightJustified(decimales + 1, QLatin1Char('0'));
        const QString ent = digitos.left(digitos.size() - decimales);
        QString texto = ent + (decimales > 0 ? QLatin1Char('.') + digitos.right(decimales) : QString());
        if (d->negativo && !cero) texto.prepend(QLatin1Char('-'));
        if ((!d->negativo || cero || negativo) && ent.size() <= std::max(enteros, 1)) esperado = texto;
    }
    if (esperado) {
        if (!p.Bien()) return falla(QStringLiteral("rechazado (%1), y cabe como %2").arg(p.motivo, *esperado));
        if (p.texto != *esperado) return falla(QStringLiteral("pegó \"%1\" en lugar de \"%2\"").arg(p.texto, *esperado));
    } else {
        if (p.Bien()) return falla(QStringLiteral("pegó \"%1\", y no es una cifra que el cuadro tome").arg(p.texto));
        if (!p.texto.isEmpty()) return falla(QStringLiteral("rechazado con un texto"));
    }
    // Ctrl+V en el cuadro: queda lo pegado, o el cuadro como estaba y el rechazo.
    basFunciones::CajaTexto caja;
    caja.Tag = QStringLiteral("N(%1,%2%3)").arg(enteros).arg(decimales).arg(negativo ? QStringLiteral("-") : QString());
    caja.Text = QStringLiteral("7");
    int tecla = basFunciones::TeclaPegar, codigo = 0, e = 0, dec = 0;
    bool neg = false;
    basFunciones::Sn_EdicionTxt(caja, tecla, codigo, e, dec, neg, s);
    if (caja.Text != (p.Bien() && !p.texto.isEmpty() ? p.texto : QStringLiteral("7")) || caja.Rechazo != p.motivo)
        return falla(QStringLiteral("Ctrl+V dejó \"%1\" (rechazo \"%2\")").arg(caja.Text, caja.Rechazo));
}

/// El número del principio de un texto: PrefijoNumerico dice cuál es, NumeroInicial lo lee exacto
/// o lo rechaza (ErrorErp) si no cabe, y NumeroInicialCabe dice lo mismo.
void NumeroInicial(const QString& s) {
    const QString p = Formato::PrefijoNumerico(s);
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    QString escrito = s.mid(i);
    if (escrito.startsWith(QLatin1Char('+'))) escrito.remove(0, 1);
    if (!escrito.startsWith(p)) return Falla("Formato::PrefijoNumerico", s, QStringLiteral("\"%1\" no es el principio del texto").arg(p));
    const std::optional<Decimal> d = p.isEmpty() ? std::optional<Decimal>(Decimal{}) : LeerDecimal(p, QStringLiteral("."), false);
    if (!d) return Falla("Formato::PrefijoNumerico", s, QStringLiteral("\"%1\" no es un número").arg(p));
    const std::optional<int64_t> exacto = Diezmilesimos(*d);
    const bool cabe = Formato::NumeroInicialCabe(s);
    if (cabe != exacto.has_value()) return Falla("Formato::NumeroInicialCabe", s, cabe ? QStringLiteral("dice que cabe") : QStringLiteral("dice que no cabe"));
    try {
        const Importe v = Formato::NumeroInicial(s);
        if (!exacto) return Falla("Formato::NumeroInicial", s, QStringLiteral("leído %1, y no cabe").arg(Mostrar(v.Diezmilesimos())));
        if (*exacto != v.Diezmilesimos())
            return Falla("Formato::NumeroInicial", s, QStringLiteral("leído %1, escribe %2").arg(Mostrar(v.Diezmilesimos()), Mostrar(*exacto)));
    } catch (const ErrorErp& e) {
        if (exacto) return Falla("Formato::NumeroInicial", s, QStringLiteral("rechazado y cabe: ") + e.Description);
        if (e.Description.isEmpty()) return Falla("Formato::NumeroInicial", s, QStringLiteral("rechazado sin motivo"));
    }
}

/// El número del principio de una celda de una planilla de importación (con exponente, las mitades
/// al par).
void NumeroPlanilla(const QString& s) {
    Importe v;
    const Importe::Lectura l = PlanillaImportacion::LeerNumeroInicial(s, v);
    static const QRegularExpression forma(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch m = forma.match(s.trimmed());
    if (!m.hasMatch()) {
        if (l != Importe::Lectura::NoEsNumero) return Falla("PlanillaImportacion::NumeroInicial", s, QStringLiteral("leído, y no empieza con un número"));
        return;
    }
    if (l == Importe::Lectura::NoEsNumero) return Falla("PlanillaImportacion::NumeroInicial", s, QStringLiteral("empieza con un número y no se leyó"));
    const std::optional<Decimal> d = LeerDecimal(m.captured(0), QStringLiteral("."), true);
    const std::optional<int64_t> exacto = d ? Diezmilesimos(*d, Fuzz::Mitades::AlPar) : std::nullopt;
    if (l == Importe::Lectura::FueraDeRango) {
        if (exacto) return Falla("PlanillaImportacion::NumeroInicial", s, QStringLiteral("dice que no cabe y cabe: ") + Mostrar(*exacto));
        return;
    }
    if (!exacto) return Falla("PlanillaImportacion::NumeroInicial", s, QStringLiteral("leído %1, y no cabe").arg(Mostrar(v.Diezmilesimos())));
    if (*exacto != v.Diezmilesimos())
        return Falla("PlanillaImportacion::NumeroInicial", s, QStringLiteral("leído %1, escribe %2").arg(Mostrar(v.Diezmilesimos()), Mostrar(*exacto)));
}

/// El entero del principio de un campo de un archivo de rendición: exacto, nunca otro.
void EnteroRendicion(const QString& s) {
    const qint64 v = RendicionArchivos::NumeroInicial(s);
    static const QRegularExpression inicio(QStringLiteral("^\\s*([-+]?[0-9]+)"));
    const QRegularExpressionMatch m = inicio.match(s);
    if (!m.hasMatch()) {
        if (v != 0) return Falla("RendicionArchivos::NumeroInicial", s, QStringLiteral("%1 sin número").arg(v));
        return;
    }
    const std::optional<Decimal> d = LeerDecimal(m.captured(1), QString(), false);
    const std::optional<int64_t> exacto = d ? Diezmilesimos(Decimal{d->negativo, d->cifras, d->exponente - 4}) : std::nullopt;
    if (exacto && *exacto != v) return Falla("RendicionArchivos::NumeroInicial", s, QStringLiteral("leído %1, escribe %2").arg(v).arg(*exacto));
    if (!exacto && v != 0) return Falla("RendicionArchivos::NumeroInicial", s, QStringLiteral("leído %1, y no cabe en un entero").arg(v));
}

/// La fecha que escribe un texto entero: día, mes y año (dos o cuatro cifras) con un mismo
/// separador "/", "-" o "."; el año de dos cifras es 2000 a 2029 o 1930 a 1999. Inválida si no lo es.
QDate FechaDe(const QRegularExpressionMatch& m, int dia, int mes, int anio) {
    int a = m.captured(anio).toInt();
    if (m.captured(anio).size() == 2) a += a < 30 ? 2000 : 1900;
    return a >= 1 ? QDate(a, m.captured(mes).toInt(), m.captured(dia).toInt()) : QDate();
}

/// LeerFechaEscrita y LeerFecha (lo que se escribe en un cuadro o se contesta a una pregunta): el
/// texto entero es la fecha que escribe, o se rechaza con el motivo. LeerFechaInicial (la fecha del
/// comienzo de un texto guardado, con su hora o el resto de una celda) lee exactamente ese comienzo,
/// y nunca una fecha de un texto que no empieza con ella; LeerFechaHora, una fecha con su hora entera.
void Fechas(const QString& s) {
    static const QRegularExpression escrita(QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{4}|[0-9]{2})$"));
    const QString t = s.trimmed();
    const QRegularExpressionMatch me = escrita.match(t);
    const QDate esperada = me.hasMatch() ? FechaDe(me, 1, 3, 4) : QDate();
    const Formato::FechaEscrita f = Formato::LeerFechaEscrita(s);
    bool ok = false;
    const QDate fe = Formato::LeerFecha(s, &ok);
    if (fe != f.fecha || ok != f.fecha.isValid()) return Falla("Formato::LeerFecha", s, QStringLiteral("no es la lectura de LeerFechaEscrita"));
    if (f.fecha.isValid()) {
        if (!esperada.isValid())
            return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("aceptada como %1, y no es una fecha (¿leída por un prefijo?)").arg(Formato::Fecha(f.fecha)));
        if (f.fecha != esperada) return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("leída %1, escribe %2").arg(Formato::Fecha(f.fecha), Formato::Fecha(esperada)));
        if (!f.motivo.isEmpty()) return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("aceptada con un motivo"));
        if (Formato::LeerFechaEscrita(Formato::Fecha(f.fecha)).fecha != f.fecha) return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("su texto no se lee igual"));
    } else {
        if (esperada.isValid()) return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("rechazada, y es la fecha %1").arg(Formato::Fecha(esperada)));
        if (!t.isEmpty() && f.motivo.isEmpty()) return Falla("Formato::LeerFechaEscrita", s, QStringLiteral("rechazada sin motivo"));
    }
    // La celda de fechas de una grilla: la misma lectura, solo con las fechas que admite el programa;
    // lo demás (que no esté vacío) se rechaza con su motivo.
    const Formato::FechaEscrita celda = CeldasFecha::Leer(s);
    const bool admitida = f.fecha.isValid() && Formato::FechaAdmitida(f.fecha);
    if (celda.fecha != (admitida ? f.fecha : QDate()))
        return Falla("CeldasFecha::Leer", s, QStringLiteral("no es la lectura de LeerFechaEscrita entre las fechas admitidas"));
    if (celda.Bien() != (admitida || t.isEmpty()))
        return Falla("CeldasFecha::Leer", s, celda.Bien() ? QStringLiteral("aceptada fuera de las fechas admitidas")
                                                                          : QStringLiteral("rechazada, y es una fecha admitida"));

    // El comienzo: blancos (los de trimmed()), la fecha (los separadores pueden ser distintos) y después nada o algo que
    // no es una cifra.
    static const QRegularExpression comienzo(QStringLiteral("^([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})(?![0-9])"));
    qsizetype blancos = 0;
    while (blancos < s.size() && s[blancos].isSpace()) ++blancos;
    const QRegularExpressionMatch mc = comienzo.match(s.mid(blancos));
    const QDate delComienzo = mc.hasMatch() ? FechaDe(mc, 1, 2, 3) : QDate();
    const QDate d = Formato::LeerFechaInicial(s, &ok);
    if (ok != d.isValid()) return Falla("Formato::LeerFechaInicial", s, QStringLiteral("ok no dice si hay una fecha"));
    if (d != delComienzo)
        return Falla("Formato::LeerFechaInicial", s, QStringLiteral("leída \"%1\", el comienzo escribe \"%2\"").arg(Formato::Fecha(d), Formato::Fecha(delComienzo)));
    // Una fecha escrita entera es la misma fecha leída como comienzo.
    if (f.fecha.isValid() && d != f.fecha) return Falla("Formato::LeerFechaInicial", s, QStringLiteral("lee otra fecha que LeerFechaEscrita"));

    static const QRegularExpression fechaHora(
        QStringLiteral("^([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})(?:\\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$"));
    const QRegularExpressionMatch mh = fechaHora.match(t);
    QDateTime conHora;
    if (mh.hasMatch() && !t.endsWith(QLatin1Char('\n'))) {
        const QDate dia = FechaDe(mh, 1, 2, 3);
        const QTime hora = mh.capturedLength(4) ? QTime(mh.captured(4).toInt(), mh.captured(5).toInt(), mh.captured(6).toInt()) : QTime(0, 0);
        if (dia.isValid() && hora.isValid()) conHora = QDateTime(dia, hora);
    }
    const QDateTime h = Formato::LeerFechaHora(s, &ok);
    if (ok != conHora.isValid() || (ok && h != conHora))
        return Falla("Formato::LeerFechaHora", s, ok ? QStringLiteral("leída %1, escribe \"%2\" (¿leída por un prefijo?)").arg(Formato::FechaHora(h), Formato::FechaHora(conHora))
                                                     : QStringLiteral("rechazada, y es %1").arg(Formato::FechaHora(conHora)));
}

// Un texto que se escribe entero con teclas (sin caracteres de control).
bool escrito(const QString& s) {
    for (const QChar k : s)
        if (k.unicode() < 32) return false;
    return true;
}

/// Lo escrito tecla por tecla en un cuadro numérico (Sn_EdicionTxt y la tecla aplicada como el cuadro) y
/// leído al dejarlo (CifraEscrita): si el cuadro tomó todas las teclas, lo que queda es la cifra de lo
/// escrito (Formato::LeerCifra del texto entero) o un rechazo con su motivo; si se tragó una tecla, lo
/// que se ve no es lo escrito y nunca se toma como la cifra de lo escrito.
void Escribir(const QString& s, int enteros, int decimales, bool negativo) {
    if (s.size() > 64) return;
    basFunciones::CajaTexto caja;
    caja.Tag = QStringLiteral("N(%1%2,%3)").arg(negativo ? QStringLiteral("-") : QString()).arg(enteros).arg(decimales);
    bool tragada = false;
    for (const QChar k : s) {
        if (k.unicode() < 32 || k.unicode() == basFunciones::TeclaPegar) continue;
        int tecla = k.unicode(), codigo = 0, e = 0, d = 0;
        bool neg = false;
        caja.Aviso.clear();
        caja.Desborde = false;
        basFunciones::Sn_EdicionTxt(caja, tecla, codigo, e, d, neg, QString());
        tragada = tragada || tecla == 0 || caja.Desborde;
        basFunciones::AplicarTecla(caja, tecla);
    }
    const basFunciones::Pegado leida = basFunciones::CifraEscrita(caja.Text, enteros, decimales, negativo);
    const QString lector = QStringLiteral("basFunciones::CifraEscrita(%1, %2, %3)").arg(enteros).arg(decimales).arg(negativo);
    const auto falla = [&](const QString& motivo) { Falla("basFunciones::CifraEscrita", s, lector + QStringLiteral(": ") + motivo); };
    if (!leida.Bien()) {
        if (leida.motivo.trimmed().isEmpty()) falla(QStringLiteral("rechazo sin motivo"));
        return;
    }
    const Formato::Cifra queda = Formato::LeerCifra(leida.texto);
    if (!queda.Bien()) return falla(QStringLiteral("tomada \"%1\", que no se lee").arg(leida.texto));
    if (tragada) return;
    const Formato::Cifra escrita = Formato::LeerCifra(s);
    if (escrito(s) && escrita.Bien() && queda.valor != escrita.valor)
        falla(QStringLiteral("escrito entero, quedó \"%1\" (%2) y es %3").arg(leida.texto, Mostrar(queda.valor.Diezmilesimos()),
                                                                             Mostrar(escrita.valor.Diezmilesimos())));
}

} // namespace

ERP_OBJETIVO(cifras) {
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(largo));
    ImporteLeer(s);
    LeerCifra(s);
    // Los cuadros de un importe (9 enteros y 2 decimales, con signo), de una cantidad (sin
    // decimales ni signo) y de un precio de cuatro decimales.
    Pegar(s, 9, 2, true);
    Pegar(s, 6, 0, false);
    Pegar(s, 15, 4, false);
    Escribir(s, 9, 2, true);
    Escribir(s, 6, 0, false);
    Escribir(s, 14, 4, false);
    NumeroInicial(s);
    NumeroPlanilla(s);
    EnteroRendicion(s);
    Fechas(s);
    return 0;
}
