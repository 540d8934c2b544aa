/*
 * Builds a spreadsheet workbook (Office Open XML packed in a zip) in memory and saves it to disk.
 * AgregarHoja returns a sheet index that the writing methods take; they fill per-sheet maps keyed
 * by zero-based row and column, while fonts go into one list, letras_, shared by the whole
 * workbook. Nothing is serialized until Contenido, which turns that state into XML parts, hands
 * them to Zip and returns the bytes; Guardar writes those bytes to a file. A sheet index out of
 * range is ignored without error, so a sheet has to be added before its cells are written.
 */
#include "GrillaPlanilla.h"
#include <algorithm>
#include <QByteArray>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <functional>
#include <stdexcept>
#include <zlib.h>

namespace {

const char* const NsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const NsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const NsPkg = "http://schemas.openxmlformats.org/package/2006/relationships";

// Low byte first, as zip requires, whatever the byte order of the machine: 0x0800 is stored as 00
// 08.
void Poner16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void Poner32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// Zip mínimo: cada parte comprimida (deflate) con su encabezado local y el directorio central.
class Zip {
public:
    // Compresses the part in one go, then appends its local header and data to cuerpo_ and a
    // matching entry to central_. Both records repeat the same CRC, sizes and name and must stay
    // in agreement, because readers locate parts through the central directory.
    void Agregar(const QString& nombre, const QByteArray& datos) {
        const QByteArray n = nombre.toUtf8();
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
        // deflate is called only once below, so the buffer must hold the worst case from the
        // start; compressBound gives that for data that does not shrink, with 64 bytes to spare.
        QByteArray comprimido(qsizetype(compressBound(uLong(datos.size())) + 64), Qt::Uninitialized);
        z_stream s{};
        // The negative window size asks for raw deflate, without the zlib header and checksum. Zip
        // entries need it that way and carry their own CRC.
        if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("No se pudo comprimir el libro");
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
        s.avail_in = uInt(datos.size());
        s.next_out = reinterpret_cast<Bytef*>(comprimido.data());
        s.avail_out = uInt(comprimido.size());
        const int r = deflate(&s, Z_FINISH);
        // The compressor state is released before the result is checked, so the throw below does
        // not leak it. Anything other than Z_STREAM_END means the data was not fully compressed.
        deflateEnd(&s);
        if (r != Z_STREAM_END) throw std::runtime_error("No se pudo comprimir el libro");
        comprimido.truncate(qsizetype(s.total_out));

        // Taken before the header is appended: it is the position of this part's local header,
        // which the central entry has to point to.
        const quint32 desplazamiento = quint32(cuerpo_.size());
        Poner32(cuerpo_, 0x04034b50);
        Poner16(cuerpo_, 20);        // versión necesaria
        Poner16(cuerpo_, 0x0800);    // nombres en UTF-8
        Poner16(cuerpo_, 8);         // deflate
        Poner16(cuerpo_, 0);         // hora
        Poner16(cuerpo_, 0x21);      // fecha: 1/1/1980
        Poner32(cuerpo_, crc);
        Poner32(cuerpo_, quint32(comprimido.size()));
        Poner32(cuerpo_, quint32(datos.size()));
        Poner16(cuerpo_, quint16(n.size()));
        // Length of the extra field: there is none, so the name is followed directly by the data.
        Poner16(cuerpo_, 0);
        cuerpo_ += n;
        cuerpo_ += comprimido;

        // Same data as the local header, preceded by one more version field (the one that made the
        // file) and followed by the fields that exist only here.
        Poner32(central_, 0x02014b50);
        Poner16(central_, 20);
        Poner16(central_, 20);
        Poner16(central_, 0x0800);
        Poner16(central_, 8);
        Poner16(central_, 0);
        Poner16(central_, 0x21);
        Poner32(central_, crc);
        Poner32(central_, quint32(comprimido.size()));
        Poner32(central_, quint32(datos.size()));
        Poner16(central_, quint16(n.size()));
        // From here on: no extra field, no comment, disk 0, no internal or external attributes,
        // and last the offset of the local header.
        Poner16(central_, 0);
        Poner16(central_, 0);
        Poner16(central_, 0);
        Poner16(central_, 0);
        Poner32(central_, 0);
        Poner32(central_, desplazamiento);
        central_ += n;
        ++partes_;
    }
    // Joins the parts and the directory and adds the end record. The directory starts right after
    // the parts, so its offset is the size of cuerpo_. It works on a copy and leaves the object
    // unchanged.
    QByteArray Cerrar() const {
        QByteArray z = cuerpo_ + central_;
        Poner32(z, 0x06054b50);
        Poner16(z, 0);
        Poner16(z, 0);
        // The count goes twice: entries on this disk and entries in total, equal because there is
        // a single disk.
        Poner16(z, quint16(partes_));
        Poner16(z, quint16(partes_));
        Poner32(z, quint32(central_.size()));
        Poner32(z, quint32(cuerpo_.size()));
        Poner16(z, 0);
        return z;
    }
private:
    QByteArray cuerpo_, central_;
    int partes_ = 0;
};

// Quita los caracteres que XML no admite (controles salvo tabulador y saltos de línea).
QString TextoXml(const QString& t) {
    // Works on UTF-16 units; surrogates are above 0x20, so characters made of two units pass
    // through whole.
    QString r;
    r.reserve(t.size());
    for (QChar c : t)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) r += c;
    return r;
}

} // namespace

// Column letters from a zero-based index. There is no zero digit in this numbering, hence the n -
// 1 in each step: 25 gives "Z" and 26 gives "AA". For 27, n = 28 yields 'B', then n = 27 / 26 = 1
// yields 'A', and the result is "AB".
QString GrillaPlanilla::Columna(int col) {
    QString r;
    for (int n = col + 1; n > 0; n = (n - 1) / 26) r.prepend(QChar('A' + (n - 1) % 26));
    return r;
}

// Checks the name before touching hojas_, so a rejected name leaves the workbook as it was. The
// limits are those of spreadsheet programs: 1 to 31 characters, none of the reserved ones, and no
// apostrophe at either end.
int GrillaPlanilla::AgregarHoja(const QString& nombre) {
    static const QString prohibidos = QStringLiteral("[]:*?/\\");
    bool valido = !nombre.isEmpty() && nombre.size() <= 31 && !nombre.startsWith(QLatin1Char('\''))
                  && !nombre.endsWith(QLatin1Char('\''));
    for (QChar c : nombre) if (prohibidos.contains(c)) valido = false;
    if (!valido)
        throw std::invalid_argument(QStringLiteral("El nombre de hoja \"%1\" no es válido para una planilla").arg(nombre).toStdString());
    // Names are compared without case, as spreadsheet programs do: "Ventas" and "VENTAS" cannot
    // share a workbook.
    for (const auto& h : hojas_)
        if (h.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            throw std::invalid_argument(QStringLiteral("La hoja \"%1\" ya existe en el libro").arg(nombre).toStdString());
    Hoja h;
    h.nombre = nombre;
    hojas_.push_back(std::move(h));
    return int(hojas_.size()) - 1;
}

// An empty text returns early and does not clear the cell: what was written there before remains.
// A position beyond the sheet limits (1048576 rows, 16384 columns) throws instead of being
// ignored, so that data is not lost silently. The font set by Letra is kept, whichever of the two
// is called first.
void GrillaPlanilla::Escribir(int hoja, int fila, int col, const QString& texto) {
    if (hoja < 0 || hoja >= int(hojas_.size()) || fila < 0 || col < 0 || texto.isEmpty()) return;
    if (fila >= 1048576 || col >= 16384) throw std::out_of_range("La grilla no entra en una hoja de planilla");
    hojas_[size_t(hoja)].celdas[{fila, col}] = texto;
    // A cell that was numeric becomes text again when rewritten. EscribirNumero depends on this
    // order: it calls here first and sets the mark afterwards.
    hojas_[size_t(hoja)].numeros.erase({fila, col});
}

// Unlike Escribir, a column beyond the limit is ignored, since only a width would be lost. Values
// are brought into the 0 to 255 range that spreadsheets accept: 300 is stored as 255.
void GrillaPlanilla::AnchoColumna(int hoja, int col, double caracteres) {
    if (hoja < 0 || hoja >= int(hojas_.size()) || col < 0 || col >= 16384) return;
    hojas_[size_t(hoja)].anchos[col] = std::clamp(caracteres, 0.0, 255.0);
}

// Height in points, limited to the spreadsheet maximum of 409. The row does not need cells:
// Contenido also writes rows that have only a height.
void GrillaPlanilla::AltoFila(int hoja, int fila, double puntos) {
    if (hoja < 0 || hoja >= int(hojas_.size()) || fila < 0 || fila >= 1048576) return;
    hojas_[size_t(hoja)].altos[fila] = std::clamp(puntos, 0.0, 409.0);
}

// The row is zero-based and stays above the break. Each call adds one break, and they are written
// in call order.
void GrillaPlanilla::SaltoDespuesDeFila(int hoja, int fila) {
    if (hoja < 0 || hoja >= int(hojas_.size()) || fila < 0 || fila >= 1048576) return;
    hojas_[size_t(hoja)].saltos.push_back(fila);
}

// Generates the whole package from the current state, so it can be called again after more
// changes. Sheet i is known as sheet(i+1).xml and rId(i+1) in the content types, the workbook, its
// relationships and the zip entry; changing the numbering in one place breaks the link with the
// others.
QByteArray GrillaPlanilla::Contenido() const {
    // Each part gets its own buffer and writer. The body only writes elements; the XML declaration
    // and the end of the document are added here.
    auto xml = [](const std::function<void(QXmlStreamWriter&)>& cuerpo) {
        QByteArray b;
        QXmlStreamWriter w(&b);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        cuerpo(w);
        w.writeEndDocument();
        return b;
    };
    Zip zip;
    zip.Agregar(QStringLiteral("[Content_Types].xml"), xml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Types"));
        w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        w.writeEmptyElement(QStringLiteral("Default"));
        w.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        w.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        w.writeEmptyElement(QStringLiteral("Default"));
        w.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        w.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        w.writeEmptyElement(QStringLiteral("Override"));
        w.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/workbook.xml"));
        w.writeAttribute(QStringLiteral("ContentType"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"));
        // The styles part exists only if some font was registered. This condition is repeated for
        // the relationship and for the part itself, and the three must agree, or the package would
        // declare a part it does not contain.
        if (!letras_.empty()) {
            w.writeEmptyElement(QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/styles.xml"));
            w.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"));
        }
        for (size_t i = 0; i < hojas_.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("Override"));
            w.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i + 1));
            w.writeAttribute(QStringLiteral("ContentType"),
                             QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"));
        }
        w.writeEndElement();
    }));
    // Entry point of the package: readers start from this relationship to find the workbook.
    zip.Agregar(QStringLiteral("_rels/.rels"), xml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Relationships"));
        w.writeDefaultNamespace(QLatin1String(NsPkg));
        w.writeEmptyElement(QStringLiteral("Relationship"));
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
        w.writeAttribute(QStringLiteral("Type"), QLatin1String(NsRel) + QStringLiteral("/officeDocument"));
        w.writeAttribute(QStringLiteral("Target"), QStringLiteral("xl/workbook.xml"));
        w.writeEndElement();
    }));
    zip.Agregar(QStringLiteral("xl/workbook.xml"), xml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("workbook"));
        w.writeDefaultNamespace(QLatin1String(NsMain));
        // Declares the prefix r on the root, so that the id attribute of each sheet comes out as
        // r:id.
        w.writeNamespace(QLatin1String(NsRel), QStringLiteral("r"));
        w.writeStartElement(QStringLiteral("sheets"));
        // The order here is the order of the tabs, the same in which the sheets were added.
        for (size_t i = 0; i < hojas_.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("sheet"));
            w.writeAttribute(QStringLiteral("name"), hojas_[i].nombre);
            w.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
            w.writeAttribute(QLatin1String(NsRel), QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
        }
        w.writeEndElement();
        w.writeEndElement();
    }));
    zip.Agregar(QStringLiteral("xl/_rels/workbook.xml.rels"), xml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Relationships"));
        w.writeDefaultNamespace(QLatin1String(NsPkg));
        for (size_t i = 0; i < hojas_.size(); ++i) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(i + 1));
            w.writeAttribute(QStringLiteral("Type"), QLatin1String(NsRel) + QStringLiteral("/worksheet"));
            w.writeAttribute(QStringLiteral("Target"), QStringLiteral("worksheets/sheet%1.xml").arg(i + 1));
        }
        if (!letras_.empty()) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            // A name without a number cannot collide with the rId1, rId2... of the sheets. The
            // workbook does not cite it; readers find the styles by the relationship type.
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rIdEstilos"));
            w.writeAttribute(QStringLiteral("Type"), QLatin1String(NsRel) + QStringLiteral("/styles"));
            w.writeAttribute(QStringLiteral("Target"), QStringLiteral("styles.xml"));
        }
        w.writeEndElement();
    }));
    if (!letras_.empty()) {
        // Una letra por estilo (la 0 es la de la planilla) y un formato de celda por letra.
        zip.Agregar(QStringLiteral("xl/styles.xml"), xml([&](QXmlStreamWriter& w) {
            // Color 0 means no color of its own, so the element is omitted and the default
            // applies. Otherwise it is written as opaque ARGB with six padded digits: 0xC000
            // becomes "FF00C000".
            auto letra = [&](bool negrita, unsigned color) {
                w.writeStartElement(QStringLiteral("font"));
                if (negrita) w.writeEmptyElement(QStringLiteral("b"));
                if (color != 0) {
                    w.writeEmptyElement(QStringLiteral("color"));
                    w.writeAttribute(QStringLiteral("rgb"), QStringLiteral("FF%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper());
                }
                w.writeEmptyElement(QStringLiteral("sz"));
                w.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
                w.writeEmptyElement(QStringLiteral("name"));
                w.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
                w.writeEndElement();
            };
            // Format number i uses font number i. That is why the value stored by Letra serves
            // directly as the s attribute of a cell.
            auto formato = [&](size_t letraId) {
                w.writeEmptyElement(QStringLiteral("xf"));
                w.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
                w.writeAttribute(QStringLiteral("fontId"), QString::number(letraId));
                w.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
                w.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
                w.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
                if (letraId > 0) w.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
            };
            w.writeStartElement(QStringLiteral("styleSheet"));
            w.writeDefaultNamespace(QLatin1String(NsMain));
            w.writeStartElement(QStringLiteral("fonts"));
            // One more than letras_, for the default font written first as number 0.
            w.writeAttribute(QStringLiteral("count"), QString::number(letras_.size() + 1));
            letra(false, 0);
            for (const auto& [negrita, color] : letras_) letra(negrita, color);
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("fills"));
            w.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
            // Spreadsheet programs reserve the first two fills for these patterns, so both are
            // written although the formats use only number 0.
            for (const char* patron : {"none", "gray125"}) {
                w.writeStartElement(QStringLiteral("fill"));
                w.writeEmptyElement(QStringLiteral("patternFill"));
                w.writeAttribute(QStringLiteral("patternType"), QLatin1String(patron));
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("borders"));
            w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
            w.writeStartElement(QStringLiteral("border"));
            for (const char* lado : {"left", "right", "top", "bottom", "diagonal"}) w.writeEmptyElement(QLatin1String(lado));
            w.writeEndElement();
            w.writeEndElement();
            // Base format that the xfId 0 of each cell format refers to.
            w.writeStartElement(QStringLiteral("cellStyleXfs"));
            w.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
            w.writeEmptyElement(QStringLiteral("xf"));
            w.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("cellXfs"));
            w.writeAttribute(QStringLiteral("count"), QString::number(letras_.size() + 1));
            // Inclusive limit: format 0 is the default one and the rest correspond to letras_[i -
            // 1].
            for (size_t i = 0; i <= letras_.size(); ++i) formato(i);
            w.writeEndElement();
            w.writeEndElement();
        }));
    }
    // Inside a sheet the format fixes the order of the blocks: cols, then sheetData, then
    // rowBreaks.
    for (size_t i = 0; i < hojas_.size(); ++i) {
        zip.Agregar(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), xml([&](QXmlStreamWriter& w) {
            const Hoja& h = hojas_[i];
            w.writeStartElement(QStringLiteral("worksheet"));
            w.writeDefaultNamespace(QLatin1String(NsMain));
            // The block is omitted when there are no widths, because an empty cols element is not
            // valid.
            if (!h.anchos.empty()) {
                w.writeStartElement(QStringLiteral("cols"));
                for (const auto& [col, ancho] : h.anchos) {
                    w.writeEmptyElement(QStringLiteral("col"));
                    w.writeAttribute(QStringLiteral("min"), QString::number(col + 1));
                    w.writeAttribute(QStringLiteral("max"), QString::number(col + 1));
                    w.writeAttribute(QStringLiteral("width"), QString::number(ancho, 'f', 2));
                    w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
                }
                w.writeEndElement();
            }
            w.writeStartElement(QStringLiteral("sheetData"));
            // Row whose element is open, or -1 while there is none. Rows must come out in
            // ascending order and once each, which relies on celdas and altos being traversed in
            // ascending order.
            int filaAbierta = -1;
            // Closes the previous row, if any, before opening the new one, and adds the fixed
            // height if the row has one.
            auto abrirFila = [&](int fila) {
                if (filaAbierta >= 0) w.writeEndElement();
                w.writeStartElement(QStringLiteral("row"));
                w.writeAttribute(QStringLiteral("r"), QString::number(fila + 1));
                if (auto alto = h.altos.find(fila); alto != h.altos.end()) {
                    w.writeAttribute(QStringLiteral("ht"), QString::number(alto->second, 'f', 2));
                    w.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
                }
                filaAbierta = fila;
            };
            // Las filas de alto fijo sin celdas van en su lugar, entre las que tienen celdas.
            auto altoPendiente = h.altos.begin();
            // Writes the rows before fila that have a height but no cells. With heights on rows 1,
            // 3 and 6 and cells on 3 and 4: before 3 it opens 1; before 4 it passes over 3, which
            // is already open; the final call opens 6. The result is 1, 3, 4, 6.
            auto filasVaciasHasta = [&](int fila) {
                for (; altoPendiente != h.altos.end() && altoPendiente->first < fila; ++altoPendiente)
                    if (altoPendiente->first > filaAbierta) abrirFila(altoPendiente->first);
            };
            for (const auto& [pos, texto] : h.celdas) {
                if (pos.first != filaAbierta) {
                    filasVaciasHasta(pos.first);
                    abrirFila(pos.first);
                }
                w.writeStartElement(QStringLiteral("c"));
                // The reference is one-based: position {2, 1} is "B3".
                w.writeAttribute(QStringLiteral("r"), Columna(pos.second) + QString::number(pos.first + 1));
                // Only cells with content reach this point, so a font given to a cell that was not
                // written leaves no trace in the sheet.
                if (auto e = h.estilos.find(pos); e != h.estilos.end()) w.writeAttribute(QStringLiteral("s"), QString::number(e->second));
                // Without the t attribute the value is read as a number. The text goes out as it
                // was received, since EscribirNumero has already checked its form.
                if (h.numeros.count(pos)) {
                    w.writeTextElement(QStringLiteral("v"), texto);
                    w.writeEndElement();
                    continue;
                }
                // The text travels inside the cell itself, which avoids a separate shared strings
                // part.
                w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                w.writeStartElement(QStringLiteral("is"));
                w.writeStartElement(QStringLiteral("t"));
                const QString t = TextoXml(texto);
                // Without this attribute, spaces at the ends could be lost on opening. It has to
                // be written before the characters, while the start tag is still open.
                if (t != t.trimmed()) w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                w.writeCharacters(t);
                w.writeEndElement();
                w.writeEndElement();
                w.writeEndElement();
            }
            // The limit is one past the last valid row index, so all the remaining heights are
            // written. This must happen before the last row is closed.
            filasVaciasHasta(1048576);
            if (filaAbierta >= 0) w.writeEndElement();
            w.writeEndElement();
            if (!h.saltos.empty()) {
                w.writeStartElement(QStringLiteral("rowBreaks"));
                w.writeAttribute(QStringLiteral("count"), QString::number(h.saltos.size()));
                w.writeAttribute(QStringLiteral("manualBreakCount"), QString::number(h.saltos.size()));
                for (int fila : h.saltos) {
                    w.writeEmptyElement(QStringLiteral("brk"));
                    // Number of the row above the break, counted from one: a break after index 9
                    // is written as 10 and falls between rows 10 and 11.
                    w.writeAttribute(QStringLiteral("id"), QString::number(fila + 1));
                    // Index of the last column (16384 - 1), so that the break crosses the full
                    // width.
                    w.writeAttribute(QStringLiteral("max"), QStringLiteral("16383"));
                    w.writeAttribute(QStringLiteral("man"), QStringLiteral("1"));
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }));
    }
    return zip.Cerrar();
}

// The content is generated before the file is opened, so an error there does not touch the disk.
// QSaveFile writes to a temporary file and replaces the destination only on commit; if something
// fails, the previous file is left intact.
void GrillaPlanilla::Guardar(const QString& archivo) const {
    const QByteArray datos = Contenido();
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("No se pudo guardar el archivo %1").arg(archivo).toStdString());
}

// Takes the number as text, with a point for decimals and no thousands separators: "-12.50" is
// accepted, while "1,5", ".5" and "1e3" throw. The form is checked before the position, so a bad
// number throws even if the sheet does not exist.
void GrillaPlanilla::EscribirNumero(int hoja, int fila, int col, const QString& numero) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!forma.match(numero).hasMatch()) throw std::invalid_argument("La celda numérica no tiene un número");
    // Escribir makes the same check but returns silently; it is repeated here because hojas_ is
    // indexed again below.
    if (hoja < 0 || hoja >= int(hojas_.size()) || fila < 0 || col < 0) return;
    Escribir(hoja, fila, col, numero);
    // Must come after Escribir, which removes the mark. If Escribir throws because of the limits,
    // the mark is not set.
    hojas_[size_t(hoja)].numeros.insert({fila, col});
}

// Registers the font in letras_ the first time it is used and stores its number in the cell. Bold
// alone gets 1, bold in red then gets 2, and bold alone again reuses 1. Stored numbers are
// positions in that list, so its entries must not be removed or reordered.
void GrillaPlanilla::Letra(int hoja, int fila, int col, bool negrita, unsigned color) {
    if (hoja < 0 || hoja >= int(hojas_.size()) || fila < 0 || col < 0) return;
    // Only the 24 color bits count; without this, a value with high bits set would register as a
    // different font from the same color without them.
    color &= 0xFFFFFFu;
    // Going back to the default font removes the cell's style. The font stays in letras_, because
    // other cells may be using it.
    if (!negrita && color == 0) {
        hojas_[size_t(hoja)].estilos.erase({fila, col});
        return;
    }
    const std::pair<bool, unsigned> clave{negrita, color};
    size_t i = 0;
    while (i < letras_.size() && letras_[i] != clave) ++i;
    if (i == letras_.size()) letras_.push_back(clave);
    // Plus one, because number 0 is the default font and is not in letras_.
    hojas_[size_t(hoja)].estilos[{fila, col}] = int(i + 1);
}
