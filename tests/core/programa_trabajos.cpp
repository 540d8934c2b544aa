// El programa entregado corrido como lo corre cron: sin pantalla y con el entorno vacío salvo PATH,
// HOME y la configuración. Un trabajo corre y termina solo; otra palabra no abre el programa a
// escondidas.
#include "ProgramaPrueba.h"
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

struct Corrida {
    bool termino = false;
    int codigo = -1;   // -1: terminó por una señal
    QString salida, errores;
    qint64 ms = 0;
};

/// Corre el programa con el entorno de cron: sin DISPLAY, WAYLAND_DISPLAY ni QT_QPA_PLATFORM.
Corrida CorrerComoCron(const QString& carpeta, const QProcessEnvironment& programa, const QString& palabra) {
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", carpeta + "/home");
    for (const char* v : {"ERP_CONFIG", "ERP_CONFIG_SISTEMA", "ERP_DATOS"}) env.insert(v, programa.value(v));
    QDir().mkpath(carpeta + "/home");
    QProcess erp;
    erp.setProcessEnvironment(env);
    QElapsedTimer reloj;
    reloj.start();
    erp.start(QStringLiteral(ERP_PROGRAMA), {palabra});
    Corrida r;
    r.termino = erp.waitForFinished(60000);
    if (!r.termino) {
        erp.kill();
        erp.waitForFinished(10000);
    }
    r.ms = reloj.elapsed();
    r.codigo = erp.exitStatus() == QProcess::NormalExit ? erp.exitCode() : -1;
    r.salida = QString::fromLocal8Bit(erp.readAllStandardOutput());
    r.errores = QString::fromLocal8Bit(erp.readAllStandardError());
    return r;
}

QString Registro(const QString& datos) {
    QString t;
    for (const QString& f : QDir(datos + "/logs").entryList({"*.log"}, QDir::Files)) {
        QFile a(datos + "/logs/" + f);
        if (a.open(QIODevice::ReadOnly)) t += QString::fromUtf8(a.readAll());
    }
    return t;
}

QStringList Bases(const QString& datos) { return QDir(datos).entryList({"*.db"}, QDir::Files); }

TEST(ProgramaComoCron, UnaPalabraQueNoEsUnTrabajoNoAbreElProgramaSinPantalla) {
    QTemporaryDir dir;
    const QProcessEnvironment env = EntornoPrograma(dir.path());
    for (const char* palabra : {"resumen_email", "XYZ", "Factu"}) {
        SCOPED_TRACE(palabra);
        const Corrida r = CorrerComoCron(dir.path(), env, palabra);
        ASSERT_TRUE(r.termino);
        EXPECT_GT(r.codigo, 0);
        EXPECT_TRUE(r.errores.contains(QString("\"%1\" no es un trabajo; los trabajos son: ").arg(palabra)) &&
                    r.errores.contains("RESUMEN_EMAIL_1"))
            << r.errores.toStdString();
        // No ingresó nadie: ni la demostración se creó.
        EXPECT_EQ(Bases(dir.path() + "/datos"), QStringList());
    }
}

TEST(ProgramaComoCron, LosTrabajosTerminanSolosYDejanArrancarElPrograma) {
    QTemporaryDir dir;
    const QString datos = dir.path() + "/datos";
    // El primer inicio (con pantalla) crea la demostración; un trabajo no crea bases.
    const Sonda primera = CorrerPrograma(dir.path(), {});
    ASSERT_EQ(primera.codigo, 0) << primera.salida.toStdString();
    const QStringList bases = Bases(datos);
    const QProcessEnvironment env = EntornoPrograma(dir.path());

    // La línea de cron del README, con la palabra de prueba y sin su destinatario configurado.
    const Corrida prueba = CorrerComoCron(dir.path(), env, "RESUMEN_EMAIL_1");
    ASSERT_TRUE(prueba.termino);
    EXPECT_GT(prueba.codigo, 0) << prueba.errores.toStdString();
    EXPECT_LT(prueba.ms, 30000);
    EXPECT_TRUE(prueba.errores.contains("No está configurado el destinatario de prueba")) << prueba.errores.toStdString();
    EXPECT_TRUE(Registro(datos).contains("No está configurado el destinatario de prueba")) << Registro(datos).toStdString();
    EXPECT_FALSE(prueba.errores.contains("XDG_RUNTIME_DIR") || prueba.errores.contains("QStandardPaths")) << prueba.errores.toStdString();

    // La salida de errores de un trabajo tiene solo sus mensajes: la del que termina bien, nada (ni el
    // aviso de Qt por la falta de XDG_RUNTIME_DIR, que cron no da). "Proceso Realizado" es un aviso: va
    // a la salida estándar y no al registro de errores.
    const QString registroAntes = Registro(datos);
    const Corrida copia = CorrerComoCron(dir.path(), env, "BACKUPX");
    ASSERT_TRUE(copia.termino);
    EXPECT_EQ(copia.codigo, 0) << copia.errores.toStdString();
    EXPECT_TRUE(copia.salida.contains("Proceso Realizado")) << copia.salida.toStdString();
    EXPECT_EQ(copia.errores, QString());
    EXPECT_EQ(Registro(datos), registroAntes);
    EXPECT_EQ(QDir(datos + "/unidades/X/BackUp").entryList({"Back_*.BAK"}, QDir::Files).size(), 2);

    // Las bases del trabajo de declaraciones y la "Central" del resumen no están en la demostración.
    for (const char* palabra : {"TRIBEXAP", "RESUMEN_EMAIL"}) {
        SCOPED_TRACE(palabra);
        const Corrida r = CorrerComoCron(dir.path(), env, palabra);
        ASSERT_TRUE(r.termino);
        EXPECT_GT(r.codigo, 0);
        EXPECT_TRUE(r.errores.contains("No existe la base de datos")) << r.errores.toStdString();
        EXPECT_FALSE(r.errores.contains("XDG_RUNTIME_DIR") || r.errores.contains("QStandardPaths")) << r.errores.toStdString();
    }
    EXPECT_EQ(Bases(datos), bases);

    // Ningún trabajo dejó tomada la copia única.
    const Sonda despues = CorrerPrograma(dir.path(), {});
    EXPECT_EQ(despues.codigo, 0) << despues.salida.toStdString();
}

} // namespace
