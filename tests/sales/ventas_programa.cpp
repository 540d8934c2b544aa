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

} // namespace
