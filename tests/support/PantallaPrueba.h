#pragma once
// Ayudas de las pruebas de pantallas: activar una ventana, tipear y pulsar como el usuario, mirar
// los mensajes mostrados y contestar una ventana modal (la búsqueda) cuando se abre.
#include "core/ayudas/Ayudas_Gral.h"
#include "core/base/Registro.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

namespace PantallaPrueba {

inline void Activar(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    (void)QTest::qWaitForWindowActive(w, 2000);
}

/// Escribe en un cuadro como el usuario: lo enfoca y tipea.
inline void Tipear(QLineEdit* t, const QString& texto) {
    t->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(t, texto);
}

/// Abre el editor de la celda (fila, col) como el usuario (F2) y lo da; nulo si la celda no se edita.
inline QLineEdit* AbrirCelda(Grilla& g, int fila, int col) {
    g.setFocus();
    g.Select(fila, col);
    QTest::keyClick(&g, Qt::Key_F2);
    if (!g.Editando()) return nullptr;
    return qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex()));
}

/// Escribe en una celda como el usuario: F2, Ctrl+A, las teclas una por una y Enter (la grilla toma la
/// celda); los mensajes que la toma deja para después ya se mostraron al volver. false si no se edita.
inline bool TipearEnCelda(Grilla& g, int fila, int col, const QString& teclas) {
    QLineEdit* editor = AbrirCelda(g, fila, col);
    if (!editor) return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, teclas);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
}

inline void Pulsar(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

/// ¿Se mostró un mensaje con ese texto (o con el mensaje numerado del programa)?
inline bool Mostro(Dialogos::Guionado& d, const QString& texto) {
    for (const auto& m : d.Mostrados())
        if (m.texto.contains(texto)) return true;
    return false;
}
inline bool Mostro(Dialogos::Guionado& d, int mensaje) { return Mostro(d, basError::Mensajes(mensaje)); }

/// Cuando se abra una ventana modal del tipo dado, la activa y le aplica `f` (una vez).
template <typename Ventana>
void AlAbrir(std::function<void(Ventana&)> f) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (auto* v = qobject_cast<Ventana*>(QApplication::activeModalWidget()); v && v->isVisible()) {
            t->stop();
            t->deleteLater();
            QApplication::setActiveWindow(v);
            f(*v);
        }
    });
    t->start();
}

/// Cuando se abra la búsqueda: `antes` la mira (filas ofrecidas, título) y se elige la fila
/// dada; una fila 0 o negativa la cancela.
inline void ElegirEnBusqueda(int fila, std::function<void(Ayudas_Gral&)> antes = {}) {
    AlAbrir<Ayudas_Gral>([fila, antes](Ayudas_Gral& v) {
        if (antes) antes(v);
        if (fila <= 0) {
            v.botonCancelar()->click();
            return;
        }
        v.grilla()->SetRow(fila);
        v.botonAceptar()->click();
    });
}

/// Lo que mostró una ventana de búsqueda: título, títulos de las columnas (vacío en las ocultas),
/// las filas en el orden en que se ofrecieron (todas las celdas, las ocultas también) y si era
/// una ventana propia (no la compartida).
struct BusquedaVista {
    bool abrio = false;
    bool propia = false;
    QString titulo;
    QStringList titulos;
    QList<QStringList> filas;
    int filaInicial = -1;   // la fila marcada al abrir (por el texto inicial)
    /// La columna `c` de cada fila.
    QStringList Columna(int c) const {
        QStringList l;
        for (const auto& f : filas) l << f.value(c);
        return l;
    }
};

/// Corre `buscar` y contesta la ventana de búsqueda si se abre: anota lo que ofrece y elige la
/// fila dada (0 = cancela; -1 = acepta la fila marcada al abrir). Si la búsqueda no abre ninguna
/// ventana (sin filas, o una falla antes) no queda nada pendiente para la próxima.
inline BusquedaVista ContestarBusqueda(int fila, const std::function<void()>& buscar) {
    BusquedaVista vista;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* v = qobject_cast<Ayudas_Gral*>(QApplication::activeModalWidget());
        if (!v || !v->isVisible()) return;
        t.stop();
        QApplication::setActiveWindow(v);
        vista.abrio = true;
        vista.propia = v != &Ayudas_Gral::Compartida();
        vista.titulo = v->windowTitle();
        const Grilla& g = *v->grilla();
        for (int c = 0; c < g.Cols(); ++c) vista.titulos << g.TextMatrix(0, c);
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList celdas;
            for (int c = 0; c < g.Cols(); ++c) celdas << g.TextMatrix(r, c);
            vista.filas << celdas;
        }
        vista.filaInicial = g.Row();
        if (fila == 0) {
            v->botonCancelar()->click();
            return;
        }
        if (fila > 0) v->grilla()->SetRow(fila);
        v->botonAceptar()->click();
    });
    t.start();
    buscar();
    t.stop();
    return vista;
}

/// Una entrada de un registro por nombre (ventanas, rutinas, derechos) mientras vive, o su falta: al terminar
/// queda la que había antes (o ninguna). Así una ventana de prueba no reemplaza para siempre a la
/// del programa en las demás pruebas del mismo proceso.
template <typename F>
class EntradaTemporal {
public:
    EntradaTemporal(RegistroNombres<F>& registro, const QString& nombre, F f) : registro_(registro), nombre_(nombre) {
        if (const F* antes = registro.Buscar(nombre)) antes_ = *antes;
        registro.Registrar(nombre, std::move(f));
    }
    /// Sin función: la entrada falta mientras vive (un módulo que todavía no llegó).
    EntradaTemporal(RegistroNombres<F>& registro, const QString& nombre) : registro_(registro), nombre_(nombre) {
        if (const F* antes = registro.Buscar(nombre)) antes_ = *antes;
        registro.Quitar(nombre);
    }
    ~EntradaTemporal() {
        if (antes_) registro_.Registrar(nombre_, *antes_);
        else registro_.Quitar(nombre_);
    }
    EntradaTemporal(const EntradaTemporal&) = delete;
    EntradaTemporal& operator=(const EntradaTemporal&) = delete;
private:
    RegistroNombres<F>& registro_;
    QString nombre_;
    std::optional<F> antes_;
};

} // namespace PantallaPrueba
