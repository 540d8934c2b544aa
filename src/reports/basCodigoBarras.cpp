/*
 * Turns a text into a barcode image by taking one zint symbol through creation, settings, encoding
 * and deletion. The pixels are copied into a QImage before the symbol is deleted, so the result
 * outlives it.
 */
#include "basCodigoBarras.h"
#include <zint.h>

namespace basCodigoBarras {

QImage Imagen(const QString& simbologia, const QString& texto) {
    if (texto.isEmpty()) return QImage();
    const QString s = simbologia.trimmed().toUpper();
    int sym = BARCODE_CODE128;
    // A name that matches none of these keeps the Code 128 default.
    if (s == QLatin1String("I25") || s == QLatin1String("2DE5")) sym = BARCODE_C25INTER;
    else if (s == QLatin1String("C39")) sym = BARCODE_CODE39;
    else if (s == QLatin1String("EAN")) sym = BARCODE_EANX;
    else if (s == QLatin1String("QR")) sym = BARCODE_QRCODE;
    zint_symbol* z = ZBarcode_Create();
    if (!z) return QImage();
    z->symbology = sym;
    z->show_hrt = 0;
    z->scale = 1;
    z->whitespace_width = 0;
    const QByteArray datos = texto.toUtf8();
    QImage img;
    const int r = ZBarcode_Encode_and_Buffer(z, reinterpret_cast<const unsigned char*>(datos.constData()),
                                             int(datos.size()), 0);
    // Results below ZINT_ERROR are success or mere warnings, and both keep the bitmap.
    if (r < ZINT_ERROR && z->bitmap && z->bitmap_width > 0 && z->bitmap_height > 0) {
        img = QImage(z->bitmap_width, z->bitmap_height, QImage::Format_RGB32);
        const unsigned char* b = z->bitmap;
        for (int y = 0; y < z->bitmap_height; ++y) {
            auto* linea = reinterpret_cast<QRgb*>(img.scanLine(y));
            // zint packs three bytes per pixel without row padding, so b simply runs on across
            // rows.
            for (int x = 0; x < z->bitmap_width; ++x, b += 3) linea[x] = qRgb(b[0], b[1], b[2]);
        }
    }
    ZBarcode_Delete(z);
    return img;
}

} // namespace basCodigoBarras
