// Los listados de la cartera de ClsCheques: el de cheques recibidos (y su variante
// por recibo, optChequeListingByReceipt).
#include "cheques/ClsCheques.h"
#include "ledger/basLibros.h"
#include "core/abm/clsABM.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

namespace {

// A date counts as not given when it is invalid or not later than clsABM::FechaNula, so a caller
// can leave a filter out with either kind of empty date.
bool Vacia(const QDate& d) { return !d.isValid() || d <= clsABM::FechaNula; }

// Bounds are bound as midnight at the start of the day: with "<= ?" a column value matches up to
// 00:00 of that date.
QVariant Dia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Mes y año del vencimiento, cada uno como texto de 10 caracteres alineado a la derecha (STR).
QString MesAnio() {
    auto str10 = [](const QString& parte) {
        return Relleno(ParteFecha(parte, QStringLiteral("CarteraCheques.FVto")), 10, QLatin1Char(' '));
    };
    // Fixed width, 20 characters: March 2024 gives "3" and "2024", each padded to 10. The month
    // comes first, so the text groups rows but does not sort them by time; the queries order by
    // FVto instead.
    return str10(QStringLiteral("mes")) + QStringLiteral(" || ") + str10(QStringLiteral("anio"));
}

// El 209 con la rendición y la fecha de hoy, o el 206; sin filas, "No hay registros para mostrar" y
// false (no abre nada).
bool Mostrar(const Recordset& rs, bool cierre) {
    // Stays empty for report 206; only 209 receives the two fields.
    basLibros::Campos campos;
    if (cierre)
        campos = {{QStringLiteral("FldRendicion"), Sistema().Campos(QStringLiteral("CajaRendicion"))},
                  {QStringLiteral("FldFechaRendicion"), Formato::Fecha(Entorno::Ahora().date())}};
    return basLibros::Vista(cierre ? 209 : 206, rs, campos);
}

// Variante por recibo (optChequeListingByReceipt): cada cheque con el renglón del recibo que lo
// registró (mismo número, Debe igual al importe, comprobante de tipo 2), por quincenas.
bool ListadoPorRecibo(int estado, bool cierre, const QDate& hasta, qint64 idCartera) {
    // The inner joins drop a cheque with no matching receipt line. Day 15 falls in the '15' half
    // and day 16 in '30', placed before the month and year. Without a client, the name is built
    // from the receipt: prefix 1 and number 250 give "REC1-250".
    QString sql =
        QStringLiteral("SELECT Bancos.Nombre AS Banco, CarteraCheques.Sucursal, BancosPlazas.Nombre AS Plaza, CarteraCheques.NroCheque, "
                       "CarteraCheques.FVto, CarteraCheques.Importe, CASE WHEN ") +
        ParteFecha(QStringLiteral("dia"), QStringLiteral("CarteraCheques.FVto")) + QStringLiteral(" <= 15 THEN '15' ELSE '30' END || ") +
        MesAnio() +
        QStringLiteral(" AS mes, Secciones.Localidad AS Zona, COALESCE(Clientes.Nombre, 'REC' || CAST(MovCaja.Prefijo AS VARCHAR(10)) || '-' || "
                       "CAST(MovCaja.Nro AS VARCHAR(20))) AS Cliente "
                       "FROM CarteraCheques INNER JOIN MovCajaDetalle ON MovCajaDetalle.NroCheque = CarteraCheques.NroCheque "
                       "AND MovCajaDetalle.Debe = CarteraCheques.Importe "
                       "INNER JOIN MovCaja ON MovCajaDetalle.MovCajaId = MovCaja.MovCajaId "
                       "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
                       "LEFT JOIN Bancos ON CarteraCheques.BancoId = Bancos.BancoId "
                       "LEFT JOIN BancosPlazas ON BancosPlazas.BancoId = CarteraCheques.BancoId AND BancosPlazas.PlazaId = CarteraCheques.Sucursal "
                       "LEFT JOIN Secciones ON CarteraCheques.ZonaId = Secciones.SeccionId "
                       "WHERE MovCaja.TipoComprobanteId = 2 AND CarteraCheques.CarteraChequeEstadoId = ?");
    // Values are positional: each one must be added in the same order as its "?" appears in the
    // text, starting with the state.
    QVariantList valores{estado};
    if (!Vacia(hasta)) {
        sql += QStringLiteral(" AND CarteraCheques.FVto <= ?");
        valores << Dia(hasta);
    }
    sql += ClsCheques::CondicionCuentaCartera(idCartera, valores);
    sql += QStringLiteral(" ORDER BY CarteraCheques.FVto, CarteraCheques.CarteraChequeId");
    return Mostrar(GetRs(sql, valores), cierre);
}

} // namespace

// Builds the WHERE and its values step by step, then shows report 209. blnSinCorte works both
// ways: the listing by receipt reads it to choose between 209 and 206, while the general listing
// ignores what came in and returns it as true.
bool ClsCheques::GetListadoCheques(int intEstadoChequeId, bool& blnSinCorte, const QDate& dtehasta, const QDate& DteAFecha,
                                   const QDate& Avencer, qint64 idCartera) {
    try {
        // The variant filters by the cheque's present state and takes no as-of date, so a request
        // with DteAFecha goes to the general query. Avencer has no effect on the variant.
        if (Opcion(QStringLiteral("optChequeListingByReceipt")) && Vacia(DteAFecha))
            return ListadoPorRecibo(intEstadoChequeId, blnSinCorte, dtehasta, idCartera);
        // Requiring Bancos.BancoId leaves out cheques without a known bank despite the LEFT JOIN,
        // and an account of 0 or null leaves out own cheques. The client comes from the outgoing
        // movement, not from the receipt.
        QString sql =
            QStringLiteral("SELECT Bancos.Nombre AS Banco, CarteraCheques.Sucursal, BancosPlazas.Nombre AS Plaza, CarteraCheques.NroCheque, "
                           "CarteraCheques.FVto, CarteraCheques.CuitLibrador, CarteraCheques.Importe, ") +
            MesAnio() +
            QStringLiteral(" AS mes, Zonas.Nombre AS Zona, Clientes.Nombre AS Cliente, CarteraChequesEstados.Nombre AS Estado "
                           "FROM CarteraCheques LEFT JOIN Bancos ON CarteraCheques.BancoId = Bancos.BancoId "
                           "LEFT JOIN BancosPlazas ON BancosPlazas.BancoId = CarteraCheques.BancoId AND BancosPlazas.PlazaId = CarteraCheques.Sucursal "
                           "LEFT JOIN Zonas ON CarteraCheques.ZonaId = Zonas.ZonaId "
                           "LEFT JOIN MovCaja ON CarteraCheques.MovCajaIdEgreso = MovCaja.MovCajaId "
                           "LEFT JOIN Clientes ON MovCaja.ClienteId = Clientes.ClienteId "
                           "LEFT JOIN CarteraChequesEstados ON CarteraCheques.CarteraChequeEstadoId = CarteraChequesEstados.CarteraChequeEstadoId "
                           "WHERE Bancos.BancoId IS NOT NULL AND COALESCE(CarteraCheques.CuentaContableId, 0) = 0 AND ");
        QVariantList valores;
        if (Vacia(DteAFecha)) {
            sql += QStringLiteral("CarteraCheques.CarteraChequeEstadoId = ?");
            valores << intEstadoChequeId;
        } else {
            // With DteAFecha the present state is not filtered; this condition completes the
            // trailing AND.
            sql += QStringLiteral("CarteraCheques.CarteraChequeId <> 0");
        }
        // Only one date filter applies, in this order: dtehasta, DteAFecha, Avencer.
        if (!Vacia(dtehasta)) {
            sql += QStringLiteral(" AND CarteraCheques.FVto <= ?");
            valores << Dia(dtehasta);
        } else if (!Vacia(DteAFecha)) {
            // Rebuilds the portfolio at that date: for 31 March, a cheque dated 10 March that left
            // on 5 April is listed, one that left on 31 March is not.
            sql += QStringLiteral(" AND CarteraCheques.Fecha <= ? AND (CarteraCheques.MovCajaIdEgreso IS NULL OR MovCaja.Fecha > ?)");
            valores << Dia(DteAFecha) << Dia(DteAFecha);
        } else if (!Vacia(Avencer)) {
            sql += QStringLiteral(" AND CarteraCheques.FVto > ?");
            valores << Dia(Avencer);
        }
        // Called after the date filter because it shares valores, whose order must follow the
        // text.
        sql += CondicionCuentaCartera(idCartera, valores);
        sql += QStringLiteral(" ORDER BY CarteraCheques.FVto, CarteraCheques.CarteraChequeId");
        // Set before showing, so the caller gets true even when there are no rows.
        blnSinCorte = true;
        return Mostrar(GetRs(sql, valores), true);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetListadoCheques"))
}
