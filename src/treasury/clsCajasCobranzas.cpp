// clsCajas: las consultas de la cobranza y del comprobante impreso: los ítems que canceló una
// cobranza (220), las formas de pago del comprobante (el proveedor del pie del reporte 200), la nota
// de débito de un cheque rechazado (214), el importe del renglón de la parte y los kilos del asiento.
#include "treasury/clsCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "reports/ProveedoresReporte.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

ERP_REGISTRAR {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::CancelacionEfectivo, [](const QVariantList& a) {
        // Arguments are positional: voucher, voucher type and blnPollos. A missing one reads as an
        // invalid QVariant and becomes 0 or false, so without a type the query applies no payment
        // filter.
        return clsCajas::GetCancelacionEfectivo(a.value(0).toLongLong(), a.value(1).toInt(), a.value(2).toBool());
    });
}

namespace {

// IsNothing goes first, so the cursor is not queried on a recordset that was never opened.
bool SinEncabezadoCobranza(const Recordset& rs) { return rs.IsNothing() || rs.Eof() || rs.Bof(); }

// Reads an id that may come as a decimal type: it is rounded to a whole number first, so the
// division by the scale leaves no remainder. Null gives 0, which GetMontoColectiva takes as having
// no client or no account.
qint64 EnteroCobranza(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

// El importe de un renglón: su Debe si no es 0, si no su Haber.
Importe ImporteRenglonCobranza(const QVariant& debe, const QVariant& haber) {
    // Debe 200 gives 200 whatever the Haber; Debe 0 and Haber 150 gives 150. GetMontoColectiva
    // uses this form and GetCancelacionEfectivo the SQL one, so a change in the rule has to be
    // made in both.
    const Importe d = Importe::Desde(debe);
    return d.EsCero() ? Importe::Desde(haber) : d;
}

// El importe de un renglón en SQL (la misma regla).
const char* const SqlImporteRenglonCobranza =
    "CASE WHEN COALESCE(MovCajaDetalle.Debe, 0) <> 0 THEN MovCajaDetalle.Debe ELSE COALESCE(MovCajaDetalle.Haber, 0) END";

} // namespace

// Returns one row per CtaCte item tied to the voucher; the inner joins leave out items without
// their client or voucher type. condicion and orden are pasted into the SQL as text, so data must
// travel in valores, one per question mark. The seven texts go in a single arg call, which does
// not search the inserted texts again for markers.
Recordset clsCajas::FilasCancelacion(const QString& condicion, const QVariantList& valores, const QString& orden) {
    return GetRs(QStringLiteral("SELECT %1 AS Prefijo, %2 AS NroRec, %3 AS NroFormulario, MovCaja.Fecha, Clientes.NroCtaCte, "
                                "Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Comprobante, "
                                "COALESCE(CtaCte.Letra, '') || ' ' || %4 || '-' || %5 AS NroComprob, CtaCte.Importe, CtaCte.FPago AS Fpago, "
                                "'RECIBO' AS TIPO, TiposComprobantes.ServicioId "
                                "FROM MovCaja INNER JOIN CtaCte ON CtaCte.MovCajaId = MovCaja.MovCajaId "
                                "INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                                "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                                "WHERE %6 ORDER BY %7")
                     .arg(Relleno(QStringLiteral("MovCaja.Prefijo"), 4), Relleno(QStringLiteral("MovCaja.Nro"), 8),
                          Relleno(QStringLiteral("MovCaja.NroFormulario"), 8), Relleno(QStringLiteral("CtaCte.Prefijo"), 4),
                          Relleno(QStringLiteral("CtaCte.Nro"), 8), condicion, orden),
                 valores);
}

// Shows the items as report 220, or just a notice when there are none. ERP_RELANZAR after the
// block supplies the handler that the try needs, with the name of the method.
void clsCajas::GetDetalleCancelacion(qint64 lngMovCajaId) {
    try {
        Recordset rs = FilasCancelacion(QStringLiteral("MovCaja.MovCajaId = ?"), {lngMovCajaId}, QStringLiteral("CtaCte.Fecha, CtaCte.CtaCteId"));
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(220, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetDetalleCancelacion"))
}

// Builds one query that groups the lines of a voucher by account and concept and adds up their
// amounts and kilos. Each call to q appends a piece of text together with its values, so the order
// of the calls is also the order of the placeholders.
Recordset clsCajas::GetCancelacionEfectivo(qint64 lngCajaId, int tipocomprobanteid, bool blnPollos) {
    try {
        clsSistema& s = Sistema();
        auto cuenta = [&s](const char* parametro) { return s.Campos(QLatin1String(parametro)); };
        // Accounts set in the system parameters. They are compared by id, and most concepts also
        // accept a class or indicator from the chart of accounts, so a line can qualify by either
        // route.
        const QVariant efectivo = cuenta("CajaEfectivo"), rg = cuenta("CajaCtaContableRGanancias"),
                       rgs = cuenta("CajaCtaContableRGananciasS"), rib = cuenta("CajaCtaContableRIngBrutos"),
                       ribs = cuenta("CajaCtaContableRIngBrutosS"), riva = cuenta("CajaCtaContableRIVA"),
                       rivas = cuenta("CajaCtaContableRIVAS"), contPat = cuenta("CajaCtaContableRContPatS");
        // Tarjetas y movimientos de banco terminan con un blanco y el número de cheque o cupón.
        const QString numero = Opcion(QStringLiteral("InstConceptoSinNumero"))
                                   ? QString()
                                   : QStringLiteral(" || ' ' || TRIM(COALESCE(MovCajaDetalle.NroCheque, ''))");
        // Null is turned into an empty text here and in the next two expressions, so comparisons
        // give true or false and not NULL. This matters most for conCheque, which is negated
        // further down: NOT over a NULL would discard the line.
        const QString clase = QStringLiteral("TRIM(COALESCE(PlanCuentas.TrabajaCon, ''))");
        const QString indicador = QStringLiteral("TRIM(COALESCE(PlanCuentas.cod_ind, ''))");
        const QString conCheque = QStringLiteral("TRIM(COALESCE(MovCajaDetalle.NroCheque, '')) <> ''");
        const QString nombreCuenta = QStringLiteral("COALESCE(PlanCuentas.Nombre, '')");

        basLibros::Sql q;
        // The first WHEN that matches decides the concept, so the order of these pieces is part of
        // the rule: the configured accounts and indicators come before the general classes. With
        // no ELSE, a line that matches none gets a NULL concept.
        q(QStringLiteral("SELECT MovCajaDetalle.CuentaContableId, CASE "));
        q(QStringLiteral("WHEN MovCajaDetalle.CuentaContableId = ? OR %1 = 'EFE' THEN 'Efectivo  -' || COALESCE(CodigosDetalle.Nombre, '') ")
              .arg(clase),
          {efectivo});
        q(QStringLiteral("WHEN MovCajaDetalle.CuentaContableId IN (?, ?) OR %1 = 'RG' THEN 'Retención Ganancias' ").arg(indicador), {rg, rgs});
        q(QStringLiteral("WHEN MovCajaDetalle.CuentaContableId IN (?, ?) OR %1 = 'RI' THEN 'Retención Caja Prof.Salud' ").arg(indicador),
          {rib, ribs});
        q(QStringLiteral("WHEN MovCajaDetalle.CuentaContableId IN (?, ?) OR %1 = 'RV' THEN 'Retención de IVA' ").arg(indicador), {riva, rivas});
        // The same account carries either label; the option changes only the text, not which lines
        // match.
        q(QStringLiteral("WHEN MovCajaDetalle.CuentaContableId = ? THEN '%1' ")
              .arg(Opcion(QStringLiteral("InstDescuentoProntoPago")) ? QStringLiteral("Descuento pronto pago")
                                                                      : QStringLiteral("Retención Cont.Patronal")),
          {contPat});
        // Has to come before the general BCO case, which would otherwise take these lines too. In
        // a voucher of type 2, account Banco Uno with number 4567 gives Tarjeta-Banco Uno 4567.
        // Without a number, or in another type, it falls to Mov.Bancario. As the number is part of
        // the concept, and the concept is grouped, movements with different numbers stay on
        // separate rows; with InstConceptoSinNumero they are added together.
        q(QStringLiteral("WHEN %1 = 'BCO' AND MovCaja.TipoComprobanteId = 2 AND %2 THEN 'Tarjeta-' || %3%4 ")
              .arg(clase, conCheque, nombreCuenta, numero));
        q(QStringLiteral("WHEN %1 = 'BCO' THEN 'Mov.Bancario - ' || LTRIM(%2)%3 ").arg(clase, nombreCuenta, numero));
        q(QStringLiteral("WHEN %1 = 'CON' THEN LTRIM(%2) ").arg(clase, nombreCuenta));
        q(QStringLiteral("WHEN %1 = 'U$S' THEN 'Efectivo Moneda Extranjera' WHEN %1 = 'DIF' THEN 'Diferencia de Cambio' ").arg(clase));
        q(QStringLiteral("WHEN %1 = 'TAR' THEN 'Tarjeta'%2 END AS Concepto, ").arg(clase, numero));
        // Kilos follow the same choice as the amount: DebeEsp if it is not 0, otherwise HaberEsp.
        // The two sides are not netted.
        q(QStringLiteral("SUM(%1) AS Importe, PlanCuentas.TrabajaCon, PlanCuentas.cod_ind, "
                         "SUM(CASE WHEN COALESCE(MovCajaDetalle.DebeEsp, 0) <> 0 THEN MovCajaDetalle.DebeEsp "
                         "WHEN COALESCE(MovCajaDetalle.HaberEsp, 0) <> 0 THEN MovCajaDetalle.HaberEsp ELSE 0 END) AS Kilos ")
              .arg(QLatin1String(SqlImporteRenglonCobranza)));
        // For blnPollos the other pair of tables takes the usual names as aliases, so the rest of
        // the SQL serves both without changes. The detail code is a LEFT JOIN because a line may
        // have none; an inner join would lose its amount.
        q(QStringLiteral("FROM %1 INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = MovCajaDetalle.CuentaContableId "
                         "INNER JOIN %2 ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId "
                         "LEFT JOIN CodigosDetalle ON CodigosDetalle.CodigoDetalleId = MovCajaDetalle.CodDetalleId "
                         "WHERE MovCajaDetalle.MovCajaId = ?")
              .arg(blnPollos ? QStringLiteral("MovCajaDetalle1 MovCajaDetalle") : QStringLiteral("MovCajaDetalle"),
                   blnPollos ? QStringLiteral("MovCaja1 MovCaja") : QStringLiteral("MovCaja")),
          {lngCajaId});
        // Other types skip both filters and return all the lines of the voucher, on either side.
        if (tipocomprobanteid == 1 || tipocomprobanteid == 2) {
            // El lado de los pagos: lo que sale en una orden de pago, lo que entra en un recibo; de él,
            // retenciones y efectivo sin cheque, bancos sin vencimiento (los cheques propios van con
            // los cheques) y las cuentas de valores.
            q(tipocomprobanteid == 1 ? QStringLiteral(" AND COALESCE(MovCajaDetalle.Haber, 0) <> 0")
                                     : QStringLiteral(" AND COALESCE(MovCajaDetalle.Debe, 0) <> 0"));
            // The outer parentheses keep the three alternatives under the voucher and side
            // conditions. The cheque exclusion belongs to the first alternative alone: a line of
            // class EFE with a cheque number fails there but enters through the last one. The IN
            // list needs exactly the eight accounts passed below.
            q(QStringLiteral(" AND (((MovCajaDetalle.CuentaContableId IN (?, ?, ?, ?, ?, ?, ?, ?) OR %1 IN ('RG', 'RI', 'RV')) "
                             "AND NOT (%2)) OR (%3 = 'BCO' AND MovCajaDetalle.Fvto IS NULL) "
                             "OR %3 IN ('CON', 'EFE', 'U$S', 'DIF', 'TAR'))")
                  .arg(indicador, conCheque, clase),
              {rg, rib, riva, efectivo, rgs, ribs, rivas, contPat});
        }
        // Positions 3 and 6 are the sums, Importe and Kilos; 1, 2, 4 and 5 are the account, the
        // concept, TrabajaCon and cod_ind. Adding or moving a column in the SELECT means
        // renumbering these.
        q(QStringLiteral(" GROUP BY 1, 2, 4, 5 ORDER BY 1, 2"));
        return GetRs(q.texto, q.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetCancelacionEfectivo"))
}

// Works on the voucher loaded in rs_ and returns silently if there is none. The note is printed
// only after the user confirms.
void clsCajas::GetNDChequeRechazado() {
    try {
        if (SinEncabezadoCobranza(rs_)) return;
        const QVariant id = rs_.Valor(QStringLiteral("MovCajaId"));
        // Gives the same SELECT with a different Copia literal. UNION removes equal rows, so that
        // literal is what keeps the second copy from vanishing into the first. The joined query
        // sorts by position: 1 is Copia, 17 CuentaContableId and 12 NroCheque, so new columns
        // should go at the end. Each copy has its own placeholder, hence the id is passed twice.
        auto copia = [](const char* numero) {
            return QStringLiteral(
                       "SELECT '%1' AS Copia, MovCaja.Fecha, Clientes.NroCtaCte, Clientes.Nombre AS Cliente, "
                       "COALESCE(Clientes.Calle, '') || ' ' || %2 AS direccion, Clientes.Localidad, AFIPResponsables.Nombre AS IVA, "
                       "Clientes.CUIT, Clientes.IngBrutosNro, PlanCuentas.Nombre AS Cuenta, Bancos.Nombre AS Banco, "
                       "MovCajaDetalle.NroCheque, MovCajaDetalle.Haber, PlanCuentas.TrabajaCon, "
                       "TRIM(COALESCE(IVA.Letra, '')) || ' ' || %3 || '-' || %4 AS Nro, MovCajaDetalle.Debe, "
                       "MovCajaDetalle.CuentaContableId, MovCaja.AsientoId, MovCaja.Nota "
                       "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCajaDetalle.MovCajaId = MovCaja.MovCajaId "
                       "INNER JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                       "INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = MovCajaDetalle.CuentaContableId "
                       "INNER JOIN IVA ON IVA.MovCajaId = MovCaja.MovCajaId "
                       "LEFT JOIN Bancos ON Bancos.BancoId = MovCajaDetalle.BancoId "
                       "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "
                       "WHERE MovCaja.MovCajaId = ?")
                .arg(QLatin1String(numero), Relleno(QStringLiteral("COALESCE(Clientes.Nro, 0)"), 10, QLatin1Char(' ')),
                     Relleno(QStringLiteral("IVA.Prefijo"), 4), Relleno(QStringLiteral("IVA.Nro"), 8));
        };
        // Dos copias de la nota, cada una con los renglones del comprobante en el orden de sus cuentas.
        Recordset rs = GetRs(copia("1") + QStringLiteral(" UNION ") + copia("2") + QStringLiteral(" ORDER BY 1, 17, 12"), {id, id});
        // Also the way out for a voucher without an IVA row, since that table is joined with INNER
        // JOIN: nothing is asked or printed.
        if (rs.RecordCount() == 0) return;
        rs.MoveFirst();
        if (Dialogos::Mensaje(QStringLiteral("Imprime la Nota de Bebito Nro ") + rs.Valor(QStringLiteral("Nro")).toString(),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        clsReportServer srv;
        srv.ShowReportRS(214, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetNDChequeRechazado"))
}

// Looks for the line booked to the account of the party and returns its amount, with the first
// line as the fallback. It moves the cursor of rsDetalle_ and does not restore it: it ends on the
// first line, on the matching line or past the last one.
Importe clsCajas::GetMontoColectiva() {
    try {
        if (SinEncabezadoCobranza(rs_) || rsDetalle_.IsNothing() || rsDetalle_.RecordCount() == 0) return Importe();
        const qint64 cliente = EnteroCobranza(rs_.Valor(QStringLiteral("ClienteId")));
        const qint64 cuentaPropia = EnteroCobranza(rs_.Valor(QStringLiteral("CuentaContableId")));
        const QString encabezado = rs_.Valor(QStringLiteral("Encabezado")).toString().trimmed();
        rsDetalle_.MoveFirst();
        const Importe primero = ImporteRenglonCobranza(rsDetalle_.Valor(QStringLiteral("Debe")), rsDetalle_.Valor(QStringLiteral("Haber")));
        // With no client, an account of its own counts only if Encabezado is written too; lacking
        // either, there is no account to look for. When Encabezado is written, the voucher's own
        // account is used even if there is a client.
        if (cliente == 0 && (cuentaPropia == 0 || encabezado.isEmpty())) return primero;

        // La cuenta de la parte: la propia con un nombre escrito, si no la de la categoría de la parte.
        Recordset cuenta = !encabezado.isEmpty()
                               ? GetRs(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE CuentaContableId = ?"), {cuentaPropia})
                               : GetRs(QStringLiteral("SELECT Categorias.CuentaContableId FROM Categorias INNER JOIN Clientes "
                                                      "ON Categorias.CategoriaId = Clientes.CategoriaId WHERE Clientes.ClienteId = ?"),
                                       {cliente});
        // An account that cannot be found is a business error and not a case for the fallback; the
        // message depends on which of the two lookups was made.
        if (cuenta.RecordCount() == 0)
            throw ErrorErp::Negocio(!encabezado.isEmpty()
                                        ? QStringLiteral("La cuenta del comprobante no está en el plan de cuentas.")
                                        : QStringLiteral("La parte del comprobante no tiene una categoría con su cuenta contable."));
        const qint64 destino = EnteroCobranza(cuenta.Valor(0));
        // The first match wins. With lines of account 10 for 100, 11 for 150 and 25 for 250, a
        // destination of 25 returns 250, while 30 matches none and returns 100, the first line. A
        // destination of 0 is never compared, so lines without an account cannot match it.
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext())
            if (destino != 0 && EnteroCobranza(rsDetalle_.Valor(QStringLiteral("CuentaContableId"))) == destino)
                return ImporteRenglonCobranza(rsDetalle_.Valor(QStringLiteral("Debe")), rsDetalle_.Valor(QStringLiteral("Haber")));
        return primero;
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetMontoColectiva"))
}

// Kilos of the voucher taken from the ledger entries, netting debit against credit: 120 in DebeEsp
// and 20 in HaberEsp give 100. The Kilos of GetCancelacionEfectivo come instead from the voucher
// lines and take one side of each.
Importe clsCajas::GetKilos() {
    try {
        // Must come before the query, which reads the voucher id from rs_; if FindDetalle returns
        // false the result is zero.
        if (!FindDetalle()) return Importe();
        // Un renglón del asiento por renglón del comprobante (los borrados no cuentan).
        Recordset r = GetRs(QStringLiteral("SELECT SUM(COALESCE(Asientos.DebeEsp, 0) - COALESCE(Asientos.HaberEsp, 0)) "
                                           "FROM MovCajaDetalle INNER JOIN Asientos ON Asientos.AsientoId = MovCajaDetalle.AsientoId "
                                           "WHERE MovCajaDetalle.MovCajaId = ?"),
                            {rs_.Valor(QStringLiteral("MovCajaId"))});
        // SUM without GROUP BY returns one row even when no entry joins, and its value is then
        // NULL; that null is what reaches Importe::Desde.
        return r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetKilos"))
}
