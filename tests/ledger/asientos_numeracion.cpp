// Número de asiento: sección y secuencia que vuelve a empezar después de cada cierre de balance,
// la partición del ejercicio de InstNumeracionPorEjercicio y dos programas numerando a la vez.
#include "asientos_prueba.h"
#include "ProcesoHijo.h"
#include "core/datos/basNumeracion.h"
#include "core/sesion/Opciones.h"
#include <set>

using namespace basConexiones;

namespace {

// One row of the table test. The expected number is the whole stored number, section times 1000000
// plus the sequence, so the first entry of section 12 is 12000001.
struct CasoNumeracion {
    const char* nombre;
    std::vector<std::pair<qint64, QDateTime>> existentes;   // renglones escritos antes
    const char* seccion;
    QDateTime fecha;                                        // del asiento nuevo
    bool porEjercicio;                                      // InstNumeracionPorEjercicio
    qint64 esperado;
    // Zero skips the series, which is why most cases leave this field and its date out.
    int serie = 0;                                          // más renglones: S000001..S000000+serie
    QDateTime fechaSerie = QDateTime();                     // con esta fecha
};

// Adds nothing to the fixture; the derived class gives these tests a suite name of their own.
class NumeracionAsientos : public PruebaAsientos {};

// Posts a two-line entry for each case through the ordinary accounting path, then checks both the
// number handed back and the rows really stored under it.
TEST_P(NumeracionAsientos, ElNumeroSigueALaSeccionDespuesDelCierre) {
    // Cierre al 31/12/2023; el ejercicio partido en el 01/07/2024 para la opción.
    const std::vector<CasoNumeracion> casos = {
        {"sigue al mayor del ejercicio abierto", {{12000120, Dia(2023, 11, 5)}, {12000035, Dia(2024, 2, 1)}}, "12",
         Dia(2024, 3, 1), false, 12000036},
        {"primero despues del cierre", {{12000120, Dia(2023, 11, 5)}}, "12", Dia(2024, 3, 1), false, 12000001},
        {"otra seccion no cuenta", {{13000400, Dia(2024, 2, 1)}, {12000007, Dia(2024, 2, 1)}}, "12", Dia(2024, 3, 1), false,
         12000008},
        {"seccion sin ceros", {}, " 9 ", Dia(2024, 3, 1), false, 9000001},
        {"por ejercicio, antes del inicio", {{88000009, Dia(2024, 8, 1)}}, "88", Dia(2024, 6, 30), true, 88000001},
        {"por ejercicio, desde el inicio", {{88000004, Dia(2024, 6, 30)}}, "88", Dia(2024, 7, 1), true, 88000001},
        {"por ejercicio, sigue en su parte", {{88000004, Dia(2024, 6, 30)}, {88000002, Dia(2024, 7, 2)}}, "88",
         Dia(2024, 9, 1), true, 88000003},
        {"sin la opcion, una sola secuencia", {{88000004, Dia(2024, 6, 30)}, {88000002, Dia(2024, 7, 2)}}, "88",
         Dia(2024, 9, 1), false, 88000005},
        {"con la opcion, la seccion 12 no se parte", {{12000004, Dia(2024, 6, 30)}}, "12", Dia(2024, 9, 1), true, 12000005},
        // La secuencia nueva queda debajo de muchos renglones de ejercicios cerrados.
        {"debajo de muchos renglones cerrados", {{12000003, Dia(2024, 1, 5)}}, "12", Dia(2024, 3, 1), false, 12000004, 150,
         Dia(2023, 6, 1)},
        {"debajo de muchos, nada abierto", {}, "12", Dia(2024, 3, 1), false, 12000001, 150, Dia(2023, 6, 1)},
        {"por ejercicio, debajo de la otra parte", {{88000002, Dia(2024, 3, 1)}}, "88", Dia(2024, 4, 1), true, 88000003, 150,
         Dia(2024, 8, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // All cases share one database, so a row left by the previous case would raise the maximum
        // and shift the expected number.
        EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        fijarCierres({.balance = QDate(2023, 12, 31), .inicio = QDate(2024, 7, 1)});
        // Options stay active between rounds. Without this, a case that splits section 88 would
        // also split it in the later case that expects a single sequence, 88000005.
        Opciones::Limpiar();
        if (c.porEjercicio) Opciones::Activar(QStringLiteral("InstNumeracionPorEjercicio"));
        for (const auto& [nro, fecha] : c.existentes) renglonDirecto(nro, fecha, caja);
        const qint64 seccion = QString::fromLatin1(c.seccion).trimmed().toLongLong();
        // With serie 150 and section 12 this writes 12000001 to 12000150 in the closed year. A
        // plain maximum would then give 12000151, while the case with 12000003 in the open year
        // expects 12000004.
        for (int i = 1; i <= c.serie; ++i) renglonDirecto(seccion * 1000000 + i, c.fechaSerie, caja);
        // The text goes in untrimmed, so the " 9 " case shows that surrounding blanks still lead
        // to 9000001.
        Sistema().intSeccion = QString::fromLatin1(c.seccion);
        clsContabilidad conta;
        const qint64 nro =
            grabarAsientoPrueba({{caja, true, Importe(10)}, {ventas, false, Importe(10)}}, c.fecha.date(), 0, &conta);
        EXPECT_EQ(nro, c.esperado);
        // Two rows, one per line of the entry. The date is part of the condition because numbers
        // repeat across closings: in "debajo de muchos, nada abierto" the series already holds a
        // 12000001 dated 1/6/2023, and counting by number alone would give 3.
        EXPECT_EQ(renglones(QStringLiteral("NroAsiento = ? AND Fecha = ?"), {c.esperado, c.fecha}), 2);
    }
}

// A number passed by the caller is used as it stands, so an unusable section does no harm there;
// the same section must stop an entry that has to be numbered.
TEST_P(NumeracionAsientos, ConNumeroDadoNoSeLeeLaSeccion) {
    Sistema().intSeccion = QStringLiteral("no es una seccion");
    EXPECT_EQ(grabarAsientoPrueba({{caja, true, Importe(5)}, {ventas, false, Importe(5)}}, QDate(2024, 3, 1), 55000007),
              55000007);
    EXPECT_EQ(renglones(QStringLiteral("NroAsiento = 55000007")), 2);

    // Sin número, una sección que no es un número de 0 a 99 es un mensaje claro y nada se graba.
    for (const char* seccion : {"no es una seccion", "", "12000000", "-1"}) {
        SCOPED_TRACE(seccion);
        Sistema().intSeccion = QString::fromLatin1(seccion);
        QString texto;
        // The error is caught and returned as a number, with its message in texto. "12000000" is a
        // valid integer and still fails, because it is above 99, and "-1" fails at the other end.
        EXPECT_EQ(NumeroDeError([&] { grabarAsientoPrueba({{caja, true, Importe(5)}, {ventas, false, Importe(5)}}, QDate(2024, 3, 1)); },
                                nullptr, &texto),
                  Err::Negocio);
        EXPECT_TRUE(texto.contains(QStringLiteral("sección"))) << texto.toStdString();
    }
    // These are the two lines of 55000007; the four refused attempts added none.
    EXPECT_EQ(renglones(), 2);
}

// The next number is the highest one inside the range plus one. The rows 11999999 and 13000001 lie
// just outside the limits, so a range that leaked at either end would not give 12000011.
TEST_P(NumeracionAsientos, ElMayorEnRangoLeeEnLaTransaccionYNoSaleDelRango) {
    renglonDirecto(12000010, Dia(2024, 1, 10));
    renglonDirecto(13000001, Dia(2024, 1, 10));
    renglonDirecto(11999999, Dia(2024, 1, 10));
    Transaccion t;
    EXPECT_EQ(basNumeracion::SiguienteEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), 12000000, 12999999),
              12000011);
    // Lo escrito en la transacción ya cuenta para el número siguiente.
    Ejecutar(QStringLiteral("INSERT INTO Asientos (NroAsiento, Fecha) VALUES (12000011, ?)"), {Dia(2024, 1, 11)});
    EXPECT_EQ(basNumeracion::SiguienteEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), 12000000, 12999999),
              12000012);
    // An empty range counts from its lower limit, so 14000000 yields 14000001 and the limit itself
    // is not handed out.
    EXPECT_EQ(basNumeracion::SiguienteEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), 14000000, 14999999),
              14000001);
    // With a strict comparison the row dated 11/1/2024 does not count, and the result is an empty
    // optional, which callers must tell apart from a number.
    EXPECT_FALSE(basNumeracion::MayorEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), 12000000, 12999999,
                                             QStringLiteral("Fecha > ?"), {QDate(2024, 1, 11)})
                     .has_value());
    // Los nombres entran al texto SQL: solo identificadores simples.
    EXPECT_NE(NumeroDeError([] {
                  basNumeracion::SiguienteEnRango(QStringLiteral("Asientos; DROP TABLE Asientos"), QStringLiteral("NroAsiento"), 0, 9);
              }),
              0);
    t.Rollback();
}

// Dos programas graban a la vez 100 asientos cada uno en la sección 12: el candado de escritura
// de la transacción hace que ninguno lea el mismo máximo.
TEST_P(NumeracionAsientos, DosProgramasALaVezNoRepitenNiSaltean) {
    // Both children receive the same connection string and the ids of the accounts created by the
    // fixture, so they compete for the same table and the same sequence.
    const QStringList args{QStringLiteral("asientos"), bases().Cadena(), QStringLiteral("100"), QStringLiteral("12"),
                           QString::number(caja), QString::number(ventas), QStringLiteral("2024-03-01")};
    // Both processes are launched before either is waited for; waiting in between would run them
    // one after the other and nothing would compete.
    auto a = LanzarHijo(args);
    auto b = LanzarHijo(args);
    for (auto* p : {a.get(), b.get()}) {
        // The limit is 240000 ms, four minutes per process. A timeout ends the test here, since
        // the exit code means nothing while the child is running.
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    Recordset rs = GetRs(QStringLiteral("SELECT NroAsiento, COUNT(*) AS n, SUM(Debe) AS d, SUM(Haber) AS h FROM Asientos "
                                        "GROUP BY NroAsiento ORDER BY NroAsiento"));
    // Two programs times 100 entries give 200 groups. If two entries shared a number they would
    // fall into one group, leaving fewer groups and a line count of 4.
    ASSERT_EQ(rs.RecordCount(), 200);
    // The counter advances with the sorted rows, so a skipped number shows up as a mismatch from
    // that row on, up to 12000200.
    qint64 esperado = 12000001;
    for (; !rs.Eof(); rs.MoveNext(), ++esperado) {
        EXPECT_EQ(rs.Valor(0).toLongLong(), esperado);
        EXPECT_EQ(rs.Valor(1).toLongLong(), 2);
        EXPECT_EQ(Importe::Desde(rs.Valor(2)), Importe::Desde(rs.Valor(3)));
    }
}

} // namespace

// TEST_P bodies run only for the parameters their suite is instantiated with, so each new fixture
// class needs a line like this one.
ERP_INSTANCIAR_MOTORES(NumeracionAsientos);
