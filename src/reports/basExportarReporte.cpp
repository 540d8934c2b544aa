#include "basExportarReporte.h"
#include "basRTF.h"
#include "core/base/ErrorErp.h"
#include "platform/GrillaPlanilla.h"
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtEndian>
#include <map>
#include <set>

using Reportes::DocumentoPaginas;

namespace basExportarReporte {

namespace {
[[noreturn]] void FallaEscritura(const QString& archivo, const QString& rutina) {
    throw ErrorErp(75, QStringLiteral("No se pudo escribir el archivo %1").arg(archivo), rutina);
}
void Grabar(const QString& archivo, const QByteArray& datos, const QString& rutina) {
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) FallaEscritura(archivo, rutina);
}
}

bool Exportar(const DocumentoPaginas& doc, const QString& tipo, const QString& archivo) {
    if (tipo == QLatin1String("RTF")) RTF(doc, archivo);
    else if (tipo == QLatin1String("PDF")) PDF(doc, archivo);
    else if (tipo == QLatin1String("XLS")) XLS(doc, archivo);
    else if (tipo == QLatin1String("TIF")) TIF(doc, archivo);
    else if (tipo == QLatin1String("TXT")) TXT(doc, archivo);
    else return false;
    return true;
}

void PDF(const DocumentoPaginas& doc, const QString& archivo) {
    {
        QPdfWriter w(archivo);
        w.setResolution(1200);
        w.setPageSize(QPageSize(QSizeF(doc.tamano.width() / 1440.0, doc.tamano.height() / 1440.0), QPageSize::Inch));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setCreator(QStringLiteral("ERP"));
        QPainter p;
        if (!p.begin(&w)) FallaEscritura(archivo, QStringLiteral("basExportarReporte.PDF"));
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        for (int i = 0; i < std::max(1, doc.Cantidad()); ++i) {
            if (i > 0) w.newPage();
            doc.Pintar(p, i);
        }
        p.end();
    }
    if (!QFile::exists(archivo)) FallaEscritura(archivo, QStringLiteral("basExportarReporte.PDF"));
}

void TIF(const DocumentoPaginas& doc, const QString& archivo, int dpi) {
    // TIFF propio (little endian): una IFD por página, tiras de una fila, gris de 8 bits.
    QByteArray out;
    auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    auto poner32 = [&out](qsizetype pos, quint32 v) { qToLittleEndian(v, out.data() + pos); };
    out.append("II", 2);
    u16(42);
    qsizetype punteroIfd = out.size();
    u32(0);
    const int paginas = std::max(1, doc.Cantidad());
    for (int i = 0; i < paginas; ++i) {
        const QImage img = doc.Imagen(i, dpi, QImage::Format_Grayscale8);
        const quint32 w = quint32(img.width()), h = quint32(img.height());
        const quint32 datos = quint32(out.size());
        for (int y = 0; y < img.height(); ++y) out.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width());
        const quint32 resol = quint32(out.size());
        u32(quint32(dpi)); u32(1);
        if (out.size() % 2) out.append('\0');
        const quint32 ifd = quint32(out.size());
        poner32(punteroIfd, ifd);
        struct Entrada { quint16 tag, tipo; quint32 cuenta, valor; };
        const std::vector<Entrada> e = {
            {256, 4, 1, w}, {257, 4, 1, h}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
            {273, 4, 1, datos}, {277, 3, 1, 1}, {278, 4, 1, h}, {279, 4, 1, w * h},
            {282, 5, 1, resol}, {283, 5, 1, resol}, {296, 3, 1, 2}};
        u16(quint16(e.size()));
        for (const auto& x : e) { u16(x.tag); u16(x.tipo); u32(x.cuenta); u32(x.valor); }
        punteroIfd = out.size();
        u32(0);
    }
    Grabar(archivo, out, QStringLiteral("basExportarReporte.TIF"));
}

void TXT(const DocumentoPaginas& doc, const QString& archivo) {
    QString texto;
    for (int i = 0; i < doc.Cantidad(); ++i)
        for (const auto& l : doc.paginas[size_t(i)].Lineas()) {
            QStringList t;
            for (const auto* e : l) t << e->texto;
            texto += t.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
    Grabar(archivo, QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), QStringLiteral("basExportarReporte.TXT"));
}

void RTF(const DocumentoPaginas& doc, const QString& archivo) {
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n";
    r += "\\paperw" + QByteArray::number(doc.tamano.width()) + "\\paperh" + QByteArray::number(doc.tamano.height()) + "\n";
    for (int i = 0; i < doc.Cantidad(); ++i) {
        if (i > 0) r += "\\page\n";
        for (const auto& l : doc.paginas[size_t(i)].Lineas()) {
            r += "\\pard\\plain\\f0\\fs" + QByteArray::number(qRound(l.front()->tamano * 2));
            // Tabuladores en la posición de cada texto del renglón.
            for (size_t k = 1; k < l.size(); ++k) r += "\\tx" + QByteArray::number(l[k]->rect.left());
            r += ' ';
            for (size_t k = 0; k < l.size(); ++k) {
                if (k > 0) r += "\\tab ";
                if (l[k]->negrita) r += "{\\b " + basRTF::Escapar(l[k]->texto) + "}";
                else r += basRTF::Escapar(l[k]->texto);
            }
            r += "\\par\n";
        }
    }
    r += "}\n";
    Grabar(archivo, r, QStringLiteral("basExportarReporte.RTF"));
}

void XLS(const DocumentoPaginas& doc, const QString& archivo) {
    // Las columnas salen de las posiciones izquierdas de todos los textos del reporte.
    std::set<int> izquierdas;
    for (const auto& p : doc.paginas)
        for (const auto& l : p.Lineas())
            for (const auto* e : l) izquierdas.insert(e->rect.left());
    std::map<int, int> columna;
    int c = 0;
    for (int x : izquierdas) columna[x] = c++;
    GrillaPlanilla libro;
    const int hoja = libro.AgregarHoja(QStringLiteral("Hoja1"));
    QByteArray datos;
    try {
        int fila = 0;
        for (const auto& p : doc.paginas)
            for (const auto& l : p.Lineas()) {
                int ultima = -1;
                for (const auto* e : l) {
                    int col = columna[e->rect.left()];
                    if (col <= ultima) col = ultima + 1;   // dos textos en la misma columna
                    ultima = col;
                    libro.Escribir(hoja, fila, col, e->texto);
                }
                ++fila;
            }
        datos = libro.Contenido();
    } catch (const std::exception& e) {
        throw ErrorErp(75, QString::fromUtf8(e.what()), QStringLiteral("basExportarReporte.XLS"));
    }
    Grabar(archivo, datos, QStringLiteral("basExportarReporte.XLS"));
}

} // namespace basExportarReporte
