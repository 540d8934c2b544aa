// clsCtaCteKg: las transferencias de kilos de una carta entre contratos, la aplicación de cartas a
// fijaciones de precio, las cartas que se ofrecen para cada una, su anulación y sus listados
// (reportes 38 y 112).
//
// Los números de transferencia y de aplicación (el mayor + 1) se leen dentro de la transacción, bajo
// su candado de escritura: dos programas que graban a la vez nunca comparten uno. Todo valor va ligado.
#include "grain/clsCtaCteKg.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

// Moves the kilos of cartas de porte between contracts, applies cartas to price fixings, undoes
// transfers and lists the results. Both saving methods take a list of cartas, give all its rows
// one number and write them in one transaction. For each carta, a zero saldoOrigen means that it
// goes whole and leaves SaldoOrigen null in the saved row, while any other value means that only a
// part goes. AnularTransferencia reads that stored column back to choose which of the two cases to
// reverse. Transfers keep Transferencias, CartasPorte and CtaCteKg in step, whereas applications
// to fixings leave CtaCteKg alone. The listings only read.
QVariant DiaTr(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
QVariant KgTr(const Importe& i) { return QVariant::fromValue(i); }
// A null becomes a zero amount. AnularTransferencia relies on this: whole transfers are saved
// without SaldoOrigen, so the null has to read as zero there.
Importe ImporteTr(const QVariant& v) { return v.isNull() ? Importe() : Importe::Desde(v); }

// Las filas con el número de la carta armado ("0001-00000345") en la columna `nombre`.
Recordset ConCartaTr(Recordset leidas, const QString& nombre = QStringLiteral("CartaPorte")) {
    // The number is built row by row from Prefijo and Nro, so a query passed through here must
    // return both columns under exactly those names.
    return basCartasPorte::ConColumnasArmadas(
        std::move(leidas), {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{nombre, Ado::adVarWChar, [](const Recordset& r) {
              return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

// La marca de un contrato de una transferencia anulada: las cifras 90000 delante de las del id (15 da
// 9000015), que ya no se une con ningún contrato.
qint64 MarcaAnuladaTr(qint64 id) { return (QStringLiteral("90000") + QString::number(id)).toLongLong(); }

// El número siguiente de una tabla (el mayor + 1, o 1 si está vacía), leído en la transacción abierta.
qint64 SiguienteNroTr(const QString& tabla) {
    // A table name cannot be a bound value, so it is placed in the text; callers pass fixed
    // literals, and it must stay that way.
    Recordset r = GetRsT(QStringLiteral("SELECT MAX(Nro) FROM %1").arg(tabla));
    // MAX over an empty table still returns one row, holding null, which is why the null is tested
    // as well as the row count. With a highest number of 57 this gives 58; with no rows it gives
    // 1.
    return (r.RecordCount() == 0 || r.Valor(0).isNull() ? 0 : r.Valor(0).toLongLong()) + 1;
}

// Both saving methods call this before opening their transaction, so an empty list takes no lock
// and no number.
void ExigirCartasTr(const std::vector<clsCtaCteKg::CartaMovida>& cartas) {
    if (cartas.empty()) throw ErrorErp::Negocio(QStringLiteral("No hay cartas de porte para procesar"), QStringLiteral("Cartas"));
}

} // namespace

// ---- las cartas que se ofrecen

Recordset clsCtaCteKg::getCartasPorteATransf(qint64 LngContratoId) {
    try {
        // A whole transfer changes ContratoId, so the carta is then offered under the destination.
        // A partial one leaves ContratoId as it was, and the carta stays in the origin's list with
        // its reduced SaldoKgAplic.
        QString sql = QStringLiteral("SELECT CartaPorteId, Prefijo, Nro, FEmision, SaldoKgAplic, ContratoId AS contratoid "
                                     "FROM CartasPorte WHERE ContratoId = ?");
        if (!Opcion(QStringLiteral("InstCartaPorteReemplazo"))) sql += QStringLiteral(" AND (SaldoKgAplic IS NOT NULL OR SaldoKgAplic <> 0)");
        return ConCartaTr(GetRs(sql + QStringLiteral(" ORDER BY Prefijo, Nro, CartaPorteId"), {LngContratoId}));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCartasPorteATransf"))
}

Recordset clsCtaCteKg::getCartasPorteAAplicar(qint64 LngContratoId) {
    try {
        // TurnoNro holds the kilos still to be applied once GrabarAplicacionFijacion has applied a
        // part; null or 0 means no such balance, and the full KGNetosAplic is offered. A carta of
        // 30000 with 18000 applied shows 12000. The subquery drops cartas whose application has no
        // SaldoOrigen, that is, those with nothing left. Its IS NOT NULL test is essential: a
        // single null inside NOT IN would make the whole list come back empty.
        return ConCartaTr(GetRs(
            QStringLiteral("SELECT CartaPorteId, Prefijo, Nro, FEmision, "
                           "CASE WHEN COALESCE(TurnoNro, 0) = 0 THEN KGNetosAplic ELSE TurnoNro END AS KGNetosAplic, ContratoId AS contratoid "
                           "FROM CartasPorte WHERE ContratoId = ? AND CartaPorteId NOT IN "
                           "(SELECT CartaPorteId FROM TransferenciasFijacion WHERE ContratoId = ? AND SaldoOrigen IS NULL AND CartaPorteId IS NOT NULL) "
                           "ORDER BY Prefijo, Nro, CartaPorteId"),
            {LngContratoId, LngContratoId}));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCartasPorteAAplicar"))
}

Recordset clsCtaCteKg::getCartasPorteAplicadas(qint64 LngContratoId, qint64 lngFijacionid) {
    try {
        // The kilos shown are those of the application, not those of the carta, and there is one
        // row per application: a carta applied twice to the same fixing appears twice.
        return ConCartaTr(GetRs(QStringLiteral("SELECT CartasPorte.CartaPorteId, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.FEmision, "
                                               "TransferenciasFijacion.Kg AS KGNetosAplic, TransferenciasFijacion.ContratoId AS contratoid "
                                               "FROM CartasPorte INNER JOIN TransferenciasFijacion "
                                               "ON CartasPorte.CartaPorteId = TransferenciasFijacion.CartaPorteId "
                                               "WHERE TransferenciasFijacion.ContratoId = ? AND TransferenciasFijacion.FijacionId = ? "
                                               "ORDER BY CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId"),
                                {LngContratoId, lngFijacionid}));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.getCartasPorteAplicadas"))
}

// ---- transferencias

qint64 clsCtaCteKg::GrabarTransferencias(const std::vector<CartaMovida>& rsTransf, qint64 lngContratoOridenId, qint64 lngContratoDestino) {
    try {
        ExigirCartasTr(rsTransf);
        qint64 nro = 0;
        {
            // The inner block ends the transaction before the kilos of the contracts are
            // recalculated below. The number is read inside it, so that the lock covers both the
            // reading and the rows that use it.
            basConexiones::Transaccion t;
            nro = SiguienteNroTr(QStringLiteral("Transferencias"));
            for (const CartaMovida& c : rsTransf) {
                // The caller works out the balance. For a carta of 30000 kilos, kg 30000 with
                // saldoOrigen 0 moves it whole; kg 10000 with saldoOrigen 20000 splits it.
                if (c.saldoOrigen.EsCero()) {
                    // La carta entera pasa al contrato de destino con sus renglones de entrega.
                    basConexiones::Ejecutar(QStringLiteral("INSERT INTO Transferencias (Nro, Fecha, ContratoOrigenId, ContratoDestinoId, Kg, CartaPorteId) "
                                                           "VALUES (?, ?, ?, ?, ?, ?)"),
                                            {nro, DiaTr(c.fecha), c.origen, c.destino, KgTr(c.kg), c.cartaPorteId});
                    basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET ContratoId = ? WHERE CartaPorteId = ?"), {c.destino, c.cartaPorteId});
                    // The filter on the origin contract matters: rows of this carta that earlier
                    // partial transfers left in other contracts must stay where they are.
                    basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteKg SET ContratoId = ? WHERE CartaPorteId = ? AND ContratoId = ?"),
                                            {c.destino, c.cartaPorteId, c.origen});
                    continue;
                }
                // Una parte: el origen queda con el saldo y el destino recibe una copia del renglón.
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO Transferencias (Nro, Fecha, ContratoOrigenId, ContratoDestinoId, Kg, SaldoOrigen, "
                                                       "CartaPorteId) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                        {nro, DiaTr(c.fecha), c.origen, c.destino, KgTr(c.kg), KgTr(c.saldoOrigen), c.cartaPorteId});
                // ContratoId is not touched here, so the carta still belongs to the origin
                // contract and can be transferred again from its remaining balance.
                basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET SaldoKgAplic = ? WHERE CartaPorteId = ?"),
                                        {KgTr(c.saldoOrigen), c.cartaPorteId});
                // The origin's row is set to the balance, not reduced by kg, so saldoOrigen must
                // already have this transfer discounted.
                basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteKg SET Debe = ? WHERE CartaPorteId = ? AND ContratoId = ?"),
                                        {KgTr(c.saldoOrigen), c.cartaPorteId, c.origen});
                // The carta's oldest row serves as a model for the new one, whatever contract it
                // is in, because the contract and the kilos are replaced further down.
                Recordset leido = GetRsT(QStringLiteral("SELECT * FROM CtaCteKg WHERE CartaPorteId = ? ORDER BY CtaCteKgId"), {c.cartaPorteId});
                // With no row to copy, the destination would receive no kilos. The exception
                // leaves before the commit, so the earlier cartas of the list are not saved
                // either.
                if (leido.RecordCount() == 0)
                    throw ErrorErp::Negocio(QStringLiteral("La carta de porte no tiene movimiento de kilos para transferir"), QStringLiteral("Cartas"));
                leido.MoveFirst();
                // The condition is never true: it brings no rows, only the table's columns, on
                // which the new row is built.
                Recordset copia = GetRsT(QStringLiteral("SELECT * FROM CtaCteKg WHERE 1 = 0"));
                copia.AddNew();
                // Starts at 1 to leave out the first column, which has to be the key CtaCteKgId,
                // so that the copy does not repeat the model's id. Copying by position works
                // because both recordsets select all the columns of the same table.
                for (int i = 1; i < leido.FieldCount(); ++i) copia.Fields(i).SetValue(leido.Fields(i).Value());
                // The contract and the kilos are set after the copy; done before it, the loop
                // would overwrite them with the model's values.
                copia.Fields(QStringLiteral("ContratoId")).SetValue(c.destino);
                copia.Fields(QStringLiteral("Debe")).SetValue(KgTr(c.kg));
                copia.UpdateBatch();
            }
            // A single commit for the whole list: either every carta is transferred or none is.
            t.Commit();
        }
        // The rows above use the origin and destination of each carta; these two arguments only
        // say which contracts to recalculate, and 0 skips one. As this runs after the commit, an
        // error here reaches the caller with the transfer already saved.
        if (lngContratoOridenId != 0) ActualizarKilos(lngContratoOridenId);
        if (lngContratoDestino != 0) ActualizarKilos(lngContratoDestino);
        return nro;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GrabarTransferencias"))
}

// Reverses a transfer from its stored row, not from data given by the caller. The row is kept and
// marked, so its number still counts towards the highest one and is not given out again.
bool clsCtaCteKg::AnularTransferencia(qint64 lngTransferenciaId) {
    try {
        basConexiones::Transaccion t;
        Recordset tr = GetRsT(QStringLiteral("SELECT * FROM Transferencias WHERE TransferenciaId = ?"), {lngTransferenciaId});
        if (tr.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("La transferencia no existe"), QStringLiteral("Transferencia"));
        tr.MoveFirst();
        const qint64 origen = tr.Valor(QStringLiteral("ContratoOrigenId")).toLongLong();
        const qint64 destino = tr.Valor(QStringLiteral("ContratoDestinoId")).toLongLong();
        const qint64 carta = tr.Valor(QStringLiteral("CartaPorteId")).toLongLong();
        const Importe kg = ImporteTr(tr.Valor(QStringLiteral("Kg")));
        // Zero here also covers null, the way GrabarTransferencias records a carta that went
        // whole. In that case it is enough to give the rows and the carta back to the origin
        // contract.
        if (ImporteTr(tr.Valor(QStringLiteral("SaldoOrigen"))).EsCero()) {
            // Only the rows now in the destination go back; those that the carta has in other
            // contracts are not part of this transfer.
            basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteKg SET ContratoId = ? WHERE CartaPorteId = ? AND ContratoId = ?"),
                                    {origen, carta, destino});
            basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET ContratoId = ? WHERE CartaPorteId = ?"), {origen, carta});
        } else {
            // The kilos are added to the present balance instead of restoring an old one, so later
            // transfers of the same carta are respected. From 30000 kilos, transfers of 10000 and
            // 5000 leave 15000; undoing the first gives 25000. COALESCE is needed because null
            // plus a number is null.
            basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET SaldoKgAplic = COALESCE(SaldoKgAplic, 0) + ? WHERE CartaPorteId = ?"),
                                    {KgTr(kg), carta});
            basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteKg SET Debe = COALESCE(Debe, 0) + ? WHERE CartaPorteId = ? AND ContratoId = ?"),
                                    {KgTr(kg), carta, origen});
            // En el destino vuelve solo lo de esta transferencia: otras de la misma carta quedan. Primero
            // el renglón de exactamente esos kilos; si no lo hay, el primero, que se borra al llegar a 0.
            Recordset d = GetRsT(QStringLiteral("SELECT CtaCteKgId, Debe FROM CtaCteKg WHERE CartaPorteId = ? AND ContratoId = ? "
                                                "ORDER BY CASE WHEN Debe = ? THEN 0 ELSE 1 END, CtaCteKgId"),
                                 {carta, destino, KgTr(kg)});
            // If the destination has no row left for the carta there is nothing to take away, and
            // the annulment goes on.
            if (d.RecordCount() > 0) {
                d.MoveFirst();
                const qint64 renglon = d.Valor(0).toLongLong();
                // A row of 10000 less a transfer of 10000 gives 0 and is deleted; one of 15000
                // stays with 5000. A negative result is also deleted, so no row is left with
                // negative kilos.
                const Importe queda = ImporteTr(d.Valor(1)) - kg;
                if (queda.EsCero() || queda < Importe())
                    basConexiones::Ejecutar(QStringLiteral("DELETE FROM CtaCteKg WHERE CtaCteKgId = ?"), {renglon});
                else
                    basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteKg SET Debe = ? WHERE CtaCteKgId = ?"), {KgTr(queda), renglon});
            }
        }
        // The marked ids match no contract, so the inner joins of LeerTransferencias leave the row
        // out of the listings, while its date, kilos and carta remain stored.
        basConexiones::Ejecutar(QStringLiteral("UPDATE Transferencias SET ContratoOrigenId = ?, ContratoDestinoId = ? WHERE TransferenciaId = ?"),
                                {MarcaAnuladaTr(origen), MarcaAnuladaTr(destino), lngTransferenciaId});
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.AnularTransferencia"))
}

// Here destino carries the id of the fixing and origen that of the contract, both taken from each
// carta; the last two arguments are not used. The carta does not change contract.
qint64 clsCtaCteKg::GrabarAplicacionFijacion(const std::vector<CartaMovida>& rsTransf, qint64 /*lngContratoOridenId*/, qint64 /*lngFijacionid*/) {
    try {
        ExigirCartasTr(rsTransf);
        basConexiones::Transaccion t;
        const qint64 nro = SiguienteNroTr(QStringLiteral("TransferenciasFijacion"));
        for (const CartaMovida& c : rsTransf) {
            // Leaving SaldoOrigen out of the insert is what makes getCartasPorteAAplicar stop
            // offering the carta. This also holds when the last remainder of a carta applied in
            // parts is used up.
            if (c.saldoOrigen.EsCero()) {
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO TransferenciasFijacion (Nro, Fecha, ContratoId, FijacionId, Kg, CartaPorteId) "
                                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                                        {nro, DiaTr(c.fecha), c.origen, c.destino, KgTr(c.kg), c.cartaPorteId});
                continue;
            }
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO TransferenciasFijacion (Nro, Fecha, ContratoId, FijacionId, Kg, SaldoOrigen, CartaPorteId) "
                                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                    {nro, DiaTr(c.fecha), c.origen, c.destino, KgTr(c.kg), KgTr(c.saldoOrigen), c.cartaPorteId});
            // The kilos left to apply are kept in TurnoNro, and getCartasPorteAAplicar offers that
            // figure next time in place of KGNetosAplic.
            basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET TurnoNro = ? WHERE CartaPorteId = ?"), {KgTr(c.saldoOrigen), c.cartaPorteId});
        }
        t.Commit();
        return nro;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GrabarAplicacionFijacion"))
}

// ---- listados

Recordset clsCtaCteKg::LeerTransferencias(const QDate& dteDesde, const QDate& dtehasta, const QString& filtroTercero, qint64 tercero,
                                          qint64 origen, qint64 destino) {
    // Contracts and species are each joined twice, once for the origin and once for the
    // destination. All the joins are inner, so a transfer lacking its carta, either contract or
    // either species is not listed.
    QString sql = QStringLiteral(
        "SELECT Transferencias.TransferenciaId, CartasPorte.Prefijo, CartasPorte.Nro, Contratos.NroContrato AS Origen, "
        "ONCCAEspecies.Nombre AS CerealOrigen, Contratos_1.NroContrato AS Destino, ONCCAEspecies_1.Nombre AS CerealDestino, "
        "Transferencias.Fecha, Transferencias.SaldoOrigen, Transferencias.Kg FROM Transferencias "
        "INNER JOIN CartasPorte ON Transferencias.CartaPorteId = CartasPorte.CartaPorteId "
        "INNER JOIN Contratos ON Transferencias.ContratoOrigenId = Contratos.ContratoId "
        "INNER JOIN Contratos Contratos_1 ON Transferencias.ContratoDestinoId = Contratos_1.ContratoId "
        "INNER JOIN ONCCAEspecies ON Contratos.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
        "INNER JOIN ONCCAEspecies ONCCAEspecies_1 ON Contratos_1.ONCCAEspecieId = ONCCAEspecies_1.ONCCAEspecieId "
        "WHERE Transferencias.Fecha >= ? AND Transferencias.Fecha < ?");
    // The upper limit is midnight of the following day, excluded, so the last day counts in full
    // even if a date carries a time: up to 31 March means before 1 April at 00:00.
    basConexiones::Valores valores{DiaTr(dteDesde), DiaTr(dtehasta.addDays(1))};
    // In this and the next two filters 0 means no filter. Each one adds its condition and its
    // value together, because values are bound by position and must follow the order of the
    // question marks.
    if (tercero != 0) {
        // The column name goes into the text, so filtroTercero must be a fixed column of
        // Contratos, as both callers pass.
        sql += QStringLiteral(" AND Contratos.%1 = ?").arg(filtroTercero);
        valores << tercero;
    }
    if (origen != 0) {
        sql += QStringLiteral(" AND Contratos.ContratoId = ?");
        valores << origen;
    }
    if (destino != 0) {
        sql += QStringLiteral(" AND Contratos_1.ContratoId = ?");
        valores << destino;
    }
    // The assembled number is delivered under the name Nro; it is the number of the carta, not
    // that of the transfer.
    return ConCartaTr(GetRs(sql + QStringLiteral(" ORDER BY CartasPorte.Prefijo, CartasPorte.Nro, Transferencias.TransferenciaId"), valores),
                      QStringLiteral("Nro"));
}

// GetResumenTransferenciasImp runs the same reading but filters by CorredorId, so the same third
// argument can give different rows on screen and on paper.
Recordset clsCtaCteKg::GetResumenTransferencias(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCorredorId,
                                                qint64 LngContratoOrigenId, qint64 LngContratoDestinoId) {
    try {
        // El tercer argumento filtra por el comprador del contrato de origen.
        return LeerTransferencias(dteDesde, dtehasta, QStringLiteral("CompradorId"), lngCorredorId, LngContratoOrigenId, LngContratoDestinoId);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenTransferencias"))
}

// Returns false without opening the report when there are no rows; otherwise the result is the one
// given by the report server.
bool clsCtaCteKg::GetResumenTransferenciasImp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCorredorId,
                                              qint64 LngContratoOrigenId, qint64 LngContratoDestinoId) {
    try {
        Recordset filas = LeerTransferencias(dteDesde, dtehasta, QStringLiteral("CorredorId"), lngCorredorId, LngContratoOrigenId,
                                             LngContratoDestinoId);
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        // The report shows the dates as requested, with the last day included, not the following
        // day that the query uses as its limit.
        srv.AgregarDatosReporte(QStringLiteral("FLDDES"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDhas"), Formato::Fecha(dtehasta));
        return srv.ShowReportRS(38, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetResumenTransferenciasImp"))
}

// Despite its name, the first argument is compared with Contratos.ContratoId: callers must pass
// the id of a contract. A fixing of 0 lists all the fixings of that contract.
bool clsCtaCteKg::GetAplicacionesFijacion(qint64 lngCompradorId, qint64 lngFijacionid) {
    try {
        // The left joins keep an application in the list even when its carta, buyer or place of
        // origin is missing; those columns then come back null.
        QString sql = QStringLiteral(
            "SELECT Contratos.NroContrato, Fijaciones.FijacionId AS Fijacion, Fijaciones.FOperacion, Fijaciones.Kg, Fijaciones.Precio, "
            "CartasPorte.Nro AS CPNro, TransferenciasFijacion.Kg AS KgCP, CartasPorte.FEmision, Clientes.NroCtaCte, Clientes.Nombre AS Comprador, "
            "ONCCAProvincias.Nombre AS Procedencia FROM TransferenciasFijacion "
            "INNER JOIN Fijaciones ON TransferenciasFijacion.FijacionId = Fijaciones.FijacionId "
            "LEFT JOIN CartasPorte ON TransferenciasFijacion.CartaPorteId = CartasPorte.CartaPorteId "
            "INNER JOIN Contratos ON TransferenciasFijacion.ContratoId = Contratos.ContratoId "
            "LEFT JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
            "LEFT JOIN ClientesCampos ON CartasPorte.ProcedCampoId = ClientesCampos.ClienteCampoId "
            "LEFT JOIN ONCCALocalidades ON ClientesCampos.ONCCALocalidadId = ONCCALocalidades.ONCCALocalidadId "
            "LEFT JOIN ONCCAProvincias ON ONCCALocalidades.ONCCAProvinciaId = ONCCAProvincias.ONCCAProvinciaId "
            "WHERE Contratos.ContratoId = ?");
        basConexiones::Valores valores{lngCompradorId};
        if (lngFijacionid != 0) {
            sql += QStringLiteral(" AND Fijaciones.FijacionId = ?");
            valores << lngFijacionid;
        }
        // Within each fixing the cartas are grouped by province. The CASE puts those without a
        // province first explicitly, since databases differ in where they sort nulls.
        Recordset filas = GetRs(sql + QStringLiteral(" ORDER BY Contratos.NroContrato, Fijaciones.FijacionId, "
                                                     "CASE WHEN ONCCAProvincias.Nombre IS NULL THEN 0 ELSE 1 END, ONCCAProvincias.Nombre, "
                                                     "CartasPorte.Nro"),
                                valores);
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        return clsReportServer().ShowReportRS(112, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetAplicacionesFijacion"))
}
