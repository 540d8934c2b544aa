// Las ayudas del mensaje de correo: códigos de la AFIP, código QR e imágenes.
#include "EntornoPrueba.h"
#include "reports/clsCDOmail.h"
#include <QFile>
#include <QImage>

namespace {
// Gives these tests the temporary folder and the recorded dialogs of the base class. The AFIP code
// test needs neither and uses another suite name, because GoogleTest does not let TEST and TEST_F
// share one.
class CorreoAyudas : public PruebaBase {};
}

TEST(CorreoAyudasAfip, TipoDeComprobanteSegunTipoYLetra) {
    struct Caso { const char* tipo; const char* letra; const char* codigo; };
    // The type is compared with case, so "fc" gives 99 like any unknown type. For FC, the letters
    // "M" and "a" fall into the same code as "B", which is 6.
    const Caso casos[] = {
        {"FC", "A", "1"},   {"FC", "B", "6"},   {"FC", "C", "11"}, {"FC", "M", "6"},
        {"ND", "A", "2"},   {"ND", "B", "7"},   {"ND", "C", "12"},
        {"NC", "A", "3"},   {"NC", "B", "8"},   {"NC", "C", "13"},
        {"CR", "A", "201"}, {"CR", "B", "206"}, {"CR", "C", "211"},
        {"CD", "A", "202"}, {"CD", "B", "207"}, {"CD", "C", "212"},
        {"CC", "A", "203"}, {"CC", "B", "208"}, {"CC", "C", "213"},
        {"fc", "A", "99"},  {"FC", "a", "6"},   {"RE", "A", "99"}, {"", "", "99"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(clsCDOmail::GetTipoCompAfip(QString::fromLatin1(c.tipo), QString::fromLatin1(c.letra)),
                  QString::fromLatin1(c.codigo))
            << c.tipo << " " << c.letra;
}

// The first argument is both input and output: the image is drawn from the text received, and the
// caller's variable comes back encoded.
TEST_F(CorreoAyudas, QrSeDibujaDelTextoOriginalYCodificaElDelLlamador) {
    const QString texto = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=eyJ2ZXIiOjF9&x=1");
    QString dato = texto;
    const QString archivo = carpeta() + QStringLiteral("/qr.png");
    // A blank size is accepted and gives the 300 by 300 image checked below.
    EXPECT_EQ(clsCDOmail::GoogleQR(dato, archivo, QStringLiteral("   ")), 0);
    // "=" becomes %3D and "&" becomes %26, while ":", "/" and "?" stay as they were.
    EXPECT_EQ(dato, QStringLiteral("https://www.afip.gob.ar/fe/qr/?p%3DeyJ2ZXIiOjF9%26x%3D1"));
    const QImage qr(archivo);
    ASSERT_FALSE(qr.isNull());
    EXPECT_EQ(qr.size(), QSize(300, 300));

    // El dibujo es el del texto original, no el del texto codificado.
    QString otraVez = texto;
    const QString igual = carpeta() + QStringLiteral("/igual.png");
    ASSERT_EQ(clsCDOmail::GoogleQR(otraVez, igual, QStringLiteral("300x300")), 0);
    // Both images are brought to one pixel format, so the comparison depends on the drawing and
    // not on how the PNG was stored.
    EXPECT_EQ(QImage(igual).convertToFormat(QImage::Format_RGB32), qr.convertToFormat(QImage::Format_RGB32));
    QString codificado = dato;
    const QString distinto = carpeta() + QStringLiteral("/distinto.png");
    ASSERT_EQ(clsCDOmail::GoogleQR(codificado, distinto, QString()), 0);
    EXPECT_NE(QImage(distinto).convertToFormat(QImage::Format_RGB32), qr.convertToFormat(QImage::Format_RGB32));

    QString chico = QStringLiteral("1");
    const QString otro = carpeta() + QStringLiteral("/chico.png");
    ASSERT_EQ(clsCDOmail::GoogleQR(chico, otro, QStringLiteral("120x80")), 0);
    // Unequal sides prove that the size is read as width by height.
    EXPECT_EQ(QImage(otro).size(), QSize(120, 80));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_F(CorreoAyudas, QrQueNoSePuedeGrabarAvisaYDevuelveElError) {
    QString dato = QStringLiteral("texto");
    // The folder does not exist, so the image cannot be saved.
    const QString archivo = carpeta() + QStringLiteral("/no/existe/qr.png");
    const int32_t r = clsCDOmail::GoogleQR(dato, archivo, QStringLiteral("300x300"));
    EXPECT_NE(r, 0);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    // The returned number is also in the message, so what the user sees and what the caller gets
    // must agree.
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.startsWith(
        QStringLiteral("No pudo Descargar QR. Valor devuelto ") + QString::number(r)));
    EXPECT_FALSE(QFile::exists(archivo));

    dialogos().Limpiar();
    // Here the path can be written and the failure comes from a size that is not two numbers.
    EXPECT_NE(clsCDOmail::GoogleQR(dato, carpeta() + QStringLiteral("/qr.png"), QStringLiteral("grande")), 0);
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);
}

TEST_F(CorreoAyudas, CargarImagenDevuelveNadaSiNoSePuedeLeer) {
    const QString png = carpeta() + QStringLiteral("/imagen.png");
    // Unequal sides would reveal width and height swapped on loading.
    QImage i(10, 7, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(png));
    EXPECT_EQ(clsCDOmail::LoadPictureGDI(png).size(), QSize(10, 7));
    EXPECT_TRUE(clsCDOmail::LoadPictureGDI(carpeta() + QStringLiteral("/no.png")).isNull());
    const QString roto = carpeta() + QStringLiteral("/roto.jpg");
    QFile f(roto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una imagen");
    // Closing writes the buffered bytes, so the loader finds the real content and not an empty
    // file.
    f.close();
    EXPECT_TRUE(clsCDOmail::LoadPictureGDI(roto).isNull());
}
