// Reglas del código de cuenta sin ventana ni base: segmentos de cada diseño, la cuenta hermana que
// propone "&Agregar", los nombres de los niveles y la sangría de la impresión.
#include "ledger/basPlanCuentas.h"
#include "core/sesion/Opciones.h"
#include <gtest/gtest.h>

using namespace basPlanCuentas;

namespace {

// Table-driven checks of the free functions that split, join, name and indent account codes, with
// no database behind them. Literals written as blank-separated segments become lists here, so a
// case reads like the boxes of a code, and results are joined back to text for comparison. Most
// tests pass the design as an argument and keep no state between cases. The test of the design in
// force instead goes through the session options, which are shared, so it clears them on entry and
// again on exit. The last test pins exact account lists, order included.
QStringList Partes(const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char(' ')); }

TEST(CodigosPlan, LaPropuestaDeAgregarEnCadaDiseno) {
    struct Caso {
        Diseno diseno;
        const char* vista;       // segmentos de la cuenta a la vista, separados por blancos
        const char* propuesta;   // segmentos propuestos
        const char* padre;       // integradora propuesta ("" = ninguna)
    };
    // The rule these rows fix: the last segment that is not zero becomes zero, and the parent is
    // the proposal joined without blanks. In Fabrica "01 02 003 00" loses "003", which gives "01
    // 02 000 00" and parent "010200000". When zeroing leaves nothing but zeros, as from "01 00 00
    // 00", the parent is empty and not "00000000".
    const Caso casos[] = {
        {Diseno::Estandar, "01 02 03 04", "01 02 03 00", "01020300"},
        {Diseno::Estandar, "01 02 03 00", "01 02 00 00", "01020000"},
        {Diseno::Estandar, "01 02 00 00", "01 00 00 00", "01000000"},
        {Diseno::Estandar, "01 00 00 00", "00 00 00 00", ""},
        {Diseno::Fabrica, "01 02 003 00", "01 02 000 00", "010200000"},
        {Diseno::Fabrica, "01 02 000 00", "01 00 000 00", "010000000"},
        {Diseno::Fabrica, "01 02 003 04", "01 02 003 00", "010200300"},
        {Diseno::Subrubros, "01 02 03 04 05", "01 02 03 04 00", "0102030400"},
        {Diseno::SeisNiveles, "01 02 03 04 05 06", "01 02 03 04 05 00", "010203040500"},
        {Diseno::SeisNiveles, "01 02 00 00 00 00", "01 00 00 00 00 00", "010000000000"},
        // Sin cuenta completa a la vista, o todo en ceros, no hay propuesta.
        {Diseno::Estandar, "01 02 3 04", "01 02 3 04", ""},
        {Diseno::Estandar, "00 00 00 00", "00 00 00 00", ""},
    };
    for (const Caso& k : casos) {
        // A segment of the wrong width returns the input untouched: "01 02 3 04" has one digit
        // where Estandar needs two, so it comes back as it was, with no parent.
        const Propuesta p = ProponerHermana(k.diseno, Partes(k.vista));
        EXPECT_EQ(p.partes.join(' '), QString::fromLatin1(k.propuesta)) << k.vista;
        EXPECT_EQ(p.padre, QString::fromLatin1(k.padre)) << k.vista;
    }
}

TEST(CodigosPlan, SegmentosUnirYPartir) {
    // The length is the sum of the segment widths. Fabrica has a three-digit third segment, hence
    // 2+2+3+2 = 9, against 8 for the four pairs of Estandar.
    EXPECT_EQ(LargoCodigo(Diseno::Estandar), 8);
    EXPECT_EQ(LargoCodigo(Diseno::Fabrica), 9);
    EXPECT_EQ(LargoCodigo(Diseno::Subrubros), 10);
    EXPECT_EQ(LargoCodigo(Diseno::SeisNiveles), 12);
    EXPECT_EQ(Partir(Diseno::Fabrica, "010200304").join(' '), "01 02 003 04");
    EXPECT_EQ(Partir(Diseno::SeisNiveles, "010203040506").join(' '), "01 02 03 04 05 06");
    // Las cajas de cada segmento: 0 a 3, y 9 y 10 donde hay quinto y sexto.
    std::vector<int> cajas;
    // The box numbers jump from 3 to 9, so a segment's position in the list cannot be used as its
    // box index.
    for (const Segmento& s : Segmentos(Diseno::SeisNiveles)) cajas.push_back(s.caja);
    EXPECT_EQ(cajas, (std::vector<int>{0, 1, 2, 3, 9, 10}));
    EXPECT_EQ(Unir(Diseno::Estandar, Partes("01 02 03 04")), "01020304");
    // Un segmento incompleto (o uno de más) no arma código: la fila conserva el que tenía.
    EXPECT_EQ(Unir(Diseno::Estandar, Partes("01 02 03")), "");
    EXPECT_EQ(Unir(Diseno::Estandar, Partes("01 02 3 04")), "");
    // The third segment needs three digits in Fabrica, so a list that is valid in Estandar gives
    // an empty code here.
    EXPECT_EQ(Unir(Diseno::Fabrica, Partes("01 02 03 04")), "");
    EXPECT_EQ(Unir(Diseno::Fabrica, Partes("01 02 003 04")), "010200304");
}

TEST(CodigosPlan, NivelesDeCadaDiseno) {
    // Flattens the levels to "name=number" in list order, so one comparison covers names, numbers
    // and sequence, including upper and lower case.
    auto lista = [](Diseno d) {
        QStringList l;
        for (const Nivel& n : NivelesVentana(d)) l << QStringLiteral("%1=%2").arg(n.nombre).arg(n.numero);
        return l.join(' ');
    };
    EXPECT_EQ(lista(Diseno::Estandar), "TITULO=1 CAPITULO=2 RUBRO=3 CUENTA=4");
    EXPECT_EQ(lista(Diseno::Fabrica), "TITULO=1 CAPITULO=2 RUBRO=3 CUENTA=4");
    // The number is not the depth: SubRubro carries 5 but comes before Cuenta, which keeps 4. That
    // is why the postable level below is "04" in Subrubros and "06" in SeisNiveles.
    EXPECT_EQ(lista(Diseno::Subrubros), "TITULO=1 CAPITULO=2 RUBRO=3 SubRubro=5 Cuenta=4");
    EXPECT_EQ(lista(Diseno::SeisNiveles), "TITULO=1 CAPITULO=2 SubCapitulo=3 Rubro=4 SubRubro=5 Cuenta=6");
    EXPECT_EQ(TipCtaImputable(Diseno::Subrubros), "04");
    EXPECT_EQ(TipCtaImputable(Diseno::SeisNiveles), "06");

    // Nombres de la búsqueda general, de la impresión y del nombre con nivel, nivel por nivel.
    struct Caso {
        Diseno diseno;
        int nivel;
        const char* busqueda;
        const char* impresion;
    };
    // The two name functions differ on a level the design does not have: the search gives an empty
    // name, the print falls back to "SUBRUBRO". Level 5 in Estandar shows both.
    const Caso casos[] = {
        {Diseno::Estandar, 4, "CUENTA", "CUENTA"},       {Diseno::Estandar, 5, "", "SUBRUBRO"},
        {Diseno::Estandar, 9, "", "SUBRUBRO"},           {Diseno::Subrubros, 5, "SUBRUBRO", "SUBRUBRO"},
        {Diseno::SeisNiveles, 3, "SUBCAPITULO", "SUBCAPITULO"}, {Diseno::SeisNiveles, 4, "RUBRO", "RUBRO"},
        {Diseno::SeisNiveles, 5, "SUBRUBRO", "SUBRUBRO"}, {Diseno::SeisNiveles, 6, "CUENTA", "CUENTA"},
        {Diseno::SeisNiveles, 7, "", "SUBRUBRO"},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(NombreNivelBusqueda(k.diseno, k.nivel), k.busqueda) << k.nivel;
        EXPECT_EQ(NombreNivelImpresion(k.diseno, k.nivel), k.impresion) << k.nivel;
    }
    EXPECT_EQ(SufijoNivel(1), "-TITULO");
    EXPECT_EQ(SufijoNivel(4), "-CUENTA");
    // The suffix takes no design, and level 5 gets none, even though two of the designs have a
    // level with that number.
    EXPECT_EQ(SufijoNivel(5), "");
    // Stored levels are text, so a leading blank is accepted and an empty level reads as 0.
    EXPECT_EQ(NumeroNivel(" 04"), 4);
    EXPECT_EQ(NumeroNivel(""), 0);
}

TEST(CodigosPlan, SangriaDeLaImpresionPorLosCerosDelFinal) {
    // The indent is 0 for a code of all zeros; otherwise it is 4 plus 2 for each used segment
    // after the first. "01020300" uses three segments, so 4+2+2 = 8. The count goes by segment and
    // not by digit: in Fabrica "010200300" the third segment is "003", which also gives 8.
    const struct {
        Diseno diseno;
        const char* codigo;
        int blancos;
    } casos[] = {
        {Diseno::Estandar, "00000000", 0},      {Diseno::Estandar, "01000000", 4},      {Diseno::Estandar, "01020000", 6},
        {Diseno::Estandar, "01020300", 8},      {Diseno::Estandar, "01020304", 10},     {Diseno::Fabrica, "010000000", 4},
        {Diseno::Fabrica, "010200000", 6},      {Diseno::Fabrica, "010200300", 8},      {Diseno::Fabrica, "010200304", 10},
        {Diseno::Subrubros, "0100000000", 4},   {Diseno::Subrubros, "0102030400", 10},  {Diseno::Subrubros, "0102030405", 12},
        {Diseno::SeisNiveles, "000000000000", 0}, {Diseno::SeisNiveles, "010000000000", 4},
        {Diseno::SeisNiveles, "010200000000", 6}, {Diseno::SeisNiveles, "010203000000", 8},
        {Diseno::SeisNiveles, "010203040000", 10}, {Diseno::SeisNiveles, "010203040500", 12},
        {Diseno::SeisNiveles, "010203040506", 14},
    };
    for (const auto& k : casos) EXPECT_EQ(Sangria(k.diseno, k.codigo), k.blancos) << k.codigo;
}

TEST(CodigosPlan, ElDisenoSaleDeLasOpcionesPorCualquieraDeSusNombres) {
    Opciones::Limpiar();
    EXPECT_EQ(DisenoVigente(), Diseno::Estandar);
    // Switched on under one name and read back under another: both names must reach the same
    // option.
    Opciones::Activar("OpcionAsientosFabrica");
    EXPECT_EQ(DisenoVigente(), Diseno::Fabrica);
    EXPECT_TRUE(Opcion("InstAsientosFabrica"));
    // Earlier options stay on, so these steps also fix the precedence: Subrubros wins over
    // Fabrica, and SeisNiveles wins over both.
    Opciones::Activar("instPlanCincoNiveles");
    EXPECT_EQ(DisenoVigente(), Diseno::Subrubros);
    Opciones::Activar("InstPlanSeisNiveles");
    EXPECT_EQ(DisenoVigente(), Diseno::SeisNiveles);
    // Each option is switched off under a different spelling from the one that switched it on.
    // Fabrica, never switched off, then shows through again.
    Opciones::Apagar("instPlanSeisNiveles");
    Opciones::Apagar("InstPlanSubrubros");
    EXPECT_EQ(DisenoVigente(), Diseno::Fabrica);
    Opciones::Limpiar();
}

TEST(CodigosPlan, CuentasDeLaZona) {
    EXPECT_EQ(CuentasZona("FC", 24300), (QList<qint64>{1149, 1429, 1430}));
    EXPECT_EQ(CuentasZona("NC", 1), (QList<qint64>{1149, 1429, 1430, 372, 442, 402, 413, 1281}));
    // The upper bound is inclusive: 2000000 still gets the longer list, while 2000001 falls back
    // to the three fixed accounts.
    EXPECT_EQ(CuentasZona("FC", 2000000), (QList<qint64>{1149, 1429, 1430, 376, 446, 418, 419, 1281}));
    EXPECT_EQ(CuentasZona("FC", 2000001), (QList<qint64>{1149, 1429, 1430}));
    // Account 651 comes after 1281 here; the lists are compared in order, so moving it would fail
    // the test.
    EXPECT_EQ(CuentasZona("NC", 20400), (QList<qint64>{1149, 1429, 1430, 365, 435, 395, 406, 1281, 651}));
    EXPECT_EQ(CuentasZona("FC", 99512), (QList<qint64>{1149, 1429, 1430, 372, 442, 402, 413, 1281}));
    EXPECT_EQ(CuentasZona("FC", 28000), (QList<qint64>{1149, 1429, 1430, 372, 442, 402, 413, 1281}));
    EXPECT_EQ(CuentasZona("FC", 24999), (QList<qint64>{1149, 1429, 1430, 647, 1569, 1567, 1568, 1281}));
}

} // namespace
