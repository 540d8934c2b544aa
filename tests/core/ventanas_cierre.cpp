// Cada ventana registrada, abierta en la ventana principal como la abre el usuario: toma su tamaño
// de diseño dentro del área (ni una barra de título sola ni debajo de la barra de estado) y su
// propio botón de salida ("Salir", "Cerrar" o "Cancelar"; sin botón, la X del marco) la cierra
// entera, sin dejar un marco vacío en el área.
#include "PrincipalPrueba.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>

namespace {

class CierreVentanas : public PruebaConSistema {
protected:
    /// Atiende los eventos pendientes, también los borrados diferidos de las ventanas cerradas.
    static void Atender() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
    /// El botón visible de la ventana con ese título (sin el "&").
    static QPushButton* Boton(QWidget* w, const char* titulo) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String(titulo), Qt::CaseInsensitive) == 0)
                return b;
        return nullptr;
    }
    static QPushButton* BotonDeSalida(QWidget* w) {
        for (const char* t : {"Salir", "Cerrar", "Cancelar"})
            if (QPushButton* b = Boton(w, t)) return b;
        return nullptr;
    }
    static QList<QMdiSubWindow*> Visibles(MDIMenu& m) {
        QList<QMdiSubWindow*> l;
        for (QMdiSubWindow* s : m.Area()->subWindowList())
            if (s->isVisible()) l << s;
        return l;
    }
    /// Cierra la ventana activa con su botón de salida; una que se está cargando pide antes
    /// cancelar lo que se cargaba ("Debe Grabar o Cancelar ..."): se cancela y se sale.
    void CerrarConSuBoton(MDIMenu& m) {
        QMdiSubWindow* sub = m.Area()->activeSubWindow();
        ASSERT_TRUE(sub && sub->widget());
        QWidget* w = sub->widget();
        QPushButton* salir = BotonDeSalida(w);
        if (!salir) {
            sub->close();
            Atender();
            return;
        }
        dialogos().Limpiar();
        salir->click();
        Atender();
        if (dialogos().Textos().contains(basError::Mensajes(5)) && Visibles(m).contains(sub)) {
            if (QPushButton* cancelar = Boton(w, "Cancelar")) {
                dialogos().ResponderMensaje(Dialogos::RespSi);
                cancelar->click();
                Atender();
            }
            if ((salir = BotonDeSalida(w))) salir->click();
            Atender();
        }
        // Una ventana que pregunta antes de salir ("Está seguro que desea salir", Sí o No): Sí.
        if (Visibles(m).contains(sub) && !dialogos().Mostrados().empty() &&
            dialogos().Mostrados().back().codigo % 16 == Dialogos::SiNo) {
            dialogos().ResponderMensaje(Dialogos::RespSi);
            salir->click();
            Atender();
        }
    }
};

TEST_P(CierreVentanas, CadaVentanaAbreConSuTamanoYSuBotonLaCierraEntera) {
    auto m = VentanaPrincipalPrueba(dialogos());
    const QRect area = m->Area()->viewport()->rect();
    QStringList abiertas;
    for (const QString& nombre : Registro::Ventanas().Nombres()) {
        if (nombre == QLatin1String("MDIMenu")) continue;
        SCOPED_TRACE(nombre.toStdString());
        dialogos().Limpiar();
        m->MostrarVentana(nombre);
        Atender();
        // Las ventanas sueltas (el diseñador) no entran al área; la de tablas sin tabla se cierra sola.
        if (Visibles(*m).isEmpty()) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != m.get() && t->isVisible() && t->property("VentanaSuelta").toBool()) t->close();
            Atender();
            continue;
        }
        abiertas << nombre;
        QMdiSubWindow* sub = m->Area()->activeSubWindow();
        ASSERT_TRUE(sub && sub->widget());
        EXPECT_TRUE(area.contains(sub->geometry())) << "fuera del área de trabajo";
        EXPECT_GT(sub->widget()->height(), 60) << "la ventana abre como una barra de título";
        CerrarConSuBoton(*m);
        EXPECT_TRUE(Visibles(*m).isEmpty()) << "queda un marco en el área";
        for (QMdiSubWindow* s : m->Area()->subWindowList()) delete s;
        Atender();
    }
    // Las ventanas de los módulos están registradas (la prueba no recorre una lista vacía).
    EXPECT_TRUE(abiertas.contains("FrmCategorias") && abiertas.contains("FrmIVAABM") && abiertas.contains("FrmIntereses1"));

    // "Cambiar Clave" no es una ventana registrada: la abre su ítem; "Cancelar" la cierra entera.
    m->Accion("mnuSegCambiarClave")->trigger();
    Atender();
    ASSERT_EQ(Visibles(*m).size(), 1);
    CerrarConSuBoton(*m);
    EXPECT_TRUE(Visibles(*m).isEmpty());
}

TEST_P(CierreVentanas, CambiarClaveAbreEnteraConSusCuadrosYSusBotones) {
    auto m = VentanaPrincipalPrueba(dialogos());
    m->Accion("mnuSegCambiarClave")->trigger();
    Atender();
    QMdiSubWindow* sub = m->Area()->activeSubWindow();
    ASSERT_TRUE(sub && sub->widget());
    QWidget* w = sub->widget();
    // El marco da a la ventana al menos su ancho mínimo: cada cuadro y cada botón se ve entero
    // dentro del marco ("Cancelar" también).
    EXPECT_GE(w->width(), w->minimumWidth());
    const QRect visible = sub->contentsRect();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QPushButton*>(c))) continue;
        const QRect r(c->mapTo(sub, QPoint(0, 0)), c->size());
        EXPECT_TRUE(visible.contains(r)) << c->objectName().toStdString() << " fuera del marco";
    }
}

TEST_P(CierreVentanas, UnaVentanaSinDisposicionAbreConSuTamanoCentradaEnElArea) {
    auto m = VentanaPrincipalPrueba(dialogos());
    // "Cálculo de Intereses" se da su tamaño de diseño (11850 x 7515 twips) antes de entrar al área.
    m->Accion("mnuIntereses")->trigger();
    Atender();
    QMdiSubWindow* sub = m->Area()->activeSubWindow();
    ASSERT_TRUE(sub && sub->widget());
    EXPECT_EQ(sub->widget()->size(), QSize(790, 501));
    const QRect area = m->Area()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry()));
    EXPECT_NEAR(sub->geometry().center().x(), area.center().x(), 2) << "centrada, no en una esquina";
    // Minimizada o plegada, la ventana oculta su contenido pero el marco sigue a la vista.
    sub->showMinimized();
    Atender();
    EXPECT_TRUE(sub->isVisible());
    sub->showShaded();
    Atender();
    EXPECT_TRUE(sub->isVisible());
}

TEST_P(CierreVentanas, LosTextosDeLasVentanasSeVenEnteros) {
    auto m = VentanaPrincipalPrueba(dialogos());
    // Etiquetas y botones ubicados en twips, con la letra del equipo: ninguno queda recortado.
    for (const char* nombre : {"FrmChequesUp", "FrmCtaCteFechas", "FrmCtaCteCapital", "FrmResumenCheques", "FrmCheques"}) {
        SCOPED_TRACE(nombre);
        QWidget* w = m->MostrarVentana(QString::fromLatin1(nombre));
        ASSERT_NE(w, nullptr);
        Atender();
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->wordWrap() || l->text().trimmed().isEmpty() || l->parentWidget()->layout()) continue;
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        }
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(w) || b->text().trimmed().isEmpty() || b->parentWidget()->layout()) continue;
            EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))), b->width())
                << b->text().toStdString();
        }
        for (QMdiSubWindow* s : m->Area()->subWindowList()) delete s;
        Atender();
    }
}

ERP_INSTANCIAR_MOTORES(CierreVentanas);

} // namespace
