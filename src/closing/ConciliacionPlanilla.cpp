#include "closing/ConciliacionPlanilla.h"
#include "core/base/Formato.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXls.h"
#include "platform/LibroXlsx.h"
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <vector>

namespace ConciliacionPlanilla {

namespace {

QString CeldaExtracto(const QStringList& fila, int col) { return fila.value(col).trimmed(); }

/// Importe de una celda (sin signo en `valor`, el signo en `positivo`); false si no es un número.
bool LeerImporteExtracto(const QString& texto, Importe& valor, bool& positivo) {
    bool ok = false;
    QString t = texto;
    t.remove(QLatin1Char(' '));
    // "1,500.00" con separador de miles: se quita cuando también hay punto decimal.
    if (t.contains(QLatin1Char('.')) && t.contains(QLatin1Char(','))) t.remove(QLatin1Char(','));
    const Importe i = Importe::DesdeTexto(t, &ok);
    if (!ok) return false;
    positivo = i > Importe();
    valor = i.Abs();
    return true;
}

} // namespace

Resultado Conciliar(const QList<QStringList>& extracto, const std::vector<Renglon>& renglones, Clase clase) {
    Resultado r;
    std::vector<bool> tomado(renglones.size(), false);
    Importe importe;
    bool comparaDebe = false;
    QString fecha;
    const int filas = std::min<int>(int(extracto.size()), FilasMaximas);
    for (int i = 0; i < filas; ++i) {
        const QStringList& fila = extracto.at(i);
        const QString clave = CeldaExtracto(fila, clase == Clase::Cheques ? 2 : 4);
        if (clave.isEmpty()) break;
        const QString textoImporte = CeldaExtracto(fila, 1);
        if (!textoImporte.isEmpty()) {
            bool positivo = false;
            if (!LeerImporteExtracto(textoImporte, importe, positivo)) return Resultado{i + 1, {}, {}};
            comparaDebe = positivo;
        }
        if (clase == Clase::Transferencias && !CeldaExtracto(fila, 0).isEmpty()) {
            bool ok = false;
            const QDate d = Formato::LeerFecha(CeldaExtracto(fila, 0), &ok);
            if (!ok) return Resultado{i + 1, {}, {}};
            fecha = d.toString(Formato::FechaCorta);
        }
        // El número de cheque por sus últimos 8 caracteres; la referencia por los 11 primeros.
        const QString buscado = clase == Clase::Cheques ? clave.right(8) : clave.left(11);
        if (buscado.isEmpty() || importe.EsCero()) continue;
        int hallado = -1;
        for (size_t k = 0; k < renglones.size() && hallado < 0; ++k) {
            if (tomado[k]) continue;
            const Renglon& g = renglones[k];
            const bool igual = clase == Clase::Cheques
                                   ? g.nrocheque.trimmed() == buscado && g.haber == importe
                                   : g.cliente.contains(buscado, Qt::CaseInsensitive) && (comparaDebe ? g.debe : g.haber) == importe &&
                                         g.fecha == fecha;
            if (igual) hallado = int(k);
        }
        if (hallado >= 0) {
            tomado[size_t(hallado)] = true;
            r.encontrados.push_back(hallado);
        }
        r.textos[i] = hallado >= 0 ? Encontrado : NoEncontrado;
        importe = Importe();
    }
    return r;
}

QString MensajeFilaInvalida(int fila) {
    return QStringLiteral("La fila %1 del extracto tiene un importe o una fecha inválida").arg(fila);
}

QList<QStringList> LeerExtracto(const QString& archivo) {
    // Por su contenido: un .xlsx es un zip ("PK"); lo demás va al lector de .xls.
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorXls(QStringLiteral("No se puede abrir el archivo %1").arg(archivo));
    const bool zip = f.peek(2) == QByteArrayLiteral("PK");
    f.close();
    if (zip) return LibroXlsx::LeerPrimeraHoja(archivo);
    QList<QStringList> filas;
    for (const QVariantList& fila : LibroXls::LeerHoja(archivo)) {
        QStringList textos;
        for (const QVariant& v : fila) {
            switch (v.typeId()) {
            case QMetaType::QDate: textos << v.toDate().toString(Formato::FechaCorta); break;
            case QMetaType::QDateTime: textos << v.toDateTime().date().toString(Formato::FechaCorta); break;
            case QMetaType::Double: textos << QString::number(v.toDouble(), 'g', 15); break;
            default: textos << v.toString(); break;
            }
        }
        filas << textos;
    }
    return filas;
}

void GuardarCopia(const QList<QStringList>& extracto, const Resultado& r, const QString& archivo) {
    GrillaPlanilla libro;
    const int hoja = libro.AgregarHoja(QStringLiteral("Hoja1"));
    for (int i = 0; i < extracto.size(); ++i) {
        const QStringList& fila = extracto.at(i);
        for (int c = 0; c < fila.size(); ++c)
            if (!(c == ColumnaResultado && r.textos.count(i))) libro.Escribir(hoja, i, c, fila.at(c));
        const auto t = r.textos.find(i);
        if (t != r.textos.end()) libro.Escribir(hoja, i, ColumnaResultado, t->second);
    }
    libro.Guardar(archivo);
}

QString NombreCopia(const QString& extracto) {
    const QFileInfo f(extracto);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("_Conciliado.xlsx"));
}

} // namespace ConciliacionPlanilla
