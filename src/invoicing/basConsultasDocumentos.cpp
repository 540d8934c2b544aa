/*
 * Builds the queries behind printed documents: internal stock provisions, work orders, events and
 * their guests, orders and quotes, and export quotations or contracts. The functions return the
 * query for the caller to run. Most fill a ConsultaImpresion in the same order: columns, tables,
 * filter, sort. The short aliases in the columns (c, d, t, k...) are declared in the Desde text
 * further down, so both must change together. Calculated columns are worked out in C++ from other
 * columns of the same row, found by name, so renaming or dropping one of those breaks them.
 */
#include "invoicing/basConsultasDocumentos.h"
#include "invoicing/basConsultasImpresion.h"
#include "core/sesion/Opciones.h"
#include "invoicing/PrecioExacto.h"

namespace basConsultasDocumentos {

using namespace basImpresionComprobantes;
using namespace basConsultasImpresion;
using namespace basPrecioExacto;

namespace {

// Some branches of the calculated columns return an empty QVariant for "no value", so the amount
// must be a QVariant too: a lambda with a deduced return type needs the same type in every return.
QVariant V(const Importe& i) { return QVariant::fromValue(i); }

} // namespace

// Gives one row per line of the document, with the header, customer and totals repeated on each. A
// non-zero seccion keeps just the lines whose article is in that section, and planillas adds the
// name of the sheet. The description in tipooo1_c knows PE and PS; for another type it comes out
// null.
ConsultaImpresion Provision(const QString& tipo, qint64 punto, qint64 numero, const QDate& emision, qint64 seccion, bool planillas) {
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "codcli_c", "formaa_c",
                                      "estado_c", "codven_c", "seccio_c", "leyend_c", "moneda_c", "cotiza_c", "asient_c", "remfac_c",
                                      "PlanillaId_C", "FechaPerDesde_c", "FechaPerHasta_c", "depositoid_c", "OpcFac_c"})
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), CalleNumero(QStringLiteral("k")))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("cpa"), QStringLiteral("k.CPA"))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
        .Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"))
        .Sql(QStringLiteral("Localidad"), QStringLiteral("k.Localidad"))
        .Sql(QStringLiteral("Zona"), QStringLiteral("se.Nombre"));
    ColumnasImpositivasParte(q);
    // From here the columns come from the line (d) and its article (a), so they are null when the
    // document has no lines. The article's VAT rate is read as ivains_articulo because the
    // calculated column coniva looks it up under that name.
    q.Columnas(QStringLiteral("d"), {"codart_d"})
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_d", "canti2_d", "presde_d", "precde_d", "pordes_d", "impint_d", "dtorgo_d", "codund_d"})
        .Auxiliar(QStringLiteral("ivains_articulo"), QStringLiteral("ai.ivains"))
        .Calculada(QStringLiteral("coniva"),
                   [](const Recordset& f) {
                       // Unit price with VAT, to 4 decimals: a price of 100 and a rate of 21 give
                       // 100 x (1 + 21/100) = 121.0000. Without a price the column stays empty
                       // rather than showing zero.
                       if (!HayValor(f, "precde_d")) return QVariant();
                       return V(ProductoRedondeado(ImporteDe(f, "precde_d"), Importe(1) + ImporteDe(f, "ivains_articulo") / Importe(100), 4));
                   })
        .Columnas(QStringLiteral("d"), {"totall_d"})
        .Columnas(QStringLiteral("t"), {"ivains_t", "ivanin_t", "gravad_t", "exento_t", "impint_t", "dtorgo_t", "totall_t"});
    ColumnasImpuestoInterno(q);
    // The same rate that coniva reads as ivains_articulo goes out here under the name ivains. It
    // belongs to the article, unlike ivains_t, which comes from the totals of the document.
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    // The column named nombre is the unit's name; the customer's and the article's are nombre_cli
    // and nombre_art.
    q.Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra")).Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    // Two tables with similar names take part: sa is Seccion, the section of the article, while
    // Zona and reparto come from the customer's own SeccionId, whose name is looked up in
    // Secciones (se).
    q.Sql(QStringLiteral("articuloseccion"), QStringLiteral("sa.Nombre"))
        .Sql(QStringLiteral("articuloseccioncod"), QStringLiteral("sa.Codigo"))
        .Sql(QStringLiteral("articulolinea"), QStringLiteral("la.Nombre"))
        .Sql(QStringLiteral("articulolineacod"), QStringLiteral("la.Codigo"))
        .Sql(QStringLiteral("articulomarca"), QStringLiteral("ma.Nombre"))
        .Sql(QStringLiteral("articulomarcacod"), QStringLiteral("ma.Codigo"))
        .Columnas(QStringLiteral("d"), {"subnum_d", "marca1_d", "tgravad_d", "tiva21_d", "tiva10_d"})
        .Sql(QStringLiteral("nombre_opc"), QStringLiteral("op.Nombre"))
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"))
        .Sql(QStringLiteral("nombre_lot"), QStringLiteral("lo.lote"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("d"), {"remfac_d"})
        .Sql(QStringLiteral("reparto"), QStringLiteral("k.SeccionId"))
        .Sql(QStringLiteral("codigo_ven"), QStringLiteral("v.Codigo"))
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"));
    // The join to es_planillas is there in both cases, so this flag changes the columns and not
    // the rows.
    if (planillas) q.Sql(QStringLiteral("nomplanillas"), QStringLiteral("pl.nombre"));
    // These three columns feed the calculations that follow: codiva_d and afipresponsableid serve
    // PrecioSinDto, and pesaje_d decides how preven is divided.
    q.Auxiliar(QStringLiteral("codiva_d"), QStringLiteral("d.codiva_d"))
        .Auxiliar(QStringLiteral("pesaje_d"), QStringLiteral("d.pesaje_d"))
        .Auxiliar(QStringLiteral("afipresponsableid"), QStringLiteral("k.AFIPResponsableId"))
        .Calculada(QStringLiteral("PrecioSinDto"),
                   [](const Recordset& f) {
                       // A missing list price and a price of zero are treated alike: both leave
                       // the column empty.
                       if (!HayValor(f, "presde_d") || ImporteDe(f, "presde_d").EsCero()) return QVariant();
                       // Customers with responsable 100 get the price without VAT, just rounded to
                       // 2 decimals. For the rest it is multiplied by the factor of the line's VAT
                       // code before rounding: with a factor of 1.21, a price of 100 becomes
                       // 121.00.
                       if (f.Valor(QStringLiteral("afipresponsableid")).toInt() == 100) return V(ImporteDe(f, "presde_d").Redondear(2));
                       return V(ProductoRedondeado(ImporteDe(f, "presde_d"), FactorIva(f, "codiva_d"), 2));
                   })
        .Sql(QStringLiteral("formaa1_c"), CasoForma(QStringLiteral("c.formaa_c")))
        .Sql(QStringLiteral("tipooo1_c"), QStringLiteral("CASE c.tipooo_c WHEN 'PE' THEN 'Provisión Interna de Entrada' "
                                                         "WHEN 'PS' THEN 'Provisión Interna de Salida' END"))
        .Calculada(QStringLiteral("preven"),
                   [](const Recordset& f) {
                       // preven is the line total per unit. Lines marked S in pesaje_d are divided
                       // by the second quantity, canti2_d, and the others by cantid_d.
                       if (f.Valor(QStringLiteral("pesaje_d")).toString().trimmed().toUpper() == QLatin1String("S")) {
                           if (!HayValor(f, "totall_d")) return QVariant();
                           // A second quantity that is missing, zero or negative becomes 1, which
                           // avoids a division by zero and leaves the line total as the price.
                           // With a total of 1000 and canti2_d at 3 the result is 333.333.
                           const Importe divisor = HayValor(f, "canti2_d") && ImporteDe(f, "canti2_d") > Importe() ? ImporteDe(f, "canti2_d") : Importe(1);
                           return V(CocienteRedondeado(ImporteDe(f, "totall_d"), divisor, 3));
                       }
                       return Cociente(f, "totall_d", "cantid_d");
                   })
        .Calculada(QStringLiteral("impint"), [](const Recordset& f) { return Cociente(f, "impint_d", "cantid_d"); });

    // The line and its article are joined inside the parentheses and then hung from the header
    // with a LEFT JOIN. A document without lines therefore still gives one row, with the article
    // columns null, while a line whose article code is not in ArticulosFac drops out. The totals
    // and the customer are INNER JOINs: without either there are no rows. The later LEFT JOINs add
    // descriptions without losing lines.
    q.Desde(QStringLiteral(
        "CabFac c INNER JOIN TotFac t ON ") + QLatin1String(UnionTotalesVenta) + QStringLiteral(
        " INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
        "LEFT JOIN (DetFac d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d) ON ") + QLatin1String(UnionRenglonesVenta) + QStringLiteral(
        " LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_d AND p.SubListaId = d.codsub_d "
        "LEFT JOIN Unidades u ON u.UnidadId = d.codund_d "
        "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
        "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
        "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
        "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
        "LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
        "LEFT JOIN LineaArt la ON la.LineaArtid = a.lineaartid "
        "LEFT JOIN OT_Marcas ma ON ma.MarcaId = a.marcaid "
        "LEFT JOIN es_planillas pl ON pl.planillaid = c.PlanillaId_C "
        "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
        "LEFT JOIN OpcionalFAC op ON op.OpcionalFacId = c.OpcFac_c "
        "LEFT JOIN StockFacLotes lo ON lo.StockFacLoteId = d.LoteId_d"));
    // The date is a half-open range, so a stored time of day does not matter: for 5 March it takes
    // from the 5th at 0:00 up to, but not including, the 6th at 0:00. An invalid emision passes an
    // empty date as the upper bound as well.
    q.Donde(QStringLiteral("c.tipooo_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? AND c.fecemi_c < ?"),
            {tipo, punto, numero, emision, emision.isValid() ? emision.addDays(1) : QDate()});
    // The text starts with AND because it continues the condition above, so it must come after it.
    // As it tests a column of the article, it also removes the empty row of a document without
    // lines.
    if (seccion != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {seccion});
    const QString porSeccion = QStringLiteral("sa.Codigo, ma.Codigo, la.Codigo, a.Nombre, d.subnum_d");
    // The discount option wins when both are on, and then sorts by section within each discount.
    // With neither, lines keep their own order by subnum_d, which also breaks ties in the section
    // sort.
    if (Opcion(QStringLiteral("OrdenPorDescuento"))) q.Orden(QStringLiteral("d.pordes_d, ") + porSeccion);
    else if (Opcion(QStringLiteral("OrdenPorSeccion"))) q.Orden(porSeccion);
    else q.Orden(QStringLiteral("d.subnum_d"));
    return q;
}

// Gives one row per detail of the work order, with the order's own data repeated, or a single row
// with empty detail columns if it has none. The subtotal is worked out per row and rounded to 2
// decimals: a price of 10.333 by 3 is 30.999 and comes out as 31.00.
ConsultaImpresion OrdenTrabajo(qint64 ordentrabajoid, bool impresion) {
    ConsultaImpresion q;
    // Aliases tell apart the people who share a table: re (responsible) and te (technician) are
    // both Vendedores, and k (customer) and pr (supplier) are both Clientes. The address parts use
    // COALESCE because joining text with a null would make the whole result null.
    q.Columnas(QStringLiteral("o"), {"ordentrabajoid", "CODIGO", "fechaingreso", "clienteid", "proveedorid", "artefactoid", "tipoordenid",
                                      "estadoordenid", "responsableid", "tecnicoid", "estado", "descarte", "Final", "Pactado", "Garantia",
                                      "FechaPactado", "SegunCliente", "SegunTecnico", "NroSerie", "Total", "Prioridad", "facturanro",
                                      "remitonro"})
        .Sql(QStringLiteral("nomarte"), QStringLiteral("ar.nombre"))
        .Sql(QStringLiteral("nomtipo"), QStringLiteral("tp.nombre"))
        .Sql(QStringLiteral("nomesta"), QStringLiteral("es.nombre"))
        .Sql(QStringLiteral("codresp"), QStringLiteral("re.Codigo"))
        .Sql(QStringLiteral("nomresp"), QStringLiteral("re.Nombre"))
        .Sql(QStringLiteral("codtecn"), QStringLiteral("te.Codigo"))
        .Sql(QStringLiteral("nomtecn"), QStringLiteral("te.Nombre"))
        .Sql(QStringLiteral("codprov"), QStringLiteral("pr.NroCtaCte"))
        .Sql(QStringLiteral("nomprov"), QStringLiteral("pr.Nombre"))
        .Sql(QStringLiteral("nommarc"), QStringLiteral("ma.Nombre"))
        .Sql(QStringLiteral("nommode"), QStringLiteral("mo.Nombre"))
        .Sql(QStringLiteral("precio"), QStringLiteral("od.precio"))
        .Sql(QStringLiteral("cantidad"), QStringLiteral("od.cantidad"))
        .Calculada(QStringLiteral("subtotal"),
                   [](const Recordset& f) { return V(ProductoRedondeado(ImporteDe(f, "precio"), ImporteDe(f, "cantidad"), 2)); })
        .Sql(QStringLiteral("codarti"), QStringLiteral("a.Codigo"))
        .Sql(QStringLiteral("nomarti"), QStringLiteral("a.Nombre"))
        .Sql(QStringLiteral("codclie"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nomclie"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direccion"), QStringLiteral("COALESCE(k.Calle, '') || ' ' || ") + NumeroComoTexto(QStringLiteral("k.Nro")))
        .Sql(QStringLiteral("localidad"), QStringLiteral("COALESCE(k.Localidad, '')"))
        .Sql(QStringLiteral("tel1"), QStringLiteral("COALESCE(k.Tel1, '')"))
        .Sql(QStringLiteral("tel2"), QStringLiteral("COALESCE(k.Tel2, '')"))
        .Sql(QStringLiteral("piso"), QStringLiteral("COALESCE(k.Piso, '')"))
        .Sql(QStringLiteral("dpto"), QStringLiteral("COALESCE(k.Dpto, '')"))
        .Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"))
        .Sql(QStringLiteral("movil"), QStringLiteral("k.MOVIL"));
    // The two uses need different extra columns. For printing, articulofacid is 0 when a row has
    // no detail. Otherwise the customer's email is added, along with final and descarte1, where a
    // null flag reads as 0.
    if (impresion)
        q.Sql(QStringLiteral("articulofacid"), QStringLiteral("COALESCE(od.articuloid, 0)")).Sql(QStringLiteral("codprovi"), QStringLiteral("a.codpro"));
    else
        q.Sql(QStringLiteral("email"), QStringLiteral("k.Email"))
            .Sql(QStringLiteral("final"), QStringLiteral("COALESCE(o.Final, 0)"))
            .Sql(QStringLiteral("descarte1"), QStringLiteral("COALESCE(o.descarte, 0)"));
    // Device, order type, status, customer and responsible are INNER JOINs: if one of them has no
    // match, the order gives no rows. Technician, supplier, brand, model and details may be
    // absent. The model is matched by brand and model together.
    q.Desde(QStringLiteral("OT_OrdenesTrabajo o INNER JOIN OT_Artefactos ar ON ar.artefactoid = o.artefactoid "
                           "INNER JOIN OT_TipoOrdenes tp ON tp.tipoordenid = o.tipoordenid "
                           "INNER JOIN OT_EstadosOrdenes es ON es.estadoordenid = o.estadoordenid "
                           "INNER JOIN Clientes k ON k.ClienteId = o.clienteid "
                           "INNER JOIN Vendedores re ON re.Vendedorid = o.responsableid "
                           "LEFT JOIN Vendedores te ON te.Vendedorid = o.tecnicoid "
                           "LEFT JOIN Clientes pr ON pr.ClienteId = o.proveedorid "
                           "LEFT JOIN OT_Marcas ma ON ma.MarcaId = ar.marcaid "
                           "LEFT JOIN OT_Modelos mo ON mo.marcaid = ar.marcaid AND mo.ModeloId = ar.modeloid "
                           "LEFT JOIN OT_detalle od ON od.ordentrabajoid = o.ordentrabajoid "
                           "LEFT JOIN ArticulosFac a ON a.ArticuloFacId = od.articuloid"));
    q.Donde(QStringLiteral("o.ordentrabajoid = ?"), {ordentrabajoid});
    // Sorts by the article of the detail, the one thing that differs between the rows of an order.
    q.Orden(QStringLiteral("a.Codigo"));
    return q;
}

// Returns plain SQL instead of a ConsultaImpresion because it joins two SELECTs with UNION: the
// details of the event, and a heading row for each section that has articles in it.
basLibros::Sql Evento(qint64 eventoId) {
    // Both halves start with these columns, so that they line up in the UNION. The text ends in a
    // comma because each half goes on with its own columns.
    const QString comunes = QStringLiteral(
        "e.EventoId, e.nombre AS NomEve, e.ClienteId, e.SalonId, e.TipoEventoId, e.EstadoEventoId, te.nombre AS nomTip, "
        "ee.nombre AS nomEst, sl.nombre AS nomsal, k.Nombre AS nomcli, k.Calle AS calle, k.Nro AS nro, k.Dpto AS dpto, k.Piso AS piso, "
        "k.Tel1 AS Tel1, k.Localidad AS localidad, k.Email AS email, "
        "COALESCE(k.Calle, '') || ' ' || COALESCE(TRIM(CAST(k.Nro AS VARCHAR(20))), '') AS direccion, ");
    // Tables shared by both halves. Type, status and salon must exist for the event to appear; the
    // customer may be missing.
    const QString desde = QStringLiteral(
        "FROM Ev_eventos e INNER JOIN Ev_TiposEventos te ON te.TipoEventoId = e.TipoEventoId "
        "INNER JOIN Ev_EstadosEventos ee ON ee.EstadoEventoId = e.EstadoEventoId "
        "INNER JOIN Ev_Salones sl ON sl.SalonId = e.SalonId LEFT JOIN Clientes k ON k.ClienteId = e.ClienteId ");
    basLibros::Sql s;
    // First half: the details, with a missing quantity or price counted as 0 in the subtotal. The
    // LEFT JOINs keep an event without details, as one row with no article. This half also gives
    // the column names to the whole result.
    s(QStringLiteral("SELECT ") + comunes +
          QStringLiteral("d.cantidad, d.precio, COALESCE(d.cantidad, 0) * COALESCE(d.precio, 0) AS subtotal, a.Nombre AS nomart, "
                         "a.Codigo AS codart, sc.Nombre AS nomsec, sc.Codigo AS codsec ") +
          desde +
          QStringLiteral("LEFT JOIN Ev_EventoDetalles d ON d.EventoId = e.EventoId LEFT JOIN ArticulosFac a ON a.ArticuloFacId = d.ArticuloId "
                         "LEFT JOIN Seccion sc ON sc.Seccionid = a.seccionid WHERE e.EventoId = ? "),
      {eventoId});
    // Second half: the section headings. Values go by position: no amounts, the section name in
    // place of the article, 0 as article code, the section name again and -1 as section code.
    // UNION drops repeated rows, so a section with three articles gets one heading. The event id
    // is bound again because this half has its own placeholder.
    s(QStringLiteral("UNION SELECT ") + comunes +
          QStringLiteral("NULL, NULL, NULL, sc.Nombre, 0, sc.Nombre, -1 ") + desde +
          QStringLiteral("INNER JOIN Ev_EventoDetalles d ON d.EventoId = e.EventoId INNER JOIN ArticulosFac a ON a.ArticuloFacId = d.ArticuloId "
                         "INNER JOIN Seccion sc ON sc.Seccionid = a.seccionid WHERE e.EventoId = ? "),
      {eventoId});
    // The -1 puts the heading ahead of its articles as long as real section codes are higher. A
    // section with two articles comes out as heading, first article, second article, the articles
    // by name.
    s(QStringLiteral("ORDER BY nomsec, codsec, nomart"));
    return s;
}

// Gives one row per guest of the event, by name. A null pago counts as unpaid, so pagado reads NO
// for null and 0, and SI for any other value.
ConsultaImpresion Invitados(qint64 eventoId) {
    ConsultaImpresion q;
    q.Columnas(QStringLiteral("i"), {"EventoId", "Nombre", "pago"})
        .Sql(QStringLiteral("pagado"), QStringLiteral("CASE WHEN COALESCE(i.pago, 0) = 0 THEN 'NO' ELSE 'SI' END"))
        .Sql(QStringLiteral("nomeve"), QStringLiteral("e.nombre"));
    q.Desde(QStringLiteral("ev_invitados i LEFT JOIN Ev_eventos e ON e.EventoId = i.EventoId"));
    q.Donde(QStringLiteral("i.EventoId = ?"), {eventoId});
    q.Orden(QStringLiteral("i.Nombre"));
    return q;
}

// Does for cabped, detped and totped what Provision does for the sales tables, with one row per
// line. It has no date or section filter, and the lines come out by their number, whatever the
// sort options say.
ConsultaImpresion Pedido(const QString& tipo, qint64 punto, qint64 numero) {
    ConsultaImpresion q;
    // The address is null as soon as the customer has no street number; otherwise the locality
    // follows it after a dash, and a missing locality leaves just the dash.
    q.Columnas(QStringLiteral("c"), {"tipooo_cp", "letraa_cp", "sucurs_cp", "numero_cp", "fecemi_cp", "fecvto_cp"})
        .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
        .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
        .Sql(QStringLiteral("direcc"), QStringLiteral("CASE WHEN k.Nro IS NULL THEN NULL ELSE ") + CalleNumero(QStringLiteral("k")) +
                                          QStringLiteral(" || ' - ' || COALESCE(k.Localidad, '') END"))
        .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
        .Sql(QStringLiteral("piso"), PisoDepto(QStringLiteral("k")))
        .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"));
    ColumnasImpositivasParte(q);
    q.Columnas(QStringLiteral("d"), {"codart_dp"})
        .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("d"), {"cantid_dp", "presde_dp", "precde_dp", "pordes_dp", "impint_dp", "dtorgo_dp", "codund_dp", "totall_dp"})
        .Columnas(QStringLiteral("t"), {"ivains_tp", "ivanin_tp", "gravad_tp", "exento_tp", "impint_tp", "dtorgo_tp", "totall_tp"});
    ColumnasImpuestoInterno(q);
    q.Sql(QStringLiteral("ivains"), QStringLiteral("ai.ivains")).Sql(QStringLiteral("ivanoins"), QStringLiteral("ai.ivanoins"));
    ColumnasCoeficientes(q);
    q.Sql(QStringLiteral("nombre"), QStringLiteral("u.nombre"));
    ColumnasContacto(q);
    // The names for PD and PR are placed inside quotes in the SQL text, not bound as values, so
    // they must not contain a single quote. Price list and sublist are taken from the line, so
    // they can differ within one document.
    q.Columnas(QStringLiteral("d"), {"subnum_dp"})
        .Columnas(QStringLiteral("c"), {"formaa_cp", "codven_cp"})
        .Columnas(QStringLiteral("d"), {"tgravad_dp", "tiva21_dp", "tiva10_dp"})
        .Sql(QStringLiteral("cantbulto"), QStringLiteral("a.CantBulto"))
        .Sql(QStringLiteral("preunitario"), QStringLiteral("p.PreUnitario"))
        .Columnas(QStringLiteral("c"), {"leyend_cp"})
        .Sql(QStringLiteral("nombre_ven"), QStringLiteral("v.Nombre"))
        .Sql(QStringLiteral("tipooo1_cp"), QStringLiteral("CASE c.tipooo_cp WHEN 'PD' THEN '%1' WHEN 'PR' THEN '%2' END")
                                               .arg(NombreTipoVenta(QStringLiteral("PD")), NombreTipoVenta(QStringLiteral("PR"))))
        .Sql(QStringLiteral("formaa1_cp"), CasoForma(QStringLiteral("c.formaa_cp")))
        .Sql(QStringLiteral("nombre_lis"), QStringLiteral("li.nombre"))
        .Sql(QStringLiteral("nombre_sub"), QStringLiteral("sl.nombre"));
    // Header, totals and lines are matched by the full key: type, letter, point of sale and
    // number. As in Provision, a document without lines still gives one row, but one without
    // totals or customer gives none. The sublist needs the list in its join as well, because it is
    // looked up by the two ids together.
    q.Desde(QStringLiteral(
        "cabped c INNER JOIN totped t ON t.tipooo_tp = c.tipooo_cp AND t.letraa_tp = c.letraa_cp AND t.sucurs_tp = c.sucurs_cp "
        "AND t.numero_tp = c.numero_cp INNER JOIN Clientes k ON k.ClienteId = c.codcli_cp "
        "LEFT JOIN (detped d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_dp) ON d.tipooo_dp = c.tipooo_cp AND d.letraa_dp = c.letraa_cp "
        "AND d.sucurs_dp = c.sucurs_cp AND d.numero_dp = c.numero_cp "
        "LEFT JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = d.codlis_dp AND p.SubListaId = d.codsub_dp "
        "LEFT JOIN Unidades u ON u.UnidadId = d.codund_dp "
        "LEFT JOIN AFIPIVA ai ON ai.AfipIvaId = a.afipivaid "
        "LEFT JOIN ImpuestoInt ii ON ii.ImpuestoIntId = a.impuestointid "
        "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
        "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_cp "
        "LEFT JOIN listas li ON li.ListaId = d.codlis_dp "
        "LEFT JOIN SubListas sl ON sl.ListaId = d.codlis_dp AND sl.SubListaId = d.codsub_dp"));
    q.Donde(QStringLiteral("c.tipooo_cp = ? AND c.sucurs_cp = ? AND c.numero_cp = ?"), {tipo, punto, numero});
    q.Orden(QStringLiteral("d.subnum_dp"));
    return q;
}

// Serves quotations and contracts with one set of joins. The meaning of clave changes with
// contrato: the contract's numero if true, the CotizacionId if false.
ConsultaImpresion Exportacion(qint64 clave, bool contrato) {
    ConsultaImpresion q;
    if (contrato) q.Columnas(QStringLiteral("x"), {"numero", "CotizacionId", "compradorid", "corredorid"});
    else
        q.Columnas(QStringLiteral("x"), {"CotizacionId", "numero", "fecha", "compradorid", "corredorid", "Observacion", "cotizacion",
                                          "fleteinter", "pseguro", "seguro", "pderechos", "derechos", "utilidad", "tipocotizacion",
                                          "cotizacionfinal", "netomercaderia", "incoterms"});
    // These columns are common to both cases. nrocontrato and nrocotizacion are looked up through
    // the CotizacionId, so a quotation can show its contract, and a contract its quotation.
    q.Sql(QStringLiteral("gastoid"), QStringLiteral("g.gastoid"))
        .Sql(QStringLiteral("productoid"), QStringLiteral("pr.productoid"))
        .Sql(QStringLiteral("codprod"), QStringLiteral("a.Codigo"))
        .Sql(QStringLiteral("nomprod"), QStringLiteral("a.Nombre"))
        .Columnas(QStringLiteral("pr"), {"precio", "sdto", "dto", "scontraflete", "contraflete", "sdesactivado", "desactivado", "neto", "mezcla",
                                         "total"})
        .Sql(QStringLiteral("nrocontrato"), QStringLiteral("ct.numero"))
        .Sql(QStringLiteral("nrocotizacion"), QStringLiteral("co.numero"))
        .Sql(QStringLiteral("nroctacte_comprador"), QStringLiteral("f.NroCtaCte"))
        .Sql(QStringLiteral("comprador"), QStringLiteral("f.Nombre"))
        .Sql(QStringLiteral("nroctacte_corredor"), QStringLiteral("cr.NroCtaCte"))
        .Sql(QStringLiteral("corredor"), QStringLiteral("cr.Nombre"));
    // Either table takes the alias x, so the columns used through x in the joins must exist in
    // both.
    const QString tabla = contrato ? QStringLiteral("Ex_CONTRATOS") : QStringLiteral("Ex_Cotizacion");
    // Expenses and products hang from the quotation independently, so their rows multiply: 2
    // expenses and 3 products give 6 rows. Adding up product amounts over all rows would count
    // them once per expense. Both are INNER JOINs, so without expenses or without products there
    // are no rows.
    q.Desde(tabla + QStringLiteral(
        " x INNER JOIN Ex_CotizacionGastos g ON g.CotizacionId = x.CotizacionId "
        "LEFT JOIN Ex_Gastos eg ON eg.gastoid = g.gastoid "
        "INNER JOIN Ex_CotizacionProductos pr ON pr.CotizacionId = x.CotizacionId "
        "LEFT JOIN Ex_Cotizacion co ON co.CotizacionId = x.CotizacionId "
        "LEFT JOIN Ex_CONTRATOS ct ON ct.CotizacionId = x.CotizacionId "
        "LEFT JOIN ArticulosFac a ON a.ArticuloFacId = pr.productoid "
        "LEFT JOIN Clientes f ON f.ClienteId = x.compradorid "
        "LEFT JOIN Clientes cr ON cr.ClienteId = x.corredorid"));
    q.Donde(contrato ? QStringLiteral("x.numero = ?") : QStringLiteral("x.CotizacionId = ?"), {clave});
    // Keeps the products of one expense together, so a change of gastoid marks the start of the
    // next group.
    q.Orden(QStringLiteral("g.gastoid, a.Codigo"));
    return q;
}

} // namespace basConsultasDocumentos
