/*
 * Draws an image inside a Qt widget with placement, mirroring, rotation, gray, brightness,
 * contrast and opacity, and can limit the mouse to the shape of its visible pixels. The encoded
 * bytes in datos_ are the source: stream, file, resource and download loads fill them once they
 * decode, and painting decodes them again into imagen_. Colocacion picks the target rectangle and
 * DibujarImagen applies the effects, for the screen, for PaintPicture, for Dibujado and for the
 * shape region alike. Property setters store the value, announce it and repaint, and those that
 * can alter the shape go through Refresh, which rebuilds the region. Input events are turned into
 * signals with small numeric button and key masks.
 */
#include "ucImage.h"
#include <QApplication>
#include <QBuffer>
#include <QDragMoveEvent>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QPointer>
#include <cmath>
#include <limits>

namespace {

// Holds the one download function shared by all the controls. It is returned by reference so that
// SetDescargador can assign through it; until then it is empty, and LoadImageFromURL returns
// false.
ucImage::Descargador& DescargadorImagen() {
    static ucImage::Descargador d;
    return d;
}
ucImage::Aviso& AvisoImagen() {
    static ucImage::Aviso a;
    return a;
}

/// Redondeo al entero más cercano; una mitad va al vecino par.
int RedondeoParImagen(double v) { return int(std::nearbyint(v)); }

/// Botón del mouse como lo nombran los eventos del control: 1 izquierdo, 2 derecho, 4 medio.
int BotonImagen(Qt::MouseButtons b) {
    // The mask is a sum, so the same function serves a single button (event button()) and all the
    // buttons held (event buttons()): left and right together give 3.
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}
/// Teclas de cambio: 1 Mayúsculas, 2 Control, 4 Alt.
int ShiftImagen(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}
int EfectoImagen(Qt::DropAction a) {
    switch (a) {
    case Qt::CopyAction: return 1;
    case Qt::MoveAction: return 2;
    case Qt::LinkAction: return 4;
    default: return 0;
    }
}

/// Matriz de color de 5×5 (vector fila: rojo, verde, azul, alfa, constante).
struct MatrizColorImagen {
    // Row i is the input channel and column j the output: m[i][j] is how much of input i goes into
    // output j. Row 4 is multiplied by 1, so it is a plain offset. It starts at zero, so the
    // caller has to put in the diagonal.
    float m[5][5] = {};
};

/// Aplica la matriz a cada píxel (valores sin premultiplicar, de 0 a 1, recortados).
QImage AplicarMatrizImagen(const QImage& origen, const MatrizColorImagen& mc) {
    // With 8-bit ARGB32 each pixel can be read as a QRgb without alpha mixed into the colors. The
    // non-const scanLine detaches the copy, so the source image is not changed even when it
    // already had this format.
    QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    const auto& m = mc.m;
    for (int y = 0; y < img.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = fila[x];
            const float v[5] = {qRed(p) / 255.f, qGreen(p) / 255.f, qBlue(p) / 255.f, qAlpha(p) / 255.f, 1.f};
            int salida[4];
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int i = 0; i < 5; ++i) s += v[i] * m[i][j];
                // Clamping keeps a sum outside the range from wrapping: red 200 with a factor of
                // 1.5 gives 300 and stays at 255, and a negative result stays at 0.
                salida[j] = qBound(0, int(std::lround(s * 255.f)), 255);
            }
            fila[x] = qRgba(salida[0], salida[1], salida[2], salida[3]);
        }
    }
    return img;
}

} // namespace

void ucImage::SetDescargador(Descargador d) { DescargadorImagen() = std::move(d); }
void ucImage::SetAviso(Aviso a) { AvisoImagen() = std::move(a); }

ucImage::ucImage(QWidget* padre) : QWidget(padre) {
    // Qt does not clear the background, so where the image is transparent or does not reach, what
    // lies behind the control shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Without tracking, Qt sends moves only while a button is held, and MouseMove and MouseEnter
    // would not come out on a simple hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    sondeo_.setInterval(10);
    connect(&sondeo_, &QTimer::timeout, this, [this] { Sondear(); });
}

ucImage::~ucImage() = default;

void ucImage::About() {
    const QString titulo = QStringLiteral("About ucImage Control");
    const QString texto = QStringLiteral("ucImage: control de imagen con efectos, colocación y forma.\nVersión 1.0");
    if (AvisoImagen()) AvisoImagen()(texto, titulo);
    else QMessageBox::about(this, titulo, texto);
}

// ---- propiedades ----

void ucImage::Cambio(const char* propiedad) { emit PropertyChanged(QString::fromLatin1(propiedad)); }

// The old region is dropped first, so turning it off leaves none behind; when turned on, Refresh
// builds it again from the current image.
void ucImage::SetUseGraficRegion(bool v) {
    region_.reset();
    usarRegion_ = v;
    Cambio(PropRegion);
    Refresh();
}
void ucImage::SetFlipHorizontal(bool v) {
    espejoH_ = v;
    Cambio(PropEspejoH);
    Refresh();
}
void ucImage::SetFlipVertical(bool v) {
    espejoV_ = v;
    Cambio(PropEspejoV);
    Refresh();
}
// Gray changes colors but not alpha, and the region looks only at alpha, so a repaint is enough.
// SetBrightness does the same for the same reason.
void ucImage::SetGrayScale(bool v) {
    grises_ = v;
    Cambio(PropGrises);
    update();
}
void ucImage::SetScaleMode(int v) {
    escala_ = v;
    Cambio(PropEscala);
    Refresh();
}
void ucImage::SetBrightness(int v) {
    brillo_ = v;
    Cambio(PropBrillo);
    update();
}
void ucImage::SetContrast(int v) {
    contraste_ = v;
    Cambio(PropContraste);
    Refresh();
}
// Opacity does reach the region: at 0 no pixel stays visible, so Refresh has to rebuild it.
void ucImage::SetAlpha(int v) {
    alfa_ = v;
    Cambio(PropAlfa);
    Refresh();
}
void ucImage::SetAngle(int v) {
    angulo_ = v;
    Cambio(PropAngulo);
    Refresh();
}
// Wraps the Qt setEnabled to add the change signal; calling the Qt one directly does not emit
// PropertyChanged.
void ucImage::SetEnabled(bool v) {
    setEnabled(v);
    Cambio(PropHabilitado);
}

// Restores the whole state from a property bag. A missing or invalid entry takes its default, and
// the fields are assigned directly, so no PropertyChanged comes out while loading.
void ucImage::ReadProperties(const QVariantMap& bolsa) {
    auto leer = [&bolsa](const char* nombre, const QVariant& omision) {
        const auto it = bolsa.constFind(QString::fromLatin1(nombre));
        return it == bolsa.constEnd() || !it->isValid() ? omision : *it;
    };
    // The bytes count only if the flag that goes with them is true; otherwise the control ends up
    // without an image.
    datos_ = leer(PropHayBytes, false).toBool() ? leer(PropBytes, QByteArray()).toByteArray() : QByteArray();
    archivo_ = leer(PropArchivo, QString()).toString();
    escala_ = leer(PropEscala, 0).toInt();
    contraste_ = leer(PropContraste, 100).toInt();
    brillo_ = leer(PropBrillo, 0).toInt();
    alfa_ = leer(PropAlfa, 100).toInt();
    grises_ = leer(PropGrises, false).toBool();
    angulo_ = leer(PropAngulo, 0).toInt();
    espejoH_ = leer(PropEspejoH, false).toBool();
    espejoV_ = leer(PropEspejoV, false).toBool();
    usarRegion_ = leer(PropRegion, false).toBool();
    setEnabled(leer(PropHabilitado, true).toBool());
    // Redecodificar does nothing when there are no bytes, so the previous image and its size must
    // be cleared here or they would remain on screen. Decoding comes before AjustarTamano, which
    // needs the new size, and the region comes last because it depends on both.
    imagen_ = QImage();
    anchoImagen_ = altoImagen_ = 0;
    region_.reset();
    Redecodificar();
    AjustarTamano();
    if (usarRegion_) ArmarRegion();
    update();
}

// The bytes, the region flag and the disabled state are written only when they differ from what
// ReadProperties assumes for a missing entry, so leaving them out loses nothing.
QVariantMap ucImage::WriteProperties() const {
    QVariantMap b;
    auto poner = [&b](const char* nombre, const QVariant& v) { b.insert(QString::fromLatin1(nombre), v); };
    if (!datos_.isEmpty()) poner(PropBytes, datos_);
    poner(PropHayBytes, !datos_.isEmpty());
    poner(PropArchivo, archivo_);
    poner(PropEscala, escala_);
    poner(PropContraste, contraste_);
    poner(PropBrillo, brillo_);
    poner(PropAlfa, alfa_);
    poner(PropGrises, grises_);
    poner(PropAngulo, angulo_);
    poner(PropEspejoH, espejoH_);
    poner(PropEspejoV, espejoV_);
    if (usarRegion_) poner(PropRegion, true);
    if (!isEnabled()) poner(PropHabilitado, false);
    return b;
}

// ---- cargas ----

bool ucImage::Decodificar(const QByteArray& bytes) {
    if (bytes.isEmpty()) return false;
    // The image is cleared before trying, so undecodable bytes leave it null. Whoever tries new
    // bytes must call Redecodificar on failure to bring back the one from datos_. Empty input
    // returns earlier and touches nothing.
    imagen_ = QImage();
    anchoImagen_ = altoImagen_ = 0;
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader lector(&b);
    // An orientation stored in the file's metadata is not applied: the size and the pixels are the
    // ones stored.
    lector.setAutoTransform(false);
    QImage img;
    if (!lector.read(&img) || img.isNull()) return false;
    imagen_ = img;
    anchoImagen_ = img.width();
    altoImagen_ = img.height();
    return true;
}

void ucImage::Redecodificar() {
    if (!datos_.isEmpty()) Decodificar(datos_);
}

bool ucImage::LoadImageFromStream(const QByteArray& bvStream) {
    if (bvStream.isEmpty()) return false;
    if (!Decodificar(bvStream)) {
        // Los bytes guardados siguen siendo los de antes, y la imagen que muestran también.
        Redecodificar();
        update();
        return false;
    }
    // The bytes are replaced only after they decode, so datos_ keeps the last good image whatever
    // arrives here.
    datos_ = bvStream;
    Cambio(PropBytes);
    AjustarTamano();
    Refresh();
    return true;
}

// Writes the encoded bytes as they were loaded, without the effects. QSaveFile writes to a
// temporary file and replaces the target on commit, so a failed write leaves an existing file as
// it was.
bool ucImage::SaveToFile(const QString& sFile) const {
    if (datos_.isEmpty() || sFile.isEmpty()) return false;
    QSaveFile f(sFile);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(datos_) != datos_.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// True means the file could be read and was not empty, not that it held an image; in that case the
// bytes and the name stay as before and no property signal comes out.
bool ucImage::LoadImageFromFile(const QString& sFile) {
    QFile f(sFile);
    if (sFile.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) return false;
    if (Decodificar(bytes)) {
        datos_ = bytes;
        QString nombre = sFile;
        nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Only the name is kept, without the folder: "C:\fotos\logo.png" becomes "logo.png". With
        // no separator lastIndexOf gives -1, and -1 + 1 = 0 takes the whole text.
        archivo_ = nombre.mid(nombre.lastIndexOf(QLatin1Char('/')) + 1);
        Cambio(PropBytes);
        Cambio(PropArchivo);
        AjustarTamano();
    } else {
        // El archivo se leyó pero no es una imagen: se sigue mostrando la que había.
        Redecodificar();
    }
    Refresh();
    return true;
}

// Builds a Qt resource path, ":/section/index", and loads it as a stream, so archivo_ does not
// change.
bool ucImage::LoadImageFromRes(const QString& ResIndex, const QString& ResSection) {
    QFile f(QStringLiteral(":/") + ResSection + QLatin1Char('/') + ResIndex);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return LoadImageFromStream(f.readAll());
}

// The icon comes from the decoded image as it is, without mirroring, rotation or color effects.
QIcon ucImage::IconHandle() {
    Redecodificar();
    if (imagen_.isNull()) return QIcon();
    return QIcon(QPixmap::fromImage(imagen_));
}

// ---- descargas ----

QString ucImage::UrlDescarga(const QString& sURL) {
    const QString url = sURL.trimmed();
    // Una dirección con su protocolo va tal cual; a una sin protocolo se le pone "http://".
    if (url.contains(QStringLiteral("://"))) return url;
    return QStringLiteral("http://") + url;
}

bool ucImage::LoadImageFromURL(const QString& sURL, bool UseCache, bool DrawProgress) {
    if (sURL.trimmed().isEmpty() || !DescargadorImagen()) return false;
    // Each request takes a new number, and the callbacks act only while theirs is the current one,
    // so starting another download silences the earlier one. The QPointer covers a control
    // destroyed while the download is still running.
    const quint64 numero = ++descarga_;
    dibujarAvance_ = DrawProgress;
    avance_.reset();
    QPointer<ucImage> yo(this);
    auto progreso = [yo, numero](qint64 esperados, qint64 leidos) {
        if (yo && yo->descarga_ == numero) yo->AlAvanzar(esperados, leidos);
    };
    auto fin = [yo, numero](bool ok, const QByteArray& bytes) {
        if (yo && yo->descarga_ == numero) yo->AlTerminar(ok, bytes);
    };
    if (!DescargadorImagen()(UrlDescarga(sURL), UseCache, progreso, fin)) {
        // The request did not start: moving the number on makes a late callback from it be
        // ignored.
        ++descarga_;
        return false;
    }
    return true;
}

void ucImage::AlAvanzar(qint64 esperados, qint64 leidos) {
    // The numbers are stored only if the bar was asked for; the DownloadProgress signal goes out
    // either way.
    if (dibujarAvance_) {
        avance_ = Avance{esperados, leidos};
        update();
    }
    emit DownloadProgress(esperados, leidos);
}

void ucImage::AlTerminar(bool ok, const QByteArray& bytes) {
    // The number and the progress are closed before any signal, so a second notice from the same
    // download is ignored and a slot can start another one. Bytes that arrive well but are not an
    // image also end in DownloadError, with the previous image still shown.
    ++descarga_;
    avance_.reset();
    dibujarAvance_ = false;
    update();
    if (ok && LoadImageFromStream(bytes)) emit DownloadComplete();
    else emit DownloadError();
}

// ---- dibujo ----

QRect ucImage::Colocacion(int modo, QSize control, QSize imagen) {
    const int w = imagen.width(), h = imagen.height();
    const int W = control.width(), H = control.height();
    if (w <= 0 || h <= 0) return {};
    if (modo == TamanoImagen) return {0, 0, w, h};
    if (modo == Estirar) return {0, 0, W, H};
    if (W <= 0 || H <= 0) return {0, 0, 0, 0};
    // These are image-to-control ratios, and the image is divided by the chosen one. With a
    // 200×100 control and a 400×300 image, rx is 2 and ry is 3. Ajustar takes 3 and gives 133×100
    // at x = 34 (33.5 goes to the even neighbor); Cubrir takes 2 and gives 200×150 at y = -25,
    // with the excess cut off above and below.
    const double rx = double(w) / W, ry = double(h) / H;
    int dw = w, dh = h;
    double r = 0;
    // A ratio of 0 means no scaling: an image that already fits keeps its size and is only
    // centered.
    if (modo == AchicarSiNoEntra) r = (w > W || h > H) ? std::max(rx, ry) : 0;
    else if (modo == Ajustar) r = std::max(rx, ry);
    else if (modo == Cubrir) r = std::min(rx, ry);
    else return {0, 0, w, h};
    if (r > 0) {
        dw = RedondeoParImagen(w / r);
        dh = RedondeoParImagen(h / r);
    }
    return {RedondeoParImagen((W - dw) / 2.0), RedondeoParImagen((H - dh) / 2.0), dw, dh};
}

// Common drawing step for the screen, the region and outside painters. A width or height of 0
// means that of the image, in the target and in the source alike, so an empty QRect as source
// takes the whole image.
bool ucImage::DibujarImagen(QPainter& p, const QRectF& destino, QRect origen) {
    if (imagen_.isNull()) return false;
    QRectF dst = destino;
    if (dst.width() == 0) dst.setWidth(anchoImagen_);
    if (dst.height() == 0) dst.setHeight(altoImagen_);
    if (origen.width() == 0) origen.setWidth(anchoImagen_);
    if (origen.height() == 0) origen.setHeight(altoImagen_);

    // The percentages become fractions. Brightness has an upper limit of 100, and a negative value
    // is kept and darkens.
    const float b = std::min(brillo_, 100) / 100.f;
    const float c = qBound(0, contraste_, 100) / 100.f;
    const float a = qBound(0, alfa_, 100) / 100.f;
    QImage img = imagen_;
    double opacidad = 1;
    if (c == 0 && b == 0 && !grises_) {
        // Solo opacidad: la matriz es la identidad con el alfa escalado.
        opacidad = a;
    } else {
        MatrizColorImagen m;
        for (int i = 0; i < 5; ++i) m.m[i][i] = 1;
        m.m[3][3] = a;
        // Contrast multiplies the color and brightness adds to it: contrast 50 gives a factor of
        // 1.5 (100 becomes 150), and brightness 20 adds 0.2, that is, 51 out of 255.
        if (c != 0) m.m[0][0] = m.m[1][1] = m.m[2][2] = 1 + c;
        if (b != 0) m.m[4][0] = m.m[4][1] = m.m[4][2] = b;
        if (grises_) {
            // El gris reemplaza el bloque de color: el contraste no actúa.
            for (int j = 0; j < 3; ++j) {
                // The three outputs get the same weighted sum: red 200, green 100 and blue 50 give
                // 59.8 + 58.7 + 5.7 = 124.2, so 124 in each. The brightness offset in row 4 is
                // still added.
                m.m[0][j] = 0.299f;
                m.m[1][j] = 0.587f;
                m.m[2][j] = 0.114f;
            }
        }
        img = AplicarMatrizImagen(img, m);
    }
    // Mirroring is done on the pixels before the painter rotates, so the flip follows the image's
    // own axes and not those of the control.
    if (espejoH_ || espejoV_) img = img.mirrored(espejoH_, espejoV_);

    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // It multiplies the opacity the painter already had instead of replacing it; save and restore
    // return an outside painter with its state intact.
    p.setOpacity(p.opacity() * opacidad);
    if (angulo_ != 0) {
        // The origin moves to the center of the target and the image is drawn around it, so it
        // turns about its center and not about the control's corner.
        p.translate(dst.center());
        p.rotate(angulo_);
        p.drawImage(QRectF(-dst.width() / 2, -dst.height() / 2, dst.width(), dst.height()), img, origen);
    } else {
        p.drawImage(dst, img, origen);
    }
    p.restore();
    return true;
}

bool ucImage::PaintPicture(QPainter* lhDC, int dstX, int dstY, int dstWidth, int dstHeight, int SrcX, int SrcY,
                           int srcWidth, int srcHeight) {
    if (!lhDC) return false;
    Redecodificar();
    return DibujarImagen(*lhDC, QRectF(dstX, dstY, dstWidth, dstHeight), QRect(SrcX, SrcY, srcWidth, srcHeight));
}

void ucImage::AjustarTamano() {
    // The size is compared first, so calling this from every Refresh and paint does not cause
    // needless resizes.
    if (escala_ == TamanoImagen && anchoImagen_ > 0 && size() != QSize(anchoImagen_, altoImagen_))
        resize(anchoImagen_, altoImagen_);
}

void ucImage::Refresh() {
    AjustarTamano();
    update();
    if (usarRegion_) ArmarRegion();
}

// Returns what the control would show, at its current size and on a transparent background,
// without the progress bar.
QImage ucImage::Dibujado() {
    QImage lienzo(size(), QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    Redecodificar();
    if (!imagen_.isNull()) {
        QPainter p(&lienzo);
        DibujarImagen(p, Colocacion(escala_, size(), {anchoImagen_, altoImagen_}), QRect());
    }
    return lienzo;
}

void ucImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (avance_ && dibujarAvance_) {
        // While bytes are still due, the bar takes the place of the image. Once the two counts
        // match, the progress is discarded and painting goes on with the image.
        if (avance_->leidos != avance_->esperados) {
            PintarAvance(p);
            return;
        }
        avance_.reset();
    }
    Redecodificar();
    if (imagen_.isNull()) return;
    if (escala_ == TamanoImagen && size() != QSize(anchoImagen_, altoImagen_)) {
        AjustarTamano();
        return;   // el cambio de tamaño trae otro dibujo
    }
    DibujarImagen(p, Colocacion(escala_, size(), {anchoImagen_, altoImagen_}), QRect());
}

void ucImage::PintarAvance(QPainter& p) {
    // With an unknown total there is no percentage to compute, and dividing by it would make no
    // sense, so nothing is painted.
    if (avance_->esperados <= 0) return;
    const int pct = RedondeoParImagen(double(avance_->leidos) * 100.0 / double(avance_->esperados));
    const int medio = height() / 2;
    const QRect barra(QPoint(width() / 3, medio - 7), QPoint(2 * width() / 3, medio + 7));
    p.setPen(Qt::black);
    p.drawRect(barra.adjusted(-1, -1, 0, 0));
    p.fillRect(barra, QColor(153, 153, 204));
    QRect lleno = barra;
    // The fill is clamped to the bar, though the text shows the percentage as computed. In a
    // control 300 wide the bar runs from 100 to 200, both included, so it measures 101 pixels, and
    // 50 % fills 50.
    lleno.setWidth(barra.width() * qBound(0, pct, 100) / 100);
    p.fillRect(lleno, QColor(0, 153, 255));
    p.drawText(barra, Qt::AlignCenter | Qt::TextSingleLine, QString::number(pct) + QLatin1Char('%'));
}

// ---- región de la forma ----

bool ucImage::InitializeDIB(int Width, int Height) {
    trabajo_ = QImage();
    const qint64 alto = std::abs(qint64(Height));
    if (Width < 0 || alto == 0) return false;
    // The product is made in 64 bits because it may not fit in an int: 20000×20000×4 is
    // 1,600,000,000 and passes, while 30000×30000×4 is 3,600,000,000 and is refused.
    if (qint64(Width) * alto * 4 > std::numeric_limits<int>::max()) return false;
    trabajo_ = QImage(Width, int(alto), QImage::Format_ARGB32_Premultiplied);
    if (trabajo_.isNull()) return false;
    trabajo_.fill(Qt::transparent);
    return true;
}

// Turns the pixels with non-zero alpha into a region, one rectangle per horizontal run. It expects
// 4 bytes per pixel, alpha in the fourth, and rows without padding. No value means invalid input;
// an empty region means that nothing is visible.
std::optional<QRegion> ucImage::iparseCreateShapedRegion(const uchar* BitsPointer, int Width, int Height) {
    if (!BitsPointer || Width <= 0 || Height <= 0) return std::nullopt;
    QList<QRect> tramos;
    tramos.reserve(3 * Width);
    const qsizetype paso = qsizetype(Width) * 4;
    for (int y = 0; y < Height; ++y) {
        // Las filas están de abajo hacia arriba: la fila y de la imagen es la Height-1-y.
        const uchar* fila = BitsPointer + qsizetype(Height - 1 - y) * paso;
        int x = 0;
        while (x < Width) {
            while (x < Width && fila[x * 4 + 3] == 0) ++x;
            if (x >= Width) break;
            // A run goes on until the next transparent pixel: alphas 0, 255, 255, 0, 9 give one at
            // x = 1 of width 2 and another at x = 4 of width 1.
            const int desde = x;
            while (x < Width && fila[x * 4 + 3] != 0) ++x;
            if (tramos.size() == tramos.capacity()) tramos.reserve(tramos.size() + 3 * Width);
            tramos.append(QRect(desde, y, x - desde, 1));
        }
    }
    QRegion r;
    // setRects requires rectangles sorted by y and then by x, without overlapping or touching
    // sideways. The order of the loops and runs taken to their full length guarantee it; a change
    // in the scan must keep this.
    if (!tramos.isEmpty()) r.setRects(tramos.constData(), int(tramos.size()));
    return r;
}

void ucImage::ArmarRegion() {
    region_.reset();
    Redecodificar();
    if (imagen_.isNull()) return;
    // Same placement and same drawing as in paintEvent, so the region matches what is seen,
    // rotation and opacity included.
    const QRect destino = Colocacion(escala_, size(), {anchoImagen_, altoImagen_});
    if (!InitializeDIB(width(), height())) return;
    {
        // The painter lives only in this block: it has to finish before the canvas is read and
        // released below.
        QPainter p(&trabajo_);
        DibujarImagen(p, destino, QRect());
    }
    // El mapa de trabajo se recorre como se guarda un mapa de bits: de abajo hacia arriba.
    const QImage abajoArriba = trabajo_.mirrored(false, true);
    trabajo_ = QImage();
    auto r = iparseCreateShapedRegion(abajoArriba.constBits(), abajoArriba.width(), abajoArriba.height());
    // Sin ningún píxel visible no hay región: el control toma el mouse en todo su rectángulo.
    if (r && !r->isEmpty()) region_ = r;
}

void ucImage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The placement depends on the control's size, so the previous region no longer matches.
    if (usarRegion_) ArmarRegion();
}

// ---- mouse y teclado ----

bool ucImage::Admite(const QPointF& punto) const {
    // region_ is read without another check, so RegionEnUso may be true only when a region has
    // been built.
    return !RegionEnUso() || region_->contains(punto.toPoint());
}

bool ucImage::EnArea(const QPoint& global) const {
    const QPoint local = mapFromGlobal(global);
    const bool adentro = RegionEnUso() ? region_->contains(local) : rect().contains(local);
    if (!adentro) return false;
    // The point may be inside and yet covered by another window or widget, and then it does not
    // count. The null check matters for a control without a parent: with no widget at the point,
    // null would equal null.
    const QWidget* arriba = QApplication::widgetAt(global);
    return arriba == this || (arriba && arriba == parentWidget());
}

bool ucImage::IsMouseInArea() const { return EnArea(QCursor::pos()); }

void ucImage::mousePressEvent(QMouseEvent* e) {
    // The event is accepted before the region is checked, so a press on a transparent part emits
    // nothing here and does not go on to the parent either. The other mouse handlers do the same.
    e->accept();
    if (!Admite(e->position())) return;
    dobleClic_ = false;
    const int b = BotonImagen(e->button());
    // The low four bits record the buttons pressed here; the next four, the one of the last
    // release.
    botones_ |= b;
    emit MouseDown(b, ShiftImagen(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void ucImage::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (!Admite(e->position())) return;
    emit MouseMove(BotonImagen(e->buttons()), ShiftImagen(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
    // The first admitted move marks the entry and starts the 10 ms poll that will detect the exit.
    if (!dentro_) {
        dentro_ = true;
        emit MouseEnter();
        sondeo_.start();
    }
}

void ucImage::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (!Admite(e->position())) return;
    const int b = BotonImagen(e->button());
    // The previous release is erased and this one is noted four bits up, if its press had been
    // recorded. With the left button, 1 becomes 1 + 16 = 17, and 17 >> 4 gives the 1 that Click
    // carries.
    botones_ &= 0x0F;
    if (botones_ & b) botones_ |= b * 16;
    emit MouseUp(b, ShiftImagen(e->modifiers()), float(e->position().x()), float(e->position().y()));
    // Después de un doble clic la segunda liberación no es otro clic.
    const bool doble = dobleClic_;
    dobleClic_ = false;
    // MouseUp goes out even if the button is released outside the rectangle, when no region
    // prevents it; Click also requires the pointer to be over the control.
    if (!doble && EnArea(e->globalPosition().toPoint())) emit Click(botones_ >> 4);
}

void ucImage::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (!Admite(e->position())) return;
    // Qt sends press, release, double click and release. This mark makes the last release skip
    // Click, and the button reported comes from the first release. The base handler is not called:
    // it would go through mousePressEvent, which clears the mark.
    dobleClic_ = true;
    if (EnArea(e->globalPosition().toPoint())) emit DblClick(botones_ >> 4);
}

// Checks the real pointer position, so leaving the shape while still inside the rectangle also
// counts as an exit. The timer stops until the next entry.
void ucImage::Sondear() {
    if (IsMouseInArea()) return;
    sondeo_.stop();
    dentro_ = false;
    emit MouseExit();
}

void ucImage::keyPressEvent(QKeyEvent* e) {
    emit KeyDown(e->key(), ShiftImagen(e->modifiers()));
    // Keys that produce no text, such as arrows or Shift, give KeyDown without KeyPress. Only the
    // first UTF-16 unit of the text is sent.
    if (!e->text().isEmpty()) emit KeyPress(e->text().at(0).unicode());
    QWidget::keyPressEvent(e);   // la tecla sigue hacia la ventana (Enter, Escape, atajos)
}

void ucImage::keyReleaseEvent(QKeyEvent* e) {
    emit KeyUp(e->key(), ShiftImagen(e->modifiers()));
    QWidget::keyReleaseEvent(e);
}

void ucImage::dragEnterEvent(QDragEnterEvent* e) {
    e->acceptProposedAction();
    // The last argument tells the stage of the drag: 0 on entering, 2 on moving, 1 on leaving.
    emit OLEDragOver(e->mimeData(), EfectoImagen(e->proposedAction()), BotonImagen(e->buttons()),
                     ShiftImagen(e->modifiers()), float(e->position().x()), float(e->position().y()), 0);
}

void ucImage::dragMoveEvent(QDragMoveEvent* e) {
    e->acceptProposedAction();
    emit OLEDragOver(e->mimeData(), EfectoImagen(e->proposedAction()), BotonImagen(e->buttons()),
                     ShiftImagen(e->modifiers()), float(e->position().x()), float(e->position().y()), 2);
}

// On leaving there is no data or position, so whoever receives OLEDragOver must expect a null
// pointer in this stage.
void ucImage::dragLeaveEvent(QDragLeaveEvent*) { emit OLEDragOver(nullptr, 0, 0, 0, 0, 0, 1); }

void ucImage::dropEvent(QDropEvent* e) {
    // Accepting sets the drop action to the proposed one, so it has to come before dropAction() is
    // read for the signal.
    e->acceptProposedAction();
    emit OLEDragDrop(e->mimeData(), EfectoImagen(e->dropAction()), BotonImagen(e->buttons()),
                     ShiftImagen(e->modifiers()), float(e->position().x()), float(e->position().y()));
}
