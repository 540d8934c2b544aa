// Copia de seguridad de la empresa y de la base de seguridad ("BACKUP" + unidad).
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/ayudas/Progreso.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/basBackup.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QSettings>

using namespace basConexiones;

// Checks the backup of the company base and the security base, started from the registered job, by
// direct call and from the button of FrmUtilerias. Each test begins with one small table per base
// and a clock fixed at 5 March 2024, so file names and row counts are known beforehand. The copies
// are read back from disk and compared with what was inserted, and the dialogs shown are checked
// too. A failed copy must not announce success, and a cancelled one must leave the earlier files
// as they were.
class Backup : public PruebaConBase {
protected:
    // The base SetUp goes first because the tables are created in the test bases. Cosas gets two
    // rows in the default base and Gente one row in Sistema, so a copy taken from the wrong base
    // would lack the table that is counted.
    void SetUp() override {
        PruebaConBase::SetUp();
        SetSistema(std::make_unique<clsSistema>());
        Sistema().strBase = QString::fromLatin1(BasesPrueba::Empresa);
        Sistema().strBaseSistema = QString::fromLatin1(BasesPrueba::Sistema);
        // The date becomes part of the file name: 5 March 2024 gives 05032024. With the real clock
        // the expected names would change every day.
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 5), QTime(23, 0)); });
        EjecutarDirecto(QStringLiteral("CREATE TABLE Cosas (Nombre VARCHAR(20))"));
        EjecutarDirecto(QStringLiteral("INSERT INTO Cosas (Nombre) VALUES ('uno'), ('dos')"));
        EjecutarDirecto(QStringLiteral("CREATE TABLE Gente (Nombre VARCHAR(20))"), {}, BasesPrueba::Sistema);
        EjecutarDirecto(QStringLiteral("INSERT INTO Gente (Nombre) VALUES ('ana')"), {}, BasesPrueba::Sistema);
    }
    void TearDown() override {
        SetSistema(nullptr);
        PruebaConBase::TearDown();
    }
    // Opens the copy as a SQLite database and counts the rows of one table. It returns -1 when the
    // file does not open or the query fails, so a broken copy is not taken for an empty table.
    qint64 filasDeCopia(const QString& archivo, const QString& tabla) {
        const QString n = QStringLiteral("copia_prueba");
        qint64 filas = -1;
        {
            // The connection and the query live in this inner block because Qt requires that
            // nothing still uses a connection when removeDatabase is called. The fixed name is
            // then free for the next call.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), n);
            db.setDatabaseName(archivo);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla) && q.next()) filas = q.value(0).toLongLong();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(n);
        return filas;
    }
};

TEST_P(Backup, CopiaLasDosBasesALaCarpetaDeLaUnidadYReemplazaLaDelDia) {
    const auto* trabajo = Registro::Trabajos().Buscar(QStringLiteral("BACKUP"));
    ASSERT_TRUE(trabajo);
    // The job receives the whole text: what follows BACKUP is the unit, here X, and 0 means
    // success.
    EXPECT_EQ((*trabajo)(QStringLiteral("BACKUPX")), 0);
    const QString empresa = basGeneral::ArchivoBackup(QStringLiteral("X"), QStringLiteral("Empresa"), QDate(2024, 3, 5));
    const QString sistema = basGeneral::ArchivoBackup(QStringLiteral("X"), QStringLiteral("Sistema"), QDate(2024, 3, 5));
    EXPECT_TRUE(empresa.endsWith(QStringLiteral("/unidades/X/BackUp/Back_Empresa_05032024.BAK")));
    ASSERT_TRUE(QFile::exists(empresa));
    ASSERT_TRUE(QFile::exists(sistema));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Proceso Realizado")});
    // On PostgreSQL the copy is a dump that starts with the five bytes PGDMP. It cannot be opened
    // as SQLite, so the row counts below are skipped.
    if (esPostgres()) {
        QFile f(empresa);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "PGDMP");
        return;
    }
    EXPECT_EQ(filasDeCopia(empresa, QStringLiteral("Cosas")), 2);
    EXPECT_EQ(filasDeCopia(sistema, QStringLiteral("Gente")), 1);
    // Una segunda copia del mismo día reemplaza la anterior.
    EjecutarDirecto(QStringLiteral("INSERT INTO Cosas (Nombre) VALUES ('tres')"));
    EXPECT_EQ(basGeneral::BackupBaseDatos(QStringLiteral("BACKUPX")), 0);
    EXPECT_EQ(filasDeCopia(empresa, QStringLiteral("Cosas")), 3);
    // Still one file per base: the second run replaced the first and left no temporary file beside
    // it.
    EXPECT_EQ(QDir(QFileInfo(empresa).absolutePath()).entryList(QDir::Files).size(), 2);
}

TEST_P(Backup, UnaUnidadInvalidaOUnaCarpetaSinPermisoEsUnaFallaNoUnExito) {
    EXPECT_EQ(basGeneral::BackupBaseDatos(QStringLiteral("BACKUP1")), 1);
    // La carpeta de la unidad es un archivo: no se puede escribir.
    const QString raiz = basGeneral::RutaLocal(QStringLiteral("Q:\\"));
    // Only the parent folder is created, so a plain file can take the path of unit Q itself.
    QDir().mkpath(QFileInfo(raiz).absolutePath());
    QFile f(raiz);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(basGeneral::BackupBaseDatos(QStringLiteral("BACKUPQ")), 1);
    for (const auto& m : dialogos().Mostrados()) EXPECT_NE(m.texto, QStringLiteral("Proceso Realizado"));
    QFile log(basError::ArchivoErrores(QStringLiteral("basGeneral.BackupBaseDatos")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("BackupBaseDatos"));
}

TEST_P(Backup, BuscarBasesDatosSinDistinguirMayusculas) {
    GetRs(QStringLiteral("SELECT 1"), {}, false, BasesPrueba::Sistema);
    EXPECT_TRUE(basGeneral::FB_BuscarBasesDatos(QStringLiteral("SISTEMA")));
    EXPECT_FALSE(basGeneral::FB_BuscarBasesDatos(QStringLiteral("NoHay")));
}

TEST_P(Backup, LaHerramientaPreguntaLaCarpetaDiceLosArchivosYUnCorteNoTocaLaCopiaAnterior) {
    FrmUtilerias f;
    f.CmbForms->setCurrentText(QStringLiteral("Copia de Seguridad (BackUp)"));
    const QString destino = carpeta() + QStringLiteral("/copias de hoy");
    const QString empresa = destino + QStringLiteral("/Back_Empresa_05032024.BAK");
    const QString sistema = destino + QStringLiteral("/Back_Sistema_05032024.BAK");
    // One check for both kinds of copy: the row count on SQLite, or 1 for a PostgreSQL dump with
    // the right header. In both cases -1 means unreadable.
    auto legible = [&](const QString& archivo, const QString& tabla) -> qint64 {
        if (!esPostgres()) return filasDeCopia(archivo, tabla);
        QFile a(archivo);
        return a.open(QIODevice::ReadOnly) && a.read(5) == "PGDMP" ? 1 : -1;
    };
    Progreso::Guion guion;
    Progreso::Guionar(&guion);
    dialogos().ResponderArchivo(destino);
    f.Command1->click();
    EXPECT_EQ(dialogos().Mostrados().front().tipo, QStringLiteral("carpeta"));
    EXPECT_EQ(dialogos().Textos().last(),
              QStringLiteral("Copia de seguridad terminada. Archivos escritos:\n") + empresa + '\n' + sistema);
    EXPECT_EQ(guion.titulos, QStringList{QStringLiteral("Copia de Seguridad (BackUp)")});
    EXPECT_EQ(legible(empresa, QStringLiteral("Cosas")), esPostgres() ? 1 : 2);
    EXPECT_EQ(legible(sistema, QStringLiteral("Gente")), 1);

    // "Cancelar" a mitad de camino: ni archivos a medias ni la copia anterior reemplazada.
    EjecutarDirecto(QStringLiteral("INSERT INTO Cosas (Nombre) VALUES ('tres')"));
    // The row just added would make a finished second copy differ, so equal bytes show that the
    // old file was kept.
    const QByteArray anterior = ContenidoArchivo(empresa);
    // The script is not reset after the first copy, so the step to cancel is counted from the
    // steps it has already recorded.
    guion.cancelarEnPaso = guion.pasos + 1;
    dialogos().Limpiar();
    dialogos().ResponderArchivo(destino);
    f.Command1->click();
    EXPECT_TRUE(guion.cancelado);
    EXPECT_EQ(dialogos().Textos().last(), QStringLiteral("Copia de seguridad cancelada: no se escribió ningún archivo."));
    EXPECT_EQ(ContenidoArchivo(empresa), anterior);
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 2);

    // Sin carpeta elegida no copia nada.
    dialogos().Limpiar();
    // With no folder scripted the question counts as cancelled; the single dialog is that
    // question, with no closing message.
    f.Command1->click();
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);
    // guion is a local variable, so its pointer must be withdrawn before the test ends.
    Progreso::Guionar(nullptr);
}

ERP_INSTANCIAR_MOTORES(Backup);
