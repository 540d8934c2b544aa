// Exportación de grillas a un libro .xlsx y ventana de grilla (numeración, texto e impresión).
#include "EntornoPrueba.h"
#include "LibroXlsxPrueba.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/basFuncionesExcel.h"
#include "platform/Grilla.h"
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <map>


// El libro se lee con un lector de zip chico de la prueba, independiente del que lo escribe.
#define ERP_LEE_XLSX 1

namespace {

// Checks that grids exported to an .xlsx workbook land in the right sheets and cells, and that the
// grid window numbers, saves and prints its rows. Each export test queues the file answer in the
// scripted dialogs, runs the export, then examines the messages shown and the file on disk,
// reading the workbook back from its XML parts. Test grids carry their own coordinates as text:
// row 0 holds T0, T1 and so on, and row 2, column 1 holds 2-1, so a shifted cell is noticed at
// once. The caller owns the grid returned here.
Grilla* NuevaGrilla(int filas, int cols) {
    auto* g = new Grilla;
    g->SetCols(cols);
    g->SetRows(filas);
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < cols; ++c) g->SetTextMatrix(r, c, r == 0 ? QStringLiteral("T%1").arg(c) : QStringLiteral("%1-%2").arg(r).arg(c));
    return g;
}

#ifdef ERP_LEE_XLSX
// Hojas del libro (nombre -> celdas "A1" -> texto).
struct Libro {
    QStringList hojas;
    // Runs parallel to hojas: celdas[i] belongs to hojas[i]. A cell without a value has no key, so
    // count() tells an empty cell from a written one.
    std::vector<std::map<QString, QString>> celdas;
};

Libro Leer(const QString& archivo) {
    Libro l;
    QStringList compartidos;
    // Shared strings are loaded first because cells of type s hold an index into this list. One
    // entry is added per t element, so the indexes match as long as each shared string is a single
    // run of text.
    QXmlStreamReader ss(ParteLibroXlsx(archivo, "xl/sharedStrings.xml"));
    while (!ss.atEnd()) if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t") compartidos << ss.readElementText();
    QXmlStreamReader wb(ParteLibroXlsx(archivo, "xl/workbook.xml"));
    while (!wb.atEnd()) if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet") l.hojas << wb.attributes().value("name").toString();
    // Sheet parts are numbered from 1, and the n-th name in the workbook is taken to be the n-th
    // part.
    for (int i = 1; i <= l.hojas.size(); ++i) {
        std::map<QString, QString> celdas;
        QXmlStreamReader s(ParteLibroXlsx(archivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)));
        // These outlive each loop pass because the reference and type arrive with the c element,
        // before the t or v child that carries the text.
        QString ref, tipo;
        while (!s.atEnd()) {
            s.readNext();
            if (s.isStartElement() && s.name() == u"c") { ref = s.attributes().value("r").toString(); tipo = s.attributes().value("t").toString(); }
            else if (s.isStartElement() && s.name() == u"t" && tipo == u"inlineStr") celdas[ref] = s.readElementText();
            else if (s.isStartElement() && s.name() == u"v") {
                const QString v = s.readElementText();
                // With type s a value of 3 means the fourth shared string, and an index out of
                // range gives an empty string. Other types keep the raw text.
                celdas[ref] = tipo == u"s" ? compartidos.value(v.toInt()) : v;
            }
        }
        l.celdas.push_back(celdas);
    }
    return l;
}
#endif

} // namespace

class Exportar : public PruebaBase {
protected:
    // Los mensajes mostrados (sin la elección de archivo).
    std::vector<Dialogos::Guionado::Mostrado> Mensajes() {
        std::vector<Dialogos::Guionado::Mostrado> r;
        for (const auto& m : dialogos().Mostrados())
            if (m.tipo == "mensaje") r.push_back(m);
        return r;
    }
    QStringList TextosMensajes() {
        QStringList r;
        for (const auto& m : Mensajes()) r << m.texto;
        return r;
    }
};

TEST_F(Exportar, DosGrillasConFilasOcultasYNombres) {
    std::unique_ptr<Grilla> g1(NuevaGrilla(7, 2)), g2(NuevaGrilla(1, 3)), g3(new Grilla);
    // Zero height and the hidden flag are two ways of hiding a row, and both must leave its sheet
    // row empty.
    g1->SetRowHeight(3, 0);
    g1->SetRowHidden(5, true);
    g1->SetColWidth(1, 0);                       // las columnas ocultas también se copian
    g3->SetRows(0);
    const QString base = QDir(carpeta()).filePath("flujo");
    dialogos().ResponderArchivo(base);
    // Arguments go in pairs of sheet name and grid. The pair with an empty name adds no sheet,
    // while Proyeccion gets one even though its grid is null.
    basFunciones::ExportarGrillasExcel("Cuenta Corriente", g1.get(), "Cheques Propios", g2.get(), "Caja", g3.get(), "",
                                       nullptr, "Proyeccion", nullptr);
    const QString archivo = base + ".xlsx";
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(TextosMensajes(), QStringList{"Se creo el  archivo " + archivo});
#ifdef ERP_LEE_XLSX
    const Libro l = Leer(archivo);
    EXPECT_EQ(l.hojas, (QStringList{"Cuenta Corriente", "Cheques Propios", "Caja", "Proyeccion"}));
    const auto& h1 = l.celdas[0];
    EXPECT_EQ(h1.at("A1"), "T0");
    EXPECT_EQ(h1.at("B1"), "T1");
    EXPECT_EQ(h1.at("A2"), "1-0");
    EXPECT_EQ(h1.at("B3"), "2-1");
    EXPECT_EQ(h1.count("A4"), 0u);              // fila 3 de la grilla oculta: fila 4 vacía
    EXPECT_EQ(h1.count("A6"), 0u);
    // Hidden rows leave a gap instead of closing up: grid row r stays at sheet row r + 1, so row 4
    // is found at A5.
    EXPECT_EQ(h1.at("A5"), "4-0");
    EXPECT_EQ(h1.at("A7"), "6-0");
    EXPECT_EQ(l.celdas[1].size(), 3u);          // solo la fila de títulos
    EXPECT_TRUE(l.celdas[2].empty());
#endif
}

TEST_F(Exportar, NombreElegidoYCancelar) {
    std::unique_ptr<Grilla> g(NuevaGrilla(2, 1));
    const QString xls = QDir(carpeta()).filePath("viejo.xls");
    dialogos().ResponderArchivo(xls);
    basFunciones::ExportarGrillasExcel("Hoja", g.get());
    // A name already ending in .xls is kept as it is, whereas the bare name of the previous test
    // got .xlsx appended.
    EXPECT_TRUE(QFile::exists(xls));
    EXPECT_FALSE(QFile::exists(xls + ".xlsx"));

    dialogos().Limpiar();
    // An empty answer stands for a cancelled file choice.
    dialogos().ResponderArchivo("");
    basFunciones::ExportarGrillasExcel("Hoja", g.get());
    EXPECT_EQ(TextosMensajes(), QStringList{"Debe ingresar un nombre de archivo"});

    // Una grilla sin filas avisa y el libro igual se escribe; un nombre de hoja inválido no deja archivo.
    dialogos().Limpiar();
    std::unique_ptr<Grilla> vacia(new Grilla);
    vacia->SetRows(0);
    const QString otro = QDir(carpeta()).filePath("vacio.xlsx");
    dialogos().ResponderArchivo(otro);
    basFunciones::ExportarGrillasExcel("Hoja", vacia.get());
    EXPECT_EQ(TextosMensajes().value(0), "No se encuentran datos");
    EXPECT_TRUE(QFile::exists(otro));
    dialogos().Limpiar();
    const QString malo = QDir(carpeta()).filePath("malo.xlsx");
    dialogos().ResponderArchivo(malo);
    // Excel does not admit square brackets in a sheet name.
    basFunciones::ExportarGrillasExcel("Hoja[1]", g.get());
    EXPECT_FALSE(QFile::exists(malo));
    // Stops the test here if there is no message, since the next line indexes the first one.
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0].codigo, Dialogos::Critico);
}

TEST_F(Exportar, VentanaDeGrillaNumeraGuardaEImprime) {
    const QString pdf = QDir(carpeta()).filePath("grilla.pdf");
    // The hook is static and holds pdf by reference, so it is cleared at the end of the test,
    // before that local goes away.
    FrmGrilla::SetImpresora([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    // One row means titles with no data to number; four rows give three data rows.
    for (int filas : {1, 4}) {
        FrmGrilla f;
        f.setWindowTitle(filas == 1 ? "CITI Compras Detalle" : "Retornos");
        Grilla& g = *f.fgrdata;
        g.SetCols(3);
        g.SetRows(filas);
        for (int r = 0; r < filas; ++r)
            for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c, r == 0 ? QStringLiteral("Col%1").arg(c) : QStringLiteral("v%1%2").arg(r).arg(c));
        // Queued before exec() because that call blocks: the clicks run inside the dialog's own
        // event loop.
        QTimer::singleShot(0, [&] {
            f.Cmddata[1]->click();
            f.Cmddata[0]->click();
        });
        f.exec();
        ASSERT_EQ(g.Cols(), 4);                  // una sola columna agregada por vez que se muestra
        EXPECT_EQ(g.TextMatrix(0, 0), "Linea");
        // The numbering column goes in at position 0 and pushes the original ones right, so the
        // text v32 set in column 2 is read from column 3.
        EXPECT_EQ(g.TextMatrix(0, 1), "Col0");
        EXPECT_EQ(g.ColWidth(2), 1290);
        if (filas == 4) {
            EXPECT_EQ(g.TextMatrix(1, 0), "1");
            EXPECT_EQ(g.TextMatrix(3, 0), "3");
            EXPECT_EQ(g.TextMatrix(3, 3), "v32");
        }
        QFile texto(FrmGrilla::ArchivoTexto());
        ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
        EXPECT_TRUE(texto.readAll().startsWith("Linea,Col0,Col1,Col2\n"));
        EXPECT_TRUE(FrmGrilla::ArchivoTexto().startsWith(carpeta()));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
    FrmGrilla::SetImpresora({});
}
