#include "platform/LibroXls.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <freexl.h>
#include <cmath>

namespace {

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
