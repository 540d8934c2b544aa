// ClsLiquidacionTelefonos: impresión de las facturas de una liquidación en el reporte 500 (el diseño
// de comprobantes), elegidas por letra, punto de venta y rango de números de su fila de cuenta
// corriente (así se encuentra también una factura provisoria).
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Registro.h"
#include "reports/clsReportServer.h"
#include "ledger/basCajas.h"

namespace {

// Both print methods hand this number to the report server, so one layout has to serve two column
// lists that share their first part and differ after it. Changing a column name in either method
// means checking it against that layout.
constexpr int ReporteFacturaTelefono = 500;

// Appends one column to an in-memory recordset, setting just its name and type. Both print methods
// add all their columns before the first AddNew; keep that order when adding another. Names are
// read as Latin-1.
void CampoImp(Recordset& rs, const char* nombre, int tipo) {
    InfoCampo i;
    i.Name = QLatin1String(nombre);
    i.Type = tipo;
    rs.AgregarCampo(i);
}

// Los renglones de la liquidación con su línea, su parte, el encabezado y los planes.
const QString DesdeRenglones = QStringLiteral(
    "FROM LiquidacionesTelefonoDetalle d "
    "JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
    "JOIN Clientes c ON c.ClienteId = t.Clienteid "
    "JOIN LiquidacionesTelefono h ON h.LiquidacionTelefonoId = d.LiquidacionTelefonoId "
    "JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId "
    "LEFT JOIN PlanesMensaje m ON m.PlanMensajeId = t.PlanMensajeId");

// Los campos de la factura que las dos impresiones comparten, en el orden del diseño.
void CamposDeLaFactura(Recordset& rs, bool esA) {
    using namespace Ado;
    // The append order is the column order of the recordset, so a new field placed in the middle
    // shifts those after it for both print methods.
    for (const char* c : {"Cliente", "DOMICILIO", "LOCALIDAD", "CUIT", "NroTelefono"}) CampoImp(rs, c, adVarWChar);
    for (const char* c : {"FEmision", "FVto", "FCierre", "Periodo"}) CampoImp(rs, c, adDate);
    for (const char* c : {"Abono", "Consumo", "MinLibres", "PrecioEcxendete", "Excedente"}) CampoImp(rs, c, adCurrency);
    // The spelling of this column changes with the letter, yet both methods assign it as "Precio",
    // so they rely on field lookup by name ignoring case.
    CampoImp(rs, esA ? "Precio" : "PRECIO", adCurrency);
    for (const char* c : {"Subtotal", "Datos"}) CampoImp(rs, c, adCurrency);
    CampoImp(rs, "Condicion", adVarWChar);
    for (const char* c : {"Paquete", "Intereses", "Total"}) CampoImp(rs, c, adCurrency);
    CampoImp(rs, "PlanTel", adVarWChar);
    // IVA receives the plan's tax percentage, although it has a currency type. The tax amount
    // travels in IvaInsc, which exists only on "A" invoices.
    for (const char* c : {"IVA", "MontoTotal"}) CampoImp(rs, c, adCurrency);
    CampoImp(rs, "PaqueteNombre", adVarWChar);
}

} // namespace

// Runs one joined query, then copies each row into a hand-built recordset, because several printed
// amounts are recalculated according to the letter. The detail amounts are taken as net of tax
// here: "A" prints them so, and the other letters add the tax.
void ClsLiquidacionTelefonos::ImprimirLiquidacion(const QString& letra, int intPrefijo, qint64 LngDesde, qint64 LngHasta) {
    try {
        // GrabarLiquidacion writes the same entry number to the detail line and to its CtaCte row,
        // which is what lets this join pair them; the client id narrows the match further. The
        // number range is inclusive at both ends. PlanesMensaje is left-joined, so a line without
        // a message plan still prints, with a null PaqueteNombre.
        Recordset r = basConexiones::GetRs(
            QStringLiteral("SELECT c.NroCtaCte, c.Nombre AS Cliente, t.DOMICILIO, t.LOCALIDAD, t.CUIT, t.NroTelefono, h.FEmision, h.FVto, "
                           "h.FCierre, h.Periodo, d.Abono, d.Consumo, d.MinLibres, d.PrecioEcxendete, d.Excedente, d.Subtotal, d.Datos, "
                           "d.MontoPlan, d.Intereses, d.Total, d.MontoTotal, d.IvaInsc, d.Redondeo, d.LiquidacionTelefonoDetalleId, "
                           "d.Prefijo, d.NroFac, d.CAE, d.VtoCae, d.obscae, d.FechaPerDesde, d.FechaPerHasta, d.Internet, "
                           "p.Nombre AS NomPlan, p.IVA AS PjePlan, p.BOLETA, m.Nombre AS PaqueteNombre, c.ClienteId "
                           "%1 "
                           "JOIN CtaCte cc ON cc.NroAsiento = d.NroAsiento AND cc.ClienteId = c.ClienteId "
                           "WHERE cc.Letra = ? AND cc.Prefijo = ? AND cc.Nro BETWEEN ? AND ? ORDER BY d.NroFac").arg(DesdeRenglones),
            {letra, intPrefijo, LngDesde, LngHasta});
        // Leaving here keeps the report from opening empty, and guarantees at least one row for
        // the MoveFirst on the built recordset further down.
        if (r.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para imprimir"), Dialogos::Informacion);
            return;
        }
        // Trimming and upper-casing affect only this test; the query and the printed Letra use the
        // argument as received.
        const bool esA = letra.trimmed().toUpper() == QLatin1String("A");
        const bool movil = Opcion(QStringLiteral("OpcionTelefoniaMovil"));
        Recordset rs = Recordset::Nuevo();
        using namespace Ado;
        CampoImp(rs, "NroCtaCte", adInteger);
        CamposDeLaFactura(rs, esA);
        // The loop writes IvaInsc under this same condition. Change both places together, as with
        // Internet and the movil flag.
        if (esA) CampoImp(rs, "IvaInsc", adCurrency);
        CampoImp(rs, "Redondeo", adCurrency);
        for (const char* c : {"LiquidacionTelefonoDetalleId"}) CampoImp(rs, c, adInteger);
        CampoImp(rs, "BOLETA", adVarWChar);
        CampoImp(rs, "ClienteId", adInteger);
        // NroFac is text because it holds the formatted prefix and number; NFac keeps the bare
        // number as an integer.
        CampoImp(rs, "NroFac", adVarWChar);
        for (const char* c : {"Prefijo", "NFac", "tipocom"}) CampoImp(rs, c, adInteger);
        for (const char* c : {"CAE", "VtoCae", "obscae"}) CampoImp(rs, c, adVarWChar);
        for (const char* c : {"FechaPerDesde", "FechaPerHasta"}) CampoImp(rs, c, adDate);
        for (const char* c : {"Letra", "CodFac"}) CampoImp(rs, c, adVarWChar);
        if (movil) CampoImp(rs, "Internet", adCurrency);

        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            auto imp = [&](const char* c) { return Importe::Desde(r.Valor(QLatin1String(c))); };
            // The rate is read per row, since each line may belong to a different plan. With a
            // rate of 21, a stored 100.00 prints as 100 × 121 / 100 = 121.00 on a "B" and stays
            // 100.00 on an "A".
            const Importe alicuota = imp("PjePlan");
            // Las facturas que no son "A" muestran los importes con el IVA incluido: x × (100 + r) / 100,
            // redondeado una sola vez a centavos.
            auto conIva = [&](const Importe& i) { return esA ? i : Importe::Proporcion(i, Importe(100) + alicuota, Importe(100), 2); };
            auto dinero = [](const Importe& i) { return QVariant::fromValue(i); };
            // Only units above the free allowance are charged; otherwise the price is zero. With
            // 110 used, 100 free and a unit price of 0.3706, the product is 3.706, and 21 percent
            // tax gives 4.48426, printed as 4.48. Rounding to 3.71 first would print 4.49.
            const Importe consumo = imp("Consumo"), libres = imp("MinLibres");
            // El precio del excedente con sus cuatro decimales: se redondea una vez, con el IVA.
            const Importe precio = consumo > libres ? (consumo - libres) * imp("PrecioEcxendete") : Importe();
            // A negative stored excess prints as zero. Other values pass through without the tax
            // step that the price receives.
            const Importe excedente = imp("Excedente") < Importe() ? Importe() : imp("Excedente");
            const QString plan = r.Valor(QStringLiteral("NomPlan")).toString();
            rs.AddNew();
            for (const char* c : {"NroCtaCte", "Cliente", "DOMICILIO", "LOCALIDAD", "CUIT", "NroTelefono", "FEmision", "FVto", "FCierre",
                                  "Periodo", "Consumo", "MinLibres", "PrecioEcxendete", "Subtotal", "MontoTotal", "PaqueteNombre",
                                  "Redondeo", "LiquidacionTelefonoDetalleId", "BOLETA", "ClienteId", "Prefijo", "CAE", "VtoCae",
                                  "obscae", "FechaPerDesde", "FechaPerHasta"})
                rs(QLatin1String(c)) = r.Valor(QLatin1String(c));
            if (esA) rs("IvaInsc") = r.Valor(QStringLiteral("IvaInsc"));
            if (movil) rs("Internet") = r.Valor(QStringLiteral("Internet"));
            rs("Abono") = dinero(conIva(imp("Abono")));
            rs("Excedente") = dinero(excedente);
            // conIva returns its argument untouched on "A" invoices, so the four-decimal price
            // must be rounded to cents here; for the other letters conIva already does it.
            rs("Precio") = dinero(esA ? precio.Centavos() : conIva(precio));
            rs("Datos") = dinero(conIva(imp("Datos")));
            // The plan name is split by position: its first two characters go to PlanTel and the
            // trimmed rest goes here. "AB Libre" gives "AB" and "Libre"; a name of two characters
            // or fewer leaves this field empty.
            rs("Condicion") = plan.mid(2).trimmed();
            rs("Paquete") = dinero(conIva(imp("MontoPlan")));
            rs("Intereses") = dinero(conIva(imp("Intereses")));
            // Posting overwrites Total with the net amount and MontoTotal with the full one. For
            // an invoice of 121.00 at 21 percent, "A" prints 100.00 and the other letters print
            // 121.00.
            rs("Total") = dinero(esA ? imp("Total") : imp("MontoTotal"));
            rs("PlanTel") = plan.left(2);
            rs("IVA") = dinero(alicuota);
            const qint64 nro = r.Valor(QStringLiteral("NroFac")).toLongLong();
            rs("NroFac") = basCajas::NumeroComprobante(r.Valor(QStringLiteral("Prefijo")).toInt(), nro);
            rs("NFac") = nro;
            rs("tipocom") = esA ? 50 : 51;
            rs("Letra") = letra;
            rs("CodFac") = esA ? QStringLiteral("Cod.01") : QStringLiteral("Cod.06");
        }
        // Adding rows leaves the cursor on the last one, so it is moved back before the report
        // reads the recordset.
        rs.MoveFirst();
        clsReportServer srv;
        srv.ShowReportRS(ReporteFacturaTelefono, rs, true, 1);
    }
    // The macro supplies the handler that the try block needs, so nothing may be placed between
    // that block and this line.
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.ImprimirLiquidacion"))
}

// Works like ImprimirLiquidacion but with the tax direction reversed: stored detail amounts
// already include tax, so "A" divides it out instead of the others adding it. It also prints
// Internet and SMS amounts whatever the movil option says.
void ClsLiquidacionTelefonos::ImprimirLiquidacion1(const QString& letra, int intPrefijo, qint64 LngDesde, qint64 LngHasta) {
    try {
        // Por la letra del plan y los números guardados en los renglones (la instalación con
        // telefonía móvil), sin pasar por la cuenta corriente.
        Recordset r = basConexiones::GetRs(
            QStringLiteral("SELECT c.NroCtaCte, c.Nombre AS Cliente, t.DOMICILIO, t.LOCALIDAD, t.CUIT, t.NroTelefono, h.FEmision, h.FVto, "
                           "h.FCierre, h.Periodo, d.Abono, d.Consumo, d.MinLibres, d.PrecioEcxendete, d.Excedente, d.Subtotal, d.Datos, "
                           "d.MontoPlan, d.Intereses, d.Total, d.MontoTotal, d.IvaInsc, d.Redondeo, d.LiquidacionTelefonoDetalleId, "
                           "d.Prefijo, d.NroFac, d.Internet, d.ExcedenteSMS, d.PrecioEcxendeteSMS, d.TotalSMS, "
                           "p.Nombre AS NomPlan, p.IVA AS PjePlan, p.BOLETA, m.Nombre AS PaqueteNombre, c.ClienteId "
                           "%1 "
                           "WHERE p.BOLETA = ? AND d.Prefijo = ? AND d.NroFac BETWEEN ? AND ? ORDER BY d.NroFac").arg(DesdeRenglones),
            {letra, intPrefijo, LngDesde, LngHasta});
        if (r.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para imprimir"), Dialogos::Informacion);
            return;
        }
        const bool esA = letra.trimmed().toUpper() == QLatin1String("A");
        Recordset rs = Recordset::Nuevo();
        using namespace Ado;
        CampoImp(rs, "NroCtaCte", adInteger);
        CamposDeLaFactura(rs, esA);
        // These two columns exist only on "A" invoices, and the loop fills them under the same
        // test.
        if (esA) for (const char* c : {"IvaInsc", "ImpIva"}) CampoImp(rs, c, adCurrency);
        CampoImp(rs, "Redondeo", adCurrency);
        CampoImp(rs, "LiquidacionTelefonoDetalleId", adInteger);
        CampoImp(rs, "BOLETA", adVarWChar);
        CampoImp(rs, "ClienteId", adInteger);
        CampoImp(rs, "NroFac", adVarWChar);
        for (const char* c : {"Prefijo", "NFac", "tipocom"}) CampoImp(rs, c, adInteger);
        for (const char* c : {"Internet", "ExcedenteSMS"}) CampoImp(rs, c, adCurrency);
        // The column name itself depends on the letter. The assignment in the loop repeats this
        // choice, so both must be edited together.
        CampoImp(rs, esA ? "PrecioExcedenteSMS" : "PrecioEcxendeteSMS", adCurrency);
        CampoImp(rs, "totalsms", adCurrency);

        const Importe factor = Importe::DesdeTexto(QStringLiteral("1.21"));
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            auto imp = [&](const char* c) { return Importe::Desde(r.Valor(QLatin1String(c))); };
            // For a stored 121.00, neto gives 121.00 / 1.21 = 100.00 on an "A" and 121.00 on the
            // rest. It rounds to cents in both cases.
            auto dinero = [](const Importe& i) { return QVariant::fromValue(i); };
            // La "A" guarda los importes con IVA: se muestran netos; las demás, tal cual.
            auto neto = [&](const Importe& i) { return esA ? i.Dividir(factor, 2) : i.Centavos(); };
            // With 110 used, 100 free and a unit price of 1.21, the charge is 12.10, which an "A"
            // prints as 10.00. Use within the allowance gives zero.
            const Importe consumo = imp("Consumo"), libres = imp("MinLibres");
            // Con sus cuatro decimales: neto() lo redondea una sola vez.
            const Importe precio = consumo > libres ? (consumo - libres) * imp("PrecioEcxendete") : Importe();
            const Importe excedente = imp("Excedente") < Importe() ? Importe() : imp("Excedente");
            const Importe excedenteSms = imp("ExcedenteSMS") < Importe() ? Importe() : imp("ExcedenteSMS");
            const QString plan = r.Valor(QStringLiteral("NomPlan")).toString();
            rs.AddNew();
            for (const char* c : {"NroCtaCte", "Cliente", "DOMICILIO", "LOCALIDAD", "CUIT", "NroTelefono", "FEmision", "FVto", "FCierre",
                                  "Periodo", "Consumo", "MinLibres", "MontoTotal", "PaqueteNombre", "Redondeo",
                                  "LiquidacionTelefonoDetalleId", "BOLETA", "ClienteId", "Prefijo"})
                rs(QLatin1String(c)) = r.Valor(QLatin1String(c));
            // The esA test looks redundant, but neto would also round the other letters to cents.
            // Testing first lets them print the stored value with all its decimals, which matters
            // for unit prices.
            rs("Abono") = dinero(esA ? neto(imp("Abono")) : imp("Abono"));
            rs("PrecioEcxendete") = dinero(esA ? neto(imp("PrecioEcxendete")) : imp("PrecioEcxendete"));
            rs("Excedente") = dinero(excedente);
            rs("Precio") = dinero(neto(precio));
            rs("Subtotal") = dinero(esA ? neto(imp("Subtotal")) : imp("Subtotal"));
            rs("Datos") = dinero(neto(imp("Datos")));
            rs("Condicion") = plan.mid(2).trimmed();
            rs("Paquete") = dinero(neto(imp("MontoPlan")));
            // Interest is not divided by the tax factor: "A" prints it as stored and the other
            // letters only round it.
            rs("Intereses") = dinero(esA ? imp("Intereses") : imp("Intereses").Centavos());
            // No neto here, because posting already stored Total as a net amount; dividing again
            // would remove the tax twice.
            rs("Total") = dinero(esA ? imp("Total") : imp("MontoTotal"));
            rs("PlanTel") = plan.left(2);
            rs("IVA") = dinero(imp("PjePlan"));
            if (esA) {
                rs("IvaInsc") = r.Valor(QStringLiteral("IvaInsc"));
                // Despite its name, this holds the invoice amount without tax: 121.00 − 21.00 =
                // 100.00.
                rs("ImpIva") = dinero((imp("MontoTotal") - imp("IvaInsc")).Centavos());
            }
            const qint64 nro = r.Valor(QStringLiteral("NroFac")).toLongLong();
            rs("NroFac") = basCajas::NumeroComprobante(r.Valor(QStringLiteral("Prefijo")).toInt(), nro);
            rs("NFac") = nro;
            rs("tipocom") = esA ? 50 : 51;
            rs("Internet") = dinero(esA ? neto(imp("Internet")) : imp("Internet"));
            rs("ExcedenteSMS") = dinero(excedenteSms);
            rs(esA ? QStringLiteral("PrecioExcedenteSMS") : QStringLiteral("PrecioEcxendeteSMS")) =
                dinero(esA ? neto(imp("PrecioEcxendeteSMS")) : imp("PrecioEcxendeteSMS"));
            rs("totalsms") = dinero(esA ? neto(imp("TotalSMS")) : imp("TotalSMS"));
        }
        rs.MoveFirst();
        clsReportServer srv;
        srv.ShowReportRS(ReporteFacturaTelefono, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.ImprimirLiquidacion1"))
}

// La reimpresión desde la cuenta corriente (asientos de la sección 50) busca esta rutina por su nombre:
// Letra, Prefijo, Nro desde y Nro hasta.
ERP_REGISTRAR {
    clsCtaCte::RutinasImpresion().Registrar(QStringLiteral("ClsLiquidacionTelefonos.ImprimirLiquidacion"),
                                            [](const QVariantList& a) -> QVariant {
                                                // Arguments are matched by position. QList::value
                                                // returns an invalid QVariant for a missing index,
                                                // so a short list yields empty text or zeros instead
                                                // of an out-of-range access.
                                                ClsLiquidacionTelefonos().ImprimirLiquidacion(
                                                    a.value(0).toString().trimmed(), a.value(1).toInt(),
                                                    a.value(2).toLongLong(), a.value(3).toLongLong());
                                                // Printing has no result, but the registered
                                                // signature requires a QVariant, so an invalid one
                                                // is returned.
                                                return QVariant();
                                            });
}
