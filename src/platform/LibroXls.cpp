#include "platform/LibroXls.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtEndian>
#include <freexl.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// El contenedor compuesto (OLE2) de un .xls revisado antes de dárselo a FreeXL, que confía en lo que
/// dicen su cabecera y sus tablas: con un archivo cortado o dañado (una cabecera que cuenta más
/// sectores de la FAT de los que hay, una cadena que sale del archivo o no termina, una secuencia más
/// larga que su cadena, un nombre de entrada más largo que su lugar, un texto de una celda más largo
/// que su registro) lee fuera de lo que tiene y el programa se cae. Acá cada sector que nombran la
/// cabecera, la FAT, el directorio y las secuencias tiene que estar en el archivo y cada cadena
/// terminar. Vacío si el contenedor está entero; si no, qué parte no lo está.
QString RevisarContenedorXls(const QByteArray& b) {
    constexpr quint32 FinCadena = 0xFFFFFFFE;
    if (b.size() < 512 || !b.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) return QStringLiteral("su cabecera");
    const auto u16 = [&b](qint64 p) { return qFromLittleEndian<quint16>(b.constData() + p); };
    const auto u32 = [&b](qint64 p) { return qFromLittleEndian<quint32>(b.constData() + p); };
    const int corrimiento = u16(30);
    if (u16(28) != 0xFFFE || (corrimiento != 9 && corrimiento != 12) || u16(32) != 6) return QStringLiteral("su cabecera");
    const qint64 sector = qint64(1) << corrimiento;
    // La cabecera ocupa el primer sector; el sector n empieza en (n + 1) · sector.
    const qint64 sectores = b.size() / sector - 1;
    if (sectores < 1) return QStringLiteral("su cabecera");
    const quint32 cuantosFat = u32(44), inicioDirectorio = u32(48), corte = u32(56), inicioMiniFat = u32(60), cuantosMiniFat = u32(64),
                  inicioDifat = u32(68), cuantosDifat = u32(72);
    if (cuantosFat == 0 || cuantosFat > sectores || cuantosDifat > sectores || cuantosMiniFat > sectores || corte != 4096)
        return QStringLiteral("su cabecera");
    const auto enArchivo = [&](quint32 n) { return qint64(n) < sectores; };
    const auto inicio = [&](quint32 n) { return (qint64(n) + 1) * sector; };
    // Los sectores de la FAT: los primeros 109 en la cabecera, los demás en la cadena DIFAT.
    std::vector<quint32> sectoresFat;
    for (int i = 0; i < 109 && sectoresFat.size() < cuantosFat; ++i) sectoresFat.push_back(u32(76 + 4 * i));
    quint32 d = inicioDifat;
    for (quint32 k = 0; k < cuantosDifat && sectoresFat.size() < cuantosFat; ++k) {
        if (!enArchivo(d)) return QStringLiteral("su tabla de sectores");
        for (qint64 i = 0; i < sector / 4 - 1 && sectoresFat.size() < cuantosFat; ++i) sectoresFat.push_back(u32(inicio(d) + 4 * i));
        d = u32(inicio(d) + sector - 4);
    }
    if (sectoresFat.size() < cuantosFat) return QStringLiteral("su tabla de sectores");
    std::vector<quint32> fat;
    fat.reserve(size_t(cuantosFat) * size_t(sector / 4));
    for (quint32 f : sectoresFat) {
        if (!enArchivo(f)) return QStringLiteral("su tabla de sectores");
        for (qint64 i = 0; i < sector / 4; ++i) fat.push_back(u32(inicio(f) + 4 * i));
    }
    // Los sectores de una cadena, en orden: cada uno en el archivo, sin vueltas, hasta el fin de cadena.
    const auto cadena = [&](quint32 primero, std::vector<quint32>& lista) {
        lista.clear();
        for (quint32 n = primero; n != FinCadena; n = fat[n]) {
            if (!enArchivo(n) || n >= fat.size() || qint64(lista.size()) >= sectores) return false;
            lista.push_back(n);
        }
        return true;
    };
    std::vector<quint32> directorio, secuencia;
    if (!cadena(inicioDirectorio, directorio) || directorio.empty()) return QStringLiteral("su directorio");
    std::vector<quint32> miniFat;
    if (cuantosMiniFat > 0 && (!cadena(inicioMiniFat, miniFat) || miniFat.size() < cuantosMiniFat)) return QStringLiteral("su tabla de secuencias chicas");
    std::vector<quint32> raiz;   // los sectores del contenedor de las secuencias chicas
    QByteArray libro;            // la secuencia del libro ("Workbook", o "Book" en Excel 5 y 95)
    for (quint32 n : directorio) {
        for (qint64 e = inicio(n); e + 128 <= inicio(n) + sector; e += 128) {
            // El nombre: hasta 32 caracteres UTF-16 con su cero (FreeXL lo convierte con el largo que
            // dice la entrada, aunque sea mayor que su lugar).
            const quint8 tipo = quint8(b[e + 66]);
            if (u16(e + 64) > 64 || u16(e + 64) % 2 != 0 || (tipo != 0 && tipo != 1 && tipo != 2 && tipo != 5))
                return QStringLiteral("su directorio");
            if (tipo != 1 && tipo != 2 && tipo != 5) continue;
            const quint32 primero = u32(e + 116);
            const qint64 largo = corrimiento == 9 ? qint64(u32(e + 120)) : qint64(qFromLittleEndian<quint64>(b.constData() + e + 120) & 0x7FFFFFFFFFFFFFFFLL);
            if (tipo == 1 || largo == 0) continue;
            // El nombre hasta su primer cero (el largo puede contar ceros de más), sin distinguir mayúsculas.
            QString nombre = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + e), std::max(0, u16(e + 64) / 2 - 1));
            if (const qsizetype cero = nombre.indexOf(QChar(0)); cero >= 0) nombre.truncate(cero);
            const bool esLibro = tipo == 2 && (nombre.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ||
                                               nombre.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0);
            QByteArray bytes;
            // El contenedor de las secuencias chicas (la raíz) y cada secuencia grande, en sectores.
            if (tipo == 5 || largo >= corte) {
                if (!cadena(primero, secuencia) || qint64(secuencia.size()) * sector < largo) return QStringLiteral("una de sus secuencias");
                if (tipo == 5) raiz = secuencia;
                if (esLibro)
                    for (quint32 m : secuencia) bytes += b.mid(inicio(m), sector);
            } else {
                // Una secuencia chica: su cadena en la mini FAT, dentro del contenedor de la raíz.
                const qint64 miniSectores = qint64(raiz.size()) * sector / 64;
                qint64 vistos = 0;
                for (quint32 m = primero; m != FinCadena; ++vistos) {
                    if (qint64(m) >= miniSectores || qint64(m) / (sector / 4) >= qint64(miniFat.size()) || vistos > miniSectores)
                        return QStringLiteral("una de sus secuencias");
                    if (esLibro) bytes += b.mid(inicio(raiz[size_t(qint64(m) * 64 / sector)]) + qint64(m) * 64 % sector, 64);
                    m = u32(inicio(miniFat[size_t(qint64(m) / (sector / 4))]) + 4 * (qint64(m) % (sector / 4)));
                }
                if (vistos * 64 < largo) return QStringLiteral("una de sus secuencias");
            }
            if (esLibro) libro = bytes.left(largo);
        }
    }
    // Los registros del libro: cada uno dentro de la secuencia, y los textos que FreeXL copia con el
    // largo que dicen (una celda de texto, el nombre de una hoja, un formato) dentro de su registro.
    bool biff8 = true;
    const auto u16l = [&libro](qint64 p) { return qFromLittleEndian<quint16>(libro.constData() + p); };
    for (qint64 p = 0; p + 4 <= libro.size();) {
        const quint16 registro = u16l(p), largo = u16l(p + 2);
        const qint64 d = p + 4;
        if (d + largo > libro.size()) return QStringLiteral("un registro del libro");
        qint64 necesita = 0;
        const auto caracteres = [&](qint64 cuantos, qint64 opciones) {
            // BIFF8: un byte de opciones y los caracteres en uno o dos bytes; BIFF5: de a un byte.
            if (!biff8) return cuantos;
            return opciones < largo ? 1 + cuantos * ((quint8(libro[d + opciones]) & 0x01) ? 2 : 1) : qint64(1);
        };
        switch (registro) {
        case 0x0809:   // BOF
            if (largo >= 2) biff8 = u16l(d) == 0x0600;
            break;
        case 0x0204:   // LABEL
        case 0x00D6:   // RSTRING
            necesita = largo < 8 ? 8 : 8 + caracteres(u16l(d + 6), 8);
            break;
        case 0x0085:   // BOUNDSHEET
            necesita = largo < 7 ? 7 : 7 + caracteres(quint8(libro[d + 6]), 7);
            break;
        case 0x0200: {   // DIMENSION: FreeXL arma la grilla de la hoja con ella al abrir el libro
            const qint64 minimo = biff8 ? 12 : 8;
            if (largo < minimo) return QStringLiteral("un registro del libro");
            const quint32 primeraFila = biff8 ? qFromLittleEndian<quint32>(libro.constData() + d) : u16l(d);
            const quint32 finFilas = biff8 ? qFromLittleEndian<quint32>(libro.constData() + d + 4) : u16l(d + 2);
            const quint16 primeraCol = u16l(d + (biff8 ? 8 : 4)), finCols = u16l(d + (biff8 ? 10 : 6));
            if (primeraFila > finFilas || finFilas > 65'536 || primeraCol > finCols || finCols > 256) return QStringLiteral("la dimensión de una hoja");
            break;
        }
        case 0x041E:   // FORMAT
            if (biff8) necesita = largo < 4 ? 4 : 4 + caracteres(u16l(d + 2), 4);
            else necesita = largo < 3 ? 3 : 3 + quint8(libro[d + 2]);
            break;
        default: break;
        }
        if (necesita > largo) return QStringLiteral("un registro del libro");
        p = d + largo;
    }
    return QString();
}

// El libro abierto, cerrado al salir por cualquier camino.
class LibroAbierto {
public:
    explicit LibroAbierto(const QString& archivo) {
        const QByteArray ruta = QFile::encodeName(archivo);
        if (!QFile::exists(archivo)) throw ErrorXls(QStringLiteral("No existe el archivo %1").arg(archivo));
        if (QFileInfo(archivo).size() > LibroXls::BytesMaximos)
            throw ErrorXls(QStringLiteral("La planilla %1 es demasiado grande para leerla: pasa de %2 bytes. Ningún extracto ni lista de precios "
                                          "llega a tanto; revise que sea el archivo correcto.")
                               .arg(archivo)
                               .arg(LibroXls::BytesMaximos));
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorXls(QStringLiteral("No se puede abrir el archivo %1").arg(archivo));
        const QString danado = RevisarContenedorXls(f.readAll());
        f.close();
        if (!danado.isEmpty())
            throw ErrorXls(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer: está dañado o cortado (%2)")
                               .arg(archivo, danado));
        if (freexl_open(ruta.constData(), &h_) != FREEXL_OK || !h_) {
            if (h_) freexl_close(h_);   // también después de una falla, para soltar lo que tomó
            h_ = nullptr;
            throw ErrorXls(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer").arg(archivo));
        }
    }
    ~LibroAbierto() {
        if (h_) freexl_close(h_);
    }
    LibroAbierto(const LibroAbierto&) = delete;
    LibroAbierto& operator=(const LibroAbierto&) = delete;
    const void* h() const { return h_; }
private:
    const void* h_ = nullptr;
};

QVariant ValorCeldaXls(const FreeXL_CellValue& c) {
    switch (c.type) {
    case FREEXL_CELL_INT: return qint64(c.value.int_value);
    case FREEXL_CELL_DOUBLE: {
        const double d = c.value.double_value;
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return qint64(d);
        return d;
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(c.value.text_value);
    case FREEXL_CELL_DATE: return QDate::fromString(QString::fromLatin1(c.value.text_value), QStringLiteral("yyyy-MM-dd"));
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromLatin1(c.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FREEXL_CELL_TIME: return QTime::fromString(QString::fromLatin1(c.value.text_value), QStringLiteral("HH:mm:ss"));
    default: return QVariant();
    }
}

} // namespace

namespace LibroXls {

QList<QVariantList> LeerHoja(const QString& archivo, int hoja) {
    LibroAbierto libro(archivo);
    unsigned int info = 0;
    if (freexl_get_info(libro.h(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw ErrorXls(QStringLiteral("La planilla %1 está protegida con clave").arg(archivo));
    unsigned int hojas = 0;
    if (freexl_get_info(libro.h(), FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK || hoja < 0 || unsigned(hoja) >= hojas)
        throw ErrorXls(QStringLiteral("La planilla %1 no tiene la hoja %2").arg(archivo).arg(hoja + 1));
    if (freexl_select_active_worksheet(libro.h(), static_cast<unsigned short>(hoja)) != FREEXL_OK)
        throw ErrorXls(QStringLiteral("No se pudo abrir la hoja %1 de la planilla %2").arg(hoja + 1).arg(archivo));
    unsigned int filas = 0;
    unsigned short columnas = 0;
    if (freexl_worksheet_dimensions(libro.h(), &filas, &columnas) != FREEXL_OK)
        throw ErrorXls(QStringLiteral("No se pudo leer la hoja %1 de la planilla %2").arg(hoja + 1).arg(archivo));
    // Un .xls no tiene más de 65.536 filas ni de 256 columnas: una hoja que dice más está dañada (y una
    // de millones de filas sin columnas no suma celdas, pero sí filas).
    if (filas > 65'536 || columnas > 256)
        throw ErrorXls(QStringLiteral("La hoja %1 de la planilla %2 está dañada: dice tener %3 filas por %4 columnas")
                           .arg(hoja + 1)
                           .arg(archivo)
                           .arg(filas)
                           .arg(columnas));
    if (qint64(filas) * columnas > CeldasMaximas)
        throw ErrorXls(QStringLiteral("La planilla %1 es demasiado grande para leerla: su hoja %2 ocupa %3 filas por %4 columnas, más de %5 celdas. "
                                      "Ningún extracto ni lista de precios llega a tanto; revise que sea el archivo correcto.")
                           .arg(archivo)
                           .arg(hoja + 1)
                           .arg(filas)
                           .arg(columnas)
                           .arg(CeldasMaximas));
    QList<QVariantList> resultado;
    resultado.reserve(int(filas));
    for (unsigned int f = 0; f < filas; ++f) {
        QVariantList fila;
        for (unsigned short c = 0; c < columnas; ++c) {
            FreeXL_CellValue v;
            fila << (freexl_get_cell_value(libro.h(), f, c, &v) == FREEXL_OK ? ValorCeldaXls(v) : QVariant());
        }
        // Hasta la última celda con valor de la fila.
        while (!fila.isEmpty() && fila.last().isNull()) fila.removeLast();
        resultado << fila;
    }
    return resultado;
}

} // namespace LibroXls
