/*
 * Walks a window's widgets and reports text that looks like raw database or machine output instead
 * of something written for people. Two small classifiers, one for values and one for column
 * headings, return a reason or an empty string. EnVentana feeds them the title, labels, line edits
 * and item views, and its collector drops empty reasons and repeats.
 */
#include "core/principal/TextosTecnicos.h"
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTreeView>

namespace TextosTecnicos {

namespace {

// Las filas de una grilla o lista que se miran: las primeras, como las ve el usuario al abrirla.
constexpr int FilasMiradas = 200;

QString NombreControl(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

QString EnTexto(const QString& texto) {
    static const QRegularExpression iso(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}"));
    // The lookarounds refuse a digit or dot on either side, so 10046.2085472963 matches, while
    // 0.1234 (four decimals) and a dotted chain such as 1.2.34567 do not.
    static const QRegularExpression decimales(QStringLiteral("(?<![\\d.])\\d+\\.\\d{5,}(?![\\d.])"));
    if (iso.match(texto).hasMatch()) return QStringLiteral("fecha ISO");
    if (decimales.match(texto).hasMatch()) return QStringLiteral("más de cuatro decimales");
    return QString();
}

QString EnTitulo(const QString& titulo) {
    // At least two letters must precede the suffix and nothing but letters is accepted, so
    // "CarteraChequeId" matches and a bare "Id" does not.
    static const QRegularExpression pegadoId(QStringLiteral("^[A-Za-z]{2,}(Id|id|ID)$"));
    const QString t = titulo.trimmed();
    if (t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("\\s")))) return QString();
    if (t.contains(QLatin1Char('_')) || pegadoId.match(t).hasMatch()) return QStringLiteral("nombre de columna SQL");
    return QString();
}

std::vector<Hallado> EnVentana(QWidget* ventana) {
    std::vector<Hallado> l;
    if (!ventana) return l;
    QSet<QString> vistos;
    // The key is control plus reason, so two unnamed labels share their class name and give one
    // entry per reason. Only the first text is kept, cut to 200 characters.
    auto anotar = [&](const QWidget* w, const QString& motivo, const QString& texto) {
        if (motivo.isEmpty()) return;
        const QString control = NombreControl(w);
        if (vistos.contains(control + QLatin1Char('\n') + motivo)) return;
        vistos.insert(control + QLatin1Char('\n') + motivo);
        l.push_back({control, motivo, texto.left(200)});
    };
    anotar(ventana, EnTexto(ventana->windowTitle()), ventana->windowTitle());
    QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // Asks whether the widget would show if the window did, so a window not yet shown can be
        // examined too.
        if (!w->isVisibleTo(ventana)) continue;
        if (auto* r = qobject_cast<QLabel*>(w)) {
            anotar(w, EnTexto(r->text()), r->text());
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // Fields with a masked echo mode are skipped, which keeps passwords out of the
            // findings.
            if (t->echoMode() == QLineEdit::Normal) anotar(w, EnTexto(t->text()), t->text());
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            if (!m) continue;
            auto* tabla = qobject_cast<QTableView*>(v);
            auto* arbol = qobject_cast<QTreeView*>(v);
            auto columnaVisible = [&](int c) {
                if (tabla) return !tabla->isColumnHidden(c) && tabla->columnWidth(c) > 0;
                if (arbol) return !arbol->isColumnHidden(c) && arbol->columnWidth(c) > 0;
                return c == 0;
            };
            const bool conTitulos = (tabla && tabla->horizontalHeader()->isVisible()) || (arbol && !arbol->isHeaderHidden());
            QStringList crudos;   // todos los títulos crudos de la grilla, en un solo hallazgo
            for (int c = 0; c < m->columnCount(); ++c) {
                if (!columnaVisible(c)) continue;
                if (conTitulos) {
                    const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                    if (!EnTitulo(titulo).isEmpty()) crudos << titulo;
                }
                // rowCount() without a parent counts top-level rows, so children in a tree are not
                // read. Hidden table rows still use up part of the limit.
                for (int f = 0; f < std::min(m->rowCount(), FilasMiradas); ++f) {
                    if (tabla && tabla->isRowHidden(f)) continue;
                    const QString celda = m->data(m->index(f, c), Qt::DisplayRole).toString();
                    anotar(w, EnTexto(celda), celda);
                }
            }
            // One joined entry is needed because the collector would keep just the first heading
            // for this reason.
            if (!crudos.isEmpty()) anotar(w, EnTitulo(crudos.first()), crudos.join(QStringLiteral(", ")));
        }
    }
    return l;
}

} // namespace TextosTecnicos
