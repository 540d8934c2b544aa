// El lector de los archivos de texto que se importan (LectorRenglones): de a un renglón, de un archivo
// de cualquier tamaño con la memoria acotada; uno más grande de lo que el programa toma, o con un
// renglón que no es de un archivo de texto, se rechaza con su tamaño en palabras.
#include "ProcesoAcotado.h"
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// El mensaje del ErrorErp que lanza `f`, o "sin error".
template <class F>
QString Mensaje(F f) {
    try {
        f();
    } catch (const ErrorErp& e) {
        return e.Description;
    }
    return QStringLiteral("sin error");
}

TEST(LectorRenglones, UnArchivoMasGrandeOUnRenglonSinFinSeRechazanConSuTamano) {
    QTemporaryDir dir;
    // Disperso: no ocupa el disco.
    const QString grande = dir.filePath(QStringLiteral("padron.txt"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
    }
    LectorRenglones l;
    EXPECT_EQ(Mensaje([&] { l.Abrir(grande); }), QStringLiteral("El archivo padron.txt ocupa 300 MB, y el programa lee archivos de hasta 128 MB"));
    // Lo que toma cada importación es suyo.
    EXPECT_EQ(Mensaje([&] { l.Abrir(grande, 400LL * 1024 * 1024); }), QStringLiteral("sin error"));

    // Dos megabytes sin un salto de línea (una planilla o una imagen elegida por error).
    const QString binario = dir.filePath(QStringLiteral("foto.txt"));
    {
        QFile f(binario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CUIT\tNOMBRE\r\n" + QByteArray(2 * 1024 * 1024, 'x'));
    }
    ASSERT_TRUE(l.Abrir(binario));
    QByteArray r;
    EXPECT_TRUE(l.Siguiente(r));
    EXPECT_EQ(r, "CUIT\tNOMBRE");
    EXPECT_EQ(Mensaje([&] { l.Siguiente(r); }),
              QStringLiteral("El renglón 2 del archivo foto.txt ocupa más de 1 MB, y un renglón de un archivo que se importa ocupa a lo sumo eso: no "
                             "es un archivo de texto de los que lee el programa"));
    EXPECT_FALSE(l.Abrir(dir.filePath(QStringLiteral("no-esta.txt"))));

    const struct {
        qint64 bytes;
        const char* palabras;
    } tamanos[] = {{0, "0 bytes"}, {1023, "1023 bytes"}, {1024, "1 kB"}, {1536, "1,5 kB"}, {10 * 1024 + 1, "11 kB"},
                   {300LL << 20, "300 MB"}, {(5LL << 30) / 2, "2,5 GB"}};
    for (const auto& t : tamanos) EXPECT_EQ(LectorRenglones::Tamano(t.bytes), QString::fromUtf8(t.palabras)) << t.bytes;
}

TEST(LectorRenglones, UnArchivoDeMillonesDeRenglonesSeLeeConLaMemoriaAcotada) {
    // Antes cada importación leía el archivo entero en un texto y lo partía en una lista de renglones:
    // ocho megabytes de renglones vacíos tomaban más de 200 MB.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vacios.txt"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\r\n").repeated(4 * 1024 * 1024) + "FIN");
    }
    EXPECT_EQ(EnProcesoAcotado(
                  [&] {
                      LectorRenglones l;
                      if (!l.Abrir(ruta)) return std::string("no se abrió");
                      QByteArray r;
                      qint64 vacios = 0;
                      while (l.Siguiente(r) && r.isEmpty()) ++vacios;
                      return std::to_string(vacios) + " vacíos, después " + r.toStdString() + " en el renglón " + std::to_string(l.Numero());
                  },
                  48),
              "4194304 vacíos, después FIN en el renglón 4194305");
}

TEST(LectorRenglones, LosFinesDeLineaDeCadaArchivo) {
    // Sin `crSolo` un renglón termina en LF (el CR de antes se saca); con él, en CR LF, LF o CR solo.
    // El último fin no abre un renglón.
    const QByteArray bytes = "a\r\nb\rc\n\nd\r\r\n";
    const auto renglones = [&](bool crSolo) {
        LectorRenglones l(bytes, QStringLiteral("x.txt"), crSolo);
        QStringList r;
        QByteArray b;
        while (l.Siguiente(b)) r << QString::fromLatin1(b);
        return r;
    };
    EXPECT_EQ(renglones(false), QStringList({"a", "b\rc", "", "d\r"}));
    EXPECT_EQ(renglones(true), QStringList({"a", "b", "c", "", "d", ""}));
}

} // namespace
