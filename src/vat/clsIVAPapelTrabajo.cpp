// El papel de trabajo de IVA (sumas por tipo de comprobante y alícuota, con las ventas a
// consumidores finales y a monotributistas que pide la declaración jurada), el resumen de IVA de una
// sección contra el diario y el IVA por alícuota de un mes.
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionPapelTrabajoPorCodigoAfip   el papel de trabajo por código de comprobante de la AFIP
//   OpcionPapelTrabajoGasOil          los totales de gasoil de productores y transportistas y el
//                                     detalle (272). Valores (con los de siempre por omisión):
//                                     "articulo" 3, "puntosVenta" 5,16, "puntoVentaDetalle" 5,
//                                     "cuenta" 1146 (cuenta de productor), "cuentaTransportistas"
//                                     1000 (cuentas mayores), "condiciones" 8,9 (ingresos brutos),
//                                     "litrosProductores" 200, "litrosTransportistas" 100
//   OpcionConciliacionIVAPorUsuario   el resumen de un usuario: solo sus comprobantes de caja
//   OpcionIVAporAlicuotaUnificado     el IVA por alícuota más la base compañera
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basLibros.h"
#include "vat/basLibroIVA.h"
#include "vat/clsIVA.h"

using basLibros::Sql;
using basLibroIVA::N0;

namespace {

// Builds the VAT queries piece by piece in Sql objects that carry text and bound values together,
// then runs them for the printed reports or for the caller. The values must be added in the order
// of their question marks, so the order of the appending calls is part of each query. The Filas
// methods return rows, GetPapelTrabajo and getResumenIVA pass those rows to numbered views, and
// GetIVAporAlicuota returns its rows directly. The gas oil totals and the gas oil detail share the
// same helpers for lines, signs and client groups, so a change there moves both. Settings are read
// from the installation options on each call.
const QString OpcionGasOil = QStringLiteral("OpcionPapelTrabajoGasOil");

/// Un valor de OpcionPapelTrabajoGasOil como lista de enteros (el de siempre si no tiene).
QList<qint64> EnterosGasOil(const QString& clave, const QString& porOmision) {
    // A value made of blanks counts as missing and takes the default. Text that is not a list of
    // integers is reported with the key and the option name.
    QString v = ValorOpcion(OpcionGasOil, clave).trimmed();
    if (v.isEmpty()) v = porOmision;
    return basListaIds::Leer(v, QStringLiteral("El valor \"%1\" de %2 debe ser una lista de números enteros").arg(clave, OpcionGasOil));
}
// Takes the first number of the list: "5,16" gives 5. An empty list gives 0.
qint64 EnteroGasOil(const QString& clave, const QString& porOmision) { return EnterosGasOil(clave, porOmision).value(0); }

/// Las facturas y notas de crédito vigentes del artículo de gasoil (las notas restan).
Sql LineasGasOil(const QString& columnas) {
    // The text ends inside the WHERE, so callers add their filters with a leading AND. The article
    // is the first bound value, ahead of whatever they add. A null state counts as in force,
    // because it is compared as an empty text. The inner joins leave out lines without a header or
    // without a client.
    Sql s;
    s(QStringLiteral("SELECT %1 FROM DetFac d JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
                     "AND c.numero_c = d.numero_d JOIN Clientes cl ON cl.ClienteId = c.codcli_c WHERE d.codart_d = ? AND "
                     "COALESCE(c.estado_c, '') <> 'B' AND c.tipooo_c IN ('FC', 'NC')")
          .arg(columnas),
      {EnteroGasOil(QStringLiteral("articulo"), QStringLiteral("3"))});
    return s;
}
// The CASE is closed by END before the product, so the sign applies to the whole amount: 150 on an
// NC counts as -150, on an FC as 150, and a null amount as 0.
QString SignoGasOil(const QString& columna) { return QStringLiteral("CASE WHEN c.tipooo_c = 'NC' THEN -1 ELSE 1 END * COALESCE(%1, 0)").arg(columna); }

/// Productores: litros desde el mínimo, partes productoras de alguna carta de porte o la cuenta fija.
Sql ProductoresGasOil() {
    // The minimum is tested on each detail line, not on the invoice: with 200 litres, a line of
    // 200 enters, but two lines of 150 on one invoice do not. The parentheses keep the OR from
    // escaping the filters already in the WHERE.
    Sql s;
    s(QStringLiteral(" AND d.cantid_d >= ? AND (cl.NroCtaCte = ? OR cl.ClienteId IN (SELECT ProductorId FROM CartasPorte WHERE ProductorId IS NOT "
                     "NULL))"),
      {EnteroGasOil(QStringLiteral("litrosProductores"), QStringLiteral("200")), EnteroGasOil(QStringLiteral("cuenta"), QStringLiteral("1146"))});
    return s;
}
/// Transportistas: litros desde su mínimo, cuenta mayor que la dada y condición de ingresos brutos.
Sql TransportistasGasOil() {
    // The account limit is strict while the litres limit is inclusive: with the defaults, account
    // 1000 stays out, 1001 enters, and so does a line of exactly 100 litres. This filter does not
    // look at the producers' one, so a line that meets both belongs to both groups.
    Sql s;
    const basListaIds::Condicion en =
        basListaIds::En(QStringLiteral("cl.IngBrutosCondicionId"), EnterosGasOil(QStringLiteral("condiciones"), QStringLiteral("8,9")));
    // The list condition goes last in both text and values, after litres and account. Moving only
    // one of the two would bind numbers to the wrong column.
    s(QStringLiteral(" AND d.cantid_d >= ? AND cl.NroCtaCte > ? AND "),
      {EnteroGasOil(QStringLiteral("litrosTransportistas"), QStringLiteral("100")),
       EnteroGasOil(QStringLiteral("cuentaTransportistas"), QStringLiteral("1000"))})(en.sql, en.valores);
    return s;
}

} // namespace

// Gathers the output columns first, then appends joins, filters and grouping around them. Each
// result row is one voucher type, or AFIP code, at one VAT rate.
Recordset clsIVA::FilasPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, bool blnSoloLocalidad) {
    try {
        // Checked before any SQL is built, so a selection without accounts ends in a message to
        // the user and not in an empty report.
        const QList<qint64> cuentas = CuentasDeLista(lngCtaContableId);
        if (cuentas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Debe seleccionar al menos una cuenta para listar"));
        // Decides three places that must agree: the first two columns, the extra join and the
        // GROUP BY. Changing one alone leaves a column ungrouped or a table unjoined.
        const bool porAfip = Opcion(QStringLiteral("OpcionPapelTrabajoPorCodigoAfip"));
        // The client comes from a LEFT JOIN, so a VAT row without one has a null here, becomes 0
        // and is not treated as a final consumer.
        const QString cf = QStringLiteral("COALESCE(Clientes.AFIPResponsableId, 0) = 5");
        const QString ventasCF = QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(cf, N0(QStringLiteral("Gravado")));
        QStringList c;
        // Both modes use the aliases CODDET and CONCEP, so the same view reads either result.
        if (porAfip)
            c << QStringLiteral("TiposComprobantes.AfipComprobanteId AS CODDET") << QStringLiteral("AfipComprobantes.Nombre AS CONCEP");
        else
            c << QStringLiteral("IVA.TipoComprobanteId AS CODDET")
              << QStringLiteral("CASE WHEN COALESCE(TiposComprobantes.CitiVentas, 0) = 1 THEN '*' ELSE '' END || COALESCE(TiposComprobantes.Nombre, '') "
                                "AS CONCEP");
        // A null rate is shown as 0, and the GROUP BY repeats this same expression, so null and 0
        // fall in one row.
        c << QStringLiteral("COALESCE(IVA.IVAInscPje, 0) AS ALIIVA");
        for (const auto& [columna, nombre] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Total", "NETO"}, {"Gravado", "GRABADO"}, {"NoGravado", "NOGRABADO"}, {"IVAInsc", "IVA"}, {"RIva", "RETENCION"},
                 {"RGanancias", "RG"}, {"RIngBrutos", "RIB"}})
            c << QStringLiteral("SUM(%1) AS %2").arg(N0(QString::fromLatin1(columna)), QString::fromLatin1(nombre));
        // Example for Monotributo: two letter B rows of 300 and 100, the second to a final
        // consumer, give 300 + (100 - 100) = 300, while VentasCF takes the 100. A final consumer
        // row with another letter adds nothing in the first CASE and still subtracts in the
        // second.
        c << ventasCF + QStringLiteral(" AS VentasCF")
          << QStringLiteral("SUM(CASE WHEN %1 THEN %2 + %3 ELSE 0 END) AS ImpInternoCF").arg(cf, N0(QStringLiteral("IVANoInsc")), N0(QStringLiteral("ImpInterno")))
          // Lo de la letra B menos lo de los consumidores finales, renglón por renglón en una sola suma.
          << QStringLiteral("SUM(CASE WHEN RTRIM(COALESCE(IVA.Letra, '')) = 'B' THEN %1 ELSE 0 END - CASE WHEN %2 THEN %1 ELSE 0 END) AS Monotributo")
                 .arg(N0(QStringLiteral("Gravado")), cf)
          // Lo que imprime el diseño: cada importe del Total en su columna, como en los libros.
          << basLibroIVA::SumasImpresas(basLibroIVA::RepartoSegunOpciones());
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.CuentaContableId"), cuentas);
        Sql s;
        s(QStringLiteral("SELECT %1 FROM IVA INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = IVA.TipoComprobanteId ")
              .arg(c.join(QStringLiteral(", "))));
        // Types without an AFIP code drop out through this inner join, and types that share a code
        // are added up in one row.
        if (porAfip) s(QStringLiteral("INNER JOIN AfipComprobantes ON AfipComprobantes.AfipComprobanteId = TiposComprobantes.AfipComprobanteId "));
        // The period goes by the DDJJ date, with both ends included. The LEFT JOIN keeps rows
        // whose client is missing. The two dates are bound before the accounts.
        s(QStringLiteral("LEFT JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId WHERE IVA.DDJJ >= ? AND IVA.DDJJ <= ? AND "), {dteDesde, dtehasta});
        s(en.sql, en.valores);
        // CondicionLocalidad fills v while it builds the text, so it runs in its own statement and
        // v is complete when it is passed on.
        if (blnSoloLocalidad) {
            QVariantList v;
            const QString cond = basLibroIVA::CondicionLocalidad(v);
            s(QStringLiteral(" AND ") + cond, v);
        }
        // The name, and CitiVentas in the second mode, are grouped because CONCEP is built from
        // them without an aggregate.
        if (porAfip)
            s(QStringLiteral(" GROUP BY TiposComprobantes.AfipComprobanteId, AfipComprobantes.Nombre, COALESCE(IVA.IVAInscPje, 0) "
                             "ORDER BY TiposComprobantes.AfipComprobanteId, ALIIVA"));
        else
            s(QStringLiteral(" GROUP BY IVA.TipoComprobanteId, TiposComprobantes.Nombre, TiposComprobantes.CitiVentas, COALESCE(IVA.IVAInscPje, 0) "
                             "ORDER BY IVA.TipoComprobanteId, ALIIVA"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetPapelTrabajo"))
}

// Runs the same sum twice, once for each client group, and returns the four amounts together.
clsIVA::TotalesGasOil clsIVA::GasOilPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const basListaIds::Condicion puntos =
            basListaIds::En(QStringLiteral("c.sucurs_c"), EnterosGasOil(QStringLiteral("puntosVenta"), QStringLiteral("5,16")));
        // With no GROUP BY, the query returns one row even when nothing matches, so columns 0 and
        // 1 can be read without checking the row count. The group filter goes last, after the
        // points of sale and the dates.
        auto sumar = [&](const Sql& grupo, Importe& gravado, Importe& impInt) {
            Sql s = LineasGasOil(QStringLiteral("SUM(%1), SUM(%2)").arg(SignoGasOil(QStringLiteral("d.tgravad_d")), SignoGasOil(QStringLiteral("d.impint_d"))));
            s(QStringLiteral(" AND "))(puntos.sql, puntos.valores)(basLibroIVA::Periodo(QStringLiteral("d.fecemi_d"), dteDesde, dtehasta))(grupo);
            Recordset rs = basConexiones::GetRs(s.texto, s.valores);
            gravado = Importe::Desde(rs.Valor(0));
            impInt = Importe::Desde(rs.Valor(1));
        };
        TotalesGasOil t;
        sumar(ProductoresGasOil(), t.gravadoProductores, t.impIntProductores);
        sumar(TransportistasGasOil(), t.gravadoTransportistas, t.impIntTransportistas);
        return t;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetPapelTrabajo"))
}

// Joins the two client groups in one result, each labelled with its own heading. It covers a
// single point of sale and goes by the header's date, whereas the totals take a list of points and
// the line's date, so the two need not add up to the same figure.
Recordset clsIVA::FilasDetalleGasOil(const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const qint64 punto = EnteroGasOil(QStringLiteral("puntoVentaDetalle"), QStringLiteral("5"));
        auto grupo = [&](const QString& texto, const Sql& condicion) {
            // The heading is a bound value, and the CAST gives it a definite text type in both
            // halves of the union. The sign is applied to the two amounts; quantity and price keep
            // the stored value on credit notes too.
            Sql s = LineasGasOil(QStringLiteral("CAST(? AS VARCHAR(80)) AS Grupo, cl.NroCtaCte AS NroCtaCte, cl.Nombre AS Nombre, c.tipooo_c AS Tipo, "
                                                "c.letraa_c AS Letra, c.sucurs_c AS Sucursal, c.numero_c AS Numero, c.fecemi_c AS Fecha, "
                                                "d.cantid_d AS Cantidad, d.precde_d AS Precio, %1 AS ImpInterno, %2 AS Gravado")
                                     .arg(SignoGasOil(QStringLiteral("d.impint_d")), SignoGasOil(QStringLiteral("d.tgravad_d"))));
            // The heading's question mark stands in the SELECT list, before the article's, which
            // LineasGasOil has already bound. Its value must therefore go to the front of the
            // list; added at the end, it would shift every other one.
            s.valores.prepend(texto);
            s(QStringLiteral(" AND c.sucurs_c = ?"), {punto})(basLibroIVA::Periodo(QStringLiteral("c.fecemi_c"), dteDesde, dtehasta))(condicion);
            return s;
        };
        // The heading reads the same option as the filter, so the litres printed match the litres
        // applied.
        const QString productores = QStringLiteral("Facturas de GasOil de Productores de mas de %1 litros")
                                        .arg(EnteroGasOil(QStringLiteral("litrosProductores"), QStringLiteral("200")));
        const QString transportistas = QStringLiteral("Facturas de GasOil de Transportistas de mas de %1 litros")
                                           .arg(EnteroGasOil(QStringLiteral("litrosTransportistas"), QStringLiteral("100")));
        Sql s = grupo(productores, ProductoresGasOil());
        // UNION ALL keeps a line that belongs to both groups under each heading.
        s(QStringLiteral(" UNION ALL "))(grupo(transportistas, TransportistasGasOil()));
        // Sorts by position: 1 is Grupo and 7 is Numero. Inserting a column ahead of Numero
        // changes the order unless the 7 is adjusted.
        s(QStringLiteral(" ORDER BY 1, 7"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetPapelTrabajo"))
}

// Shows the views itself and returns a new Recordset, not the rows; a caller that needs the rows
// has to use FilasPapelTrabajo.
Recordset clsIVA::GetPapelTrabajo(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, const QString& strTitulo,
                                  bool blnSoloLocalidad) {
    try {
        Recordset rs = FilasPapelTrabajo(dteDesde, dtehasta, lngCtaContableId, blnSoloLocalidad);
        const bool gasOil = Opcion(OpcionGasOil);
        // Without rows the main view is skipped, but the question about the gas oil detail below
        // is still asked.
        if (rs.RecordCount() > 0) {
            QString titulo = strTitulo;
            if (blnSoloLocalidad) titulo += QStringLiteral("-") + basLibroIVA::NombreCortoLocalidad();
            std::vector<std::pair<QString, QVariant>> campos{{QStringLiteral("FldInicio"), Formato::Fecha(dteDesde)},
                                                             {QStringLiteral("FldFin"), Formato::Fecha(dtehasta)},
                                                             {QStringLiteral("FldTitulo"), titulo}};
            // The four gas oil fields are passed to the view just when the option is on, which
            // also spares the two extra queries when it is off.
            if (gasOil) {
                const TotalesGasOil t = GasOilPapelTrabajo(dteDesde, dtehasta);
                campos.emplace_back(QStringLiteral("fldgasoilprod"), Formato::Numero(t.gravadoProductores));
                campos.emplace_back(QStringLiteral("fldimpintprod"), Formato::Numero(t.impIntProductores));
                campos.emplace_back(QStringLiteral("fldgasoiltransp"), Formato::Numero(t.gravadoTransportistas));
                campos.emplace_back(QStringLiteral("fldimpinttransp"), Formato::Numero(t.impIntTransportistas));
            }
            // Los rótulos de las percepciones dicen lo que lleva cada columna con las opciones.
            campos.emplace_back(QStringLiteral("lblPercepIVA"), basLibroIVA::RotulosPercepciones(basLibroIVA::RepartoSegunOpciones()).first);
            basLibros::VistaSiempre(159, rs, campos);
        }
        // The option is tested first, so installations without it never see the question. The
        // detail opens only on a yes and if it has rows.
        if (gasOil && Dialogos::Mensaje(QStringLiteral("Imprime detalle de ventas de GasOil para Ingresos Brutos"), Dialogos::SiNo | Dialogos::Pregunta) ==
                          Dialogos::RespSi) {
            Recordset detalle = FilasDetalleGasOil(dteDesde, dtehasta);
            if (detalle.RecordCount() > 0)
                basLibros::VistaSiempre(272, detalle, {{QStringLiteral("fldInicio1"), Formato::Fecha(dteDesde)}, {QStringLiteral("fldFin2"), Formato::Fecha(dtehasta)}});
        }
        return Recordset::Nuevo();
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetPapelTrabajo"))
}

// ---- resumen de IVA

Recordset clsIVA::FilasResumenIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, int intUsuario) {
    try {
        const qint64 debito = basLibros::NumeroParametro(QStringLiteral("IVADebito"));
        const qint64 credito = basLibros::NumeroParametro(QStringLiteral("IVACredito"));
        // The month starts from dtehasta, not from dteDesde: from 15/01/2024 to 20/03/2024 the
        // summary covers 01/03 to 20/03. The year limits come from dteDesde and serve the search
        // for a single entry.
        const QDate inicioMes(dtehasta.year(), dtehasta.month(), 1);
        const QDate inicioAnio(dteDesde.year(), 1, 1), finAnio(dteDesde.year(), 12, 31);

        // Los renglones del diario en las dos cuentas de IVA.
        Sql diario;
        // An aggregate without GROUP BY gives exactly one row, even with no entries. The CROSS
        // JOIN below relies on that: it neither multiplies nor drops VAT rows.
        diario(QStringLiteral("SELECT SUM(COALESCE(Asientos.Haber, 0)) AS DebitoCont, SUM(COALESCE(Asientos.Debe, 0)) AS CreditoCont FROM Asientos "
                              "WHERE Asientos.CuentaContableId IN (?, ?)"),
               {debito, credito});
        // A given entry number takes precedence over the section and is looked for in the whole
        // year. Periodo and Seccion are chained without a connector because they bring their own
        // AND.
        if (UnAsiento != 0)
            diario(QStringLiteral(" AND Asientos.NroAsiento = ?"), {UnAsiento})(basLibroIVA::Periodo(QStringLiteral("Asientos.Fecha"), inicioAnio, finAnio));
        else
            diario(basLibroIVA::Periodo(QStringLiteral("Asientos.Fecha"), inicioMes, dtehasta))(basLibroIVA::Seccion(QStringLiteral("Asientos.NroAsiento"), lngAsientPrefijo));

        Sql s;
        // The journal totals are the same on every joined row, so MAX just passes them through the
        // grouping. SUM would repeat them: a journal total of 500 over three VAT rows would come
        // out as 1500.
        s(QStringLiteral("SELECT PlanCuentas.Codigo AS Codigo, PlanCuentas.Nombre AS cuenta, SUM(CASE WHEN IVA.CuentaContableId = ? THEN %1 ELSE 0 END) "
                         "AS IVADebito, SUM(CASE WHEN IVA.CuentaContableId = ? THEN %1 ELSE 0 END) AS IVACredito, MAX(j.DebitoCont) AS DebitoCont, "
                         "MAX(j.CreditoCont) AS CreditoCont FROM IVA LEFT JOIN PlanCuentas ON PlanCuentas.CuentaContableId = IVA.CuentaContableId "
                         "LEFT JOIN MovCaja ON MovCaja.MovCajaId = IVA.MovCajaId CROSS JOIN (")
              .arg(N0(QStringLiteral("IVAInsc"))),
          {debito, credito});
        // The journal subquery goes in here, after the two accounts of the SELECT and before the
        // filters, which is also the order of its values. The 1 = 1 lets each later condition
        // start with AND.
        s(diario)(QStringLiteral(") j WHERE 1 = 1"));
        // Uses the same three-way choice as the journal, but the date differs: a single entry goes
        // by the VAT date, the cash section by the date and entry of its cash movement, and other
        // sections by the loading date FCarga.
        if (UnAsiento != 0)
            s(QStringLiteral(" AND IVA.NroAsiento = ?"), {UnAsiento})(basLibroIVA::Periodo(QStringLiteral("IVA.Fecha"), inicioAnio, finAnio));
        else if (lngAsientPrefijo == basLibroIVA::SeccionCaja())
            s(basLibroIVA::Periodo(QStringLiteral("MovCaja.Fecha"), inicioMes, dtehasta))(basLibroIVA::Seccion(QStringLiteral("MovCaja.AsientoId"), lngAsientPrefijo));
        else
            s(basLibroIVA::Periodo(QStringLiteral("IVA.FCarga"), inicioMes, dtehasta))(basLibroIVA::Seccion(QStringLiteral("IVA.NroAsiento"), lngAsientPrefijo));
        // Narrows the VAT rows alone; the journal totals were already built without the user. The
        // movements are looked up over the full dteDesde to dtehasta range, not from the start of
        // the month.
        if (basLibroIVA::PorUsuario(intUsuario, lngAsientPrefijo)) {
            const QList<qint64> movs = basLibroIVA::MovimientosUsuario(intUsuario, UnAsiento != 0 ? QList<qint64>{UnAsiento} : QList<qint64>{}, dteDesde,
                                                                         dtehasta, lngAsientPrefijo);
            // Un usuario sin comprobantes de caja no ve los de todos: nada.
            if (movs.isEmpty()) return Recordset::Nuevo();
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.MovCajaId"), movs);
            s(QStringLiteral(" AND "))(en.sql, en.valores);
        }
        s(QStringLiteral(" GROUP BY PlanCuentas.Codigo, PlanCuentas.Nombre ORDER BY PlanCuentas.Nombre"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getResumenIVA"))
}

void clsIVA::getResumenIVA(const QDate& dteDesde, const QDate& dtehasta, qint64 lngAsientPrefijo, qint64 UnAsiento, const QString& strSeccion,
                           int intUsuario) {
    try {
        // Asked before the main query; a true answer ends the call with no view.
        if (basLibroIVA::UsuarioSinMovimientos(intUsuario, lngAsientPrefijo, UnAsiento != 0 ? QList<qint64>{UnAsiento} : QList<qint64>{}, dteDesde,
                                          dtehasta))
            return;
        Recordset rs = FilasResumenIVA(dteDesde, dtehasta, lngAsientPrefijo, UnAsiento, intUsuario);
        if (rs.RecordCount() == 0) return;
        // The printed start is day 01 of the month of dtehasta, matching the period queried, and
        // dteDesde is not shown. The month has no leading zero: March 2024 prints as 01/3/2024.
        basLibros::VistaSiempre(168, rs,
                           {{QStringLiteral("fldIni2"), QStringLiteral("01/%1/%2").arg(dtehasta.month()).arg(dtehasta.year())},
                            {QStringLiteral("fldfin2"), Formato::Fecha(dtehasta)},
                            {QStringLiteral("fldfecha"), Formato::FechaHora(Entorno::Ahora())},
                            {QStringLiteral("FLDSeccion"), strSeccion}});
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getResumenIVA"))
}

// ---- IVA por alícuota

Recordset clsIVA::GetIVAporAlicuota(const QDate& dteDesde, const QDate& dtehasta, const QString& lngCtaContableId, bool blnUnificado) {
    try {
        const QList<qint64> cuentas = CuentasDeLista(lngCtaContableId);
        if (cuentas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Debe seleccionar al menos una cuenta para listar"));
        // El mes de `dteDesde` del año de `dtehasta`.
        const QDate inicio(dtehasta.year(), dteDesde.month(), 1);
        // Builds the unsummed rows of one database. The companion's table is given the alias IVA,
        // so the same column names and filters work for both, with the same account ids.
        auto parte = [&](const QString& base) {
            const QString iva = base.isEmpty() ? QStringLiteral("IVA") : basConexiones::Tabla(base, QStringLiteral("IVA")) + QStringLiteral(" IVA");
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.CuentaContableId"), cuentas);
            Sql s;
            // NoGravado here already includes the exempt amount: 100 exempt plus 50 untaxed gives
            // 150.
            s(QStringLiteral("SELECT IVA.IVAInscPje AS IVAInscPje, %1 + %2 AS NoGravado, %3 AS monotributo, %4 AS Gravado, %5 AS IVA, %6 AS Total FROM %7 "
                             "WHERE ")
                  .arg(N0(QStringLiteral("Exento")), N0(QStringLiteral("NoGravado")), N0(QStringLiteral("Monotributo")), N0(QStringLiteral("Gravado")),
                       N0(QStringLiteral("IVAInsc")), N0(QStringLiteral("Total")), iva))(en.sql, en.valores);
            // Adding a month and taking off a day gives the last day whatever the month's length:
            // 01/02/2024 ends on 29/02/2024.
            s(basLibroIVA::Periodo(QStringLiteral("IVA.DDJJ"), inicio, inicio.addMonths(1).addDays(-1)));
            return s;
        };
        Sql filas = parte(QString());
        // Needs both the caller's request and the installation's option. UNION ALL matters because
        // the rows are not summed yet: a plain UNION would merge identical ones and lower the
        // totals.
        if (blnUnificado && Opcion(QStringLiteral("OpcionIVAporAlicuotaUnificado"))) {
            filas(QStringLiteral(" UNION ALL "))(parte(basLibroIVA::BaseCompanera()));
        }
        // Una fila por alícuota, también con las filas de la compañera.
        Sql s;
        // The rate is grouped as stored, so rows with a null rate form their own line, apart from
        // those at 0, unlike in the working paper.
        s(QStringLiteral("SELECT IVAInscPje, SUM(NoGravado) AS NoGravado, SUM(monotributo) AS monotributo, SUM(Gravado) AS Gravado, SUM(IVA) AS IVA, "
                         "SUM(Total) AS Total FROM ("))(filas)(QStringLiteral(") x GROUP BY IVAInscPje ORDER BY IVAInscPje"));
        return basConexiones::GetRs(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetIVAporAlicuota"))
}
