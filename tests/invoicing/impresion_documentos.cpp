// Los demás documentos de un comprobante guardado: el pedido con su estado y su planilla, la guía de
// carga, el formulario de inscripción del vehículo, el líquido producto, el trasvase, las facturas por
// origen y los cupones de turismo.
#include "impresion_prueba.h"
#include "LibroXlsxPrueba.h"
#include "core/base/Dialogos.h"
#include <QDir>

using namespace basConexiones;

namespace {

// Tests for the remaining documents of a stored voucher. Each test stores vouchers with the
// builders, runs one print method inside UnPedido or Pedidos, and checks the captured report
// request: its number, copies, label values and rows.
class ImpresionDocumentos : public PruebaImpresion {
protected:
    // Imprimir_Turismo leaves its results in these three globals, which outlive the test. They are
    // emptied here so that the next test, or the next database engine, cannot pass on values left
    // by this one.
    void TearDown() override {
        Globales::CantidadCuotas = QVariant();
        Globales::SaldoCuotas = QVariant();
        Globales::PrimerCupon = QVariant();
        PruebaImpresion::TearDown();
    }
};

TEST_P(ImpresionDocumentos, ElPedidoDiceSuEstadoYEscribeSuPlanilla) {
    struct Caso {
        qint64 numero;
        int controlado, facturado;
        const char* estado;
    };
    // The controlled flag is looked at first: voucher 3 is invoiced but not controlled, and it
    // must still say NO CONTROLADO. The invoiced flag only decides between FACTURADO and
    // CONTROLADO once the voucher is controlled.
    const Caso casos[] = {{1, 1, 1, "FACTURADO"}, {2, 1, 0, "CONTROLADO"}, {3, 0, 1, "NO CONTROLADO"}};
    for (const Caso& c : casos)
        crearComprobanteVenta(Factura(c.numero, "PD").cabecera("contro_c", c.controlado).cabecera("facturado_c", c.facturado)
                                  .totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    Opciones::Activar(QStringLiteral("CopiasPedido"), {{QString(), QStringLiteral("2")}});
    for (const Caso& c : casos) {
        const PedidoReporte p = UnPedido([&] { clsFacturador().Imprimir_PedidosFac("PD", "A", 1, qint32(c.numero), QString()); });
        EXPECT_EQ(p.Numero, 505);
        EXPECT_EQ(p.Copias, 2);
        EXPECT_EQ(Campo(p, "LblEstado_505"), c.estado) << c.numero;
    }

    // La planilla: las observaciones de los renglones 1 a 3 en las filas 6 a 8.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET Observacion = ? WHERE Codigo = ?"), {QStringLiteral(" ENTREGAR EN GALPON "), 10});
    // Article 11 gets no observation on purpose, so the second line of the order has nothing to
    // write. Article 10 has blanks around its text, and the check on ">ENTREGAR EN GALPON<" proves
    // that they are trimmed.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET Observacion = ? WHERE Codigo = ?"), {QStringLiteral("FRAGIL"), 12});
    crearComprobanteVenta(Factura(123, "PD").totales("1300", "273", "1573")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "200", "200", "42", "242"))
                              .renglon(Renglon(3, 12, "1", "100", "100", "21", "121")));
    const QString pedidos = carpeta() + QStringLiteral("/pedidos");
    FijarInstalacion(QStringLiteral("CarpetaPedidos"), pedidos);
    const QString libro = pedidos + QStringLiteral("/Pedido PD - A - 1 - 123.xlsx");
    // La opción de la planilla se enciende en la instalación con cualquiera de sus dos nombres.
    for (const char* nombre : {"PedidoExcel", "PedidoPlanilla"}) {
        SCOPED_TRACE(nombre);
        // Without this removal the second pass could read the book written by the first one and
        // pass even if its own option name did nothing.
        QFile::remove(libro);
        // The table is emptied on each pass so that one option name is present at a time;
        // otherwise PedidoExcel would still be there when PedidoPlanilla is tried.
        EjecutarDirecto(QStringLiteral("DELETE FROM OpcionesInstalacion"));
        EjecutarDirecto(QStringLiteral("INSERT INTO OpcionesInstalacion (Nombre, Clave) VALUES (?, '')"), {QString::fromLatin1(nombre)});
        // The row was inserted with plain SQL, so the options have to be loaded again before the
        // print can see it.
        Opciones::Cargar();
        EXPECT_EQ(Pedidos([&] { clsFacturador().Imprimir_PedidosFac("PD", "A", 1, 123, QString()); }).size(), 1u);
        // An xlsx is a zip of XML parts. The sheet is read as raw XML, which is why the checks
        // look for cell references such as r="A6" and for text held between > and <.
        const QString hoja = QString::fromUtf8(ParteLibroXlsx(libro, QStringLiteral("xl/worksheets/sheet1.xml")));
        for (const char* texto : {"Pedido: PD - A - 1 - 123", "Fecha: 01/03/2026", "Pedido: 101 - PEREZ JUAN", "r=\"A6\"", ">ENTREGAR EN GALPON<",
                                  "r=\"A8\"", ">FRAGIL<"})
            EXPECT_TRUE(hoja.contains(QString::fromUtf8(texto))) << texto << "\n" << hoja.toStdString();
        EXPECT_FALSE(hoja.contains(QStringLiteral("r=\"A7\""))) << "el renglón sin observación no escribe celda";
    }

    // Un libro que no se puede escribir: el aviso, y el pedido ya salió.
    FijarInstalacion(QStringLiteral("CarpetaPedidos"), libro);   // una carpeta que es un archivo
    dialogos().Limpiar();
    // This step relies on the book left by the last pass of the loop: the folder option now names
    // that file, so nothing can be created below it. The report must still be requested once, with
    // the failure told only as a message.
    EXPECT_EQ(Pedidos([&] { clsFacturador().Imprimir_PedidosFac("PD", "A", 1, 123, QString()); }).size(), 1u);
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("No se pudo guardar el archivo Pedido PD - A - 1 - 123.xlsx")});
}

TEST_P(ImpresionDocumentos, LaGuiaDeCargaElFormularioDelVehiculoYElLiquidoProducto) {
    const qint64 ferreteria = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral("FERRETERIA")}});
    const qint64 bulones = crearFila(QStringLiteral("LineaArt"), QStringLiteral("LineaArtid"), {{"Nombre", QStringLiteral("BULONES")}});
    // Weight 2 by the 3 units sold on the voucher gives the 6.00 expected in pesaje. The other two
    // articles get no weight here and come out as 0.00.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ?, lineaartid = ?, Peso = 2 WHERE Codigo = 10"), {ferreteria, bulones});
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ?, lineaartid = NULL WHERE Codigo IN (11, 12)"), {ferreteria});
    // The lines are stored as articles 12, 10, 11, but the guide lists TORNILLO (10) first,
    // because BULONES comes before SIN LINEA. The rows therefore follow the grouping and not the
    // line numbers.
    crearComprobanteVenta(Factura(123).totales("1300", "273", "1573")
                              .renglon(Renglon(1, 12, "1", "100", "100", "21", "121"))
                              .renglon(Renglon(2, 10, "3", "500", "1000", "210", "1210"))
                              .renglon(Renglon(3, 11, "1", "200", "200", "42", "242")));
    const PedidoReporte guia = UnPedido([&] { clsFacturador().Imprimir_GuiaCarga("FC", "A", 1, 123); });
    EXPECT_EQ(guia.Numero, 416);
    EXPECT_EQ(FilasTexto(guia.Filas, {"nomsec", "nomlin", "nombre_art", "pesaje:N"}),
              (QStringList{"FERRETERIA|BULONES|TORNILLO|6.00", "FERRETERIA|SIN LINEA|ARANDELA|0.00", "FERRETERIA|SIN LINEA|TUERCA|0.00"}));

    // El formulario 012: la sección 2 de la parte y el documento 89 marcan y2_452 y x2_452, nada más.
    EjecutarDirecto(QStringLiteral("INSERT INTO AFIPDocumentos (AFIPDocumentoId, Nombre) SELECT 89, 'LE' WHERE NOT EXISTS "
                                   "(SELECT 1 FROM AFIPDocumentos WHERE AFIPDocumentoId = 89)"));
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET SeccionId = 2, AFIPDocumentoId = 89 WHERE ClienteId = ?"), {perez});
    const auto formulario = Pedidos([&] { clsFacturador().Imprimir012("FC", "A", 1, 123, "01/03/2026"); });
    // One call asks for two reports, 451 and 452. The size is asserted, not just expected, because
    // the lines below index both elements.
    ASSERT_EQ(formulario.size(), 2u);
    EXPECT_EQ(formulario[0].Numero, 451);
    EXPECT_EQ(formulario[1].Numero, 452);
    // All the values ending in _452 are gathered instead of looking up the two wanted ones, so
    // that an extra mark would also fail. The comparison also fixes their order, y2 before x2.
    QStringList marcas;
    for (const auto& [nombre, valor] : formulario[1].Valores)
        if (nombre.endsWith(QLatin1String("_452"))) marcas << nombre + QLatin1Char('=') + valor.toString();
    EXPECT_EQ(marcas, (QStringList{"y2_452=X", "x2_452=X"}));
    EXPECT_EQ(FilasTexto(formulario[0].Filas, {"dia", "mes", "ano"}).first(), "01|03|26");

    // El líquido producto: la letra A con Iva 0 tiene presiv neto; la B, el total del renglón.
    crearComprobanteVenta(Factura(7, "LP").totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    // Same amounts as voucher 7 with only the letter changed, so the difference in presiv (1000.00
    // net against 1210.00 total) can come from nothing else.
    crearComprobanteVenta(Factura(8, "LP", "B").totales("1000", "210", "1210").renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    Opciones::Activar(QStringLiteral("CopiasLiquidoProducto"), {{QString(), QStringLiteral("3")}});
    for (const auto& [letra, numero, presiv] : std::vector<std::tuple<const char*, int, const char*>>{{"A", 7, "1000.00"}, {"B", 8, "1210.00"}}) {
        // The letter and number are copied through init-captures because C++17 does not let a
        // lambda capture structured bindings directly.
        const PedidoReporte p = UnPedido([&, l = letra, n = numero] {
            clsFacturador().Imprimir_LiquidoProducto("LP", QString::fromLatin1(l), 1, n, "01/03/2026", Importe(1), 0, 0, true);
        });
        EXPECT_EQ(p.Numero, 582);
        EXPECT_EQ(p.Copias, 3);
        EXPECT_EQ(FilasTexto(p.Filas, {"presiv:N", "tipooo1_c"}).first(), QString::fromLatin1(presiv) + "|Factura Líquido Producto");
        EXPECT_TRUE(Campo(p, "LblImporteLetra_582").startsWith("Son : "));
    }
    // La factura de tipo LP llega al líquido producto desde la impresión del comprobante.
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("LP", "A", 1, 7, "01/03/2026", 0); }).Numero, 582);
}

TEST_P(ImpresionDocumentos, ElTrasvaseLasFacturasPorOrigenYLosCuponesDeTurismo) {
    // Trasvase: por renglón, la salida antes que la entrada.
    for (const char* tipo : {"XE", "XS"}) {
        ComprobanteVentaPrueba c = ComprobanteVentaPrueba(QString::fromLatin1(tipo), "X", 1, 40).cliente(perez).cabecera("seccio_c", 10)
                                       .totales("0", "0", "0");
        for (int i = 1; i <= 3; ++i) c.renglon(Renglon(i, i == 2 ? 12 : 10, "1", "0", "0", "0", "0"));
        crearComprobanteVenta(c);
    }
    const PedidoReporte trasvase = UnPedido([&] { clsFacturador().Imprimir_Trasvase(40); });
    EXPECT_EQ(trasvase.Numero, 425);
    EXPECT_EQ(FilasTexto(trasvase.Filas, {"subnum_d", "txt"}), (QStringList{"1|Sale", "1|Entra", "2|Sale", "2|Entra", "3|Sale", "3|Entra"}));

    // Facturas por origen: sin filtro, todos los orígenes; con uno, solo ese; sin facturas, el aviso.
    EjecutarDirecto(QStringLiteral("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (3, 'Cordoba', '03')"));
    crearComprobanteVenta(Factura(1).cabecera("codemp_c", 13).totales("100", "21", "121").renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
    // Origin 3 is the province inserted above, and it is stored as the second invoice. It is
    // nevertheless listed first, since Cordoba sorts before Santa Fe.
    crearComprobanteVenta(Factura(2).cabecera("codemp_c", 3).totales("100", "21", "121").renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
    const QDate d(2026, 3, 1);
    // A filter made only of blanks must behave as no filter. The filtered call further down passes
    // the name of the origin, not its code.
    const PedidoReporte todos = UnPedido([&] { clsFacturador().Imprimir_Origen(d, d, QStringLiteral("  ")); });
    EXPECT_EQ(todos.Numero, 522);
    EXPECT_EQ(FilasTexto(todos.Filas, {"nomorigen", "factura"}), (QStringList{"Cordoba|FC-A-1-2", "Santa Fe|FC-A-1-1"}));
    EXPECT_EQ(Campo(todos, "Ldesde"), "01/03/2026");
    EXPECT_EQ(FilasTexto(UnPedido([&] { clsFacturador().Imprimir_Origen(d, d, QStringLiteral("Santa Fe")); }).Filas, {"factura"}),
              QStringList{"FC-A-1-1"});
    dialogos().Limpiar();
    // The range runs from 2 to 6 March, just after the date of both invoices, so the query finds
    // nothing and only the message appears.
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Origen(d.addDays(1), d.addDays(5), QString()); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});

    // Turismo: cuotas numeradas ...01 a ...06: el primer cupón 01, la cantidad 06 y el total del plan.
    crearComprobanteVenta(Factura(300).cabecera("tipcom_c", 21).totales("600", "0", "600")
                              .renglon(Renglon(1, 10, "1", "600", "600", "0", "600").columna("articuloid", tornillo)));
    // Six instalments of 100 with numbers 3001 to 3006. The last two digits give the first coupon
    // 01 and the count 06, and 6 x 100 is the 600 expected in SaldoCuotas.
    for (int i = 1; i <= 6; ++i)
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(21).asiento(30000300).fecha(d).vence(d.addMonths(i)).importe(100)
                               .columna("Nro", 3000 + i).columna("Prefijo", 1).columna("Cuota", i));
    const PedidoReporte cupones = UnPedido([&] { clsFacturador().Imprimir_Turismo("FC", "A", 1, 300, "01/03/2026", 21); });
    EXPECT_EQ(cupones.Numero, 560);
    EXPECT_EQ(cupones.Filas.RecordCount(), 6);
    // These results are read from the globals and not from the request. They are compared as text
    // because the leading zero is part of the value.
    EXPECT_EQ(Globales::PrimerCupon.toString(), "01");
    EXPECT_EQ(Globales::CantidadCuotas.toString(), "06");
    EXPECT_EQ(Importe::Desde(Globales::SaldoCuotas), Importe(600));
    dialogos().Limpiar();
    // Voucher 301 was never stored. This method answers with its own wording, "No existen datos",
    // and not with the text of SinDatos().
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Turismo("FC", "A", 1, 301, "01/03/2026", 21); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("No existen datos")});

    // Los renglones para la liquidación de una parte, sin imprimir.
    Recordset r = clsFacturador().Imprimir_Detalle_Clientes_Liquidacion("FC", "A", 1, 300);
    EXPECT_EQ(FilasTexto(r, {"nomart", "cantid_d:N", "precio:N"}), QStringList{"TORNILLO|1.00|600.00"});
}

} // namespace

// A TEST_P body does not run until its fixture is instantiated; this line does it for the database
// engines.
ERP_INSTANCIAR_MOTORES(ImpresionDocumentos);
