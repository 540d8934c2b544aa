// El programa entregado: las palabras de la demanda de los artículos desde la caja de comandos de las
// utilidades, sobre la empresa de demostración (su punto de venta 68).
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LaDemandaDeLosArticulosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Los pedidos de noviembre y diciembre contra lo facturado se ven (593); enero de 2026 no tiene
    // pedidos. La demanda promedio se graba; los envíos a la vinoteca, las ventas a futuro y la carga
    // del camión se ven.
    const QString periodo = QStringLiteral(">?entrada=%1>?entrada=%2");
    const QString demanda = QStringLiteral("mnuHerramientas>Text1=COMPARADEMANDA") + periodo.arg("01/11/2026", "31/12/2026") +
                            QStringLiteral(">?entrada=0>?entrada=0>?entrada=0>?entrada=0>Command1>tool_Zoom+");
    const QString sinDatos = QStringLiteral("mnuHerramientas>Text1=COMPARADEMANDA") + periodo.arg("01/01/2026", "31/01/2026") +
                             QStringLiteral(">?entrada=0>?entrada=0>?entrada=0>?entrada=0>Command1");
    const QString calcula = QStringLiteral("mnuHerramientas>Text1=CALCULADEMANDA>?mensaje=1>Command1");
    const QString vinoteca = QStringLiteral("mnuHerramientas>Text1=COMPARADEMANDAVINOTECA") + periodo.arg("01/11/2026", "31/12/2026") +
                             QStringLiteral(">Command1>tool_Zoom+");
    const QString futuro = QStringLiteral("mnuHerramientas>Text1=CONSULTAVENTASFUTURO") + periodo.arg("31/12/2026", "01/02/2027") +
                           QStringLiteral(">?entrada=0>?entrada=0>?entrada=0>?entrada=0>Command1>tool_Zoom+");
    const QString camion = QStringLiteral("mnuHerramientas>Text1=GETRESUMENCAMION") + periodo.arg("14/12/2026", "14/12/2026") +
                           QStringLiteral(">?entrada=0>?entrada=0>?entrada=REPARTO DEL LUNES>?entrada=>Command1>tool_Zoom+");
    const Sonda s = CorrerPrograma(dir.path(), {demanda, sinDatos, calcula, vinoteca, futuro, camion});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const QString& p : {demanda, vinoteca, futuro, camion}) EXPECT_TRUE(s.Tiene("abrir " + p + " FrmVistaPrevia")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No existen datos").size(), 1) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Proceso Realizado")) << todo;
    for (const char* p : {"COMPARADEMANDA", "COMPARADEMANDAVINOTECA", "CALCULADEMANDA", "CONSULTAVENTASFUTURO", "GETRESUMENCAMION"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace
