// La impresión de un comprobante de venta guardado: una consulta, los campos del diseño, el diseño por
// tipo, moneda, artículos generados e instalación, las copias, las cuotas y la sección de trabajo.
#include "impresion_prueba.h"
#include "PantallaPrueba.h"
#include "core/base/Dialogos.h"
#include "invoicing/basImpresionComprobantes.h"

using namespace basConexiones;
using PantallaPrueba::EntradaTemporal;

namespace {

// The design rows of the installation are global state, so the fixture takes them out during each
// test and the general rules decide the design. A test that wants such rows sets its own.
class ImpresionFacturas : public PruebaImpresion {
protected:
    // Las filas de diseño instaladas por el programa vuelven al terminar cada prueba.
    void SetUp() override {
        PruebaImpresion::SetUp();
        // The installed function has to be copied before the next line empties it; otherwise there
        // would be nothing to put back.
        instaladas = basImpresionComprobantes::FilasDeInstalacion();
        basImpresionComprobantes::SetFilasInstalacion({});
    }
    void TearDown() override {
        // Runs also when an ASSERT ends the test early, so a handler set by a test does not stay
        // for the next one.
        basImpresionComprobantes::SetFilasInstalacion(instaladas);
        PruebaImpresion::TearDown();
    }
    basImpresionComprobantes::FilasInstalacion instaladas;
    // Builds the expected amount in words with the program's own BuscarNumeros, so it checks the
    // prefix and which amount was passed, not the wording of the number. The prefix is read as
    // UTF-8 because of the accent in "dólares".
    static QString Letras(const char* prefijo, const char* importe) {
        return QString::fromUtf8(prefijo) + basGeneral::BuscarNumeros(Importe::DesdeTexto(QString::fromLatin1(importe)), QStringLiteral("pesos"));
    }
};

TEST_P(ImpresionFacturas, LaFacturaEnPesosLlevaSusCamposYSeVeUnaVezEnEl500) {
    crearComprobanteVenta(FacturaDosRenglones(123).cabecera("leyend_c", QStringLiteral("ENTREGA EN DEPOSITO")));
    // UnPedido is used where a single report is expected; Pedidos returns the list when there may
    // be none or several.
    const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); });
    EXPECT_EQ(p.Numero, 500);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Copias, 1);
    EXPECT_EQ(p.Emails, "perez@example.com");
    // "<sin campo>" means that the field was never set, which is different from a field set to an
    // empty text: "tipo" is present and empty, while "xnc" does not exist. Names ending in _500
    // carry the design number. The print time is a constant, so the test depends on a fixed clock.
    const std::vector<std::pair<const char*, QString>> campos{
        {"xd", "01"},
        {"xm", "03"},
        {"xa", "26"},
        {"lblnumero", "Control: 0001 - 00000123"},
        {"xfc", "X"},
        {"xnc", "<sin campo>"},
        {"tipo", ""},
        {"label100", "ENTREGA EN DEPOSITO"},
        {"LblImporteLetra_500", Letras("Son Pesos: ", "1452")},
        {"lblRazon_500", "COOPERATIVA DE PRUEBA LTDA."},
        {"lblDomicilio_500", "MITRE 1050"},
        {"lblLocalidad_500", "ROSARIO 2000 - SANTA FE"},
        {"lblCuitEmisor_500", "30-11111111-1"},
        {"lblIngBruEmisor_500", "921-111111-1"},
        {"lblInicioActividad_500", "01/01/1990"},
        {"lblAfipResponsable_500", "RESPONSABLE INSCRIPTO"},
        {"lblNow_500", "Impreso el 02/03/2026 10:30:00"},
        {"lblcuotas", "<sin campo>"},
    };
    for (const auto& [nombre, valor] : campos) EXPECT_EQ(Campo(p, nombre), valor) << nombre;
    // Un renglón por artículo, también el que no tiene fila de precios (su precio de lista queda vacío), y
    // los renglones suman el total del comprobante.
    EXPECT_EQ(FilasTexto(p.Filas, {"subnum_d", "codart_d", "nombre_art", "preunitario:N", "presiv:N", "tipooo1_c", "formaa1_c", "direcc",
                                   "nombre_iva", "ClienteSeccion", "provincia"}),
              (QStringList{"1|10|TORNILLO|500.00|1210.00|Factura|Cta. Cte.|BELGRANO 450 - ROSARIO|IVA Responsable Inscripto|ROSARIO|Santa Fe",
                           "2|11|TUERCA||242.00|Factura|Cta. Cte.|BELGRANO 450 - ROSARIO|IVA Responsable Inscripto|ROSARIO|Santa Fe"}));
    // A normal print must not show a message either.
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Con la opción 11 del usuario, monotributo.
    fijarOpcionUsuario(11, "S");
    EXPECT_EQ(Campo(UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); }), "lblAfipResponsable_500"), "RESPONSABLE MONOTRIBUTO");
}

// The title fills "tipo" only when the base is the central one, whatever the case of its name;
// elsewhere the field stays present but empty. The X goes to the field of the document's type, and
// the budget leaves "xfc" empty.
TEST_P(ImpresionFacturas, ElTituloSoloQuedaEnLaBaseCentralYElPresupuestoNoMarcaFactura) {
    crearComprobanteVenta(FacturaDosRenglones(123));
    crearComprobanteVenta(FacturaDosRenglones(5, "PR"));
    crearComprobanteVenta(FacturaDosRenglones(6, "NC"));
    struct Caso {
        const char* tipo;
        qint64 numero;
        const char* base;
        const char* marca;
        const char* valorMarca;
        const char* titulo;
    };
    // Sistema() is shared, so the name of the base is kept and put back after each print.
    const QString base = Sistema().strBase;
    for (const Caso& c : {Caso{"FC", 123, "Empresa", "xfc", "X", ""}, Caso{"FC", 123, "central", "xfc", "X", "F A C T U R A"},
                          Caso{"PR", 5, "Empresa", "xfc", "", ""}, Caso{"PR", 5, "CENTRAL", "xfc", "", "PRESUPUESTO"},
                          Caso{"NC", 6, "Central", "xnc", "X", "NOTA DE CREDITO"}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.base);
        Sistema().strBase = QString::fromLatin1(c.base);
        const PedidoReporte p = UnPedido([&] { ImprimirFactura(c.tipo, "A", 1, c.numero); });
        // Restored before the checks. They read the finished request, so the change of base no
        // longer affects them.
        Sistema().strBase = base;
        EXPECT_EQ(p.Numero, 500);
        EXPECT_EQ(Campo(p, c.marca), c.valorMarca);
        EXPECT_EQ(Campo(p, "tipo"), c.titulo);
    }
}

TEST_P(ImpresionFacturas, LosComprobantesEnOtraMonedaLlevanSusLeyendasYLosDolaresSusTotalesEnDolares) {
    // Amounts are saved in pesos: 24200 / 200 = 121, 20000 / 200 = 100 and 4200 / 200 = 21 are the
    // dollars expected below.
    crearComprobanteVenta(Factura(124).moneda(2, "200").totales("20000", "4200", "24200").total("percep_t", "0")
                              .renglon(Renglon(1, 10, "40", "500", "20000", "4200", "24200")));
    crearComprobanteVenta(Factura(125).moneda(2, "200").cabecera("leyend_c", QStringLiteral("PAGO A 30 DIAS")).totales("100", "21", "121")
                              .renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
    crearComprobanteVenta(Factura(126).moneda(3, "250").totales("100", "21", "121").renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
    // A rate of 0 is the edge case for the division that converts the totals to dollars.
    crearComprobanteVenta(Factura(127).moneda(2, "0").totales("100", "21", "121").renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));

    // The lambda passed to UnPedido returns nothing useful, so the rate that ImprimirFactura
    // returns is taken out through this captured variable.
    Importe cotizacion;
    const PedidoReporte p = UnPedido([&] { cotizacion = ImprimirFactura("FC", "A", 1, 124); });
    EXPECT_EQ(p.Numero, 501);
    EXPECT_EQ(cotizacion, Importe(200));
    EXPECT_EQ(Campo(p, "totall_tt"), "121.00");
    EXPECT_EQ(Campo(p, "gravad_tt"), "100.00");
    EXPECT_EQ(Campo(p, "ivains_tt"), "21.00");
    EXPECT_EQ(Campo(p, "percep_tt"), "0.00");
    EXPECT_EQ(Campo(p, "perpje_tt"), "00.00");
    EXPECT_EQ(Campo(p, "LblImporteLetra_501"), Letras("Son dólares: ", "121"));
    EXPECT_EQ(Campo(p, "leyen1"), "A LOS EFECTOS IMPOSITIVOS U$S 1 = $ 200");
    EXPECT_EQ(Campo(p, "leyen2"), "DOLARES ESTADOUNIDENSES");
    // The field of the amount in words is named after the design, so a report 501 must not have
    // the one of the 500.
    EXPECT_EQ(Campo(p, "LblImporteLetra_500"), "<sin campo>");

    const PedidoReporte conLeyenda = UnPedido([&] { ImprimirFactura("FC", "A", 1, 125); });
    // The document's own note goes first and the currency is added after ". "; "label100" keeps
    // the note alone.
    EXPECT_EQ(Campo(conLeyenda, "leyen2"), "PAGO A 30 DIAS. DOLARES ESTADOUNIDENSES");
    EXPECT_EQ(Campo(conLeyenda, "label100"), "PAGO A 30 DIAS");
    // Changes the wording of "leyen1" for the same document. It stays active for the rest of the
    // test, where that field is not checked again.
    Opciones::Activar(QStringLiteral("LeyendaFinesFiscales"));
    EXPECT_EQ(Campo(UnPedido([&] { ImprimirFactura("FC", "A", 1, 125); }), "leyen1"), "Para fines fiscales. Tipo de Cambio: U$S 1 = $ 200");

    // En otra moneda sin leyenda propia: la de la moneda sola, en el 500.
    const PedidoReporte euros = UnPedido([&] { ImprimirFactura("FC", "A", 1, 126); });
    // Only dollars have a design of their own here; currency 3 keeps the 500 and just gets its
    // note.
    EXPECT_EQ(euros.Numero, 500);
    EXPECT_EQ(Campo(euros, "leyen2"), "EUROS DE LA UNION EUROPEA");

    // Cotización 0: los importes en dólares quedan vacíos.
    const PedidoReporte sinCotizacion = UnPedido([&] { ImprimirFactura("FC", "A", 1, 127); });
    // The design depends on the currency and not on the rate, so it is still 501. The amount in
    // words keeps its prefix with nothing after it.
    EXPECT_EQ(sinCotizacion.Numero, 501);
    EXPECT_EQ(Campo(sinCotizacion, "totall_tt"), "");
    EXPECT_EQ(Campo(sinCotizacion, "LblImporteLetra_501"), "Son dólares: ");

    // Con FacturaDolarEnPesos, los totales en pesos.
    Opciones::Activar(QStringLiteral("FacturaDolarEnPesos"));
    const PedidoReporte enPesos = UnPedido([&] { ImprimirFactura("FC", "A", 1, 124); });
    // Without conversion the total is the stored 24200, with a comma for the thousands, and the
    // field in words is not set.
    EXPECT_EQ(Campo(enPesos, "totall_tt"), "24,200.00");
    EXPECT_EQ(Campo(enPesos, "LblImporteLetra_501"), "<sin campo>");
}

// Notes of generated articles change design only in dollars; in pesos, with no option, they use
// the 500. The number of copies is then checked on the peso note.
TEST_P(ImpresionFacturas, LosArticulosGeneradosTienenSusDisenosYLasCopiasSalenDeLaOpcion) {
    crearComprobanteVenta(Factura(200, "ND").totales("100", "21", "121").renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121")));
    crearComprobanteVenta(Factura(201, "ND").moneda(2, "100").totales("100", "21", "121")
                              .renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121")));
    crearComprobanteVenta(Factura(202, "ND").moneda(2, "100").totales("200", "42", "242")
                              .renglon(Renglon(1, 999100001, "1", "100", "100", "21", "121"))
                              .renglon(Renglon(2, 999100001, "1", "100", "100", "21", "121")));
    // A null option means that the case adds none to those already active.
    struct Caso {
        qint64 numero;
        const char* opcion;
        int diseno;
    };
    // The cases without an option must come first, because the loop never clears options. With the
    // option active, one line (201) still gives 504 and only the two lines of 202 give 5041.
    for (const Caso& c : {Caso{200, nullptr, 500}, Caso{201, nullptr, 504}, Caso{202, nullptr, 504}, Caso{201, "InteresDolarVariasLineas", 504},
                          Caso{202, "InteresDolarVariasLineas", 5041}}) {
        SCOPED_TRACE(c.numero);
        if (c.opcion) Opciones::Activar(QString::fromLatin1(c.opcion));
        EXPECT_EQ(UnPedido([&] { ImprimirFactura("ND", "A", 1, c.numero); }).Numero, c.diseno);
    }
    for (const auto& [opcion, copias] : std::vector<std::pair<const char*, int>>{
             {"FacturaDosCopias", 2}, {"FacturaTresCopias", 3}, {"FacturaCuatroCopias", 4}}) {
        // Clearing leaves one copies option active at a time, so each count comes from its own
        // option.
        Opciones::Limpiar();
        Opciones::Activar(QString::fromLatin1(opcion));
        EXPECT_EQ(UnPedido([&] { ImprimirFactura("ND", "A", 1, 200); }).Copias, copias) << opcion;
    }
}

// Covers choices that depend on an answer from the user and on the point of sale.
TEST_P(ImpresionFacturas, ElPresupuestoPreguntaPorElPrecioYElPuntoDeVentaSieteSaleDosVeces) {
    crearComprobanteVenta(FacturaDosRenglones(5, "PR"));
    // Moves the invoice to point of sale 7 in both places that store it, the header and the
    // totals.
    crearComprobanteVenta(FacturaDosRenglones(123).cabecera("sucurs_c", 7).total("sucurs_t", "7"));
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 21, 9).cliente(perez).totales("100", "21", "121")
                              .renglon(Renglon(1, 10, "1", "100", "100", "21", "121")));
    Opciones::Activar(QStringLiteral("PresupuestoPreguntaPrecio"));
    // Queued before the print that asks. The same budget gives 506 with No and 500 with Yes.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("PR", "A", 1, 5); }).Numero, 506);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Imprime presupuesto con Precio...?"));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("PR", "A", 1, 5); }).Numero, 500);

    Opciones::Activar(QStringLiteral("FacturaPuntoVentaEspecial"));
    const PedidoReporte siete = UnPedido([&] { ImprimirFactura("FC", "A", 7, 123); });
    EXPECT_EQ(siete.Numero, 5030);
    // For point of sale 7 the rows themselves are duplicated: two lines become four, numbered by
    // "Reg" and ordered by copy and then by line, so each copy comes out whole.
    EXPECT_EQ(FilasTexto(siete.Filas, {"Reg", "subnum_d"}), (QStringList{"1|1", "1|2", "2|1", "2|2"}));
    const PedidoReporte veintiuno = UnPedido([&] { ImprimirFactura("FC", "A", 21, 9); });
    EXPECT_EQ(veintiuno.Numero, 5051);
    EXPECT_EQ(Campo(veintiuno, "tipo"), "");
}

TEST_P(ImpresionFacturas, SinComprobanteOConOtraFechaAvisaYNoImprime) {
    crearComprobanteVenta(FacturaDosRenglones(123));
    // A real date on another day, a day that does not exist and a text that is no date must end
    // the same way: one warning and no report.
    for (const QString& fecha : {QStringLiteral("02/03/2026"), QStringLiteral("31/02/2026"), QStringLiteral("nada")}) {
        // Clears the earlier warning so that the count of one below refers to this date alone.
        dialogos().Limpiar();
        EXPECT_TRUE(Pedidos([&] { ImprimirFactura("FC", "A", 1, 123, fecha); }).empty()) << fecha.toStdString();
        // An ASSERT because front() on an empty list would be undefined behaviour.
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados().front().texto, SinDatos());
        EXPECT_EQ(dialogos().Mostrados().front().titulo, "Advertencia");
    }
    dialogos().Limpiar();
    // Same number, different letter: the letter is part of what identifies the document.
    EXPECT_TRUE(Pedidos([&] { ImprimirFactura("FC", "B", 1, 123); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
}

TEST_P(ImpresionFacturas, LasCuotasSonLasFilasDeLaCuentaCorrienteDelAsientoPorVencimiento) {
    crearComprobanteVenta(FacturaDosRenglones(123));
    crearComprobanteVenta(FacturaDosRenglones(124));
    // Saved in the order May, March, April, so that the expected March, April, May proves that
    // they are sorted by due date. 3 x 484 = 1452, the total of the invoice.
    for (const QDate& vence : {QDate(2026, 5, 10), QDate(2026, 3, 10), QDate(2026, 4, 10)})
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(30000123).fecha(QDate(2026, 3, 1)).vence(vence).importe(484));
    // Same entry but dated one day later: it must not count as a fourth instalment, which is why
    // the date matters besides the entry number.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(30000123).fecha(QDate(2026, 3, 2)).vence(QDate(2026, 6, 10)).importe(9));
    // The only row of invoice 124. With a single due date no instalment field is set, not even the
    // count.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(30000124).fecha(QDate(2026, 3, 1)).vence(QDate(2026, 3, 31)).importe(1452));
    const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); });
    EXPECT_EQ(Campo(p, "lblcuotas"), "Cantidad de cuotas: 3");
    EXPECT_EQ(Campo(p, "lblcuota1"), "1 - Vto. 10/03/2026 $484");
    EXPECT_EQ(Campo(p, "lblcuota2"), "2 - Vto. 10/04/2026 $484");
    EXPECT_EQ(Campo(p, "lblcuota3"), "3 - Vto. 10/05/2026 $484");
    EXPECT_EQ(Campo(p, "lblcuota4"), "<sin campo>");
    const PedidoReporte una = UnPedido([&] { ImprimirFactura("FC", "A", 1, 124); });
    EXPECT_EQ(Campo(una, "lblcuotas"), "<sin campo>");
    EXPECT_EQ(Campo(una, "lblcuota1"), "<sin campo>");
}

TEST_P(ImpresionFacturas, LaSeccionDelUltimoComprobanteImprimeSoloSusRenglonesYLaDelUsuarioVuelve) {
    // Invoice 123 is in section 10 and 124 in section 11. The lines printed for each section below
    // show that TORNILLO belongs to 10 and TUERCA to 11.
    crearComprobanteVenta(FacturaDosRenglones(123).cabecera("seccio_c", 10));
    crearComprobanteVenta(FacturaDosRenglones(124).cabecera("seccio_c", 11));
    // Has a higher number but another point of sale, so its section 99 must not be taken as that
    // of the last document.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 2, 900).cliente(perez).cabecera("seccio_c", 99));
    // User option 43 holds the working section; "0" sets no limit and both lines are printed.
    fijarOpcionUsuario(43, "0");
    EXPECT_EQ(FilasTexto(UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); }).Filas, {"nombre_art"}),
              (QStringList{"TORNILLO", "TUERCA"}));
    // La sección del usuario limita los renglones; ninguno de la sección: no hay datos.
    fijarOpcionUsuario(43, "10");
    EXPECT_EQ(FilasTexto(UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); }).Filas, {"nombre_art"}), QStringList{"TORNILLO"});
    fijarOpcionUsuario(43, "77");
    EXPECT_TRUE(Pedidos([&] { ImprimirFactura("FC", "A", 1, 123); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});

    // La del último comprobante del punto de venta y tipo (el 124, sección 11), solo mientras se lee.
    Opciones::Activar(QStringLiteral("SeccionUltimoComprobante"));
    // The user's section would give TORNILLO. Getting TUERCA shows that the section of document
    // 124 replaced it during the read, even though it is 123 that is printed.
    fijarOpcionUsuario(43, "10");
    EXPECT_EQ(FilasTexto(UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); }).Filas, {"nombre_art"}), QStringList{"TUERCA"});
    // SeccionUsuario is global, so a value left changed would limit whatever the user does next.
    EXPECT_EQ(SeccionUsuario, "10");
    // También si la lectura falla: la falla queda en el registro, no llega a quien llama.
    EjecutarDirecto(QStringLiteral("ALTER TABLE es_planillas RENAME COLUMN nroplanilla TO nroplanilla_vieja"));
    // With the column renamed the read fails; what is seen from outside is the usual warning of no
    // data, and the section must be restored on that path too.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { ImprimirFactura("FC", "A", 1, 123); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
    EXPECT_EQ(SeccionUsuario, "10");
}

// Uses values that fall exactly on half of the last digit, where two database engines could round
// differently, and a quantity of 0 to check the divisions.
TEST_P(ImpresionFacturas, LosPreciosYLosCocientesSeCuentanIgualEnLosDosMotores) {
    // Un renglón de cantidad 0 y uno con descuento para una parte que no es inscripta (precios con IVA).
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "B", 1, 300).cliente(gomez).totales("100.50", "21.11", "121.61")
                              .renglon(RenglonVentaPrueba(1, 10).cantidad("0").precio("10.005", "0.505").importes("0", "0", "12.10")
                                           .importe("impint", "3"))
                              .renglon(RenglonVentaPrueba(2, 12).cantidad("3").precio("33.5", "33.5").importes("100.50", "21.11", "121.61")
                                           .columna("codiva", 2)));
    const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "B", 1, 300); });
    EXPECT_EQ(FilasTexto(p.Filas, {"preventa", "impint", "preven", "SinDto", "descuento", "PrecioSinDto", "PrecioConDto", "PrecioSinDtoFinal",
                                   "PrecioConDtoFinal", "TotalSinDto", "ivains"}),
              (QStringList{"|||0|0|12.11|0.61|12.1061|0.6111|0|21", "40.5367||40.5367|100.5|0|37.02|37.02|37.0175|37.0175|111.05|21"}));
    // Para una parte inscripta, los precios sin IVA a dos decimales.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 301).cliente(perez).totales("10", "2.1", "12.1")
                              .renglon(RenglonVentaPrueba(1, 10).cantidad("1").precio("10.005").importes("10", "2.1", "12.1")));
    // 10.005 goes up to 10.01 without adding tax, while "presiv" is still the saved amount, 10.
    EXPECT_EQ(FilasTexto(UnPedido([&] { ImprimirFactura("FC", "A", 1, 301, "01/03/2026", 0); }).Filas, {"PrecioSinDto", "TotalSinDto", "presiv"}),
              QStringList{"10.01|10.01|10"});
}

// The optional prints are looked up in a registry by name. The test puts recorders in three
// entries and leaves a fourth without a routine, then checks which ones were called, in what order
// and with which arguments.
TEST_P(ImpresionFacturas, LasOtrasImpresionesSeBuscanPorSuNombreYSiFaltanSeSigue) {
    QList<std::pair<QString, QVariantList>> llamadas;
    // The name is captured by value because the returned routine outlives this call, where n is
    // only a reference; the list is captured by reference so that all the routines write to the
    // same one.
    auto anotar = [&llamadas](const QString& n) {
        return [&llamadas, n](const QVariantList& a) { llamadas << std::make_pair(n, a); };
    };
    EntradaTemporal<clsFacturador::RutinaImpresion> e012(clsFacturador::Impresiones(), "clsFacturador.Imprimir012", anotar("012"));
    EntradaTemporal<clsFacturador::RutinaImpresion> guia(clsFacturador::Impresiones(), "clsFacturador.Imprimir_GuiaCarga", anotar("guia"));
    EntradaTemporal<clsFacturador::RutinaImpresion> ot(clsFacturador::Impresiones(), "clsFacturador.Imprimir_OT", anotar("ot"));
    // Given no routine, so the LP document below finds nothing to call.
    EntradaTemporal<clsFacturador::RutinaImpresion> lp(clsFacturador::Impresiones(), "clsFacturador.Imprimir_LiquidoProducto");
    crearComprobanteVenta(FacturaDosRenglones(123));
    crearComprobanteVenta(Factura(7, "LP").totales("100", "0", "100").renglon(Renglon(1, 10, "1", "100", "100", "0", "100")));
    // The number of the work order travels in the article's name: 00000042 there corresponds to
    // CODIGO 42 in the row below.
    const qint64 orden = crearArticulo(ArticuloPrueba(999100002, QStringLiteral("Orden Trabajo Nro 00000042")).precio(1, 1, 0));
    const qint64 ordenId = crearFila(QStringLiteral("OT_OrdenesTrabajo"), QStringLiteral("ordentrabajoid"), {{"CODIGO", 42}});
    // The line points to the article by its id as well as by its code.
    crearComprobanteVenta(Factura(8, "ND").totales("100", "21", "121")
                              .renglon(Renglon(1, 999100002, "1", "100", "100", "21", "121").columna("ArticuloId", orden)));

    Opciones::Activar(QStringLiteral("CodigosBarraAdicionales"));
    Opciones::Activar(QStringLiteral("FacturaGuiaCarga"));
    Opciones::Activar(QStringLiteral("FacturaOrdenesTrabajo"));
    const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "A", 1, 123); });
    EXPECT_EQ(p.Numero, 500);
    // The option adds columns for more bar codes; an index of 0 or more means that the column is
    // in the rows.
    EXPECT_GE(p.Filas.Indice("CodBarra6"), 0);
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("ND", "A", 1, 8); }).Numero, 500);
    // Un liquido producto sin su impresión: nada, sin mensaje.
    EXPECT_TRUE(Pedidos([&] { ImprimirFactura("LP", "A", 1, 7); }).empty());
    // Holds for the three prints made so far, not only for the last one.
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Checked before indexing. Invoice 123 gives the first two calls and note 8 only the third,
    // although all the options remain active.
    ASSERT_EQ(llamadas.size(), 3);
    EXPECT_EQ(llamadas[0].first, "012");
    EXPECT_EQ(llamadas[0].second, (QVariantList{"FC", "A", 1, 123, "01/03/2026"}));
    EXPECT_EQ(llamadas[1].first, "guia");
    EXPECT_EQ(llamadas[1].second, (QVariantList{"FC", "A", 1, 123}));
    EXPECT_EQ(llamadas[2].first, "ot");
    // What is passed is the id of the order row found by its number, not the 42 itself.
    EXPECT_EQ(llamadas[2].second, (QVariantList{ordenId, 0}));
}

TEST_P(ImpresionFacturas, ElResumenDeDescuentosYLasFilasDeCadaInstalacion) {
    // The first line sells 2 at 90 with a list price of 100; the second has price 0, to check that
    // it does not alter the summary.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "B", 1, 400).cliente(gomez).totales("180", "37.8", "217.8")
                              .renglon(RenglonVentaPrueba(1, 10).cantidad("2").precio("100", "90").importes("180", "37.8", "217.8")
                                           .importe("pordes", "10"))
                              .renglon(RenglonVentaPrueba(2, 12).cantidad("1").precio("0").importes("0", "0", "0")));
    Opciones::Activar(QStringLiteral("FacturaDescuentos"));
    const PedidoReporte p = UnPedido([&] { ImprimirFactura("FC", "B", 1, 400); });
    // The figures agree with the first line alone: 10 per cent, 2 x (90 - 100) = -20 and, before
    // the discount and with tax, 2 x 100 x 1.21 = 242.
    EXPECT_EQ(Campo(p, "fdto"), "10");
    EXPECT_EQ(Campo(p, "fdtom"), "-20.00");
    EXPECT_EQ(Campo(p, "fsindto"), "242.00");

    // Una opción de diseño con las filas de la instalación: ellas imprimen; sin filas, las reglas generales.
    Opciones::Activar(QStringLiteral("FacturaSimple"));
    // The option alone changes nothing while the installation has no rows: the general rules still
    // give the 500.
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("FC", "B", 1, 400); }).Numero, 500);
    // The handler captures this local by reference, so it must not be called after the test ends;
    // TearDown replaces it.
    int atendidas = 0;
    basImpresionComprobantes::SetFilasInstalacion([&](basImpresionComprobantes::ImpresionVenta& v) {
        ++atendidas;
        v.srv.ShowReportRS(5014, v.filas, true, v.copias, false, v.email);
        // Returning true says that the document has been printed. UnPedido then finds the 5014
        // alone, without a second report from the general rules.
        return true;
    });
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("FC", "B", 1, 400); }).Numero, 5014);
    Opciones::Apagar(QStringLiteral("FacturaSimple"));
    EXPECT_EQ(UnPedido([&] { ImprimirFactura("FC", "B", 1, 400); }).Numero, 500);
    // With the option off the handler is not even consulted: only the first of the two prints
    // reached it.
    EXPECT_EQ(atendidas, 1);
}

} // namespace

// Needed for the TEST_P bodies of this suite to run; the fixture is visible here because its
// unnamed namespace belongs to this same file.
ERP_INSTANCIAR_MOTORES(ImpresionFacturas);
