// Encabezados de página: rótulos de la empresa, números de página, folios de los libros.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <set>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Checks what the page-level routines print for different report keys: company labels, page
// numbers, folio and book counters, footers and header height. Correr builds a small-page design
// with header fields seeded with a starting text, runs it under a key and keeps the report in rpt;
// Valor and Tiene then read the printed pages of that last run. The company data comes from a
// provider that reads localidad and provincia from the fixture. Provider, options and clock are
// global, so they are put back after each test.
class Folios : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        // The provider reads localidad and provincia when it is called, so a test can change them
        // after SetUp and before Correr.
        basReportes::SetProveedorEmpresa([this] {
            basReportes::DatosEmpresa e;
            e.Empresa = QStringLiteral("Cooperativa Prueba");
            e.cuit = QStringLiteral("30-11111111-5");
            e.IngBrutos = QStringLiteral("IB 901-1");
            e.Direccion = QStringLiteral(" Belgrano 5 ");
            e.Localidad = localidad;
            e.provincia = provincia;
            return e;
        });
    }
    void TearDown() override {
        // The provider holds this fixture's address and must go before the fixture does, or a
        // later report would call into a destroyed object.
        basReportes::SetProveedorEmpresa(nullptr);
        Opciones::Limpiar();
        Entorno::SetReloj(nullptr);
        PruebaBase::TearDown();
    }

    /// Corre un diseño de encabezado con los campos dados (nombre, texto inicial) sobre `filas` filas.
    const DocumentoPaginas& Correr(const QString& clave, const std::vector<std::pair<QString, QString>>& campos,
                                   int filas = 90, bool conPie = true) {
        // The short page forces several pages. Of 8000 units the header takes 1600 and the footer
        // 300, which leaves room for at most 24 rows of 250, so the default 90 rows need at least
        // four pages.
        Diseno d = DisenoConEmpresa(1600);
        d.Alto = 8000;
        int x = 0;
        for (const auto& [n, t] : campos) {
            // Valor finds a field again by its place: 1500 units per field and 1000 below the top
            // margin. Changing either number here means changing it there.
            Control c = CampoRep(n, x, QString(), QString(), 1000);
            c.Width = 1400;
            // The field has no data column, so this text is the seed from which the routines
            // count.
            c.Text = t;
            d.Sec(PageHeader).Controles.push_back(c);
            x += 1500;
        }
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldFila"), 0, QStringLiteral("Fila")));
        if (clave == QLatin1String("620"))   // la rutina de 620 escribe el saldo corrido en su control
            d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldSaldo"), 2000, QStringLiteral("Saldo")));
        if (conPie) {
            d.Sec(PageFooter).Height = 300;
            d.Sec(PageFooter).Controles.push_back(Etiqueta(QStringLiteral("lblPie"), 0, 0, QStringLiteral("Pie de libro")));
        }
        // Row values follow the column order given to Filas below; the first row is the one marked
        // anulado.
        std::vector<QVariantList> f;
        // Los importes en cero: las claves con rutinas propias (620 lleva el saldo corrido) los leen.
        for (int i = 1; i <= filas; ++i) f.push_back({QStringLiteral("Fila %1").arg(i), i == 1 ? 1 : 0, 0, 0, 0});
        // This destroys the previous report, and the pages returned by an earlier call go with it.
        // Do not use an old reference after calling Correr again.
        rpt = std::make_unique<rptReporte>();
        rpt->SetLayout(d);
        // The key decides which routines run, so it has to be set before Run.
        rpt->ArchivoReporte = clave;
        rpt->DataSource = Filas({QStringLiteral("Fila"), QStringLiteral("anulado:I"), QStringLiteral("Debe:N"), QStringLiteral("Haber:N"),
                                 QStringLiteral("Saldo:N")},
                                f);
        return rpt->Run();
    }

    /// Texto que muestra en la página `p` el campo del encabezado número `i` (en orden de alta).
    QString Valor(int p, int i) const {
        // Looks for a text whose top left corner matches exactly; field 2, for example, is 3000
        // units right of the left margin. The page index p counts from 0 and is not checked, which
        // is why callers first assert the number of pages.
        const auto& doc = rpt->Pages();
        const int x = rpt->Layout().MargenIzq + i * 1500;
        const int y = rpt->Layout().MargenSup + 1000;
        for (const auto& e : doc.paginas[size_t(p)].elementos)
            if (e.tipo == Elemento::Texto && e.rect.left() == x && e.rect.top() == y) return e.texto;
        // Marks a field that printed no text, which lets the tables of cases tell a blank field
        // from a wrong number.
        return QStringLiteral("<nada>");
    }
    bool Tiene(int p, const QString& t) const { return rpt->Pages().TextoPagina(p).contains(t); }

    std::unique_ptr<rptReporte> rpt;
    QString localidad = QStringLiteral("Rafaela");
    QString provincia = QStringLiteral("Santa Fe");
};

} // namespace

TEST_F(Folios, LibroDeIvaAvanzaRubricaYFolioYCambiaDeLibroDespuesDelFolio1000) {
    const auto& doc = Correr(QStringLiteral("250"), {{QStringLiteral("fldrubrica"), QStringLiteral("00000124")},
                                                      {QStringLiteral("fldfolio"), QStringLiteral("999")},
                                                      {QStringLiteral("fldNroLibro"), QStringLiteral("3")},
                                                      {QStringLiteral("fldfin"), QStringLiteral("0")}});
    ASSERT_GE(doc.Cantidad(), 4);
    // The rubric keeps its eight digits and goes up on every page, even across the change of book.
    // After folio 1000 the book goes from 3 to 4 and the folio restarts at 2, not at 1.
    const std::vector<std::array<const char*, 3>> esperado = {
        {"00000124", "999", "3"}, {"00000125", "1000", "3"}, {"00000126", "2", "4"}, {"00000127", "3", "4"}};
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Valor(p, i).toStdString(), std::string(esperado[size_t(p)][size_t(i)])) << "página " << p + 1;
}

TEST_F(Folios, LibroDeIvaParaExportarSinEncabezadosPosterioresNiPies) {
    struct Caso { const char* fin; bool encabezadoLuego; bool pie; };
    // With fldfin at 2 the company header appears on the first page alone and there are no
    // footers; with 1 both appear on all pages.
    for (const Caso c : {Caso{"2", false, false}, Caso{"1", true, true}}) {
        const auto& doc = Correr(QStringLiteral("250"), {{QStringLiteral("fldrubrica"), QStringLiteral("1")},
                                                          {QStringLiteral("fldfolio"), QStringLiteral("1")},
                                                          {QStringLiteral("fldNroLibro"), QStringLiteral("1")},
                                                          {QStringLiteral("fldfin"), QString::fromLatin1(c.fin)}});
        ASSERT_GE(doc.Cantidad(), 2);
        EXPECT_TRUE(Tiene(0, QStringLiteral("Cooperativa Prueba")));
        for (int p = 0; p < doc.Cantidad(); ++p) {
            if (p > 0) {
                EXPECT_EQ(Tiene(p, QStringLiteral("Cooperativa Prueba")), c.encabezadoLuego) << c.fin << " página " << p + 1;
            }
            EXPECT_EQ(Tiene(p, QStringLiteral("Pie de libro")), c.pie) << c.fin << " página " << p + 1;
        }
    }
}

TEST_F(Folios, LibroDiarioCambiaDeLibroDespuesDelFolio5000SalvoConLaOpcion) {
    const std::vector<std::pair<QString, QString>> campos = {{QStringLiteral("fldhoja"), QStringLiteral("4999")},
                                                             {QStringLiteral("flddiario"), QStringLiteral("7")}};
    for (const QString& clave : {QStringLiteral("63"), QStringLiteral("64"), QStringLiteral("70")}) {
        // The previous key left the unlimited folio option active, so it must be cleared before
        // checking the change of book.
        Opciones::Limpiar();
        const auto& doc = Correr(clave, campos);
        ASSERT_GE(doc.Cantidad(), 3);
        EXPECT_EQ(Valor(0, 0), QStringLiteral("4999"));
        EXPECT_EQ(Valor(1, 0), QStringLiteral("5000"));
        EXPECT_EQ(Valor(1, 1), QStringLiteral("7"));
        // After folio 5000 the next page is folio 2 of book 8, the same restart at 2 as in the VAT
        // book.
        EXPECT_EQ(Valor(2, 0), QStringLiteral("2")) << clave.toStdString();
        EXPECT_EQ(Valor(2, 1), QStringLiteral("8"));

        Opciones::Activar(QStringLiteral("OpcionFolioDiarioSinLimite"));
        // Valor reads the last run, so from here it sees the report made with the option on: the
        // folio goes on to 5001 and the book stays at 7.
        Correr(clave, campos);
        EXPECT_EQ(Valor(2, 0), QStringLiteral("5001"));
        EXPECT_EQ(Valor(2, 1), QStringLiteral("7"));
    }
}

TEST_F(Folios, NumerosDePaginaYContadoresDeHojas) {
    struct Caso { const char* clave; const char* campo; const char* inicial; std::array<const char*, 3> paginas; };
    // Keys differ in when they count. 41 and 89 print the seed on the first page, 521 adds one
    // before printing, and 624 leaves the first page blank and then starts at 1. 157 goes from 11
    // to 13 on the third page. The last two keys fill in no number, so the field stays blank.
    const std::vector<Caso> casos = {
        {"34", "Page", "", {"1", "2", "3"}},
        {"620", "Page", "", {"1", "2", "3"}},
        {"41", "fld7", "20", {"20", "21", "22"}},
        {"89", "fldnro", "5", {"5", "6", "7"}},
        {"624", "fldhojas", "", {"<nada>", "1", "2"}},
        {"173", "Page", "", {"1", "2", "3"}},
        {"157", "fldFolio", "10", {"10", "11", "13"}},
        {"521", "pagee", "0", {"1", "2", "3"}},
        {"ABC", "Page", "", {"<nada>", "<nada>", "<nada>"}},
        {"12", "Page", "", {"<nada>", "<nada>", "<nada>"}},
    };
    for (const auto& c : casos) {
        const auto& doc = Correr(QString::fromLatin1(c.clave), {{QString::fromLatin1(c.campo), QString::fromLatin1(c.inicial)}});
        ASSERT_GE(doc.Cantidad(), 3);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(Valor(p, 0).toStdString(), std::string(c.paginas[size_t(p)])) << "diseño " << c.clave << " página " << p + 1;
            EXPECT_TRUE(Tiene(p, QStringLiteral("Cooperativa Prueba"))) << c.clave;
        }
    }
}

TEST_F(Folios, FolioDe157SinPieEnLaUltimaHoja) {
    const auto& doc = Correr(QStringLiteral("157"), {{QStringLiteral("fldFolio"), QStringLiteral("1")}});
    ASSERT_GE(doc.Cantidad(), 2);
    // The footer is expected on all pages but the last, so a one-page report would have none.
    for (int p = 0; p < doc.Cantidad(); ++p)
        EXPECT_EQ(Tiene(p, QStringLiteral("Pie de libro")), p < doc.Cantidad() - 1) << p + 1;
}

TEST_F(Folios, RotulosDeLaEmpresaFechaDeImpresionYAnulado) {
    // A fixed clock makes the printed date predictable; TearDown removes it.
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 15), QTime(10, 0)); });
    localidad.clear();
    provincia.clear();
    Correr(QStringLiteral("18"), {{QStringLiteral("Page"), QString()}, {QStringLiteral("fldfecha"), QStringLiteral("01/01/2000")}}, 10);
    // Key 18 overwrites the seeded date with the clock's, while key 19 below leaves the seed as it
    // was.
    EXPECT_EQ(Valor(0, 1), QStringLiteral("15/03/2026"));
    EXPECT_TRUE(Tiene(0, QStringLiteral("30-11111111-5")));
    EXPECT_TRUE(Tiene(0, QStringLiteral("IB 901-1")));
    // Sin localidad ni provincia la dirección conserva los dos separadores.
    bool hay = false;
    // Compares the whole text, including the final space. The spaces around the street in the
    // company data are gone, while those of the separators remain.
    for (const auto& e : rpt->Pages().paginas[0].elementos) hay = hay || e.texto == QStringLiteral("Belgrano 5 -  - ");
    EXPECT_TRUE(hay);
    // Otro diseño conserva la fecha que le dieron.
    Correr(QStringLiteral("19"), {{QStringLiteral("Page"), QString()}, {QStringLiteral("fldfecha"), QStringLiteral("01/01/2000")}}, 10);
    EXPECT_EQ(Valor(0, 1), QStringLiteral("01/01/2000"));

    // 585: la marca de anulado sigue a la fila actual (la primera fila está anulada).
    Diseno d = DisenoConEmpresa();
    Control marca = Etiqueta(QStringLiteral("lblAnulado_585"), 6000, 0, QStringLiteral("ANULADO"));
    d.Sec(PageHeader).Controles.push_back(marca);
    d.Sec(Detail).Height = 250;
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("585");
    r.DataSource = Filas({QStringLiteral("Fila"), QStringLiteral("anulado:I")}, {{QStringLiteral("x"), 1}});
    EXPECT_TRUE(r.Run().TextoPagina(0).contains(QStringLiteral("ANULADO")));
    rptReporte r2;
    r2.SetLayout(d);
    r2.ArchivoReporte = QStringLiteral("585");
    // A Null mark counts as not cancelled, so the label must be hidden.
    r2.DataSource = Filas({QStringLiteral("Fila"), QStringLiteral("anulado:I")}, {{QStringLiteral("x"), QVariant()}});
    EXPECT_FALSE(r2.Run().TextoPagina(0).contains(QStringLiteral("ANULADO")));
}

TEST_F(Folios, ContadorQueNoEsNumeroFallaDondeSeLeSuma) {
    try {
        // The first page prints the seed as it is; the failure comes on the second, when one is
        // added to abc. The run therefore needs at least two pages.
        Correr(QStringLiteral("89"), {{QStringLiteral("fldnro"), QStringLiteral("abc")}});
        FAIL() << "debió fallar en la segunda página";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, 13);
        EXPECT_TRUE(e.Source.contains(QStringLiteral("RptReporte.PageHeader_Format")));
    }
    // Los que toman el número del texto leen cero.
    const auto& doc = Correr(QStringLiteral("41"), {{QStringLiteral("fld7"), QStringLiteral("sin número")}});
    ASSERT_GE(doc.Cantidad(), 2);
    // Here the text without a number counts as 0, so the second page shows 0 + 1.
    EXPECT_EQ(Valor(1, 0), QStringLiteral("1"));
}

TEST_F(Folios, AltoDelEncabezadoDe510YDatosRebobinadosDe204) {
    for (const char* alta : {"1", "0"}) {
        Diseno d = DisenoConEmpresa(1300);
        Control a = CampoRep(QStringLiteral("alta"), 0);
        a.Text = QString::fromLatin1(alta);
        // The routine reads this control's text even though it is not printed.
        a.Visible = false;
        d.Sec(GroupHeader1).Height = 100;
        d.Sec(GroupHeader1).Controles.push_back(a);
        d.Sec(PageHeader).Controles.push_back(CampoRep(QStringLiteral("Page"), 8000));   // 510 también numera
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldFila"), 0, QStringLiteral("Fila")));
        rptReporte r;
        r.SetLayout(d);
        r.ArchivoReporte = QStringLiteral("510");
        r.DataSource = Filas({QStringLiteral("Fila")}, {{QStringLiteral("uno")}});
        const auto& doc = r.Run();
        int top = -1;
        // The row sits below the top margin, the page header and the group header of 100. With
        // alta at 1 that is 2460 + 100 = 2560 under the margin, otherwise 1300 + 100 = 1400.
        for (const auto& e : doc.paginas[0].elementos) if (e.texto == QStringLiteral("uno")) top = e.rect.top();
        // El alto nuevo rige desde el primer encabezado (lo pone la rutina antes de imprimirlo).
        EXPECT_EQ(top, d.MargenSup + (alta[0] == '1' ? 2460 : 1300) + 100) << alta;
    }
    // 204 rebobina los datos en cada encabezado de página: el motor igual imprime cada fila una vez.
    const auto& doc = Correr(QStringLiteral("204"), {}, 60);
    ASSERT_GE(doc.Cantidad(), 2);
    QString todo;
    // The line break added after each page ends its last row too, so that searching for Fila 1
    // with its line break does not also count Fila 10.
    for (int p = 0; p < doc.Cantidad(); ++p) todo += doc.TextoPagina(p) + QLatin1Char('\n');
    EXPECT_EQ(todo.count(QStringLiteral("Fila 1\n")), 1);
    EXPECT_EQ(todo.count(QStringLiteral("Fila 60\n")), 1);
}

TEST_F(Folios, SinProveedorLosRotulosSalenDelObjetoSistema) {
    basReportes::SetProveedorEmpresa(nullptr);
    // The object must exist before its fields are filled in through Sistema().
    SetSistema(std::make_unique<clsSistema>());
    Sistema().Empresa = QStringLiteral("Cooperativa del Sistema");
    Sistema().Direccion = QStringLiteral("Mitre 1");
    Sistema().Localidad = QStringLiteral("Sunchales");
    Sistema().provincia = QStringLiteral("Santa Fe");
    Correr(QStringLiteral("34"), {{QStringLiteral("Page"), QString()}}, 5);
    // The global object can go before the checks because the printed pages already hold their
    // text.
    SetSistema(nullptr);
    EXPECT_TRUE(Tiene(0, QStringLiteral("Cooperativa del Sistema")));
    EXPECT_TRUE(Tiene(0, QStringLiteral("Mitre 1 - Sunchales - Santa Fe")));
}
