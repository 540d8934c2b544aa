/*
 * Builds fixed-width fields and writes records to files that appear under their final names only
 * once confirmed. The field functions normalise text with Texto, then pad it, and most throw when
 * it does not fit. Exportacion hands out an index per file with Archivo, writes records to a
 * temporary through EscribirBytes, and puts the files in place in Confirmar. If it is destroyed
 * unconfirmed, the remaining temporaries are deleted.
 */
#include "platform/ArchivoFijo.h"
#include "platform/ArchivoSeparado.h"
#include "platform/CodigoPagina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdlib>

namespace ArchivoFijo {

namespace {

// Builds the error without throwing it; the caller throws.
Error NoCabe(const QString& campo, const QString& valor, int ancho) {
    return Error(QStringLiteral("El valor \"%1\" no cabe en el campo %2 (%3 posiciones)")
                     .arg(valor, campo).arg(ancho));
}

QString DigitosCentavos(qint64 centavos) {
    return QString::number(centavos < 0 ? -centavos : centavos);
}

QString ConSigno(const QString& absoluto, bool negativo, int ancho, const QString& campo,
                 const QString& mostrado) {
    // A negative amount gives up one position to the sign, and the zeros go between sign and
    // digits: "1234" in 8 positions gives "-0001234".
    const int lugar = negativo ? ancho - 1 : ancho;
    if (absoluto.size() > lugar) throw NoCabe(campo, mostrado, ancho);
    const QString lleno = QString(lugar - absoluto.size(), QLatin1Char('0')) + absoluto;
    return negativo ? QLatin1Char('-') + lleno : lleno;
}

bool EsControl(char32_t c) {
    // Los de C0 y C1, DEL y los separadores de línea y de párrafo de Unicode.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

Error Error::Del(const QString& registro, const QString& parte) const {
    // The first location added wins, so outer callers can apply Del again without piling up
    // locations.
    if (ubicada_) return *this;
    QString donde = Texto(registro).simplified();
    const QString nombre = Texto(parte).simplified();
    if (!nombre.isEmpty()) donde += QStringLiteral(", ") + nombre;
    Error e(QStringLiteral("%1 (%2)").arg(mensaje_, donde));
    e.ubicada_ = true;
    return e;
}

QString Texto(const QString& texto, int pagina) {
    // Las letras con su acento aparte (e + acento) se juntan en la letra acentuada que la página tiene.
    const QString normal = texto.normalized(QString::NormalizationForm_C);
    QString limpio;
    limpio.reserve(normal.size());
    for (qsizetype i = 0; i < normal.size(); ++i) {
        const QChar c = normal.at(i);
        char32_t punto = c.unicode();
        // A surrogate pair is judged as one code point and copied whole, so neither half is
        // treated alone.
        const bool par = c.isHighSurrogate() && i + 1 < normal.size() && normal.at(i + 1).isLowSurrogate();
        if (par) punto = QChar::surrogateToUcs4(c, normal.at(i + 1));
        if (EsControl(punto)) {
            // Each control character becomes one blank, so a line break inside a value cannot
            // split the record; CR LF leaves two blanks.
            limpio += QLatin1Char(' ');
            continue;
        }
        limpio += c;
        if (par) limpio += normal.at(++i);
    }
    // Encoding and decoding again returns the text as the code page can hold it, so callers
    // measure what will be written.
    return CodigoPagina::Decodificar(CodigoPagina::Codificar(limpio, pagina), pagina);
}

QString Ceros(const QString& texto, int ancho, const QString& campo) {
    const QString t = Texto(texto);
    // The width is checked after Texto, because normalising can change the length. Nothing is cut,
    // and an empty text gives all zeros.
    if (t.size() > ancho) throw NoCabe(campo, t, ancho);
    return QString(ancho - t.size(), QLatin1Char('0')) + t;
}

QString Digitos(const QString& texto, int ancho, const QString& campo) {
    const QString t = Texto(texto);
    // Only 0 to 9 pass: a sign, a blank or another script's digit is refused. An empty text passes
    // and becomes zeros.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Error(QStringLiteral("El valor \"%1\" del campo %2 no es un número").arg(t, campo));
    return Ceros(t, ancho, campo);
}

QString Ceros(qint64 numero, int ancho, const QString& campo) {
    // Refused here because padding would put zeros before the sign, as in "00-5".
    if (numero < 0) throw NoCabe(campo, QString::number(numero), ancho);
    return Ceros(QString::number(numero), ancho, campo);
}

QString Blancos(const QString& texto, int ancho) {
    // Cuts what does not fit, unlike the overload that takes a field name and throws.
    return Texto(texto).left(ancho).leftJustified(ancho, QLatin1Char(' '));
}

QString Blancos(const QString& texto, int ancho, const QString& campo) {
    const QString t = Texto(texto);
    if (t.size() > ancho) throw NoCabe(campo, t, ancho);
    return t.leftJustified(ancho, QLatin1Char(' '));
}

QString BlancosIzquierda(const QString& texto, int ancho, const QString& campo) {
    const QString t = Texto(texto);
    if (t.size() > ancho) throw NoCabe(campo, t, ancho);
    return t.rightJustified(ancho, QLatin1Char(' '));
}

QString ImporteSinComa(qint64 centavos, int ancho, const QString& campo) {
    // The cents are written as an integer, so 123456 in 10 positions gives "0000123456". The
    // division by 100 below serves only the error text.
    const QString abs = DigitosCentavos(centavos);
    return ConSigno(abs, centavos < 0, ancho, campo,
                    QString::number(double(centavos) / 100.0, 'f', 2));
}

QString ImporteConComa(qint64 centavos, int ancho, QChar separador, const QString& campo) {
    const qint64 a = centavos < 0 ? -centavos : centavos;
    // The remainder keeps two digits and the separator uses up a position: -5 cents in 8 positions
    // with a comma gives "0,05" and then "-0000,05".
    const QString abs = QString::number(a / 100) + separador
                        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return ConSigno(abs, centavos < 0, ancho, campo, (centavos < 0 ? QStringLiteral("-") : QString()) + abs);
}

QString NombreSeguro(const QString& nombre) {
    QString s;
    s.reserve(nombre.size());
    for (const QChar c : nombre) {
        // Separators go first, since removing them can bring dots together: "./." turns into "..",
        // which the loop below then reduces.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        s += c;
    }
    while (s.contains(QStringLiteral(".."))) s.replace(QStringLiteral(".."), QStringLiteral("."));
    // No two dots are adjacent by now, so removing one is enough. "../x" ends as "x", and a name
    // made only of dots ends empty.
    if (s.startsWith(QLatin1Char('.'))) s.remove(0, 1);
    return s;
}

struct Exportacion::Salida {
    QString ruta;
    // Record length in bytes without the line ending; 0 means it is not checked.
    int largo = 0;
    int registros = 0;
    // Null once the file is in place or discarded.
    std::unique_ptr<QTemporaryFile> temporal;
};

Exportacion::Exportacion() = default;

Exportacion::~Exportacion() {
    if (!confirmada_) Descartar();
}

void Exportacion::Descartar() {
    // Outputs already moved to their final name have no temporary and are skipped.
    for (auto& s : salidas_)
        if (s->temporal) {
            s->temporal->close();
            s->temporal->remove();
            s->temporal.reset();
        }
}

int Exportacion::Archivo(const QString& ruta, int largo) {
    const QFileInfo fi(ruta);
    const QDir carpeta = fi.absoluteDir();
    if (!carpeta.exists())
        throw Error(QStringLiteral("No existe la carpeta %1").arg(QDir::toNativeSeparators(carpeta.path())));
    auto s = std::make_unique<Salida>();
    s->ruta = fi.absoluteFilePath();
    s->largo = largo;
    // The temporary is created in the destination folder, so Confirmar can rename it within one
    // file system instead of copying it.
    s->temporal = std::make_unique<QTemporaryFile>(carpeta.filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(fi.fileName())));
    if (!s->temporal->open())
        throw Error(QStringLiteral("No se puede crear el archivo %1: %2")
                        .arg(QDir::toNativeSeparators(s->ruta), s->temporal->errorString()));
    salidas_.push_back(std::move(s));
    // The index identifies the file in later calls; outputs are never removed from the list, so it
    // stays valid.
    return int(salidas_.size()) - 1;
}

void Exportacion::Escribir(int archivo, const QString& registro, int largo) {
    Salida& s = *salidas_.at(size_t(archivo));
    // A nonzero largo replaces the file's own length for this record only.
    EscribirBytes(s, CodigoPagina::Codificar(Texto(registro), PaginaArchivos), largo ? largo : s.largo);
}

QList<int> Exportacion::EscribirCampos(int archivo, const QStringList& campos, QChar separador, bool alFinal) {
    ArchivoSeparado::Registro r(ArchivoSeparado::Regla::SinComillas(separador));
    // Fields are named by their zero-based position, so the names in Cambiados convert back to the
    // indexes returned.
    for (qsizetype i = 0; i < campos.size(); ++i) r.Campo(campos[i], QString::number(i));
    Escribir(archivo, r, alFinal);
    QList<int> cambiados;
    for (const QString& c : r.Cambiados()) cambiados << c.toInt();
    return cambiados;
}

void Exportacion::Escribir(int archivo, const ArchivoSeparado::Registro& registro, bool alFinal) {
    Salida& s = *salidas_.at(size_t(archivo));
    // El registro ya está en la forma del archivo (sus separadores pueden ser tabuladores).
    EscribirBytes(s, CodigoPagina::Codificar(registro.Texto(alFinal), PaginaArchivos), s.largo);
}

void Exportacion::EscribirBytes(Salida& s, const QByteArray& bytes, int esperado) {
    // Compares encoded bytes, before the line ending is added. The count rises only after a
    // successful write, so the message uses registros + 1.
    if (esperado && bytes.size() != esperado)
        throw Error(QStringLiteral("El registro %1 de %2 mide %3 caracteres y debe medir %4")
                        .arg(s.registros + 1).arg(QFileInfo(s.ruta).fileName()).arg(bytes.size()).arg(esperado));
    if (s.temporal->write(bytes + "\r\n") != bytes.size() + 2)
        throw Error(QStringLiteral("No se puede escribir el archivo %1: %2")
                        .arg(QDir::toNativeSeparators(s.ruta), s.temporal->errorString()));
    ++s.registros;
}

int Exportacion::Registros(int archivo) const { return salidas_.at(size_t(archivo))->registros; }

QStringList Exportacion::Rutas() const {
    QStringList r;
    for (const auto& s : salidas_) r << s->ruta;
    return r;
}

void Exportacion::Confirmar() {
    // All temporaries are flushed before any existing file is touched, so a write error that shows
    // up late, such as a full disk, leaves the previous files as they were.
    for (auto& s : salidas_) {
        if (!s->temporal->flush())
            throw Error(QStringLiteral("No se puede escribir el archivo %1: %2")
                            .arg(QDir::toNativeSeparators(s->ruta), s->temporal->errorString()));
        s->temporal->close();
        // El temporal nace legible solo por su dueño; el archivo final, como cualquier otro.
        s->temporal->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // Los anteriores se apartan primero; si algo falla se devuelven a su lugar.
    std::vector<QString> apartados(salidas_.size());
    std::vector<bool> puestos(salidas_.size(), false);
    auto deshacer = [&] {
        for (size_t i = 0; i < salidas_.size(); ++i) {
            // The new file goes first because QFile::rename does not overwrite an existing one.
            if (puestos[i]) QFile::remove(salidas_[i]->ruta);
            if (!apartados[i].isEmpty()) QFile::rename(apartados[i], salidas_[i]->ruta);
        }
    };
    for (size_t i = 0; i < salidas_.size(); ++i) {
        const QString& ruta = salidas_[i]->ruta;
        if (QFile::exists(ruta)) {
            const QString aparte = salidas_[i]->temporal->fileName() + QStringLiteral(".ant");
            // A leftover with this name would make the rename fail.
            QFile::remove(aparte);
            if (!QFile::rename(ruta, aparte)) {
                deshacer();
                throw Error(QStringLiteral("No se puede reemplazar el archivo %1 (¿está abierto en otro programa?)")
                                .arg(QDir::toNativeSeparators(ruta)));
            }
            // Noted only after the rename succeeds, so deshacer restores just what was moved.
            apartados[i] = aparte;
        }
    }
    for (size_t i = 0; i < salidas_.size(); ++i) {
        if (!salidas_[i]->temporal->rename(salidas_[i]->ruta)) {
            deshacer();
            throw Error(QStringLiteral("No se puede escribir el archivo %1")
                            .arg(QDir::toNativeSeparators(salidas_[i]->ruta)));
        }
        // Without this, destroying the QTemporaryFile would delete the file just put in place.
        salidas_[i]->temporal->setAutoRemove(false);
        salidas_[i]->temporal.reset();
        puestos[i] = true;
    }
    // The previous files are deleted only when every new one is in place; until then deshacer may
    // need them.
    for (const QString& a : apartados)
        if (!a.isEmpty()) QFile::remove(a);
    confirmada_ = true;
}

} // namespace ArchivoFijo
