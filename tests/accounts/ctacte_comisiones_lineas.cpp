// Las comisiones por renglón con las tablas de tasas (131): lo cobrado por recibo, por aplicación sin
// recibo y con percepción; lo cancelado por recibo con la base compañera y las filas iguales una vez;
// lo emitido por clase de cliente; los renglones sin tasa en 0 y las notas de crédito en negativo; con
// el texto exportado del diseño.
#include "comisiones_prueba.h"
#include "core/ayudas/Progreso.h"
#include <set>
#include <tuple>

namespace {

const QString CompaneraLineas = QStringLiteral("durirodoriruv");

class LineasComisiones : public PruebaComisiones {
protected:
    void SetUp() override {
        PruebaComisiones::SetUp();
        basConexiones::RegistrarBase(CompaneraLineas, "empresa");
        vendedor = Vendedor("LOPEZ");
        alvarez = crearCliente(ClientePrueba("ALVAREZ").nro(11).vendedor(vendedor));
        ferreteria = Linea("FERRETERIA", "0", QVariant(), 3);
        herramientas = Linea("HERRAMIENTAS", "0", QVariant(), 0);
        const qint64 tornillos = crearFila("RubroArt", "RubroArtid", {{"Nombre", "TORNILLOS"}, {"LineaArtId", ferreteria}, {"Codigo", 1}});
        Articulo({.codigo = 700, .nombre = "TORNILLO 3/4", .linea = ferreteria, .rubro = tornillos});
        Articulo({.codigo = 701, .nombre = "PINZA", .linea = herramientas});
        // Tasas de la sección 3: por lista 1 y por la línea (las de la clase de cliente).
        for (const qint64 lista : std::set<qint64>{1, ferreteria})
            crearFila("comisionseccion", "seccionid",
                      {{"seccionid", 3}, {"listaid", lista}, {"Pje", Imp("0.05")}, {"Productor", Imp("0.02")}, {"Comercio", Imp("0.03")},
                       {"CtaDirecta", Imp("0.04")}, {"Kiosco", Imp("0.06")}, {"autoservicio", Imp("0.07")}, {"supermercado", Imp("0.08")}});
    }
    /// Un comprobante del vendedor (asiento 70000000 + número) y su fila de la cuenta; devuelve la fila.
    qint64 Vendido(int numero, const char* tipo, const std::vector<std::tuple<int, int, const char*>>& renglones,
                   const QVariant& percepcion = QVariant(), const char* fecha = "05/03/2024") {
        Factura f(FacturaPrueba{.cliente = alvarez, .numero = numero, .tipo = tipo, .asiento = 70000000 + numero, .fecha = fecha, .vendedor = vendedor,
                                .percepcion = percepcion});
        for (const auto& [sub, articulo, neto] : renglones) f.Renglon(sub, articulo, neto, "0", nullptr, {{"pordes_d", Imp("7")}});
        qint64 id = 0;
        {   // la fila se graba al destruirse el constructor
            auto r = fila(alvarez, fecha, &id);
            r.numero("A", 1, numero).columna("NroAsiento", 70000000 + numero);
            if (QByteArray(tipo) == "NC") r.haber(Importe(100));
            else r.debe(Importe(100));
        }
        return id;
    }
    /// Un recibo (MovCaja tipo 2) que lleva la aplicación.
    static void Recibo(qint64 aplicacion, int nro, const char* fecha, const QString& base = QString()) {
        crearFila("MovCaja", "MovCajaId",
                  {{"TipoComprobanteId", 2}, {"Nro", nro}, {"Fecha", Momento(fecha)}, {"Debe", Imp("100")}, {"AplicacionPagoId", aplicacion}}, base);
    }
    qint64 vendedor = 0, alvarez = 0, ferreteria = 0, herramientas = 0;
};

TEST_P(LineasComisiones, LoCobradoPorReciboPorAplicacionSinReciboYConPercepcion) {
    Recibo(Aplicacion(alvarez, "10/03/2024", Vendido(1, "FC", {{1, 700, "100"}, {2, 701, "30"}}), "100"), 501, "10/03/2024");
    Recibo(Aplicacion(alvarez, "10/03/2024", Vendido(2, "FC", {{1, 700, "200"}}), "100", "0", QString(), "50"), 502, "10/03/2024");   // deja saldo
    Aplicacion(alvarez, "12/03/2024", Vendido(3, "FC", {{1, 700, "300"}}), "100", "0", QString(), "80");   // sin recibo: cuenta igual
    Recibo(Aplicacion(alvarez, "14/03/2024", Vendido(4, "FC", {{1, 700, "400"}}, Imp("5"), "01/02/2024"), "100"), 504, "14/03/2024");
    Aplicacion(alvarez, "15/03/2024", Vendido(5, "NC", {{1, 700, "50"}}), "0", "100");
    Recibo(Aplicacion(alvarez, "20/04/2024", Vendido(6, "FC", {{1, 700, "60"}}), "100"), 506, "20/04/2024");   // cobrada después
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.GetComisionesFontivo(D, H, int(vendedor), "NORTE"); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 131);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"NroCtaCte", "Comp", "Linea", "Rubro", "articulo", "Fecemi_c", "Fecha", "Recibo", "tgravad:2", "Comision:2",
                                        "Pje:2", "listaprecioid", "seccionid"}),
              (QStringList{"11|FC-A-1-1|FERRETERIA|TORNILLOS|TORNILLO 3/4|05/03/2024|10/03/2024|501|100.00|5.00|5.00|1|3",
                           // la línea sin sección no tiene tasa: 0, no el descuento del renglón
                           "11|FC-A-1-1|HERRAMIENTAS||PINZA|05/03/2024|10/03/2024|501|30.00|0.00|0.00|1|0",
                           "11|FC-A-1-3|FERRETERIA|TORNILLOS|TORNILLO 3/4|05/03/2024|12/03/2024|0|300.00|15.00|5.00|1|3",
                           "11|FC-A-1-4|FERRETERIA|TORNILLOS|TORNILLO 3/4|01/02/2024|01/02/2024|0|400.00|20.00|5.00|1|3",
                           "11|NC-A-1-5|FERRETERIA|TORNILLOS|TORNILLO 3/4|05/03/2024|15/03/2024|0|-50.00|-2.50|5.00|1|3"}));
    EXPECT_EQ(pedidos[0].Valor("LBLZONA").value_or(QVariant()).toString(), "NORTE");
    CompararExportado(131, pedidos[0].Filas, pedidos[0].Valores);
    // Sin renglones en el período, nada.
    EXPECT_TRUE(Pedidos([&] { cc.GetComisionesFontivo(QDate(2024, 5, 1), QDate(2024, 5, 31), int(vendedor), "NORTE"); }).empty());
    // Con la ventana de progreso de quien llama, las tres clases y las tasas se leen bajo ella.
    Progreso::Guion g;
    Progreso::Guionar(&g);
    const auto conVentana = Pedidos([&] {
        Progreso::Correr(QStringLiteral("Comisiones"), [&](Progreso& p) { cc.GetComisionesFontivo(D, H, int(vendedor), "NORTE", &p); });
    });
    Progreso::Guionar(nullptr);
    EXPECT_EQ(g.lecturas, 4);
    ASSERT_EQ(conVentana.size(), 1u);
    EXPECT_EQ(conVentana[0].Filas.RecordCount(), 5);
}

TEST_P(LineasComisiones, UnaListaSinFilaDeTasasCuentaCeroYElListadoSigue) {
    Factura f(FacturaPrueba{.cliente = alvarez, .numero = 1, .asiento = 70000001, .vendedor = vendedor});
    f.Renglon(1, 700, "100", "0", nullptr, {{"codsub_d", 9}, {"pordes_d", Imp("7")}}).Renglon(2, 700, "100");
    qint64 cc = 0;
    fila(alvarez, "05/03/2024", &cc).numero("A", 1, 1).debe(Importe(200)).columna("NroAsiento", 70000001);
    Aplicacion(alvarez, "12/03/2024", cc, "200");
    clsCtaCte comisiones;
    const auto pedidos = Pedidos([&] { comisiones.GetComisionesFontivo(D, H, int(vendedor), "NORTE"); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"listaprecioid", "Comision:2", "Pje:2"}), (QStringList{"9|0.00|0.00", "1|5.00|5.00"}));
}

TEST_P(LineasComisiones, LoCanceladoPorReciboConLaBaseCompaneraYLasFilasIgualesUnaVez) {
    crearFila("comisiones", "vendedorid", {{"vendedorid", vendedor}, {"lineaartid", ferreteria}, {"Pje", Imp("0.10")}, {"PjeW", Imp("0.03")}});
    // Dos renglones iguales cuentan una vez; el total del renglón, no el neto.
    Recibo(Aplicacion(alvarez, "10/03/2024", Vendido(1, "FC", {{1, 700, "100"}, {2, 700, "100"}, {3, 701, "40"}}), "100"), 501, "10/03/2024");
    Recibo(Aplicacion(alvarez, "10/03/2024", Vendido(2, "FC", {{1, 700, "200"}}), "100", "0", QString(), "50"), 502, "10/03/2024");   // deja saldo
    Aplicacion(alvarez, "12/03/2024", Vendido(3, "FC", {{1, 700, "300"}}), "100");   // sin recibo: no
    Recibo(Aplicacion(alvarez, "15/03/2024", Vendido(5, "NC", {{1, 700, "50"}}), "0", "100"), 505, "15/03/2024");
    // La compañera: el comprobante 1-1 de la facturación, cancelado por recibo.
    ASSERT_EQ(crearCliente(ClientePrueba("ALVAREZ").nro(11).vendedor(vendedor).en(CompaneraLineas)), alvarez);
    qint64 w = 0;
    fila(alvarez, "06/03/2024", &w, CompaneraLineas).numero("A", 1, 1).debe(Importe(500));
    Recibo(Aplicacion(alvarez, "11/03/2024", w, "500", "0", CompaneraLineas), 601, "11/03/2024", CompaneraLineas);
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { cc.GetComisionesBrisadel(D, H, int(vendedor), "NORTE"); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"NroCtaCte", "Comp", "Linea", "Fecha", "tgravad:2", "LineaArtId", "Comision:2", "Pje:2", "C"}),
              (QStringList{"11|FC-A-1-1|FERRETERIA|05/03/2024|100.00|" + QString::number(ferreteria) + "|10.00|10.00|FERRETERIAFC-A-1-1",
                           // la línea sin tasa del vendedor: 0
                           "11|FC-A-1-1|HERRAMIENTAS|05/03/2024|40.00|" + QString::number(herramientas) + "|0.00|0.00|HERRAMIENTASFC-A-1-1",
                           "11|NC-A-1-5|FERRETERIA|05/03/2024|-50.00|" + QString::number(ferreteria) + "|-5.00|10.00|FERRETERIANC-A-1-5",
                           "11|RS-A-1-1|FRIGORIFICO|06/03/2024|500.00|0|15.00|3.00|FRIGORIFICORS-A-1-1"}));
    // Un vendedor sin tasas: todo en 0 (la compañera también).
    basConexiones::EjecutarDirecto("DELETE FROM comisiones");
    const auto sinTasas = Pedidos([&] { cc.GetComisionesBrisadel(D, H, int(vendedor), "NORTE"); });
    ASSERT_EQ(sinTasas.size(), 1u);
    EXPECT_EQ(Celdas(sinTasas[0].Filas, {"Comision:2"}), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
}

TEST_P(LineasComisiones, LoEmitidoSeTasaPorLaClaseDelCliente) {
    struct Caso {
        const char* columna;   // la clase en Clientes
        QVariant clase;
        bool porRubro;         // GetComisionesNorvale
        QStringList comisiones;   // FC 100, NC 50 (y PE 20 en Norvale)
    };
    const std::vector<Caso> casos{
        {"ONCCAClasificacionId", QVariant(), false, {"2.00", "-1.00"}},   // vacía: productor
        {"ONCCAClasificacionId", 2, false, {"3.00", "-1.50"}},
        {"ONCCAClasificacionId", 3, false, {"4.00", "-2.00"}},
        {"ONCCAClasificacionId", 7, false, {"0.00", "0.00"}},             // fuera de la tabla: 0
        {"RubroID", QVariant(), true, {"6.00", "-3.00", "-1.20"}},
        {"RubroID", 2, true, {"7.00", "-3.50", "-1.40"}},
        {"RubroID", 3, true, {"8.00", "-4.00", "-1.60"}},
        {"RubroID", 4, true, {"0.00", "0.00", "0.00"}},
    };
    Vendido(1, "FC", {{1, 700, "100"}});
    Vendido(2, "NC", {{1, 700, "50"}});
    // Un "PE" solo en la facturación: Norvale lo resta; Lumerta no lo toma (no tiene fila de la cuenta).
    Factura(FacturaPrueba{.cliente = alvarez, .numero = 3, .tipo = "PE", .asiento = 0, .vendedor = vendedor}).Renglon(1, 700, "20");
    Factura(FacturaPrueba{.cliente = alvarez, .numero = 4, .asiento = 0, .fecha = "05/04/2024", .vendedor = vendedor}).Renglon(1, 700, "20");   // fuera
    clsCtaCte cc;
    for (const Caso& c : casos) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET ONCCAClasificacionId = NULL, RubroID = NULL"));
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET %1 = ?").arg(QString::fromLatin1(c.columna)), {c.clase});
        const auto pedidos =
            Pedidos([&] { c.porRubro ? cc.GetComisionesNorvale(D, H, int(vendedor), "N") : cc.GetComisionesLumerta(D, H, int(vendedor), "N"); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(Celdas(pedidos[0].Filas, {"Comision:2"}), c.comisiones) << c.columna << " " << c.clase.toString().toStdString();
        EXPECT_EQ(Celdas(pedidos[0].Filas, {"Comp", "Fecha", "Recibo", "listaprecioid"}).constFirst(), "FC-A-1-1||0|" + QString::number(ferreteria));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(LineasComisiones);
