#include "platform/LibroXlsx.h"
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <map>
#include <set>

namespace {

// Ninguna hoja tiene más filas que esta (la de las planillas de hoy).
constexpr int FilasMaximasXlsx = 1048576;

/// Un archivo de adentro del zip; vacío si no está.
QByteArray LeerInternoXlsx(QuaZip& z, const QString& nombre, bool* esta = nullptr) {
    if (esta) *esta = false;
    if (!z.setCurrentFile(nombre)) return {};
    QuaZipFile f(&z);
    if (!f.open(QIODevice::ReadOnly)) return {};
    if (esta) *esta = true;
    return f.readAll();
}

/// Una hoja del libro (su ruta dentro del zip), por el libro y sus relaciones: la primera o, con
/// `activa`, la que estaba a la vista al guardar el libro (activeTab de la vista; sin vista, la primera).
QString RutaHojaXlsx(QuaZip& z, bool activa) {
    QStringList rids;
    int pestania = 0;
    QXmlStreamReader libro(LeerInternoXlsx(z, QStringLiteral("xl/workbook.xml")));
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
    QXmlStreamReader rels(LeerInternoXlsx(z, QStringLiteral("xl/_rels/workbook.xml.rels")));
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
QStringList TextosCompartidosXlsx(QuaZip& z) {
    QStringList textos;
    QXmlStreamReader x(LeerInternoXlsx(z, QStringLiteral("xl/sharedStrings.xml")));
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
            textos << actual;
            enSi = false;
        }
    }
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
std::set<int> EstilosDeFechaXlsx(QuaZip& z) {
    std::map<int, QString> propios;
    std::vector<int> formatos;
    QXmlStreamReader x(LeerInternoXlsx(z, QStringLiteral("xl/styles.xml")));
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

QList<QStringList> LeerHojaXlsx(const QString& archivo, bool activa, QList<QStringList>* formulas) {
    if (!QFileInfo(archivo).isFile()) throw ErrorXls(QStringLiteral("No se encuentra el archivo %1").arg(archivo));
    QuaZip z(archivo);
    if (!z.open(QuaZip::mdUnzip)) throw ErrorXls(QStringLiteral("El archivo %1 no es un libro .xlsx").arg(archivo));
    bool esta = false;
    const QByteArray hoja = LeerInternoXlsx(z, RutaHojaXlsx(z, activa), &esta);
    if (!esta) throw ErrorXls(QStringLiteral("El libro %1 no tiene hojas").arg(archivo));
    const QStringList compartidos = TextosCompartidosXlsx(z);
    const std::set<int> fechas = EstilosDeFechaXlsx(z);

    QList<QStringList> filas;
    QXmlStreamReader x(hoja);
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
            while (filas.size() <= fila) filas.append(QStringList());
            QStringList& celdas = filas[fila];
            while (celdas.size() <= col) celdas.append(QString());
            celdas[col] = texto;
            if (formulas) {
                // El texto de la fórmula; el de una celda constante es su valor.
                while (formulas->size() <= fila) formulas->append(QStringList());
                QStringList& fs = (*formulas)[fila];
                while (fs.size() <= col) fs.append(QString());
                fs[col] = formula.isEmpty() ? texto : QLatin1Char('=') + formula;
            }
        }
    }
    if (x.hasError()) throw ErrorXls(QStringLiteral("La hoja del libro %1 está dañada").arg(archivo));
    if (formulas)
        while (formulas->size() < filas.size()) formulas->append(QStringList());
    return filas;
}

} // namespace

QList<QStringList> LibroXlsx::LeerPrimeraHoja(const QString& archivo) {
    return LeerHojaXlsx(archivo, false, nullptr);
}

QList<QStringList> LibroXlsx::LeerHojaActiva(const QString& archivo, QList<QStringList>* formulas) {
    return LeerHojaXlsx(archivo, true, formulas);
}
