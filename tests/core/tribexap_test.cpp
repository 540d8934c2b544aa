// Trabajo "TRIBEXAP": los pagos cancelados en las cuentas corrientes de la empresa pasan a la
// base de declaraciones juradas (otra conexión; en SQLite otra carpeta).
#include <QDir>
#include "EntornoPrueba.h"
#include "core/principal/Actualizador.h"
#include "core/base/Entorno.h"
#include "core/datos/Esquema.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"

using namespace basConexiones;

namespace {

// Renglones de liquidación (el número de archivo del banco los distingue) y declaraciones juradas.
QString renglon(const char* valores) {
    // The argument goes into VALUES as it stands, so it must be a whole tuple in column order:
    // "(900, 2, 50, 1)" is liquidation 900, bank file 2, balance 50, state 1.
    return QStringLiteral("INSERT INTO LiqudacionDetalle (IDLiquidacion, IDARCHIVOBANCOR, Saldo, IDEstadoComprobante) VALUES ") +
           QLatin1String(valores);
}
// Same contract as renglon(): a complete tuple, with the period already between SQL quotes, as in
// "(300, 7000, '2023-05', 1)".
QString declaracion(const char* valores) {
    return QStringLiteral("INSERT INTO DDJJCab (idddjjcab, idAfiliado, Periodo, IDEstado) VALUES ") + QLatin1String(valores);
}

// Works on two connections at once: EjecutarDirecto and ctacte() fill the company side, while
// enDeclaraciones(), declaraciones() and cuenta() go to the declarations base. Each test seeds
// both, calls correr() and then reads the declarations side to see what the job left there.
class TrabajoTribexap : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        const Cadena c = Cadena::Leer(bases().Cadena());
        // La base de declaraciones: en SQLite, archivos de otra carpeta (otro servidor, que ya
        // existe); en PostgreSQL, su propio esquema.
        QDir().mkpath(carpeta() + QStringLiteral("/declaraciones"));
        // This string is a global of basConexiones, so it outlives the fixture object; TearDown
        // empties it so that the next case does not inherit this folder or schema.
        strConexionDeclaraciones =
            esPostgres() ? ArmarCadena(c.driver, c.server, c.uid, c.pwd, QStringLiteral("tribexa"))
                         : ArmarCadena(QStringLiteral("SQLite"), carpeta() + QStringLiteral("/declaraciones"), QString(),
                                       QString(), QStringLiteral("tribexa"));
        Actualizador::RegistrarBases();
        // The clock is fixed because the payments are expected to carry the day of the run,
        // 15/3/2024, and not the 2023 date of the current account row.
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });

        // Empresa: el mapa de ids (Id) y las cuentas corrientes son del esquema; sueldos y
        // declaraciones son bases de sistemas hermanos, armadas con sus tablas.
        CrearTablasHermanas(QStringLiteral("sueldos"), QStringLiteral("Sueldos"));
        CrearTablasHermanas(QStringLiteral("declaraciones"), QString(), true);
    }
    void TearDown() override {
        Entorno::SetReloj({});
        strConexionDeclaraciones.clear();
        PruebaConBase::TearDown();
    }

    // Runs the statements in order inside one transaction. The list of values may be shorter than
    // the list of statements, or missing: QList::value(i) gives an empty Valores past the end,
    // which suits statements without parameters.
    void enDeclaraciones(const QStringList& sentencias, const QList<Valores>& valores = {}) {
        // The pair QString(), true is the one declaraciones() also passes to GetRs. Both have to
        // point to the same base, or the tests would read other tables than the ones they filled.
        Transaccion t(QString(), true);
        for (int i = 0; i < sentencias.size(); ++i) Ejecutar(sentencias[i], valores.value(i));
        t.Commit();
    }
    Recordset declaraciones(const QString& sql) { return GetRs(sql, {}, false, QString(), true); }
    // Counts the whole table without a filter, so seeded rows are part of the expected totals.
    qint64 cuenta(const QString& tabla) { return declaraciones(QStringLiteral("SELECT * FROM ") + tabla).RecordCount(); }

    void ctacte(int cliente, qint64 asiento, int cancelado, const QDate& fecha, const char* importe, int nro) {
        // The values follow the column order, not the parameter order: the amount comes before the
        // cancelled flag. The amount travels from text to Importe, so "1500.50" never passes
        // through a floating point number.
        EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, "
                                       "Cancelado, Nro) VALUES (?, ?, ?, 2, ?, 1, ?, ?)"),
                        {cliente, fecha, asiento, QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(importe))), cancelado, nro});
    }

    // Tres afiliados (10, 11, 12 en la empresa; 7000, 7001, 7002 en declaraciones).
    void escenario() {
        // The three ids advance together. With i = 1, client 11 is employee 501 in salaries and
        // 7001 in declarations, and liquidation 901 belongs to that employee with entry 66000011,
        // the same entry that ctacte() uses below.
        for (int i = 0; i < 3; ++i) {
            EjecutarDirecto(QStringLiteral("INSERT INTO Id (IdCentral, IdSueldos, IdTribexa) VALUES (?, ?, ?)"),
                            {10 + i, 500 + i, 7000 + i});
            EjecutarDirecto(QStringLiteral("INSERT INTO ") + Tabla(QStringLiteral("Sueldos"), QStringLiteral("Liquidaciones")) +
                                QStringLiteral(" (liquidacionid, NroAsiento, EmpleadoId) VALUES (?, ?, ?)"),
                            {900 + i, 66000010 + i, 500 + i});
        }
        ctacte(10, 66000010, 1, QDate(2023, 5, 10), "100", 1);     // sueldo cobrado
        ctacte(11, 66000011, 0, QDate(2023, 5, 10), "80", 2);      // sueldo sin cobrar
        ctacte(12, 66000012, 1, QDate(2023, 3, 31), "60", 3);      // cobrado antes del 1/4/2023
        // From here on the last argument matters: it is the idddjjcab of the declaration the row
        // pays, so 300 here matches declaracion("(300, ...)") below.
        ctacte(10, 81000001, 1, QDate(2023, 6, 1), "1500.50", 300);  // declaración cobrada
        ctacte(11, 81000002, 1, QDate(2023, 6, 2), "200", 301);      // declaración cobrada
        ctacte(12, 81000003, 1, QDate(2024, 1, 1), "99", 302);       // cobrada, ya pagada allá
        ctacte(10, 81000004, 0, QDate(2023, 7, 1), "300", 303);      // sin cobrar
        // Cancelled, and declaration 310 is open, so only the entry number keeps it out of the
        // payments.
        ctacte(10, 18000001, 1, QDate(2023, 7, 1), "300", 310);      // otra sección
        enDeclaraciones(
            {QStringLiteral("INSERT INTO liqCan (id, liq) VALUES (1, 1)"),
             QStringLiteral("INSERT INTO Liquidacion (IDLiquidacion, idAfiliado) VALUES (900, 7000)"),
             QStringLiteral("INSERT INTO Liquidacion (IDLiquidacion, idAfiliado) VALUES (901, 7001)"),
             renglon("(900, 1, 100, 1)"),
             renglon("(900, 2, 50, 1)"),
             renglon("(900, 3, 20, 2)"),
             renglon("(901, 1, 80, 1)"),
             declaracion("(300, 7000, '2023-05', 1)"),
             declaracion("(301, 7001, '2023-05', 1)"),
             declaracion("(302, 7002, '2023-12', 3)"),
             declaracion("(303, 7000, '2023-06', 1)"),
             declaracion("(310, 7000, '2023-06', 1)"),
             QStringLiteral("INSERT INTO DDJJPago (IDDDJJPago, IDDDJJCab, NumeroBoleta, IDTipoPago, Importe, IDLugarPago, "
                            "IDUsuario) VALUES (41, 299, '299', 1, 10, 1, 1)")});
    }

    int correr() {
        const auto* trabajo = Registro::Trabajos().Buscar(QStringLiteral("TRIBEXAP"));
        // A missing registration ends the test with a clear message instead of dereferencing a
        // null pointer.
        if (!trabajo) throw std::runtime_error("TRIBEXAP no está registrado");
        return (*trabajo)(QStringLiteral("TRIBEXAP"));
    }
};

TEST_P(TrabajoTribexap, PasaLosPagosCanceladosYUnaSegundaCorridaNoAgregaNada) {
    escenario();
    ASSERT_EQ(correr(), 0);

    // Sueldos: la liquidación cobrada queda en la tabla de trabajo; sus renglones abiertos, cancelados.
    Recordset lc = declaraciones(QStringLiteral("SELECT id, liq FROM liqCan"));
    // Just one row: the seeded (1, 1) is gone, 901 is not collected and 902 was collected one day
    // before the limit.
    ASSERT_EQ(lc.RecordCount(), 1);
    EXPECT_EQ(lc.Valor("id").toInt(), 7000);
    EXPECT_EQ(lc.Valor("liq").toInt(), 900);
    Recordset ld = declaraciones(
        QStringLiteral("SELECT IDLiquidacion, IDARCHIVOBANCOR, Saldo, IDEstadoComprobante FROM LiqudacionDetalle ORDER BY 1, 2"));
    const std::vector<std::tuple<int, int, const char*, int>> renglones{
        {900, 1, "0", 3}, {900, 2, "0", 3}, {900, 3, "20", 2}, {901, 1, "80", 1}};
    for (const auto& [liq, renglon, saldo, estado] : renglones) {
        SCOPED_TRACE(testing::Message() << liq << "/" << renglon);
        ASSERT_FALSE(ld.Eof());
        EXPECT_EQ(ld.Valor("IDARCHIVOBANCOR").toInt(), renglon);
        EXPECT_EQ(ld.Fields("Saldo").toImporte(), Importe::DesdeTexto(QString::fromLatin1(saldo)));
        EXPECT_EQ(ld.Valor("IDEstadoComprobante").toInt(), estado);
        ld.MoveNext();
    }

    // Declaraciones: un pago por declaración abierta cobrada, con números seguidos.
    EXPECT_EQ(cuenta(QStringLiteral("ddjjcanc")), 3);
    Recordset pagos = declaraciones(QStringLiteral("SELECT * FROM DDJJPago WHERE IDDDJJPago > 41 ORDER BY IDDDJJPago"));
    ASSERT_EQ(pagos.RecordCount(), 2);
    // Numbering follows the highest existing id: 41 + 1 = 42 for declaration 300, then 43 for 301.
    const std::vector<std::tuple<int, int, const char*>> esperados{{42, 300, "1500.50"}, {43, 301, "200"}};
    for (const auto& [id, cabecera, importe] : esperados) {
        SCOPED_TRACE(id);
        EXPECT_EQ(pagos.Valor("IDDDJJPago").toInt(), id);
        EXPECT_EQ(pagos.Valor("IDDDJJCab").toInt(), cabecera);
        EXPECT_EQ(pagos.Valor("NumeroBoleta").toString().trimmed(), QString::number(cabecera));
        EXPECT_EQ(pagos.Fields("FechaPago").toDate(), QDate(2024, 3, 15));
        EXPECT_EQ(pagos.Fields("Fecha").toDate(), QDate(2024, 3, 15));
        EXPECT_EQ(pagos.Valor("IDTipoPago").toInt(), 1);
        EXPECT_EQ(pagos.Valor("IDLugarPago").toInt(), 1);
        EXPECT_EQ(pagos.Valor("IDUsuario").toInt(), 99);
        EXPECT_EQ(pagos.Fields("Importe").toImporte(), Importe::DesdeTexto(QString::fromLatin1(importe)));
        pagos.MoveNext();
    }
    Recordset cab = declaraciones(QStringLiteral("SELECT idddjjcab, IDEstado FROM DDJJCab ORDER BY 1"));
    // 300 and 301 pass from 1 to 3 and 302 already had 3. 303 is not collected and 310 belongs to
    // another section, so both stay open.
    for (const auto& [id, estado] : std::vector<std::pair<int, int>>{{300, 3}, {301, 3}, {302, 3}, {303, 1}, {310, 1}}) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(cab.Eof());
        EXPECT_EQ(cab.Valor("idddjjcab").toInt(), id);
        EXPECT_EQ(cab.Valor("IDEstado").toInt(), estado);
        cab.MoveNext();
    }

    // La segunda corrida no encuentra declaraciones abiertas que pagar.
    ASSERT_EQ(correr(), 0);
    // The seeded payment 41 plus 42 and 43 from the first run.
    EXPECT_EQ(cuenta(QStringLiteral("DDJJPago")), 3);
    EXPECT_EQ(cuenta(QStringLiteral("liqCan")), 1);
}

TEST_P(TrabajoTribexap, SinSueldosCobradosLaTablaDeTrabajoQuedaYLaTablaDePagosVaciaEmpiezaEnUno) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Id (IdCentral, IdSueldos, IdTribexa) VALUES (10, 500, 7000)"));
    ctacte(10, 66000010, 0, QDate(2023, 5, 10), "100", 1);    // sueldo sin cobrar
    ctacte(10, 81000001, 1, QDate(2023, 6, 1), "75.25", 300);
    ctacte(10, 81000002, 1, QDate(2023, 6, 1), "10", 301);
    // Here the liqCan row (5, 6) must survive: with no collected salary the job leaves the table
    // as it was, unlike in the previous test.
    enDeclaraciones({QStringLiteral("INSERT INTO liqCan (id, liq) VALUES (5, 6)"),
                     QStringLiteral("INSERT INTO Liquidacion (IDLiquidacion, idAfiliado) VALUES (900, 7000)"),
                     renglon("(900, 1, 100, 1)"),
                     declaracion("(300, 7000, '2023-05', 1)"),
                     declaracion("(301, 7000, '2023-05', 1)")});
    ASSERT_EQ(correr(), 0);

    Recordset lc = declaraciones(QStringLiteral("SELECT id, liq FROM liqCan"));
    ASSERT_EQ(lc.RecordCount(), 1);
    EXPECT_EQ(lc.Valor("id").toInt(), 5);
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT * FROM LiqudacionDetalle WHERE IDEstadoComprobante = 1")).RecordCount(), 1);

    Recordset pagos = declaraciones(QStringLiteral("SELECT IDDDJJPago, IDDDJJCab, Importe FROM DDJJPago ORDER BY 1"));
    ASSERT_EQ(pagos.RecordCount(), 2);
    // With no earlier payment there is no highest id to continue from, so the numbers are 1 and 2.
    EXPECT_EQ(pagos.Valor("IDDDJJPago").toInt(), 1);
    EXPECT_EQ(pagos.Fields("Importe").toImporte(), Importe::DesdeTexto(QStringLiteral("75.25")));
    pagos.MoveNext();
    EXPECT_EQ(pagos.Valor("IDDDJJPago").toInt(), 2);
}

TEST_P(TrabajoTribexap, UnaFallaTerminaElTrabajoYDejaLoYaGrabado) {
    escenario();
    // Without this table the job fails when it reaches the payments, after the earlier steps have
    // been saved.
    enDeclaraciones({QStringLiteral("DROP TABLE DDJJPago")});
    try {
        correr();
        // FAIL returns from the test without throwing, so the catch below does not see it. An
        // exception of another type also escapes the catch and fails the test.
        FAIL() << "el trabajo debía fallar";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.contains(QStringLiteral("Actualizador.MarcarCancelaciones"))) << e.Source.toStdString();
    }
    // Lo de los sueldos y la tabla de trabajo de declaraciones ya se había grabado.
    EXPECT_EQ(cuenta(QStringLiteral("liqCan")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("ddjjcanc")), 3);
    // 300, 301, 303 and 310 are still open: no declaration is left marked as paid without its
    // payment.
    EXPECT_EQ(declaraciones(QStringLiteral("SELECT * FROM DDJJCab WHERE IDEstado = 1")).RecordCount(), 4);
}

// TEST_P cases run only once instantiated; this line gives them their engines, which is why SetUp
// asks esPostgres().
ERP_INSTANCIAR_MOTORES(TrabajoTribexap);

} // namespace
