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

// Ninguna hoja tiene más filas que esta (la de las planillas de hoy).
constexpr int FilasMaximasXlsx = 1048576;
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
/// Después de la lectura, Verificar da el ErrorXls de la falla.
class ParteXlsx : public QIODevice {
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
        if (leidos_ > limite_) falla_ = Falla::Excedida;
        else if (tramos_ && tramo_ > TramoMaximoXlsx) falla_ = Falla::TramoLargo;
        return falla_ == Falla::Ninguna ? n : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZipFile f_;
    QString archivo_, nombre_;
    qint64 limite_;
    bool tramos_;
    qint64 leidos_ = 0, tramo_ = 0;
    bool fin_ = false;
    Falla falla_ = Falla::Ninguna;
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
            QXmlStreamReader libro(&parte);
            int pestania = 0, hojas = 0;
            while (!libro.atEnd()) {
                parte.Marcar();
                libro.readNext();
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
            QXmlStreamReader rels(&parte);
            QString destino;
            while (!rels.atEnd()) {
                parte.Marcar();
                rels.readNext();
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

/// Textos compartidos del libro, por su número.
QStringList TextosCompartidosXlsx(QuaZip& z, const QString& archivo, const LibroXlsx::Limites& limites) {
    QStringList textos;
    ParteXlsx parte(z, archivo, limites.bytesParte);
    if (!parte.Abrir(QStringLiteral("xl/sharedStrings.xml"))) return textos;
    parte.Verificar();
    const auto muchos = [&] {
        return LibroGrandeXlsx(archivo, QStringLiteral("tiene más de %1 textos compartidos").arg(limites.textosCompartidos));
    };
    QXmlStreamReader x(&parte);
    QString actual;
    bool enSi = false;
    while (!x.atEnd()) {
        parte.Marcar();
        x.readNext();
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
                actual += x.readElementText();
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
    QXmlStreamReader x(&parte);
    bool enXfs = false;
    while (!x.atEnd()) {
        parte.Marcar();
        x.readNext();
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

/// Columna (desde 0) de una referencia "BC12"; -1 si no tiene letras.
int ColumnaDeXlsx(const QString& ref) {
    int col = 0, letras = 0;
    for (QChar c : ref) {
        if (!c.isLetter()) break;
        col = col * 26 + (c.toUpper().unicode() - 'A' + 1);
        ++letras;
    }
    return letras ? col - 1 : -1;
}

} // namespace

namespace {

HojaLeida LeerHojaXlsx(const QString& archivo, bool activa, HojaLeida* formulas, const LibroXlsx::Limites& limites) {
    if (!QFileInfo(archivo).isFile()) throw ErrorXls(QStringLiteral("No se encuentra el archivo %1").arg(archivo));
    QuaZip z(archivo);
    if (!z.open(QuaZip::mdUnzip)) throw ErrorXls(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(archivo));
    const QStringList compartidos = TextosCompartidosXlsx(z, archivo, limites);
    const std::vector<bool> fechas = EstilosDeFechaXlsx(z, archivo, limites.bytesParte);
    const QString ruta = RutaHojaXlsx(z, activa, archivo, limites.bytesParte);
    ParteXlsx hoja(z, archivo, limites.bytesParte);
    if (!hoja.Abrir(ruta)) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    hoja.Verificar();

    // Las celdas de cada fila en el orden en que vienen; al final cada fila queda por columna.
    using Celdas = std::vector<std::pair<int, QString>>;
    std::vector<Celdas> valores, textosFormulas;
    qint64 celdas = 0;
    QXmlStreamReader x(&hoja);
    int fila = -1, col = -1, estilo = 0;
    QString tipo, valor, formula;
    bool enCelda = false;
    while (!x.atEnd()) {
        hoja.Marcar();
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("row")) {
                const int r = x.attributes().value(QLatin1String("r")).toInt();
                fila = r > 0 ? r - 1 : fila + 1;
                col = -1;
            } else if (x.name() == QLatin1String("c")) {
                const int c = ColumnaDeXlsx(x.attributes().value(QLatin1String("r")).toString());
                col = c >= 0 ? c : col + 1;
                tipo = x.attributes().value(QLatin1String("t")).toString();
                estilo = x.attributes().value(QLatin1String("s")).toInt();
                valor.clear();
                formula.clear();
                enCelda = true;
            } else if (enCelda && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                valor += x.readElementText();
                if (valor.size() > LibroXlsx::CaracteresCelda) throw TextoLargoXlsx(archivo, ruta);
            } else if (enCelda && x.name() == QLatin1String("f")) {
                formula = x.readElementText();
                if (formula.size() > LibroXlsx::CaracteresCelda) throw TextoLargoXlsx(archivo, ruta);
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c") && enCelda) {
            enCelda = false;
            if (fila < 0 || fila >= FilasMaximasXlsx || col < 0 || col > 16383) continue;
            QString texto = valor;
            if (tipo == QLatin1String("s")) {
                bool ok = false;
                const int i = valor.toInt(&ok);
                texto = ok ? compartidos.value(i) : QString();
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

QString LetrasColumnaXlsx(int col) {
    QString r;
    for (int n = col + 1; n > 0; n = (n - 1) / 26) r.prepend(QChar('A' + (n - 1) % 26));
    return r;
}

/// Fila (desde 0) de una referencia "BC12"; -1 si no tiene número.
int FilaDeXlsx(const QString& ref) {
    qsizetype i = 0;
    while (i < ref.size() && ref.at(i).isLetter()) ++i;
    bool ok = false;
    const int f = ref.mid(i).toInt(&ok);
    return ok && f > 0 ? f - 1 : -1;
}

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

struct HojaEditadaXlsx {
    QByteArray xml;
    bool quitoFormulas = false;   // alguna celda dejó de tener fórmula: la cadena de cálculo ya no vale
};

// Pone los textos en el XML de la hoja sin tocar lo demás: las celdas reemplazadas, las agregadas
// (en su orden dentro de la fila), la extensión de la hoja y de cada fila se cambian en el texto
// original; las filas y columnas se cuentan como las cuenta la lectura.
HojaEditadaXlsx PonerTextosXlsx(const QByteArray& bytes, const std::map<std::pair<int, int>, QString>& textos, const QString& archivo) {
    const QString hoja = QString::fromUtf8(bytes);
    std::map<int, std::map<int, QString>> porFila;
    int ultimaFila = 0, ultimaCol = 0;
    for (const auto& [celda, texto] : textos) {
        porFila[celda.first][celda.second] = texto;
        ultimaFila = std::max(ultimaFila, celda.first);
        ultimaCol = std::max(ultimaCol, celda.second);
    }
    struct Cambio {
        qsizetype desde, hasta;
        QString texto;
    };
    std::vector<Cambio> cambios;
    HojaEditadaXlsx r;
    QXmlStreamReader x(hoja);
    qsizetype antes = 0;   // dónde empieza el token que se lee
    int fila = -1, col = -1;
    std::map<int, QString> faltan;   // los textos de la fila que todavía no se pusieron
    QString prefijo, etiquetaFila;
    qsizetype inicioFila = 0, finEtiquetaFila = 0;
    bool enCelda = false, reemplazar = false, conFormula = false, dependiente = false;
    qsizetype inicioCelda = 0;
    QString estilo, tipo, valor;
    std::set<QString> compartidasQuitadas;   // fórmulas compartidas cuya celda principal se reemplazó
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = x.attributes();
            if (x.name() == QLatin1String("dimension")) {
                // La extensión de la hoja alcanza las celdas nuevas.
                const QString ref = a.value(QLatin1String("ref")).toString();
                const QString fin = ref.section(QLatin1Char(':'), -1);
                const int f = std::max(FilaDeXlsx(fin), ultimaFila), c = std::max(ColumnaDeXlsx(fin), ultimaCol);
                const QString inicio = ref.contains(QLatin1Char(':')) ? ref.section(QLatin1Char(':'), 0, 0) : QStringLiteral("A1");
                const QString etiqueta = hoja.mid(antes, x.characterOffset() - antes);
                if (!ref.isEmpty()) cambios.push_back({antes, x.characterOffset(), ConAtributoXlsx(etiqueta, QStringLiteral("ref"),
                                                                                                   inicio + QLatin1Char(':') + LetrasColumnaXlsx(c) + QString::number(f + 1))});
            } else if (x.name() == QLatin1String("row")) {
                const int n = a.value(QLatin1String("r")).toInt();
                fila = n > 0 ? n - 1 : fila + 1;
                col = -1;
                faltan.clear();
                etiquetaFila.clear();
                const auto it = porFila.find(fila);
                if (it != porFila.end()) {
                    faltan = it->second;
                    const QString q = x.qualifiedName().toString();
                    prefijo = q.contains(QLatin1Char(':')) ? q.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') : QString();
                    inicioFila = antes;
                    finEtiquetaFila = x.characterOffset();
                    etiquetaFila = hoja.mid(antes, finEtiquetaFila - antes);
                    // La extensión de la fila ("1:3") alcanza la última columna escrita.
                    const QString spans = a.value(QLatin1String("spans")).toString();
                    if (spans.contains(QLatin1Char(':'))) {
                        const int hasta = std::max(spans.section(QLatin1Char(':'), 1).toInt(), faltan.rbegin()->first + 1);
                        etiquetaFila = ConAtributoXlsx(etiquetaFila, QStringLiteral("spans"), spans.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + QString::number(hasta));
                    }
                }
            } else if (x.name() == QLatin1String("c")) {
                const int c = ColumnaDeXlsx(a.value(QLatin1String("r")).toString());
                col = c >= 0 ? c : col + 1;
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
            } else if (enCelda && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                valor += x.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (x.name() == QLatin1String("c") && enCelda) {
                enCelda = false;
                const qsizetype fin = x.characterOffset();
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
                if (x.characterOffset() == finEtiquetaFila) {
                    // Una fila vacía escrita "<row .../>": se abre y se cierra con sus celdas.
                    QString abre = etiquetaFila.trimmed();
                    abre.chop(2);
                    cambios.push_back({inicioFila, finEtiquetaFila, abre + QLatin1Char('>') + nuevas + QStringLiteral("</") +
                                                                        x.qualifiedName().toString() + QLatin1Char('>')});
                } else {
                    cambios.push_back({inicioFila, finEtiquetaFila, etiquetaFila});
                    if (!nuevas.isEmpty()) cambios.push_back({antes, antes, nuevas});
                }
                etiquetaFila.clear();
            }
        }
        antes = x.characterOffset();
    }
    if (x.hasError())
        throw LibroDanadoXlsx(archivo, QStringLiteral("su hoja no es un XML completo y bien formado (línea %1)").arg(x.lineNumber()));
    // De atrás para adelante, así cada posición sigue siendo la del texto original; en una misma
    // posición, el reemplazo antes que lo que se agrega delante de él.
    std::stable_sort(cambios.begin(), cambios.end(),
                     [](const Cambio& a, const Cambio& b) { return a.desde != b.desde ? a.desde > b.desde : a.hasta > b.hasta; });
    QString editada = hoja;
    for (const Cambio& c : cambios) editada.replace(c.desde, c.hasta - c.desde, c.texto);
    r.xml = editada.toUtf8();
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
    const HojaEditadaXlsx editada = PonerTextosXlsx(LeerInternoXlsx(z, ruta, archivo, limite, &esta), textos, archivo);
    if (!esta) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    struct Parte {
        QuaZipFileInfo64 info;
        QByteArray datos;   // descomprimidos (las partes cambiadas) o comprimidos (las demás)
        bool crudo = true;
    };
    std::vector<Parte> partes;
    for (bool hay = z.goToFirstFile(); hay; hay = z.goToNextFile()) {
        Parte p;
        if (!z.getCurrentFileInfo(&p.info)) throw LibroDanadoXlsx(archivo, QStringLiteral("su directorio no se puede leer"));
        const QString nombre = p.info.name;
        if (editada.quitoFormulas && nombre == cadena) continue;
        if (nombre == ruta || (editada.quitoFormulas && (nombre == relaciones || nombre == tipos))) {
            p.crudo = false;
            if (nombre == ruta) {
                p.datos = editada.xml;
            } else {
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
            if (!abierto || f.write(p.datos) != p.datos.size()) throw std::runtime_error(fallo.toStdString());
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
