// La lectura de una cifra escrita o pegada (Formato::LeerCifra): el texto entero es la cifra o no
// lo es, y entonces se dice por qué. La coma es de miles solo entre grupos de tres cifras; la que no
// separa así es la coma decimal ("1500,00" era 150000, "150,50" era 15050); "1.234,56" es 1234.56
// (era 1.234); nunca se toma el comienzo de un texto ("12abc" era 12). También el entero (una
// cantidad de cuotas, un folio), la fecha escrita y el texto del importe (Importe::Leer).
#include "EntornoPrueba.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include <cstring>

namespace {

const QString CifrasAjenas = QStringLiteral("no es un número: lleva cifras que no son de 0 a 9");
const QString NoEsNumero = QStringLiteral("no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)");
const QString Separadores = QStringLiteral(
    "no es un número: los miles se separan de a tres cifras (1,234,567.50) y el decimal va una sola vez (1234.50 o 1234,50)");
const QString Grande = Importe::DemasiadoGrande(QString()).trimmed();

} // namespace

TEST(CifraEscrita, SeLeeEnteraConLaComaDeMilesOLaDecimal) {
    const struct {
        const char* texto;
        const char* decimal;   // el número exacto
        const char* importe;   // a cuatro decimales
    } leidas[] = {
        {"1500,00", "1500", "1500.0000"},           // la coma que no separa miles es la decimal
        {"150,50", "150.5", "150.5000"},
        {"1,5", "1.5", "1.5000"},
        {",5", "0.5", "0.5000"},
        {"0,500", "0.5", "0.5000"},                 // un grupo de miles no empieza con cero
        {"12345,678", "12345.678", "12345.6780"},   // cinco cifras antes: no es de miles
        {"-1,5", "-1.5", "-1.5000"},
        {"1,", "1", "1.0000"},
        {"1,500", "1500", "1500.0000"},             // tres cifras después: la coma de miles de la instalación
        {"1,234,567", "1234567", "1234567.0000"},
        {"1,234.56", "1234.56", "1234.5600"},
        {"-1,234,567.891", "-1234567.891", "-1234567.8910"},
        {"1.234,56", "1234.56", "1234.5600"},       // la forma argentina: el último signo es el decimal
        {"1.234.567,89", "1234567.89", "1234567.8900"},
        {"1.234.567", "1234567", "1234567.0000"},   // varios puntos solos separan los miles
        {"1.500", "1.5", "1.5000"},                 // un punto solo es el decimal
        {"1.", "1", "1.0000"},
        {".25", "0.25", "0.2500"},
        {"+7", "7", "7.0000"},
        {"  42\t", "42", "42.0000"},
        {"", "0", "0.0000"},
        {"-0", "0", "0.0000"},
        {"000123.4500", "123.45", "123.4500"},
        {"1.5e3", "1500", "1500.0000"},
        {"1,5e3", "1500", "1500.0000"},
        {"2E-2", "0.02", "0.0200"},
        {"1.00005", "1.00005", "1.0001"},           // el quinto decimal redondea, la mitad lejos de cero
        {"-1.00005", "-1.00005", "-1.0001"},
        {"1e-300", "0", "0.0000"},
        {"0e999999999", "0", "0.0000"},
        {"922,337,203,685,477.5807", "922337203685477.5807", "922337203685477.5807"},
        {"922337203685477.58074", "922337203685477.58074", "922337203685477.5807"},
        {"1.2345678901234567e14", "123456789012345.67", "123456789012345.6700"},
    };
    for (const auto& l : leidas) {
        SCOPED_TRACE(l.texto);
        const Formato::Cifra c = Formato::LeerCifra(QString::fromUtf8(l.texto));
        EXPECT_TRUE(c.Bien()) << c.motivo.toStdString();
        EXPECT_EQ(c.decimal, QLatin1String(l.decimal));
        EXPECT_EQ(c.valor.Texto(4), QLatin1String(l.importe));
        bool ok = false;
        EXPECT_EQ(Formato::LeerNumero(QString::fromUtf8(l.texto), &ok), c.valor);
        EXPECT_TRUE(ok);
    }
    const struct {
        const char* texto;
        const QString& motivo;
    } rechazadas[] = {
        {"12abc", NoEsNumero},   {"abc", NoEsNumero},     {"nan", NoEsNumero},     {"inf", NoEsNumero},
        {"0x10", NoEsNumero},    {"1 234", NoEsNumero},   {"--5", NoEsNumero},     {"5-", NoEsNumero},
        {"1e", NoEsNumero},      {"e5", NoEsNumero},      {".", NoEsNumero},       {",", NoEsNumero},
        {"-", NoEsNumero},       {"$ 100", NoEsNumero},   {"12\t34", NoEsNumero},  {"1.5e3.2", NoEsNumero},
        {"１２３", CifrasAjenas}, {"١٢٣", CifrasAjenas},   {"12٣", CifrasAjenas},   {"１,５００", CifrasAjenas},
        {"1,23,4", Separadores}, {"1,2.3", Separadores},  {"1.2,3", Separadores},  {"1.2.3", Separadores},
        {"1,234,", Separadores}, {"1.234,5.6", Separadores}, {"12,3456,789", Separadores}, {"0.500.000", Separadores},
        {"1e20", Grande},        {"-1e20", Grande},       {"99999999999999999999", Grande},
        {"922337203685477.5808", Grande}, {"922337203685477.58075", Grande}, {"1e999999999", Grande},
    };
    for (const auto& r : rechazadas) {
        SCOPED_TRACE(r.texto);
        const Formato::Cifra c = Formato::LeerCifra(QString::fromUtf8(r.texto));
        EXPECT_FALSE(c.Bien());
        EXPECT_EQ(c.motivo, r.motivo);
        EXPECT_EQ(c.valor, Importe());
        bool ok = true;
        EXPECT_EQ(Formato::LeerNumero(QString::fromUtf8(r.texto), &ok), Importe());
        EXPECT_FALSE(ok);
    }
    // El aviso nombra lo escrito; uno muy largo, por su comienzo.
    EXPECT_EQ(Formato::LeerCifra(QStringLiteral("12abc")).Aviso(), QStringLiteral("El importe \"12abc\" ") + NoEsNumero);
    EXPECT_EQ(Formato::LeerCifra(QStringLiteral("1e20")).Aviso(QStringLiteral("El número")),
              Importe::DemasiadoGrande(QStringLiteral("El número \"1e20\"")));
    EXPECT_EQ(Formato::LeerCifra(QString(50, QLatin1Char('x'))).Aviso(),
              QStringLiteral("El importe \"%1…\" ").arg(QString(40, QLatin1Char('x'))) + NoEsNumero);
}

TEST(CifraEscrita, UnEnteroNoLlevaDecimales) {
    for (const char* t : {"1.5", "1,5", "2.0001", "1e-1", "3.00000000000000000000000000000000000000000000001"}) {
        SCOPED_TRACE(t);
        const Formato::Cifra c = Formato::LeerEntero(QLatin1String(t));
        EXPECT_FALSE(c.Bien());
        EXPECT_EQ(c.motivo, QStringLiteral("no es un número entero"));
        if (strlen(t) <= 40)
            EXPECT_EQ(c.Aviso(QStringLiteral("La CANTIDAD DE CUOTAS")),
                      QStringLiteral("La CANTIDAD DE CUOTAS \"%1\" no es un número entero").arg(QLatin1String(t)));
    }
    const struct { const char* texto; const char* valor; } enteros[] = {{"12", "12"}, {"3.0", "3"}, {"1,500", "1500"}, {"1.5e1", "15"}, {"", "0"}};
    for (const auto& e : enteros) {
        const Formato::Cifra c = Formato::LeerEntero(QLatin1String(e.texto));
        EXPECT_TRUE(c.Bien()) << e.texto;
        EXPECT_EQ(c.decimal, QLatin1String(e.valor)) << e.texto;
    }
    EXPECT_EQ(Formato::LeerEntero(QStringLiteral("12abc")).motivo, NoEsNumero);
}

// El número de un campo .dbf: en uno numérico, cifras, signo y punto (en 'F' también exponente); en uno
// de texto, como se escribe una cifra. Un signo de más no se saltea antes de leer ("++5" no es 5).
TEST(CifraEscrita, ElNumeroDeUnCampoDbfSeLeeEnteroSegunSuTipo) {
    const struct { const char* texto; char tipo; const char* valor; } casos[] = {
        {"  -12.50", 'N', "-12.5"}, {"+5", 'N', "5"}, {"1.", 'N', "1"}, {".5", 'F', "0.5"}, {"1.5e3", 'F', "1500"},
        {"1.500,25", 'C', "1500.25"}, {"+5", 'C', "5"}, {"", 'N', "0"},
        {"1,500", 'N', nullptr}, {"1.5e3", 'N', nullptr}, {"++5", 'N', nullptr}, {"++5", 'C', nullptr}, {"12a", 'C', nullptr}};
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.texto) + " " + k.tipo);
        const Formato::Cifra c = Formato::LeerCifraDbf(QLatin1String(k.texto), k.tipo);
        if (k.valor) {
            EXPECT_TRUE(c.Bien()) << c.motivo.toStdString();
            EXPECT_EQ(c.valor, Formato::LeerCifra(QLatin1String(k.valor)).valor);
        } else {
            EXPECT_FALSE(c.Bien());
            EXPECT_FALSE(c.motivo.isEmpty());
        }
    }
}

// Una fecha escrita se lee entera: un año negativo o cero no es una fecha (QDate toma "-2024" y la
// fila quedaba con el año -2024, y cada cambio decía "Otro usuario modificó...").
TEST(CifraEscrita, UnaFechaEscritaConAnioNegativoOCeroNoEsUnaFecha) {
    for (const char* t : {"01/01/-2024", "01/01/0000", "01/01/2024abc", "01/01-2024", "1/1/2024 10:00",
                          "٠١/٠١/٢٠٢٤", "01/01/２０２４", "2024-01-01", "1/1"}) {
        SCOPED_TRACE(t);
        const Formato::FechaEscrita f = Formato::LeerFechaEscrita(QString::fromUtf8(t));
        EXPECT_FALSE(f.Bien());
        EXPECT_FALSE(f.fecha.isValid());
        EXPECT_EQ(f.motivo, QStringLiteral("La fecha \"%1\" no es una fecha: se escribe día, mes y año (31/12/2024)").arg(QString::fromUtf8(t)));
    }
    // Escrita como fecha, con un día o un mes que no existen: el motivo dice cuál.
    const struct { const char* texto; const char* motivo; } inexistentes[] = {
        {"31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días"},
        {"30/02/2024", "La fecha \"30/02/2024\" no existe: febrero de 2024 tiene 29 días"},
        {"31/4/26", "La fecha \"31/4/26\" no existe: abril de 2026 tiene 30 días"},
        {"00/01/2024", "La fecha \"00/01/2024\" no existe: enero de 2024 tiene 31 días"},
        {"15/13/2024", "La fecha \"15/13/2024\" no existe: el mes va de 1 a 12"},
        {"15/00/2024", "La fecha \"15/00/2024\" no existe: el mes va de 1 a 12"},
    };
    for (const auto& i : inexistentes) {
        const Formato::FechaEscrita f = Formato::LeerFechaEscrita(QString::fromUtf8(i.texto));
        EXPECT_FALSE(f.fecha.isValid()) << i.texto;
        EXPECT_EQ(f.motivo, QString::fromUtf8(i.motivo));
    }
    const struct { const char* texto; QDate fecha; } fechas[] = {
        {"31/12/2024", QDate(2024, 12, 31)}, {"1/2/24", QDate(2024, 2, 1)}, {"1.2.95", QDate(1995, 2, 1)},
        {" 05-03-2024 ", QDate(2024, 3, 5)}, {"29/02/2024", QDate(2024, 2, 29)}, {"01/01/0001", QDate(1, 1, 1)},
    };
    for (const auto& f : fechas) {
        const Formato::FechaEscrita l = Formato::LeerFechaEscrita(QLatin1String(f.texto));
        EXPECT_TRUE(l.Bien()) << f.texto;
        EXPECT_EQ(l.fecha, f.fecha) << f.texto;
    }
    EXPECT_TRUE(Formato::LeerFechaEscrita(QString()).Bien());
    EXPECT_FALSE(Formato::LeerFechaEscrita(QString()).fecha.isValid());
}

// Formato::LeerFecha (lo que se escribe en un cuadro, una celda o una respuesta) leía la fecha del
// comienzo del texto: "14/12/2026x" o "1/1/2026 basura" eran fechas, y "05/03/2024 14:07" en un cuadro
// de fecha y hora perdía su hora (se leía la fecha sola). Ahora lee el texto entero; la fecha con su
// hora la lee LeerFechaHora, también entera, y solo LeerFechaInicial (un texto que escribió el
// programa u otro) lee el comienzo.
TEST(CifraEscrita, UnaFechaSeLeeEnteraSalvoDondeSeLeeSuComienzo) {
    const QDate d(2026, 12, 14);
    const QDateTime medianoche(d, QTime(0, 0)), hora(d, QTime(10, 30)), conSegundos(d, QTime(10, 30, 5));
    const struct {
        const char* texto;
        QDate fecha;          // LeerFecha
        QDate inicial;        // LeerFechaInicial
        QDateTime conHora;    // LeerFechaHora
    } casos[] = {
        {"14/12/2026", d, d, medianoche},
        {" 14-12-26 ", d, d, medianoche},
        {"14/12/2026x", {}, d, {}},
        {"14/12/2026 basura", {}, d, {}},
        {"14/12/2026 10:30", {}, d, hora},
        {"14/12/2026   10:30:05 ", {}, d, conSegundos},
        {"14/12/2026 10:30x", {}, d, {}},
        {"14/12/2026 25:00", {}, d, {}},
        {"14/12/2026 10:30 y algo", {}, d, {}},
        {"14/12/20267", {}, {}, {}},
        {"x14/12/2026", {}, {}, {}},
        {"31/02/2026 10:30", {}, {}, {}},
        // Un espacio duro adelante (el de una celda) es un blanco, como para trimmed().
        {"\xa0" "14/12/2026", d, d, medianoche},
        {"\xa0" "14/12/2026x", {}, d, {}},
        {"\xa0" "14/12/2026 10:30", {}, d, hora},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = QString::fromLatin1(c.texto);
        bool ok = !c.fecha.isValid();
        EXPECT_EQ(Formato::LeerFecha(t, &ok), c.fecha);
        EXPECT_EQ(ok, c.fecha.isValid());
        ok = !c.inicial.isValid();
        EXPECT_EQ(Formato::LeerFechaInicial(t, &ok), c.inicial);
        EXPECT_EQ(ok, c.inicial.isValid());
        ok = !c.conHora.isValid();
        EXPECT_EQ(Formato::LeerFechaHora(t, &ok), c.conHora);
        EXPECT_EQ(ok, c.conHora.isValid());
    }
}

// El texto de un importe (Importe::Leer: coma o punto decimal, sin miles) también se lee entero y
// exacto: la notación científica ya no pasa por un double (1.2345678901234567e14 daba .6719).
TEST(CifraEscrita, ElTextoDeUnImporteSeLeeExacto) {
    using L = Importe::Lectura;
    const struct { const char* texto; L lectura; const char* valor; } casos[] = {
        {"1.2345678901234567e14", L::Bien, "123456789012345.6700"}, {"1.5E+3", L::Bien, "1500.0000"},
        {"1234,56", L::Bien, "1234.5600"},  {"-0.00005", L::Bien, "-0.0001"}, {"1e-300", L::Bien, "0.0000"},
        {"5.e1", L::Bien, "50.0000"},       {"12abc", L::NoEsNumero, "0.0000"}, {"1,234.5", L::NoEsNumero, "0.0000"},
        {"1e", L::NoEsNumero, "0.0000"},     {"0x10", L::NoEsNumero, "0.0000"}, {"1e16", L::FueraDeRango, "0.0000"},
        {"1e1000000000", L::FueraDeRango, "0.0000"},
    };
    for (const auto& c : casos) {
        Importe v(9);
        EXPECT_EQ(Importe::Leer(QString::fromUtf8(c.texto), v), c.lectura) << c.texto;
        EXPECT_EQ(v.Texto(4), QLatin1String(c.valor)) << c.texto;
    }
}
