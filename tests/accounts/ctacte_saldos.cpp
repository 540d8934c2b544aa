// Los saldos de todas las partes a un día: los tramos de vencimiento, la lista de saldos en pesos y en
// dólares con las variantes de cada instalación, los listados del reparto (lo facturado el día, lo
// abierto, la tabla CtaCte99 y los que superan su límite), los saldos por servicio y la diferencia de
// cambio. Un listado que el usuario cancela no imprime nada.
#include "core/base/Formato.h"
#include "ctacte_prueba.h"
#include "SumasInexactasPrueba.h"
#include "PantallaPrueba.h"
#include "accounts/basSaldosCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/sesion/Globales.h"

namespace {

using basConexiones::EjecutarDirecto;
// Key under which the companion database is registered. Companera and the rows written there with
// fila must pass this same value, or they would go to different databases.
const QString CompaneraSaldos = QStringLiteral("durirodoriruv");

// Fixture for the balance lists. Tests write movements, build a request and compare whole result
// lists, so a missing row, an extra row or a change of order all fail. Rows dated after H must
// never count.
class SaldosCtaCte : public PruebaCtaCte {
protected:
    // The base set-up runs first; the category created after it is the one parte uses when a test
    // names none.
    void SetUp() override {
        PruebaCtaCte::SetUp();
        asociados = crearCategoria("ASOCIADOS");
    }
    // With tramos the result is split into ageing columns; without it the list separates overdue
    // from not yet due. Fields not set here keep their defaults, so tests change just what they
    // are about.
    static clsCtaCte::PedidoSaldos Pedido(bool tramos = false) {
        clsCtaCte::PedidoSaldos p;
        p.dtehasta = H;
        p.blnVencimientos = tramos;
        return p;
    }
    // A negative categoria stands for the fixture's own category. Zero has to pass through
    // unchanged, because a party without a category is a case of its own in
    // LaCategoriaCeroEsRealConSuOpcion.
    qint64 parte(const char* nombre, qint64 nro, qint64 categoria = -1) {
        return crearCliente(ClientePrueba(QString::fromLatin1(nombre)).nro(nro).categoria(categoria < 0 ? asociados : categoria));
    }
    /// La base compañera con sus tipos y una parte; devuelve su ClienteId allí.
    static qint64 Companera(const char* nombre, qint64 nro) {
        // The database is registered before the party is created, since en() refers to it by that
        // key.
        basConexiones::RegistrarBase(CompaneraSaldos, "empresa");
        return crearCliente(ClientePrueba(QString::fromLatin1(nombre)).nro(nro).en(CompaneraSaldos));
    }
    // Holds 0 until SetUp fills it, so parte can rely on it only from inside a test.
    qint64 asociados = 0;
};

// ---------------------------------------------------------------- tramos de vencimiento

struct CasoTramo {
    // Also the first part of the expected row. The initials run from A to H so that the table
    // order matches the order by name of the result.
    const char* nombre;
    // Date of the movement itself, which decides whether the row exists at all for the day asked
    // for.
    const char* fecha;
    const char* vence;   // nullptr: sin vencimiento
    // The sign picks the side: -50 is stored as a credit of 50 and is expected back as -50.00.
    int importe;         // positivo al debe
    const char* fila;    // "saldo|30|60|90|lejos"; nullptr: no aparece
};

// Days are counted from 31/03/2024 to the due date and the upper limits are inclusive: 30/04 is
// day 30 and stays in Saldo30, 01/05 is day 31 and moves to Saldo60, 29/06 is day 90, 30/06 is day
// 91. A row with no due date, or due on the day itself, counts in the balance but in no bucket.
const CasoTramo CasosTramos[] = {
    {"A VENCE A 30 DIAS", "10/03/2024", "30/04/2024", 100, "100.00|100.00|0.00|0.00|0.00"},
    {"B VENCE A 31 DIAS", "10/03/2024", "01/05/2024", 200, "200.00|0.00|200.00|0.00|0.00"},
    {"C VENCE A 90 DIAS", "10/03/2024", "29/06/2024", 300, "300.00|0.00|0.00|300.00|0.00"},
    {"D VENCE A 91 DIAS", "10/03/2024", "30/06/2024", 400, "400.00|0.00|0.00|0.00|400.00"},
    {"E CREDITO LEJANO", "10/03/2024", "10/07/2024", -50, "-50.00|0.00|0.00|0.00|-50.00"},
    {"F SIN VENCIMIENTO", "10/03/2024", nullptr, 70, "70.00|0.00|0.00|0.00|0.00"},
    {"G VENCE EL DIA H", "31/03/2024", "31/03/2024", 80, "80.00|0.00|0.00|0.00|0.00"},
    {"H POSTERIOR", "01/04/2024", "30/04/2024", 90, nullptr},
};

// Loads the whole table at once, one party per case, so a single query has to place every row
// correctly.
TEST_P(SaldosCtaCte, CadaFilaCaeEnSuTramoPorVencimientoDesdeElDia) {
    QStringList esperadas;
    for (const CasoTramo& c : CasosTramos) {
        // The pointer difference is the index of the case, which gives the parties the distinct
        // account numbers 100 to 107.
        const qint64 p = parte(c.nombre, 100 + qint64(&c - CasosTramos));
        auto f = fila(p, c.fecha);
        // With nullptr the due date is left unset, which is different from a due date equal to the
        // movement's date.
        if (c.vence) f.vence(c.vence);
        if (c.importe > 0) f.debe(c.importe);
        else f.haber(-c.importe);
        // The movement is written even when no row is expected; that is what shows that H
        // POSTERIOR is filtered out rather than absent from the data.
        if (c.fila) esperadas << QStringLiteral("%1|%2").arg(QString::fromLatin1(c.nombre), QString::fromLatin1(c.fila));
    }
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido(true)), {"Cliente", "saldo:N", "Saldo30:N", "Saldo60:N", "Saldo90:N", "SaldoLejos:N"}), esperadas);
    // Fixes the column names and their order, ignoring upper and lower case.
    EXPECT_EQ(Minusculas(Columnas(cc.FilasSaldos(Pedido(true)))),
              (QStringList{"categoria", "nroctacte", "cliente", "saldo", "saldo30", "saldo60", "saldo90", "saldolejos"}));
}

// Runs the ageing list three ways over the same data: plain, with pending delivery notes as extra
// rows, and with delivery notes in place of the buckets.
TEST_P(SaldosCtaCte, LosTramosConRemitosPendientesYSinSaldoCero) {
    const qint64 p = parte("PEREZ", 15), q = parte("QUIROGA", 16);
    // PEREZ nets to 0 (100 - 100) while QUIROGA keeps 10, so only the delivery note can bring
    // PEREZ into the list.
    fila(p, "01/03/2024").debe(100);
    fila(p, "02/03/2024").haber(100);
    fila(q, "01/03/2024").debe(10);
    // Un remito de 2 unidades a 100 con IVA 21 pendiente de facturar para PEREZ.
    EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, codcli_c, fecemi_c, estado_c) VALUES ('RS', 'X', 1, 7, ?, ?, 'A')",
                    {p, QDateTime(Dia("05/03/2024"), QTime(0, 0))});
    // The pending amount is quantity by price plus tax: 2 x 100 = 200, and 21% more makes 242, the
    // same figure stored as the line total.
    EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codcli_d, precde_d, penfac_d, codiva_d, totall_d) VALUES "
                    "('RS', 'X', 1, 7, 1, ?, 100, 2, 3, 242)",
                    {p});
    clsCtaCte cc;
    // PEREZ tiene saldo 0: sin "saldos en cero" no está; con la opción de remitos, su remito va aparte.
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido(true)), {"Cliente", "saldo:N"}), (QStringList{"QUIROGA|10.00"}));
    // The delivery note gets its own row under the category "Remito Pendiente" and is not added to
    // the party's balance; PEREZ's zero balance still gives no row.
    Opciones::Activar("optPendingDeliveryNotes");
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido(true)), {"Categoria", "Cliente", "saldo:N", "SaldoLejos:N"}),
              (QStringList{"Remito Pendiente|PEREZ|242.00|0.00", "ASOCIADOS|QUIROGA|10.00|0.00"}));
    // Options stay active until cleared, so the previous one has to go before the next variant is
    // tried.
    Opciones::Limpiar();
    // Los remitos en lugar de los tramos: Saldo30 lo pendiente, Saldo60 el saldo más lo pendiente.
    Opciones::Activar("optAgeingDeliveryNotes");
    // Zero balances are asked for here because PEREZ has saldo 0 and would otherwise depend on the
    // filter instead of on the columns being checked.
    auto p2 = Pedido(true);
    p2.blnSaldoCero = true;
    // Saldo60 is saldo plus Saldo30: 0 + 242 = 242 for PEREZ and 10 + 0 = 10 for QUIROGA.
    EXPECT_EQ(Filas(cc.FilasSaldos(p2), {"Cliente", "saldo:N", "Saldo30:N", "Saldo60:N"}),
              (QStringList{"PEREZ|0.00|242.00|242.00", "QUIROGA|10.00|0.00|10.00"}));
}

// ---------------------------------------------------------------- lista de saldos

TEST_P(SaldosCtaCte, LaListaSeparaVencidoYAVencerYGuardaLaParteQueSeCompensa) {
    // Three kinds of party: one whose overdue and future parts cancel out, one with nothing in
    // either part, and one due exactly on the day of the list.
    const qint64 p = parte("PEREZ", 15), q = parte("QUIROGA", 16), r = parte("RIOS", 17);
    fila(p, "01/03/2024").vence("20/04/2024").debe(100);   // a vencer
    fila(p, "02/03/2024").haber(100);                      // vencido (sin vencimiento)
    fila(q, "01/03/2024").debe(50);
    fila(q, "02/03/2024").haber(50);                       // todo en cero
    fila(r, "31/03/2024").vence("31/03/2024").debe(30);    // el día H vence ese día
    fila(r, "01/04/2024").debe(999);                       // posterior
    clsCtaCte cc;
    // The list asks for its order on each call, so an answer has to be queued before every
    // FilasSaldos in this test.
    dialogos().ResponderMensaje(0);   // por nombre
    // PEREZ totals 0 but stays because its parts are -100 and 100; QUIROGA has 0 in both parts and
    // drops out. RIOS shows 30 as overdue, and the 999 dated the next day is not counted.
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente", "saldo:N", "saldoVencido:N", "saldoAVencer:N"}),
              (QStringList{"PEREZ|0.00|-100.00|100.00", "RIOS|30.00|30.00|0.00"}));
    // Con saldos en cero, también QUIROGA.
    auto cero = Pedido();
    cero.blnSaldoCero = true;
    dialogos().ResponderMensaje(0);
    EXPECT_EQ(Filas(cc.FilasSaldos(cero), {"Cliente"}), (QStringList{"PEREZ", "QUIROGA", "RIOS"}));
    // Lo filtrado después de leer (saldo <> 0) saca a PEREZ; con la hoja y el libro no se filtra.
    Opciones::Activar("optZeroBalanceFilterAfter");
    dialogos().ResponderMensaje(0);
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"RIOS"}));
    // Activated on top of optZeroBalanceFilterAfter, which is still on: the combination is what
    // brings PEREZ back.
    Opciones::Activar("optBookPageHeader");
    dialogos().ResponderMensaje(0);
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"PEREZ", "RIOS"}));
}

// The answer is the position of the chosen option in the list shown: 0 is Por_Nombre and 1 is
// Por_Cuenta.
TEST_P(SaldosCtaCte, LaPreguntaDelOrdenDecideNombreOCuenta) {
    // Names and account numbers run in opposite directions, so each order gives a different list
    // and neither can pass for the other.
    const qint64 z = parte("ZAPATA", 1), a = parte("ALVAREZ", 2);
    fila(z, "01/03/2024").debe(10);
    fila(a, "01/03/2024").debe(20);
    clsCtaCte cc;
    dialogos().ResponderMensaje(1);
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"ZAPATA", "ALVAREZ"}));
    dialogos().ResponderMensaje(0);
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"ALVAREZ", "ZAPATA"}));
    // Both questions are recorded; the last one is enough to check the text and the options, whose
    // order gives the answers their meaning.
    const auto m = dialogos().Mostrados();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().texto, "Ingrese el orden de Listado");
    EXPECT_EQ(m.back().opciones, "Por_Nombre,Por_Cuenta");
    // Con el orden fijo por nombre no se pregunta.
    Opciones::Activar("optFixedNameOrder");
    // Forgets the earlier questions, so that the final check speaks only of the call made with the
    // fixed order.
    dialogos().Limpiar();
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"ALVAREZ", "ZAPATA"}));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// With the summary option, a party whose total is 0 needs parts larger than 1 to be listed. PEREZ
// has -1 and 1 and drops out, since exactly 1 is not enough; QUIROGA has -5 and 5 and stays.
TEST_P(SaldosCtaCte, ConElResumenLaParteQueSeCompensaQuedaSoloPorEncimaDeUno) {
    Opciones::Activar("optBalanceSummary");
    const qint64 p = parte("PEREZ", 15), q = parte("QUIROGA", 16);
    fila(p, "01/03/2024").vence("20/04/2024").debe(1);
    fila(p, "02/03/2024").haber(1);
    fila(q, "01/03/2024").vence("20/04/2024").debe(5);
    fila(q, "02/03/2024").haber(5);
    clsCtaCte cc;
    dialogos().ResponderMensaje(0);
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente", "saldoVencido:N"}), (QStringList{"QUIROGA|-5.00"}));
}

TEST_P(SaldosCtaCte, LaCategoriaCeroEsRealConSuOpcion) {
    // The 0 reaches the party as its category, while the second party takes the fixture's.
    const qint64 sin = parte("SIN CATEGORIA", 15, 0), con = parte("CON CATEGORIA", 16);
    fila(sin, "01/03/2024").debe(10);
    fila(con, "01/03/2024").debe(20);
    clsCtaCte cc;
    Opciones::Activar("optFixedNameOrder");
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"SIN CATEGORIA", "CON CATEGORIA"}));   // sin categoría, primero
    Opciones::Activar("instSaldosSiempreCategoria");   // el otro nombre de optCategoryZeroReal
    // The request is the same as in the call before. What changes is the reading of its category:
    // first it filters nothing, now it selects the parties whose category is 0.
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente"}), (QStringList{"SIN CATEGORIA"}));
}

struct CasoVendedor {
    const char* opcion;   // nullptr: ninguna
    const char* elegido;  // la parte cuyo vendedor, sección o ruta se pasa
    const char* lista;
};

TEST_P(SaldosCtaCte, ElVendedorFiltraPorLaParteLaSeccionLaRutaOLasVentas) {
    // The data is laid out so that v1 leads to a different party by each route: A has it as its
    // own seller, B through its route and C through an invoice. B and C both belong to v2, so they
    // cannot show up by the plain filter.
    const qint64 v1 = crearVendedor("UNO"), v2 = crearVendedor("DOS");
    const qint64 s1 = crearFila("Secciones", "SeccionId", {{"Nombre", "NORTE"}});
    const qint64 a = crearCliente(ClientePrueba("A").nro(1).categoria(asociados).vendedor(v1).seccion(s1));
    const qint64 b = crearCliente(ClientePrueba("B").nro(2).categoria(asociados).vendedor(v2));
    const qint64 c = crearCliente(ClientePrueba("C").nro(3).categoria(asociados).vendedor(v2));
    for (qint64 p : {a, b, c}) fila(p, "01/03/2024").debe(10);
    // In the route, zonaid holds the id of a seller, which is how v1 comes to be linked to B.
    crearFila("rutas", "rutaid", {{"clienteid", b}, {"zonaid", v1}});
    EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, codcli_c, codven_c, estado_c) VALUES ('FC', 'A', 1, 1, ?, ?, 'A')",
                    {c, v1});
    // Each case names the option that changes the meaning of the seller filter, the id passed and
    // the only party that should remain.
    const struct {
        const char* opcion;
        qint64 vendedor;
        QStringList lista;
    } casos[] = {
        {nullptr, v1, {"A"}},
        {"optSellerIsSection", s1, {"A"}},
        {"optBalanceUnified", v1, {"B"}},
        {"optSellerByInvoices", v1, {"C"}},
    };
    clsCtaCte cc;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.opcion ? k.opcion : "ninguna");
        // Cleared on every round because two selectors active together would no longer tell which
        // one gave the result. The fixed order is then set again to avoid the question.
        Opciones::Limpiar();
        Opciones::Activar("optFixedNameOrder");
        if (k.opcion) Opciones::Activar(k.opcion);
        auto p = Pedido();
        // The same field carries a section id when optSellerIsSection is on, so the value alone
        // does not say which table it refers to.
        p.Vendedorid = int(k.vendedor);
        EXPECT_EQ(Filas(cc.FilasSaldos(p), {"Cliente"}), k.lista);
    }
    // La ruta da la zona (el vendedor de la ruta).
    Opciones::Limpiar();
    Opciones::Activar("optFixedNameOrder");
    Opciones::Activar("optBalanceUnified");
    // With no seller in the request all three parties come out, and only B has a zone: the name of
    // the seller on its route.
    EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente", "Zona"}), (QStringList{"A|", "B|UNO", "C|"}));
}

// Each row is converted at its own rate before adding: 1000 at 10 is 100. A rate of 0 or Null
// leaves the row out, and a rate of 1 leaves the amount as it is.
TEST_P(SaldosCtaCte, LaListaEnDolaresLeeSoloLasFilasConCotizacion) {
    const qint64 p = parte("PEREZ", 15), q = parte("QUIROGA", 16);
    fila(p, "01/03/2024").vence("20/04/2024").debe(1000).cotizacion(10);   // 100 a vencer
    fila(p, "02/03/2024").haber(1000).cotizacion(10);                      // -100 vencido
    fila(p, "03/03/2024").debe(500).cotizacion(0);                         // sin cotización: fuera
    fila(p, "04/03/2024").debe(700);                                       // Null: fuera
    fila(q, "05/03/2024").debe(300).cotizacion(1);                         // en pesos: cuenta como está
    clsCtaCte cc;
    auto d = Pedido();
    d.blnDolar = true;
    dialogos().ResponderMensaje(0);
    // PEREZ is 100 - 100 = 0 and is kept for its two parts; the 500 and the 700 appear nowhere.
    // QUIROGA's 300 at rate 1 counts as 300, overdue because it has no due date.
    EXPECT_EQ(Filas(cc.FilasSaldos(d), {"Cliente", "saldo:N", "saldoVencido:N", "saldoAVencer:N"}),
              (QStringList{"PEREZ|0.00|-100.00|100.00", "QUIROGA|300.00|300.00|0.00"}));
    // The lambda queues the answer while the argument is being built, since this second call asks
    // for the order again.
    EXPECT_EQ(Minusculas(Columnas(cc.FilasSaldos([&] {
                  dialogos().ResponderMensaje(0);
                  return d;
              }()))),
              (QStringList{"categoria", "nroctacte", "cliente", "cuit", "saldo", "vendedor", "saldovencido", "saldoavencer", "ultimafecha"}));
}

TEST_P(SaldosCtaCte, LaListaEnDolaresConRemitosPendientesLlevaSusColumnas) {
    Opciones::Activar("optFixedNameOrder");
    Opciones::Activar("optPendingDeliveryNotes");
    const qint64 p = parte("PEREZ", 15);
    fila(p, "01/03/2024").debe(1000).cotizacion(10);
    EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, codcli_c, fecemi_c, estado_c) VALUES ('RS', 'X', 1, 7, ?, ?, 'A')",
                    {p, QDateTime(Dia("05/03/2024"), QTime(0, 0))});
    // Here the line total is 200, exactly 2 x 100, so no tax is added to the pending amount.
    EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codcli_d, precde_d, penfac_d, codiva_d, totall_d) VALUES "
                    "('RS', 'X', 1, 7, 1, ?, 100, 2, 1, 200)",
                    {p});
    clsCtaCte cc;
    auto d = Pedido();
    d.blnDolar = true;
    // Captures what GetSaldos sends to print instead of reading the rows directly, so the report
    // number and its header fields can be checked too.
    const auto pedidos = Pedidos([&] { cc.GetSaldos(d); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 151);
    // The balance is 1000 / 10 = 100. The delivery note takes a separate row with its 200
    // unconverted, and counts as overdue.
    EXPECT_EQ(Filas(pedidos[0].Filas, {"Cliente", "saldo:N", "saldoVencido:N", "vendedor"}),
              (QStringList{"PEREZ|100.00|100.00|", "PEREZ Remitos Pendientes|200.00|200.00|"}));
    EXPECT_EQ(pedidos[0].Valor("fldFecha").value_or(QVariant()).toString(), "31/03/2024");
}

// Covers the two numbers asked for the book heading. A rejected text is asked for again and
// consumes the next queued answer, so the answers in each case must be in the exact order of the
// questions.
TEST_P(SaldosCtaCte, LaHojaYElLibroSeLeenEnterosYLoQueNoLoEsSeVuelveAPedir) {
    Opciones::Activar("optBookPageHeader");
    Opciones::Activar("optFixedNameOrder");
    fila(parte("PEREZ", 15), "01/03/2024").debe(10);
    clsCtaCte cc;
    // Las respuestas, en orden (la hoja y después el libro; "!" cancela), lo que se imprime y lo que
    // se rechazó de la hoja (antes "doce", "12a" o "１２" eran la hoja 0 sin un aviso).
    const struct {
        // In the second case six texts are rejected, "7" becomes the sheet and the empty text that
        // follows gives book 0. In the third, "1,000" is read as 1000 and "2.0" as 2, because both
        // are whole numbers.
        std::vector<const char*> respuestas;
        qint64 hoja, libro;
        std::vector<const char*> rechazadas;
    } casos[] = {
        {{"12", "3"}, 12, 3, {}},
        {{"doce", "12a", "１２", "1.5", "-1", "123456789", "7", ""}, 7, 0, {"doce", "12a", "１２", "1.5", "-1", "123456789"}},
        {{"1,000", "2.0"}, 1000, 2, {}},
        // Cancelada (como en un trabajo de la línea de comandos, que no pregunta): 0, sin esperar.
        {{"!", "!"}, 0, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuestas.front());
        // Drops the warnings and answers of the previous case, so that only this round's texts are
        // compared below.
        dialogos().Limpiar();
        // "!" is a mark of this table only: it is queued as an empty text with the dialog not
        // accepted, which differs from accepting an empty text.
        for (const char* r : c.respuestas)
            dialogos().ResponderEntrada(QString::fromUtf8(r) == "!" ? QString() : QString::fromUtf8(r), QString::fromUtf8(r) != "!");
        const auto pedidos = Pedidos([&] { cc.GetSaldos(Pedido()); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Valor("page").value_or(QVariant()).toLongLong(), c.hoja);
        EXPECT_EQ(pedidos[0].Valor("libro").value_or(QVariant()).toLongLong(), c.libro);
        QStringList avisos;
        // The expected warnings are built with the same reader the program uses, so the test does
        // not repeat its wording.
        for (const char* r : c.rechazadas) {
            Formato::Cifra cifra = Formato::LeerEntero(QString::fromUtf8(r));
            // A text such as "123456789" does read as an integer and is rejected for its range, so
            // the reader gives no reason and it has to be set here.
            if (cifra.Bien()) cifra.motivo = "no está entre 0 y 99,999,999";
            avisos << cifra.Aviso("El número de hoja");
        }
        QStringList mostrados;
        for (const QString& t : dialogos().Textos())
            if (t.startsWith("El número de hoja")) mostrados << t;
        // Compares order and number as well: one warning for each rejected text and none for the
        // accepted ones.
        EXPECT_EQ(mostrados, avisos);
    }
}

TEST_P(SaldosCtaCte, SinFilasAvisaYNoImprimeYConResumenImprimeCadaParte) {
    clsCtaCte cc;
    Opciones::Activar("optFixedNameOrder");
    // With no movements loaded, both forms of the list must end without sending anything to the
    // printer.
    EXPECT_TRUE(Pedidos([&] { cc.GetSaldos(Pedido()); }).empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
    EXPECT_TRUE(Pedidos([&] { cc.GetSaldos(Pedido(true)); }).empty());
}

// Installs a script for the progress window and withdraws it on destruction, also when an ASSERT
// leaves the test early. The progress code is given the address of g, so the script must not
// outlive this object.
struct GuionSaldos {
    Progreso::Guion g;
    GuionSaldos() { Progreso::Guionar(&g); }
    ~GuionSaldos() { Progreso::Guionar(nullptr); }
};

TEST_P(SaldosCtaCte, UnListadoCanceladoEnLaVentanaDeProgresoNoImprimeNada) {
    fila(parte("PEREZ", 15), "01/03/2024").debe(10);
    clsCtaCte cc;
    Opciones::Activar("optFixedNameOrder");
    // Sin cancelar, la lectura corre en la ventana de progreso e imprime.
    {
        // The inner block withdraws this script before the cancelling one is installed below.
        GuionSaldos gs;
        EXPECT_EQ(Pedidos([&] { cc.GetSaldos(Pedido()); }).size(), 1u);
        EXPECT_EQ(gs.g.lecturas, 1);
        EXPECT_EQ(gs.g.titulos, (QStringList{"Saldos de cuentas corrientes"}));
    }
    GuionSaldos gs;
    // Step 1 is the read itself, so the cancellation arrives before there are any rows to print.
    gs.g.cancelarEnPaso = 1;
    // All the list entry points run under one cancelling script. A new list that reads inside the
    // progress window belongs here too.
    const auto pedidos = Pedidos([&] {
        cc.GetSaldos(Pedido());
        cc.GetSaldos(Pedido(true));
        clsCtaCte::PedidoReparto r;
        r.dtehasta = H;
        cc.GetSaldosVemka(r);
        cc.GetSaldosVemkaDetallado(r);
        cc.getsaldoccOstrela(H, 0, false);
        cc.SuperaSaldoCC();
        clsCtaCte::PedidoServicios s;
        s.dtehasta = H;
        cc.GetSaldosQuelvar(s);
        cc.GetSaldosQuelvarDetallado(s);
    });
    EXPECT_TRUE(gs.g.cancelado);
    EXPECT_TRUE(pedidos.empty());
    // A cancelled read must not be taken for an empty one: not even the notice that there are no
    // records may appear.
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// With the summary, GetSaldos prints one report per party instead of the list, after a first pass
// that reads the balances.
TEST_P(SaldosCtaCte, LosResumenesPorParteCorrenEnLaVentanaDeProgresoYSeCortan) {
    Opciones::Activar("optBalanceSummary");
    for (const auto& [nombre, nro] : std::vector<std::pair<const char*, int>>{{"PEREZ", 15}, {"QUIROGA", 16}, {"RIOS", 17}})
        fila(parte(nombre, nro), "01/03/2024").debe(100);
    Companera("OTRA", 99);   // el resumen con artículos lee también la base compañera
    clsCtaCte cc;
    auto r = Pedido();
    r.blnResumen = true;
    {
        GuionSaldos gs;
        const auto pedidos = Pedidos([&] { cc.GetSaldos(r); });
        EXPECT_EQ(pedidos.size(), 3u);   // un 188 por parte, ninguna lista
        for (const auto& pe : pedidos) EXPECT_EQ(pe.Numero, 188);
        // Two progress windows in this order: the read of the balances and then the loop over the
        // parties.
        EXPECT_EQ(gs.g.titulos, (QStringList{"Saldos de cuentas corrientes", "Resúmenes de las cuentas"}));
    }
    GuionSaldos gs;
    // Step 2 is the first party, already printed when step 3 cancels; that is why exactly one
    // report comes out and not zero.
    gs.g.cancelarEnPaso = 3;   // la lectura es el paso 1; "Cancelar" antes de la segunda parte
    EXPECT_EQ(Pedidos([&] { cc.GetSaldos(r); }).size(), 1u);
    EXPECT_TRUE(gs.g.cancelado);
}

// ---------------------------------------------------------------- reparto

TEST_P(SaldosCtaCte, LoFacturadoElDiaVaAparteYLaCompaneraSeMarca) {
    const qint64 p = parte("PEREZ", 15);
    // Only rows that are both dated on H and of a billing type go to saldoFac. Type 12 is one by
    // default and type 5 is not.
    fila(p, "31/03/2024").tipo(12).debe(100);   // facturado el día H
    fila(p, "30/03/2024").tipo(12).debe(40);    // el día anterior: saldo
    fila(p, "31/03/2024").tipo(5).debe(7);      // del día, no de facturación: saldo
    // Same name and number as the local party, to show that the two are not merged: the
    // companion's row is told apart by the asterisk.
    const qint64 otra = Companera("PEREZ", 15);
    fila(otra, "10/03/2024", nullptr, CompaneraSaldos).debe(3);
    clsCtaCte cc;
    clsCtaCte::PedidoReparto r;
    r.dtehasta = H;
    // PEREZ's balance is 40 + 7 = 47 and its billing 100, so the day's invoice is not counted
    // twice.
    EXPECT_EQ(Filas(cc.FilasSaldosVemka(r), {"Cliente", "saldo:N", "saldoFac:N"}), (QStringList{"PEREZ*|3.00|0.00", "PEREZ|47.00|100.00"}));
    // Solo lo facturado el día.
    r.blnSoloFacturado = true;
    EXPECT_EQ(Filas(cc.FilasSaldosVemka(r), {"Cliente"}), (QStringList{"PEREZ"}));
    // Con el resumen (o los unificados) manda el saldo: la compañera sin facturado también sale.
    Opciones::Activar("optBalanceSummary");
    EXPECT_EQ(Filas(cc.FilasSaldosVemka(r), {"Cliente"}), (QStringList{"PEREZ*", "PEREZ"}));
    // Los tipos de facturación son un valor de la instalación.
    Opciones::Limpiar();
    // The configured types replace the default ones. Type 5 now gives 7 as billed, and the type 12
    // rows go back to the balance: 100 + 40 = 140.
    Opciones::Activar("optDeliveryBillingTypes", {{"", "5"}});
    r.blnSoloFacturado = false;
    EXPECT_EQ(Filas(cc.FilasSaldosVemka(r), {"Cliente", "saldo:N", "saldoFac:N"}), (QStringList{"PEREZ*|3.00|0.00", "PEREZ|140.00|7.00"}));
}

TEST_P(SaldosCtaCte, LoAbiertoMuestraElSaldoDeCadaComprobante) {
    // Each row stands for one state of a document: open, unapplied credit, partly applied credit,
    // cancelled, and a type that this detail does not list.
    const qint64 p = parte("PEREZ", 15);
    fila(p, "01/03/2024").numero("A", 1, 45).debe(100);                // abierto entero
    fila(p, "02/03/2024").numero("B", 2, 46).haber(70);                // crédito sin aplicar
    fila(p, "03/03/2024").numero("B", 2, 47).haber(90).saldo(40);      // crédito aplicado en parte
    fila(p, "04/03/2024").numero("A", 1, 48).debe(10).cancelado();     // cancelado: fuera
    fila(p, "05/03/2024").tipo(2).debe(10);                            // recibo: fuera
    // This party has no movements, so the companion database adds no rows to the expected list.
    Companera("OTRA", 99);
    clsCtaCte cc;
    clsCtaCte::PedidoReparto r;
    r.dtehasta = H;
    // No row has a due date, and fvto comes out as the date plus 30 days: 01/03 gives 31/03. The
    // days run from the document's date to H. Importe is what remains open, negative for credits,
    // while Monto is the original amount without sign: the credit of 90 with 40 left gives -40.00
    // and 90.00.
    EXPECT_EQ(Filas(cc.FilasSaldosVemkaDetallado(r), {"Nro", "Fecha", "fvto", "dias", "Importe:N", "Monto:N"}),
              (QStringList{"FC A 0001-00000045|01/03/2024|31/03/2024|30|100.00|100.00", "NC B 0002-00000046|02/03/2024|01/04/2024|29|-70.00|70.00",
                           "NC B 0002-00000047|03/03/2024|02/04/2024|28|-40.00|90.00"}));
}

// The number asked for is a minimum age in days, and 0 filters nothing. An empty, unreadable or
// cancelled answer ends up as 0.
TEST_P(SaldosCtaCte, LosDiasDeMoraSonUnNumeroEnteroOCero) {
    Opciones::Activar("optBalanceUnified");
    const qint64 p = parte("PEREZ", 15);
    // On H the two rows are 30 and 3 days old, so an answer of 5 keeps only the first.
    fila(p, "01/03/2024").debe(100);
    fila(p, "28/03/2024").debe(10);
    Companera("OTRA", 99);
    clsCtaCte cc;
    clsCtaCte::PedidoReparto r;
    r.dtehasta = H;
    for (const auto& [respuesta, aceptada, filas, d] : std::vector<std::tuple<const char*, bool, int, int>>{
             {"0", true, 2, 0}, {"", true, 2, 0}, {"diez", true, 2, 0}, {"5", false, 2, 0}, {"5", true, 1, 5}}) {
        SCOPED_TRACE(respuesta);
        // The fourth case queues "5" but does not accept the dialog; the text must then be ignored
        // and both rows stay.
        dialogos().ResponderEntrada(QString::fromLatin1(respuesta), aceptada);
        Recordset rs = cc.FilasSaldosVemkaDetallado(r);
        EXPECT_EQ(rs.RecordCount(), filas);
        if (rs.RecordCount() > 0) {
            // The number used travels in each row as column D, which shows the value applied and
            // not just its effect on the count.
            EXPECT_EQ(rs.Valor("D").toInt(), d);
        }
    }
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Ingrese la cantidad de dias maxima de mora"));
    // "diez" no es un número: se avisa y se vuelve a pedir (sin otra respuesta la pregunta queda cancelada: 0).
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerEntero("diez").Aviso("La cantidad de días")));
    // The rejected 1.5 leads to a second question that takes the 5, so the result is the same
    // single row as when 5 is answered directly.
    dialogos().ResponderEntrada("1.5");
    dialogos().ResponderEntrada("5");
    EXPECT_EQ(cc.FilasSaldosVemkaDetallado(r).RecordCount(), 1);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerEntero("1.5").Aviso("La cantidad de días")));
}

TEST_P(SaldosCtaCte, LosQueSuperanElLimiteVanUnaVezConLaMarcaSiLaVistaLosRepite) {
    clsCtaCte cc;
    // Checked before the view is replaced, while it returns no rows.
    EXPECT_TRUE(Pedidos([&] { cc.SuperaSaldoCC(); }).empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen clientes que superen el límite de saldo"));
    EjecutarDirecto("DROP VIEW SuperaSaldoCtaCte");
    // The view is replaced by fixed rows, which makes the result independent of how it is
    // calculated: party 7 appears twice and party 8 once.
    EjecutarDirecto("CREATE VIEW SuperaSaldoCtaCte AS SELECT 7 AS clienteid, 15 AS nroctacte, 'PEREZ' AS nombre, 1 AS marca3, 100 AS saldoctacte, "
                    "50 AS maximosaldoctacte, 100 AS saldo UNION ALL SELECT 7, 15, 'PEREZ', 1, 20, 50, 20 UNION ALL SELECT 8, 16, 'QUIROGA', 0, 80, "
                    "60, 80");
    const auto pedidos = Pedidos([&] { cc.SuperaSaldoCC(); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 710);
    EXPECT_EQ(pedidos[0].Copias, 1);
    // The two rows of PEREZ are added up into one: 100 + 20 = 120 of balance, 50 + 50 = 100 of
    // limit and 1 + 1 = 2 in marca3. QUIROGA, with one row and marca3 at 0, has no asterisk.
    EXPECT_EQ(Filas(pedidos[0].Filas, {"nombre", "saldoctacte:N", "maximosaldoctacte:N", "marca3"}),
              (QStringList{"* PEREZ|120.00|100.00|2", "QUIROGA|80.00|60.00|0"}));
}

TEST_P(SaldosCtaCte, LaListaDeCtaCte99SeImprimeAunVacia) {
    const qint64 p = parte("PEREZ", 15);
    // The movement exists only in CtaCte99, so the 25 cannot have come from the table the other
    // lists read.
    crearFila("CtaCte99", "CtaCteId", {{"ClienteId", p}, {"Fecha", QDateTime(Dia("01/03/2024"), QTime(0, 0))}, {"Importe", 25}, {"DH", 1}, {"TipoComprobanteId", 5}});
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasSaldoccOstrela(H, 0, false), {"Cliente", "saldo:N", "saldoVencido:N"}), (QStringList{"PEREZ|25.00|25.00"}));
    // Here the report goes out in any case, unlike GetSaldos, which shows a notice and prints
    // nothing when there are no rows.
    const auto pedidos = Pedidos([&] { cc.getsaldoccOstrela(H, 999, false); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 151);
}

// ---------------------------------------------------------------- servicios

class ServiciosSaldos : public SaldosCtaCte {
protected:
    // Builds the chain the service lists follow: a document type points to a service and the
    // service to an account. The service ids are given explicitly because the updates of the types
    // refer to them as 8 and 3.
    void SetUp() override {
        SaldosCtaCte::SetUp();
        agua = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "110101"}, {"Nombre", "DEUDORES AGUA"}});
        luz = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "110102"}, {"Nombre", "DEUDORES LUZ"}});
        crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 8}, {"Codigo", "8"}, {"Nombre", "AGUA (SMG)"}, {"CuentaContableId", agua}});
        crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 3}, {"Codigo", "3"}, {"Nombre", "LUZ"}, {"CuentaContableId", luz}});
        // Type 5 leads to water and type 6 to light. Type 12 is not touched here, and the tests
        // use it as a movement without a service.
        EjecutarDirecto("UPDATE TiposComprobantes SET ServicioId = 8 WHERE TipoComprobanteId = 5");
        EjecutarDirecto("UPDATE TiposComprobantes SET ServicioId = 3 WHERE TipoComprobanteId = 6");
    }
    // The service lists take a different request type from the other lists, hence a builder of
    // their own.
    static clsCtaCte::PedidoServicios PedidoServ() {
        clsCtaCte::PedidoServicios p;
        p.dtehasta = H;
        return p;
    }
    qint64 agua = 0, luz = 0;
};

TEST_P(ServiciosSaldos, CadaParteVaPorCuentaYSeCortaDebajoDeCincoCentavos) {
    const qint64 a = parte("A CUATRO CENTAVOS", 1), b = parte("B CINCO CENTAVOS", 2), c = parte("C DOS CUENTAS", 3);
    // The cut is just under five cents: 0.04 is left out and 0.05 is listed. The amounts are built
    // from text so that they are exact at that limit.
    fila(a, "01/03/2024").debe(Importe::DesdeTexto("0.04"));
    fila(b, "01/03/2024").debe(Importe::DesdeTexto("0.05"));
    fila(c, "01/03/2024").debe(100);
    fila(c, "02/03/2024").tipo(6).debe(30);
    // Un renglón de caja en la cuenta del agua, con la parte.
    const qint64 mc = Caja(2, c, "03/03/2024", 1, 9);
    // A cash line counts by its own account and party, without going through a document type: its
    // credit of 40 lowers water from 100 to 60 and leaves light at 30.
    crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", mc}, {"Nro", 1}, {"ClienteId", c}, {"CuentaContableId", agua}, {"Haber", 40}});
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasSaldosQuelvar(PedidoServ()), {"Codigo", "Seccion", "NroCtacte", "Cliente", "Saldo:N"}),
              (QStringList{"110101|AGUA (SMG)|2|B CINCO CENTAVOS|0.05", "110101|AGUA (SMG)|3|C DOS CUENTAS|60.00", "110102|LUZ|3|C DOS CUENTAS|30.00"}));
    auto cero = PedidoServ();
    cero.blnSaldoCero = true;
    // Asking for zero balances lifts the cut, so the party with 0.04 joins the three rows above.
    EXPECT_EQ(cc.FilasSaldosQuelvar(cero).RecordCount(), 4);
}

// The account number sends this party down a separate path: one row with everything up to H,
// whatever the service. The sum is 100 + 900 + 1 = 1001, without the 5000 dated later.
TEST_P(ServiciosSaldos, LaCuentaDeSaldoEnteroLlevaTodoSuSaldo) {
    const qint64 e = parte("ENTERA", 15521);
    fila(e, "01/03/2024").debe(100);                         // con servicio
    fila(e, "02/03/2024").tipo(12).debe(900);               // sin servicio: igual cuenta
    fila(e, "01/04/2024").debe(5000);                        // posterior
    auto p = PedidoServ();
    // In this request categoriaid holds a service id; 3 is light, yet the water movement and the
    // one without a service are still counted.
    p.categoriaid = 3;                                        // otro servicio: igual sale entera
    fila(e, "03/03/2024").tipo(6).debe(1);
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasSaldosQuelvar(p), {"NroCtacte", "Saldo:N"}), (QStringList{"15521|1001.00"}));
}

TEST_P(ServiciosSaldos, ElDetalladoMuestraLosTresUltimosMovimientosYElSaldoAnterior) {
    const qint64 p = parte("PEREZ", 15);
    // With four movements, the oldest falls outside the last three and becomes the "SALDO
    // ANTERIOR" row with its 320.
    fila(p, "01/02/2024").numero("A", 1, 1).debe(320);
    fila(p, "05/03/2024").numero("A", 1, 2).debe(30);
    fila(p, "10/03/2024").numero("A", 1, 3).debe(50);
    fila(p, "20/03/2024").numero("A", 1, 4).debe(100);
    const qint64 q = parte("QUIROGA", 16);
    const qint64 mc = Caja(2, q, "03/03/2024", 1, 9);
    // QUIROGA has only a cash line, to show that the detail takes those too; its NroMov 9 is the
    // number given to Caja above.
    crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", mc}, {"Nro", 1}, {"ClienteId", q}, {"CuentaContableId", agua}, {"Debe", 12}});
    clsCtaCte cc;
    Recordset rs = cc.FilasSaldosQuelvarDetallado(PedidoServ());
    // Saldo accumulates within each party: 320, 350, 400, 500. Nro is 0 on the opening row and 99
    // on the latest movement, with 2 and 3 going backwards in time. The opening row appears even
    // when it is 0, as with QUIROGA.
    EXPECT_EQ(Filas(rs, {"Seccion", "Cliente", "NroMov", "Fecha", "Importe:N", "Saldo:N", "Nro"}),
              (QStringList{"AGUA|PEREZ|SALDO ANTERIOR||0.00|320.00|0", "AGUA|PEREZ|2|05/03/2024|30.00|350.00|3",
                           "AGUA|PEREZ|3|10/03/2024|50.00|400.00|2", "AGUA|PEREZ|4|20/03/2024|100.00|500.00|99",
                           "AGUA|QUIROGA|SALDO ANTERIOR||0.00|0.00|0", "AGUA|QUIROGA|9|03/03/2024|12.00|12.00|99"}));
    const auto pedidos = Pedidos([&] {
        // The answer to the sheet number has to be queued before printing; it comes back as the
        // field "page".
        dialogos().ResponderEntrada("4");
        cc.GetSaldosQuelvarDetallado(PedidoServ());
    });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 174);
    // The total adds the closing balance of each party, 500 + 12, and not the running balances of
    // every row.
    EXPECT_EQ(pedidos[0].Valor("FieldSalDet").value_or(QVariant()).toString(), "512.00");
    EXPECT_EQ(pedidos[0].Valor("page").value_or(QVariant()).toLongLong(), 4);
}

// ---------------------------------------------------------------- diferencia de cambio

TEST_P(SaldosCtaCte, LaDiferenciaDeCambioRevaluaCadaFilaEnDolares) {
    // Each row tests one condition: a taxed debit, a credit, a movement in pesos, one from the
    // purchases range, and two that differ only in their due date.
    const qint64 p = parte("PEREZ", 15), q = parte("QUIROGA", 16);
    fila(p, "01/03/2024").vence("10/03/2024").debe(1000).cotizacion(20).columna("NroAsiento", 50000001).columna("Alicuota", 21);
    fila(p, "02/03/2024").vence("11/03/2024").haber(400).cotizacion(20).columna("NroAsiento", 50000002);
    fila(p, "03/03/2024").vence("12/03/2024").debe(500).cotizacion(1).columna("NroAsiento", 50000003);    // en pesos
    fila(p, "04/03/2024").vence("13/03/2024").debe(800).cotizacion(20).columna("NroAsiento", 55000001);   // compra
    fila(q, "05/03/2024").vence("14/03/2024").debe(100).cotizacion(10).columna("NroAsiento", 50000004);
    // Its date is the same as the previous row's and only the due date is later, which shows that
    // the period is applied to the due date.
    fila(q, "05/03/2024").vence("14/04/2024").debe(100).cotizacion(10).columna("NroAsiento", 50000005);   // fuera del período
    clsCtaCte cc;
    const QStringList cols{"Cliente", "Importe:N", "ImporteUS:N", "ImporteAct:N", "Diferencia:N", "Dif_S_IVA:N"};
    // At the new rate of 25, 1000 / 20 = 50 dollars are worth 1250, a difference of 250; without
    // the 21% it is 250 / 1.21 = 206.61. Rows with no Alicuota repeat the difference unchanged,
    // and a credit gives a negative one.
    EXPECT_EQ(Filas(cc.GetSaldosDifCambio(D, H, Importe::DesdeTexto("25"), QString(), false), cols),
              (QStringList{"PEREZ|1000.00|50.00|1250.00|250.00|206.61", "PEREZ|-400.00|-20.00|-500.00|-100.00|-100.00",
                           "QUIROGA|100.00|10.00|250.00|150.00|150.00"}));
    // The party filter is a text with the id, and an empty text means all of them.
    EXPECT_EQ(Filas(cc.GetSaldosDifCambio(D, H, Importe::DesdeTexto("25"), QString::number(q), false), {"Cliente"}), (QStringList{"QUIROGA"}));
    // The last argument switches to the purchase entry alone: 800 / 20 = 40 dollars, 1000 at 25, a
    // difference of 200.
    EXPECT_EQ(Filas(cc.GetSaldosDifCambio(D, H, Importe::DesdeTexto("25"), QString(), true), {"Importe:N", "Diferencia:N"}),
              (QStringList{"800.00|200.00"}));
}

// Renglones que sumados en double dan otra cifra: el saldo de la lista es el exacto en los dos motores.
TEST_P(SaldosCtaCte, LasSumasQueEnDoubleSeCorrenDanElSaldoExacto) {
    clsCtaCte cc;
    const qint64 p = parte("PEREZ", 15);
    for (const SumaInexacta& c : SumasInexactas()) {
        SCOPED_TRACE(c.caso);
        // The same party serves for every case, so the previous rows must go or they would be
        // added to the next balance.
        EjecutarDirecto(QStringLiteral("DELETE FROM CtaCte"));
        for (const Importe& i : c.renglones) {
            // Importe() is zero; a negative amount is written as a credit with its sign changed,
            // so the net sum is still the one in the case.
            if (i < Importe()) fila(p, "01/03/2024").haber(-i);
            else fila(p, "01/03/2024").debe(i);
        }
        dialogos().ResponderMensaje(0);
        EXPECT_EQ(Filas(cc.FilasSaldos(Pedido()), {"Cliente", "saldo:N"}), QStringList{"PEREZ|" + c.saldo});
    }
}

// TEST_P bodies run only for suites that are instantiated.
ERP_INSTANCIAR_MOTORES(SaldosCtaCte);
// The derived fixture is a suite of its own and needs its own line; this one does not repeat the
// tests of SaldosCtaCte.
ERP_INSTANCIAR_MOTORES(ServiciosSaldos);

} // namespace
