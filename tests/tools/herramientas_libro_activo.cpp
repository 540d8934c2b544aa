// El lector de .xlsx de las cargas: la hoja que estaba a la vista al guardar el libro y el texto de
// cada celda tal como se escribió (la fórmula de una celda calculada, el valor de una constante).
#include "EntornoPrueba.h"
#include "platform/LibroXlsx.h"
#include "tools/PlanillaImportacion.h"
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Adds one entry to a zip that must already be open for writing. Entries are written one after
// another, so each is closed before the next begins. A failed ASSERT returns from this helper
// alone and the caller goes on.
void ParteLibroActivo(QuaZip& z, const QString& nombre, const QByteArray& contenido) {
    QuaZipFile f(&z);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre)));
    f.write(contenido);
    f.close();
}

TEST(LibroActivo, LaHojaAVistaYElTextoDeLasFormulas) {
    QTemporaryDir dir;
    const QString ruta = dir.path() + "/dos_hojas.xlsx";
    {
        // The block ends the life of the QuaZip before the file is read.
        QuaZip z(ruta);
        ASSERT_TRUE(z.open(QuaZip::mdCreate));
        // activeTab counts from 0, so 1 means the second sheet, "Segunda". The readers must follow
        // it instead of taking the first sheet.
        ParteLibroActivo(z, "xl/workbook.xml",
                         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<bookViews><workbookView activeTab=\"1\"/></bookViews><sheets>"
                         "<sheet name=\"Primera\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Segunda\" sheetId=\"2\" r:id=\"rId2\"/>"
                         "</sheets></workbook>");
        ParteLibroActivo(z, "xl/_rels/workbook.xml.rels",
                         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/>"
                         "</Relationships>");
        // Inline strings keep the book small: no shared string table is needed.
        ParteLibroActivo(z, "xl/worksheets/sheet1.xml",
                         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>PRIMERA</t></is></c></row></sheetData></worksheet>");
        // A1 has both a formula and its saved result, 10 for 5 * 2, while B1 is a plain constant.
        // The blanks around "hola" are there for the trimming check.
        ParteLibroActivo(z, "xl/worksheets/sheet2.xml",
                         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><f>B1*2</f><v>10</v></c><c r=\"B1\"><v>5</v></c></row>"
                         "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t> hola </t></is></c></row></sheetData></worksheet>");
        // Closing writes the zip's central directory, without which the file could not be opened
        // again.
        z.close();
    }
    HojaLeida formulas;
    // A single read fills two grids of the same shape: the saved values are returned and the
    // formula texts go to the second argument.
    const HojaLeida valores = LibroXlsx::LeerHojaActiva(ruta, &formulas);
    ASSERT_EQ(valores.size(), 2);
    EXPECT_EQ(valores.at(0), (FilaLeida{"10", "5"}));
    // The file stores the formula without its equals sign, and the reader adds it. A constant
    // gives the same text in both grids.
    EXPECT_EQ(formulas.at(0), (FilaLeida{"=B1*2", "5"}));
    // This reader ignores the active tab, so the two entry points give different sheets of the
    // same book.
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(ruta).at(0).value(0), "PRIMERA");

    // The mode given here is the default for each read; a call can override it, as the PorValor
    // read below does. Rows and columns count from 1.
    PlanillaImportacion libro(ruta, PlanillaImportacion::PorFormula);
    EXPECT_EQ(libro.Texto(1, 1), "=B1*2");
    EXPECT_EQ(libro.Texto(1, 1, PlanillaImportacion::PorValor), "10");
    EXPECT_EQ(libro.Texto(2, 1), "hola");
    // Row 3 lies past the last one and counts as empty, so a loop can use Vacia to find the end.
    EXPECT_TRUE(libro.Vacia(3, 1));
    try {
        (void)libro.Numero(1, 1);
        ADD_FAILURE() << "una fórmula no es un número";
    } catch (const ErrorErp& e) {
        // In formula mode the number is taken from "=B1*2" and not from the saved 10, so it is
        // refused. The message carries the file name without its folder.
        EXPECT_EQ(e.Description, "Planilla dos_hojas.xlsx, fila 1, columna 1: \"=B1*2\" no es un número");
    }
}

TEST(LibroActivo, UnGraficoAVistaSeDiceEnLasCargas) {
    // El libro que escribe openpyxl con un gráfico como pestaña a la vista (la semilla de planillas de
    // tests/fuzz/semillas/planillas.sh): las cargas lo llamaban dañado.
    const QString ruta = QStringLiteral(ERP_FUENTES "/tests/fuzz/corpus/libro_xlsx/openpyxl_grafico.xlsx");
    try {
        // The constructor itself has to throw, since it is what opens the book and picks the
        // sheet.
        PlanillaImportacion libro(ruta, PlanillaImportacion::PorValor);
        ADD_FAILURE() << "se leyó un gráfico";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("La hoja activa del libro %1 (\"Gráfico1\") es un gráfico, no una hoja de cálculo: no tiene filas "
                                                "que leer. Abra el libro en la planilla, deje a la vista la hoja con los datos y guárdelo.")
                                     .arg(ruta));
    }
}

} // namespace
