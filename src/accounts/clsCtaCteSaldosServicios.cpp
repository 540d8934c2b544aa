// Los saldos por servicio facturado (las instalaciones de optBalanceServices): el saldo de cada parte
// por cuenta contable y servicio (173) y, con sus tres últimos movimientos y el saldo anterior a
// ellos, el detallado (174). Las filas vienen de la cuenta corriente (el servicio de su tipo de
// comprobante), de los renglones de caja (la cuenta del servicio) y, en el 173, de los asientos de
// la sección 85. Los tres últimos movimientos de todas las partes salen de una sola consulta
// (ROW_NUMBER por parte y fecha).
#include "accounts/basSaldosCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include "ledger/basCtaCte.h"
#include <QHash>
#include <optional>

using namespace basConexiones;
using namespace basLecturasCtaCte;
using namespace basSaldosCtaCte;

namespace {

// Builds two balance listings as grouped SQL with bound values and prints them through the report
// server. Small helpers return SQL fragments, the queries chain them after a WHERE, and a single
// pass over the sorted rows adds up runs into an in-memory recordset. The two Filas methods return
// that recordset and the two Get methods show it, so rows can be had without printing.
// Placeholders are positional, so fragments have to be appended in the order their values are
// bound. The detailed path also leaves its grand total in totalDetalleServicios_, which the
// printing method reads afterwards.
constexpr int ReporteServicios = 173;
constexpr int ReporteServiciosDetalle = 174;
const QString OpcionServicios = QStringLiteral("optBalanceServices");

// Los servicios que se leen juntos (8 y 25) y los de la caja para ellos (8).
QList<qint64> ServiciosJuntos() { return NumerosOpcion(OpcionServicios, QStringLiteral("servicios"), QStringLiteral("8,25")); }
QList<qint64> ServiciosCaja() { return NumerosOpcion(OpcionServicios, QStringLiteral("serviciosCaja"), QStringLiteral("8")); }

// El filtro del servicio: en la cuenta corriente, o en la caja.
Sql ServicioFiltro(int servicio, bool caja) {
    // Zero means no service was chosen: the empty Sql adds neither text nor values to the query.
    if (servicio == 0) return {};
    Sql s{QStringLiteral(" AND "), {}};
    // Asking for one service of the joint list brings in the whole list. With lists 8,25 and 8,
    // asking for 25 gives services 8 and 25 in the current account but just 8 in cash; asking for
    // 12 compares with 12 on both sides.
    if (ServiciosJuntos().contains(servicio)) return s(EnLista(QStringLiteral("SV_Servicios.ServicioId"), caja ? ServiciosCaja() : ServiciosJuntos()));
    return s(QStringLiteral("SV_Servicios.ServicioId = ?"), {servicio});
}

// 1 leaves out the parties marked Baja, 2 keeps just those, and another value does not filter. The
// COALESCE matters for 1: with a null Baja, a bare <> 1 would be unknown in SQL and the party
// would drop out.
Sql EstadoFiltro(int intsel) {
    if (intsel == 1) return Sql{QStringLiteral(" AND COALESCE(Clientes.Baja, 0) <> 1"), {}};
    if (intsel == 2) return Sql{QStringLiteral(" AND Clientes.Baja = 1"), {}};
    return {};
}

// The section goes by the party's own SeccionId; zero means all sections.
Sql SeccionFiltro(int seccion) {
    if (seccion == 0) return {};
    return Sql{QStringLiteral(" AND Clientes.SeccionId = ?"), {seccion}};
}

// Las exclusiones del detallado: la categoría 108 y, salvo con optBalanceServicesMore, la parte 14656.
Sql ExclusionesDetalle() {
    // COALESCE keeps parties with no category; a null compared directly with <> would exclude them
    // too.
    Sql s{QStringLiteral(" AND COALESCE(Clientes.CategoriaId, 0) <> ?"), {NumeroOpcion(OpcionServicios, QStringLiteral("categoria"), 108)}};
    if (!Opcion(QStringLiteral("optBalanceServicesMore")))
        s(QStringLiteral(" AND Clientes.ClienteId <> ?"), {NumeroOpcion(OpcionServicios, QStringLiteral("parteExcluida"), 14656)});
    return s;
}

// A default-built value is the 173 form. All branches of one UNION must receive the same form, or
// the same service and party would come out under different texts.
struct FormaServicios {
    bool detalle = false;   // el detallado: el nombre sin " (SMG)", "(BAJA)" sin blanco, las exclusiones
};

// Column order is part of the contract: the callers sort by positions 1, 2 and 6 (account code,
// account name, party name), so inserting a column before them changes the sort. The text ends in
// a comma because the caller adds the sum. A null name becomes an empty string instead of making
// the whole concatenation null. A withdrawn party X reads "X (BAJA)" in 173 and "X(BAJA)" in 174.
QString ColumnasServicio(const FormaServicios& f) {
    return QStringLiteral("PlanCuentas.Codigo AS Cuenta, PlanCuentas.Nombre AS CuentaNombre, SV_Servicios.Codigo AS CodigoServicio, %1 AS Servicio, "
                          "Clientes.NroCtaCte AS NroCtaCte, TRIM(COALESCE(Clientes.Nombre, '')) || CASE WHEN Clientes.Baja = 1 THEN '%2' ELSE '' END "
                          "AS Cliente, ")
        .arg(f.detalle ? QStringLiteral("REPLACE(SV_Servicios.Nombre, ' (SMG)', '')") : QStringLiteral("SV_Servicios.Nombre"),
             f.detalle ? QStringLiteral("(BAJA)") : QStringLiteral(" (BAJA)"));
}

// Groups by the raw columns behind ColumnasServicio; the computed service and party names depend
// on nothing else, so the SELECT stays valid. A column added there has to be added here as well.
QString AgrupadoServicio() {
    return QStringLiteral(" GROUP BY PlanCuentas.Codigo, PlanCuentas.Nombre, SV_Servicios.Codigo, SV_Servicios.Nombre, Clientes.NroCtaCte, "
                          "Clientes.Nombre, Clientes.Baja");
}

// Goes after a date condition, since the pieces start with " AND ". The request's categoriaid
// carries the service and Vendedorid the section. The caja flag changes just the service list that
// is used.
Sql FiltrosServicio(const clsCtaCte::PedidoServicios& p, bool caja, const FormaServicios& f) {
    Sql s = EstadoFiltro(p.intsel);
    s(ServicioFiltro(p.categoriaid, caja))(SeccionFiltro(p.Vendedorid));
    if (f.detalle) s(ExclusionesDetalle());
    return s;
}

// Lo de la cuenta corriente: las filas cuyo tipo de comprobante tiene servicio.
Sql DeCuentaCorriente(const clsCtaCte::PedidoServicios& p, const FormaServicios& f) {
    Sql s{QStringLiteral("SELECT ") + ColumnasServicio(f) + QStringLiteral("SUM(%1) AS Importe").arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))), {}};
    // These are inner joins, so a row counts only if its voucher type has a service and that
    // service has an existing accounting account.
    s(QStringLiteral(" FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = "
                     "CtaCte.TipoComprobanteId JOIN SV_Servicios ON SV_Servicios.ServicioId = TiposComprobantes.ServicioId JOIN PlanCuentas ON "
                     "PlanCuentas.CuentaContableId = SV_Servicios.CuentaContableId WHERE "));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(FiltrosServicio(p, false, f));
    s(AgrupadoServicio());
    return s;
}

// Gives a cash line one signed amount. Debe 100 gives 100; Debe zero or null with Haber 40 gives
// -40; both empty give 0. When Debe is not zero, Haber is not looked at.
QString FirmadoCaja() {
    return QStringLiteral("CASE WHEN COALESCE(MovCajaDetalle.Debe, 0) <> 0 THEN MovCajaDetalle.Debe ELSE -COALESCE(MovCajaDetalle.Haber, 0) END");
}

// Lo de la caja: los renglones de la cuenta de un servicio, con la parte del renglón.
Sql DeCaja(const clsCtaCte::PedidoServicios& p, const FormaServicios& f) {
    Sql s{QStringLiteral("SELECT ") + ColumnasServicio(f) + QStringLiteral("SUM(%1) AS Importe").arg(FirmadoCaja()), {}};
    // Here the service is found through the line's accounting account, not through a voucher type.
    // A line joins to each service that has its account, which is why the service filter takes the
    // cash list on this side.
    s(QStringLiteral(" FROM MovCajaDetalle JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId JOIN Clientes ON Clientes.ClienteId = "
                     "MovCajaDetalle.ClienteId JOIN SV_Servicios ON SV_Servicios.CuentaContableId = MovCajaDetalle.CuentaContableId JOIN PlanCuentas ON "
                     "PlanCuentas.CuentaContableId = SV_Servicios.CuentaContableId WHERE "));
    s(Fecha(QStringLiteral("MovCaja.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(FiltrosServicio(p, true, f));
    s(AgrupadoServicio());
    return s;
}

// Lo de los asientos de la sección 85: las filas de la cuenta corriente de esos asientos (salvo la
// cuenta de saldo entero) con el renglón del diario del mismo asiento y parte en la cuenta de un
// servicio.
Sql DeAsientos85(const clsCtaCte::PedidoServicios& p) {
    // The plain form is fixed because this branch belongs to the 173 union alone; its columns must
    // match those of the other two branches.
    const FormaServicios f;
    Sql s{QStringLiteral("SELECT ") + ColumnasServicio(f) + QStringLiteral("SUM(%1) AS Importe").arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))), {}};
    // The journal line serves to find the account and its service; the amount summed is that of
    // the current account row.
    s(QStringLiteral(" FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId JOIN Asientos ON Asientos.NroAsiento = CtaCte.NroAsiento AND "
                     "Asientos.ClienteId = CtaCte.ClienteId JOIN SV_Servicios ON SV_Servicios.CuentaContableId = Asientos.CuentaContableId JOIN "
                     "PlanCuentas ON PlanCuentas.CuentaContableId = SV_Servicios.CuentaContableId WHERE "));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, p.dtehasta));
    // BETWEEN includes both ends: entry 85000123 is in and 86000000 is out. The excluded account
    // is left out here because FilasSaldosQuelvar replaces its sum with the full current account
    // balance.
    s(QStringLiteral(" AND CtaCte.NroAsiento BETWEEN 85000000 AND 85999999 AND Clientes.NroCtaCte <> ?"),
      {NumeroOpcion(OpcionServicios, QStringLiteral("cuentaEntera"), 15521)});
    s(FiltrosServicio(p, false, f));
    s(AgrupadoServicio());
    return s;
}

// The field names are what the report rows are written by, so they must agree with ParteServicios
// and with the row writer of the detailed listing. The detail fields exist only when detalle is
// true; writing them on a 173 recordset would name fields it lacks.
Recordset ImpresoServicios(bool detalle) {
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoria("Codigo", Ado::adVarWChar, 15));
    r.AgregarCampo(CampoEnMemoria("Cuenta", Ado::adVarWChar, 100));
    r.AgregarCampo(CampoEnMemoria("CodSeccion", Ado::adInteger));
    r.AgregarCampo(CampoEnMemoria("Seccion", Ado::adVarWChar, 50));
    r.AgregarCampo(CampoEnMemoria("NroCtacte", Ado::adDecimal));
    r.AgregarCampo(CampoEnMemoria("Cliente", Ado::adVarWChar, 100));
    if (detalle) {
        r.AgregarCampo(CampoEnMemoria("NroMov", Ado::adVarWChar, 20));
        r.AgregarCampo(CampoEnMemoria("Fecha", Ado::adDate));
        r.AgregarCampo(CampoEnMemoria("Importe", Ado::adCurrency));
    }
    r.AgregarCampo(CampoEnMemoria("Saldo", Ado::adCurrency));
    if (detalle) r.AgregarCampo(CampoEnMemoria("Nro", Ado::adInteger));
    return r;
}

// Copia a la fila nueva del impreso la cuenta, el servicio, el número de cuenta y el nombre.
void ParteServicios(Recordset& r, Recordset& fuente) {
    // The new row stays current on return, and the caller fills in the balance and detail fields.
    // The source must be standing on a row of the party being written, not past its run.
    r.AddNew();
    // The names shift between the two recordsets: the source's Cuenta is the account code and goes
    // to Codigo, while CuentaNombre goes to Cuenta.
    r.Fields(QStringLiteral("Codigo")) = fuente.Valor(QStringLiteral("Cuenta"));
    r.Fields(QStringLiteral("Cuenta")) = fuente.Valor(QStringLiteral("CuentaNombre"));
    // The target field is an integer and the service code is read as text, hence the conversion.
    r.Fields(QStringLiteral("CodSeccion")) = basSaldosCtaCte::NumeroEscrito(fuente.Valor(QStringLiteral("CodigoServicio")).toString());
    r.Fields(QStringLiteral("Seccion")) = fuente.Valor(QStringLiteral("Servicio"));
    r.Fields(QStringLiteral("NroCtacte")) = fuente.Valor(QStringLiteral("NroCtaCte"));
    r.Fields(QStringLiteral("Cliente")) = fuente.Valor(QStringLiteral("Cliente"));
}

// Called once there are rows to print, so the sheet number is not asked for an empty listing.
void EncabezadoServicios(clsReportServer& srv, const clsCtaCte::PedidoServicios& p) {
    const qint64 hoja = HojaPedida(QStringLiteral("Ingrese el número de hoja"), QStringLiteral("El número de hoja"));
    srv.AgregarDatosReporte(QStringLiteral("page"), hoja);
    srv.AgregarDatosReporte(QStringLiteral("fldFecha"), Formato::Fecha(p.dtehasta));
    srv.AgregarDatosReporte(QStringLiteral("lblseccion"), p.strPromotor);
}

// Una parte se corta cuando cambia su número de cuenta o la cuenta contable (una parte con filas en
// dos cuentas va una vez por cuenta).
bool MismaCorrida(const Recordset& fuente, qint64 cuenta, const QVariant& contable) {
    // The account number is compared as a number and the accounting code as text. It reads the
    // current row, so callers check Eof first.
    return fuente.Valor(QStringLiteral("NroCtaCte")).toLongLong() == cuenta &&
           fuente.Valor(QStringLiteral("Cuenta")).toString() == contable.toString();
}

// Un movimiento de los últimos de una parte.
struct MovimientoServicios {
    // The number is text because both sources cast it to VARCHAR for the union. The amount is
    // signed, so it can be subtracted from a balance directly.
    QString nro;
    QVariant fecha;
    Importe importe;
};

// Los tres últimos movimientos de cada parte (por número de cuenta) hasta H: de la cuenta corriente
// y de la caja, con el servicio y la sección de la consulta, en una sola lectura.
std::optional<QHash<qint64, QList<MovimientoServicios>>> UltimosServicios(const clsCtaCte::PedidoServicios& p) {
    // Status and the detail exclusions are not applied here. Extra parties do no harm, because the
    // result is looked up just for accounts that the main query returned. Two filters are built
    // because the service list differs between current account and cash.
    Sql filtros = ServicioFiltro(p.categoriaid, false);
    filtros(SeccionFiltro(p.Vendedorid));
    Sql filtrosCaja = ServicioFiltro(p.categoriaid, true);
    filtrosCaja(SeccionFiltro(p.Vendedorid));
    // Rank 1 is the newest movement. On the same date current account rows (Origen 1) go before
    // cash lines (2), and within one origin the higher Id goes first, so the ranking does not
    // depend on read order.
    Sql s{QStringLiteral("SELECT NroCtaCte, NroMov, Fecha, Importe FROM (SELECT u.*, ROW_NUMBER() OVER (PARTITION BY u.NroCtaCte ORDER BY u.Fecha DESC, "
                         "u.Origen, u.Id DESC) AS rn FROM ("), {}};
    // Rows with zero amount are left out so that they do not take one of the three places.
    s(QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, CAST(CtaCte.Nro AS VARCHAR(20)) AS NroMov, CtaCte.Fecha AS Fecha, %1 AS Importe, 1 AS Origen, "
                     "CtaCte.CtaCteId AS Id FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId JOIN TiposComprobantes ON "
                     "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId JOIN SV_Servicios ON SV_Servicios.ServicioId = "
                     "TiposComprobantes.ServicioId WHERE COALESCE(CtaCte.Importe, 0) <> 0 AND ")
          .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(filtros);
    // The column names of the union come from the first SELECT; this one just has to keep the same
    // order and matching types.
    s(QStringLiteral(" UNION ALL SELECT Clientes.NroCtaCte, CAST(MovCaja.Nro AS VARCHAR(20)), MovCaja.Fecha, %1, 2, MovCajaDetalle.MovCajaDetalleId FROM "
                     "MovCajaDetalle JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId JOIN Clientes ON Clientes.ClienteId = "
                     "MovCajaDetalle.ClienteId JOIN SV_Servicios ON SV_Servicios.CuentaContableId = MovCajaDetalle.CuentaContableId WHERE "
                     "(COALESCE(MovCajaDetalle.Debe, 0) <> 0 OR COALESCE(MovCajaDetalle.Haber, 0) <> 0) AND ")
          .arg(FirmadoCaja()));
    s(Fecha(QStringLiteral("MovCaja.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(filtrosCaja);
    // The rank is filtered one level out because a window function cannot be used in the WHERE of
    // the query that computes it. Ordering by rn makes each list run from newest to oldest, which
    // the running balance in FilasSaldosQuelvarDetallado relies on.
    s(QStringLiteral(") u) x WHERE rn <= 3 ORDER BY NroCtaCte, rn"));
    Recordset rs = LeerListado(s, QStringLiteral("Últimos movimientos"));
    // Kept apart from an empty hash, which means the read went well and found no movements.
    if (rs.IsNothing()) return std::nullopt;   // cancelado
    QHash<qint64, QList<MovimientoServicios>> r;
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext())
        r[rs.Valor(0).toLongLong()].append({rs.Valor(1).toString().trimmed(), rs.Valor(2), Importe::Desde(rs.Valor(3))});
    return r;
}

} // namespace

// Returns one row per run of party and accounting account, with the balance at dtehasta. A read
// that yields nothing is passed on as it came, so the caller can tell it from a listing with zero
// rows.
Recordset clsCtaCte::FilasSaldosQuelvar(const PedidoServicios& p) {
    try {
        const FormaServicios f;
        Sql s = DeCuentaCorriente(p, f);
        // UNION ALL is needed because equal rows from different sources must both count: 100 from
        // the current account and 100 from cash make 200, while a plain UNION would merge them
        // into 100.
        s(QStringLiteral(" UNION ALL "))(DeCaja(p, f))(QStringLiteral(" UNION ALL "))(DeAsientos85(p));
        // The runs below are cut by comparing neighbouring rows, so this order is what brings the
        // rows of a party and account together.
        s(QStringLiteral(" ORDER BY 1, 2, 6"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset fuente = LeerListado(s, QStringLiteral("Saldos por servicio"));
        if (fuente.IsNothing()) return fuente;
        Recordset r = ImpresoServicios(false);
        const qint64 cuentaEntera = NumeroOpcion(OpcionServicios, QStringLiteral("cuentaEntera"), 15521);
        fuente.MoveFirst();
        while (fuente.RecordCount() > 0 && !fuente.Eof()) {
            const qint64 cuenta = fuente.Valor(QStringLiteral("NroCtaCte")).toLongLong();
            const QVariant contable = fuente.Valor(QStringLiteral("Cuenta"));
            // Written before the loop, while the source is still on the first row of the run;
            // afterwards it stands on the next party. If the run holds several services, the row
            // shows the first one and the balance covers them all.
            ParteServicios(r, fuente);
            Importe saldo;
            // La corrida de filas seguidas del mismo número de cuenta en la misma cuenta contable.
            for (; !fuente.Eof() && MismaCorrida(fuente, cuenta, contable); fuente.MoveNext())
                saldo += Importe::Desde(fuente.Valor(QStringLiteral("Importe")));
            // The replacement sum looks at date and account number alone, so the service, section
            // and status filters have no effect on this balance.
            if (cuenta == cuentaEntera) {
                // Esa cuenta lleva su saldo entero de la cuenta corriente.
                Sql t{QStringLiteral("SELECT SUM(%1) FROM CtaCte JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId WHERE ")
                          .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))), {}};
                t(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, p.dtehasta))(QStringLiteral(" AND Clientes.NroCtaCte = ?"), {cuenta});
                saldo = Importe::Desde(Valor(t));
            }
            r.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(saldo);
            // Without blnSaldoCero, balances under five cents either way are dropped: 0.04 and
            // -0.03 go, 0.05 stays. The whole-balance account is exempt from this tolerance.
            if (!p.blnSaldoCero && cuenta != cuentaEntera && saldo.Abs() < Importe::DesdeTexto(QStringLiteral("0.05"))) r.Delete();
        }
        // Also hides an exact zero, which the test above lets through for the whole-balance
        // account.
        if (!p.blnSaldoCero) r.SetFilter(QStringLiteral("Saldo <> 0"));
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosQuelvar"))
}

// No recordset ends quietly, while zero rows tells the user there is nothing to show.
void clsCtaCte::GetSaldosQuelvar(const PedidoServicios& p) {
    try {
        Recordset rs = FilasSaldosQuelvar(p);
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return SinRegistros();
        clsReportServer srv;
        EncabezadoServicios(srv, p);
        srv.ShowReportRS(ReporteServicios, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosQuelvar"))
}

// Each run is read twice: once to add up its balance, then again from its first row to write the
// movements, which needs the bookmarks below.
Recordset clsCtaCte::FilasSaldosQuelvarDetallado(const PedidoServicios& p) {
    try {
        const FormaServicios f{.detalle = true};
        Sql s = DeCuentaCorriente(p, f);
        s(QStringLiteral(" UNION ALL "))(DeCaja(p, f));
        s(QStringLiteral(" ORDER BY 1, 2, 6"));
        strSQL = s.texto;
        valoresSQL = s.valores;
        Recordset fuente = LeerListado(s, QStringLiteral("Saldos por servicio"));
        if (fuente.IsNothing()) return fuente;
        Recordset r = ImpresoServicios(true);
        // Leaves before the second query, since there are no parties whose movements would be
        // looked up.
        if (fuente.RecordCount() == 0) return r;
        const auto leidos = UltimosServicios(p);
        // If the movements were not read, the whole listing is given up; going on would print the
        // parties as if they had none.
        if (!leidos) return Recordset();
        const QHash<qint64, QList<MovimientoServicios>>& ultimos = *leidos;
        Importe total;
        fuente.MoveFirst();
        while (!fuente.Eof()) {
            const qint64 cuenta = fuente.Valor(QStringLiteral("NroCtaCte")).toLongLong();
            const QVariant contable = fuente.Valor(QStringLiteral("Cuenta"));
            // The summing loop moves past the run, and ParteServicios needs one of its rows to
            // copy from.
            const Recordset::Marcador inicio = fuente.Bookmark();
            Importe saldo;
            for (; !fuente.Eof() && MismaCorrida(fuente, cuenta, contable); fuente.MoveNext())
                saldo += Importe::Desde(fuente.Valor(QStringLiteral("Importe")));
            // Just an exact zero is skipped; there is no five-cent tolerance as in 173. The source
            // is already on the next run, so continuing is enough.
            if (saldo.EsCero()) continue;
            // Taken before going back to the start. -1 stands for the end of the source, where
            // there is no row to mark.
            const Recordset::Marcador fin = fuente.Eof() ? -1 : fuente.Bookmark();
            fuente.SetBookmark(inicio);
            total += saldo;
            auto fila = [&](const QString& nroMov, const QVariant& fecha, const Importe& importe, const Importe& saldoFila, int nro) {
                ParteServicios(r, fuente);
                r.Fields(QStringLiteral("NroMov")) = nroMov;
                r.Fields(QStringLiteral("Fecha")) = fecha;
                r.Fields(QStringLiteral("Importe")) = QVariant::fromValue(importe);
                r.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(saldoFila);
                r.Fields(QStringLiteral("Nro")) = nro;
            };
            const QList<MovimientoServicios> movs = ultimos.value(cuenta);
            if (movs.isEmpty()) {
                // A balance with no listed movement still gets one row, dated at the cutoff.
                fila(QStringLiteral("SALDO"), QDateTime(p.dtehasta, QTime(0, 0)), Importe(), saldo, 99);
            } else {
                // Walks back from the final balance. With balance 500 and movements 100, -50 and
                // 200 from newest to oldest, the rows show 500, 400 and 450, each the balance
                // after that movement, and SALDO ANTERIOR shows 250.
                Importe corrido = saldo;
                for (int i = 0; i < movs.size(); ++i) {
                    const MovimientoServicios& m = movs.at(i);
                    // The newest movement gets Nro 99, so it sorts after the others of the same
                    // date; the rest get 2 and 3.
                    fila(m.nro, m.fecha, m.importe, i == 0 ? saldo : corrido, i == 0 ? 99 : i + 1);
                    corrido -= m.importe;
                }
                fila(QStringLiteral("SALDO ANTERIOR"), QVariant(), Importe(), corrido, 0);
            }
            // The source has to end where the summing loop left it. Without stepping past the last
            // row again, the outer loop would take the same final run forever.
            if (fin < 0) {
                fuente.MoveLast();
                fuente.MoveNext();
            } else {
                fuente.SetBookmark(fin);
            }
        }
        // Rows were written from newest to oldest; this sort puts the movements of a party in date
        // order.
        r.SetSort(QStringLiteral("Codigo, Cuenta, Cliente, Fecha, Nro"));
        if (r.RecordCount() > 0) r.MoveFirst();
        // Set only when the listing is completed. The earlier returns leave the previous value, so
        // it is good to read only after a call that gave rows.
        totalDetalleServicios_ = total;
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosQuelvar"))
}

void clsCtaCte::GetSaldosQuelvarDetallado(const PedidoServicios& p) {
    try {
        Recordset rs = FilasSaldosQuelvarDetallado(p);
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return SinRegistros();
        clsReportServer srv;
        EncabezadoServicios(srv, p);
        // Must come after FilasSaldosQuelvarDetallado on the same object, which is what sets this
        // total.
        srv.AgregarDatosReporte(QStringLiteral("FieldSalDet"), totalDetalleServicios_.Formato());
        srv.ShowReportRS(ReporteServiciosDetalle, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldosQuelvar"))
}
