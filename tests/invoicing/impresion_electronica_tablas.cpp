// Las tablas del impreso de los comprobantes autorizados, sin base: el dígito verificador, el código
// del fisco por tipo y letra, el texto del código de barras y el plan de copias.
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "invoicing/basImpresionElectronica.h"
#include <gtest/gtest.h>

using namespace basImpresionElectronica;

namespace {

TEST(ImpresionElectronicaTablas, ElDigitoVerificadorEsElModulo10DelFisco) {
    // The second of each pair is the whole text with its digit appended. The digits at odd
    // positions from the left weigh 3 and the others 1, and the digit completes the sum to a
    // multiple of 10: "12345" gives (1+3+5)*3 + 2+4 = 33, so 7. "55" gives 20, where the digit is
    // 0 and not 10. An empty text sums 0 and becomes "0".
    const std::vector<std::pair<QString, QString>> casos{{"12345", "123457"}, {"55", "550"}, {"0", "00"}, {"", "0"}, {"19", "198"}};
    for (const auto& [texto, esperado] : casos) {
        // DigitoVerificador extends the string it receives, so each case works on a copy and both
        // the result and the argument are checked.
        QString t = texto;
        EXPECT_EQ(DigitoVerificador(t), esperado) << texto.toStdString();
        EXPECT_EQ(t, esperado) << "el texto queda extendido";
    }
    // A character that is not a digit throws, and the caller's text must come out of the failure
    // as it went in, with no partial digit.
    QString conLetra = QStringLiteral("12A4");
    EXPECT_THROW(DigitoVerificador(conLetra), ErrorErp);
    EXPECT_EQ(conLetra, "12A4");
}

TEST(ImpresionElectronicaTablas, ElCodigoDelFiscoPorTipoYLetra) {
    // The order of the fields is tipo, a, c, b, and the rows below are filled by position: the
    // third value of a row belongs to letter C and the last one to B.
    struct Caso {
        const char *tipo, *a, *c, *b;
    };
    const Caso casos[] = {{"FC", "01", "11", "06"},    {"NC", "03", "13", "08"},    {"ND", "02", "12", "07"},
                          {"CR", "201", "211", "206"}, {"CC", "203", "213", "208"}, {"CD", "202", "212", "207"}};
    for (const Caso& k : casos) {
        EXPECT_EQ(CodigoAfip(k.tipo, "A"), k.a) << k.tipo;
        EXPECT_EQ(CodigoAfip(k.tipo, "C"), k.c) << k.tipo;
        EXPECT_EQ(CodigoAfip(k.tipo, "B"), k.b) << k.tipo;
        // The type is accepted in lower case, and the letter "e" falls to the same code as B.
        EXPECT_EQ(CodigoAfip(QString::fromLatin1(k.tipo).toLower(), "e"), k.b) << k.tipo;
    }
    // A type outside the table gives an empty code instead of an error; TextoCodigoBarras writes
    // such an empty code as "00".
    for (const char* otro : {"PR", "RS", "LP", ""}) EXPECT_EQ(CodigoAfip(otro, "A"), "") << otro;
    EXPECT_EQ(CodigoExportacion("FC"), "19");
    EXPECT_EQ(CodigoExportacion("NC"), "21");
    EXPECT_EQ(CodigoExportacion("ND"), "20");
    EXPECT_EQ(CodigoExportacion("PR"), "");
}

TEST(ImpresionElectronicaTablas, ElCodigoDeBarrasTieneLosCamposDelFiscoYSuDigito) {
    // FC B: CUIT en 11 cifras, "06", el punto en 4, el código de 14 y el vencimiento de 8: 40 cifras.
    const QString fc = TextoCodigoBarras("30-11111111-1", "06", 5, "74123456789012", "20261221");
    ASSERT_EQ(fc.size(), 40);
    EXPECT_TRUE(fc.startsWith("30111111111" "06" "0005" "74123456789012" "20261221"));
    // Recomputing the digit over the first 39 must rebuild the full text, which ties the last
    // digit to DigitoVerificador without writing it here.
    QString sinDigito = fc.left(39);
    EXPECT_EQ(DigitoVerificador(sinDigito), fc);
    // Un tipo MiPyME: una cifra más.
    EXPECT_EQ(TextoCodigoBarras("30-11111111-1", "201", 5, "74123456789012", "20261221").size(), 41);
    // Sin código, "00"; un CUIT corto se completa con ceros.
    EXPECT_TRUE(TextoCodigoBarras("3011", "", 1, "12345", "20260101").startsWith("00000003011" "00" "0001"));
    // Un código de autorización de 4 caracteres o menos, o algo que no es cifra: vacío.
    for (const char* cae : {"", "1234", "12 4"}) EXPECT_EQ(TextoCodigoBarras("30-11111111-1", "01", 1, cae, "20260101"), "") << cae;
    // The length is right here and only the final X is wrong. The result is an empty text, while
    // DigitoVerificador alone would throw on a letter.
    EXPECT_EQ(TextoCodigoBarras("30-11111111-1", "01", 1, "7412345678901X", "20260101"), "");
}

// Un plan escrito a mano: "diseño campo leyenda v|p [correo] [?]".
QStringList Texto(const Plan& plan) {
    QStringList r;
    // The first 12 characters of campo are cut off, leaving its number. An entry with design 591,
    // not for viewing and with a question reads "591 591 DUPLICADO p ?"; the wording of the
    // question is not compared.
    for (const Impreso& i : plan)
        r << QString::number(i.diseno) + QLatin1Char(' ') + i.campo.mid(12) + QLatin1Char(' ') + i.leyenda + (i.vista ? " v" : " p") +
                 (i.correo ? " correo" : "") + (i.pregunta.isEmpty() ? "" : " ?");
    return r;
}

class ImpresionElectronicaPlan : public ::testing::Test {
protected:
    // Options activated by a test are shared state; without this clearing they would change the
    // plans of the tests that run after it.
    void TearDown() override { Opciones::Limpiar(); }
    // Inside the fixture, Plan names this helper and hides the plan type that Texto takes. The
    // braces fill the request by position, so the order of the six values matters.
    static QStringList Plan(bool vista, int copias, int formato, const char* opcion13 = "", const char* diseno = "", qint64 usuario = 1) {
        return Texto(PlanElectronica({vista, copias, formato, QString::fromLatin1(opcion13), QString::fromLatin1(diseno), usuario}));
    }
};

TEST_F(ImpresionElectronicaPlan, SinOpcionDeDisenoLasCopiasSalenDelFormatoYDeLaOpcionDelUsuario) {
    const QStringList tres{"591 591 *ORIGINAL* p", "591 591 DUPLICADO p", "591 591 TRIPLICADO p"};
    EXPECT_EQ(Plan(false, 3, 0), tres);
    // Zero or five copies fall back to a single original, while four are honoured.
    EXPECT_EQ(Plan(false, 0, 0), QStringList{"591 591 *ORIGINAL* p"});
    EXPECT_EQ(Plan(false, 5, 0), QStringList{"591 591 *ORIGINAL* p"});
    EXPECT_EQ(Plan(false, 4, 0).size(), 4);
    EXPECT_EQ(Plan(false, 2, 222), QStringList{"591 591 DUPLICADO p"});
    // Format 2 prints the original on 966 and the duplicate on 591. The outer parentheses keep the
    // commas of the list from splitting the macro's arguments.
    EXPECT_EQ(Plan(false, 2, 2), (QStringList{"966 966 *ORIGINAL* p", "591 591 DUPLICADO p"}));
    EXPECT_EQ(Plan(false, 2, 1), (QStringList{"966 966 ORIGINAL p", "966 966 DUPLICADO p"}));
    EXPECT_EQ(Plan(true, 3, 1, "T"), (QStringList{"966 966 ORIGINAL v correo", "966 966 DUPLICADO p", "966 966 TRIPLICADO p"}));
    EXPECT_EQ(Plan(true, 1, 0, "P"), (QStringList{"591 591 ORIGINAL v correo", "591 591 DUPLICADO p ?"}));
    // When viewing, the option's letter sets the number of entries: one copy is requested, yet "C"
    // gives four and "P" above gives two.
    EXPECT_EQ(Plan(true, 1, 0, "C").size(), 4);
    EXPECT_EQ(Plan(true, 1, 3, "N"), QStringList{"591 591 *ORIGINAL* v correo"});
    // Format 22 leaves the plan empty even with "T", so a first entry cannot be taken for granted.
    EXPECT_TRUE(Plan(true, 1, 22, "T").isEmpty());
}

TEST_F(ImpresionElectronicaPlan, CadaOpcionDeDisenoTieneSuFilaYLosPuestosSonValoresDeLaOpcion) {
    struct Caso {
        const char* opcion;
        qint64 usuario;
        bool vista;
        QStringList plan;
    };
    const std::vector<Caso> casos{
        {"FacturaElectronica463", 1, true, {"463 591 ORIGINAL v", "463 591 DUPLICADO p ?"}},
        {"FacturaElectronica463", 4, true, {"591 591 ORIGINAL v", "591 591 DUPLICADO p ?"}},
        {"FacturaElectronica461Leyenda", 1, true, {"461 591 ORIGINAL v", "461 591 DUPLICADO p ?"}},
        {"FacturaElectronica462", 1, true, {"462 591 ORIGINAL v", "462 591 DUPLICADO p ?"}},
        {"FacturaElectronicaSinImpresion", 1, true, {}},
        {"FacturaElectronica591", 1, false, {"591 591 ORIGINAL v", "591 591 DUPLICADO p ?"}},
        {"FacturaElectronica491", 1, true, {"491 591 ORIGINAL v", "491 591 DUPLICADO p ?"}},
        {"FacturaElectronicaPorPuesto", 30, true, {"491 591 ORIGINAL v", "591 591 DUPLICADO p ?"}},
        {"FacturaElectronicaPorPuesto", 24, true, {"461 591 ORIGINAL p", "461 591 DUPLICADO p"}},
        {"FacturaElectronicaPorPuesto", 27, true, {"462 591 ORIGINAL v", "462 591 DUPLICADO p ?"}},
        {"FacturaElectronicaPorPuesto", 1, true, {"591 591 ORIGINAL v", "591 591 DUPLICADO p ?"}},
        {"FacturaPagare", 52, false, {"966 966 ORIGINAL p"}},
        {"FacturaPagare", 53, true, {"966 966 ORIGINAL v"}},
        {"FacturaPagare", 49, true, {"463 591 ORIGINAL v", "463 591 DUPLICADO p ?"}},
        {"FacturaPagare", 1, true, {"591 591 ORIGINAL v", "591 591 DUPLICADO p ?"}},
        {"FacturaElectronica461", 1, true, {"461 591 ORIGINAL v", "461 591 DUPLICADO p ?"}},
        {"FacturaElectronicaTriplicado", 1, false, {"591 591 ORIGINAL p", "591 591 DUPLICADO p", "591 591 TRIPLICADO p"}},
        {"FacturaElectronica461Vista", 1, false, {"461 591 ORIGINAL p", "461 591 DUPLICADO p ?"}},
    };
    // Three copies, format 1 and "C" are passed in every row, yet the expected plans follow the
    // design option. The loop must run before the Activar below, because the rows for user 30 rely
    // on the default station.
    for (const Caso& c : casos)
        EXPECT_EQ(Plan(c.vista, 3, 1, "C", c.opcion, c.usuario), c.plan) << c.opcion << " usuario " << c.usuario;
    // El puesto es un valor de la opción: otro usuario ocupa el lugar del 30.
    Opciones::Activar(QStringLiteral("FacturaElectronicaPorPuesto"), {{QStringLiteral("Usuario491"), QStringLiteral("7")}});
    EXPECT_EQ(Plan(true, 1, 0, "", "FacturaElectronicaPorPuesto", 7).value(0), "491 591 ORIGINAL v");
    EXPECT_EQ(Plan(true, 1, 0, "", "FacturaElectronicaPorPuesto", 30).value(0), "591 591 ORIGINAL v");
    // La primera opción encendida, en el orden de la tabla.
    Opciones::Activar(QStringLiteral("FacturaElectronica462"));
    // FacturaElectronicaPorPuesto is still active from above and was activated first, but 462
    // wins.
    EXPECT_EQ(OpcionDisenoElectronica(), "FacturaElectronica462");
}

TEST_F(ImpresionElectronicaPlan, LosPlanesDelDolarYDeLaExportacion) {
    EXPECT_EQ(Texto(PlanDolar(QString(), 1, 5)), (QStringList{"591 591 ORIGINAL v", "591 591 DUPLICADO p ?"}));
    EXPECT_EQ(Texto(PlanDolar("FacturaDolarCuatroCopias", 1, 5)),
              (QStringList{"591 591 ORIGINAL p", "591 591 DUPLICADO p", "591 591 TRIPLICADO p", "591 591 CUADRUPLICADO p"}));
    EXPECT_TRUE(PlanDolar("FacturaElectronicaSinImpresion", 1, 5).empty());
    // User 30 gets 491 again because the station changed in the previous test was cleared by
    // TearDown.
    EXPECT_EQ(PlanDolar("FacturaElectronicaPorPuesto", 30, 5).front().diseno, 491);
    EXPECT_EQ(PlanDolar("FacturaElectronica463", 4, 5).front().diseno, 591);
    // FacturaDolar461: sin puesto ni punto de venta en la opción, para todos; con ellos, solo los suyos.
    EXPECT_EQ(PlanDolar("FacturaDolar461", 1, 5).front().diseno, 461);
    // From here both values must match: user 8 at point of sale 3 gets 461, but user 8 at 5 or
    // user 9 at 3 gets 591. The check for everyone has to come before this activation.
    Opciones::Activar(QStringLiteral("FacturaDolar461"), {{QStringLiteral("Usuario"), QStringLiteral("8")}, {QStringLiteral("PuntoVenta"), QStringLiteral("3")}});
    EXPECT_EQ(PlanDolar("FacturaDolar461", 8, 3).front().diseno, 461);
    EXPECT_EQ(PlanDolar("FacturaDolar461", 8, 5).front().diseno, 591);
    EXPECT_EQ(PlanDolar("FacturaDolar461", 9, 3).front().diseno, 591);

    // Language 2 uses 464 with Spanish legends; 0 and 1 share design 4630, whose field number is
    // 463, so the two numbers can differ. Only the duplicate asks before printing.
    EXPECT_EQ(Texto(PlanExportacion(2)), (QStringList{"464 464 ORIGINAL v", "464 464 DUPLICADO p ?", "464 464 TRIPLICADO p"}));
    for (int idioma : {0, 1})
        EXPECT_EQ(Texto(PlanExportacion(idioma)),
                  (QStringList{"4630 463 ORIGINAL v", "4630 463 DUPLICATE COPY p ?", "4630 463 TRIPLICATE COPY p"}));
}

} // namespace
