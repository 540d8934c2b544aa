// La liquidación de comisiones sobre lo aplicado (184): una aplicación que cubre un renglón entero y
// otro en parte, el cierre que guarda lo que falta y la liquidación siguiente que parte de ahí, la base
// compañera, la aplicación que no cubre nada pero se marca, la zona de las líneas por cuenta, los
// topes de la zona, las tasas del cliente y la tipeada, las respuestas "No" y el texto del diseño.
#include "comisiones_prueba.h"
#include "core/ayudas/Progreso.h"

using PantallaPrueba::Mostro;

namespace {

// Settles commissions over what customers have paid and checks three things each time: the rows
// sent to report 184, the marks left on invoice lines and the mark left on the application. An
// invoice and its ledger row are created first, then an application pays part of it, the answers
// to the two closing questions are queued, and the settlement runs. Its money is spread over the
// invoice lines in order, and what a line still lacks is stored for the next settlement. Rows are
// read from the company base and from a companion base, each closed in its own tables.
const QString CompaneraLiquidacion = QStringLiteral("durirodoriruv");
const QStringList ColumnasLiquidacion{"zona", "nroctacte", "cliente", "Nro", "Linea", "codbarra", "totalf:2", "totalr:2", "saldo:2",
                                      "Comision:2", "TotComision:2"};

class LiquidacionComisiones : public PruebaComisiones {
protected:
    // The companion base is registered for each test but left without master data; tests that use
    // it call Maestros with its name.
    void SetUp() override {
        PruebaComisiones::SetUp();
        basConexiones::RegistrarBase(CompaneraLiquidacion, "empresa");
        Maestros();
    }
    /// Zona, cliente, líneas y artículos de la base (las dos bases guardan los mismos).
    void Maestros(const QString& base = QString()) {
        // Calling this again for the companion overwrites the same members, so the tests count on
        // both bases giving equal ids to equal rows.
        norte = Zona("NORTE", "0", "0", base);
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(20).seccion(norte).en(base));
        // The second value is the line's rate, 30, and the third the account it belongs to, which
        // decides whether the line enters the listing by account.
        ferreteria = Linea("FERRETERIA", "30", 5, QVariant(), base);
        herramientas = Linea("HERRAMIENTAS", "30", 5, QVariant(), base);
        Articulo({.codigo = 700, .nombre = "TORNILLOS", .linea = ferreteria}, base);
        Articulo({.codigo = 701, .nombre = "PINZA", .linea = herramientas}, base);
    }
    /// La factura A 1-123 de Gomez (renglones de 60 y 70 netos con su IVA) y su fila de la cuenta.
    qint64 Factura123(const QString& base = QString()) {
        // Gross amounts are 72.60 and 84.70, which add up to the 157.30 of the ledger row. These
        // figures support most of the sums expected below.
        Factura(FacturaPrueba{.cliente = gomez, .numero = 123, .base = base}).Renglon(1, 700, "60", "12.60").Renglon(2, 701, "70", "14.70");
        qint64 id = 0;
        // The row is written, and id filled, when the temporary builder is destroyed at the end of
        // this statement. NroAsiento has to match the invoice's entry number, since it ties the
        // ledger row to its lines.
        fila(gomez, "05/03/2024", &id, base).numero("A", 1, 123).debe(Importe::DesdeTexto("157.30")).columna("NroAsiento", 20000001);
        return id;
    }
    // Takes zone, expense and customer, while GetComisionPelzano wants the customer before the
    // zone. Both are plain integers, so a swap would compile. A new clsCtaCte per call means that
    // nothing but the database links one settlement to the next.
    std::vector<PedidoReporte> Liquidar(qint64 zona = 0, const Importe& gasto = Importe(), qint64 cliente = 0) {
        clsCtaCte cc;
        return Pedidos([&] { cc.GetComisionPelzano(D, H, cliente, zona, gasto); });
    }
    // One Yes for each closing question, queued before Liquidar runs. Tests that skip this call
    // get the report without a close, and several rely on that to settle the same application
    // repeatedly.
    void Confirmar() {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        dialogos().ResponderMensaje(Dialogos::RespSi);
    }
    // Gives "line|settled|balance" for each invoice line of the base, with nulls as empty text, so
    // an untouched line reads "1||". There is no filter by invoice: it suits tests with a single
    // one per base.
    static QStringList Renglones(const QString& base = QString()) {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT subnum_d, comision_d, saldocomision_d FROM %1 ORDER BY subnum_d")
                                                   .arg(basConexiones::Tabla(base, QStringLiteral("DetFac")))),
                          {"subnum_d", "comision_d", "saldocomision_d:N"});
    }
    // The raw value may be null, which toInt turns into 0; callers therefore compare against 1 or
    // 0 after converting.
    static QVariant Liquidada(qint64 aplicacion, const QString& base = QString()) {
        return basLecturasCtaCte::Valor(
            {QStringLiteral("SELECT Comision FROM %1 WHERE AplicacionPagoId = ?").arg(basConexiones::Tabla(base, QStringLiteral("AplicacionesPago"))),
             {aplicacion}});
    }
    qint64 norte = 0, gomez = 0, ferreteria = 0, herramientas = 0;
};

TEST_P(LiquidacionComisiones, UnaAplicacionCubreUnRenglonEnteroYOtroEnParteYLaSiguienteParteDeLoQueQuedo) {
    const qint64 cc = Factura123();
    const qint64 primera = Aplicacion(gomez, "10/03/2024", cc, "121");   // 100 neto
    Confirmar();
    auto pedidos = Liquidar();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 184);
    EXPECT_TRUE(pedidos[0].Preview);
    // In the second row 48.40 is 40 with tax, and the balance of 30.00 is net, unlike the 36.30
    // that the close stores.
    EXPECT_EQ(Celdas(pedidos[0].Filas, ColumnasLiquidacion),
              (QStringList{"NORTE|20|GOMEZ ANA|FC A 0001-00000123|FERRETERIA|7790001|60.00|72.60|0.00|30.00|18.00",
                           "NORTE|20|GOMEZ ANA|FC A 0001-00000123|HERRAMIENTAS|7790001|40.00|48.40|30.00|30.00|12.00"}));
    EXPECT_EQ(pedidos[0].Valor("flddesde189").value_or(QVariant()).toString(), "01/03/2024");
    EXPECT_EQ(pedidos[0].Valor("fldHasta189").value_or(QVariant()).toString(), "31/03/2024");
    // The printing time is compared to the second, so this holds just while the tests run with a
    // fixed clock.
    EXPECT_EQ(pedidos[0].Valor("FldFecImp").value_or(QVariant()).toString(), "15/04/2024 10:30:00");
    // The settlement was asked for with zone 0, yet the question names the customer's zone.
    EXPECT_TRUE(Mostro(dialogos(), "Cierra liquidacion de comisiones hasta el 31/03/2024 para la zona NORTE"));
    EXPECT_TRUE(Mostro(dialogos(), "Se procedera al cierre de comisiones para esta zona. Continúa?"));
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // No question may appear with a transaction open, or the rows would stay locked while somebody
    // decides.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    // El primero queda liquidado; del segundo quedan 30 netos por liquidar, con su IVA.
    EXPECT_EQ(Renglones(), (QStringList{"1|1|", "2|0|36.30"}));
    EXPECT_EQ(Liquidada(primera).toInt(), 1);

    // La aplicación siguiente del mismo comprobante liquida lo que quedó.
    dialogos().Limpiar();
    Aplicacion(gomez, "20/03/2024", cc, "36.30");
    Confirmar();
    pedidos = Liquidar();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, ColumnasLiquidacion),
              (QStringList{"NORTE|20|GOMEZ ANA|FC A 0001-00000123|HERRAMIENTAS|7790001|30.00|36.30|0.00|30.00|9.00"}));
    // Completing the line sets its mark to 1 but leaves the old 36.30 in place. The balance means
    // something just while the mark is 0.
    EXPECT_EQ(Renglones(), (QStringList{"1|1|", "2|1|36.30"}));
    // Ya no queda nada que liquidar.
    dialogos().Limpiar();
    // Both applications are marked by now, so there is neither a report nor a close.
    EXPECT_TRUE(Liquidar().empty());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar o las comisiones ya han sido liquidadas"));
}

TEST_P(LiquidacionComisiones, LaBaseCompaneraLiquidaSinQuitarElIvaYCierraEnSuPropiaBase) {
    // The masters go in before the invoice, whose customer and articles have to exist in the same
    // base.
    Maestros(CompaneraLiquidacion);
    const qint64 cc = Factura123(CompaneraLiquidacion);
    const qint64 aplicacion = Aplicacion(gomez, "10/03/2024", cc, "100", "0", CompaneraLiquidacion);
    Confirmar();
    const auto pedidos = Liquidar();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, ColumnasLiquidacion),
              (QStringList{"NORTE|20|GOMEZ ANA|FC A 0001-00000123*|FERRETERIA|7790001|60.00|72.60|0.00|30.00|18.00",
                           "NORTE|20|GOMEZ ANA|FC A 0001-00000123*|HERRAMIENTAS|7790001|40.00|40.00|30.00|30.00|12.00"}));
    // El cierre descuenta de lo aplicado el bruto de cada renglón: 100 - 72.60 deja 27.40 del segundo.
    EXPECT_EQ(Renglones(CompaneraLiquidacion), (QStringList{"1|1|", "2|0|57.30"}));
    EXPECT_EQ(Liquidada(aplicacion, CompaneraLiquidacion).toInt(), 1);
    // The company base had no invoice lines and must still have none, which proves that the close
    // did not write to the wrong base.
    EXPECT_TRUE(Renglones().isEmpty());
}

TEST_P(LiquidacionComisiones, UnaAplicacionQueNoCubreNadaNoSeListaPeroElCierreLaMarca) {
    const qint64 cc = Factura123();
    // Equal debit and credit leave 0 to spread, so no line is reached.
    const qint64 nada = Aplicacion(gomez, "10/03/2024", cc, "50", "50");
    Confirmar();
    EXPECT_TRUE(Liquidar().empty());
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // Without the mark, this application would be read again in each later settlement.
    EXPECT_EQ(Liquidada(nada).toInt(), 1);
    EXPECT_EQ(Renglones(), (QStringList{"1||", "2||"}));
}


TEST_P(LiquidacionComisiones, UnNoAcualquieraDeLasPreguntasNoEscribeNada) {
    const qint64 cc = Factura123();
    const qint64 aplicacion = Aplicacion(gomez, "10/03/2024", cc, "121");
    // The second case says Yes to the first question and No to the second. It starts from the same
    // data, so finding two rows again also proves that the first pass closed nothing.
    for (const std::vector<int>& respuestas : {std::vector<int>{Dialogos::RespNo}, std::vector<int>{Dialogos::RespSi, Dialogos::RespNo}}) {
        for (int r : respuestas) dialogos().ResponderMensaje(r);
        const auto pedidos = Liquidar();
        ASSERT_EQ(pedidos.size(), 1u);
        // The answers decide the close and not the listing, which is shown in full either way.
        EXPECT_EQ(pedidos[0].Filas.RecordCount(), 2);
        EXPECT_EQ(Renglones(), (QStringList{"1||", "2||"}));
        // Compared as "not 1" because an application that was never closed may hold null or 0.
        EXPECT_NE(Liquidada(aplicacion).toInt(), 1);
        EXPECT_FALSE(Mostro(dialogos(), "Proceso realizado"));
    }
}

TEST_P(LiquidacionComisiones, LaZonaDeLasLineasPorCuentaListaTodasLasZonasSoloDeEsaCuenta) {
    const qint64 sur = Zona("SUR");
    const qint64 perez = crearCliente(ClientePrueba("PEREZ LUIS").nro(30).seccion(sur));
    // Account 188 is what puts this line in the special listing; the fixture's lines belong to
    // account 5 and stay out.
    const qint64 riego = Linea("RIEGO", "30", 188);
    Articulo({.codigo = 702, .nombre = "ASPERSOR", .linea = riego});
    // Gomez (NORTE) con un renglón de la cuenta 188 y otro no; Perez (SUR) con uno de la cuenta 188.
    Factura(FacturaPrueba{.cliente = gomez, .numero = 1}).Renglon(1, 702, "10").Renglon(2, 700, "10");
    qint64 a = 0, b = 0;
    fila(gomez, "05/03/2024", &a).numero("A", 1, 1).debe(Importe(20)).columna("NroAsiento", 20000001);
    // A second invoice needs its own entry number, otherwise both ledger rows would reach the same
    // lines.
    Factura(FacturaPrueba{.cliente = perez, .numero = 2, .asiento = 20000002}).Renglon(1, 702, "20");
    fila(perez, "05/03/2024", &b).numero("A", 1, 2).debe(Importe(20)).columna("NroAsiento", 20000002);
    Aplicacion(gomez, "10/03/2024", a, "24.20");
    Aplicacion(perez, "10/03/2024", b, "24.20");
    // No zone with number 99 is created: it selects lines by account across zones. Of Gomez's two
    // lines of 10 the RIEGO one remains, and both customers appear under a common label.
    const auto pedidos = Liquidar(99);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"zona", "cliente", "Nro", "Linea", "totalf:2"}),
              (QStringList{"TODAS LAS ZONAS|GOMEZ ANA|FC A 0001-00000001|RIEGO|10.00", "TODAS LAS ZONAS|PEREZ LUIS|FC A 0001-00000002|RIEGO|20.00"}));
    // La zona de un cliente: solo los suyos, con su nombre.
    EXPECT_EQ(Celdas(Liquidar(int(sur)).front().Filas, {"zona", "cliente"}), (QStringList{"SUR|PEREZ LUIS"}));
    // El rótulo es de la instalación.
    Opciones::Activar("optCommissionIds", {{"ROTULOZONALINEAS", "LINEAS DE RIEGO"}});
    // The option's text replaces TODAS LAS ZONAS in the rows themselves, with the same data and
    // still nothing closed.
    EXPECT_EQ(Celdas(Liquidar(99).front().Filas, {"zona"}).constFirst(), "LINEAS DE RIEGO");
}

// Caps lower a rate but never raise it: 30 becomes 10 and 20 in the first case and stays at 30
// under caps of 40 and 50.
TEST_P(LiquidacionComisiones, LosTopesDeLaZonaCortanLaTasaDeLasBombasYDeLasDemasLineas) {
    struct Caso {
        const char* maxBomba;
        const char* maxOtros;
        QStringList tasas;   // BOMBAS DE AGUA, FERRETERIA
    };
    const qint64 bombas = Linea("BOMBAS DE AGUA", "30");
    Articulo({.codigo = 703, .nombre = "BOMBA 1HP", .linea = bombas});
    Factura(FacturaPrueba{.cliente = gomez, .numero = 5}).Renglon(1, 703, "100").Renglon(2, 700, "100");
    qint64 cc = 0;
    fila(gomez, "05/03/2024", &cc).numero("A", 1, 5).debe(Importe(242)).columna("NroAsiento", 20000001);
    Aplicacion(gomez, "10/03/2024", cc, "242");
    // In the middle case MaxBomba is 0 and the other line keeps 30 despite its cap of 20, so a
    // zero there switches off both caps.
    for (const Caso& c : {Caso{"10", "20", {"10.00", "20.00"}}, Caso{"0", "20", {"30.00", "30.00"}}, Caso{"40", "50", {"30.00", "30.00"}}}) {
        // Just the zone changes between passes. The application can be settled three times because
        // no pass confirms the close.
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Secciones SET MaxBomba = ?, MaxOtros = ? WHERE SeccionId = ?"),
                                       {Imp(c.maxBomba), Imp(c.maxOtros), norte});
        const auto pedidos = Liquidar();
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(Celdas(pedidos[0].Filas, {"Comision:2"}), c.tasas) << c.maxBomba;
    }
}

// The rate is looked up from the most specific source to the least: the customer's agreement for
// line and category, then the line's discount combined with that of the invoice line, and for some
// credit notes a typed value.
TEST_P(LiquidacionComisiones, LaTasaSaleDelAcuerdoDelClienteDelDescuentoDeLaLineaOSeTipea) {
    // Rubros de cada línea y los acuerdos del cliente por línea y rubro.
    const qint64 jardin = Linea("JARDIN", "30"), pintureria = Linea("PINTURERIA", "58");
    const auto rubro = [](int codigo, qint64 linea) {
        return crearFila("RubroArt", "RubroArtid", {{"Codigo", codigo}, {"LineaArtId", linea}, {"Nombre", "RUBRO"}});
    };
    const qint64 r1 = rubro(1, ferreteria), r2 = rubro(2, herramientas), r3 = rubro(3, jardin);
    Articulo({.codigo = 710, .nombre = "CLAVOS", .linea = ferreteria, .rubro = r1});
    Articulo({.codigo = 711, .nombre = "MARTILLO", .linea = herramientas, .rubro = r2});
    Articulo({.codigo = 712, .nombre = "MANGUERA", .linea = jardin, .rubro = r3});
    // A null barcode makes the line worth 0.00 in net, rate and commission, though its row is
    // still listed.
    Articulo({.codigo = 713, .nombre = "ESMALTE", .linea = pintureria, .codbarra = QVariant()});
    Articulo({.codigo = 714, .nombre = "LATEX", .linea = pintureria});
    const auto acuerdo = [&](qint64 linea, int rubroCodigo, const char* d, const char* k) {
        // The agreement holds the line's id but the category's code, not its id. Articles do the
        // opposite and point to the category by id.
        crearFila("DtoCategorias", "Clienteid", {{"Clienteid", gomez}, {"Codlin", linea}, {"Codrub", rubroCodigo}, {"Descuento", Imp(d)}, {"Comision", Imp(k)}});
    };
    acuerdo(ferreteria, 1, "5", "12");    // comisión acordada
    acuerdo(herramientas, 2, "5", "0");   // F(descuento del renglón)
    acuerdo(jardin, 3, "0", "0");         // sin descuento del cliente: F(descuento del renglón), no la tasa anterior
    Factura(FacturaPrueba{.cliente = gomez, .numero = 7})
        .Renglon(1, 710, "100")
        .Renglon(2, 711, "100", "0", nullptr, {{"pordes_d", Imp("-10")}})
        .Renglon(3, 712, "100")
        .Renglon(4, 713, "100")    // sin código de barras: nada
        .Renglon(5, 714, "100");   // la línea sin acuerdo: F(0) = 0.58
    qint64 cc = 0;
    fila(gomez, "05/03/2024", &cc).numero("A", 1, 7).debe(Importe(605)).columna("NroAsiento", 20000001);
    // 605 is 500 net plus 21%, enough to cover the five lines in full, so the differences below
    // come from the rates alone.
    Aplicacion(gomez, "10/03/2024", cc, "605");
    // An expense of 10 takes 10% off each net amount, so lines of 100 are listed as 90.00.
    const auto pedidos = Liquidar(0, Importe(10));
    ASSERT_EQ(pedidos.size(), 1u);
    // FERRETERIA uses the agreed 12, giving 10.80 over 90. HERRAMIENTAS has 30 in the line and 10
    // already given on the invoice: (30 - 10) / 90 is 22.22%, which over 90 gives 20.00. JARDIN
    // has nothing given, so it keeps the full 30.
    EXPECT_EQ(Celdas(pedidos[0].Filas, {"Linea", "totalf:2", "Comision:2", "TotComision:2"}),
              (QStringList{"FERRETERIA|90.00|12.00|10.80", "HERRAMIENTAS|90.00|22.22|20.00", "JARDIN|90.00|30.00|27.00", "PINTURERIA|0.00|0.00|0.00",
                           "PINTURERIA|90.00|58.00|52.20"}));

    // Una nota de crédito de una línea sin descuento pide la tasa; un texto que no es número deja la anterior.
    Factura(FacturaPrueba{.cliente = gomez, .numero = 8, .tipo = "NC", .asiento = 20000003}).Renglon(1, 700, "10").Renglon(2, 701, "20");
    qint64 nc = 0;
    fila(gomez, "06/03/2024", &nc).numero("A", 1, 8).haber(Importe(30)).columna("NroAsiento", 20000003);
    // This application is built by hand because its detail has just a credit: 36.30, the 30 net of
    // the note plus tax.
    const qint64 ap = crearFila("AplicacionesPago", "AplicacionPagoId", {{"Fecha", Momento("11/03/2024")}, {"ClienteId", gomez}});
    Detalle(ap, nc, "0", "36.30");
    dialogos().ResponderEntrada("15");
    // The second answer is not a number, so HERRAMIENTAS reuses the 15 typed for FERRETERIA: 15%
    // of -20 is -3.00.
    dialogos().ResponderEntrada("abc");
    const auto credito = Liquidar(0, Importe(), gomez);
    ASSERT_EQ(credito.size(), 1u);
    Recordset filas = credito[0].Filas;
    // The earlier invoice was never closed and comes back in this settlement; the filter keeps the
    // credit note's rows.
    filas.SetFilter(QStringLiteral("Nro LIKE 'NC*'"));
    EXPECT_EQ(Celdas(filas, {"Nro", "Linea", "totalf:2", "Comision:2", "TotComision:2"}),
              (QStringList{"NC A 0001-00000008|FERRETERIA|-10.00|15.00|-1.50", "NC A 0001-00000008|HERRAMIENTAS|-20.00|15.00|-3.00"}));
    EXPECT_TRUE(Mostro(dialogos(), "La linea FERRETERIA no tiene descuento. Ingrese el valor"));
    EXPECT_TRUE(Mostro(dialogos(), "La linea HERRAMIENTAS no tiene descuento. Ingrese el valor"));
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion);
}

TEST_P(LiquidacionComisiones, BajoLaVentanaDeProgresoLeeFueraDeLaVentanaYCanceladaNoImprimeNiGraba) {
    const qint64 cc = Factura123();
    const qint64 aplicacion = Aplicacion(gomez, "10/03/2024", cc, "121");
    clsCtaCte liquidacion;
    // The cancelled pass goes first because it must leave everything open. In the opposite order
    // the second pass would find the application already settled.
    for (const bool cancelar : {true, false}) {
        Progreso::Guion g;
        if (cancelar) g.cancelarEnPaso = 1;
        Progreso::Guionar(&g);
        // Yes is queued even for the cancelled pass, so that the lack of changes is due to the
        // cancellation and not to a refusal.
        Confirmar();
        bool completo = false;
        const auto pedidos = Pedidos([&] {
            completo = Progreso::Correr(QStringLiteral("Liquidación de comisiones"),
                                        [&](Progreso& p) { liquidacion.GetComisionPelzano(D, H, 0, 0, Importe(), &p); });
        });
        // The script is a local of this pass and was installed by address; it has to be removed
        // before it goes out of scope.
        Progreso::Guionar(nullptr);
        EXPECT_GE(g.lecturas, 1);
        EXPECT_EQ(completo, !cancelar);
        EXPECT_EQ(pedidos.size(), cancelar ? 0u : 1u);
        EXPECT_EQ(Renglones(), cancelar ? (QStringList{"1||", "2||"}) : (QStringList{"1|1|", "2|0|36.30"}));
        // Together with the lines above, this shows that cancelling leaves no partial close:
        // neither lines nor application are touched.
        EXPECT_EQ(Liquidada(aplicacion).toInt(), cancelar ? 0 : 1);
    }
}

// Responde Sí a las dos preguntas y, con la segunda, quita a los renglones de la base compañera la
// columna de lo que queda por liquidar: el cierre falla en el comprobante de la compañera.
class RespuestasConFalla : public Dialogos::Guionado {
public:
    // The base class takes the queued answer first. The column is dropped on the second question,
    // after reading and printing have finished and before the close writes, so the failure lands
    // in the middle of the close.
    int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) override {
        const int r = Guionado::Mensaje(texto, codigo, titulo, opciones);
        if (texto.startsWith(QLatin1String("Se procedera")))
            basConexiones::EjecutarDirecto(QStringLiteral("ALTER TABLE %1 DROP COLUMN saldocomision_d")
                                               .arg(basConexiones::Tabla(CompaneraLiquidacion, QStringLiteral("DetFac"))));
        return r;
    }
};

// Each document is closed in its own transaction, the company's before the companion's. A failure
// in the second keeps the first complete and rolls back the one in progress.
TEST_P(LiquidacionComisiones, UnaFallaEnElCierreDejaCerradosLosComprobantesAnterioresYNadaDelQueSeguia) {
    // Created before Maestros runs for the companion, while the members still hold the ids taken
    // from the company base.
    const qint64 empresa = Aplicacion(gomez, "10/03/2024", Factura123(), "121");
    Maestros(CompaneraLiquidacion);
    const qint64 companera = Aplicacion(gomez, "10/03/2024", Factura123(CompaneraLiquidacion), "100", "0", CompaneraLiquidacion);
    auto respuestas = std::make_shared<RespuestasConFalla>();
    // The answers are loaded on this object, which replaces the fixture's dialogs when it is
    // installed.
    respuestas->ResponderMensaje(Dialogos::RespSi);
    respuestas->ResponderMensaje(Dialogos::RespSi);
    Dialogos::Instalar(respuestas);
    QString origen;
    // The error must reach the caller, and its origin has to name the method that failed.
    EXPECT_NE(NumeroDeError([&] { Liquidar(); }, &origen), 0);
    EXPECT_TRUE(origen.contains("clsCtaCte | .GetComisionPelzano")) << origen.toStdString();
    EXPECT_EQ(Renglones(), (QStringList{"1|1|", "2|0|36.30"}));
    EXPECT_EQ(Liquidada(empresa).toInt(), 1);
    EXPECT_NE(Liquidada(companera, CompaneraLiquidacion).toInt(), 1);
    // Renglones cannot be used here, since it selects the column that was dropped.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT subnum_d, comision_d FROM %1 ORDER BY subnum_d")
                                                  .arg(basConexiones::Tabla(CompaneraLiquidacion, QStringLiteral("DetFac")))),
                         {"subnum_d", "comision_d"}),
              (QStringList{"1|", "2|"}));
    // A transaction left open would trap whatever the same connection did next.
    EXPECT_FALSE(basConexiones::HayTransaccion());
}

TEST_P(LiquidacionComisiones, ElDisenoMuestraLosRenglonesYLosTotales) {
    const qint64 cc = Factura123();
    Aplicacion(gomez, "10/03/2024", cc, "121");
    const auto pedidos = Liquidar();
    ASSERT_EQ(pedidos.size(), 1u);
    // The heading values are written out by hand, so the design is compared with fixed text; the
    // first test is the one that checks what the settlement really sends.
    CompararExportado(184, pedidos[0].Filas,
                      {{"FldFecImp", "15/04/2024 10:30:00"}, {"flddesde189", "01/03/2024"}, {"fldHasta189", "31/03/2024"}});
}

} // namespace

// Registers the suite once per engine; it stands outside the anonymous namespace, after the last
// test.
ERP_INSTANCIAR_MOTORES(LiquidacionComisiones);
