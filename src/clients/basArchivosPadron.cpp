/*
 * Turns recordset rows into tab-separated text and such text back into column values. When
 * writing, Campos runs each field of the current row through Texto, Renglon joins and encodes
 * them, and Grabar stores the bytes. When reading, Renglones hands out decoded lines, Partir cuts
 * them and LeerValor converts each piece by its column's type. Both directions share one code page
 * and the same boolean words, so a format change has to be made on both sides.
 */
#include "clients/basArchivosPadron.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace basArchivosPadron {

namespace {

constexpr int PaginaArchivosPadron = 1252;

// Un importe sin ceros de más: "1500.5", "100", "-0.25".
QString NumeroArchivoPadron(const Importe& i) {
    QString t = i.Texto(4);
    // Zeros are trimmed only behind a decimal point; without this test 100 would shrink to 1.
    // 1500.5000 becomes 1500.5, and 100.0000 loses its point too.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A negative zero such as -0.0000 has been trimmed to -0 by now, hence the sign is dropped.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

} // namespace

ErrorErp NoSeLee(const QString& campo, const InfoCampo& c, int renglon, const QString& que) {
    return ErrorErp::Negocio(QStringLiteral("El valor \"%1\" de la columna %2 no es %3 (línea %4)").arg(campo, c.Name, que).arg(renglon));
}

QString SinSeparadores(QString texto) {
    for (QChar& c : texto)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return texto;
}

QString Texto(const QVariant& valor, int tipo) {
    // LeerValor reads the 0 written for a Null date back as Null, and the one for a Null boolean
    // as 0.
    if (valor.isNull()) return Ado::EsTexto(tipo) ? QString() : QStringLiteral("0");
    if (tipo == Ado::adBoolean) return valor.toBool() ? Verdadero : Falso;
    // The variant's own type counts as well, so a date held in a column of another type still gets
    // the date format.
    if (Ado::EsFecha(tipo) || valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate) {
        const QDateTime f = valor.typeId() == QMetaType::QDate ? QDateTime(valor.toDate(), QTime(0, 0)) : valor.toDateTime();
        const QTime h = f.time();
        return h.hour() == 0 && h.minute() == 0 && h.second() == 0 ? Formato::Fecha(f) : Formato::FechaHora(f);
    }
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        if (Ado::EsNumero(tipo)) return QString::number(valor.toLongLong());
        break;
    default: break;
    }
    if (Ado::EsNumero(tipo)) return NumeroArchivoPadron(Importe::Desde(valor));
    return SinSeparadores(valor.toString());
}

QStringList Campos(const Recordset& rs) {
    QStringList l;
    for (int i = 0; i < rs.FieldCount(); ++i) l << Texto(rs.Valor(i), rs.Info(i).Type);
    return l;
}

// Fields are joined unchecked: a tab or line break inside one would shift the columns, so they
// must already have passed through Texto or SinSeparadores.
QByteArray Renglon(const QStringList& campos) {
    return CodigoPagina::Codificar(campos.join(QLatin1Char('\t')), PaginaArchivosPadron) + "\r\n";
}

void Grabar(const QString& archivo, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    QSaveFile f(archivo);
    // QSaveFile replaces the target only on commit. The chain stops at the first failure, so after
    // a failed open or short write the previous file survives.
    if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size() || !f.commit())
        throw ErrorErp::Negocio(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(archivo));
}

Renglones::Renglones(const QString& archivo) {
    if (!lector_.Abrir(archivo))
        throw ErrorErp::Negocio(QStringLiteral("No se pudo abrir el archivo ") + QDir::toNativeSeparators(archivo));
}

Renglones::Renglones(const QByteArray& bytes, const QString& nombre) : lector_(bytes, nombre) {}

bool Renglones::Siguiente(QString& renglon) {
    QByteArray b;
    if (!lector_.Siguiente(b)) return false;
    renglon = CodigoPagina::Decodificar(b, PaginaArchivosPadron);
    return true;
}

int Renglones::Numero() const { return int(lector_.Numero()); }
bool Renglones::AlFinal() { return lector_.AlFinal(); }
void Renglones::Volver() { lector_.Volver(); }

// Empty fields are kept, so positions still match the columns: two tabs in a row give an empty
// field between them.
QStringList Partir(const QString& renglon) { return renglon.split(QLatin1Char('\t')); }

QVariant LeerValor(const QString& campo, const InfoCampo& c, int renglon, bool recortar) {
    const QString t = recortar ? campo.trimmed() : campo;
    // Booleans, dates and numbers are parsed from the trimmed text whatever recortar says; it only
    // affects text columns.
    const QString limpio = t.trimmed();
    if (c.Type == Ado::adBoolean) {
        if (limpio == Falso || limpio == QLatin1String("False")) return 0;
        if (limpio == Verdadero || limpio == QLatin1String("True")) return 1;
        if (limpio.isEmpty()) return 0;
        bool ok = false;
        const Importe n = Importe::DesdeTexto(limpio, &ok);
        static const QRegularExpression numero(QStringLiteral("^[+-]?\\d*(\\.\\d+)?$"));
        if (!ok || !numero.match(limpio).hasMatch()) throw NoSeLee(campo, c, renglon, QStringLiteral("un valor lógico"));
        // So 2 or -1 gives 1, while 0.00 gives 0.
        return n.EsCero() ? 0 : 1;
    }
    if (Ado::EsFecha(c.Type)) {
        if (limpio.isEmpty() || limpio == QLatin1String("0")) return {};
        static const QRegularExpression fecha(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}( \\d{1,2}:\\d{2}(:\\d{2})?)?$"));
        bool ok = false;
        const QDateTime f = Formato::LeerFechaHora(limpio, &ok);
        // The pattern fixes the shape, four-digit year included, but would let 31/02/2024 through,
        // so the parse must succeed as well.
        if (!fecha.match(limpio).hasMatch() || !ok) throw NoSeLee(campo, c, renglon, QStringLiteral("una fecha"));
        return f;
    }
    if (Ado::EsNumero(c.Type)) {
        if (limpio.isEmpty()) return {};
        const bool entero = c.Type == Ado::adInteger || c.Type == Ado::adSmallInt || c.Type == Ado::adTinyInt ||
                            c.Type == Ado::adBigInt;
        static const QRegularExpression reEntero(QStringLiteral("^[+-]?\\d{1,18}$"));
        static const QRegularExpression reDecimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
        if (entero) {
            bool ok = false;
            const qlonglong n = limpio.toLongLong(&ok);
            if (!reEntero.match(limpio).hasMatch() || !ok)
                throw NoSeLee(campo, c, renglon, QStringLiteral("un número entero"));
            // Lo que no entra en la columna se rechaza acá, con su línea, y no en la base.
            const qlonglong tope = c.Type == Ado::adSmallInt ? 32767 : c.Type == Ado::adTinyInt ? 255
                                   : c.Type == Ado::adInteger ? 2147483647LL : 0;
            // A ceiling of 32767 gives a floor of -32768, so 40000 fails in an adSmallInt column.
            // The ceiling of 0 left for adBigInt switches the range check off.
            const qlonglong piso = c.Type == Ado::adTinyInt ? 0 : -tope - 1;
            if (tope > 0 && (n > tope || n < piso))
                throw NoSeLee(campo, c, renglon, QStringLiteral("un número entero de %1 a %2").arg(piso).arg(tope));
            return n;
        }
        bool ok = false;
        const Importe i = Importe::DesdeTexto(limpio, &ok);
        // Accepts 5. and .5, but rejects 1,500 and 1e3.
        if (!reDecimal.match(limpio).hasMatch() || !ok) throw NoSeLee(campo, c, renglon, QStringLiteral("un número"));
        return QVariant::fromValue(i);
    }
    // Length is measured after any trimming, and a DefinedSize of 0 or less means no limit. Empty
    // text stays an empty string, not Null.
    if (c.DefinedSize > 0 && t.size() > c.DefinedSize)
        throw ErrorErp::Negocio(QStringLiteral("El texto \"%1\" no entra en la columna %2, de %3 caracteres (línea %4)")
                                    .arg(t, c.Name)
                                    .arg(c.DefinedSize)
                                    .arg(renglon));
    return t;
}

} // namespace basArchivosPadron
