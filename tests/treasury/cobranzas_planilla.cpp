// Las cobranzas de los entes recaudadores sobre la base: la importación (reemplazo de lo no tomado,
// repetidos, afiliados desconocidos, archivos rechazados sin tocar la tabla), "Verificar", la
// grabación de la planilla (recibos, asientos, aplicaciones, créditos y marcas; todo o nada), el paso
// a los sistemas hermanos y los listados 2000 y 2001.
#include "cobranzas_prueba.h"
#include "AplicacionesPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/principal/Actualizador.h"
#include "reports/GrabadorReportes.h"
#include <QDir>
#include <QRandomGenerator>

using namespace basConexiones;
using namespace CobranzasPrueba;
using namespace ArchivosCobranza;

namespace {

// The fixture shared by these tests: SetUp creates three members, roela() supplies a standard
// file, importar() loads it, and hermanos() is called by the tests that also need the sibling
// databases. Each TEST_P starts from its own members.
class CobranzasEntes : public PruebaCobranzas {
protected:
    // The inherited set-up runs first because afiliado() is one of its helpers. The members keep
    // the ids it returns, while the first argument is the account number that the payment files
    // carry.
    void SetUp() override {
        PruebaCobranzas::SetUp();
        perez = afiliado(1234, QStringLiteral("PEREZ JUAN"));
        gomez = afiliado(56, QStringLiteral("GOMEZ ANA"));
        ruiz = afiliado(420000, QStringLiteral("RUIZ LUIS"), false);
    }
    // hermanos() points this shared connection string at a database under the test's own setup.
    // Clearing it keeps a later test that never calls hermanos() from inheriting the declarations
    // link.
    void TearDown() override {
        strConexionDeclaraciones.clear();
        PruebaCobranzas::TearDown();
    }
    // Three payments with amounts in cents: 123.45 and 7.00 for account 1234, and 50.00 for
    // account 56, 180.45 in total. The first line alone takes the three-letter prefix that the
    // reader drops. Account 56 sits in the middle, so file order and account order differ, and
    // later checks depend on that.
    QByteArray roela() {
        return Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 12345, 1234, "REF-UNO"), LineaRoela(PagoCob, VenceCob, 5000, 56, "REF-DOS"), LineaRoela(PagoCob, VenceCob, 700, 1234, "REF-TRES")});
    }
    // Writes the bytes to a file and returns the result of Importar: false when the file is
    // rejected or the reading is cancelled. Repeated rows and unknown members still give true and
    // are reported through dialogs.
    bool importar(int medio, const QByteArray& contenido) { return clsCobranzasBancarias::Importar(medio, archivo(contenido)); }
    // La base de declaraciones y la de sueldos (como en el trabajo TRIBEXAP).
    void hermanos() {
        // The main connection is split into its parts so that PostgreSQL can reuse the same server
        // and credentials under another database name. The other branch builds a SQLite connection
        // to a folder of its own.
        const Cadena c = Cadena::Leer(bases().Cadena());
        QDir().mkpath(carpeta() + QStringLiteral("/declaraciones"));
        strConexionDeclaraciones = esPostgres() ? ArmarCadena(c.driver, c.server, c.uid, c.pwd, QStringLiteral("tribexa"))
                                                : ArmarCadena(QStringLiteral("SQLite"), carpeta() + QStringLiteral("/declaraciones"), QString(),
                                                              QString(), QStringLiteral("tribexa"));
        // This comes after the connection string is assigned, and the sibling tables are created
        // last, once both databases can be resolved.
        Actualizador::RegistrarBases();
        CrearTablasHermanas(QStringLiteral("sueldos"), QStringLiteral("Sueldos"));
        CrearTablasHermanas(QStringLiteral("declaraciones"), QString(), true);
    }
    // Ejecutar receives no database argument; the open transaction, created with true, is what
    // sends the statement to the declarations database. Without the Commit the row would not be
    // there for Grabar to find.
    void enDeclaraciones(const QString& sql, const Valores& v = {}) {
        Transaccion t(QString(), true);
        Ejecutar(sql, v);
        t.Commit();
    }
    // The final true reads from the declarations database, the counterpart of enDeclaraciones(). A
    // column name ending in ":N" is compared as an amount with two decimals.
    QStringList declaraciones(const QString& sql, const QStringList& columnas) {
        return FilasTexto(GetRs(sql, {}, false, QString(), true), columnas);
    }
    // Database ids, not account numbers: they match idAfiliado and ClienteId in the queries, while
    // planilla rows are identified by nroCtaCte.
    qint64 perez = 0, gomez = 0, ruiz = 0;
};

// Follows one file through its states: imported, imported again while untaken, recorded, and
// imported once more. The same rows are silently replaced before Grabar and reported as repeated
// after it.
TEST_P(CobranzasEntes, ImportaReemplazaLoNoTomadoYAvisaRepetidosYDesconocidos) {
    ASSERT_TRUE(importar(Roela, roela()));
    const QStringList primera = tabla(Roela);
    // The rows come back in file order. References are compared with their padding to 59
    // characters, and the two last columns are still empty because nothing has been recorded yet.
    EXPECT_EQ(primera, (QStringList{QStringLiteral("%1|10/03/2024|15/03/2024|123.45|").arg(perez) + QString::fromLatin1(Ancho("REF-UNO", 59)) + "||",
                                    QStringLiteral("%1|10/03/2024|15/03/2024|50.00|").arg(gomez) + QString::fromLatin1(Ancho("REF-DOS", 59)) + "||",
                                    QStringLiteral("%1|10/03/2024|15/03/2024|7.00|").arg(perez) + QString::fromLatin1(Ancho("REF-TRES", 59)) + "||"}));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Otra vez antes de grabar: las filas sin tomar se reemplazan (ni repetidos ni duplicadas).
    ASSERT_TRUE(importar(Roela, roela()));
    EXPECT_EQ(tabla(Roela).size(), 3);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    const auto planilla = clsCobranzasBancarias::Planilla(Roela);
    // A fatal check, because the next lines index the vector.
    ASSERT_EQ(planilla.size(), 3u);
    EXPECT_EQ(planilla[0].nroCtaCte, 56);   // por número de cuenta
    EXPECT_EQ(planilla[0].idTribexa.toLongLong(), 7000 + gomez);

    // Grabada la planilla, el mismo archivo es todo repetido y no agrega nada.
    ASSERT_TRUE(clsCobranzasBancarias::Grabar(Roela, banco, planilla).isEmpty());
    // The import still succeeds although it adds nothing. The three rows are now taken, so they
    // are kept and each repeated line gives a message, in file order.
    ASSERT_TRUE(importar(Roela, roela()));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Archivo ya importado. Afiliado 1234 Importe 123.45", "Archivo ya importado. Afiliado 56 Importe 50.00",
                                                "Archivo ya importado. Afiliado 1234 Importe 7.00"}));
    EXPECT_EQ(tabla(Roela).size(), 3);
    EXPECT_TRUE(clsCobranzasBancarias::Planilla(Roela).empty());

    // "RED LINK" sin el espacio; un afiliado desconocido con la cuenta como viene; "CONVENIO" 0042 es 420000.
    dialogos().Limpiar();
    // The third line repeats the first inside the same file, so the check for repeats also covers
    // rows added by the import in progress. Of the three lines one is stored, one is unknown and
    // one is repeated.
    ASSERT_TRUE(importar(Bancor, Lineas({LinkCabecera(VenceCob), LineaLink("L1", 1234, 100, PagoCob, "X"), LineaLink("L2", 999, 100, PagoCob, "Y"), LineaLink("L1", 1234, 100, PagoCob, "X")})));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"En la fila N°2 viene informado un movimiento para el afiliado 00000999 que no se corresponde con un afiliado "
                                                "de la base de datos",
                                                "Archivo ya importado.Afiliado 1234 Importe 1.00"}));
    EXPECT_EQ(tabla(Bancor).size(), 1);
    dialogos().Limpiar();
    // Affiliate 43 becomes account 430000, which no member has, while 42 becomes 420000 and finds
    // its member. The header is not counted, so the unknown one is reported as row 2.
    ASSERT_TRUE(importar(Convenio, Lineas({ConvenioCabecera(VenceCob), LineaConvenio(42, 100, PagoCob), LineaConvenio(43, 100, PagoCob)})));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"En la fila N°2 viene informado un movimiento para el afiliado 00430000 que no se corresponde con un "
                                                "afiliado de la base de datos"}));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT idAfiliado FROM ArchivoConvenio")).toLongLong(), ruiz);
}

TEST_P(CobranzasEntes, UnArchivoMalFormadoOMutadoNoTocaLaTabla) {
    ASSERT_TRUE(importar(Roela, roela()));
    const QStringList antes = tabla(Roela);
    QByteArray malo = roela();
    malo[10] = 'X';
    dialogos().Limpiar();
    EXPECT_FALSE(importar(Roela, malo));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Línea 1 del archivo: el campo fecha no es válido. No se importó ningún pago."}));
    EXPECT_EQ(tabla(Roela), antes);
    // Mutaciones con semilla: o se importa o se rechaza con el mensaje del renglón, sin dejar nada a medias.
    QRandomGenerator azar(7);
    // The fixed seed makes any failing round repeatable. Each round overwrites three bytes with
    // printable characters, since the upper bound 127 is excluded; a position may be a line ending
    // or be drawn twice.
    for (int i = 0; i < 30; ++i) {
        QByteArray b = roela();
        for (int k = 0; k < 3; ++k) b[azar.bounded(b.size())] = char(azar.bounded(32, 127));
        dialogos().Limpiar();
        // Taken again in each round because a mutated file that is still valid gets imported and
        // replaces the untaken rows, so the state before the loop is no use as a reference.
        const QStringList previa = tabla(Roela);
        if (!importar(Roela, b)) {
            EXPECT_EQ(tabla(Roela), previa);
            // Fatal on purpose: constFirst() on the next line needs a list that is not empty.
            ASSERT_FALSE(dialogos().Textos().isEmpty());
            EXPECT_TRUE(dialogos().Textos().constFirst().startsWith(QStringLiteral("Línea "))) << dialogos().Textos().join('|').toStdString();
        }
    }
}

// Verificar works on the rows in memory. It pairs each one with a debit item of the same member
// and amount, taking the oldest first and using no item twice within the sheet.
TEST_P(CobranzasEntes, VerificarDaElItemAlDebeMasAntiguoUnaSolaVez) {
    const qint64 viejo = item(perez, "123.45", 18000001);
    item(perez, "123.45", 18000002);
    item(gomez, "50", 18000003, 0);   // al haber: nunca se ofrece
    // The three payments for account 1234 agree in dates and amount and differ in their reference,
    // which is enough for them not to count as repeats, so all four rows reach the sheet.
    ASSERT_TRUE(importar(Roela, Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 12345, 1234, "A"), LineaRoela(PagoCob, VenceCob, 12345, 1234, "B"), LineaRoela(PagoCob, VenceCob, 12345, 1234, "C"),
                                        LineaRoela(PagoCob, VenceCob, 5000, 56, "D")})));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    ASSERT_EQ(filas.size(), 4u);
    clsCobranzasBancarias::Verificar(filas);
    QStringList r;
    // Items are shown as their distance from the oldest id, so 0 is the first item, 1 the one
    // created right after it and -1 no item. This relies on the items being inserted
    // consecutively.
    for (const auto& f : filas) r << QStringLiteral("%1|%2|%3").arg(f.nroCtaCte).arg(f.ctaCteId ? f.ctaCteId - viejo : -1).arg(f.verificado);
    // Gómez (al haber) nada; Pérez: el más antiguo, el siguiente, y el tercero ninguno.
    EXPECT_EQ(r, (QStringList{"56|-1|0", "1234|0|1", "1234|1|1", "1234|-1|0"}));
    EXPECT_EQ(filas[1].nroAsiento, 18000001);
    std::vector<clsCobranzasBancarias::Fila> vacia;
    clsCobranzasBancarias::Verificar(vacia);
    EXPECT_TRUE(vacia.empty());
}

// Sheet order is 50.00, 123.45, 7.00, and it sets the numbers of receipts and entries. Only the
// 123.45 row has an item behind it, so it alone should cancel something; the other two must remain
// as open credits.
TEST_P(CobranzasEntes, GrabaLaPlanillaEntera) {
    const qint64 it = item(perez, "123.45", 18000001);
    ASSERT_TRUE(importar(Roela, roela()));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    clsCobranzasBancarias::Verificar(filas);
    // Una marca hecha a mano sin ítem no cancela nada.
    for (auto& f : filas)
        if (f.ctaCteId == 0) f.verificado = true;
    // The vector passed here is the source of the item links and marks, so the manual marks above
    // reach Grabar exactly as an edited sheet would.
    ASSERT_TRUE(clsCobranzasBancarias::Grabar(Roela, banco, filas).isEmpty());

    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE TipoComprobanteId = 2 AND Rendicion = 1")), 3);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago")), 3);
    // Every payment gets an application header, but a detail row exists only where an item was
    // cancelled: three headers against one detail. MoNumero holds the CtaCteId of that item.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPagoDetalle")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT MoNumero FROM AplicacionesPagoDetalle")), it);
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT Cancelado, Saldo, FPago FROM CtaCte WHERE CtaCteId = ?"), {it}), {"Cancelado", "Saldo:N", "FPago"}),
              (QStringList{"1|0.00|15/03/2024"}));
    // DH = 0 selects the credits that the receipts create. The 123.45 credit is born cancelled
    // because it was used against the item; 50.00 and 7.00 stay available.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT ClienteId, Importe, Cancelado, NroAsiento, Nro FROM CtaCte WHERE DH = 0 ORDER BY Nro")),
                         {"ClienteId", "Importe:N", "Cancelado", "NroAsiento", "Nro"}),
              (QStringList{QStringLiteral("%1|50.00|0|10000001|1").arg(gomez), QStringLiteral("%1|123.45|1|10000002|2").arg(perez),
                           QStringLiteral("%1|7.00|0|10000003|3").arg(perez)}));
    // Seis renglones de asiento, cada asiento balanceado, con el concepto del recibo.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT NroAsiento, CuentaContableId, Debe, Haber, Concepto FROM Asientos ORDER BY NroAsiento, Debe")),
                         {"NroAsiento", "CuentaContableId", "Debe:N", "Haber:N", "Concepto"}),
              (QStringList{QStringLiteral("10000001|%1|0.00|50.00|RECIBO N°1-1").arg(deudores), QStringLiteral("10000001|%1|50.00|0.00|RECIBO N°1-1").arg(banco),
                           QStringLiteral("10000002|%1|0.00|123.45|RECIBO N°1-2").arg(deudores),
                           QStringLiteral("10000002|%1|123.45|0.00|RECIBO N°1-2").arg(banco),
                           QStringLiteral("10000003|%1|0.00|7.00|RECIBO N°1-3").arg(deudores), QStringLiteral("10000003|%1|7.00|0.00|RECIBO N°1-3").arg(banco)}));
    // El renglón de banco pendiente, con el id de su renglón de asiento; el recibo con su aplicación.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle d INNER JOIN Asientos a ON a.AsientoId = d.AsientoId "
                                     "AND a.CuentaContableId = d.CuentaContableId AND COALESCE(a.Debe, 0) = COALESCE(d.Debe, 0) "
                                     "WHERE d.CuentaContableId = ? AND d.noconciliado = 1"),
                      {banco}),
              3);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja m INNER JOIN AplicacionesPago a ON a.AplicacionPagoId = m.AplicacionPagoId "
                                     "AND a.ClienteId = m.ClienteId AND a.MontoPago = m.Debe")),
              3);
    // Ordered by IDRoela, which is file order, so the matched 123.45 payment comes first here
    // although it was second in the sheet. Encontrado is -1 for that row and 0 for the rows
    // without an item, even though those were marked by hand.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT tomado, Encontrado, FechaProceso, CuentaContableid FROM ArchivoRoela ORDER BY IDRoela")),
                         {"tomado", "Encontrado", "FechaProceso", "CuentaContableid"}),
              (QStringList{QStringLiteral("-1|-1|15/03/2024|%1").arg(banco), QStringLiteral("-1|0|15/03/2024|%1").arg(banco),
                           QStringLiteral("-1|0|15/03/2024|%1").arg(banco)}));
    // La reconciliación del medio los encuentra por su vencimiento.
    EXPECT_EQ(clsCajas::getMovimientosBancariosAuto(banco, Roela, VenceCob, VenceCob).RecordCount(), 3);
    EXPECT_EQ(clsCajas::getMovimientosBancariosAuto(banco, Bancor, VenceCob, VenceCob).RecordCount(), 0);
    // La misma planilla otra vez (ya tomada) no graba nada.
    EXPECT_NE(NumeroDeError([&] { clsCobranzasBancarias::Grabar(Roela, banco, filas); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 3);
}

// Provokes two failures, one in the middle of the writing and one from missing configuration, and
// checks that neither leaves anything behind.
TEST_P(CobranzasEntes, UnaFallaEnLaTerceraFilaNoGrabaNada) {
    item(perez, "123.45", 18000001);
    ASSERT_TRUE(importar(Roela, roela()));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    clsCobranzasBancarias::Verificar(filas);
    // The database itself refuses receipt number 3, so the first two rows have already been
    // processed when the error appears and their work must be undone.
    rechazarEnBase(QStringLiteral("INSERT"), QStringLiteral("MovCaja"), QStringLiteral("NEW.Nro = 3"));
    EXPECT_NE(NumeroDeError([&] { clsCobranzasBancarias::Grabar(Roela, banco, filas); }), 0);
    for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "AplicacionesPago", "AplicacionesPagoDetalle"})
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0) << t;
    // The single row is the original item, still open. The count would also rise if any
    // uncancelled credit, such as the one for 50.00, had survived the failure.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 0")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArchivoRoela WHERE tomado IS NULL")), 3);
    // Sin cuenta en la categoría del afiliado: el mensaje y nada grabado.
    QuitarRechazoEnBase(QStringLiteral("INSERT"), QStringLiteral("MovCaja"));
    // With the rejection removed first, the second error can only come from the category that has
    // no account.
    EjecutarDirecto(QStringLiteral("UPDATE Categorias SET CuentaContableId = NULL"));
    EXPECT_NE(NumeroDeError([&] { clsCobranzasBancarias::Grabar(Roela, banco, filas); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 0);
}

TEST_P(CobranzasEntes, CancelarLaVentanaDeProgresoNoGrabaNada) {
    ASSERT_TRUE(importar(Roela, roela()));
    const QStringList antes = tabla(Roela);
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    // Progreso keeps a pointer to a script that lives on this test's stack. The destructor clears
    // it on every way out, including an early return from a fatal check, so later tests do not
    // follow a dead pointer.
    struct SinGuion {
        ~SinGuion() { Progreso::Guionar(nullptr); }
    } sinGuion;
    Progreso::Guion g;
    g.cancelarEnPaso = 2;
    Progreso::Guionar(&g);
    bool cancelado = false;
    // Cancelling is not an error: Grabar returns the same empty result as a completed run and does
    // not throw. The caller can tell the two apart only through the cancelado flag.
    EXPECT_TRUE(clsCobranzasBancarias::Grabar(Roela, banco, filas, &cancelado).isEmpty());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago")), 0);
    // La importación cancelada durante la lectura deja la tabla como estaba.
    Progreso::Guion l;
    // Cancels at once while the reading is held for 2000 ms, so the cancellation arrives with the
    // reading still in progress and does not depend on the speed of the machine.
    l.cancelarEnLecturaTrasMs = 0;
    l.demorarLecturaMs = 2000;
    Progreso::Guionar(&l);
    // If this one-line file had gone in, it would have replaced the three untaken rows, so
    // comparing the table with its earlier contents does detect a partial import.
    EXPECT_FALSE(importar(Roela, Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 100, 56, "OTRA")})));
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(l.cancelado);
    EXPECT_EQ(tabla(Roela), antes);
}

// Entry numbers tell the items apart: 81000001 leads to a declaration, and 66000005 would lead to
// a payroll settlement, which is deliberately not created here.
TEST_P(CobranzasEntes, PasaLaCancelacionAlSistemaHermano) {
    hermanos();
    const qint64 dj = item(perez, "123.45", 81000001);
    item(gomez, "50", 66000005);
    // Declarations know the member under another id, and this row translates perez to 9001. Both
    // declarations below add up to 100 + 20 + 3.45 = 123.45, so the amount alone does not decide
    // which one is paid.
    enDeclaraciones(QStringLiteral("INSERT INTO Id (IdCentral, IdTribexa) VALUES (?, 9001)"), {perez});
    enDeclaraciones(QStringLiteral("INSERT INTO DDJJCab (idddjjcab, idAfiliado, Periodo, IDEstado, Total3, Total03, TotalI) VALUES "
                                   "(40, 9001, '2024-02', 1, 100, 20, 3.45)"));
    enDeclaraciones(QStringLiteral("INSERT INTO DDJJCab (idddjjcab, idAfiliado, Periodo, IDEstado, Total3, Total03, TotalI) VALUES "
                                   "(41, 9001, '2024-03', 1, 100, 20, 3.45)"));
    enDeclaraciones(QStringLiteral("INSERT INTO LiqudacionDetalle (IDLiquidacion, Saldo, IDEstadoComprobante) VALUES (900, 50, 1)"));
    ASSERT_TRUE(importar(Roela, roela()));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    clsCobranzasBancarias::Verificar(filas);
    ASSERT_TRUE(clsCobranzasBancarias::Grabar(Roela, banco, filas).isEmpty());
    // cuantos() is used here to read a single value, not a count. The amount is part of the filter
    // because this member has two rows in the file.
    const qint64 idFila = cuantos(QStringLiteral("SELECT IDRoela FROM ArchivoRoela WHERE idAfiliado = ? AND Importe = 123.45"), {perez});
    // La declaración de ese importe (la primera) queda pagada con su pago; la otra sigue abierta.
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT idddjjcab, IDEstado, IDARCHIVOBANCOR FROM DDJJCab ORDER BY idddjjcab"),
                            {"idddjjcab", "IDEstado", "IDARCHIVOBANCOR"}),
              (QStringList{QStringLiteral("40|3|%1").arg(idFila), "41|1|"}));
    // The payment carries the date from the file, 10/03/2024, and not the due date of 15/03/2024.
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT * FROM DDJJPago"),
                            {"IDDDJJPago", "IDDDJJCab", "NumeroBoleta", "FechaPago", "IDTipoPago", "Importe:N", "IDLugarPago", "Fecha", "IDUsuario"}),
              (QStringList{"1|40|40|10/03/2024|1|123.45|2|10/03/2024|1"}));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT Cancelado FROM CtaCte WHERE CtaCteId = ?"), {dj}), 1);
    // 66 sin liquidación de sueldos con ese asiento: nada cambia allá.
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT Saldo, IDEstadoComprobante FROM LiqudacionDetalle"), {"Saldo:N", "IDEstadoComprobante"}),
              (QStringList{"50.00|1"}));
}

// The complement of the previous test: now a settlement exists with entry 66000005, so the chain
// goes from the cancelled item to settlement 900 and on to its detail in the declarations
// database. Settlement 901 is there to show that unrelated rows keep their balance.
TEST_P(CobranzasEntes, PasaLaLiquidacionDeSueldosCobrada) {
    hermanos();
    item(gomez, "50", 66000005);
    EjecutarDirecto(QStringLiteral("INSERT INTO ") + Tabla(QStringLiteral("Sueldos"), QStringLiteral("Liquidaciones")) +
                        QStringLiteral(" (liquidacionid, NroAsiento, EmpleadoId) VALUES (900, 66000005, 1)"));
    enDeclaraciones(QStringLiteral("INSERT INTO LiqudacionDetalle (IDLiquidacion, Saldo, IDEstadoComprobante) VALUES (900, 50, 1)"));
    enDeclaraciones(QStringLiteral("INSERT INTO LiqudacionDetalle (IDLiquidacion, Saldo, IDEstadoComprobante) VALUES (901, 70, 1)"));
    ASSERT_TRUE(importar(Roela, roela()));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    clsCobranzasBancarias::Verificar(filas);
    ASSERT_TRUE(clsCobranzasBancarias::Grabar(Roela, banco, filas).isEmpty());
    // No amount filter is needed, as this member has one row in the file.
    const qint64 idFila = cuantos(QStringLiteral("SELECT IDRoela FROM ArchivoRoela WHERE idAfiliado = ?"), {gomez});
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT IDLiquidacion, Saldo, IDEstadoComprobante, IDARCHIVOBANCOR FROM LiqudacionDetalle ORDER BY IDLiquidacion"),
                            {"IDLiquidacion", "Saldo:N", "IDEstadoComprobante", "IDARCHIVOBANCOR"}),
              (QStringList{QStringLiteral("900|0.00|3|%1").arg(idFila), "901|70.00|1|"}));
}

// After one sheet with one matched and two unmatched payments, checks the queries, the report
// requests they produce and the exported text.
TEST_P(CobranzasEntes, ListadosDePagosYResumen) {
    item(perez, "123.45", 18000001);
    afiliado(77, QStringLiteral("SIN ID"), false);
    ASSERT_TRUE(importar(Roela, roela()));
    auto filas = clsCobranzasBancarias::Planilla(Roela);
    clsCobranzasBancarias::Verificar(filas);
    clsCobranzasBancarias::Grabar(Roela, banco, filas);
    // Un pago anterior al 1/5/2023 no suma en el resumen.
    EjecutarDirecto(QStringLiteral("INSERT INTO ArchivoRoela (idAfiliado, FechaPago, FechaVcto, Importe, tomado, Encontrado) VALUES (?, ?, ?, 99, -1, 0)"),
                    {perez, QDateTime(QDate(2023, 4, 30), QTime(0, 0)), QDateTime(VenceCob, QTime(0, 0))});
    const QStringList cols{"numafiliado", "nomafiliado", "FechaPago", "FechaVcto", "Importe:N", "ReferenciaLink"};
    // References are stored padded to 59 characters and come last in the joined row, so trimming
    // the whole text removes just that padding.
    auto recortar = [](QStringList l) {
        for (auto& x : l) x = x.trimmed();
        return l;
    };
    // The last argument chooses between payments that cancelled an item (true) and those that did
    // not (false); the rows below come ordered by account.
    EXPECT_EQ(recortar(FilasTexto(clsCobranzasBancarias::Pagos(Roela, banco, VenceCob, VenceCob, true), cols)),
              (QStringList{"1234|PEREZ JUAN|10/03/2024|15/03/2024|123.45|REF-UNO"}));
    EXPECT_EQ(recortar(FilasTexto(clsCobranzasBancarias::Pagos(Roela, banco, VenceCob, VenceCob, false), cols)),
              (QStringList{"56|GOMEZ ANA|10/03/2024|15/03/2024|50.00|REF-DOS", "1234|PEREZ JUAN|10/03/2024|15/03/2024|7.00|REF-TRES"}));
    // Otra cuenta: nada; fuera del rango: nada.
    EXPECT_EQ(clsCobranzasBancarias::Pagos(Roela, caja, VenceCob, VenceCob, true).RecordCount(), 0);
    EXPECT_EQ(clsCobranzasBancarias::Pagos(Roela, banco, VenceCob.addDays(1), VenceCob.addDays(9), false).RecordCount(), 0);
    // The extra row has the same due date, so if it were counted the result would be 279.45 and 4
    // operations instead of 180.45 and 3.
    EXPECT_EQ(FilasTexto(clsCobranzasBancarias::Resumen(Roela), {"FechaVcto", "Importe:N", "Operaciones"}), (QStringList{"15/03/2024|180.45|3"}));
    {
        // While the guard is alive the report requests are collected in Pedidos, where their
        // number and values can be examined.
        GrabadorReportes::Guardia g;
        clsCobranzasBancarias::ListarPagos(Roela, banco, VenceCob, VenceCob, false);
        clsCobranzasBancarias::ListarPagos(Roela, banco, VenceCob, VenceCob, true);
        clsCobranzasBancarias::ListarResumen(Roela);
        clsCobranzasBancarias::ListarPagos(Roela, banco, VenceCob.addDays(1), VenceCob.addDays(1), true);   // sin filas: nada
        // Four calls give three requests because the one without rows asks for no report. The
        // check is fatal since the following lines index the list.
        ASSERT_EQ(g->Pedidos.size(), 3u);
        EXPECT_EQ(g->Pedidos.at(0).Numero, 2000);
        EXPECT_EQ(g->Pedidos.at(0).Valor("lblTit")->toString(), QStringLiteral("Listado de Comprobantes sin Aplicar"));
        EXPECT_FALSE(g->Pedidos.at(1).Valor("lblTit").has_value());
        EXPECT_EQ(g->Pedidos.at(2).Numero, 2001);
    }
    // Los textos exportados de los dos diseños.
    EXPECT_EQ(ExportadoTxt(carpeta(), 2000, clsCobranzasBancarias::Pagos(Roela, banco, VenceCob, VenceCob, false),
                           {{QStringLiteral("lblTit"), QStringLiteral("Listado de Comprobantes sin Aplicar")}}),
              PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/2000.txt")));
    EXPECT_EQ(ExportadoTxt(carpeta(), 2001, clsCobranzasBancarias::Resumen(Roela), {}),
              PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/2001.txt")));
    // "RED LINK" no mira la cuenta.
    ASSERT_TRUE(importar(Bancor, Lineas({LinkCabecera(VenceCob), LineaLink("L1", 1234, 100, PagoCob, "X")})));
    clsCobranzasBancarias::Grabar(Bancor, banco, clsCobranzasBancarias::Planilla(Bancor));
    // Recorded against banco and queried with caja, the payment is still found, whereas the same
    // mismatch for Roela gave no rows.
    EXPECT_EQ(clsCobranzasBancarias::Pagos(Bancor, caja, VenceCob, VenceCob, false).RecordCount(), 1);
}

// The TEST_P bodies above run only through this instantiation, once for each database engine it
// supplies.
ERP_INSTANCIAR_MOTORES(CobranzasEntes);

} // namespace
