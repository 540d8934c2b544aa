// La carga de los camiones de reparto: el resumen por artículo (4201) y las hojas de las planillas por
// reparto, vendedor y comprobante (4201, 4210, 423 y 424), sobre dos repartos, un cliente sin reparto,
// una nota de crédito y un artículo sin tamaño de bulto.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

// Checks the load sheets that clsFacturador prepares for the delivery trucks, against figures
// worked out by hand from one small set of vouchers. SetUp writes that set before each test; a
// GrabadorReportes::Guardia then collects the report requests, and the tests read their titles,
// rows and label values by position. Requests made under one guard pile up across calls, so a call
// that adds or drops a sheet moves the indexes after it. The quantities are chosen so that a
// voucher wrongly taken in or left out changes a total.
class CargaCamion : public PruebaConBase {
protected:
    // The base SetUp goes first because the inserts need its database. The routes are found again
    // by Codigo and their SeccionId is read back, since the expected labels are built from the
    // real id.
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("INSERT INTO Secciones (Nombre, Codigo, estado) VALUES ('NORTE', 1, 'A'), ('SUR', 2, 'A'), ('VIEJO', 3, 'B')");
        norte = ValorConsulta("SELECT SeccionId FROM Secciones WHERE Codigo = 1").toLongLong();
        sur = ValorConsulta("SELECT SeccionId FROM Secciones WHERE Codigo = 2").toLongLong();
        gomez = crearCliente(ClientePrueba("GOMEZ").nro(11).columna("SeccionId", norte));
        paz = crearCliente(ClientePrueba("PAZ").nro(12).columna("SeccionId", norte).columna("NombreFantasia", "ALMACEN PAZ"));
        ruiz = crearCliente(ClientePrueba("RUIZ").nro(13).columna("SeccionId", sur));
        // Without a SeccionId this client belongs to no route: the sheets split by route warn
        // about it, while a selection that is not split still counts its unit of HUEVOS (5 + 1 =
        // 6).
        sinRuta = crearCliente(ClientePrueba("SIN RUTA").nro(14));
        lopez = crearVendedor("LOPEZ");
        diaz = crearVendedor("DIAZ");
        EjecutarDirecto("UPDATE Vendedores SET Codigo = 1 WHERE Vendedorid = ?", {lopez});
        EjecutarDirecto("UPDATE Vendedores SET Codigo = 2 WHERE Vendedorid = ?", {diaz});
        // The flags decide the sheet in the split by route: cereal = 1 sends POLLO to CONGELADOS,
        // artvence = 1 sends HARINA to SECOS, and HUEVOS, with neither, falls into NO CONGELADOS.
        // TomaPesaje = SI also brings POLLO into sheet 424.
        crearArticulo(ArticuloPrueba(10, "POLLO").columna("cereal", 1).columna("CantBulto", 6).columna("Peso", 2).columna("TomaPesaje", "SI"));
        crearArticulo(ArticuloPrueba(20, "HARINA").columna("artvence", 1).columna("CantBulto", 10).columna("Peso", 1));
        crearArticulo(ArticuloPrueba(30, "HUEVOS").columna("CantBulto", 0));   // sin bulto: no detiene nada
        // Each line gives article, units, kilos and discount. The 24.5 kilos differ on purpose
        // from 12 units x Peso 2 = 24, so a sheet that adds the weighed kilos can be told from one
        // that multiplies by Peso.
        comprobante("FC", "A", 1, 1, gomez, lopez, 7, 1000, {{10, 12, 24.5, 0}, {30, 5, 9, 0}});
        comprobante("NC", "A", 1, 1, gomez, lopez, 7, 100, {{10, 2, 4, 0}});
        comprobante("FC", "B", 2, 1, paz, diaz, 7, 500, {{20, 20, 20, 0}});
        // The discount of -100 is what makes the POLLO line count as delivered at 100 %; it is the
        // only such line in the set.
        comprobante("FC", "A", 1, 2, ruiz, diaz, 7, 250, {{20, 10, 10, 0}, {10, 1, 2, -100}});
        comprobante("FC", "A", 1, 3, sinRuta, lopez, 7, 40, {{30, 1, 1.8, 0}});
        comprobante("FC", "A", 1, 4, gomez, lopez, 8, 30, {{20, 3, 3, 0}});
        // State B must stay out of the sheets. With 100 units and a total of 9999, taking it in by
        // mistake would upset any sum it reached.
        comprobante("FC", "A", 1, 5, gomez, lopez, 7, 9999, {{10, 100, 200, 0}}, "B");
        comprobante("RS", "X", 20, 1, gomez, diaz, 7, 0, {{10, 6, 12, 0}});
    }
    struct Renglon {
        int articulo;
        double cantidad, kilos, descuento;
    };
    // Writes one voucher in CabFac, TotFac and DetFac with the same type, letter, point, number
    // and date, the columns the three tables have in common to tie it together. The date is fixed,
    // so the tests by date range depend on March 2026.
    void comprobante(const char* tipo, const char* letra, int punto, int numero, qint64 cliente, qint64 vendedor, int planilla, double total,
                     const std::vector<Renglon>& renglones, const char* estado = "A") {
        const QVariant fecha = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, codven_c, estado_c, PlanillaId_C, leyend_c) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
                        {tipo, letra, punto, numero, fecha, cliente, vendedor, estado, planilla});
        EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, totall_t) VALUES (?, ?, ?, ?, ?, ?)",
                        {tipo, letra, punto, numero, fecha, total});
        int sub = 0;
        for (const Renglon& r : renglones)
            EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, "
                            "canti2_d, dtorgo_d) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {tipo, letra, punto, numero, ++sub, fecha, cliente, r.articulo, r.cantidad, r.kilos, r.descuento});
    }
    // Gives a request a readable name: its title label if it has one of the two, otherwise the
    // report number. That is why 4210 and 424 appear as bare numbers in the expected lists.
    static QString Titulo(const PedidoReporte& p) {
        for (const char* n : {"lblTitle_4201", "lblTitle_423"})
            if (auto v = p.Valor(QString::fromLatin1(n))) return v->toString();
        return QString::number(p.Numero);
    }
    static QStringList Titulos(const GrabadorReportes& g) {
        QStringList t;
        for (const PedidoReporte& p : g.Pedidos) t << Titulo(p);
        return t;
    }
    qint64 norte = 0, sur = 0, gomez = 0, paz = 0, ruiz = 0, sinRuta = 0, lopez = 0, diaz = 0;
};

const QString Reparto = QStringLiteral("SALIDA DE PRODUCTOS POR REPARTO PARA EL CAMION - ");

// Mode 2 is the PREVENTA run. NORTE yields five sheets and SUR four, because RUIZ has no HUEVOS
// and an empty family sheet is not issued: 5 + 4 = 9.
TEST_P(CargaCamion, PlanillasPorRepartoEnLaPreventa) {
    GrabadorReportes::Guardia g;
    clsFacturador().GetResumenCamionPlanilla("7", "PLANILLA 7", 2);
    // El cliente sin reparto se avisa con su cuenta y la corrida sigue.
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Los siguientes clientes no tienen asignada una ruta, puede que su carga de camión esté "
                                                   "incompleta\n\n14 - SIN RUTA\n"));
    // Por reparto (el dado de baja no), las hojas de familia que tienen filas, comprobantes y pesaje.
    EXPECT_EQ(Titulos(*g), (QStringList{Reparto + "PRODUCTOS NO CONGELADOS (PREVENTA)", Reparto + "PRODUCTOS CONGELADOS (PREVENTA)",
                                        Reparto + "PRODUCTOS SECOS (PREVENTA)", "4210", "424", Reparto + "PRODUCTOS CONGELADOS (PREVENTA)",
                                        Reparto + "PRODUCTOS SECOS (PREVENTA)", "4210", "424"}));
    const auto& p = g->Pedidos;
    // Stops the test here if a sheet is missing, since the lines below index the list directly.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].Valor("lblreparto_4201")->toString(), "Reparto: " + QString::number(norte));
    EXPECT_EQ(p[0].Valor("fldZona_4201")->toString(), "PLANILLA 7");
    // La nota de crédito baja cantidad y kilos; los huevos sin bulto salen sin bultos.
    EXPECT_EQ(FilasTexto(p[0].Filas, {"Articulo", "Cantidad:N", "bultos:N", "Kilos:N"}), QStringList{"HUEVOS|5.00||9.00"});
    // Units are 12 - 2 = 10 and kilos 24.5 - 4 = 20.5. Packages are 10 / 6 = 1.67, shown rounded
    // to one decimal as 1.70.
    EXPECT_EQ(FilasTexto(p[1].Filas, {"Articulo", "Cantidad:N", "bultos:N", "Kilos:N"}), QStringList{"POLLO|10.00|1.70|20.50"});
    EXPECT_EQ(FilasTexto(p[3].Filas, {"nomcli", "direntr", "tipooo_c", "cantidad:N", "kilos:N", "bultos:N", "importe:N"}),
              (QStringList{"GOMEZ||FC|17.00|33.50|2.80|1000.00", "GOMEZ||NC|-2.00|-4.00|-0.30|-100.00", "PAZ|ALMACEN PAZ|FC|20.00|20.00|2.00|500.00"}));
    // Dos facturas seguidas del mismo número cuentan una; la nota de crédito resta en sus totales.
    const auto celda = [&](int fila, int col) { return p[3].Valor(QStringLiteral("lbldato%1_%2_4210").arg(fila).arg(col)); };
    EXPECT_EQ(celda(1, 1)->toString(), "Facturas");
    // The columns are count, packages, kilos and amount, added from the rows above: 2.80 + 2.00 =
    // 4.80, 33.50 + 20.00 = 53.50 and 1000 + 500 = 1500.
    EXPECT_EQ(QStringList({celda(1, 2)->toString(), celda(1, 3)->toString(), celda(1, 4)->toString(), celda(1, 5)->toString()}),
              (QStringList{"1.00", "4.80", "53.50", "1500.00"}));
    EXPECT_EQ(QStringList({celda(2, 1)->toString(), celda(2, 2)->toString(), celda(2, 5)->toString()}),
              (QStringList{"Notas de Crédito", "1.00", "-100.00"}));
    EXPECT_EQ(celda(5, 1)->toString(), "Remito de Salida");
    // The row for delivery notes has its label but no figures, because the RS voucher of point 20
    // does not enter this run. The lambda returns the optional itself so that this absence can be
    // checked.
    EXPECT_FALSE(celda(5, 2).has_value());
    EXPECT_EQ(p[3].Valor("lblreparto_4210")->toString(), "Reparto: " + QString::number(norte) + " (PREVENTA)");
    // The weighing sheet lists the 12 units invoiced: the credit note's 2 are not taken off here,
    // and HUEVOS is left out for lack of TomaPesaje.
    EXPECT_EQ(FilasTexto(p[4].Filas, {"nomcli", "nomart", "cantidad:N", "kilos:N", "bultos:N"}), QStringList{"GOMEZ|POLLO|12.00|24.50|2.00"});
}

// Mode 1 takes just the RS voucher of point 20. Planilla "0" does not filter, as that voucher has
// planilla 7. It belongs to GOMEZ in NORTE and to seller DIAZ, hence one route sheet and one
// seller sheet before 4210 and 424.
TEST_P(CargaCamion, LosPollosSonLosRemitosDelPunto20ConSusHojasPorVendedor) {
    GrabadorReportes::Guardia g;
    clsFacturador().GetResumenCamionPlanilla("0", "TODAS", 1);
    EXPECT_EQ(Titulos(*g), (QStringList{Reparto + "PRODUCTOS CONGELADOS (POLLOS)",
                                        "SALIDA DE PRODUCTOS POR VENDEDOR PARA EL CAMION - VENDEDOR DIAZ - (POLLOS)", "4210", "424"}));
    ASSERT_EQ(g->Pedidos.size(), 4u);
    EXPECT_EQ(g->Pedidos[1].Valor("lblreparto_4201")->toString(), "Vendedor: DIAZ");
    EXPECT_EQ(FilasTexto(g->Pedidos[1].Filas, {"Articulo", "Cantidad:N", "NOMVEN"}), QStringList{"POLLO|6.00|DIAZ"});
    // SIN RUTA has no delivery note of point 20, so nobody in this run lacks a route and the
    // warning must not appear.
    EXPECT_FALSE(PantallaPrueba::Mostro(dialogos(), "Los siguientes clientes no tienen asignada una ruta, puede que su carga de camión esté "
                                                    "incompleta\n\n14 - SIN RUTA\n"));
}

// Here the selection is not split by route, so all clients share the sheets, and a 1 as third
// argument still takes the invoices. The two final flags on bring the chilled and frozen sheet and
// the two sheets at 100 %.
TEST_P(CargaCamion, PlanillasDeUnaSeleccionConCongeladosYEntregasAlCien) {
    GrabadorReportes::Guardia g;
    clsFacturador().GetResumenCamionPlanilla2("7", "PLANILLA 7", 1, 0, 0, true, true);
    EXPECT_EQ(Titulos(*g), (QStringList{Reparto + "PRODUCTOS COMUNES", Reparto + "PRODUCTOS FRIO/CONGELADOS", "SALIDA DE PRODUCTOS AL 100%",
                                        "SALIDA DE PRODUCTOS AL 100% DETALLADO", "4210", "424"}));
    const auto& p = g->Pedidos;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(FilasTexto(p[0].Filas, {"Articulo", "Cantidad:N", "bultos:N", "Kilos2:N"}), (QStringList{"HARINA|30.00|3.00|30.00", "HUEVOS|6.00||"}));
    // Units are 12 - 2 + 1 = 11. Kilos2 is units x Peso, 11 x 2 = 22, while Kilos adds what the
    // lines carry: 24.5 - 4 + 2 = 22.5.
    EXPECT_EQ(FilasTexto(p[1].Filas, {"Articulo", "Cantidad:N", "Kilos2:N", "Kilos:N"}), QStringList{"POLLO|11.00|22.00|22.50"});
    EXPECT_EQ(FilasTexto(p[3].Filas, {"nomcli", "comprobante", "Articulo", "Cantidad:N"}), QStringList{"RUIZ|FC-A-0001-00000002|POLLO|1.00"});
    // Four invoices and one credit note; the voucher in state B, the one of planilla 8 and the RS
    // one are out.
    EXPECT_EQ(p[4].Filas.RecordCount(), 5);
    const auto celda = [&](int fila, int col) { return p[4].Valor(QStringLiteral("lbldato%1_%2_4210").arg(fila).arg(col))->toString(); };
    // In this call column 2 holds units, 17 + 20 + 11 + 1 = 49, and column 6 the weight by Peso:
    // 24 + 20 + 12 = 56, with nothing for HUEVOS. The credit note gives -2 units and -2 x 2 = -4.
    EXPECT_EQ(QStringList({celda(1, 2), celda(1, 4), celda(1, 5), celda(1, 6), celda(2, 2), celda(2, 6)}),
              (QStringList{"49.00", "67.30", "1790.00", "56.00", "-2.00", "-4.00"}));
    EXPECT_EQ(FilasTexto(p[5].Filas, {"nomcli", "cantidad:N"}), (QStringList{"GOMEZ|12.00", "RUIZ|1.00"}));

    // Un vendedor y un reparto dados, todo junto y sin lo entregado al 100 %.
    clsFacturador().GetResumenCamionPlanilla2("7,8", "", 2, 0, qint16(norte), false, false);
    // The same guard is still recording, so the three new requests follow the six of the first
    // call.
    ASSERT_EQ(g->Pedidos.size(), 9u);
    EXPECT_EQ(Titulo(g->Pedidos[6]), Reparto + "TODOS LOS PRODUCTOS");
    // HARINA joins both planillas, 20 from 7 and 3 from 8. RUIZ is in the other route, so his 10
    // of HARINA and 1 of POLLO are missing.
    EXPECT_EQ(FilasTexto(g->Pedidos[6].Filas, {"Articulo", "Cantidad:N"}), (QStringList{"HARINA|23.00", "HUEVOS|5.00", "POLLO|10.00"}));
}

// This summary filters by date and route instead of planilla, so the invoice of planilla 8 counts
// too. The last argument true takes the invoices in; false limits the run to certain points of
// sale.
TEST_P(CargaCamion, ResumenPorArticuloSegunLasOpciones) {
    GrabadorReportes::Guardia g;
    clsFacturador().GetResumenCamionFC(QDate(2026, 3, 1), QDate(2026, 3, 31), "0", "TODOS", true);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 4201);
    EXPECT_EQ(g->Pedidos[0].Valor("flddesde22")->toString(), "01/03/2026");
    // Without the option, credit notes are ignored: POLLO is 12 + 1 = 13 and HARINA 20 + 10 + 3 =
    // 33. Kilos come from Peso, 13 x 2 = 26, so HUEVOS, with no Peso, shows 0.00.
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Articulo", "Cantidad:N", "Kilos:N"}),
              (QStringList{"HARINA|33.00|33.00", "HUEVOS|6.00|0.00", "POLLO|13.00|26.00"}));
    clsFacturador().GetResumenCamionFC(QDate(2026, 3, 1), QDate(2026, 3, 31), QString::number(norte), "NORTE", false);
    // The 6 units are those of the RS voucher of point 20; the invoices of NORTE are not in.
    EXPECT_EQ(FilasTexto(g->Pedidos[1].Filas, {"Articulo", "Cantidad:N"}), QStringList{"POLLO|6.00"});

    // With this option the credit note is taken off, 12 - 2 = 10 of POLLO. It is switched off
    // again afterwards so that it does not reach the calls that follow.
    Opciones::Activar(QStringLiteral("instCamionRestaNotasCredito"));
    clsFacturador().GetResumenCamionFC(QDate(2026, 3, 1), QDate(2026, 3, 31), QString::number(norte), "NORTE", true);
    EXPECT_EQ(FilasTexto(g->Pedidos[2].Filas, {"Articulo", "Cantidad:N", "Kilos:N"}),
              (QStringList{"HARINA|23.00|23.00", "HUEVOS|5.00|0.00", "POLLO|10.00|20.00"}));
    Opciones::Apagar(QStringLiteral("instCamionRestaNotasCredito"));

    // The option replaces the points of sale used when the last argument is false. With "2,8" the
    // voucher of point 20 drops out and the invoice of point 2 comes in.
    Opciones::Activar(QStringLiteral("instCamionPuntosVentaFijos"), {{QString(), QStringLiteral("2,8")}});
    clsFacturador().GetResumenCamionFC(QDate(2026, 3, 1), QDate(2026, 3, 31), "0", "TODOS", false);
    EXPECT_EQ(FilasTexto(g->Pedidos[3].Filas, {"Articulo", "Cantidad:N"}), QStringList{"HARINA|20.00"});
    Opciones::Apagar(QStringLiteral("instCamionPuntosVentaFijos"));

    // A range with no vouchers shows a message and issues no request, so the count stays at four.
    clsFacturador().GetResumenCamionFC(QDate(2027, 3, 1), QDate(2027, 3, 31), "0", "TODOS", true);
    EXPECT_EQ(g->Pedidos.size(), 4u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
    // The argument admits lists such as "7,8"; with a second statement inside, the call must end
    // in an error. The count that follows confirms that the eight vouchers of SetUp are still
    // there.
    EXPECT_NE(NumeroDeError([] { clsFacturador().GetResumenCamionPlanilla("7; DELETE FROM CabFac", "", 2); }), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac").toInt(), 8);
}

TEST_P(CargaCamion, TextoDeLosComprobantesDeLaCarga) {
    PedidoReporte p;
    {
        GrabadorReportes::Guardia g;   // el pedido grabado se exporta después, con el servidor real
        clsFacturador().GetResumenCamionPlanilla("7", "PLANILLA 7", 2);
        ASSERT_EQ(g->Pedidos.size(), 9u);
        // The request is copied out because the recorder ends with this block, and the export
        // below has to run without it.
        p = g->Pedidos[3];
    }
    auto campos = p.Valores;
    // The date and the route id change with the run and the database, so fixed values take their
    // place before comparing with the stored text. The binding is by reference: without it the
    // changes would be lost.
    for (auto& [n, v] : campos)
        if (n == QLatin1String("fecha_4210")) v = QStringLiteral("10/03/2026 18:30:00");
        else if (n == QLatin1String("lblreparto_4210")) v = QStringLiteral("Reparto: 1 (PREVENTA)");
    const QStringList texto = ExportadoTxt(carpeta(), 4210, p.Filas, campos);
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/invoicing/esperados/4210.txt")) << texto.join('\n').toStdString();
}

} // namespace

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
ERP_INSTANCIAR_MOTORES(CargaCamion);
