/*
 * Makes dated backups of the company and security databases, through SQLite's backup API or
 * through pg_dump. The BACKUP job enters at BackupBaseDatos, which derives the folder from the
 * drive letter and turns failures into an exit code. CopiarBases does the work in two phases:
 * every base is copied to a temporary file, and then the temporaries are renamed to their final
 * names. The engine-specific helpers delete their partial output and throw when a copy fails, so a
 * normal return means the temporary is complete. The lookup of a base by name is independent of
 * the copying.
 */
#include "core/principal/basBackup.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <sqlite3.h>

namespace basGeneral {
namespace {

// SQLite: copia en caliente con la API de respaldo. La conexión de origen sostiene una lectura
// durante toda la copia: las páginas son de un mismo momento aunque otro programa esté grabando
// (espera a que termine, como con una sola pasada). Se copia por tramos para mover la barra.
void copiarSQLite(const QString& origen, const QString& destino, Progreso* progreso) {
    if (!QFile::exists(origen))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No existe la base %1").arg(QFileInfo(origen).fileName()));
    QFile::remove(destino);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    sqlite3_backup* b = nullptr;
    // The backup object must be finished before either connection is closed. Handles are closed
    // even after a failed open, because SQLite usually returns one in that case too; closing a
    // null handle does nothing.
    auto cerrar = [&] {
        if (b) sqlite3_backup_finish(b);
        b = nullptr;
        if (src) sqlite3_close_v2(src);
        if (dst) sqlite3_close_v2(dst);
        src = dst = nullptr;
    };
    if (sqlite3_open_v2(origen.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(destino.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // If the source fails to open, dst is still null and the message comes from src; otherwise
        // the destination is the one that failed.
        const QString e = QString::fromUtf8(sqlite3_errmsg(dst ? dst : src));
        cerrar();
        QFile::remove(destino);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo abrir la copia: ") + e);
    }
    sqlite3_busy_timeout(src, 90000);
    // BEGIN alone takes no lock; the SELECT is what starts the read that fixes the snapshot. There
    // is no COMMIT: closing the connection ends the transaction.
    int rc = sqlite3_exec(src, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    b = rc == SQLITE_OK ? sqlite3_backup_init(dst, "main", src, "main") : nullptr;
    // A null backup object would crash the step call, so the code is changed to an error and the
    // loop below is skipped.
    if (!b && rc == SQLITE_OK) rc = SQLITE_ERROR;
    try {
        int total = -1, hechas = 0;
        while (rc == SQLITE_OK) {
            // Without a progress window, -1 copies everything in one step. With one, a base of
            // 1000 pages advances by 256, 256, 256 and 232. Any code other than SQLITE_OK,
            // including busy or locked, ends the loop.
            rc = sqlite3_backup_step(b, progreso ? 256 : -1);
            if (progreso && (rc == SQLITE_OK || rc == SQLITE_DONE)) {
                // The page count is known only after the first step, and total starts at -1 so
                // that the first pass sets it. If the count changes later, the bar restarts with
                // the new total.
                if (sqlite3_backup_pagecount(b) != total) {
                    total = sqlite3_backup_pagecount(b);
                    progreso->Total(total);
                    hechas = 0;
                }
                const int ahora = total - sqlite3_backup_remaining(b);
                progreso->Avanzar(ahora - hechas);
                hechas = ahora;
            }
        }
    } catch (...) {
        cerrar();
        QFile::remove(destino);
        throw;
    }
    // The message must be copied before closing, since it belongs to the connection.
    const QString e = QString::fromUtf8(sqlite3_errmsg(dst));
    cerrar();
    if (rc != SQLITE_DONE) {
        QFile::remove(destino);
        throw ErrorErp(rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? Err::Tiempo : Err::FallaGeneral,
                       QStringLiteral("No se pudo copiar la base: ") + e);
    }
}

// PostgreSQL: pg_dump del esquema de la base lógica. La clave va por el entorno, nunca en la
// línea de comandos.
void copiarPostgres(const basConexiones::Cadena& c, const QString& base, const QString& destino, Progreso* progreso) {
    QString servidor = c.server.trimmed();
    // "db1:5433/ventas" gives database "ventas", host "db1" and port "5433"; a plain "db1" gives
    // "erp" and 5432.
    const QString baseServidor = servidor.contains('/') ? servidor.section('/', 1) : QStringLiteral("erp");
    servidor = servidor.section('/', 0, 0);
    const QString host = servidor.section(':', 0, 0);
    const QString puerto = servidor.contains(':') ? servidor.section(':', 1, 1) : QStringLiteral("5432");
    QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (pgDump.isEmpty())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se encuentra el programa pg_dump"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), c.pwd);
    p.setProcessEnvironment(env);
    QFile::remove(destino);
    // With --no-password pg_dump fails instead of waiting at a prompt nobody would answer. The
    // logical base is a schema, passed in lower case, inside the server database given last.
    p.start(pgDump, {QStringLiteral("--host=") + (host.isEmpty() ? QStringLiteral("127.0.0.1") : host),
                     QStringLiteral("--port=") + puerto, QStringLiteral("--username=") + c.uid.trimmed(),
                     QStringLiteral("--no-password"), QStringLiteral("--format=custom"),
                     QStringLiteral("--schema=") + base.toLower(), QStringLiteral("--file=") + destino, baseServidor});
    // Con la ventana de progreso, espera de a tramos cortos atendiendo "Cancelar".
    bool termino = false;
    try {
        if (progreso) {
            QElapsedTimer reloj;
            reloj.start();
            while (!(termino = p.waitForFinished(100)) && p.state() != QProcess::NotRunning && reloj.elapsed() < 30 * 60 * 1000)
                progreso->Avanzar();
            // El programa pudo terminar entre la espera y la pregunta por su estado: eso es haber
            // terminado, no una falla (salvo que no haya arrancado).
            if (!termino && p.state() == QProcess::NotRunning && p.error() != QProcess::FailedToStart) termino = true;
            if (termino) progreso->Avanzar();   // la base entera es un paso más
        } else {
            termino = p.waitForFinished(30 * 60 * 1000);
        }
    } catch (...) {
        // The process is stopped before the file is deleted, so it cannot go on writing to it.
        p.kill();
        p.waitForFinished(5000);
        QFile::remove(destino);
        throw;
    }
    // Covers a timeout after 30 minutes, a failed start, a crash and a non-zero exit code. Only
    // the timeout leaves a process to kill.
    if (!termino || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
        QFile::remove(destino);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("pg_dump falló: ") + QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    }
}

// Base "ERP" on 5 March 2026 gives "Back_ERP_05032026.BAK"; a second copy that day has the same
// name and replaces the first.
QString archivoDeCopia(const QString& carpeta, const QString& base, const QDate& fecha) {
    return QDir(carpeta).filePath(QStringLiteral("Back_") + base + '_' + fecha.toString(QStringLiteral("ddMMyyyy")) +
                                  QStringLiteral(".BAK"));
}

} // namespace

// Builds the folder with the same expression as BackupBaseDatos; change both together or this name
// stops matching the file the job writes.
QString ArchivoBackup(const QString& unidad, const QString& base, const QDate& fecha) {
    return archivoDeCopia(RutaLocal(unidad + QStringLiteral(":\\BackUp")), base, fecha);
}

QStringList CopiarBases(const QString& carpeta, const QDate& fecha, Progreso* progreso) {
    try {
        if (!QDir().mkpath(carpeta) || !QFileInfo(carpeta).isWritable())
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se puede escribir en la carpeta de copias %1").arg(carpeta));
        const basConexiones::Cadena c = basConexiones::Cadena::Leer(basConexiones::strConexion);
        QStringList archivos, temporales;
        try {
            // Las dos maneras de la copia (sentencias o el administrador del servidor) son la
            // misma acá: la copia en caliente de cada base.
            for (const QString& base : {Sistema().strBase.trimmed(), Sistema().strBaseSistema.trimmed()}) {
                const QString destino = archivoDeCopia(carpeta, base, fecha);
                if (base.isEmpty() || archivos.contains(destino)) continue;   // la misma base dos veces
                const QString temporal = destino + QStringLiteral(".tmp");
                if (progreso) {
                    progreso->Texto(QStringLiteral("Copiando la base %1...").arg(base));
                    progreso->Total(0);
                }
                // Listed before copying so that the catch below also removes a half-written file.
                // After each success both lists have grown by one, which keeps their indexes
                // paired for the renames.
                temporales << temporal;
                if (c.motor == basConexiones::Motor::PostgreSQL) copiarPostgres(c, base, temporal, progreso);
                else copiarSQLite(basConexiones::ArchivoSQLite(base), temporal, progreso);
                archivos << destino;
            }
            for (qsizetype i = 0; i < archivos.size(); ++i) {
                // QFile::rename does not overwrite, so an existing copy of the same day has to go
                // first.
                QFile::remove(archivos[i]);
                if (!QFile::rename(temporales[i], archivos[i]))
                    throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo escribir %1").arg(archivos[i]));
            }
        } catch (...) {
            // Temporaries already renamed no longer exist under this name, so removing them has no
            // effect.
            for (const QString& t : temporales) QFile::remove(t);
            throw;
        }
        return archivos;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.CopiarBases"))
}

int BackupBaseDatos(const QString& linea) {
    const QString unidad = linea.right(1);
    try {
        // isLetter() also accepts letters such as "ñ", hence the ASCII limit. "BACKUPD" yields
        // "D"; an empty line is rejected here.
        if (unidad.isEmpty() || !unidad[0].isLetter() || unidad[0].unicode() > 127)
            throw ErrorErp::Negocio(QStringLiteral("La unidad de la copia de seguridad debe ser una letra: \"%1\"").arg(unidad));
        CopiarBases(RutaLocal(unidad + QStringLiteral(":\\BackUp")), Entorno::Ahora().date());
        Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Aceptar);
        return 0;
    } catch (...) {
        // The failure is logged and shown, and the 1 returned becomes the result of the job.
        ErrorErp e = Err::Actual();
        e.Propagar(QStringLiteral("basGeneral.BackupBaseDatos"));
        basError::GrabarErrores(e.Description, e.Number, e.Source, 0);
        Dialogos::Mensaje(QStringLiteral("No se pudo hacer la copia de seguridad: ") + e.Description, Dialogos::Critico);
        return 1;
    }
}

// On PostgreSQL a logical base is a schema; on SQLite it is a .db file in the data folder.
bool FB_BuscarBasesDatos(const QString& base) {
    try {
        const basConexiones::Cadena c = basConexiones::Cadena::Leer(basConexiones::strConexion);
        if (c.motor == basConexiones::Motor::PostgreSQL) {
            Recordset rs = basConexiones::GetRs(
                QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE UPPER(schema_name) = UPPER(?)"),
                {base.trimmed()});
            return rs.RecordCount() > 0;
        }
        const QDir carpeta(QFileInfo(basConexiones::ArchivoSQLite(QString())).absolutePath());
        // Names are compared without regard to case even where the file system distinguishes it.
        // Only the last suffix is dropped, so "a.b.db" is the base "a.b".
        for (const QString& f : carpeta.entryList({QStringLiteral("*.db")}, QDir::Files))
            if (QFileInfo(f).completeBaseName().compare(base.trimmed(), Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.FB_BuscarBasesDatos"))
}

} // namespace basGeneral

// Planificar maps any line starting with BACKUP to this word, and the whole line is passed on
// because the drive letter is at its end.
ERP_REGISTRAR {
    Registro::Trabajos().Registrar(QStringLiteral("BACKUP"), [](const QString& linea) {
        return basGeneral::BackupBaseDatos(linea);
    });
}
