// Exportaciones (TXT, XLS, TIF, RTF, PDF) y la vista previa.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/basExportarReporte.h"
#include "reports/basGeneralReportes.h"
#include "core/sesion/basGeneral.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>
#include <QtEndian>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Fixture with a list of 60 members already run, so the tests start from finished pages. Member n
// is worth n x 100: "Socio 01" has 100.00 and "Socio 60" has 6,000.00, figures the tests look for
// in each format.
class Exportar : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(EmpresaSoloNombre);
        ListadoSocios(rpt, 60);
        rpt.ArchivoReporte = QStringLiteral("Socios");
        rpt.Run();
        // At least two pages are needed for the checks on page breaks, images per page and
        // navigation to mean anything. A failure here skips the test body.
        ASSERT_GE(rpt.Pages().Cantidad(), 2);
    }
    void TearDown() override {
        // Both settings are static and would otherwise reach the next test.
        basReportes::SetProveedorEmpresa(nullptr);
        rptReporte::SetSalidaImpresion(QString());
        PruebaBase::TearDown();
    }
    QString Ruta(const QString& n) const { return QDir(carpeta()).filePath(n); }
    static QByteArray Leer(const QString& r) {
        QFile f(r);
        // A file that cannot be opened gives empty content, so a missing export fails at the first
        // check on its contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    rptReporte rpt;
};

// Returns one entry of a zip file, or nothing if the file or the entry cannot be opened. The entry
// must be made current before the QuaZipFile is opened, and that object uses z, which is declared
// first and so is destroyed last.
QByteArray LeerDelZip(const QString& zip, const QString& interno) {
    QuaZip z(zip);
    if (!z.open(QuaZip::mdUnzip) || !z.setCurrentFile(interno)) return {};
    QuaZipFile f(&z);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

TEST_F(Exportar, ExportaReporteEscribeElRtfConElNombreDelDisenoEnLaUnidadC) {
    // Only the base name is kept from this path: folder and extension are dropped, and Socios.rpx
    // becomes C:\Socios.rtf. RutaLocal then gives the place that stands for drive C on this
    // system.
    rpt.ArchivoReporte = QStringLiteral("c:\\Sistema\\RPT\\Socios.rpx");
    const QString archivo = basGeneral::ExportaReporte(rpt);
    EXPECT_EQ(archivo, basGeneral::RutaLocal(QStringLiteral("C:\\Socios.rtf")));
    const QByteArray rtf = Leer(archivo);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Socio 60\\tab 6,000.00"));
}

// Exports the same pages four times and reads each file back in its own format, so a row lost in
// just one of them is noticed.
TEST_F(Exportar, LosCuatroFormatosLlevanLasMismasFilas) {
    ASSERT_TRUE(basExportarReporte::Exportar(rpt.Pages(), QStringLiteral("TXT"), Ruta(QStringLiteral("socios.txt"))));
    ASSERT_TRUE(basExportarReporte::Exportar(rpt.Pages(), QStringLiteral("XLS"), Ruta(QStringLiteral("socios.xls"))));
    ASSERT_TRUE(basExportarReporte::Exportar(rpt.Pages(), QStringLiteral("RTF"), Ruta(QStringLiteral("socios.rtf"))));
    ASSERT_TRUE(basExportarReporte::Exportar(rpt.Pages(), QStringLiteral("TIF"), Ruta(QStringLiteral("socios.tif"))));

    // TXT: un renglón por línea, ";" entre textos, sin renglones vacíos.
    const QByteArray crudo = Leer(Ruta(QStringLiteral("socios.txt")));
    // The text starts with the three bytes of the UTF-8 mark, which mid(3) removes so they do not
    // stick to the first line.
    ASSERT_TRUE(crudo.startsWith("\xEF\xBB\xBF"));
    const QString txt = QString::fromUtf8(crudo.mid(3));
    const QStringList lineas = txt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(lineas.contains(QStringLiteral("Socio 01;100.00")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Socio 60;6,000.00")));
    EXPECT_EQ(lineas.filter(QStringLiteral("Socio ")).size(), 60);
    for (const QString& l : lineas) EXPECT_FALSE(l.trimmed().isEmpty());

    // XLS: contenido .xlsx con el nombre pedido; las celdas leídas de vuelta.
    const QString xls = Ruta(QStringLiteral("socios.xls"));
    QXmlStreamReader hoja(LeerDelZip(xls, QStringLiteral("xl/worksheets/sheet1.xml")));
    std::map<QString, QString> celdas;
    QString ref;
    while (!hoja.atEnd()) {
        hoja.readNext();
        // The cell reference is an attribute of "c" and the text is in a "t" inside it, so the
        // last reference seen is kept until its text arrives.
        if (hoja.isStartElement() && hoja.name() == QLatin1String("c")) ref = hoja.attributes().value(QLatin1String("r")).toString();
        if (hoja.isStartElement() && hoja.name() == QLatin1String("t")) celdas[ref] = hoja.readElementText();
    }
    int socios = 0;
    for (const auto& [r, v] : celdas) {
        if (!v.startsWith(QStringLiteral("Socio "))) continue;
        ++socios;
        // Drops the one-letter column: "A12" gives row 12, and the amount is looked up in B12.
        // "Socio " takes six characters, so mid(6) turns "Socio 07" into 7 and the amount expected
        // is 700.00.
        const QString fila = r.mid(1);
        const int n = v.mid(6).toInt();
        // An absent cell yields an empty text and fails the comparison. The entry this adds to the
        // map is harmless to the loop, because inserting into std::map does not invalidate its
        // iterators.
        EXPECT_EQ(celdas[QStringLiteral("B") + fila], Importe(n * 100).Formato()) << r.toStdString();
        EXPECT_EQ(r.left(1), QStringLiteral("A"));
    }
    EXPECT_EQ(socios, 60);

    // RTF: las filas y un salto por página.
    const QByteArray rtf = Leer(Ruta(QStringLiteral("socios.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Socio 01\\tab 100.00"));
    EXPECT_TRUE(rtf.contains("Socio 60\\tab 6,000.00"));
    // Breaks go between pages, hence one fewer than the page count.
    EXPECT_EQ(rtf.count("\\page\n"), rpt.Pages().Cantidad() - 1);

    // TIF: una imagen por página, a 150 puntos por pulgada.
    const QByteArray tif = Leer(Ruta(QStringLiteral("socios.tif")));
    // The length is given because the mark ends in a zero byte, which would otherwise be taken as
    // the end of the text. "II" means little-endian, the order used in the reads below.
    ASSERT_TRUE(tif.startsWith(QByteArray("II*\0", 4)));
    int imagenes = 0;
    quint32 ifd = qFromLittleEndian<quint32>(tif.constData() + 4);
    // Follows the chain of image directories, one per page. An offset of 0 ends it, and the size
    // check stops the loop if an offset points past the file.
    while (ifd != 0 && ifd + 2 < quint32(tif.size())) {
        ++imagenes;
        const quint16 n = qFromLittleEndian<quint16>(tif.constData() + ifd);
        // Skips the 2-byte entry count and the 8 bytes of tag, type and length to reach the value
        // of the first entry, which is the image width.
        const quint32 ancho = qFromLittleEndian<quint32>(tif.constData() + ifd + 2 + 8);
        // The page width is in twips, 1440 to the inch: 11906 x 150 / 1440 = 1240.2, rounded to
        // 1240 pixels.
        EXPECT_EQ(ancho, quint32(qRound(11906 * 150 / 1440.0)));
        // The offset of the next directory comes after the n entries of 12 bytes each.
        ifd = qFromLittleEndian<quint32>(tif.constData() + ifd + 2 + n * 12);
    }
    EXPECT_EQ(imagenes, rpt.Pages().Cantidad());
}

// Type names are case sensitive: "pdf" in lower case is refused just like an unknown or empty
// type, with false and no file.
TEST_F(Exportar, TipoDesconocidoNoEscribeNada) {
    for (const QString& t : {QStringLiteral("pdf"), QStringLiteral("HTM"), QString()}) {
        EXPECT_FALSE(basExportarReporte::Exportar(rpt.Pages(), t, Ruta(QStringLiteral("nada"))));
        EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("nada"))));
    }
}

TEST_F(Exportar, DocumentoDePaginasSeGuardaYSeAbre) {
    const QString r = Ruta(QStringLiteral("socios.erpd"));
    rpt.Pages().Guardar(r);
    const DocumentoPaginas d = DocumentoPaginas::Abrir(r);
    // The count is checked first because the next line reads a page from both documents.
    ASSERT_EQ(d.Cantidad(), rpt.Pages().Cantidad());
    EXPECT_EQ(d.TextoPagina(1), rpt.Pages().TextoPagina(1));
    EXPECT_EQ(d.tamano, rpt.Pages().tamano);
}

TEST_F(Exportar, BarraDeLaVistaPreviaEnOrdenImprimirDirectoYSalir) {
    {
        // This preview lives only in the inner block, so it is destroyed before the modal one is
        // opened.
        FrmVistaPrevia v(rpt);
        QStringList textos;
        for (QAction* a : v.Barra()->actions())
            if (!a->isSeparator() && !a->text().isEmpty()) textos << a->text();
        EXPECT_EQ(textos, (QStringList{QStringLiteral("&Imprimir"), QStringLiteral("&Configurar"), QStringLiteral("Buscar"),
                                       QStringLiteral("Una página"), QStringLiteral("Varias páginas"), QStringLiteral("Zoom -"),
                                       QStringLiteral("Zoom +"), QStringLiteral("Página anterior"),
                                       QStringLiteral("Página siguiente"), QStringLiteral("Atrás"), QStringLiteral("Adelante"),
                                       QStringLiteral("Guardar"), QStringLiteral("Exportar"), QStringLiteral("Salir")}));
        // Navegación: siguiente, atrás y adelante.
        auto accion = [&v](const QString& t) {
            for (QAction* a : v.Barra()->actions()) if (a->text() == t) return a;
            // The cast gives both returns the same type, which the lambda needs to deduce its own.
            return static_cast<QAction*>(nullptr);
        };
        accion(QStringLiteral("Página siguiente"))->trigger();
        // Pages count from 0, so 1 is the second page. Atrás and Adelante then move through the
        // positions already visited.
        EXPECT_EQ(v.PaginaActual(), 1) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
        accion(QStringLiteral("Atrás"))->trigger();
        EXPECT_EQ(v.PaginaActual(), 0);
        accion(QStringLiteral("Adelante"))->trigger();
        EXPECT_EQ(v.PaginaActual(), 1);
    }
    // La vista modal: "&Imprimir" imprime una vez sin diálogo y "Salir" la cierra y Show vuelve.
    const QString salida = Ruta(QStringLiteral("impreso.pdf"));
    rptReporte::SetSalidaImpresion(salida);
    bool visto = false;
    // Has to be arranged before Show, which does not return until the window is closed; visto
    // tells afterwards that the preview did appear.
    PulsarEnVistaPrevia({QStringLiteral("&Imprimir"), QStringLiteral("Salir")}, &visto);
    rpt.Show();
    EXPECT_TRUE(visto);
    EXPECT_EQ(PaginasPdf(salida).size(), rpt.Pages().Cantidad());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}
