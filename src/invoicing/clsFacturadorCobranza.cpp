// clsFacturador: la cobranza por planilla y la factura de comisión del corretaje. Lo abierto a cobrar
// en la grilla de quien llama y su resumen impreso (4211, con las partidas de la base compañera), y
// la factura de comisión con el vendedor y el comprador del contrato (524).
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basPlanillasCobranza.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <algorithm>
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneralNumeros.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;
using basLecturasCtaCte::Sql;

namespace {

// El número de planilla escrito: lo que no es un número entero cuenta 0.
qint64 NumeroPlanillaCobranza(const QString& texto) {
    // Spaces around the number are ignored, but the rest must be a number in full: " 12 " gives 12
    // and "12a" gives 0. MitadResumenCobranza takes that 0 as no filter by planilla.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Una mitad del resumen: las partidas de la empresa o las de la base compañera ("*").
Sql MitadResumenCobranza(bool companera, qint64 planilla, qint32 categoriaid, qint32 Vendedorid, qint32 lngClienteid) {
    // The query grows piece by piece, and each ? is added together with its value so that text and
    // values stay in step. The filters begin with AND, so Abierta must already have opened the
    // WHERE. Both halves need matching columns, since GetResumenCobranzaPlanilla joins them with
    // UNION ALL.
    Sql s;
    s(basPlanillasCobranza::Columnas(QDate(2090, 1, 1), companera));
    // Whatever DesdeCompanera brings must also offer the names cc and Clientes, because the join
    // and the filters below use them for both halves.
    if (companera) s(basPlanillasCobranza::DesdeCompanera());
    else s(QStringLiteral(" FROM CtaCte cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"));
    // CabFac comes in only when there is a planilla to compare. Joining it every time would drop
    // the items whose entry has no voucher in CabFac, and with planilla 0 those must remain.
    if (planilla != 0) s(QStringLiteral(" JOIN CabFac ON cc.NroAsiento = CabFac.asient_c"));
    s(basPlanillasCobranza::Abierta(QDate(2050, 1, 1)));
    if (planilla != 0) s(QStringLiteral(" AND CabFac.PlanillaId_C = ?"), {planilla});
    if (categoriaid != 0) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoriaid});
    // Vendedorid is compared with the client's SeccionId, which is also what the
    // RESUMEN_COBRANZA_PLANILLA word asks for. A chosen client cancels this filter: section 5 with
    // client 40 filters by client 40 alone, whatever its section.
    if (Vendedorid != 0 && lngClienteid == 0) s(QStringLiteral(" AND Clientes.SeccionId = ?"), {Vendedorid});
    if (lngClienteid != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {lngClienteid});
    return s;
}

// El nombre del tipo y de la forma de pago de la factura.
QString CasoTipoComisiones() {
    // The text goes into the SELECT of Imprimir_Comisiones as tipooo1_c and needs cabfac in its
    // FROM. A type outside the list gives '' instead of null.
    return QStringLiteral("CASE cabfac.tipooo_c WHEN 'FC' THEN 'Factura' WHEN 'NC' THEN 'Nota de Cédito' WHEN 'ND' THEN 'Nota de Débito' "
                          "WHEN 'PD' THEN 'Pedido' WHEN 'RE' THEN 'Remito de Entrada' WHEN 'RS' THEN 'Remito de Salida' WHEN 'PR' THEN "
                          "'Presupuesto' ELSE '' END");
}

// El contrato de corretaje con sus partes (vendedor y comprador) en las columnas de la vista de
// contratos; procedencia, destino y contrato del comprador no tienen columna y vienen vacíos.
const QString ContratoComisiones = QStringLiteral(
    "SELECT k.contratoid, v.NroCtaCte AS nroctacte, v.Nombre AS vendedor, v.calle AS Calle, v.Nro AS Nro, v.piso AS piso, v.dpto AS dpto, "
    "v.codpostal AS codpostal, v.Localidad AS Localidad, rv.Nombre AS condiva, v.CUIT AS cuit, v.ingbrutosnro AS ingbrutosnro, "
    "c.NroCtaCte AS nroctactec, c.Nombre AS Comprador, c.calle AS calleC, c.Nro AS NroC, c.piso AS pisoC, c.dpto AS DptoC, "
    "c.codpostal AS CodPostalC, c.Localidad AS LocalidadC, rc.Nombre AS condivac, c.CUIT AS cuitc, c.ingbrutosnro AS ingbrutosnroc, "
    "'' AS Procedencia, '' AS Destino, k.numero AS NUMERO, e.Nombre AS Especie, '' AS contcomprador "
    "FROM c_contratos k LEFT JOIN Clientes v ON v.ClienteId = k.vendedorid LEFT JOIN Clientes c ON c.ClienteId = k.compradorid "
    "LEFT JOIN AFIPResponsables rv ON rv.AFIPResponsableId = v.AFIPResponsableId LEFT JOIN AFIPResponsables rc ON "
    "rc.AFIPResponsableId = c.AFIPResponsableId LEFT JOIN ONCCAEspecies e ON e.ONCCAEspecieId = k.onccaespecieid WHERE k.contratoid = ?");

} // namespace

// Returns the query and its values without running it. Only filters above 0 are added, and they
// combine with AND: category 2 and section 5 leave the clients that have both. The pieces follow
// the order of the SQL clauses, so Abierta has to open the WHERE before the filters, and
// Comprobante() has to join es_planillas and CabFac, which two of them use.
Sql clsFacturador::SqlPlanillaCobranza(const QDate& dtehasta, qint16 categoriaid, qint16 SeccionClienteid, qint32 lngClienteid,
                                       qint32 lngNroPlanilla, qint32 lngVendedorId, qint16 Orden) {
    Sql s;
    s(basPlanillasCobranza::Columnas(dtehasta, false));
    s(QStringLiteral(" FROM CtaCte cc JOIN Clientes ON Clientes.ClienteId = cc.ClienteId"))(basPlanillasCobranza::Comprobante());
    s(basPlanillasCobranza::Abierta(dtehasta));
    if (categoriaid > 0) s(QStringLiteral(" AND Clientes.CategoriaId = ?"), {categoriaid});
    // The number is bound twice because the condition has two ?: one for the voucher's own
    // planilla and one for the subquery on clients.
    if (lngNroPlanilla > 0)
        // La planilla de turno del comprobante, o las facturas y notas de los clientes con comprobantes en esa planilla.
        s(QStringLiteral(" AND (es_planillas.nroplanilla = ? OR (cc.TipoComprobanteId IN (1, 2, 3) AND cc.ClienteId IN (SELECT CA.codcli_c FROM "
                         "CabFac CA JOIN es_planillas ep ON ep.planillaid = CA.PlanillaId_C WHERE ep.nroplanilla = ?)))"),
          {lngNroPlanilla, lngNroPlanilla});
    if (SeccionClienteid > 0) s(QStringLiteral(" AND Clientes.SeccionId = ?"), {SeccionClienteid});
    if (lngVendedorId > 0) s(QStringLiteral(" AND CabFac.codven_c = ?"), {lngVendedorId});
    if (lngClienteid > 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {lngClienteid});
    s(basPlanillasCobranza::FueraDePlanillaPendiente());
    // The numbers are positions in the column list of basPlanillasCobranza::Columnas, so moving a
    // column there changes this sort without any error. Orden 1 puts column 5 ahead of the usual
    // 3, 2, 6, 4.
    s(Orden == 1 ? QStringLiteral(" ORDER BY 5, 3, 2, 6, 4") : QStringLiteral(" ORDER BY 3, 2, 6, 4"));
    return s;
}

// The query runs before the grid is touched, so if it fails the rows on screen stay as they were.
// The catch comes from the ERP_RELANZAR macro.
void clsFacturador::GetPlanillaCobranzaVM(const QDate& dtehasta, qint16 categoriaid, qint16 SeccionClienteid, Grilla& fgr, qint32 lngClienteid,
                                          qint32 lngNroPlanilla, qint32 lngVendedorId, qint16 Orden) {
    try {
        const Sql s = SqlPlanillaCobranza(dtehasta, categoriaid, SeccionClienteid, lngClienteid, lngNroPlanilla, lngVendedorId, Orden);
        Recordset rs = GetRs(s.texto, s.valores);
        // Cuts the grid down to its fixed rows, so that a second call does not pile new rows under
        // the old ones.
        fgr.SetRows(fgr.FixedRows());
        // The flag repeats the test that chose the ORDER BY, so Cargar learns whether the rows
        // come sorted by column 5 first. The two tests must change together.
        basPlanillasCobranza::Cargar(fgr, rs, Orden == 1);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | .GetPlanillaCobranza"))
}

// Builds one SELECT, or two joined by UNION ALL, and opens the report on the result. The same
// filters go to both halves, and a 0 turns a filter off.
void clsFacturador::GetResumenCobranzaPlanilla(const QString& lngNroPlanilla, qint32 categoriaid, qint32 Vendedorid, qint32 lngClienteid) {
    const qint64 planilla = NumeroPlanillaCobranza(lngNroPlanilla);
    Sql s = MitadResumenCobranza(false, planilla, categoriaid, Vendedorid, lngClienteid);
    // Las partidas de la base compañera, marcadas con "*", cuando la instalación la tiene.
    if (basPlanillasCobranza::HayCompanera())
        s(QStringLiteral(" UNION ALL "))(MitadResumenCobranza(true, planilla, categoriaid, Vendedorid, lngClienteid));
    // The sort comes after the union, so the items of both halves are mixed instead of one block
    // following the other. These too are positions in the list of Columnas.
    s(QStringLiteral(" ORDER BY 3, 2, 4, 6"));
    Recordset rs = GetRs(s.texto, s.valores);
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
        return;
    }
    clsReportServer srv;
    // The date is taken once for the two fields that show it, so they agree even if midnight
    // passes in between.
    const QString hoy = Formato::Fecha(Entorno::Ahora().date());
    srv.AgregarDatosReporte(QStringLiteral("fecha"), hoy);
    srv.AgregarDatosReporte(QStringLiteral("fldFin11"), hoy);
    srv.AgregarDatosReporte(QStringLiteral("fldZona"), QString());
    srv.ShowReportRS(4211, rs, true);
}

// Second entry with the same result: it only forwards, so a change in GetResumenCobranzaPlanilla
// reaches its callers too.
void clsFacturador::GetResumenCobranzaPlanilla2(const QString& lngNroPlanilla, qint32 categoriaid, qint32 Vendedorid, qint32 lngClienteid) {
    GetResumenCobranzaPlanilla(lngNroPlanilla, categoriaid, Vendedorid, lngClienteid);
}

// Reads the voucher, finds the contract in its reference, fills the form's fields, asks for the
// copies and prints. There are two early exits: without a voucher it shows a message, and without
// a contract it hands the job to Imprimir. COTIZ counts only in the second.
void clsFacturador::Imprimir_Comisiones(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                        qint32 COTIZ, bool Iva) {
    bool ok = false;
    const QDate fecha = Formato::LeerFecha(FecEmi, &ok);
    // The date is part of the search, so one that cannot be read stops the method before any
    // query. The error goes up to the caller, as there is no catch here.
    if (!ok || !fecha.isValid()) throw ErrorErp::Negocio(QStringLiteral("La fecha del comprobante no es válida"));
    // Gives one row per detail line with header and totals repeated. Detail, article and price
    // come by LEFT JOIN, so a voucher without lines, or with an article missing from its table,
    // still comes out. Iva decides presiv: true gives totall_d; false takes off tiva21_d, or
    // tiva10_d when that is null or 0. A line of 121 with tiva21_d 21 gives 100, and one of 110.5
    // with only tiva10_d 10.5 also gives 100.
    Sql s{QStringLiteral("SELECT cabfac.tipooo_c, cabfac.letraa_c, cabfac.sucurs_c, cabfac.numero_c, cabfac.fecemi_c, cabfac.fecvto_c, "
                         "clientes.NroCtaCte AS nroctacte, clientes.Nombre AS nombre_cli, "
                         "COALESCE(clientes.calle, '') || ' ' || COALESCE(CAST(clientes.Nro AS VARCHAR(12)), '') || ' - ' || "
                         "COALESCE(clientes.Localidad, '') AS direcc, clientes.codpostal, COALESCE(clientes.piso, '') || ' ' || "
                         "COALESCE(clientes.dpto, '') AS piso, clientes.Tel1 AS tel1, afipresponsables.Nombre AS nombre_iva, clientes.CUIT AS cuit, "
                         "clientes.ingbrutosnro, clientes.fax, clientes.email, clientes.web, clientes.Observaciones, "
                         "detfac.codart_d, articulosfac.Nombre AS nombre_art, detfac.cantid_d, detfac.presde_d, detfac.precde_d, detfac.pordes_d, "
                         "detfac.impint_d, detfac.dtorgo_d, detfac.codund_d, detfac.totall_d, detfac.marca1_d, detfac.subnum_d, "
                         "detfac.tgravad_d, detfac.tiva21_d, detfac.remfac_d, detfac.tiva10_d, totfac.ivains_t, totfac.ivanin_t, "
                         "totfac.gravad_t, totfac.exento_t, totfac.impint_t, totfac.dtorgo_t, totfac.totall_t, impuestoint.porcentaje, "
                         "impuestoint.importe, afipiva.ivains AS IVAINS, afipiva.ivanoins, articulosfac.coeficiente1, articulosfac.coeficiente2, "
                         "unidades.nombre, articulosfac.cantbulto, preciosfac.PreUnitario AS preunitario, cabfac.formaa_c, cabfac.codven_c, "
                         "cabfac.remfac_c, cabfac.leyend_c, cabfac.tiprem_c, vendedores.Nombre AS nombre_ven, cabfac.moneda_c, "
                         "monedas.nombre AS nombre_mon, monedas.simbolo, monedas.leyenda, monedas.cotizacion, ") +
              CasoTipoComisiones() +
              QStringLiteral(" AS tipooo1_c, CASE cabfac.formaa_c WHEN 1 THEN 'Contado' WHEN 2 THEN 'Cta. Cte.' ELSE '' END AS formaa1_c, ") +
              (Iva ? QStringLiteral("detfac.totall_d AS presiv")
                   : QStringLiteral("detfac.totall_d - CASE WHEN COALESCE(detfac.tiva21_d, 0) <> 0 THEN detfac.tiva21_d ELSE "
                                    "COALESCE(detfac.tiva10_d, 0) END AS presiv")) +
              QStringLiteral(" FROM cabfac JOIN totfac ON totfac.tipooo_t = cabfac.tipooo_c AND totfac.letraa_t = cabfac.letraa_c AND "
                             "totfac.sucurs_t = cabfac.sucurs_c AND totfac.numero_t = cabfac.numero_c "
                             "JOIN clientes ON clientes.ClienteId = cabfac.codcli_c "
                             "LEFT JOIN detfac ON detfac.tipooo_d = cabfac.tipooo_c AND detfac.letraa_d = cabfac.letraa_c AND "
                             "detfac.sucurs_d = cabfac.sucurs_c AND detfac.numero_d = cabfac.numero_c "
                             "LEFT JOIN articulosfac ON articulosfac.Codigo = detfac.codart_d "
                             "LEFT JOIN preciosfac ON preciosfac.ArticuloFacId = articulosfac.ArticuloFacId AND preciosfac.ListaId = detfac.codlis_d "
                             "AND preciosfac.SubListaId = detfac.codsub_d "
                             "LEFT JOIN unidades ON unidades.UnidadId = articulosfac.unidadid "
                             "LEFT JOIN afipiva ON afipiva.AfipIvaId = articulosfac.afipivaid "
                             "LEFT JOIN impuestoint ON impuestoint.impuestointid = articulosfac.impuestointid "
                             "LEFT JOIN afipresponsables ON afipresponsables.AFIPResponsableId = clientes.AFIPResponsableId "
                             "LEFT JOIN vendedores ON vendedores.VendedorId = cabfac.codven_c "
                             "LEFT JOIN monedas ON monedas.monedaid = cabfac.moneda_c "
                             "WHERE cabfac.tipooo_c = ? AND cabfac.letraa_c = ? AND cabfac.sucurs_c = ? AND cabfac.numero_c = ? AND "),
          {Tipooo, LETRAA, SUCURS, NUMERO}};
    // Start and end are the same date, so a right number with another issue date finds nothing.
    // The text before this ends in AND, so EnPeriodo has to supply a condition.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), fecha, fecha));
    s(QStringLiteral(" ORDER BY detfac.subnum_d"));
    // The result also stays in Globales::RsComprobanteActual after the method ends, even when it
    // has no rows.
    Globales::RsComprobanteActual = GetRs(s.texto, s.valores);
    Recordset rs = Globales::RsComprobanteActual;
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    // El contrato: el número antes de la "/" de la referencia (un texto que no es número cuenta 0).
    const QStringList partes = rs.Valor(QStringLiteral("remfac_c")).toString().split(QLatin1Char('/'));
    Recordset contrato;
    // A reference "123/45" splits into "123" and "45" and leads to contract 123. Without a "/"
    // there is a single part, so no query runs and contrato stays as declared for the test below.
    if (partes.size() >= 2) contrato = GetRs(ContratoComisiones, {NumeroPlanillaCobranza(partes.first())});
    // A reference without "/" and a number with no contract end in the same place: the voucher is
    // printed through Imprimir with its key, the date as it was received and Iva as 1 or 0.
    if (contrato.IsNothing() || contrato.RecordCount() == 0) {
        Importe cotizacion(COTIZ);
        Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                 {Tipooo, LETRAA, SUCURS, NUMERO, FecEmi, QVariant::fromValue(cotizacion), Iva ? 1 : 0, 1, false});
        return;
    }
    clsReportServer srv;
    // Builds the form's field name from a number, so 11 gives "field11rpt524". The value comes
    // from the contract's row, not from the voucher's.
    const auto campo = [&](int n, const char* columna) {
        srv.AgregarDatosReporte(QStringLiteral("field%1rpt524").arg(n), contrato.Valor(QString::fromLatin1(columna)));
    };
    // Each pair ties a field number of the form to a column alias of ContratoComisiones, so
    // renaming an alias there means changing it here. Numbers 11 to 18 and 31 to 33 hold the
    // seller, 34 to 44 the buyer, and 85 and 90 to 93 the contract's own data.
    const std::pair<int, const char*> campos[] = {
        {11, "nroctacte"}, {12, "vendedor"},   {13, "Calle"},      {14, "Nro"},       {15, "piso"},          {16, "dpto"},
        {17, "codpostal"}, {18, "Localidad"},  {31, "condiva"},    {32, "cuit"},      {33, "ingbrutosnro"},  {34, "nroctactec"},
        {35, "Comprador"}, {36, "calleC"},     {37, "NroC"},       {38, "pisoC"},     {39, "DptoC"},         {40, "CodPostalC"},
        {41, "LocalidadC"}, {42, "condivac"},  {43, "cuitc"},      {44, "ingbrutosnroc"}, {90, "Procedencia"}, {91, "Destino"},
        {92, "NUMERO"},    {93, "Especie"},    {85, "contcomprador"}};
    for (const auto& [n, c] : campos) campo(n, c);
    // From here on the values come from the voucher's recordset: payment form, IVAINS and total
    // are not in the contract query.
    srv.AgregarDatosReporte(QStringLiteral("field94rpt524"), rs.Valor(QStringLiteral("formaa1_c")));
    srv.AgregarDatosReporte(QStringLiteral("field97rpt524"), rs.Valor(QStringLiteral("IVAINS")));
    srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra"),
                            QStringLiteral("Son Pesos: ") +
                                basGeneral::BuscarNumeros(Importe::Desde(rs.Valor(QStringLiteral("totall_t"))), QStringLiteral("pesos")));
    // "P" la pantalla; "T", en blanco o cancelada (un trabajo de la línea de comandos no pregunta) las
    // tres copias; un número entero, esas copias, hasta 3 (0 ninguna); otra respuesta ("1.5", "2x",
    // "-1", "dos") se avisa y se vuelve a pedir: nunca se imprimen copias que no se pidieron.
    QString respuesta;
    // Three is what remains when the loop ends by a blank answer, a cancel or "T"; only a valid
    // number changes it.
    int copias = 3;
    for (;;) {
        const Dialogos::ResultadoEntrada e = Dialogos::Entrada(QStringLiteral("Ingrese el Nº de Copias a Imprimir(1 al 3,T-Todas, P-Pantalla"));
        // A cancelled dialog becomes an empty answer, so it leaves the loop below instead of
        // asking again.
        const QString escrito = e.aceptado ? e.texto.trimmed() : QString();
        respuesta = escrito.toUpper();
        if (respuesta.isEmpty() || respuesta == QLatin1String("T") || respuesta == QLatin1String("P")) break;
        const Formato::Cifra c = Formato::LeerEntero(respuesta);
        if (c.Bien() && c.valor >= Importe()) {
            // Dividing by Escala turns the stored fractions back into units. The cap of 3 is
            // applied in qint64 before narrowing to int, so a huge number cannot overflow: "2"
            // gives 2, "7" gives 3 and "0" gives 0. It also keeps leyendas[i] within its three
            // texts.
            copias = int(std::min<qint64>(3, c.valor.Diezmilesimos() / Importe::Escala));
            break;
        }
        // The notice quotes the answer as it was typed, not its upper-case copy, and then the loop
        // asks again.
        Dialogos::Mensaje(Formato::Cifra{escrito, {}, {}, QStringLiteral("no es una cantidad de copias: un número entero (1 al 3), T (todas) o P (pantalla)")}
                              .Aviso(QStringLiteral("La cantidad de copias")),
                          Dialogos::Exclamacion);
    }
    static const QString leyendas[] = {QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO")};
    if (respuesta == QLatin1String("P")) {
        // The screen shows a single copy marked ORIGINAL and returns before the printing loop.
        srv.AgregarDatosReporte(QStringLiteral("LblCopia"), leyendas[0]);
        srv.ShowReportRS(524, rs, true);
        return;
    }
    for (int i = 0; i < copias; ++i) {
        // The legend is set again before each copy because the same srv serves them: two copies
        // come out as ORIGINAL and DUPLICADO.
        srv.AgregarDatosReporte(QStringLiteral("LblCopia"), leyendas[i]);
        srv.ShowReportRS(524, rs, false);
    }
}

// The answers are read by position, so the order of the questions and the indexes used in each
// lambda must change together.
ERP_REGISTRAR {
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    Palabras::Registrar(QStringLiteral("RESUMEN_COBRANZA_PLANILLA"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Texto(QStringLiteral("Planilla (0 = todas)")), e("Categoría (0 = todas)"), e("Sección del cliente (0 = todas)"),
                         e("Cliente (cuenta, 0 = todos)")},
                        [](const Palabras::Respuestas& r) {
                            // The client is asked for by account and ClientePorCuenta turns it
                            // into an id, because the filter compares Clientes.ClienteId. Answer
                            // 2, the section, travels in the Vendedorid parameter.
                            clsFacturador().GetResumenCobranzaPlanilla(r.Texto(0), r.EnteroInt(1), r.EnteroInt(2),
                                                                       Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(3)), QStringLiteral("El cliente")));
                        });
    Palabras::Registrar(QStringLiteral("IMPRIMIR_COMISIONES"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Texto(QStringLiteral("Tipo (FC, NC, ND)")), Palabras::Texto(QStringLiteral("Letra")), Palabras::PuntoDeVenta(),
                         Palabras::NumeroComprobante(), Palabras::Fecha(QStringLiteral("Fecha de emisión")), Palabras::SiNo(QStringLiteral("¿Precios con IVA?"))},
                        [](const Palabras::Respuestas& r) {
                            // Type and letter are trimmed and put in upper case, so "fc " becomes
                            // "FC", the form CasoTipoComisiones uses. The date goes back to text
                            // because the method takes text and reads it again. The 1 is COTIZ.
                            clsFacturador().Imprimir_Comisiones(r.Texto(0).trimmed().toUpper(), r.Texto(1).trimmed().toUpper(), r.Entero16(2),
                                                                r.EnteroInt(3), Formato::Fecha(r.Fecha(4)), 1, r.SiNo(5));
                        });
}
