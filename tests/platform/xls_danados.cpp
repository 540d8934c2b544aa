// El lector de libros .xls frente a un archivo cortado o dañado: FreeXL confía en la cabecera y en las
// tablas del contenedor compuesto (cuántos sectores tiene la tabla de sectores, dónde sigue cada
// cadena, cuánto mide cada secuencia) y con un archivo que no las tiene enteras lee fuera de lo que
// tiene y el programa se cae. El lector revisa el contenedor y los registros del libro antes y rechaza
// el archivo con un mensaje que lo nombra (y una hoja que dice tener más filas o columnas de las que
// tiene un .xls). Un libro entero se sigue leyendo.
#include "PlanillaXlsPrueba.h"
#include "platform/LibroXls.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <functional>

namespace {

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void Poner32(QByteArray& b, qsizetype lugar, quint32 v) { qToLittleEndian(v, b.data() + lugar); }

} // namespace

TEST(XlsDanados, UnContenedorCortadoODanadoSeRechazaSinLeerFueraDelArchivo) {
    QTemporaryDir dir;
    const QString entero = dir.filePath(QStringLiteral("cheques.xls"));
    EscribirXlsPrueba(entero, {{QStringLiteral("Banco"), QStringLiteral("Numero")}, {11, QStringLiteral("12345678")}, {7, 1500.5}});
    const QByteArray original = Leer(entero);
    ASSERT_GT(original.size(), 2048);
    // El contenedor de la prueba: cabecera, la tabla de sectores en el sector 0, el directorio en el
    // 1 y la secuencia del libro desde el 2.
    struct Caso {
        const char* que;
        std::function<QByteArray(QByteArray)> danar;
    };
    const Caso casos[] = {
        {"cortado a la mitad de la secuencia del libro", [](QByteArray b) { return b.left(2686); }},
        {"una cabecera que cuenta millones de sectores de la tabla",
         [](QByteArray b) {
             for (qsizetype p = 44; p < 512; p += 4) Poner32(b, p, 0xFFFFFFFF);
             return b;
         }},
        {"solo la cabecera", [](QByteArray b) { return b.left(512); }},
        {"la tabla de sectores fuera del archivo", [](QByteArray b) { Poner32(b, 76, 5000); return b; }},
        {"el directorio fuera del archivo", [](QByteArray b) { Poner32(b, 48, 5000); return b; }},
        {"la cadena del libro que vuelve sobre sí misma", [](QByteArray b) { Poner32(b, 512 + 4 * 3, 2); return b; }},
        {"la secuencia del libro más larga que su cadena", [](QByteArray b) { Poner32(b, 1024 + 128 + 120, 1'000'000); return b; }},
        {"el nombre de la hoja más largo que su registro",
         [](QByteArray b) {
             const qsizetype hoja = b.indexOf(QByteArray::fromHex("85000d00"));
             if (hoja > 0) b[hoja + 4 + 6] = char(0xFF);
             return b;
         }},
        {"el nombre de la hoja más largo que su registro, y ceros de más en el nombre del libro",
         [](QByteArray b) {
             const qsizetype hoja = b.indexOf(QByteArray::fromHex("85000d00"));
             if (hoja > 0) b[hoja + 4 + 6] = char(0xFF);
             b[1024 + 128 + 64] = 36;
             return b;
         }},
        {"un nombre de entrada del directorio más largo que su lugar",
         [](QByteArray b) {
             b[1024 + 128 + 64] = char(0xFF);
             b[1024 + 128 + 65] = char(0xFF);
             return b;
         }},
    };
    for (const Caso& c : casos) {
        const QString ruta = dir.filePath(QStringLiteral("danado.xls"));
        Escribir(ruta, c.danar(original));
        try {
            (void)LibroXls::LeerHoja(ruta);
            ADD_FAILURE() << "se leyó un libro con " << c.que;
        } catch (const ErrorXls& e) {
            EXPECT_TRUE(e.Mensaje().startsWith(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer").arg(ruta)))
                << c.que << ": " << e.what();
        }
    }
    EXPECT_EQ(LibroXls::LeerHoja(entero).value(2), (QVariantList{qint64(7), 1500.5}));
}

TEST(XlsDanados, LosLibrosQueEncontroElFuzzingSeRechazanNombrandoElArchivo) {
    // Cada uno hacía que FreeXL leyera fuera de lo que tiene (o pidiera gigabytes): cortados, con la
    // tabla de sectores sin fin, un nombre de entrada largo, un texto de celda más largo que su
    // registro, una hoja de millones de filas, la dimensión de la hoja al revés.
    const QDir hallazgos(QStringLiteral(ERP_FUENTES "/tests/fuzz/hallazgos/libro_xls"));
    const QStringList libros = hallazgos.entryList(QDir::Files);
    ASSERT_GE(libros.size(), 7);
    for (const QString& n : libros) {
        const QString ruta = hallazgos.filePath(n);
        try {
            (void)LibroXls::LeerHoja(ruta);
            ADD_FAILURE() << "se leyó " << n.toStdString();
        } catch (const ErrorXls& e) {
            EXPECT_TRUE(e.Mensaje().contains(ruta)) << e.what();
        }
    }
}
