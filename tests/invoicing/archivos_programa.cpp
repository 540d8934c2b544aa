// El programa que arranca el usuario sobre la empresa de demostración: las palabras de los archivos
// para otros escriben sus archivos y la impresión del padrón de afiliados muestra la lista 559.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The program runs twice over the same folder: the first run creates the demonstration database
// and the files, and the second needs both, so the two halves cannot be swapped or separated.
TEST(ArchivosProgramaEntregado, LasPalabrasEscribenSusArchivosYLaListaDeAfiliadosSeMuestra) {
    QTemporaryDir dir;
    // This folder plays the part of drive C, so C:\Ventas of the program is looked for in its
    // Ventas subfolder.
    const QString unidadC = dir.path() + "/datos/unidades/C";
    ASSERT_TRUE(QDir().mkpath(unidadC + "/Ventas"));
    // The same day in two forms: with slashes for the date typed at a prompt, without them for the
    // file names.
    const QString hoy = DiaPrograma().toString("dd/MM/yyyy"), sello = DiaPrograma().toString("ddMMyyyy");
    // Steps are separated by ">". The answers to the prompts go in the order they are asked, and
    // before Command1, because that click is what opens them.
    const QStringList pedidos{
        QStringLiteral("mnuHerramientas>Text1=EXPORTARCOMPROBANTES>?entrada=0>?entrada=01/01/2026>?entrada='FC'>Command1"),
        QStringLiteral("mnuHerramientas>Text1=EXPORTARAFILIADOSAGENCIA>Command1"),
        QStringLiteral("mnuHerramientas>Text1=EXPORTARPLU_UTF8>?archivo=%1/plu.csv>?entrada=2>Command1").arg(dir.path()),
    };
    Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    QString todo = s.lineas.join(" | ");
    for (const char* p : {"EXPORTARCOMPROBANTES", "IMPORTARCOMPROBANTES", "EXPORTARPLU", "EXPORTARPLU_UTF8", "EXPORTARVENTASPROVEEDOR",
                          "EXPORTARAFILIADOSAGENCIA", "EXPORTARAFILIADOSPLANILLA", "EXPORTARAFILIADOSPLANES", "EXPORTARAFILIADOSASEGURADORA",
                          "EXPORTARAFILIADOSASISTENCIA"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << p << ": " << todo.toStdString();
    // QFileInfo gives size 0 for a file that does not exist, so this checks both that it is there
    // and that it has content.
    EXPECT_GT(QFileInfo(unidadC + "/Ventas/CabFac_" + sello + ".txt").size(), 0) << todo.toStdString();
    EXPECT_TRUE(todo.contains("dialogo mensaje Se exportaron 4 afiliados correctamente!!!")) << todo.toStdString();
    EXPECT_FALSE(QDir(dir.path() + "/datos").entryList({"AGENCIA PROVINCIAL *.txt"}).isEmpty());
    EXPECT_GT(QFileInfo(dir.path() + "/plu.csv").size(), 0) << todo.toStdString();

    // Lo exportado, importado en la misma base: nada nuevo y sin fallas.
    ASSERT_TRUE(QDir().mkpath(unidadC + "/Importar"));
    for (const char* n : {"CabFac_", "DetFac_", "TotFac_"})
        QFile::copy(unidadC + "/Ventas/" + n + sello + ".txt", unidadC + "/Importar/" + n + sello + ".txt");
    // La impresión del padrón con la opción de afiliados de la instalación.
    {
        // The option is added between the two runs so that the second start finds it. The inner
        // block destroys db before removeDatabase, which Qt requires: a connection still held by a
        // QSqlDatabase object counts as in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "archivos_programa");
        db.setDatabaseName(dir.path() + "/datos/demo.db");
        ASSERT_TRUE(db.open());
        EXPECT_TRUE(QSqlQuery(db).exec("INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES ('PadronAfiliados', '', '')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("archivos_programa");
    // The date answered here must match the stamp in the names of the copied files.
    const QString importar = QStringLiteral("mnuHerramientas>Text1=IMPORTARCOMPROBANTES>?entrada=0>?entrada=%1>Command1").arg(hoy);
    const QString lista = QStringLiteral("FrmImprimirPadron>Opdata(4)>CmdData(1)>tool_Zoom+");
    s = CorrerPrograma(dir.path(), {importar, lista});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    todo = s.lineas.join(" | ");
    EXPECT_TRUE(todo.contains("dialogo mensaje Los comprobantes se importaron correctamente")) << todo.toStdString();
    // The window opened is recorded under the whole text of the request that caused it, so the
    // preview is tied to this request and not to the import.
    EXPECT_TRUE(s.Tiene("abrir " + lista + " FrmVistaPrevia")) << todo.toStdString();
}

} // namespace
