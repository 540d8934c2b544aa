/*
 * Builds the awkward name, its expected fixed-width bytes, and the records read back for
 * comparison.
 */
#include "ArchivosFijosPrueba.h"
#include <QFile>

QString NombreConControlesPrueba() {
    return QStringLiteral("PEREZ\nJUAN\t") + QString::fromUtf8("\xC3\x91" "ANDU \xF0\x9F\x98\x80 SA");
}

QByteArray NombreConControlesEnArchivo(int ancho) {
    QByteArray b("PEREZ JUAN \xD1" "ANDU ? SA");
    // Cutting first keeps the padding count from going negative: the text has 21 bytes, so width
    // 30 adds 9 blanks.
    b = b.left(ancho);
    return b + QByteArray(ancho - b.size(), ' ');
}

QList<QByteArray> RegistrosArchivo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> r = f.readAll().split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& l : r)
        if (l.endsWith('\r')) l.chop(1);
    return r;
}
