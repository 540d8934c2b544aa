#pragma once
// El proceso hijo de las pruebas (tests/support/hijo): otro programa que trabaja sobre las mismas
// bases a la vez. ERP_HIJO lo define cada ejecutable de pruebas.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<QProcess> LanzarHijo(const QStringList& argumentos) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(QStringLiteral(ERP_HIJO));
    p->setArguments(argumentos);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start();
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
}
