// clsCtaCteProductor: la conciliación de granos de la cuenta de los productores: por especie, el
// saldo al comenzar el período, lo entregado (cartas y certificados), vendido, transferido, retirado
// y recibido, y el saldo final que resulta (621 por productor, 634 por especie). Dos lecturas
// agrupadas por productor y especie (los saldos iniciales por la regla de SaldoProductores y las
// sumas del período), para todas las especies juntas.
#include "grain/clsCtaCteProductor.h"
#include "grain/SaldoProductores.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include <map>
#include <set>

using basConexiones::GetRs;

namespace {

// Builds the grain reconciliation of the producers' account in two layouts: one row per species
// and producer, or one per species. LeerConciliacion merges opening balances and period sums into
// a single map keyed by (producer, species); the public methods then look pairs up in it or add
// them together. FilasConciliacion declares the columns and FilaConciliacion fills them, so both
// must keep the same names. Dates reach SQL as midnight values, which is why the period is read as
// a half-open range.
QVariant DiaConciliacion(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// One line of the reconciliation. Entregado and recibido come from Debe and add to the balance;
// vendido, transferido and retirado come from Haber and subtract, so they are kept here as
// unsigned sums and not as negatives.
struct SumasConciliacion {
    Importe inicial, entregado, vendido, transferido, retirado, recibido;
    // The closing balance is derived, not stored. Opening 100, delivered 50, sold 30, transferred
    // 10, withdrawn 5 and received 20 give 125.
    Importe Final() const { return inicial + entregado - vendido - transferido - retirado + recibido; }
    // Tests the sums one by one rather than their net, so 50 delivered and 50 sold still counts as
    // movement. The opening balance is left out: a pair that merely carries a balance has not
    // moved.
    bool Movio() const {
        return entregado.Diezmilesimos() != 0 || vendido.Diezmilesimos() != 0 || transferido.Diezmilesimos() != 0 ||
               retirado.Diezmilesimos() != 0 || recibido.Diezmilesimos() != 0;
    }
};

// Los saldos iniciales y las sumas del período por (productor, especie), de una cosecha o de todas.
std::map<std::pair<qint64, int>, SumasConciliacion> LeerConciliacion(const QDate& desde, const QDate& hasta, const QString& cosecha) {
    // A pair enters the map if it has an opening balance, a movement in the period, or both. The
    // half that is missing stays at the default amounts.
    std::map<std::pair<qint64, int>, SumasConciliacion> s;
    // Columns come back in the order read below: producer, species, balance. Movements on the day
    // desde itself belong to the period query, so the two reads must share that same boundary.
    Recordset ini = SaldoProductores::Cuenta().cosecha(cosecha).antesDe(desde)
                        .agrupar(SaldoProductores::Productor | SaldoProductores::Especie).LeerFilas();
    for (ini.MoveFirst(); !ini.Eof(); ini.MoveNext())
        s[{ini.Valor(0).toLongLong(), ini.Valor(1).toInt()}].inicial = Importe::Desde(ini.Valor(2));
    // Las sumas del período: cada una con su origen y su condición (sin la de NroSec).
    const QString esp = SaldoProductores::ExpresionEspecie(false), cos = SaldoProductores::ExpresionCosecha(false);
    // Each source table is joined under its own TipoMovimientoId, because IdTablaOrigen may hold
    // the same number for rows of different tables. The sums also require the source row to exist,
    // so a movement whose document is gone adds nothing. Type 3 is split three ways: Haber goes to
    // Transferido or Retirado according to Retira, and Debe goes to Recibido.
    QString sql = QStringLiteral(
                      "SELECT m.Clienteid, %1 AS Especie, "
                      "SUM(CASE WHEN m.TipoMovimientoId = 1 AND o1.CartaPorteId IS NOT NULL THEN COALESCE(m.Debe, 0) ELSE 0 END) AS Entregado, "
                      "SUM(CASE WHEN m.TipoMovimientoId IN (105, 106) AND o4.BoletoId IS NOT NULL THEN COALESCE(m.Haber, 0) ELSE 0 END) AS Vendido, "
                      "SUM(CASE WHEN m.TipoMovimientoId = 3 AND o3.Retira = 0 THEN COALESCE(m.Haber, 0) ELSE 0 END) AS Transferido, "
                      "SUM(CASE WHEN m.TipoMovimientoId = 3 AND o3.Retira = 1 THEN COALESCE(m.Haber, 0) ELSE 0 END) AS Retirado, "
                      "SUM(CASE WHEN m.TipoMovimientoId = 3 AND o3.RTId IS NOT NULL THEN COALESCE(m.Debe, 0) ELSE 0 END) AS Recibido, "
                      "SUM(CASE WHEN m.TipoMovimientoId = 2 AND o2.CertificadoDepositoId IS NOT NULL THEN COALESCE(m.Debe, 0) ELSE 0 END) AS CDIni "
                      "FROM CtaCteProductores m "
                      "LEFT JOIN CartasPorte o1 ON m.TipoMovimientoId = 1 AND o1.CartaPorteId = m.IdTablaOrigen "
                      "LEFT JOIN CertificadosDeposito o2 ON m.TipoMovimientoId = 2 AND o2.CertificadoDepositoId = m.IdTablaOrigen "
                      "LEFT JOIN RT o3 ON m.TipoMovimientoId = 3 AND o3.RTId = m.IdTablaOrigen "
                      "LEFT JOIN Boletos o4 ON m.TipoMovimientoId IN (105, 106) AND o4.BoletoId = m.IdTablaOrigen "
                      "LEFT JOIN TransfCtas o5 ON m.TipoMovimientoId = 900 AND o5.TransfCtaId = m.IdTablaOrigen "
                      "WHERE (m.Debe IS NOT NULL OR m.Haber IS NOT NULL) AND m.Fecha >= ? AND m.Fecha < ?")
                      .arg(esp);
    // The upper bound is the day after hasta, exclusive. With hasta 31/03 the filter is before
    // 01/04 00:00, so a movement at 18:30 on the 31st still counts.
    QVariantList v{DiaConciliacion(desde), DiaConciliacion(hasta.addDays(1))};
    if (!cosecha.trimmed().isEmpty()) {
        // The crop marker comes after the two date markers in the text, so its value must be
        // appended after theirs.
        sql += QStringLiteral(" AND ") + cos + QStringLiteral(" = ?");
        v << cosecha.trimmed();
    }
    // Grouping repeats the same species expression that was placed in the SELECT, so the value
    // shown and the value grouped by cannot differ.
    Recordset r = GetRs(sql + QStringLiteral(" GROUP BY m.Clienteid, ") + esp, v);
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        // The reference creates the pair when it had no opening balance. Only the period amounts
        // are written through it, which keeps an opening balance loaded before.
        SumasConciliacion& x = s[{r.Valor(0).toLongLong(), r.Valor(1).toInt()}];
        // Waybills and deposit certificates are reported as one delivered figure: 30 from the
        // former and 20 from the latter give 50.
        x.entregado = Importe::Desde(r.Valor(QStringLiteral("Entregado"))) + Importe::Desde(r.Valor(QStringLiteral("CDIni")));
        x.vendido = Importe::Desde(r.Valor(QStringLiteral("Vendido")));
        x.transferido = Importe::Desde(r.Valor(QStringLiteral("Transferido")));
        x.retirado = Importe::Desde(r.Valor(QStringLiteral("Retirado")));
        x.recibido = Importe::Desde(r.Valor(QStringLiteral("Recibido")));
    }
    return s;
}

// The flag must match the caller: the per-producer report writes NroCtaCte and Cliente, while the
// per-species report has no such columns.
Recordset FilasConciliacion(bool porProductor) {
    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
    rs.AgregarCampo({QStringLiteral("Cereal"), Ado::adVarWChar, 50});
    rs.AgregarCampo({QStringLiteral("Cosecha"), Ado::adVarWChar, 10});
    if (porProductor) {
        rs.AgregarCampo({QStringLiteral("NroCtaCte"), Ado::adBigInt});
        rs.AgregarCampo({QStringLiteral("Cliente"), Ado::adVarWChar, 100});
    }
    for (const char* n : {"SaldoIni", "TotalEntregado", "TotalVendido", "TotalTransferido", "TotalRetirado", "TotalRecibido", "SaldoFin"})
        rs.AgregarCampo({QString::fromLatin1(n), Ado::adCurrency});
    return rs;
}

// Writes into the current row, so the caller must have done AddNew first. SaldoFin is calculated
// here from the same amounts, which keeps the printed row adding up.
void FilaConciliacion(Recordset& rs, const SumasConciliacion& s) {
    rs[QStringLiteral("SaldoIni")] = QVariant::fromValue(s.inicial);
    rs[QStringLiteral("TotalEntregado")] = QVariant::fromValue(s.entregado);
    rs[QStringLiteral("TotalVendido")] = QVariant::fromValue(s.vendido);
    rs[QStringLiteral("TotalTransferido")] = QVariant::fromValue(s.transferido);
    rs[QStringLiteral("TotalRetirado")] = QVariant::fromValue(s.retirado);
    rs[QStringLiteral("TotalRecibido")] = QVariant::fromValue(s.recibido);
    rs[QStringLiteral("SaldoFin")] = QVariant::fromValue(s.Final());
}

// Tells the user as well as testing, so a caller that gets true just returns false without a
// message of its own.
bool SinFilasConciliacion(const Recordset& rs) {
    if (rs.RecordCount() > 0) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
    return true;
}

} // namespace

// Crosses the chosen species with the producers in the account range and writes a row for every
// combination. Returns false when nothing could be listed, otherwise what the report server
// answers.
bool clsCtaCteProductor::GetConciliacionCereal(const QDate& dteDesde, const QDate& dtehasta, int intcerealid, const QString& strCosecha,
                                               qint64 lngClienteId1, qint64 lngClienteId2) {
    try {
        Recordset rs = FilasConciliacion(true);
        // Cuentas al revés: nada.
        if (lngClienteId2 >= lngClienteId1) {
            // A species asked for by number is taken from the catalogue even if it has no
            // waybills. With 0, the list is limited to species found in waybills that have a
            // producer.
            Recordset especies =
                intcerealid != 0
                    ? GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies WHERE OnccaEspecieId = ?"), {intcerealid})
                    : GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies WHERE OnccaEspecieId IN "
                                           "(SELECT DISTINCT OnccaEspecieId FROM CartasPorte WHERE ProductorId IS NOT NULL) ORDER BY 1"));
            Recordset productores = GetRs(QStringLiteral("SELECT ClienteId, NroCtaCte, Nombre FROM Clientes WHERE ClienteId IN "
                                                         "(SELECT DISTINCT Clienteid FROM CtaCteProductores) AND NroCtaCte BETWEEN ? AND ? "
                                                         "ORDER BY ") +
                                              (Opcion(QStringLiteral("InstFichaCalidad")) ? QStringLiteral("3, 2") : QStringLiteral("2, 3")),
                                          {lngClienteId1, lngClienteId2});
            // Read once, before the loops, so that crossing species and producers costs map
            // lookups and not a query per pair.
            const auto sumas = LeerConciliacion(dteDesde, dtehasta, strCosecha);
            const bool reemplazo = Opcion(QStringLiteral("InstCartaPorteReemplazo"));
            for (especies.MoveFirst(); !especies.Eof(); especies.MoveNext()) {
                const int s = especies.Valor(0).toInt();
                const QString nombre = especies.Valor(1).toString();
                for (productores.MoveFirst(); !productores.Eof(); productores.MoveNext()) {
                    const qint64 cuenta = productores.Valor(1).toLongLong();
                    const auto x = sumas.find({productores.Valor(0).toLongLong(), s});
                    rs.AddNew();
                    rs[QStringLiteral("OnccaEspecieId")] = s;
                    // With the replacement option on, account 1001 gets a hyphen before the grain
                    // name, so SOJA becomes -SOJA. As the rows are later sorted by Cereal, those
                    // rows form a group of their own. The cut to 50 comes after the prefix to
                    // respect the field width.
                    rs[QStringLiteral("Cereal")] = ((reemplazo && cuenta == 1001 ? QStringLiteral("-") : QString()) + nombre).left(50);
                    rs[QStringLiteral("Cosecha")] = strCosecha.left(10);
                    rs[QStringLiteral("NroCtaCte")] = cuenta;
                    rs[QStringLiteral("Cliente")] = productores.Valor(2).toString().left(100);
                    // A pair missing from the map has neither balance nor movements and is still
                    // listed, with default amounts.
                    FilaConciliacion(rs, x == sumas.end() ? SumasConciliacion() : x->second);
                }
            }
        }
        // Reached with no rows when the accounts are reversed or when the species or producer list
        // is empty.
        if (SinFilasConciliacion(rs)) return false;
        rs.SetSort(QStringLiteral("Cereal,Nroctacte"));
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldDesde612"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin221"), Formato::Fecha(dtehasta));
        srv.AgregarDatosReporte(QStringLiteral("FldCosecha"), strCosecha.trimmed().isEmpty() ? QStringLiteral("Todas") : strCosecha);
        return srv.ShowReportRS(621, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetConciliacionCereal"))
}

// Species and crop are accepted but unused: the report covers the species found in waybills and
// all crops together.
bool clsCtaCteProductor::GetConciliacionCerealTodos(const QDate& dteDesde, const QDate& dtehasta, int /*intcerealid*/,
                                                    const QString& /*strCosecha*/, qint64 lngClienteId1, qint64 lngClienteId2) {
    try {
        Recordset especies = GetRs(QStringLiteral(
            "SELECT DISTINCT OnccaEspecies.OnccaEspecieId, OnccaEspecies.Nombre FROM OnccaEspecies INNER JOIN CartasPorte "
            "ON OnccaEspecies.OnccaEspecieId = CartasPorte.OnccaEspecieId WHERE CartasPorte.ProductorId IS NOT NULL "
            "AND (CartasPorte.Cosecha IS NOT NULL OR CartasPorte.Cosecha <> '' OR CartasPorte.Cosecha <> '0') ORDER BY 1, 2"));
        // Los productores de la cuenta que entran (todos, salvo que se den las dos cuentas).
        QString sql = QStringLiteral("SELECT ClienteId FROM Clientes WHERE ClienteId IN (SELECT DISTINCT Clienteid FROM CtaCteProductores)");
        QVariantList v;
        // Both accounts are needed to limit the range; if either is 0 the filter is not added and
        // v stays empty.
        if (lngClienteId1 != 0 && lngClienteId2 != 0) {
            sql += QStringLiteral(" AND NroCtaCte BETWEEN ? AND ?");
            v << lngClienteId1 << lngClienteId2;
        }
        Recordset productores = GetRs(sql, v);
        // Held as a set because membership is tested once per map entry and species in the loop
        // below.
        std::set<qint64> dentro;
        for (productores.MoveFirst(); !productores.Eof(); productores.MoveNext()) dentro.insert(productores.Valor(0).toLongLong());
        const auto sumas = LeerConciliacion(dteDesde, dtehasta, QString());
        Recordset rs = FilasConciliacion(false);
        for (especies.MoveFirst(); !especies.Eof(); especies.MoveNext()) {
            const int s = especies.Valor(0).toInt();
            SumasConciliacion t;
            // The map is ordered by producer first, so the entries of one species are scattered
            // through it and the whole map has to be walked.
            for (const auto& [clave, x] : sumas) {
                if (clave.second != s || !dentro.count(clave.first)) continue;
                t.inicial = t.inicial + x.inicial;
                t.entregado = t.entregado + x.entregado;
                t.vendido = t.vendido + x.vendido;
                t.transferido = t.transferido + x.transferido;
                t.retirado = t.retirado + x.retirado;
                t.recibido = t.recibido + x.recibido;
            }
            // Unlike the per-producer report, a species without movement in the period is dropped
            // here, even if its producers carry an opening balance.
            if (!t.Movio()) continue;
            rs.AddNew();
            rs[QStringLiteral("OnccaEspecieId")] = s;
            rs[QStringLiteral("Cereal")] = especies.Valor(1).toString().left(50);
            rs[QStringLiteral("Cosecha")] = QString();
            FilaConciliacion(rs, t);
        }
        if (SinFilasConciliacion(rs)) return false;
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldDesde612"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin221"), Formato::Fecha(dtehasta));
        return srv.ShowReportRS(634, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetConciliacionCerealTodos"))
}
