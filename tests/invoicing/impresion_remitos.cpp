// El remito y lo que viaja con él: el título y los campos del remito, sus copias y su diseño por
// instalación y puesto, el ticket de balanza, los tickets de las cajas de un embalaje, la receta
// fitosanitaria con su número y el remito que viaja como carta de porte.
#include "core/base/Formato.h"
#include "impresion_prueba.h"
#include "PantallaPrueba.h"
#include "core/base/Dialogos.h"

using namespace basConexiones;

namespace {

// Fixture for printing saved remitos: a test stores a remito, runs clsFacturador with its print
// requests recorded, and checks the report number, copies, fields and rows. It adds to the base
// fixture the guarding of the global SeccionUsuario, a ready three-line remito and a short way to
// print one. Options and scripted dialog answers have to be in place before the print call,
// because they decide which report comes out and whether there is one.
class ImpresionRemitos : public PruebaImpresion {
protected:
    void SetUp() override {
        PruebaImpresion::SetUp();
        // Saved once the base SetUp has finished, so what gets restored is the value the base
        // left; a test here clears this global and the print then writes to it.
        seccionGuardada = SeccionUsuario;
    }
    void TearDown() override {
        // Put back before the base tears down, so that the "0" a print may leave in the global
        // doesn't reach the next test.
        SeccionUsuario = seccionGuardada;
        PruebaImpresion::TearDown();
    }
    /// Un remito de PEREZ con tres renglones (2 TORNILLO, 1 TUERCA, 4 ARANDELA).
    ComprobanteVentaPrueba Remito(qint64 numero, const QString& tipo = QStringLiteral("RS"), const QString& letra = QStringLiteral("R")) const {
        // The header totals are the sums of the three lines: net 1000 + 100 + 400 = 1500, IVA 210
        // + 21 + 84 = 315, total 1815. Keep them in step when changing a line, since the amount in
        // words is checked against 1815.
        return ComprobanteVentaPrueba(tipo, letra, 1, numero)
            .cliente(perez)
            .totales("1500", "315", "1815")
            .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
            .renglon(Renglon(2, 11, "1", "100", "100", "21", "121"))
            .renglon(Renglon(3, 12, "4", "100", "400", "84", "484"));
    }
    // The date passed here has to be that of the stored remito. The default, 01/03/2026, fits a
    // remito built without fecha(); one stored under another day needs its own date as an
    // argument.
    static void ImprimirRemito(const QString& tipo, qint64 numero, const QString& fecha = QStringLiteral("01/03/2026"),
                               const QString& letra = QStringLiteral("R"), bool vista = true) {
        // The last argument comes back as Preview in the recorded request: true here by default,
        // and false in the check with an empty receiver.
        clsFacturador().Imprimir_Remitos(tipo, letra, 1, qint32(numero), fecha, QStringLiteral("JUAN SOSA"), vista);
    }
    QString seccionGuardada;
};

TEST_P(ImpresionRemitos, ElRemitoLlevaSuTituloSusCamposYSusCopias) {
    crearComprobanteVenta(Remito(123));
    crearComprobanteVenta(Remito(124, "PD"));
    crearComprobanteVenta(Remito(125).fecha(QDate(2024, 6, 5)));
    crearComprobanteVenta(Remito(126).fecha(QDate(2009, 1, 7)));
    crearComprobanteVenta(Remito(127, "XS"));
    Opciones::Activar(QStringLiteral("CopiasRemito"), {{QString(), QStringLiteral("3")}});
    // Emptied on purpose: the print has to replace an empty section with "0", which is checked
    // right after the request.
    SeccionUsuario.clear();

    const PedidoReporte p = UnPedido([&] { ImprimirRemito("RS", 123); });
    EXPECT_EQ(SeccionUsuario, "0");   // la sección vacía queda en "0"
    EXPECT_EQ(p.Numero, 502);
    EXPECT_TRUE(p.Preview);
    // The 3 comes from the CopiasRemito option, stored under an empty key. It travels as the copy
    // count of a single request, not as three requests.
    EXPECT_EQ(p.Copias, 3);
    EXPECT_EQ(p.Emails, "perez@example.com");
    // The remito's own date, 01/03/2026, is split over three fields, while the printed-on label
    // takes the fixture's fixed clock, 02/03/2026 10:30. The entries expecting "<sin campo>" check
    // that a field was not given at all; their options are off here and are switched on in the
    // next test.
    const std::vector<std::pair<const char*, QString>> campos{
        {"tipo", "REMITO DE SALIDA"}, {"retira", "Recibió: JUAN SOSA"}, {"xd", "01"}, {"xm", "03"}, {"xa", "26"},
        {"lblRazon_502", "COOPERATIVA DE PRUEBA LTDA."}, {"lblLocalidad_502", "ROSARIO 2000 - SANTA FE"},
        {"lblAfipResponsable_502", "RESPONSABLE INSCRIPTO"}, {"lblNow_502", "Impreso el 02/03/2026 10:30:00"},
        {"NroRemito", "<sin campo>"}, {"lblhora_502", "<sin campo>"}, {"lblImporteLetras_502", "<sin campo>"}};
    for (const auto& [nombre, valor] : campos) EXPECT_EQ(Campo(p, nombre), valor) << nombre;
    // The last two columns include IVA: the line total and that total per unit. TORNILLO gives
    // 1210 / 2 = 605 and ARANDELA 484 / 4 = 121. TUERCA has no price row and is still listed, with
    // the amounts stored in its line.
    EXPECT_EQ(FilasTexto(p.Filas, {"subnum_d", "nombre_art", "tipooo1_c", "direcc", "presiv:N", "preven:N"}),
              (QStringList{"1|TORNILLO|Remito de Salida|BELGRANO 450  -  ROSARIO|1210.00|605.00",
                           "2|TUERCA|Remito de Salida|BELGRANO 450  -  ROSARIO|121.00|121.00",
                           "3|ARANDELA|Remito de Salida|BELGRANO 450  -  ROSARIO|484.00|121.00"}));

    struct Caso {
        const char* tipo;
        qint64 numero;
        const char* campo;
        const char* valor;
    };
    // Variations on the first print, with one field checked in each: PD gets no title, XS gets its
    // own, and the years 2024 and 2009 come out in two digits, 2009 keeping its zero as "09".
    for (const Caso& c : {Caso{"PD", 124, "tipo", "<sin campo>"}, Caso{"RS", 125, "xa", "24"}, Caso{"RS", 126, "xa", "09"},
                          Caso{"XS", 127, "tipo", "REMITO X DE TRANSFERENCIA"}}) {
        SCOPED_TRACE(c.numero);
        // Repeats the dates given when the remitos were stored, since the print call receives the
        // date along with the number. A new case with another date has to be added here too.
        const QDate fecha = c.numero == 125 ? QDate(2024, 6, 5) : c.numero == 126 ? QDate(2009, 1, 7) : QDate(2026, 3, 1);
        const PedidoReporte r = UnPedido([&] { ImprimirRemito(QString::fromLatin1(c.tipo), c.numero, Formato::Fecha(fecha)); });
        EXPECT_EQ(Campo(r, c.campo), c.valor);
        EXPECT_EQ(r.Numero, 502);
        // El remito de transferencia no lleva correo.
        EXPECT_EQ(r.Emails, c.numero == 127 ? "" : "perez@example.com");
    }
    // Retira vacío: "Recibió: " igual.
    const auto vacio = Pedidos([&] { clsFacturador().Imprimir_Remitos("RS", "R", 1, 123, "01/03/2026", QString(), false); });
    ASSERT_EQ(vacio.size(), 1u);
    EXPECT_EQ(Campo(vacio[0], "retira"), "Recibió: ");
    EXPECT_FALSE(vacio[0].Preview);
}

TEST_P(ImpresionRemitos, LasOpcionesDelRemitoCambianLaHoraElNumeroLasCopiasYElTicketDeBalanza) {
    // The weights sit in the header, not in the lines, and agree with each other: 30000 - 12000 =
    // 18000. They are used further down by the weighing ticket.
    crearComprobanteVenta(Remito(123).cabecera("bruto_c", 30000).cabecera("tara_c", 12000).cabecera("neto_c", 18000));
    Opciones::Activar(QStringLiteral("RemitoHoraSalida"));
    Opciones::Activar(QStringLiteral("RemitoNroBarra"));
    Opciones::Activar(QStringLiteral("RemitoImporteEnLetras"));
    Opciones::Activar(QStringLiteral("RemitoCopiaDoble"));
    // Replaces the fixture's clock; the base TearDown resets it. The departure time expected is 15
    // minutes after this one, and 17:50:10 is late enough in the hour to make the sum carry over
    // to 18:05:10.
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 2), QTime(17, 50, 10)); });
    const PedidoReporte p = UnPedido([&] { ImprimirRemito("RS", 123); });
    EXPECT_EQ(Campo(p, "lblhora_502"), "Hora: 18:05:10");
    // The barcode text joins type, letter, point of sale in four digits and number in eight: RS +
    // R + 0001 + 00000123.
    EXPECT_EQ(Campo(p, "NroRemito"), "RSR000100000123");
    EXPECT_EQ(Campo(p, "lblImporteLetras_502"), "Son Pesos: " + basGeneral::BuscarNumeros(Importe(1815), QStringLiteral("pesos")));
    // The double copy is made inside one request by repeating the rows: three lines give six,
    // numbered 1 or 2 in Copia, with the whole first copy before the second.
    EXPECT_EQ(FilasTexto(p.Filas, {"Copia", "subnum_d"}), (QStringList{"1|1", "1|2", "1|3", "2|1", "2|2", "2|3"}));

    // El ticket de balanza, si se pide; con No, solo el remito.
    Opciones::Limpiar();
    // The options of the first half were cleared just before, so the only one acting here is the
    // weighing ticket. The answer to its question is set before printing, because the dialog is
    // answered during the call.
    Opciones::Activar(QStringLiteral("RemitoTicketBalanza"));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    const auto conTicket = Pedidos([&] { ImprimirRemito("RS", 123); });
    // Answering yes adds a second request after the remito, so the order matters: 502 first, then
    // 4200. The ticket row repeats the three header weights next to the article.
    ASSERT_EQ(conTicket.size(), 2u);
    EXPECT_EQ(conTicket[0].Numero, 502);
    EXPECT_EQ(conTicket[1].Numero, 4200);
    EXPECT_EQ(FilasTexto(conTicket[1].Filas, {"nombre_art", "bruto_c:N", "tara_c:N", "neto_c:N"}).first(), "TORNILLO|30000.00|12000.00|18000.00");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Desea Imprimir Ticket Balanza...?"));
    dialogos().ResponderMensaje(Dialogos::RespNo);
    const auto sinTicket = Pedidos([&] { ImprimirRemito("RS", 123); });
    ASSERT_EQ(sinTicket.size(), 1u);
    EXPECT_EQ(sinTicket[0].Numero, 502);
}

TEST_P(ImpresionRemitos, LosPuestosDeCadaInstalacionImprimenSuDisenoYLosDemasNada) {
    crearComprobanteVenta(Remito(123));
    // One row is an option, the key under which the current user is listed (null when listed under
    // none) and the outcome expected from that pair.
    struct Caso {
        const char* opcion;
        const char* clave;
        int diseno;   // 0: nada
        int copias;
        bool correo;
    };
    // Copies are set to 2 for all rows, so a different number belongs to the design: 3 for 5026, 1
    // for 5013 and 5011. A user listed nowhere prints nothing under the 5024 and 5002 options, but
    // falls back to design 500 under 5011. The mail address is kept only by 505.
    const Caso casos[] = {
        {"RemitoPorUsuario5024", "Usuario5024", 5024, 2, false}, {"RemitoPorUsuario5024", "Usuario5026", 5026, 3, false},
        {"RemitoPorUsuario5024", nullptr, 0, 0, false},          {"RemitoPorUsuario5011", "Usuarios5013", 5013, 1, false},
        {"RemitoPorUsuario5011", "Usuario5011", 5011, 1, false}, {"RemitoPorUsuario5011", nullptr, 500, 2, false},
        {"RemitoPorUsuario5002", "Usuario5002", 5002, 2, false}, {"RemitoPorUsuario5002", "Usuarios502", 502, 2, false},
        {"RemitoPorUsuario5002", nullptr, 0, 0, false},          {"RemitoPeriodo505", nullptr, 505, 2, true},
    };
    const QString yo = QString::number(Sistema().UsuarioId);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + " " + (c.clave ? c.clave : "-"));
        Opciones::Limpiar();
        Opciones::Activar(QStringLiteral("CopiasRemito"), {{QString(), QStringLiteral("2")}});
        // Two keys start out holding other users, so a key that exists without naming the current
        // user is covered too.
        QMap<QString, QString> valores{{QStringLiteral("Usuario5024"), QStringLiteral("900")}, {QStringLiteral("Usuarios5013"), QStringLiteral("901,902")}};
        // Overwrites or adds the key with a list in which the user comes second, as in "77,<id>".
        // This checks that the value is read as a list of users and not compared whole.
        if (c.clave) valores[QLatin1String(c.clave)] = QStringLiteral("77,") + yo;
        Opciones::Activar(QLatin1String(c.opcion), valores);
        dialogos().Limpiar();
        const auto p = Pedidos([&] { ImprimirRemito("RS", 123); });
        // Checked before the empty cases are skipped: a user with no design gets neither a print
        // nor a message.
        EXPECT_TRUE(dialogos().Mostrados().empty());
        if (c.diseno == 0) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].Numero, c.diseno);
        EXPECT_EQ(p[0].Copias, c.copias);
        EXPECT_EQ(p[0].Emails, c.correo ? "perez@example.com" : "");
        if (c.diseno == 505) {
            EXPECT_EQ(Campo(p[0], "LblPeriodo_500"), "Período: MARZO/2026");
        }
    }
}

TEST_P(ImpresionRemitos, ElTicketDeBalanzaYLosTicketsDeLasCajas) {
    crearComprobanteVenta(Remito(123).fecha(QDate(2025, 11, 20)));
    // Sin fecha en la clave: se encuentra el remito de cualquier día.
    const PedidoReporte balanza = UnPedido([&] { clsFacturador().Imprimir_TicketBalanza("RS", "R", 1, 123); });
    EXPECT_EQ(balanza.Numero, 4200);
    EXPECT_EQ(balanza.Filas.RecordCount(), 3);
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_TicketBalanza("RS", "R", 1, 999); }).empty());
    // A remito that doesn't exist makes no request and leaves exactly one message. The comparison
    // takes in the whole list, so the earlier successful print must have shown nothing.
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});

    const qint64 vendedor = crearVendedor(QStringLiteral("MARTINEZ LUCIA"));
    // Box 1 has two packing rows and box 3 has one, with no box 2. The ticket joins the rows of a
    // box and adds their weights, 10 + 5 = 15, so three stored rows become two printed ones.
    for (const auto& [caja, peso] : std::vector<std::pair<int, int>>{{1, 10}, {1, 5}, {3, 7}})
        EjecutarDirecto(QStringLiteral("INSERT INTO embalajes (NroEmbalaje, clienteid, vendedorid, nrocaja, peso) VALUES (44, ?, ?, ?, ?)"),
                        {perez, vendedor, caja, peso});
    const PedidoReporte cajas = UnPedido([&] { clsFacturador().Imprimir_TicketCaja(44); });
    EXPECT_EQ(cajas.Numero, 402);
    EXPECT_EQ(FilasTexto(cajas.Filas, {"nrocaja", "CantCajas", "peso:N", "nombre", "nomven"}),
              (QStringList{"1|3|15.00|PEREZ JUAN|MARTINEZ LUCIA", "3|3|7.00|PEREZ JUAN|MARTINEZ LUCIA"}));
    EXPECT_EQ(Campo(cajas, "lblfecha_402"), "02/03/2026 10:30:00");
    // Messages pile up during a test, so the earlier "no data" one is dropped before comparing the
    // list again.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_TicketCaja(45); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("No existen datos")});
}

TEST_P(ImpresionRemitos, ElRemitoComoCartaDePorteYElRemitoPorSuNombre) {
    crearComprobanteVenta(ComprobanteVentaPrueba("RE", "R", 3, 1234).cliente(perez).totales("100", "21", "121")
                              .renglon(Renglon(1, 10, "30000", "1", "100", "21", "121")));
    const PedidoReporte p = UnPedido([&] { clsFacturador().Imprimir_Remitos_X("RE", "R", 3, 1234); });
    EXPECT_EQ(p.Numero, 618);
    EXPECT_EQ(Campo(p, "LBLTIPO_618"), "ENTRADA");
    EXPECT_EQ(Campo(p, "LBLTIPO_6188"), "ENTRADA");
    // The number is built from point of sale and remito number, 3 and 1234 giving 0003-00001234.
    // The net load is the line's quantity, 30000, and the cereal is the article's name.
    EXPECT_EQ(FilasTexto(p.Filas, {"cartaportenro", "cereal", "pesonetocarga:N", "remnombre"}), QStringList{"0003-00001234|TORNILLO|30000.00|PEREZ JUAN"});

    // Por su nombre, con los argumentos de quienes lo llaman (la corrida de intereses para un RS).
    crearComprobanteVenta(Remito(123));
    GrabadorReportes::Guardia g;
    // Here the method is picked by a text name and its arguments go in a list, in the same order
    // as in the direct call. The date goes as a QDate instead of text. The recorder is held by
    // hand because the returned bool is checked as well.
    EXPECT_TRUE(clsFacturador::Imprimir(QStringLiteral("clsFacturador.Imprimir_Remitos"),
                                        {QStringLiteral("RS"), QStringLiteral("R"), 1, 123, QDate(2026, 3, 1), QString(), true}));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 502);
}

// ---------------------------------------------------------------- receta fitosanitaria

class ImpresionReceta : public ImpresionRemitos {
protected:
    // Adds what a prescription needs: articles of classes 4, 3 and 1, one of class 0 that counts
    // as no agrochemical, and the user's prescription counter set at 57.
    void SetUp() override {
        ImpresionRemitos::SetUp();
        for (const auto& [codigo, nombre, clase] : std::vector<std::tuple<int, const char*, int>>{
                 {20, "GLIFOSATO", 4}, {21, "CLORPIRIFOS", 3}, {22, "PARAQUAT", 1}, {23, "SEMILLA", 0}})
            crearArticulo(ArticuloPrueba(codigo, QString::fromLatin1(nombre)).columna(QStringLiteral("clasefito"), clase));
        crearNumeradores(NumeradoresPrueba(Sistema().UsuarioId).contador(QStringLiteral("numreceta"), 57));
    }
    // Stores a remito with one line per article code, numbered from 1 in the order given. Amounts
    // are all zero because these tests look at the articles' classes and not at prices.
    void CrearRemito(qint64 numero, std::initializer_list<int> articulos) {
        ComprobanteVentaPrueba r = ComprobanteVentaPrueba("RS", "R", 1, numero).cliente(perez).totales("0", "0", "0");
        int sub = 0;
        for (int a : articulos) r.renglon(Renglon(++sub, a, "1", "0", "0", "0", "0"));
        crearComprobanteVenta(r);
    }
    static std::vector<PedidoReporte> Receta(qint64 numero, bool reimpresion = false) {
        return Pedidos([&] { clsFacturador().Imprimir_RecetaFito("RS", "R", 1, qint32(numero), "01/03/2026", reimpresion); });
    }
    // Reads the stored counter, which holds the next number to be used: at 57 the prescription
    // prints 57 and leaves 58.
    qint64 Contador() { return contadorUsuario(Sistema().UsuarioId, QStringLiteral("numreceta")).toLongLong(); }
};

// The gravest class is the lowest one above zero: 4, 3 and 0 give 3, which asks first, while 1 and
// 4 give 1, which prints without asking. A number is used up by a printed prescription, not by a
// cancelled one.
TEST_P(ImpresionReceta, LaClaseMasGraveDecideSiSePreguntaYLasTresCopiasLlevanElNumero) {
    CrearRemito(1, {20, 21, 23});   // clases 4 y 3: pregunta por la 3
    CrearRemito(2, {22, 20});       // clases 1 y 4: sin preguntar
    CrearRemito(3, {23});           // sin agroquímicos

    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_TRUE(Receta(1).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("El Remito contiene artículos de Clase 3. Desea Imprimir Receta Fitosanitaria...?")});
    EXPECT_EQ(Contador(), 57);   // cancelada: el contador no cambia

    dialogos().Limpiar();
    const auto copias = Receta(2);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    ASSERT_EQ(copias.size(), 3u);
    const char* const leyendas[][2] = {{"Original", "Para Expendedor (Vendedor)"},
                                       {"Duplicado", "Para Asesor Fitosanitario"},
                                       {"Triplicado", "Para Usuario (Productor)"}};
    // The three copies are separate requests with the same number; what changes is the copy's name
    // and whom it is for. The counter therefore moves by one, from 57 to 58, and not by three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copias[i].Numero, 516);
        EXPECT_EQ(Campo(copias[i], "lbloriginal_516"), QString::fromUtf8(leyendas[i][0]));
        EXPECT_EQ(Campo(copias[i], "lblentrega_516"), QString::fromUtf8(leyendas[i][1]));
        EXPECT_EQ(Campo(copias[i], "lblnumero_516"), "N° DE RECETA: 00000057");
    }
    EXPECT_EQ(Campo(copias[0], "lblremito_516"), "Remito: 0001 - 00000002");
    EXPECT_EQ(Campo(copias[0], "lbllugar_516"), "LUGAR: ROSARIO");
    EXPECT_EQ(copias[0].Filas.RecordCount(), 2);
    EXPECT_EQ(Contador(), 58);

    // Una segunda receta del mismo usuario toma el número siguiente.
    EXPECT_EQ(Campo(Receta(2).front(), "lblNum_516"), "00000058");
    EXPECT_EQ(Contador(), 59);

    // With class 0 alone there is nothing to prescribe: no request is made and the counter stays
    // where it was.
    EXPECT_TRUE(Receta(3).empty());
    EXPECT_EQ(Contador(), 59);

    // Siempre pregunta con RecetaPreguntaSiempre, y la reimpresión siempre.
    Opciones::Activar(QStringLiteral("RecetaPreguntaSiempre"));
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_TRUE(Receta(2).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("El Remito contiene artículos de Clase 1. Desea Imprimir Receta Fitosanitaria...?")});
    // The option is cleared so that the question coming next is due to the reprint flag alone;
    // remito 2 is class 1 and would otherwise print without asking.
    Opciones::Limpiar();
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_TRUE(Receta(2, true).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("El Remito contiene artículos de Clase 1. Desea Re-Imprimir Receta Fitosanitaria...?")});
}

TEST_P(ImpresionReceta, ElNumeroEscritoAManoDaUnaCopiaYUnNumeroFueraDeRangoSeRechaza) {
    CrearRemito(2, {22});
    Opciones::Activar(QStringLiteral("RecetaNumeroManual"));
    // The two answers are taken in turn: the first is not a number, so the prompt comes back and
    // takes 120.
    dialogos().ResponderEntrada(QStringLiteral("ciento veinte"));
    dialogos().ResponderEntrada(QStringLiteral("120"));
    const auto una = Receta(2);
    ASSERT_EQ(una.size(), 1u);
    EXPECT_EQ(Campo(una[0], "lbloriginal_516"), "Adjuntar al Original");
    EXPECT_EQ(Campo(una[0], "lblnumero_516"), "N° DE RECETA: 00000120");
    // The counter follows the typed number, 120 + 1 = 121, and does not go on from the 57 it had.
    // A handwritten number also yields one copy instead of three.
    EXPECT_EQ(Contador(), 121);

    // Fuera de 1 a 32767 (o no un número entero) se dice y se vuelve a pedir; cancelado, no se imprime.
    for (const char* escrito : {"40000", "0", "12a"}) {
        SCOPED_TRACE(escrito);
        dialogos().Limpiar();
        dialogos().ResponderEntrada(QString::fromLatin1(escrito));
        // The second answer cancels the repeated prompt, which ends the asking without a print and
        // leaves the counter at 121.
        dialogos().ResponderEntrada(QString(), false);
        const auto p = Receta(2);
        EXPECT_TRUE(p.empty());
        EXPECT_EQ(Contador(), 121);
        const Formato::Cifra c = Formato::LeerEntero(QString::fromLatin1(escrito));
        // Two kinds of refusal: 40000 and 0 read well as integers and fail on the range, while 12a
        // fails on reading and its notice comes from the number reader itself.
        const QString motivo = c.Bien() ? QStringLiteral("El número de receta \"%1\" no está entre 1 y 32,767").arg(QString::fromLatin1(escrito))
                                        : c.Aviso(QStringLiteral("El número de receta"));
        EXPECT_TRUE(dialogos().Textos().contains(motivo)) << dialogos().Textos().join(" | ").toStdString();
    }
}

} // namespace

// TEST_P only defines the tests; they run for the parameters of an instantiation. The derived
// fixture is a suite of its own, so it needs its own line, and the remito tests are not repeated
// under it.
ERP_INSTANCIAR_MOTORES(ImpresionRemitos);
ERP_INSTANCIAR_MOTORES(ImpresionReceta);
