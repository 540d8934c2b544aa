// La ventana "Carta": plantillas con marcadores, valores escapados, formato, búsqueda, grabar,
// volver a abrir e imprimir con encabezado, pie y números de página.
#include "reports/FrmCartaAdjunta.h"
#include "reports/basRTF.h"
#include "reports/rptReporte.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <memory>

namespace {

/// Una plantilla como la deja un procesador de textos: fuente, color, negrita y marcadores.
const char* const kPlantilla =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang11274{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red192\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qr\\f0\\fs20 Rafaela, @FechaFacturaLetra@\\par\r\n"
    "\\pard\\f1\\fs24 Se\\'f1or @NombreCliente@:\\par\r\n"
    "\\b Estimado @NombreCliente@\\b0 , le recordamos el pago de \\cf1 $ @ImporteTotal@\\cf0  en "
    "@CantidadCuotas@ cuotas.\\par\r\n"
    "Pr\\'e9stamo @NumeroPrestamo@ de @Nombre{\\b Cliente}@.\\par\r\n"
    "}\r\n";

/// Formato de un documento como texto: alineación y viñeta de cada párrafo, y por tramo su
/// texto, fuente, tamaño, estilos y colores.
QString FirmaCarta(const QTextDocument& d) {
    // Two documents are compared through this text, so it holds what a save must keep and a
    // mismatch shows the differing run in the test output.
    QStringList l;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        // Alignment comes out as the number of its Qt flag, with the vertical bits masked off so
        // that they cannot make two equal paragraphs differ.
        QString s = QString::number(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask)) +
                    (b.textList() ? QStringLiteral(" viñeta") : QString()) + QStringLiteral(" |");
        // A fragment is a run of characters sharing one format, so a bold word inside a sentence
        // gives three entries: before, bold and after.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList fam = f.fontFamilies().toStringList();
            // A bold 12 point run with no colours reads " [Estimado X|Times New Roman|12|b||]".
            // Colours are written when the property is set on the run, so an inherited colour
            // leaves its field empty and differs from an explicit black.
            s += QStringLiteral(" [%1|%2|%3|%4%5%6%7|%8|%9]")
                     .arg(it.fragment().text(), fam.value(0), QString::number(f.fontPointSize()))
                     .arg(f.fontWeight() > QFont::Normal ? "b" : "")
                     .arg(f.fontItalic() ? "i" : "")
                     .arg(f.fontUnderline() ? "u" : "")
                     .arg(f.fontStrikeOut() ? "s" : "")
                     .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "")
                     .arg(f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
                              ? f.background().color().name()
                              : "");
        }
        l << s;
    }
    return l.join('\n');
}

// Coordinates are in points from the top left corner of the sheet, so a larger y is lower on the
// page. Pages count from 1.
struct PalabraPdf {
    int pagina;
    double x0, y0, x1, y1;
    QString texto;
};
struct Pdf {
    // Size of the last page read. The tests use it for every page, which holds while all the
    // sheets of a document are equal.
    double ancho = 0, alto = 0;
    std::vector<PalabraPdf> palabras;
    // Matches the whole word exactly, so "Cuota1" does not find "Cuota10". The pointers aim into
    // palabras and are valid while this Pdf lives and the vector is not changed.
    std::vector<const PalabraPdf*> Buscar(const QString& t) const {
        std::vector<const PalabraPdf*> r;
        for (const auto& p : palabras)
            if (p.texto == t) r.push_back(&p);
        return r;
    }
    // The highest page number that holds a word, so a blank sheet at the end is not counted and an
    // empty Pdf gives 0.
    int Paginas() const {
        int n = 0;
        for (const auto& p : palabras) n = std::max(n, p.pagina);
        return n;
    }
};

/// Las palabras de un PDF con su posición en puntos (pdftotext -bbox).
Pdf LeerPdf(const QString& archivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), archivo, QStringLiteral("-")});
    Pdf r;
    // Covers a program that does not start, one that takes more than 30 seconds and one that ends
    // with an error. The test is marked as failed and the empty result makes the page count checks
    // of the callers stop it.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext falló con " << archivo.toStdString();
        return r;
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One expression with two alternatives keeps pages and words in document order. Groups 1 and 2
    // belong to a page, 3 to 7 to a word. The word text is taken raw, so HTML entities such as
    // &amp; stay encoded.
    static const QRegularExpression rx(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int pagina = 0;
    for (auto it = rx.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Group 1 is filled when the page alternative matched. The words that follow belong to
        // that page until the next one appears.
        if (!m.captured(1).isEmpty()) {
            ++pagina;
            r.ancho = m.captured(1).toDouble();
            r.alto = m.captured(2).toDouble();
        } else {
            r.palabras.push_back({pagina, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                  m.captured(6).toDouble(), m.captured(7)});
        }
    }
    return r;
}

class CartaAdjunta : public PruebaBase {
protected:
    void TearDown() override {
        // The output path is set through a static call, so it is emptied here to keep one test's
        // PDF from being the output of the next.
        rptReporte::SetSalidaImpresion(QString());
        PruebaBase::TearDown();
    }
    // Writes the bytes as given and returns the full path. The file is closed when f goes out of
    // scope, before the caller can open it.
    QString Archivo(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = QDir(carpeta()).filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    /// Abre la plantilla por el botón, contestando el diálogo de archivos.
    void Abrir(FrmCartaAdjunta& c, const QString& ruta) {
        // The answer has to be queued before the click, because click() runs the whole opening,
        // dialog included, before it returns.
        dialogos().ResponderArchivo(ruta);
        c.BtnMenu[11]->click();
    }
};

// Covers which values replace a marker: a text with content does, an empty or blank one leaves the
// marker visible, and an amount does even when it is 0.
TEST_F(CartaAdjunta, MarcadoresReemplazadosConLosValoresNoVacios) {
    // The size and both ends of the list are pinned, so adding, removing or moving a marker at the
    // ends has to be reflected here.
    EXPECT_EQ(FrmCartaAdjunta::Marcadores().size(), 59);
    EXPECT_EQ(FrmCartaAdjunta::Marcadores().first(), QStringLiteral("NombreCliente"));
    EXPECT_EQ(FrmCartaAdjunta::Marcadores().last(), QStringLiteral("AnoVenceCtaCteFacturaLetra"));
    const QString plantilla = Archivo(QStringLiteral("Plan de cuotas.rtf"), kPlantilla);

    struct Caso {
        QString nombre;
        Importe total;
        QString esperado;   // el segundo párrafo
        QString importe;
    };
    // 1500.5 is printed without padding to two decimals, and the amount 0 gives "$ 0" while the
    // empty name in the same case keeps @NombreCliente@.
    const Caso casos[] = {
        {QStringLiteral("ANA GÓMEZ"), Importe::DesdeTexto(QStringLiteral("1500.5")), QStringLiteral("Señor ANA GÓMEZ:"),
         QStringLiteral("$ 1500.5 en")},
        {QString(), Importe(0), QStringLiteral("Señor @NombreCliente@:"), QStringLiteral("$ 0 en")},
        {QStringLiteral("  "), Importe(12), QStringLiteral("Señor @NombreCliente@:"), QStringLiteral("$ 12 en")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        FrmCartaAdjunta carta;
        carta.V_NombreCliente = c.nombre;
        carta.V_ImporteTotal = c.total;
        carta.V_CantidadCuotas = QStringLiteral("12");
        Abrir(carta, plantilla);
        // The title is the file name without its folder and without ".rtf".
        EXPECT_EQ(carta.Titulo(), QStringLiteral("Plan de cuotas"));
        const QStringList p = carta.RTB1->toPlainText().split('\n');
        // It has to stop here on a mismatch, since the checks below index up to p[3].
        ASSERT_EQ(p.size(), 4);
        EXPECT_EQ(p[1], c.esperado);
        EXPECT_TRUE(p[2].contains(c.importe)) << p[2].toStdString();
        // The second use of the name, in the bold greeting, must be replaced as well, and exactly
        // once.
        EXPECT_EQ(p[2].count(c.nombre.trimmed().isEmpty() ? QStringLiteral("@NombreCliente@") : c.nombre), 1);
        EXPECT_TRUE(p[2].contains(QStringLiteral("12 cuotas")));
        // Sin fecha en letras el marcador queda; el cortado por la negrita nunca se reemplaza.
        EXPECT_EQ(p[0], QStringLiteral("Rafaela, @FechaFacturaLetra@"));
        // The visible text reads as a complete marker, yet in the file a group opens in the middle
        // of it. This would fail in the first case if the replacement worked on the visible text.
        EXPECT_EQ(p[3], QStringLiteral("Préstamo @NumeroPrestamo@ de @NombreCliente@."));
    }
}

TEST_F(CartaAdjunta, MarcadoresDeLasUltimasCuotasEImportes) {
    FrmCartaAdjunta carta;
    carta.V_FechaUltimaCtaCte = QStringLiteral("10/05/2024");
    // A negative amount keeps its sign and its decimals.
    carta.V_ImporteTotalMenosExento = Importe::DesdeTexto(QStringLiteral("-3.25"));
    carta.V_AnoVenceCtaCteFacturaLetra = QStringLiteral(" dos mil veinticuatro ");
    Abrir(carta, Archivo(QStringLiteral("ultima.rtf"),
                         "{\\rtf1\\ansi @FechaUltimaCtaCte@|@ImporteTotalMenosExento@|@AnoVenceCtaCteFacturaLetra@|"
                         "@ImporteSinIva@|@FechaPrimerCtaCte@}"));
    // The spaces around the year in words are trimmed. Of the two markers whose fields were not
    // set, the amount becomes 0 and the date, being text, stays as a marker.
    EXPECT_EQ(carta.RTB1->toPlainText(), QStringLiteral("10/05/2024|-3.25|dos mil veinticuatro|0|@FechaPrimerCtaCte@"));
}

// Opens the same template with a plain name and with one full of RTF syntax, then requires equal
// formatting in both.
TEST_F(CartaAdjunta, LosValoresNoCambianElFormato) {
    const QString plantilla = Archivo(QStringLiteral("carta.rtf"), kPlantilla);
    FrmCartaAdjunta referencia;
    referencia.V_NombreCliente = QStringLiteral("X");
    Abrir(referencia, plantilla);

    FrmCartaAdjunta carta;
    // Inserted unescaped, \b0 would end the bold early, \par would add a paragraph and the
    // unpaired braces would close or open groups. The ñ also checks characters outside ASCII.
    const QString raro = QStringLiteral("Peña \\b0 {\\i} \\par }{ ñandú");
    carta.V_NombreCliente = raro;
    Abrir(carta, plantilla);
    const QStringList p = carta.RTB1->toPlainText().split('\n');
    ASSERT_EQ(p.size(), 4);   // ningún párrafo de más
    EXPECT_EQ(p[1], QStringLiteral("Señor ") + raro + QStringLiteral(":"));
    // El mismo formato que con un nombre común: la negrita termina donde terminaba.
    EXPECT_EQ(FirmaCarta(*carta.RTB1->document()).replace(raro, QStringLiteral("X")), FirmaCarta(*referencia.RTB1->document()));
    const QTextBlock b = carta.RTB1->document()->findBlockByNumber(2);
    QTextCursor c(b);
    // charFormat() describes the character before the cursor, so this position looks at a
    // character inside the name, near its end, where the bold must still hold.
    c.setPosition(b.position() + b.text().indexOf(raro) + raro.size() - 1);
    EXPECT_GT(c.charFormat().fontWeight(), QFont::Normal);
    // One past the start of ", le" puts the comma just before the cursor. It is the first
    // character after the bold ends.
    c.setPosition(b.position() + b.text().indexOf(QStringLiteral(", le")) + 1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Normal);
}

// The proposed name joins client, loan number and template title with " - ", dropping characters
// that do not suit a file name.
TEST_F(CartaAdjunta, NombrePropuestoAlGrabar) {
    FrmCartaAdjunta carta;
    carta.V_NombreCliente = QStringLiteral("Gómez y Cía. S.A.");
    carta.V_NumeroPrestamo = QStringLiteral("12/2024 *A*");
    Abrir(carta, Archivo(QStringLiteral("Plan.rtf"), kPlantilla));
    // The dots of "Cía. S.A.", the slash of "12/2024" and both asterisks disappear without a space
    // in their place, which gives "Cía SA" and "122024 A".
    EXPECT_EQ(carta.NombrePropuesto(), QStringLiteral("Gómez y Cía SA - 122024 A - Plan"));

    // El diálogo propone ese nombre en la carpeta de la plantilla; cancelado no graba nada.
    dialogos().Limpiar();
    carta.BtnMenu[12]->click();
    // With no answer queued the dialog counts as cancelled, but it is still recorded, with the
    // proposed path in its titulo.
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QDir(carpeta()).filePath(QStringLiteral("Gómez y Cía SA - 122024 A - Plan")));
    EXPECT_EQ(QDir(carpeta()).entryList({QStringLiteral("Gómez*")}).size(), 0);
}

// Formats a letter through the window's own controls, saves it, opens it in a second window and
// compares text and formatting.
TEST_F(CartaAdjunta, GrabadaSeVuelveAAbrirIgual) {
    FrmCartaAdjunta carta;
    // The braces in the name must be escaped on both trips: when the marker is replaced and when
    // the letter is saved.
    carta.V_NombreCliente = QStringLiteral("Núñez {Hnos}");
    Abrir(carta, Archivo(QStringLiteral("modelo.rtf"), kPlantilla));
    PantallaPrueba::Activar(&carta);
    QTextEdit* t = carta.RTB1;
    // Selects largo characters of a paragraph starting at desde, both counted from 0. elegir(1, 0,
    // 5) takes "Señor" and elegir(2, 0, 8) takes "Estimado". The buttons then act on that
    // selection.
    const auto elegir = [t](int bloque, int desde, int largo) {
        QTextCursor c(t->document()->findBlockByNumber(bloque));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, desde);
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, largo);
        t->setTextCursor(c);
    };
    // Formato con los botones: cursiva, subrayado, tachado, tamaño, fuente, colores, centrado, viñetas.
    elegir(1, 0, 5);
    carta.Check[1]->click();
    carta.Check[2]->click();
    elegir(2, 0, 8);
    carta.Check[3]->click();
    carta.CboFont[1]->setCurrentText(QStringLiteral("18"));
    // Qt sends activated when the user picks an entry, not when code changes the value, so the
    // test has to emit it for the window to apply the size.
    emit carta.CboFont[1]->activated(carta.CboFont[1]->currentIndex());
    carta.CboFont[0]->setCurrentIndex(2);
    emit carta.CboFont[0]->activated(2);
    // Stands in for the colour dialog, which would otherwise wait for a user. It is set through a
    // static call, so it is removed once the colour buttons have been used.
    FrmCartaAdjunta::SetElegirColor([](const QColor&) { return QColor(0, 128, 255); });
    carta.BtnMenu[9]->click();
    carta.BtnMenu[4]->click();
    carta.BtnMenu[2]->click();   // resaltado amarillo de la muestra
    EXPECT_EQ(carta.GetSelBackColor(t), QColor(255, 255, 0));
    FrmCartaAdjunta::SetElegirColor({});
    carta.BtnMenu[7]->click();
    elegir(3, 0, 3);
    carta.Check[7]->click();
    // Un tamaño que no es un número mayor que 0 no cambia nada.
    const QString antes = FirmaCarta(*t->document());
    // The bad value is typed text that is not in the list, hence the index -1. A signature taken
    // before the loop shows whether any of the three left a change.
    for (const QString& malo : {QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-3")}) {
        carta.CboFont[1]->setCurrentText(malo);
        emit carta.CboFont[1]->activated(-1);
    }
    EXPECT_EQ(FirmaCarta(*t->document()), antes);
    EXPECT_TRUE(antes.contains(QStringLiteral("viñeta")));
    // Text colour and highlight sit side by side in the signature, so this proves that both ended
    // up on the same run.
    EXPECT_TRUE(antes.contains(QStringLiteral("#0080ff|#ffff00")));

    // The chosen name has no extension. The check on the file proves that ".rtf" is added when
    // saving.
    const QString destino = QDir(carpeta()).filePath(QStringLiteral("grabada"));
    dialogos().ResponderArchivo(destino);
    carta.BtnMenu[12]->click();
    ASSERT_TRUE(QFile::exists(destino + QStringLiteral(".rtf")));

    // The second window has no values loaded. Markers still pending stay as they are, and the
    // amount was already turned into a number at the first opening, so the comparison is fair.
    FrmCartaAdjunta otra;
    Abrir(otra, destino + QStringLiteral(".rtf"));
    EXPECT_EQ(otra.RTB1->toPlainText(), t->toPlainText());
    EXPECT_EQ(FirmaCarta(*otra.RTB1->document()), FirmaCarta(*t->document()));
}

// A failed open or save must show a message with the path and leave the text, and on opening the
// title too, as they were.
TEST_F(CartaAdjunta, PlantillaIlegibleOArchivoSinGrabarAvisanYNoTocanElTexto) {
    FrmCartaAdjunta carta;
    carta.RTB1->setPlainText(QStringLiteral("Texto ya escrito"));
    const QString sinArchivo = QDir(carpeta()).filePath(QStringLiteral("no existe.rtf"));
    // The length is given because the data holds zero bytes, and without it the array would end at
    // the first one.
    const QString binario = Archivo(QStringLiteral("carta.doc"), QByteArray("\xD0\xCF\x11\xE0\0\0\0\0", 8));
    for (const QString& ruta : {sinArchivo, binario}) {
        // Clears the earlier round's messages, so that each path has to produce its own.
        dialogos().Limpiar();
        Abrir(carta, ruta);
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("No se pudo abrir la carta: ") + ruta));
        EXPECT_EQ(carta.RTB1->toPlainText(), QStringLiteral("Texto ya escrito"));
        EXPECT_TRUE(carta.Titulo().isEmpty());
    }
    // The folder "falta" does not exist, so the file cannot be created there.
    const QString sinCarpeta = QDir(carpeta()).filePath(QStringLiteral("falta/carta.rtf"));
    dialogos().ResponderArchivo(sinCarpeta);
    carta.BtnMenu[12]->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("No se pudo grabar el archivo: ") + sinCarpeta));
    EXPECT_EQ(carta.RTB1->toPlainText(), QStringLiteral("Texto ya escrito"));

    // Un archivo de texto común se abre como texto.
    Abrir(carta, Archivo(QStringLiteral("nota.txt"), "Hola @NombreCliente@\nChau"));
    EXPECT_EQ(carta.RTB1->toPlainText(), QStringLiteral("Hola @NombreCliente@\nChau"));
    // A plain text file keeps its extension in the title, unlike an .rtf. The marker in its text
    // stays because no client name was set in this window.
    EXPECT_EQ(carta.Titulo(), QStringLiteral("nota.txt"));
}

TEST_F(CartaAdjunta, BuscarPalabraEnteraConLasMismasMayusculas) {
    FrmCartaAdjunta carta;
    carta.RTB1->setPlainText(QStringLiteral("pagos Pagos pago Pagoss Pago final"));
    const QString texto = carta.RTB1->toPlainText();
    dialogos().ResponderEntrada(QStringLiteral("Pago"));
    carta.BtnMenu[0]->click();
    EXPECT_EQ(carta.RTB1->textCursor().selectedText(), QStringLiteral("Pago"));
    // "Pago" also begins "Pagos" and "Pagoss", and "pago" differs in case. All of them are passed
    // over and the match is the word at position 24.
    EXPECT_EQ(carta.RTB1->textCursor().selectionStart(), texto.indexOf(QStringLiteral("Pago final")));
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().titulo, QStringLiteral("Ingrese el texto a buscar"));

    // Sin coincidencia (o cancelado) la selección y el texto quedan como estaban.
    const auto seleccion = carta.RTB1->textCursor();
    // The text holds "final" in lower case, so this search has no match.
    dialogos().ResponderEntrada(QStringLiteral("FINAL"));
    carta.BtnMenu[0]->click();
    // The false marks the prompt as cancelled even though a text was typed.
    dialogos().ResponderEntrada(QStringLiteral("Pago"), false);
    carta.BtnMenu[0]->click();
    EXPECT_EQ(carta.RTB1->textCursor().selectionStart(), seleccion.selectionStart());
    EXPECT_EQ(carta.RTB1->textCursor().selectionEnd(), seleccion.selectionEnd());
    EXPECT_EQ(carta.RTB1->toPlainText(), texto);
}

// Prints to a PDF and measures where the words fall on each sheet, first with the letter's own
// margins plus header and footer, then with 1440 twips and neither of them.
TEST_F(CartaAdjunta, ImpresionConPaginasEncabezadoPieYMargenes) {
    // Tres hojas: las dos primeras cortadas por saltos de página, la tercera con texto que sigue.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 Primera hoja de @NombreCliente@\\page "
                     "Segunda hoja\\page Tercera hoja\\par ";
    for (int i = 1; i <= 5; ++i) rtf += "Renglon " + QByteArray::number(i) + "\\par ";
    rtf += "}";
    const QString plantilla = Archivo(QStringLiteral("hojas.rtf"), rtf);

    struct Caso {
        int margen;          // twips; 0 = los que trae la carta
        QString encabezado, pie;
    };
    for (const Caso& c : {Caso{0, QStringLiteral("Cooperativa Prueba"), QStringLiteral("Pie de la carta")},
                          Caso{1440, QString(), QString()}}) {
        SCOPED_TRACE(c.margen);
        FrmCartaAdjunta carta;
        carta.V_NombreCliente = QStringLiteral("Socio");
        Abrir(carta, plantilla);
        // Margins are in twips, 20 to a point, so the initial 500 are 25 points.
        EXPECT_EQ(carta.MarginTop(), 500);
        EXPECT_EQ(carta.MarginLeft(), 500);
        if (c.margen) {
            carta.SetMarginTop(c.margen);
            carta.SetMarginLeft(c.margen);
            carta.SetMarginRight(c.margen);
            carta.SetMarginBottom(c.margen);
            EXPECT_EQ(carta.MarginRight(), c.margen);
        }
        carta.SetHeader(c.encabezado);
        carta.SetFooter(c.pie);
        EXPECT_EQ(carta.Header(), c.encabezado);
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("carta%1.pdf").arg(c.margen));
        // The output has to be set before the click, which then prints to this file and not to a
        // printer.
        rptReporte::SetSalidaImpresion(pdf);
        carta.Command1->click();
        const Pdf d = LeerPdf(pdf);
        ASSERT_EQ(d.Paginas(), 3);
        // 1440 / 20 gives 72 points, and 500 / 20 gives 25.
        const double margen = (c.margen ? c.margen : 500) / 20.0;   // puntos
        for (int pag = 1; pag <= 3; ++pag) {
            SCOPED_TRACE(pag);
            // "Página n" al borde derecho de la hoja, en el pie.
            const auto palabras = d.Buscar(QStringLiteral("Página"));
            const PalabraPdf* pg = nullptr;
            for (const auto* p : palabras)
                if (p->pagina == pag) pg = p;
            ASSERT_NE(pg, nullptr);
            const auto numeros = d.Buscar(QString::number(pag));
            const PalabraPdf* num = nullptr;
            // The same digit can also be in the text: sheet 3 has "Renglon 3". Being at the height
            // of "Página" is what tells the page number apart.
            for (const auto* p : numeros)
                if (p->pagina == pag && std::abs(p->y0 - pg->y0) < 1) num = p;
            ASSERT_NE(num, nullptr);
            // The number reaches the edge of the sheet, not the right margin, so changing the
            // margins must not move it.
            EXPECT_NEAR(num->x1, d.ancho, 3.0);
            EXPECT_GT(pg->y0, d.alto - margen);
            // La primera palabra del texto, en los márgenes.
            const PalabraPdf* primera = nullptr;
            // Takes the first word in reading order between both margins. The 8 points allowed
            // above the top margin leave room for a word box that starts slightly higher, while
            // header words lie further up.
            for (const auto& p : d.palabras)
                if (p.pagina == pag && p.y0 < d.alto - margen && p.y0 > margen - 8 && !primera) primera = &p;
            ASSERT_NE(primera, nullptr);
            EXPECT_NEAR(primera->x0, margen, 2.0);
            EXPECT_NEAR(primera->y0, margen, 4.0);
            EXPECT_LT(primera->y0, margen + 4.0);
            // Encabezado en el margen de arriba y pie en el de abajo, centrados.
            if (!c.encabezado.isEmpty()) {
                bool enc = false, pie = false;
                for (const auto& p : d.palabras) {
                    if (p.pagina != pag) continue;
                    // The whole word must end above the top margin, hence y1 and not y0.
                    if (p.texto == QStringLiteral("Cooperativa") && p.y1 < margen) enc = true;
                    if (p.texto == QStringLiteral("Pie") && p.y0 > d.alto - margen) {
                        pie = true;
                        // A centred line of several words has to start in the left half of the
                        // sheet.
                        EXPECT_LT(p.x0, d.ancho / 2);
                    }
                }
                EXPECT_TRUE(enc);
                EXPECT_TRUE(pie);
            }
        }
        EXPECT_EQ(d.Buscar(QStringLiteral("Primera")).front()->pagina, 1);
        EXPECT_EQ(d.Buscar(QStringLiteral("Segunda")).front()->pagina, 2);
        // The marker is printed already replaced, and once, so the first sheet was not repeated.
        EXPECT_EQ(d.Buscar(QStringLiteral("Socio")).size(), 1u);
        EXPECT_EQ(d.Buscar(QStringLiteral("Renglon")).size(), 5u);
    }
}

// Lets the text flow over several sheets without explicit breaks, where a line could be lost or
// printed twice at a page change.
TEST_F(CartaAdjunta, TextoLargoSinRenglonesPerdidosNiRepetidos) {
    FrmCartaAdjunta carta;
    QStringList renglones;
    for (int i = 1; i <= 250; ++i) renglones << QStringLiteral("Cuota%1 vence el 10/%2").arg(i).arg(i % 12 + 1);
    carta.RTB1->setPlainText(renglones.join('\n'));
    const QString pdf = QDir(carpeta()).filePath(QStringLiteral("larga.pdf"));
    rptReporte::SetSalidaImpresion(pdf);
    carta.Imprimir(carta.RTB1);
    const Pdf d = LeerPdf(pdf);
    ASSERT_GE(d.Paginas(), 3);
    for (int i = 1; i <= 250; ++i) ASSERT_EQ(d.Buscar(QStringLiteral("Cuota%1").arg(i)).size(), 1u) << i;
    for (int pag = 1; pag <= d.Paginas(); ++pag) {
        bool numero = false;
        // Numbers elsewhere on the sheet do not count: it must be on this page and end within 3
        // points of the right edge.
        for (const auto* p : d.Buscar(QString::number(pag))) numero = numero || (p->pagina == pag && p->x1 > d.ancho - 3);
        EXPECT_TRUE(numero) << pag;
    }
}

TEST_F(CartaAdjunta, SinImpresoraAvisa) {
    // With a printer installed the click would print a real sheet, so the test is skipped there.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "este equipo tiene impresoras";
    FrmCartaAdjunta carta;
    carta.RTB1->setPlainText(QStringLiteral("Carta"));
    carta.Command1->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("No hay una impresora disponible")));
    EXPECT_EQ(carta.RTB1->toPlainText(), QStringLiteral("Carta"));
}

TEST_F(CartaAdjunta, RtfLeidoYEscrito) {
    // Lo que trae un RTF de otro programa: caracteres por código, Unicode, tablas salteadas,
    // saltos de línea y tabulaciones; lo escrito vuelve a leerse igual.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1 Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titulo oculto}}\\uc1\\pard\\qc\\f0\\fs22 "
        "A\\'f1o\\u8364?\\tab x\\line y{\\*\\desconocido z}{\\pict 0102}\\par"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}\\f1\\cf1\\ul uno\\ulnone\\par"
        "{\\pntext\\f1\\'B7\\tab}dos\\par\\pard\\strike tres\\strike0\\par}";
    QTextDocument d;
    ASSERT_TRUE(basRTF::Leer(rtf, d));
    // The \par that closes the last paragraph does not leave an empty fifth one.
    EXPECT_EQ(d.blockCount(), 4);
    EXPECT_EQ(d.firstBlock().text(), QString::fromUtf8("Año€\tx\u2028y"));
    // \line is U+2028 inside the paragraph, and toPlainText() turns it into a line break, so five
    // lines come from four paragraphs.
    EXPECT_EQ(d.toPlainText(), QString::fromUtf8("Año€\tx\ny\nuno\ndos\ntres"));
    EXPECT_EQ(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    ASSERT_NE(d.findBlockByNumber(1).textList(), nullptr);
    // Comparing the pointers proves that both paragraphs belong to one list. "dos" has no \pard of
    // its own and continues the list of "uno", while the \pard before "tres" ends it.
    EXPECT_EQ(d.findBlockByNumber(1).textList(), d.findBlockByNumber(2).textList());
    EXPECT_EQ(d.findBlockByNumber(3).textList(), nullptr);
    QTextCursor c(d.findBlockByNumber(1));
    // One step in, so that charFormat() refers to the first letter of "uno".
    c.movePosition(QTextCursor::Right);
    EXPECT_TRUE(c.charFormat().fontUnderline());
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));

    QTextDocument otra;
    ASSERT_TRUE(basRTF::Leer(basRTF::Escribir(d), otra));
    EXPECT_EQ(otra.toPlainText(), d.toPlainText());
    EXPECT_EQ(FirmaCarta(otra), FirmaCarta(d));
    // otra already holds a document. Data that is not RTF returns false and must leave that
    // content in place.
    EXPECT_FALSE(basRTF::Leer("no es un rtf", otra));
    EXPECT_EQ(otra.toPlainText(), d.toPlainText());
    // Backslash and braces get a backslash before them, and characters outside ASCII become their
    // decimal code plus "?" as substitute: ñ is 241 and € is 8364.
    EXPECT_EQ(basRTF::Escapar(QStringLiteral("a\\b{c}ñ€")), QByteArray("a\\\\b\\{c\\}\\u241?\\u8364?"));
}

} // namespace
