// El número del principio de una celda de una planilla de importación frente a uno que ningún importe
// puede tener: con sus treinta cifras y su exponente, el producto en 128 bits se salía de su rango y
// daba otro número. Uno que no cabe no es un número para la planilla; los que caben se leen exactos,
// también los de más de treinta cifras que pasan apenas de una mitad.
#include "tools/PlanillaImportacion.h"
#include <gtest/gtest.h>

TEST(LecturaPlanilla, UnNumeroQueNoCabeEnUnImporteNoSeLeeComoOtro) {
    for (const char* texto : {"9223377532233775368223377536854775477.7", "999999999999999999999999999999e8", "123456789012345678901234567890e5",
                              "1" "00000000000000000000000000000000000000"}) {
        Importe n;
        EXPECT_EQ(PlanillaImportacion::LeerNumeroInicial(QString::fromLatin1(texto), n), Importe::Lectura::FueraDeRango)
            << texto << " se leyó como " << n.Texto(4).toStdString();
    }
    // Treinta cifras que sí caben con su exponente, y el mayor que la planilla lee.
    EXPECT_EQ(PlanillaImportacion::NumeroInicial(QStringLiteral("000000000000000000000000000012e3"))->Texto(4), QStringLiteral("12000.0000"));
    EXPECT_EQ(PlanillaImportacion::NumeroInicial(QStringLiteral("461168601842738.7903"))->Texto(4), QStringLiteral("461168601842738.7903"));
}

TEST(LecturaPlanilla, LasCifrasDeMasQueSeSacanNoVuelvenMitadJustaLoQuePasaDeLaMitad) {
    struct Caso { const char* texto; const char* numero; };
    for (const Caso& c : {Caso{"0.0000500000000000000000000000000000006550", "0.0001"}, Caso{"0.00005", "0.0000"},
                          Caso{"0.00015", "0.0002"}, Caso{"0.000050000000000000000000000000000000", "0.0000"},
                          Caso{"922300.5870500000000000000000000000000000000000000922300", "922300.5871"}}) {
        const auto n = PlanillaImportacion::NumeroInicial(QString::fromLatin1(c.texto));
        ASSERT_TRUE(n.has_value()) << c.texto;
        EXPECT_EQ(n->Texto(4), QString::fromLatin1(c.numero)) << c.texto;
    }
}
