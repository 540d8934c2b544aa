#include "platform/LibroXlsx.h"
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Ninguna hoja tiene más filas ni más columnas (de la A a la XFD) que estas (las de las planillas de hoy).
constexpr int FilasMaximasXlsx = 1048576;
constexpr int ColumnasMaximasXlsx = 16384;
// Lo más hondo que se anidan los elementos de una parte del libro. Ningún libro pasa de unos diez
// niveles (la hoja, sus datos, la fila, la celda, su texto en partes; las extensiones, unos pocos más).
constexpr int NivelesXlsx = 64;
// Lo más largo que se escribe en el XML un texto que cabe en una celda: la forma más larga de un
// carácter ("&#x10FFFF;", "&#65535;") ocupa diez bytes o menos, y sobra para la etiqueta que lo abre.
constexpr qint64 TramoMaximoXlsx = 10 * qint64(LibroXlsx::CaracteresCelda) + 65536;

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

/// Una parte del libro que se lee de a poco, contando los bytes descomprimidos: al pasar del límite
/// deja de dar datos y queda Excedida (así un libro de pocos megabytes que se descomprime en
/// gigabytes se rechaza sin descomprimirlo). La lee QXmlStreamReader directamente, que arma cada
/// elemento del XML entero en memoria (un texto, una etiqueta): quien lee llama Marcar antes de cada
/// uno, y uno que pasa de TramoMaximoXlsx bytes también corta la lectura. Los datos que no se
/// descomprimen, o que no son los que dice el zip (su largo, su CRC), cortan la lectura como Danada.
/// Una declaración del XML (<!DOCTYPE, <!ENTITY…), que ningún libro trae, la corta antes de que la
/// vea QXmlStreamReader (Declaracion). Después de la lectura, Verificar da el ErrorXls de la falla.
class ParteXlsx : public QIODevice {
public:
    enum class Falla { Ninguna, Excedida, TramoLargo, Danada, Declaracion };

    /// `tramos`: ¿se cuentan los bytes de cada elemento del XML? (No, cuando la parte se lee entera.)
    ParteXlsx(QuaZip& z, const QString& archivo, qint64 limite, bool tramos = true)
        : f_(&z), archivo_(archivo), limite_(limite), tramos_(tramos) {}
    /// ¿Está la parte `nombre` (vacío: la parte en que está el zip) y se pudo abrir? Su tamaño
    /// declarado ya cuenta para el límite.
    bool Abrir(const QString& nombre) {
        if (!nombre.isEmpty() && !f_.getZip()->setCurrentFile(nombre)) return false;
        nombre_ = nombre.isEmpty() ? f_.getZip()->getCurrentFileName() : nombre;
        QuaZipFileInfo64 info;
        if (f_.getZip()->getCurrentFileInfo(&info) && qint64(info.uncompressedSize) > limite_) {
            falla_ = Falla::Excedida;
            return true;
        }
        if (!f_.open(QIODevice::ReadOnly)) {
            // Está en el directorio del zip pero no se puede abrir (un método de compresión que no es
            // el de los libros, un encabezado roto).
            falla_ = Falla::Danada;
            return true;
        }
        return open(QIODevice::ReadOnly);
    }
    const QString& Archivo() const { return archivo_; }
    const QString& Nombre() const { return nombre_; }
    Falla Fallo() const { return falla_; }
    /// Empieza la cuenta de bytes de un elemento del XML.
    void Marcar() { tramo_ = 0; }
    /// Si la lectura (con `x`, la del XML) falló, el ErrorXls que lo dice.
    void Verificar(const QXmlStreamReader* x = nullptr) const {
        switch (falla_) {
        case Falla::Excedida: throw ParteGrandeXlsx(archivo_, nombre_, limite_);
        case Falla::TramoLargo: throw TextoLargoXlsx(archivo_, nombre_);
        case Falla::Danada: throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 no se puede descomprimir").arg(nombre_));
        case Falla::Declaracion:
            throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 trae una declaración de tipo de documento (<!DOCTYPE …), que ningún libro lleva").arg(nombre_));
        case Falla::Ninguna: break;
        }
        if (x && x->hasError())
            throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 no es un XML completo y bien formado (línea %2)").arg(nombre_).arg(x->lineNumber()));
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return falla_ != Falla::Ninguna || !isOpen() || (fin_ && QIODevice::bytesAvailable() == 0); }

protected:
    qint64 readData(char* datos, qint64 maximo) override {
        if (falla_ != Falla::Ninguna || fin_) return -1;
        if (maximo <= 0) return 0;
        const qint64 n = f_.read(datos, std::min(maximo, limite_ - leidos_ + 1));
        if (n < 0) {
            falla_ = Falla::Danada;
            return -1;
        }
        if (n == 0) {
            // No viene nada más: la parte terminó entera, con el largo y el CRC del zip, o está dañada
            // (sin esto la lectura del XML esperaría para siempre lo que falta).
            fin_ = true;
            const bool entera = f_.atEnd();
            f_.close();
            if (!entera || f_.getZipError() != UNZ_OK) falla_ = Falla::Danada;
            return -1;
        }
        leidos_ += n;
        tramo_ += n;
        if (Declaracion(datos, n)) falla_ = Falla::Declaracion;
        else if (leidos_ > limite_) falla_ = Falla::Excedida;
        else if (tramos_ && tramo_ > TramoMaximoXlsx) falla_ = Falla::TramoLargo;
        return falla_ == Falla::Ninguna ? n : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    /// ¿Empieza en estos bytes una declaración del XML: "<!" y una letra (<!DOCTYPE, <!ENTITY,
    /// <!ATTLIST…)? Un comentario ("<!--") o una sección CDATA ("<![CDATA[") no lo son. Se busca en los
    /// bytes porque QXmlStreamReader expande las entidades de los valores de los atributos de la
    /// declaración de tipo mientras la lee, antes de darla como token; los ceros no cuentan, así se
    /// encuentra también en una parte escrita en UTF-16.
    bool Declaracion(const char* datos, qint64 n) {
        for (qint64 i = 0; i < n; ++i) {
            const char c = datos[i];
            if (c == 0) continue;
            const char minuscula = char(c | 0x20);
            if (anteultimo_ == '<' && ultimo_ == '!' && minuscula >= 'a' && minuscula <= 'z') return true;
            anteultimo_ = ultimo_;
            ultimo_ = c;
        }
        return false;
    }

    QuaZipFile f_;
    QString archivo_, nombre_;
    qint64 limite_;
    bool tramos_;
    qint64 leidos_ = 0, tramo_ = 0;
    bool fin_ = false;
    Falla falla_ = Falla::Ninguna;
    char anteultimo_ = 0, ultimo_ = 0;   // los dos últimos bytes leídos que no son cero
};

/// El XML de una parte del libro, token por token, con la cuenta de los elementos abiertos: uno
/// anidado a más de NivelesXlsx niveles es un libro dañado (QXmlStreamReader guarda cada elemento
/// abierto: millones de niveles en unos kilobytes comprimidos ocuparían gigabytes). Leído de la parte,
/// cada token cuenta su tramo (ParteXlsx::Marcar). Leído de los bytes de una parte ya descomprimida,
/// en UTF-8 (como se escriben los libros, diga lo que diga su declaración), se le dan de a tramos (así
/// no arma otra copia entera de la parte).
class XmlXlsx : public QXmlStreamReader {
public:
    explicit XmlXlsx(ParteXlsx& parte) : QXmlStreamReader(&parte), parte_(&parte), archivo_(parte.Archivo()), nombre_(parte.Nombre()) {}
    /// `bytes` tienen que durar lo que dure la lectura.
    XmlXlsx(QByteArrayView bytes, const QString& archivo, const QString& nombre) : bytes_(bytes), archivo_(archivo), nombre_(nombre) {
        addData(QString());   // un texto fija la lectura en UTF-8
        Dar();
    }

    TokenType Siguiente() {
        if (parte_) parte_->Marcar();
        TokenType t = readNext();
        while (t == Invalid && error() == PrematureEndOfDocumentError && Dar()) t = readNext();
        if (t == StartElement && ++niveles_ > NivelesXlsx)
            throw LibroDanadoXlsx(archivo_, QStringLiteral("su parte %1 anida sus elementos en más de %2 niveles, más de los que tiene un libro")
                                                .arg(nombre_)
                                                .arg(NivelesXlsx));
        if (t == EndElement) --niveles_;
        return t;
    }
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
    /// Le da el tramo siguiente de los bytes; false si no queda.
    bool Dar() {
        if (dado_ >= bytes_.size()) return false;
        const qsizetype n = std::min<qsizetype>(65536, bytes_.size() - dado_);
        addData(bytes_.sliced(dado_, n).toByteArray());
        dado_ += n;
        return true;
    }

    ParteXlsx* parte_ = nullptr;
    QByteArrayView bytes_;
    qsizetype dado_ = 0;
    QString archivo_, nombre_;
    int niveles_ = 0;
};

/// Un archivo de adentro del zip (vacío: en el que está el zip), entero; vacío si no está. Uno que
/// pasa del límite o que no se puede descomprimir es ErrorXls.
QByteArray LeerInternoXlsx(QuaZip& z, const QString& nombre, const QString& archivo, qint64 limite, bool* esta = nullptr) {
    if (esta) *esta = false;
    ParteXlsx f(z, archivo, limite, false);
    if (!f.Abrir(nombre)) return {};
    if (esta) *esta = true;
    f.Verificar();
    const QByteArray datos = f.readAll();
    f.Verificar();
    return datos;
}

/// Una hoja del libro (su ruta dentro del zip), por el libro y sus relaciones: la primera o, con
/// `activa`, la que estaba a la vista al guardar el libro (activeTab de la vista, que el libro escribe
/// antes que sus hojas; sin vista, la primera).
QString RutaHojaXlsx(QuaZip& z, bool activa, const QString& archivo, qint64 limite) {
    QString rid, primera;
    {
        ParteXlsx parte(z, archivo, limite);
        if (parte.Abrir(QStringLiteral("xl/workbook.xml"))) {
            parte.Verificar();
            XmlXlsx libro(parte);
            int pestania = 0, hojas = 0;
            while (!libro.atEnd()) {
                libro.Siguiente();
                if (libro.isStartElement() && libro.name() == QLatin1String("workbookView") && activa) {
                    pestania = libro.attributes().value(QLatin1String("activeTab")).toInt();
                } else if (libro.isStartElement() && libro.name() == QLatin1String("sheet")) {
                    for (const QXmlStreamAttribute& a : libro.attributes()) {
                        if (a.name() != QLatin1String("id")) continue;
                        if (hojas == 0) primera = a.value().toString();
                        if (hojas == pestania) rid = a.value().toString();
                        ++hojas;
                    }
                }
            }
            parte.Verificar(&libro);
        }
    }
    if (rid.isEmpty()) rid = primera;
    if (!rid.isEmpty()) {
        ParteXlsx parte(z, archivo, limite);
        if (parte.Abrir(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
            parte.Verificar();
            XmlXlsx rels(parte);
            QString destino;
            while (!rels.atEnd()) {
                rels.Siguiente();
                if (destino.isEmpty() && rels.isStartElement() && rels.name() == QLatin1String("Relationship") &&
                    rels.attributes().value(QLatin1String("Id")) == rid)
                    destino = rels.attributes().value(QLatin1String("Target")).toString();
            }
            parte.Verificar(&rels);
            if (destino.startsWith(QLatin1Char('/'))) return destino.mid(1);
            if (!destino.isEmpty()) return QStringLiteral("xl/") + destino;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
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

/// Un texto de la hoja para un mensaje, cortado si es largo.
QString CitaXlsx(QStringView t) {
    return QLatin1Char('"') + (t.size() > 24 ? t.left(24).toString() + QStringLiteral("…") : t.toString()) + QLatin1Char('"');
}

/// Dónde está cada fila y cada celda de una hoja, en el orden en que se leen: donde dice su referencia
/// (`r`) o, sin ella, después de la anterior (la primera fila es la 1; la primera celda de una fila,
/// la de la columna A), como lo permite el formato. Una referencia que no es de una fila o de una
/// celda de la hoja, o una fila o celda sin ella después de la última, es un libro dañado: ninguna se
/// saltea ni se lee en otro lugar.
class PosicionXlsx {
public:
    PosicionXlsx(const QString& archivo, const QString& parte) : archivo_(archivo), parte_(parte) {}
    /// Empieza una fila (`a`, sus atributos).
    void Fila(const QXmlStreamAttributes& a) {
        col = -1;
        if (a.hasAttribute(QLatin1String("r"))) {
            const QStringView r = a.value(QLatin1String("r"));
            fila = NumeroFilaXlsx(r);
            if (fila < 0)
                throw Danado(QStringLiteral("nombra la fila %1, que no es una fila de la hoja (de 1 a %2)").arg(CitaXlsx(r)).arg(FilasMaximasXlsx));
        } else if (++fila >= FilasMaximasXlsx) {
            throw Danado(QStringLiteral("tiene una fila sin número después de la última de la hoja (%1)").arg(FilasMaximasXlsx));
        }
    }
    /// Empieza una celda (`a`, sus atributos).
    void Celda(const QXmlStreamAttributes& a) {
        if (a.hasAttribute(QLatin1String("r"))) {
            const QStringView r = a.value(QLatin1String("r"));
            int f = 0;
            if (!CeldaDeXlsx(r, f, col))
                throw Danado(QStringLiteral("nombra la celda %1, que no es una celda de la hoja (de A1 a XFD%2)").arg(CitaXlsx(r)).arg(FilasMaximasXlsx));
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
    if (!QFileInfo(archivo).isFile()) throw ErrorXls(QStringLiteral("No se encuentra el archivo %1").arg(archivo));
    QuaZip z(archivo);
    if (!z.open(QuaZip::mdUnzip)) throw ErrorXls(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(archivo));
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
    XmlXlsx x(hoja, archivo, ruta);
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
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.Siguiente();
        const qsizetype despues = byte(x.characterOffset());   // dónde termina
        if (token == QXmlStreamReader::StartElement) {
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
    std::stable_sort(cambios.begin(), cambios.end(),
                     [](const Cambio& a, const Cambio& b) { return a.desde != b.desde ? a.desde < b.desde : a.hasta < b.hasta; });
    return r;
}

} // namespace

void LibroXlsx::GuardarCopiaConTextos(const QString& archivo, const QString& copia, const std::map<std::pair<int, int>, QString>& textos) {
    if (!QFileInfo(archivo).isFile()) throw ErrorXls(QStringLiteral("No se encuentra el archivo %1").arg(archivo));
    QuaZip z(archivo);
    if (!z.open(QuaZip::mdUnzip)) throw ErrorXls(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(archivo));
    const qint64 limite = Limites().bytesParte;
    const QString ruta = RutaHojaXlsx(z, true, archivo, limite);
    // Solo se descomprimen la hoja y, si cambian, las dos partes que nombran la cadena de cálculo; las
    // demás pasan a la copia tal como están comprimidas (así ninguna parte, por grande que sea
    // descomprimida, ocupa más memoria que en el archivo).
    const QString relaciones = QStringLiteral("xl/_rels/workbook.xml.rels"), tipos = QStringLiteral("[Content_Types].xml"),
                  cadena = QStringLiteral("xl/calcChain.xml");
    bool esta = false;
    const QByteArray hoja = LeerInternoXlsx(z, ruta, archivo, limite, &esta);
    if (!esta) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    const HojaEditadaXlsx editada = PonerTextosXlsx(hoja, textos, archivo, ruta);
    struct Parte {
        QuaZipFileInfo64 info;
        QByteArray datos;   // descomprimidos (las partes cambiadas) o comprimidos (las demás); la hoja, en `editada`
        bool crudo = true, hoja = false;
    };
    std::vector<Parte> partes;
    for (bool hay = z.goToFirstFile(); hay; hay = z.goToNextFile()) {
        Parte p;
        if (!z.getCurrentFileInfo(&p.info)) throw LibroDanadoXlsx(archivo, QStringLiteral("su directorio no se puede leer"));
        const QString nombre = p.info.name;
        if (editada.quitoFormulas && nombre == cadena) continue;
        if (nombre == ruta || (editada.quitoFormulas && (nombre == relaciones || nombre == tipos))) {
            p.crudo = false;
            p.hoja = nombre == ruta;
            if (!p.hoja) {
                bool abierta = false;
                QString xml = QString::fromUtf8(LeerInternoXlsx(z, QString(), archivo, limite, &abierta));
                if (!abierta) throw LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no se puede descomprimir").arg(nombre));
                // La cadena de cálculo nombra celdas con fórmula: sin ella la planilla la arma de nuevo.
                if (nombre == relaciones) xml.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*/calcChain\"[^>]*/>")));
                else xml.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*PartName=\"/xl/calcChain\\.xml\"[^>]*/>")));
                p.datos = xml.toUtf8();
            }
        } else {
            int metodo = 0, nivel = 0;
            QuaZipFile f(&z);
            const ErrorXls danada = LibroDanadoXlsx(archivo, QStringLiteral("su parte %1 no se puede leer").arg(nombre));
            if (!f.open(QIODevice::ReadOnly, &metodo, &nivel, true)) throw danada;
            p.datos = f.readAll();
            f.close();
            if (f.getZipError() != UNZ_OK) throw danada;
        }
        partes.push_back(std::move(p));
    }
    z.close();

    const QString fallo = QStringLiteral("No se pudo guardar el archivo %1").arg(copia);
    QBuffer bytes;
    {
        QuaZip salida(&bytes);
        if (!salida.open(QuaZip::mdCreate)) throw std::runtime_error(fallo.toStdString());
        for (const Parte& p : partes) {
            QuaZipFile f(&salida);
            QuaZipNewInfo info(p.info);
            const bool abierto = p.crudo ? f.open(QIODevice::WriteOnly, info, nullptr, p.info.crc, p.info.method, Z_DEFAULT_COMPRESSION, true)
                                         : f.open(QIODevice::WriteOnly, info);
            if (!abierto || !(p.hoja ? editada.Escribir(f) : f.write(p.datos) == p.datos.size())) throw std::runtime_error(fallo.toStdString());
            f.close();
            if (f.getZipError() != ZIP_OK) throw std::runtime_error(fallo.toStdString());
        }
        salida.close();
        if (salida.getZipError() != ZIP_OK) throw std::runtime_error(fallo.toStdString());
    }
    QSaveFile destino(copia);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(bytes.data()) != bytes.data().size() || !destino.commit())
        throw std::runtime_error(fallo.toStdString());
}
