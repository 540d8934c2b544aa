// main de las pruebas: una QApplication fuera de pantalla para las ventanas.
#include "core/principal/AplicacionErp.h"
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    AplicacionErp app(argc, argv);
    return RUN_ALL_TESTS();
}
