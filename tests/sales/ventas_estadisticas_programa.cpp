// El programa entregado: las estadísticas y los ranquin de ventas desde la caja de comandos de las
// utilidades, sobre las ventas de noviembre de la empresa de demostración.
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LasEstadisticasDeVentasSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // La estadística de noviembre de todos los vendedores, el ranquin de clientes por importe y el
    // resumen por zona de todas las líneas se ven en la vista previa; el ranquin de productos de
    // enero no tiene ventas.
    const QString estadistica = QStringLiteral(
        "mnuHerramientas>Text1=ESTADISTICAVENTAS>?entrada=01/11/2026>?entrada=30/11/2026>?entrada=99>?entrada=0>?entrada=0>?entrada=0>"
        "?entrada=TODOS LOS VENDEDORES>Command1>tool_Zoom+");
    const QString ranquin = QStringLiteral(
        "mnuHerramientas>Text1=RANQUINGVENTAS>?entrada=01/11/2026>?entrada=30/11/2026>?entrada=99>?entrada=0>?entrada=0>?entrada=0>"
        "?entrada=0>?entrada=TODOS>?entrada=2>Command1>tool_Zoom+");
    const QString productos = QStringLiteral(
        "mnuHerramientas>Text1=RANQUINGVENTASPRODUCTO>?entrada=01/01/2026>?entrada=31/01/2026>?entrada=99>?entrada=0>?entrada=0>"
        "?entrada=0>?entrada=0>?entrada=TODOS>?entrada=1>Command1");
    const QString zonas =
        QStringLiteral("mnuHerramientas>Text1=RESUMENESTADISTICAZONAS>?entrada=01/11/2026>?entrada=30/11/2026>?entrada=0>Command1>tool_Zoom+");
    const Sonda s = CorrerPrograma(dir.path(), {estadistica, ranquin, productos, zonas});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + estadistica + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + ranquin + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + zonas + " FrmVistaPrevia")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 1) << todo;
    for (const char* p : {"ESTADISTICAVENTAS", "RANQUINGVENTAS", "RANQUINGVENTASPRODUCTO", "RESUMENESTADISTICAZONAS"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace
