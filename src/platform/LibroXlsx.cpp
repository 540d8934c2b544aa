#include "platform/LibroXlsx.h"
#include "platform/XmlSeguro.h"
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <quazip/unzip.h>
#include <zlib.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Ninguna hoja tiene más filas ni más columnas (de la A a la XFD) que estas (las de las planillas de hoy).
constexpr int FilasMaximasXlsx = 1048576;
constexpr int ColumnasMaximasXlsx = 16384;
// Lo más largo que se escribe en el XML un texto que cabe en una celda: la forma más larga de un
// carácter ("&#x10FFFF;", "&#65535;") ocupa diez bytes o menos, y sobra para la etiqueta que lo abre.
constexpr qint64 TramoMaximoXlsx = 10 * qint64(LibroXlsx::CaracteresCelda) + 65536;
// Las partes del zip de un libro: uno de una hoja por día del año con sus dibujos, o una lista de
// precios con la foto de cada artículo, tiene unos pocos miles.
constexpr int PartesMaximasXlsx = 20'000;
// Los bytes de una parte que se descomprimen de una vez.
constexpr qint64 TramoLecturaXlsx = 65536;

/// El rechazo de un libro que pasa de un límite.
ErrorXls LibroGrandeXlsx(const QString& archivo, const QString& que) {
    return ErrorXls(QStringLiteral("El libro %1 es demasiado grande para leerlo: %2. Ningún extracto ni lista de precios llega a tanto; "
                                   "revise que sea el archivo correcto.")
                        .arg(archivo, que));
}

ErrorXls ParteGrandeXlsx(const QString& archivo, const QString& parte, qint64 limite) {
    return LibroGrandeXlsx(archivo, QStringLiteral("su parte %1 pasa de %2 bytes descomprimida").arg(parte).arg(limite));
}

ErrorXls TextoLargoXlsx(const QString& archivo, const QString& parte) {
    return LibroGrandeXlsx(archivo, QStringLiteral("su parte %1 tiene un texto de más de %2 caracteres, más de lo que cabe en una celda")
                                        .arg(parte)
                                        .arg(LibroXlsx::CaracteresCelda));
}

/// El rechazo de un libro que no se puede leer: una parte que no se descomprime o que no es XML.
ErrorXls LibroDanadoXlsx(const QString& archivo, const QString& que) {
    return ErrorXls(QStringLiteral("El libro %1 está dañado: %2.").arg(archivo, que));
}

/// Un texto del libro para un mensaje, entre comillas y cortado si pasa de `largo` caracteres.
QString CitaXlsx(QStringView t, qsizetype largo = 24) {
    return QLatin1Char('"') + (t.size() > largo ? t.left(largo).toString() + QStringLiteral("…") : t.toString()) + QLatin1Char('"');
}

/// Lo que admiten las partes de un libro (XmlSeguro): UTF-8 o UTF-16, ninguna declaración de tipo de
/// documento, a lo sumo 128 atributos por elemento y 64 niveles. Ningún libro pasa de unos diez
/// niveles (la hoja, sus datos, la fila, la celda, su texto en partes; las extensiones, unos pocos
/// más); el elemento que más atributos lleva de los que se leen (la vista de la hoja, la protección,
/// los estilos, la raíz con sus espacios de nombres) tiene unos veinticinco.
const XmlSeguro::Reglas ReglasXlsx{64, 128, false, QStringLiteral("las partes de un libro"), QStringLiteral("ningún libro"), QStringLiteral("un libro")};

/// Una parte del libro que se lee de a poco, contando los bytes descomprimidos: al pasar del límite
/// deja de dar datos y queda Excedida (así un libro de pocos megabytes que se descomprime en
/// gigabytes se rechaza sin descomprimirlo). Los datos que no se descomprimen, o que no son los que
/// dice el zip (su largo, su CRC), cortan la lectura como Danada.
///
/// Da la parte en UTF-8, la única codificación en que la lee el XML (XmlXlsx), por XmlSeguro::Texto con
/// las reglas de un libro: una parte escrita en otra codificación que UTF-8 o UTF-16, con bytes que no
/// son de la suya, cuya declaración dice otra, con una declaración de tipo de documento, un elemento
/// con más de 128 atributos o elementos anidados a más de 64 niveles es un libro dañado, antes de que
/// lo vea el lector del XML.
///
/// Quien lee un token del XML llama Marcar antes: uno de más de TramoMaximoXlsx bytes también corta
/// la lectura (el lector del XML arma cada texto o etiqueta entero en memoria). Después de la lectura,
/// Verificar da el ErrorXls de la falla.
class ParteXlsx {
public:
    enum class Falla { Ninguna, Excedida, TramoLargo, Danada };

    /// `tramos`: ¿se cuentan los bytes de cada elemento del XML? (No, cuando la parte se lee entera.)
    ParteXlsx(QuaZip& z, const QString& archivo, qint64 limite, bool tramos = true)
        : f_(&z), archivo_(archivo), limite_(limite), tramos_(tramos) {}
    /// ¿Está la parte `nombre` (vacío: la parte en que está el zip) y se pudo abrir? Su tamaño
    /// declarado ya cuenta para el límite.
    bool Abrir(const QString& nombre) {
        if (!nombre.isEmpty() && !f_.getZip()->setCurrentFile(nombre)) return false;
        nombre_ = nombre.isEmpty() ? f_.getZip()->getCurrentFileName() : nombre;
        QuaZipFileInfo64 info;
        if (f_.getZip()->getCurrentFileInfo(&info)) {
            declarados_ = qint64(std::min<quint64>(info.uncompressedSize, quint64(limite_) + 1));
            if (declarados_ > limite_) {
                falla_ = Falla::Excedida;
                return true;
            }
        }
        // Está en el directorio del zip pero no se puede abrir (un método de compresión que no es el
        // de los libros, un encabezado roto).
        if (!f_.open(QIODevice::ReadOnly)) Danar(QStringLiteral("no se puede descomprimir"));
        return true;
    }
    const QString& Archivo() const { return archivo_; }
    const QString& Nombre() const { return nombre_; }
    /// Los bytes que dice medir descomprimida (hasta el límite).
    qint64 Declarados() const { return declarados_; }
    /// Empieza la cuenta de bytes de un elemento del XML.
    void Marcar() { tramo_ = 0; }

    /// El texto siguiente de la parte, en UTF-8; vacío al terminar o si la lectura se cortó.
    QByteArray Siguiente() {
        while (falla_ == Falla::Ninguna && !terminada_) {
            const QByteArray crudo = Descomprimir();
            if (falla_ != Falla::Ninguna) break;
            QByteArray texto = texto_.Dar(crudo, terminada_);
            if (texto_.Rechazado()) {
                Danar(texto_.Motivo());
                break;
            }
            tramo_ += texto.size();
            if (tramos_ && tramo_ > TramoMaximoXlsx) {
                falla_ = Falla::TramoLargo;
                break;
            }
            if (!texto.isEmpty()) return texto;
        }
        return {};
    }

    /// Si la lectura (con `x`, la del XML) falló, el ErrorXls que lo dice.
    void Verificar(const QXmlStreamReader* x = nullptr) const {
        switch (falla_) {
        case Falla::Excedida: throw ParteGrandeXlsx(archivo_, nombre_, limite_);
        case Falla::TramoLargo: throw TextoLargoXlsx(archivo_, nombre_);
        case Falla::Danada: throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 %2").arg(nombre_, motivo_));
        case Falla::Ninguna: break;
        }
        if (x && x->hasError())
            throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 no es un XML completo y bien formado (línea %2)").arg(nombre_).arg(x->lineNumber()));
    }

private:
    void Danar(const QString& motivo) {
        falla_ = Falla::Danada;
        motivo_ = motivo;
    }

    /// Los bytes siguientes de la parte, descomprimidos; vacío al terminar (terminada_) o al fallar.
    QByteArray Descomprimir() {
        if (!f_.isOpen()) {
            terminada_ = true;
            return {};
        }
        QByteArray b(qsizetype(std::min(TramoLecturaXlsx, limite_ - leidos_ + 1)), Qt::Uninitialized);
        const qint64 n = f_.read(b.data(), b.size());
        if (n < 0) {
            Danar(QStringLiteral("no se puede descomprimir"));
            return {};
        }
        if (n == 0) {
            // No viene nada más: la parte terminó entera, con el largo y el CRC del zip, o está dañada
            // (sin esto la lectura del XML esperaría para siempre lo que falta).
            terminada_ = true;
            const bool entera = f_.atEnd();
            f_.close();
            if (!entera || f_.getZipError() != UNZ_OK) Danar(QStringLiteral("no se puede descomprimir"));
            return {};
        }
        leidos_ += n;
        if (leidos_ > limite_) {
            falla_ = Falla::Excedida;
            return {};
        }
        b.truncate(qsizetype(n));
        return b;
    }

    QuaZipFile f_;
    QString archivo_, nombre_, motivo_;
    qint64 limite_;
    bool tramos_;
    qint64 leidos_ = 0, tramo_ = 0, declarados_ = 0;
    bool terminada_ = false;
    Falla falla_ = Falla::Ninguna;
    XmlSeguro::Texto texto_{ReglasXlsx};
};

/// El XML de una parte del libro, token por token, con la cuenta de los elementos abiertos. Lee siempre
/// UTF-8, diga lo que diga la declaración de la parte: el texto de ParteXlsx (cada token cuenta su
/// tramo, ParteXlsx::Marcar; una parte que se rechaza corta la lectura con su ErrorXls), o los bytes de
/// una parte ya leída entera por ella, de a tramos (así no arma otra copia entera de la parte).
class XmlXlsx : public QXmlStreamReader {
public:
    explicit XmlXlsx(ParteXlsx& parte) : parte_(&parte) {
        addData(QString());   // un texto fija la lectura en UTF-8
        Dar();
    }
    /// `bytes` (de LeerInternoXlsx) tienen que durar lo que dure la lectura.
    explicit XmlXlsx(QByteArrayView bytes) : bytes_(bytes) {
        addData(QString());
        Dar();
    }

    TokenType Siguiente() {
        if (parte_) parte_->Marcar();
        TokenType t = readNext();
        while (t == Invalid && error() == PrematureEndOfDocumentError && Dar()) t = readNext();
        if (t == Invalid && parte_) parte_->Verificar();   // la parte se rechazó: su ErrorXls
        if (t == StartElement) ++niveles_;
        if (t == EndElement) --niveles_;
        return t;
    }
    /// Los elementos abiertos (1: la raíz).
    int Niveles() const { return niveles_; }
    /// El texto del elemento que empieza, hasta su fin; uno de más de CaracteresCelda se deja de leer
    /// ahí (quien lee lo rechaza). Un elemento adentro deja el XML con error.
    QString Texto() {
        QString t;
        while (t.size() <= LibroXlsx::CaracteresCelda) {
            const TokenType k = Siguiente();
            if (k == Characters || k == EntityReference) {
                t += text();
            } else if (k == EndElement) {
                break;
            } else if (k != Comment && k != ProcessingInstruction) {
                if (!hasError()) raiseError(QStringLiteral("Se esperaba el texto del elemento"));
                break;
            }
        }
        return t;
    }

private:
    /// Le da el tramo siguiente; false si no queda.
    bool Dar() {
        if (parte_) {
            const QByteArray b = parte_->Siguiente();
            if (b.isEmpty()) return false;
            addData(b);
            return true;
        }
        if (dado_ >= bytes_.size()) return false;
        const qsizetype n = std::min<qsizetype>(TramoLecturaXlsx, bytes_.size() - dado_);
        addData(bytes_.sliced(dado_, n).toByteArray());
        dado_ += n;
        return true;
    }

    ParteXlsx* parte_ = nullptr;
    QByteArrayView bytes_;
    qsizetype dado_ = 0;
    int niveles_ = 0;
};

/// Un archivo de adentro del zip (vacío: en el que está el zip), entero y en UTF-8 (ParteXlsx); vacío
/// si no está. Uno que pasa del límite, que no se puede descomprimir o que no es texto de un libro es
/// ErrorXls.
QByteArray LeerInternoXlsx(QuaZip& z, const QString& nombre, const QString& archivo, qint64 limite, bool* esta = nullptr) {
    if (esta) *esta = false;
    ParteXlsx f(z, archivo, limite, false);
    if (!f.Abrir(nombre)) return {};
    if (esta) *esta = true;
    f.Verificar();
    QByteArray datos;
    datos.reserve(qsizetype(f.Declarados()));
    for (QByteArray b = f.Siguiente(); !b.isEmpty(); b = f.Siguiente()) datos += b;
    f.Verificar();
    return datos;
}

/// Abre el libro para leerlo (ErrorXls si no es un libro). Antes de leer ninguna parte mira el
/// directorio del zip tal como lo lee QuaZip: más partes de las que tiene un libro
/// (PartesMaximasXlsx), dos partes con un mismo nombre (sin distinguir mayúsculas, como se comparan
/// los nombres de las partes de un paquete), o dos registros cuyos datos comparten bytes del archivo
/// (un zip que hace pasar los mismos datos por muchas partes) son un libro dañado. Así lo que se lee
/// o se copia de un libro no pasa de lo que ocupa el archivo.
void AbrirLibroXlsx(QuaZip& z, const QString& archivo) {
    if (!QFileInfo(archivo).isFile()) throw ErrorXls(QStringLiteral("No se encuentra el archivo %1").arg(archivo));
    if (!z.open(QuaZip::mdUnzip)) throw ErrorXls(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(archivo));
    const auto muchas = [&] {
        return LibroDanadoXlsx(archivo, QStringLiteral("su directorio nombra más de %1 partes, más de las que tiene un libro").arg(PartesMaximasXlsx));
    };
    const auto ilegible = [&] { return LibroDanadoXlsx(archivo, QStringLiteral("su directorio no se puede leer")); };
    if (z.getEntriesCount() > PartesMaximasXlsx) throw muchas();
    unzFile u = z.getUnzFile();
    // Los bytes del archivo de cada parte: su encabezado local (sin sus datos de más) y sus datos.
    struct Lugar {
        quint64 desde, hasta;
        int parte;
    };
    std::vector<Lugar> lugares;
    QStringList nombres;
    QSet<QByteArray> vistos;   // los nombres sin distinguir mayúsculas, por su resumen
    for (bool hay = z.goToFirstFile(); hay; hay = z.goToNextFile()) {
        if (nombres.size() >= PartesMaximasXlsx) throw muchas();
        const QString nombre = z.getCurrentFileName();
        unz_file_info64 info{};
        if (nombre.isEmpty() || unzGetCurrentFileInfo64(u, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throw ilegible();
        const QByteArray resumen = QCryptographicHash::hash(nombre.toCaseFolded().toUtf8(), QCryptographicHash::Sha256);
        if (vistos.contains(resumen))
            throw LibroDanadoXlsx(archivo, QStringLiteral("tiene dos partes con el nombre %1").arg(nombre));
        vistos.insert(resumen);
        // Dónde empiezan sus datos, como los lee el zip: abierta sin descomprimir, sin leer nada de ellos.
        if (unzOpenCurrentFile2(u, nullptr, nullptr, 1) != UNZ_OK)
            throw LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no se puede leer").arg(nombre));
        const quint64 datos = unzGetCurrentFileZStreamPos64(u);
        unzCloseCurrentFile(u);
        const quint64 encabezado = 30 + quint64(info.size_filename);
        if (datos < encabezado || info.compressed_size > std::numeric_limits<quint64>::max() - datos) throw ilegible();
        lugares.push_back({datos - encabezado, datos + info.compressed_size, int(nombres.size())});
        nombres << nombre;
    }
    if (z.getZipError() != UNZ_OK) throw ilegible();
    std::sort(lugares.begin(), lugares.end(), [](const Lugar& a, const Lugar& b) { return a.desde != b.desde ? a.desde < b.desde : a.parte < b.parte; });
    for (size_t i = 1; i < lugares.size(); ++i) {
        if (lugares[i].desde >= lugares[i - 1].hasta) continue;
        const int a = std::min(lugares[i - 1].parte, lugares[i].parte), b = std::max(lugares[i - 1].parte, lugares[i].parte);
        throw LibroDanadoXlsx(archivo, QStringLiteral("sus partes %1 y %2 ocupan los mismos bytes del archivo").arg(nombres.at(a), nombres.at(b)));
    }
}

const QString LibroPrincipalXlsx = QStringLiteral("xl/workbook.xml"), RelacionesLibroXlsx = QStringLiteral("xl/_rels/workbook.xml.rels"),
              TiposXlsx = QStringLiteral("[Content_Types].xml");

/// La parte del zip a la que lleva el destino (Target) de una relación de una parte de la carpeta
/// `carpeta` ("xl/"): relativo a ella o, con "/" adelante, desde la raíz del paquete, con sus "." y
/// ".." y sus "%xx"; vacío si no es una parte del paquete (un sitio, o más arriba de la raíz).
QString DestinoRelacionXlsx(const QString& carpeta, const QString& destino) {
    const QString ruta = QUrl::fromPercentEncoding(destino.toUtf8());
    if (ruta.isEmpty() || ruta.contains(QLatin1Char(':')) || ruta.startsWith(QLatin1String("//"))) return {};
    QStringList partes = ruta.startsWith(QLatin1Char('/')) ? QStringList() : carpeta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& s : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (s == QLatin1String(".")) continue;
        if (s == QLatin1String("..")) {
            if (partes.isEmpty()) return {};
            partes.removeLast();
        } else {
            partes << s;
        }
    }
    return partes.join(QLatin1Char('/'));
}

/// El tipo de contenido de una parte en [Content_Types].xml (el de su nombre o, si no, el de su
/// extensión; los dos sin distinguir mayúsculas, como los nombres de un paquete); `esta`: ¿el libro
/// tiene esa parte? Vacío si no dice ninguno.
QString TipoContenidoXlsx(QuaZip& z, const QString& archivo, qint64 limite, const QString& ruta, bool& esta) {
    ParteXlsx parte(z, archivo, limite);
    esta = parte.Abrir(TiposXlsx);
    if (!esta) return {};
    parte.Verificar();
    XmlXlsx x(parte);
    const QString nombre = QLatin1Char('/') + ruta, extension = ruta.section(QLatin1Char('.'), -1);
    QString propio, porExtension;
    while (!x.atEnd()) {
        x.Siguiente();
        if (!x.isStartElement()) continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == QLatin1String("Override") &&
            QUrl::fromPercentEncoding(a.value(QLatin1String("PartName")).toUtf8()).compare(nombre, Qt::CaseInsensitive) == 0)
            propio = a.value(QLatin1String("ContentType")).toString();
        else if (x.name() == QLatin1String("Default") && ruta.contains(QLatin1Char('.')) &&
                 a.value(QLatin1String("Extension")).compare(extension, Qt::CaseInsensitive) == 0)
            porExtension = a.value(QLatin1String("ContentType")).toString();
    }
    parte.Verificar(&x);
    return propio.isEmpty() ? porExtension : propio;
}

/// Una hoja del libro (su ruta dentro del zip), por el libro y sus relaciones: la primera o, con
/// `activa`, la que estaba a la vista al guardar el libro (activeTab de la vista, que el libro escribe
/// antes que sus hojas; sin vista, la primera). Un libro sin su parte xl/workbook.xml, o sin hojas en
/// ella, se lee por su primera hoja de siempre (xl/worksheets/sheet1.xml). La relación de la hoja
/// tiene que estar y llevar a una parte del libro, y esa parte tiene que ser una hoja de cálculo por su
/// tipo de contenido (si el libro los dice); lo que no, es un libro dañado (la raíz de la hoja la mira
/// quien la lee: PosicionXlsx::Raiz).
QString RutaHojaXlsx(QuaZip& z, bool activa, const QString& archivo, qint64 limite) {
    QString rid, primera, nombreHoja, nombrePrimera;
    {
        ParteXlsx parte(z, archivo, limite);
        if (parte.Abrir(LibroPrincipalXlsx)) {
            parte.Verificar();
            XmlXlsx libro(parte);
            int pestania = 0, hojas = 0;
            while (!libro.atEnd()) {
                libro.Siguiente();
                if (libro.isStartElement() && libro.name() == QLatin1String("workbookView") && activa) {
                    pestania = libro.attributes().value(QLatin1String("activeTab")).toInt();
                } else if (libro.isStartElement() && libro.name() == QLatin1String("sheet")) {
                    const QXmlStreamAttributes atributos = libro.attributes();
                    for (const QXmlStreamAttribute& a : atributos) {
                        if (a.name() != QLatin1String("id")) continue;
                        if (hojas == 0) {
                            primera = a.value().toString();
                            nombrePrimera = atributos.value(QLatin1String("name")).toString();
                        }
                        if (hojas == pestania) {
                            rid = a.value().toString();
                            nombreHoja = atributos.value(QLatin1String("name")).toString();
                        }
                        ++hojas;
                    }
                }
            }
            parte.Verificar(&libro);
        }
    }
    if (rid.isEmpty()) {
        rid = primera;
        nombreHoja = nombrePrimera;
    }
    QString ruta = QStringLiteral("xl/worksheets/sheet1.xml");
    if (!rid.isEmpty()) {
        const auto danado = [&](const QString& parte, const QString& que) {
            return LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 %2").arg(parte, que));
        };
        ParteXlsx parte(z, archivo, limite);
        if (!parte.Abrir(RelacionesLibroXlsx))
            throw danado(LibroPrincipalXlsx, QStringLiteral("nombra la hoja %1 con la relación %2, y el libro no tiene su parte %3")
                                                 .arg(CitaXlsx(nombreHoja), CitaXlsx(rid), RelacionesLibroXlsx));
        parte.Verificar();
        XmlXlsx rels(parte);
        QString destino;
        bool externa = false;
        int vistas = 0;
        while (!rels.atEnd()) {
            rels.Siguiente();
            if (!rels.isStartElement() || rels.name() != QLatin1String("Relationship")) continue;
            const QXmlStreamAttributes a = rels.attributes();
            if (a.value(QLatin1String("Id")) != rid) continue;
            if (++vistas > 1) throw danado(RelacionesLibroXlsx, QStringLiteral("tiene dos relaciones con el Id %1").arg(CitaXlsx(rid)));
            destino = a.value(QLatin1String("Target")).toString();
            externa = a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
        }
        parte.Verificar(&rels);
        if (vistas == 0)
            throw danado(LibroPrincipalXlsx, QStringLiteral("nombra la hoja %1 con la relación %2, que no está en %3")
                                                 .arg(CitaXlsx(nombreHoja), CitaXlsx(rid), RelacionesLibroXlsx));
        ruta = externa ? QString() : DestinoRelacionXlsx(QStringLiteral("xl"), destino);
        if (ruta.isEmpty())
            throw danado(RelacionesLibroXlsx, QStringLiteral("da como la hoja %1 %2, que no es una parte del libro").arg(CitaXlsx(nombreHoja), CitaXlsx(destino, 120)));
        // Los nombres de las partes no distinguen mayúsculas (el directorio no tiene dos que solo difieran en ellas).
        if (!z.setCurrentFile(ruta, QuaZip::csInsensitive))
            throw danado(RelacionesLibroXlsx, QStringLiteral("da como la hoja %1 la parte %2, que el libro no tiene").arg(CitaXlsx(nombreHoja), ruta));
        ruta = z.getCurrentFileName();
    }
    bool hayTipos = false;
    const QString tipo = TipoContenidoXlsx(z, archivo, limite, ruta, hayTipos);
    // Una hoja de gráfico es una pestaña del libro como cualquier otra, sin celdas: el libro está sano,
    // pero no hay filas que leer en ella.
    if (hayTipos && tipo == QLatin1String("application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml"))
        throw ErrorXls(QStringLiteral("%1 del libro %2 (%3) es un gráfico, no una hoja de cálculo: no tiene filas que leer. Abra el libro en la "
                                      "planilla, deje a la vista la hoja con los datos y guárdelo.")
                           .arg(activa ? QStringLiteral("La hoja activa") : QStringLiteral("La primera hoja"), archivo, CitaXlsx(nombreHoja)));
    if (hayTipos && tipo != QLatin1String("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml") && z.setCurrentFile(ruta))
        throw LibroDanadoXlsx(archivo, tipo.isEmpty() ? QStringLiteral("su parte %1 no es una hoja de cálculo: no tiene tipo de contenido en %2").arg(ruta, TiposXlsx)
                                                      : QStringLiteral("su parte %1 no es una hoja de cálculo: su tipo de contenido es %2").arg(ruta, CitaXlsx(tipo, 120)));
    return ruta;
}

const QString CompartidosXlsx = QStringLiteral("xl/sharedStrings.xml");

/// Textos compartidos del libro, por su número; `esta`: ¿el libro tiene su parte?
QStringList TextosCompartidosXlsx(QuaZip& z, const QString& archivo, const LibroXlsx::Limites& limites, bool& esta) {
    QStringList textos;
    ParteXlsx parte(z, archivo, limites.bytesParte);
    esta = parte.Abrir(CompartidosXlsx);
    if (!esta) return textos;
    parte.Verificar();
    const auto muchos = [&] {
        return LibroGrandeXlsx(archivo, QStringLiteral("tiene más de %1 textos compartidos").arg(limites.textosCompartidos));
    };
    XmlXlsx x(parte);
    QString actual;
    bool enSi = false;
    while (!x.atEnd()) {
        x.Siguiente();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("sst")) {
                // El libro dice cuántos textos distintos trae: uno que pasa del límite no se lee.
                bool ok = false;
                const qint64 declarados = x.attributes().value(QLatin1String("uniqueCount")).toLongLong(&ok);
                if (ok && declarados > limites.textosCompartidos) throw muchos();
            } else if (x.name() == QLatin1String("si")) {
                enSi = true;
                actual.clear();
            } else if (x.name() == QLatin1String("t") && enSi) {
                actual += x.Texto();
                if (actual.size() > LibroXlsx::CaracteresCelda) throw TextoLargoXlsx(archivo, parte.Nombre());
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
            if (textos.size() >= limites.textosCompartidos) throw muchos();
            textos << actual;
            enSi = false;
        }
    }
    parte.Verificar(&x);
    return textos;
}

/// ¿El código de formato es de fecha? (d, m o y fuera de comillas y corchetes.)
bool FormatoDeFechaXlsx(const QString& codigo) {
    bool comillas = false, corchete = false;
    for (QChar c : codigo) {
        if (c == QLatin1Char('"')) comillas = !comillas;
        else if (!comillas && c == QLatin1Char('[')) corchete = true;
        else if (!comillas && c == QLatin1Char(']')) corchete = false;
        else if (!comillas && !corchete && QStringLiteral("dDyY").contains(c)) return true;
    }
    return false;
}

/// Los estilos de celda (por su posición en cellXfs): ¿su formato es de fecha? De cada formato se
/// guarda solo eso, así un libro con millones de formatos no ocupa más que unos bytes por cada uno.
std::vector<bool> EstilosDeFechaXlsx(QuaZip& z, const QString& archivo, qint64 limite) {
    std::vector<std::pair<int, bool>> propios;   // (numFmtId, ¿de fecha?) en el orden del libro
    std::vector<int> formatos;
    ParteXlsx parte(z, archivo, limite);
    if (!parte.Abrir(QStringLiteral("xl/styles.xml"))) return {};
    parte.Verificar();
    XmlXlsx x(parte);
    bool enXfs = false;
    while (!x.atEnd()) {
        x.Siguiente();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("numFmt"))
                propios.emplace_back(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                     FormatoDeFechaXlsx(x.attributes().value(QLatin1String("formatCode")).toString()));
            else if (x.name() == QLatin1String("cellXfs")) enXfs = true;
            else if (enXfs && x.name() == QLatin1String("xf")) formatos.push_back(x.attributes().value(QLatin1String("numFmtId")).toInt());
        } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
            enXfs = false;
        }
    }
    parte.Verificar(&x);
    // Un formato propio escrito dos veces vale por el último.
    std::stable_sort(propios.begin(), propios.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<bool> fechas(formatos.size());
    for (size_t i = 0; i < formatos.size(); ++i) {
        const int f = formatos[i];
        const bool incorporado = (f >= 14 && f <= 22) || (f >= 45 && f <= 47);
        const auto p = std::upper_bound(propios.begin(), propios.end(), f, [](int v, const auto& e) { return v < e.first; });
        fechas[i] = incorporado || (p != propios.begin() && std::prev(p)->first == f && std::prev(p)->second);
    }
    return fechas;
}

QString LetrasColumnaXlsx(int col) {
    QString r;
    for (int n = col + 1; n > 0; n = (n - 1) / 26) r.prepend(QChar('A' + (n - 1) % 26));
    return r;
}

/// Fila (desde 0) de su número "12": solo cifras, de la fila 1 a la 1.048.576; -1 si no es una fila
/// de la hoja.
int NumeroFilaXlsx(QStringView numero) {
    int f = 0;
    for (QChar c : numero) {
        if (c.unicode() < '0' || c.unicode() > '9') return -1;
        f = f * 10 + (c.unicode() - '0');
        if (f > FilasMaximasXlsx) return -1;
    }
    return f - 1;
}

/// Fila y columna (desde 0) de una referencia de celda "BC12": letras de la A a la Z (mayúsculas o
/// minúsculas) hasta la columna XFD y el número de la fila, nada más. false si no es una celda de la
/// hoja.
bool CeldaDeXlsx(QStringView ref, int& fila, int& col) {
    qsizetype i = 0;
    int c = 0;
    for (; i < ref.size(); ++i) {
        const char16_t minuscula = ref.at(i).unicode() | 0x20;
        if (minuscula < 'a' || minuscula > 'z') break;
        c = c * 26 + (minuscula - 'a' + 1);
        if (c > ColumnasMaximasXlsx) return false;
    }
    const int f = i == 0 ? -1 : NumeroFilaXlsx(ref.mid(i));
    if (f < 0) return false;
    fila = f;
    col = c - 1;
    return true;
}

/// Dónde está cada fila y cada celda de una hoja, en el orden en que se leen: donde dice su referencia
/// (`r`) o, sin ella, después de la anterior (la primera fila es la 1; la primera celda de una fila,
/// la de la columna A), como lo permite el formato. Las filas van en orden, y las celdas de una fila
/// también, cada una en su fila. Una referencia que no es de una fila o de una celda de la hoja, que
/// repite o vuelve atrás, o que nombra otra fila, o una fila o celda sin ella después de la última, es
/// un libro dañado: ninguna se saltea ni se lee en otro lugar. La hoja empieza con <worksheet>.
class PosicionXlsx {
public:
    PosicionXlsx(const QString& archivo, const QString& parte) : archivo_(archivo), parte_(parte) {}
    /// El elemento principal de la parte, que tiene que ser el de una hoja de cálculo.
    void Raiz(QStringView nombre) const {
        if (nombre != QLatin1String("worksheet"))
            throw Danado(QStringLiteral("no es una hoja de cálculo: empieza con el elemento <%1>, y una hoja empieza con <worksheet>").arg(nombre.left(40)));
    }
    /// Empieza una fila (`a`, sus atributos).
    void Fila(const QXmlStreamAttributes& a) {
        col = -1;
        const int anterior = fila;
        if (a.hasAttribute(QLatin1String("r"))) {
            const QStringView r = a.value(QLatin1String("r"));
            fila = NumeroFilaXlsx(r);
            if (fila < 0)
                throw Danado(QStringLiteral("nombra la fila %1, que no es una fila de la hoja (de 1 a %2)").arg(CitaXlsx(r)).arg(FilasMaximasXlsx));
            if (fila <= anterior)
                throw Danado(QStringLiteral("nombra la fila %1 después de la fila %2: las filas de una hoja van en orden, sin repetirse").arg(fila + 1).arg(anterior + 1));
        } else if (++fila >= FilasMaximasXlsx) {
            throw Danado(QStringLiteral("tiene una fila sin número después de la última de la hoja (%1)").arg(FilasMaximasXlsx));
        }
    }
    /// Empieza una celda (`a`, sus atributos).
    void Celda(const QXmlStreamAttributes& a) {
        const int anterior = col;
        if (a.hasAttribute(QLatin1String("r"))) {
            const QStringView r = a.value(QLatin1String("r"));
            int f = 0;
            if (!CeldaDeXlsx(r, f, col))
                throw Danado(QStringLiteral("nombra la celda %1, que no es una celda de la hoja (de A1 a XFD%2)").arg(CitaXlsx(r)).arg(FilasMaximasXlsx));
            // Una celda fuera de toda fila no es de la hoja (quien lee la saltea).
            if (fila >= 0 && f != fila) throw Danado(QStringLiteral("nombra la celda %1 dentro de la fila %2").arg(LetrasColumnaXlsx(col) + QString::number(f + 1)).arg(fila + 1));
            if (fila >= 0 && col <= anterior)
                throw Danado(QStringLiteral("nombra en la fila %1 la celda %2 después de la celda %3: las celdas de una fila van en orden, sin repetirse")
                                 .arg(fila + 1)
                                 .arg(Nombre(), LetrasColumnaXlsx(anterior) + QString::number(fila + 1)));
        } else if (++col >= ColumnasMaximasXlsx) {
            throw Danado(QStringLiteral("tiene en la fila %1 una celda sin referencia después de la última columna de la hoja (XFD)").arg(fila + 1));
        }
    }
    /// La celda como la nombra la hoja ("B7").
    QString Nombre() const { return LetrasColumnaXlsx(col) + QString::number(fila + 1); }
    ErrorXls Danado(const QString& que) const { return LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 %2").arg(parte_, que)); }

    int fila = -1, col = -1;

private:
    QString archivo_, parte_;
};

} // namespace

namespace {

HojaLeida LeerHojaXlsx(const QString& archivo, bool activa, HojaLeida* formulas, const LibroXlsx::Limites& limites) {
    QuaZip z(archivo);
    AbrirLibroXlsx(z, archivo);
    bool hayCompartidos = false;
    const QStringList compartidos = TextosCompartidosXlsx(z, archivo, limites, hayCompartidos);
    const std::vector<bool> fechas = EstilosDeFechaXlsx(z, archivo, limites.bytesParte);
    const QString ruta = RutaHojaXlsx(z, activa, archivo, limites.bytesParte);
    ParteXlsx hoja(z, archivo, limites.bytesParte);
    if (!hoja.Abrir(ruta)) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    hoja.Verificar();

    // Las celdas de cada fila en el orden en que vienen; al final cada fila queda por columna.
    using Celdas = std::vector<std::pair<int, QString>>;
    std::vector<Celdas> valores, textosFormulas;
    qint64 celdas = 0;
    XmlXlsx x(hoja);
    PosicionXlsx pos(archivo, ruta);
    int estilo = 0;
    QString tipo, valor, formula;
    bool enCelda = false;
    while (!x.atEnd()) {
        x.Siguiente();
        if (x.isStartElement()) {
            if (x.Niveles() == 1) pos.Raiz(x.name());
            if (x.name() == QLatin1String("row")) {
                pos.Fila(x.attributes());
            } else if (x.name() == QLatin1String("c")) {
                pos.Celda(x.attributes());
                tipo = x.attributes().value(QLatin1String("t")).toString();
                estilo = x.attributes().value(QLatin1String("s")).toInt();
                valor.clear();
                formula.clear();
                enCelda = true;
            } else if (enCelda && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                valor += x.Texto();
                if (valor.size() > LibroXlsx::CaracteresCelda) throw TextoLargoXlsx(archivo, ruta);
            } else if (enCelda && x.name() == QLatin1String("f")) {
                formula = x.Texto();
                if (formula.size() > LibroXlsx::CaracteresCelda) throw TextoLargoXlsx(archivo, ruta);
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c") && enCelda) {
            enCelda = false;
            // Una celda fuera de toda fila no es de la hoja.
            if (pos.fila < 0) continue;
            const int fila = pos.fila, col = pos.col;
            QString texto = valor;
            if (tipo == QLatin1String("s")) {
                // El número de un texto compartido que no está es un libro dañado, no una celda vacía.
                bool ok = false;
                const int i = valor.toInt(&ok);
                if (!ok || i < 0 || i >= compartidos.size())
                    throw pos.Danado(QStringLiteral("nombra en la celda %1 el texto compartido %2, %3")
                                         .arg(pos.Nombre(), CitaXlsx(valor),
                                              !hayCompartidos       ? QStringLiteral("y el libro no tiene su parte %1").arg(CompartidosXlsx)
                                              : compartidos.isEmpty() ? QStringLiteral("y el libro no tiene textos compartidos")
                                                                      : QStringLiteral("y los del libro van del 0 al %1").arg(compartidos.size() - 1)));
                texto = compartidos.at(i);
            } else if (tipo.isEmpty() || tipo == QLatin1String("n")) {
                bool ok = false;
                const double serie = valor.toDouble(&ok);
                if (ok && estilo >= 0 && size_t(estilo) < fechas.size() && fechas[size_t(estilo)] && serie >= 1 && serie < 2958466)
                    texto = QDate(1899, 12, 30).addDays(qint64(serie)).toString(QStringLiteral("dd/MM/yyyy"));
            }
            // El texto de la fórmula; el de una celda constante es su valor.
            const QString escrito = formulas && !formula.isEmpty() ? QLatin1Char('=') + formula : texto;
            if (texto.isEmpty() && (!formulas || escrito.isEmpty())) continue;
            if (++celdas > limites.celdas)
                throw LibroGrandeXlsx(archivo, QStringLiteral("su hoja tiene más de %1 celdas con datos").arg(limites.celdas));
            if (valores.size() <= size_t(fila)) valores.resize(size_t(fila) + 1);
            valores[size_t(fila)].emplace_back(col, texto);
            if (formulas) {
                if (textosFormulas.size() <= size_t(fila)) textosFormulas.resize(size_t(fila) + 1);
                textosFormulas[size_t(fila)].emplace_back(col, escrito);
            }
        }
    }
    hoja.Verificar(&x);
    HojaLeida filas;
    filas.reserve(qsizetype(valores.size()));
    for (Celdas& c : valores) filas.append(FilaLeida::DeCeldas(std::move(c)));
    // Sin filas vacías al final: la última es la última con celdas.
    while (!filas.isEmpty() && filas.last().isEmpty()) filas.removeLast();
    if (formulas) {
        formulas->clear();
        formulas->reserve(qsizetype(textosFormulas.size()));
        for (Celdas& c : textosFormulas) formulas->append(FilaLeida::DeCeldas(std::move(c)));
        while (formulas->size() < filas.size()) formulas->append(FilaLeida());
    }
    return filas;
}

} // namespace

HojaLeida LibroXlsx::LeerPrimeraHoja(const QString& archivo, const Limites& limites) {
    return LeerHojaXlsx(archivo, false, nullptr, limites);
}

HojaLeida LibroXlsx::LeerHojaActiva(const QString& archivo, HojaLeida* formulas, const Limites& limites) {
    return LeerHojaXlsx(archivo, true, formulas, limites);
}

// ---- la copia del libro con textos puestos en la hoja activa

namespace {

/// Un texto como contenido de un elemento XML (sin los caracteres de control que XML no admite).
QString TextoElementoXlsx(const QString& t) {
    QString r;
    for (QChar c : t)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) r += c;
    return r.toHtmlEscaped();
}

/// Una celda de texto propio ("inlineStr"), con el prefijo de los elementos de la hoja y su estilo.
QString CeldaTextoXlsx(const QString& prefijo, int fila, int col, const QString& estilo, const QString& texto) {
    QString c = QStringLiteral("<%1c r=\"%2%3\"").arg(prefijo, LetrasColumnaXlsx(col)).arg(fila + 1);
    if (!estilo.isEmpty()) c += QStringLiteral(" s=\"%1\"").arg(estilo.toHtmlEscaped());
    return c + QStringLiteral(" t=\"inlineStr\"><%1is><%1t>%2</%1t></%1is></%1c>").arg(prefijo, TextoElementoXlsx(texto));
}

/// El atributo `nombre` de una etiqueta de apertura con otro valor.
QString ConAtributoXlsx(const QString& etiqueta, const QString& nombre, const QString& valor) {
    QString r = etiqueta;
    const QRegularExpression re(QStringLiteral("(\\s%1\\s*=\\s*)([\"'])[^\"']*\\2").arg(QRegularExpression::escape(nombre)));
    r.replace(re, QStringLiteral("\\1\"") + valor + QLatin1Char('"'));
    return r;
}

/// La hoja con los textos puestos: sus bytes originales y los cambios, en el orden del texto (en una
/// misma posición, lo que se agrega delante antes que el reemplazo; ninguno se superpone con otro).
struct HojaEditadaXlsx {
    struct Cambio {
        qsizetype desde, hasta;   // en bytes
        QString texto;
    };
    QByteArray hoja;
    std::vector<Cambio> cambios;
    bool quitoFormulas = false;   // alguna celda dejó de tener fórmula: la cadena de cálculo ya no vale

    /// Escribe la hoja editada de una pasada: lo que hay antes de cada cambio, tal cual, y el cambio
    /// (de a un millón de bytes, sin armarla entera). false si no se pudo escribir.
    bool Escribir(QIODevice& destino) const {
        QByteArray tramo;
        tramo.reserve(1 << 20);
        qsizetype copiado = 0;
        const auto poner = [&](QByteArrayView bytes) {
            tramo += bytes;
            if (tramo.size() < (1 << 20)) return true;
            const bool escrito = destino.write(tramo) == tramo.size();
            tramo.resize(0);
            return escrito;
        };
        for (const Cambio& c : cambios) {
            if (!poner(QByteArrayView(hoja).sliced(copiado, c.desde - copiado)) || !poner(c.texto.toUtf8())) return false;
            copiado = c.hasta;
        }
        return poner(QByteArrayView(hoja).sliced(copiado)) && destino.write(tramo) == tramo.size();
    }
};

/// La posición en los bytes UTF-8 de una parte de la de un carácter del texto leído (characterOffset
/// de QXmlStreamReader: cada carácter de 1 a 3 bytes es uno; uno de 4, dos). Se piden hacia adelante.
class BytesXlsx {
public:
    explicit BytesXlsx(const QByteArray& b) : b_(b), byte_(b.startsWith("\xEF\xBB\xBF") ? 3 : 0) {}   // la marca de orden no cuenta
    qsizetype operator()(qint64 caracter) {
        while (caracter_ < caracter && byte_ < b_.size()) {
            const uchar c = uchar(b_.at(byte_));
            const int largo = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            byte_ += largo;
            caracter_ += largo == 4 ? 2 : 1;
        }
        return std::min(byte_, b_.size());
    }

private:
    const QByteArray& b_;
    qsizetype byte_;
    qint64 caracter_ = 0;
};

// Pone los textos en el XML de la hoja sin tocar lo demás: las celdas reemplazadas, las agregadas
// (en su orden dentro de la fila), la extensión de la hoja y de cada fila se cambian en los bytes
// originales, y la hoja editada se arma de una pasada; las filas y columnas se cuentan como las cuenta
// la lectura. `ruta`: la parte de la hoja.
HojaEditadaXlsx PonerTextosXlsx(const QByteArray& hoja, const std::map<std::pair<int, int>, QString>& textos, const QString& archivo,
                                const QString& ruta) {
    using Cambio = HojaEditadaXlsx::Cambio;
    int ultimaFila = 0, ultimaCol = 0;
    for (const auto& [celda, texto] : textos) {
        ultimaFila = std::max(ultimaFila, celda.first);
        ultimaCol = std::max(ultimaCol, celda.second);
    }
    HojaEditadaXlsx r;
    r.hoja = hoja;
    std::vector<Cambio>& cambios = r.cambios;
    XmlXlsx x(hoja);
    BytesXlsx byte(hoja);
    const auto trozo = [&](qsizetype desde, qsizetype hasta) { return QString::fromUtf8(hoja.mid(desde, hasta - desde)); };
    PosicionXlsx pos(archivo, ruta);
    const int& fila = pos.fila;
    const int& col = pos.col;
    qsizetype antes = 0;   // dónde empieza el token que se lee
    std::map<int, QString> faltan;   // los textos de la fila que todavía no se pusieron
    QString prefijo, etiquetaFila;
    qsizetype inicioFila = 0, finEtiquetaFila = 0;
    bool enCelda = false, reemplazar = false, conFormula = false, dependiente = false;
    qsizetype inicioCelda = 0;
    QString estilo, tipo, valor;
    std::set<QString> compartidasQuitadas;   // fórmulas compartidas cuya celda principal se reemplazó
    std::set<int> filasConTextos;            // las filas de la hoja donde van textos
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.Siguiente();
        const qsizetype despues = byte(x.characterOffset());   // dónde termina
        if (token == QXmlStreamReader::StartElement) {
            if (x.Niveles() == 1) pos.Raiz(x.name());
            // Los atributos, de los elementos que se miran.
            const QStringView nombre = x.name();
            const bool mirado = nombre == QLatin1String("dimension") || nombre == QLatin1String("row") || nombre == QLatin1String("c") ||
                                nombre == QLatin1String("f");
            const QXmlStreamAttributes a = mirado ? x.attributes() : QXmlStreamAttributes();
            if (x.name() == QLatin1String("dimension")) {
                // La extensión de la hoja alcanza las celdas nuevas.
                const QString ref = a.value(QLatin1String("ref")).toString();
                int f = -1, c = -1;
                CeldaDeXlsx(ref.section(QLatin1Char(':'), -1), f, c);
                f = std::max(f, ultimaFila);
                c = std::max(c, ultimaCol);
                const QString inicio = ref.contains(QLatin1Char(':')) ? ref.section(QLatin1Char(':'), 0, 0) : QStringLiteral("A1");
                if (!ref.isEmpty()) cambios.push_back({antes, despues, ConAtributoXlsx(trozo(antes, despues), QStringLiteral("ref"),
                                                                                                   inicio + QLatin1Char(':') + LetrasColumnaXlsx(c) + QString::number(f + 1))});
            } else if (x.name() == QLatin1String("row")) {
                pos.Fila(a);
                faltan.clear();
                etiquetaFila.clear();
                for (auto t = textos.lower_bound({fila, 0}); t != textos.end() && t->first.first == fila; ++t)
                    faltan.emplace_hint(faltan.end(), t->first.second, t->second);
                if (!faltan.empty()) filasConTextos.insert(fila);
                if (!faltan.empty()) {
                    const QString q = x.qualifiedName().toString();
                    prefijo = q.contains(QLatin1Char(':')) ? q.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') : QString();
                    inicioFila = antes;
                    finEtiquetaFila = despues;
                    etiquetaFila = trozo(antes, despues);
                    // La extensión de la fila ("1:3") alcanza la última columna escrita.
                    const QString spans = a.value(QLatin1String("spans")).toString();
                    if (spans.contains(QLatin1Char(':'))) {
                        const int hasta = std::max(spans.section(QLatin1Char(':'), 1).toInt(), faltan.rbegin()->first + 1);
                        etiquetaFila = ConAtributoXlsx(etiquetaFila, QStringLiteral("spans"), spans.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + QString::number(hasta));
                    }
                }
            } else if (x.name() == QLatin1String("c")) {
                pos.Celda(a);
                // Los textos de las columnas anteriores a esta celda van antes que ella.
                QString nuevas;
                while (!faltan.empty() && faltan.begin()->first < col) {
                    nuevas += CeldaTextoXlsx(prefijo, fila, faltan.begin()->first, QString(), faltan.begin()->second);
                    faltan.erase(faltan.begin());
                }
                if (!nuevas.isEmpty()) cambios.push_back({antes, antes, nuevas});
                enCelda = true;
                inicioCelda = antes;
                reemplazar = faltan.count(col) > 0;
                conFormula = dependiente = false;
                estilo = a.value(QLatin1String("s")).toString();
                tipo = a.value(QLatin1String("t")).toString();
                valor.clear();
            } else if (enCelda && x.name() == QLatin1String("f")) {
                conFormula = true;
                const bool compartida = a.value(QLatin1String("t")) == QLatin1String("shared");
                const QString si = a.value(QLatin1String("si")).toString();
                if (reemplazar && compartida && a.hasAttribute(QLatin1String("ref"))) compartidasQuitadas.insert(si);
                else if (!reemplazar && compartida && !a.hasAttribute(QLatin1String("ref")) && compartidasQuitadas.count(si)) dependiente = true;
            } else if (dependiente && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                // El valor, de la celda que queda con él (su fórmula va antes que el valor).
                valor += x.Texto();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (x.name() == QLatin1String("c") && enCelda) {
                enCelda = false;
                const qsizetype fin = despues;
                if (reemplazar) {
                    cambios.push_back({inicioCelda, fin, CeldaTextoXlsx(prefijo, fila, col, estilo, faltan[col])});
                    faltan.erase(col);
                    r.quitoFormulas = r.quitoFormulas || conFormula;
                } else if (dependiente) {
                    // Compartía la fórmula de una celda reemplazada: queda con su valor.
                    QString celda;
                    const QString q = x.qualifiedName().toString();
                    const QString p = q.contains(QLatin1Char(':')) ? q.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') : QString();
                    if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr")) {
                        celda = CeldaTextoXlsx(p, fila, col, estilo, valor);
                    } else {
                        celda = QStringLiteral("<%1c r=\"%2%3\"").arg(p, LetrasColumnaXlsx(col)).arg(fila + 1);
                        if (!estilo.isEmpty()) celda += QStringLiteral(" s=\"%1\"").arg(estilo.toHtmlEscaped());
                        if (!tipo.isEmpty()) celda += QStringLiteral(" t=\"%1\"").arg(tipo.toHtmlEscaped());
                        celda += QStringLiteral("><%1v>%2</%1v></%1c>").arg(p, TextoElementoXlsx(valor));
                    }
                    cambios.push_back({inicioCelda, fin, celda});
                    r.quitoFormulas = true;
                }
            } else if (x.name() == QLatin1String("row") && !etiquetaFila.isEmpty()) {
                QString nuevas;
                for (const auto& [c, texto] : faltan) nuevas += CeldaTextoXlsx(prefijo, fila, c, QString(), texto);
                faltan.clear();
                if (despues == finEtiquetaFila) {
                    // Una fila vacía escrita "<row .../>": se abre y se cierra con sus celdas.
                    QString abre = etiquetaFila.trimmed();
                    abre.chop(2);
                    cambios.push_back({inicioFila, finEtiquetaFila, abre + QLatin1Char('>') + nuevas + QStringLiteral("</") +
                                                                        x.qualifiedName().toString() + QLatin1Char('>')});
                } else {
                    if (etiquetaFila != trozo(inicioFila, finEtiquetaFila)) cambios.push_back({inicioFila, finEtiquetaFila, etiquetaFila});
                    if (!nuevas.isEmpty()) cambios.push_back({antes, antes, nuevas});
                }
                etiquetaFila.clear();
            }
        }
        antes = byte(x.characterOffset());
        // Un texto termina donde empieza la etiqueta que sigue, y QXmlStreamReader ya leyó su "<".
        if (token == QXmlStreamReader::Characters && antes > 0 && hoja.at(antes - 1) == '<') --antes;
    }
    if (x.hasError())
        throw LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no es un XML completo y bien formado (línea %2)").arg(ruta).arg(x.lineNumber()));
    // Un texto se pone en una fila que la hoja tiene (las que se leyeron); uno para otra no se pierde
    // sin aviso: la copia no se escribe.
    for (const auto& [celda, texto] : textos)
        if (!filasConTextos.count(celda.first))
            throw std::runtime_error(QStringLiteral("No se puede marcar la copia del libro %1: su hoja no tiene la fila %2, donde iba el texto %3")
                                         .arg(archivo)
                                         .arg(celda.first + 1)
                                         .arg(CitaXlsx(texto))
                                         .toStdString());
    std::stable_sort(cambios.begin(), cambios.end(),
                     [](const Cambio& a, const Cambio& b) { return a.desde != b.desde ? a.desde < b.desde : a.hasta < b.hasta; });
    return r;
}

} // namespace

namespace {

/// Los datos de una parte que la copia pasa tal como están comprimidos, revisados a medida que pasan:
/// se descomprimen de a tramos (sin guardar lo descomprimido) y tienen que dar los bytes y el CRC que
/// dice el directorio del zip, como los exige la lectura (ParteXlsx). Una parte con otro método de
/// compresión que los de un libro (guardada tal cual, o deflate) no se puede leer.
class RevisionXlsx {
public:
    RevisionXlsx(int metodo, quint64 largo, quint32 crc) : metodo_(metodo), largo_(largo), crc_(crc) {
        if (metodo_ == Z_DEFLATED && inflateInit2(&z_, -MAX_WBITS) == Z_OK) iniciada_ = true;
        salida_.resize(qsizetype(TramoLecturaXlsx));
    }
    ~RevisionXlsx() {
        if (iniciada_) inflateEnd(&z_);
    }
    RevisionXlsx(const RevisionXlsx&) = delete;
    RevisionXlsx& operator=(const RevisionXlsx&) = delete;

    /// Los bytes comprimidos siguientes; false si ya no son los de la parte (no se descomprimen, o dan
    /// más de lo que dice el zip).
    bool Dar(const char* datos, qint64 n) {
        if (metodo_ == 0) return Contar(reinterpret_cast<const Bytef*>(datos), uInt(n));
        if (!iniciada_) return false;
        if (terminada_) return true;   // lo que sigue a los datos comprimidos no se lee
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos));
        z_.avail_in = uInt(n);
        do {
            z_.next_out = reinterpret_cast<Bytef*>(salida_.data());
            z_.avail_out = uInt(salida_.size());
            const int r = inflate(&z_, Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return false;
            if (!Contar(reinterpret_cast<const Bytef*>(salida_.constData()), uInt(salida_.size()) - z_.avail_out)) return false;
            if (r == Z_STREAM_END) {
                terminada_ = true;
                return true;
            }
            if (r == Z_BUF_ERROR) break;   // necesita los bytes siguientes
        } while (z_.avail_in > 0 || z_.avail_out == 0);
        return true;
    }
    /// Al terminar los datos: ¿dieron la parte entera, con su largo y su CRC?
    bool Entera() const { return (metodo_ == 0 || terminada_) && contados_ == largo_ && crc_ == calculado_; }

private:
    bool Contar(const Bytef* p, uInt n) {
        contados_ += n;
        if (contados_ > largo_) return false;
        calculado_ = quint32(crc32(calculado_, p, n));
        return true;
    }

    const int metodo_;
    const quint64 largo_;
    const quint32 crc_;
    z_stream z_{};
    bool iniciada_ = false, terminada_ = false;
    quint64 contados_ = 0;
    quint32 calculado_ = 0;
    QByteArray salida_;
};

} // namespace

void LibroXlsx::GuardarCopiaConTextos(const QString& archivo, const QString& copia, const std::map<std::pair<int, int>, QString>& textos) {
    // Antes de escribir nada, el libro se lee entero como lo lee LeerHojaActiva (la hoja activa, sus
    // textos compartidos y sus estilos, con las mismas reglas y límites): lo que la lectura rechaza
    // no se copia, y la copia que sale la lee la lectura.
    (void)LeerHojaXlsx(archivo, true, nullptr, Limites());
    QuaZip z(archivo);
    AbrirLibroXlsx(z, archivo);
    const qint64 limite = Limites().bytesParte;
    const QString ruta = RutaHojaXlsx(z, true, archivo, limite);
    bool esta = false;
    const QByteArray hoja = LeerInternoXlsx(z, ruta, archivo, limite, &esta);
    if (!esta) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    const HojaEditadaXlsx editada = PonerTextosXlsx(hoja, textos, archivo, ruta);

    // La copia se escribe en su archivo parte por parte, a medida que se lee el libro: la hoja editada
    // y, si cambian, las dos partes que nombran la cadena de cálculo; las demás pasan tal como están
    // comprimidas, de a tramos. Así la copia no ocupa en memoria más que la hoja, y no pasa de lo que
    // ocupan las partes del libro (su directorio ya se miró: ningún dato está en dos partes). Si algo
    // falla, el archivo de la copia no se toca (QSaveFile).
    const QString fallo = QStringLiteral("No se pudo guardar el archivo %1").arg(copia);
    const auto noSePudo = [&] { return std::runtime_error(fallo.toStdString()); };
    const QString cadena = QStringLiteral("xl/calcChain.xml");
    QSaveFile destino(copia);
    QuaZip salida(&destino);
    salida.setAutoClose(false);
    if (!salida.open(QuaZip::mdCreate)) throw noSePudo();
    QByteArray tramo(qsizetype(TramoLecturaXlsx) * 16, Qt::Uninitialized);
    for (bool hay = z.goToFirstFile(); hay; hay = z.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!z.getCurrentFileInfo(&info)) throw LibroDanadoXlsx(archivo, QStringLiteral("su directorio no se puede leer"));
        const QString nombre = info.name;
        if (editada.quitoFormulas && nombre == cadena) continue;
        QuaZipFile f(&salida);
        QuaZipNewInfo nueva(info);
        if (nombre == ruta) {
            if (!f.open(QIODevice::WriteOnly, nueva) || !editada.Escribir(f)) throw noSePudo();
        } else if (editada.quitoFormulas && (nombre == RelacionesLibroXlsx || nombre == TiposXlsx)) {
            bool abierta = false;
            QString xml = QString::fromUtf8(LeerInternoXlsx(z, QString(), archivo, limite, &abierta));
            if (!abierta) throw LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no se puede descomprimir").arg(nombre));
            // La cadena de cálculo nombra celdas con fórmula: sin ella la planilla la arma de nuevo.
            if (nombre == RelacionesLibroXlsx) xml.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*/calcChain\"[^>]*/>")));
            else xml.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*PartName=\"/xl/calcChain\\.xml\"[^>]*/>")));
            const QByteArray datos = xml.toUtf8();
            if (!f.open(QIODevice::WriteOnly, nueva) || f.write(datos) != datos.size()) throw noSePudo();
        } else {
            // Tal como está comprimida, revisada mientras pasa: la copia no lleva una parte que la
            // lectura rechazaría.
            if (info.uncompressedSize > quint64(limite)) throw ParteGrandeXlsx(archivo, nombre, limite);
            int metodo = 0, nivel = 0;
            QuaZipFile origen(&z);
            const ErrorXls danada = LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no se puede descomprimir").arg(nombre));
            if (!origen.open(QIODevice::ReadOnly, &metodo, &nivel, true)) throw danada;
            RevisionXlsx revision(info.method, info.uncompressedSize, info.crc);
            if (!f.open(QIODevice::WriteOnly, nueva, nullptr, info.crc, info.method, Z_DEFAULT_COMPRESSION, true)) throw noSePudo();
            for (;;) {
                const qint64 n = origen.read(tramo.data(), tramo.size());
                if (n < 0) throw danada;
                if (n == 0) break;
                if (!revision.Dar(tramo.constData(), n)) throw danada;
                if (f.write(tramo.constData(), n) != n) throw noSePudo();
            }
            origen.close();
            if (origen.getZipError() != UNZ_OK || !revision.Entera()) throw danada;
        }
        f.close();
        if (f.getZipError() != ZIP_OK) throw noSePudo();
    }
    if (z.getZipError() != UNZ_OK) throw LibroDanadoXlsx(archivo, QStringLiteral("su directorio no se puede leer"));
    salida.close();
    if (salida.getZipError() != ZIP_OK || !destino.commit()) throw noSePudo();
}
