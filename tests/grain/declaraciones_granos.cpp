// Las declaraciones mensuales de granos (C14, C14 por tipo, C15), su cierre al mes siguiente, la
// posición de granos y el saldo inicial de libro, sobre dos plantas (una transitoria) en marzo.
#include "cereales_prueba.h"
#include "grain/DeclaracionGranos.h"
#include "platform/ArchivoFijo.h"
#include "core/ayudas/Progreso.h"
#include "reports/GrabadorReportes.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include <QFile>

namespace {

using PantallaPrueba::Mostro;

// Runs the monthly grain declarations against a seeded database and checks what they leave behind:
// rows, fixed-width files, report requests and saved balances. SetUp prepares March 2024 with an
// own plant and a transitory one, each with one maize movement. A test adds its own notes or
// balances, takes a request from Marzo(), adjusts it and passes it to DeclaracionGranos::Correr,
// which may rewrite the dates of that request. Notes are built in the shared member ultima:
// carta() starts it afresh, the chained calls fill it, and only crearCartaPorte(ultima) stores it,
// so each note must be stored before the next one begins.
class DeclaracionesGranos : public PruebaCartasPorte {
protected:
    // The base SetUp goes first because it leaves the clock, the options and the two species
    // ready. The clients come before the plants, since crearPlanta stores the id of empresa in the
    // field it creates.
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        empresa = crearCliente(ClientePrueba("COOPERATIVA PRUEBA").nro(99999));
        productor = crearCliente(ClientePrueba("PRODUCTOR UNO").nro(40));
        comprador = crearCliente(ClientePrueba("ACEITERA").nro(41));
        planta = crearPlanta(QStringLiteral("12345"), false);
        transitoria = crearPlanta(QStringLiteral("543217"), true);
        saldo(planta, 2, QStringLiteral("23/24"), QDate(2024, 3, 1), 100000, 100);
        saldo(planta, 3, QStringLiteral("23/24"), QDate(2024, 3, 1), 0, 0);            // sin movimientos: no sale
        saldo(transitoria, 2, QStringLiteral("23/24"), QDate(2024, 3, 1), 0, 0);
        // Entry into the own plant. Its 30100 kilos and 30000 applied kilos differ on purpose: the
        // result of a test shows which of the two was counted.
        carta(1, 2, planta, 2).remitente(productor).columna("ProductorId", productor).columna("DestinatarioId", empresa)
            .columna("KgNetosAplic", 30000).kilos(30100);
        crearCartaPorte(ultima);
        // Output from the transitory plant, which opens at 0, so its final balance is negative: 0
        // − 1234.
        carta(2, 1, transitoria, 2).remitente(empresa).columna("DestinatarioId", comprador).columna("PesoNetoCarga", 1234);
        crearCartaPorte(ultima);
    }
    // Returns the ClienteCampoId, not a key of Plantas: that is the value the notes carry in
    // PlantaId and the balances in EstablecimientoId. MAX finds it because the field was inserted
    // just before.
    qint64 crearPlanta(const QString& nro, bool esTransitoria) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ClientesCampos (ClienteId, Nombre, NroEstablecimiento, EsDomicilioFiscal) "
                                                      "VALUES (?, ?, ?, 0)"),
                                       {empresa, QStringLiteral("PLANTA ") + nro, nro});
        const qint64 campo = ValorConsulta(QStringLiteral("SELECT MAX(ClienteCampoId) FROM ClientesCampos")).toLongLong();
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Plantas (ClienteCampoId, Nombre, transitoria) VALUES (?, ?, ?)"),
                                       {campo, nro, esTransitoria ? 1 : 0});
        return campo;
    }
    // Inserts an opening balance. Periodo is the first day of the month at midnight, and Saldo()
    // looks it up with that same exact value. Kilos and tonnes are separate columns, so the caller
    // must keep them consistent (100000 and 100).
    static void saldo(qint64 est, int especie, const QString& cosecha, const QDate& mes, int kg, int tn) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo, EstablecimientoId, "
                                                      "SaldoIni, SaldoIniTn) VALUES (?, ?, ?, ?, ?, ?)"),
                                       {especie, cosecha, QDateTime(mes, QTime(0, 0)), est, kg, tn});
    }
    // Returns a reference to ultima, so a second call overwrites a note that was not stored yet.
    // The day always falls in March 2024; a test that needs another month calls emision() again
    // before storing.
    CartaPortePrueba& carta(qint64 nro, int tipo, qint64 plantaId, int especie, int dia = 10) {
        ultima = CartaPortePrueba(1, nro);
        ultima.tipo(tipo).especie(especie).emision(QDate(2024, 3, dia)).columna("Cosecha", "23/24").columna("PlantaId", plantaId);
        return ultima;
    }
    /// Una salida de la empresa al comprador desde la planta, con sus kilos cargados.
    void salida(qint64 nro, int tipo, int kg) {
        carta(nro, tipo, planta, 2).remitente(empresa).columna("DestinatarioId", comprador).columna("PesoNetoCarga", kg);
        crearCartaPorte(ultima);
    }
    // Returns a fresh copy for each run. Tests that need the dates rewritten by Correr must keep
    // the request in a variable and read it afterwards.
    DeclaracionGranos::Pedido Marzo(DeclaracionGranos::Clase clase = DeclaracionGranos::Clase::C14) const {
        DeclaracionGranos::Pedido p;
        p.clase = clase;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 3, 31);
        p.archivo = carpeta() + QStringLiteral("/C14.txt");
        return p;
    }
    // Reads one column of a balance, where the lowercase saldo() inserts the row. The column name
    // is pasted into the SQL and cannot be a parameter, so pass only literal names. The harvest is
    // not part of the filter: use it where the plant, species and month identify a single row.
    static QVariant Saldo(qint64 est, int especie, const QDate& mes, const QString& columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM ONCCASaldos WHERE EstablecimientoId = ? AND ONCCAEspecieId = ? AND Periodo = ?")
                                 .arg(columna),
                             {est, especie, QDateTime(mes, QTime(0, 0))});
    }
    qint64 empresa = 0, productor = 0, comprador = 0, planta = 0, transitoria = 0;
    CartaPortePrueba ultima{1, 0};
};

TEST_P(DeclaracionesGranos, C14EscribeLosDosArchivosYPideElReporteDosVeces) {
    // While the guard lives, report requests are recorded in g->Pedidos instead of being shown,
    // which lets the test inspect their number and values.
    GrabadorReportes::Guardia g;
    auto p = Marzo();
    const auto r = DeclaracionGranos::Correr(p);
    ASSERT_TRUE(r.hecho);
    EXPECT_FALSE(r.retrocedio);
    // Field order: establishment, species, harvest, opening, outputs, entries, final. The opening
    // is in tonnes (100.00) while the rest is in kilos: 100000 + 30100 − 0 = 130100.
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14.txt"),
              RenglonesCrLf({"012345;002;\"23/24\";00000100.00;00000000.00;00030100.00;00130100.00"}));
    // The transitory plant goes to its own file, with the T added to the name. Its number is
    // split: 543217 gives 054321 in front and the last digit, 7, at the end. The minus sign takes
    // one of the positions, so -1234.00 still fills 11 characters.
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14T.txt"),
              RenglonesCrLf({"054321;002;\"23/24\";00000000.00;00001234.00;00000000.00;000-1234.00;7"}));
    // Soybean has a balance row but neither opening nor movements, so it is absent. The tonnes are
    // rounded to two decimals: −1234 kg gives −1.23.
    EXPECT_EQ(FilasTexto(r.filas, {"NroEstablecimiento", "OnccaEspecieId", "SaldoIni:N", "Entradas:N", "Salidas:N", "SaldoFin:N",
                                   "SaldoIniTn:N", "SaldoFinTn:N"}),
              QStringList({"12345|2|100000.00|30100.00|0.00|130100.00|100.00|130.10",
                           "543217|2|0.00|0.00|1234.00|-1234.00|0.00|-1.23"}));
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Numero, 615);
    // The two requests are told apart by Alta: the first does not carry it and the second carries
    // 1.
    EXPECT_FALSE(g->Pedidos[0].Valor("Alta").has_value());
    EXPECT_EQ(g->Pedidos[1].Valor("Alta").value().toInt(), 1);
    EXPECT_EQ(g->Pedidos[1].Valor("FLDDESDE").value().toString(), QStringLiteral("marzo/2024"));

    // Con los kilos aplicados la entrada es la de la carta aplicada.
    auto k = Marzo();
    k.kgAplicados = true;
    k.sinPantalla = true;
    k.archivo.clear();
    // 30000 is the KgNetosAplic of note 1, against the 30100 of the run above. The transitory
    // plant has only an output, so its entries stay at 0.
    EXPECT_EQ(FilasTexto(DeclaracionGranos::Correr(k).filas, {"Entradas:N"}), QStringList({"30000.00", "0.00"}));
}

TEST_P(DeclaracionesGranos, PorTipoCuentaSoloLasCartasDeSuTipoYLoEscribeEntreComillas) {
    // The leading spaces are deliberate: the note must still match the balance of 'GRADO 1'.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET Tipo = '  GRADO 1' WHERE Nro = 1");
    basConexiones::EjecutarDirecto("INSERT INTO OnccaSaldosTipo (ONCCAEspecieId, Cosecha, Periodo, EstablecimientoId, SaldoIni, SaldoIniTn, "
                                   "Tipo) VALUES (2, '23/24', ?, ?, 1000, 1, 'GRADO 1'), (2, '23/24', ?, ?, 500, 0.5, 'GRADO 2')",
                                   {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), planta, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), planta});
    GrabadorReportes::Guardia g;
    auto p = Marzo(DeclaracionGranos::Clase::C14Tipos);
    const auto r = DeclaracionGranos::Correr(p);
    // La carta de la planta transitoria no tiene tipo: su combinación recibe su saldo en cero (sin movimiento
    // en la planta propia no sale en el archivo principal).
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14.txt"),
              RenglonesCrLf({"012345;002;\"23/24\";\"GRADO 1             \";00000001.00;00000000.00;00030100.00;00031100.00",
                             "012345;002;\"23/24\";\"GRADO 2             \";00000000.50;00000000.00;00000000.00;00000500.00"}));
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Numero, 642);
    // The missing type may be stored as an empty text or as NULL depending on the engine, so both
    // counts are added and exactly one row must exist.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM OnccaSaldosTipo WHERE EstablecimientoId = ? AND Tipo = ''", {transitoria}).toInt()
                  + ValorConsulta("SELECT COUNT(*) FROM OnccaSaldosTipo WHERE EstablecimientoId = ? AND Tipo IS NULL", {transitoria}).toInt(),
              1);
}

TEST_P(DeclaracionesGranos, ElCierreEnKilosLlevaElSaldoAlMesSiguienteYEnToneladasNoGuardaNada) {
    GrabadorReportes::Guardia g;
    auto tn = Marzo();
    // Closing in tonnes is refused with a message, yet the rows are still returned; only the
    // saving is skipped, as the null SaldoFin shows.
    tn.cierra = tn.toneladas = tn.sinPantalla = true;
    tn.archivo.clear();
    const auto rt = DeclaracionGranos::Correr(tn);
    EXPECT_TRUE(Mostro(dialogos(), "Debe cerrar el C14 con la consulta en Kilos."));
    EXPECT_TRUE(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFin").isNull());
    // Each figure is the kilos divided by 1000 and rounded: 30100 gives 30.10 and 1234 gives 1.23.
    EXPECT_EQ(FilasTexto(rt.filas, {"SaldoIni:N", "Entradas:N", "Salidas:N", "SaldoFin:N"}),
              QStringList({"100.00|30.10|0.00|130.10", "0.00|0.00|1.23|-1.23"}));

    saldo(planta, 2, QStringLiteral("23/24"), QDate(2024, 4, 1), 5, 5);   // el de abril ya está: se pisa
    auto p = Marzo();
    p.cierra = p.sinPantalla = true;
    DeclaracionGranos::Correr(p);
    // The kilos close at 100000 + 30100, and the tonnes are saved beside them in their own column.
    EXPECT_EQ(Importe::Desde(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFin")), Importe(130100));
    EXPECT_EQ(Importe::Desde(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFinTn")), Importe::DesdeTexto("130.10"));
    EXPECT_EQ(Importe::Desde(Saldo(planta, 2, QDate(2024, 4, 1), "SaldoIni")), Importe(130100));
    EXPECT_EQ(Importe::Desde(Saldo(transitoria, 2, QDate(2024, 4, 1), "SaldoIni")), Importe(-1234));
    // Two rows in April: the existing one of the own plant, updated from 5 to 130100 rather than
    // duplicated, and a new one for the transitory plant. Soybean, at zero, carries nothing
    // forward.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCASaldos WHERE Periodo = ?", {QDateTime(QDate(2024, 4, 1), QTime(0, 0))}).toInt(), 2);

    // Guardado el final, una nota nueva no lo cambia salvo que se pida recalcular.
    carta(3, 2, planta, 2).remitente(productor).columna("ProductorId", productor).columna("DestinatarioId", empresa).kilos(900);
    crearCartaPorte(ultima);
    // The close is switched off so that these two queries only read and do not save March again.
    p.cierra = false;
    p.archivo.clear();
    EXPECT_EQ(FilasTexto(DeclaracionGranos::Correr(p).filas, {"SaldoFin:N"}).first(), QStringLiteral("130100.00"));
    p.noSaldoFin = true;
    // Recalculated, the new note does count: 130100 + 900 = 131000.
    EXPECT_EQ(FilasTexto(DeclaracionGranos::Correr(p).filas, {"SaldoFin:N"}).first(), QStringLiteral("131000.00"));
}

TEST_P(DeclaracionesGranos, UnaPlantaCuentaLosKilosAplicadosYCierraConElAjuste) {
    // Leaves a single plant, but keeps note 2, which still points at the removed one.
    basConexiones::EjecutarDirecto("DELETE FROM Plantas WHERE ClienteCampoId = ?", {transitoria});
    basConexiones::EjecutarDirecto("UPDATE ClientesCampos SET EsDomicilioFiscal = 1 WHERE ClienteCampoId = ?", {planta});
    basConexiones::EjecutarDirecto("DELETE FROM ONCCASaldos");
    // These balances carry no EstablecimientoId, which is how they are kept in the single-plant
    // case.
    basConexiones::EjecutarDirecto("INSERT INTO ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo, SaldoIni, SaldoIniTn, Ajuste) "
                                   "VALUES (2, '23/24', ?, 100000, 100, 0.5)",
                                   {QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
    carta(9, 2, planta, 2).remitente(productor).columna("ProductorId", productor).kilos(500);   // sin kilos aplicados
    crearCartaPorte(ultima);
    GrabadorReportes::Guardia g;
    auto p = Marzo();
    p.cierra = true;
    const auto r = DeclaracionGranos::Correr(p);
    // With one plant the applied kilos are used without asking for kgAplicados: 30000 from note 1
    // and nothing from note 9, whose 500 kg are not applied. Note 2 also counts although its plant
    // is gone, so 100000 + 30000 − 1234 = 128766.
    EXPECT_EQ(FilasTexto(r.filas, {"NroEstablecimiento", "Entradas:N", "Salidas:N", "SaldoFin:N"}),
              QStringList({"12345|30000.00|1234.00|128766.00"}));
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14.txt"),
              RenglonesCrLf({"012345;002;\"23/24\";00000100.00;00001234.00;00030000.00;00128766.00"}));
    EXPECT_FALSE(QFile::exists(carpeta() + "/C14T.txt"));
    const auto mes = [](int m) { return QDateTime(QDate(2024, m, 1), QTime(0, 0)); };
    // The adjustment is in tonnes: 0.5 adds 500 kg to the saved final, 128766 + 500 = 129266. The
    // April opening takes the figure before the adjustment.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SaldoFin FROM ONCCASaldos WHERE Periodo = ?", {mes(3)})), Importe(129266));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SaldoIni FROM ONCCASaldos WHERE Periodo = ?", {mes(4)})), Importe(128766));
    // The row created for April has no establishment either, so the next month is found in the
    // same way.
    EXPECT_TRUE(ValorConsulta("SELECT EstablecimientoId FROM ONCCASaldos WHERE Periodo = ?", {mes(4)}).isNull());
}

TEST_P(DeclaracionesGranos, UnMesSinSaldosVuelveAlAnteriorSinArchivoNiCierre) {
    GrabadorReportes::Guardia g;
    auto p = Marzo();
    p.desde = QDate(2024, 4, 1);
    p.hasta = QDate(2024, 4, 30);
    p.cierra = true;
    carta(4, 2, planta, 2).remitente(productor).columna("ProductorId", productor).columna("Cosecha", "24/25").kilos(500);
    // carta() only gives dates in March, so the issue date is replaced here, before the note is
    // stored.
    ultima.emision(QDate(2024, 4, 2));
    crearCartaPorte(ultima);
    const auto r = DeclaracionGranos::Correr(p);
    EXPECT_TRUE(r.retrocedio);
    // Correr rewrites the dates of the request itself, so the caller ends up with the month
    // actually shown.
    EXPECT_EQ(p.desde, QDate(2024, 3, 1));
    EXPECT_FALSE(QFile::exists(carpeta() + "/C14.txt"));
    EXPECT_TRUE(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFin").isNull());
    // La cosecha nueva movida en abril recibe su saldo en abril (el mes pedido) con apertura 0.
    EXPECT_EQ(Importe::Desde(Saldo(planta, 2, QDate(2024, 4, 1), "SaldoIni")), Importe(0));
    // Only the new harvest gets a row: the 23/24 harvest had no movement in April, and going back
    // to March did not close it into April.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCASaldos WHERE Periodo = ?", {QDateTime(QDate(2024, 4, 1), QTime(0, 0))}).toInt(), 1);

    auto vacio = Marzo();
    vacio.desde = QDate(2023, 6, 1);
    vacio.hasta = QDate(2023, 6, 30);
    // Here there is no earlier month with balances to go back to, so the run ends with a message
    // instead of retreating.
    EXPECT_FALSE(DeclaracionGranos::Correr(vacio).hecho);
    EXPECT_TRUE(Mostro(dialogos(), "Periodo incorrecto"));

    // The fields in ClientesCampos remain; without rows in Plantas there is nothing to declare,
    // even in a month with balances.
    basConexiones::EjecutarDirecto("DELETE FROM Plantas");
    auto sinPlantas = Marzo();
    EXPECT_FALSE(DeclaracionGranos::Correr(sinPlantas).hecho);
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(DeclaracionesGranos, ElC15PartelasSalidasDeProduccion) {
    // Clase 1: solo en Salidas; 50 y 81: suman a las de producción y restan de las otras; 7: solo producción.
    salida(5, 50, 700);
    salida(6, 7, 300);
    salida(7, 1, 2000);
    GrabadorReportes::Guardia g;
    auto p = Marzo(DeclaracionGranos::Clase::C15);
    // A day in the middle of the month: the run moves it back to the 1st, as p.desde shows
    // afterwards.
    p.desde = QDate(2024, 3, 17);
    p.archivo = carpeta() + "/C15.txt";
    const auto r = DeclaracionGranos::Correr(p);
    EXPECT_EQ(p.desde, QDate(2024, 3, 1));
    // S = 300 (la 7) + 2000 (la 1); P = 700 (la 50) + 300 (la 7): Salidas = S − P.
    EXPECT_EQ(FilasTexto(r.filas, {"NroEstablecimiento", "Salidas:N", "SalidasProd:N", "SaldoFin:N"}),
              QStringList({"12345|1300.00|1000.00|127800.00", "543217|1234.00|0.00|-1234.00"}));
    // The C15 line has one more amount than the C14: after the opening in tonnes come production
    // outputs, other outputs, entries and final.
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C15.txt"),
              RenglonesCrLf({"012345;002;\"23/24\";00000100.00;00001000.00;00001300.00;00030100.00;00127800.00"}));
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Numero, 640);
    EXPECT_TRUE(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFin").isNull());   // nunca cierra

    // Desde enero vuelve a diciembre del año anterior solo.
    saldo(planta, 2, QStringLiteral("23/24"), QDate(2023, 12, 1), 10, 0);
    auto enero = Marzo(DeclaracionGranos::Clase::C15);
    // Only the start changes; the end is still March 31. The run must set both, and leaves the
    // request at December 1 to 31.
    enero.desde = QDate(2024, 1, 1);
    enero.sinPantalla = true;
    const auto re = DeclaracionGranos::Correr(enero);
    EXPECT_TRUE(re.retrocedio);
    EXPECT_EQ(enero.desde, QDate(2023, 12, 1));
    EXPECT_EQ(enero.hasta, QDate(2023, 12, 31));
    EXPECT_EQ(FilasTexto(re.filas, {"SaldoIni:N"}), QStringList({"10.00"}));
}

TEST_P(DeclaracionesGranos, ElC15EnToneladasRedondeaLasOtrasSalidasDespuesDeRestar) {
    // S = 12 (la 7, también de producción) + 10004 (la 1) = 10016 kg y P = 12 kg. Las otras salidas son
    // S / 1000 − P / 1000 = 10.004 → 10.00; redondeando antes de restar serían 10.02 − 0.01 = 10.01.
    salida(5, 7, 12);
    salida(6, 1, 10004);
    GrabadorReportes::Guardia g;
    auto p = Marzo(DeclaracionGranos::Clase::C15);
    // The row checked is that of the own plant. The weights are chosen so that the order of
    // rounding shows up as one hundredth, which whole hundreds of kilos would hide.
    p.toneladas = p.sinPantalla = true;
    p.archivo.clear();
    const auto r = DeclaracionGranos::Correr(p);
    // SaldoFin = 100 + 30.10 − 10.00 − 0.01.
    EXPECT_EQ(FilasTexto(r.filas, {"NroEstablecimiento", "SaldoIni:N", "Entradas:N", "Salidas:N", "SalidasProd:N", "SaldoFin:N"}).first(),
              QStringLiteral("12345|100.00|30.10|10.00|0.01|120.09"));
}

TEST_P(DeclaracionesGranos, UnCampoQueNoCabeDetieneElArchivoSinTocarLosAnteriores) {
    GrabadorReportes::Guardia g;
    auto p = Marzo();
    p.sinPantalla = true;
    DeclaracionGranos::Correr(p);
    // A good run first leaves both files on disk; their bytes are the reference for the failed
    // runs that follow.
    const QByteArray antes = ContenidoArchivo(carpeta() + "/C14.txt"), antesT = ContenidoArchivo(carpeta() + "/C14T.txt");
    // Seven digits against the six positions of the main file.
    basConexiones::EjecutarDirecto("UPDATE ClientesCampos SET NroEstablecimiento = '1234567' WHERE ClienteCampoId = ?", {planta});
    QString descripcion;
    NumeroDeError([&] { DeclaracionGranos::Correr(p); }, nullptr, &descripcion);
    EXPECT_EQ(descripcion, QStringLiteral("El valor \"1234567\" no cabe en el campo Establecimiento (6 posiciones) "
                                          "(establecimiento 1234567, especie 2, cosecha 23/24, MAIZ). Los archivos quedaron como estaban."));
    // Both files are compared although only the own plant has the bad number: a failure in one
    // must not leave the other half updated.
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14.txt"), antes);
    EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14T.txt"), antesT);

    // Una cosecha o un tipo que no entran en su campo no se cortan, y un establecimiento con otra cosa
    // que cifras (un ";" partiría el renglón) no se escribe: el renglón que no cabe, nombrado.
    basConexiones::EjecutarDirecto("UPDATE ClientesCampos SET NroEstablecimiento = '12345' WHERE ClienteCampoId = ?", {planta});
    // Both statements take the plant id as their only parameter. The undo must restore the
    // original data, or the next case would fail because of the previous one.
    struct Caso {
        DeclaracionGranos::Clase clase;
        const char* sql;
        const char* deshacer;
        QString mensaje;
    };
    // The messages are kept without the closing sentence about the files, which is added when
    // comparing. The harvest case also changes the soybean row, and its undo recovers both rows.
    const Caso casos[] = {
        {DeclaracionGranos::Clase::C14, "UPDATE ONCCASaldos SET Cosecha = '2023/2024' WHERE EstablecimientoId = ?",
         "UPDATE ONCCASaldos SET Cosecha = '23/24' WHERE EstablecimientoId = ? AND Cosecha = '2023/2024'",
         QStringLiteral("El valor \"2023/2024\" no cabe en el campo Cosecha (5 posiciones) (establecimiento 12345, especie 2, cosecha 2023/2024, MAIZ)")},
        {DeclaracionGranos::Clase::C14, "UPDATE ClientesCampos SET NroEstablecimiento = '12;45' WHERE ClienteCampoId = ?",
         "UPDATE ClientesCampos SET NroEstablecimiento = '12345' WHERE ClienteCampoId = ?",
         QStringLiteral("El valor \"12;45\" del campo Establecimiento no es un número (establecimiento 12;45, especie 2, cosecha 23/24, MAIZ)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        basConexiones::EjecutarDirecto(QString::fromLatin1(c.sql), {planta});
        auto q = Marzo(c.clase);
        q.sinPantalla = true;
        // Cleared so that a run that raises no error cannot pass with the text of the previous
        // case.
        descripcion.clear();
        NumeroDeError([&] { DeclaracionGranos::Correr(q); }, nullptr, &descripcion);
        EXPECT_EQ(descripcion, c.mensaje + QStringLiteral(". Los archivos quedaron como estaban."));
        EXPECT_EQ(ContenidoArchivo(carpeta() + "/C14.txt"), antes);
        basConexiones::EjecutarDirecto(QString::fromLatin1(c.deshacer), {planta});
    }
}

TEST(LineaDeclaracionGranos, ElTipoNoSeCortaYLasComillasSeDoblan) {
    // El tipo que no entra en sus 20 posiciones no se corta: el renglón que no cabe, nombrado. Una
    // comilla dentro de un campo entre comillas se dobla.
    DeclaracionGranos::Renglon r;
    r.especie = 2;
    r.cereal = QStringLiteral("MAIZ");
    r.establecimiento = QStringLiteral("12345");
    r.cosecha = QStringLiteral("23/24");
    r.tipo = QStringLiteral("GRADO \"UNO\"");
    // The width is counted before doubling the quotes: GRADO "UNO" has 11 characters and gets 9
    // spaces to reach 20, so the written field is 22 long between its outer quotes.
    EXPECT_EQ(DeclaracionGranos::LineaArchivo(r, DeclaracionGranos::Clase::C14Tipos),
              QStringLiteral("012345;002;\"23/24\";\"GRADO \"\"UNO\"\"         \";00000000.00;00000000.00;00000000.00;00000000.00"));
    r.tipo = QStringLiteral("GRADO UNO DE LA COSECHA");
    try {
        DeclaracionGranos::LineaArchivo(r, DeclaracionGranos::Clase::C14Tipos);
        // Reached only if nothing was thrown; without it the test would pass when the type of 23
        // characters was accepted.
        ADD_FAILURE();
    } catch (const ArchivoFijo::Error& e) {
        // LineaArchivo names the field and the row but says nothing about the files; that sentence
        // appears in the errors that come out of Correr.
        EXPECT_EQ(e.Mensaje(), QStringLiteral("El valor \"GRADO UNO DE LA COSECHA\" no cabe en el campo Tipo (20 posiciones) "
                                              "(establecimiento 12345, especie 2, cosecha 23/24, MAIZ)"));
    }
}

TEST_P(DeclaracionesGranos, SinRenglonesQuienPideLasFilasRecibeUnConjuntoVacio) {
    // Saldos del mes sin movimientos: todos los renglones en cero se descartan; las filas que recibe
    // quien las pidió son un conjunto vacío (leerlo no es un error), no ninguno.
    basConexiones::EjecutarDirecto("DELETE FROM CartasPorte");
    basConexiones::EjecutarDirecto("UPDATE ONCCASaldos SET SaldoIni = 0, SaldoIniTn = 0");
    QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    Recordset filas;
    // Calls GetC14 directly, since the point is the Recordset the caller receives in filas.
    ClsCartasPorte().GetC14(desde, hasta, false, false, false, QString(), true, false, false, filas, true);
    ASSERT_FALSE(filas.IsNothing());
    EXPECT_EQ(filas.RecordCount(), 0);
    // The empty set keeps its columns, so code that looks up a field by name works without rows
    // too.
    EXPECT_GE(filas.Indice(QStringLiteral("Cosecha")), 0);
}

TEST_P(DeclaracionesGranos, SoloLoMovidoEnElPeriodoRecibeSuSaldoEnElMes) {
    GrabadorReportes::Guardia g;
    // Soja 24/25 movida en marzo; maíz 24/25 recién en abril, después del período.
    carta(5, 2, planta, 3).remitente(productor).columna("ProductorId", productor).columna("Cosecha", "24/25").kilos(700);
    crearCartaPorte(ultima);
    carta(6, 2, planta, 2).remitente(productor).columna("ProductorId", productor).columna("Cosecha", "24/25").kilos(500);
    ultima.emision(QDate(2024, 4, 2));
    crearCartaPorte(ultima);
    // Girasol 24/25 en marzo, pero solo de la cuenta de anulados: no se movió.
    const qint64 anulados = crearCliente(ClientePrueba("ANULADAS").nro(basCartasPorte::CuentaAnulados));
    carta(7, 2, planta, 4).remitente(anulados).columna("Cosecha", "24/25").kilos(900);
    crearCartaPorte(ultima);
    auto p = Marzo();
    p.archivo.clear();
    EXPECT_TRUE(DeclaracionGranos::Correr(p).hecho);
    // Exactly one row: the movement in the period opens the soybean 24/25 balance in March.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCASaldos WHERE Periodo = ? AND Cosecha = '24/25' AND ONCCAEspecieId = 3",
                            {QDateTime(QDate(2024, 3, 1), QTime(0, 0))})
                  .toInt(),
              1);
    // No filter by period in these two counts: neither the April maize nor the annulled sunflower
    // may get a row in any month.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCASaldos WHERE Cosecha = '24/25' AND ONCCAEspecieId = 2").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ONCCASaldos WHERE ONCCAEspecieId = 4").toInt(), 0);
}

TEST_P(DeclaracionesGranos, CancelarEnLaVentanaDeProgresoNoEscribeNiCierra) {
    GrabadorReportes::Guardia g;
    Progreso::Guion guion;
    // The read is held for 2000 ms and the cancel arrives after 20 ms, so it falls while the data
    // is still being read.
    guion.demorarLecturaMs = 2000;
    guion.cancelarEnLecturaTrasMs = 20;
    Progreso::Guionar(&guion);
    auto p = Marzo();
    p.cierra = true;
    const auto r = DeclaracionGranos::Correr(p);
    // guion is a local variable and the progress window keeps its address, so it must be released
    // before the test ends.
    Progreso::Guionar(nullptr);
    // Confirms that the cancel really took place; otherwise the missing file and balance could
    // have another cause.
    EXPECT_TRUE(guion.cancelado);
    EXPECT_FALSE(r.hecho);
    EXPECT_FALSE(QFile::exists(carpeta() + "/C14.txt"));
    EXPECT_TRUE(Saldo(planta, 2, QDate(2024, 3, 1), "SaldoFin").isNull());
    EXPECT_TRUE(g->Pedidos.empty());
}

TEST_P(DeclaracionesGranos, PosicionYSaldoDeLibro) {
    basConexiones::EjecutarDirecto("DELETE FROM ONCCASaldos WHERE EstablecimientoId = ?", {transitoria});
    saldo(planta, 2, QStringLiteral("22/23"), QDate(2024, 3, 1), 5000, 5);
    // Only applied kilos are given, with no loaded kilos, and the position counts these 700.
    carta(8, 2, planta, 2).remitente(productor).columna("ProductorId", productor).columna("KgNetosAplic", 700).columna("Cosecha", "22/23");
    crearCartaPorte(ultima);
    GrabadorReportes::Guardia g;
    const Recordset r = DeclaracionGranos::PosicionGranos(QDate(2024, 3, 31));
    // Maíz: 100000 + 30000 (23/24) + 5000 + 700 (22/23) + 0 − 1234 (transitoria); soja 0. Sin cuentas de productores.
    EXPECT_EQ(FilasTexto(r, {"ESPECIE", "CEREAL", "SALDOP:N", "SALDOC:N", "POSICION:N"}),
              QStringList({"2|MAIZ|134466.00|0.00|134466.00", "3|SOJA|0.00|0.00|0.00"}));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 635);

    // The book balance is the opening of the month that contains the date, added over the harvests
    // and without movements: 100000 + 5000 = 105000.
    EXPECT_EQ(DeclaracionGranos::SaldoLibro(2, QDate(2024, 3, 20), QString()), Importe(105000));
    EXPECT_EQ(DeclaracionGranos::SaldoLibro(2, QDate(2024, 3, 20), QString::number(planta) + "," + QString::number(transitoria)),
              Importe(105000));
    // The list restricts the establishments: the transitory plant lost its balance row above, so
    // it gives 0. A month without balances also gives 0 rather than an error.
    EXPECT_EQ(DeclaracionGranos::SaldoLibro(2, QDate(2024, 3, 20), QString::number(transitoria)), Importe(0));
    EXPECT_EQ(DeclaracionGranos::SaldoLibro(2, QDate(2024, 5, 1), QString()), Importe(0));
    // Without balances for the month the position returns no set at all, unlike GetC14, which
    // returns an empty one; callers must check IsNothing() before reading.
    EXPECT_TRUE(DeclaracionGranos::PosicionGranos(QDate(2025, 1, 5)).IsNothing());
}

TEST_P(DeclaracionesGranos, TextoDeLasDeclaracionesYDeLaPosicion) {
    // El texto exportado del primer pedido de cada reporte (el C14, el C14 por tipo, el C15 y la posición).
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET Tipo = 'GRADO 1' WHERE Nro = 1");
    basConexiones::EjecutarDirecto("INSERT INTO OnccaSaldosTipo (ONCCAEspecieId, Cosecha, Periodo, EstablecimientoId, SaldoIni, SaldoIniTn, "
                                   "Tipo) VALUES (2, '23/24', ?, ?, 1000, 1, 'GRADO 1')",
                                   {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), planta});
    // Declared outside the block so that the copied requests outlive the guard: exporting needs
    // the recorder gone.
    std::vector<PedidoReporte> pedidos;
    {
        GrabadorReportes::Guardia g;   // los pedidos grabados se exportan después, con el servidor real
        for (const auto clase : {DeclaracionGranos::Clase::C14, DeclaracionGranos::Clase::C14Tipos, DeclaracionGranos::Clase::C15}) {
            auto p = Marzo(clase);
            // A different file for each class, so that no run writes over the previous one.
            p.archivo = carpeta() + QStringLiteral("/D%1.txt").arg(int(clase));
            ASSERT_TRUE(DeclaracionGranos::Correr(p).hecho);
        }
        // La posición suma las entradas y salidas de la cosecha a cada fila de saldo del mes: con la fila
        // de la planta transitoria también contarían dos veces; la posición va solo con la propia.
        basConexiones::EjecutarDirecto("DELETE FROM ONCCASaldos WHERE EstablecimientoId = ?", {transitoria});
        DeclaracionGranos::PosicionGranos(QDate(2024, 3, 31));
        pedidos = g->Pedidos;
    }
    // Three declarations with two requests each plus one for the position: 3 × 2 + 1 = 7. It must
    // stop here if it fails, because the loop reads by fixed index: 0, 2 and 4 are the first
    // request of each declaration and 6 is the position.
    ASSERT_EQ(pedidos.size(), 7u);
    for (const size_t i : {size_t(0), size_t(2), size_t(4), size_t(6)}) {
        const PedidoReporte& p = pedidos[i];
        SCOPED_TRACE(p.Numero);
        const QStringList texto = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        // The expected text is looked up by report number; on a mismatch the whole exported text
        // is printed for comparison.
        EXPECT_EQ(texto, PruebaReportes::TextoEsperado(QStringLiteral("tests/grain/esperados/%1.txt").arg(p.Numero)))
            << texto.join('\n').toStdString();
    }
}

// Runs the TEST_P cases of the fixture on the test engines; without this instantiation they would
// not run. The plain TEST of the line format does not depend on it.
ERP_INSTANCIAR_MOTORES(DeclaracionesGranos);

} // namespace
