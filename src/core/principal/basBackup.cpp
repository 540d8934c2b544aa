#include "core/principal/basBackup.h"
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
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <sqlite3.h>

namespace basGeneral {
namespace {

// SQLite: copia en caliente con la API de respaldo (páginas consistentes aunque otro programa
// esté grabando), a un temporal que después reemplaza la copia del día.
void copiarSQLite(const QString& origen, const QString& destino) {
    if (!QFile::exists(origen))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No existe la base %1").arg(QFileInfo(origen).fileName()));
    const QString temporal = destino + QStringLiteral(".tmp");
    QFile::remove(temporal);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    auto cerrar = [&] {
        if (src) sqlite3_close_v2(src);
        if (dst) sqlite3_close_v2(dst);
    };
    if (sqlite3_open_v2(origen.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(temporal.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString e = QString::fromUtf8(sqlite3_errmsg(dst ? dst : src));
        cerrar();
        QFile::remove(temporal);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo abrir la copia: ") + e);
    }
    sqlite3_busy_timeout(src, 90000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
    if (b) sqlite3_backup_finish(b);
    const QString e = QString::fromUtf8(sqlite3_errmsg(dst));
    cerrar();
    if (rc != SQLITE_DONE) {
        QFile::remove(temporal);
        throw ErrorErp(rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? Err::Tiempo : Err::FallaGeneral,
                       QStringLiteral("No se pudo copiar la base: ") + e);
    }
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo escribir %1").arg(destino));
    }
}

// PostgreSQL: pg_dump del esquema de la base lógica. La clave va por el entorno, nunca en la
// línea de comandos.
void copiarPostgres(const basConexiones::Cadena& c, const QString& base, const QString& destino) {
    QString servidor = c.server.trimmed();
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
    const QString temporal = destino + QStringLiteral(".tmp");
    p.start(pgDump, {QStringLiteral("--host=") + (host.isEmpty() ? QStringLiteral("127.0.0.1") : host),
                     QStringLiteral("--port=") + puerto, QStringLiteral("--username=") + c.uid.trimmed(),
                     QStringLiteral("--no-password"), QStringLiteral("--format=custom"),
                     QStringLiteral("--schema=") + base.toLower(), QStringLiteral("--file=") + temporal, baseServidor});
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QFile::remove(temporal);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("pg_dump falló: ") + QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    }
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo escribir %1").arg(destino));
    }
}

} // namespace

QString ArchivoBackup(const QString& unidad, const QString& base, const QDate& fecha) {
    return RutaLocal(unidad + QStringLiteral(":\\BackUp")) + QStringLiteral("/Back_") + base + '_' +
           fecha.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".BAK");
}

int BackupBaseDatos(const QString& linea) {
    const QString unidad = linea.right(1);
    try {
        if (unidad.isEmpty() || !unidad[0].isLetter() || unidad[0].unicode() > 127)
            throw ErrorErp::Negocio(QStringLiteral("La unidad de la copia de seguridad debe ser una letra: \"%1\"").arg(unidad));
        const QString carpeta = RutaLocal(unidad + QStringLiteral(":\\BackUp"));
        if (!QDir().mkpath(carpeta) || !QFileInfo(carpeta).isWritable())
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se puede escribir en la carpeta de copias %1").arg(carpeta));
        const QDate hoy = Entorno::Ahora().date();
        const basConexiones::Cadena c = basConexiones::Cadena::Leer(basConexiones::strConexion);
        // Las dos maneras del original (sentencias o el administrador del servidor) son la misma
        // acá: la copia en caliente de cada base.
        for (const QString& base : {Sistema().strBase.trimmed(), Sistema().strBaseSistema.trimmed()}) {
            if (base.isEmpty()) continue;
            const QString destino = ArchivoBackup(unidad, base, hoy);
            if (c.motor == basConexiones::Motor::PostgreSQL) copiarPostgres(c, base, destino);
            else copiarSQLite(basConexiones::ArchivoSQLite(base), destino);
        }
        Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Aceptar);
        return 0;
    } catch (...) {
        ErrorErp e = Err::Actual();
        e.Propagar(QStringLiteral("basGeneral.BackupBaseDatos"));
        basError::GrabarErrores(e.Description, e.Number, e.Source, 0);
        Dialogos::Mensaje(QStringLiteral("No se pudo hacer la copia de seguridad: ") + e.Description, Dialogos::Critico);
        return 1;
    }
}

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
        for (const QString& f : carpeta.entryList({QStringLiteral("*.db")}, QDir::Files))
            if (QFileInfo(f).completeBaseName().compare(base.trimmed(), Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.FB_BuscarBasesDatos"))
}

} // namespace basGeneral

ERP_REGISTRAR {
    Registro::Trabajos().Registrar(QStringLiteral("BACKUP"), [](const QString& linea) {
        return basGeneral::BackupBaseDatos(linea);
    });
}
