// ClsCartasPorte: las cartas de cada entregador (la lista impresa, reporte 20, y la de la grilla de su
// factura), sus kilos, la marca de la factura del entregador en las cartas que cubre, y el
// coeficiente de humedad de una especie.
//
// Las cartas a la empresa misma (destinatario de cuenta 99999) no cuentan para los entregadores.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

// Midnight at the start of the day. Callers pass the day after the last one as the upper end and
// compare it with <, so a card dated at any hour of the last day still falls inside the period.
QVariant DiaEnt(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Las condiciones de los listados de entregadores, en su orden: el período, sin las cartas a la
// empresa, el entregador, la especie y (salvo en los kilos) el corredor.
QString CondicionesEnt(const QDate& desde, const QDate& hasta, qint64 entregador, int cereal, qint64 corredor, basConexiones::Valores& v) {
    // The values go into v in the same order as the question marks go into the text, so a new
    // condition must add both at the same point. A zero entregador, cereal or corredor means no
    // filter. For 1 to 31 March the bounds are 1 March and 1 April, the second excluded.
    QString sql = QStringLiteral(" WHERE CartasPorte.FEmision >= ? AND CartasPorte.FEmision < ? AND Destinatario.NroCtaCte <> ?");
    v << DiaEnt(desde) << DiaEnt(hasta.addDays(1)) << basCartasPorte::CuentaEmpresa;
    if (entregador != 0) {
        sql += QStringLiteral(" AND Entregador.ClienteId = ?");
        v << entregador;
    }
    if (cereal != 0) {
        sql += QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?");
        v << cereal;
    }
    if (corredor != 0) {
        sql += QStringLiteral(" AND CartasPorte.CorredorId = ?");
        v << corredor;
    }
    return sql;
}

// The conditions above name the aliases Entregador and Destinatario, so they work only after this
// FROM. Both are inner joins: a card without either one is left out, while a missing contract or
// species only leaves its columns null.
const QString DesdeEnt = QStringLiteral(
    " FROM CartasPorte INNER JOIN Clientes Entregador ON CartasPorte.EntregadorId = Entregador.ClienteId "
    "INNER JOIN Clientes Destinatario ON CartasPorte.DestinatarioId = Destinatario.ClienteId "
    "LEFT JOIN Contratos ON CartasPorte.ContratoId = Contratos.ContratoId "
    "LEFT JOIN ONCCAEspecies ON CartasPorte.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId");

} // namespace

// Shared by the printed list and the invoice grid. With paraFactura the kilos are those unloaded
// and each row also carries its cartaporteid; without it they are the kilos loaded. Seleccion
// comes out as 1 when the card already has an invoice number and 0 when that is null or empty.
Recordset ClsCartasPorte::LeerEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 Corredorid,
                                         bool paraFactura) {
    basConexiones::Valores valores;
    // This has to be complete before GetRs runs, because CondicionesEnt fills valores while the
    // text is being built.
    const QString sql =
        QStringLiteral("SELECT Entregador.Nombre AS Entregador, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.FEmision, ") +
        (paraFactura ? QStringLiteral("CartasPorte.PesoNetoDescarga") : QStringLiteral("CartasPorte.PesoNetoCarga")) +
        QStringLiteral(" AS kilos, ONCCAEspecies.Nombre AS Cereal, Contratos.NroContrato, CartasPorte.NroFac AS nrofac, "
                       "CASE WHEN CartasPorte.NroFac IS NULL OR CartasPorte.NroFac = '' THEN 0 ELSE 1 END AS Seleccion") +
        (paraFactura ? QStringLiteral(", CartasPorte.CartaPorteId AS cartaporteid") : QString()) + DesdeEnt +
        CondicionesEnt(dteDesde, dtehasta, lngCliente, intCereal, Corredorid, valores) +
        QStringLiteral(" ORDER BY Entregador.Nombre, CartasPorte.FEmision, CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    // The separate Prefijo and Nro columns are replaced by a single text column, also called Nro,
    // which the function builds from both for each row.
    return basCartasPorte::ConColumnasArmadas(
        GetRs(sql, valores), {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
              return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

// Returns false after a message when no card matches, without opening the report; otherwise the
// result is the one ShowReportRS gives.
bool ClsCartasPorte::GetResumenEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal, qint64 Corredorid) {
    try {
        Recordset filas = LeerEntregador(dteDesde, dtehasta, lngCliente, intCereal, Corredorid, false);
        if (filas.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), Formato::Fecha(dtehasta));
        return srv.ShowReportRS(20, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenEntregador"))
}

Recordset ClsCartasPorte::GetResumenEntregadorAp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                                 qint64 Corredorid) {
    try {
        return LeerEntregador(dteDesde, dtehasta, lngCliente, intCereal, Corredorid, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetResumenEntregadorAp"))
}

// Adds up the loaded weight, not the unloaded one, under the same conditions as the lists but for
// every corredor, hence the 0. With no matching rows SUM yields null, which becomes 0.
qint64 ClsCartasPorte::GetKgEntregador(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal) {
    try {
        basConexiones::Valores valores;
        Recordset r = GetRs(QStringLiteral("SELECT SUM(CartasPorte.PesoNetoCarga) AS kilos") + DesdeEnt +
                                CondicionesEnt(dteDesde, dtehasta, lngCliente, intCereal, 0, valores),
                            valores);
        if (r.RecordCount() == 0 || r.Valor(0).isNull()) return 0;
        // Rounding to whole kilos comes first so that the integer division has no fraction to cut
        // off: 1234.6 becomes 1235, not 1234.
        return Importe::Desde(r.Valor(0)).Redondear(0).Diezmilesimos() / Importe::Escala;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetKgEntregador"))
}

// All the updates share one transaction, committed after the last card. An unmarked card gets a
// null NroFac, so LeerEntregador lists it next time with Seleccion 0.
void ClsCartasPorte::GrabarFacturaEntregador(const std::vector<FacturaEntregador>& fgrData) {
    try {
        // Toda carta listada se escribe, marcada o no: desmarcarla borra su factura.
        basConexiones::Transaccion t;
        for (const FacturaEntregador& f : fgrData) {
            if (f.marcada)
                basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET NroFac = ? WHERE CartaPorteId = ?"), {f.nrofac, f.cartaPorteId});
            else
                basConexiones::Ejecutar(QStringLiteral("UPDATE CartasPorte SET NroFac = NULL WHERE CartaPorteId = ?"), {f.cartaPorteId});
        }
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GrabarFacturaEntregador"))
}

Importe ClsCartasPorte::GetCoeficiente(const Importe& SNGHUMEDAD, int onccaespecieid) {
    try {
        // A species of 0 means the one on the current row of rs_. If there is no such row the
        // value stays null, the equality in the query matches nothing, and the result is a zero
        // coefficient.
        QVariant especie = onccaespecieid;
        if (onccaespecieid == 0)
            especie = rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof() ? QVariant() : rs_.Valor(QStringLiteral("ONCCAEspecieId"));
        // Solo la humedad exacta: entre dos renglones no hay coeficiente.
        Recordset r = GetRs(QStringLiteral("SELECT Coef FROM Humedad WHERE ONCCAEspecieId = ? AND PjeHumedad = ?"),
                            {especie, QVariant::fromValue(SNGHUMEDAD)});
        if (r.RecordCount() == 0 || r.Valor(0).isNull()) return Importe();
        return Importe::Desde(r.Valor(0));
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetCoeficiente"))
}
