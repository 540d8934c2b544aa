// Las reglas de la cuenta corriente que guardan todos los que la escriben y la leen: signo y saldo,
// lo abierto de una fila, cancelar y deshacer una aplicación, la identidad del comprobante y el
// texto de su número.
#include "cajas_prueba.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;

namespace {

// Each test starts with a single client, so the balances it checks come only from the rows it adds
// through fila. The TEST_P cases use this fixture; the number formatting test at the end does
// without it.
class ReglasCtaCte : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    // Saldo and Cancelado are variants so that a test can store them empty, which is not the same
    // as 0: an empty Saldo on an uncancelled row means nothing has been applied yet. The returned
    // id is what the tests use to read or change the row. The default date, 1 March, is the one
    // the cut-off and same-day checks count from.
    qint64 fila(const Importe& importe, int dh, const QVariant& saldo = QVariant(), const QVariant& cancelado = 0,
                const QDate& fecha = QDate(2024, 3, 1)) {
        return crearRenglonCtaCte(RenglonCtaCtePrueba(perez)
                                      .fecha(fecha)
                                      .importe(importe)
                                      .columna("DH", dh)
                                      .columna("Saldo", saldo.isNull() ? saldo : QVariant::fromValue(Importe::Desde(saldo)))
                                      .columna("Cancelado", cancelado));
    }
    // Reads the row again from the table on each call. A Recordset taken before a change must be
    // replaced with a new call, as the tests below do after each operation.
    static Recordset Fila(qint64 id) { return GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE CtaCteId = ?"), {id}); }
    qint64 perez = 0;
};

TEST_P(ReglasCtaCte, ElSaldoEsElDebeMenosElHaber) {
    fila(100, 1);
    fila(30, 0);
    fila(20, 0, QVariant(), 0, QDate(2024, 3, 20));
    // 100 at the Debe less 30 and 20 at the Haber gives 50. A cut-off of 19 March leaves out the
    // row of the 20th, so 100 - 30 = 70, while a cut-off of the 20th includes that day. An id
    // without rows gives zero, not an error.
    EXPECT_EQ(basCtaCte::Saldo(perez), Importe(50));
    EXPECT_EQ(basCtaCte::Saldo(perez, QDate(2024, 3, 19)), Importe(70));
    EXPECT_EQ(basCtaCte::Saldo(perez, QDate(2024, 3, 20)), Importe(50));
    EXPECT_EQ(basCtaCte::Saldo(perez + 1), Importe());

    // A signed net splits into an amount without sign and a side: -150 becomes 150 with dh 0, and
    // Firmado must turn that back into -150. Zero has no sign to go by and falls on side 1.
    const struct {
        Importe neto;
        Importe importe;
        int dh;
    } netos[] = {{Importe(150), Importe(150), 1}, {Importe(-150), Importe(150), 0}, {Importe(), Importe(), 1}};
    for (const auto& n : netos) {
        const basCtaCte::ImporteConLado i = basCtaCte::DesdeNeto(n.neto);
        EXPECT_EQ(i.importe, n.importe);
        EXPECT_EQ(i.dh, n.dh);
        EXPECT_EQ(basCtaCte::Firmado(i.importe, i.dh), n.neto);
    }
    // An empty DH reads as Haber, and a value other than 0 and 1, here 2, still reads as Debe.
    EXPECT_EQ(basCtaCte::LadoDe(QVariant()), basCtaCte::Haber);
    EXPECT_EQ(basCtaCte::LadoDe(2), basCtaCte::Debe);
}

// Lo abierto de una fila por las dos lecturas de un Saldo 0 sin cancelar: las listas de la tesorería
// (todo el importe) y los resúmenes de la cuenta corriente (un resto de 0).
TEST_P(ReglasCtaCte, LoAbiertoEsElSaldoOTodoElImporte) {
    // Every row is for 100. Cancelado takes precedence over Saldo, so a cancelled row that still
    // holds 40 has nothing open. An uncancelled row with 40 has 40 open in both readings.
    const struct {
        const char* nombre;
        QVariant saldo;
        int cancelado;
        Importe abierto, abiertoResumen;
    } casos[] = {{"sin aplicar (Saldo vacío)", QVariant(), 0, 100, 100},
                 {"Saldo 0 sin cancelar", 0, 0, 100, 0},
                 {"aplicada en parte", 40, 0, 40, 40},
                 {"cancelada", 0, 1, 0, 0},
                 {"cancelada con Saldo", 40, 1, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qint64 id = fila(100, 1, c.saldo, c.cancelado);
        // The SQL fragments and the raw columns come from the same stored row, so the rule written
        // in SQL and the one written in C++ are held to the same expected amounts. The alias
        // passed to each fragment has to match the one in FROM.
        Recordset r = GetRs(QStringLiteral("SELECT Cancelado, Saldo, Importe, ") + basCtaCte::SqlAbierto(QStringLiteral("c")) +
                                QStringLiteral(" AS Abierto, ") + basCtaCte::SqlAbierto(QStringLiteral("c"), basCtaCte::SaldoCero::Cero) +
                                QStringLiteral(" AS AbiertoResumen, CASE WHEN ") + basCtaCte::SqlPendiente(QStringLiteral("c")) +
                                QStringLiteral(" THEN 1 ELSE 0 END AS Pendiente FROM CtaCte c WHERE CtaCteId = ?"),
                            {id});
        EXPECT_EQ(basCtaCte::Abierto(r("Cancelado"), r("Saldo"), r("Importe")), c.abierto);
        EXPECT_EQ(basCtaCte::Abierto(r("Cancelado"), r("Saldo"), r("Importe"), basCtaCte::SaldoCero::Cero), c.abiertoResumen);
        EXPECT_EQ(r("AbiertoResumen").toImporte(), c.abiertoResumen);
        EXPECT_EQ(r("Abierto").toImporte(), c.abierto);
        // Pending depends on Cancelado alone: the row with Saldo 0 is still pending even though
        // the summaries show 0 open.
        EXPECT_EQ(r("Pendiente").toInt(), c.cancelado == 0 ? 1 : 0);
    }
    // Un Cancelado vacío cuenta como 0: pendiente por todo el importe.
    const qint64 id = fila(100, 0, QVariant(), QVariant());
    // In SQL a plain Cancelado = 0 does not match NULL, so the condition has to deal with the
    // empty value itself. Here it is used without an alias.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = ? AND ") + basCtaCte::SqlPendiente(), {id}), 1);
}

TEST_P(ReglasCtaCte, CancelarYDeshacerUnaAplicacion) {
    const qint64 id = fila(100, 1, 50);
    // 50 open plus 80 given back would be 130, which is capped at the row's 100.
    basCtaCte::DeshacerAplicacion(id, 80);   // nunca más que el importe
    Recordset r = Fila(id);
    EXPECT_EQ(r("Saldo").toImporte(), Importe(100));
    EXPECT_EQ(r("Cancelado").toInt(), 0);

    // The amount is what stays open, not what is applied: 35 leaves Saldo at 35, not at 65.
    basCtaCte::CancelarEnParte(id, 35);
    r = Fila(id);
    EXPECT_EQ(r("Saldo").toImporte(), Importe(35));
    EXPECT_EQ(r("Cancelado").toInt(), 0);

    // With FechaCancelacion::Aplicacion the date goes to FAplica and FPago stays empty; 77 ends up
    // in MovCajaId. Without that argument, as further down, the date goes to FPago.
    basCtaCte::Cancelar(id, QDate(2024, 3, 15), basCtaCte::FechaCancelacion::Aplicacion, 77);
    r = Fila(id);
    EXPECT_EQ(r("Cancelado").toInt(), 1);
    EXPECT_EQ(r("Saldo").toImporte(), Importe());
    EXPECT_EQ(r("FAplica").toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(r("FPago").IsNull());
    EXPECT_EQ(r("MovCajaId").toLongLong(), 77);

    // Una cancelada del todo (Saldo vacío) que se deshace queda abierta por lo aplicado.
    const qint64 otra = fila(100, 1, QVariant(), 1);
    // The empty Saldo of a cancelled row counts as 0 open, so the result is 0 + 30. Reading it as
    // the full 100 would give 100 after the cap.
    basCtaCte::DeshacerAplicacion(otra, 30);
    EXPECT_EQ(Fila(otra)("Saldo").toImporte(), Importe(30));
    basCtaCte::Cancelar(otra, QDate(2024, 3, 16));
    EXPECT_EQ(Fila(otra)("FPago").toDate(), QDate(2024, 3, 16));

    // Dentro de una transacción que se deshace no queda nada; una fila que no existe es un mensaje.
    {
        // The block ends without confirming t, so the reopening is rolled back and the row is
        // still cancelled.
        Transaccion t;
        basCtaCte::DeshacerAplicacion(otra, 100);
    }
    EXPECT_EQ(Fila(otra)("Cancelado").toInt(), 1);
    EXPECT_EQ(NumeroDeError([] { basCtaCte::Cancelar(999999, QDate(2024, 3, 1)); }), Err::Negocio);
    EXPECT_NE(NumeroDeError([&] { basCtaCte::CancelarEnParte(id, 0); }), 0);
}

TEST_P(ReglasCtaCte, LasFilasDeUnComprobanteSeEncuentranPorSuIdentidad) {
    basCtaCte::Filas filas;
    // Three rows that differ only in the letter: a blank, an empty text and A. The searches below
    // depend on the first two being treated as equal.
    for (const char* letra : {" ", "", "A"}) {
        basCtaCte::Fila& f = filas.Agregar();
        f.clienteId = perez;
        f.fecha = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        f.tipoComprobanteId = 2;
        f.prefijo = 1;
        f.nro = 45;
        f.nroAsiento = 12000001;
        f.letra = QString::fromLatin1(letra);
        // Takes a signed net: -10 is stored at the Haber, which is why DH is read back as 0 below.
        f.PonerImporte(-10);
    }
    basCtaCte::Fila& otroDia = filas.Agregar();
    // Copies the first row, blank letter included, and then changes only the date. That makes
    // three rows on 1 March and one on the 2nd.
    otroDia = filas.Todas().front();
    otroDia.fecha = QDateTime(QDate(2024, 3, 2), QTime(0, 0));
    filas.Grabar();
    EXPECT_TRUE(filas.Vacia());

    const basCtaCte::Comprobante c{2, QStringLiteral(""), 1, 45, 12000001};
    // The condition's text and its values travel together, since the values fill the placeholders
    // in that text.
    auto cuantas = [](const basCtaCte::Condicion& k) { return cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE ") + k.sql, k.valores); };
    // Neither day nor letter narrows the search here, so all 4 rows match even though c has an
    // empty letter. An invalid QDate also means any day, and " A " finds the row saved as A.
    EXPECT_EQ(cuantas(basCtaCte::DelComprobante(c)), 4);
    EXPECT_EQ(cuantas(basCtaCte::DelComprobante(c, QDate(2024, 3, 1))), 3);
    EXPECT_EQ(cuantas(basCtaCte::DelComprobante(c, QDate(2024, 3, 1), true)), 2);   // " " y "" son la misma letra
    EXPECT_EQ(cuantas(basCtaCte::DelComprobante({2, QStringLiteral(" A "), 1, 45, 12000001}, QDate(), true)), 1);
    EXPECT_EQ(cuantas(basCtaCte::DelComprobante({2, QString(), 1, 46, 12000001})), 0);
    EXPECT_TRUE(basCtaCte::MismaLetra(QStringLiteral(" "), QString()));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT DH FROM CtaCte WHERE Nro = 45")).toInt(), 0);

    // La regla del signo: un importe negativo no se graba (y nada del lote queda).
    basCtaCte::Filas malas;
    // The valid row goes first, so the count staying at 4 shows that it was not left behind when
    // the second one failed.
    malas.Agregar().importe = Importe(5);
    malas.Agregar().importe = Importe(-5);
    EXPECT_NE(NumeroDeError([&] { malas.Grabar(); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), 4);
}

TEST(TextosCtaCte, ElNumeroImpresoYElDeLasListasDePendientes) {
    // The printed form pads the prefix to 4 digits and the number to 8. The pending form pads
    // neither, and without a letter it also drops the prefix: prefix 3 and number 45 give three
    // spaces and 45. Blanks around the letter are removed.
    const struct {
        const char* letra;
        qint64 prefijo, nro;
        const char* impreso;
        const char* pendiente;
    } casos[] = {{"A", 1, 123, "A 0001-00000123", "A 1-123"},
                 {" ", 3, 45, "0003-00000045", "   45"},
                 {"", 12, 7, "0012-00000007", "   7"},
                 {" B ", 2, 99999999, "B 0002-99999999", "B 2-99999999"}};
    for (const auto& c : casos) {
        EXPECT_EQ(basCtaCte::TextoNumero(QLatin1String(c.letra), c.prefijo, c.nro), QLatin1String(c.impreso));
        EXPECT_EQ(basCtaCte::TextoNumeroPendiente(QLatin1String(c.letra), c.prefijo, c.nro), QLatin1String(c.pendiente));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ReglasCtaCte);
