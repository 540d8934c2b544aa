// El mayor por cuenta impreso (61, 67 y 68, con los diseños que trae el programa) y las filas de
// los balances: el de sumas y saldos (62), el de presupuesto (1060), los de fábrica (75 y 84) y
// los pedidos contra lo facturado (593).
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <functional>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Runs ledger and balance reports from start to finish and checks their printed rows, running
// balances, totals, row shapes and errors. Amounts are written as text, with a null pointer
// standing for a Null column. CorrerMayor loads the program's own ledger designs and CorrerPrueba
// the test designs; both keep the report in rpt, which Renglones, Hoja and Pdf then read. Two
// registered routines run inside the report and note the state of group headers and detail rows in
// the fixture's vectors, reached through global pointers. Those pointers must be set before a run
// and cleared before the fixture goes.
QVariant ImporteMayor(const char* t) { return t ? QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))) : QVariant(); }

struct LineaMayor {
    QString cuenta;
    QString concepto;
    // The opening balance of the account, repeated on its lines, and not the balance after the
    // movement; the report works that one out.
    const char* saldo;
    const char* debe;
    const char* haber;
};

/// Lo que ve el encabezado del grupo del mayor en cada evento.
struct EncabezadoMayor {
    // Page number counted from 1, unlike the result of Hoja, which counts from 0.
    int hoja;
    int alto;
    bool repetido;
    QString saldoAnterior;   // lo que muestra Field150
    bool fin;                // los datos ya están en EOF (repetido arriba del último pie)
};
// The registered routines capture nothing, so they find the running test's list here. Null means
// there is none, and they record nothing.
std::vector<EncabezadoMayor>* gEncabezadosMayor = nullptr;

/// La forma de un renglón del balance: alto del detalle, tope de un texto y de la línea.
struct FormaRenglon {
    QString codigo;
    int alto;
    int topeTexto;
    int topeLinea;
    // The line's second end is noted apart from its top because both have to move together for the
    // line to stay level.
    int finLinea;
};
std::vector<FormaRenglon>* gFormasBalance = nullptr;

class MayorBalances : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        gEncabezadosMayor = &encabezados;
        gFormasBalance = &formas;
        // Records the header as the report has it at that moment. It sees the short height of
        // repeated headers and the opening balance already filled in, so it must run after the
        // report's own header work.
        rptReporte::RegistrarRutinaPublica(QStringLiteral("PruebaAltoMayor"), [](rptReporte& r) {
            if (gEncabezadosMayor)
                gEncabezadosMayor->push_back({r.PageNumber(), r.Sections(GroupHeader1).Height, r.EncabezadoRepetido(),
                                              rptReporte::Texto(r.Ctl(GroupHeader1, QStringLiteral("Field150"))),
                                              r.DataSource.Eof()});
        });
        // CorrerPrueba does not attach this routine to a section, unlike CorrerMayor with its own,
        // so a design has to name it for formas to be filled.
        rptReporte::RegistrarRutinaPublica(QStringLiteral("PruebaFormaRenglon"), [](rptReporte& r) {
            if (!gFormasBalance) return;
            const Control& linea = r.Ctl(Detail, QStringLiteral("lnRenglon"));
            gFormasBalance->push_back({r.DataSource.Valor(QStringLiteral("Codigo")).toString(), r.Sections(Detail).Height,
                                       r.Ctl(Detail, QStringLiteral("fldCodigo")).Top, linea.Top, linea.Y2});
        });
    }
    void TearDown() override {
        // The vectors are members of the fixture, so the pointers are cleared before they can be
        // left pointing at destroyed lists.
        gEncabezadosMayor = nullptr;
        gFormasBalance = nullptr;
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }

    static Recordset Mayor(const std::vector<LineaMayor>& lineas) {
        std::vector<QVariantList> f;
        for (const auto& l : lineas)
            f.push_back({l.cuenta, l.concepto, ImporteMayor(l.saldo), ImporteMayor(l.debe), ImporteMayor(l.haber)});
        // The values above go in this same order, and the ledger design looks the columns up by
        // these names.
        return Filas({QStringLiteral("cuenta"), QStringLiteral("concepto"), QStringLiteral("Saldo:N"), QStringLiteral("debe:N"),
                      QStringLiteral("haber:N")},
                     f);
    }

    /// Corre el diseño del programa (`clave` "61", "67", "68") con `alta` en el control Alta.
    rptReporte& CorrerMayor(const QString& clave, const std::vector<LineaMayor>& lineas, const QString& alta = QString(),
                            const std::function<void(rptReporte&)>& ajustar = {}) {
        // One test may run many reports, and the headers noted must belong to the last one alone.
        encabezados.clear();
        rpt = std::make_unique<rptReporte>();
        const QString ruta = basReportes::RutaDiseno(clave);
        EXPECT_FALSE(ruta.isEmpty()) << clave.toStdString();
        rpt->LoadLayout(ruta);
        // Must come after LoadLayout, since the routine is added to the section of the layout just
        // loaded.
        rpt->Sections(GroupHeader1).Rutinas << QStringLiteral("PruebaAltoMayor");
        rpt->Ctl(GroupHeader1, QStringLiteral("Alta")).Text = alta;
        // Runs after Alta is filled in and before the data is set, so it can replace that text or
        // even remove the control.
        if (ajustar) ajustar(*rpt);
        rpt->ArchivoReporte = clave;
        rpt->DataSource = Mayor(lineas);
        rpt->Run();
        // If Run throws, this line is not reached but rpt still holds the report, so a test can
        // check afterwards that it did not finish.
        return *rpt;
    }
    /// Corre un diseño de prueba de tests/reports/disenos con la clave dada.
    rptReporte& CorrerPrueba(const QString& diseno, const QString& clave, Recordset datos,
                             const std::function<void(rptReporte&)>& ajustar = {}) {
        formas.clear();
        rpt = std::make_unique<rptReporte>();
        // ERP_FUENTES is a string macro joined to the path at compile time, so the designs are
        // read from the source tree and not from the working directory.
        rpt->LoadLayout(QStringLiteral(ERP_FUENTES "/tests/reports/disenos/") + diseno + QStringLiteral(".rpx"));
        if (ajustar) ajustar(*rpt);
        rpt->ArchivoReporte = clave;
        // The recordset is moved into the report, so a caller that runs twice needs a new one each
        // time.
        rpt->DataSource = std::move(datos);
        rpt->Run();
        return *rpt;
    }
    // Puts the lines of all pages into one list. The cells of a line are separated by semicolons,
    // which is why the expected rows are written that way.
    QStringList Renglones() const {
        QStringList r;
        for (int i = 0; i < rpt->Pages().Cantidad(); ++i) r << rpt->Pages().TextoPagina(i).split(QLatin1Char('\n'));
        return r;
    }
    // Gives the first page that holds the text, counted from 0, or -1. Short texts need their
    // closing semicolon, or Cobro 1 would also be found in Cobro 10.
    int Hoja(const QString& texto) const {
        for (int i = 0; i < rpt->Pages().Cantidad(); ++i)
            if (rpt->Pages().TextoPagina(i).contains(texto)) return i;
        return -1;
    }
    // Exports the last run to a file and reads it back, one text per page. Runs of blanks become
    // single spaces, so rows are compared here with spaces and not with the semicolons of
    // Renglones.
    QStringList Pdf(const QString& nombre) const {
        const QString archivo = QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf"));
        basExportarReporte::PDF(rpt->Pages(), archivo);
        QStringList hojas;
        for (const QString& p : PaginasPdf(archivo)) hojas << p.simplified();
        return hojas;
    }
    static int Veces(const QStringList& renglones, const QString& texto) {
        int n = 0;
        // Counts appearances and not lines, so a text printed twice in one line counts as two.
        for (const QString& r : renglones) n += int(r.count(texto));
        return n;
    }

    std::vector<EncabezadoMayor> encabezados;
    std::vector<FormaRenglon> formas;
    std::unique_ptr<rptReporte> rpt;
};

// Uses the pattern of the printed amounts, so expected values can be computed with Importe and
// compared as text.
QString TextoMayor(const Importe& v) { return Formatear(QVariant::fromValue(v), QStringLiteral("##,###,##0.00")); }

} // namespace

TEST_F(MayorBalances, ElSaldoCorreDesdeElSaldoInicialYEl61CierraConElSaldoFinal) {
    // The opening balance of 1000 becomes 1000 + 200 = 1,200.00 and then 1,200 - 50 = 1,150.00.
    const std::vector<LineaMayor> lineas = {{QStringLiteral("1.1.01.001"), QStringLiteral("Venta contado"), "1000", "200", "0"},
                                            {QStringLiteral("1.1.01.001"), QStringLiteral("Pago proveedor"), "1000", "0", "50"}};
    for (const char* clave : {"61", "67", "68"}) {
        SCOPED_TRACE(clave);
        CorrerMayor(QLatin1String(clave), lineas);
        const QStringList hojas = Pdf(QLatin1String(clave));
        ASSERT_EQ(hojas.size(), 1);
        const QString& h = hojas[0];
        for (const char* t : {"Cooperativa Prueba", "Mayor de Cuentas", "Cuenta: 1.1.01.001 Saldo Anterior: 1,000.00",
                              "Venta contado 200.00 0.00 1,200.00", "Pago proveedor 0.00 50.00 1,150.00"})
            EXPECT_TRUE(h.contains(QLatin1String(t))) << t << "\n" << h.toStdString();
        // All three designs total debit and credit, but just 61 adds the closing balance to that
        // line.
        const bool final = QLatin1String(clave) == QLatin1String("61");
        EXPECT_EQ(h.contains(QStringLiteral("Totales de la cuenta 200.00 50.00 1,150.00")), final) << h.toStdString();
        EXPECT_TRUE(h.contains(QStringLiteral("Totales de la cuenta 200.00 50.00")));
        // A single account on one page gives one header event, at the full height of 750.
        ASSERT_EQ(encabezados.size(), 1u);
        EXPECT_EQ(encabezados[0].alto, 750);
    }
}

TEST_F(MayorBalances, UnaCuentaQueSigueEnOtraHojaRepiteUnEncabezadoCortoYSuSaldoContinua) {
    std::vector<LineaMayor> lineas;
    // The number is padded to two digits, so Cobro 01 is not found inside another row's text.
    for (int i = 1; i <= 70; ++i)
        lineas.push_back({QStringLiteral("1.1.01"), QStringLiteral("Cobro %1").arg(i, 2, 10, QLatin1Char('0')), "1000", "10", "0"});
    for (int i = 1; i <= 3; ++i)
        lineas.push_back({QStringLiteral("2.1.01"), QStringLiteral("Compra %1").arg(i), "-500", "0", "25"});
    CorrerMayor(QStringLiteral("61"), lineas);
    ASSERT_GE(rpt->Pages().Cantidad(), 2);
    ASSERT_GE(encabezados.size(), 3u);
    EXPECT_EQ(encabezados.front().hoja, 1);
    EXPECT_EQ(encabezados.front().alto, 750);
    // Walks the events between the first and the last. These are repeats of the first account's
    // header on pages 2, 3 and so on, so event i belongs to page i + 1, with the height cut from
    // 750 to 435.
    for (size_t i = 1; i + 1 < encabezados.size(); ++i) {
        EXPECT_TRUE(encabezados[i].repetido);
        EXPECT_EQ(encabezados[i].alto, 435);
        EXPECT_EQ(encabezados[i].hoja, int(i) + 1);
    }
    // The last event is the second account's own header, which returns to full height after the
    // short ones.
    EXPECT_FALSE(encabezados.back().repetido);
    EXPECT_EQ(encabezados.back().alto, 750);
    const QStringList todos = Renglones();
    for (int i = 1; i <= 70; ++i) {
        const QString cobro = QStringLiteral("Cobro %1;").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Veces(todos, cobro), 1) << cobro.toStdString();
        // The balance must not restart on a new page: row 35, for example, shows 1000 + 35 * 10 =
        // 1,350.00 on whichever page it lands.
        EXPECT_TRUE(todos.contains(cobro + QStringLiteral("10.00;0.00;") + TextoMayor(Importe(1000 + 10 * i)))) << cobro.toStdString();
    }
    // El primer cobro de la segunda hoja sigue desde el último de la primera.
    EXPECT_EQ(Hoja(QStringLiteral("Cobro 01;")), 0);
    EXPECT_EQ(Hoja(QStringLiteral("Cobro 70;")), rpt->Pages().Cantidad() - 1);
    EXPECT_TRUE(todos.contains(QStringLiteral("Totales de la cuenta;700.00;0.00;1,700.00")));
    EXPECT_TRUE(todos.contains(QStringLiteral("Compra 3;0.00;25.00;-575.00")));
    // Three credits of 25 take the opening -500 down to -575, with nothing carried over from the
    // first account's totals.
    EXPECT_TRUE(todos.contains(QStringLiteral("Totales de la cuenta;0.00;75.00;-575.00")));
}

TEST_F(MayorBalances, ElMayorDeLasDosBasesSumaElSaldoInicialDeCadaBaseDentroDeLaCuenta) {
    // An asterisk marks rows from the second database. For account 1.1 the two openings, 700 and
    // 300, are repeated in their own rows but must be added once each, giving 1,000.00.
    const std::vector<LineaMayor> lineas = {
        {QStringLiteral("1.1"), QStringLiteral("*Cobranza"), "700", "100", "0"},
        {QStringLiteral("1.1"), QStringLiteral("Venta"), "300", "50", "0"},
        {QStringLiteral("1.1"), QStringLiteral("*Pago"), "700", "0", "20"},
        {QStringLiteral("1.2"), QStringLiteral("Venta"), "400", "10", "0"},      // solo en la primera base
        {QStringLiteral("1.3"), QStringLiteral("*Venta"), "900", "5", "0"},     // solo en la segunda
        {QStringLiteral("1.3"), QStringLiteral("*Nota"), "900", "0", "1"},
    };
    CorrerMayor(QStringLiteral("61"), lineas, QStringLiteral("99"));
    std::vector<QString> iniciales;
    for (const auto& e : encabezados) iniciales.push_back(e.saldoAnterior);
    // The header of 1.1 already shows 1,000.00, although its first row carries just 700 and the
    // 300 comes in a later one. Accounts found in a single database keep their own opening.
    EXPECT_EQ(iniciales, (std::vector<QString>{QStringLiteral("1,000.00"), QStringLiteral("400.00"), QStringLiteral("900.00")}));
    const QStringList todos = Renglones();
    // In 1.1 the balance runs through rows of both databases in order: 1000 + 100 = 1,100, then
    // 1,150, then 1,130. In 1.3, two rows with the same opening of 900 do not double it: 900 + 5 -
    // 1 = 904.
    for (const char* t : {"Cuenta:;1.1;Saldo Anterior:;1,000.00", "*Cobranza;100.00;0.00;1,100.00", "Venta;50.00;0.00;1,150.00",
                          "*Pago;0.00;20.00;1,130.00", "Totales de la cuenta;150.00;20.00;1,130.00",
                          "Cuenta:;1.2;Saldo Anterior:;400.00", "Venta;10.00;0.00;410.00", "Totales de la cuenta;10.00;0.00;410.00",
                          "Cuenta:;1.3;Saldo Anterior:;900.00", "*Nota;0.00;1.00;904.00", "Totales de la cuenta;5.00;1.00;904.00"})
        EXPECT_TRUE(todos.contains(QLatin1String(t))) << t << "\n" << todos.join('\n').toStdString();
}

TEST_F(MayorBalances, ElPieSoloEnLaHojaSiguienteCierraSuCuentaYLaProximaEmpiezaEntera) {
    // La primera cuenta crece renglón a renglón: en algún largo su pie cae solo en la hoja siguiente,
    // cuando los datos ya están en la primera fila de la cuenta siguiente: el encabezado repetido de
    // esa hoja es el de la primera cuenta, con su saldo anterior, nunca el de la siguiente.
    bool pieSolo = false;
    for (const char* alta : {"", "99"}) {
        // The page break is not computed here; the range of lengths is swept until the footer
        // falls alone on a page, and pieSolo notes that it happened.
        for (int n = 50; n <= 70; ++n) {
            SCOPED_TRACE(testing::Message() << "alta '" << alta << "', " << n << " renglones");
            std::vector<LineaMayor> lineas;
            for (int i = 1; i <= n; ++i)
                lineas.push_back({QStringLiteral("1.1"), QStringLiteral("Cobro %1").arg(i), "1000", "10", "0"});
            // The two rows of the second account have different openings, 300 and 200. With Alta
            // 99 they add up to 500; without it the header takes the 300 of the first row.
            lineas.push_back({QStringLiteral("1.2"), QStringLiteral("*Compra"), "300", "0", "25"});
            lineas.push_back({QStringLiteral("1.2"), QStringLiteral("Compra"), "200", "0", "5"});
            CorrerMayor(QStringLiteral("61"), lineas, QLatin1String(alta));
            const bool unificado = *alta != '\0';
            // For n = 60 the expected line has 600.00 of debit, 0.00 of credit and a closing
            // balance of 1,600.00.
            const QString finalPrimera = QStringLiteral("Totales de la cuenta;") + TextoMayor(Importe(10 * n)) +
                                         QStringLiteral(";0.00;") + TextoMayor(Importe(1000 + 10 * n));
            const QStringList todos = Renglones();
            EXPECT_TRUE(todos.contains(finalPrimera)) << finalPrimera.toStdString();
            // Dos encabezados propios (uno por cuenta) de 750; los repetidos, cortos y con el saldo
            // anterior de la cuenta que siguen (el del último propio); ninguno ve EOF.
            std::vector<QString> propios;
            for (const auto& e : encabezados) {
                EXPECT_FALSE(e.fin);
                EXPECT_EQ(e.alto, e.repetido ? 435 : 750);
                // A repeated header is compared with the last own header before it. By then the
                // data may already stand on the next account, whose opening must not show.
                if (!e.repetido) propios.push_back(e.saldoAnterior);
                else if (!propios.empty()) EXPECT_EQ(e.saldoAnterior, propios.back());
            }
            const Importe inicial = unificado ? Importe(500) : Importe(300);
            EXPECT_EQ(propios, (std::vector<QString>{TextoMayor(Importe(1000)), TextoMayor(inicial)}));
            // Credits of 25 and 5 make 30, so the last running balance is 470.00 with Alta 99 and
            // 270.00 without it.
            EXPECT_TRUE(todos.contains(QStringLiteral("Compra;0.00;5.00;") + TextoMayor(inicial - Importe(30))));
            // Without Alta 99 the total does not match the running balance. It starts from the
            // opening in the account's last row, 200 - 30 = 170.00, while the rows ran down from
            // 300. With 99 both give 470.00.
            EXPECT_TRUE(todos.contains(QStringLiteral("Totales de la cuenta;0.00;30.00;") +
                                       TextoMayor((unificado ? inicial : Importe(200)) - Importe(30))));
            // The total on a later page than the last row means that the footer moved alone.
            if (Hoja(finalPrimera) > Hoja(QStringLiteral("Cobro %1;").arg(n))) {
                pieSolo = true;
                // La hoja del pie: el encabezado de la primera cuenta y su total; la segunda, después.
                const QStringList hoja = rpt->Pages().TextoPagina(Hoja(finalPrimera)).split(QLatin1Char('\n'));
                const qsizetype pie = hoja.indexOf(finalPrimera);
                const QString primera = QStringLiteral("Cuenta:;1.1;Saldo Anterior:;") + TextoMayor(Importe(1000));
                EXPECT_TRUE(hoja.mid(0, pie).contains(primera)) << hoja.join('\n').toStdString();
                // Looks just at the lines above the total, because the second account may rightly
                // begin below it on the same page.
                for (const QString& r : hoja.mid(0, pie)) EXPECT_FALSE(r.startsWith(QStringLiteral("Cuenta:;1.2"))) << hoja.join('\n').toStdString();
            }
        }
    }
    // Without this check the test could pass with no length ever reaching the case it is about.
    EXPECT_TRUE(pieSolo) << "ningún largo dejó el pie de la primera cuenta solo en la hoja siguiente";
}

TEST_F(MayorBalances, UnDisenoDelMayorSinSusControlesOConTotalesQueNoSonNumeroSeDetiene) {
    struct Caso { const char* nombre; std::function<void(rptReporte&)> ajustar; const char* alta; int numero; const char* control; };
    // Turns a total into a fixed text. The sum and the data column have to be removed as well, or
    // the run would put its own value over abc.
    auto texto = [](const char* control) {
        return [control](rptReporte& r) {
            Control& c = r.Ctl(GroupFooter1, QLatin1String(control));
            c.SumaTipo = Suma::Ninguna;
            c.DataField.clear();
            c.Text = QStringLiteral("abc");
        };
    };
    // Removes a control from its section, so that the report's routines fail when they ask for it
    // by name.
    auto sin = [](IndiceSeccion s, const char* control) {
        return [s, control](rptReporte& r) { r.Sections(s).Quitar(QLatin1String(control)); };
    };
    // Error 13 is a type mismatch. The last field is searched for in the message with upper and
    // lower case told apart, so it is spelled as the message gives it.
    const std::vector<Caso> casos = {
        {"total del debe que no es número", texto("field147"), "", 13, "field147"},
        {"total del haber que no es número", texto("field148"), "99", 13, "field148"},
        {"sin saldo final", sin(GroupFooter1, "FLDSALDOFINAL"), "", Err::ItemNoEncontrado, "FLDSALDOFINAL"},
        {"sin saldo corrido", sin(Detail, "fldsaldo"), "", Err::ItemNoEncontrado, "fldsaldo"},
        {"sin saldo anterior con Alta 99", sin(GroupHeader1, "Field150"), "99", Err::ItemNoEncontrado, "Field150"},
        {"sin Alta", sin(GroupHeader1, "Alta"), "", Err::ItemNoEncontrado, "Alta"},
    };
    const std::vector<LineaMayor> lineas = {{QStringLiteral("1.1"), QStringLiteral("Venta"), "10", "5", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString mensaje;
        const int numero = NumeroDeError([&] {
            CorrerMayor(QStringLiteral("61"), lineas, QString(), [&c](rptReporte& r) {
                // Alta is filled in here, ahead of the case's own change, because one case removes
                // that control. CorrerMayor has already set it to empty, so this value is the one
                // that counts.
                if (r.Sections(GroupHeader1).Buscar(QStringLiteral("Alta"))) r.Ctl(GroupHeader1, QStringLiteral("Alta")).Text = QLatin1String(c.alta);
                c.ajustar(r);
            });
        }, nullptr, &mensaje);
        EXPECT_EQ(numero, c.numero);
        EXPECT_TRUE(mensaje.contains(QLatin1String(c.control))) << mensaje.toStdString();
        // A run stopped halfway must not count as finished; rpt still holds that report.
        EXPECT_FALSE(rpt->Corrido());
    }
}

// ---------------------------------------------------------------- balances

namespace {

struct FilaBalance {
    const char* codigo;
    // 0 marks a title account, which gets the taller row; the other rows here use 1.
    int tipCta;
    const char* debe;
    const char* haber;
    const char* saldo;
    const char* acum;
};

/// Datos del balance: diez columnas, o nueve sin SALDOACUM.
Recordset Balance(const std::vector<FilaBalance>& filas, bool nueveColumnas) {
    // SALDOACUM goes last, so the nine-column version is the same list without its end and the
    // other values keep their places.
    QStringList columnas = {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Tip_Cta:I"), QStringLiteral("debe:N"),
                            QStringLiteral("haber:N"), QStringLiteral("SALDO:N"), QStringLiteral("Nivel:I"), QStringLiteral("Orden:I"),
                            QStringLiteral("Rubro")};
    if (!nueveColumnas) columnas << QStringLiteral("SALDOACUM:N");
    std::vector<QVariantList> f;
    for (const auto& r : filas) {
        // The name is built from the code, which later lets the tests recognise balance rows by
        // the word Cuenta. Level, order and heading are the same for all rows.
        QVariantList v = {QLatin1String(r.codigo), QStringLiteral("Cuenta ") + QLatin1String(r.codigo), r.tipCta,
                          ImporteMayor(r.debe), ImporteMayor(r.haber), ImporteMayor(r.saldo), 1, 1, QStringLiteral("Activo")};
        if (!nueveColumnas) v << ImporteMayor(r.acum);
        f.push_back(v);
    }
    return Filas(columnas, f);
}

} // namespace

TEST_F(MayorBalances, ElBalanceOcultaLasFilasEnCeroSalvoConAltaYLeDaSuFormaACadaCuenta) {
    const std::vector<FilaBalance> filas = {
        {"1", 0, "100", "0", "100", "100"},       // cuenta de título
        {"1.01", 1, "0", "0", "0", "0"},          // todo en cero
        {"1.02", 1, nullptr, "0", "0", "0"},      // debe Null: no es cero
        {"1.03", 1, "0", "0", "0", "50"},         // solo el acumulado
        {"1.04", 1, "10", "0", "10", "10"},
    };
    struct Caso { const char* nombre; const char* alta; const char* opcion; bool nueve; QStringList impresas; };
    // With zero rows hidden just 1.01 goes. 1.02 stays because its debit is Null and not zero, and
    // 1.03 because its accumulated balance is 50.
    const QStringList sinCeros = {QStringLiteral("1"), QStringLiteral("1.02"), QStringLiteral("1.03"), QStringLiteral("1.04")};
    const QStringList todas = {QStringLiteral("1"), QStringLiteral("1.01"), QStringLiteral("1.02"), QStringLiteral("1.03"),
                               QStringLiteral("1.04")};
    // "Imprimir cuentas en cero" manda 0 (o 2 sin el acumulado): todas; 1 y 3 ocultan las filas en cero.
    const std::vector<Caso> casos = {
        {"sin Alta imprime todas", "", "", false, todas},
        {"Alta 0 imprime todas", "0", "", false, todas},
        {"Alta 2 imprime todas", "2", "", false, todas},
        {"Alta 1 oculta", "1", "", false, sinCeros},
        {"Alta 3 oculta", "3", "", false, sinCeros},
        {"la opción con diez columnas mira el acumulado", "1", "OpcionBalanceSinSaldoAcum", false, sinCeros},
        {"la opción con nueve columnas no lo mira", "1", "OpcionBalanceSinSaldoAcum", true,
         {QStringLiteral("1"), QStringLiteral("1.02"), QStringLiteral("1.04")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Options are global, so one case's option must not reach the next.
        Opciones::Limpiar();
        // An empty option name means the case runs with none active.
        if (*c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        CorrerPrueba(QStringLiteral("balance"), QStringLiteral("62"), Balance(filas, c.nueve), [&c](rptReporte& r) {
            r.Ctl(GroupHeader1, QStringLiteral("ALTA")).Text = QLatin1String(c.alta);
        });
        QStringList impresas;
        // Balance rows are told apart from headings by the word Cuenta opening their second cell,
        // and the first cell gives the code.
        for (const QString& r : Renglones())
            if (r.contains(QStringLiteral(";Cuenta "))) impresas << r.section(QLatin1Char(';'), 0, 0);
        // With nine columns and the option on, 1.03 disappears as well: its 50 was in the column
        // that is no longer there.
        EXPECT_EQ(impresas, c.impresas);
        // Forma: título 420 con todo 100 más abajo (la línea entera); imputables 220 arriba de todo.
        ASSERT_EQ(formas.size(), filas.size());
        for (const FormaRenglon& f : formas) {
            SCOPED_TRACE(f.codigo.toStdString());
            // The routine also runs for hidden rows, so formas has an entry for all five; hiding a
            // row means giving it height 0.
            if (!c.impresas.contains(f.codigo)) {
                EXPECT_EQ(f.alto, 0);
            } else if (f.codigo == QLatin1String("1")) {
                // The title row is the first, so the ordinary rows after it also show that its
                // 100-unit shift is undone and does not build up.
                EXPECT_EQ(f.alto, 420);
                EXPECT_EQ(f.topeTexto, 100);
                EXPECT_EQ(f.topeLinea, 100);
                EXPECT_EQ(f.finLinea, 100);
            } else {
                EXPECT_EQ(f.alto, 220);
                EXPECT_EQ(f.topeTexto, 0);
                EXPECT_EQ(f.topeLinea, 0);
                EXPECT_EQ(f.finLinea, 0);
            }
        }
    }
    // Una fila sin título seguida de una de título: los textos del título salen 100 más abajo en la hoja.
    CorrerPrueba(QStringLiteral("balance"), QStringLiteral("62"), Balance({filas[4], filas[0]}, false));
    // Both start at -1, and texts are compared whole, so Cuenta 1 does not match Cuenta 1.04.
    int topImputable = -1, topTitulo = -1;
    for (const auto& e : rpt->Pages().paginas[0].elementos) {
        if (e.texto == QLatin1String("Cuenta 1.04")) topImputable = e.rect.top();
        if (e.texto == QLatin1String("Cuenta 1")) topTitulo = e.rect.top();
    }
    // The ordinary row above takes 220, and the title's text starts 100 below the top of its own
    // row, so they are 320 apart.
    EXPECT_EQ(topTitulo - topImputable, 220 + 100);
}

TEST_F(MayorBalances, ElBalanceConNueveColumnasSinLaOpcionPideElAcumuladoQueNoTiene) {
    QString mensaje;
    // Debit, credit and balance are zero and Alta asks to hide such rows, so the accumulated
    // balance is needed to decide. With the option off its absence is an error and not a zero.
    EXPECT_EQ(NumeroDeError([&] {
                  CorrerPrueba(QStringLiteral("balance"), QStringLiteral("62"), Balance({{"1.01", 1, "0", "0", "0", nullptr}}, true),
                               [](rptReporte& r) { r.Ctl(GroupHeader1, QStringLiteral("ALTA")).Text = QStringLiteral("1"); });
              },
                            nullptr, &mensaje),
              Err::ItemNoEncontrado);
    EXPECT_TRUE(mensaje.contains(QStringLiteral("SALDOACUM"))) << mensaje.toStdString();
}

TEST_F(MayorBalances, ElBalanceDePresupuestoMuestraLoEjecutadoYSuPorcentaje) {
    struct Caso { const char* presupuesto; const char* acumulado; const char* ejecutado; const char* porcentaje; };
    // The amount is budget minus accumulated, 1000 - 250 = 750.00, and the percentage is 250 /
    // 1000 = 25.00. A zero or Null budget gives 0.00 instead of a division. A negative accumulated
    // adds to the amount, 1,250.00, but its percentage is printed without a sign.
    const std::vector<Caso> casos = {{"1000", "250", "750.00", "25.00"},   {"0", "250", "-250.00", "0.00"},
                                     {nullptr, "250", "-250.00", "0.00"},  {"1000", "0", "1,000.00", "0.00"},
                                     {"1000", "-250", "1,250.00", "25.00"}, {"800", "1000", "-200.00", "125.00"},
                                     {"3", "1", "2.00", "33.33"}};
    std::vector<QVariantList> f;
    for (size_t i = 0; i < casos.size(); ++i)
        f.push_back({QStringLiteral("Gasto %1").arg(i + 1), ImporteMayor(casos[i].presupuesto), ImporteMayor(casos[i].acumulado)});
    // Builds a new recordset per run, since CorrerPrueba takes over the one it receives.
    auto datos = [&f] { return Filas({QStringLiteral("Cuenta"), QStringLiteral("Presupuesto:N"), QStringLiteral("SaldoAcum:N")}, f); };
    // Por la clave del diseño y, con otra clave, por la rutina que nombra el diseño.
    for (const char* clave : {"1060", "1061"}) {
        SCOPED_TRACE(clave);
        CorrerPrueba(QStringLiteral("presupuesto"), QLatin1String(clave), datos(), [clave](rptReporte& r) {
            // Under key 1061 the calculation comes from the routine named in the section. Under
            // 1060 the key alone brings it, so it is not added.
            if (QLatin1String(clave) != QLatin1String("1060")) r.Sections(Detail).Rutinas << QStringLiteral("getBalancePresupuesto");
        });
        const QStringList hojas = Pdf(QLatin1String(clave));
        ASSERT_EQ(hojas.size(), 1);
        for (size_t i = 0; i < casos.size(); ++i) {
            // A Null budget prints nothing, and the PDF text closes the gap to a single space, so
            // neither the amount nor its space is expected.
            const QString esperado = QStringLiteral("Gasto %1 ").arg(i + 1) +
                                     (casos[i].presupuesto ? Formatear(ImporteMayor(casos[i].presupuesto), QStringLiteral("##,###,##0.00")) +
                                                                 QLatin1Char(' ')
                                                           : QString()) +
                                     Formatear(ImporteMayor(casos[i].acumulado), QStringLiteral("##,###,##0.00")) + QLatin1Char(' ') +
                                     QLatin1String(casos[i].ejecutado) + QLatin1Char(' ') + QLatin1String(casos[i].porcentaje);
            EXPECT_TRUE(hojas[0].contains(esperado)) << esperado.toStdString() << "\n" << hojas[0].toStdString();
        }
    }
}

TEST_F(MayorBalances, LosPedidosMuestranLaDiferenciaSinFormatoYElPorcentajeFacturado) {
    struct Caso { const char* pedidos; const char* facturados; const char* diferencia; const char* porcentaje; };
    // The difference is ordered minus invoiced with no fixed decimals, so 40 - 30.5 prints as 9.5,
    // while 30.5 / 40 prints as 76.25. With nothing ordered the percentage is a plain 0 and not
    // 0.00, and two Nulls count as zeros.
    const std::vector<Caso> casos = {{"40", "30", "10", "75.00"}, {"0", "5", "-5", "0"}, {nullptr, nullptr, "0", "0"},
                                     {"3", "1", "2", "33.33"},    {"40", "30.5", "9.5", "76.25"}, {"1000", "2000", "-1000", "200.00"}};
    std::vector<QVariantList> f;
    for (size_t i = 0; i < casos.size(); ++i)
        f.push_back({QStringLiteral("Articulo %1").arg(i + 1), ImporteMayor(casos[i].pedidos), ImporteMayor(casos[i].facturados)});
    CorrerPrueba(QStringLiteral("pedidos"), QStringLiteral("593"),
                 Filas({QStringLiteral("Articulo"), QStringLiteral("pedidos:N"), QStringLiteral("facturados:N")}, f));
    const QStringList todos = Renglones();
    for (size_t i = 0; i < casos.size(); ++i) {
        const QString inicio = QStringLiteral("Articulo %1;").arg(i + 1);
        // The semicolon in the searched prefix closes the article number, so the row found is
        // exactly the one of this case.
        const auto it = std::find_if(todos.begin(), todos.end(), [&](const QString& r) { return r.startsWith(inicio); });
        ASSERT_NE(it, todos.end()) << inicio.toStdString();
        // Checks the last two cells together, so the order of difference and percentage is fixed
        // too.
        EXPECT_TRUE(it->endsWith(QLatin1Char(';') + QLatin1String(casos[i].diferencia) + QLatin1Char(';') + QLatin1String(casos[i].porcentaje)))
            << it->toStdString();
    }
    const QStringList hojas = Pdf(QStringLiteral("593"));
    ASSERT_EQ(hojas.size(), 1);
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Articulo 1 40 30 10 75.00"))) << hojas[0].toStdString();
}

TEST_F(MayorBalances, LosBalancesDeFabricaDestacanLasCuentasQueAgrupan) {
    struct Caso { const char* cuenta; bool agrupa; };
    // Spaces around the code do not stop an account from grouping. A code made of just three zeros
    // does not group, and neither does a Null one.
    const std::vector<Caso> casos = {{"4100000", true}, {"4100001", false}, {"  5.2.00000  ", true}, {"000", false}, {nullptr, false}};
    std::vector<QVariantList> f;
    for (size_t i = 0; i < casos.size(); ++i)
        f.push_back({casos[i].cuenta ? QVariant(QLatin1String(casos[i].cuenta)) : QVariant(), QStringLiteral("Rubro %1").arg(i + 1),
                     ImporteMayor("1"), ImporteMayor("2"), ImporteMayor("3"), ImporteMayor("4"), ImporteMayor("5")});
    for (const char* clave : {"75", "84"}) {
        SCOPED_TRACE(clave);
        CorrerPrueba(QStringLiteral("balance_fabrica"), QLatin1String(clave),
                     Filas({QStringLiteral("cuenta"), QStringLiteral("nombre"), QStringLiteral("c1:N"), QStringLiteral("c2:N"),
                            QStringLiteral("c3:N"), QStringLiteral("c4:N"), QStringLiteral("c5:N")},
                           f));
        // Cada renglón: sus siete textos con la letra de su cuenta.
        for (size_t i = 0; i < casos.size(); ++i) {
            const QString nombre = QStringLiteral("Rubro %1").arg(i + 1);
            // The row's position is found through its name, the one text that differs in all
            // cases, and the other texts are then matched by having the same top.
            int top = -1;
            for (const auto& e : rpt->Pages().paginas[0].elementos)
                if (e.texto == nombre) top = e.rect.top();
            // A name that was not printed leaves -1 here and stops the test before comparing
            // letters.
            ASSERT_GE(top, 0) << nombre.toStdString();
            int textos = 0;
            for (const auto& e : rpt->Pages().paginas[0].elementos) {
                if (e.tipo != Elemento::Texto || e.rect.top() != top) continue;
                ++textos;
                // The letter must change for the whole row and return to normal on the next: bold
                // at size 8 for grouping accounts, plain at size 7 for the rest.
                EXPECT_EQ(e.negrita, casos[i].agrupa) << nombre.toStdString() << " " << e.texto.toStdString();
                EXPECT_EQ(e.tamano, casos[i].agrupa ? 8 : 7) << nombre.toStdString() << " " << e.texto.toStdString();
            }
            // A Null account prints no text, so its row has the name and five amounts, six texts
            // instead of seven.
            EXPECT_EQ(textos, casos[i].cuenta ? 7 : 6) << nombre.toStdString();
        }
    }
}
