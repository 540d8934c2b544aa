// main de las pruebas: una QApplication fuera de pantalla para las ventanas y cada caso en su
// propio proceso (ProcesoPorCaso.h).
#include "ProcesoPorCaso.h"
#include "core/principal/AplicacionErp.h"
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    AplicacionErp app(argc, argv);
    if (const std::optional<int> codigo = ProcesoPorCaso::Correr()) return *codigo;
    return ProcesoPorCaso::CodigoDeSalida(RUN_ALL_TESTS());
}
