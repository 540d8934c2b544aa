// El programa que arranca el usuario sobre la empresa de demostración, con la instalación apuntando
// al fisco de prueba: la palabra "AUTORIZAR" de las utilidades autoriza la factura A que la
// demostración dejó en el 9999 y la renumera; pedida otra vez, ya no está en el 9999.
#include "EntornoPrueba.h"
#include "ServidorAfipPrueba.h"
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

/// Corre el programa entregado con la sonda sobre la demostración de `carpeta` y devuelve las
/// líneas que escribió.
QStringList SondaAutorizacion(const QString& carpeta, const QString& abrir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ERP_CONFIG", carpeta + "/config/ERP.ini");
    env.insert("ERP_DATOS", carpeta + "/datos");
    env.insert("ERP_CONFIG_SISTEMA", carpeta + "/sistema.ini");
    env.insert("ERP_CLAVES_RAPIDAS", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ERP_SONDA", carpeta + "/sonda.txt");
    env.insert("ERP_SONDA_ABRIR", abrir);
    QProcess preparar;
    preparar.setProcessEnvironment(env);
    preparar.start("bash", {QStringLiteral(ERP_FUENTES) + "/scripts/preparar-demostracion.sh"});
    EXPECT_TRUE(preparar.waitForFinished(30000));
    QProcess erp;
    erp.setProcessEnvironment(env);
    erp.setProcessChannelMode(QProcess::MergedChannels);
    erp.start(QStringLiteral(ERP_PROGRAMA), {});
    if (!erp.waitForFinished(120000)) erp.kill();
    EXPECT_EQ(erp.exitCode(), 0) << erp.readAll().toStdString();
    QFile f(carpeta + "/sonda.txt");
    QStringList lineas;
    if (f.open(QIODevice::ReadOnly)) lineas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    f.close();
    f.remove();
    return lineas.filter(QRegularExpression(QStringLiteral("^(dialogo|abrir) ")));
}

TEST(AutorizacionProgramaEntregado, LaPalabraAutorizarAutorizaLaFacturaDeLaDemostracion) {
    QTemporaryDir dir;
    ServidorAfipPrueba afip(dir.path());
    ASSERT_TRUE(afip.Listo());
    afip.PuntosDeVenta({1});
    {
        QFile s(dir.path() + "/sistema.ini");
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("[Instalacion]\nMotor=SQLite\nAfipEntorno=HOMOLOGACION\nAfipUrlWsaaHomologacion=%1\nAfipUrlHomologacion=%2\n"
                               "ArchivoCAAfip=%3\nAfipCertificado=%4\nAfipClavePrivada=%5\n"
                               "ClaveSellado=MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=\n")
                    .arg(afip.UrlWsaa(), afip.UrlWsfe(), afip.Autoridad(), afip.Certificado(), afip.Clave())
                    .toUtf8());
    }
    const QString autorizar = QStringLiteral("mnuHerramientas>Text1=AUTORIZAR>?entrada=FC>?entrada=A>?entrada=1>Command1");
    QStringList l = SondaAutorizacion(dir.path(), autorizar);
    EXPECT_EQ(l, (QStringList{"abrir " + autorizar + " FrmUtilerias", "dialogo entrada Tipo del comprobante a autorizar (FC, ND, NC o LP)",
                              "dialogo entrada Letra del comprobante", "dialogo entrada Número del comprobante en el punto de venta 9999",
                              "dialogo mensaje La página está en funcionamiento",
                              "dialogo mensaje La impresión de este comprobante todavía no está disponible"}));
    ASSERT_EQ(afip.Otorgados().size(), 1u);
    EXPECT_EQ(afip.Otorgados()[0].punto, 1);
    EXPECT_EQ(afip.Otorgados()[0].tipo, 1);
    EXPECT_EQ(afip.Otorgados()[0].total, "3025000.00");
    EXPECT_EQ(afip.Otorgados()[0].documento, "30701234568");
    // Ya no está en el 9999: la segunda vez no hay nada que autorizar.
    l = SondaAutorizacion(dir.path(), autorizar);
    EXPECT_TRUE(l.contains("dialogo mensaje no se encuentran datos del comprobante FC-A-9999-1")) << l.join(" | ").toStdString();
    EXPECT_EQ(afip.Otorgados().size(), 1u);
}

} // namespace
