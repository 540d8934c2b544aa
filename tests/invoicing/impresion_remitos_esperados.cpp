// El remito, la receta, la guía de carga, los cupones de turismo y la factura de los puestos
// exportados como texto por el servidor de reportes con sus diseños de RPT, contra los textos
// esperados (tests/invoicing/esperados/); y cada uno de los demás diseños de estos documentos, armado
// de verdad con sus datos.
#include "impresion_prueba.h"
#include "core/base/Dialogos.h"

using namespace basConexiones;

namespace {

// Drives the print methods of clsFacturador, and ImprimirFactura, over rows stored for the test
// and checks the report requests that come out. SetUp leaves the seller, the carrier with its
// truck and the section that the vouchers refer to. The first test compares the whole exported
// text of five requests with stored files; the second gathers a long run of requests and then
// checks the design number of each and one text it must contain. Options, the current user number
// and the Globales values outlive a call, so the steps inside a test depend on their order.
class ImpresionRemitosEsperados : public PruebaImpresion {
protected:
    // The rows are chained by id: camion stores transporte as its ClienteId and article 10 takes
    // ferreteria as its section, so transporte and ferreteria have to be inserted first.
    void SetUp() override {
        PruebaImpresion::SetUp();
        vendedor = crearVendedor(QStringLiteral("MARTINEZ LUCIA"));
        transporte = crearCliente(ClientePrueba(QStringLiteral("TRANSPORTES DEL LITORAL SRL")).nro(301).cuit(QStringLiteral("30-70999888-3"))
                                      .columna("Calle", QStringLiteral("RUTA 33")).columna("Nro", 2500).columna("Localidad", QStringLiteral("CASILDA")));
        camion = crearFila(QStringLiteral("ClientesCamiones"), QStringLiteral("ClienteCamionId"),
                           {{"ClienteId", transporte}, {"ChasisDominio", QStringLiteral("AB123CD")}, {"AcopladoDominio", QStringLiteral("AC456EF")},
                            {"ChoferNombre", QStringLiteral("RAMON DIAZ")}, {"ChoferNacionalidad", QStringLiteral("ARGENTINA")}});
        ferreteria = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral("FERRETERIA")}});
        // Article 10 must exist by now, since an UPDATE that matches no row changes nothing and
        // raises no error.
        EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ?, Peso = 2 WHERE Codigo = 10"), {ferreteria});
    }
    // These values live outside the fixture and would carry over into the next test; an invalid
    // QVariant leaves them holding nothing.
    void TearDown() override {
        Globales::CantidadCuotas = QVariant();
        Globales::SaldoCuotas = QVariant();
        Globales::PrimerCupon = QVariant();
        PruebaImpresion::TearDown();
    }
    QStringList Texto(const PedidoReporte& p) { return Exportado(p); }
    // Takes the base name of the file, so "502" is read from tests/invoicing/esperados/502.txt.
    // EXPECT_EQ lets the test go on after a difference, and the documents that follow still get
    // compared.
    void Comparar(const PedidoReporte& p, const char* esperado) {
        const QStringList texto = Texto(p);
        EXPECT_EQ(texto, PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/%1.txt").arg(QLatin1String(esperado))));
    }
    // Builds the remito without storing it; the caller hands it to crearComprobanteVenta. Its
    // figures agree with each other: 1000 + 200 = 1200 net, 210 + 42 = 252 tax, 1210 + 242 = 1452
    // total, and 30000 gross less 12000 tare gives 18000. Keep them so when a line changes.
    ComprobanteVentaPrueba Remito(qint64 numero) const {
        return ComprobanteVentaPrueba("RS", "R", 1, numero)
            .cliente(perez)
            .cabecera("codven_c", vendedor)
            .cabecera("transporteid_c", transporte)
            .cabecera("camionid_c", camion)
            .cabecera("bruto_c", 30000)
            .cabecera("tara_c", 12000)
            .cabecera("neto_c", 18000)
            .cabecera("leyend_c", QStringLiteral("ENTREGA EN PLANTA"))
            .totales("1200", "252", "1452")
            .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
            .renglon(Renglon(2, 11, "1", "200", "200", "42", "242"));
    }
    // Zero until SetUp fills them; Remito copies three of them into its header, so it has to be
    // called after SetUp.
    qint64 vendedor = 0, transporte = 0, camion = 0, ferreteria = 0;
};

TEST_P(ImpresionRemitosEsperados, ElRemitoLaRecetaLaGuiaLosCuponesYLaFacturaDeLosPuestos) {
    crearComprobanteVenta(Remito(123));
    Comparar(UnPedido([&] { clsFacturador().Imprimir_Remitos("RS", "R", 1, 123, "01/03/2026", QStringLiteral("JUAN SOSA"), true); }), "502");

    crearArticulo(ArticuloPrueba(20, QStringLiteral("GLIFOSATO 48%")).columna(QStringLiteral("clasefito"), 4));
    crearComprobanteVenta(ComprobanteVentaPrueba("RS", "R", 1, 124).cliente(perez).totales("0", "0", "0")
                              .renglon(Renglon(1, 20, "20", "0", "0", "0", "0")).renglon(Renglon(2, 10, "2", "0", "0", "0", "0")));
    crearNumeradores(NumeradoresPrueba(Sistema().UsuarioId).contador(QStringLiteral("numreceta"), 57));
    // The answer is queued beforehand because the print call does not return to the test until its
    // dialogs are over.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    const auto receta = Pedidos([&] { clsFacturador().Imprimir_RecetaFito("RS", "R", 1, 124, "01/03/2026", false); });
    // An ASSERT, because receta[1] below would read past the end of a shorter vector. Of the three
    // requests, the second is the one compared.
    ASSERT_EQ(receta.size(), 3u);
    Comparar(receta[1], "516");

    crearComprobanteVenta(FacturaDosRenglones(125));
    Comparar(UnPedido([&] { clsFacturador().Imprimir_GuiaCarga("FC", "A", 1, 125); }), "416");

    crearComprobanteVenta(Factura(300).cabecera("tipcom_c", 21).totales("300", "0", "300").renglon(Renglon(1, 10, "1", "300", "300", "0", "300")));
    // Three instalments of 100 make up the 300 of the invoice. With i = 1 the row is number 3001
    // and falls due on 10/04/2026; the last, 3003, on 10/06/2026.
    for (int i = 1; i <= 3; ++i)
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(21).asiento(30000300).fecha(QDate(2026, 3, 1)).vence(QDate(2026, 3 + i, 10))
                               .importe(100).columna("Nro", 3000 + i).columna("Prefijo", 1).columna("Cuota", i));
    const PedidoReporte cupones = UnPedido([&] { clsFacturador().Imprimir_Turismo("FC", "A", 1, 300, "01/03/2026", 21); });
    const QStringList textoCupones = Texto(cupones);
    // Un saldo por cupón, que baja con cada uno.
    for (const char* saldo : {"Saldo: $200.00", "Saldo: $100.00", "Saldo: $0.00"})
        EXPECT_TRUE(textoCupones.join(QLatin1Char('\n')).contains(QLatin1String(saldo))) << saldo;
    // The same request is exported a second time. Balance and count are set first to the values of
    // invoice 300, so the comparison with 560 does not depend on what the first export left in
    // them.
    Globales::SaldoCuotas = QVariant::fromValue(Importe(300));
    Globales::CantidadCuotas = QStringLiteral("03");
    Comparar(cupones, "560");

    Opciones::Activar(QStringLiteral("FacturaPorPuesto"));
    const qint16 usuario = Sistema().UsuarioId;
    // User 24 is in force just for the print call; the previous number is back before the text is
    // exported and compared.
    Sistema().UsuarioId = 24;
    const PedidoReporte puesto = UnPedido([&] { ImprimirFactura("FC", "A", 1, 125); });
    Sistema().UsuarioId = usuario;
    Comparar(puesto, "5014");
}

TEST_P(ImpresionRemitosEsperados, LosDemasDisenosSeArmanConSusDatos) {
    crearComprobanteVenta(Remito(123));
    crearComprobanteVenta(FacturaDosRenglones(125));
    crearComprobanteVenta(Factura(7, "LP").totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    EjecutarDirecto(QStringLiteral("UPDATE CabFac SET codemp_c = 13 WHERE numero_c = 125"));
    for (const char* tipo : {"XE", "XS"})
        crearComprobanteVenta(ComprobanteVentaPrueba(QString::fromLatin1(tipo), "X", 1, 40).cliente(perez).cabecera("seccio_c", ferreteria)
                                  .totales("0", "0", "0").renglon(Renglon(1, 10, "5", "0", "0", "0", "0")));
    EjecutarDirecto(QStringLiteral("INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso) VALUES (44, ?, ?, 1, 12)"), {perez, vendedor});

    std::vector<std::pair<PedidoReporte, QString>> pedidos;
    // One call can yield several requests, and each is kept with the same sought text. The list of
    // designs at the end therefore needs one number per request, not one per call.
    auto agregar = [&](const std::function<void()>& f, const char* buscado) {
        for (const PedidoReporte& p : Pedidos(f)) pedidos.emplace_back(p, QString::fromUtf8(buscado));
    };
    agregar([&] { clsFacturador().Imprimir_TicketCaja(44); }, "MARTINEZ LUCIA");
    agregar([&] { clsFacturador().Imprimir_TicketBalanza("RS", "R", 1, 123); }, "AB123CD");
    agregar([&] { clsFacturador().Imprimir_Remitos_X("RS", "R", 1, 123); }, "SALIDA");
    agregar([&] { clsFacturador().Imprimir012("FC", "A", 1, 125, "01/03/2026"); }, "Emitida : 02/03/2026");
    agregar([&] { clsFacturador().Imprimir_LiquidoProducto("LP", "A", 1, 7, "01/03/2026", Importe(1), 0, 0, true); }, "Factura Líquido Producto");
    // The method receives a number and no type, which is why the XE and XS vouchers above share
    // number 40.
    agregar([&] { clsFacturador().Imprimir_Trasvase(40); }, "Entra");
    agregar([&] { clsFacturador().Imprimir_Origen(QDate(2026, 3, 1), QDate(2026, 3, 1), QString()); }, "Santa Fe");
    // Los remitos de los puestos: el usuario en el puesto de cada diseño, que elige el código.
    const qint16 usuario = Sistema().UsuarioId;
    // Pairs of option and slot key; the current user number is written into that slot. The key for
    // 5013 is spelled "Usuarios5013", with an extra s, and must stay that way to reach its design.
    const std::pair<const char*, const char*> puestosRemito[] = {
        {"RemitoPorUsuario5011", "Usuario5011"}, {"RemitoPorUsuario5011", "Usuario5012"}, {"RemitoPorUsuario5011", "Usuarios5013"},
        {"RemitoPorUsuario5024", "Usuario5024"}, {"RemitoPorUsuario5024", "Usuario5025"}, {"RemitoPorUsuario5024", "Usuario5026"},
        {"RemitoPorUsuario5024", "Usuario5029"}};
    for (const auto& [opcion, clave] : puestosRemito) {
        // Without this, the slots of earlier turns could still name the same user and the design
        // would no longer depend on the current pair alone.
        Opciones::Limpiar();
        Opciones::Activar(QLatin1String(opcion), {{QLatin1String(clave), QString::number(usuario)}});
        agregar([&] { clsFacturador().Imprimir_Remitos("RS", "R", 1, 123, "01/03/2026", QString(), true); }, "TORNILLO");
    }
    // Las facturas de los puestos: los usuarios de cada diseño (la letra B del puesto de 5018 va a 599;
    // el puesto de 5038 imprime sin vista previa el duplicado y el triplicado).
    crearComprobanteVenta(Factura(126, QStringLiteral("FC"), QStringLiteral("B"))
                              .totales("1200", "252", "1452")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "200", "200", "42", "242")));
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("FacturaPorPuesto"));
    // In this order the users give designs 5015, 5016, 5018 and 5019, all from the same invoice
    // 125.
    for (const qint16 u : {44, 45, 46, 50}) {
        Sistema().UsuarioId = u;
        agregar([&] { ImprimirFactura("FC", "A", 1, 125); }, "TUERCA");
    }
    Sistema().UsuarioId = 46;
    agregar([&] { ImprimirFactura("FC", "B", 1, 126); }, "TUERCA");
    Opciones::Limpiar();
    Opciones::Activar(QStringLiteral("FacturaPorPuestoCopias"));
    Sistema().UsuarioId = 37;
    agregar([&] { ImprimirFactura("FC", "A", 1, 125); }, "TUERCA");
    Sistema().UsuarioId = 38;
    agregar([&] {
        Importe cotizacion(1);
        clsFacturador().Imprimir_Facturas("FC", "A", 1, 125, "01/03/2026", cotizacion, 1, 0, false);
    }, "TUERCA");
    Sistema().UsuarioId = usuario;
    // Follows the order of the agregar calls, so a new call needs its number at the same place.
    // 5038 stands twice because the call for user 38 yields two requests.
    const std::vector<int> disenos{402, 4200, 618, 451, 452, 582, 425, 522, 5011, 5012, 5013, 5024, 5025, 5026, 5029,
                                   5015, 5016, 5018, 5019, 599, 5017, 5038, 5038};
    // The loop indexes both vectors with the same i; a difference in size has to stop the test
    // here.
    ASSERT_EQ(pedidos.size(), disenos.size());
    for (size_t i = 0; i < pedidos.size(); ++i) {
        SCOPED_TRACE(pedidos[i].first.Numero);
        EXPECT_EQ(pedidos[i].first.Numero, disenos[i]);
        const QString texto = Texto(pedidos[i].first).join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(pedidos[i].second)) << texto.toStdString();
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionRemitosEsperados);
