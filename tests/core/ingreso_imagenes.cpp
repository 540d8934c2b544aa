// Las imágenes de la ventana de ingreso: salen de sus propiedades guardadas y las que entran
// deslizándose terminan en su lugar.
#include "SeguridadPrueba.h"
#include "core/principal/frmSplash.h"
#include "platform/PropiedadesVentana.h"
#include "platform/ucImage.h"
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ImagenesIngreso : public SeguridadPrueba {
protected:
    static std::array<ucImage*, 6> Imagenes(frmSplash& f) {
        return {f.ucImage1, f.ucImage2, f.ucImage3, f.ucImage4, f.ucImage5, f.ucImage6};
    }
};

/// Posiciones de partida y de llegada de cada imagen, en twips (las 2 y 6 no se mueven).
struct Recorrido {
    QPoint desde, hasta;
};
const Recorrido RecorridosIngreso[6] = {
    {{-3800, 270}, {200, 270}}, {{540, 1800}, {540, 1800}}, {{240, -200}, {240, 3700}},
    {{7500, 210}, {3600, 210}}, {{9500, -5400}, {5600, -1500}}, {{0, 0}, {0, 0}},
};

TEST_P(ImagenesIngreso, LasImagenesSalenDeSusPropiedadesGuardadas) {
    frmSplash f;
    const auto guardadas = PropiedadesVentana::Leer(frmSplash::ArchivoPropiedades);
    ASSERT_EQ(guardadas.size(), 6);
    for (ucImage* c : Imagenes(f)) {
        ASSERT_TRUE(guardadas.contains(c->objectName())) << c->objectName().toStdString();
        EXPECT_EQ(c->WriteProperties(), guardadas.value(c->objectName())) << c->objectName().toStdString();
        EXPECT_GT(c->PictureWidth(), 0);
        EXPECT_EQ(c->size(), QSize(c->PictureWidth(), c->PictureHeight()));   // tamaño de su imagen
    }
}

TEST_P(ImagenesIngreso, EntranDeslizandoseHastaSuLugar) {
    frmSplash f;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(f.PosicionImagen(n), RecorridosIngreso[n - 1].desde) << "ucImage" << n;
    int pasos = 0;
    while (f.Timer1_Timer()) ASSERT_LT(++pasos, 100);
    EXPECT_EQ(pasos, 40);   // 100 twips por paso: la que más recorre, 4000 twips
    auto imagenes = Imagenes(f);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(f.PosicionImagen(n), RecorridosIngreso[n - 1].hasta) << "ucImage" << n;
        EXPECT_EQ(imagenes[size_t(n - 1)]->pos(), RecorridosIngreso[n - 1].hasta / 15) << "ucImage" << n;
    }
    // Command1 las vuelve a su partida y entran otra vez.
    f.Command1->click();
    EXPECT_EQ(f.PosicionImagen(5), RecorridosIngreso[4].desde);
    EXPECT_TRUE(f.Timer1->isActive());
}

TEST_P(ImagenesIngreso, LaVentanaMuestraCadaImagenEnSuLugarFinal) {
    frmSplash f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY_WITH_TIMEOUT(!f.Timer1->isActive(), 10000);
    for (ucImage* c : Imagenes(f)) {
        const std::string nombre = c->objectName().toStdString();
        // Lo que la imagen agrega a la ventana: la diferencia con la ventana sin ella.
        const QImage con = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        c->hide();
        const QImage sin = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        c->show();
        const QImage dibujo = c->Dibujado();
        int propios = 0, ajenos = 0, iguales = 0, opacos = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const QPoint local = QPoint(x, y) - c->pos();
                const bool suyo = dibujo.rect().contains(local) && qAlpha(dibujo.pixel(local)) != 0;
                if (con.pixel(x, y) != sin.pixel(x, y)) (suyo ? propios : ajenos)++;
                // Donde la imagen es opaca y nada la tapa, la ventana muestra su píxel.
                if (suyo && qAlpha(dibujo.pixel(local)) == 255 && f.childAt(x, y) == c) {
                    ++opacos;
                    const QRgb esperado = dibujo.pixel(local);
                    const QRgb visto = con.pixel(x, y);
                    if (std::abs(qRed(esperado) - qRed(visto)) <= 2 && std::abs(qGreen(esperado) - qGreen(visto)) <= 2 &&
                        std::abs(qBlue(esperado) - qBlue(visto)) <= 2)
                        ++iguales;
                }
            }
        EXPECT_EQ(ajenos, 0) << nombre << ": la ventana cambió fuera de la imagen";
        EXPECT_GT(propios, 100) << nombre;
        EXPECT_EQ(iguales, opacos) << nombre;
    }
}

ERP_INSTANCIAR_MOTORES(ImagenesIngreso);

} // namespace
