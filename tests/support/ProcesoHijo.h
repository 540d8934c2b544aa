#pragma once
// El proceso hijo de las pruebas (tests/support/hijo): otro programa que trabaja sobre las mismas
// bases a la vez. ERP_HIJO lo define cada ejecutable de pruebas.
#include "core/base/Entorno.h"
#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<QProcess> LanzarHijo(const QStringList& argumentos) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(QStringLiteral(ERP_HIJO));
    p->setArguments(argumentos);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    // Sus archivos temporales van a la carpeta de la prueba, que se borra al terminar: un hijo
    // matado no deja nada en la carpeta temporal del sistema.
    if (QFileInfo(Entorno::CarpetaDatos()).isDir()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), Entorno::CarpetaDatos());
        p->setProcessEnvironment(env);
    }
    p->start();
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
}

/// La prueba de corte: espera a que el hijo ya esté trabajando (su primer "ok "; el arranque puede
/// tardar con la máquina cargada), lo deja seguir `esperaMs` y lo mata. Devuelve todo lo que escribió.
inline QByteArray CortarHijo(QProcess& p, unsigned long esperaMs, int arranqueMs = 60000) {
    QByteArray salida;
    while (!salida.contains("ok ") && p.waitForReadyRead(arranqueMs)) salida += p.readAllStandardOutput();
    QThread::msleep(esperaMs);
    p.kill();
    p.waitForFinished(10000);
    return salida + p.readAllStandardOutput();
}
