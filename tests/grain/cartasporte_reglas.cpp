// Las reglas de la tabla de cartas de porte: el número en sus dos formas, los grupos de clases de los
// archivos oficiales, el número que lista la búsqueda (anuladas y reemplazos) y la cuenta de retiros.
#include "EntornoPrueba.h"
#include "core/sesion/Opciones.h"
#include "grain/basCartasPorte.h"

namespace {

using namespace basCartasPorte;

// Checks the consignment-note rules as plain functions, with no database: tables of inputs and
// expected text run through the number formats, the class groups, the search number and the
// withdrawals account. The last two depend on options held in shared state, so their tests clear
// the options on entry and on exit; otherwise the result would depend on which test ran before.
TEST(ReglasCartasPorte, ElNumeroEnSusDosFormas) {
    const struct {
        QVariant prefijo, nro;
        const char* texto;
        const char* doce;
    } casos[] = {
        {1, 345, "0001-00000345", "000100000345"},
        {12, 99999999, "0012-99999999", "001299999999"},
        {QVariant(), QVariant(), "0000-00000000", "000000000000"},
    };
    // Null prefix and number count as zero and still give the full 4 + 8 digit padding.
    for (const auto& c : casos) {
        EXPECT_EQ(NumeroTexto(c.prefijo, c.nro), QLatin1String(c.texto));
        EXPECT_EQ(Numero12(c.prefijo, c.nro), QLatin1String(c.doce));
    }
}

TEST(ReglasCartasPorte, LasClasesPorGrupoYLasCartasPropiamenteDichas) {
    const struct {
        int tipo;
        const char* grupo;
        bool carta;
    } casos[] = {{1, "01", true},  {6, "01", true},   {7, "02", false},  {50, "02", false},
                 {89, "02", false}, {90, "03", false}, {91, "03", false}, {999, "03", false}};
    // The rows sit on the edges of the ranges: 6 is the last class of group 01, 89 the last of
    // group 02.
    for (const auto& c : casos) {
        EXPECT_EQ(GrupoTipo(c.tipo), QLatin1String(c.grupo)) << c.tipo;
        EXPECT_EQ(EsCartaPorte(c.tipo), c.carta) << c.tipo;
    }
}

TEST(ReglasCartasPorte, ElNumeroDeLaBusquedaDiceAnuladaYLaCartaReemplazada) {
    Opciones::Limpiar();
    const struct {
        bool reemplazo;
        QVariant remitente, prefijoR, nroR;
        const char* texto;
    } casos[] = {
        {false, 5, QVariant(), QVariant(), "345"},
        {false, CuentaAnulados, QVariant(), QVariant(), "345Anulado"},
        {false, 5, 1, 77, "345"},   // sin la opción el reemplazo no se muestra
        {true, 5, 1, 77, "345-Reemp.1-77"},
        {true, 5, QVariant(), 0, "345"},
        {true, CuentaAnulados, 2, 80, "345Anulado-Reemp.2-80"},
        {true, QVariant(), QVariant(), 9, "345-Reemp.0-9"},
    };
    for (const auto& c : casos) {
        // Each row sets the option both ways, so no row inherits the state left by the previous
        // one.
        if (c.reemplazo) Opciones::Activar(QStringLiteral("InstCartaPorteReemplazo"));
        else Opciones::Apagar(QStringLiteral("InstCartaPorteReemplazo"));
        EXPECT_EQ(NumeroMostrado(345, c.remitente, c.prefijoR, c.nroR), QLatin1String(c.texto));
    }
    // Without a number the text is empty, even though the sender is present.
    EXPECT_TRUE(NumeroMostrado(QVariant(), 5, QVariant(), QVariant()).isEmpty());
    Opciones::Limpiar();
}

TEST(ReglasCartasPorte, LaCuentaDeRetirosDependeDeLaInstalacion) {
    Opciones::Limpiar();
    EXPECT_EQ(CuentaRetiros(), 99996);
    Opciones::Activar(QStringLiteral("InstCuentaRetiros"));
    EXPECT_EQ(CuentaRetiros(), 99998);
    Opciones::Limpiar();
}

} // namespace
