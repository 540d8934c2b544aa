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

/// Una parte del libro que se lee de a poco, contando los bytes descomprimidos: al pasar del límite
/// deja de dar datos y queda Excedida (así un libro de pocos megabytes que se descomprime en
/// gigabytes se rechaza sin descomprimirlo). La lee QXmlStreamReader directamente.
class ParteXlsx : public QIODevice {
public:
    ParteXlsx(QuaZip& z, qint64 limite) : f_(&z), limite_(limite) {}
    /// ¿Está la parte `nombre` (vacío: la parte en que está el zip) y se pudo abrir? Su tamaño
    /// declarado ya cuenta para el límite.
    bool Abrir(const QString& nombre) {
        if (!nombre.isEmpty() && !f_.getZip()->setCurrentFile(nombre)) return false;
        QuaZipFileInfo64 info;
        if (f_.getZip()->getCurrentFileInfo(&info) && qint64(info.uncompressedSize) > limite_) {
            excedida_ = true;
            return true;
        }
        if (!f_.open(QIODevice::ReadOnly)) return false;
        return open(QIODevice::ReadOnly);
    }
    bool Excedida() const { return excedida_; }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return excedida_ || !isOpen() || (f_.atEnd() && QIODevice::bytesAvailable() == 0); }

protected:
    qint64 readData(char* datos, qint64 maximo) override {
        if (excedida_) return -1;
        const qint64 n = f_.read(datos, std::min(maximo, limite_ - leidos_ + 1));
        if (n <= 0) return n;
        leidos_ += n;
        if (leidos_ > limite_) {
            excedida_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZipFile f_;
    qint64 limite_;
    qint64 leidos_ = 0;
    bool excedida_ = false;
};

/// El rechazo de un libro que pasa de un límite.
ErrorXls LibroGrandeXlsx(const QString& archivo, const QString& que) {
    return ErrorXls(QStringLiteral("El libro %1 es demasiado grande para leerlo: %2. Ningún extracto ni lista de precios llega a tanto; "
                                   "revise que sea el archivo correcto.")
                        .arg(archivo, que));
}

ErrorXls ParteGrandeXlsx(const QString& archivo, const QString& parte, qint64 limite) {
    return LibroGrandeXlsx(archivo, QStringLiteral("su parte %1 pasa de %2 bytes descomprimida").arg(parte).arg(limite));
}

/// Un archivo de adentro del zip (vacío: en el que está el zip); vacío si no está. Uno que pasa del
/// límite es ErrorXls.
QByteArray LeerInternoXlsx(QuaZip& z, const QString& nombre, const QString& archivo, qint64 limite, bool* esta = nullptr) {
    if (esta) *esta = false;
    ParteXlsx f(z, limite);
    if (!f.Abrir(nombre)) return {};
    if (esta) *esta = true;
    const QByteArray datos = f.readAll();
    if (f.Excedida()) throw ParteGrandeXlsx(archivo, nombre.isEmpty() ? z.getCurrentFileName() : nombre, limite);
    return datos;
}

/// Una hoja del libro (su ruta dentro del zip), por el libro y sus relaciones: la primera o, con
/// `activa`, la que estaba a la vista al guardar el libro (activeTab de la vista; sin vista, la primera).
QString RutaHojaXlsx(QuaZip& z, bool activa, const QString& archivo, qint64 limite) {
    QStringList rids;
    int pestania = 0;
    QXmlStreamReader libro(LeerInternoXlsx(z, QStringLiteral("xl/workbook.xml"), archivo, limite));
    while (!libro.atEnd()) {
        libro.readNext();
        if (libro.isStartElement() && libro.name() == QLatin1String("workbookView") && activa) {
            pestania = libro.attributes().value(QLatin1String("activeTab")).toInt();
        } else if (libro.isStartElement() && libro.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& a : libro.attributes())
                if (a.name() == QLatin1String("id")) rids << a.value().toString();
        }
    }
    const QString rid = rids.value(pestania >= 0 && pestania < rids.size() ? pestania : 0);
    QXmlStreamReader rels(LeerInternoXlsx(z, QStringLiteral("xl/_rels/workbook.xml.rels"), archivo, limite));
    while (!rels.atEnd() && !rid.isEmpty()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship") &&
            rels.attributes().value(QLatin1String("Id")) == rid) {
            QString destino = rels.attributes().value(QLatin1String("Target")).toString();
            if (destino.startsWith(QLatin1Char('/'))) return destino.mid(1);
            return QStringLiteral("xl/") + destino;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

/// Textos compartidos del libro, por su número.
QStringList TextosCompartidosXlsx(QuaZip& z, const QString& archivo, const LibroXlsx::Limites& limites) {
    QStringList textos;
    const QString nombre = QStringLiteral("xl/sharedStrings.xml");
    ParteXlsx parte(z, limites.bytesParte);
    if (!parte.Abrir(nombre)) return textos;
    if (parte.Excedida()) throw ParteGrandeXlsx(archivo, nombre, limites.bytesParte);
    QXmlStreamReader x(&parte);
    QString actual;
    bool enSi = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("si")) {
                enSi = true;
                actual.clear();
            } else if (x.name() == QLatin1String("t") && enSi) {
                actual += x.readElementText();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
            if (textos.size() >= limites.textosCompartidos)
                throw LibroGrandeXlsx(archivo, QStringLiteral("tiene más de %1 textos compartidos").arg(limites.textosCompartidos));
            textos << actual;
            enSi = false;
        }
    }
    if (parte.Excedida()) throw ParteGrandeXlsx(archivo, nombre, limites.bytesParte);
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

/// Los estilos de celda (su posición en cellXfs) cuyo formato es de fecha.
std::set<int> EstilosDeFechaXlsx(QuaZip& z, const QString& archivo, qint64 limite) {
    std::map<int, QString> propios;
    std::vector<int> formatos;
    const QString nombre = QStringLiteral("xl/styles.xml");
    ParteXlsx parte(z, limite);
    if (!parte.Abrir(nombre)) return {};
    if (parte.Excedida()) throw ParteGrandeXlsx(archivo, nombre, limite);
    QXmlStreamReader x(&parte);
    bool enXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("numFmt"))
                propios[x.attributes().value(QLatin1String("numFmtId")).toInt()] = x.attributes().value(QLatin1String("formatCode")).toString();
            else if (x.name() == QLatin1String("cellXfs")) enXfs = true;
            else if (enXfs && x.name() == QLatin1String("xf")) formatos.push_back(x.attributes().value(QLatin1String("numFmtId")).toInt());
        } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
            enXfs = false;
        }
    }
    if (parte.Excedida()) throw ParteGrandeXlsx(archivo, nombre, limite);
    std::set<int> fechas;
    for (size_t i = 0; i < formatos.size(); ++i) {
        const int f = formatos[i];
        const bool incorporado = (f >= 14 && f <= 22) || (f >= 45 && f <= 47);
        const auto p = propios.find(f);
        if (incorporado || (p != propios.end() && FormatoDeFechaXlsx(p->second))) fechas.insert(int(i));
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
    const std::set<int> fechas = EstilosDeFechaXlsx(z, archivo, limites.bytesParte);
    const QString ruta = RutaHojaXlsx(z, activa, archivo, limites.bytesParte);
    ParteXlsx hoja(z, limites.bytesParte);
    if (!hoja.Abrir(ruta)) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    if (hoja.Excedida()) throw ParteGrandeXlsx(archivo, ruta, limites.bytesParte);

    // Las celdas de cada fila en el orden en que vienen; al final cada fila queda por columna.
    using Celdas = std::vector<std::pair<int, QString>>;
    std::vector<Celdas> valores, textosFormulas;
    qint64 celdas = 0;
    QXmlStreamReader x(&hoja);
    int fila = -1, col = -1, estilo = 0;
    QString tipo, valor, formula;
    bool enCelda = false;
    while (!x.atEnd()) {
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
            } else if (enCelda && x.name() == QLatin1String("f")) {
                formula = x.readElementText();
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
                if (ok && fechas.count(estilo) && serie >= 1 && serie < 2958466)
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
    if (hoja.Excedida()) throw ParteGrandeXlsx(archivo, ruta, limites.bytesParte);
    if (x.hasError()) throw ErrorXls(QStringLiteral("La hoja del libro %1 está dañada").arg(archivo));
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
    if (x.hasError()) throw ErrorXls(QStringLiteral("La hoja del libro %1 está dañada").arg(archivo));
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
    const QString danado = QStringLiteral("El libro %1 está dañado").arg(archivo);
    for (bool hay = z.goToFirstFile(); hay; hay = z.goToNextFile()) {
        Parte p;
        if (!z.getCurrentFileInfo(&p.info)) throw ErrorXls(danado);
        const QString nombre = p.info.name;
        if (editada.quitoFormulas && nombre == cadena) continue;
        if (nombre == ruta || (editada.quitoFormulas && (nombre == relaciones || nombre == tipos))) {
            p.crudo = false;
            if (nombre == ruta) {
                p.datos = editada.xml;
            } else {
                bool abierta = false;
                QString xml = QString::fromUtf8(LeerInternoXlsx(z, QString(), archivo, limite, &abierta));
                if (!abierta) throw ErrorXls(danado);
                // La cadena de cálculo nombra celdas con fórmula: sin ella la planilla la arma de nuevo.
                if (nombre == relaciones) xml.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*/calcChain\"[^>]*/>")));
                else xml.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*PartName=\"/xl/calcChain\\.xml\"[^>]*/>")));
                p.datos = xml.toUtf8();
            }
        } else {
            int metodo = 0, nivel = 0;
            QuaZipFile f(&z);
            if (!f.open(QIODevice::ReadOnly, &metodo, &nivel, true)) throw ErrorXls(danado);
            p.datos = f.readAll();
            f.close();
            if (f.getZipError() != UNZ_OK) throw ErrorXls(danado);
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
