// Los diálogos de exportación (frmReportesExportar del servidor y frmExport del diseñador): lo que
// entregan al filtro de cada formato, un archivo real por formato leído de vuelta, y lo que cada
// escritor hace con las opciones.
#include "core/base/ErrorErp.h"
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "reports/basExportarReporte.h"
#include "reports/frmExport.h"
#include "reports/frmReportesExportar.h"
#include "reports/rptReporte.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtEndian>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <functional>
#include <map>

using namespace Reportes;
using namespace PruebaReportes;
using basExportarReporte::Filtro;
using basExportarReporte::Formato;

namespace {

// A file that can't be opened gives an empty array, so the caller fails on the content it looks
// for and not here.
QByteArray LeerArchivoDialogo(const QString& r) {
    QFile f(r);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the workbook as a zip, moves to the entry `interno` and reads it whole. A missing zip or
// entry gives an empty array. `z` is declared before `f` because `f` reads through it and has to
// be destroyed first.
QByteArray ParteDelLibro(const QString& zip, const QString& interno) {
    QuaZip z(zip);
    if (!z.open(QuaZip::mdUnzip) || !z.setCurrentFile(interno)) return {};
    QuaZipFile f(&z);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

/// Los textos de las celdas de una hoja del libro.
QStringList CeldasDeHoja(const QString& xlsx, int hoja = 1) {
    // Sheets are numbered from 1 in the entry name. An empty part makes the reader stop with an
    // error, which also ends the loop, so the list comes back empty.
    QXmlStreamReader r(ParteDelLibro(xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
    QStringList t;
    while (!r.atEnd()) {
        r.readNext();
        // Only text stored inside the sheet itself is found; text kept in the workbook's shared
        // string table would live in another entry. `readElementText` also moves the reader past
        // the closing tag.
        if (r.isStartElement() && r.name() == QLatin1String("t")) t << r.readElementText();
    }
    return t;
}

/// Atributos de los elementos `elemento` de una hoja, en orden.
std::vector<QXmlStreamAttributes> ElementosDeHoja(const QString& xlsx, const QString& elemento, int hoja = 1) {
    QXmlStreamReader r(ParteDelLibro(xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
    std::vector<QXmlStreamAttributes> l;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == elemento) l.push_back(r.attributes());
    }
    return l;
}

/// Páginas del TIFF (IFDs encadenadas).
int PaginasTif(const QByteArray& tif) {
    // The length 4 is given explicitly because the signature ends in a zero byte, which would
    // otherwise cut the literal to three. Only the little-endian form is accepted; anything else
    // counts as 0 pages.
    if (!tif.startsWith(QByteArray("II*\0", 4))) return 0;
    int n = 0;
    quint32 ifd = qFromLittleEndian<quint32>(tif.constData() + 4);
    // The chain ends with offset 0. An offset at or past the end of the data also stops the count.
    while (ifd != 0 && ifd + 2 < quint32(tif.size())) {
        ++n;
        const quint16 e = qFromLittleEndian<quint16>(tif.constData() + ifd);
        // A directory is a 2-byte entry count, then 12 bytes per entry, then the offset of the
        // next one. With 10 entries at offset 8, the next offset is read at 8 + 2 + 120 = 130.
        ifd = qFromLittleEndian<quint32>(tif.constData() + ifd + 2 + e * 12);
    }
    return n;
}

// Each test starts with a 40-member listing already run, so its pages can go straight to a dialog
// or a writer. Tests may change the layout of `rpt`, but must run it again before the pages show
// the change.
class DialogosExportar : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(EmpresaSoloNombre);
        ListadoSocios(rpt, 40);
        // The server dialog takes this tag as the title of its filter; the first test checks it
        // there.
        rpt.Tag = QStringLiteral("Socios(500)");
        rpt.Run();
        // Page breaks, one sheet per page and one HTML file per page need at least two pages to be
        // seen. A failed ASSERT here keeps the test body from running at all.
        ASSERT_GE(rpt.Pages().Cantidad(), 2);
    }
    void TearDown() override {
        // The provider is shared state outside the fixture, so it is taken away before the next
        // test can find it.
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }
    // Only builds the path inside the test's folder; subfolders have to be created by the caller.
    QString Ruta(const QString& n) const { return QDir(carpeta()).filePath(n); }

    /// Elige el formato como el usuario (la lista) y pone el nombre de archivo de su panel.
    static void Elegir(DialogoExportacion& d, int formato, const QString& archivo) {
        // The same index picks the format, its panel, its file name box and its browse button: 0
        // RTF, 1 PDF, 2 HTML, 3 XLS, 4 TIF, 5 TXT.
        d.cboExportFormat->setCurrentIndex(formato);
        d.txtFilename[size_t(formato)]->setText(archivo);
    }

    // Built anew for each test, so layout changes made in one don't reach another.
    rptReporte rpt;
};

} // namespace

// Nothing is written here: both dialogs are filled in and the filter each one builds from its
// boxes is compared, first untouched, then for the spreadsheet, then for HTML.
TEST_F(DialogosExportar, LoQueCadaDialogoEntregaAlFiltro) {
    frmReportesExportar rep;
    // The server dialog receives the whole report, tag included, while the designer one receives
    // only the pages.
    rep.Preparar(rpt);
    frmExport exp;
    exp.SetPaginas(rpt.Pages());

    // Lo elegido de entrada: el del servidor propone versiones y calidad; el del diseñador, nada.
    const Filtro r0 = rep.Filtro();
    EXPECT_EQ(r0.formato, Formato::RTF);
    EXPECT_EQ(r0.versionAcrobat, 1);
    EXPECT_EQ(r0.calidadImagenes, 75);
    EXPECT_EQ(r0.versionHTML, 1);
    EXPECT_EQ(r0.formatoIndice, 0);
    EXPECT_EQ(r0.versionXLS, 8);
    EXPECT_EQ(r0.titulo, QStringLiteral("Socios(500)"));
    EXPECT_EQ(rep.txtTXTTextDelimiter->text(), QStringLiteral(","));
    const Filtro e0 = exp.Filtro();
    // -1 stands for a list with nothing chosen.
    EXPECT_EQ(e0.versionAcrobat, -1);
    EXPECT_EQ(e0.versionHTML, -1);
    EXPECT_EQ(e0.formatoIndice, -1);
    EXPECT_EQ(e0.calidadImagenes, Filtro().calidadImagenes);   // la del filtro
    EXPECT_EQ(e0.versionXLS, Filtro().versionXLS);

    // La planilla, con lo mismo en los dos: el del servidor suma 100 al borde y a la columna y
    // nunca corta páginas ni hojas.
    for (DialogoExportacion* d : {static_cast<DialogoExportacion*>(&rep), static_cast<DialogoExportacion*>(&exp)}) {
        Elegir(*d, 3, Ruta(QStringLiteral("libro.xls")));
        d->txtXLSBorderSpace->setText(QStringLiteral("59"));
        d->txtXLSMinColWidth->setText(QStringLiteral("1011"));
        // The trailing letter is deliberate: the number at the start is taken and the rest
        // ignored, so both dialogs read 200.
        d->txtXLSMinRowHeight->setText(QStringLiteral("200x"));
        d->cboXLSVersion->setCurrentIndex(3);
        for (QCheckBox* k : {d->chkXLSGenPageBreaks, d->chkXLSMultisheet, d->chkXLSAutoRowHeight, d->chkXLSTrimEmptySpace})
            k->setChecked(true);
        d->cboPDFJPGQuality->setCurrentIndex(0);
        d->lstPDFFonts->addItems({QStringLiteral("Fuente Uno"), QStringLiteral("Fuente Dos")});
        // Selected last to first, yet the names must come out in list order. Both have to stay
        // selected, so the list must allow multiple selection. Positions are counted from the end
        // so that fonts already in the list don't matter.
        d->lstPDFFonts->item(d->lstPDFFonts->count() - 1)->setSelected(true);
        d->lstPDFFonts->item(d->lstPDFFonts->count() - 2)->setSelected(true);
    }
    const Filtro r = rep.Filtro(), e = exp.Filtro();
    EXPECT_EQ(r.formato, Formato::XLS);
    EXPECT_EQ(r.archivo, Ruta(QStringLiteral("libro.xls")));
    // 59 + 100 = 159 and 1011 + 100 = 1111 in the server dialog; the row height gets no such
    // addition in either one.
    EXPECT_EQ(std::make_tuple(r.espacioBorde, r.anchoMinimoColumna, r.altoMinimoFila), std::make_tuple(159, 1111, 200));
    EXPECT_EQ(std::make_tuple(e.espacioBorde, e.anchoMinimoColumna, e.altoMinimoFila), std::make_tuple(59, 1011, 200));
    EXPECT_FALSE(r.saltosPagina);
    EXPECT_FALSE(r.variasHojas);
    EXPECT_TRUE(e.saltosPagina);
    EXPECT_TRUE(e.variasHojas);
    for (const Filtro& x : {r, e}) {
        EXPECT_EQ(x.versionXLS, 5);
        EXPECT_TRUE(x.altoAutomatico && x.recortarVacios);
        EXPECT_FALSE(x.bordesDobles || x.margen);
        EXPECT_EQ(x.calidadImagenes, 25);
        // Every name is followed by a semicolon, the last one too.
        EXPECT_EQ(x.fuentesNoIncluidas, QStringLiteral("Fuente Uno;Fuente Dos;"));
    }

    // Una medida que no cabe no da vuelta a otro número (4294967396 era 100): se dice, con la caja.
    for (DialogoExportacion* d : {static_cast<DialogoExportacion*>(&rep), static_cast<DialogoExportacion*>(&exp)}) {
        // The value is 2^32 + 100, so a 32-bit conversion that wrapped around would give 100 and
        // look like a normal width.
        d->txtXLSMinColWidth->setText(QStringLiteral("4294967396"));
        try {
            d->Filtro();
            // Reached only if no exception was thrown. It records the failure without leaving the
            // loop, so the second dialog is still tried.
            ADD_FAILURE() << "la medida se tomó";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Description, QStringLiteral("La medida de \"Columna mínima\" (4294967396) no está entre -9,999,999 y 9,999,999"));
        }
        // Leaves a readable measure in the box, because both dialogs are asked for their filter
        // again below.
        d->txtXLSMinColWidth->setText(QStringLiteral("1011"));
    }

    // HTML: el del servidor parte la ruta completa en la última barra; las cajas de carpetas no cuentan.
    QDir(carpeta()).mkpath(QStringLiteral("Salida"));
    // Ends in a slash because the folder part of the split path keeps it, and the comparisons
    // below are exact.
    const QString salida = QDir(carpeta()).filePath(QStringLiteral("Salida")) + QLatin1Char('/');
    Elegir(rep, 2, salida + QStringLiteral("informe.htm"));
    // These values must not survive: asking for the filter also writes the folder taken from the
    // file name back into both boxes, as checked below.
    rep.txtHTMLFolder->setText(QStringLiteral("/otra/cosa"));
    rep.txtAuxFolder->setText(QStringLiteral("/imagenes"));
    rep.txtHTMLCharset->setText(QStringLiteral("iso-8859-1"));
    rep.chkSinglePage->setChecked(true);
    const Filtro h = rep.Filtro();
    EXPECT_EQ(h.formato, Formato::HTML);
    EXPECT_EQ(h.prefijo, QStringLiteral("informe.htm"));
    EXPECT_EQ(h.carpetaHTML, salida);
    EXPECT_EQ(h.carpetaImagenes, salida);
    EXPECT_EQ(rep.txtHTMLFolder->text(), salida);
    EXPECT_EQ(rep.txtAuxFolder->text(), salida);
    EXPECT_EQ(h.juegoCaracteres, QStringLiteral("iso-8859-1"));
    // The filter holds the opposite of the check box: single page ticked means several pages off.
    // The designer dialog, with it unticked, gives true further down.
    EXPECT_FALSE(h.variasPaginas);
    // El del diseñador: el prefijo tal cual; carpetas vacías = la del programa.
    Elegir(exp, 2, QStringLiteral("informe"));
    const Filtro eh = exp.Filtro();
    EXPECT_EQ(eh.prefijo, QStringLiteral("informe"));
    EXPECT_EQ(eh.carpetaHTML, Entorno::CarpetaDatos());
    EXPECT_EQ(eh.carpetaImagenes, Entorno::CarpetaDatos());
    EXPECT_TRUE(eh.juegoCaracteres.isEmpty());
    EXPECT_TRUE(eh.variasPaginas);
}

// Goes through the two dialogs and six formats, twelve exports in all, pressing the real button
// and reading each file back for text of the report.
TEST_F(DialogosExportar, CadaFormatoDesdeCadaDialogoEscribeUnArchivoConElTextoDelReporte) {
    const QString nombres[] = {QStringLiteral("r.rtf"), QStringLiteral("r.pdf"), QStringLiteral("r.htm"),
                               QStringLiteral("r.xls"), QStringLiteral("r.tif"), QStringLiteral("r.txt")};
    for (int cual = 0; cual < 2; ++cual) {
        const QString sub = cual == 0 ? QStringLiteral("servidor") : QStringLiteral("disenador");
        // One folder per dialog, since the file names repeat and a file left by the first dialog
        // would otherwise satisfy the checks on the second.
        QDir(carpeta()).mkpath(sub);
        const QString dir = QDir(carpeta()).filePath(sub) + QLatin1Char('/');
        for (int f = 0; f < 6; ++f) {
            // A new dialog each round, so `Escribio` starts false and no earlier choice carries
            // over.
            std::unique_ptr<DialogoExportacion> d;
            if (cual == 0) {
                // The concrete type is needed to call `Preparar`; from the `reset` on, the pointer
                // owns the dialog.
                auto* r = new frmReportesExportar;
                r->Preparar(rpt);
                d.reset(r);
            } else {
                d.reset(new frmExport);
                d->SetPaginas(rpt.Pages());
                // In the designer dialog the HTML file name is only a prefix, so the destination
                // has to come from this box.
                d->txtHTMLFolder->setText(dir);
            }
            // Panels report themselves visible only when the window holding them is shown, so this
            // must come before the panel checks.
            d->show();
            // Elegir un formato deja a la vista solo su panel.
            d->cboExportFormat->setCurrentIndex(f);
            for (int p = 0; p < 6; ++p) {
                EXPECT_EQ(d->picOptions[size_t(p)]->isVisible(), p == f) << sub.toStdString() << f << p;
                if (p != f) {
                    // Hidden panels are also moved out to the left of the window.
                    EXPECT_LT(d->picOptions[size_t(p)]->x(), 0);
                }
            }
            // Sin nombre de archivo no pasa nada.
            PantallaPrueba::Pulsar(d->btnOk);
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->Escribio());
            // For HTML in the designer dialog the bare prefix "r" is given and the writer adds the
            // extension, so the result is still r.htm in `dir`.
            const QString nombre = cual == 1 && f == 2 ? QStringLiteral("r") : dir + nombres[f];
            d->txtFilename[size_t(f)]->setText(nombre);
            PantallaPrueba::Pulsar(d->btnOk);
            EXPECT_TRUE(d->Escribio()) << sub.toStdString() << f << dialogos().Textos().join('|').toStdString();
            // El del servidor se cierra al escribir; el del diseñador queda para otra exportación.
            EXPECT_EQ(d->isVisible(), cual == 1);
            const QString archivo = dir + nombres[f];
            ASSERT_TRUE(QFile::exists(archivo)) << archivo.toStdString();
            const QByteArray b = LeerArchivoDialogo(archivo);
            switch (f) {
            case 0: EXPECT_TRUE(b.contains("Socio 40\\tab 4,000.00")); break;
            case 1: EXPECT_TRUE(PaginasPdf(archivo).join(QString()).contains(QStringLiteral("Socio 40"))); break;
            case 2: EXPECT_TRUE(b.contains("Socio 01")) << b.left(400).toStdString(); break;   // la primera página
            case 3: EXPECT_TRUE(CeldasDeHoja(archivo).contains(QStringLiteral("Socio 40"))); break;
            case 4: EXPECT_EQ(PaginasTif(b), rpt.Pages().Cantidad()); break;
            // The first comma is the separator and the second belongs to the thousands of
            // 4,000.00: the field is written without quotes.
            case 5: EXPECT_TRUE(QString::fromUtf8(b).contains(QStringLiteral("Socio 40,4,000.00"))) << b.left(200).toStdString(); break;
            }
        }
    }
    // Messages pile up over all twelve rounds, so this covers every one of them, including the
    // presses with no file name.
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();
}

// The same failure through both dialogs: each must show a message and stay open so that the user
// can choose another file.
TEST_F(DialogosExportar, UnArchivoQueNoSePuedeEscribirSeAvisaYElDialogoSigue) {
    // The folders "no/existe" are never created, and the writer is expected to fail instead of
    // making them.
    const QString imposible = QDir(carpeta()).filePath(QStringLiteral("no/existe/r.pdf"));
    frmExport exp;
    exp.SetPaginas(rpt.Pages());
    exp.show();
    Elegir(exp, 1, imposible);
    PantallaPrueba::Pulsar(exp.btnOk);
    EXPECT_TRUE(exp.isVisible());
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.startsWith(QStringLiteral("75 - No se pudo escribir")));
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("Error Exporting Document"));

    // `Mostro` looks through the messages kept so far; without this, the designer's message would
    // satisfy the first check on the server's.
    dialogos().Limpiar();
    frmReportesExportar rep;
    rep.Preparar(rpt);
    rep.show();
    Elegir(rep, 5, QDir(carpeta()).filePath(QStringLiteral("no/existe/r.txt")));
    PantallaPrueba::Pulsar(rep.btnOk);
    EXPECT_TRUE(rep.isVisible());
    EXPECT_FALSE(rep.Escribio());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("No se pudo escribir")));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("frmReportesExportar.btnOK_Click")));
}

// Neither dialog is given pages here: the browse buttons only fill in boxes.
TEST_F(DialogosExportar, BotonesDeArchivoYDeCarpetaConSusFiltrosYTitulos) {
    frmReportesExportar rep;
    frmExport exp;
    const char* const filtrosRep[] = {"Formato RTF (*.RTF)|*.rtf", "Formato PDF (*.pdf)|*.pdf", "Documento de Internet (*.htm)|*.htm",
                                      "Planilla de Cálculo (*.xls)|*.xls", "Formato TIF (*.tif)|*.tif", "Archivos de Texto (*.txt)|*.txt"};
    // The null entry is HTML, for which the designer dialog has no browse button; the loop checks
    // that and moves on.
    const char* const filtrosExp[] = {"Rich Text Format (*.RTF)|*.rtf", "Portable Document Format (*.pdf)|*.pdf", nullptr,
                                      "Planilla de Cálculo (*.xls)|*.xls", "Tagged Image Format (*.tif)|*.tif", "Text Document (*.txt)|*.txt"};
    for (int i = 0; i < 6; ++i) {
        dialogos().Limpiar();
        // Queues the answer before the click, since the file dialog is answered during it. The
        // test creates no such file; only the path is carried to the box.
        dialogos().ResponderArchivo(QStringLiteral("/tmp/elegido%1").arg(i));
        rep.btnBrowse[size_t(i)]->click();
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados()[0].opciones, QString::fromUtf8(filtrosRep[i]));
        EXPECT_EQ(rep.txtFilename[size_t(i)]->text(), QStringLiteral("/tmp/elegido%1").arg(i));
        if (!filtrosExp[i]) {
            EXPECT_EQ(exp.btnBrowse[size_t(i)], nullptr);
            continue;
        }
        // No answer is queued for the designer dialog, which counts as cancelling.
        dialogos().Limpiar();
        exp.btnBrowse[size_t(i)]->click();
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados()[0].opciones, QString::fromUtf8(filtrosExp[i]));
        EXPECT_TRUE(exp.txtFilename[size_t(i)]->text().isEmpty());   // cancelado: la caja queda
    }
    // Carpetas: el del servidor vacía la caja; el del diseñador abre la elección con su título.
    rep.txtHTMLFolder->setText(QStringLiteral("x"));
    rep.txtAuxFolder->setText(QStringLiteral("y"));
    rep.btnHTMLFolder->click();
    rep.btnAuxFolder->click();
    EXPECT_TRUE(rep.txtHTMLFolder->text().isEmpty() && rep.txtAuxFolder->text().isEmpty());
    dialogos().Limpiar();
    // Filled beforehand so that a box left alone can be told from one that was emptied.
    exp.txtHTMLFolder->setText(QStringLiteral("queda"));
    exp.btnHTMLFolder->click();
    exp.btnAuxFolder->click();
    ASSERT_EQ(dialogos().Mostrados().size(), 2u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Select the HTML pages folder"));
    EXPECT_EQ(dialogos().Mostrados()[1].texto, QStringLiteral("Select the HTML images folder"));
    EXPECT_EQ(exp.txtHTMLFolder->text(), QStringLiteral("queda"));
}

// Calls the writers directly with a filter, without dialogs, and measures in the resulting files
// what each option changes.
TEST_F(DialogosExportar, LaPlanillaYElTextoSiguenSusOpciones) {
    // Every case overwrites this same file, so whatever a case needs must be read before the next
    // export. Despite its extension it is a zip with XML sheets, which is how the helpers read it.
    const QString xls = Ruta(QStringLiteral("o.xls"));
    auto filtroXls = [&](std::function<void(Filtro&)> cambiar) {
        // Each call starts from a new server filter, so the changes of one case don't reach the
        // next.
        Filtro f = basExportarReporte::FiltroDelServidor(Formato::XLS, xls);
        cambiar(f);
        basExportarReporte::Escribir(rpt.Pages(), f);
    };
    // Del servidor: una hoja, alto automático, columnas de al menos 1111 twips con el margen en la primera.
    filtroXls([](Filtro&) {});
    auto cols = ElementosDeHoja(xls, QStringLiteral("col"));
    ASSERT_GE(cols.size(), 2u);
    const double col0 = cols[0].value(QLatin1String("width")).toDouble(), col1 = cols[1].value(QLatin1String("width")).toDouble();
    // Widths are twips divided by 105: (3000 + 567) / 105 = 33.97, where 567 is the margin. Both
    // columns already exceed the minimum, so it doesn't show here.
    EXPECT_NEAR(col0, (3000 + 567) / 105.0, 0.01);
    EXPECT_NEAR(col1, 1800 / 105.0, 0.01);   // la última llega hasta el final de su texto
    EXPECT_TRUE(ElementosDeHoja(xls, QStringLiteral("brk")).empty());
    for (const auto& fila : ElementosDeHoja(xls, QStringLiteral("row"))) EXPECT_FALSE(fila.hasAttribute(QLatin1String("ht")));
    // Kept as the base for the next case, which must give more rows once empty ones are no longer
    // trimmed.
    const int filasServidor = int(ElementosDeHoja(xls, QStringLiteral("row")).size());

    // Sin margen, con una columna mínima ancha, alto fijo, saltos por página y sin recortar vacíos.
    filtroXls([](Filtro& f) {
        f.margen = false;
        // Wider than both columns (3000 and 1800), so both must come out at 4000 / 105 = 38.10,
        // with no margin added to the first.
        f.anchoMinimoColumna = 4000;
        f.altoAutomatico = false;
        f.altoMinimoFila = 300;
        f.saltosPagina = true;
        f.recortarVacios = false;
    });
    cols = ElementosDeHoja(xls, QStringLiteral("col"));
    EXPECT_NEAR(cols[0].value(QLatin1String("width")).toDouble(), 4000 / 105.0, 0.01);
    EXPECT_NEAR(cols[1].value(QLatin1String("width")).toDouble(), 4000 / 105.0, 0.01);
    const auto filas = ElementosDeHoja(xls, QStringLiteral("row"));
    EXPECT_GT(int(filas.size()), filasServidor);   // filas vacías por los espacios entre renglones
    // Heights are in points, 20 twips each: 300 twips are 15 points. A row without the attribute
    // would read as 0 and fail.
    for (const auto& fila : filas) EXPECT_GE(fila.value(QLatin1String("ht")).toDouble(), 300 / 20.0 - 0.01);
    // Breaks go between pages, hence one fewer than the pages.
    EXPECT_EQ(int(ElementosDeHoja(xls, QStringLiteral("brk")).size()), rpt.Pages().Cantidad() - 1);

    // Varias hojas: una por página del reporte, cada una con sus filas.
    filtroXls([](Filtro& f) { f.variasHojas = true; f.saltosPagina = true; });
    for (int h = 1; h <= rpt.Pages().Cantidad(); ++h) EXPECT_FALSE(CeldasDeHoja(xls, h).isEmpty()) << h;
    EXPECT_TRUE(CeldasDeHoja(xls, 1).contains(QStringLiteral("Socio 01")));
    EXPECT_FALSE(CeldasDeHoja(xls, 2).contains(QStringLiteral("Socio 01")));
    EXPECT_TRUE(ElementosDeHoja(xls, QStringLiteral("brk")).empty());

    // Texto: separador, renglones vacíos entre los separados y Latin-1 sin Unicode.
    rpt.Layout().Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("lblNota"), 5000, 300, QStringLiteral("Año")));
    rpt.Layout().Sec(PageHeader).Height = 2000;   // un hueco de cuatro renglones antes de las filas
    // The pages hold the result of the last run, so the new label and height appear only after
    // running again.
    rpt.Run();
    Filtro t = basExportarReporte::FiltroDelServidor(Formato::TXT, Ruta(QStringLiteral("o.txt")));
    t.separador = QStringLiteral("|");
    t.sinRenglonesVacios = false;
    t.unicode = false;
    basExportarReporte::Escribir(rpt.Pages(), t);
    const QByteArray b = LeerArchivoDialogo(t.archivo);
    EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
    const QString texto = QString::fromLatin1(b);
    EXPECT_TRUE(texto.contains(QStringLiteral("Socio 01|100.00")));
    // Five line ends for four blank lines: the first one closes the line before the gap.
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\n\r\n\r\n\r\n\r\nSocio 01"))) << texto.left(300).toStdString();
    // In Latin-1 the ñ is the single byte F1; in UTF-8 it would take two and this wouldn't match.
    EXPECT_TRUE(b.contains("A\xF1o"));
}

// One filter is reused and its options add up from block to block, so the order of the blocks
// matters: the last export still has the style sheet, character set and frames of the earlier
// ones.
TEST_F(DialogosExportar, ElHtmlEnUnaPaginaPorPaginaConMarcosEstilosEImagenesOEnUnArchivoMime) {
    rpt.Layout().Sec(PageHeader).Controles.push_back(Ctl(TipoControl::Imagen, QStringLiteral("Image1"), 6000, 0, 900));
    rpt.Layout().Buscar(QStringLiteral("Image1"))->Picture = QImage(20, 10, QImage::Format_RGB32);
    // A QImage created by size has undefined pixels until it is filled.
    rpt.Layout().Buscar(QStringLiteral("Image1"))->Picture.fill(Qt::red);
    // Carries what the writer must convert: angle brackets, which have to be escaped, and an ñ,
    // which depends on the character set.
    rpt.Layout().Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("lblNota"), 3500, 600, QStringLiteral("Cooperativa Año <1>")));
    rpt.Run();
    const int n = rpt.Pages().Cantidad();
    // Pages and images go to sibling folders so that the link has to climb out of one into the
    // other, as "../imagenes/" does.
    QDir(carpeta()).mkpath(QStringLiteral("paginas"));
    QDir(carpeta()).mkpath(QStringLiteral("imagenes"));
    Filtro f;
    f.formato = Formato::HTML;
    f.prefijo = QStringLiteral("informe");
    f.carpetaHTML = Ruta(QStringLiteral("paginas"));
    f.carpetaImagenes = Ruta(QStringLiteral("imagenes"));
    f.titulo = QStringLiteral("Socios & más");

    // Una página: todo en informe.htm; la imagen en su carpeta, nombrada desde la página.
    f.variasPaginas = false;
    EXPECT_EQ(basExportarReporte::HTML(rpt.Pages(), f), Ruta(QStringLiteral("paginas/informe.htm")));
    QString html = QString::fromUtf8(LeerArchivoDialogo(Ruta(QStringLiteral("paginas/informe.htm"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Socios &amp; más</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Cooperativa Año &lt;1&gt;")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"pagina\"")), n);
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"../imagenes/informe_img1.png\"")));
    EXPECT_FALSE(QImage(Ruta(QStringLiteral("imagenes/informe_img1.png"))).isNull());
    EXPECT_TRUE(html.contains(QStringLiteral("<style>")));

    // Un archivo por página, con estilos aparte y otro juego de caracteres.
    f.variasPaginas = true;
    f.hojaEstilo = true;
    f.juegoCaracteres = QStringLiteral("iso-8859-1");
    basExportarReporte::HTML(rpt.Pages(), f);
    // Reading as UTF-8 works although the page declares another character set, because the ñ is
    // expected as the numeric reference 241 and not as a raw byte.
    html = QString::fromUtf8(LeerArchivoDialogo(Ruta(QStringLiteral("paginas/informe.htm"))));
    EXPECT_EQ(html.count(QStringLiteral("class=\"pagina\"")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"iso-8859-1\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("Cooperativa A&#241;o")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"informe.css\"")));
    // The first page keeps the plain name informe.htm, so numbering starts at 2 and ends at `n`.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"informe_2.htm\"")));
    EXPECT_TRUE(QFile::exists(Ruta(QStringLiteral("paginas/informe.css"))));
    EXPECT_TRUE(QFile::exists(Ruta(QStringLiteral("paginas/informe_%1.htm").arg(n))));

    // Marcos: la página principal es el marco con el índice de páginas.
    f.marcos = true;
    basExportarReporte::HTML(rpt.Pages(), f);
    html = QString::fromUtf8(LeerArchivoDialogo(Ruta(QStringLiteral("paginas/informe.htm"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<frameset")));
    // With informe.htm taken by the frameset, the first page moves to informe_1.htm.
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"informe_1.htm\"")));
    const QString indice = QString::fromUtf8(LeerArchivoDialogo(Ruta(QStringLiteral("paginas/informe_indice.htm"))));
    // One link per report page, each opening in the frame named "pagina".
    EXPECT_EQ(indice.count(QStringLiteral("target=\"pagina\"")), n);

    // Archivo MIME: un solo .mht con las páginas y la imagen adentro.
    f.archivoMIME = true;
    // The single file takes precedence over the frames still switched on, and the returned path
    // changes extension accordingly.
    EXPECT_EQ(basExportarReporte::HTML(rpt.Pages(), f), Ruta(QStringLiteral("paginas/informe.mht")));
    const QByteArray mht = LeerArchivoDialogo(Ruta(QStringLiteral("paginas/informe.mht")));
    EXPECT_TRUE(mht.startsWith("MIME-Version: 1.0"));
    EXPECT_TRUE(mht.contains("Content-Type: image/png"));
    EXPECT_TRUE(mht.contains("Socio 40"));
    // Counting in the raw bytes works only while the pages go into the file as plain text; base64
    // or quoted-printable would alter this string.
    EXPECT_EQ(mht.count("class=\"pagina\""), n);
}
