// Los lectores de libros de planilla frente a archivos que podrían agotar la memoria: una hoja con
// celdas lejanas se lee con solo las celdas que trae, y un libro que pasa de los límites se rechaza
// con un mensaje en castellano que nombra el archivo.
#include "LibroXlsxPrueba.h"
#include "PlanillaXlsPrueba.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXlsx.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <sys/resource.h>

namespace {

/// Lo más de memoria que usó el proceso hasta ahora, en megabytes.
long MemoriaMaximaMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

TEST(LibrosAcotados, UnaCeldaEnLaUltimaColumnaDeCadaFilaNoOcupaLaFilaEntera) {
    // 20.000 filas con una celda en XFD (la última columna) y la primera fila con A1 también: antes
    // cada fila se llenaba hasta XFD (más de 6 GB).
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("extracto.xlsx"));
    {
        GrillaPlanilla libro;
        const int h = libro.AgregarHoja(QStringLiteral("Hoja1"));
        libro.Escribir(h, 0, 0, QStringLiteral("Fecha"));
        for (int f = 0; f < 20000; ++f) libro.EscribirNumero(h, f, 16383, QString::number(f));
        libro.Guardar(ruta);
    }
    QElapsedTimer reloj;
    reloj.start();
    const HojaLeida hoja = LibroXlsx::LeerPrimeraHoja(ruta);
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_LT(MemoriaMaximaMb(), 600);
    ASSERT_EQ(hoja.size(), 20000);
    EXPECT_EQ(hoja.at(0), (FilaLeida::DeCeldas({{0, QStringLiteral("Fecha")}, {16383, QStringLiteral("0")}})));
    EXPECT_EQ(hoja.at(19999).Celdas().size(), 1u);
    EXPECT_EQ(hoja.at(19999).size(), 16384);
    EXPECT_EQ(hoja.at(19999).value(16383), QStringLiteral("19999"));
    EXPECT_EQ(hoja.at(19999).value(16382), QString());
    EXPECT_EQ(hoja.at(19999).value(20000), QString());
}

/// Un libro de una hoja con el XML de la hoja y, si hay, el de los textos compartidos.
void LibroChico(const QString& ruta, const QByteArray& hoja, const QByteArray& compartidos = {}) {
    QuaZip z(ruta);
    ASSERT_TRUE(z.open(QuaZip::mdCreate));
    const auto parte = [&](const char* nombre, const QByteArray& datos) {
        QuaZipFile f(&z);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(nombre))));
        f.write(datos);
        f.close();
    };
    parte("xl/worksheets/sheet1.xml", hoja);
    if (!compartidos.isEmpty()) parte("xl/sharedStrings.xml", compartidos);
    z.close();
}

TEST(LibrosAcotados, UnLibroQuePasaDeLosLimitesSeRechazaNombrandoElArchivo) {
    QTemporaryDir dir;
    // Doce celdas (las vacías no cuentan), tres textos compartidos y unos 400 bytes de hoja.
    QByteArray hoja("<worksheet><sheetData>");
    for (int f = 1; f <= 4; ++f)
        hoja += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>%2</v></c><c r=\"B%1\"><v>%1</v></c><c r=\"C%1\"/><c r=\"Z%1\"><v>7</v></c></row>")
                    .arg(f)
                    .arg(f % 3)
                    .toUtf8();
    hoja += "</sheetData></worksheet>";
    const QByteArray compartidos("<sst><si><t>cero</t></si><si><t>uno</t></si><si><r><t>d</t></r><r><t>os</t></r></si></sst>");
    const QString ruta = dir.filePath(QStringLiteral("lista de precios.xlsx"));
    LibroChico(ruta, hoja, compartidos);
    const HojaLeida leida = LibroXlsx::LeerPrimeraHoja(ruta);
    ASSERT_EQ(leida.size(), 4);
    EXPECT_EQ(leida.at(1), (FilaLeida::DeCeldas({{0, QStringLiteral("dos")}, {1, QStringLiteral("2")}, {25, QStringLiteral("7")}})));

    const struct {
        const char* nombre;
        LibroXlsx::Limites limites;
        const char* motivo;   // nullptr: se lee
    } casos[] = {
        {"justo en los límites", {qint64(hoja.size()), 12, 3}, nullptr},
        {"una celda de más", {1000000, 11, 3}, "su hoja tiene más de 11 celdas con datos"},
        {"un texto compartido de más", {1000000, 12, 2}, "tiene más de 2 textos compartidos"},
        {"la hoja pasa de los bytes", {qint64(hoja.size()) - 1, 12, 3}, "su parte xl/worksheets/sheet1.xml pasa de"},
        {"los textos compartidos pasan de los bytes", {qint64(compartidos.size()) - 1, 12, 3}, "su parte xl/sharedStrings.xml pasa de"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            const HojaLeida h = LibroXlsx::LeerPrimeraHoja(ruta, c.limites);
            EXPECT_EQ(c.motivo, nullptr);
            EXPECT_EQ(h, leida);
        } catch (const ErrorXls& e) {
            ASSERT_NE(c.motivo, nullptr) << e.what();
            EXPECT_TRUE(e.Mensaje().startsWith(QStringLiteral("El libro %1 es demasiado grande para leerlo: ").arg(ruta))) << e.what();
            EXPECT_TRUE(e.Mensaje().contains(QString::fromUtf8(c.motivo))) << e.what();
        }
    }

    // Con los límites de siempre: una hoja que dice descomprimirse en 150 millones de bytes se
    // rechaza sin descomprimirla.
    const QString inflado = dir.filePath(QStringLiteral("inflado.xlsx"));
    EscribirLibroXlsxInflado(inflado, 150'000'000);
    ASSERT_LT(QFileInfo(inflado).size(), 1000);
    try {
        (void)LibroXlsx::LeerHojaActiva(inflado);
        ADD_FAILURE() << "se leyó el libro inflado";
    } catch (const ErrorXls& e) {
        EXPECT_EQ(e.Mensaje(), QStringLiteral("El libro %1 es demasiado grande para leerlo: su parte xl/worksheets/sheet1.xml pasa de 100000000 bytes "
                                              "descomprimida. Ningún extracto ni lista de precios llega a tanto; revise que sea el archivo correcto.")
                                   .arg(inflado));
    }
}

TEST(LibrosAcotados, LaCopiaConTextosNoDescomprimeLasDemasPartes) {
    // Una parte ajena a la hoja que dice descomprimirse en 3 GB pasa a la copia tal cual está.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("banco.xlsx")), copia = dir.filePath(QStringLiteral("banco_Conciliado.xlsx"));
    {
        QuaZip z(ruta);
        ASSERT_TRUE(z.open(QuaZip::mdCreate));
        QuaZipFile hoja(&z);
        ASSERT_TRUE(hoja.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/worksheets/sheet1.xml"))));
        hoja.write("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row></sheetData></worksheet>");
        hoja.close();
        QuaZipFile otra(&z);
        QuaZipNewInfo info(QStringLiteral("xl/media/imagen.bin"));
        info.uncompressedSize = 3'000'000'000UL;
        ASSERT_TRUE(otra.open(QIODevice::WriteOnly, info, nullptr, 0x1234u, 0, 0, true));
        otra.write("pocos bytes");
        otra.close();
        z.close();
    }
    LibroXlsx::GuardarCopiaConTextos(ruta, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(copia), (HojaLeida{{"5", "", "", "", "VALOR ENCONTRADO"}}));
    QuaZip z(copia);
    ASSERT_TRUE(z.open(QuaZip::mdUnzip));
    ASSERT_TRUE(z.setCurrentFile(QStringLiteral("xl/media/imagen.bin")));
    QuaZipFileInfo64 info;
    ASSERT_TRUE(z.getCurrentFileInfo(&info));
    EXPECT_EQ(info.uncompressedSize, 3'000'000'000ULL);
    EXPECT_EQ(info.crc, 0x1234u);
}

TEST(LibrosAcotados, UnXlsDeExtensionDemasiadoGrandeSeRechaza) {
    QTemporaryDir dir;
    // Una celda en la última columna (IV) de la fila 20.000: 20.000 × 256 celdas de extensión.
    QList<QVariantList> filas{{QStringLiteral("Banco"), QVariant(), 12}};
    for (int f = 1; f < 19999; ++f) filas << QVariantList();
    QVariantList ultima;
    for (int c = 0; c < 255; ++c) ultima << QVariant();
    ultima << QStringLiteral("lejos");
    filas << ultima;
    const QString grande = dir.filePath(QStringLiteral("grande.xls")), chica = dir.filePath(QStringLiteral("chica.xls"));
    EscribirXlsPrueba(grande, filas);
    try {
        (void)LibroXls::LeerHoja(grande);
        ADD_FAILURE() << "se leyó la planilla de 20.000 × 256 celdas";
    } catch (const ErrorXls& e) {
        EXPECT_TRUE(e.Mensaje().startsWith(QStringLiteral("La planilla %1 es demasiado grande para leerla: su hoja 1 ocupa 20000 filas por 256 columnas")
                                               .arg(grande)))
            << e.what();
    }
    // Una chica se lee, cada fila hasta su última celda con valor.
    EscribirXlsPrueba(chica, {{QStringLiteral("Banco"), QVariant(), 12}, {QVariant(), 5}});
    EXPECT_EQ(LibroXls::LeerHoja(chica), (QList<QVariantList>{{QStringLiteral("Banco"), QVariant(), qint64(12)}, {QVariant(), qint64(5)}}));
}

} // namespace
