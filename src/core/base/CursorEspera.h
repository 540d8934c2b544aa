#pragma once
// Reloj de arena mientras dura un alcance (una grabación, una carga larga). Sin ventanas (un
// trabajo desatendido, las pruebas sin pantalla) no hace nada.
#include <QCoreApplication>
#include <QGuiApplication>

class CursorEspera {
public:
    CursorEspera() : activo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (activo_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorEspera() {
        if (activo_) QGuiApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool activo_;
};
