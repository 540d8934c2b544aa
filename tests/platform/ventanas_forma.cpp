// Ventanas con forma: la región de los píxeles que no son del color clave y el recorte de la
// ventana.
#include "platform/RegionFromBitmap.h"
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>

namespace {

/// Imagen de filas de texto: "." es el color clave (blanco), cualquier otro carácter, negro.
QImage DibujoFilas(const std::vector<const char*>& filas) {
    const int w = int(strlen(filas[0])), h = int(filas.size());
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, filas[size_t(y)][x] == '.' ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return img;
}

/// La región tiene exactamente los píxeles marcados de las filas.
void EsperarRegion(const QRegion& r, const std::vector<const char*>& filas) {
    for (size_t y = 0; y < filas.size(); ++y)
        for (int x = 0; filas[y][x]; ++x)
            EXPECT_EQ(r.contains(QPoint(x, int(y))), filas[y][x] != '.') << "píxel " << x << "," << y;
}

void PintarFondo(QWidget& w, QColor c) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, c);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

} // namespace

TEST(VentanaForma, AnchoDelMapaDeTrabajo) {
    const int casos[][2] = {{100, 104}, {101, 104}, {103, 104}, {104, 108}, {1, 4}, {0, 4}};
    for (const auto& c : casos) EXPECT_EQ(RegionFromBitmap::AnchoTrabajo(c[0]), c[1]) << c[0];
}

TEST(VentanaForma, RegionDeLosTramosDeCadaFila) {
    const std::vector<const char*> solo = {".....", ".....", "....."};
    EXPECT_TRUE(RegionFromBitmap::RegionDesdeImagen(DibujoFilas(solo), Qt::white).isEmpty());

    const std::vector<const char*> filas = {"..##.#.", ".......", "#######", "#.....#"};
    const QRegion r = RegionFromBitmap::RegionDesdeImagen(DibujoFilas(filas), Qt::white);
    EsperarRegion(r, filas);
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 7, 4));
    // Con el otro color como clave, la región es el resto.
    EsperarRegion(RegionFromBitmap::RegionDesdeImagen(DibujoFilas(filas), Qt::black),
                  {"##..#.#", "#######", ".......", ".#####."});
}

TEST(VentanaForma, ColoresOleYDelSistema) {
    QWidget w;
    PintarFondo(w, QColor(10, 20, 30));
    EXPECT_EQ(RegionFromBitmap::TraducirColor(&w, 0x0000FF), QColor(255, 0, 0));   // 0x00BBGGRR
    EXPECT_EQ(RegionFromBitmap::TraducirColor(&w, 0xFF8000), QColor(0, 128, 255));
    // El fondo de las ventanas como color del sistema, positivo o negativo.
    EXPECT_EQ(RegionFromBitmap::TraducirColor(&w, 0x8000000FLL), QColor(10, 20, 30));
    EXPECT_EQ(RegionFromBitmap::TraducirColor(&w, qint64(qint32(0x8000000F))), QColor(10, 20, 30));
    EXPECT_EQ(RegionFromBitmap::TraducirColor(&w, qint64(qint32(0x80000005))), w.palette().color(QPalette::Base));
}

TEST(VentanaForma, LaVentanaQuedaConLaFormaDeLoQueMuestra) {
    QWidget ventana;
    ventana.resize(40, 20);
    PintarFondo(ventana, Qt::white);
    auto* figura = new QWidget(&ventana);
    figura->setGeometry(10, 5, 20, 6);
    PintarFondo(*figura, Qt::darkBlue);
    RegionFromBitmap::TransparentarFormulario(&ventana, 0xFFFFFF);
    EXPECT_EQ(ventana.mask().boundingRect(), QRect(10, 5, 20, 6));
    EXPECT_TRUE(ventana.mask().contains(QPoint(10, 5)));
    EXPECT_FALSE(ventana.mask().contains(QPoint(9, 5)));

    // Con el color de fondo de las ventanas (un color del sistema).
    PintarFondo(ventana, QColor(200, 180, 160));
    ventana.clearMask();
    RegionFromBitmap::TransparentarFormulario(&ventana, qint64(qint32(0x8000000F)));
    EXPECT_EQ(ventana.mask().boundingRect(), QRect(10, 5, 20, 6));

    // Una ventana que solo muestra el color clave no muestra nada (la máscara no es "sin máscara").
    figura->hide();
    ventana.clearMask();
    RegionFromBitmap::TransparentarFormulario(&ventana, qint64(qint32(0x8000000F)));
    EXPECT_FALSE(ventana.mask().isEmpty());
    EXPECT_TRUE(ventana.mask().intersected(ventana.rect()).isEmpty());
}

TEST(VentanaForma, FuncionesDeBibliotecas) {
    EXPECT_TRUE(RegionFromBitmap::ExisteFuncionDll("curl_easy_init", "curl"));
    EXPECT_FALSE(RegionFromBitmap::ExisteFuncionDll("no_existe_esta_funcion", "curl"));
    EXPECT_FALSE(RegionFromBitmap::ExisteFuncionDll("curl_easy_init", "biblioteca_que_no_existe"));
}
