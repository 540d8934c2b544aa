#include "RegionFromBitmap.h"
#include <QImage>
#include <QLibrary>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace RegionFromBitmap {

namespace {

/// Índices de los colores del sistema y el color de la paleta de Qt que hace de cada uno.
struct ColorSistema {
    int indice;
    QPalette::ColorGroup grupo;
    QPalette::ColorRole rol;
};
constexpr ColorSistema ColoresSistemaRegion[] = {
    {0, QPalette::Active, QPalette::Button},            // barra de desplazamiento
    {1, QPalette::Active, QPalette::Dark},              // escritorio
    {2, QPalette::Active, QPalette::Highlight},         // título activo
    {3, QPalette::Inactive, QPalette::Highlight},       // título inactivo
    {4, QPalette::Active, QPalette::Window},            // menú
    {5, QPalette::Active, QPalette::Base},              // fondo de los cuadros de texto
    {6, QPalette::Active, QPalette::Shadow},            // marco de la ventana
    {7, QPalette::Active, QPalette::WindowText},        // texto del menú
    {8, QPalette::Active, QPalette::Text},              // texto de la ventana
    {9, QPalette::Active, QPalette::HighlightedText},   // texto del título
    {10, QPalette::Active, QPalette::Window},           // borde activo
    {11, QPalette::Inactive, QPalette::Window},         // borde inactivo
    {12, QPalette::Active, QPalette::Mid},              // fondo de la ventana principal
    {13, QPalette::Active, QPalette::Highlight},        // selección
    {14, QPalette::Active, QPalette::HighlightedText},  // texto seleccionado
    {15, QPalette::Active, QPalette::Window},           // cara de los botones: el fondo de las ventanas
    {16, QPalette::Active, QPalette::Dark},             // sombra de los botones
    {17, QPalette::Disabled, QPalette::Text},           // texto deshabilitado
    {18, QPalette::Active, QPalette::ButtonText},       // texto de los botones
    {19, QPalette::Inactive, QPalette::HighlightedText},
    {20, QPalette::Active, QPalette::Light},            // luz de los botones
    {21, QPalette::Active, QPalette::Shadow},           // sombra oscura 3D
    {22, QPalette::Active, QPalette::Midlight},         // luz 3D
    {23, QPalette::Active, QPalette::ToolTipText},      // texto de las ayudas
    {24, QPalette::Active, QPalette::ToolTipBase},      // fondo de las ayudas
};

void AplicarRegionVentana(QWidget* ventana, const QRegion& region) {
    // Qt toma una máscara vacía como "sin máscara" y mostraría la ventana entera: una región
    // vacía se da como un píxel fuera de la ventana, así no se ve nada de ella.
    ventana->setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

#ifdef Q_OS_WIN
/// El sistema de ventanas vuelve transparente el color por su cuenta (ventana en capas con color
/// clave). true si se pudo.
bool TransparentarEnCapas(QWidget* ventana, const QColor& c) {
    using LeerLargo = long(__stdcall*)(void*, int);
    using PonerLargo = long(__stdcall*)(void*, int, long);
    using AtributosCapas = int(__stdcall*)(void*, unsigned long, unsigned char, unsigned long);
    QLibrary user32(QStringLiteral("user32"));
    auto leer = reinterpret_cast<LeerLargo>(user32.resolve("GetWindowLongW"));
    auto poner = reinterpret_cast<PonerLargo>(user32.resolve("SetWindowLongW"));
    auto capas = reinterpret_cast<AtributosCapas>(user32.resolve("SetLayeredWindowAttributes"));
    if (!leer || !poner || !capas) return false;
    constexpr int estiloExtendido = -20;
    constexpr long enCapas = 0x00080000;
    constexpr unsigned long colorClave = 1;
    void* h = reinterpret_cast<void*>(ventana->winId());
    poner(h, estiloExtendido, leer(h, estiloExtendido) | enCapas);
    const unsigned long bgr = unsigned(c.red()) | (unsigned(c.green()) << 8) | (unsigned(c.blue()) << 16);
    return capas(h, bgr, 0, colorClave) != 0;
}
#endif

} // namespace

QColor TraducirColor(const QWidget* ventana, qint64 color) {
    if (color < 0 || (color & 0x80000000LL)) {
        const int indice = int(color & 0xFFFF);
        const QPalette pal = ventana ? ventana->palette() : QPalette();
        for (const ColorSistema& c : ColoresSistemaRegion)
            if (c.indice == indice) return pal.color(c.grupo, c.rol);
        return pal.color(QPalette::Active, QPalette::Window);
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

int AnchoTrabajo(int ancho) { return (ancho / 4) * 4 + 4; }

QRegion RegionDesdeImagen(const QImage& superficie, const QColor& color) {
    const int W = superficie.width(), H = superficie.height();
    if (W <= 0 || H <= 0) return {};
    const QImage img = superficie.convertToFormat(QImage::Format_RGB32);
    // Copia de la superficie en un mapa de 24 bits de abajo hacia arriba, con una fila de más y
    // un ancho múltiplo de 4 (así cada fila es un número entero de palabras de 4 bytes).
    const qsizetype bytesFila = qsizetype(AnchoTrabajo(W)) * 3;
    QByteArray bits(bytesFila * (H + 1), '\0');
    auto fila = [&](int y) { return reinterpret_cast<uchar*>(bits.data()) + qsizetype(H - y) * bytesFila; };
    for (int y = 0; y < H; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* destino = fila(y);
        for (int x = 0; x < W; ++x) {
            destino[x * 3] = uchar(qBlue(origen[x]));
            destino[x * 3 + 1] = uchar(qGreen(origen[x]));
            destino[x * 3 + 2] = uchar(qRed(origen[x]));
        }
    }
    const uchar azul = uchar(color.blue()), verde = uchar(color.green()), rojo = uchar(color.red());
    auto esClave = [&](const uchar* p) { return p[0] == azul && p[1] == verde && p[2] == rojo; };
    QRegion region;
    for (int y = 0; y < H; ++y) {
        const uchar* f = fila(y);
        int x = 0;
        while (x < W) {
            while (x < W && esClave(f + x * 3)) ++x;
            if (x >= W) break;
            const int desde = x;
            while (x < W && !esClave(f + x * 3)) ++x;
            region += QRect(desde, y, x - desde, 1);
        }
    }
    return region;
}

QRegion RegionDesdeImagen(QWidget* ventana, const QColor& color) {
    if (!ventana || ventana->width() <= 0 || ventana->height() <= 0) return {};
    QImage superficie = ventana->grab().toImage();
    if (superficie.size() != ventana->size())
        superficie = superficie.scaled(ventana->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return RegionDesdeImagen(superficie, color);
}

bool ExisteFuncionDll(const QString& funcion, const QString& biblioteca) {
    QLibrary lib(biblioteca);
    const bool yaCargada = lib.isLoaded();
    const bool existe = lib.load() && lib.resolve(funcion.toLatin1().constData()) != nullptr;
    // Una biblioteca que se cargó acá se vuelve a descargar.
    if (!yaCargada && lib.isLoaded()) lib.unload();
    return existe;
}

void TransparentarFormulario(QWidget* ventana, qint64 color) {
    if (!ventana) return;
    const QColor c = TraducirColor(ventana, color);
    if (ExisteFuncionDll(QStringLiteral("SetLayeredWindowAttributes"), QStringLiteral("user32"))) {
#ifdef Q_OS_WIN
        if (TransparentarEnCapas(ventana, c)) return;
#endif
    }
    AplicarRegionVentana(ventana, RegionDesdeImagen(ventana, c));
}

} // namespace RegionFromBitmap
