// ClsCartasPorte: las imágenes de una carta, guardadas en columnas de bytes de CartasPorte.
#include "grain/ClsCartasPorte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basGeneral.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryFile>

namespace {

// La carpeta de donde se toman las imágenes nuevas de una carta.
const QString CarpetaImagenesCP = QStringLiteral("c:\\tmp\\");

bool EsColumnaDeBytesCP(int tipo) {
    return tipo == Ado::adBinary || tipo == Ado::adVarBinary || tipo == Ado::adLongVarBinary;
}

} // namespace

// Turns a column name into its index in rs_, so that setImagen and showimagen share the same
// checks. It makes sure that a recordset is loaded and that the column holds bytes, but not that
// there is a current row; both callers look at Eof and Bof themselves.
int ClsCartasPorte::ColumnaImagen(const QString& strCampo, const QString& rutina) {
    if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."), rutina);
    const int i = rs_.Indice(strCampo.trimmed());
    // The negative index is ruled out first, because Info needs a real column. An unknown name and
    // a column of another type end in the same message.
    if (i < 0 || !EsColumnaDeBytesCP(rs_.Info(i).Type))
        throw ErrorErp::Negocio(QStringLiteral("\"%1\" no es una columna de imagen de las cartas de porte.").arg(strCampo.trimmed()));
    return i;
}

void ClsCartasPorte::setImagen(const QString& strCampo) {
    try {
        const int i = ColumnaImagen(strCampo, QStringLiteral("clsCartasPorte.setImagen"));
        if (rs_.Eof() || rs_.Bof()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada."));
        // The file takes the column's name as the recordset spells it, not as the caller typed it:
        // a column named Foto is read from Foto.jpg.
        const QString ruta = basGeneral::RutaLocal(CarpetaImagenesCP + rs_.Info(i).Name + QStringLiteral(".jpg"));
        QFile archivo(ruta);
        if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly))
            throw ErrorErp::Negocio(QStringLiteral("No se encontró el archivo de la imagen"));
        const QByteArray bytes = archivo.readAll();
        archivo.close();
        rs_.Fields(i).SetValue(bytes);
        // Comes after SetValue, so if the assignment throws, the file is still there for another
        // try.
        archivo.remove();
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.setImagen"))
}

void ClsCartasPorte::showimagen(const QString& strCampo, QLabel* imagen) {
    try {
        const int i = ColumnaImagen(strCampo, QStringLiteral("clsCartasPorte.showimagen"));
        if (!imagen) return;
        // Without a current row the value is null and the label is cleared, whereas setImagen
        // throws in that case.
        const QVariant v = rs_.Eof() || rs_.Bof() ? QVariant() : rs_.Valor(i);
        const QByteArray bytes = v.toByteArray();
        if (v.isNull() || bytes.isEmpty()) {
            imagen->clear();
            return;
        }
        // Los bytes pasan por un archivo de la carpeta de datos, que se borra al salir.
        QDir().mkpath(Entorno::CarpetaDatos());
        QTemporaryFile archivo(QDir(Entorno::CarpetaDatos()).filePath(rs_.Info(i).Name + QStringLiteral("_XXXXXX.jpg")));
        if (!archivo.open() || archivo.write(bytes) != bytes.size())
            throw ErrorErp::Negocio(QStringLiteral("No se pudo escribir el archivo de la imagen en la carpeta de datos."));
        // Closing flushes the bytes, so that load finds the whole picture by name; the file itself
        // lasts until archivo is destroyed.
        archivo.close();
        QPixmap foto;
        foto.load(archivo.fileName());
        imagen->setPixmap(foto);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.showimagen"))
}
