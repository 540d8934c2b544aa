/*
 * Matches the rows of a bank statement sheet against a list of ledger rows and writes a copy of
 * the sheet with the outcome of each compared row. LeerExtracto turns the book into rows of text,
 * Conciliar walks them once and returns positions, outcome texts and unreadable rows, and
 * GuardarCopia combines that result with the same rows. The two are tied only by row index, so the
 * rows must not be filtered or reordered in between.
 */
#include "closing/ConciliacionPlanilla.h"
#include "core/base/Formato.h"
#include "core/base/FormatoImporte.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXls.h"
#include "platform/LibroXlsx.h"
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <vector>

namespace ConciliacionPlanilla {

namespace {

QString CeldaExtracto(const FilaLeida& fila, int col) { return fila.value(col).trimmed(); }

/// Importe de una celda (sin signo en `valor`, el signo en `positivo`); false si no es un número.
bool LeerImporteExtracto(const QString& texto, Importe& valor, bool& positivo) {
    // Un número de la planilla llega con punto decimal; una celda de texto, en la forma local
    // ("-170.815,00") o en la del programa ("1,500.00").
    bool ok = false;
    const Importe i = Formato::LeerImporte(texto, &ok);
    if (!ok) return false;
    // Strictly greater than zero: "-170.815,00" gives 170815.00 with positivo false, and a zero
    // gives false too. Nothing is written to either output when the text is not a number.
    positivo = i > Importe();
    valor = i.Abs();
    return true;
}

// ¿El extracto es un .xlsx? Por su contenido: un .xlsx es un zip ("PK").
bool EsXlsxExtracto(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorXls(QStringLiteral("No se puede abrir el archivo %1").arg(archivo));
    // A file shorter than two bytes compares unequal and is handled as an .xls.
    return f.peek(2) == QByteArrayLiteral("PK");
}

} // namespace

Resultado Conciliar(const HojaLeida& extracto, const std::vector<Renglon>& renglones, Clase clase) {
    Resultado r;
    Importe importe;
    bool comparaDebe = false;
    QString fecha;
    const int filas = std::min<int>(int(extracto.size()), FilasMaximas);
    for (int i = 0; i < filas; ++i) {
        const FilaLeida& fila = extracto.at(i);
        // Columns count from 0: index 2 is the third column and 4 the fifth. An empty key ends the
        // whole walk, so rows below a gap are not looked at.
        const QString clave = CeldaExtracto(fila, clase == Clase::Cheques ? 2 : 4);
        if (clave.isEmpty()) break;
        // Importe y fecha de la fila, leídos antes de tomarlos: una fila ilegible no cambia los que vienen
        // de la anterior.
        Importe importeFila = importe;
        bool debeFila = comparaDebe;
        QString fechaFila = fecha;
        bool legible = true;
        const QString textoImporte = CeldaExtracto(fila, 1);
        if (!textoImporte.isEmpty()) legible = LeerImporteExtracto(textoImporte, importeFila, debeFila);
        if (legible && clase == Clase::Transferencias && !CeldaExtracto(fila, 0).isEmpty()) {
            const QDate d = Formato::LeerFechaInicial(CeldaExtracto(fila, 0), &legible);
            // Rewritten as text in the short format because the match below compares dates as
            // strings.
            if (legible) fechaFila = d.toString(Formato::FechaCorta);
        }
        if (!legible) {
            // Counted from 1 for the message to the user, while r.textos is keyed from 0.
            r.ilegibles.push_back(i + 1);
            continue;
        }
        importe = importeFila;
        comparaDebe = debeFila;
        fecha = fechaFila;
        // El número de cheque por sus últimos 8 caracteres; la referencia por los 11 primeros.
        const QString buscado = clase == Clase::Cheques ? clave.right(8) : clave.left(11);
        if (buscado.isEmpty() || importe.EsCero()) continue;
        int hallado = -1;
        // The search stops at the first ledger row that matches, so among duplicates the lowest
        // position wins.
        for (size_t k = 0; k < renglones.size() && hallado < 0; ++k) {
            const Renglon& g = renglones[k];
            const bool igual = clase == Clase::Cheques
                                   ? g.nrocheque.trimmed() == buscado && g.haber == importe
                                   : g.cliente.contains(buscado, Qt::CaseInsensitive) && (comparaDebe ? g.debe : g.haber) == importe &&
                                         g.fecha == fecha;
            if (igual) hallado = int(k);
        }
        if (hallado >= 0) r.encontrados.push_back(hallado);
        r.textos[i] = hallado >= 0 ? Encontrado : NoEncontrado;
        // After a compared row only the date carries on to the next one; without this reset a row
        // with no amount would be matched with the previous amount.
        importe = Importe();
    }
    return r;
}

QString MensajeFinal(const Resultado& r) {
    QString m = QStringLiteral("Proceso Realizado");
    if (r.ilegibles.empty()) return m;
    QStringList filas;
    for (int f : r.ilegibles) filas << QString::number(f);
    // Rows 1 and 4 give "2 filas ... (filas 1, 4)"; a single row has its own singular wording.
    m += r.ilegibles.size() == 1 ? QStringLiteral("\nLa fila %1 del extracto tiene un importe o una fecha que no se pueden leer: no se cruzó.").arg(filas.first())
                                 : QStringLiteral("\n%1 filas del extracto tienen un importe o una fecha que no se pueden leer: no se cruzaron (filas %2).")
                                       .arg(r.ilegibles.size())
                                       .arg(filas.join(QStringLiteral(", ")));
    return m;
}

HojaLeida LeerExtracto(const QString& archivo) {
    if (EsXlsxExtracto(archivo)) return LibroXlsx::LeerHojaActiva(archivo);
    HojaLeida filas;
    for (const QVariantList& fila : LibroXls::LeerHoja(archivo)) {
        FilaLeida textos;
        for (int c = 0; c < fila.size(); ++c) {
            const QVariant& v = fila.at(c);
            switch (v.typeId()) {
            case QMetaType::QDate: textos.Poner(c, v.toDate().toString(Formato::FechaCorta)); break;
            case QMetaType::QDateTime: textos.Poner(c, v.toDateTime().date().toString(Formato::FechaCorta)); break;
            // Fifteen significant digits keep a number such as 12345678 in plain digits; the
            // default of six would give "1.23457e+07", which no cheque number would match.
            case QMetaType::Double: textos.Poner(c, QString::number(v.toDouble(), 'g', 15)); break;
            default: textos.Poner(c, v.toString()); break;
            }
        }
        filas << textos;
    }
    return filas;
}

// The rows must be those that Conciliar received, since r.textos points at them by index.
void GuardarCopia(const QString& extracto, const HojaLeida& filas, const Resultado& r, const QString& copia) {
    if (EsXlsxExtracto(extracto)) {
        std::map<std::pair<int, int>, QString> textos;
        for (const auto& [fila, texto] : r.textos) textos[{fila, ColumnaResultado}] = texto;
        LibroXlsx::GuardarCopiaConTextos(extracto, copia, textos);
        return;
    }
    GrillaPlanilla libro;
    const int hoja = libro.AgregarHoja(QStringLiteral("Hoja1"));
    for (int i = 0; i < filas.size(); ++i) {
        // The fifth cell is left out only where an outcome replaces it; rows without an outcome
        // keep their own.
        for (const auto& [c, texto] : filas.at(i).Celdas())
            if (!(c == ColumnaResultado && r.textos.count(i))) libro.Escribir(hoja, i, c, texto);
        const auto t = r.textos.find(i);
        if (t != r.textos.end()) libro.Escribir(hoja, i, ColumnaResultado, t->second);
    }
    libro.Guardar(copia);
}

QString NombreCopia(const QString& extracto) {
    const QFileInfo f(extracto);
    // Only the last extension is dropped and the folder stays the same: "banco.marzo.xls" becomes
    // "banco.marzo_Conciliado.xlsx".
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("_Conciliado.xlsx"));
}

} // namespace ConciliacionPlanilla
