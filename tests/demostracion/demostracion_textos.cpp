// Las ventanas abiertas sobre la empresa de demostración muestran sus textos enteros: los saldos de
// la cuenta corriente con el mayor saldo de la demostración, el padrón (el móvil de la primera parte),
// el orden y los títulos de la grilla de los domicilios, la cuenta intermedia del arqueo, el CUIT de
// la carga de IVA y los importes de la grilla de intereses.
#include "demostracion_prueba.h"
#include "PantallaPrueba.h"
#include "PrincipalPrueba.h"
#include "accounts/FrmCtaCteFechas.h"
#include "platform/Grilla.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class TextosDemostracion : public PruebaDemostracion {
protected:
    static void Atender() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    static QString Nombre(QWidget* w, const QString& texto) {
        const QVariant i = w->property("Index");
        return w->objectName() + (i.isValid() ? QStringLiteral("(%1)").arg(i.toString()) : QString()) + QStringLiteral(": ") + texto;
    }
    /// Los textos que no se ven enteros: cuadros de texto, etiquetas (de un renglón o de varios), listas
    /// y títulos e importes de las grillas.
    static QStringList Cortados(QWidget* ventana) {
        QStringList l;
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(ventana)) continue;
            if (auto* t = qobject_cast<QLineEdit*>(w)) {
                if (t->echoMode() != QLineEdit::Normal || t->text().isEmpty() || qobject_cast<QComboBox*>(t->parentWidget()) ||
                    qobject_cast<QAbstractSpinBox*>(t->parentWidget()) || qobject_cast<Grilla*>(t->parentWidget()->parentWidget()))
                    continue;
                const QMargins m = t->textMargins();
                if (t->fontMetrics().horizontalAdvance(t->text()) > t->contentsRect().width() - m.left() - m.right() - 4)
                    l << Nombre(t, t->text());
            } else if (auto* e = qobject_cast<QLabel*>(w)) {
                if (e->text().trimmed().isEmpty() || !e->pixmap().isNull() || e->textFormat() == Qt::RichText) continue;
                if (e->wordWrap() ? e->heightForWidth(e->width()) > e->height()
                                  : e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width())
                    l << Nombre(e, e->text());
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                if (c->currentText().isEmpty()) continue;
                QStyleOptionComboBox o;
                o.initFrom(c);
                o.editable = c->isEditable();
                const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
                if (c->fontMetrics().horizontalAdvance(c->currentText()) > campo.width()) l << Nombre(c, c->currentText());
            } else if (auto* g = qobject_cast<Grilla*>(w)) {
                // Dibuja las celdas como las ve quien recorre la grilla: cada fila a la vista una vez
                // (un importe que no entra ensancha su columna al dibujarse).
                const int hasta = std::min(g->Rows(), 60);
                for (int r = 0; r < hasta; r += 4) {
                    g->scrollTo(g->model()->index(r, 0));
                    g->grab();
                    Atender();
                }
                g->scrollTo(g->model()->index(0, 0));
                g->grab();
                Atender();
                const QFontMetrics m(g->horizontalHeader()->font());
                for (int col = 0; col < g->Cols(); ++col) {
                    if (g->isColumnHidden(col) || g->ColWidth(col) < 150) continue;
                    const QString titulo = g->FixedRows() > 0 ? g->TextMatrix(0, col) : QString();
                    if (!titulo.isEmpty() && m.horizontalAdvance(titulo) > g->columnWidth(col)) l << Nombre(g, titulo);
                    for (int r = g->FixedRows(); r < std::min(g->Rows(), 60); ++r) {
                        const QString celda = g->TextoMostrado(r, col);
                        if (celda.contains(QRegularExpression(QStringLiteral("^-?[0-9][0-9,]*\\.[0-9]+$"))) &&
                            g->fontMetrics().horizontalAdvance(celda) > g->columnWidth(col))
                            l << Nombre(g, celda);
                    }
                }
            }
        }
        return l;
    }
    QWidget* Mostrar(MDIMenu& m, const char* nombre) {
        dialogos().Limpiar();
        QWidget* w = m.MostrarVentana(QString::fromLatin1(nombre));
        Atender();
        return w;
    }
};

TEST_P(TextosDemostracion, LasVentanasMuestranSusTextosEnteros) {
    auto m = VentanaPrincipalPrueba(dialogos());
    // La cuenta corriente de la parte de mayor saldo (13,835,350.00) en el año.
    auto* cc = qobject_cast<FrmCtaCteFechas*>(Mostrar(*m, "FrmCtaCteFechas"));
    ASSERT_TRUE(cc);
    cc->TxtData(0)->setText(QStringLiteral("3"));
    cc->TxtData(0)->setProperty("Tag", Parte(3));
    cc->DTPData(0)->setDate(Desde());
    cc->DTPData(1)->setDate(Hoy());
    PantallaPrueba::Pulsar(cc->CmdData(0));
    cc->CompletarGrilla();
    Atender();
    ASSERT_EQ(cc->TxtData(5)->text(), "13,835,350.00");
    EXPECT_EQ(Cortados(cc), QStringList());
    // El padrón (la primera parte, con su móvil), los domicilios, el arqueo y la carga de IVA.
    for (const char* nombre : {"FrmClientes", "frmClientesDomicilios", "FrmArqueo2", "FrmIVAABM"}) {
        SCOPED_TRACE(nombre);
        QWidget* w = Mostrar(*m, nombre);
        ASSERT_TRUE(w);
        EXPECT_EQ(Cortados(w), QStringList());
    }
}

ERP_INSTANCIAR_MOTORES(TextosDemostracion);

} // namespace
