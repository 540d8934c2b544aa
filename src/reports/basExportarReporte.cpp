/*
 * Writes a paginated report to disk as RTF, PDF, HTML, XLS, TIFF or plain text. Exportar turns a
 * type code into a set of fixed options and Escribir picks the writer, which walks the pages of
 * the document. PDF draws straight into its file; the other writers build their content in memory
 * and pass it to Grabar. Positions arrive in twips, 1440 to the inch, and each writer converts
 * them to its own unit where it needs to. EscritorHtml gathers images while it renders pages, so
 * its image files are written last.
 */
#include "basExportarReporte.h"
#include "basRTF.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "platform/GrillaPlanilla.h"
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <map>
#include <set>

using Reportes::DocumentoPaginas;

namespace basExportarReporte {

namespace {
// Never returns, so callers need no exit path after it. Both Grabar and PDF use it, and rutina
// tells which exporter failed.
[[noreturn]] void FallaEscritura(const QString& archivo, const QString& rutina) {
    throw ErrorErp(75, QStringLiteral("No se pudo escribir el archivo %1").arg(archivo), rutina);
}
void Grabar(const QString& archivo, const QByteArray& datos, const QString& rutina) {
    if (archivo.trimmed().isEmpty())
        throw ErrorErp(75, QStringLiteral("Falta el nombre del archivo a escribir"), rutina);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed open,
    // a short write or a failed commit leaves an earlier file of that name as it was.
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) FallaEscritura(archivo, rutina);
}
/// Alto de un renglón de texto: el del texto más alto.
int AltoLinea(const std::vector<const Reportes::Elemento*>& l) {
    // An empty line yields 0, which is why TXT raises the result to 1 before dividing by it.
    int alto = 0;
    for (const auto* e : l) alto = std::max(alto, e->rect.height());
    return alto;
}
}

// Fills the PDF, XLS and TXT options whatever the format, since a writer looks only at its own.
// The HTML fields keep the defaults of Filtro.
Filtro FiltroDelServidor(Formato formato, const QString& archivo) {
    Filtro f;
    f.formato = formato;
    f.archivo = archivo;
    // PDF: versión 4.x, calidad 100, todas las fuentes incluidas.
    f.versionAcrobat = 2;
    f.calidadImagenes = 100;
    // XLS: versión 8, alto automático, borde 159, bordes dobles, sin saltos, columna mínima 1111,
    // fila mínima 128, una hoja, con margen, sin espacios vacíos.
    f.versionXLS = 8;
    f.altoAutomatico = true;
    f.espacioBorde = 159;
    f.bordesDobles = true;
    f.saltosPagina = false;
    // In twips: 1111 / 105 gives a column about 10.6 characters wide.
    f.anchoMinimoColumna = 1111;
    // In twips, so 6.4 points. XLS reads it only when altoAutomatico or recortarVacios is off.
    f.altoMinimoFila = 128;
    f.variasHojas = false;
    f.margen = true;
    f.recortarVacios = true;
    // TXT: ";" entre textos, sin renglones vacíos, Unicode.
    f.separador = QStringLiteral(";");
    f.sinRenglonesVacios = true;
    f.unicode = true;
    return f;
}

// The match is exact and case-sensitive. False means only that the type is not in the table, and
// then nothing is written; a failed write throws instead. HTML is not in the table, so it is
// reached through Escribir or HTML.
bool Exportar(const DocumentoPaginas& doc, const QString& tipo, const QString& archivo) {
    static const std::pair<const char*, Formato> tipos[] = {
        {"RTF", Formato::RTF}, {"PDF", Formato::PDF}, {"XLS", Formato::XLS}, {"TIF", Formato::TIF}, {"TXT", Formato::TXT}};
    for (const auto& [nombre, formato] : tipos)
        if (tipo == QLatin1String(nombre)) {
            Escribir(doc, FiltroDelServidor(formato, archivo));
            return true;
        }
    return false;
}

// HTML is the one writer that ignores f.archivo: it builds its names from the prefix and folders
// in the filter. The path it returns is dropped here.
void Escribir(const DocumentoPaginas& doc, const Filtro& f) {
    switch (f.formato) {
    case Formato::RTF: RTF(doc, f.archivo); break;
    case Formato::PDF: PDF(doc, f.archivo); break;
    case Formato::HTML: HTML(doc, f); break;
    case Formato::XLS: XLS(doc, f); break;
    case Formato::TIF: TIF(doc, f.archivo); break;
    case Formato::TXT: TXT(doc, f); break;
    }
}

void PDF(const DocumentoPaginas& doc, const QString& archivo) {
    if (archivo.trimmed().isEmpty()) FallaEscritura(archivo, QStringLiteral("basExportarReporte.PDF"));
    {
        // The inner block destroys the writer before the check that the file exists, so the file
        // is closed by then.
        QPdfWriter w(archivo);
        w.setResolution(1200);
        w.setPageSize(QPageSize(QSizeF(doc.tamano.width() / 1440.0, doc.tamano.height() / 1440.0), QPageSize::Inch));
        // Without margins the painter's origin is the corner of the sheet, which is where report
        // positions are measured from.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setCreator(QStringLiteral("ERP"));
        QPainter p;
        if (!p.begin(&w)) FallaEscritura(archivo, QStringLiteral("basExportarReporte.PDF"));
        // Lets Pintar work in twips: 1440 twips become 1200 device units, one inch at this
        // resolution.
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        // A document without pages still gives one sheet, so Pintar has to accept index 0 in that
        // case too.
        for (int i = 0; i < std::max(1, doc.Cantidad()); ++i) {
            // Starting the painter already opens the first page; calling newPage for it would
            // leave a blank sheet in front.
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
    // These helpers fix the byte order whatever the machine. poner32 overwrites four bytes already
    // in out, so its position must have been reserved earlier.
    auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    auto poner32 = [&out](qsizetype pos, quint32 v) { qToLittleEndian(v, out.data() + pos); };
    out.append("II", 2);
    u16(42);
    // Remembers where the offset of the next directory goes. Each page fills in the slot left by
    // the one before it, and the last slot stays 0, which ends the chain.
    qsizetype punteroIfd = out.size();
    u32(0);
    const int paginas = std::max(1, doc.Cantidad());
    for (int i = 0; i < paginas; ++i) {
        const QImage img = doc.Imagen(i, dpi, QImage::Format_Grayscale8);
        const quint32 w = quint32(img.width()), h = quint32(img.height());
        const quint32 datos = quint32(out.size());
        // Rows are copied one at a time because QImage pads them to four bytes: a row 850 pixels
        // wide occupies 852, and only 850 may go out for the strip to measure w * h.
        for (int y = 0; y < img.height(); ++y) out.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width());
        const quint32 resol = quint32(out.size());
        // The resolution is a fraction, dpi over 1. It takes eight bytes, too many for a directory
        // entry, so tags 282 and 283 hold its offset.
        u32(quint32(dpi)); u32(1);
        // TIFF wants directories at even offsets, and an odd w * h would break that.
        if (out.size() % 2) out.append('\0');
        const quint32 ifd = quint32(out.size());
        poner32(punteroIfd, ifd);
        struct Entrada { quint16 tag, tipo; quint32 cuenta, valor; };
        // Tags must stay in ascending order. Each entry is tag, type (3 is 16 bits, 4 is 32 bits,
        // 5 a fraction), count and value. Tag 278 equals the page height, so each page is a single
        // strip starting at datos. Small values can be written as 32 bits because little endian
        // puts their low bytes first.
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

void TXT(const DocumentoPaginas& doc, const QString& archivo) { TXT(doc, FiltroDelServidor(Formato::TXT, archivo)); }

// Gives one output line per report line, with its texts joined by the separator. Pages follow one
// another with no mark between them, and the space across a page change is not counted.
void TXT(const DocumentoPaginas& doc, const Filtro& f) {
    QString texto;
    for (int i = 0; i < doc.Cantidad(); ++i) {
        const auto lineas = doc.paginas[size_t(i)].Lineas();
        for (size_t k = 0; k < lineas.size(); ++k) {
            // Con renglones vacíos, el espacio entre dos renglones se cuenta en renglones del anterior.
            if (!f.sinRenglonesVacios && k > 0) {
                const int alto = std::max(1, AltoLinea(lineas[k - 1]));
                // Calling front() requires that Lineas never return an empty line. Example: a line
                // at 1000 that is 240 high, followed by one at 1720, leaves 480, so two blank
                // lines are added. Overlapping lines give a negative gap and add none.
                const int hueco = lineas[k].front()->rect.top() - (lineas[k - 1].front()->rect.top() + alto);
                for (int v = 0; v < hueco / alto; ++v) texto += QStringLiteral("\r\n");
            }
            QStringList t;
            for (const auto* e : lineas[k]) t << e->texto;
            texto += t.join(f.separador) + QStringLiteral("\r\n");
        }
    }
    // The three leading bytes are the UTF-8 byte order mark, which lets readers recognise the
    // encoding. In Latin-1, characters outside that set are lost.
    const QByteArray datos = f.unicode ? QByteArray("\xEF\xBB\xBF") + texto.toUtf8() : texto.toLatin1();
    Grabar(f.archivo, datos, QStringLiteral("basExportarReporte.TXT"));
}

void RTF(const DocumentoPaginas& doc, const QString& archivo) {
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n";
    // RTF measures paper and tab stops in twips too, so these numbers need no conversion.
    r += "\\paperw" + QByteArray::number(doc.tamano.width()) + "\\paperh" + QByteArray::number(doc.tamano.height()) + "\n";
    for (int i = 0; i < doc.Cantidad(); ++i) {
        if (i > 0) r += "\\page\n";
        for (const auto& l : doc.paginas[size_t(i)].Lineas()) {
            // \fs counts half points, so 9.5 points becomes 19. The first text sets the size for
            // the whole line. \pard clears the previous line's tab stops, so the ones added next
            // belong to this line alone.
            r += "\\pard\\plain\\f0\\fs" + QByteArray::number(qRound(l.front()->tamano * 2));
            // Tabuladores en la posición de cada texto del renglón.
            for (size_t k = 1; k < l.size(); ++k) r += "\\tx" + QByteArray::number(l[k]->rect.left());
            // This space ends the last control word and is not printed. Without it, a text
            // starting with a digit would be read as part of that word's number.
            r += ' ';
            for (size_t k = 0; k < l.size(); ++k) {
                if (k > 0) r += "\\tab ";
                // The braces keep bold from reaching the texts that follow.
                if (l[k]->negrita) r += "{\\b " + basRTF::Escapar(l[k]->texto) + "}";
                else r += basRTF::Escapar(l[k]->texto);
            }
            r += "\\par\n";
        }
    }
    r += "}\n";
    Grabar(archivo, r, QStringLiteral("basExportarReporte.RTF"));
}

void XLS(const DocumentoPaginas& doc, const QString& archivo) { XLS(doc, FiltroDelServidor(Formato::XLS, archivo)); }

// Works in two passes: the first derives one set of columns from the whole report, so that all
// sheets share it, and the second places the texts in rows.
void XLS(const DocumentoPaginas& doc, const Filtro& f) {
    // Las columnas salen de las posiciones izquierdas de todos los textos del reporte; cada una
    // llega hasta la siguiente (la última, hasta el texto que más se extiende), con el ancho mínimo.
    std::map<int, int> derecha;   // izquierda -> borde derecho más lejano de sus textos
    // QRect::right() is the last position inside the rectangle, hence the + 1 to get the edge.
    for (const auto& p : doc.paginas)
        for (const auto& l : p.Lineas())
            for (const auto* e : l) derecha[e->rect.left()] = std::max(derecha[e->rect.left()], e->rect.right() + 1);
    std::map<int, int> columna;
    std::vector<int> anchos;
    for (auto it = derecha.begin(); it != derecha.end(); ++it) {
        columna[it->first] = int(anchos.size());
        const auto sig = std::next(it);
        // Example: lefts at 500 and 3000, with the last text ending at 5000, give widths 2500 and
        // 2000. With the margin, the first becomes 3000.
        int ancho = sig != derecha.end() ? sig->first - it->first : it->second - it->first;
        ancho = std::max(ancho, f.anchoMinimoColumna);
        // An empty anchos marks the first column. The margin is added after the minimum is
        // applied, so it always counts in full.
        if (anchos.empty() && f.margen) ancho += it->first;   // el margen izquierdo de la hoja
        anchos.push_back(ancho);
    }
    GrillaPlanilla libro;
    QByteArray datos;
    // Anything the workbook throws becomes error 75 with its own message. Grabar is called outside
    // the try, so its error passes through unchanged.
    try {
        int hoja = -1, fila = 0;
        auto nuevaHoja = [&](int n) {
            hoja = libro.AgregarHoja(QStringLiteral("Hoja%1").arg(n));
            fila = 0;
            // Un carácter de la planilla mide unos 105 twips.
            for (size_t c = 0; c < anchos.size(); ++c) libro.AnchoColumna(hoja, int(c), anchos[c] / 105.0);
        };
        // Must come before any write, because hoja starts at -1. It also gives a report without
        // pages its one sheet.
        nuevaHoja(1);
        for (int i = 0; i < doc.Cantidad(); ++i) {
            if (f.variasHojas && i > 0) nuevaHoja(i + 1);
            const auto lineas = doc.paginas[size_t(i)].Lineas();
            for (size_t k = 0; k < lineas.size(); ++k) {
                // Sin recortar, el espacio entre dos renglones queda como una fila vacía de ese alto.
                if (!f.recortarVacios && k > 0) {
                    const int hueco = lineas[k].front()->rect.top() -
                                      (lineas[k - 1].front()->rect.top() + AltoLinea(lineas[k - 1]));
                    // The gap takes a row of its own and the text moves to the next one. Heights
                    // go from twips to points, so 300 becomes 15; gaps under the minimum are
                    // dropped.
                    if (hueco >= std::max(1, f.altoMinimoFila)) libro.AltoFila(hoja, fila++, hueco / 20.0);
                }
                int ultima = -1;
                for (const auto* e : lineas[k]) {
                    int col = columna[e->rect.left()];
                    // A shift can push the following texts as well: columns 0, 0, 1 end up as 0,
                    // 1, 2. The last one may therefore pass the final computed column.
                    if (col <= ultima) col = ultima + 1;   // dos textos en la misma columna
                    ultima = col;
                    libro.Escribir(hoja, fila, col, e->texto);
                }
                if (!f.altoAutomatico) libro.AltoFila(hoja, fila, std::max(f.altoMinimoFila, AltoLinea(lineas[k])) / 20.0);
                ++fila;
            }
            // The break goes after the last row written, and not after the last page. The fila > 0
            // test avoids row -1 when the pages so far had no lines.
            if (f.saltosPagina && !f.variasHojas && i + 1 < doc.Cantidad() && fila > 0) libro.SaltoDespuesDeFila(hoja, fila - 1);
        }
        datos = libro.Contenido();
    } catch (const std::exception& e) {
        throw ErrorErp(75, QString::fromUtf8(e.what()), QStringLiteral("basExportarReporte.XLS"));
    }
    Grabar(f.archivo, datos, QStringLiteral("basExportarReporte.XLS"));
}

// ---------------------------------------------------------------- HTML

namespace {

/// Píxeles de pantalla de una medida en twips.
int PxHtml(int twips) { return int(std::lround(twips / 15.0)); }

/// Texto para HTML: escapado y, fuera de UTF-8, lo que no es ASCII como referencia numérica
/// (así vale en cualquier juego de caracteres).
QString EscaparHtml(const QString& t, bool soloAscii) {
    // Escaping comes first; done afterwards, it would spoil the ampersands of the numeric
    // references.
    const QString e = t.toHtmlEscaped();
    if (!soloAscii) return e;
    QString r;
    // Whole code points are used so that a character stored as two surrogates gives one reference.
    // The letter ñ becomes &#241;.
    for (const char32_t c : e.toUcs4()) {
        if (c < 128) r += QChar(char16_t(c));
        else r += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return r;
}

// Goes into the page itself or into a .css file. The class names must match those that Pagina and
// Navegacion write.
const char* const EstilosHtml =
    "body { background: #808080; margin: 0; padding: 10px; }\n"
    ".pagina { position: relative; margin: 0 auto 10px auto; background: white; overflow: hidden; "
    "border: 1px solid #404040; }\n"
    ".pagina svg, .pagina img.fondo { position: absolute; left: 0; top: 0; }\n"
    ".t { position: absolute; white-space: nowrap; overflow: hidden; display: flex; align-items: center; "
    "color: black; }\n"
    ".t.r { white-space: normal; }\n"
    ".i { position: absolute; }\n"
    ".nav { text-align: center; font-family: sans-serif; margin: 4px; }\n"
    ".nav a { color: white; margin: 0 8px; }\n";

// Renders pages and writes the files that make up the HTML output. It keeps references to the
// document and the filter, so both must outlive it. The name base, extension, encoding and
// soloAscii have to be set before Escribir.
struct EscritorHtml {
    EscritorHtml(const DocumentoPaginas& d, const Filtro& filtro, const QString& carpetaPaginas, const QString& carpetaImagenes)
        : doc(d), f(filtro), paginas(carpetaPaginas), imagenes(carpetaImagenes) {}

    const DocumentoPaginas& doc;
    const Filtro& f;
    QDir paginas, imagenes;
    QString base, extension;
    bool soloAscii = false;
    QByteArray codigo;                  // juego de caracteres declarado
    std::vector<std::pair<QString, QByteArray>> archivosImagen;   // nombre relativo a la carpeta de imágenes, PNG
    bool enMime = false;

    // Images are compared by their PNG bytes, so a background repeated on every page is stored
    // once. The image is only queued here; whoever renders pages must write archivosImagen
    // afterwards.
    QString NombreImagen(const QImage& img) {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        for (const auto& [n, datos] : archivosImagen)
            if (datos == png) return n;
        const QString nombre = base + QStringLiteral("_img%1.png").arg(archivosImagen.size() + 1);
        archivosImagen.emplace_back(nombre, png);
        return nombre;
    }
    /// Dirección de una imagen vista desde las páginas.
    QString RutaImagen(const QString& nombre) const {
        // Inside the MIME file the address must equal the Content-Location of the image part,
        // which is the bare name.
        return enMime ? nombre : paginas.relativeFilePath(imagenes.filePath(nombre));
    }

    QString Pagina(int i) {
        const auto& pg = doc.paginas[size_t(i)];
        // At 15 twips per pixel, a sheet 12240 twips wide measures 816 pixels.
        const int w = PxHtml(doc.tamano.width()), h = PxHtml(doc.tamano.height());
        // The p1, p2 ids are the anchors that the frame index links to when all pages share a
        // file.
        QString out = QStringLiteral("<div class=\"pagina\" id=\"p%1\" style=\"width:%2px;height:%3px\">\n").arg(i + 1).arg(w).arg(h);
        if (!doc.fondo.isNull())
            out += QStringLiteral("<img class=\"fondo\" src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\">\n")
                       .arg(RutaImagen(NombreImagen(doc.fondo))).arg(w).arg(h);
        // Líneas y cajas en un dibujo; textos e imágenes encima, en su lugar.
        QString trazos;
        for (const auto& e : pg.elementos) {
            // Never thinner than one pixel, so a zero thickness still shows.
            const double g = std::max(1.0, e.grosor / 15.0);
            if (e.tipo == Reportes::Elemento::Linea)
                trazos += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"black\" stroke-width=\"%5\"/>\n")
                              .arg(e.rect.left() / 15.0).arg(e.rect.top() / 15.0).arg((e.rect.right() + 1) / 15.0)
                              .arg((e.rect.bottom() + 1) / 15.0).arg(g);
            else if (e.tipo == Reportes::Elemento::Caja)
                trazos += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"black\" stroke-width=\"%5\"/>\n")
                              .arg(e.rect.left() / 15.0).arg(e.rect.top() / 15.0).arg(e.rect.width() / 15.0)
                              .arg(e.rect.height() / 15.0).arg(g);
        }
        if (!trazos.isEmpty())
            out += QStringLiteral("<svg width=\"%1\" height=\"%2\" xmlns=\"http://www.w3.org/2000/svg\">\n").arg(w).arg(h) +
                   trazos + QStringLiteral("</svg>\n");
        for (const auto& e : pg.elementos) {
            const QString lugar = QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px")
                                      .arg(PxHtml(e.rect.left())).arg(PxHtml(e.rect.top()))
                                      .arg(std::max(1, PxHtml(e.rect.width()))).arg(std::max(1, PxHtml(e.rect.height())));
            if (e.tipo == Reportes::Elemento::Imagen && !e.imagen.isNull()) {
                out += QStringLiteral("<img class=\"i\" src=\"%1\" style=\"%2\" alt=\"\">\n").arg(RutaImagen(NombreImagen(e.imagen)), lugar);
            } else if (e.tipo == Reportes::Elemento::Texto && !e.texto.isEmpty()) {
                // Wrapping is allowed only when the box is at least 2.3 times the font size: at 10
                // points, from 460 twips up. Lower boxes stay on one line.
                const bool renglones = e.rect.height() >= qRound(e.tamano * 20 * 2.3);
                // The flex value places the text block in its box, while text-align places the
                // lines inside it; wrapped text needs both.
                const char* alineacion = e.alineacion == 1 ? "flex-end" : e.alineacion == 2 ? "center" : "flex-start";
                const char* texto = e.alineacion == 1 ? "right" : e.alineacion == 2 ? "center" : "left";
                QString fuente = e.fuente.isEmpty() ? QStringLiteral("DejaVu Sans") : e.fuente;
                // These characters would end the font name or the style attribute early.
                fuente.remove(QLatin1Char('"')).remove(QLatin1Char('\'')).remove(QLatin1Char(';'));
                // Como en la hoja: un texto que no entra se achica y, si ni así entra, sale de su lugar.
                const Reportes::Trazo trazo = Reportes::TrazoTexto(e);
                // All strings go in a single arg call, so a %1 inside the report's own text is not
                // taken for a placeholder.
                out += QStringLiteral("<div class=\"t%1\" style=\"%2;justify-content:%3;text-align:%4;font-family:'%5';"
                                      "font-size:%6pt%7%8\">%9</div>\n")
                           .arg(renglones ? QStringLiteral(" r") : QString(), lugar, QLatin1String(alineacion),
                                QLatin1String(texto), EscaparHtml(fuente, soloAscii), QString::number(trazo.tamano),
                                (trazo.desborda ? QStringLiteral(";overflow:visible") : QString()) +
                                    (e.negrita ? QStringLiteral(";font-weight:bold") : QString()),
                                e.cursiva ? QStringLiteral(";font-style:italic") : QString(),
                                EscaparHtml(e.texto, soloAscii).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
            }
        }
        return out + QStringLiteral("</div>\n");
    }

    // Stops after the head because the frames page continues with a frameset and the others with a
    // body.
    QString Encabezado(const QString& titulo) const {
        QString h = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"%1\">\n<title>%2</title>\n")
                        .arg(QString::fromLatin1(codigo), EscaparHtml(titulo, soloAscii));
        // A MIME file carries its styles inside, since no .css is written next to it.
        if (f.hojaEstilo && !enMime) h += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">\n").arg(base + QStringLiteral(".css"));
        else h += QStringLiteral("<style>\n") + QLatin1String(EstilosHtml) + QStringLiteral("</style>\n");
        return h + QStringLiteral("</head>\n");
    }

    QString Documento(const QString& cuerpo) const {
        return Encabezado(f.titulo) + QStringLiteral("<body>\n") + cuerpo + QStringLiteral("</body>\n</html>\n");
    }

    QByteArray Bytes(const QString& texto) const {
        if (!soloAscii) return texto.toUtf8();
        return texto.toLatin1();   // ya es ASCII
    }

    void GrabarPagina(const QString& nombre, const QString& texto) {
        Grabar(paginas.filePath(nombre), Bytes(texto), QStringLiteral("basExportarReporte.HTML"));
    }

    QString NombrePagina(int i) const { return base + QStringLiteral("_%1").arg(i + 1) + extension; }

    QString Navegacion(int i, int n) const {
        QString nav = QStringLiteral("<div class=\"nav\">");
        // Page 1 lives in the main file and not in a numbered one, so the link back from page 2
        // needs that name.
        if (i > 0) nav += QStringLiteral("<a href=\"%1\">Anterior</a>").arg(i == 1 ? base + extension : NombrePagina(i - 1));
        nav += EscaparHtml(QStringLiteral("Página %1 de %2").arg(i + 1).arg(n), soloAscii);
        if (i + 1 < n) nav += QStringLiteral("<a href=\"%1\">Siguiente</a>").arg(NombrePagina(i + 1));
        return nav + QStringLiteral("</div>\n");
    }

    // Returns the path of the file to open first. The MIME branch leaves before any stylesheet is
    // written.
    QString Escribir() {
        const int n = doc.Cantidad();
        if (f.archivoMIME) return EscribirMime();
        if (f.hojaEstilo)
            Grabar(paginas.filePath(base + QStringLiteral(".css")), QByteArray(EstilosHtml), QStringLiteral("basExportarReporte.HTML"));
        QString principal = base + extension;
        QStringList destinos;   // lo que enlaza el índice de los marcos, por página
        if (f.variasPaginas) {
            for (int i = 0; i < n; ++i) {
                // Sin marcos la primera página es el archivo principal y se navega con enlaces.
                const QString nombre = f.marcos ? NombrePagina(i) : (i == 0 ? principal : NombrePagina(i));
                // With frames the index does the navigating, so pages carry no links of their own.
                GrabarPagina(nombre, Documento((f.marcos ? QString() : Navegacion(i, n)) + Pagina(i)));
                destinos << nombre;
            }
        } else {
            QString cuerpo;
            for (int i = 0; i < n; ++i) cuerpo += Pagina(i);
            // With frames the main name belongs to the frameset, so the pages move to a _paginas
            // file.
            const QString nombre = f.marcos ? base + QStringLiteral("_paginas") + extension : principal;
            GrabarPagina(nombre, Documento(cuerpo));
            for (int i = 0; i < n; ++i) destinos << nombre + QStringLiteral("#p%1").arg(i + 1);
        }
        if (f.marcos) {
            QString indice;
            for (int i = 0; i < n; ++i)
                indice += QStringLiteral("<div class=\"nav\"><a href=\"%1\" target=\"pagina\">%2</a></div>\n")
                              .arg(destinos[i], EscaparHtml(QStringLiteral("Página %1").arg(i + 1), soloAscii));
            const QString nombreIndice = base + QStringLiteral("_indice") + extension;
            GrabarPagina(nombreIndice, Documento(indice));
            // Without pages destinos is empty, and the second frame then shows the index.
            GrabarPagina(principal, Encabezado(f.titulo) +
                                        QStringLiteral("<frameset cols=\"160,*\">\n<frame name=\"indice\" src=\"%1\">\n"
                                                       "<frame name=\"pagina\" src=\"%2\">\n</frameset>\n</html>\n")
                                            .arg(nombreIndice, destinos.value(0, nombreIndice)));
        }
        // Has to follow the rendering, because Pagina is what fills this list.
        for (const auto& [nombre, png] : archivosImagen)
            Grabar(imagenes.filePath(nombre), png, QStringLiteral("basExportarReporte.HTML"));
        return paginas.filePath(principal);
    }

    /// Un solo archivo MIME (.mht) con todas las páginas y sus imágenes.
    QString EscribirMime() {
        // These three are set before any page is rendered, since they change image addresses and
        // escaping. They override the encoding that HTML chose.
        enMime = true;
        soloAscii = true;   // la parte HTML va en 7 bits
        codigo = "us-ascii";
        QString cuerpo;
        for (int i = 0; i < doc.Cantidad(); ++i) cuerpo += Pagina(i);
        const QString html = Documento(cuerpo);
        const QByteArray limite = "----=_Reporte_" + QByteArray::number(quint64(QDateTime::currentMSecsSinceEpoch()));
        QByteArray m = "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"" + limite +
                       "\"; type=\"text/html\"\r\n\r\n";
        m += "--" + limite + "\r\nContent-Type: text/html; charset=\"us-ascii\"\r\nContent-Transfer-Encoding: 7bit\r\n"
             "Content-Location: " + (base + extension).toUtf8() + "\r\n\r\n";
        // The markup is built with bare line feeds, while MIME lines end in CR LF.
        m += html.toLatin1().replace("\n", "\r\n");
        for (const auto& [nombre, png] : archivosImagen) {
            m += "\r\n--" + limite + "\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n"
                 "Content-Location: " + nombre.toUtf8() + "\r\n\r\n";
            const QByteArray b64 = png.toBase64();
            // MIME limits base64 lines to 76 characters. A 100-byte image gives 136, split into 76
            // and 60.
            for (qsizetype k = 0; k < b64.size(); k += 76) m += b64.mid(k, 76) + "\r\n";
        }
        m += "\r\n--" + limite + "--\r\n";
        const QString archivo = paginas.filePath(base + QStringLiteral(".mht"));
        Grabar(archivo, m, QStringLiteral("basExportarReporte.HTML"));
        return archivo;
    }
};

} // namespace

// Checks the name and folders before anything is written, then prepares the writer and returns the
// path of the file to open.
QString HTML(const DocumentoPaginas& doc, const Filtro& f) {
    const QString prefijo = f.prefijo.trimmed();
    if (prefijo.isEmpty()) throw ErrorErp(75, QStringLiteral("Falta el nombre del archivo a escribir"), QStringLiteral("basExportarReporte.HTML"));
    const QString carpeta = f.carpetaHTML.trimmed().isEmpty() ? Entorno::CarpetaDatos() : f.carpetaHTML;
    EscritorHtml w(doc, f, carpeta, f.carpetaImagenes.trimmed().isEmpty() ? carpeta : f.carpetaImagenes);
    const QString sufijo = QFileInfo(prefijo).suffix().toLower();
    if (sufijo == QLatin1String("htm") || sufijo == QLatin1String("html")) {
        // The suffix is lowercased only for the comparison: "ventas.HTML" gives base "ventas" and
        // extension ".HTML".
        w.base = prefijo.left(prefijo.size() - sufijo.size() - 1);
        w.extension = prefijo.right(sufijo.size() + 1);
    } else {
        // Any other ending belongs to the name, so "ventas.v2" becomes "ventas.v2.htm".
        w.base = prefijo;
        w.extension = QStringLiteral(".htm");
    }
    // El juego de caracteres pedido se declara; fuera de UTF-8 lo que no es ASCII va como referencia.
    const QString juego = f.juegoCaracteres.trimmed();
    w.soloAscii = !juego.isEmpty() && juego.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0 &&
                  juego.compare(QLatin1String("utf8"), Qt::CaseInsensitive) != 0;
    // With no encoding requested, the page declares utf-8 and soloAscii stays false.
    w.codigo = juego.isEmpty() ? QByteArray("utf-8") : juego.toLatin1();
    // Folders are not created here; a missing one raises error 76, naming the page folder first.
    if (!w.paginas.exists() || !w.imagenes.exists())
        throw ErrorErp(76, QStringLiteral("No existe la carpeta %1").arg(!w.paginas.exists() ? w.paginas.path() : w.imagenes.path()),
                       QStringLiteral("basExportarReporte.HTML"));
    return w.Escribir();
}

} // namespace basExportarReporte
