// Variantes del libro de IVA: el libro de la instalación de liquidaciones de granos (menos columnas),
// el libro por provincia o por país de la parte y el libro por sucursal (tipo de comprobante y
// punto de venta). Todo valor llega ligado; los importes faltantes salen en 0.
#include "clients/basListaIds.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include "reports/clsReportServer.h"
#include "vat/basLibroIVA.h"
#include "vat/clsIVA.h"
#include <algorithm>

using basLibroIVA::N0;

namespace {

/// Las cuentas de la lista como condición ligada sobre IVA.CuentaContableId.
basListaIds::Condicion CuentasVariante(const QString& lista) {
    // CuentasDeLista drops repeated ids and keeps the order of first appearance, so "28,152,28"
    // gives 28 and 152. A list that leaves no ids is refused here, before En builds the condition,
    // so both variants stop with a business error and run no query. The print methods rely on this
    // when they later take the first account of the same list.
    const QList<qint64> cuentas = clsIVA::CuentasDeLista(lista);
    if (cuentas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Debe seleccionar al menos una cuenta para listar"));
    return basListaIds::En(QStringLiteral("IVA.CuentaContableId"), cuentas);
}

// Starts with a blank because it is pasted right after the ON clause of an earlier join. Clientes
// must already be joined, since AFIPResponsables is reached through it. These are LEFT JOINs, so a
// row with no responsible category, account or voucher type stays in the book with nulls in those
// columns. It holds no bound values, so it can be placed before the WHERE without shifting the
// order of the parameters.
const QString JoinsVariante =
    QStringLiteral(" LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId LEFT JOIN PlanCuentas ON "
                   "PlanCuentas.CuentaContableId = IVA.CuentaContableId LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = "
                   "IVA.TipoComprobanteId");

/// Los campos del encabezado de los libros por provincia y por sucursal. El período va entero: su
/// comienzo y su fin (fldInicio250 y fldfin250, los del libro por provincia o país y los de la hoja
/// vacía, el 250; el libro por sucursal lleva su fin en fldfin).
std::vector<std::pair<QString, QVariant>> EncabezadoVariante(const QDate& desde, const QDate& hasta, qint64 folio, const QString& titulo,
                                                            qint64 rubrica, qint64 libro) {
    // fldfin is left out because its meaning differs by book: the province book adds a totals flag
    // and the branch book adds the closing date. Each caller must append its own before showing
    // the report. FldPeriodo comes from the start date alone, so a range from March to April is
    // labelled with March.
    return {{QStringLiteral("FldPeriodo"), basLibroIVA::Mes(desde, false)},
            {QStringLiteral("FldFolio"), folio},
            {QStringLiteral("lbltit"), titulo},
            {QStringLiteral("fldRubrica"), basLibroIVA::Rubrica(rubrica)},
            {QStringLiteral("fldInicio"), Formato::Fecha(desde)},
            {QStringLiteral("fldInicio250"), Formato::Fecha(desde)},
            {QStringLiteral("fldfin250"), Formato::Fecha(hasta)},
            {QStringLiteral("fldfecha"), Formato::Fecha(Entorno::Ahora().date())},
            {QStringLiteral("fldNroLibro"), libro}};
}

/// Muestra una variante (o su hoja vacía) con los rótulos del encabezado según las cuentas y las
/// opciones (las mismas del reparto de sus columnas impresas), sin lo que no se dio.
void VistaVariante(int numero, Recordset filas, const std::vector<std::pair<QString, QVariant>>& campos, const QString& lista,
                   const basLibroIVA::DadosLibro& dados) {
    // The header fields go in first, then the column labels, and the report is shown last, once
    // the server holds all of them. RepartoSegunOpciones is called without a filter, exactly as
    // the province and branch selections do for ColumnasImpresas. If one side changed alone, the
    // labels could stop matching the amounts printed under them.
    clsReportServer srv;
    for (const auto& [nombre, valor] : campos) srv.AgregarDatosReporte(nombre, valor);
    basLibroIVA::Encabezado(srv, clsIVA::CuentasDeLista(lista), basLibroIVA::RepartoSegunOpciones(), dados);
    srv.ShowReportRS(numero, std::move(filas), true);
}

} // namespace

// FilasLibroIVA hands over here when the grain settlements option is on, after checking that the
// account list is not empty, which this method does not check again. It queries the company's own
// tables and returns no BaseLibro column; CorregirDiferenciasLibro reads that absence as "own
// base" and updates the plain IVA table.
Recordset clsIVA::FilasLibroIVAGranos(const PedidoLibro& p, const QList<qint64>& cuentas) {
    try {
        // En el libro de compras la retención de IVA de las liquidaciones de granos no se muestra.
        const qint64 credito = basLibros::NumeroParametro(QStringLiteral("IVACredito"));
        // It counts as a purchases book when the VAT credit account is among the requested ones,
        // even if others are listed with it. A parameter of 0 is taken as not set, so the
        // withholding is then shown for every row.
        const bool compras = credito != 0 && cuentas.contains(credito);
        // In a purchases book a voucher type named "Liq. Granos" matches the first pattern once in
        // upper case, so a withholding of 150 comes out as 0 in Riva. A row without a voucher type
        // has a null name, matches neither pattern and keeps its amount. The % wildcards survive
        // arg() because it replaces only a % followed by a digit.
        const QString riva = compras ? QStringLiteral("CASE WHEN UPPER(TiposComprobantes.Nombre) LIKE 'LIQ%' OR UPPER(TiposComprobantes.Nombre) LIKE 'C1116C%' "
                                                      "THEN 0 ELSE %1 END")
                                           .arg(N0(QStringLiteral("RIVA")))
                                     : N0(QStringLiteral("RIVA"));

        // The aliases are a contract with the readers of these rows. getLibroIVA filters on tot,
        // the correction of differences needs tot and ivaid, and the report designs and file
        // exports look columns up by name. Renaming or dropping one breaks a reader that this
        // method does not call.
        QStringList c;
        c << QStringLiteral("IVA.CuentaContableId AS CuentaContableId") << QStringLiteral("IVA.Fecha AS Fecha")
          << basLibroIVA::Cliente() + QStringLiteral(" AS Cliente")
          << basLibroIVA::Comprobante() + QStringLiteral(" AS Comprobante") << basLibroIVA::Numero() + QStringLiteral(" AS numero")
          << basLibroIVA::LetraFiscal() + QStringLiteral(" AS LetraFiscal")
          << basLibroIVA::Cuit() + QStringLiteral(" AS CUIT") << basLibroIVA::IngBrutos() + QStringLiteral(" AS IngBrutosNro");
        // Only the Riva column uses the reduced expression; Retenciones still adds the stored
        // RIVA. With RIVA 150, RGanancias 20 and RIngBrutos 30, a settlement in a purchases book
        // shows Riva 0 and Retenciones 200. NoGravado and IVANoInsc come from their own fields
        // here, while the general book builds NoGravado from the options and fills IVANoInsc from
        // ImpInterno.
        c << basLibroIVA::Importes({"Gravado", "NoGravado"}) << riva + QStringLiteral(" AS Riva")
          << basLibroIVA::Importes({"Exento", "IVAInsc", "ImpInterno", "Monotributo"}) << QStringLiteral("IVA.IVAInscPje AS IVAInscPje")
          << N0(QStringLiteral("IVANoInsc")) + QStringLiteral(" AS IVANoInsc") << QStringLiteral("IVA.IVANoInscPje AS IVANoInscPje")
          << basLibroIVA::Importes({"RIngBrutos", "RGanancias"}) << QStringLiteral("IVA.RIVAPje AS RIVAPje")
          << QStringLiteral("%1 + %2 + %3 AS Retenciones").arg(N0(QStringLiteral("RIVA")), N0(QStringLiteral("RGanancias")), N0(QStringLiteral("RIngBrutos")))
          << basLibroIVA::Importes({"PercepIVA"}) << QStringLiteral("IVA.PercepIVAPje AS PercepIVAPje") << basLibroIVA::Importes({"Total"})
          << QStringLiteral("IVA.DDJJ AS ddjj") << QStringLiteral("IVA.Litros AS litros") << basLibroIVA::Importes({"PercepIB"})
          << N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("Exento")) + QStringLiteral(" AS NoGravEXE")
          << QStringLiteral("COALESCE(IVA.CAI, '') AS CAI") << QStringLiteral("'' AS Cuenta") << QStringLiteral("IVA.NroAsiento AS NroAsiento")
          << QStringLiteral("IVA.ClienteId AS clienteid") << QStringLiteral("IVA.Nro AS nro") << QStringLiteral("IVA.FCarga AS fcarga")
          << QStringLiteral("TiposComprobantes.AfipComprobanteId AS AfipComprobanteid")
          << QStringLiteral("Clientes.AFIPResponsableId AS AfipResponsableId")
          // Las columnas que imprimen los libros: las de la regla de todos, también la retención de
          // IVA de las liquidaciones que la columna Riva deja en 0 (así el renglón suma su total).
          << basLibroIVA::ColumnasImpresas(basLibroIVA::RepartoSegunOpciones(p.strFiltro))
          // Las que leen la corrección de diferencias y los archivos de la instalación.
          << basLibroIVA::Diferencia() + QStringLiteral(" AS tot") << QStringLiteral("IVA.IvaId AS ivaid") << QStringLiteral("PlanCuentas.Codigo AS CodCta")
          << QStringLiteral("IVA.Prefijo AS Prefijo") << QStringLiteral("Clientes.NroDoc AS NroDoc")
          << N0(QStringLiteral("Precio")) + QStringLiteral(" AS IBPercepOP") << QStringLiteral("Clientes.AFIPDocumentoId AS afipdocumentoid");

        // The accounts are compared with the account of the IVA row itself, also when a file name
        // was given. The general book, in that case, looks for the accounts in the ledger entries
        // instead.
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.CuentaContableId"), cuentas);
        QString s = QStringLiteral("SELECT %1 FROM IVA LEFT JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId%2 WHERE IVA.DDJJ >= ? AND IVA.DDJJ <= ? "
                                   "AND %3")
                        .arg(c.join(QStringLiteral(", ")), JoinsVariante, en.sql);
        // Parameters are positional, so the values must follow the order of the question marks in
        // the text: the two dates, then the accounts. Each optional condition below adds its text
        // and its values together at the end to keep both in step.
        basConexiones::Valores valores{p.dteDesde, p.dtehasta};
        valores += en.valores;
        // CondicionLocalidad returns the SQL and receives the value list to add its own values. It
        // has to be called at this point, after the accounts and before the voucher type, or the
        // values would bind to the wrong marks.
        if (p.blnSoloLocalidad) s += QStringLiteral(" AND ") + basLibroIVA::CondicionLocalidad(valores);
        // 0 means no restriction by voucher type.
        if (p.tipocomprobanteid != 0) {
            s += QStringLiteral(" AND IVA.TipoComprobanteId = ?");
            valores << p.tipocomprobanteid;
        }
        // The parentheses keep the filter as one condition. Without them an OR inside it would
        // bind more loosely than the preceding ANDs and let in rows from other months or accounts.
        const QString filtro = basLibroIVA::ExpresionFiltro(p.strFiltro);
        if (!filtro.isEmpty()) s += QStringLiteral(" AND (") + filtro + QStringLiteral(")");
        // IvaId comes last to give rows with the same date and account a fixed order from one run
        // to the next.
        s += QStringLiteral(" ORDER BY IVA.Fecha, IVA.CuentaContableId, IVA.IvaId");
        return basConexiones::GetRs(s, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}

// blnPais changes only the sort order; the columns and the rows are the same for both books. That
// is why the country book also leaves out parties without a province.
Recordset clsIVA::FilasLibroIVAProvincia(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 tipocomprobanteid,
                                         bool blnPais) {
    try {
        const basListaIds::Condicion en = CuentasVariante(lngCtaContableId);
        QStringList c;
        // The voucher name falls back to the row's Detalle when the type is missing or its name is
        // empty, so those rows can still be identified. IVANoInsc carries the internal taxes, as
        // in the general book, and not the field of that name.
        c << QStringLiteral("IVA.CuentaContableId AS CuentaContableId") << QStringLiteral("IVA.Fecha AS Fecha")
          << basLibroIVA::Cliente() + QStringLiteral(" AS Cliente")
          << QStringLiteral("CASE WHEN COALESCE(TiposComprobantes.Nombre, '') <> '' THEN TiposComprobantes.Nombre ELSE IVA.Detalle END AS Comprobante")
          << basLibroIVA::Numero() + QStringLiteral(" AS numero") << QStringLiteral("Clientes.AFIPProvinciaId AS AfipProvinciaId")
          << QStringLiteral("AFIPProvincias.Nombre AS Provincia") << QStringLiteral("AFIPPaises.Nombre AS Pais")
          << QStringLiteral("AFIPResponsables.LetraFiscal AS LetraFiscal") << basLibroIVA::Cuit() + QStringLiteral(" AS CUIT")
          << basLibroIVA::IngBrutos() + QStringLiteral(" AS IngBrutosNro")
          << basLibroIVA::Importes({"Gravado", "NoGravado", "RIva", "Exento", "IVAInsc", "IVAInscPje"})
          << N0(QStringLiteral("ImpInterno")) + QStringLiteral(" AS IVANoInsc")
          << basLibroIVA::Importes({"IVANoInscPje", "RIngBrutos", "RGanancias", "RIVAPje", "PercepIVA", "PercepIVAPje", "Total"})
          << QStringLiteral("IVA.DDJJ AS ddjj") << N0(QStringLiteral("Litros")) + QStringLiteral(" AS litros") << basLibroIVA::Importes({"PercepIB"})
          << N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("Exento")) + QStringLiteral(" AS NoGravEXE")
          // Las columnas impresas de todos los libros, para que el diseño imprima cada importe una vez.
          << basLibroIVA::ColumnasImpresas(basLibroIVA::RepartoSegunOpciones());
        // La provincia de la parte es obligatoria: sin parte o sin provincia la fila no está.
        QString s = QStringLiteral("SELECT %1 FROM IVA LEFT JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId INNER JOIN AFIPProvincias ON "
                                   "AFIPProvincias.AFIPProvinciaId = Clientes.AFIPProvinciaId LEFT JOIN AFIPPaises ON AFIPPaises.AFIPPaisId = "
                                   "Clientes.AFIPPaisId%2 WHERE IVA.DDJJ >= ? AND IVA.DDJJ <= ? AND %3")
                        .arg(c.join(QStringLiteral(", ")), JoinsVariante, en.sql);
        // Same binding order as the text: dates, accounts and, last, the optional voucher type.
        basConexiones::Valores valores{dteDesde, dtehasta};
        valores += en.valores;
        if (tipocomprobanteid != 0) {
            s += QStringLiteral(" AND IVA.TipoComprobanteId = ?");
            valores << tipocomprobanteid;
        }
        // Sorting by place first keeps the rows of one province or country together, then those of
        // one party, then by date. Countries are joined with LEFT JOIN, so parties without one
        // stay in the list with a null name and sort as a group of their own.
        s += blnPais ? QStringLiteral(" ORDER BY AFIPPaises.Nombre, Cliente, IVA.Fecha, IVA.IvaId")
                     : QStringLiteral(" ORDER BY AFIPProvincias.Nombre, Cliente, IVA.Fecha, IVA.IvaId");
        return basConexiones::GetRs(s, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}

void clsIVA::getLibroIVAProvincia(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 lngFolio,
                                  const QString& strTitulo, qint64 lngRubrica, qint64 lngNroLibro, qint64 tipocomprobanteid, bool SoloTotales,
                                  bool blnPais) {
    try {
        // The selection runs before any header is built, so an invalid or empty account list ends
        // here without opening a report.
        Recordset rs = FilasLibroIVAProvincia(dteDesde, dtehasta, lngCtaContableId, tipocomprobanteid, blnPais);
        auto campos = EncabezadoVariante(dteDesde, dtehasta, lngFolio, strTitulo, lngRubrica, lngNroLibro);
        campos.emplace_back(QStringLiteral("lblcuentas"), lngCtaContableId);
        // In this book fldfin is a flag: 1 asks for totals only and 0 for the detail.
        campos.emplace_back(QStringLiteral("fldfin"), SoloTotales ? 1 : 0);
        // With no rows the blank sheet, report 250, is shown with the same header fields. Taking
        // value(0) gives a real account because the selection has already rejected an empty list.
        if (rs.RecordCount() == 0) {
            VistaVariante(250, basLibroIVA::SinMovimientos(CuentasDeLista(lngCtaContableId).value(0), dteDesde, QStringLiteral("SIN MOVIMIENTOS"), false, true),
                          campos, lngCtaContableId, {lngFolio, lngRubrica, lngNroLibro});
            return;
        }
        // 275 is the design by country and 259 the one by province. The choice must agree with the
        // blnPais given to the selection, which decided the order of the rows.
        VistaVariante(blnPais ? 275 : 259, rs, campos, lngCtaContableId, {lngFolio, lngRubrica, lngNroLibro});
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}

Recordset clsIVA::FilasLibroIVASucursal(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId) {
    try {
        const basListaIds::Condicion en = CuentasVariante(lngCtaContableId);
        QStringList c;
        // tipo joins voucher type and point of sale into one grouping key. Both parts are padded
        // to 10 characters so different pairs cannot run together: unpadded, type 1 with prefix 23
        // and type 12 with prefix 3 would both read "123". Nulls become 0 first, since joining
        // text with a null gives null and would lose the other half of the key.
        c << QStringLiteral("IVA.CuentaContableId AS CuentaContableId")
          << QStringLiteral("%1 || %2 AS tipo")
                 .arg(basConexiones::Relleno(QStringLiteral("COALESCE(IVA.TipoComprobanteId, 0)"), 10, QLatin1Char(' ')),
                      basConexiones::Relleno(QStringLiteral("COALESCE(IVA.Prefijo, 0)"), 10, QLatin1Char(' ')))
          << QStringLiteral("IVA.Fecha AS Fecha") << basLibroIVA::Cliente() + QStringLiteral(" AS Cliente")
          << QStringLiteral("TiposComprobantes.Nombre AS Comprobante") << basLibroIVA::Numero() + QStringLiteral(" AS numero")
          << QStringLiteral("AFIPResponsables.LetraFiscal AS LetraFiscal") << basLibroIVA::Cuit() + QStringLiteral(" AS CUIT")
          << basLibroIVA::IngBrutos() + QStringLiteral(" AS IngBrutosNro")
          << basLibroIVA::Importes({"Gravado", "NoGravado", "RIva", "Exento", "IVAInsc", "IVAInscPje", "IVANoInsc", "IVANoInscPje", "RIngBrutos",
                               "RGanancias", "RIVAPje", "PercepIVA", "PercepIVAPje", "Total"})
          << QStringLiteral("IVA.DDJJ AS ddjj") << QStringLiteral("IVA.Prefijo AS Prefijo") << QStringLiteral("IVA.TipoComprobanteId AS TipoComprobanteid")
          << basLibroIVA::ColumnasImpresas(basLibroIVA::RepartoSegunOpciones());
        // Sorting by tipo keeps each pair of voucher type and point of sale together, by date
        // within it. Parties are joined with LEFT JOIN, so a row without one still appears, unlike
        // in the province book.
        const QString s = QStringLiteral("SELECT %1 FROM IVA LEFT JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId%2 WHERE IVA.DDJJ >= ? AND "
                                         "IVA.DDJJ <= ? AND %3 ORDER BY tipo, IVA.Fecha, IVA.IvaId")
                              .arg(c.join(QStringLiteral(", ")), JoinsVariante, en.sql);
        basConexiones::Valores valores{dteDesde, dtehasta};
        valores += en.valores;
        return basConexiones::GetRs(s, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVASucursal"))
}

void clsIVA::getLibroIVASucursal(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, qint64 lngFolio,
                                 const QString& strTitulo, qint64 lngRubrica, qint64 lngNroLibro) {
    try {
        Recordset rs = FilasLibroIVASucursal(dteDesde, dtehasta, lngCtaContableId);
        auto campos = EncabezadoVariante(dteDesde, dtehasta, lngFolio, strTitulo, lngRubrica, lngNroLibro);
        // Here fldfin holds the closing date as text, not the totals flag the province book puts
        // under the same name.
        campos.emplace_back(QStringLiteral("fldfin"), Formato::Fecha(dtehasta));
        if (rs.RecordCount() == 0) {
            // La hoja vacía del libro por sucursal no lleva texto.
            VistaVariante(250, basLibroIVA::SinMovimientos(CuentasDeLista(lngCtaContableId).value(0), dteDesde, QString(), false, false), campos,
                          lngCtaContableId, {lngFolio, lngRubrica, lngNroLibro});
            return;
        }
        // Report 253 depends on the rows arriving sorted by tipo, as the selection leaves them;
        // they are passed on without being sorted again.
        VistaVariante(253, rs, campos, lngCtaContableId, {lngFolio, lngRubrica, lngNroLibro});
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVASucursal"))
}
