// clsVentasImpresion: ticket, provisión interna, remito interno y numeración por formulario.
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;
using basConexiones::Relleno;

namespace {

// El comprobante con los datos del comprador: la letra fiscal ("F" sin condición de IVA), el rótulo
// "CUIT" (o un blanco) y CUIT, dirección, localidad y provincia con un blanco en lugar de vacío. Las
// columnas calculadas van antes que las del comprobante: se encuentran primero por su nombre.
const QString ImpresionOcasional = QStringLiteral(
    "SELECT CASE WHEN AFIPResponsables.Codigo IS NULL THEN 'F' ELSE AFIPResponsables.LetraFiscal END AS codigofiscal, "
    "CASE WHEN Ventas.CUIT IS NULL THEN ' ' ELSE 'CUIT' END AS CCUIT, COALESCE(Ventas.CUIT, ' ') AS CUIT, "
    "COALESCE(Ventas.Direccion, ' ') AS Direccion, COALESCE(Ventas.Localidad, ' ') AS Localidad, "
    "COALESCE(AFIPProvincias.Nombre, ' ') AS Provincia, Ventas.* FROM Ventas "
    "LEFT JOIN AFIPResponsables ON Ventas.AFIPResponsableId = AFIPResponsables.AFIPResponsableId "
    "LEFT JOIN AFIPProvincias ON Ventas.AFIPProvinciaId = AFIPProvincias.AFIPProvinciaId WHERE Ventas.VentaId = ?");
// Gives the same column names as the query above, so the ticket routine reads either one alike.
// Here the buyer's data comes from Clientes, except the name when ClienteId is 0, which is taken
// from the sale. The LEFT JOINs keep the sale when the client, its VAT condition or its province
// is missing.
const QString ImpresionRegistrado = QStringLiteral(
    "SELECT CASE WHEN AFIPResponsables.Codigo IS NULL THEN 'F' ELSE AFIPResponsables.LetraFiscal END AS codigofiscal, "
    "CASE WHEN Ventas.ClienteId = 0 THEN Ventas.Nombre ELSE Clientes.Nombre END AS Nombre, "
    "CASE WHEN Clientes.CUIT IS NULL THEN ' ' ELSE 'CUIT' END AS CCUIT, COALESCE(Clientes.CUIT, ' ') AS CUIT, "
    "COALESCE(Clientes.Calle, ' ') AS Direccion, COALESCE(Clientes.Localidad, ' ') AS Localidad, "
    "COALESCE(AFIPProvincias.Nombre, ' ') AS Provincia, Ventas.* FROM Ventas "
    "LEFT JOIN Clientes ON Ventas.ClienteId = Clientes.ClienteId "
    "LEFT JOIN AFIPResponsables ON Clientes.AFIPResponsableId = AFIPResponsables.AFIPResponsableId "
    "LEFT JOIN AFIPProvincias ON Clientes.AFIPProvinciaId = AFIPProvincias.AFIPProvinciaId WHERE Ventas.VentaId = ?");

} // namespace

// Works on the header already loaded in rs_ and leaves the result in its NroComprobante field
// instead of returning it.
void clsVentasImpresion::GetNroComprobante() {
    try {
        // Types 1 to 3 number by form and point of sale. From 4 up there is one series per type,
        // shared by every point of sale.
        const int tipo = rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
        Recordset r = tipo < 4 ? GetRs(QStringLiteral("select max(nrocomprobante) as nro from ventas where suspendida = 0 and formulario = ? and sucursal = ?"),
                                       {rs_.Valor(QStringLiteral("Formulario")), rs_.Valor(QStringLiteral("Sucursal"))})
                               : GetRs(QStringLiteral("select max(nrocomprobante) as nro from ventas where suspendida = 0 and comprobantetipoId = ?"), {tipo});
        // max() without GROUP BY gives one row even when nothing matches, and its null converts to
        // 0, so the series starts at 1. With 57 as the highest number the result is 58.
        rs_("NroComprobante") = r.Eof() ? qint64(1) : r.Valor(0).toLongLong() + 1;
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.GetNroComprobante"))
}

// Loads the sale into rs_ and hands over to Imprimir, which passes this object to the installed
// printer.
bool clsVentasImpresion::Impresion(qint64 lngVentaId, bool blnClienteOcacional, bool blnCtaCte) {
    bool impreso = false;
    try {
        // An occasional buyer's data is stored in the sale itself, a registered one's in Clientes,
        // so the flag decides which query can fill the heading.
        rs_ = GetRs(blnClienteOcacional ? ImpresionOcasional : ImpresionRegistrado, {lngVentaId}, true);
        // A VentaId that does not exist leaves impreso false without raising an error.
        if (!rs_.Eof()) {
            rs_.MoveFirst();
            impreso = Imprimir(blnCtaCte);
        }
    } catch (...) {
        // Every exception ends here, from the query as well as from the printer, so the caller
        // cannot tell a failure from a ticket that did not come out.
        impreso = false;
    }
    // Runs on success and on failure alike. The header is gone afterwards, so rs_ must be loaded
    // again before calling anything that reads it, such as GetNroComprobante.
    rs_ = Recordset();
    return impreso;
}

namespace {
// The static inside the function is built on first use, so a printer can be installed during
// program start-up whatever the order in which source files are initialised. It starts empty.
clsVentasImpresion::Ticketera& TicketeraActual() {
    static clsVentasImpresion::Ticketera t;
    return t;
}
} // namespace

// There is one printer for the whole process: installing another replaces it for all instances,
// and an empty function removes it.
void clsVentasImpresion::InstalarTicketera(Ticketera t) { TicketeraActual() = std::move(t); }

bool clsVentasImpresion::Imprimir(bool blnCtaCte) {
    // Sin impresora de tickets nada sale y la grabación pregunta qué pasó.
    const Ticketera& t = TicketeraActual();
    // The test comes first because calling an empty std::function throws std::bad_function_call.
    return t ? t(*this, blnCtaCte) : false;
}

bool clsVentasImpresion::ImprimirDetalle() { return false; }

QVariant clsVentasImpresion::ImprimirNotaCredito(qint64) { return QVariant(); }

void clsVentasImpresion::GenerarConta(const QDate&) {}

void clsVentasImpresion::GenerarArchivoIntegracion(const QDate&, const QDate&) {}

// Returns the text with a single placeholder, the VentaId. ImprimirProvicionInterna cuts it at its
// first comma to make the second copy, so the Copia column must stay first and have no comma
// inside it.
QString clsVentasImpresion::ConsultaProvisionInterna() {
    // The due date column is added only with this option. It brings its own leading comma because
    // %3 follows MontoCliente directly.
    const bool porRenglon = Opcion(QStringLiteral("InstVentasCtaCtePorRenglon"));
    // Importe includes VAT only for letter B: 2 units at 100 with a 21 percent rate give 2 * (100
    // * 1.21) = 242, and 200 with any other letter. The INNER JOINs give one row per line with a
    // known article, so a sale without lines yields no rows. COALESCE keeps a missing street or
    // number from turning the whole address null.
    return QStringLiteral(
               "SELECT '1' AS Copia, Ventas.Letra || ' ' || %1 || '-' || %2 AS nrof, Ventas.FComprobante, Clientes.NroCtaCte, "
               "Clientes.Nombre AS Cliente, COALESCE(Clientes.Calle, '') || ' ' || COALESCE(CAST(Clientes.Nro AS VARCHAR(10)), '') AS Direccion, "
               "Clientes.Localidad, AFIPResponsables.Nombre AS TipoResp, Ventas.Letra, Clientes.CUIT, Clientes.IngBrutosNro, "
               "VentasRenglones.Cantidad, Articulos.Codigo, Articulos.Nombre AS Articulo, VentasRenglones.Precio, SG.Nombre AS Seccion, "
               "Ventas.ComprobanteTipoId, CASE WHEN Ventas.Letra = 'B' THEN VentasRenglones.Cantidad * (VentasRenglones.Precio * "
               "(1 + VentasRenglones.PjeIVAInscripto / 100.0)) ELSE VentasRenglones.Cantidad * VentasRenglones.Precio END AS Importe, "
               "Ventas.MontoExcento, Ventas.MontoGravado, Ventas.MontoInscripto, Ventas.MontoImpuestoInt, TiposComprobantes.Nombre AS TipoComprobante, "
               "Ventas.MontoCliente%3, CASE WHEN Ventas.ctacte = 0 THEN 'Contado' WHEN Ventas.ctacte = 1 THEN 'Cuenta Corriente' ELSE '' END AS ESTADO, "
               "Ventas.Observacion, VentasRenglones.PjeIVAInscripto, VentasRenglones.Numero AS Renglon "
               "FROM Ventas INNER JOIN VentasRenglones ON VentasRenglones.VentaId = Ventas.VentaId "
               "INNER JOIN Articulos ON VentasRenglones.ArticuloId = Articulos.ArticuloId "
               "LEFT JOIN Clientes ON Clientes.ClienteId = Ventas.ClienteId "
               "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "
               "LEFT JOIN SeccionesGastos SG ON Ventas.SeccionGastoId = SG.SeccionGastoId "
               "LEFT JOIN TiposComprobantes ON Ventas.ComprobanteTipoId = TiposComprobantes.TipoComprobanteId "
               "WHERE Ventas.VentaId = ?")
        .arg(Relleno(QStringLiteral("Ventas.Sucursal"), 4), Relleno(QStringLiteral("Ventas.NroComprobante"), 8),
             porRenglon ? QStringLiteral(", VentasRenglones.Fvto") : QString());
}

// Prints from one query or from two joined halves, depending on InstVentasCereal, which also
// chooses the report, so the text and the report number must change together.
void clsVentasImpresion::ImprimirProvicionInterna(qint64 lngVentaId, int) {
    try {
        const bool cereal = Opcion(QStringLiteral("InstVentasCereal"));
        const QString una = ConsultaProvisionInterna();
        QString sql = una;
        basConexiones::Valores valores{lngVentaId};
        // The cut drops SELECT '1' AS Copia and its comma, and the new beginning takes their
        // place. All other columns stay identical, as UNION ALL requires.
        if (cereal) {
            // Dos copias: la misma consulta con la copia "2".
            sql += QStringLiteral(" UNION ALL SELECT '2' AS Copia,") + una.mid(una.indexOf(QLatin1Char(',')) + 1);
            // The second half has its own placeholder, so the same number is bound twice.
            valores << lngVentaId;
        }
        // The ORDER BY applies to the whole union: all lines of copy 1 come first, then those of
        // copy 2, each in line order.
        Recordset rs = GetRs(sql + QStringLiteral(" ORDER BY Copia, Renglon"), valores);
        clsReportServer srv;
        srv.ShowReportRS(cereal ? 24 : 90, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion.ImprimirProvicionInterna"))
}

// Finds the document by its four key fields and its issue date, one row per detail line. There is
// no try here, so an error reaches the caller as it was thrown.
void clsVentasImpresion::ImprimirRemitoInterno(const QString& Tipooo, const QString& LETRAA, qint64 SUCURS, qint64 NUMERO, const QDate& FecEmi) {
    // A line whose article code is not in articulosfac drops out, while a missing client only
    // leaves its columns null. The issue date is compared through SoloFecha, so that a time stored
    // in the field does not spoil the match.
    Recordset rs = GetRs(
        QStringLiteral("SELECT cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, cabfac.fecemi_c, cabfac.fecvto_c, "
                       "clientes.nroctacte, clientes.nombre AS nombre_cli, "
                       "COALESCE(clientes.calle, '') || ' ' || COALESCE(CAST(clientes.nro AS VARCHAR(10)), '') AS direcc, "
                       "clientes.codpostal, COALESCE(clientes.piso, '') || ' ' || COALESCE(clientes.dpto, '') AS piso, clientes.tel1, clientes.Localidad, "
                       "afipresponsables.nombre AS nombre_iva, clientes.cuit, clientes.ingbrutosnro, detfac.codart_d, articulosfac.nombre AS nombre_art, "
                       "detfac.cantid_d, detfac.marca1_d FROM cabfac "
                       "INNER JOIN detfac ON detfac.tipooo_d = cabfac.tipooo_c AND detfac.letraa_d = cabfac.letraa_c "
                       "AND detfac.sucurs_d = cabfac.sucurs_c AND detfac.numero_d = cabfac.numero_c "
                       "INNER JOIN articulosfac ON articulosfac.codigo = detfac.codart_d "
                       "LEFT JOIN clientes ON cabfac.codcli_c = clientes.clienteid "
                       "LEFT JOIN afipresponsables ON clientes.afipresponsableid = afipresponsables.afipresponsableid "
                       "WHERE cabfac.tipooo_c = ? AND cabfac.letraa_c = ? AND cabfac.sucurs_c = ? AND cabfac.numero_c = ? AND ") +
            basConexiones::SoloFecha(QStringLiteral("cabfac.fecemi_c")) + QStringLiteral(" = ? ORDER BY detfac.subnum_d"),
        {Tipooo.trimmed(), LETRAA.trimmed(), SUCURS, NUMERO, FecEmi});
    // Also reached when the document exists but was issued on another date, or when none of its
    // lines has a known article.
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    clsReportServer srv;
    // Both numbers are filled with zeros on the left: 3 and 1234 give "Control: 0003 - 00001234".
    // The widths are minimums, so a longer number is not cut. The label is added before the report
    // is shown.
    srv.AgregarDatosReporte(QStringLiteral("lblnumero"), QStringLiteral("Control: %1 - %2")
                                                               .arg(SUCURS, 4, 10, QLatin1Char('0'))
                                                               .arg(NUMERO, 8, 10, QLatin1Char('0')));
    srv.ShowReportRS(519, rs, false);
}
