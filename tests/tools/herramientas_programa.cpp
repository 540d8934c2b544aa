// El programa entregado: la ventana de herramientas por su nombre desde la caja de comandos de las
// utilidades, sobre la empresa de demostración, con la carga de secciones y líneas de un libro chico.
#include "ProgramaPrueba.h"
#include "platform/GrillaPlanilla.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Writes a small workbook, lets the delivered program load it through the tools window, then
// counts the result straight in the SQLite files the program left in the temporary directory.
TEST(ProgramaEntregado, LaVentanaDeHerramientasCargaSeccionesYLineasDeUnLibro) {
    QTemporaryDir dir;
    GrillaPlanilla g;
    const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
    g.Escribir(h, 5, 0, "71");
    g.Escribir(h, 5, 1, "FERRETERIA DEL CAMPO");
    g.Escribir(h, 6, 0, "710001");
    g.Escribir(h, 6, 1, "ALAMBRES");
    g.Escribir(h, 7, 0, "710002");
    g.Escribir(h, 7, 1, "TRANQUERAS");
    const QString libro = dir.path() + "/secciones.xlsx";
    g.Guardar(libro);

    // Each text is one path of steps from the menu to the button. The first sends the workbook
    // path into Ruta and ends on Command15; the second reopens the same window and ends on
    // Command2.
    const Sonda s = CorrerPrograma(dir.path(), {QStringLiteral("mnuHerramientas>Text1=Form1>Command1>Ruta=%1>?mensaje=1>Command15").arg(libro),
                                                QStringLiteral("mnuHerramientas>Text1=Form1>Command1>Command2")});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_EQ(s.lineas.filter("Form1").size() >= 1, true) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje fin!!!")) << todo;

    // The connection is registered without a file name because the loop below points the same
    // connection at one database after another.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "herramientas_programa");
    {
        QStringList bases;
        for (const QString& f : QDir(dir.path() + "/datos").entryList({"*.db"})) bases << f;
        int lineas = 0;
        for (const QString& b : bases) {
            db.setDatabaseName(dir.path() + "/datos/" + b);
            // A file that does not open adds nothing to the sum.
            if (!db.open()) continue;
            QSqlQuery q(db);
            if (q.exec("SELECT COUNT(*) FROM LineaArt l JOIN Seccion s ON s.Seccionid = l.seccionid WHERE s.CodigoVelut_Sec = '71'") && q.next())
                lineas += q.value(0).toInt();
            db.close();
        }
        EXPECT_EQ(lineas, 2) << todo;
    }
    // Qt wants no live handle on a connection when it is removed, so the variable is emptied
    // first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("herramientas_programa");
}

} // namespace
