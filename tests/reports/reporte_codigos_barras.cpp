// Códigos de barras de los comprobantes impresos: la autorización de la AFIP en las facturas
// electrónicas, la orden de trabajo, los cupones de cuotas y los artículos con foto. Se mira lo
// que queda en el PDF: el texto (pdftotext), las imágenes (pdfimages) y los códigos leídos de la
// página dibujada (zbarimg).
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/datos/basConexiones.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

/// Dígitos de una factura autorizada: CUIT 30-11111111-5, tipo 01, punto de venta 0003,
/// CAE 74123456789012, vencimiento 15/03/2026 y el dígito verificador (3 x impares + pares = 210: 0).
const QString kDigitosCae = QStringLiteral("3011111111501000374123456789012202603150");

// ERP_FUENTES has to be a string literal macro: the compiler joins it to the path beside it, so
// layouts are read from the source tree. For example, "591" becomes
// .../tests/reports/disenos/591.rpx.
QString DisenoPrueba(const QString& nombre) {
    return QStringLiteral(ERP_FUENTES "/tests/reports/disenos/") + nombre + QStringLiteral(".rpx");
}

/// Renglones de un comprobante: `n` líneas del comprobante `numero`.
std::vector<QVariantList> Renglones(int n, const QString& numero = QStringLiteral("0003-00004567")) {
    std::vector<QVariantList> f;
    for (int i = 1; i <= n; ++i)
        f.push_back({numero, QStringLiteral("Articulo %1").arg(i, 3, 10, QLatin1Char('0')), QVariant::fromValue(Importe(10))});
    return f;
}
Recordset Factura(int n) {
    // The suffix after the colon gives the column type, as in importe:N. The names must stay in
    // the order in which Renglones pushes its values.
    return Filas({QStringLiteral("numero"), QStringLiteral("detalle"), QStringLiteral("importe:N")}, Renglones(n));
}

/// Lo que se prepara una vez por prueba: la empresa, la imagen de la AFIP en la carpeta del
/// programa, las fotos de BITMAPS y los valores de los cupones en cero.
void PrepararCarpeta(const QString& carpeta) {
    basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    // ASSERT_TRUE can only be used where the function returns void, and on failure it leaves this
    // lambda, not the function around it.
    auto pintar = [](const QString& ruta, Qt::GlobalColor color) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(ruta)) << ruta.toStdString();
    };
    // mkpath goes before the images because QImage::save does not create folders.
    QDir().mkpath(QDir(carpeta).filePath(QStringLiteral("BITMAPS")));
    pintar(QDir(carpeta).filePath(QStringLiteral("afip.png")), Qt::darkGray);
    // x.png sits beside BITMAPS, not in it. The test of photos outside the folder needs it to
    // exist, so that the refusal is due to where it is and not to a missing file.
    pintar(QDir(carpeta).filePath(QStringLiteral("x.png")), Qt::green);
    // Solid, distinct colours let a test tell which photo was drawn from a single pixel.
    pintar(QDir(carpeta).filePath(QStringLiteral("BITMAPS/manzana.png")), Qt::red);
    pintar(QDir(carpeta).filePath(QStringLiteral("BITMAPS/pera.png")), Qt::blue);
    Globales::CantidadCuotas = QVariant();
    Globales::SaldoCuotas = QVariant();
}

// Fixture for reports run directly, without server or database. A test calls Cargar, may then
// adjust controls or sections, and finally calls Imprimir, Run or PrintReport. Cargar has to come
// first because rpt is null until then.
class CodigosBarras : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        PrepararCarpeta(carpeta());
    }
    void TearDown() override {
        // The provider, the print output and the quota values are static and outlive the fixture.
        // Tests that set them do not restore them, so without this reset they would leak into the
        // next test.
        basReportes::SetProveedorEmpresa(nullptr);
        rptReporte::SetSalidaImpresion(QString());
        Globales::CantidadCuotas = QVariant();
        Globales::SaldoCuotas = QVariant();
        PruebaBase::TearDown();
    }
    /// Carga el diseño de prueba con la clave dada, sobre los datos.
    rptReporte& Cargar(const QString& diseno, const QString& clave, Recordset datos) {
        // Replaces the previous report, so a reference returned by an earlier call is no longer
        // valid. Loops take a new one on each turn, and changes made to one case's controls do not
        // reach the next.
        rpt = std::make_unique<rptReporte>();
        rpt->LoadLayout(DisenoPrueba(diseno));
        // The key is given apart from the layout, because one layout can serve several reports:
        // 591 is also run here under keys 461 and 462.
        rpt->ArchivoReporte = clave;
        rpt->DataSource = std::move(datos);
        return *rpt;
    }
    /// Corre el reporte cargado y lo escribe en un PDF; devuelve la ruta.
    QString Imprimir(const QString& nombre) {
        const QString pdf = QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf"));
        // Run produces the pages and PDF writes them, so anything a test changes in the report
        // must be changed before this call.
        basExportarReporte::PDF(rpt->Run(), pdf);
        return pdf;
    }
    std::unique_ptr<rptReporte> rpt;
};

// Fixture for the full path through clsReportServer: the report is asked for by number, and its
// layout comes from the reports folder through a row of the Reportes table. It is parameterised,
// so its tests run once per configured engine.
class CodigosBarrasServidor : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        PrepararCarpeta(carpeta());
        QDir().mkpath(basReportes::CarpetaRPT());
        // QFile::copy does not overwrite, so this also requires that no 591.rpx is in the reports
        // folder yet. The folder is created just before because copy would fail without it.
        ASSERT_TRUE(QFile::copy(DisenoPrueba(QStringLiteral("591")), QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("591.rpx"))));
        // Ties report number 591 to the file name "591", stored without its extension. Logo, Fondo
        // and ReportePapelId are all 0.
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo, Logo, Fondo, ReportePapelId) VALUES (?, ?, ?, 0, 0, 0)"),
            {591, QStringLiteral("Factura electronica"), QStringLiteral("591")});
    }
    void TearDown() override {
        // Less to undo than in CodigosBarras: the test of this fixture sets neither the print
        // output nor the quota values.
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConBase::TearDown();
    }
};

} // namespace

// Sends the authorisation text through the server as the named value BarcodeAux_591. An empty text
// and one made only of blanks must both count as not authorised; the 40 digits of kDigitosCae
// count as authorised.
TEST_P(CodigosBarrasServidor, FacturaElectronicaDiceEnCadaHojaSiLaAfipLaAutorizoConSuCodigo) {
    struct Caso { QString aux; bool autorizada; };
    for (const Caso& c : {Caso{QString(), false}, Caso{QStringLiteral("    "), false}, Caso{kDigitosCae, true}}) {
        SCOPED_TRACE(("BarcodeAux_591 = '" + c.aux + "'").toStdString());
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("BarcodeAux_591"), c.aux);
        // The two unauthorised cases share no.pdf, and the authorised one writes si.pdf.
        const QString pdf = QDir(carpeta()).filePath(c.autorizada ? QStringLiteral("si.pdf") : QStringLiteral("no.pdf"));
        // 110 lines are enough to fill at least three pages, so the footer is checked on a first,
        // a middle and a last page.
        ASSERT_TRUE(srv.ExportReport(591, Factura(110), QStringLiteral("PDF"), pdf));
        const QStringList paginas = PaginasPdf(pdf);
        ASSERT_GE(paginas.size(), 3);
        for (int p = 1; p <= paginas.size(); ++p) {
            const QString& texto = paginas[p - 1];
            // The two searches do not overlap: "Comprobante Autorizado" is not contained in
            // "Comprobante NO Autorizado", as the NO stands between the words. Exactly one of them
            // must appear on each page.
            EXPECT_EQ(texto.contains(QStringLiteral("Comprobante Autorizado")), c.autorizada) << "hoja " << p;
            EXPECT_EQ(texto.contains(QStringLiteral("Comprobante NO Autorizado")), !c.autorizada) << "hoja " << p;
            // Autorizada: el código con los dígitos tal cual y la imagen de la AFIP; si no, ninguna imagen.
            EXPECT_EQ(CodigosPdf(pdf, p), c.autorizada ? QStringList{QStringLiteral("I2/5:") + kDigitosCae} : QStringList())
                << "hoja " << p;
            // The two images are the bar code and the AFIP picture, so a bar code drawn without
            // its picture would give 1 and fail.
            EXPECT_EQ(ImagenesPdf(pdf, p), c.autorizada ? 2 : 0) << "hoja " << p;
        }
        // Finding the last line on the last page shows that the detail was printed to its end.
        EXPECT_TRUE(paginas.last().contains(QStringLiteral("Articulo 110")));
    }
}

// A TEST_P does not run until its suite is instantiated; this line supplies the engines.
ERP_INSTANCIAR_MOTORES(CodigosBarrasServidor);

// Covers the same footer under other keys, and layout 966, which shows the authorisation in its
// group footer. Here the text is put straight into the control, without the server.
TEST_F(CodigosBarras, NotasYComprobantesElectronicosLlevanElMismoPieY966LoMuestraEnSuPieDeGrupo) {
    struct Caso { const char* diseno; const char* clave; QString aux; bool autorizada; };
    const std::vector<Caso> casos = {
        {"591", "461", kDigitosCae, true}, {"591", "462", QStringLiteral(" "), false},
        {"966", "966", kDigitosCae, true}, {"966", "966", QString(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + (c.autorizada ? " autorizado" : " sin autorizar"));
        const QString diseno = QString::fromLatin1(c.diseno);
        rptReporte& r = Cargar(diseno, QString::fromLatin1(c.clave), Factura(4));
        // The control is named after the layout and not after the key: under key 461 it is still
        // BarcodeAux_591. It must be filled before Imprimir, which runs the report.
        r.Ctl(GroupHeader1, QStringLiteral("BarcodeAux_") + diseno).Caption = c.aux;
        const QString pdf = Imprimir(QString::fromLatin1(c.clave) + (c.autorizada ? "si" : "no"));
        const QStringList paginas = PaginasPdf(pdf);
        // Four lines fit on one page, and the checks below rely on that when they read paginas[0]
        // and page 1 only.
        ASSERT_EQ(paginas.size(), 1);
        // Una sola hoja: el pie de grupo del 966 se imprime antes que el pie de página y ya dice si está autorizado.
        const QString texto = paginas[0];
        EXPECT_EQ(texto.contains(QStringLiteral("Comprobante Autorizado")), c.autorizada);
        EXPECT_EQ(texto.contains(QStringLiteral("Comprobante NO Autorizado")), !c.autorizada);
        EXPECT_EQ(CodigosPdf(pdf, 1), c.autorizada ? QStringList{QStringLiteral("I2/5:") + kDigitosCae} : QStringList());
        EXPECT_EQ(ImagenesPdf(pdf, 1), c.autorizada ? 2 : 0);
        // Position in the extracted text stands for position on the page: first the total, then
        // the authorisation text, then "Original".
        if (diseno == QLatin1String("966")) {
            const QString info = c.autorizada ? QStringLiteral("Comprobante Autorizado") : QStringLiteral("Comprobante NO Autorizado");
            EXPECT_LT(texto.indexOf(QStringLiteral("Total del comprobante")), texto.indexOf(info));
            EXPECT_LT(texto.indexOf(info), texto.indexOf(QStringLiteral("Original")));
        }
    }
}

// Blanks decide only whether there is an authorisation, and are not removed from it: " 1234 "
// counts as authorised and reaches the bar code with both its spaces.
TEST_F(CodigosBarras, ElTextoDeLaAutorizacionVaSinRecortarAlCodigo) {
    rptReporte& r = Cargar(QStringLiteral("591"), QStringLiteral("591"), Factura(2));
    r.Ctl(GroupHeader1, QStringLiteral("BarcodeAux_591")).Caption = QStringLiteral(" 1234 ");
    r.Run();
    // No PDF is needed here. After Run the controls keep the values from the last time their
    // section was formatted, and these are read directly.
    const Control& barras = r.Ctl(PageFooter, QStringLiteral("Barcode_591"));
    EXPECT_TRUE(barras.Visible);
    EXPECT_EQ(barras.Caption, QStringLiteral(" 1234 "));
    EXPECT_EQ(r.Ctl(PageFooter, QStringLiteral("lblInfoCae_591")).Caption, QStringLiteral("Comprobante Autorizado"));
}

// The work order number is padded to eight digits after the "OT.." prefix: 1234 gives
// OT..00001234, both as readable text and inside the code.
TEST_F(CodigosBarras, OrdenDeTrabajoConSuCodigoEnOchoDigitos) {
    std::vector<QVariantList> tareas;
    // All rows share order 1234, and 70 of them need at least two pages, so the code is also
    // checked where an order continues.
    for (int i = 1; i <= 70; ++i) tareas.push_back({1234, QStringLiteral("Tarea %1").arg(i)});
    Cargar(QStringLiteral("586"), QStringLiteral("586"), Filas({QStringLiteral("codigo:I"), QStringLiteral("tarea")}, tareas));
    const QString pdf = Imprimir(QStringLiteral("orden"));
    const QStringList paginas = PaginasPdf(pdf);
    ASSERT_GE(paginas.size(), 2);
    for (int p = 1; p <= paginas.size(); ++p) {
        EXPECT_TRUE(paginas[p - 1].contains(QStringLiteral("OT..00001234"))) << "hoja " << p;
        EXPECT_EQ(CodigosPdf(pdf, p), QStringList{QStringLiteral("CODE-128:OT..00001234")}) << "hoja " << p;
    }
}

namespace {

/// Cupones de un plan: tipo 1, punto de venta 3, comprobante 4567, con las cuotas dadas (0 = sin cuota).
Recordset Cupones(const std::vector<int>& cuotas, Importe importe = Importe(100)) {
    std::vector<QVariantList> f;
    // The values follow the column order declared below. The voucher number goes in twice, as nro
    // and as numero_c, and each coupon is worth importe, 100 by default.
    for (int c : cuotas) f.push_back({1, 3, QStringLiteral("4567"), c, QVariant::fromValue(importe), QStringLiteral("4567")});
    return Filas({QStringLiteral("tipocomprobanteid:I"), QStringLiteral("prefijo:I"), QStringLiteral("nro"),
                  QStringLiteral("cuota:I"), QStringLiteral("importe:N"), QStringLiteral("numero_c")},
                 f);
}

} // namespace

// Compares the two coupon routines on the same layout. imprimircbarra subtracts the instalment
// before printing, so 300 gives 200, 100 and 0, and the total ends at 0. imprimircbarra21 prints
// 300, 200 and 100, yet the total still reads 300 afterwards.
TEST_F(CodigosBarras, CuponesDeCuotasConSusTresPartesCodigoYSaldo) {
    // What one coupon must show. The digits join type, point of sale, voucher and instalment: 001
    // + 0003 + 00004567 + 001 gives 001000300004567001. In the 14 digit form the widths are 2, 4,
    // 6 and 2: 01 + 0003 + 004567 + 01.
    struct Cupon { const char* cuota; const char* nro; const char* saldo; const char* digitos; };
    struct Caso {
        const char* rutina;
        std::vector<int> cuotas;
        std::vector<Cupon> cupones;
        int saldosPorCupon;        // imprimircbarra21 escribe el saldo en dos partes
        QString saldoFinal;        // lo que queda en el total del plan
    };
    const std::vector<Caso> casos = {
        {"imprimircbarra", {1, 2, 3},
         {{"Cuota 1 de 3", "4567 / 1", "Saldo: $200.00", "001000300004567001"},
          {"Cuota 2 de 3", "4567 / 2", "Saldo: $100.00", "001000300004567002"},
          {"Cuota 3 de 3", "4567 / 3", "Saldo: $0.00", "001000300004567003"}},
         3, QStringLiteral("0")},
        {"imprimircbarra21", {1, 2, 3},
         {{"Cuota 1 de 3", "4567-1", "Saldo: $300", "001000300004567001"},
          {"Cuota 2 de 3", "4567-2", "Saldo: $200", "001000300004567002"},
          {"Cuota 3 de 3", "4567-3", "Saldo: $100", "001000300004567003"}},
         2, QStringLiteral("300")},
        // Sin cuota: el número de cupón cuenta las llamadas; el código lleva 14 dígitos.
        {"imprimircbarra21", {0, 0, 0},
         {{"Cuota 0 de 3", "456700", "Saldo: $300", "01000300456700"},
          {"Cuota 1 de 3", "456701", "Saldo: $200", "01000300456701"},
          {"Cuota 2 de 3", "456702", "Saldo: $100", "01000300456702"}},
         2, QStringLiteral("300")},
        // imprimircbarra no avanza el número de cupón.
        {"imprimircbarra", {0, 0},
         {{"Cuota 0 de 3", "456700", "Saldo: $200.00", "001000300004567000"},
          {"Cuota 0 de 3", "456700", "Saldo: $100.00", "001000300004567000"}},
         3, QStringLiteral("100")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.rutina) + " con " + std::to_string(c.cuotas.front()));
        // Both values are set again for each case because imprimircbarra uses up the balance as it
        // prints. The count is given as the text "03" and must print as 3.
        Globales::CantidadCuotas = QStringLiteral("03");
        Globales::SaldoCuotas = QVariant::fromValue(Importe(300));
        rptReporte& r = Cargar(QStringLiteral("560"), QStringLiteral("560"), Cupones(c.cuotas));
        // Replaces the routine of the detail section, so layout 560 serves both routines. It has
        // to be done after Cargar, which loads the layout, and before the run.
        r.Sections(Detail).Rutinas = QStringList{QString::fromLatin1(c.rutina)};
        const QString pdf = Imprimir(QStringLiteral("cupones"));
        const QStringList paginas = PaginasPdf(pdf);
        ASSERT_EQ(paginas.size(), 1);
        // pdftotext separates columns with a varying number of spaces. simplified() reduces them
        // to one, so the three parts of a coupon can be compared as a single line.
        QStringList lineas;
        for (const QString& l : paginas[0].split(QLatin1Char('\n')))
            if (!l.simplified().isEmpty()) lineas << l.simplified();
        QStringList esperados;
        qsizetype i = -1;
        for (const Cupon& k : c.cupones) {
            // Cada cupón en el orden de los datos: la cuota en las tres partes, el número en dos y el saldo.
            const QString cuota = QString::fromLatin1(k.cuota), nro = QString::fromLatin1(k.nro), saldo = QString::fromLatin1(k.saldo);
            i = lineas.indexOf(QStringList({cuota, cuota, cuota}).join(QLatin1Char(' ')), i + 1);
            ASSERT_GE(i, 0) << k.cuota << "\n" << paginas[0].toStdString();
            // value() returns an empty text past the end of the list, so a page cut short fails
            // the comparison instead of stopping the program.
            EXPECT_EQ(lineas.value(i + 1), nro + QLatin1Char(' ') + nro);
            QStringList saldos;
            for (int n = 0; n < c.saldosPorCupon; ++n) saldos << saldo;
            EXPECT_EQ(lineas.value(i + 2), saldos.join(QLatin1Char(' ')));
            esperados << QStringLiteral("I2/5:") + QString::fromLatin1(k.digitos);
        }
        // Put in the form CodigosPdf returns, without repeats and sorted. In the last case two
        // coupons carry the same 18 digits and only one code is expected.
        esperados.removeDuplicates();
        esperados.sort();
        EXPECT_EQ(CodigosPdf(pdf, 1), esperados);
        // Read after printing, since the routines work on this shared value. 300 less two coupons
        // of 100 leaves 100 in the last case.
        EXPECT_EQ(Formatear(QVariant::fromValue(Importe::Desde(Globales::SaldoCuotas))), c.saldoFinal);
    }
}

// Three rows cover a plain file name, a null photo and a name with a leading backslash, which must
// still be found in BITMAPS. The first and third rows share one bar code.
TEST_F(CodigosBarras, ArticulosConSuCodigoYSuFotoDeLaCarpetaBitmaps) {
    rptReporte& r = Cargar(QStringLiteral("articulos_foto"), QStringLiteral("ARTICULOS"),
                           Filas({QStringLiteral("nombre"), QStringLiteral("CODBARRA"), QStringLiteral("FOTO")},
                                 {{QStringLiteral("Manzana"), QStringLiteral("7790001234568"), QStringLiteral("manzana.png")},
                                  {QStringLiteral("Sin foto"), QStringLiteral("7790007654322"), QVariant()},
                                  {QStringLiteral("Pera"), QStringLiteral("7790001234568"), QStringLiteral("\\pera.png")}}));
    const QString pdf = Imprimir(QStringLiteral("articulos"));
    // Two codes for three rows, because the repeated one is listed once. Their last digit is the
    // EAN-13 check: for 779000123456 the sum is 25 + 3 x 19 = 82, and 8 more reach 90.
    EXPECT_EQ(CodigosPdf(pdf, 1), (QStringList{QStringLiteral("EAN-13:7790001234568"), QStringLiteral("EAN-13:7790007654322")}));
    // La foto de cada fila, de arriba abajo: una fila sin foto sigue mostrando la anterior.
    std::vector<QRgb> fotos;
    // The photo is recognised by its width of 1300, which must match the control in the layout. As
    // the pictures are one solid colour, pixel (5, 5) stands for the whole.
    for (const auto& e : r.Pages().paginas[0].elementos)
        if (e.tipo == Elemento::Imagen && e.rect.width() == 1300) fotos.push_back(e.imagen.pixel(5, 5));
    EXPECT_EQ(fotos, (std::vector<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::red).rgb(), QColor(Qt::blue).rgb()}));
    // Three rows with a bar code and a photo each; the photo repeated in the second row counts
    // again.
    EXPECT_EQ(ImagenesPdf(pdf, 1), 6);

    // El diseño nombra la rutina en su detalle, y la guarda al grabarse.
    EXPECT_EQ(Diseno::DesdeXml(r.Layout().AXml()).Sec(Detail).Rutinas, QStringList{QStringLiteral("CARGARFOTO")});
}

// Three of the values lead to x.png, which exists outside BITMAPS, by slash, backslash and full
// path. The fourth names a file that does not exist. The first row is valid, so the error arises
// with part of the report already formatted.
TEST_F(CodigosBarras, FotoFueraDeBitmapsOQueFaltaDetieneLaImpresion) {
    const QString afuera = QDir(carpeta()).filePath(QStringLiteral("x.png"));
    for (const QString& foto : {QStringLiteral("../x.png"), QStringLiteral("..\\x.png"), afuera, QStringLiteral("falta.png")}) {
        SCOPED_TRACE(foto.toStdString());
        Cargar(QStringLiteral("articulos_foto"), QStringLiteral("ARTICULOS"),
               Filas({QStringLiteral("nombre"), QStringLiteral("CODBARRA"), QStringLiteral("FOTO")},
                     {{QStringLiteral("Manzana"), QStringLiteral("7790001234568"), QStringLiteral("manzana.png")},
                      {QStringLiteral("Otra"), QStringLiteral("7790007654322"), foto}}));
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("nada.pdf"));
        // Sends the print to a known file, so that the absence of nada.pdf proves nothing was
        // printed.
        rptReporte::SetSalidaImpresion(pdf);
        try {
            rpt->PrintReport();
            ADD_FAILURE() << "imprimió";
        } catch (const ErrorErp& e) {
            // fileName() cuts at slashes, and section() then cuts at backslashes for systems where
            // these do not separate folders: "..\x.png" is reduced to "x.png".
            EXPECT_TRUE(e.Description.contains(QFileInfo(foto).fileName().section(QLatin1Char('\\'), -1))) << e.Description.toStdString();
            EXPECT_TRUE(e.Source.contains(QStringLiteral("RptReporte.Detail_Format"))) << e.Source.toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf));
        // The valid first row must not survive as a partial page either.
        EXPECT_EQ(rpt->Pages().Cantidad(), 0);
    }
}

// Removes one control that the rule for each key needs, and expects the run to stop with an error
// naming it, not to print an incomplete voucher.
TEST_F(CodigosBarras, DisenoSinUnControlDeLaReglaDetieneLaCorridaNombrandolo) {
    struct Caso { const char* diseno; const char* clave; IndiceSeccion seccion; const char* control; Recordset datos; };
    // Only the coupon case uses these; without them it would run with no count and no balance.
    Globales::CantidadCuotas = 3;
    Globales::SaldoCuotas = 300;
    // The section matters as much as the name, since Quitar looks for the control there. Layout
    // 591 is tested in its page footer and, under key 461, in its group header.
    const std::vector<Caso> casos = {
        {"591", "591", PageFooter, "lblInfoCae_591", Factura(3)},
        {"591", "461", GroupHeader1, "BarcodeAux_591", Factura(3)},
        {"966", "966", GroupFooter1, "Image3", Factura(3)},
        {"586", "586", PageFooter, "Barcode1", Filas({QStringLiteral("codigo:I"), QStringLiteral("tarea")}, {{1, QStringLiteral("x")}})},
        {"560", "560", Detail, "lblNro2", Cupones({1})},
        {"articulos_foto", "ARTICULOS", Detail, "BARCODE1",
         Filas({QStringLiteral("nombre"), QStringLiteral("CODBARRA"), QStringLiteral("FOTO")}, {{QStringLiteral("a"), QStringLiteral("1"), QVariant()}})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " sin " + c.control);
        rptReporte& r = Cargar(QString::fromLatin1(c.diseno), QString::fromLatin1(c.clave), c.datos);
        // Must return true: if the layout did not have the control, the case would prove nothing
        // about removing it.
        ASSERT_TRUE(r.Sections(c.seccion).Quitar(QString::fromLatin1(c.control)));
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("incompleto.pdf"));
        rptReporte::SetSalidaImpresion(pdf);
        try {
            r.PrintReport();
            ADD_FAILURE() << "imprimió";
        } catch (const ErrorErp& e) {
            // Both number and name are checked, so an unrelated failure during the run does not
            // pass for the expected one.
            EXPECT_EQ(e.Number, Err::ItemNoEncontrado);
            EXPECT_TRUE(e.Description.contains(QString::fromLatin1(c.control))) << e.Description.toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
