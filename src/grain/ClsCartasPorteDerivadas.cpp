// ClsCartasPorte: las cartas que nacen de la cargada (la transferencia de su cereal a otro
// destinatario y el cambio de destino), los vínculos de las cartas (el certificado de depósito) y las
// búsquedas de la carta asociada y de las cartas de retiro; la unidad de almacenamiento de la carta.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

// Turns a day into its midnight, so that a comparison with >= on a date-time column takes in the
// whole day.
QVariant DiaDer(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// "?, ?, ?" para una lista de valores ligados.
QString MarcasDer(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

} // namespace

// ---- cartas derivadas

void ClsCartasPorte::CopiarCartaCargada(qint64 lngClienteid, qint64 lngPlantaId, bool sinProductor) {
    if (rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof())
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
    // Taken before Agregar, which moves rs_ on to the new row: the loop reads the source values
    // from this copy.
    Recordset origen = CopiaFila(rs_);
    Agregar();
    // Cada columna menos la clave, por su posición.
    for (int i = 1; i < origen.FieldCount() && i < rs_.FieldCount(); ++i) rs_.Fields(i).SetValue(origen.Fields(i).Value());
    // These come after the loop, which would otherwise overwrite them with the source values. The
    // rest, point and number among it, stays as in the source card.
    rs_.Fields(QStringLiteral("TipoCartaPorte")).SetValue(int(basCartasPorte::CPEntradaSinNumerar));
    rs_.Fields(QStringLiteral("DestinatarioId")).SetValue(lngClienteid);
    rs_.Fields(QStringLiteral("PlantaId")).SetValue(lngPlantaId);
    // Set for a transfer, where GrabarTransferencia passes true; a change of destination passes
    // false and keeps the producer.
    if (sinProductor) rs_.Fields(QStringLiteral("ProductorId")).SetValue(0);
}

bool ClsCartasPorte::GrabarTransferencia(qint64 lngClienteid, qint64 lngPlantaId) {
    // Card, quality row and new-record flag are saved together, since copying and saving work on
    // the object itself; restoring just some of them would leave the card and its mode out of
    // step.
    const Recordset antes = CopiaFila(rs_), calidadAntes = CopiaFila(rsCalidad_);
    const bool alta = mblnAlta;
    try {
        CopiarCartaCargada(lngClienteid, lngPlantaId, true);
        // The flag covers just the call to grabar and is lowered on both ways out, the normal one
        // and the exception, so that a later save is not taken for a transfer.
        copiaTransferencia_ = true;
        const bool ok = grabar();
        copiaTransferencia_ = false;
        return ok;
    } catch (...) {
        copiaTransferencia_ = false;
        // La copia no se grabó: la carta cargada vuelve a ser la de origen.
        rs_ = antes;
        rsCalidad_ = calidadAntes;
        mblnAlta = alta;
        throw;
    }
}

bool ClsCartasPorte::GrabarCambioDestino(qint64 lngClienteid, qint64 lngPlantaId) {
    const Recordset antes = CopiaFila(rs_), calidadAntes = CopiaFila(rsCalidad_);
    const bool alta = mblnAlta;
    try {
        if (rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof())
            throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
        // The id of the original, read while rs_ still points to it: after CopiarCartaCargada
        // column 0 belongs to the new row.
        const qint64 origen = rs_.Valor(0).toLongLong();
        // Los movimientos de la carta de origen se quitan y la copia se graba en una sola
        // transacción: si la copia no se graba, el origen queda como estaba.
        basConexiones::Transaccion t;
        basConexiones::Ejecutar(QStringLiteral("DELETE FROM CtaCteKg WHERE CartaPorteId = ?"), {origen});
        basConexiones::Ejecutar(QStringLiteral("DELETE FROM CtaCteProductores WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?"), {origen});
        CopiarCartaCargada(lngClienteid, lngPlantaId, false);
        grabar();
        t.Commit();
        return true;
    } catch (...) {
        // t has already been destroyed when this handler runs, as it lives inside the try block;
        // what is left is to put the object in memory back to the original card. The rethrow lets
        // the caller know.
        rs_ = antes;
        rsCalidad_ = calidadAntes;
        mblnAlta = alta;
        throw;
    }
}

// ---- vínculos

void ClsCartasPorte::SetCertificado(const QList<qint64>& strcp, qint64 lngCertificado, qint64 intPrefijo, qint64 lngNro, const QDate& dteFechas) {
    try {
        // Leaves before opening a transaction: an empty list would build IN (), which is not valid
        // standard SQL.
        if (strcp.isEmpty()) return;
        basConexiones::Valores ids;
        for (qint64 id : strcp) ids << id;
        const QString lista = MarcasDer(strcp.size());
        basConexiones::Transaccion t;
        // The values follow the marks: the certificate for SET first, then the ids for IN. With
        // certificate 7 and cards 31 and 32 the values are 7, 31, 32 and the list is "?, ?".
        basConexiones::Valores valores{lngCertificado};
        valores += ids;
        basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET CertificadoDepositoId = ? WHERE CartaPorteId IN (%1)").arg(lista), valores);
        // El movimiento del productor de cada carta se repite con el certificado como su segundo
        // movimiento (clase 2) y como su origen.
        Recordset p = GetRsT(QStringLiteral("SELECT Clienteid, Prefijo, Nro, Fecha FROM CtaCteProductores WHERE IdTablaOrigen IN (%1) "
                                            "AND TipoMovimientoId = 1 ORDER BY CtaCteProductorId")
                                 .arg(lista),
                             ids);
        // One insert for each movement found: client, point, number and date are copied, the
        // second voucher's data come from the certificate, and IdTablaOrigen receives
        // lngCertificado instead of the card id.
        for (p.MoveFirst(); !p.Eof(); p.MoveNext())
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, Fecha, TipoMovimientoSecId, "
                                                   "PrefijoSec, NroSec, FechaSec, IdTablaOrigen) VALUES (?, 1, ?, ?, ?, 2, ?, ?, ?, ?)"),
                                    {p.Valor(0), p.Valor(1), p.Valor(2), p.Valor(3), intPrefijo, lngNro, DiaDer(dteFechas), lngCertificado});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.SetCertificado"))
}

Recordset ClsCartasPorte::CartasAsociables() {
    if (rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof())
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
    // For a card issued on 10 March the query takes those from 9 March at 00:00 on, with no upper
    // limit. Nro <> ? leaves out the cards with the number of the loaded one, itself included,
    // whatever their point.
    const QDate emision = rs_.Fields(QStringLiteral("FEmision")).toDate();
    // Las de clase 1 o 2 del mismo camión y cereal emitidas desde el día anterior a la cargada.
    return basCartasPorte::ConColumnasArmadas(
        GetRs(QStringLiteral("SELECT CP.CartaPorteId, CP.Prefijo, CP.Nro FROM CartasPorte CP WHERE CP.ClienteCamionId = ? "
                             "AND CP.ONCCAEspecieId = ? AND CP.FEmision >= ? AND CP.TipoCartaPorte IN (1, 2) AND CP.Nro <> ? "
                             "ORDER BY CP.Prefijo, CP.Nro, CP.CartaPorteId"),
              {rs_.Valor(QStringLiteral("ClienteCamionId")), rs_.Valor(QStringLiteral("ONCCAEspecieId")), DiaDer(emision.addDays(-1)),
               rs_.Valor(QStringLiteral("Nro"))}),
        {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
              // Point and number are merged into the text of one Nro column, the one that
              // FindCPAsociada lists.
              return QVariant(basCartasPorte::Numero12(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

void ClsCartasPorte::FindCPAsociada(QWidget* Txt1, QWidget* Txt2) {
    try {
        Recordset filas = CartasAsociables();
        basUsuarios::FijarObjetos({Txt1, Txt2});
        basUsuarios::PG_AyudasRs(filas, QStringLiteral("Cartas de Porte"), QStringLiteral("ID#,Nro*"), QStringLiteral("CartaPorteId,Nro"));
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.FindCPAsociada"))
}

// No loaded card is needed, as the filters come in as arguments. The inner joins leave out cards
// with no contract or with no buyer on it, and the buyer must have the account given by
// CuentaRetiros. Cards with RTId filled in no longer appear.
Recordset ClsCartasPorte::CartasDeRetiro(int onccaespecieid, const QString& strCosecha) {
    return basCartasPorte::ConColumnasArmadas(
        GetRs(QStringLiteral("SELECT CP.CartaPorteId, CP.Prefijo, CP.Nro, CP.FEmision AS Femision, CP.Kgnetosaplic FROM CartasPorte CP "
                             "INNER JOIN Contratos ON CP.ContratoId = Contratos.ContratoId "
                             "INNER JOIN Clientes ON Contratos.CompradorId = Clientes.ClienteId "
                             "WHERE CP.ONCCAEspecieId = ? AND CP.Cosecha = ? AND Clientes.NroCtaCte = ? AND CP.TipoCartaPorte = 5 "
                             "AND CP.RTId IS NULL ORDER BY CP.Prefijo, CP.Nro, CP.CartaPorteId"),
              {onccaespecieid, strCosecha, basCartasPorte::CuentaRetiros()}),
        {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
              return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

void ClsCartasPorte::FindRetiros(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, int onccaespecieid, const QString& strCosecha,
                                 const QString& /*strTexto*/) {
    try {
        Recordset filas = CartasDeRetiro(onccaespecieid, strCosecha);
        basUsuarios::FijarObjetos({Txt1, Txt2, Txt3, txt4});
        basUsuarios::PG_AyudasRs(filas, QStringLiteral("Cartas de Porte"), QStringLiteral("ID#,Nro*,Fecha,Kilos"),
                                 QStringLiteral("CartaPorteId,Nro,Femision,Kgnetosaplic"));
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.FindRetiros"))
}

qint64 ClsCartasPorte::GetUnidadAlmacenaje() {
    try {
        // With no current row the id is null, and as an equality with NULL matches no row in SQL
        // the query comes back empty: the answer is 0, not an error.
        const QVariant id = rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof() ? QVariant() : rs_.Valor(0);
        Recordset r = GetRs(QStringLiteral("SELECT UnidadAlmacenamientoId FROM UAMovimientos WHERE CartaPorteId = ?"), {id});
        // 0 stands both for a card without movements and for a movement with a null unit.
        if (r.RecordCount() == 0 || r.Valor(0).isNull()) return 0;
        r.MoveFirst();
        return r.Valor(0).toLongLong();
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetUnidadAlmacenaje"))
}
