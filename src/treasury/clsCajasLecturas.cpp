// clsCajas: lecturas de solo lectura de los comprobantes (renglones a mostrar, imputaciones del
// comprobante impreso, órdenes de pago del día de una parte, usuarios con movimientos) y el
// proveedor de las imputaciones para el pie del reporte 200.
#include "treasury/clsCajas.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "reports/ProveedoresReporte.h"

using basConexiones::GetRs;

namespace {

// Cuenta cuyos renglones muestran siempre las imputaciones impresas con InstDetalleCuenta832
// (el valor de la opción la cambia).
constexpr qint64 CuentaDetalleCaja = 832;

// The same option both switches the rule on in GetDetalleComprobante and can name the account.
// Only text that reads as a whole number replaces the default: " 415 " gives 415, while "S" or an
// empty text leaves 832.
qint64 CuentaDetalleImpresoCaja() {
    bool ok = false;
    const qint64 cuenta = ValorOpcion(QStringLiteral("InstDetalleCuenta832")).trimmed().toLongLong(&ok);
    return ok ? cuenta : CuentaDetalleCaja;
}

} // namespace

ERP_REGISTRAR {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::DetalleComprobante, [](const QVariantList& a) {
        // The report passes its arguments by position: voucher id first, then voucher type. A
        // position that was not supplied reads as 0, so a missing type takes the Haber side.
        return clsCajas::GetDetalleComprobante(a.value(0).toLongLong(), a.value(1).toInt());
    });
}

Recordset clsCajas::MostrarDetalle() {
    // With no current row the id stays null, and since "= NULL" is never true in SQL, the query
    // then matches no lines.
    const QVariant id = rs_.IsNothing() || rs_.Eof() || rs_.Bof() ? QVariant() : rs_.Valor(QStringLiteral("MovCajaId"));
    // Two columns are called Nombre and two Detalle, so their position is what tells them apart.
    // The LEFT JOINs keep lines that have no detail code or no party of their own.
    // MovCajaDetalleId settles the order of lines that share a Nro.
    return GetRs(QStringLiteral(
                     "SELECT PlanCuentas.ImpCaja, PlanCuentas.Codigo, PlanCuentas.Nombre, MovCajaDetalle.CodDetalleId, "
                     "CodigosDetalle.Codigo AS Detalle, MovCajaDetalle.Debe, MovCajaDetalle.Haber, Clientes.Nombre, "
                     "MovCajaDetalle.DebeEsp, MovCajaDetalle.HaberEsp, MovCajaDetalle.Fvto, MovCajaDetalle.Detalle, "
                     "MovCajaDetalle.MovCajaDetalleId, MovCajaDetalle.CuentaContableId "
                     "FROM MovCajaDetalle INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = MovCajaDetalle.CuentaContableId "
                     "LEFT JOIN CodigosDetalle ON CodigosDetalle.CodigoDetalleId = MovCajaDetalle.CodDetalleId "
                     "LEFT JOIN Clientes ON Clientes.ClienteId = MovCajaDetalle.ClienteId "
                     "WHERE MovCajaDetalle.MovCajaId = ? ORDER BY MovCajaDetalle.Nro, MovCajaDetalle.MovCajaDetalleId"),
                 {id});
}

Recordset clsCajas::GetDetalleComprobante(qint64 lngCajaId, int tipocomprobanteid) {
    // Una orden de pago muestra a qué se imputó lo pagado (el Debe); los demás, de dónde vino (el Haber).
    QString lado = tipocomprobanteid == 1 ? QStringLiteral("COALESCE(MovCajaDetalle.Debe, 0) <> 0")
                                          : QStringLiteral("COALESCE(MovCajaDetalle.Haber, 0) <> 0");
    // Values must follow the order of the question marks: the voucher id comes first, and the
    // account is added only together with its own OR condition.
    basConexiones::Valores valores{lngCajaId};
    if (Opcion(QStringLiteral("InstDetalleCuenta832"))) {
        lado += QStringLiteral(" OR MovCajaDetalle.CuentaContableId = ?");
        valores << CuentaDetalleImpresoCaja();
    }
    // The side condition goes inside parentheses; without them the OR would bring in lines of that
    // account from other vouchers. ORDER BY 4 is the Haber column, so lines with no Haber come
    // first. A line without a detail code gets a null Codigo, because joining text to null gives
    // null.
    return GetRs(QStringLiteral("SELECT PlanCuentas.ImpCaja || '-' || PlanCuentas.Nombre AS Cuenta, "
                                "CodigosDetalle.Codigo || '-' || CodigosDetalle.Nombre AS Codigo, "
                                "COALESCE(MovCajaDetalle.Debe, 0) AS Debe, COALESCE(MovCajaDetalle.Haber, 0) AS Haber "
                                "FROM MovCajaDetalle "
                                "INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = MovCajaDetalle.CuentaContableId "
                                "LEFT JOIN CodigosDetalle ON CodigosDetalle.CodigoDetalleId = MovCajaDetalle.CodDetalleId "
                                "WHERE MovCajaDetalle.MovCajaId = ? AND (%1) ORDER BY 4, MovCajaDetalle.Nro")
                     .arg(lado),
                 valores);
}

// Tells whether the party of the current row has a payment order (type 1) with the same AsientoId
// on the same day.
bool clsCajas::getmovimientosdiarios() {
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return false;
    const QVariant cliente = rs_.Valor(QStringLiteral("ClienteId"));
    const QDate dia = clsContabilidad::FechaDe(rs_.Valor(QStringLiteral("Fecha")));
    // A null or zero party or an unreadable date ends here, before the query is run.
    if (cliente.isNull() || cliente.toLongLong() == 0 || !dia.isValid()) return false;
    // The upper limit is the next day, excluded: for 5 March it takes from 5 March up to, but not
    // including, 6 March, so a time of day does not matter. One row is enough, as only existence
    // is asked.
    Recordset r = GetRs(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 1 AND ClienteId = ? "
                                       "AND AsientoId = ? AND Fecha >= ? AND Fecha < ?") +
                            basConexiones::Limite(1),
                        {cliente, rs_.Valor(QStringLiteral("AsientoId")), dia, dia.addDays(1)});
    return r.RecordCount() > 0;
}

Recordset clsCajas::GetUsuarios() {
    // The users table lives in the system database, hence the qualified name. DISTINCT leaves one
    // row per user, and the inner join drops movements whose user is not in that table.
    return GetRs(QStringLiteral("SELECT DISTINCT MovCaja.UsuarioId AS usuarioid, u.Nombre AS nombre FROM MovCaja "
                                "INNER JOIN %1 u ON u.UsuarioId = MovCaja.UsuarioId ORDER BY nombre")
                     .arg(basConexiones::Tabla(Sistema().strBaseSistema.trimmed(), QStringLiteral("Usuarios"))));
}
