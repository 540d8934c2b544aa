// Los listados de comisiones de un vendedor (164 y 131): el de siempre, por zona, sobre la facturación,
// de agroquímicos y cereales, el de ventas y cobranzas de la misma persona, y las filas de la zona con
// la tasa achicada por el precio cobrado; con el texto exportado de los diseños.
#include "comisiones_prueba.h"

namespace {

// A name followed by ":n" is compared as a number with n decimals, and a bare name as the text the
// row carries. The expected strings join the cells with "|", so a blank commission cell and
// "0.0000" are different results. Which of the two appears depends on the listing.
const QStringList Columnas164{"SECCION", "CtaCte", "Cliente", "Modetalle", "Comprobante", "MoFecha", "Importe:2", "Base:2", "ComisionVta:4",
                              "ComisionCobranza:4", "PJEVENTA", "PJECOBRANZA"};

// The tests share the voucher types 41 to 47 and the seller LOPEZ, then switch on one option or
// call another entry point to reach a different listing. Each test adds its own clients and rows,
// since the fixture is rebuilt for each one.
class VendedoresComisiones : public PruebaComisiones {
protected:
    void SetUp() override {
        PruebaComisiones::SetUp();
        // The listings print these names, and the rows refer to the ids, so changing either one
        // breaks expected texts further down. Type 45 is there to fall outside the sale and
        // collection classes.
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{{41, "FC A"}, {42, "N.C. A"}, {43, "RECIBO"}, {44, "N.D. A"},
                                                                                 {45, "AJUSTE VARIOS"}, {46, "FAC. B"}, {47, "ORDEN DE PAGO"}})
            crearTipoComprobante(id, QString::fromLatin1(nombre));
        // LOPEZ's rates are fractions: 0.05 is printed as 5% and 0.02 as 2%. Other sellers below
        // hold whole percentages instead, so check the scale before reusing a rate.
        lopez = Vendedor("LOPEZ", {{"pjeventa", "0.05"}, {"PJECOBRANZA", "0.02"}});
    }
    // The seller goes in by non-const reference because the query may fill it: the agrochemicals
    // test passes an empty one and reads the name afterwards. The end date is always H; only the
    // start can be moved.
    std::vector<PedidoReporte> Consulta(Recordset& vendedor, const QDate& desde = D) {
        clsCtaCte cc;
        return Pedidos([&] { cc.GetConsultaComisiones(desde, H, vendedor, "ZONA NORTE"); });
    }
    qint64 lopez = 0;
};

// With no option active, the clients come from their own seller field. Sales pay 5% of the base
// and collections 2%: 100 gives 5.0000 and the receipt of 100 gives 2.0000. The debit note takes
// 2% off the collection side, so 10 gives -0.2000.
TEST_P(VendedoresComisiones, ElListadoDeSiempreTomaLosClientesDelVendedorASusTasas) {
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11).vendedor(lopez));
    const qint64 b = crearCliente(ClientePrueba("BENITEZ").nro(12).vendedor(lopez));
    // This client belongs to the next seller id, so its invoice 1-30 must stay out even though its
    // type and date would qualify.
    const qint64 otro = crearCliente(ClientePrueba("CASTRO").nro(13).vendedor(lopez + 1));
    // The due date set here is what MoFecha shows, 10/04/2024 rather than the issue date. Rows
    // without a due date leave that cell blank.
    fila(a, "05/03/2024").tipo(41).numero("A", 1, 10).debe(Importe(121)).columna("Gravado", Imp("100")).vence("10/04/2024");
    fila(a, "06/03/2024").tipo(41).numero("A", 1, 9).debe(Importe(50));   // sin gravado: sobre el importe
    fila(a, "07/03/2024").tipo(45).numero("", 1, 11).debe(Importe(7));    // un tipo que no es de ninguna clase
    // The amount stays positive at 24.20 while the taxed base turns negative, so the commission is
    // -20 x 0.05 = -1.0000.
    fila(b, "08/03/2024").tipo(42).numero("A", 1, 20).haber(Importe::DesdeTexto("24.20")).columna("Gravado", Imp("20"));
    fila(b, "09/03/2024").tipo(43).numero("", 1, 21).haber(Importe(100));
    fila(b, "10/03/2024").tipo(44).numero("A", 1, 22).debe(Importe(10));
    fila(b, "11/03/2024").tipo(3).numero("", 1, 23).debe(Importe(10));    // tipo 3: no
    fila(b, "20/02/2024").tipo(41).numero("A", 1, 24).debe(Importe(10));  // antes del período
    fila(otro, "05/03/2024").tipo(41).numero("A", 1, 30).debe(Importe(10));
    Recordset v = FilaVendedor(lopez);
    const auto pedidos = Consulta(v);
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Numero, 164);
    EXPECT_TRUE(p.Preview);
    // Within a client the vouchers follow text order, not number or date: "1-10" and "1-11" come
    // before "1-9". The adjustment is listed with its base of 7.00 but with both commissions
    // blank.
    EXPECT_EQ(Celdas(p.Filas, Columnas164),
              (QStringList{"LACTEOS|11|ALVAREZ|FC A|1-10|10/04/2024|121.00|100.00|5.0000||5%|2%",
                           "LACTEOS|11|ALVAREZ|AJUSTE VARIOS|1-11||7.00|7.00|||5%|2%",
                           "LACTEOS|11|ALVAREZ|FC A|1-9||50.00|50.00|2.5000||5%|2%",
                           "LACTEOS|12|BENITEZ|N.C. A|1-20||24.20|-20.00|-1.0000||5%|2%",
                           "LACTEOS|12|BENITEZ|RECIBO|1-21||100.00|100.00||2.0000|5%|2%",
                           "LACTEOS|12|BENITEZ|N.D. A|1-22||10.00|10.00||-0.2000|5%|2%"}));
    // FldFecImp is compared with a constant date and time, so the test relies on the clock being
    // fixed.
    for (const auto& [nombre, valor] : std::vector<std::pair<const char*, const char*>>{{"FldInicio11", "01-03-2024"},
                                                                                        {"FldFIN11", "31-03-2024"},
                                                                                        {"FldFecImp", "15/04/2024 10:30:00"},
                                                                                        {"LBLZONA", "ZONA NORTE"},
                                                                                        {"LBLVENDEDOR", "LOPEZ"}})
        EXPECT_EQ(p.Valor(nombre).value_or(QVariant()).toString(), valor) << nombre;
    EXPECT_FALSE(p.Valor("LBLPJEVTA").has_value());
    // Un período sin comprobantes no imprime ni avisa nada.
    EXPECT_TRUE(Consulta(v, QDate(2024, 3, 25)).empty());
    // The second query starts on 25/03, after the last row loaded, so it has nothing to list.
    // Unlike the promoters' totals, an empty result here must not open a dialog.
    EXPECT_TRUE(dialogos().Mostrados().empty());
    CompararExportado(164, p.Filas, p.Valores);
}

// With this option the clients come from the seller's zone: ALVAREZ has no seller assigned and
// still appears. The base is the amount without 21% VAT, so 121 / 1.21 = 100 and 100 x 0.05 =
// 5.0000.
TEST_P(VendedoresComisiones, PorZonaQuitaElIvaYDejaAfueraLoQueVenceAntesDelPeriodo) {
    Opciones::Activar("optCommissionByZone");
    const qint64 norte = Zona("NORTE");
    // This link between seller and zone is what the listing follows, so it has to be in place
    // before the seller row is read with FilaVendedor.
    basConexiones::EjecutarDirecto("UPDATE Vendedores SET seccionid = ? WHERE Vendedorid = ?", {norte, lopez});
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11).seccion(norte));
    crearCliente(ClientePrueba("BENITEZ").nro(12).vendedor(lopez));   // del vendedor pero de otra zona
    fila(a, "05/03/2024").tipo(46).numero("B", 1, 1).debe(Importe(121));                          // sin vencimiento
    // Issued inside the period but due before it starts, so it is dropped. The row above has no
    // due date and stays, so a missing date must not be treated as an early one.
    fila(a, "06/03/2024").tipo(46).numero("B", 1, 2).debe(Importe(121)).vence("20/02/2024");    // vence antes
    fila(a, "07/03/2024").tipo(46).numero("B", 1, 3).debe(Importe(242)).vence("15/03/2024");
    fila(a, "08/03/2024").tipo(43).numero("", 1, 4).haber(Importe(242));
    // The debit note keeps its full 10.00 as base, with no VAT taken off, unlike the type 46
    // invoices and the receipt.
    fila(a, "09/03/2024").tipo(44).numero("A", 1, 5).debe(Importe(10));
    fila(a, "10/03/2024").tipo(3).numero("", 1, 6).debe(Importe(10));
    Recordset v = FilaVendedor(lopez);
    const auto pedidos = Consulta(v);
    ASSERT_EQ(pedidos.size(), 1u);
    // MoFecha holds the issue date in this variant: 1-3 shows 07/03/2024 although it falls due on
    // 15/03.
    EXPECT_EQ(Celdas(pedidos[0].Filas, Columnas164),
              (QStringList{"ZONAS|11|ALVAREZ|FAC. B|1-1|05/03/2024|121.00|100.00|5.0000||5%|2%",
                           "ZONAS|11|ALVAREZ|FAC. B|1-3|07/03/2024|242.00|200.00|10.0000||5%|2%",
                           "ZONAS|11|ALVAREZ|RECIBO|1-4|08/03/2024|242.00|200.00||4.0000|5%|2%",
                           "ZONAS|11|ALVAREZ|N.D. A|1-5|09/03/2024|10.00|10.00||-0.2000|5%|2%"}));
}

// Here the rows come from invoices instead of the current account. Those with forma 1 count at
// once, while forma 2 waits until its account row is cancelled. GARCIA's rate is a whole
// percentage, so 100 x 5 / 100 = 5.0000.
TEST_P(VendedoresComisiones, SobreLaFacturacionLaCuentaCorrienteEsperaASuCancelacion) {
    Opciones::Activar("optCommissionOnInvoices");
    const qint64 garcia = Vendedor("GARCIA", {{"pjeventa", "5"}});
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11));
    Factura(FacturaPrueba{.cliente = a, .numero = 1, .vendedor = garcia, .forma = 1, .tipoComprobante = 41, .gravado = "100"});
    Factura(FacturaPrueba{.cliente = a, .numero = 2, .tipo = "NC", .vendedor = garcia, .forma = 1, .tipoComprobante = 42, .gravado = "20"});
    // The entry number 50000003 ties this invoice to the account row created below; both must
    // carry the same value for the cancellation to reach it.
    Factura(FacturaPrueba{.cliente = a, .numero = 3, .asiento = 50000003, .vendedor = garcia, .forma = 2, .tipoComprobante = 41, .gravado = "300"});
    qint64 fila3 = 0;
    // The third argument receives the id of the new row, which is needed later to cancel it.
    fila(a, "05/03/2024", &fila3).tipo(41).numero("A", 1, 3).debe(Importe(363)).columna("NroAsiento", 50000003);
    Factura(FacturaPrueba{.cliente = a, .numero = 4, .fecha = "20/02/2024", .vendedor = garcia, .forma = 1, .tipoComprobante = 41, .gravado = "9"});
    Recordset v = FilaVendedor(garcia);
    auto pedidos = Consulta(v);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, Columnas164),
              (QStringList{"GARCIA|11|ALVAREZ|FC A|1-1|05/03/2024|100.00|100.00|5.0000|0.0000|5|",
                           "GARCIA|11|ALVAREZ|N.C. A|1-2|05/03/2024|20.00|-20.00|-1.0000|0.0000|5|"}));
    EXPECT_EQ(pedidos[0].Valor("LBLPJEVTA").value_or(QVariant()).toString(), "500%");
    // Cancelada su fila de la cuenta, la venta en cuenta corriente entra.
    clsCtaCte::CambiarCancelado(fila3, true, QDate(2024, 4, 2));
    // The cancellation is dated 02/04, after the period ends, and the invoice still enters by its
    // own date: 300 x 5 / 100 = 15.00.
    pedidos = Consulta(v);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"Comprobante", "ComisionVta:2"}), (QStringList{"1-1|5.00", "1-2|-1.00", "1-3|15.00"}));
}

// Two sources feed this listing: invoice lines for agrochemicals and the Boletos table for grain.
// The supplier of each article picks the rate: 10668 earns the 6% objective rate and supplier 5
// the normal 4%, so equal lines of 100 pay 6.00 and 4.00.
TEST_P(VendedoresComisiones, AgroquimicosConLaTasaObjetivoDelProveedorYLasLiquidacionesDeGranos) {
    Opciones::Activar("optCommissionAgroGrain");
    const qint64 ruiz = Vendedor("RUIZ", {{"pjeventa", "0.04"}, {"pjeobjetivo", "0.06"}, {"pjecereales", "0.1"}});
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11));
    Articulo({.codigo = 800, .nombre = "GLIFOSATO", .seccion = 1, .proveedor = 10668});
    Articulo({.codigo = 801, .nombre = "ATRAZINA", .seccion = 1, .proveedor = 5});
    Articulo({.codigo = 802, .nombre = "SEMILLA", .seccion = 5, .proveedor = 5});   // sección excluida
    Factura(FacturaPrueba{.cliente = a, .numero = 50, .asiento = 60000001, .vendedor = ruiz, .tipoComprobante = 10, .seccion = 1})
        .Renglon(1, 800, "100")
        .Renglon(2, 801, "100")
        .Renglon(3, 802, "100");
    // The account row supplies the due date and the total for the invoice with the same entry
    // number. That total of 363.00 is repeated on each line, so adding up the Importe column would
    // count it more than once.
    fila(a, "05/03/2024").tipo(10).numero("A", 1, 50).debe(Importe(363)).vence("20/03/2024").columna("NroAsiento", 60000001);
    crearFila("ONCCAEspecies", "ONCCAEspecieId", {{"ONCCAEspecieId", 2}, {"Nombre", "SOJA"}});
    crearFila("Boletos", "BoletoId",
              {{"ProductorId", a}, {"VendedorId", ruiz}, {"Prefijo", 3}, {"Nro", 44}, {"fecha", Momento("12/03/2024")}, {"onccaespecieid", 2},
               {"kilos", Imp("10000")}, {"pizarra", Imp("200")}, {"comision", Imp("1")}});
    Recordset v = FilaVendedor(ruiz);
    const auto pedidos = Consulta(v);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 131);
    // SEMILLA is missing because section 5 is excluded. The grain row has no due date and a zero
    // amount; its commission is the base of 200.00 x 0.1 = 20.00.
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"SECCION", "NroCtaCte", "Modetalle", "Comp", "Fvto", "Importe:2", "Articulo", "Base:2", "Comision:2", "PJEVENTA:2"}),
              (QStringList{"AGROQUIMICOS|11|FACTURA PROVEEDOR|1-50|20/03/2024|363.00|GLIFOSATO|100.00|6.00|6.00",
                           "AGROQUIMICOS|11|FACTURA PROVEEDOR|1-50|20/03/2024|363.00|ATRAZINA|100.00|4.00|4.00",
                           "CEREALES|11|LIQUIDACION|3-44||0.00|SOJA|200.00|20.00|10.00"}));

    // Sin vendedor: el de la instalación, con las filas de agroquímicos de los clientes de todas las zonas.
    Opciones::Activar("optCommissionIds", {{"VendedorAgro", QString::number(ruiz)}});
    crearTipoComprobante(11, "FC AGRO B");
    // With Alicuota 21 the base loses the VAT: 121 / 1.21 = 100, which pays 4.00. The earlier row
    // has no Alicuota, so its whole 363.00 is the base and pays 14.52.
    fila(a, "06/03/2024").tipo(11).numero("A", 1, 51).debe(Importe(121)).columna("Alicuota", Imp("21")).vence("21/03/2024").columna("NroAsiento", 60000002);
    // Starts empty on purpose: the query must take the seller from the VendedorAgro option and
    // leave that row in this same recordset.
    Recordset vacio;
    const auto sinVendedor = Consulta(vacio);
    ASSERT_EQ(sinVendedor.size(), 1u);
    EXPECT_EQ(vacio.Valor("NOMBRE").toString(), "RUIZ");
    EXPECT_EQ(Celdas(sinVendedor[0].Filas, {"SECCION", "CtaCte", "Comprobante", "MoFecha", "Importe:2", "Base:2", "ComisionVta:2", "PJEVENTA:2"}),
              (QStringList{"AGROQUIMICOS|11|1-50|20/03/2024|363.00|363.00|14.52|4.00", "AGROQUIMICOS|11|1-51|21/03/2024|121.00|100.00|4.00|4.00"}));
}

// The same id is the seller of ALVAREZ and the collector of BENITEZ, so one listing carries sales
// from the first and collections from the second. Both rates are whole percentages.
TEST_P(VendedoresComisiones, VentasYCobranzasDeLaMismaPersonaSumadasPorComprobante) {
    const qint64 mora = Vendedor("MORA", {{"pjeventa", "5"}, {"pjecobro", "2"}});
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11).vendedor(mora));
    const qint64 b = crearCliente(ClientePrueba("BENITEZ").nro(12).columna("CobradorId", mora));
    fila(a, "05/03/2024").tipo(41).numero("A", 1, 1).debe(Importe(121)).columna("Gravado", Imp("100")).columna("NroAsiento", 50000001);
    fila(a, "06/03/2024").tipo(42).numero("A", 1, 2).haber(Importe::DesdeTexto("24.20")).columna("Gravado", Imp("20")).columna("NroAsiento", 50000002);
    // Matches the first invoice in type, amount and base, so it is the entry number starting with
    // 2 that keeps it out.
    fila(a, "07/03/2024").tipo(41).numero("A", 1, 3).debe(Importe(121)).columna("Gravado", Imp("100")).columna("NroAsiento", 20000001);   // otra sección
    fila(b, "08/03/2024").tipo(43).numero("", 1, 77).haber(Importe(121)).columna("NroAsiento", 10000001);
    // Same number, date and entry as the row above, so both become one line: 121 + 60.50 = 181.50,
    // then 181.50 / 1.21 = 150 and 2% of that is 3.0000.
    fila(b, "08/03/2024").tipo(43).numero("", 1, 77).haber(Importe::DesdeTexto("60.50")).columna("NroAsiento", 10000001);
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.GetComisionesTaliven(D, H, int(mora), "TODAS"); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 164);
    // The rate text is padded to 30 characters before the percent sign, so the expected cells have
    // to carry the same spaces.
    const QString cinco = QStringLiteral("5").leftJustified(30) + "%", dos = QStringLiteral("2").leftJustified(30) + "%";
    // The credit note shows a positive base of 20.00 and a commission of -1.0000. In the usual
    // listing the base is negative too.
    EXPECT_EQ(Celdas(pedidos[0].Filas, Columnas164),
              (QStringList{"|11|ALVAREZ|FC A|1-1|05/03/2024|121.00|100.00|5.0000|0.0000|" + cinco + "|" + dos,
                           "|11|ALVAREZ|N.C. A|1-2|06/03/2024|24.20|20.00|-1.0000|0.0000|" + cinco + "|" + dos,
                           "|12|BENITEZ|RECIBO|1-77|08/03/2024|181.50|150.00|0.0000|3.0000|" + cinco + "|" + dos}));
    EXPECT_EQ(pedidos[0].Valor("LBLZONA").value_or(QVariant()).toString(), "TODAS");
    // Sin filas no se imprime nada.
    EXPECT_TRUE(Pedidos([&] { cc.GetComisionesTaliven(D, H, int(mora) + 1, "TODAS"); }).empty());
}

// The account rows live in the test's own database, while the articles and the invoice are written
// to the one registered as "central". Entry number 1 joins the two sides.
TEST_P(VendedoresComisiones, LaZonaAchicaLaTasaCuandoSeVendioDebajoDelPrecioDeLista) {
    const QString central = QStringLiteral("central");
    basConexiones::RegistrarBase(central, "empresa");
    const qint64 norte = Zona("NORTE", "0", "0", QString(), QVariant(), Imp("0.05"));
    const qint64 a = crearCliente(ClientePrueba("ALVAREZ").nro(11).seccion(norte));
    fila(a, "05/03/2024").tipo(46).numero("B", 1, 1).debe(Importe(242)).columna("NroAsiento", 1);
    fila(a, "08/03/2024").tipo(43).numero("", 1, 2).haber(Importe(121)).columna("NroAsiento", 2);
    Articulo({.codigo = 900, .nombre = "YERBA"}, central);
    Articulo({.codigo = 901, .nombre = "AZUCAR"}, central);
    Factura(FacturaPrueba{.cliente = a, .numero = 1, .tipo = "FC", .letra = "B", .asiento = 1, .base = central})
        .Renglon(1, 900, "100", "0", nullptr, {{"precde_d", Imp("90")}, {"presde_d", Imp("100")}})
        .Renglon(2, 901, "100", "0", nullptr, {{"precde_d", Imp("96")}, {"presde_d", Imp("100")}})
        .Renglon(3, 901, "0");   // sin neto: no
    Recordset zona = basConexiones::GetRs("SELECT SeccionId AS Seccionid FROM Secciones WHERE SeccionId = ?", {norte});
    clsCtaCte cc;
    Recordset rs;
    // This method prints nothing and hands its rows back to the caller, so the test expects no
    // report request and checks the returned recordset instead.
    EXPECT_TRUE(Pedidos([&] { rs = cc.GetComisionesModificables(D, H, zona, "NORTE"); }).empty());
    EXPECT_EQ(Celdas(rs, {"SECCION", "CtaCte", "Detalle", "Comprobante", "Fecha", "Articulo", "Importe:2", "Base:2", "ComisionVta:4",
                          "ComisionCobranza:2", "PJEVENTA", "PJECOBRANZA"}),
              (QStringList{"NORTE|11|FAC. B|1-1|05/03/2024|YERBA|121.00|100.00|4.5000||4.5%| 0%",
                           "NORTE|11|FAC. B|1-1|05/03/2024|AZUCAR|121.00|100.00|5.0000||5%| 0%",
                           "NORTE|11|RECIBO|1-2|08/03/2024||121.00|100.00||0.00|5%| 0%"}));
    // The caller gets a recordset that cannot be edited, whatever the method's name suggests.
    EXPECT_FALSE(rs.Editable());
}

} // namespace

// TEST_P only defines the test bodies; this line supplies the parameters they run with, so without
// it none of them would execute.
ERP_INSTANCIAR_MOTORES(VendedoresComisiones);
