// La cuenta corriente de una cobranza (sus filas y los ítems que cancela) y las consultas del
// comprobante impreso: formas de pago, kilos del asiento, importe del renglón de la parte y la
// sección de cheques (con la segunda cartera).
#include "cajas_prueba.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "reports/ProveedoresReporte.h"
#include <algorithm>

using namespace basConexiones;

namespace {

// Shared ground for the tests of this suite: two clients and the static cheque flag returned to
// false on both sides of each test. Accounts such as caja, banco, deudores and ventas are not
// declared here; they come from the base fixture.
class CobranzasCajas : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11));
        // The flag is static, so it outlives the fixture object. It changes how the cheque section
        // is returned, and a true left by an earlier test would turn a summary row into the full
        // list.
        ClsCheques::blnChequesAdjuntos = false;
    }
    void TearDown() override {
        // Reset here as well because a failed ASSERT can leave a test halfway with the flag still
        // on, and tests outside this suite share the same static.
        ClsCheques::blnChequesAdjuntos = false;
        PruebaCajas::TearDown();
    }
    /// Un ítem pendiente de la parte (factura de 600 del 01/02).
    qint64 Pendiente(qint64 cliente, qint64 nro) {
        // The number is passed in so that items can stay in the 900s, away from 57, the number of
        // the collection. The queries below filter by Nro = 57 and would otherwise count the items
        // as rows of the collection.
        return crearRenglonCtaCte(RenglonCtaCtePrueba(cliente).tipo(5).fecha(QDate(2024, 2, 1)).importe(600).columna(QStringLiteral("Nro"), nro));
    }
    /// El texto de la nota: 110 caracteres (la fila lleva los primeros 100, sin blancos a los lados).
    static QString NotaLarga() { return QStringLiteral("  COBRANZA ") + QString(97, QLatin1Char('X')) + QStringLiteral("FIN  "); }
    qint64 perez = 0, gomez = 0;
};

// State expected in an item after the collection: its Cancelado mark, its payment date and whether
// MovCajaId must hold the id of the cash document.
struct ItemEsperado {
    int cancelado;
    QVariant fpago;          // Null: sin fecha de pago
    bool conMovCaja;
};

// Runs GrabarCtaCteCobranza over a document just saved by the same object and over one read back
// from the database, expecting the same result. It checks first the new rows, one per line that
// has a party, and then what happened to the items already pending.
TEST_P(CobranzasCajas, LaCobranzaEscribeUnaFilaPorRenglonConParteYCancelaLosItemsMarcados) {
    struct Caso {
        const char* nombre;
        int tipo;
        bool grabada;   // grabada por clsCajas::grabar en el mismo objeto (si no, leída de la base)
    };
    const std::vector<Caso> casos = {{"recibo grabado recien", 2, true}, {"recibo contado leido de la base", 4, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Both cases number the collection 57, so the rows of the first must go before the second
        // starts; otherwise the count of 2 would find 4.
        EjecutarDirecto(QStringLiteral("DELETE FROM CtaCte"));
        // The first two are passed to the call, one with a date and one with blanks. The third
        // belongs to the same client but is not passed, and proves that belonging to the client is
        // not enough to be cancelled.
        const qint64 marcadoConFecha = Pendiente(perez, 900), marcadoSinFecha = Pendiente(perez, 901), sinMarcar = Pendiente(perez, 902);
        // Two due dates to tell header from line: the line of gomez carries its own (05/04) and
        // keeps it, while that of perez has none and takes the header's (30/03).
        const QDateTime vence(QDate(2024, 3, 30), QTime(0, 0)), venceRenglon(QDate(2024, 4, 5), QTime(0, 0));
        // The debit of 1000 in caja has no party and gives no row; the credits of 600 and 400 give
        // one each. enRenglon acts on the line added just before it, so the order of these calls
        // matters.
        ComprobanteCajaPrueba cobranza = ComprobanteCajaPrueba(caso.tipo)
                                             .cliente(perez)
                                             .cuenta(deudores)
                                             .nota(NotaLarga())
                                             .columna(QStringLiteral("Fvto"), vence)
                                             .renglon(caja, 1000, 0)
                                             .renglon(deudores, 0, 600, QVariant(), QStringLiteral("CUOTA"), perez)
                                             .renglon(deudores, 0, 400, QVariant(), QStringLiteral("DE GOMEZ"), gomez)
                                             .enRenglon(QStringLiteral("Fvto"), venceRenglon);
        clsCajas c;
        qint64 id = 0;
        if (caso.grabada) {
            // An earlier receipt with number 56 makes the saved one take 57, the number that the
            // other case sets by hand. That lets both share the query by Nro.
            crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(56).fecha(QDate(2024, 3, 1)));
            // Passing &c leaves the saved document in the same object that then writes the current
            // account, with no reading back in between.
            id = grabarComprobanteCaja(cobranza, &c);
            ASSERT_EQ(c.Campos(QStringLiteral("Nro")).toLongLong(), 57);
        } else {
            // Una línea con parte y sin importe no escribe nada.
            cobranza.nro(57).asiento(12000009).fecha(Hoy()).renglon(ventas, 0, 0, QVariant(), QString(), gomez);
            id = crearComprobanteCaja(cobranza);
            // When the object did not save the document itself, the header is loaded first and
            // then its lines, since the rows to write come from both.
            ASSERT_TRUE(c.GetByKey(id));
            ASSERT_TRUE(c.FindDetalle());
        }
        // Read from the object and not fixed in the test, because in the first case the builder
        // sets no entry number and it is known only after saving.
        const qint64 asiento = c.Campos(QStringLiteral("AsientoId")).toLongLong();
        // Each pair is the item id and the payment date as typed, day/month/year. A text of blanks
        // is not an error: that item is expected to take today's date.
        c.GrabarCtaCteCobranza({{marcadoConFecha, QStringLiteral("20/03/2024")}, {marcadoSinFecha, QStringLiteral("  ")}});

        // The order by CtaCteId returns the rows as they were inserted, which is the order of the
        // document's lines; the expected values below are compared by position.
        Recordset filas = GetRs(QStringLiteral("SELECT ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, "
                                               "Letra, Prefijo, Nro, Detalle, Cotizacion, Cancelado, FCarga, MovCajaId FROM CtaCte "
                                               "WHERE Nro = 57 ORDER BY CtaCteId"));
        ASSERT_EQ(filas.RecordCount(), 2);
        // Without its outer blanks the note has 109 characters, and the first 100 are "COBRANZA "
        // plus 91 X, so FIN is lost. The order counts: cutting before trimming would spend two
        // places on the leading blanks and leave 98.
        const QString notaCorta = NotaLarga().trimmed().left(100);
        const struct {
            qint64 cliente;
            Importe importe;
            QDateTime fvto;
        } esperadas[] = {{perez, 600, vence}, {gomez, 400, venceRenglon}};
        for (const auto& e : esperadas) {
            EXPECT_EQ(filas.Valor(QStringLiteral("ClienteId")).toLongLong(), e.cliente);
            EXPECT_EQ(filas.Fields(QStringLiteral("Fecha")).toDate(), c.Campos(QStringLiteral("Fecha")).toDate());
            EXPECT_EQ(filas.Valor(QStringLiteral("NroAsiento")).toLongLong(), asiento);
            EXPECT_EQ(filas.Valor(QStringLiteral("TipoComprobanteId")).toInt(), caso.tipo);
            EXPECT_EQ(Importe::Desde(filas.Valor(QStringLiteral("Importe"))), e.importe);
            // The amounts come from the Haber of the lines, 600 and 400, and are stored positive;
            // the side is told by DH = 0.
            EXPECT_EQ(filas.Valor(QStringLiteral("DH")).toInt(), 0);
            EXPECT_EQ(Importe::Desde(filas.Valor(QStringLiteral("Gravado"))), e.importe);
            EXPECT_EQ(Importe::Desde(filas.Valor(QStringLiteral("Alicuota"))), Importe());
            EXPECT_EQ(filas.Fields(QStringLiteral("Fvto")).toDate(), e.fvto.date());
            // One blank, neither an empty text nor null.
            EXPECT_EQ(filas.Valor(QStringLiteral("Letra")).toString(), QStringLiteral(" "));
            EXPECT_EQ(filas.Valor(QStringLiteral("Prefijo")).toInt(), 1);
            EXPECT_EQ(filas.Valor(QStringLiteral("Detalle")).toString(), notaCorta);
            // Null is ruled out separately, so that the comparison with zero on the next line
            // speaks of a stored zero.
            EXPECT_FALSE(filas.Valor(QStringLiteral("Cotizacion")).isNull());
            EXPECT_EQ(Importe::Desde(filas.Valor(QStringLiteral("Cotizacion"))), Importe());
            // The collection's own rows are born cancelled, so they do not stay pending beside the
            // items they pay. Their MovCajaId is null, as checked below: the link to the cash
            // document goes on the cancelled items.
            EXPECT_EQ(filas.Valor(QStringLiteral("Cancelado")).toInt(), 1);
            EXPECT_EQ(filas.Fields(QStringLiteral("FCarga")).toDate(), c.Campos(QStringLiteral("Fecha")).toDate());
            EXPECT_TRUE(filas.Valor(QStringLiteral("MovCajaId")).isNull());
            filas.MoveNext();
        }

        const std::vector<std::pair<qint64, ItemEsperado>> items = {{marcadoConFecha, {1, QDate(2024, 3, 20), true}},
                                                                    {marcadoSinFecha, {1, Hoy(), true}},
                                                                    {sinMarcar, {0, QVariant(), false}}};
        for (const auto& [ctaCteId, e] : items) {
            SCOPED_TRACE(ctaCteId);
            // Read again by id, since these rows existed before the call and must have been
            // updated in place.
            Recordset item = GetRs(QStringLiteral("SELECT Cancelado, FPago, MovCajaId, Saldo FROM CtaCte WHERE CtaCteId = ?"), {ctaCteId});
            EXPECT_EQ(item.Valor(0).toInt(), e.cancelado);
            if (e.fpago.isNull()) {
                EXPECT_TRUE(item.Valor(1).isNull());
            } else {
                EXPECT_EQ(item.Fields(1).toDate(), e.fpago.toDate());
            }
            // Null is taken as 0 to compare in one step: a cancelled item must hold the id of this
            // collection, and the unmarked one no link.
            EXPECT_EQ(item.Valor(2).isNull() ? 0 : item.Valor(2).toLongLong(), e.conMovCaja ? id : 0);
            // Cancelling takes the balance from 600 to 0, although the collection is for 1000 in
            // total; the item left out keeps its 600 whole.
            EXPECT_EQ(Importe::Desde(item.Valor(3)), e.cancelado ? Importe() : Importe(600));
        }
    }
}

// Checks that the write is all or nothing: whether it fails on validation, on a missing item or
// inside the database, the error reaches the caller and neither new rows nor changed items remain.
TEST_P(CobranzasCajas, UnaFallaNoDejaNadaDeLaCobranzaYLlegaAQuienLlama) {
    // One item serves the three cases. That works because each failure must leave it as it was, so
    // the next case starts from the same state.
    const qint64 item = Pendiente(perez, 900);
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2)
                                               .nro(57)
                                               .asiento(12000009)
                                               .fecha(Hoy())
                                               .cliente(perez)
                                               .cuenta(deudores)
                                               .renglon(caja, 1000, 0)
                                               .renglon(deudores, 0, 600, QVariant(), QString(), perez)
                                               .renglon(deudores, 0, 400, QVariant(), QString(), gomez));
    // The same loaded object is used in the three attempts, so a failed call must also leave it
    // fit to try again.
    clsCajas c;
    ASSERT_TRUE(c.GetByKey(id));
    ASSERT_TRUE(c.FindDetalle());
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::vector<clsCajas::ItemCobranza> items;
        int numero;   // del error (1: mensaje de negocio)
    };
    // February 2024 has 29 days, so the first date does not exist. The second case puts a good
    // item before the missing one, and the third rejects the row of gomez, which comes after that
    // of perez: in both there may be earlier work to undo. The rejection set by the third is not
    // removed in the loop, so a case added after it would run with it in place.
    const std::vector<Caso> casos = {
        {"una fecha de pago que no es fecha: mensaje antes de escribir", [] {}, {{item, QStringLiteral("31/02/2024")}}, 1},
        {"un item que ya no esta", [] {}, {{item, QString()}, {item + 1000, QString()}}, 1},
        {"el alta de la fila de la otra parte falla",
         [&] { rechazarEnBase(QStringLiteral("INSERT"), QStringLiteral("CtaCte"), QStringLiteral("NEW.ClienteId = %1").arg(gomez)); },
         {{item, QString()}}, -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.preparar();
        const int32_t n = NumeroDeError([&] { c.GrabarCtaCteCobranza(caso.items); });
        // A business message has the fixed number 1. For an error raised by the database it is
        // enough that the number is not 0, the value NumeroDeError gives when nothing failed.
        if (caso.numero > 0) {
            EXPECT_EQ(n, caso.numero);
        } else {
            EXPECT_NE(n, 0);
        }
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Nro = 57")), 0);
        // This reads a value, not a count: the Cancelado mark of the item, with null taken as not
        // cancelled.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COALESCE(Cancelado, 0) FROM CtaCte WHERE CtaCteId = ?"), {item}), 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE MovCajaId IS NOT NULL")), 0);
    }
    // A transaction left open by one of the failures would still show here, after the three cases.
    EXPECT_FALSE(HayTransaccion());
}

// ---- formas de pago del comprobante impreso

struct PagoEsperado {
    QString concepto;
    Importe importe;
};

// Builds four documents and compares the concept and amount of each payment row, with and without
// the options that change the texts. It then repeats the query on the second treasury's tables and
// adds up the kilos.
TEST_P(CobranzasCajas, LasFormasDePagoDeCadaComprobante) {
    // The account name is in capitals and without accent, while the expected concept is "Retención
    // Ganancias": the text depends on the account being the one set in Parametros, not on its
    // name.
    const qint64 retencion = crearCuenta(CuentaPrueba("02010101", "RETENCION GANANCIAS"));
    const qint64 tarjeta = crearCuenta(CuentaPrueba("01010105", "TARJETA VISA").trabajaCon("TAR"));
    // Code 147 goes on the two cash lines of the receipt, and its name closes the concept,
    // "Efectivo  -EFECTIVO CAJA". The cash line of the minuta has no code, so there the text ends
    // at the hyphen.
    crearCodigoDetalle(147, "01", "EFECTIVO CAJA");
    const qint64 contPatronal = crearCuenta(CuentaPrueba("02010109", "CONTRIBUCION PATRONAL"));
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaEfectivo = ?, CajaCtaContableRGanancias = ?, CajaCtaContableRContPatS = ?"),
                    {caja, retencion, contPatronal});
    // It goes after the UPDATE, which writes straight to the table; the accounts just set have to
    // be in force before the payment queries run.
    Sistema().AbrirRs();
    const QDateTime vence(QDate(2024, 4, 10), QTime(0, 0));
    // Orden de pago: la retención sin cheque, una transferencia (banco sin vencimiento) y un cheque
    // propio (banco con vencimiento, va con los cheques); lo imputado al Debe no es forma de pago.
    const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1)
                                                  .nro(45)
                                                  .fecha(Hoy())
                                                  .cliente(perez)
                                                  .renglon(deudores, 1000, 0, QVariant(), QString(), perez)
                                                  .renglon(retencion, 0, 100)
                                                  .renglon(banco, 0, 300)
                                                  .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("TR77"))
                                                  .renglon(banco, 0, 600)
                                                  .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("00012345"))
                                                  .enRenglon(QStringLiteral("Fvto"), vence));
    // Recibo: efectivo con su código de detalle, un cupón de tarjeta; el Haber no es forma de pago.
    const qint64 recibo = crearComprobanteCaja(ComprobanteCajaPrueba(2)
                                                   .nro(46)
                                                   .fecha(Hoy())
                                                   .cliente(perez)
                                                   .renglon(caja, 500, 0, 147)
                                                   .renglon(caja, 200, 0, 147)
                                                   .renglon(tarjeta, 300, 0)
                                                   .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("C-9"))
                                                   .renglon(deudores, 0, 1000, QVariant(), QString(), perez));
    // Orden de pago con un renglón en la cuenta de la contribución patronal.
    const qint64 ordenPatronal = crearComprobanteCaja(ComprobanteCajaPrueba(1)
                                                          .nro(48)
                                                          .fecha(Hoy())
                                                          .cliente(perez)
                                                          .renglon(deudores, 1000, 0, QVariant(), QString(), perez)
                                                          .renglon(contPatronal, 0, 40)
                                                          .renglon(retencion, 0, 960));
    // This type shows both sides: the debit in ventas, with an empty concept, and the credit in
    // caja. The 3000 in DebeEsp does not alter the amount of 50 and is read at the end as Kilos.
    const qint64 minuta = crearComprobanteCaja(ComprobanteCajaPrueba(3)
                                                   .nro(47)
                                                   .fecha(Hoy())
                                                   .renglon(ventas, 50, 0)
                                                   .enRenglon(QStringLiteral("DebeEsp"), QVariant::fromValue(Importe(3000)))
                                                   .renglon(caja, 0, 50));
    struct Caso {
        const char* nombre;
        const char* opcion;
        qint64 id;
        int tipo;
        std::vector<PagoEsperado> filas;
    };
    // In the payment order the 600 cheque is left out, so 100 and 300 remain of the 1000. In the
    // receipt the 500 and 200 with the same account and code are joined into one row of 700. The
    // option without numbers drops TR77 from the text, and the prompt payment one renames the 40
    // row without touching its amount.
    const std::vector<Caso> casos = {
        {"orden de pago: retencion y transferencia, sin el cheque propio", nullptr, orden, 1,
         {{QStringLiteral("Retención Ganancias"), 100}, {QStringLiteral("Mov.Bancario - BANCO NACION TR77"), 300}}},
        {"recibo: efectivo con el nombre del codigo de detalle y la tarjeta con su cupon", nullptr, recibo, 2,
         {{QStringLiteral("Efectivo  -EFECTIVO CAJA"), 700}, {QStringLiteral("Tarjeta C-9"), 300}}},
        {"sin numeros", "InstConceptoSinNumero", orden, 1,
         {{QStringLiteral("Retención Ganancias"), 100}, {QStringLiteral("Mov.Bancario - BANCO NACION"), 300}}},
        {"minuta: todos los renglones", nullptr, minuta, 3, {{QStringLiteral("Efectivo  -"), 50}, {QString(), 50}}},
        {"contribucion patronal", nullptr, ordenPatronal, 1,
         {{QStringLiteral("Retención Cont.Patronal"), 40}, {QStringLiteral("Retención Ganancias"), 960}}},
        {"descuento por pronto pago", "InstDescuentoProntoPago", ordenPatronal, 1,
         {{QStringLiteral("Descuento pronto pago"), 40}, {QStringLiteral("Retención Ganancias"), 960}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Options outlive each pass, so they are cleared first; otherwise the option without
        // numbers would still be on for the cases after it.
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        // Por el proveedor, como lo pide el pie del reporte 200.
        Recordset rs = ProveedoresReporte::Pedir(ProveedoresReporte::CancelacionEfectivo, {caso.id, caso.tipo, false});
        std::vector<PagoEsperado> leidas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            leidas.push_back({rs.Valor(QStringLiteral("Concepto")).toString(), Importe::Desde(rs.Valor(QStringLiteral("Importe")))});
        // Both lists are sorted by the same rule before being compared, so the test does not
        // depend on the order in which the query returns the rows.
        std::sort(leidas.begin(), leidas.end(), [](const PagoEsperado& a, const PagoEsperado& b) { return a.concepto < b.concepto; });
        std::vector<PagoEsperado> esperadas = caso.filas;
        std::sort(esperadas.begin(), esperadas.end(), [](const PagoEsperado& a, const PagoEsperado& b) { return a.concepto < b.concepto; });
        // An ASSERT and not an EXPECT, because the loop below uses one index for both lists and
        // must not run with different sizes.
        ASSERT_EQ(leidas.size(), esperadas.size());
        for (size_t i = 0; i < leidas.size(); ++i) {
            EXPECT_EQ(leidas[i].concepto, esperadas[i].concepto);
            EXPECT_EQ(leidas[i].importe, esperadas[i].importe);
        }
        // The columns must exist even where their values are not compared; a negative index means
        // the name is not in the result.
        for (const char* columna : {"CuentaContableId", "Concepto", "Importe", "TrabajaCon", "cod_ind", "Kilos"})
            EXPECT_GE(rs.Indice(QLatin1String(columna)), 0) << columna;
    }
    // La segunda tesorería: los mismos nombres sobre MovCaja1 y MovCajaDetalle1.
    EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja1 (MovCajaId, TipoComprobanteId, Prefijo, Nro) VALUES (9999, 2, 1, 1)"));
    // Id 9999 is written just in the tables ending in 1. The last argument therefore decides what
    // is found: one row of 250 with true, none with false.
    EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaDetalle1 (MovCajaId, Nro, CuentaContableId, Debe, Haber) VALUES (9999, 1, ?, 250, 0)"), {caja});
    Recordset segunda = clsCajas::GetCancelacionEfectivo(9999, 2, true);
    ASSERT_EQ(segunda.RecordCount(), 1);
    EXPECT_EQ(segunda.Valor(QStringLiteral("Concepto")).toString(), QStringLiteral("Efectivo  -"));
    EXPECT_EQ(Importe::Desde(segunda.Valor(QStringLiteral("Importe"))), Importe(250));
    EXPECT_EQ(clsCajas::GetCancelacionEfectivo(9999, 2, false).RecordCount(), 0);

    // Los kilos de la minuta: el DebeEsp de su renglón de ventas.
    Recordset m = clsCajas::GetCancelacionEfectivo(minuta, 3, false);
    Importe kilos;
    // Adds over both lines of the minuta; the caja line has no kilos and leaves the total at 3000.
    for (m.MoveFirst(); !m.Eof(); m.MoveNext()) kilos += Importe::Desde(m.Valor(QStringLiteral("Kilos")));
    EXPECT_EQ(kilos, Importe(3000));
}

// Covers two calculations on a document: the kilos, taken from the accounting entries its lines
// point to, and the amount of the party's line, which depends on which account is looked for.
TEST_P(CobranzasCajas, KilosDelAsientoEImporteDelRenglonDeLaParte) {
    // Kilos: los renglones del asiento del comprobante, DebeEsp menos HaberEsp; uno borrado no cuenta.
    const qint64 a1 = crearRenglon(RenglonPrueba(ventas, Hoy(), 12000003).haber(10).kilos(Importe(), 1000));
    const qint64 a2 = crearRenglon(RenglonPrueba(caja, Hoy(), 12000003).debe(10).kilos(3000, Importe()));
    const qint64 a3 = crearRenglon(RenglonPrueba(caja, Hoy(), 12000003).debe(0).kilos(500, Importe()));
    // The entry is deleted but the document's third line keeps pointing to its id, so the
    // calculation meets a line whose entry no longer exists.
    EjecutarDirecto(QStringLiteral("DELETE FROM Asientos WHERE AsientoId = ?"), {a3});
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(3)
                                               .nro(5)
                                               .asiento(12000003)
                                               .fecha(Hoy())
                                               .renglon(caja, 10, 0)
                                               .enRenglon(QStringLiteral("AsientoId"), a2)
                                               .renglon(ventas, 0, 10)
                                               .enRenglon(QStringLiteral("AsientoId"), a1)
                                               .renglon(caja, 0, 0)
                                               .enRenglon(QStringLiteral("AsientoId"), a3));
    clsCajas c;
    ASSERT_TRUE(c.GetByKey(id));
    EXPECT_EQ(c.GetKilos(), Importe(2000));
    EXPECT_EQ(c.CamposA(2, QStringLiteral("CuentaContableId")).toLongLong(), ventas);   // dejó cargados los renglones

    // El importe del renglón de la parte, con el comprobante cargado en la ventana (sin grabar).
    const qint64 gastos = crearCuenta(CuentaPrueba("05010101", "GASTOS"));
    // The path from the party to its account is client, category, account: PROVEEDOR SA leads to
    // gastos. The client perez has no category, and that breaks the path in the last case.
    const qint64 categoria = crearCategoria(CategoriaPrueba("PROVEEDORES").cuenta(gastos));
    const qint64 proveedor = crearCliente(ClientePrueba("PROVEEDOR SA").categoria(categoria));
    struct Caso {
        const char* nombre;
        ComprobanteCajaPrueba comprobante;
        Importe esperado;
        int error;
    };
    // With a written name the account of the document is used, and the result is 250, not the 300
    // that both gastos lines add up to. With a party it is the first line in its category's
    // account, 120 from the Haber, leaving aside the later 180. If no line is in that account, the
    // first line of the document is taken.
    const std::vector<Caso> casos = {
        {"nombre escrito y cuenta: el primer renglon en esa cuenta",
         ComprobanteCajaPrueba(1).columna(QStringLiteral("Encabezado"), QStringLiteral("PROVEEDOR VARIOS")).cuenta(gastos).renglon(caja, 0, 300)
             .renglon(gastos, 250, 0).renglon(gastos, 50, 0),
         250, 0},
        {"parte: el renglon en la cuenta de su categoria",
         ComprobanteCajaPrueba(1).cliente(proveedor).renglon(caja, 0, 300).renglon(gastos, 0, 120).renglon(gastos, 180, 0), 120, 0},
        {"ningun renglon en esa cuenta: el primero", ComprobanteCajaPrueba(1).cliente(proveedor).renglon(caja, 0, 300).renglon(banco, 300, 0), 300, 0},
        {"sin parte ni nombre: el primero", ComprobanteCajaPrueba(1).cuenta(gastos).renglon(banco, 75, 0).renglon(gastos, 0, 75), 75, 0},
        {"parte sin categoria: mensaje", ComprobanteCajaPrueba(1).cliente(perez).renglon(caja, 0, 10).renglon(gastos, 10, 0), 0, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new object per case, so that no lines or party from the previous document remain.
        clsCajas v;
        cargarComprobanteCaja(v, caso.comprobante);
        Importe monto;
        EXPECT_EQ(NumeroDeError([&] { monto = v.GetMontoColectiva(); }), caso.error);
        // When an error is expected the call returns nothing to compare, and monto keeps its
        // initial value.
        if (caso.error == 0) {
            EXPECT_EQ(monto, caso.esperado);
        }
    }
}

// Checks when the cheque section is replaced by one summary row, how that switches on the static
// flag, and that the second portfolio reads its own tables.
TEST_P(CobranzasCajas, LaSeccionDeChequesSeResumeYLeeLaSegundaCartera) {
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
    EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
    // The table name goes into the SQL text because it cannot be a bound parameter; the values are
    // bound. Cheque i has number 4500 + i, falls due on day i of April and is worth 100, so up to
    // 30 can be asked for.
    auto cheques = [&](const QString& tabla, int cantidad, qint64 movCaja) {
        for (int i = 1; i <= cantidad; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO %1 (Nro, MovCajaId, BancoId, Sucursal, NroCheque, FVto, Importe, CarteraChequeEstadoId) "
                                           "VALUES (?, ?, '011', '120', ?, ?, ?, 1)")
                                .arg(tabla),
                            {i, movCaja, QStringLiteral("%1").arg(4500 + i), QDateTime(QDate(2024, 4, i), QTime(0, 0)), 100});
    };
    struct Caso {
        const char* nombre;
        int cheques;
        bool corta;
        bool marcaAntes;
        int filas;
        bool marcaDespues;
    };
    // Ten cheques are still listed and eleven are summarised; with the short section, seven are
    // already too many. If the flag is on beforehand, the same eleven come out in full and the
    // flag stays on.
    const std::vector<Caso> casos = {{"diez cheques: todos", 10, false, false, 10, false},
                                     {"once cheques: una fila de resumen", 11, false, false, 1, true},
                                     {"siete cheques con la seccion corta: resumen", 7, true, false, 1, true},
                                     {"con la marca ya encendida: todos", 11, false, true, 11, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Without this the cheques of one case would add to those of the next, 10 and then 21,
        // since they share the document id.
        EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
        cheques(QStringLiteral("CarteraCheques"), caso.cheques, id);
        Opciones::Limpiar();
        if (caso.corta) Opciones::Activar(QStringLiteral("optShortChequeSection"));
        // Set in each pass because a summary leaves the flag on, and the following case would then
        // list in full.
        ClsCheques::blnChequesAdjuntos = caso.marcaAntes;
        Recordset rs = ProveedoresReporte::Pedir(ProveedoresReporte::Cheques, {id, 0, false});
        EXPECT_EQ(rs.RecordCount(), caso.filas);
        EXPECT_EQ(ClsCheques::blnChequesAdjuntos, caso.marcaDespues);
        Importe total;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) total += Importe::Desde(rs.Valor(QStringLiteral("Importe")));
        // The summary must not lose money: eleven cheques of 100 give a single row of 1100, the
        // same total as the full list.
        EXPECT_EQ(total, Importe(100 * caso.cheques));
        if (caso.filas == 1) {
            rs.MoveFirst();
            EXPECT_EQ(rs.Valor(QStringLiteral("Tipo")).toString(), QStringLiteral("Cheques Recibidos Segun Detalle"));
            EXPECT_EQ(rs.Valor(QStringLiteral("Banco")).toString(), QStringLiteral("Cheques Recibidos en Detalle Adjunto"));
        }
    }

    // Con la segunda cartera se leen CarteraCheques1 y MovCaja1 (otro comprobante con el mismo id).
    ClsCheques::blnChequesAdjuntos = false;
    // With the first portfolio empty, rows found below can come only from CarteraCheques1, and the
    // last query, with false, must return none.
    EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
    // Same id as the receipt created at the start, but of type 1, prefix 7 and number 99. If the
    // header were read from MovCaja, the checks on TipoC, Prefijo and NroRec would show the
    // receipt's data instead.
    EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja1 (MovCajaId, TipoComprobanteId, Prefijo, Nro, Fecha) VALUES (?, 1, 7, 99, ?)"),
                    {id, QDateTime(Hoy(), QTime(0, 0))});
    cheques(QStringLiteral("CarteraCheques1"), 2, id);
    Recordset segunda = ClsCheques::GetCheques(id, 0, true);
    ASSERT_EQ(segunda.RecordCount(), 2);
    EXPECT_EQ(segunda.Valor(QStringLiteral("Tipo")).toString(), QStringLiteral("Cheques de Terceros"));
    EXPECT_EQ(segunda.Valor(QStringLiteral("Banco")).toString(), QStringLiteral("BANCO NACION"));
    EXPECT_EQ(segunda.Valor(QStringLiteral("TipoC")).toString(), QStringLiteral("ORDEN DE PAGO"));
    // The numbers come as text filled with zeros on the left: 7 to four digits here and 99 to
    // eight in the next line.
    EXPECT_EQ(segunda.Valor(QStringLiteral("Prefijo")).toString(), QStringLiteral("0007"));
    EXPECT_EQ(segunda.Valor(QStringLiteral("NroRec")).toString(), QStringLiteral("00000099"));
    EXPECT_EQ(ClsCheques::GetCheques(id, 0, false).RecordCount(), 0);
}

} // namespace

// TEST_P only defines the tests; they need this instantiation, which supplies the parameter
// values, in order to run. The name must be that of the fixture class.
ERP_INSTANCIAR_MOTORES(CobranzasCajas);
