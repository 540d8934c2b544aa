// El servidor de reportes sobre una base: definiciones, diseños, valores, parámetros,
// exportación, impresión, elección de impresora, el suplente grabador y el correo.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QToolBar>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Runs the report server against a test database with small designs saved in the report folder,
// then reads back what came out: PDF text by page, exported files, rows in Reportes and the
// dialogs shown. SetUp saves the design "socios" and definition 500 that points at it; tests add
// definitions with Definir and feed rows from Socios. The company provider, print output and
// computer name are static settings that outlive a test, so TearDown resets them before the base
// fixture is torn down. Tests that need a report under another number copy socios.rpx to that
// number's file name.
class Servidor : public PruebaConBase {
protected:
    // The base fixture must run first because Definir inserts through its connection. The folder
    // is created before Guardar writes into it, and row 500 stores the file name without the .rpx
    // extension.
    void SetUp() override {
        PruebaConBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        QDir().mkpath(basReportes::CarpetaRPT());
        // Diseño "socios": rótulos de la empresa, título y fecha del llamador, número de página.
        Diseno d = DisenoConEmpresa(1500);
        // A short page forces page breaks with few rows. With rows 250 high, 9000 holds at most 36
        // of them even before the header is taken off, so 70 rows (17500) need several pages,
        // while 3 rows (750) stay on one.
        d.Alto = 9000;
        d.Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("lblTitulo"), 4000, 0));
        d.Sec(PageHeader).Controles.push_back(CampoRep(QStringLiteral("lblFecha"), 4000, QString(), QString(), 300));
        // Same name as the field above except for case, and a label instead of a field. One value
        // added by the caller has to reach both, which is why the PDF test counts the date twice
        // on a page.
        d.Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("LBLFECHA"), 4000, 600));
        d.Sec(PageHeader).Controles.push_back(CampoRep(QStringLiteral("Page"), 8000, QString(), QString(), 1000));
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldSaldo"), 3000, QStringLiteral("Saldo"), QStringLiteral("##,###,##0.00")));
        d.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("socios.rpx")));
        Definir(500, QStringLiteral("Socios"), QStringLiteral("socios"));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        rptReporte::SetSalidaImpresion(QString());
        Entorno::SetNombreEquipo(nullptr);
        PruebaConBase::TearDown();
    }
    // Adds a row to Reportes with logo, background and paper all set to 0, so tests that need them
    // update the row afterwards. An empty sql is stored as NULL rather than as empty text. The
    // number has to be unused in that test; 500 is already taken by SetUp.
    void Definir(int n, const QString& nombre, const QString& archivo, const QString& sql = QString(),
                 const QString& red = QString(), const QString& local = QString()) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo, SQL, Logo, Fondo, ImpresoraRed, ImpresoraLocal, ReportePapelId) "
                           "VALUES (?, ?, ?, ?, 0, 0, ?, ?, 0)"),
            {n, nombre, archivo, sql.isEmpty() ? QVariant() : QVariant(sql), red, local});
    }
    // Row i is named with two padded digits and has a balance of i times 10: row 3 is "Socio 03"
    // with 30.00, row 70 is "Socio 70" with 700.00. The padding keeps text searches exact, as
    // "Socio 1" would also match "Socio 10". With n = 0 the record set has its columns but no
    // rows.
    static Recordset Socios(int n) {
        std::vector<QVariantList> f;
        for (int i = 1; i <= n; ++i)
            f.push_back({QStringLiteral("Socio %1").arg(i, 2, 10, QLatin1Char('0')), QVariant::fromValue(Importe(i * 10))});
        return Filas({QStringLiteral("Nombre"), QStringLiteral("Saldo:N")}, f);
    }
    QString Ruta(const QString& n) const { return QDir(carpeta()).filePath(n); }
};

} // namespace

// Covers the full path from caller values and rows to a paginated PDF. The title is added twice,
// and the absence of "Borrador" shows that the later value replaces the earlier one instead of
// being rejected, unlike repeated parameters.
TEST_P(Servidor, ExportaAPdfConRotulosValoresDelLlamadorFilasYNumeroDePagina) {
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblTitulo"), QStringLiteral("Borrador"));
    srv.AgregarDatosReporte(QStringLiteral("lblTitulo"), QStringLiteral("Listado de socios"));
    srv.AgregarDatosReporte(QStringLiteral("lblfecha"), QDate(2026, 2, 3));
    // El diseño 500 no tiene reglas de página propias: se lo imprime con la clave 34, que numera las hojas
    // y no tiene rutinas propias.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Reportes SET Archivo = ' 34 ' WHERE ReporteId = 500"));
    QFile::copy(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("socios.rpx")),
                QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("34.rpx")));
    const QString pdf = Ruta(QStringLiteral("socios.pdf"));
    ASSERT_TRUE(srv.ExportReport(500, Socios(70), QStringLiteral("PDF"), pdf));
    const QStringList paginas = PaginasPdf(pdf);
    // This must be an ASSERT: with fewer than two pages the loop below would pass without showing
    // that the header and page number repeat.
    ASSERT_GE(paginas.size(), 2);
    QString todo;
    for (int i = 0; i < paginas.size(); ++i) {
        const QString p = paginas[i];
        EXPECT_TRUE(p.contains(QStringLiteral("Cooperativa Prueba")));
        EXPECT_TRUE(p.contains(QStringLiteral("30-11111111-5")));
        EXPECT_TRUE(p.contains(QStringLiteral("San Martin 10 - Rafaela - Santa Fe")));
        EXPECT_TRUE(p.contains(QStringLiteral("Listado de socios")));
        EXPECT_FALSE(p.contains(QStringLiteral("Borrador")));
        EXPECT_EQ(p.count(QStringLiteral("03/02/2026")), 2) << "el campo y la etiqueta, sin distinguir mayúsculas";
        // simplified() turns line breaks and runs of blanks into single spaces, so the number is
        // matched as a separate word. On the first page " 1 " is sought, which the 1 inside "Socio
        // 01" cannot satisfy.
        EXPECT_TRUE(p.simplified().contains(QStringLiteral(" %1 ").arg(i + 1)));
        todo += p;
    }
    EXPECT_TRUE(todo.contains(QStringLiteral("Socio 01")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Socio 70")));
    EXPECT_TRUE(todo.contains(QStringLiteral("700.00")));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// Follows three ways a definition can be incomplete: no row and no design, no row but a design
// that has its own name, and a row with an empty file name.
TEST_P(Servidor, NumeroSinDefinicionCreaLaFilaYAvisaQueFaltaElDiseno) {
    clsReportServer srv;
    // The call fails because 777.rpx does not exist, yet it leaves a new row in Reportes with a
    // placeholder name and the number as file name. The failure is reported by a dialog and a
    // false result, not by an exception.
    EXPECT_FALSE(srv.ShowReportRS(777, Socios(1), true));
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Nombre, Archivo FROM Reportes WHERE ReporteId = 777"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Valor(QStringLiteral("Nombre")).toString(), QStringLiteral("*************"));
    EXPECT_EQ(rs.Valor(QStringLiteral("Archivo")).toString().trimmed(), QStringLiteral("777"));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Falta el archivo del reporte (777)"));
    // The dialog code combines several settings in one integer; the mask keeps bits 4 to 7, the
    // ones compared with Critico here, so the choice of buttons does not affect the check.
    EXPECT_EQ(dialogos().Mostrados()[0].codigo & 0xF0, int(Dialogos::Critico));
    // Con su diseño, la definición sin nombre propio se titula con el nombre del diseño.
    Diseno conNombre = DisenoConEmpresa(1500);
    conNombre.Nombre = QStringLiteral("Resumen de Cuenta");
    conNombre.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("779.rpx")));
    dialogos().Limpiar();
    // Zero rows are passed on purpose: the design loads, the export stops for lack of records, and
    // the resulting dialog exposes the title. Since row 779 has no name of its own, the title
    // takes the one saved in the design.
    EXPECT_FALSE(srv.ExportReport(779, Socios(0), QStringLiteral("PDF"), Ruta(QStringLiteral("779.pdf"))));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("Reporte: Resumen de Cuenta(779)"));
    // Una definición con Archivo vacío busca ".rpx" y da el mismo aviso.
    Definir(778, QStringLiteral("Vacio"), QString());
    dialogos().Limpiar();
    EXPECT_FALSE(srv.ExportReport(778, Socios(1), QStringLiteral("PDF"), Ruta(QStringLiteral("x.pdf"))));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Falta el archivo del reporte (778)")});
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("x.pdf"))));
}

TEST_P(Servidor, ExportarSoloConTipoExactoYConFilas) {
    clsReportServer srv;
    // Types are compared exactly, so lower case "pdf" is refused just like the unknown "HTM". The
    // refusal is silent: false, no file and no dialog, in contrast to the empty record set below,
    // which does warn.
    for (const QString& t : {QStringLiteral("pdf"), QStringLiteral("HTM")}) {
        const QString r = Ruta(QStringLiteral("socios.") + t);
        EXPECT_FALSE(srv.ExportReport(500, Socios(3), t, r));
        EXPECT_FALSE(QFile::exists(r));
    }
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_FALSE(srv.ExportReport(500, Socios(0), QStringLiteral("PDF"), Ruta(QStringLiteral("vacio.pdf"))));
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("vacio.pdf"))));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("No hay registros para exportar."));
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("Reporte: Socios(500)"));
    // XLS escribe contenido xlsx exactamente con el nombre pedido.
    const QString xls = Ruta(QStringLiteral("socios.xls"));
    EXPECT_TRUE(srv.ExportReport(500, Socios(3), QStringLiteral("XLS"), xls));
    QFile f(xls);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx file is a zip package, and those begin with the letters PK. That tells it from the
    // old binary format even though the requested extension is .xls.
    EXPECT_TRUE(f.read(2) == "PK");
}

TEST_P(Servidor, ImprimeSinDialogoConLasCopiasPedidas) {
    const QString salida = Ruta(QStringLiteral("impreso.pdf"));
    // Sends printed output to a PDF file, so no printer is needed and the copies can be counted as
    // pages.
    rptReporte::SetSalidaImpresion(salida);
    clsReportServer srv;
    ASSERT_TRUE(srv.ShowReportRS(500, Socios(3), false));
    EXPECT_EQ(PaginasPdf(salida).size(), 1);
    // The first output is removed so that the next page count can come only from the second print.
    QFile::remove(salida);
    ASSERT_TRUE(srv.ShowReportRS(500, Socios(3), false, 3));
    // Three rows fit on one page, so three pages mean three whole copies. Each must hold the last
    // row, which rules out one listing spread over three pages.
    const QStringList paginas = PaginasPdf(salida);
    ASSERT_EQ(paginas.size(), 3);
    for (const QString& p : paginas) EXPECT_TRUE(p.contains(QStringLiteral("Socio 03")));
    // Once printing is over the server no longer holds a report.
    EXPECT_EQ(srv.Reporte(), nullptr);
}

TEST_P(Servidor, ConsultaGuardadaConParametrosLigadosYVistaQueSeCierraConSalir) {
    // The query reads the Reportes table itself, so no extra data is needed, and its aliases match
    // the fields of the socios design. One marker sits inside a quoted LIKE pattern and the other
    // stands alone, so both forms of replacement are exercised.
    Definir(501, QStringLiteral("Por nombre"), QStringLiteral("socios"),
            QStringLiteral("SELECT Nombre, ReporteId AS Saldo FROM Reportes WHERE Nombre LIKE '[Inicio]%' AND ReporteId >= [Desde]"));
    {
        clsReportServer srv;
        // The quotes in this value must stay part of the searched text. No definition has a name
        // that starts with it, so the result is empty and the preview is replaced by a warning.
        srv.AgregarParametro(QStringLiteral("Inicio"), QStringLiteral("Nadie' OR '1'='1"));
        srv.AgregarParametro(QStringLiteral("Desde"), QStringLiteral("0"));
        EXPECT_FALSE(srv.ShowReport(501));
        EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("No hay registros para mostrar.")});
        EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("Reporte: Por nombre(501)"));
    }
    dialogos().Limpiar();
    clsReportServer srv;
    // A new server is used because adding a parameter name twice to the same one throws. "Soc"
    // with 500 matches definition 500, "Socios", but not 501, "Por nombre".
    srv.AgregarParametro(QStringLiteral("Inicio"), QStringLiteral("Soc"));
    srv.AgregarParametro(QStringLiteral("Desde"), QStringLiteral("500"));
    bool visto = false;
    // Has to be arranged before ShowReport, since the button must be pressed while that call is
    // showing the preview. The flag read afterwards proves that the window really appeared.
    PulsarEnVistaPrevia({QStringLiteral("Salir")}, &visto);
    EXPECT_TRUE(srv.ShowReport(501));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST(ServidorSQL, MarcadoresSeVuelvenParametrosLigados) {
    const std::vector<std::pair<QString, QString>> p = {{QStringLiteral("Desde"), QStringLiteral("01/01/2024")},
                                                        {QStringLiteral("Nom"), QStringLiteral("O'Hara")}};
    // Each known marker becomes a question mark and adds one value, in order of appearance, so
    // [Desde] used twice gives two values. For '%[Nom]%' the whole quoted literal is replaced and
    // the percent signs move into the value, giving %O'Hara%. Names are case sensitive: [desde]
    // stays as written, as does [Hasta], which has no value. Text that looks like a date is bound
    // as a date.
    const auto [sql, valores] = clsReportServer::ArmarSQL(
        QStringLiteral("SELECT * FROM T WHERE F >= [Desde] AND G <= [Desde] AND N LIKE '%[Nom]%' AND H = [Hasta] "
                       "AND X = [desde] AND Y = 'fijo'"),
        p);
    EXPECT_EQ(sql, QStringLiteral("SELECT * FROM T WHERE F >= ? AND G <= ? AND N LIKE ? AND H = [Hasta] AND X = [desde] AND Y = 'fijo'"));
    ASSERT_EQ(valores.size(), 3);
    EXPECT_EQ(valores[0].toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(valores[1].toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(valores[2].toString(), QStringLiteral("%O'Hara%"));

    clsReportServer srv;
    srv.AgregarParametro(QStringLiteral("Desde"), QStringLiteral("1"));
    // A repeated parameter name throws, but "desde" beside "Desde" is accepted, in line with the
    // case sensitive markers. The list of controls to hide rejects repeats too.
    EXPECT_THROW(srv.AgregarParametro(QStringLiteral("Desde"), QStringLiteral("2")), ErrorErp);
    srv.AgregarParametro(QStringLiteral("desde"), QStringLiteral("2"));
    srv.AgregarControlaOcultar(QStringLiteral("lblX"), QString());
    EXPECT_THROW(srv.AgregarControlaOcultar(QStringLiteral("lblX"), QString()), ErrorErp);
}

// The rule under test: the network printer is used unless its path contains this computer's name,
// ignoring case; then the local one is used, or none is set if that is empty. For \\PC1\Laser,
// computer pc1 gets "Laser Local" while PC2 gets the network path.
TEST_P(Servidor, EleccionDeImpresoraPorEquipo) {
    struct Caso { const char* red; const char* local; const char* equipo; const char* esperada; };
    const std::vector<Caso> casos = {
        {"", "", "PC1", ""},
        {"", "Laser Local", "PC1", "Laser Local"},
        {"\\\\PC1\\Laser", "", "pc1", ""},                  // la comparte este equipo y no hay local: no cambia
        {"\\\\PC1\\Laser", "Laser Local", "pc1", "Laser Local"},
        {"\\\\PC1\\Laser", "Laser Local", "PC2", "\\\\PC1\\Laser"},
        {"\\\\PC1\\Laser", "", "", ""},                     // nombre de equipo vacío cuenta como contenido
    };
    int n = 600;
    for (const auto& c : casos) {
        // Each case gets its own definition, 601 to 606, because the number identifies the row.
        Definir(++n, QStringLiteral("Imp"), QStringLiteral("socios"), QString(), QString::fromLatin1(c.red), QString::fromLatin1(c.local));
        const QString equipo = QString::fromLatin1(c.equipo);
        // The name is captured by value, so the installed function stays valid after this pass of
        // the loop ends.
        Entorno::SetNombreEquipo([equipo] { return equipo; });
        clsReportServer srv;
        auto r = srv.CrearReporte(n, false);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Printer.DeviceName.toStdString(), std::string(c.esperada)) << c.red << " / " << c.local << " / " << c.equipo;
        EXPECT_EQ(r->Tag, QStringLiteral("Imp(%1)").arg(n));
        EXPECT_EQ(r->ArchivoReporte, QStringLiteral("socios"));
    }
}

TEST_P(Servidor, ValoresYOcultosSeAplicanSinDistinguirMayusculas) {
    clsReportServer srv;
    // A null value still counts as a value: it blanks the label instead of leaving the design's
    // caption in place.
    srv.AgregarDatosReporte(QStringLiteral("LBLTITULO"), QVariant());
    srv.AgregarControlaOcultar(QStringLiteral("fldsaldo"), QString());
    auto r = srv.CrearReporte(500, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Ctl(PageHeader, QStringLiteral("lblTitulo")).Caption, QString());
    // Loading already hides the listed controls, as the next test shows, so this call also checks
    // that hiding them again does no harm.
    srv.OcultarControles(*r);
    EXPECT_FALSE(r->Ctl(Detail, QStringLiteral("fldSaldo")).Visible);
    clsReportServer::DraftAllControls(*r, QString());
    EXPECT_EQ(r->Ctl(Detail, QStringLiteral("fldNombre")).Fuente, QStringLiteral("Draft 10cpi"));
}

TEST_P(Servidor, LosControlesAOcultarNoSeImprimenAlMostrarImprimirNiExportar) {
    // Lo que exporta un servidor en texto, con los controles a ocultar dados.
    auto exportado = [&](const QStringList& ocultar) {
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblTitulo"), QStringLiteral("Listado de socios"));
        for (const QString& o : ocultar) srv.AgregarControlaOcultar(o, QStringLiteral("sin uso"));
        const QString txt = Ruta(QStringLiteral("ocultos.txt"));
        EXPECT_TRUE(srv.ExportReport(500, Socios(3), QStringLiteral("TXT"), txt));
        QFile f(txt);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString todo = exportado({});
    EXPECT_TRUE(todo.contains(QStringLiteral("Listado de socios")));
    EXPECT_TRUE(todo.contains(QStringLiteral("30.00")));
    // Sin distinguir mayúsculas, la etiqueta y el campo nombrados no están; lo demás sí.
    const QString sinOcultos = exportado({QStringLiteral("LBLTITULO"), QStringLiteral("fldsaldo")});
    // The positive checks on the complete export matter here: they prove that the title and 30.00
    // appear when nothing is hidden, so their absence now is due to the list.
    EXPECT_FALSE(sinOcultos.contains(QStringLiteral("Listado de socios"))) << sinOcultos.toStdString();
    EXPECT_FALSE(sinOcultos.contains(QStringLiteral("30.00"))) << sinOcultos.toStdString();
    EXPECT_TRUE(sinOcultos.contains(QStringLiteral("Socio 03")));
    EXPECT_TRUE(sinOcultos.contains(QStringLiteral("Cooperativa Prueba")));

    // La carga ya los oculta (con o sin la fila de definición), y lo impreso tampoco los lleva.
    clsReportServer srv;
    srv.AgregarControlaOcultar(QStringLiteral("fldSaldo"), QString());
    auto r = srv.CrearReporte(500, false);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Ctl(Detail, QStringLiteral("fldSaldo")).Visible);
    EXPECT_TRUE(r->Ctl(Detail, QStringLiteral("fldNombre")).Visible);
    QFile::copy(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("socios.rpx")),
                QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("952.rpx")));
    rptReporte::SetSalidaImpresion(Ruta(QStringLiteral("ocultos.pdf")));
    // The last argument makes the server work without the definition row, taking 952.rpx by
    // number. The same server is reused, so the list given before CrearReporte must still apply to
    // this later print.
    EXPECT_TRUE(srv.ShowReportRS(952, Socios(3), false, 1, true));
    const QString impreso = PaginasPdf(Ruta(QStringLiteral("ocultos.pdf"))).join(QString());
    EXPECT_TRUE(impreso.contains(QStringLiteral("Socio 03")));
    EXPECT_FALSE(impreso.contains(QStringLiteral("30.00")));

    // El grabador de las pruebas anota la lista que recibió el servidor.
    GrabadorReportes::Guardia g;
    EXPECT_TRUE(srv.ShowReportRS(500, Socios(1), true));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Ocultar, QStringList{QStringLiteral("fldSaldo")});
}

TEST_P(Servidor, GrabadorAnotaLosPedidosSinArmarPaginas) {
    // While the guard lives, the server hands its requests to the recorder and returns true.
    // Report 200 has neither definition nor design, so success here also shows that nothing was
    // loaded.
    GrabadorReportes::Guardia g;
    basReportes::SetNormalizadorCelular([](const QString& s) { return QStringLiteral("549") + s.trimmed(); });
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblTitulo"), QStringLiteral("Recibo"));
    QString celular = QStringLiteral(" 3492123456 ");
    // The phone number is passed by pointer and works in both directions: " 3492123456 " is
    // trimmed, gets the prefix 549 and is written back to the caller's variable as well as
    // recorded.
    EXPECT_TRUE(srv.ShowReportRS(200, Socios(4), false, 2, false, QStringLiteral("a@b.com"), &celular));
    EXPECT_TRUE(srv.ExportReport(200, Socios(2), QStringLiteral("PDF"), Ruta(QStringLiteral("r.pdf"))));
    // Reset before the first ASSERT, because a failed ASSERT leaves the test at once and TearDown
    // does not clear this setting.
    basReportes::SetNormalizadorCelular(nullptr);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    const PedidoReporte& p = g->Pedidos[0];
    EXPECT_EQ(p.Llamada, QStringLiteral("ShowReportRS"));
    EXPECT_EQ(p.Numero, 200);
    EXPECT_EQ(p.Copias, 2);
    EXPECT_FALSE(p.Preview);
    EXPECT_EQ(p.Valor(QStringLiteral("lbltitulo"))->toString(), QStringLiteral("Recibo"));
    EXPECT_EQ(p.Filas.RecordCount(), 4);
    EXPECT_EQ(p.Emails, QStringLiteral("a@b.com"));
    EXPECT_EQ(p.Celular, QStringLiteral("5493492123456"));
    EXPECT_EQ(celular, QStringLiteral("5493492123456"));
    EXPECT_EQ(g->Pedidos[1].Tipo, QStringLiteral("PDF"));
    EXPECT_EQ(g->Pedidos[1].Archivo, Ruta(QStringLiteral("r.pdf")));
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("r.pdf"))));
    // Ninguna definición se creó.
    EXPECT_TRUE(basConexiones::GetRs(QStringLiteral("SELECT 1 FROM Reportes WHERE ReporteId = 200")).Eof());
}

TEST_P(Servidor, CorreoSinDatosSmtpAvisaYNoEnvia) {
    clsReportServer srv;
    QString d = QStringLiteral("socio@correo.com"), a = QStringLiteral("Resumen"), m = QStringLiteral("Hola"), adj;
    srv.Enviar_Mail(d, a, m, adj);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Existen datos incompletos completar el envío de mail")});
}

// Parameterized tests run only once their suite is instantiated. GoogleTest joins tests and
// instantiations at start-up, so the ones defined below this line are included too.
ERP_INSTANCIAR_MOTORES(Servidor);

// Report 19 has a routine of its own that asks about the closing balance after being given both
// the species and the balance. The species row starts at 0 so that a saved balance can be told
// from an untouched one.
TEST_P(Servidor, LibroDeGranosPreguntaSiArrastraElSaldoFinalSoloSiLoConoce) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ONCCAEspecies (OnccaEspecieId, SaldoLibroMov) VALUES (5, 0)"));
    QFile::copy(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("socios.rpx")),
                QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("19.rpx")));
    Definir(19, QStringLiteral("Libro de granos"), QStringLiteral("19"));
    rptReporte::SetSalidaImpresion(Ruta(QStringLiteral("libro.pdf")));
    auto saldo = [] {
        return basConexiones::GetRs(QStringLiteral("SELECT SaldoLibroMov FROM ONCCAEspecies WHERE OnccaEspecieId = 5"))
            .Fields(QStringLiteral("SaldoLibroMov")).toImporte();
    };
    const QString pregunta = QStringLiteral("Actualiza el Saldo Final para ser tomando como saldo inicial para la próxima impresión?");
    {   // Sin especie ni saldo no hay pregunta.
        clsReportServer srv;
        ASSERT_TRUE(srv.ShowReportRS(19, Socios(2), false));
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
    // The order matters because both passes share one row. "No" goes first and must leave 0; "Yes"
    // then stores 1234.5. The other way round, the "No" pass would find the balance already saved.
    for (const int respuesta : {int(Dialogos::RespNo), int(Dialogos::RespSi)}) {
        dialogos().Limpiar();
        // The answer is queued before printing, since the question comes up inside ShowReportRS.
        dialogos().ResponderMensaje(respuesta);
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("OnccaEspecieId"), 5);
        srv.AgregarDatosReporte(QStringLiteral("SaldoLibroMov"), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("1234.5"))));
        ASSERT_TRUE(srv.ShowReportRS(19, Socios(2), false));
        ASSERT_EQ(dialogos().Textos(), QStringList{pregunta});
        EXPECT_EQ(saldo(), respuesta == Dialogos::RespSi ? Importe::DesdeTexto(QStringLiteral("1234.5")) : Importe());
    }
}

TEST_P(Servidor, ImagenesDeEncabezadoYFondoYPapelDeLaDefinicion) {
    // The width tells which file was loaded: the default header and the background are 8 wide, the
    // company's own header 16.
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QDir(carpeta()).filePath(QStringLiteral("encabezado.jpg")), "JPG"));
    ASSERT_TRUE(img.scaled(16, 12).save(QDir(carpeta()).filePath(QStringLiteral("propio.png"))));
    ASSERT_TRUE(img.save(QDir(carpeta()).filePath(QStringLiteral("fondo.jpg")), "JPG"));
    Diseno d = DisenoConEmpresa();
    d.Sec(PageHeader).Controles.push_back(Ctl(TipoControl::Imagen, QStringLiteral("Image1"), 8000, 0));
    d.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("logo.rpx")));
    Definir(510, QStringLiteral("Logo"), QStringLiteral("logo"));
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Reportes SET Logo = 1, Fondo = 1, ReportePapelId = 5 WHERE ReporteId = 510"));
    struct Caso { QString encabezado; int ancho; };
    // The company's own header is used when it names an existing file in the folder. An empty
    // name, a path that climbs out of the folder and a missing file all fall back to the default,
    // so their expected width is 8.
    for (const Caso& c : {Caso{QString(), 8}, Caso{QStringLiteral("propio.png"), 16}, Caso{QStringLiteral("../../propio.png"), 8},
                          Caso{QStringLiteral("falta.png"), 8}}) {
        basReportes::SetProveedorEmpresa([c] {
            basReportes::DatosEmpresa e;
            e.Encabezado = c.encabezado;
            return e;
        });
        clsReportServer srv;
        auto r = srv.CrearReporte(510, false);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Ctl(PageHeader, QStringLiteral("Image1")).Picture.width(), c.ancho) << c.encabezado.toStdString();
        EXPECT_FALSE(r->BackgroundPicture.isNull());
        EXPECT_EQ(r->Layout().Alto, 20160);   // oficio
        EXPECT_EQ(r->Printer.PaperSize, 5);
    }
    // Covers 0 and NULL together: either one turns the images off, and a NULL paper leaves the
    // height at 16838 instead of 20160. A new server then reads the changed row.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Reportes SET Logo = 0, Fondo = NULL, ReportePapelId = NULL WHERE ReporteId = 510"));
    clsReportServer srv;
    auto r = srv.CrearReporte(510, false);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Ctl(PageHeader, QStringLiteral("Image1")).Picture.isNull());
    EXPECT_TRUE(r->BackgroundPicture.isNull());
    EXPECT_EQ(r->Layout().Alto, 16838);
}

TEST_P(Servidor, ExportarSinTipoPideElArchivoYSinBaseUsaElDisenoDelNumero) {
    // Sin diálogo de exportación instalado (el programa instala frmReportesExportar).
    const basReportes::DialogoExportar instalado = basReportes::DialogoExportacion();
    basReportes::SetDialogoExportar(nullptr);
    // Restores the installed dialog from a destructor, so it comes back even if an ASSERT ends the
    // test early.
    struct Reponer {
        basReportes::DialogoExportar d;
        ~Reponer() { basReportes::SetDialogoExportar(d); }
    } reponer{instalado};
    const QString xlsx = Ruta(QStringLiteral("elegido.xlsx"));
    dialogos().ResponderArchivo(xlsx);
    clsReportServer srv;
    // With no type and no export dialog, the server falls back to asking for a file. The answer
    // queued above supplies the path, and the file request is the one dialog recorded.
    EXPECT_TRUE(srv.ExportReport(500, Socios(2), QString(), xlsx));
    EXPECT_TRUE(QFile::exists(xlsx));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].tipo, QStringLiteral("archivo"));

    // Sin base: el diseño con el nombre del número, sin fila de definición.
    rptReporte::SetSalidaImpresion(Ruta(QStringLiteral("sinbase.pdf")));
    QFile::copy(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("socios.rpx")),
                QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("950.rpx")));
    // Working without the database takes 950.rpx straight from the number and, unlike the call for
    // 777, creates no row in Reportes.
    EXPECT_TRUE(srv.ShowReportRS(950, Socios(2), false, 1, true));
    EXPECT_TRUE(PaginasPdf(Ruta(QStringLiteral("sinbase.pdf"))).join(QString()).contains(QStringLiteral("Socio 02")));
    EXPECT_TRUE(basConexiones::GetRs(QStringLiteral("SELECT 1 FROM Reportes WHERE ReporteId = 950")).Eof());
    // Sin el archivo, la falla de la carga sube al llamador con el nombre del servidor.
    try {
        // In this mode a missing design is thrown as ErrorErp, whereas with the database it gives
        // a dialog and false. Callers that pass true here must be ready to catch it.
        srv.ShowReportRS(951, Socios(2), false, 1, true);
        FAIL() << "debió fallar";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.contains(QStringLiteral("clsReportServer.ShowReportRS")));
    }
}
