// El cruce del extracto del banco con los renglones de la conciliación: la regla sola (tabla de
// casos), la lectura de libros .xls y .xlsx chicos escritos por la prueba, la copia de un libro del
// banco con sus hojas, estilos y fórmulas, y extractos alterados al azar (con semilla) que nunca
// hacen caer nada: las filas ilegibles se saltean y se cuentan.
#include "closing/ConciliacionPlanilla.h"
#include "core/base/FormatoImporte.h"
#include "LibroXlsxPrueba.h"
#include "PlanillaXlsPrueba.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXlsx.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>


namespace {

// Checks the matching of a bank statement with the book's movements: the rule on sheets held in
// memory, the reading of real .xls and .xlsx files, and the copy that carries the results. The
// path is LeerExtracto, then Conciliar, then GuardarCopia, and the same rows and result go into
// the last step. A result mixes three numberings: encontrados holds positions in the movement
// list, textos is keyed by statement row from 0, and ilegibles numbers the rows from 1. Amounts
// are built from text so that comparisons are exact. Files that can't be read are expected to
// raise ErrorXls.
Importe ImporteCruce(const char* t) { return Importe::DesdeTexto(QLatin1String(t)); }

// The expectations refer to these movements by position, so inserting or reordering one changes
// the meaning of the whole case table. The fields are date, party, cheque number, Debe and Haber.
// Movements 2 and 3 differ just in the side of the amount, which is what lets the cases tell a
// positive transfer from a negative one.
const std::vector<ConciliacionPlanilla::Renglon> RenglonesCruce{
    {"05/03/2024", "NOTA", "12345678", ImporteCruce("0"), ImporteCruce("1500")},             // 0 cheque
    {"05/03/2024", "NOTA", "555", ImporteCruce("0"), ImporteCruce("80")},                    // 1 cheque corto
    {"06/03/2024", "10-Transferencia Perez SA", "", ImporteCruce("1500"), ImporteCruce("0")},  // 2 transferencia que entra
    {"06/03/2024", "10-Transferencia Perez SA", "", ImporteCruce("0"), ImporteCruce("1500")},  // 3 transferencia que sale
    {"07/03/2024", "11-GOMEZ ANA", "", ImporteCruce("200"), ImporteCruce("0")},              // 4
};

TEST(CruceExtracto, LaReglaDeCadaClaseDeExtracto) {
    using ConciliacionPlanilla::Encontrado, ConciliacionPlanilla::NoEncontrado;
    // A cheque statement is read as amount in the second column and number in the third; a
    // transfer statement as date, amount and, in the fifth column, reference.
    struct Caso {
        const char* nombre;
        ConciliacionPlanilla::Clase clase;
        // The rows of one statement. They are processed in order and some depend on earlier ones:
        // an empty date takes the last one read, and in a cheque statement an empty number ends
        // the run, so valid rows after it get no result.
        HojaLeida extracto;
        // Positions in RenglonesCruce, in the order of the statement. A position may repeat, since
        // a movement already found can be found again: two equal cheque rows give 0, 0.
        std::vector<int> encontrados;
        // Keyed by statement row from 0. Rows that were skipped, or whose amount is empty, have no
        // entry, which differs from having the text for not found.
        std::map<int, QString> textos;
        // Row numbers from 1, as they are shown to the user: a title in the first row is 1 here,
        // while the row after it is key 1 in textos.
        std::vector<int> ilegibles = {};
    } casos[] = {
        {"cheque largo por sus últimos 8", ConciliacionPlanilla::Clase::Cheques, {{"", "1500", "  0012345678 "}}, {0}, {{0, Encontrado}}},
        {"cheque corto entero, importe sin signo", ConciliacionPlanilla::Clase::Cheques, {{"", "-80", "555"}}, {1}, {{0, Encontrado}}},
        {"cheque con otro importe", ConciliacionPlanilla::Clase::Cheques, {{"", "81", "555"}}, {}, {{0, NoEncontrado}}},
        {"importe de texto en la forma local", ConciliacionPlanilla::Clase::Cheques, {{"", "-1.500,00", "12345678"}}, {0}, {{0, Encontrado}}},
        {"importe de texto con miles y punto decimal", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1,500.00", "", "", "PEREZ"}}, {2},
         {{0, Encontrado}}},
        {"un texto que no es de ninguna forma se saltea y se cuenta", ConciliacionPlanilla::Clase::Cheques, {{"", "1,2,3.4", "555"}, {"", "80", "555"}},
         {1}, {{1, Encontrado}}, {1}},
        {"la búsqueda no saltea lo ya encontrado", ConciliacionPlanilla::Clase::Cheques, {{"", "1500", "12345678"}, {"", "1500", "12345678"}}, {0, 0},
         {{0, Encontrado}, {1, Encontrado}}},
        {"importe vacío después de una fila procesada: sin resultado", ConciliacionPlanilla::Clase::Cheques, {{"", "80", "555"}, {"", "", "12345678"}}, {1},
         {{0, Encontrado}}},
        {"termina en la primera fila sin número", ConciliacionPlanilla::Clase::Cheques, {{"", "80", ""}, {"", "1500", "12345678"}}, {}, {}},
        {"negativo: se compara el Haber", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "-1500", "", "", "transferencia"}}, {3}, {{0, Encontrado}}},
        {"positivo: se compara el Debe", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1500.00", "", "", "TRANSFERENCIA PEREZ"}}, {2},
         {{0, Encontrado}}},
        {"referencia cortada en 11", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1500", "", "", "TransferencXYZ"}}, {2}, {{0, Encontrado}}},
        {"la fecha tiene que ser igual", ConciliacionPlanilla::Clase::Transferencias, {{"07/03/2024", "1500", "", "", "PEREZ"}}, {}, {{0, NoEncontrado}}},
        {"fecha e importe de la fila anterior", ConciliacionPlanilla::Clase::Transferencias,
         {{"07/03/2024", "200", "", "", "GOMEZ"}, {"", "", "", "", "X"}, {"", "200", "", "", "gomez ana"}}, {4, 4},
         {{0, Encontrado}, {2, Encontrado}}},
        {"un título arriba se saltea y lo demás se cruza", ConciliacionPlanilla::Clase::Cheques, {{"Fecha", "Importe", "Cheque"}, {"", "80", "555"}}, {1},
         {{1, Encontrado}}, {1}},
        {"fecha imposible: la fila se saltea", ConciliacionPlanilla::Clase::Transferencias, {{"06/03/2024", "1", "", "", "A"}, {"31/02/2024", "1", "", "", "A"}},
         {}, {{0, NoEncontrado}}, {2}},
        {"una fila ilegible no cambia la fecha que viene de antes", ConciliacionPlanilla::Clase::Transferencias,
         {{"07/03/2024", "200", "", "", "NADIE"}, {"99/99/9999", "abc", "", "", "GOMEZ"}, {"", "200", "", "", "GOMEZ"}}, {4},
         {{0, NoEncontrado}, {2, Encontrado}}, {2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // For cheques, "  0012345678 " is trimmed and cut to its last 8 characters, 12345678,
        // which is movement 0; "-80" is compared as 80 with the Haber of movement 1. For transfers
        // the sign chooses the side: -1500 is looked up in Haber and gives 3, 1500 in Debe and
        // gives 2. The reference is cut to 11 characters, so "TransferencXYZ" searches for
        // "Transferenc" inside the party, without regard to case.
        const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(c.extracto, RenglonesCruce, c.clase);
        // An unreadable row must leave the carried date alone: after 07/03/2024, the row with
        // 99/99/9999 is counted and the next one, without a date, still matches movement 4 of the
        // 7th.
        EXPECT_EQ(r.ilegibles, c.ilegibles);
        EXPECT_EQ(r.encontrados, c.encontrados);
        EXPECT_EQ(r.textos, c.textos);
    }
    ConciliacionPlanilla::Resultado r;
    // The text has three forms: nothing skipped, one row in the singular, and several rows with
    // their numbers listed.
    EXPECT_EQ(ConciliacionPlanilla::MensajeFinal(r), QStringLiteral("Proceso Realizado"));
    r.ilegibles = {1};
    EXPECT_EQ(ConciliacionPlanilla::MensajeFinal(r),
              QStringLiteral("Proceso Realizado\nLa fila 1 del extracto tiene un importe o una fecha que no se pueden leer: no se cruzó."));
    r.ilegibles = {1, 7};
    EXPECT_EQ(ConciliacionPlanilla::MensajeFinal(r),
              QStringLiteral("Proceso Realizado\n2 filas del extracto tienen un importe o una fecha que no se pueden leer: no se cruzaron (filas 1, 7)."));
    // Just the last extension is dropped, so the inner dot of the name survives, and the copy ends
    // in .xlsx even when the statement is an .xls.
    EXPECT_EQ(ConciliacionPlanilla::NombreCopia(QStringLiteral("/tmp/a/extracto.marzo.xls")), QStringLiteral("/tmp/a/extracto.marzo_Conciliado.xlsx"));
}

TEST(CruceExtracto, ImporteDeTextoEnLasDosFormas) {
    // nullptr: el texto no es un importe.
    const struct {
        // When both signs appear, the last one is the decimal: "1.234,56" and "1,234.56" are the
        // same amount. A sign that repeats separates thousands, so "1.234.567" has no decimals.
        // Groups must have three digits, which rejects "12,34,567.00". Inner and outer spaces are
        // ignored.
        const char* texto;
        const char* valor;
    } casos[] = {
        {"-170.815,00", "-170815"}, {"1.234,56", "1234.56"}, {"1,234.56", "1234.56"}, {"1234.56", "1234.56"}, {"1234,56", "1234.56"},
        {"170.815", "170.815"},   // un signo solo es el decimal, como en los números guardados como números
        {"1,234", "1.234"},       {"1.234.567", "1234567"}, {"1,234,567.5", "1234567.5"}, {" +1 234,5 ", "1234.5"},
        {"-0,5", "-0.5"},         {",5", "0.5"},            {"1.5E+3", "1500"},             {"1,2,3.4", nullptr},
        {"12.34.5", nullptr},     {"1.234,5.6", nullptr},   {"1..2", nullptr},              {"12,34,567.00", nullptr},
        {"abc", nullptr},         {"", nullptr},            {",", nullptr},                 {"-", nullptr},
        {"12-3", nullptr},        {"$ 12", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // It starts as true so that a rejected text passes only if the reader really writes false.
        bool ok = true;
        const Importe v = Formato::LeerImporte(QString::fromUtf8(c.texto), &ok);
        EXPECT_EQ(ok, c.valor != nullptr);
        // For a rejected text the flag is all that is checked; the amount returned isn't part of
        // what the test demands.
        if (c.valor) {
            EXPECT_EQ(v, Importe::DesdeTexto(QLatin1String(c.valor)));
        }
    }
}

// Los dos extractos de las pruebas: cheques en .xls, transferencias en .xlsx.
const QList<QVariantList> ChequesXls{{QVariant(), 1500.0, QStringLiteral("0012345678")}, {QVariant(), 80, QStringLiteral("555")}};

// Writes two transfers with date, amount and reference in columns 0, 1 and 4, leaving 2 and 3
// empty so that the reader has to keep positions instead of packing the cells. The amounts are
// stored as numbers and the dates as text. The first row matches movement 3, an outgoing 1500 on
// that date; 999 matches nothing.
void EscribirTransferenciasXlsx(const QString& ruta) {
    GrillaPlanilla libro;
    const int h = libro.AgregarHoja(QStringLiteral("Extracto"));
    libro.Escribir(h, 0, 0, QStringLiteral("06/03/2024"));
    libro.EscribirNumero(h, 0, 1, QStringLiteral("-1500"));
    libro.Escribir(h, 0, 4, QStringLiteral("TRANSFERENCIA PEREZ"));
    libro.Escribir(h, 1, 0, QStringLiteral("07/03/2024"));
    libro.EscribirNumero(h, 1, 1, QStringLiteral("999"));
    libro.Escribir(h, 1, 4, QStringLiteral("NADIE"));
    libro.Guardar(ruta);
}

TEST(CruceExtracto, LeeLosLibrosXlsYXlsx) {
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("cheques.xls")), xlsx = dir.filePath(QStringLiteral("transf.xlsx"));
    EscribirXlsPrueba(xls, ChequesXls);
    EscribirTransferenciasXlsx(xlsx);
    // The number 1500.0 is read as "1500", without decimals, while the cheque number was stored as
    // text and keeps its leading zeros. Cells without a value come back as empty texts, so columns
    // don't shift.
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(xls), (HojaLeida{{"", "1500", "0012345678"}, {"", "80", "555"}}));
    EXPECT_EQ(ConciliacionPlanilla::LeerExtracto(xlsx), (HojaLeida{{"06/03/2024", "-1500", "", "", "TRANSFERENCIA PEREZ"}, {"07/03/2024", "999", "", "", "NADIE"}}));
    // La copia: el resultado en la quinta columna.
    const HojaLeida filas = ConciliacionPlanilla::LeerExtracto(xlsx);
    const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, ConciliacionPlanilla::Clase::Transferencias);
    // The result takes the fifth column, which in a transfer statement is the one with the
    // reference: in the copy that text is replaced. The rows passed here must be the ones that
    // were matched, since the results are keyed by their positions.
    ConciliacionPlanilla::GuardarCopia(xlsx, filas, r, ConciliacionPlanilla::NombreCopia(xlsx));
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(dir.filePath(QStringLiteral("transf_Conciliado.xlsx"))),
              (HojaLeida{{"06/03/2024", "-1500", "", "", "VALOR ENCONTRADO"}, {"07/03/2024", "999", "", "", "VALOR NO ENCONTRADO"}}));
    // Del .xls, que el programa no escribe, la copia es un libro nuevo con los textos de sus celdas.
    const HojaLeida cheques = ConciliacionPlanilla::LeerExtracto(xls);
    // A cheque row ends at the third column, so the fourth is filled with an empty text to keep
    // the result in the fifth.
    ConciliacionPlanilla::GuardarCopia(xls, cheques, ConciliacionPlanilla::Conciliar(cheques, RenglonesCruce, ConciliacionPlanilla::Clase::Cheques),
                                       ConciliacionPlanilla::NombreCopia(xls));
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(dir.filePath(QStringLiteral("cheques_Conciliado.xlsx"))),
              (HojaLeida{{"", "1500", "0012345678", "", "VALOR ENCONTRADO"}, {"", "80", "555", "", "VALOR ENCONTRADO"}}));
    // Un libro que no es libro: el mensaje del lector.
    QFile basura(dir.filePath(QStringLiteral("basura.xlsx")));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    // The file starts with the signature of a zip, so looking at the first bytes isn't enough to
    // reject it.
    basura.write("PK\x03\x04 no es un zip");
    // Closing flushes the bytes to disk before the reader opens the file by name.
    basura.close();
    EXPECT_THROW(ConciliacionPlanilla::LeerExtracto(basura.fileName()), ErrorXls);
    // A file that doesn't exist raises the same type as a damaged one, so a caller needs a single
    // handler for both.
    EXPECT_THROW(ConciliacionPlanilla::LeerExtracto(dir.filePath(QStringLiteral("no-esta.xls"))), ErrorXls);
}

TEST(CruceExtracto, ExtractosAlteradosNuncaHacenCaerNada) {
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("c.xls")), xlsx = dir.filePath(QStringLiteral("t.xlsx"));
    EscribirXlsPrueba(xls, ChequesXls);
    EscribirTransferenciasXlsx(xlsx);
    // The fixed seed repeats the same sequence of alterations on each run, so a failing round can
    // be reproduced.
    QRandomGenerator azar(20241214);
    // Texts that fail in different ways: not a number, a day or month that doesn't exist, an
    // enormous exponent, a doubled sign, wrong grouping, and blanks. They are put both in the
    // amount and in the date.
    const QStringList raros{"abc", "31/02/2024", "1e999", "--5", "", "99/99/9999", "1,2,3", "\t"};
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        const bool cheques = vuelta % 2 == 0;
        // The sheet is read again on each round, so alterations don't pile up. Even rounds take
        // the cheques and odd ones the transfers.
        HojaLeida filas = ConciliacionPlanilla::LeerExtracto(cheques ? xls : xlsx);
        switch (azar.bounded(4)) {
        // The bound is one more than the size, so the cut may keep no rows, or the whole sheet.
        case 0: filas = filas.mid(0, int(azar.bounded(filas.size() + 1))); break;                  // filas cortadas
        // Choosing a random row needs at least one; both files have two, and they are intact at
        // this point of the round.
        case 1: filas[int(azar.bounded(filas.size()))].Poner(1, raros.at(int(azar.bounded(raros.size())))); break;   // importe
        case 2: filas[int(azar.bounded(filas.size()))].Poner(0, raros.at(int(azar.bounded(raros.size())))); break;   // fecha
        default: filas.clear(); break;                                                               // hoja vacía
        }
        const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, cheques ? ConciliacionPlanilla::Clase::Cheques : ConciliacionPlanilla::Clase::Transferencias);
        // Las filas ilegibles están en el extracto y no tienen resultado.
        for (int f : r.ilegibles) {
            EXPECT_GE(f, 1);
            EXPECT_LE(f, filas.size());
            // Row numbers start at 1 and the keys of textos at 0, hence the minus one. A row can't
            // be both unreadable and answered.
            EXPECT_EQ(r.textos.count(f - 1), 0u);
        }
        // A row adds at most one match or one unreadable mark, so the sum can't exceed the rows.
        // It may be smaller: rows not found, without an amount or after the end add to neither.
        EXPECT_LE(r.encontrados.size() + r.ilegibles.size(), size_t(filas.size()));
    }
    // Bytes al azar: el lector lo rechaza con su mensaje.
    for (int vuelta = 0; vuelta < 30; ++vuelta) {
        // The extension alternates between the two formats, so the random bytes are offered under
        // both kinds of name.
        const QString ruta = dir.filePath(QStringLiteral("azar%1.%2").arg(vuelta).arg(vuelta % 2 ? QStringLiteral("xls") : QStringLiteral("xlsx")));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The upper bound is exclusive, so the length goes from 1 to 1999 and the file is never
        // empty.
        QByteArray bytes(int(azar.bounded(1, 2000)), '\0');
        for (char& b : bytes) b = char(azar.bounded(256));
        // One round in three starts like a zip, to reach past a check of the signature.
        if (vuelta % 3 == 0) bytes.replace(0, 2, "PK");
        f.write(bytes);
        f.close();
        try {
            // Random bytes may happen to be readable; then the rows go through the matching as
            // well. Being refused with ErrorXls is also accepted, but an exception of another type
            // fails the test.
            const HojaLeida filas = ConciliacionPlanilla::LeerExtracto(ruta);
            (void)ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, ConciliacionPlanilla::Clase::Cheques);
        } catch (const ErrorXls& e) {
            EXPECT_FALSE(e.Mensaje().isEmpty());
        }
    }
}

// ---- la copia del libro del banco

void ParteLibroBanco(QuaZip& z, const QString& nombre, const QByteArray& contenido) {
    // The zip has to be open for creation, and a part must be closed before the next one is
    // started. An assertion that fails here leaves this helper alone; the calling test goes on.
    QuaZipFile f(&z);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre)));
    f.write(contenido);
    f.close();
}

// Un libro como los que da el banco: una portada y los movimientos (la hoja a la vista), textos
// compartidos, estilos, anchos de columna, celdas combinadas y una columna E de control con una
// fórmula compartida y su cadena de cálculo.
const std::vector<std::pair<QString, QByteArray>> LibroBanco{
    {"[Content_Types].xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
     "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
     "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
     "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
     "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
     "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
     "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/></Types>"},
    {"_rels/.rels",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
     "</Relationships>"},
    {"xl/workbook.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><bookViews><workbookView activeTab=\"1\"/></bookViews>"
     "<sheets><sheet name=\"Portada\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Movimientos\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
     "<calcPr calcId=\"191029\"/></workbook>"},
    {"xl/_rels/workbook.xml.rels",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
     "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
     "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
     "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
     "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
     "</Relationships>"},
    {"xl/styles.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
     "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/></numFmts>"
     "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
     "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
     "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill></fills>"
     "<borders count=\"1\"><border/></borders><cellStyleXfs count=\"1\"><xf/></cellStyleXfs>"
     "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\"/><xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" applyFont=\"1\" applyFill=\"1\"/>"
     "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>"},
    {"xl/sharedStrings.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"7\" uniqueCount=\"7\">"
     "<si><t>BANCO DE PRUEBA - EXTRACTO DE MARZO</t></si><si><t>Importe</t></si><si><t>Cheque</t></si><si><t>Concepto</t></si>"
     "<si><t>Control</t></si><si><t>DEBITO CHEQUE</t></si><si><t>Ñandú SALDO</t></si></sst>"},
    {"xl/worksheets/sheet1.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
     "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c></row></sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:D1\"/></mergeCells>"
     "</worksheet>"},
    {"xl/worksheets/sheet2.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><dimension ref=\"B1:F4\"/>"
     "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
     "<cols><col min=\"2\" max=\"2\" width=\"14.5\" customWidth=\"1\"/><col min=\"4\" max=\"4\" width=\"30\" customWidth=\"1\"/></cols>"
     "<sheetData>"
     "<row r=\"1\" spans=\"2:5\"><c r=\"B1\" s=\"1\" t=\"s\"><v>1</v></c><c r=\"C1\" s=\"1\" t=\"s\"><v>2</v></c><c r=\"D1\" s=\"1\" t=\"s\"><v>3</v></c>"
     "<c r=\"E1\" s=\"1\" t=\"s\"><v>4</v></c></row>\n"
     "<row r=\"2\" spans=\"2:6\"><c r=\"B2\" s=\"2\"><v>1500</v></c><c r=\"C2\" t=\"inlineStr\"><is><t>0012345678</t></is></c>"
     "<c r=\"D2\" t=\"s\"><v>5</v></c><c r=\"E2\" s=\"2\"><f t=\"shared\" ref=\"E2:E4\" si=\"0\">B2*1</f><v>1500</v></c>"
     "<c r=\"F2\" t=\"inlineStr\"><is><t>nota</t></is></c></row>\n"
     "<row r=\"3\" spans=\"2:4\"><c r=\"B3\" s=\"2\"><v>-80</v></c><c r=\"C3\"><v>555</v></c><c r=\"D3\" t=\"s\"><v>5</v></c>"
     "<c r=\"G3\" t=\"inlineStr\"><is><t>otra</t></is></c></row>\n"
     "<row r=\"4\" spans=\"4:5\"><c r=\"D4\" t=\"s\"><v>6</v></c><c r=\"E4\" s=\"2\"><f t=\"shared\" si=\"0\"/><v>1580</v></c></row>"
     "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>"},
    {"xl/calcChain.xml",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
     "<c r=\"E2\" i=\"2\"/><c r=\"E4\"/></calcChain>"},
};

// Follows a workbook with two sheets through reading, matching and copying, and then compares the
// copy part by part with the source. The sheet in view is the second one, so taking the first by
// default would read the cover. LibroBanco[7], used at the end, is that second sheet: reordering
// the parts of the table would break that comparison.
TEST(CruceExtracto, LaCopiaDeUnLibroDelBancoEsElMismoLibroConLosResultados) {
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("marzo.xlsx"));
    {
        QuaZip z(banco);
        ASSERT_TRUE(z.open(QuaZip::mdCreate));
        for (const auto& [nombre, contenido] : LibroBanco) ParteLibroBanco(z, nombre, contenido);
        // Closing writes the directory of the zip at the end of the file; until then the workbook
        // can't be opened for reading.
        z.close();
    }
    // Se lee la hoja a la vista; el título de arriba se saltea y se cuenta.
    const HojaLeida filas = ConciliacionPlanilla::LeerExtracto(banco);
    ASSERT_EQ(filas.size(), 4);
    // One row covers the kinds of cell: a plain number, an inline text, a shared text by index (5
    // is "DEBITO CHEQUE"), and a formula, of which the stored value 1500 is read.
    EXPECT_EQ(filas.at(1), (FilaLeida{"", "1500", "0012345678", "DEBITO CHEQUE", "1500", "nota"}));
    const ConciliacionPlanilla::Resultado r = ConciliacionPlanilla::Conciliar(filas, RenglonesCruce, ConciliacionPlanilla::Clase::Cheques);
    // The first row has "Importe" where an amount should be, so it counts as unreadable row 1 and
    // the run goes on.
    EXPECT_EQ(r.ilegibles, std::vector<int>{1});
    // 0012345678 for 1500 gives movement 0, and 555 for -80 gives movement 1. The fourth row has
    // no cheque number, so it ends the run and gets no result.
    EXPECT_EQ(r.encontrados, (std::vector<int>{0, 1}));
    const QString copia = ConciliacionPlanilla::NombreCopia(banco);
    ConciliacionPlanilla::GuardarCopia(banco, filas, r, copia);

    // Los resultados en la columna E de la misma hoja; E4, que compartía la fórmula de E2, queda con su valor.
    EXPECT_EQ(LibroXlsx::LeerHojaActiva(copia),
              (HojaLeida{{"", "Importe", "Cheque", "Concepto", "Control"},
                                  {"", "1500", "0012345678", "DEBITO CHEQUE", "VALOR ENCONTRADO", "nota"},
                                  {"", "-80", "555", "DEBITO CHEQUE", "VALOR ENCONTRADO", "", "otra"},
                                  {"", "", "", "Ñandú SALDO", "1580"}}));
    const QString hoja = QString::fromUtf8(ParteLibroXlsx(copia, QStringLiteral("xl/worksheets/sheet2.xml")));
    // These fragments pin down how cells are edited. E2 keeps its style 2 while its formula gives
    // way to the text. Row 3 had no E cell: the new one has to go between D3 and G3, because cells
    // in a row are kept in column order, and its span grows from 2:4 to 2:5. E4 keeps the value
    // 1580 but loses the formula it shared, since E2, which defined it, no longer has one.
    for (const char* t : {"<dimension ref=\"B1:F4\"/>", "<cols><col min=\"2\" max=\"2\" width=\"14.5\" customWidth=\"1\"/>",
                          "<c r=\"E2\" s=\"2\" t=\"inlineStr\"><is><t>VALOR ENCONTRADO</t></is></c><c r=\"F2\"",
                          "<row r=\"3\" spans=\"2:5\">", "<c r=\"D3\" t=\"s\"><v>5</v></c><c r=\"E3\" t=\"inlineStr\"><is><t>VALOR ENCONTRADO</t></is></c><c r=\"G3\"",
                          "<c r=\"E4\" s=\"2\"><v>1580</v></c>", "<c r=\"B1\" s=\"1\" t=\"s\"><v>1</v></c>", "<pageMargins left=\"0.7\""})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(t))) << t << "\n" << hoja.toStdString();
    // The opening of a formula tag is searched without its end, so that both the plain form and
    // the one with attributes are caught.
    EXPECT_FALSE(hoja.contains(QStringLiteral("<f"))) << hoja.toStdString();
    // Las demás partes, tal cual; sin fórmulas en la hoja, la cadena de cálculo se va con su relación y su tipo.
    for (const auto& [nombre, contenido] : LibroBanco) {
        SCOPED_TRACE(nombre.toStdString());
        const QByteArray escrita = ParteLibroXlsx(copia, nombre);
        QByteArray esperada = contenido;
        // The calculation chain lists cells with formulas, and the copied sheet has none left. An
        // empty content is the expectation for a part that is gone from the copy; the two parts
        // that mention it are compared after removing just that mention.
        if (nombre == QLatin1String("xl/calcChain.xml")) esperada.clear();
        else if (nombre == QLatin1String("[Content_Types].xml"))
            esperada.replace("<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>", "");
        else if (nombre == QLatin1String("xl/_rels/workbook.xml.rels"))
            esperada.replace("<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" "
                             "Target=\"calcChain.xml\"/>",
                             "");
        // The sheet that received the results is left out because it has to differ; its contents
        // were checked above. The remaining parts must match byte for byte.
        if (nombre != QLatin1String("xl/worksheets/sheet2.xml")) {
            EXPECT_EQ(escrita, esperada);
        }
    }
    // The order of the sheets has to survive as well as their names, because the sheet in view is
    // given by position.
    EXPECT_EQ(HojasLibroXlsx(copia), (QStringList{"Portada", "Movimientos"}));
    // El libro del banco no cambió.
    EXPECT_EQ(ParteLibroXlsx(banco, QStringLiteral("xl/worksheets/sheet2.xml")), LibroBanco[7].second);
}

// La copia con textos de una hoja escrita con prefijo y con una fila vacía "<row/>": las celdas
// nuevas llevan el prefijo de la hoja y la fila se abre para ellas.
TEST(CruceExtracto, LaCopiaRespetaElPrefijoYLasFilasVacias) {
    QTemporaryDir dir;
    const QString libro = dir.filePath(QStringLiteral("prefijo.xlsx")), copia = dir.filePath(QStringLiteral("copia.xlsx"));
    {
        QuaZip z(libro);
        ASSERT_TRUE(z.open(QuaZip::mdCreate));
        // A minimal workbook: it has no content types, styles or shared texts, and no view that
        // says which sheet is active. The sheet is called hoja.xml, so it can be found just by
        // following the relationship rId1.
        ParteLibroBanco(z, "xl/workbook.xml",
                        "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><x:sheets>"
                        "<x:sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>");
        ParteLibroBanco(z, "xl/_rels/workbook.xml.rels",
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Target=\"worksheets/hoja.xml\"/></Relationships>");
        // There is no row 2, and row 3 is an empty element closed on itself: one must still be
        // read as an empty row, and the other has to be opened before a cell fits in it.
        ParteLibroBanco(z, "xl/worksheets/hoja.xml",
                        "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
                        "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>a &amp; b</x:t></x:is></x:c></x:row><x:row r=\"3\"/>"
                        "</x:sheetData></x:worksheet>");
        // The zip must be complete before it is copied, so it is closed inside this block.
        z.close();
    }
    // The positions are row and column from 0: {0, 2} is C1 and {2, 0} is A3.
    LibroXlsx::GuardarCopiaConTextos(libro, copia, {{{0, 2}, QStringLiteral("<1 & 2>")}, {{2, 0}, QStringLiteral("tres")}});
    // Column B was never written, yet the reader returns an empty text in its place, so the new
    // cell stays third. The escaped characters come back as they were given.
    EXPECT_EQ(LibroXlsx::LeerHojaActiva(copia), (HojaLeida{{"a & b", "", "<1 & 2>"}, {}, {"tres"}}));
    const QString hoja = QString::fromUtf8(ParteLibroXlsx(copia, QStringLiteral("xl/worksheets/hoja.xml")));
    // The new cell uses the prefix x like its neighbours; without it the element would fall
    // outside the sheet's namespace. The signs < and & are escaped, as they would otherwise break
    // the XML.
    EXPECT_TRUE(hoja.contains(QStringLiteral("<x:c r=\"C1\" t=\"inlineStr\"><x:is><x:t>&lt;1 &amp; 2&gt;</x:t></x:is></x:c></x:row>"))) << hoja.toStdString();
    // The self-closed row becomes an open one with its closing tag and keeps its number 3, which
    // is what places the text in A3.
    EXPECT_TRUE(hoja.contains(QStringLiteral("<x:row r=\"3\"><x:c r=\"A3\" t=\"inlineStr\"><x:is><x:t>tres</x:t></x:is></x:c></x:row>"))) << hoja.toStdString();
    // Un libro que no se puede escribir: el mensaje, sin copia a medias.
    EXPECT_THROW(LibroXlsx::GuardarCopiaConTextos(libro, dir.filePath(QStringLiteral("no/hay/carpeta.xlsx")), {}), std::runtime_error);
    // A source that can't be read raises ErrorXls, the same type as when reading a statement,
    // while a destination that can't be written is checked as a runtime_error.
    EXPECT_THROW(LibroXlsx::GuardarCopiaConTextos(dir.filePath(QStringLiteral("no-esta.xlsx")), copia, {}), ErrorXls);
}

} // namespace
