// Las sumas de SQL (SUM, AVG y, en SQLite, TOTAL) dan la cifra exacta en los dos motores, en
// cualquier consulta: agrupada, en una subconsulta, en una vista o en una ventana. SQLite sumaba los
// importes en double y se corría en los centavos; ahora suma cada importe por sus cifras. Las sumas
// de enteros siguen enteras, Null y el conjunto vacío dan lo que dan en el motor, y una suma que un
// importe no puede tener (o que SQLite no puede devolver exacta) se rechaza con el mensaje.
#include "EntornoPrueba.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include <QRandomGenerator>
#include <cmath>

namespace {

using namespace basConexiones;

class SumasExactas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaSumas (Id INTEGER PRIMARY KEY, Grupo INTEGER, Debe NUMERIC(18,2), "
                                       "Haber NUMERIC(18,2), Cantidad INTEGER)"));
    }
    /// Los renglones de un grupo: debe y haber (texto; nullptr es Null), y la cantidad.
    struct Renglon {
        const char* debe;
        const char* haber;
        int cantidad;
    };
    void Grabar(int grupo, const std::vector<Renglon>& renglones) {
        for (const Renglon& r : renglones) {
            const auto importe = [](const char* t) { return t ? QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))) : QVariant(); };
            EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSumas (Id, Grupo, Debe, Haber, Cantidad) VALUES (?, ?, ?, ?, ?)"),
                     {++id_, grupo, importe(r.debe), importe(r.haber), r.cantidad});
        }
    }
    /// Un importe leído como lo lee el programa, con cuatro decimales (Null: "<nulo>").
    static QString Cifra(const QVariant& v) { return v.isNull() ? QStringLiteral("<nulo>") : Importe::Desde(v).Texto(4); }
    static QString Consulta(const QString& sql, const QVariantList& valores = {}) { return Cifra(GetRs(sql, valores).Valor(0)); }
    qint64 id_ = 0;
};

// Cada grupo suma mal en double (en el orden en que se grabó) y bien por sus cifras.
TEST_P(SumasExactas, CadaSumaDaLaCifraExactaYLaMismaEnLosDosMotores) {
    // 1: uno grande y 200 centavos detrás (en double cada centavo sumaba 0.0078125).
    Grabar(1, {{"40000000000000.00", "0", 1}});
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSumas (Id, Grupo, Debe, Haber, Cantidad) WITH RECURSIVE v (i) AS (SELECT 1 UNION ALL "
                            "SELECT i + 1 FROM v WHERE i < 200) SELECT 1000 + i, 1, CAST(? AS NUMERIC(18, 2)), 0, 2 FROM v"),
             {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("0.01")))});
    // 2: grandes y chicos juntos, con negativos que se cancelan.
    Grabar(2, {{"30000000000000.05", "0", 3},
               {"0.07", "0", 4},
               {"-29999999999999.99", "0", -5},
               {"12345678901.23", "0", 6},
               {"-12345678901.22", "0", 7}});
    // 3: debe y haber en el mismo renglón (la resta del renglón en double no es la de las cifras).
    Grabar(3, {{"0.30", "0.10", 1}, {"1000000000.30", "0.10", 1}, {"0.70", "0.10", 1}, {"10000000000.01", "0.02", 1}});
    // 4: nada más que Null; 5: enteros de pesos (SQLite los guarda como enteros).
    Grabar(4, {{nullptr, nullptr, 0}});
    Grabar(5, {{"100", "25", 1}, {"250", "0", 1}});
    const struct {
        int grupo;
        const char *debe, *haber, *saldo, *promedio;
        qint64 cantidad;
    } casos[] = {
        {1, "40000000000002.0000", "0.0000", "40000000000002.0000", "199004975124.3881", 401},
        {2, "0.1400", "0.0000", "0.1400", "0.0280", 15},
        {3, "11000000001.3100", "0.3200", "11000000000.9900", "2750000000.3275", 4},
        {4, "<nulo>", "<nulo>", "<nulo>", "<nulo>", 0},
        {5, "350.0000", "25.0000", "325.0000", "175.0000", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        const QString de = QStringLiteral(" FROM PruebaSumas WHERE Grupo = ?");
        EXPECT_EQ(Consulta(QStringLiteral("SELECT SUM(Debe)") + de, {c.grupo}), QLatin1String(c.debe));
        EXPECT_EQ(Consulta(QStringLiteral("SELECT SUM(Haber)") + de, {c.grupo}), QLatin1String(c.haber));
        EXPECT_EQ(Consulta(QStringLiteral("SELECT SUM(Debe - Haber)") + de, {c.grupo}), QLatin1String(c.saldo));
        EXPECT_EQ(Consulta(QStringLiteral("SELECT AVG(Debe)") + de, {c.grupo}), QLatin1String(c.promedio));
        // Una suma de enteros sigue siendo un entero.
        const QVariant cantidad = GetRs(QStringLiteral("SELECT SUM(Cantidad)") + de, {c.grupo}).Valor(0);
        EXPECT_TRUE(cantidad.metaType().id() == QMetaType::LongLong || cantidad.metaType().id() == QMetaType::ULongLong)
            << cantidad.metaType().name();
        EXPECT_EQ(cantidad.toLongLong(), c.cantidad);
        // En una subconsulta y en una ventana, la misma cifra.
        EXPECT_EQ(Consulta(QStringLiteral("SELECT MAX(s) FROM (SELECT Grupo, SUM(Debe - Haber) AS s FROM PruebaSumas GROUP BY Grupo) x "
                                          "WHERE Grupo = ?"),
                           {c.grupo}),
                  QLatin1String(c.saldo));
        EXPECT_EQ(Consulta(QStringLiteral("SELECT s FROM (SELECT Id, SUM(Debe - Haber) OVER (ORDER BY Id) AS s FROM PruebaSumas WHERE "
                                          "Grupo = ?) x ORDER BY Id DESC"),
                           {c.grupo}),
                  QLatin1String(c.saldo));
    }
    EjecutarDirecto(QStringLiteral("CREATE VIEW VistaSumas AS SELECT Grupo, SUM(Debe) AS Debe FROM PruebaSumas GROUP BY Grupo"));
    EXPECT_EQ(Consulta(QStringLiteral("SELECT Debe FROM VistaSumas WHERE Grupo = 1")), "40000000000002.0000");
    // Un grupo sin renglones.
    EXPECT_EQ(Consulta(QStringLiteral("SELECT SUM(Debe) FROM PruebaSumas WHERE Grupo = 99")), "<nulo>");
    EXPECT_EQ(Consulta(QStringLiteral("SELECT AVG(Debe) FROM PruebaSumas WHERE Grupo = 99")), "<nulo>");
    if (!esPostgres()) {
        // TOTAL (solo SQLite): siempre un número, 0 sin renglones.
        EXPECT_EQ(Consulta(QStringLiteral("SELECT TOTAL(Debe) FROM PruebaSumas WHERE Grupo = 99")), "0.0000");
        EXPECT_EQ(Consulta(QStringLiteral("SELECT TOTAL(Debe) FROM PruebaSumas WHERE Grupo = 1")), "40000000000002.0000");
        EXPECT_EQ(Consulta(QStringLiteral("SELECT TOTAL(Cantidad) FROM PruebaSumas WHERE Grupo = 2")), "15.0000");
        EXPECT_EQ(Consulta(QStringLiteral("SELECT TOTAL(Debe) FROM PruebaSumas WHERE Grupo = 4")), "0.0000");
    }
}

// Al azar: importes con centavos de todos los tamaños que SQLite guarda exactos, en más y en menos, por
// grupos, cada renglón al debe o al haber; cada suma (y la de debe menos haber del renglón) es la
// exacta, calculada aparte en un importe.
TEST_P(SumasExactas, AlAzarCadaSumaEsLaExacta) {
    QRandomGenerator azar(20261226);
    constexpr int Grupos = 20, PorGrupo = 100;
    std::vector<Importe> debe(Grupos), saldo(Grupos);
    for (int desde = 0; desde < Grupos * PorGrupo; desde += 250) {
        QStringList filas;
        QVariantList v;
        for (int n = desde; n < desde + 250; ++n) {
            const int grupo = n % Grupos;
            // De 0.01 a 99,999,999,999.99 (a veces a 10^13), con su signo.
            const qint64 tope = azar.bounded(10) == 0 ? Q_INT64_C(1000000000000000) : qint64(std::pow(10.0, 1 + azar.bounded(13)));
            const auto cifra = [&] {
                const Importe i = Importe::DesdeDiezmilesimos(qint64(azar.bounded(quint64(tope))) * 100);
                return azar.bounded(3) == 0 ? -i : i;
            };
            const bool alDebe = azar.bounded(2) == 0;
            const Importe d = alDebe ? cifra() : Importe(), h = alDebe ? Importe() : cifra();
            debe[size_t(grupo)] += d;
            saldo[size_t(grupo)] += d - h;
            filas << QStringLiteral("(?, ?, ?, ?, 0)");
            v << ++id_ << grupo << QVariant::fromValue(d) << QVariant::fromValue(h);
        }
        EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSumas (Id, Grupo, Debe, Haber, Cantidad) VALUES ") + filas.join(QLatin1Char(',')), v);
    }
    Recordset r = GetRs(QStringLiteral("SELECT Grupo, SUM(Debe) AS D, SUM(Debe - Haber) AS S FROM PruebaSumas GROUP BY Grupo ORDER BY Grupo"));
    ASSERT_EQ(r.RecordCount(), Grupos);
    for (int g = 0; g < Grupos; ++g, r.MoveNext()) {
        SCOPED_TRACE(g);
        EXPECT_EQ(Cifra(r.Valor(QStringLiteral("D"))), debe[size_t(g)].Texto(4));
        EXPECT_EQ(Cifra(r.Valor(QStringLiteral("S"))), saldo[size_t(g)].Texto(4));
    }
}

// Lo que un importe no puede tener se rechaza, en cada motor con su mensaje, y nunca se vuelve otra
// cifra. SQLite además no da una suma que ningún double devuelve con sus centavos.
TEST_P(SumasExactas, UnaSumaQueNoCabeSeRechazaConElMensaje) {
    // Cada uno cabe en un importe; la suma del grupo 1 no. La del 2 cabe, pero SQLite no la puede
    // devolver en un double con sus centavos.
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSumas (Id, Grupo, Debe, Haber, Cantidad) VALUES (1, 1, 500000000000000.5, 0, 0), "
                                   "(2, 1, 500000000000000.5, 0, 0), (3, 2, 40000000000000.01, 0, 0), (4, 2, 40000000000000, 0, 0)"));
    QString descripcion;
    // En PostgreSQL el servidor suma exacto y el importe leído es el que no cabe.
    EXPECT_EQ(NumeroDeError([] { GetRs(QStringLiteral("SELECT SUM(Debe) FROM PruebaSumas WHERE Grupo = 1")); }, nullptr, &descripcion),
              Importe::ErrorFueraDeRango);
    if (esPostgres()) {
        EXPECT_EQ(Consulta(QStringLiteral("SELECT SUM(Debe) FROM PruebaSumas WHERE Grupo = 2")), "80000000000000.0100");
        return;
    }
    EXPECT_EQ(descripcion, "La suma es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, en más o en menos");
    EXPECT_EQ(NumeroDeError([] { GetRs(QStringLiteral("SELECT SUM(Debe) FROM PruebaSumas WHERE Grupo = 2")); }, nullptr, &descripcion),
              Err::Desborde);
    EXPECT_EQ(descripcion, "La suma 80,000,000,000,000.01 no se puede dar exacta en una base SQLite: da exactas las sumas de hasta "
                           "70,368,744,177,663.99 con centavos y de hasta 549,755,813,887.9999 con cuatro decimales, en más o en menos "
                           "(una base PostgreSQL da todas las que admite el programa)");
    // Los enteros suman como enteros: uno de más de 64 bits es el error del motor, y TOTAL da su double.
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSumas (Id, Grupo, Cantidad) VALUES (7, 4, 9223372036854775807), (8, 4, 1)"));
    EXPECT_NE(NumeroDeError([] { GetRs(QStringLiteral("SELECT SUM(Cantidad) FROM PruebaSumas WHERE Grupo = 4")); }), 0);
    EXPECT_EQ(GetRs(QStringLiteral("SELECT TOTAL(Cantidad) FROM PruebaSumas WHERE Grupo = 4")).Valor(0).toDouble(), 9223372036854775808.0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(SumasExactas);
