// La conciliación de las cuentas corrientes con el diario: por cuenta contable de categoría (el
// resumen por día, por asiento o del mes, 166, y los saldos a un día, 167), los renglones de cuenta
// corriente de una sección, un asiento, unas planillas o un usuario (152), su detalle por cuenta, las
// cobranzas de una zona y el subdiario (155). Nada se escribe.
//
// Cada lado se lee una sola vez agrupado (la cuenta corriente por día o asiento y cuenta, el diario
// por día o asiento y cuenta) y se une en el programa por su clave: nunca una suma del diario
// repetida por grupo. Las lecturas corren con la ventana de progreso; un corte no imprime nada.
#include "accounts/clsCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basConciliacion.h"
#include "ledger/basLibros.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

using namespace basConexiones;
using basLibros::Sql;
using basLecturasCtaCte::CampoEnMemoriaConEscala;

// Enters the reconciliation routines in the table of basConciliacion, so that a Pedido reaches
// this class through a lambda and not through a direct call. Each lambda builds a temporary
// clsCtaCte, so nothing is kept from one request to the next. From there the paths are alike: the
// settings are read, the rows are gathered under the progress window, an empty result gives the
// no-records notice, and the rest goes to basLibros::VistaSiempre with its headings. The option
// names grouped first are declared to be one and the same option, so the Opcion calls below can
// ask for a single name of each group.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("InstFiltroUsuarioCaja"), QStringLiteral("optUserReconciliation"),
                           QStringLiteral("OpcionConciliacionIVAPorUsuario"), QStringLiteral("ConciliacionPorUsuario")});
    Opciones::MismaOpcion({QStringLiteral("InstDiarioPorPlanilla"), QStringLiteral("optSheetReconciliation"),
                           QStringLiteral("OpcionConciliacionIVAPorPlanilla")});
    basConciliacion::Rutinas().Registrar(basConciliacion::ConciliacionCtaCte, [](const basConciliacion::Pedido& p) {
        // p.seccion travels as lngNroASiento, a number from which the section is taken later by
        // its first two digits, while p.asiento is the single entry, with 0 for none. The sheets
        // come as one value and are turned into a list here.
        clsCtaCte().GetConciliacion(p.desde, p.hasta, p.seccion, p.asiento, p.nombreSeccion, p.usuario,
                                    basLibros::LeerPlanillas(p.planillas));
    });
    basConciliacion::Rutinas().Registrar(basConciliacion::ResumenGeneral, [](const basConciliacion::Pedido& p) {
        // p.desde is not passed on: the summary works out its own start, the first day of the
        // month of p.hasta.
        clsCtaCte().getResumenGeneral(p.hasta, p.seccion, p.asiento, p.nombreSeccion, p.porFecha, p.porAsiento, p.cuentaCategoria);
    });
    basConciliacion::Rutinas().Registrar(basConciliacion::ResumenGeneralGlobal, [](const basConciliacion::Pedido& p) {
        // Of these arguments the global routine uses just p.hasta; the others fill parameters it
        // leaves unnamed.
        clsCtaCte().getResumenGeneralGlobal(p.hasta, p.seccion, p.asiento, p.nombreSeccion);
    });
}

namespace {

constexpr int ReporteResumenGeneral = 166;
constexpr int ReporteResumenGlobal = 167;
constexpr int ReporteConciliacion = 152;
constexpr int ReporteSubDiario = 155;

// Partes del padrón cuyos renglones del diario pueden quedar solos (las demás son cuentas de otra
// clase aunque tengan categoría).
constexpr qint64 CuentasConDiarioSolo = 10000;
// El comprobante de la cuenta corriente que factura una zona (el total del promotor).
constexpr int TipoFacturaPromotorConcilia = 10;

// Secciones cuyas filas se ubican en el tiempo por su fecha de carga (optLoadDateSections), la de
// los listados y la del detalle por cuenta (sin la 67), y las de la regla de todas las secciones.
const QList<qint64> SeccionesPorCarga = {50, 60, 70, 63, 64, 74, 65, 91, 68, 67};
// For section 67 the listing places rows by FCarga and this detail places them by Fecha, so the
// two lists cannot be merged without changing one of the results.
const QList<qint64> SeccionesPorCargaDetalle = {50, 60, 70, 63, 64, 74, 65, 91, 68};
// Used when no section is chosen: each row is then tested by its own entry number, and the rows of
// these sections are dated by FCarga while the rest are dated by Fecha.
const QList<qint64> SeccionesPorCargaTodas = {50, 60, 70, 63, 64};

QString TextoFechaConciliacion(const QDate& d) { return Formato::Fecha(d); }

// La sección de un número elegido: sus dos primeras cifras.
qint64 SeccionConciliacion(qint64 numero) { return numero == 0 ? 0 : basLibros::SeccionDe(numero); }

// "NroAsiento / 1000000 IN (50, 60, ...)": la sección de la fila en una lista.
QString SeccionEnLista(const QString& columna, const QList<qint64>& secciones) {
    // The division is between integers, so entry 50000123 gives 50. The numbers are written into
    // the text instead of being bound, which lets PeriodoCtaCte repeat the condition twice in a
    // sentence without adding values to its list.
    QStringList l;
    for (qint64 s : secciones) l << QString::number(s);
    return QStringLiteral("(%1 / 1000000) IN (%2)").arg(columna, l.join(QStringLiteral(", ")));
}

// Día de una lectura agrupada por SoloFecha (fecha y hora en PostgreSQL, texto en SQLite).
QDate DiaLeido(const QVariant& v) {
    // A null gives an invalid QDate. From text just the first ten characters count: "2024-03-05
    // 10:20:00" is read as 5 March 2024, and the hour is dropped.
    if (v.isNull()) return QDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Keeps "no diary lines" apart from "diary lines that add up to zero": an empty optional becomes a
// null field, and a zero amount stays a zero.
QVariant ImporteONulo(const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); }

// ---- resumen por cuenta de categoría (166) y saldos (167)

enum class ModoResumen { PorDia, PorAsiento, Mensual };

// Lo que la conciliación lee de la instalación y de los parámetros, en el hilo de las ventanas;
// la lectura (en el hilo de la ventana de progreso) solo consulta.
struct AjustesResumen {
    QDate desde, hasta;           // el mes hasta el día pedido
    qint64 seccion = 0;           // 0 = todas
    // One chosen entry, 0 for none. When it is set it replaces both the section filter and the
    // period filter on the current account side.
    qint64 unAsiento = 0;
    qint64 cuenta = 0;            // cuenta de la categoría; 0 = todas
    // Decides the grouping key, the extra column of the result, and whether matching groups are
    // left out.
    ModoResumen modo = ModoResumen::Mensual;
    // Cannot be true together with reglaTodas: this one needs a chosen section and the other needs
    // none.
    bool porCarga = false;        // la fila se ubica por FCarga (sección elegida de fecha de carga)
    bool reglaTodas = false;      // todas las secciones con optLoadDateSections (por día y por asiento)
    bool servicios = false;       // optServiceAccountReconciliation (solo el resumen mensual)
    QDate cierre;                 // FCierreBalance
};

// Turns the request and the installation options into one value that the readers below take as
// constant. It must run before the progress window opens, since the readers that run inside it
// consult no options.
AjustesResumen LeerAjustesResumen(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, bool blnFecha, bool blnAsiento,
                                  qint64 cuentacontableid) {
    AjustesResumen a;
    a.hasta = dtehasta;
    // The period starts on day 1 of the month asked for: with 15/03/2024 as the end, the range is
    // 01/03/2024 to 15/03/2024.
    a.desde = QDate(dtehasta.year(), dtehasta.month(), 1);
    a.seccion = SeccionConciliacion(lngNroASiento);
    a.unAsiento = UnAsiento;
    a.cuenta = cuentacontableid;
    // blnFecha wins if both flags are set; with neither, the summary is monthly.
    a.modo = blnFecha ? ModoResumen::PorDia : blnAsiento ? ModoResumen::PorAsiento : ModoResumen::Mensual;
    const bool porCargaInst = Opcion(QStringLiteral("optLoadDateSections"));
    a.porCarga = porCargaInst && a.seccion != 0 && SeccionesPorCarga.contains(a.seccion);
    // Needs no section, no single entry and a detailed mode. The monthly summary of all sections
    // therefore dates its rows by Fecha even with the option on.
    a.reglaTodas = porCargaInst && a.seccion == 0 && a.unAsiento == 0 && a.modo != ModoResumen::Mensual;
    // Restricted to the monthly mode, so LeerSoloDiario, which goes by the category account, never
    // runs together with the service accounts.
    a.servicios = Opcion(QStringLiteral("optServiceAccountReconciliation")) && a.modo == ModoResumen::Mensual;
    a.cierre = basLibros::Cierre();
    return a;
}

// The period filter and the day key both take their column from here. If they used different
// columns, a row could be let in by one date and grouped under another.
QString TiempoFila(const AjustesResumen& a) { return a.porCarga ? QStringLiteral("c.FCarga") : QStringLiteral("c.Fecha"); }

// El filtro de asientos sobre una columna de número de asiento: un asiento, la sección o nada.
Sql FiltroAsientos(const QString& columna, qint64 unAsiento, qint64 seccion) {
    // The single entry is tested first, so a section sent along with it has no effect. The text
    // starts with " AND", so the caller must already have a WHERE condition in place.
    if (unAsiento != 0) return Sql{QStringLiteral(" AND %1 = ?").arg(columna), {unAsiento}};
    if (seccion != 0) {
        const basLibros::Rango r = basLibros::RangoSeccion(seccion);
        // BETWEEN includes both ends of the section's range.
        return Sql{QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(columna), {r.desde, r.hasta}};
    }
    // With neither an entry nor a section the piece is empty and adds no condition, which means
    // all sections.
    return {};
}

// Las filas de cuenta corriente del período (sin un asiento elegido), con la regla de todas las
// secciones de optLoadDateSections donde corresponde.
Sql PeriodoCtaCte(const AjustesResumen& a, bool conReglaTodas) {
    // With a chosen entry its rows are taken whatever their date, so no period is added.
    if (a.unAsiento != 0) return {};
    // The end is the following day, compared with "<", so rows carrying an hour on the last day
    // are still included: for 15/03 the limit is 16/03 at 00:00.
    const QDate fin = a.hasta.addDays(1);
    if (conReglaTodas && a.reglaTodas) {
        const QString lista = SeccionEnLista(QStringLiteral("c.NroAsiento"), SeccionesPorCargaTodas);
        // The section list appears twice, once negated, so a row falls under exactly one of the
        // two date columns when its section is known. A row of section 50 loaded in March but
        // dated in February enters the March summary; one of section 40 with the same dates does
        // not. The four values follow the order of the question marks.
        return Sql{QStringLiteral(" AND ((c.Fecha >= ? AND c.Fecha < ? AND NOT %1) OR (c.FCarga >= ? AND c.FCarga < ? AND %1))").arg(lista),
                   {a.desde, fin, a.desde, fin}};
    }
    const QString t = TiempoFila(a);
    // The same column bounds the range at both ends, and a chosen section listed in
    // SeccionesPorCarga makes that column FCarga.
    return Sql{QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(t), {a.desde, fin}};
}

// Clave de agrupación de la cuenta corriente: el día (la hora de la fila) o el asiento.
QString ClaveCtaCte(const AjustesResumen& a) {
    // Under the rule of all sections porCarga is false, so a row let in by its FCarga is still
    // grouped under the day of its Fecha. Its key can then lie outside the month.
    return a.modo == ModoResumen::PorDia ? SoloFecha(TiempoFila(a)) : QStringLiteral("c.NroAsiento");
}
// Must give the same kind of key as ClaveCtaCte in each mode, because the two sides are joined by
// comparing these values. The diary is dated by its own Fecha in all cases.
QString ClaveDiario(const AjustesResumen& a) {
    return a.modo == ModoResumen::PorDia ? SoloFecha(QStringLiteral("a.Fecha")) : QStringLiteral("a.NroAsiento");
}
// Brings both kinds of key to one integer, so a single map serves both modes. A day becomes its
// Julian number, 01/01/2024 being 2460311, which sorts by date and is turned back with
// fromJulianDay in ArmarResumen.
qint64 ClaveLeida(const AjustesResumen& a, const QVariant& v) {
    return a.modo == ModoResumen::PorDia ? DiaLeido(v).toJulianDay() : v.toLongLong();
}

// One printed row: debe and haber come from the current account, debeCon and haberCon from the
// diary. The last two stay empty until a diary line is found, and that is how the report tells a
// missing entry from a zero one.
struct GrupoResumen {
    QString codigo, cuenta;
    Importe debe, haber;
    std::optional<Importe> debeCon, haberCon;
};
// (clave de día o asiento, cuenta contable) -> grupo; ordenado después por clave y código.
using GruposResumen = std::map<std::pair<qint64, qint64>, GrupoResumen>;

// El lado de la cuenta corriente: por clave (si hay) y cuenta. `consulta` recibe la lectura.
void LeerLadoCtaCte(const AjustesResumen& a, GruposResumen& grupos, Sql* consulta) {
    // In the monthly summary there is no key: the rows are added up by account alone and every
    // group gets key 0.
    const bool conClave = a.modo != ModoResumen::Mensual;
    const QString clave = conClave ? ClaveCtaCte(a) : QStringLiteral("0");
    // The account filter further down must name the table that is really joined, sv with services
    // and cat without them, so both choices hang on a.servicios.
    const QString cuenta = a.servicios ? QStringLiteral("sv.CuentaContableId") : QStringLiteral("cat.CuentaContableId");
    Sql s;
    // DH 1 is a debit and DH 0 a credit; a row with another value would add nothing to either
    // column.
    s(QStringLiteral("SELECT %1 AS Clave, pc.CuentaContableId AS Cuenta, pc.Codigo AS Codigo, pc.Nombre AS Nombre, "
                     "SUM(CASE WHEN c.DH = 1 THEN c.Importe ELSE 0 END) AS Debe, SUM(CASE WHEN c.DH = 0 THEN c.Importe ELSE 0 END) AS Haber "
                     "FROM CtaCte c ")
          .arg(clave));
    // With services the account comes from the service of the receipt type, otherwise from the
    // client's category. The joins are inner ones: a row whose type has no service, or whose
    // client has no category with an account, does not enter the summary.
    if (a.servicios)
        s(QStringLiteral("JOIN TiposComprobantes t ON t.TipoComprobanteId = c.TipoComprobanteId "
                         "JOIN SV_Servicios sv ON sv.ServicioId = t.ServicioId "
                         "JOIN PlanCuentas pc ON pc.CuentaContableId = sv.CuentaContableId WHERE 1 = 1"));
    else
        s(QStringLiteral("JOIN Clientes cl ON cl.ClienteId = c.ClienteId JOIN Categorias cat ON cat.CategoriaId = cl.CategoriaId "
                         "JOIN PlanCuentas pc ON pc.CuentaContableId = cat.CuentaContableId WHERE 1 = 1"));
    // These pieces begin with " AND", which is why both variants above end in WHERE 1 = 1.
    s(FiltroAsientos(QStringLiteral("c.NroAsiento"), a.unAsiento, a.seccion));
    s(PeriodoCtaCte(a, true));
    if (a.cuenta != 0) s(QStringLiteral(" AND %1 = ?").arg(cuenta), {a.cuenta});
    // The key goes into GROUP BY just when there is one. The constant 0 must stay out, because a
    // bare integer there is read as a column position and 0 is not a valid one.
    s(QStringLiteral(" GROUP BY %1pc.CuentaContableId, pc.Codigo, pc.Nombre").arg(conClave ? clave + QStringLiteral(", ") : QString()));
    // Hands back this query alone, with its values, before running it; the diary queries are not
    // reported.
    if (consulta) *consulta = s;
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) {
        const qint64 k = conClave ? ClaveLeida(a, rs.Valor(0)) : 0;
        // The index creates the group on first sight and finds it again afterwards, so amounts are
        // added to and not replaced.
        GrupoResumen& g = grupos[{k, rs.Valor(1).toLongLong()}];
        g.codigo = rs.Valor(2).toString();
        g.cuenta = rs.Valor(3).toString();
        g.debe += Importe::Desde(rs.Valor(4));
        g.haber += Importe::Desde(rs.Valor(5));
    }
}

// El lado del diario de los grupos de la cuenta corriente: una sola lectura agrupada por clave (o
// solo por cuenta con un asiento elegido y en el resumen mensual) y cuenta.
void LeerLadoDiario(const AjustesResumen& a, GruposResumen& grupos) {
    // With no groups there are no accounts to look for, and begin() below would have nothing to
    // point to.
    if (grupos.empty()) return;
    // With a single entry the diary is added up by account alone, since the condition on the entry
    // already narrows it. The lookup at the end must use the same test, or the keys would not
    // meet.
    const bool porClave = a.modo != ModoResumen::Mensual && a.unAsiento == 0;
    // Gathers the lowest and highest key and the distinct accounts of the groups, which then limit
    // what is read from the diary.
    qint64 menor = grupos.begin()->first.first, mayor = menor;
    QSet<qint64> cuentas;
    for (const auto& [k, g] : grupos) {
        menor = std::min(menor, k.first);
        mayor = std::max(mayor, k.first);
        cuentas.insert(k.second);
    }
    const QString clave = porClave ? ClaveDiario(a) : QStringLiteral("0");
    // Restricts the reading to accounts that already have a group. Diary movements without a
    // current account counterpart are the job of LeerSoloDiario.
    const basListaIds::Condicion enCuentas = basListaIds::En(QStringLiteral("a.CuentaContableId"), QList<qint64>(cuentas.begin(), cuentas.end()));
    Sql s;
    s(QStringLiteral("SELECT %1 AS Clave, a.CuentaContableId, SUM(a.Debe), SUM(a.Haber) FROM Asientos a WHERE ").arg(clave));
    s(enCuentas.sql, enCuentas.valores);
    if (a.unAsiento != 0) {
        // No date condition here, as on the current account side with a chosen entry.
        s(QStringLiteral(" AND a.NroAsiento = ?"), {a.unAsiento});
    } else if (a.modo == ModoResumen::PorDia) {
        // Los días de los grupos (con la regla de todas las secciones pueden salir del mes).
        s(QStringLiteral(" AND a.Fecha >= ? AND a.Fecha < ?"), {QDate::fromJulianDay(menor), QDate::fromJulianDay(mayor).addDays(1)});
        // The entry is passed as 0 because the first branch has already dealt with a chosen one;
        // just the section can apply here.
        s(FiltroAsientos(QStringLiteral("a.NroAsiento"), 0, a.seccion));
    } else if (a.modo == ModoResumen::PorAsiento) {
        // Reads the whole stretch between the lowest and highest entry instead of a list of them.
        // Entries in between that have no group are read but never looked up. The lower date limit
        // is the day after the balance close, and there is no month limit, so an entry whose diary
        // date falls outside the month still finds its amounts.
        s(QStringLiteral(" AND a.NroAsiento BETWEEN ? AND ? AND a.Fecha >= ?"), {menor, mayor, a.cierre.addDays(1)});
    } else {
        s(FiltroAsientos(QStringLiteral("a.NroAsiento"), 0, a.seccion));
        // The monthly diary is bounded by its own Fecha, even when the current account rows were
        // chosen by FCarga.
        s(QStringLiteral(" AND a.Fecha >= ? AND a.Fecha < ?"), {a.desde, a.hasta.addDays(1)});
    }
    // The key is grouped under the same test that selected it, so the constant 0 never reaches
    // GROUP BY.
    s(QStringLiteral(" GROUP BY %1a.CuentaContableId").arg(porClave ? clave + QStringLiteral(", ") : QString()));
    QHash<QPair<qint64, qint64>, std::pair<Importe, Importe>> diario;
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) {
        const qint64 k = porClave ? ClaveLeida(a, rs.Valor(0)) : 0;
        auto& d = diario[{k, rs.Valor(1).toLongLong()}];
        d.first += Importe::Desde(rs.Valor(2));
        d.second += Importe::Desde(rs.Valor(3));
    }
    // Goes through the groups and not through the diary, so no new group is born here. One without
    // diary lines keeps its two optionals empty: it prints blanks and its difference is its full
    // amount.
    for (auto& [k, g] : grupos) {
        const auto it = diario.constFind({porClave ? k.first : 0, k.second});
        if (it == diario.constEnd()) continue;
        g.debeCon = it->first;
        g.haberCon = it->second;
    }
}

// Los renglones del diario de partes (cuenta menor que 10000) cuyo día o asiento no es el de
// ninguna fila de cuenta corriente del filtro: por clave y cuenta de la categoría de la parte.
void LeerSoloDiario(const AjustesResumen& a, GruposResumen& grupos) {
    // Las claves de todas las filas de cuenta corriente del filtro (cualquier parte, cualquier cuenta).
    QSet<qint64> conCtaCte;
    {
        Sql s;
        // No join with clients or accounts and no filter by a.cuenta: a day or entry counts as
        // present if any row has it. With the account filter applied here, entries present under
        // another account would show up as diary only.
        s(QStringLiteral("SELECT DISTINCT %1 FROM CtaCte c WHERE 1 = 1").arg(ClaveCtaCte(a)));
        s(FiltroAsientos(QStringLiteral("c.NroAsiento"), a.unAsiento, a.seccion));
        // The same period rule as LeerLadoCtaCte, so the keys collected here include those of the
        // groups already read.
        s(PeriodoCtaCte(a, true));
        for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) conCtaCte.insert(ClaveLeida(a, rs.Valor(0)));
    }
    const QString clave = ClaveDiario(a);
    Sql s;
    // The lines are shown under the account of the client's category, not under the account
    // written on the diary line itself. The inner joins leave out lines without a client or whose
    // client has no category with an account.
    s(QStringLiteral("SELECT %1 AS Clave, pc.CuentaContableId, pc.Codigo, pc.Nombre, SUM(a.Debe), SUM(a.Haber) FROM Asientos a "
                     "JOIN Clientes cl ON cl.ClienteId = a.ClienteId JOIN Categorias cat ON cat.CategoriaId = cl.CategoriaId "
                     "JOIN PlanCuentas pc ON pc.CuentaContableId = cat.CuentaContableId WHERE cl.NroCtaCte < ?")
          .arg(clave),
      {CuentasConDiarioSolo});
    s(FiltroAsientos(QStringLiteral("a.NroAsiento"), a.unAsiento, a.seccion));
    // The diary is dated by Fecha within the month, while the keys compared with it may come from
    // rows placed by FCarga.
    if (a.unAsiento == 0) s(QStringLiteral(" AND a.Fecha >= ? AND a.Fecha < ?"), {a.desde, a.hasta.addDays(1)});
    if (a.cuenta != 0) s(QStringLiteral(" AND cat.CuentaContableId = ?"), {a.cuenta});
    s(QStringLiteral(" GROUP BY %1, pc.CuentaContableId, pc.Codigo, pc.Nombre").arg(clave));
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) {
        const qint64 k = ClaveLeida(a, rs.Valor(0));
        // One current account row with this key is enough to discard the line, whatever its
        // account or amount. Differences inside a shared key are already shown by the groups of
        // LeerLadoDiario.
        if (conCtaCte.contains(k)) continue;
        // Un grupo propio aunque la cuenta corriente tenga la misma clave en otra cuenta: no la tiene.
        GrupoResumen& g = grupos[{k, rs.Valor(1).toLongLong()}];
        g.codigo = rs.Valor(2).toString();
        g.cuenta = rs.Valor(3).toString();
        // debe and haber stay at zero in these groups, so ArmarResumen gives a negative
        // difference: a diary debit of 800 prints DifDebe -800. value_or starts the sum from zero,
        // because the optional is empty in a new group.
        g.debeCon = g.debeCon.value_or(Importe()) + Importe::Desde(rs.Valor(4));
        g.haberCon = g.haberCon.value_or(Importe()) + Importe::Desde(rs.Valor(5));
    }
}

// Turns the groups into the in-memory rows of the report. The columns vary with the mode: the day,
// the entry or neither comes between the account and the amounts. Two results without differences
// are kept apart: no groups at all gives no rows, and groups that all match give one notice row.
Recordset ArmarResumen(const AjustesResumen& a, const GruposResumen& grupos) {
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Codigo"), Ado::adVarChar, 20));
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Cuenta"), Ado::adVarChar, 100));
    if (a.modo == ModoResumen::PorDia) r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("fecha"), Ado::adDate));
    if (a.modo == ModoResumen::PorAsiento) r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("nroasiento"), Ado::adBigInt));
    for (const char* n : {"Debe", "Haber", "Debecon", "Habercon", "DifDebe", "DifHaber"})
        r.AgregarCampo(CampoEnMemoriaConEscala(QString::fromLatin1(n), Ado::adCurrency));
    // The columns exist but there are no rows, and that is what makes getResumenGeneral show the
    // no-records notice.
    if (grupos.empty()) return r;

    // The map is ordered by account id, and the report needs the code. The pointers refer to
    // elements of grupos, which outlives this vector and does not change meanwhile.
    std::vector<std::pair<std::pair<qint64, QString>, const GrupoResumen*>> orden;
    orden.reserve(grupos.size());
    for (const auto& [k, g] : grupos) orden.push_back({{k.first, g.codigo}, &g});
    // Compares key and code; the stable sort leaves equal pairs in the order of the map, that is,
    // by account id.
    std::stable_sort(orden.begin(), orden.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [k, g] : orden) {
        // Current account minus diary, with a missing diary counted as zero: 1500 against 1200
        // gives 300, and 1500 against nothing gives 1500.
        const Importe difDebe = g->debe - g->debeCon.value_or(Importe());
        const Importe difHaber = g->haber - g->haberCon.value_or(Importe());
        // The detailed modes list differences alone, and both columns must match for a group to be
        // left out. The monthly summary keeps every account, balanced or not.
        if (a.modo != ModoResumen::Mensual && difDebe.EsCero() && difHaber.EsCero()) continue;
        r.AddNew();
        r.Fields(QStringLiteral("Codigo")).SetValue(g->codigo);
        r.Fields(QStringLiteral("Cuenta")).SetValue(g->cuenta);
        if (a.modo == ModoResumen::PorDia) r.Fields(QStringLiteral("fecha")).SetValue(QDate::fromJulianDay(k.first));
        if (a.modo == ModoResumen::PorAsiento) r.Fields(QStringLiteral("nroasiento")).SetValue(k.first);
        r.Fields(QStringLiteral("Debe")).SetValue(QVariant::fromValue(g->debe));
        r.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(g->haber));
        r.Fields(QStringLiteral("Debecon")).SetValue(ImporteONulo(g->debeCon));
        r.Fields(QStringLiteral("Habercon")).SetValue(ImporteONulo(g->haberCon));
        r.Fields(QStringLiteral("DifDebe")).SetValue(QVariant::fromValue(difDebe));
        r.Fields(QStringLiteral("DifHaber")).SetValue(QVariant::fromValue(difHaber));
    }
    // Reached when there were groups and all of them matched, which can happen just in the
    // detailed modes. The filler row keeps the caller from taking a balanced month for a month
    // without movements.
    if (r.RecordCount() == 0) {
        r.AddNew();
        r.Fields(QStringLiteral("Codigo")).SetValue(QStringLiteral("00000000"));
        r.Fields(QStringLiteral("Cuenta")).SetValue(QStringLiteral("SIN DIFERENCIAS"));
    }
    // The rows were added one after another, so the cursor has to go back to the start before the
    // report walks them.
    r.MoveFirst();
    return r;
}

// The order of the three steps matters. The diary reading takes its accounts and key range from
// the current account groups, so these come first. The diary-only groups go last: added earlier,
// they would widen that range and could have their amounts overwritten by LeerLadoDiario. The
// monthly summary has no day or entry to miss, so it skips that last step.
Recordset LeerResumenGeneral(const AjustesResumen& a, Sql* consulta = nullptr) {
    GruposResumen grupos;
    LeerLadoCtaCte(a, grupos, consulta);
    LeerLadoDiario(a, grupos);
    if (a.modo != ModoResumen::Mensual) LeerSoloDiario(a, grupos);
    return ArmarResumen(a, grupos);
}

// Gives, for each category account, the balance of the current accounts beside the balance of the
// diary, both from the first movement up to the end of the given day. The accounts come from the
// current account side, so one with a diary balance alone does not appear.
Recordset LeerResumenGlobal(const QDate& hasta) {
    const QDate fin = hasta.addDays(1);
    struct Saldo {
        QString codigo, cuenta;
        Importe saldo;
    };
    std::map<qint64, Saldo> cuentas;
    {
        // Debits add and credits subtract: debits of 1000 and credits of 400 leave 600. There is
        // no lower date, since a balance carries all that came before.
        Recordset rs = GetRs(QStringLiteral("SELECT pc.CuentaContableId, pc.Codigo, pc.Nombre, "
                                            "SUM(CASE WHEN c.DH = 1 THEN c.Importe WHEN c.DH = 0 THEN -c.Importe ELSE 0 END) "
                                            "FROM CtaCte c JOIN Clientes cl ON cl.ClienteId = c.ClienteId "
                                            "JOIN Categorias cat ON cat.CategoriaId = cl.CategoriaId "
                                            "JOIN PlanCuentas pc ON pc.CuentaContableId = cat.CuentaContableId "
                                            "WHERE c.Fecha < ? GROUP BY pc.CuentaContableId, pc.Codigo, pc.Nombre"),
                             {fin});
        for (; !rs.Eof(); rs.MoveNext())
            cuentas[rs.Valor(0).toLongLong()] = {rs.Valor(1).toString(), rs.Valor(2).toString(), Importe::Desde(rs.Valor(3))};
    }
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Codigo"), Ado::adVarChar, 20));
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Cuenta"), Ado::adVarChar, 100));
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Saldo"), Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("SaldoCon"), Ado::adCurrency));
    // Leaves before the diary is read, because there would be no account to ask for.
    if (cuentas.empty()) return r;
    QList<qint64> ids;
    for (const auto& [id, s] : cuentas) ids << id;
    const basListaIds::Condicion en = basListaIds::En(QStringLiteral("a.CuentaContableId"), ids);
    QHash<qint64, Importe> contable;
    Sql s;
    // The COALESCE on each column is needed because a null in Debe or Haber would make the whole
    // subtraction null, and SUM would skip that line.
    s(QStringLiteral("SELECT a.CuentaContableId, SUM(COALESCE(a.Debe, 0) - COALESCE(a.Haber, 0)) FROM Asientos a WHERE "));
    s(en.sql, en.valores)(QStringLiteral(" AND a.Fecha < ? GROUP BY a.CuentaContableId"), {fin});
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) contable[rs.Valor(0).toLongLong()] = Importe::Desde(rs.Valor(1));

    // Sorted by code and, for equal codes, by id; the map itself runs by id.
    std::vector<std::pair<QString, qint64>> orden;
    for (const auto& [id, c] : cuentas) orden.push_back({c.codigo, id});
    std::stable_sort(orden.begin(), orden.end());
    for (const auto& [codigo, id] : orden) {
        const Saldo& c = cuentas.at(id);
        r.AddNew();
        r.Fields(0).SetValue(c.codigo);
        r.Fields(1).SetValue(c.cuenta);
        r.Fields(2).SetValue(QVariant::fromValue(c.saldo));
        // An account without diary lines gets a default amount here, where the summary by category
        // leaves the field null.
        r.Fields(3).SetValue(QVariant::fromValue(contable.value(id)));
    }
    r.MoveFirst();
    return r;
}

// Corre una lectura con la ventana de progreso; false si el usuario canceló.
bool LeerConProgreso(const QString& titulo, Recordset& filas, const std::function<Recordset()>& lectura) {
    // The rows come back through the reference and the outcome through the return value. Callers
    // must test the latter first, since after a cancellation filas is not a result to print.
    return Progreso::Correr(titulo, [&](Progreso& p) {
        p.Texto(QStringLiteral("Leyendo movimientos..."));
        filas = p.Leer(lectura);
    });
}

// ---- listado de renglones (152)

struct AjustesListado {
    // For a chosen entry these dates are just printed; for sheets or a section they also limit the
    // rows.
    QDate desde, hasta;
    qint64 seccion = 0;
    QList<qint64> asientos;       // la lista de asientos (un asiento o los de las planillas)
    bool conLista = false;        // hay lista (aunque las planillas no den ninguno)
    // Unlike a single entry, a list that comes from sheets is also cut to the period.
    bool porPlanillas = false;
    QString filtroAsiento;        // la lista como texto (con planillas)
    bool porCarga = false;
    bool ordenAsiento = false;
    bool porUsuario = false;
    int usuario = 0;
    // The lower date limit whenever there is a list of entries.
    QDate cierre;
};

// Las condiciones de los comprobantes de caja del usuario (los del período y la sección, o los de
// la lista desde el cierre).
Sql CondicionCajaUsuario(const AjustesListado& a) {
    Sql s;
    // Begins with " AND" because FilasDelUsuario adds it after a WHERE, once in each half of its
    // UNION.
    s(QStringLiteral(" AND m.UsuarioId = ?"), {a.usuario});
    if (a.conLista) {
        // Expects a list with entries in it: FilasConciliacion has already returned when the list
        // is empty.
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("m.AsientoId"), a.asientos);
        s(QStringLiteral(" AND "))(en.sql, en.valores)(QStringLiteral(" AND m.Fecha >= ?"), {a.cierre});
    } else {
        const basLibros::Rango r = basLibros::RangoSeccion(a.seccion);
        s(QStringLiteral(" AND m.Fecha >= ? AND m.Fecha < ? AND m.AsientoId BETWEEN ? AND ?"),
          {a.desde, a.hasta.addDays(1), r.desde, r.hasta});
    }
    return s;
}

// Las filas de cuenta corriente de los comprobantes de caja del usuario: recibos y órdenes de pago
// por su comprobante, y las de los comprobantes de IVA grabados con una minuta suya.
QList<qint64> FilasDelUsuario(const AjustesListado& a) {
    // Built once and added to both halves of the UNION. Each addition brings its own copy of the
    // values, so the question marks and the values stay in step.
    const Sql caja = CondicionCajaUsuario(a);
    Sql s;
    // There is no direct key in this join: type, prefix, number and client together identify the
    // receipt. The number alone could repeat across types or prefixes.
    s(QStringLiteral("SELECT c.CtaCteId FROM CtaCte c JOIN MovCaja m ON m.TipoComprobanteId = c.TipoComprobanteId AND m.Prefijo = c.Prefijo "
                     "AND m.Nro = c.Nro AND m.ClienteId = c.ClienteId WHERE c.TipoComprobanteId IN (1, 2)"));
    s(caja);
    // The second half goes through IVA, whose MovCajaId points to the type 3 cash movement. UNION,
    // and not UNION ALL, drops a row that both halves find.
    s(QStringLiteral(" UNION SELECT c.CtaCteId FROM CtaCte c JOIN IVA i ON i.TipoComprobanteId = c.TipoComprobanteId AND i.Prefijo = c.Prefijo "
                     "AND i.Nro = c.Nro AND i.ClienteId = c.ClienteId JOIN MovCaja m ON m.MovCajaId = i.MovCajaId WHERE m.TipoComprobanteId = 3"));
    s(caja);
    QList<qint64> ids;
    for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) ids << rs.Valor(0).toLongLong();
    // The UNION promises no order; sorting makes the id list, and the filter text built from it,
    // come out the same for the same rows.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// {12, 15} gives "12,15", and an empty list gives an empty text.
QString TextoIds(const QList<qint64>& ids) {
    QStringList l;
    for (qint64 id : ids) l << QString::number(id);
    return l.join(QLatin1Char(','));
}

// "FACTURA 0001-00000045": el nombre del tipo (o el detalle) y el número del comprobante.
QString ComprobanteListado() {
    // An empty type name is treated as a missing one, so it falls to the detail and then to an
    // empty text. Without the COALESCE calls a single null would make the whole concatenation
    // null.
    return QStringLiteral("RTRIM(COALESCE(NULLIF(t.Nombre, ''), c.Detalle, '')) || ' ' || %1 || '-' || %2")
        .arg(Relleno(QStringLiteral("COALESCE(c.Prefijo, 0)"), 4), Relleno(QStringLiteral("COALESCE(c.Nro, 0)"), 8));
}

// An empty usuarioIds means no filter by user and not "a user without rows"; the caller has to
// settle that second case before coming here.
Recordset LeerListado(const AjustesListado& a, const QList<qint64>& usuarioIds) {
    const QString fecha = a.porCarga ? QStringLiteral("c.FCarga") : QStringLiteral("c.Fecha");
    Sql s;
    // The first three values belong to question marks inside the SELECT list, so they must be
    // added before any condition. The casts give those parameters a definite text type, and the
    // filter and dates are repeated on each row.
    s(QStringLiteral("SELECT c.NroAsiento AS NroAsiento, cl.NroCtaCte AS NroCtaCte, cl.Nombre AS Cliente, %1 AS Comprobante, c.Fvto AS Fvto, "
                     "CASE WHEN c.DH = 1 THEN c.Importe ELSE 0 END AS Debe, CASE WHEN c.DH = 0 THEN c.Importe ELSE 0 END AS Haber, "
                     "c.NroAsiento AS NroAsiento1, c.Fecha AS Fecha, CAST(? AS VARCHAR(4000)) AS FiltroAsiento, "
                     "CAST(? AS VARCHAR(10)) AS dtedesde, CAST(? AS VARCHAR(10)) AS dtehasta "
                     "FROM CtaCte c JOIN Clientes cl ON cl.ClienteId = c.ClienteId "
                     "LEFT JOIN TiposComprobantes t ON t.TipoComprobanteId = c.TipoComprobanteId WHERE ")
          .arg(ComprobanteListado()),
      {a.filtroAsiento, TextoFechaConciliacion(a.desde), TextoFechaConciliacion(a.hasta)});
    if (a.conLista) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("c.NroAsiento"), a.asientos);
        // With a list the rows are limited by Fecha from the close onwards; the choice of FCarga
        // has no part in this branch.
        s(en.sql, en.valores)(QStringLiteral(" AND c.Fecha >= ?"), {a.cierre});
        if (a.porPlanillas) s(QStringLiteral(" AND c.Fecha >= ? AND c.Fecha < ?"), {a.desde, a.hasta.addDays(1)});
    } else {
        const basLibros::Rango r = basLibros::RangoSeccion(a.seccion);
        // Without a list the section's range and the period decide, and it is here that the load
        // date can take the place of Fecha.
        s(QStringLiteral("c.NroAsiento BETWEEN ? AND ? AND %1 >= ? AND %1 < ?").arg(fecha), {r.desde, r.hasta, a.desde, a.hasta.addDays(1)});
    }
    if (!usuarioIds.isEmpty()) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("c.CtaCteId"), usuarioIds);
        s(QStringLiteral(" AND "))(en.sql, en.valores);
    }
    // The 4 is the position of Comprobante in the SELECT list, so adding or moving a column before
    // it changes the order of the report. CtaCteId settles ties.
    s(a.ordenAsiento ? QStringLiteral(" ORDER BY c.NroAsiento, c.Fecha, c.CtaCteId") : QStringLiteral(" ORDER BY c.Fecha, 4, c.CtaCteId"));
    return GetRs(s.texto, s.valores);
}

} // namespace

// ---- resumen por cuenta de categoría y saldos

Recordset clsCtaCte::FilasResumenGeneral(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, bool blnFecha, bool blnAsiento,
                                         qint64 cuentacontableid) {
    try {
        Sql consulta;
        // Reads without a progress window and returns the rows to the caller, with the same result
        // as getResumenGeneral would print.
        Recordset r = LeerResumenGeneral(LeerAjustesResumen(dtehasta, lngNroASiento, UnAsiento, blnFecha, blnAsiento, cuentacontableid),
                                         &consulta);
        // The object keeps the current account query and its values, not the diary ones, and just
        // after the reading has succeeded.
        strSQL = consulta.texto;
        valoresSQL = consulta.valores;
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenGeneral"))
}

void clsCtaCte::getResumenGeneral(const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento, const QString& strSeccion, bool blnFecha,
                                  bool blnAsiento, qint64 cuentacontableid) {
    try {
        // Options and parameters are read here, before the window opens; the lambda then carries
        // its own copy of them.
        const AjustesResumen a = LeerAjustesResumen(dtehasta, lngNroASiento, UnAsiento, blnFecha, blnAsiento, cuentacontableid);
        Recordset filas;
        if (!LeerConProgreso(QStringLiteral("Conciliación de cuentas corrientes"), filas, [a] { return LeerResumenGeneral(a); })) return;
        // Means there were no movements on either side. A period in which everything matches
        // brings the "SIN DIFERENCIAS" row and goes on to the report.
        if (filas.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        // Names the extra column that ArmarResumen added for the mode, and is empty in the monthly
        // summary, which has none.
        const QString alta = a.modo == ModoResumen::PorDia       ? QStringLiteral("Fecha")
                             : a.modo == ModoResumen::PorAsiento ? QStringLiteral("Nroasiento")
                                                                 : QString();
        // The start is put together by hand, with the month unpadded and the year at four digits:
        // March 2024 prints as "01/3/2024".
        basLibros::VistaSiempre(ReporteResumenGeneral, std::move(filas),
                                {{QStringLiteral("alta"), alta},
                                 {QStringLiteral("FLDINICIO1"),
                                  QStringLiteral("01/%1/%2").arg(a.desde.month()).arg(a.desde.year(), 4, 10, QLatin1Char('0'))},
                                 {QStringLiteral("FLDFIN2"), TextoFechaConciliacion(dtehasta)},
                                 {QStringLiteral("FLDFECHA1"), TextoFechaConciliacion(Entorno::Ahora().date())},
                                 {QStringLiteral("FLDSeccion"), strSeccion}});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenGeneral"))
}

Recordset clsCtaCte::FilasResumenGeneralGlobal(const QDate& dtehasta) {
    try {
        return LeerResumenGlobal(dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenGeneral"))
}

// The entry, section and name parameters are unnamed because the balances cover all sections; the
// heading says "Todas" whatever was asked for.
void clsCtaCte::getResumenGeneralGlobal(const QDate& dtehasta, qint64, qint64, const QString&) {
    try {
        Recordset filas;
        if (!LeerConProgreso(QStringLiteral("Saldos de cuentas corrientes"), filas, [dtehasta] { return LeerResumenGlobal(dtehasta); }))
            return;
        if (filas.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        basLibros::VistaSiempre(ReporteResumenGlobal, std::move(filas),
                                {{QStringLiteral("FLDINICIO1"), QString()},
                                 {QStringLiteral("FLDFIN2"), TextoFechaConciliacion(dtehasta)},
                                 {QStringLiteral("FLDFECHA1"), TextoFechaConciliacion(Entorno::Ahora().date())},
                                 {QStringLiteral("FLDSeccion"), QStringLiteral("Todas")}});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getResumenGeneral"))
}

// ---- listado de renglones

clsCtaCte::Listado clsCtaCte::FilasConciliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento,
                                                int intUsuario, const QList<qint64>& lngNroPlanilla) {
    try {
        AjustesListado a;
        a.desde = dteDesde;
        a.hasta = dtehasta;
        a.seccion = SeccionConciliacion(lngNroASiento);
        a.cierre = basLibros::Cierre();
        a.ordenAsiento = Opcion(QStringLiteral("optReconciliationEntryOrder"));
        // No test for section 0 is needed, because the list does not contain it.
        a.porCarga = Opcion(QStringLiteral("optLoadDateSections")) && SeccionesPorCarga.contains(a.seccion);
        // Both the option and at least one sheet are required; otherwise the sheets are ignored
        // and the single entry or the section decides.
        a.porPlanillas = Opcion(QStringLiteral("optSheetReconciliation")) && !lngNroPlanilla.isEmpty();
        a.usuario = intUsuario;
        // The filter by user works through cash receipts, so it applies just when the chosen
        // section is the one of the cash entry prefix. In other sections the user is ignored and
        // all rows are listed.
        a.porUsuario = Opcion(QStringLiteral("optUserReconciliation")) && intUsuario != 0 &&
                       basLibros::SeccionDe(basLibros::NumeroParametro(QStringLiteral("CajaPrefijoAsiento"))) == a.seccion;
        Listado l;
        // Set before the early returns below, so the caller can ask for RecordCount and get 0 on
        // those paths.
        l.filas = Recordset::Nuevo();
        if (a.porPlanillas) {
            // Los asientos de las facturas de esas planillas con el prefijo de la sección.
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("planillaid_c"), lngNroPlanilla);
            const basLibros::Rango r = basLibros::RangoSeccion(a.seccion);
            Sql s;
            // Takes the entries of invoices of these five types, compared in lower case. An entry
            // shared by several invoices may come more than once, which does no harm in an IN
            // condition.
            s(QStringLiteral("SELECT asient_c FROM CabFac WHERE LOWER(tipooo_c) IN ('fc', 'nd', 'nc', 'ps', 'pe') AND "));
            s(en.sql, en.valores)(QStringLiteral(" AND asient_c BETWEEN ? AND ? ORDER BY asient_c"), {r.desde, r.hasta});
            for (Recordset rs = GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) a.asientos << rs.Valor(0).toLongLong();
            a.filtroAsiento = TextoIds(a.asientos);
            // Marked even if no entry was found. That is how the test below tells "sheets without
            // entries" from "no list", which would bring the whole section.
            a.conLista = true;
        } else if (UnAsiento != 0) {
            a.asientos = {UnAsiento};
            a.conLista = true;
        }
        // Copied before the early returns, so the caller receives it on every path; with a single
        // entry it is empty.
        l.filtroAsiento = a.filtroAsiento;
        if (a.conLista && a.asientos.isEmpty()) return l;   // planillas sin asientos de la sección: nada

        QList<qint64> ids;
        if (a.porUsuario) {
            // Uses the same list or the same section and period as the listing, so a must be
            // complete by now.
            ids = FilasDelUsuario(a);
            // Un usuario sin comprobantes que se correspondan no muestra nada (no las filas de todos).
            if (ids.isEmpty()) return l;
            // The same ids in two forms: as a filter text for the report heading and as a list for
            // a caller that needs the numbers.
            l.alta = QStringLiteral(" AND ctacte.ctacteId IN (%1)").arg(TextoIds(ids));
            l.usuario = ids;
        }
        l.filas = LeerListado(a, ids);
        return l;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetConciliacion"))
}

void clsCtaCte::GetConciliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento, qint64 UnAsiento,
                                const QString& strSeccion, int intUsuario, const QList<qint64>& lngNroPlanilla) {
    try {
        Listado l;
        // FilasConciliacion is called directly inside the window, not through p.Leer as in
        // LeerConProgreso, and it reads its options there together with the rows. p.Verificar
        // comes after l has been filled, and a false result leaves without printing.
        const bool completo = Progreso::Correr(QStringLiteral("Conciliación de cuentas corrientes"), [&](Progreso& p) {
            p.Texto(QStringLiteral("Leyendo movimientos..."));
            l = FilasConciliacion(dteDesde, dtehasta, lngNroASiento, UnAsiento, intUsuario, lngNroPlanilla);
            p.Verificar();
        });
        if (!completo) return;
        if (l.filas.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        // Just the rows are moved out of l, so l.alta can still be used in the headings of the
        // same call.
        basLibros::VistaSiempre(ReporteConciliacion, std::move(l.filas),
                                {{QStringLiteral("FLDINICIO1"), TextoFechaConciliacion(dteDesde)},
                                 {QStringLiteral("FLDFIN2"), TextoFechaConciliacion(dtehasta)},
                                 {QStringLiteral("FLDFECHA1"), TextoFechaConciliacion(Entorno::Ahora().date())},
                                 {QStringLiteral("FLDSeccion"), strSeccion},
                                 {QStringLiteral("alta"), l.alta}});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetConciliacion"))
}

Recordset clsCtaCte::GetDetalleConsiliacion(const QDate& dteDesde, const QDate& dtehasta, qint64 lngNroASiento,
                                            const QList<qint64>& lngFiltroAsiento, const QList<qint64>& strCtaCteId) {
    try {
        // The totals by account for the rows of the listing take the same kind of number: its
        // section comes from the first two digits.
        const qint64 seccion = SeccionConciliacion(lngNroASiento);
        const basLibros::Rango r = basLibros::RangoSeccion(seccion);
        const QDate cierre = basLibros::Cierre();
        const QDate fin = dtehasta.addDays(1);
        Sql s;
        // With service accounts the figures come from cash lines and not from the current account,
        // so strCtaCteId takes no part in this branch.
        if (Opcion(QStringLiteral("optServiceAccountReconciliation"))) {
            // Los renglones de caja en las cuentas de los servicios facturados.
            s(QStringLiteral("SELECT pc.Codigo AS Codigo, pc.Nombre AS Cuenta, SUM(COALESCE(d.Debe, 0)) AS debe, SUM(COALESCE(d.Haber, 0)) AS Haber "
                             "FROM MovCaja m JOIN MovCajaDetalle d ON d.MovCajaId = m.MovCajaId "
                             "JOIN PlanCuentas pc ON pc.CuentaContableId = d.CuentaContableId "
                             "WHERE d.CuentaContableId IN (SELECT CuentaContableId FROM SV_Servicios) AND "));
            // An empty list means the whole section within the period. With entries, the close is
            // the lower limit and there is no upper one.
            if (lngFiltroAsiento.isEmpty()) {
                s(QStringLiteral("m.AsientoId BETWEEN ? AND ? AND m.Fecha >= ? AND m.Fecha < ?"), {r.desde, r.hasta, dteDesde, fin});
            } else {
                const basListaIds::Condicion en = basListaIds::En(QStringLiteral("m.AsientoId"), lngFiltroAsiento);
                s(en.sql, en.valores)(QStringLiteral(" AND m.Fecha >= ?"), {cierre});
            }
        } else {
            // Uses the detail's own list of sections, and the choice matters just when no entries
            // are given, since the other branch goes by Fecha.
            const bool porCarga = Opcion(QStringLiteral("optLoadDateSections")) && SeccionesPorCargaDetalle.contains(seccion);
            const QString fecha = porCarga ? QStringLiteral("c.FCarga") : QStringLiteral("c.Fecha");
            s(QStringLiteral("SELECT pc.Codigo AS Codigo, pc.Nombre AS Cuenta, SUM(CASE WHEN c.DH = 1 THEN c.Importe ELSE 0 END) AS debe, "
                             "SUM(CASE WHEN c.DH = 0 THEN c.Importe ELSE 0 END) AS Haber FROM CtaCte c "
                             "JOIN Clientes cl ON cl.ClienteId = c.ClienteId JOIN Categorias cat ON cat.CategoriaId = cl.CategoriaId "
                             "JOIN PlanCuentas pc ON pc.CuentaContableId = cat.CuentaContableId WHERE "));
            if (lngFiltroAsiento.isEmpty()) {
                s(QStringLiteral("c.NroAsiento BETWEEN ? AND ? AND %1 >= ? AND %1 < ?").arg(fecha), {r.desde, r.hasta, dteDesde, fin});
            } else {
                const basListaIds::Condicion en = basListaIds::En(QStringLiteral("c.NroAsiento"), lngFiltroAsiento);
                s(en.sql, en.valores)(QStringLiteral(" AND c.Fecha >= ?"), {cierre});
                // Adds the period on top of the close whenever the option is on and there is a
                // list of entries.
                if (Opcion(QStringLiteral("optSheetReconciliation"))) s(QStringLiteral(" AND c.Fecha >= ? AND c.Fecha < ?"), {dteDesde, fin});
            }
            // An empty list of ids means all rows, not none.
            if (!strCtaCteId.isEmpty()) {
                const basListaIds::Condicion en = basListaIds::En(QStringLiteral("c.CtaCteId"), strCtaCteId);
                s(QStringLiteral(" AND "))(en.sql, en.valores);
            }
        }
        // Shared by both branches, which is why each of them names the account table pc.
        s(QStringLiteral(" GROUP BY pc.Codigo, pc.Nombre ORDER BY pc.Codigo"));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetDetalleConsiliacion"))
}

// ---- cobranzas de una zona

void clsCtaCte::getConciliacionPromotor(const QDate& dteDesde, const QDate& dtehasta, qint64 intPromotor, Recordset& rs,
                                        Importe& sngcobrado) {
    try {
        // An option that is empty or holds just spaces falls back to account 24.
        const QString valor = ValorOpcion(QStringLiteral("optPromoterLedgerAccount"));
        const qint64 cuenta = valor.trimmed().isEmpty() ? 24 : valor.trimmed().toLongLong();
        // Invoices count from day 1 of the month of dteDesde, but the cash movements count from
        // dteDesde itself: for 10/03 to 20/03, invoices from 01/03 and cash from 10/03.
        const QDate inicioMes(dteDesde.year(), dteDesde.month(), 1);
        const QDate fin = dtehasta.addDays(1);

        // Lo facturado: los débitos de factura de la zona desde el comienzo del mes y los débitos de
        // caja de la cuenta de la zona en el período.
        Recordset t = GetRs(QStringLiteral("SELECT (SELECT SUM(c.Importe) FROM CtaCte c JOIN Clientes cl ON cl.ClienteId = c.ClienteId "
                                           "WHERE cl.SeccionId = ? AND c.DH = 1 AND c.TipoComprobanteId = ? AND c.Fecha >= ? AND c.Fecha < ?), "
                                           "(SELECT SUM(d.Debe) FROM MovCajaDetalle d JOIN MovCaja m ON m.MovCajaId = d.MovCajaId "
                                           "JOIN Clientes cl ON cl.ClienteId = d.ClienteId WHERE cl.SeccionId = ? AND d.CuentaContableId = ? "
                                           "AND m.Fecha >= ? AND m.Fecha < ?)"),
                            {intPromotor, TipoFacturaPromotorConcilia, inicioMes, fin, intPromotor, cuenta, dteDesde, fin});
        // Despite its name, sngcobrado returns the billed total, the sum of both debits. It is set
        // before the collections are read, so it is valid even when there are none.
        if (t.RecordCount() > 0) sngcobrado = Importe::Desde(t.Valor(0)) + Importe::Desde(t.Valor(1));

        // Las cobranzas: los créditos de caja de la cuenta de la zona, cada uno con la fila de cuenta
        // corriente de su comprobante, su parte y su importe fechada en el mes de `dteDesde`.
        const basLibros::Rango s55 = basLibros::RangoSeccion(55), s50 = basLibros::RangoSeccion(50);
        // The current account row must be dated in the month of dteDesde, even if dtehasta falls
        // in a later one.
        const QDate finMes = inicioMes.addMonths(1);
        // Entries of sections 55 and 50 are left out. The COALESCE keeps movements without an
        // entry, because a null compared with NOT BETWEEN would drop them. The join goes by amount
        // as well, so one current account row can come with several cash lines; the order by
        // CtaCteId puts those repeats together for the loop below.
        Recordset l = GetRs(QStringLiteral("SELECT DISTINCT m.AsientoId, m.Fecha, d.MovCajaDetalleId, d.Haber, c.CtaCteId "
                                           "FROM MovCajaDetalle d JOIN MovCaja m ON m.MovCajaId = d.MovCajaId "
                                           "JOIN Clientes cl ON cl.ClienteId = d.ClienteId "
                                           "JOIN CtaCte c ON c.MovCajaId = m.MovCajaId AND c.ClienteId = d.ClienteId AND c.Importe = d.Haber "
                                           "WHERE cl.SeccionId = ? AND d.CuentaContableId = ? AND m.Fecha >= ? AND m.Fecha < ? "
                                           "AND COALESCE(m.AsientoId, 0) NOT BETWEEN ? AND ? AND COALESCE(m.AsientoId, 0) NOT BETWEEN ? AND ? "
                                           "AND c.Fecha >= ? AND c.Fecha < ? ORDER BY m.Fecha, c.CtaCteId"),
                            {intPromotor, cuenta, dteDesde, fin, s55.desde, s55.hasta, s50.desde, s50.hasta, inicioMes, finMes});
        // The caller still receives a recordset, an empty one, together with the billed total.
        if (l.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            rs = l;
            return;
        }
        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Asiento"), Ado::adVarChar, 50));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Fecha"), Ado::adDate));
        r.AgregarCampo(CampoEnMemoriaConEscala(QStringLiteral("Importe"), Ado::adCurrency));
        QDate dia;
        qint64 ultimaFila = -1;
        Importe total;
        for (; !l.Eof(); l.MoveNext()) {
            const QDate fecha = DiaLeido(l.Valor(1));
            // Opens one row per day. With rows 7, 7 and 9 of 100, 100 and 50 on 05/03 and row 12
            // of 30 on 06/03, the result is 150 for the first day and 30 for the second.
            if (r.RecordCount() == 0 || fecha != dia) {
                // The cursor is still on the row of the day that ends, so its total has to be
                // written before AddNew moves on.
                if (r.RecordCount() > 0) r.Fields(2).SetValue(QVariant::fromValue(total));
                dia = fecha;
                total = Importe();
                // Forgets the last id, so the first row of a new day counts even if it repeats the
                // id that closed the previous one.
                ultimaFila = -1;
                const qint64 asiento = l.Valor(0).toLongLong();
                r.AddNew();
                // The row shows the entry of the first movement of the day; for section 40 it
                // shows the date instead of the number.
                r.Fields(0).SetValue(basLibros::SeccionDe(asiento) == 40 ? Formato::Fecha(fecha) : QString::number(asiento));
                r.Fields(1).SetValue(fecha);
            }
            const qint64 fila = l.Valor(4).toLongLong();
            // Counts each run of equal ids once. It compares with the previous row alone, so it
            // depends on the ORDER BY of the query.
            if (fila != ultimaFila) total += Importe::Desde(l.Valor(3));
            ultimaFila = fila;
        }
        // A change of day writes the total of the day before, so the last day has to be written
        // after the loop.
        r.Fields(2).SetValue(QVariant::fromValue(total));
        r.MoveFirst();
        rs = r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getRegistroCtaCte"))
}

// ---- subdiario

Recordset clsCtaCte::FilasSubDiario(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCategoria) {
    Sql s;
    // A null or blank detail, or one that starts with either of the two stock phrases, gives way
    // to the name of the receipt type. The lengths 15 and 10 are those of the phrases and must
    // change with them. The CASE of each amount has no ELSE, so the opposite column stays null and
    // not zero.
    s(QStringLiteral("SELECT %1 AS NroCtaCte, cl.Nombre AS Cliente, c.Fecha AS Fecha, "
                     "CASE WHEN c.Detalle IS NULL OR TRIM(c.Detalle) = '' OR SUBSTR(c.Detalle, 1, 15) = 'NUESTRA ENTREGA' "
                     "OR SUBSTR(c.Detalle, 1, 10) = 'SU ENTREGA' THEN t.Nombre ELSE c.Detalle END AS Detalle, %2 AS Nro, "
                     "CASE WHEN c.DH <> 0 THEN c.Importe END AS DEBE, CASE WHEN c.DH = 0 THEN c.Importe END AS haber "
                     "FROM CtaCte c JOIN Clientes cl ON cl.ClienteId = c.ClienteId "
                     "LEFT JOIN TiposComprobantes t ON t.TipoComprobanteId = c.TipoComprobanteId WHERE c.Fecha >= ? AND c.Fecha < ?")
          .arg(Relleno(QStringLiteral("cl.NroCtaCte"), 6), Relleno(QStringLiteral("COALESCE(c.Nro, 0)"), 8)),
      {dteDesde, dtehasta.addDays(1)});
    // Category 0 means all of them.
    if (lngCategoria != 0) s(QStringLiteral(" AND cl.CategoriaId = ?"), {lngCategoria});
    // CtaCteId fixes the order of rows with the same Fecha, so two runs print alike.
    s(QStringLiteral(" ORDER BY c.Fecha, c.CtaCteId"));
    return GetRs(s.texto, s.valores);
}

void clsCtaCte::GetSubDiario(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCategoria) {
    Recordset filas;
    // The dates and the category are copied into the lambda, which runs inside the progress
    // window; a cancellation leaves without a notice or a report.
    if (!LeerConProgreso(QStringLiteral("Subdiario de cuentas corrientes"), filas,
                         [=] { return clsCtaCte::FilasSubDiario(dteDesde, dtehasta, lngCategoria); }))
        return;
    if (filas.RecordCount() == 0) {
        basSaldosCtaCte::SinRegistros();
        return;
    }
    basLibros::VistaSiempre(ReporteSubDiario, std::move(filas),
                            {{QStringLiteral("FLDINICIO1"), TextoFechaConciliacion(dteDesde)},
                             {QStringLiteral("FLDFIN2"), TextoFechaConciliacion(dtehasta)},
                             {QStringLiteral("FLDFECHA1"), TextoFechaConciliacion(Entorno::Ahora().date())}});
}
