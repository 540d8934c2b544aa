// El programa entregado sobre la empresa de demostración: desde la ventana de herramientas, la
// distancia de "Calcula KM", la carga de coordenadas de un archivo y el arreglo del IVA exento de la
// factura de diciembre de 2019.
#include "ProgramaPrueba.h"
#include "core/base/Importe.h"
#include "tools/Geodesia.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Runs three buttons of the tools window in one run of the program, then checks the dialogs it
// reported and the rows it left in the databases.
TEST(ProgramaEntregado, HerramientasCalculaKmCoordenadasEIvaExento) {
    QTemporaryDir dir;
    const QString archivo = dir.path() + "/lugares.txt";
    {
        // The inner block destroys the QFile, which flushes and closes it, before the program has
        // to read the two places.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("HUMBOLDT@-31.4000@-61.0833\nFRANCK@-31.5881@-60.9406\n");
    }
    // Three separate paths: Command6 for the distance, Command5 with the file as the answer to its
    // question, and Command30 for the exempt IVA.
    const Sonda s = CorrerPrograma(dir.path(), {QStringLiteral("mnuHerramientas>Text1=Form1>Command1>?mensaje=1>Command6"),
                                                QStringLiteral("mnuHerramientas>Text1=Form1>Command1>?archivo=%1>?mensaje=1>Command5").arg(archivo),
                                                QStringLiteral("mnuHerramientas>Text1=Form1>Command1>?mensaje=1>Command30")});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    // The expected distance comes from the same Geodesia function, so this checks which points the
    // window uses and the four decimals it shows, not the formula itself.
    const Importe km = Geodesia::DistanciaGeodesica(Importe::DesdeTexto("-31.2503"), Importe::DesdeTexto("-61.4867"), Importe::DesdeTexto("-31.6333"),
                                                    Importe::DesdeTexto("-60.7000"));
    EXPECT_TRUE(s.Tiene("dialogo mensaje " + km.Texto(4))) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Proceso realizado")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Fin")) << todo;

    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "herramientas_arreglos_programa");
    {
        int coordenadas = 0, exentas = 0;
        for (const QString& b : QDir(dir.path() + "/datos").entryList({"*.db"})) {
            db.setDatabaseName(dir.path() + "/datos/" + b);
            if (!db.open()) continue;
            QSqlQuery q(db);
            if (q.exec("SELECT COUNT(*) FROM Coordenadas") && q.next()) coordenadas += q.value(0).toInt();
            // The row counts only when both Exento and Total are 50, so correcting one column
            // alone would leave the sum at zero.
            if (q.exec("SELECT COUNT(*) FROM IVA WHERE NroAsiento = 65000001 AND Exento = 50 AND Total = 50") && q.next()) exentas += q.value(0).toInt();
            db.close();
        }
        EXPECT_EQ(coordenadas, 2) << todo;
        EXPECT_EQ(exentas, 1) << todo;
    }
    // Releases the handle before the connection name is removed, as Qt requires.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("herramientas_arreglos_programa");
}

} // namespace
