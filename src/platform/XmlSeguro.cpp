#include "platform/XmlSeguro.h"
#include "platform/CodigoPagina.h"
#include <algorithm>
#include <cstring>
#include <optional>

namespace XmlSeguro {

// Los tipos del estado de Texto (sin espacio de nombres anónimo: son campos de Texto::Estado).
namespace Detalle {

/// Las codificaciones en que se da un documento al XML (todas pasan a UTF-8 acá).
enum class Codificacion { Utf8, Utf16LE, Utf16BE, Ascii, Latin1, Latin9, Windows1252 };

QString NombreCodificacion(Codificacion c) {
    switch (c) {
    case Codificacion::Utf8: return QStringLiteral("UTF-8");
    case Codificacion::Utf16LE:
    case Codificacion::Utf16BE: return QStringLiteral("UTF-16");
    case Codificacion::Ascii: return QStringLiteral("US-ASCII");
    case Codificacion::Latin1: return QStringLiteral("ISO-8859-1");
    case Codificacion::Latin9: return QStringLiteral("ISO-8859-15");
    case Codificacion::Windows1252: return QStringLiteral("windows-1252");
    }
    return QString();
}

} // namespace Detalle

namespace {

using Detalle::Codificacion;
using Detalle::NombreCodificacion;

/// "UTF-8 o en UTF-16": las codificaciones que admiten las reglas, para el motivo de un rechazo.
QString Admitidas(const Reglas& r) {
    return r.unByte ? QStringLiteral("UTF-8, en UTF-16, en US-ASCII, en ISO-8859-1, en ISO-8859-15 o en windows-1252")
                    : QStringLiteral("UTF-8 o en UTF-16");
}

/// Un texto del documento para un mensaje, entre comillas y cortado si pasa de 24 caracteres.
QString Cita(const QString& t) {
    return QLatin1Char('"') + (t.size() > 24 ? t.left(24) + QStringLiteral("…") : t) + QLatin1Char('"');
}

/// Cuántos bytes de `p` (hasta `n`) son caracteres UTF-8 enteros y bien escritos (ni formas largas,
/// ni sustituciones, ni más allá de U+10FFFF). En `malo`, la posición del primer byte que no lo es (-1
/// si no hay); los bytes que quedan después de los enteros son el principio de un carácter que sigue
/// en el tramo siguiente.
qsizetype EnterosUtf8(const uchar* p, qsizetype n, qsizetype& malo) {
    malo = -1;
    qsizetype i = 0;
    while (i < n) {
        // De a ocho bytes mientras sean ASCII.
        if (n - i >= 8) {
            quint64 ocho;
            std::memcpy(&ocho, p + i, 8);
            if ((ocho & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int largo = 0;
        uchar desde = 0x80, hasta = 0xBF;   // el segundo byte
        if (c >= 0xC2 && c <= 0xDF) largo = 2;
        else if (c == 0xE0) largo = 3, desde = 0xA0;
        else if (c == 0xED) largo = 3, hasta = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) largo = 3;
        else if (c == 0xF0) largo = 4, desde = 0x90;
        else if (c == 0xF4) largo = 4, hasta = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) largo = 4;
        else {
            malo = i;
            return i;
        }
        for (int k = 1; k < largo; ++k) {
            if (i + k >= n) return i;   // sigue en el tramo siguiente
            const uchar s = p[i + k];
            if (s < (k == 1 ? desde : 0x80) || s > (k == 1 ? hasta : 0xBF)) {
                malo = i;
                return i;
            }
        }
        i += largo;
    }
    return i;
}

} // namespace

namespace Detalle {

/// Analiza el texto que lee el XML (ya en UTF-8) tal como lo lee: fuera de los comentarios, de las
/// secciones CDATA, de las instrucciones y de los valores de los atributos, "<!" solo abre un
/// comentario ("<!--") o una sección CDATA ("<![CDATA["); cualquier otra cosa es una declaración
/// (<!DOCTYPE, <!ENTITY, <!ATTLIST…), que el lector del XML expandiría (sus entidades, los valores de
/// sus atributos) antes de darla. Cuenta también los atributos de cada etiqueta (los "=" fuera de sus
/// valores) y los elementos abiertos (una etiqueta que abre y no termina en "/>", menos las que
/// cierran), antes de que el lector los arme. Se le da el texto de a tramos, en orden.
///
/// Con `tipoDocumento`, "<!DOCTYPE" antes de la primera etiqueta (y una sola vez) abre una declaración
/// de tipo de documento, que se junta hasta su ">" (fuera de las comillas) y tiene que ser, entera,
/// "<!DOCTYPE" Nombre [SYSTEM "…" | PUBLIC "…" "…"] ">": sin subconjunto interno ni nada más, el
/// lector del XML no declara con ella ninguna entidad ni ningún atributo.
class Lexico {
public:
    enum class Falla { Ninguna, Declaracion, Atributos, Niveles };

    /// Lo más largo de una declaración de tipo de documento: el nombre de la raíz y dos literales
    /// (una dirección) ocupan unos cientos de bytes.
    static constexpr qsizetype TipoDocumentoMaximo = 2048;

    Lexico(int atributos, int niveles, bool tipoDocumento)
        : atributosMaximos_(atributos), nivelesMaximos_(niveles), tipoDocumento_(tipoDocumento) {}

    Falla Dar(const QByteArray& tramo) {
        const char* p = tramo.constData();
        const char* const fin = p + tramo.size();
        // Hasta después del carácter `c`, donde sigue `luego`; false si el tramo se acaba antes.
        const auto hasta = [&](char c, Estado luego) {
            p = static_cast<const char*>(std::memchr(p, c, size_t(fin - p)));
            if (!p) return false;
            ++p;
            estado_ = luego;
            return true;
        };
        while (p < fin) {
            switch (estado_) {
            case Estado::Texto:
                if (!hasta('<', Estado::Menor)) return Falla::Ninguna;
                break;
            case Estado::Menor: {
                const char c = *p;
                if (c == '!') {
                    estado_ = Estado::Exclamacion;
                    esperado_ = nullptr;
                    ++p;
                } else if (c == '?') {
                    estado_ = Estado::Instruccion;
                    previo_ = 0;
                    ++p;
                } else if (c == '/') {
                    estado_ = Estado::Cierre;
                    if (niveles_ > 0) --niveles_;
                    ++p;
                } else {
                    estado_ = Estado::Etiqueta;
                    atributos_ = 0;
                    previo_ = 0;
                    etiquetas_ = true;
                    if (++niveles_ > nivelesMaximos_) return Falla::Niveles;
                }
                break;
            }
            case Estado::Exclamacion: {
                const char c = *p++;
                if (!esperado_) {
                    // "<!D" abre la declaración de tipo de documento donde el formato la admite: en el
                    // prólogo, una sola.
                    const bool tipo = c == 'D' && tipoDocumento_ && !etiquetas_ && !tipoVisto_;
                    esperado_ = c == '-' ? "-" : c == '[' ? "CDATA[" : tipo ? "OCTYPE" : nullptr;
                    if (!esperado_) return Falla::Declaracion;
                    marca_ = c == '-' ? Marca::Comentario : c == '[' ? Marca::Cdata : Marca::TipoDocumento;
                } else if (c != *esperado_++) {
                    return Falla::Declaracion;
                }
                if (*esperado_ == 0) {
                    estado_ = marca_ == Marca::Comentario ? Estado::Comentario : marca_ == Marca::Cdata ? Estado::Cdata : Estado::TipoDocumento;
                    previo_ = 0;
                    repetido_ = 0;
                    comilla_ = 0;
                    tipo_.clear();
                    tipoVisto_ = marca_ == Marca::TipoDocumento || tipoVisto_;
                }
                break;
            }
            case Estado::TipoDocumento: {
                const char c = *p++;
                if (comilla_) {
                    if (c == comilla_) comilla_ = 0;
                } else if (c == '"' || c == '\'') {
                    comilla_ = c;
                } else if (c == '>') {
                    if (!TipoDocumentoSinDeclaraciones(tipo_)) return Falla::Declaracion;
                    estado_ = Estado::Texto;
                    break;
                }
                tipo_ += c;
                if (tipo_.size() > TipoDocumentoMaximo) return Falla::Declaracion;
                break;
            }
            case Estado::Comentario:
            case Estado::Cdata: {
                // Termina en "-->" o en "]]>".
                const char marca = estado_ == Estado::Comentario ? '-' : ']';
                const char c = *p++;
                if (c == marca) ++repetido_;
                else if (c == '>' && repetido_ >= 2) estado_ = Estado::Texto;
                else repetido_ = 0;
                break;
            }
            case Estado::Instruccion: {
                const char c = *p++;
                if (c == '>' && previo_ == '?') estado_ = Estado::Texto;
                previo_ = c;
                break;
            }
            case Estado::Etiqueta: {
                const char c = *p++;
                if (c == '"' || c == '\'') {
                    comilla_ = c;
                    estado_ = Estado::Valor;
                } else if (c == '=') {
                    if (++atributos_ > atributosMaximos_) return Falla::Atributos;
                } else if (c == '>') {
                    // "<a/>" abre y cierra.
                    if (previo_ == '/' && niveles_ > 0) --niveles_;
                    estado_ = Estado::Texto;
                }
                previo_ = c;
                break;
            }
            case Estado::Valor:
                if (!hasta(comilla_, Estado::Etiqueta)) return Falla::Ninguna;
                break;
            case Estado::Cierre:
                if (!hasta('>', Estado::Texto)) return Falla::Ninguna;
                break;
            }
        }
        return Falla::Ninguna;
    }

private:
    enum class Estado { Texto, Menor, Exclamacion, Comentario, Cdata, TipoDocumento, Instruccion, Etiqueta, Valor, Cierre };
    enum class Marca { Comentario, Cdata, TipoDocumento };

    /// Lo que sigue a "<!DOCTYPE" hasta su ">": blancos, el nombre de la raíz y, si lo trae, su
    /// identificador externo (SYSTEM y un literal, o PUBLIC y dos), nada más.
    static bool TipoDocumentoSinDeclaraciones(const QByteArray& t) {
        const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        // Los caracteres de un nombre (los demás los mira el lector del XML).
        const auto deNombre = [](char c) {
            return uchar(c) >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
                   c == '-' || c == '.';
        };
        qsizetype i = 0;
        const qsizetype n = t.size();
        const auto blancos = [&] {
            const qsizetype desde = i;
            while (i < n && blanco(t.at(i))) ++i;
            return i > desde;
        };
        const auto literal = [&] {
            if (i >= n || (t.at(i) != '"' && t.at(i) != '\'')) return false;
            const qsizetype cierre = t.indexOf(t.at(i), i + 1);
            if (cierre < 0) return false;
            i = cierre + 1;
            return true;
        };
        if (!blancos()) return false;
        const qsizetype nombre = i;
        while (i < n && deNombre(t.at(i))) ++i;
        if (i == nombre) return false;
        const bool separado = blancos();
        if (i == n) return true;
        if (!separado) return false;
        const QByteArray clave = t.mid(i, 6);
        i += 6;
        if (clave == "SYSTEM") {
            if (!blancos() || !literal()) return false;
        } else if (clave == "PUBLIC") {
            if (!blancos() || !literal() || !blancos() || !literal()) return false;
        } else {
            return false;
        }
        blancos();
        return i == n;
    }

    const int atributosMaximos_, nivelesMaximos_;
    const bool tipoDocumento_;
    Estado estado_ = Estado::Texto;
    const char* esperado_ = nullptr;   // lo que falta de "<!--", de "<![CDATA[" o de "<!DOCTYPE"
    Marca marca_ = Marca::Comentario;
    bool etiquetas_ = false;           // ya abrió un elemento (la raíz)
    bool tipoVisto_ = false;           // ya trajo su declaración de tipo de documento
    QByteArray tipo_;                  // lo que va de la declaración de tipo de documento
    char previo_ = 0, comilla_ = 0;
    int repetido_ = 0;                 // los "-" o "]" seguidos
    int atributos_ = 0;
    int niveles_ = 0;                  // los elementos abiertos
};

} // namespace Detalle

namespace {

using Detalle::Lexico;

/// ISO-8859-1 en UTF-8: cada byte es el carácter de su número.
QByteArray Latin1AUtf8(const QByteArray& b) {
    QByteArray r;
    r.reserve(b.size() + b.size() / 8);
    for (const char c : b) {
        const uchar u = uchar(c);
        if (u < 0x80) {
            r += c;
        } else {
            r += char(0xC0 | (u >> 6));
            r += char(0x80 | (u & 0x3F));
        }
    }
    return r;
}

/// ISO-8859-15 en UTF-8: la de ISO-8859-1 con el euro y siete letras en lugar de ocho signos.
QByteArray Latin9AUtf8(const QByteArray& b) {
    QString t = QString::fromLatin1(b);
    for (QChar& c : t) {
        switch (c.unicode()) {
        case 0xA4: c = QChar(0x20AC); break;
        case 0xA6: c = QChar(0x0160); break;
        case 0xA8: c = QChar(0x0161); break;
        case 0xB4: c = QChar(0x017D); break;
        case 0xB8: c = QChar(0x017E); break;
        case 0xBC: c = QChar(0x0152); break;
        case 0xBD: c = QChar(0x0153); break;
        case 0xBE: c = QChar(0x0178); break;
        default: break;
        }
    }
    return t.toUtf8();
}

} // namespace

struct Texto::Estado {
    explicit Estado(const Reglas& r) : reglas(r), lexico(r.atributos, r.niveles, r.tipoDocumento) {}

    Reglas reglas;
    std::optional<Codificacion> codificacion;
    bool marcaUtf8 = false;     // empezaba con la marca de orden de UTF-8
    QByteArray pendiente;       // los bytes que todavía no se pasaron a UTF-8
    qint64 recibidos = 0;       // los bytes dados hasta ahora
    QString motivo;
    Lexico lexico;
    qsizetype valorDesde = -1, valorHasta = -1;   // el valor de encoding= a cambiar por "UTF-8" en el primer texto

    QByteArray Dar(QByteArrayView crudo, bool fin) {
        if (!motivo.isEmpty()) return {};
        pendiente += crudo;
        recibidos += crudo.size();
        if (!codificacion) {
            // La codificación se decide con el principio entero: la declaración ocupa a lo sumo
            // DeclaracionMaxima caracteres (de dos bytes en UTF-16).
            if (pendiente.size() < 2 * qsizetype(DeclaracionMaxima) + 4 && !fin) return {};
            if (!Principio()) return {};
        }
        QByteArray salida = Convertir(fin);
        if (!motivo.isEmpty()) return {};
        if (valorDesde >= 0) {
            salida.replace(valorDesde, valorHasta - valorDesde, "UTF-8");
            valorDesde = -1;
        }
        switch (lexico.Dar(salida)) {
        case Lexico::Falla::Declaracion:
            motivo = reglas.tipoDocumento
                         ? QStringLiteral("trae declaraciones de tipo de documento o de entidades (<!DOCTYPE … [ … ]>, <!ENTITY …), que %1 lleva")
                               .arg(reglas.ninguno)
                         : QStringLiteral("trae una declaración de tipo de documento (<!DOCTYPE …), que %1 lleva").arg(reglas.ninguno);
            return {};
        case Lexico::Falla::Atributos:
            motivo = QStringLiteral("tiene un elemento con más de %1 atributos, más de los que lleva uno de %2").arg(reglas.atributos).arg(reglas.uno);
            return {};
        case Lexico::Falla::Niveles:
            motivo = QStringLiteral("anida sus elementos en más de %1 niveles, más de los que tiene %2").arg(reglas.niveles).arg(reglas.uno);
            return {};
        case Lexico::Falla::Ninguna: break;
        }
        return salida;
    }

    /// La codificación, por la marca de orden de bytes (que se saltea), por cómo empieza el documento
    /// ("<" o "<?xml" en UTF-16 o en UTF-32; si no, UTF-8) y por su declaración. false si se rechaza.
    bool Principio() {
        const QByteArray& b = pendiente;
        const auto empieza = [&](const char* marca, int n) { return b.size() >= n && std::memcmp(b.constData(), marca, size_t(n)) == 0; };
        const bool utf32 = empieza("\xFF\xFE\0\0", 4) || empieza("\0\0\xFE\xFF", 4) || empieza("<\0\0\0", 4) || empieza("\0\0\0<", 4);
        if (utf32) {
            motivo = QStringLiteral("está en UTF-32, y %1 se escriben en %2").arg(reglas.partes, Admitidas(reglas));
            return false;
        }
        int marca = 0;
        Codificacion c = Codificacion::Utf8;
        if (empieza("\xEF\xBB\xBF", 3)) marca = 3, marcaUtf8 = true;
        else if (empieza("\xFF\xFE", 2)) c = Codificacion::Utf16LE, marca = 2;
        else if (empieza("\xFE\xFF", 2)) c = Codificacion::Utf16BE, marca = 2;
        else if (empieza("<\0", 2)) c = Codificacion::Utf16LE;
        else if (empieza("\0<", 2)) c = Codificacion::Utf16BE;
        pendiente.remove(0, marca);
        // El principio como texto de un byte por carácter: la declaración es ASCII, y cada carácter
        // suyo ocupa un byte en el UTF-8 que se da (así se ubica su encoding= en él).
        QByteArray principio;
        if (c == Codificacion::Utf8) {
            principio = pendiente.left(DeclaracionMaxima + 2);
        } else {
            const uchar* p = reinterpret_cast<const uchar*>(pendiente.constData());
            for (qsizetype i = 0; i + 1 < pendiente.size() && principio.size() < DeclaracionMaxima + 2; i += 2) {
                const char16_t u = c == Codificacion::Utf16LE ? char16_t(p[i] | p[i + 1] << 8) : char16_t(p[i] << 8 | p[i + 1]);
                principio += u < 0x80 ? char(u) : '?';
            }
        }
        codificacion = c;
        return Declaracion(principio);
    }

    /// La declaración XML del principio (<?xml version="1.0" encoding="…"?>), si hay: su codificación
    /// tiene que ser la del documento (o una de un byte que admiten las reglas, que pasa a ser la del
    /// documento); si no es UTF-8, pasa a decir UTF-8. false si se rechaza.
    bool Declaracion(const QByteArray& texto) {
        const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        if (!texto.startsWith("<?xml") || texto.size() < 6 || !blanco(texto.at(5))) return true;
        const qsizetype fin = texto.indexOf("?>");
        if (fin < 0 || fin > DeclaracionMaxima) {
            motivo = QStringLiteral("empieza con una declaración XML (<?xml …?>) que no termina en sus primeros %1 bytes").arg(DeclaracionMaxima);
            return false;
        }
        // Sus seudoatributos: nombre, "=", valor entre comillas. Una declaración mal escrita la rechaza
        // el lector del XML, que no la usa para decodificar nada.
        qsizetype i = 5;
        while (i < fin) {
            while (i < fin && blanco(texto.at(i))) ++i;
            const qsizetype nombre = i;
            while (i < fin && QChar::isLetter(uchar(texto.at(i)))) ++i;
            const QByteArray clave = texto.mid(nombre, i - nombre);
            while (i < fin && blanco(texto.at(i))) ++i;
            if (clave.isEmpty() || i >= fin || texto.at(i) != '=') return true;
            ++i;
            while (i < fin && blanco(texto.at(i))) ++i;
            if (i >= fin || (texto.at(i) != '"' && texto.at(i) != '\'')) return true;
            const qsizetype valor = i + 1, cierre = texto.indexOf(texto.at(i), valor);
            if (cierre < 0 || cierre > fin) return true;
            i = cierre + 1;
            if (clave != "encoding") continue;
            const QString declarada = QString::fromUtf8(texto.mid(valor, cierre - valor));
            QString llana = declarada.toLower();
            llana.remove(QLatin1Char('-')).remove(QLatin1Char('_'));
            const bool utf8 = llana == QLatin1String("utf8");
            const bool utf16 = llana == QLatin1String("utf16") || llana == QLatin1String("utf16le") || llana == QLatin1String("utf16be");
            // Las de un byte, por sus nombres (y los alias de uso) del registro de codificaciones.
            std::optional<Codificacion> unByte;
            if (reglas.unByte) {
                if (llana == QLatin1String("usascii") || llana == QLatin1String("ascii") || llana == QLatin1String("ansix3.41968") ||
                    llana == QLatin1String("iso646us"))
                    unByte = Codificacion::Ascii;
                else if (llana == QLatin1String("iso88591") || llana == QLatin1String("latin1") || llana == QLatin1String("l1"))
                    unByte = Codificacion::Latin1;
                else if (llana == QLatin1String("iso885915") || llana == QLatin1String("latin9") || llana == QLatin1String("l9"))
                    unByte = Codificacion::Latin9;
                else if (llana == QLatin1String("windows1252") || llana == QLatin1String("cp1252"))
                    unByte = Codificacion::Windows1252;
            }
            if (!utf8 && !utf16 && !unByte) {
                motivo = QStringLiteral("declara la codificación %1, y %2 se escriben en %3").arg(Cita(declarada), reglas.partes, Admitidas(reglas));
                return false;
            }
            const Codificacion c = *codificacion;
            const bool coincide = utf8 ? c == Codificacion::Utf8
                                  : utf16 ? c != Codificacion::Utf8 && !(llana.endsWith(QLatin1String("le")) && c != Codificacion::Utf16LE) &&
                                                !(llana.endsWith(QLatin1String("be")) && c != Codificacion::Utf16BE)
                                          : c == Codificacion::Utf8 && !marcaUtf8;
            if (!coincide) {
                motivo = QStringLiteral("declara la codificación %1 y está en %2").arg(Cita(declarada), NombreCodificacion(c));
                return false;
            }
            if (unByte) codificacion = *unByte;
            if (*codificacion != Codificacion::Utf8) {
                valorDesde = valor;
                valorHasta = cierre;
            }
            return true;
        }
        return true;
    }

    /// Los bytes pendientes pasados a UTF-8 (lo que quedó de un carácter a medias, al tramo siguiente).
    /// Un carácter mal escrito rechaza el documento.
    QByteArray Convertir(bool fin) {
        const qint64 desde = recibidos - pendiente.size();   // la posición en el documento del primer byte pendiente
        QByteArray salida;
        qsizetype malo = -1, usados = 0;
        switch (*codificacion) {
        case Codificacion::Utf8:
            usados = EnterosUtf8(reinterpret_cast<const uchar*>(pendiente.constData()), pendiente.size(), malo);
            if (usados == pendiente.size()) salida.swap(pendiente);
            else salida = pendiente.left(usados);
            break;
        case Codificacion::Utf16LE:
        case Codificacion::Utf16BE: usados = DeUtf16(salida, malo); break;
        case Codificacion::Ascii:
            // Un byte de 0x80 en adelante no es de US-ASCII.
            for (qsizetype i = 0; i < pendiente.size() && malo < 0; ++i)
                if (uchar(pendiente.at(i)) >= 0x80) malo = i;
            usados = malo < 0 ? pendiente.size() : malo;
            salida = pendiente.left(usados);
            break;
        case Codificacion::Latin1:
            salida = Latin1AUtf8(pendiente);
            usados = pendiente.size();
            break;
        case Codificacion::Latin9:
            salida = Latin9AUtf8(pendiente);
            usados = pendiente.size();
            break;
        case Codificacion::Windows1252:
            salida = CodigoPagina::Decodificar(pendiente, 1252).toUtf8();
            usados = pendiente.size();
            break;
        }
        if (malo < 0 && fin && usados < pendiente.size()) malo = usados;   // un carácter cortado al final
        if (malo >= 0) {
            motivo = QStringLiteral("tiene en su byte %1 un carácter mal escrito en %2").arg(desde + malo + 1).arg(NombreCodificacion(*codificacion));
            return {};
        }
        if (!pendiente.isEmpty()) pendiente.remove(0, usados);
        return salida;
    }

    /// Los caracteres UTF-16 enteros de pendiente, en UTF-8 en `salida`; cuántos bytes usó. En `malo`,
    /// la posición del primer byte de una sustitución sin su pareja (-1 si no hay).
    qsizetype DeUtf16(QByteArray& salida, qsizetype& malo) {
        malo = -1;
        const uchar* p = reinterpret_cast<const uchar*>(pendiente.constData());
        const qsizetype n = pendiente.size();
        const bool le = *codificacion == Codificacion::Utf16LE;
        const auto unidad = [&](qsizetype i) { return char16_t(le ? p[i] | p[i + 1] << 8 : p[i] << 8 | p[i + 1]); };
        QString texto;
        texto.reserve(n / 2);
        qsizetype i = 0;
        for (; i + 1 < n; i += 2) {
            const char16_t u = unidad(i);
            if (QChar::isHighSurrogate(u)) {
                if (i + 3 >= n) break;   // su pareja, en el tramo siguiente
                if (!QChar::isLowSurrogate(unidad(i + 2))) {
                    malo = i;
                    break;
                }
                texto += QChar(u);
                texto += QChar(unidad(i + 2));
                i += 2;
            } else if (QChar::isLowSurrogate(u)) {
                malo = i;
                break;
            } else {
                texto += QChar(u);
            }
        }
        salida = texto.toUtf8();
        return i;
    }
};

Texto::Texto(const Reglas& reglas) : e_(std::make_unique<Estado>(reglas)) {}
Texto::~Texto() = default;
Texto::Texto(Texto&&) noexcept = default;
Texto& Texto::operator=(Texto&&) noexcept = default;

QByteArray Texto::Dar(QByteArrayView crudo, bool fin) { return e_->Dar(crudo, fin); }
bool Texto::Rechazado() const { return !e_->motivo.isEmpty(); }
const QString& Texto::Motivo() const { return e_->motivo; }

QByteArray Utf8(QByteArrayView documento, const Reglas& reglas, QString* motivo) {
    Texto t(reglas);
    QByteArray r;
    r.reserve(documento.size());
    constexpr qsizetype Tramo = 65536;
    for (qsizetype i = 0;; i += Tramo) {
        const qsizetype n = std::min(Tramo, documento.size() - i);
        const bool fin = i + n >= documento.size();
        r += t.Dar(documento.sliced(i, n), fin);
        if (t.Rechazado()) {
            if (motivo) *motivo = t.Motivo();
            return {};
        }
        if (fin) break;
    }
    if (motivo) motivo->clear();
    return r;
}

Lector::Lector(QByteArrayView documento, const Reglas& reglas) {
    QString motivo;
    const QByteArray texto = Utf8(documento, reglas, &motivo);
    addData(QString());   // un texto fija la lectura en UTF-8, diga lo que diga la declaración
    if (!motivo.isEmpty()) {
        rechazado_ = true;
        raiseError(motivo);
        return;
    }
    addData(texto);
}

QString Lector::Motivo() const {
    if (!hasError()) return QString();
    if (rechazado_ || error() == CustomError) return errorString();
    return QStringLiteral("no es un XML completo y bien formado (línea %1)").arg(lineNumber());
}

} // namespace XmlSeguro
