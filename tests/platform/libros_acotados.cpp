// Los lectores de libros de planilla frente a archivos que podrían agotar la memoria: una hoja con
// celdas lejanas se lee con solo las celdas que trae, y un libro que pasa de los límites se rechaza
// con un mensaje en castellano que nombra el archivo.
#include "LibroXlsxPrueba.h"
#include "PlanillaXlsPrueba.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXlsx.h"
#include <QElapsedTimer>
#include <QFile>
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

/// Un libro con la hoja `hoja` y una parte grande escrita de a poco (el archivo queda chico): `inicio`,
/// `veces` veces `trozo` y `fin`.
void LibroConParteRepetida(const QString& ruta, const QByteArray& hoja, const QString& parte, const QByteArray& inicio,
                           const QByteArray& trozo, qint64 veces, const QByteArray& fin) {
    QList<QPair<QString, QByteArray>> otras;
    if (parte != QStringLiteral("xl/worksheets/sheet1.xml")) otras.append({QStringLiteral("xl/worksheets/sheet1.xml"), hoja});
    EscribirLibroXlsxRepetido(ruta, otras, parte, {{inicio, 1}, {trozo, veces}, {fin, 1}});
}

TEST(LibrosAcotados, UnTextoDeMasDeLoQueCabeEnUnaCeldaSeRechazaSinArmarloEnMemoria) {
    // Un texto de 95 millones de caracteres en un libro de unos cien kilobytes: antes se armaba entero
    // (más de un gigabyte de memoria). Una celda tiene a lo sumo 32.767 caracteres, el valor o la
    // fórmula, y un texto compartido también.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("texto largo.xlsx"));
    const QByteArray a("a"), hojaCompartida("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>");
    const QByteArray celda("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>");
    const QByteArray finCelda("</t></is></c></row></sheetData></worksheet>");
    const QString hoja = QStringLiteral("xl/worksheets/sheet1.xml"), compartidos = QStringLiteral("xl/sharedStrings.xml");
    const struct {
        const char* nombre;
        QString parte;
        QByteArray inicio, trozo;
        qint64 veces;
        QByteArray fin;
        bool rechazo;
    } casos[] = {
        {"una celda de 95 millones de caracteres", hoja, celda, a, 95'000'000, finCelda, true},
        {"un texto compartido de 20 millones de caracteres", compartidos, "<sst><si><t>", a, 20'000'000, "</t></si></sst>", true},
        {"una celda de un carácter de más", hoja, celda, a, 32'768, finCelda, true},
        {"una celda con todo lo que cabe", hoja, celda, a, 32'767, finCelda, false},
        {"una celda escrita en partes", hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>",
         "<r><t>" + QByteArray(1000, 'b') + "</t></r>", 33, "</is></c></row></sheetData></worksheet>", true},
        {"una fórmula de un carácter de más", hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><f>", "1+", 16'384,
         "1</f><v>3</v></c></row></sheetData></worksheet>", true},
        {"un texto compartido en partes", compartidos, "<sst><si>", "<r><t>" + QByteArray(1000, 'c') + "</t></r>", 33, "</si></sst>", true},
        {"un texto compartido con todo lo que cabe", compartidos, "<sst><si><t>", a, 32'767, "</t></si></sst>", false},
        {"un espacio entre celdas de 20 millones de blancos", hoja, "<worksheet><sheetData>", " ", 20'000'000, "</sheetData></worksheet>", true},
        {"un atributo de 20 millones de caracteres", hoja, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"", "7", 20'000'000,
         "\"><v>1</v></c></row></sheetData></worksheet>", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(ruta);
        LibroConParteRepetida(ruta, hojaCompartida, c.parte, c.inicio, c.trozo, c.veces, c.fin);
        ASSERT_LT(QFileInfo(ruta).size(), 200'000);
        const long memoria = MemoriaMaximaMb();
        QElapsedTimer reloj;
        reloj.start();
        try {
            HojaLeida formulas;
            const HojaLeida h = LibroXlsx::LeerHojaActiva(ruta, &formulas);
            EXPECT_FALSE(c.rechazo);
            ASSERT_EQ(h.size(), 1);
            EXPECT_EQ(h.at(0).value(0).size(), LibroXlsx::CaracteresCelda);
        } catch (const ErrorXls& e) {
            EXPECT_TRUE(c.rechazo) << e.what();
            EXPECT_EQ(e.Mensaje(), QStringLiteral("El libro %1 es demasiado grande para leerlo: su parte %2 tiene un texto de más de 32767 caracteres, "
                                                  "más de lo que cabe en una celda. Ningún extracto ni lista de precios llega a tanto; revise "
                                                  "que sea el archivo correcto.")
                                       .arg(ruta, c.parte));
        }
        EXPECT_LT(reloj.elapsed(), 1000);
        EXPECT_LT(MemoriaMaximaMb() - memoria, 50);
    }
}

TEST(LibrosAcotados, MillonesDeTextosCompartidosSeRechazanSinLeerlos) {
    // Tres millones de textos compartidos: el libro dice cuántos trae (uniqueCount) y pasa del límite
    // de dos millones; antes se leían dos millones (segundos y cientos de megabytes) antes del rechazo.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("textos.xlsx"));
    const QByteArray hoja("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>");
    LibroConParteRepetida(ruta, hoja, QStringLiteral("xl/sharedStrings.xml"), "<sst count=\"3000000\" uniqueCount=\"3000000\">",
                          "<si><t>x</t></si>", 3'000'000, "</sst>");
    const long memoria = MemoriaMaximaMb();
    QElapsedTimer reloj;
    reloj.start();
    try {
        (void)LibroXlsx::LeerPrimeraHoja(ruta);
        ADD_FAILURE() << "se leyeron tres millones de textos compartidos";
    } catch (const ErrorXls& e) {
        EXPECT_EQ(e.Mensaje(), QStringLiteral("El libro %1 es demasiado grande para leerlo: tiene más de 2000000 textos compartidos. Ningún "
                                              "extracto ni lista de precios llega a tanto; revise que sea el archivo correcto.")
                                   .arg(ruta));
    }
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_LT(MemoriaMaximaMb() - memoria, 50);

    // Sin decir cuántos trae, se cuentan mientras se leen: la lectura se corta en el primero de más,
    // sin leer los demás (con un límite de cien mil, trescientos mil textos).
    LibroConParteRepetida(ruta, hoja, QStringLiteral("xl/sharedStrings.xml"), "<sst>", "<si><t>x</t></si>", 300'000, "</sst>");
    reloj.restart();
    LibroXlsx::Limites limites;
    limites.textosCompartidos = 100'000;
    try {
        (void)LibroXlsx::LeerPrimeraHoja(ruta, limites);
        ADD_FAILURE() << "se leyeron tres millones de textos compartidos";
    } catch (const ErrorXls& e) {
        EXPECT_TRUE(e.Mensaje().contains(QStringLiteral("tiene más de 100000 textos compartidos"))) << e.what();
    }
    EXPECT_LT(reloj.elapsed(), 1000);
}

TEST(LibrosAcotados, LaCopiaConTextosPasaLasDemasPartesComprimidasYRevisadas) {
    // Las partes ajenas a la hoja pasan a la copia tal como están comprimidas, revisadas de a tramos
    // mientras pasan: una sana llega igual (sus bytes, su largo, su CRC); una que dice descomprimirse en
    // 3 GB y trae unos pocos bytes ya no pasa (antes la copia la llevaba tal cual, tan dañada como en el
    // libro): la copia no se escribe.
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("banco_Conciliado.xlsx"));
    const QByteArray imagen(300'000, 'x');
    const auto escribir = [&](const QString& ruta, quint64 declarados) {
        QuaZip z(ruta);
        ASSERT_TRUE(z.open(QuaZip::mdCreate));
        QuaZipFile hoja(&z);
        ASSERT_TRUE(hoja.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/worksheets/sheet1.xml"))));
        hoja.write("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row></sheetData></worksheet>");
        hoja.close();
        QuaZipFile otra(&z);
        if (declarados == 0) {
            ASSERT_TRUE(otra.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/media/imagen.bin"))));
            otra.write(imagen);
        } else {
            QuaZipNewInfo info(QStringLiteral("xl/media/imagen.bin"));
            info.uncompressedSize = declarados;
            ASSERT_TRUE(otra.open(QIODevice::WriteOnly, info, nullptr, 0x1234u, 0, 0, true));
            otra.write("pocos bytes");
        }
        otra.close();
        z.close();
    };
    const QString sano = dir.filePath(QStringLiteral("banco.xlsx"));
    escribir(sano, 0);
    LibroXlsx::GuardarCopiaConTextos(sano, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
    EXPECT_EQ(LibroXlsx::LeerPrimeraHoja(copia), (HojaLeida{{"5", "", "", "", "VALOR ENCONTRADO"}}));
    EXPECT_EQ(ParteLibroXlsx(copia, QStringLiteral("xl/media/imagen.bin")), imagen);

    const QString inflado = dir.filePath(QStringLiteral("inflado.xlsx"));
    escribir(inflado, 3'000'000'000ULL);
    QFile::remove(copia);
    try {
        LibroXlsx::GuardarCopiaConTextos(inflado, copia, {{{0, 4}, QStringLiteral("VALOR ENCONTRADO")}});
        ADD_FAILURE() << "se copió la parte que dice medir 3 GB";
    } catch (const ErrorXls& e) {
        EXPECT_TRUE(e.Mensaje().startsWith(QStringLiteral("El libro %1 es demasiado grande para leerlo: su parte xl/media/imagen.bin pasa de 100000000 "
                                                          "bytes descomprimida")
                                               .arg(inflado)))
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(copia));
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
