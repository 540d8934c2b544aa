#pragma once
// El programa que arranca el usuario (el mismo ejecutable de scripts/run.sh) corrido desde una
// prueba sobre una empresa de demostración nueva, con la sonda del programa entregado: abre lo
// pedido, contesta los diálogos y escribe lo que vio.
//
//   const Sonda s = CorrerPrograma(dir.path(), {"mnuCategorias", "mnuHerramientas>Text1=AUTORIZAR>Command1"});
//   EXPECT_TRUE(s.Tiene("abrir mnuCategorias FrmCategorias"));
#include "EntornoPrueba.h"
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

/// El día en que corre el programa de las pruebas (ERP_SONDA_HOY): el último día trabajado de la
/// demostración. Lo que el programa compara con las fechas de la demostración (vencimientos, saldos
/// a una fecha) da lo mismo cualquier día que corra la prueba.
inline QDate DiaPrograma() { return QDate(2026, 12, 14); }

struct Sonda {
    QStringList lineas;
    int codigo = -1;
    QString salida;
    bool Tiene(const QString& l) const { return lineas.contains(l); }
};

/// La pantalla del programa fuera de pantalla: la de un monitor de escritorio (1920 x 1080, 96 puntos
/// por pulgada), no la chica que el modo fuera de pantalla tiene de omisión (800 x 800). Maximizada, una
/// ventana toma el lugar que le da un monitor de verdad: lo que se ve maximizado (las columnas que no
/// crecen con la ventana) se mide como lo ve el usuario. Escribe la descripción en `carpeta` y
/// devuelve su ruta.
inline QString PantallaPrograma(const QString& carpeta) {
    const QString ruta = carpeta + "/pantalla.json";
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens": [{"name": "Monitor", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return ruta;
}

/// El entorno del programa sobre una empresa de demostración nueva en `carpeta`, como la prepara
/// scripts/run.sh (el script de los usuarios escribe la configuración; el programa crea las bases al
/// abrirlas), fuera de pantalla (con la pantalla de PantallaPrograma) y con la sonda escribiendo en
/// `carpeta`/sonda.txt.
/// `diaFijo` en false deja el reloj del equipo: lo que habla con un servidor que compara la hora con la
/// suya (la autorización electrónica) corre en el día de hoy.
inline QProcessEnvironment EntornoPrograma(const QString& carpeta, const QByteArray& instalacion = QByteArray(), bool diaFijo = true) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ERP_CONFIG", carpeta + "/config/ERP.ini");
    env.insert("ERP_DATOS", carpeta + "/datos");
    env.insert("ERP_CONFIG_SISTEMA", carpeta + "/sistema.ini");
    env.insert("ERP_CLAVES_RAPIDAS", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + PantallaPrograma(carpeta));
    env.insert("ERP_SONDA", carpeta + "/sonda.txt");
    if (diaFijo) env.insert("ERP_SONDA_HOY", DiaPrograma().toString("dd/MM/yyyy"));
    else env.remove("ERP_SONDA_HOY");
    {
        QFile s(carpeta + "/sistema.ini");
        EXPECT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("[Instalacion]\nMotor=SQLite\n" + instalacion);
    }
    QProcess preparar;
    preparar.setProcessEnvironment(env);
    preparar.start("bash", {QStringLiteral(ERP_FUENTES) + "/scripts/preparar-demostracion.sh"});
    EXPECT_TRUE(preparar.waitForFinished(30000));
    EXPECT_EQ(preparar.exitCode(), 0) << preparar.readAllStandardError().toStdString();
    return env;
}

/// Prepara la configuración de demostración con el script de los usuarios y corre el programa
/// con la sonda, que abre lo pedido y termina.
inline Sonda CorrerPrograma(const QString& carpeta, const QStringList& abrir, const QByteArray& instalacion = QByteArray(),
                            const QStringList& argumentos = {}, bool diaFijo = true) {
    QProcessEnvironment env = EntornoPrograma(carpeta, instalacion, diaFijo);
    env.insert("ERP_SONDA_ABRIR", abrir.join(','));
    QProcess erp;
    erp.setProcessEnvironment(env);
    erp.setProcessChannelMode(QProcess::MergedChannels);
    erp.start(QStringLiteral(ERP_PROGRAMA), argumentos);
    Sonda r;
    if (!erp.waitForFinished(120000)) erp.kill();
    r.codigo = erp.exitStatus() == QProcess::NormalExit ? erp.exitCode() : -1;
    r.salida = QString::fromUtf8(erp.readAll());
    QFile f(carpeta + "/sonda.txt");
    if (f.open(QIODevice::ReadOnly)) r.lineas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return r;
}
