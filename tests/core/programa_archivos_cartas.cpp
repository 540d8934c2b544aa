// El programa entregado: los archivos de las cartas de porte de octubre de la demostración desde la
// caja de comandos de las utilidades (la grilla de soporte se cierra con su "Salir").
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include "CerealesPrueba.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(ProgramaEntregado, LosArchivosDeLasCartasDePorteSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // La demostración trae la tabla vacía de la planta al lado del programa, la carpeta de entradas
    // de la instalación y la tabla de salidas del libro FoxPro: nada se prepara a mano.

    const QString octubre = QStringLiteral(">?entrada=01/10/2026>?entrada=31/10/2026");
    const QString salir = QStringLiteral(">Command1>Cmddata_0");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETCIERREEMITIDAS" + octubre + ">?archivo=" + dir.path() + "/emitidas.txt" + salir,
        "mnuHerramientas>Text1=GETCIERRERECIBIDASAFIP" + octubre + ">?archivo=" + dir.path() + "/recibidas.txt" + salir,
        "mnuHerramientas>Text1=GETANULADOS" + octubre + ">?archivo=" + dir.path() + "/anulados.txt" + salir,
        "mnuHerramientas>Text1=GETRESUMENGREMIOPROPIOS" + octubre + salir,
        "mnuHerramientas>Text1=GETVENCIDOS>?entrada=5>?entrada=1>?entrada=10>?entrada=11>?entrada=1>?archivo=" + dir.path() +
            "/vencidos.txt>Command1",
        "mnuHerramientas>Text1=EXPORTARCP" + octubre + ">Command1",
        "mnuHerramientas>Text1=EXPORTARENTRADAS>?mensaje=1>?mensaje=6>Command1",
        "mnuHerramientas>Text1=EXPORTARSALIDASDBF" + octubre + ">?mensaje=1>Command1",
        "mnuHerramientas>Text1=GETLIBROMOVIMIENTOSDBF" + octubre + ">?entrada=1>?entrada=0>?mensaje=7>?entrada=0>?mensaje=7>?entrada=0>"
        "?entrada=>Command1>tool_Salir"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETCIERREEMITIDAS", "GETCIERRERECIBIDAS", "GETCIERREEMITIDASAFIP", "GETCIERRERECIBIDASAFIP",
                          "GETCIERREEMITIDASAFIPMOVGRA3", "GETCIERRERECIBIDASAFIPMOVGRA3", "GETANULADOS", "GETVENCIDOS", "GETRESUMENGREMIO",
                          "GETRESUMENGREMIOPROPIOS", "EXPORTARCP", "IMPORTARCP", "EXPORTARENTRADAS"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.Tiene("abrir " + pedidos[i] + " frmGrilla")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Datos bien?")) << todo;
    EXPECT_TRUE(s.lineas.filter(QStringLiteral("No se encuentra")).isEmpty()) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Proceso Realizado")) << todo;

    const auto leer = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    };
    EXPECT_TRUE(leer(dir.path() + "/emitidas.txt").contains("\r\n5;000100035001;214050;1;30712345671;")) << todo;
    EXPECT_TRUE(leer(dir.path() + "/recibidas.txt").contains("1000100035002214050")) << todo;
    EXPECT_EQ(leer(dir.path() + "/anulados.txt"), QByteArray("050001000350031\r\n"));
    EXPECT_EQ(leer(dir.path() + "/vencidos.txt"), QByteArray("050001000000101\r\n050001000000111\r\n"));
    EXPECT_TRUE(leer(dir.path() + "/datos/unidades/C/PlanillaKm.txt").startsWith("20271112220|2026|10|22/10/2026|"));
    EXPECT_TRUE(leer(dir.path() + "/datos/CP.txt").contains("\t1\t35002\t")) << todo;
    const TablaDbf romaneo = TablaDbf::Abrir(dir.path() + "/datos/unidades/C/Entradas/romaneo.dbf");
    const qint64 r = romaneo.Buscar("nrocomp", "00035002");
    ASSERT_GE(r, 0) << "la carta recibida de octubre, descargada y no exportada";
    EXPECT_EQ(romaneo.Valor(r, "cosecha").toString(), "2025/2026");
    EXPECT_EQ(romaneo.Valor(r, "CodProduct").toString(), "000003");
    // Las salidas de octubre en la tabla del libro FoxPro, que el libro lee después.
    const TablaDbf salidas = TablaDbf::Abrir(dir.path() + "/datos/FORC14/MFORLIB.dbf");
    EXPECT_GT(salidas.Registros(), 0);
}
