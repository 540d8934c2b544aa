// El control de imagen: colocación, efectos, espejos, región de la forma, mouse, cargas,
// guardado, propiedades guardadas y descargas.
#include "EntornoPrueba.h"
#include "ServidorWebPrueba.h"
#include "platform/PropiedadesVentana.h"
#include "platform/ucImage.h"
#include "reports/ServiciosImagen.h"
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

QByteArray Png(const QImage& img) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

/// Imagen de un solo color.
QByteArray Lisa(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return Png(img);
}

/// Imagen cuyo píxel dice dónde está: rojo = x % 256, verde = x / 256, azul = y % 256.
QByteArray Coordenadas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, x / 256, y % 256));
    return Png(img);
}

/// Mitad izquierda opaca (verde), mitad derecha transparente.
QByteArray MitadOpaca(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) img.setPixel(x, y, qRgb(0, 160, 0));
    return Png(img);
}

/// Lo que pinta el control (su propio dibujo, sin fondo).
QImage Pintado(ucImage& c) {
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    c.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

/// El primer píxel (de arriba a abajo, de izquierda a derecha) con algo dibujado, y el último.
QRect ZonaDibujada(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) r |= QRect(x, y, 1, 1);
    return r;
}

bool Cerca(int a, int b, int tolerancia = 1) { return std::abs(a - b) <= tolerancia; }

/// Un control estirado en su lugar de la ventana, con la imagen dada.
ucImage* EnVentana(QWidget& ventana, const QRect& lugar, const QByteArray& imagen) {
    auto* c = new ucImage(&ventana);
    c->setGeometry(lugar);
    c->SetScaleMode(ucImage::Estirar);
    EXPECT_TRUE(c->LoadImageFromStream(imagen));
    return c;
}

class ControlImagen : public PruebaBase {
protected:
    void TearDown() override {
        ucImage::SetDescargador(&ServiciosImagen::Descargar);
        PruebaBase::TearDown();
    }
    QString Archivo(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta() + QLatin1Char('/') + nombre;
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return ruta;
    }
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};


TEST(ImagenColocacion, CincoModos) {
    struct Caso { int modo; QSize control, imagen; QRect esperado; };
    const Caso casos[] = {
        {0, {400, 400}, {100, 50}, {0, 0, 100, 50}},
        {1, {400, 300}, {100, 50}, {0, 0, 400, 300}},
        {2, {400, 400}, {100, 50}, {150, 175, 100, 50}},     // entra: tamaño propio, centrada
        {2, {400, 400}, {800, 400}, {0, 100, 400, 200}},     // no entra: se achica sin deformar
        {3, {400, 400}, {100, 50}, {0, 100, 400, 200}},      // se agranda hasta entrar
        {4, {400, 400}, {800, 400}, {-200, 0, 800, 400}},    // cubre el control
        {4, {400, 400}, {100, 50}, {-200, 0, 800, 400}},
        {2, {101, 100}, {50, 50}, {26, 25, 50, 50}},         // 25.5 va al par: 26
        {2, {103, 100}, {50, 50}, {26, 25, 50, 50}},         // 26.5 va al par: 26
        {2, {400, 400}, {0, 0}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ucImage::Colocacion(c.modo, c.control, c.imagen), c.esperado)
            << "modo " << c.modo << " imagen " << c.imagen.width() << "x" << c.imagen.height();
}

TEST_F(ControlImagen, LoQuePintaQuedaDondeDiceElModo) {
    ucImage c;
    c.resize(400, 400);
    c.SetScaleMode(ucImage::AchicarSiNoEntra);
    ASSERT_TRUE(c.LoadImageFromStream(Lisa(100, 50, Qt::red)));
    EXPECT_EQ(ZonaDibujada(Pintado(c)), QRect(150, 175, 100, 50));

    ASSERT_TRUE(c.LoadImageFromStream(Lisa(800, 400, Qt::red)));
    EXPECT_EQ(ZonaDibujada(Pintado(c)), QRect(0, 100, 400, 200));

    // Cubrir: la imagen de 800x400 se corta 200 píxeles a cada lado.
    ASSERT_TRUE(c.LoadImageFromStream(Coordenadas(800, 400)));
    c.SetScaleMode(ucImage::Cubrir);
    const QImage img = Pintado(c);
    EXPECT_EQ(img.pixel(0, 10), qRgb(200, 0, 10));
    EXPECT_EQ(img.pixel(399, 399), qRgb((599) % 256, 599 / 256, 399 % 256));

    // Tamaño de la imagen: el control toma su tamaño.
    c.SetScaleMode(ucImage::TamanoImagen);
    EXPECT_EQ(c.size(), QSize(800, 400));
    EXPECT_EQ(c.PictureWidth(), 800);
    EXPECT_EQ(c.PictureHeight(), 400);
}

TEST_F(ControlImagen, EfectosDeColor) {
    // Cada caso dibuja un píxel de (200, 100, 50) y mira lo que queda.
    struct Caso { const char* nombre; int brillo, contraste, alfa; bool grises; int r, g, b, a; };
    const Caso casos[] = {
        {"sin efectos", 0, 0, 100, false, 200, 100, 50, 255},
        {"brillo -50 baja media escala", -50, 0, 100, false, 72, 0, 0, 255},
        {"brillo 50", 50, 0, 100, false, 255, 228, 178, 255},
        {"contraste 100 duplica", 0, 100, 100, false, 255, 200, 100, 255},
        {"contraste 150 vale 100", 0, 150, 100, false, 255, 200, 100, 255},
        {"contraste negativo vale 0", 0, -30, 100, false, 200, 100, 50, 255},
        {"grises", 0, 0, 100, true, 124, 124, 124, 255},
        {"grises no mira el contraste", 0, 100, 100, true, 124, 124, 124, 255},
        {"opacidad 50", 0, 0, 50, false, 200, 100, 50, 128},
        {"opacidad con brillo", 10, 0, 50, false, 226, 126, 76, 128},
    };
    for (const Caso& k : casos) {
        ucImage c;
        ASSERT_TRUE(c.LoadImageFromStream(Lisa(1, 1, QColor(200, 100, 50))));
        c.SetBrightness(k.brillo);
        c.SetContrast(k.contraste);
        c.SetAlpha(k.alfa);
        c.SetGrayScale(k.grises);
        QImage img(1, 1, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            ASSERT_TRUE(c.PaintPicture(&p, 0, 0));
        }
        const QRgb px = img.pixel(0, 0);
        EXPECT_TRUE(Cerca(qAlpha(px), k.a)) << k.nombre << " alfa " << qAlpha(px);
        if (k.a == 255) {
            EXPECT_TRUE(Cerca(qRed(px), k.r) && Cerca(qGreen(px), k.g) && Cerca(qBlue(px), k.b))
                << k.nombre << ": " << qRed(px) << "," << qGreen(px) << "," << qBlue(px);
        }
    }
}

TEST_F(ControlImagen, LosEspejosNoSeAcumulan) {
    QImage dos(2, 1, QImage::Format_ARGB32);
    dos.setPixel(0, 0, qRgb(255, 0, 0));
    dos.setPixel(1, 0, qRgb(0, 0, 255));
    ucImage c;
    c.resize(2, 1);
    c.SetScaleMode(ucImage::Estirar);
    ASSERT_TRUE(c.LoadImageFromStream(Png(dos)));
    c.SetFlipHorizontal(true);
    for (int vez = 0; vez < 3; ++vez) {
        const QImage img = Pintado(c);   // cada dibujo parte de la imagen sin espejar
        EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255)) << "dibujo " << vez;
        EXPECT_EQ(img.pixel(1, 0), qRgb(255, 0, 0)) << "dibujo " << vez;
    }
    c.SetFlipHorizontal(false);
    EXPECT_EQ(Pintado(c).pixel(0, 0), qRgb(255, 0, 0));
    // Los bytes guardados son los cargados: los efectos no los tocan.
    EXPECT_EQ(c.GetStream(), Png(dos));

    // Vertical y giro de 180 grados: el giro da lo mismo que los dos espejos.
    QImage columna(1, 2, QImage::Format_ARGB32);
    columna.setPixel(0, 0, qRgb(255, 0, 0));
    columna.setPixel(0, 1, qRgb(0, 0, 255));
    c.resize(1, 2);
    ASSERT_TRUE(c.LoadImageFromStream(Png(columna)));
    c.SetFlipVertical(true);
    EXPECT_EQ(Pintado(c).pixel(0, 0), qRgb(0, 0, 255));
    c.SetFlipVertical(false);
    c.SetAngle(180);
    EXPECT_EQ(Pintado(c).pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(Pintado(c).pixel(0, 1), qRgb(255, 0, 0));
}

TEST_F(ControlImagen, DibujarEnOtraSuperficieYElIcono) {
    ucImage c;
    EXPECT_TRUE(c.IconHandle().isNull());
    QImage destino(20, 20, QImage::Format_ARGB32);
    destino.fill(Qt::transparent);
    {
        QPainter p(&destino);
        EXPECT_FALSE(c.PaintPicture(&p, 0, 0));   // sin imagen no dibuja
    }
    ASSERT_TRUE(c.LoadImageFromStream(Coordenadas(10, 10)));
    {
        QPainter p(&destino);
        // Un pedazo de la imagen (desde 4,2 de 3x3) en 5,5 de su mismo tamaño.
        EXPECT_TRUE(c.PaintPicture(&p, 5, 5, 3, 3, 4, 2, 3, 3));
    }
    EXPECT_EQ(destino.pixel(5, 5), qRgb(4, 0, 2));
    EXPECT_EQ(destino.pixel(7, 7), qRgb(6, 0, 4));
    EXPECT_EQ(qAlpha(destino.pixel(8, 8)), 0);
    EXPECT_EQ(qAlpha(destino.pixel(4, 5)), 0);
    EXPECT_FALSE(c.IconHandle().isNull());
    EXPECT_FALSE(c.PaintPicture(nullptr, 0, 0));
}

TEST(ImagenRegion, MapaDeTrabajo) {
    ucImage c;
    struct Caso { int w, h; bool ok; };
    const Caso casos[] = {{10, 10, true}, {10, -10, true}, {-1, 10, false}, {10, 0, false},
                          {100000, 100000, false}};
    for (const Caso& k : casos) EXPECT_EQ(c.InitializeDIB(k.w, k.h), k.ok) << k.w << "x" << k.h;
}

TEST(ImagenRegion, TramosDeLasFilas) {
    // 4x3 píxeles, filas guardadas de abajo hacia arriba; "#" = alfa distinto de 0.
    const char* filas[] = {"#..#", "####", "...."};   // de arriba a abajo
    QByteArray bits(4 * 3 * 4, '\0');
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            if (filas[y][x] == '#') bits[((2 - y) * 4 + x) * 4 + 3] = char(200);
    const auto r = ucImage::iparseCreateShapedRegion(reinterpret_cast<const uchar*>(bits.constData()), 4, 3);
    ASSERT_TRUE(r.has_value());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(r->contains(QPoint(x, y)), filas[y][x] == '#') << x << "," << y;
    EXPECT_EQ(r->rectCount(), 3);   // un rectángulo por tramo: dos en la primera fila, uno en la segunda
    EXPECT_FALSE(ucImage::iparseCreateShapedRegion(reinterpret_cast<const uchar*>(bits.constData()), 0, 3));
    EXPECT_FALSE(ucImage::iparseCreateShapedRegion(reinterpret_cast<const uchar*>(bits.constData()), 4, -1));
}

TEST_F(ControlImagen, ConRegionElMouseSoloCuentaSobreLoVisible) {
    QWidget ventana;
    ventana.resize(200, 200);
    ucImage* c = EnVentana(ventana, {0, 0, 100, 100}, MitadOpaca(100, 100));
    c->SetUseGraficRegion(true);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ASSERT_TRUE(c->RegionForma().has_value());
    EXPECT_TRUE(c->RegionForma()->contains(QPoint(10, 50)));
    EXPECT_FALSE(c->RegionForma()->contains(QPoint(75, 50)));

    QSignalSpy abajo(c, &ucImage::MouseDown), arriba(c, &ucImage::MouseUp), clic(c, &ucImage::Click);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(75, 50));   // transparente
    EXPECT_EQ(abajo.count(), 0);
    EXPECT_EQ(clic.count(), 0);
    QTest::mouseClick(c, Qt::RightButton, {}, QPoint(25, 50));
    ASSERT_EQ(abajo.count(), 1);
    EXPECT_EQ(abajo[0][0].toInt(), 2);
    EXPECT_EQ(arriba.count(), 1);
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 2);   // el botón soltado
    // Apretar sobre lo visible y soltar sobre lo transparente no es un clic.
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(25, 50));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_EQ(clic.count(), 1);

    // Opacidad 0: no se ve nada, no hay región y todo el rectángulo toma el mouse.
    c->SetAlpha(0);
    EXPECT_FALSE(c->RegionForma().has_value());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(75, 50));
    EXPECT_EQ(abajo.count(), 3);
    EXPECT_EQ(clic.count(), 2);
}

TEST_F(ControlImagen, EntrarYSalirDelControl) {
    QWidget ventana;
    ventana.resize(300, 200);
    ucImage* c = EnVentana(ventana, {20, 20, 100, 100}, Lisa(10, 10, Qt::blue));
    auto* tapa = new QWidget(&ventana);   // otra ventana puesta sobre parte del control
    tapa->setGeometry(100, 20, 100, 100);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QSignalSpy entra(c, &ucImage::MouseEnter), sale(c, &ucImage::MouseExit);

    QTest::mouseMove(c, QPoint(30, 30));
    EXPECT_TRUE(entra.count() == 1 || entra.wait(500));
    EXPECT_TRUE(c->IsMouseInArea());
    QTest::mouseMove(c, QPoint(40, 40));
    EXPECT_EQ(entra.count(), 1);   // un solo MouseEnter mientras sigue adentro
    EXPECT_EQ(sale.count(), 0);

    // Sobre la parte tapada el cursor ya no está en el control.
    QCursor::setPos(ventana.mapToGlobal(QPoint(110, 50)));
    EXPECT_FALSE(c->IsMouseInArea());
    ASSERT_TRUE(sale.wait(500));
    EXPECT_EQ(sale.count(), 1);

    QTest::mouseMove(c, QPoint(10, 10));
    EXPECT_TRUE(entra.count() == 2 || entra.wait(500));
    QCursor::setPos(ventana.mapToGlobal(QPoint(250, 180)));   // fuera del control
    ASSERT_TRUE(sale.wait(500));
    EXPECT_EQ(sale.count(), 2);
}

TEST_F(ControlImagen, CargasQueFallanNoTocanLaImagen) {
    ucImage c;
    const QByteArray original = Lisa(30, 20, Qt::red);
    ASSERT_TRUE(c.LoadImageFromFile(Archivo(QStringLiteral("logo.png"), original)));
    EXPECT_EQ(c.GetFileName(), QString("logo.png"));
    EXPECT_EQ(c.GetStream(), original);
    EXPECT_EQ(c.PictureWidth(), 30);

    auto sigueIgual = [&](const char* caso) {
        EXPECT_EQ(c.GetStream(), original) << caso;
        EXPECT_EQ(c.GetFileName(), QString("logo.png")) << caso;
        EXPECT_EQ(c.PictureWidth(), 30) << caso;
        EXPECT_EQ(ZonaDibujada(c.Dibujado()).isEmpty(), false) << caso;
    };
    c.resize(30, 20);
    EXPECT_FALSE(c.LoadImageFromFile(Archivo(QStringLiteral("vacio.png"), QByteArray())));
    sigueIgual("archivo vacío");
    EXPECT_FALSE(c.LoadImageFromFile(carpeta() + QStringLiteral("/no-existe.png")));
    sigueIgual("archivo que no existe");
    // Un archivo que se lee pero no es una imagen: se leyó (true) y la imagen sigue.
    EXPECT_TRUE(c.LoadImageFromFile(Archivo(QStringLiteral("texto.png"), "esto no es una imagen")));
    sigueIgual("archivo que no es imagen");
    EXPECT_FALSE(c.LoadImageFromStream("tampoco"));
    sigueIgual("bytes que no son imagen");
    EXPECT_FALSE(c.LoadImageFromStream(QByteArray()));
    sigueIgual("sin bytes");
    EXPECT_FALSE(c.LoadImageFromRes(QStringLiteral("no-existe.png"), QStringLiteral("data/ventanas")));
    sigueIgual("recurso que no existe");

    // Un recurso del programa.
    EXPECT_TRUE(c.LoadImageFromRes(QStringLiteral("frmSplash1.png"), QStringLiteral("data/ventanas")));
    EXPECT_GT(c.PictureWidth(), 0);
    // Con barras de Windows también toma el último tramo como nombre.
    ucImage d;
    const QString conBarra = Archivo(QStringLiteral("a\\b.png"), original);
    EXPECT_TRUE(d.LoadImageFromFile(conBarra));
    EXPECT_EQ(d.GetFileName(), QString("b.png"));
}

TEST_F(ControlImagen, GuardarEscribeExactamenteLosBytes) {
    ucImage c;
    const QString destino = Archivo(QStringLiteral("destino.png"), QByteArray(50000, 'x'));
    EXPECT_FALSE(c.SaveToFile(destino));   // sin imagen no escribe nada
    EXPECT_EQ(Leer(destino).size(), 50000);
    const QByteArray bytes = Lisa(8, 8, Qt::green);
    ASSERT_TRUE(c.LoadImageFromStream(bytes));
    c.SetFlipHorizontal(true);   // los efectos no se guardan
    ASSERT_TRUE(c.SaveToFile(destino));
    EXPECT_EQ(Leer(destino), bytes);
    EXPECT_FALSE(c.SaveToFile(carpeta() + QStringLiteral("/no/hay/carpeta.png")));
}

TEST_F(ControlImagen, PropiedadesGuardadas) {
    // Un control nuevo: opacidad 100 y todo lo demás en 0; sin bytes no se escriben.
    ucImage nuevo;
    QVariantMap b = nuevo.WriteProperties();
    EXPECT_EQ(b.value("lContrast").toInt(), 0);
    EXPECT_EQ(b.value("lAlpha").toInt(), 100);
    EXPECT_FALSE(b.value("bData").toBool());
    EXPECT_FALSE(b.contains("bvData"));
    EXPECT_FALSE(b.contains("bUseGraficRegion"));   // en sus valores de siempre no se escriben
    EXPECT_FALSE(b.contains("Enabled"));

    // Un juego guardado sin "lContrast" se lee con 100.
    ucImage leido;
    leido.ReadProperties({});
    EXPECT_EQ(leido.Contrast(), 100);
    EXPECT_EQ(leido.Alpha(), 100);
    EXPECT_TRUE(leido.Enabled());

    // Ida y vuelta, también por el archivo de la ventana.
    QWidget ventana;
    auto* c = new ucImage(&ventana);
    c->setObjectName("ucImage1");
    ASSERT_TRUE(c->LoadImageFromFile(Archivo(QStringLiteral("foto.png"), Lisa(6, 4, Qt::yellow))));
    c->SetScaleMode(3);
    c->SetContrast(20);
    c->SetBrightness(-15);
    c->SetAlpha(70);
    c->SetGrayScale(true);
    c->SetAngle(90);
    c->SetFlipHorizontal(true);
    c->SetFlipVertical(true);
    c->SetUseGraficRegion(true);
    c->SetEnabled(false);
    const QVariantMap guardado = c->WriteProperties();
    EXPECT_EQ(guardado.value("Filename").toString(), QString("foto.png"));
    EXPECT_TRUE(guardado.value("bUseGraficRegion").toBool());
    EXPECT_FALSE(guardado.value("Enabled", true).toBool());

    const QString archivo = carpeta() + QStringLiteral("/ventana.json");
    ASSERT_TRUE(PropiedadesVentana::Guardar(archivo, PropiedadesVentana::Tomar(&ventana)));
    QWidget otra;
    auto* copia = new ucImage(&otra);
    copia->setObjectName("ucImage1");
    EXPECT_EQ(PropiedadesVentana::Aplicar(&otra, PropiedadesVentana::Leer(archivo)), 1);
    EXPECT_EQ(copia->WriteProperties(), guardado);
    EXPECT_EQ(copia->GetStream(), c->GetStream());
    EXPECT_EQ(copia->PictureWidth(), 6);
    EXPECT_FALSE(copia->isEnabled());
    EXPECT_TRUE(PropiedadesVentana::DeTexto("no es json").isEmpty());
}

TEST_F(ControlImagen, DireccionesDeDescarga) {
    const char* casos[][2] = {
        {"http://servidor/logo.png", "http://servidor/logo.png"},
        {"HTTP://servidor/logo.png", "HTTP://servidor/logo.png"},
        {"https://servidor/logo.png", "https://servidor/logo.png"},   // tal cual, sin "http://" delante
        {"servidor/logo.png", "http://servidor/logo.png"},
        {"  www.ejemplo.com/a.jpg ", "http://www.ejemplo.com/a.jpg"},
    };
    for (const auto& c : casos) EXPECT_EQ(ucImage::UrlDescarga(c[0]), QString(c[1])) << c[0];

    // El descargador recibe la dirección segura tal como se dio.
    QString pedida;
    ucImage::SetDescargador([&pedida](const QString& url, bool, ucImage::FuncionProgreso, ucImage::FuncionFin) {
        pedida = url;
        return true;
    });
    ucImage c;
    EXPECT_TRUE(c.LoadImageFromURL(QStringLiteral("https://127.0.0.1:8443/logo.png")));
    EXPECT_EQ(pedida, QString("https://127.0.0.1:8443/logo.png"));
    EXPECT_FALSE(c.LoadImageFromURL(QStringLiteral("  ")));
}

TEST_F(ControlImagen, BarraDeAvanceMientrasDescarga) {
    ucImage::FuncionProgreso progreso;
    ucImage::FuncionFin fin;
    ucImage::SetDescargador([&](const QString&, bool, ucImage::FuncionProgreso p, ucImage::FuncionFin f) {
        progreso = std::move(p);
        fin = std::move(f);
        return true;
    });
    ucImage c;
    c.resize(300, 100);
    c.SetScaleMode(ucImage::Estirar);
    ASSERT_TRUE(c.LoadImageFromStream(Lisa(4, 4, Qt::red)));
    ASSERT_TRUE(c.LoadImageFromURL(QStringLiteral("servidor/foto.png"), false, true));
    QSignalSpy avance(&c, &ucImage::DownloadProgress), listo(&c, &ucImage::DownloadComplete);
    progreso(1000, 400);
    ASSERT_EQ(avance.count(), 1);
    EXPECT_EQ(avance[0][0].toLongLong(), 1000);
    EXPECT_EQ(avance[0][1].toLongLong(), 400);
    // Solo la barra: de un tercio a dos tercios del ancho, 40 % lleno.
    QImage img = Pintado(c);
    EXPECT_EQ(img.pixel(105, 50), qRgb(0, 153, 255));   // parte llena
    EXPECT_EQ(img.pixel(190, 45), qRgb(153, 153, 204));   // fondo de la barra
    EXPECT_EQ(qAlpha(img.pixel(20, 20)), 0);   // la imagen no se pinta mientras tanto
    fin(true, Lisa(4, 4, Qt::blue));
    EXPECT_EQ(listo.count(), 1);
    img = Pintado(c);
    EXPECT_EQ(img.pixel(20, 20), qRgb(0, 0, 255));
    // Una descarga que ya terminó no vuelve a avisar.
    progreso(1000, 1000);
    EXPECT_EQ(avance.count(), 1);
}

TEST_F(ControlImagen, DescargaDeUnServidor) {
    ServidorWebPrueba web(carpeta(), false);
    ASSERT_TRUE(web.Listo());
    const QByteArray logo = Lisa(40, 30, Qt::magenta);
    web.Responder("/logo.png", {200, logo, "image/png"});
    web.Responder("/texto", {200, "hola", "text/plain"});

    ucImage c;
    QSignalSpy avance(&c, &ucImage::DownloadProgress), listo(&c, &ucImage::DownloadComplete),
        error(&c, &ucImage::DownloadError);
    QStringList orden;
    QObject::connect(&c, &ucImage::DownloadProgress, [&orden] { orden << "avance"; });
    QObject::connect(&c, &ucImage::DownloadComplete, [&orden] { orden << "listo"; });
    ASSERT_TRUE(c.LoadImageFromURL(web.Url(QStringLiteral("/logo.png")), false));
    ASSERT_TRUE(listo.wait(20000));
    EXPECT_EQ(error.count(), 0);
    ASSERT_GE(orden.size(), 2);
    EXPECT_EQ(orden.last(), QString("listo"));   // el avance llega antes que el final
    EXPECT_EQ(orden.count("listo"), 1);
    ASSERT_GE(avance.count(), 1);
    EXPECT_EQ(avance.last()[0].toLongLong(), logo.size());
    EXPECT_EQ(avance.last()[1].toLongLong(), logo.size());
    EXPECT_EQ(c.GetStream(), logo);
    EXPECT_EQ(c.PictureWidth(), 40);
    // Sin caché: el pedido lo dice.
    ASSERT_FALSE(web.Pedidos().empty());
    EXPECT_EQ(web.Pedidos().back().Encabezado("Cache-Control"), QByteArray("no-cache"));

    // Bytes que no son una imagen, o una dirección que no está: error, y la imagen sigue.
    for (const char* ruta : {"/texto", "/no-esta.png"}) {
        const int antes = error.count();
        ASSERT_TRUE(c.LoadImageFromURL(web.Url(QString::fromLatin1(ruta))));
        ASSERT_TRUE(error.wait(20000)) << ruta;
        EXPECT_EQ(error.count(), antes + 1);
        EXPECT_EQ(c.GetStream(), logo) << ruta;
    }
    EXPECT_EQ(listo.count(), 1);
}

TEST_F(ControlImagen, AcercaDe) {
    ucImage c;
    c.About();
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QString("About ucImage Control"));
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.contains("ucImage"));
}

TEST_F(ControlImagen, LasTeclasPasanComoEventos) {
    QWidget ventana;
    ucImage* c = EnVentana(ventana, {0, 0, 10, 10}, Lisa(1, 1, Qt::red));
    QSignalSpy abajo(c, &ucImage::KeyDown), tecla(c, &ucImage::KeyPress), arriba(c, &ucImage::KeyUp);
    QTest::keyClick(c, Qt::Key_5, Qt::ShiftModifier);   // Mayúsculas y después el 5
    ASSERT_EQ(abajo.count(), 2);
    EXPECT_EQ(abajo[0][0].toInt(), int(Qt::Key_Shift));
    EXPECT_EQ(abajo[1][0].toInt(), int(Qt::Key_5));
    EXPECT_EQ(abajo[1][1].toInt(), 1);   // con Mayúsculas
    ASSERT_EQ(tecla.count(), 1);
    EXPECT_EQ(tecla[0][0].toInt(), int('5'));
    EXPECT_EQ(arriba.count(), 2);
}

} // namespace
