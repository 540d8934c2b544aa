// La amortización anual de los bienes de uso, en el orden en que la usa quien la maneja: las cuotas
// ya grabadas del período, la lista de trabajo, el cálculo, la grabación y la planilla.
#include "bienes_prueba.h"
#include "EntornoPrueba.h"
#include "platform/Grilla.h"
#include <QSqlQuery>

using namespace basConexiones;

namespace {

// Results are compared as text, with the columns of a row joined by "|". The ":N" suffix formats a
// column as an amount with two decimals.
class AmortizarBienes : public PruebaBienes {
protected:
    /// Una corrida entera del período; devuelve la lista calculada como "Bien|Cuota|Importe|Saldo".
    QStringList Correr(const QDate& periodo) {
        // One object must serve the whole run: the list goes into the grid, the calculation takes
        // that grid, and the results stay in the object until they are saved. The first check
        // expects no instalments yet, so this helper suits only periods that have not been saved.
        clsBienesUso b;
        Grilla g;
        EXPECT_FALSE(b.Cargar_GrillaAmortAnt(g, periodo));
        b.Cargar_GrillaAmort(g, periodo);
        b.CalcularAmortizacion(g);
        // Taken before saving, so the tests compare the calculation itself and not what was
        // written later.
        const QStringList lista = Lista(b);
        b.GrabarAmortizacion(periodo);
        return lista;
    }
    static QStringList Lista(const clsBienesUso& b) { return Filas(b.ListaAmortizacion(), {"BienUso", "Cuota", "Importe:N", "Saldo:N"}); }
    static QString Bien(qint64 id) {
        // A null column shows as empty text, so "2|600.00|" means that Amortiza has no value. An
        // id that does not exist gives an empty string, not an index error.
        return Filas(GetRs("SELECT AnosAmortizados, Saldo, Amortiza FROM BienesUso WHERE BienUsoId = ?", {id}),
                     {"AnosAmortizados", "Saldo:N", "Amortiza"})
            .value(0);
    }
    static QDate Cierre(int anio) { return QDate(anio, 12, 31); }
};

// 1000 over five years gives 200 a year, so the balance goes 800, 600, 400, 200 and 0 in the
// periods from 2020 to 2024.
TEST_P(AmortizarBienes, CincoCorridasAmortizanElBienYLaSextaNoGrabaNada) {
    const qint64 torno = crearBien(BienPrueba("TORNO").subrubro(oficina).compra(QDate(2020, 1, 10)).valor(1000).anos(5));
    // Fuera de la lista: comprado después del período, dado de baja, sin subrubro.
    crearBien(BienPrueba("NUEVO").subrubro(oficina).compra(QDate(2030, 1, 1)).valor(500).anos(5));
    crearBien(BienPrueba("VENDIDO").subrubro(oficina).compra(QDate(2019, 1, 1)).valor(500).anos(5).baja(QDate(2020, 6, 1)));
    crearBien(BienPrueba("SUELTO").compra(QDate(2019, 1, 1)).valor(500).anos(5));
    // Instalment 1 belongs to 2020 because the year is 2019 plus the instalment. Expecting a
    // single row in each round also proves that the three other assets stay out.
    for (int cuota = 1; cuota <= 5; ++cuota) {
        SCOPED_TRACE(cuota);
        const QString saldo = QStringLiteral("%1.00").arg(1000 - 200 * cuota);
        EXPECT_EQ(Correr(Cierre(2019 + cuota)), QStringList{QStringLiteral("TORNO|%1|200.00|%2").arg(cuota).arg(saldo)});
        // The period is looked up as a date with time 00:00, the form in which the saved rows are
        // found.
        EXPECT_EQ(Filas(GetRs("SELECT bienusoId, Cuota, Importe, Saldo FROM Amortizaciones WHERE Periodo = ?",
                              {QDateTime(Cierre(2019 + cuota), QTime(0, 0))}),
                        {"bienusoId", "Cuota", "Importe:N", "Saldo:N"}),
                  QStringList{QStringLiteral("%1|%2|200.00|%3").arg(torno).arg(cuota).arg(saldo)});
    }
    // On reaching 0 the asset is switched off: Amortiza becomes 0, and this is what the sixth run
    // finds.
    EXPECT_EQ(Bien(torno), "5|0.00|0");
    // La sexta lo lista con cuota 0 e importe 0 y no escribe nada.
    EXPECT_EQ(Correr(Cierre(2025)), QStringList{"TORNO|0|0.00|0.00"});
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Amortizaciones"), 5);
    EXPECT_EQ(Bien(torno), "5|0.00|0");

    // Un período grabado se ve con sus cuotas, sin el código a la vista.
    clsBienesUso b;
    Grilla g;
    // 2022 is the third run, so its row shows instalment 3 and a balance of 400. The two grid rows
    // are the heading and the lathe.
    ASSERT_TRUE(b.Cargar_GrillaAmortAnt(g, Cierre(2022)));
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(1), 3000);
    QStringList fila;
    // Starts at column 1 because column 0 holds the code and has width 0.
    for (int c = 1; c < g.Cols(); ++c) fila << g.TextMatrix(1, c);
    EXPECT_EQ(fila, (QStringList{"TORNO", "1,000.00", "3", "200.00", "400.00"}));
}

// Each asset costs 1000 and differs in which fields are null, zero or already advanced. 1000 / 3
// gives 333.3333 and leaves 666.6667.
TEST_P(AmortizarBienes, LasReglasDeLaCuotaConCuatroDecimalesSinRedondear) {
    const struct {
        const char* nombre;
        QVariant anos;
        // Null still amortizes, as case A shows, while 0 stops it, as in B. The last instalment
        // turns 1 into 0: F has 250 left, pays 250 and ends at "4|0.0000|0".
        QVariant amortiza;
        QVariant anosAmortizados;
        QVariant saldo;
        const char* calculada;   // Cuota|Importe|Saldo de la lista
        const char* grabado;     // AnosAmortizados|Saldo|Amortiza del bien después de grabar
    } casos[] = {
        {"A TRES ANIOS", 3, QVariant(), QVariant(), QVariant(), "1|333.3333|666.6667", "1|666.6667|"},
        {"B SIN AMORTIZAR", 5, 0, QVariant(), QVariant::fromValue(Importe(700)), "1|0.0000|0.0000", "|700.0000|0"},
        {"C SIN ANIOS", QVariant(), QVariant(), QVariant(), QVariant(), "1|0.0000|0.0000", "||"},
        {"D CERO ANIOS", 0, QVariant(), QVariant(), QVariant(), "0|0.0000|0.0000", "||"},
        {"E CON SALDO", 4, 1, 2, QVariant::fromValue(Importe(500)), "3|250.0000|250.0000", "3|250.0000|1"},
        {"F ULTIMA", 4, 1, 3, QVariant::fromValue(Importe(250)), "4|250.0000|0.0000", "4|0.0000|0"},
    };
    std::vector<qint64> ids;
    // The calculated list is matched to the cases by position further down. The letters A to F
    // keep the order of creation and the order by name the same, and a new case should respect
    // that.
    for (const auto& c : casos)
        ids.push_back(crearBien(BienPrueba(QString::fromLatin1(c.nombre))
                                    .subrubro(oficina)
                                    .compra(QDate(2023, 1, 1))
                                    .valor(1000)
                                    .anos(c.anos)
                                    .columna("Amortiza", c.amortiza)
                                    .columna("AnosAmortizados", c.anosAmortizados)
                                    .columna("Saldo", c.saldo)));
    clsBienesUso b;
    Grilla g;
    b.Cargar_GrillaAmort(g, Cierre(2024));
    b.CalcularAmortizacion(g);
    QStringList calculadas;
    // Read before saving and formatted with four decimals, since the usual two would hide the
    // missing rounding.
    Recordset lista = b.ListaAmortizacion();
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext())
        calculadas << QStringLiteral("%1|%2|%3")
                          .arg(lista.Valor("Cuota").toLongLong())
                          .arg(Importe::Desde(lista.Valor("Importe")).Texto(4), Importe::Desde(lista.Valor("Saldo")).Texto(4));
    b.GrabarAmortizacion(Cierre(2024));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(calculadas.value(int(i)), QString::fromLatin1(casos[i].calculada));
        Recordset r = GetRs("SELECT AnosAmortizados, Saldo, Amortiza FROM BienesUso WHERE BienUsoId = ?", {ids[i]});
        // A null balance is kept as empty text so that "||" can be told from a balance of 0.0000:
        // assets without years stay untouched.
        const QVariant saldo = r.Valor("Saldo");
        EXPECT_EQ(QStringLiteral("%1|%2|%3")
                      .arg(Formato::Texto(r.Valor("AnosAmortizados")), saldo.isNull() ? QString() : Importe::Desde(saldo).Texto(4),
                           r.Valor("Amortiza").isNull() ? QString() : QString::number(r.Valor("Amortiza").toInt())),
                  QString::fromLatin1(casos[i].grabado));
    }
    // Solo las filas con cuota dejan su fila de la amortización.
    EXPECT_EQ(Filas(GetRs("SELECT BU.Nombre, A.Importe, A.Saldo FROM Amortizaciones A JOIN BienesUso BU ON BU.BienUsoId = A.bienusoId "
                          "ORDER BY 1"),
                    {"Nombre", "Importe:N", "Saldo:N"}),
              (QStringList{"A TRES ANIOS|333.33|666.67", "E CON SALDO|250.00|250.00", "F ULTIMA|250.00|0.00"}));
    // The stored amount keeps its four decimals. Only A has a saved instalment 1, because B and C
    // calculated 0 and left no row, so the query finds a single value.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Importe FROM Amortizaciones WHERE Cuota = 1")).Texto(4), "333.3333");
}

// After two runs the lathe stands at 600 and the car at 4000, and every later check of "nothing
// changed" goes back to those figures.
TEST_P(AmortizarBienes, UnPeriodoSeGrabaUnaVezYEnteroYSuPlanillaLlevaLoAcumulado) {
    const qint64 torno = crearBien(BienPrueba("TORNO").subrubro(oficina).compra(QDate(2020, 1, 10)).valor(1000).anos(5));
    const qint64 auto_ = crearBien(BienPrueba("AUTO").subrubro(utilitarios).compra(QDate(2020, 3, 1)).valor(5000).anos(10));
    Correr(Cierre(2020));
    Correr(Cierre(2021));

    // El mismo período otra vez: el mensaje y nada cambia.
    {
        clsBienesUso b;
        Grilla g;
        EXPECT_TRUE(b.Cargar_GrillaAmortAnt(g, Cierre(2021)));
        // Listing and calculating a period that is already saved is not refused; the error comes
        // only when saving.
        b.Cargar_GrillaAmort(g, Cierre(2021));
        b.CalcularAmortizacion(g);
        QString texto;
        EXPECT_EQ(NumeroDeError([&] { b.GrabarAmortizacion(Cierre(2021)); }, nullptr, &texto), 1);
        EXPECT_EQ(texto, "El período ya fue amortizado");
        // Two assets over two periods give four rows.
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Amortizaciones"), 4);
        EXPECT_EQ(Bien(torno), "2|600.00|");
    }

    // Una falla después del primer bien de la lista, el torno (en el alta de la cuota del segundo, el
    // auto): nada de la corrida queda.
    const QString falla = QStringLiteral("el segundo bien no se graba");
    // The trigger lets the lathe's row in and rejects the car's, so the failure comes in the
    // middle of the run. PostgreSQL needs a function for it, while SQLite takes the body inside
    // the trigger.
    if (esPostgres()) {
        EjecutarDirecto(QStringLiteral("CREATE FUNCTION falla_amortizacion() RETURNS trigger AS $$ BEGIN "
                                       "IF NEW.bienusoId = %1 THEN RAISE EXCEPTION '%2'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                            .arg(auto_)
                            .arg(falla));
        EjecutarDirecto(QStringLiteral("CREATE TRIGGER falla_amortizacion BEFORE INSERT ON Amortizaciones FOR EACH ROW "
                                       "EXECUTE FUNCTION falla_amortizacion()"));
    } else {
        QSqlQuery q(ConexionQtDirecta(bases().Cadena(), QStringLiteral("falla")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER falla_amortizacion BEFORE INSERT ON Amortizaciones WHEN NEW.bienusoId = %1 "
                                          "BEGIN SELECT RAISE(ABORT, '%2'); END")
                               .arg(auto_)
                               .arg(falla)));
    }
    {
        clsBienesUso b;
        Grilla g;
        b.Cargar_GrillaAmort(g, Cierre(2022));
        b.CalcularAmortizacion(g);
        ASSERT_EQ(Lista(b), (QStringList{"TORNO|3|200.00|400.00", "AUTO|3|500.00|3500.00"}));
        // Any error number will do here, since it comes from the database and differs between
        // engines; what matters is the state checked next.
        EXPECT_NE(NumeroDeError([&] { b.GrabarAmortizacion(Cierre(2022)); }), 0);
    }
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Amortizaciones"), 4);
    EXPECT_EQ(Bien(auto_), "2|4000.00|");
    // The lathe is the asset that was processed before the failure, so finding it still at 2 and
    // 600 shows that its update was undone too.
    EXPECT_EQ(Bien(torno), "2|600.00|");
    // PostgreSQL requires the table name when dropping a trigger and SQLite does not accept it.
    EjecutarDirecto(QStringLiteral("DROP TRIGGER falla_amortizacion") + (esPostgres() ? QStringLiteral(" ON Amortizaciones") : QString()));
    // The same period can be saved now, because the failed run left no instalment that would mark
    // it as done.
    Correr(Cierre(2022));

    // La planilla de la tercera corrida.
    clsBienesUso b;
    const PedidoReporte p = Pedido([&] { b.GetPlanillaAmortizacion(Cierre(2022)); });
    EXPECT_EQ(p.Numero, 326);
    EXPECT_EQ(p.Valor("FldPeriodo").value_or(QVariant()).toString(), "31/12/2022");
    // Lathe: 5 - 3 leaves 2 instalments, 100 / 5 is 20 percent, and 3 times 200 makes 600
    // accumulated. Car: 5000 over 10 years is 500 a year, so 1500 accumulated and 3500 left.
    EXPECT_EQ(Filas(p.Filas, {"Rubro", "Subrubro", "BienUso", "Cuota", "Resto", "pjeam:N", "Importe:N", "Acumulado:N", "Saldo:N"}),
              (QStringList{"MUEBLES|OFICINA|TORNO|3|2|20.00|200.00|600.00|400.00",
                           "RODADOS|UTILITARIOS|AUTO|3|7|10.00|500.00|1500.00|3500.00"}));
    // Sin cuotas del período, nada.
    EXPECT_TRUE(Pedidos([&] { b.GetPlanillaAmortizacion(Cierre(2023)); }).empty());
}

} // namespace

ERP_INSTANCIAR_MOTORES(AmortizarBienes);
