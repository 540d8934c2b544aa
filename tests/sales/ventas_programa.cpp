// El programa entregado: las palabras de las ventas del módulo anterior desde la caja de comandos de
// las utilidades, sobre la empresa de demostración.
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LasVentasDelModuloAnteriorSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // La provisión del 10/12 de la demostración no tiene asiento: la palabra la contabiliza (la
    // segunda vez no queda ninguna). El remito interno de la estación de servicio sale por la
    // impresora; otro día no tiene nada que imprimir.
    const QString conta = QStringLiteral("mnuHerramientas>Text1=GENERARCONTAVENTAS>?entrada=10/12/2026>Command1");
    const QString remito = QStringLiteral("mnuHerramientas>Text1=IMPRIMIRREMITOINTERNO>?entrada=RS>?entrada=X>?entrada=77>?entrada=1>?entrada=%1>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {conta, conta, remito.arg("03/12/2026"), remito.arg("04/12/2026")});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GENERARCONTAVENTAS", "IMPRIMIRREMITOINTERNO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Comprobantes contabilizados del 10/12/2026: 1")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Comprobantes contabilizados del 10/12/2026: 0")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No se encuentran datos. Verifique datos ingresados").size(), 1) << todo;
}

TEST(ProgramaEntregado, RendicionChatarraYLacteosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // La rendición de la sucursal (las provisiones de combustible de la sección 51); la importación
    // de un día sin archivos lo dice; el archivo de chatarra del 04/12; la provisión de lácteos se
    // asienta una sola vez.
    const QString carga = QStringLiteral("mnuHerramientas>Text1=CARGA_CONTABILIDAD>?mensaje=1>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {QStringLiteral("mnuHerramientas>Text1=EXPORTARRENDICION>?mensaje=1>Command1"),
                                                QStringLiteral("mnuHerramientas>Text1=IMPORTARRENDICION>?entrada=15/12/2026>Command1"),
                                                QStringLiteral("mnuHerramientas>Text1=EXPORTARCHATARRA>?entrada=04/12/2026>?entrada=04/12/2026>Command1"),
                                                carga, carga});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"EXPORTARRENDICION", "IMPORTARRENDICION", "EXPORTARCHATARRA", "CARGA_CONTABILIDAD"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje Rendición exportada en ").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No se encuentra el archivo").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje Archivo generado: ").size(), 1) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Provisiones internas asentadas: 1")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Provisiones internas asentadas: 0")) << todo;
}

TEST(ProgramaEntregado, LosListadosDeVentasSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // El resumen del 03/12 con las provisiones internas muestra la del paso de la demostración; las
    // ventas de cereales de diciembre no tienen comprobantes.
    const QString resumen = QStringLiteral("mnuHerramientas>Text1=GETRESUMENVENTAS>?entrada=03/12/2026>?mensaje=7>Command1>tool_Zoom+");
    const QString cereal = QStringLiteral("mnuHerramientas>Text1=GETVENTASCEREALRETORNOS>?entrada=01/12/2026>?entrada=31/12/2026>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {resumen, cereal});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + resumen + " FrmVistaPrevia")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 1) << todo;
    for (const char* p : {"GETRESUMENVENTAS", "GETRESUMENCOMPRAVENTAS", "GETVENTASCEREAL", "GETVENTASCEREALRETORNOS"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace
