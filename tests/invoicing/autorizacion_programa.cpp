// El programa que arranca el usuario sobre la empresa de demostración, con la instalación apuntando
// al fisco de prueba: la palabra "AUTORIZAR" de las utilidades autoriza la factura A que la
// demostración dejó en el 9999, la renumera y muestra el comprobante autorizado (sin ningún aviso);
// pedida otra vez, ya no está en el 9999.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include "ServidorAfipPrueba.h"
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

/// Lo que la sonda vio abrir y preguntar.
QStringList AbiertoYPreguntado(const Sonda& s) {
    EXPECT_EQ(s.codigo, 0) << s.salida.toStdString();
    return s.lineas.filter(QRegularExpression(QStringLiteral("^(dialogo|abrir) ")));
}

TEST(AutorizacionProgramaEntregado, LaPalabraAutorizarAutorizaLaFacturaDeLaDemostracion) {
    QTemporaryDir dir;
    ServidorAfipPrueba afip(dir.path());
    ASSERT_TRUE(afip.Listo());
    afip.PuntosDeVenta({1});
    const QByteArray instalacion = QStringLiteral("AfipEntorno=HOMOLOGACION\nAfipUrlWsaaHomologacion=%1\nAfipUrlHomologacion=%2\n"
                                                  "ArchivoCAAfip=%3\nAfipCertificado=%4\nAfipClavePrivada=%5\n"
                                                  "ClaveSellado=MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=\n")
                                       .arg(afip.UrlWsaa(), afip.UrlWsfe(), afip.Autoridad(), afip.Certificado(), afip.Clave())
                                       .toUtf8();
    const QString autorizar = QStringLiteral("mnuHerramientas>Text1=AUTORIZAR>?entrada=FC>?entrada=A>?entrada=1>Command1");
    // La vista previa del comprobante autorizado es modal: un paso más en ella la deja anotada y la cierra.
    const QString autorizarYVer = autorizar + QStringLiteral(">tool_Unapágina");
    // El servidor de prueba compara la hora del pedido con la suya: el programa corre en el día de hoy.
    QStringList l = AbiertoYPreguntado(CorrerPrograma(dir.path(), {autorizarYVer}, instalacion, {}, false));
    EXPECT_EQ(l, (QStringList{"abrir " + autorizarYVer + " FrmVistaPrevia", "dialogo entrada Tipo del comprobante a autorizar (FC, ND, NC o LP)",
                              "dialogo entrada Letra del comprobante", "dialogo entrada Número del comprobante en el punto de venta 9999",
                              "dialogo mensaje La página está en funcionamiento"}));
    ASSERT_EQ(afip.Otorgados().size(), 1u);
    EXPECT_EQ(afip.Otorgados()[0].punto, 1);
    EXPECT_EQ(afip.Otorgados()[0].tipo, 1);
    EXPECT_EQ(afip.Otorgados()[0].total, "3025000.00");
    EXPECT_EQ(afip.Otorgados()[0].documento, "30701234568");
    // Ya no está en el 9999: la segunda vez no hay nada que autorizar.
    l = AbiertoYPreguntado(CorrerPrograma(dir.path(), {autorizar}, instalacion, {}, false));
    EXPECT_TRUE(l.contains("dialogo mensaje no se encuentran datos del comprobante FC-A-9999-1")) << l.join(" | ").toStdString();
    EXPECT_EQ(afip.Otorgados().size(), 1u);
}

} // namespace
