/*
 * Answers questions about the machine through replaceable hooks: a getter calls the installed
 * function if there is one and otherwise asks Qt or the environment. The hooks and the data folder
 * are process-wide state, so a replacement affects every later caller until an empty function
 * restores the default. The log folder is derived from the data folder, so redirecting one moves
 * both.
 */
#include "core/base/Entorno.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace Entorno {
namespace {
std::function<QDateTime()> g_reloj;
std::function<QString()> g_equipo;
std::function<QString()> g_usuario;
std::function<void(int)> g_terminar;
QString g_datos;
}

QDateTime Ahora() { return g_reloj ? g_reloj() : QDateTime::currentDateTime(); }
void SetReloj(std::function<QDateTime()> reloj) { g_reloj = std::move(reloj); }

QString NombreEquipo() {
    if (g_equipo) return g_equipo();
    return QSysInfo::machineHostName();
}
void SetNombreEquipo(std::function<QString()> f) { g_equipo = std::move(f); }

QString UsuarioSO() {
    if (g_usuario) return g_usuario();
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("USERNAME");
    return u;
}
void SetUsuarioSO(std::function<QString()> f) { g_usuario = std::move(f); }

QString CarpetaDatos() {
    if (g_datos.isEmpty()) {
        // ERP_DATOS is used as given; the program's subfolder is appended only to the platform
        // location.
        QString c = qEnvironmentVariable("ERP_DATOS");
        if (c.isEmpty()) {
            c = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            if (c.isEmpty()) c = QDir::homePath() + QStringLiteral("/.local/share");
            c += QStringLiteral("/Solvana/ERP");
        }
        // Cached as absolute: with working directory /srv, "datos" stays /srv/datos, and later
        // changes to ERP_DATOS go unnoticed.
        g_datos = QDir::cleanPath(QDir(c).absolutePath());
    }
    // Runs on each call, so a folder deleted meanwhile is recreated.
    QDir().mkpath(g_datos);
    return g_datos;
}
void SetCarpetaDatos(const QString& carpeta) { g_datos = QDir::cleanPath(QDir(carpeta).absolutePath()); }

QString CarpetaLogs() {
    const QString c = CarpetaDatos() + QStringLiteral("/logs");
    QDir().mkpath(c);
    return c;
}

QString NombrePrograma() {
    const QString app = QCoreApplication::applicationFilePath();
    return app.isEmpty() ? QStringLiteral("erp") : QFileInfo(app).completeBaseName();
}

void Terminar(int codigo) {
    if (g_terminar) {
        g_terminar(codigo);
    }
    // El terminador de prueba puede lanzar; si vuelve, el proceso termina igual.
    std::fflush(nullptr);
    // Must stay reachable after the hook, because a [[noreturn]] function may not return.
    std::exit(codigo);
}
void SetTerminador(std::function<void(int)> f) { g_terminar = std::move(f); }

void FijarZonaHoraria() {
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
}

} // namespace Entorno
