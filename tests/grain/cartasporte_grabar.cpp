// La grabación de una carta de porte: sus controles, los movimientos de kilos y del productor, los
// contadores de documentos y los adelantos al transportista.
#include "cereales_prueba.h"
#include "PlanPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "grain/basCartasPorte.h"
#include "ProcesoHijo.h"
#include <QFile>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <random>
#include <functional>

using namespace PantallaPrueba;

namespace {

// Shared ground for the saving tests: a producer, a buyer, a contract and two quality items.
// Grabada stores a carta through the class itself, while Cuantos and Huella read the tables
// directly, so a check doesn't depend on what the class holds in memory. AdelantosCartas builds on
// this fixture, so a change to these rows reaches its tests too.
class GrabarCartas : public PruebaCartasPorte {
protected:
    // The base SetUp runs first because the rows below need its database. The buyer must exist
    // before the contract that refers to it. The two quality items matter to the counts: the tests
    // expect a saved carta to have exactly two CartasPorteCalidad rows.
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(3));
        comprador = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(40));
        // The contract is for species 2. The mismatch case relies on this when it moves a carta to
        // a contract for species 3, and so does the last step of the modification test, which
        // changes the species once the contract is gone.
        contrato = crearContrato(ContratoPrueba("C-1", comprador, 2).pactados(500000));
        crearFila("OnccaCalidad", "OnccaCalidadId", {{"OnccaCalidadId", 1}, {"Nombre", "HUMEDAD"}});
        crearFila("OnccaCalidad", "OnccaCalidadId", {{"OnccaCalidadId", 2}, {"Nombre", "ZARANDEO"}});
    }
    // A Null result becomes 0 here, so this suits COUNT queries and ids. Where Null and 0 have to
    // be told apart, the tests use ValorConsulta or Columna instead.
    static qint64 Cuantos(const QString& sql, const QVariantList& v = {}) { return ValorConsulta(sql, v).toLongLong(); }
    /// Lo que la grabación puede escribir, en un texto: si no cambia, no se escribió nada.
    static QString Huella() {
        // Row counts reveal inserted or deleted rows, the sums reveal changed references or kilos
        // in rows that stay, and CartaPorteNro reveals a counter that moved. A table left out of
        // this list is not watched, so a new table written by the save has to be added here.
        QStringList h;
        for (const char* sql : {"SELECT COUNT(*) FROM CartasPorte", "SELECT SUM(COALESCE(ProductorId, 0) + COALESCE(ContratoId, 0) + COALESCE(RemitenteId, 0)) FROM CartasPorte",
                                "SELECT COUNT(*) FROM CartasPorteCalidad", "SELECT COUNT(*) FROM CtaCteKg", "SELECT SUM(Debe) FROM CtaCteKg",
                                "SELECT COUNT(*) FROM CtaCteProductores", "SELECT COUNT(*) FROM CtaCteSubCta", "SELECT COUNT(*) FROM MovCaja",
                                "SELECT CartaPorteNro FROM Parametros"})
            h << ValorConsulta(QString::fromLatin1(sql)).toString();
        return h.join(QLatin1Char('|'));
    }
    /// Una carta nueva de clase `tipo` grabada; devuelve su id.
    qint64 Grabada(int tipo, qint64 nro, qint64 conProductor = -1) {
        // The default of -1 stands for the fixture's producer, so 0 can still be passed to mean a
        // carta without one. The check is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value; after a failed save the test goes on with whatever id the class
        // holds.
        ClsCartasPorte cp;
        cargarCartaNueva(cp, tipo, nro, conProductor < 0 ? productor : conProductor, contrato);
        EXPECT_TRUE(cp.grabar());
        return cp.Campos("CartaPorteId").toLongLong();
    }
    // Amounts are compared as Importe or through its text with two decimals, so 24800 read from a
    // column matches the expected "24800.00" however the engine returns the number.
    static Importe Kg(const QVariant& v) { return Importe::Desde(v); }
    /// Solo esa opción encendida (ninguna si es vacía).
    static void SoloOpcion(const char* opcion) {
        // Clearing first keeps the option of the previous case in a table from leaking into the
        // next. The test below looks at the first character, so an empty string means no option; a
        // null pointer must not be passed.
        Opciones::Limpiar();
        if (*opcion) Opciones::Activar(opcion);
    }
    /// Deja la columna vacía (Null; SetCampos deja 0 en una columna numérica).
    static void Vaciar(ClsCartasPorte& cp, const char* columna) { cp.GetStructure().Fields(columna).SetValue(QVariant()); }
    qint64 productor = 0, comprador = 0, contrato = 0;
};

// Each case spoils a valid carta in one or two ways, tries to save it and compares the error's
// origin and text. The table fingerprint must be the same before and after. Where two things are
// wrong at once, the expected message fixes which control runs first, so reordering the controls
// in the save breaks these cases.
TEST_P(GrabarCartas, CadaErrorDeNegocioEnfocaSuColumnaYNoGrabaNada) {
    // The voiding case needs this client: setting it as RemitenteId is what marks the carta as
    // voided, and together with a deposit certificate the save must refuse it.
    const qint64 anulados = crearCliente(ClientePrueba("ANULADOS").nro(basCartasPorte::CuentaAnulados));
    const qint64 soja = crearContrato(ContratoPrueba("C-SOJA", comprador, 3));
    // Takes number 500 beforehand, so the cases that set Nro to 500 collide with an existing
    // carta.
    Grabada(2, 500);
    using Preparar = std::function<void(ClsCartasPorte&)>;
    // One row of the table. With alta true the carta is loaded as new and not yet saved; with alta
    // false it is saved first, read back and then spoiled, which reaches the controls for modified
    // cartas.
    struct Caso {
        const char* que;
        const char* opcion;
        bool alta;
        Preparar preparar;
        const char* origen;
        const char* texto;
    };
    // The returned function runs long after this call has ended, so it captures the column and the
    // value by copy. The column is a bare pointer, which holds up because the callers pass string
    // literals.
    const auto poner = [](const char* c, const QVariant& v) { return [=](ClsCartasPorte& cp) { cp.SetCampos(c, v); }; };
    // Applies a and then b to the same carta, which lets one case break two rules. Both are copied
    // into the result because the parameters are gone when it runs.
    const auto y = [](Preparar a, Preparar b) { return [=](ClsCartasPorte& cp) { a(cp); b(cp); }; };
    const QVariant nulo;
    // The expiry case shows the limit: the carta is issued on 15 March 2024 and the form expires
    // on the 14th, one day earlier, so it is expired. Its CEE is empty as well, yet the expiry
    // message is expected, so that control comes first. With InstTransportistaAdelantos the
    // missing kilometres are let through, but the repeated number is still rejected.
    const Caso casos[] = {
        {"número repetido", "", true, poner("Nro", 500), "NroCartaPorte", "El numero de la carta de porte ya existe"},
        {"número repetido antes que el vencimiento", "", true, y(poner("Nro", 500), poner("Fvto", nulo)), "NroCartaPorte",
         "El numero de la carta de porte ya existe"},
        {"sin vencimiento", "", true, poner("Fvto", nulo), "Fecha Vencimiento", "Debe ingresar la fecha de Vencimiento de la carta de porte"},
        {"vencido un día antes de la emisión, y sin CEE", "", true,
         y(poner("Fvto", QDateTime(QDate(2024, 3, 14), QTime(0, 0))), poner("CEE", "")), "Formulario Vencido", "El formulario esta vencido"},
        {"sin CEE", "", true, poner("CEE", "  "), "CEE", "Debe ingresar el CEE de la carta de porte"},
        {"CEE de 13", "", true, poner("CEE", "1234567890123"), "CEE", "El CEE de la carta de porte debe tener 14 digitos"},
        {"sin productor ni tarifa", "", true, y(poner("ProductorId", nulo), poner("Tarifa", 0)), "Falta Productor", "Falta asignar un productor"},
        {"tarifa 0 y sin kilómetros", "", true, y(poner("Tarifa", 0), poner("KMRecorrer", nulo)), "Falta Tarifa", "Falta asignar la tarifa del flete"},
        {"sin kilómetros", "", true, poner("KMRecorrer", 0), "Falta Kilometros", "Falta asignar los kilometros a recorrer"},
        {"con adelantos: sin kilómetros pero repetido", "InstTransportistaAdelantos", true, y(poner("KMRecorrer", 0), poner("Nro", 500)),
         "NroCartaPorte", "El numero de la carta de porte ya existe"},
        {"modificada: anulada con certificado", "", false, y(poner("CertificadoDepositoId", 7), poner("RemitenteId", anulados)),
         "Imposible Anular", "No se puede anula la cartaporte porque ya fomrma parte de un C1116A"},
        {"modificada: sin productor", "", false, poner("ProductorId", 0), "Falta Productor", "Falta asignar un productor"},
        {"modificada: salida con productor", "", false, poner("TipoCartaPorte", 5), "Carta Porte Emitida",
         "No se puede asignar un productor a una carta de porte de salida"},
        {"modificada: otro cereal que el del contrato", "", false, poner("ContratoId", soja), "Modificaición cereal",
         "El cereal de la carta de porte no coincide con el cereal del contrato asignado"},
    };
    // Numbers start at 601 and rise by one per case, clear of the 500 saved above, so a case is
    // rejected for a repeated number only if it sets that number itself.
    qint64 nro = 600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SoloOpcion(c.opcion);
        ClsCartasPorte cp;
        if (c.alta) {
            cargarCartaNueva(cp, 2, ++nro, productor, contrato);
        } else {
            // Grabada must succeed before the case spoils anything, since the controls under test
            // apply to a carta that already exists. The object then works on the row read from the
            // database, with mblnAlta false.
            ASSERT_TRUE(cp.GetByKey(Grabada(2, ++nro)));
            cp.FindDetalle();
        }
        c.preparar(cp);
        // Taken after the preparation, because in the modification cases Grabada has just added a
        // carta with its movements. Taken any earlier, the comparison would report those rows as a
        // change.
        const QString antes = Huella();
        QString origen, texto;
        EXPECT_EQ(NumeroDeError([&] { cp.grabar(); }, &origen, &texto), Err::Negocio);
        EXPECT_EQ(origen, c.origen);
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(Huella(), antes);
        // A rejected save must not turn a new carta into an existing one, or the next attempt with
        // the same object would try to update a row that was never inserted.
        EXPECT_EQ(cp.mblnAlta, c.alta) << "la carta sigue como estaba";
    }

    // Una carta rechazada se corrige y se graba en la misma clase.
    Opciones::Limpiar();
    // The same object is rejected for its tariff of 0, corrected to 1500 and saved. Two quality
    // rows and one kilo row show that the rejected attempt left nothing behind in the object that
    // would be written twice.
    ClsCartasPorte cp;
    cargarCartaNueva(cp, 2, 700, productor, contrato);
    cp.SetCampos("Tarifa", 0);
    EXPECT_EQ(NumeroDeError([&] { cp.grabar(); }), Err::Negocio);
    cp.SetCampos("Tarifa", 1500);
    ASSERT_TRUE(cp.grabar());
    EXPECT_FALSE(cp.mblnAlta);
    const qint64 id = cp.Campos("CartaPorteId").toLongLong();
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorteCalidad WHERE CartaPorteId = ?", {id}), 2);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ?", {id}), 1);

    // Partida en dos renglones de kilos: no se modifica.
    crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 15)).entrega(1000, 1, 700, id));
    // The movement added just above is the second CtaCteKg row of this carta. With its kilos split
    // over two rows a new total could not be assigned to one of them, so the change to 20000 has
    // to be refused and the tables left alone.
    ClsCartasPorte partida;
    ASSERT_TRUE(partida.GetByKey(id));
    partida.SetCampos("Kgnetosaplic", 20000);
    const QString antes = Huella();
    QString origen, texto;
    EXPECT_EQ(NumeroDeError([&] { partida.grabar(); }, &origen, &texto), Err::Negocio);
    EXPECT_EQ(origen, "Carta de Porte");
    EXPECT_EQ(texto, "La carta de porte esta particionada, imposible modificar");
    EXPECT_EQ(Huella(), antes);
}

// Saves one new carta per case and reads back what it produced: the kilo row of the contract, the
// producer's movement and the own subaccount. The cases vary the class of carta, the option and
// the weights, and an empty expected text means that the movement must not exist.
TEST_P(GrabarCartas, LaCartaNuevaLlevaSusKilosAlContratoYAlProductor) {
    struct Caso {
        const char* que;
        const char* opcion;
        int tipo;
        std::function<void(ClsCartasPorte&)> preparar;
        const char* kilos;       // el Debe del renglón de kilos; vacío: ninguno
        const char* productor;   // Bruto|Tara|Neto|Mermas|Debe; vacío: ninguno
        int subcuenta;           // renglones de la subcuenta propia
    };
    const auto nada = [](ClsCartasPorte&) {};
    // The usual figures follow from the weights: 40000 gross less 15000 tare is 25000 net, and
    // less 200 of shrinkage gives 24800, the Debe of both movements. For class 90 the producer's
    // five figures change sign while the contract's kilos stay positive.
    const Caso casos[] = {
        {"entrada con productor", "", 2, nada, "24800.00", "40000.00|15000.00|25000.00|200.00|24800.00", 0},
        {"remito X: los pesos del productor en negativo", "", 90, nada, "24800.00", "-40000.00|-15000.00|-25000.00|-200.00|-24800.00", 0},
        {"sin kilos aplicados: los netos de la carga, sin productor", "", 2, [](ClsCartasPorte& cp) {
             // Applied kilos must be Null here, not 0, to test the step where the net load weight
             // takes their place. Setting that weight to 30000 makes the source of the result
             // visible, since the usual figure would be 24800.
             Vaciar(cp, "Kgnetosaplic");
             cp.SetCampos("PesoNetoCarga", 30000);
         }, "30000.00", "", 0},
        {"sin kilos: ningún movimiento", "", 2, [](ClsCartasPorte& cp) {
             // Both sources of kilos are emptied, so there is no weight to fall back on and
             // neither movement may be written. The carta itself is still saved.
             Vaciar(cp, "Kgnetosaplic");
             Vaciar(cp, "PesoNetoCarga");
         }, "", "", 0},
        {"salida: pierde su productor", "", 5, nada, "24800.00", "", 0},
        {"con reemplazo: también la subcuenta propia", "InstCartaPorteReemplazo", 2, nada, "24800.00",
         "40000.00|15000.00|25000.00|200.00|24800.00", 1},
        {"especie 3 sin Debe", "InstProductorSinDebeEspecie3", 2, [](ClsCartasPorte& cp) { cp.SetCampos("ONCCAEspecieId", 3); }, "24800.00",
         "40000.00|15000.00|25000.00|200.00|0.00", 0},
        {"con adelantos: CEE de 13 y sin vencimiento", "InstTransportistaAdelantos", 2, [](ClsCartasPorte& cp) {
             // These three values, a CEE of 13 digits, no expiry and a tariff of 0, are each
             // rejected in the error test when no option is on. With InstTransportistaAdelantos
             // the same carta is saved with its normal movements.
             cp.SetCampos("CEE", "1234567890123");
             Vaciar(cp, "Fvto");
             cp.SetCampos("Tarifa", 0);
         }, "24800.00", "40000.00|15000.00|25000.00|200.00|24800.00", 0},
    };
    qint64 nro = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SoloOpcion(c.opcion);
        ClsCartasPorte cp;
        cargarCartaNueva(cp, c.tipo, ++nro, productor, contrato);
        c.preparar(cp);
        ASSERT_TRUE(cp.grabar());
        const qint64 id = cp.Campos("CartaPorteId").toLongLong();
        EXPECT_EQ(id, Cuantos("SELECT CartaPorteId FROM CartasPorte WHERE Nro = ?", {nro}));
        EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorteCalidad WHERE CartaPorteId = ?", {id}), 2);
        // The query yields Null when the carta has no kilo row, and the next line turns that into
        // an empty text. So a missing row and a row with 0 kilos give different results: ""
        // against "0.00".
        const QVariant kilos = ValorConsulta("SELECT Debe FROM CtaCteKg WHERE CartaPorteId = ? AND TipoMovimientoId = 1", {id});
        EXPECT_EQ(kilos.isNull() ? QString() : Kg(kilos).Texto(), c.kilos);
        // IdTablaOrigen holds the id of the carta that caused the movement. The first five columns
        // must keep the order of the expected text, Bruto to Debe, because they are joined by
        // position; the sixth is the client and is checked apart.
        Recordset p = basConexiones::GetRs("SELECT Bruto, Tara, Neto, Mermas, Debe, Clienteid FROM CtaCteProductores WHERE IdTablaOrigen = ?", {id});
        QString mov;
        if (p.RecordCount() > 0) {
            QStringList v;
            for (int i = 0; i < 5; ++i) v << Kg(p.Valor(i)).Texto();
            mov = v.join('|');
            EXPECT_EQ(p.Valor(5).toLongLong(), productor);
        }
        EXPECT_EQ(mov, c.productor);
        // Filtering by the amount makes one query check both facts: with the replacement option
        // there is exactly one subaccount row and it carries 24800 kilos; without it the count is
        // 0.
        EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteSubCta WHERE IdTablaOrigen = ? AND Debe = 24800", {id}), c.subcuenta);
        if (c.tipo == 5) {
            EXPECT_TRUE(Columna(id, "ProductorId").isNull());
        }
        // Wrapped in a QString because comparing two char pointers would compare addresses and not
        // the text.
        if (QString(c.opcion) == "InstTransportistaAdelantos") {
            EXPECT_EQ(Columna(id, "Fvto").toDate(), QDate(2024, 3, 15)) << "sin vencimiento toma la emisión";
        }
    }
    // Los kilos del contrato se recalculan después de grabar.
    EXPECT_EQ(Kg(ValorConsulta("SELECT KgEntregadosConf FROM Contratos WHERE ContratoId = ?", {contrato})),
              Kg(ValorConsulta("SELECT SUM(Debe) FROM CtaCteKg WHERE ContratoId = ?", {contrato})));
}

// Follows one carta through successive saves, reading it back before each change. Its movements
// must follow it: corrected when the producer or the kilos change, deleted when the kilos drop to
// 0, created again when they return. The replacement option is on so that the subaccount is tested
// alongside.
TEST_P(GrabarCartas, LaCartaModificadaCorrigeOBorraSusMovimientos) {
    Opciones::Activar("InstCartaPorteReemplazo");
    const qint64 id = Grabada(2, 800);
    const qint64 otro = crearCliente(ClientePrueba("LOPEZ ANA").nro(4));
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    cp.SetCampos("ProductorId", otro);
    cp.SetCampos("Kgnetosaplic", 20000);
    ASSERT_TRUE(cp.grabar());
    // Asking for the new client and the new kilos together shows that the movement went over to
    // the other producer with the corrected amount, 20000 in place of 24800.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ? AND Clienteid = ? AND Debe = 20000", {id, otro}), 1);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteSubCta WHERE IdTablaOrigen = ? AND Clienteid = ? AND Debe = 20000", {id, otro}), 1);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ? AND Debe = 20000", {id}), 1);
    EXPECT_EQ(Kg(Columna(id, "SaldoKgAplic")).Texto(), "20000.00");

    // Sin kilos aplicados el movimiento del productor y su subcuenta se borran.
    ASSERT_TRUE(cp.GetByKey(id));
    // This is a real 0, unlike the Null used in the test for new cartas. With 0 the producer's
    // movement goes away instead of taking the net load weight.
    cp.SetCampos("Kgnetosaplic", 0);
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ?", {id}), 0);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteSubCta WHERE IdTablaOrigen = ?", {id}), 0);

    // Con kilos vuelve; una entrada de clase 3 sin productor lo pierde en la próxima grabación.
    ASSERT_TRUE(cp.GetByKey(id));
    cp.SetCampos("Kgnetosaplic", 15000);
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ?", {id}), 1);
    ASSERT_TRUE(cp.GetByKey(id));
    // Class 3 accepts a carta without a producer, whereas class 2 is rejected with "Falta asignar
    // un productor". Both changes therefore go into the same save, and the producer's movement and
    // its subaccount must disappear with it.
    cp.SetCampos("TipoCartaPorte", 3);
    cp.SetCampos("ProductorId", 0);
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ?", {id}), 0);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteSubCta WHERE IdTablaOrigen = ?", {id}), 0);

    // Sin contrato no hay cereal que comparar: se graba.
    ASSERT_TRUE(cp.GetByKey(id));
    // The column has to be Null, which SetCampos would not leave. The species then changes to 3
    // although the former contract was for species 2; the save goes through because there is no
    // contract left to compare with.
    Vaciar(cp, "ContratoId");
    cp.SetCampos("ONCCAEspecieId", 3);
    ASSERT_TRUE(cp.grabar());
    EXPECT_TRUE(Columna(id, "ContratoId").isNull());
}

// Saves a class 6 carta twice, once per answer. The question must appear outside the transaction,
// because a dialog waiting for the user inside it would keep the database locked for as long as
// nobody answers.
TEST_P(GrabarCartas, KilosDeOrigenSePreguntaFueraDeLaTransaccion) {
    Opciones::Activar("InstKilosOrigen");
    for (const int respuesta : {int(Dialogos::RespSi), int(Dialogos::RespNo)}) {
        SCOPED_TRACE(respuesta);
        // Clearing comes before queuing the answer: it drops the message of the previous round, so
        // the count of one below belongs to this save alone. The answer must be ready before
        // grabar, which asks during the call.
        dialogos().Limpiar();
        dialogos().ResponderMensaje(respuesta);
        ClsCartasPorte cp;
        cargarCartaNueva(cp, 6, 900 + respuesta, productor, contrato);
        ASSERT_TRUE(cp.grabar());
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados()[0].texto, "Aplica kilos de origen?");
        EXPECT_FALSE(dialogos().Mostrados()[0].enTransaccion);
        // The answer decides which net reaches the producer: 25500 with the kilos of origin, 24800
        // with the usual applied kilos.
        EXPECT_EQ(Kg(ValorConsulta("SELECT Debe FROM CtaCteProductores WHERE IdTablaOrigen = ?", {cp.Campos("CartaPorteId")})).Texto(),
                  respuesta == Dialogos::RespSi ? "25500.00" : "24800.00");
    }
}

// Makes the save fail halfway, after it has begun its work, and checks that the whole carta is
// undone and that the same object can be saved once the cause is gone.
TEST_P(GrabarCartas, UnaFallaEnElMovimientoDelProductorDeshaceLaCartaEntera) {
    ClsCartasPorte cp;
    cargarCartaNueva(cp, 2, 950, productor, contrato);
    const QString antes = Huella();
    // With the table renamed, writing the producer's movement fails with a database error, not a
    // business one. The name has to be restored before Huella is called again, because that
    // function reads this very table.
    basConexiones::EjecutarDirecto("ALTER TABLE CtaCteProductores RENAME TO CtaCteProductoresAparte");
    QString origen;
    EXPECT_NE(NumeroDeError([&] { cp.grabar(); }, &origen), Err::Negocio);
    basConexiones::EjecutarDirecto("ALTER TABLE CtaCteProductoresAparte RENAME TO CtaCteProductores");
    EXPECT_TRUE(origen.endsWith(" | clsCartasPorte | .Grabar")) << origen.toStdString();
    EXPECT_EQ(Huella(), antes) << "ni la carta, ni su calidad, ni sus kilos";
    // The rollback covers the object as well as the tables. If it no longer counted as new, the
    // retry below would not insert the carta.
    EXPECT_TRUE(cp.mblnAlta);
    // La misma carta, todavía nueva, se graba entera.
    ASSERT_TRUE(cp.grabar());
    const qint64 id = cp.Campos("CartaPorteId").toLongLong();
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorteCalidad WHERE CartaPorteId = ?", {id}), 2);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ?", {id}), 1);
}

ERP_INSTANCIAR_MOTORES(GrabarCartas);

// Takes a snapshot of the counters before and after saving one carta per case and compares the
// list of those that changed. Watching the whole set, not just the expected ones, also catches a
// counter written by mistake.
TEST_P(GrabarCartas, LosContadoresGuardanElUltimoNumeroDeCadaClase) {
    // Dos plantas: la del establecimiento 71 tiene madre (la del 70).
    const qint64 madre = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", 70}, {"Nombre", "PLANTA MADRE"}});
    crearFila("Plantas", "PlantaId", {{"ClienteCampoId", 71}, {"Nombre", "PLANTA HIJA"}, {"plantamadre", madre}});
    crearFila("Plantas", "PlantaId", {{"ClienteCampoId", 72}, {"Nombre", "PLANTA SOLA"}});
    // ValeAcarreoNro and TiqueBalanzaNro are watched although no case expects them to change:
    // saving a carta must leave them alone, as they have their own methods.
    const QStringList parametros{"CartaPortePef", "CartaPorteNro", "CartaPorteArancel", "CartaPorteCAU", "CartaPorteFVto",
                                 "CartaPortePef1", "CartaPorteNro1", "CartaPorteArancel1", "CartaPorteCAU1", "CartaPorteFVto1",
                                 "CartaPorteRemXNro", "CartaPorteRemXNro1", "CartaPorteRemNro", "CartaPorteRemNro1",
                                 "CartaPortePesadaNro", "CartaPorteTiquePesaje", "CartaPorteConfViaje", "ValeAcarreoNro", "TiqueBalanzaNro"};
    const QStringList dePlanta{"CartaPortePef", "CartaPorteNro", "CartaPorteArancel", "CartaPorteCAU", "CartaPorteFVto",
                               "CartaPorteRemXNro", "CartaPorteRemNro"};
    // Cada contador con su valor ("Parametros.X=v", "Planta70.X=v").
    const auto contadores = [&] {
        QMap<QString, QString> m;
        for (const QString& c : parametros) m["Parametros." + c] = ValorConsulta("SELECT " + c + " FROM Parametros").toString();
        for (int campo : {70, 71, 72})
            for (const QString& c : dePlanta)
                m[QString("Planta%1.%2").arg(campo).arg(c)] = ValorConsulta("SELECT " + c + " FROM Plantas WHERE ClienteCampoId = ?", {campo}).toString();
        return m;
    };
    // The planta value is matched against Plantas.ClienteCampoId, not against the table's own
    // PlantaId, and the keys in cambian use that same number. A carta for 71 changes the counters
    // of "Planta70" because the numbering belongs to the mother plant.
    struct Caso {
        const char* opcion;
        int tipo;
        int planta;
        const char* cambian;   // los contadores que cambian, separados por blancos
    };
    const Caso casos[] = {
        {"", 2, 70, "Parametros.CartaPortePef Parametros.CartaPorteNro Parametros.CartaPorteArancel Parametros.CartaPorteCAU Parametros.CartaPorteFVto"},
        {"", 5, 70, "Parametros.CartaPortePef Parametros.CartaPorteNro Parametros.CartaPorteArancel Parametros.CartaPorteCAU Parametros.CartaPorteFVto"},
        {"", 6, 70, ""},
        {"", 90, 70, "Parametros.CartaPorteRemXNro"},
        {"", 81, 70, "Parametros.CartaPorteRemNro"},
        {"", 100, 70, "Parametros.CartaPorteTiquePesaje"},
        {"", 500, 70, "Parametros.CartaPorteConfViaje"},
        {"InstNumeracionSerie1", 2, 70,
         "Parametros.CartaPortePef1 Parametros.CartaPorteNro1 Parametros.CartaPorteArancel1 Parametros.CartaPorteCAU1 Parametros.CartaPorteFVto1"},
        {"InstNumeracionSerie1", 91, 70, "Parametros.CartaPorteRemXNro1"},
        {"InstNumeracionSerie1", 80, 70, "Parametros.CartaPorteRemNro1"},
        {"InstNumeracionSerie1", 100, 70, "Parametros.CartaPortePesadaNro"},
        {"InstNumeracionSerie1", 500, 70, ""},
        {"InstNumeracionPorPlanta", 6, 72, "Planta72.CartaPortePef Planta72.CartaPorteNro Planta72.CartaPorteArancel Planta72.CartaPorteCAU Planta72.CartaPorteFVto"},
        {"InstNumeracionPorPlanta", 2, 71, "Planta70.CartaPortePef Planta70.CartaPorteNro Planta70.CartaPorteArancel Planta70.CartaPorteCAU Planta70.CartaPorteFVto"},
        {"InstNumeracionPorPlanta", 90, 71, "Planta70.CartaPorteRemXNro"},
        {"InstNumeracionPorPlanta", 80, 72, "Planta72.CartaPorteRemNro"},
        {"InstNumeracionPorPlanta", 100, 72, ""},
        {"InstNumeracionPorPlanta", 500, 72, ""},
    };
    // Numbers run from 3001 upwards, one per case. The other fields are derived from the number,
    // so consecutive cartas differ in all of them.
    qint64 nro = 3000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 clase %2").arg(c.opcion).arg(c.tipo).toStdString());
        SoloOpcion(c.opcion);
        const auto antes = contadores();
        ClsCartasPorte cp;
        // The contract is 0, so there is no cereal to compare and the saves depend on the class,
        // the option and the plant.
        cargarCartaNueva(cp, c.tipo, ++nro, productor, 0);
        cp.SetCampos("PlantaId", c.planta);
        // Cada carta con su punto, arancel, CEE y vencimiento: así cambia cada contador que se escribe.
        cp.SetCampos("Prefijo", nro % 100);
        cp.SetCampos("ARANCEL", nro % 1000);
        // Ten fixed digits and four from the number make the required 14: carta 3001 gives
        // 12345678903001. The blanks around it are deliberate, since the counter must hold the CEE
        // without them, as checked further down.
        cp.SetCampos("CEE", QString(" 1234567890%1 ").arg(nro % 10000, 4, 10, QLatin1Char('0')));
        // Carta 3001 leaves a remainder of 1, so it expires on 2 April 2024. Every date falls
        // after the issue date, which keeps the expiry control from rejecting the carta.
        cp.GetStructure().Fields("Fvto").SetValue(QDateTime(QDate(2024, 4, 1).addDays(nro % 30), QTime(0, 0)));
        ASSERT_TRUE(cp.grabar());
        const auto despues = contadores();
        QStringList cambian;
        for (auto it = despues.cbegin(); it != despues.cend(); ++it)
            if (it.value() != antes.value(it.key())) cambian << it.key();
        QStringList esperados = QString(c.cambian).split(' ', Qt::SkipEmptyParts);
        // The map yields its keys in alphabetical order and the table lists them in order of
        // meaning, so both lists are sorted before comparing.
        std::sort(cambian.begin(), cambian.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(cambian, esperados);
        for (const QString& k : cambian) {
            // These endings pick out the counters that hold a document number, which must equal
            // the carta just saved. For the prefix, the tariff code and the expiry it is enough
            // here that they changed.
            if (k.endsWith("Nro") || k.endsWith("Nro1") || k.endsWith("Pesaje") || k.endsWith("Viaje")) {
                EXPECT_EQ(despues.value(k).toLongLong(), nro) << k.toStdString();
            }
            if (k.contains("CAU")) {
                EXPECT_EQ(despues.value(k), QString("1234567890%1").arg(nro % 10000, 4, 10, QLatin1Char('0'))) << k.toStdString();
            }
        }
        // Parámetros vuelven a leerse después de cada cambio (los de planta no están en la fila).
        if (!cambian.isEmpty() && cambian[0].startsWith("Parametros.")) {
            // Skips the 11 characters of "Parametros." to get the column name. The value held in
            // memory must match the table, or the next carta would be numbered from an outdated
            // row.
            EXPECT_EQ(Sistema().Campos(cambian[0].mid(11)).toString(), despues.value(cambian[0]));
        }
    }

}

// The counter keeps the number of the last new carta saved, not the highest: 2000 stays after that
// carta is renumbered to 2500, and then a new carta 1990 brings it down. The second half covers
// which remitos the number control skips, and the counters for the voucher and the weighing
// ticket.
TEST_P(GrabarCartas, UnaCartaModificadaNoCambiaLosContadoresYElControlDeNumeroSaltaLosRemitosX) {
    // Una carta modificada no cambia ningún contador; un número más viejo lo hace volver atrás.
    const qint64 id = Grabada(2, 2000);
    EXPECT_EQ(Sistema().Campos("CartaPorteNro").toLongLong(), 2000);
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    cp.SetCampos("Nro", 2500);
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Sistema().Campos("CartaPorteNro").toLongLong(), 2000);
    Grabada(2, 1990);
    EXPECT_EQ(Sistema().Campos("CartaPorteNro").toLongLong(), 1990);

    // ControlNumero: la carta grabada cuenta; los remitos X de salida nunca se controlan.
    EXPECT_TRUE(cp.ControlNumero());
    const qint64 remito = Grabada(90, 4000);
    ClsCartasPorte r;
    ASSERT_TRUE(r.GetByKey(remito));
    // Class 90 is exempt without any option. Class 91 is controlled until
    // InstRemitoXEntradaNumeroLibre is turned on, so the same object gives two answers below.
    EXPECT_FALSE(r.ControlNumero());
    const qint64 entrada = Grabada(91, 4001);
    ASSERT_TRUE(r.GetByKey(entrada));
    EXPECT_TRUE(r.ControlNumero());
    Opciones::Activar("InstRemitoXEntradaNumeroLibre");
    EXPECT_FALSE(r.ControlNumero());
    // Con InstRemitosNumeroLibre un remito X nuevo repite su número.
    Opciones::Activar("InstRemitosNumeroLibre");
    // Both options are on by now, since Activar adds to those already set. A different id proves
    // that a second carta with number 4001 was inserted.
    EXPECT_NE(Grabada(91, 4001), entrada);

    // Vale de acarreo y tique de balanza.
    r.SetCampos("NroVale", 321);
    r.SetCampos("NroTique", 77);
    // With true the call succeeds but leaves the counter Null; with false it stores the 321. The
    // order matters, because after the second call the Null could no longer be seen.
    EXPECT_TRUE(r.GrabarValeAcarreo(true));
    EXPECT_TRUE(ValorConsulta("SELECT ValeAcarreoNro FROM Parametros").isNull());
    EXPECT_TRUE(r.GrabarValeAcarreo(false));
    EXPECT_EQ(Sistema().Campos("ValeAcarreoNro").toLongLong(), 321);
    EXPECT_TRUE(r.GrabarTique());
    EXPECT_EQ(ValorConsulta("SELECT TiqueBalanzaNro FROM Parametros").toLongLong(), 77);
}

// Adds what the advances need: three accounts, a carrier and a fuel supplier whose categories lead
// to their accounts, and the cash settings. CartaConAdelantos leaves a carta with both advances
// pending, and Comprobante and FilasCtaCte turn the result into text that is compared whole.
class AdelantosCartas : public GrabarCartas {
protected:
    void SetUp() override {
        GrabarCartas::SetUp();
        caja = crearCuenta(CuentaPrueba("01010101", "CAJA"));
        fletes = crearCuenta(CuentaPrueba("02010101", "TRANSPORTISTAS"));
        proveedores = crearCuenta(CuentaPrueba("02010201", "PROVEEDORES"));
        // The account used in a voucher comes from the client's category. This one leads to the
        // carriers' account and the next to the suppliers', so the two sides of the fuel voucher
        // can be told apart.
        transportista = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20).categoria(crearCategoria(CategoriaPrueba("TRANSP").cuenta(fletes))));
        combustible = crearCliente(ClientePrueba("ESTACION RUTA 9").nro(30).categoria(crearCategoria(CategoriaPrueba("PROV").cuenta(proveedores))));
        // CajaEfectivo is the account credited when the advance is paid in cash, and 55000123
        // reappears as the entry number in the expected vouchers. The update bypasses the class,
        // so the row in memory has to be read again right after it.
        basConexiones::EjecutarDirecto("UPDATE Parametros SET CajaPrefijo = 1, CajaPrefijoAsiento = 55000123, CajaEfectivo = ?", {caja});
        Sistema().AbrirRs();
    }
    /// Una carta grabada del transportista, con los dos adelantos pendientes.
    qint64 CartaConAdelantos(qint64 nro, qint64 proveedor) {
        // The fuel figures agree with each other: 500 litres at 1.2 make 600. Without
        // InstTransportistaAdelantos the save leaves both advances unpaid; with it, the save
        // registers them itself. A supplier of 0 means that none was chosen.
        ClsCartasPorte cp;
        cargarCartaNueva(cp, 2, nro, productor, contrato);
        cp.SetCampos("TransportistaId", transportista);
        cp.SetCampos("ProveedorId", proveedor);
        cp.SetCampos("AdelantoPesos", 1000);
        cp.SetCampos("adelantolitros", 600);
        cp.SetCampos("litros", 500);
        cp.SetCampos("PrecioLitros", "1.2");
        EXPECT_TRUE(cp.grabar());
        return cp.Campos("CartaPorteId").toLongLong();
    }
    /// El comprobante en un texto: encabezado, renglones con su asiento y filas de la cuenta corriente.
    static QString Comprobante(qint64 movCajaId) {
        Recordset c = basConexiones::GetRs("SELECT TipoComprobanteId, Prefijo, Nro, NroFormulario, AsientoId, ClienteId, Debe, Haber FROM MovCaja WHERE MovCajaId = ?", {movCajaId});
        QStringList t;
        t << QString("%1 %2-%3 form %4 asiento %5 cliente %6 %7/%8").arg(c.Valor(0).toString(), c.Valor(1).toString(), c.Valor(2).toString(), c.Valor(3).toString(),
                                                                        c.Valor(4).toString(), c.Valor(5).toString(), Kg(c.Valor(6)).Texto(), Kg(c.Valor(7)).Texto());
        // The left join keeps a voucher line that has no accounting entry, which then shows up as
        // blanks in the text instead of vanishing. Ordering by Nro makes the text comparable from
        // run to run.
        Recordset r = basConexiones::GetRs("SELECT d.Nro, d.CuentaContableId, d.Debe, d.Haber, d.ClienteId, a.Codigo, a.Concepto, a.NotaExplicativa, a.Debe, a.Haber, "
                                           "a.NroAsiento, a.ClienteId FROM MovCajaDetalle d LEFT JOIN Asientos a ON a.AsientoId = d.AsientoId "
                                           "WHERE d.MovCajaId = ? ORDER BY d.Nro", {movCajaId});
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            t << QString("%1 cta %2 %3/%4 cli %5 | %6 %7 %8 %9/%10 %11 cli %12").arg(r.Valor(0).toString(), r.Valor(1).toString(), Kg(r.Valor(2)).Texto(), Kg(r.Valor(3)).Texto(),
                                                                                 r.Valor(4).toString(), r.Valor(5).toString(), r.Valor(6).toString(), r.Valor(7).toString(),
                                                                                 Kg(r.Valor(8)).Texto(), Kg(r.Valor(9)).Texto(), r.Valor(10).toString()).arg(r.Valor(11).toString());
        return t.join('\n');
    }
    static QString FilasCtaCte() {
        // Reads the whole table in order of creation, so an unexpected row for another client also
        // breaks the comparison. The brackets around the balance make an empty value visible as
        // s[].
        Recordset r = basConexiones::GetRs("SELECT ClienteId, TipoComprobanteId, Prefijo, Nro, NroAsiento, Importe, DH, Cancelado, Saldo, Detalle FROM CtaCte ORDER BY CtaCteId");
        QStringList t;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            t << QString("%1 %2 %3-%4 %5 %6 dh%7 c%8 s[%9] %10").arg(r.Valor(0).toString(), r.Valor(1).toString(), r.Valor(2).toString(), r.Valor(3).toString(),
                                                                   r.Valor(4).toString(), Kg(r.Valor(5)).Texto(), r.Valor(6).toString(), r.Valor(7).toString(),
                                                                   r.Valor(8).toString()).arg(r.Valor(9).toString());
        return t.join('\n');
    }
    qint64 caja = 0, fletes = 0, proveedores = 0, transportista = 0, combustible = 0;
};

// Registers the cash and then the fuel, voids both, and compares the full vouchers at each stage.
// The option is off, so nothing is registered until the methods are called directly, and their
// effects can be looked at one by one.
TEST_P(AdelantosCartas, ElEfectivoEsUnaOrdenDePagoYElCombustibleUnaMinutaConSusFilas) {
    // An earlier payment order with number 522 makes the next one 523. The carta also gets number
    // 523, so in the expected text "1-523" is the voucher and "VIAJE 523" the trip. Fuel vouchers
    // have a series of their own, which is why theirs starts at 1.
    crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", 1}, {"Prefijo", 1}, {"Nro", 522}, {"Debe", 5}, {"Haber", 5}});
    const qint64 id = CartaConAdelantos(523, combustible);
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    cp.grabarAdelantoCaja();
    const qint64 op = Columna(id, "movcaja1id").toLongLong();
    EXPECT_EQ(Columna(id, "PagoPesos").toInt(), 1);
    EXPECT_EQ(cp.Campos("movcaja1id").toLongLong(), op);
    const QString t = QString::number(transportista), c = QString::number(caja), f = QString::number(fletes);
    EXPECT_EQ(Comprobante(op), QString("1 1-523 form 523 asiento 55000123 cliente %1 1000.00/1000.00\n"
                                       "1 cta %2 1000.00/0.00 cli  | 02010101 OP N°1-523 ADELANTO EFEC. VIAJE 523 1000.00/0.00 55000123 cli %1\n"
                                       "2 cta %3 0.00/1000.00 cli  | 01010101 OP N°1-523 ADELANTO EFEC. VIAJE 523 0.00/1000.00 55000123 cli %1")
                                   .arg(t, f, c));
    // Cash produces a single current account row, the carrier's, because the other side of the
    // voucher is the cash account and has no client of its own.
    EXPECT_EQ(FilasCtaCte(), QString("%1 1 1-523 55000123 1000.00 dh1 c1 s[] ADELANTO EFEC. VIAJE 523").arg(t));

    // El combustible: la primera minuta de la serie es la 1.
    cp.grabarAdelantolitros();
    const qint64 minuta = Columna(id, "movcaja2id").toLongLong();
    EXPECT_EQ(Columna(id, "PagoLitros").toInt(), 1);
    const QString p = QString::number(proveedores), v = QString::number(combustible);
    EXPECT_EQ(Comprobante(minuta), QString("3 1-1 form 1 asiento 55000123 cliente  600.00/600.00\n"
                                           "1 cta %1 600.00/0.00 cli %2 | 02010101 MINUTA CONTABLE N°1-1 ADELANTO LITROS. VIAJE 523 600.00/0.00 55000123 cli %2\n"
                                           "2 cta %3 0.00/600.00 cli %4 | 02010201 MINUTA CONTABLE N°1-1 ADELANTO LITROS. VIAJE 523 0.00/600.00 55000123 cli %4")
                                       .arg(f, t, p, v));
    // Fuel adds two rows for the same 600: dh1 for the carrier, who owes it, and dh0 for the
    // supplier, who is owed it. The cash row must remain as it was.
    EXPECT_EQ(FilasCtaCte(), QString("%1 1 1-523 55000123 1000.00 dh1 c1 s[] ADELANTO EFEC. VIAJE 523\n"
                                     "%1 3 1-1 55000123 600.00 dh1 c1 s[] ADELANTO LITROS. VIAJE 523\n"
                                     "%2 3 1-1 55000123 600.00 dh0 c1 s[] ADELANTO LITROS. VIAJE 523").arg(t, v));

    // La anulación del combustible: comprobante, renglones y asientos en cero, sus dos filas borradas y
    // la carta cargada sin el adelanto (sin grabar).
    cp.anulaComprobanteGasOil();
    EXPECT_EQ(Comprobante(minuta), QString("3 1-1 form 1 asiento 55000123 cliente  0.00/0.00\n"
                                           "1 cta %1 0.00/0.00 cli %2 | 02010101 MINUTA CONTABLE N°1-1 ANULADO 0.00/0.00 55000123 cli %2\n"
                                           "2 cta %3 0.00/0.00 cli %4 | 02010201 MINUTA CONTABLE N°1-1 ANULADO 0.00/0.00 55000123 cli %4")
                                       .arg(f, t, p, v));
    EXPECT_EQ(FilasCtaCte(), QString("%1 1 1-523 55000123 1000.00 dh1 c1 s[] ADELANTO EFEC. VIAJE 523").arg(t));
    EXPECT_FALSE(cp.Campos("PagoLitros").toBool());
    for (const char* col : {"adelantolitros", "litros", "PrecioLitros", "movcaja2id"}) EXPECT_TRUE(Kg(cp.Campos(col)).EsCero()) << col;
    // Voiding clears the advance in the loaded object only; the row still points to the voucher
    // until grabar runs. A caller that omits that save leaves the carta tied to a voided voucher.
    EXPECT_EQ(Columna(id, "movcaja2id").toLongLong(), minuta) << "la carta la graba quien llama";
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Columna(id, "movcaja2id").toLongLong(), 0);

    // Sin comprobante (movcaja2id 0) anular no cambia nada.
    const QString antes = Comprobante(op) + FilasCtaCte();
    cp.anulaComprobanteGasOil();
    EXPECT_EQ(Comprobante(op) + FilasCtaCte(), antes);
    // El efectivo anulado.
    cp.anulaComprobanteAdelanto();
    EXPECT_TRUE(FilasCtaCte().isEmpty());
    // Two vouchers with two lines each: the four entries stay in the table, marked and at zero,
    // instead of being deleted.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos WHERE NotaExplicativa = 'ANULADO'"), 4);
    EXPECT_TRUE(Kg(cp.Campos("AdelantoPesos")).EsCero());
}

// With the option on, saving the carta registers its pending advances. A missing supplier gives a
// notice but does not stop the save or the cash payment: one voucher after the first save, two
// after the supplier is filled in, since PagoPesos keeps the cash from being paid again.
TEST_P(AdelantosCartas, LaGrabacionRegistraLosAdelantosPendientesOAvisaQueFaltaElProveedor) {
    Opciones::Activar("InstTransportistaAdelantos");
    const qint64 id = CartaConAdelantos(524, 0);
    EXPECT_TRUE(Mostro(dialogos(), "Debe seleccionar el proveedor de combustible para realzar el vale"));
    EXPECT_EQ(Columna(id, "PagoPesos").toInt(), 1);
    EXPECT_FALSE(Columna(id, "PagoLitros").toBool());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM MovCaja"), 1);
    // Grabarla otra vez no repite el efectivo ya pagado; con el proveedor se registra el combustible.
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    cp.SetCampos("ProveedorId", combustible);
    ASSERT_TRUE(cp.grabar());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM MovCaja"), 2);
    EXPECT_EQ(Columna(id, "PagoLitros").toInt(), 1);
}

// Both advances fail for lack of an account, each for its own reason: the supplier has no
// category, and the cash account 999999 is not in the plan. Neither may leave a voucher, a line,
// an entry or a current account row.
TEST_P(AdelantosCartas, UnaParteSinCategoriaOUnaCuentaFueraDelPlanNoDejanNadaDelAdelanto) {
    const qint64 id = CartaConAdelantos(525, combustible);
    const auto huella = [] {
        QStringList h;
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CtaCte"})
            h << QString::number(Cuantos(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        return h.join('|');
    };
    // Taken once the carta exists and before either attempt, so one comparison at the end covers
    // both failures.
    const QString antes = huella();
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    basConexiones::EjecutarDirecto("UPDATE Clientes SET CategoriaId = NULL WHERE ClienteId = ?", {combustible});
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { cp.grabarAdelantolitros(); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, "El proveedor de combustible de la carta de porte no tiene una categoría con cuenta contable.");
    basConexiones::EjecutarDirecto("UPDATE Parametros SET CajaEfectivo = 999999");
    // Without rereading, the object would still hold the valid cash account and the advance would
    // succeed.
    Sistema().AbrirRs();
    EXPECT_EQ(NumeroDeError([&] { cp.grabarAdelantoCaja(); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, "La cuenta contable 999999 no está en el plan de cuentas.");
    EXPECT_EQ(huella(), antes);
    EXPECT_FALSE(Columna(id, "PagoPesos").toBool());
    EXPECT_FALSE(cp.Campos("PagoPesos").toBool()) << "la carta cargada vuelve a como estaba";
}

ERP_INSTANCIAR_MOTORES(AdelantosCartas);

// ---- varios programas a la vez y un programa matado mientras graba

class ProcesosCartas : public AdelantosCartas {
protected:
    // The connection string makes the child process open the same database as the test; what
    // follows it is the mode and its own arguments.
    QStringList Argumentos(const QStringList& resto) const { return QStringList{"cartasporte", bases().Cadena()} + resto; }
    // Output may arrive in pieces, so it is accumulated until the mark appears. The wait also ends
    // after 60 seconds without output or when the child exits, and then the text lacks the mark;
    // that is why callers check for it again.
    static QByteArray Esperar(QProcess& p, const QByteArray& que) {
        QByteArray salida;
        while (!salida.contains(que) && p.waitForReadyRead(60000)) salida += p.readAllStandardOutput();
        return salida;
    }
    // Returns what the child wrote after the last read, so text already taken by Esperar is not in
    // it. A non-zero exit code fails the test and shows the child's error output.
    static QByteArray Terminar(QProcess& p) {
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    }
};

// Two processes compete for the same carta number and then for voucher numbers. They announce
// "listo" and wait for a file that acts as the starting signal, so that both save at nearly the
// same moment instead of one after the other.
TEST_P(ProcesosCartas, DosProgramasConElMismoNumeroGrabanUnaSolaCartaYDosAdelantosTomanDosNumeros) {
    const QString senal = carpeta() + "/senal";
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int i = 0; i < 2; ++i)
        hijos.push_back(LanzarHijo(Argumentos({"una", "1234", QString::number(productor), QString::number(contrato), senal})));
    for (auto& p : hijos) ASSERT_TRUE(Esperar(*p, "listo").contains("listo"));
    // Opening the file for writing creates it, and that is the signal. It comes after both
    // children have reported, or the first one could finish before the second is ready.
    QFile(senal).open(QIODevice::WriteOnly);
    QByteArray salidas;
    for (auto& p : hijos) salidas += Terminar(*p);
    // Which child wins is not determined, so the outputs are joined and counted: one saved, and
    // one rejected with the ordinary repeated number message, not with a database error.
    EXPECT_EQ(salidas.count("grabado"), 1) << salidas.toStdString();
    EXPECT_EQ(salidas.count("rechazado NroCartaPorte|El numero de la carta de porte ya existe"), 1) << salidas.toStdString();
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorte WHERE Nro = 1234"), 1);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE Nro = 1234"), 1);

    // A new file name is needed because the first signal already exists and would let these
    // children start without waiting.
    const QString senal2 = carpeta() + "/senal2";
    hijos.clear();
    for (qint64 nro : {1301, 1302})
        hijos.push_back(LanzarHijo(Argumentos({"adelanto", QString::number(CartaConAdelantos(nro, combustible)), senal2})));
    for (auto& p : hijos) ASSERT_TRUE(Esperar(*p, "listo").contains("listo"));
    QFile(senal2).open(QIODevice::WriteOnly);
    for (auto& p : hijos) Terminar(*p);
    // Two distinct numbers with a maximum of 2 can only be 1 and 2, so the processes neither
    // shared a number nor left a gap.
    EXPECT_EQ(Cuantos("SELECT COUNT(DISTINCT Nro) FROM MovCaja WHERE TipoComprobanteId = 1"), 2);
    EXPECT_EQ(Cuantos("SELECT MAX(Nro) FROM MovCaja WHERE TipoComprobanteId = 1"), 2);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 1"), 2);
}

// Kills a saving process five times at varying moments. After each cut two things must hold: the
// cartas it had reported as saved are still there, and whatever is in the tables is complete.
TEST_P(ProcesosCartas, UnProgramaMatadoMientrasGrabaNoDejaCartasNiAdelantosAMedias) {
    // The fixed seed repeats the same series of waits on each run with the same library, although
    // the exact point of the cut still depends on the machine.
    std::mt19937 azar(20241214);
    std::uniform_int_distribution<int> espera(0, 300);
    QSet<qint64> informadas;
    // Lo que no está entero: cartas sin sus dos renglones de calidad, su renglón de kilos o el de su
    // productor; comprobantes sin sus dos renglones con asiento, su fila de la cuenta corriente o su
    // carta pagada; cartas pagadas sin su comprobante.
    const auto aMedias = [] {
        QStringList m;
        // Adds one text per offending row, with its kind and id. An empty list means that nothing
        // was left half done, and a failure names the rows to look at.
        const auto lista = [&](const char* que, const QString& sql) {
            Recordset r = basConexiones::GetRs(sql);
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) m << QString("%1 %2").arg(que, r.Valor(0).toString());
        };
        // The comparisons use "different from" rather than "less than", so duplicated movements
        // are reported as well as missing ones.
        lista("carta", "SELECT c.CartaPorteId FROM CartasPorte c WHERE "
                       "(SELECT COUNT(*) FROM CartasPorteCalidad q WHERE q.CartaPorteId = c.CartaPorteId) <> 2 OR "
                       "(SELECT COUNT(*) FROM CtaCteKg k WHERE k.CartaPorteId = c.CartaPorteId) <> 1 OR "
                       "(SELECT COUNT(*) FROM CtaCteProductores p WHERE p.IdTablaOrigen = c.CartaPorteId) <> 1");
        lista("comprobante", "SELECT m.MovCajaId FROM MovCaja m WHERE "
                             "(SELECT COUNT(*) FROM MovCajaDetalle d INNER JOIN Asientos a ON a.AsientoId = d.AsientoId WHERE d.MovCajaId = m.MovCajaId) <> 2 OR "
                             "(SELECT COUNT(*) FROM CtaCte t WHERE t.TipoComprobanteId = 1 AND t.Nro = m.Nro) <> 1 OR "
                             "(SELECT COUNT(*) FROM CartasPorte c WHERE c.movcaja1id = m.MovCajaId AND c.PagoPesos = 1) <> 1");
        // The opposite direction of the previous query: that one starts from the vouchers and
        // looks for their carta, this one starts from the paid cartas and looks for their voucher.
        lista("pagada", "SELECT c.CartaPorteId FROM CartasPorte c WHERE c.PagoPesos = 1 AND NOT EXISTS "
                        "(SELECT 1 FROM MovCaja m WHERE m.MovCajaId = c.movcaja1id)");
        return m;
    };
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo(Argumentos({"corte", QString::number(productor), QString::number(transportista), QString::number(contrato)}));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        // The child reports a saved carta with a line such as "ok 15", from which the id 15 is
        // taken. The set keeps the ids of earlier cuts, so those cartas are checked again after
        // each later one.
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informadas.insert(l.mid(3).trimmed().toLongLong());
        basConexiones::CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informadas)
            EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorte WHERE CartaPorteId = ?", {id}), 1) << "se perdió la carta " << id;
        EXPECT_EQ(aMedias(), QStringList());
    }
    // If every cut came before the first save, the checks above would pass without having tested
    // anything. At least one reported carta is required.
    EXPECT_FALSE(informadas.isEmpty());
    if (!esPostgres()) {
        Recordset ic = basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

ERP_INSTANCIAR_MOTORES(ProcesosCartas);

} // namespace
