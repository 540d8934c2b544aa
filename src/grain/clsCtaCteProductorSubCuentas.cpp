// clsCtaCteProductor: las subcuentas de los productores (CtaCteSubCta): la ficha de una subcuenta,
// impresa (620, sin las transferencias entre subcuentas) y para la pantalla (con ellas), el saldo de
// todas las subcuentas (614) y el de una. Los saldos salen de la regla de SaldoProductores; los
// números y las claves los escribe el programa.
#include "grain/clsCtaCteProductor.h"
#include "grain/SaldoProductores.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/base/Registro.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

using basConexiones::GetRs;

namespace {

// Midnight of the day, so that a date can serve as a limit against a field that carries a time.
QVariant DiaSubCuenta(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Right-aligns the number with spaces to at least ten characters, with null as 0: 105 becomes
// seven spaces and "105". A longer number is not cut.
QString DiezSubCuenta(const QVariant& v) { return QStringLiteral("%1").arg(v.isNull() ? 0 : v.toLongLong(), 10); }

// The text is empty only when both parts are null, as happens when a joined table has no row for
// the movement. If just one is null, the pair still goes to NumeroTexto.
QString NumeroSubCuenta(const QVariant& prefijo, const QVariant& nro) {
    return prefijo.isNull() && nro.isNull() ? QString() : basCartasPorte::NumeroTexto(prefijo, nro);
}

// Los movimientos del período de la subcuenta (0 = la propia) en la especie (y cosecha), por fecha:
// con `transferencias` también los de clase 900.
Recordset MovimientosSubCuenta(const QDate& desde, const QDate& hasta, qint64 productor, qint64 subCta, int especie, const QString& cosecha,
                               bool transferencias) {
    // Species and harvest are SQL expressions supplied by SaldoProductores, the class that also
    // gives the opening balance. The species one is used both in the join that brings the name and
    // in the filter, so the name shown is that of the species filtered.
    const QString esp = SaldoProductores::ExpresionEspecie(true), cos = SaldoProductores::ExpresionCosecha(true);
    // IdTablaOrigen points to a different table according to the movement class: 1 to CartasPorte,
    // 3 to RT, 105 and 106 to Boletos, 900 to TransfCtas. The class is part of each join condition
    // because the same id can exist in several of those tables. The COALESCE drops movements whose
    // source row is not found. A new class needs its own join, a place in the COALESCE and its
    // number in the IN list.
    QString sql = QStringLiteral(
                      "SELECT %1 AS NroCtaCte, %2 AS Cliente, e.ONCCAEspecieId, e.Nombre AS Cereal, %3 AS CosechaOrigen, m.TipoMovimientoId, "
                      "m.Prefijo, m.Nro, tm.Nombre AS Tipo, m.Fecha, m.Debe, m.Haber, o3.Prefijo AS RtPrefijo, o3.Nro AS RtNro, "
                      "o5.Prefijo AS TcPrefijo, o5.Nro AS TcNro, o4.Observaciones AS ObsBoleto, o5.observacion AS ObsTransf, "
                      "o4.Pizarra, o4.FVenta FROM CtaCteSubCta m INNER JOIN Clientes p ON m.Clienteid = p.ClienteId "
                      "LEFT JOIN ClientesReferencias CR ON m.SubCtaId = CR.ClienteReferenciaId "
                      "LEFT JOIN TipoMovEntradas tm ON m.TipoMovimientoId = tm.TipoMovEntradaId "
                      "LEFT JOIN CartasPorte o1 ON m.TipoMovimientoId = 1 AND o1.CartaPorteId = m.IdTablaOrigen "
                      "LEFT JOIN RT o3 ON m.TipoMovimientoId = 3 AND o3.RTId = m.IdTablaOrigen "
                      "LEFT JOIN Boletos o4 ON m.TipoMovimientoId IN (105, 106) AND o4.BoletoId = m.IdTablaOrigen "
                      "LEFT JOIN TransfCtas o5 ON m.TipoMovimientoId = 900 AND o5.TransfCtaId = m.IdTablaOrigen "
                      "LEFT JOIN ONCCAEspecies e ON e.ONCCAEspecieId = %4 "
                      "WHERE m.Clienteid = ? AND m.Fecha >= ? AND m.Fecha < ? AND m.TipoMovimientoId IN (%5) "
                      "AND COALESCE(o1.CartaPorteId, o3.RTId, o4.BoletoId, o5.TransfCtaId) IS NOT NULL AND %4 = ?")
                      .arg(subCta == 0 ? QStringLiteral("p.NroCtaCte") : QStringLiteral("CR.NroCtaCte"),
                           subCta == 0 ? QStringLiteral("p.Nombre") : QStringLiteral("CR.Nombre"), cos, esp,
                           transferencias ? QStringLiteral("1, 105, 106, 900, 3") : QStringLiteral("1, 105, 106, 3"));
    // The upper limit is the day after hasta, compared with "<". For a period ending on 31/03 the
    // limit is 01/04 at 00:00, so a movement of 31/03 at 15:30 is included. The values must keep
    // the order of the question marks: producer, from, to, species, and then the optional ones
    // added below.
    QVariantList v{productor, DiaSubCuenta(desde), DiaSubCuenta(hasta.addDays(1)), especie};
    // The producer's own subaccount is 0 in the parameters but NULL in the table. A comparison
    // with "= ?" would never find it, hence the separate condition, which adds no value to the
    // list.
    if (subCta == 0) {
        sql += QStringLiteral(" AND m.SubCtaId IS NULL");
    } else {
        sql += QStringLiteral(" AND m.SubCtaId = ?");
        v << subCta;
    }
    // A blank harvest means all of them and adds no condition. This goes after the subaccount in
    // both the text and the values, since the parameters are matched by position.
    if (!cosecha.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + cos + QStringLiteral(" = ?");
        v << cosecha.trimmed();
    }
    // Within one date the order is class 1, then 105 and 106 together, then 900 and finally 3. The
    // running balance of report 620 is accumulated in this order, so changing it changes the
    // balance printed on each line, though not the final one.
    return GetRs(sql + QStringLiteral(" ORDER BY m.Fecha, CASE m.TipoMovimientoId WHEN 1 THEN 1 WHEN 105 THEN 2 WHEN 106 THEN 2 "
                                      "WHEN 900 THEN 3 ELSE 4 END, m.Prefijo, m.Nro"),
                 v);
}

// El número del renglón: el de la transferencia entre subcuentas, el del retiro o el propio.
QString NroSubCuenta(const Recordset& r) {
    const int clase = r.Valor(QStringLiteral("TipoMovimientoId")).toInt();
    if (clase == 900) return NumeroSubCuenta(r.Valor(QStringLiteral("TcPrefijo")), r.Valor(QStringLiteral("TcNro")));
    if (clase == 3) return NumeroSubCuenta(r.Valor(QStringLiteral("RtPrefijo")), r.Valor(QStringLiteral("RtNro")));
    return NumeroSubCuenta(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
}

// La cuenta y el nombre de la subcuenta: los del productor (la propia) o los de la referencia.
std::pair<QVariant, QString> TitularSubCuenta(qint64 productor, qint64 subCta) {
    Recordset r = subCta == 0 ? GetRs(QStringLiteral("SELECT NroCtaCte, Nombre FROM Clientes WHERE ClienteId = ?"), {productor})
                              : GetRs(QStringLiteral("SELECT NroCtaCte, Nombre FROM ClientesReferencias WHERE ClienteReferenciaId = ?"), {subCta});
    // With no row found, the account comes back as a null value and the name empty. The ficha is
    // then issued without a holder instead of failing.
    if (r.RecordCount() == 0) return {};
    return {r.Valor(0), r.Valor(1).toString()};
}

} // namespace

// The cut is antesDe, where getUNsaldo uses hasta. The two ficha methods pass the first day of the
// period, and MovimientosSubCuenta already reads that day with ">=". The opening balance has to
// leave it out, or its movements would count twice.
Importe clsCtaCteProductor::getUNsaldoSC(qint64 lngproductorid, qint64 lngSubCtaId, int intCereal, const QString& strCosecha,
                                         const QDate& DteFecha) {
    try {
        return SaldoProductores::SubCuentas().productor(lngproductorid).subCuenta(lngSubCtaId).especie(intCereal).cosecha(strCosecha)
            .antesDe(DteFecha).Leer();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.getUNsaldoSC"))
}

// Puts together the opening balance and the movements of the period and sends them to report 620.
// The balance of each line is not calculated here: the routines registered for "620" at the end of
// the file accumulate it while the report is laid out. There is always at least one row, so the
// report is shown even for a period without movements.
bool clsCtaCteProductor::GetFichaTransferencias(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, qint64 lngSubCtaId,
                                                int intcerealid, const QString& strCosecha) {
    try {
        // The opening balance is repeated in the Saldo field of every row, since the group header
        // routine takes its starting value from there.
        const Importe W0 = getUNsaldoSC(lngproductorid, lngSubCtaId, intcerealid, strCosecha, dteDesde);
        Recordset r = MovimientosSubCuenta(dteDesde, dtehasta, lngproductorid, lngSubCtaId, intcerealid, strCosecha, false);
        const bool todas = strCosecha.trimmed().isEmpty();
        Recordset rs = Recordset::Nuevo();
        rs.AgregarCampo({QStringLiteral("NroCtaCte"), Ado::adBigInt});
        rs.AgregarCampo({QStringLiteral("Cliente"), Ado::adVarWChar, 100});
        rs.AgregarCampo({QStringLiteral("OnccaEspecieId"), Ado::adInteger});
        rs.AgregarCampo({QStringLiteral("Cereal"), Ado::adVarWChar, 50});
        rs.AgregarCampo({QStringLiteral("Cosecha"), Ado::adVarWChar, 10});
        rs.AgregarCampo({QStringLiteral("Saldo"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("K"), Ado::adVarWChar, 30});
        rs.AgregarCampo({QStringLiteral("Tipo"), Ado::adVarWChar, 100});
        rs.AgregarCampo({QStringLiteral("Nro"), Ado::adVarWChar, 30});
        rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
        rs.AgregarCampo({QStringLiteral("Debe"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("Haber"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("Observacion"), Ado::adVarWChar, 255});
        rs.AgregarCampo({QStringLiteral("precio"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("FechaVenta"), Ado::adDBTimeStamp});
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            rs.AddNew();
            rs[QStringLiteral("NroCtaCte")] = r.Valor(QStringLiteral("NroCtaCte"));
            rs[QStringLiteral("Cliente")] = r.Valor(QStringLiteral("Cliente"));
            rs[QStringLiteral("OnccaEspecieId")] = r.Valor(QStringLiteral("ONCCAEspecieId"));
            rs[QStringLiteral("Cereal")] = r.Valor(QStringLiteral("Cereal")).toString().trimmed();
            // Without a harvest filter the rows can belong to several harvests, and all of them
            // are labelled "Todas" instead of with their own.
            rs[QStringLiteral("Cosecha")] = todas ? QStringLiteral("Todas") : r.Valor(QStringLiteral("CosechaOrigen")).toString();
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(W0);
            // The key is the class and the movement's own number, each filled to ten characters:
            // class 1 and number 25 give a text of 20, which fits in the 30 of the field. It uses
            // the Nro of the movement and not the text of NroSubCuenta, which for classes 3 and
            // 900 comes from the source document.
            rs[QStringLiteral("K")] = DiezSubCuenta(r.Valor(QStringLiteral("TipoMovimientoId"))) + DiezSubCuenta(r.Valor(QStringLiteral("Nro")));
            rs[QStringLiteral("Tipo")] = r.Valor(QStringLiteral("Tipo"));
            rs[QStringLiteral("Nro")] = NroSubCuenta(r);
            rs[QStringLiteral("Fecha")] = r.Valor(QStringLiteral("Fecha"));
            rs[QStringLiteral("Debe")] = QVariant::fromValue(Importe::Desde(r.Valor(QStringLiteral("Debe"))));
            rs[QStringLiteral("Haber")] = QVariant::fromValue(Importe::Desde(r.Valor(QStringLiteral("Haber"))));
            const int clase = r.Valor(QStringLiteral("TipoMovimientoId")).toInt();
            rs[QStringLiteral("Observacion")] = clase == 105 || clase == 106 ? r.Valor(QStringLiteral("ObsBoleto")).toString() : QString();
            // The price and the sale date come from Boletos, which is joined only for classes 105
            // and 106. They are null on the other rows.
            rs[QStringLiteral("precio")] = r.Valor(QStringLiteral("Pizarra"));
            rs[QStringLiteral("FechaVenta")] = r.Valor(QStringLiteral("FVenta"));
        }
        // A period without movements still has to show the opening balance, so one row is made up
        // for it. The holder is looked up separately because no movement has brought it. With Debe
        // and Haber at zero, the running balance of that row equals W0.
        if (rs.RecordCount() == 0) {
            const auto [cuenta, nombre] = TitularSubCuenta(lngproductorid, lngSubCtaId);
            rs.AddNew();
            rs[QStringLiteral("NroCtaCte")] = cuenta;
            rs[QStringLiteral("Cliente")] = nombre;
            rs[QStringLiteral("OnccaEspecieId")] = intcerealid;
            rs[QStringLiteral("Cereal")] = QStringLiteral("0");
            rs[QStringLiteral("Cosecha")] = QStringLiteral("0");
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = QStringLiteral("1");
            rs[QStringLiteral("Tipo")] = QStringLiteral("SIN MOVIMIENTOS");
            rs[QStringLiteral("Nro")] = QString();
            rs[QStringLiteral("Debe")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Haber")] = QVariant::fromValue(Importe());
        }
        // Adding rows leaves the cursor on the last one, so it goes back to the first before the
        // report receives the recordset. The row made up above guarantees that there is a first
        // one.
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldDesde611"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldHasta611"), Formato::Fecha(dtehasta));
        return srv.ShowReportRS(620, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaTransferencias"))
}

// The same opening balance and reading as GetFichaTransferencias, but including class 900, and
// returned to the caller instead of printed. Saldo goes out as zero on every row: no accumulation
// is done here. The opening balance travels in SaldoAnt, also repeated on every row.
Recordset clsCtaCteProductor::GetFichaTransferenciaConsulta(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, qint64 lngSubCtaId,
                                                            int intcerealid, const QString& strCosecha) {
    try {
        const Importe W0 = getUNsaldoSC(lngproductorid, lngSubCtaId, intcerealid, strCosecha, dteDesde);
        Recordset r = MovimientosSubCuenta(dteDesde, dtehasta, lngproductorid, lngSubCtaId, intcerealid, strCosecha, true);
        Recordset rs = Recordset::Nuevo();
        rs.AgregarCampo({QStringLiteral("SaldoAnt"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("K"), Ado::adVarWChar, 30});
        rs.AgregarCampo({QStringLiteral("Tipo"), Ado::adVarWChar, 100});
        rs.AgregarCampo({QStringLiteral("Nro"), Ado::adVarWChar, 30});
        rs.AgregarCampo({QStringLiteral("Fecha"), Ado::adDBTimeStamp});
        rs.AgregarCampo({QStringLiteral("Ingresos"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("Egresos"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("Saldo"), Ado::adCurrency});
        rs.AgregarCampo({QStringLiteral("Observaciones"), Ado::adVarWChar, 255});
        rs.AgregarCampo({QStringLiteral("PRECIO"), Ado::adCurrency});
        // The sale date is text here, unlike in the printed ficha, so a movement without one shows
        // an empty cell.
        rs.AgregarCampo({QStringLiteral("FechaVenta"), Ado::adVarWChar, 10});
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            const int clase = r.Valor(QStringLiteral("TipoMovimientoId")).toInt();
            // Kept in a variable because it serves both the Ingresos column and the test for the "
            // P/A" mark.
            const Importe debe = Importe::Desde(r.Valor(QStringLiteral("Debe")));
            rs.AddNew();
            rs[QStringLiteral("SaldoAnt")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = DiezSubCuenta(clase) + DiezSubCuenta(r.Valor(QStringLiteral("Nro")));
            rs[QStringLiteral("Tipo")] = r.Valor(QStringLiteral("Tipo"));
            // Only class 1 with a Debe of exactly zero carries the mark. The comparison is made on
            // whole ten-thousandths, so 0.0001 already counts as an amount and gets no mark.
            rs[QStringLiteral("Nro")] = NroSubCuenta(r) + (clase == 1 && debe.Diezmilesimos() == 0 ? QStringLiteral(" P/A") : QString());
            rs[QStringLiteral("Fecha")] = r.Valor(QStringLiteral("Fecha"));
            rs[QStringLiteral("Ingresos")] = QVariant::fromValue(debe);
            rs[QStringLiteral("Egresos")] = QVariant::fromValue(Importe::Desde(r.Valor(QStringLiteral("Haber"))));
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(Importe());
            // Each class takes its remarks from its own source: TransfCtas for 900, Boletos for
            // 105 and 106. The rest stay empty, class 3 included.
            rs[QStringLiteral("Observaciones")] = clase == 900                  ? r.Valor(QStringLiteral("ObsTransf")).toString()
                                                  : clase == 105 || clase == 106 ? r.Valor(QStringLiteral("ObsBoleto")).toString()
                                                                                 : QString();
            rs[QStringLiteral("PRECIO")] = r.Valor(QStringLiteral("Pizarra"));
            const QVariant venta = r.Valor(QStringLiteral("FVenta"));
            rs[QStringLiteral("FechaVenta")] = venta.isNull() ? QString() : Formato::Fecha(venta.toDate());
        }
        // The caller always receives at least one row and can read SaldoAnt from it even when
        // nothing moved. No holder is looked up, because this recordset has no columns for it.
        if (rs.RecordCount() == 0) {
            rs.AddNew();
            rs[QStringLiteral("SaldoAnt")] = QVariant::fromValue(W0);
            rs[QStringLiteral("K")] = QStringLiteral("1");
            rs[QStringLiteral("Tipo")] = QStringLiteral("SIN MOVIMIENTOS");
            rs[QStringLiteral("Nro")] = QString();
            rs[QStringLiteral("Ingresos")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Egresos")] = QVariant::fromValue(Importe());
            rs[QStringLiteral("Saldo")] = QVariant::fromValue(Importe());
        }
        rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetFichaTransferenciaConsulta"))
}

// Crosses every subaccount of the producers that have subaccount movements with every species
// moved. Combinations without a balance are listed with zero, unlike in GetSaldoProductor, which
// leaves zeros out. lngproductorid is ignored: the list covers all those producers.
bool clsCtaCteProductor::GetSaldoTransferencias(const QDate& dtehasta, qint64 /*lngproductorid*/, int intcerealid, const QString& strCosecha) {
    try {
        // Sin especie (0), cada subcuenta una vez por especie movida en las subcuentas: kilos de
        // especies distintas no se suman.
        std::map<int, QString> especies;
        Recordset e = intcerealid != 0 ? GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies WHERE OnccaEspecieId = ?"), {intcerealid})
                                       : GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre FROM OnccaEspecies"));
        for (e.MoveFirst(); !e.Eof(); e.MoveNext()) especies[e.Valor(0).toInt()] = e.Valor(1).toString().trimmed();
        // Los saldos de todas las subcuentas en una lectura agrupada.
        std::map<std::tuple<qint64, qint64, int>, Importe> saldos;
        // Holds the species found in the balances, without repeats. It decides how many rows each
        // subaccount gets.
        std::vector<int> movidas;
        // The columns follow the grouping: 0 producer, 1 subaccount, 2 species, 3 balance.
        Recordset s = SaldoProductores::SubCuentas().especie(intcerealid).cosecha(strCosecha).hasta(dtehasta)
                          .agrupar(SaldoProductores::Productor | SaldoProductores::SubCuenta | SaldoProductores::Especie).LeerFilas();
        for (s.MoveFirst(); !s.Eof(); s.MoveNext()) {
            // When a species was requested, that same number goes into the key, because the search
            // further down uses it too.
            const int especie = intcerealid != 0 ? intcerealid : s.Valor(2).toInt();
            // The producer's own subaccount comes as null and is stored under 0, the value that
            // the second half of the UNION below gives it. If the two differed, its balance would
            // not be found and would be printed as zero.
            saldos[{s.Valor(0).toLongLong(), s.Valor(1).isNull() ? 0 : s.Valor(1).toLongLong(), especie}] = Importe::Desde(s.Valor(3));
            if (std::find(movidas.begin(), movidas.end(), especie) == movidas.end()) movidas.push_back(especie);
        }
        // The list is never left empty, so each subaccount gets at least one row. A requested
        // species is listed even if nobody moved it, with zeros. With neither a request nor
        // movements, the only entry is 0, which gives one zero row per subaccount.
        if (intcerealid != 0 || movidas.empty()) movidas = {intcerealid};
        // Cada referencia de los productores con movimientos de subcuentas, y la subcuenta propia de cada uno.
        Recordset r = GetRs(QStringLiteral("SELECT c.ClienteId, c.NroCtaCte AS nroc, CR.ClienteReferenciaId AS SubCta, CR.NroCtaCte, CR.Nombre AS Cliente "
                                           "FROM Clientes c INNER JOIN ClientesReferencias CR ON CR.ClienteId = c.ClienteId "
                                           "WHERE c.ClienteId IN (SELECT DISTINCT Clienteid FROM CtaCteSubCta) "
                                           "UNION ALL SELECT c.ClienteId, c.NroCtaCte, 0, c.NroCtaCte, c.Nombre FROM Clientes c "
                                           "WHERE c.ClienteId IN (SELECT DISTINCT Clienteid FROM CtaCteSubCta)"));
        Recordset rs = Recordset::Nuevo();
        // nroc is the account of the producer and NroCtaCte that of the subaccount. They match on
        // the producer's own subaccount, and nroc is what keeps the subaccounts of one producer
        // together when sorting.
        rs.AgregarCampo({QStringLiteral("nroc"), Ado::adBigInt});
        rs.AgregarCampo({QStringLiteral("NroCtaCte"), Ado::adBigInt});
        rs.AgregarCampo({QStringLiteral("Cliente"), Ado::adVarWChar, 100});
        rs.AgregarCampo({QStringLiteral("CodCereal"), Ado::adInteger});
        rs.AgregarCampo({QStringLiteral("Cereal"), Ado::adVarWChar, 50});
        rs.AgregarCampo({QStringLiteral("SALDO"), Ado::adCurrency});
        // One row for each pair of subaccount and species: three subaccounts and two species make
        // six rows.
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            for (int especie : movidas) {
                const auto s2 = saldos.find({r.Valor(0).toLongLong(), r.Valor(2).toLongLong(), especie});
                const auto nombre = especies.find(especie);
                rs.AddNew();
                rs[QStringLiteral("nroc")] = r.Valor(1);
                rs[QStringLiteral("NroCtaCte")] = r.Valor(3);
                rs[QStringLiteral("Cliente")] = r.Valor(4);
                rs[QStringLiteral("CodCereal")] = especie;
                rs[QStringLiteral("Cereal")] = nombre != especies.end() ? nombre->second : QString();
                // A pair that is not in the grouped reading had no movements up to the date, so
                // its balance is zero.
                rs[QStringLiteral("SALDO")] = QVariant::fromValue(s2 == saldos.end() ? Importe() : s2->second);
            }
        // Since there is always a species to list, this happens only when the reading of
        // subaccounts brought nothing.
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        // Por especie (los totales del listado son de cada una) y, dentro de ella, por subcuenta.
        rs.SetSort(Opcion(QStringLiteral("InstFichaCalidad")) ? QStringLiteral("Cereal,NroCtaCte") : QStringLiteral("Cereal,nroc,NroCtaCte"));
        rs.MoveFirst();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldDesde612"), Formato::Fecha(dtehasta));
        srv.AgregarDatosReporte(QStringLiteral("FldCosecha"), strCosecha.trimmed().isEmpty() ? QStringLiteral("Todas") : strCosecha);
        return srv.ShowReportRS(614, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteProductor.GetSaldoTransferencias"))
}

// ---- el saldo corrido de la ficha de la subcuenta (620)

ERP_REGISTRAR {
    using namespace Reportes;
    const QString clave = QStringLiteral("620");
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), clave, [](rptReporte& r) {
        // The header is also laid out again when it is repeated. Only the first time does it load
        // the opening balance; doing it on a repetition would discard what the lines above had
        // accumulated.
        if (!r.EncabezadoRepetido()) r.SaldoCorriente = r.ImporteCampo(QStringLiteral("Saldo"));
    });
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), clave, [](rptReporte& r) {
        // Debe adds and Haber subtracts: from an opening balance of 1000, a line with Debe 500
        // leaves 1500 and the next with Haber 200 leaves 1300. The value stays in the report
        // object between lines, so it depends on the header having run first and on the order of
        // the rows.
        r.SaldoCorriente = r.SaldoCorriente + r.ImporteCampo(QStringLiteral("Debe")) - r.ImporteCampo(QStringLiteral("Haber"));
        // The rounding to no decimals is only for the text. SaldoCorriente keeps its decimals, so
        // the differences do not pile up from line to line.
        rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("fldSaldo")), Formato::Numero(r.SaldoCorriente, 0));
    });
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), clave, [](rptReporte& r) {
        // The footer prints what the last line left, without recalculating. In a ficha without
        // movements that is the opening balance.
        rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("fldSaldo_G1")), Formato::Numero(r.SaldoCorriente, 0));
    });
}
