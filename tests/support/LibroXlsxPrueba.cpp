/*
 * Builds, reads and damages xlsx books at the level of the zip that holds them. Reading goes from
 * the end record to the central directory, from there to the local header, and then to the data;
 * the damaging functions follow the same path and overwrite bytes in place. Ordinary books are
 * written with QuaZip, while EscribirZipPrueba lays out the bytes by hand so that several
 * directory records can point at the same data. DirectoriosQueMienten prepares entry lists of that
 * kind.
 */
#include "LibroXlsxPrueba.h"
#include <QFile>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>
#include <algorithm>

// Zip numbers are stored low byte first: 10 27 00 00 reads as 10000. Each byte passes through
// quint8 because char may be signed, and a byte from 0x80 up would otherwise fill the upper bits
// with ones. The caller must make sure that i + 3 is inside the array.
static quint32 U32Xlsx(const QByteArray& b, qsizetype i) {
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
}
static quint16 U16Xlsx(const QByteArray& b, qsizetype i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

// La entrada de la parte `parte` en el directorio central del zip `z`: su posición; -1 si no está.
static qsizetype EntradaLibroXlsx(const QByteArray& z, const QString& parte) {
    // The end record comes after the directory, so it is searched from the back. It holds the
    // number of entries at +10 and the start of the directory at +16.
    const qsizetype fin = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fin < 0) return -1;
    qsizetype p = U32Xlsx(z, fin + 16);
    for (int n = U16Xlsx(z, fin + 10); n > 0; --n) {
        const quint16 ln = U16Xlsx(z, p + 28), le = U16Xlsx(z, p + 30), lc = U16Xlsx(z, p + 32);
        if (QString::fromUtf8(z.mid(p + 46, ln)) == parte) return p;
        // A record is 46 fixed bytes followed by name, extra field and comment, each with its own
        // length; leaving one out would misplace all the following records.
        p += 46 + ln + le + lc;
    }
    return -1;
}

// Una parte del zip por su nombre, leída desde el directorio central.
QByteArray ParteLibroXlsx(const QString& libro, const QString& parte) {
    QFile f(libro);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray z = f.readAll();
    const qsizetype p = EntradaLibroXlsx(z, parte);
    if (p < 0) return {};
    const quint16 metodo = U16Xlsx(z, p + 10);
    const quint32 comprimido = U32Xlsx(z, p + 20), largo = U32Xlsx(z, p + 24), local = U32Xlsx(z, p + 42);
    // The lengths are read again from the local header because its extra field may differ from the
    // one in the directory. With the header at 0, the name "xl/workbook.xml" (15 bytes) and no
    // extra field, the data starts at 45.
    const qsizetype datos = local + 30 + U16Xlsx(z, local + 26) + U16Xlsx(z, local + 28);
    const QByteArray crudo = z.mid(datos, comprimido);
    if (metodo == 0) return crudo;
    QByteArray salida(qsizetype(largo), Qt::Uninitialized);
    z_stream s{};
    // The negative window size tells zlib that this is raw deflate, without the zlib header and
    // checksum, which is how a zip stores it.
    inflateInit2(&s, -MAX_WBITS);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(crudo.constData()));
    s.avail_in = uInt(crudo.size());
    s.next_out = reinterpret_cast<Bytef*>(salida.data());
    s.avail_out = uInt(salida.size());
    inflate(&s, Z_FINISH);
    inflateEnd(&s);
    return salida;
}

// The names come in the order of the workbook, which is the order of the tabs. A book that cannot
// be read gives an empty list.
QStringList HojasLibroXlsx(const QString& libro) {
    QStringList hojas;
    QXmlStreamReader wb(ParteLibroXlsx(libro, QStringLiteral("xl/workbook.xml")));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet") hojas << wb.attributes().value("name").toString();
    return hojas;
}

// The part really holds one small sheet, but its header declares `declarados` bytes, so a reader
// can be tested against a size that does not match the content.
void EscribirLibroXlsxInflado(const QString& ruta, qint64 declarados) {
    QuaZip z(ruta);
    if (!z.open(QuaZip::mdCreate)) return;
    const QByteArray hoja("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>");
    {
        QuaZipFile f(&z);
        QuaZipNewInfo info(QStringLiteral("xl/worksheets/sheet1.xml"));
        info.uncompressedSize = ulong(declarados);
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(hoja.constData()), uInt(hoja.size())));
        // The last argument asks for raw mode: QuaZip writes the bytes untouched and takes size
        // and checksum from the caller, which is why the crc is computed above. In normal mode it
        // would put the real size.
        if (f.open(QIODevice::WriteOnly, info, nullptr, crc, 0, 0, true)) f.write(hoja);
        f.close();
    }
    z.close();
}

// Las partes en el zip abierto, cada una comprimida como las guarda una planilla.
static void PonerPartesLibroXlsx(QuaZip& z, const QList<QPair<QString, QByteArray>>& partes) {
    for (const auto& [nombre, datos] : partes) {
        QuaZipFile f(&z);
        if (f.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre))) f.write(datos);
        // QuaZip writes one part at a time, so each must be closed before the next is opened.
        f.close();
    }
}

void EscribirLibroXlsxPartes(const QString& ruta, const QList<QPair<QString, QByteArray>>& partes) {
    QuaZip z(ruta);
    if (!z.open(QuaZip::mdCreate)) return;
    PonerPartesLibroXlsx(z, partes);
    z.close();
}

// Overwrites part of the compressed data without changing any length, so the directory still leads
// to the part and the damage only shows on reading its content.
void DanarParteLibroXlsx(const QString& libro, const QString& parte, qsizetype desde, qsizetype cuantos) {
    QFile f(libro);
    if (!f.open(QIODevice::ReadWrite)) return;
    const QByteArray z = f.readAll();
    const qsizetype p = EntradaLibroXlsx(z, parte);
    if (p < 0) return;
    const quint32 comprimido = U32Xlsx(z, p + 20), local = U32Xlsx(z, p + 42);
    const qsizetype datos = local + 30 + U16Xlsx(z, local + 26) + U16Xlsx(z, local + 28);
    // Cuts the range at the end of the part so as not to touch the next header: from 10, 100
    // bytes, in a part of 60, only 50 are written.
    const qsizetype hasta = std::min<qsizetype>(desde + cuantos, comprimido);
    QByteArray basura;
    // The pattern depends only on the position (0xA5, 0x80, ...), so every run damages the book
    // identically.
    for (qsizetype i = desde; i < hasta; ++i) basura += char(0xA5 ^ (i * 37));
    f.seek(datos + desde);
    f.write(basura);
}

void DanarNombreParteLibroXlsx(const QString& libro, const QString& parte) {
    QFile f(libro);
    if (!f.open(QIODevice::ReadWrite)) return;
    const QByteArray z = f.readAll();
    const qsizetype p = EntradaLibroXlsx(z, parte);
    const qsizetype punto = parte.toUtf8().lastIndexOf('.');
    if (p < 0 || punto < 1) return;
    // Changes only the name in the directory, at the byte before the last dot: "xl/workbook.xml"
    // becomes "xl/workboo_.xml" while the local header keeps the original. The length stays the
    // same, so the other offsets remain valid.
    f.seek(p + 46 + punto - 1);
    f.write("_");
}

void EscribirLibroXlsxRepetido(const QString& ruta, const QList<QPair<QString, QByteArray>>& partes, const QString& parte,
                               const QList<QPair<QByteArray, qint64>>& tramos) {
    QuaZip z(ruta);
    if (!z.open(QuaZip::mdCreate)) return;
    PonerPartesLibroXlsx(z, partes);
    QuaZipFile f(&z);
    if (f.open(QIODevice::WriteOnly, QuaZipNewInfo(parte), nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION)) {
        for (const auto& [trozo, veces] : tramos) {
            // De a un millón de bytes por vez.
            const qint64 porVez = std::max<qint64>(1, 1'000'000 / std::max<qint64>(1, trozo.size()));
            // With a piece of 50 bytes porVez is 20000, so 50000 repetitions are written as two
            // blocks and a remainder of 10000. Memory thus stays bounded however large the part
            // gets, unless a single piece is itself larger.
            const QByteArray bloque = trozo.repeated(porVez);
            qint64 faltan = veces;
            for (; faltan >= porVez; faltan -= porVez) f.write(bloque);
            f.write(trozo.repeated(faltan));
        }
    }
    f.close();
    z.close();
}

static void PonerU16Zip(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
static void PonerU32Zip(QByteArray& b, quint32 v) { PonerU16Zip(b, quint16(v & 0xFFFF)); PonerU16Zip(b, quint16(v >> 16)); }

// Writes everything stored, with the local headers and data first, the directory next and the end
// record last. An entry whose `comoLa` names an earlier index reuses that entry's data; the one
// named must carry its own bytes, because the sizes are taken from its `datos`.
void EscribirZipPrueba(const QString& ruta, const QList<EntradaZipPrueba>& entradas) {
    QByteArray zip, directorio;
    std::vector<quint32> locales, crcs;
    for (const EntradaZipPrueba& e : entradas) {
        const QByteArray nombre = e.nombre.toUtf8();
        const int propia = int(locales.size());
        // At index 5, a `comoLa` of 3 points to entry 3, but 5 or more, or a negative value, makes
        // the entry write its own data.
        const int de = e.comoLa >= 0 && e.comoLa < propia ? e.comoLa : propia;
        const QByteArray& datos = entradas.at(de).datos;
        if (de == propia) {
            crcs.push_back(quint32(crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size()))));
            // The position is taken before the header is added, since the directory must point at
            // the header and not at the data.
            locales.push_back(quint32(zip.size()));
            PonerU32Zip(zip, 0x04034b50);
            PonerU16Zip(zip, 20);
            PonerU16Zip(zip, 0x0800);   // nombre en UTF-8
            PonerU16Zip(zip, 0);        // guardado
            PonerU32Zip(zip, 0);
            PonerU32Zip(zip, crcs.back());
            PonerU32Zip(zip, quint32(datos.size()));
            PonerU32Zip(zip, quint32(datos.size()));
            PonerU16Zip(zip, quint16(nombre.size()));
            PonerU16Zip(zip, 0);
            zip += nombre;
            zip += datos;
        } else {
            // Sin datos propios: el registro nombra la entrada anterior con su propio nombre.
            locales.push_back(locales[size_t(de)]);
            // Both vectors get one element per entry in either branch, so they stay aligned with
            // the index and back() below is the current entry.
            crcs.push_back(crcs[size_t(de)]);
        }
        PonerU32Zip(directorio, 0x02014b50);
        PonerU16Zip(directorio, 20);
        PonerU16Zip(directorio, 20);
        PonerU16Zip(directorio, 0x0800);
        PonerU16Zip(directorio, 0);
        PonerU32Zip(directorio, 0);
        PonerU32Zip(directorio, crcs.back());
        PonerU32Zip(directorio, quint32(datos.size()));
        PonerU32Zip(directorio, quint32(datos.size()));
        // El nombre de la entrada de los datos: el lector del zip lo compara con el del encabezado local.
        const QByteArray nombreLocal = de == propia ? nombre : entradas.at(de).nombre.toUtf8();
        PonerU16Zip(directorio, quint16(nombreLocal.size()));
        PonerU16Zip(directorio, 0);
        PonerU16Zip(directorio, 0);
        PonerU16Zip(directorio, 0);
        PonerU16Zip(directorio, 0);
        PonerU32Zip(directorio, 0);
        PonerU32Zip(directorio, locales.back());
        // The name must fill exactly the length declared above, or the next record would be
        // misread. A shared entry is therefore cut or padded: "a.bin" over a local name of 8 bytes
        // is written as "a.bin___".
        directorio += de == propia ? nombre : nombre.left(nombreLocal.size()).leftJustified(nombreLocal.size(), '_');
    }
    // Taken before the directory is appended, because the end record needs the position where it
    // starts.
    const quint32 inicio = quint32(zip.size());
    zip += directorio;
    PonerU32Zip(zip, 0x06054b50);
    PonerU16Zip(zip, 0);
    PonerU16Zip(zip, 0);
    // The field has 16 bits, so the count stops at 65535 instead of wrapping round to a small
    // number.
    PonerU16Zip(zip, quint16(std::min<qsizetype>(entradas.size(), 0xFFFF)));
    PonerU16Zip(zip, quint16(std::min<qsizetype>(entradas.size(), 0xFFFF)));
    PonerU32Zip(zip, quint32(directorio.size()));
    PonerU32Zip(zip, inicio);
    PonerU16Zip(zip, 0);
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(zip);
}

QList<EntradaZipPrueba> EntradasLibroXlsx(const QString& libro) {
    QList<EntradaZipPrueba> entradas;
    QuaZip z(libro);
    if (!z.open(QuaZip::mdUnzip)) return entradas;
    // Each content is looked up by name, so if a name is repeated both entries get the data of the
    // first.
    for (const QString& nombre : z.getFileNameList()) entradas.append({nombre, ParteLibroXlsx(libro, nombre)});
    return entradas;
}

// Gives three variants of the same book, each with a description, its entries and the text that
// explains what is wrong with it. `parte` must be among `partes`, since its index is the one the
// copies point to.
QList<DirectorioQueMientePrueba> DirectoriosQueMienten(const QList<EntradaZipPrueba>& partes, const QString& parte) {
    int la = 0;
    while (la < partes.size() && partes.at(la).nombre != parte) ++la;
    QList<EntradaZipPrueba> superpuestas = partes, repetida = partes, muchas = partes;
    const QString carpeta = QStringLiteral("xl/media/");
    // The digits fill the name up to the length of `parte`, so EscribirZipPrueba neither cuts nor
    // pads it and the text below matches what is in the directory. For "xl/worksheets/sheet1.xml"
    // (24 characters) there are 11 digits: "xl/media/00000000000.bin". `parte` needs at least 16
    // characters for the three digits of 299 to fit.
    const auto copia = [&](int i) { return carpeta + QString::number(i).rightJustified(parte.size() - carpeta.size() - 4, QLatin1Char('0')) + QStringLiteral(".bin"); };
    for (int i = 0; i < 300; ++i) superpuestas.append({copia(i), {}, la});
    repetida.append(partes.value(la));
    // These parts are empty and have distinct names, so only their number is out of the ordinary:
    // a book of 6 parts ends up with 20006.
    for (int i = 0; i < 20'000; ++i) muchas.append({QStringLiteral("xl/vacias/%1").arg(i), {}});
    return {{QStringLiteral("300 registros sobre los datos de %1").arg(parte), superpuestas,
             QStringLiteral("sus partes %1 y %2 ocupan los mismos bytes del archivo").arg(parte, copia(0))},
            {QStringLiteral("%1 dos veces").arg(parte), repetida, QStringLiteral("tiene dos partes con el nombre %1").arg(parte)},
            {QStringLiteral("%1 partes").arg(partes.size() + 20'000), muchas, QStringLiteral("su directorio nombra más de 20000 partes, más de las que tiene un libro")}};
}
