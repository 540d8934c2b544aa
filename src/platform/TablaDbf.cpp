/*
 * Reads, searches and edits dBASE and FoxPro tables through a copy held in memory. Abrir loads the
 * whole file, checks its header and works out where each field lies in a record; Crear writes an
 * empty table and hands it to Abrir. Reads and edits then act on the record buffer, and edits note
 * the record number in a set of changed records. Nothing reaches the disk until Grabar, which
 * first checks that the file still has the structure and record count it had when loaded. Failures
 * are thrown as ErrorDbf.
 */
#include "platform/TablaDbf.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace {

constexpr int kDbfLargoEncabezado = 32;
constexpr int kDbfLargoDescriptor = 32;
constexpr char kDbfFinCampos = 0x0D;
constexpr char kDbfFinArchivo = 0x1A;

// Least significant byte first: 2C 01 00 00 gives 300. The casts to uchar stop bytes of 0x80 and
// above from being sign-extended, and the caller must ensure that four bytes exist from pos.
quint32 LeerU32Dbf(const QByteArray& b, int pos) {
    return quint32(uchar(b[pos])) | quint32(uchar(b[pos + 1])) << 8 | quint32(uchar(b[pos + 2])) << 16 |
           quint32(uchar(b[pos + 3])) << 24;
}
quint16 LeerU16Dbf(const QByteArray& b, int pos) { return quint16(uchar(b[pos]) | uchar(b[pos + 1]) << 8); }
void PonerU32Dbf(QByteArray& b, int pos, quint32 v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = char((v >> (8 * i)) & 0xFF);
}
void PonerU16Dbf(QByteArray& b, int pos, quint16 v) {
    b[pos] = char(v & 0xFF);
    b[pos + 1] = char(v >> 8);
}

// Marca de página de códigos del encabezado (byte 29) <-> página.
int PaginaDeMarcaDbf(uchar marca) {
    switch (marca) {
    case 0x01: return 437;    // DOS EE.UU.
    case 0x02: return 850;    // DOS multilingüe
    case 0x03: return 1252;   // Windows ANSI
    case 0x0A: return 850;    // DOS español (dBASE)
    case 0x57: return 1252;   // ANSI (dBASE IV)
    case 0x58: return 1252;   // ANSI Europa occidental
    case 0x59: return 1252;   // ANSI español
    default: return 1252;
    }
}
// Pages other than 437 and 850 get the 1252 mark, so Abrir will read such a table as 1252.
uchar MarcaDePaginaDbf(int pagina) { return pagina == 437 ? 0x01 : pagina == 850 ? 0x02 : 0x03; }

// Las fechas numéricas cuentan días desde el 30/12/1899 (0 = 30/12/1899).
const QDate kDbfOrigenFechas(1899, 12, 30);

bool EsNumericoDbf(char tipo) { return tipo == 'N' || tipo == 'F'; }
// The types that Crear can declare and Escribir can fill. Fields of other types are still loaded,
// and Valor returns their raw bytes.
bool SeEscribeDbf(char tipo) { return tipo == 'C' || EsNumericoDbf(tipo) || tipo == 'D' || tipo == 'L'; }

// Removes the padding that fills a text field to its width. Leading blanks stay, as they are part
// of the value.
QString TextoSinBlancosDerechaDbf(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

// Fecha de un texto "dd/mm/yy" o "dd/mm/yyyy" (también con "-" o "."); dos cifras de año: 30 a 99
// son 1930 a 1999 y 00 a 29 son 2000 a 2029 (el corte de siglo de los años de dos cifras).
QDate FechaDeTextoDbf(const QString& texto, bool* ok) {
    // Text after the date is accepted if a blank separates it, so "5/3/24 10:30" gives 5 March
    // 2024. A year of three digits does not match.
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{2}|[0-9]{4})(\\s+.*)?$"));
    const auto m = re.match(texto);
    *ok = false;
    if (!m.hasMatch()) return {};
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2) anio += anio >= 30 ? 1900 : 2000;
    // The pattern checks the shape alone; 31/02/2024 passes it and is rejected here as a day that
    // does not exist.
    const QDate d(anio, m.captured(2).toInt(), m.captured(1).toInt());
    *ok = d.isValid();
    return d;
}

// Un número escrito con "." decimal (sin separador de miles). ok = false si no es un número.
bool NumeroDeTextoDbf(const QString& texto, QString* signo, QString* entera, QString* fraccion) {
    // Accepts "-3", ".5" and "7."; rejects "1,5" and "1e3". A lone "." or a blank text fits the
    // pattern too, so the next check asks for a digit on one side of the point.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)([0-9]*)(?:\\.([0-9]*))?\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return false;
    *signo = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
    *entera = m.captured(2);
    *fraccion = m.captured(3);
    return true;
}

// El texto de un número redondeado a `decimales` (la mitad se aleja del cero), sin exponente.
QString NumeroRedondeadoDbf(QString signo, QString entera, QString fraccion, int decimales) {
    while (entera.size() > 1 && entera.startsWith(QLatin1Char('0'))) entera.remove(0, 1);
    if (entera.isEmpty()) entera = QStringLiteral("0");
    // Works on the decimal digits, so no binary fraction can shift a half. For 1.995 with 2
    // decimals the third digit is 5, the digits kept are "199", and the carry turns them into
    // "200", which comes out as 2.00.
    bool sube = fraccion.size() > decimales && fraccion.at(decimales) >= QLatin1Char('5');
    fraccion = fraccion.left(decimales).leftJustified(decimales, QLatin1Char('0'));
    QString digitos = entera + fraccion;
    if (sube) {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == QLatin1Char('9')) {
                digitos[i] = QLatin1Char('0');
            } else {
                digitos[i] = QChar(digitos[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through nines alone, so the number gains a digit: 9.99 with 1 decimal goes
        // from "99" to "00" to "100", that is 10.0.
        if (i < 0) digitos.prepend(QLatin1Char('1'));
    }
    const QString ent = digitos.left(digitos.size() - decimales);
    const QString fra = digitos.right(decimales);
    // A result made of zeros loses its sign: -0.004 with 2 decimals becomes 0.00.
    if (QString(ent + fra).count(QLatin1Char('0')) == ent.size() + fra.size()) signo.clear();   // sin "-0"
    return signo + ent + (decimales > 0 ? QLatin1Char('.') + fra : QString());
}

} // namespace

// ---------------------------------------------------------------- apertura y estructura

QString TablaDbf::Nombre(const QString& archivo) { return QFileInfo(archivo).fileName(); }

// Compares names without regard to case, so "clientes" finds CLIENTES.DBF even where the file
// system tells cases apart. The extension is added if absent, and an empty string means that the
// folder or the table was not found.
QString TablaDbf::Ubicar(const QString& carpeta, const QString& tabla) {
    QString buscado = tabla.trimmed();
    if (!buscado.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) buscado += QStringLiteral(".dbf");
    const QDir dir(carpeta);
    if (!dir.exists()) return {};
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        if (f.fileName().compare(buscado, Qt::CaseInsensitive) == 0) return f.absoluteFilePath();
    return {};
}

// The file is closed as soon as it is read, so the table holds no lock or handle while in use.
// Each structural check throws before a half-read table can be returned.
TablaDbf TablaDbf::Abrir(const QString& archivo) {
    QFile f(archivo);
    if (archivo.isEmpty() || !f.exists())
        throw ErrorDbf(QStringLiteral("No se encuentra la tabla %1").arg(archivo.isEmpty() ? QStringLiteral("(sin nombre)") : archivo));
    if (!f.open(QIODevice::ReadOnly)) throw ErrorDbf(QStringLiteral("No se puede abrir la tabla %1").arg(archivo));
    const QByteArray todo = f.readAll();
    f.close();

    TablaDbf t;
    t.archivo_ = archivo;
    const QString nombre = Nombre(archivo);
    auto danada = [&nombre](const QString& motivo) {
        return ErrorDbf(QStringLiteral("El archivo %1 no es una tabla dBASE o FoxPro válida (%2)").arg(nombre, motivo));
    };
    if (todo.size() < kDbfLargoEncabezado + 1) throw danada(QStringLiteral("es demasiado corto"));
    const int largoEncabezado = LeerU16Dbf(todo, 8);
    t.largoRegistro_ = LeerU16Dbf(todo, 10);
    t.registros_ = LeerU32Dbf(todo, 4);
    // The header length must fit inside the file, because the descriptor loop below trusts it as
    // its limit when indexing the bytes. A record length of at least 1 also keeps the later
    // divisions away from zero.
    if (largoEncabezado < kDbfLargoEncabezado + 1 || largoEncabezado > todo.size() || t.largoRegistro_ < 1)
        throw danada(QStringLiteral("encabezado"));
    t.encabezado_ = todo.left(largoEncabezado);
    t.pagina_ = PaginaDeMarcaDbf(uchar(todo[29]));
    // The year is stored as an offset from 1900, so 124 means 2024.
    const int yy = uchar(todo[1]), mm = uchar(todo[2]), dd = uchar(todo[3]);
    t.modificada_ = QDate(1900 + yy, mm, dd);

    // Descriptores de campo hasta la marca 0x0D. Los desplazamientos se calculan (dBASE III no
    // los guarda); el byte 0 de cada registro es la marca de borrado.
    int posicion = 1;
    // Next free bit in the _NullFlags column, handed out in field order.
    int bitNulo = 0;
    for (int p = kDbfLargoEncabezado; ; p += kDbfLargoDescriptor) {
        // Reaching the end of the header without the 0x0D mark means that the field list is
        // damaged. This test comes first so that the mark is not looked for beyond the header.
        if (p >= largoEncabezado) throw danada(QStringLiteral("sin fin de los campos"));
        if (todo[p] == kDbfFinCampos) break;
        if (p + kDbfLargoDescriptor > largoEncabezado) throw danada(QStringLiteral("campos"));
        Campo c;
        const QByteArray nombreCampo = todo.mid(p, 11);
        const qsizetype fin = nombreCampo.indexOf('\0');
        // The name ends at its first zero byte; without one, the 11 bytes are all taken.
        c.nombre = QString::fromLatin1(fin < 0 ? nombreCampo : nombreCampo.left(fin)).trimmed();
        c.tipo = char(QChar::fromLatin1(todo[p + 11]).toUpper().toLatin1());
        c.largo = uchar(todo[p + 16]);
        c.decimales = uchar(todo[p + 17]);
        // Los textos de más de 255 de Clipper y FoxBASE guardan el largo alto en los decimales.
        if (c.tipo == 'C' && c.decimales > 0 && c.largo + c.decimales * 256 > 255) {
            // A low byte of 44 and a high byte of 1 give 44 + 256 = 300. The decimals are then
            // cleared, since they were part of the width.
            c.largo += c.decimales * 256;
            c.decimales = 0;
        }
        const uchar banderas = uchar(todo[p + 18]);
        // The offset advances before the _NullFlags test below: that hidden column takes up room
        // in the record although it is not added to the field list.
        c.posicion = posicion;
        posicion += c.largo;
        const bool visualFox = t.EsVisualFox();
        if (visualFox && (banderas & 0x01) && c.tipo == '0') {   // _NullFlags
            t.posNulos_ = c.posicion;
            t.largoNulos_ = c.largo;
            continue;
        }
        if (visualFox && (c.tipo == 'V' || c.tipo == 'Q')) ++bitNulo;   // el bit de largo variable va primero
        if (visualFox && (banderas & 0x02)) {
            // With a nullable C field followed by a nullable V field, C gets bit 0, V uses bit 1
            // for its length, and its null bit is 2. Skipping the length bit would shift the null
            // flags of the fields after it.
            c.anulable = true;
            c.bitNulo = bitNulo++;
        }
        t.campos_.push_back(c);
    }
    // The sum starts at 1 for the deletion mark. This equality guarantees that every field lies
    // inside its record, which Valor and Escribir rely on when they use the offsets without
    // checking them again.
    if (posicion != t.largoRegistro_) throw danada(QStringLiteral("el largo del registro no es la suma de sus campos"));
    const qint64 datos = qint64(todo.size()) - largoEncabezado;
    // Un archivo cortado (otro programa escribiendo o una copia a medias) se lee hasta su último
    // registro entero.
    const qint64 enteros = datos / t.largoRegistro_;
    // The smaller count wins. With 10 records declared and room for 7 and a half, 7 are kept;
    // bytes beyond the declared count, such as the end mark, are left out.
    if (enteros < t.registros_) t.registros_ = enteros;
    t.datos_ = todo.mid(largoEncabezado, int(t.registros_ * t.largoRegistro_));
    // Grabar compares the file with this count to detect other writers, and treats records from
    // this number on as new.
    t.registrosEnArchivo_ = t.registros_;
    return t;
}

// Validates the fields while it builds the header, so a bad definition throws before the file is
// touched. An existing file of that name is emptied. The result is reloaded with Abrir, so a new
// table passes the same checks as an old one.
TablaDbf TablaDbf::Crear(const QString& archivo, const QList<Campo>& campos, int paginaCodigos) {
    QByteArray enc(kDbfLargoEncabezado, '\0');
    enc[0] = 0x03;   // dBASE III sin memos
    const QDate hoy = QDate::currentDate();
    enc[1] = char(hoy.year() - 1900);
    enc[2] = char(hoy.month());
    enc[3] = char(hoy.day());
    int largo = 1;
    QSet<QString> nombres;
    for (const Campo& c : campos) {
        const QString nombre = c.nombre.trimmed().toUpper();
        // Names are compared in capitals, so "Total" and "TOTAL" count as duplicates. The limit of
        // 10 leaves a zero byte to end the name in its 11-byte slot.
        if (nombre.isEmpty() || nombre.size() > 10 || nombres.contains(nombre))
            throw ErrorDbf(QStringLiteral("Nombre de campo no válido para una tabla .dbf: %1").arg(c.nombre));
        nombres.insert(nombre);
        int ancho = c.largo;
        // Dates and logicals have a fixed width, whatever the caller declared.
        if (c.tipo == 'D') ancho = 8;
        if (c.tipo == 'L') ancho = 1;
        // The decimals must leave two places, for the point and one digit before it. A width of 5
        // allows 3 decimals, as in 1.234, but not 4.
        const bool decimalesMal = EsNumericoDbf(c.tipo) && (c.decimales < 0 || c.decimales > 15 || (c.decimales > 0 && c.decimales > ancho - 2));
        if (!SeEscribeDbf(c.tipo) || ancho < 1 || ancho > 254 || decimalesMal)
            throw ErrorDbf(QStringLiteral("Campo no válido para una tabla .dbf: %1").arg(c.nombre));
        QByteArray d(kDbfLargoDescriptor, '\0');
        const QByteArray n = nombre.toLatin1();
        std::memcpy(d.data(), n.constData(), size_t(n.size()));
        d[11] = c.tipo;
        d[16] = char(ancho);
        d[17] = char(EsNumericoDbf(c.tipo) ? c.decimales : 0);
        enc += d;
        largo += ancho;
    }
    enc += kDbfFinCampos;
    // The lengths can be filled in now that the list is closed. Three fields give 32 + 3 * 32 + 1
    // = 129 bytes of header.
    PonerU16Dbf(enc, 8, quint16(enc.size()));
    PonerU16Dbf(enc, 10, quint16(largo));
    enc[29] = char(MarcaDePaginaDbf(paginaCodigos));
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(enc + kDbfFinArchivo) != enc.size() + 1)
        throw ErrorDbf(QStringLiteral("No se puede crear la tabla %1").arg(archivo));
    f.close();
    return Abrir(archivo);
}

// Decides whether the field flags and _NullFlags are taken into account, and how Agregar blanks
// the binary fields.
bool TablaDbf::EsVisualFox() const {
    if (encabezado_.isEmpty()) return false;
    const uchar v = uchar(encabezado_[0]);
    return v == 0x30 || v == 0x31 || v == 0x32;
}

// Ignores case and outer blanks; -1 if there is no such field. CampoDe is the variant that throws.
int TablaDbf::IndiceCampo(const QString& nombre) const {
    const QString n = nombre.trimmed();
    for (int i = 0; i < campos_.size(); ++i)
        if (campos_[i].nombre.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const TablaDbf::Campo& TablaDbf::CampoDe(const QString& nombre) const {
    const int i = IndiceCampo(nombre);
    if (i < 0) throw ErrorDbf(QStringLiteral("La tabla %1 no tiene el campo %2").arg(Nombre(archivo_), nombre));
    return campos_[i];
}

const TablaDbf::Campo& TablaDbf::CampoEn(int indice) const {
    if (indice < 0 || indice >= campos_.size())
        throw ErrorDbf(QStringLiteral("La tabla %1 no tiene el campo número %2").arg(Nombre(archivo_)).arg(indice));
    return campos_[indice];
}

// Record numbers start at 0 here, while the damage messages in Valor show them from 1.
void TablaDbf::ExigirRegistro(qint64 registro) const {
    if (registro < 0 || registro >= registros_)
        throw ErrorDbf(QStringLiteral("La tabla %1 no tiene el registro %2").arg(Nombre(archivo_)).arg(registro));
}

// The pointer leads into the record buffer, so it must not be kept across Agregar, which can move
// that buffer when it grows.
char* TablaDbf::Registro(qint64 registro) {
    ExigirRegistro(registro);
    return datos_.data() + registro * largoRegistro_;
}

const char* TablaDbf::Registro(qint64 registro) const {
    ExigirRegistro(registro);
    return datos_.constData() + registro * largoRegistro_;
}

// Bit 10 is bit 2 of byte 1. A field without a null bit, or one whose bit falls outside the
// column, counts as not null.
bool TablaDbf::EsNulo(qint64 registro, const Campo& c) const {
    if (!c.anulable || posNulos_ < 0 || c.bitNulo < 0 || c.bitNulo / 8 >= largoNulos_) return false;
    const uchar b = uchar(Registro(registro)[posNulos_ + c.bitNulo / 8]);
    return (b >> (c.bitNulo % 8)) & 1;
}

// Applies the same conditions as EsNulo, so for a field that cannot be null the call does nothing.
void TablaDbf::FijarNulo(qint64 registro, const Campo& c, bool nulo) {
    if (!c.anulable || posNulos_ < 0 || c.bitNulo < 0 || c.bitNulo / 8 >= largoNulos_) return;
    char& b = Registro(registro)[posNulos_ + c.bitNulo / 8];
    const uchar mascara = uchar(1u << (c.bitNulo % 8));
    b = char(nulo ? (uchar(b) | mascara) : (uchar(b) & ~mascara));
}

// ---------------------------------------------------------------- lectura

bool TablaDbf::Borrado(qint64 registro) const { return Registro(registro)[0] == '*'; }

QVariant TablaDbf::Valor(qint64 registro, const QString& campo) const {
    const int i = IndiceCampo(campo);
    if (i < 0) CampoDe(campo);   // lanza
    return Valor(registro, i);
}

// The null flag is looked at before the bytes, whose content means nothing when it is set. Blank
// numbers, dates and logicals also come back as an empty QVariant, while a blank text comes back
// as an empty string.
QVariant TablaDbf::Valor(qint64 registro, int campo) const {
    const Campo& c = CampoEn(campo);
    const char* r = Registro(registro);
    if (EsNulo(registro, c)) return {};
    const QByteArray bytes(r + c.posicion, c.largo);
    // Lo que un campo no puede guardar no se lee como otra cosa (ni como vacío): la tabla se rechaza
    // nombrando el campo y el registro.
    auto danado = [&](const QString& motivo) {
        return ErrorDbf(QStringLiteral("La tabla %1 está dañada: el campo %2 del registro %3 %4")
                            .arg(Nombre(archivo_), c.nombre).arg(registro + 1).arg(motivo));
    };
    switch (c.tipo) {
    case 'C': return TextoSinBlancosDerechaDbf(CodigoPagina::Decodificar(bytes, pagina_));
    case 'N':
    case 'F': {
        const QString t = QString::fromLatin1(bytes).trimmed();
        if (t.isEmpty()) return {};
        // Asteriscos: el programa que escribió la tabla no pudo guardar el número en el campo.
        if (t.startsWith(QLatin1Char('*')))
            throw danado(QStringLiteral("tiene \"%1\": el número no entró en sus %2 lugares cuando se escribió").arg(t).arg(c.largo));
        // Whole numbers are returned as 64-bit integers. Those with a point, or too long for 64
        // bits, stay as text: "12.50" keeps its exact digits instead of passing through a double.
        if (c.decimales == 0 && !t.contains(QLatin1Char('.'))) {
            bool ok = false;
            const qlonglong v = t.toLongLong(&ok);
            if (ok) return v;
        }
        return t;
    }
    case 'D': {
        const QString t = QString::fromLatin1(bytes).trimmed();
        // Blanks and eight zeros both stand for a date without a value.
        if (t.isEmpty() || t == QLatin1String("00000000")) return {};
        const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        if (!d.isValid()) throw danado(QStringLiteral("tiene \"%1\", que no es una fecha").arg(t));
        return d;
    }
    case 'L': {
        if (bytes.isEmpty()) return {};
        const char v = char(QChar::fromLatin1(bytes.at(0)).toUpper().toLatin1());
        if (v == 'T' || v == 'Y' || v == 'S') return true;
        if (v == 'F' || v == 'N') return false;
        // Any other mark, such as a blank or "?", means that no value was set.
        return {};
    }
    default: return bytes;
    }
}

// Scans from the given record and returns the first match, or -1. An unknown field throws instead
// of looking like a search without results.
qint64 TablaDbf::Buscar(const QString& campo, const QVariant& valor, qint64 desde) const {
    const int i = IndiceCampo(campo);
    if (i < 0) CampoDe(campo);   // lanza
    const Campo& c = campos_[i];
    if (EsNumericoDbf(c.tipo) && !valor.isNull()) {
        QString s, e, f;
        if (!NumeroDeTextoDbf(valor.toString(), &s, &e, &f)) return -1;
        // Both sides are brought to one form with 15 decimals, so that a search for 5 finds a
        // field holding "5.00": each becomes 5.000000000000000. Comparing the values directly
        // would set an integer against a text.
        const QString buscado = NumeroRedondeadoDbf(s, e, f, 15);
        return Buscar([&](qint64 r) {
            const QVariant v = Valor(r, i);
            QString s2, e2, f2;
            return !v.isNull() && NumeroDeTextoDbf(v.toString(), &s2, &e2, &f2) && NumeroRedondeadoDbf(s2, e2, f2, 15) == buscado;
        }, desde);
    }
    // Texts match exactly, capitals included, except for trailing blanks. A null search value
    // becomes an empty text and so finds blank text fields.
    const QString buscado = c.tipo == 'C' ? TextoSinBlancosDerechaDbf(valor.toString()) : QString();
    return Buscar([&](qint64 r) {
        const QVariant v = Valor(r, i);
        if (c.tipo == 'C') return !v.isNull() && v.toString() == buscado;
        return v == valor;
    }, desde);
}

// The other searches end up here. Deleted records are skipped before the condition is called, and
// a negative start means the first record. To find the next match, call again with the last result
// plus one.
qint64 TablaDbf::Buscar(const std::function<bool(qint64 registro)>& condicion, qint64 desde) const {
    for (qint64 r = qMax<qint64>(0, desde); r < registros_; ++r)
        if (!Borrado(r) && condicion(r)) return r;
    return -1;
}

// ---------------------------------------------------------------- escritura

qint64 TablaDbf::Agregar() {
    // The blanks also cover byte 0, which leaves the record not deleted.
    datos_.append(QByteArray(largoRegistro_, ' '));
    // The count must grow before Registro is called, which would otherwise reject the new number.
    const qint64 r = registros_++;
    // En blanco: los textos, números, fechas y lógicos con blancos; los punteros a memos de dBASE
    // y FoxPro 2 (diez cifras) también; los campos binarios de Visual FoxPro (memos, enteros,
    // fechas y horas, ...) y _NullFlags en ceros. Un campo que admite Null nace Null.
    char* p = Registro(r);
    if (posNulos_ >= 0) std::memset(p + posNulos_, 0, size_t(largoNulos_));
    const bool visualFox = EsVisualFox();
    for (const Campo& c : campos_) {
        const bool memoTexto = !visualFox && (c.tipo == 'M' || c.tipo == 'G' || c.tipo == 'P' || c.tipo == 'B');
        if (!SeEscribeDbf(c.tipo) && !memoTexto) std::memset(p + c.posicion, 0, size_t(c.largo));
        if (c.anulable) FijarNulo(r, c, true);
    }
    // Grabar decides what to write from this set, so each edit has to add its record.
    cambiados_.insert(r);
    return r;
}

// The value is turned into the field's bytes first and copied into the record at the end. A
// rejected value therefore leaves the record as it was.
void TablaDbf::Escribir(qint64 registro, const QString& campo, const QVariant& valor) {
    const Campo& c = CampoDe(campo);
    char* r = Registro(registro);
    const QString nombre = c.nombre;
    auto rechazo = [&](const QString& motivo) {
        return ErrorDbf(QStringLiteral("El campo %1 de la tabla %2 no acepta el valor \"%3\" (%4)")
                            .arg(nombre, Nombre(archivo_), valor.toString(), motivo));
    };
    if (!SeEscribeDbf(c.tipo))
        throw ErrorDbf(QStringLiteral("El campo %1 de la tabla %2 es de un tipo que no se escribe (%3)")
                           .arg(nombre, Nombre(archivo_), QString(QLatin1Char(c.tipo))));

    QByteArray bytes;
    const bool nulo = valor.isNull();
    if (nulo) {
        // A field that cannot be null keeps just these blanks, which Valor reads as no value, or
        // as an empty text in a C field.
        bytes = QByteArray(c.largo, ' ');
    } else {
        switch (c.tipo) {
        case 'C': {
            QString t;
            if (valor.typeId() == QMetaType::QDate) t = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else if (valor.typeId() == QMetaType::QDateTime) t = valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
            else if (valor.typeId() == QMetaType::Bool) t = valor.toBool() ? QStringLiteral("T") : QStringLiteral("F");
            else t = valor.toString();
            // The width counts bytes in the table's code page, so the cut comes after encoding.
            // Long texts are cut without an error, whereas numbers that do not fit are rejected.
            bytes = CodigoPagina::Codificar(t, pagina_).left(c.largo);
            bytes = bytes.leftJustified(c.largo, ' ');
            break;
        }
        case 'N':
        case 'F': {
            QString texto;
            if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
                const double d = valor.toDouble();
                if (!std::isfinite(d)) throw rechazo(QStringLiteral("no es un número"));
                // Fixed notation, because NumeroDeTextoDbf does not accept exponents: 1e-7 is
                // passed on as 0.000000100000000.
                texto = QString::number(d, 'f', 15);
            } else if (valor.typeId() == QMetaType::Bool) {
                texto = valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            } else {
                texto = valor.toString();
            }
            // An empty text blanks the number but is not a null QVariant, so the null flag of the
            // field is cleared further down.
            if (texto.trimmed().isEmpty()) {
                bytes = QByteArray(c.largo, ' ');
                break;
            }
            QString s, e, f;
            if (!NumeroDeTextoDbf(texto, &s, &e, &f)) throw rechazo(QStringLiteral("no es un número"));
            const QString n = NumeroRedondeadoDbf(s, e, f, c.decimales);
            // In a field of 6 places and 2 decimals, 12.345 is stored as " 12.35". 1234.5 becomes
            // "1234.50", which takes 7 places and is rejected instead of losing digits.
            if (n.size() > c.largo) throw rechazo(QStringLiteral("no entra en %1 lugares").arg(c.largo));
            bytes = n.toLatin1().rightJustified(c.largo, ' ');
            break;
        }
        case 'D': {
            QDate d;
            switch (valor.typeId()) {
            case QMetaType::QDate: d = valor.toDate(); break;
            case QMetaType::QDateTime: d = valor.toDateTime().date(); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Double: {
                // Días desde el origen: más de diez mil años no es una fecha (ni se corta a otro entero).
                const double dias = std::floor(valor.toDouble());
                // Written as a negated "less than" so that NaN, for which every such comparison is
                // false, is rejected too.
                if (!(std::fabs(dias) < 4e6)) throw rechazo(QStringLiteral("fecha fuera de rango"));
                d = kDbfOrigenFechas.addDays(qint64(dias));
                break;
            }
            default: {
                const QString t = valor.toString().trimmed();
                // An empty text leaves the date null, and it is stored as eight blanks.
                if (t.isEmpty()) break;
                bool ok = false;
                d = FechaDeTextoDbf(t, &ok);
                if (!ok) throw rechazo(QStringLiteral("no es una fecha"));
            }
            }
            // The stored form has exactly four places for the year.
            if (!d.isNull() && (d.year() < 1 || d.year() > 9999)) throw rechazo(QStringLiteral("fecha fuera de rango"));
            bytes = d.isNull() ? QByteArray(8, ' ') : d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
            break;
        }
        case 'L': {
            bool v = false;
            if (valor.typeId() == QMetaType::Bool) {
                v = valor.toBool();
            } else if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray) {
                const QString t = valor.toString().trimmed().toUpper();
                if (t.isEmpty()) {   // un texto vacío deja el lógico sin valor
                    bytes = " ";
                    break;
                }
                // Compared after trimming and changing to capitals, so " true " is accepted. A
                // word in neither list is rejected, not taken as false.
                static const QStringList si = {QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("Y"), QStringLiteral("1"),
                                               QStringLiteral("VERDADERO"), QStringLiteral("TRUE"), QStringLiteral("-1")};
                static const QStringList no = {QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("0"),
                                               QStringLiteral("FALSO"), QStringLiteral("FALSE")};
                if (si.contains(t)) v = true;
                else if (!no.contains(t)) throw rechazo(QStringLiteral("no es un valor lógico"));
            } else {
                // Other types go through a number, where anything but zero is true; those that do
                // not convert are rejected.
                bool ok = false;
                const double d = valor.toDouble(&ok);
                if (!ok) throw rechazo(QStringLiteral("no es un valor lógico"));
                v = d != 0;
            }
            bytes = v ? "T" : "F";
            break;
        }
        }
    }
    // Lo escrito ocupa el largo del campo, nunca más: una fecha (8 bytes) o un lógico (1) en un campo
    // declarado más largo se completan con blancos; en uno más corto no entran (nunca se cortan).
    if (bytes.size() > c.largo) throw rechazo(QStringLiteral("no entra en %1 lugares").arg(c.largo));
    // Filling to the full width overwrites the rest of the old value; otherwise its last
    // characters would remain in the field.
    bytes = bytes.leftJustified(c.largo, ' ');
    std::memcpy(r + c.posicion, bytes.constData(), size_t(bytes.size()));
    // Also clears the flag that Agregar set, so a nullable field stops being null with its first
    // value.
    FijarNulo(registro, c, nulo);
    cambiados_.insert(registro);
}

// Sets the mark and nothing else: the record keeps its data, number and place, and Recuperar can
// undo it. Searches skip it from now on, but Valor still reads it.
void TablaDbf::Borrar(qint64 registro) {
    Registro(registro)[0] = '*';
    cambiados_.insert(registro);
}

void TablaDbf::Recuperar(qint64 registro) {
    Registro(registro)[0] = ' ';
    cambiados_.insert(registro);
}

// Checks come first and writes after, in this order: changed records, added records, header. With
// nothing pending, the file is not even opened.
void TablaDbf::Grabar() {
    if (!HayCambios()) return;
    const QString nombre = Nombre(archivo_);
    QFile f(archivo_);
    // ReadWrite keeps the existing content; a write-only open would empty the file.
    if (!f.open(QIODevice::ReadWrite)) throw ErrorDbf(QStringLiteral("No se puede escribir la tabla %1").arg(nombre));
    QByteArray enc = f.read(encabezado_.size());
    // The record offsets in memory are valid for the file only while the version byte, header
    // length and record length are the same.
    if (enc.size() != encabezado_.size() || enc[0] != encabezado_[0] || LeerU16Dbf(enc, 8) != LeerU16Dbf(encabezado_, 8) ||
        LeerU16Dbf(enc, 10) != LeerU16Dbf(encabezado_, 10))
        throw ErrorDbf(QStringLiteral("La tabla %1 cambió desde que se abrió; no se grabó nada").arg(nombre));
    // Otro programa que agregó registros mientras tanto: nada se escribe (los agregados de los dos
    // ocuparían el mismo lugar).
    const qint64 enDisco = qMin<qint64>(LeerU32Dbf(enc, 4), (f.size() - encabezado_.size()) / largoRegistro_);
    if (enDisco != registrosEnArchivo_)
        throw ErrorDbf(QStringLiteral("Otro programa agregó registros a la tabla %1 mientras se la usaba; no se grabó nada").arg(nombre));

    auto escribir = [&](qint64 pos, const char* d, qint64 n) {
        if (!f.seek(pos) || f.write(d, n) != n) throw ErrorDbf(QStringLiteral("No se pudo escribir la tabla %1").arg(nombre));
    };
    const qint64 inicio = encabezado_.size();
    for (qint64 r : std::as_const(cambiados_))
        if (r < registrosEnArchivo_) escribir(inicio + r * largoRegistro_, datos_.constData() + r * largoRegistro_, largoRegistro_);
    if (registros_ > registrosEnArchivo_) {
        const qint64 desde = registrosEnArchivo_ * largoRegistro_;
        // The new records start where the old ones end, over the former end mark, and a new mark
        // follows them. With a header of 129 bytes and 3 old records of 20, writing starts at 129
        // + 60 = 189.
        QByteArray nuevos = datos_.mid(desde);
        nuevos += kDbfFinArchivo;
        escribir(inicio + desde, nuevos.constData(), nuevos.size());
    }
    // Encabezado: cantidad de registros y fecha de la última modificación.
    const QDate hoy = QDate::currentDate();
    encabezado_[1] = char(hoy.year() - 1900);
    encabezado_[2] = char(hoy.month());
    encabezado_[3] = char(hoy.day());
    // Written after the records, so a failure before this point leaves the old count on disk and
    // the file does not announce records it lacks.
    PonerU32Dbf(encabezado_, 4, quint32(registros_));
    // Version, date and record count fill the first 8 bytes; the rest of the header has not
    // changed.
    escribir(0, encabezado_.constData(), 8);
    // Writes may still sit in the buffer of QFile, and flushing here brings out an error while it
    // can still be thrown.
    if (!f.flush()) throw ErrorDbf(QStringLiteral("No se pudo escribir la tabla %1").arg(nombre));
    f.close();
    modificada_ = hoy;
    // The added records now count as stored, so the next Grabar does not append them again. An
    // exception above skips these lines and the changes remain pending.
    registrosEnArchivo_ = registros_;
    cambiados_.clear();
}
