// Los lectores de cifras y fechas escritas o pegadas, con una propiedad como oráculo: cada texto
// aceptado se lee como el número decimal que escribe (comparado con una lectura exacta hecha acá),
// cada rechazo trae su motivo y ningún texto se lee por un prefijo suyo. Los lectores de un número
// al principio de un texto leen exactamente ese prefijo.
#include "Decimal.h"
#include "Objetivo.h"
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

/// Formato::LeerNumero: punto decimal y coma de miles; vacío = 0.
void LeerNumero(const QString& s) {
    bool ok = false;
    const Importe v = Formato::LeerNumero(s, &ok);
    if (!ok) {
        if (!v.EsCero()) return Falla("Formato::LeerNumero", s, QStringLiteral("rechazado con un valor"));
        return;
    }
    QString t = s.trimmed();
    t.remove(QLatin1Char(','));
    t.remove(QLatin1Char(' '));
    const std::optional<Decimal> d = t.isEmpty() ? std::optional<Decimal>(Decimal{}) : LeerDecimal(t, QStringLiteral("."), false);
    if (!d) return Falla("Formato::LeerNumero", s, QStringLiteral("aceptado, y no es un número (¿leído por un prefijo?)"));
    const std::optional<int64_t> exacto = Diezmilesimos(*d);
    if (!exacto) return Falla("Formato::LeerNumero", s, QStringLiteral("aceptado, y no cabe en un importe"));
    if (*exacto != v.Diezmilesimos())
        return Falla("Formato::LeerNumero", s, QStringLiteral("leído %1, escribe %2").arg(Mostrar(v.Diezmilesimos()), Mostrar(*exacto)));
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

/// Las fechas escritas: día, mes y año (dos o cuatro cifras) con "/", "-" o ".", el texto entero.
void Fechas(const QString& s) {
    static const QRegularExpression fecha(QStringLiteral("^([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})$"));
    bool ok = false;
    const QDate d = Formato::LeerFecha(s, &ok);
    if (ok) {
        const QRegularExpressionMatch m = fecha.match(s.trimmed());
        if (!m.hasMatch()) return Falla("Formato::LeerFecha", s, QStringLiteral("aceptada como %1, y no es una fecha (¿leída por un prefijo?)").arg(Formato::Fecha(d)));
        int anio = m.captured(3).toInt();
        if (m.captured(3).size() == 2) anio += anio < 30 ? 2000 : 1900;
        if (d != QDate(anio, m.captured(2).toInt(), m.captured(1).toInt()))
            return Falla("Formato::LeerFecha", s, QStringLiteral("leída %1").arg(Formato::Fecha(d)));
        bool otra = false;
        if (Formato::LeerFecha(Formato::Fecha(d), &otra) != d || !otra) return Falla("Formato::LeerFecha", s, QStringLiteral("su texto no se lee igual"));
    } else if (d.isValid()) {
        return Falla("Formato::LeerFecha", s, QStringLiteral("rechazada con una fecha"));
    }
    const QDateTime h = Formato::LeerFechaHora(s, &ok);
    if (ok) {
        static const QRegularExpression fechaHora(
            QStringLiteral("^[0-9]{1,2}[/.-][0-9]{1,2}[/.-](?:[0-9]{4}|[0-9]{2})(?: +[0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?)?$"));
        if (!fechaHora.match(s.trimmed()).hasMatch())
            return Falla("Formato::LeerFechaHora", s, QStringLiteral("aceptada como %1, y no es una fecha con hora (¿leída por un prefijo?)").arg(Formato::FechaHora(h)));
    }
}

} // namespace

ERP_OBJETIVO(cifras) {
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(largo));
    ImporteLeer(s);
    LeerNumero(s);
    NumeroInicial(s);
    NumeroPlanilla(s);
    EnteroRendicion(s);
    Fechas(s);
    return 0;
}
