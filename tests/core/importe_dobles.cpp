// Las conversiones de números anchos en importes: desde un double (la forma decimal más corta),
// desde cifras decimales y desde productos de 128 bits; y la ida y vuelta de los importes por la
// base en los dos motores (SQLite guarda un NUMERIC como double).
#include "EntornoPrueba.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include <QLocale>
#include <QRandomGenerator>
#include <cmath>
#include <limits>

namespace {

const QString MayorImporte = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, "
                                            "en más o en menos");

/// El importe de un double leído por otro camino: su forma decimal más corta escrita sin
/// exponente por Qt, leída como texto exacto.
QString PorSuTextoMasCorto(double d) {
    Importe i;
    if (Importe::Leer(QString::number(d, 'f', QLocale::FloatingPointShortest), i) != Importe::Lectura::Bien) return QStringLiteral("no cabe");
    return i.Texto(4);
}

QString DesdeDouble(double d) {
    try {
        return Importe::DesdeDouble(d).Texto(4);
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Importe::ErrorFueraDeRango);
        return QStringLiteral("no cabe");
    }
}

} // namespace

// Un double se lee por su forma decimal más corta, la que lo escribió: multiplicarlo por 10.000 antes
// de redondear perdía los centavos que el double guarda (45035996273704.97 se leía .9792).
TEST(ImporteDesdeDouble, LaFormaMasCortaDaLasCifrasQueElDoubleGuarda) {
    const struct {
        double d;
        const char* cuatro;
    } casos[] = {
        {45035996273704.97, "45035996273704.9700"},   // el del aviso: 2^52 / 100 con sus centavos
        {70368744177663.99, "70368744177663.9900"},   // el mayor con centavos que vuelve siempre
        {549755813887.9999, "549755813887.9999"},     // el mayor con cuatro decimales que vuelve siempre
        {123456789012345.67, "123456789012345.6700"},
        {1.00005, "1.0001"},                          // el double queda apenas debajo: la mitad la escribió
        {-1.00005, "-1.0001"},
        {0.00005, "0.0001"},
        {2.675, "2.6750"},
        {0.1 + 0.2, "0.3000"},
        {1e-300, "0.0000"},
        {-0.0, "0.0000"},
        {9e14, "900000000000000.0000"},
        {922337203685477.5, "922337203685477.5000"},  // el mayor double que es un importe
        {922337203685477.625, "no cabe"},             // el siguiente ya no
        {-922337203685477.625, "no cabe"},
        {1e27, "no cabe"},
        {std::numeric_limits<double>::infinity(), "no cabe"},
    };
    for (const auto& c : casos) EXPECT_EQ(DesdeDouble(c.d), QLatin1String(c.cuatro)) << QString::number(c.d, 'g', 17).toStdString();
    EXPECT_EQ(DesdeDouble(std::nan("")), "0.0000");
    EXPECT_FALSE(Importe::Cabe(922337203685477.625));
    EXPECT_TRUE(Importe::Cabe(922337203685477.5));

    // Al azar, cerca y lejos de una mitad: lo mismo que leer su texto más corto (el camino rápido del
    // producto por 10.000 y el exacto de las cifras dan igual).
    QRandomGenerator azar(20250611);
    for (int i = 0; i < 20000; ++i) {
        const int cifras = 1 + int(azar.bounded(15));
        double d = double(azar.bounded(std::pow(10.0, cifras))) / std::pow(10.0, 1 + int(azar.bounded(6)));
        if (i % 3 == 0) d = std::nextafter(d, i % 2 ? INFINITY : -INFINITY);   // a un paso de una mitad o un entero
        if (i % 5 == 0) d = -d;
        ASSERT_EQ(DesdeDouble(d), PorSuTextoMasCorto(d)) << QString::number(d, 'g', 17).toStdString();
    }
}

// El double más cercano de un importe vuelve como el mismo importe hasta donde un double alcanza:
// con cuatro decimales hasta 549,755,813,887.9999 y con centavos hasta 70,368,744,177,663.99.
TEST(ImporteDesdeDouble, ElDoubleMasCercanoVuelveHastaDondeAlcanza) {
    QRandomGenerator azar(7);
    for (int i = 0; i < 20000; ++i) {
        const Importe cuatro = Importe::DesdeDiezmilesimos(int64_t(azar.bounded(qint64(5497558138879999))) * (i % 2 ? 1 : -1));
        ASSERT_TRUE(cuatro.VuelveDeDouble()) << cuatro.Texto(4).toStdString();
        ASSERT_EQ(Importe::DesdeDouble(cuatro.ToDouble()), cuatro) << cuatro.Texto(4).toStdString();
        const Importe centavos = Importe::DesdeDiezmilesimos(int64_t(azar.bounded(qint64(7036874417766399))) * 100 * (i % 2 ? 1 : -1));
        ASSERT_TRUE(centavos.VuelveDeDouble()) << centavos.Texto(4).toStdString();
        ASSERT_EQ(Importe::DesdeDouble(centavos.ToDouble()), centavos) << centavos.Texto(4).toStdString();
    }
    const struct {
        const char* importe;
        bool vuelve;
    } bordes[] = {{"549755813887.9999", true}, {"70368744177663.99", true}, {"-70368744177663.99", true},
                  {"900000000000000", true},   {"45035996273704.97", true}, {"123456789012345.67", true},
                  {"70368744177664.01", false}, {"100000000000000.01", false}, {"922337203685477.5807", false},
                  {"-922337203685477.5807", false}};
    for (const auto& b : bordes) EXPECT_EQ(Importe::DesdeTexto(QLatin1String(b.importe)).VuelveDeDouble(), b.vuelve) << b.importe;
    // Más allá de 2^53 diezmilésimos el double es el más cercano (un solo redondeo, no dos).
    EXPECT_EQ(Importe::DesdeTexto("922337203685477.5807").ToDouble(), 922337203685477.625);
    EXPECT_EQ(Importe::DesdeTexto("123456789012345.67").ToDouble(), 123456789012345.67);
}

// Desde cifras decimales de cualquier largo: un solo redondeo, que miran todas las cifras que sobran.
TEST(ImporteDesdeCifras, RedondeaUnaVezConTodasLasCifrasYRechazaLoQueNoCabe) {
    using L = Importe::Lectura;
    using M = Importe::Mitades;
    const struct {
        const char* cifras;
        int64_t exponente;
        M mitades;
        L lectura;
        const char* cuatro;
    } casos[] = {
        {"100005", -5, M::AlPar, L::Bien, "1.0000"},
        {"100015", -5, M::AlPar, L::Bien, "1.0002"},
        {"100005", -5, M::LejosDeCero, L::Bien, "1.0001"},
        // La mitad que una cifra lejana ya pasa: al par sube igual.
        {"5000000000000000000000000000000000000001", -44, M::AlPar, L::Bien, "0.0001"},
        {"5", -5, M::AlPar, L::Bien, "0.0000"},
        {"9223372036854775807", -4, M::AlPar, L::Bien, "922337203685477.5807"},
        {"92233720368547758075", -5, M::AlPar, L::FueraDeRango, "0.0000"},   // al par sube a ...5808
        {"92233720368547758065", -5, M::AlPar, L::Bien, "922337203685477.5806"},
        {"340282366920938463464", 14, M::AlPar, L::FueraDeRango, "0.0000"},
        {"1", 40, M::AlPar, L::FueraDeRango, "0.0000"},
        {"1", -40, M::AlPar, L::Bien, "0.0000"},
        {"1", std::numeric_limits<int64_t>::max() / 2, M::AlPar, L::FueraDeRango, "0.0000"},
        {"1", std::numeric_limits<int64_t>::min() / 2, M::AlPar, L::Bien, "0.0000"},
        {"0000", 999999, M::AlPar, L::Bien, "0.0000"},
        {"12a", 0, M::AlPar, L::NoEsNumero, "0.0000"},
        {"", 0, M::AlPar, L::NoEsNumero, "0.0000"},
    };
    for (const auto& c : casos) {
        Importe v = Importe(7);
        EXPECT_EQ(Importe::DesdeCifras(c.cifras, c.exponente, false, c.mitades, v), c.lectura) << c.cifras << "e" << c.exponente;
        EXPECT_EQ(v.Texto(4), QLatin1String(c.cuatro)) << c.cifras << "e" << c.exponente;
    }
    Importe v;
    ASSERT_EQ(Importe::DesdeCifras("100005", -5, true, M::LejosDeCero, v), L::Bien);
    EXPECT_EQ(v.Texto(4), "-1.0001");
}

// Un producto de 128 bits que no cabe se rechaza con el mensaje del programa, nunca se da vuelta.
TEST(ImporteProducto128, ElProductoQueSeSaleDe128BitsSeRechaza) {
    const __int128 grande = __int128(INT64_MAX) * INT64_MAX;   // cabe: menos de 2^126
    EXPECT_EQ(Importe::Producto128(grande, 1), grande);
    EXPECT_EQ(Importe::Producto128(-grande, 1), -grande);
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { Importe::Producto128(grande, 4, QStringLiteral("El interés")); }, nullptr, &descripcion),
              Importe::ErrorFueraDeRango);
    EXPECT_EQ(descripcion, "El interés" + MayorImporte);
}

// Los importes van y vuelven iguales por la base en los dos motores. SQLite guarda un NUMERIC como
// double: lo que un double no guarda con sus cifras se rechaza al grabarlo, con el mensaje, y no se
// graba nada; lo que guardó una versión anterior del programa se lee por su forma más corta.
class ImportesIdaYVuelta : public PruebaConBase {};

TEST_P(ImportesIdaYVuelta, CadaImporteVuelveIgualOSeRechazaAlGrabarlo) {
    using namespace basConexiones;
    EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaDobles (Id INTEGER PRIMARY KEY, Valor NUMERIC(19,4), Cantidad BIGINT)"));
    const struct {
        const char* importe;
        bool enSQLite;   // SQLite lo guarda exacto
    } figuras[] = {
        {"45035996273704.97", true},    {"70368744177663.99", true}, {"-70368744177663.99", true},
        {"549755813887.9999", true},    {"123456789012.3456", true}, {"-0.0001", true},
        {"900000000000000", true},      {"123456789012345.67", true}, {"70368744177664.01", false},
        {"100000000000000.01", false},
        {"922337203685477.5807", false}, {"-922337203685477.5807", false},
    };
    int id = 0;
    for (const auto& f : figuras) {
        SCOPED_TRACE(f.importe);
        const Importe i = Importe::DesdeTexto(QLatin1String(f.importe));
        const bool guarda = esPostgres() || f.enSQLite;
        ++id;
        // Con un alta antes en la misma transacción: el rechazo no deja nada.
        QString descripcion;
        const int32_t error = NumeroDeError(
            [&] {
                Transaccion t;
                Ejecutar(QStringLiteral("INSERT INTO PruebaDobles (Id, Valor) VALUES (?, 1)"), {1000 + id});
                Ejecutar(QStringLiteral("INSERT INTO PruebaDobles (Id, Valor) VALUES (?, ?)"), {id, QVariant::fromValue(i)});
                t.Commit();
            },
            nullptr, &descripcion);
        if (!guarda) {
            EXPECT_EQ(error, Err::Desborde);
            EXPECT_EQ(descripcion, QStringLiteral("El importe %1 no se puede guardar exacto en una base SQLite: guarda exactos los "
                                                  "importes de hasta 70,368,744,177,663.99 con centavos y de hasta "
                                                  "549,755,813,887.9999 con cuatro decimales, en más o en menos (una base "
                                                  "PostgreSQL guarda todos los que admite el programa)")
                                       .arg(Formato::Numero(i, i.Redondear(2) == i ? 2 : 4, true)));
            EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM PruebaDobles WHERE Id IN (?, ?)"), {id, 1000 + id}).toInt(), 0);
            // El cambio por un Recordset tampoco.
            Recordset rs = GetRs(QStringLiteral("SELECT Id, Valor FROM PruebaDobles WHERE 1 = 0"), {}, true);
            rs.AddNew();
            rs.Fields("Id") = id;
            rs.Fields("Valor") = QVariant::fromValue(i);
            EXPECT_EQ(NumeroDeError([&] {
                          Transaccion t;
                          rs.UpdateBatch();
                          t.Commit();
                      }),
                      Err::Desborde);
            EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM PruebaDobles WHERE Id = ?"), {id}).toInt(), 0);
            // Una consulta compara con él sin rechazarlo.
            EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM PruebaDobles WHERE Valor = ?"), {QVariant::fromValue(i)}).Valor(0).toInt(), 0);
            continue;
        }
        EXPECT_EQ(error, 0) << descripcion.toStdString();
        EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT Valor FROM PruebaDobles WHERE Id = ?"), {id})).Texto(4),
                  i.Texto(4));
        // Por un Recordset editable también, y la fila se vuelve a cambiar (la comparación del cambio encuentra lo grabado).
        Recordset rs = GetRs(QStringLiteral("SELECT Id, Valor, Cantidad FROM PruebaDobles WHERE Id = ?"), {id}, true);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields("Valor").toImporte(), i);
        rs.Fields("Cantidad") = 5;
        {
            Transaccion t;
            rs.UpdateBatch();
            t.Commit();
        }
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Cantidad FROM PruebaDobles WHERE Id = ?"), {id}).toLongLong(), 5);
    }
    // Un double que un entero de 64 bits no tiene no entra en una columna entera como otro número.
    Recordset rs = GetRs(QStringLiteral("SELECT Id, Cantidad FROM PruebaDobles WHERE Id = 1"), {}, true);
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { rs.Fields("Cantidad") = QVariant(1e30); }, nullptr, &descripcion), Err::Desborde);
    EXPECT_EQ(descripcion, "El número 1e+30 no cabe en el campo Cantidad");
    EXPECT_EQ(NumeroDeError([&] { rs.Fields("Cantidad") = QVariant(QStringLiteral("99999999999999999999")); }), Err::Desborde);
    rs.Fields("Cantidad") = QVariant(2.5);
    EXPECT_EQ(rs.Fields("Cantidad").Value().toLongLong(), 3);
}

// Un importe que una versión anterior guardó como double en SQLite se lee con sus centavos.
TEST_P(ImportesIdaYVuelta, LoGuardadoComoDoubleSeLeePorSuFormaMasCorta) {
    using namespace basConexiones;
    EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaDobles (Id INTEGER PRIMARY KEY, Valor NUMERIC(19,4))"));
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaDobles (Id, Valor) VALUES (1, 45035996273704.97), (2, 1234.5678), (3, -0.07)"));
    Recordset rs = GetRs(QStringLiteral("SELECT Valor FROM PruebaDobles ORDER BY Id"));
    QStringList leidos;
    for (; !rs.Eof(); rs.MoveNext()) leidos << rs.Fields("Valor").toImporte().Texto(4);
    EXPECT_EQ(leidos, (QStringList{"45035996273704.9700", "1234.5678", "-0.0700"}));
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(Valor) FROM PruebaDobles WHERE Id > 1"))).Texto(4), "1234.4978");
}

ERP_INSTANCIAR_MOTORES(ImportesIdaYVuelta);
