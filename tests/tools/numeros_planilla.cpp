// El número del principio de una celda de una planilla de importación frente a uno que ningún importe
// puede tener: con sus treinta cifras y su exponente, el producto en 128 bits se salía de su rango y
// daba otro número. Uno que no cabe no es un número para la planilla; los que caben se leen exactos.
#include "tools/PlanillaImportacion.h"
#include <gtest/gtest.h>

TEST(LecturaPlanilla, UnNumeroQueNoCabeEnUnImporteNoSeLeeComoOtro) {
    for (const char* texto : {"9223377532233775368223377536854775477.7", "999999999999999999999999999999e8", "123456789012345678901234567890e5",
                              "1" "00000000000000000000000000000000000000"}) {
        const auto n = PlanillaImportacion::NumeroInicial(QString::fromLatin1(texto));
        EXPECT_FALSE(n.has_value()) << texto << " se leyó como " << (n ? n->Texto(4).toStdString() : std::string());
    }
    // Treinta cifras que sí caben con su exponente, y el mayor que la planilla lee.
    EXPECT_EQ(PlanillaImportacion::NumeroInicial(QStringLiteral("000000000000000000000000000012e3"))->Texto(4), QStringLiteral("12000.0000"));
    EXPECT_EQ(PlanillaImportacion::NumeroInicial(QStringLiteral("461168601842738.7903"))->Texto(4), QStringLiteral("461168601842738.7903"));
}
