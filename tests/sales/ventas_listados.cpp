// Los listados del módulo anterior de ventas: los filtros de las ventas de cereales y los dos cierres
// del día, el resumen del día (la nota de crédito resta, la provisión interna aparte o afuera), los
// comprobantes suspendidos que nunca salen y los impresos por el texto que exportan.
#include "ventas_prueba.h"
#include "ExportadoPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "reports/basReportes.h"

namespace {

// Fixture for the sales listings. Venta writes sales directly to the tables, the tests call
// clsVentas, and reports are captured by the recorder in reportes instead of being shown, so
// number, rows and values of each request can be checked. Queries that return a recordset are
// compared directly through FilasTexto.
class ListadosVentas : public PruebaVentas {
protected:
    void SetUp() override {
        PruebaVentas::SetUp();
        // The company provider is set globally in basReportes, so TearDown must put it back to
        // null or it would outlive the test.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // Types 1 and 3 are replaced so that their names are known whatever the installation
        // brought. The pending invoices listing prints "FACTURA" from here.
        basConexiones::EjecutarDirecto("DELETE FROM ComprobantesTipos WHERE ComprobanteTipoId IN (1, 3)");
        basConexiones::EjecutarDirecto("INSERT INTO ComprobantesTipos (ComprobanteTipoId, Nombre) VALUES (1, 'FACTURA'), (3, 'NOTA DE CREDITO')");
        // The numbers 200 and 1500 are chosen on either side of the ranges used below: 1000 to
        // 2000 takes only tercero, 100 to 300 only socio.
        socio = crearCliente(ClientePrueba("LA ESPIGA SA").nro(200));
        tercero = crearCliente(ClientePrueba("AGRO NORTE SRL").nro(1500));
        soja = Articulo("20", "SOJA", 0);
        maiz = Articulo("21", "MAIZ", 0);
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaVentas::TearDown();
    }

    /// Un comprobante con un renglón, escrito como lo deja la grabación.
    qint64 Venta(int tipo, qint64 clienteId, bool ctacte, const QDateTime& fecha, qint64 nro, qint64 articulo, int cantidad, int precio,
                 bool suspendida = false, const QString& nombre = QString()) {
        // No tax is involved, so the net amount is also what the customer pays: 40 units at 1000
        // give 40000 in both MontoGravado and MontoCliente.
        const int neto = cantidad * precio;
        const qint64 id = crearFila("Ventas", "VentaId",
                                    {{"ComprobanteTipoId", tipo}, {"Letra", tipo >= 98 ? "I" : "A"}, {"Sucursal", 5}, {"NroComprobante", nro},
                                     {"FComprobante", fecha}, {"ClienteId", clienteId}, {"Nombre", nombre}, {"ctacte", ctacte ? 1 : 0},
                                     {"MontoGravado", neto}, {"MontoExcento", 0}, {"MontoCliente", neto}, {"Suspendida", suspendida ? 1 : 0},
                                     {"Formulario", "0005"}, {"PendienteCobro", 0}});
        // The row does not set MontoFinal; a test that lists that amount has to write it itself.
        crearFila("VentasRenglones", "VentaRenglonId",
                  {{"VentaId", id}, {"Numero", 1}, {"ArticuloId", articulo}, {"Cantidad", cantidad}, {"Precio", precio}, {"PjeIVAInscripto", 0},
                   {"PjeImpuestoInt", 0}, {"PjeDtoFac", 0}});
        // The id of the sale, not its number, is what later updates and extra rows need.
        return id;
    }
    // A time in March 2024. The default of 10:00 keeps a sale well inside its day; tests about day
    // limits pass the hour explicitly.
    static QDateTime Dia(int d, int h = 10, int m = 0, int s = 0) { return QDateTime(QDate(2024, 3, d), QTime(h, m, s)); }

    /// Las filas del último reporte pedido (vacío si no se pidió ninguno).
    QStringList FilasReporte(const QStringList& columnas) {
        // Calling back() on an empty list is undefined, so the case without a report is answered
        // first, with an empty list.
        if ((*reportes)->Pedidos.empty()) return {};
        return FilasTexto((*reportes)->Pedidos.back().Filas, columnas);
    }
    /// El texto del pedido `i` exportado con su diseño.
    QStringList Texto(std::size_t i) {
        // Taken by value on purpose: the recorder that owns the request is replaced before this
        // method returns.
        const PedidoReporte p = (*reportes)->Pedidos.at(i);
        // The recorder is removed so that the export runs for real, and a new one is put in place
        // afterwards. Earlier requests are gone by then, so checks on them must come before
        // calling Texto.
        GrabadorReportes::Instalar(nullptr);
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        return t;
    }

    // Row ids filled by SetUp. The account filters of the listings use the customer numbers
    // instead, 200 and 1500.
    qint64 socio = 0, tercero = 0, soja = 0, maiz = 0;
};

TEST_P(ListadosVentas, VentasDeCerealesPorArticuloCondicionYCuentas) {
    Venta(1, socio, true, Dia(4), 10, soja, 1000, 300);
    Venta(1, socio, false, Dia(5), 11, maiz, 2000, 150);
    Venta(1, tercero, true, Dia(6), 12, maiz, 500, 160);
    Venta(1, tercero, true, Dia(9), 13, soja, 100, 300);   // fuera del período
    // A zero article, condition or account range means no filter. Condition 1 is current account
    // and 2 is cash; desde and hasta are customer numbers.
    struct Caso {
        qint64 articulo;
        int condicion;
        qint64 desde, hasta;
        QStringList numeros;
    };
    // The last case combines filters that each match something but not together: the maize sale of
    // 200 was paid in cash, and the one on current account belongs to 1500.
    const std::vector<Caso> casos = {
        {0, 0, 0, 0, {"11", "10", "12"}},       // sin filtros: contado primero
        {soja, 0, 0, 0, {"10"}},
        {0, 1, 0, 0, {"10", "12"}},             // cuenta corriente
        {0, 2, 0, 0, {"11"}},                   // contado
        {0, 0, 1000, 2000, {"12"}},             // rango de cuentas
        {maiz, 1, 100, 300, {}},
    };
    for (const Caso& c : casos) {
        // The old guard is destroyed before the new one is built. A plain assignment would build
        // the new one first and run the old destructor afterwards. Each case thus starts without
        // requests, which the empty case relies on.
        reportes.reset();
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        dialogos().Limpiar();
        clsVentas().GetVentasCereal(QDate(2024, 3, 1), QDate(2024, 3, 8), c.articulo, c.condicion, c.desde, c.hasta);
        EXPECT_EQ(FilasReporte({"NroComprobante"}), c.numeros) << c.articulo << " " << c.condicion << " " << c.desde;
        // Without rows no report is requested, only the notice appears. With rows, report 25
        // receives the final day as it was asked for.
        if (c.numeros.isEmpty()) {
            EXPECT_EQ(dialogos().Textos(), QStringList({"No hay registros para mostrar"}));
        } else {
            EXPECT_EQ((*reportes)->Pedidos.back().Numero, 25);
            EXPECT_EQ((*reportes)->Pedidos.back().Valor("FLdfin")->toDate(), QDate(2024, 3, 8));
        }
    }
    // Totals are grouped by condition and article, so the two maize sales stay apart: 2000 at 150
    // gives 300000 in cash, 500 at 160 gives 80000 on account.
    EXPECT_EQ(FilasTexto(clsVentas().GetVentasCerealTotales(QDate(2024, 3, 1), QDate(2024, 3, 8), 0, 0, 0, 0),
                         {"CtaCte", "Articulo", "Cantidad:N", "MontoGravado:N"}),
              QStringList({"CUENTA CORRIENTE|SOJA|1000.00|300000.00", "CONTADO|MAIZ|2000.00|300000.00", "CUENTA CORRIENTE|MAIZ|500.00|80000.00"}));
}

TEST_P(ListadosVentas, ElDiaTerminaALas235959EnLosRenglonesYALas2359EnLosTotales) {
    // 23:59:30 falls between the two closing times: before 23:59:59, so the detail includes it,
    // and after 23:59:00, so the totals do not. Making both closings equal would break one of the
    // two checks.
    Venta(1, socio, true, Dia(8, 23, 59, 30), 20, soja, 10, 100);
    clsVentas().GetVentasCereal(QDate(2024, 3, 8), QDate(2024, 3, 8), 0, 0, 0, 0);
    EXPECT_EQ(FilasReporte({"NroComprobante"}), QStringList({"20"}));
    EXPECT_EQ(clsVentas().GetVentasCerealTotales(QDate(2024, 3, 8), QDate(2024, 3, 8), 0, 0, 0, 0).RecordCount(), 0);
}

TEST_P(ListadosVentas, ElResumenDelDiaRestaLaNotaDeCreditoYApartaLaProvisionInterna) {
    Venta(1, socio, false, Dia(7, 9), 30, gasoil, 40, 1000);
    Venta(3, socio, false, Dia(7, 11), 31, gasoil, 5, 1000);
    // A sale without a customer: the listing shows the name stored in it, "OCASIONAL", without the
    // number that precedes a registered one, as in "200-LA ESPIGA SA".
    Venta(1, 0, true, Dia(7, 12), 32, 6464, 0, 0, false, "OCASIONAL");
    // Stored as not on account, yet type 99 decides its group: it is listed under PROVISION
    // INTERNA and not under CONTADO.
    Venta(99, 0, false, Dia(7, 13), 33, gasoil, 10, 900, false, "TALLER");
    Venta(1, socio, false, Dia(8, 9), 34, gasoil, 1, 1000);   // otro día
    // With false the internal provision is listed and report 92 is used; with true it is left out
    // and the report is 91.
    clsVentas().GetResumenVentas(QDate(2024, 3, 7), false);
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 92);
    // The credit note is stored as a positive 5000 and turned negative by the listing, so the cash
    // group adds up to 35000.
    EXPECT_EQ(FilasReporte({"Contado", "nrocomprobante", "Cliente", "montocliente:N"}),
              QStringList({"CONTADO|A5-30|200-LA ESPIGA SA|40000.00", "CONTADO|A5-31|200-LA ESPIGA SA|-5000.00",
                           "CUENTA CORRIENTE|A5-32|OCASIONAL|0.00", "PROVISION INTERNA|I5-33|TALLER|9000.00"}));

    clsVentas().GetResumenVentas(QDate(2024, 3, 7), true);
    EXPECT_EQ((*reportes)->Pedidos.back().Numero, 91);
    EXPECT_EQ(FilasReporte({"Contado"}), QStringList({"CONTADO", "CONTADO", "CUENTA CORRIENTE"}));

    clsVentas().GetResumenVentas(QDate(2024, 3, 20), false);   // sin comprobantes también se muestra
    // Three requests: the empty day counts too, unlike the grain listing, which gives a notice
    // instead.
    ASSERT_EQ((*reportes)->Pedidos.size(), 3u);
    EXPECT_EQ((*reportes)->Pedidos.back().Numero, 92);
    // Left for the end because Texto replaces the recorder. Index 0 is the first request, the one
    // of the 7th with the provision included.
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/92.txt"));
}

TEST_P(ListadosVentas, LosSuspendidosNoSalenEnElRankingNiEnLaHistoriaNiEnElListadoPorFecha) {
    Venta(1, socio, false, Dia(4), 40, soja, 10, 100);
    Venta(1, socio, false, Dia(4, 12), 41, maiz, 50, 100, true);   // suspendido
    Venta(1, socio, false, Dia(5), 42, maiz, 5, 100);
    // If the suspended sale counted, maize would add up to 55 and pass soy. The 18:00 in the
    // argument does not cut anything: the sale of that day at 10:00 and the one of the next day
    // are both in.
    EXPECT_EQ(FilasTexto(clsVentas().GetRanquin(Dia(4, 18)), {"Articulo", "Cantidad:N", "Importe:N"}),
              QStringList({"SOJA|10.00|1000.00", "MAIZ|5.00|500.00"}));
    EXPECT_EQ(FilasTexto(clsVentas().GetSeguimiento(socio), {"Articulo"}), QStringList({"MAIZ", "SOJA"}));
    // Las dos fechas iguales llegan al día siguiente: el del 4 y el del 5 a las 00:00 no, el 5 a las 10 tampoco.
    EXPECT_EQ(FilasTexto(clsVentas().GetVentasPorFecha(QDate(2024, 3, 4), QDate(2024, 3, 4), true), {"NroComprobante"}), QStringList({"40"}));
    EXPECT_EQ(FilasTexto(clsVentas().GetVentasRegistros(QDate(2024, 3, 1), QDate(2024, 3, 9), socio, 1), {"Nro", "Cliente"}),
              QStringList({"0005  40|LA ESPIGA SA", "0005  42|LA ESPIGA SA"}));
}

TEST_P(ListadosVentas, LasFacturasPendientesDeCobroConLaDevolucionEnNegativo) {
    basConexiones::EjecutarDirecto("INSERT INTO ComprobantesTipos (ComprobanteTipoId, Nombre) VALUES (2, 'DEVOLUCION')");
    basConexiones::EjecutarDirecto("INSERT INTO Cuentas (CuentaId, Nombre) VALUES (5, 'FLETES')");
    // Marks a sale as pending by its id, since Venta stores it as not pending.
    const auto pendiente = [&](qint64 id) { basConexiones::EjecutarDirecto("UPDATE Ventas SET PendienteCobro = 1 WHERE VentaId = ?", {id}); };
    // Adds further rows to an existing sale. The number must not repeat the 1 that Venta already
    // used, and it is also the key by which VentasRenglonesNombre finds the row's text.
    const auto renglon = [&](qint64 venta, int numero, qint64 articulo, int cantidad, int monto) {
        crearFila("VentasRenglones", "VentaRenglonId",
                  {{"VentaId", venta}, {"Numero", numero}, {"ArticuloId", articulo}, {"Cantidad", cantidad}, {"MontoFinal", monto}});
    };
    // La 61 en cuenta corriente: un artículo, un renglón que nombra una cuenta y uno con solo su texto.
    const qint64 factura = Venta(1, socio, true, Dia(4), 61, soja, 10, 100);
    // The header is raised from the 1000 that Venta computed to 1210, the sum of the rows of 1000,
    // 210 and 0.
    basConexiones::EjecutarDirecto("UPDATE Ventas SET MontoCliente = 1210 WHERE VentaId = ?", {factura});
    basConexiones::EjecutarDirecto("UPDATE VentasRenglones SET MontoFinal = 1000 WHERE VentaId = ?", {factura});
    renglon(factura, 2, 0, 1, 210);
    renglon(factura, 3, 0, 1, 0);
    // Row 2 names account 5, so the listing shows that account's name, FLETES, and not its own
    // text. Row 3 has account 0 and shows its text, GASTOS VARIOS.
    basConexiones::EjecutarDirecto("INSERT INTO VentasRenglonesNombre (VentaId, VentaRenglonNumero, Nombre, CuentaId) VALUES (?, 2, 'FLETE A PLANTA', 5), "
                                   "(?, 3, 'GASTOS VARIOS', 0)",
                                   {factura, factura});
    pendiente(factura);
    // La devolución 60 de contado resta.
    const qint64 devolucion = Venta(2, socio, false, Dia(5), 60, maiz, 5, 100);
    basConexiones::EjecutarDirecto("UPDATE VentasRenglones SET MontoFinal = 500 WHERE VentaId = ?", {devolucion});
    pendiente(devolucion);
    Venta(1, socio, true, Dia(5), 62, soja, 1, 100);                       // cobrada
    pendiente(Venta(1, socio, true, Dia(5), 63, soja, 1, 100, true));     // suspendida
    // Importe belongs to the document and is repeated on each of its rows: adding the column would
    // count the 1210 of invoice 61 three times. The CC after the number marks a sale on current
    // account.
    EXPECT_EQ(FilasTexto(clsVentas().GetFacturasPendientes(), {"Comprobante", "ComprobanteTipoId", "Importe:N", "Articulo", "Cantidad:N", "MontoFinal:N"}),
              (QStringList{"DEVOLUCION 0005  60 |2|-500.00|MAIZ|5.00|500.00", "FACTURA 0005  61 CC|1|1210.00|SOJA|10.00|1000.00",
                           "FACTURA 0005  61 CC|1|1210.00|FLETES|1.00|210.00", "FACTURA 0005  61 CC|1|1210.00|GASTOS VARIOS|1.00|0.00"}));
}

TEST_P(ListadosVentas, ComprasYVentasDeUnArticuloOElAvisoSinRegistros) {
    Venta(1, socio, false, Dia(4), 50, soja, 10, 100);
    Venta(3, socio, false, Dia(6, 0), 51, soja, 2, 100);    // el comienzo del día siguiente al último cuenta en las ventas
    Venta(1, socio, false, Dia(6, 18), 52, soja, 7, 100);   // más tarde, no
    // The supplier is an ordinary customer record, tercero, and its name goes in the same column
    // as the buyers'. Letter, prefix and number are listed as "A3-77".
    const qint64 compra = crearFila("Compras", "CompraId",
                                    {{"TipoComprobanteId", 1}, {"Letra", "A"}, {"Prefijo", 3}, {"Nro", 77}, {"ProveedorId", tercero}, {"FComprobante", Dia(5, 0)}});
    crearFila("ComprasDetalle", "CompraDetalleId", {{"CompraId", compra}, {"ArticuloId", soja}, {"Cantidad", 30}, {"PrecioCompra", 80}});
    // The period ends on the 5th, yet number 51, at 00:00 on the 6th, is included and 52, at
    // 18:00, is not.
    clsVentas().GetResumenCompraVentas(QDate(2024, 3, 1), QDate(2024, 3, 5), soja);
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 94);
    // Purchases and sales share one list in date order, each with zeros in the other's columns: 30
    // at 80 gives 2400 bought. The credit note lowers both quantity and amount, -2 and -200.
    EXPECT_EQ(FilasReporte({"nrocomprobante", "Cliente", "Compras:N", "Ventas:N", "ImpCompra:N", "ImpVenta:N"}),
              QStringList({"A5-50|LA ESPIGA SA|0.00|10.00|0.00|1000.00", "A3-77|AGRO NORTE SRL|30.00|0.00|2400.00|0.00",
                           "A5-51|LA ESPIGA SA|0.00|-2.00|0.00|-200.00"}));
    // A reversed period matches nothing, so the number of requests stays at 1 and the only notice
    // is that of this second call.
    clsVentas().GetResumenCompraVentas(QDate(2024, 3, 5), QDate(2024, 3, 1), soja);   // período al revés
    EXPECT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ(dialogos().Textos(), QStringList({"No hay registros para mostrar"}));
}

TEST_P(ListadosVentas, LasVentasPorCompradorSinLasDeOtrasLineas) {
    Venta(1, socio, true, Dia(4), 60, soja, 10, 100);
    Venta(3, socio, true, Dia(5), 61, soja, 2, 100);
    Venta(1, tercero, true, Dia(5), 62, maiz, 5, 100);
    const qint64 lubricante = Articulo("30", "LUBRICANTE", 0);
    // Sets the line of each stored article, not only the new one: 010 for the lubricant and 000
    // for the others. Sale 63 is left out by this line.
    basConexiones::EjecutarDirecto("UPDATE Articulos SET articulolineaid = CASE WHEN ArticuloId = ? THEN '010' ELSE '000' END", {lubricante});
    Venta(1, tercero, true, Dia(5), 63, lubricante, 1, 100);
    clsVentas().GetVentasCerealRetornos(QDate(2024, 3, 1), QDate(2024, 3, 5));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 29);
    // One row per buyer, with invoices, credit notes and their difference: 1000 - 200 = 800. The
    // 500 of customer 1500 is the maize alone; with the lubricant it would be 600.
    EXPECT_EQ(FilasReporte({"TIPO", "NroCtaCte", "TFac:N", "TNC:N", "TG:N"}),
              QStringList({"ASOCIADO|200|1000.00|200.00|800.00", "NO ASOCIADO|1500|500.00|0.00|500.00"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/29.txt"));
}

// Supplies the parameters for the TEST_P bodies above. It sits inside the unnamed namespace, like
// the fixture it refers to.
ERP_INSTANCIAR_MOTORES(ListadosVentas);

} // namespace
