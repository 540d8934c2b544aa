// Importes en diezmilésimos y el cargador del esquema.
#include "EntornoPrueba.h"
#include "core/datos/Esquema.h"
#include "core/base/Importe.h"
#include "core/base/Formato.h"
#include <cmath>
#include <functional>
#include <limits>
#include <QSqlDatabase>
#include <QSqlQuery>

// Checks the fixed-point amounts kept in ten-thousandths and the loader that turns schema scripts
// into statements for each engine. The amount tests run tables of cases through reading, rounding,
// arithmetic and overflow, and mostly compare four-decimal text so that no leftover digit stays
// hidden. The schema tests follow a script along its path: it is split into steps, a step into
// statements, and each statement is translated for SQLite or PostgreSQL. The last suites need a
// database and are run once per engine through ERP_INSTANCIAR_MOTORES.
TEST(ImporteTest, LecturaRedondeoYFormato) {
    struct Caso { const char* texto; const char* dos; const char* formato; };
    // Both the point and the comma work as decimal separator, and empty text is a valid zero.
    // Rounding may carry through the whole number: 99999999999.9999 to two decimals becomes
    // 100000000000.00.
    const Caso casos[] = {
        {"1234.5", "1234.50", "1,234.50"},
        {"-0,005", "-0.01", "-0.01"},      // mitad lejos de cero
        {"0.0049", "0.00", "0.00"},
        {"1234567.125", "1234567.13", "1,234,567.13"},
        {"", "0.00", "0.00"},
        {"99999999999.9999", "100000000000.00", "100,000,000,000.00"},
    };
    for (const auto& c : casos) {
        // Starts as false so that the check below passes only if the reading sets it.
        bool ok = false;
        const Importe i = Importe::DesdeTexto(QString::fromLatin1(c.texto), &ok);
        EXPECT_TRUE(ok) << c.texto;
        EXPECT_EQ(i.Texto(2), QString::fromLatin1(c.dos)) << c.texto;
        EXPECT_EQ(i.Formato(), QString::fromLatin1(c.formato)) << c.texto;
    }
    // Las quince cifras enteras del rango se leen exactas, con sus ceros a la izquierda o sin ellos;
    // más allá del máximo no hay importe.
    const struct { const char* texto; bool ok; const char* cuatro; } extremos[] = {
        {"922337203685477.5807", true, "922337203685477.5807"},
        {"-922337203685477.5807", true, "-922337203685477.5807"},
        {"922337203685477", true, "922337203685477.0000"},
        {"-922337203685440,01", true, "-922337203685440.0100"},
        {"000000123456789012345.67", true, "123456789012345.6700"},
        {"922337203685477.5808", false, "0.0000"},
        {"922337203685478", false, "0.0000"},
        {"9223372036854775807", false, "0.0000"},
    };
    for (const auto& c : extremos) {
        // Starts as the opposite of what is expected, so a call that left the flag untouched would
        // fail in both directions.
        bool ok = !c.ok;
        const Importe i = Importe::DesdeTexto(QString::fromLatin1(c.texto), &ok);
        EXPECT_EQ(ok, c.ok) << c.texto;
        EXPECT_EQ(i.Texto(4), QString::fromLatin1(c.cuatro)) << c.texto;
    }
    // No son un importe: letras, y cifras que no son '0' a '9' (arábigo-índicas, de ancho completo,
    // mezcladas), que antes se leían como 0 en la parte entera.
    for (const char* texto : {"12a", "١٢٣", "١٢٣,45", "１２３", "12٣", "1.٥", "٣e2"}) {
        // A rejected text must both clear the flag and give zero, not the value of the digits read
        // before the bad character: 12 followed by a foreign digit is not 12.
        bool ok = true;
        const Importe i = Importe::DesdeTexto(QString::fromUtf8(texto), &ok);
        EXPECT_FALSE(ok) << texto;
        EXPECT_EQ(i, Importe()) << texto;
    }
    // 0.1 + 0.2 en double no es 0.3; en importes sí.
    EXPECT_EQ(Importe::DesdeDouble(0.1) + Importe::DesdeDouble(0.2), Importe::DesdeTexto(QStringLiteral("0.3")));
    // Both factors are held in ten-thousandths, so the raw product, 1000000 × 2100, has to be
    // divided by 10000 once to give 210000, that is 21.00.
    EXPECT_EQ((Importe::DesdeTexto(QStringLiteral("100")) * Importe::DesdeTexto(QStringLiteral("0.21"))).Texto(2),
              QStringLiteral("21.00"));
    // The quotient operator keeps four decimals, so 10 / 3 stops at 3.3333.
    EXPECT_EQ((Importe(10) / Importe(3)).Texto(4), QStringLiteral("3.3333"));
    EXPECT_THROW(Importe(1) / Importe(0), ErrorErp);
    // The amount converts to double from inside a QVariant, which lets generic code that receives
    // a variant read it as a number.
    EXPECT_EQ(QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("2.5"))).toDouble(), 2.5);
}

TEST(ImporteTest, CentavosParLlevaLasMitadesAlCentavoPar) {
    // valor, al centavo par, al centavo lejos de cero
    struct Caso { const char* valor; const char* par; const char* lejos; };
    // A half is judged in cents: 0.025 is 2.5 cents and goes to 2 by the even rule but to 3 away
    // from zero, while 2.675 is 267.5 cents and goes to 268 either way. 0.0051 is past the half,
    // so it goes up under both rules. -0.005 to the even cent is a plain zero with no sign.
    const Caso casos[] = {
        {"0.005", "0.00", "0.01"},   {"0.015", "0.02", "0.02"},   {"0.025", "0.02", "0.03"},
        {"2.675", "2.68", "2.68"},   {"2.665", "2.66", "2.67"},   {"0.0051", "0.01", "0.01"},
        {"0.0049", "0.00", "0.00"},  {"-0.005", "0.00", "-0.01"}, {"-0.015", "-0.02", "-0.02"},
        {"-2.665", "-2.66", "-2.67"}, {"1234567.125", "1234567.12", "1234567.13"}, {"7.1", "7.10", "7.10"},
    };
    for (const auto& c : casos) {
        const Importe i = Importe::DesdeTexto(QString::fromLatin1(c.valor));
        // Compared with four decimals so that a result not really cut to whole cents would be
        // noticed.
        EXPECT_EQ(i.CentavosPar().Texto(4), Importe::DesdeTexto(QString::fromLatin1(c.par)).Texto(4)) << c.valor;
        EXPECT_EQ(i.Centavos().Texto(4), Importe::DesdeTexto(QString::fromLatin1(c.lejos)).Texto(4)) << c.valor;
    }
}

namespace {
// Un importe de la tabla de casos (los extremos del rango se leen exactos).
Importe ImporteDeCaso(const char* texto) { return Importe::DesdeTexto(QLatin1String(texto)); }
} // namespace

// La regla de las mitades como elección: lejos de cero (la de siempre, por omisión) o al par, en el
// redondeo, el cociente y la proporción; lo que no es una mitad justa da lo mismo con las dos.
TEST(ImporteTest, LasMitadesLejosDeCeroOAlPar) {
    using M = Importe::Mitades;
    struct Caso { const char* valor; int decimales; const char *lejos, *par; };
    // The half is measured at the requested decimal: 0.105 is a tie at two decimals (10.5 cents)
    // but not at one (1.05 tenths), so there both rules give 0.1. With no decimals, 0.5 goes to 1
    // or to 0, and 1.5 goes to 2 under both rules because 2 is the even neighbour.
    const Caso redondeos[] = {
        {"0.105", 2, "0.1100", "0.1000"},   {"2.205", 2, "2.2100", "2.2000"},   {"-2.205", 2, "-2.2100", "-2.2000"},
        {"2.215", 2, "2.2200", "2.2200"},   {"0.5", 0, "1.0000", "0.0000"},     {"1.5", 0, "2.0000", "2.0000"},
        {"-2.5", 0, "-3.0000", "-2.0000"},  {"0.125", 2, "0.1300", "0.1200"},   {"0.105", 1, "0.1000", "0.1000"},
        {"0.25", 1, "0.3000", "0.2000"},    {"1.2346", 4, "1.2346", "1.2346"},  {"0.1051", 2, "0.1100", "0.1100"},
    };
    for (const Caso& c : redondeos) {
        const Importe i = ImporteDeCaso(c.valor);
        // The call without a rule and the one naming LejosDeCero must agree, which pins the
        // default that existing callers rely on.
        EXPECT_EQ(i.Redondear(c.decimales).Texto(4), QLatin1String(c.lejos)) << c.valor;
        EXPECT_EQ(i.Redondear(c.decimales, M::LejosDeCero).Texto(4), QLatin1String(c.lejos)) << c.valor;
        EXPECT_EQ(i.Redondear(c.decimales, M::AlPar).Texto(4), QLatin1String(c.par)) << c.valor;
    }
    // Cocientes: 1000.50 / 100 = 10.005; 1 / 8 = 0.125; 0.0001 / 2 a cuatro decimales; 38 / 1.21 no es mitad.
    struct Cociente { const char *a, *b; int decimales; const char *lejos, *par; };
    // Ties are decided on the exact quotient: 0.0003 / 2 is 1.5 ten-thousandths and gives 0.0002
    // under both rules, while 0.0001 / 2 is half of one and gives 0.0001 or 0.0000.
    const Cociente cocientes[] = {
        {"1000.50", "100", 2, "10.0100", "10.0000"}, {"1", "8", 2, "0.1300", "0.1200"},  {"-1", "8", 2, "-0.1300", "-0.1200"},
        {"0.0001", "2", 4, "0.0001", "0.0000"},      {"0.0003", "2", 4, "0.0002", "0.0002"}, {"38", "1.21", 2, "31.4000", "31.4000"},
    };
    for (const Cociente& c : cocientes) {
        const Importe a = ImporteDeCaso(c.a), b = ImporteDeCaso(c.b);
        EXPECT_EQ(a.Dividir(b, c.decimales).Texto(4), QLatin1String(c.lejos)) << c.a << " / " << c.b;
        EXPECT_EQ(a.Dividir(b, c.decimales, M::AlPar).Texto(4), QLatin1String(c.par)) << c.a << " / " << c.b;
    }
    // Proporciones: 1.03 × 60 / 40 = 1.545; 10.50 × 21 / 100 = 2.205; 1.00 × 0.105 / 1 = 0.105.
    struct Prop { const char *a, *b, *c; const char *lejos, *par; };
    // 4.71 × 10.5 / 100 is 0.49455, below the half cent, so both rules give 0.49. Rounding it
    // first to 0.4946 and then to cents would give the same here, but cases such as 1.545 separate
    // the two rules: 1.55 or 1.54.
    const Prop proporciones[] = {
        {"1.03", "60", "40", "1.5500", "1.5400"}, {"10.50", "21", "100", "2.2100", "2.2000"}, {"1.00", "0.105", "1", "0.1100", "0.1000"},
        {"-10.50", "21", "100", "-2.2100", "-2.2000"}, {"4.71", "10.5", "100", "0.4900", "0.4900"},
    };
    for (const Prop& c : proporciones) {
        // The third operand is called d because c is already the case being run.
        const Importe a = ImporteDeCaso(c.a), b = ImporteDeCaso(c.b), d = ImporteDeCaso(c.c);
        EXPECT_EQ(Importe::Proporcion(a, b, d, 2).Texto(4), QLatin1String(c.lejos)) << c.a << " × " << c.b << " / " << c.c;
        EXPECT_EQ(Importe::Proporcion(a, b, d, 2, M::AlPar).Texto(4), QLatin1String(c.par)) << c.a << " × " << c.b << " / " << c.c;
    }
}

TEST(ImporteTest, DividirRedondeaUnaSolaVezElCocienteExacto) {
    // dividendo, divisor, decimales, resultado; los casos x.xx495... son los que el cociente a cuatro
    // decimales seguido de Centavos() subía un centavo.
    struct Caso { const char *a, *b; int decimales; const char* r; };
    // Here 0.49 / 1.21 is 0.40495..., which must go straight to 0.40; passing through 0.4050 would
    // make it 0.41. Decimals are clamped, so 100.4 / 1.21 = 82.97520... gives 82.9752 when 9 are
    // asked for and 83 when -1 are. A tiny dividend over the maximum gives zero, not an error.
    const Caso casos[] = {
        // x.xx495... baja, x.xx505... sube, con cualquier signo.
        {"38", "1.21", 2, "31.4000"},   {"-38", "1.21", 2, "-31.4000"}, {"38", "-1.21", 2, "-31.4000"},
        {"-38", "-1.21", 2, "31.4000"}, {"0.49", "1.21", 2, "0.4000"},  {"0.4", "1.27", 2, "0.3100"},
        {"1", "1.105", 2, "0.9000"},    {"0.87", "1.27", 2, "0.6900"},  {"1.21", "1.105", 2, "1.1000"},
        {"-0.87", "1.27", 2, "-0.6900"}, {"7.49", "1.21", 2, "6.1900"},
        // Mitades exactas: lejos de cero.
        {"1", "8", 2, "0.1300"},        {"-1", "8", 2, "-0.1300"},      {"0.005", "1", 2, "0.0100"},
        {"-0.005", "1", 2, "-0.0100"},  {"6", "12", 0, "1.0000"},       {"-6", "12", 0, "-1.0000"},
        {"1", "16", 3, "0.0630"},
        // Otros decimales; los pedidos fuera de 0 a 4 se toman como 0 o 4.
        {"5.9999", "12", 0, "0.0000"},  {"10", "3", 4, "3.3333"},       {"2", "3", 4, "0.6667"},
        {"0", "7", 2, "0.0000"},        {"100.4", "1.21", 9, "82.9752"}, {"100.4", "1.21", -1, "83.0000"},
        // Cerca del rango.
        {"922337203685477.5807", "1", 4, "922337203685477.5807"},
        {"922337203685477.5807", "2", 2, "461168601842738.7900"},
        {"-922337203685477.5807", "1", 2, "-922337203685477.5800"},
        {"0.0001", "922337203685477.5807", 4, "0.0000"},
    };
    for (const Caso& c : casos) {
        const Importe a = ImporteDeCaso(c.a), b = ImporteDeCaso(c.b);
        EXPECT_EQ(a.Dividir(b, c.decimales).Texto(4), QLatin1String(c.r)) << c.a << " / " << c.b << " a " << c.decimales;
    }
    // La cuenta de antes, para ver la diferencia: 38 / 1.21 = 31.404958... pasaba por 31.4050.
    EXPECT_EQ((Importe(38) / Importe::DesdeTexto("1.21")).Centavos().Texto(2), "31.41");
    // Por cero, como el cociente de siempre; fuera del rango de un importe, un error y no un número dado vuelta.
    for (int decimales : {0, 2, 4}) {
        // A plain try is used instead of EXPECT_THROW because the error number matters as well as
        // the type. The three decimal settings show that the zero divisor is caught whatever the
        // rounding.
        try {
            (void)Importe(1).Dividir(Importe(), decimales);
            ADD_FAILURE() << "dividir por cero no falló";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, 11);
        }
    }
    const Importe maximo = Importe::Maximo();
    // Three ways out of range: dividing by 0.5 doubles the maximum; dividing by 1 with no decimals
    // leaves the quotient in range, but rounding lifts it to 922337203685478; and -0.9999 enlarges
    // it slightly on the negative side. The range therefore has to be checked after rounding, not
    // just on the quotient.
    for (const auto& [divisor, decimales] : {std::pair{"0.5", 2}, std::pair{"1", 0}, std::pair{"-0.9999", 4}}) {
        try {
            (void)maximo.Dividir(Importe::DesdeTexto(QLatin1String(divisor)), decimales);
            ADD_FAILURE() << "no falló con " << divisor;
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, 6) << divisor;
        }
    }
}

TEST(ImporteTest, ProporcionMultiplicaYDivideSinRedondearElProducto) {
    // a × b / c, decimales, resultado.
    struct Caso { const char *a, *b, *c; int decimales; const char* r; };
    // The product keeps all its digits until the division: 0.99 × 0.5 / 100 is 0.00495 and gives
    // 0.00, whereas rounding to 0.0050 first would give 0.01. The maximum times itself over itself
    // returns the maximum, so the intermediate product must be wider than 64 bits even when the
    // result fits.
    const Caso casos[] = {
        {"38", "100", "121", 2, "31.4000"},          {"0.99", "0.5", "100", 2, "0.0000"},     // 0.00495: antes 0.01
        {"4.71", "10.5", "100", 2, "0.4900"},        {"4.72", "10.5", "100", 2, "0.5000"},     // 0.49455 y 0.4956
        {"1000", "3", "3000", 2, "1.0000"},          {"1234.56", "2.3333", "3000", 2, "0.9600"},
        {"-1000", "3", "7", 2, "-428.5700"},         {"1000", "-3", "7", 2, "-428.5700"},
        {"10.50", "21", "100", 2, "2.2100"},         {"-10.50", "21", "100", 2, "-2.2100"},     // mitad exacta: lejos de cero
        {"922337203685477.5807", "922337203685477.5807", "922337203685477.5807", 4, "922337203685477.5807"},
        {"922337203685477.5807", "-1", "1", 4, "-922337203685477.5807"},
    };
    for (const Caso& c : casos) {
        const Importe r = Importe::Proporcion(ImporteDeCaso(c.a), ImporteDeCaso(c.b), ImporteDeCaso(c.c), c.decimales);
        EXPECT_EQ(r.Texto(4), QLatin1String(c.r)) << c.a << " × " << c.b << " / " << c.c;
    }
    // A zero divisor throws, and so does a result beyond the range: with a divisor of 1, twice the
    // maximum has nowhere to fit.
    EXPECT_THROW(Importe::Proporcion(Importe(1), Importe(1), Importe(), 2), ErrorErp);
    EXPECT_THROW(Importe::Proporcion(Importe::Maximo(), Importe(2), Importe(1), 4), ErrorErp);
}

// Una cifra que un importe no puede tener se rechaza con el mensaje del programa: ninguna conversión
// ni cuenta la da vuelta en otro importe (antes 922337203685478.12345 daba -922,337,203,685,477.58 y
// 99999999999999999999 daba 0.00).
TEST(ImporteTest, UnaCifraQueNoCabeSeRechazaYNuncaSeVuelveOtra) {
    const QString mayor = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, "
                                         "en más o en menos");
    // The message is a subject followed by a fixed text, so the table below stores just the
    // subject of each case.
    EXPECT_EQ(Importe::DemasiadoGrande(QStringLiteral("El importe")), QStringLiteral("El importe") + mayor);
    const Importe maximo = Importe::Maximo(), diezmilesimo = Importe::DesdeDiezmilesimos(1);
    // Each case wraps its calculation in a function so that it runs inside the try of the loop;
    // evaluated while the table is built, the first error would end the test. The subject tells
    // which kind of operation failed: sums and subtractions name themselves, and NumeroInicial
    // quotes the number it read, without the text after it.
    const struct {
        const char* cuenta;
        std::function<Importe()> hacer;
        const char* sujeto;
    } desbordes[] = {
        {"DesdeDouble(1e20)", [] { return Importe::DesdeDouble(1e20); }, "El importe"},
        {"DesdeDouble(-1e20)", [] { return Importe::DesdeDouble(-1e20); }, "El importe"},
        {"DesdeDouble(inf)", [] { return Importe::DesdeDouble(std::numeric_limits<double>::infinity()); }, "El importe"},
        {"DesdeDouble(922337203685477.7)", [] { return Importe::DesdeDouble(922337203685477.7); }, "El importe"},
        {"Importe(922337203685478)", [] { return Importe(922337203685478LL); }, "El importe"},
        {"Importe(-922337203685478)", [] { return Importe(-922337203685478LL); }, "El importe"},
        {"Desde(2^63 sin signo)", [] { return Importe::Desde(QVariant(qulonglong(1) << 63)); }, "El importe"},
        {"Desde(entero de 64 bits)", [] { return Importe::Desde(QVariant(qlonglong(99999999999999999))); }, "El importe"},
        {"Desde(\"99999999999999999999\")", [] { return Importe::Desde(QVariant(QStringLiteral("99999999999999999999"))); }, "El importe"},
        {"Desde(\"-1e20\")", [] { return Importe::Desde(QVariant(QStringLiteral("-1e20"))); }, "El importe"},
        {"DesdeDiezmilesimos128(2^63)", [] { return Importe::DesdeDiezmilesimos128(__int128(1) << 63); }, "El importe"},
        {"máximo + 0.0001", [&] { return maximo + diezmilesimo; }, "La suma"},
        {"-máximo - 0.0001", [&] { return -maximo - diezmilesimo; }, "La resta"},
        {"máximo += máximo", [&] { Importe i = maximo; return i += maximo; }, "La suma"},
        {"máximo × 2", [&] { return maximo * Importe(2); }, "El importe"},
        {"máximo × entero 2", [&] { return maximo * int64_t(2); }, "El importe"},
        {"máximo / 0.5", [&] { return maximo / Importe::DesdeTexto(QStringLiteral("0.5")); }, "El importe"},
        {"máximo sin decimales", [&] { return maximo.Redondear(0); }, "El importe"},
        {"NumeroInicial(\"123456789012345678901234567890.12345\")",
         [] { return Formato::NumeroInicial(QStringLiteral("123456789012345678901234567890.12345")); },
         "El número \"123456789012345678901234567890.12345\""},
        {"NumeroInicial(\"922337203685478.12345 pesos\")", [] { return Formato::NumeroInicial(QStringLiteral("922337203685478.12345 pesos")); },
         "El número \"922337203685478.12345\""},
        {"NumeroInicial(\"99999999999999999999\")", [] { return Formato::NumeroInicial(QStringLiteral("99999999999999999999")); },
         "El número \"99999999999999999999\""},
    };
    for (const auto& d : desbordes) {
        try {
            // The result is kept so that, if nothing is thrown, the failure can show which wrong
            // amount came out.
            const Importe i = d.hacer();
            ADD_FAILURE() << d.cuenta << " dio " << i.Texto(4).toStdString();
        } catch (const ErrorErp& e) {
            // Every case must give the same error number and the full message, since the user sees
            // the text and callers can tell the error by its number.
            EXPECT_EQ(e.Number, Importe::ErrorFueraDeRango) << d.cuenta;
            EXPECT_EQ(e.Description, QString::fromUtf8(d.sujeto) + mayor) << d.cuenta;
        }
    }
    // Lo que cabe, hasta el borde, sigue igual; un texto que no es un número sigue siendo 0.
    const struct {
        // The counterpart of the table above: values at or near the limit must pass unchanged.
        // Taking 0.0001 from the maximum and adding it back touches the limit without crossing it,
        // and negating the maximum works because the range is symmetric. NaN and text that is not
        // a number give zero, unlike infinity, which is rejected.
        const char* cuenta;
        std::function<Importe()> hacer;
        const char* cuatro;
    } bordes[] = {
        {"DesdeDouble(9e14)", [] { return Importe::DesdeDouble(9e14); }, "900000000000000.0000"},
        {"DesdeDouble(NaN)", [] { return Importe::DesdeDouble(std::nan("")); }, "0.0000"},
        {"Importe(-922337203685477)", [] { return Importe(-922337203685477LL); }, "-922337203685477.0000"},
        {"Desde(\"abc\")", [] { return Importe::Desde(QVariant(QStringLiteral("abc"))); }, "0.0000"},
        {"Desde(entero sin signo)", [] { return Importe::Desde(QVariant(qulonglong(922337203685477))); }, "922337203685477.0000"},
        {"máximo - 0.0001 + 0.0001", [&] { return maximo - diezmilesimo + diezmilesimo; }, "922337203685477.5807"},
        {"-máximo", [&] { return -maximo; }, "-922337203685477.5807"},
        {"máximo a centavos", [&] { return maximo.Centavos(); }, "922337203685477.5800"},
        {"NumeroInicial(\"922337203685477.58 pesos\")", [] { return Formato::NumeroInicial(QStringLiteral("922337203685477.58 pesos")); },
         "922337203685477.5800"},
        // Más de cuatro decimales se redondean exactos (por double, 1.00005 daba 1.0000).
        {"NumeroInicial(\"1.00005kg\")", [] { return Formato::NumeroInicial(QStringLiteral("1.00005kg")); }, "1.0001"},
    };
    for (const auto& b : bordes) EXPECT_EQ(b.hacer().Texto(4), QLatin1String(b.cuatro)) << b.cuenta;
    // Mostrarlo no falla aunque redondeado no quepa.
    EXPECT_EQ(maximo.Texto(0), QStringLiteral("922337203685478"));
    // Formatting builds text and not another amount, so it may show 922337203685478, one that
    // Redondear(0) refuses to return in the table of overflows.
    EXPECT_EQ(Formato::Numero(-maximo, 0), QStringLiteral("-922,337,203,685,478"));
    // Leer dice por qué un texto no es un importe.
    using L = Importe::Lectura;
    // Size and form are told apart: 1e400 is a well-formed number, so it is out of range even
    // though a double could not hold it, while the word inf is not a number at all. Empty text
    // reads well, as zero.
    const struct { const char* texto; L lectura; } lecturas[] = {
        {"123456789012345678901234567890.12345", L::FueraDeRango}, {"922337203685478.12345", L::FueraDeRango},
        {"99999999999999999999", L::FueraDeRango}, {"-1e20", L::FueraDeRango}, {"1e400", L::FueraDeRango},
        {"abc", L::NoEsNumero}, {"inf", L::NoEsNumero},
        {"١٢٣", L::NoEsNumero}, {"１２３", L::NoEsNumero}, {"922337203685477.58", L::Bien}, {"", L::Bien},
    };
    for (const auto& l : lecturas) {
        // Starts at 7 so that the check below proves a failed reading resets the output to zero
        // instead of leaving the earlier value.
        Importe valor = Importe(7);
        EXPECT_EQ(Importe::Leer(QString::fromUtf8(l.texto), valor), l.lectura) << l.texto;
        if (l.lectura != L::Bien) EXPECT_EQ(valor, Importe()) << l.texto;
    }
    // Lets a caller ask beforehand whether NumeroInicial would fail. The trailing unit does not
    // count, and text with no leading number fits because there is nothing to overflow.
    EXPECT_FALSE(Formato::NumeroInicialCabe(QStringLiteral("99999999999999999999 kg")));
    EXPECT_TRUE(Formato::NumeroInicialCabe(QStringLiteral("kg")));
}

TEST(EsquemaTest, PasosSentenciasYPalabrasPorMotor) {
    // A line of the form "-- paso N clase" opens a step that runs until the next such line, and
    // the comment before the first one belongs to no step. The marks in braces are left for
    // Traducir to replace.
    const auto pasos = Esquema::LeerPasos(QStringLiteral("10_prueba.sql"), QStringLiteral(
        "-- tablas de prueba\n"
        "-- paso 1 empresa\n"
        "CREATE TABLE A (Id {IDENTIDAD}, F {FECHA}, L {LOGICO});\n"
        "-- un comentario\n"
        "CREATE INDEX ix_A ON A (F);\n"
        "@datos A a.csv\n"
        "-- paso 2 sistema\n"
        "CREATE TABLE B (X INTEGER);\n"));
    // Must stop here on a wrong count, because the lines below index both steps.
    ASSERT_EQ(pasos.size(), 2);
    EXPECT_EQ(pasos[0].numero, 1);
    EXPECT_EQ(pasos[0].clase, QStringLiteral("empresa"));
    EXPECT_EQ(pasos[1].clase, QStringLiteral("sistema"));
    const QStringList s = Esquema::Sentencias(pasos[0].texto);
    // Two CREATE statements and the @datos order: the comment between them is dropped, and the
    // order ends with its line, needing no semicolon.
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[2], QStringLiteral("@datos A a.csv"));
    // The second argument picks the engine: true gives the PostgreSQL identity clause and false
    // the SQLite one, from the same {IDENTIDAD} mark.
    EXPECT_TRUE(Esquema::Traducir(s[0], true).contains(QStringLiteral("GENERATED BY DEFAULT AS IDENTITY")));
    EXPECT_TRUE(Esquema::Traducir(s[0], false).contains(QStringLiteral("AUTOINCREMENT")));
}

// El cuerpo de un disparador de SQLite (hasta la línea "END;") y el de una función entre $$ son una
// sola sentencia aunque tengan ';' adentro; una línea con @ adentro de un cuerpo no es una orden.
TEST(EsquemaTest, CuerposDeDisparadoresYFuncionesSonUnaSentencia) {
    // The CASE line also finishes in "END;", yet the body goes on. Just a line consisting of END;
    // may close the trigger, otherwise it would be cut one line early.
    const QString disparador = QStringLiteral(
        "CREATE TRIGGER t AFTER INSERT ON A\nBEGIN\n  UPDATE B SET X = X + 1;\n  UPDATE B SET Y = CASE WHEN 1 = 1 THEN 0 END;\nEND");
    // Between the $$ marks neither the semicolons nor the line starting with @ may split the text,
    // and the whole body has to come out unchanged.
    const QString funcion = QStringLiteral(
        "CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $$\nBEGIN\n  UPDATE B SET X = 1;\n@no es orden\n  RETURN NULL;\nEND\n$$");
    // This trigger has no BEGIN body, so it must end at its own semicolon; waiting for an END;
    // line would swallow the statements after it.
    const QString disparadorPg = QStringLiteral("CREATE TRIGGER t AFTER INSERT ON A\n  FOR EACH STATEMENT EXECUTE FUNCTION f()");
    // The semicolons are added here and not in the pieces, so each piece can be compared directly
    // with the statement returned, which comes without its terminator.
    const QStringList s = Esquema::Sentencias(QStringLiteral("@motor sqlite\n-- comentario\n") + disparador +
                                              QStringLiteral(";\n@motor postgres\n") + funcion + QStringLiteral(";\n") +
                                              disparadorPg + QStringLiteral(";\n@motor todos\nDELETE FROM B;\n"));
    // The @motor lines come out as entries of their own, in their original place. The splitter
    // does not filter by engine: statements for both are in the list, and their order relative to
    // those lines is what tells them apart.
    EXPECT_EQ(s, QStringList({"@motor sqlite", disparador, "@motor postgres", funcion, disparadorPg, "@motor todos", "DELETE FROM B"}));
}

class EsquemaBase : public PruebaConBase {};

TEST_P(EsquemaBase, UnPasoSeAplicaUnaSolaVezYSoloASuClase) {
    using namespace basConexiones;
    const QString texto = QStringLiteral(
        "-- paso 1 empresa\nCREATE TABLE Prueba99 (Id {IDENTIDAD}, Nombre VARCHAR(20));\n"
        "INSERT INTO Prueba99 (Nombre) VALUES ('uno');\n"
        "-- paso 2 sistema\nCREATE TABLE Otra99 (X INTEGER);\n");
    // The second pass has to skip the step already recorded; running it again would try to create
    // the same table and insert a second row.
    for (int vez = 0; vez < 2; ++vez) AplicarPasosDePrueba(QStringLiteral("99_prueba.sql"), texto);
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM Prueba99")).Fields(0).toInt(), 1);
    // One record for the file, though it has two steps and was applied twice: the step of class
    // sistema is not recorded in this database because it was not applied to it.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM EsquemaPasos WHERE Archivo = '99_prueba.sql'")).Fields(0).toInt(), 1);
    // Querying the table is the proof that step 2 was left out: it must fail because Otra99 does
    // not exist.
    EXPECT_ANY_THROW(GetRs(QStringLiteral("SELECT * FROM Otra99")));
}

ERP_INSTANCIAR_MOTORES(EsquemaBase);

// Los importes van y vuelven exactos por un Recordset en los dos motores, también los de doce
// cifras enteras con cuatro decimales y el diezmilésimo negativo.
class ImportesExactos : public PruebaConBase {};

TEST_P(ImportesExactos, IdaYVueltaPorUnRecordset) {
    using namespace basConexiones;
    EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaExactos (Id INTEGER PRIMARY KEY, Valor NUMERIC(18,4))"));
    // Sixteen significant digits and the smallest amount of either sign, the cases where a lost
    // digit or sign would show first.
    QStringList valores = {"123456789012.3456", "-0.0001", "0.0001"};
    // Dieciocho cifras no caben en un double: PostgreSQL las guarda y las devuelve exactas.
    if (esPostgres()) valores << "-99999999999999.9999";
    {
        Transaccion t;
        // The condition is false for each row, so this brings the columns and no data: an empty
        // editable recordset to which rows are added.
        Recordset rs = GetRs(QStringLiteral("SELECT Id, Valor FROM PruebaExactos WHERE 1 = 0"), {}, true);
        for (int i = 0; i < valores.size(); ++i) {
            rs.AddNew();
            // Numbered from 1 in list order, so that ORDER BY Id returns the values in the
            // sequence the loop below expects.
            rs.Fields("Id") = i + 1;
            rs.Fields("Valor") = QVariant::fromValue(Importe::DesdeTexto(valores[i]));
        }
        // The added rows are written together here, and the commit has to follow within the block,
        // before the transaction object is destroyed.
        rs.UpdateBatch();
        t.Commit();
    }
    // A fresh query, so the values compared come from the database and not from the recordset that
    // wrote them.
    Recordset rs = GetRs(QStringLiteral("SELECT Valor FROM PruebaExactos ORDER BY Id"));
    for (const QString& v : valores) {
        // Stops if a row is missing, before reading a field past the end.
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields("Valor").toImporte().Texto(4), v);
        rs.MoveNext();
    }
    // Un valor ligado y la suma en la base también quedan exactos.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT Valor FROM PruebaExactos WHERE Valor = ?"),
                    {QVariant::fromValue(Importe::DesdeTexto("123456789012.3456"))})
                  .Fields(0).toImporte().Texto(4),
              "123456789012.3456");
    // Restricted to the first two rows so the total is the same in both engines: 123456789012.3456
    // - 0.0001 = 123456789012.3455. The extra PostgreSQL value has Id 4 and stays out.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT SUM(Valor) FROM PruebaExactos WHERE Id <= 2")).Fields(0).toImporte().Texto(4),
              "123456789012.3455");
}

ERP_INSTANCIAR_MOTORES(ImportesExactos);
