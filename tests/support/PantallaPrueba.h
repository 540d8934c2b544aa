#pragma once
// Ayudas de las pruebas de pantallas: activar una ventana, tipear y pulsar como el usuario, mirar
// los mensajes mostrados y contestar una ventana modal (la búsqueda) cuando se abre.
#include "core/ayudas/Ayudas_Gral.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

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

} // namespace PantallaPrueba
