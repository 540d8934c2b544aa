// Importes en letras: cada moneda y cada regla de género, byte por byte (blancos incluidos).
#include "core/sesion/basGeneralNumeros.h"
#include "core/base/ErrorErp.h"
#include <gtest/gtest.h>

namespace {

// Checks the Spanish wording of amounts and numbers by comparing whole strings, blanks included.
// Each row of the amounts table is parsed into an Importe, passed with its currency word to
// BuscarNumeros and compared with the expected text. A second test covers amounts of a thousand
// million and beyond, which must raise ErrorErp instead of returning words. The last one calls
// NumeroLetras directly with an integer and a gender letter, without currency or cents. The tests
// share no state, so a new wording case is just a new table row.
struct CasoLetras {
    // Kept as text so that the decimals reach DesdeTexto exactly as written: 12.345 must come out
    // with thirty-five cents, so the half cent goes up, while 0.004 falls to nothing and gives an
    // empty text.
    const char* importe;
    const char* moneda;
    // For pesos the blank currency word still counts: 1 gives "un" plus one blank, and 1.01 has
    // two blanks before "con", one from the word and one from the joining text. Trimming or
    // collapsing blanks in these rows breaks the test.
    const char* letras;
};

// "pesos" no lleva palabra propia: su singular y su plural son un blanco.
const CasoLetras CasosLetras[] = {
    {"0", "pesos", ""},
    {"0.01", "pesos", "un centavo"},
    {"0.02", "pesos", "dos centavos"},
    {"0.50", "pesos", "cincuenta centavos"},
    {"1", "pesos", "un "},
    {"1.01", "pesos", "un  con un centavo"},
    {"2", "pesos", "dos "},
    {"16", "pesos", "dieciseis "},
    {"19", "pesos", "diecinueve "},
    {"20", "pesos", "veinte "},
    {"21", "pesos", "veintiun "},
    {"22", "pesos", "veintidos "},
    {"26", "pesos", "veintiseis "},
    {"30", "pesos", "treinta "},
    {"31", "pesos", "treinta y un "},
    {"99", "pesos", "noventa y nueve "},
    {"100", "pesos", "cien "},
    {"101", "pesos", "ciento un "},
    {"115", "pesos", "ciento quince "},
    {"200", "pesos", "doscientos "},
    {"999", "pesos", "novecientos noventa y nueve "},
    {"1000", "pesos", "mil "},
    {"1001", "pesos", "mil un "},
    {"2001", "pesos", "dos mil un "},
    {"21000", "pesos", "veintiun mil "},
    {"100000", "pesos", "cien mil "},
    {"1234.56", "pesos", "mil doscientos treinta y cuatro  con cincuenta y seis centavos"},
    {"1000000", "pesos", "un millón "},
    {"1001001", "pesos", "un millón mil un "},
    {"2000000", "pesos", "dos millones "},
    {"2500000.10", "pesos", "dos millones quinientos mil  con diez centavos"},
    {"999999999.99", "pesos",
     "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y nueve  "
     "con noventa y nueve centavos"},
    {"-5", "pesos", "cinco "},
    {"-1234.56", "pesos", "mil doscientos treinta y cuatro  con cincuenta y seis centavos"},
    // Más de dos decimales: se escribe el importe en centavos.
    {"12.345", "pesos", "doce  con treinta y cinco centavos"},
    {"0.004", "pesos", ""},
    // Libras: femenino en unidades y miles; millones y centavos siempre en masculino.
    {"1", "libra", "una libra"},
    {"21", "libra", "veintiuna libras"},
    {"201", "libra", "doscientas una libras"},
    {"200000", "libra", "doscientas mil libras"},
    {"21000", "libra", "veintiuna mil libras"},
    {"1000000", "libra", "un millón libras"},
    {"2200000", "libra", "dos millones doscientas mil libras"},
    {"301000000", "libra", "trescientos un millones libras"},
    {"0.01", "libra", "un penique"},
    {"0.21", "libra", "veintiun peniques"},
    {"1.50", "libra", "una libra con cincuenta peniques"},
    // Dólares y euros.
    {"1", "dolar", "un dólar"},
    {"1.01", "dolar", "un dólar con un centavo"},
    {"2000000", "dolar", "dos millones dólares"},
    {"0.99", "dolar", "noventa y nueve centavos"},
    {"1", "euro", "un euro"},
    {"2.02", "euro", "dos euros con dos céntimos"},
    {"0.01", "euro", "un céntimo"},
    // Pesetas: femenino; los centavos se escriben como céntimos.
    {"1", "peseta", "una peseta"},
    {"500", "peseta", "quinientas pesetas"},
    {"2.50", "peseta", "dos pesetas con cincuenta céntimos"},
    // La palabra de la moneda se compara tal cual: otra palabra no tiene textos propios.
    {"5", "Pesos", "cinco"},
    {"1.50", "yen", "un con cincuenta"},
};

TEST(LetrasImporte, CadaMonedaYGeneroByteExacto) {
    for (const auto& c : CasosLetras) {
        bool ok = false;
        const Importe i = Importe::DesdeTexto(QString::fromLatin1(c.importe), &ok);
        ASSERT_TRUE(ok) << c.importe;
        EXPECT_EQ(basGeneral::BuscarNumeros(i, QString::fromUtf8(c.moneda)), QString::fromUtf8(c.letras))
            << c.importe << " " << c.moneda;
    }
}

TEST(LetrasImporte, MilMillonesOMasEsUnErrorClaro) {
    // The limit is on the magnitude: 1000000000 is the first whole amount refused and its negative
    // is refused too; 2147483648 is one more than a signed 32-bit integer can hold.
    for (const char* texto : {"1000000000", "2147483648", "-1000000000", "5000000000.50"}) {
        const Importe i = Importe::DesdeTexto(QString::fromLatin1(texto));
        try {
            basGeneral::BuscarNumeros(i, QStringLiteral("pesos"));
            // Reached only if nothing was thrown; it records the failure without leaving the loop,
            // so the remaining amounts are still tried.
            ADD_FAILURE() << "sin error para " << texto;
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, 6);
            EXPECT_TRUE(e.Description.contains(QStringLiteral("demasiado grande"))) << e.Description.toStdString();
            EXPECT_TRUE(e.Source.endsWith(QStringLiteral(" | basGeneral.BuscarNumeros"))) << e.Source.toStdString();
        }
    }
    // The other side of the limit: the largest amount with two decimals below a thousand million
    // must still give words.
    EXPECT_FALSE(basGeneral::BuscarNumeros(Importe::DesdeTexto(QStringLiteral("999999999.99")),
                                           QStringLiteral("pesos")).isEmpty());
}

struct CasoNumero {
    qint64 numero;
    // Changes just the words that have gender: with "a", 401 gives "cuatrocientas una", while 7,
    // 20 and 100 stay "siete", "veinte" and "cien".
    const char* genero;
    const char* letras;
};

// Both ends matter: 0 must give "cero", although an amount of 0 gives no text at all in the table
// above, and 1000 and -1 must give an empty text rather than an error.
const CasoNumero CasosNumero[] = {
    {0, "o", "cero"},       {1, "o", "un"},          {1, "a", "una"},
    {7, "a", "siete"},      {15, "o", "quince"},     {16, "o", "dieciseis"},
    {17, "a", "diecisiete"}, {18, "o", "dieciocho"}, {19, "o", "diecinueve"},
    {20, "a", "veinte"},    {21, "a", "veintiuna"},  {29, "o", "veintinueve"},
    {40, "o", "cuarenta"},  {41, "a", "cuarenta y una"}, {58, "o", "cincuenta y ocho"},
    {100, "a", "cien"},     {110, "o", "ciento diez"}, {121, "a", "ciento veintiuna"},
    {200, "a", "doscientas"}, {215, "a", "doscientas quince"}, {300, "o", "trescientos"},
    {401, "a", "cuatrocientas una"}, {500, "a", "quinientas"}, {555, "o", "quinientos cincuenta y cinco"},
    {600, "o", "seiscientos"}, {700, "o", "setecientos"}, {800, "a", "ochocientas"},
    {999, "a", "novecientas noventa y nueve"},
    // Fuera de 0 a 999 no hay palabras.
    {1000, "o", ""},        {-1, "o", ""},           {123456, "o", ""},
};

TEST(LetrasImporte, NumeroLetrasDeCeroANovecientosNoventaYNueve) {
    for (const auto& c : CasosNumero)
        EXPECT_EQ(basGeneral::NumeroLetras(c.numero, QString::fromLatin1(c.genero)), QString::fromUtf8(c.letras))
            << c.numero << " " << c.genero;
}

} // namespace
