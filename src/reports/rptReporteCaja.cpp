/*
 * Fills the cash voucher's footer when its group closes, for layout key "200" only. The routine
 * steps back to the voucher's last row, uses its MovCajaId and type to ask the providers for
 * payments, cheques and allocations, and sorts the payments into totals held by PageFooter
 * controls. The GroupFooter1 subreports are placed in a chain, each Top worked out from the Height
 * and Visible of the one above, so payments, cheques and allocations must be handled in that
 * order. Payments and cheques both add to r.SaldoCorriente, and the total and its wording in
 * letters are written last from that value.
 */
#include "rptReporteCaja.h"
#include "MotorReporte.h"
#include "ProveedoresReporte.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneralNumeros.h"
#include "core/sesion/clsSistema.h"

using namespace Reportes;

ERP_REGISTRAR {
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("200"), rptReporteCaja::GroupFooter1_Format);
}

namespace {

/// El campo suma el importe a lo que muestra (vacío o "0.00" = nada todavía).
void PieCaja_Sumar(Control& c, const Importe& importe) {
    // The control's own text is the accumulator: it is read back without its commas, added to and
    // formatted again. With "1,250.00" showing, adding 300.50 leaves "1,550.50". Text that isn't a
    // number raises error 13.
    rptReporte::SetTexto(c, rptReporte::TextoImporte(importe + rptReporte::ImporteDeControl(c)));
}

/// El campo toma el importe (una fila posterior reemplaza a la anterior).
void PieCaja_Reemplazar(Control& c, const Importe& importe) { rptReporte::SetTexto(c, rptReporte::TextoImporte(importe)); }

/// ¿La cuenta de la fila es la del parámetro? Un parámetro sin cuenta no coincide con ninguna.
bool PieCaja_EsCuenta(const QVariant& cuenta, const QVariant& parametro) {
    // Without this guard a Null would convert to 0, so a row with no account would match a
    // parameter that was never set.
    if (cuenta.isNull() || parametro.isNull() || !cuenta.isValid() || !parametro.isValid()) return false;
    // Compared as integers, so an account held as text "1105" matches a numeric 1105.
    return cuenta.toLongLong() == parametro.toLongLong();
}

/// Alto de un subreporte: renglones por alto de renglón más títulos y pies.
int PieCaja_Alto(qint64 filas, int renglon, int fijo) { return int(filas) * renglon + fijo; }

// Top is left alone because the controls below still use it as a reference, and step 7 reads
// Visible to know which subreports take up room.
void PieCaja_Ocultar(Control& c) {
    c.Height = 1;
    c.Visible = false;
    c.Reporte.reset();
}

/// Debajo de un subreporte, a 100 twips.
int PieCaja_Debajo(const Control& c) { return c.Top + c.Height + 100; }

} // namespace

namespace rptReporteCaja {

void GroupFooter1_Format(rptReporte& r) {
    Recordset& datos = r.DataSource;

    // 1. La última fila del comprobante que terminó.
    datos.MovePrevious();
    // The group closes with the cursor already past its rows, hence the step back. The routine
    // doesn't move it again, and step 9 still reads Cliente from this same row.
    const qint32 movCajaId = datos.Valor(QStringLiteral("MovCajaId")).toInt();
    const qint16 tipo = qint16(datos.Valor(QStringLiteral("TipoComprobanteId")).toInt());

    // 2. Formas de pago y cheques.
    Recordset pagos = ProveedoresReporte::Pedir(ProveedoresReporte::CancelacionEfectivo, {movCajaId, tipo, false});
    Recordset cheques = ProveedoresReporte::Pedir(ProveedoresReporte::Cheques, {movCajaId, 0, false});
    // Counts the rows of the whole DataSource, not just those of the group being closed.
    const qint64 filasDatos = datos.RecordCount();
    const qint64 filasCheques = cheques.IsNothing() ? 0 : cheques.RecordCount();

    // 3. Los comprobantes largos empiezan el pie en una hoja nueva.
    Seccion& pie = r.Sections(GroupFooter1);
    // Five data rows or four cheques are enough. Both page-break options are evaluated before the
    // return in step 4, so they also apply to vouchers without a breakdown.
    if (basReportes::Opcion(QStringLiteral("OpcionSaltoPieCorto")) && (filasDatos > 4 || filasCheques > 3))
        pie.NewPage = 1;
    // More than 20 rows on either side triggers the break, or a combination: 8 cheques with 11
    // data rows does, 8 with 10 does not.
    if (basReportes::Opcion(QStringLiteral("OpcionSaltoPieLargo")) &&
        (filasCheques > 20 || filasDatos > 20 || (filasCheques > 7 && filasDatos > 10)))
        pie.NewPage = 1;

    // 4. Sin desglose el pie queda como lo trae el diseño.
    if (basReportes::Opcion(QStringLiteral("OpcionComprobanteSinDesglose"))) return;

    // 5. Formas de pago.
    auto pieDePagina = [&r](const char* nombre) -> Control& { return r.Ctl(PageFooter, QLatin1String(nombre)); };
    // Ctl raises 3265 when a name is absent, so the layout must contain each control requested
    // here, even one that ends up hidden.
    Control& subPagos = r.Ctl(GroupFooter1, QStringLiteral("SubReporte2"));
    const qint64 filasPagos = pagos.IsNothing() ? 0 : pagos.RecordCount();
    if (filasPagos == 0) {
        PieCaja_Ocultar(subPagos);
        // Only these four fields are zeroed; the other payment fields keep the text they already
        // have.
        for (const char* n : {"fldrganancias", "fldrIBRUTOS", "fldrIVA", "fldEFECTIVO"})
            rptReporte::SetTexto(pieDePagina(n), QStringLiteral("0.00"));
    } else {
        clsSistema& s = Sistema();
        // Read once, before the loop. Each of the first three withholdings has two accounts
        // feeding the same field; a Null parameter simply matches no row.
        const QVariant rGanancias = s.Campos(QStringLiteral("CajaCtaContableRGanancias"));
        const QVariant rGananciasS = s.Campos(QStringLiteral("CajaCtaContableRGananciasS"));
        const QVariant rIngBrutos = s.Campos(QStringLiteral("CajaCtaContableRIngBrutos"));
        const QVariant rIngBrutosS = s.Campos(QStringLiteral("CajaCtaContableRIngBrutosS"));
        const QVariant rIVA = s.Campos(QStringLiteral("CajaCtaContableRIVA"));
        const QVariant rIVAS = s.Campos(QStringLiteral("CajaCtaContableRIVAS"));
        const QVariant efectivo = s.Campos(QStringLiteral("CajaEfectivo"));
        const QVariant rContPat = s.Campos(QStringLiteral("CajaCtaContableRContPatS"));
        // Account tests come before Trabajacon, and cod_ind is the last resort: a "BCO" row posted
        // to the CajaEfectivo account counts as cash, not as a transfer. The "Tarjeta" test must
        // precede the plain "BCO" one, which would otherwise take the cards too. concepto is
        // compared untrimmed, unlike the other two codes.
        for (pagos.MoveFirst(); !pagos.Eof(); pagos.MoveNext()) {
            const QVariant cuenta = pagos.Valor(QStringLiteral("cuentacontableid"));
            const Importe importe = Importe::Desde(pagos.Valor(QStringLiteral("IMPORTE")));
            const QString trabajaCon = basFunciones::ValorNoNulo(pagos.Valor(QStringLiteral("Trabajacon"))).toString().trimmed();
            const QString concepto = basFunciones::ValorNoNulo(pagos.Valor(QStringLiteral("concepto"))).toString();
            const QString codInd = basFunciones::ValorNoNulo(pagos.Valor(QStringLiteral("cod_ind"))).toString().trimmed();
            // La primera prueba que coincide elige el campo; el importe suma al total siempre.
            if (PieCaja_EsCuenta(cuenta, rGanancias) || PieCaja_EsCuenta(cuenta, rGananciasS))
                PieCaja_Sumar(pieDePagina("fldrganancias"), importe);
            else if (PieCaja_EsCuenta(cuenta, rIngBrutos) || PieCaja_EsCuenta(cuenta, rIngBrutosS))
                PieCaja_Sumar(pieDePagina("fldrIBRUTOS"), importe);
            else if (PieCaja_EsCuenta(cuenta, rIVA) || PieCaja_EsCuenta(cuenta, rIVAS))
                PieCaja_Sumar(pieDePagina("fldrIVA"), importe);
            else if (PieCaja_EsCuenta(cuenta, efectivo))
                PieCaja_Sumar(pieDePagina("fldEFECTIVO"), importe);
            else if (PieCaja_EsCuenta(cuenta, rContPat))
                PieCaja_Reemplazar(pieDePagina("fldRContPat"), importe);
            else if (trabajaCon == QLatin1String("BCO") && concepto == QLatin1String("Tarjeta"))
                PieCaja_Sumar(pieDePagina("fldTarjeta"), importe);
            else if (trabajaCon == QLatin1String("BCO"))
                PieCaja_Sumar(pieDePagina("FldTransf"), importe);
            else if (trabajaCon == QLatin1String("CON"))
                PieCaja_Sumar(pieDePagina("FldConvenio"), importe);
            else if (trabajaCon == QLatin1String("EFE"))
                PieCaja_Sumar(pieDePagina("fldEFECTIVO"), importe);
            else if (trabajaCon == QLatin1String("U$S"))
                PieCaja_Reemplazar(pieDePagina("fldDolar"), importe);
            else if (trabajaCon == QLatin1String("DIF"))
                PieCaja_Reemplazar(pieDePagina("fldDif"), importe);
            else if (codInd == QLatin1String("RG"))
                PieCaja_Sumar(pieDePagina("fldrganancias"), importe);
            else if (codInd == QLatin1String("RI"))
                PieCaja_Sumar(pieDePagina("fldrIBRUTOS"), importe);
            else if (codInd == QLatin1String("RV"))
                PieCaja_Sumar(pieDePagina("fldrIVA"), importe);
            // A row that matches no test still counts here, so fldTOTAL can be larger than the sum
            // of the visible fields.
            r.SaldoCorriente += importe;
        }
        // The loop left the recordset at its end; it is rewound before the subreport receives it.
        pagos.MoveFirst();
        subPagos.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("202"), pagos);
        // In twips: three payments give 3 * 225 + 345 = 1020.
        subPagos.Height = PieCaja_Alto(filasPagos, 225, 345);
    }

    // 6. Cheques.
    Control& subCheques = r.Ctl(GroupFooter1, QStringLiteral("SubReporte1"));
    if (filasCheques == 0) {
        PieCaja_Ocultar(subCheques);
        rptReporte::SetTexto(pieDePagina("fldCHEQUES"), QStringLiteral("0.00"));
    } else {
        Importe suma;
        for (cheques.MoveFirst(); !cheques.Eof(); cheques.MoveNext())
            suma += Importe::Desde(cheques.Valor(QStringLiteral("IMPORTE")));
        // Replaces the field's text, since the sum was built in a local variable, unlike the
        // payment fields that accumulate in the control.
        rptReporte::SetTexto(pieDePagina("fldCHEQUES"), rptReporte::TextoImporte(suma));
        r.SaldoCorriente += suma;
        cheques.MoveFirst();
        subCheques.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("201"), cheques);
        // Needs the final height of subPagos, set in step 5. If that one is hidden its Height is
        // 1, so the cheques start 101 twips below its Top.
        subCheques.Top = PieCaja_Debajo(subPagos);
        subCheques.Height = PieCaja_Alto(filasCheques, 225, 615);
    }

    // 7. Imputaciones, cuando son pocas y el comprobante es corto.
    Recordset imputaciones = ProveedoresReporte::Pedir(ProveedoresReporte::DetalleComprobante, {movCajaId, tipo});
    const qint64 filasImputacion = imputaciones.IsNothing() ? 0 : imputaciones.RecordCount();
    Control& subImputaciones = r.Ctl(GroupFooter1, QStringLiteral("SubReporte3"));
    // Fifteen allocations, or thirteen data rows, already leave the subreport out.
    if (filasImputacion >= 1 && filasImputacion <= 14 && filasDatos < 13) {
        imputaciones.MoveFirst();
        subImputaciones.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("212"), imputaciones);
        // Goes under the last visible subreport, or takes the payments' place if both are hidden.
        // With subPagos at Top 0 and three payments (1020), the cheques start at 1120; two cheques
        // measure 1065, so this one starts at 2285.
        subImputaciones.Top = subCheques.Visible ? PieCaja_Debajo(subCheques)
                            : subPagos.Visible   ? PieCaja_Debajo(subPagos)
                                                 : subPagos.Top;
        subImputaciones.Height = PieCaja_Alto(filasImputacion, 210, 550);
    } else {
        PieCaja_Ocultar(subImputaciones);
    }

    // 8. Total.
    rptReporte::SetTexto(pieDePagina("fldTOTAL"), rptReporte::TextoImporte(r.SaldoCorriente));

    // 9. Recibí conforme, con el total en letras.
    const QString letras = basGeneral::BuscarNumeros(r.SaldoCorriente, QStringLiteral("pesos"));
    // A space and 21 dashes, appended after the amount in letters.
    const QString guiones = QStringLiteral(" ") + QStringLiteral("- ").repeated(21);
    // For type 2 the name comes from the voucher's row; for the other types it is the company's
    // own.
    const QString quien = tipo == 2 ? QStringLiteral("Recibi conforme de ") +
                                          basFunciones::ValorNoNulo(datos.Valor(QStringLiteral("Cliente"))).toString()
                                    : QStringLiteral("Recibí conforme de ") + basReportes::Empresa().Empresa;
    rptReporte::SetTexto(pieDePagina("fldLetras"), quien + QStringLiteral(" el importe de Pesos: ") + letras + guiones);
}

} // namespace rptReporteCaja
