/*
 * Builds small binary .xls workbooks in memory from rows of values. LibroXlsPrueba walks the rows
 * twice, first to gather the shared texts and the width, then to write cells that refer to those
 * texts by index, and returns the workbook block followed by the sheet. ContenedorXlsPrueba wraps
 * such streams in 512-byte sectors behind a header, an allocation table and a directory;
 * EscribirXlsPrueba chains both and saves the result.
 */
#include "PlanillaXlsPrueba.h"
#include <QDate>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Los registros del libro, en little endian.
class Registros {
public:
    void u8(quint8 v) { b_.append(char(v)); }
    void u16(quint16 v) { char c[2]; qToLittleEndian(v, c); b_.append(c, 2); }
    void u32(quint32 v) { char c[4]; qToLittleEndian(v, c); b_.append(c, 4); }
    void f64(double v) { quint64 x; std::memcpy(&x, &v, 8); char c[8]; qToLittleEndian(x, c); b_.append(c, 8); }
    void utf16(const QString& s) { for (QChar ch : s) u16(ch.unicode()); }
    void registro(quint16 tipo, const QByteArray& datos) { u16(tipo); u16(quint16(datos.size())); b_.append(datos); }
    QByteArray& datos() { return b_; }
    qsizetype size() const { return b_.size(); }
private:
    QByteArray b_;
};

// A record's length comes before its data, so the body is built apart in its own buffer and only
// then framed by registro.
QByteArray Cuerpo(const std::function<void(Registros&)>& f) {
    Registros r;
    f(r);
    return r.datos();
}

QByteArray Bof(quint16 tipo) {
    return Cuerpo([&](Registros& r) { r.u16(0x0600); r.u16(tipo); r.u16(0x0DBB); r.u16(0x07CC); r.u32(0); r.u32(0x06); });
}

} // namespace

QByteArray RegistroXlsPrueba(quint16 tipo, const QByteArray& datos) {
    Registros r;
    r.registro(tipo, datos);
    return r.datos();
}

QByteArray ContenedorXlsPrueba(const QList<QPair<QString, QByteArray>>& secuencias) {
    // Cabecera, los sectores de la FAT, uno de directorio (la raíz y hasta tres secuencias) y las
    // secuencias, cada una en sectores seguidos.
    std::vector<QByteArray> datos;
    quint32 sectoresDatos = 0;
    for (const auto& s : secuencias) {
        // The padding is part of the stream from here on: 5000 bytes become 5120 and ten sectors,
        // an empty stream 4096 and eight, and the directory records the padded length.
        QByteArray b = s.second;
        while (b.size() < 4096 || b.size() % 512) b.append('\0');
        sectoresDatos += quint32(b.size() / 512);
        datos.push_back(b);
    }
    // The table must also describe its own sectors, so its size is found by growing it: 126 data
    // sectors need 1 + 1 + 126 = 128 entries and fit in one, 127 need a second.
    quint32 sectoresFat = 1;
    while (sectoresFat * 128 < sectoresFat + 1 + sectoresDatos) ++sectoresFat;
    const quint32 directorio = sectoresFat;
    Registros h;
    h.datos().append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    h.datos().append(QByteArray(16, '\0'));
    h.u16(0x003E); h.u16(0x0003); h.u16(0xFFFE); h.u16(9); h.u16(6);
    h.datos().append(QByteArray(6, '\0'));
    h.u32(0); h.u32(sectoresFat); h.u32(directorio); h.u32(0); h.u32(4096); h.u32(0xFFFFFFFE); h.u32(0); h.u32(0xFFFFFFFE); h.u32(0);
    for (quint32 i = 0; i < 109; ++i) h.u32(i < sectoresFat ? i : 0xFFFFFFFF);
    Registros fat;
    for (quint32 i = 0; i < sectoresFat; ++i) fat.u32(0xFFFFFFFD);
    fat.u32(0xFFFFFFFE);
    std::vector<quint32> inicios;
    quint32 sector = directorio + 1;
    for (const QByteArray& b : datos) {
        inicios.push_back(sector);
        const quint32 n = quint32(b.size() / 512);
        // Each sector points to the next and the last one closes the chain. With one table sector
        // the directory is sector 1, so a first stream of eight sectors takes 2 to 9 and entry 9
        // is the closing one.
        for (quint32 k = 0; k < n; ++k) fat.u32(k + 1 < n ? sector + k + 1 : 0xFFFFFFFE);
        sector += n;
    }
    while (fat.size() < qsizetype(sectoresFat) * 512) fat.u32(0xFFFFFFFF);
    Registros dir;
    // An entry takes 128 bytes, so four fill the directory sector. The name length is in bytes and
    // counts the terminator: 18 for Workbook, 0 for an unused entry.
    const auto entrada = [&dir](const QString& nombre, quint8 tipo, quint32 derecha, quint32 hijo, quint32 inicio, quint32 largo) {
        Registros e;
        e.utf16(nombre);
        while (e.size() < 64) e.u8(0);
        e.u16(nombre.isEmpty() ? 0 : quint16((nombre.size() + 1) * 2));
        e.u8(tipo);
        e.u8(1);
        e.u32(0xFFFFFFFF); e.u32(derecha); e.u32(hijo);
        e.datos().append(QByteArray(16 + 4 + 16, '\0'));
        e.u32(inicio); e.u32(largo); e.u32(0);
        dir.datos().append(e.datos());
    };
    // Las secuencias de la raíz, cada una hermana (a la derecha) de la anterior.
    const int n = int(secuencias.size());
    entrada(QStringLiteral("Root Entry"), 5, 0xFFFFFFFF, n > 0 ? 1 : 0xFFFFFFFF, 0xFFFFFFFE, 0);
    for (int i = 0; i < n; ++i)
        entrada(secuencias[i].first, 2, i + 1 < n ? quint32(i + 2) : 0xFFFFFFFF, 0xFFFFFFFF, inicios[size_t(i)], quint32(datos[size_t(i)].size()));
    while (dir.size() < 512) entrada(QString(), 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0);
    QByteArray archivo = h.datos() + fat.datos() + dir.datos();
    for (const QByteArray& b : datos) archivo += b;
    return archivo;
}

QByteArray LibroXlsPrueba(const QList<QVariantList>& filas, const QByteArray& masEnLaHoja, int tramoSst) {
    // Textos compartidos (SST) en orden de aparición.
    QStringList textos;
    int columnas = 1;
    for (const QVariantList& f : filas) {
        columnas = std::max(columnas, int(f.size()));
        for (const QVariant& v : f)
            if (v.typeId() == QMetaType::QString && !textos.contains(v.toString())) textos << v.toString();
    }
    constexpr quint16 XfGeneral = 15, XfFecha = 16;

    Registros globales;
    globales.registro(0x0809, Bof(0x0005));
    globales.registro(0x0042, Cuerpo([](Registros& r) { r.u16(1200); }));
    globales.registro(0x0022, Cuerpo([](Registros& r) { r.u16(0); }));
    for (int i = 0; i <= XfFecha; ++i)
        globales.registro(0x00E0, Cuerpo([i](Registros& r) {
            r.u16(0);
            r.u16(i == XfFecha ? 14 : 0);   // formato 14: la fecha corta incorporada
            r.u16(i < XfGeneral ? 0xFFF5 : 0x0001);
            for (int k = 0; k < 7; ++k) r.u16(0);
        }));
    QByteArray hojaNombre = Cuerpo([](Registros& r) { r.u32(0); r.u8(0); r.u8(0); r.u8(5); r.u8(0); r.datos().append("Hoja1"); });
    // The sheet's offset is not known yet; this remembers where it goes, past the 4 bytes of type
    // and length, so that it can be filled in once the block is complete.
    const qsizetype lugarHoja = globales.size() + 4;   // lbPlyPos dentro del registro BOUNDSHEET
    globales.registro(0x0085, hojaNombre);
    // Los textos compartidos en registros de a lo sumo `tramoSst` bytes: el SST y los CONTINUE que
    // siguen. Un texto que no entra sigue en el registro siguiente con su byte de opciones (de un
    // byte por carácter si los que quedan entran en uno, como lo hace la planilla).
    std::vector<QByteArray> sst{Cuerpo([&](Registros& r) { r.u32(quint32(textos.size())); r.u32(quint32(textos.size())); })};
    const auto lugar = [&] { return qsizetype(tramoSst) - sst.back().size(); };
    for (const QString& t : textos) {
        // A text's length and options byte are not split from its first character: 3 bytes plus 2
        // for a wide one.
        if (lugar() < 5) sst.emplace_back();
        sst.back() += Cuerpo([&](Registros& r) { r.u16(quint16(t.size())); r.u8(1); });
        bool anchos = true;
        for (qsizetype i = 0; i < t.size();) {
            // With tramoSst 20 and ABCDEF as first text, the 8 bytes of counts and 3 of text
            // header leave 9; ABCD go in as wide characters and EF follow in a new record as 00 45
            // 46.
            if (lugar() < (anchos ? 2 : 1)) {
                anchos = std::any_of(t.begin() + i, t.end(), [](QChar c) { return c.unicode() > 0xFF; });
                sst.emplace_back(1, char(anchos ? 1 : 0));
                continue;
            }
            Registros c;
            if (anchos) c.u16(t.at(i).unicode());
            else c.u8(quint8(t.at(i).unicode()));
            sst.back() += c.datos();
            ++i;
        }
    }
    for (size_t i = 0; i < sst.size(); ++i) globales.registro(i == 0 ? 0x00FC : 0x003C, sst[i]);
    globales.registro(0x000A, QByteArray());
    const quint32 inicioHoja = quint32(globales.size());
    // Nothing may be added to globales after this, since the sheet is appended right behind it and
    // the offset counts from the start of the stream.
    qToLittleEndian(inicioHoja, globales.datos().data() + lugarHoja);

    Registros hoja;
    hoja.registro(0x0809, Bof(0x0010));
    hoja.registro(0x0200, Cuerpo([&](Registros& r) { r.u32(0); r.u32(quint32(filas.size())); r.u16(0); r.u16(quint16(columnas)); r.u16(0); }));
    hoja.datos().append(masEnLaHoja);
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < filas[f].size(); ++c) {
            const QVariant& v = filas[f][c];
            if (v.isNull()) continue;
            if (v.typeId() == QMetaType::QString) {
                // indexOf finds the text because the first pass stored it; repeated texts share
                // one index.
                hoja.registro(0x00FD, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfGeneral); r.u32(quint32(textos.indexOf(v.toString()))); }));
            } else if (v.typeId() == QMetaType::QDate) {
                // Dates are stored as a count of days: 10 April 2024 gives 45392, and only the
                // XfFecha format makes it read as a date.
                const double serie = double(QDate(1899, 12, 30).daysTo(v.toDate()));
                hoja.registro(0x0203, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfFecha); r.f64(serie); }));
            } else {
                hoja.registro(0x0203, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfGeneral); r.f64(v.toDouble()); }));
            }
        }
    }
    hoja.registro(0x000A, QByteArray());
    return globales.datos() + hoja.datos();
}

// If the path cannot be opened, nothing is written and no error is returned.
void EscribirXlsPrueba(const QString& ruta, const QList<QVariantList>& filas) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return;
    archivo.write(ContenedorXlsPrueba({{QStringLiteral("Workbook"), LibroXlsPrueba(filas)}}));
}
