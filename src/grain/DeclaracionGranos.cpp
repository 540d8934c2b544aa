// Motor de las declaraciones mensuales de granos (C14, C14 por tipo y C15), la posición física de
// granos y el saldo inicial de libro. Las sumas de entradas y salidas son cada una una consulta
// agrupada unida a los saldos del período (nunca una subconsulta por fila); todo valor va ligado.
#include "grain/DeclaracionGranos.h"
#include "grain/basCartasPorte.h"
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "core/datos/LecturaEnSerie.h"
#include "platform/ArchivoFijo.h"
#include "platform/ArchivoSeparado.h"
#include "reports/clsReportServer.h"
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

using basConexiones::GetRs;

namespace DeclaracionGranos {
namespace {

// Binds a date as midnight of that day. The date ranges below are half open (from the first day,
// up to but not including the day after the last), so a letter stamped at 18:30 on the last day
// still falls inside.
QVariant DiaDecl(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Both tests and reports: when there is nothing to show it displays the message and returns true,
// and the caller must then return at once. Calling it twice on the same path would show the
// message twice.
bool SinFilasDecl(bool vacio) {
    if (!vacio) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
    return true;
}

struct Planta {
    qint64 campoId = 0;
    QString nro;
    bool transitoria = false;
};

// Carries the decisions that shape the rest of the run: unaPlanta drops the plant from keys,
// grouping and conditions, and porTipo adds the type to them. C14 and C15 share one balance table,
// and only C14Tipos has its own. unaPlanta is filled in by Correr after counting the plants, so a
// Forma built from the class alone is incomplete.
struct Forma {
    Clase clase;
    bool unaPlanta = false;
    bool porTipo() const { return clase == Clase::C14Tipos; }
    bool c15() const { return clase == Clase::C15; }
    QString tabla() const { return porTipo() ? QStringLiteral("OnccaSaldosTipo") : QStringLiteral("ONCCASaldos"); }
};

// Combinación movida o guardada: especie, cosecha, planta y tipo.
using ClaveDecl = std::tuple<int, QString, qint64, QString>;

// Lenient key: a missing species becomes 0 and a missing harvest an empty text, and the type is
// trimmed on both sides. It answers whether a combination already has a saved balance. Sums are
// matched to balances with ClaveSql instead, which rejects missing parts.
ClaveDecl ClaveDeFila(const Recordset& r, const Forma& f, const QString& planta, const QString& tipo) {
    return {r.Valor(QStringLiteral("ONCCAEspecieId")).toInt(), r.Valor(QStringLiteral("Cosecha")).toString(),
            f.unaPlanta ? 0 : r.Valor(planta).toLongLong(), f.porTipo() ? r.Valor(tipo).toString().trimmed() : QString()};
}

// With a single plant the establishment number comes from the company's own fiscal address, not
// from Plantas, and it is never transitory because the query returns a fixed 0. With several
// plants, each Plantas row joined to its field gives one entry.
std::vector<Planta> LeerPlantasDecl(const Forma& f) {
    std::vector<Planta> plantas;
    Recordset r = f.unaPlanta
                      ? GetRs(QStringLiteral("SELECT ClientesCampos.ClienteCampoId, ClientesCampos.NroEstablecimiento, 0 AS transitoria "
                                             "FROM ClientesCampos INNER JOIN Clientes ON Clientes.ClienteId = ClientesCampos.ClienteId "
                                             "WHERE ClientesCampos.EsDomicilioFiscal <> 0 AND Clientes.NroCtaCte = ? "
                                             "ORDER BY ClientesCampos.ClienteCampoId"),
                              {basCartasPorte::CuentaEmpresa})
                      : GetRs(QStringLiteral("SELECT ClientesCampos.ClienteCampoId, ClientesCampos.NroEstablecimiento, Plantas.transitoria "
                                             "FROM ClientesCampos INNER JOIN Plantas ON Plantas.ClienteCampoId = ClientesCampos.ClienteCampoId "
                                             "ORDER BY Plantas.PlantaId"));
    for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        plantas.push_back({r.Valor(0).toLongLong(), r.Valor(1).toString().trimmed(), r.Valor(2).toInt() != 0});
        // The company may have more than one fiscal address; only the one with the lowest
        // ClienteCampoId is used.
        if (f.unaPlanta) break;
    }
    return plantas;
}

// Las cartas del período en una sola pasada agrupada por especie, cosecha (planta y tipo): las
// entradas de productores, las salidas a terceros, las de producción (C15) y si la combinación se
// movió desde el mes pedido (remitente que no es la cuenta de anulados, con especie). Los tipos de
// carta que no cuentan y la cuenta de la empresa como destinataria quedan afuera de cada suma.
// Si se movió solo importa a una combinación sin saldo guardado: sin `conMovida` la pasada no se une
// a los remitentes y la columna va en 0.
struct SumasDecl {
    // The text and its values travel together: the placeholders are positional, so valores must
    // hold its entries in the order the question marks appear in sql.
    QString sql;
    QVariantList valores;
};

// Builds the statement piece by piece and appends each value as soon as its placeholder is
// written, so a new condition must push its value at the same point. The grouping text is reused
// in both the SELECT and the GROUP BY, which keeps the columns and the groups identical.
SumasDecl SumasDelPeriodo(const Forma& f, const Pedido& p, const QString& fecha, const QDate& pedido, bool conMovida) {
    // Entries use the applied kilos when there is one plant or when the request asks for them;
    // otherwise they use the unloading weight. Unlike the exits below, they have no fallback: a
    // letter with null applied kilos adds nothing to the sum.
    const QString entrada = f.unaPlanta || p.kgAplicados ? QStringLiteral("c.KgNetosAplic") : QStringLiteral("c.PesoNetoDescarga");
    const QString salida = p.kgAplicados ? QStringLiteral("CASE WHEN c.KgNetosAplic IS NULL THEN c.PesoNetoCarga ELSE c.KgNetosAplic END")
                                         : QStringLiteral("c.PesoNetoCarga");
    const QString normales = QStringLiteral("c.TipoCartaPorte NOT IN (6, 100, 81, 50)");
    QString grupo = QStringLiteral("c.ONCCAEspecieId, c.Cosecha");
    if (!f.unaPlanta) grupo += QStringLiteral(", c.PlantaId");
    if (f.porTipo()) grupo += QStringLiteral(", LTRIM(c.Tipo)");
    QVariantList v;
    // The CASE has no ELSE, so a group without matching letters yields NULL rather than 0. A
    // letter without a recipient does not count as an exit either, because comparing a null
    // account with <> is never true.
    QString sql = QStringLiteral("SELECT %1%2, SUM(CASE WHEN %3 AND c.ProductorId IS NOT NULL AND c.ProductorId <> 0 THEN %4 END) AS Entradas, "
                                 "SUM(CASE WHEN %3 AND d.NroCtaCte <> ? THEN %5 END) AS Salidas")
                      .arg(grupo, f.porTipo() ? QStringLiteral(" AS Tipo") : QString(), normales, entrada, salida);
    v << basCartasPorte::CuentaEmpresa;
    if (f.c15()) {
        sql += QStringLiteral(", SUM(CASE WHEN c.TipoCartaPorte NOT IN (6, 100, 1, 2, 3, 4, 5) AND d.NroCtaCte <> ? THEN %1 END) AS SalidasProd")
                   .arg(salida);
        v << basCartasPorte::CuentaEmpresa;
    }
    if (conMovida) {
        QString movida = QStringLiteral("r.NroCtaCte <> ? AND c.ONCCAEspecieId IS NOT NULL AND c.ONCCAEspecieId <> 0");
        v << basCartasPorte::CuentaAnulados;
        if (f.unaPlanta && f.clase == Clase::C14) movida += QStringLiteral(" AND c.ONCCAEspecieId <= 50");
        // The requested month differs from p.desde only after stepping back to the previous month.
        // Asking for March with only February balances makes the sums cover letters from February
        // 1, yet a letter of February 20 must not mark its combination as moved, so the mark gets
        // its own lower bound.
        if (pedido != p.desde) {
            movida += QStringLiteral(" AND c.%1 >= ?").arg(fecha);
            v << DiaDecl(pedido);
        }
        // MAX turns the per-letter flag into one per group: a single qualifying letter is enough.
        // Letters without a sender fall to the ELSE, since their account is null.
        sql += QStringLiteral(", MAX(CASE WHEN %1 THEN 1 ELSE 0 END) AS Movida FROM CartasPorte c "
                              "LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId LEFT JOIN Clientes r ON r.ClienteId = c.RemitenteId ")
                   .arg(movida);
    } else {
        sql += QStringLiteral(", 0 AS Movida FROM CartasPorte c LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId ");
    }
    sql += QStringLiteral("WHERE c.%1 >= ? AND c.%1 < ? GROUP BY %2").arg(fecha, grupo);
    // These go last because the WHERE follows the SELECT list, whose account and date values have
    // already been pushed.
    v << DiaDecl(p.desde) << DiaDecl(p.hasta.addDays(1));
    return {sql, v};
}

// La combinación de una fila como la compara la base: sin valor si le falta alguna de sus partes.
std::optional<ClaveDecl> ClaveSql(const Recordset& r, const Forma& f, const QString& planta) {
    // Strict key for joining sums to balances. A null harvest or plant gives no key, just as a
    // null never equals anything in SQL, so letters with missing data do not get added to a
    // balance row that merely looks alike.
    const QVariant especie = r.Valor(QStringLiteral("ONCCAEspecieId")), cosecha = r.Valor(QStringLiteral("Cosecha"));
    const QVariant campo = f.unaPlanta ? QVariant(0) : r.Valor(planta), tipo = f.porTipo() ? r.Valor(QStringLiteral("Tipo")) : QVariant(QString());
    if (especie.isNull() || cosecha.isNull() || campo.isNull() || tipo.isNull()) return std::nullopt;
    // Only leading blanks go, matching the LTRIM used to group the letters; ClaveDeFila trims both
    // ends.
    QString t = tipo.toString();
    while (!t.isEmpty() && t.front() == QLatin1Char(' ')) t.remove(0, 1);
    return ClaveDecl{especie.toInt(), cosecha.toString(), campo.toLongLong(), t};
}

Importe Kg(const Recordset& r, const QString& c) { return Importe::Desde(r.Valor(c)); }
// Each call rounds to cents of a tonne on its own: 12340 kg gives 12.34. Rounded figures therefore
// may not add up like the kilos they came from, which is why it matters whether a subtraction is
// done before or after this call.
Importe Tn(Importe kg) { return (kg / Importe(1000)).CentavosPar(); }

} // namespace

// Writes one record; the order of the calls is the order of the fields in the file. C14Tipos adds
// the type after the harvest, C15 adds the production exits before the other exits, and a
// transitory plant adds a closing field. A value that does not fit throws, and the error leaves
// here carrying the row's establishment, species and harvest.
QString LineaArchivo(const Renglon& r, Clase clase) {
    using namespace ArchivoFijo;
    try {
        // El establecimiento es un número: el de una planta transitoria sin su última cifra, que va al final.
        const QString numero = r.establecimiento.trimmed();
        Digitos(numero, numero.size(), QStringLiteral("Establecimiento"));
        QString est = numero;
        // For a transitory plant numbered 12345 the first field is built from 1234, and the 5 is
        // written as the last field of the record. The digits were checked on the full number
        // beforehand.
        if (r.transitoria) est.chop(1);
        ArchivoSeparado::Registro linea(ArchivoSeparado::Regla::PuntoYComa());
        linea.Campo(Ceros(est, 6, QStringLiteral("Establecimiento")), QStringLiteral("Establecimiento"))
            .Campo(Ceros(QString::number(r.especie), 3, QStringLiteral("Especie")), QStringLiteral("Especie"))
            .Ancho(r.cosecha, 5, QStringLiteral("Cosecha"), true);
        if (clase == Clase::C14Tipos) linea.Ancho(r.tipo, 20, QStringLiteral("Tipo"), true);
        // Amounts are rounded to cents before being turned into text with two decimals, and all
        // share the same width of 11.
        const auto importe = [&](Importe i, const QString& nombre) { linea.Campo(Ceros(i.CentavosPar().Texto(2), 11, nombre), nombre); };
        importe(r.saldoIniTn, QStringLiteral("SaldoIniTn"));
        if (clase == Clase::C15) importe(r.salidasProd, QStringLiteral("SalidasProd"));
        importe(r.salidas, QStringLiteral("Salidas"));
        importe(r.entradas, QStringLiteral("Entradas"));
        importe(r.saldoFin, QStringLiteral("SaldoFin"));
        if (r.transitoria) linea.Campo(numero.right(1), QStringLiteral("Establecimiento"));
        return linea.Texto();
    } catch (const Error& e) {
        // El renglón que no cabe: su establecimiento, especie y cosecha.
        throw e.Del(QStringLiteral("establecimiento %1, especie %2, cosecha %3").arg(r.establecimiento.trimmed()).arg(r.especie).arg(r.cosecha),
                    r.cereal.trimmed());
    }
}

namespace {

// Sends rows to the main file or to the one for transitory plants. All lines are formatted before
// anything is confirmed, so one row that does not fit stops the whole export.
void EscribirArchivosDecl(const std::vector<Renglon>& renglones, const std::vector<Planta>& plantas, const Pedido& p) {
    try {
        ArchivoFijo::Exportacion exp;
        const int principal = exp.Archivo(p.archivo, 0);
        int transitorio = -1;
        const bool hayTransitoria =
            std::any_of(plantas.begin(), plantas.end(), [](const Planta& pl) { return pl.transitoria; });
        // The second name replaces the last four characters, so C14.txt gives C14T.txt; the name
        // is expected to end in a three-letter extension with its dot. With a single plant there
        // is no second file.
        if (plantas.size() > 1 && hayTransitoria) transitorio = exp.Archivo(p.archivo.left(p.archivo.size() - 4) + QStringLiteral("T.txt"), 0);
        for (const Renglon& r : renglones) {
            const QString linea = LineaArchivo(r, p.clase);
            // Without a second file, transitory rows also go to the main one.
            exp.Escribir(r.transitoria && transitorio >= 0 ? transitorio : principal, linea);
        }
        // Must stay after the loop: confirming row by row would leave a partial file behind when a
        // later row fails.
        exp.Confirmar();
    } catch (const ArchivoFijo::Error& e) {
        throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
    }
}

// Closes the month by saving each row's final balance and carrying it over as next month's
// opening, updating that row if it exists and inserting it otherwise. It expects rows in kilos and
// a month that has its own balances, which Correr checks before calling.
void CerrarDecl(const std::vector<Renglon>& renglones, const Forma& f, const Pedido& p) {
    const QString t = f.tabla();
    const QDate siguiente = p.desde.addMonths(1);
    // One transaction covers all rows, so the month is not left closed for some combinations and
    // open for others.
    basConexiones::Transaccion tr;
    for (const Renglon& r : renglones) {
        QString donde = QStringLiteral("ONCCAEspecieId = ? AND Cosecha = ? AND Periodo >= ? AND Periodo < ?");
        // The values follow the order of the conditions in donde: key, month, then plant, then
        // type. The same condition serves the closing month and the next one just by passing
        // another month, so both must grow together.
        const auto valores = [&](const QDate& mes) {
            QVariantList v{r.especie, r.cosecha, DiaDecl(mes), DiaDecl(mes.addMonths(1))};
            if (!f.unaPlanta) v << r.campoId;
            if (f.porTipo()) v << r.tipo;
            return v;
        };
        if (!f.unaPlanta) donde += QStringLiteral(" AND EstablecimientoId = ?");
        if (f.porTipo()) donde += QStringLiteral(" AND Tipo = ?");
        Recordset propio = basConexiones::GetRsT(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, donde), valores(p.desde));
        // A combination without a balance in this month is neither closed nor carried over.
        if (propio.Valor(0).toLongLong() == 0) continue;
        // COALESCE matters here: a null Ajuste would otherwise turn the whole final balance into
        // null. An Ajuste of 2 adds 2000 to the kilos.
        const QString ajuste = f.unaPlanta ? QStringLiteral(" + COALESCE(Ajuste, 0) * 1000") : QString();
        // The SET values come before the key values because their placeholders appear first in the
        // statement.
        basConexiones::Ejecutar(QStringLiteral("UPDATE %1 SET SaldoFin = ?%2, SaldoFinTn = ? WHERE %3").arg(t, ajuste, donde),
                                QVariantList{QVariant::fromValue(r.saldoFin), QVariant::fromValue(r.saldoFinTn)} + valores(p.desde));
        Recordset prox = basConexiones::GetRsT(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, donde), valores(siguiente));
        if (prox.Valor(0).toLongLong() > 0) {
            basConexiones::Ejecutar(QStringLiteral("UPDATE %1 SET SaldoIni = ?, SaldoIniTn = ? WHERE %2").arg(t, donde),
                                    QVariantList{QVariant::fromValue(r.saldoFin), QVariant::fromValue(r.saldoFinTn)} + valores(siguiente));
        } else {
            // Each optional column is added to the list along with its value, and the placeholders
            // are counted from the values, so the three parts of the INSERT cannot drift apart.
            QString cols = QStringLiteral("ONCCAEspecieId, Cosecha, Periodo, SaldoIni, SaldoIniTn");
            QVariantList v{r.especie, r.cosecha, DiaDecl(siguiente), QVariant::fromValue(r.saldoFin), QVariant::fromValue(r.saldoFinTn)};
            if (!f.unaPlanta) { cols += QStringLiteral(", EstablecimientoId"); v << r.campoId; }
            if (f.porTipo()) { cols += QStringLiteral(", Tipo"); v << r.tipo; }
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(t, cols, QStringList(v.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                                    v);
        }
    }
    tr.Commit();
}

// Builds the rows in memory for the reports and for callers that want the data. The optional
// columns are declared and filled under the same conditions; changing one side alone would write
// to a column that does not exist. Texts are cut to their declared width, and the cursor ends on
// the first row.
Recordset FilasDecl(const std::vector<Renglon>& renglones, const Forma& f) {
    Recordset rs = Recordset::Nuevo();
    const auto texto = [&](const QString& n, int largo) { rs.AgregarCampo({n, Ado::adVarWChar, largo}); };
    const auto dinero = [&](const QString& n) { rs.AgregarCampo({n, Ado::adCurrency}); };
    rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
    texto(QStringLiteral("Cereal"), 100);
    texto(QStringLiteral("NroEstablecimiento"), 20);
    texto(QStringLiteral("Cosecha"), 5);
    if (f.porTipo()) texto(QStringLiteral("Tipo"), 20);
    for (const char* n : {"SaldoIni", "Entradas", "Salidas"}) dinero(QString::fromLatin1(n));
    if (f.c15()) dinero(QStringLiteral("SalidasProd"));
    for (const char* n : {"SaldoFin", "SaldoIniTn", "SaldoFinTn"}) dinero(QString::fromLatin1(n));
    for (const Renglon& r : renglones) {
        rs.AddNew();
        rs[QStringLiteral("OnccaEspecieId")] = r.especie;
        rs[QStringLiteral("Cereal")] = r.cereal.left(100);
        rs[QStringLiteral("NroEstablecimiento")] = r.establecimiento.left(20);
        rs[QStringLiteral("Cosecha")] = r.cosecha.left(5);
        if (f.porTipo()) rs[QStringLiteral("Tipo")] = r.tipo.left(20);
        rs[QStringLiteral("SaldoIni")] = QVariant::fromValue(r.saldoIni);
        rs[QStringLiteral("Entradas")] = QVariant::fromValue(r.entradas);
        rs[QStringLiteral("Salidas")] = QVariant::fromValue(r.salidas);
        if (f.c15()) rs[QStringLiteral("SalidasProd")] = QVariant::fromValue(r.salidasProd);
        rs[QStringLiteral("SaldoFin")] = QVariant::fromValue(r.saldoFin);
        rs[QStringLiteral("SaldoIniTn")] = QVariant::fromValue(r.saldoIniTn);
        rs[QStringLiteral("SaldoFinTn")] = QVariant::fromValue(r.saldoFinTn);
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Shows the report twice with the same figures: first in the order Correr left them, then with
// Alta set to 1 and sorted by establishment, species and harvest.
void MostrarDecl(const Resultado& res, const Forma& f, const Pedido& p) {
    const int numero = f.c15() ? 640 : (f.porTipo() ? 642 : 615);
    const auto valores = [&](clsReportServer& srv) {
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), QLocale(QLocale::Spanish, QLocale::Argentina).toString(p.desde, QStringLiteral("MMMM/yyyy")));
        if (!f.c15()) {
            srv.AgregarDatosReporte(QStringLiteral("fldinicio615"), p.desde);
            srv.AgregarDatosReporte(QStringLiteral("fldfin615"), p.hasta);
        }
        // Only the tonne figures replace the headings; in kilos the report keeps its own texts.
        if (p.toneladas) {
            srv.AgregarDatosReporte(QStringLiteral("lblini"), QStringLiteral("Stock Inicial     (en Tn)"));
            srv.AgregarDatosReporte(QStringLiteral("lblEnt"), QStringLiteral("Entradas (en Tn)"));
            srv.AgregarDatosReporte(QStringLiteral("lblSal"), f.c15() ? QStringLiteral("Ot.Salidas (en Tn)") : QStringLiteral("Salidas (en Tn)"));
            srv.AgregarDatosReporte(QStringLiteral("lblFin"), QStringLiteral("Stock Final (en Tn)"));
        }
    };
    {
        // Each showing has its own report server, and the inner block ends the first one before
        // the second is created. The values are therefore loaded again, and the rows are built
        // anew so the sort does not touch the first set.
        clsReportServer srv;
        valores(srv);
        srv.ShowReportRS(numero, FilasDecl(res.renglones, f), true);
    }
    clsReportServer srv;
    valores(srv);
    srv.AgregarDatosReporte(QStringLiteral("Alta"), 1);
    Recordset ordenadas = FilasDecl(res.renglones, f);
    ordenadas.SetSort(QStringLiteral("nroestablecimiento,onccaespecieid,cosecha"));
    srv.ShowReportRS(numero, ordenadas, true);
}

} // namespace

// Settles the period, sums the letters, creates missing balances, joins both into rows, and only
// then writes the file, closes and shows. It changes the caller's request: desde may move back a
// month, and C15 also rewrites hasta. Early exits return hecho as it was initially; balances
// inserted along the way stay inserted even if the later steps stop.
Resultado Correr(Pedido& p) {
    Resultado res;
    Forma f{p.clase};
    Recordset cuenta = GetRs(QStringLiteral("SELECT COUNT(*) FROM Plantas"));
    const qint64 nPlantas = cuenta.Valor(0).toLongLong();
    if (SinFilasDecl(nPlantas == 0)) return res;
    f.unaPlanta = nPlantas == 1;
    if (f.c15()) p.desde = QDate(p.desde.year(), p.desde.month(), 1);
    // Must be taken before stepping back: new balances and the moved mark refer to the month that
    // was asked for, not to the one finally read.
    const QDate pedido = p.desde;
    const QString fecha = p.fDescarga ? QStringLiteral("FDescarga") : QStringLiteral("FEmision");

    // Saldos del mes; si no hay, del mes anterior.
    const QString t = f.tabla();
    const auto saldosDelMes = [&](const QDate& mes) {
        return GetRs(QStringLiteral("SELECT * FROM %1 WHERE Periodo >= ? AND Periodo < ?").arg(t),
                     {DiaDecl(mes), DiaDecl(mes.addMonths(1))});
    };
    Recordset guardados = saldosDelMes(p.desde);
    // It steps back a single month only. From then on retrocedio blocks both the file and the
    // closing, since the figures no longer belong just to the requested month.
    if (guardados.RecordCount() == 0) {
        p.desde = p.desde.addMonths(-1);
        res.retrocedio = true;
        guardados = saldosDelMes(p.desde);
        if (guardados.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("Periodo incorrecto"), Dialogos::Informacion);
            return res;
        }
    }
    // El C15 declara un mes calendario; después de volver atrás, desde ese mes hasta fin de año.
    if (f.c15()) p.hasta = res.retrocedio ? QDate(p.desde.year(), 12, 31) : p.desde.addMonths(1).addDays(-1);

    std::set<ClaveDecl> hay;
    // Holds the combinations that already have a balance; it decides whether the second pass is
    // needed and which rows get inserted.
    for (; !guardados.Eof(); guardados.MoveNext()) hay.insert(ClaveDeFila(guardados, f, QStringLiteral("EstablecimientoId"), QStringLiteral("Tipo")));

    // La pasada larga por las cartas corre en la ventana de progreso: "Cancelar" no escribe, no
    // inserta ni cierra nada. Primero sin mirar los remitentes; si alguna combinación con especie
    // no tiene saldo guardado, otra vez con la marca de movida.
    Recordset sumas;
    const QString titulo = f.c15() ? QStringLiteral("Declaración C15") : QStringLiteral("Declaración C14");
    if (!Progreso::Correr(titulo, [&](Progreso& pr) {
            pr.Texto(QStringLiteral("Leyendo los saldos y las cartas de porte..."));
            const auto leer = [&](bool conMovida) {
                const SumasDecl q = SumasDelPeriodo(f, p, fecha, pedido, conMovida);
                // Un mes de cartas en un solo proceso del servidor: repartido, tardaba más del doble.
                return pr.Leer([q] { return basConexiones::GetRsEnSerie(q.sql, q.valores); });
            };
            // The cheap pass usable when nothing is missing: its Movida column is 0, so the
            // insertion loop further down does nothing with it.
            sumas = leer(false);
            for (; sumas.RecordCount() > 0 && !sumas.Eof(); sumas.MoveNext()) {
                const ClaveDecl k = ClaveDeFila(sumas, f, QStringLiteral("PlantaId"), QStringLiteral("Tipo"));
                // A single combination with a species but no saved balance justifies the second
                // read, so the search stops there. The new set replaces the first and is consumed
                // from its start; when none is missing, the cursor has to be taken back to the
                // first row instead.
                if (std::get<0>(k) != 0 && !hay.count(k)) {
                    sumas = leer(true);
                    return;
                }
            }
            if (sumas.RecordCount() > 0) sumas.MoveFirst();
        }))
        return res;

    // Las combinaciones movidas desde el mes pedido sin saldo guardado reciben el suyo en ese mes,
    // con apertura 0.
    std::map<ClaveDecl, std::array<QVariant, 3>> porClave;
    for (; sumas.RecordCount() > 0 && !sumas.Eof(); sumas.MoveNext()) {
        // The sums are stored for each group with a complete key, before the moved check, because
        // combinations that already have a balance need them too.
        if (const auto clave = ClaveSql(sumas, f, QStringLiteral("PlantaId")))
            porClave[*clave] = {sumas.Valor(QStringLiteral("Entradas")), sumas.Valor(QStringLiteral("Salidas")),
                                f.c15() ? sumas.Valor(QStringLiteral("SalidasProd")) : QVariant()};
        if (sumas.Valor(QStringLiteral("Movida")).toInt() == 0) continue;
        const ClaveDecl k = ClaveDeFila(sumas, f, QStringLiteral("PlantaId"), QStringLiteral("Tipo"));
        if (hay.count(k)) continue;
        // Two groups can share the lenient key, for instance a null harvest and an empty one.
        // Registering the key right away keeps the second from inserting another balance.
        hay.insert(k);
        QString c = QStringLiteral("onccaespecieid, cosecha, periodo, saldoini");
        // The harvest is bound as read from the sums, so a null stays null instead of becoming the
        // empty text of the key.
        QVariantList v{std::get<0>(k), sumas.Valor(QStringLiteral("Cosecha")), DiaDecl(pedido), 0};
        if (!f.unaPlanta) { c += QStringLiteral(", EstablecimientoId"); v << std::get<2>(k); }
        if (f.porTipo()) { c += QStringLiteral(", Tipo"); v << std::get<3>(k); }
        // Each new balance is committed on its own; a failure later in the loop keeps the ones
        // before it.
        basConexiones::Transaccion tr;
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, c, QStringList(v.size(), QStringLiteral("?")).join(QLatin1Char(','))), v);
        tr.Commit();
    }

    const std::vector<Planta> plantas = LeerPlantasDecl(f);

    // Los saldos del período con sus sumas.
    QString sql = QStringLiteral("SELECT s.ONCCAEspecieId, e.Nombre AS Cereal, s.Cosecha, s.EstablecimientoId, s.SaldoIni, s.SaldoIniTn, "
                                 "s.SaldoFin%1 FROM %2 s INNER JOIN ONCCAEspecies e ON e.ONCCAEspecieId = s.ONCCAEspecieId "
                                 "WHERE s.Periodo >= ? AND s.Periodo < ?")
                      .arg(f.porTipo() ? QStringLiteral(", s.Tipo") : QString(), t);
    if (f.clase == Clase::C14) sql += QStringLiteral(" AND s.ONCCAEspecieId <= 50");
    // This read has to come after the insertions, so the balances just created with opening 0 also
    // become rows.
    Recordset q = GetRs(sql, {DiaDecl(p.desde), DiaDecl(p.hasta.addDays(1))});

    // Finds the plant of each balance by its field. If two plants share a field, the later one in
    // plant order wins.
    std::map<qint64, Planta> porCampo;
    for (const Planta& pl : plantas) porCampo[pl.campoId] = pl;
    std::vector<std::pair<Renglon, int>> leidos;   // renglón y orden de su planta
    bool hubo = false;
    for (; q.RecordCount() > 0 && !q.Eof(); q.MoveNext()) {
        int orden = 0;
        Renglon r;
        if (f.unaPlanta) {
            if (!plantas.empty()) r.establecimiento = plantas.front().nro;
        } else {
            const auto it = porCampo.find(q.Valor(QStringLiteral("EstablecimientoId")).toLongLong());
            if (it == porCampo.end()) continue;   // saldos de un establecimiento que no es planta
            r.establecimiento = it->second.nro;
            r.campoId = it->second.campoId;
            r.transitoria = it->second.transitoria;
            orden = int(std::distance(porCampo.begin(), it));
        }
        // Set before the zero filter so two cases stay apart: no balances at all gives the
        // message, while balances that are all zero end as a finished run with an empty set.
        hubo = true;
        r.especie = q.Valor(QStringLiteral("ONCCAEspecieId")).toInt();
        r.cereal = q.Valor(QStringLiteral("Cereal")).toString();
        r.cosecha = q.Valor(QStringLiteral("Cosecha")).toString();
        if (f.porTipo()) r.tipo = q.Valor(QStringLiteral("Tipo")).toString().trimmed();
        std::array<QVariant, 3> movido;
        // With no matching letters movido stays empty, and the row is worked out from its opening
        // balance alone.
        if (const auto clave = ClaveSql(q, f, QStringLiteral("EstablecimientoId")))
            if (const auto it = porClave.find(*clave); it != porClave.end()) movido = it->second;
        const Importe ini = Kg(q, QStringLiteral("SaldoIni")), e = Importe::Desde(movido[0]), s = Importe::Desde(movido[1]),
                      pr = Importe::Desde(movido[2]), iniTn = Kg(q, QStringLiteral("SaldoIniTn"));
        const QVariant guardado = q.Valor(QStringLiteral("SaldoFin"));
        // A saved final balance wins over the calculation. With opening 10000, entries 5000 and
        // exits 3000 the calculation gives 12000, but a saved 11500 is what is used, unless
        // noSaldoFin asks to ignore it. That request has no effect on C15.
        const Importe fin = guardado.isNull() || (p.noSaldoFin && !f.c15()) ? ini + e - s : Importe::Desde(guardado);
        // The saved final counts too: a row without opening or movements is kept if its final
        // balance is not zero.
        if (ini.EsCero() && e.EsCero() && s.EsCero() && fin.EsCero()) continue;
        if (!p.toneladas) {
            r.saldoIni = ini;
            r.entradas = e;
            // The exits read from the letters are split for C15: with 8000 in total and 3000 of
            // production, 5000 go to other exits and 3000 to salidasProd.
            r.salidas = f.c15() ? s - pr : s;
            r.salidasProd = pr;
            r.saldoFin = fin;
            r.saldoIniTn = iniTn;
            // The tonne balance comes from the saved tonne opening plus the rounded movements, so
            // it does not depend on the saved kilo balance.
            r.saldoFinTn = iniTn + Tn(e) - Tn(s);
        } else {
            // In tonnes both openings take the saved tonne figure; the kilo opening is not
            // converted.
            r.saldoIni = r.saldoIniTn = iniTn.CentavosPar();
            r.entradas = Tn(e);
            r.salidasProd = f.c15() ? Tn(pr) : Importe();
            // With 2004 kg of exits and 1006 of production, subtracting first gives 998 kg, or
            // 1.00; rounding each one first would give 2.00 less 1.01, or 0.99.
            r.salidas = f.c15() ? Tn(s - pr) : Tn(s);   // la diferencia de los kilos, redondeada una vez
            // Calculated from the rounded figures printed beside it, so the row adds up exactly:
            // 10.00 plus 5.25 less 3.10 gives 12.15. The saved kilo balance takes no part here.
            r.saldoFin = r.saldoIni + r.entradas - r.salidas - r.salidasProd;
            r.saldoFinTn = r.saldoFin;
        }
        leidos.emplace_back(r, orden);
    }
    if (SinFilasDecl(!hubo)) return res;
    // Orden: una planta por cosecha, especie y nombre; varias por establecimiento, cosecha y especie.
    std::stable_sort(leidos.begin(), leidos.end(), [&](const auto& a, const auto& b) {
        const Renglon &x = a.first, &y = b.first;
        if (f.unaPlanta) return std::tie(x.cosecha, x.especie, x.cereal, x.tipo) < std::tie(y.cosecha, y.especie, y.cereal, y.tipo);
        // Establishments are compared as text, so 10 comes before 9.
        return std::tie(x.establecimiento, x.cosecha, x.especie, x.tipo) < std::tie(y.establecimiento, y.cosecha, y.especie, y.tipo);
    });
    for (auto& l : leidos) res.renglones.push_back(l.first);
    res.hecho = true;
    // Todas las filas en cero: quien pidió las filas recibe un conjunto vacío, no ninguno.
    res.filas = FilasDecl(res.renglones, f);
    if (res.renglones.empty()) return res;

    // The file goes before the closing on purpose of order: if a row does not fit, the error
    // leaves here and no balance has been touched.
    if (!p.archivo.isEmpty() && !res.retrocedio) EscribirArchivosDecl(res.renglones, plantas, p);
    if (p.cierra && !f.c15() && !res.retrocedio) {
        // CerrarDecl stores saldoFin in the kilo column, and in this mode that member holds
        // tonnes, so the closing is refused with a message while the run goes on to show its
        // results.
        if (p.toneladas)
            Dialogos::Mensaje(QStringLiteral("Debe cerrar el C14 con la consulta en Kilos."), Dialogos::Informacion);
        else
            CerrarDecl(res.renglones, f, p);
    }
    if (!p.sinPantalla && !p.devolverFilas) MostrarDecl(res, f, p);
    return res;
}

// Adds up the opening balances of the month containing the given day, whatever the day. An empty
// list of establishments means no filter, so it adds them all.
Importe SaldoLibro(int especie, const QDate& periodo, const QString& establecimientos) {
    const QDate mes(periodo.year(), periodo.month(), 1);
    QString sql = QStringLiteral("SELECT SUM(SaldoIni) FROM ONCCASaldos WHERE ONCCAEspecieId = ? AND Periodo >= ? AND Periodo < ?");
    QVariantList v{especie, DiaDecl(mes), DiaDecl(mes.addMonths(1))};
    if (!establecimientos.trimmed().isEmpty()) {
        const basListaIds::Condicion c = basListaIds::En(QStringLiteral("EstablecimientoId"), basListaIds::Leer(establecimientos));
        sql += QStringLiteral(" AND ") + c.sql;
        // Appended after the three fixed values because the condition is also added at the end of
        // the text.
        v += c.valores;
    }
    Recordset r = GetRs(sql, v);
    // A SUM without grouping returns one row even when nothing matches, so the first value can be
    // read without checking for rows; in that case it is null.
    return Importe::Desde(r.Valor(0));
}

// Compares the physical stock with what the producers' accounts say, by species. The stock starts
// from the opening of the month of hasta and adds that month's letters up to that day; the
// accounts have no lower date and take in all earlier movements. Letters are dated by issue here,
// with no choice of unloading date.
Recordset PosicionGranos(const QDate& hasta, bool mostrar) {
    const QDate mes(hasta.year(), hasta.month(), 1);
    const QVariant desdeV = DiaDecl(mes), hastaV = DiaDecl(hasta.addDays(1));
    // Saldo físico: apertura del mes + entradas de productores − salidas a terceros, por cosecha.
    const QString tipos = QStringLiteral("6, 100, 81, 50");
    // The COALESCE calls keep a harvest without entries or exits from turning its whole term into
    // null. The values follow the placeholders: dates of the entries, dates and company account of
    // the exits, and finally the month of the balances.
    Recordset fis = GetRs(
        QStringLiteral("SELECT s.ONCCAEspecieId, e.Nombre AS Cereal, "
                       "SUM(COALESCE(s.SaldoIni, 0) + COALESCE(en.Kg, 0) - COALESCE(sa.Kg, 0)) AS SaldoFin "
                       "FROM ONCCASaldos s INNER JOIN ONCCAEspecies e ON e.ONCCAEspecieId = s.ONCCAEspecieId "
                       "LEFT JOIN (SELECT c.ONCCAEspecieId, c.Cosecha, SUM(c.KgNetosAplic) AS Kg FROM CartasPorte c "
                       "  WHERE c.TipoCartaPorte NOT IN (%1) AND c.FEmision >= ? AND c.FEmision < ? "
                       "  AND c.ProductorId IS NOT NULL AND c.ProductorId <> 0 GROUP BY c.ONCCAEspecieId, c.Cosecha) en "
                       "  ON en.ONCCAEspecieId = s.ONCCAEspecieId AND en.Cosecha = s.Cosecha "
                       "LEFT JOIN (SELECT c.ONCCAEspecieId, c.Cosecha, "
                       "  SUM(CASE WHEN c.KgNetosAplic IS NULL THEN c.PesoNetoCarga ELSE c.KgNetosAplic END) AS Kg "
                       "  FROM CartasPorte c INNER JOIN Clientes d ON d.ClienteId = c.DestinatarioId "
                       "  WHERE c.TipoCartaPorte NOT IN (%1) AND c.FEmision >= ? AND c.FEmision < ? AND d.NroCtaCte <> ? "
                       "  GROUP BY c.ONCCAEspecieId, c.Cosecha) sa ON sa.ONCCAEspecieId = s.ONCCAEspecieId AND sa.Cosecha = s.Cosecha "
                       "WHERE s.Periodo >= ? AND s.Periodo < ? GROUP BY s.ONCCAEspecieId, e.Nombre ORDER BY s.ONCCAEspecieId")
            .arg(tipos),
        {desdeV, hastaV, desdeV, hastaV, basCartasPorte::CuentaEmpresa, desdeV, DiaDecl(mes.addMonths(1))});
    if (SinFilasDecl(fis.RecordCount() == 0)) return Recordset();
    // Lo que dicen las cuentas de los productores a la fecha, por especie del documento de origen.
    Recordset cta = GetRs(
        QStringLiteral("SELECT o.Especie, SUM(COALESCE(m.Debe, 0) - COALESCE(m.Haber, 0)) AS Saldo FROM CtaCteProductores m INNER JOIN ("
                       " SELECT 1 AS Tipo, CartaPorteId AS Id, ONCCAEspecieId AS Especie FROM CartasPorte"
                       " UNION ALL SELECT 105, BoletoId, OnccaEspecieId FROM Boletos"
                       " UNION ALL SELECT 106, BoletoId, OnccaEspecieId FROM Boletos"
                       " UNION ALL SELECT 3, RTId, OnccaEspecieId FROM RT"
                       " UNION ALL SELECT 2, CertificadoDepositoId, OnccaEspecieId FROM CertificadosDeposito) o"
                       " ON o.Tipo = m.TipoMovimientoId AND o.Id = m.IdTablaOrigen"
                       " WHERE m.Fecha < ? AND (m.Debe IS NOT NULL OR m.Haber IS NOT NULL)"
                       " AND (m.TipoMovimientoId IN (2, 3) OR m.NroSec IS NULL) GROUP BY o.Especie"),
        {hastaV});
    std::map<int, Importe> saldoC;
    for (; cta.RecordCount() > 0 && !cta.Eof(); cta.MoveNext()) saldoC[cta.Valor(0).toInt()] = Importe::Desde(cta.Valor(1));
    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo({QStringLiteral("ESPECIE"), Ado::adInteger});
    rs.AgregarCampo({QStringLiteral("CEREAL"), Ado::adVarWChar, 30});
    for (const char* n : {"SALDOP", "SALDOC", "SALDOE", "POSICION"}) rs.AgregarCampo({QString::fromLatin1(n), Ado::adCurrency});
    // The stock leads the result: a species that has only an account balance gets no row.
    for (; !fis.Eof(); fis.MoveNext()) {
        const int especie = fis.Valor(0).toInt();
        // Looking with count first avoids adding an empty entry to the map; a species without
        // account movements gets zero.
        const Importe p = Importe::Desde(fis.Valor(2)), c = saldoC.count(especie) ? saldoC[especie] : Importe();
        rs.AddNew();
        rs[QStringLiteral("ESPECIE")] = especie;
        rs[QStringLiteral("CEREAL")] = fis.Valor(1).toString().trimmed().left(30);
        rs[QStringLiteral("SALDOP")] = QVariant::fromValue(p);
        rs[QStringLiteral("SALDOC")] = QVariant::fromValue(c);
        rs[QStringLiteral("SALDOE")] = QVariant::fromValue(Importe());
        // With a stock of 500000 and an account balance of 320000, the position is 180000.
        rs[QStringLiteral("POSICION")] = QVariant::fromValue(p - c);
    }
    // There is at least one row here, since the case without balances has already returned.
    rs.MoveFirst();
    if (mostrar) {
        clsReportServer srv;
        srv.ShowReportRS(635, rs, true);
    }
    return rs;
}

} // namespace DeclaracionGranos
