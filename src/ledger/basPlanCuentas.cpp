/*
 * Describes the shape of the chart of accounts under four layouts and answers questions about its
 * codes and levels. DisenoVigente picks the layout from the options, and callers pass it on to the
 * other functions. A code is a run of fixed-width segments in which trailing zeros mark a higher
 * level; Segmentos holds the widths on which Partir, Unir and ProponerHermana rely, while Sangria
 * keeps its own tables of trailing zeros. A change of widths therefore has to reach both.
 * CuentasZona stands apart, mapping number ranges to fixed lists of account ids.
 */
#include "ledger/basPlanCuentas.h"
#include "core/base/Registro.h"
#include "core/sesion/Opciones.h"

// Los nombres con que otros módulos leen las mismas opciones del plan.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("InstAsientosFabrica"), QStringLiteral("OpcionAsientosFabrica")});
    Opciones::MismaOpcion({QStringLiteral("InstPlanSubrubros"), QStringLiteral("instPlanCincoNiveles")});
    Opciones::MismaOpcion({QStringLiteral("InstPlanSeisNiveles"), QStringLiteral("instPlanSeisNiveles")});
}

namespace basPlanCuentas {

namespace {

// An empty string counts as all zeros; Sangria relies on that for its rule of 0 zeros.
bool SoloCerosPlan(const QString& s) {
    for (QChar c : s)
        if (c != QLatin1Char('0')) return false;
    return true;
}

} // namespace

// The order decides when several options are on: six levels win over subrubros, and subrubros over
// fabrica.
Diseno DisenoVigente() {
    if (Opcion(QStringLiteral("InstPlanSeisNiveles"))) return Diseno::SeisNiveles;
    if (Opcion(QStringLiteral("InstPlanSubrubros"))) return Diseno::Subrubros;
    if (Opcion(QStringLiteral("InstAsientosFabrica"))) return Diseno::Fabrica;
    return Diseno::Estandar;
}

const std::vector<Segmento>& Segmentos(Diseno d) {
    // Each segment must start where the previous one ends, because Unir simply concatenates and
    // LargoCodigo looks only at the last one. Fabrica's third segment has 3 digits, which moves
    // its fourth to position 7 and makes the code 9 long; the others measure 8, 10 and 12.
    static const std::vector<Segmento> estandar{{0, 0, 2}, {1, 2, 2}, {2, 4, 2}, {3, 6, 2}};
    static const std::vector<Segmento> fabrica{{0, 0, 2}, {1, 2, 2}, {2, 4, 3}, {3, 7, 2}};
    static const std::vector<Segmento> subrubros{{0, 0, 2}, {1, 2, 2}, {2, 4, 2}, {3, 6, 2}, {9, 8, 2}};
    static const std::vector<Segmento> seis{{0, 0, 2}, {1, 2, 2}, {2, 4, 2}, {3, 6, 2}, {9, 8, 2}, {10, 10, 2}};
    switch (d) {
    case Diseno::Fabrica: return fabrica;
    case Diseno::Subrubros: return subrubros;
    case Diseno::SeisNiveles: return seis;
    case Diseno::Estandar: break;
    }
    return estandar;
}

int LargoCodigo(Diseno d) {
    const Segmento& s = Segmentos(d).back();
    return s.desde + s.largo;
}

QStringList Partir(Diseno d, const QString& codigo) {
    QStringList partes;
    const QString c = codigo.trimmed();
    // A short code gives short or empty parts instead of an error: "1102" in the standard layout
    // yields "11", "02", "", "". Unir later refuses such a list.
    for (const Segmento& s : Segmentos(d)) partes << c.mid(s.desde, s.largo);
    return partes;
}

// An empty result means the parts don't fit the layout, by count or by width. Only sizes are
// checked, not that the characters are digits.
QString Unir(Diseno d, const QStringList& partes) {
    const auto& segmentos = Segmentos(d);
    if (partes.size() != qsizetype(segmentos.size())) return QString();
    QString codigo;
    for (size_t i = 0; i < segmentos.size(); ++i) {
        if (partes[qsizetype(i)].size() != segmentos[i].largo) return QString();
        codigo += partes[qsizetype(i)];
    }
    return codigo;
}

// Clears the deepest segment that isn't zero, leaving it to be filled in for a sibling account. In
// the standard layout 11-02-05-03 becomes 11-02-05-00 with parent "11020500", and 11-02-00-00
// becomes 11-00-00-00 with parent "11000000". Incomplete or all-zero parts come back unchanged,
// without a parent.
Propuesta ProponerHermana(Diseno d, const QStringList& partes) {
    Propuesta p{partes, QString()};
    if (Unir(d, partes).isEmpty()) return p;
    int profundo = -1;
    for (int i = 0; i < int(partes.size()); ++i)
        if (!SoloCerosPlan(partes[i])) profundo = i;
    if (profundo < 0) return p;
    p.partes[profundo] = QString(partes[profundo].size(), QLatin1Char('0'));
    // Los segmentos siguientes ya son ceros: la cuenta propuesta es el padre mismo.
    if (profundo > 0) p.padre = Unir(d, p.partes);
    return p;
}

const std::vector<Nivel>& NivelesVentana(Diseno d) {
    static const std::vector<Nivel> estandar{{QStringLiteral("TITULO"), 1}, {QStringLiteral("CAPITULO"), 2},
                                             {QStringLiteral("RUBRO"), 3}, {QStringLiteral("CUENTA"), 4}};
    // List order is hierarchy order, not numeric: SubRubro has level 5 yet sits above Cuenta,
    // which keeps level 4. Sorting by number would break it.
    static const std::vector<Nivel> subrubros{{QStringLiteral("TITULO"), 1}, {QStringLiteral("CAPITULO"), 2},
                                              {QStringLiteral("RUBRO"), 3}, {QStringLiteral("SubRubro"), 5},
                                              {QStringLiteral("Cuenta"), 4}};
    static const std::vector<Nivel> seis{{QStringLiteral("TITULO"), 1},      {QStringLiteral("CAPITULO"), 2},
                                         {QStringLiteral("SubCapitulo"), 3}, {QStringLiteral("Rubro"), 4},
                                         {QStringLiteral("SubRubro"), 5},    {QStringLiteral("Cuenta"), 6}};
    switch (d) {
    case Diseno::Subrubros: return subrubros;
    case Diseno::SeisNiveles: return seis;
    case Diseno::Estandar:
    case Diseno::Fabrica: break;
    }
    return estandar;
}

// Subrubros also answers 4, since its extra level took number 5 and left the account's number
// alone.
int NivelImputable(Diseno d) { return d == Diseno::SeisNiveles ? 6 : 4; }

QString TipCtaImputable(Diseno d) { return QStringLiteral("0%1").arg(NivelImputable(d)); }

QString NombreNivelBusqueda(Diseno d, int nivel) {
    if (d == Diseno::SeisNiveles) {
        static const char* const seis[] = {"TITULO", "CAPITULO", "SUBCAPITULO", "RUBRO", "SUBRUBRO", "CUENTA"};
        return nivel >= 1 && nivel <= 6 ? QString::fromLatin1(seis[nivel - 1]) : QString();
    }
    // Indexed by level number, so SUBRUBRO comes after CUENTA; only the Subrubros layout reaches
    // it.
    static const char* const estandar[] = {"TITULO", "CAPITULO", "RUBRO", "CUENTA", "SUBRUBRO"};
    const int ultimo = d == Diseno::Subrubros ? 5 : 4;
    return nivel >= 1 && nivel <= ultimo ? QString::fromLatin1(estandar[nivel - 1]) : QString();
}

QString NombreNivelImpresion(Diseno d, int nivel) {
    if (d == Diseno::SeisNiveles) {
        switch (nivel) {
        case 1: return QStringLiteral("TITULO");
        case 2: return QStringLiteral("CAPITULO");
        case 3: return QStringLiteral("SUBCAPITULO");
        case 4: return QStringLiteral("RUBRO");
        case 6: return QStringLiteral("CUENTA");
        default: return QStringLiteral("SUBRUBRO");
        }
    }
    // Unlike the search name, an unknown level isn't empty here: level 5 in the standard layout
    // prints SUBRUBRO.
    return nivel >= 1 && nivel <= 4 ? NombreNivelBusqueda(Diseno::Estandar, nivel) : QStringLiteral("SUBRUBRO");
}

QString SufijoNivel(int nivel) {
    // Uses the standard names whatever the layout: level 4 gives "-CUENTA", and levels 5 and 6
    // give no suffix.
    return nivel >= 1 && nivel <= 4 ? QLatin1Char('-') + NombreNivelBusqueda(Diseno::Estandar, nivel) : QString();
}

int NumeroNivel(const QString& tipCta) {
    bool ok = false;
    const int n = tipCta.trimmed().toInt(&ok);
    // Text that isn't a number gives 0, which is no level in any layout; "04" gives 4.
    return ok ? n : 0;
}

int Sangria(Diseno d, const QString& codigo) {
    // Por cada cantidad de ceros al final (de la mayor a la menor), los blancos que le tocan; sin
    // ceros, el último valor.
    struct Regla {
        int ceros;
        int blancos;
    };
    // Rules must go from most zeros to fewest because the first match wins: "11020000" fails at 8
    // and 6, matches at 4 and gets 6 blanks. Fabrica shares this table despite its 9 digits: a
    // title there ends in at least 7 zeros and still matches at 6.
    static const std::vector<Regla> cuatro{{8, 0}, {6, 4}, {4, 6}, {2, 8}, {0, 10}};
    static const std::vector<Regla> cinco{{10, 0}, {8, 4}, {6, 6}, {4, 8}, {2, 10}, {0, 12}};
    static const std::vector<Regla> seis{{12, 0}, {10, 4}, {8, 6}, {6, 8}, {4, 10}, {2, 12}, {0, 14}};
    const auto& reglas = d == Diseno::SeisNiveles ? seis : d == Diseno::Subrubros ? cinco : cuatro;
    const QString c = codigo.trimmed();
    for (const Regla& r : reglas)
        if (SoloCerosPlan(c.right(r.ceros))) return r.blancos;
    return reglas.back().blancos;
}

QList<qint64> CuentasZona(const QString& tipo, qint64 nroCta) {
    struct Zona {
        qint64 desde;
        qint64 hasta;
        QList<qint64> cuentas;
    };
    static const QList<qint64> notaCredito{372, 442, 402, 413, 1281};
    static const QList<qint64> otroComprobante{376, 446, 418, 419, 1281};
    static const std::vector<Zona> zonas{
        {19700, 20399, {366, 436, 396, 407, 1281}},      {20400, 21099, {365, 435, 395, 406, 1281, 651}},
        {21100, 21799, {367, 437, 397, 408, 1281}},      {21800, 23199, {371, 441, 401, 412, 1281}},
        {23200, 23499, {370, 440, 400, 411, 1281}},      {23500, 23899, {372, 442, 402, 413, 1281}},
        {23900, 23999, {368, 438, 398, 409, 1281}},      {24000, 24200, {647, 438, 398, 409, 1281}},
        {24500, 24999, {647, 1569, 1567, 1568, 1281}},   {25000, 25500, {374, 444, 404, 415, 1281}},
        {25501, 25999, {646, 655, 652, 653, 1281}},      {26000, 26999, {373, 443, 403, 414, 1281}},
        {27000, 28000, {372, 442, 402, 413, 1281}},      {99512, 99512, {372, 442, 402, 413, 1281}},
    };
    // These three ids are returned for any number, even one outside every range, such as 24300.
    QList<qint64> ids{1149, 1429, 1430};
    // Checked before the zones, so a new zone inside these ranges would have no effect until they
    // are narrowed too. Only here does `tipo` matter: "NC", in any case and with blanks around it,
    // selects the credit note list.
    const bool general = (nroCta >= 1 && nroCta <= 19699) || (nroCta >= 28001 && nroCta <= 99511) ||
                         (nroCta >= 99513 && nroCta <= 2000000);
    if (general) {
        ids << (tipo.trimmed().compare(QLatin1String("NC"), Qt::CaseInsensitive) == 0 ? notaCredito : otroComprobante);
        return ids;
    }
    for (const Zona& z : zonas)
        if (nroCta >= z.desde && nroCta <= z.hasta) {
            // Zones don't overlap, so the first hit is the only one. For 20500 the result is the
            // three common ids followed by 365, 435, 395, 406, 1281 and 651.
            ids << z.cuentas;
            break;
        }
    return ids;
}

} // namespace basPlanCuentas
