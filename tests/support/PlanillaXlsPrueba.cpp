#include "PlanillaXlsPrueba.h"
#include <QDate>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>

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

QByteArray Cuerpo(const std::function<void(Registros&)>& f) {
    Registros r;
    f(r);
    return r.datos();
}

QByteArray Bof(quint16 tipo) {
    return Cuerpo([&](Registros& r) { r.u16(0x0600); r.u16(tipo); r.u16(0x0DBB); r.u16(0x07CC); r.u32(0); r.u32(0x06); });
}

// El contenedor compuesto: cabecera, un sector de FAT, uno de directorio y la secuencia "Workbook"
// (de 4096 bytes o más, así no va al mini contenedor).
QByteArray Contenedor(QByteArray libro) {
    while (libro.size() < 4096 || libro.size() % 512) libro.append('\0');
    const quint32 sectores = quint32(libro.size() / 512);
    Registros h;
    h.datos().append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    h.datos().append(QByteArray(16, '\0'));
    h.u16(0x003E); h.u16(0x0003); h.u16(0xFFFE); h.u16(9); h.u16(6);
    h.datos().append(QByteArray(6, '\0'));
    h.u32(0); h.u32(1); h.u32(1); h.u32(0); h.u32(4096); h.u32(0xFFFFFFFE); h.u32(0); h.u32(0xFFFFFFFE); h.u32(0);
    h.u32(0);
    for (int i = 1; i < 109; ++i) h.u32(0xFFFFFFFF);
    Registros fat;
    fat.u32(0xFFFFFFFD);
    fat.u32(0xFFFFFFFE);
    for (quint32 s = 0; s < sectores; ++s) fat.u32(s + 1 < sectores ? 2 + s + 1 : 0xFFFFFFFE);
    while (fat.size() < 512) fat.u32(0xFFFFFFFF);
    Registros dir;
    const auto entrada = [&dir](const QString& nombre, quint8 tipo, quint32 hijo, quint32 inicio, quint32 largo) {
        Registros e;
        e.utf16(nombre);
        while (e.size() < 64) e.u8(0);
        e.u16(nombre.isEmpty() ? 0 : quint16((nombre.size() + 1) * 2));
        e.u8(tipo);
        e.u8(1);
        e.u32(0xFFFFFFFF); e.u32(0xFFFFFFFF); e.u32(hijo);
        e.datos().append(QByteArray(16 + 4 + 16, '\0'));
        e.u32(inicio); e.u32(largo); e.u32(0);
        dir.datos().append(e.datos());
    };
    entrada(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    entrada(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, quint32(libro.size()));
    entrada(QString(), 0, 0xFFFFFFFF, 0, 0);
    entrada(QString(), 0, 0xFFFFFFFF, 0, 0);
    return h.datos() + fat.datos() + dir.datos() + libro;
}

} // namespace

void EscribirXlsPrueba(const QString& ruta, const QList<QVariantList>& filas) {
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
    const qsizetype lugarHoja = globales.size() + 4;   // lbPlyPos dentro del registro BOUNDSHEET
    globales.registro(0x0085, hojaNombre);
    globales.registro(0x00FC, Cuerpo([&](Registros& r) {
        r.u32(quint32(textos.size()));
        r.u32(quint32(textos.size()));
        for (const QString& t : textos) { r.u16(quint16(t.size())); r.u8(1); r.utf16(t); }
    }));
    globales.registro(0x000A, QByteArray());
    const quint32 inicioHoja = quint32(globales.size());
    qToLittleEndian(inicioHoja, globales.datos().data() + lugarHoja);

    Registros hoja;
    hoja.registro(0x0809, Bof(0x0010));
    hoja.registro(0x0200, Cuerpo([&](Registros& r) { r.u32(0); r.u32(quint32(filas.size())); r.u16(0); r.u16(quint16(columnas)); r.u16(0); }));
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < filas[f].size(); ++c) {
            const QVariant& v = filas[f][c];
            if (v.isNull()) continue;
            if (v.typeId() == QMetaType::QString) {
                hoja.registro(0x00FD, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfGeneral); r.u32(quint32(textos.indexOf(v.toString()))); }));
            } else if (v.typeId() == QMetaType::QDate) {
                const double serie = double(QDate(1899, 12, 30).daysTo(v.toDate()));
                hoja.registro(0x0203, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfFecha); r.f64(serie); }));
            } else {
                hoja.registro(0x0203, Cuerpo([&](Registros& r) { r.u16(quint16(f)); r.u16(quint16(c)); r.u16(XfGeneral); r.f64(v.toDouble()); }));
            }
        }
    }
    hoja.registro(0x000A, QByteArray());

    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return;
    archivo.write(Contenedor(globales.datos() + hoja.datos()));
}
