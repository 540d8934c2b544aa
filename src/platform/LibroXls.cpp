#include "platform/LibroXls.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <QtEndian>
#include <iconv.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

[[noreturn]] void NoEsXls(const QString& archivo) {
    throw ErrorXls(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer").arg(archivo));
}

[[noreturn]] void DanadoXls(const QString& archivo, const QString& que) {
    throw ErrorXls(QStringLiteral("El archivo %1 no es una planilla de cálculo .xls que se pueda leer: está dañado o cortado (%2)").arg(archivo, que));
}

// ---- el contenedor compuesto (OLE2)

/// Una entrada del directorio del contenedor.
struct EntradaXls {
    quint8 tipo = 0;   // 0 libre, 1 carpeta, 2 secuencia, 5 raíz
    QString nombre;
    quint32 izquierda = 0, derecha = 0, hijo = 0, primero = 0;
    qint64 largo = 0;
};

/// La secuencia del libro ("Workbook", o "Book" en Excel 5 y 95) del contenedor compuesto de un .xls,
/// en `libro`; vacío si el contenedor está entero, si no qué parte no lo está. Cada sector que nombran
/// la cabecera, la FAT, el directorio y las secuencias tiene que estar en el archivo y cada cadena
/// terminar. El libro es la secuencia de ese nombre (sin distinguir mayúsculas, como los nombres del
/// contenedor) entre las entradas de la raíz; dos con el mismo nombre son un directorio dañado. Un
/// libro de Excel 97 guardado también para Excel 5 y 95 trae las dos, "Workbook" y "Book": se lee
/// "Workbook". `hay`: false si el contenedor no trae libro.
QString SecuenciaLibroXls(const QByteArray& b, QByteArray& libro, bool& hay) {
    constexpr quint32 FinCadena = 0xFFFFFFFE, SinEntrada = 0xFFFFFFFF;
    hay = false;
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
    std::vector<EntradaXls> entradas;
    for (quint32 n : directorio) {
        for (qint64 e = inicio(n); e + 128 <= inicio(n) + sector; e += 128) {
            // El nombre: hasta 32 caracteres UTF-16 con su cero.
            EntradaXls x;
            x.tipo = quint8(b[e + 66]);
            if (u16(e + 64) > 64 || u16(e + 64) % 2 != 0 || (x.tipo != 0 && x.tipo != 1 && x.tipo != 2 && x.tipo != 5))
                return QStringLiteral("su directorio");
            // El nombre hasta su primer cero (el largo puede contar ceros de más).
            x.nombre = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + e), std::max(0, u16(e + 64) / 2 - 1));
            if (const qsizetype cero = x.nombre.indexOf(QChar(0)); cero >= 0) x.nombre.truncate(cero);
            x.izquierda = u32(e + 68);
            x.derecha = u32(e + 72);
            x.hijo = u32(e + 76);
            x.primero = u32(e + 116);
            x.largo = corrimiento == 9 ? qint64(u32(e + 120)) : qint64(qFromLittleEndian<quint64>(b.constData() + e + 120) & 0x7FFFFFFFFFFFFFFFLL);
            entradas.push_back(x);
        }
    }
    // La primera entrada es la raíz: sus sectores son el contenedor de las secuencias chicas.
    if (entradas.empty() || entradas[0].tipo != 5) return QStringLiteral("su directorio");
    std::vector<quint32> raiz;
    if (entradas[0].largo > 0 && (!cadena(entradas[0].primero, raiz) || qint64(raiz.size()) * sector < entradas[0].largo))
        return QStringLiteral("una de sus secuencias");
    // Los bytes de una secuencia (en `bytes`, si no es nullptr): una grande en sectores, una chica en
    // la mini FAT, dentro del contenedor de la raíz. false si su cadena no está entera.
    const auto bytesDe = [&](const EntradaXls& x, QByteArray* bytes) {
        if (x.largo >= corte) {
            if (!cadena(x.primero, secuencia) || qint64(secuencia.size()) * sector < x.largo) return false;
            if (bytes)
                for (quint32 m : secuencia) *bytes += b.mid(inicio(m), sector);
        } else {
            const qint64 miniSectores = qint64(raiz.size()) * sector / 64;
            qint64 vistos = 0;
            for (quint32 m = x.primero; m != FinCadena; ++vistos) {
                if (qint64(m) >= miniSectores || qint64(m) / (sector / 4) >= qint64(miniFat.size()) || vistos > miniSectores) return false;
                if (bytes) *bytes += b.mid(inicio(raiz[size_t(qint64(m) * 64 / sector)]) + qint64(m) * 64 % sector, 64);
                m = u32(inicio(miniFat[size_t(qint64(m) / (sector / 4))]) + 4 * (qint64(m) % (sector / 4)));
            }
            if (vistos * 64 < x.largo) return false;
        }
        if (bytes) bytes->truncate(x.largo);
        return true;
    };
    for (const EntradaXls& x : entradas)
        if (x.tipo == 2 && x.largo > 0 && !bytesDe(x, nullptr)) return QStringLiteral("una de sus secuencias");
    // Las entradas de la raíz: el árbol de sus hermanas desde su hija, cada una vista una vez.
    std::vector<bool> vista(entradas.size());
    std::vector<quint32> pendientes{entradas[0].hijo};
    const EntradaXls *workbook = nullptr, *book = nullptr;
    while (!pendientes.empty()) {
        const quint32 i = pendientes.back();
        pendientes.pop_back();
        if (i == SinEntrada) continue;
        if (i == 0 || i >= entradas.size() || vista[i] || entradas[i].tipo == 0) return QStringLiteral("su directorio");
        vista[i] = true;
        const EntradaXls& x = entradas[i];
        pendientes.push_back(x.izquierda);
        pendientes.push_back(x.derecha);
        if (x.tipo != 2) continue;
        for (auto [nombre, visto] : {std::pair{QLatin1String("Workbook"), &workbook}, std::pair{QLatin1String("Book"), &book}}) {
            if (x.nombre.compare(nombre, Qt::CaseInsensitive) != 0) continue;
            if (*visto) return QStringLiteral("su directorio nombra dos veces la secuencia del libro");
            *visto = &x;
        }
    }
    const EntradaXls* elegido = workbook ? workbook : book;
    if (!elegido) return QString();
    hay = true;
    libro.clear();
    if (elegido->largo > 0) bytesDe(*elegido, &libro);
    return QString();
}

// ---- los registros del libro (BIFF5 de Excel 5 y 95, BIFF8 de Excel 97 a 2003)

constexpr quint16 RegBof = 0x0809, RegEof = 0x000A, RegContinue = 0x003C, RegFilepass = 0x002F, RegCodepage = 0x0042,
                  RegDatemode = 0x0022, RegBoundsheet = 0x0085, RegFormat = 0x041E, RegXf = 0x00E0, RegSst = 0x00FC,
                  RegDimension = 0x0200, RegNumber = 0x0203, RegRk = 0x027E, RegMulrk = 0x00BD, RegLabel = 0x0204,
                  RegLabelSst = 0x00FD, RegBoolerr = 0x0205, RegFormula = 0x0006, RegString = 0x0207, RegShrfmla = 0x04BC,
                  RegArray = 0x0221, RegTable = 0x0236;

/// Un registro: su tipo, dónde empiezan sus datos en la secuencia y cuántos bytes tienen.
struct RegistroXls {
    quint16 tipo = 0;
    quint16 largo = 0;
    qint64 datos = 0;
};

/// Cómo se muestra un número según el formato de su celda.
enum class ClaseNumeroXls : quint8 { Numero, Fecha, FechaHora, Hora };

/// La clase de un formato por las letras de su código: con año, mes, día y hora es fecha y hora; con
/// año y mes, o mes y día, fecha; con hora y minutos, o minutos y segundos, hora.
ClaseNumeroXls ClaseDeFormatoXls(const QString& codigo) {
    int y = 0, m = 0, d = 0, h = 0, s = 0;
    for (QChar c : codigo) {
        if (c == QChar(0)) break;
        switch (c.unicode() | 0x20) {
        case 'y': ++y; break;
        case 'm': ++m; break;
        case 'd': ++d; break;
        case 'h': ++h; break;
        case 's': ++s; break;
        default: break;
        }
    }
    if (y && m && d && h) return ClaseNumeroXls::FechaHora;
    if ((y && m) || (m && d)) return ClaseNumeroXls::Fecha;
    if ((h && m) || (m && s)) return ClaseNumeroXls::Hora;
    return ClaseNumeroXls::Numero;
}

/// La conversión de los textos de un libro BIFF5 desde su página de códigos (el registro CODEPAGE).
class PaginaXls {
public:
    PaginaXls() = default;
    ~PaginaXls() { Cerrar(); }
    PaginaXls(const PaginaXls&) = delete;
    PaginaXls& operator=(const PaginaXls&) = delete;
    /// false si la página no se conoce.
    bool Elegir(quint16 pagina) {
        Cerrar();
        const char* nombre = Nombre(pagina);
        if (!nombre) return false;
        c_ = iconv_open("UTF-16LE", nombre);
        return c_ != iconv_t(-1);
    }
    /// false si los bytes no son de la página.
    bool Convertir(const char* p, qint64 n, QString& texto) {
        if (c_ == iconv_t(-1) && !Elegir(0x04E4)) return false;   // sin CODEPAGE: Windows ANSI
        iconv(c_, nullptr, nullptr, nullptr, nullptr);
        QByteArray salida(qsizetype(n) * 4 + 4, Qt::Uninitialized);
        char* entrada = const_cast<char*>(p);
        size_t quedan = size_t(n), lugar = size_t(salida.size());
        char* destino = salida.data();
        if (iconv(c_, &entrada, &quedan, &destino, &lugar) == size_t(-1)) return false;
        texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(salida.constData()), qsizetype(destino - salida.data()) / 2);
        return true;
    }

private:
    void Cerrar() {
        if (c_ != iconv_t(-1)) iconv_close(c_);
        c_ = iconv_t(-1);
    }
    static const char* Nombre(quint16 pagina) {
        switch (pagina) {
        case 0x016F: return "ASCII";
        case 0x01B5: return "CP437";
        case 0x02D0: return "CP720";
        case 0x02E1: return "CP737";
        case 0x0307: return "CP775";
        case 0x0352: return "CP850";
        case 0x0354: return "CP852";
        case 0x0357: return "CP855";
        case 0x0359: return "CP857";
        case 0x035A: return "CP858";
        case 0x035C: return "CP860";
        case 0x035D: return "CP861";
        case 0x035E: return "CP862";
        case 0x035F: return "CP863";
        case 0x0360: return "CP864";
        case 0x0361: return "CP865";
        case 0x0362: return "CP866";
        case 0x0365: return "CP869";
        case 0x036A: return "CP874";
        case 0x03A4: return "CP932";
        case 0x03A8: return "CP936";
        case 0x03B5: return "CP949";
        case 0x03B6: return "CP950";
        case 0x04B0: return "UTF-16LE";
        case 0x04E2: return "CP1250";
        case 0x04E3: return "CP1251";
        case 0x04E4:
        case 0x8001: return "CP1252";
        case 0x04E5: return "CP1253";
        case 0x04E6: return "CP1254";
        case 0x04E7: return "CP1255";
        case 0x04E8: return "CP1256";
        case 0x04E9: return "CP1257";
        case 0x04EA: return "CP1258";
        case 0x0551: return "CP1361";
        case 0x2710:
        case 0x8000: return "MACINTOSH";
        default: return nullptr;
        }
    }
    iconv_t c_ = iconv_t(-1);
};

/// La fecha de un número de serie (días enteros) de la planilla. En el sistema de 1900 el 1 es el
/// 1/1/1900 y el 60 el 29/2/1900 que la planilla cuenta y el calendario no tiene (una fecha no
/// válida); en el de 1904 el 1 es el 2/1/1904. Lo que está antes del 1 se lee como el 1; lo que pasa
/// del 31/12/9999, como una fecha no válida.
QDate FechaDeSerieXls(double dias, bool de1904) {
    if (de1904) return dias <= 1 ? QDate(1904, 1, 2) : dias > 2957003 ? QDate() : QDate(1904, 1, 1).addDays(qint64(dias));
    if (dias <= 1) return QDate(1900, 1, 1);
    if (dias > 2958465) return QDate();
    if (dias < 60) return QDate(1899, 12, 31).addDays(qint64(dias));
    if (dias == 60) return QDate();
    return QDate(1899, 12, 30).addDays(qint64(dias));
}

/// El valor de una celda numérica según la clase de su formato: una fecha como QDate, una fecha con
/// hora como QDateTime, una hora como QTime (redondeadas al segundo), un número entero como qint64 y
/// uno con decimales como double.
QVariant ValorNumeroXls(double v, ClaseNumeroXls clase, bool de1904) {
    if (clase == ClaseNumeroXls::Numero) {
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return qint64(v);
        return v;
    }
    if (!std::isfinite(v)) return QVariant();
    double dias = std::floor(v);
    qint64 segundos = std::lround((v - dias) * 86400.0);
    if (segundos >= 86400) {
        segundos -= 86400;
        dias += 1;
    }
    const QTime hora = QTime(0, 0).addSecs(int(segundos));
    switch (clase) {
    case ClaseNumeroXls::Fecha: return FechaDeSerieXls(std::floor(v), de1904);
    case ClaseNumeroXls::FechaHora: return QDateTime(FechaDeSerieXls(dias, de1904), hora);
    default: return hora;
    }
}

/// Un número RK (30 bits de un double o de un entero, quizá por 100).
QVariant ValorRkXls(quint32 rk, ClaseNumeroXls clase, bool de1904) {
    double v = 0;
    if (rk & 0x02) {
        const qint32 entero = qint32(rk) >> 2;
        if (!(rk & 0x01) && clase == ClaseNumeroXls::Numero) return qint64(entero);
        v = (rk & 0x01) ? entero / 100.0 : double(entero);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
        if (rk & 0x01) v /= 100.0;
    }
    return ValorNumeroXls(v, clase, de1904);
}

/// El libro leído de su secuencia: cada registro dentro de ella, y de cada uno solo lo que está
/// dentro de sus bytes. Se leen el bloque del libro (hojas, formatos, textos compartidos) y la hoja
/// pedida; la memoria que toma la hoja se acota con CeldasMaximas antes de tomarla.
class LectorBiff {
public:
    LectorBiff(const QString& archivo, const QByteArray& s) : archivo_(archivo), s_(s) {}

    QList<QVariantList> LeerHoja(int hoja) {
        RegistroXls r;
        qint64 p = 0;
        if (!Registro(p, r) || r.tipo != RegBof || r.largo < 4) NoEsXls(archivo_);
        const quint16 version = U16(r.datos);
        if (version != 0x0500 && version != 0x0600) NoEsXls(archivo_);
        biff8_ = version == 0x0600;
        p = r.datos + r.largo;
        Globales(p);
        if (hoja < 0 || size_t(hoja) >= hojas_.size())
            throw ErrorXls(QStringLiteral("La planilla %1 no tiene la hoja %2").arg(archivo_).arg(hoja + 1));
        // Las hojas que siguen: cada una de su BOF a su EOF (con los gráficos que lleva adentro).
        qint64 inicio = -1, fin = -1;
        int nivel = 0;
        for (; Registro(p, r); p = r.datos + r.largo) {
            if (r.tipo == RegBof) {
                if (nivel++ == 0 && p == hojas_[size_t(hoja)] && inicio < 0) inicio = p;
            } else if (r.tipo == RegEof && nivel > 0 && --nivel == 0 && inicio >= 0 && fin < 0) {
                fin = r.datos + r.largo;
            }
        }
        if (inicio < 0) Danado(QStringLiteral("el lugar de su hoja %1").arg(hoja + 1));
        if (fin < 0) fin = p;
        return Hoja(hoja, inicio, fin);
    }

private:
    [[noreturn]] void Danado(const QString& que) const { DanadoXls(archivo_, que); }
    quint8 U8(qint64 p) const { return quint8(s_[p]); }
    quint16 U16(qint64 p) const { return qFromLittleEndian<quint16>(s_.constData() + p); }
    quint32 U32(qint64 p) const { return qFromLittleEndian<quint32>(s_.constData() + p); }

    /// El registro que empieza en `p`, entero dentro de la secuencia. false al terminar la secuencia o
    /// en un registro de tipo y largo 0, que algunos programas escriben como su fin.
    bool Registro(qint64 p, RegistroXls& r) const {
        if (p + 4 > s_.size()) return false;
        r.tipo = U16(p);
        r.largo = U16(p + 2);
        r.datos = p + 4;
        if (r.tipo == 0 && r.largo == 0) return false;
        if (r.datos + r.largo > s_.size()) Danado(QStringLiteral("un registro del libro"));
        return true;
    }
    /// Que el registro tenga por lo menos `n` bytes.
    void Exigir(const RegistroXls& r, qint64 n) const {
        if (r.largo < n) Danado(QStringLiteral("un registro del libro"));
    }

    /// Un texto de los bytes [p, p + n) de un registro: en BIFF8 los caracteres de uno o dos bytes,
    /// según `anchos`; en BIFF5, bytes de la página de códigos. Un texto termina en su primer cero.
    QString Texto(qint64 p, qint64 caracteres, bool anchos) {
        QString t;
        if (!biff8_) {
            if (!pagina_.Convertir(s_.constData() + p, caracteres, t)) Danado(QStringLiteral("un texto que no es de su página de códigos"));
        } else if (anchos) {
            t = QString::fromUtf16(reinterpret_cast<const char16_t*>(s_.constData() + p), qsizetype(caracteres));
        } else {
            t = QString::fromLatin1(s_.constData() + p, qsizetype(caracteres));
        }
        return Terminado(t);
    }
    QString Terminado(QString t) const {
        if (const qsizetype cero = t.indexOf(QChar(0)); cero >= 0) t.truncate(cero);
        if (!QStringView(t).isValidUtf16()) Danado(QStringLiteral("un texto que no es UTF-16"));
        return t;
    }

    /// Dónde empiezan y cuánto ocupan los caracteres de un texto BIFF8 cuyo byte de opciones está en
    /// `opciones` (con el largo de sus campos de formato, 0x08, y fonéticos, 0x04); el texto tiene que
    /// estar dentro de los `fin` bytes del registro.
    qint64 CaracteresBiff8(qint64 opciones, qint64 fin, qint64 caracteres, bool& anchos) const {
        if (opciones >= fin) Danado(QStringLiteral("un registro del libro"));
        const quint8 o = U8(opciones);
        anchos = o & 0x01;
        const qint64 desde = opciones + 1 + ((o & 0x08) ? 2 : 0) + ((o & 0x04) ? 4 : 0);
        if (desde + caracteres * (anchos ? 2 : 1) > fin) Danado(QStringLiteral("un registro del libro"));
        return desde;
    }

    /// El bloque del libro, desde después de su BOF hasta su EOF.
    void Globales(qint64& p) {
        RegistroXls r;
        std::vector<std::pair<qint64, qint64>> sst;   // el registro SST y sus CONTINUE
        bool enSst = false;
        int nivel = 1;
        for (; Registro(p, r); p = r.datos + r.largo) {
            if (r.tipo == RegContinue) {
                if (enSst) sst.emplace_back(r.datos, r.largo);
                continue;
            }
            enSst = false;
            if (r.tipo == RegBof) {
                ++nivel;
                continue;
            }
            if (r.tipo == RegEof && --nivel == 0) {
                p = r.datos + r.largo;
                break;
            }
            if (nivel > 1) continue;
            const qint64 d = r.datos, fin = r.datos + r.largo;
            switch (r.tipo) {
            case RegFilepass: throw ErrorXls(QStringLiteral("La planilla %1 está protegida con clave").arg(archivo_));
            case RegCodepage:
                Exigir(r, 2);
                if (!biff8_ && !pagina_.Elegir(U16(d)))
                    throw ErrorXls(QStringLiteral("La planilla %1 está escrita en una página de códigos que no se puede leer (%2)").arg(archivo_).arg(U16(d)));
                break;
            case RegDatemode:
                Exigir(r, 2);
                de1904_ = U16(d) != 0;
                break;
            case RegBoundsheet: {
                // El lugar de la hoja en la secuencia y su nombre, que tiene que estar dentro del registro.
                Exigir(r, 7);
                if (biff8_) {
                    bool anchos = false;
                    CaracteresBiff8(d + 7, fin, U8(d + 6), anchos);
                } else {
                    Exigir(r, 7 + U8(d + 6));
                }
                hojas_.push_back(U32(d));
                break;
            }
            case RegFormat: {
                Exigir(r, biff8_ ? 5 : 3);
                const quint16 indice = U16(d);
                QString codigo;
                if (biff8_) {
                    bool anchos = false;
                    const qint64 cuantos = U16(d + 2), desde = CaracteresBiff8(d + 4, fin, cuantos, anchos);
                    codigo = Texto(desde, cuantos, anchos);
                } else {
                    Exigir(r, 3 + U8(d + 2));
                    codigo = Texto(d + 3, U8(d + 2), false);
                }
                // Solo cuenta si es de fecha o de hora; vale el primero de ellos con ese número.
                const ClaseNumeroXls clase = ClaseDeFormatoXls(codigo);
                if (clase != ClaseNumeroXls::Numero) formatos_.emplace(indice, clase);
                break;
            }
            case RegXf:
                Exigir(r, 4);
                xfs_.push_back(U16(d + 2));
                break;
            case RegSst:
                if (!biff8_) break;
                if (!sst.empty()) Danado(QStringLiteral("sus textos compartidos"));
                Exigir(r, 8);
                sst.emplace_back(r.datos, r.largo);
                enSst = true;
                break;
            default: break;
            }
        }
        if (!sst.empty()) TextosCompartidos(sst);
    }

    /// Los textos compartidos (SST y los CONTINUE que la siguen): cada texto con su largo, sus opciones
    /// y sus caracteres, que al pasar a otro registro siguen con un byte de opciones propio; sus campos
    /// de formato y fonéticos se saltean. Van los que dice el registro, o los que alcanzan sus bytes.
    void TextosCompartidos(const std::vector<std::pair<qint64, qint64>>& tramos) {
        size_t t = 0;
        qint64 p = tramos[0].first + 8, fin = tramos[0].first + tramos[0].second;
        const quint32 declarados = U32(tramos[0].first + 4);
        const auto siguiente = [&] {
            if (++t >= tramos.size()) return false;
            p = tramos[t].first;
            fin = p + tramos[t].second;
            return true;
        };
        // Los n bytes siguientes (pasando de registro si hace falta) en `valor`.
        const auto leer = [&](int n, quint32& valor) {
            valor = 0;
            for (int i = 0; i < n; ++i) {
                while (p >= fin)
                    if (!siguiente()) return false;
                valor |= quint32(U8(p++)) << (8 * i);
            }
            return true;
        };
        const auto saltear = [&](qint64 n) {
            while (n > 0) {
                while (p >= fin)
                    if (!siguiente()) return;
                const qint64 k = std::min(n, fin - p);
                p += k;
                n -= k;
            }
        };
        const QString danados = QStringLiteral("sus textos compartidos");
        while (quint32(compartidos_.size()) < declarados) {
            while (p >= fin)
                if (!siguiente()) return;
            quint32 caracteres = 0, opciones = 0, formatos = 0, foneticos = 0;
            if (!leer(2, caracteres) || !leer(1, opciones)) Danado(danados);
            if ((opciones & 0x08) && !leer(2, formatos)) Danado(danados);
            if ((opciones & 0x04) && !leer(4, foneticos)) Danado(danados);
            bool anchos = opciones & 0x01;
            QString texto;
            for (quint32 quedan = caracteres; quedan > 0;) {
                if (p >= fin) {
                    // Los caracteres siguen en el registro siguiente, con su byte de opciones.
                    if (!siguiente() || p >= fin) Danado(danados);
                    anchos = U8(p++) & 0x01;
                    continue;
                }
                const qint64 hay = std::min<qint64>(quedan, (fin - p) / (anchos ? 2 : 1));
                if (hay == 0) Danado(danados);
                texto += anchos ? QString::fromUtf16(reinterpret_cast<const char16_t*>(s_.constData() + p), qsizetype(hay))
                                : QString::fromLatin1(s_.constData() + p, qsizetype(hay));
                p += hay * (anchos ? 2 : 1);
                quedan -= quint32(hay);
            }
            if (compartidos_.size() >= TextosCompartidosMaximos)
                throw ErrorXls(QStringLiteral("La planilla %1 es demasiado grande para leerla: tiene más de %2 textos distintos. Ningún extracto ni lista "
                                              "de precios llega a tanto; revise que sea el archivo correcto.")
                                   .arg(archivo_)
                                   .arg(TextosCompartidosMaximos));
            compartidos_ << Terminado(texto);
            saltear(qint64(formatos) * 4 + foneticos);
        }
    }

    /// La clase del número de una celda por su formato (XF): los incorporados de fecha (14 a 17), de
    /// hora (18 a 21, 45 a 47) y de fecha y hora (22), o el propio del libro con ese número.
    ClaseNumeroXls Clase(quint16 xf) const {
        if (xf >= xfs_.size()) return ClaseNumeroXls::Numero;
        const quint16 f = xfs_[xf];
        if (f >= 14 && f <= 17) return ClaseNumeroXls::Fecha;
        if ((f >= 18 && f <= 21) || (f >= 45 && f <= 47)) return ClaseNumeroXls::Hora;
        if (f == 22) return ClaseNumeroXls::FechaHora;
        const auto i = formatos_.find(f);
        return i == formatos_.end() ? ClaseNumeroXls::Numero : i->second;
    }

    /// Las celdas de un registro de la hoja: `poner(fila, columna, valor)` por cada una (el valor, si
    /// `valores`). Un registro más corto que lo que dice traer es daño.
    template <typename Poner> void Celdas(const RegistroXls& r, bool valores, Poner&& poner) {
        const qint64 d = r.datos, fin = r.datos + r.largo;
        switch (r.tipo) {
        case RegNumber: {
            Exigir(r, 14);
            double v = 0;
            const quint64 bits = qFromLittleEndian<quint64>(s_.constData() + d + 6);
            std::memcpy(&v, &bits, sizeof v);
            poner(U16(d), U16(d + 2), valores ? ValorNumeroXls(v, Clase(U16(d + 4)), de1904_) : QVariant());
            break;
        }
        case RegRk:
            Exigir(r, 10);
            poner(U16(d), U16(d + 2), valores ? ValorRkXls(U32(d + 6), Clase(U16(d + 4)), de1904_) : QVariant());
            break;
        case RegMulrk: {
            // La fila, la primera columna y de a seis bytes el formato y el número de cada celda; la
            // última columna al final.
            Exigir(r, 6);
            const quint16 fila = U16(d);
            quint32 col = U16(d + 2);
            for (qint64 q = d + 4; q + 6 < fin; q += 6, ++col)
                poner(fila, col, valores ? ValorRkXls(U32(q + 2), Clase(U16(q)), de1904_) : QVariant());
            break;
        }
        case RegLabel: {
            Exigir(r, 8);
            const qint64 cuantos = U16(d + 6);
            bool anchos = false;
            qint64 desde = d + 8;
            if (biff8_) desde = CaracteresBiff8(d + 8, fin, cuantos, anchos);
            else Exigir(r, 8 + cuantos);
            poner(U16(d), U16(d + 2), valores ? QVariant(Texto(desde, cuantos, anchos)) : QVariant());
            break;
        }
        case RegLabelSst: {
            if (!biff8_) break;
            Exigir(r, 10);
            const quint32 i = U32(d + 6);
            if (i >= quint32(compartidos_.size()))
                Danado(QStringLiteral("una celda nombra el texto compartido %1, y el libro tiene %2").arg(i).arg(compartidos_.size()));
            poner(U16(d), U16(d + 2), valores ? QVariant(compartidos_.at(qsizetype(i))) : QVariant());
            break;
        }
        case RegFormula: {
            // Una fórmula vale lo que el libro guardó de su último cálculo, como la ve quien abre el
            // libro: un número (una fecha o una hora por su formato), un texto (en el registro STRING
            // que la sigue), un lógico (1 o 0); un error o un texto vacío es una celda sin valor.
            Exigir(r, 20);
            const quint16 fila = U16(d), col = U16(d + 2);
            if (!valores) {
                poner(fila, col, QVariant());
            } else if (U16(d + 12) != 0xFFFF) {
                double v = 0;
                const quint64 bits = qFromLittleEndian<quint64>(s_.constData() + d + 6);
                std::memcpy(&v, &bits, sizeof v);
                poner(fila, col, ValorNumeroXls(v, Clase(U16(d + 4)), de1904_));
            } else if (U8(d + 6) == 0) {
                poner(fila, col, QVariant(TextoDeFormula(r)));
            } else if (U8(d + 6) == 1) {
                poner(fila, col, QVariant(qint64(U8(d + 8) != 0 ? 1 : 0)));
            } else {
                poner(fila, col, QVariant());
            }
            break;
        }
        case RegBoolerr:
            // Un lógico es 1 o 0; un error (#N/A, #DIV/0!, ...) es una celda sin valor.
            Exigir(r, 8);
            poner(U16(d), U16(d + 2), valores && U8(d + 7) == 0 ? QVariant(qint64(U8(d + 6) != 0 ? 1 : 0)) : QVariant());
            break;
        default: break;
        }
    }

    /// El texto que dio una fórmula: el del registro STRING que sigue a la fórmula (después de los de
    /// la fórmula compartida, de matriz o de tabla que pueda traer). Sin él, el libro está dañado.
    QString TextoDeFormula(const RegistroXls& formula) {
        RegistroXls r;
        for (qint64 p = formula.datos + formula.largo; Registro(p, r); p = r.datos + r.largo) {
            if (r.tipo == RegShrfmla || r.tipo == RegArray || r.tipo == RegTable) continue;
            if (r.tipo != RegString) break;
            const qint64 d = r.datos, fin = r.datos + r.largo;
            Exigir(r, 2);
            const qint64 cuantos = U16(d);
            bool anchos = false;
            qint64 desde = d + 2;
            if (biff8_) desde = CaracteresBiff8(d + 2, fin, cuantos, anchos);
            else Exigir(r, 2 + cuantos);
            return Texto(desde, cuantos, anchos);
        }
        Danado(QStringLiteral("el texto que dio una fórmula"));
    }

    /// Los registros de la hoja [inicio, fin) de su nivel (sin los de los gráficos que lleva adentro).
    template <typename Cada> void Recorrer(qint64 inicio, qint64 fin, Cada&& cada) const {
        RegistroXls r;
        int nivel = 0;
        for (qint64 p = inicio; p < fin && Registro(p, r); p = r.datos + r.largo) {
            if (r.tipo == RegBof) ++nivel;
            else if (r.tipo == RegEof) --nivel;
            else if (nivel == 1) cada(r);
        }
    }

    QList<QVariantList> Hoja(int hoja, qint64 inicio, qint64 fin) {
        // Primero la extensión: la de su DIMENSION (filas y columnas hasta la última más uno) con cada
        // celda dentro de ella, o sin DIMENSION la que alcanza sus celdas. Nada se toma antes de ver
        // que entra en los límites.
        int dimensiones = 0;
        quint32 filas = 0, columnas = 0, ultimaFila = 0, ultimaCol = 0;
        bool hayCeldas = false;
        Recorrer(inicio, fin, [&](const RegistroXls& r) {
            if (r.tipo != RegDimension) {
                Celdas(r, false, [&](quint32 f, quint32 c, const QVariant&) {
                    hayCeldas = true;
                    ultimaFila = std::max(ultimaFila, f);
                    ultimaCol = std::max(ultimaCol, c);
                });
                return;
            }
            const qint64 d = r.datos;
            Exigir(r, biff8_ ? 12 : 8);
            if (++dimensiones > 1) Danado(QStringLiteral("la dimensión de una hoja"));
            const quint32 primeraFila = biff8_ ? U32(d) : U16(d), finFilas = biff8_ ? U32(d + 4) : U16(d + 2);
            const quint16 primeraCol = U16(d + (biff8_ ? 8 : 4)), finCols = U16(d + (biff8_ ? 10 : 6));
            if (primeraFila > finFilas || finFilas > 65'536 || primeraCol > finCols || finCols > 256) Danado(QStringLiteral("la dimensión de una hoja"));
            filas = finFilas;
            columnas = finCols;
        });
        if (dimensiones == 0) {
            filas = ultimaFila + 1;
            columnas = ultimaCol + 1;
        } else if (hayCeldas && (ultimaFila >= filas || ultimaCol >= columnas)) {
            Danado(QStringLiteral("una celda fuera de la dimensión de su hoja"));
        }
        // Un .xls no tiene más de 65.536 filas ni de 256 columnas: una hoja que dice más está dañada.
        if (filas > 65'536 || columnas > 256)
            throw ErrorXls(QStringLiteral("La hoja %1 de la planilla %2 está dañada: dice tener %3 filas por %4 columnas")
                               .arg(hoja + 1)
                               .arg(archivo_)
                               .arg(filas)
                               .arg(columnas));
        if (qint64(filas) * columnas > LibroXls::CeldasMaximas)
            throw ErrorXls(QStringLiteral("La planilla %1 es demasiado grande para leerla: su hoja %2 ocupa %3 filas por %4 columnas, más de %5 celdas. "
                                          "Ningún extracto ni lista de precios llega a tanto; revise que sea el archivo correcto.")
                               .arg(archivo_)
                               .arg(hoja + 1)
                               .arg(filas)
                               .arg(columnas)
                               .arg(LibroXls::CeldasMaximas));
        QList<QVariantList> resultado(static_cast<qsizetype>(filas));
        Recorrer(inicio, fin, [&](const RegistroXls& r) {
            Celdas(r, true, [&](quint32 f, quint32 c, const QVariant& v) {
                QVariantList& fila = resultado[qsizetype(f)];
                if (fila.size() <= qsizetype(c)) fila.resize(qsizetype(c) + 1);
                fila[qsizetype(c)] = v;
            });
        });
        // Cada fila hasta su última celda con valor.
        for (QVariantList& fila : resultado)
            while (!fila.isEmpty() && fila.last().isNull()) fila.removeLast();
        return resultado;
    }

    /// Los textos compartidos que se leen a lo sumo (cada uno ocupa unos cien bytes de memoria).
    static constexpr qsizetype TextosCompartidosMaximos = 1'048'576;

    const QString archivo_;
    const QByteArray& s_;
    bool biff8_ = true, de1904_ = false;
    PaginaXls pagina_;
    std::vector<qint64> hojas_;          // dónde empieza cada hoja (su BOF), en el orden del libro
    std::vector<quint16> xfs_;           // el formato de cada XF
    std::map<quint16, ClaseNumeroXls> formatos_;   // los formatos propios de fecha y de hora
    QStringList compartidos_;
};

} // namespace

namespace LibroXls {

QList<QVariantList> LeerHoja(const QString& archivo, int hoja) {
    if (!QFile::exists(archivo)) throw ErrorXls(QStringLiteral("No existe el archivo %1").arg(archivo));
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorXls(QStringLiteral("No se puede abrir el archivo %1").arg(archivo));
    const qint64 tamano = f.size();
    if (tamano > BytesMaximos)
        throw ErrorXls(QStringLiteral("La planilla %1 es demasiado grande para leerla: pasa de %2 bytes. Ningún extracto ni lista de precios "
                                      "llega a tanto; revise que sea el archivo correcto.")
                           .arg(archivo)
                           .arg(BytesMaximos));
    // Los bytes que tenía al abrirlo, ni uno más (aunque otro programa lo siga escribiendo).
    const QByteArray bytes = f.read(tamano);
    f.close();
    QByteArray libro;
    bool hay = false;
    const QString danado = SecuenciaLibroXls(bytes, libro, hay);
    if (!danado.isEmpty()) DanadoXls(archivo, danado);
    if (!hay) NoEsXls(archivo);
    return LectorBiff(archivo, libro).LeerHoja(hoja);
}

} // namespace LibroXls
