#include "basExportarReporte.h"
#include "core/ErrorErp.h"
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtEndian>
#include <map>
#include <set>
#include <QHash>
#include <array>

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
    auto escapar = [](const QString& s) {
        QByteArray r;
        for (QChar c : s) {
            const ushort u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') { r += '\\'; r += char(u); }
            else if (u < 128) r += char(u);
            else r += "\\u" + QByteArray::number(qint16(u)) + "?";
        }
        return r;
    };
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
                if (l[k]->negrita) r += "{\\b " + escapar(l[k]->texto) + "}";
                else r += escapar(l[k]->texto);
            }
            r += "\\par\n";
        }
    }
    r += "}\n";
    Grabar(archivo, r, QStringLiteral("basExportarReporte.RTF"));
}

namespace {

quint32 Crc32(const QByteArray& d) {
    static const std::array<quint32, 256> tabla = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : d) c = tabla[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

/// Zip sin compresión (lo que pide un .xlsx). Se arma aquí porque la biblioteca de hojas de
/// cálculo y la de lectura de zip traen cada una su minizip y, cargadas juntas en el mismo
/// proceso, se pisan las funciones.
QByteArray Zip(const std::vector<std::pair<QByteArray, QByteArray>>& archivos) {
    QByteArray out, central;
    auto u16 = [](QByteArray& b, quint16 v) { char x[2]; qToLittleEndian(v, x); b.append(x, 2); };
    auto u32 = [](QByteArray& b, quint32 v) { char x[4]; qToLittleEndian(v, x); b.append(x, 4); };
    for (const auto& [nombre, datos] : archivos) {
        const quint32 crc = Crc32(datos);
        const quint32 desde = quint32(out.size());
        u32(out, 0x04034b50); u16(out, 20); u16(out, 0x0800); u16(out, 0); u16(out, 0); u16(out, 0x21);
        u32(out, crc); u32(out, quint32(datos.size())); u32(out, quint32(datos.size()));
        u16(out, quint16(nombre.size())); u16(out, 0);
        out += nombre;
        out += datos;
        u32(central, 0x02014b50); u16(central, 20); u16(central, 20); u16(central, 0x0800); u16(central, 0);
        u16(central, 0); u16(central, 0x21); u32(central, crc); u32(central, quint32(datos.size()));
        u32(central, quint32(datos.size())); u16(central, quint16(nombre.size())); u16(central, 0); u16(central, 0);
        u16(central, 0); u16(central, 0); u32(central, 0); u32(central, desde);
        central += nombre;
    }
    const quint32 inicioCentral = quint32(out.size());
    out += central;
    u32(out, 0x06054b50); u16(out, 0); u16(out, 0); u16(out, quint16(archivos.size())); u16(out, quint16(archivos.size()));
    u32(out, quint32(central.size())); u32(out, inicioCentral); u16(out, 0);
    return out;
}

QByteArray EscaparXml(const QString& s) {
    QString r = s.toHtmlEscaped();
    return r.toUtf8();
}

QByteArray NombreColumna(int c) {
    QByteArray r;
    for (++c; c > 0; c = (c - 1) / 26) r.prepend(char('A' + (c - 1) % 26));
    return r;
}

} // namespace

void XLS(const DocumentoPaginas& doc, const QString& archivo) {
    // Las columnas salen de las posiciones izquierdas de todos los textos del reporte.
    std::set<int> izquierdas;
    for (const auto& p : doc.paginas)
        for (const auto& l : p.Lineas())
            for (const auto* e : l) izquierdas.insert(e->rect.left());
    std::map<int, int> columna;
    int c = 0;
    for (int x : izquierdas) columna[x] = c++;
    QStringList textos;
    QHash<QString, int> indice;
    QByteArray filas;
    int fila = 0;
    for (const auto& p : doc.paginas)
        for (const auto& l : p.Lineas()) {
            ++fila;
            filas += "<row r=\"" + QByteArray::number(fila) + "\">";
            int ultima = -1;
            for (const auto* e : l) {
                int col = columna[e->rect.left()];
                if (col <= ultima) col = ultima + 1;   // dos textos en la misma columna
                ultima = col;
                auto it = indice.find(e->texto);
                if (it == indice.end()) {
                    it = indice.insert(e->texto, int(textos.size()));
                    textos << e->texto;
                }
                filas += "<c r=\"" + NombreColumna(col) + QByteArray::number(fila) + "\" t=\"s\"><v>" +
                         QByteArray::number(*it) + "</v></c>";
            }
            filas += "</row>";
        }
    QByteArray sst = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                     QByteArray::number(textos.size()) + "\" uniqueCount=\"" + QByteArray::number(textos.size()) + "\">";
    for (const QString& t : textos) sst += "<si><t xml:space=\"preserve\">" + EscaparXml(t) + "</t></si>";
    sst += "</sst>";
    const QByteArray hoja = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                            filas + "</sheetData></worksheet>";
    const QByteArray tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "</Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    const QByteArray libro =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray relsLibro =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    Grabar(archivo,
           Zip({{"[Content_Types].xml", tipos}, {"_rels/.rels", rels}, {"xl/workbook.xml", libro},
                {"xl/_rels/workbook.xml.rels", relsLibro}, {"xl/worksheets/sheet1.xml", hoja},
                {"xl/sharedStrings.xml", sst}}),
           QStringLiteral("basExportarReporte.XLS"));
}

} // namespace basExportarReporte
